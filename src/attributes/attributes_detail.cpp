/*
 * Rebuilds the list of attribute rows each time the catalog selection changes. The rebuild reads
 * the selected item, picks the rows for its type and has AttributesDetailLoader create them; for a
 * material or component, ordered_entries first collects and sorts the attributes and
 * attribute_load_list chooses the editor of each. The sort state lives in the hub, so a change of
 * order stores it there and then runs the same rebuild. A formula editor that was open is reopened
 * on the same attribute of the new item, or closed when there is none. Rebuilds do not nest: a
 * request made during one is held until it ends.
 */
#include "attributes/attributes_detail.h"

#include "attribute_sets/order_file.h"
#include "attributes/attribute_editor.h"
#include "attributes/attributes_detail_loader.h"
#include "attributes/choices_widget.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/attribute_numbers.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_look.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QSet>
#include <QStandardItemModel>

#include <algorithm>

namespace {

void log_panel(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("attributes_detail"), method, text});
}

struct AttributesDetailTr {
    Q_DECLARE_TR_FUNCTIONS(AttributesDetail)
};

// The groups shown as one row each, by their first member.
struct GroupSpec {
    // The kind is copied into the entry as its group_kind, by which rebuild chooses the loader
    // call.
    QString kind;
    QStringList members;
};

// Built once, at the first call. A group's position here is also its index into the arrays of
// three in ordered_entries, so a fourth group needs those arrays and the loop over them enlarged.
const QList<GroupSpec>& group_specs()
{
    static const QList<GroupSpec> specs{
        {type_layer, attribute_val_default_layer.keys()},
        {type_fill, attribute_val_default_fill.keys()},
        {type_room, attribute_val_default_room().keys()},
    };
    return specs;
}

// Returns the position of the first group that holds the number, or -1 for an attribute that gets
// a row of its own.
int group_of(const QString& number)
{
    const QList<GroupSpec>& specs = group_specs();
    for (int i = 0; i < specs.size(); ++i) {
        if (specs.at(i).members.contains(number))
            return i;
    }
    return -1;
}

}  // namespace

QStringList order_read_config_file()
{
    return order_read_config();
}

