#pragma once
// The side files of a catalog "<folder><name>.xml": its settings folder
// "<folder>TQE_settings/" with the display file, the path file (which host
// version and user data folder the catalog is edited with) and the lock file
// (who has the catalog open). Older names get the current ones on first
// access. Paths are internal ("/"), folders end with "/"; host names match
// without regard to case. The catalog controller calls these for its paths,
// its path file and its lock entry.
#include "foundation/attribute_numbers.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

class VersionDatas;

// Names of the side files and of their folders: every user takes them from here.
inline const QString catalog_settings_folder_name = QStringLiteral("TQE_settings");
inline const QString catalog_settings_folder_old_name = QStringLiteral("Sauvegarde_affichage");
// The rotating backups' folder, beside the catalog and in its settings folder.
inline const QString catalog_backup_folder_name = QStringLiteral("backup/");
// Copies each rotating backup of a catalog and of its side files keeps.
inline constexpr int catalog_backup_copies = 25;
inline const QString catalog_attribute_default = attribute_number::code;

// A side file's name as its rotating backups number it: "<base><extension>",
// its copies "<base> - <NN><extension>".
struct CatalogSideName {
    QString base;
    QString extension;  // with its point
    QString file() const { return base + extension; }
};
// "<name>_display.xml" and "<name>_path.ini".
CatalogSideName catalog_display_name(const QString& catalog_name);
CatalogSideName catalog_path_name(const QString& catalog_name);
// "<name>.lck" and "<name>_path.bak" (the backup an older path file had).
QString catalog_lock_name(const QString& catalog_name);
QString catalog_path_backup_name(const QString& catalog_name);
// The older names, given the current ones on first access: "affichage_<name>.xml",
// "chemin_<name>.ini" and "chemin_<name>.bak".
QString catalog_display_old_name(const QString& catalog_name);
QString catalog_path_old_name(const QString& catalog_name);
QString catalog_path_backup_old_name(const QString& catalog_name);
// "<catalog folder>TQE_settings/", whether or not it exists; empty for an empty folder.
QString catalog_settings_folder_in(const QString& catalog_folder);
// "<folder>backup/" of a catalog folder or of a settings folder; empty for an empty folder.
QString catalog_backup_folder(const QString& folder);
// The display file's rotating backup of an index: "<settings folder>backup/<name>_display.xml"
// for "00", else "... <name>_display - <index>.xml".
QString catalog_display_backup_file(const QString& settings_folder, const QString& catalog_name,
                                    const QString& index);

// Why a side file (path, display or lock file, or one of their backups) is
// neither read nor written: a symbolic link or a special file stands in its
// place, which is left as it is. Empty when nothing or a regular file is there.
QString catalog_side_file_left(const QString& path);

// The settings folder of a catalog folder: "<folder>TQE_settings/" when it
// exists; else, creating the catalog folder first when it is missing (one
// level), the older "<folder>Sauvegarde_affichage/" renamed, or a new folder.
// Empty when the folder is empty or a creation or the renaming fails, with
// the place and the system's reason in *why when given.
QString get_catalog_setting_folder(const QString& catalog_folder, QString* why = nullptr);
// "<settings folder><name>_path.ini", after giving an older "chemin_<name>.ini"
// (and its backup "chemin_<name>.bak") the current name. The name is given
// whether or not the file exists; empty when the settings folder is missing,
// the name is empty or the older file could not be renamed. Renames never go
// through a link: a link or a special file standing at the current name is
// left as it is, and so is the older file (the name is given, for the
// caller to name it as left: catalog_side_files_left).
QString get_catalog_setting_path_file(const QString& settings_folder, const QString& catalog_name);
// "<settings folder><name>_display.xml", after renaming an older
// "affichage_<name>.xml" (an older "affichage_<name>.bak" keeps its name).
// Empty, and left, as for the path file.
QString get_catalog_setting_display_file(const QString& settings_folder, const QString& catalog_name);
// "<settings folder><name>.lck"; empty when either part is empty. Nothing is created.
QString get_catalog_setting_lock_file(const QString& settings_folder, const QString& catalog_name);

// Where a catalog's side files are, resolved once from the catalog path and
// handed to every step that reads or writes them.
struct CatalogSidePaths {
    QString catalog_path;
    QString catalog_folder;
    QString catalog_name;  // without ".xml"
    QString catalog_settings_folder;
    QString catalog_setting_path_file;
    QString catalog_setting_display_file;
    QString catalog_setting_lock_file;
    bool valid() const;
    // The files the program writes on its own beside the catalog: the path,
    // display and lock files.
    QStringList side_files() const;
};
// The side files where a link or a special file stands, as
// "<path> : <what it is>", each with a log line: they are neither read nor
// written, and left as they are (catalog_side_file_left).
QStringList catalog_side_files_left(const CatalogSidePaths& paths);
// Folder and name of the catalog, then its settings folder (created or
// renamed when needed) and the path and display file names. Every field is
// empty, after a log line, when one of them cannot be had; a settings folder
// that cannot be made gives the system's reason in *why when given.
CatalogSidePaths catalog_side_paths(const QString& catalog_path, QString* why = nullptr);
// The same names where the catalog's folder cannot take a settings folder
// (a read-only folder): nothing is created, the files are those that would
// be there. Invalid when the catalog's folder or name cannot be had.
CatalogSidePaths catalog_side_paths_unwritable(const QString& catalog_path);
// The side files a reader takes for a catalog of a folder (a library's):
// as catalog_side_paths_unwritable, but a file or folder that stands only
// under its older name is taken there. Nothing is created or renamed.
CatalogSidePaths catalog_side_paths_found(const QString& catalog_folder, const QString& catalog_name);

