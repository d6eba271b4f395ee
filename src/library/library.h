#pragma once
// The library window "Bible externe": the management tab first, then one tab
// per library in use (at most ten). The main window builds it once, after
// the first catalog load, and shows it in mode "Ajout" (what is taken goes
// to the catalog tree's current item; the window stays modeless so the tree
// can be used beside it) or "Replace" (one attribute value goes back to the
// search-and-replace window, application-modal). Every catalog load and
// every language change closes it and drops its tabs; the next showing
// rebuilds them from the library list.
#include "catalog/item_ref.h"
#include "foundation/widgets/form_access.h"

#include <QString>
#include <QWidget>

class AttributesWidget;
class CatalogDatas;
class LibraryTab;
class LoadingSplash;
class LibraryTabBar;
class LibraryTabManage;
class ModelsTabDel;
class MyContextMenu;
class QGridLayout;
class QStandardItem;
class QTabWidget;
class TectoraDatas;

// The management tab and ten library tabs.
inline constexpr int tab_max_count = 11;

class Ui_Library {
public:
    void setupUi(QWidget* Library);
    void retranslateUi(QWidget* Library);

    QGridLayout* layout = nullptr;
    QTabWidget* librairies_tabs = nullptr;
};

class Library : public QWidget {
    Q_OBJECT
public:
    // tqe: the main window, on whose screen the window and its dialogs are
    // placed. The window is its child: the main window is application-modal,
    // and only its own windows take input beside it. Reads the size and state
    // of "library_setting"; no tab yet.
    Library(QWidget* tqe, TectoraDatas* tectora, CatalogDatas* catalog);
    ~Library() override;

    // Stores mode and item, builds the tabs from the library list when they
    // are not built, and shows the window on the tab last current.
    void show_library(QStandardItem* current_qs, QWidget* current_parent,
                      const QString& current_mode = QStringLiteral("Ajout"));
    // The catalog tree's current item changed: every library tab follows it.
    void hierarchy_selection_changed(QStandardItem* current_qs);
    void tab_changed(int index);
    // Appends the tab of a library in use; nothing when a tab has this title.
    void tab_add(const QString& title, const QString& bdd_path_file, const QString& bdd_type);
    // Takes the library tab at index out of the window and discards it.
    void tab_remove(int index);
    void tab_redefine_shortcut();
    void tab_renamed(const QString& old_title, const QString& new_title);
    void tab_delete_confirm_show(int index);
    void tab_moved(int from, int to);
    void tab_double_clicked(int index);
    void tab_menu_show(const QPoint& point);
    // The tab menu at a point of the tab widget, built apart from being shown;
    // null when it would hold its title row alone (the caller deletes it).
    MyContextMenu* tab_menu_creation(const QPoint& point);
    // Copies the folder's path with exactly Ctrl held, else opens the folder.
    static void tab_open_folder(const QString& folder_path);
    // Closes the window (saving its settings and the list) and drops every tab.
    void tabs_reset_all();
    void move_widget_under_tab(int index, QWidget* popup);
    void librairie_reception_valeur(const QString& number, const QString& value);
    // The add under way in the current library tab changed nothing.
    void ne_pas_fermer_ui();
    void retranslate();

    // The tooltip of a tab: the title and its key F7 to F12 for indexes 1 to 6.
    static QString tab_tooltip(const QString& title, int index);
    // The library tab at an index; null for the management tab and outside.
    LibraryTab* library_tab(int index) const;
    // The texts of the tabs, in order.
    QStringList tab_texts() const;
    int tab_count() const;
    // The text of the tab at index; empty outside.
    QString tab_text(int index) const;
    // Makes the tab at index current, when it is not.
    void tab_set_current(int index);
    // The busy splash of the tabs: the main window's when it gave one, else
    // one of the window's own.
    LoadingSplash* loading_splash();

    QWidget* tqe = nullptr;
    TectoraDatas* tectora = nullptr;
    CatalogDatas* catalog = nullptr;
    LibraryTabBar* tab_bar = nullptr;
    bool ismaximized_on = false;
    QString current_mode = QStringLiteral("Ajout");
    // The catalog item handed over last, for the tabs made later.
    ItemRef current_qs;
    int current_tab_index = 0;
    LibraryTabManage* widget_manage_tab = nullptr;
    ModelsTabDel* widget_library_del = nullptr;
    // Given by the main window: its busy splash and its attribute picker
    // (which the search options of the tabs open).
    LoadingSplash* loading = nullptr;
    AttributesWidget* attributes_widget = nullptr;

Q_SIGNALS:
    void choisir_attribut_signal(const QString& number, const QString& value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void tab_manager_creation();
    LoadingSplash* m_own_loading = nullptr;

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_Library* ui = nullptr;
    template <class> friend struct FormAccess;
};
