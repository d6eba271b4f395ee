/*
 * Opens and reads files while refusing whatever is not a regular file, with a reason for the user
 * and a kind for the caller. The whole-file read goes through the head read, which opens the file
 * by way of the descriptor function and then hands it to the bounded read loop. A callback shared
 * by the whole process, when one is set, runs at set steps between these system calls. Failures
 * come back as return values, with the text and the kind in optional out parameters.
 */
#include "platform/file_read.h"

#include "platform/reasons.h"
#include "platform/sqlite_files.h"
#include "platform/translation.h"

#include <algorithm>
#include <memory>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// Empty for a type none of the tests knows. A link is only seen in a mode taken with lstat, as
// stat follows it.
QString entry_kind(unsigned mode)
{
    if (S_ISREG(mode))
        return tr("un fichier ordinaire");
    if (S_ISDIR(mode))
        return tr("un dossier");
    if (S_ISLNK(mode))
        return tr("un lien symbolique");
    if (S_ISFIFO(mode))
        return tr("un tube nommé");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return tr("un périphérique");
    if (S_ISSOCK(mode))
        return tr("une socket");
    return QString();
}

// A mode that is regular, or of no known type, gives the sentence without a kind, so the result is
// never empty.
QString not_regular_reason(unsigned mode)
{
    const QString kind = S_ISREG(mode) ? QString() : entry_kind(mode);
    return kind.isEmpty() ? tr("pas un fichier ordinaire") : tr("pas un fichier ordinaire : %1").arg(kind);
}

namespace {

// Returns false so that a caller can report and leave in one statement.
bool fail(FileReadError what, const QString& why, QString* error, FileReadError* kind)
{
    if (error)
        *error = why;
    if (kind)
        *kind = what;
    return false;
}

ReadSeam& seam_override()
{
    static ReadSeam seam;
    return seam;
}

void at_step(const QString& path, ReadStep step)
{
    if (const ReadSeam& call = seam_override())
        call(path, step);
}

}  // namespace

void set_read_seam(ReadSeam seam)
{
    seam_override() = std::move(seam);
}

void read_step_reached(const QString& path, ReadStep step)
{
    at_step(path, step);
}

int open_regular_descriptor(const QString& path, int access, QString* error, FileReadError* kind, ReadLinks links)
{
    // Reset first, so a kind left from an earlier call does not outlive a success. *error is
    // written on failure only.
    if (kind)
        *kind = FileReadError::None;
    // errno is set last, because building the strings may change it; callers get -1 with errno
    // matching the reason.
    const auto refused = [&](FileReadError what, const QString& why, int code) {
        fail(what, why, error, kind);
        errno = code;
        return -1;
    };
    if (path.isEmpty())
        return refused(FileReadError::Missing, tr("aucun nom de fichier"), ENOENT);
    const QByteArray native = QFile::encodeName(path);
    int flags = access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (links == ReadLinks::Refuse) {
        // A link or a special file standing there is named without being opened.
        struct stat standing {};
        if (::lstat(native.constData(), &standing) != 0) {
            const int code = errno;
            // ENOTDIR counts as missing too: in a/b, where a is a plain file, b cannot exist.
            return refused(code == ENOENT || code == ENOTDIR ? FileReadError::Missing : FileReadError::Failed,
                           system_reason(code), code);
        }
        if (!S_ISREG(standing.st_mode))
            return refused(FileReadError::NotRegular, not_regular_reason(standing.st_mode), EACCES);
        at_step(path, ReadStep::Looked);
        // The entry may be swapped between lstat and open: a link put there meanwhile makes open
        // fail with ELOOP, handled below as a link.
        flags |= O_NOFOLLOW;
    }
    // Without O_NONBLOCK, opening a pipe waits for a writer.
    const int fd = ::open(native.constData(), flags);
    if (fd < 0) {
        const int code = errno;
        if (code == ELOOP && links == ReadLinks::Refuse)
            return refused(FileReadError::NotRegular, not_regular_reason(S_IFLNK), EACCES);
        return refused(code == ENOENT || code == ENOTDIR ? FileReadError::Missing : FileReadError::Failed,
                       system_reason(code), code);
    }
    // Judges what was really opened, whatever the name pointed to before; without Refuse this is
    // the only check of the type.
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int code = errno;
        close_descriptor(fd);
        return refused(FileReadError::Failed, system_reason(code), code);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return refused(FileReadError::NotRegular, not_regular_reason(status.st_mode), EACCES);
    }
    // O_NONBLOCK served the opening alone; the caller gets a descriptor in ordinary blocking mode.
    const int status_flags = ::fcntl(fd, F_GETFL);
    if (status_flags >= 0)
        ::fcntl(fd, F_SETFL, status_flags & ~O_NONBLOCK);
    return fd;
}

