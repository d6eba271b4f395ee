#include "conversion/convert_favorite.h"

#include "catalog/creation.h"
#include "conversion/outside_xml.h"
#include "foundation/main_datas.h"
#include "foundation/tools_help.h"
#include "foundation/tools_xml.h"
#include "host/tectora_manage.h"

#include <QCoreApplication>
#include <QStandardItemModel>

#include <algorithm>
#include <exception>

namespace {

const QString number_83 = QStringLiteral("83");
const QString number_111 = QStringLiteral("111");
const QString number_118 = QStringLiteral("118");
const QString number_207 = QStringLiteral("207");
const QString number_508 = QStringLiteral("508");

// The value of a number in a set, or nothing.
const QString* set_value(const ConvertFavorite::AttributeSet& set, const QString& number)
{
    for (const auto& entry : set) {
        if (entry.first == number)
            return &entry.second;
    }
    return nullptr;
}

// The list of 111 for the set's filling type; null leaves 111's own list.
QStandardItemModel* filling_list(const TectoraDatas* tectora, const QString& type)
{
    if (type == QLatin1String("1"))
        return tectora->model_haching;
    if (type == QLatin1String("2"))
        return tectora->model_pattern;
    if (type == QLatin1String("3"))
        return tectora->model_color;
    if (type == QLatin1String("5"))
        return tectora->model_style;
    return nullptr;
}

// The set's entries in order: a number met again keeps its first place and takes the later value.
ConvertFavorite::AttributeSet read_set(const xmlNode* set)
{
    ConvertFavorite::AttributeSet entries;
    for (const xmlNode* entry : xml_children(set)) {
        const xmlNode* ifnr = xml_child(entry, "IFNR");
        if (!get_value_is_valid(ifnr))
            continue;
        const QString number = xml_text(ifnr).trimmed();
        if (number.isEmpty() || ConvertFavorite::refused_numbers().contains(number))
            continue;
        const xmlNode* value = xml_child(entry, "VALUE");
        if (!value)
            continue;
        const QString text = xml_text(value);
        bool replaced = false;
        for (auto& known : entries) {
            if (known.first == number) {
                known.second = text;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            entries.append({number, text});
    }
    return entries;
}

}  // namespace

ConvertFavorite::ConvertFavorite(TectoraDatas* tectora_datas, const QString& path, const QString& title,
                                 bool conversion_flag, QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

const QSet<QString>& ConvertFavorite::refused_numbers()
{
    static const QSet<QString> numbers = {
        "4",    "10",   "94",   "101",  "102",  "103",  "104",  "105",  "106",  "108",  "109",  "112",  "113",
        "114",  "115",  "116",  "117",  "119",  "133",  "155",  "156",  "157",  "161",  "169",  "171",  "177",
        "210",  "253",  "254",  "255",  "267",  "331",  "333",  "334",  "336",  "337",  "338",  "348",  "373",
        "379",  "383",  "689",  "748",  "749",  "979",  "1414", "1442", "1958", "1959", "1960", "1978", "1979",
        "2100", "2101", "2102", "2103", "2105", "2110", "2111", "2112", "2113", "2114", "2160", "4302", "4303"};
    return numbers;
}

QString ConvertFavorite::folder_title(const QString& file_path)
{
    const QString title = QCoreApplication::translate("ConvertFavorite", "Favoris Tectora");
    for (const auto& entry : get_favorites_tectora_dict()) {
        if (file_path.endsWith(entry.first))
            return title + QLatin1Char(' ') + entry.second;
    }
    return title;
}

void ConvertFavorite::run()
{
    start_loading();
    run_ok = false;
    const XmlDocument document = XmlDocument::load_file(file_path, true);
    const xmlNode* root = document.root();
    if (!root) {
        const QString error = document.error_text();
        errors_list.append(QStringLiteral("run -- ")
                           + (error.isEmpty() ? QStringLiteral("the document has no root element") : error));
        end_loading();
        return;
    }
    QVector<AttributeSet> sets;
    try {
        QVector<xmlNodePtr> found = xml_named_descendants(root, "HLV_ATTRIB_SET");
        if (xml_name(root) == QLatin1String("HLV_ATTRIB_SET"))
            found.prepend(const_cast<xmlNodePtr>(root));
        for (int i = 0; i < found.size() && keep_going(i, 2 * qint64(found.size())); ++i)
            sets.append(read_set(found.at(i)));
    } catch (const std::exception& error) {
        errors_list.append(QStringLiteral("run -- ") + QString::fromUtf8(error.what()));
        end_loading();
        return;
    }

    m_room = attribute_val_default_room(tectora->version_tectora_current);
    QList<QStandardItem*> folder_cells = creation->folder_line(folder_title(file_path), QString(), QString(), false);
    for (const AttributeSet& set : qAsConst(sets)) {
        if (!keep_going())
            break;
        material_add(folder_cells.first(), set);
    }
    cat_model->invisibleRootItem()->appendRow(folder_cells);
    run_ok = true;
    end_loading();
}

void ConvertFavorite::material_add(QStandardItem* folder, const AttributeSet& set)
{
    const QString* code_value = set_value(set, number_83);
    if (!code_value)
        return;
    QString code = *code_value;
    if (code.trimmed().isEmpty()) {
        const QString* replacement = set_value(set, number_508);
        if (!replacement)
            return;
        code = *replacement;
    }
    code = code.trimmed();
    if (code.isEmpty())
        return;

    const QString* description = set_value(set, number_207);
    QList<QStandardItem*> cells =
        creation->material_line(code, description ? *description : QString(), 0, false);
    auto* material = static_cast<MyQstandardItem*>(cells.first());
    folder->appendRow(cells);

    QSet<QString> written = {number_83, number_207};
    // The rows follow the description row in the standard order, sorted
    // once all are made: placing each on its own costs a sort of the rows
    // already there.
    QVector<QPair<QString, QList<QStandardItem*>>> rows;
    const auto add_row = [&](const QString& number, const QString& value, QStandardItemModel* list) {
        written.insert(number);
        QList<QStandardItem*> row = creation->attribute_line(value, number, list);
        if (row.size() != 3) {
            qDeleteAll(row);
            return;
        }
        rows.append({number, row});
    };
    // A member of a group takes the set's value, else the group's default.
    const auto member_value = [&](const QString& number, const QString& fallback) {
        const QString* value = set_value(set, number);
        return value ? *value : fallback;
    };
    const auto definition_list = [&](const QString& number) -> QStandardItemModel* {
        const auto found = tectora->attributes_dict.constFind(number);
        return found == tectora->attributes_dict.constEnd() ? nullptr : found->enumeration.get();
    };
    const auto defined = [&](const QString& number) { return tectora->attributes_dict.contains(number); };

    for (const auto& entry : set) {
        const QString& number = entry.first;
        if (written.contains(number))
            continue;
        if (number == attribute_val_default_layer_first) {
            for (const auto& member : attribute_val_default_layer) {
                if (defined(member.first))
                    add_row(member.first, member_value(member.first, member.second), definition_list(member.first));
            }
        } else if (attribute_val_default_layer.contains(number)) {
            continue;  // only 141 brings the layer group
        } else if (number == attribute_val_default_fill_first) {
            const QString type = member_value(number_118, attribute_val_default_fill.value(number_118));
            for (const auto& member : attribute_val_default_fill) {
                if (member.first == number_111)
                    add_row(member.first, member_value(member.first, member.second), filling_list(tectora, type));
                else if (defined(member.first))
                    add_row(member.first, member_value(member.first, member.second), definition_list(member.first));
            }
        } else if (attribute_val_default_fill.contains(number)) {
            continue;
        } else if (number == attribute_val_default_room_first) {
            for (const auto& member : m_room) {
                if (defined(member.first))
                    add_row(member.first, member_value(member.first, member.second), definition_list(member.first));
            }
        } else if (m_room.contains(number)) {
            continue;
        } else if (defined(number)) {
            add_row(number, entry.second, definition_list(number));
        }
    }
    // Each row's place: 207 and the groups in their fixed order, then the
    // other numbers ascending.
    QVector<QPair<QPair<int, qlonglong>, int>> places;
    places.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const int fixed = liste_attributs_ordre.indexOf(rows.at(i).first);
        places.append({fixed >= 0 ? qMakePair(0, qlonglong(fixed)) : qMakePair(1, rows.at(i).first.toLongLong()), i});
    }
    std::sort(places.begin(), places.end());
    for (const auto& place : qAsConst(places))
        material->appendRow(rows.at(place.second).second);
}
