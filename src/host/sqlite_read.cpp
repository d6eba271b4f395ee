#include "host/sqlite_read.h"

#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/private_folder.h"

#include <QFileInfo>
#include <QSqlError>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// SQLite opens a database by its name, again; a file system of SQLite's
// whose main database is the descriptor opened and judged here instead (its
// name "/proc/self/fd/N" names it). It reads only: the database is opened
// immutable, with no lock, journal or log. Every other file SQLite would
// open goes to its own file system.
struct OpenedFile {
    sqlite3_file base;
    int fd;
};

int opened_fd(sqlite3_file* file)
{
    return reinterpret_cast<OpenedFile*>(file)->fd;
}

int opened_close(sqlite3_file* file)
{
    ::close(opened_fd(file));
    return SQLITE_OK;
}

int opened_read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    char* out = static_cast<char*>(buffer);
    int done = 0;
    while (done < amount) {
        const ssize_t got = ::pread(opened_fd(file), out + done, size_t(amount - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return SQLITE_IOERR_READ;
        if (got == 0) {
            // SQLite expects the rest filled with zeros.
            std::memset(out + done, 0, size_t(amount - done));
            return SQLITE_IOERR_SHORT_READ;
        }
        done += int(got);
    }
    return SQLITE_OK;
}

int opened_write(sqlite3_file*, const void*, int, sqlite3_int64)
{
    return SQLITE_READONLY;
}

int opened_truncate(sqlite3_file*, sqlite3_int64)
{
    return SQLITE_READONLY;
}

int opened_sync(sqlite3_file*, int)
{
    return SQLITE_OK;
}

int opened_size(sqlite3_file* file, sqlite3_int64* size)
{
    struct stat status {};
    if (::fstat(opened_fd(file), &status) != 0)
        return SQLITE_IOERR_FSTAT;
    *size = status.st_size;
    return SQLITE_OK;
}

int opened_lock(sqlite3_file*, int)
{
    return SQLITE_OK;
}

int opened_reserved(sqlite3_file*, int* reserved)
{
    *reserved = 0;
    return SQLITE_OK;
}

int opened_control(sqlite3_file*, int, void*)
{
    return SQLITE_NOTFOUND;
}

int opened_sector(sqlite3_file*)
{
    return 4096;
}

int opened_characteristics(sqlite3_file*)
{
    return SQLITE_IOCAP_IMMUTABLE;
}

const sqlite3_io_methods opened_methods = {
    1,
    opened_close,
    opened_read,
    opened_write,
    opened_truncate,
    opened_sync,
    opened_size,
    opened_lock,
    opened_lock,
    opened_reserved,
    opened_control,
    opened_sector,
    opened_characteristics,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

const char fd_prefix[] = "/proc/self/fd/";

sqlite3_vfs* system_vfs = nullptr;
sqlite3_vfs opened_files_vfs;

int opened_open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags)
{
    const size_t prefix = sizeof fd_prefix - 1;
    if (!name || !(flags & SQLITE_OPEN_MAIN_DB) || std::strncmp(name, fd_prefix, prefix) != 0)
        return system_vfs->xOpen(system_vfs, name, file, flags, out_flags);
    file->pMethods = nullptr;
    bool number = name[prefix] != '\0';
    for (const char* at = name + prefix; *at; ++at)
        number = number && *at >= '0' && *at <= '9';
    if (!number || (flags & SQLITE_OPEN_READWRITE))
        return SQLITE_CANTOPEN;
    // A descriptor of its own, which SQLite closes.
    const int fd = ::fcntl(std::atoi(name + prefix), F_DUPFD_CLOEXEC, 3);
    if (fd < 0)
        return SQLITE_CANTOPEN;
    reinterpret_cast<OpenedFile*>(file)->fd = fd;
    file->pMethods = &opened_methods;
    if (out_flags)
        *out_flags = SQLITE_OPEN_READONLY;
    return SQLITE_OK;
}

// Names are kept as given, so that the database's name still names the
// descriptor: the system's file system follows the link /proc/self/fd/N is,
// to the name the file was opened by.
int name_as_given(sqlite3_vfs*, const char* name, int size, char* out)
{
    const size_t length = std::strlen(name);
    if (name[0] != '/' || length + 1 > size_t(size))
        return SQLITE_CANTOPEN;
    std::memcpy(out, name, length + 1);
    return SQLITE_OK;
}

// The name of that file system, made known to SQLite once; null when SQLite has none to start from.
const char* opened_files_vfs_name()
{
    static std::once_flag once;
    static const char* name = nullptr;
    std::call_once(once, [] {
        system_vfs = sqlite3_vfs_find(nullptr);
        if (!system_vfs)
            return;
        opened_files_vfs = *system_vfs;
        opened_files_vfs.pNext = nullptr;
        opened_files_vfs.zName = "quillon-opened-file";
        opened_files_vfs.szOsFile = std::max<int>(system_vfs->szOsFile, int(sizeof(OpenedFile)));
        opened_files_vfs.xOpen = opened_open;
        opened_files_vfs.xFullPathname = name_as_given;
        if (sqlite3_vfs_register(&opened_files_vfs, 0) == SQLITE_OK)
            name = opened_files_vfs.zName;
    });
    return name;
}

QString uri(const QString& path, const QString& parameters)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QLatin1Char('?') + parameters;
}

