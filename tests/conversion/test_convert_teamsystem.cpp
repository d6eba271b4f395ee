// The TeamSystem converters: the XML form in its namespace with its unit map,
// the long description of materials only at twelve characters, prices as
// written; the workbook form on its active sheet with prices of two decimals,
// rows passed over and a sheet too narrow; both placing by code length.
#include "catalog/catalog_host.h"
#include "catalog/catalog_rows.h"
#include "conversion/convert_teamsystem.h"
#include "convert_support.h"
#include "foundation/tools_excel.h"
#include "support/test_env.h"
#include "support/workbook_files.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace converttest;

namespace {

// Builds one product element. `attributes` goes in as written and carries the id and, where
// wanted, the unit id. A null `estesa` or `price` leaves out the attribute or the price element
// altogether, which differs from an empty one.
QByteArray product(const QByteArray& attributes, const QByteArray& breve, const QByteArray& estesa = QByteArray(),
                   const QByteArray& price = QByteArray())
{
    QByteArray text = "  <six:prodotto " + attributes + "><six:prdDescrizione breve=\"" + breve + "\"";
    if (!estesa.isNull())
        text += " estesa=\"" + estesa + "\"";
    text += "/>";
    if (!price.isNull())
        text += "<six:prdQuotazione valore=\"" + price + "\"/>";
    return text + "</six:prodotto>\n";
}

const QByteArray team_system_xml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<six:Documento xmlns:six=\"six.xsd\"><six:prezzario>\n"
    "  <six:unitaDiMisura unitaDiMisuraId=\"1\" simbolo=\"m2\"/>\n"
    "  <six:unitaDiMisura unitaDiMisuraId=\"2\" simbolo=\"m\"/>\n"
    "  <six:unitaDiMisura unitaDiMisuraId=\"3\"/>\n"
    "  <six:unitaDiMisura unitaDiMisuraId=\"2\" simbolo=\"m3\"/>\n"
    + product("prdId=\"A\"", "Edile", "not used")
    + product("prdId=\"A01\"", "Murature")
    + product("prdId=\"A01.01\"", "Blocchi")
    + product("prdId=\"A01.01.001\"", "Ten characters", "not for ten characters")
    + "  <six:gruppo>\n"
    + product("prdId=\"A01.01.00001\"", "Twelve", "Twelve characters long")
    + "  </six:gruppo>\n"
    + product("prdId=\"A01.01.00001.a\" unitaDiMisuraId=\"2\"", "Component", "Component long", "12,50")
    + product("prdId=\"A01.01.00001.b\" unitaDiMisuraId=\"9\"", "Unknown unit", QByteArray(), "4")
    + product("prdId=\"A01.01.00001.c\" unitaDiMisuraId=\"3\"", "Unit without symbol")
    + product("prdId=\"\"", "Empty code")
    + "  <prodotto prdId=\"X\"/>\n"
    + "</six:prezzario></six:Documento>\n";

}  // namespace

