/*
 * Turns single attributes of a catalog element into rows of the panel's list. The row methods
 * share one path: new_row appends the list item, the method builds and loads an editor bound to
 * the tree cells it is given, and place wires the editor up and hands it to the list. The title
 * row goes its own way after new_row and never reaches place. Rows appear in the order of the
 * calls, so the caller decides the layout, and eventFilter counts on the first row being the name,
 * code or link. The catalog, hierarchy, definitions and hub pointers are tested before use here,
 * and a null one leaves its connections or extras out.
 */
#include "attributes/attributes_detail_loader.h"

#include "attributes/attribute_335.h"
#include "attributes/attribute_checkbox.h"
#include "attributes/attribute_code.h"
#include "attributes/attribute_combobox.h"
#include "attributes/attribute_date.h"
#include "attributes/attribute_editor.h"
#include "attributes/attribute_formula.h"
#include "attributes/attribute_lineedit.h"
#include "attributes/attribute_lineedit_str.h"
#include "attributes/attribute_name.h"
#include "attributes/attribute_title.h"
#include "attributes/attributes_detail.h"
#include "attributes/attributes_hub.h"
#include "attributes/link_attribute.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/main_datas.h"
#include "foundation/tools_format.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QDataWidgetMapper>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {


// Display name of an attribute. The number itself is returned when there are no definitions or
// none for that number, so a row still has a label.
QString definition_name(const TectoraDatas* tectora, const QString& number)
{
    if (!tectora)
        return number;
    const auto found = tectora->attributes_dict.constFind(number);
    return found == tectora->attributes_dict.constEnd() ? number : found->name;
}

}  // namespace

// panel and liste_details point to the same object, once as the panel with its sort slots and once
// as a plain list widget. There is no Qt parent, so no parent widget deletes the loader.
AttributesDetailLoader::AttributesDetailLoader(AttributesDetail* panel_list, CatalogDatas* catalog_datas,
                                               Hierarchy* tree, TectoraDatas* tectora_datas,
                                               AttributesPanelHub* panel_hub)
    : QWidget(nullptr),
      panel(panel_list),
      catalog(catalog_datas),
      hierarchy(tree),
      tectora(tectora_datas),
      liste_details(panel_list),
      hub(panel_hub)
{
    // A widget without a parent would open as a window of its own if shown. It is needed only as
    // event filter and as sender of adjust_width_signal.
    hide();
}

// Giving the list to the item's constructor appends it at once, so the row already counts in
// liste_details->count() before its editor exists. An empty kind leaves the type role unset.
QListWidgetItem* AttributesDetailLoader::new_row(const QString& kind, bool selectable)
{
    auto* item = new QListWidgetItem(liste_details);
    if (!kind.isEmpty())
        item->setData(user_data_type, kind);
    if (!selectable)
        item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    return item;
}

// Last step of a row. Callers load the editor's value first, so the height is measured on the
// filled editor, and a change signal sent while loading cannot reach the catalog's history, which
// is connected only here. The list takes ownership of the editor through setItemWidget.
void AttributesDetailLoader::place(QListWidgetItem* item, AttributeEditor* editor, const QString& number)
{
    for (QWidget* watched : editor->watched_widgets()) {
        if (watched)
            watched->installEventFilter(this);
    }
    if (catalog)
        connect(editor, &AttributeEditor::attribute_changed_signal, catalog, &CatalogDatas::history_modify_attribute);
    // Only a null string skips the tag; an empty but non-null number is still stored.
    if (!number.isNull())
        item->setData(user_data_number, number);
    const int height = editor->row_height();
    // The row takes the panel's width; a panel narrower than the row's
    // controls scrolls sideways rather than cutting them off.
    const int width = editor->minimumSizeHint().width();
    // A row_height of zero or less means the editor has no fixed height, and its size hint
    // decides. With 30 the row is 30 high; with 0 it takes sizeHint().height().
    item->setSizeHint(height > 0 ? QSize(width, height) : QSize(width, editor->sizeHint().height()));
    liste_details->setItemWidget(item, editor);
}

// Null for a row out of range, a row without a widget, or a widget that is not an AttributeEditor,
// so callers must test the result.
AttributeEditor* AttributesDetailLoader::row_editor(int row) const
{
    return qobject_cast<AttributeEditor*>(liste_details->itemWidget(liste_details->item(row)));
}

