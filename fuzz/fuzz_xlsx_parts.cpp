// The parts of a workbook that hold its cells, from any bytes: the input is
// a sheet part and, after a NUL byte, a shared strings part, packed into a
// workbook here so that the archive's checksums do not stop the mutations
// before the XML readers see them.
#include "foundation/tools_excel.h"
#include "fuzz_support.h"
#include "support/zip_files.h"

#include <cstdint>

namespace {

// Wraps the two parts cut from an input in a fixed, minimal workbook, opens it in memory and
// checks that each stored row is as wide as its sheet. Only the sheet and the strings vary; the
// parts that lead to them are constant, so the reader can find both whatever the input holds.
// Start-up writes seeds in the same layout, the two parts joined by one NUL. This constant serves
// both as a namespace and as the start of the relationship types.
const QByteArray relationships_ns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The parts form a chain that must stay in step: the root relationship leads to the workbook,
// whose sheet has r:id "s", and that id is resolved in the workbook's own relationships to
// sheet1.xml. The shared strings are found there by their type. Renaming an id or a target in one
// place only would cut the sheet off.
QByteArray package(const QByteArray& sheet, const QByteArray& shared)
{
    return testsupport::make_zip({
        {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"r\" Type=\"" + relationships_ns + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
                        "</Relationships>"},
        {"xl/workbook.xml", "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\""
                                + relationships_ns + "\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"s\"/></sheets>"
                                                     "</workbook>"},
        {"xl/_rels/workbook.xml.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                       "<Relationship Id=\"s\" Type=\"" + relationships_ns + "/worksheet\" "
                                       "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"t\" Type=\"" + relationships_ns
                                           + "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", sheet},
        {"xl/sharedStrings.xml", shared},
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::quiet_logs();
    const QByteArray main_ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    // Mixes cells with and without a position, and puts one at Z2, outside the stated dimension
    // A1:C3, so the dimension cannot be taken as the true extent.
    const QByteArray sheet =
        "<worksheet xmlns=\"" + main_ns + "\"><dimension ref=\"A1:C3\"/><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\">"
        "<v>0</v></c><c r=\"B1\"><v>12.5</v></c><c t=\"b\"><v>1</v></c></row><row><c t=\"inlineStr\"><is><r><t>a"
        "_x000D_</t></r><rPh><t>b</t></rPh></is></c><c t=\"e\"><v>#N/A</v></c><c r=\"Z2\" s=\"1\"/>"
        "<c t=\"str\"><f>A1</f><v>x</v></c></row></sheetData></worksheet>";
    const QByteArray strings = "<sst xmlns=\"" + main_ns + "\"><si><t>Code</t></si><si><r><t>B</t></r></si></sst>";
    // The separator is built by length and character because a "\0" literal would be read as an
    // empty string and add nothing.
    fuzzsupport::write_seeds({
        {"cells.bin", sheet + QByteArray(1, '\0') + strings},
        {"dtd.bin", fuzzsupport::with_dtd(sheet, "worksheet") + QByteArray(1, '\0') + fuzzsupport::with_dtd(strings, "sst")},
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzzsupport::bytes_of(data, size);
    // Only the first NUL separates; later ones stay in the strings part. For "ab", NUL, "cd" the
    // split is 2, giving "ab" and, from position 3, "cd". Without a NUL the whole input is the
    // sheet and an empty sst element stands in for the strings.
    const int split = input.indexOf('\0');
    const QByteArray archive = split < 0 ? package(input, "<sst/>") : package(input.left(split), input.mid(split + 1));
    auto workbook = ExcelWorkbook::from_bytes(archive, QStringLiteral("fuzz.xlsx"));
    if (!workbook)
        return 0;
    // The package declares a single sheet, so index 0 is the only one to look at.
    const ExcelSheet* sheet = workbook->sheet(0);
    if (!sheet)
        return 0;
    for (const int row : sheet->row_numbers()) {
        // A short or overlong row would break callers that index by column, so a mismatch stops
        // the process.
        if (sheet->row(row).size() != sheet->max_column())
            __builtin_trap();
    }
    return 0;
}
