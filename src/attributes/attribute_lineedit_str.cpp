/*
 * Builds the row of a free text: a field that wraps and grows with its text but holds a single
 * paragraph. Each change passes lineedit_changed, which removes line breaks, refuses what exceeds
 * the maximum length and adapts the height; leaving the field runs lineedit_update, which trims
 * the text and stores it. A value shown only in part is committed by whole_commit under the same
 * rules, and both ways end in store. current_text holds the last accepted text, to which a refused
 * change returns, so code that sets the field with signals blocked has to update it too.
 */
#include "attributes/attribute_lineedit_str.h"

#include "attributes/long_value_field.h"
#include "foundation/widgets/formatting.h"
#include "catalog/hierarchy_items.h"
#include "foundation/attribute_numbers.h"
#include "foundation/input_bounds.h"
#include "foundation/main_datas.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/tools_look.h"

#include <QAbstractTextDocumentLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItem>
#include <QTextBlock>

#include <cmath>

namespace {

// Other owners than materials hold texts of at most this length.
constexpr int default_max_length = 2048;

// The Unicode line and paragraph separators count as breaks as well as the two ASCII characters.
bool is_line_break(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator
           || c == QChar::ParagraphSeparator;
}

// The text without its line breaks, and how many there were.
QString without_line_breaks(const QString& text, int* removed)
{
    // Breaks are dropped without a blank in their place: "a\r\nb" gives "ab" and a count of 2. The
    // counter may be null.
    QString single;
    single.reserve(text.size());
    for (const QChar c : text) {
        if (!is_line_break(c))
            single.append(c);
    }
    if (removed)
        *removed = int(text.size() - single.size());
    return single;
}

// Appended to both button looks in adjust_height, because setStyleSheet replaces the whole sheet
// and would lose the hover effect.
const QString button_hover = QStringLiteral(
    "QPushButton:hover{padding: 0px; border-left: 1px solid #8f8f91; background-color: qlineargradient(x1:0, y1:0,"
    " x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC);}"
    "QPushButton:pressed{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8);}");

}  // namespace

