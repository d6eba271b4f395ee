#pragma once
// The one way the program opens a file it did not just create: only a
// regular file is opened, never waiting on it. A named pipe without a writer
// would block the open for ever, a device never ends, and a folder is no
// file; each is refused at once with a reason.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <climits>

namespace platform {

// What one QByteArray can hold, with room for its header: the most a file
// is read into at once.
inline constexpr qint64 byte_array_max_bytes = qint64(INT_MAX) - 4096;

enum class FileReadError {
    None,
    Missing,     // no such file
    NotRegular,  // a folder, pipe, device or socket
    TooLarge,    // more bytes than the reader takes
    Failed,      // the system refused the open or the read
};

// Opens path read-only into file when it is a regular file. False with the
// reason in *error (and the kind of failure in *kind) otherwise; the file is
// then closed.
bool open_regular_file(QFile& file, const QString& path, QString* error = nullptr, FileReadError* kind = nullptr);
// The same for a file of the program's own: a symbolic link in its place,
// to anything, is not followed (NotRegular, "a symbolic link: not read,
// left as it is").
bool open_own_regular_file(QFile& file, const QString& path, QString* error = nullptr,
                           FileReadError* kind = nullptr);

// The whole content of a regular file of at most max_bytes bytes (0: as
// many as a QByteArray holds). The size is checked before anything is read,
// so a file too large costs no memory. False with the reason in *error.
bool read_regular_file(const QString& path, qint64 max_bytes, QByteArray* bytes, QString* error = nullptr,
                       FileReadError* kind = nullptr);
// The same, but only the first head bytes of it (all of a shorter file): a
// file that would be refused whole is refused here too.
bool read_regular_file_head(const QString& path, qint64 max_bytes, qint64 head, QByteArray* bytes,
                            QString* error = nullptr, FileReadError* kind = nullptr);

// The whole content of a file of the program's own, opened as
// open_own_regular_file opens it.
bool read_own_regular_file(const QString& path, qint64 max_bytes, QByteArray* bytes, QString* error = nullptr,
                           FileReadError* kind = nullptr);

// Whether path names an existing regular file (following links).
bool is_regular_file(const QString& path);

// Why what stands at path (a link followed) is no file to read, as
// not_regular_reason says it; empty for a regular file or when nothing is
// there. Only looks (stat), never opens: for readers that open the file
// themselves (SQLite, an image reader), which would wait on a pipe.
QString not_regular_file_reason(const QString& path);

// What a stat st_mode names: "a regular file", "a folder", "a symbolic
// link", "a named pipe", "a device" or "a socket" (empty for anything else).
QString entry_kind(unsigned mode);

// Why something of this kind (a stat st_mode) is no file to read or write:
// "not a regular file: a named pipe", "... a folder", "... a device".
QString not_regular_reason(unsigned mode);

}  // namespace platform
