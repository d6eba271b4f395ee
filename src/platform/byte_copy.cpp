/*
 * Writes, syncs and copies bytes on descriptors the caller has opened and still owns. The
 * functions return 0 or an errno value, and start again a call that a signal interrupted.
 * copy_bytes reads block by block and hands each block to write_all, which goes on after a short
 * write.
 */
#include "platform/byte_copy.h"

#include <QByteArray>

#include <cerrno>

#include <unistd.h>

namespace platform {

int write_all(int fd, const char* at, qint64 left)
{
    while (left > 0) {
        const ssize_t done = ::write(fd, at, size_t(left));
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write that takes nothing sets no errno and would repeat forever, so it is reported as
        // EIO.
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

int copy_bytes(int from, int to, CopyFrom where, off_t* copied, bool* read_failed)
{
    if (read_failed)
        *read_failed = false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    off_t at = 0;
    for (;;) {
        // pread reads at the offset given and leaves the descriptor's own position alone; read
        // goes on from that position and moves it.
        const ssize_t got = where == CopyFrom::Start ? ::pread(from, block.data(), size_t(block.size()), at)
                                                     : ::read(from, block.data(), size_t(block.size()));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (read_failed)
                *read_failed = true;
            return errno;
        }
        if (got == 0)
            break;
        if (const int code = write_all(to, block.constData(), got))
            return code;
        at += got;
    }
    if (copied)
        *copied = at;
    return 0;
}

}  // namespace platform