AttributesDetail::AttributesDetail(CatalogDatas* catalog_datas, Hierarchy* tree, TectoraDatas* tectora_datas,
                                   AttributesPanelHub* panel_hub, QWidget* parent)
    : QListWidget(parent), catalog(catalog_datas), hierarchy(tree), tectora(tectora_datas), hub(panel_hub)
{
    setObjectName(QStringLiteral("attributes_detail"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAlternatingRowColors(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    changer_selection_apparence(this);
    // Without a hub from the caller the panel makes its own and owns it through m_own_hub. The raw
    // pointer is then valid in both cases, and the rest of the class uses it without a test.
    if (!hub) {
        m_own_hub = std::make_unique<AttributesPanelHub>();
        hub = m_own_hub.get();
    }
    // The loader is a hidden child: it creates the rows but is not shown itself, and being a child
    // it is deleted with the panel.
    attributes_detail_loader = new AttributesDetailLoader(this, catalog, hierarchy, tectora, hub);
    attributes_detail_loader->setParent(this);
    attributes_detail_loader->hide();

    choices_widget = new ChoicesWidget(hub->main_window() ? hub->main_window() : this);
    if (tectora)
        connect(choices_widget, &ChoicesWidget::save_modif_choice, tectora, &TectoraDatas::tectora_18358_choise_end);
}

// This body runs first, then members such as m_own_hub are destroyed, and last the QObject base
// deletes the child loader. Left to that order, row editors could still be alive after the hub had
// gone.
AttributesDetail::~AttributesDetail()
{
    // Rows go before the loader their editors report to.
    clear();
}

// Common ending of the rebuilds that stop before the attribute rows. An empty formula_number means
// there is no formula editor to close. The exits caused by a missing definition pass false for
// buttons and leave the button states untouched.
void AttributesDetail::stop_early(const QString& formula_number, bool buttons)
{
    if (buttons)
        hub->buttons_manage();
    // The formula row the editor was opened for is gone with the panel:
    // closing it keeps a later validation from being silently lost.
    if (!formula_number.isEmpty())
        hub->formula_editor_close();
}

void AttributesDetail::hierarchie_selection_change()
{
    // A change of the selection during a nested question of this rebuild
    // (the formula editor's, the attribute-set chooser) rebuilds once more after it.
    if (m_rebuilding) {
        m_rebuild_again = true;
        return;
    }
    m_rebuilding = true;
    do {
        // Cleared before the rebuild, so a request that arrives during it is kept. Three selection
        // changes during one question set the same flag and cost one more rebuild, which reads the
        // latest selection.
        m_rebuild_again = false;
        rebuild();
    } while (m_rebuild_again);
    m_rebuilding = false;
}

// Deletes the row widgets at once, whereas clear() alone leaves them to Qt's deferred deletion. No
// editor is left alive when this returns; a row without a widget gives null, which delete accepts.
void AttributesDetail::release_editors()
{
    for (int row = count() - 1; row >= 0; --row)
        delete itemWidget(item(row));
    clear();
}

void AttributesDetail::rebuild()
{
    if (catalog)
        catalog->catalog_modif_manage();
    if (!hierarchy)
        return;
    QStandardItemModel* model = hierarchy->cat_model();
    if (model && model->rowCount() > 0)
        hierarchy->header_manage();
    const QList<QStandardItem*> selection = hierarchy->get_qs_selection_list();
    // Asked before the rows are cleared. The number is kept until the end of the rebuild, to find
    // the same attribute on the new item.
    const QString formula_number = hub->formula_selection_changed();
    if (count() > 0)
        clear();
    hub->library_selection_changed();

    auto* first = selection.isEmpty() ? nullptr : dynamic_cast<MyQstandardItem*>(selection.first());
    if (!first || !model) {
        stop_early(formula_number);
        return;
    }
    if (hierarchy->cat_filter_1()->rowCount() > 0)
        hierarchy->save_qm_model_selection_list();

    // Several items share no attribute rows. Only the type of the first one is tested: a folder
    // gives the title row with the icon button, anything else leaves the panel empty.
    if (selection.size() > 1) {
        if (first->type() == MyQstandardItem::FolderType)
            attributes_detail_loader->add_name(first, selection);
        stop_early(formula_number);
        return;
    }

    // The conditional yields a copy, which the reference keeps alive, so dict does not follow
    // later changes to attributes_dict during this rebuild. That is why attribute_load_list looks
    // its definition up again.
    const auto& dict = tectora ? tectora->attributes_dict : QHash<QString, AttributeDatas>();
    // The description is a cell beside the item, in the same row under its parent, not one of its
    // children. Qt reports no parent for a top-level item, hence parent_or_root.
    QStandardItem* owner = first->parent_or_root();
    QStandardItem* desc_cell = owner ? owner->child(first->row(), col_cat_desc) : nullptr;

    if (first->type() == MyQstandardItem::FolderType) {
        const auto def_207 = dict.constFind(attribute_number::description);
        if (def_207 == dict.constEnd()) {
            log_panel(QStringLiteral("hierarchie_selection_change"), QStringLiteral("error : no definition of 207"));
            stop_early(formula_number, false);
            return;
        }
        attributes_detail_loader->add_name(first);
        // A folder keeps its description in its first child row. When that is missing, the title
        // row stays and the gap is logged.
        if (QStandardItem* item_207 = first->child(0, col_cat_value))
            attributes_detail_loader->add_lineedit_str(first->index(), item_207, desc_cell, *def_207, false);
        else
            log_panel(QStringLiteral("hierarchie_selection_change"), QStringLiteral("error : folder without 207 row"));
        stop_early(formula_number);
        return;
    }

    if (first->type() == MyQstandardItem::LinkType) {
        // A link has no editable attributes here: it gets a small two-column model of what it
        // points to. The top row repeats the link's code and description, and link_get_structure
        // fills in what lies below. The top cells are disabled, so they can be neither selected
        // nor edited.
        auto* link_model = new QStandardItemModel();
        link_model->setHorizontalHeaderLabels({AttributesDetailTr::tr("Code"), AttributesDetailTr::tr("Description")});
        auto* top = new QStandardItem(QIcon(QStringLiteral(":/Images/material.png")), first->text());
        top->setData(material_code, user_data_type);
        auto* top_desc = new QStandardItem(desc_cell ? desc_cell->text() : QString());
        for (QStandardItem* cell : {top, top_desc}) {
            get_look_qs(cell, true);
            cell->setEnabled(false);
        }
        link_model->appendRow({top, top_desc});
        QSet<QString> chain;
        if (catalog)
            catalog->link_get_structure(first->text(), top, chain);
        // The link is identified by its parent index and row. For a top-level link the index is
        // invalid, which is how Qt denotes the root.
        const QModelIndex parent_index = owner ? model->indexFromItem(owner) : QModelIndex();
        attributes_detail_loader->ajouter_lien(parent_index, first->row(), link_model);
        stop_early(formula_number);
        return;
    }

    const bool is_material = first->type() == MyQstandardItem::MaterialType;
    if (!is_material && first->type() != MyQstandardItem::ComponentType) {
        stop_early(formula_number);
        return;
    }
    // Only a material is given the list of existing codes; a component gets an empty one. The
    // linked flag likewise is set only for a material whose code is in link_list.
    const QStringList forbidden = is_material ? material_upper_list : QStringList();
    const bool linked = is_material && link_list.contains(first->text());
    const auto def_83 = dict.constFind(attribute_default_base);
    if (def_83 == dict.constEnd()) {
        log_panel(QStringLiteral("hierarchie_selection_change"), QStringLiteral("error : no definition of 83"));
        stop_early(formula_number, false);
        return;
    }
    attributes_detail_loader->add_code(first, forbidden, *def_83, linked);

    QStandardItem* item_207 = nullptr;
    const QList<AttributeEntry> entries = ordered_entries(first, &item_207);
    // 207 and the title row follow the code row whatever the order.
    if (item_207) {
        attributes_detail_loader->add_lineedit_str(first->index(), item_207, desc_cell,
                                                   dict.value(attribute_number::description), is_material);
        attributes_detail_loader->add_title(AttributesDetailTr::tr("Attributs additionnels"));
    }
    if (entries.isEmpty()) {
        stop_early(formula_number);
        return;
    }
    for (const AttributeEntry& entry : entries) {
        if (entry.group_kind == type_layer)
            attributes_detail_loader->add_layer(first, entry.group_rows);
        else if (entry.group_kind == type_fill)
            attributes_detail_loader->add_filling(first, entry.group_rows);
        else if (entry.group_kind == type_room)
            attributes_detail_loader->add_room(first, entry.group_rows);
        else
            attribute_load_list(entry, first->index());
    }
    hub->buttons_manage();

    // The open formula editor follows to the same attribute of the new item.
    if (formula_number.isEmpty())
        return;
    // Each number gives at most one row, so the first match settles it. If that editor opens the
    // formula, the method ends; if it refuses, or no row matches, the call after the loop closes
    // the formula editor.
    for (int row = 0; row < count(); ++row) {
        const QListWidgetItem* list_item = item(row);
        if (list_item->data(user_data_number).toString() != formula_number
            || list_item->data(user_data_type).toString() != type_formule)
            continue;
        if (AttributeEditor* editor = attributes_detail_loader->row_editor(row); editor && editor->ouvrir_createur_formule())
            return;
        break;
    }
    hub->formula_editor_close();
}

// Works in three steps: it scans the element's child rows into entries, attaches the collected
// rows to the group entries, then puts the custom order first and sorts the rest. The cell of 207
// is handed back through qs_207, which is left as the caller set it when there is no such row.
QList<AttributeEntry> AttributesDetail::ordered_entries(QStandardItem* element, QStandardItem** qs_207)
{
    const auto& dict = tectora->attributes_dict;
    QList<AttributeEntry> entries;
    QSet<QString> seen;
    QMap<QString, int> group_rows[3];
    int group_entry[3] = {-1, -1, -1};
    for (int row = 0; row < element->rowCount(); ++row) {
        QStandardItem* value = element->child(row, col_cat_value);
        QStandardItem* index = element->child(row, col_cat_index);
        QStandardItem* number_cell = element->child(row, col_cat_number);
        if (!index || !number_cell || index->type() != MyQstandardItem::InfoType
            || number_cell->type() != MyQstandardItem::InfoType)
            continue;
        // Sub-elements follow the attribute rows.
        if (!value || value->type() != MyQstandardItem::AttributeType)
            break;
        const QString number = number_cell->text();
        // The first row of a number wins and later ones are ignored. The number is marked as seen
        // before its definition is looked up, so an undefined one is logged once however often it
        // occurs.
        if (seen.contains(number))
            continue;
        seen.insert(number);
        const auto definition = dict.constFind(number);
        if (definition == dict.constEnd()) {
            log_panel(QStringLiteral("hierarchie_selection_change"), QStringLiteral("no definition of ") + number);
            continue;
        }
        if (number == attribute_number::description) {
            *qs_207 = value;
            continue;
        }
        const int group = group_of(number);
        if (group >= 0) {
            // The row of each group member is recorded, but only the group's first member creates
            // the entry, so the group is sorted by that member's number and name. A group without
            // its first member gets no row.
            group_rows[group].insert(number, row);
            if (number == group_specs().at(group).members.first()) {
                AttributeEntry entry;
                entry.attrib_number = number;
                entry.attrib_name = definition->name;
                entry.attribute_index = row;
                entry.group_kind = group_specs().at(group).kind;
                // A position is kept rather than a pointer, because later appends may move the
                // list's contents. The row map is attached after the scan, since members may still
                // follow.
                group_entry[group] = entries.size();
                entries.append(entry);
            }
            continue;
        }
        AttributeEntry entry;
        entry.attrib_number = number;
        entry.attrib_name = definition->name;
        entry.attribute_index = row;
        entry.qs_val = value;
        entry.qs_index = index;
        entries.append(entry);
    }
    for (int group = 0; group < 3; ++group) {
        if (group_entry[group] >= 0)
            entries[group_entry[group]].group_rows = group_rows[group];
    }

    const AttributesOrderState order = hub->attributes_order_state();
    QList<AttributeEntry> custom;
    QList<AttributeEntry> sorted;
    // The custom list decides the order of the numbers it names, and a listed number the element
    // lacks is skipped. With attributes 100, 120 and 300 and the list 300, 120, custom becomes
    // 300, 120 and 100 is left for the sort.
    if (order.attributes_order_custom) {
        for (const QString& number : order.attributes_order_list) {
            for (const AttributeEntry& entry : qAsConst(entries)) {
                if (entry.attrib_number == number) {
                    custom.append(entry);
                    break;
                }
            }
        }
    }
    for (const AttributeEntry& entry : qAsConst(entries)) {
        if (!(order.attributes_order_custom && order.attributes_order_list.contains(entry.attrib_number)))
            sorted.append(entry);
    }
    const bool descending = order.attributes_order == 1;
    // Numbers as integers, names by character code; equal keys keep their order.
    if (order.attributes_order_col == 1) {
        std::stable_sort(sorted.begin(), sorted.end(), [descending](const AttributeEntry& a, const AttributeEntry& b) {
            const int compared = QString::compare(a.attrib_name, b.attrib_name, Qt::CaseSensitive);
            // Descending uses a strict comparison of its own, not the negated ascending one. A
            // negation would be true for equal names, which std::stable_sort does not allow.
            return descending ? compared > 0 : compared < 0;
        });
    } else {
        std::stable_sort(sorted.begin(), sorted.end(), [descending](const AttributeEntry& a, const AttributeEntry& b) {
            // Compared as text, "83" would come before "9"; as integers 9 comes first. A number
            // that cannot be converted counts as 0.
            const qlonglong x = a.attrib_number.toLongLong();
            const qlonglong y = b.attrib_number.toLongLong();
            return descending ? x > y : x < y;
        });
    }
    return custom + sorted;
}

// Chooses the editor for one attribute, and the order of the tests matters. The texture goes by
// its number before its kind is examined, and a name that starts with "Date" gets the date editor
// only if no earlier kind matched: a ComboBox attribute named "Date type" stays a combo box.
void AttributesDetail::attribute_load_list(const AttributeEntry& current_datas, const QModelIndex& qm_parent)
{
    const QString method = QStringLiteral("attribute_load_list");
    if (!current_datas.qs_val || !current_datas.qs_index || current_datas.attrib_number.isEmpty()) {
        log_panel(method, QStringLiteral("error : the entry has no value or index cell"));
        return;
    }
    const QString number = current_datas.attrib_number;
    if (number == QLatin1String("18358") && tectora && !tectora->tectora_18358_dict.isEmpty())
        choices_widget->choice_show(tectora->tectora_18358_dict, AttributesDetailTr::tr("Modèle d'ensemble d'attributs"));
    // The definition as it stands after the chooser's answer.
    const auto found = tectora->attributes_dict.constFind(number);
    if (found == tectora->attributes_dict.constEnd()) {
        log_panel(method, QStringLiteral("error : no definition of ") + number);
        return;
    }
    // A copy, so the tooltip filled in below stays out of the shared dictionary.
    AttributeDatas definition = *found;
    definition.tooltips = tectora->attribute_tooltip(definition);
    const QString& kind = definition.option;
    AttributesDetailLoader* loader = attributes_detail_loader;
    if (kind.contains(QLatin1String("Unknown"))) {
        loader->add_unknown(&definition, current_datas.qs_val->text());
    } else if (number == attribute_number::texture) {
        loader->add_surface(current_datas.qs_val, definition);
    } else if (kind.contains(QLatin1String("Formule"))) {
        loader->add_formula(current_datas.qs_val, definition);
    } else if (kind.contains(QLatin1String("ComboBox"))) {
        loader->add_combobox(current_datas.qs_val, current_datas.qs_index, definition);
    } else if (kind == code_attr_chk) {
        loader->ajouter_checkbox(current_datas.qs_val, definition);
    } else if (kind == code_attr_date || definition.name.startsWith(QLatin1String("Date"))) {
        loader->add_date(current_datas.qs_val, definition);
    } else {
        // Only the plain text editors need the element itself, to know whether it is a material.
        // Any other owner, or an index that no longer leads to an item, is logged and gets no row.
        const QStandardItem* owner = hierarchy->cat_model()->itemFromIndex(qm_parent);
        const int type = owner ? owner->type() : 0;
        if (type != MyQstandardItem::MaterialType && type != MyQstandardItem::ComponentType) {
            log_panel(method, QStringLiteral("error : the attribute %1 belongs to no material or component").arg(number));
            return;
        }
        const bool is_material = type == MyQstandardItem::MaterialType;
        // The description cell is null here because 207 never reaches this method: ordered_entries
        // keeps it apart and rebuild adds it directly.
        if (kind == code_attr_str)
            loader->add_lineedit_str(qm_parent, current_datas.qs_val, nullptr, definition, is_material);
        else
            loader->add_lineedit(current_datas.qs_val, definition, is_material);
    }
}

void AttributesDetail::attributes_order_changed(int attributes_order, int attributes_order_col,
                                                bool attributes_order_custom)
{
    // Takes the focus away from the field being edited, so that a value committed on focus loss is
    // stored before its row is rebuilt.
    setFocus();
    if (attributes_order_custom) {
        const bool loaded = attributes_order_custom_load();
        // Read again after the load, which has just written the list and the base order to the
        // hub; a state fetched earlier would overwrite them.
        AttributesOrderState state = hub->attributes_order_state();
        state.attributes_order_custom = loaded;
        hub->set_attributes_order_state(state);
        if (loaded) {
            hierarchie_selection_change();
            return;
        }
    }
    // Reached for a plain sort and also when the custom order could not be loaded. The order
    // passed by the caller then applies, and the custom list is emptied so that the title row does
    // not show it as pressed.
    AttributesOrderState state = hub->attributes_order_state();
    state.attributes_order = attributes_order;
    state.attributes_order_col = attributes_order_col;
    state.attributes_order_custom = false;
    state.attributes_order_list.clear();
    hub->set_attributes_order_state(state);
    hierarchie_selection_change();
}

// Loads the custom list together with the base order for the attributes it does not name. Returns
// false when the settings are not an object, "other" is not an integer or the list is empty. In
// the last case the base order is already in the hub, and attributes_order_changed then replaces
// it with its own arguments.
bool AttributesDetail::attributes_order_custom_load()
{
    const nlohmann::ordered_json config = settings_read(order_setting_file);
    if (!config.is_object())
        return false;
    // The presence test is needed because config is const, and reading an absent key with [] is
    // undefined there. An absent "other" counts as 0, which means ascending numbers.
    const nlohmann::ordered_json other = config.contains("other") ? config["other"] : nlohmann::ordered_json(0);
    if (!other.is_number_integer())
        return false;
    AttributesOrderState state = hub->attributes_order_state();
    // For example 2 gives order 0 and column 1, names ascending, while 3 gives names descending.
    // Values outside 1 to 3 sort by ascending number.
    switch (other.get<int>()) {
    case 1:
        state.attributes_order = 1;
        state.attributes_order_col = 0;
        break;
    case 2:
        state.attributes_order = 0;
        state.attributes_order_col = 1;
        break;
    case 3:
        state.attributes_order = 1;
        state.attributes_order_col = 1;
        break;
    default:
        state.attributes_order = 0;
        state.attributes_order_col = 0;
        break;
    }
    hub->set_attributes_order_state(state);
    const QStringList list = hub->order_read_config();
    if (list.isEmpty())
        return false;
    state.attributes_order_list = list;
    hub->set_attributes_order_state(state);
    return true;
}

// Leaves the sort state alone: it closes the formula editor and then asks the hub to show the
// order settings. attributes_order_changed is where the custom list is read again.
void AttributesDetail::attributes_order_custom_clicked()
{
    hub->formula_widget_close();
    hub->order_show();
}
