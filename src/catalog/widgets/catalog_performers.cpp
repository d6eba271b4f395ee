// The performers that apply an undo record in either direction. A performer
// finds its items again by guid, checks that the tree still matches the
// record, changes the tree (only through the item API, so the proxies and the
// view follow), keeps in the record what it replaced and ends by moving the
// record to the other store (undo_action_end / redo_action_end).
#include "catalog/widgets/catalog_manage.h"
#include "catalog/creation.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/hierarchy_items.h"
#include "foundation/main_datas.h"
#include "foundation/tools_message.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QSet>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// Gives code outside the class a tr() that looks texts up under the CatalogDatas context, so the
// messages share the translations of that class.
struct CatalogDatasTr {
    Q_DECLARE_TR_FUNCTIONS(CatalogDatas)
};

void log_performer(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_performers"), QStringLiteral("CatalogDatas"), where,
                        QStringLiteral("error : ") + text});
}

// A null item gives false, so the result of a guid lookup can be passed in without a test of its
// own.
bool is_kind(const QStandardItem* item, int kind)
{
    return item && item->type() == kind;
}

// This is a range test: it relies on the element types having consecutive values from FolderType
// to LinkType. A type whose value falls between them would be accepted as an element too.
bool is_element(const QStandardItem* item)
{
    return item && item->type() >= MyQstandardItem::FolderType && item->type() <= MyQstandardItem::LinkType;
}

// Folder, material or component: the items that own attribute rows.
bool is_attribute_owner(const QStandardItem* item)
{
    return is_kind(item, MyQstandardItem::FolderType) || is_kind(item, MyQstandardItem::MaterialType)
           || is_kind(item, MyQstandardItem::ComponentType);
}

// The parent of a row: the parent item, or the invisible root for a top-level row.
QStandardItem* parent_of(const QStandardItem* item)
{
    if (!item)
        return nullptr;
    // Qt returns null from parent() for a top-level item, hence the second step through the model.
    // An item that is in no model, such as one in a row taken out, has no parent at all here and
    // gives null.
    if (QStandardItem* parent = item->parent())
        return parent;
    return item->model() ? item->model()->invisibleRootItem() : nullptr;
}

// A null item, or one with no guid stored, gives an empty string.
QString guid_of(const QStandardItem* item)
{
    return item ? item->data(user_guid).toString() : QString();
}

// The model index under which guid_get_qs searches a parent's rows.
QModelIndex index_of(const QStandardItem* item)
{
    // The invisible root has no index of its own; Qt stands for the top level with an invalid
    // index, which is also the result for a null item or one outside a model.
    return item && item->model() && item != item->model()->invisibleRootItem() ? item->index() : QModelIndex();
}

// A held row can be inserted only when it has one cell for each catalog column and none of them is
// null. A record that holds no row yet fails on the count.
bool three_cells(const RowCells& cells)
{
    return cells.size() == col_cat_count && std::all_of(cells.cells().cbegin(), cells.cells().cend(),
                                                        [](const QStandardItem* cell) { return cell != nullptr; });
}

// The fields that an add and a delete record of an element share.
struct ElementRow {
    // These pointers lead into the record itself, so writing through them updates the record, and
    // they are valid only as long as it lives. They are either all set or all null, so testing one
    // is enough.
    QString* guid_parent = nullptr;
    QString* guid_current = nullptr;
    int* row_current = nullptr;
    RowCells* qs_list = nullptr;
};

// Lets one performer serve both kinds of record: action_add_ele, for instance, takes a row out for
// the undo of an addition and for the redo of a deletion. A record of another kind gives null
// fields, which the performers refuse.
ElementRow element_row(const ActionDict::Record& record)
{
    if (auto* add = dynamic_cast<ActionAddEle*>(record.get()))
        return {&add->guid_parent, &add->guid_current, &add->row_current, &add->qs_list};
    if (auto* del = dynamic_cast<ActionDelEle*>(record.get()))
        return {&del->guid_parent, &del->guid_current, &del->row_current, &del->qs_list};
    return {};
}

// The fields that an add and a delete record of attributes share.
struct AttributeRows {
    // As in ElementRow, the pointers lead into the record and are both null when its kind is
    // neither of the two.
    QString* guid_parent = nullptr;
    std::vector<AttributeData>* attribute_data = nullptr;
};

AttributeRows attribute_rows(const ActionDict::Record& record)
{
    if (auto* add = dynamic_cast<ActionAddAttribute*>(record.get()))
        return {&add->guid_parent, &add->attribute_data};
    if (auto* del = dynamic_cast<ActionDelAttribute*>(record.get()))
        return {&del->guid_parent, &del->attribute_data};
    return {};
}

