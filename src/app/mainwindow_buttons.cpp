// Which buttons of the main window are on, from the open catalog, the tree
// selection, the attributes-panel selection, the clipboards and the search;
// and the names of the edit buttons, which tell the edit commands whether
// they act on tree items or on attribute rows.
#include "app/mainwindow.h"

#include "app/main_windows_form.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "formula/formula.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"

#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

// The element code of a folder, material, component or link cell; empty for
// any other cell.
QString element_code_of(const QStandardItem* item)
{
    // A null item fails every cast and gives the empty text, so callers pass an empty selection or
    // a missing child cell without testing it first. The static_cast is reached only after one of
    // the four casts has succeeded.
    if (dynamic_cast<const Folder*>(item) || dynamic_cast<const Material*>(item)
        || dynamic_cast<const Component*>(item) || dynamic_cast<const Link*>(item))
        return static_cast<const MyQstandardItem*>(item)->element_code();
    return QString();
}

// The codes that may be added or pasted next to or under the item.
QStringList compatible_types(const QStandardItem* item)
{
    // The list is the set of keys of the cell's own possibilities. A null item, or a cell that is
    // no MyQstandardItem, gives an empty list, which callers read as nothing allowed.
    const auto* cell = dynamic_cast<const MyQstandardItem*>(item);
    return cell ? cell->get_type_possibilities().keys() : QStringList();
}

// The "What's This" texts of the edit buttons for one element type. There is none for cutting: the
// cut button takes the copy text.
struct HelpIds {
    QString del;
    QString copy;
    QString paste;
};

// A type outside the five known codes gives three empty texts, which clears the help of the
// buttons instead of leaving that of the previous type.
HelpIds help_ids(const QString& type)
{
    if (type == folder_code)
        return {help_folder_del, help_folder_copy, help_folder_paste};
    if (type == material_code)
        return {help_material_del, help_material_copy, help_material_paste};
    if (type == component_code)
        return {help_component_del, help_component_copy, help_component_paste};
    if (type == link_code)
        return {help_link_del, help_link_copy, help_link_paste};
    if (type == attribute_code)
        return {help_attribute_del, help_attribute_copy, help_attribute_paste};
    return {};
}

// The children of a parent: how many are elements, and the row of the first
// one (the number of leading attribute rows).
struct ElementRows {
    int count = 0;
    // Equals the row count of the parent when it holds no element at all.
    int first = 0;
};

// Counts by the code of the cell in the value column. For the rows attribute, attribute, material,
// component it gives first = 2 and count = 2. A non-element row that comes after the first element
// changes neither number. The parent must not be null.
ElementRows element_rows(const QStandardItem* parent)
{
    ElementRows rows;
    bool leading = true;
    for (int row = 0; row < parent->rowCount(); ++row) {
        if (element_code_of(parent->child(row, col_cat_value)).isEmpty()) {
            if (leading)
                ++rows.first;
            continue;
        }
        leading = false;
        ++rows.count;
    }
    return rows;
}

}  // namespace

// The button states of this file go through here. A direct setEnabled(true) would switch on a
// button whose command has no window yet.
void Mainwindow::set_button(QWidget* button, bool on)
{
    button->setEnabled(on && !commands_waiting.contains(button));
}

// The checked state of the two buttons is itself the search state; no separate flag is kept in
// step with it.
bool Mainwindow::search_active() const
{
    return ui->search_bt->isChecked() || ui->search_error_bt->isChecked();
}

