// The group blocks in the attributes panel: the layer, filling and room
// groups are edited in blocks, a press in a block makes
// its row current, and a catalog edited through the blocks is saved and read
// back with every edited member intact.
#include "group_bench.h"
#include "support/form_access.h"

#include "attributes/attributes_detail.h"
#include "catalog/widgets/catalog_hub.h"
#include "catalog/catalog_rows.h"
#include "catalog/fake_hub.h"
#include "catalog/catalog_host.h"
#include "catalog/widgets/hierarchy.h"
#include "group_editors/structure_widget.h"
#include "platform/services.h"
#include "resources/resources_init.h"
#include "rooms/attribute_room.h"
#include "rooms/attribute_room_form.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace groupstest;

namespace {

// A panel over the catalog controller of a fake main window.
struct CatalogBench {
    // Members are built in this order and destroyed in reverse. The catalog takes the hub's
    // address, and the panel takes those of the catalog, the hub's tree and panel_hub, so the
    // panel has to stay last.
    catalogtest::FakeHub hub;
    CatalogDatas catalog;
    attributestest::RecordingHub panel_hub;
    AttributesDetail panel;

    // The hub gets its pointer back to the catalog in the body, once the catalog exists. The group
    // editors are installed on the panel's loader here, before select() first fills the list with
    // the blocks that block() looks for.
    explicit CatalogBench(TectoraDatas* tectora)
        : catalog(&hub, tectora), panel(&catalog, &hub.tree, tectora, &panel_hub)
    {
        hub.catalog = &catalog;
        install_group_editors(*panel.attributes_detail_loader);
    }
    // Shows one element as a selection in the tree would: the old selection is dropped, the
    // element selected, and the panel told by a direct call. The panel must be the active window
    // before the caller types, since the boxes depend on focus changes. A failing QVERIFY leaves
    // this helper, not the calling test.
    void select(QStandardItem* element)
    {
        hub.tree.clearSelection();
        hub.tree.select_list({element}, false);
        panel.hierarchie_selection_change();
        panel.resize(900, 900);
        panel.show();
        QApplication::setActiveWindow(&panel);
        QVERIFY(QTest::qWaitForWindowActive(&panel));
    }
    // Looks through the panel's rows for the first widget of type Block. Rows without a widget, or
    // with another kind, fail the cast and are passed over, and nullptr means that no row matched.
    // The result belongs to the element on show, so the test asks again after selecting another
    // one.
    template <class Block>
    Block* block() const
    {
        for (int row = 0; row < panel.count(); ++row) {
            if (auto* found = qobject_cast<Block*>(panel.itemWidget(panel.item(row))))
                return found;
        }
        return nullptr;
    }
    // Replaces the whole text, because Ctrl+A selects the old one before the keys arrive, then
    // moves the focus to the panel. Losing the focus is what makes the block take the edit, so the
    // element's cells can be read once this returns.
    void type_into(QComboBox* combo, const QString& text)
    {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(combo, text);

        // A click elsewhere closes the completion list first.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        // Offscreen, the closed list keeps the activation: give it back.
        QApplication::setActiveWindow(&panel);
        panel.setFocus();
        QCoreApplication::processEvents();
    }
    // Setting the index from code does not emit activated, the signal of a user's choice, so it is
    // emitted by hand. findText gives -1 for a text the list lacks, and the check then names that
    // text.
    void choose(QComboBox* combo, const QString& text)
    {
        const int row = combo->findText(text);
        QVERIFY2(row >= 0, qPrintable(text));
        combo->setFocus();
        combo->setCurrentIndex(row);
        emit combo->activated(row);
        panel.setFocus();
    }
};

// "number=value|index" of the group members an element holds.
QStringList group_cells(const QStandardItem* element)
{
    // A filter, not an order: the cells come out in the element's own row order. GO-001 gives 118
    // first although 141 heads this list.
    static const QStringList numbers{"141", "349", "346", "345", "347", "118", "111", "252", "336",
                                     "231", "235", "232", "266", "233", "264"};
    QStringList cells;
    for (int row = 0; row < element->rowCount(); ++row) {
        const QString number = element->child(row, col_cat_number)->text();
        if (numbers.contains(number))
            cells.append(number + '=' + element->child(row, col_cat_value)->text() + '|'
                         + element->child(row, col_cat_index)->text());
    }
    return cells;
}

}  // namespace

