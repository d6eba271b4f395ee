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
// The default version among installed names: the newest, passing over
// versions taken only when alone when there is another; empty for none.
QString host_default_version(const QStringList& installed);
// The installed version whose projects folder resolves project files: the
// oldest installation named by its number alone that has project files;
// empty for none.
QString host_project_version(const QStringList& installed);
// The years with a filter button in the popup of recent catalogs, oldest first.
QStringList host_recent_years();
