/*
 * Finds, makes, reads and writes the files kept beside a catalog in its settings folder: the path
 * file, the display file and the lock file. catalog_side_paths turns a catalog's path into their
 * places, making the settings folder and renaming entries that have older names; two sibling
 * functions only look at what stands. resolve_catalog_paths then picks an installation and reads
 * the path file with that installation's folders as fallbacks. The lock functions keep a JSON list
 * of users, adding or removing the current one. Nothing is remembered between calls: each answer
 * is worked out again from the disk.
 */
#include "foundation/input_bounds.h"
#include "catalog/catalog_files.h"

#include "foundation/database_kinds.h"
#include "foundation/host_versions.h"
#include "foundation/tools_backup.h"
#include "foundation/tools_files.h"
#include "foundation/tools_project.h"
#include "foundation/tools_settings.h"
#include "host/tectora_paths.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/json_read.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/reasons.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using json = nlohmann::ordered_json;

namespace {

void log_files(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("tools"), where, text});
}

// The path as it exists on disk (host names match without regard to case),
// or empty when nothing is there.
QString existing_path(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QString resolved = platform::resolve_case_insensitive(path);
    return QFileInfo::exists(resolved) ? resolved : QString();
}

// Follows links, so a link to a folder passes as a folder; code that must tell them apart uses
// lstat. The result ends with "/", which lets callers append a name directly.
QString existing_folder(const QString& path)
{
    const QString found = existing_path(path);
    return !found.isEmpty() && QFileInfo(found).isDir() ? platform::with_trailing_slash(found) : QString();
}

// Follows links as well: a link to a regular file is found here and is refused only later, by
// read_side_file.
QString existing_file(const QString& path)
{
    const QString found = existing_path(path);
    return !found.isEmpty() && QFileInfo(found).isFile() ? found : QString();
}

// What stands at path, a link or a special file included (host names match
// without regard to case); empty when nothing is there.
QString standing_entry(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QString resolved = platform::resolve_case_insensitive(path);
    struct stat status {};
    // lstat looks at the entry itself, so a link whose target is gone still counts as standing.
    // QFileInfo::exists would call that place empty, and the callers would treat the name as free.
    return ::lstat(QFile::encodeName(resolved).constData(), &status) == 0 ? resolved : QString();
}

// Makes one folder whose parent is there, giving every user what its parent
// gives them: the catalog's other writers use it in turn. False with the
// place and the system's reason in *why.
bool make_folder(const QString& folder, QString* why)
{
    // Cleaning drops the trailing "/". Without that, the parent of "/a/b/" would come out as
    // "/a/b", the folder itself, instead of "/a".
    const QString clean = QDir::cleanPath(folder);
    const QString parent = QFileInfo(clean).path();
    // Only one level is made, so a missing parent is a failure: ENOENT when nothing is there,
    // ENOTDIR when something else stands in its place. The caller must pass a real why, which is
    // written without a null test.
    if (!QFileInfo(parent).isDir()) {
        *why = parent + QStringLiteral(" : ") + platform::system_reason(QFileInfo::exists(parent) ? ENOTDIR : ENOENT);
        return false;
    }
    return platform::make_own_folder(clean, why, platform::FolderParents::Made, platform::FolderRights::AsParent);
}

// One side file: what stands at the current name, else the current name
// after renaming an older file that stands alone. A link or a special file
// at the current name is left as it is, and the older file with it.
QString side_file(const QString& settings_folder, const QString& catalog_name, const QString& current_name,
                  const QString& old_name, const char* where)
{
    if (settings_folder.isEmpty() || catalog_name.isEmpty())
        return QString();
    const QString folder = existing_folder(platform::with_trailing_slash(settings_folder));
    if (folder.isEmpty())
        return QString();
    const QString current = folder + current_name;
    const QString found = standing_entry(current);
    if (!found.isEmpty())
        return found;
    const QString old_file = standing_entry(folder + old_name);
    QString error;
    // A failed rename gives an empty path, not the current name. Otherwise a new file would be
    // started under the current name, and from then on it would hide the older one that still
    // holds the user's settings.
    if (!old_file.isEmpty() && !platform::rename_own_file(old_file, current, &error)) {
        log_files(where, "error : " + old_file + " -> " + current + " : " + error);
        return QString();
    }
    // Reached after a successful rename, but also when neither name exists: the path returned may
    // name a file still to be written.
    return current;
}

// Writes the JSON text through a temporary file that replaces the target only once complete.
bool write_json_file(const QString& path, const json& datas, const char* where, QString* why = nullptr)
{
    QString error;
    if (!platform::write_own_file_atomic(path, settings_dump(datas), &error)) {
        log_files(where, "error : " + path + " : " + error);
        if (why)
            *why = path + QStringLiteral(" : ") + error;
        return false;
    }
    return true;
}

// The last component of a stored path, Windows or internal; empty when there is none.
QString last_component(const QString& stored)
{
    // Empty parts are skipped, so a trailing "/" does no harm: "/data/Prj/Tour/" gives "Tour".
    const QStringList parts = platform::to_internal(stored).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last();
}