// The cases are tried in order and the first that fits sets the buttons and returns. The order
// matters: once (A) is passed, catalog is known to be non-null and the later cases use it without
// a test.
void Mainwindow::buttons_manage()
{
    Hierarchy* tree = ui->hierarchy;
    const bool catalog_open = catalog && !catalog->catalog_path.isEmpty();
    const bool rows_shown = tree->model() && tree->model()->rowCount() > 0;
    // With no catalog open there is nothing to save under another name.
    set_button(ui->save_as_bt, catalog_open);

    // (A) No catalog, (B) nothing shown.
    if (!catalog_open || !rows_shown) {
        // An open catalog without rows still gets its parameters, the folder button, the models
        // and the library, so that a first element can be put in. With no catalog open the same
        // calls switch these off too.
        boutons_catalogue(catalog_open, false, false);
        boutons_hierarchie_pliage();
        boutons_hierarchie_move();
        boutons_hierarchie_add(catalog_open);
        boutons_hierarchie_model(catalog_open, false);
        boutons_hierarchie_edition();
        boutons_hierarchie_coller();
        boutons_hierarchie_bible(catalog_open);
        boutons_recherche(false);
        return;
    }

    const QList<QStandardItem*> selection = tree->get_qs_selection_list();

    // (C) A search is on: the catalog buttons and the search widgets keep their state.
    if (search_active()) {
        // Moving, pasting and the library go off during a search, and attributes are the only
        // thing that can still be added.
        boutons_hierarchie_pliage(true, true);
        boutons_hierarchie_move();
        boutons_hierarchie_add(false, false, false, false, true);
        boutons_hierarchie_model(true, true);
        // The edit buttons follow the tree's current item here, not the first selected one as in
        // (E). When it is no element, the code is empty and they go off.
        const QString current_type = element_code_of(tree->get_current_qs());
        boutons_hierarchie_edition(current_type);
        boutons_hierarchie_coller();
        boutons_hierarchie_bible(false);
        return;
    }

    // With several items selected, the first one alone decides the type and what may be added;
    // only the move buttons look at the whole selection.
    const QStandardItem* selected = selection.isEmpty() ? nullptr : selection.first();
    const QString selected_type = element_code_of(selected);

    // (D) Nothing selected, or not a catalog item.
    if (selected_type.isEmpty()) {
        boutons_catalogue(true);
        boutons_hierarchie_pliage(true, true);
        boutons_hierarchie_move();
        boutons_hierarchie_add(true);
        boutons_hierarchie_model(true, false);
        boutons_hierarchie_edition();
        // Only folders can be pasted without a selected element. The call checks the clipboards
        // again through hierarchie_coller_recherche_type, so a filled folder clipboard alone does
        // not guarantee that the button comes on.
        boutons_hierarchie_coller(catalog->clipboard_folder.len_datas() > 0 ? folder_code : QString());
        boutons_hierarchie_bible(true);
        boutons_recherche();
        return;
    }

    // (E) A catalog item is selected.
    const QStringList types = compatible_types(selected);
    // Attributes can be added to materials and components only, and the same flag limits saving as
    // a model below.
    const bool attribute_on = selected_type == material_code || selected_type == component_code;
    const QPair<bool, bool> move = boutons_monter_descendre(selection);
    boutons_catalogue(true);
    boutons_hierarchie_pliage(true, true);
    boutons_hierarchie_move(move.first, move.second);
    boutons_hierarchie_add(types.contains(folder_code), types.contains(material_code), types.contains(component_code),
                           types.contains(link_code), attribute_on);
    // The first two rows of the panel are the code or name and the description, so a count above 2
    // means there is at least one further attribute to put in a model. Exactly one item must be
    // selected.
    boutons_hierarchie_model(true, attribute_on && selection.size() == 1 && ui->attributes_detail->count() > 2);
    boutons_hierarchie_edition(selected_type);
    boutons_hierarchie_coller(selected_type);
    boutons_hierarchie_bible(true);
    boutons_recherche();
}

void Mainwindow::boutons_catalogue(bool all_items)
{
    boutons_catalogue(all_items, all_items, all_items);
}

void Mainwindow::boutons_catalogue(bool param, bool save, bool maj_cat)
{
    set_button(ui->parameters_bt, param);
    set_button(ui->save_bt, save);
    set_button(ui->update_cat_bt, maj_cat);
}

void Mainwindow::boutons_hierarchie_pliage(bool expand_all, bool collapse_all)
{
    set_button(ui->expand_all_bt, expand_all);
    set_button(ui->collapse_all_bt, collapse_all);
}