// The value and option-index cells of the attribute row of a number, when
// both are of the expected kinds.
bool attribute_cells(const QStandardItem* owner, const QString& number, QStandardItem*& value, QStandardItem*& index)
{
    if (!is_attribute_owner(owner))
        return false;
    // The static_cast rests on the type test just above; without it an item of another class could
    // be read as a MyQstandardItem.
    const QList<QStandardItem*> line = static_cast<const MyQstandardItem*>(owner)->get_attribute_line_by_number(number);
    if (line.size() < 2 || !is_kind(line.at(0), MyQstandardItem::AttributeType)
        || !is_kind(line.at(1), MyQstandardItem::InfoType))
        return false;
    // The two outputs are written only once both cells have passed, so on false they keep what the
    // caller put in them.
    value = line.at(0);
    index = line.at(1);
    return true;
}

}  // namespace

// The performers are named after the undo: action_add_ele and action_add_attribute take rows out,
// action_del_ele and action_del_attribute put them back. Redo therefore swaps them, so the redo of
// an ActionDelEle runs action_add_ele. The other performers handle both directions themselves and
// receive the flag. Since dynamic_cast also matches derived classes, a record class derived from
// another one must be tested before its base.
bool CatalogDatas::history_perform(const ActionDict::Record& record, bool undo)
{
    // The performer is chosen by the record's kind, not by its type code
    // (a cut-attribute record carries the deletion's code).
    ActionInfo* info = record.get();
    if (dynamic_cast<ActionAddEle*>(info))
        return undo ? action_add_ele(record, undo) : action_del_ele(record, undo);
    if (dynamic_cast<ActionDelEle*>(info))
        return undo ? action_del_ele(record, undo) : action_add_ele(record, undo);
    if (dynamic_cast<ActionCutEle*>(info))
        return action_cut_ele(record, undo);
    if (dynamic_cast<ActionMoveEle*>(info))
        return action_move_ele(record, undo);
    if (dynamic_cast<ActionMoveMaterial*>(info))
        return action_move_material(record, undo);
    if (dynamic_cast<ActionChangeIcon*>(info))
        return action_change_icon(record, undo);
    if (dynamic_cast<ActionAddAttribute*>(info))
        return undo ? action_add_attribute(record, undo) : action_del_attribute(record, undo);
    if (dynamic_cast<ActionDelAttribute*>(info))
        return undo ? action_del_attribute(record, undo) : action_add_attribute(record, undo);
    if (dynamic_cast<ActionModifyAttribute*>(info))
        return action_modify_attribute(record, undo);
    if (dynamic_cast<ActionCutAttribute*>(info))
        return action_cut_attribute(record, undo);
    if (dynamic_cast<ActionLibrarySynchro*>(info))
        return action_library_synchro(record, undo);
    if (dynamic_cast<ActionReplace*>(info))
        return action_replace(record, undo);
    // A null record also ends here, because each cast of a null pointer gives null; the log then
    // names it "null".
    log_performer(QStringLiteral("history_perform"),
                  QStringLiteral("no performer for %1").arg(info ? info->action_type : QStringLiteral("null")));
    return false;
}

// Each performer returns this result after its last change to the tree, so failure paths that
// return earlier leave the record in its present store.
bool CatalogDatas::action_end(int action_id, bool undo)
{
    return undo ? undo_action_end(action_id) : redo_action_end(action_id);
}

// ---------------------------------------------------------------------------
// Element rows

bool CatalogDatas::action_add_ele(const ActionDict::Record& record, bool undo)
{
    const QString where = QStringLiteral("action_add_ele");
    const ElementRow fields = element_row(record);
    if (!fields.guid_current)
        return false;
    // The item is looked up again by guid on each run, as a pointer kept from an earlier run could
    // be out of date once rows have been taken out and put back.
    QStandardItem* item = guid_get_qs(*fields.guid_current);
    QStandardItem* parent = parent_of(item);
    if (!is_element(item) || item->row() < 0 || !parent) {
        log_performer(where, QStringLiteral("the element is not in the tree"));
        return false;
    }
    // A material still used by links (or a folder holding one) stays.
    if (!material_delete(item)) {
        log_performer(where, QStringLiteral("the element is used by links : ") + item->text());
        return false;
    }
    // The row number is read before the take, because a detached item no longer has a place under
    // a parent.
    const int row = item->row();
    // takeRow detaches the cells without deleting them and leaves them to the caller, so the
    // record must hold them. Parent and row are then overwritten with the place the element really
    // had, which is where action_del_ele will insert it.
    fields.qs_list->hold(parent->takeRow(row));
    *fields.guid_parent = guid_of(parent);
    *fields.row_current = row;
    select_neighbour(parent, row, true, true);
    return action_end(record->action_id, undo);
}

