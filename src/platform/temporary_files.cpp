// The temporary files of a write and the copies a write in place makes, with
// their notes: their names, their making, and the clean-up of those a killed
// writer left.
#include "platform/write_internals.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Temporary files are named "<target>.~quillon-XXXXXXXX": no name a user
// gives a file of theirs ("plan.xml.backup") takes that form, so the
// clean-up of stale ones never meets one.
const QByteArray temporary_marker = QByteArrayLiteral(".~quillon-");
constexpr int temporary_random = 8;
const char temporary_letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// A copy of a file's bytes made before they are written over in place:
// "<target>.~quillon-backup-XXXXXXXX". The clean-up of stale temporaries
// never takes it: it may be the only whole version left. Its note
// "<target>.~quillon-note-XXXXXXXX" takes the same letters.
const QByteArray backup_tag = QByteArrayLiteral("backup-");
const QByteArray note_tag = QByteArrayLiteral("note-");
// How much of the target's name the copies and their notes keep.
const int copy_room = NAME_MAX - temporary_marker.size() - backup_tag.size() - temporary_random;

bool is_temporary_of(const QByteArray& entry, const QByteArray& prefix)
{
    if (entry.size() != prefix.size() + temporary_random || !entry.startsWith(prefix))
        return false;
    for (int i = prefix.size(); i < entry.size(); ++i) {
        if (!std::strchr(temporary_letters, entry.at(i)) || entry.at(i) == '\0')
            return false;
    }
    return true;
}

}  // namespace

QByteArray random_name(const QByteArray& prefix)
{
    QByteArray candidate = prefix;
    for (int i = 0; i < temporary_random; ++i)
        candidate += temporary_letters[QRandomGenerator::global()->bounded(int(sizeof temporary_letters) - 1)];
    return candidate;
}

QByteArray temporary_prefix(const QByteArray& name)
{
    const int room = NAME_MAX - temporary_marker.size() - temporary_random;
    return name.left(room) + temporary_marker;
}

QByteArray backup_prefix(const QByteArray& name)
{
    return name.left(copy_room) + temporary_marker + backup_tag;
}

QByteArray note_prefix(const QByteArray& name)
{
    return name.left(copy_room) + temporary_marker + note_tag;
}

bool copy_names_cut(const QByteArray& name)
{
    return name.size() > copy_room;
}

bool is_copy_of(const QByteArray& entry, const QByteArray& name)
{
    return is_temporary_of(entry, backup_prefix(name));
}

QByteArray note_of_copy(const QByteArray& name, const QByteArray& copy)
{
    return note_prefix(name) + copy.right(temporary_random);
}

int create_beside(int folder, const QByteArray& prefix, mode_t mode, QByteArray* made, int* code)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = random_name(prefix);
        const int fd = ::openat(folder, candidate.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            // Held from its making: no clean-up of stale files takes it.
            hold_while_written(fd);
            *made = candidate;
            return fd;
        }
        if (errno != EEXIST) {
            *code = errno;
            return -1;
        }
    }
    *code = EEXIST;
    return -1;
}

namespace {

// An open-file-description lock of type over the whole file open as fd, or
// the lock that conflicts with it (F_OFD_GETLK).
int whole_file_lock(int fd, int command, struct flock* lock, short type)
{
    *lock = {};
    lock->l_type = type;
    lock->l_whence = SEEK_SET;
    int done;
    do
        done = ::fcntl(fd, command, lock);
    while (done != 0 && errno == EINTR);
    return done;
}

}  // namespace

bool hold_while_written(int fd)
{
    struct flock lock {};
    return whole_file_lock(fd, F_OFD_SETLK, &lock, F_WRLCK) == 0;
}

bool held_by_a_writer(int fd)
{
    struct flock lock {};
    return whole_file_lock(fd, F_OFD_GETLK, &lock, F_RDLCK) == 0 && lock.l_type != F_UNLCK;
}

bool hold_for_reading(int fd)
{
    struct flock lock {};
    if (whole_file_lock(fd, F_OFD_SETLK, &lock, F_RDLCK) == 0)
        return true;
    if (errno == EACCES)
        errno = EAGAIN;
    return false;
}

int rename_to_new_name(int folder, const QByteArray& from, const QByteArray& to)
{
    int done = ::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE);
    // A file system without the flag: a second name, then the first goes.
    if (done != 0 && (errno == EINVAL || errno == ENOSYS)) {
        done = ::linkat(folder, from.constData(), folder, to.constData(), 0);
        if (done == 0)
            ::unlinkat(folder, from.constData(), 0);
    }
    return done == 0 ? 0 : errno;
}

QList<QByteArray> temporaries_in(int folder, const QByteArray& prefix)
{
    QList<QByteArray> names;
    const int listing_fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listing_fd < 0 ? nullptr : ::fdopendir(listing_fd);
    if (!listing) {
        if (listing_fd >= 0)
            ::close(listing_fd);
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray entry_name(entry->d_name);
        if (is_temporary_of(entry_name, prefix))
            names.append(entry_name);
    }
    ::closedir(listing);
    return names;
}

namespace {

// Removes entry of folder when it is a regular file of the running user
// that no writer holds (a writer holds what it makes).
void remove_stale(int folder, const QByteArray& entry)
{
    // Looked at before it is opened: a link, a pipe or a device is never opened.
    struct stat standing {};
    if (::fstatat(folder, entry.constData(), &standing, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(standing.st_mode)
        || standing.st_uid != ::geteuid())
        return;
    const int fd = ::openat(folder, entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened {};
    struct stat now {};
    if (::fstat(fd, &opened) == 0 && opened.st_dev == standing.st_dev && opened.st_ino == standing.st_ino
        && !held_by_a_writer(fd)
        && ::fstatat(folder, entry.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == opened.st_dev
        && now.st_ino == opened.st_ino)
        ::unlinkat(folder, entry.constData(), 0);
    ::close(fd);
}

}  // namespace

void remove_stale_temporaries(int folder, const QByteArray& prefix)
{
    for (const QByteArray& entry : temporaries_in(folder, prefix))
        remove_stale(folder, entry);
}

void remove_stale_notes(int folder, const QByteArray& name)
{
    const QByteArray copies = backup_prefix(name);
    for (const QByteArray& note : temporaries_in(folder, note_prefix(name))) {
        struct stat copy {};
        const QByteArray copy_name = copies + note.right(temporary_random);
        if (::fstatat(folder, copy_name.constData(), &copy, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT)
            remove_stale(folder, note);
    }
}

}  // namespace platform
