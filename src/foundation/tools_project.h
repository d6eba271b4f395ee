#pragma once
// Tectora's projects seen from the catalog editor: link files ".prj" and
// shortcuts ".tpx" resolved to the project folder or its catalog, the
// project's settings file "project.cfg", the lock files of open projects, the
// Rekon cost database folder and the remembered database folders. Paths are
// internal ("/"), folders end with "/"; host names match without regard to case.
#include <QString>
#include <QStringList>

// Longest catalog file name, ".xml" included, and its stem once shortened.
inline constexpr int catalog_name_max = 31;
inline constexpr int catalog_stem_max = 27;

// The path with "/" separators; a file name longer than 31 characters is cut
// to its first 27 characters (extension dropped) plus ".xml", after a warning.
QString verification_nom_catalogue(const QString& path);
// True when "<project folder>project.cfg" holds STIFT, MUSTER, LAYER, ASW and
// ATTR all set to "STD"; false when it is missing.
bool verification_projet(const QString& project_folder);
// The value of the first "XML_CATALOG_NAME=" line of "<project folder>project.cfg",
// as written (check it with is_plain_file_name before building a path); empty when none.
QString recherche_catalogue_prj(const QString& project_folder);
// True for a name that stays inside its folder: not empty, no separator, no
// "..", no drive or root.
bool is_plain_file_name(const QString& name);
// The project folder of a ".prj" link or ".tpx" shortcut (extensions in lower
// case), or with is_cat_folder the catalog assigned to the project; empty on
// failure, after a warning when show_msg (see the texts in the source).
QString get_real_path_of_tpx_file(const QString& path, const QString& prj_folder, bool is_cat_folder = false,
                                  bool show_msg = true);
// The 7-digit numbers of the projects whose lock file "n<7 digits>.lck" in
// the PRJ folder is held open by Tectora, each once, in folder order.
QStringList get_project_use(const QString& prj_folder);
// Appends to the shortcut folders the remembered database folders of
// "library_setting" that exist and are not yet listed: those of the catalog,
// Quantor and Rekon kinds, then unless short_list the other remembered
// folders (remembered_folder_keys), in name order.
void get_bdd_paths(QStringList& shortcuts, bool short_list = false);
