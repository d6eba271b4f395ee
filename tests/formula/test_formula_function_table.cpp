// The host function table: its 63 rows in their order, the seven
// categories, the texts users compare with the host's documentation, and
// which texts follow the interface language.
#include "formula/formula_function_table.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

// Translates every text of one context by marking it, as a loaded
// translation of another language would replace it.
class MarkingTranslator : public QTranslator {
public:
    // Keeps only the pointer, so the string must outlive the translator; a string literal, as
    // passed in language_switch(), does.
    explicit MarkingTranslator(const char* context) : m_context(context) {}
    // The base class reports itself empty as long as no translation file is loaded, which is the
    // case here. Answering false makes Qt treat this object as a loaded translation when it is
    // installed.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // Compares the characters, since equal context names may sit at different addresses. A
        // null QString means "no translation here": Qt then asks the next translator and finally
        // falls back to the source text, so other contexts stay unmarked.
        if (qstrcmp(context, m_context) != 0)
            return QString();
        // The prefix makes the result computable from the source: "Arc cosinus" becomes "EN Arc
        // cosinus". The source is decoded as UTF-8 so that the accented French letters survive.
        return QStringLiteral("EN ") + QString::fromUtf8(source);
    }

private:
    const char* m_context;
};

// The order counts: rows_and_categories() compares this list element by element with the word
// column, so a function added to or moved in the table must be added or moved at the same place
// here.
const QStringList words = {
    "ABS", "SQRT", "SQR", "PI", "LN", "LOG", "RCP", "EXP", "SGN", "SIN", "COS", "TAN", "ASIN", "ACOS", "ATAN", "SINH",
    "COSH", "TANH", "NINT", "INT", "CEIL", "GRA", "RAD", "GON", "RAG", "AVG", "MIN", "MAX", "FLAG", "ROUND", "ELE",
    "VALUE", "MID", "FORMAT", "PARENT", "CHILD", "Obj_Floor", "Obj_Ceiling", "Obj_VSurface", "Obj_Baseboard",
    "Obj_Material", "Obj_WindowOpening", "Obj_FrenchWindowOpening", "Obj_Roof_Opening", "Obj_DoorOpening",
    "Obj_Niche", "Obj_Wall", "Obj_Room", "Obj_Column", "Obj_WindowVexSymbol", "Obj_DoorVexSymbol", "Obj_RoofWindow",
    "Obj_Window", "Obj_Door", "Obj_Roof", "Obj_RoofLayer", "TOPOLOGY", "PARENTPRECAST", "IMPRRE", "FIXTURECOUNT",
    "GROUP", "OPENINGMACROCOUNT", "TOTAL"};

// value() gives an empty string for a row that is too short, so the result keeps one entry per row
// and positions still match the table.
QStringList column(const QList<QStringList>& table, int c)
{
    QStringList texts;
    for (const QStringList& row : table)
        texts << row.value(c);
    return texts;
}

// Returns the first row with this word, or an empty list if there is none. Callers read the result
// with value(), so an unknown word shows up as an empty text in a failed comparison and not as an
// index out of range.
QStringList row_of(const QList<QStringList>& table, const QString& word)
{
    for (const QStringList& row : table) {
        if (row.value(col_function_word) == word)
            return row;
    }
    return {};
}

}  // namespace

