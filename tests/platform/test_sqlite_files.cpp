// Several readings of one SQLite database in the program at once, as
// SQLite's own connections of one process may: by the same name, through a
// linked folder, through a hard link. The system drops every lock a process
// holds on a file when any descriptor of it is closed: the second reading
// must never take the first one's lock away, seen from another process as
// SQLite's writers see it. And a commit that got through anyway is noticed.
#include "platform/file_read.h"
#include "platform/services.h"
#include "platform/sqlite_files.h"
#include "support/child_report.h"
#include "support/python_modules.h"
#include "support/sqlite_programs.h"
#include "support/test_env.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// SQLite's lock bytes: a reader's share of the database file begins here;
// in write-ahead mode its read mark is one of five bytes of the index.
constexpr off_t shared_first = 0x40000000 + 2;
constexpr off_t read_marks = 123;
constexpr off_t read_mark_count = 5;

// Whether this process holds a read lock on one of the bytes [start, start + count)
// of the file, as another process asking for a write lock there finds it.
bool read_lock_held(const QString& path, off_t start, off_t count)
{
    const pid_t self = ::getpid();
    const QByteArray native = QFile::encodeName(path);
    const QByteArray seen = testsupport::run_in_child([&]() -> QByteArray {
        const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return "no file";
        for (off_t at = start; at < start + count; ++at) {
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            lock.l_start = at;
            lock.l_len = 1;
            if (::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type == F_RDLCK && lock.l_pid == self)
                return "held";
        }
        return "free";
    });
    return seen == "held";
}

int open_descriptors()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size();
}

// A connection of SQLite's on a reading's files, with one read transaction open.
struct Connection {
    sqlite3* handle = nullptr;
    QString error;

    bool open(const platform::SqliteReadFiles& files)
    {
        const int code = sqlite3_open_v2(files.uri().toUtf8().constData(), &handle,
                                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, platform::SqliteReadFiles::vfs_name());
        if (code != SQLITE_OK)
            error = QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code));
        return code == SQLITE_OK;
    }
    bool execute(const char* sql)
    {
        char* message = nullptr;
        const bool done = sqlite3_exec(handle, sql, nullptr, nullptr, &message) == SQLITE_OK;
        if (!done)
            error = QString::fromUtf8(message);
        sqlite3_free(message);
        return done;
    }
    // The rows of t, or -1.
    int rows()
    {
        sqlite3_stmt* statement = nullptr;
        int count = -1;
        if (sqlite3_prepare_v2(handle, "SELECT count(*) FROM t", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        else
            error = QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_finalize(statement);
        return count;
    }
    ~Connection() { sqlite3_close(handle); }
};

// Another program holding the database open (its index mapped, no
// transaction open) after it added one row, until its input ends.
const char holder_script[] = R"py(
import sqlite3, sys
connection = sqlite3.connect(sys.argv[1], isolation_level=None)
connection.execute("INSERT INTO t VALUES (99)")
connection.execute("SELECT count(*) FROM t").fetchall()
print("ready", flush=True)
sys.stdin.readline()
connection.close()
)py";

bool make_database(const QString& path, const QString& mode)
{
    QString output;
    const bool made = testsupport::run_sqlite_statements(
        path, {"PRAGMA journal_mode = " + mode, "CREATE TABLE t (n INTEGER)", "INSERT INTO t VALUES (1), (2), (3)"},
        &output);
    if (!made)
        qWarning() << output;
    return made;
}

}  // namespace

class TestSqliteFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(!testsupport::python_with("sqlite3").isEmpty(), "python3 with sqlite3 is needed"); }

    // A second reading of the file while the first holds SQLite's lock: it
    // reads too, and the first one's lock stays, in the database and in the
    // index another program shares. Once both are over, nothing is left open.
    void secondReadingKeepsTheFirstsLock_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("second");
        QTest::newRow("rollback journal, same name") << "DELETE" << "same";
        QTest::newRow("rollback journal, linked folder") << "DELETE" << "linked folder";
        QTest::newRow("rollback journal, hard link") << "DELETE" << "hard link";
        QTest::newRow("write-ahead log, same name") << "WAL" << "same";
        QTest::newRow("write-ahead log, linked folder") << "WAL" << "linked folder";
    }
    void secondReadingKeepsTheFirstsLock()
    {
        QFETCH(QString, mode);
        QFETCH(QString, second);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.path() + "/real"));
        const QString path = dir.path() + "/real/prix.mxdb";
        QVERIFY(make_database(path, mode));
        QString second_path = path;
        if (second == "linked folder") {
            QVERIFY(QFile::link(dir.path() + "/real", dir.path() + "/linked"));
            second_path = dir.path() + "/linked/prix.mxdb";
        } else if (second == "hard link") {
            second_path = dir.path() + "/hard.mxdb";
            QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(second_path).constData()) == 0);
        }
        int expected = 3;
        // In write-ahead mode, another program keeps the index and the log live.
        QProcess holder;
        const auto release = qScopeGuard([&holder] {
            holder.closeWriteChannel();
            if (!holder.waitForFinished(30000))
                holder.kill();
        });
        if (mode == "WAL") {
            holder.start(testsupport::python_with("sqlite3"), {"-c", QString::fromLatin1(holder_script), path});
            QVERIFY(holder.waitForReadyRead(30000));
            QCOMPARE(holder.readLine().trimmed(), QByteArray("ready"));
            expected = 4;
        }
        const int descriptors = open_descriptors();
        {
            platform::SqliteReadFiles first_files;
            QVERIFY2(first_files.open(path), qPrintable(first_files.error()));
            Connection first;
            QVERIFY2(first.open(first_files), qPrintable(first.error));
            QVERIFY2(first.execute("BEGIN"), qPrintable(first.error));
            QCOMPARE(first.rows(), expected);
            first_files.reading_started();
            // The other program's own locks would hide this reading's share
            // of the database in write-ahead mode: its read mark tells there.
            const auto holds_lock = [&] {
                return mode == "WAL" ? read_lock_held(path + "-shm", read_marks, read_mark_count)
                                     : read_lock_held(path, shared_first, 1);
            };
            QVERIFY(holds_lock());
            QCOMPARE(first_files.private_index(), false);

            {
                platform::SqliteReadFiles second_files;
                QVERIFY2(second_files.open(second_path), qPrintable(second_files.error()));
                Connection other;
                QVERIFY2(other.open(second_files), qPrintable(other.error));
                QCOMPARE(other.rows(), expected);
                QVERIFY(!second_files.torn());
            }

            // The first reading still holds its lock: no writer can commit under it.
            QVERIFY(holds_lock());
            QCOMPARE(first.rows(), expected);
            QVERIFY(!first_files.torn());
            QVERIFY(first.execute("COMMIT"));
        }
        if (mode != "WAL")
            QVERIFY(!read_lock_held(path, shared_first, 1));
        QCOMPARE(open_descriptors(), descriptors);
    }

    // The program's other readers of a file (its bytes read, a look whether
    // another program holds it) while SQLite reads it here: they keep its
    // descriptor until the reading ends rather than drop the reading's lock.
    void otherReadersKeepTheLock()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/prix.mxdb";
        QVERIFY(make_database(path, "DELETE"));
        const int descriptors = open_descriptors();
        {
            platform::SqliteReadFiles files;
            QVERIFY2(files.open(path), qPrintable(files.error()));
            Connection reading;
            QVERIFY2(reading.open(files), qPrintable(reading.error));
            QVERIFY(reading.execute("BEGIN"));
            QCOMPARE(reading.rows(), 3);
            QByteArray bytes;
            QVERIFY(platform::read_regular_file(path, 0, &bytes));
            QVERIFY(bytes.startsWith("SQLite format 3"));
            QVERIFY(!platform::is_file_held_open(path));
            QVERIFY(read_lock_held(path, shared_first, 1));
            QVERIFY(reading.execute("COMMIT"));
        }
        QCOMPARE(open_descriptors(), descriptors);
        // Once nothing reads it, a reader closes what it opened.
        QByteArray bytes;
        QVERIFY(platform::read_regular_file(path, 0, &bytes));
        QCOMPARE(open_descriptors(), descriptors);
    }

    // A reading whose lock another part of the program dropped (a
    // descriptor of the file closed): a writer's commit under it is seen,
    // from the database's change counter, in rollback-journal mode.
    void commitUnderALostLockIsTorn()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/prix.mxdb";
        QVERIFY(make_database(path, "DELETE"));
        platform::SqliteReadFiles files;
        QVERIFY2(files.open(path), qPrintable(files.error()));
        Connection reading;
        QVERIFY2(reading.open(files), qPrintable(reading.error));
        QVERIFY(reading.execute("BEGIN"));
        QCOMPARE(reading.rows(), 3);
        files.reading_started();
        QVERIFY(!files.torn());
        // The lock held keeps a writer out...
        QString output;
        QVERIFY(!testsupport::run_sqlite_statements(path, {"PRAGMA busy_timeout = 0", "INSERT INTO t VALUES (4)"},
                                                     &output));
        QVERIFY(!files.torn());
        // ...until a descriptor of the file is closed in this process.
        ::close(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
        QVERIFY(!read_lock_held(path, shared_first, 1));
        QVERIFY2(testsupport::run_sqlite_statements(path, {"INSERT INTO t VALUES (4)"}, &output), qPrintable(output));
        QVERIFY(files.torn());
        QVERIFY(files.changed());
    }

    // The index is shared only with a connection of another program that
    // holds it when SQLite maps it, whatever held it when the files were
    // judged; otherwise SQLite gets its own in memory and the file stays as it is.
    void indexSharedAsItStandsWhenMapped_data()
    {
        QTest::addColumn<bool>("held_when_opened");
        QTest::addColumn<bool>("held_when_mapped");
        QTest::newRow("taken after the files were judged") << false << true;
        QTest::newRow("held throughout") << true << true;
        QTest::newRow("nobody") << false << false;
    }
    void indexSharedAsItStandsWhenMapped()
    {
        QFETCH(bool, held_when_opened);
        QFETCH(bool, held_when_mapped);
        QTemporaryDir dir;
        const QString path = dir.path() + "/prix.mxdb";
        QVERIFY(make_database(path, "WAL"));
        // A writer that died leaves its log and index, held by nobody.
        QString output;
        QVERIFY2(testsupport::run_sqlite_statements(path, {"INSERT INTO t VALUES (4)", "DIE"}, &output),
                 qPrintable(output));
        QVERIFY(QFile::exists(path + "-wal") && QFile::exists(path + "-shm"));
        QProcess holder;
        const auto release = qScopeGuard([&holder] {
            holder.closeWriteChannel();
            if (!holder.waitForFinished(30000))
                holder.kill();
        });
        const auto hold = [&] {
            holder.start(testsupport::python_with("sqlite3"), {"-c", QString::fromLatin1(holder_script), path});
            return holder.waitForReadyRead(30000) && holder.readLine().trimmed() == "ready";
        };
        if (held_when_opened)
            QVERIFY(hold());
        platform::SqliteReadFiles files;
        QVERIFY2(files.open(path), qPrintable(files.error()));
        if (held_when_mapped && !held_when_opened)
            QVERIFY(hold());
        const QByteArray index_before = testsupport::read_file(path + "-shm");
        Connection reading;
        QVERIFY2(reading.open(files), qPrintable(reading.error));
        QCOMPARE(reading.rows(), held_when_mapped ? 5 : 4);
        QCOMPARE(files.private_index(), !held_when_mapped);
        if (!held_when_mapped)
            QCOMPARE(testsupport::read_file(path + "-shm"), index_before);
    }
};

QTEST_MAIN(TestSqliteFiles)
#include "test_sqlite_files.moc"
