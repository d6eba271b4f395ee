/*
 * Writes what the panel rows edit into the cells of a catalog model, announces it through
 * attribute_changed_signal, and builds the labels the rows share. An editor hands its changes to
 * commit_values, or a new title to commit_title; both find the cells again through
 * AttributeCellRef, skip what does not differ, write, then emit the texts from before. Labels and
 * fields are found again by object name, so the names set while building a row are what row_number
 * and watched_widgets rely on. The two read-only rows at the end reuse the labels and start no
 * commit.
 */
#include "attributes/attribute_editor.h"

#include "attributes/long_value_field.h"
#include "catalog/hierarchy_items.h"
#include "foundation/main_datas.h"
#include "foundation/tools_format.h"
#include "foundation/widgets/tools_look.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

namespace {

void log_editor(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("attribute_editor"), method, text});
}

// Looks at the stored type, not at whether the value could be converted: a number is refused, and
// so is the invalid variant of a role that was not set. An empty string still passes.
bool is_text(const QVariant& value)
{
    return value.userType() == QMetaType::QString;
}

const QString field_style = QStringLiteral(
    "QLineEdit{border: 1px solid #8f8f91; border-radius: 5px; padding-left: 5px;}");

}  // namespace

// A persistent index is kept because the model updates it when rows are inserted or removed around
// the cell, while a pointer would dangle after a deletion. A null item, or one outside a model,
// leaves the index invalid.
AttributeCellRef::AttributeCellRef(const QStandardItem* item)
{
    if (item && item->model())
        m_index = QPersistentModelIndex(item->index());
}

QStandardItem* AttributeCellRef::item() const
{
    // The model invalidates the persistent index when it removes the row, so this test alone
    // catches a deleted cell.
    if (!m_index.isValid())
        return nullptr;
    const auto* model = qobject_cast<const QStandardItemModel*>(m_index.model());
    return model ? model->itemFromIndex(m_index) : nullptr;
}

AttributeEditor::AttributeEditor(QWidget* parent) : QWidget(parent)
{
    // The change signal's arguments, by the names the signal declares, for
    // queued connections and spies.
    static const bool registered = [] {
        qRegisterMetaType<QList<AttributeModifyData>>("QList<AttributeModifyData>");
        qRegisterMetaType<AttributeChanges>("AttributeChanges");
        return true;
    }();
    Q_UNUSED(registered)
    setMinimumSize(attribute_row_minimum_width, 40);
}

// The label is where the number is kept: AttributeFormula passes this text in its changes, so
// altering the label alters the number recorded.
QString AttributeEditor::row_number() const
{
    const auto* label = findChild<QLabel*>(QStringLiteral("num_attrib"));
    return label ? label->text() : QString();
}

// The field is looked up by name at any depth under the row. A field that scrolls gets its mouse
// presses in its viewport, so such an editor has to override this, as AttributeFormula does.
QList<QWidget*> AttributeEditor::watched_widgets() const
{
    QList<QWidget*> widgets;
    if (auto* field = findChild<QWidget*>(QStringLiteral("value_attrib")))
        widgets.append(field);
    return widgets;
}

QLabel* AttributeEditor::make_number_label(const QString& number)
{
    auto* label = new QLabel(number, this);
    label->setObjectName(QStringLiteral("num_attrib"));
    label->setFixedSize(50, 26);
    label->setAlignment(Qt::AlignCenter);
    changer_police(label, 10);
    set_appearance_number(label);
    return label;
}

// Without a definition the label stays empty, which lets AttributeStoredValue set a title of its
// own.
QLabel* AttributeEditor::make_name_label(const AttributeDatas* attribute_obj)
{
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("name_attrib"));
    label->setFixedSize(240, 26);
    QFont font = qstandarditem_font(true);
    label->setFont(font);
    if (attribute_obj) {
        label->setText(attribute_obj->name);
        label->setToolTip(attribute_obj->tooltips);
    }
    return label;
}

void AttributeEditor::disconnect_children()
{
    // The two null wildcards cover each signal of the child and each slot of this row. Connections
    // from a child to some other object stay in place.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

QLabel* AttributeEditor::make_type_label(const QString& editor_kind)
{
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("type_attrib"));
    label->setFixedSize(40, 26);
    label->setAlignment(Qt::AlignCenter);
    QFont font(look_font_family, 9);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("QLabel{color: grey;}"));
    set_appearence_type(label, editor_kind);
    return label;
}

