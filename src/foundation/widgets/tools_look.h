#pragma once
// The program's look (selection colours, fonts, badges, button and dialog
// style sheets) and the placement of windows and pop-ups on their screen.
// The fonts of catalog items are in item_look.h, which needs no widget.
#include "foundation/item_look.h"

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

#include <nlohmann/json_fwd.hpp>

class QAbstractButton;
class QEvent;
class QAbstractItemView;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTabBar;
class QWidget;
class QWidgetAction;

// Push buttons of the window forms: a rounded grey border over a white to
// blue gradient, lighter when hovered, reversed when pressed.
inline const QString button_look_style = QStringLiteral(
    "QPushButton{border: 1px solid #8f8f91; border-radius: 5px;"
    " background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #BAD0E7);}"
    "QPushButton:hover{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC);}"
    "QPushButton:pressed{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8);}"
    "QPushButton:disabled{color: #8f8f91;}");
// Colour of the button bar at the bottom of a dialog.
inline const QString dialog_bar_colour = QStringLiteral("#DBE4EE");
// Selection colour of views, combo boxes and menus.
inline const QString selection_colour = QStringLiteral("#BAD0E7");

// The program's look on the whole application: the font "Segoe UI" of
// taille_police points, the Fusion style with disabled icons drawn faded
// (a disabled button reads as off whatever its icon's colours), and white
// tooltips. The program sets it at start; tests that look at windows too.
void install_program_look();

// Gives a dialog the program's look: white background, the button look on
// its push buttons and, when given, the bar colour on its bottom bar.
// extra_style is appended to the dialog's style sheet.
void apply_dialog_look(QWidget* dialog, QWidget* bottom_bar = nullptr, const QString& extra_style = QString());

// Selection colour #BAD0E7 in the active and inactive state, black selected
// text in the active state.
void changer_apparence_selection(QWidget* widget);
// The inactive selection colours become the active ones (a selection stays
// visible without the focus); font size 10, family unchanged. Returns the palette.
QPalette changer_selection_apparence(QWidget* widget);
// changer_apparence_selection, then the font "Segoe UI" 10, and cells and
// tooltips that lay out a bounded part of a long text (bound_view_texts).
void get_look_tableview(QAbstractItemView* view);
void get_look_treeview(QAbstractItemView* view);
// The font "Segoe UI" of that point size.
void changer_police(QWidget* widget, int size);
// Active highlight colour dark blue.
void set_appareance_button(QWidget* widget);
// Gives a button a new text and keeps its shortcut: Qt 5 gives a button the
// shortcut of each new text's mnemonic (none without "&"), which would drop
// a Ctrl+S set before a translation or a change of mode.
void set_button_text(QAbstractButton* button, const QString& text);
// Selection colours, white background and the program's font on a combo box,
// its line edit and its drop-down list; any other widget is left alone.
void get_look_combobox(QWidget* combo);
// The drop-down list of a combo box (and the list of its completer) opens
// at least as wide as its longest entry, so that no entry shows cut.
void list_fits_entries(QComboBox* combo);
// Highlights the bracket matching the selected one in a formula field, and
// clears every highlight otherwise.
void selectionner_parentheses(QPlainTextEdit* editor);

// The screen point of the widget's bottom-left corner.
QPoint find_global_point(QWidget* widget);
// Places the pop-up under the button, right-aligned with it when it would
// pass the screen's right edge (or left_force), above it when it would pass
// the bottom. The caller shows it.
void move_widget_ss_bouton(QWidget* button, QWidget* popup, bool left_force = false);
// The title row shared by the program's menus: bold " ---  title  --- ",
// 24 pixels high, at least 300 wide, on the given background.
QWidgetAction* menu_title_action(QWidget* parent, const QString& title, const QString& background);

// The last 10 distinct entries of a list of used entries (oldest first), sorted.
QStringList get_lastest_used(const QStringList& used);
// The 10 most used distinct entries (ties keep the order of first use), sorted.
QStringList get_most_used(const QStringList& used);
// True when the image file is small enough for an icon (10000 bytes at most);
// otherwise false, with a message when asked.
bool get_image_dimensions(const QString& image_path, bool message = true);
// Badge look and tooltip of a label showing an attribute number, by range.
void set_appearance_number(QLabel* label);
// "123", "0,0" or "ABC" on the type button or label of an attribute row, by
// editor kind; other widgets only take the tooltip.
void set_appearence_type(QWidget* widget, const QString& editor_kind);

// Fits the window to the available area of the parent's screen (90 % of it
// when larger) and places it: a window whose property "ismaximized_on" is true
// goes to the left edge at height 0; one that passes an edge is centred on
// the screen; otherwise with always_center it is centred on its parent.
// False when either is null.
bool move_window_tool(QWidget* parent, QWidget* window, bool always_center = false);

// Places a tool window against its parent as move_window_tool does, shows it
// maximised or at its own size, and brings it to the front.
void show_tool_window(QWidget* parent, QWidget* window, bool maximized);

// The frame that the window system adds around a shown window may pass the
// available area of its screen: the window gives up that much of its size
// and moves inside the area. A maximised window is left alone.
void keep_frame_on_screen(QWidget* window);

// Puts a popup just below a tab of the window's tab bar: from the tab's left
// edge when it fits in the window's width, else ending at the tab's right edge.
void place_under_tab(const QTabBar* bar, const QWidget* window, int index, QWidget* popup);
// Follows a window's maximized state on its state changes: the flag, and
// the property "ismaximized_on" read above; a shown window that is no longer
// maximized is placed again on its screen.
void window_state_follow(QWidget* window, const QEvent* event, bool& maximized);
// Stores a window's "width", "height" and "ismaximized_on" in its settings:
// while maximized, the size of its screen, so that it opens as large again.
void window_size_store(nlohmann::ordered_json& datas, const QWidget* window, bool maximized);

// The available area of the screen that shows the widget (the primary screen
// when it shows on none).
QRect available_screen_geometry(const QWidget* widget);
// Replaces how the available area is found (tests give a fixed screen); an
// empty function restores the real screens.
using ScreenGeometryProvider = std::function<QRect(const QWidget* widget)>;
void set_screen_geometry_provider(ScreenGeometryProvider provider);
// True while a provider replaces the real screens.
bool screen_geometry_provided();
