// The number row: typed and pasted numbers with the host version's separator,
// the definition's bounds (decimal bounds read as decimals), the 32-bit range
// of components, and texts that are no complete number never stored.
#include "editor_bench.h"

#include "attributes/attribute_lineedit.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_settings.h"
#include "support/program_home_case.h"

#include <QLabel>
#include <QLineEdit>

using namespace attributestest;

// Checks the number editor from the outside. A table of cases sets the host version, the
// attribute's kind and bounds and the value stored beforehand; one slot then acts on the field,
// leaves it and compares the stored cell, the field, the undo tooltip and the number of undo
// records. Where a change was recorded, it is undone and the old value must return. A second slot
// covers the labels around the field. Each run builds its own EditorBench, so no value carries
// over from one case to the next.
class TestAttributeLineedit : public testsupport::ProgramHomeCase {
    Q_OBJECT

private Q_SLOTS:
    void typed_value_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("material");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");  // prefixed "paste:" for a paste
        QTest::addColumn<QString>("after");  // stored afterwards
        QTest::addColumn<QString>("tooltip");  // of the undo entry, empty: none

        // The two templates differ only in the element they name, the material MUR-01 or its
        // component C1. An empty value is written as Vide, so emptying 2.000 reads "2.000 -->
        // Vide".
        const QString entry = "[MUR-01] modification : 120\n     %1 --> %2";
        const QString component = "[C1] modification : 120\n     %1 --> %2";
        QTest::newRow("2023: point becomes comma, three decimals")
            << "2023" << code_attr_dbl << "" << "" << true << "1,000" << "12.5" << "12,500"
            << entry.arg("1,000", "12,500");
        QTest::newRow("2025: comma becomes point")
            << "2025" << code_attr_dbl << "" << "" << true << "1.000" << "12,5" << "12.500"
            << entry.arg("1.000", "12.500");
        // 1.23456 is rounded to three decimals, not cut: 1,235 and not 1,234.
        QTest::newRow("version with a suffix writes commas")
            << "2023_verif" << code_attr_dbl << "" << "" << true << "" << "1.23456" << "1,235" << entry.arg("Vide", "1,235");
        QTest::newRow("pasted decimal")
            << "2025" << code_attr_dbl << "" << "" << true << "1.000" << "paste:7,25" << "7.250"
            << entry.arg("1.000", "7.250");
        // Keys are judged one at a time: 1 and 15 stay under 100, the last 0 would make 150 and is
        // dropped, so 15 is stored.
        QTest::newRow("above the maximum: the key is refused")
            << "2025" << code_attr_int << "0" << "100" << true << "1" << "150" << "15" << entry.arg("1", "15");
        QTest::newRow("minus below a minimum of 0 is refused")
            << "2025" << code_attr_int << "0" << "100" << true << "1" << "-5" << "5" << entry.arg("1", "5");
        QTest::newRow("a lone minus is no number")
            << "2025" << code_attr_int << "" << "" << true << "7" << "-" << "7" << "";
        // 5 may be the start of 50 to 59, but alone it is under 10, so leaving the field brings 50
        // back.
        QTest::newRow("unfinished below the minimum")
            << "2025" << code_attr_int << "10" << "99" << true << "50" << "5" << "50" << "";
        // 0.2 lies under 0.5 and is rejected. A bound cut to the whole number 0 would let it
        // through.
        QTest::newRow("decimal minimum 0.5 read as a decimal")
            << "2025" << code_attr_dbl << "0.5" << "" << true << "1.000" << "0.2" << "1.000" << "";
        QTest::newRow("whole minimum 0.5 means at least 1")
            << "2025" << code_attr_int << "0.5" << "" << true << "3" << "0" << "3" << "";
        // Bounds beyond any whole number (undefined conversions once): nothing whole fits.
        QTest::newRow("whole minimum 1e300")
            << "2025" << code_attr_int << "1e300" << "" << true << "7" << "untouched" << "7" << "";
        QTest::newRow("whole maximum -1e300")
            << "2025" << code_attr_int << "" << "-1e300" << true << "7" << "untouched" << "7" << "";
        QTest::newRow("component ignores the definition's bounds")
            << "2025" << code_attr_int << "0" << "100" << false << "1" << "150" << "150" << component.arg("1", "150");
        // 2147483648 is one more than the largest signed 32-bit value, so its last digit is
        // refused and the nine digits before it stay.
        QTest::newRow("component holds to 32 bits")
            << "2025" << code_attr_int << "" << "" << false << "1" << "2147483648" << "214748364"
            << component.arg("1", "214748364");
        QTest::newRow("pasted text with letters is refused")
            << "2025" << code_attr_int << "" << "" << true << "7" << "paste:12abc" << "7" << "";
        QTest::newRow("pasted exponent is refused")
            << "2025" << code_attr_dbl << "" << "" << true << "1.000" << "paste:1e5" << "1.000" << "";
        QTest::newRow("emptied field stores nothing")
            << "2025" << code_attr_dbl << "" << "" << true << "2.000" << "" << "" << entry.arg("2.000", "Vide");
        QTest::newRow("untouched value in its final form")
            << "2025" << code_attr_dbl << "" << "" << true << "2.500" << "untouched" << "2.500" << "";
        // No key is pressed, yet leaving the field rewrites 2.5 as 2.500 and records that like an
        // edit.
        QTest::newRow("untouched decimal takes its final form")
            << "2025" << code_attr_dbl << "" << "" << true << "2.5" << "untouched" << "2.500" << entry.arg("2.5", "2.500");
    }
    void typed_value()
    {
        QFETCH(QString, version);
        QFETCH(QString, kind);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(bool, material);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(QString, tooltip);
        EditorBench b;
        b.tectora.version_tectora_current = version;
        b.tectora.tectora_attribute_add("120", "Quantité", "", "", "C", kind, "m", "u", false, false, "true", "true",
                                        min, max);
        QStandardItem* element = b.material;
        if (!material)
            element = catalogtest::add_component(b.material, "C1");
        // The attribute goes in at row 1, where element->child(1, 0) reads it back below.
        element->insertRow(1, catalogtest::attribute_row("120", stored));
        b.open(element);
        auto* editor = b.row<AttributeLineedit>("120");
        QVERIFY(editor);
        QLineEdit* field = editor->value_attrib;
        // An untouched field is still entered and left, because leaving is what stores the value.
        if (typed == "untouched") {
            field->setFocus();
            b.leave();
        } else if (typed.startsWith("paste:")) {
            field->setFocus();
            field->selectAll();
            // insert() replaces the selection and validates the whole result, so a refused text
            // such as 12abc leaves the old one standing. mid(6) drops the prefix "paste:".
            field->insert(typed.mid(6));
            b.leave();
        } else {
            b.type_into(field, typed);
        }
        const QStandardItem* value = element->child(1, 0);
        QCOMPARE(value->text(), after);
        // Field and cell have to agree once the field is left, also when the typed text was
        // rejected.
        QCOMPARE(field->text(), after);
        QCOMPARE(b.last_tooltip(), tooltip);
        QCOMPARE(b.records().size(), tooltip.isEmpty() ? 0 : 1);
        QVERIFY(b.messages.isEmpty());
        if (!tooltip.isEmpty()) {
            // Undo must give back the text exactly as it was stored, 2.5 and not 2.500.
            QVERIFY(b.undo_last());
            QCOMPARE(element->child(1, 0)->text(), stored);
        }
    }

    // Sets a decimal attribute with a unit beside one that has neither unit nor kind, so the unit
    // label is seen shown and hidden and the kind label in both forms.
    void unit_and_kind_badges()
    {
        EditorBench b;
        b.tectora.tectora_attribute_add("120", "Quantité", "", "", "C", code_attr_dbl, "m²", "u", false, false, "true",
                                        "true", "", "");
        b.tectora.tectora_attribute_add("2100", "Repère", "", "", "C", "", "", "u", true, false, "true", "true", "", "");
        b.add("120", "1.000");
        b.add("2100", "x");
        b.open();
        auto* number = b.row<AttributeLineedit>("120");
        auto* other = b.row<AttributeLineedit>("2100");
        QCOMPARE(number->unit_attrib->text(), QString("m²"));
        // isVisible() is true only while the ancestors are shown too, so this needs the panel on
        // screen.
        QVERIFY(number->unit_attrib->isVisible());
        QCOMPARE(number->findChild<QLabel*>("type_attrib")->text(), QString("0,0"));
        QVERIFY(!other->unit_attrib->isVisible());
        QCOMPARE(other->findChild<QLabel*>("type_attrib")->text(), QString("ABC"));
        QCOMPARE(other->findChild<QLabel*>("num_attrib")->toolTip(), QString("Attribut utilisateur"));
        // Any text goes in a row of another kind.
        b.type_into(other->value_attrib, "a-1,2");
        QCOMPARE(b.cell("2100", 0)->text(), QString("a-1,2"));
    }
};

// Runs the private slots as tests inside a QApplication. The .moc include after it brings the
// meta-object code that a Q_OBJECT class declared in a .cpp file needs to link.
QTEST_MAIN(TestAttributeLineedit)
#include "test_attribute_lineedit.moc"
