#pragma once
// What the attributes panel needs of the main window: the sort state it keeps
// with its settings, the button refreshes, the formula editor, the library
// window, the attribute picker and the order window. Every call has a
// stand-alone default, so the panel also works (and is tested) without a
// main window; the main window overrides what it owns.
#include <QString>
#include <QStringList>

class Formula;
class FormulaFavorite;
class QWidget;

// The panel's sort order.
struct AttributesOrderState {
    int attributes_order = 0;      // 0 ascending, 1 descending
    int attributes_order_col = 0;  // 0 by number, 1 by name
    bool attributes_order_custom = false;
    // The custom order (number texts); filled only while the custom order is on.
    QStringList attributes_order_list;
};

// The saved custom order, "<settings folder>order_config.csv", as the order
// window reads it: its text split on ", ", blanks and line breaks around each
// number removed (empty when it holds no comma); the default order when the
// file does not exist.
QStringList order_read_config_file();

class AttributesPanelHub {
public:
    virtual ~AttributesPanelHub() = default;

    // The sort state; by default kept here.
    virtual AttributesOrderState attributes_order_state() const { return m_order; }
    virtual void set_attributes_order_state(const AttributesOrderState& state) { m_order = state; }

    // The window the panel's dialogs are placed against; null: the panel's own window.
    virtual QWidget* main_window() { return nullptr; }
    // Recomputes every button of the action bar.
    virtual void buttons_manage() {}
    // Refreshes the edit buttons after a click in the panel.
    virtual void attribut_clic() {}
    // Before the panel is cleared: a changed, open formula editor asks whether
    // to save. The number of the attribute it shows, empty when it is closed.
    virtual QString formula_selection_changed() { return QString(); }
    // Closes the formula editor window without a question (its changes were
    // offered for saving by formula_selection_changed).
    virtual void formula_editor_close() {}
    // Before another window opens: offers to save a changed formula and closes the editor.
    virtual void formula_widget_close() {}
    // The one formula editor the formula rows open; null: their editor button is off.
    virtual Formula* formula_editor() { return nullptr; }
    // The formula favourites manager the rows' favourites menus open; null: that entry is off.
    virtual FormulaFavorite* formula_favorites() { return nullptr; }
    // The library window follows the tree selection.
    virtual void library_selection_changed() {}
    // Opens the attribute picker for the selected element.
    virtual void attributs_ajouter() {}
    // The saved custom order.
    virtual QStringList order_read_config() { return order_read_config_file(); }
    // Opens the custom order window.
    virtual void order_show() {}

private:
    AttributesOrderState m_order;
};
