// The folders the program keeps on its own: made, and removed with all they
// hold without ever following a link.
#include "platform/write_internals.h"

#include "platform/file_rights.h"
#include "platform/own_folders.h"
#include "platform/reasons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString replaced_while_removed()
{
    return tr("un autre élément a pris ce nom pendant la suppression : il est laissé tel quel");
}

bool failed_at(QString* error, const QByteArray& where, int code)
{
    if (error && error->isEmpty())
        *error = shown(where) + QStringLiteral(" : ") + system_reason(code);
    return false;
}

// Removes everything the folder open as fd holds, links as names only; the
// folder itself stays. The first failure goes into *error.
bool empty_open_folder(int fd, const QByteArray& shown_path, QString* error)
{
    // The listing reads through a descriptor of its own: fd stays the caller's.
    const int listing_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    DIR* folder = listing_fd >= 0 ? ::fdopendir(listing_fd) : nullptr;
    if (!folder) {
        const int code = errno;
        if (listing_fd >= 0)
            ::close(listing_fd);
        return failed_at(error, shown_path, code);
    }
    ::rewinddir(folder);
    QList<QByteArray> entries;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray entry_name(entry->d_name);
        if (entry_name != "." && entry_name != "..")
            entries.append(entry_name);
    }
    ::closedir(folder);
    bool done = true;
    bool opened_up = false;
    for (const QByteArray& entry : qAsConst(entries)) {
        const QByteArray entry_path = shown_path + '/' + entry;
        struct stat status {};
        if (::fstatat(fd, entry.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            done = failed_at(error, entry_path, errno) && done;
            continue;
        }
        if (S_ISDIR(status.st_mode)) {
            const int inner = ::openat(fd, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner < 0) {
                done = failed_at(error, entry_path, errno) && done;
                continue;
            }
            done = remove_open_folder(fd, entry, inner, entry_path, error) && done;
            ::close(inner);
            continue;
        }
        int removed = ::unlinkat(fd, entry.constData(), 0);
        // A folder of ours that forbids writing is opened up, through the
        // folder itself: never a file, never through a link.
        if (removed != 0 && (errno == EACCES || errno == EPERM) && !opened_up) {
            struct stat self {};
            if (::fstat(fd, &self) == 0 && ::fchmod(fd, (self.st_mode & 07777) | S_IRWXU) == 0) {
                opened_up = true;
                removed = ::unlinkat(fd, entry.constData(), 0);
            }
        }
        if (removed != 0)
            done = failed_at(error, entry_path, errno) && done;
    }
    return done;
}

// Makes the folder native with what its parent gives every user: private
// first, so that it is never wider meanwhile, then given its rights through
// the folder itself. 0, or the system's error number.
int make_folder_like_parent(const QByteArray& native)
{
    // Held as a path: a parent others may only enter and write will do.
    const int parent = ::open(native_folder(native).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return errno;
    const QByteArray name = native_name(native);
    // mkdirat never follows a link standing at the name.
    if (::mkdirat(parent, name.constData(), 0700) != 0) {
        const int code = errno;
        ::close(parent);
        return code;
    }
    const int fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat made {};
    // Only the folder just made, still nobody's but the maker's: one put in
    // its place meanwhile is left as it is.
    if (fd >= 0 && ::fstat(fd, &made) == 0 && made.st_uid == ::geteuid() && (made.st_mode & 077) == 0)
        share_folder_like(parent, fd);
    if (fd >= 0)
        ::close(fd);
    ::close(parent);
    return 0;
}

}  // namespace

bool remove_open_folder(int parent, const QByteArray& name, int fd, const QByteArray& shown_path, QString* error)
{
    bool done = empty_open_folder(fd, shown_path, error);
    // The name goes only while it names the folder just emptied. No call
    // checks and removes a name at once: a folder put there between the
    // look and the rmdir is removed only when empty, for rmdir removes
    // nothing else, and only where the running user may remove it anyway
    // (a sticky folder, as the system's temporary folder, keeps another
    // user's): nothing it held is lost, and no right is taken.
    struct stat opened {};
    struct stat standing {};
    if (::fstat(fd, &opened) != 0)
        return failed_at(error, shown_path, errno);
    if (::fstatat(parent, name.constData(), &standing, AT_SYMLINK_NOFOLLOW) != 0)
        return failed_at(error, shown_path, errno);
    if (!same_file(opened, standing)) {
        if (error && error->isEmpty())
            *error = shown(shown_path) + QStringLiteral(" : ") + replaced_while_removed();
        return false;
    }
    if (::unlinkat(parent, name.constData(), AT_REMOVEDIR) != 0)
        return failed_at(error, shown_path, errno);
    return done;
}

bool remove_own_tree(const QString& path, QString* error)
{
    const QByteArray native = QFile::encodeName(QDir::cleanPath(path));
    struct stat status {};
    if (path.isEmpty() || (::lstat(native.constData(), &status) != 0 && errno == ENOENT))
        return true;
    if (!S_ISDIR(status.st_mode))
        return remove_own_file(path, error);
    if (error)
        error->clear();
    const QByteArray folder = native_folder(native);
    const int parent = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0) {
        if (error)
            *error = shown(folder) + QStringLiteral(" : ") + system_reason(errno);
        return false;
    }
    const QByteArray name = native_name(native);
    const int fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const bool done = fd >= 0 ? remove_open_folder(parent, name, fd, native, error) : failed_at(error, native, errno);
    if (fd >= 0)
        ::close(fd);
    ::close(parent);
    return done;
}

bool make_own_folder(const QString& path, QString* error, FolderParents parents, FolderRights rights)
{
    const QString clean = QDir::cleanPath(path);
    const QByteArray native = QFile::encodeName(clean);
    const auto failed = [&](const QString& reason) {
        if (error)
            *error = clean + QStringLiteral(" : ") + reason;
        return false;
    };
    if (path.isEmpty())
        return failed(tr("aucun nom de dossier"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        struct stat status {};
        if (::lstat(native.constData(), &status) == 0) {
            if (S_ISDIR(status.st_mode))
                return true;
            const QString problem = entry_problem(clean);
            return failed(problem.isEmpty() ? system_reason(ENOTDIR) : problem);
        }
        if (errno != ENOENT)
            return failed(system_reason(errno));
        // A missing parent is made the same way; one that stands is taken as it is.
        const QString parent = QFileInfo(clean).path();
        struct stat parent_status {};
        if (parent != clean && ::lstat(QFile::encodeName(parent).constData(), &parent_status) != 0 && errno == ENOENT
            && (parents == FolderParents::MustExist || !make_own_folder(parent, error, parents, rights)))
            return parents == FolderParents::MustExist ? failed(system_reason(ENOENT)) : false;
        if (name_lost_bytes(native_name(native)))
            return failed(lossy_name());
        if (rights == FolderRights::AsParent) {
            const int code = make_folder_like_parent(native);
            if (code == 0)
                return true;
            if (code != EEXIST)
                return failed(system_reason(code));
            continue;
        }
        // mkdir never follows a link standing at the name.
        if (::mkdir(native.constData(), 0777) == 0)
            return true;
        if (errno != EEXIST)
            return failed(system_reason(errno));
    }
    return failed(system_reason(EEXIST));
}

}  // namespace platform
