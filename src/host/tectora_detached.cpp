// The detached copy of the host data that library readers work on away from
// the application's thread, and the return of what they added to it.
#include "host/tectora_manage.h"

#include "platform/log.h"

#include <QHash>
#include <QStandardItem>
#include <QStandardItemModel>

namespace {

void log_detached(const QString& function, const QString& text)
{
    platform::log_line({"tectora_manage", "TectoraDatas", function, text});
}

// The item with its data and all its sub-items.
QStandardItem* clone_tree(const QStandardItem* item)
{
    // clone() copies an item's own data but not its children, hence the recursion. The result
    // belongs to the caller until a parent item or a model takes it.
    QStandardItem* copy = item->clone();
    for (int row = 0; row < item->rowCount(); ++row) {
        for (int column = 0; column < item->columnCount(); ++column) {
            if (const QStandardItem* child = item->child(row, column))
                copy->setChild(row, column, clone_tree(child));
        }
    }
    return copy;
}

// Builds a new model of the same size with its horizontal headers and item trees; empty cells stay
// empty. With a null parent the caller owns the result.
QStandardItemModel* copy_model(const QStandardItemModel* source, QObject* parent)
{
    auto* copy = new QStandardItemModel(source->rowCount(), source->columnCount(), parent);
    for (int column = 0; column < source->columnCount(); ++column) {
        if (const QStandardItem* header = source->horizontalHeaderItem(column))
            copy->setHorizontalHeaderItem(column, header->clone());
    }
    for (int row = 0; row < source->rowCount(); ++row) {
        for (int column = 0; column < source->columnCount(); ++column) {
            if (const QStandardItem* item = source->item(row, column))
                copy->setItem(row, column, clone_tree(item));
        }
    }
    return copy;
}

// An absent cell reads like an empty one, so the two count as equal when rows are compared.
QString cell_text(const QStandardItemModel* model, int row, int column)
{
    const QStandardItem* item = model->item(row, column);
    return item ? item->text() : QString();
}

// Whether the list holds a row of the same texts as that row of the other list.
bool holds_row(const QStandardItemModel* list, const QStandardItemModel* other, int other_row)
{
    // Texts alone are compared, over the columns of the other list; sub-items and other item data
    // play no part.
    for (int row = 0; row < list->rowCount(); ++row) {
        bool same = true;
        for (int column = 0; column < other->columnCount() && same; ++column)
            same = cell_text(list, row, column) == cell_text(other, other_row, column);
        if (same)
            return true;
    }
    return false;
}

}  // namespace

DetachedHost::DetachedHost() = default;
DetachedHost::~DetachedHost() = default;
DetachedHost::DetachedHost(DetachedHost&&) noexcept = default;
DetachedHost& DetachedHost::operator=(DetachedHost&&) noexcept = default;

// Sets up nothing by itself: detached_copy fills the members afterwards. There is no parent, so
// the object belongs to the pointer that holds it.
TectoraDatas::TectoraDatas(DetachedTag) : QObject(nullptr) {}

