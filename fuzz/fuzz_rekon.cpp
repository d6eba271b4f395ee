// The Rekon material and component converters on a record table and a price
// table from any bytes. The first byte chooses the converter, the next two
// where the record table ends and the price table begins.
#include "conversion/convert_rekon_composants.h"
#include "conversion/convert_rekon_material.h"
#include "converter_fuzz_env.h"
#include "fuzz_support.h"
#include "support/dbase_files.h"

#include <QStandardItemModel>

#include <cstdint>

namespace {

// Cuts one input into two dBase files, VW1.DBF and pr1.dbf, and runs one of two converters on the
// folder that holds them. The seeds are framed just as the entry point takes them apart: a choice
// byte, the table's length with its low byte first, the table, then the prices. The two sides must
// change together, or the seeds would be cut in the wrong place. State that outlives a run is
// reset around the conversion.
QByteArray vw_record_table()
{
    // Each record below gives its eleven values in this order, so a field added here needs a value
    // in all the records. Widths count too: "Component folder" fills the 16 characters of VWKTX
    // exactly.
    const QVector<testsupport::DbfField> fields = {
        {"VWTYP", 'C', 1},  {"VWCID", 'C', 8},  {"VWPID", 'C', 8},  {"VWSRT", 'N', 4, 0},
        {"VWCTX", 'C', 8},  {"VWPNR", 'C', 8},  {"VWKTX", 'C', 16}, {"VWLTX", 'C', 16},
        {"VWGEW", 'C', 2},  {"VWDIM", 'C', 4},  {"VWATR", 'C', 48}};
    const auto record = [](QList<QByteArray> values) { return testsupport::DbfRecord{values, false}; };
    // The third value of a record repeats the second value of an earlier one, which makes a tree:
    // C1 and B1 hang under M1, and M1 under F1. L1 sits under M2 and carries M1 as its fifth
    // value.
    return testsupport::make_dbf(
        fields, {record({"X", "R", "", "0", "", "", "Demo", "", "", "", ""}),
                 record({"E", "F1", "", "1", "F1", "", "Folder", "", "", "", ""}),
                 record({"E", "M1", "F1", "1", "M1", "", "Wall", "", "", "", ""}),
                 record({"P", "C1", "M1", "2", "C1", "", "Block", "Long", "2", "m2",
                         "CAD.Quantity_formula: @229@\r\nCAD.Piece: 3"}),
                 record({"B", "B1", "M1", "1", "", "", "", "", "", "", ""}),
                 record({"E", "M2", "F1", "2", "M2", "", "Slab", "", "", "", ""}),
                 record({"V", "L1", "M2", "1", "M1", "", "link", "", "", "", ""}),
                 record({"L", "L2", "F1", "3", "", "P-1", "Component folder", "", "", "", ""})});
}

QByteArray price_table()
{
    // C1 comes twice with different prices and M1 has a price of zero, so the seeds already hold a
    // repeated key and a zero.
    return testsupport::make_dbf({{"PRIDPOS", 'C', 8}, {"PREPB", 'N', 8, 2}},
                                 {{{"C1", "12.50"}}, {{"M1", "0.00"}}, {{"C1", "3.00"}}});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::quiet_logs();
    const auto seed = [](int choice, const QByteArray& table, const QByteArray& prices) {
        QByteArray bytes(3, '\0');
        bytes[0] = char(choice);
        // Two bytes carry the length, so a seed table must stay below 65536 bytes. A table of 700
        // bytes gives 0xBC and 0x02, read back as 188 + 512.
        bytes[1] = char(table.size() & 0xFF);
        bytes[2] = char(table.size() >> 8);
        return bytes + table + prices;
    };
    fuzzsupport::write_seeds({{"material.bin", seed(0, vw_record_table(), price_table())},
                              {"component.bin", seed(1, vw_record_table(), price_table())}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    TectoraDatas* tectora = fuzzenv::host();
    const QString folder = fuzzenv::scratch(QStringLiteral("rekon"));
    const QByteArray input = fuzzsupport::bytes_of(data + 3, size - 3);
    // The length comes from the input and may exceed what is there: 10000 announced with 500 bytes
    // left gives a split of 500, hence a full table and no prices.
    const int split = std::min(int(data[1] | data[2] << 8), input.size());
    const QByteArray table = input.left(split);
    const QByteArray prices = input.mid(split);
    if (!fuzzenv::write(folder + QStringLiteral("VW1.DBF"), reinterpret_cast<const uint8_t*>(table.constData()),
                        size_t(table.size())))
        return 0;
    // With no bytes left for prices, pr1.dbf is not written and the conversion still goes ahead.
    if (!prices.isEmpty()
        && !fuzzenv::write(folder + QStringLiteral("pr1.dbf"), reinterpret_cast<const uint8_t*>(prices.constData()),
                           size_t(prices.size())))
        return 0;
    // Each run may add the units it meets to the host list: brought back after.
    const fuzzenv::UnitsKept kept(tectora);
    // The model goes with its converter.
    if (data[0] & 1) {
        // Converting empties the row factory's cache, which would grow run by run.
        ConvertRekonComposants converter(tectora, folder + QStringLiteral("VW1.DBF"), QStringLiteral("Fuzz"), true);
        converter.run();
    } else {
        // These lists are shared by all runs in the process. Left filled, they would make a result
        // depend on earlier inputs, and a crash might not repeat from its input alone.
        material_list.clear();
        material_upper_list.clear();
        link_list.clear();
        material_with_link_list.clear();
        ConvertRekonMaterial converter(tectora, folder + QStringLiteral("VW1.DBF"), QStringLiteral("Fuzz"), true);
        converter.use_shared_name_lists();
        converter.run();
    }
    return 0;
}
