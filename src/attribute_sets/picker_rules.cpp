/*
 * Answers the attribute picker's questions about modes, group rows, chosen numbers and favourites
 * labels as plain functions. Nothing is kept between calls but the row list and the number
 * expression, each built at its first use. The labels tie the parts together: picker_group_pattern
 * recognises a row by the same translated label that the group-text functions add, cut out and
 * count. favorite_import_plan only computes what to add and remove; applying it is the caller's
 * work.
 */
#include "attribute_sets/picker_rules.h"

#include "foundation/main_datas_languages.h"
#include "foundation/tools_files.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

struct AttributeAddTr {
    Q_DECLARE_TR_FUNCTIONS(AttributeAdd)
};

// The group texts are written by the host data: their labels come from its
// translation context, so that a comparison always meets the same text.
struct TectoraDatasTr {
    Q_DECLARE_TR_FUNCTIONS(TectoraDatas)
};

// Keeps the order of members and leaves out those already in list, so a second chosen number of
// the same group adds nothing. Numbers in skip stay out as well.
void append_members(QStringList& list, const QStringList& members, const QStringList& skip)
{
    for (const QString& member : members) {
        if (!list.contains(member) && !skip.contains(member))
            list.append(member);
    }
}

PickerGroupRow separator_row()
{
    PickerGroupRow row;
    row.kind = PickerGroupRow::Separator;
    return row;
}

PickerGroupRow favorite_row(FavoriteKind kind)
{
    PickerGroupRow row;
    row.kind = PickerGroupRow::Favorite;
    row.favorite = kind;
    return row;
}

PickerGroupRow group_row(const char* key, PickerGroupRow::Kind kind = PickerGroupRow::Group)
{
    PickerGroupRow row;
    row.kind = kind;
    row.key = QStringLiteral("ATTR_PRG_BEREICH_") + QLatin1String(key);
    return row;
}

}  // namespace

// The comparison is exact: "model" in lower case matches no mode and gives Add.
PickerMode picker_mode(const QString& mode)
{
    if (mode == QLatin1String("Model") || mode == QLatin1String("Order"))
        return PickerMode::Options;
    if (mode == QLatin1String("Formula"))
        return PickerMode::Formula;
    if (mode == QLatin1String("Finishing"))
        return PickerMode::Finishing;
    if (mode == QLatin1String("Replace"))
        return PickerMode::Replace;
    if (mode == QLatin1String("Search"))
        return PickerMode::Search;
    return PickerMode::Add;
}

// Single is defined by exclusion, so a new mode counts as single until it is named here;
// picker_mode_title follows.
bool picker_mode_single(PickerMode mode)
{
    return mode != PickerMode::Add && mode != PickerMode::Options;
}

QString picker_mode_title(PickerMode mode)
{
    return picker_mode_single(mode) ? AttributeAddTr::tr("Parcourir les attributs") : AttributeAddTr::tr("Ajouter attribut");
}

// The list stays free of repeats whatever the choice. With layer keys 1, 2 and 3 and 2 present,
// choosing 3 and 50 gives 1, 3, 50: the 3 brings 1 and itself, 2 is skipped as present, and 50
// belongs to no group.
QStringList picker_completed_list(const QStringList& chosen, const QStringList& present)
{
    const QStringList layer = attribute_val_default_layer.keys();
    const QStringList fill = attribute_val_default_fill.keys();
    const QStringList& room = room_attributes_list;
    QStringList list;
    for (const QString& number : chosen) {
        // A present number is passed over before the group tests, so it does not bring the other
        // members of its group.
        if (present.contains(number))
            continue;
        if (layer.contains(number))
            append_members(list, layer, present);
        else if (fill.contains(number))
            append_members(list, fill, {});
        else if (room.contains(number))
            append_members(list, room, {});
        else if (!list.contains(number))
            list.append(number);
    }
    return list;
}

bool picker_search_is_number(const QString& text)
{
    // Anchored at both ends, so the whole text has to match: " +12 " is a number, while "12a", "1
    // 2" and an empty text are not.
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    return whole.match(text).hasMatch();
}

QString favorite_label(FavoriteKind kind)
{
    switch (kind) {
    case FavoriteKind::Material:
        return TectoraDatasTr::tr("Favoris Ouvrage");
    case FavoriteKind::Component:
        return TectoraDatasTr::tr("Favoris Composant");
    case FavoriteKind::Formula:
        break;
    }
    return TectoraDatasTr::tr("Favoris Formule");
}

QString all_attributes_label()
{
    return TectoraDatasTr::tr("Tous les attributs Tectora");
}

// Compares with the labels in the present language, case included. kind may be null when only the
// yes or no matters, and is left untouched when no label matches.
bool favorite_kind_of_label(const QString& label, FavoriteKind* kind)
{
    for (const FavoriteKind candidate : favorite_kinds) {
        if (favorite_label(candidate) == label) {
            if (kind)
                *kind = candidate;
            return true;
        }
    }
    return false;
}

// Not translated, unlike the label: the key has to find the same entry whatever the interface's
// language.
QString favorite_config_key(FavoriteKind kind)
{
    switch (kind) {
    case FavoriteKind::Material:
        return QStringLiteral("material");
    case FavoriteKind::Component:
        return QStringLiteral("component");
    case FavoriteKind::Formula:
        break;
    }
    return QStringLiteral("formula");
}

