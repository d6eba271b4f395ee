#pragma once
// One library in use, as a tab of the library window: the library read by
// the converter of its kind into a read-only tree, a details table of the
// selected material or component, a search with the options popup of the
// main tree, the hand-over of chosen items and attributes to the open
// catalog (mode "Ajout") or of one attribute value to the search-and-replace
// window (mode "Replace"), and the synchronisation of attribute values from
// the library into the catalog.
#include "catalog/item_ref.h"
#include "foundation/widgets/form_access.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class ClipboardDatas;
class ConvertTemplate;
class CatalogDatas;
class Hierarchy;
class Library;
class LoaderThread;
class LibrarySynchro;
class MyQstandardItem;
class LoadingSplash;
class MyContextMenu;
class QDragEnterEvent;
class QFrame;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class SearchFiterWidget;
class TectoraDatas;

// The tab's form, built in code.
class Ui_LibraryTab {
public:
    void setupUi(QWidget* LibraryTab);
    void retranslateUi(QWidget* LibraryTab);

    QGridLayout* layout = nullptr;
    QFrame* actionbar = nullptr;
    QPushButton* library_refresh = nullptr;
    QPushButton* library_expand_all = nullptr;
    QPushButton* library_collapse_all = nullptr;
    QPushButton* library_synchro = nullptr;
    QWidget* search_widget = nullptr;
    QLineEdit* search_line = nullptr;
    QPushButton* search_bt = nullptr;
    QLabel* library_refresh_title = nullptr;
    QLabel* library_expand_title = nullptr;
    QLabel* library_synchro_title = nullptr;
    QLabel* library_search_title = nullptr;
    QLabel* end_title = nullptr;
    QSplitter* bible_splitter = nullptr;
    Hierarchy* hierarchy = nullptr;
    QTableView* library_details = nullptr;
    QFrame* fond = nullptr;
    QLabel* add_possibilities_title = nullptr;
    QLabel* add_possibilities_colon = nullptr;
    QPushButton* folder = nullptr;
    QPushButton* material = nullptr;
    QPushButton* component = nullptr;
    QPushButton* attribute = nullptr;
    QPushButton* none = nullptr;
    // Shown while the library is read.
    QLabel* loading_title = nullptr;
    QProgressBar* loading_progress = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* quit = nullptr;
};

class LibraryTab : public QWidget {
    Q_OBJECT
public:
    LibraryTab(Library* widget_library, const QString& bdd_type, const QString& bdd_path_file,
               const QString& title);
    ~LibraryTab() override;

    // ---- Loading and browsing (library_tab.cpp) ----

    // Refreshes what the tab offers for its mode and current item.
    void mode_manage();
    // The "Ajout possible" indicators for the catalog's current item.
    void creation_bottom_message();
    // Text, tooltip and state of the add button.
    void manage_add_button();
    // Reads the library with the converter of its kind into the tree. The
    // reader runs on a thread of its own over a copy of the host data, so
    // that the windows stay in use; the tab shows that it reads, and takes
    // the tree when the reader is done (library_load_taken). A kind without
    // a converter gives an empty tree at once. Nothing while a load of this
    // tab is running.
    void loading_model();
    bool loading_running() const { return m_loading; }
    // Blocks until the running load is over and takes its result.
    void loading_wait();
    // Installs the tree a load built, brings back to the host data what the
    // reading added, then shows the reader's messages and errors.
    void library_load_taken(LoaderThread* load);
    void library_load_end();
    // The converter's error lines in one warning; nothing for none.
    void library_error_show(const QStringList& errors);
    // Shows the busy splash centred on the library window.
    void progression_show(const QString& message);
    void progression_hide();
    void library_hierarchy_selection_changed();
    // Empties the details table and restores its column titles.
    void details_clear();
    void details_header_manage();
    void details_selected();
    void library_hierarchy_double_clicked(const QModelIndex& index);
    // The tree's context menu, built apart from being shown (the caller owns it).
    MyContextMenu* hierarchy_menu_creation();
    void library_hierarchy_menu_show(const QPoint& point);
    void expand_menu_show();
    void collapse_menu_show();
    // The details context menu for a point of the table's viewport; null when
    // no menu opens there (the caller owns it).
    MyContextMenu* details_menu_creation(const QPoint& point);
    void details_menu_show(const QPoint& point);
    void copier_la_valeur(const QString& text);
    // Ends any search, empties the details and reads the library again.
    void library_refresh();
    void retranslate();