AttributeLineeditStr::AttributeLineeditStr(QStandardItem* qs_value, QStandardItem* qs_desc,
                                           const AttributeDatas& attribute_obj, bool is_material, QWidget* parent)
    : AttributeEditor(parent), m_value(qs_value), m_desc(qs_desc), m_is_material(is_material)
{
    setObjectName(QStringLiteral("AttributeLineeditStr"));
    QHBoxLayout* layout = make_row_layout(&attribute_obj, code_attr_str);
    layout->setContentsMargins(15, 7, 15, 7);
    layout->setAlignment(Qt::AlignTop);
    // make_row_layout has to come first, since the label is looked up among the children by name.
    type_attrib = findChild<QLabel*>(QStringLiteral("type_attrib"));

    auto* box = new QHBoxLayout();
    box->setSpacing(0);
    value_attrib = new QPlainTextEdit(this);
    value_attrib->setObjectName(QStringLiteral("value_attrib"));
    value_attrib->setMinimumSize(100, 26);
    value_attrib->setFixedHeight(26);
    value_attrib->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    value_attrib->setAcceptDrops(false);
    value_attrib->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    value_attrib->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes into the text instead of moving the focus.
    value_attrib->setTabChangesFocus(false);
    value_attrib->setBackgroundVisible(false);
    value_attrib->setStyleSheet(QStringLiteral(
        "QPlainTextEdit{padding-left: 5px; border: 1px solid #8f8f91; border-right: none;"
        " border-top-left-radius: 5px; border-bottom-left-radius: 5px; background-color: white;}"));
    changer_police(value_attrib, 10);
    auto* grid = new QGridLayout();
    grid->setSpacing(0);
    formatting_bt = new QPushButton(this);
    formatting_bt->setObjectName(QStringLiteral("formatting_bt"));
    formatting_bt->setFlat(true);
    formatting_bt->setFixedSize(40, 26);
    formatting_bt->setIcon(QIcon(QStringLiteral(":/Images/format.png")));
    formatting_bt->setIconSize(QSize(16, 16));
    set_appareance_button(formatting_bt);
    // Fills the space below the button when the field has several lines, so that the frame stays
    // closed; adjust_height shows and sizes it.
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral(
        "QLabel{border: 1px solid #8f8f91; border-left: none; border-top: none; border-bottom-right-radius: 5px;"
        " background-color: white;}"));
    label->hide();
    grid->addWidget(formatting_bt, 0, 1);
    grid->addWidget(label, 1, 0, 1, 2);
    box->addWidget(value_attrib);
    box->addLayout(grid);
    layout->addLayout(box);

    // Never shown: it keeps the text of the cell's parent, read once here, for the popup, the
    // double click on the kind and the description signal.
    code_title = new QLabel(this);
    code_title->setObjectName(QStringLiteral("code_title"));
    code_title->hide();
    const QStandardItem* element = qs_value ? qs_value->parent() : nullptr;
    code_title->setText(element ? element->text() : QString());

    const QString loaded = qs_value ? qs_value->text() : QString();
    m_long = new LongValueField(value_attrib);
    m_long->set_value(loaded);
    // The popup would work on the part shown: it waits for the whole text.
    formatting_bt->setEnabled(!m_long->partial());
    // The previous text starts as the loaded value: a first change never cuts it.
    current_text = loaded;
    // A material whose definition has an empty or non-numeric maximum gets no length limit at all;
    // other owners get the default.
    if (is_material) {
        bool ok = false;
        const int maximum = attribute_obj.max_val.trimmed().toInt(&ok);
        if (ok)
            max_value = maximum;
    } else {
        max_value = default_max_length;
    }

    formatting = new Formatting(this);
    connect(formatting, &Formatting::save_modif_formatage, this, &AttributeLineeditStr::formatting_changed);
    type_attrib->installEventFilter(this);
    value_attrib->installEventFilter(this);
    // Connected once the stored value is in the field: loading does not run lineedit_changed,
    // which would strip the line breaks of that value.
    connect(value_attrib, &QPlainTextEdit::textChanged, this, &AttributeLineeditStr::lineedit_changed);
    connect(formatting_bt, &QPushButton::clicked, this, &AttributeLineeditStr::formatting_show);
    m_long->set_commit([this](const QString& text) { return whole_commit(text); }, true);
    // After a store through m_long the state kept beside the field has to follow: the reference
    // text for the length rule, the popup button, which needs a whole and non-blank text, and the
    // height.
    connect(m_long, &LongValueField::value_stored, this, [this] {
        current_text = m_long->text();
        formatting_bt->setEnabled(!m_long->partial() && !current_text.trimmed().isEmpty());
        adjust_height();
    });
}

void AttributeLineeditStr::lineedit_loading()
{
    set_appearance_number(findChild<QLabel*>(QStringLiteral("num_attrib")));
    set_appearence_type(type_attrib, code_attr_str);
    adjust_height();
}

QList<QWidget*> AttributeLineeditStr::watched_widgets() const
{
    return {value_attrib, formatting_bt};
}

void AttributeLineeditStr::lineedit_changed()
{
    // Set as well by lineedit_update while it puts the trimmed text in the field.
    if (m_changing)
        return;
    const FlagGuard guard(m_changing);
    QString text = value_attrib->toPlainText();
    formatting_bt->setEnabled(!text.trimmed().isEmpty());
    int cursor = value_attrib->textCursor().position();

    // setPlainText sends the cursor to the start, so the wanted position is set again, held
    // between 0 and the text's length. With the signals blocked, the correction does not come back
    // here as a new change.
    const auto set_text = [this](const QString& shown, int position) {
        const QSignalBlocker blocker(value_attrib);
        value_attrib->setPlainText(shown);
        QTextCursor moved = value_attrib->textCursor();
        moved.setPosition(std::max(0, std::min(position, int(shown.size()))));
        value_attrib->setTextCursor(moved);
    };

    int removed = 0;
    const QString single = without_line_breaks(text, &removed);
    if (removed > 0) {
        text = single;
        // The breaks are taken to lie before the cursor, as they do right after a paste: "ab\ncd"
        // pasted into an empty field leaves the cursor at 5, which becomes 4, the end of "abcd".
        cursor -= removed;
        set_text(text, cursor);
    }
    // A change that passes the maximum is refused whole; a longer stored
    // value only accepts what shortens it.
    if (max_value && text.size() > *max_value && text.size() > current_text.size()) {
        // With a maximum of 2048 and 2040 characters present, pasting 20 gives 2060: the 2040 come
        // back and the cursor moves back by 20. A stored text of 3000 may shrink to 2999, but then
        // does not grow to 3000 again.
        const int added = int(text.size() - current_text.size());
        set_text(current_text, cursor - added);
        text = current_text;
    }
    current_text = text;
    adjust_height();
}

