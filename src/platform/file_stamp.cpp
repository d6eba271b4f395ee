#include "platform/file_stamp.h"

#include "platform/file_read.h"

#include <QFile>

#include <cstring>
#include <ctime>

#include <sys/stat.h>

namespace platform {

namespace {

constexpr quint64 prime1 = 0x9E3779B185EBCA87ULL;
constexpr quint64 prime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr quint64 prime3 = 0x165667B19E3779F9ULL;
constexpr quint64 prime4 = 0x85EBCA77C2B2AE63ULL;
constexpr quint64 prime5 = 0x27D4EB2F165667C5ULL;

constexpr qint64 ns_per_second = 1000000000;
// The coarsest modification time a file system keeps (FAT: two seconds).
constexpr qint64 time_resolution_ns = 2 * ns_per_second;

inline quint64 rotl(quint64 value, int bits)
{
    return (value << bits) | (value >> (64 - bits));
}

inline quint64 read64(const char* at)
{
    quint64 value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

inline quint32 read32(const char* at)
{
    quint32 value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

inline quint64 round(quint64 accumulator, quint64 input)
{
    accumulator += input * prime2;
    accumulator = rotl(accumulator, 31);
    return accumulator * prime1;
}

inline quint64 merge(quint64 accumulator, quint64 lane)
{
    accumulator ^= round(0, lane);
    return accumulator * prime1 + prime4;
}

qint64 realtime_ns()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * ns_per_second + now.tv_nsec;
}

}  // namespace

quint64 content_hash(const char* data, qint64 size)
{
    const char* at = data;
    const char* const end = data + size;
    quint64 hash;
    if (size >= 32) {
        quint64 v1 = prime1 + prime2;
        quint64 v2 = prime2;
        quint64 v3 = 0;
        quint64 v4 = 0 - prime1;
        const char* const limit = end - 32;
        do {
            v1 = round(v1, read64(at));
            v2 = round(v2, read64(at + 8));
            v3 = round(v3, read64(at + 16));
            v4 = round(v4, read64(at + 24));
            at += 32;
        } while (at <= limit);
        hash = rotl(v1, 1) + rotl(v2, 7) + rotl(v3, 12) + rotl(v4, 18);
        hash = merge(hash, v1);
        hash = merge(hash, v2);
        hash = merge(hash, v3);
        hash = merge(hash, v4);
    } else {
        hash = prime5;
    }
    hash += quint64(size);
    for (; at + 8 <= end; at += 8) {
        hash ^= round(0, read64(at));
        hash = rotl(hash, 27) * prime1 + prime4;
    }
    if (at + 4 <= end) {
        hash ^= quint64(read32(at)) * prime1;
        hash = rotl(hash, 23) * prime2 + prime3;
        at += 4;
    }
    for (; at < end; ++at) {
        hash ^= quint64(static_cast<unsigned char>(*at)) * prime5;
        hash = rotl(hash, 11) * prime1;
    }
    hash ^= hash >> 33;
    hash *= prime2;
    hash ^= hash >> 29;
    hash *= prime3;
    hash ^= hash >> 32;
    return hash;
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
    FileStamp stamp = before_read;
    stamp.taken = true;
    stamp.present = true;
    stamp.size = bytes.size();
    stamp.hash = content_hash(bytes);
    stamp.hashed = true;
    return stamp;
}

FileStamp file_stamp_with_content(const QString& path)
{
    FileStamp stamp = file_stamp(path);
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
    const bool settled = stamp.modified_ns + time_resolution_ns < stamp.taken_ns;
    if (now.modified_ns == stamp.modified_ns && settled)
        return false;
    if (!stamp.hashed)
        return true;
    qint64 size = 0;
    quint64 hash = 0;
    return !hash_of_file(path, &size, &hash) || size != stamp.size || hash != stamp.hash;
}

}  // namespace platform
