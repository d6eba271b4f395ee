#pragma once
// What the catalog controller needs of the main window: its two views (the
// catalog tree and the attributes panel list), and intents the window
// carries out its own way: end a search, clear the search text, enable the
// undo and redo buttons, show a status text or the loading splash, refresh
// the title, the recent-catalog button and the paste buttons, store the
// window's settings, open the new-catalog window in its modify mode. The
// main window implements it; tests give a small fake with a real tree view
// that records the intents.
#include <QString>
#include <QStringList>
#include <Qt>

class Hierarchy;
class QListWidget;
class QWidget;

class CatalogHub {
public:
    virtual ~CatalogHub() = default;

    // The catalog tree view; it owns the model of the open catalog.
    virtual Hierarchy* hierarchy() = 0;
    // The attributes panel list, emptied when a catalog is opened.
    virtual QListWidget* attributes_detail() = 0;
    // Empties the panel at once, its editors gone before the host data whose
    // lists they show is reloaded.
    virtual void attributes_panel_release() {}
    // Builds the panel again for the tree's selection.
    virtual void attributes_panel_rebuild() {}
    // Whether the formula-error search is on.
    virtual bool formula_error_search_active() = 0;
    // Ends the formula-error search: its button goes off and the tree shows
    // every row again.
    virtual void formula_error_search_end() = 0;
    // Whether a text search is on; ending it shows every row again. A window
    // without text search keeps the defaults.
    virtual bool text_search_active() { return false; }
    virtual void text_search_end() {}
    // Empties the search text.
    virtual void search_text_clear() = 0;
    // Enables (or disables) the undo button with its list button, and the
    // redo pair.
    virtual void undo_buttons_enable(bool enabled) = 0;
    virtual void redo_buttons_enable(bool enabled) = 0;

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
    // Whether that window exists, so that a question offers it only then.
    virtual bool new_catalog_modify_available() { return true; }
    // Recomputes the enabled state of every button from the open catalog and the selection.
    virtual void buttons_manage() {}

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
    // Whether the widget is the main form's action bar (a search started
    // from there takes the selected element's name).
    virtual bool is_action_bar(const QWidget* widget) { (void)widget; return false; }
    // The order of the attributes panel: 0 ascending or 1 descending, and 0
    // by number or 1 by name.
    virtual int attributes_order() { return 0; }
    virtual int attributes_order_col() { return 0; }
};
