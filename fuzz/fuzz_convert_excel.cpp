// The workbook converter on any bytes taken as an .xlsx file: the tree
// layout and the component table, as a library tab reads them.
#include "conversion/convert_excel.h"
#include "core_fuzz_env.h"
#include "fuzz_support.h"
#include "support/workbook_files.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::quiet_logs();
    const QByteArray tree = testsupport::make_xlsx([](lxw_workbook* book) {
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        // Sound rows are mixed with awkward ones: the folder and a material are both called F, so
        // parent F fits either, no row is called Z, and the last row has a lower-case type and the
        // id 12a.
        const char* rows[][4] = {{"Type", "Parent", "Attribute", "Value"},
                                 {"Folder", "", "", "F"},
                                 {"Attribute", "F", "207", "Dossier"},
                                 {"Material", "F", "", "F"},
                                 {"Attribute", "F", "0111", "3"},
                                 {"Attribute", "F", "118", "1"},
                                 {"Component", "F", "", "C"},
                                 {"Link", "F", "", "X"},
                                 {"Material", "Z", "", "M"},
                                 {"attribute", "M", "12a", "x"}};
        // The bounds repeat the array's size, so a new row needs a higher limit and moves the
        // numeric row 10 below. libxlsxwriter writes no cell for an empty string without a format.
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 4; ++c)
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), rows[r][c], nullptr);
        }
        worksheet_write_number(sheet, 10, 0, 1, nullptr);
        worksheet_write_number(sheet, 10, 1, 12.5, nullptr);
    });
    const QByteArray table = testsupport::make_xlsx([](lxw_workbook* book) {
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        worksheet_write_number(sheet, 0, 0, 83, nullptr);
        worksheet_write_string(sheet, 0, 1, "207", nullptr);
        worksheet_write_string(sheet, 0, 2, "Unité", nullptr);
        worksheet_write_string(sheet, 0, 3, "141", nullptr);
        worksheet_write_string(sheet, 0, 4, "x", nullptr);
        worksheet_write_string(sheet, 1, 0, "M1", nullptr);
        worksheet_write_number(sheet, 1, 2, 2.5, nullptr);
        // Row 2 holds only this boolean, so its first column is missing altogether.
        worksheet_write_boolean(sheet, 2, 1, 1, nullptr);
    });
    fuzzsupport::write_seeds({{"tree.xlsx", tree},
                              {"table.xlsx", table},
                              {"tree-stored.xlsx", fuzzsupport::stored_archive(tree)},
                              {"table-stored.xlsx", fuzzsupport::stored_archive(table)}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TectoraDatas* tectora = fuzzenv::host();
    const QString path = fuzzenv::scratch(QStringLiteral("excel")) + QStringLiteral("Liste.xlsx");
    if (!fuzzenv::write(path, data, size))
        return 0;
    ConvertExcel converter(tectora, path, QStringLiteral("Fuzz"));
    converter.run();
    return 0;
}
