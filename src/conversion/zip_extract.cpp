/*
 * Unpacks an archive below a folder. zip_extract_all opens the reader with the limits and hands it
 * to extract, which looks through the whole entry table before it writes, then takes the entries
 * in archive order, turning each name into a relative path and making a folder or streaming a
 * file. The first failure ends the run, and its reason goes up through error.
 */
#include "conversion/zip_extract.h"

#include "foundation/tools_zip.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

struct ZipTr {
    Q_DECLARE_TR_FUNCTIONS(zip_reader)
};

bool extract(ZipReader& zip, const QString& folder, QString* error, const ZipExtractLimits& limits)
{
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const QVector<ZipEntry>& entries = zip.entries();
    // Links could point anywhere: the whole archive is refused before anything is written.
    for (const ZipEntry& entry : entries) {
        if (entry.is_symlink)
            return fail(zip.name() + QStringLiteral(": ") + entry.name + QStringLiteral(": ")
                        + ZipTr::tr("lien symbolique refusé"));
    }

    const QString base = platform::with_trailing_slash(QDir::cleanPath(folder));
    if (!QFileInfo(base).isDir())
        return fail(base + QStringLiteral(": ") + ZipTr::tr("dossier introuvable"));
    for (int i = 0; i < entries.size(); ++i) {
        const ZipEntry& entry = entries.at(i);
        // A name with nothing left, such as "../", is skipped and does not count as a failure.
        const QString relative = zip_entry_relative_path(entry.name);
        if (relative.isEmpty())
            continue;
        const QString target = base + relative;
        QString why;
        if (entry.is_folder) {
            if (!platform::make_own_folder(target, &why))
                return fail(why);
            continue;
        }
        // The parent is made here because an archive may list a file without, or before, an entry
        // for its folder.
        const QString parent = QFileInfo(target).path();
        if (!platform::make_own_folder(parent, &why))
            return fail(why);
        // Unpacked piece by piece straight to the file: an entry is never held whole.
        if (!zip.open_entry(i, limits.max_total_bytes))
            return fail(zip.error_text());
        bool zip_failed = false;
        // Returns the bytes read, 0 at the end and -1 on failure. The entry is closed before 0 is
        // returned, so a failure found on closing still keeps the file from counting as complete.
        // zip_failed records that the archive, not the writing, failed.
        const platform::PieceSource next = [&](char* buffer, qint64 size, QString* why) -> qint64 {
            const int got = zip.read_entry(buffer, int(std::min<qint64>(size, 1 << 20)));
            zip_failed = got < 0 || (got == 0 && !zip.close_entry());
            if (zip_failed) {
                *why = zip.error_text();
                return -1;
            }
            return got;
        };
        if (!platform::write_file_atomic_from(target, next, &why, platform::WriteTarget::Own)) {
            zip.close_entry();
            return fail(zip_failed ? why : target + QStringLiteral(": ") + why);
        }
    }
    return true;
}

}  // namespace

QString zip_entry_relative_path(const QString& entry_name)
{
    QString name = entry_name;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList kept;
    // For example "C:\a\..\b" splits into "C:", "a", ".." and "b": the first becomes empty, ".."
    // is dropped without taking "a" back, and the result is "a/b".
    for (QString part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Drive letters go wherever the path would start ("/C:/x", "c:d:x").
        while (kept.isEmpty() && part.size() >= 2 && part.at(1) == QLatin1Char(':') && part.at(0).isLetter())
            part.remove(0, 2);
        if (!part.isEmpty() && part != QLatin1String(".") && part != QLatin1String(".."))
            kept.append(part);
    }
    return kept.join(QLatin1Char('/'));
}

bool zip_extract_all(const QString& archive_path, const QString& folder, QString* error,
                     const ZipExtractLimits& limits)
{
    ZipReader zip(limits);
    if (!zip.open_file(archive_path)) {
        if (error)
            *error = zip.error_text();
        return false;
    }
    return extract(zip, folder, error, limits);
}
