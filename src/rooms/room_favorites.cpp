/*
 * Carries room favourites between three forms: the JSON of a language's settings file, a
 * RoomFavoriteList, and an item model with one name column and six value columns. Reading goes
 * from the stored file, or the defaults, through room_favorites_from_json into the list and then
 * the model; saving takes the way back. Row 0 of the model is a blank entry holding values that
 * belong to no favourite, and the way back leaves it out. The six values keep one order
 * everywhere, that of room_attributes_list, so a position alone tells which value is meant.
 * Searches compare the two factors as formatted texts and the codes exactly.
 */
#include "rooms/room_favorites.h"

#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"
#include "foundation/tools_backup.h"
#include "foundation/tools_format.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_rooms.h"
#include "foundation/tools_settings.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QStandardItem>
#include <QStandardItemModel>

#include <cmath>

using json = nlohmann::ordered_json;

namespace {

// Lists are cut or filled to this length by padded and then indexed by the positions of
// room_attributes_list, which must therefore not be longer.
constexpr int room_values_count = 6;
// Positions of the two factors among the six values (266, then 264).
constexpr int factor_positions[] = {3, 5};

bool is_factor_position(int position)
{
    return position == factor_positions[0] || position == factor_positions[1];
}

QString from_utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The code of the language's list that the value names, in the list's
// spelling: the exact entry first, else the first entry equal without regard
// to case; the value itself when it names none (a code of another language).
QString canonical_code(const QString& value, const QStringList& codes)
{
    // The exact test goes first so that, of two entries differing only in case, a value keeps its
    // own and not the earlier one.
    if (codes.contains(value))
        return value;
    for (const QString& code : codes) {
        if (code.compare(value, Qt::CaseInsensitive) == 0)
            return code;
    }
    return value;
}

// The number text of a decimal value, or nothing when it is no finite number.
bool read_number(const QString& value, double* number)
{
    // Accepts a comma as decimal mark: "0,95" is read as 0.95. "1.234,5" becomes "1.234.5" and is
    // refused.
    QString text = value.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text.isEmpty())
        return false;
    bool ok = false;
    const double read = text.toDouble(&ok);
    if (!ok || !std::isfinite(read))
        return false;
    *number = read;
    return true;
}

// Always gives six texts: four values get two empty ones appended, and from eight the last two are
// dropped.
QStringList padded(const QStringList& values)
{
    QStringList result = values.mid(0, room_values_count);
    while (result.size() < room_values_count)
        result.append(QString());
    return result;
}

}  // namespace

// "fr" becomes "FR" when dict_langues has it; an unknown language becomes "EN", and so shares the
// English file and defaults.
QString room_language(const QString& langue)
{
    const QString code = langue.toUpper();
    return dict_langues.contains(code) ? code : QStringLiteral("EN");
}

QString room_config_name(const QString& langue)
{
    return room_config_file + QLatin1Char('_') + room_language(langue).toLower();
}

// The two factors have no code table, so their numbers give an empty list. The fallback to English
// is made for each table, whatever dict_langues holds.
QStringList room_codes(const QString& number, const QString& langue)
{
    const OrderedTable<QStringList>* table = nullptr;
    if (number == QLatin1String("231"))
        table = &translation_231;
    else if (number == QLatin1String("235"))
        table = &translation_235;
    else if (number == QLatin1String("232"))
        table = &translation_232;
    else if (number == QLatin1String("233"))
        table = &translation_233;
    if (!table)
        return QStringList();
    const QString code = langue.toUpper();
    return table->contains(code) ? table->value(code) : table->value(QStringLiteral("EN"));
}

