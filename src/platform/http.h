#pragma once
// HTTP GET of outside data (XML databases, workbooks) given by an https
// address. The transport is replaceable so that tests never touch the network.
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

// What a transport brings back from one GET.
struct HttpReply {
    int status = 0;      // HTTP status, 0 when no answer came
    QUrl final_url;      // the address answered after redirects (empty: the one asked)
    QByteArray body;
    QString error;       // transport failure (TLS, timeout, network), empty when none
    bool truncated = false;  // the answer went on past max_bytes: reading stopped there
};

// Fetches the address, verifying the server's certificate. Only https
// addresses are fetched; a redirect to anything but https, a status other
// than 200, an answer larger than max_bytes or slower than timeout_ms all
// fail. Returns the body, or an empty result with *error set on failure
// (the caller logs it; the texts are translated, the query and user
// information of the address never shown). Needs a running Qt application;
// blocks the caller while it waits (a local event loop runs meanwhile).
QByteArray http_get(const QUrl& url, int timeout_ms, qint64 max_bytes, QString* error = nullptr);
// Whether the address answers as http_get needs, reading only the start of
// the answer; false with *error set as http_get sets it.
bool http_reachable(const QUrl& url, int timeout_ms, QString* error = nullptr);

// The transport behind http_get: it gets an https address and must respect
// the timeout and stop reading past max_bytes.
using HttpFetcher = std::function<HttpReply(const QUrl& url, int timeout_ms, qint64 max_bytes)>;
// An empty function restores the real network transport.
void set_http_fetcher(HttpFetcher fetcher);

}  // namespace platform
