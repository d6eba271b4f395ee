#pragma once
// What a file held when the program read or wrote it (size, modification
// time, a hash of the bytes), so that a later save can tell whether another
// program has replaced it since.
#include <QByteArray>
#include <QString>

namespace platform {

struct FileStamp {
    // False until a stamp is taken: nothing is known, nothing is compared.
    bool taken = false;
    // Whether a file was there; the rest is meaningful only then.
    bool present = false;
    qint64 size = 0;
    qint64 modified_ns = 0;  // nanoseconds since the epoch
    quint64 hash = 0;        // content_hash of the bytes
    bool hashed = false;     // false: the content could not be read
    // When the stamp was taken: a file changed within the time resolution of
    // its folder's file system may keep the same time, so one modified then
    // is judged by its content.
    qint64 taken_ns = 0;
};

// A 64-bit hash of bytes (XXH64 with seed 0), fast enough to run over a
// whole catalog as it is read.
quint64 content_hash(const char* data, qint64 size);
inline quint64 content_hash(const QByteArray& bytes)
{
    return content_hash(bytes.constData(), bytes.size());
}

// The hash of bytes read piece by piece: the same as content_hash of them
// all, without holding them.
class ContentHasher {
public:
    ContentHasher();
    ~ContentHasher();
    ContentHasher(const ContentHasher&) = delete;
    ContentHasher& operator=(const ContentHasher&) = delete;
    void add(const char* data, qint64 size);
    quint64 hash() const;
    qint64 size() const { return m_size; }

private:
    void* m_state;
    qint64 m_size = 0;
};

// The size and time of the file at path, without its hash; a stamp of
// "nothing there" when it does not exist or is not a regular file.
FileStamp file_stamp(const QString& path);
// The same of a file open as fd.
FileStamp file_stamp_of_open(int fd);
// The stamp of a file read: its stat taken before the read, and the bytes
// read. A change in between shows as a later time, so it is then judged by
// the content, which is what was read.
FileStamp file_stamp_of_read(const FileStamp& before_read, const QByteArray& bytes);
// The same, of bytes that passed through a hasher.
FileStamp file_stamp_of_read(const FileStamp& before_read, const ContentHasher& read);
// The stamp of the file at path with the hash of its content, read now; a
// file that cannot be read is stamped without hash and never matches.
FileStamp file_stamp_with_content(const QString& path);

// Whether the file at path is no longer the one stamped: another file is
// there (a different size, or the same size and time with another content);
// a file that cannot be read to be compared counts as another. False when
// the stamp was never taken, or when nothing is at path any more (replacing
// it loses nothing).
bool file_replaced_since(const QString& path, const FileStamp& stamp);

}  // namespace platform
