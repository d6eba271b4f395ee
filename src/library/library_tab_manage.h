#pragma once
// The library window's management tab "Gestion": the registered libraries,
// narrowed to one group of kinds, kept in "library_config"; its commands add
// (dialog or drop), modify, delete and put libraries in or out of use, which
// opens or closes their tabs. It also keeps its sort order, group, current
// library and the window's size in "library_setting".
//
//   library_tab_manage.cpp           form, loading, saving, rows, categories
//   library_tab_manage_commands.cpp  add, drop, modify, delete, use, menus
#include "foundation/widgets/form_access.h"
#include "library/library_config.h"

#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

#include <nlohmann/json.hpp>

class Library;
class LibraryModify;
class MyContextMenu;
class QFrame;
class QHBoxLayout;
class QHeaderView;
class QMimeData;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QVBoxLayout;

class Ui_LibraryTabManage {
public:
    void setupUi(QWidget* LibraryTabManage);
    void retranslateUi(QWidget* LibraryTabManage);

    QVBoxLayout* layout = nullptr;
    QFrame* actionbar = nullptr;
    QPushButton* library_add = nullptr;
    QPushButton* library_modify = nullptr;
    QPushButton* library_del = nullptr;
    QPushButton* library_help = nullptr;
    QLabel* titre_edition = nullptr;
    QLabel* titre_o_aide = nullptr;
    QLabel* end_title = nullptr;
    QTableView* category = nullptr;
    QTableView* library = nullptr;
    QFrame* fond = nullptr;
    QPushButton* quit = nullptr;
};

class LibraryTabManage : public QWidget {
    Q_OBJECT
public:
    static constexpr int icon_col = 0;
    static constexpr int title_col = 1;
    static constexpr int bdd_path_col = 2;
    static constexpr int bdd_type_col = 3;
    static constexpr int used_col = 4;

    explicit LibraryTabManage(Library* widget_library);
    ~LibraryTabManage() override;

    // ---------------------------------------------------------------------
    // The list (library_tab_manage.cpp).

    // Reads "library_config", lists its libraries, opens the tabs of those in
    // use in their stored order and restores sort, group and current library.
    void library_initialize();
    // Empties the table after the window has dropped its tabs.
    void library_reset();
    void library_save_action();
    void library_save_setting();
    // Writes "library_config" from the table; nothing before the list was
    // read. False when the file could not be written.
    bool library_save_config();
    // The path of the library with exactly that title.
    std::optional<QString> find_bdd_path_file(const QString& title) const;
    // Appends a library; false for a kind outside the 19.
    bool library_add_action(const QString& title, const QString& bdd_path_file, const QString& bdd_type,
                            bool used = false);
    void category_changed();
    bool catagory_choose(const QString& kind);
    bool library_select_row(const QString& title);
    bool library_select_row_by_qm(const QModelIndex& source_index);
    // The cell of the index's row in column of the index's own model, or its
    // text with value; null or an empty value when there is none.
    QStandardItem* find_qm(const QModelIndex& index, int column) const;
    std::optional<QString> find_qm_text(const QModelIndex& index, int column) const;
    QStandardItem* find_qm_title(const QString& title) const;
    int get_index_tab_by_name(const QString& title) const;
    void library_scroll();
    void library_buttons_refresh();
    void library_button_creation(const QModelIndex& proxy_index, const QString& state);
    QHeaderView* library_header_manage();
    // The current row as an index of the source model (invalid when none).
    QModelIndex current_source_index() const;
    void retranslate();

    // ---------------------------------------------------------------------
    // Commands (library_tab_manage_commands.cpp).

    void library_add_clicked();
    void library_add_drop(const QString& bdd_type, const QString& bdd_path_file, const QString& title);
    QStringList library_find_all_titles() const;
    static QString library_find_title(const QString& title, const QStringList& titles);
    // The default title of a new library, "Bible externe 01", made free.
    QString library_default_title() const;
    void library_modify_clicked();
    void library_modify_tab(const QString& title);
    void library_modify_show(const QModelIndex& source_index);
    void library_modify_action(const QString& bdd_type, const QString& bdd_path_file, const QString& new_title,
                               const QString& old_title);
    void library_delete_clicked();
    void library_used_clicked();
    void library_used_changed(int tab_index);
    void library_used_action(const QModelIndex& source_index);
    // The delete button is on for a current library not in use, the modify
    // button for any current library.
    void library_used_manage(const QString& state);
    void library_selection_changed(const QModelIndex& current);
    void library_double_clicked(const QModelIndex& index);
    void library_help_show();
    // The help menu; null when neither guide exists (after the message).
    MyContextMenu* library_help_creation();
    void library_menu_show(const QPoint& position);
    MyContextMenu* library_menu_creation();
    // Whether a dropped path may be registered: not yet registered (its row
    // then becomes current) and recognised; with add it is appended. The
    // detector's refusal is left in error.
    bool drop_check_valide_bdd(const QString& path, bool add, QString* error = nullptr);

    Library* widget_library = nullptr;
    QWidget* tqe = nullptr;
    LibraryModify* widget_library_modify = nullptr;
    QStandardItemModel* category_model = nullptr;
    QStandardItemModel* library_model = nullptr;
    QSortFilterProxyModel* library_filter = nullptr;
    bool initialize_ok = false;
    // Titles of members the reading left out, named to the user before the next save.
    QStringList dropped_members;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void log_manage(const QString& method, const QString& text) const;
    void set_headers();
    // The category list's header and rows in the current language.
    void set_category_labels();
    // Marks a row whose file was not found, or whose format is no longer
    // read (library_config::is_retired_format), or clears the mark.
    void row_availability(int source_row, bool available);
    // Whether the row's library is of a format no longer read.
    bool row_retired(int source_row) const;
    void set_used_cell(QStandardItem* cell, bool used);
    void set_kind_cells(int source_row, const QString& kind);
    // The one local file a drag carries, in the program's form; empty otherwise.
    static QString drag_path(const QMimeData* data, bool* single);
    bool drag_verdict(const QMimeData* data);
    QString m_drag_path;
    bool m_drag_ok = false;

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_LibraryTabManage* ui = nullptr;
    template <class> friend struct FormAccess;
};
