/*
 * Applies the program's fonts, palettes and style sheets to widgets, and works out where windows
 * and pop-ups go on their screen. The styling functions mostly copy a widget's palette or font,
 * change a few entries and set it back, so that the rest is kept. Placement starts from
 * available_screen_geometry, which asks the replaceable provider held by screen_provider() before
 * the real screens. The window functions also share the dynamic property "ismaximized_on":
 * window_state_follow writes it and move_window_tool reads it. The remaining helpers rank used
 * entries, check the weight of icon files and dress attribute badges.
 */
#include "foundation/widgets/tools_look.h"

#include "foundation/main_datas.h"
#include "foundation/widgets/bounded_text_delegate.h"
#include "foundation/tools_files.h"
#include "foundation/tools_format.h"
#include "foundation/tools_message.h"
#include "platform/log.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScreen>
#include <QStandardItem>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTextBlock>
#include <QWidgetAction>

#include <algorithm>

#include <nlohmann/json.hpp>

namespace {

// In bytes, compared with QFileInfo::size(). The limit itself passes: 10000 is accepted, 10001
// refused.
constexpr qint64 icon_size_limit = 10000;

// Gives the free functions below a tr() in the context "tools". Translations are looked up under
// that name, so renaming the context loses them.
struct ToolsTr {
    Q_DECLARE_TR_FUNCTIONS(tools)
};

// The one provider of the process, built on the first call and returned by reference so that
// set_screen_geometry_provider can assign it. An empty function means that the real screens are
// used.
ScreenGeometryProvider& screen_provider()
{
    static ScreenGeometryProvider provider;
    return provider;
}

// A widget's rectangle in screen coordinates, frame included for windows.
QRect global_frame(const QWidget* widget)
{
    // The geometry of a window is already in screen coordinates, while that of a child is relative
    // to its parent and has to be mapped.
    if (widget->isWindow())
        return widget->frameGeometry();
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The size a pop-up will have when shown: its own when it was sized or shown.
QSize popup_size(const QWidget* popup)
{
    // Before a first show or an explicit resize, size() is only Qt's default and says nothing of
    // the content, hence the size hint below.
    if (popup->isVisible() || popup->testAttribute(Qt::WA_Resized))
        return popup->size();
    return popup->sizeHint();
}

// Fusion, with the disabled state of every icon faded: Fusion only greys
// an icon, and a dark one then looks as it does when enabled.
class ProgramStyle : public QProxyStyle {
public:
    // The proxy style takes ownership of the Fusion style created here.
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override
    {
        const QPixmap generated = QProxyStyle::generatedIconPixmap(mode, pixmap, option);
        // Other modes keep what Fusion made. A null pixmap has to leave here too, since no painter
        // can open on an image without a size.
        if (mode != QIcon::Disabled || generated.isNull())
            return generated;
        QImage faded(generated.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised memory; without this fill the icon's transparent parts
        // would show noise.
        faded.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is converted below.
            QPainter painter(&faded);
            // An opaque pixel ends with an alpha of about 89 out of 255 (0.35 * 255).
            painter.setOpacity(0.35);
            painter.drawPixmap(0, 0, generated);
        }
        QPixmap result = QPixmap::fromImage(faded);
        result.setDevicePixelRatio(generated.devicePixelRatio());
        return result;
    }
};

}  // namespace

// Needs an existing QApplication. The font set here is the default one; widgets given their own
// font later, as by changer_police, no longer follow it.
void install_program_look()
{
    QFont font = QApplication::font();
    font.setFamily(look_font_family);
    font.setPointSize(taille_police);
    QApplication::setFont(font);
    // The application takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new ProgramStyle);
    qApp->setStyleSheet(QStringLiteral("QToolTip {background-color: white; padding: 2px;  border: 2px solid #E7E7E7}"));
}

// Builds one style sheet and sets it on the dialog, replacing any sheet it had. Both widgets are
// matched by object name, so the names must be set before this call and not changed afterwards.
void apply_dialog_look(QWidget* dialog, QWidget* bottom_bar, const QString& extra_style)
{
    if (!dialog)
        return;
    // The selector keeps the white background off the child widgets, which a bare declaration
    // would also reach. A dialog named "options" gives "#options{background-color: #FFFFFF;}"; one
    // without a name falls back on its type, which also matches dialogs nested in it.
    const QString self =
        dialog->objectName().isEmpty() ? QStringLiteral("QDialog") : QStringLiteral("#") + dialog->objectName();
    QString style = self + QStringLiteral("{background-color: #FFFFFF;}") + button_look_style;
    if (bottom_bar) {
        // A plain widget paints a style sheet background only when asked to.
        bottom_bar->setAttribute(Qt::WA_StyledBackground, true);
        style += QStringLiteral("#%1{background-color: %2;}").arg(bottom_bar->objectName(), dialog_bar_colour);
    }
    // The extra rules come last, so they win over the rules above of equal specificity.
    dialog->setStyleSheet(style + extra_style);
}

// Works on a copy of the palette, since a widget's palette can only be replaced as a whole. The
// disabled colours are left as they are.
void changer_apparence_selection(QWidget* widget)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(selection_colour));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(selection_colour));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, Qt::black);
    // Fusion draws inactive selections with white text, unreadable on the light selection colour.
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    widget->setPalette(palette);
}

