/*
 * Checks the rules that http_get and http_reachable put around a fetch: which addresses may go
 * out, how large an answer may be, and how redirects, statuses and transport errors are reported.
 * The first two tests install a fetcher that returns a made-up reply, so no socket is opened. The
 * last two leave it unset and run the real transport against a QTcpServer on the local host that
 * does not speak TLS. The order of the tests does not matter, because the fetcher is cleared after
 * each one.
 */
#include "platform/http.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class TestHttp : public QObject {
    Q_OBJECT

    int m_calls = 0;

private Q_SLOTS:
    // Qt Test runs this after each test and each row. The fetcher set in answers() holds
    // references to that method's locals, so it must not outlive the call.
    void cleanup() { platform::set_http_fetcher({}); }

    void only_https_is_fetched_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("http") << "http://example.com/db.xml";
        QTest::newRow("ftp") << "ftp://example.com/db.xml";
        QTest::newRow("local file") << "file:///etc/passwd";
        // The scheme is right here, but with no host there is nothing to connect to.
        QTest::newRow("no host") << "https:///db.xml";
        QTest::newRow("empty") << "";
        QTest::newRow("relative") << "db.xml";
    }
    void only_https_is_fetched()
    {
        QFETCH(QString, address);
        // One object serves all the rows, so the count has to start again for each.
        m_calls = 0;
        // The reply is a good one, so an address let through would show twice: by "<r/>" in the
        // result and by the count. A count of 0 proves the refusal came before any fetch.
        platform::set_http_fetcher([this](const QUrl&, int, qint64) {
            ++m_calls;
            return platform::HttpReply{200, QUrl(), "<r/>", QString()};
        });
        QString error;
        QCOMPARE(platform::http_get(QUrl(address), 1000, 100, &error), QByteArray());
        QVERIFY(!error.isEmpty());
        QCOMPARE(m_calls, 0);
    }

    void answers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("final_url");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<QString>("transport_error");
        QTest::addColumn<QString>("error_part");  // empty: success
        // Differs from success in the two rows over the cap: http_get fails there, yet the server
        // did answer.
        QTest::addColumn<bool>("reachable");

        QTest::newRow("ok") << 200 << "" << QByteArray("0123456789") << false << "" << "" << true;
        QTest::newRow("ok after an https redirect") << 200 << "https://mirror.example.com/db" << QByteArray("x")
                                                    << false << "" << "" << true;
        // http_get is called with a cap of 16, which is inclusive: 16 bytes pass and 17 fail.
        QTest::newRow("body at the cap") << 200 << "" << QByteArray(16, 'a') << false << "" << "" << true;
        QTest::newRow("body over the cap") << 200 << "" << QByteArray(17, 'a') << false << ""
                                           << "la réponse dépasse 16 octets" << true;
        // The body is empty here, so the truncated flag alone must cause the refusal.
        QTest::newRow("reading stopped at the cap") << 200 << "" << QByteArray() << true << ""
                                                    << "la réponse dépasse 16 octets" << true;
        // Judged by the final address, even though the status is 200 and a body came.
        QTest::newRow("redirected to http") << 200 << "http://example.com/db" << QByteArray("x") << false << ""
                                            << "redirection vers une adresse qui n'est pas en https" << false;
        QTest::newRow("not found") << 404 << "" << QByteArray("x") << false << ""
                                   << "le serveur a répondu par le statut HTTP 404" << false;
        QTest::newRow("transport failure") << 0 << "" << QByteArray() << false << "SSL handshake failed"
                                           << "SSL handshake" << false;
    }
    void answers()
    {
        QFETCH(int, status);
        QFETCH(QString, final_url);
        QFETCH(QByteArray, body);
        QFETCH(bool, truncated);
        QFETCH(QString, transport_error);
        QFETCH(QString, error_part);
        QFETCH(bool, reachable);

        qint64 cap_seen = 0;
        platform::set_http_fetcher([&](const QUrl&, int, qint64 max_bytes) {
            cap_seen = max_bytes;
            return platform::HttpReply{status, QUrl(final_url), body, transport_error, truncated};
        });
        const QUrl address("https://example.com/db?token=s3cret");
        QString error;
        const QByteArray result = platform::http_get(address, 1000, 16, &error);
        // The cap must reach the fetcher unchanged, since that is what lets a transport stop
        // reading early.
        QCOMPARE(cap_seen, qint64(16));
        if (error_part.isEmpty()) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(result, body);
        } else {
            QCOMPARE(result, QByteArray());
            QVERIFY2(error.startsWith("https://example.com/db : "), qPrintable(error));
            QVERIFY2(error.contains(error_part), qPrintable(error));
            QVERIFY2(!error.contains("s3cret"), qPrintable(error));
        }

        // The probe reads only the start of an answer: its size never fails it.
        QString probe_error;
        QCOMPARE(platform::http_reachable(address, 1000, &probe_error), reachable);
        QCOMPARE(probe_error.isEmpty(), reachable);
        // The probe went through the same fetcher and overwrote cap_seen, so this is the probe's
        // own cap, not the 16 above.
        QVERIFY(cap_seen < 1024 * 1024);
    }

    // The real transport against local servers: nothing leaves the machine.
    void silent_server_times_out()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // The connections are kept open and unanswered, so the failure has to come from the
        // timeout and not from a closed socket.
        QList<QTcpSocket*> held;
        connect(&server, &QTcpServer::newConnection, [&] {
            while (server.hasPendingConnections())
                held.append(server.nextPendingConnection());
        });
        QElapsedTimer clock;
        clock.start();
        QString error;
        const QUrl url(QString("https://127.0.0.1:%1/db.xml").arg(server.serverPort()));
        QCOMPARE(platform::http_get(url, 300, 1000, &error), QByteArray());
        QVERIFY(!error.isEmpty());
        // The limit is 300 ms; the wide margin up to 5000 allows for a slow machine while still
        // catching a call that ignores it.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    void plain_http_server_fails_tls()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            // A valid plain answer, sent where a TLS handshake is due. Its four bytes must not
            // come back as a result, or an https address could be served without encryption.
            socket->write("HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\n<r/>");
            socket->disconnectFromHost();
        });
        QString error;
        const QUrl url(QString("https://127.0.0.1:%1/db.xml").arg(server.serverPort()));
        QCOMPARE(platform::http_get(url, 3000, 1000, &error), QByteArray());
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHttp)
#include "test_http.moc"
