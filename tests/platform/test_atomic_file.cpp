#include "platform/atomic_file.h"
#include "support/file_modes.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

class TestAtomicFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replaces_and_reads_back()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/a.xml";
        testsupport::write_file(path, "old");
        QString error;
        QVERIFY(platform::write_file_atomic(path, "new bytes", &error));
        QCOMPARE(testsupport::read_file(path), QByteArray("new bytes"));
        // No temporary file is left beside the target.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.xml"});
    }

    void refused_check_writes_nothing()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/a.xml";
        testsupport::write_file(path, "old");
        QString error;
        const auto refuse = [](const QByteArray& bytes, QString* why) {
            *why = QStringLiteral("bad: %1").arg(bytes.size());
            return false;
        };
        QVERIFY(!platform::write_file_atomic(path, "new", &error, refuse));
        QCOMPARE(error, QString("bad: 3"));
        QCOMPARE(testsupport::read_file(path), QByteArray("old"));
    }

    void failure_keeps_the_old_file_and_says_why()
    {
        testsupport::FileModesBind modes;
        QTemporaryDir dir;
        const QString path = dir.path() + "/a.xml";
        testsupport::write_file(path, "old");
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY2(!testsupport::can_create_in(dir.path()), "a read-only folder takes files here");
        QString error;
        QVERIFY(!platform::write_file_atomic(path, "new", &error));
        QVERIFY(!error.isEmpty());
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(testsupport::read_file(path), QByteArray("old"));
    }

    // A disk that fills during a small write (the file size limit stands in
    // for it, for root too): the old file stays and nothing else is left.
    void full_disk_keeps_the_old_file()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/a.csv";
        testsupport::write_file(path, "old");
        QString error;
        bool written = true;
        {
            rlimit previous;
            getrlimit(RLIMIT_FSIZE, &previous);
            const auto handler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit reduced = previous;
            reduced.rlim_cur = 20;
            setrlimit(RLIMIT_FSIZE, &reduced);
            written = platform::write_file_atomic(path, QByteArray(38, 'x'), &error);
            setrlimit(RLIMIT_FSIZE, &previous);
            std::signal(SIGXFSZ, handler);
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(testsupport::read_file(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.csv"});
    }

    void missing_folder_fails()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!platform::write_file_atomic(dir.path() + "/no/such/a.xml", "x", &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "test_atomic_file.moc"