bool ends_with_prj(const QString& name)
{
    return name.endsWith(project_folder_ending, Qt::CaseInsensitive);
}

// A stored folder that exists on this system, with a trailing "/"; empty otherwise.
// Windows paths with a drive name exist nowhere here and are not looked up.
QString existing_stored_folder(const QString& stored)
{
    const QString internal = platform::to_internal(stored);
    // A relative path would be looked up from the program's current folder and could match
    // something unrelated, so it counts as not existing.
    if (internal.isEmpty() || QDir::isRelativePath(internal))
        return QString();
    return existing_folder(internal);
}

QString json_text(const json& datas, const char* key, const QString& where)
{
    // A missing key, a null and a value of another type all come back empty, which callers turn
    // into a default. Only the wrong type is logged.
    const auto found = datas.find(key);
    if (found == datas.end() || found->is_null())
        return QString();
    if (!found->is_string()) {
        log_files(where, QStringLiteral("error : \"%1\" is not a text").arg(QLatin1String(key)));
        return QString();
    }
    return found->get<QString>();
}

QString version_or(const QString& stored, const QString& default_version, const QStringList& installed)
{
    // A stored version that is not among the installed ones is replaced by the default.
    return !stored.isEmpty() && installed.contains(stored) ? stored : default_version;
}

// A side file's bytes: a regular file of a size no side file comes near,
// never read through a link.
bool read_side_file(const QString& path, QByteArray* bytes, QString* error = nullptr)
{
    const QString left = catalog_side_file_left(path);
    if (!left.isEmpty()) {
        if (error)
            *error = left;
        return false;
    }
    // Opened as it was looked at: a link put there since is not followed.
    return platform::read_regular_file(path, catalog_side_file_max_bytes, bytes, error, nullptr,
                                       platform::ReadLinks::Refuse);
}

// The version a path file names, when it can be read at all (nothing is written).
QString stored_version(const QString& path_file)
{
    // Reads the version alone, ahead of the full read: resolve_catalog_paths needs it to choose
    // the folders that read_catalog_paths_file then falls back on. Whether the version is
    // installed is left to the caller.
    const QString file_path = existing_file(path_file);
    QByteArray bytes;
    if (file_path.isEmpty() || !read_side_file(file_path, &bytes))
        return QString();
    const json datas = platform::parse_json(bytes);
    if (datas.is_object()) {
        const auto found = datas.find("tectora_version");
        return found != datas.end() && found->is_string() ? found->get<QString>() : QString();
    }
    // Valid JSON that is not an object, such as a list or a number, is not the older two-line
    // form, so no version is taken from it.
    if (!datas.is_discarded())
        return QString();
    const QStringList lines = decode_text_bytes(bytes).split(QLatin1Char('\n'));
    // In the older form the folder is on the first line and the version on the second; trimming
    // also removes the "\r" of a Windows line end.
    return lines.size() >= 2 ? lines.at(1).trimmed() : QString();
}

// The side paths of a catalog as they stand, nothing made or renamed: what
// stands at each name, else the name. With older_names, a settings folder
// or a file that stands only under its older name is taken there.
CatalogSidePaths side_paths_standing(const QString& catalog_path, const QString& catalog_folder,
                                     const QString& catalog_name, bool older_names)
{
    // Without a catalog name or an existing catalog folder the whole set is empty. Past this point
    // every path is filled, even for files that do not exist.
    if (catalog_folder.isEmpty() || catalog_name.isEmpty() || !QFileInfo(catalog_folder).isDir())
        return CatalogSidePaths();
    CatalogSidePaths paths;
    paths.catalog_path = catalog_path;
    paths.catalog_folder = catalog_folder;
    paths.catalog_name = catalog_name;
    const QString folder = platform::with_trailing_slash(catalog_folder);
    QString settings = existing_folder(catalog_settings_folder_in(folder));
    if (settings.isEmpty() && older_names)
        settings = existing_folder(folder + catalog_settings_folder_old_name);
    // With no settings folder found, the paths are still built under its current name, although
    // nothing is created there.
    if (settings.isEmpty())
        settings = catalog_settings_folder_in(folder);
    paths.catalog_settings_folder = settings;
    const auto file = [&settings, older_names](const QString& current, const QString& old) {
        QString found = standing_entry(settings + current);
        // The test on old matters for the lock file, which is passed without an older name. The
        // settings folder joined to an empty name is the folder itself, which may well exist and
        // would be returned as the lock file.
        if (found.isEmpty() && older_names && !old.isEmpty())
            found = standing_entry(settings + old);
        return found.isEmpty() ? settings + current : found;
    };
    paths.catalog_setting_path_file =
        file(catalog_path_name(catalog_name).file(), catalog_path_old_name(catalog_name));
    paths.catalog_setting_display_file =
        file(catalog_display_name(catalog_name).file(), catalog_display_old_name(catalog_name));
    paths.catalog_setting_lock_file = file(catalog_lock_name(catalog_name), QString());
    return paths;
}

}  // namespace

