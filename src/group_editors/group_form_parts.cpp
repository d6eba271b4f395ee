/*
 * Builds and styles the pieces of a form row, with one function for each piece. Every widget gets
 * its parent at construction and belongs to it from then on, but callers put the pieces into the
 * layouts themselves. The functions for the row and the value group therefore hand their layout
 * back through a pointer. The style sheets leave out borders where neighbours touch, so the pieces
 * look right only side by side in a layout without gaps. A preview on a combo box is kept up to
 * date by a helper object that lives with that box.
 */
#include "group_editors/group_form_parts.h"

#include "foundation/widgets/tools_look.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace groupform {

// Wherever a border is missing, one pixel of padding takes its place. On hover the drop-down swaps
// its side padding for side borders, so the arrow does not move.
const QString combo_style = QStringLiteral(
    "QComboBox { border: 1px solid #8f8f91; border-right-width: 0px; padding-right: 1px; "
    "border-top-left-radius:5px; border-bottom-left-radius:5px; padding-left: 5px; }"
    "QComboBox::drop-down{width: 27px; padding-left: 1px; padding-right: 1px; background-color: #FFFFFF; }"
    "QComboBox::drop-down:hover{border: 1px solid #8f8f91; border-top-width: 0px; border-bottom-width: 0px; "
    "padding: 0px; background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, "
    "stop:1 #8FADCC); }"
    "QComboBox::drop-down:pressed{border: 1px solid #8f8f91; border-top-width: 0px; border-bottom-width: 0px; "
    "padding: 0px; background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, "
    "stop:1 #F8F8F8); }"
    "QComboBox::down-arrow {image: url(:/Images/spin_down.svg); width: 12px; height: 12px; }"
    "QComboBox QAbstractItemView{background-color:#FFFFFF; }");

const QString index_style = QStringLiteral(
    "QLabel{border: 1px solid #8f8f91; border-left-width: 0px; padding-left: 1px; border-right-width: 0px; "
    "padding-right: 1px; color: grey; background-color:#FFFFFF; }");

const QString lock_style = QStringLiteral(
    "QPushButton{border: 1px solid #8f8f91; border-left-width: 0px; padding-left: 1px;  "
    "border-top-right-radius: 5px ; border-bottom-right-radius: 5px; background-color:#FFFFFF; }");

// Built from lock_style when the program starts, so it must stay below it in this file: strings
// here are initialised from top to bottom. The pressed rule comes after the hover rule because a
// pressed button under the mouse matches both, and the later one wins.
const QString end_button_style = lock_style + QStringLiteral(
    "QPushButton:hover{border-left-width: 1px; padding: 0px; background-color: qlineargradient(spread:pad, "
    "x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC); }"
    "QPushButton:pressed{border-left-width: 1px; padding: 0px; background-color: qlineargradient(spread:pad, "
    "x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8); }");

// Both sides trade one pixel of padding for a border on hover, so the icon stays put while the
// button gets a full frame.
const QString middle_button_style = QStringLiteral(
    "QPushButton{border: 1px solid #8f8f91; border-left-width: 0px; padding-left: 1px; border-right-width: 0px; "
    "padding-right: 1px; background-color:#FFFFFF; }"
    "QPushButton:hover{border-left-width: 1px; border-right-width: 1px; padding: 0px; background-color: "
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC); }"
    "QPushButton:pressed{border-left-width: 1px; border-right-width: 1px; padding: 0px; background-color: "
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8); }");

const QString number_style =
    QStringLiteral("QLabel{border: 2px solid #416596; border-radius: 5px; color: #416596; }");

const QString grey_text_style = QStringLiteral("QLabel{color: grey; }");

namespace {

// The size is in points, not pixels.
QFont font_of(int size, bool bold = false)
{
    QFont font(look_font_family, size);
    font.setBold(bold);
    return font;
}

}  // namespace

// The layout pointer is written without a check, so it must not be null. The row owns the layout,
// which goes when the row does.
QWidget* make_row(QWidget* parent, const QString& name, QHBoxLayout** layout, const QString& layout_name)
{
    auto* row = new QWidget(parent);
    row->setObjectName(name);
    // A field of 26 pixels plus the 7 pixel margins above and below makes exactly 40.
    row->setMinimumHeight(40);
    // A click beside the fields takes the focus from the one being edited, which OptionCombo
    // treats as the end of the edit. Tab still skips the row.
    row->setFocusPolicy(Qt::ClickFocus);
    auto* row_layout = new QHBoxLayout(row);
    row_layout->setObjectName(layout_name);
    row_layout->setContentsMargins(15, 7, 15, 7);
    row_layout->setSpacing(10);
    *layout = row_layout;
    return row;
}

QLabel* make_badge(QWidget* parent, const QString& name, const QString& number)
{
    auto* label = new QLabel(number, parent);
    label->setObjectName(name);
    label->setFixedSize(50, 26);
    label->setFont(font_of(10));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(number_style);
    return label;
}

