#pragma once
// Another program's SQLite database (a price list, the companion's
// database), read on a connection of its own as SQLite's readers read: with
// their lock in rollback-journal mode and their read mark in write-ahead
// mode, waiting a few seconds for a writer, so that every query of one
// reading sees one committed state. The files are those of
// platform::SqliteReadFiles: opened once and judged as opened, the journal,
// log and index looked for beside the file actually opened, none of them
// ever made, written or removed (the index where it stands excepted), and
// the queries bounded by a SqliteGuard. SQLite's refusals are told in the
// user's words, never as its own "readonly database".
#include "host/sqlite_guard.h"
#include "platform/sqlite_files.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

class QSqlError;

class ReadOnlySqlite {
    Q_DECLARE_TR_FUNCTIONS(ReadOnlySqlite)

public:
    // The connection's name, unique in the process.
    explicit ReadOnlySqlite(const QString& connection);
    // Ends the reading and removes the connection: every query on it must be gone.
    ~ReadOnlySqlite();
    ReadOnlySqlite(const ReadOnlySqlite&) = delete;
    ReadOnlySqlite& operator=(const ReadOnlySqlite&) = delete;

    // Opens the database at path, bounds its queries and begins one reading:
    // every query until finish() sees one committed state. False with
    // error() otherwise; missing() then tells whether nothing stood at path,
    // retry() whether the files changed meanwhile.
    bool open(const QString& path, const SqliteGuard::Limits& limits = SqliteGuard::default_limits);

    QSqlDatabase& database() { return m_database; }
    SqliteGuard& guard() { return *m_guard; }

    // Ends the reading; false when it may have been torn by a writer (a
    // commit in rollback-journal mode despite the lock, or the files changed
    // while SQLite kept a private index): the database is then to be read
    // again.
    bool finish();
    // After a failure: whether the files changed since open(), so that the
    // failure may be a writer's doing and reading again may succeed.
    bool disturbed() const { return m_files.changed(); }

    // Why a query failed, in the user's words; SQLite's own text only for a
    // fault of the query itself (a missing table or column), which it names.
    QString explain(const QSqlError& error) const;
    // Whether a query failed because another program holds the database.
    static bool busy(const QSqlError& error);
    // Whether a query failed on a fault of its own (a missing table or
    // column), not on the database.
    static bool query_fault(const QSqlError& error);

    // Why open() failed: "<file>: <why>", and the <why> alone (which names a
    // file beside the database refused).
    QString error() const { return m_error; }
    QString reason() const { return m_reason; }
    bool missing() const { return m_missing; }
    bool retry() const { return m_retry; }

    // The refusal of a database still changing after every reading.
    static QString busy_text();
    // How many times a torn reading is made again before that refusal.
    static constexpr int attempts = 3;

private:
    bool fail(const QString& reason);
    // Why SQLite failed with code (an extended result code), its own text being text.
    QString explain(int code, const QString& text) const;

    QString m_connection;
    QString m_path;
    platform::SqliteReadFiles m_files;
    QSqlDatabase m_database;
    std::unique_ptr<SqliteGuard> m_guard;
    bool m_reading = false;
    QString m_error;
    QString m_reason;
    bool m_missing = false;
    bool m_retry = false;
};

// Test seam: called with the path given to open() once a reading holds
// SQLite's lock, on the reading's thread; an empty function removes it.
void set_sqlite_reading_seam(std::function<void(const QString& path)> seam);

// What read_sqlite gives back.
struct SqliteReading {
    // read returned true and the reading was whole.
    bool ok = false;
    // Empty unless the database could not be read at all: "<file>: <why>",
    // the <why> alone, and whether nothing stood at the path.
    QString error;
    QString reason;
    bool missing = false;
};

// Reads the database at path: read gets it open, inside one reading, and
// returns false when it stopped on a failure (which it reported itself).
// When the reading may have been torn by a writer, or failed while the
// files changed, everything read is dropped by reset() and the database is
// read again, up to ReadOnlySqlite::attempts times; then the busy refusal.
SqliteReading read_sqlite(const QString& connection, const QString& path, const SqliteGuard::Limits& limits,
                          const std::function<void()>& reset, const std::function<bool(ReadOnlySqlite&)>& read);
