/*
 * Reads ZIP archives held whole in memory by giving minizip a set of file callbacks that work on a
 * byte array. Opening an archive walks its directory once and fills two parallel vectors, the
 * entries shown to callers and the positions used to jump back to them. Data then comes out of one
 * open entry at a time, in pieces or gathered by read(). Announced sizes are checked before an
 * entry is opened, and the bytes really unpacked are counted against a cap for the entry and a
 * total for the archive.
 */
#include "foundation/tools_zip.h"

#include "platform/file_read.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextCodec>

#include <algorithm>
#include <cstring>
#include <limits>

#include <minizip/unzip.h>

namespace {

// Why an archive or one of its entries is not read.
struct ZipTr {
    Q_DECLARE_TR_FUNCTIONS(zip_reader)
};

// An archive held in memory, read through minizip's file functions.
struct MemoryStream {
    QByteArray bytes;
    qint64 position = 0;
};

// The opaque pointer is the MemoryStream itself and doubles as the stream handle, so opening
// allocates nothing. Write mode gets null, a failed open for minizip.
voidpf ZCALLBACK memory_open(voidpf opaque, const void*, int mode)
{
    return (mode & ZLIB_FILEFUNC_MODE_WRITE) ? nullptr : opaque;
}

uLong ZCALLBACK memory_read(voidpf, voidpf stream, void* buffer, uLong size)
{
    // A request past the end is cut to what is left: with 10 bytes and the position at 8, asking
    // for 5 copies 2 and moves to 10.
    auto* memory = static_cast<MemoryStream*>(stream);
    const qint64 left = memory->bytes.size() - memory->position;
    const qint64 count = std::max<qint64>(0, std::min<qint64>(left, qint64(size)));
    if (count > 0)
        std::memcpy(buffer, memory->bytes.constData() + memory->position, size_t(count));
    memory->position += count;
    return uLong(count);
}

uLong ZCALLBACK memory_write(voidpf, voidpf, const void*, uLong)
{
    return 0;
}

ZPOS64_T ZCALLBACK memory_tell(voidpf, voidpf stream)
{
    return ZPOS64_T(static_cast<MemoryStream*>(stream)->position);
}

long ZCALLBACK memory_seek(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    // A refused seek leaves the position where it was. The end itself is a valid target: with 100
    // bytes, 100 is accepted and 101 refused.
    auto* memory = static_cast<MemoryStream*>(stream);
    if (offset > ZPOS64_T(std::numeric_limits<qint64>::max()))
        return -1;
    qint64 base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
        base = 0;
        break;
    case ZLIB_FILEFUNC_SEEK_CUR:
        base = memory->position;
        break;
    case ZLIB_FILEFUNC_SEEK_END:
        base = memory->bytes.size();
        break;
    default:
        return -1;
    }
    const qint64 target = base + qint64(offset);
    if (target < 0 || target > memory->bytes.size())
        return -1;
    memory->position = target;
    return 0;
}

int ZCALLBACK memory_close(voidpf, voidpf)
{
    return 0;
}

int ZCALLBACK memory_error(voidpf, voidpf)
{
    return 0;
}

// Unix mode bits in the high half of the external attributes.
bool is_link_mode(uLong external)
{
    // The mask keeps the file type bits: 0120777 gives 0120000, a link, while 0100644 gives
    // 0100000, a regular file.
    return ((external >> 16) & 0170000) == 0120000;
}

}  // namespace

// Keeps the minizip handle together with the bytes it reads. The callbacks hold a pointer to
// memory, so a Handle must stay at one address while file is open.
struct ZipReader::Handle {
    MemoryStream memory;
    unzFile file = nullptr;
    QVector<unz64_file_pos> positions;

    ~Handle()
    {
        // Members are destroyed after this body, so memory still exists for the callbacks that
        // unzClose makes.
        if (file)
            unzClose(file);
    }
};

ZipReader::ZipReader(const ZipLimits& limits) : m_limits(limits) {}
ZipReader::~ZipReader() = default;

bool ZipReader::fail(const QString& text)
{
    m_error = m_name + QStringLiteral(": ") + text;
    return false;
}

bool ZipReader::open_file(const QString& path)
{
    m_name = path;
    QByteArray bytes;
    QString why;
    platform::FileReadError kind = platform::FileReadError::None;
    if (!platform::read_regular_file(path, 0, &bytes, &why, &kind))
        return fail(why);
    return open_bytes(bytes, path);
}