class TestGroupPanel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }

    void blocks_replace_the_read_only_rows()
    {
        testsupport::ProgramHome home;
        GroupBench b;
        b.define("231", "Pièce", code_attr_combo_str_edit);
        b.add("141", "Mur", "10");
        b.add("349", "0");
        b.add("118", "0");
        b.add("231", "R", "0");
        b.open();
        // Groups sort by their first member's number.
        QCOMPARE(b.rows(), (QStringList{"Code:83", "Ligne:207", ":", "Remplissage:118", "Layer:141", "Piece:231"}));
        QVERIFY(qobject_cast<AttributeFilling*>(b.editor(3)));
        QVERIFY(qobject_cast<AttributeLayer*>(b.editor(4)));
        QVERIFY(qobject_cast<AttributeRoom*>(b.editor(5)));
        // Members the element lacks stay unbound and show empty.
        QCOMPARE(ui_of(b.layer())->value_346->currentText(), QString());
        // A press in a block's field makes its row current.
        b.panel.setCurrentRow(0);
        QLineEdit* pens = ui_of(b.filling())->hachurage->lineEdit();
        // A press without a release moves the current row but does not tick the box, so records()
        // can still be empty at the end.
        QTest::mousePress(ui_of(b.filling())->chb_motif, Qt::LeftButton);
        QCOMPARE(b.panel.currentRow(), 3);
        QTest::mousePress(ui_of(b.layer())->value_141->lineEdit(), Qt::LeftButton);
        QCOMPARE(b.panel.currentRow(), 4);
        QVERIFY(b.hub.attribute_clicks >= 2);
        Q_UNUSED(pens)
        b.leave();
        QVERIFY(b.records().isEmpty());
    }

    void edited_catalog_reads_back()
    {
        catalogtest::SampleHome home;
        // What the program sends to the trash during this test is deleted outright; the last line
        // of the test installs an empty function again.
        platform::set_trash_function([](const QString& path, QString*) { return QFile::remove(path); });
        testsupport::AsUser user("PC01", "alice");
        std::unique_ptr<TectoraDatas> tectora = catalogtest::sample_host("2025");
        QVERIFY(tectora);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/Catalogues/";
        const QString sample = platform::sample_folder() + "catalogs/";
        // Saving writes to these copies in the temporary folder, so the sample catalog stays as it
        // is.
        for (const char* name : {"Demo.xml", "TQE_settings/Demo_path.ini", "TQE_settings/Demo_display.xml"})
            QVERIFY(testsupport::copy_file(sample + name, folder + name));

        // Kept outside the block below, whose bench is destroyed before the catalog is loaded
        // again.
        QStringList edited_walls;
        QStringList edited_ground;
        QStringList edited_room;
        {
            CatalogBench b(tectora.get());
            QVERIFY(b.catalog.catalog_load_start(folder + "Demo.xml"));
            QStandardItem* footing = catalogtest::find_named(b.hub.tree.cat_model(), "GO-001");
            QVERIFY(footing);
            b.select(footing);
            auto* layer = b.block<AttributeLayer>();
            auto* filling = b.block<AttributeFilling>();
            QVERIFY(layer && filling);
            // Called with the number first and then the name, as the picker reports a choice,
            // which gives the cell 141=Murs porteurs|101.
            layer->popup_enregitrer("101", "Murs porteurs");
            b.type_into(ui_of(layer)->value_346, "0.50");
            b.type_into(ui_of(layer)->value_345, "5");
            b.type_into(ui_of(layer)->value_347, "12");
            // The click is placed near the left edge, on the tick and its label; the default point
            // is the widget's centre, where a wide check box does not react.
            QTest::mouseClick(ui_of(filling)->chb_motif, Qt::LeftButton, {}, QPoint(8, 13));
            b.choose(ui_of(filling)->motif, tectora->model_pattern->item(4, 1)->text());
            QTest::mouseClick(ui_of(filling)->chb_couleur, Qt::LeftButton, {}, QPoint(8, 13));
            b.type_into(ui_of(filling)->couleur, "200");
            edited_walls = group_cells(footing);
            // 345 was typed as 5 but is held as the entry's text 05 with the number 5, while 346
            // keeps its text 0.50 beside the number 5.
            QCOMPARE(edited_walls,
                     (QStringList{"118=2|-1", "111=" + tectora->model_pattern->item(4, 1)->text() + "|4",
                                  "252=200|200", "336=|-1", "141=Murs porteurs|101", "349=0|-1", "346=0.50|5",
                                  "345=05|5", "347=12|12"}));

            QStandardItem* ground = catalogtest::find_named(b.hub.tree.cat_model(), "TER-005");
            QVERIFY(ground);
            b.select(ground);
            filling = b.block<AttributeFilling>();
            QTest::mouseClick(ui_of(filling)->chb_surface, Qt::LeftButton, {}, QPoint(8, 13));
            testsupport::ScriptedFileDialogs dialogs;
            // The answer is queued before the click that asks for the file. The full path ends up
            // relative to Design, with two backslash characters between folder and file.
            dialogs.answer(tectora->tectora_paths->std_path + "Design/Bois/Chene.surf");
            QTest::mouseClick(ui_of(filling)->browser_bt, Qt::LeftButton);
            edited_ground = group_cells(ground);
            QCOMPARE(edited_ground, (QStringList{"118=6|-1", "111=|-1", "252=|-1", "336=Bois\\\\Chene.surf|-1"}));

            // A room favourite, then a code of its own.
            QStandardItem* room = catalogtest::find_named(b.hub.tree.cat_model(), "PI-001");
            QVERIFY(room);
            b.select(room);
            auto* block = b.block<AttributeRoom>();
            QVERIFY(block);
            ui_of(block)->valeur_fav->setCurrentIndex(ui_of(block)->valeur_fav->findText("Débarras"));
            b.type_into(ui_of(block)->valeur_232, "M");
            edited_room = group_cells(room);
            QCOMPARE(edited_room, (QStringList{"231=S|1", "235=SU|0", "232=M|1", "266=1.000|-1", "233=SA|1",
                                               "264=0.250|-1"}));
            // The undo list belongs to the catalog, so the count runs over the edits of the three
            // elements together.
            QCOMPARE(b.catalog.undo_list.action_get_list().size(), 11);
            QVERIFY(b.catalog.catalog_save_action());
        }
        const QByteArray bytes = testsupport::read_file(folder + "Demo.xml");
        // The file holds the number of a list entry, not its text: 101 for Murs porteurs, 5 for
        // 05. Comparing the cells after loading therefore also tests that the texts are found
        // again.
        QVERIFY(bytes.contains("<Attribute id=\"141\" value=\"101\"/>"));
        QVERIFY(bytes.contains("<Attribute id=\"345\" value=\"5\"/>"));
        QVERIFY(bytes.contains("<Attribute id=\"336\" value=\"Bois\\\\Chene.surf\"/>"));

        CatalogBench again(tectora.get());
        QVERIFY(again.catalog.catalog_load_start(folder + "Demo.xml"));
        QCOMPARE(group_cells(catalogtest::find_named(again.hub.tree.cat_model(), "GO-001")), edited_walls);
        // An empty 111 is left out of the file; read back, it is empty again
        // (with the reader's default index).
        const QStringList ground_again = group_cells(catalogtest::find_named(again.hub.tree.cat_model(), "TER-005"));
        QCOMPARE(ground_again.size(), 4);
        QCOMPARE(ground_again.at(0), edited_ground.at(0));
        QVERIFY(ground_again.at(1).startsWith("111=|"));
        QCOMPARE(ground_again.mid(2), edited_ground.mid(2));
        QCOMPARE(group_cells(catalogtest::find_named(again.hub.tree.cat_model(), "PI-001")), edited_room);
        // Shown again, the blocks find every entry.
        again.select(catalogtest::find_named(again.hub.tree.cat_model(), "GO-001"));
        auto* layer = again.block<AttributeLayer>();
        QCOMPARE(shown(ui_of(layer)->value_345, ui_of(layer)->index_345), QString("05|5"));
        // An editable box can show a text while no row is current, so the row is compared as well
        // as the text.
        QCOMPARE(ui_of(layer)->value_345->currentIndex(), ui_of(layer)->value_345->findText("05"));
        auto* filling = again.block<AttributeFilling>();
        QCOMPARE(ui_of(filling)->motif->currentIndex(), 4);
        platform::set_trash_function({});
    }
};

QTEST_MAIN(TestGroupPanel)
#include "test_group_panel.moc"
