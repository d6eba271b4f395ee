#pragma once
// The one way the program writes a file: the bytes go to a temporary file
// beside the target, which is renamed over the target only when every byte
// was written, so a failed write leaves the previous file as it was.
#include "platform/file_stamp.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace platform {

// Judges the bytes about to replace a file; returns false with a reason in
// *why to stop the write.
using WriteCheck = std::function<bool(const QByteArray& bytes, QString* why)>;

// Writes bytes to path atomically. A check, when given, runs on the bytes
// first; refused bytes write nothing. False on failure, with the system's
// reason (or the check's) in *error; the previous file is untouched.
// *written, when given, gets the stamp of the file written.
bool write_file_atomic(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                       const WriteCheck& check = {}, FileStamp* written = nullptr);

// Copies the regular file from to the path to, in the same way and block by
// block (a file of any size costs little memory); the copy takes the
// permissions of from. False with the system's reason in *error; whatever
// was at to stays as it was.
bool copy_file_atomic(const QString& from, const QString& to, QString* error = nullptr);

// The steps of a write that the system may refuse.
enum class WriteStep { Write, Sync, Rename };
// Test seam: the error number (errno) a step of a write to path fails with,
// 0 to let it run. An empty function restores the real system.
using WriteFault = std::function<int(const QString& path, WriteStep step)>;
void set_write_fault(WriteFault fault);

// Gives the next bytes of a file written piece by piece: puts at most size
// bytes into buffer and returns their count, 0 at the end, or -1 with the
// reason in *why to stop the write.
using PieceSource = std::function<qint64(char* buffer, qint64 size, QString* why)>;

// Writes the pieces to path atomically, as write_file_atomic writes bytes,
// never holding more than one piece: the previous file stays as it was when
// the source stops the write or a piece cannot be written (false, with the
// reason in *error).
bool write_file_atomic_from(const QString& path, const PieceSource& next, QString* error = nullptr);

}  // namespace platform
