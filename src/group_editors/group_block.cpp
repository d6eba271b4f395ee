/*
 * Does the shared work of the group blocks: it reads the members' cells, writes several of them
 * together and emits one signal with their old and new texts. A block binds its members first and
 * then hands the new texts to write_members, which checks the owner, compares, and only then
 * writes. Cells are fetched through their references at each use, and a null one counts as an
 * unbound member.
 */
#include "group_editors/group_block.h"

#include "attributes/attributes_hub.h"
#include "foundation/main_datas.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardItem>

namespace {

// Compares the exact type, so a number is refused although it could be converted to text, and so
// is an unset value.
bool is_text(const QVariant& value)
{
    return value.userType() == QMetaType::QString;
}

}  // namespace

QString GroupMember::value_text() const
{
    const QStandardItem* cell = value.item();
    return cell ? cell->text() : QString();
}

QString GroupMember::index_text() const
{
    const QStandardItem* cell = index.item();
    return cell ? cell->text() : QStringLiteral("-1");
}

GroupBlock::GroupBlock(const QString& module, TectoraDatas* tectora_datas, AttributesPanelHub* panel_hub,
                       QWidget* parent)
    : AttributeEditor(parent), tectora(tectora_datas), hub(panel_hub), m_module(module)
{
}

GroupBlock::~GroupBlock()
{
    // A field that loses the focus while the block goes must not reach it.
    disconnect_children();
}

void GroupBlock::bind(GroupMember& member, QStandardItem* element, int row, bool with_index)
{
    // A row out of range leaves the member's earlier references as they were.
    if (!element || row < 0 || row >= element->rowCount())
        return;
    member.value = AttributeCellRef(element->child(row, col_cat_value));
    if (with_index)
        member.index = AttributeCellRef(element->child(row, col_cat_index));
}

QStandardItem* GroupBlock::checked_owner(const GroupMember& owner, const QString& routine) const
{
    const QStandardItem* cell = owner.value.item();
    // A cell at the top level of the model has no parent item and is refused like an unbound one.
    QStandardItem* element = cell ? cell->parent() : nullptr;
    QString failed;
    if (!element)
        failed = QStringLiteral("the group has no element");
    else if (!is_text(element->data(user_guid)))
        failed = QStringLiteral("the element's guid is not a text");
    else if (!is_text(element->data(Qt::DisplayRole)))
        failed = QStringLiteral("the element's name is not a text");
    if (failed.isEmpty())
        return element;
    log_block(routine, QStringLiteral("error : ") + failed + QStringLiteral(", nothing written"));
    return nullptr;
}

bool GroupBlock::write_members(const GroupMember& owner, const QList<GroupWrite>& writes, const QString& group_title,
                               bool record_all, const QString& routine)
{
    QStandardItem* element = checked_owner(owner, routine);
    if (!element)
        return false;
    struct Resolved {
        const GroupWrite* write;
        QStandardItem* value;
        QStandardItem* index;
        bool changed;
    };
    // The first pass only reads, because record_all needs to know whether any member changes
    // before the first record is made.
    QList<Resolved> resolved;
    bool any_change = false;
    for (const GroupWrite& write : writes) {
        QStandardItem* value = write.member ? write.member->value.item() : nullptr;
        if (!value)
            continue;
        QStandardItem* index = write.member->index.item();
        // Without an index cell the index to write is ignored and the value alone decides.
        const bool changed = value->text() != write.value || (index && index->text() != write.index);
        any_change = any_change || changed;
        resolved.append({&write, value, index, changed});
    }
    if (!any_change)
        return false;

    QList<AttributeModifyData> records;
    QVector<AttributeChanges::Entry> pairs;
    // Example: 349 stays "3" and 346 goes from "1" to "2". With record_all both are recorded, 349
    // as the pair "3", "3"; without it only 346 is.
    for (const Resolved& r : qAsConst(resolved)) {
        if (!r.changed && !record_all)
            continue;
        // The old texts must be taken before setText, since the records carry what the cells held
        // before.
        const QString before = r.value->text();
        const QString index_before = r.index ? r.index->text() : QStringLiteral("-1");
        r.value->setText(r.write->value);
        if (r.index)
            r.index->setText(r.write->index);
        records.append(AttributeModifyData(r.write->member->number, before, index_before));
        pairs.append({r.write->member->number, QStringList{before, r.write->value}});
    }
    // Emitted after the loop, so a receiver finds all members of the group already written.
    emit attribute_changed_signal(element->data(user_guid).toString(), records, element->text(),
                                  AttributeChanges(pairs), group_title);
    return true;
}

QListWidgetItem* GroupBlock::listwidgetitem() const
{
    // The list is not the direct parent of an item widget, as its viewport lies between them;
    // hence the walk upwards.
    for (QWidget* holder = parentWidget(); holder; holder = holder->parentWidget()) {
        auto* list = qobject_cast<QListWidget*>(holder);
        if (!list)
            continue;
        for (int row = 0; row < list->count(); ++row) {
            if (list->itemWidget(list->item(row)) == this)
                return list->item(row);
        }
        // The nearest list decides; one further out is not searched.
        return nullptr;
    }
    return nullptr;
}

void GroupBlock::update_row_size()
{
    if (QListWidgetItem* item = listwidgetitem())
        item->setSizeHint(QSize(0, sizeHint().height()));
}

QWidget* GroupBlock::hub_window()
{
    QWidget* main = hub ? hub->main_window() : nullptr;
    return main ? main : window();
}

void GroupBlock::formula_widget_close()
{
    if (hub)
        hub->formula_widget_close();
}

void GroupBlock::write_title(QWidget* label, const QString& number) const
{
    if (!label || !tectora)
        return;
    const auto definition = tectora->attributes_dict.constFind(number);
    if (definition == tectora->attributes_dict.constEnd())
        return;
    // A widget of another kind gets the tooltip but no text.
    if (auto* text_label = qobject_cast<QLabel*>(label))
        text_label->setText(definition->name);
    else if (auto* line = qobject_cast<QLineEdit*>(label))
        line->setText(definition->name);
    label->setToolTip(tectora->attribute_tooltip(*definition));
}

void GroupBlock::log_block(const QString& routine, const QString& text) const
{
    // metaObject() is virtual, so the line names the derived block and not this base.
    platform::log_line({m_module, QString::fromLatin1(metaObject()->className()), routine, text});
}
