/*
 * Walks the visible widgets of a laid-out window and compares the width each text needs with the
 * width its style or geometry leaves for it. A `WholeCheck` gets the screen rectangle once;
 * `check` then empties the fault list, tests the window frame, and sends each widget of that
 * window through `check_widget`, which tests its place first and then its text by class. The
 * checks run one after another and share `m_faults`, to which they add only through `fault`. An
 * empty list means nothing was found. The window must be shown before the call, since hidden
 * widgets are passed over and then only the frame is tested.
 */
#pragma once
// Whether a window shows whole on a screen: the window inside the screen,
// and every text of its labels, buttons, check boxes, combo boxes, tabs,
// group box titles and header sections inside the room its widget has at
// the window's size, with no control cut by its parent or pushed out of a
// list's view sideways. Each text is measured with its widget's own font
// metrics, so no font size is assumed.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

namespace wholetest {

// The text a person reads: the mnemonic marks taken out.
inline QString shown_text(QString text)
{
    // A doubled mark stands for a real ampersand, so it is parked as \x01 before the single marks
    // go. "Save && &Quit" becomes "Save \x01 &Quit", then "Save \x01 Quit", then "Save & Quit".
    // Removing the marks first would lose the real one too.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The width of the widest line of a text in a font.
inline int text_width(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    // An empty text splits into one empty line and so gives 0. The split is needed because
    // horizontalAdvance does not break lines: it would measure the lines as one long run.
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// A name that tells a person which widget is meant.
inline QString widget_name(const QWidget* widget)
{
    // A widget without an object name goes by its class name. The nearest named ancestor below the
    // window is put in front, so an unnamed label inside "form" reads "form/QLabel". Names
    // starting with "qt_" are skipped because Qt gives them to its own inner parts.
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    for (const QWidget* parent = widget->parentWidget(); parent && !parent->isWindow();
         parent = parent->parentWidget()) {
        if (!parent->objectName().isEmpty() && !parent->objectName().startsWith(QLatin1String("qt_"))) {
            name = parent->objectName() + QLatin1Char('/') + name;
            break;
        }
    }
    return name;
}

// A widget that shows: itself and every parent up to its window.
inline bool shows(const QWidget* widget)
{
    // isVisible is already false when an ancestor is hidden, so no walk up the parents is needed.
    // The size test drops widgets squeezed to nothing, which therefore give no fault.
    return widget->isVisible() && widget->width() > 0 && widget->height() > 0;
}

// Every visible part of a window, checked; the faults found, one a line.
class WholeCheck {
public:
    // The rectangle must be in global coordinates, as frameGeometry is for a window.
    explicit WholeCheck(const QRect& screen) : m_screen(screen) {}

    // Each call starts a new list and returns a copy, so one object can check several windows in
    // turn.
    QStringList check(QWidget* window)
    {
        m_faults.clear();
        // The frame geometry takes in the title bar and borders, so a window whose inside fits can
        // still fail here.
        const QRect frame = window->frameGeometry();
        if (!m_screen.contains(frame))
            fault(window, QStringLiteral("window %1,%2 %3x%4 passes the screen")
                              .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));
        // The search goes down through all levels and also finds dialogs owned by the window.
        // Those have their own window() and are left out; to check one, pass it to `check` itself.
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!shows(widget) || widget->window() != window)
                continue;
            check_widget(widget);
        }
        return m_faults;
    }

private:
    void fault(const QWidget* widget, const QString& what)
    {
        m_faults.append(widget_name(widget) + QStringLiteral(": ") + what);
    }

    // Parts Qt lays out itself, beyond the reach of the program's forms.
    static bool inner_part(const QWidget* widget)
    {
        return widget->objectName().startsWith(QLatin1String("qt_"))
               || qobject_cast<const QScrollBar*>(widget) != nullptr;
    }

