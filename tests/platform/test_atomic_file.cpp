#include "platform/atomic_file.h"
#include "support/file_modes.h"
#include "support/test_env.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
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
        // The system's reason, not Qt's "Unknown error" for a write cut short.
        QCOMPARE(error, qt_error_string(EFBIG));
        QCOMPARE(testsupport::read_file(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.csv"});
    }

    // Each step the system may refuse: the write, the sync that reaches the
    // disk, the rename. The reason is the system's; the old file stays and
    // no temporary file is left.
    void refused_step_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("code");
        QTest::newRow("disk full at the write") << int(platform::WriteStep::Write) << ENOSPC;
        QTest::newRow("disk full at the sync") << int(platform::WriteStep::Sync) << ENOSPC;
        QTest::newRow("input/output error at the sync") << int(platform::WriteStep::Sync) << EIO;
        QTest::newRow("rename refused") << int(platform::WriteStep::Rename) << EACCES;
    }
    void refused_step()
    {
        QFETCH(int, step);
        QFETCH(int, code);
        QTemporaryDir dir;
        const QString path = dir.path() + "/a.xml";
        const QString other = dir.path() + "/b.xml";
        testsupport::write_file(path, "old");
        QStringList asked;
        platform::set_write_fault([&](const QString& target, platform::WriteStep at) {
            asked.append(QFileInfo(target).fileName());
            return target == path && int(at) == step ? code : 0;
        });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        QString error;
        QVERIFY(!platform::write_file_atomic(path, "new", &error));
        QCOMPARE(error, qt_error_string(code));
        QCOMPARE(testsupport::read_file(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.xml"});
        // Other files are written as usual.
        QVERIFY(platform::write_file_atomic(other, "other", &error));
        QCOMPARE(testsupport::read_file(other), QByteArray("other"));
        QVERIFY(asked.contains("b.xml"));
    }

    // A file written piece by piece is the pieces in order; a source that
    // stops, or a step the system refuses, leaves the old file as it was and
    // no temporary file.
    void written_piece_by_piece_data()
    {
        QTest::addColumn<int>("stop_at");   // the piece whose source fails, -1: none
        QTest::addColumn<int>("step");      // the step refused, -1: none
        QTest::newRow("every piece") << -1 << -1;
        QTest::newRow("source stops") << 2 << -1;
        QTest::newRow("disk full at the sync") << -1 << int(platform::WriteStep::Sync);
    }
    void written_piece_by_piece()
    {
        QFETCH(int, stop_at);
        QFETCH(int, step);
        QTemporaryDir dir;
        const QString path = dir.path() + "/VW1.DBF";
        testsupport::write_file(path, "old");
        platform::set_write_fault([&](const QString&, platform::WriteStep at) {
            return int(at) == step ? ENOSPC : 0;
        });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        int piece = 0;
        QByteArray expected;
        const platform::PieceSource next = [&](char* buffer, qint64 size, QString* why) -> qint64 {
            if (piece == stop_at) {
                *why = "source stopped";
                return -1;
            }
            if (piece == 4)
                return 0;
            // Pieces as large as the buffer, the last one short.
            const qint64 count = piece == 3 ? 10 : size;
            std::memset(buffer, 'a' + piece, size_t(count));
            expected.append(buffer, int(count));
            ++piece;
            return count;
        };
        QString error;
        const bool written = platform::write_file_atomic_from(path, next, &error);
        QCOMPARE(written, stop_at < 0 && step < 0);
        QCOMPARE(testsupport::read_file(path), written ? expected : QByteArray("old"));
        if (!written)
            QCOMPARE(error, stop_at >= 0 ? QString("source stopped") : qt_error_string(ENOSPC));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"VW1.DBF"});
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
