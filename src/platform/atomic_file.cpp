#include "platform/atomic_file.h"

#include "platform/file_read.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <functional>

#include <unistd.h>

namespace platform {

namespace {

WriteFault& fault_override()
{
    static WriteFault fault;
    return fault;
}

int injected(const QString& path, WriteStep step)
{
    const WriteFault& fault = fault_override();
    return fault ? fault(path, step) : 0;
}

// Every byte to fd; the system's error number, 0 when all were written.
// Qt reports a write cut short by a full disk as done in part, with no
// error: only the next write says why.
int write_all(int fd, const char* at, qint64 left)
{
    while (left > 0) {
        const ssize_t done = ::write(fd, at, size_t(left));
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (done == 0)
            return EIO;
        at += done;
        left -= done;
    }
    return 0;
}

int sync_file(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// What a write does between opening its temporary file and renaming it:
// the error number of a failed write (0 when all went), or -1 with the
// reason in *why.
using WriteBody = std::function<int(int fd, QString* why)>;

// The one write protocol: body fills a temporary file beside path, whose
// sync is checked (a disk that fills, at the write or only when the data
// reach it, is then named as the system names it), then before_rename runs
// on it and it is renamed over path. Anything failing leaves path as it was.
bool write_through_temporary(const QString& path, const WriteBody& body, QString* error,
                             const std::function<void(QSaveFile& file, int fd)>& before_rename = {})
{
    QSaveFile file(path);
    const auto failed = [&](const QString& reason) {
        file.cancelWriting();
        if (error)
            *error = reason;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    const int fd = file.handle();
    QString why;
    int code = injected(path, WriteStep::Write);
    if (code == 0)
        code = body(fd, &why);
    if (code < 0)
        return failed(why);
    if (code == 0)
        code = injected(path, WriteStep::Sync);
    if (code == 0)
        code = sync_file(fd);
    if (code == 0 && before_rename)
        before_rename(file, fd);
    if (code == 0)
        code = injected(path, WriteStep::Rename);
    if (code != 0)
        return failed(qt_error_string(code));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

bool write_file_atomic(const QString& path, const QByteArray& bytes, QString* error, const WriteCheck& check,
                       FileStamp* written)
{
    QString why;
    if (check && !check(bytes, &why)) {
        if (error)
            *error = why;
        return false;
    }
    FileStamp stamp;
    const bool done = write_through_temporary(
        path, [&](int fd, QString*) { return write_all(fd, bytes.constData(), bytes.size()); }, error,
        [&](QSaveFile&, int fd) {
            // Renaming keeps the time the file has now.
            if (written)
                stamp = file_stamp_of_read(file_stamp_of_open(fd), bytes);
        });
    if (done && written)
        *written = stamp;
    return done;
}

bool copy_file_atomic(const QString& from, const QString& to, QString* error)
{
    QFile source;
    if (!open_regular_file(source, from, error))
        return false;
    const auto copy = [&](int fd, QString* why) {
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (;;) {
            const qint64 got = source.read(block.data(), block.size());
            if (got < 0) {
                *why = source.errorString() + QStringLiteral(" : ") + from;
                return -1;
            }
            if (got == 0)
                return 0;
            if (const int code = write_all(fd, block.constData(), got))
                return code;
        }
    };
    return write_through_temporary(to, copy, error,
                                   [&](QSaveFile& file, int) { file.setPermissions(source.permissions()); });
}

bool write_file_atomic_from(const QString& path, const PieceSource& next, QString* error)
{
    const auto pieces = [&](int fd, QString* why) {
        QByteArray piece(1 << 16, Qt::Uninitialized);
        for (;;) {
            const qint64 got = next(piece.data(), piece.size(), why);
            if (got < 0)
                return -1;
            if (got == 0)
                return 0;
            if (const int code = write_all(fd, piece.constData(), got))
                return code;
        }
    };
    return write_through_temporary(path, pieces, error);
}

void set_write_fault(WriteFault fault)
{
    fault_override() = std::move(fault);
}

}  // namespace platform
