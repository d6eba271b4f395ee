// The tooltip of formula fields: what the host data say of the selected
// text, or of the whole formula.
#include "formula/formula_tooltip.h"
#include "host/formula_fixtures.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using formulatest::define_attribute;

namespace {

const QString p = QStringLiteral("<p style='white-space:pre'>");
// This must match the 34 dashes that separate the chosen option from the attribute's own tooltip.
const QString dash = QString(34, '-');
const QString hint = QStringLiteral("Sélectionner un attribut '@xxx@' et l'info-bulle affichera son nom !");
// Set on a field before the call, so a row expecting this text proves that the function wrote no
// tooltip at all.
const QString unchanged = QStringLiteral("<unchanged>");

}  // namespace

class TestFormulaTooltip : public QObject {
    Q_OBJECT

    std::unique_ptr<formulatest::Environment> m_environment;

private Q_SLOTS:
    // Runs once before the first row, so all rows share one environment while each builds its own
    // catalog data.
    void initTestCase() { m_environment = std::make_unique<formulatest::Environment>(); }
    void cleanupTestCase() { m_environment.reset(); }

    // Each row selects length characters from start in text, and names the exact tooltip expected,
    // except for the SUM row.
    void formula_field_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");  // -1: the whole text
        QTest::addColumn<QString>("tooltip");
        // With nothing selected the whole formula is shown: the reference becomes its bold name
        // and the operator gains spaces, while text without a reference is only HTML-escaped.
        QTest::newRow("nothing selected") << "@12@*2" << 0 << 0 << p + " <b>Long</b>  * 2";
        QTest::newRow("nothing selected, no reference") << "1<2" << 0 << 0 << p + "1&lt;2";
        QTest::newRow("nothing selected, empty") << "" << 0 << 0 << "";
        QTest::newRow("two letters") << "ab+cd" << 0 << 2 << hint;
        // Selecting 12 alone, @12 or @12@ gives the same tooltip, so the digits decide and not the
        // @ signs.
        QTest::newRow("digits of a reference") << "@12@+1" << 1 << 2 << "<p style='white-space:pre'>tooltip of 12";
        QTest::newRow("reference") << "@12@+1" << 0 << 4 << "<p style='white-space:pre'>tooltip of 12";
        QTest::newRow("one @") << "@12+1" << 0 << 3 << "<p style='white-space:pre'>tooltip of 12";
        QTest::newRow("letters and one @") << "@ab+1" << 0 << 3 << hint;
        QTest::newRow("spreadsheet function") << "x: SUM(@12@;2)" << 3 << 3 << "SUM";
        QTest::newRow("room function") << "Obj_Floor(1)+@12@" << 0 << 9 << "Fonction_Surface_sol";
        QTest::newRow("object type") << "@OBJ@=3+1" << 0 << 7 << p + "@OBJ@=Poteau";
        QTest::newRow("unknown object type") << "@OBJ@=9+1" << 0 << 7 << "Aucun numéro trouvé dans le texte.";
        QTest::newRow("no number") << "@VOB@+1" << 0 << 6 << "Aucun numéro trouvé dans le texte.";
        QTest::newRow("unknown attribute") << "@9999@+1" << 0 << 6 << "Attention, Numéro d'attribut Inconnu !";
        // Skipping the five characters of "_IF_(" selects "@118@=1"; value 1 is looked up among
        // the options of 118, giving Hachure above the attribute's tooltip.
        QTest::newRow("option")
            << "_IF_(@118@=1;1)" << 5 << 7
            << p + "Type remplissage=Hachure<br>" + dash + "<br><br>tooltip of 118";
        QTest::newRow("option escaped") << "@118@=2+1" << 0 << 7
                                        << p + "Type remplissage=&lt;Motif&gt;<br>" + dash + "<br><br>tooltip of 118";
        // @GW@ is answered from attribute 209, whose option 1 is Charpente; the apostrophe in its
        // name comes out escaped.
        QTest::newRow("trade") << "@GW@=1+2" << 0 << 6
                               << p + "Corps d&apos;état=Charpente<br>" + dash + "<br><br>tooltip of 209";
        // A fully selected formula differs from an empty selection: a lone reference leaves the
        // tooltip as it was, and "1+2+3" gives the hint instead of its own text.
        QTest::newRow("whole text, one reference") << "@83@" << 0 << -1 << unchanged;
        QTest::newRow("whole text, no reference") << "1+2+3" << 0 << -1 << hint;
        QTest::newRow("whole text") << "@12@+@83@" << 0 << -1 << p + " <b>Long</b>  +  <b>Code</b> ";
    }
    void formula_field()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, tooltip);

        TectoraDatas tectora("FR");
        tectora.get_excel_functions();
        define_attribute(tectora, "12", "Long");
        define_attribute(tectora, "83", "Code");
        define_attribute(tectora, "118", "Type remplissage", code_attr_combo_int, {{"1", "Hachure"}, {"2", "<Motif>"}});
        define_attribute(tectora, "209", "Corps d'état", code_attr_combo_int, {{"1", "Charpente"}});
        // Only 3 is known for OBJ, which is why the row with "@OBJ@=9" finds no translation.
        tectora.enumeration_translations.insert("OBJ", {{"3", "Poteau"}});

        QPlainTextEdit field;
        field.setPlainText(text);
        field.setToolTip(unchanged);
        QTextCursor cursor = field.textCursor();
        cursor.setPosition(start);
        // KeepAnchor leaves the anchor at start, so moving the position makes the selection; -1
        // stretches it to the end of the text.
        cursor.setPosition(length < 0 ? text.size() : start + length, QTextCursor::KeepAnchor);
        // textCursor() returned a copy, so the selection reaches the field only when it is set
        // back.
        field.setTextCursor(cursor);
        gestion_tooltip_formule(tectora, &field);
        // SUM is a marker here: only the beginning of its tooltip is compared, up to the first
        // argument.
        if (tooltip == "SUM")
            QVERIFY(field.toolTip().startsWith(p + "Fonction Excel : <b>SUM</b><br>Argument : <b>SUM(number1"));
        else
            QCOMPARE(field.toolTip(), tooltip);

        // Anything but a plain text field is left alone.
        QLineEdit line(text);
        line.setToolTip(unchanged);
        gestion_tooltip_formule(tectora, &line);
        gestion_tooltip_formule(tectora, nullptr);
        QCOMPARE(line.toolTip(), unchanged);
    }
};

QTEST_MAIN(TestFormulaTooltip)
#include "test_formula_tooltip.moc"