// Names

CatalogSideName catalog_display_name(const QString& catalog_name)
{
    // Base and extension stay apart because the backup series is built from the two separately.
    // For the catalog "Murs" they are "Murs_display" and ".xml".
    return {catalog_name + QStringLiteral("_display"), QStringLiteral(".xml")};
}

CatalogSideName catalog_path_name(const QString& catalog_name)
{
    return {catalog_name + QStringLiteral("_path"), QStringLiteral(".ini")};
}

QString catalog_lock_name(const QString& catalog_name)
{
    return catalog_name + QStringLiteral(".lck");
}

QString catalog_path_backup_name(const QString& catalog_name)
{
    // Shares its base with the path file and differs in the ending only: "Murs_path.bak" stands
    // beside "Murs_path.ini".
    return catalog_path_name(catalog_name).base + QStringLiteral(".bak");
}

QString catalog_display_old_name(const QString& catalog_name)
{
    return QStringLiteral("affichage_") + catalog_name + QStringLiteral(".xml");
}

QString catalog_path_old_name(const QString& catalog_name)
{
    return QStringLiteral("chemin_") + catalog_name + QStringLiteral(".ini");
}

QString catalog_path_backup_old_name(const QString& catalog_name)
{
    return QStringLiteral("chemin_") + catalog_name + QStringLiteral(".bak");
}

QString catalog_settings_folder_in(const QString& catalog_folder)
{
    // An empty catalog folder stays empty; joined to the settings name it would give a path that
    // belongs to no catalog.
    return catalog_folder.isEmpty()
               ? QString()
               : platform::with_trailing_slash(catalog_folder) + catalog_settings_folder_name + QLatin1Char('/');
}

QString catalog_display_backup_file(const QString& settings_folder, const QString& catalog_name, const QString& index)
{
    const CatalogSideName name = catalog_display_name(catalog_name);
    const BackupSeries series(name.base, name.extension);
    // A negative number means that the text names no copy of the series, and the answer is then an
    // empty path.
    const qint64 number = series.index_of_text(index);
    return number < 0 || settings_folder.isEmpty() ? QString()
                                                   : backup_folder_in(settings_folder) + series.copy_name(number);
}

QString catalog_side_file_left(const QString& path)
{
    return platform::left_as_it_is(path);
}

// Settles the settings folder in a fixed order: a link in its place is refused, an existing folder
// is used, a folder under the older name is renamed, and only then is a new one made. An empty
// catalog folder returns at once without a reason in why.
QString get_catalog_setting_folder(const QString& catalog_folder, QString* why)
{
    QString reason;
    // The place and the system's reason of a failure go to the caller that asks for them.
    const auto failed = [&reason, why]() {
        if (why)
            *why = reason;
        return QString();
    };
    if (catalog_folder.isEmpty())
        return QString();
    const QString folder = platform::with_trailing_slash(platform::to_internal(catalog_folder));
    const QString found_folder = existing_folder(folder);
    if (!found_folder.isEmpty()) {
        // A link in the settings folder's place would take the side files
        // wherever it points: it is left as it is, and the catalog goes without them.
        const QString standing =
            QDir::cleanPath(platform::resolve_case_insensitive(found_folder + catalog_settings_folder_name));
        struct stat status {};
        // This test comes before existing_folder, which follows links and would accept a link to a
        // folder as the settings folder itself.
        if (::lstat(QFile::encodeName(standing).constData(), &status) == 0 && S_ISLNK(status.st_mode)) {
            reason = standing + QStringLiteral(" : ")
                     + platform::write_target_problem(standing, platform::WriteTarget::Own);
            log_files("get_catalog_setting_folder", "error : " + reason);
            return failed();
        }
        const QString settings = existing_folder(found_folder + catalog_settings_folder_name);
        if (!settings.isEmpty())
            return settings;
    }
    // The folder found carries the spelling it has on disk; the spelling given by the caller is
    // used only when the folder has to be made.
    const QString base = found_folder.isEmpty() ? folder : found_folder;
    const QString settings = catalog_settings_folder_in(base);

    if (found_folder.isEmpty()) {
        // The catalog folder must come first, because make_folder refuses a folder whose parent is
        // missing. If it fails, the settings folder is not tried, and reason keeps the first
        // failure.
        if (!make_folder(base, &reason) || !make_folder(settings, &reason)) {
            log_files("get_catalog_setting_folder", "error : cannot create " + settings + " : " + reason);
            return failed();
        }
        return settings;
    }

    // The older folder moves as a whole with what it holds. The files inside keep their older
    // names until the functions for the path file and the display file rename them.
    const QString old_settings = existing_folder(base + catalog_settings_folder_old_name);
    if (!old_settings.isEmpty()) {
        if (!platform::rename_own_file(QDir::cleanPath(old_settings), QDir::cleanPath(settings), &reason)) {
            log_files("get_catalog_setting_folder", "error : cannot rename " + old_settings + " : " + reason);
            return failed();
        }
        return settings;
    }

    if (!make_folder(settings, &reason)) {
        log_files("get_catalog_setting_folder", "error : cannot create " + settings + " : " + reason);
        return failed();
    }
    return settings;
}

