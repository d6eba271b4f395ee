// Element copy, cut and paste: the kinds of element against the kinds of
// target and the answers to the questions (children, location, update,
// replace, duplicate, for all), each with unique guids afterwards and an undo
// that gives back the tree it started from; cuts completed as soon as they
// are pasted, also part-way; a cut pasted at several places as a copy;
// drops; the popup's single entry of a cut.
#include "catalog/change_access.h"
#include "catalog/paste_fixture.h"
#include "catalog/widgets/paste_widget.h"
#include "support/scripted_dialogs.h"

#include <QSignalSpy>
#include <QtTest>

using namespace catalogtest;

namespace {

// Murs      MUR-01 (202 m²) [MUR-01.1, >FEN-01]   MUR-02 [MUR-01.1, >POR-01]
// Fenêtres  FEN-01, POR-01
// Vide
QStandardItemModel* paste_catalog()
{
    // The model is returned as a raw pointer and handed to the tree in init. Its material and link
    // names are not registered here.
    QStandardItemModel* model = new_catalog_model();
    QStandardItem* root = model->invisibleRootItem();
    Folder* walls = add_folder(root, "Murs", "Gros œuvre");
    Material* wall = add_material(walls, "MUR-01", "Mur béton");
    add_attribute(wall, "202", "m²");
    // MUR-01.1 stands in both materials with different descriptions. A component pasted from one
    // into the other thus meets an element of the same name, and the description tells which
    // version is left.
    add_component(wall, "MUR-01.1", "Blocs");
    add_link(wall, "FEN-01", "Fenêtre");
    Material* brick = add_material(walls, "MUR-02", "Mur brique");
    add_component(brick, "MUR-01.1", "Briques");
    add_link(brick, "POR-01", "Porte");
    Folder* openings = add_folder(root, "Fenêtres");
    add_material(openings, "FEN-01", "Fenêtre");
    add_material(openings, "POR-01", "Porte");
    add_folder(root, "Vide");
    return model;
}

// Square brackets hold the sub-elements and '>' marks a link. Attribute rows do not appear, so a
// paste that changes values only leaves this text the same; such cases need the "checks" column as
// well.
const QString start_outline =
    "Murs[MUR-01[MUR-01.1,>FEN-01],MUR-02[MUR-01.1,>POR-01]],Fenêtres[FEN-01[],POR-01[]],Vide[]";

using Buttons = QList<int>;

}  // namespace

// init builds a new setup for each test function and for each row of the data tables. Undo
// records, clipboards and guids therefore never carry over from one case to the next.
class TestPaste : public QObject {
    Q_OBJECT

    std::unique_ptr<CatalogSetup> m_setup;

    // Valid only between init and cleanup; outside them the pointer is empty.
    CatalogSetup& setup() { return *m_setup; }

private Q_SLOTS:
    void init()
    {
        m_setup = std::make_unique<CatalogSetup>();
        QStandardItemModel* model = paste_catalog();
        // The name lists are not part of the setup object, so they are filled anew from each fresh
        // model. Paste reads them to find free names: with lists from an earlier case, MUR-03
        // could already count as taken.
        register_names(model);
        m_setup->hub.tree.loading_model(model);
        QCOMPARE(outline(model->invisibleRootItem()), start_outline);
    }
    void cleanup() { m_setup.reset(); }

