// Workbooks from any bytes: every sheet read, every stored row walked.
#include "foundation/tools_excel.h"
#include "fuzz_support.h"
#include "support/workbook_files.h"
#include "support/zip_files.h"

#include <cstdint>

// Opens the input as a workbook in memory and checks what the reader promises about each sheet:
// its size stays within the limits, and each stored row is as wide as the sheet. A broken promise
// traps, which ends the process so that the fuzzer keeps the input. The seeds cover shared and
// inline strings, several cell types, a DOCTYPE and a hand-written sheet part.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::quiet_logs();
    // Used for two seeds, so the shared and inline forms hold the same cells and differ in how
    // their strings are stored.
    auto cells = [](lxw_workbook* book) {
        lxw_worksheet* first = workbook_add_worksheet(book, "Prix");
        lxw_worksheet* second = workbook_add_worksheet(book, "Autre");
        worksheet_write_string(first, 0, 0, "Teilleistungsnummer", nullptr);
        worksheet_write_string(first, 0, 6, "INCIDENZA CATEGORIE\n(%)", nullptr);
        worksheet_write_number(first, 1, 0, 12, nullptr);
        worksheet_write_number(first, 1, 1, 12.5, nullptr);
        worksheet_write_boolean(first, 2, 0, 1, nullptr);
        worksheet_write_formula_str(first, 2, 1, "=\"a\"", nullptr, "a");
        worksheet_write_string(second, 3, 3, "x", nullptr);
        // Makes the active sheet differ from the first one.
        worksheet_activate(second);
    };
    const QByteArray main_ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray shared = testsupport::make_xlsx(cells);
    fuzzsupport::write_seeds({
        {"shared.xlsx", shared},
        {"shared-stored.xlsx", fuzzsupport::stored_archive(shared)},
        {"dtd-stored.xlsx", fuzzsupport::stored_archive(testsupport::rewrite_zip_part(
                                shared, "xl/worksheets/sheet1.xml",
                                [](const QByteArray& part) { return fuzzsupport::with_dtd(part, "worksheet"); }))},
        {"inline.xlsx", testsupport::make_xlsx(cells, true)},
        {"odd.xlsx", testsupport::rewrite_zip_part(shared, "xl/worksheets/sheet1.xml", [&](const QByteArray&) {
             // The first row and its cells carry no position, so a reader has to count them; the
             // next row then jumps to 9, with a single cell at C9 that points to shared string 0.
             return "<worksheet xmlns=\"" + main_ns
                    + "\"><sheetData><row><c t=\"e\"><v>#N/A</v></c><c t=\"inlineStr\"><is><r><t>a_x000D_</t></r>"
                      "<rPh><t>b</t></rPh></is></c></row><row r=\"9\"><c r=\"C9\" t=\"s\"><v>0</v></c></row>"
                      "</sheetData></worksheet>";
         })},
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A refused input gives no workbook and is an ordinary end of the run.
    auto workbook = ExcelWorkbook::from_bytes(fuzzsupport::bytes_of(data, size), QStringLiteral("fuzz.xlsx"));
    if (!workbook)
        return 0;
    workbook->sheet_names();
    for (int i = 0; i < workbook->sheet_count(); ++i) {
        const ExcelSheet* sheet = workbook->sheet(i);
        if (!sheet)
            continue;
        if (sheet->max_row() > excel_max_rows || sheet->max_column() > excel_max_columns)
            __builtin_trap();
        // Going through the stored row numbers, not 1 to max_row, keeps a sheet cheap whose only
        // row lies far down.
        for (const int row : sheet->row_numbers()) {
            if (sheet->row(row).size() != sheet->max_column())
                __builtin_trap();
            sheet->cell(row, 1);
        }
        // Probes the edges, with the results dropped: on a sheet of 3 rows and 2 columns the
        // second call asks for row 4, column 3.
        sheet->cell(0, 0);
        sheet->cell(sheet->max_row() + 1, sheet->max_column() + 1);
    }
    return 0;
}