QLabel* make_title(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(240, 26);
    label->setFont(font_of(10, true));
    return label;
}

QLabel* make_type(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFixedSize(40, 26);
    label->setFont(font_of(9, true));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(grey_text_style);
    return label;
}

QWidget* make_value_group(QWidget* parent, const QString& name, QHBoxLayout** layout, const QString& layout_name)
{
    auto* group = new QWidget(parent);
    group->setObjectName(name);
    auto* group_layout = new QHBoxLayout(group);
    group_layout->setObjectName(layout_name);
    // Any margin or spacing here would open a gap between the parts, whose borders are drawn to
    // meet.
    group_layout->setContentsMargins(0, 0, 0, 0);
    group_layout->setSpacing(0);
    *layout = group_layout;
    return group;
}

QComboBox* make_combo(QWidget* parent, const QString& name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    // Only an editable box has a line edit, and OptionCombo connects to it without checking for
    // null.
    combo->setEditable(true);
    combo->setMinimumSize(100, 26);
    combo->setMaximumHeight(26);
    combo->setFont(font_of(10));
    combo->setFocusPolicy(Qt::StrongFocus);
    // The width hint does not follow the longest entry, so a long text in the list cannot widen
    // the form.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Without this, Enter on an unknown text would add it to the model, which several editors
    // share.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setStyleSheet(combo_style);
    return combo;
}

QLabel* make_index(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFixedSize(40, 26);
    label->setFont(font_of(9, true));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(index_style);
    return label;
}

QPushButton* make_lock(QWidget* parent, const QString& name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(40, 26);
    button->setFont(font_of(10));
    button->setFlat(true);
    // Disabled and out of the Tab order, the button only shows its icon and closes the frame on
    // the right.
    button->setEnabled(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(QIcon(QStringLiteral(":/Images/lock.svg")));
    button->setIconSize(QSize(16, 16));
    button->setStyleSheet(lock_style);
    return button;
}

QPushButton* make_end_button(QWidget* parent, const QString& name, const QString& icon, int icon_size)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(40, 26);
    button->setFont(font_of(10));
    button->setFlat(true);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(icon_size, icon_size));
    button->setStyleSheet(end_button_style);
    return button;
}

namespace {

// Fits the preview of a combo box to the room its value leaves, at every
// change of the box's width or text.
class PreviewFit : public QObject {
public:
    // The combo box is also the parent, so the helper is deleted with it and needs no other owner.
    // The first fit runs at once, as no event may come before the box is used.
    PreviewFit(QComboBox* combo, const QSize& preview) : QObject(combo), m_combo(combo), m_preview(preview)
    {
        combo->installEventFilter(this);
        connect(combo, &QComboBox::currentTextChanged, this, &PreviewFit::fit);
        fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // At a resize the box already has its new geometry when the filter runs, so fit measures
        // the new width. The event is passed on in either case.
        if (watched == m_combo && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        QStyleOptionComboBox option;
        option.initFrom(m_combo);
        // initFrom fills in only what all widgets share, so these two combo box settings have to
        // be copied by hand before the style is asked for the field.
        option.editable = m_combo->isEditable();
        option.frame = m_combo->hasFrame();
        const QRect field =
            m_combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, m_combo);
        // The value's room: its text, or four digits while it is empty, and
        // the line edit's margins.
        const QString text = m_combo->currentText();
        const int value = m_combo->fontMetrics().horizontalAdvance(text.isEmpty() ? QStringLiteral("0000") : text) + 12;
        // With a field of 120 and a text of 30, value is 42 and 74 remain: a preview 100 wide
        // shrinks to 74, one 60 wide stays 60. A field of 40 would give -6, which becomes 0. The
        // preview's width must not be negative, since std::clamp needs its lower bound not to
        // exceed the upper one.
        const int width = std::clamp(field.width() - value - 4, 0, m_preview.width());
        const QSize size(width, m_preview.height());
        // A new icon size can make the layout resize the box, which leads back here; a size that
        // has settled is not set again.
        if (m_combo->iconSize() != size)
            m_combo->setIconSize(size);
    }

    QComboBox* m_combo;
    // The full size asked for. Each fit starts from it and not from the current icon size, so a
    // box that widens gets its whole preview back.
    QSize m_preview;
};

}  // namespace

void set_value_preview(QComboBox* combo, const QSize& preview)
{
    if (combo->view())
        combo->view()->setIconSize(preview);
    // Call this once per box: each call adds another helper, and two with different sizes would
    // both set the icon size.
    new PreviewFit(combo, preview);
}

QCheckBox* make_icon_check(QWidget* parent, const QString& name, const QString& icon)
{
    auto* check = new QCheckBox(parent);
    check->setObjectName(name);
    // Equal limits fix the height alone, so the width can still follow the content.
    check->setMaximumHeight(26);
    check->setMinimumHeight(26);
    check->setFont(font_of(10, true));
    check->setIcon(QIcon(icon));
    check->setIconSize(QSize(18, 18));
    return check;
}

}  // namespace groupform
