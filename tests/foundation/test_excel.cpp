/*
 * Builds small xlsx files in memory, reads them back through ExcelWorkbook and checks cells, sheet
 * sizes, cut messages and refusals. The files come either from libxlsxwriter or from XML parts
 * zipped by hand, and some tests rewrite a part of the archive before it is read. A test then
 * opens the bytes, asks for a sheet by index and compares type and value, or reads the workbook's
 * error text when the sheet comes back null. The sheet limits and the HTTP fetcher are global
 * state that some tests change, so cleanup() puts both back after each run.
 */
#include "foundation/input_bounds.h"
#include "foundation/tools_excel.h"
#include "platform/http.h"
#include "support/memory_limit.h"
#include "support/test_env.h"
#include "support/workbook_files.h"
#include "support/zip_files.h"

#include <QtTest>

namespace {

// Default namespace of the crafted sheet, workbook and shared strings parts. The "prefixed names"
// case binds the same namespace to a prefix instead, and must read alike.
const QByteArray main_ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// Two sheets, the second active: texts (shared, or inline in constant-memory
// mode), whole and decimal numbers, booleans, a styled blank cell, formulas
// with their stored results.
QByteArray written_workbook(bool inline_strings)
{
    // libxlsxwriter counts rows and columns from zero while ExcelSheet counts from one, so the
    // write at (1, 2) is read back as cell(2, 3), that is C2. Rows are written from top to bottom
    // because the constant-memory mode cannot go back to an earlier row.
    return testsupport::make_xlsx(
        [](lxw_workbook* workbook) {
            lxw_worksheet* first = workbook_add_worksheet(workbook, "Prix");
            worksheet_write_string(first, 0, 0, "premier", nullptr);
            // As the second sheet added it is stored as xl/worksheets/sheet2.xml, the part name
            // that recorded_range() edits. Adding a sheet before it would break that test.
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Données");
            lxw_format* bold = workbook_add_format(workbook);
            format_set_bold(bold);
            worksheet_write_string(sheet, 0, 0, "Code", nullptr);
            worksheet_write_string(sheet, 0, 6, "INCIDENZA CATEGORIE\n(%)", nullptr);
            worksheet_write_number(sheet, 1, 0, 12, nullptr);
            worksheet_write_number(sheet, 1, 1, 12.5, nullptr);
            worksheet_write_number(sheet, 1, 2, -0.001, nullptr);
            // Larger than 32 bits can hold, so reading it back as a whole number needs a 64-bit
            // type.
            worksheet_write_number(sheet, 1, 3, 12345678901.0, nullptr);
            worksheet_write_boolean(sheet, 2, 0, 1, nullptr);
            worksheet_write_boolean(sheet, 2, 1, 0, nullptr);
            // The format is what makes libxlsxwriter store this cell; a blank without one is
            // dropped. It sits in I3, the rightmost cell of the sheet, and so sets the width of
            // nine columns the tests expect.
            worksheet_write_blank(sheet, 2, 8, bold);
            // The library does not compute formulas: the 24 passed here is what lands in the file
            // as the stored result, and it is the value the reader must return.
            worksheet_write_formula_num(sheet, 3, 0, "=A2*2", nullptr, 24);
            worksheet_write_formula_str(sheet, 3, 1, "=\"a\"&\"b\"", nullptr, "ab");
            // Row index 5 is row 6, which leaves row 5 without any cell. The reading test relies
            // on that gap.
            worksheet_write_string(sheet, 5, 0, "Béton armé", nullptr);
            // The same text as in A1, so with shared strings two cells refer to one entry of the
            // table.
            worksheet_write_string(sheet, 5, 1, "Code", nullptr);
            // Without this the first sheet would be the active one, and active_index() could not
            // be told from a default of 0.
            worksheet_activate(sheet);
        },
        inline_strings);
}

// A workbook of one sheet "S" around the given sheetData content (or a
// whole sheet part when it starts with "<?xml"), with shared strings when given.
QByteArray crafted_workbook(const QByteArray& sheet, const QList<QByteArray>& shared = {})
{
    // The test on the prefix lets a caller supply its own root element, prefixes or document type.
    // Anything else is wrapped in a worksheet, so a caller can pass bare rows.
    QByteArray sheet_part = sheet.startsWith("<?xml")
                                ? sheet
                                : "<?xml version=\"1.0\"?><worksheet xmlns=\"" + main_ns + "\"><sheetData>" + sheet
                                      + "</sheetData></worksheet>";
    // Left without its closing tag on purpose: the relationship to the shared strings may still be
    // added, and the tag follows when the part is appended.
    QByteArray rels =
        "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\""
        " Target=\"worksheets/sheet1.xml\"/>";
    // The reader goes from _rels/.rels to the workbook part, then from the sheet's r:id to its
    // target through the workbook's relationships. The identifiers and targets must therefore
    // agree between these parts.
    QVector<testsupport::ZipPart> parts = {
        {"_rels/.rels",
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\"?><workbook xmlns=\"" + main_ns
             + "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
               "<sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/worksheets/sheet1.xml", sheet_part},
    };
    // With no shared strings given, neither the part nor its relationship exists, so callers that
    // use cells of type "s" with a value must pass a list.
    if (!shared.isEmpty()) {
        rels += "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                "sharedStrings\" Target=\"sharedStrings.xml\"/>";
        QByteArray strings = "<?xml version=\"1.0\"?><sst xmlns=\"" + main_ns + "\">";
        // Items go in as raw markup, so the caller writes the <t> or <r> elements itself and can
        // craft strings made of several runs.
        for (const QByteArray& item : shared)
            strings += "<si>" + item + "</si>";
        parts.append({"xl/sharedStrings.xml", strings + "</sst>"});
    }
    parts.append({"xl/_rels/workbook.xml.rels", rels + "</Relationships>"});
    return testsupport::make_zip(parts);
}

QString type_name(ExcelCell::Type type)
{
    // Indexed by the enumerator's value: the names must stay in the order of ExcelCell::Type, and
    // a type added there needs its name here or the lookup runs past the array.
    static const char* const names[] = {"Empty", "Text", "Whole", "Decimal", "Boolean", "Error"};
    return QString::fromLatin1(names[type]);
}

// "Type:value" of a cell, for compact comparisons.
QString shown(const ExcelCell& cell)
{
    // A cell without a value gives "Empty:" and an empty text gives "Text:", so the two stay
    // distinct in comparisons. A decimal 1.0 is shown as "Decimal:1", which makes the type part
    // necessary to tell it from a whole 1.
    return type_name(cell.type) + QLatin1Char(':') + cell.value.toString();
}

}  // namespace