// Picks no colour of its own, unlike changer_apparence_selection: it copies the active pair,
// whatever it is, to the inactive state. Colours changed afterwards in the active state are
// therefore not followed. A null widget gives a default palette.
QPalette changer_selection_apparence(QWidget* widget)
{
    if (!widget)
        return QPalette();
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    widget->setPalette(palette);
    QFont font = widget->font();
    font.setPointSize(taille_police);
    widget->setFont(font);
    return palette;
}

void get_look_tableview(QAbstractItemView* view)
{
    if (!view)
        return;
    // First: a new font has the view size its cells again.
    bound_view_texts(view);
    changer_apparence_selection(view);
    changer_police(view, taille_police);
}

// Same treatment as a table, null check included.
void get_look_treeview(QAbstractItemView* view)
{
    get_look_tableview(view);
}

// Starts from the widget's current font, so bold or italic survive. The size is in points and must
// be above zero, as QFont requires.
void changer_police(QWidget* widget, int size)
{
    if (!widget)
        return;
    QFont font = widget->font();
    font.setFamily(look_font_family);
    font.setPointSize(size);
    widget->setFont(font);
}

// Only the active state changes; the inactive and disabled highlights keep their colours.
void set_appareance_button(QWidget* widget)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, Qt::darkBlue);
    widget->setPalette(palette);
}

void set_button_text(QAbstractButton* button, const QString& text)
{
    if (!button)
        return;
    // Has to be read before setText, which overwrites it.
    const QKeySequence shortcut = button->shortcut();
    button->setText(text);
    button->setShortcut(shortcut);
}

// Takes a plain QWidget so that callers can pass a widget without knowing its type; a failed cast
// or a null pointer simply ends the call.
void get_look_combobox(QWidget* widget)
{
    auto* combo = qobject_cast<QComboBox*>(widget);
    if (!combo)
        return;
    auto colour = [](QWidget* target) {
        QPalette palette = target->palette();
        palette.setColor(QPalette::Active, QPalette::Highlight, QColor(selection_colour));
        palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(selection_colour));
        palette.setColor(QPalette::Active, QPalette::HighlightedText, Qt::black);
        palette.setColor(QPalette::Active, QPalette::Window, QColor(QStringLiteral("#FFFFFF")));
        target->setPalette(palette);
    };
    colour(combo);
    // Only an editable combo box has a line edit.
    if (QLineEdit* line = combo->lineEdit())
        line->setFont(QFont(look_font_family, 10));
    // The default drop-down is a QListView; a combo box given a table or tree as its view keeps
    // that view's own colours.
    if (auto* list = qobject_cast<QListView*>(combo->view()))
        colour(list);
}

