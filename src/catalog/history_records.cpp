/*
 * Builds the numbered records of catalog edits and keeps them in a bounded, ordered store. A
 * builder of ActionsData makes a record and passes it to add(), which appends it to the ActionDict
 * and then drops the oldest entries beyond nb_max. Records refer to tree items by guid, while the
 * cells of a row that is out of the tree sit in a RowCells, which deletes them when the record
 * dies. That ownership goes in turns: hold() after a row is taken out, give() before it is put
 * back. Nothing here inserts or takes out tree rows itself; this code tracks who must delete the
 * cells.
 */
#include "catalog/history_records.h"

#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"

#include <QSet>
#include <QStandardItem>

#include <algorithm>
#include <atomic>

namespace {

// A cell is out of the tree when neither a model nor a parent item holds it.
bool is_out_of_tree(const QStandardItem* cell)
{
    // Both tests are needed: a top-level item of a model has no parent item, and a child of a
    // detached row has a parent but no model. A null cell counts as not out of the tree, so the
    // deleting loops below skip it.
    return cell && !cell->model() && !cell->parent();
}

// One null cell, or one cell still in a tree, makes the whole list count as not owned.
bool all_out_of_tree(const QList<QStandardItem*>& cells)
{
    // std::all_of is true for an empty range, which would mark an empty RowCells as owner.
    if (cells.isEmpty())
        return false;
    return std::all_of(cells.cbegin(), cells.cend(), [](const QStandardItem* cell) { return is_out_of_tree(cell); });
}

// Identities only grow, so a number is never given to two records, alive or not.
int next_action_id()
{
    // One counter serves all stores, so a record passed from one store to another cannot meet its
    // own number there. The first number given is 1; 0 is not used.
    static std::atomic<int> counter{0};
    return ++counter;
}

// A null item gives an empty guid instead of a crash, which lets the record constructors accept
// one.
QString guid_of(const QStandardItem* item)
{
    return item ? item->data(user_guid).toString() : QString();
}

}  // namespace

// RowCells

RowCells::RowCells(const QList<QStandardItem*>& cells) : m_cells(cells), m_owned(all_out_of_tree(cells)) {}

RowCells::~RowCells()
{
    release_owned();
}

RowCells::RowCells(RowCells&& other) noexcept : m_cells(std::move(other.m_cells)), m_owned(other.m_owned)
{
    // The source must end up empty and not owning. If both objects kept the flag, each destructor
    // would delete the same cells.
    other.m_cells.clear();
    other.m_owned = false;
}

RowCells& RowCells::operator=(RowCells&& other) noexcept
{
    // Without this test, assigning an object to itself would delete the cells it is meant to keep.
    if (this != &other) {
        // The old cells go before the list is overwritten, since nothing else would remember that
        // they had to be deleted.
        release_owned();
        m_cells = std::move(other.m_cells);
        m_owned = other.m_owned;
        other.m_cells.clear();
        other.m_owned = false;
    }
    return *this;
}

// Example: if a, b, c are owned and the new list is b, c, d, then a is deleted unless it has gone
// back into a tree, and b, c, d are owned. When the old cells were given back with give(), the
// flag is already off and the old list is simply replaced.
void RowCells::hold(const QList<QStandardItem*>& cells)
{
    if (m_owned) {
        // Cells still held from an earlier take-out that were never given back.
        QSet<QStandardItem*> kept(cells.cbegin(), cells.cend());
        // Cells already deleted in this loop. A pointer listed twice must be found here before
        // is_out_of_tree() reads it, so the order of the tests below matters.
        QSet<QStandardItem*> done;
        for (QStandardItem* cell : qAsConst(m_cells)) {
            if (!kept.contains(cell) && !done.contains(cell) && is_out_of_tree(cell)) {
                done.insert(cell);
                delete cell;
            }
        }
    }
    m_cells = cells;
    // The cells are not checked here, unlike in the constructor: the caller vouches that they were
    // just taken out. release_owned() still tests each cell before deleting it.
    m_owned = !cells.isEmpty();
}

QList<QStandardItem*> RowCells::give()
{
    // From here on this object will not delete the cells, so a caller that fails to insert them
    // must dispose of them. The list itself stays, which lets the record go on naming the row.
    m_owned = false;
    return m_cells;
}

void RowCells::clear()
{
    release_owned();
    // After the release the list may hold pointers to deleted cells, so it must be emptied as
    // well.
    m_cells.clear();
}