void Mainwindow::boutons_hierarchie_move(bool monter, bool descendre)
{
    set_button(ui->move_up_bt, monter);
    set_button(ui->move_down_bt, descendre);
}

void Mainwindow::boutons_hierarchie_add(bool folder, bool material, bool component, bool link, bool attribute)
{
    set_button(ui->folder_add_bt, folder);
    set_button(ui->material_add_bt, material);
    set_button(ui->material_list_bt, material);
    set_button(ui->component_add_bt, component);
    set_button(ui->component_list_bt, component);
    set_button(ui->link_add_bt, link);
    set_button(ui->link_list_bt, link);
    set_button(ui->attribute_add_bt, attribute);
    set_button(ui->attribute_list_bt, attribute);
}

void Mainwindow::boutons_hierarchie_model(bool model_show, bool model_add)
{
    set_button(ui->model_bt, model_show);
    set_button(ui->model_add_bt, model_add);
}

void Mainwindow::boutons_hierarchie_bible(bool bible_show)
{
    set_button(ui->library_bt, bible_show);
}

void Mainwindow::boutons_hierarchie_edition(const QString& ele_type, bool delete_on, bool cut_on, bool copy_on)
{
    if (ele_type.isEmpty()) {
        set_button(ui->del_bt, false);
        set_button(ui->cut_bt, false);
        set_button(ui->copy_bt, false);
        return;
    }
    const HelpIds ids = help_ids(ele_type);
    // The object name carries the type to the edit commands, for example "delete_" followed by the
    // folder code. It changes with the selection, so these buttons cannot be found by a fixed
    // object name.
    ui->del_bt->setObjectName(QStringLiteral("delete_") + ele_type);
    ui->del_bt->setWhatsThis(ids.del);
    set_button(ui->del_bt, delete_on);
    ui->cut_bt->setObjectName(QStringLiteral("cut_") + ele_type);
    ui->cut_bt->setWhatsThis(ids.copy);
    set_button(ui->cut_bt, cut_on);
    ui->copy_bt->setObjectName(QStringLiteral("copy_") + ele_type);
    ui->copy_bt->setWhatsThis(ids.copy);
    set_button(ui->copy_bt, copy_on);
}

void Mainwindow::boutons_hierarchie_coller(const QString& ele_type)
{
    // Unlike the edit buttons, the paste pair loses its help text when it goes off without a type.
    // The object name stays as last set.
    if (ele_type.isEmpty()) {
        set_button(ui->paste_bt, false);
        set_button(ui->paste_list_bt, false);
        ui->paste_bt->setWhatsThis(QString());
        ui->paste_list_bt->setWhatsThis(QString());
        return;
    }
    const QString paste_id = help_ids(ele_type).paste;
    ui->paste_bt->setWhatsThis(paste_id);
    ui->paste_list_bt->setWhatsThis(paste_id);
    // Attributes skip this test because attribut_clic has already looked at their clipboard. For
    // the other types the search result only decides on or off; the name set below comes from
    // ele_type. The help text is already in place, so a button that stays off still explains
    // itself.
    if (ele_type != attribute_code && (hierarchie_coller_recherche_type().isEmpty() || search_active())) {
        set_button(ui->paste_bt, false);
        set_button(ui->paste_list_bt, false);
        return;
    }
    ui->paste_bt->setObjectName(QStringLiteral("paste_") + ele_type);
    set_button(ui->paste_bt, true);
    set_button(ui->paste_list_bt, true);
}

