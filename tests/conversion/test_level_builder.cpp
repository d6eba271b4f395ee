// The code-length level builder of the flat price lists: the level of each
// code length in the three forms, the placement of entries under the last
// item of the level above, entries whose level above is missing in the
// current branch refused, and the attribute rows of materials and components.
#include "catalog/catalog_host.h"
#include "catalog/creation.h"
#include "conversion/level_builder.h"
#include "convert_support.h"

#include <QStandardItemModel>
#include <QtTest>

using namespace converttest;

// Lets CodeLevel be a column type: addColumn, the row stream and QFETCH in code_levels carry it
// through QVariant, and the test does not compile without this declaration.
Q_DECLARE_METATYPE(CodeLevel)

namespace {

// Turns the form column of the data tables into the bounds under test. Any name other than "xpwe"
// and "ts_xml" ends in the workbook bounds, so a misspelt form in a row is not reported here; it
// only shows as levels that do not fit.
const LevelBounds& bounds_named(const QString& name)
{
    if (name == QLatin1String("xpwe"))
        return xpwe_level_bounds;
    if (name == QLatin1String("ts_xml"))
        return team_system_xml_level_bounds;
    return team_system_xlsx_level_bounds;
}

// Reduces a dump of the model to its entries. Lines whose first non-blank character is # are
// dropped, and the others are cut at the first " | ", so the descriptions go too. Trimming serves
// the test for # only: the line kept still has its leading blanks, which is how the expected trees
// state depth.
QStringList elements_only(const QStringList& lines)
{
    QStringList result;
    for (const QString& line : lines) {
        if (!line.trimmed().startsWith(QLatin1Char('#')))
            result.append(line.section(QStringLiteral(" | "), 0, 0));
    }
    return result;
}

}  // namespace

