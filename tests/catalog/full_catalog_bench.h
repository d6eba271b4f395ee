#pragma once
// The controller on the catalog of every element kind, behind the fake main
// window, with scripted answers to its questions.
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "fake_hub.h"
#include "full_catalog.h"
#include "support/scripted_dialogs.h"

#include <QtTest>

namespace catalogtest {

struct Bench {
    testsupport::ScriptedMessages messages;
    FakeHub hub;
    CatalogDatas catalog;
    FullCatalog c;

    explicit Bench(TectoraDatas* tectora) : catalog(&hub, tectora)
    {
        hub.catalog = &catalog;
        c = build_full_catalog();
        hub.tree.loading_model(c.model);
        fill_name_lists(c.model);
    }
    ~Bench() { clear_name_lists(); }

    QStandardItemModel* model() const { return hub.tree.cat_model(); }
    void select(const QList<QStandardItem*>& items) { QVERIFY(hub.tree.select_list(items)); }
    QStandardItem* current() const { return hub.tree.get_current_qs(); }
    // The number of undo records, and the id of the newest one (-1: none).
    int records() const { return catalog.undo_list.action_dict.size(); }
    int newest() const
    {
        const auto ids = catalog.undo_list.action_get_list();
        return ids.isEmpty() ? -1 : ids.last();
    }
};

}  // namespace catalogtest
