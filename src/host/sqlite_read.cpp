#include "host/sqlite_read.h"

#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {

// How long a reading waits for a writer to end its transaction.
constexpr int busy_wait_ms = 3000;

int code_of(const QSqlError& error)
{
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number);
    return number ? code : SQLITE_ERROR;
}

std::function<void(const QString&)>& reading_seam()
{
    static std::function<void(const QString&)> seam;
    return seam;
}

}  // namespace

void set_sqlite_reading_seam(std::function<void(const QString& path)> seam)
{
    reading_seam() = std::move(seam);
}

ReadOnlySqlite::ReadOnlySqlite(const QString& connection) : m_connection(connection) {}

ReadOnlySqlite::~ReadOnlySqlite()
{
    if (m_reading)
        m_database.rollback();
    if (m_guard)
        m_guard->remove();
    if (m_database.isValid())
        m_database.close();
    m_database = QSqlDatabase();
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
}

QString ReadOnlySqlite::busy_text()
{
    return tr("la base est en cours d'écriture par un autre programme ; fermez-le et réessayez");
}

bool ReadOnlySqlite::fail(const QString& reason)
{
    m_reason = reason;
    // A file beside the database refused is named by the reason itself.
    const bool named = !reason.isEmpty() && reason == m_files.refused();
    m_error = named ? reason : m_path + QStringLiteral(": ") + reason;
    return false;
}

bool ReadOnlySqlite::busy(const QSqlError& error)
{
    const int primary = code_of(error) & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool ReadOnlySqlite::query_fault(const QSqlError& error)
{
    return code_of(error) == SQLITE_ERROR;
}

QString ReadOnlySqlite::explain(const QSqlError& error) const
{
    return explain(code_of(error), error.text());
}

QString ReadOnlySqlite::explain(int code, const QString& text) const
{
    // A file beside the database refused when SQLite came to open it is the cause, whatever SQLite made of it.
    const QString refused = m_files.refused();
    if (!refused.isEmpty())
        return refused;
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return busy_text();
    case SQLITE_READONLY:
        // A rollback journal left by a writer that died: only a writer may
        // play it back, which this reading never is.
        if (code == SQLITE_READONLY_ROLLBACK)
            return tr("un autre programme a laissé une transaction inachevée dans la base ; ouvrez-la d'abord "
                      "dans ce programme, puis réessayez");
        return tr("la base ne peut pas être lue sans être modifiée, ce qui n'est pas fait ; ouvrez-la d'abord "
                  "dans son propre programme, puis réessayez");
    case SQLITE_CANTOPEN:
        return tr("la base ne peut pas être ouverte");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return tr("ce n'est pas une base SQLite, ou elle est endommagée");
    case SQLITE_NOMEM:
        return tr("pas assez de mémoire pour lire la base");
    case SQLITE_TOOBIG:
        return tr("une valeur de la base est plus longue que ce qui est lu");
    case SQLITE_ERROR:
        // SQLite names the table or column that is missing.
        return text;
    default:
        return tr("SQLite n'a pas pu lire la base : %1").arg(text);
    }
}

bool ReadOnlySqlite::open(const QString& path, const SqliteGuard::Limits& limits)
{
    m_path = path;
    m_error.clear();
    m_reason.clear();
    m_missing = false;
    m_retry = false;
    if (!m_files.open(path)) {
        m_missing = m_files.missing();
        // The platform's text names the file it is about: the database or a file beside it.
        m_error = m_files.error();
        const QString prefix = path + QStringLiteral(": ");
        m_reason = m_error.startsWith(prefix) ? m_error.mid(prefix.size()) : m_error;
        return false;
    }

    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!m_database.isValid())
        return fail(tr("le pilote SQLite de Qt n'est pas installé"));
    m_database.setDatabaseName(m_files.uri());
    // Read-only: the database is never changed, and a missing file is not created.
    m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1")
                                     .arg(busy_wait_ms));
    if (!m_database.open())
        return fail(explain(m_database.lastError()));
    sqlite3* handle = sqlite_handle_of(m_database);
    if (!handle)
        return fail(sqlite_no_handle_reason());
    // The codes that tell a hot journal from another refusal.
    sqlite3_extended_result_codes(handle, 1);
    // Closing never writes the log back into the database.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_guard = std::make_unique<SqliteGuard>();
    if (!m_guard->install(m_database, limits))
        return fail(m_guard->error_text());

    // One reading for every query: SQLite takes its lock or read mark at the
    // first and keeps it until finish().
    QSqlQuery begin(m_database);
    if (!begin.exec(QStringLiteral("BEGIN")))
        return fail(explain(begin.lastError()));
    m_reading = true;
    QSqlQuery probe(m_database);
    probe.setForwardOnly(true);
    m_guard->start();
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM main.sqlite_master")) || !probe.next()) {
        const QSqlError error = probe.lastError();
        m_retry = !busy(error) && m_files.changed();
        return fail(error.isValid() ? explain(error) : explain(SQLITE_CORRUPT, QString()));
    }
    m_files.reading_started();
    if (reading_seam())
        reading_seam()(path);
    return true;
}

bool ReadOnlySqlite::finish()
{
    // Judged while the reading still holds its lock: a writer that commits
    // after it ends tears nothing.
    const bool torn = m_files.torn();
    if (m_reading) {
        m_reading = false;
        if (!m_database.commit())
            m_database.rollback();
    }
    return !torn;
}

SqliteReading read_sqlite(const QString& connection, const QString& path, const SqliteGuard::Limits& limits,
                          const std::function<void()>& reset, const std::function<bool(ReadOnlySqlite&)>& read)
{
    SqliteReading outcome;
    for (int attempt = 1; attempt <= ReadOnlySqlite::attempts; ++attempt) {
        if (attempt > 1)
            reset();
        ReadOnlySqlite opened(connection);
        if (!opened.open(path, limits)) {
            if (opened.retry())
                continue;
            outcome.error = opened.error();
            outcome.reason = opened.reason();
            outcome.missing = opened.missing();
            return outcome;
        }
        if (!read(opened)) {
            // Its own lines stand, unless a writer may have caused the failure.
            if (!opened.disturbed())
                return outcome;
            continue;
        }
        if (opened.finish()) {
            outcome.ok = true;
            return outcome;
        }
    }
    reset();
    outcome.reason = ReadOnlySqlite::busy_text();
    outcome.error = path + QStringLiteral(": ") + outcome.reason;
    return outcome;
}
