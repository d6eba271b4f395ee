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

const SqliteGuard::Limits SqliteGuard::default_limits{sqlite_max_steps, sqlite_max_memory_bytes,
                                                      sqlite_value_max_bytes};

bool SqliteGuard::install(QSqlDatabase& database, const Limits& limits)
{
    m_limits = limits;
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        m_error = QStringLiteral("the connection gives no SQLite handle");
        return false;
    }
    m_handle = *static_cast<sqlite3* const*>(handle.constData());
    if (!m_handle) {
        m_error = QStringLiteral("the connection gives no SQLite handle");
        return false;
    }
    // Temporary data in memory, never in files that could fill the disk.
    QSqlQuery pragma(database);
    if (!pragma.exec(QStringLiteral("PRAGMA temp_store = MEMORY"))) {
        m_error = pragma.lastError().text();
        return false;
    }
    sqlite3_limit(m_handle, SQLITE_LIMIT_LENGTH, limits.value_bytes);
    // Nothing stored in the file runs with more rights than the query
    // itself, and no view runs at all: only tables are read.
    sqlite3_db_config(m_handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
#ifdef SQLITE_DBCONFIG_ENABLE_VIEW
    sqlite3_db_config(m_handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
#endif
    sqlite3_progress_handler(m_handle, steps_per_call, &SqliteGuard::on_progress, this);
    start();
    return true;
}

void SqliteGuard::start()
{
    m_calls = 0;
    m_memory_base = sqlite3_memory_used();
    m_reason.clear();
    m_stop = Stop::None;
}

QString SqliteGuard::stop_explained() const
{
    switch (m_stop) {
    case Stop::Steps:
        return QCoreApplication::translate("SqliteGuard", "elle dépassait %1 étapes").arg(m_limits.steps);
    case Stop::Memory:
        return QCoreApplication::translate("SqliteGuard", "elle prenait plus de %1 octets de mémoire")
            .arg(m_limits.memory_bytes);
    case Stop::None:
        break;
    }
    return QString();
}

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
    if (++guard->m_calls * steps_per_call > guard->m_limits.steps) {
        guard->m_reason = QStringLiteral("ran past %1 steps").arg(guard->m_limits.steps);
        guard->m_stop = Stop::Steps;
        return 1;
    }
    if (sqlite3_memory_used() - guard->m_memory_base > guard->m_limits.memory_bytes) {
        guard->m_reason = QStringLiteral("took more than %1 bytes of memory").arg(guard->m_limits.memory_bytes);
        guard->m_stop = Stop::Memory;
        return 1;
    }
    return 0;
}