// The content of a path file.
struct CatalogPathsDatas {
    QString user_data_path;
    QString tectora_version;
    QString attribute_default = catalog_attribute_default;
    // {"user_data_path", "tectora_version", "attribute_default"} in that order.
    nlohmann::ordered_json to_json() const;
};

// A user data folder that can be used, from a stored one (a Windows or an
// internal path), first rule that fits: the stored folder when it exists;
// the Std folder when it contains "STD"; the Prj folder when its last
// component does not end with ".prj"; the Std folder when no such project
// exists in the Prj folder (names compared without regard to case); that
// project folder; for a project link file, the folder it names, else the Std
// folder. Folders are given with a trailing "/".
QString check_user_datas_path(const QString& stored_folder, const QString& std_folder, const QString& prj_folder);

// Reads a path file. Starts from {Std folder, default version, "83"}; an
// empty name gives that. A JSON object gives its folder through
// check_user_datas_path and its version when that is installed (the file is
// left as it is). A missing file, a file that cannot be read as JSON nor as
// the older two lines (folder, version) and a JSON value that is not an
// object give the defaults; those cases and the older form (converted) are
// written back with write_catalog_paths_file. A failed rewrite is logged;
// the result stands.
CatalogPathsDatas read_catalog_paths_file(const QString& path_file, const QString& std_folder,
                                          const QString& prj_folder, const QString& default_version,
                                          const QStringList& installed_versions);

// Writes the mapping as the path file (JSON, UTF-8, 2-space indent, key order
// kept), replacing the previous file atomically after copying it into the
// rotating backups of "<its folder>backup/" (25 copies; a failed backup does
// not stop the write). False, with a log line, when the folder or name
// cannot be taken or the write fails; the previous file then stays as it was.
bool write_catalog_paths_file(const QString& path_file, const nlohmann::ordered_json& mapping);

// Why a catalog and its side files cannot be written into a folder: the
// place that cannot be made or written ("<path> : <the system's reason>") —
// the folder (made when missing, one level), its settings folder
// "TQE_settings/" or the files kept there; empty when they can. Looks only:
// nothing is made or changed on disk.
QString catalog_folder_write_problem(const QString& catalog_folder);

// The path file of a catalog written for a host version and user data folder
// (only "user_data_path" and "tectora_version"). False with a log line when
// the settings folder or the file name cannot be had, or the write fails.
bool create_catalog_path_file(const QString& catalog_folder, const QString& catalog_name,
                              const QString& user_data_folder, const QString& version_name);

// The host version and user data folder a catalog is opened with: the
// default version (host_path_default_version) must be installed with its Std
// and Prj folders, then the path file is read with them. False, leaving
// result as it was, when no installation fits.
bool resolve_catalog_paths(const QString& path_file, const QStringList& versions_list,
                           const VersionDatas& installations, CatalogPathsDatas& result);

// A user data folder set by the user: the Std folder for an empty one; an
// existing folder as it is; a ".prj" folder found in the Prj folder; else
// the Std folder. Folders are given with a trailing "/".
QString catalog_user_path_checked(const QString& folder, const QString& std_folder, const QString& prj_folder);

// Lock file: a JSON list of entries "{computer_name} -- {username}".

// This process's entry.
QString catalog_lock_entry();

// What a lock file holds.
struct CatalogLockList {
    QStringList entries;  // in file order; empty when absent or unreadable
    bool exists = false;  // the file is there
    bool valid = true;    // absent, or a JSON list (non-text entries read as their JSON text)
};
// Reads a lock file; an unreadable file, a link or a special file, or one
// that is not a JSON list gives no entries, valid false and a log line. The
// file is never changed.
CatalogLockList read_catalog_lock_file(const QString& lock_file);
// Writes the entries (JSON list, 2-space indent) atomically, creating or
// replacing the file. False with a log line, and the reason in *why when
// given, on failure; the previous file then stays as it was.
bool write_catalog_lock_file(const QString& lock_file, const QStringList& entries, QString* why = nullptr);
// True when the entries name somebody else: more than one entry, or one that
// differs from current_entry.
bool catalog_lock_used_by_other(const QStringList& entries, const QString& current_entry = catalog_lock_entry());

// "<catalog folder>TQE_settings/<name>.lck" of a catalog path, as it exists on
// disk when it does (nothing is created); empty when the path gives no name.
QString catalog_lock_file_path(const QString& catalog_path);
// Whether somebody else has the catalog open: false when the catalog or its
// lock file is missing or the lock file cannot be read as a list.
bool catalog_lock_is_used(const QString& catalog_path);
bool catalog_lock_is_used(const CatalogSidePaths& paths);
// Adds (lock) or removes this process's entry in the catalog's lock file.
// Nothing is written for a catalog file that does not exist (false). Locking
// replaces an unreadable lock file; an entry already listed writes nothing.
// Unlocking deletes the file when no entry is left, and leaves a file that
// cannot be read as a list as it was. used_by_other tells whether somebody
// else held the catalog before the call. False with a log line on failure,
// and in *why when given, "<lock file> : <the reason>" when the lock file
// could not be written or deleted (empty for a catalog that is not there).
bool catalog_lock_update(const QString& catalog_path, bool lock, bool* used_by_other = nullptr,
                         QString* why = nullptr);
// The same on the catalog's resolved paths (nothing is looked up again).
bool catalog_lock_update(const CatalogSidePaths& paths, bool lock, bool* used_by_other = nullptr,
                         QString* why = nullptr);
