#pragma once
// The row contract every editor of the attributes panel follows, and the
// read-only rows: AttributeStoredValue for row kinds whose editor is not
// there yet, AttributeUnknown for numbers the host definitions lack.
//
// An editor never holds a raw pointer to a tree cell: it holds an
// AttributeCellRef, resolved at each use, so a cell deleted, undone, cut or
// reloaded while its row is shown leaves a row that commits nothing.
#include "catalog/history_records.h"
#include "host/attribute_datas.h"

#include <QPersistentModelIndex>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QStandardItem;

// One cell of a catalog model, found again at each use.
class AttributeCellRef {
public:
    AttributeCellRef() = default;
    // A cell that belongs to no model gives a reference that is never valid.
    explicit AttributeCellRef(const QStandardItem* item);
    // The cell, or null once it has left its model (or the model is gone).
    QStandardItem* item() const;
    bool valid() const { return item() != nullptr; }

private:
    QPersistentModelIndex m_index;
};

// One value an editor commits: the value cell (and the index cell of an
// attribute with a list), the text after the change, and for 207 the
// element's description cell, which takes the same text.
struct AttributeCellChange {
    AttributeCellRef value_cell;
    AttributeCellRef index_cell;  // not valid: the editor writes no index
    QString number;               // attribute number text
    QString value_after;
    QString index_after;          // read only with a valid index_cell
    AttributeCellRef desc_cell;   // 207 only
};

// The narrowest a panel row gets: the panel fits beside the tree on a
// 1024-pixel screen, and the rows shrink with it.
constexpr int attribute_row_minimum_width = 360;

// The base of every panel row editor.
class AttributeEditor : public QWidget {
    Q_OBJECT
public:
    explicit AttributeEditor(QWidget* parent = nullptr);

    // The attribute number of the row (user role + 2 of a panel row): the
    // text of the number label num_attrib, empty without one.
    virtual QString row_number() const;
    // The widgets in which a mouse press makes the row current; by default
    // the value field value_attrib when there is one.
    virtual QList<QWidget*> watched_widgets() const;
    // The row's height: 40 pixels, or 0 for the editor's preferred height.
    virtual int row_height() const { return 40; }
    // A formula row reopens the formula editor on itself; false for every other row.
    virtual bool ouvrir_createur_formule() { return false; }

    // The commit protocol, called by the editors. For each change whose value (or index) differs:
    // writes the value cell (index cell, description cell); then, when the
    // element that owns the first cell has a text guid and a text name,
    // calls before_signal with it and emits attribute_changed_signal with
    // the values from before. False when nothing was emitted: nothing
    // changed, a cell is gone (nothing written), or the element lacks its
    // guid or name (the cells keep the new values, a log line says why).
    bool commit_values(const QList<AttributeCellChange>& changes, const QString& group_title = QString(),
                       const std::function<void(QStandardItem* element)>& before_signal = {});
    // The same for the element's own title (number "83"): before_write gets
    // the title before and after the change ahead of the write.
    bool commit_title(const AttributeCellRef& element, const QString& title_after,
                      const std::function<void(const QString& before, const QString& after)>& before_write = {});

Q_SIGNALS:
    // The element's guid, one record per changed attribute (holding the values
    // from before), the element's name, number -> [before, after], and for
    // the group editors a group title or an empty text.
    void attribute_changed_signal(const QString& guid_parent, const QList<AttributeModifyData>& attribute_data,
                                  const QString& parent_name, const AttributeChanges& changes,
                                  const QString& group_title = QString());

protected:
    // The number and name labels of one attribute row, with the badge look by number.
    QLabel* make_number_label(const QString& number);
    QLabel* make_name_label(const AttributeDatas* attribute_obj);
    // The type label type_attrib: "123", "0,0" or "ABC" by editor kind.
    QLabel* make_type_label(const QString& editor_kind);
    // The row's layout with the number, name and type labels of a definition
    // (none: empty labels); the value widgets follow.
    QHBoxLayout* make_row_layout(const AttributeDatas* attribute_obj, const QString& editor_kind);
    // Cuts the signals of the editor's own widgets to it. Each editor that
    // commits on a signal calls it in its destructor: a field that loses the
    // focus while the row is destroyed must not reach the half-destroyed editor.
    void disconnect_children();
    // Re-entry guard of a commit: a message box taking the focus away ends
    // the editing once more while the first commit still runs.
    bool m_committing = false;
};

// Sets a flag for the lifetime of the guard.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
};

// A read-only row showing the stored values of its cells, for a row kind whose
// editor does not exist yet. Commits nothing.
class AttributeStoredValue : public AttributeEditor {
    Q_OBJECT
public:
    // number: the row's number text; title: the name shown; cells: the value
    // cells shown, joined by " | ".
    AttributeStoredValue(const QString& number, const QString& title, const QList<QStandardItem*>& cells,
                         const QString& tooltip = QString(), QWidget* parent = nullptr);

    // The stored values as they are now; the cells that are gone are passed over.
    QString shown_value() const;

private:
    QList<AttributeCellRef> m_cells;
    QLineEdit* m_value = nullptr;
};

// The row of an attribute outside the host definitions: number, name, a
// warning mark and the stored value, nothing editable.
class AttributeUnknown : public AttributeEditor {
    Q_OBJECT
public:
    AttributeUnknown(const AttributeDatas* attribute_obj, const QString& value, QWidget* parent = nullptr);
};
