#pragma once
// The platform's one loop that writes bytes to a descriptor, its one sync,
// and its one loop that copies a file's bytes into another: every copy the
// platform makes (a copy through a temporary file, the copy kept before a
// write in place, a file moved to the trash of another file system) goes
// through them.
#include <QtGlobal>

#include <sys/types.h>

namespace platform {

// Every byte to fd; the system's error number, 0 when all were written.
// A write interrupted by a signal is taken up again; one that writes
// nothing (a full disk Qt reports as done in part) fails with EIO.
int write_all(int fd, const char* at, qint64 left);

// fsync, taken up again when a signal interrupts it; the system's error
// number, 0 when done.
int sync_file(int fd);

// Where copy_bytes reads its source from.
enum class CopyFrom {
    Start,  // its first byte on, whatever its offset (pread: the offset stays)
    Here,   // its offset on (read: the offset moves)
};

// Copies the bytes of from into to, at to's offset, up to from's end, a
// block of 1 MiB at a time; a read interrupted by a signal is taken up
// again. 0 when all were copied (their count in *copied), else the system's
// error number, *read_failed telling whether reading from failed (else a
// write to to did).
int copy_bytes(int from, int to, CopyFrom where, off_t* copied = nullptr, bool* read_failed = nullptr);

}  // namespace platform
