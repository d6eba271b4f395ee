/*
 * Finds the backups of a catalog by matching the file names of its backup folder against a
 * BackupSeries, and writes their dates for display. One file per index is gathered in an ordered
 * map first and turned into entries afterwards, so the list comes out by ascending index whatever
 * order the folder gives. Nothing is kept between calls.
 */
#include "conversion/backup_restore_files.h"

#include "catalog/catalog_files.h"
#include "foundation/main_datas_languages.h"
#include "foundation/tools_backup.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMap>

QVector<BackupEntry> backup_restore_list(const QString& catalog_folder, const QString& catalog_name)
{
    QVector<BackupEntry> entries;
    if (catalog_folder.isEmpty() || catalog_name.isEmpty())
        return entries;
    const QString folder =
        platform::with_trailing_slash(platform::resolve_case_insensitive(backup_folder_in(catalog_folder)));
    if (!QFileInfo(folder).isDir())
        return entries;

    // The names the catalog's backups are made under.
    const BackupSeries series(catalog_name, QStringLiteral(".xml"), backup_copies);
    // Index -> (exact spelling, file name).
    QMap<qint64, QPair<bool, QString>> found;
    // Without Hidden and System, entryList would leave out hidden files and, on Unix, broken links
    // and special files.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& file : files) {
        const qint64 index = series.index_of(file, Qt::CaseInsensitive);
        if (index < 0)
            continue;
        const bool exact = file == series.copy_name(index);
        // A link or a special file is nobody's backup: it is not offered.
        const QString left = platform::left_as_it_is(folder + file);
        if (!left.isEmpty()) {
            platform::log_line({QStringLiteral("backup_restore_list"), folder + file + QStringLiteral(" : ") + left});
            continue;
        }
        // The first file seen for an index stays unless the exact spelling turns up later: for a
        // catalog Walls, Walls.xml replaces walls.xml, never the reverse.
        const auto known = found.constFind(index);
        if (known == found.cend() || (exact && !known->first))
            found.insert(index, {exact, file});
    }
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        BackupEntry entry;
        entry.index = series.index_text(it.key());
        entry.path = folder + it->second;
        entry.modified = QFileInfo(entry.path).lastModified();
        entries.append(entry);
    }
    return entries;
}

QString backup_restore_date(const QDateTime& date, const QString& langue)
{
    const QDateTime local = date.toLocalTime();
    // The quotes make à literal text in the format.
    if (langue == QLatin1String("FR"))
        return QLocale::c().toString(local, QStringLiteral("dd-MM-yyyy 'à' HH:mm:ss"));
    return interface_date_time(local, langue);
}