// Finds the index of the selected bracket, looks it up in the pairs computed on the whole text,
// and paints the other end of its pair. The user's cursor and selection are not touched.
void selectionner_parentheses(QPlainTextEdit* editor)
{
    if (!editor)
        return;
    const QTextCursor cursor = editor->textCursor();
    const QString selected = cursor.selectedText();
    // The cursor's position is the end that moves, so it depends on the direction of the
    // selection. For a bracket at index 3, selecting rightwards gives anchor 3 and position 4,
    // brought back to 3 below; selecting leftwards gives position 3 directly.
    int reference = cursor.position();
    if (cursor.hasSelection() && cursor.anchor() < cursor.position())
        reference -= 1;

    // The highlight is an extra selection: it never enters the text, its undo
    // history or its change signals.
    const QSignalBlocker blocker(editor);
    // Cleared before the test on the selected text, so that selecting anything else removes the
    // previous highlight.
    editor->setExtraSelections({});
    if (selected != QLatin1String("(") && selected != QLatin1String(")"))
        return;

    int match = -1;
    // The selected bracket may be either end of a pair. With the pair (1, 3), reference 1 gives
    // match 3 and reference 3 gives match 1.
    for (const auto& pair : recherche_position_parentheses(editor->toPlainText())) {
        if (pair.first == reference) {
            match = pair.second;
            break;
        }
        if (pair.second == reference) {
            match = pair.first;
            break;
        }
    }
    // No pair holds this bracket, so there is nothing to paint.
    if (match < 0 || match == reference)
        return;

    QTextEdit::ExtraSelection highlight;
    // A separate cursor on the same document; moving the editor's own would lose the user's
    // selection.
    highlight.cursor = QTextCursor(editor->document());
    highlight.cursor.setPosition(match);
    // Keeping the anchor at match selects exactly the one character between match and match + 1.
    highlight.cursor.setPosition(match + 1, QTextCursor::KeepAnchor);
    highlight.format.setBackground(QColor(0, 120, 215));
    editor->setExtraSelections({highlight});
}

// Measures the entries present at the time of the call, so it has to run again after the list is
// filled or changed.
void list_fits_entries(QComboBox* combo)
{
    if (!combo || !combo->view())
        return;
    QAbstractItemView* list = combo->view();
    const int scroll_bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const int frame = 2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, list);
    // The column hint covers the entries alone. With a hint of 200, a scroll bar of 14 and a frame
    // of 1 on each side, the width is 200 + 14 + 2 = 216; without the additions the longest entry
    // would lose its end under the scroll bar.
    const int width = list->sizeHintForColumn(combo->modelColumn()) + scroll_bar + frame;
    list->setMinimumWidth(width);
    // The completer lists the same entries, some of them at a time.
    if (QCompleter* completer = combo->completer())
        completer->popup()->setMinimumWidth(width);
}

// The y is one past the widget's last pixel row, so a pop-up moved there touches the widget
// without covering it.
QPoint find_global_point(QWidget* widget)
{
    if (!widget)
        return QPoint();
    return widget->mapToGlobal(QPoint(0, 0)) + QPoint(0, widget->height());
}

// Settles the size first, then a preferred place, then the correction to the screen; each step
// relies on the one before.
void move_widget_ss_bouton(QWidget* button, QWidget* popup, bool left_force)
{
    if (!button || !popup)
        return;
    const QRect area = available_screen_geometry(button);
    const QPoint top_left = button->mapToGlobal(QPoint(0, 0));
    QSize size = popup_size(popup);
    if (!area.isEmpty() && (size.width() > area.width() || size.height() > area.height())) {
        size = size.boundedTo(area.size());
        popup->resize(size);
        // Read again because a minimum size may have kept the pop-up larger than asked.
        size = popup->size();
    }
    int x = top_left.x();
    int y = top_left.y() + button->height();
    // Edges are computed as x() + width() because QRect::right() is one less. On a screen 1920
    // wide, a 200 wide pop-up under a 60 wide button at x 1850 would reach 2050, so it starts at
    // 1850 + 60 - 200 = 1710.
    if (left_force || x + size.width() > area.x() + area.width())
        x = top_left.x() + button->width() - size.width();
    // On an area 1040 high, a button at y 1000 with height 30 and a pop-up 300 high would end at
    // 1330, so the pop-up goes to 1000 - 300 = 700.
    if (y + size.height() > area.y() + area.height())
        y = top_left.y() - size.height();
    if (!area.isEmpty()) {
        // A pop-up too tall for either side of its button, or too wide for
        // its edge, would show cut: it stays on the screen, over the button
        // if need be; one that cannot shrink to the screen shows its top-left part.
        x = std::max(area.x(), std::min(x, area.x() + area.width() - size.width()));
        // The outer max is applied last, so the top edge wins when the pop-up is taller than the
        // area.
        y = std::max(area.y(), std::min(y, area.y() + area.height() - size.height()));
    }
    popup->move(x, y);
}

