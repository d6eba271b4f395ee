// Several readings of one SQLite database in the program at once, as
// SQLite's own connections of one process may: by the same name, through a
// linked folder, through a hard link. The system drops every lock a process
// holds on a file when any descriptor of it is closed: the second reading
// must never take the first one's lock away, seen from another process as
// SQLite's writers see it. And a commit that got through anyway is noticed.
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/services.h"
#include "platform/sqlite_files.h"
#include "support/child_report.h"
#include "support/ordinary_user.h"
#include "support/python_modules.h"
#include "support/sqlite_programs.h"
#include "support/test_env.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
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
    // "<rows> <lowest price> <highest price>" of t, or the error.
    QString prices()
    {
        sqlite3_stmt* statement = nullptr;
        QString seen;
        if (sqlite3_prepare_v2(handle, "SELECT count(*), min(price), max(price) FROM t", -1, &statement, nullptr)
                == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            seen = QStringLiteral("%1 %2 %3")
                       .arg(sqlite3_column_int(statement, 0))
                       .arg(sqlite3_column_int(statement, 1))
                       .arg(sqlite3_column_int(statement, 2));
        else
            seen = QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_finalize(statement);
        return seen;
    }
    ~Connection() { sqlite3_close(handle); }
};

// One reading as the program makes one: its files judged, a connection,
// one read transaction begun.
struct Reading {
    platform::SqliteReadFiles files;
    Connection connection;
    QString error;

    bool begin(const QString& path)
    {
        if (!files.open(path)) {
            error = files.error();
            return false;
        }
        if (!connection.open(files) || !connection.execute("BEGIN")) {
            error = connection.error;
            return false;
        }
        return true;
    }
    QString prices()
    {
        const QString seen = connection.prices();
        files.reading_started();
        return seen;
    }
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

// Another program that sets every price of t and commits, once for each
// price given ("CHECKPOINT": its log written back into the database where
// no reading holds it back), then keeps the database open until its input
// ends.
const char pricer_script[] = R"py(
import sqlite3, sys
connection = sqlite3.connect(sys.argv[1], isolation_level=None, timeout=30)
for step in sys.argv[2:]:
    if step == "CHECKPOINT":
        connection.execute("PRAGMA wal_checkpoint(PASSIVE)").fetchall()
    else:
        connection.execute("UPDATE t SET price = ?", (int(step),))
print("ready", flush=True)
sys.stdin.readline()
connection.close()
)py";

// Another program that runs the statements given, then holds the database
// open (its index mapped in write-ahead mode, no transaction open) until its
// input ends.
const char statements_holder_script[] = R"py(
import sqlite3, sys
connection = sqlite3.connect(sys.argv[1], isolation_level=None)
for statement in sys.argv[2:]:
    connection.execute(statement)
connection.execute("SELECT count(*) FROM t").fetchall()
print("ready", flush=True)
sys.stdin.readline()
connection.close()
)py";

// A price list (in write-ahead mode unless told): rows rows of t(n, price,
// pad), every price 1, over many pages.
bool make_price_list(const QString& path, int rows, const QString& mode = "WAL")
{
    QString output;
    const bool made = testsupport::run_sqlite_statements(
        path,
        {"PRAGMA journal_mode = " + mode, "CREATE TABLE t (n INTEGER PRIMARY KEY, price INTEGER, pad TEXT)",
         QStringLiteral("WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < %1) "
                        "INSERT INTO t SELECT n, 1, printf('%.200c', 'x') FROM k")
             .arg(rows)},
        &output);
    if (!made)
        qWarning() << output;
    return made;
}

// Another program, played by python's sqlite3 module, that does its work
// and prints "ready", then keeps the database open until this goes.
class OtherProgram {
public:
    ~OtherProgram()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(30000))
            m_process.kill();
    }
    bool start(const char* script, const QStringList& arguments)
    {
        m_process.start(testsupport::python_with("sqlite3"),
                        QStringList{"-c", QString::fromLatin1(script)} + arguments);
        return m_process.waitForReadyRead(60000) && m_process.readLine().trimmed() == "ready";
    }

private:
    QProcess m_process;
};

