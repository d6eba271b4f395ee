#include "platform/sqlite_files.h"

#include "platform/file_read.h"
#include "platform/reasons.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("platform", text);
}

// The files of a database, in the order of SqliteReadFiles's stamps.
enum Part { Database = 0, Journal = 1, Log = 2, Index = 3 };
const char* const endings[] = {"", "-journal", "-wal", "-shm"};

// A database being read, as SQLite's opening of its files must find it.
struct Registered {
    QByteArray real;  // the file opened, by its name on disk
    dev_t device = 0;
    ino_t inode = 0;
    int fd = -1;  // the descriptor judged, until SQLite takes it
    // Missing beside the database: SQLite gets a file in memory instead.
    bool private_log = false;
    bool private_index = false;
    bool handed_private = false;
    QString refused;
};

// SQLite's own calls, replaced process-wide; every name that is not a file
// of a database registered here goes straight to them.
using OpenCall = int (*)(const char*, int, int);
using CloseCall = int (*)(int);
using UnlinkCall = int (*)(const char*);
using FchmodCall = int (*)(int, mode_t);
using FchownCall = int (*)(int, uid_t, gid_t);
OpenCall system_open = nullptr;
CloseCall system_close = nullptr;
UnlinkCall system_unlink = nullptr;
FchmodCall system_fchmod = nullptr;
FchownCall system_fchown = nullptr;

std::mutex registry_mutex;
std::vector<Registered*> registry;
// The descriptors of the files beside a database handed to SQLite: their
// owner and permissions stay as they are.
std::set<int> side_descriptors;

// The entry and part that name is a file of; null when none. Under registry_mutex.
Registered* registered(const char* name, Part* part)
{
    const size_t length = std::strlen(name);
    for (Registered* entry : registry) {
        const size_t base = size_t(entry->real.size());
        if (length < base || std::memcmp(name, entry->real.constData(), base) != 0)
            continue;
        for (int p = Database; p <= Index; ++p) {
            if (std::strcmp(name + base, endings[p]) == 0) {
                *part = Part(p);
                return entry;
            }
        }
    }
    return nullptr;
}

int refuse(int code)
{
    errno = code;
    return -1;
}

// A file only in memory, in place of a log or index that does not exist:
// nothing is made beside the database.
int memory_file(Registered& entry, const char* name)
{
    const int fd = ::memfd_create(name, MFD_CLOEXEC);
    if (fd >= 0) {
        entry.handed_private = true;
        side_descriptors.insert(fd);
    }
    return fd;
}

// A file beside the database, opened where it stands, never through a link,
// never waiting on a pipe, and kept only when it is a regular file.
int open_beside(Registered& entry, const char* name, int access)
{
    const int fd = system_open(name, access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) {
        const int code = errno;
        if (code == ELOOP)
            entry.refused = QFile::decodeName(name) + QStringLiteral(": ") + not_regular_reason(S_IFLNK);
        return refuse(code);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        entry.refused = QFile::decodeName(name) + QStringLiteral(": ") + not_regular_reason(status.st_mode);
        system_close(fd);
        return refuse(EACCES);
    }
    side_descriptors.insert(fd);
    return fd;
}

int open_registered(Registered& entry, Part part, const char* name, int flags)
{
    const int access = flags & O_ACCMODE;
    // A refusal of a write makes SQLite open the file read-only.
    const bool writing = access != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0;
    switch (part) {
    case Database: {
        if (writing || entry.fd < 0)
            return refuse(EACCES);
        const int fd = entry.fd;
        entry.fd = -1;
        return fd;
    }
    case Journal:
        return writing ? refuse(EACCES) : open_beside(entry, name, O_RDONLY);
    case Log:
        if (entry.private_log)
            return memory_file(entry, "sqlite-wal");
        return writing ? refuse(EACCES) : open_beside(entry, name, O_RDONLY);
    case Index:
        if (entry.private_index)
            return memory_file(entry, "sqlite-shm");
        // The one file SQLite's readers write, where it stands; never made.
        return open_beside(entry, name, access == O_RDONLY ? O_RDONLY : O_RDWR);
    }
    return refuse(EACCES);
}

