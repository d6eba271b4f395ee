// The library tab: taking items and attributes into the open catalog, and
// choosing one attribute value for the search-and-replace window.
#include "catalog/attribute_groups.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/clipboard_datas.h"
#include "catalog/creation.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/host_versions.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_resources.h"
#include "host/tectora_manage.h"
#include "library/library.h"
#include "library/library_tab.h"
#include "platform/log.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace {

void log_take(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("library"), QStringLiteral("LibraryTab"), method, text});
}

using Members = QList<QPair<QString, QString>>;

// Keeps the table's order, which becomes the order of the rows add_clipboard puts in the payload.
Members members_of(const TextTable& table)
{
    Members members;
    for (const auto& entry : table)
        members.append({entry.first, entry.second});
    return members;
}

}  // namespace

// ---------------------------------------------------------------------------
// Possibility rules.

bool LibraryTab::possibility(const QString& type) const
{
    // The root accepts folders only. Below it, the current element decides for itself, and a
    // current item that is not an element accepts nothing.
    if (current_qs.is_root())
        return type == folder_code;
    const MyQstandardItem* element = current_element();
    return element && element->is_possible_to_add(type);
}

// Folders can be taken only from a library of the XML type, materials and components from any
// type. Other codes are refused, including the empty one verification_possibility passes for an
// item it cannot cast.
bool LibraryTab::kind_allows(const QString& type) const
{
    if (type == material_code || type == component_code)
        return true;
    return type == folder_code && bdd_type == bdd_type_xml;
}

// Judges the selection as a whole: one item the library type or the current catalog item refuses
// makes the answer false for all. An empty selection also disables the ok button. Outside the
// "Ajout" mode the answer is always false.
bool LibraryTab::verification_possibility()
{
    if (current_mode != QLatin1String("Ajout"))
        return false;
    if (!current_qs.valid()) {
        log_take(QStringLiteral("verification_possibility"), QStringLiteral("no current item"));
        return false;
    }
    const QList<QStandardItem*> selection = hierarchy->get_qs_selection_list();
    if (selection.isEmpty()) {
        ui->ok->setEnabled(false);
        return false;
    }
    for (QStandardItem* item : selection) {
        auto* element = dynamic_cast<MyQstandardItem*>(item);
        const QString type = element ? element->element_code() : QString();
        if (!kind_allows(type) || !possibility(type))
            return false;
    }
    return true;
}

// In the "Ajout" mode this test never blocks; in other modes at least one row of the details table
// must be selected. remplacer_choisir_attribut is stricter and wants exactly one.
bool LibraryTab::remplacer_verif_possibilite() const
{
    if (current_mode == QLatin1String("Ajout"))
        return true;
    return !ui->library_details->selectionModel()->selectedRows().isEmpty();
}

// ---------------------------------------------------------------------------
// Taking.

void LibraryTab::ajouter_datas()
{
    // The tree shown is replaced when the reading ends, maybe under a dialog of the hand-over.
    if (m_loading)
        return;
    // "Ajout" hands items or attributes to the catalog. Any other mode leads to the choice of one
    // value, which remplacer_choisir_attribut carries out only in "Replace".
    if (current_mode == QLatin1String("Ajout")) {
        ajouter_datas_action();
        return;
    }
    if (remplacer_verif_possibilite())
        remplacer_choisir_attribut();
}

void LibraryTab::ajouter_datas_action()
{
    // details_select decides what is taken: the selected attributes if set, otherwise the items of
    // the tree. Only the item path is checked here; a refusal returns before close_ui is set.
    if (!details_select) {
        if (!verification_possibility())
            return;
        add_items_action();
    } else {
        add_attributes_action();
    }
    // The catalog's own records mark it changed; a refusal or a cancel
    // changed nothing and leaves the window open only this once.
    close_ui = true;
}

