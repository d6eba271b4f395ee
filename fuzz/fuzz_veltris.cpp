// The Veltris converters on any bytes: the first byte chooses the XML
// Spreadsheet form (even) or the workbook form (odd).
#include "conversion/convert_veltris.h"
#include "converter_fuzz_env.h"
#include "fuzz_support.h"
#include "support/workbook_files.h"

// Runs one of two converters on the input after its selector byte. Start-up makes seeds for both
// forms, each with the selector that leads to its converter, and adds a variant with a DOCTYPE and
// one with an uncompressed archive. A run saves the remaining bytes under the name that fits the
// form, and stops there if the save fails.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The last cell states its index as 5, so the fourth column is skipped: a reader that merely
    // counts cells would take "m2" for column 4.
    const auto row = [](const QByteArray& style, const QByteArray& code, const QByteArray& word) -> QByteArray {
        return "<Row ss:StyleID=\"VELTRIS_STYLE_" + style + "\"><Cell><Data>" + code + "</Data></Cell><Cell><Data>"
               + word + "</Data></Cell><Cell><Data>d</Data></Cell><Cell ss:Index=\"5\"><Data>m2</Data></Cell></Row>";
    };
    const QByteArray book = testsupport::make_xlsx([](lxw_workbook* workbook) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Export");
        // The first row is the heading. Code P comes twice as a Position, and the closing Link
        // repeats the code M of the first Element.
        const char* rows[][3] = {{"Teilleistungsnummer", "Typ", "Text"}, {"M", "Element", "m"},
                                 {"P", "Position", "p"}, {"P", "Position", "p"}, {"M", "Link", "l"}};
        for (int r = 0; r < 5; ++r) {
            for (int column = 0; column < 3; ++column)
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(column), rows[r][column], nullptr);
            // These two columns are filled in all five rows, the heading row included; the indexes
            // count from 0, so they are columns F and I.
            worksheet_write_string(sheet, lxw_row_t(r), 5, "203", nullptr);
            worksheet_write_string(sheet, lxw_row_t(r), 8, "1,5", nullptr);
        }
    });
    // The default namespace and the ss prefix name the same URI: elements need no prefix, but
    // attributes do, since an unprefixed attribute belongs to no namespace. Among the codes, "a"
    // differs from "A" only in case, and the Link repeats "A".
    const QByteArray exported = "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                                "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet><Table>"
                                + row("H1", "", "Raumelement") + row("H2", "F", "Element") + row("H3", "A", "Element")
                                + row("Default", "P", "Position") + row("H3", "G", "Element")
                                + row("H4", "a", "Element") + row("Default", "A", "Link")
                                + "</Table></Worksheet></Workbook>";
    fuzzsupport::write_seeds({
        {"export.bin", QByteArray(1, 0) + exported},
        {"export-dtd.bin", QByteArray(1, 0) + fuzzsupport::with_dtd(exported, "Workbook")},
        {"book.bin", QByteArray(1, 1) + book},
        {"book-stored.bin", QByteArray(1, 1) + fuzzsupport::stored_archive(book)},
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool workbook = data[0] % 2;
    const QString path = fuzzenv::scratch(QStringLiteral("veltris"))
                         + (workbook ? QStringLiteral("export.xlsx") : QStringLiteral("export.xml"));
    // A selector byte with nothing after it passes the size check and saves an empty file.
    if (!fuzzenv::write(path, data + 1, size - 1))
        return 0;
    if (workbook)
        fuzzenv::run_converter<ConvertVeltrisExcel>(path);
    else
        fuzzenv::run_converter<ConvertVeltrisXml>(path);
    return 0;
}
