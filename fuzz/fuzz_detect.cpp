// The database detector on any file content: the first byte chooses the
// file's ending among those whose content the detector reads.
#include "conversion/bdd_type_detection.h"
#include "foundation/database_kinds.h"
#include "fuzz_support.h"
#include "support/dbase_files.h"
#include "support/workbook_files.h"
#include "support/zip_files.h"

#include <QFile>

#include <cstdint>

namespace {

// Holds the folder made once at start-up, where each input is written under the ending its first
// byte selects before the detector is run on it. Beyond crashes, two promises of the detector are
// checked: it gives an error message exactly when it recognises nothing, and each type it reports
// has an entry in bdd_icons_dict.
QString g_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::quiet_logs();
    g_folder = fuzzsupport::private_home() + QStringLiteral("input/");
    if (!QDir().mkpath(g_folder))
        std::abort();
    // The first byte picks the ending: 0 ".xml", 1 ".dbf", 2 ".xlsx", 3 ".ara".
    const QByteArray table = testsupport::make_dbf({{"VWTYP", 'C', 1}, {"VWTPU", 'C', 8}, {"VWKTX", 'C', 20}},
                                                   {{{"X", "", "Demo"}}, {{"L", "", ""}, true}, {{"E", "", "x"}}});
    // A single text cell in the seventh column of the first row, with a line break inside the
    // text.
    const QByteArray book = testsupport::make_xlsx([](lxw_workbook* workbook) {
        worksheet_write_string(workbook_add_worksheet(workbook, "S"), 0, 6, "INCIDENZA CATEGORIE\n(%)", nullptr);
    });
    // The choice byte is built with an explicit length because a literal starting with a zero byte
    // would be taken as empty. The same dBase table serves twice, bare and packed in a zip under
    // the .ara ending.
    fuzzsupport::write_seeds({
        {"six.bin", QByteArray(1, 0) + "<Documento xmlns=\"six.xsd\"/>"},
        {"veltris.bin", QByteArray(1, 0)
                            + "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                              "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet><Table><Row/>"
                              "<Row ss:StyleID=\"VELTRIS_STYLE_H1\"><Cell><Data>Raumelement</Data></Cell><Cell><Data>T"
                              "</Data></Cell></Row></Table></Worksheet></Workbook>"},
        {"catalog.bin", QByteArray(1, 0) + "<TectoraCatalog><Node/></TectoraCatalog>"},
        {"extern.bin", QByteArray(1, 0) + "<gimi><Dossier/></gimi>"},
        {"table.bin", QByteArray(1, 1) + table},
        {"book.bin", QByteArray(1, 2) + book},
        {"book-stored.bin", QByteArray(1, 2) + fuzzsupport::stored_archive(book)},
        {"extern-dtd.bin", QByteArray(1, 0) + fuzzsupport::with_dtd("<gimi><Dossier/></gimi>", "gimi")},
        {"archive.bin", QByteArray(1, 3) + testsupport::make_zip({{"vw1.dbf", table}})},
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char* const endings[] = {".xml", ".dbf", ".xlsx", ".ara", ".XML", ".DBF"};
    // The remainder by 6 also reaches the upper-case endings: 4 and 10 both give .XML. The seeds
    // use only the first four.
    const QString path = g_folder + QStringLiteral("base") + QLatin1String(endings[data[0] % 6]);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        __builtin_trap();
    file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    file.close();

    BddTypeDetection detection;
    const bool recognised = detection.search_bdd_type(path);
    // Traps on both mismatches: recognised with a message, or not recognised without one.
    if (recognised != detection.error_message.isEmpty())
        __builtin_trap();
    if (recognised && !bdd_icons_dict.contains(detection.bdd_type))
        __builtin_trap();
    // The name varies with the ending, so files of earlier inputs would otherwise stay beside the
    // next one.
    QFile::remove(path);
    return 0;
}
