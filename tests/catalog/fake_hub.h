#pragma once
// A stand-in for the main window as the catalog controller sees it: a real
// tree view and panel list, and a record of every intent.
#include "catalog/widgets/catalog_hub.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"

#include <QListWidget>

#include <optional>

namespace catalogtest {

class FakeHub : public CatalogHub {
public:
    FakeHub() { tree.set_bdd_type(QStringLiteral("Tectora - Quillon")); }

    Hierarchy* hierarchy() override { return &tree; }
    QListWidget* attributes_detail() override { return &panel; }
    bool formula_error_search_active() override { return formula_search_on; }
    void formula_error_search_end() override
    {
        formula_search_on = false;
        ++formula_search_ends;
    }
    bool text_search_active() override { return search_on; }
    // As the search bar: every row shows again.
    void text_search_end() override
    {
        search_on = false;
        tree.search_clear();
    }
    void search_text_clear() override { ++search_text_clears; }
    void undo_buttons_enable(bool enabled) override { undo_enabled = enabled; }
    void redo_buttons_enable(bool enabled) override { redo_enabled = enabled; }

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

    // Whether the undo (redo) buttons are enabled, or -1 before any intent.
    int undo_state() const { return undo_enabled ? int(*undo_enabled) : -1; }
    int redo_state() const { return redo_enabled ? int(*redo_enabled) : -1; }

    Hierarchy tree;
    QListWidget panel;
    bool formula_search_on = false;
    int formula_search_ends = 0;
    bool search_on = false;
    int search_text_clears = 0;
    std::optional<bool> undo_enabled;
    std::optional<bool> redo_enabled;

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
