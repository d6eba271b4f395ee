#pragma once
// What the attribute models window and the formula favourites manager share:
// a window of tabs, one per entry (a number of fixed entries first, then the
// user's), with a last "+" tab that adds an entry; the popup under a tab that
// gives an entry its title and icon, and the one that asks before a tab is
// deleted; the tab tooltips with their keys F6 to F12; moves, clicks, the tab
// menu and the keys; the window's size and place; saving the entries and the
// window's settings, and the question when it closes with changes. Each
// window keeps what differs: its form, its pages, its files and what a
// change of an entry means for its pages.
#include <nlohmann/json_fwd.hpp>

#include <QString>
#include <QStringList>
#include <QWidget>

class BoundedTabBar;
class BoundedTabWidget;
class ModelsTabDel;
class MyContextMenu;
class QAbstractButton;
class QTabWidget;
class TabTitlePopup;

// The page of an entry's tab: the entry's title and icon, and whether its
// own content changed since the window's file was last written.
class TabbedPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Translates the page's texts again, after a change of language.
    virtual void retranslate() = 0;

    QString nom_onglet;
    QString icone_onglet;
    bool modification_en_cours = false;
};

class TabbedManager : public QWidget {
    Q_OBJECT
    // Read by move_window_tool: a maximised window goes to the screen's top left.
    Q_PROPERTY(bool ismaximized_on MEMBER ismaximized_on)
public:
    ~TabbedManager() override;

    // The page of an entry tab; null for "+" and outside.
    TabbedPage* entry_page(int index) const;
    // The tooltip of an entry tab: the title and, for the first seven, the key F6 to F12.
    static QString tab_tooltip(const QString& title, int index);

    // ---------------------------------------------------------------------
    // Tabs.

    // Appends the "+" tab: an empty page with the add icon, no text, no tooltip.
    void onglet_ajouter_button_add();
    // A new user entry, then the title popup under its tab.
    void onglet_ajouter();
    // Makes the tab of a user entry current and opens the title popup under it.
    void onglet_renommer_afficher(int index);
    // The close button of a user tab: asks with the delete popup under it.
    void onglet_suppression(int index);
    // Deletes the user entry at that index at once.
    void onglet_suppression_action(int index);
    // A user tab was dragged: the titles follow the tabs as they now stand.
    void onglet_deplacement(int from, int to);
    // Every entry tab's tooltip again; "+" none.
    void tab_redefine_shortcut();
    // Places a popup just below a tab, starting at its left edge, or ending
    // at its right edge when it would pass the window's.
    void onglet_placement_widget(int index, QWidget* popup);
    // A click on a tab: "+" adds an entry, an entry tab lets its page refresh.
    void onglet_clic(int index);
    // A double click: outside every tab adds an entry, on a user tab opens the title popup.
    void onglet_double_clic(int index);
    void onglet_afficher_menu(const QPoint& position);
    // The tab menu at a point of the tab widget, built apart from being
    // shown; null over "+" (the caller deletes it).
    MyContextMenu* onglet_menu_creation(const QPoint& position);
    // The popups' and the pages' texts again; the window's own form first,
    // the fixed entries' titles after it.
    void retranslate();

    // ---------------------------------------------------------------------
    // Files.

    // Writes the entries' file from the tabs (the entries the loading could
    // not use named first) and clears the pages' flags; a failed write keeps
    // them and is shown. False then.
    bool save_entries();
    // Writes the window's settings: the remembered tab when saved, the size
    // and whether the window is maximised.
    void save_settings(bool saved);
    // Enregistrer: the settings, the entries, then closes; a failed write of
    // the entries keeps the window open with its changes.
    void save_and_close();
    // Whether an entry was added, deleted, moved or edited, or a page changed
    // (a title being typed counts, once stored).
    bool has_changes();