// Puts back the very cells that action_add_ele took out, children included, so guids below the
// element stay the same and other records can still find them.
bool CatalogDatas::action_del_ele(const ActionDict::Record& record, bool undo)
{
    const QString where = QStringLiteral("action_del_ele");
    const ElementRow fields = element_row(record);
    if (!fields.guid_parent)
        return false;
    QStandardItem* parent = guid_get_qs(*fields.guid_parent);
    // A row equal to rowCount() is allowed and appends: a parent with 4 rows accepts 0 to 4. All
    // of this is tested before the cells leave the record, so a refusal keeps them there.
    if (!parent || !three_cells(*fields.qs_list) || !is_element(fields.qs_list->at(0)) || *fields.row_current < 0
        || *fields.row_current > parent->rowCount()) {
        log_performer(where, QStringLiteral("the row cannot be put back"));
        return false;
    }
    const QList<QStandardItem*> cells = fields.qs_list->give();
    parent->insertRow(*fields.row_current, cells);
    // The counterpart of material_delete in action_add_ele; it runs once the row is back in the
    // tree.
    material_add(cells.first());
    select_item(cells.first(), true);
    return action_end(record->action_id, undo);
}

// One body serves undo and redo, because each run leaves in the record the row the element came
// from. With the element at row 2 and row_new at 5, the run moves it to 5 and stores 2, and the
// next run brings it back.
bool CatalogDatas::action_move_ele(const ActionDict::Record& record, bool undo)
{
    const QString where = QStringLiteral("action_move_ele");
    auto* move = dynamic_cast<ActionMoveEle*>(record.get());
    QStandardItem* item = move ? guid_get_qs(move->guid_current) : nullptr;
    QStandardItem* parent = parent_of(item);
    if (!is_element(item) || !parent) {
        log_performer(where, QStringLiteral("the element is not in the tree"));
        return false;
    }
    const int row = item->row();
    // The limit is strict because the element itself is still counted: with 6 rows the last valid
    // target is 5, which is the end of the 5 rows left once it is taken out. A move to its own row
    // is refused as well.
    if (move->row_new < 0 || move->row_new == row || move->row_new >= parent->rowCount()) {
        log_performer(where, QStringLiteral("the element cannot move to row %1").arg(move->row_new));
        return false;
    }
    // The argument is evaluated before the insertion runs, so row_new counts the rows as they are
    // without the element.
    parent->insertRow(move->row_new, parent->takeRow(row));
    move->row_new = row;
    select_item(item, true);
    return action_end(record->action_id, undo);
}

// Works as an exchange, like action_move_ele, but across parents: after the move the record holds
// the parent and row the element left, ready for the opposite direction.
bool CatalogDatas::action_cut_ele(const ActionDict::Record& record, bool undo)
{
    const QString where = QStringLiteral("action_cut_ele");
    auto* cut = dynamic_cast<ActionCutEle*>(record.get());
    QStandardItem* item = cut ? guid_get_qs(cut->guid_current) : nullptr;
    QStandardItem* parent = parent_of(item);
    QStandardItem* destination = item ? guid_get_qs(cut->guid_parent_new) : nullptr;
    if (!is_element(item) || !parent || item->row() < 0 || !destination) {
        log_performer(where, QStringLiteral("the element or its destination is not in the tree"));
        return false;
    }
    // The walk starts at the destination itself and climbs to the top level. Putting an element
    // under itself or one of its own descendants would cut that branch off the tree and make it
    // its own ancestor.
    for (const QStandardItem* above = destination; above; above = above->parent()) {
        if (above == item) {
            log_performer(where, QStringLiteral("the destination is inside the element"));
            return false;
        }
    }
    const int row = item->row();
    // Within the same parent the element's own row disappears before the insertion, so there is
    // one place fewer. With 5 rows the limit is 4 there, and 5 when the destination is another
    // parent.
    const int limit = destination->rowCount() - (destination == parent ? 1 : 0);
    if (cut->row_new < 0 || cut->row_new > limit) {
        log_performer(where, QStringLiteral("the element cannot go to row %1").arg(cut->row_new));
        return false;
    }
    destination->insertRow(cut->row_new, parent->takeRow(row));
    // A link now held by another material: that material holds links.
    if (item->type() == MyQstandardItem::LinkType && is_kind(destination, MyQstandardItem::MaterialType)) {
        // The name is compared and stored in upper case, so the same material in another letter
        // case is not listed twice.
        const QString upper = destination->text().toUpper();
        if (!material_with_link_list.contains(upper))
            material_with_link_list.append(upper);
    }
    // The old parent and row replace the destination only now, after the checks and the insertion
    // have used it.
    cut->guid_parent_new = guid_of(parent);
    cut->row_new = row;
    select_item(item, true);
    return action_end(record->action_id, undo);
}