    // The meaning of an answer depends on the question. For children, Yes takes them along. For
    // the location, Yes means inside the target and No beside it. For existing elements, Yes
    // updates, Save replaces and No duplicates. A question that does not arise uses up no answer,
    // so the answers must match the questions really asked.
    void paste_table_data()
    {
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QStringList>("tweaks");  // "path:number=value" set after the copy
        QTest::addColumn<QStringList>("selected");
        // A missing question shifts the later answers. FEN-01 has no children, for example, so its
        // first answer already goes to the question about existing elements.
        QTest::addColumn<Buttons>("answers");      // children, location, existing questions in order
        QTest::addColumn<int>("messages");         // message boxes answered Ok
        QTest::addColumn<int>("result");           // 1 true, 0 false, -1 stopped
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("checks");   // "path:number=value" after the paste
        QTest::addColumn<int>("records");

        // The answers are kept as int because the column type is a list of int. They are turned
        // back into buttons when the dialogs are scripted.
        const int yes = QMessageBox::Yes, no = QMessageBox::No, save = QMessageBox::Save;
        const int yes_all = QMessageBox::YesAll, save_all = QMessageBox::SaveAll, no_all = QMessageBox::NoAll;

        // The copy takes the next free name in the whole catalog, not just in the folder: MUR-01
        // and MUR-02 are taken, so it becomes MUR-03. The first answer brings the children along,
        // the second asks for a duplicate.
        QTest::newRow("material duplicated beside a sibling, with children")
            << QStringList{"Murs/MUR-01"} << false << QStringList() << QStringList{"Murs/MUR-02"}
            << Buttons{yes, no} << 0 << 1
            << "Murs[MUR-01[MUR-01.1,>FEN-01],MUR-02[MUR-01.1,>POR-01],MUR-03[MUR-01.1,>FEN-01]],"
               "Fenêtres[FEN-01[],POR-01[]],Vide[]"
            << QStringList{"Murs/MUR-03:202=m²", "Murs/MUR-03:207=Mur béton"} << 1;
        // Leaving the children out concerns components and links only. The attributes belong to
        // the material itself and are still copied, hence the check on 202.
        QTest::newRow("material duplicated without children")
            << QStringList{"Murs/MUR-01"} << false << QStringList() << QStringList{"Murs/MUR-02"}
            << Buttons{no, no} << 0 << 1
            << "Murs[MUR-01[MUR-01.1,>FEN-01],MUR-02[MUR-01.1,>POR-01],MUR-03[]],Fenêtres[FEN-01[],POR-01[]],Vide[]"
            << QStringList{"Murs/MUR-03:202=m²"} << 1;
        // The values are changed after the copy, so the clipboard still holds m² and "Mur béton".
        // The update writes them back into the existing row, and neither the order nor the outline
        // changes.
        QTest::newRow("material updated: values back, missing rows added")
            << QStringList{"Murs/MUR-01"} << false << QStringList{"Murs/MUR-01:202=m³", "Murs/MUR-01:207=Ancien"}
            << QStringList{"Murs/MUR-02"} << Buttons{yes, yes} << 0 << 1 << start_outline
            << QStringList{"Murs/MUR-01:202=m²", "Murs/MUR-01:207=Mur béton"} << 1;
        // Replacing takes the old MUR-01 out and puts the copy below the selected MUR-02, so the
        // two change places. Removal and insertion are recorded separately, which makes 2 records.
        QTest::newRow("material replaced")
            << QStringList{"Murs/MUR-01"} << false << QStringList() << QStringList{"Murs/MUR-02"}
            << Buttons{yes, save} << 0 << 1
            << "Murs[MUR-02[MUR-01.1,>POR-01],MUR-01[MUR-01.1,>FEN-01]],Fenêtres[FEN-01[],POR-01[]],Vide[]"
            << QStringList{"Murs/MUR-01:202=m²"} << 2;
        // MUR-01 holds a link to FEN-01, so that material may not be taken out. The answer Save
        // then leads to a duplicate named FEN-02, and with no removal there is 1 record.
        QTest::newRow("link target not replaced: pasted beside it")
            << QStringList{"Fenêtres/FEN-01"} << false << QStringList() << QStringList{"Fenêtres/POR-01"}
            << Buttons{save} << 0 << 1
            << "Murs[MUR-01[MUR-01.1,>FEN-01],MUR-02[MUR-01.1,>POR-01]],Fenêtres[FEN-01[],POR-01[],FEN-02[]],Vide[]"
            << QStringList() << 1;
        // The folder keeps its name because Vide holds none like it. Its materials are renamed all
        // the same, since a material name must be unique in the whole catalog: FEN-01 becomes
        // FEN-02 and POR-01 becomes POR-02.
        QTest::newRow("folder as the child of an empty folder")
            << QStringList{"Fenêtres"} << false << QStringList() << QStringList{"Vide"} << Buttons{yes, yes} << 0 << 1
            << "Murs[MUR-01[MUR-01.1,>FEN-01],MUR-02[MUR-01.1,>POR-01]],Fenêtres[FEN-01[],POR-01[]],"
               "Vide[Fenêtres[FEN-02[],POR-02[]]]"
            << QStringList() << 1;
        // Vide is empty, so there is no question about children. The first No places the copy
        // beside the selected folder, the second asks for a duplicate. A folder gets a suffix,
        // unlike a material, which gets the next number.
        QTest::newRow("folder as a sibling, duplicated")
            << QStringList{"Vide"} << false << QStringList() << QStringList{"Vide"} << Buttons{no, no} << 0 << 1
            << start_outline + ",Vide - 1[]" << QStringList() << 1;
        // With nothing selected there is no place to choose, so the location question falls away
        // and one answer is enough.
        QTest::newRow("folder without selection goes to the end")
            << QStringList{"Vide"} << false << QStringList() << QStringList() << Buttons{no} << 0 << 1
            << start_outline + ",Vide - 1[]" << QStringList() << 1;
        // The question about the children still comes before the missing target is noticed. The
        // result is then false rather than empty, with nothing recorded.
        QTest::newRow("material without selection has no target")
            << QStringList{"Murs/MUR-02"} << false << QStringList() << QStringList() << Buttons{yes} << 0 << 0
            << start_outline << QStringList() << 0;
        // One answer serves both targets. MUR-01 already holds the copied values, so updating it
        // leaves no record; the single record is the change from "Briques" to "Blocs" in MUR-02.
        QTest::newRow("component into two materials, update for all")
            << QStringList{"Murs/MUR-01/MUR-01.1"} << false << QStringList()
            << QStringList{"Murs/MUR-01", "Murs/MUR-02"} << Buttons{yes_all} << 0 << 1 << start_outline
            << QStringList{"Murs/MUR-02/MUR-01.1:207=Blocs"} << 1;
        // Replacing gives two records per target, one for the removal and one for the insertion,
        // even in MUR-01 where the values are the same: 2 x 2 = 4.
        QTest::newRow("component into two materials, replace for all")
            << QStringList{"Murs/MUR-01/MUR-01.1"} << false << QStringList()
            << QStringList{"Murs/MUR-01", "Murs/MUR-02"} << Buttons{save_all} << 0 << 1 << start_outline
            << QStringList{"Murs/MUR-02/MUR-01.1:207=Blocs"} << 4;
        // Component names may repeat within a material, so the duplicate keeps the name MUR-01.1
        // instead of being renumbered. Each target adds one record.
        QTest::newRow("component into two materials, duplicate for all")
            << QStringList{"Murs/MUR-01/MUR-01.1"} << false << QStringList()
            << QStringList{"Murs/MUR-01", "Murs/MUR-02"} << Buttons{no_all} << 0 << 1
            << "Murs[MUR-01[MUR-01.1,MUR-01.1,>FEN-01],MUR-02[MUR-01.1,MUR-01.1,>POR-01]],"
               "Fenêtres[FEN-01[],POR-01[]],Vide[]"
            << QStringList() << 2;
        // The answers go to the targets one by one: Yes updates in MUR-01, where nothing differs
        // and nothing is recorded, and No adds a second component in MUR-02, which makes the one
        // record.
        QTest::newRow("component: update one, duplicate the other")
            << QStringList{"Murs/MUR-01/MUR-01.1"} << false << QStringList()
            << QStringList{"Murs/MUR-01", "Murs/MUR-02"} << Buttons{yes, no} << 0 << 1
            << "Murs[MUR-01[MUR-01.1,>FEN-01],MUR-02[MUR-01.1,MUR-01.1,>POR-01]],Fenêtres[FEN-01[],POR-01[]],Vide[]"
            << QStringList{"Murs/MUR-02/MUR-01.1:207=Blocs"} << 1;
        // FEN-01 would link to itself. This case ends with a message and an empty result, which
        // the table writes as -1, not with false.
        QTest::newRow("link closing a loop is refused")
            << QStringList{"Murs/MUR-01/FEN-01"} << false << QStringList() << QStringList{"Fenêtres/FEN-01"}
            << Buttons() << 1 << -1 << start_outline << QStringList() << 0;
        QTest::newRow("link into another material")
            << QStringList{"Murs/MUR-01/FEN-01"} << false << QStringList() << QStringList{"Fenêtres/POR-01"}
            << Buttons() << 0 << 1
            << "Murs[MUR-01[MUR-01.1,>FEN-01],MUR-02[MUR-01.1,>POR-01]],Fenêtres[FEN-01[],POR-01[>FEN-01]],Vide[]"
            << QStringList() << 1;
        // A cut moves the material itself. It brings its children without a question and keeps the
        // name MUR-02, which a copy could not do. Taking it out and putting it in make a single
        // record.
        QTest::newRow("material cut into another folder")
            << QStringList{"Murs/MUR-02"} << true << QStringList() << QStringList{"Fenêtres/POR-01"} << Buttons()
            << 0 << 1 << "Murs[MUR-01[MUR-01.1,>FEN-01]],Fenêtres[FEN-01[],POR-01[],MUR-02[MUR-01.1,>POR-01]],Vide[]"
            << QStringList() << 1;
        // One row cannot move to two places, so the original POR-01 stays and two copies are made.
        // The only question comes from Fenêtres, where a POR-01 already stands. Murs has none, but
        // the copy there must be renumbered too, because the name is taken elsewhere in the
        // catalog.
        QTest::newRow("cut pasted at two places is a copy")
            << QStringList{"Fenêtres/POR-01"} << true << QStringList() << QStringList{"Murs/MUR-01", "Fenêtres/FEN-01"}
            << Buttons{no} << 0 << 1
            << "Murs[MUR-01[MUR-01.1,>FEN-01],POR-03[],MUR-02[MUR-01.1,>POR-01]],"
               "Fenêtres[FEN-01[],POR-02[],POR-01[]],Vide[]"
            << QStringList() << 2;
        // Yes asks for the folder to go inside itself, which would cut it off from the tree. The
        // paste is refused and the folder stays in place.
        QTest::newRow("cut folder into itself is refused")
            << QStringList{"Vide"} << true << QStringList() << QStringList{"Vide"} << Buttons{yes} << 0 << 0
            << start_outline << QStringList() << 0;
    }

