#include "support/zip_files.h"

#include "foundation/tools_zip.h"
#include "support/test_env.h"

#include <QTemporaryDir>

#include <minizip/zip.h>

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
        info.external_fa = part.symlink ? (uLong(0120777) << 16) : (uLong(0100644) << 16);
        // Made on Unix (so the mode bits count), names in UTF-8.
        if (zipOpenNewFileInZip4_64(zip, part.name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, 8,
                                    Z_DEFAULT_STRATEGY, nullptr,
                                    0, (3 << 8) | 20, 0x800, 0)
                != ZIP_OK
            || zipWriteInFileInZip(zip, part.bytes.constData(), unsigned(part.bytes.size())) != ZIP_OK
            || zipCloseFileInZip(zip) != ZIP_OK) {
            zipClose(zip, nullptr);
            return QByteArray();
        }
    }
    if (zipClose(zip, nullptr) != ZIP_OK)
        return QByteArray();
    return read_file(path);
}

QVector<ZipPart> read_zip(const QByteArray& archive)
{
    QVector<ZipPart> parts;
    ZipReader reader;
    if (!reader.open_bytes(archive, QStringLiteral("archive")))
        return parts;
    for (int i = 0; i < reader.entries().size(); ++i) {
        QByteArray bytes;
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
    for (ZipPart& part : parts) {
        if (part.name == name)
            part.bytes = edit(part.bytes);
    }
    return make_zip(parts);
}

}  // namespace testsupport
