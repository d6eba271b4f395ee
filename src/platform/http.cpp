/*
 * Reads an https address with one GET while the caller waits. http_get and http_reachable both go
 * through fetch, which checks the address and limits, calls the replacement transport if one is
 * set or else network_fetch, then checks what came back. A failure travels as a non-empty reason
 * text, and its absence is what the two callers take for success. network_fetch turns Qt's signals
 * into a blocking call with a local event loop, which ends when the reply finishes, by itself or
 * through an abort.
 */
#include "platform/http.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

namespace platform {

namespace {

// Enough of an answer to know that it comes.
constexpr qint64 probe_bytes = 64 * 1024;

// Built on first use and shared by later calls; while it holds an empty function, fetch uses the
// network.
HttpFetcher& fetcher_override()
{
    static HttpFetcher f;
    return f;
}

bool is_https(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

HttpReply network_fetch(const QUrl& url, int timeout_ms, qint64 max_bytes)
{
    HttpReply out;
    if (!QCoreApplication::instance()) {
        out.error = QCoreApplication::translate("http", "aucune application pour envoyer la requête");
        return out;
    }
    if (!QSslSocket::supportsSsl()) {
        out.error = QCoreApplication::translate("http", "TLS n'est pas disponible");
        return out;
    }

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Redirects may only stay on https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(ssl);

    QNetworkReply* reply = manager.get(request);
    QByteArray body;
    bool too_big = false;
    bool timed_out = false;

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // The abort makes the reply finish, which quits the loop; the flag tells this end from a
    // network error.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timed_out = true;
        reply->abort();
    });
    // Stop as soon as the announced or received size passes the cap, so a
    // huge answer never fills the memory.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        // Without a length header ok stays false, and the cap is then kept by the bytes counted in
        // readyRead.
        bool ok = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && announced > max_bytes) {
            too_big = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        // Asks for one byte more than the cap leaves: with a cap of 100 and 90 held it reads up to
        // 11, and a total of 101 proves the answer too big.
        body += reply->read(max_bytes + 1 - body.size());
        if (body.size() > max_bytes) {
            too_big = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeout_ms);
    // A reply already finished would send no further signal to quit the loop. User input waits
    // until the loop ends, so a click cannot start something else in the middle of the fetch.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    // Picks up bytes still buffered when the reply finished, under the same cap; an aborted reply
    // has nothing more to give.
    if (!too_big && !timed_out && reply->error() == QNetworkReply::NoError) {
        body += reply->read(max_bytes + 1 - body.size());
        too_big = body.size() > max_bytes;
    }
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.final_url = reply->url();
    // The flags come before reply->error(), since an abort also sets an error there. The delay is
    // rounded up to whole seconds: 1500 ms is shown as 2.
    if (timed_out)
        out.error = QCoreApplication::translate("http", "aucune réponse en %1 s").arg((timeout_ms + 999) / 1000);
    else if (too_big)
        out.truncated = true;
    else if (reply->error() != QNetworkReply::NoError)
        out.error = reply->errorString();
    else
        out.body = body;
    delete reply;
    return out;
}

// The checks of an answer shared by http_get and http_reachable.
HttpReply fetch(const QUrl& url, int timeout_ms, qint64 max_bytes, bool start_only, QString* error)
{
    if (error)
        error->clear();
    // Never show the query or user information in messages: they may hold keys.
    const QString shown = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    const auto failed = [&](const QString& text) {
        if (error)
            *error = text;
        return HttpReply();
    };
    if (!is_https(url))
        return failed(QCoreApplication::translate("http", "seules les adresses https sont lues : %1").arg(shown));
    if (timeout_ms <= 0 || max_bytes <= 0)
        return failed(QCoreApplication::translate("http", "aucun délai ni aucune taille permis pour %1").arg(shown));

    // The replacement transport gets the same checks below as the network one.
    const HttpReply reply = fetcher_override() ? fetcher_override()(url, timeout_ms, max_bytes)
                                               : network_fetch(url, timeout_ms, max_bytes);
    // Qt reports statuses such as 404 as errors, so from network_fetch they fail here; the status
    // test below catches the rest, such as 204.
    if (!reply.error.isEmpty())
        return failed(shown + QStringLiteral(" : ") + reply.error);
    if (!reply.final_url.isEmpty() && !is_https(reply.final_url))
        return failed(shown + QStringLiteral(" : ") + QCoreApplication::translate("http", "redirection vers une adresse qui n'est pas en https"));
    if (reply.status != 200)
        return failed(shown + QStringLiteral(" : ") + QCoreApplication::translate("http", "le serveur a répondu par le statut HTTP %1").arg(reply.status));
    // A probe accepts a cut answer, as its start is enough. The size is tested too, for a
    // transport that returns too much without setting truncated.
    if (!start_only && (reply.truncated || reply.body.size() > max_bytes))
        return failed(shown + QStringLiteral(" : ") + QCoreApplication::translate("http", "la réponse dépasse %1 octets").arg(max_bytes));
    return reply;
}

}  // namespace

QByteArray http_get(const QUrl& url, int timeout_ms, qint64 max_bytes, QString* error)
{
    // A local reason lets success be judged even when the caller passes no error pointer.
    QString reason;
    const HttpReply reply = fetch(url, timeout_ms, max_bytes, false, &reason);
    if (error)
        *error = reason;
    return reason.isEmpty() ? reply.body : QByteArray();
}

bool http_reachable(const QUrl& url, int timeout_ms, QString* error)
{
    QString reason;
    // A file of 10 MB passes the 64 KiB cap and comes back truncated, yet with status 200 it
    // counts as reachable.
    fetch(url, timeout_ms, probe_bytes, true, &reason);
    if (error)
        *error = reason;
    return reason.isEmpty();
}

void set_http_fetcher(HttpFetcher fetcher)
{
    fetcher_override() = std::move(fetcher);
}

}  // namespace platform