// Returns the path file's place and brings an older file, then its backup, to the current names.
// Trouble with the backup is only logged and does not change the result; trouble with the path
// file itself gives an empty path.
QString get_catalog_setting_path_file(const QString& settings_folder, const QString& catalog_name)
{
    const QString current_name = catalog_path_name(catalog_name).file();
    const QString folder = existing_folder(platform::with_trailing_slash(settings_folder));
    if (!folder.isEmpty() && !catalog_name.isEmpty()) {
        // A path file under its current name ends the work here, so the older backup is looked for
        // only by a call that found no such file.
        const QString found = standing_entry(folder + current_name);
        if (!found.isEmpty())
            return found;
    }
    const QString current = side_file(settings_folder, catalog_name, current_name, catalog_path_old_name(catalog_name),
                                      "get_catalog_setting_path_file");
    if (current.isEmpty())
        return current;
    // The older backup follows its file; it matters to nobody if it cannot.
    const QString old_backup = standing_entry(folder + catalog_path_backup_old_name(catalog_name));
    if (old_backup.isEmpty())
        return current;
    const QString backup = folder + catalog_path_backup_name(catalog_name);
    const QString standing = standing_entry(backup);
    const QString left = catalog_side_file_left(standing);
    QString error;
    // There are three outcomes. A link or special file at the backup's name is reported and kept;
    // an ordinary backup already there also stays, and the older one with it; only a free name
    // receives the older backup.
    if (!left.isEmpty())
        log_files("get_catalog_setting_path_file", "left as it is : " + standing + " : " + left);
    else if (standing.isEmpty() && !platform::rename_own_file(old_backup, backup, &error))
        log_files("get_catalog_setting_path_file", "error : cannot rename " + old_backup + " : " + error);
    return current;
}

QString get_catalog_setting_display_file(const QString& settings_folder, const QString& catalog_name)
{
    return side_file(settings_folder, catalog_name, catalog_display_name(catalog_name).file(),
                     catalog_display_old_name(catalog_name), "get_catalog_setting_display_file");
}

QString get_catalog_setting_lock_file(const QString& settings_folder, const QString& catalog_name)
{
    if (settings_folder.isEmpty() || catalog_name.isEmpty())
        return QString();
    // The lock file has no older name, so nothing is renamed, and the settings folder need not
    // exist yet. A file that stands is returned with its spelling on disk.
    const QString path = platform::with_trailing_slash(settings_folder) + catalog_lock_name(catalog_name);
    const QString found = standing_entry(path);
    return found.isEmpty() ? path : found;
}

bool CatalogSidePaths::valid() const
{
    // All seven paths must be set. A step that failed leaves its path empty, so this one test
    // catches a settings folder that could not be made as well as a file that could not be
    // renamed.
    return !catalog_path.isEmpty() && !catalog_folder.isEmpty() && !catalog_name.isEmpty()
           && !catalog_settings_folder.isEmpty() && !catalog_setting_path_file.isEmpty()
           && !catalog_setting_display_file.isEmpty() && !catalog_setting_lock_file.isEmpty();
}

QStringList CatalogSidePaths::side_files() const
{
    return {catalog_setting_path_file, catalog_setting_display_file, catalog_setting_lock_file};
}

// Gives one text for each side file that cannot be used as it stands, made of its path and the
// reason. An empty list means that none was found in that state.
QStringList catalog_side_files_left(const CatalogSidePaths& paths)
{
    QStringList left;
    for (const QString& file : paths.side_files()) {
        const QString problem = catalog_side_file_left(file);
        if (file.isEmpty() || problem.isEmpty())
            continue;
        log_files("catalog_side_files_left", "left as it is : " + file + " : " + problem);
        left.append(file + QStringLiteral(" : ") + problem);
    }
    return left;
}

// May change the disk: it can make the settings folder and rename older files. Callers that must
// not write use catalog_side_paths_unwritable or catalog_side_paths_found instead.
CatalogSidePaths catalog_side_paths(const QString& catalog_path, QString* why)
{
    CatalogSidePaths paths;
    const QString path = platform::to_internal(catalog_path);
    paths.catalog_folder = find_folder_path(path);
    paths.catalog_name = find_filename(path);
    if (!paths.catalog_folder.isEmpty() && !paths.catalog_name.isEmpty()) {
        // The settings folder is settled first because the three files are looked up inside it.
        paths.catalog_settings_folder = get_catalog_setting_folder(paths.catalog_folder, why);
        paths.catalog_setting_path_file =
            get_catalog_setting_path_file(paths.catalog_settings_folder, paths.catalog_name);
        paths.catalog_setting_display_file =
            get_catalog_setting_display_file(paths.catalog_settings_folder, paths.catalog_name);
        paths.catalog_setting_lock_file =
            get_catalog_setting_lock_file(paths.catalog_settings_folder, paths.catalog_name);
    }
    paths.catalog_path = path;
    // The set is whole or empty: paths found before a failing step are dropped, so a caller need
    // not test them one by one.
    if (!paths.valid()) {
        log_files("catalog_side_paths", "error : no side files for " + catalog_path);
        return CatalogSidePaths();
    }
    return paths;
}