    // An inner part is left out of both the place test and the text test, but its children are
    // still visited, because `check` lists them on their own. No class tested here derives from
    // another, so the order of the casts does not matter. A line edit has its place tested but not
    // its text.
    void check_widget(QWidget* widget)
    {
        if (inner_part(widget))
            return;
        check_inside_parent(widget);
        if (auto* label = qobject_cast<QLabel*>(widget))
            check_label(label);
        else if (auto* check = qobject_cast<QCheckBox*>(widget))
            check_indicator_button(check, QStyle::SE_CheckBoxContents);
        else if (auto* radio = qobject_cast<QRadioButton*>(widget))
            check_indicator_button(radio, QStyle::SE_RadioButtonContents);
        else if (auto* push = qobject_cast<QPushButton*>(widget))
            check_push_button(push);
        else if (auto* tool = qobject_cast<QToolButton*>(widget))
            check_tool_button(tool);
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            check_combo(combo);
        else if (auto* bar = qobject_cast<QTabBar*>(widget))
            check_tabs(bar);
        else if (auto* header = qobject_cast<QHeaderView*>(widget))
            check_header(header);
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            check_group_box(box);
    }

    // A control cut by its parent's edge, or by the side of a list's view it
    // stands in (a row wider than the list hides its end behind a scroll bar).
    void check_inside_parent(QWidget* widget)
    {
        QWidget* parent = widget->parentWidget();
        if (!parent || widget->isWindow())
            return;
        // Only these classes are judged by place; plain containers are not. Parts inside a combo
        // box or a tab bar are placed by that widget and are skipped.
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLabel*>(widget)
                             || qobject_cast<QComboBox*>(widget) || qobject_cast<QLineEdit*>(widget);
        if (!control || qobject_cast<QComboBox*>(parent) || qobject_cast<QTabBar*>(parent))
            return;
        // The geometry is in the parent's coordinates, the same as parent->rect() in the last
        // test.
        const QRect rect = widget->geometry();
        // Rows of a list stand in its view; they may pass its bottom, never its side.
        for (QWidget* holder = parent; holder && !holder->isWindow(); holder = holder->parentWidget()) {
            // A holder is a view when the scroll area above it names it as its viewport. The
            // nearest such area decides and the method returns, so the direct parent's rectangle
            // is compared only for controls outside any scroll area.
            auto* area = qobject_cast<QAbstractScrollArea*>(holder->parentWidget());
            if (area && area->viewport() == holder) {
                // The position is mapped to the view because the control may sit several levels
                // below it. QRect::right() is the last pixel inside, hence >= and the + 1: a
                // control at 150, 60 wide, in a view 200 wide ends at 209 and is reported as 209 -
                // 200 + 1 = 10 px beside it.
                const QRect in_view(widget->mapTo(holder, QPoint(0, 0)), widget->size());
                if (in_view.left() < 0 || in_view.right() >= holder->width())
                    fault(widget, QStringLiteral("%1 px beside the view of %2 (%3 px wide)")
                                      .arg(in_view.left() < 0 ? -in_view.left() : in_view.right() - holder->width() + 1)
                                      .arg(widget_name(area)).arg(holder->width()));
                return;
            }
        }
        if (!parent->rect().contains(rect))
            fault(widget, QStringLiteral("cut by its parent: %1,%2 %3x%4 in %5x%6")
                              .arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())
                              .arg(parent->width()).arg(parent->height()));
    }

    void check_label(QLabel* label)
    {
        // A wrapping label breaks its lines to the width it has, so one-line width says nothing
        // about it. Labels without text, such as those showing a picture, stop here too.
        if (label->text().isEmpty() || label->wordWrap())
            return;
        int needed = 0;
        // With AutoText, Qt guesses from the text whether it is rich; the same guess is made here
        // so that tags are not measured as letters.
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (rich) {
            // No text width is set, so idealWidth gives the width of the unwrapped lines. The
            // document margin is set to 0 because it would otherwise count as text width, and the
            // fraction is rounded up: 80.2 needs 81 px.
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(label->text());
            needed = int(std::ceil(document.idealWidth()));
        } else {
            needed = text_width(label->fontMetrics(), shown_text(label->text()));
        }
        const QRect room = label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
        // Qt's default indent is negative, meaning "choose one"; it counts as 0 here.
        const int indent = label->indent() > 0 ? label->indent() : 0;
        if (needed + indent > room.width())
            fault(label, QStringLiteral("\"%1\" needs %2 px, has %3").arg(label->text().left(60)).arg(needed + indent)
                             .arg(room.width()));
    }

    static int icon_room(const QAbstractButton* button)
    {
        // This is the size asked for the icon, not that of the picture drawn, which may be
        // smaller.
        return button->icon().isNull() ? 0 : button->iconSize().width();
    }

    void check_push_button(QPushButton* button)
    {
        const QString text = shown_text(button->text());
        if (text.trimmed().isEmpty() && button->icon().isNull())
            return;
        // The style works out the contents from this option, so it has to carry the same text,
        // icon and flatness as the button itself.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        option.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // needed is still the text width alone when room is chosen, so 0 means there is no text.
        // The icon must be added after that. Text of 50 px with a 16 px icon needs 50 + 16 + 4 =
        // 70; a 16 px icon alone needs 16, and a button 17 px wide has room for 15.
        int needed = text.trimmed().isEmpty() ? 0 : text_width(button->fontMetrics(), text.trimmed());
        // An icon alone is drawn centred and may cover the padding, not the frame.
        const int room = needed > 0 ? contents.width() : button->width() - 2;
        if (!button->icon().isNull())
            needed += icon_room(button) + (needed > 0 ? 4 : 0);
        if (needed > room)
            fault(button, QStringLiteral("\"%1\" needs %2 px, has %3").arg(text.trimmed()).arg(needed).arg(room));
    }

    // Serves check boxes and radio buttons alike; the element tells the style which contents
    // rectangle to give, the one beside the indicator.
    void check_indicator_button(QAbstractButton* button, QStyle::SubElement element)
    {
        const QString text = shown_text(button->text());
        if (text.isEmpty() && button->icon().isNull())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect contents = button->style()->subElementRect(element, &option, button);
        int needed = text.isEmpty() ? 0 : text_width(button->fontMetrics(), text);
        if (!button->icon().isNull())
            needed += icon_room(button) + (needed > 0 ? 4 : 0);
        // The style's rectangle may reach past the button, so its right edge is held to the
        // button's last pixel. Contents from 20 to 129 in a button 100 px wide leave 99 - 20 + 1 =
        // 80.
        const int room = std::min(contents.right(), button->width() - 1) - contents.left() + 1;
        if (needed > room)
            fault(button, QStringLiteral("\"%1\"%2 needs %3 px, has %4").arg(text)
                              .arg(button->icon().isNull() ? QString() : QStringLiteral(" with its icon"))
                              .arg(needed).arg(room));
    }

    void check_tool_button(QToolButton* button)
    {
        const QString text = shown_text(button->text());
        if (text.isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        // The icon adds to the width only when it stands beside the text; under or without an icon
        // the text has the whole width.
        int needed = button->fontMetrics().horizontalAdvance(text);
        if (button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !button->icon().isNull())
            needed += icon_room(button) + 4;
        if (needed > button->contentsRect().width() - 4)
            fault(button, QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed)
                              .arg(button->contentsRect().width() - 4));
    }

    void check_combo(QComboBox* combo)
    {
        // Only the current entry is measured, not the others in the list. With nothing chosen the
        // text is empty and the combo box passes.
        const QString text = combo->currentText();
        if (text.isEmpty())
            return;
        const int needed = combo->fontMetrics().horizontalAdvance(text);
        int room = 0;
        // An editable combo box shows its text in a line edit, so the room comes from that widget.
        // Otherwise the style draws the text, and its edit field holds the icon as well, whose
        // width is taken off.
        if (combo->isEditable() && combo->lineEdit()) {
            const QLineEdit* line = combo->lineEdit();
            const QMargins margins = line->textMargins();
            room = line->contentsRect().width() - margins.left() - margins.right() - 4;
        } else {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = false;
            option.currentText = text;
            option.currentIcon = combo->itemIcon(combo->currentIndex());
            option.iconSize = combo->iconSize();
            option.frame = combo->hasFrame();
            room = combo->style()
                       ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                       .width();
            if (!option.currentIcon.isNull())
                room -= combo->iconSize().width() + 4;
        }
        if (needed > room)
            fault(combo, QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(room));
    }

    void check_tabs(QTabBar* bar)
    {
        for (int index = 0; index < bar->count(); ++index) {
            if (!bar->isTabVisible(index))
                continue;
            const QRect rect = bar->tabRect(index);
            const QString text = shown_text(bar->tabText(index));
            // A tab scrolled out of the bar is reported here, and the same tab can be reported
            // again below for its width.
            if (!bar->rect().contains(rect))
                fault(bar, QStringLiteral("tab %1 \"%2\" out of view").arg(index).arg(text));
            if (text.isEmpty())
                continue;
            int needed = bar->fontMetrics().horizontalAdvance(text);
            if (!bar->tabIcon(index).isNull())
                needed += bar->iconSize().width() + 4;
            // Widgets set on either side of a tab, such as a close button, share its width with
            // the title. Hidden ones take no part.
            for (QTabBar::ButtonPosition side : {QTabBar::LeftSide, QTabBar::RightSide}) {
                if (QWidget* button = bar->tabButton(index, side); button && !button->isHidden())
                    needed += button->width();
            }
            if (needed > rect.width())
                fault(bar, QStringLiteral("tab \"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(rect.width()));
        }
    }

    void check_header(QHeaderView* header)
    {
        QAbstractItemModel* model = header->model();
        if (!model)
            return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int visual = 0; visual < header->count(); ++visual) {
            // Sections can be moved by the user, so the place on screen is turned into the model's
            // own number, which the size, hidden state and header data are asked by.
            const int logical = header->logicalIndex(visual);
            if (header->isSectionHidden(logical) || header->sectionSize(logical) == 0)
                continue;
            const QString text = model->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            QFont font = header->font();
            // A font given by the model replaces the header's; without one the variant is invalid
            // and the header's font stays.
            const QVariant model_font = model->headerData(logical, header->orientation(), Qt::FontRole);
            if (model_font.canConvert<QFont>())
                font = qvariant_cast<QFont>(model_font);
            // A section over the selection is drawn in bold.
            if (header->highlightSections() && header->sectionsClickable() && header->selectionModel()) {
                // One selected cell in a column is enough to count, so the result depends on the
                // selection at the time of the check: a title that fits may fail once its column
                // is touched. A font that is bold already stays bold.
                const QItemSelectionModel* selection = header->selectionModel();
                const bool highlighted = header->orientation() == Qt::Horizontal
                                             ? selection->columnIntersectsSelection(logical, header->rootIndex())
                                             : selection->rowIntersectsSelection(logical, header->rootIndex());
                font.setBold(font.bold() || highlighted);
            }
            // A title may take two lines: its widest counts.
            const int needed = text_width(QFontMetrics(font), text) + 2 * margin;
            const int room = header->sectionSize(logical);
            if (needed > room)
                fault(header, QStringLiteral("section \"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(room));
        }
    }

    void check_group_box(QGroupBox* box)
    {
        const QString text = shown_text(box->title());
        if (text.isEmpty())
            return;
        // The style needs the title and the wanted sub-control in the option to place the label
        // rectangle.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = text;
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const int needed = box->fontMetrics().horizontalAdvance(text);
        // As with the check boxes, the label's right edge is held to the box's last pixel, so a
        // title running past the box does not count the part outside as room.
        const int room = std::min(label.right(), box->width() - 1) - label.left() + 1;
        if (needed > room)
            fault(box, QStringLiteral("title \"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(room));
    }

    QRect m_screen;
    // Filled in the order the widgets are visited; emptied at the start of each `check`.
    QStringList m_faults;
};

}  // namespace wholetest