    void paste_table()
    {
        QFETCH(QStringList, copied);
        QFETCH(bool, cut);
        QFETCH(QStringList, tweaks);
        QFETCH(QStringList, selected);
        QFETCH(Buttons, answers);
        QFETCH(int, messages);
        QFETCH(int, result);
        QFETCH(QString, expected);
        QFETCH(QStringList, checks);
        QFETCH(int, records);

        CatalogDatas& catalog = setup().catalog;
        QStandardItemModel* model = setup().model();
        setup().select(copied);
        catalog.catalog_copy_action(cut);
        // The copy has set this to the code of the copied kind of element. It is kept to fetch the
        // matching pair of clipboards for the paste and again afterwards.
        const QString code = catalog.clipboard_current;
        for (const QString& tweak : tweaks) {
            // "Murs/MUR-01:202=m³" is taken apart into the path Murs/MUR-01, the number 202 and
            // the value m³. The value is everything after the first '='; path and number must
            // contain neither ':' nor '='.
            const QString path = tweak.section(':', 0, 0);
            const QString number = tweak.section(':', 1).section('=', 0, 0);
            const QString value = tweak.section('=', 1);
            auto* element = static_cast<MyQstandardItem*>(setup().at(path));
            // The first cell of the attribute line is the value. The attribute must already exist
            // on the element, as first() may not be called on an empty list.
            element->get_attribute_line_by_number(number).first()->setText(value);
            // The description is stored in attribute 207 and shown again in its own cell. Setting
            // just one of them would start the case from a row that disagrees with itself.
            if (number == "207")
                element->get_description_cell()->setText(value);
        }

        // The snapshots are taken after the tweaks and before the paste, because undo must lead
        // back to the changed values, not to those of paste_catalog.
        const QStringList before_dump = dump(model->invisibleRootItem());
        const QStringList before_guids = all_guids(model);
        const QStringList before_materials = sorted(material_list);
        const QStringList before_upper = sorted(material_upper_list);
        const QStringList before_links = sorted(link_list);
        const int before_records = catalog.undo_list.action_dict.size();

        setup().select(selected);
        std::optional<bool> done;
        {
            // The scripted dialogs live for the paste alone; the undo and redo further down run
            // outside this block.
            testsupport::ScriptedConflicts conflicts;
            for (int answer : answers)
                conflicts.answer(QMessageBox::StandardButton(answer));
            testsupport::ScriptedMessages boxes;
            for (int i = 0; i < messages; ++i)
                boxes.answer(MessageButton::Ok);
            // The first of the pair is the copy clipboard, the second the cut one. Paste needs
            // both, because a cut also fills the copy clipboard and the second tells what has to
            // leave the tree.
            const auto clipboards = catalog.get_clipboard(code);
            done = catalog.hierarchie_coller_datas(clipboards.first, clipboards.second);
            if (messages > 0)
                QVERIFY(boxes.calls().first().message.startsWith("Impossible de coller ce lien : FEN-01"));
        }
        // Three outcomes have to be kept apart: true for done, false for refused or cancelled, and
        // no value for a paste stopped on the way. The last is written as -1.
        QCOMPARE(done.has_value() ? int(*done) : -1, result);
        QCOMPARE(outline(model->invisibleRootItem()), expected);
        for (const QString& check : checks) {
            const QString path = check.section(':', 0, 0);
            const QString number = check.section(':', 1).section('=', 0, 0);
            QCOMPARE(value_at(model, path, number), check.section('=', 1));
            if (number == "207")
                QCOMPARE(static_cast<MyQstandardItem*>(setup().at(path))->get_description_cell()->text(),
                         check.section('=', 1));
        }
        QVERIFY(guids_unique(model));
        // A cut is never left pending after a paste that did something.
        if (result != 0)
            QCOMPARE(catalog.get_clipboard(code).second->len_datas(), 0);
        // The difference from the earlier count is compared, so the number stands for what this
        // paste alone recorded. The same number then drives the undo and the redo.
        QCOMPARE(catalog.undo_list.action_dict.size() - before_records, records);
        // Every material name in the catalog once, regardless of case.
        QCOMPARE(QSet<QString>(material_upper_list.begin(), material_upper_list.end()).size(),
                 material_upper_list.size());

        const QStringList after_dump = dump(model->invisibleRootItem());
        QVERIFY(setup().undo(records));
        QCOMPARE(dump(model->invisibleRootItem()), before_dump);
        QCOMPARE(all_guids(model), before_guids);
        // The lists are sorted before comparing: undo must bring back the same names with the same
        // number of repeats, but not necessarily in the same order.
        QCOMPARE(sorted(material_list), before_materials);
        QCOMPARE(sorted(material_upper_list), before_upper);
        QCOMPARE(sorted(link_list), before_links);
        // Redo has to give the very tree that the paste made, without asking anything again or
        // choosing new names.
        QVERIFY(setup().redo(records));
        QCOMPARE(dump(model->invisibleRootItem()), after_dump);
        QVERIFY(guids_unique(model));
    }