// A change reaches the hierarchy's header_manage before the catalog's history, because place makes
// its connection later and direct connections run in the order they were made.
void AttributesDetailLoader::add_name(QStandardItem* qs_value, const QList<QStandardItem*>& qs_selection_list)
{
    QListWidgetItem* item = new_row(type_nom, false);
    auto* editor = new AttributeName(tectora, qs_value, qs_selection_list);
    if (hierarchy)
        connect(editor, &AttributeEditor::attribute_changed_signal, hierarchy, &Hierarchy::header_manage);
    if (catalog) {
        CatalogDatas* target = catalog;
        // With the catalog as context object, the connection ends when the catalog is destroyed
        // and the lambda cannot run on a dead pointer.
        connect(editor, &AttributeName::icon_changed_signal, target,
                [target](QStandardItem* folder) { target->history_change_icon(folder); });
    }
    place(item, editor, attribute_default_base);
}

// Builds the title from the link's name and description cells. Name "A" with description "B" gives
// "A - B"; an empty description or one equal to the name gives "A" alone.
void AttributesDetailLoader::ajouter_lien(const QModelIndex& parent_index, int current_row,
                                          QStandardItemModel* link_model)
{
    QListWidgetItem* item = new_row(type_lien, false);
    QString material_name = QCoreApplication::translate("AttributesDetailLoader", "Lien");
    QString description;
    const QAbstractItemModel* model = hierarchy ? hierarchy->cat_model() : nullptr;
    // Stays invalid without a hierarchy or when current_row does not exist under the parent; the
    // translated "Lien" then remains as the name.
    const QModelIndex name_index = model ? model->index(current_row, col_cat_value, parent_index) : QModelIndex();
    if (name_index.isValid()) {
        material_name = name_index.data().toString();
        description = model->index(current_row, col_cat_desc, parent_index).data().toString();
    }
    QString title = material_name;
    if (!description.isEmpty() && description != material_name)
        title += QStringLiteral(" - ") + description;
    auto* editor = new AttributeLink(link_model);
    editor->nom_attr->setText(bounded_display_text(title));
    // The label gets a bounded text for display, while material_name keeps the whole name without
    // the description.
    editor->material_name = material_name;
    if (catalog) {
        // The jump changes the selection, which rebuilds the panel and deletes
        // this row: leave the click's handling first.
        connect(editor, &AttributeLink::material_open, catalog, &CatalogDatas::goto_material, Qt::QueuedConnection);
        connect(editor, &AttributeLink::component_open, catalog, &CatalogDatas::goto_component, Qt::QueuedConnection);
    }
    // A link has no attribute number, so the row kind also fills the number role.
    place(item, editor, type_lien);
}

// Besides the usual change signal, a code edit is sent to the catalog through code_changed_signal,
// so that the rename can be handled there.
void AttributesDetailLoader::add_code(QStandardItem* qs_value, const QStringList& forbidden_names_list,
                                      const AttributeDatas& attribute_obj, bool material_linked)
{
    QListWidgetItem* item = new_row(type_code, false);
    auto* editor = new AttributeCode(qs_value, forbidden_names_list, attribute_obj);
    if (hierarchy)
        connect(editor, &AttributeEditor::attribute_changed_signal, hierarchy, &Hierarchy::header_manage);
    if (catalog)
        connect(editor, &AttributeCode::code_changed_signal, catalog, &CatalogDatas::material_code_renamed);
    // Runs while the row is being built, not on an edit: each time a linked material is displayed,
    // its current code is passed on.
    if (material_linked && catalog && qs_value)
        catalog->material_update_link_number(qs_value->text());
    place(item, editor, attribute_default_base);
}

// Without definitions the editor gets an empty version string. Loading comes before place for the
// reason given there.
void AttributesDetailLoader::add_lineedit(QStandardItem* qs_value, const AttributeDatas& attribute_obj, bool is_material)
{
    QListWidgetItem* item = new_row(type_ligne);
    auto* editor = new AttributeLineedit(tectora ? tectora->version_tectora_current : QString(), qs_value,
                                         &attribute_obj, is_material);
    editor->lineedit_loading();
    place(item, editor, editor->row_number());
}

// The text editor also shows the code of its element, so it needs the element's index as well as
// its cells. Without a hierarchy, a valid index or a code_title label, the mapping is left out and
// the row works without it.
void AttributesDetailLoader::add_lineedit_str(const QModelIndex& qm_parent, QStandardItem* qs_value,
                                              QStandardItem* qs_desc, const AttributeDatas& attribute_obj,
                                              bool is_material)
{
    QListWidgetItem* item = new_row(type_ligne);
    auto* editor = new AttributeLineeditStr(qs_value, qs_desc, attribute_obj, is_material);
    // The element's code, held by the editor's code_title label, follows a rename.
    if (auto* code_title = editor->findChild<QLabel*>(QStringLiteral("code_title"));
        code_title && hierarchy && qm_parent.isValid()) {
        // Owned by the editor, so the mapping ends with the row.
        auto* mapper = new QDataWidgetMapper(editor);
        mapper->setModel(hierarchy->cat_model());
        // The property is named because QLabel has no user property for the mapper to fall back
        // on.
        mapper->addMapping(code_title, col_cat_value, "text");
        // A mapper counts rows below its root index, so the root is the element's parent. For an
        // element at row 3 of a folder, the root is the folder and the current index 3. The label
        // is filled by setCurrentIndex, which therefore comes last.
        mapper->setRootIndex(qm_parent.parent());
        mapper->setCurrentIndex(qm_parent.row());
    }
    editor->lineedit_loading();
    if (catalog)
        connect(editor, &AttributeLineeditStr::link_desc_changed_signal, catalog, &CatalogDatas::material_desc_changed);
    // The loader outlives the rows, so its one signal reaches whichever wrapping editors exist at
    // that moment; Qt drops the connection when an editor is deleted.
    connect(this, &AttributesDetailLoader::adjust_width_signal, editor, &AttributeLineeditStr::adjust_width);
    place(item, editor, editor->row_number());
}