CatalogSidePaths catalog_side_paths_unwritable(const QString& catalog_path)
{
    const QString path = platform::to_internal(catalog_path);
    // Older names are not considered here: where only an older file stands, the path returned is
    // the current name, which does not exist.
    return side_paths_standing(path, find_folder_path(path), find_filename(path), false);
}

CatalogSidePaths catalog_side_paths_found(const QString& catalog_folder, const QString& catalog_name)
{
    const QString folder = platform::with_trailing_slash(platform::to_internal(catalog_folder));
    // Here the catalog's path is rebuilt from folder and name, and entries that stand only under
    // their older names are returned as they are, without a rename.
    return side_paths_standing(folder + catalog_name + QStringLiteral(".xml"), folder, catalog_name, true);
}

// Path file

json CatalogPathsDatas::to_json() const
{
    json datas = json::object();
    datas["user_data_path"] = user_data_path;
    datas["tectora_version"] = tectora_version;
    datas["attribute_default"] = attribute_default;
    return datas;
}

// Turns a stored folder, perhaps written on another computer, into one usable here. A folder that
// exists is kept. Otherwise the text decides: "STD" anywhere in it, or no text at all, gives the
// standard folder; a last component without the project ending gives the projects folder; one with
// that ending is looked up by name in the projects folder. A project that is not found falls back
// to the standard folder.
QString check_user_datas_path(const QString& stored_folder, const QString& std_folder, const QString& prj_folder)
{
    const QString std_path = platform::with_trailing_slash(std_folder);
    const QString prj_path = platform::with_trailing_slash(prj_folder);
    const QString stored = stored_folder.trimmed();

    const QString existing = existing_stored_folder(stored);
    if (!existing.isEmpty())
        return existing;
    // The match respects case and looks at the whole text: "C:\Data\STD\" gives std_path, while
    // "C:\Data\Std\" goes on to the tests of its last component, "Std", and ends as prj_path.
    if (stored.contains(QLatin1String("STD")))
        return std_path;
    const QString component = last_component(stored);
    if (component.isEmpty())
        return std_path;
    if (!ends_with_prj(component))
        return prj_path;
    if (prj_path.isEmpty())
        return std_path;
    // Only the last component is carried over: a project stored under another computer's folder is
    // found again when one of the same name stands in this projects folder.
    const QString project = existing_path(prj_path + component);
    if (project.isEmpty())
        return std_path;
    if (QFileInfo(project).isDir())
        return platform::with_trailing_slash(project);
    // A link file of the host: its first line names the folder of the projects.
    const QString link = prj_path + component.chopped(project_folder_ending.size()) + project_folder_ending;
    // The ending was matched without regard to case, so the link's name has been rebuilt with the
    // constant's own spelling of it.
    const QString target = get_real_path_of_tpx_file(link, prj_path, false, false);
    return target.isEmpty() ? std_path : target;
}

// Gives values to work with whatever the file holds, and may write to it. A missing file is
// created with the defaults, the older two-line form is rewritten as JSON, and content of neither
// form is replaced by the defaults. A file that cannot be read at all is left alone, and the
// defaults are returned.
CatalogPathsDatas read_catalog_paths_file(const QString& path_file, const QString& std_folder,
                                          const QString& prj_folder, const QString& default_version,
                                          const QStringList& installed_versions)
{
    CatalogPathsDatas defaults;
    defaults.user_data_path = platform::with_trailing_slash(std_folder);
    defaults.tectora_version = default_version;
    if (path_file.isEmpty())
        return defaults;

    const QString file_path = existing_file(path_file);
    if (file_path.isEmpty()) {
        write_catalog_paths_file(path_file, defaults.to_json());
        return defaults;
    }

    QByteArray bytes;
    QString error;
    if (!read_side_file(file_path, &bytes, &error)) {
        // Nothing is known of what it holds: it stays for the user to mend.
        log_files("read_catalog_paths_file", "error : " + file_path + " : " + error);
        return defaults;
    }

    const json datas = platform::parse_json(bytes);
    if (datas.is_object()) {
        // Nothing is written back for a JSON object. A folder or version replaced by a fallback
        // changes only the result, and the file keeps what was stored.
        CatalogPathsDatas result;
        const QString where = "read_catalog_paths_file -- " + file_path;
        result.user_data_path = check_user_datas_path(json_text(datas, "user_data_path", where), std_folder, prj_folder);
        result.tectora_version =
            version_or(json_text(datas, "tectora_version", where), default_version, installed_versions);
        return result;
    }

    // The older form is two lines of text. A JSON value of another kind, or a
    // damaged JSON text, is no such pair: its lines would give a folder "{".
    const QString text = decode_text_bytes(bytes);
    const QString start = text.trimmed();
    // "/data/Std/" followed by a line "2024" does not parse as JSON and starts with no bracket, so
    // it is read as two lines. A truncated text starting with "{" does not parse either, but its
    // first character marks it as damaged JSON. A lone "2024" parses as a number and is refused
    // too.
    const bool json_like = !datas.is_discarded() || start.startsWith(QLatin1Char('{')) || start.startsWith(QLatin1Char('['));
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (json_like || lines.size() < 2) {
        log_files("read_catalog_paths_file", "error : unreadable, defaults written : " + file_path);
        write_catalog_paths_file(file_path, defaults.to_json());
        return defaults;
    }

    CatalogPathsDatas result;
    result.user_data_path = check_user_datas_path(lines.at(0).trimmed(), std_folder, prj_folder);
    result.tectora_version = version_or(lines.at(1).trimmed(), default_version, installed_versions);
    // The file is converted here, with the checked folder and version, so the next read takes the
    // JSON branch.
    write_catalog_paths_file(file_path, result.to_json());
    return result;
}

