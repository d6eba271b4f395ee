#include "platform/held_file.h"

#include "platform/reasons.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {

bool allow_owner_to_run(const QFile& file, QString* error)
{
    struct stat status {};
    int code = 0;
    if (file.handle() < 0)
        code = EBADF;
    else if (::fstat(file.handle(), &status) != 0)
        code = errno;
    else if (!S_ISREG(status.st_mode))
        code = EINVAL;
    else if (::fchmod(file.handle(), (status.st_mode & 07777) | S_IRUSR | S_IXUSR) != 0)
        code = errno;
    if (code != 0 && error)
        *error = file.fileName() + QStringLiteral(" : ") + system_reason(code);
    return code == 0;
}

bool still_names(const QString& path, const QFile& file)
{
    struct stat held {};
    struct stat named {};
    return file.handle() >= 0 && ::fstat(file.handle(), &held) == 0
           && ::lstat(QFile::encodeName(path).constData(), &named) == 0 && S_ISREG(named.st_mode)
           && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

}  // namespace platform
