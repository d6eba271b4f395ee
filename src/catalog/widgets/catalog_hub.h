#pragma once
// What the catalog controller needs of the main window and its form: the
// tree view, the attributes panel list, the search widgets it switches off,
// the four undo and redo buttons, the status bar, the loading splash, the
// window title, the recent-catalog button, the window's own settings, the
// keyboard state of a save click and the new-catalog window in its modify
// mode. The main window implements it; tests give a small fake with a real
// tree view and real buttons.
#include <QString>
#include <QStringList>
#include <Qt>

class Hierarchy;
class QAbstractButton;
class QLineEdit;
class QListWidget;
class QWidget;

class CatalogHub {
public:
    virtual ~CatalogHub() = default;

    // The catalog tree view; it owns the model of the open catalog.
    virtual Hierarchy* hierarchy() = 0;
    // The attributes panel list, emptied when a catalog is opened.
    virtual QListWidget* attributes_detail() = 0;
    // The checkable button of the formula-error search: a click on it while
    // it is off ends that search.
    virtual QAbstractButton* search_error_bt() = 0;
    // The checkable button of the text search: a click on it while it is off
    // ends the search. Null when the window offers none.
    virtual QAbstractButton* search_bt() { return nullptr; }
    // The search text.
    virtual QLineEdit* search_line() = 0;
    // The undo and redo buttons with their list buttons.
    virtual QAbstractButton* undo_bt() = 0;
    virtual QAbstractButton* undo_list_bt() = 0;
    virtual QAbstractButton* redo_bt() = 0;
    virtual QAbstractButton* redo_list_bt() = 0;

    // Shows one text in the status bar.
    virtual void statusbar_message(const QString& text) = 0;
    // Centres the loading splash on the main window and shows it with the title.
    virtual void loading_show(const QString& title) = 0;
    virtual void loading_hide() = 0;
    // Sets the window title from the controller's catalog path.
    virtual void catalog_load_title() = 0;
    // Enables the recent-catalogs button by the list of recent catalogs.
    virtual void open_list_manage(const QStringList& recent) = 0;
    // Stores the main window's own settings in "app_setting".
    virtual void app_save_datas() = 0;
    // The keyboard modifiers held at the time of the call (a save click).
    virtual Qt::KeyboardModifiers keyboard_modifiers() = 0;
    // Opens the new-catalog window in its mode "Modifier les paramètres", where
    // another host version or user data folder can be chosen; false when it
    // could not be opened.
    virtual bool new_catalog_modify() = 0;

    // ---------------------------------------------------------------------
    // Paste, attribute operations and queries (each has a neutral default so
    // a window that offers less still builds).

    // Refreshes the paste and paste-list buttons for an element code; a null
    // text switches both off.
    virtual void boutons_hierarchie_coller(const QString& code) { (void)code; }
    // Whether the library window is shown.
    virtual bool library_visible() { return false; }
    // Tells the library window that its current tab's add changed nothing
    // (ne_pas_fermer_ui), so the catalog is not marked changed for it.
    virtual void library_keep_pending() {}
    // The action bar widget of the main form, or null.
    virtual QWidget* actionbar() { return nullptr; }
    // The order of the attributes panel: 0 ascending or 1 descending, and 0
    // by number or 1 by name.
    virtual int attributes_order() { return 0; }
    virtual int attributes_order_col() { return 0; }
};