bool write_catalog_paths_file(const QString& path_file, const json& mapping)
{
    if (path_file.isEmpty()) {
        log_files("write_catalog_paths_file", "error : no file name");
        return false;
    }
    const QFileInfo info(platform::to_internal(path_file));
    const QString folder = platform::with_trailing_slash(info.absolutePath());
    const QString name = info.completeBaseName();
    const QString suffix = info.suffix();
    // The name is split at its last dot: "Murs.v2_path.ini" gives the base "Murs.v2_path" and the
    // suffix "ini". A name with an empty half, such as ".ini" or "Murs", is refused before
    // anything is backed up or written.
    if (info.fileName().isEmpty() || name.isEmpty() || suffix.isEmpty()) {
        log_files("write_catalog_paths_file", "error : no folder or name in " + path_file);
        return false;
    }
    // A link or a special file in its place is left as it is, and not backed up.
    const QString left = platform::write_target_problem(info.filePath(), platform::WriteTarget::Own);
    if (!left.isEmpty()) {
        log_files("write_catalog_paths_file", "error : " + info.filePath() + " : " + left);
        return false;
    }
    // A copy, not a move: when the write fails the previous file is still in place.
    if (info.exists())
        make_backup(folder, info.fileName(), QLatin1Char('.') + suffix, backup_folder_in(folder), false, backup_copies);
    return write_json_file(info.filePath(), mapping, "write_catalog_paths_file");
}

// Foresees, without making anything, whether the side files could be written. An empty answer
// means that no problem was found; otherwise it holds the place and the system's reason. The
// checks follow the order in which get_catalog_setting_folder would need the places: the catalog
// folder, or its parent when it is still to be made, then the settings folder.
QString catalog_folder_write_problem(const QString& catalog_folder)
{
    const auto reason = [](const QString& path, int error) {
        return path + QStringLiteral(" : ") + platform::system_reason(error);
    };
    // The files of a folder can be made and replaced when it can be written and entered.
    const auto writable = [&reason](const QString& folder) -> QString {
        const QByteArray native = QFile::encodeName(QDir::cleanPath(folder));
        return ::access(native.constData(), W_OK | X_OK) == 0 ? QString() : reason(folder, errno);
    };
    const auto not_a_folder = [&reason](const QString& path) {
        return reason(path, QFileInfo::exists(QDir::cleanPath(path)) ? ENOTDIR : ENOENT);
    };
    if (catalog_folder.isEmpty())
        return reason(catalog_folder, ENOENT);
    const QString folder = platform::with_trailing_slash(platform::to_internal(catalog_folder));
    const QString found = existing_folder(folder);
    if (found.isEmpty()) {
        // existing_folder is also empty when a file stands at the path, so that case is told apart
        // here from a folder that can still be made.
        if (QFileInfo::exists(QDir::cleanPath(folder)))
            return not_a_folder(folder);
        // Only the last level is made.
        const QString parent = QFileInfo(QDir::cleanPath(folder)).absolutePath() + QLatin1Char('/');
        // For a missing folder "/a/b/" the parent "/a/" must exist and be writable. If "/a/" is
        // missing too, it is the place reported.
        return QFileInfo(QDir::cleanPath(parent)).isDir() ? writable(parent) : not_a_folder(parent);
    }
    const QString folder_problem = writable(found);
    if (!folder_problem.isEmpty())
        return folder_problem;
    // existing_path is used instead of existing_folder so that a plain file in the settings
    // folder's place is reported, not taken for a folder still to be made.
    const QString settings = existing_path(found + catalog_settings_folder_name);
    if (settings.isEmpty())
        return QString();
    return QFileInfo(settings).isDir() ? writable(settings) : not_a_folder(settings);
}

