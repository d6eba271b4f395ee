// The controller's link rules and material operations: loop refusal for
// each destination of new links, the forbidden sets, link counts and name
// lists through deletes, renames and undo, the delete command's questions,
// refusals and cancel, jumping to a material or component behind a search,
// and moving the materials of a folder into a new folder.
#include "catalog/catalog_host.h"
#include "catalog/change_access.h"
#include "catalog/fake_hub.h"
#include "catalog/full_catalog_bench.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QtTest>

using namespace catalogtest;

namespace {

// Used to tell a folder that redo brings back from a newly created one: the text would match in
// both cases, the guid only in the first.
QString guid(const QStandardItem* item)
{
    return item->data(user_guid).toString();
}

// The texts of the sub-element rows (attribute rows left out).
QStringList element_children(const QStandardItem* item)
{
    // The cast is unchecked, so pass a folder, material or other MyQstandardItem row, not the
    // model's invisible root or a plain QStandardItem.
    return static_cast<const MyQstandardItem*>(item)->get_children_name();
}

// A folder "Chaîne" of materials, each linking to the next one named:
// chain("A>B", "B>C", "C") gives A -> B -> C.
Folder* add_chain(QStandardItem* parent, const QStringList& materials)
{
    // The rows are built directly in the model without going through the controller. A test that
    // looks at the name lists or the link counts has to bring them up to date itself afterwards.
    Folder* folder = add_folder(parent, "Chaîne");
    for (const QString& entry : materials) {
        // Without a '>' the split gives one part, so the link loop does not run: "C" becomes a
        // material without links. "A>B" gives the parts A and B, hence A with one link. A link is
        // stored by name, so B need not exist yet.
        const QStringList parts = entry.split('>');
        Material* material = add_material(folder, parts.first());
        for (int i = 1; i < parts.size(); ++i)
            add_link(material, parts.at(i));
    }
    return folder;
}

// Looks at the direct children only and compares the text of column 0, so attribute rows are
// compared too. The result is nullptr when nothing matches, and the tests use it unchecked; the
// name must therefore be one given to add_chain.
QStandardItem* material_named(const Folder* folder, const QString& name)
{
    for (int row = 0; row < folder->rowCount(); ++row) {
        if (folder->child(row, 0)->text() == name)
            return folder->child(row, 0);
    }
    return nullptr;
}

}  // namespace

// Each test function gets a new Bench, so record counts and message indexes start from zero in
// each of them. The sample home and the host data are made once and shared by all tests of the
// class.
class TestMaterialOperations : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    // Bench receives a raw pointer to this object, so the bench has to go first. The member order
    // gives that on destruction as well: bench, host data, home.
    std::unique_ptr<TectoraDatas> m_tectora;
    std::unique_ptr<Bench> m_bench;