// ---------------------------------------------------------------------------
// Materials moved into a new folder

bool CatalogDatas::action_move_material(const ActionDict::Record& record, bool undo)
{
    const QString where = QStringLiteral("action_move_material");
    auto* move = dynamic_cast<ActionMoveMaterial*>(record.get());
    // Both guids must be filled in, so the parent here has to be a folder found by its guid; the
    // top level is not handled by this performer.
    if (!move || move->guid_parent.isEmpty() || move->guid_material.isEmpty())
        return false;
    QStandardItem* folder = guid_get_qs(move->guid_parent);
    QStandardItem* material = guid_get_qs(move->guid_material);
    if (!is_kind(folder, MyQstandardItem::FolderType) || !is_kind(material, MyQstandardItem::MaterialType)) {
        log_performer(where, QStringLiteral("the folder or the material is not in the tree"));
        return false;
    }
    if (undo) {
        // The undo starts from the folder that holds the material now and accepts it only if it
        // lies directly in the recorded parent and has the recorded guid. This way a material
        // moved elsewhere since does not cause some other folder to be taken out.
        QStandardItem* new_folder = material->parent();
        if (!is_kind(new_folder, MyQstandardItem::FolderType) || new_folder->parent() != folder
            || guid_of(new_folder) != move->guid_new_folder) {
            log_performer(where, QStringLiteral("the material is not in the folder the move made"));
            return false;
        }
        // The materials go just after the new folder, last one first, each at the same row. With
        // the folder at row 3 holding A, B and C, C goes to 4, then B to 4, then A to 4, which
        // ends as A, B, C at 4, 5 and 6. Going backwards also keeps the rows still to visit valid,
        // and inserting after the folder leaves its own row unchanged.
        const int folder_row = new_folder->row();
        for (int row = new_folder->rowCount() - 1; row >= 0; --row) {
            if (is_kind(new_folder->child(row, col_cat_value), MyQstandardItem::MaterialType))
                folder->insertRow(folder_row + 1, new_folder->takeRow(row));
        }
        // Kept for the redo, with whatever rows it still holds.
        move->qs_list.hold(folder->takeRow(new_folder->row()));
        select_item(folder, true);
        return action_end(record->action_id, undo);
    }
    // The redo needs the material directly under the recorded folder, and a guid for the new
    // folder, since the next undo recognises the folder by it.
    if (material->parent() != folder || move->guid_new_folder.isEmpty()) {
        log_performer(where, QStringLiteral("the material is no longer in its folder"));
        return false;
    }
    // The held row is used only if it is complete and has the recorded guid; otherwise the folder
    // is built anew below.
    if (three_cells(move->qs_list) && guid_of(move->qs_list.at(0)) == move->guid_new_folder) {
        // The very folder row the undo took out comes back.
        QStandardItem* new_folder = move_materials_into(folder, move->qs_list.give());
        select_item(new_folder, true);
        return action_end(record->action_id, undo);
    }
    // The recorded guid is passed on, because a later undo accepts only a folder with that guid.
    if (!material_to_new_folder_action({material}, move->guid_new_folder))
        return false;
    return action_end(record->action_id, undo);
}

// Exchanges the icon, and the path when there is one, between folder and record, so the same steps
// undo and redo the change.
bool CatalogDatas::action_change_icon(const ActionDict::Record& record, bool undo)
{
    auto* change = dynamic_cast<ActionChangeIcon*>(record.get());
    QStandardItem* item = change ? guid_get_qs(change->guid_current) : nullptr;
    if (!is_kind(item, MyQstandardItem::FolderType)) {
        log_performer(QStringLiteral("action_change_icon"), QStringLiteral("the folder is not in the tree"));
        return false;
    }
    auto* folder = static_cast<Folder*>(item);
    // The icon on show is copied before setIcon replaces it; it becomes the one the next run
    // restores.
    const QIcon shown = folder->icon();
    folder->setIcon(change->icon_new);
    change->icon_new = shown;
    // The path is what the catalog writer saves: it follows the icon.
    if (!change->icon_path_new.isEmpty())
        std::swap(folder->icon_path, change->icon_path_new);
    // The selection is refreshed only when the changed folder is the current item, so a change to
    // another folder does not move the user away.
    if (Hierarchy* tree = hierarchy(); tree && tree->get_current_qs() == folder)
        select_item(folder, false);
    return action_end(record->action_id, undo);
}