// The layout is installed on the row as it is created, and a widget takes one layout, so an editor
// calls this once and adds its value widgets to the result.
QHBoxLayout* AttributeEditor::make_row_layout(const AttributeDatas* attribute_obj, const QString& editor_kind)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(15, 2, 15, 2);
    layout->setSpacing(10);
    layout->addWidget(make_number_label(attribute_obj ? attribute_obj->number : QString()));
    layout->addWidget(make_name_label(attribute_obj));
    layout->addWidget(make_type_label(editor_kind));
    return layout;
}

bool AttributeEditor::commit_values(const QList<AttributeCellChange>& changes, const QString& group_title,
                                    const std::function<void(QStandardItem*)>& before_signal)
{
    // Resolve every cell first: a row whose cells have gone writes nothing.
    struct Resolved {
        // Points into the caller's list, which outlives the call. The raw cell pointers beside it
        // are likewise meant for this call alone.
        const AttributeCellChange* change;
        QStandardItem* value;
        QStandardItem* index;
        QStandardItem* desc;
    };
    QList<Resolved> resolved;
    for (const AttributeCellChange& change : changes) {
        QStandardItem* value = change.value_cell.item();
        QStandardItem* index = change.index_cell.item();
        // Leaving during this first pass is what makes the write all or nothing. A missing index
        // cell is no error: the change then goes by its value alone.
        if (!value) {
            log_editor(QStringLiteral("commit_values"),
                       QStringLiteral("error : the cell of %1 is gone, nothing written").arg(change.number));
            return false;
        }
        const bool value_changed = value->text() != change.value_after;
        const bool index_changed = index && index->text() != change.index_after;
        if (value_changed || index_changed)
            resolved.append({&change, value, index, change.desc_cell.item()});
    }
    // Nothing differs, so no signal goes out: an editor can commit again on each loss of focus
    // without adding a record.
    if (resolved.isEmpty())
        return false;

    QList<AttributeModifyData> records;
    QVector<AttributeChanges::Entry> pairs;
    for (const Resolved& r : qAsConst(resolved)) {
        const QString before = r.value->text();
        // "-1" is the index recorded when the change has no index cell.
        const QString index_before = r.index ? r.index->text() : QStringLiteral("-1");
        std::optional<QString> guid_desc;
        // The old texts are copied before this write because the record needs them: going from
        // "10" to "12" gives a record holding "10" and the pair "10", "12".
        r.value->setText(r.change->value_after);
        if (r.index)
            r.index->setText(r.change->index_after);
        if (r.desc) {
            r.desc->setText(r.change->value_after);
            guid_desc = r.desc->data(user_guid).toString();
        }
        records.append(AttributeModifyData(r.change->number, before, index_before, guid_desc));
        pairs.append({r.change->number, QStringList{before, r.change->value_after}});
    }

    // The signal names one element, the parent of the first changed cell, so all changes of one
    // call must belong to the same element. A top-level cell has no parent and ends here, after
    // the write.
    QStandardItem* element = resolved.first().value->parent();
    if (!element || !is_text(element->data(user_guid)) || !is_text(element->data(Qt::DisplayRole))) {
        log_editor(QStringLiteral("commit_values"), QStringLiteral("error : the element has no guid or name, nothing recorded"));
        return false;
    }
    if (before_signal)
        before_signal(element);
    emit attribute_changed_signal(element->data(user_guid).toString(), records, element->text(),
                                  AttributeChanges(pairs), group_title);
    return true;
}

