// The row contract: a committed value writes the tree and records one undo
// entry that undo and redo apply; rows whose cells have gone commit nothing;
// a press in an editor selects its row.
#include "editor_bench.h"

#include "attributes/attribute_code.h"

#include "foundation/main_datas_folders.h"
#include "foundation/tools_settings.h"
#include "support/program_home_case.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QtTest>

using namespace attributestest;
using namespace catalogtest;

namespace {

// Shows one material, MUR-01, in the panel and keeps plain pointers to it and to a link that
// targets it from another material. Once a test deletes the item, only cell references taken
// earlier may still be asked about it.
struct Bench : PanelBench {
    Material* material = nullptr;
    Link* link = nullptr;

    Bench()
    {
        // The child rows of the material end up as 207, 120, 202, 5000, since add_material puts
        // the 207 row in first. Only 202 gets an index text of its own, 3; the others keep the
        // default -1.
        define("120", "Quantité", code_attr_int);
        define("202", "Unité", code_attr_combo_str_edit);
        define("5000", "Remarque", code_attr_str);
        Folder* folder = add_folder(root(), "Murs");
        material = add_material(folder, "MUR-01", "Mur béton");
        add_attribute(material, "120", "1");
        material->appendRow(attribute_row("202", "m²", "3"));
        add_attribute(material, "5000", "note");
        Material* target = add_material(folder, "FEN-01", "Fenêtre");
        link = add_link(target, "MUR-01", "Mur béton");
        show({material});
    }

    // The row of a number in the panel, or -1.
    int row_of(const QString& number) const
    {
        // The code row can carry a number too, so rows typed type_code are passed over; the first
        // other match wins.
        for (int row = 0; row < panel.count(); ++row) {
            if (panel.item(row)->data(user_data_number).toString() == number
                && panel.item(row)->data(user_data_type).toString() != type_code)
                return row;
        }
        return -1;
    }
    QStandardItem* cell(const QString& number, int column) const
    {
        return material->child(material->get_row_attribute_by_number(number), column);
    }
    int records() const { return catalog.undo_list.action_dict.size(); }
};

}  // namespace

