/*
 * Builds the main window's widget tree by hand: a title bar, an action bar, a splitter holding the
 * catalog tree and the attributes panel, and a status bar. Free helpers compose style sheets and
 * make styled buttons, and the member functions keep the resulting widgets in the form's fields.
 * setupUi runs the steps in a fixed order, because later ones append to layouts made by earlier
 * ones and the texts need the finished widgets. Qt's parent-child tree owns the widgets, so the
 * fields are plain pointers. Afterwards the attributes panel can be swapped and the splitter given
 * its opening split, both working on the fields setupUi filled.
 */
#include "app/main_windows_form.h"

#include "catalog/widgets/hierarchy.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shared by the window font and by the fonts set on single widgets, which repeat the family
// because they are built from scratch with their own point size.
const QString font_family = QStringLiteral("Segoe UI");

// Minimum widths of the two panes of the splitter.
constexpr int tree_minimum_width = 250;
// Also the threshold in splitter_default_position: below it the split is left alone. Together with
// the tree minimum and the 10-pixel handle the splitter needs 250 + 10 + 400 = 660 pixels.
constexpr int panel_minimum_width = 400;
// The width the panel opens with when the window has room for it.
constexpr int panel_opening_width = 752;

// Gradients of the bars: top colour to bottom colour.
QString gradient(const char* top, const char* bottom)
{
    // The axis runs from y 0 to y 1 with x constant, so the colour changes vertically. The result
    // holds no percent markers, which lets callers insert it into their own templates.
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(QLatin1String(top), QLatin1String(bottom));
}

// Title-bar buttons: flat at rest, framed when hovered or pressed.
QString title_button_style()
{
    // The pressed rule stands after the hover rule on purpose: a button pressed with the mouse is
    // also hovered, both rules weigh the same, and the later one wins.
    return QStringLiteral("QPushButton{border:none;}"
                          "QPushButton:hover{border:1px solid #8f8f91; border-radius:5px; background-color:%1;}"
                          "QPushButton:pressed{border:1px solid #8f8f91; border-radius:5px; background-color:%2;}")
        .arg(gradient("#BAD0E7", "#F8F8F8"), gradient("#FFFFFF", "#8FADCC"));
}

// The two toggle buttons of the search: framed while on; the formula-error
// search shows an orange frame while on.
QString search_button_style(bool error_search)
{
    // Both variants carry exactly one %1 for the checked background, because the shared hover rule
    // appended below counts on %2 being the next marker.
    const QString checked = error_search
                                ? QStringLiteral("QPushButton:checked{border:2px solid orange; padding-left:5px;"
                                                 " padding-right:5px; background-color:%1;}")
                                : QStringLiteral("QPushButton:checked{border:1px solid #8f8f91; background-color:%1;}");
    // The parentheses make arg() work on the whole joined sheet; without them it would see just
    // the last literal. The hover rule comes after the checked one, so while the mouse is over a
    // checked button its grey 1px border and hover gradient replace the checked ones, the orange
    // frame included.
    return (QStringLiteral("QPushButton{border:none; border-radius:5px;}") + checked
            + QStringLiteral("QPushButton:hover{border:1px solid #8f8f91; background-color:%2;}"))
        .arg(gradient("#D8D8D8", "#FFFFFF"), gradient("#BAD0E7", "#FFFFFF"));
}

// Large action-bar buttons. rest_sides: the side borders that close a
// section; hover_sides: those shown only while hovered or pressed.
QString bar_button_style(const QStringList& rest_sides, const QStringList& hover_sides)
{
    // Each side becomes one declaration, for example "left" gives " border-left:1px solid
    // #B2B2B2;". An empty list gives an empty string, which leaves the rule with its top border
    // alone. The hover and pressed rules do not reset these sides, so they stay drawn in those
    // states.
    QString rest;
    for (const QString& side : rest_sides)
        rest += QStringLiteral(" border-%1:1px solid #B2B2B2;").arg(side);
    // Inserted twice below, through the repeated %2, so that a side shown on hover does not vanish
    // while the button is held down.
    QString hover;
    for (const QString& side : hover_sides)
        hover += QStringLiteral(" border-%1:1px solid #B2B2B2;").arg(side);
    // One arg() call fills the four markers together, so the numbering refers to this template
    // alone, whatever the inserted pieces contain.
    return QStringLiteral("QPushButton{border:none; border-top:1px solid #B2B2B2; padding-bottom:8px;%1}"
                          "QPushButton:hover{%2 background-color:%3;}"
                          "QPushButton:pressed{%2 background-color:%4;}")
        .arg(rest, hover, gradient("#BAD0E7", "#FFFFFF"), gradient("#FFFFFF", "#8FADCC"));
}