// The element is itself the cell written, so its text is the title and its guid is read from the
// same item. Unlike before_signal in commit_values, before_write runs while the element still
// carries the old title.
bool AttributeEditor::commit_title(const AttributeCellRef& element_ref, const QString& title_after,
                                   const std::function<void(const QString&, const QString&)>& before_write)
{
    QStandardItem* element = element_ref.item();
    if (!element) {
        log_editor(QStringLiteral("commit_title"), QStringLiteral("error : the element is gone, nothing written"));
        return false;
    }
    const QString before = element->text();
    if (before == title_after)
        return false;
    if (before_write)
        before_write(before, title_after);
    element->setText(title_after);
    // Tested after the write: an element refused here keeps its new title although the result is
    // false.
    if (!is_text(element->data(user_guid)) || !is_text(element->data(Qt::DisplayRole))) {
        log_editor(QStringLiteral("commit_title"), QStringLiteral("error : the element has no guid or name, nothing recorded"));
        return false;
    }
    const QVector<AttributeChanges::Entry> pairs{{attribute_default_base, QStringList{before, title_after}}};
    emit attribute_changed_signal(element->data(user_guid).toString(),
                                  {AttributeModifyData(attribute_default_base, before)}, element->text(),
                                  AttributeChanges(pairs));
    return true;
}

// ---------------------------------------------------------------------------

AttributeStoredValue::AttributeStoredValue(const QString& number, const QString& title,
                                           const QList<QStandardItem*>& cells, const QString& tooltip,
                                           QWidget* parent)
    : AttributeEditor(parent)
{
    setObjectName(QStringLiteral("AttributeStoredValue"));
    for (QStandardItem* cell : cells)
        m_cells.append(AttributeCellRef(cell));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(15, 2, 15, 2);
    layout->setSpacing(10);
    layout->addWidget(make_number_label(number));
    QLabel* name = make_name_label(nullptr);
    name->setText(title);
    name->setToolTip(tooltip);
    layout->addWidget(name);
    // The field is filled once, here. Nothing in this class refreshes it when a cell changes
    // later, whereas shown_value reads the cells anew at each call.
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("value_attrib"));
    m_value->setReadOnly(true);
    m_value->setMinimumSize(100, 26);
    m_value->setFixedHeight(26);
    m_value->setStyleSheet(field_style);
    changer_police(m_value, 10);
    (new LongValueField(m_value))->set_value(shown_value());
    layout->addWidget(m_value);
}

// A missing cell leaves no separator behind: "A", a gone cell and "B" give "A | B". An empty cell
// does count: "A" and an empty text give "A | ".
QString AttributeStoredValue::shown_value() const
{
    QStringList values;
    for (const AttributeCellRef& ref : m_cells) {
        if (const QStandardItem* cell = ref.item())
            values.append(cell->text());
    }
    return values.join(QStringLiteral(" | "));
}

// The value arrives as plain text, not as a cell, so the row holds no reference through which it
// could write.
AttributeUnknown::AttributeUnknown(const AttributeDatas* attribute_obj, const QString& value, QWidget* parent)
    : AttributeEditor(parent)
{
    setObjectName(QStringLiteral("AttributeUnknown"));
    setMaximumHeight(40);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(15, 2, 15, 2);
    layout->setSpacing(10);
    // The badge look goes by the number's range, also without a definition.
    layout->addWidget(make_number_label(attribute_obj ? attribute_obj->number : QString()));
    layout->addWidget(make_name_label(attribute_obj));

    auto* warning = new QPushButton(this);
    warning->setObjectName(QStringLiteral("icon_folder_2"));
    warning->setFlat(true);
    warning->setEnabled(false);
    warning->setFocusPolicy(Qt::NoFocus);
    warning->setFixedSize(40, 26);
    QIcon icon;
    // The button is disabled, so the image is registered for that mode; given as the normal image,
    // it would be drawn greyed.
    icon.addFile(QStringLiteral(":/Images/warning.svg"), QSize(), QIcon::Disabled);
    warning->setIcon(icon);
    warning->setIconSize(QSize(18, 18));
    warning->setToolTip(
        QCoreApplication::translate("AttributeUnknown", "Attention, Numéro d'attribut Inconnu !"));
    layout->addWidget(warning);

    // Nothing here edits the value: a long one shows its first characters only.
    auto* field = new QLineEdit(bounded_display_text(value), this);
    field->setObjectName(QStringLiteral("value_attrib"));
    field->setEnabled(false);
    field->setMinimumSize(100, 26);
    field->setFixedHeight(26);
    field->setStyleSheet(field_style);
    changer_police(field, 10);
    layout->addWidget(field);
}
