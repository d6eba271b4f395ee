// The Rekon material and component converters read their record tables
// alike: the same records give the same codes, descriptions, values, order
// and record lines in both, except where their own rules set them apart
// (the material converter names a record by VWCTX first, refuses a
// component under the root and puts two blanks in three of its lines).
#include "catalog/catalog_host.h"
#include "conversion/convert_rekon_composants.h"
#include "conversion/convert_rekon_material.h"
#include "convert_support.h"
#include "foundation/main_datas.h"
#include "support/test_env.h"

#include <QtTest>

using namespace catalogtest;
using namespace converttest;
using testsupport::write_file;

// Lets the records travel through QVariant as a test column. Qt then handles QVector<VwRecord> as
// well, and the declaration has to stand outside any namespace and before its first use.
Q_DECLARE_METATYPE(VwRecord)

namespace {

// What a converter read: its component rows in tree order, as
// "code | description" and their attribute values, and its record lines.
struct Read {
    QStringList components;
    QStringList lines;
};

// Walks the model depth first, taking the code from column 0 and the description from column 1.
// Rows of other types are passed through, so components are found at any depth.
void components_below(const QStandardItem* item, QStringList& found)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem* child = item->child(row, 0);
        if (child->data(user_data_type).toString() == component_code) {
            QString text = child->text() + " | " + item->child(row, 1)->text();
            // The cast isn't checked: it relies on component items in column 0 being
            // MyQstandardItem. The type test above narrows it to those.
            const auto* element = static_cast<const MyQstandardItem*>(child);
            // The order of this list fixes the order of the values in the text. An attribute the
            // component lacks is left out, so a plain record reads "Bloc | Bloc 267=2".
            for (const char* number : {"202", "203", "208", "209", "76", "96", "215", "267"}) {
                if (const auto value = element->get_attribute_value_by_number(number))
                    text += QStringLiteral(" %1=%2").arg(QLatin1String(number), *value);
            }
            found.append(text);
        }
        components_below(child, found);
    }
}

// Both converters go through this one path, so a difference between two results comes from the
// converters and not from how they are read.
Read read_by(ConvertTemplate& converter)
{
    const Converted converted = run_converter(converter);
    Read read;
    // Without a model the component list stays empty, and the record lines are still collected.
    if (converted.model)
        components_below(converted.model->invisibleRootItem(), read.components);
    for (const QString& line : converter.errors_list.lines()) {
        // Other messages of the run are dropped, so the expected lists need to name just the lines
        // about records.
        if (line.startsWith("rekon_load_record_datas"))
            read.lines.append(line);
    }
    return read;
}

// Most rows give this text to their component; it is what shows up as "267=2" in the expected
// rows.
const QByteArray formula = "CAD.Quantity_formula: 2";

}  // namespace