// The action belongs to parent, but the caller still has to add it to a menu. The background goes
// as is into a style sheet, so it must be a colour written in that syntax.
QWidgetAction* menu_title_action(QWidget* parent, const QString& title, const QString& background)
{
    auto* action = new QWidgetAction(parent);
    // A title that already starts with a bold tag does not get a second one.
    const QString text = title.startsWith(QLatin1String("<b>"))
                             ? QStringLiteral(" ---  %1  --- ").arg(title)
                             : QStringLiteral("<b> ---  %1  --- ").arg(title);
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPointSize(taille_police_menu);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(menu_ht_ligne);
    label->setMinimumWidth(300);
    label->setStyleSheet(
        QStringLiteral("background: %1; color: #4D4D4D; border: 1px solid #C4C4C4").arg(background));
    // The action takes ownership of the label.
    action->setDefaultWidget(label);
    // Disabled, so that the title row cannot be triggered like an entry.
    action->setEnabled(false);
    return action;
}

// Reads the list from its end so that the newest entries fill the ten places, then sorts them,
// which drops the order of use. For b, a, b, c it collects c, b, a and returns a, b, c. The sort
// compares character codes, so capitals come before small letters.
QStringList get_lastest_used(const QStringList& used)
{
    QStringList result;
    for (int i = used.size() - 1; i >= 0 && result.size() < 10; --i) {
        if (!result.contains(used.at(i)))
            result.append(used.at(i));
    }
    std::sort(result.begin(), result.end());
    return result;
}

QStringList get_most_used(const QStringList& used)
{
    QStringList distinct;
    QHash<QString, int> counts;
    for (const QString& entry : used) {
        if (!counts.contains(entry))
            distinct.append(entry);
        // The first access creates the count at zero, which is why the test for a new entry comes
        // before it.
        ++counts[entry];
    }
    // The stable sort keeps entries of equal count in their order in distinct, that of first use,
    // which decides who gets the last places.
    std::stable_sort(distinct.begin(), distinct.end(),
                     [&counts](const QString& a, const QString& b) { return counts.value(a) > counts.value(b); });
    // The cut must stay between the two sorts: after the alphabetical one it would keep the first
    // names instead of the most used. A shorter list is taken whole.
    QStringList result = distinct.mid(0, 10);
    std::sort(result.begin(), result.end());
    return result;
}

// Judges the weight of the file, not its width and height in pixels; the image is never opened.
// With message false a refusal is silent.
bool get_image_dimensions(const QString& image_path, bool message)
{
    const QFileInfo info(image_path);
    // isFile() is false for a missing path as well as for a folder.
    if (image_path.isEmpty() || !info.isFile()) {
        if (message)
            afficher_message(application_title, ToolsTr::tr("La recherche du poids de l'image a échouée, désolé."));
        return false;
    }
    if (info.size() <= icon_size_limit)
        return true;
    if (message) {
        afficher_message(application_title, ToolsTr::tr("La taille de l'icône choisie est supérieure à 10 ko") +
                                                QStringLiteral(".\n") +
                                                ToolsTr::tr("Veuillez choisir une icône plus petite") +
                                                QStringLiteral("."));
    }
    return false;
}