// Qt Test runs each private slot as a test of its own, except texts_data(), which supplies the
// rows for texts(). The tests share no state; each one fetches the table anew.
class TestFormulaFunctionTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rows_and_categories()
    {
        const QList<QStringList> table = formula_function_table();
        QCOMPARE(table.size(), 63);
        for (const QStringList& row : table) {
            // A failed QCOMPARE leaves the test function at once, so the at() calls further down
            // can rely on four columns.
            QCOMPARE(row.size(), 4);
            for (const QString& text : row)
                QVERIFY2(!text.isEmpty(), qPrintable(row.join(" | ")));
        }
        QCOMPARE(column(table, col_function_word), words);

        // The expected order is that in which the categories first turn up in the table: ABS
        // brings the first, SIN the second, GRA the third, and PARENTPRECAST the last.
        const QStringList categories = formula_function_categories(table);
        QCOMPARE(categories, (QStringList{"Mathématiques Générales", "Trigonométrie", "Unités et Conversion d'Angles",
                                          "Analyse de Données et Texte", "Autres", "Fonctions Obj_", "PRECAST"}));
        // Each category's functions in table order; the rows of one category
        // need not stand together.
        QMap<QString, QStringList> members;
        // operator[] creates an empty list when a category is met for the first time. QMap sorts
        // its keys, so the order of the categories is lost here and has to be checked separately
        // above.
        for (const QStringList& row : table)
            members[row.at(col_function_category)] << row.at(col_function_word);
        QCOMPARE(members.value("Mathématiques Générales"),
                 (QStringList{"ABS", "SQRT", "SQR", "PI", "LN", "LOG", "RCP", "EXP", "SGN", "NINT", "INT", "CEIL",
                              "AVG", "MIN", "MAX", "ROUND"}));
        QCOMPARE(members.value("Trigonométrie"),
                 (QStringList{"SIN", "COS", "TAN", "ASIN", "ACOS", "ATAN", "SINH", "COSH", "TANH"}));
        QCOMPARE(members.value("Unités et Conversion d'Angles"), (QStringList{"GRA", "RAD", "GON", "RAG"}));
        QCOMPARE(members.value("Analyse de Données et Texte"), (QStringList{"FLAG", "ELE", "VALUE", "MID", "FORMAT"}));
        QCOMPARE(members.value("Autres"), (QStringList{"PARENT", "CHILD", "TOPOLOGY", "TOTAL"}));
        QCOMPARE(members.value("PRECAST"),
                 (QStringList{"PARENTPRECAST", "IMPRRE", "FIXTURECOUNT", "GROUP", "OPENINGMACROCOUNT"}));
        // With these 20 the groups add up to 16 + 9 + 4 + 5 + 4 + 5 + 20 = 63, the whole table, so
        // no row can carry a category outside the seven.
        QCOMPARE(members.value("Fonctions Obj_").size(), 20);
        for (const QString& word : members.value("Fonctions Obj_"))
            QVERIFY(word.startsWith("Obj_"));

        // A new list at every call: a caller may change its copy.
        QList<QStringList> copy = formula_function_table();
        copy.first()[0] = "changed";
        QCOMPARE(formula_function_table().first().first(), QString("ABS"));

        // Rows that are not four texts give no category.
        QCOMPARE(formula_function_categories({{"A", "b"}, {"B", "d", "e", "Cat"}}), QStringList{"Cat"});
    }

    // Display texts kept exactly as the host documents them.
    void texts_data()
    {
        // The column names and types must match the QFETCH lines in texts(), and each newRow()
        // must stream its values in this order. The row name is only a label in the test output;
        // the word column selects the table row.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("example");
        QTest::newRow("PI") << "PI" << "3.14" << "PI";
        QTest::newRow("RCP") << "RCP" << "1/x" << "RCP(x)";
        QTest::newRow("example by rule") << "ACOS" << "Arc cosinus" << "ACOS(x)";
        QTest::newRow("SGN") << "SGN" << "Détermine signe -> retourne 1 si >0 | 0 si égal à 0 | -1 si <0"
                             << "SGN(x)";
        QTest::newRow("ROUND") << "ROUND"
                               << "Arrondissement d'une valeur numérique quelconque au nombre de dix décimales "
                                  "spécifiées"
                               << "ROUND(1.13333;2) =>1,13";
        QTest::newRow("MAX without brackets") << "MAX"
                                              << "Maximum de 10 arguments au plus séparés par des points-virgules"
                                              << "MAX(1;3) =>3";
        QTest::newRow("ELE") << "ELE" << "Filtre plusieurs valeurs numériques d'un attribut et retourne à 0 ou 1."
                             << "ELE(@221@;0,115;0,24;0,365)";
        QTest::newRow("floor closes with a square bracket")
            << "Obj_Floor"
            << "Evalue la formule sur toutes les surfaces de sol adjacentes et additionne ou concatène avec '/'"
            << "Obj_Floor(@229@; 1]";
        QTest::newRow("baseboard") << "Obj_Baseboard"
                                   << "Evalue la formule sur toutes les plinthes adjacentes et additionne ou "
                                      "concatène avec '/'"
                                   << "Obj_Baseboard(@220@; 1]";
        QTest::newRow("material without layer") << "Obj_Material"
                                                << "Evalue la formule sur tous les matériaux adjacents et additionne "
                                                   "ou concatène avec '/'"
                                                << "Obj_Material(@229@]";
        QTest::newRow("roof layer") << "Obj_RoofLayer"
                                    << "Evalue la formule sur toutes les couches de toitures adjacentes et "
                                       "additionne ou concatène avec '/'"
                                    << "Obj_RoofLayer(@229@]";
        QTest::newRow("blank before the bracket") << "PARENTPRECAST"
                                                  << "[PRECAST] Permet d'obtenir les éléments PARENT d'une armature."
                                                  << "PARENTPRECAST (@1877@)";
        QTest::newRow("IMPRRE") << "IMPRRE" << "[PRECAST]" << "IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)";
        QTest::newRow("TOTAL") << "TOTAL" << "Permet de faire la somme de plusieurs valeurs" << "TOTAL(@210@)";
    }
    void texts()
    {
        QFETCH(QString, word);
        QFETCH(QString, description);
        QFETCH(QString, example);
        // Looks the row up by word, not by position, so these checks don't depend on the table
        // order.
        const QStringList row = row_of(formula_function_table(), word);
        QCOMPARE(row.value(col_function_description), description);
        QCOMPARE(row.value(col_function_example), example);
    }

    void topology_example_names_the_types_first()
    {
        // The example holds one line break: the type names stand before it and the call itself
        // after it. The size check must come first because at(1) needs a second line.
        const QStringList lines = row_of(formula_function_table(), "TOPOLOGY").value(col_function_example).split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(1).startsWith("TOPOLOGY("));
    }

    // A language switch changes the descriptions and categories, and of
    // the examples only those of VALUE, MID and IMPRRE.
    void language_switch()
    {
        const QList<QStringList> before = formula_function_table();
        // The context has to be the one under which the table looks up its texts; with another
        // name nothing would be marked and the comparisons below would fail.
        MarkingTranslator translator("FormulaTool");
        QCoreApplication::installTranslator(&translator);
        const QList<QStringList> after = formula_function_table();
        // Removed before the first comparison, because a failing QCOMPARE returns early and would
        // otherwise skip this step.
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(after.size(), before.size());
        // IMPRRE is in both lists: its description "[PRECAST]" stays as it is while its example is
        // translated. PI, with "3.14", keeps both texts.
        const QStringList fixed_descriptions = {"PI", "RCP", "IMPRRE"};
        const QStringList translated_examples = {"VALUE", "MID", "IMPRRE"};
        for (int r = 0; r < before.size(); ++r) {
            const QString word = before.at(r).at(col_function_word);
            QCOMPARE(after.at(r).at(col_function_word), word);
            const QString description = before.at(r).at(col_function_description);
            QCOMPARE(after.at(r).at(col_function_description),
                     fixed_descriptions.contains(word) ? description : "EN " + description);
            const QString example = before.at(r).at(col_function_example);
            QCOMPARE(after.at(r).at(col_function_example),
                     translated_examples.contains(word) ? "EN " + example : example);
            const QString category = before.at(r).at(col_function_category);
            // PRECAST is the one category that stays the same in every language; "Autres", for
            // instance, becomes "EN Autres".
            QCOMPARE(after.at(r).at(col_function_category), category == "PRECAST" ? category : "EN " + category);
        }
        // Still seven: a category translated in some of its rows but not in others would be
        // counted twice.
        QCOMPARE(formula_function_categories(after).size(), 7);
        // Without the translation the French texts are back.
        QCOMPARE(formula_function_table(), before);
    }
};

// Creates a QCoreApplication, which installing a translator requires, without needing a display.
QTEST_GUILESS_MAIN(TestFormulaFunctionTable)
#include "test_formula_function_table.moc"