bool ZipReader::open_bytes(const QByteArray& bytes, const QString& name)
{
    m_name = name;
    m_error.clear();
    m_entries.clear();
    m_open = -1;
    m_total_read = 0;
    m_archive_size = bytes.size();
    // Replacing the handle also closes an archive opened earlier.
    m_handle = std::make_unique<Handle>();
    // The bytes must be in place before unzOpen2_64, which reads the directory while opening.
    m_handle->memory.bytes = bytes;

    zlib_filefunc64_def functions {};
    functions.zopen64_file = memory_open;
    functions.zread_file = memory_read;
    functions.zwrite_file = memory_write;
    functions.ztell64_file = memory_tell;
    functions.zseek64_file = memory_seek;
    functions.zclose_file = memory_close;
    functions.zerror_file = memory_error;
    functions.opaque = &m_handle->memory;
    m_handle->file = unzOpen2_64(name.toUtf8().constData(), &functions);
    if (!m_handle->file)
        return fail(ZipTr::tr("ce n'est pas une archive ZIP"));
    return list_entries();
}

bool ZipReader::list_entries()
{
    unzFile file = m_handle->file;
    // Names without the UTF-8 mark are in the ZIP format's own code page.
    QTextCodec* dos = QTextCodec::codecForName("IBM 437");
    // The room the entries take at the least: each one's local header and
    // data, and its record in the directory. Entries laid side by side fit
    // in the archive; entries sharing one local entry would each unpack it.
    qint64 room = 0;
    int status = unzGoToFirstFile(file);
    while (status == UNZ_OK) {
        if (m_entries.size() >= m_limits.max_entries)
            return fail(ZipTr::tr("plus de %1 entrées : archive refusée").arg(m_limits.max_entries));
        unz_file_info64 info {};
        char name[65536];
        if (unzGetCurrentFileInfo64(file, &info, name, sizeof(name), nullptr, 0, nullptr, 0) != UNZ_OK)
            return fail(ZipTr::tr("entrée %1 illisible").arg(m_entries.size() + 1));
        unz64_file_pos position {};
        if (unzGetFilePos64(file, &position) != UNZ_OK)
            return fail(ZipTr::tr("entrée %1 illisible").arg(m_entries.size() + 1));
        // The length comes from the record, not from a terminator, so a zero byte inside a name
        // does not cut it short.
        const QByteArray raw(name, int(std::min<uLong>(info.size_filename, sizeof(name) - 1)));
        ZipEntry entry;
        entry.name = (info.flag & 0x800) || !dos ? QString::fromUtf8(raw) : dos->toUnicode(raw);
        // A size beyond qint64 is held at its maximum; wrapped to a negative number it would pass
        // the size checks in open_entry().
        entry.size = info.uncompressed_size > ZPOS64_T(std::numeric_limits<qint64>::max())
                         ? std::numeric_limits<qint64>::max()
                         : qint64(info.uncompressed_size);
        entry.is_folder = entry.name.endsWith(QLatin1Char('/')) || entry.name.endsWith(QLatin1Char('\\'));
        entry.is_symlink = is_link_mode(info.external_fa);
        entry.is_encrypted = (info.flag & 1) != 0;
        // Adds the least room this entry can take. In an archive of 1000 bytes, two entries with
        // 5-byte names that both claim 600 compressed bytes add 681 each, and the second brings
        // room to 1362: refused. Cutting the compressed size to one byte more than the archive
        // still fails the test but keeps the sum from overflowing.
        room += 30 + 46 + qint64(info.size_filename) + qint64(info.size_file_extra) + qint64(info.size_file_comment)
                + qint64(std::min<ZPOS64_T>(info.compressed_size, ZPOS64_T(m_archive_size) + 1));
        // Both values go into one arg() call: the name comes from the archive, and a "%1" inside
        // it would be replaced by a second call.
        if (room > m_archive_size)
            return fail(ZipTr::tr("des entrées partagent leurs octets (l'entrée %1, %2, en recouvre d'autres) : "
                                  "archive refusée")
                            .arg(QString::number(m_entries.size() + 1), entry.name.left(200)));
        // The two vectors grow together, since open_entry() uses one index for both.
        m_entries.append(entry);
        m_handle->positions.append(position);
        status = unzGoToNextFile(file);
    }
    if (status != UNZ_END_OF_LIST_OF_FILE)
        return fail(ZipTr::tr("répertoire des entrées endommagé (erreur %1)").arg(status));
    return true;
}

