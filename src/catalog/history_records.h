#pragma once
// Undo records: what one undoable edit of the catalog did, how to find the
// touched tree items again (by guid, never by index or address) and what is
// needed to reverse it; the store that keeps at most nb_max of them; and the
// payload every attribute editor reports a change with.
#include "foundation/main_datas.h"

#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QStandardItem;

// Type codes of the record kinds (labels only: performers choose by kind).
inline const QString history_add_ele = QStringLiteral("add_ele");
inline const QString history_cut_ele = QStringLiteral("cut_ele");
inline const QString history_del_ele = QStringLiteral("del_ele");
inline const QString history_move_ele = QStringLiteral("move_ele");
inline const QString history_move_material = QStringLiteral("move_material");
inline const QString history_change_icon = QStringLiteral("modify_icon");
inline const QString history_add_attribute = QStringLiteral("add_attribute");
inline const QString history_modify_attribute = QStringLiteral("modifiy_attribute");  // spelt as stored
inline const QString history_del_attribute = QStringLiteral("del_attribute");
inline const QString history_library_synchro = QStringLiteral("library_synchro");
inline const QString history_replace = QStringLiteral("replace");

// Most records one store keeps.
inline constexpr int nb_max = 50;
// Role of a history-list row holding its record's identity.
inline constexpr int index_action = Qt::UserRole + 2;

// The three cells of a tree row as a record names them. While the row is out
// of the tree the record owns the cells and deletes them with itself (the
// value cell takes its sub-rows along); once they are handed back to the tree
// the record only names them and never deletes them.
class RowCells {
public:
    RowCells() = default;
    // Names the cells; they are owned when they belong to no model and no
    // parent item (a row just taken out of the tree).
    explicit RowCells(const QList<QStandardItem*>& cells);
    ~RowCells();
    RowCells(const RowCells&) = delete;
    RowCells& operator=(const RowCells&) = delete;
    RowCells(RowCells&& other) noexcept;
    RowCells& operator=(RowCells&& other) noexcept;

    // Keeps the cells of a row just taken out of the tree (QStandardItem::takeRow):
    // the record owns them from now on. Cells held before that are not among
    // them are deleted when still owned.
    void hold(const QList<QStandardItem*>& cells);
    // The cells, for putting them back into the tree: from now on the tree
    // owns them and the record only names them.
    QList<QStandardItem*> give();
    // Forgets the cells, deleting them when owned.
    void clear();

    const QList<QStandardItem*>& cells() const { return m_cells; }
    int size() const { return m_cells.size(); }
    bool isEmpty() const { return m_cells.isEmpty(); }
    QStandardItem* at(int i) const { return m_cells.value(i); }
    // Whether the record owns the cells (they are out of the tree).
    bool owned() const { return m_owned; }

private:
    void release_owned();

    QList<QStandardItem*> m_cells;
    bool m_owned = false;
};

// One attribute row added or deleted.
struct AttributeData {
    AttributeData() = default;
    // cells: the row's three cells, owned when already out of the tree.
    AttributeData(const QString& guid_current, int row_current, const QList<QStandardItem*>& cells = {});

    QString guid_current;  // guid of the row's Attribute cell
    int row_current = -1;  // row under its parent when last taken out or put in
    RowCells qs_list;      // the cells while the row is out of the tree
};

// One attribute value changed; also the payload of attribute_changed_signal.
// A performer writes value_new / value_index_new into the tree and keeps the
// values it replaced here, so one record serves undo and redo.
struct AttributeModifyData {
    AttributeModifyData() = default;
    AttributeModifyData(const QString& number_current, const QString& value_new,
                        const QString& value_index_new = QStringLiteral("-1"),
                        std::optional<QString> guid_desc = std::nullopt);

    QString number_current;                          // "83": the item's own name
    QString value_new;                               // value to write next (before the change when built)
    QString value_index_new = QStringLiteral("-1");  // option index to write next
    std::optional<QString> guid_desc;                // 207 only: the element row's description cell
};

// One attribute moved from one item to another by cut and paste.
struct AttributeCutData {
    QString number_current;
    bool attribute_delete = false;  // true: the whole row moved (the target lacked it)
    QString guid_original;
    int row_original = -1;
    RowCells qs_list_original;  // the origin row (out of the tree while the paste stands)
    QString value_original;
    QString value_index_original;
    std::optional<QString> guid_select;  // target cell's guid before the paste (existing attribute)
    std::optional<int> row_select;
    RowCells qs_list_select;  // the row moved into the target, kept while undone
    std::optional<QString> value_select;
    std::optional<QString> value_index_select;
};

