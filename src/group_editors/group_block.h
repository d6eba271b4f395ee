#pragma once
// The base of the group blocks of the attributes panel: one panel row that
// edits several attributes of one material or component together. A block
// holds references to its members' cells (found again at each use), writes
// only after the owner of the group has been checked, and reports every
// change as one record.
#include "attributes/attribute_editor.h"

#include <QPointer>

class AttributesPanelHub;
class QListWidgetItem;
class TectoraDatas;

// One member of a group: its value cell and, for a member with a list, its
// index cell. An unbound member (the element lacks it) reads empty and "-1"
// and is never written.
struct GroupMember {
    AttributeCellRef value;
    AttributeCellRef index;
    QString number;

    bool bound() const { return value.valid(); }
    QString value_text() const;
    // "-1" without an index cell.
    QString index_text() const;
};

// One member to write: value and, with an index cell, index.
struct GroupWrite {
    const GroupMember* member = nullptr;
    QString value;
    QString index = QStringLiteral("-1");
};

class GroupBlock : public AttributeEditor {
    Q_OBJECT
public:
    // module: the source module named in log lines ("attribute_layer").
    GroupBlock(const QString& module, TectoraDatas* tectora, AttributesPanelHub* hub, QWidget* parent = nullptr);
    ~GroupBlock() override;

    // Binds a member to the rows of an element: row is the member's row under
    // the element. Nothing for a row that is not there.
    static void bind(GroupMember& member, QStandardItem* element, int row, bool with_index);

    // The panel row grows and shrinks with the block.
    int row_height() const override { return 0; }

    TectoraDatas* tectora = nullptr;
    AttributesPanelHub* hub = nullptr;

protected:
    // The element that holds the group (the parent of owner's value cell),
    // when its guid and name are texts; else null, with a log line naming the routine.
    QStandardItem* checked_owner(const GroupMember& owner, const QString& routine) const;
    // Writes the members and emits one record of them. The owner is checked
    // first: when it fails nothing is written. Unbound members are passed
    // over. With record_all, every member written is recorded once one of
    // them changes; otherwise only the changed ones. False when nothing was emitted.
    bool write_members(const GroupMember& owner, const QList<GroupWrite>& writes, const QString& group_title,
                       bool record_all, const QString& routine);

    // The panel's list entry that shows this block, or null (not placed yet, or gone).
    QListWidgetItem* listwidgetitem() const;
    // The entry takes the block's height.
    void update_row_size();
    // The window the pickers are centred on.
    QWidget* hub_window();
    // Asks the hub to close the formula editor before another window opens.
    void formula_widget_close();
    // The name and tooltip of the attribute's definition into the label; nothing without one.
    void write_title(QWidget* label, const QString& number) const;
    // One log line: module -- class -- routine -- text.
    void log_block(const QString& routine, const QString& text) const;

private:
    QString m_module;
};
