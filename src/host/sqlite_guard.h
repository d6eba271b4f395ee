#pragma once
// Bounds on the queries of an outside SQLite database, set on the handle of
// a QtSql connection: its temporary data (sorts) stays in memory and may not
// grow past a bound, no text or blob may grow past another, views do not
// run, and a query that runs past a number of steps is stopped.
#include <QCoreApplication>
#include <QString>

class QSqlDatabase;
struct sqlite3;

class SqliteGuard {
    Q_DECLARE_TR_FUNCTIONS(SqliteGuard)

public:
    // What a query may cost. The steps are those of SQLite's virtual
    // machine: a price list is read in about twenty a row, so the default
    // of a hundred million allows millions of rows and stops a query that
    // runs without end within seconds.
    struct Limits {
        qint64 steps = 0;
        qint64 memory_bytes = 0;  // SQLite's own memory, above what it held when the query began
        int value_bytes = 0;      // one text or blob
    };
    static const Limits default_limits;

    // Installs the bounds on the open connection. False, with error_text()
    // in the interface language, when the connection is not SQLite's or a
    // bound cannot be set.
    bool install(QSqlDatabase& database, const Limits& limits);
    // To call before each query: its steps and memory count from here.
    void start();
    // Whether the guard stopped the running query.
    bool stopped() const { return m_stop != Stop::None; }
    // Empty unless the guard stopped the running query; else why, in a few
    // words of the interface language.
    QString stop_reason() const;
    // What the user is told of a reading of table the guard stopped; empty
    // unless it stopped the running query.
    QString stopped_reading(const QString& table) const;
    QString error_text() const { return m_error; }

    // Takes the bounds off the connection; to call before it closes.
    void remove();
    ~SqliteGuard();

private:
    static int on_progress(void* self);

    enum class Stop { None, Steps, Memory };

    sqlite3* m_handle = nullptr;
    Limits m_limits;
    Stop m_stop = Stop::None;
    qint64 m_calls = 0;
    qint64 m_memory_base = 0;
    QString m_error;
};

// The SQLite connection behind an open database of Qt's SQLite driver;
// null when the driver gives none, sqlite_no_handle_reason() then saying so.
sqlite3* sqlite_handle_of(const QSqlDatabase& database);
QString sqlite_no_handle_reason();

// Why table (matched as SQLite matches names) of the open database is not
// read, in the interface language: a view may compute rows without end and
// is never run. Empty for a table, and for a name the database lacks (the
// query on it then fails and says so).
QString sqlite_table_refusal(QSqlDatabase& database, const QString& table);