// The folder is shared by all tests of the class, so they use different file names. The host and
// run_loader come from ConverterHost.
class TestConvertTeamSystem : public QObject, private ConverterHost {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(open_host());
    }
    void cleanupTestCase() { close_host(); }

    void xml_price_list()
    {
        // The path is made from a folder that initTestCase has checked; the loader reads the file
        // only when run_loader starts it.
        const QString path = m_dir.path() + "/prezzario.xml";
        QVERIFY(testsupport::write_file(path, team_system_xml));
        ConvertTeamSystemXml loader(m_tectora.get(), path, "Prezzario");
        const Outcome outcome = run_loader(loader);
        QVERIFY(loader.run_ok);
        // One completion for the run, a number that unreadable_workbook expects after a failure as
        // well.
        QCOMPARE(outcome.completed, 1);

        // For a repeated id the later symbol wins, so 2 gives m3 and not m. Unit 3 has no symbol
        // and gets no entry.
        QCOMPARE(loader.unit_dict, (QHash<QString, QString>{{"1", "m2"}, {"2", "m3"}}));
        Creation& c = *m_creation;
        QStandardItemModel* units = m_tectora->model_units;
        // The length of the code decides the kind and the nesting: 1, 3 and 6 characters give
        // folders, 10 and 12 materials, 14 components. The text "not for ten characters" is
        // dropped for A01.01.001, while the twelve-character material keeps its long text as 208.
        // The unit also sets 267: m3 gives @223@, and a component without a usable unit gets 1.
        QCOMPARE(outcome.tree, QStringList({
                                   "Folder A | Edile",
                                   "  " + shown(c, "207", "Edile"),
                                   "  Folder A01 | Murature",
                                   "    " + shown(c, "207", "Murature"),
                                   "    Folder A01.01 | Blocchi",
                                   "      " + shown(c, "207", "Blocchi"),
                                   "      Material A01.01.001 | Ten characters",
                                   "        " + shown(c, "207", "Ten characters"),
                                   "      Material A01.01.00001 | Twelve",
                                   "        " + shown(c, "207", "Twelve"),
                                   "        " + shown(c, "208", "Twelve characters long"),
                                   "        Component A01.01.00001.a | Component",
                                   "          " + shown(c, "207", "Component"),
                                   "          " + shown(c, "202", "m3", units),
                                   "          " + shown(c, "203", "12,50"),
                                   "          " + shown(c, "208", "Component long"),
                                   "          " + shown(c, "267", "@223@"),
                                   "        Component A01.01.00001.b | Unknown unit",
                                   "          " + shown(c, "207", "Unknown unit"),
                                   "          " + shown(c, "203", "4"),
                                   "          " + shown(c, "267", "1"),
                                   "        Component A01.01.00001.c | Unit without symbol",
                                   "          " + shown(c, "207", "Unit without symbol"),
                                   "          " + shown(c, "267", "1"),
                               }));
        // The unit id 9 and the element without the prefix give no line: the first costs the
        // component its unit, the second is not seen as a product.
        QCOMPARE(outcome.errors, QStringList({"convert_get_unit_dict -- a unit has no id or no symbol (line 5)",
                                              "run -- code_val is empty"}));

        // Components carry the element tooltip, folders and materials none.
        const QStandardItem* material = catalogtest::find_named(loader.cat_model, "A01.01.00001");
        // The component is compared with a folder and a material of the same run, so a tooltip set
        // on every row would be noticed.
        const QStandardItem* component = catalogtest::find_named(loader.cat_model, "A01.01.00001.a");
        const QStandardItem* folder = catalogtest::find_named(loader.cat_model, "A01.01");
        QVERIFY(material && component && folder);
        QVERIFY(material->toolTip().isEmpty());
        QVERIFY(folder->toolTip().isEmpty());
        QVERIFY(!component->toolTip().isEmpty());
    }

    // Comments and processing instructions between the elements change
    // nothing but one line that counts them.
    void xml_comments_and_instructions_between_elements()
    {
        // Converts the same text twice, plain and with comments and instructions added, and
        // returns both results for comparison.
        const NotedRuns runs = noted_runs<ConvertTeamSystemXml>(m_tectora.get(), m_dir.path(), team_system_xml);
        QVERIFY(runs.noted_read);
        // Two empty trees would be equal as well, so the plain one is checked first.
        QVERIFY(!runs.plain.tree.isEmpty());
        QCOMPARE(runs.noted.tree, runs.plain.tree);
        // Only the log counts them: no error line, so no message.
        QCOMPARE(runs.noted.errors, runs.plain.errors);
        QCOMPARE(runs.noted_logged, runs.added);
    }

    void xml_without_the_namespace_is_empty()
    {
        const QString path = m_dir.path() + "/plain.xml";
        QByteArray plain = team_system_xml;
        // Only the address bound to the prefix changes; the elements are still written with six:.
        // An empty tree shows that they are matched by namespace and not by the prefix in the
        // text.
        plain.replace("xmlns:six=\"six.xsd\"", "xmlns:six=\"other.xsd\"");
        QVERIFY(testsupport::write_file(path, plain));
        ConvertTeamSystemXml loader(m_tectora.get(), path, "Prezzario");
        const Outcome outcome = run_loader(loader);
        // A file with nothing to convert is a good run here: no rows, no error lines, and run_ok
        // is true.
        QVERIFY(loader.run_ok);
        QVERIFY(outcome.tree.isEmpty());
        QVERIFY(outcome.errors.isEmpty());
    }

    void workbook_price_list()
    {
        // The callback fills the workbook and make_xlsx returns its bytes. Rows and columns count
        // from 0 in these calls, so row 2 here is row 3 in a spreadsheet and in the error lines.
        const QByteArray book = testsupport::make_xlsx([](lxw_workbook* workbook) {
            lxw_worksheet* other = workbook_add_worksheet(workbook, "Note");
            // This sheet comes first and has a code in the row where reading starts. A loader that
            // took the first sheet would produce a folder Z.
            worksheet_write_string(other, 2, 0, "Z", nullptr);
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Listino");
            // Makes the second sheet the active one, which is the sheet the loader has to read.
            worksheet_activate(sheet);
            // Read by position: code, short text, long text, then unit in the fifth column and
            // price in the sixth. The fourth is passed over, as the "x" in one row shows.
            const char* headings[] = {"Codice", "Breve", "Estesa", "-", "UM", "Prezzo", "INCIDENZA CATEGORIE\n(%)"};
            for (int column = 0; column < 7; ++column)
                worksheet_write_string(sheet, 0, lxw_col_t(column), headings[column], nullptr);
            worksheet_write_string(sheet, 1, 0, "A.B", nullptr);  // second heading row, never read
            // A null entry leaves its cell unwritten, so a row can skip a column or keep a number
            // that was written there before.
            const auto text_row = [sheet](int row, const std::vector<const char*>& cells) {
                for (size_t column = 0; column < cells.size(); ++column) {
                    if (cells[column])
                        worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), cells[column], nullptr);
                }
            };
            // Here the lengths 1, 3 and 8 give folders, 11 a material and 14 components, other
            // steps than in the XML form. The long text "not used" of a folder is dropped.
            text_row(2, {"A", "Edile", "not used"});
            text_row(3, {"A01", "Murature"});
            text_row(4, {"A01.01.1", "Eight"});
            text_row(5, {"A01.01.1.01", "Eleven", "Eleven long"});
            text_row(6, {"A01.01.1.01.01", "Number price", "Long one", "x", "m2"});
            // A price stored as a number is written with two decimals: 12.5 gives "12.50", and the
            // 7 further down "7.00".
            worksheet_write_number(sheet, 6, 5, 12.5, nullptr);
            // A price stored as text is taken as it stands, with its comma and its one decimal.
            text_row(7, {"A01.01.1.01.02", "Text price", nullptr, nullptr, "kg", "7,3"});
            text_row(8, {"A01.01.1.01.03", "No price"});
            // The number 5 in the unit column is not used: the component gets no 202, and 267
            // falls back to 1.
            worksheet_write_number(sheet, 8, 4, 5, nullptr);  // a unit that is not a text
            // The row is passed over without a message, although its short text is good.
            worksheet_write_number(sheet, 9, 0, 12345, nullptr);  // a code that is not a text
            text_row(9, {nullptr, "numeric code"});
            text_row(10, {"A01.01.1.01.04", "Whole price"});
            worksheet_write_number(sheet, 10, 5, 7, nullptr);
        });
        QVERIFY(!book.isEmpty());
        const QString path = m_dir.path() + "/listino.xlsx";
        QVERIFY(testsupport::write_file(path, book));

        ConvertTeamSystemXlsx loader(m_tectora.get(), path, "Listino");
        const Outcome outcome = run_loader(loader);
        QVERIFY(loader.run_ok);
        QCOMPARE(outcome.completed, 1);
        QVERIFY(outcome.errors.isEmpty());
        Creation& c = *m_creation;
        QStandardItemModel* units = m_tectora->model_units;
        // As with m3 in the XML form, the unit chooses 267: m2 gives @229@, while kg and a missing
        // unit give 1. The single folder A at the top also shows that neither the sheet Note nor
        // the second heading row was read.
        QCOMPARE(outcome.tree, QStringList({
                                   "Folder A | Edile",
                                   "  " + shown(c, "207", "Edile"),
                                   "  Folder A01 | Murature",
                                   "    " + shown(c, "207", "Murature"),
                                   "    Folder A01.01.1 | Eight",
                                   "      " + shown(c, "207", "Eight"),
                                   "      Material A01.01.1.01 | Eleven",
                                   "        " + shown(c, "207", "Eleven"),
                                   "        " + shown(c, "208", "Eleven long"),
                                   "        Component A01.01.1.01.01 | Number price",
                                   "          " + shown(c, "207", "Number price"),
                                   "          " + shown(c, "202", "m2", units),
                                   "          " + shown(c, "203", "12.50"),
                                   "          " + shown(c, "208", "Long one"),
                                   "          " + shown(c, "267", "@229@"),
                                   "        Component A01.01.1.01.02 | Text price",
                                   "          " + shown(c, "207", "Text price"),
                                   "          " + shown(c, "202", "kg", units),
                                   "          " + shown(c, "203", "7,3"),
                                   "          " + shown(c, "267", "1"),
                                   "        Component A01.01.1.01.03 | No price",
                                   "          " + shown(c, "207", "No price"),
                                   "          " + shown(c, "267", "1"),
                                   "        Component A01.01.1.01.04 | Whole price",
                                   "          " + shown(c, "207", "Whole price"),
                                   "          " + shown(c, "203", "7.00"),
                                   "          " + shown(c, "267", "1"),
                               }));
    }

    void workbook_row_values_data()
    {
        // `row` counts from 0 as the writing library does; the test adds 1 for the loader, which
        // counts from 1.
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("values");  // code, short, long, unit, price; empty: passed over
        // The code has 14 characters, so it is a component and the five values are all kept.
        QTest::newRow("price 12.5") << 1 << QStringList{"A01.01.1.01.01", "S", "L", "m2", "12.50"};
        // Rounded half away from zero as written, as every converter rounds prices.
        QTest::newRow("price 0.125") << 2 << QStringList{"A01.01.1.01.02", "S", "L", "m2", "0.13"};
        // The sign is kept and the two decimals are added to a negative whole number too.
        QTest::newRow("negative whole price") << 3 << QStringList{"A01.01.1.01.03", "S", "L", "m2", "-3.00"};
        // The sheet has a unit and the price 9 in this row as well. Eleven characters make a
        // material, and the two are left empty for it.
        QTest::newRow("material: no unit or price") << 4 << QStringList{"A01.01.1.01", "S", "L", "", ""};
        // Eight characters make a folder, for which the long text is dropped as well.
        QTest::newRow("folder: short only") << 5 << QStringList{"A01.01.1", "S", "", "", ""};
        // The blanks are not trimmed, and they count in the length: " A " has three characters and
        // is a folder.
        QTest::newRow("code with blanks kept") << 6 << QStringList{" A ", "S", "", "", ""};
        QTest::newRow("numeric code") << 7 << QStringList();
        QTest::newRow("empty row") << 8 << QStringList();
    }
    void workbook_row_values()
    {
        QFETCH(int, row);
        QFETCH(QStringList, values);
        const QByteArray book = testsupport::make_xlsx([](lxw_workbook* workbook) {
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, "S");
            // The rows differ in code and price only; short text, long text and unit are the same
            // in all six, so a value missing from the result was left out because of the code.
            const struct {
                const char* code;
                double price;
            } rows[] = {{"A01.01.1.01.01", 12.5}, {"A01.01.1.01.02", 0.125}, {"A01.01.1.01.03", -3},
                        {"A01.01.1.01", 9},        {"A01.01.1", 9},          {" A ", 9}};
            for (int r = 0; r < 6; ++r) {
                worksheet_write_string(sheet, lxw_row_t(r + 1), 0, rows[r].code, nullptr);
                for (int column : {1, 2, 4})
                    worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(column), column == 1 ? "S" : column == 2 ? "L" : "m2", nullptr);
                worksheet_write_number(sheet, lxw_row_t(r + 1), 5, rows[r].price, nullptr);
            }
            worksheet_write_number(sheet, 7, 0, 3, nullptr);
            // Row 8 is left unwritten. This cell after it keeps row 8 inside the used range of the
            // sheet, so it is an empty row and not one past the end.
            worksheet_write_string(sheet, 9, 0, "after an empty row", nullptr);
        });
        QString error;
        // Read straight from the bytes, without a file; on failure the result is null and `error`
        // says why.
        const auto workbook = ExcelWorkbook::from_bytes(book, "book", &error);
        QVERIFY2(workbook, qPrintable(error));
        const ExcelSheet* sheet = workbook->active_sheet();
        QVERIFY(sheet);

        // The loader gets no path and is not run: creation_get_datas is called directly on the
        // sheet, so one row is tested without building a tree.
        ConvertTeamSystemXlsx loader(m_tectora.get(), QString(), "S");
        const auto datas = loader.creation_get_datas(*sheet, row + 1);
        QVERIFY(loader.errors_list.isEmpty());
        // An empty list means that the row is passed over, for which the method returns nothing.
        // The check above has already shown that this writes no error line.
        if (values.isEmpty()) {
            QVERIFY(!datas);
            return;
        }
        QVERIFY(datas);
        QCOMPARE(QStringList({datas->code, datas->short_description, datas->long_description, datas->unit, datas->price}),
                 values);
    }

    void workbook_too_narrow()
    {
        // Five columns are one short, as the price stands in the sixth. The first two rows are
        // headings, so reading starts at the third, whose code "A" would otherwise make a folder.
        const QByteArray book = testsupport::make_xlsx([](lxw_workbook* workbook) {
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, "S");
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 5; ++column)
                    worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), row == 2 ? "A" : "x", nullptr);
            }
        });
        const QString path = m_dir.path() + "/narrow.xlsx";
        QVERIFY(testsupport::write_file(path, book));
        ConvertTeamSystemXlsx loader(m_tectora.get(), path, "S");
        const Outcome outcome = run_loader(loader);
        // Rows that are too narrow cost one line each but do not fail the run; the workbook itself
        // was read.
        QVERIFY(loader.run_ok);
        QVERIFY(outcome.tree.isEmpty());
        QCOMPARE(outcome.errors, QStringList({"creation_get_datas -- row 3 has fewer than 6 cells",
                                              "creation_get_datas -- row 4 has fewer than 6 cells"}));
    }

    void unreadable_workbook()
    {
        const QString path = m_dir.path() + "/not_a_book.xlsx";
        // The text begins with PK like a real ZIP archive, so the file has to be refused for its
        // structure and not for its first two letters.
        QVERIFY(testsupport::write_file(path, "PK but not a zip"));
        ConvertTeamSystemXlsx loader(m_tectora.get(), path, "S");
        const Outcome outcome = run_loader(loader);
        QVERIFY(!loader.run_ok);
        // Completion is signalled after a failed run too, so a caller waiting for it does not
        // hang; run_ok tells the two apart.
        QCOMPARE(outcome.completed, 1);
        QVERIFY(outcome.tree.isEmpty());
        QCOMPARE(outcome.errors, QStringList({"run -- the workbook was not loaded: " + path + ": ce n'est pas une archive ZIP"}));
    }
};

// As the test class is declared in this source file, its moc file is included after it.
QTEST_MAIN(TestConvertTeamSystem)
#include "test_convert_teamsystem.moc"
