// The choice-list row: a choice stores the chosen entry's text and index
// (entries of one text kept apart), typed texts outside the list come back to
// the stored value except for units (202), and a row left untouched commits
// nothing, even when its stored index is missing from the list.
#include "editor_bench.h"

#include "attributes/attribute_combobox.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_settings.h"
#include "support/program_home_case.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWheelEvent>

using namespace attributestest;

namespace {

// Builds a list in the two-column form the choice rows read: index in column 0, text in column 1.
// The model takes ownership of the items. It is shared because a definition and the test both hold
// it, and one list may serve several definitions.
std::shared_ptr<QStandardItemModel> option_list(const QList<QPair<QString, QString>>& entries)
{
    auto model = std::make_shared<QStandardItemModel>(0, 2);
    for (const auto& entry : entries)
        model->appendRow({new QStandardItem(entry.first), new QStandardItem(entry.second)});
    return model;
}

// Writes the model as "index=text", such as "2=m²", so that a comparison catches a wrong index as
// well as a wrong text or order.
QStringList shown_texts(const QStandardItemModel* model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->item(row, 0)->text() + '=' + model->item(row, 1)->text());
    return texts;
}

// A bench with six choice-list attributes. The lists are members, so a test can look at them after
// a commit and see what a row added or removed. They are filled before the constructor body runs,
// which hands them to the definitions.
struct ComboBench : EditorBench {
    // The indexes jump from 2 to 5. A new entry must therefore get 6, the largest plus one, and
    // not 4, the number of rows.
    std::shared_ptr<QStandardItemModel> units = option_list({{"0", ""}, {"1", "m"}, {"2", "m²"}, {"5", "u"}});
    // Two entries read "Rouge"; only the indexes 0 and 2 tell them apart.
    std::shared_ptr<QStandardItemModel> colours = option_list({{"0", "Rouge"}, {"1", "Bleu"}, {"2", "Rouge"}});
    // The indexes start at 1, so an index differs from its row: "10" is row 0 with index 1.
    std::shared_ptr<QStandardItemModel> sizes = option_list({{"1", "10"}, {"2", "20"}});

    ComboBench()
    {
        // The definitions differ only in number, kind and list. Three of them share the sizes, so
        // that the kind alone makes the difference.
        const auto define_list = [this](const QString& number, const QString& kind,
                                        const std::shared_ptr<QStandardItemModel>& list) {
            tectora.tectora_attribute_add(number, "Liste " + number, "", "", "C", kind, "", "u", false, false, "true",
                                          "true", "", "", list);
        };
        define_list("202", code_attr_combo_str_edit, units);
        define_list("2200", code_attr_combo_str_edit, colours);
        define_list("2300", code_attr_combo_int, sizes);
        define_list("2400", code_attr_combo_str_edit, std::make_shared<QStandardItemModel>(0, 2));
        define_list("2500", code_attr_combo_int_edit, sizes);
        define_list("2600", code_attr_combo_float_edit, sizes);
    }
};

}  // namespace

// Every test works on a ComboBench whose lists are built anew, so an entry added or dropped by one
// data row is not seen by the next.
class TestAttributeCombobox : public testsupport::ProgramHomeCase {
    Q_OBJECT

private Q_SLOTS:
    void choice_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("stored");  // "text|index"
        QTest::addColumn<QString>("action");  // "choose:<row>", "type:<text>", "untouched"
        QTest::addColumn<QString>("after");   // "text|index"
        QTest::addColumn<QString>("tooltip");