    void copy_keys_and_new_guids()
    {
        CatalogDatas& catalog = setup().catalog;
        QStandardItem* wall = setup().at("Murs/MUR-01");
        // Taken from the tree before the copy, these guids serve twice: the clipboard must hold
        // the same ones, since a cut moves an element with its identity, and the pasted rows must
        // hold none of them.
        const QStringList source_guids = subtree_guids(wall);
        setup().select({"Fenêtres"});
        catalog.catalog_copy_action();
        setup().select({"Murs/MUR-01", "Murs/MUR-02"});
        catalog.catalog_copy_action();
        // Each code keeps its own clipboard; a copy empties only its own.
        QCOMPARE(catalog.clipboard_material.keys(), QStringList({"MUR-01 - Mur béton", "MUR-02 - Mur brique"}));
        // The key of an entry is the name, followed by the description when there is one. This
        // Fenêtres folder has none, so its key is the name alone.
        QCOMPARE(catalog.clipboard_folder.keys(), QStringList({"Fenêtres"}));
        QCOMPARE(catalog.clipboard_current, material_code);
        // The copy holds the subtree with the same guids.
        QCOMPARE(subtree_guids(catalog.clipboard_material.get_values_list().first().first()), source_guids);

        // The pasted rows get new guids everywhere.
        setup().select({"Fenêtres/POR-01"});
        testsupport::ScriptedConflicts conflicts;
        conflicts.answer(QMessageBox::YesAll);
        // The key limits the paste to one of the two entries. There is no MUR-01 in Fenêtres, so
        // the answer goes to the question about children; the name is still in use in Murs, and
        // the copy becomes MUR-03.
        QCOMPARE(catalog.hierarchie_coller_datas(&catalog.clipboard_material, &catalog.clipboard_material_cut,
                                                 "MUR-01 - Mur béton"),
                 std::optional<bool>(true));
        QStandardItem* pasted = setup().at("Fenêtres/MUR-03");
        QVERIFY(pasted);
        for (const QString& guid : subtree_guids(pasted))
            QVERIFY(!source_guids.contains(guid));
        QVERIFY(material_list.contains("MUR-03"));
        QVERIFY(guids_unique(setup().model()));
        // The pasted material is selected.
        QCOMPARE(setup().hub.tree.get_qs_selection_list(), QList<QStandardItem*>{pasted});
    }

    void cut_one_entry_of_three_from_the_popup()
    {
        CatalogDatas& catalog = setup().catalog;
        setup().select({"Murs", "Fenêtres", "Vide"});
        // A cut fills both folder clipboards: the cut one is counted next, and the entry id is
        // read from the copy one.
        catalog.catalog_copy_action(true);
        QCOMPARE(catalog.clipboard_folder_cut.len_datas(), 3);
        const QString walls_guid = setup().at("Murs")->data(user_guid).toString();
        const QString entry_id = catalog.clipboard_folder.datas().at(0).id;

        setup().select({"Vide"});
        testsupport::ScriptedConflicts conflicts;
        conflicts.answer(QMessageBox::Yes);  // into Vide
        // The key and the id together name the one entry to paste. Murs has children, but for a
        // cut they move along without being asked about, so the one answer is for the location.
        QCOMPARE(catalog.hierarchie_coller_datas(&catalog.clipboard_folder, &catalog.clipboard_folder_cut,
                                                 "Murs - Gros œuvre", entry_id),
                 std::optional<bool>(true));
        // Murs moved with its guid; the other two stay; the cut is over.
        QCOMPARE(outline(setup().model()->invisibleRootItem()),
                 QString("Fenêtres[FEN-01[],POR-01[]],Vide[Murs[MUR-01[MUR-01.1,>FEN-01],MUR-02[MUR-01.1,>POR-01]]]"));
        QCOMPARE(setup().at("Vide/Murs")->data(user_guid).toString(), walls_guid);
        // Pasting one entry ends the cut for all three. If the other two stayed pending, a later
        // paste would take Fenêtres or Vide out of the tree.
        QCOMPARE(catalog.clipboard_folder_cut.len_datas(), 0);
        QVERIFY(guids_unique(setup().model()));
        // A later paste of the copy clipboard is a copy.
        setup().select({});
        // The clipboard still holds Vide as it was when cut, without children, although the folder
        // in the tree now contains Murs. The only question is about the existing name, and No
        // makes a duplicate.
        conflicts.answer(QMessageBox::No);
        QCOMPARE(catalog.hierarchie_coller_datas(&catalog.clipboard_folder, &catalog.clipboard_folder_cut, "Vide"),
                 std::optional<bool>(true));
        QVERIFY(guids_unique(setup().model()));
        // Two records are undone, first the copied folder and then the move of Murs.
        QVERIFY(setup().undo(2));
        QCOMPARE(outline(setup().model()->invisibleRootItem()), start_outline);
    }

