// The copies a write in place left when it was cut off: found, put back,
// removed once the file is whole again.
#include "platform/write_internals.h"

#include "platform/file_read.h"
#include "platform/file_rights.h"
#include "platform/reasons.h"

#include <QDir>
#include <QFile>
#include <QPair>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Runs found on every copy of the file at path that a write in place left
// when it was cut off, in aside_folder (when given) and beside the file:
// regular files of the copies' names that no writer holds. found gets the
// open folder, the copy's name there, its path and its status.
void for_each_left_copy(const QString& path, const QString& aside_folder,
                        const std::function<void(int folder, const QByteArray& name, const QByteArray& copy_path,
                                                 const struct stat& status)>& found)
{
    QByteArray final_native;
    if (!target_problem(path, WriteTarget::Named, &final_native).isEmpty())
        return;
    const QByteArray prefix = backup_prefix(native_name(final_native));
    QList<QPair<QByteArray, int>> folders;
    if (!aside_folder.isEmpty())
        folders.append({QFile::encodeName(QDir::cleanPath(aside_folder)), O_NOFOLLOW});
    folders.append({native_folder(final_native), 0});
    struct stat first {};
    for (int i = 0; i < folders.size(); ++i) {
        const int folder = ::open(folders[i].first.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | folders[i].second);
        if (folder < 0)
            continue;
        const auto close_folder = qScopeGuard([folder] { ::close(folder); });
        struct stat self {};
        if (::fstat(folder, &self) != 0 || (i > 0 && same_file(self, first)))
            continue;
        first = self;
        for (const QByteArray& entry : temporaries_in(folder, prefix)) {
            struct stat status {};
            if (::fstatat(folder, entry.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
                continue;
            // A copy the user may not read is still told of; one that a
            // writer at work holds is not left.
            const int fd = ::openat(folder, entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
                ::close(fd);
                continue;
            }
            found(folder, entry, folders[i].first + '/' + entry, status);
            if (fd >= 0)
                ::close(fd);
        }
    }
}

}  // namespace

QStringList cut_off_copies(const QString& path, const QString& aside_folder)
{
    QList<QPair<struct timespec, QString>> copies;
    for_each_left_copy(path, aside_folder, [&](int, const QByteArray&, const QByteArray& copy, const struct stat& status) {
        copies.append({status.st_mtim, shown(copy)});
    });
    std::stable_sort(copies.begin(), copies.end(), [](const auto& one, const auto& other) {
        return one.first.tv_sec != other.first.tv_sec ? one.first.tv_sec > other.first.tv_sec
                                                      : one.first.tv_nsec > other.first.tv_nsec;
    });
    QStringList paths;
    for (const auto& copy : qAsConst(copies))
        paths.append(copy.second);
    return paths;
}

bool remove_cut_off_copies(const QString& path, const QString& aside_folder, QString* error)
{
    bool done = true;
    for_each_left_copy(path, aside_folder, [&](int folder, const QByteArray& name, const QByteArray& copy,
                                               const struct stat&) {
        if (::unlinkat(folder, name.constData(), 0) == 0 || errno == ENOENT)
            return;
        if (done && error)
            *error = shown(copy) + QStringLiteral(" : ") + system_reason(errno);
        done = false;
    });
    return done;
}

bool put_back_copy(const QString& copy, const QString& path, const QString& aside_folder, QString* error)
{
    QFile source;
    if (!open_regular_file(source, copy, error, nullptr, ReadLinks::Refuse))
        return false;
    const auto body = [&](int fd, QString* why) { return copy_from(source.handle(), copy, fd, why); };
    WriteOptions options;
    options.target = WriteTarget::Named;
    options.before_rename = [&](int fd, bool keeps) {
        if (!keeps)
            share_like(source.handle(), fd);
    };
    options.aside_folder = aside_folder;
    return write_through_temporary(path, body, options, error);
}

}  // namespace platform