// The host is opened once for the class, while the folder is made anew before each test row and
// dropped after it, so tables from one row can't reach the next.
class TestRekonRecords : public QObject, private ConverterFolder {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(open_host()); }
    void cleanupTestCase() { close_host(); }
    void init() { QVERIFY(new_folder()); }
    void cleanup() { drop_folder(); }

    void both_converters_read_records_alike_data()
    {
        QTest::addColumn<QVector<VwRecord>>("records");  // after the root R and its folder F
        QTest::addColumn<QStringList>("components");
        QTest::addColumn<QStringList>("lines");
        // Where the material converter's rules set it apart, what it reads instead.
        QTest::addColumn<bool>("apart");
        QTest::addColumn<QStringList>("material_components");
        QTest::addColumn<QStringList>("material_lines");
        // The lines count records from the start of the table. The root R and the folder F come
        // first, so a row's own first record is number 3.
        const QString head = "rekon_load_record_datas -- ";
        // Fills the last three columns for rows where both converters agree. With apart false, the
        // test body uses the common lists for the material converter too.
        const auto alike = [](const char* name, const QVector<VwRecord>& records, const QStringList& components,
                              const QStringList& lines = {}) {
            QTest::newRow(name) << records << components << lines << false << QStringList() << QStringList();
        };

        // The id C9 is the one with an entry in the price table, and its 12.50 appears as
        // 203=12.500. The code comes from "P-1" and not from the short text.
        alike("values of a component",
              {{"P", "C9", "F", "1", "", "Bloc", "m2", formula + " CAD.Dyn_material: @1@", "Long", "P-1", "3"}},
              {"P-1 | Bloc 202=m2 203=12.500 208=Long 209=Charpente 96=@1@ 267=2"});
        // With the later fields left out, the short text serves as both code and description.
        alike("code from the short text", {{"P", "C1", "F", "1", "", "Bloc", "", formula}}, {"Bloc | Bloc 267=2"});
        // Given as 3, -5, 1 and read as -5, 1, 3: the index is compared as a number, and negative
        // values other than -1 are accepted.
        alike("sorted by sort index",
              {{"P", "C1", "F", "3", "", "three", "", formula},
               {"P", "C2", "F", "-5", "", "minus five", "", formula},
               {"P", "C3", "F", "1", "", "one", "", formula}},
              {"minus five | minus five 267=2", "one | one 267=2", "three | three 267=2"});
        // The record is left out and reported rather than filed at index 0.
        alike("blank sort index", {{"P", "C1", "F", "", "", "Bloc", "", formula}}, {},
              {head + "VWSRT is not a whole number (record 3)"});
        alike("empty id", {{"P", "", "F", "1", "", "Bloc", "", formula}}, {}, {head + "cid_index is empty"});
        // The first record with an id wins; the second is number 4 in the table.
        alike("repeated id",
              {{"P", "C1", "F", "1", "", "first", "", formula}, {"P", "C1", "F", "2", "", "second", "", formula}},
              {"first | first 267=2"}, {head + "the id C1 is repeated; the later record is left out (record 4)"});
        alike("id of the root", {{"P", "R", "F", "1", "", "Bloc", "", formula}}, {},
              {head + "the id R is repeated; the later record is left out (record 3)"});
        alike("parent that is no record", {{"P", "C1", "NOPE", "1", "", "Bloc", "", formula}}, {},
              {head + "the parent NOPE of C1 is no record; C1 and the records under it are left out"});
        // C1 is no part of the loop but hangs under it, so it's lost with it. A single line
        // reports the loop, starting and ending at a.
        alike("loop of parents",
              {{"E", "a", "b", "1", "", "A"},
               {"E", "b", "a", "1", "", "B"},
               {"P", "C1", "a", "1", "", "Bloc", "", formula}},
              {},
              {head + "loop of parents a -> b -> a (each record filed under the next); they and the records under "
                      "them are left out"});
        // C1 names G before G has been read. Parents are looked up across the whole table, so the
        // order of records is no error.
        alike("record before its parent",
              {{"P", "C1", "G", "1", "", "Bloc", "", formula}, {"E", "G", "F", "1", "", "Group"}},
              {"Bloc | Bloc 267=2"});
        // Only the broken piece is dropped; the formula before it in the same text still gives
        // 267=2.
        alike("attribute text with a piece without ':'",
              {{"P", "C1", "F", "1", "", "Bloc", "", formula + " CAD.Broken"}}, {"Bloc | Bloc 267=2"},
              {head + "C1: attribute text without ':' passed over: CAD.Broken"});
        VwRecord deleted{"P", "C1", "F", "1", "", "Bloc", "", formula};
        // A deleted record disappears without a line, as does the unknown kind in the next row.
        deleted.deleted = true;
        alike("deleted record", {deleted}, {});
        alike("kind of no letter known", {{"Z", "C1", "F", "1", "", "Bloc", "", formula}}, {});

        // With both "CTX" and "P-1" filled in, the material converter takes the first and the
        // component converter the second.
        QTest::newRow("code from VWCTX for materials only")
            << QVector<VwRecord>{{"P", "C1", "F", "1", "CTX", "Bloc", "", formula, "", "P-1"}}
            << QStringList{"P-1 | Bloc 267=2"} << QStringList() << true << QStringList{"CTX | Bloc 267=2"}
            << QStringList();
        // Both refuse the index -1. They differ by one blank: head already ends in a blank and the
        // material line adds another.
        QTest::newRow("sort index -1")
            << QVector<VwRecord>{{"P", "C1", "F", "-1", "", "Bloc", "", formula}} << QStringList()
            << QStringList{head + "srt_index == -1"} << true << QStringList() << QStringList{head + " srt_index == -1"};
        // An empty parent puts the component at the top level. The component converter keeps it,
        // while the material converter leaves it out with a line.
        QTest::newRow("component under the root")
            << QVector<VwRecord>{{"P", "C1", "", "1", "", "Bloc", "", formula}} << QStringList{"Bloc | Bloc 267=2"}
            << QStringList() << true << QStringList() << QStringList{head + "component can't be a child of root"};
        // The material converter finds out once every record is read.
        QTest::newRow("component under a root record that comes after it")
            << QVector<VwRecord>{{"P", "C1", "R2", "1", "", "Bloc", "", formula}, {"X", "R2", "", "0", "", "Base"}}
            << QStringList{"Bloc | Bloc 267=2"} << QStringList() << true << QStringList()
            << QStringList{head + "component can't be a child of root"};
    }
    void both_converters_read_records_alike()
    {
        QFETCH(QVector<VwRecord>, records);
        QFETCH(QStringList, components);
        QFETCH(QStringList, lines);
        QFETCH(bool, apart);
        QFETCH(QStringList, material_components);
        QFETCH(QStringList, material_lines);
        const QString path = m_folder + "VW1.DBF";
        // The row's records are added behind the root and its folder, which is why they can name F
        // as their parent.
        QVERIFY(write_file(path, vw_table(QVector<VwRecord>{{"X", "R", "", "0", "", "Base"},
                                                            {"E", "F", "", "1", "F", "Lot"}}
                                          + records)));
        // The price table lies in the same folder as the record table and has to be there before
        // the converters run.
        QVERIFY(write_file(m_folder + "pr1.dbf", price_table({{"C9", "12.50"}})));
        // For rows where the converters agree, the common expectation is copied, so the
        // comparisons below need no cases.
        if (!apart) {
            material_components = components;
            material_lines = lines;
        }

        // Each converter is a new object on the same file, so the lines of one run don't mix with
        // those of the other.
        ConvertRekonComposants component_converter(m_2025.get(), path, "Composants");
        const Read by_components = read_by(component_converter);
        QCOMPARE(by_components.components, components);
        QCOMPARE(by_components.lines, lines);
        ConvertRekonMaterial material_converter(m_2025.get(), path, "Ouvrages");
        const Read by_materials = read_by(material_converter);
        QCOMPARE(by_materials.components, material_components);
        QCOMPARE(by_materials.lines, material_lines);
    }
};

QTEST_MAIN(TestRekonRecords)
#include "test_rekon_records.moc"
