// The TeamSystem converters on any bytes: the first byte chooses the XML
// form (even) or the workbook form (odd).
#include "conversion/convert_teamsystem.h"
#include "converter_fuzz_env.h"
#include "fuzz_support.h"
#include "support/workbook_files.h"

// Drives two converters from one corpus. Start-up builds a small price list in both forms and puts
// a selector byte in front of each; a run reads that byte, saves the rest under the file name of
// the chosen form and calls the matching converter. The selector is never part of the saved file.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const auto product = [](const QByteArray& code) -> QByteArray {
        return "<six:prodotto prdId=\"" + code + "\" unitaDiMisuraId=\"1\"><six:prdDescrizione breve=\"b\" "
               "estesa=\"e\"/><six:prdQuotazione valore=\"1,5\"/></six:prodotto>";
    };
    // The heading goes into the first row at column index 6, the second row stays empty, and the
    // five codes fill row indexes 2 to 6.
    const QByteArray book = testsupport::make_xlsx([](lxw_workbook* workbook) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Listino");
        worksheet_write_string(sheet, 0, 6, "INCIDENZA CATEGORIE\n(%)", nullptr);
        // Each code extends the one before it, so a parent row comes before its children.
        const char* codes[] = {"A", "A01", "A01.01.1", "A01.01.1.01", "A01.01.1.01.01"};
        for (int row = 0; row < 5; ++row) {
            worksheet_write_string(sheet, lxw_row_t(row + 2), 0, codes[row], nullptr);
            worksheet_write_string(sheet, lxw_row_t(row + 2), 1, "b", nullptr);
            worksheet_write_string(sheet, lxw_row_t(row + 2), 4, "m2", nullptr);
            worksheet_write_number(sheet, lxw_row_t(row + 2), 5, 12.5, nullptr);
        }
    });
    // The same nesting as in the workbook, written as sibling elements: the depth shows only in
    // the codes, from A down to A01.01.00001.1.
    const QByteArray six = "<six:Documento xmlns:six=\"six.xsd\"><six:unitaDiMisura unitaDiMisuraId=\"1\" "
                           "simbolo=\"m2\"/>" + product("A") + product("A01") + product("A01.01")
                           + product("A01.01.00001") + product("A01.01.00001.1") + "</six:Documento>";
    fuzzsupport::write_seeds({
        {"six.bin", QByteArray(1, 0) + six},
        {"six-dtd.bin", QByteArray(1, 0) + fuzzsupport::with_dtd(six, "six:Documento")},
        {"book.bin", QByteArray(1, 1) + book},
        {"book-stored.bin", QByteArray(1, 1) + fuzzsupport::stored_archive(book)},
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // Only the parity counts, so a mutated selector still picks a form: 2 gives XML and 3 the
    // workbook.
    const bool workbook = data[0] % 2;
    const QString path = fuzzenv::scratch(QStringLiteral("teamsystem"))
                         + (workbook ? QStringLiteral("listino.xlsx") : QStringLiteral("listino.xml"));
    // An input of one byte is valid and saves an empty file.
    if (!fuzzenv::write(path, data + 1, size - 1))
        return 0;
    if (workbook)
        fuzzenv::run_converter<ConvertTeamSystemXlsx>(path);
    else
        fuzzenv::run_converter<ConvertTeamSystemXml>(path);
    return 0;
}
