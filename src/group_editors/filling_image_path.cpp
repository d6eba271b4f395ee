/*
 * Turns a chosen image path into its stored text and a stored text back into a file. Storing
 * shortens the path by comparing prefixes; resolving builds candidate paths and returns the first
 * that is a file.
 */
#include "group_editors/filling_image_path.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString two_backslashes = QStringLiteral("\\\\");
const QString one_backslash = QStringLiteral("\\");

}  // namespace

QString image_path_stored(const QString& chosen, const ImageFolders& folders)
{
    QString converted = chosen;
    converted.replace(two_backslashes, one_backslash);
    converted = platform::to_windows_drive(platform::to_internal(converted));
    // The folders take the same drive form as the path, otherwise the prefixes could not match.
    const QString catalog_folder = platform::to_windows_drive(folders.catalog_design);
    const QString std_folder = platform::to_windows_drive(folders.std_design);
    // The catalog folder wins when both match. Every text starts with an empty one, so without the
    // isEmpty test an empty catalog folder would keep the standard folder from being tried.
    if (!catalog_folder.isEmpty() && converted.startsWith(catalog_folder, Qt::CaseInsensitive))
        converted = converted.mid(catalog_folder.size());
    else if (!std_folder.isEmpty() && converted.startsWith(std_folder, Qt::CaseInsensitive))
        converted = converted.mid(std_folder.size());
    converted.replace(one_backslash, two_backslashes);
    return converted;
}

QString image_path_resolve(const QString& stored, const ImageFolders& folders)
{
    if (stored.isEmpty())
        return QString();
    QString path = stored;
    path.replace(two_backslashes, one_backslash);
    path = platform::from_windows_drive(path);
    QStringList candidates;
    // A relative path means nothing in the program's own folder.
    if (QDir::isAbsolutePath(path))
        candidates.append(path);
    else {
        if (!folders.catalog_design.isEmpty())
            candidates.append(folders.catalog_design + path);
        if (!folders.std_design.isEmpty())
            candidates.append(folders.std_design + path);
    }
    for (const QString& candidate : qAsConst(candidates)) {
        // A candidate that is missing or a directory is passed over and the next one tried.
        const QString found = platform::resolve_case_insensitive(QDir::cleanPath(candidate));
        if (QFileInfo(found).isFile())
            return found;
    }
    return QString();
}