// ---------------------------------------------------------------------------
// Attribute rows
//
// The rows of one record go out in list order, each noting the row it had at
// that moment; they come back in the reverse order at those rows, which puts
// every row exactly where it was, groups included.

bool CatalogDatas::action_add_attribute(const ActionDict::Record& record, bool undo)
{
    const QString where = QStringLiteral("action_add_attribute");
    const AttributeRows fields = attribute_rows(record);
    if (!fields.guid_parent)
        return false;
    QStandardItem* parent = guid_get_qs(*fields.guid_parent);
    if (!is_attribute_owner(parent) || fields.attribute_data->empty()) {
        log_performer(where, QStringLiteral("the owner is not in the tree"));
        return false;
    }
    // Every row is found before the first one goes.
    QList<QStandardItem*> cells;
    // This pass also refuses a record that names the same row twice, since the second take would
    // have no row left to work on.
    for (const AttributeData& data : *fields.attribute_data) {
        QStandardItem* cell = guid_get_qs(data.guid_current, index_of(parent));
        if (!is_kind(cell, MyQstandardItem::AttributeType) || cell->parent() != parent || cells.contains(cell)) {
            log_performer(where, QStringLiteral("an attribute row is not under its owner"));
            return false;
        }
        cells.append(cell);
    }
    for (std::size_t i = 0; i < fields.attribute_data->size(); ++i) {
        AttributeData& data = (*fields.attribute_data)[i];
        // The row is read at the moment of the take, not in advance. If neighbours at rows 2 and 3
        // go out in that order, the first notes 2 and the second, which has moved up, also notes
        // 2. In reverse, the second returns to 2, then the first to 2, pushing the second back to
        // 3.
        data.row_current = cells.at(int(i))->row();
        data.qs_list.hold(parent->takeRow(data.row_current));
    }
    select_item(parent, true);
    return action_end(record->action_id, undo);
}

// Serves the undo of a deletion and the redo of an addition. It trusts the rows noted by the last
// removal, so it depends on running through the list in the opposite order to
// action_add_attribute.
bool CatalogDatas::action_del_attribute(const ActionDict::Record& record, bool undo)
{
    const QString where = QStringLiteral("action_del_attribute");
    const AttributeRows fields = attribute_rows(record);
    if (!fields.guid_parent)
        return false;
    QStandardItem* parent = guid_get_qs(*fields.guid_parent);
    if (!is_attribute_owner(parent) || fields.attribute_data->empty()) {
        log_performer(where, QStringLiteral("the owner is not in the tree"));
        return false;
    }
    // Every row fits where it goes once the rows after it in the list are back.
    int rows = parent->rowCount();
    // A dry run of the insertion loop, with rows standing for the count the owner will have at
    // each step. An owner with 3 rows allows 0 to 3 for the last entry and 0 to 4 for the one
    // before it.
    for (auto it = fields.attribute_data->rbegin(); it != fields.attribute_data->rend(); ++it) {
        // The record must still own the cells, because insertRow passes them to the model, and an
        // item may belong to one place only.
        if (!three_cells(it->qs_list) || !it->qs_list.owned() || it->row_current < 0 || it->row_current > rows) {
            log_performer(where, QStringLiteral("an attribute row cannot be put back"));
            return false;
        }
        ++rows;
    }
    for (auto it = fields.attribute_data->rbegin(); it != fields.attribute_data->rend(); ++it)
        parent->insertRow(it->row_current, it->qs_list.give());
    select_item(parent, false);
    return action_end(record->action_id, undo);
}

