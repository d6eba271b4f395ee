// The check-mark row: ticked only for a stored "1"; each user toggle stores
// "1" or "0" and records one entry; building the row records nothing.
#include "editor_bench.h"

#include "attributes/attribute_checkbox.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_settings.h"
#include "support/program_home_case.h"

#include <QCheckBox>

using namespace attributestest;

// Each data row gets its own bench holding one checkbox row, number 600. The row is opened,
// clicked twice and undone twice, and the stored cell, the tooltip and the list of records are
// compared along the way. The steps depend on their order: the second click starts from the text
// the first one wrote.
class TestAttributeCheckbox : public testsupport::ProgramHomeCase {
    Q_OBJECT

private Q_SLOTS:
    void toggles_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("tooltips");  // after the first and second toggle
        // The two-argument arg() fills both places at once: entry.arg("Vide", "1") ends in "Vide
        // --> 1". An empty old value is reported as "Vide".
        const QString entry = "[MUR-01] modification : 600\n     %1 --> %2";
        QTest::newRow("empty") << "" << false << QStringList{entry.arg("Vide", "1"), entry.arg("1", "0")};
        QTest::newRow("0") << "0" << false << QStringList{entry.arg("0", "1"), entry.arg("1", "0")};
        QTest::newRow("1") << "1" << true << QStringList{entry.arg("1", "0"), entry.arg("0", "1")};
        // Unticked, so the first click writes "1"; the old text is lost from the cell and only the
        // undo can bring "true" back.
        QTest::newRow("another text") << "true" << false << QStringList{entry.arg("true", "1"), entry.arg("1", "0")};
    }
    void toggles()
    {
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        QFETCH(QStringList, tooltips);
        EditorBench b;
        b.define("600", "Visible", code_attr_chk);
        b.add("600", stored);
        b.open();
        auto* editor = b.row<AttributeCheckbox>("600");
        QCOMPARE(editor->value_attrib->isChecked(), ticked);
        // Read before any click, so the two records counted below can come only from the clicks.
        QVERIFY(b.records().isEmpty());
        editor->value_attrib->click();
        QCOMPARE(b.cell("600", 0)->text(), QString(ticked ? "0" : "1"));
        QCOMPARE(b.last_tooltip(), tooltips.at(0));
        editor->value_attrib->click();
        QCOMPARE(b.cell("600", 0)->text(), QString(ticked ? "1" : "0"));
        QCOMPARE(b.last_tooltip(), tooltips.at(1));
        QCOMPARE(b.records().size(), 2);
        // One undo per click, latest first. For "true" the cell goes from "0" to "1", then to
        // "true", a text neither click wrote.
        QVERIFY(b.undo_last());
        QVERIFY(b.undo_last());
        QCOMPARE(b.cell("600", 0)->text(), stored);
    }
};

QTEST_MAIN(TestAttributeCheckbox)
#include "test_attribute_checkbox.moc"