QListWidgetItem* AttributeLineeditStr::panel_row() const
{
    // The list places its item widgets inside its viewport, so the list is found by climbing the
    // parents, not by looking at the direct one. The search ends at the first list met.
    for (QWidget* holder = parentWidget(); holder; holder = holder->parentWidget()) {
        if (auto* list = qobject_cast<QListWidget*>(holder)) {
            for (int row = 0; row < list->count(); ++row) {
                if (list->itemWidget(list->item(row)) == this)
                    return list->item(row);
            }
            return nullptr;
        }
    }
    return nullptr;
}

void AttributeLineeditStr::adjust_width()
{
    if (isVisible())
        adjustSize();
}

void AttributeLineeditStr::adjust_height()
{
    // The heights set below can trigger resizeEvent, which would start this method again.
    if (m_adjusting)
        return;
    const FlagGuard guard(m_adjusting);
    const int spacing = QFontMetrics(value_attrib->document()->defaultFont()).lineSpacing();
    // The layout of a QPlainTextEdit gives its document height in lines, wrapped ones included,
    // not in pixels. An empty text still counts as one line.
    int lines = std::max(1, int(std::lround(value_attrib->document()->documentLayout()->documentSize().height())));
    const bool several = lines > 1;
    label->setVisible(several);
    if (several) {
        formatting_bt->setStyleSheet(
            QStringLiteral("QPushButton{border: 1px solid #8f8f91; border-left: none; border-bottom: none;"
                           " border-top-right-radius: 5px; padding-left: 1px; padding-bottom: 1px;"
                           " background-color: white;}")
            + button_hover);
    } else {
        formatting_bt->setStyleSheet(
            QStringLiteral("QPushButton{border: 1px solid #8f8f91; border-left: none; border-top-right-radius: 5px;"
                           " border-bottom-right-radius: 5px; padding-left: 1px; background-color: white;}")
            + button_hover);
    }
    if (lines <= max_row) {
        if (value_attrib->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
            value_attrib->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Without the bar a text left scrolled down would hide its first lines, so the view
            // goes back to the top.
            value_attrib->verticalScrollBar()->setValue(0);
        }
    } else {
        // From here on the field stops growing and the rest is reached by scrolling.
        lines = max_row;
        value_attrib->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    // With a line spacing of 16, three lines give a field of 57 and a row of 71, and the label
    // takes 57 - 26 = 31 below the button. One line gives 25, and the row keeps its minimum of 40.
    const int field_height = lines * spacing + 9;
    value_attrib->setFixedHeight(field_height);
    m_row_height = std::max(40, field_height + 14);
    if (several)
        label->setFixedHeight(std::max(0, field_height - formatting_bt->height()));
    // A row outside any list has no item to resize; its height is then just kept in m_row_height.
    if (QListWidgetItem* row = panel_row())
        row->setSizeHint(QSize(0, m_row_height));
}

void AttributeLineeditStr::lineedit_update()
{
    if (m_long->partial())
        return;
    const QString text = value_attrib->toPlainText();
    // A field left as stored commits nothing, blanks of a stored value included.
    if (const QStandardItem* value = m_value.item(); value && value->text() == text)
        return;
    const QString after = text.trimmed();
    if (after != text) {
        // lineedit_changed does not run for this replacement, so current_text is set by hand.
        const FlagGuard guard(m_changing);
        const QSignalBlocker blocker(value_attrib);
        value_attrib->setPlainText(after);
        current_text = after;
    }
    store(after);
}

void AttributeLineeditStr::store(const QString& after)
{
    QStandardItem* value = m_value.item();
    // For the description attribute the second cell given to the constructor goes along in the
    // same change, provided it is still valid.
    const bool description = row_number() == attribute_number::description && m_desc.valid();
    // The owner must really be a material item in the tree; the constructor's flag alone is not
    // enough. A vanished cell gives false.
    const bool material = m_is_material && value && value->parent()
                          && value->parent()->type() == MyQstandardItem::MaterialType;
    AttributeCellChange change{m_value, {}, row_number(), after, {}, description ? m_desc : AttributeCellRef()};
    // The signal leaves from the commit's callback, not from here. The callback holds copies of
    // the text and of both flags, so it does not depend on this call's locals.
    commit_values({change}, QString(), [this, description, material, after](QStandardItem*) {
        if (description && material)
            emit link_desc_changed_signal(code_title->text(), after);
    });
}

std::optional<QString> AttributeLineeditStr::whole_commit(const QString& text)
{
    // The field's rules on the whole text: no line breaks, and the maximum,
    // which a stored value already longer may only come closer to.
    const QString single = without_line_breaks(text, nullptr);
    const QStandardItem* value = m_value.item();
    const QString stored = value ? value->text() : QString();
    // With a maximum of 2048 and 3000 characters stored, 2900 are accepted and 3001 refused. The
    // length is taken before the outer blanks are trimmed.
    if (max_value && single.size() > *max_value && single.size() > stored.size()) {
        MessageOptions options;
        options.icone_critique = true;
        afficher_message(application_title,
                         tr("Ce texte dépasse %1 caractères, la longueur permise : il n'a pas été enregistré.")
                             .arg(QLocale().toString(*max_value)),
                         options);
        return std::nullopt;
    }
    const QString after = single.trimmed();
    // An unchanged text commits nothing but is still returned, since an empty result stands for a
    // refusal.
    if (after != stored)
        store(after);
    return after;
}

void AttributeLineeditStr::formatting_show()
{
    formatting->formatting_show(formatting_bt, code_title->text(), value_attrib->toPlainText(), true, false);
}

void AttributeLineeditStr::formatting_changed(const QString& text)
{
    // Signals stay on here, so lineedit_changed first applies the line break and length rules to
    // the popup's text. The commit follows at once, because the field may not have the focus and
    // would then never lose it.
    value_attrib->setPlainText(text);
    lineedit_update();
}

void AttributeLineeditStr::resizeEvent(QResizeEvent* event)
{
    AttributeEditor::resizeEvent(event);
    // A new width changes the wrapping and so the number of lines. Resizes caused by adjust_height
    // itself are left out.
    if (isVisible() && !m_adjusting)
        adjust_height();
}

bool AttributeLineeditStr::eventFilter(QObject* watched, QEvent* event)
{
    if (!isVisible())
        return AttributeEditor::eventFilter(watched, event);
    if (watched == value_attrib) {
        if (event->type() == QEvent::KeyPress) {
            // Return and Enter are swallowed because the text is a single paragraph; breaks that
            // arrive by pasting are removed in lineedit_changed.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
            // Keys are held back just for a text already longer than the maximum, which can then
            // be shortened or moved through. At exactly the maximum a typed character still
            // arrives and lineedit_changed takes it back.
            static const QList<int> passing{Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,
                                            Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Home, Qt::Key_End};
            if (!passing.contains(key) && max_value && value_attrib->toPlainText().size() > *max_value)
                return true;
        } else if (event->type() == QEvent::FocusOut) {
            lineedit_update();
        }
    } else if (watched == type_attrib && event->type() == QEvent::MouseButtonDblClick) {
        // The element's code becomes the text.
        const QString code = code_title->text();
        if (code.size() > editor_text_max_chars) {
            // A code too long for the field is handed over whole, as lineedit_update commits
            // nothing while the field shows a part.
            m_long->store(code);
            return true;
        }
        m_long->set_value(code);
        value_attrib->setFocus();
        // Stored at once, without waiting for the focus to leave.
        lineedit_update();
        return true;
    }
    return AttributeEditor::eventFilter(watched, event);
}

AttributeLineeditStr::~AttributeLineeditStr()
{
    // Has to happen while this class's members still exist, because the children outlive them
    // until the QWidget destructor runs.
    disconnect_children();
}