// Lets QtTest carry the limits in a data column. The macro has to stand at global scope, outside
// the unnamed namespace and before the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(ExcelSheetLimits)

class TestExcel : public QObject {
    Q_OBJECT

    QList<QUrl> m_fetched;

private Q_SLOTS:
    // QtTest calls this after each data row, also when a check failed and left the test early, so
    // a test need not restore anything itself.
    void cleanup()
    {
        // The fetcher set by load_from_file_or_address() captures that function's locals by
        // reference, so it must not outlive the call.
        platform::set_http_fetcher({});
        // The fetch count is compared with 0 or 1 for each row, so addresses left from an earlier
        // row would break the next one.
        m_fetched.clear();
        // sheet_bounds() and shared_strings_bound() shrink these limits to a few cells or bytes;
        // left in place they would cut the sheets of later tests.
        excel_sheet_limits() = excel_default_sheet_limits;
    }

    // Cells without a value make the sheet wider and longer but are not kept,
    // whatever their number.
    void empty_cells_are_not_kept()
    {
        // Fifty rows of 2,000 bare cells make 100,000 cells with neither reference nor value.
        // Their columns follow from their place in the row, hence the width of 2,000.
        QByteArray rows;
        for (int row = 1; row <= 50; ++row) {
            rows += "<row r=\"" + QByteArray::number(row) + "\">";
            for (int cell = 0; cell < 2000; ++cell)
                rows += "<c/>";
            rows += "</row>";
        }
        // B51 has only a style and D51 only a type, so C51 is the one cell with a value. D51 also
        // shows that a shared string cell without an index is empty and not an error, even though
        // this workbook has no shared strings.
        rows += "<row r=\"51\"><c r=\"B51\" s=\"1\"/><c r=\"C51\"><v>7</v></c><c r=\"D51\" t=\"s\"/></row>";
        auto workbook = ExcelWorkbook::from_bytes(crafted_workbook(rows), "empty.xlsx");
        QVERIFY(workbook);
        const ExcelSheet* sheet = workbook->sheet(0);
        QVERIFY2(sheet, qPrintable(workbook->error_text()));
        QCOMPARE(sheet->stored_cells(), qint64(1));
        QCOMPARE(sheet->max_column(), 2000);
        QCOMPARE(sheet->max_row(), 51);
        QCOMPARE(shown(sheet->cell(51, 3)), QString("Whole:7"));
        // This cell was present in the XML but not kept; asking for it gives an empty cell.
        QCOMPARE(shown(sheet->cell(10, 10)), QString("Empty:"));
        // Lists rows that hold a value, not rows present in the file, so the fifty rows before are
        // missing from it while max_row() still reaches 51.
        QCOMPARE(sheet->row_numbers(), QVector<int>{51});
        QVERIFY(sheet->cut_text().isEmpty());
    }

    // What a sheet keeps is bounded: past a bound the rest is left out and
    // the sheet says where; the cells before stay.
    void sheet_bounds_data()
    {
        // The four limits are, in order: cells kept, bytes of text, rows, and cells read including
        // empty ones. Each row of the test sheet has a shared string in A, the text "abcd" in B
        // and an empty C, so it adds two kept cells, three read cells and four bytes of inline
        // text.
        QTest::addColumn<ExcelSheetLimits>("limits");
        QTest::addColumn<int>("kept_rows");
        QTest::addColumn<QString>("cut");  // part of the text

        QTest::newRow("rows") << ExcelSheetLimits{1000, 1000, 3, 1000} << 3
                              << "plus de 3 lignes : la feuille est lue jusqu'à la ligne 3";
        // Rows 1 and 2 keep four cells and A3 is the fifth, so B3 is the one that passes the
        // bound. Row 3 still counts as kept because of A3.
        QTest::newRow("cells kept") << ExcelSheetLimits{5, 1000, 1000, 1000} << 3
                                    << "plus de 5 cellules avec une valeur : la feuille est lue jusqu'à la ligne 3";
        // Three rows use up the nine cells, and A4 is the tenth. The message therefore names row 4
        // although only three rows have kept cells, unlike the other cases where both numbers
        // agree.
        QTest::newRow("cells read, empty ones too") << ExcelSheetLimits{1000, 1000, 1000, 9} << 3
                                                    << "plus de 9 cellules : la feuille est lue jusqu'à la ligne 4";
        // The inline texts of B1 and B2 take 8 bytes, and B3 would bring them to 12. A3 came
        // before it and stays, which makes three kept rows.
        QTest::newRow("text") << ExcelSheetLimits{1000, 10, 1000, 1000} << 3
                              << "plus de 10 octets de texte : la feuille est lue jusqu'à la ligne 3";
        // Here the expected part of the message is empty, which stands for a sheet that was not
        // cut.
        QTest::newRow("within bounds") << ExcelSheetLimits{1000, 1000, 1000, 1000} << 6 << "";
    }
    void sheet_bounds()
    {
        QFETCH(ExcelSheetLimits, limits);
        QFETCH(int, kept_rows);
        QFETCH(QString, cut);
        // Has to be set before the workbook is opened and its sheet read, as the limits are taken
        // from this global and not passed in.
        excel_sheet_limits() = limits;
        QByteArray rows;
        for (int row = 1; row <= 6; ++row) {
            // The comparison row > 1 gives the index of the shared string: 0 for row 1, which
            // reads as "x", and 1 for the other rows, which read as "y".
            const QByteArray r = QByteArray::number(row);
            rows += "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"s\"><v>" + QByteArray::number(row > 1)
                    + "</v></c><c r=\"B" + r + "\" t=\"inlineStr\"><is><t>abcd</t></is></c><c r=\"C" + r
                    + "\"/></row>";
        }
        auto workbook = ExcelWorkbook::from_bytes(crafted_workbook(rows, {"<t>x</t>", "<t>y</t>"}), "big.xlsx");
        QVERIFY(workbook);
        const ExcelSheet* sheet = workbook->sheet(0);
        QVERIFY2(sheet, qPrintable(workbook->error_text()));
        QVERIFY2(sheet->cut_text().contains(cut), qPrintable(sheet->cut_text()));
        // An empty text is contained in any other, so the check above proves nothing for the uncut
        // case; this one does.
        QCOMPARE(sheet->cut_text().isEmpty(), cut.isEmpty());
        QCOMPARE(sheet->row_numbers().size(), kept_rows);
        // The cells kept before the cut must hold their own values, so column A is compared in
        // each remaining row.
        for (const int row : sheet->row_numbers())
            QCOMPARE(sheet->cell(row, 1).value.toString(), QString(row > 1 ? "y" : "x"));
    }