    BoundedTabBar* tab_bar = nullptr;
    // An entry was added, deleted, moved or given another title or icon.
    bool change_made = false;
    bool ismaximized_on = false;

Q_SIGNALS:
    // A help article asked for from one of the window's menus.
    void help_request(const QString& short_link);

protected:
    // The texts of the tab menu, in the window's own words.
    enum class MenuEntry { add, edit, remove };

    // fixed_tabs: the entries before the user's, never edited, moved nor
    // deleted; menu_tooltips: the tab menu's entries show their title as tooltip.
    TabbedManager(QWidget* main_window, int fixed_tabs, bool menu_tooltips);

    // Wires the window's form once it is built: its tab widget (with a
    // BoundedTabBar), its two buttons, its title popup and its delete popup
    // (both children of the tab widget), and the files it keeps (entries,
    // settings). Takes the size and the maximised state from the settings.
    void manager_setup(BoundedTabWidget* tabs, QAbstractButton* save, QAbstractButton* quit,
                       TabTitlePopup* title_popup, ModelsTabDel* del_popup, const QString& entries_file,
                       const QString& settings_file);
    QTabWidget* tabs() const { return m_tabs; }
    // Removes every tab, their pages with them, and empties the titles.
    void clear_tabs();
    // Places the window against a parent's screen and shows it as it stands.
    void show_placed(QWidget* parent);
    // The title popup's answer for the current tab: a new title takes the old
    // one's place (titles, tab text, tooltip, page), another icon shows on
    // the tab. False, with nothing done, when the current tab is no user
    // entry or the old title is no entry's.
    bool title_icon_apply(const QString& old_title, const QString& new_title, const QString& icon);

    // What each window does its own way.
    // Adds a user entry with its default title and icon; returns its title.
    virtual QString entry_add() = 0;
    // Opens the title popup (already placed) on the page's entry.
    virtual void title_popup_open(TabbedPage* page) = 0;
    // Writes the entries' file; false with the reason when it was not written.
    virtual bool entries_write(QString* reason) = 0;
    virtual QString menu_text(MenuEntry entry) const = 0;
    // The window's own form's texts again.
    virtual void form_retranslate() = 0;
    // The title of a fixed entry in the current language; empty for an entry
    // whose title is the user's.
    virtual QString fixed_entry_title(int index) const { Q_UNUSED(index) return QString(); }
    // One line of the window's log.
    virtual void log(const QString& method, const QString& text) const = 0;
    // Before an entry's page goes, and once it is gone.
    virtual void entry_removing(TabbedPage* page) { Q_UNUSED(page) }
    virtual void entry_removed(int index);
    // Around the change of an entry's title (the titles, the tab and the page
    // hold the new title when entry_renamed runs).
    virtual void entry_renaming(TabbedPage* page, const QString& old_title, const QString& new_title);
    virtual void entry_renamed(TabbedPage* page, const QString& old_title, const QString& new_title);
    // After the entries changed place.
    virtual void entries_moved() {}
    // A click on the tab of an entry.
    virtual void entry_tab_clicked(int index) { Q_UNUSED(index) }
    // Before the entries are looked at for changes or saved: what is being
    // typed is stored.
    virtual void edits_commit() {}
    // The window's own keys of its settings, before the size (saved: the
    // window is being saved, not left with its changes dropped) and after it.
    virtual void settings_before_size(nlohmann::ordered_json& datas, bool saved) { Q_UNUSED(datas) Q_UNUSED(saved) }
    virtual void settings_after_size(nlohmann::ordered_json& datas) { Q_UNUSED(datas) }

    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QWidget* tqe = nullptr;
    // The titles of the entry tabs in tab order ("+" left out).
    QStringList tab_titles;
    // Entries of the file the loading could not use, named to the user before the next save.
    QStringList dropped_entries;
    const int fixed_tabs;

private:
    const bool m_menu_tooltips;
    QTabWidget* m_tabs = nullptr;
    TabTitlePopup* m_title_popup = nullptr;
    ModelsTabDel* m_del_popup = nullptr;
    QString m_entries_file;
    QString m_settings_file;
};