// Exchanges values between the tree and the record: each old value takes the place of the new one,
// so running the same body again reverses the change.
bool CatalogDatas::action_modify_attribute(const ActionDict::Record& record, bool undo)
{
    const QString where = QStringLiteral("action_modify_attribute");
    auto* modify = dynamic_cast<ActionModifyAttribute*>(record.get());
    QStandardItem* parent = modify ? guid_get_qs(modify->guid_parent) : nullptr;
    if (!is_element(parent) || modify->attribute_data.isEmpty()) {
        log_performer(where, QStringLiteral("the owner is not in the tree"));
        return false;
    }
    AttributeModifyData& first = modify->attribute_data.first();
    // Only the first entry is looked at in this case, and the method returns before the attribute
    // loops.
    if (first.number_current == attribute_default_base) {
        // The item's own name; such an entry is alone in its record.
        if (first.value_new != parent->text()) {
            // The old name is copied before setText, as it is needed afterwards both for the
            // record and to report the renaming of a material with its old and new code.
            const QString old_name = parent->text();
            parent->setText(first.value_new);
            first.value_new = old_name;
            if (parent->type() == MyQstandardItem::MaterialType)
                material_code_renamed(old_name, parent->text());
            select_item(parent, false);
        }
        return action_end(record->action_id, undo);
    }

    // Every row is found before the first value changes, so that a record
    // that no longer fits leaves the tree and itself as they were.
    struct Target {
        // The description cell stays null except for number 207, so the loop that writes can use
        // it as the sign that a second cell must follow the value.
        QStandardItem* value = nullptr;
        QStandardItem* index = nullptr;
        QStandardItem* description = nullptr;
    };
    QList<Target> targets;
    for (const AttributeModifyData& data : qAsConst(modify->attribute_data)) {
        Target target;
        if (!attribute_cells(parent, data.number_current, target.value, target.index)) {
            log_performer(where, QStringLiteral("no attribute row ") + data.number_current);
            return false;
        }
        if (data.number_current == QLatin1String("207")) {
            // A description guid in the record decides which cell is meant; without one it is the
            // owner's own description cell.
            target.description = data.guid_desc ? guid_get_qs(*data.guid_desc, QModelIndex(), col_cat_desc)
                                                : static_cast<MyQstandardItem*>(parent)->get_description_cell();
            if (!is_kind(target.description, MyQstandardItem::InfoType)) {
                log_performer(where, QStringLiteral("no description cell"));
                return false;
            }
        }
        targets.append(target);
    }
    for (int i = 0; i < targets.size(); ++i) {
        AttributeModifyData& data = modify->attribute_data[i];
        const Target& target = targets.at(i);
        // Equal texts are skipped, which leaves the record's value as it is; exchanging them would
        // change nothing. The option index is compared separately below, so it can change while
        // the value stays.
        if (target.value->text() != data.value_new) {
            if (target.description) {
                target.description->setText(data.value_new);
                // The links to the material show its description, as the editor left them.
                if (parent->type() == MyQstandardItem::MaterialType)
                    material_desc_changed(parent->text(), data.value_new);
            }
            // The text is saved first because setText overwrites it; the record then holds what
            // the cell showed before.
            const QString replaced = target.value->text();
            target.value->setText(data.value_new);
            data.value_new = replaced;
        }
        if (target.index->text() != data.value_index_new) {
            const QString replaced = target.index->text();
            target.index->setText(data.value_index_new);
            data.value_index_new = replaced;
        }
    }
    select_item(parent, false);
    return action_end(record->action_id, undo);
}