    void written_workbook_reads_back_data()
    {
        // Both ways of storing text must give exactly the same cells, so one table of expected
        // values serves the two.
        QTest::addColumn<bool>("inline_strings");
        QTest::newRow("shared strings") << false;
        QTest::newRow("inline strings") << true;
    }
    void written_workbook_reads_back()
    {
        QFETCH(bool, inline_strings);
        const QByteArray bytes = written_workbook(inline_strings);
        QVERIFY(!bytes.isEmpty());
        QString error;
        auto workbook = ExcelWorkbook::from_bytes(bytes, "book.xlsx", &error);
        QVERIFY2(workbook, qPrintable(error));

        QCOMPARE(workbook->sheet_names(), QStringList({"Prix", "Données"}));
        // The active sheet is counted from zero, like the argument of sheet().
        QCOMPARE(workbook->active_index(), 1);
        const ExcelSheet* sheet = workbook->active_sheet();
        QVERIFY2(sheet, qPrintable(workbook->error_text()));
        QCOMPARE(sheet->name(), QString("Données"));
        QCOMPARE(sheet->max_row(), 6);
        QCOMPARE(sheet->max_column(), 9);  // the styled blank cell in I3 counts

        // Whole or decimal is decided by how the number is written in the file: 12345678901.0
        // passed to the writer is stored without a point and reads back as whole. The formula
        // cells give their stored results, and I3 is empty despite its style.
        const QList<QPair<QString, QString>> expected = {
            {"A1", "Text:Code"},
            {"G1", "Text:INCIDENZA CATEGORIE\n(%)"},
            {"A2", "Whole:12"},
            {"B2", "Decimal:12.5"},
            {"C2", "Decimal:-0.001"},
            {"D2", "Whole:12345678901"},
            {"A3", "Boolean:true"},
            {"B3", "Boolean:false"},
            {"I3", "Empty:"},
            {"A4", "Whole:24"},
            {"B4", "Text:ab"},
            {"A5", "Empty:"},
            {"A6", "Text:Béton armé"},
            {"B6", "Text:Code"},
        };
        for (const auto& cell : expected) {
            // Works for references of a single column letter, which is enough here: "G1" gives 'G'
            // - 'A' + 1 = 7 and row 1. A reference such as "AA1" in the table would need another
            // conversion.
            const int column = cell.first.at(0).unicode() - 'A' + 1;
            const int row = cell.first.mid(1).toInt();
            QCOMPARE(shown(sheet->cell(row, column)), cell.second);
        }
        // The shown text alone would not reveal a whole number kept as a double, so the types of
        // the variants are checked as well.
        QCOMPARE(sheet->value(2, 1).userType(), int(QMetaType::LongLong));
        QCOMPARE(sheet->value(2, 2).userType(), int(QMetaType::Double));

        // Rows are as wide as the sheet, empty cells included; the empty row 5 too.
        QCOMPARE(sheet->row(3).size(), 9);
        // A row without cells inside the sheet still gives nine invalid variants, so callers can
        // index columns without checking the length first.
        QCOMPARE(sheet->row(5), QVector<QVariant>(9).toList());
        // row() returns a list counted from zero, so B2 is at(1), while cell() and value() count
        // from one.
        QCOMPARE(sheet->row(2).at(1).toDouble(), 12.5);
        // Row 5 is missing here although row(5) returns nine empty values: this list names rows
        // with values only.
        QCOMPARE(sheet->row_numbers(), QVector<int>({1, 2, 3, 4, 6}));
        // Past the last row the list is empty and not nine wide, which tells the end of the sheet
        // from an empty row within it.
        QVERIFY(sheet->row(7).isEmpty());

        // The size belongs to each sheet: this one is a single column wide while its neighbour has
        // nine.
        const ExcelSheet* first = workbook->sheet(0);
        QVERIFY(first);
        QCOMPARE(first->value(1, 1).toString(), QString("premier"));
        QCOMPARE(first->max_column(), 1);
        // An index past the last sheet gives null.
        QVERIFY(!workbook->sheet(2));
    }

    // The recorded range is not needed, and one that claims more than the
    // sheet holds does not make its rows wider.
    void recorded_range_data()
    {
        // The replacement for the dimension element that the writer stores. An empty one removes
        // the element altogether.
        QTest::addColumn<QByteArray>("dimension");
        QTest::newRow("missing") << QByteArray();
        // Claims 26 columns and 1,000 rows, where the cells reach column 9 and row 6.
        QTest::newRow("claims more") << QByteArray("<dimension ref=\"A1:Z1000\"/>");
    }
    void recorded_range()
    {
        QFETCH(QByteArray, dimension);
        const QByteArray original = written_workbook(false);
        // The lambda cuts from "<dimension" to the end of its "/>" and puts the row's text there;
        // a part without the element is returned as it was. The element must be self-closing for
        // the end to be found in the right place.
        const QByteArray bytes =
            testsupport::rewrite_zip_part(original, "xl/worksheets/sheet2.xml", [&](const QByteArray& part) {
                QByteArray edited = part;
                const int start = edited.indexOf("<dimension");
                const int end = edited.indexOf("/>", start) + 2;
                return start < 0 ? edited : edited.replace(start, end - start, dimension);
            });
        QVERIFY(!bytes.contains("A1:I6"));
        auto workbook = ExcelWorkbook::from_bytes(bytes, "book.xlsx");
        QVERIFY(workbook);
        const ExcelSheet* sheet = workbook->active_sheet();
        QVERIFY(sheet);
        // The same size as with the range the writer recorded, so it comes from the cells
        // themselves, the styled blank in I3 included.
        QCOMPARE(sheet->max_row(), 6);
        QCOMPARE(sheet->max_column(), 9);
        QCOMPARE(sheet->value(2, 2).toDouble(), 12.5);
    }

