/*
 * Builds ZIP archives for tests and reads them back. Two writers hand the entries to minizip,
 * which writes to a path; make_zip then returns the bytes of its temporary file. The other two lay
 * out the records by hand in memory: one points many directory records at a single local entry,
 * the other stores each entry plainly and can exceed the 16-bit entry count. In both, the
 * directory must hold the exact offsets of the local headers, so the order of appending matters.
 * Reading goes through ZipReader, and rewrite_zip_part chains read_zip, an edit and make_zip.
 */
#include "support/zip_files.h"

#include "foundation/tools_zip.h"
#include "support/test_env.h"

#include <QTemporaryDir>

#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>

namespace testsupport {

QByteArray make_zip(const QVector<ZipPart>& parts, bool stored)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/archive.zip");
    zipFile zip = zipOpen64(path.toUtf8().constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return QByteArray();
    for (const ZipPart& part : parts) {
        zip_fileinfo info {};
        // The upper 16 bits hold the Unix mode: 0100644 (0x81A4), a regular file, becomes
        // 0x81A40000. The uLong cast comes before the shift because that value does not fit a
        // signed 32-bit int.
        info.external_fa = part.symlink ? (uLong(0120777) << 16) : (uLong(0100644) << 16);
        // Made on Unix (so the mode bits count), names in UTF-8.
        if (zipOpenNewFileInZip4_64(zip, part.name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, 8,
                                    Z_DEFAULT_STRATEGY, nullptr,
                                    0, (3 << 8) | 20, 0x800, 0)
                != ZIP_OK
            || zipWriteInFileInZip(zip, part.bytes.constData(), unsigned(part.bytes.size())) != ZIP_OK
            || zipCloseFileInZip(zip) != ZIP_OK) {
            // The handle is closed on failure too, so that minizip lets go of the file before dir
            // removes it.
            zipClose(zip, nullptr);
            return QByteArray();
        }
    }
    // zipClose writes the directory, so an archive whose entries all went well can still fail
    // here.
    if (zipClose(zip, nullptr) != ZIP_OK)
        return QByteArray();
    return read_file(path);
}

bool write_zip_of_one_fill(const QString& path, const QString& name, qint64 size, char fill)
{
    zipFile zip = zipOpen64(path.toUtf8().constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    zip_fileinfo info {};
    info.external_fa = uLong(0100644) << 16;
    // The last argument asks for ZIP64 sizes in the entry's header. It must be settled before any
    // data is written, hence the test on size up front.
    bool ok = zipOpenNewFileInZip4_64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                      Z_DEFLATED, Z_BEST_COMPRESSION, 0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr,
                                      0, (3 << 8) | 20, 0x800, size >= 0xFFFFFFFFLL ? 1 : 0)
              == ZIP_OK;
    const QByteArray piece(1 << 20, fill);
    // For 2.5 MiB this writes 1, 1 and 0.5 MiB; left then drops below zero and ends the loop. A
    // size of zero writes an empty entry.
    for (qint64 left = size; ok && left > 0; left -= piece.size())
        ok = zipWriteInFileInZip(zip, piece.constData(), unsigned(std::min<qint64>(left, piece.size()))) == ZIP_OK;
    // The close call stands before "&& ok" so that it runs even after a failed write; the same
    // holds for zipClose below.
    ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

QByteArray make_zip_sharing_one_entry(const QByteArray& bytes, const QStringList& names)
{
    if (names.isEmpty() || names.size() > 0xFFFF)
        return QByteArray();
    const QByteArray first = names.first().toUtf8();
    // Lengths are compared in UTF-8 bytes, not characters, because common writes the first name's
    // byte count into every directory record.
    for (const QString& name : names) {
        if (name.toUtf8().size() != first.size())
            return QByteArray();
    }
    // Raw deflate, as ZIP stores it.
    QByteArray packed(int(compressBound(uLong(bytes.size()))) + 64, '\0');
    z_stream stream {};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    // Z_FINISH in a single call succeeds only when the whole output fits, which is why packed is
    // sized from compressBound.
    const bool deflated = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    packed.resize(int(stream.total_out));
    deflateEnd(&stream);
    if (!deflated)
        return QByteArray();
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));

    // Appends the low size bytes, lowest first: 0x04034b50 in 4 bytes gives 50 4B 03 04, that is
    // "PK" and two control bytes.
    const auto put = [](QByteArray& out, quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            out.append(char((value >> (8 * i)) & 0xFF));
    };
    // Fields common to the local header and the directory records, from "version needed" to the name's length.
    const auto common = [&](QByteArray& out) {
        put(out, 20, 2);      // version needed
        put(out, 0x800, 2);   // names in UTF-8
        put(out, 8, 2);       // deflated
        put(out, 0, 2);       // time
        put(out, 0x5821, 2);  // date
        put(out, crc, 4);
        put(out, quint32(packed.size()), 4);
        put(out, quint32(bytes.size()), 4);
        put(out, quint32(first.size()), 2);
    };
    QByteArray archive;
    put(archive, 0x04034b50, 4);
    common(archive);
    put(archive, 0, 2);  // no extra field
    archive += first + packed;
    // The directory begins after the 30-byte header, the name and the packed data: a 5-byte name
    // and 20 packed bytes put it at 55.
    const quint32 directory_at = quint32(archive.size());
    for (const QString& name : names) {
        put(archive, 0x02014b50, 4);
        put(archive, (3 << 8) | 20, 2);  // made on Unix
        common(archive);
        put(archive, 0, 2);  // extra
        put(archive, 0, 2);  // comment
        put(archive, 0, 2);  // disk
        put(archive, 0, 2);  // internal attributes
        put(archive, quint32(0100644) << 16, 4);
        put(archive, 0, 4);  // every entry at the one local header
        archive += name.toUtf8();
    }
    const quint32 directory_size = quint32(archive.size()) - directory_at;
    put(archive, 0x06054b50, 4);
    put(archive, 0, 2);
    put(archive, 0, 2);
    put(archive, quint32(names.size()), 2);
    put(archive, quint32(names.size()), 2);
    put(archive, directory_size, 4);
    put(archive, directory_at, 4);
    put(archive, 0, 2);
    return archive;
}