// Reads the number from the label's text, so the text must be set first and the call repeated when
// it changes.
void set_appearance_number(QLabel* label)
{
    if (!label)
        return;
    static const QString green = QStringLiteral(
        "QLabel{border: 2px solid #416596;border-radius: 5px; color: #416596;background-color:#c4ffc4;}");
    bool ok = false;
    // Text that is not a whole number leaves ok false and ends in the last branch.
    const int number = label->text().trimmed().toInt(&ok);
    // Covers 2000 to 11999; the next branches take 55000 to 98999, then 99000 and above. The last
    // one gets the rest: up to 1999, 12000 to 54999, and text that is no number.
    if (ok && number > 1999 && number < 12000) {
        label->setToolTip(ToolsTr::tr("Attribut utilisateur"));
        label->setStyleSheet(green);
    } else if (ok && number >= 55000 && number < 99000) {
        label->setToolTip(ToolsTr::tr("Attribut Import"));
        label->setStyleSheet(green);
    } else if (ok && number >= 99000) {
        label->setToolTip(ToolsTr::tr("Attribut inconnu"));
        label->setStyleSheet(QStringLiteral(
            "QLabel{border: 2px solid #416596;border-radius: 5px; color: #416596;background-color:#f0be82;}"));
    } else {
        label->setToolTip(ToolsTr::tr("Attribut Tectora"));
        label->setStyleSheet(QStringLiteral("QLabel{border: 2px solid #416596; border-radius: 5px; color: #416596}"));
    }
}