int guarded_open(const char* name, int flags, int mode)
{
    if (name) {
        const std::lock_guard<std::mutex> lock(registry_mutex);
        Part part = Database;
        if (Registered* entry = registered(name, &part))
            return open_registered(*entry, part, name, flags);
    }
    return system_open(name, flags, mode);
}

int guarded_close(int fd)
{
    {
        const std::lock_guard<std::mutex> lock(registry_mutex);
        side_descriptors.erase(fd);
    }
    return system_close(fd);
}

int guarded_unlink(const char* name)
{
    if (name) {
        const std::lock_guard<std::mutex> lock(registry_mutex);
        Part part = Database;
        if (registered(name, &part))
            return refuse(EACCES);
    }
    return system_unlink(name);
}

bool side_descriptor(int fd)
{
    const std::lock_guard<std::mutex> lock(registry_mutex);
    return side_descriptors.count(fd) != 0;
}

int guarded_fchmod(int fd, mode_t mode)
{
    return side_descriptor(fd) ? 0 : system_fchmod(fd, mode);
}

int guarded_fchown(int fd, uid_t owner, gid_t group)
{
    return side_descriptor(fd) ? 0 : system_fchown(fd, owner, group);
}

sqlite3_vfs* unix_vfs = nullptr;
sqlite3_vfs opened_files_vfs;

// Only a database registered here is opened through this file system.
int opened_open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags)
{
    if (flags & SQLITE_OPEN_MAIN_DB) {
        bool known = false;
        if (name) {
            const std::lock_guard<std::mutex> lock(registry_mutex);
            Part part = Database;
            known = registered(name, &part) && part == Database;
        }
        if (!known) {
            file->pMethods = nullptr;
            return SQLITE_CANTOPEN;
        }
    }
    return unix_vfs->xOpen(vfs, name, file, flags, out_flags);
}

// Names are kept as given: the file opened, by the name it has on disk,
// which no link swapped in later changes.
int name_as_given(sqlite3_vfs*, const char* name, int size, char* out)
{
    const size_t length = std::strlen(name);
    if (name[0] != '/' || length + 1 > size_t(size))
        return SQLITE_CANTOPEN;
    std::memcpy(out, name, length + 1);
    return SQLITE_OK;
}

template <typename Call>
bool replace_call(const char* name, Call replacement, Call* saved)
{
    *saved = reinterpret_cast<Call>(unix_vfs->xGetSystemCall(unix_vfs, name));
    return *saved && unix_vfs->xSetSystemCall(unix_vfs, name, reinterpret_cast<sqlite3_syscall_ptr>(replacement))
                         == SQLITE_OK;
}

bool install()
{
    unix_vfs = sqlite3_vfs_find("unix");
    if (!unix_vfs || unix_vfs->iVersion < 3 || !unix_vfs->xSetSystemCall || !unix_vfs->xGetSystemCall)
        return false;
    if (!replace_call("open", &guarded_open, &system_open) || !replace_call("close", &guarded_close, &system_close)
        || !replace_call("unlink", &guarded_unlink, &system_unlink)
        || !replace_call("fchmod", &guarded_fchmod, &system_fchmod)
        || !replace_call("fchown", &guarded_fchown, &system_fchown))
        return false;
    opened_files_vfs = *unix_vfs;
    opened_files_vfs.pNext = nullptr;
    opened_files_vfs.zName = "quillon-opened-file";
    opened_files_vfs.xOpen = opened_open;
    opened_files_vfs.xFullPathname = name_as_given;
    return sqlite3_vfs_register(&opened_files_vfs, 0) == SQLITE_OK;
}

