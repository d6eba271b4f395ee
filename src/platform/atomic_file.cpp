#include "platform/atomic_file.h"

#include "platform/file_read.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>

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
    QSaveFile file(path);
    const auto failed = [&](const QString& reason) {
        file.cancelWriting();
        if (error)
            *error = reason;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    // The bytes go straight to the temporary file, and its sync is checked:
    // a disk that fills, at the write or only when the data reach it, is
    // then named as the system names it, and nothing is renamed.
    const int fd = file.handle();
    int code = injected(path, WriteStep::Write);
    if (code == 0)
        code = write_all(fd, bytes.constData(), bytes.size());
    if (code == 0)
        code = injected(path, WriteStep::Sync);
    if (code == 0)
        code = sync_file(fd);
    if (code != 0)
        return failed(qt_error_string(code));
    // Renaming keeps the time the file has now.
    const FileStamp stamp = written ? file_stamp_of_read(file_stamp_of_open(fd), bytes) : FileStamp();
    code = injected(path, WriteStep::Rename);
    if (code != 0)
        return failed(qt_error_string(code));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (written)
        *written = stamp;
    return true;
}

bool copy_file_atomic(const QString& from, const QString& to, QString* error)
{
    QFile source;
    if (!open_regular_file(source, from, error))
        return false;
    QSaveFile file(to);
    const auto failed = [&](const QString& reason) {
        file.cancelWriting();
        if (error)
            *error = reason;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    const int fd = file.handle();
    int code = injected(to, WriteStep::Write);
    QByteArray block(1 << 20, Qt::Uninitialized);
    while (code == 0) {
        const qint64 got = source.read(block.data(), block.size());
        if (got < 0)
            return failed(source.errorString() + QStringLiteral(" : ") + from);
        if (got == 0)
            break;
        code = write_all(fd, block.constData(), got);
    }
    if (code == 0)
        code = injected(to, WriteStep::Sync);
    if (code == 0)
        code = sync_file(fd);
    if (code == 0)
        code = injected(to, WriteStep::Rename);
    if (code != 0)
        return failed(qt_error_string(code));
    file.setPermissions(source.permissions());
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool write_file_atomic_from(const QString& path, const PieceSource& next, QString* error)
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
    int code = injected(path, WriteStep::Write);
    QByteArray piece(1 << 16, Qt::Uninitialized);
    QString why;
    while (code == 0) {
        const qint64 got = next(piece.data(), piece.size(), &why);
        if (got < 0)
            return failed(why);
        if (got == 0)
            break;
        code = write_all(fd, piece.constData(), got);
    }
    if (code == 0)
        code = injected(path, WriteStep::Sync);
    if (code == 0)
        code = sync_file(fd);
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

void set_write_fault(WriteFault fault)
{
    fault_override() = std::move(fault);
}

}  // namespace platform
