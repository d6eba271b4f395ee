#include "platform/sqlite_files.h"

#include "platform/file_read.h"
#include "platform/reasons.h"
#include "platform/translation.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// One reading of a database, as SQLite's opening of its files must find it.
struct SqliteReadFiles::Reading {
    sqlite3_int64 id = 0;  // named in the URI given to SQLite
    QByteArray real;       // the file opened, by its name on disk
    dev_t device = 0;
    ino_t inode = 0;
    // The database opened and judged: the reading's until SQLite's open of
    // the file takes it (SQLite then closes it); a reading that ends before
    // hands it to the registry.
    int fd = -1;
    // SQLite was given a log or an index in memory.
    bool handed_private = false;
    // A file beside the database refused when SQLite opened it, while no
    // later open of that file succeeded: "<file>: <why>", and that file.
    QString refused;
    QByteArray refused_name;
};

namespace {

using Reading = SqliteReadFiles::Reading;

// The files of a database, in the order of SqliteReadFiles's stamps.
enum Part { Database = 0, Journal = 1, Log = 2, Index = 3 };
const char* const endings[] = {"", "-journal", "-wal", "-shm"};

// The URI parameter that tells SQLite's opening of a file which reading it serves.
const char reading_parameter[] = "reading";

// SQLite's own calls, replaced process-wide; every name that is not a file
// of a database read here goes straight to them.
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

// A descriptor of a database being read, or of a file beside it, that its
// owner is done with: closed once no reading holds that file.
struct Kept {
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
    QByteArray real;
};

// A file beside a database, open through a descriptor SQLite was handed,
// and the database as the reading it was opened for reads it.
struct Side {
    dev_t device = 0;
    ino_t inode = 0;
    QByteArray database;
    dev_t database_device = 0;
    ino_t database_inode = 0;
};

std::mutex registry_mutex;
std::vector<Reading*> readings;
std::vector<Kept> kept;
sqlite3_int64 last_reading = 0;
// The descriptors of the files beside a database handed to SQLite, until
// SQLite closes them: their owner and permissions stay as they are, and
// their files are held while a reading of that database lasts. A file
// SQLite closed is no longer known here, whatever later takes its identity.
std::map<int, Side> side_descriptors;

// The reading whose file SQLite is opening on this thread, while it does.
thread_local Reading* opening = nullptr;

// Whether name is a file of a database read as real, and which.
bool part_of(const QByteArray& real, const char* name, Part* part)
{
    const size_t length = std::strlen(name);
    const size_t base = size_t(real.size());
    if (length < base || std::memcmp(name, real.constData(), base) != 0)
        return false;
    for (int p = Database; p <= Index; ++p) {
        if (std::strcmp(name + base, endings[p]) == 0) {
            *part = Part(p);
            return true;
        }
    }
    return false;
}

// Whether reading reads the database named real on disk, or of that identity.
bool reads(const Reading& reading, const QByteArray& real, dev_t device, ino_t inode)
{
    return (!real.isEmpty() && reading.real == real) || (reading.device == device && reading.inode == inode);
}

// The one search of the registry: the readings that match, oldest first. Under registry_mutex.
template <typename Match>
std::vector<Reading*> readings_where(Match matches)
{
    std::vector<Reading*> found;
    for (Reading* reading : readings) {
        if (matches(*reading))
            found.push_back(reading);
    }
    return found;
}

std::vector<Reading*> readings_of(const QByteArray& real, dev_t device, ino_t inode)
{
    return readings_where([&](const Reading& reading) { return reads(reading, real, device, inode); });
}

std::vector<Reading*> readings_of(const Reading& reading)
{
    return readings_of(reading.real, reading.device, reading.inode);
}

// The reading a file of which is named name, and which file; null when none is. Under registry_mutex.
Reading* reading_named(const char* name, Part* part)
{
    const std::vector<Reading*> found =
        readings_where([&](const Reading& reading) { return part_of(reading.real, name, part); });
    return found.empty() ? nullptr : found.front();
}

// Whether reading reads that database, or SQLite holds that file open
// beside the database it reads (opened for any reading of it: SQLite's
// connections share the index and its locks). Under registry_mutex.
bool holds(const Reading& reading, const QByteArray& real, dev_t device, ino_t inode)
{
    if (reads(reading, real, device, inode))
        return true;
    for (const auto& entry : side_descriptors) {
        const Side& side = entry.second;
        if (side.device == device && side.inode == inode
            && reads(reading, side.database, side.database_device, side.database_inode))
            return true;
    }
    return false;
}

// Closes every descriptor kept that no reading holds any more. Under registry_mutex.
void release_unheld()
{
    for (auto it = kept.begin(); it != kept.end();) {
        const Kept& each = *it;
        if (!readings_where([&](const Reading& reading) {
                 return holds(reading, each.real, each.device, each.inode);
             }).empty()) {
            ++it;
            continue;
        }
        ::close(it->fd);
        it = kept.erase(it);
    }
}

// Takes over fd, of the database read as real or of a file beside a
// database read, from an owner done with it: it is closed once no reading
// holds that file, and so is every descriptor kept that no reading holds
// any more. Under registry_mutex.
void keep_until_unread(int fd, dev_t device, ino_t inode, const QByteArray& real)
{
    if (fd >= 0)
        kept.push_back({fd, device, inode, real});
    release_unheld();
}

void keep_until_unread(int fd, const Reading& reading)
{
    keep_until_unread(fd, reading.device, reading.inode, reading.real);
}

// fd, of a file beside the database of reading, goes to SQLite. Under registry_mutex.
void hand_side(int fd, const Reading& reading, const struct stat& opened)
{
    side_descriptors[fd] = {opened.st_dev, opened.st_ino, reading.real, reading.device, reading.inode};
}

// fd, opened beside a database for SQLite, does not go to it after all:
// kept while SQLite holds that file open otherwise. Under registry_mutex.
void keep_unhanded(int fd)
{
    Side side;
    const auto found = side_descriptors.find(fd);
    if (found != side_descriptors.end()) {
        side = found->second;
        side_descriptors.erase(found);
    }
    keep_until_unread(fd, side.device, side.inode, QByteArray());
}

int refuse(int code)
{
    errno = code;
    return -1;
}

// A file only in memory, in place of a log or index that does not exist
// or is no other program's: nothing is made or written beside the
// database. The descriptor is SQLite's. Under registry_mutex.
int memory_file(const Reading& reading, const char* name)
{
    const int fd = ::memfd_create(name, MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    for (Reading* each : readings_of(reading))
        each->handed_private = true;
    struct stat made {};
    ::fstat(fd, &made);
    hand_side(fd, reading, made);
    return fd;
}

// A file beside the database, opened where it stands as the platform's
// readers open one: never through a link, never waiting on a pipe, kept only
// when it is a regular file. A refusal is noted for every reading of the
// database, the system's error number left in errno, until an open of the
// same file succeeds: SQLite asks again for reading only, and a refusal it
// got past is the cause of nothing. The descriptor is noted as SQLite's, and
// its file as held, before SQLite can lock it; the caller that keeps it from
// SQLite hands it to keep_unhanded().
int open_beside(const Reading& reading, const char* name, int access)
{
    QString why;
    const int fd = open_regular_descriptor(QFile::decodeName(name), access, &why, nullptr, ReadLinks::Refuse);
    const int code = errno;
    // Judged regular as opened: its identity is known.
    struct stat opened {};
    if (fd >= 0)
        ::fstat(fd, &opened);
    const std::lock_guard<std::mutex> lock(registry_mutex);
    for (Reading* each : readings_of(reading)) {
        if (fd < 0 && code != ENOENT) {
            each->refused = QFile::decodeName(name) + QStringLiteral(": ") + why;
            each->refused_name = name;
        } else if (fd >= 0 && each->refused_name == name) {
            each->refused.clear();
            each->refused_name.clear();
        }
    }
    if (fd < 0)
        return refuse(code);
    hand_side(fd, reading, opened);
    return fd;
}

bool exists_beside(const QByteArray& name)
{
    struct stat status {};
    return ::lstat(name.constData(), &status) == 0;
}

// Whether a connection of another process has the index open: every one
// holds a read lock on its dead man's byte while it does (SQLite's lock
// bytes begin at 120, eight of them, that byte after them). The system
// tells only of other processes' locks.
bool index_held(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 128;
    lock.l_len = 1;
    return ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

// The log's index, opened when SQLite first maps it in this process (every
// later connection to the database shares what this gives). SQLite asks for
// it to write first, then, refused, to read.
//
// Written only where it stands, never made, and only while a connection of
// another program holds it: that connection keeps it up to date, and this
// reading's read mark there keeps its writers from what it reads.
//
// Held by nobody, only the open for reading is answered: SQLite then takes
// the index for one it may not trust, as it does an index it may not write.
// At every reading it builds an index of its own in memory from the log,
// checks the log's header, and reads again when a writer came meanwhile; its
// read lock on the file keeps a writer that comes later from writing the log
// back into the database. A later reading of the file here shares no index
// built by an earlier one. Without a log or an index on disk, the file
// SQLite reads in its place is only in memory, and changed() watches what
// no lock of it guards.
int open_index(const Reading& reading, const char* name, int access)
{
    const bool writing = access != O_RDONLY;
    const auto in_memory = [&reading, writing] {
        if (writing)
            return refuse(EACCES);
        const std::lock_guard<std::mutex> lock(registry_mutex);
        return memory_file(reading, "sqlite-shm");
    };
    if (!exists_beside(reading.real + endings[Log]))
        return in_memory();
    // The probe is this function's until it goes to SQLite (returned) or to
    // the registry (kept while SQLite holds the index open and a reading of
    // the database lasts: its close would drop SQLite's locks on the index).
    const int probe = open_beside(reading, name, O_RDONLY);
    if (probe < 0)
        return errno == ENOENT ? in_memory() : -1;
    const auto keep_probe = [probe] {
        const std::lock_guard<std::mutex> lock(registry_mutex);
        keep_unhanded(probe);
    };
    if (!writing)
        return probe;
    if (!index_held(probe)) {
        keep_probe();
        return refuse(EACCES);
    }
    // Opened for writing: SQLite's if it is the file probed, else the registry's.
    const int fd = open_beside(reading, name, O_RDWR);
    struct stat probed {};
    struct stat opened {};
    const bool same = fd >= 0 && ::fstat(probe, &probed) == 0 && ::fstat(fd, &opened) == 0
                      && probed.st_dev == opened.st_dev && probed.st_ino == opened.st_ino;
    keep_probe();
    if (same)
        return fd;
    if (fd >= 0) {
        const std::lock_guard<std::mutex> lock(registry_mutex);
        keep_unhanded(fd);
    }
    // SQLite asks again for reading only, and gets the index where it stands.
    return refuse(EACCES);
}

// What SQLite's open of a file of reading gets: a descriptor that is
// SQLite's from then on, or -1 with errno.
int open_part(Reading& reading, Part part, const char* name, int flags)
{
    const int access = flags & O_ACCMODE;
    // A refusal of a write makes SQLite open the file read-only.
    const bool writing = access != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0;
    switch (part) {
    case Database: {
        const std::lock_guard<std::mutex> lock(registry_mutex);
        if (writing || reading.fd < 0)
            return refuse(EACCES);
        // The descriptor judged passes from the reading to SQLite.
        const int fd = reading.fd;
        reading.fd = -1;
        return fd;
    }
    case Journal:
        return writing ? refuse(EACCES) : open_beside(reading, name, O_RDONLY);
    case Log:
        if (!exists_beside(name)) {
            const std::lock_guard<std::mutex> lock(registry_mutex);
            return memory_file(reading, "sqlite-wal");
        }
        return writing ? refuse(EACCES) : open_beside(reading, name, O_RDONLY);
    case Index:
        return open_index(reading, name, access);
    }
    return refuse(EACCES);
}

int guarded_open(const char* name, int flags, int mode)
{
    if (name) {
        Part part = Database;
        // The database, its journal and its log are opened for one connection.
        if (Reading* reading = opening) {
            if (part_of(reading->real, name, &part))
                return open_part(*reading, part, name, flags);
        }
        // The index is mapped for every connection to that database at once.
        Reading found;
        {
            const std::lock_guard<std::mutex> lock(registry_mutex);
            const Reading* reading = reading_named(name, &part);
            if (reading && part == Index)
                found = *reading;
        }
        if (!found.real.isEmpty())
            return open_index(found, name, flags & O_ACCMODE);
    }
    return system_open(name, flags, mode);
}

int guarded_close(int fd)
{
    {
        // A file beside a database SQLite closes is held no more (unless
        // SQLite has it open otherwise): what was kept for it goes.
        const std::lock_guard<std::mutex> lock(registry_mutex);
        if (side_descriptors.erase(fd) != 0)
            release_unheld();
    }
    return system_close(fd);
}

int guarded_unlink(const char* name)
{
    if (name) {
        const std::lock_guard<std::mutex> lock(registry_mutex);
        Part part = Database;
        if (reading_named(name, &part))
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

// Only a database read here is opened through this file system; the
// reading its URI names is the one its files are opened for.
int opened_open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags)
{
    Reading* reading = nullptr;
    // Only these names carry the database's URI parameters.
    if (name && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL))) {
        const sqlite3_int64 id = sqlite3_uri_int64(name, reading_parameter, 0);
        const std::lock_guard<std::mutex> lock(registry_mutex);
        const std::vector<Reading*> found = readings_where([id](const Reading& each) { return each.id == id; });
        reading = found.empty() ? nullptr : found.front();
    }
    if ((flags & SQLITE_OPEN_MAIN_DB) && !reading) {
        file->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    Reading* const outer = opening;
    opening = reading;
    const int result = unix_vfs->xOpen(vfs, name, file, flags, out_flags);
    opening = outer;
    return result;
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

// What a writer changes in the database's header at each commit in
// rollback-journal mode: its write and read versions (1 there, 2 in
// write-ahead mode, where commits go to the log) and its change counter.
QByteArray commit_marks(int fd)
{
    char header[10];
    if (::pread(fd, header, sizeof header, 18) != ssize_t(sizeof header))
        return QByteArray();
    return QByteArray(header, 2) + QByteArray(header + 6, 4);
}

QString moved_reason()
{
    return tr("le fichier a été déplacé ou remplacé pendant son ouverture");
}

QString reading_reason()
{
    return tr("le fichier est déjà en cours de lecture");
}

QString no_file_system_reason()
{
    return tr("SQLite n'a pas de système de fichiers avec lequel lire");
}

}  // namespace

void close_descriptor(int fd)
{
    if (fd < 0)
        return;
    struct stat status {};
    const bool known = ::fstat(fd, &status) == 0;
    // Under the registry's lock: a reading that starts meanwhile takes
    // SQLite's locks only once registered, so none is dropped by this close.
    const std::lock_guard<std::mutex> lock(registry_mutex);
    if (known)
        keep_until_unread(fd, status.st_dev, status.st_ino, QByteArray());
    else
        ::close(fd);
}

const char* SqliteReadFiles::vfs_name()
{
    static std::once_flag once;
    static bool installed = false;
    std::call_once(once, [] { installed = install(); });
    return installed ? opened_files_vfs.zName : nullptr;
}

SqliteReadFiles::~SqliteReadFiles()
{
    // This object's descriptor, and the one judged if SQLite never took it,
    // go to the registry, which closes them with the last reading of the file.
    const std::lock_guard<std::mutex> lock(registry_mutex);
    if (m_reading)
        readings.erase(std::find(readings.begin(), readings.end(), m_reading));
    const Stamp& database = m_stamps[Database];
    keep_until_unread(m_fd, database.device, database.inode, m_native);
    if (m_reading)
        keep_until_unread(m_reading->fd, *m_reading);
    delete m_reading;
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
    if (m_reading || m_fd >= 0)
        return fail(path + QStringLiteral(": ") + reading_reason());
    if (!vfs_name())
        return fail(path + QStringLiteral(": ") + no_file_system_reason());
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
    QString why;
    FileReadError kind = FileReadError::None;
    int fd = open_regular_descriptor(path, O_RDONLY, &why, &kind);
    if (fd < 0)
        return fail(path + QStringLiteral(": ") + why, kind == FileReadError::Missing);
    read_step_reached(path, ReadStep::Opened);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        const int code = errno;
        close_descriptor(fd);
        return fail(path + QStringLiteral(": ") + system_reason(code));
    }
    m_stamps[Database] = stamp_of(opened);
    m_native = real;
    // From here on, every descriptor of the file this object opened goes to
    // the registry when it is done with: kept while another reading of it
    // holds SQLite's locks.
    const auto refuse_open = [this, &fd](const QString& text) {
        const std::lock_guard<std::mutex> lock(registry_mutex);
        const Stamp& database = m_stamps[Database];
        keep_until_unread(fd, database.device, database.inode, m_native);
        keep_until_unread(m_fd, database.device, database.inode, m_native);
        m_fd = -1;
        return fail(text);
    };
    if (real.isEmpty() || !named.exists || named.device != opened.st_dev || named.inode != opened.st_ino)
        return refuse_open(path + QStringLiteral(": ") + moved_reason());
    // SQLite takes no descriptor below 3; the one opened stays as long as the other would.
    if (fd < 3) {
        m_fd = fd;
        fd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 3);
        if (fd < 0) {
            const int code = errno;
            return refuse_open(path + QStringLiteral(": ") + system_reason(code));
        }
    } else {
        // This object's, to tell whether the file read changed, whatever its name becomes.
        m_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        if (m_fd < 0) {
            const int code = errno;
            return refuse_open(path + QStringLiteral(": ") + system_reason(code));
        }
    }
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
    auto* reading = new Reading;
    reading->id = ++last_reading;
    reading->real = real;
    reading->device = opened.st_dev;
    reading->inode = opened.st_ino;
    reading->fd = fd;
    // SQLite maps one index for every connection to a file: one in memory
    // handed to another reading of it is this reading's too (and so are the
    // files beside it SQLite holds open for another reading: holds()).
    for (const Reading* other : readings_of(real, opened.st_dev, opened.st_ino))
        reading->handed_private = reading->handed_private || other->handed_private;
    readings.push_back(reading);
    m_reading = reading;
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
    name += QByteArray("?mode=ro&vfs=") + opened_files_vfs.zName + '&' + reading_parameter + '='
            + QByteArray::number(m_reading ? m_reading->id : 0);
    return QString::fromLatin1(name);
}

void SqliteReadFiles::reading_started()
{
    m_marks = m_fd >= 0 ? commit_marks(m_fd) : QByteArray();
}

bool SqliteReadFiles::private_index() const
{
    const std::lock_guard<std::mutex> lock(registry_mutex);
    return m_reading && m_reading->handed_private;
}

QString SqliteReadFiles::refused() const
{
    const std::lock_guard<std::mutex> lock(registry_mutex);
    return m_reading ? m_reading->refused : QString();
}

bool SqliteReadFiles::committed_since_start() const
{
    // Only in rollback-journal mode does every commit change the header.
    if (m_marks.size() != 6 || m_marks.at(0) != 1 || m_marks.at(1) != 1)
        return false;
    return commit_marks(m_fd) != m_marks;
}

bool SqliteReadFiles::changed() const
{
    if (!m_reading)
        return false;
    if (committed_since_start())
        return true;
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

bool SqliteReadFiles::torn() const
{
    return committed_since_start() || (private_index() && changed());
}

}  // namespace platform