private Q_SLOTS:
    // A failed QVERIFY here makes QtTest skip the test functions, so they can use m_tectora
    // without checking it.
    void initTestCase()
    {
        m_home = std::make_unique<SampleHome>();
        m_tectora = sample_host("2025");
        QVERIFY(m_tectora);
    }
    void cleanupTestCase()
    {
        // The host data is released before the sample home, the reverse of the order in which they
        // were made.
        m_tectora.reset();
        m_home.reset();
    }
    void init() { m_bench = std::make_unique<Bench>(m_tectora.get()); }
    void cleanup()
    {
        m_bench.reset();
        // delete_questions_and_cancel stores a ticked answer under this setting, after which
        // deleting asks nothing. QtTest runs cleanup after a failed test too, so the value is put
        // back in any case and the next test gets its questions again.
        settings_save_value(warning_setting_file, "hierarchy_delete_item", nlohmann::ordered_json(0));
    }

    // The forbidden names are those a material may not link to: itself and whatever already leads
    // to it. In A -> B -> C, a link from C to A or to B would close a loop, so C forbids all
    // three, while A, which nothing leads to, forbids only itself.
    void forbidden_targets_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("forbidden");
        QTest::newRow("end of the chain") << "C" << true << QStringList{"A", "B", "C"};
        QTest::newRow("middle") << "B" << true << QStringList{"A", "B"};
        QTest::newRow("start: itself only") << "A" << true << QStringList{"A"};
        // An unknown name gives false, yet the name itself is still put into the set. A caller
        // cannot take an empty set as the sign of a missing material.
        QTest::newRow("unknown") << "Z" << false << QStringList{"Z"};
    }
    void forbidden_targets()
    {
        QFETCH(QString, material);
        QFETCH(bool, found);
        QFETCH(QStringList, forbidden);
        Bench& b = *m_bench;
        add_chain(b.model()->invisibleRootItem(), {"A>B", "B>C", "C"});
        QSet<QString> set;
        QCOMPARE(b.catalog.link_get_forbidden_list(material, set), found);
        // A QSet has no fixed order, so the values are sorted before they are compared with the
        // expected list.
        QCOMPARE(sorted(set.values()), forbidden);
    }

    void new_links_refuse_loops_for_each_destination()
    {
        Bench& b = *m_bench;
        Folder* chain = add_chain(b.model()->invisibleRootItem(), {"A>B", "B", "C", "D", "E"});
        fill_name_lists(b.model());
        // The link A>B was put into the model directly, so the lists are filled and the count of B
        // is refreshed by hand. Without this the later comparisons would start from lists that do
        // not match the tree.
        b.catalog.material_update_link_number("B");
        QStandardItem* a = material_named(chain, "A");
        QStandardItem* bm = material_named(chain, "B");
        QStandardItem* cm = material_named(chain, "C");

        // B -> A would close a loop; C -> A may be made.
        b.select({bm, cm});
        // Each pair is the name of the target and the description for the link. Two destinations
        // are selected and one link comes back: the refusal for B does not stop the insertion into
        // C.
        const QList<QStandardItem*> added = b.catalog.link_add_action({{"A", "Mur A"}});
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first()->parent(), cm);
        QCOMPARE(b.model()->itemFromIndex(added.first()->index().siblingAtColumn(col_cat_desc))->text(),
                 QString("Mur A"));
        QCOMPARE(element_children(bm), QStringList{});
        // The count is the number of links that point to A, here C>A alone. The link that A itself
        // holds to B does not enter into it.
        QCOMPARE(static_cast<Material*>(a)->used_by_links_count, 1);
        QVERIFY(material_with_link_list.contains("C"));
        QCOMPARE(b.records(), 1);
        QCOMPARE(b.current(), added.first());
        QVERIFY(b.catalog.change_made());
        // name_lists_mismatch compares the lists with the tree and returns the difference as text.
        // Empty means they agree, and otherwise the same text becomes the failure message.
        QVERIFY2(name_lists_mismatch(b.model()).isEmpty(), qPrintable(name_lists_mismatch(b.model())));

        // A link to itself is refused: nothing happens.
        CatalogChangeTestAccess::clear(b.catalog);
        b.select({a});
        QVERIFY(b.catalog.link_add_action({{"A", ""}}).isEmpty());
        // Still the one record of the first command. A command in which every link is refused adds
        // none, and the flag cleared just above stays down.
        QCOMPARE(b.records(), 1);
        QVERIFY(!b.catalog.change_made());

        // Links inserted earlier in the same command count: D -> E goes in,
        // then E -> D would close a loop; each self link is refused.
        QStandardItem* d = material_named(chain, "D");
        QStandardItem* e = material_named(chain, "E");
        b.select({d, e});
        // Two destinations and two targets make four attempts. D takes E and refuses itself, then
        // E refuses itself and also D, because D>E already stands in the tree. One link remains,
        // so the loop test must look at the tree again for each insertion.
        const QList<QStandardItem*> pair = b.catalog.link_add_action({{"E", ""}, {"D", ""}});
        QCOMPARE(pair.size(), 1);
        QCOMPARE(pair.first()->parent(), d);
        QCOMPARE(pair.first()->text(), QString("E"));
        QCOMPARE(element_children(e), QStringList{});
        QVERIFY2(name_lists_mismatch(b.model()).isEmpty(), qPrintable(name_lists_mismatch(b.model())));

        // Two components of one material: a link goes just below each of them.
        b.select({b.c.block, b.c.plaster});
        const QList<QStandardItem*> below = b.catalog.link_add_action({{"FEN-02", "Vitrage"}});
        QCOMPARE(below.size(), 2);
        for (QStandardItem* link : below) {
            QStandardItem* material = link->parent();
            // Subtracting one from the row gives the element directly above the link. The order of
            // the returned list is not relied upon, so either component is accepted here.
            const QStandardItem* above = material->child(link->row() - 1, 0);
            QVERIFY(above == b.c.block || above == b.c.plaster);
        }
        // The check in the loop would also pass with both links under the same component. This one
        // makes sure that the two have different rows above them.
        QVERIFY(below.at(0)->parent()->child(below.at(0)->row() - 1, 0) != below.at(1)->parent()->child(below.at(1)->row() - 1, 0));
        // The sample catalog already has one link to FEN-02, held by FEN-01. The two new ones
        // bring the count to 1 + 2 = 3.
        QCOMPARE(b.c.window_2->used_by_links_count, 3);
        QVERIFY2(name_lists_mismatch(b.model()).isEmpty(), qPrintable(name_lists_mismatch(b.model())));
    }

    // link_add_action refuses to build such a loop, but add_chain can put one into the model. The
    // walk through the links must still come to an end on it.
    void structure_of_a_loop_read_from_a_file()
    {
        Bench& b = *m_bench;
        add_chain(b.model()->invisibleRootItem(), {"A>B", "B>A"});
        QStandardItem top("A");
        QSet<QString> chain;
        QVERIFY(b.catalog.link_get_structure("A", &top, chain));
        QCOMPARE(top.rowCount(), 1);
        // The walk goes from A to B and meets A again. That second A is still shown, marked by its
        // tooltip, but not followed any further.
        QStandardItem* inner = top.child(0, 0)->child(0, 0);
        QVERIFY(inner);
        QCOMPARE(inner->text(), QString("A"));
        QCOMPARE(inner->toolTip(), QString("Liens : Boucle détéctée"));
        // The set holds the names on the path being followed and is empty again on return, so the
        // same variable can go straight into the next call.
        QVERIFY(chain.isEmpty());
        QVERIFY(!b.catalog.link_get_structure("Z", &top, chain));
    }

    void a_link_target_is_not_deleted()
    {
        Bench& b = *m_bench;
        const QStringList before = model_dump(b.model());
        // FEN-01 is the target of two links: asked, then refused.
        b.messages.answer(MessageButton::Ok).answer(MessageButton::Ok);
        // Two answers are needed because the question about the children comes first, and the
        // refusal has a box of its own. The details list what would go along: the component
        // FEN-01.1 and the link to FEN-02.
        b.select({b.c.window_1});
        b.catalog.catalog_delete();
        QCOMPARE(b.messages.calls().size(), 2);
        QCOMPARE(b.messages.calls().at(0).message, QString("Voulez-vous vraiment supprimer ces éléments?"));
        QCOMPARE(b.messages.calls().at(0).options.details.toStringList(), (QStringList{"FEN-01.1", "FEN-02"}));
        QCOMPARE(b.messages.calls().at(1).message,
                 QString("Vous ne pouvez supprimer cet ouvrage, il est encore utilisé en tant que lien."));
        QVERIFY(b.messages.calls().at(1).options.icone_critique);
        // Its folder neither.
        b.messages.answer(MessageButton::Ok).answer(MessageButton::Ok);
        b.select({b.c.windows});
        b.catalog.catalog_delete();
        // The list of calls grows through the whole test. Boxes 0 and 1 belong to the material and
        // 2 and 3 to the folder, so the refusal of the folder is number 3.
        QCOMPARE(b.messages.calls().at(3).message,
                 QString("Vous ne pouvez supprimer ce dossier, des ouvrages sont utilisés en tant que lien."));
        QCOMPARE(model_dump(b.model()), before);
        QCOMPARE(b.records(), 0);

        // Once both links are gone it goes, with its own link to FEN-02.
        b.select({b.c.wall_1_link, b.c.wall_2_link});
        b.catalog.catalog_delete();
        // The two links sit in different materials and give one record each. The refused deletes
        // before them gave none, so the count goes from 0 to 2.
        QCOMPARE(b.records(), 2);
        QCOMPARE(b.c.window_1->used_by_links_count, 0);
        QVERIFY(!link_list.contains("FEN-01"));
        // The materials that held them hold no link any more.
        QVERIFY(!material_with_link_list.contains("MUR-01"));
        b.messages.answer(MessageButton::Ok);
        b.select({b.c.window_1});
        b.catalog.catalog_delete();
        // The row leaves the model but is not destroyed. Undo puts the same object back, which is
        // why b.c.window_1 can still be used here and after the undo.
        QCOMPARE(b.c.window_1->model(), nullptr);
        QVERIFY(!material_list.contains("FEN-01"));
        QVERIFY(!material_upper_list.contains("FEN-01"));
        // FEN-01 held the one link to FEN-02, so deleting the holder must also lower the count of
        // the target it pointed to.
        QCOMPARE(b.c.window_2->used_by_links_count, 0);
        QCOMPARE(b.current(), b.c.window_2);
        QVERIFY2(name_lists_mismatch(b.model()).isEmpty(), qPrintable(name_lists_mismatch(b.model())));

        // Undo brings it back with its link counted again.
        QVERIFY(b.catalog.history_pressed(b.newest(), true));
        QCOMPARE(b.c.window_1->parent(), b.c.windows);
        QCOMPARE(b.c.window_2->used_by_links_count, 1);
        QVERIFY2(name_lists_mismatch(b.model()).isEmpty(), qPrintable(name_lists_mismatch(b.model())));
    }

    void links_held_by_a_deleted_material_come_back_with_undo()
    {
        Bench& b = *m_bench;
        b.select({b.c.wall_3});
        // The same target twice in one command gives two rows: repeated links are allowed, only
        // loops are refused.
        QCOMPARE(b.catalog.link_add_action({{"FEN-02", ""}, {"FEN-02", ""}}).size(), 2);
        // link_list has one entry per link row, not one per name: the link held by FEN-01 plus the
        // two new ones make 3.
        QCOMPARE(link_list.count("FEN-02"), 3);
        QCOMPARE(b.c.window_2->used_by_links_count, 3);

        b.messages.answer(MessageButton::Ok);
        b.select({b.c.wall_3});
        b.catalog.catalog_delete();
        // Deleting MUR-03 must take out just its own two entries. Removing the name altogether
        // would give 0 and lose the link that FEN-01 still holds.
        QCOMPARE(link_list.count("FEN-02"), 1);
        QCOMPARE(b.c.window_2->used_by_links_count, 1);
        QVERIFY(!material_list.contains("MUR-03"));
        QVERIFY(!material_with_link_list.contains("MUR-03"));

        QVERIFY(b.catalog.history_pressed(b.newest(), true));
        QCOMPARE(link_list.count("FEN-02"), 3);
        QCOMPARE(b.c.window_2->used_by_links_count, 3);
        QVERIFY(material_list.contains("MUR-03"));
        QVERIFY(material_upper_list.contains("MUR-03"));
        QVERIFY(material_with_link_list.contains("MUR-03"));
        QVERIFY2(name_lists_mismatch(b.model()).isEmpty(), qPrintable(name_lists_mismatch(b.model())));
    }

    void a_rename_carries_the_links_along()
    {
        Bench& b = *m_bench;
        // The call is made with the old and the new code while the row still shows the old one.
        // The test then sets the text of the material itself, before the lists are compared with
        // the tree.
        QVERIFY(b.catalog.material_code_renamed("FEN-01", "Fen-10"));
        b.c.window_1->setText("Fen-10");
        QCOMPARE(link_list.count("Fen-10"), 2);
        QCOMPARE(b.c.wall_1_link->text(), QString("Fen-10"));
        QCOMPARE(b.c.wall_2_link->text(), QString("Fen-10"));
        QCOMPARE(b.c.window_1->used_by_links_count, 2);
        // This list holds the names in upper case, whereas link_list keeps them as written:
        // "FEN-10" here against "Fen-10" above. A lookup with the wrong form finds nothing.
        QVERIFY(material_with_link_list.contains("FEN-10"));
        QVERIFY2(name_lists_mismatch(b.model()).isEmpty(), qPrintable(name_lists_mismatch(b.model())));
        // Renaming to the same code is reported as no change.
        QVERIFY(!b.catalog.material_code_renamed("Fen-10", "Fen-10"));
        // The description follows to the links of the material only.
        QCOMPARE(b.catalog.material_desc_changed("Fen-10", "Baie"), 2);
        QCOMPARE(b.c.wall_1_link->get_description_cell()->text(), QString("Baie"));
        QCOMPARE(b.c.window_1->get_description_cell()->text(), QString("Fenêtre"));
    }

    void goto_ends_the_search_first()
    {
        Bench& b = *m_bench;
        QVERIFY(b.hub.tree.search_text("FEN", col_cat_value));
        b.hub.search_on = true;
        // The search for "FEN" hides MUR-01.2, so it has no index in the filtered tree and could
        // not become the current row. This is why goto_component has to end the search before it
        // selects.
        QVERIFY(!b.hub.tree.map_to_filter(b.c.plaster->index()).isValid());
        QVERIFY(b.catalog.goto_component("MUR-01", "MUR-01.2"));
        QVERIFY(!b.hub.search_on);
        QCOMPARE(b.current(), b.c.plaster);
        QVERIFY(b.catalog.goto_material("MUR-02"));
        QCOMPARE(b.current(), b.c.wall_2);
        QCOMPARE(b.catalog.get_qm_filter_by_material_name("MUR-02").size(), 1);
        QVERIFY(b.catalog.get_qm_filter_by_material_name("").isEmpty());

        b.messages.answer(MessageButton::Ok).answer(MessageButton::Ok).answer(MessageButton::Ok);
        QVERIFY(!b.catalog.goto_material("MUR-99"));
        // The material is looked up before the component. MUR-01.2 does exist, but under another
        // material, so the message is about the missing material.
        QVERIFY(!b.catalog.goto_component("MUR-99", "MUR-01.2"));
        QVERIFY(!b.catalog.goto_component("MUR-01", "MUR-01.9"));
        QCOMPARE(b.messages.calls().at(0).message, QString("L'ouvrage n'a pas été trouvé."));
        QCOMPARE(b.messages.calls().at(1).message, QString("L'ouvrage n'a pas été trouvé."));
        QCOMPARE(b.messages.calls().at(2).message, QString("Le composant n'a pas été trouvé."));
        QCOMPARE(b.current(), b.c.wall_2);
    }

    void materials_move_into_a_new_folder()
    {
        Bench& b = *m_bench;
        b.select({b.c.wall_2});
        // One material is selected, yet all materials of its folder move. The selected one gives
        // the new folder its name and description.
        QVERIFY(b.catalog.material_to_new_folder());
        QCOMPARE(element_children(b.c.concrete), QStringList{"MUR-02"});
        // The new folder is read as the last row, since the attribute rows of the parent stand
        // before its sub-elements.
        QStandardItem* folder = b.c.concrete->child(b.c.concrete->rowCount() - 1, 0);
        QCOMPARE(folder->type(), int(MyQstandardItem::FolderType));
        QCOMPARE(element_children(folder), (QStringList{"MUR-01", "MUR-02", "MUR-03"}));
        // The description is kept twice, in the attribute 207 and in the description cell of the
        // row, and both must hold the same text.
        QCOMPARE(static_cast<MyQstandardItem*>(folder)->get_attribute_value_by_number("207"),
                 std::optional<QString>("Mur brique"));
        QCOMPARE(static_cast<MyQstandardItem*>(folder)->get_description_cell()->text(), QString("Mur brique"));
        QCOMPARE(b.current(), folder);
        QVERIFY(b.catalog.change_made());
        QCOMPARE(b.catalog.undo_list.action_dict.value(b.newest())->action_name,
                 QString("Déplacement vers dossier: MUR-02"));
        const QString folder_guid = guid(folder);

        QVERIFY(b.catalog.history_pressed(b.newest(), true));
        QCOMPARE(element_children(b.c.concrete), (QStringList{"MUR-01", "MUR-02", "MUR-03"}));
        QCOMPARE(b.c.wall_1->row(), 1);  // after the folder's 207 row
        QVERIFY(b.catalog.history_pressed(b.catalog.redo_list.action_get_list().last(), false));
        QStandardItem* again = b.c.concrete->child(b.c.concrete->rowCount() - 1, 0);
        QCOMPARE(again->text(), QString("MUR-02"));
        // The same guid shows that redo restores the folder of the first move instead of making a
        // new one.
        QCOMPARE(guid(again), folder_guid);
        QCOMPARE(element_children(again), (QStringList{"MUR-01", "MUR-02", "MUR-03"}));
        // The name lists do not change: the materials stay in the catalog.
        QVERIFY2(name_lists_mismatch(b.model()).isEmpty(), qPrintable(name_lists_mismatch(b.model())));
    }

    void materials_of_two_folders_or_a_material_outside_any()
    {
        Bench& b = *m_bench;
        QVERIFY(b.catalog.material_to_new_folder_action({b.c.wall_3, b.c.window_2, b.c.wall_1}));
        // One record per parent folder, not per material: MUR-03 and MUR-01 share a folder. MUR-03
        // comes first in the list and names the new folder, and MUR-01 causes no second move.
        QCOMPARE(b.records(), 2);
        QCOMPARE(element_children(b.c.concrete), QStringList{"MUR-03"});
        QCOMPARE(element_children(b.c.windows), QStringList{"FEN-02"});

        // Every item is checked before anything moves.
        Material* loose = add_material(b.model()->invisibleRootItem(), "LIBRE");
        const QStringList before = model_dump(b.model());
        // MUR-01 alone would be accepted and comes first in the list. The unchanged dump below
        // shows that the material without a folder stops the command before MUR-01 is touched.
        QVERIFY(!b.catalog.material_to_new_folder_action({b.c.wall_1, loose}));
        QVERIFY(!b.catalog.material_to_new_folder_action({b.c.block}));
        QVERIFY(!b.catalog.material_to_new_folder_action({}));
        QCOMPARE(model_dump(b.model()), before);
        QCOMPARE(b.records(), 2);
        b.hub.tree.selectionModel()->clearSelection();
        QVERIFY(!b.catalog.material_to_new_folder());
    }

    void delete_questions_and_cancel()
    {
        Bench& b = *m_bench;
        // Handled last first: MUR-03 goes without a question, then Cancel at MUR-02.
        b.messages.answer(MessageButton::Cancel);
        b.select({b.c.wall_2, b.c.wall_3});
        CatalogChangeTestAccess::clear(b.catalog);
        b.catalog.catalog_delete();
        QCOMPARE(b.messages.calls().size(), 1);
        QCOMPARE(b.messages.calls().at(0).options.details.toStringList(), (QStringList{"MUR-02.1", "FEN-01"}));
        QCOMPARE(b.c.wall_3->model(), nullptr);
        QCOMPARE(b.c.wall_2->model(), b.model());
        QCOMPARE(b.records(), 1);
        // A row went: the change is to be saved, cancelled or not.
        QVERIFY(b.catalog.change_made());

        // No keeps that one and goes on with the next.
        b.messages.answer(MessageButton::No).answer(MessageButton::Ok);
        // Again the last comes first: No answers for MUR-02 and Ok for MUR-01. Reversing the order
        // of handling would delete the wrong one of the two.
        b.select({b.c.wall_1, b.c.wall_2});
        b.catalog.catalog_delete();
        QCOMPARE(b.messages.calls().size(), 3);
        QCOMPARE(b.c.wall_2->model(), b.model());
        QCOMPARE(b.c.wall_1->model(), nullptr);
        QCOMPARE(b.records(), 2);

        // One child asks in the singular; a ticked answer is remembered and
        // the next delete asks nothing.
        Material* single = add_material(b.c.concrete, "MUR-05");
        add_component(single, "MUR-05.1");
        // The rows were put into the tree directly, so material_add enters the new name in the
        // lists. Otherwise the comparison at the end would find a material they do not know.
        QVERIFY(b.catalog.material_add(single));
        b.messages.answer(MessageButton::Ok, true);
        b.select({single});
        b.catalog.catalog_delete();
        QCOMPARE(b.messages.calls().at(3).message, QString("Voulez-vous vraiment supprimer cet élément?"));
        QCOMPARE(b.messages.calls().at(3).options.infos, QString("hierarchy_delete_item"));
        QCOMPARE(single->model(), nullptr);
        b.select({b.c.wall_2});
        b.catalog.catalog_delete();
        // MUR-02 still has two children and would normally cause a question. The count staying at
        // 4 proves that the remembered answer was used.
        QCOMPARE(b.messages.calls().size(), 4);
        QCOMPARE(b.c.wall_2->model(), nullptr);
        // MUR-01 and MUR-02 held the two links to FEN-01, and both are gone by now.
        QCOMPARE(b.c.window_1->used_by_links_count, 0);
        QVERIFY2(name_lists_mismatch(b.model()).isEmpty(), qPrintable(name_lists_mismatch(b.model())));
    }
};

// QTEST_MAIN builds the main function. The class is declared in a .cpp file, so its moc output has
// to be included after it for the slots to be found.
QTEST_MAIN(TestMaterialOperations)
#include "test_material_operations.moc"