bool create_catalog_path_file(const QString& catalog_folder, const QString& catalog_name,
                              const QString& user_data_folder, const QString& version_name)
{
    const QString settings = get_catalog_setting_folder(catalog_folder);
    const QString path_file = get_catalog_setting_path_file(settings, catalog_name);
    // A settings folder that could not be made also ends here, because an empty settings folder
    // gives an empty path file.
    if (path_file.isEmpty()) {
        log_files("create_catalog_path_file", "error : no path file for " + catalog_folder + catalog_name);
        return false;
    }
    json datas = json::object();
    datas["user_data_path"] = user_data_folder;
    datas["tectora_version"] = version_name;
    if (!write_catalog_paths_file(path_file, datas)) {
        log_files("create_catalog_path_file", "error : not written " + path_file);
        return false;
    }
    return true;
}

// Works in two passes over the path file: the first takes only the stored version to choose an
// installation, the second reads everything with that installation's folders. On false, result is
// left as the caller passed it.
bool resolve_catalog_paths(const QString& path_file, const QStringList& versions_list,
                           const VersionDatas& installations, CatalogPathsDatas& result)
{
    // The catalog's name ends where the path file's ending begins: "Murs
    // 2024_path.ini" names 2024 as "Murs 2024.xml" does.
    QString named = path_file;
    // An empty catalog name leaves just the fixed ending, "_path.ini". Cutting it from "Murs
    // 2024_path.ini" leaves "Murs 2024", from which the default version is worked out.
    const QString ending = catalog_path_name(QString()).file();
    if (named.endsWith(ending))
        named.chop(ending.size());
    const QString default_version = host_path_default_version(named, versions_list);
    // The fallback folders come from the installation the catalog will be
    // edited with: the stored one when it is installed, else the default.
    const QString stored = stored_version(path_file);
    // The stored version counts only when it is both in the list and among the installations.
    // Otherwise the folders are those of the default version.
    const QString folders_version =
        !stored.isEmpty() && versions_list.contains(stored) && installations.contains(stored) ? stored : default_version;
    // A version without an installation gives a null value here, which the next test catches
    // before its folders are used.
    const auto installation = installations.value(folders_version);
    if (!installation) {
        log_files("resolve_catalog_paths", "error : no installation for version " + folders_version);
        return false;
    }
    if (installation->std_path.isEmpty() || installation->prj_path.isEmpty()) {
        log_files("resolve_catalog_paths", "error : Std or Prj folder unknown for version " + folders_version);
        return false;
    }
    // The default version is passed, not folders_version, since the read applies the stored
    // version itself and needs the default only as its fallback.
    result = read_catalog_paths_file(path_file, installation->std_path, installation->prj_path, default_version,
                                     versions_list);
    return true;
}

// Lock file

QString catalog_lock_entry()
{
    QString user = platform::user_name();
    // Never " -- " alone, which every account without a name would share.
    if (user.isEmpty())
        user = QDir::home().dirName();
    // Entries are compared as whole texts, for example "PC1 -- anna". The same session must get
    // the same text when it locks and when it releases, or its entry stays in the list.
    return platform::computer_name() + QStringLiteral(" -- ") + user;
}

CatalogLockList read_catalog_lock_file(const QString& lock_file)
{
    CatalogLockList list;
    const QString file_path = existing_file(lock_file);
    if (file_path.isEmpty())
        return list;
    // From here on the file is known to exist. Callers tell a missing file, where exists stays
    // unset, from one that stands but gives no list, where valid is false.
    list.exists = true;
    QByteArray bytes;
    QString error;
    if (!read_side_file(file_path, &bytes, &error)) {
        log_files("read_catalog_lock_file", "error : " + file_path + " : " + error);
        list.valid = false;
        return list;
    }
    const json datas = platform::parse_json(bytes, &error);
    if (!datas.is_array()) {
        log_files("read_catalog_lock_file",
                  "error : " + (datas.is_discarded() ? error : QStringLiteral("not a list")) + " : " + file_path);
        list.valid = false;
        return list;
    }
    // An entry that is not a text is kept in its JSON form, the number 42 as "42". Dropping it
    // would make the list look shorter, and so the catalog less used than the file says.
    for (const json& entry : datas)
        list.entries.append(entry.is_string() ? entry.get<QString>() : QString::fromStdString(entry.dump()));
    return list;
}

bool write_catalog_lock_file(const QString& lock_file, const QStringList& entries, QString* why)
{
    if (lock_file.isEmpty()) {
        log_files("write_catalog_lock_file", "error : no file name");
        return false;
    }
    // The list given replaces the whole content, so callers must read the current entries first
    // and pass on those of the other users.
    json datas = json::array();
    for (const QString& entry : entries)
        datas.push_back(entry);
    return write_json_file(lock_file, datas, "write_catalog_lock_file", why);
}

bool catalog_lock_used_by_other(const QStringList& entries, const QString& current_entry)
{
    // An empty list, or the current entry alone, means that nobody else has the catalog. One
    // foreign entry means that somebody does, and so do two entries, whoever they belong to.
    return entries.size() > 1 || (entries.size() == 1 && entries.first() != current_entry);
}

