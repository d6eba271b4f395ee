#pragma once
// The library list "library_config" and the tables behind the library
// window's management tab: the kinds a library may have with their sort
// numbers and icons, the groups of kinds (categories) and the settings keys
// of remembered folders. No widgets: the tab reads and writes through here.
#include "foundation/main_datas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include <nlohmann/json.hpp>

namespace library_config {

// The 19 kinds a registered library may have, in sort order.
const QStringList& bdd_type_list();
// The kind's position in bdd_type_list written with two digits ("00".."18");
// empty for any other text.
QString kind_sort_number(const QString& kind);
// The kind's icon; a kind without one shows the catalog's.
QString kind_icon(const QString& kind);

// One row of the category table: its label (a fixed text, or a text
// translated in the context "LibraryTabManage" after a fixed prefix), its
// icon, the texts a listed kind contains and the kinds whose row it is.
struct Category {
    QString prefix;
    QString label;
    bool translated = false;
    QString icon;
    QStringList listed;
    QStringList kinds;
};
const QList<Category>& categories();
// The row whose kinds hold the kind, or -1.
int category_row_of_kind(const QString& kind);
// The proxy filter of a row: its alternatives joined by "|" (empty for "Toutes"
// and for a row out of range).
QString category_filter(int row);
// The "library_setting" key of the add dialog's start folder for a category
// row: the key its kinds share, else the default one (shared_folder_key).
QString start_folder_key(int category_row);
// The "library_setting" key under which the folder of a chosen file of that
// kind is remembered.
QString remembered_folder_key(const QString& kind);

// True for an address that the program may fetch: an https URL with a host.
bool is_https_address(const QString& text);
// True for a path given as an address (it begins with "http").
bool is_address(const QString& path);

// One registered library as read from or written to the list.
struct LibraryEntry {
    QString title;
    QString path;
    QString type;
    bool used = false;
    // The order of its tab among the libraries in use (read: the stored "use",
    // or for true the number of in-use members before it).
    int position = 0;
    // False when the file could not be found (a drive not connected, a moved
    // file) or the address is not an https one: listed, marked, kept.
    bool available = true;
    // A format no longer read (is_retired_format): listed so that it can be
    // deleted, never in use.
    bool retired = false;
};

// What a reading gives.
struct LibraryList {
    QList<LibraryEntry> entries;
    // Titles of the retired members whose file exists (one warning each).
    QStringList fic_warnings;
    // Titles of the members left out, which a save of the list leaves out too.
    QStringList dropped;
};

// True for a Gimi ".FIC" list (any case), a format no longer read.
bool is_retired_format(const QString& path);

// Reads the list file's object. Members without path, with a kind outside
// the 19 or that are not objects are left out (logged); "Tectora - Quillonet"
// reads as "Tectora - Quillon"; "use" may be a number or a boolean.
// exists tells whether a path names an existing file or folder (tests give
// their own; empty: the file system).
LibraryList read(const nlohmann::ordered_json& datas,
                 const std::function<bool(const QString&)>& exists = nullptr);
// The indexes of the in-use entries in the order their tabs open: by
// position, then title, then path, then kind (character codes).
QList<int> opening_order(const QList<LibraryEntry>& entries);
// The list file's object: one member per entry in order, "path", "type" and
// "use" (the entry's position when used, else 0).
nlohmann::ordered_json write(const QList<LibraryEntry>& entries);

}  // namespace library_config