// The name a second reading takes for the file at <dir>/real/prix.mxdb:
// the same, through a linked folder, or a hard link; empty when it cannot be made.
QString second_name(const QTemporaryDir& dir, const QString& path, const QString& second)
{
    if (second == "linked folder")
        return QFile::link(dir.path() + "/real", dir.path() + "/linked") ? dir.path() + "/linked/prix.mxdb"
                                                                          : QString();
    if (second == "hard link") {
        const QString hard = dir.path() + "/hard.mxdb";
        return ::link(QFile::encodeName(path).constData(), QFile::encodeName(hard).constData()) == 0 ? hard
                                                                                                   : QString();
    }
    return path;
}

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
        const QString second_path = second_name(dir, path, second);
        QVERIFY(!second_path.isEmpty());
        int expected = 3;
        // In write-ahead mode, another program keeps the index and the log live.
        OtherProgram holder;
        if (mode == "WAL") {
            QVERIFY(holder.start(holder_script, {path}));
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

    // A reading begun while an earlier one of the same file lives reads the
    // state committed last before it began, whatever index SQLite built for
    // the earlier one: by the same name or through a linked folder, after a
    // log left by a writer that died (the index then on disk, held by
    // nobody) or without one (no index on disk).
    void laterReadingSeesTheLastCommit_data()
    {
        QTest::addColumn<bool>("leftover");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("last");
        const QStringList checkpointed{"11", "CHECKPOINT"};
        const QStringList twice{"11", "CHECKPOINT", "12"};
        // The log left holds only the first thousand rows' pages.
        QTest::newRow("log left, same name") << true << "same" << checkpointed << "3000 1 3" << 11;
        QTest::newRow("log left, linked folder") << true << "linked folder" << checkpointed << "3000 1 3" << 11;
        QTest::newRow("no log, same name") << false << "same" << twice << "3000 1 1" << 12;
        QTest::newRow("no log, linked folder") << false << "linked folder" << twice << "3000 1 1" << 12;
    }
    void laterReadingSeesTheLastCommit()
    {
        QFETCH(bool, leftover);
        QFETCH(QString, second);
        QFETCH(QStringList, writes);
        QFETCH(QString, before);
        QFETCH(int, last);
        constexpr int rows = 3000;
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.path() + "/real"));
        const QString path = dir.path() + "/real/prix.mxdb";
        QVERIFY(make_price_list(path, rows));
        const QString second_path = second_name(dir, path, second);
        QVERIFY(!second_path.isEmpty());
        if (leftover) {
            QString output;
            QVERIFY2(testsupport::run_sqlite_statements(path,
                                                        {"PRAGMA wal_autocheckpoint = 0",
                                                         "UPDATE t SET price = 2 WHERE n <= 1000",
                                                         "UPDATE t SET price = 3 WHERE n <= 1000", "DIE"},
                                                        &output),
                     qPrintable(output));
            QVERIFY(QFile::exists(path + "-wal") && QFile::exists(path + "-shm"));
        } else {
            QVERIFY(!QFile::exists(path + "-wal"));
        }
        const auto state = [](int price) { return QStringLiteral("%1 %2 %2").arg(rows).arg(price); };

        Reading first;
        QVERIFY2(first.begin(path), qPrintable(first.error));
        QCOMPARE(first.prices(), before);

        OtherProgram writer;
        QVERIFY(writer.start(pricer_script, QStringList{path} + writes));

        Reading later;
        QVERIFY2(later.begin(second_path), qPrintable(later.error));
        QCOMPARE(later.prices(), state(last));
        QVERIFY(!later.files.torn());
        // A reading made again while both live reads it too.
        {
            Reading again;
            QVERIFY2(again.begin(path), qPrintable(again.error));
            QCOMPARE(again.prices(), state(last));
            QVERIFY(!again.files.torn());
        }
        // The first reading still sees one state: its own, or it tells it
        // was torn. Over an index on disk, its lock there kept the writer
        // from writing the log back under it.
        const QString first_seen = first.connection.prices();
        QVERIFY2(first_seen == before || first.files.torn(), qPrintable(first_seen));
        if (leftover) {
            QCOMPARE(first_seen, before);
            QVERIFY(!first.files.torn());
        }
    }

    // A plain reader of the file (its bytes read, copied, its kind told)
    // keeps its descriptor when a reading of the same file ends while it
    // reads, and another file opened then takes another number.
    void plainReaderKeepsItsDescriptor_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::newRow("open file read on") << "open file";
        QTest::newRow("whole file read") << "whole";
        QTest::newRow("head read through a second name") << "head by link";
        QTest::newRow("copy") << "copy";
    }
    void plainReaderKeepsItsDescriptor()
    {
        QFETCH(QString, reader);
        QTemporaryDir dir;
        const QString path = dir.path() + "/list.mxdb";
        QVERIFY(make_database(path, "DELETE"));
        // More than a file's buffer holds: the reader goes back to its descriptor.
        QString output;
        QVERIFY2(testsupport::run_sqlite_statements(
                     path, {"WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 20000) "
                            "INSERT INTO t SELECT n FROM k"},
                     &output),
                 qPrintable(output));
        const QString other = dir.path() + "/other.txt";
        QVERIFY(testsupport::write_file(other, QByteArray(5000, 'o')));
        const QByteArray bytes = testsupport::read_file(path);
        QVERIFY(bytes.startsWith("SQLite format 3") && bytes.size() > 100000);
        const QString link = dir.path() + "/list.xml";
        QVERIFY(QFile::link(path, link));

        auto reading = std::make_unique<Reading>();
        QVERIFY2(reading->begin(path), qPrintable(reading->error));
        QCOMPARE(reading->connection.rows(), 20003);
        // Ends the reading, then opens other files, which take the lowest free numbers.
        std::vector<std::unique_ptr<QFile>> takers;
        const auto end_reading = [&] {
            QVERIFY(reading->connection.execute("COMMIT"));
            reading.reset();
            for (int i = 0; i < 8; ++i) {
                takers.push_back(std::make_unique<QFile>());
                QVERIFY(platform::open_regular_file(*takers.back(), other));
            }
        };
        const auto seam = qScopeGuard([] { platform::set_read_seam({}); });
        if (reader != "open file") {
            platform::set_read_seam([&](const QString& opened, platform::ReadStep step) {
                if (step == platform::ReadStep::Opened && reading && (opened == path || opened == link))
                    end_reading();
            });
        }

        QByteArray got;
        QString error;
        if (reader == "open file") {
            QFile file;
            QVERIFY(platform::open_regular_file(file, path, &error));
            got = file.read(100);
            end_reading();
            for (const auto& taker : takers)
                QVERIFY(taker->handle() != file.handle());
            got += file.readAll();
            QCOMPARE(file.error(), QFileDevice::NoError);
        } else if (reader == "whole") {
            QVERIFY2(platform::read_regular_file(path, 0, &got, &error), qPrintable(error));
        } else if (reader == "head by link") {
            QVERIFY2(platform::read_regular_file_head(link, 0, 64, &got, &error), qPrintable(error));
        } else {
            const QString copy = dir.path() + "/copy.mxdb";
            QVERIFY2(platform::copy_file_atomic(path, copy, &error), qPrintable(error));
            got = testsupport::read_file(copy);
        }
        QVERIFY(!reading);
        QCOMPARE(got, reader == "head by link" ? bytes.left(64) : bytes);
        for (const auto& taker : takers)
            QCOMPARE(taker->read(5), QByteArray("ooooo"));
    }

    // On a share the user may only read, SQLite's open of the index for
    // writing is refused and the one for reading answered: that refusal
    // caused nothing and is not kept as the reason of the reading's later
    // failures; an index the user may not read at all is the cause, and named.
    void refusedIndexKeptOnlyAsACause_data()
    {
        QTest::addColumn<int>("index_mode");
        QTest::addColumn<QString>("seen");
        QTest::newRow("index readable") << 0644 << "rows 4, refused: ";
        QTest::newRow("index not readable") << 0600 << "rows -1, refused: prix.mxdb-shm";
    }
    void refusedIndexKeptOnlyAsACause()
    {
        QFETCH(int, index_mode);
        QFETCH(QString, seen);
        if (::geteuid() != 0)
            QSKIP("another user's share is made as root");
        QTemporaryDir dir;
        const QString path = dir.path() + "/prix.mxdb";
        QVERIFY(make_database(path, "WAL"));
        OtherProgram holder;
        QVERIFY(holder.start(holder_script, {path}));
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        for (const char* ending : {"", "-wal"})
            QVERIFY(::chmod(QFile::encodeName(path + ending).constData(), 0644) == 0);
        QVERIFY(::chmod(QFile::encodeName(path + "-shm").constData(), mode_t(index_mode)) == 0);

        const QByteArray got = testsupport::run_as_ordinary_user([&]() -> QByteArray {
            platform::SqliteReadFiles files;
            if (!files.open(path))
                return "not opened: " + files.error().toUtf8();
            Connection reading;
            const int rows = reading.open(files) ? reading.rows() : -1;
            // Only the file refused is told, not the system's words for why.
            QString refused = files.refused();
            refused = refused.section(QLatin1Char(':'), 0, 0).section(QLatin1Char('/'), -1);
            return QStringLiteral("rows %1, refused: %2").arg(rows).arg(refused).toUtf8();
        });
        QCOMPARE(QString::fromUtf8(got), seen);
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

    // The program's plain readers of a file SQLite holds locks in while it
    // reads a price list: its index read whole (while the reading that
    // opened it lives, or after it ended and another one lives on), the
    // price list copied to the home trash or renamed on another file system
    // (a copy, then the original goes). Their closes keep the reading's
    // lock: a writer's commit and checkpoint then never reach what it reads,
    // which is one committed state, and torn() says it is whole.
    void plainReaderKeepsTheReadingsLock_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<bool>("earlier");  // a reading that opened the index ends first
        QTest::newRow("index read") << "WAL" << "index" << false;
        QTest::newRow("index read once its opener ended") << "WAL" << "index" << true;
        QTest::newRow("moved to the home trash of another file system") << "DELETE" << "trash" << false;
        QTest::newRow("renamed on another file system") << "DELETE" << "rename" << false;
    }
    void plainReaderKeepsTheReadingsLock()
    {
        QFETCH(QString, mode);
        QFETCH(QString, reader);
        QFETCH(bool, earlier);
        QTemporaryDir dir;
        const QString path = dir.path() + "/prix.mxdb";
        QVERIFY(make_price_list(path, 3000, mode));
        // Once moved, the file read is still reached by a second name.
        const QString kept = dir.path() + "/kept.mxdb";
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) == 0);
        const QString writer_path = reader == "index" ? path : kept;
        // Another program prices the first thousand rows, and holds the file
        // open: in write-ahead mode its log and index stay, shared.
        OtherProgram holder;
        QVERIFY(holder.start(statements_holder_script, {path, "UPDATE t SET price = 3 WHERE n <= 1000"}));
        const QString before = "3000 1 3";
        const auto holds_lock = [&] {
            return mode == "WAL" ? read_lock_held(path + "-shm", read_marks, read_mark_count)
                                 : read_lock_held(writer_path, shared_first, 1);
        };
        // The trash is the test's own, the move to it a copy.
        testsupport::TestHome home;
        platform::set_trash_top_folder([](const QString&) { return QString(); });
        platform::set_write_fault([](const QString&, platform::WriteStep step) {
            return step == platform::WriteStep::Move ? EXDEV : 0;
        });
        const auto restore = qScopeGuard([] {
            platform::set_trash_top_folder({});
            platform::set_write_fault({});
        });
        const int descriptors = open_descriptors();
        {
            // Only a page or two read: the rest comes from the files later.
            std::unique_ptr<Reading> opener;
            if (earlier) {
                opener = std::make_unique<Reading>();
                QVERIFY2(opener->begin(path), qPrintable(opener->error));
                QVERIFY2(opener->connection.execute("SELECT price FROM t WHERE n = 1"),
                         qPrintable(opener->connection.error));
            }
            Reading reading;
            QVERIFY2(reading.begin(path), qPrintable(reading.error));
            QVERIFY2(reading.connection.execute("SELECT price FROM t WHERE n = 1"),
                     qPrintable(reading.connection.error));
            reading.files.reading_started();
            QCOMPARE(reading.files.private_index(), false);
            QVERIFY(holds_lock());
            if (earlier) {
                QVERIFY(opener->connection.execute("COMMIT"));
                opener.reset();
                QVERIFY(holds_lock());
            }

            QString error;
            if (reader == "index") {
                QByteArray index;
                QVERIFY2(platform::read_regular_file(path + "-shm", 0, &index, &error), qPrintable(error));
                QVERIFY(!index.isEmpty());
            } else if (reader == "trash") {
                QVERIFY2(platform::move_to_trash(path, &error), qPrintable(error));
                const QString trashed =
                    QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files/prix.mxdb";
                QVERIFY(testsupport::read_file(trashed).startsWith("SQLite format 3"));
            } else {
                QVERIFY2(platform::rename_own_file(path, dir.path() + "/moved.mxdb", &error), qPrintable(error));
                QVERIFY(testsupport::read_file(dir.path() + "/moved.mxdb").startsWith("SQLite format 3"));
            }
            if (reader != "index")
                QVERIFY(!QFile::exists(path));

            // A writer prices every row and writes its log back where no
            // reading holds it back; in rollback-journal mode the lock held
            // refuses its commit.
            QString output;
            const bool committed = testsupport::run_sqlite_statements(
                writer_path, {"PRAGMA busy_timeout = 0", "UPDATE t SET price = 11", "PRAGMA wal_checkpoint(PASSIVE)"},
                &output);
            const QString seen = reading.connection.prices();
            QVERIFY2(seen == before || reading.files.torn(), qPrintable(seen));
            QCOMPARE(seen, before);
            QVERIFY(!reading.files.torn());
            QVERIFY(holds_lock());
            QCOMPARE(committed, mode == "WAL");
            QVERIFY(reading.connection.execute("COMMIT"));
        }
        // The last reading over, what was kept for it is closed.
        QCOMPARE(open_descriptors(), descriptors);
    }

    // A plain reader of a file beside a database being read, by its name or
    // a hard link: its close waits while SQLite holds that file open (the log
    // and the index another program shares), until SQLite closes it, and not
    // at all once SQLite closed it (the journal a writer in persistent-journal
    // mode left, which SQLite only looks into as the transaction begins).
    void sideFileKeptOnlyWhileSqliteHoldsIt_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        QTest::newRow("journal looked into") << "PERSIST" << "-journal" << "same" << false;
        QTest::newRow("journal looked into, hard link") << "PERSIST" << "-journal" << "hard link" << false;
        QTest::newRow("log held") << "WAL" << "-wal" << "same" << true;
        QTest::newRow("index held") << "WAL" << "-shm" << "same" << true;
        QTest::newRow("index held, hard link") << "WAL" << "-shm" << "hard link" << true;
    }
    void sideFileKeptOnlyWhileSqliteHoldsIt()
    {
        QFETCH(QString, mode);
        QFETCH(QString, side);
        QFETCH(QString, name);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        const QString path = dir.path() + "/prix.mxdb";
        QVERIFY(make_database(path, mode));
        OtherProgram holder;
        if (mode == "WAL")
            QVERIFY(holder.start(holder_script, {path}));
        QVERIFY(QFileInfo(path + side).size() > 0);
        QString read = path + side;
        if (name == "hard link") {
            read = dir.path() + "/other.bin";
            QVERIFY(::link(QFile::encodeName(path + side).constData(), QFile::encodeName(read).constData()) == 0);
        }
        const auto holds_lock = [&] {
            return mode == "WAL" ? read_lock_held(path + "-shm", read_marks, read_mark_count)
                                 : read_lock_held(path, shared_first, 1);
        };
        const int descriptors = open_descriptors();
        {
            Reading reading;
            QVERIFY2(reading.begin(path), qPrintable(reading.error));
            QCOMPARE(reading.connection.rows(), mode == "WAL" ? 4 : 3);
            QVERIFY(holds_lock());
            QString error;
            const int fd = platform::open_regular_descriptor(read, O_RDONLY, &error);
            QVERIFY2(fd >= 0, qPrintable(error));
            platform::close_descriptor(fd);
            QCOMPARE(::fcntl(fd, F_GETFD) != -1, kept);
            QVERIFY(holds_lock());
            // SQLite closes its files while the reading's own stay: what was
            // kept for a file SQLite held goes with them.
            QVERIFY(reading.connection.execute("COMMIT"));
            QCOMPARE(sqlite3_close(reading.connection.handle), SQLITE_OK);
            reading.connection.handle = nullptr;
            if (kept)
                QCOMPARE(::fcntl(fd, F_GETFD), -1);
        }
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
    // judged; otherwise SQLite only reads the file, which stays as it is, and
    // builds an index of its own.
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
        OtherProgram holder;
        const auto hold = [&] { return holder.start(holder_script, {path}); };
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
        QCOMPARE(files.private_index(), false);
        if (!held_when_mapped)
            QCOMPARE(testsupport::read_file(path + "-shm"), index_before);
    }
};

QTEST_MAIN(TestSqliteFiles)
#include "test_sqlite_files.moc"