// Style of the upper half of a split button. It has no hover frame, and the pressed rule keeps the
// border off; the top line comes from the container's own style.
QString group_add_style()
{
    return QStringLiteral("QPushButton{border:none; padding-top:5px;} QPushButton:pressed{border:none;}");
}

// Style of the lower half of a split button. The sides and top appear on hover and press, which
// sets the arrow apart from the add button above it.
QString group_list_style()
{
    return QStringLiteral("QPushButton{border:none;}"
                          "QPushButton:hover{border-left:1px solid #B2B2B2; border-right:1px solid #B2B2B2;"
                          " border-top:1px solid #B2B2B2; background-color:%1;}"
                          "QPushButton:pressed{border-left:1px solid #B2B2B2; border-right:1px solid #B2B2B2;"
                          " border-top:1px solid #B2B2B2; background-color:%2;}")
        .arg(gradient("#F8F8F8", "#BAD0E7"), gradient("#F8F8F8", "#8FADCC"));
}

// Style of a split button's container. The #name selector confines the border to the container; a
// bare QWidget rule would also reach the two buttons inside. The name passed must therefore equal
// the container's object name.
QString group_style(const QString& name, bool right_border)
{
    return QStringLiteral("QWidget#%1 {border:0px; padding-left:1px; padding-right:1px;  border-top:1px solid #B2B2B2;%2}")
        .arg(name, right_border ? QStringLiteral(" border-right:1px solid #B2B2B2;") : QString());
}

// Style of a section title on the action bar. Each title draws its right border, which doubles as
// the left edge of the next one, so left_border is needed just for the first title of the row.
QString title_label_style(bool left_border)
{
    return QStringLiteral("QLabel{background:#BAD0E7; color:#4D4D4D;%1 border-right:1px solid #B2B2B2;"
                          " border-bottom:1px solid #B2B2B2; padding-left:5px; padding-right:5px;}")
        .arg(left_border ? QStringLiteral(" border-left:1px solid #B2B2B2;") : QString());
}

// Common base of the icon buttons; the parent owns the result. Setting a button's text also resets
// its shortcut, so shortcuts must be set after this returns, and a later setText on such a button
// would drop its shortcut.
QPushButton* make_button(QWidget* parent, const char* name, const QString& icon, int icon_size)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(get_icon(icon));
    button->setIconSize(QSize(icon_size, icon_size));
    button->setText(QString());
    return button;
}

// A title-bar button of a fixed size.
QPushButton* title_button(QWidget* parent, const char* name, const QString& icon, int icon_size, int width = 30)
{
    // Equal minimum and maximum sizes pin the button, so the layout can neither stretch nor
    // squeeze it. The default width of 30 suits the command buttons; the narrow list arrows pass
    // 15.
    QPushButton* button = make_button(parent, name, icon, icon_size);
    button->setMinimumSize(width, 24);
    button->setMaximumSize(width, 24);
    button->setStyleSheet(title_button_style());
    return button;
}

// Makes an action-bar button. It gets a minimum width but no maximum, and the Minimum policy lets
// it grow past its size hint, so it fills the full height of the two grid rows it spans.
QPushButton* bar_button(QWidget* parent, const char* name, const QString& icon, const QString& style)
{
    QPushButton* button = make_button(parent, name, icon, 24);
    button->setFlat(true);
    button->setMinimumSize(40, 0);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    button->setStyleSheet(style);
    return button;
}

// A split button: the add button above its list arrow in a container.
QWidget* split_button(QWidget* parent, const char* name, const char* add_name, const char* list_name,
                      const QString& icon, bool right_border, int min_width, QPushButton** add, QPushButton** list)
{
    // The container is returned for placement in the grid, while the two buttons go out through
    // add and list, which must not be null. The buttons are children of the container and are
    // destroyed with it.
    auto* group = new QWidget(parent);
    group->setObjectName(QLatin1String(name));
    // A min_width of 0 sets no minimum on the container, whose width then follows from its
    // buttons; the add button still asks for 40 pixels.
    if (min_width > 0)
        group->setMinimumWidth(min_width);
    // The same name is used as object name and as selector in the style; if the two differed, the
    // border would not be drawn.
    group->setStyleSheet(group_style(QLatin1String(name), right_border));
    auto* layout = new QVBoxLayout(group);
    // No margins and no spacing, so the two halves touch and read as one button.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    *add = make_button(group, add_name, icon, 24);
    (*add)->setFlat(true);
    (*add)->setMinimumWidth(40);
    (*add)->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    (*add)->setStyleSheet(group_add_style());
    *list = make_button(group, list_name, QStringLiteral(":/Images/spin_down.svg"), 16);
    (*list)->setFlat(true);
    (*list)->setMaximumHeight(16);
    (*list)->setContextMenuPolicy(Qt::CustomContextMenu);
    (*list)->setStyleSheet(group_list_style());
    // Insertion order is the vertical order: the add button on top, the arrow below it.
    layout->addWidget(*add);
    layout->addWidget(*list);
    return group;
}