class TestRowContract : public testsupport::ProgramHomeCase {
    Q_OBJECT

private Q_SLOTS:
    void committed_edit_is_undone_and_redone_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("index_after");  // empty: no index cell
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tooltip");
        // The tooltip is the entry's name, a line break, five spaces and then old --> new; the old
        // texts come from the Bench constructor, here 1 for 120.
        QTest::newRow("number") << "120" << "5" << "" << "[MUR-01] modification : 120"
                                << "[MUR-01] modification : 120\n     1 --> 5";
        QTest::newRow("list value and index") << "202" << "m³" << "4" << "[MUR-01] modification : 202"
                                              << "[MUR-01] modification : 202\n     m² --> m³";
        // An emptied value is written as Vide in the tooltip, while the cell itself holds an empty
        // text.
        QTest::newRow("emptied text") << "5000" << "" << "" << "[MUR-01] modification : 5000"
                                      << "[MUR-01] modification : 5000\n     note --> Vide";
        // The description lives in two cells: the value of the 207 row under the element and the
        // description cell beside the element.
        QTest::newRow("description and its cell") << "207" << "Mur porteur" << "" << "[MUR-01] modification : 207"
                                                  << "[MUR-01] modification : 207\n     Mur béton --> Mur porteur";
    }
    void committed_edit_is_undone_and_redone()
    {
        QFETCH(QString, number);
        QFETCH(QString, after);
        QFETCH(QString, index_after);
        QFETCH(QString, name);
        QFETCH(QString, tooltip);
        Bench b;
        const int row = b.row_of(number);
        QVERIFY(row > 0);
        AttributeEditor* editor = b.editor(row);
        QStandardItem* value = b.cell(number, col_cat_value);
        QStandardItem* index = b.cell(number, col_cat_index);
        QStandardItem* desc = b.material->get_description_cell();
        const QString before = value->text();
        const QString index_before = index->text();
        const QString desc_before = desc->text();

        AttributeCellChange change;
        change.value_cell = AttributeCellRef(value);
        change.number = number;
        change.value_after = after;
        if (!index_after.isEmpty()) {
            change.index_cell = AttributeCellRef(index);
            change.index_after = index_after;
        }
        // One change carries both copies of the description, so a single commit, and a single undo
        // entry, covers them.
        if (number == "207")
            change.desc_cell = AttributeCellRef(desc);
        QSignalSpy changes(editor, &AttributeEditor::attribute_changed_signal);
        QVERIFY(editor->commit_values({change}));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().at(0).toString(), b.material->guid());
        QCOMPARE(changes.first().at(2).toString(), QString("MUR-01"));
        QCOMPARE(value->text(), after);
        if (number == "207")
            QCOMPARE(desc->text(), after);

        // The same value again changes and records nothing.
        QVERIFY(!editor->commit_values({change}));
        QCOMPARE(b.records(), 1);
        // The last id in the list belongs to the newest entry; the same id is the key in
        // action_dict and the argument of history_pressed.
        const int id = b.catalog.undo_list.action_get_list().last();
        const ActionDict::Record record = b.catalog.undo_list.action_dict.value(id);
        QCOMPARE(record->action_name, name);
        QCOMPARE(record->action_tooltips, tooltip);

        // True undoes and false redoes. For 202 the index goes from 3 to 4, back to 3 and on to 4
        // again. Value and index are fetched anew, whereas desc is the pointer taken before the
        // commit, so the description must be restored in that very item.
        QVERIFY(b.catalog.history_pressed(id, true));
        QCOMPARE(b.cell(number, col_cat_value)->text(), before);
        QCOMPARE(b.cell(number, col_cat_index)->text(), index_before);
        QCOMPARE(desc->text(), desc_before);
        QVERIFY(b.catalog.history_pressed(id, false));
        QCOMPARE(b.cell(number, col_cat_value)->text(), after);
        if (!index_after.isEmpty())
            QCOMPARE(b.cell(number, col_cat_index)->text(), index_after);
    }

    void renamed_element_is_undone()
    {
        Bench b;
        // Row 0 is the code row, which edits the element's own name through commit_title instead
        // of commit_values.
        AttributeEditor* code_row = b.editor(0);
        QVERIFY(code_row->commit_title(AttributeCellRef(b.material), "MUR-99"));
        QCOMPARE(b.material->text(), QString("MUR-99"));
        const int id = b.catalog.undo_list.action_get_list().last();
        // The entry is named with the new title, MUR-99, and with 83, the number element_row puts
        // in the element's third cell.
        QCOMPARE(b.catalog.undo_list.action_dict.value(id)->action_name, QString("[MUR-99] modification : 83"));
        QVERIFY(b.catalog.history_pressed(id, true));
        QCOMPARE(b.material->text(), QString("MUR-01"));
    }

    void element_without_guid_keeps_the_value_unrecorded()
    {
        Bench b;
        AttributeEditor* editor = b.editor(b.row_of("120"));
        b.material->setData(QVariant(), user_guid);
        QSignalSpy changes(editor, &AttributeEditor::attribute_changed_signal);
        AttributeCellChange change{AttributeCellRef(b.cell("120", 0)), {}, "120", "7", {}, {}};
        // False does not mean that nothing was written: the next check finds 7 in the cell.
        // Without a guid the commit sends no signal and adds no entry.
        QVERIFY(!editor->commit_values({change}));
        QCOMPARE(b.cell("120", 0)->text(), QString("7"));
        QCOMPARE(changes.size(), 0);
        QCOMPARE(b.records(), 0);
    }

    void row_of_a_removed_item_commits_nothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("element deleted") << "delete";
        QTest::newRow("attribute row taken out") << "attribute";
        QTest::newRow("catalog reloaded") << "reload";
    }
    void row_of_a_removed_item_commits_nothing()
    {
        QFETCH(QString, how);
        Bench b;
        const int row = b.row_of("120");
        AttributeEditor* editor = b.editor(row);
        // Taken while the items exist. After the removal b.material may point to a destroyed item,
        // so the checks go through these references and not through Bench::cell.
        const AttributeCellRef value(b.cell("120", col_cat_value));
        const AttributeCellRef element(b.material);
        if (how == "delete")
            b.material->parent()->removeRow(b.material->row());
        else if (how == "attribute")
            QVERIFY(b.catalog.attribute_delete_action(b.material, "120"));
        else
            b.tree_hub.tree.loading_model(new_catalog_model());
        // Removing the row may add an undo entry of its own, so the commit is measured against the
        // count after the removal and not against zero.
        const int records = b.records();
        QVERIFY(!value.valid());
        QSignalSpy changes(editor, &AttributeEditor::attribute_changed_signal);
        QVERIFY(!editor->commit_values({{value, {}, "120", "9", {}, {}}}));
        QCOMPARE(changes.size(), 0);
        QCOMPARE(b.records(), records);
        // Taking out one attribute leaves the element in place, where a rename would be valid, so
        // the title checks apply to the other two cases.
        if (how != "attribute") {
            QVERIFY(!b.editor(0)->commit_title(element, "X"));
            // The code row's own commit finds no element either.
            auto* code_row = qobject_cast<AttributeCode*>(b.editor(0));
            QSignalSpy renames(code_row, &AttributeEditor::attribute_changed_signal);
            code_row->code_check_before_update("MUR-77");
            QCOMPARE(renames.size(), 0);
        }
        // The panel rebuilt afterwards shows what is left.
        b.panel.hierarchie_selection_change();
    }

    // Focus through every row of a material, each field and button in turn,
    // changes nothing: no value, no undo entry, no message.
    void focus_pass_changes_nothing()
    {
        EditorBench b;
        b.tectora.version_tectora_current = "2025";
        b.tectora.langue = "EN";
        auto units = std::make_shared<QStandardItemModel>(0, 2);
        units->appendRow({new QStandardItem("1"), new QStandardItem("m")});
        b.define("120", "Quantité", code_attr_int);
        b.define("121", "Longueur", code_attr_dbl);
        b.define("5000", "Remarque", code_attr_str);
        b.tectora.tectora_attribute_add("202", "Unité", "", "", "C", code_attr_combo_str_edit, "", "u", false, false,
                                        "true", "true", "", "", units);
        b.tectora.tectora_attribute_add("2200", "Couleur", "", "", "C", code_attr_combo_int, "", "u", true, false,
                                        "true", "true", "", "", units);
        b.define("600", "Visible", code_attr_chk);
        b.define("2500", "Date de pose", code_attr_date);
        b.define("335", "Texture", code_attr_str);
        b.define("141", "Calque", code_attr_combo_str_edit);
        // Values that a field could rewrite just by showing them: letters in an integer, trailing
        // zeros in 2.500, leading spaces, choices absent from the one-entry units list, and a
        // number registered as unknown.
        b.add("120", "abc");
        b.add("121", "2.500");
        b.add("5000", "  note");
        b.add("202", "pouce", "7");
        b.add("2200", "Index non valide !", "9");
        b.add("600", "true");
        b.add("2500", "25/03/2024");
        b.add("335", "");
        b.add("141", "Murs");
        b.add("99001", "?");
        b.tectora.tectora_attribute_add_unknown("99001");
        // Taken before open(), so a change made while the panel is being built would show as well
        // as one made by the focus.
        const QStringList before = catalogtest::dump(b.root());
        b.open();
        // Fixes the number of rows so that a missing row cannot shorten the pass unnoticed.
        QCOMPARE(b.panel.count(), 13);
        for (int row = 0; row < b.panel.count(); ++row) {
            AttributeEditor* editor = b.editor(row);
            if (!editor)
                continue;
            for (QWidget* widget : editor->watched_widgets()) {
                if (widget->focusPolicy() == Qt::NoFocus || !widget->isEnabled())
                    continue;
                // Focus given to one widget is taken from the previous one, so the steps try both
                // entering and leaving a field.
                widget->setFocus();
                QCoreApplication::processEvents();
            }
        }
        b.leave();
        QCOMPARE(catalogtest::dump(b.root()), before);
        QVERIFY(b.records().isEmpty());
        QVERIFY(b.messages.isEmpty());
    }

    void press_in_an_editor_selects_its_row()
    {
        Bench b;
        b.panel.resize(800, 600);
        b.panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.panel));
        const int row = b.row_of("5000");
        // Below the code row come 207, 120 and 202, so 5000 is at 4 or further down.
        QVERIFY(row >= 4);
        QWidget* field = b.editor(row)->findChild<QWidget*>("value_attrib");
        QTest::mouseClick(field, Qt::LeftButton);
        QCOMPARE(b.panel.currentRow(), row);
        QVERIFY(b.panel.item(row)->isSelected());
        QCOMPARE(b.hub.attribute_clicks, 1);

        b.panel.clearSelection();
        b.panel.setCurrentRow(-1);
        QTest::mouseClick(b.editor(0)->findChild<QWidget*>("value_attrib"), Qt::LeftButton);
        // A press in the code row selects nothing but still reaches the hub, which counts it as
        // the second click.
        QVERIFY(b.panel.selectedItems().isEmpty());
        QCOMPARE(b.hub.attribute_clicks, 2);
    }

    void link_row_title_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("title");
        QTest::newRow("no description") << "" << "MUR-01";
        // A description that only repeats the name is left out, so the title is not MUR-01 -
        // MUR-01.
        QTest::newRow("description equal to the name") << "MUR-01" << "MUR-01";
        QTest::newRow("description") << "Mur béton" << "MUR-01 - Mur béton";
    }
    void link_row_title()
    {
        QFETCH(QString, description);
        QFETCH(QString, title);
        Bench b;
        b.link->get_description_cell()->setText(description);
        b.show({b.link});
        QCOMPARE(b.rows(), QStringList{"Lien:Lien"});
        QCOMPARE(b.editor(0)->findChild<QLabel*>("nom_attr")->text(), title);
        // The structure: the linked material with its components below.
        auto* tree = b.editor(0)->findChild<QTreeView*>("liste_composants");
        QCOMPARE(tree->model()->index(0, 0).data().toString(), QString("MUR-01"));

        // A row that names no cell.
        b.panel.attributes_detail_loader->ajouter_lien(QModelIndex(), 99, nullptr);
        // An invalid index gives no name for the title, so the label reads Lien. The extra row
        // follows the link's own, hence editor 1.
        QCOMPARE(b.editor(1)->findChild<QLabel*>("nom_attr")->text(), QString("Lien"));
    }
};

QTEST_MAIN(TestRowContract)
#include "test_row_contract.moc"