QByteArray make_stored_zip(const QVector<ZipPart>& parts)
{
    const auto put = [](QByteArray& out, quint64 value, int size) {
        for (int i = 0; i < size; ++i)
            out.append(char((value >> (8 * i)) & 0xFF));
    };
    QByteArray archive;
    // Grows beside archive and is appended after the last entry, when its own offset is known.
    QByteArray directory;
    for (const ZipPart& part : parts) {
        const QByteArray name = part.name.toUtf8();
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(part.bytes.constData()),
                                          uInt(part.bytes.size())));
        const auto common = [&](QByteArray& out) {
            put(out, 20, 2);      // version needed
            put(out, 0x800, 2);   // names in UTF-8
            put(out, 0, 2);       // stored
            put(out, 0, 2);       // time
            put(out, 0x5821, 2);  // date
            put(out, crc, 4);
            put(out, quint32(part.bytes.size()), 4);
            put(out, quint32(part.bytes.size()), 4);
            put(out, quint32(name.size()), 2);
        };
        put(directory, 0x02014b50, 4);
        put(directory, (3 << 8) | 20, 2);
        common(directory);
        put(directory, 0, 2);  // extra
        put(directory, 0, 2);  // comment
        put(directory, 0, 2);  // disk
        put(directory, 0, 2);  // internal attributes
        put(directory, quint32(0100644) << 16, 4);
        // The archive's present size is this entry's offset, so the directory record must be built
        // before the local header is appended.
        put(directory, quint32(archive.size()), 4);
        directory += name;
        put(archive, 0x04034b50, 4);
        common(archive);
        put(archive, 0, 2);
        archive += name + part.bytes;
    }
    const quint64 directory_at = quint64(archive.size());
    archive += directory;
    const quint64 count = quint64(parts.size());
    // 0xFFFF in the 16-bit count is the mark for "see the ZIP64 record", so a count of exactly
    // 65,535 needs that record as well.
    if (count >= 0xFFFF) {
        const quint64 record_at = quint64(archive.size());
        put(archive, 0x06064b50, 4);
        put(archive, 44, 8);  // the record's size after this field
        put(archive, 45, 2);
        put(archive, 45, 2);
        put(archive, 0, 4);
        put(archive, 0, 4);
        put(archive, count, 8);
        put(archive, count, 8);
        put(archive, quint64(directory.size()), 8);
        put(archive, directory_at, 8);
        put(archive, 0x07064b50, 4);
        put(archive, 0, 4);
        // The locator gives the offset of the ZIP64 record, taken before that record was appended.
        put(archive, record_at, 8);
        put(archive, 1, 4);
    }
    put(archive, 0x06054b50, 4);
    put(archive, 0, 2);
    put(archive, 0, 2);
    // With 70,000 entries this field holds 65,535 and the ZIP64 record holds 70,000.
    put(archive, std::min<quint64>(count, 0xFFFF), 2);
    put(archive, std::min<quint64>(count, 0xFFFF), 2);
    put(archive, quint64(directory.size()), 4);
    put(archive, directory_at, 4);
    put(archive, 0, 2);
    return archive;
}

QVector<ZipPart> read_zip(const QByteArray& archive)
{
    QVector<ZipPart> parts;
    ZipReader reader;
    if (!reader.open_bytes(archive, QStringLiteral("archive")))
        return parts;
    for (int i = 0; i < reader.entries().size(); ++i) {
        QByteArray bytes;
        // One unreadable entry discards them all, so a caller never sees part of an archive.
        if (!reader.read(i, qint64(1) << 30, &bytes))
            return {};
        parts.append({reader.entries().at(i).name, bytes});
    }
    return parts;
}

QByteArray rewrite_zip_part(const QByteArray& archive, const QString& name,
                            const std::function<QByteArray(const QByteArray&)>& edit)
{
    QVector<ZipPart> parts = read_zip(archive);
    // Every entry of that name is edited; without a match the entries keep their bytes. The result
    // is always compressed, and since read_zip leaves symlink false, links come back as regular
    // files.
    for (ZipPart& part : parts) {
        if (part.name == name)
            part.bytes = edit(part.bytes);
    }
    return make_zip(parts);
}

}  // namespace testsupport
