// The folders the program keeps on its own: made, and removed with all they
// hold without ever following a link.
#include "platform/write_internals.h"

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

// Removes the folder name of parent (an open folder) with all it holds,
// links as names only. The first failure goes into *error.
bool remove_tree_at(int parent, const QByteArray& name, const QByteArray& shown_path, QString* error)
{
    const auto failed = [&](const QByteArray& where, int code) {
        if (error && error->isEmpty())
            *error = shown(where) + QStringLiteral(" : ") + system_reason(code);
        return false;
    };
    const int fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return failed(shown_path, errno);
    DIR* folder = ::fdopendir(fd);
    if (!folder) {
        const int code = errno;
        ::close(fd);
        return failed(shown_path, code);
    }
    QList<QByteArray> entries;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray entry_name(entry->d_name);
        if (entry_name != "." && entry_name != "..")
            entries.append(entry_name);
    }
    bool done = true;
    bool opened_up = false;
    for (const QByteArray& entry : qAsConst(entries)) {
        const QByteArray entry_path = shown_path + '/' + entry;
        struct stat status {};
        if (::fstatat(fd, entry.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            done = failed(entry_path, errno) && done;
            continue;
        }
        if (S_ISDIR(status.st_mode)) {
            done = remove_tree_at(fd, entry, entry_path, error) && done;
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
            done = failed(entry_path, errno) && done;
    }
    ::closedir(folder);
    if (::unlinkat(parent, name.constData(), AT_REMOVEDIR) != 0)
        return failed(shown_path, errno);
    return done;
}

}  // namespace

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
    const bool done = remove_tree_at(parent, native_name(native), native, error);
    ::close(parent);
    return done;
}

bool make_own_folder(const QString& path, QString* error, FolderParents parents)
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
            && (parents == FolderParents::MustExist || !make_own_folder(parent, error)))
            return parents == FolderParents::MustExist ? failed(system_reason(ENOENT)) : false;
        if (name_lost_bytes(native_name(native)))
            return failed(lossy_name());
        // mkdir never follows a link standing at the name.
        if (::mkdir(native.constData(), 0777) == 0)
            return true;
        if (errno != EEXIST)
            return failed(system_reason(errno));
    }
    return failed(system_reason(EEXIST));
}

}  // namespace platform
