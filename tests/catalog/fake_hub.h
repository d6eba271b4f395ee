#pragma once
// A stand-in for the main window as the catalog controller sees it: a real
// tree view, panel list, search widgets and undo buttons, and a record of
// every other call.
#include "catalog/widgets/catalog_hub.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace catalogtest {

class FakeHub : public CatalogHub {
public:
    FakeHub()
    {
        search_error.setCheckable(true);
        search_button.setCheckable(true);
        // As the search bar: a click that leaves the button off ends the search.
        QObject::connect(&search_button, &QAbstractButton::clicked, [this](bool checked) {
            if (!checked)
                tree.search_clear();
        });
        tree.set_bdd_type(QStringLiteral("Tectora - Quillon"));
    }

    Hierarchy* hierarchy() override { return &tree; }
    QListWidget* attributes_detail() override { return &panel; }
    QAbstractButton* search_error_bt() override { return &search_error; }
    QAbstractButton* search_bt() override { return &search_button; }
    QLineEdit* search_line() override { return &search; }
    QAbstractButton* undo_bt() override { return &undo; }
    QAbstractButton* undo_list_bt() override { return &undo_list; }
    QAbstractButton* redo_bt() override { return &redo; }
    QAbstractButton* redo_list_bt() override { return &redo_list; }

    void statusbar_message(const QString& text) override { statuses.append(text); }
    void loading_show(const QString& title) override
    {
        splash_titles.append(title);
        splash_shown = true;
    }
    void loading_hide() override { splash_shown = false; }
    void catalog_load_title() override { titles.append(catalog ? catalog->catalog_path : QString()); }
    void open_list_manage(const QStringList& recent) override { recent_lists.append(recent); }
    void app_save_datas() override { ++app_saves; }
    Qt::KeyboardModifiers keyboard_modifiers() override { return modifiers; }
    bool new_catalog_modify() override
    {
        ++modify_windows;
        return true;
    }

    // Whether both buttons of a pair are enabled (undo or redo), or -1 when they differ.
    int undo_state() const { return undo.isEnabled() == undo_list.isEnabled() ? int(undo.isEnabled()) : -1; }
    int redo_state() const { return redo.isEnabled() == redo_list.isEnabled() ? int(redo.isEnabled()) : -1; }

    Hierarchy tree;
    QListWidget panel;
    QPushButton search_error;
    QPushButton search_button;
    QLineEdit search;
    QPushButton undo;
    QPushButton undo_list;
    QPushButton redo;
    QPushButton redo_list;

    CatalogDatas* catalog = nullptr;  // read when the title is set
    QStringList statuses;
    QStringList splash_titles;
    bool splash_shown = false;
    QStringList titles;  // the catalog path at each title refresh
    QList<QStringList> recent_lists;
    int app_saves = 0;
    Qt::KeyboardModifiers modifiers;
    int modify_windows = 0;
};

}  // namespace catalogtest
