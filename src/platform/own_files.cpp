// The renames and removals of files the program keeps on its own: names
// only, never through a link.
#include "platform/write_internals.h"

#include "platform/file_read.h"
#include "platform/file_rights.h"
#include "platform/reasons.h"
#include "platform/sqlite_files.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool rename_own_file(const QString& from, const QString& to, QString* error, RenameOver over)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    const auto failed = [&](const QString& where, const QString& reason) {
        if (error)
            *error = where + QStringLiteral(" : ") + reason;
        return false;
    };
    if (from.isEmpty() || to.isEmpty())
        return failed(from + QStringLiteral(" -> ") + to, tr("aucun nom de fichier"));
    struct stat status {};
    if (::lstat(source.constData(), &status) != 0)
        return failed(from, system_reason(errno));
    const bool folder = S_ISDIR(status.st_mode);
    if (!folder && !S_ISREG(status.st_mode))
        return failed(from, entry_problem(from));
    QByteArray ignored;
    const QString problem = target_problem(to, WriteTarget::Own, &ignored);
    if (!problem.isEmpty())
        return failed(to, problem);
    struct stat standing {};
    const bool occupied = ::lstat(target.constData(), &standing) == 0;
    if (occupied && (folder || over == RenameOver::Nothing))
        return failed(to, system_reason(EEXIST));
    if (!occupied && name_lost_bytes(native_name(target)))
        return failed(to, lossy_name());

    int code = injected(from, WriteStep::Move);
    if (code == 0) {
        // rename(2) moves names only: nothing is ever opened through a link.
        bool renamed = false;
        if (occupied) {
            renamed = ::rename(source.constData(), target.constData()) == 0;
        } else {
            renamed = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0;
            if (!renamed && (errno == EINVAL || errno == ENOSYS))
                renamed = ::rename(source.constData(), target.constData()) == 0;
        }
        if (renamed)
            return true;
        code = errno;
    }
    if (code != EXDEV || folder)
        return failed(from + QStringLiteral(" -> ") + to, system_reason(code));

    // Another file system: a copy in a file made there, then the original
    // goes. What is copied is the regular file that stands at from itself;
    // closed through close_descriptor, so that a reading SQLite makes of it
    // keeps its locks.
    QString refused;
    const int fd = open_regular_descriptor(from, O_RDONLY, &refused, nullptr, ReadLinks::Refuse);
    if (fd < 0)
        return failed(from, refused);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        code = errno;
        close_descriptor(fd);
        return failed(from, system_reason(code));
    }
    WriteOptions options;
    options.target = WriteTarget::Own;
    options.before_rename = [&](int out, bool) {
        share_like(fd, out);
        const struct timespec times[2] = {opened.st_atim, opened.st_mtim};
        ::futimens(out, times);
    };
    options.replace = occupied;
    options.replaces_name_only = true;
    QString why;
    const bool copied = write_through_temporary(
        to, [&](int out, QString* reason) { return copy_from(fd, from, out, reason); }, options, &why);
    close_descriptor(fd);
    if (!copied)
        return failed(to, why);
    if (::unlink(source.constData()) != 0) {
        code = errno;
        // Both names stand as they were: the copy goes again.
        if (!occupied)
            ::unlink(target.constData());
        return failed(from, system_reason(code));
    }
    return true;
}

bool remove_own_file(const QString& path, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (path.isEmpty() || (::lstat(native.constData(), &status) != 0 && errno == ENOENT))
        return true;
    QString problem = entry_problem(path);
    if (problem.isEmpty() && ::unlink(native.constData()) != 0 && errno != ENOENT)
        problem = system_reason(errno);
    if (problem.isEmpty())
        return true;
    if (error)
        *error = path + QStringLiteral(" : ") + problem;
    return false;
}

}  // namespace platform
