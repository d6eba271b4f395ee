#pragma once
// The project catalog updater: lists the Tectora projects of the current
// installation that hold a catalog of the open catalog's name, lets the user
// choose among them and replaces their copies by the open catalog (the files
// themselves are moved by CatalogUpdaterFiles). Made once by the main window
// and shown again by update_show; application-modal. It remembers its size,
// and per catalog the search, the sort order and the chosen projects.
#include "foundation/widgets/form_access.h"

#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

class CatalogDatas;
class QSortFilterProxyModel;
class QStandardItemModel;
class TectoraDatas;
class Ui_CatalogUpdate;

class CatalogUpdaterWidget : public QWidget {
    Q_OBJECT
public:
    // Columns of the project list.
    static constexpr int col_save_nom = 0;
    static constexpr int col_save_chemin = 1;

    CatalogUpdaterWidget(QWidget* main_window, TectoraDatas* tectora, CatalogDatas* catalogue);
    ~CatalogUpdaterWidget() override;

    // Fills the list for the open catalog and shows the window; when there is
    // nothing to show it tells why and stays hidden. True when shown.
    bool update_show();
    // 1 for a descending sort of the names, 0 otherwise.
    void order_changed(int section, Qt::SortOrder sort_order);
    void select_all();
    void select_none();
    // "Mettre à jour" is on while a row is selected, the select-all button
    // while the table shows a row.
    void update_buttons_manage();
    // Copies the open catalog into the selected projects and closes the window.
    void update_action();
    void update_save_setting();
    void update_save_config();
    void retranslate();

    QWidget* tqe = nullptr;
    CatalogDatas* catalogue = nullptr;
    TectoraDatas* tectora = nullptr;
    bool ismaximized_on = false;
    int order = 0;
    QStandardItemModel* projects_models = nullptr;
    QSortFilterProxyModel* projects_filter = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QModelIndexList selected_names() const;
    // The catalog paths of the selected rows, in selection order.
    QStringList selected_paths() const;
    void search_changed(const QString& text);

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_CatalogUpdate* ui = nullptr;
    template <class> friend struct FormAccess;
};