// Plain members are assigned, while the models are rebuilt item by item: assigning their pointers
// would leave both objects working on the same lists. The sizes at this moment are noted so that
// merge_detached can tell later additions apart. A new member of the class must be added here by
// hand, or the copy keeps its default. Nothing is locked, so no other thread may change this
// object meanwhile.
DetachedHost TectoraDatas::detached_copy() const
{
    DetachedHost detached;
    detached.datas.reset(new TectoraDatas(DetachedTag{}));
    TectoraDatas& copy = *detached.datas;

    copy.langue = langue;
    copy.version_datas = version_datas;
    copy.versions_list = versions_list;
    copy.catlog_default_file_path = catlog_default_file_path;
    copy.version_tectora_current = version_tectora_current;
    copy.tectora_paths = tectora_paths;
    copy.catalog_user_path = catalog_user_path;
    copy.user_attributes_xml_path = user_attributes_xml_path;
    copy.asw_folder = asw_folder;
    copy.unit_file_path = unit_file_path;
    copy.formula_convert_name = formula_convert_name;
    copy.formula_color = formula_color;
    copy.enumeration_translations = enumeration_translations;
    copy.group_list = group_list;
    copy.group_save_dict = group_save_dict;
    copy.material_favorite_list = material_favorite_list;
    copy.component_favorite_list = component_favorite_list;
    copy.formula_favorite_list = formula_favorite_list;
    copy.tectora_18358_dict = tectora_18358_dict;
    copy.asw_dict = asw_dict;
    copy.piece_remplace = piece_remplace;
    copy.tooltips_remplace = tooltips_remplace;
    copy.fonction_replace = fonction_replace;
    copy.icon_list = icon_list;
    copy.recent_icons_list = recent_icons_list;
    copy.surface_list = surface_list;
    copy.surface_all_list = surface_all_list;
    copy.attribute_name_list = attribute_name_list;
    copy.conversions_dict = conversions_dict;
    copy.unknown_attributes_count = unknown_attributes_count;
    copy.m_unknown_numbers = m_unknown_numbers;
    copy.functions_excel_dict = functions_excel_dict;
    copy.functions_python_dict = functions_python_dict;
    copy.functions_vbs_dict = functions_vbs_dict;
    copy.pattern = pattern;
    copy.formula_dict = formula_dict;
    copy.orv_dict = orv_dict;
    // These sizes mark where additions begin, which holds as long as the copy's lists grow at the
    // end.
    detached.icon_count = icon_list.size();
    detached.surface_all_count = surface_all_list.size();

    // A list met twice (one list serving two numbers) is copied once.
    QHash<const QStandardItemModel*, QStandardItemModel*> copied;
    const auto option_list = [&](QStandardItemModel* source) -> QStandardItemModel* {
        if (!source)
            return nullptr;
        if (QStandardItemModel* made = copied.value(source))
            return made;
        // The copy is the parent, so these lists are deleted with it.
        QStandardItemModel* made = copy_model(source, &copy);
        copied.insert(source, made);
        detached.lists.append({source, {}, made, made->rowCount()});
        return made;
    };
    // Each pair joins a list member of this object to the same member of the copy. A list left out
    // here would neither be copied nor brought back.
    for (const auto& member :
         {std::make_pair(&TectoraDatas::model_layers, &copy.model_layers),
          std::make_pair(&TectoraDatas::model_layers_view, &copy.model_layers_view),
          std::make_pair(&TectoraDatas::model_pen, &copy.model_pen),
          std::make_pair(&TectoraDatas::model_line, &copy.model_line),
          std::make_pair(&TectoraDatas::model_color, &copy.model_color),
          std::make_pair(&TectoraDatas::model_haching, &copy.model_haching),
          std::make_pair(&TectoraDatas::model_pattern, &copy.model_pattern),
          std::make_pair(&TectoraDatas::model_style, &copy.model_style),
          std::make_pair(&TectoraDatas::model_style_view, &copy.model_style_view),
          std::make_pair(&TectoraDatas::model_none, &copy.model_none),
          std::make_pair(&TectoraDatas::model_ifc, &copy.model_ifc),
          std::make_pair(&TectoraDatas::model_units_default, &copy.model_units_default),
          std::make_pair(&TectoraDatas::model_units, &copy.model_units),
          std::make_pair(&TectoraDatas::model_231, &copy.model_231),
          std::make_pair(&TectoraDatas::model_232, &copy.model_232),
          std::make_pair(&TectoraDatas::model_233, &copy.model_233),
          std::make_pair(&TectoraDatas::model_235, &copy.model_235),
          std::make_pair(&TectoraDatas::model_339, &copy.model_339),
          std::make_pair(&TectoraDatas::model_18358, &copy.model_18358)})
        *member.second = option_list(this->*member.first);

    // The attribute table and the completion list are read, never added to
    // by a reading, and a registration of an unknown number comes back as
    // such: they are copied but not brought back.
    if (attribute_model)
        copy.attribute_model = copy_model(attribute_model, &copy);
    if (model_autocompletion)
        copy.model_autocompletion = copy_model(model_autocompletion, &copy);

    // Keyed by the source list, so definitions that share one list here share one in the copy too,
    // and an option added through one of them is seen by the others.
    QHash<const QStandardItemModel*, std::shared_ptr<QStandardItemModel>> own_lists;
    copy.attributes_dict.reserve(attributes_dict.size());
    for (auto entry = attributes_dict.cbegin(); entry != attributes_dict.cend(); ++entry) {
        AttributeDatas definition = entry.value();
        if (const std::shared_ptr<QStandardItemModel>& source = entry.value().enumeration) {
            std::shared_ptr<QStandardItemModel>& made = own_lists[source.get()];
            if (!made) {
                // The deleter does nothing because the model's parent deletes it; a normal one
                // would delete it a second time. option_list has already recorded this list for
                // the merge, so no second entry is made.
                if (QStandardItemModel* member = copied.value(source.get())) {
                    // A member list serving as a definition's list: the copy
                    // owns it already.
                    made = std::shared_ptr<QStandardItemModel>(member, [](QStandardItemModel*) {});
                } else {
                    // No parent this time: the shared pointers alone own the model.
                    made.reset(copy_model(source.get(), nullptr));
                    detached.lists.append({source.get(), source, made.get(), made->rowCount()});
                }
            }
            definition.enumeration = made;
        }
        copy.attributes_dict.insert(entry.key(), definition);
    }
    // The unknown numbers the reading meets share the list of those before.
    if (m_unknown_list)
        copy.m_unknown_list = own_lists.value(m_unknown_list.get());
    return detached;
}