// Leaves m_cells as it was, possibly with dangling pointers. Its callers therefore destroy,
// overwrite or clear the list straight afterwards, and a new caller must do the same.
void RowCells::release_owned()
{
    if (!m_owned)
        return;
    // Dropping the flag first makes a second call do nothing.
    m_owned = false;
    // A cell that went back into a tree without give() belongs to that tree.
    QSet<QStandardItem*> done;
    for (QStandardItem* cell : qAsConst(m_cells)) {
        // The lookup in done comes first because it compares addresses, while is_out_of_tree()
        // would read a cell that may already be deleted.
        if (done.contains(cell) || !is_out_of_tree(cell))
            continue;
        done.insert(cell);
        delete cell;
    }
}

// Data records

AttributeData::AttributeData(const QString& guid_current, int row_current, const QList<QStandardItem*>& cells)
    : guid_current(guid_current), row_current(row_current), qs_list(cells)
{
}

AttributeModifyData::AttributeModifyData(const QString& number_current, const QString& value_new,
                                         const QString& value_index_new, std::optional<QString> guid_desc)
    : number_current(number_current), value_new(value_new), value_index_new(value_index_new),
      guid_desc(std::move(guid_desc))
{
}

// row_current stays -1 and qs_list stays empty here; they are meant to be filled when the created
// row is taken out.
LibraryData::LibraryData(bool is_creation, const QString& guid_parent, const QString& guid_current,
                         const QString& value_new, const QString& value_index_new, std::optional<QString> guid_desc)
    : is_creation(is_creation), guid_parent(guid_parent), guid_current(guid_current), value_new(value_new),
      value_index_new(value_index_new), guid_desc(std::move(guid_desc))
{
}

bool attribute_changes_valid(const AttributeChanges& changes)
{
    // One entry with a single text, or with three, rejects the whole mapping. After a true result,
    // indexes 0 and 1 exist in every entry.
    return std::all_of(changes.begin(), changes.end(),
                       [](const AttributeChanges::Entry& entry) { return entry.second.size() == 2; });
}

// Record kinds

ActionInfo::ActionInfo(const QString& action_type, const QString& action_name, const QString& icon_path,
                       const QString& tooltips)
    : action_id(next_action_id()), action_type(action_type), action_name(action_name),
      action_icon(icon_path.isEmpty() ? QIcon() : get_icon(icon_path)),
      action_tooltips(tooltips.isEmpty() ? action_name : tooltips)
{
}

// Deleting through a base pointer must also destroy the members of the derived record, because
// that is when a RowCells deletes the cells it still owns.
ActionInfo::~ActionInfo() = default;

// Guid and row are read now, so the item should already be in its place in the tree. A null item
// gives an empty guid, row -1 and no icon.
ActionAddEle::ActionAddEle(const QString& name, const QStandardItem* item)
    : ActionInfo(history_add_ele, name), guid_current(guid_of(item)), row_current(item ? item->row() : -1)
{
    if (item)
        action_icon = item->icon();
}

// The row is passed separately because item->row() gives -1 once the item is out of the tree. The
// item must still be alive, as its guid is read here. The record owns the cells if they were taken
// out before this call.
ActionDelEle::ActionDelEle(const QString& name, const QString& guid_parent, const QStandardItem* item, int row,
                           const QList<QStandardItem*>& cells)
    : ActionInfo(history_del_ele, name, delete_icon), guid_parent(guid_parent), guid_current(guid_of(item)),
      row_current(row), qs_list(cells)
{
}

// Going from row 2 to row 5 picks move_up_icon, from 5 to 2 move_down_icon; equal rows also pick
// move_down_icon.
ActionMoveEle::ActionMoveEle(const QString& name, const QString& guid_current, int row_current, int row_new)
    : ActionInfo(history_move_ele, name, row_new > row_current ? move_up_icon : move_down_icon),
      guid_current(guid_current), row_current(row_current), row_new(row_new)
{
}

ActionCutEle::ActionCutEle(const QString& name, const QString& guid_parent_new, const QString& guid_current,
                           int row_new)
    : ActionInfo(history_cut_ele, name, cut_icon), guid_parent_new(guid_parent_new), guid_current(guid_current),
      row_new(row_new)
{
}

ActionMoveMaterial::ActionMoveMaterial(const QString& name, const QString& guid_parent, const QString& guid_new_folder,
                                       const QString& guid_material)
    : ActionInfo(history_move_material, name, merge_icon), guid_parent(guid_parent),
      guid_new_folder(guid_new_folder), guid_material(guid_material)
{
}