void LibraryTab::add_items_action()
{
    if (!current_qs.valid())
        return;
    QModelIndexList indexes = hierarchy->get_qm_model_selection_list();
    // The order of QModelIndex compares rows first, so siblings come out in tree order however
    // they were clicked. The first one also gives the clipboard its element type.
    std::sort(indexes.begin(), indexes.end());
    if (indexes.isEmpty())
        return;
    auto* first = dynamic_cast<MyQstandardItem*>(hierarchy->get_qs_by_qm(indexes.first()));
    if (!first)
        return;
    ClipboardDatas clipboard(first->element_code());
    for (const QModelIndex& index : qAsConst(indexes)) {
        if (!index.isValid())
            continue;
        auto* element = dynamic_cast<MyQstandardItem*>(hierarchy->get_qs_by_qm(index));
        if (!element)
            continue;
        const QString type = element->element_code();
        if (!kind_allows(type) || !possibility(type))
            continue;
        QStandardItem* parent = element->parent_or_root();
        // The clipboard receives clones, so the library's own tree is not altered. An empty result
        // means the row could not be copied in full, and the item is skipped.
        const QList<QStandardItem*> cells = copier_recherche_colonnes(parent, element->row());
        if (cells.isEmpty())
            continue;
        // An empty key is refused by the clipboard, which then drops the clones.
        clipboard.append(element->text(), cells);
    }
    // The second clipboard has the same type but stays empty. Both are local variables, so their
    // addresses hold only while the signal is delivered: a receiver must be connected directly and
    // must not keep the pointers.
    ClipboardDatas cut(clipboard.type_element());
    Q_EMIT ajouter_signal(&clipboard, &cut);
}

// Clones one row completely or returns an empty list. The caller owns the clones; on each failure
// those already made are deleted here, since nothing else refers to them yet.
QList<QStandardItem*> LibraryTab::copier_recherche_colonnes(QStandardItem* parent, int row) const
{
    QList<QStandardItem*> cells;
    if (!parent)
        return cells;
    const int columns = hierarchy->cat_model()->columnCount();
    // At least col_cat_count columns are read even if the model reports fewer, so a short row
    // meets a null cell and is refused instead of being copied in part.
    for (int column = 0; column < std::max(columns, int(col_cat_count)); ++column) {
        auto* source = dynamic_cast<MyQstandardItem*>(parent->child(row, column));
        if (!source) {
            qDeleteAll(cells);
            return {};
        }
        MyQstandardItem* clone = source->clone_creation(true);
        if (!clone) {
            qDeleteAll(cells);
            return {};
        }
        // Children hang under the value cell, so only its clone receives them. formula_add has to
        // follow the copying of the children, because it looks among them for an existing 267 row.
        if (column == col_cat_value) {
            MyQstandardItem::clone_children(source, clone, true, false);
            if (clone->type() == MyQstandardItem::ComponentType)
                formula_add(clone);
        }
        cells.append(clone);
    }
    if (cells.size() < col_cat_count) {
        log_take(QStringLiteral("copier_recherche_colonnes"), QStringLiteral("a row with fewer than three cells"));
        qDeleteAll(cells);
        return {};
    }
    return cells;
}

// Gives a component a 267 row when it has none; an existing one is kept, and without tectora
// nothing is done. The formula is looked up from the unit in attribute 202, converted first, with
// "m²" standing in when that attribute is missing or empty.
void LibraryTab::formula_add(QStandardItem* cell) const
{
    auto* component = dynamic_cast<MyQstandardItem*>(cell);
    if (!component || !tectora || component->get_row_attribute_by_number(QStringLiteral("267")) >= 0)
        return;
    QString unit = component->get_attribute_value_by_number(QStringLiteral("202")).value_or(QString());
    if (unit.isEmpty())
        unit = QStringLiteral("m²");
    const QString formula = TectoraDatas::recherche_formule_defaut(tectora->convert_unit(unit));
    const QList<QStandardItem*> line = install_creation(*tectora).attribute_line(formula, QStringLiteral("267"));
    if (line.size() != col_cat_count) {
        // The cells of the new line belong to nobody until insertRow hands them to the component,
        // so an incomplete line is deleted here.
        qDeleteAll(line);
        log_take(QStringLiteral("formula_add"), component->text() + QStringLiteral(" : no 267 row made"));
        return;
    }
    component->insertRow(component->get_attribute_insertion_index(QStringLiteral("267")), line);
}