// Adds to this object what the copy gained since detached_copy: option rows, unknown numbers,
// icons and surfaces. The result counts the option rows alone. Merge a copy once: a second call
// would skip the rows already held but append the icons and surfaces again.
int TectoraDatas::merge_detached(const DetachedHost& detached)
{
    if (!detached.datas)
        return 0;
    const TectoraDatas& copy = *detached.datas;
    int added = 0;
    for (const DetachedList& list : detached.lists) {
        QStandardItemModel* original = list.original.data();
        if (!original || !list.copy)
            continue;
        // Starts at the row count noted at copying: with 12 rows then and 14 now, rows 12 and 13
        // are looked at. Earlier rows are not compared, so changes to them do not come back.
        for (int row = list.rows; row < list.copy->rowCount(); ++row) {
            // A row this object got meanwhile as well stays single.
            if (holds_row(original, list.copy, row))
                continue;
            const QString index = cell_text(list.copy, row, col_enum_index);
            // This search serves the log alone. If index 7 meanwhile stands for another text in
            // the original, the row is still added and both keep index 7.
            for (int other = 0; other < original->rowCount(); ++other) {
                if (!index.isEmpty() && cell_text(original, other, col_enum_index) == index) {
                    log_detached(QStringLiteral("merge_detached"),
                                 QStringLiteral("option index %1 given meanwhile to '%2', kept for '%3'")
                                     .arg(index, cell_text(original, other, col_enum_valeur),
                                          cell_text(list.copy, row, col_enum_valeur)));
                    break;
                }
            }
            // An item can belong to one model at a time, so the cells are cloned; appendRow then
            // hands the clones to the original list.
            QList<QStandardItem*> cells;
            for (int column = 0; column < list.copy->columnCount(); ++column) {
                const QStandardItem* cell = list.copy->item(row, column);
                cells.append(cell ? clone_tree(cell) : new QStandardItem());
            }
            original->appendRow(cells);
            ++added;
        }
    }
    // The number is registered anew instead of taking over the copy's definition, whose list
    // belongs to the copy. A number that this object has come to know meanwhile keeps its own
    // definition.
    for (auto entry = copy.attributes_dict.cbegin(); entry != copy.attributes_dict.cend(); ++entry) {
        if (entry.value().unknown && !attributes_dict.contains(entry.key()))
            tectora_attribute_add_unknown(entry.key());
    }
    for (int at = detached.icon_count; at < copy.icon_list.size(); ++at)
        icon_list.append(copy.icon_list.at(at));
    // surface_all_list takes each new value, repeated ones included, whereas surface_list takes a
    // value once: "X" added twice appears twice in the first and once in the second.
    for (int at = detached.surface_all_count; at < copy.surface_all_list.size(); ++at) {
        const QString& value = copy.surface_all_list.at(at);
        surface_all_list.append(value);
        if (!surface_list.contains(value))
            surface_list.append(value);
    }
    return added;
}
