// dBase tables with memo files from any bytes. The first byte chooses the
// memo kind and the decoding, the next two where the table ends and the
// memo file begins.
#include "conversion/dbase_table.h"
#include "fuzz_support.h"
#include "support/dbase_files.h"

#include <cstdint>

// Seeds and inputs share one layout: a choice byte, the table's length in two bytes, then the
// table and its memo file back to back. Each input is cut apart again, opened from memory and read
// record by record. Refused tables and unreadable records are normal; a record whose number of
// values differs from the number of fields is a failure.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::quiet_logs();
    // Three bytes of choices, then the table and its memo file.
    auto seed = [](int choice, const QByteArray& table, const QByteArray& memo) {
        QByteArray bytes(3, '\0');
        bytes[0] = char(choice);
        // Low byte first, as the split is read back: a table of 300 bytes gives 44 and 1, and 44 +
        // 256 is 300. Two bytes hold lengths up to 65535.
        bytes[1] = char(table.size() & 0xFF);
        bytes[2] = char(table.size() >> 8);
        return bytes + table + memo;
    };
    const QVector<testsupport::DbfField> fields = {{"VWTYP", 'C', 1}, {"VWKTX", 'C', 20}, {"VWSRT", 'N', 5, 0},
                                                   {"PREPB", 'N', 9, 2}, {"VWLTX", 'M', 10}, {"OK", 'L', 1},
                                                   {"DATE", 'D', 8}, {"ID", 'I', 4}};
    QList<int> blocks3, blocks_fpt;
    // The memo files come before the tables because making them fills in the block numbers that
    // the VWLTX column must hold.
    const QByteArray dbt = testsupport::make_dbt3({"long text", "B\xe9ton"}, &blocks3);
    const QByteArray fpt = testsupport::make_fpt({"long text", "B\xe9ton"}, &blocks_fpt);
    auto table = [&](int version, const QList<int>& blocks) {
        return testsupport::make_dbf(fields,
                                     {{{"X", "Demo", "0", "", QByteArray::number(blocks.at(0)), "T", "20240517", "\x01"}},
                                      {{"E", "Mur \x81", "12", "12.50", QByteArray::number(blocks.at(1)), "?", "", ""},
                                       true}},
                                     version);
    };
    fuzzsupport::write_seeds({{"dbt.bin", seed(1, table(0x83, blocks3), dbt)},
                              {"fpt.bin", seed(0x82, table(0xF5, blocks_fpt), fpt)}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const QByteArray input = fuzzsupport::bytes_of(data + 3, size - 3);
    // Capped at the input's size, so a length beyond the end gives the whole input to the table
    // and leaves the memo file empty.
    const int split = std::min(int(data[1] | data[2] << 8), input.size());
    const DbaseTable::MemoKind kinds[] = {DbaseTable::MemoKind::None, DbaseTable::MemoKind::Dbt,
                                          DbaseTable::MemoKind::Fpt};
    const DbaseDecoding decoding = data[0] & 0x80 ? DbaseDecoding::Strict : DbaseDecoding::Lenient;

    DbaseTable table;
    // The remainder by 3 picks the memo kind and the top bit the decoding: choice 1 means Dbt and
    // Lenient.
    if (!table.open_bytes(input.left(split), input.mid(split), kinds[data[0] % 3], QStringLiteral("fuzz.dbf"),
                          decoding))
        return 0;
    for (int i = 0; i < table.record_count(); ++i) {
        table.is_deleted(i);
        DbaseRecord record;
        if (!table.read_record(i, &record))
            continue;
        if (record.values().size() != table.fields().size())
            __builtin_trap();
        // Looks each value up by name as well; the result is dropped, since only the lookup is
        // exercised.
        for (const DbaseField& field : table.fields())
            record.value(field.name);
    }
    table.missing_fields({QStringLiteral("VWKTX"), QStringLiteral("vwtyp")});
    return 0;
}
