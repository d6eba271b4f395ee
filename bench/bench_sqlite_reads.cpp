// Readers of one SQLite database at once in the program, as the library's
// tabs and the kind detection make them, counted for what each got:
//
//   bench_sqlite_reads --shared-readers LIST OTHER SECONDS
//
// Three threads for SECONDS: one reads LIST with SQLite again and again (a
// reading begun, one query, the reading ended); one reads LIST's bytes as a
// plain file and compares them with those read at the start; one does the
// same with OTHER, a file nothing else reads. Nothing may write either file
// meanwhile. Prints the readings made and, per plain reader, its reads, its
// failed reads and the reads that gave other bytes than the file holds:
// a reading's end that closes a descriptor a plain reader still uses shows
// as failures and wrong bytes, in both plain readers.
#include "host/sqlite_read.h"
#include "platform/file_read.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTextStream>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

int usage()
{
    QTextStream(stderr) << "usage: bench_sqlite_reads --shared-readers LIST OTHER SECONDS\n";
    return 2;
}

struct PlainReads {
    long reads = 0;
    long failed = 0;
    long wrong = 0;
};

// Reads path whole until stop, comparing with expected.
void read_plainly(const QString& path, const QByteArray& expected, const std::atomic<bool>& stop, PlainReads* seen)
{
    while (!stop) {
        QByteArray bytes;
        if (!platform::read_regular_file(path, 0, &bytes))
            ++seen->failed;
        else if (bytes != expected)
            ++seen->wrong;
        ++seen->reads;
    }
}

int shared_readers(const QString& list, const QString& other, int seconds)
{
    QByteArray list_bytes;
    QByteArray other_bytes;
    QString error;
    if (!platform::read_regular_file(list, 0, &list_bytes, &error)
        || !platform::read_regular_file(other, 0, &other_bytes, &error)) {
        out() << "not read: " << error << "\n";
        return 1;
    }
    std::atomic<bool> stop{false};
    long readings = 0;
    long readings_failed = 0;
    std::thread sqlite([&] {
        for (long n = 0; !stop; ++n) {
            const SqliteReading reading = read_sqlite(
                QStringLiteral("bench-%1").arg(n), list, SqliteGuard::default_limits, [] {},
                [](ReadOnlySqlite& opened) {
                    QSqlQuery query(opened.database());
                    return query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next();
                });
            ++(reading.ok ? readings : readings_failed);
        }
    });
    PlainReads of_list;
    PlainReads of_other;
    std::thread list_reader(read_plainly, list, list_bytes, std::cref(stop), &of_list);
    std::thread other_reader(read_plainly, other, other_bytes, std::cref(stop), &of_other);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    stop = true;
    sqlite.join();
    list_reader.join();
    other_reader.join();
    out() << "SQLite readings: " << readings << " whole, " << readings_failed << " failed\n";
    const auto told = [](const char* what, const PlainReads& seen) {
        out() << what << ": " << seen.reads << " reads, " << seen.failed << " failed, " << seen.wrong
              << " with other bytes\n";
    };
    told("plain reads of the list", of_list);
    told("plain reads of the other file", of_other);
    return of_list.failed + of_list.wrong + of_other.failed + of_other.wrong + readings_failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 5 && arguments.at(1) == QLatin1String("--shared-readers"))
        return shared_readers(arguments.at(2), arguments.at(3), arguments.at(4).toInt());
    return usage();
}