bool open_regular_file(QFile& file, const QString& path, QString* error, FileReadError* kind, ReadLinks links)
{
    // Closing first also runs the handler of an earlier opening, which releases that descriptor
    // before the name changes.
    file.close();
    file.setFileName(path);
    const int fd = open_regular_descriptor(path, O_RDONLY, error, kind, links);
    if (fd < 0)
        return false;
    // The descriptor is the file's until it closes; its close then goes
    // through the platform's, so that a reading SQLite makes of the same file
    // meanwhile keeps its locks.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        close_descriptor(fd);
        return fail(FileReadError::Failed, file.errorString(), error, kind);
    }
    // Shared with the handler so that it can disconnect itself. Otherwise a QFile opened again
    // would run the old handler too, closing a number that may by then belong to another file.
    auto closing = std::make_shared<QMetaObject::Connection>();
    *closing = QObject::connect(&file, &QIODevice::aboutToClose, [fd, closing] {
        QObject::disconnect(*closing);
        close_descriptor(fd);
    });
    at_step(path, ReadStep::Opened);
    return true;
}

bool read_regular_file(const QString& path, qint64 max_bytes, QByteArray* bytes, QString* error, FileReadError* kind,
                       ReadLinks links)
{
    // A head of -1 means no cut: the file is read to its end.
    return read_regular_file_head(path, max_bytes, -1, bytes, error, kind, links);
}

bool read_regular_file_head(const QString& path, qint64 max_bytes, qint64 head, QByteArray* bytes, QString* error,
                            FileReadError* kind, ReadLinks links)
{
    bytes->clear();
    QFile file;
    if (!open_regular_file(file, path, error, kind, links))
        return false;
    return read_open_file(file, max_bytes, head, bytes, error, kind);
}

// Reads from the file's current position, not from its start.
bool read_open_file(QFile& file, qint64 max_bytes, qint64 head, QByteArray* bytes, QString* error,
                    FileReadError* kind)
{
    bytes->clear();
    if (kind)
        *kind = FileReadError::None;
    const qint64 limit = max_bytes > 0 ? std::min(max_bytes, byte_array_max_bytes) : byte_array_max_bytes;
    const qint64 whole = file.size();
    // The whole size is tested, even when only a head is wanted: with max_bytes 100, a file of 150
    // bytes is refused though head is 10.
    if (whole > limit) {
        return fail(FileReadError::TooLarge,
                    too_large_reason(whole, limit), error, kind);
    }
    // With 100 bytes and the position at 30, 70 are left: head 20 reads 20, head -1 reads 70. A
    // position past the end gives 0 rather than a negative size.
    const qint64 left = std::max<qint64>(0, whole - file.pos());
    const qint64 size = head >= 0 ? std::min(left, head) : left;
    bytes->resize(int(size));
    qint64 done = 0;
    // A file that grows while it is read gives what it held when opened.
    while (done < size) {
        const qint64 got = file.read(bytes->data() + done, size - done);
        if (got < 0) {
            bytes->clear();
            return fail(FileReadError::Failed, file.errorString(), error, kind);
        }
        // The file got shorter meanwhile: what was read is kept, and the resize below drops the
        // unfilled end.
        if (got == 0)
            break;
        done += got;
    }
    bytes->resize(int(done));
    return true;
}

// Follows links, so a link to a regular file counts; an empty path or a failed stat gives false.
bool is_regular_file(const QString& path)
{
    struct stat status {};
    const bool regular =
        !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
    at_step(path, ReadStep::Looked);
    return regular;
}

// An empty path or a failed stat gives no reason here, so an empty result does not prove that the
// file exists.
QString not_regular_file_reason(const QString& path)
{
    struct stat status {};
    const bool regular =
        path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode);
    at_step(path, ReadStep::Looked);
    return regular ? QString() : not_regular_reason(status.st_mode);
}

}  // namespace platform
