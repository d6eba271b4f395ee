/*
 * Takes stamps of files and compares them later to tell whether what a path holds has changed. A
 * stat gives size and time; the hash comes from bytes already read, from a ContentHasher fed piece
 * by piece, or from mapping the file. file_replaced_since takes a fresh stat and goes from the
 * cheap tests to the costly one, reading the content only when size and time leave a doubt.
 */
#include "platform/file_stamp.h"

#include "platform/file_read.h"

#include <QFile>

#include <xxhash.h>

#include <ctime>
#include <new>

#include <sys/stat.h>

namespace platform {

namespace {

constexpr qint64 ns_per_second = 1000000000;
// The coarsest modification time a file system keeps (FAT: two seconds).
constexpr qint64 time_resolution_ns = 2 * ns_per_second;

// Wall-clock time, because it is compared with modification times, which count from the same
// epoch.
qint64 realtime_ns()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * ns_per_second + now.tv_nsec;
}

}  // namespace

quint64 content_hash(const char* data, qint64 size)
{
    return XXH64(data, size_t(size), 0);
}

ContentHasher::ContentHasher() : m_state(XXH64_createState())
{
    if (!m_state)
        throw std::bad_alloc();
    XXH64_reset(static_cast<XXH64_state_t*>(m_state), 0);
}

ContentHasher::~ContentHasher()
{
    XXH64_freeState(static_cast<XXH64_state_t*>(m_state));
}

void ContentHasher::add(const char* data, qint64 size)
{
    // A negative size would turn into a huge size_t in the cast below.
    if (size <= 0)
        return;
    XXH64_update(static_cast<XXH64_state_t*>(m_state), data, size_t(size));
    m_size += size;
}

quint64 ContentHasher::hash() const
{
    return XXH64_digest(static_cast<const XXH64_state_t*>(m_state));
}

namespace {

// The hash of the file's content, read through a mapping so that a large
// catalog costs no heap memory; false when it cannot be read.
bool hash_of_file(const QString& path, qint64* size, quint64* hash)
{
    QFile file;
    if (!open_regular_file(file, path))
        return false;
    *size = file.size();
    // Zero bytes cannot be mapped, so an empty file gets the hash of no bytes without a mapping.
    if (*size == 0) {
        *hash = content_hash(nullptr, 0);
        return true;
    }
    const uchar* mapped = file.map(0, *size);
    if (!mapped)
        return false;
    *hash = content_hash(reinterpret_cast<const char*>(mapped), *size);
    file.unmap(const_cast<uchar*>(mapped));
    return true;
}

// A stamp of what a stat gave, taken now; nothing there when it failed.
FileStamp stamp_of_stat(bool found, const struct stat& status)
{
    FileStamp stamp;
    stamp.taken = true;
    stamp.taken_ns = realtime_ns();
    if (!found || !S_ISREG(status.st_mode))
        return stamp;
    stamp.present = true;
    stamp.size = status.st_size;
    stamp.modified_ns = qint64(status.st_mtim.tv_sec) * ns_per_second + status.st_mtim.tv_nsec;
    return stamp;
}

}  // namespace

FileStamp file_stamp(const QString& path)
{
    struct stat status {};
    return stamp_of_stat(!path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &status) == 0, status);
}

FileStamp file_stamp_of_open(int fd)
{
    struct stat status {};
    return stamp_of_stat(::fstat(fd, &status) == 0, status);
}

FileStamp file_stamp_of_read(const FileStamp& before_read, const QByteArray& bytes)
{
    // modified_ns and taken_ns stay those from before the read, while size and hash describe the
    // bytes really read.
    FileStamp stamp = before_read;
    stamp.taken = true;
    stamp.present = true;
    stamp.size = bytes.size();
    stamp.hash = content_hash(bytes);
    stamp.hashed = true;
    return stamp;
}

FileStamp file_stamp_of_read(const FileStamp& before_read, const ContentHasher& read)
{
    FileStamp stamp = before_read;
    stamp.taken = true;
    stamp.present = true;
    stamp.size = read.size();
    stamp.hash = read.hash();
    stamp.hashed = true;
    return stamp;
}

FileStamp file_stamp_with_content(const QString& path)
{
    FileStamp stamp = file_stamp(path);
    // The size is taken again along with the hash, so that both come from the same opened file;
    // the time stays that of the earlier stat.
    if (stamp.present && hash_of_file(path, &stamp.size, &stamp.hash))
        stamp.hashed = true;
    return stamp;
}

bool file_replaced_since(const QString& path, const FileStamp& stamp)
{
    if (!stamp.taken)
        return false;
    const FileStamp now = file_stamp(path);
    if (!now.present)
        return false;
    if (!stamp.present)
        return true;
    if (now.size != stamp.size)
        return true;
    // For a file modified at 10 s, a stamp taken at 11 s is not settled (12 < 11 is false): a
    // later write could still show 10 s, so the content decides. Taken at 13 s it is settled, and
    // an equal time means no change.
    const bool settled = stamp.modified_ns + time_resolution_ns < stamp.taken_ns;
    if (now.modified_ns == stamp.modified_ns && settled)
        return false;
    // A new time may come from a rewrite of the same bytes, which only the hash can show; without
    // one the file counts as replaced.
    if (!stamp.hashed)
        return true;
    qint64 size = 0;
    quint64 hash = 0;
    return !hash_of_file(path, &size, &hash) || size != stamp.size || hash != stamp.hash;
}

}  // namespace platform