SqliteReadFiles::Stamp stamp_of(const struct stat& status)
{
    SqliteReadFiles::Stamp stamp;
    stamp.exists = true;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    stamp.changed_seconds = status.st_mtim.tv_sec;
    stamp.changed_nanoseconds = status.st_mtim.tv_nsec;
    return stamp;
}

// What stands at name now (the database's own name followed, the files
// beside it looked at themselves); false with errno when it cannot be told.
bool look(const QByteArray& name, bool follow, SqliteReadFiles::Stamp* stamp, mode_t* mode = nullptr)
{
    struct stat status {};
    *stamp = SqliteReadFiles::Stamp();
    if ((follow ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status)) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    if (mode)
        *mode = status.st_mode;
    *stamp = stamp_of(status);
    return true;
}

bool same(const SqliteReadFiles::Stamp& a, const SqliteReadFiles::Stamp& b, bool whole)
{
    if (a.exists != b.exists)
        return false;
    if (!a.exists)
        return true;
    if (a.device != b.device || a.inode != b.inode)
        return false;
    return !whole
           || (a.size == b.size && a.changed_seconds == b.changed_seconds
               && a.changed_nanoseconds == b.changed_nanoseconds);
}

// Whether a connection of another process has the index open: every one
// holds a read lock on its dead man's byte while it does (SQLite's lock
// bytes begin at 120, eight of them, that byte after them). Nobody holding
// it, the first connection rebuilds it from the log: this reading rebuilds
// its own, leaving it as it stands.
bool index_held(const QByteArray& name, const SqliteReadFiles::Stamp& judged)
{
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 128;
    lock.l_len = 1;
    const bool held = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_dev == judged.device
                      && status.st_ino == judged.inode && ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

QString moved_reason()
{
    return tr("le fichier a été déplacé ou remplacé pendant son ouverture");
}

QString reading_reason()
{
    return tr("le fichier est déjà en cours de lecture");
}

Registered* entry_of(const QByteArray& real)
{
    for (Registered* entry : registry) {
        if (entry->real == real)
            return entry;
    }
    return nullptr;
}

}  // namespace

const char* SqliteReadFiles::vfs_name()
{
    static std::once_flag once;
    static bool installed = false;
    std::call_once(once, [] { installed = install(); });
    return installed ? opened_files_vfs.zName : nullptr;
}

SqliteReadFiles::~SqliteReadFiles()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_registered)
        return;
    const std::lock_guard<std::mutex> lock(registry_mutex);
    Registered* entry = entry_of(m_native);
    if (!entry)
        return;
    registry.erase(std::find(registry.begin(), registry.end(), entry));
    if (entry->fd >= 0)
        ::close(entry->fd);
    delete entry;
}

bool SqliteReadFiles::fail(const QString& text, bool missing)
{
    m_error = text;
    m_missing = missing;
    return false;
}

