// The desktop's opener: started with the address as its one argument, never
// waited for, and every failure told once with the address, why, and what
// the opener said; a successful or slow opener tells nothing.
#include "platform/services.h"

#include "support/child_report.h"
#include "support/fake_opener.h"

#include <QtTest>

using testsupport::FakeOpener;

namespace {

// What the failure reporter was handed.
struct Told {
    QList<platform::OpenFailure> failures;
    Told()
    {
        platform::set_open_failure_reporter([this](const platform::OpenFailure& failure) { failures.append(failure); });
    }
    ~Told() { platform::set_open_failure_reporter({}); }
};

const QString article = QStringLiteral("https://help.halvern.com/Customer/s/article/TQE8750?name=TQE8750&language=fr");

}  // namespace

Q_DECLARE_METATYPE(FakeOpener::Kind)

class TestOpener : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outcome_data()
    {
        QTest::addColumn<FakeOpener::Kind>("kind");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("started");  // what open_url returns
        QTest::addColumn<bool>("run");      // whether the opener ran, with the address as its one argument
        QTest::addColumn<QString>("reason");  // empty: nothing told
        QTest::addColumn<QString>("output");

        const QString file = QUrl::fromLocalFile(QStringLiteral("/tmp/Mode d'emploi & notes #2.pdf")).toString();
        QTest::newRow("no method") << FakeOpener::Kind::NoMethod << article << true << true
                                   << "Le programme d'ouverture xdg-open n'a trouvé aucun programme pour l'ouvrir "
                                      "(code de sortie 3)."
                                   << QString::fromLatin1(QUrl(article).toEncoded())
                                          .prepend("xdg-open: no method available for opening '")
                                          .append("'");
        QTest::newRow("browser is /bin/false")
            << FakeOpener::Kind::RunsBrowser << article << true << true
            << "Le programme d'ouverture xdg-open a échoué (code de sortie 1)." << "";
        QTest::newRow("crash") << FakeOpener::Kind::Crashes << article << true << true
                               << "Le programme d'ouverture xdg-open s'est arrêté brutalement." << "";
        QTest::newRow("no opener installed")
            << FakeOpener::Kind::Missing << article << false << false
            << "Aucun programme d'ouverture n'est installé : xdg-open est introuvable dans les dossiers du PATH." << "";
        const QString not_complete =
            "Ce n'est pas une adresse complète : elle ne commence pas par un schéma comme https: ou file:.";
        QTest::newRow("an option") << FakeOpener::Kind::Succeeds << "--help" << false << false << not_complete << "";
        QTest::newRow("a short option") << FakeOpener::Kind::Succeeds << "-h" << false << false << not_complete << "";
        QTest::newRow("no address") << FakeOpener::Kind::Succeeds << "" << false << false << not_complete << "";
        QTest::newRow("succeeds") << FakeOpener::Kind::Succeeds << article << true << true << "" << "";
        QTest::newRow("file with blanks, & and #") << FakeOpener::Kind::Succeeds << file << true << true << "" << "";
    }
    void outcome()
    {
        QFETCH(FakeOpener::Kind, kind);
        QFETCH(QString, address);
        QFETCH(bool, started);
        QFETCH(bool, run);
        QFETCH(QString, reason);
        QFETCH(QString, output);
        FakeOpener opener(kind);
        QVERIFY(opener.valid());
        Told told;
        const QUrl url(address);
        QCOMPARE(platform::open_url(url), started);
        QTRY_COMPARE_WITH_TIMEOUT(platform::openers_watched(), 0, FakeOpener::patience_ms);
        if (run)
            QTRY_COMPARE_WITH_TIMEOUT(opener.runs(), QList<QStringList>{{QString::fromLatin1(url.toEncoded())}},
                                      FakeOpener::patience_ms);
        else
            QCOMPARE(opener.runs(), QList<QStringList>());
        if (reason.isEmpty()) {
            QCOMPARE(told.failures.size(), 0);
            return;
        }
        QCOMPARE(told.failures.size(), 1);
        QCOMPARE(told.failures.first().url, url);
        QCOMPARE(told.failures.first().reason, reason);
        QCOMPARE(told.failures.first().output, output);
    }

    // An opener that cannot start is told, whenever the start is known to fail.
    void opener_that_cannot_start()
    {
        FakeOpener opener(FakeOpener::Kind::CannotStart);
        QVERIFY(opener.valid());
        Told told;
        platform::open_url(QUrl(article));
        QTRY_COMPARE_WITH_TIMEOUT(platform::openers_watched(), 0, FakeOpener::patience_ms);
        QCOMPARE(told.failures.size(), 1);
        QCOMPARE(told.failures.first().reason, QString("Le programme d'ouverture xdg-open n'a pas pu démarrer."));
        QCOMPARE(opener.runs(), QList<QStringList>());
    }

    // A replacement opener that refuses is told like a failed one.
    void replacement_that_refuses()
    {
        Told told;
        QList<QUrl> handed;
        platform::set_url_opener([&handed](const QUrl& url) {
            handed.append(url);
            return false;
        });
        const bool started = platform::open_url(QUrl(article));
        platform::set_url_opener({});
        QVERIFY(!started);
        QCOMPARE(handed, QList<QUrl>{QUrl(article)});
        QCOMPARE(told.failures.size(), 1);
        QCOMPARE(told.failures.first().reason, QString("Aucun programme n'a pu l'ouvrir."));
    }

    // An opener still running after the wait (it waits for its browser)
    // is taken as a success and left running; once it ends it is reaped, no
    // zombie left.
    void slow_opener_left_running_then_reaped()
    {
        FakeOpener opener(FakeOpener::Kind::Slow);
        QVERIFY(opener.valid());
        Told told;
        QVERIFY(platform::open_url(QUrl(article)));
        QTRY_VERIFY_WITH_TIMEOUT(opener.pid() > 0, FakeOpener::patience_ms);
        const QString process = QStringLiteral("/proc/%1").arg(opener.pid());
        QTRY_COMPARE_WITH_TIMEOUT(platform::openers_watched(), 0, FakeOpener::patience_ms);
        QVERIFY(!opener.ended());
        QVERIFY(QFileInfo::exists(process));
        opener.release();
        QTRY_VERIFY_WITH_TIMEOUT(opener.ended(), FakeOpener::patience_ms);
        // A zombie keeps its /proc entry until it is reaped.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(process), FakeOpener::patience_ms);
        QCOMPARE(told.failures.size(), 0);
    }

    // A program that ends while its opener runs neither waits for it (no
    // output of the program's is left to the opener) nor ends it.
    void opener_outlives_the_program()
    {
        FakeOpener opener(FakeOpener::Kind::Slow);
        QVERIFY(opener.valid());
        // The child's report pipe, like a pipe reading this program's
        // output, ends only once no process holds it.
        const QByteArray report = testsupport::run_in_child([]() -> QByteArray {
            return platform::open_url(QUrl(article)) ? "started" : "not started";
        });
        QCOMPARE(report, QByteArray("started"));
        QVERIFY2(!opener.ended(), "the program's end waited for its opener");
        QTRY_VERIFY_WITH_TIMEOUT(opener.pid() > 0, FakeOpener::patience_ms);
        opener.release();
        QTRY_VERIFY_WITH_TIMEOUT(opener.ended(), FakeOpener::patience_ms);
    }
};

QTEST_GUILESS_MAIN(TestOpener)
#include "test_opener.moc"