// The formula editor comes from the hub and is shared between rows rather than made here; without
// a hub the row gets null for it.
void AttributesDetailLoader::add_formula(QStandardItem* qs_val, const AttributeDatas& attribute_obj)
{
    QListWidgetItem* item = new_row(type_formule);
    auto* editor = new AttributeFormula(tectora, catalog, hub, hub ? hub->formula_editor() : nullptr, qs_val,
                                        &attribute_obj);
    // The formula-error search filters the tree on the check text.
    const bool search_error = hierarchy && hierarchy->cat_filter_1()->filterRole() == user_formule_ok;
    editor->chargement(search_error);
    connect(this, &AttributesDetailLoader::adjust_width_signal, editor, &AttributeFormula::adjust_width);
    if (catalog) {
        connect(editor, &AttributeFormula::formula_changed, catalog, &CatalogDatas::select_first_formula_error);
        connect(editor, &AttributeFormula::formula_corrected, catalog,
                [target = catalog](QStandardItem* value, const QString& number, const QString& formula) {
                    target->formula_correct(value, number, formula);
                });
    }
    place(item, editor, editor->row_number());
}

// Two cells are bound, one for the value and one for the index, both handed to the editor before
// combo_loading.
void AttributesDetailLoader::add_combobox(QStandardItem* qs_value, QStandardItem* qs_index,
                                          const AttributeDatas& attribute_obj)
{
    QListWidgetItem* item = new_row(type_combo);
    auto* editor = new AttributeCombobox(attribute_obj, qs_value, qs_index);
    editor->combo_loading();
    place(item, editor, editor->row_number());
}

void AttributesDetailLoader::ajouter_checkbox(QStandardItem* qs_val, const AttributeDatas& attribute_obj)
{
    QListWidgetItem* item = new_row(type_checkbox);
    auto* editor = new AttributeCheckbox(qs_val, &attribute_obj);
    editor->checkbox_loading();
    place(item, editor, editor->row_number());
}

// The language is an empty string when there are no definitions.
void AttributesDetailLoader::add_date(QStandardItem* qs_value, const AttributeDatas& attribute_obj)
{
    QListWidgetItem* item = new_row(type_date);
    auto* editor = new AttributeDate(qs_value, tectora ? tectora->langue : QString(), &attribute_obj);
    editor->date_loading();
    place(item, editor, editor->row_number());
}

// Unlike the other value rows, no loading call follows the constructor; the editor goes straight
// to place.
void AttributesDetailLoader::add_surface(QStandardItem* qs_val, const AttributeDatas& attribute_obj)
{
    QListWidgetItem* item = new_row(type_texture);
    auto* editor = new Attribute335(tectora, hub, qs_val, &attribute_obj);
    place(item, editor, editor->row_number());
}

// Shared by the three group kinds. members must not be empty, since its first entry tags the row
// and names the read-only fallback. With a null qs_val the factory is not asked and the fallback
// has no cells.
void AttributesDetailLoader::add_group(QStandardItem* qs_val, const QMap<QString, int>& datas_index_row,
                                       const QString& kind, const QStringList& members)
{
    QListWidgetItem* item = new_row(kind);
    if (group_editors && qs_val) {
        // The count is taken after new_row, so it includes this row: with four rows before it, the
        // request carries 5.
        GroupEditorRequest request{kind, qs_val, datas_index_row, liste_details->count(), tectora, hub};
        // A null answer falls through to the read-only editor, which reuses the item already
        // appended.
        if (AttributeEditor* editor = group_editors->make_group_editor(request)) {
            place(item, editor, members.first());
            return;
        }
    }
    // Members missing from the map stay unbound.
    QList<QStandardItem*> cells;
    // Cells follow the order of members, but gaps close up. For members A, B, C with A at row 4
    // and C at row 6, the list holds two cells, so a position in it does not identify a member.
    for (const QString& member : members) {
        const auto found = datas_index_row.constFind(member);
        if (qs_val && found != datas_index_row.constEnd()) {
            if (QStandardItem* cell = qs_val->child(found.value(), col_cat_value))
                cells.append(cell);
        }
    }
    const QString first = members.first();
    auto* editor = new AttributeStoredValue(first, definition_name(tectora, first), cells);
    place(item, editor, first);
}