ActionChangeIcon::ActionChangeIcon(const QString& name, const QString& guid_current, const QIcon& icon,
                                   const QString& icon_path)
    : ActionInfo(history_change_icon, name), guid_current(guid_current), icon_new(icon), icon_path_new(icon_path)
{
    // The base constructor takes a path, not a QIcon, so the icon is set here. The list thus shows
    // it even when icon_path is empty.
    action_icon = icon;
}

// AttributeData holds a RowCells, which cannot be copied, so the vector has to be moved all the
// way from the caller into the record.
ActionAddAttribute::ActionAddAttribute(const QString& name, const QString& guid_parent,
                                       std::vector<AttributeData> attribute_data)
    : ActionInfo(history_add_attribute, name, attribute_add_icon), guid_parent(guid_parent),
      attribute_data(std::move(attribute_data))
{
}

ActionDelAttribute::ActionDelAttribute(const QString& name, const QString& guid_parent,
                                       std::vector<AttributeData> attribute_data)
    : ActionInfo(history_del_attribute, name, delete_icon), guid_parent(guid_parent),
      attribute_data(std::move(attribute_data))
{
}

// action_type is the same as for ActionDelAttribute, so code that must tell the two apart has to
// look at the class.
ActionCutAttribute::ActionCutAttribute(const QString& name, const QString& guid_parent_original,
                                       const QString& guid_parent_select, std::vector<AttributeCutData> attribute_data)
    : ActionInfo(history_del_attribute, name, delete_icon), guid_parent_original(guid_parent_original),
      guid_parent_select(guid_parent_select), attribute_data(std::move(attribute_data))
{
}

ActionModifyAttribute::ActionModifyAttribute(const QString& name, const QString& tooltips, const QString& guid_parent,
                                             QList<AttributeModifyData> attribute_data)
    : ActionInfo(history_modify_attribute, name, attribute_icon, tooltips), guid_parent(guid_parent),
      attribute_data(std::move(attribute_data))
{
}

ActionLibrarySynchro::ActionLibrarySynchro(const QString& name, std::vector<LibraryData> library_synchro_list)
    : ActionInfo(history_library_synchro, name, refresh_icon), library_synchro_list(std::move(library_synchro_list))
{
}

ActionReplace::ActionReplace(const QString& name, const QString& tooltips, std::vector<ReplaceData> replace_list)
    : ActionInfo(history_replace, name, search_replace_icon, tooltips), replace_list(std::move(replace_list))
{
}

// ActionDict

ActionDict::Record ActionDict::value(int action_id) const
{
    // A linear search is enough, as a trimmed store holds at most nb_max entries.
    for (const Entry& entry : m_entries) {
        if (entry.first == action_id)
            return entry.second;
    }
    return nullptr;
}

void ActionDict::insert(int action_id, Record record)
{
    if (!record)
        return;
    // Keeps each identity unique and puts a reinserted record last: with 4, 5, 6 stored, inserting
    // 5 gives 4, 6, 5. The by-value parameter keeps that record alive while its old entry is
    // removed.
    remove(action_id);
    m_entries.emplace_back(action_id, std::move(record));
}

// Gives up this table's share of the record, which lives on while another shared_ptr holds it.
// Iterators into the table are invalid after a successful removal.
bool ActionDict::remove(int action_id)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [action_id](const Entry& entry) { return entry.first == action_id; });
    if (found == m_entries.end())
        return false;
    // Taken out of the table first: a record that dies here deletes its cells,
    // and the table must already be consistent by then.
    Record dropped = std::move(found->second);
    m_entries.erase(found);
    return true;
}

// The result is a separate list, so a caller may remove records while walking through it.
QList<int> ActionDict::keys() const
{
    QList<int> result;
    for (const Entry& entry : m_entries)
        result.append(entry.first);
    return result;
}

// The swap empties the table before the first record dies; the records, and the cells they own, go
// when the local vector is destroyed on return.
void ActionDict::clear()
{
    std::vector<Entry> dropped;
    dropped.swap(m_entries);
}

// ActionsData

template <class Record>
std::shared_ptr<Record> ActionsData::add(std::shared_ptr<Record> record)
{
    // The table gets its own share, converted to the base type, so record still points to the full
    // kind and can be returned.
    action_dict.insert(record->action_id, record);
    // Trimming after the insertion drops from the front, so the new record survives. Adding to a
    // store of 50 removes the oldest, along with any cells nobody else keeps.
    action_manage_max();
    return record;
}