QString catalog_lock_file_path(const QString& catalog_path)
{
    const QString folder = find_folder_path(catalog_path);
    const QString name = find_filename(catalog_path);
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    // Only looks the folder up. When it does not exist, the path under its current name is
    // returned all the same, and reading it then finds no lock file.
    const QString settings = existing_folder(catalog_settings_folder_in(folder));
    return get_catalog_setting_lock_file(settings.isEmpty() ? catalog_settings_folder_in(folder) : settings, name);
}

bool catalog_lock_is_used(const QString& catalog_path)
{
    // Only these two paths are filled in, because the overload called below uses no others.
    CatalogSidePaths paths;
    paths.catalog_path = catalog_path;
    paths.catalog_setting_lock_file = catalog_lock_file_path(catalog_path);
    return catalog_lock_is_used(paths);
}

bool catalog_lock_is_used(const CatalogSidePaths& paths)
{
    if (existing_file(paths.catalog_path).isEmpty())
        return false;
    const CatalogLockList list = read_catalog_lock_file(paths.catalog_setting_lock_file);
    // A lock file that is missing or cannot be read as a list does not mark the catalog as used.
    if (!list.exists || !list.valid)
        return false;
    return catalog_lock_used_by_other(list.entries);
}

bool catalog_lock_update(const QString& catalog_path, bool lock, bool* used_by_other, QString* why)
{
    CatalogSidePaths paths;
    // For a catalog not written yet, the lock file's path stays empty; the overload finds no
    // catalog file, logs that and returns false.
    paths.catalog_path = catalog_path;
    // No settings folder is made for a catalog not written yet.
    if (existing_file(catalog_path).isEmpty())
        return catalog_lock_update(paths, lock, used_by_other, why);
    // Locking may make the settings folder, since the entry has to be stored somewhere. Releasing
    // only looks up the place, so that it creates no folder just to find nothing in it.
    if (lock) {
        const QString settings = get_catalog_setting_folder(find_folder_path(catalog_path));
        paths.catalog_setting_lock_file = get_catalog_setting_lock_file(settings, find_filename(catalog_path));
    } else {
        paths.catalog_setting_lock_file = catalog_lock_file_path(catalog_path);
    }
    return catalog_lock_update(paths, lock, used_by_other, why);
}

// Adds the current user's entry to the lock file or removes it. Locking succeeds even when others
// have the catalog: their presence is reported through used_by_other, and the caller decides what
// to do about it.
bool catalog_lock_update(const CatalogSidePaths& paths, bool lock, bool* used_by_other, QString* why)
{
    // Set before the first return, so the caller's flag has a defined value even when the call
    // fails.
    if (used_by_other)
        *used_by_other = false;
    if (existing_file(paths.catalog_path).isEmpty()) {
        log_files("catalog_lock_update", "error : no catalog file " + paths.catalog_path);
        return false;
    }
    // Read before the list is changed, so it tells the state that this call found.
    if (used_by_other)
        *used_by_other = catalog_lock_is_used(paths);
    const QString entry = catalog_lock_entry();
    const QString lock_file = paths.catalog_setting_lock_file;
    if (lock_file.isEmpty()) {
        log_files("catalog_lock_update", "error : no lock file for " + paths.catalog_path);
        return false;
    }

    if (lock) {
        CatalogLockList list = read_catalog_lock_file(lock_file);
        // An entry already there is not added again. Twice the same entry would make a list of
        // two, which catalog_lock_used_by_other takes for another user.
        if (list.valid && list.entries.contains(entry))
            return true;
        // A file that gave no valid list comes back with no entries, so the list written then
        // holds this entry alone.
        list.entries.append(entry);
        return write_catalog_lock_file(lock_file, list.entries, why);
    }

    CatalogLockList list = read_catalog_lock_file(lock_file);
    // Without a lock file there is nothing to release, which counts as success.
    if (!list.exists)
        return true;
    if (!list.valid) {
        // Nothing of ours can be told apart in it.
        log_files("catalog_lock_update", "unreadable lock file left as it is : " + lock_file);
        return true;
    }
    // Removes the entry however often it occurs, and notes whether the list changed at all.
    const bool removed = list.entries.removeAll(entry) > 0;
    // The last user to leave deletes the file instead of leaving an empty list. A list that was
    // empty from the start is deleted as well.
    if (list.entries.isEmpty()) {
        // Only a regular file of ours is deleted, never a link that leads to
        // one, nor one in a folder that is a link.
        const QString left = platform::write_target_problem(lock_file, platform::WriteTarget::Own);
        QString error = left.isEmpty() ? QString() : lock_file + QStringLiteral(" : ") + left;
        // The file is removed only when no problem was found with its place; either failure is
        // logged and handed to why.
        if (!error.isEmpty() || !platform::remove_own_file(lock_file, &error)) {
            log_files("catalog_lock_update", "error : " + error);
            if (why)
                *why = error;
            return false;
        }
        return true;
    }
    // From the entries A and B, releasing B writes back A alone. When the current entry was not in
    // the list, the file is not rewritten and the release still succeeds.
    return removed ? write_catalog_lock_file(lock_file, list.entries, why) : true;
}