// Each entry moves one attribute from the origin to the target in one of two ways. With
// attribute_delete set, the target had no such row: redo inserts one and undo takes it out again.
// Otherwise the target already had the attribute: redo overwrites its value, option index and
// guid, and undo restores them from the saved ones.
bool CatalogDatas::action_cut_attribute(const ActionDict::Record& record, bool undo)
{
    const QString where = QStringLiteral("action_cut_attribute");
    auto* cut = dynamic_cast<ActionCutAttribute*>(record.get());
    if (!cut)
        return false;
    QStandardItem* origin = guid_get_qs(cut->guid_parent_original);
    QStandardItem* target = guid_get_qs(cut->guid_parent_select);
    // Origin and target must differ, because rows are found by attribute number and with one owner
    // both searches would find the same row.
    if (!is_attribute_owner(origin) || !is_attribute_owner(target) || origin == target
        || cut->attribute_data.empty()) {
        log_performer(where, QStringLiteral("the origin or the target is not in the tree"));
        return false;
    }
    auto* origin_item = static_cast<MyQstandardItem*>(origin);
    auto* target_item = static_cast<MyQstandardItem*>(target);

    // Every entry is checked before the first row moves.
    for (const AttributeCutData& data : cut->attribute_data) {
        QStandardItem* value = nullptr;
        QStandardItem* index = nullptr;
        bool fits = false;
        if (undo) {
            // Undo needs the origin row held in the record and the attribute present on the
            // target. For an overwritten row the three saved optionals must be filled as well, as
            // they are dereferenced later without another test.
            fits = data.row_original >= 0 && three_cells(data.qs_list_original)
                   && target_item->get_row_attribute_by_number(data.number_current) >= 0
                   && (data.attribute_delete
                       || (attribute_cells(target, data.number_current, value, index) && data.value_select
                           && data.value_index_select && data.guid_select));
        } else {
            // Redo needs the attribute still on the origin. It also needs either the target row
            // held in the record, or an existing target row to overwrite and a guid to give it.
            fits = origin_item->get_row_attribute_by_number(data.number_current) >= 0
                   && (data.attribute_delete ? three_cells(data.qs_list_select)
                                             : attribute_cells(target, data.number_current, value, index)
                                                   && !data.guid_original.isEmpty());
        }
        if (!fits) {
            log_performer(where, QStringLiteral("the cut of %1 no longer fits the tree").arg(data.number_current));
            return false;
        }
    }

    // A row goes back to the row it had when that row is still there, else
    // to the ordered place of its number.
    auto place = [](const MyQstandardItem* owner, const std::optional<int>& row, const QString& number) {
        // With 4 rows, a noted row of 4 still fits and appends, while a noted row of 5 gives way
        // to the insertion index of the number. A missing or negative row does the same.
        return row && *row >= 0 && *row <= owner->rowCount() ? *row : owner->get_attribute_insertion_index(number);
    };
    if (undo) {
        // Undo runs from the last entry to the first, so rows removed one after the other find the
        // same neighbours again when they return.
        for (auto it = cut->attribute_data.rbegin(); it != cut->attribute_data.rend(); ++it) {
            AttributeCutData& data = *it;
            // The row is searched for by number again at each entry, because the entries before it
            // may have shifted the rows.
            const int row = target_item->get_row_attribute_by_number(data.number_current);
            data.row_select = row;
            if (data.attribute_delete) {
                data.qs_list_select.hold(target->takeRow(row));
            } else {
                QStandardItem* value = target->child(row, col_cat_value);
                // The target gets its own guid back before the origin row is inserted below; until
                // then it has the guid of that row, and the two would be in the tree together.
                value->setData(*data.guid_select, user_guid);
                value->setText(*data.value_select);
                // In an attribute row the col_cat_desc column holds the option index, the same
                // cell that attribute_cells returns as index.
                target->child(row, col_cat_desc)->setText(*data.value_index_select);
            }
            // The record keeps the row really used, which can differ from the noted one when place
            // had to fall back.
            data.row_original = place(origin_item, data.row_original, data.number_current);
            origin->insertRow(data.row_original, data.qs_list_original.give());
        }
    } else {
        for (AttributeCutData& data : cut->attribute_data) {
            const int row = origin_item->get_row_attribute_by_number(data.number_current);
            data.row_original = row;
            // The origin row goes first: a guid is never twice in the tree.
            data.qs_list_original.hold(origin->takeRow(row));
            if (data.attribute_delete) {
                // On the target the noted row is the one the last undo took the row from.
                data.row_select = place(target_item, data.row_select, data.number_current);
                target->insertRow(*data.row_select, data.qs_list_select.give());
            } else {
                const int target_row = target_item->get_row_attribute_by_number(data.number_current);
                data.row_select = target_row;
                QStandardItem* value = target->child(target_row, col_cat_value);
                // The target row takes over the guid along with the value, so anything that looks
                // for the attribute by guid now finds it under the target.
                value->setText(data.value_original);
                value->setData(data.guid_original, user_guid);
                target->child(target_row, col_cat_desc)->setText(data.value_index_original);
            }
        }
    }
    // The item that has just received the attributes is selected: the origin after an undo, the
    // target after a redo.
    select_item(undo ? origin : target, true);
    return action_end(record->action_id, undo);
}