        const QString entry = "[MUR-01] modification : %1\n     %2 --> %3";
        QTest::newRow("second of two equal texts keeps its index")
            << "2200" << "Bleu|1" << "choose:2" << "Rouge|2" << entry.arg("2200", "Bleu", "Rouge");
        // The text stays "Rouge" but the index goes from 2 to 0. That is a change, so it is
        // recorded, even though the entry reads "Rouge --> Rouge".
        QTest::newRow("first of two equal texts")
            << "2200" << "Rouge|2" << "choose:0" << "Rouge|0" << entry.arg("2200", "Rouge", "Rouge");
        QTest::newRow("current entry chosen again") << "2200" << "Bleu|1" << "choose:1" << "Bleu|1" << "";
        QTest::newRow("exact text typed") << "2200" << "Rouge|0" << "type:Bleu" << "Bleu|1"
                                          << entry.arg("2200", "Rouge", "Bleu");
        // The list holds "Bleu"; letter case counts, so "bleu" is a text outside the list and the
        // stored value returns.
        QTest::newRow("text in another case is no entry") << "2200" << "Rouge|0" << "type:bleu" << "Rouge|0" << "";
        QTest::newRow("text outside the list") << "2200" << "Bleu|1" << "type:Vert" << "Bleu|1" << "";
        // Units are the one list that grows: the largest index is 5, so "km" is stored with 6.
        QTest::newRow("new unit takes the largest index plus one")
            << "202" << "m|1" << "type:km" << "km|6" << entry.arg("202", "m", "km");
        // The units have an entry with an empty text, index 0, and emptying the field selects it.
        QTest::newRow("emptied: the list's empty entry") << "202" << "m|1" << "type:" << "|0" << entry.arg("202", "m", "Vide");
        // The colours have no empty entry, so the emptied value is stored with index -1.
        QTest::newRow("emptied without empty entry") << "2200" << "Bleu|1" << "type:" << "|-1"
                                                     << entry.arg("2200", "Bleu", "Vide");
        // No entry has index 9. A mere pass of the focus must not replace the stored value with
        // one from the list.
        QTest::newRow("missing index survives a focus pass")
            << "2200" << "Index non valide !|9" << "untouched" << "Index non valide !|9" << "";
        QTest::newRow("value outside the list survives a focus pass") << "202" << "pouce|3" << "untouched" << "pouce|3"
                                                                       << "";
        // Neither "10" nor "20" begins with 3, so the key has no effect.
        QTest::newRow("locked list refuses a key leading nowhere") << "2300" << "10|1" << "type:3" << "10|1" << "";
        // "2" begins "20" but is no entry yet, so leaving the field drops it.
        QTest::newRow("locked list: partial text gives the stored value back")
            << "2300" << "10|1" << "type:2" << "10|1" << "";
        QTest::newRow("locked list: an entry typed") << "2300" << "10|1" << "type:20" << "20|2"
                                                     << entry.arg("2300", "10", "20");
        QTest::newRow("empty list never commits") << "2400" << "x|-1" << "type:y" << "x|-1" << "";
    }
    void choice()
    {
        QFETCH(QString, number);
        QFETCH(QString, stored);
        QFETCH(QString, action);
        QFETCH(QString, after);
        QFETCH(QString, tooltip);
        ComboBench b;
        // The part before the bar is the text and the rest is the index: "Bleu|1" gives "Bleu" and
        // "1".
        b.add(number, stored.section('|', 0, 0), stored.section('|', 1));
        b.open();
        auto* editor = b.row<AttributeCombobox>(number);
        QVERIFY(editor);
        QComboBox* box = editor->value_attrib;
        QCOMPARE(box->currentText(), stored.section('|', 0, 0));
        QCOMPARE(editor->index_attrib->text(), stored.section('|', 1));
        if (action.startsWith("choose:")) {
            box->setFocus();
            // The number after "choose:" is a row of the list, not a stored index. The prefix is 7
            // characters long, and "type:" below is 5.
            box->setCurrentIndex(action.mid(7).toInt());
            b.leave();
        } else if (action.startsWith("type:")) {
            b.type_into(box, action.mid(5));
        } else {
            box->setFocus();
            b.leave();
        }
        // The cells and the widgets must agree on text and index, also after a refusal, when the
        // row has to show the stored value again.
        QCOMPARE(b.cell(number, 0)->text() + '|' + b.cell(number, 1)->text(), after);
        QCOMPARE(box->currentText() + '|' + editor->index_attrib->text(), after);
        QCOMPARE(b.last_tooltip(), tooltip);
        QCOMPARE(b.records().size(), tooltip.isEmpty() ? 0 : 1);
        if (!tooltip.isEmpty()) {
            QVERIFY(b.undo_last());
            // Text and index come back together from a single undo.
            QCOMPARE(b.cell(number, 0)->text() + '|' + b.cell(number, 1)->text(), stored);
        }
    }

    void new_unit_is_offered_to_other_rows()
    {
        ComboBench b;
        b.add("202", "m", "1");
        b.open();
        b.type_into(b.row<AttributeCombobox>("202")->value_attrib, "km");
        QCOMPARE(shown_texts(b.units.get()), (QStringList{"0=", "1=m", "2=m²", "5=u", "6=km"}));
        // The list is the definition's own: a row built afterwards offers it.
        Component* component = catalogtest::add_component(b.material, "C1");
        component->insertRow(1, catalogtest::attribute_row("202", "m", "1"));
        // The component still stores "m", yet its row offers "km", because both rows read the one
        // list of definition 202.
        b.open(component);
        QComboBox* box = b.row<AttributeCombobox>("202")->value_attrib;
        // findText gives the row, 4, while the index stored for "km" is 6.
        QCOMPARE(box->findText("km"), 4);
    }

    void invalid_entry_leaves_the_list_on_a_choice()
    {
        ComboBench b;
        // Added before the row is built, so that the row opens on an entry with the stored index
        // 9.
        b.colours->appendRow({new QStandardItem("9"), new QStandardItem("Index non valide !")});
        b.add("2200", "Index non valide !", "9");
        b.open();
        auto* editor = b.row<AttributeCombobox>("2200");
        editor->value_attrib->setFocus();
        editor->value_attrib->setCurrentIndex(1);
        // Read without leaving the field: a choice is committed at once. The invalid entry goes
        // from the list with the same step.
        QCOMPARE(b.cell("2200", 0)->text(), QString("Bleu"));
        QCOMPARE(shown_texts(b.colours.get()), (QStringList{"0=Rouge", "1=Bleu", "2=Rouge"}));
    }

    // Editable number lists take numbers only; the decimal kind's name holds
    // an accented letter, which once kept its check from ever applying.
    void editable_number_lists_refuse_text_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("whole, text") << "2500" << "abc" << true;
        // 12 is not among the sizes 10 and 20, so what is tested is the form of the text and not
        // its presence in the list.
        QTest::newRow("whole, number") << "2500" << "12" << false;
        QTest::newRow("decimal, text") << "2600" << "abc" << true;
        QTest::newRow("decimal, number") << "2600" << "12" << false;
    }
    void editable_number_lists_refuse_text()
    {
        QFETCH(QString, number);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        ComboBench b;
        b.add(number, "10", "1");
        b.open();
        const QValidator* validator = b.row<AttributeCombobox>(number)->value_attrib->validator();
        QVERIFY(validator);
        int position = 0;
        // validate() takes its text and position by reference and may change them, hence the local
        // copies.
        QString text = typed;
        // Only Invalid counts as a refusal; a text that is merely incomplete is still accepted
        // while typing.
        QCOMPARE(validator->validate(text, position) == QValidator::Invalid, refused);
    }

    void wheel_and_arrows_keep_a_closed_box()
    {
        ComboBench b;
        b.add("2200", "Bleu", "1");
        b.open();
        QComboBox* box = b.row<AttributeCombobox>("2200")->value_attrib;
        // The focus is moved off the box first, so the wheel turns over a row that nobody is
        // editing.
        b.panel.setFocus();
        // A delta of -120 is one notch down, which would take an ordinary box from row 1 to row 2.
        QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        QCOMPARE(box->currentIndex(), 1);
        box->setFocus();
        // Down and then Up would end on row 1 even in a box that follows the arrows. The empty
        // list of records at the end covers that case, since each move would have been committed.
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->currentIndex(), 1);
        b.leave();
        QVERIFY(b.records().isEmpty());
    }
};

QTEST_MAIN(TestAttributeCombobox)
#include "test_attribute_combobox.moc"
