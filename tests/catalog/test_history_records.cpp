#include "catalog_rows.h"

#include "catalog/hierarchy_items.h"
#include "catalog/history_records.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "resources/resources_init.h"

#include <QHash>
#include <QSet>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using namespace catalogtest;

namespace {

// How many times each labelled cell was deleted: exactly once when it leaves
// for good, never while the tree still holds it.
QHash<QString, int> deletions;

class CountedInfo : public Info {
public:
    CountedInfo(const QString& text, const QString& label) : Info(text), m_label(label) {}
    ~CountedInfo() override { ++deletions[m_label]; }

private:
    QString m_label;
};

// A material row whose cells and 207 attribute row report their deletion under "<label>.*".
QList<QStandardItem*> counted_material_row(const QString& name, const QString& label)
{
    auto* material = new Material(name);
    material->appendRow(QList<QStandardItem*>{new Attribute("desc"), new CountedInfo("-1", label + ".index"),
                                              new CountedInfo("207", label + ".number")});
    return {material, new CountedInfo("desc", label + ".desc"), new CountedInfo("83", label + ".83")};
}

QList<QStandardItem*> counted_attribute_row(const QString& number, const QString& value, const QString& label)
{
    return {new Attribute(value), new CountedInfo("-1", label + ".index"), new CountedInfo(number, label + ".number")};
}

int deleted(const QString& label)
{
    int total = 0;
    for (auto it = deletions.cbegin(); it != deletions.cend(); ++it) {
        if (it.key().startsWith(label + QLatin1Char('.')))
            total += it.value();
    }
    return total;
}

// Fills a store with plain records that hold no cells.
void fill(ActionsData& store, int count)
{
    for (int i = 0; i < count; ++i)
        store.action_move_ele(QStringLiteral("Déplacement : %1").arg(i), new_guid(), i, i + 1);
}

// What the controller does when a record changes stores.
void move_record(ActionsData& from, ActionsData& to, int action_id)
{
    to.action_dict.insert(action_id, from.action_dict.value(action_id));
    from.supprimer_action(action_id);
}

}  // namespace

class TestHistoryRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }
    void init() { deletions.clear(); }

    void store_keeps_the_newest_fifty_in_order()
    {
        ActionsData store;
        fill(store, nb_max);
        const QList<int> first_fifty = store.action_get_list();
        QCOMPARE(first_fifty.size(), nb_max);

        const auto newest = store.action_cut_ele("Couper/Coller Folder : A", new_guid(), new_guid(), 0);
        const QList<int> kept = store.action_get_list();
        QCOMPARE(kept.size(), nb_max);
        QCOMPARE(kept.mid(0, nb_max - 1), first_fifty.mid(1));
        QCOMPARE(kept.last(), newest->action_id);
        QVERIFY(!store.action_dict.value(first_fifty.first()));
        QCOMPARE(store.action_dict.value(kept.first())->action_name, QStringLiteral("Déplacement : 1"));

        // Identities stay unique, within the store and against the dropped one.
        QSet<int> ids(kept.begin(), kept.end());
        ids.insert(first_fifty.first());
        QCOMPARE(ids.size(), nb_max + 1);

        // An identity that is not there changes nothing.
        QVERIFY(!store.supprimer_action(first_fifty.first()));
        QVERIFY(!store.supprimer_action(-1));
        QCOMPARE(store.action_get_list(), kept);

        QVERIFY(store.supprimer_action(kept.at(10)));
        QCOMPARE(store.action_get_list().size(), nb_max - 1);
        QVERIFY(!store.action_get_list().contains(kept.at(10)));

        store.action_clear();
        QVERIFY(store.action_get_list().isEmpty());
    }

    void records_keep_their_identity_between_stores()
    {
        ActionsData undo_list;
        ActionsData redo_list;
        fill(undo_list, 3);
        const QList<int> ids = undo_list.action_get_list();

        // Undo twice: the newest first, so the redo store ends with the older one.
        move_record(undo_list, redo_list, ids.at(2));
        move_record(undo_list, redo_list, ids.at(1));
        QCOMPARE(undo_list.action_get_list(), QList<int>({ids.at(0)}));
        QCOMPARE(redo_list.action_get_list(), QList<int>({ids.at(2), ids.at(1)}));
        QCOMPARE(redo_list.action_dict.value(ids.at(1))->action_id, ids.at(1));

        // A new record gets an identity no live record has.
        const auto fresh = undo_list.action_move_ele("Déplacement : x", new_guid(), 0, 1);
        QVERIFY(!ids.contains(fresh->action_id));

        // Moving to the other store does not trim it.
        fill(redo_list, nb_max);
        move_record(undo_list, redo_list, fresh->action_id);
        QCOMPARE(redo_list.action_dict.size(), nb_max + 1);
        QCOMPARE(redo_list.action_get_list().last(), fresh->action_id);
    }

    void labels_icons_and_tooltips()
    {
        ActionsData store;
        const QIcon up = get_icon(move_up_icon);
        const QIcon down = get_icon(move_down_icon);
        QVERIFY(!up.isNull());

        const auto equal_rows = store.action_move_ele("Déplacement : A", new_guid(), 3, 3);
        QCOMPARE(equal_rows->action_icon.cacheKey(), down.cacheKey());
        QCOMPARE(store.action_move_ele("m", new_guid(), 3, 4)->action_icon.cacheKey(), up.cacheKey());
        QCOMPARE(store.action_move_ele("m", new_guid(), 4, 3)->action_icon.cacheKey(), down.cacheKey());
        QCOMPARE(equal_rows->action_type, QStringLiteral("move_ele"));
        QCOMPARE(equal_rows->action_tooltips, QStringLiteral("Déplacement : A"));

        const auto modify = store.action_modify_attribute("[M] modification : @202@", "[M] modification : @202@\n     m --> m2",
                                                          new_guid(), {AttributeModifyData("202", "m")});
        QCOMPARE(modify->action_type, QStringLiteral("modifiy_attribute"));
        QCOMPARE(modify->action_tooltips, QStringLiteral("[M] modification : @202@\n     m --> m2"));
        QCOMPARE(modify->attribute_data.first().value_index_new, QStringLiteral("-1"));
        QVERIFY(!modify->attribute_data.first().guid_desc.has_value());

        const auto cut = store.action_cut_attribute("[M] Couper : @202@", new_guid(), new_guid(), {});
        QCOMPARE(cut->action_type, QStringLiteral("del_attribute"));
        QCOMPARE(cut->action_icon.cacheKey(), get_icon(delete_icon).cacheKey());

        // An added item lends its own icon.
        auto* folder = new Folder("Murs");
        QStandardItemModel model;
        model.appendRow(element_row(folder, folder_code, ""));
        const auto add = store.action_add_ele("Ajout Folder : Murs", folder);
        QCOMPARE(add->action_icon.cacheKey(), folder->icon().cacheKey());
        QCOMPARE(add->guid_current, folder->guid());
        QCOMPARE(add->row_current, 0);
        QVERIFY(add->guid_parent.isEmpty());

        QVERIFY(attribute_changes_valid(AttributeChanges{{"202", {"m", "m2"}}, {"207", {"", "x"}}}));
        QVERIFY(!attribute_changes_valid(AttributeChanges{{"202", {"m", "m2", "m3"}}}));
    }

    // A record owns the cells it holds out of the tree and nothing else:
    // whether it leaves a full store, a cleared store or the other store,
    // each cell is deleted once, or not at all while the tree holds it.
    void out_of_tree_cells_die_with_their_record()
    {
        auto model = std::make_unique<QStandardItemModel>();
        QStandardItem* root = model->invisibleRootItem();
        Folder* folder = add_folder(root, "F");
        folder->appendRow(counted_material_row("M1", "deleted"));
        folder->appendRow(counted_material_row("M2", "restored"));
        folder->appendRow(counted_material_row("M3", "undone"));
        ActionsData undo_list;
        ActionsData redo_list;

        // Records are reached through their stores only, as the controller does.
        // Delete M1: its record owns the row and the row's own children.
        const int row_m1 = 1;
        auto* m1 = folder->child(row_m1);
        const QList<QStandardItem*> m1_cells = folder->takeRow(row_m1);
        const int del_id =
            undo_list.action_del_ele("Supprimer Material : M1", folder->guid(), m1, row_m1, m1_cells)->action_id;
        QVERIFY(std::static_pointer_cast<ActionDelEle>(undo_list.action_dict.value(del_id))->qs_list.owned());

        // Delete M2, then undo: the cells go back to the tree, the record only names them.
        const QList<QStandardItem*> m2_cells = folder->takeRow(1);
        const int del2_id =
            undo_list.action_del_ele("Supprimer Material : M2", folder->guid(), m2_cells.first(), 1, m2_cells)->action_id;
        folder->insertRow(1, std::static_pointer_cast<ActionDelEle>(undo_list.action_dict.value(del2_id))->qs_list.give());
        move_record(undo_list, redo_list, del2_id);

        // Add M3's record, then undo it: the take-out hands the cells to the record.
        const int add_id = undo_list.action_add_ele("Ajout Material : M3", folder->child(2))->action_id;
        std::static_pointer_cast<ActionAddEle>(undo_list.action_dict.value(add_id))->qs_list.hold(folder->takeRow(2));
        move_record(undo_list, redo_list, add_id);
        QCOMPARE(deleted("undone"), 0);

        // A new record clears the redo store: M3's cells go, M2's stay in the tree.
        redo_list.action_clear();
        QCOMPARE(deleted("undone"), 4);
        QCOMPARE(deleted("restored"), 0);
        QCOMPARE(folder->child(1)->text(), QStringLiteral("M2"));

        // The delete record of M1 leaves the full store: its cells go with it.
        fill(undo_list, nb_max - 1);
        QCOMPARE(deleted("deleted"), 0);
        fill(undo_list, 1);
        QVERIFY(!undo_list.action_dict.value(del_id));
        QCOMPARE(deleted("deleted"), 4);

        // The tree's own cells die with the tree, once.
        undo_list.action_clear();
        model.reset();
        QCOMPARE(deleted("restored"), 4);
        QCOMPARE(deleted("deleted"), 4);
        QCOMPARE(deleted("undone"), 4);
    }

    void attribute_records_own_only_rows_out_of_the_tree()
    {
        auto model = std::make_unique<QStandardItemModel>();
        Material* origin = add_material(model->invisibleRootItem(), "M1");
        Material* target = add_material(model->invisibleRootItem(), "M2");
        origin->appendRow(counted_attribute_row("202", "m", "cut_origin"));
        origin->appendRow(counted_attribute_row("110", "1", "deleted"));
        target->appendRow(counted_attribute_row("111", "2", "added"));
        target->appendRow(counted_attribute_row("120", "x", "synchro"));

        // A cut moved the row: the origin row is out, the copy in the target is in the tree.
        AttributeCutData cut;
        cut.number_current = "202";
        cut.attribute_delete = true;
        cut.guid_original = static_cast<MyQstandardItem*>(origin->child(1))->guid();
        cut.row_original = 1;
        cut.qs_list_original.hold(origin->takeRow(1));
        target->appendRow(counted_attribute_row("202", "m", "cut_target"));
        std::vector<AttributeCutData> cut_list;
        cut_list.push_back(std::move(cut));

        // A delete took a row out; an add names a row still in the tree.
        std::vector<AttributeData> del_list;
        const QList<QStandardItem*> del_cells = origin->takeRow(1);
        del_list.emplace_back(static_cast<MyQstandardItem*>(del_cells.first())->guid(), 1, del_cells);
        QVERIFY(del_list.front().qs_list.owned());
        std::vector<AttributeData> add_list;
        add_list.emplace_back(static_cast<MyQstandardItem*>(target->child(1))->guid(), 1,
                              QList<QStandardItem*>{target->child(1, 0), target->child(1, 1), target->child(1, 2)});
        QVERIFY(!add_list.front().qs_list.owned());

        // A synchronisation created a row, then was undone (row out) and redone (row back).
        std::vector<LibraryData> synchro;
        synchro.emplace_back(true, target->guid(), static_cast<MyQstandardItem*>(target->child(2))->guid());
        synchro.front().qs_list.hold(target->takeRow(2));
        synchro.front().row_current = 2;
        target->insertRow(2, synchro.front().qs_list.give());

        ActionsData store;
        store.action_cut_attribute("[M1] Couper : @202@", origin->guid(), target->guid(), std::move(cut_list));
        store.action_del_attribute("[M1] Supprimer : @110@", origin->guid(), std::move(del_list));
        store.action_add_attribute("[M2] Ajouter : @111@", target->guid(), std::move(add_list));
        store.action_library_synchro("Synchronisation", std::move(synchro));
        QCOMPARE(store.action_dict.size(), 4);

        store.action_clear();
        QCOMPARE(deleted("cut_origin"), 2);
        QCOMPARE(deleted("deleted"), 2);
        QCOMPARE(deleted("added"), 0);
        QCOMPARE(deleted("cut_target"), 0);
        QCOMPARE(deleted("synchro"), 0);
        QCOMPARE(dump(target).size(), 4);

        model.reset();
        QCOMPARE(deleted("added"), 2);
        QCOMPARE(deleted("cut_target"), 2);
        QCOMPARE(deleted("synchro"), 2);
        QCOMPARE(deleted("cut_origin"), 2);
    }

    void held_cells_are_replaced_and_never_deleted_in_a_tree()
    {
        QStandardItemModel model;
        Material* material = add_material(model.invisibleRootItem(), "M");
        material->appendRow(counted_attribute_row("202", "m", "first"));
        material->appendRow(counted_attribute_row("110", "1", "second"));

        RowCells cells;
        cells.hold(material->takeRow(1));
        // A second take-out of other cells while the first are still held: the first go.
        cells.hold(material->takeRow(1));
        QCOMPARE(deleted("first"), 2);
        QCOMPARE(deleted("second"), 0);

        // Cells put back without give() belong to the tree all the same.
        const QList<QStandardItem*> same = cells.cells();
        material->appendRow(same);
        cells.clear();
        QCOMPARE(deleted("second"), 0);
        QCOMPARE(material->child(material->rowCount() - 1, 2)->text(), QStringLiteral("110"));

        // Moving a holder hands its ownership over once.
        RowCells a;
        a.hold(material->takeRow(material->rowCount() - 1));
        RowCells b(std::move(a));
        QVERIFY(!a.owned());
        QVERIFY(b.owned());
        a = std::move(b);
        QVERIFY(a.owned());
        a.clear();
        QCOMPARE(deleted("second"), 2);
    }
};

QTEST_MAIN(TestHistoryRecords)
#include "test_history_records.moc"