RoomFavoriteList room_favorites_from_json(const json& datas, const QString& langue, QStringList* dropped)
{
    RoomFavoriteList favorites;
    if (!datas.is_object())
        return favorites;

    // One list for each attribute, at the same position as its value; the empty ones of the
    // factors are not consulted.
    QVector<QStringList> codes;
    for (const QString& number : room_attributes_list)
        codes.append(room_codes(number, langue));

    // Maps a trimmed name to its place in the list. Two keys such as "Office" and "Office " are
    // distinct in JSON but become one name here: the later values replace the earlier ones, at the
    // first place.
    QHash<QString, int> positions;
    for (auto it = datas.begin(); it != datas.end(); ++it) {
        const QString name = from_utf8(it.key()).trimmed();
        if (name.isEmpty())
            continue;
        const json& members = it.value();
        // The count must be exactly six, but the keys are not required to be the known ones: with
        // five known and one foreign key the favourite is kept, and the absent value is read as
        // empty.
        if (!members.is_object() || members.size() != size_t(room_values_count)) {
            platform::log_line({"room", "room_favoris_lecture", "favourite skipped : " + name});
            if (dropped)
                dropped->append(name);
            continue;
        }
        QStringList values;
        bool valid = true;
        for (int i = 0; valid && i < room_attributes_list.size(); ++i) {
            const auto found = members.find(room_attributes_list.at(i).toStdString());
            if (found == members.end()) {
                values.append(QString());
                continue;
            }
            // A single value that is not a string, such as a bare 0.8, drops the whole favourite
            // rather than leaving it half read.
            if (!found->is_string()) {
                valid = false;
                break;
            }
            const QString value = from_utf8(found->get<std::string>()).trimmed();
            values.append(is_factor_position(i) ? value : canonical_code(value, codes.at(i)));
        }
        if (!valid) {
            platform::log_line({"room", "room_favoris_lecture", "favourite skipped : " + name});
            if (dropped)
                dropped->append(name);
            continue;
        }
        const auto known = positions.constFind(name);
        if (known != positions.constEnd()) {
            favorites[known.value()].values = values;
            continue;
        }
        positions.insert(name, favorites.size());
        favorites.append({name, values});
    }
    return favorites;
}

// The blank entry is left out, and short value lists are filled up, so each favourite written has
// the six members the reader asks for.
json room_favorites_to_json(const RoomFavoriteList& favorites)
{
    json datas = json::object();
    for (const RoomFavorite& favorite : favorites) {
        if (favorite.name.trimmed().isEmpty())
            continue;
        const QStringList values = padded(favorite.values);
        json members = json::object();
        for (int i = 0; i < room_attributes_list.size(); ++i)
            members[room_attributes_list.at(i).toStdString()] = values.at(i).toStdString();
        datas[favorite.name.toStdString()] = members;
    }
    return datas;
}

RoomFavoriteList room_favorites_default(const QString& langue)
{
    const QString code = room_language(langue);
    return room_favorites_from_json(get_room_defaut_dict(code), code);
}

RoomFavoriteList room_favorites_read(const QString& langue, QStringList* dropped)
{
    const QString code = room_language(langue);
    const QString stored = room_config_stored_name(code);
    if (stored.isEmpty())
        return room_favorites_default(code);
    const json datas = settings_read(stored);
    // An empty object counts as no file and brings the defaults. Once the object has entries it is
    // used as it is, even if each of them gets dropped.
    if (!datas.is_object() || datas.empty())
        return room_favorites_default(code);
    return room_favorites_from_json(datas, code, dropped);
}

bool room_favorites_write(const QString& langue, const RoomFavoriteList& favorites)
{
    const QString name = room_config_name(langue);
    // A failed save returns before the backups are touched, so a file of another spelling remains
    // as the source of the favourites.
    if (!settings_save(name, room_favorites_to_json(favorites)))
        return false;

    // The file now holds what a file of another spelling held: that one goes
    // to the backups, so the next reading cannot pick up stale favourites.
    const QString folder = tqe_settings_path();
    const QString extension = QStringLiteral(".ini");
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries) {
        const QString base = entry.left(entry.size() - extension.size());
        // For a name ending in "_fr", a file ending in "_FR.ini" is moved and "_fr.ini", just
        // written, is kept.
        if (entry.endsWith(extension) && base != name && base.compare(name, Qt::CaseInsensitive) == 0) {
            // A failed move is only logged: the favourites are saved by then, so the result stays
            // true.
            if (!make_backup(folder, entry, extension, backup_folder_in(folder), true, settings_backup_copies, nullptr,
                             platform::FolderRights::Umask))
                platform::log_line({"room", "copie_model_to_fichier", "not moved to the backups : " + entry});
        }
    }
    return true;
}