    void cut_completed_by_the_plain_paste()
    {
        CatalogDatas& catalog = setup().catalog;
        setup().select({"Murs/MUR-02/POR-01"});
        catalog.catalog_copy_action(true);
        // Nothing leaves the tree before the paste.
        QCOMPARE(outline(setup().model()->invisibleRootItem()), start_outline);
        setup().select({"Fenêtres/FEN-01"});
        catalog.catalog_paste(catalog.clipboard_current);
        QCOMPARE(outline(setup().model()->invisibleRootItem()),
                 QString("Murs[MUR-01[MUR-01.1,>FEN-01],MUR-02[MUR-01.1]],Fenêtres[FEN-01[>POR-01],POR-01[]],Vide[]"));
        // Removal from MUR-02 and insertion into FEN-01 share one record. With two, a single undo
        // would leave the link in both places or in none.
        QCOMPARE(catalog.undo_list.action_dict.size(), 1);
        QCOMPARE(catalog.undo_list.action_dict.value(catalog.undo_list.action_get_list().last())->action_name,
                 QString("Couper/Coller Lien : POR-01"));
        QVERIFY(catalog.change_made());
        // Completing again changes nothing.
        catalog.hierarchie_couper_coller_action(&catalog.clipboard_link_cut);
        // The cut clipboard was emptied by the paste, so a second completion finds nothing to take
        // out.
        QCOMPARE(outline(setup().model()->invisibleRootItem()),
                 QString("Murs[MUR-01[MUR-01.1,>FEN-01],MUR-02[MUR-01.1]],Fenêtres[FEN-01[>POR-01],POR-01[]],Vide[]"));
    }

    void questions_texts()
    {
        CatalogDatas& catalog = setup().catalog;
        setup().select({"Murs/MUR-01", "Murs/MUR-02"});
        catalog.catalog_copy_action();
        setup().select({"Murs/MUR-02"});
        testsupport::ScriptedConflicts conflicts;
        // The first two answers are for the children of MUR-01 and of MUR-02, asked one material
        // at a time. Cancel meets the third question, about the existing names.
        conflicts.answer(QMessageBox::Yes).answer(QMessageBox::No).answer(QMessageBox::Cancel);
        QCOMPARE(catalog.hierarchie_coller_datas(&catalog.clipboard_material, &catalog.clipboard_material_cut),
                 std::optional<bool>(false));
        QCOMPARE(conflicts.calls().size(), 3);
        QCOMPARE(conflicts.calls().at(0).dialog, QString("MessageChildren"));
        QCOMPARE(conflicts.calls().at(0).message,
                 QString("<b>'MUR-01'</b> contient des enfants. Voulez-vous les ajouter également?"));
        QCOMPARE(conflicts.calls().at(2).dialog, QString("MessageExisting"));
        // Both copied materials already stand in Murs, the folder of the selected MUR-02, so they
        // are counted together in one message.
        QCOMPARE(conflicts.calls().at(2).message,
                 QString("<b>2</b> éléments existent déjà !<br>Que souhaitez-vous faire ? "));
        // Cancel leaves the tree as it was.
        QCOMPARE(outline(setup().model()->invisibleRootItem()), start_outline);
        // The two earlier answers leave no trace: a cancel at the last question comes before
        // anything is inserted, so there is nothing to undo.
        QCOMPARE(catalog.undo_list.action_dict.size(), 0);
    }

    void two_siblings_paste_once()
    {
        CatalogDatas& catalog = setup().catalog;
        setup().select({"Murs/MUR-01"});
        catalog.catalog_copy_action();
        setup().select({"Murs/MUR-01", "Murs/MUR-02"});
        testsupport::ScriptedConflicts conflicts;
        // The first No is for the children and the other two are for the existing name, once per
        // selected material.
        conflicts.answer(QMessageBox::No).answer(QMessageBox::No).answer(QMessageBox::No);
        QCOMPARE(catalog.hierarchie_coller_datas(&catalog.clipboard_material, &catalog.clipboard_material_cut),
                 std::optional<bool>(true));
        // Both placements are asked about (1/2, 2/2); the second is the same paste again.
        QCOMPARE(conflicts.calls().size(), 3);
        // Both selected materials stand for the same folder, Murs. The result has one new MUR-03
        // below the first of them; pasting for each selection would have given a MUR-04 too.
        QCOMPARE(outline(setup().at("Murs")), QString("MUR-01[MUR-01.1,>FEN-01],MUR-03[],MUR-02[MUR-01.1,>POR-01]"));
    }