const QVector<PickerGroupRow>& picker_group_rows()
{
    // Built at the first call and shared from then on; the reference stays valid until the program
    // ends. The rows hold kinds and keys but no display text, so a change of language does not
    // outdate them.
    static const QVector<PickerGroupRow> rows = [] {
        PickerGroupRow all;
        all.kind = PickerGroupRow::All;
        QVector<PickerGroupRow> list = {all,
                                        separator_row(),
                                        favorite_row(FavoriteKind::Material),
                                        favorite_row(FavoriteKind::Component),
                                        favorite_row(FavoriteKind::Formula),
                                        separator_row(),
                                        group_row("BENUTZER", PickerGroupRow::Italic),
                                        group_row("IMPORT", PickerGroupRow::Italic),
                                        separator_row()};
        // The host groups in the order users look for them, not in bit order.
        for (const char* key :
             {"ALLGEMEIN",     "ARCHALLG",           "MATERIAL",        "MENGEN",       "ARCHSPEZ",
              "DACHHAUT",      "FENSTERTUER",        "DIN277",          "ING",          "STEEL",
              "ORMEX",         "LANDBAU",            "STADT",           "WAERME",       "TEILBILD",
              "PLAN",          "PLANHISTORY",        "PROJEKT",         "DGM",          "EINBAUTEIL",
              "FERTIGTEIL_STANDARD", "FERTIGTEIL_USER", "FERTIGTEIL_D",  "ORVANE",       "INT_KATASTER",
              "PROFILE",       "BAUGRUB",            "ADDIN_MODULE",    "IFC",          "KLASSIFIZIERUNG",
              "VORLAGE",       "AUSTAUSCH",          "INTVERL",         "TGA_HEIZUNG",  "TGA_LUEFTUNG",
              "TGA_ELEKTRO",   "TGA_SANITAER",       "TGA_EXTRAS",      "PARTNER_1",    "PARTNER_2",
              "EDITION_1",     "EDITION_2",          "AUSTRIA",         "VELTRIS",      "CLASH_DETECTION"})
            list.append(group_row(key));
        return list;
    }();
    return rows;
}

QString picker_separator_text()
{
    return QString(32, QLatin1Char('-'));
}

QString picker_group_pattern(const QString& row_text, const TextTable& groups)
{
    // The labels are tested first, so they win over a host group shown under the same name.
    if (row_text == all_attributes_label() || favorite_kind_of_label(row_text, nullptr))
        return row_text;
    for (const auto& group : groups) {
        if (group.second == row_text)
            return group.first;
    }
    return QString();
}

// The separator is added even to an empty text: "" becomes ", Favoris Formule".
// group_text_without_label looks for just that separator and label, and so brings the text back to
// "".
QString group_text_with_label(const QString& group_text, const QString& label)
{
    if (group_text.contains(label))
        return group_text;
    return group_text + QStringLiteral(", ") + label;
}

QString group_text_without_label(const QString& group_text, const QString& label)
{
    if (!group_text.contains(label))
        return group_text;
    QString text = group_text;
    text.remove(QStringLiteral(", ") + label);
    return text;
}

bool group_text_has_label(const QString& group_text, const QString& label)
{
    return group_text.contains(label, Qt::CaseInsensitive);
}

bool FavoritePossibilities::of(FavoriteKind kind) const
{
    switch (kind) {
    case FavoriteKind::Material:
        return material;
    case FavoriteKind::Component:
        return component;
    case FavoriteKind::Formula:
        break;
    }
    return formula;
}

FavoritePossibilities favorite_possibilities(const QStringList& selected_group_texts)
{
    // Rows holding the label against rows not holding it: 2 of 3 gives 2 > 1, in use; 2 of 4 gives
    // 2 > 2, not in use. An empty selection gives 0 > 0, so no kind is in use.
    const auto in_use = [&selected_group_texts](FavoriteKind kind) {
        const QString label = favorite_label(kind);
        int holding = 0;
        for (const QString& text : selected_group_texts) {
            if (text.contains(label))
                ++holding;
        }
        return holding > selected_group_texts.size() - holding;
    };
    FavoritePossibilities possibilities;
    possibilities.material = in_use(FavoriteKind::Material);
    possibilities.component = in_use(FavoriteKind::Component);
    possibilities.formula = in_use(FavoriteKind::Formula);
    return possibilities;
}

// Example: read 5, 7, 9 with members 3, 5 and defined 3, 5, 7. The 5 is a member already and
// stays, 7 is to be added, 9 counts as undefined, and 3 was not read and is to be removed.
FavoriteImportPlan favorite_import_plan(const QStringList& read_numbers, const QStringList& members,
                                        const QStringList& defined_numbers)
{
    FavoriteImportPlan plan;
    const QSet<QString> defined(defined_numbers.begin(), defined_numbers.end());
    const QSet<QString> member_set(members.begin(), members.end());
    QStringList read = read_numbers;
    sort_by_value(read);
    const QSet<QString> read_set(read.begin(), read.end());
    for (const QString& number : qAsConst(read)) {
        // Membership is tested before definition: a number already in the group is never counted
        // as undefined.
        if (member_set.contains(number))
            continue;
        if (!defined.contains(number)) {
            ++plan.undefined;
            continue;
        }
        plan.to_add.append(number);
    }
    for (const QString& member : members) {
        if (!read_set.contains(member))
            plan.to_remove.append(member);
    }
    sort_by_value(plan.to_remove);
    return plan;
}

QByteArray favorites_file_bytes(const QStringList& numbers)
{
    // toLatin1 replaces characters outside Latin-1, which leaves digits, commas and blanks as they
    // are.
    return numbers.join(QStringLiteral(", ")).toLatin1();
}