std::shared_ptr<ActionAddEle> ActionsData::action_add_ele(const QString& name, const QStandardItem* item)
{
    return add(std::make_shared<ActionAddEle>(name, item));
}

// Take the row out before calling this: the RowCells decides on ownership while the record is
// being built.
std::shared_ptr<ActionDelEle> ActionsData::action_del_ele(const QString& name, const QString& guid_parent,
                                                          const QStandardItem* item, int row,
                                                          const QList<QStandardItem*>& cells)
{
    return add(std::make_shared<ActionDelEle>(name, guid_parent, item, row, cells));
}

std::shared_ptr<ActionMoveEle> ActionsData::action_move_ele(const QString& name, const QString& guid_current,
                                                            int row_current, int row_new)
{
    return add(std::make_shared<ActionMoveEle>(name, guid_current, row_current, row_new));
}

std::shared_ptr<ActionMoveMaterial> ActionsData::action_move_materials(const QString& name, const QString& guid_parent,
                                                                       const QString& guid_new_folder,
                                                                       const QString& guid_material)
{
    return add(std::make_shared<ActionMoveMaterial>(name, guid_parent, guid_new_folder, guid_material));
}

std::shared_ptr<ActionCutEle> ActionsData::action_cut_ele(const QString& name, const QString& guid_parent_new,
                                                          const QString& guid_current, int row_new)
{
    return add(std::make_shared<ActionCutEle>(name, guid_parent_new, guid_current, row_new));
}

std::shared_ptr<ActionChangeIcon> ActionsData::action_change_icon(const QString& name, const QString& guid_current,
                                                                  const QIcon& icon, const QString& icon_path)
{
    return add(std::make_shared<ActionChangeIcon>(name, guid_current, icon, icon_path));
}

// The vector, with any cells it owns, passes to the record; the caller should reach the rows
// through the returned record afterwards.
std::shared_ptr<ActionAddAttribute> ActionsData::action_add_attribute(const QString& name, const QString& guid_parent,
                                                                      std::vector<AttributeData> attribute_data)
{
    return add(std::make_shared<ActionAddAttribute>(name, guid_parent, std::move(attribute_data)));
}

std::shared_ptr<ActionModifyAttribute> ActionsData::action_modify_attribute(const QString& name,
                                                                            const QString& tooltips,
                                                                            const QString& guid_parent,
                                                                            QList<AttributeModifyData> attribute_data)
{
    return add(std::make_shared<ActionModifyAttribute>(name, tooltips, guid_parent, std::move(attribute_data)));
}

std::shared_ptr<ActionDelAttribute> ActionsData::action_del_attribute(const QString& name, const QString& guid_parent,
                                                                      std::vector<AttributeData> attribute_data)
{
    return add(std::make_shared<ActionDelAttribute>(name, guid_parent, std::move(attribute_data)));
}

std::shared_ptr<ActionCutAttribute> ActionsData::action_cut_attribute(const QString& name,
                                                                      const QString& guid_parent_original,
                                                                      const QString& guid_parent_select,
                                                                      std::vector<AttributeCutData> attribute_data)
{
    return add(std::make_shared<ActionCutAttribute>(name, guid_parent_original, guid_parent_select,
                                                    std::move(attribute_data)));
}

std::shared_ptr<ActionLibrarySynchro> ActionsData::action_library_synchro(const QString& name,
                                                                          std::vector<LibraryData> library_synchro_list)
{
    return add(std::make_shared<ActionLibrarySynchro>(name, std::move(library_synchro_list)));
}

std::shared_ptr<ActionReplace> ActionsData::action_replace(const QString& name, const QString& tooltips,
                                                          std::vector<ReplaceData> replace_list)
{
    return add(std::make_shared<ActionReplace>(name, tooltips, std::move(replace_list)));
}

QList<int> ActionsData::action_get_list() const
{
    return action_dict.keys();
}

// To pass a record to another store, get a shared_ptr with action_dict.value() first. Otherwise
// the record may die here and delete the cells needed to restore its row.
bool ActionsData::supprimer_action(int action_id)
{
    return action_dict.remove(action_id);
}

void ActionsData::action_manage_max()
{
    // A store of 52 loses its two oldest records. A record inserted straight into action_dict is
    // not trimmed until this method next runs. The identity is passed by value, so it stays valid
    // while its entry is erased.
    while (action_dict.size() > nb_max)
        action_dict.remove(action_dict.begin()->first);
}

void ActionsData::action_clear()
{
    action_dict.clear();
}