    void cut_stopped_part_way_is_completed_for_what_was_pasted()
    {
        // The clipboards are filled by hand to fix the order: POR-01 has to go in before the
        // refusal of FEN-01 stops the paste.
        CatalogDatas& catalog = setup().catalog;
        // Two cut links: the first can go into FEN-01, the second (to FEN-01 itself) cannot.
        for (const QString& path : {QString("Murs/MUR-02/POR-01"), QString("Murs/MUR-01/FEN-01")}) {
            QStandardItem* link = setup().at(path);
            catalog.clipboard_link.append(link->text(), catalog.catalog_copy_search_column(link->parent(), link->row()));
            // The cut entry holds pointers to the real parent and the real row, which completing
            // the cut uses to take the row out. The copy clipboard gets cells made from the same
            // row.
            catalog.clipboard_link_cut.append(link->text(), {link->parent(), link});
        }
        const QString moved_guid = setup().at("Murs/MUR-02/POR-01")->data(user_guid).toString();
        setup().select({"Fenêtres/FEN-01"});
        {
            testsupport::ScriptedMessages boxes;
            boxes.answer(MessageButton::Ok);
            // An empty result means stopped part-way, not that nothing happened. POR-01 is already
            // in FEN-01 at this point, so its original must leave MUR-02 or the same guid would
            // stand in the tree twice.
            QCOMPARE(catalog.hierarchie_coller_datas(&catalog.clipboard_link, &catalog.clipboard_link_cut),
                     std::optional<bool>());
            QCOMPARE(boxes.calls().first().message, QString("Impossible de coller ce lien : FEN-01"));
        }
        // The pasted link left its material; the refused one stays where it was.
        QCOMPARE(outline(setup().model()->invisibleRootItem()),
                 QString("Murs[MUR-01[MUR-01.1,>FEN-01],MUR-02[MUR-01.1]],Fenêtres[FEN-01[>POR-01],POR-01[]],Vide[]"));
        QCOMPARE(setup().at("Fenêtres/FEN-01/POR-01")->data(user_guid).toString(), moved_guid);
        // The refused entry is dropped from the cut as well. Its row stays in MUR-01, and it has
        // to be cut again to be moved.
        QCOMPARE(catalog.clipboard_link_cut.len_datas(), 0);
        QVERIFY(guids_unique(setup().model()));
        // A single undo takes the link out of FEN-01 and returns it to MUR-02, even though the
        // paste stopped early.
        QVERIFY(setup().undo(1));
        QCOMPARE(outline(setup().model()->invisibleRootItem()), start_outline);
        QVERIFY(guids_unique(setup().model()));
    }

    void update_stops_at_the_first_name_missing_there()
    {
        CatalogDatas& catalog = setup().catalog;
        // MUR-01 exists beside MUR-02, FEN-01 does not: the update stops there.
        for (const QString& path : {QString("Murs/MUR-01"), QString("Fenêtres/FEN-01")}) {
            QStandardItem* element = setup().at(path);
            catalog.clipboard_material.append(element->text(),
                                              catalog.catalog_copy_search_column(element->parent(), element->row()));
        }
        auto* wall = static_cast<MyQstandardItem*>(setup().at("Murs/MUR-01"));
        // Changed after the copy, so the clipboard still says m². This makes the update of MUR-01
        // visible and shows how far the paste came before it stopped.
        wall->get_attribute_line_by_number("202").first()->setText("m³");
        const QStringList before = dump(setup().model()->invisibleRootItem());
        setup().select({"Murs/MUR-02"});
        testsupport::ScriptedConflicts conflicts;
        // One answer is for the children of MUR-01 and one for the update. FEN-01 has no children
        // and therefore no question.
        conflicts.answer(QMessageBox::Yes).answer(QMessageBox::Yes);
        // MUR-01 is first in the clipboard and has been updated when FEN-01 is found missing from
        // Murs. That FEN-01 exists in Fenêtres does not help, as the update looks beside the
        // target only.
        QCOMPARE(catalog.hierarchie_coller_datas(&catalog.clipboard_material, &catalog.clipboard_material_cut),
                 std::optional<bool>());
        QCOMPARE(outline(setup().model()->invisibleRootItem()), start_outline);
        QCOMPARE(value_at(setup().model(), "Murs/MUR-01", "202"), QString("m²"));
        // The part that was done has its own record, so the user can still take it back although
        // the paste did not finish.
        QCOMPARE(catalog.undo_list.action_dict.size(), 1);
        QVERIFY(setup().undo(1));
        QCOMPARE(dump(setup().model()->invisibleRootItem()), before);
    }