QString room_factor_value(const QString& value, const QString& tectora_version)
{
    // The number serves only as a test; the text itself is formatted. A text that is no number
    // comes back unchanged, so two such texts are equal only when identical.
    double number = 0;
    if (!read_number(value, &number))
        return value;
    return format_float_value(value, tectora_version);
}

bool room_factor_equal(const QString& a, const QString& b, const QString& tectora_version)
{
    return room_factor_value(a, tectora_version) == room_factor_value(b, tectora_version);
}

bool room_values_equal(const QStringList& a, const QStringList& b, const QString& tectora_version)
{
    // A short list equals nothing, not even itself. This makes the empty list that room_row_values
    // gives for an unusable row match no favourite.
    if (a.size() < room_values_count || b.size() < room_values_count)
        return false;
    for (int i = 0; i < room_values_count; ++i) {
        const bool equal = is_factor_position(i) ? room_factor_equal(a.at(i), b.at(i), tectora_version)
                                                 : a.at(i) == b.at(i);
        if (!equal)
            return false;
    }
    return true;
}

int room_favorite_find(const RoomFavoriteList& favorites, const QString& nom_favoris, const QStringList& values,
                       const QString& tectora_version)
{
    // The named favourite has precedence when several hold the same values. If its values differ,
    // the name no longer counts: asked for "A" with the values of "B", the search returns the
    // place of "B".
    if (!nom_favoris.isEmpty()) {
        for (int i = 0; i < favorites.size(); ++i) {
            if (favorites.at(i).name != nom_favoris)
                continue;
            if (room_values_equal(favorites.at(i).values, values, tectora_version))
                return i;
            break;
        }
    }
    for (int i = 0; i < favorites.size(); ++i) {
        if (!favorites.at(i).name.isEmpty() && room_values_equal(favorites.at(i).values, values, tectora_version))
            return i;
    }
    return -1;
}

QString creation_tooltips(const QString& nom_favoris, const QStringList& values)
{
    // Names and values are escaped because the tooltip is rich text: a "<" in a name would
    // otherwise be read as markup.
    const QStringList shown = padded(values);
    QStringList lines;
    for (int i = 0; i < room_attributes_list.size(); ++i)
        lines << room_attributes_list.at(i) + QStringLiteral(" : <b>") + shown.at(i).toHtmlEscaped()
                     + QStringLiteral("</b>");
    return QCoreApplication::translate("AttributeRoom", "Nom favoris") + QStringLiteral(" : <b>")
           + nom_favoris.toHtmlEscaped() + QStringLiteral("</b><br><br>") + lines.join(QStringLiteral("<br>"));
}

// The items belong to nobody until a model takes the row, so the caller must insert it. The
// tooltip is a copy of the values and has to be renewed when the cells change.
QList<QStandardItem*> room_favorite_row(const QString& nom_favoris, const QStringList& values)
{
    auto* name = new QStandardItem(nom_favoris);
    name->setFont(qstandarditem_font());
    name->setToolTip(creation_tooltips(nom_favoris, values));
    QList<QStandardItem*> row{name};
    for (const QString& value : padded(values))
        row.append(new QStandardItem(value));
    return row;
}

void room_favorites_to_model(QStandardItemModel* model, const RoomFavoriteList& favorites,
                             const QStringList& blank_values)
{
    if (!model)
        return;
    model->clear();
    // clear also removes the columns, so their number is set again before the rows go in.
    model->setColumnCount(room_favoris_columns);
    model->appendRow(room_favorite_row(QString(), blank_values));
    for (const RoomFavorite& favorite : favorites)
        model->appendRow(room_favorite_row(favorite.name, favorite.values));
}