// The private base supplies m_creation and m_tectora, which the builders below are made with, so
// open_host has to succeed first; when the check in initTestCase fails, Qt Test runs none of the
// test functions. Each test has its own model and builder, so no placement state passes from one
// data row to the next.
class TestLevelBuilder : public QObject, private ConverterHost {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(open_host()); }
    void cleanupTestCase() { close_host(); }

    // The rows sit close to the edges where a level changes. The same length can mean different
    // things: 8 characters are a component in xpwe, a material in ts_xml and a level-3 folder in
    // ts_xlsx, and 13 are a component in ts_xml but still a material in ts_xlsx. Only xpwe goes
    // straight from the level-2 folder to the material.
    void code_levels_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("length");
        QTest::addColumn<CodeLevel>("level");
        const struct {
            const char* form;
            int length;
            CodeLevel level;
        } rows[] = {
            {"xpwe", 1, CodeLevel::Folder1},     {"xpwe", 2, CodeLevel::Folder2},    {"xpwe", 4, CodeLevel::Folder2},
            {"xpwe", 5, CodeLevel::Material},    {"xpwe", 7, CodeLevel::Material},   {"xpwe", 8, CodeLevel::Component},
            {"xpwe", 40, CodeLevel::Component},  {"ts_xml", 1, CodeLevel::Folder1},  {"ts_xml", 3, CodeLevel::Folder2},
            {"ts_xml", 5, CodeLevel::Folder3},   {"ts_xml", 7, CodeLevel::Folder3},  {"ts_xml", 8, CodeLevel::Material},
            {"ts_xml", 12, CodeLevel::Material}, {"ts_xml", 13, CodeLevel::Component}, {"ts_xlsx", 4, CodeLevel::Folder2},
            {"ts_xlsx", 8, CodeLevel::Folder3},  {"ts_xlsx", 9, CodeLevel::Material}, {"ts_xlsx", 13, CodeLevel::Material},
            {"ts_xlsx", 14, CodeLevel::Component},
        };
        for (const auto& row : rows)
            QTest::addRow("%s %d", row.form, row.length) << row.form << row.length << row.level;
    }
    void code_levels()
    {
        QFETCH(QString, form);
        QFETCH(int, length);
        QFETCH(CodeLevel, level);
        QCOMPARE(code_level(bounds_named(form), length), level);
    }

    // Levels depend on the length, so it must count what a reader sees as characters, not UTF-16
    // units: the third string has a QString size of 3 and a code length of 2. Its literal is split
    // before the 1 because a hexadecimal escape would otherwise swallow that digit.
    void code_lengths_count_characters()
    {
        QCOMPARE(code_length(QStringLiteral("A01.01")), 6);
        QCOMPARE(code_length(QStringLiteral("É1")), 2);
        // One character outside the basic plane: two UTF-16 units.
        QCOMPARE(code_length(QString::fromUtf8("\xF0\x9D\x90\x80" "1")), 2);
        QCOMPARE(code_length(QString()), 0);
    }

    // Codes are handed over in the order listed, and that order is part of each case. The tree
    // column gives two blanks of indentation per level, and the errors column gives the exact
    // messages in the order they arise.
    void placement_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("errors");

        // Lengths 1, 3, 6 and 10 give the four xpwe levels in turn: folder, sub-folder, material,
        // component.
        QTest::newRow("one branch") << "xpwe" << QStringList{"A", "A01", "A01.01", "A01.01.001"}
                                    << QStringList{"Folder A", "  Folder A01", "    Material A01.01",
                                                   "      Component A01.01.001"}
                                    << QStringList();
        QTest::newRow("siblings under the last of the level above")
            << "xpwe" << QStringList{"A", "A01", "A01.01", "A01.01.001", "A01.01.002", "A01.02", "A01.02.001", "A02"}
            << QStringList{"Folder A", "  Folder A01", "    Material A01.01", "      Component A01.01.001",
                           "      Component A01.01.002", "    Material A01.02", "      Component A01.02.001",
                           "  Folder A02"}
            << QStringList();
        // After B, the code B01.01 has 6 characters and is a material, but no level-2 folder has
        // followed B yet, so it is refused instead of landing under A01. B01.01.001 then lacks its
        // material, since a refused entry does not count as one. Once B01 is placed, B01.02 finds
        // its parent.
        QTest::newRow("a new chapter forgets the sub-chapter and the material")
            << "xpwe" << QStringList{"A", "A01", "A01.01", "B", "B01.01", "B01.01.001", "B01", "B01.02"}
            << QStringList{"Folder A", "  Folder A01", "    Material A01.01", "Folder B", "  Folder B01",
                           "    Material B01.02"}
            << QStringList{"creation_add_item -- missing level: level-2 folder for the code B01.01",
                           "creation_add_item -- missing level: material for the code B01.01.001"};
        // A01.01 is still in the model when A02.01.001 arrives, but it belongs to A01; taking it
        // as parent would put the component in the wrong branch.
        QTest::newRow("a new sub-chapter forgets the material")
            << "xpwe" << QStringList{"A", "A01", "A01.01", "A02", "A02.01.001"}
            << QStringList{"Folder A", "  Folder A01", "    Material A01.01", "  Folder A02"}
            << QStringList{"creation_add_item -- missing level: material for the code A02.01.001"};
        // A refusal does not stop the builder: A comes last, after two refused codes, and is still
        // placed.
        QTest::newRow("nothing above the first entry")
            << "xpwe" << QStringList{"A01", "A01.01.001", "A"} << QStringList{"Folder A"}
            << QStringList{"creation_add_item -- missing level: level-1 folder for the code A01",
                           "creation_add_item -- missing level: material for the code A01.01.001"};
        // Lengths 1, 3, 6, 10 and 14 run through all five levels of these bounds. A01.01, a
        // material in the xpwe cases, is a level-3 folder here.
        QTest::newRow("three folder levels") << "ts_xml" << QStringList{"A", "A01", "A01.01", "A01.01.001", "A01.01.001.001"}
                                             << QStringList{"Folder A", "  Folder A01", "    Folder A01.01",
                                                            "      Material A01.01.001",
                                                            "        Component A01.01.001.001"}
                                             << QStringList();
        QTest::newRow("a new level-2 folder forgets the level-3 folder")
            << "ts_xml" << QStringList{"A", "A01", "A01.01", "A01.01.001", "A02", "A02.01.001"}
            << QStringList{"Folder A", "  Folder A01", "    Folder A01.01", "      Material A01.01.001",
                           "  Folder A02"}
            << QStringList{"creation_add_item -- missing level: level-3 folder for the code A02.01.001"};
        // The third code has 8 characters, the longest level-3 folder under these bounds; under
        // ts_xml the same code would be a material. The next two have 11 and 14.
        QTest::newRow("workbook bounds") << "ts_xlsx" << QStringList{"A", "A01", "A01.01.1", "A01.01.1.01", "A01.01.1.01.01"}
                                         << QStringList{"Folder A", "  Folder A01", "    Folder A01.01.1",
                                                        "      Material A01.01.1.01",
                                                        "        Component A01.01.1.01.01"}
                                         << QStringList();
    }
    void placement()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, tree);
        QFETCH(QStringList, errors);

        QStandardItemModel model;
        ErrorLines found;
        // One builder takes the whole list, because the parent of each entry depends on those
        // placed before it.
        LevelBuilder builder(m_creation, m_tectora.get(), model.invisibleRootItem(), bounds_named(form), &found);
        for (const QString& code : qAsConst(codes)) {
            const bool placed = builder.creation_add_item(code, QString(), QString(), QString(), QString());
            // Whether a code should be refused is read from the expected errors, so the return
            // value and the message have to agree. Matching the end of the line together with the
            // words before the code keeps A01 from matching the message about A01.01.001. A code
            // listed twice in one case would be taken as refused both times.
            const bool refused = std::any_of(errors.cbegin(), errors.cend(), [&](const QString& line) {
                return line.endsWith(QStringLiteral("for the code ") + code);
            });
            QCOMPARE(placed, !refused);
        }
        QCOMPARE(elements_only(dump(model.invisibleRootItem())), tree);
        QCOMPARE(found.lines(), errors);
    }

    // The level comes from the code's length under the xpwe bounds: 10 characters make a
    // component, 6 a material, 3 a folder. The rows column leaves out 207, the short description,
    // which the test itself expects first under every entry.
    void attribute_rows_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("long_description");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QStringList>("rows");  // number=value handed to the row factory, in order

        // With all values given, the rows come in the order unit, price, long description,
        // quantity. The quantity formula follows the unit: @223@ for m3 here, @220@ for ml below.
        QTest::newRow("component in m3") << "A01.01.001" << "Long" << "m3" << "12.5"
                                         << QStringList{"202=m3", "203=12.5", "208=Long", "267=@223@"};
        // Empty values leave no row behind, while the quantity stays and falls back to 1.
        QTest::newRow("component without unit") << "A01.01.002" << "" << "" << ""
                                                << QStringList{"267=1"};
        QTest::newRow("component in ml") << "A01.01.003" << "" << "ml" << "" << QStringList{"202=ml", "267=@220@"};
        QTest::newRow("material: no quantity formula") << "A01.02" << "Long" << "m2" << ""
                                                      << QStringList{"202=m2", "208=Long"};
        // Long description, unit and price are all given, yet none of them may appear under a
        // folder.
        QTest::newRow("folder: description only") << "A02" << "Long" << "m2" << "3" << QStringList();
    }
    void attribute_rows()
    {
        QFETCH(QString, code);
        QFETCH(QString, long_description);
        QFETCH(QString, unit);
        QFETCH(QString, price);
        QFETCH(QStringList, rows);

        QStandardItemModel model;
        ErrorLines errors;
        LevelBuilder builder(m_creation, m_tectora.get(), model.invisibleRootItem(), xpwe_level_bounds, &errors);
        // Lays down a folder, a sub-folder and a material, so that a code of any level in the data
        // table has its parent. Their text "Above" keeps them from matching the search for "Short"
        // below.
        for (const char* above : {"A", "A01", "A01.01"})
            QVERIFY(builder.creation_add_item(above, "Above", QString(), QString(), QString()));
        QVERIFY(builder.creation_add_item(code, "Short", long_description, unit, price));
        QVERIFY(errors.isEmpty());

        const QStringList tree = dump(model.invisibleRootItem());
        // The code is escaped because its dots would otherwise match any character, and the
        // anchors keep a longer code or text from matching.
        const int at = tree.indexOf(QRegularExpression("^ *\\w+ " + QRegularExpression::escape(code) + " \\| Short$"));
        QVERIFY(at >= 0);
        // Attribute rows stand one step deeper than their entry, hence its own indentation plus
        // two blanks.
        const QString indent = tree.at(at).left(tree.at(at).indexOf(QRegularExpression("\\w"))) + "  ";
        QStringList expected = {indent + shown(*m_creation, "207", "Short")};
        for (const QString& row : qAsConst(rows)) {
            const QString number = row.section('=', 0, 0);
            // Only the unit row, 202, is compared with the model of units; the other numbers are
            // shown without a model. The value is everything after the first equals sign.
            expected.append(indent + shown(*m_creation, number, row.section('=', 1),
                                           number == "202" ? m_tectora->model_units : nullptr));
        }
        QCOMPARE(tree.mid(at + 1, expected.size()), expected);
        // Nothing else under the entry.
        if (at + 1 + expected.size() < tree.size())
            QVERIFY(!tree.at(at + 1 + expected.size()).startsWith(indent));
    }
};

QTEST_MAIN(TestLevelBuilder)
#include "test_level_builder.moc"