    // Materials copied from another catalog whose links name a material
    // missing here are refused with the targets named; a link would be saved
    // without its components otherwise. Targets pasted along count as here.
    void other_catalog_link_targets_data()
    {
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("children");  // the answer to the children question, 0 when none is asked
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("result");
        const int yes_all = QMessageBox::YesAll;
        const int no_all = QMessageBox::NoAll;
        // AUT-01 links to ABS-01, FEN-01 and ABS-02. FEN-01 exists in the target catalog, so the
        // message names only the other two.
        QTest::newRow("material with its links")
            << QStringList{"Autre/AUT-01"} << "Fenêtres/POR-01" << yes_all
            << "Collage impossible : ces ouvrages liés n'existent pas dans ce catalogue : ABS-01, ABS-02" << start_outline;
        // Leaving out the children leaves out the links too, so no target can be missing and the
        // material is accepted.
        QTest::newRow("without its sub-elements")
            << QStringList{"Autre/AUT-01"} << "Fenêtres/POR-01" << no_all << ""
            << "Murs[MUR-01[MUR-01.1,>FEN-01],MUR-02[MUR-01.1,>POR-01]],Fenêtres[FEN-01[],POR-01[],AUT-01[]],Vide[]";
        // AUT-01 is pasted before ABS-01 and ABS-02 exist here, so the check has to count the
        // materials of the same clipboard and not just those already in the tree.
        QTest::newRow("with the missing targets")
            << QStringList{"Autre/AUT-01", "Autre/ABS-01", "Autre/ABS-02"} << "Fenêtres/POR-01" << yes_all << ""
            << "Murs[MUR-01[MUR-01.1,>FEN-01],MUR-02[MUR-01.1,>POR-01]],Fenêtres[FEN-01[],POR-01[],"
               "AUT-01[AUT-01.1,>ABS-01,>FEN-01,>ABS-02],ABS-01[ABS-01.1],ABS-02[ABS-02.1]],Vide[]";
        QTest::newRow("a link alone") << QStringList{"Autre/AUT-01/ABS-01"} << "Fenêtres/FEN-01" << 0
                                      << "Collage impossible : ces ouvrages liés n'existent pas dans ce "
                                         "catalogue : ABS-01"
                                      << start_outline;
    }
    void other_catalog_link_targets()
    {
        QFETCH(QStringList, copied);
        QFETCH(QString, selected);
        QFETCH(int, children);
        QFETCH(QString, refused);
        QFETCH(QString, result);
        // The other catalog: AUT-01 links to two materials this one lacks and to one it has.
        std::unique_ptr<QStandardItemModel> other(new_catalog_model());
        Folder* folder = add_folder(other->invisibleRootItem(), "Autre");
        Material* material = add_material(folder, "AUT-01");
        add_component(material, "AUT-01.1");
        add_link(material, "ABS-01");
        add_link(material, "FEN-01");
        add_link(material, "ABS-02");
        add_component(add_material(folder, "ABS-01"), "ABS-01.1");
        add_component(add_material(folder, "ABS-02"), "ABS-02.1");

        CatalogDatas& catalog = setup().catalog;
        ClipboardDatas* copy = nullptr;
        ClipboardDatas* cut = nullptr;
        for (const QString& path : copied) {
            // setup().at searches the receiving catalog, so the source is found in the other model
            // with item_at.
            QStandardItem* source = item_at(other.get(), path);
            QVERIFY(source);
            // The pair is fetched again for each entry and the last one is used for the paste.
            // This works because the entries of one row are all of the same kind.
            const auto clipboards = catalog.get_clipboard(static_cast<MyQstandardItem*>(source)->element_code());
            copy = clipboards.first;
            cut = clipboards.second;
            // Only the copy clipboard is filled. The cut one stays empty, so the paste takes
            // nothing out of the other catalog.
            copy->append(source->text(), catalog.catalog_copy_search_column(source->parent(), source->row()));
        }
        const int records = catalog.undo_list.action_dict.size();
        setup().select({selected});
        testsupport::ScriptedConflicts conflicts;
        // Zero stands for a paste that asks nothing, as with a link on its own, so no answer is
        // prepared.
        if (children)
            conflicts.answer(QMessageBox::StandardButton(children));
        testsupport::ScriptedMessages boxes;
        if (!refused.isEmpty())
            boxes.answer(MessageButton::Ok);
        const std::optional<bool> done = catalog.hierarchie_coller_datas(copy, cut);
        QCOMPARE(outline(setup().model()->invisibleRootItem()), result);
        if (refused.isEmpty()) {
            QCOMPARE(done, std::optional<bool>(true));
            QCOMPARE(boxes.calls().size(), 0);
            return;
        }
        // The result is false, not empty: the targets are checked before the first insertion.
        // Hence the unchanged outline, no new record and no change to save.
        QCOMPARE(done, std::optional<bool>(false));
        QCOMPARE(boxes.calls().size(), 1);
        QCOMPARE(boxes.calls().first().message, refused);
        QCOMPARE(catalog.undo_list.action_dict.size(), records);
        QVERIFY(!catalog.change_made());
    }

    void drop_pastes_a_copy()
    {
        CatalogDatas& catalog = setup().catalog;
        // A row dragged from a library: cells with new guids, owned by the receiver.
        auto* material = new Material("LIB-01");
        material->appendRow(attribute_row("207", "Bibliothèque"));
        material->appendRow(attribute_row("202", "m"));
        // One cell per column, in the column order of the tree: the material, its description and
        // a third cell. The attribute rows hang below the first cell.
        const QList<QStandardItem*> cells{material, new Info("Bibliothèque", material_code),
                                          new Info(attribute_default_base, material_code)};
        QStandardItem* walls = setup().at("Murs");
        CatalogChangeTestAccess::clear(catalog);
        // The signal is sent by hand in place of a real drag. Row 1 places the material ahead of
        // MUR-01, because row 0 of the folder is an attribute row that the outline does not show.
        Q_EMIT setup().hub.tree.drop_finised(walls, cells, 1, -1, true, false, false, true);
        QCOMPARE(outline(walls), QString("LIB-01[],MUR-01[MUR-01.1,>FEN-01],MUR-02[MUR-01.1,>POR-01]"));
        QCOMPARE(value_at(setup().model(), "Murs/LIB-01", "202"), QString("m"));
        QVERIFY(material_list.contains("LIB-01"));
        QVERIFY(catalog.change_made());
        QVERIFY(guids_unique(setup().model()));
        QCOMPARE(catalog.undo_list.action_dict.size(), 1);
        QVERIFY(setup().undo(1));
        QCOMPARE(outline(setup().model()->invisibleRootItem()), start_outline);
        // Undo must take the name out of the list along with the row, or LIB-01 would count as
        // taken in a later paste.
        QVERIFY(!material_list.contains("LIB-01"));
    }