// Makes a section title without text; retranslateUi fills it in, so that a change of language can
// replace it.
QLabel* section_title(QWidget* parent, const char* name, bool left_border)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(QFont(font_family, 8));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(title_label_style(left_border));
    return label;
}

// Makes a sunken separator line between groups of buttons.
QFrame* vertical_line(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::VLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

}  // namespace

// Call this once, before any other method of the form: the others dereference fields that are
// assigned here without checking them.
void Ui_MainWindow::setupUi(QMainWindow* main_window)
{
    // A name already given by the caller is kept, so code or style sheets that refer to it go on
    // working.
    if (main_window->objectName().isEmpty())
        main_window->setObjectName(QStringLiteral("MainWindow"));
    main_window->resize(1224, 884);
    QFont window_font;
    window_font.setFamily(font_family);
    main_window->setFont(window_font);
    main_window->setAcceptDrops(true);
    main_window->setWindowModality(Qt::ApplicationModal);
    main_window->setWindowTitle(QStringLiteral("Tectora - Quillon Editor"));
    main_window->setWindowIcon(get_icon(tqe_icon));
    main_window->setStyleSheet(QStringLiteral("QMainWindow {background:rgb(248, 248, 248)}"));
    main_window->setIconSize(QSize(0, 0));

    centralwidget = new QWidget(main_window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    gridLayout = new QGridLayout(centralwidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // The layout's own bottom margin is read first and written back, because setContentsMargins
    // replaces all four values; the other three become 0.
    int bottom = 0;
    gridLayout->getContentsMargins(nullptr, nullptr, nullptr, &bottom);
    gridLayout->setContentsMargins(0, 0, 0, bottom);
    gridLayout->setHorizontalSpacing(0);
    gridLayout->setVerticalSpacing(9);

    // The title bar comes first: setup_search parents its widgets to windows_title and appends its
    // layout to horizontalLayout, both created there.
    setup_title_bar();
    setup_search();
    // The grid has three columns. The title bar spans them all, while the action bar and the
    // splitter share the middle one; the fixed 6-pixel spacers put beside the splitter on row 2
    // therefore indent the action bar as well.
    gridLayout->addWidget(windows_title, 0, 0, 1, 3);
    setup_action_bar();
    gridLayout->addWidget(actionbar, 1, 1, 1, 1);
    setup_tree_and_panel();

    // The main window takes ownership of the central widget here.
    main_window->setCentralWidget(centralwidget);

    statusbar = new QStatusBar(main_window);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    statusbar->setContextMenuPolicy(Qt::CustomContextMenu);
    main_window->setStatusBar(statusbar);

    // Needs the finished widgets, since it sets texts on buttons and titles made by the setup
    // steps above.
    retranslateUi(main_window);
    // Tab goes from the tree to the panel. install_attributes_panel has to repeat this call,
    // because the order is tied to the widget and not to the field.
    QWidget::setTabOrder(hierarchy, attributes_detail);
}

// The title bar: menu, catalog commands, undo and redo; the search widgets follow.
void Ui_MainWindow::setup_title_bar()
{
    windows_title = new QWidget(centralwidget);
    windows_title->setObjectName(QStringLiteral("windows_title"));
    // Fixed vertically, so extra window height goes to the splitter row and not to the bar.
    windows_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    horizontalLayout = new QHBoxLayout(windows_title);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // As with the grid's bottom margin, the layout's own right margin is read and written back
    // while the other three are replaced.
    int right = 0;
    horizontalLayout->getContentsMargins(nullptr, nullptr, &right, nullptr);
    horizontalLayout->setContentsMargins(3, 8, right, 3);
    horizontalLayout->setSpacing(5);
    horizontalLayout->addItem(new QSpacerItem(6, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    // Built with make_button because it gets a minimum size and no maximum, unlike the pinned
    // buttons that title_button makes.
    menu_bt = make_button(windows_title, "menu_bt", QStringLiteral(":/Images/menu.svg"), 16);
    menu_bt->setMinimumSize(30, 24);
    menu_bt->setStyleSheet(title_button_style());
    menu_bt->setContextMenuPolicy(Qt::CustomContextMenu);
    horizontalLayout->addWidget(menu_bt);
    line = vertical_line(windows_title, "line");
    horizontalLayout->addWidget(line);

    new_bt = title_button(windows_title, "new_bt", catalog_icon, 20);
    // The key sequence belongs to the button, so it acts as a click on it and does nothing while
    // the button is disabled.
    new_bt->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    horizontalLayout->addWidget(new_bt);

    open_layer = new QHBoxLayout();
    open_layer->setObjectName(QStringLiteral("open_layer"));
    // The nested layout has no spacing, so the button and its 15-pixel arrow touch, while the
    // outer layout keeps 5 pixels between groups. The undo and redo pairs below are built the same
    // way.
    open_layer->setSpacing(0);
    open_bt = title_button(windows_title, "open_bt", open_catalog_icon, 20);
    open_bt->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    open_list_bt = title_button(windows_title, "open_list_bt", QStringLiteral(":/Images/spin_down.svg"), 12, 15);
    open_list_bt->setContextMenuPolicy(Qt::CustomContextMenu);
    open_layer->addWidget(open_bt);
    open_layer->addWidget(open_list_bt);
    // Hands the nested layout to the title bar's layout, which owns it from here on.
    horizontalLayout->addLayout(open_layer);

    parameters_bt = title_button(windows_title, "parameters_bt", options_icon, 20);
    parameters_bt->setContextMenuPolicy(Qt::CustomContextMenu);
    horizontalLayout->addWidget(parameters_bt);
    // No key sequence on the save button: Ctrl+S reaches the window, which
    // always saves the catalog; the button's Ctrl and Shift variants are for clicks.
    save_bt = title_button(windows_title, "save_bt", save_icon, 16);
    horizontalLayout->addWidget(save_bt);
    save_as_bt = title_button(windows_title, "save_as_bt", save_as_icon, 18);
    horizontalLayout->addWidget(save_as_bt);
    update_cat_bt = title_button(windows_title, "update_cat_bt", update_cat_icon, 18);
    horizontalLayout->addWidget(update_cat_bt);

    undo_layer = new QHBoxLayout();
    undo_layer->setObjectName(QStringLiteral("undo_layer"));
    undo_layer->setSpacing(0);
    undo_bt = title_button(windows_title, "undo_bt", QStringLiteral(":/Images/undo.svg"), 20);
    undo_bt->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    undo_bt->setContextMenuPolicy(Qt::CustomContextMenu);
    undo_list_bt = title_button(windows_title, "undo_list_bt", QStringLiteral(":/Images/spin_down.svg"), 12, 15);
    undo_list_bt->setContextMenuPolicy(Qt::CustomContextMenu);
    undo_layer->addWidget(undo_bt);
    undo_layer->addWidget(undo_list_bt);
    horizontalLayout->addLayout(undo_layer);

    redo_layer = new QHBoxLayout();
    redo_layer->setObjectName(QStringLiteral("redo_layer"));
    redo_layer->setSpacing(0);
    redo_bt = title_button(windows_title, "redo_bt", QStringLiteral(":/Images/redo.svg"), 20);
    redo_bt->setShortcut(QKeySequence(QStringLiteral("Ctrl+Y")));
    redo_bt->setContextMenuPolicy(Qt::CustomContextMenu);
    redo_list_bt = title_button(windows_title, "redo_list_bt", QStringLiteral(":/Images/spin_down.svg"), 12, 15);
    redo_list_bt->setContextMenuPolicy(Qt::CustomContextMenu);
    redo_layer->addWidget(redo_bt);
    redo_layer->addWidget(redo_list_bt);
    horizontalLayout->addLayout(redo_layer);
}

// The search line and its buttons, at the right end of the title bar.
void Ui_MainWindow::setup_search()
{
    search_layer = new QHBoxLayout();
    search_layer->setObjectName(QStringLiteral("search_layer"));
    // The expanding spacer takes the free width of the title bar and thereby pushes the search
    // widgets to the right end.
    search_layer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    search_line = new QLineEdit(windows_title);
    search_line->setObjectName(QStringLiteral("search_line"));
    // A maximum and no minimum: the line can shrink in a narrow window but does not grow past 250
    // pixels.
    search_line->setMaximumSize(250, 24);
    search_line->setFont(QFont(font_family, 10));
    search_line->setStyleSheet(
        QStringLiteral("QLineEdit{padding-left:5px; border: 1px solid #8f8f91;border-radius:5px; }"));
    search_layer->addWidget(search_line);
    search_bt = make_button(windows_title, "search_bt", search_icon, 18);
    search_bt->setMinimumSize(30, 24);
    search_bt->setMaximumSize(30, 24);
    // Needed for the style's checked rule: a button that is not checkable never enters that state.
    search_bt->setCheckable(true);
    search_bt->setStyleSheet(search_button_style(false));
    search_layer->addWidget(search_bt);
    line_7 = vertical_line(windows_title, "line_7");
    search_layer->addWidget(line_7);
    search_error_bt = make_button(windows_title, "search_error_bt", QStringLiteral(":/Images/formula_error_search.svg"), 18);
    search_error_bt->setMinimumSize(30, 24);
    // Height alone is capped, so the button may become wider than 30 pixels, unlike search_bt; its
    // checked style adds 5 pixels of padding on each side.
    search_error_bt->setMaximumHeight(24);
    search_error_bt->setCheckable(true);
    search_error_bt->setFont(QFont(font_family, 9));
    search_error_bt->setStyleSheet(search_button_style(true));
    search_layer->addWidget(search_error_bt);
    search_replace_bt = title_button(windows_title, "search_replace_bt", search_replace_icon, 18);
    search_replace_bt->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    search_layer->addWidget(search_replace_bt);
    // Comes after the title-bar buttons have been added, which places the search at the right of
    // them.
    horizontalLayout->addLayout(search_layer);
}

// The action bar: its buttons over two rows, the section titles on the third.
void Ui_MainWindow::setup_action_bar()
{
    actionbar = new QWidget(centralwidget);
    actionbar->setObjectName(QStringLiteral("actionbar"));
    actionbar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    actionbar->setContextMenuPolicy(Qt::CustomContextMenu);
    // The selector names the bar itself, so its frame is not inherited as a rule by the buttons
    // and titles inside.
    actionbar->setStyleSheet(QStringLiteral("QWidget#actionbar { border:1px solid #B2B2B2}"));
    actionbar_layer = new QGridLayout(actionbar);
    actionbar_layer->setObjectName(QStringLiteral("actionbar_layer"));
    actionbar_layer->setContentsMargins(0, 0, 0, 0);
    // Without margins and spacing the borders of neighbouring cells meet and look like continuous
    // lines.
    actionbar_layer->setSpacing(0);

    // Side lists for bar_button_style. Where a neighbour already draws the shared edge at rest, a
    // button lists that side in neither argument, which avoids a doubled line.
    const QStringList none;
    const QStringList right_side{QStringLiteral("right")};
    const QStringList both{QStringLiteral("left"), QStringLiteral("right")};
    expand_all_bt = bar_button(actionbar, "expand_all_bt", expand_all_icon,
                               bar_button_style({QStringLiteral("left")}, none));
    // The buttons span grid rows 0 and 1, so this height of 55 acts as a floor for the two rows
    // together and the other buttons stretch to match.
    expand_all_bt->setMinimumSize(40, 55);
    collapse_all_bt = bar_button(actionbar, "collapse_all_bt", collapse_all_icon, bar_button_style(right_side, none));
    move_up_bt = bar_button(actionbar, "move_up_bt", move_up_icon, bar_button_style(none, right_side));
    move_down_bt = bar_button(actionbar, "move_down_bt", move_down_icon, bar_button_style(right_side, none));
    folder_add_bt = bar_button(actionbar, "folder_add_bt", folder_icon, bar_button_style(none, right_side));
    // The groups of the add section have no right border, except attribute, which ends the section
    // and draws the closing line.
    material = split_button(actionbar, "material", "material_add_bt", "material_list_bt", material_icon, false, 40,
                            &material_add_bt, &material_list_bt);
    component = split_button(actionbar, "component", "component_add_bt", "component_list_bt", component_icon, false,
                             40, &component_add_bt, &component_list_bt);
    link = split_button(actionbar, "link", "link_add_bt", "link_list_bt", link_icon, false, 40, &link_add_bt,
                        &link_list_bt);
    // Closes the add section with its right border and passes 0 to leave the container without a
    // minimum width of its own.
    attribute = split_button(actionbar, "attribute", "attribute_add_bt", "attribute_list_bt", attribute_add_icon,
                             true, 0, &attribute_add_bt, &attribute_list_bt);
    del_bt = bar_button(actionbar, "del_bt", delete_icon, bar_button_style(none, right_side));
    // Uses the platform's standard delete key instead of a spelled-out sequence.
    del_bt->setShortcut(QKeySequence(QKeySequence::Delete));
    cut_bt = bar_button(actionbar, "cut_bt", cut_icon, bar_button_style(none, both));
    cut_bt->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    copy_bt = bar_button(actionbar, "copy_bt", copy_icon, bar_button_style(none, both));
    copy_bt->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    paste = split_button(actionbar, "paste", "paste_bt", "paste_list_bt", paste_icon, true, 40, &paste_bt,
                         &paste_list_bt);
    // split_button has already created the button, so the shortcut is set after its text was
    // cleared and stays in place.
    paste_bt->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    paste_bt->setContextMenuPolicy(Qt::CustomContextMenu);
    model_bt = bar_button(actionbar, "model_bt", attribute_model_show_icon, bar_button_style(none, right_side));
    model_add_bt = bar_button(actionbar, "model_add_bt", attribute_model_save_icon, bar_button_style(right_side, none));
    library_bt = bar_button(actionbar, "library_bt", external_bdd_option_icon, bar_button_style(right_side, none));
    library_bt->setMinimumWidth(80);

    // Buttons span the two button rows; row 2 holds the section titles.
    actionbar_layer->addWidget(expand_all_bt, 0, 0, 2, 2);
    actionbar_layer->addWidget(collapse_all_bt, 0, 2, 2, 2);
    actionbar_layer->addWidget(move_up_bt, 0, 4, 2, 2);
    actionbar_layer->addWidget(move_down_bt, 0, 6, 2, 2);
    // Columns 8 and 14 hold no button; the add title on row 2 spans 8 to 14 and so covers both. A
    // button moved or added here needs the title spans below adjusted with it.
    actionbar_layer->addWidget(folder_add_bt, 0, 9, 2, 1);
    actionbar_layer->addWidget(material, 0, 10, 2, 1);
    actionbar_layer->addWidget(component, 0, 11, 2, 1);
    actionbar_layer->addWidget(link, 0, 12, 2, 1);
    actionbar_layer->addWidget(attribute, 0, 13, 2, 1);
    actionbar_layer->addWidget(del_bt, 0, 15, 2, 2);
    actionbar_layer->addWidget(cut_bt, 0, 17, 2, 1);
    actionbar_layer->addWidget(copy_bt, 0, 18, 2, 1);
    // Column 20 stays without a button, but the edit title spans it: 15 to 20.
    actionbar_layer->addWidget(paste, 0, 19, 2, 1);
    actionbar_layer->addWidget(model_bt, 0, 21, 2, 2);
    actionbar_layer->addWidget(model_add_bt, 0, 23, 2, 2);
    actionbar_layer->addWidget(library_bt, 0, 25, 2, 2);
    // The expanding column 27 takes the spare width, so the button columns stay packed at the left
    // when the window is widened.
    actionbar_layer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 27);

    display_title = section_title(actionbar, "display_title", true);
    move_title = section_title(actionbar, "move_title", false);
    add_title = section_title(actionbar, "add_title", false);
    edit_title = section_title(actionbar, "edit_title", false);
    model_title = section_title(actionbar, "model_title", false);
    library_title = section_title(actionbar, "library_title", false);
    // A plain widget in the colours of the titles, placed under the expanding spacer so the title
    // band runs on to the right edge of the bar.
    end_title = new QWidget(actionbar);
    end_title->setObjectName(QStringLiteral("end_title"));
    end_title->setStyleSheet(QStringLiteral("QWidget#end_title{background:#BAD0E7; color:#4D4D4D;"
                                            " border-right:1px solid #B2B2B2; border-bottom:1px solid #B2B2B2;}"));
    // The spans follow one another without a gap: columns 0-3, 4-7, 8-14, 15-20, 21-24, 25-26 and
    // 27. A gap would show as a hole in the band.
    actionbar_layer->addWidget(display_title, 2, 0, 1, 4);
    actionbar_layer->addWidget(move_title, 2, 4, 1, 4);
    actionbar_layer->addWidget(add_title, 2, 8, 1, 7);
    actionbar_layer->addWidget(edit_title, 2, 15, 1, 6);
    actionbar_layer->addWidget(model_title, 2, 21, 1, 4);
    actionbar_layer->addWidget(library_title, 2, 25, 1, 2);
    actionbar_layer->addWidget(end_title, 2, 27, 1, 1);
}

// The catalog tree and the attributes panel side by side in the splitter.
void Ui_MainWindow::setup_tree_and_panel()
{
    gridLayout->addItem(new QSpacerItem(6, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 2, 0);
    splitter = new QSplitter(centralwidget);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setOrientation(Qt::Horizontal);
    splitter->setHandleWidth(10);
    // Dragging the handle stops at a pane's minimum width instead of folding the pane away.
    splitter->setChildrenCollapsible(false);

    // The tree goes into the splitter before the panel, which gives it index 0;
    // splitter_default_position relies on that order when it lists the sizes.
    hierarchy = new Hierarchy(splitter);
    hierarchy->setObjectName(QStringLiteral("hierarchy"));
    hierarchy->set_bdd_type(bdd_type_xml);
    // Small enough that both panes and the splitter fit a 1024-pixel screen.
    hierarchy->setMinimumWidth(tree_minimum_width);
    hierarchy->setFont(QFont(font_family, 10));
    hierarchy->setContextMenuPolicy(Qt::CustomContextMenu);
    hierarchy->setAcceptDrops(true);
    hierarchy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hierarchy->setTabKeyNavigation(true);
    hierarchy->setAlternatingRowColors(true);
    hierarchy->setSelectionMode(QAbstractItemView::ExtendedSelection);
    hierarchy->setIconSize(QSize(20, 20));
    // While something is dragged over a closed branch, the branch opens after 500 milliseconds, so
    // items can be dropped inside it.
    hierarchy->setAutoExpandDelay(500);
    hierarchy->setAnimated(true);
    hierarchy->setLineWidth(9);
    splitter->addWidget(hierarchy);

    attributes_detail = new QListWidget(splitter);
    // The same setup runs on a panel passed to install_attributes_panel; properties both should
    // have belong in that method and not here.
    setup_attributes_panel(attributes_detail);
    splitter->addWidget(attributes_detail);

    gridLayout->addWidget(splitter, 2, 1);
    gridLayout->addItem(new QSpacerItem(6, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 2, 2);
}

// Gives a panel its name, minimum width and list behaviour. It touches nothing but its argument,
// so it can run on a replacement before that is placed in the splitter.
void Ui_MainWindow::setup_attributes_panel(QListWidget* panel)
{
    panel->setObjectName(QStringLiteral("attributes_detail"));
    panel->setMinimumWidth(panel_minimum_width);
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    panel->setAlternatingRowColors(true);
    panel->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// Puts another list in place of the current panel and takes it over: the splitter becomes its
// parent. The new panel must not already be a child of the splitter, as replaceWidget then
// replaces nothing and returns null.
void Ui_MainWindow::install_attributes_panel(QListWidget* panel)
{
    setup_attributes_panel(panel);
    const int index = splitter->indexOf(attributes_detail);
    // replaceWidget hands back the old panel, which is deleted at once. From here until the field
    // is reassigned attributes_detail points to a destroyed widget, and pointers to the old panel
    // kept elsewhere are invalid as well.
    delete splitter->replaceWidget(index, panel);
    // Not hidden: it shows with the window.
    panel->show();
    attributes_detail = panel;
    // The old panel left the focus chain when it was destroyed, so the step from tree to panel is
    // set again for the new one.
    QWidget::setTabOrder(hierarchy, attributes_detail);
}

// Splits the width with the tree at its minimum or more. A splitter of 1200 pixels leaves 1190
// after the handle: the panel gets 752 and the tree 438. At 910 it leaves 900: the panel gets 650
// and the tree 250. At 600 the panel would get 340, below its minimum, so nothing is changed. It
// reads the current width, so the splitter must have been laid out first.
void Ui_MainWindow::splitter_default_position()
{
    const int total = splitter->width() - splitter->handleWidth();
    const int panel = std::min(panel_opening_width, total - tree_minimum_width);
    if (panel >= panel_minimum_width)
        splitter->setSizes({total - panel, panel});
}

// Sets tooltips, the search placeholder and the section titles, replacing what was there, so it
// can run again after a change of language. It sets no button text, which keeps the shortcuts
// intact. Qt reads these source strings as UTF-8 and falls back to them when no translation is
// found, so the accented letters depend on the file keeping that encoding.
void Ui_MainWindow::retranslateUi(QMainWindow*)
{
    menu_bt->setToolTip(QCoreApplication::translate("MainWindow", "Menu"));
    new_bt->setToolTip(QCoreApplication::translate("MainWindow", "Créer un nouveau Quillonne (CTRL+N)"));
    open_bt->setToolTip(QCoreApplication::translate("MainWindow", "Ouvrir un catalogue (CTRL+O)"));
    parameters_bt->setToolTip(QCoreApplication::translate("MainWindow", "Modifier le chemin de données"));
    save_bt->setToolTip(QCoreApplication::translate("MainWindow", "Enregistrer le Quillonne (CTRL+S)"));
    save_as_bt->setToolTip(QCoreApplication::translate("MainWindow", "Enregistrer le Quillonne dans un nouveau dossier (CTRL + MAJ + S)"));
    update_cat_bt->setToolTip(QCoreApplication::translate("MainWindow", "Mettre à jour les projets utilisant ce catalogue (CTRL+M)"));
    undo_bt->setToolTip(QCoreApplication::translate("MainWindow", "Annuler (Ctrl + Z)"));
    undo_list_bt->setToolTip(QCoreApplication::translate("MainWindow", "Annuler (Ctrl + Z)"));
    redo_bt->setToolTip(QCoreApplication::translate("MainWindow", "Rétablir (Ctrl + Y)"));
    redo_list_bt->setToolTip(QCoreApplication::translate("MainWindow", "Rétablir (Ctrl + Y)"));
    search_line->setPlaceholderText(QCoreApplication::translate("MainWindow", "Rechercher"));
    search_bt->setToolTip(QCoreApplication::translate("MainWindow", "Lancer la recherche"));
    search_error_bt->setToolTip(QCoreApplication::translate("MainWindow", "Lancer la recherche des Formules contenant des erreurs"));
    search_replace_bt->setToolTip(QCoreApplication::translate("MainWindow", "Rechercher et remplacer"));

    expand_all_bt->setToolTip(QCoreApplication::translate("MainWindow", "Déplier l'ensemble des dossiers et des ouvrages"));
    collapse_all_bt->setToolTip(QCoreApplication::translate("MainWindow", "Replier l'ensemble des dossiers et des ouvrages"));
    move_up_bt->setToolTip(QCoreApplication::translate("MainWindow", "Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)"));
    move_down_bt->setToolTip(QCoreApplication::translate("MainWindow", "Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)"));
    folder_add_bt->setToolTip(QCoreApplication::translate("MainWindow", "Ajout un dossier (CTRL + clic = Ajouter jusqu'à 10 dossiers)"));
    material_add_bt->setToolTip(QCoreApplication::translate("MainWindow", "Ajouter un nouvel ouvrage (CTRL + clic = Ajouter jusqu'à 10 ouvrages)"));
    // The adjacent literals join into a single lookup key. They may be wrapped elsewhere, but the
    // joined text has to stay identical to the entry in the translations.
    material_list_bt->setToolTip(QCoreApplication::translate("MainWindow", "Ajouter un ou plusieurs ouvrages selon un modèle d'attributs (CTRL + clic = "
                                         "Ajouter jusqu'à 10 ouvrages)"));
    component_add_bt->setToolTip(
        QCoreApplication::translate("MainWindow", "Ajouter un nouveau composant (CTRL + clic = Ajouter jusqu'à 10 composants)"));
    component_list_bt->setToolTip(QCoreApplication::translate("MainWindow", "Ajouter un ou plusieurs composants selon un modèle d'attributs (CTRL + "
                                          "clic = Ajouter jusqu'à 10 composants)"));
    link_add_bt->setToolTip(QCoreApplication::translate("MainWindow", "Ajouter un nouveau lien"));
    link_list_bt->setToolTip(QCoreApplication::translate("MainWindow", "Ajouter un lien déjà existant"));
    attribute_add_bt->setToolTip(QCoreApplication::translate("MainWindow", "Ajouter un nouvel attribut"));
    attribute_list_bt->setToolTip(QCoreApplication::translate("MainWindow", "Ajouter un ou plusieurs attributs selon un modèle d'attributs"));
    del_bt->setToolTip(QCoreApplication::translate("MainWindow", "Supprimer (Suppr)"));
    cut_bt->setToolTip(QCoreApplication::translate("MainWindow", "Couper (CTRL + X)"));
    copy_bt->setToolTip(QCoreApplication::translate("MainWindow", "Copier (CTRL + C)"));
    paste_bt->setToolTip(QCoreApplication::translate("MainWindow", "Coller (CTRL+ V)"));
    paste_list_bt->setToolTip(QCoreApplication::translate("MainWindow", "Coller"));
    model_bt->setToolTip(QCoreApplication::translate("MainWindow", "Afficher et gérer les modèles"));
    model_add_bt->setToolTip(QCoreApplication::translate("MainWindow", "Enregister attributs actuels comme nouveau modèle"));
    library_bt->setToolTip(QCoreApplication::translate("MainWindow", "Bible externe"));

    // A title's text sets its minimum width, so a long translation can widen the button columns
    // that the title spans.
    display_title->setText(QCoreApplication::translate("MainWindow", "Affichage"));
    move_title->setText(QCoreApplication::translate("MainWindow", "Déplacer"));
    add_title->setText(QCoreApplication::translate("MainWindow", "Ajouter"));
    edit_title->setText(QCoreApplication::translate("MainWindow", "Éditer"));
    model_title->setText(QCoreApplication::translate("MainWindow", "Modèles"));
    library_title->setText(QCoreApplication::translate("MainWindow", "Bible externe"));
}