// Puts the selected details of one library item on an attribute clipboard and pastes it into the
// catalog. Nothing happens unless the current item is a folder, material or component and exactly
// one such element is selected in the library.
void LibraryTab::add_attributes_action()
{
    const MyQstandardItem* element = current_element();
    const int current = element ? element->type() : 0;
    if (current != MyQstandardItem::FolderType && current != MyQstandardItem::MaterialType
        && current != MyQstandardItem::ComponentType)
        return;
    QModelIndexList details = ui->library_details->selectionModel()->selectedRows(0);
    if (details.isEmpty())
        return;
    // Selected rows come in the order of selection, so they are sorted to paste the attributes as
    // the table shows them.
    std::sort(details.begin(), details.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    const QList<QStandardItem*> selection = hierarchy->get_qs_selection_list();
    if (selection.size() != 1)
        return;
    auto* item = dynamic_cast<MyQstandardItem*>(selection.first());
    if (!item || (item->type() != MyQstandardItem::FolderType && item->type() != MyQstandardItem::MaterialType
                  && item->type() != MyQstandardItem::ComponentType))
        return;
    const QMap<QString, QList<QStandardItem*>> rows = item->get_attribute_numbers_datas();
    if (rows.isEmpty())
        return;

    const QString version = tectora ? tectora->version_tectora_current : host_fallback_version();
    const TextTable room = attribute_val_default_room(version);
    ClipboardDatas clipboard(attribute_code);
    QStringList groups_done;
    for (const QModelIndex& index : qAsConst(details)) {
        const QString number = index.data().toString();
        // The default base number is never taken, and a current item that is a folder accepts 207
        // alone, so the other details are passed over without stopping the rest.
        if (number.isEmpty() || number == attribute_default_base)
            continue;
        if (current == MyQstandardItem::FolderType && number != QLatin1String("207"))
            continue;
        const QString value = index.sibling(index.row(), 2).data().toString();
        const TextTable* group = nullptr;
        // Some numbers belong together: picking one member of the layer, fill or room table takes
        // the whole table. The room table depends on the version, so it is built before the loop.
        if (attribute_val_default_layer.contains(number))
            group = &attribute_val_default_layer;
        else if (attribute_val_default_fill.contains(number))
            group = &attribute_val_default_fill;
        else if (room.contains(number))
            group = &room;
        if (group) {
            const QString first = group->at(0).first;
            // The first number of a table identifies its group. Selecting three rows of the layer
            // table therefore makes one clipboard entry, and the other two are skipped.
            if (groups_done.contains(first))
                continue;
            groups_done.append(first);
            add_clipboard(attribute_group_title(first), members_of(*group), rows, clipboard);
            continue;
        }
        // A number outside the groups goes in alone. Its default text can stay empty because
        // add_clipboard creates missing rows for groups only.
        add_clipboard(QStringLiteral("%1 --  %2").arg(number, value), {{number, QString()}}, rows, clipboard);
    }
    if (catalog)
        catalog->attribute_paste_action(&clipboard, QString(), QStringLiteral("0"));
    if (hierarchy_main) {
        const QModelIndexList selected = hierarchy_main->get_qm_model_selection_list();
        if (!selected.isEmpty())
            hierarchy_main->select_list(selected, false);
    }
}

// Collects the rows for one clipboard entry. A member present on the library item uses the item's
// own cells; one missing from a group is created with the default value of its table. For a group
// of three of which the item has two, the payload is two library rows and one new row. If any
// member fails, nothing is appended.
bool LibraryTab::add_clipboard(const QString& title, const Members& members,
                               const QMap<QString, QList<QStandardItem*>>& rows, ClipboardDatas& clipboard) const
{
    const bool group = members.size() > 1;
    ClipboardDatas::Payload payload;
    QList<QStandardItem*> made;
    for (const auto& member : members) {
        const auto found = rows.constFind(member.first);
        if (found != rows.constEnd()) {
            if (found->size() != col_cat_count) {
                // Only the cells in made are deleted on failure. Those reached through found still
                // belong to the library's tree, and deleting them would break it.
                qDeleteAll(made);
                return false;
            }
            payload.append(*found);
            continue;
        }
        // A lone attribute must exist on the item, and creating a group's missing row needs
        // tectora; otherwise the entry is given up.
        if (!group || !tectora) {
            qDeleteAll(made);
            return false;
        }
        const QList<QStandardItem*> line = install_creation(*tectora).attribute_line(member.second, member.first);
        if (line.size() != col_cat_count) {
            qDeleteAll(line);
            qDeleteAll(made);
            return false;
        }
        made.append(line);
        payload.append(line);
    }
    clipboard.append(title, payload);
    return true;
}

void LibraryTab::remplacer_choisir_attribut()
{
    if (current_mode != QLatin1String("Replace"))
        return;
    const QModelIndexList rows = ui->library_details->selectionModel()->selectedRows(0);
    // The receiving window takes a single number and value, so no selection or a multiple one is
    // ignored.
    if (rows.size() != 1)
        return;
    const QString number = rows.first().data().toString();
    // Column 0 of the details table holds the number and column 2 the value, the same layout
    // add_attributes_action reads.
    const QString value = rows.first().sibling(rows.first().row(), 2).data().toString();
    if (widget_library) {
        // The value is handed over before the library window closes.
        widget_library->librairie_reception_valeur(number, value);
        widget_library->close();
    }
}