// One attribute set or created by a library synchronisation.
struct LibraryData {
    LibraryData() = default;
    LibraryData(bool is_creation, const QString& guid_parent, const QString& guid_current,
                const QString& value_new = QString(), const QString& value_index_new = QStringLiteral("-1"),
                std::optional<QString> guid_desc = std::nullopt);

    bool is_creation = false;  // the synchronisation inserted the row
    QString guid_parent;
    QString guid_current;
    QString value_new;  // value to write next
    QString value_index_new = QStringLiteral("-1");
    std::optional<QString> guid_desc;
    int row_current = -1;  // row of the created attribute while it is out
    RowCells qs_list;      // its cells while it is out
};

// One value written by a search-and-replace run: an element's own code
// (number "83") or the value and index of one of its attribute rows.
struct ReplaceData {
    QString guid_element;  // the Material or Component
    QString number;
    QString value_new;  // value to write next
    QString value_index_new = QStringLiteral("-1");
    // Formula kinds: the check text to write next into user_formule_ok.
    std::optional<QString> formula_check_new;
};

// The fourth argument of attribute_changed_signal: attribute number ->
// [value before, value after], in the order the editor wrote them.
using AttributeChanges = OrderedTable<QStringList>;
// True when every entry holds exactly two texts (an empty mapping included).
bool attribute_changes_valid(const AttributeChanges& changes);

// The base of every record kind. Records are neither copied nor moved: their
// identity and the cells they hold are theirs alone.
class ActionInfo {
public:
    // icon_path goes through the icon cache; an empty tooltip shows the name.
    ActionInfo(const QString& action_type, const QString& action_name, const QString& icon_path = QString(),
               const QString& tooltips = QString());
    virtual ~ActionInfo();
    ActionInfo(const ActionInfo&) = delete;
    ActionInfo& operator=(const ActionInfo&) = delete;

    // Unique among the records alive at the same time and stable while the record lives.
    const int action_id;
    QString action_type;
    QString action_name;
    QIcon action_icon;
    QString action_tooltips;
};

class ActionAddEle : public ActionInfo {
public:
    // The added item (value cell) gives its guid, row and icon.
    ActionAddEle(const QString& name, const QStandardItem* item);
    QString guid_parent;  // empty until the first undo
    QString guid_current;
    int row_current = -1;
    RowCells qs_list;  // empty until an undo takes the row out
};

class ActionDelEle : public ActionInfo {
public:
    ActionDelEle(const QString& name, const QString& guid_parent, const QStandardItem* item, int row,
                 const QList<QStandardItem*>& cells);
    QString guid_parent;
    QString guid_current;
    int row_current = -1;
    RowCells qs_list;  // the three removed cells
};

class ActionMoveEle : public ActionInfo {
public:
    // Move-up icon when row_new > row_current, else move-down.
    ActionMoveEle(const QString& name, const QString& guid_current, int row_current, int row_new);
    QString guid_current;
    int row_current = -1;
    int row_new = -1;  // where the performer moves the item next
};

class ActionCutEle : public ActionInfo {
public:
    ActionCutEle(const QString& name, const QString& guid_parent_new, const QString& guid_current, int row_new);
    QString guid_parent_new;  // parent the performer moves the item into next
    QString guid_current;
    int row_new = -1;
};

class ActionMoveMaterial : public ActionInfo {
public:
    ActionMoveMaterial(const QString& name, const QString& guid_parent, const QString& guid_new_folder,
                       const QString& guid_material);
    QString guid_parent;      // folder that held the materials
    QString guid_new_folder;  // folder made for them
    QString guid_material;    // one of the moved materials
    // The folder row the undo took out, so that the redo brings back the same
    // cells (its 207 row and description keep their guids); empty until then.
    RowCells qs_list;
};

class ActionChangeIcon : public ActionInfo {
public:
    // The list shows the icon given. icon_path names the same icon as a file
    // path, so that undo can restore what the catalog writer saves (may be empty).
    ActionChangeIcon(const QString& name, const QString& guid_current, const QIcon& icon,
                     const QString& icon_path = QString());
    QString guid_current;
    QIcon icon_new;         // icon the performer puts on the folder next
    QString icon_path_new;  // its path, swapped with the folder's icon_path
};

class ActionAddAttribute : public ActionInfo {
public:
    ActionAddAttribute(const QString& name, const QString& guid_parent, std::vector<AttributeData> attribute_data);
    QString guid_parent;
    std::vector<AttributeData> attribute_data;
};

class ActionDelAttribute : public ActionInfo {
public:
    ActionDelAttribute(const QString& name, const QString& guid_parent, std::vector<AttributeData> attribute_data);
    QString guid_parent;
    std::vector<AttributeData> attribute_data;
};

