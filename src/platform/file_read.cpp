#include "platform/file_read.h"

#include <algorithm>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString entry_kind(unsigned mode)
{
    if (S_ISREG(mode))
        return QStringLiteral("a regular file");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QString();
}

QString not_regular_reason(unsigned mode)
{
    const QString kind = S_ISREG(mode) || S_ISLNK(mode) ? QString() : entry_kind(mode);
    return kind.isEmpty() ? QStringLiteral("not a regular file") : QStringLiteral("not a regular file: ") + kind;
}

namespace {

bool fail(FileReadError what, const QString& why, QString* error, FileReadError* kind)
{
    if (error)
        *error = why;
    if (kind)
        *kind = what;
    return false;
}

// Opens path read-only into file when it is a regular file; with follow
// false, a symbolic link in its place is refused, never followed.
bool open_regular(QFile& file, const QString& path, bool follow, QString* error, FileReadError* kind)
{
    if (kind)
        *kind = FileReadError::None;
    file.close();
    file.setFileName(path);
    if (path.isEmpty())
        return fail(FileReadError::Missing, QStringLiteral("no file name"), error, kind);
    // Without O_NONBLOCK, opening a pipe waits for a writer.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        const int code = errno;
        struct stat status {};
        if (code == ELOOP && !follow && ::lstat(native.constData(), &status) == 0 && S_ISLNK(status.st_mode))
            return fail(FileReadError::NotRegular, QStringLiteral("a symbolic link: not read, left as it is"), error,
                        kind);
        return fail(code == ENOENT || code == ENOTDIR ? FileReadError::Missing : FileReadError::Failed,
                    qt_error_string(code), error, kind);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int code = errno;
        ::close(fd);
        return fail(FileReadError::Failed, qt_error_string(code), error, kind);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return fail(FileReadError::NotRegular, not_regular_reason(status.st_mode), error, kind);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(FileReadError::Failed, file.errorString(), error, kind);
    }
    return true;
}

bool read_head(const QString& path, bool follow, qint64 max_bytes, qint64 head, QByteArray* bytes, QString* error,
               FileReadError* kind)
{
    bytes->clear();
    QFile file;
    if (!open_regular(file, path, follow, error, kind))
        return false;
    const qint64 limit = max_bytes > 0 ? std::min(max_bytes, byte_array_max_bytes) : byte_array_max_bytes;
    const qint64 whole = file.size();
    if (whole > limit) {
        return fail(FileReadError::TooLarge,
                    QStringLiteral("the file is too large: %1 bytes, at most %2").arg(whole).arg(limit), error, kind);
    }
    const qint64 size = head >= 0 ? std::min(whole, head) : whole;
    bytes->resize(int(size));
    qint64 done = 0;
    // A file that grows while it is read gives what it held when opened.
    while (done < size) {
        const qint64 got = file.read(bytes->data() + done, size - done);
        if (got < 0) {
            bytes->clear();
            return fail(FileReadError::Failed, file.errorString(), error, kind);
        }
        if (got == 0)
            break;
        done += got;
    }
    bytes->resize(int(done));
    return true;
}

}  // namespace

bool open_regular_file(QFile& file, const QString& path, QString* error, FileReadError* kind)
{
    return open_regular(file, path, true, error, kind);
}

bool open_own_regular_file(QFile& file, const QString& path, QString* error, FileReadError* kind)
{
    return open_regular(file, path, false, error, kind);
}

bool read_regular_file(const QString& path, qint64 max_bytes, QByteArray* bytes, QString* error, FileReadError* kind)
{
    return read_head(path, true, max_bytes, -1, bytes, error, kind);
}

bool read_regular_file_head(const QString& path, qint64 max_bytes, qint64 head, QByteArray* bytes, QString* error,
                            FileReadError* kind)
{
    return read_head(path, true, max_bytes, head, bytes, error, kind);
}

bool read_own_regular_file(const QString& path, qint64 max_bytes, QByteArray* bytes, QString* error,
                           FileReadError* kind)
{
    return read_head(path, false, max_bytes, -1, bytes, error, kind);
}

bool is_regular_file(const QString& path)
{
    struct stat status {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

QString not_regular_file_reason(const QString& path)
{
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return QString();
    return not_regular_reason(status.st_mode);
}

}  // namespace platform