QStringList room_row_values(const QStandardItemModel* model, int row)
{
    if (!model || row < 0 || row >= model->rowCount() || model->columnCount() < room_favoris_columns)
        return QStringList();
    QStringList values;
    // Relies on the value columns being consecutive and in the order of the six values. A missing
    // cell voids the whole row instead of shifting the values after it.
    for (int column = col_231; column <= col_264; ++column) {
        const QStandardItem* cell = model->item(row, column);
        if (!cell)
            return QStringList();
        values.append(cell->text());
    }
    return values;
}

// Unnamed rows are passed over, so a position in the result is not a model row: with the blank
// entry at row 0, the favourite at position 2 stands at row 3.
RoomFavoriteList room_favorites_from_model(const QStandardItemModel* model)
{
    RoomFavoriteList favorites;
    if (!model)
        return favorites;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem* name = model->item(row, col_favoris);
        const QStringList values = room_row_values(model, row);
        if (!name || name->text().isEmpty() || values.isEmpty())
            continue;
        favorites.append({name->text(), values});
    }
    return favorites;
}

void room_blank_entry_set(QStandardItemModel* model, const QStringList& values)
{
    if (!model)
        return;
    const QStandardItem* first = model->item(0, col_favoris);
    // A named or incomplete first row is not overwritten; a blank one is put before it. Otherwise
    // the blank row is changed in place, so the rows after it do not move.
    if (!first || !first->text().isEmpty() || room_row_values(model, 0).isEmpty()) {
        if (model->columnCount() < room_favoris_columns)
            model->setColumnCount(room_favoris_columns);
        model->insertRow(0, room_favorite_row(QString(), values));
        return;
    }
    model->item(0, col_favoris)->setToolTip(creation_tooltips(QString(), values));
    const QStringList shown = padded(values);
    for (int i = 0; i < room_values_count; ++i)
        model->item(0, col_231 + i)->setText(shown.at(i));
}

// The empty name is refused, which protects the blank entry. The row returned is the one held
// before the removal; the next favourite has taken its place by then.
int room_favorite_remove(QStandardItemModel* model, const QString& nom_favoris)
{
    if (!model || nom_favoris.isEmpty())
        return -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem* name = model->item(row, col_favoris);
        if (name && name->text() == nom_favoris) {
            model->removeRow(row);
            return row;
        }
    }
    return -1;
}

// Copies each row, the blank one included, as new items owned by the target. Without a source the
// target still ends up cleared and with its columns.
QStandardItemModel* copie_model1_to_model2(const QStandardItemModel* source, QStandardItemModel* target)
{
    if (!target)
        return target;
    target->clear();
    target->setColumnCount(room_favoris_columns);
    if (!source)
        return target;
    for (int row = 0; row < source->rowCount(); ++row) {
        const QStandardItem* name = source->item(row, col_favoris);
        auto* copy = new QStandardItem(name ? name->text() : QString());
        copy->setToolTip(name ? name->toolTip() : QString());
        copy->setFont(qstandarditem_font());
        QList<QStandardItem*> cells{copy};
        for (int column = col_231; column <= col_264; ++column) {
            const QStandardItem* cell = source->item(row, column);
            cells.append(cell ? cell->clone() : new QStandardItem());
        }
        target->appendRow(cells);
    }
    return target;
}

QString rechercher_favoris(QStandardItemModel* model, const QString& nom_favoris, const QStringList& values,
                           const QString& tectora_version)
{
    const RoomFavoriteList favorites = room_favorites_from_model(model);
    const int found = room_favorite_find(favorites, nom_favoris, values, tectora_version);
    // The name is taken from the list, since the position found does not count the blank row. When
    // nothing matches, the values go into the blank entry and the empty name returned is that
    // entry's own.
    if (found >= 0)
        return favorites.at(found).name;
    room_blank_entry_set(model, values);
    return QString();
}