void AttributesDetailLoader::add_layer(QStandardItem* qs_val, const QMap<QString, int>& datas_index_row)
{
    // The keys of the default values serve as the member list, so a member added to that table
    // joins the group here.
    add_group(qs_val, datas_index_row, type_layer, attribute_val_default_layer.keys());
}

void AttributesDetailLoader::add_filling(QStandardItem* qs_val, const QMap<QString, int>& datas_index_row)
{
    add_group(qs_val, datas_index_row, type_fill, attribute_val_default_fill.keys());
}

void AttributesDetailLoader::add_room(QStandardItem* qs_val, const QMap<QString, int>& datas_index_row)
{
    add_group(qs_val, datas_index_row, type_room, attribute_val_default_room().keys());
}

// The editor receives the text and not the tree cell, so this row has no cell through which to
// write back.
void AttributesDetailLoader::add_unknown(const AttributeDatas* attribute_obj, const QString& value)
{
    QListWidgetItem* item = new_row(type_unknown);
    auto* editor = new AttributeUnknown(attribute_obj, value);
    place(item, editor, editor->row_number());
}

// The title skips place: it carries no type or number tag, has no event filter or history
// connection, and uses a fixed height. The sort state is read once here; the rebuild after a sort
// makes a new title with the new state.
void AttributesDetailLoader::add_title(const QString& title)
{
    QListWidgetItem* item = new_row(QString(), false);
    const AttributesOrderState order = hub ? hub->attributes_order_state() : AttributesOrderState();
    auto* editor = new AttributeTitle(order, title);
    AttributesDetail* target = panel;
    AttributesPanelHub* panel_hub = hub;
    if (panel_hub)
        connect(editor->attribute_add_bt, &QPushButton::clicked, this, [panel_hub] { panel_hub->attributs_ajouter(); });
    if (target) {
        // The sort buttons rebuild the panel, which deletes this row: leave
        // the click's handling before the rebuild.
        const auto sort = [this, target](QPushButton* button, int order_value, int column, bool custom) {
            connect(button, &QPushButton::clicked, target,
                    [target, order_value, column, custom] {
                        target->attributes_order_changed(order_value, column, custom);
                    },
                    Qt::QueuedConnection);
        };
        // Each line gives order, column and custom flag as attributes_order_changed expects them.
        // A click on order_za, for example, calls it with 1, 1, false.
        sort(editor->order_19, 0, 0, false);
        sort(editor->order_91, 1, 0, false);
        sort(editor->order_az, 0, 1, false);
        sort(editor->order_za, 1, 1, false);
        // The two zeros are the order and column used when the custom order cannot be loaded.
        sort(editor->order_custom, 0, 0, true);
        connect(editor->order_setting, &QPushButton::clicked, target, &AttributesDetail::attributes_order_custom_clicked);
    }
    item->setSizeHint(QSize(editor->minimumSizeHint().width(), 40));
    liste_details->setItemWidget(item, editor);
}

// Selects the row before the pressed field handles the press. The event is not consumed here: it
// goes on through the base class, so the field still gets its click. Other events pass straight
// through.
bool AttributesDetailLoader::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // With fewer than two rows there is nothing to select beyond the first row, so the search is
    // skipped.
    if (widget && liste_details->count() >= 2) {
        // The row whose editor holds the pressed widget; the first row (name,
        // code or link) is never selected this way.
        for (QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
            bool found = false;
            for (int row = 1; row < liste_details->count(); ++row) {
                if (liste_details->itemWidget(liste_details->item(row)) == holder) {
                    // Not scrolled into view: the row would move away from
                    // under the pointer and the press would lose its click.
                    const bool scrolls = liste_details->hasAutoScroll();
                    liste_details->setAutoScroll(false);
                    liste_details->setCurrentRow(row);
                    // Puts back the earlier setting rather than true, so a list with auto-scroll
                    // already off stays that way.
                    liste_details->setAutoScroll(scrolls);
                    found = true;
                    break;
                }
            }
            // Above the list there are no row editors, so the climb ends there.
            if (found || holder == liste_details)
                break;
        }
    }
    // The hub hears of every press in a watched field, including one in the first row, where the
    // selection stays as it was.
    if (hub)
        hub->attribut_clic();
    return QWidget::eventFilter(watched, event);
}