    void popup_lists_what_fits_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("codes");
        // The codes are expected in the order of the menu. Without a selection only a folder has a
        // place to go, at the top level.
        QTest::newRow("nothing selected") << QStringList() << QStringList{folder_code};
        QTest::newRow("folder of materials") << QStringList{"Fenêtres"} << QStringList{folder_code, material_code};
        // A material accepts another material beside it, and links and attributes inside it. A
        // component would fit as well but is missing, because its clipboard is empty in this test.
        QTest::newRow("material") << QStringList{"Murs/MUR-01"}
                                  << QStringList{material_code, link_code, attribute_code};
        // Beside a component a link can be placed, and the component can take attributes. Folders
        // and materials have no place there.
        QTest::newRow("component") << QStringList{"Murs/MUR-01/MUR-01.1"} << QStringList{link_code, attribute_code};
    }
    void popup_lists_what_fits()
    {
        QFETCH(QStringList, selected);
        QFETCH(QStringList, codes);

        CatalogDatas& catalog = setup().catalog;
        // Three copies of different kinds fill three separate clipboards, since each copy replaces
        // only the one of its own kind.
        for (const QString& path : {QString("Vide"), QString("Murs/MUR-01"), QString("Murs/MUR-01/FEN-01")}) {
            setup().select({path});
            catalog.catalog_copy_action();
        }
        // A component clipboard left empty is not listed.
        catalog.get_clipboard(component_code, true);
        // The key of an attribute entry joins the number, the name and the value with " -- ",
        // unlike the " - " used for elements.
        catalog.clipboard_attribute.append("202 -- Unité -- m", attribute_row("202", "m"));
        setup().select(selected);
        QCOMPARE(catalog.paste_menu_codes(), codes);
        WidgetPaste popup(&catalog);
        QVERIFY(catalog.paste_menu_fill(popup));
        QCOMPARE(popup.model_coller->rowCount(), codes.size());
        for (int row = 0; row < codes.size(); ++row) {
            // Column 1 carries the code of each group and its entries hang below column 0. Each
            // clipboard here holds one entry, hence one child per group.
            QCOMPARE(popup.model_coller->item(row, 1)->text(), codes.at(row));
            QCOMPARE(popup.model_coller->item(row, 0)->rowCount(), 1);
        }
    }

    void popup_choice_pastes_an_entry_or_a_clipboard()
    {
        CatalogDatas& catalog = setup().catalog;
        setup().select({"Murs/MUR-01", "Murs/MUR-02"});
        catalog.catalog_copy_action();
        setup().select({"Murs/MUR-01/FEN-01"});
        catalog.catalog_copy_action();
        // The link was copied last, so it is the current kind. The choices below concern materials
        // and must not depend on it.
        QCOMPARE(catalog.clipboard_current, link_code);
        const QString second_id = catalog.clipboard_material.datas().at(1).id;
        setup().select({"Fenêtres/POR-01"});
        WidgetPaste popup(&catalog);
        // The popup only sends what was chosen, and the catalog does the paste. With this
        // connection the test covers the way from the signal to the tree without showing the
        // popup.
        connect(&popup, &WidgetPaste::coller_menu, &catalog,
                [&catalog](const QString& text, const QString& code, const QString& id) {
                    catalog.paste_menu_choice(text, code, id);
                });

        testsupport::ScriptedConflicts conflicts;
        // Anything but a key or the type label pastes nothing.
        Q_EMIT popup.coller_menu("Lien", material_code, "0");
        // "Lien" is the label of another kind than the material code sent with it, so it matches
        // neither an entry nor the label of the clipboard.
        QCOMPARE(outline(setup().model()->invisibleRootItem()), start_outline);
        // One entry: the second material only.
        conflicts.answer(QMessageBox::No);
        Q_EMIT popup.coller_menu("MUR-02 - Mur brique", material_code, second_id);
        QCOMPARE(outline(setup().at("Fenêtres")), QString("FEN-01[],POR-01[],MUR-03[]"));
        // A choice in the popup also makes its kind the current one, so a plain paste afterwards
        // would use the materials and no longer the link.
        QCOMPARE(catalog.clipboard_current, material_code);
        // The type label: the whole clipboard.
        setup().select({"Fenêtres/FEN-01"});
        // One NoAll covers the children of both materials; with a plain No the second would be
        // asked about again.
        conflicts.answer(QMessageBox::NoAll);
        Q_EMIT popup.coller_menu("Ouvrage", material_code, "0");
        // Both entries go in below the selected FEN-01 in clipboard order. MUR-01 to MUR-03 are
        // taken, the last by the paste just before, so they become MUR-04 and MUR-05.
        QCOMPARE(outline(setup().at("Fenêtres")), QString("FEN-01[],MUR-04[],MUR-05[],POR-01[],MUR-03[]"));
        QVERIFY(guids_unique(setup().model()));
    }

    void popup_choice_completes_a_cut()
    {
        CatalogDatas& catalog = setup().catalog;
        setup().select({"Murs/MUR-02/POR-01"});
        catalog.catalog_copy_action(true);
        setup().select({"Fenêtres/FEN-01"});
        // The popup passes no sign that the entry was cut. paste_menu_choice has to find that out
        // from the cut clipboard, or the link would be left in MUR-02 as well.
        QVERIFY(catalog.paste_menu_choice("POR-01 - Porte", link_code, "0"));
        QCOMPARE(outline(setup().model()->invisibleRootItem()),
                 QString("Murs[MUR-01[MUR-01.1,>FEN-01],MUR-02[MUR-01.1]],Fenêtres[FEN-01[>POR-01],POR-01[]],Vide[]"));
        QCOMPARE(catalog.clipboard_link_cut.len_datas(), 0);
        QVERIFY(guids_unique(setup().model()));
    }
};

// The tree and the popup are widgets and need a QApplication, which QTEST_MAIN sets up when the
// test is built with Qt Widgets.
QTEST_MAIN(TestPaste)
#include "test_paste.moc"
