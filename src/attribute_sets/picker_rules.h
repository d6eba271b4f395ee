#pragma once
// The rules of the attribute picker that need no window: its modes, its group
// rows and their filter patterns, the search routing, the numbers a multi-row
// validation hands over, and the favourites labels inside the attributes'
// group texts. The window (AttributesWidget) sits on them.
#include "foundation/main_datas.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// What a showing of the picker is for; the mode text given by the opener
// decides it.
enum class PickerMode { Add, Options, Formula, Finishing, Replace, Search };

// "Model" and "Order" give Options, "Formula", "Finishing", "Replace" and
// "Search" their own mode; every other text (the empty one included) Add.
PickerMode picker_mode(const QString& mode);
// True for the modes that hand over one row (Formula, Finishing, Replace, Search).
bool picker_mode_single(PickerMode mode);
// "Ajouter attribut" for several rows, "Parcourir les attributs" for one; translated.
QString picker_mode_title(PickerMode mode);

// The numbers a multi-row validation hands over, from the chosen numbers in
// view order and the numbers the opener gave as present: a present number is
// left out; a layer member brings every layer member that is neither listed
// nor present; a filling or room member brings every member of its group not
// listed yet, present ones included; any other number is appended.
QStringList picker_completed_list(const QStringList& chosen, const QStringList& present);

// True when the search text reads as a whole number (digits with an optional
// sign, blanks around allowed): the search then filters the number column.
bool picker_search_is_number(const QString& text);

// The three favourites groups.
enum class FavoriteKind { Material, Component, Formula };
inline constexpr FavoriteKind favorite_kinds[] = {FavoriteKind::Material, FavoriteKind::Component,
                                                  FavoriteKind::Formula};

// The label of a group, as the host data write it into the group texts
// ("Favoris Ouvrage", "Favoris Composant", "Favoris Formule"), translated.
QString favorite_label(FavoriteKind kind);
// "Tous les attributs Tectora", translated as in the group texts.
QString all_attributes_label();
// The kind whose label this is; false when it is none of the three.
bool favorite_kind_of_label(const QString& label, FavoriteKind* kind);
// The key of the kind in attribute_config: "material", "component", "formula".
QString favorite_config_key(FavoriteKind kind);

// One row of the picker's group list.
struct PickerGroupRow {
    enum Kind { All, Separator, Favorite, Italic, Group };
    Kind kind = Group;
    FavoriteKind favorite = FavoriteKind::Material;  // for Favorite rows
    QString key;                                     // host group key, for Italic and Group rows
};
// The 54 rows in order: all attributes, separator, the three favourites
// groups, separator, user and import attributes, separator, then 45 host
// groups by their key.
const QVector<PickerGroupRow>& picker_group_rows();
// The 32 hyphens of a separator row.
QString picker_separator_text();

// The pattern of the group filter for a row text: the text itself for the
// all-attributes and favourites labels, else the key of the first group of
// the table (key -> display name, in table order) whose name equals it; an
// empty pattern (every attribute) when it names no group.
QString picker_group_pattern(const QString& row_text, const TextTable& groups);

// A group text with ", <label>" added at the end, unchanged when it already
// contains the label.
QString group_text_with_label(const QString& group_text, const QString& label);
// A group text with every ", <label>" cut out.
QString group_text_without_label(const QString& group_text, const QString& label);
// Whether a group text holds a label, ignoring case (as the group filter does).
bool group_text_has_label(const QString& group_text, const QString& label);

// For each kind, whether it is in use for a selection given by the group
// texts of its rows: more rows hold its label than do not (a tie: not in use).
struct FavoritePossibilities {
    bool material = false;
    bool component = false;
    bool formula = false;
    bool of(FavoriteKind kind) const;
};
FavoritePossibilities favorite_possibilities(const QStringList& selected_group_texts);

// What a favourites file replaces in a group: the read numbers that are not
// members yet and that this host version defines, in ascending order; the
// members that were not read, in ascending order; and how many read numbers
// this host version does not define (they are skipped).
struct FavoriteImportPlan {
    QStringList to_add;
    QStringList to_remove;
    int undefined = 0;
};
FavoriteImportPlan favorite_import_plan(const QStringList& read_numbers, const QStringList& members,
                                        const QStringList& defined_numbers);

// The favourites file text: the numbers joined by ", ", no line end.
QByteArray favorites_file_bytes(const QStringList& numbers);
