// Undo and redo of every record kind on a catalog holding every element
// kind: the command, then undo back to the state before (texts, roles, guids,
// icon paths, link counts and name lists), then redo to the state after,
// twice over. Also what a performer selects, records that no longer fit the
// tree, the change flag when a search hides the rows, and the store limit
// with records applied.
#include "catalog/catalog_host.h"
#include "catalog/change_access.h"
#include "catalog/fake_hub.h"
#include "catalog/full_catalog_bench.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QtTest>

#include <functional>

using namespace catalogtest;

namespace {

// The history calls below name owners and cells by this text rather than by pointer. An item with
// no guid gives an empty string.
QString guid(const QStandardItem* item)
{
    return item->data(user_guid).toString();
}

using Command = std::function<void(Bench&)>;

// An attribute row inserted at its ordered place; its value cell.
QStandardItem* insert_attribute(MyQstandardItem* owner, const QString& number, const QString& value,
                                const QString& index = "-1")
{
    // The place is asked for while the row is still outside the owner, which keeps the attributes
    // in order. The owner holds the cells afterwards, so the returned pointer is valid only as
    // long as the row stays in place.
    const QList<QStandardItem*> cells = attribute_row(number, value, index);
    owner->insertRow(owner->get_attribute_insertion_index(number), cells);
    return cells.first();
}

// Gives null when the owner has no such attribute, because value(0) on an empty list returns a
// default pointer. Callers that write to the cell must know that the attribute is there.
QStandardItem* value_cell(const MyQstandardItem* owner, const QString& number)
{
    return owner->get_attribute_line_by_number(number).value(0);
}

}  // namespace

// Needed for a Command to be a column of test data. The macro specialises a Qt template, so it has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Command)

