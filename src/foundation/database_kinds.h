#pragma once
// The kinds of outside databases and catalogs that the program reads, one
// entry each: what the detector, the library window, the new-catalog window
// and the catalog controller know of a kind. Content tests (XML roots, dBase
// fields, workbook cells) stay in the detector and the converters live in the
// conversion layer's table; everything else about a kind is here.
#include "foundation/main_datas.h"
#include "foundation/main_datas_resources.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The groups of kinds that the library window's category table lists.
enum class KindGroup { catalog, favorites, lomat, rekon, veltris, excel, other };

// How a file dialog lists the endings of a kind.
enum class KindFilter {
    // One filter per ending: "Fichier" and the ending in capitals without its point.
    each_ending,
    // One filter of its own, titled filter_title, with all its endings.
    own,
    // One filter per ending: filter_title, a blank and the name of the host's
    // favourites file of that ending (get_favorites_tectora_dict).
    each_favorite,
};

// The "library_setting" key of the folder remembered for a kind that has none of its own.
inline const QString kind_default_folder_key = QStringLiteral("path_open");
// A host project, a folder with this ending (also the ending of its link
// file) or a shortcut file with the other, stands for its catalog.
inline const QString project_folder_ending = QStringLiteral(".prj");
inline const QString project_file_ending = QStringLiteral(".tpx");
// Whether a path names a host project by its ending, as written: the host
// writes them in lower case, and the project helpers take no other.
inline bool is_project_path(const QString& path)
{
    return path.endsWith(project_file_ending) || path.endsWith(project_folder_ending);
}

// The endings whose content tells the detector a file's kind, compared
// without regard to case: XML files, workbooks, dBase tables and the zipped
// dBase archives (".ara") that hold one.
inline const QString xml_file_ending = QStringLiteral(".xml");
inline const QString workbook_file_ending = QStringLiteral(".xlsx");
inline const QString dbase_file_ending = QStringLiteral(".DBF");
inline const QString dbase_archive_ending = QStringLiteral(".ARA");

// One kind of outside database or catalog: one row of database_kinds().
struct DatabaseKind {
    // The kind text, stored in the library list and compared exactly
    // (one of the bdd_type_ constants).
    QString name;
    // Its icon resource; empty: none of its own, callers show their default.
    QString icon;
    KindGroup group;
    // The "library_setting" key under which the folder of a chosen file of
    // this kind is remembered.
    QString folder_key;
    // The word catalog_load_start converts a database of this kind into a new
    // catalog with; empty: it never becomes a new catalog. Kinds sharing a
    // word are read by the converter of the first of them in the table.
    QString loader_word;
    // The loading splash of that conversion names it ("Conversion de la base
    // de données : <word> ...") rather than saying "Chargement en cours ...".
    bool splash_names_conversion;
    // File endings that tell the kind without reading the file, compared
    // with endings_case; the detector then proposes the file's name as title
    // (Lomat and the index files of Gimi have titles of their own).
    QStringList endings;
    Qt::CaseSensitivity endings_case;
    // A word (lower case) whose presence in an https address tells the kind;
    // the kind's text is then the proposed title.
    QString address_word;
    // An external-library XML file whose root tag is this kind's text is of
    // this kind (its converter reads that format).
    bool from_root_tag;
    // Whether a library may be registered with this kind.
    bool library;
    // The endings of its files (with the point) as the file dialogs list them
    // (which compare them without regard to case); drops and the path helper
    // take them in lower case.
    QStringList file_endings;
    KindFilter filter;
    // The title of its own filters (KindFilter::own and each_favorite),
    // translated in the library editor's context "LibraryModify".
    const char* filter_title;
    // The endings of its files that the library window opens with their
    // program ("Ouvrir le fichier"), compared with case.
    QStringList openable_endings;
};

// Every kind, in the library list's sort order (a library kind's position
// there is its sort number), "Csv" last.
const QList<DatabaseKind>& database_kinds();
// The kind with exactly this text, or null.
const DatabaseKind* database_kind(const QString& name);
// The texts of the kinds of a group, in table order; with libraries_only,
// only those a library may have.
QStringList kinds_of_group(KindGroup group, bool libraries_only = false);
// The texts of the kinds a library may have, in sort order.
QStringList library_kinds();
// The texts of the kinds that convert into a new catalog, in table order.
QStringList new_catalog_kinds();
// The first kind whose loader word is this word, or null.
const DatabaseKind* kind_of_loader_word(const QString& loader_word);

// The file-dialog filters for the files of the given kinds, as (title,
// endings): first every ending of them under all_title, then the kinds' own
// filters, one filter per other ending titled file_word, a blank and the
// ending in capitals, and the favourites' filters last; each ending once.
QVector<QPair<QString, QStringList>> kind_file_filters(const QStringList& kinds, const QString& all_title,
                                                         const QString& file_word);
// The endings (lower case) of the files a drop on the main window takes: a
// catalog (or a project standing for it) opens, a database of a kind that
// becomes a new catalog is converted.
QStringList dropped_file_endings();
// The endings of library files the library window opens with their program,
// compared with case.
QStringList openable_file_endings();
// The endings (lower case) of every kind's files, project folders left out:
// a path ending so names a file.
QStringList database_file_endings();
// The "library_setting" key of the folder the add dialog starts in for a
// category of kinds: the key its kinds share, else kind_default_folder_key.
QString shared_folder_key(const QStringList& kinds);
// The "library_setting" keys of the folders remembered for the kinds, each
// once, in name order: those of the table and kind_default_folder_key.
QStringList remembered_folder_keys();

// Kind text -> icon of every kind that has one, in table order.
inline const TextTable bdd_icons_dict = [] {
    QVector<TextTable::Entry> entries;
    for (const DatabaseKind& kind : database_kinds()) {
        if (!kind.icon.isEmpty())
            entries.append({kind.name, kind.icon});
    }
    return TextTable(entries);
}();

// Endings of library files the user may open with their program, compared with case.
inline const QStringList openable_file_extension = openable_file_endings();
// Endings of files accepted when dropped on the main window (lower-cased name).
inline const QStringList importable_file_extension = dropped_file_endings();

// Groups of kinds in the library window's list.
inline const QStringList categories_rekon = kinds_of_group(KindGroup::rekon);
inline const QStringList categories_excel = kinds_of_group(KindGroup::excel);
inline const QStringList categories_veltris = kinds_of_group(KindGroup::veltris);
inline const QStringList categories_extern = kinds_of_group(KindGroup::other);
