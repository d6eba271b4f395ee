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
        out.error = QStringLiteral("no application to run the request");
        return out;
    }
    if (!QSslSocket::supportsSsl()) {
        out.error = QStringLiteral("TLS is not available");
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
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timed_out = true;
        reply->abort();
    });
    // Stop as soon as the announced or received size passes the cap, so a
    // huge answer never fills the memory.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        bool ok = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && announced > max_bytes) {
            too_big = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->read(max_bytes + 1 - body.size());
        if (body.size() > max_bytes) {
            too_big = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeout_ms);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    if (!too_big && !timed_out && reply->error() == QNetworkReply::NoError) {
        body += reply->read(max_bytes + 1 - body.size());
        too_big = body.size() > max_bytes;
    }
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.final_url = reply->url();
    if (timed_out)
        out.error = QStringLiteral("no answer within %1 ms").arg(timeout_ms);
    else if (too_big)
        out.error = QStringLiteral("answer larger than %1 bytes").arg(max_bytes);
    else if (reply->error() != QNetworkReply::NoError)
        out.error = reply->errorString();
    else
        out.body = body;
    delete reply;
    return out;
}

QByteArray fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return QByteArray();
}

}  // namespace

QByteArray http_get(const QUrl& url, int timeout_ms, qint64 max_bytes, QString* error)
{
    if (error)
        error->clear();
    // Never show the query or user information in messages: they may hold keys.
    const QString shown = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!is_https(url))
        return fail(error, QStringLiteral("only https addresses are fetched: ") + shown);
    if (timeout_ms <= 0 || max_bytes <= 0)
        return fail(error, QStringLiteral("no time or size allowed for ") + shown);

    const HttpReply reply = fetcher_override() ? fetcher_override()(url, timeout_ms, max_bytes)
                                               : network_fetch(url, timeout_ms, max_bytes);
    if (!reply.error.isEmpty())
        return fail(error, shown + QStringLiteral(" : ") + reply.error);
    if (!reply.final_url.isEmpty() && !is_https(reply.final_url))
        return fail(error, shown + QStringLiteral(" : redirected to a non-https address"));
    if (reply.status != 200)
        return fail(error, shown + QStringLiteral(" : HTTP status %1").arg(reply.status));
    if (reply.body.size() > max_bytes)
        return fail(error, shown + QStringLiteral(" : answer larger than %1 bytes").arg(max_bytes));
    return reply.body;
}

void set_http_fetcher(HttpFetcher fetcher)
{
    fetcher_override() = std::move(fetcher);
}

}  // namespace platform