bool SqliteReadFiles::open(const QString& path)
{
    m_path = path;
    m_error.clear();
    m_missing = false;
    if (m_registered)
        return fail(path + QStringLiteral(": ") + reading_reason());
    if (!vfs_name())
        return fail(QStringLiteral("SQLite has no file system to read with"));
    // The name the file has on disk, the links that lead to it followed,
    // taken before it is opened: the files beside it are those of that name.
    QByteArray real;
    Stamp named;
    {
        char resolved[PATH_MAX];
        if (::realpath(QFile::encodeName(path).constData(), resolved))
            real = resolved;
    }
    if (!real.isEmpty() && !look(real, true, &named))
        named = Stamp();
    // SQLite's own open would wait for ever on a pipe.
    QFile file;
    QString why;
    FileReadError kind = FileReadError::None;
    if (!open_regular_file(file, path, &why, &kind))
        return fail(path + QStringLiteral(": ") + why, kind == FileReadError::Missing);
    const int fd = ::fcntl(file.handle(), F_DUPFD_CLOEXEC, 3);
    const int dup_error = errno;
    file.close();
    if (fd < 0)
        return fail(path + QStringLiteral(": ") + system_reason(dup_error));
    const auto refuse_open = [this, fd](const QString& text) {
        ::close(fd);
        return fail(text);
    };
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        const int code = errno;
        return refuse_open(path + QStringLiteral(": ") + system_reason(code));
    }
    if (real.isEmpty() || !named.exists || named.device != opened.st_dev || named.inode != opened.st_ino)
        return refuse_open(path + QStringLiteral(": ") + moved_reason());
    // Kept to tell whether the file read changed, whatever its name becomes.
    m_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    if (m_fd < 0) {
        const int code = errno;
        return refuse_open(path + QStringLiteral(": ") + system_reason(code));
    }
    named = stamp_of(opened);
    m_native = real;
    m_stamps[Database] = named;
    for (int part = Journal; part <= Index; ++part) {
        const QByteArray side = real + endings[part];
        mode_t mode = 0;
        if (!look(side, false, &m_stamps[part], &mode)) {
            const int code = errno;
            return refuse_open(QFile::decodeName(side) + QStringLiteral(": ") + system_reason(code));
        }
        read_step_reached(QFile::decodeName(side), ReadStep::Looked);
        // A link or a special file in its place is named, never opened.
        if (m_stamps[part].exists && !S_ISREG(mode))
            return refuse_open(QFile::decodeName(side) + QStringLiteral(": ") + not_regular_reason(mode));
    }

    const std::lock_guard<std::mutex> lock(registry_mutex);
    // One reading of a file at a time: SQLite shares the locks of one file
    // between its connections, and a descriptor closed drops them all (the
    // look at the index below too).
    for (const Registered* other : registry) {
        if (other->real == real || (other->device == opened.st_dev && other->inode == opened.st_ino))
            return refuse_open(path + QStringLiteral(": ") + reading_reason());
    }
    const bool shared_index =
        m_stamps[Log].exists && m_stamps[Index].exists && index_held(real + endings[Index], m_stamps[Index]);
    auto* entry = new Registered;
    entry->real = real;
    entry->device = opened.st_dev;
    entry->inode = opened.st_ino;
    entry->fd = fd;
    // Without both the log and an index in use no other connection is live,
    // and SQLite would make them or rebuild the index: it gets its own, in memory.
    entry->private_log = !m_stamps[Log].exists;
    entry->private_index = !shared_index;
    registry.push_back(entry);
    m_registered = true;
    return true;
}

QString SqliteReadFiles::uri() const
{
    // The name's bytes as they are on disk, every other than a plain character escaped.
    QByteArray name = "file:";
    for (const char c : m_native) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')
            || (c != '\0' && std::strchr("/-._~", c)))
            name += c;
        else
            name += '%' + QByteArray::number(byte, 16).rightJustified(2, '0');
    }
    name += QByteArray("?mode=ro&vfs=") + opened_files_vfs.zName;
    return QString::fromLatin1(name);
}

bool SqliteReadFiles::private_index() const
{
    const std::lock_guard<std::mutex> lock(registry_mutex);
    const Registered* entry = m_registered ? entry_of(m_native) : nullptr;
    return entry && entry->handed_private;
}

QString SqliteReadFiles::refused() const
{
    const std::lock_guard<std::mutex> lock(registry_mutex);
    const Registered* entry = m_registered ? entry_of(m_native) : nullptr;
    return entry ? entry->refused : QString();
}

bool SqliteReadFiles::changed() const
{
    if (!m_registered)
        return false;
    const bool alone = private_index();
    for (int part = Database; part <= Index; ++part) {
        Stamp now;
        struct stat status {};
        if (part == Database) {
            // The file read, whatever stands at its name now.
            if (::fstat(m_fd, &status) != 0)
                return true;
            now = stamp_of(status);
        } else if (!look(m_native + endings[part], false, &now)) {
            return true;
        }
        // An index shared with the writers is theirs to write, and this reading's too.
        if (!same(m_stamps[part], now, part != Index || alone))
            return true;
    }
    return false;
}

}  // namespace platform