// Collects the types that have something to paste and fit the selection, then picks one: the
// clipboard filled last if it is among them, else the selected item's own type, else the first
// candidate.
QString Mainwindow::hierarchie_coller_recherche_type()
{
    if (!catalog || catalog->clipboard_current.isEmpty())
        return QString();
    const QList<QStandardItem*> selection = ui->hierarchy->get_qs_selection_list();
    if (selection.isEmpty())
        return catalog->clipboard_folder.len_datas() > 0 ? folder_code : QString();
    const QStandardItem* selected = selection.first();
    const QString selected_type = element_code_of(selected);
    const QStringList types = compatible_types(selected);
    if (selected_type.isEmpty() || types.isEmpty())
        return QString();

    QStringList candidates;
    // Attributes are judged on the whole selection by the catalog, while the element types below
    // are checked against the first selected item only.
    if (catalog->attribut_coller_recherche(selection))
        candidates.append(attribute_code);
    // The list holds pointers to the catalog's own clipboards and must not outlive this call. Its
    // order sets which type wins when the last fallback is used: folder, material, component,
    // link, all after attribute.
    const QList<QPair<QString, const ClipboardDatas*>> clipboards = {
        {folder_code, &catalog->clipboard_folder},
        {material_code, &catalog->clipboard_material},
        {component_code, &catalog->clipboard_component},
        {link_code, &catalog->clipboard_link}};
    for (const auto& clipboard : clipboards) {
        if (types.contains(clipboard.first) && clipboard.second->len_datas() > 0)
            candidates.append(clipboard.first);
    }
    if (candidates.isEmpty())
        return QString();
    // For example, with material and component as candidates and a material selected, a current
    // clipboard of folders is not among them, so the material type is returned.
    if (candidates.contains(catalog->clipboard_current))
        return catalog->clipboard_current;
    if (candidates.contains(selected_type))
        return selected_type;
    return candidates.first();
}

QPair<bool, bool> Mainwindow::boutons_monter_descendre(const QList<QStandardItem*>& items)
{
    // Selected rows gathered under their common parent, since an element can only be judged
    // against its siblings. One group that can move is enough to turn a direction on.
    struct Group {
        QStandardItem* parent = nullptr;
        QList<int> rows;
    };
    QList<Group> groups;
    for (QStandardItem* item : items) {
        if (!item || element_code_of(item).isEmpty())
            continue;
        QStandardItem* parent = item->parent();
        // QStandardItem::parent() is null for top-level items. The invisible root stands in for
        // it, so that they form a group like any others; an item outside a model has no siblings
        // and is skipped.
        if (!parent && item->model())
            parent = item->model()->invisibleRootItem();
        if (!parent)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(), [parent](const Group& g) { return g.parent == parent; });
        if (group == groups.end()) {
            groups.append(Group{parent, {}});
            // Appending may move the list's storage, so the iterator is taken again and set on the
            // new group.
            group = groups.end() - 1;
        }
        group->rows.append(item->row());
    }

    bool up = false;
    bool down = false;
    for (Group& group : groups) {
        const ElementRows elements = element_rows(group.parent);
        // When every element of the parent is selected there is no sibling to pass, so this group
        // allows neither direction. The comparison relies on each row being listed once.
        if (elements.count == 0 || elements.count == group.rows.size())
            continue;
        // The checks below compare position by position and need ascending rows, whatever the
        // selection order. With elements in rows 2 to 5, rows 2 and 3 match 2 + 0 and 2 + 1, so up
        // stays off; with rows 2 and 4, the second differs from 3 and up comes on.
        std::sort(group.rows.begin(), group.rows.end());
        // Up: the selection is not packed against the first element row.
        for (int k = 0; !up && k < group.rows.size(); ++k)
            up = group.rows.at(k) != elements.first + k;
        // Down: not packed against the last row.
        const int last = group.parent->rowCount() - 1;
        // Reads the rows from the end: with last = 5, rows 4 and 5 match 5 and 4 and down stays
        // off, while rows 2 and 3 differ at once.
        for (int k = 0; !down && k < group.rows.size(); ++k)
            down = group.rows.at(group.rows.size() - 1 - k) != last - k;
        if (up && down)
            break;
    }
    return {up, down};
}

