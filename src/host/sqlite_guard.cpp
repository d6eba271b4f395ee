/*
 * Puts limits on what queries may cost on one SQLite connection. install sets them on the raw
 * handle and registers on_progress, which SQLite calls during a query and which stops it once
 * steps or memory run over. start resets the counts and has to precede each query, since m_stop
 * keeps its value until then. Afterwards stop_reason and stopped_reading put the cause into words.
 */
#include "host/sqlite_guard.h"

#include "foundation/input_bounds.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

namespace {

// The progress handler runs every this many steps.
constexpr int steps_per_call = 10000;

}  // namespace

sqlite3* sqlite_handle_of(const QSqlDatabase& database)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    // The type name is checked before the cast, because drivers of other databases hand out
    // handles of other types.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

QString sqlite_no_handle_reason()
{
    return SqliteGuard::tr("la connexion ne donne pas accès à la base SQLite");
}

const SqliteGuard::Limits SqliteGuard::default_limits{sqlite_max_steps, sqlite_max_memory_bytes,
                                                      sqlite_value_max_bytes};

bool SqliteGuard::install(QSqlDatabase& database, const Limits& limits)
{
    m_limits = limits;
    m_handle = sqlite_handle_of(database);
    if (!m_handle) {
        m_error = sqlite_no_handle_reason();
        return false;
    }
    // Temporary data in memory, never in files that could fill the disk.
    QSqlQuery pragma(database);
    // This also makes sorts count in sqlite3_memory_used, which on_progress compares with the
    // memory bound.
    if (!pragma.exec(QStringLiteral("PRAGMA temp_store = MEMORY"))) {
        m_error = tr("les requêtes ne peuvent pas être bornées : %1").arg(pragma.lastError().text());
        return false;
    }
    // A longer value makes the query fail with SQLite's own error; stopped() stays false.
    sqlite3_limit(m_handle, SQLITE_LIMIT_LENGTH, limits.value_bytes);
    // Nothing stored in the file runs with more rights than the query
    // itself, and no view runs at all: only tables are read.
    sqlite3_db_config(m_handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
#ifdef SQLITE_DBCONFIG_ENABLE_VIEW
    sqlite3_db_config(m_handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
#endif
    // SQLite keeps the address of this guard, so the guard must stay in place until remove() has
    // run.
    sqlite3_progress_handler(m_handle, steps_per_call, &SqliteGuard::on_progress, this);
    start();
    return true;
}

void SqliteGuard::start()
{
    m_calls = 0;
    m_memory_base = sqlite3_memory_used();
    m_stop = Stop::None;
}

QString SqliteGuard::stop_reason() const
{
    switch (m_stop) {
    case Stop::Steps:
        return tr("elle dépassait %1 étapes").arg(m_limits.steps);
    case Stop::Memory:
        return tr("elle prenait plus de %1 octets de mémoire").arg(m_limits.memory_bytes);
    case Stop::None:
        break;
    }
    return QString();
}

QString SqliteGuard::stopped_reading(const QString& table) const
{
    if (!stopped())
        return QString();
    // Both values go into one arg() call, so a "%2" inside a table name is not replaced.
    return tr("la lecture de la table %1 a été arrêtée : %2").arg(table, stop_reason());
}

// May run twice: the handle is null after the first call, so the destructor then does not touch a
// closed connection.
void SqliteGuard::remove()
{
    if (m_handle)
        sqlite3_progress_handler(m_handle, 0, nullptr, nullptr);
    m_handle = nullptr;
}

SqliteGuard::~SqliteGuard()
{
    remove();
}

int SqliteGuard::on_progress(void* self)
{
    auto* guard = static_cast<SqliteGuard*>(self);
    // With a limit of 25000, calls 1 and 2 (10000 and 20000 steps) pass and call 3 (30000) stops
    // the query; a non-zero return interrupts it.
    if (++guard->m_calls * steps_per_call > guard->m_limits.steps) {
        guard->m_stop = Stop::Steps;
        return 1;
    }
    if (sqlite3_memory_used() - guard->m_memory_base > guard->m_limits.memory_bytes) {
        guard->m_stop = Stop::Memory;
        return 1;
    }
    return 0;
}

QString sqlite_table_refusal(QSqlDatabase& database, const QString& table)
{
    QSqlQuery kind(database);
    kind.prepare(QStringLiteral("SELECT type FROM main.sqlite_master WHERE name = ? COLLATE NOCASE "
                                "AND type IN ('table', 'view')"));
    kind.addBindValue(table);
    if (kind.exec() && kind.next() && kind.value(0).toString() == QLatin1String("view"))
        return SqliteGuard::tr("la table %1 est une vue, elle n'est pas lue").arg(table);
    return QString();
}