// A record can span many items, and its entries either create an attribute or change the value and
// option index of one. All entries are checked first, then apply handles them one by one,
// exchanging values as action_modify_attribute does. A failed check is logged and also shown to
// the user.
bool CatalogDatas::action_library_synchro(const ActionDict::Record& record, bool undo)
{
    const QString where = QStringLiteral("action_library_synchro");
    auto* synchro = dynamic_cast<ActionLibrarySynchro*>(record.get());
    if (!synchro || synchro->library_synchro_list.empty())
        return false;
    std::vector<LibraryData>& list = synchro->library_synchro_list;

    // Every entry is checked before the first value changes, so that a run
    // is undone or redone whole or not at all. On redo a created attribute
    // is out of the tree until its entry puts it back: the entries that
    // change it are checked for their item only.
    QSet<QString> created;
    // Filled on redo only. On undo the created attributes are still in the tree, so the entries
    // that change them are checked in full.
    for (const LibraryData& data : list) {
        if (data.is_creation && !undo)
            created.insert(data.guid_current);
    }
    for (const LibraryData& data : list) {
        QStandardItem* parent = data.guid_parent.isEmpty() ? nullptr : guid_get_qs(data.guid_parent);
        bool fits = is_attribute_owner(parent) && !data.guid_current.isEmpty();
        // No upper limit is tested for the row here, because entries before this one may still add
        // rows; apply brings it down to the row count when inserting.
        if (fits && data.is_creation && !undo)
            fits = three_cells(data.qs_list) && data.qs_list.owned() && data.row_current >= 0;
        if (fits && data.is_creation && undo) {
            // The cell must lie directly under the recorded item, since apply takes the row out of
            // that parent by its row number.
            const QStandardItem* cell = guid_get_qs(data.guid_current, index_of(parent));
            fits = is_kind(cell, MyQstandardItem::AttributeType) && cell->parent() == parent;
        }
        // The value cell, the option index beside it and, when the entry names one, the
        // description cell must all be present, because apply writes to each of them.
        if (fits && !data.is_creation && !created.contains(data.guid_current)) {
            const QStandardItem* cell = guid_get_qs(data.guid_current, index_of(parent));
            fits = is_kind(cell, MyQstandardItem::AttributeType) && cell->parent() == parent
                   && is_kind(parent->child(cell->row(), col_cat_desc), MyQstandardItem::InfoType)
                   && (!data.guid_desc
                       || is_kind(guid_get_qs(*data.guid_desc, QModelIndex(), col_cat_desc),
                                  MyQstandardItem::InfoType));
        }
        if (!fits) {
            log_performer(where, QStringLiteral("a synchronised item is not in the tree"));
            MessageOptions options;
            options.icone_avertissement = true;
            afficher_message(application_title,
                             (undo ? CatalogDatasTr::tr("La synchronisation n'a pas été annulée.")
                                   : CatalogDatasTr::tr("La synchronisation n'a pas été rétablie."))
                                 + QLatin1Char('\n')
                                 + CatalogDatasTr::tr("Un élément synchronisé n'est plus dans le catalogue : "
                                                 "rien n'a été modifié."),
                             options);
            return false;
        }
    }
    // Applies one entry in the current direction and returns false when its cells are not found.
    auto apply = [&](LibraryData& data) {
        QStandardItem* parent = guid_get_qs(data.guid_parent);
        if (data.is_creation && undo) {
            QStandardItem* cell = guid_get_qs(data.guid_current, index_of(parent));
            if (!is_kind(cell, MyQstandardItem::AttributeType) || cell->parent() != parent) {
                log_performer(where, QStringLiteral("the created attribute is not under its item"));
                return false;
            }
            // The present row is noted before the take, so the redo inserts the attribute where it
            // last was.
            data.row_current = cell->row();
            data.qs_list.hold(parent->takeRow(data.row_current));
            return true;
        }
        if (data.is_creation) {
            // A noted row of 7 under an item that now has 5 rows becomes 5, which appends the
            // attribute instead of failing.
            parent->insertRow(std::min(data.row_current, parent->rowCount()), data.qs_list.give());
            // With the row at -1 and the list cleared, the check above refuses to insert this
            // entry again until an undo has filled both in.
            data.row_current = -1;
            data.qs_list.clear();
            return true;
        }
        // The cells are looked up again here rather than kept from the check, as an attribute
        // created by an earlier entry of the same redo has only just entered the tree.
        QStandardItem* cell = guid_get_qs(data.guid_current, index_of(parent));
        QStandardItem* index = cell && cell->parent() == parent ? parent->child(cell->row(), col_cat_desc) : nullptr;
        QStandardItem* description =
            data.guid_desc ? guid_get_qs(*data.guid_desc, QModelIndex(), col_cat_desc) : nullptr;
        if (!is_kind(cell, MyQstandardItem::AttributeType) || !is_kind(index, MyQstandardItem::InfoType)
            || (data.guid_desc && !is_kind(description, MyQstandardItem::InfoType))) {
            log_performer(where, QStringLiteral("the synchronised attribute is not under its item"));
            return false;
        }
        const QString replaced = cell->text();
        cell->setText(data.value_new);
        data.value_new = replaced;
        // By now the cell shows the new value, so the description follows it. Its former text is
        // not saved, as the opposite run writes it from the value again.
        if (description)
            description->setText(cell->text());
        const QString replaced_index = index->text();
        index->setText(data.value_index_new);
        data.value_index_new = replaced_index;
        return true;
    };
    if (undo) {
        // Undo goes backwards, so a change to a created attribute is reverted before the attribute
        // itself is taken out. It also unwinds repeated changes: after A to B to C, the last entry
        // holds B and the first holds A, so the cell goes back to B and then to A.
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (!apply(*it))
                return false;
        }
    } else {
        // Redo goes forwards, so a creation puts its row back before the later entries that change
        // it look for it.
        for (LibraryData& data : list) {
            if (!apply(data))
                return false;
        }
    }
    // The synchronised items may not include the current one, so the selection stays on it and is
    // only renewed to show values that may have changed.
    if (Hierarchy* tree = hierarchy()) {
        if (QStandardItem* current = tree->get_current_qs())
            select_item(current, false);
    }
    return action_end(record->action_id, undo);
}
