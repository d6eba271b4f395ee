#pragma once
// The one way the program opens a file it did not just create: only a
// regular file is opened, never waiting on it. A named pipe without a writer
// would block the open for ever, a device never ends, and a folder is no
// file; each is refused at once with a reason.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <climits>
#include <functional>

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

// Whether a symbolic link at the file's name is followed.
enum class ReadLinks {
    // A file the user names: a link to a regular file is read as that file.
    Follow,
    // A file that must stand in its place itself (a catalog's side file, the
    // files SQLite keeps beside a database): a link or a special file there
    // is refused and never opened.
    Refuse,
};

// Opens path read-only into file when it is a regular file: what was opened
// is what is judged, so a file swapped for a pipe or a link after any look
// at its name is refused, never waited on. False with the reason in *error
// (and the kind of failure in *kind) otherwise; the file is then closed.
// The file's close closes its descriptor as close_descriptor does.
bool open_regular_file(QFile& file, const QString& path, QString* error = nullptr, FileReadError* kind = nullptr,
                       ReadLinks links = ReadLinks::Follow);

// The same as a descriptor (close-on-exec, blocking once opened): path
// opened with access (O_RDONLY or O_RDWR, never made), judged as opened.
// -1 with the reason in *error, the kind of failure in *kind and errno set
// (EACCES for what is refused for what it is) otherwise; nothing is then
// left open but what the system opened and this closed, a file that was not
// regular. The descriptor is the caller's, to close with close_descriptor
// (sqlite_files.h) when it may be a database SQLite reads here or a file
// beside one.
int open_regular_descriptor(const QString& path, int access, QString* error = nullptr, FileReadError* kind = nullptr,
                            ReadLinks links = ReadLinks::Follow);

// What is left of an open file from where it stands, as read_regular_file
// reads it (at most max_bytes in the whole file, 0: as many as a QByteArray
// holds; only head bytes of them when head >= 0). False with the reason in
// *error.
bool read_open_file(QFile& file, qint64 max_bytes, qint64 head, QByteArray* bytes, QString* error = nullptr,
                    FileReadError* kind = nullptr);

// The whole content of a regular file of at most max_bytes bytes (0: as
// many as a QByteArray holds). The size is checked before anything is read,
// so a file too large costs no memory. False with the reason in *error.
bool read_regular_file(const QString& path, qint64 max_bytes, QByteArray* bytes, QString* error = nullptr,
                       FileReadError* kind = nullptr, ReadLinks links = ReadLinks::Follow);
// The same, but only the first head bytes of it (all of a shorter file): a
// file that would be refused whole is refused here too.
bool read_regular_file_head(const QString& path, qint64 max_bytes, qint64 head, QByteArray* bytes,
                            QString* error = nullptr, FileReadError* kind = nullptr,
                            ReadLinks links = ReadLinks::Follow);

// Whether path names an existing regular file (following links): a look,
// as not_regular_file_reason is.
bool is_regular_file(const QString& path);

// Why what stands at path (a link followed) is no file to read, as
// not_regular_reason says it; empty for a regular file or when nothing is
// there. Only looks (stat), never opens: a reason to name, never a check
// that makes a later open by the name safe (open_regular_file judges what
// it opened).
QString not_regular_file_reason(const QString& path);

// What a stat st_mode names, in the interface language: a regular file, a
// folder, a symbolic link, a named pipe, a device or a socket (empty for
// anything else).
QString entry_kind(unsigned mode);

// Why something of this kind (a stat st_mode) is no file to read or write,
// in the interface language: not a regular file, then what it is.
QString not_regular_reason(unsigned mode);

// The moments at which a file may be swapped: Looked, after a name was
// looked at (is_regular_file, not_regular_file_reason, the look before an
// open that refuses links); Opened, after open_regular_file judged what it
// opened and before the caller reads.
enum class ReadStep { Looked, Opened };
// Test seam: called at each step with the path; an empty function removes it.
using ReadSeam = std::function<void(const QString& path, ReadStep step)>;
void set_read_seam(ReadSeam seam);
// For the platform's other readers: path reached step (the seam is called).
void read_step_reached(const QString& path, ReadStep step);

}  // namespace platform