// The kind is searched for French words that are not translated here, so callers must pass the
// untranslated name. Words around it do not matter, and an unknown kind counts as text.
void set_appearence_type(QWidget* widget, const QString& editor_kind)
{
    if (!widget)
        return;
    QString text = QStringLiteral("ABC");
    QString tooltip = ToolsTr::tr("Texte");
    if (editor_kind.contains(QStringLiteral("Nombre entier"))) {
        text = QStringLiteral("123");
        tooltip = ToolsTr::tr("Nombre entier");
    } else if (editor_kind.contains(QStringLiteral("Nombre décimal"))) {
        text = QStringLiteral("0,0");
        tooltip = ToolsTr::tr("Nombre décimal");
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    widget->setToolTip(tooltip);
}

// Works in a fixed order: size, then the maximized case, then the screen's edges, then the parent.
// Only one of the placements is applied, and a window already well inside the area stays where it
// is unless always_center is set.
bool move_window_tool(QWidget* parent, QWidget* window, bool always_center)
{
    if (!parent || !window)
        return false;
    const QRect area = available_screen_geometry(parent);
    // With no known screen the window stays as it is, yet the result is true: false is kept for
    // null arguments.
    if (area.isEmpty())
        return true;
    // A window about to show takes at least the size its layout needs: it is
    // placed at that size, not at a smaller one it will outgrow.
    if (!window->isVisible())
        window->resize(window->size().expandedTo(window->minimumSizeHint()));

    // Both tests are made before any resize, and only a side that is too long shrinks. On an area
    // 1920 wide, a wider window becomes 1920 * 9 / 10 = 1728 and keeps a height that fits.
    const bool wider = window->width() > area.width();
    const bool taller = window->height() > area.height();
    if (wider && taller)
        window->resize(area.width() * 9 / 10, area.height() * 9 / 10);
    else if (wider)
        window->resize(area.width() * 9 / 10, window->height());
    else if (taller)
        window->resize(window->width(), area.height() * 9 / 10);

    if (window->property("ismaximized_on").toBool()) {
        window->move(area.x(), 0);
        return true;
    }

    // Taken after the resizes above, so that the centring uses the final size.
    const QRect frame = global_frame(window);
    // The left and top tests include equality: a window lying exactly on the edge counts as
    // outside. On a screen whose area starts at 0, 0, this centres a new window still at its
    // default position.
    const bool outside = frame.x() <= area.x() || frame.x() + frame.width() > area.x() + area.width() ||
                         frame.y() <= area.y() || frame.y() + frame.height() > area.y() + area.height();
    if (outside) {
        // For an area of 1920 by 1040 at 0, 0 and a frame of 800 by 600, this gives x 960 - 400 =
        // 560 and y 520 - 300 = 220.
        window->move(area.x() + area.width() / 2 - frame.width() / 2,
                     area.y() + area.height() / 2 - frame.height() / 2);
        return true;
    }
    // window_state_follow passes the same widget twice, and a window has no place relative to
    // itself.
    if (always_center && parent != window) {
        const QRect around = global_frame(parent);
        window->move(around.x() + around.width() / 2 - frame.width() / 2,
                     around.y() + around.height() / 2 - frame.height() / 2);
    }
    return true;
}

// Placed before it is shown, so that it does not appear in one place and jump to another. The
// window must not be null; with a null parent it is shown where it stands.
void show_tool_window(QWidget* parent, QWidget* window, bool maximized)
{
    move_window_tool(parent, window);
    if (maximized)
        window->showMaximized();
    else
        window->showNormal();
    // raise() changes the stacking order and activateWindow() asks for the keyboard focus; one
    // does not imply the other.
    window->raise();
    window->activateWindow();
}

void keep_frame_on_screen(QWidget* window)
{
    if (!window || window->isMaximized() || window->isFullScreen())
        return;
    const QRect area = available_screen_geometry(window);
    if (area.isEmpty() || area.contains(window->frameGeometry()))
        return;
    const QRect frame = window->frameGeometry();
    // How far the frame passes the area on each side, never negative. A frame of 1936 by 1100 on
    // an area of 1920 by 1040 gives 16 by 60, taken off the window's inner size because the
    // frame's borders do not shrink.
    const QSize excess(std::max(0, frame.width() - area.width()), std::max(0, frame.height() - area.height()));
    if (!excess.isNull())
        window->resize(window->size() - excess);
    // Read again, since a minimum size may have limited the resize. In that case the max in the
    // bounds below keeps the upper one from falling under the lower one, which std::clamp does not
    // allow, and the window starts at the area's top-left corner.
    const QSize size = window->frameGeometry().size();
    // A window's position is that of its frame.
    window->move(std::clamp(frame.x(), area.x(), std::max(area.x(), area.x() + area.width() - size.width())),
                 std::clamp(frame.y(), area.y(), std::max(area.y(), area.y() + area.height() - size.height())));
}

// Uses the pop-up's current width, so it must have its final size before the call.
void place_under_tab(const QTabBar* bar, const QWidget* window, int index, QWidget* popup)
{
    if (!bar || !window || !popup)
        return;
    const QRect rect = bar->tabRect(index);
    const QPoint corner = rect.bottomRight();
    const QPoint global = bar->mapToGlobal(corner);
    // The tab's right edge is in the bar's coordinates while the limit is the window's width, so
    // the test takes the bar to start at the window's left edge.
    if (popup->width() + corner.x() < window->width())
        popup->move(global - QPoint(rect.width(), 0));
    else
        popup->move(global - QPoint(popup->width(), 0));
}

// Meant to be handed a window's events; anything but a change of state leaves the flag and the
// property untouched.
void window_state_follow(QWidget* window, const QEvent* event, bool& maximized)
{
    if (!window || !event || event->type() != QEvent::WindowStateChange)
        return;
    maximized = window->isMaximized();
    // Must come before the placement below: move_window_tool reads this property and would still
    // treat a restored window as maximized.
    window->setProperty("ismaximized_on", maximized);
    if (!maximized && window->isVisible())
        move_window_tool(window, window);
}

// The window must not be null. Other keys of datas are kept; datas has to be an object or null, as
// indexing any other JSON value by key throws.
void window_size_store(nlohmann::ordered_json& datas, const QWidget* window, bool maximized)
{
    const QScreen* screen = window->screen();
    // The whole screen, task bar included, not the available area used for placement.
    const QSize size = maximized && screen ? screen->geometry().size() : window->size();
    datas["width"] = size.width();
    datas["height"] = size.height();
    datas["ismaximized_on"] = maximized;
}

// Looked up on each call, since a widget may move to another screen. A provider takes over
// completely, even for a null widget. Without any screen the result is an empty rectangle, which
// callers test with isEmpty().
QRect available_screen_geometry(const QWidget* widget)
{
    if (screen_provider())
        return screen_provider()(widget);
    QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Holds for the whole process and for later placements only; windows already placed do not move.
void set_screen_geometry_provider(ScreenGeometryProvider provider)
{
    screen_provider() = std::move(provider);
}

bool screen_geometry_provided()
{
    return bool(screen_provider());
}