// Carries the deletion's type code and icon, yet is applied as a cut.
class ActionCutAttribute : public ActionInfo {
public:
    ActionCutAttribute(const QString& name, const QString& guid_parent_original, const QString& guid_parent_select,
                       std::vector<AttributeCutData> attribute_data);
    QString guid_parent_original;  // item the attributes were cut from
    QString guid_parent_select;    // item they were pasted into
    std::vector<AttributeCutData> attribute_data;
};

class ActionModifyAttribute : public ActionInfo {
public:
    ActionModifyAttribute(const QString& name, const QString& tooltips, const QString& guid_parent,
                          QList<AttributeModifyData> attribute_data);
    QString guid_parent;
    QList<AttributeModifyData> attribute_data;
};

class ActionLibrarySynchro : public ActionInfo {
public:
    ActionLibrarySynchro(const QString& name, std::vector<LibraryData> library_synchro_list);
    std::vector<LibraryData> library_synchro_list;
};

// A whole search-and-replace run: undone and redone in one step.
class ActionReplace : public ActionInfo {
public:
    ActionReplace(const QString& name, const QString& tooltips, std::vector<ReplaceData> replace_list);
    std::vector<ReplaceData> replace_list;
};

// Identity -> record, in insertion order (oldest first). Records are shared so
// that one can pass from one store to the other: a record dies, with the
// cells it holds out of the tree, when no store keeps it any more.
class ActionDict {
public:
    using Record = std::shared_ptr<ActionInfo>;
    using Entry = std::pair<int, Record>;

    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    // The record of that identity, or null.
    Record value(int action_id) const;
    // Adds the record at the end under its identity (an entry of the same
    // identity goes first). Null records are refused.
    void insert(int action_id, Record record);
    // False when the identity is absent.
    bool remove(int action_id);
    // The identities, oldest first.
    QList<int> keys() const;
    void clear();
    std::vector<Entry>::const_iterator begin() const { return m_entries.cbegin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.cend(); }

private:
    std::vector<Entry> m_entries;
};

// One store of records (the controller keeps one for undo and one for redo).
class ActionsData {
public:
    ActionDict action_dict;

    // Each builder makes its record, adds it at the end and trims the store.
    std::shared_ptr<ActionAddEle> action_add_ele(const QString& name, const QStandardItem* item);
    std::shared_ptr<ActionDelEle> action_del_ele(const QString& name, const QString& guid_parent,
                                                 const QStandardItem* item, int row,
                                                 const QList<QStandardItem*>& cells);
    std::shared_ptr<ActionMoveEle> action_move_ele(const QString& name, const QString& guid_current,
                                                   int row_current, int row_new);
    std::shared_ptr<ActionMoveMaterial> action_move_materials(const QString& name, const QString& guid_parent,
                                                              const QString& guid_new_folder,
                                                              const QString& guid_material);
    std::shared_ptr<ActionCutEle> action_cut_ele(const QString& name, const QString& guid_parent_new,
                                                 const QString& guid_current, int row_new);
    std::shared_ptr<ActionChangeIcon> action_change_icon(const QString& name, const QString& guid_current,
                                                         const QIcon& icon, const QString& icon_path = QString());
    std::shared_ptr<ActionAddAttribute> action_add_attribute(const QString& name, const QString& guid_parent,
                                                             std::vector<AttributeData> attribute_data);
    std::shared_ptr<ActionModifyAttribute> action_modify_attribute(const QString& name, const QString& tooltips,
                                                                   const QString& guid_parent,
                                                                   QList<AttributeModifyData> attribute_data);
    std::shared_ptr<ActionDelAttribute> action_del_attribute(const QString& name, const QString& guid_parent,
                                                             std::vector<AttributeData> attribute_data);
    std::shared_ptr<ActionCutAttribute> action_cut_attribute(const QString& name,
                                                             const QString& guid_parent_original,
                                                             const QString& guid_parent_select,
                                                             std::vector<AttributeCutData> attribute_data);
    std::shared_ptr<ActionLibrarySynchro> action_library_synchro(const QString& name,
                                                                 std::vector<LibraryData> library_synchro_list);
    std::shared_ptr<ActionReplace> action_replace(const QString& name, const QString& tooltips,
                                                  std::vector<ReplaceData> replace_list);

    // The identities, oldest first; the last is the one undo (or redo) applies.
    QList<int> action_get_list() const;
    // False when the identity is absent; else removes that record.
    bool supprimer_action(int action_id);
    // Drops the oldest records until at most nb_max remain.
    void action_manage_max();
    void action_clear();

private:
    template <class Record>
    std::shared_ptr<Record> add(std::shared_ptr<Record> record);
};

Q_DECLARE_METATYPE(AttributeModifyData)