    void stored_cells_data()
    {
        // Each row gives sheet content, one position as "row,column" counted from one, and the
        // type and value expected there.
        QTest::addColumn<QByteArray>("sheet");
        QTest::addColumn<QString>("cell");  // row,column
        QTest::addColumn<QString>("expected");

        QTest::newRow("error") << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"e\"><v>#N/A</v></c></row>") << "1,1"
                               << "Error:#N/A";
        // The first cell of row 2 is taken as A2, so the 5 after it belongs to B2.
        QTest::newRow("cells without reference follow on")
            << QByteArray("<row r=\"2\"><c t=\"inlineStr\"><is><t>a</t></is></c><c><v>5</v></c></row>") << "2,2"
            << "Whole:5";
        QTest::newRow("rows without number follow on")
            << QByteArray("<row r=\"3\"><c><v>1</v></c></row><row><c><v>2</v></c></row>") << "4,1" << "Whole:2";
        // "_x000D_" stands for a carriage return, and "_x005F_" for an underscore that keeps what
        // follows from being an escape. So "_x005F_x000D_" must give the literal "_x000D_";
        // unescaping the result a second time would turn it into another carriage return.
        QTest::newRow("escaped characters")
            << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a_x000D_b_x005F_x000D_</t></is></c></row>")
            << "1,1" << "Text:a\rb_x000D_";
        // The two runs are joined with the leading space of the second one kept. The "zz" in rPh
        // is a reading aid for the text, not part of it, and must not appear.
        QTest::newRow("inline runs without phonetic hints")
            << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><r><t>ab</t></r><r><rPr/><t xml:space=\"preserve\">"
                          " cd</t></r><rPh><t>zz</t></rPh></is></c></row>")
            << "1,1" << "Text:ab cd";
        // A stored empty text is a value: the cell is of type Text. The next case has no stored
        // result at all and is Empty, since formulas are not computed.
        QTest::newRow("formula text, empty result") << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"str\"><f>B1</f><v></v></c></row>")
                                                    << "1,1" << "Text:";
        QTest::newRow("formula without stored result") << QByteArray("<row r=\"1\"><c r=\"A1\"><f>1+1</f></c></row>")
                                                       << "1,1" << "Empty:";
        // The lookup by column must not rely on the order of the cells in the file.
        QTest::newRow("cells out of order") << QByteArray("<row r=\"1\"><c r=\"C1\"><v>3</v></c><c r=\"A1\"><v>1</v></c></row>")
                                            << "1,1" << "Whole:1";
        // The notation decides, not the value: 1.0 equals a whole number but is written with a
        // point.
        QTest::newRow("point makes a decimal") << QByteArray("<row r=\"1\"><c r=\"A1\"><v>1.0</v></c></row>") << "1,1"
                                               << "Decimal:1";
        QTest::newRow("exponent makes a decimal") << QByteArray("<row r=\"1\"><c r=\"A1\"><v>2E3</v></c></row>") << "1,1"
                                                  << "Decimal:2000";
        QTest::newRow("leading zeros stay whole") << QByteArray("<row r=\"1\"><c r=\"A1\"><v>007</v></c></row>") << "1,1"
                                                  << "Whole:7";
        // Twenty-one digits exceed the range of a signed 64-bit integer, so the number falls back
        // to a double and keeps about 17 significant digits. It is neither refused nor wrapped
        // around.
        QTest::newRow("whole beyond 64 bits") << QByteArray("<row r=\"1\"><c r=\"A1\"><v>123456789012345678901</v></c></row>")
                                              << "1,1" << "Decimal:123456789012345680000";
        QTest::newRow("boolean") << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"b\"><v>1</v></c></row>") << "1,1"
                                 << "Boolean:true";
        // The date stays the text found in the file; no date type is made of it.
        QTest::newRow("date text") << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"d\"><v>2024-05-17T00:00:00</v></c></row>")
                                   << "1,1" << "Text:2024-05-17T00:00:00";
        // Index 1 is the second string passed by stored_cells(), whose runs "Bé" and " ton" are
        // joined like inline ones.
        QTest::newRow("shared string with runs") << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row>") << "1,1"
                                                 << "Text:Bé ton";
        // Starts with an XML declaration, so crafted_workbook() takes it as the whole part.
        // Elements are recognised by namespace and local name, whatever prefix the file uses.
        QTest::newRow("prefixed names")
            << QByteArray("<?xml version=\"1.0\"?><x:worksheet xmlns:x=\"" + main_ns
                          + "\"><x:sheetData><x:row r=\"1\"><x:c r=\"B1\"><x:v>4</x:v></x:c></x:row></x:sheetData>"
                            "</x:worksheet>")
            << "1,2" << "Whole:4";
        // libxml2 keeps a prefix that no declaration binds in the name: not a cell, nor a type.
        QTest::newRow("unbound prefix, element")
            << QByteArray("<row r=\"1\"><c r=\"A1\"><v>1</v></c><y:c r=\"B1\"><y:v>2</y:v></y:c></row>") << "1,2"
            << "Empty:";
        // Were y:t taken for the type, the 7 would be refused as a boolean; reading it as a whole
        // number shows the attribute is ignored.
        QTest::newRow("unbound prefix, attribute")
            << QByteArray("<row r=\"1\"><c r=\"A1\" y:t=\"b\"><v>7</v></c></row>") << "1,1" << "Whole:7";
        QTest::newRow("lower-case reference") << QByteArray("<row r=\"1\"><c r=\"b1\"><v>4</v></c></row>") << "1,2"
                                              << "Whole:4";
    }
    void stored_cells()
    {
        QFETCH(QByteArray, sheet);
        QFETCH(QString, cell);
        QFETCH(QString, expected);
        // Both strings are passed for every case, though only the one with runs refers to them;
        // the other cases are not affected by a table they do not use.
        auto workbook = ExcelWorkbook::from_bytes(crafted_workbook(sheet, {"<t>x</t>", "<r><t>Bé</t></r><r><t> ton</t></r>"}),
                                                  "crafted.xlsx");
        QVERIFY(workbook);
        const ExcelSheet* read = workbook->sheet(0);
        QVERIFY2(read, qPrintable(workbook->error_text()));
        const QStringList at = cell.split(',');
        QCOMPARE(shown(read->cell(at.at(0).toInt(), at.at(1).toInt())), expected);
    }

    void broken_sheets_data()
    {
        QTest::addColumn<QByteArray>("sheet");
        QTest::addColumn<QString>("error");  // part of the message

        // The workbook has one shared string, so index 7 points to nothing. This is an error,
        // unlike an index past a table that was cut at a limit, which cuts the sheet instead.
        QTest::newRow("shared string out of range") << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row>")
                                                    << "chaîne partagée";
        QTest::newRow("row zero") << QByteArray("<row r=\"0\"><c><v>1</v></c></row>") << "ligne 0";
        QTest::newRow("reference without row") << QByteArray("<row r=\"1\"><c r=\"A\"><v>1</v></c></row>") << "référence";
        // XFD is column 16,384, the last one of the format, so XFE is the first that must be
        // refused.
        QTest::newRow("column beyond XFD") << QByteArray("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>") << "référence";
        // The whole text has to be a number: reading the leading 12 and dropping the rest would
        // give a wrong value without any message.
        QTest::newRow("number that is not one") << QByteArray("<row r=\"1\"><c r=\"A1\"><v>12abc</v></c></row>")
                                                << "n'est pas un nombre";
        QTest::newRow("boolean that is not one") << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"b\"><v>2</v></c></row>")
                                                 << "n'est pas une valeur booléenne";
        // The row closes while its cell is still open. The message then comes from the XML parser,
        // so only the file and part it names are checked.
        QTest::newRow("malformed part") << QByteArray("<row r=\"1\"><c r=\"A1\"><v>1</v></row>") << "crafted.xlsx:xl/worksheets";
    }
    void broken_sheets()
    {
        QFETCH(QByteArray, sheet);
        QFETCH(QString, error);
        auto workbook = ExcelWorkbook::from_bytes(crafted_workbook(sheet, {"<t>x</t>"}), "crafted.xlsx");
        // A broken sheet does not keep the workbook from opening; the fault shows as a null sheet,
        // with the reason in error_text().
        QVERIFY(workbook);
        QVERIFY(!workbook->sheet(0));
        QVERIFY2(workbook->error_text().contains(error), qPrintable(workbook->error_text()));
        // A sheet that failed keeps failing, without reading it again.
        QVERIFY(!workbook->sheet(0));
    }

    // Every part of a workbook is read under the one rule on entities: a
    // part that declares any is refused before its references are read (an
    // external one would read a local file, a large one referenced many
    // times costs seconds and gigabytes); a DOCTYPE alone is harmless.
    void entity_declarations_are_refused_data()
    {
        // An empty "refused" marks the cases that must still be read. The other cases must fail
        // with a message that names the entity given there.
        QTest::addColumn<QString>("part");  // the part that carries the DTD
        QTest::addColumn<QByteArray>("dtd");
        QTest::addColumn<QByteArray>("reference");  // put in the first cell's text
        QTest::addColumn<QString>("refused");       // the entity named, empty: read

        QTest::newRow("external, in the sheet") << "sheet" << QByteArray("<!ENTITY e SYSTEM \"file://SECRET\">")
                                                << QByteArray("&e;") << "e";
        // Referenced 200 times, these 10,000 characters would expand to two million from a small
        // part.
        const QByteArray big = "<!ENTITY big \"" + QByteArray(10000, 'x') + "\">";
        QTest::newRow("large, in the sheet") << "sheet" << big << QByteArray("&big;").repeated(200) << "big";
        // Has no reference in the cell's text: the declaration in the document type is enough for
        // the refusal.
        QTest::newRow("parameter entity") << "sheet" << QByteArray("<!ENTITY % p \"\"> %p;") << QByteArray() << "p";
        QTest::newRow("in the shared strings") << "strings" << big << QByteArray("&big;") << "big";
        // Likewise declared and not referenced, this time in a part that is read before any sheet.
        QTest::newRow("in the workbook part") << "workbook" << big << QByteArray() << "big";
        // XML allows lt to be declared again with its usual meaning, and the cell must then read
        // as "a<b".
        QTest::newRow("predefined redeclared") << "sheet" << QByteArray("<!ENTITY lt \"&#38;#60;\">")
                                               << QByteArray("&lt;") << "";
        QTest::newRow("DOCTYPE without declarations") << "sheet" << QByteArray() << QByteArray("&amp;") << "";
    }
    void entity_declarations_are_refused()
    {
        QFETCH(QString, part);
        QFETCH(QByteArray, dtd);
        QFETCH(QByteArray, reference);
        QFETCH(QString, refused);
        const QByteArray doctype = "<!DOCTYPE x [" + dtd + "]>";
        // The document type has to stand between the XML declaration and the root element. B1
        // refers to shared string 0, so that reading the sheet also involves the shared strings
        // part.
        const QByteArray sheet = "<?xml version=\"1.0\"?>" + (part == "sheet" ? doctype : QByteArray())
                                 + "<worksheet xmlns=\"" + main_ns
                                 + "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a" + reference
                                 + "b</t></is></c><c r=\"B1\" t=\"s\"><v>0</v></c></row></sheetData></worksheet>";
        QByteArray bytes = crafted_workbook(sheet, {"<t>s" + (part == "strings" ? reference : QByteArray()) + "</t>"});
        if (part == "strings") {
            // The crafted part has its root directly after the declaration, so the text "?><sst"
            // marks the one place where the document type can go in.
            bytes = testsupport::rewrite_zip_part(bytes, "xl/sharedStrings.xml", [&](const QByteArray& strings) {
                return QByteArray(strings).replace("?><sst", "?>" + doctype + "<sst");
            });
        } else if (part == "workbook") {
            bytes = testsupport::rewrite_zip_part(bytes, "xl/workbook.xml", [&](const QByteArray& workbook) {
                return QByteArray(workbook).replace("?><workbook", "?>" + doctype + "<workbook");
            });
        }
        QString error;
        auto workbook = ExcelWorkbook::from_bytes(bytes, "crafted.xlsx", &error);
        // The refusal may come while the workbook is opened or when the sheet is read, depending
        // on the part. Either way the sheet is null here, and the message is taken from the place
        // that has it.
        const ExcelSheet* read = workbook ? workbook->sheet(0) : nullptr;
        if (workbook)
            error = workbook->error_text();
        if (refused.isEmpty()) {
            QVERIFY2(read, qPrintable(error));
            // The two cases that are read differ in their reference: &lt; gives "a<b" and &amp;
            // gives "a&b".
            QCOMPARE(read->value(1, 1).toString(), reference == "&lt;" ? QString("a<b") : QString("a&b"));
            return;
        }
        QVERIFY(!read);
        QVERIFY2(error.contains(QString("déclare l'entité « %1 »").arg(refused)), qPrintable(error));
    }

    // An element of more attributes than any workbook holds is refused
    // before the parser reads it (300,000 held it for minutes), whether its
    // part is streamed (sheets, shared strings) or read whole (the workbook
    // part), naming the part, the line and the element.
    void crowded_elements_refused_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("where");

        QTest::newRow("sheet") << "sheet" << "crafted.xlsx:xl/worksheets/sheet1.xml:2";
        QTest::newRow("shared strings") << "strings" << "crafted.xlsx:xl/sharedStrings.xml:2";
        QTest::newRow("workbook part") << "workbook" << "crafted.xlsx:xl/workbook.xml:2";
    }
    void crowded_elements_refused()
    {
        QFETCH(QString, part);
        QFETCH(QString, where);
        QByteArray crowded = "\n<x";
        // Counts from 0 up to and including the limit, which makes one attribute more than
        // allowed. Their names differ, since a repeated attribute name would be an error of its
        // own.
        for (int i = 0; i <= xml_max_attributes; ++i)
            crowded += " a" + QByteArray::number(i) + "=\"\"";
        crowded += "/>";
        const QByteArray sheet = "<?xml version=\"1.0\"?><worksheet xmlns=\"" + main_ns + "\">"
                                 + (part == "sheet" ? crowded : QByteArray())
                                 + "<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData>"
                                   "</worksheet>";
        QByteArray bytes = crafted_workbook(sheet, {"<t>s</t>"});
        if (part == "strings") {
            bytes = testsupport::rewrite_zip_part(bytes, "xl/sharedStrings.xml", [&](const QByteArray& strings) {
                // In this part the characters "> occur only at the end of the root's start tag, so
                // the element goes in once, as the first child of the root.
                return QByteArray(strings).replace("\">", "\">" + crowded);
            });
        } else if (part == "workbook") {
            bytes = testsupport::rewrite_zip_part(bytes, "xl/workbook.xml", [&](const QByteArray& workbook) {
                return QByteArray(workbook).replace("<sheets>", crowded + "<sheets>");
            });
        }
        QString error;
        auto workbook = ExcelWorkbook::from_bytes(bytes, "crafted.xlsx", &error);
        // A refusal of the workbook part may leave no workbook, and the message is then the one
        // from_bytes() gave. For the other parts it has to be fetched after sheet(0) failed.
        if (workbook) {
            QVERIFY(!workbook->sheet(0));
            error = workbook->error_text();
        }
        // Compared in full, so a change to the wording, the line number or the limit shows here.
        QCOMPARE(error, QString("%1: document refusé : l'élément <x> porte plus de %2 attributs")
                            .arg(where)
                            .arg(xml_max_attributes));
    }

    // Every part, streamed (sheets, shared strings) or read into a tree (the
    // workbook part and its relationships), counts what the defaults of its
    // document type cost against the one budget: a namespace declaration of
    // 100 KB given by default to 400 elements, or 250 empty defaults to 4,000
    // (the parser's declaration handler set to null stops neither; a 9.8 MB
    // namespace default on 300 elements of the workbook part took 2.9 GB).
    void attribute_defaults_counted_in_every_part_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QByteArray>("attlist");
        QTest::addColumn<int>("elements");

        // One default of about 100 KB, so 400 elements amount to some 40 MB although the part
        // itself holds the text once.
        const QByteArray uri = " xmlns:p CDATA 'urn:" + QByteArray(100000, 'u') + "'";
        // These defaults have no text at all, but on 4,000 elements they make a million
        // attributes. Counting the bytes of the values alone would miss them.
        QByteArray empty;
        for (int at = 0; at < 250; ++at)
            empty += " a" + QByteArray::number(at) + " CDATA ''";
        for (const char* part : {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/workbook.xml",
                                 "xl/_rels/workbook.xml.rels"})
            QTest::addRow("%s, a namespace default", part) << part << uri << 400;
        QTest::newRow("sheet, empty defaults") << "xl/worksheets/sheet1.xml" << empty << 4000;
        QTest::newRow("workbook part, empty defaults") << "xl/workbook.xml" << empty << 4000;
    }
    void attribute_defaults_counted_in_every_part()
    {
        QFETCH(QString, part);
        QFETCH(QByteArray, attlist);
        QFETCH(int, elements);
        const QByteArray sheet = "<?xml version=\"1.0\"?><worksheet xmlns=\"" + main_ns
                                 + "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData>"
                                   "</worksheet>";
        // The added elements carry no attributes of their own, so whatever is counted against the
        // budget comes from the ATTLIST declaration.
        const QByteArray bytes =
            testsupport::rewrite_zip_part(crafted_workbook(sheet, {"<t>s</t>"}), part, [&](const QByteArray& xml) {
                // The document type before the root, the elements first in it.
                const int root = xml.indexOf('<', xml.indexOf("?>"));
                // Just past the root's start tag: the document type goes before that tag and the
                // empty elements go after it, ahead of the part's real content.
                const int content = xml.indexOf('>', root) + 1;
                return xml.left(root) + "<!DOCTYPE x [<!ATTLIST x" + attlist + ">]>" + xml.mid(root, content - root)
                       + QByteArray("\n<x/>").repeated(elements) + xml.mid(content);
            });
        QString error;
        auto workbook = ExcelWorkbook::from_bytes(bytes, "crafted.xlsx", &error);
        if (workbook) {
            QVERIFY(!workbook->sheet(0));
            error = workbook->error_text();
        }
        // Each element stands on its own line, and the line where the budget runs out is not fixed
        // by the test. So the start and the end of the message are checked and the line number
        // between them is left open.
        QVERIFY2(error.startsWith("crafted.xlsx:" + part + ":"), qPrintable(error));
        QVERIFY2(error.endsWith(QString(": document refusé : les valeurs par défaut des attributs de son type de document "
                                        "dépassent %1 octets sur l'ensemble de ses éléments")
                                    .arg(xml_defaulted_max_bytes)),
                 qPrintable(error));
    }

    // A part that starts with a UTF-8 byte-order mark is read as UTF-8
    // whatever encoding its declaration names, never garbled.
    void marked_parts_read_as_marked()
    {
        // The declaration contradicts the mark on purpose. Read as windows-1252, the bytes C3 A9
        // would become two characters in place of the single "é".
        const QByteArray declaration = "\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"windows-1252\"?>";
        // Drops the part's own declaration, up to and including its "?>", because a document may
        // have just one and it must come first.
        const auto marked = [&](const QByteArray& part) { return declaration + part.mid(part.indexOf("?>") + 2); };
        QByteArray bytes = crafted_workbook("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>F \xc3\xa9</t></is></c>"
                                            "<c r=\"B1\" t=\"s\"><v>0</v></c></row>",
                                            {"<t>M \xc3\xa9</t>"});
        // Both parts are marked because the sheet and the shared strings are separate XML
        // documents, each with its own encoding to settle. A1 tests the first and B1 the second.
        bytes = testsupport::rewrite_zip_part(bytes, "xl/sharedStrings.xml", marked);
        bytes = testsupport::rewrite_zip_part(bytes, "xl/worksheets/sheet1.xml", marked);
        QString error;
        auto workbook = ExcelWorkbook::from_bytes(bytes, "crafted.xlsx", &error);
        QVERIFY2(workbook, qPrintable(error));
        const ExcelSheet* read = workbook->sheet(0);
        QVERIFY2(read, qPrintable(workbook->error_text()));
        QCOMPARE(read->value(1, 1).toString(), QString("F é"));
        QCOMPARE(read->value(1, 2).toString(), QString("M é"));
    }

    // The default bounds are on memory, not rows: a sheet of 250,000 rows
    // of ten cells (a long price list, or the export of a large catalog) is
    // read whole.
    void long_sheet_read_whole()
    {
        const int length = 250000;
        // The cells have no references, so their columns follow from their order: the value is the
        // column's number less one, which is why the last cell is expected to be 9.
        QByteArray ten_cells;
        for (int column = 0; column < 10; ++column)
            ten_cells += "<c><v>" + QByteArray::number(column) + "</v></c>";
        QByteArray rows;
        // The text grows to some 42 MB; setting the room aside first avoids copying it again and
        // again while it grows.
        rows.reserve(length * (ten_cells.size() + 20));
        for (int row = 1; row <= length; ++row)
            rows += "<row r=\"" + QByteArray::number(row) + "\">" + ten_cells + "</row>";
        auto workbook = ExcelWorkbook::from_bytes(crafted_workbook(rows), "long.xlsx");
        QVERIFY(workbook);
        const ExcelSheet* sheet = workbook->sheet(0);
        QVERIFY2(sheet, qPrintable(workbook->error_text()));
        // Runs under the default limits, as cleanup() restored them, and an empty text means that
        // 2.5 million cells with values stayed within them.
        QCOMPARE(sheet->cut_text(), QString());
        QCOMPARE(sheet->max_row(), length);
        QCOMPARE(sheet->stored_cells(), qint64(10) * length);
        QCOMPARE(shown(sheet->cell(length, 10)), QString("Whole:9"));
        QCOMPARE(sheet->value_columns(length), (QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }

    // Only the format bounds the rows: a row or a cell as far down as a
    // sheet goes is read and kept; one further down is no workbook's.
    void far_rows_up_to_the_format_limit_data()
    {
        // The last row of the format is 1,048,576. The cases reach it, or go one past it, by the
        // row's own number and by a cell's reference.
        QTest::addColumn<QByteArray>("far");
        QTest::addColumn<QString>("refusal");  // part of the error; empty when read
        QTest::newRow("row") << QByteArray("<row r=\"1048576\"><c><v>2</v></c></row>") << "";
        // The row has no number and would follow on as row 2, but the reference of its cell places
        // the value in the last row.
        QTest::newRow("cell") << QByteArray("<row><c r=\"A1048576\"><v>2</v></c></row>") << "";
        QTest::newRow("row past the sheet") << QByteArray("<row r=\"1048577\"><c><v>2</v></c></row>")
                                            << "ligne 1048577 hors de la feuille";
        // Refused like any invalid reference, so the message quotes the reference and not the row
        // number as in the case above.
        QTest::newRow("cell past the sheet") << QByteArray("<row><c r=\"A1048577\"><v>2</v></c></row>")
                                             << "la référence de cellule « A1048577 » n'est pas valide";
    }
    void far_rows_up_to_the_format_limit()
    {
        QFETCH(QByteArray, far);
        QFETCH(QString, refusal);
        auto workbook = ExcelWorkbook::from_bytes(crafted_workbook("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>" + far),
                                                  "far.xlsx");
        QVERIFY(workbook);
        const ExcelSheet* sheet = workbook->sheet(0);
        if (!refusal.isEmpty()) {
            QVERIFY(!sheet);
            QVERIFY2(workbook->error_text().contains(refusal), qPrintable(workbook->error_text()));
            return;
        }
        QVERIFY2(sheet, qPrintable(workbook->error_text()));
        QCOMPARE(sheet->max_row(), excel_max_rows);
        // Just the two rows with values are listed, whatever the distance between them.
        QCOMPARE(sheet->row_numbers(), (QVector<int>{1, excel_max_rows}));
        QCOMPARE(shown(sheet->cell(excel_max_rows, 1)), QString("Whole:2"));
        QCOMPARE(sheet->cut_text(), QString());
    }

    // Comments and processing instructions cost the reader nothing, however
    // many a sheet or its shared strings hold between two elements: 8 MB of
    // them (libxml2's text reader kept every one as a node, some twenty
    // times its bytes) read within a few megabytes.
    void other_nodes_cost_no_memory_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QByteArray>("node");
        QTest::newRow("comments in the sheet") << "sheet" << QByteArray("<!---->");
        QTest::newRow("instructions in the sheet") << "sheet" << QByteArray("<?p?>");
        QTest::newRow("comments in the shared strings") << "strings" << QByteArray("<!---->");
        QTest::newRow("instructions in the shared strings") << "strings" << QByteArray("<?p?>");
    }
    void other_nodes_cost_no_memory()
    {
        QFETCH(QString, part);
        QFETCH(QByteArray, node);
        // The limit is on address space, which the sanitizer reserves in large amounts, so the
        // test cannot run together with it.
        if (!testsupport::memory_limit_usable())
            QSKIP("the address sanitizer needs the address space the limit takes away");
        // Fills 8 MB whatever the length of the node: about 1.2 million comments of 7 bytes or 1.7
        // million instructions of 5.
        const QByteArray filler = node.repeated((8 << 20) / node.size());
        const QByteArray rows = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"
                                + (part == "sheet" ? filler : QByteArray())
                                + "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v></c></row>";
        QByteArray bytes = crafted_workbook(rows, {"<t>83</t>", "<t>M1</t>"});
        if (part == "strings") {
            bytes = testsupport::rewrite_zip_part(bytes, "xl/sharedStrings.xml", [&](const QByteArray& strings) {
                // There are two strings, so this boundary occurs once and the filler goes in a
                // single time, between them.
                return QByteArray(strings).replace("</si><si>", "</si>" + filler + "<si>");
            });
        }
        // The limit is 32 MB, while nodes kept at twenty times their size would need about 160 MB.
        // The archive is built beforehand, outside the limited call.
        const int ended = testsupport::run_with_memory_limit(qint64(32) << 20, [&] {
            QString error;
            auto workbook = ExcelWorkbook::from_bytes(bytes, "nodes.xlsx", &error);
            const ExcelSheet* sheet = workbook ? workbook->sheet(0) : nullptr;
            if (!sheet)
                return 1;
            // The checks are turned into a number because QVERIFY and QCOMPARE return without a
            // value and cannot be used in a lambda that returns one: 1 means the sheet was not
            // read, 2 that its content was wrong or cut. The values after the filler matter most,
            // as they show that reading went on past it.
            return shown(sheet->cell(1, 1)) == "Text:83" && shown(sheet->cell(2, 1)) == "Text:M1"
                           && sheet->cut_text().isEmpty()
                       ? 0
                       : 2;
        });
        QCOMPARE(ended, 0);
    }

    // A table of shared strings longer than a sheet may keep is kept in
    // part; the sheet is read up to its first cell past that part. A string
    // that goes past the bound on text is not kept, however long it runs.
    void shared_strings_bound_data()
    {
        QTest::addColumn<ExcelSheetLimits>("limits");
        QTest::addColumn<QByteArray>("last");  // the third string
        // Two strings may be kept, so "z" is the first one past the bound.
        QTest::newRow("strings") << ExcelSheetLimits{2, 1000, 1000, 1000} << QByteArray("z");
        // "x" and "y" take two of the five bytes, and the third string of 100,000 goes far past
        // the rest.
        QTest::newRow("text") << ExcelSheetLimits{1000, 5, 1000, 1000} << QByteArray(100000, 'z');
    }
    void shared_strings_bound()
    {
        QFETCH(ExcelSheetLimits, limits);
        QFETCH(QByteArray, last);
        excel_sheet_limits() = limits;
        // Row 1 uses the second string, which was kept, and row 2 the third, which was not. The
        // sheet is cut at A2 and not refused.
        const QByteArray rows = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row>"
                                "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>2</v></c></row>";
        auto workbook = ExcelWorkbook::from_bytes(crafted_workbook(rows, {"<t>x</t>", "<t>y</t>", "<t>" + last + "</t>"}),
                                                  "strings.xlsx");
        QVERIFY(workbook);
        const ExcelSheet* sheet = workbook->sheet(0);
        QVERIFY2(sheet, qPrintable(workbook->error_text()));
        // The message names the shared strings part and gives both bounds, whichever of them was
        // passed.
        QCOMPARE(sheet->cut_text(), QString("strings.xlsx:xl/sharedStrings.xml: plus de %1 chaînes ou %2 octets de "
                                            "texte : la feuille est lue jusqu'à la première cellule qui en utilise une "
                                            "au-delà")
                                        .arg(limits.cells)
                                        .arg(limits.text_bytes));
        QCOMPARE(shown(sheet->cell(1, 1)), QString("Text:y"));
        QCOMPARE(sheet->row_numbers(), QVector<int>{1});
    }

    void not_workbooks_data()
    {
        // In contrast to the broken sheets above, these inputs must already fail in from_bytes(),
        // with no workbook to ask for an error.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not an archive") << QByteArray("Code;Prix\nM1;12\n");
        QTest::newRow("empty") << QByteArray();
        // A valid archive, so the refusal has to come from looking for the workbook part and not
        // from unzipping.
        QTest::newRow("archive without workbook") << testsupport::make_zip({{"readme.txt", "hello"}});
        // The relationship points to a part the archive does not hold. That is found when the
        // workbook is opened, while a sheet that exists but is malformed fails later, in sheet(0).
        QTest::newRow("sheet part missing") << testsupport::rewrite_zip_part(crafted_workbook("<row/>"), "xl/_rels/workbook.xml.rels",
                                                                              [](const QByteArray& rels) {
                                                                                  return QByteArray(rels).replace(
                                                                                      "worksheets/sheet1.xml",
                                                                                      "worksheets/sheet9.xml");
                                                                              });
        QTest::newRow("workbook without sheets")
            << testsupport::rewrite_zip_part(crafted_workbook("<row/>"), "xl/workbook.xml", [](const QByteArray&) {
                   return QByteArray("<workbook xmlns=\"" + main_ns + "\"><sheets/></workbook>");
               });
    }
    void not_workbooks()
    {
        QFETCH(QByteArray, bytes);
        QString error;
        QVERIFY(!ExcelWorkbook::from_bytes(bytes, "bad.xlsx", &error));
        // The name passed in starts the message, so a user who loads several files can see which
        // one is meant.
        QVERIFY(error.startsWith("bad.xlsx"));
    }

    void load_from_file_or_address_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("fetched");
        QTest::addColumn<bool>("loaded");

        QTest::newRow("file") << "file" << 0 << false << true;
        QTest::newRow("missing file") << "/no/such/book.xlsx" << 0 << false << false;
        QTest::newRow("folder") << "folder" << 0 << false << false;
        // The address ends in a query and not in ".xlsx", and must still be loaded.
        QTest::newRow("https") << "https://example.com/prix.xlsx?raw=1" << 200 << true << true;
        // The scheme is matched without regard to case; otherwise this address would be taken for
        // a file path.
        QTest::newRow("HTTPS in capitals") << "HTTPS://example.com/prix.xlsx" << 200 << true << true;
        QTest::newRow("not found") << "https://example.com/prix.xlsx" << 404 << true << false;
        QTest::newRow("no answer") << "https://example.com/prix.xlsx" << 0 << true << false;
    }
    void load_from_file_or_address()
    {
        QFETCH(QString, source);
        QFETCH(int, status);
        QFETCH(bool, fetched);
        QFETCH(bool, loaded);

        const QByteArray bytes = written_workbook(false);
        // The folder is removed when this object goes out of scope, so the load has to happen
        // within the function.
        QTemporaryDir dir;
        if (source == "file") {
            source = dir.path() + "/book.xlsx";
            QVERIFY(testsupport::write_file(source, bytes));
        } else if (source == "folder") {
            source = dir.path();
        }
        // Stands in for the network: it records the address and answers with the status of the
        // data row.
        platform::set_http_fetcher([&](const QUrl& url, int, qint64) {
            m_fetched.append(url);
            platform::HttpReply reply;
            reply.status = status;
            if (status == 0)
                reply.error = "no answer";
            // The body is a valid workbook for every status, so the 404 case fails because of the
            // status and not because of its content.
            reply.body = bytes;
            return reply;
        });
        auto workbook = excel_load_workbook(source);
        // Local paths must not reach the fetcher, and an address is asked for exactly once, also
        // after a 404 or no answer.
        QCOMPARE(m_fetched.size(), fetched ? 1 : 0);
        QCOMPARE(bool(workbook), loaded);
        if (loaded)
            QCOMPARE(workbook->sheet_names().value(0), QString("Prix"));
    }
};

QTEST_MAIN(TestExcel)
#include "test_excel.moc"