    // Search.
    void search_filter_show();
    void search_filter_changed();
    void search_action(bool update);
    void search_refresh();
    void search_line_changed();
    void search_filter_enter_pressed();
    void get_search_current_text();
    void search_text(const QString& text);
    void search_clear();
    bool search_active() const;

    // ---- Taking items and attributes (library_tab_take.cpp) ----

    void ajouter_datas();
    void ajouter_datas_action();
    // Whether the tree's selection may be taken into the catalog's current item.
    bool verification_possibility();
    // Whether an element of that code may be added to the catalog's current item.
    bool possibility(const QString& type) const;
    // Whether the library's kind offers elements of that code.
    bool kind_allows(const QString& type) const;
    bool remplacer_verif_possibilite() const;
    void add_items_action();
    // The three cells of a row of the library cloned with new guids, the
    // first with its sub-rows (its own links left out) and, for a component,
    // its default quantity formula; empty when a cell is not a catalog cell.
    QList<QStandardItem*> copier_recherche_colonnes(QStandardItem* parent, int row) const;
    // Gives a component without 267 the default formula of its unit.
    void formula_add(QStandardItem* component) const;
    void add_attributes_action();
    // Appends one single or group entry; false when it could not be completed.
    bool add_clipboard(const QString& title, const QList<QPair<QString, QString>>& members,
                       const QMap<QString, QList<QStandardItem*>>& rows, ClipboardDatas& clipboard) const;
    void remplacer_choisir_attribut();

    // ---- Synchronisation (library_tab_synchro.cpp) ----

    void library_synchro_clicked();
    // Type code -> offered numbers over all items; refills the all-lists.
    QMap<QString, QStringList> get_attributes_all();
    QStringList get_attributes(const QList<QStandardItem*>& items, const QString& type);
    // The same over the selection; refills the selection lists.
    QMap<QString, QStringList> get_attributes_selection();
    void get_attributes_child_selection(QStandardItem* item, QStringList& folders, QStringList& materials,
                                        QStringList& components);
    void library_synchro_started(bool selection, const QStringList& folders, const QStringList& materials,
                                 const QStringList& components, bool creation);
    // The changes made for one item type.
    int library_synchro_action(const QList<QStandardItem*>& items, const QStringList& numbers,
                               const QString& type, bool creation);

    Library* widget_library = nullptr;
    TectoraDatas* tectora = nullptr;
    CatalogDatas* catalog = nullptr;
    Hierarchy* hierarchy = nullptr;
    Hierarchy* hierarchy_main = nullptr;
    QString bdd_type;
    QString bdd_path_file;
    QString title;
    QString current_mode = QStringLiteral("Ajout");
    // The catalog item additions go to, or the catalog model's invisible
    // root; found again at each use, it reads as none once its row is gone.
    ItemRef current_qs;
    bool details_select = false;
    // False after the catalog refused the items this tab handed over.
    bool close_ui = true;
    SearchFiterWidget* search_filter_widget = nullptr;
    QStandardItemModel* library_detail_model = nullptr;
    QStringList library_detail_titles_list;
    LibrarySynchro* widget_synchro = nullptr;
    // The library items of the last synchronisation start, for its run;
    // a refresh may replace the tree meanwhile.
    QList<ItemRef> folders_all_list;
    QList<ItemRef> materials_all_list;
    QList<ItemRef> component_all_list;
    QList<ItemRef> folders_select_list;
    QList<ItemRef> materials_select_list;
    QList<ItemRef> component_select_list;
    // Loads started, finished or not.
    int load_requests = 0;

Q_SIGNALS:
    // Items taken from the library, and the cut items (always empty).
    void ajouter_signal(ClipboardDatas* copy, ClipboardDatas* cut);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    // The current item when it is a folder, material, component or link of
    // the catalog; null otherwise (the root, none, or gone).
    MyQstandardItem* current_element() const;
    void loading_show(bool shown);
    bool m_loading = false;
    QPointer<LoaderThread> m_load;

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_LibraryTab* ui = nullptr;
    template <class> friend struct FormAccess;
};