class TestPerformers : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    // The bench is built on a raw pointer to this host, so the host must outlive every bench.
    std::unique_ptr<TectoraDatas> m_tectora;
    std::unique_ptr<Bench> m_bench;

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<SampleHome>();
        m_tectora = sample_host("2025");
        QVERIFY(m_tectora);
    }
    void cleanupTestCase()
    {
        // Torn down in the reverse order of initTestCase: the host goes before the home it was
        // made in.
        m_tectora.reset();
        m_home.reset();
    }
    // Qt Test runs init and cleanup around each data row as well as each function, so every
    // command starts from a new tree and empty undo and redo lists.
    void init() { m_bench = std::make_unique<Bench>(m_tectora.get()); }
    void cleanup() { m_bench.reset(); }

    // Each row pairs a command with the type its record must have. A command has to change the
    // tree and leave exactly one record, since round_trip checks for both. A QVERIFY that fails
    // inside a lambda marks the test as failed but leaves only the lambda, not round_trip.
    void round_trip_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("type");

        QTest::newRow("add a folder at the top") << Command([](Bench& b) {
            Folder* folder = add_folder(b.model()->invisibleRootItem(), "Portes", "Menuiserie");
            add_material(folder, "POR-01", "Porte");
            // As the action bar adds: the names are registered, then the add recorded.
            QVERIFY(b.catalog.material_add(folder));
            b.catalog.history_add_ele(folder);
        }) << "add_ele";
        QTest::newRow("add a material between two") << Command([](Bench& b) {
            auto* material = new Material("MUR-04");
            // The new row takes the place of wall_2, which moves down by one, so undo has to close
            // a gap in the middle rather than cut off the end.
            b.c.concrete->insertRow(b.c.wall_2->row(), element_row(material, material_code, "Mur pierre"));
            add_component(material, "MUR-04.1", "Pierres");
            QVERIFY(b.catalog.material_add(material));
            b.catalog.history_add_ele(material);
        }) << "add_ele";
        QTest::newRow("add a link") << Command([](Bench& b) {
            b.select({b.c.wall_3});
            QCOMPARE(b.catalog.link_add_action({{"FEN-02", "Vitrage"}}).size(), 1);
        }) << "add_ele";
        QTest::newRow("delete a material with sub-elements and a link") << Command([](Bench& b) {
            // The scripted Ok has to be in place before catalog_delete runs.
            b.messages.answer(MessageButton::Ok);
            b.select({b.c.wall_2});
            b.catalog.catalog_delete();
            // The deleted wall held one of the links to window_1. Its count must fall with the
            // wall, and the dumps in round_trip then check that undo raises it again.
            QCOMPARE(b.c.window_1->used_by_links_count, 1);
        }) << "del_ele";
        QTest::newRow("delete an empty top-level folder") << Command([](Bench& b) {
            b.select({b.c.empty});
            b.catalog.catalog_delete();
        }) << "del_ele";
        QTest::newRow("delete a link") << Command([](Bench& b) {
            b.select({b.c.window_1_link});
            b.catalog.catalog_delete();
            QCOMPARE(b.c.window_2->used_by_links_count, 0);
        }) << "del_ele";
        QTest::newRow("delete a component") << Command([](Bench& b) {
            b.select({b.c.block});
            b.catalog.catalog_delete();
        }) << "del_ele";
        QTest::newRow("move an element up") << Command([](Bench& b) {
            // Both rows are read before anything moves, since the record needs the old one. As the
            // element goes up, taking it out does not shift the target row above it.
            const int before = b.c.wall_3->row();
            const int after = b.c.wall_1->row();
            b.c.concrete->insertRow(after, b.c.concrete->takeRow(before));
            b.catalog.history_move_ele(b.c.wall_3, before, after);
        }) << "move_ele";
        QTest::newRow("cut a component into another material") << Command([](Bench& b) {
            // The old row is lost once the component is taken out, so it is read first. The record
            // then gets the old parent's guid and the element already standing in its new place.
            const int row = b.c.plaster->row();
            b.c.wall_3->appendRow(b.c.wall_1->takeRow(row));
            b.catalog.history_cut_ele(guid(b.c.wall_1), b.c.plaster, row);
        }) << "cut_ele";
        QTest::newRow("cut a folder into another folder") << Command([](Bench& b) {
            const int row = b.c.empty->row();
            b.c.walls->appendRow(b.model()->invisibleRootItem()->takeRow(row));
            // The top level counts as a parent like any other: the invisible root is named by its
            // own guid.
            b.catalog.history_cut_ele(guid(b.model()->invisibleRootItem()), b.c.empty, row);
        }) << "cut_ele";
        QTest::newRow("move materials into a new folder") << Command([](Bench& b) {
            b.select({b.c.wall_2});
            QVERIFY(b.catalog.material_to_new_folder());
        }) << "move_material";
        QTest::newRow("change a folder icon") << Command([](Bench& b) {
            // Unlike the other records made here, this one comes before the change. It is given
            // only the item, so the old icon must still be on it when the call is made.
            b.catalog.history_change_icon(b.c.walls);
            b.c.walls->icon_path = ":/Images/folder.png";
            b.c.walls->setIcon(get_icon(b.c.walls->icon_path));
        }) << "modify_icon";
        QTest::newRow("add one attribute") << Command([](Bench& b) {
            QStandardItem* cell = insert_attribute(b.c.wall_3, "120", "1");
            std::vector<AttributeData> rows;
            rows.emplace_back(guid(cell), cell->row());
            b.catalog.history_add_attribute(guid(b.c.wall_3), std::move(rows), "MUR-03", "@120@");
        }) << "add_attribute";
        QTest::newRow("add a group") << Command([](Bench& b) {
            std::vector<AttributeData> rows;
            for (const auto& member : {QStringList{"141", "Murs"}, QStringList{"349", "0"}, QStringList{"346", "1"},
                                       QStringList{"345", "2"}, QStringList{"347", "3"}}) {
                QStandardItem* cell = insert_attribute(b.c.wall_2, member.at(0), member.at(1));
                // The row is read straight after its own insertion, so it counts the members
                // already put in but not those still to come. The order of the list is therefore
                // part of the record.
                rows.emplace_back(guid(cell), cell->row());
            }
            b.catalog.history_add_attribute(guid(b.c.wall_2), std::move(rows), "MUR-02", "Groupe Layer");
        }) << "add_attribute";
        QTest::newRow("delete one attribute") << Command([](Bench& b) {
            QVERIFY(b.catalog.attribute_delete_action(b.c.wall_1, "5000"));
        }) << "del_attribute";
        QTest::newRow("delete a group") << Command([](Bench& b) {
            QVERIFY(b.catalog.attribute_delete_action(b.c.wall_1, "141"));
        }) << "del_attribute";
        QTest::newRow("modify one attribute") << Command([](Bench& b) {
            // The cell gets its new text first. The record is then given the old value "m²" to go
            // back to, while AttributeChanges pairs old with new, here "m²" with "m".
            value_cell(b.c.wall_1, "202")->setText("m");
            QVERIFY(b.catalog.history_modify_attribute(guid(b.c.wall_1), {AttributeModifyData("202", "m²")}, "MUR-01",
                                                       AttributeChanges{{"202", {"m²", "m"}}}));
        }) << "modifiy_attribute";
        QTest::newRow("modify a group, one value unchanged") << Command([](Bench& b) {
            // The line holds the value cell and then the index cell: "Murs" with index 3 becomes
            // "Dalles" with index 4. Attribute 349 stays at "0" but is still listed, so a member
            // whose old and new values agree must pass through undo and redo unharmed.
            const QList<QStandardItem*> line = b.c.wall_1->get_attribute_line_by_number("141");
            line.at(0)->setText("Dalles");
            line.at(1)->setText("4");
            value_cell(b.c.wall_1, "346")->setText("7");
            QVERIFY(b.catalog.history_modify_attribute(
                guid(b.c.wall_1),
                {AttributeModifyData("141", "Murs", "3"), AttributeModifyData("349", "0", "0"),
                 AttributeModifyData("346", "1", "1")},
                "MUR-01", AttributeChanges{{"141", {"Murs", "Dalles"}}, {"349", {"0", "0"}}, {"346", {"1", "7"}}},
                "Groupe Layer"));
        }) << "modifiy_attribute";
        QTest::newRow("modify the description of a linked material") << Command([](Bench& b) {
            // A description is shown twice, in the cell of attribute 207 and in the element's own
            // description cell. Both are written here, and the guid of the second goes into the
            // record so that undo can reach it too.
            const QString desc_guid = guid(b.c.window_1->get_description_cell());
            value_cell(b.c.window_1, "207")->setText("Porte-fenêtre");
            b.c.window_1->get_description_cell()->setText("Porte-fenêtre");
            QCOMPARE(b.catalog.material_desc_changed("FEN-01", "Porte-fenêtre"), 2);
            QVERIFY(b.catalog.history_modify_attribute(guid(b.c.window_1),
                                                       {AttributeModifyData("207", "Fenêtre", "-1", desc_guid)},
                                                       "FEN-01", AttributeChanges{{"207", {"Fenêtre", "Porte-fenêtre"}}}));
        }) << "modifiy_attribute";
        QTest::newRow("rename a linked material") << Command([](Bench& b) {
            // The name lists learn of the new code before the item's text changes. The code is
            // that text itself, so no attribute cell is written, yet the record lists the change
            // under number 83.
            QVERIFY(b.catalog.material_code_renamed("FEN-01", "FEN-10"));
            b.c.window_1->setText("FEN-10");
            QVERIFY(b.catalog.history_modify_attribute(guid(b.c.window_1), {AttributeModifyData("83", "FEN-01")},
                                                       "FEN-10", AttributeChanges{{"83", {"FEN-01", "FEN-10"}}}));
        }) << "modifiy_attribute";
        QTest::newRow("cut an attribute onto an item without it") << Command([](Bench& b) {
            const int row = b.c.wall_1->get_row_attribute_by_number("202");
            const QList<QStandardItem*> cells = b.c.wall_1->takeRow(row);
            std::vector<AttributeCutData> list(1);
            AttributeCutData& data = list.front();
            data.number_current = "202";
            // Set here but not in the next case: wall_3 had no row for 202, so the whole row moves
            // over and undo has to take it away from there again.
            data.attribute_delete = true;
            data.guid_original = guid(cells.first());
            data.row_original = row;
            data.value_original = "m²";
            data.value_index_original = "-1";
            data.qs_list_original.hold(cells);
            // The place is worked out before the insertion, and the same number goes into
            // row_select. The cells keep their guids in the move, so guid_original still names the
            // value cell under its new owner.
            const int target_row = b.c.wall_3->get_attribute_insertion_index("202");
            b.c.wall_3->insertRow(target_row, cells);
            data.row_select = target_row;
            data.qs_list_select = RowCells(cells);
            b.catalog.history_cut_attribute(guid(b.c.wall_1), guid(b.c.wall_3), std::move(list), "MUR-01", "@202@");
        }) << "del_attribute";
        QTest::newRow("cut an attribute onto an item that has it") << Command([](Bench& b) {
            const int row = b.c.block->get_row_attribute_by_number("202");
            const QList<QStandardItem*> cells = b.c.block->takeRow(row);
            const QList<QStandardItem*> target = b.c.wall_1->get_attribute_line_by_number("202");
            std::vector<AttributeCutData> list(1);
            AttributeCutData& data = list.front();
            data.number_current = "202";
            data.guid_original = guid(cells.first());
            data.row_original = row;
            data.value_original = "m³";
            data.value_index_original = "-1";
            data.qs_list_original.hold(cells);
            // The target's guid and values are saved before they are overwritten below. The target
            // row stays where it is and takes the value "m³" and the guid of the cut cell, while
            // the cut cells remain outside the tree, held by the record.
            data.guid_select = guid(target.at(0));
            data.row_select = target.at(0)->row();
            data.value_select = "m²";
            data.value_index_select = "-1";
            target.at(0)->setText("m³");
            target.at(0)->setData(data.guid_original, user_guid);
            b.catalog.history_cut_attribute(guid(b.c.block), guid(b.c.wall_1), std::move(list), "MUR-01.1", "@202@");
        }) << "del_attribute";
        QTest::newRow("library synchronisation") << Command([](Bench& b) {
            QStandardItem* unit = value_cell(b.c.wall_1, "202");
            unit->setText("m2");
            // Each entry keeps the value from before its own step: "m²" for the first and "m2" for
            // the second. Undo must therefore run from the last entry to the first, m3 to m2 to
            // m²; in list order it would end at "m2".
            b.catalog.library_synchro_list.emplace_back(false, guid(b.c.wall_1), guid(unit), "m²");
            unit->setText("m3");  // synchronised twice
            b.catalog.library_synchro_list.emplace_back(false, guid(b.c.wall_1), guid(unit), "m2");
            QStandardItem* description = value_cell(b.c.window_2, "207");
            description->setText("Verre");
            b.c.window_2->get_description_cell()->setText("Verre");
            b.catalog.library_synchro_list.emplace_back(false, guid(b.c.window_2), guid(description), "Vitrage",
                                                        "-1", guid(b.c.window_2->get_description_cell()));
            // Two attributes created under one item.
            for (const char* number : {"202", "120"}) {
                QStandardItem* cell = insert_attribute(b.c.wall_3, number, "x");
                // The leading true marks an attribute that was created, so there is no old value
                // to give. Undo has to remove the row instead of writing a text.
                b.catalog.library_synchro_list.emplace_back(true, guid(b.c.wall_3), guid(cell));
            }
            // Turns all the entries gathered above into a single record, which one undo takes back
            // together.
            b.catalog.history_library_synchro();
        }) << "library_synchro";
    }
    void round_trip()
    {
        QFETCH(Command, command);
        QFETCH(QString, type);
        Bench& b = *m_bench;
        // The state is compared as text dumps rather than pointers, so undo and redo may rebuild
        // items as long as everything dumped comes out the same.
        const QStringList before = model_dump(b.model());
        const QStringList lists_before = name_lists_dump();
        QVERIFY(name_lists_mismatch(b.model()).isEmpty());

        command(b);
        QCOMPARE(b.catalog.undo_list.action_dict.size(), 1);
        // The id stays with the record as it passes between the undo and redo lists, so it is read
        // once and used for both cycles.
        const int id = b.newest();
        QCOMPARE(b.catalog.undo_list.action_dict.value(id)->action_type, type);
        const QStringList after = model_dump(b.model());
        const QStringList lists_after = name_lists_dump();
        // Guards against a command that does nothing, for which undo and redo would match
        // trivially.
        QVERIFY(after != before);
        QVERIFY2(name_lists_mismatch(b.model()).isEmpty(), qPrintable(name_lists_mismatch(b.model())));
        QVERIFY(guids_unique(b.model()));

        // The second cycle works on what the first redo put back, so a record still tied to items
        // from before the first undo would show up here.
        for (int cycle = 0; cycle < 2; ++cycle) {
            // Cleared before each step, so that change_made() below can be true only through that
            // step. In history_pressed, true means undo and false means redo.
            CatalogChangeTestAccess::clear(b.catalog);
            QVERIFY(b.catalog.history_pressed(id, true));
            QVERIFY2(model_dump(b.model()) == before, qPrintable(first_difference(model_dump(b.model()), before)));
            QCOMPARE(name_lists_dump(), lists_before);
            QVERIFY(b.catalog.change_made());
            QCOMPARE(b.catalog.redo_list.action_get_list(), QList<int>{id});
            QVERIFY(b.catalog.undo_list.action_dict.isEmpty());
            // With the only record undone, the hub must offer redo (1) and no undo (0).
            QCOMPARE(b.hub.redo_state(), 1);
            QCOMPARE(b.hub.undo_state(), 0);

            CatalogChangeTestAccess::clear(b.catalog);
            QVERIFY(b.catalog.history_pressed(id, false));
            QVERIFY2(model_dump(b.model()) == after, qPrintable(first_difference(model_dump(b.model()), after)));
            QCOMPARE(name_lists_dump(), lists_after);
            QVERIFY(b.catalog.change_made());
            QCOMPARE(b.catalog.undo_list.action_get_list(), QList<int>{id});
            QVERIFY(b.catalog.redo_list.action_dict.isEmpty());
        }
        QVERIFY(guids_unique(b.model()));
    }

    // The children of wall_1 concerned here are MUR-01.1, a link and MUR-01.2, in that order. Undo
    // selects what now stands in the freed row; after the last child it falls back to the row
    // before, and with no other sub-element to the material itself.
    void undo_of_an_add_selects_a_neighbour_data()
    {
        QTest::addColumn<int>("place");     // 0 first, 1 middle, 2 last, 3 only
        QTest::addColumn<QString>("selected");
        QTest::newRow("middle: the one that took its row") << 1 << "MUR-01.2";
        QTest::newRow("last: the one before") << 2 << "MUR-01.2";
        QTest::newRow("first: the next one") << 0 << "MUR-01.1";
        QTest::newRow("only one: the material") << 3 << "MUR-03";
    }
    void undo_of_an_add_selects_a_neighbour()
    {
        QFETCH(int, place);
        QFETCH(QString, selected);
        Bench& b = *m_bench;
        auto* component = new Component("NEW");
        QStandardItem* owner = place == 3 ? static_cast<QStandardItem*>(b.c.wall_3) : b.c.wall_1;
        // Attribute rows are children too, so "first" means the row of the first sub-element, not
        // row 0. Inserting at plaster's row pushes plaster down, and it returns to that row on
        // undo.
        const int row = place == 0 ? b.c.block->row() : place == 1 ? b.c.plaster->row() : owner->rowCount();
        owner->insertRow(row, element_row(component, component_code, ""));
        b.catalog.history_add_ele(component);
        QVERIFY(b.catalog.history_pressed(b.newest(), true));
        QVERIFY(b.current());
        QCOMPARE(b.current()->text(), selected);
    }

    // The same choice of neighbour as after undoing an add. Deleting the link brings MUR-01.2 into
    // its row; deleting MUR-01.2 leaves the link before it, whose text is "FEN-01".
    void delete_selects_a_neighbour_data()
    {
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("selected");
        QTest::newRow("middle") << "link" << "MUR-01.2";
        QTest::newRow("last") << "MUR-01.2" << "FEN-01";
        QTest::newRow("only") << "FEN-02 link" << "FEN-01";
    }
    void delete_selects_a_neighbour()
    {
        QFETCH(QString, deleted);
        QFETCH(QString, selected);
        Bench& b = *m_bench;
        if (deleted == "link") {
            b.select({b.c.wall_1_link});
        } else if (deleted == "MUR-01.2") {
            b.select({b.c.plaster});
        } else {
            // FEN-01 holds FEN-01.1 and the link: the component goes first.
            b.select({b.c.frame});
            b.catalog.catalog_delete();
            b.select({b.c.window_1_link});
        }
        b.catalog.catalog_delete();
        QVERIFY(b.current());
        QCOMPARE(b.current()->text(), selected);
        if (deleted == "FEN-02 link")
            QCOMPARE(b.current(), b.c.window_1);
    }

    // A record that cannot be applied must make history_pressed return false, leave the tree as it
    // was and stay in its list. The refused records add up through this test, so the expected list
    // sizes depend on the order of the steps.
    void records_that_no_longer_fit_stay()
    {
        Bench& b = *m_bench;
        // A move whose item already sits at the recorded row.
        b.catalog.history_move_ele(b.c.wall_3, b.c.wall_3->row(), b.c.wall_3->row());
        const int move = b.newest();
        const QStringList before = model_dump(b.model());
        QVERIFY(!b.catalog.history_pressed(move, true));
        QCOMPARE(b.catalog.undo_list.action_get_list(), QList<int>{move});
        QCOMPARE(model_dump(b.model()), before);

        // Undoing the add of a material that links use is refused by the name lists.
        b.catalog.history_add_ele(b.c.window_1);
        // The material was in the tree from the start; only the record of its add is new. Undoing
        // it would remove a material that links still point to.
        QVERIFY(!b.catalog.history_pressed(b.newest(), true));
        QCOMPARE(b.c.window_1->model(), b.model());
        QCOMPARE(model_dump(b.model()), before);
        QVERIFY(name_lists_mismatch(b.model()).isEmpty());

        // A change of several attributes, one of which has no row any more:
        // nothing changes, so the record can still be applied once it fits.
        b.catalog.history_modify_attribute(guid(b.c.wall_3),
                                           {AttributeModifyData("207", "x"), AttributeModifyData("202", "y")},
                                           "MUR-03", AttributeChanges{});
        const int modify = b.newest();
        // wall_3 has a row for 207 but none for 202. The unchanged dump shows that 207 was not
        // written either, so all rows must be found before the first is changed.
        QVERIFY(!b.catalog.history_pressed(modify, true));
        QCOMPARE(b.catalog.undo_list.action_dict.size(), 3);
        QCOMPARE(model_dump(b.model()), before);
        insert_attribute(b.c.wall_3, "202", "m");
        QVERIFY(b.catalog.history_pressed(modify, true));
        QCOMPARE(value_cell(b.c.wall_3, "207")->text(), QString("x"));
        QCOMPARE(b.c.wall_3->get_description_cell()->text(), QString("x"));
        QCOMPARE(value_cell(b.c.wall_3, "202")->text(), QString("y"));
        // The record was made with empty AttributeChanges, so redo can only return to "Mur bois"
        // and "m" if undo kept the values it replaced.
        QVERIFY(b.catalog.history_pressed(modify, false));
        QCOMPARE(value_cell(b.c.wall_3, "207")->text(), QString("Mur bois"));
        QCOMPARE(value_cell(b.c.wall_3, "202")->text(), QString("m"));
        b.c.wall_3->removeRow(b.c.wall_3->get_row_attribute_by_number("202"));

        // An element whose guid is gone.
        auto* lost = new Component("LOST");
        b.c.wall_3->appendRow(element_row(lost, component_code, ""));
        b.catalog.history_add_ele(lost);
        // removeRow deletes the component, so the pointer must not be used after this line and the
        // record can look for the element only by its guid.
        b.c.wall_3->removeRow(lost->row());
        QVERIFY(!b.catalog.history_pressed(b.newest(), true));
    }

    void a_row_hidden_by_a_search_still_marks_the_change()
    {
        Bench& b = *m_bench;
        Folder* folder = add_folder(b.model()->invisibleRootItem(), "Portes");
        b.catalog.history_add_ele(folder);
        // The search hides the new folder's row. The flag is cleared after it, so only the undo of
        // a row that is not visible can set it again.
        QVERIFY(b.hub.tree.search_text("MUR-01", col_cat_value));
        CatalogChangeTestAccess::clear(b.catalog);
        QVERIFY(b.catalog.history_pressed(b.newest(), true));
        QVERIFY(b.catalog.change_made());
        // After undo the folder is out of the model but still alive, as the record needs it for
        // redo; that is why it can be asked for its model here.
        QCOMPARE(folder->model(), nullptr);
    }

    void fifty_records_undone_and_redone()
    {
        Bench& b = *m_bench;
        for (int i = 0; i < 55; ++i) {
            Folder* folder = add_folder(b.c.empty, QString("Dossier %1").arg(i));
            b.catalog.history_add_ele(folder);
        }
        const QStringList full = model_dump(b.model());
        // 55 adds against a limit of nb_max: the five oldest records drop out, while the folders
        // they added stay in the tree.
        QCOMPARE(b.catalog.undo_list.action_dict.size(), nb_max);
        while (!b.catalog.undo_list.action_dict.isEmpty())
            QVERIFY(b.catalog.history_pressed(b.newest(), true));
        // The five oldest adds are beyond undo.
        QCOMPARE(b.c.empty->rowCount(), 1 + 5);
        // The empty folder has one row of its own at 0, so Dossier 0 to Dossier 4 fill rows 1 to 5
        // and the last one left is at row 5.
        QCOMPARE(b.c.empty->child(5, 0)->text(), QString("Dossier 4"));
        QCOMPARE(b.catalog.redo_list.action_dict.size(), nb_max);
        while (!b.catalog.redo_list.action_dict.isEmpty()) {
            // The list is read again on each pass, since every applied record leaves it. The dump
            // compared at the end demands that all folders come back in their first order. A
            // refused record ends the test through QVERIFY, so the loop cannot run forever.
            const QList<int> ids = b.catalog.redo_list.action_get_list();
            QVERIFY(b.catalog.history_pressed(ids.last(), false));
        }
        QCOMPARE(model_dump(b.model()), full);
        QVERIFY(guids_unique(b.model()));
    }
};

QTEST_MAIN(TestPerformers)
#include "test_performers.moc"
