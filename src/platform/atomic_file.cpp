// The public writes: bytes, pieces or a copy of a file, each through the
// one write protocol (write_protocol.cpp).
#include "platform/atomic_file.h"

#include "platform/byte_copy.h"
#include "platform/file_read.h"
#include "platform/file_rights.h"
#include "platform/write_internals.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

// The check sees the bytes before anything is opened, so a refusal leaves no temporary file
// behind. The bytes are already whole in memory, so the callback given to write_through_temporary
// is a single write_all, whose 0 or errno value it returns.
bool write_file_atomic(const QString& path, const QByteArray& bytes, QString* error, const WriteCheck& check,
                       FileStamp* written, const QString& aside_folder)
{
    QString why;
    if (check && !check(bytes, &why)) {
        if (error)
            *error = why;
        return false;
    }
    FileStamp placed;
    WriteOptions options;
    options.target = WriteTarget::Named;
    options.placed = &placed;
    options.aside_folder = aside_folder;
    const bool done = write_through_temporary(
        path, [&](int fd, QString*) { return write_all(fd, bytes.constData(), bytes.size()); }, options, error);
    // The stamp is built from placed, which is handed to the write through options.placed, and
    // from the bytes themselves. After a failure *written keeps what the caller had in it.
    if (done && written)
        *written = file_stamp_of_read(placed, bytes);
    return done;
}

bool write_own_file_atomic(const QString& path, const QByteArray& bytes, QString* error)
{
    WriteOptions options;
    options.target = WriteTarget::Own;
    return write_through_temporary(
        path, [&](int fd, QString*) { return write_all(fd, bytes.constData(), bytes.size()); }, options, error);
}

namespace {

// Whether a copy keeps the modification time of its source.
enum class KeepTime { No, Yes };

// The source is opened first, so one that can't be opened fails before the write to the target
// starts. It stays open until the function returns because both callbacks use its descriptor: one
// for the bytes, the other for rights and times.
bool copy_through_temporary(const QString& from, const QString& to, QString* error, WriteTarget target,
                            KeepTime keep_time)
{
    QFile source;
    if (!open_regular_file(source, from, error))
        return false;
    const auto copy = [&](int fd, QString* why) { return copy_from(source.handle(), from, fd, why); };
    WriteOptions options;
    options.target = target;
    options.before_rename = [&](int fd, bool keeps) {
        struct stat status {};
        if (::fstat(source.handle(), &status) != 0)
            return;
        // A copy over a file keeps who may read and write that file.
        if (!keeps)
            share_like(source.handle(), fd);
        // The rename that follows keeps the time set here.
        if (keep_time == KeepTime::Yes) {
            // The first entry is the access time, which UTIME_OMIT leaves alone; the second is the
            // modification time, taken from the source with its nanoseconds. It is set once the
            // bytes are written, since a later write would date the file anew.
            const struct timespec times[2] = {{0, UTIME_OMIT}, status.st_mtim};
            ::futimens(fd, times);
        }
    };
    return write_through_temporary(to, copy, options, error);
}

}  // namespace

bool copy_file_atomic(const QString& from, const QString& to, QString* error, WriteTarget target)
{
    return copy_through_temporary(from, to, error, target, KeepTime::No);
}

bool copy_file_keeping_time(const QString& from, const QString& to, QString* error, WriteTarget target)
{
    return copy_through_temporary(from, to, error, target, KeepTime::Yes);
}

bool write_file_atomic_from(const QString& path, const PieceSource& next, QString* error, WriteTarget target)
{
    // Returns 0 once the source ends, a positive errno when a piece can't be written, and -1 when
    // the source itself stops, its reason then being in *why.
    const auto pieces = [&](int fd, QString* why) {
        // One buffer of 65536 bytes serves all pieces. A source of 150000 bytes that fills it each
        // time gives 65536, 65536 and 18928, then 0, which ends the loop.
        QByteArray piece(1 << 16, Qt::Uninitialized);
        for (;;) {
            const qint64 got = next(piece.data(), piece.size(), why);
            if (got < 0)
                return -1;
            if (got == 0)
                return 0;
            // Only got bytes are written: the rest of the buffer is uninitialized or left from an
            // earlier piece.
            if (const int code = write_all(fd, piece.constData(), got))
                return code;
        }
    };
    WriteOptions options;
    options.target = target;
    return write_through_temporary(path, pieces, options, error);
}

}  // namespace platform