AttributeButtons Mainwindow::bouton_attribut() const
{
    AttributeButtons buttons;
    buttons.type = attribute_code;
    const bool catalog_open = catalog && !catalog->catalog_path.isEmpty();
    QItemSelectionModel* panel_selection = ui->attributes_detail->selectionModel();
    // All three actions stay off here, but the type is still the attribute code, so the caller
    // names the buttons for attributes even while they are disabled.
    if (!catalog_open || ui->hierarchy->get_qs_selection_list().isEmpty() || !panel_selection
        || !panel_selection->hasSelection())
        return buttons;
    for (const QModelIndex& index : panel_selection->selectedIndexes()) {
        const QListWidgetItem* row = ui->attributes_detail->item(index.row());
        // Tested before the row number, so an attribute of unknown type can be deleted but neither
        // cut nor copied, wherever it stands.
        if (row && row->data(user_data_type).toString() == type_unknown) {
            buttons.delete_on = true;
            return buttons;
        }
        // Rows 0 and 1 do not settle the answer and the loop goes on. With rows 0 and 3 selected,
        // both of known type, row 3 turns all three actions on.
        if (index.row() > 1) {
            buttons.delete_on = buttons.cut_on = buttons.copy_on = true;
            return buttons;
        }
    }
    // Only the code or name row and the description row: copy only.
    buttons.copy_on = true;
    return buttons;
}

// Turns the edit and paste buttons from the tree items to the attribute rows. The next
// buttons_manage with an element selected gives them back the element's type.
void Mainwindow::attribut_clic()
{
    const AttributeButtons buttons = bouton_attribut();
    boutons_hierarchie_edition(buttons.type, buttons.delete_on, buttons.cut_on, buttons.copy_on);
    if (!catalog || catalog->clipboard_attribute.len_datas() == 0)
        boutons_hierarchie_coller();
    else
        boutons_hierarchie_coller(attribute_code);
    // The formula editor comes forward, the library window in front of it.
    if (formula_editor_widget && formula_editor_widget->isVisible()) {
        if (formula_editor_widget->isMinimized())
            formula_editor_widget->showNormal();
        else if (!formula_editor_widget->isActiveWindow())
            formula_editor_widget->raise();
    }
    // Must stay last: raising the formula editor afterwards would cover the library window.
    library_bring_forward();
}

void Mainwindow::boutons_recherche(std::optional<bool> actif)
{
    bool on = false;
    if (actif.has_value()) {
        on = *actif;
    } else {
        const QStandardItemModel* model = ui->hierarchy->cat_model();
        on = catalog && !catalog->catalog_path.isEmpty() && model && model->rowCount() > 0;
    }
    if (!on) {
        // Only the enabled state changes; a search button that is checked stays checked, and
        // search_active still reports it.
        for (QWidget* widget : {static_cast<QWidget*>(ui->search_line), static_cast<QWidget*>(ui->search_bt),
                                static_cast<QWidget*>(ui->search_error_bt), static_cast<QWidget*>(ui->search_replace_bt)})
            set_button(widget, false);
        return;
    }
    const bool text_search = ui->search_bt->isChecked();
    const bool error_search = ui->search_error_bt->isChecked();
    // The two searches exclude each other. The running one keeps its own button on so that it can
    // be switched off: during a text search the button and the line stay on, while error search
    // and replace go off.
    set_button(ui->search_bt, !error_search);
    set_button(ui->search_line, !error_search);
    set_button(ui->search_error_bt, !text_search);
    set_button(ui->search_replace_bt, !text_search && !error_search);
}

void Mainwindow::open_list_manage(const QStringList& catalog_opened_list)
{
    // The sample catalog on disk is enough to turn the list button on, even when no catalog was
    // opened before.
    const bool demo = QFileInfo(tqe_folder_path() + QStringLiteral("Catalogue - exemples/2023/QVD.xml")).isFile();
    set_button(ui->open_list_bt, demo || !catalog_opened_list.isEmpty());
}

void Mainwindow::bouton_expand_collapse()
{
    // The tree works out this state itself; nothing is set here.
    ui->hierarchy->header_manage();
}