// Copies what is left of the open file into a new file at path.
bool copy_open_file(QFile& from, const QString& path, QString* error)
{
    const auto next = [&from](char* buffer, qint64 size, QString* why) {
        const qint64 got = from.read(buffer, size);
        if (got < 0)
            *why = from.fileName() + QStringLiteral(": ") + from.errorString();
        return got;
    };
    return platform::write_file_atomic_from(path, next, error, platform::WriteTarget::Own);
}

}  // namespace

ReadOnlySqlite::ReadOnlySqlite(const QString& connection) : m_connection(connection) {}

ReadOnlySqlite::~ReadOnlySqlite()
{
    if (m_database.isValid())
        m_database.close();
    m_database = QSqlDatabase();
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
}

bool ReadOnlySqlite::fail(const QString& text)
{
    m_error = text;
    return false;
}

bool ReadOnlySqlite::open(const QString& path)
{
    m_error.clear();
    m_missing = false;
    QString why;
    platform::FileReadError kind = platform::FileReadError::None;
    // SQLite's own open would wait for ever on a pipe.
    if (!platform::open_regular_file(m_file, path, &why, &kind)) {
        m_missing = kind == platform::FileReadError::Missing;
        return fail(path + QStringLiteral(": ") + why);
    }
    // A journal or log that holds something has to be read with the file.
    std::vector<std::pair<QString, std::unique_ptr<QFile>>> beside;
    for (const char* ending : {"-wal", "-shm", "-journal"}) {
        const QString side = path + QLatin1String(ending);
        auto file = std::make_unique<QFile>();
        if (platform::open_regular_file(*file, side, &why, &kind, platform::ReadLinks::Refuse)) {
            if (file->size() > 0 && std::strcmp(ending, "-shm") != 0)
                beside.emplace_back(QLatin1String(ending), std::move(file));
        } else if (kind != platform::FileReadError::Missing) {
            return fail(side + QStringLiteral(": ") + why);
        }
    }

    QString name;
    if (beside.empty()) {
        const char* vfs = opened_files_vfs_name();
        if (!vfs)
            return fail(QStringLiteral("SQLite has no file system to read with"));
        // Nothing but the file holds rows: read as immutable (no lock, no
        // journal or log looked for), through the descriptor opened here.
        name = uri(QStringLiteral("/proc/self/fd/%1").arg(m_file.handle()),
                   QStringLiteral("mode=ro&immutable=1&vfs=") + QLatin1String(vfs));
    } else {
        // The index is not copied: SQLite builds it again from the log, in the private folder.
        m_scratch = std::make_unique<platform::PrivateFolder>();
        if (!m_scratch->valid())
            return fail(m_scratch->error());
        const QString copy = m_scratch->path() + QStringLiteral("/") + QFileInfo(path).fileName();
        QString error;
        if (!copy_open_file(m_file, copy, &error))
            return fail(error);
        for (const auto& side : beside) {
            if (!copy_open_file(*side.second, copy + side.first, &error))
                return fail(error);
        }
        name = uri(copy, QStringLiteral("mode=ro"));
    }

    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!m_database.isValid())
        return fail(QStringLiteral("the SQLite driver is not available"));
    m_database.setDatabaseName(name);
    // Read-only: the database is never changed, and a missing file is not created.
    m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    if (!m_database.open())
        return fail(m_database.lastError().text());
    return true;
}
