#pragma once
// Room favourites: named sets of the six values of the room group, kept per
// interface language in the settings file "room_config_<code>.ini" (a JSON
// object from favourite name to its six values), the favourites list that
// the room block and the room dialog show, and the match of six values
// against the favourites. No widgets here.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <nlohmann/json.hpp>

class QStandardItem;
class QStandardItemModel;

// Columns of a favourites list: the name, then the six values in group order.
inline constexpr int col_favoris = 0;
inline constexpr int col_231 = 1;
inline constexpr int col_235 = 2;
inline constexpr int col_232 = 3;
inline constexpr int col_266 = 4;
inline constexpr int col_233 = 5;
inline constexpr int col_264 = 6;
inline constexpr int room_favoris_columns = 7;

// One favourite: its name and its six values in the order of
// room_attributes_list (231, 235, 232, 266, 233, 264).
struct RoomFavorite {
    QString name;
    QStringList values;

    bool operator==(const RoomFavorite& other) const { return name == other.name && values == other.values; }
};
using RoomFavoriteList = QVector<RoomFavorite>;

// The language of a hub's language code: the code in upper case when it is
// an interface language, else "EN".
QString room_language(const QString& langue);
// "room_config_<code in lower case>": the one name the favourites of the
// language are written under.
QString room_config_name(const QString& langue);
// The codes of a coded room attribute ("231", "235", "232" or "233") in the
// language, in table order; the EN codes when the tables lack the language,
// nothing for another number.
QStringList room_codes(const QString& number, const QString& langue);

// The favourites of a file's object, in member order: names trimmed, empty
// names left out; a member whose value is no object of exactly six members,
// or holds a value that is no text, is left out (one log line); a number
// missing among the six reads as an empty value. Values are trimmed, and a
// code that names one of the language's codes in another case takes the
// list's own spelling ("bc" stays "bc", "su 1" becomes "SU 1"). A name met
// twice keeps its first place and the later values. The names of members
// left out, which a write of the favourites leaves out too, go to *dropped.
RoomFavoriteList room_favorites_from_json(const nlohmann::ordered_json& datas, const QString& langue,
                                          QStringList* dropped = nullptr);
// The object written for the favourites: one member per favourite with a
// name (a name of blanks only is left out), its six values under "231",
// "235", "232", "266", "233", "264" as they are; a later favourite with a
// name already written replaces the earlier one's values.
nlohmann::ordered_json room_favorites_to_json(const RoomFavoriteList& favorites);
// The fourteen default favourites of the language (room tables, factors with
// a decimal point); empty when the tables lack the language.
RoomFavoriteList room_favorites_default(const QString& langue);
// The favourites of the language from its file (under its lower-case name,
// else under another spelling of it). The defaults of the language when
// there is no file or no settings folder, or when the file cannot be read,
// holds no object or an empty one (an unusable file is set aside as
// settings_read does). Members left out are named in *dropped.
RoomFavoriteList room_favorites_read(const QString& langue, QStringList* dropped = nullptr);
// Writes the favourites of the language under its lower-case name (after a
// backup of the previous file); a file of another spelling is then moved to
// the backups, so one file remains. False when nothing could be written (no
// settings folder, a write error: logged).
bool room_favorites_write(const QString& langue, const RoomFavoriteList& favorites);

// A factor in the form a catalog of that Tectora version keeps: three
// decimals with its separator (format_float_value); a text that is no number
// is returned as it is.
QString room_factor_value(const QString& value, const QString& tectora_version);
// Two factors are equal when they are the same number to three decimals
// ("1,000" and "1.000", "0.25" and "0.250"; not "10.00" and "1.000"), or the
// same text when either is no number.
bool room_factor_equal(const QString& a, const QString& b, const QString& tectora_version);
// Six values (group order) equal six others: the four codes as exact texts,
// the two factors as numbers. False when either list lacks a value.
bool room_values_equal(const QStringList& a, const QStringList& b, const QString& tectora_version);
// The favourite that holds the six values: the one named nom_favoris when it
// exists and holds them, else the first in list order that holds them;
// favourites without a name are never a match. -1 when none holds them.
int room_favorite_find(const RoomFavoriteList& favorites, const QString& nom_favoris, const QStringList& values,
                       const QString& tectora_version);

// The rich-text tooltip of a favourite's name cell: "Nom favoris : <b>name</b>"
// then one line per value "231 : <b>value</b>" ..., name and values escaped.
QString creation_tooltips(const QString& nom_favoris, const QStringList& values);
// A row of a favourites list: the name cell (font "Segoe UI" 10, tooltip)
// and the six value cells.
QList<QStandardItem*> room_favorite_row(const QString& nom_favoris, const QStringList& values);
// Empties the list and fills it: the blank entry holding blank_values first,
// then one row per favourite.
void room_favorites_to_model(QStandardItemModel* model, const RoomFavoriteList& favorites,
                             const QStringList& blank_values = QStringList());
// The six values of a row, or nothing when the row lacks one of its cells.
QStringList room_row_values(const QStandardItemModel* model, int row);
// The favourites of a list in row order: rows without a name (the blank
// entry) and rows without their seven cells are left out.
RoomFavoriteList room_favorites_from_model(const QStandardItemModel* model);
// The blank entry (the first row, when its name is empty; inserted first
// otherwise) takes the values and the tooltip of an empty name.
void room_blank_entry_set(QStandardItemModel* model, const QStringList& values);
// Takes out the first row named nom_favoris; the blank entry and rows
// without a name are never taken out, so an empty name removes nothing.
// The row removed, or -1.
int room_favorite_remove(QStandardItemModel* model, const QString& nom_favoris);
// Clears the target and copies every row of the source into it, the blank
// entry included: the name cell with its text and tooltip and the list's
// font, then the six values. Returns the target.
QStandardItemModel* copie_model1_to_model2(const QStandardItemModel* source, QStandardItemModel* target);
// The name of the favourite of the list that holds the six values
// (room_favorite_find); when none does, the blank entry takes the values and
// the result is empty.
QString rechercher_favoris(QStandardItemModel* model, const QString& nom_favoris, const QStringList& values,
                           const QString& tectora_version);