int ZipReader::find(const QString& entry_name) const
{
    // The exact pass covers the whole list first, so an exact name wins over an earlier one that
    // differs in case. Among equal names the first is returned.
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).name == entry_name)
            return i;
    }
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).name.compare(entry_name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool ZipReader::read(int index, qint64 max_bytes, QByteArray* bytes)
{
    bytes->clear();
    if (!open_entry(index, max_bytes))
        return false;
    char chunk[65536];
    int got = 0;
    while ((got = read_entry(chunk, sizeof(chunk))) > 0)
        bytes->append(chunk, got);
    // After a negative count read_entry() has already closed the entry and set the error.
    // Otherwise close_entry() gives the checksum result, and a failure there also discards the
    // bytes gathered.
    if (got < 0 || !close_entry()) {
        bytes->clear();
        return false;
    }
    return true;
}

bool ZipReader::open_entry(int index, qint64 max_bytes)
{
    if (m_open >= 0)
        close_entry();
    if (!m_handle || !m_handle->file || index < 0 || index >= m_entries.size())
        return fail(ZipTr::tr("aucune entrée %1").arg(index + 1));
    const ZipEntry& entry = m_entries.at(index);
    if (entry.is_symlink)
        return fail(entry.name + QStringLiteral(": ") + ZipTr::tr("lien symbolique"));
    if (entry.is_encrypted)
        return fail(entry.name + QStringLiteral(": ") + ZipTr::tr("entrée chiffrée"));
    if (entry.size > max_bytes)
        return fail(entry.name + QStringLiteral(": ") + ZipTr::tr("plus de %1 octets").arg(max_bytes));
    // Written as a subtraction because entry.size can be the qint64 maximum, and adding to it
    // would overflow.
    if (entry.size > total_max_bytes() - m_total_read)
        return fail(entry.name + QStringLiteral(": ") + total_refusal());
    unzFile file = m_handle->file;
    if (unzGoToFilePos64(file, &m_handle->positions.at(index)) != UNZ_OK || unzOpenCurrentFile(file) != UNZ_OK)
        return fail(entry.name + QStringLiteral(": ") + ZipTr::tr("l'entrée ne peut pas être ouverte"));
    m_open = index;
    m_open_max = max_bytes;
    m_open_read = 0;
    return true;
}

int ZipReader::read_entry(char* buffer, int size)
{
    if (m_open < 0)
        return -1;
    const QString name = m_entries.at(m_open).name;
    const int got = unzReadCurrentFile(m_handle->file, buffer, unsigned(std::max(size, 0)));
    // The recorded size may lie: stop past the cap.
    if (got > 0 && m_open_read + got > m_open_max) {
        // With a cap of 100000 and chunks of 65536, the first chunk passes and a second full one
        // would make 131072, so it is refused. The entry is closed here, and later calls return -1
        // until another one is opened.
        unzCloseCurrentFile(m_handle->file);
        m_open = -1;
        fail(name + QStringLiteral(": ") + ZipTr::tr("plus de %1 octets").arg(m_open_max));
        return -1;
    }
    if (got > 0 && m_total_read + got > total_max_bytes()) {
        unzCloseCurrentFile(m_handle->file);
        m_open = -1;
        fail(name + QStringLiteral(": ") + total_refusal());
        return -1;
    }
    if (got > 0)
        m_total_read += got;
    if (got < 0) {
        unzCloseCurrentFile(m_handle->file);
        m_open = -1;
        fail(name + QStringLiteral(": ") + ZipTr::tr("entrée endommagée (erreur %1)").arg(got));
        return -1;
    }
    m_open_read += got;
    return got;
}

bool ZipReader::close_entry()
{
    if (m_open < 0)
        return true;
    const QString name = m_entries.at(m_open).name;
    // Cleared before the result is known: the entry counts as closed even when its checksum fails.
    m_open = -1;
    int closed = unzCloseCurrentFile(m_handle->file);
#ifdef QUILLON_FUZZ_SKIP_CHECKSUMS
    // A fuzzing build: an entry changed in place still reaches the reader behind the archive.
    if (closed == UNZ_CRCERROR)
        closed = UNZ_OK;
#endif
    if (closed != UNZ_OK)
        return fail(name + QStringLiteral(": ") + ZipTr::tr("entrée endommagée (erreur %1)").arg(closed));
    return true;
}

qint64 ZipReader::total_max_bytes() const
{
    // The division tests for overflow before the product is made, and the 1 keeps a ratio of zero
    // from dividing by zero.
    const qint64 by_ratio = m_archive_size > std::numeric_limits<qint64>::max() / std::max<qint64>(1, m_limits.max_ratio)
                                ? std::numeric_limits<qint64>::max()
                                : m_archive_size * m_limits.max_ratio;
    // With a ratio of 100, a free amount of 1000000 and a maximum of 10000000, an archive of 2000
    // bytes may give 1000000, one of 50000 bytes 5000000, and one of 500000 bytes 10000000.
    return std::min(m_limits.max_total_bytes, std::max(m_limits.ratio_free_bytes, by_ratio));
}

QString ZipReader::total_refusal() const
{
    return ZipTr::tr("l'archive décompressée ferait plus de %1 octets (%2 fois ses propres %3 octets, au plus %4) : "
                     "archive refusée")
        .arg(total_max_bytes())
        .arg(m_limits.max_ratio)
        .arg(m_archive_size)
        .arg(m_limits.max_total_bytes);
}
