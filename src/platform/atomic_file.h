#pragma once
// The one way the program writes a file: the bytes go to a temporary file
// beside the target, which is renamed over the target only when every byte
// was written, so a failed write leaves the previous file as it was.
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
bool write_file_atomic(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                       const WriteCheck& check = {});

}  // namespace platform
