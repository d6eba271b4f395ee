#pragma once
// What the program knows of each Tectora version, one row each: the decimal
// separator of its catalogs' values, how its formulas name object functions,
// its project files, the folder made for the program's catalogs, and the
// order of the versions. A version name is "<number>" or "<number>_verif" (a
// verification installation of that version); "99" is Halvern's own test
// installation, which sorts as the newest but is chosen only when alone.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

struct HostVersion {
    // The year, or 99.
    int number;
    // The separator of decimal attribute values: "1,000" or "1.000".
    QChar decimal_separator;
    // Formulas name object functions the old way ("MT_Wand(") and catalogs
    // hold no links.
    bool old_formulas;
    // A project file (".tpx") stands for the project's folder.
    bool project_files;
    // The list of projects tells which ones are open.
    bool marks_open_projects;
    // Taken as default version, or for the default catalog, only when it is
    // the only installation.
    bool only_when_alone;
    // The folder made for the program's catalogs in the Std folder's "Xml".
    QString catalog_folder;
    // The popup of recent catalogs has a filter button for it.
    bool recent_filter;
};

// Every row: the years, oldest first, then 99.
const QList<HostVersion>& host_versions();
// The row of a version number: a year past the table takes the newest
// year's row; null below the oldest year (99 apart).
const HostVersion* host_version(int number);
// The row of a version name (its leading number); null without one.
const HostVersion* host_version(const QString& name);
// Whether an installation of this number is taken: a year of the table or
// later, or 99.
bool host_version_accepted(int number);

// The decimal separator of a version name; a point for an unknown name.
QChar host_decimal_separator(const QString& name);
// Whether formulas keep the old names of object functions (and links are unknown).
bool host_old_formulas(const QString& name);
// Whether a project file stands for a project's folder.
bool host_project_files(const QString& name);

// Whether version a comes before version b, newest first: by number, 99
// before every year, then the name as text ("2025_verif" before "2025").
bool host_version_newer(const QString& a, const QString& b);
// The names sorted newest first.
QStringList host_versions_newest_first(QStringList names);

// Which installed version serves when nothing names one. Each rule lives
// here once; they differ where their uses differ:
//
//   rule                                  serves
//   ------------------------------------  --------------------------------------
//   host_default_candidates: the names    the host's default catalog, taken from
//   newest first, a version taken only    the first of them whose installation
//   when alone left out unless alone      holds one
//
//   host_default_version: the first of    a catalog when neither its path file
//   those, else the newest                nor its path names an installed
//                                         version; the new-catalog window
//                                         before any catalog is open
//
//   host_path_default_version: the        a catalog whose path file names no
//   oldest installed name that the path   installed version: its path may tell
//   names as a word of its own, else      the version it was made for
//   host_default_version                  ("Catalogues 2024/Murs.xml")
//
//   host_project_version: the oldest      the projects folder that resolves
//   name of a number alone that has       project files
//   project files
//
//   host_fallback_version:                code that runs without host data: the
//   host_default_version of the           room defaults, the room favourites
//   table's own versions                  made at start, the library tabs
//
// Those given installed names take them in any order and answer empty for none.
QStringList host_default_candidates(const QStringList& installed);
QString host_default_version(const QStringList& installed);
QString host_path_default_version(const QString& path, const QStringList& installed);
QString host_project_version(const QStringList& installed);
QString host_fallback_version();

// The years with a filter button in the popup of recent catalogs, oldest first.
QStringList host_recent_years();
