#pragma once
// The title bar's catalog commands (new, open, recent catalogs, data path,
// save, save as) and the recent-catalogs popup.
#include "foundation/widgets/form_access.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class CatalogDatas;
class CatalogSaveQuestion;
class Mainwindow;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
class TectoraDatas;
class Ui_MainWindow;

// One category of the recent popup: its top-level row and its catalog rows.
class CatalogRecentCategory {
public:
    CatalogRecentCategory(const QString& title, const QString& filter_key, const QString& icon);
    void add_child(const QString& title, const QList<QStandardItem*>& cells);
    // Appends the child rows under the category, sorted by title, and returns
    // the category's three cells.
    QList<QStandardItem*> sort_and_add();

    QString categorie_data;
    QList<QStandardItem*> cells;
    QStringList titles;
    // Two catalogs of one title keep a row each.
    QMultiMap<QString, QList<QStandardItem*>> child;
};

// The recent-catalogs popup: the listed catalogs grouped by where they lie,
// filtered by category and host year; a click opens a catalog, opens its
// folder or removes it from the list.
class CatalogRecent : public QWidget {
    Q_OBJECT
public:
    explicit CatalogRecent(TectoraDatas* tectora, QWidget* parent = nullptr);

    // Rebuilds the list from the recent list and the installations, applies
    // the filter and shows the popup.
    void recent_show(const QString& catalog_path);
    // Rebuilds the list without showing the popup.
    void recent_fill(const QString& catalog_path);
    void recent_add_path(const QString& title, const QString& path, const QString& filter_key,
                         CatalogRecentCategory& category, bool locked = false);
    void recent_header_manage();
    void recent_item_clicked();
    void recent_button_clicked();
    void recent_load_settings();
    void recent_save_setting();
    void recent_save_list();
    void retranslateUi();

    // The filter pattern for the buttons on (keys "etc" ... "2026"); empty
    // when no category button is on (everything shows).
    static QString recent_filter_pattern(const QMap<QString, bool>& on, const QSet<QString>& demo_years,
                                         const QString& demo_title, const QString& other_title);
    // The titles of catalogs listed in one category: each file's name without
    // extension, followed, where two or more share it, by as much of the end
    // of their folders as tells them apart ("Demo (…/essai/catalogs)", or the
    // whole folder when nothing shorter does).
    static QStringList recent_titles(const QStringList& paths);
    // The demo catalog's name for an interface language.
    static QString demo_name(const QString& langue);
    // The nine button states by their settings keys.
    QMap<QString, bool> button_states() const;
    QPushButton* button(const QString& key) const;

    TectoraDatas* tectora = nullptr;
    QStandardItemModel* recent_model = nullptr;
    QSortFilterProxyModel* recent_filter = nullptr;
    QTreeView* hierarchy_recent = nullptr;
    QString catalog_path;
    QString other_title;
    QString demo_title;
    bool change = false;
    bool change_settings = false;
    QSet<QString> demo_year_set;

Q_SIGNALS:
    void recent_open_cat(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QList<QPair<QString, QPushButton*>> m_buttons;
    QSet<QString> m_years_shown;
};

class MainBar : public QObject {
    Q_OBJECT
public:
    // main_form: the main window's form, whose title-bar widgets the bar drives.
    MainBar(Mainwindow* tqe, Ui_MainWindow* main_form);

    Mainwindow* tqe = nullptr;
    CatalogDatas* catalog = nullptr;
    TectoraDatas* tectora = nullptr;
    CatalogRecent* recent_widget = nullptr;

    // The new-catalog window in its new, convert and modify modes.
    void catalogue_nouveau();
    void catalogue_importer();
    void catalogue_modifier_parametres();
    // Opens the new-catalog window in one mode after the save question;
    // true when it was shown.
    bool new_catalog_open(bool new_catalog, bool modify, bool convert);
    void catalog_open_browse();
    void menu_cat_recent_show();
    // Opens a catalog after the save question; it is checked first. False
    // when it was not opened.
    bool catalog_open_file(const QString& path);
    // Writes the open catalog under another path. False when nothing was written.
    bool catalog_save_as();

private:
    // Closes the formula editor and asks to save; null to stop. The command
    // runs while the answer lives: a No leaves the catalog changed unless a
    // load replaced it meanwhile.
    std::unique_ptr<CatalogSaveQuestion> guard();
    // Loads a checked catalog; false when it is not one or did not load.
    bool load_checked(const QString& path);
    QStringList shortcut_places() const;

    // The main window's form (the tests reach it through FormAccess).
    Ui_MainWindow* ui = nullptr;
    template <class> friend struct FormAccess;
};
