#include "platform/atomic_file.h"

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
int write_all(int fd, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qint64 left = bytes.size();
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
        code = write_all(fd, bytes);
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

void set_write_fault(WriteFault fault)
{
    fault_override() = std::move(fault);
}

}  // namespace platform
