/*
 * Checks how a DbaseTable opens a dBase file, with or without its memo file, and turns stored
 * bytes into typed values. The tables are built in memory by the test helpers, some then damaged
 * byte by byte, and go in through open_bytes, or through open from a temporary folder when finding
 * the memo file or reading part of a table is at stake. Opening checks the header, while bad field
 * contents come to light in read_record, so a table may open and still refuse a record. After a
 * refusal, error_text() names the table and, for a record, its number and field.
 */
#include "conversion/dbase_table.h"
#include "foundation/input_bounds.h"
#include "support/dbase_files.h"
#include "support/test_env.h"

#include <QtTest>

using testsupport::DbfField;
using testsupport::DbfRecord;

namespace {

// Three records of a small price table, the second one deleted.
QByteArray price_table()
{
    // One field of each type that values_by_type reads. The third record is there for the blanks:
    // empty number, decimal and date, an unknown logical, and a code with a blank on both sides.
    const QVector<DbfField> fields = {{"CODE", 'C', 8}, {"QTE", 'N', 6, 0}, {"PRIX", 'N', 9, 2}, {"ACTIF", 'L', 1},
                                      {"DATE", 'D', 8}};
    return testsupport::make_dbf(fields, {
                                             {{"M1", "12", "12.50", "T", "20240517"}},
                                             {{"M2", "3", "7.00", "F", "20240101"}, true},
                                             {{" M3 ", "", "", "?", ""}},
                                         });
}

// Puts the type before the value, so that a comparison also catches a right value of the wrong
// type: 12 gives qlonglong:12 and 12.50 gives double:12.5. An invalid variant gives null, which
// keeps it apart from an empty string.
QString kind(const QVariant& value)
{
    if (!value.isValid())
        return QStringLiteral("null");
    return QString::fromLatin1(value.typeName()) + QLatin1Char(':') + value.toString();
}

// Every record in file order, deleted ones too when asked, as the
// converters read them one by one; false at the first that cannot be read.
bool read_records(DbaseTable& table, QVector<DbaseRecord>* records, bool with_deleted = false)
{
    records->clear();
    for (int i = 0; i < table.record_count(); ++i) {
        // The mark is tested before the record is read, so a deleted record with unreadable
        // contents does not stop a run that skips deleted ones.
        if (!with_deleted && table.is_deleted(i))
            continue;
        DbaseRecord record;
        if (!table.read_record(i, &record))
            return false;
        records->append(record);
    }
    return true;
}

}  // namespace

class TestDbaseTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void records_in_file_order_with_deleted_mark()
    {
        DbaseTable table;
        QVERIFY2(table.open_bytes(price_table(), {}, DbaseTable::MemoKind::None, "prix.dbf", DbaseDecoding::Strict),
                 qPrintable(table.error_text()));
        QCOMPARE(table.record_count(), 3);
        QCOMPARE(table.fields().size(), 5);
        QVERIFY(!table.is_deleted(0));
        QVERIFY(table.is_deleted(1));

        QVector<DbaseRecord> all;
        QVERIFY(read_records(table, &all, true));
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.at(1).value("CODE").toString(), QString("M2"));
        QVERIFY(all.at(1).deleted);
        // The number is the place in the file, counted from 0. It stays the same when deleted
        // records are skipped: M3 is second in the kept list below but still has number 2.
        QCOMPARE(all.at(1).number, 1);

        QVector<DbaseRecord> kept;
        QVERIFY(read_records(table, &kept));
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept.at(0).value("CODE").toString(), QString("M1"));
        QCOMPARE(kept.at(1).value("CODE").toString(), QString(" M3"));
        QCOMPARE(kept.at(1).number, 2);
    }

    void values_by_type_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");

        QTest::newRow("text, trailing blanks gone") << 0 << "CODE" << "QString:M1";
        QTest::newRow("text, leading blank kept") << 2 << "CODE" << "QString: M3";
        QTest::newRow("whole number") << 0 << "QTE" << "qlonglong:12";
        QTest::newRow("decimal number") << 0 << "PRIX" << "double:12.5";
        QTest::newRow("blank number") << 2 << "QTE" << "null";
        QTest::newRow("blank decimal") << 2 << "PRIX" << "null";
        QTest::newRow("logical true") << 0 << "ACTIF" << "bool:true";
        QTest::newRow("logical unknown") << 2 << "ACTIF" << "null";
        QTest::newRow("date") << 0 << "DATE" << "QDate:2024-05-17";
        QTest::newRow("blank date") << 2 << "DATE" << "null";
        // Field names are found whatever their letter case.
        QTest::newRow("name in another case") << 0 << "prix" << "double:12.5";
    }
    void values_by_type()
    {
        QFETCH(int, record);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        DbaseTable table;
        QVERIFY(table.open_bytes(price_table(), {}, DbaseTable::MemoKind::None, "prix.dbf", DbaseDecoding::Strict));
        DbaseRecord read;
        QVERIFY(table.read_record(record, &read));
        QString error;
        QCOMPARE(kind(read.value(field, &error)), expected);
        // A blank value and an absent field both come back invalid. The error text tells them
        // apart: it stays empty here, while missing_field_is_named gets one.
        QVERIFY(error.isEmpty());
    }

    void numbers_as_written_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("expected");  // empty: the record cannot be read

        QTest::newRow("negative whole") << QByteArray("-3") << "qlonglong:-3";
        QTest::newRow("comma decimal") << QByteArray("12,5") << "double:12.5";
        QTest::newRow("exponent") << QByteArray("1.5E3") << "double:1500";
        // The type follows the text as stored, not the decimals of the field: the field here has 2
        // decimals, yet 7 without a point becomes a whole number.
        QTest::newRow("whole in a decimal field stays whole") << QByteArray("7") << "qlonglong:7";
        // Stars are what dBase writes when a number does not fit its field. The value is lost, so
        // the record is refused rather than given a blank.
        QTest::newRow("overflow stars") << QByteArray("******") << "";
        QTest::newRow("letters") << QByteArray("12a") << "";
    }
    void numbers_as_written()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, expected);
        DbaseTable table;
        // Opened leniently on purpose: leniency covers bytes that cannot be decoded, not numbers
        // that cannot be read.
        QVERIFY(table.open_bytes(testsupport::make_dbf({{"N", 'N', 8, 2}}, {{{stored}}}), {}, DbaseTable::MemoKind::None,
                                 "n.dbf", DbaseDecoding::Lenient));
        DbaseRecord read;
        // Records are asked for from 0 but named from 1 in messages, so the failure of record 0
        // reads "enregistrement 1".
        QCOMPARE(table.read_record(0, &read), !expected.isEmpty());
        if (expected.isEmpty())
            QVERIFY2(table.error_text().contains("enregistrement 1, champ N : "), qPrintable(table.error_text()));
        else
            QCOMPARE(kind(read.value("N")), expected);
    }

    void missing_field_is_named()
    {
        DbaseTable table;
        QVERIFY(table.open_bytes(price_table(), {}, DbaseTable::MemoKind::None, "prix.dbf", DbaseDecoding::Strict));
        // The names come back in the order they were asked for, without those the table has.
        QCOMPARE(table.missing_fields({"CODE", "VWKTX", "PRIX", "VWTYP"}), QStringList({"VWKTX", "VWTYP"}));
        DbaseRecord read;
        QVERIFY(table.read_record(0, &read));
        QString error;
        QVERIFY(!read.value("VWKTX", &error).isValid());
        QCOMPARE(error, QString("champ VWKTX absent"));
    }

    // 0x81 is undefined in Windows-1252; 0xE9 is "é".
    void undecodable_byte_data()
    {
        QTest::addColumn<int>("decoding");
        QTest::addColumn<bool>("memo");
        QTest::addColumn<QString>("expected");  // empty: refused

        QTest::newRow("lenient text") << int(DbaseDecoding::Lenient) << false << "Bton";
        QTest::newRow("strict text") << int(DbaseDecoding::Strict) << false << "";
        QTest::newRow("lenient memo") << int(DbaseDecoding::Lenient) << true << "Bton";
        QTest::newRow("strict memo") << int(DbaseDecoding::Strict) << true << "";
    }
    void undecodable_byte()
    {
        QFETCH(int, decoding);
        QFETCH(bool, memo);
        QFETCH(QString, expected);

        QList<int> blocks;
        // The helper stores the texts and fills blocks with their block numbers, which the memo
        // fields then hold as decimal text. The hex escapes end at the t of ton, which is not a
        // hex digit, so no letter of the word is swallowed.
        const QByteArray memo_file = testsupport::make_dbt3({"B\xe9ton", "B\x81ton"}, &blocks);
        // The first record is readable under both decodings. The second has the bad byte in its
        // memo, and also in VWKTX when the row is about text. Strict reading then names VWKTX, the
        // earlier field, as the record is refused at the first field that fails.
        const QByteArray dbf = testsupport::make_dbf({{"VWKTX", 'C', 10}, {"VWLTX", 'M', 10}},
                                                     {{{"B\xe9ton", QByteArray::number(blocks.at(0))}},
                                                      {{memo ? "ok" : "B\x81ton", QByteArray::number(blocks.at(1))}}},
                                                     0x83);
        DbaseTable table;
        // Opening succeeds even for the strict rows, since the texts are decoded when a record is
        // read.
        QVERIFY(table.open_bytes(dbf, memo_file, DbaseTable::MemoKind::Dbt, "vw1.dbf", DbaseDecoding(decoding)));
        DbaseRecord first;
        QVERIFY(table.read_record(0, &first));
        QCOMPARE(first.value("VWKTX").toString(), QString("Béton"));
        QCOMPARE(first.value("VWLTX").toString(), QString("Béton"));

        DbaseRecord second;
        QCOMPARE(table.read_record(1, &second), !expected.isEmpty());
        if (expected.isEmpty()) {
            const QString field = memo ? "VWLTX" : "VWKTX";
            QVERIFY2(table.error_text().contains("enregistrement 2, champ " + field + " : l'octet 0x81"),
                     qPrintable(table.error_text()));
        } else {
            QCOMPARE(second.value(memo ? "VWLTX" : "VWKTX").toString(), expected);
        }
    }

    void memo_files_data()
    {
        QTest::addColumn<QString>("memo_kind");
        QTest::addColumn<QString>("memo_name");  // as found beside "Table.DBF"
        QTest::newRow("dBase III") << "dbt3" << "Table.dbt";
        QTest::newRow("dBase IV") << "dbt4" << "TABLE.DBT";
        QTest::newRow("FoxPro") << "fpt" << "table.FPT";
    }
    // Opens from disk, giving only the path of the table: the memo file beside it has to be found
    // by its base name whatever the letter case, and read in the format that goes with it.
    void memo_files()
    {
        QFETCH(QString, memo_kind);
        QFETCH(QString, memo_name);

        // The é of the source takes two bytes in UTF-8 and is replaced by the single byte 0xE9
        // that the table would hold. The 700 letters after it carry the text past 512 bytes, the
        // block size of dBase III, so it has to be read across a block border.
        const QByteArray long_text = QByteArray("Mur en béton armé\r\nCAD.Quantity_formula: @229@\r\n").replace("é", "\xe9")
                                     + QByteArray(700, 'x');
        QList<int> blocks;
        QByteArray memo;
        // The version byte has to agree with the memo format written below: 0x83 for dBase III,
        // 0x8B for dBase IV, 0xF5 for FoxPro.
        int version = 0x83;
        if (memo_kind == "dbt3") {
            memo = testsupport::make_dbt3({long_text, "court"}, &blocks);
        } else if (memo_kind == "dbt4") {
            memo = testsupport::make_dbt4({long_text, "court"}, &blocks);
            version = 0x8B;
        } else {
            memo = testsupport::make_fpt({long_text, "court"}, &blocks);
            version = 0xF5;
        }
        // Record B has a blank block number, which means no memo: its value is invalid, not an
        // empty text and not an error.
        const QByteArray dbf = testsupport::make_dbf({{"VWCID", 'C', 4}, {"VWLTX", 'M', 10}},
                                                     {{{"A", QByteArray::number(blocks.at(0))}},
                                                      {{"B", ""}},
                                                      {{"C", QByteArray::number(blocks.at(1))}}},
                                                     version);
        QTemporaryDir dir;
        QVERIFY(testsupport::write_file(dir.path() + "/Table.DBF", dbf));
        QVERIFY(testsupport::write_file(dir.path() + "/" + memo_name, memo));

        DbaseTable table;
        QVERIFY2(table.open(dir.path() + "/Table.DBF", DbaseDecoding::Strict), qPrintable(table.error_text()));
        QVector<DbaseRecord> records;
        QVERIFY2(read_records(table, &records), qPrintable(table.error_text()));
        QCOMPARE(records.size(), 3);
        // Latin-1 may stand in for Windows-1252 here because 0xE9 is the one byte of the text
        // above 0x7F, and both give it the same letter.
        const QString expected = QString::fromLatin1(long_text).replace(QChar(0xe9), QStringLiteral("é"));
        QCOMPARE(records.at(0).value("VWLTX").toString(), expected);
        QVERIFY(!records.at(1).value("VWLTX").isValid());
        QCOMPARE(records.at(2).value("VWLTX").toString(), QString("court"));
    }

    // A missing memo file does not prevent opening. Record A has a blank block number and reads
    // well; record B points to block 1 and is refused.
    void memo_file_missing_fails_only_records_that_use_it()
    {
        QTemporaryDir dir;
        const QByteArray dbf =
            testsupport::make_dbf({{"VWCID", 'C', 4}, {"VWLTX", 'M', 10}}, {{{"A", ""}}, {{"B", "1"}}}, 0x83);
        QVERIFY(testsupport::write_file(dir.path() + "/vw1.dbf", dbf));
        DbaseTable table;
        QVERIFY(table.open(dir.path() + "/vw1.dbf", DbaseDecoding::Lenient));
        DbaseRecord read;
        QVERIFY(table.read_record(0, &read));
        QVERIFY(!table.read_record(1, &read));
        QVERIFY2(table.error_text().contains("enregistrement 2, champ VWLTX : le fichier mémo manque"),
                 qPrintable(table.error_text()));
    }

    void damaged_memo_blocks_data()
    {
        QTest::addColumn<QString>("memo_kind");
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("dBase block past the end") << "dbt3" << QByteArray("99");
        QTest::newRow("FoxPro block past the end") << "fpt" << QByteArray("99");
        // Block 8 is the block whose length is overwritten below, at byte 512. That fits blocks of
        // 64 bytes: 8 × 64 = 512.
        QTest::newRow("FoxPro length past the end") << "fpt-long" << QByteArray("8");
        QTest::newRow("not a block number") << "dbt3" << QByteArray("1x");
    }
    void damaged_memo_blocks()
    {
        QFETCH(QString, memo_kind);
        QFETCH(QByteArray, block);
        QList<int> blocks;
        QByteArray memo;
        DbaseTable::MemoKind kind = DbaseTable::MemoKind::Dbt;
        if (memo_kind == "dbt3") {
            memo = testsupport::make_dbt3({"texte"}, &blocks);
        } else {
            memo = testsupport::make_fpt({"texte"}, &blocks);
            kind = DbaseTable::MemoKind::Fpt;
            // A FoxPro memo block starts with 4 bytes of type and 4 of length, high byte first,
            // hence the offset 512 + 4 and the big-endian write. The length of 100000 goes far
            // past the end of this small file.
            if (memo_kind == "fpt-long")
                testsupport::put_be(memo, 512 + 4, 100000, 4);
        }
        DbaseTable table;
        QVERIFY(table.open_bytes(testsupport::make_dbf({{"M", 'M', 10}}, {{{block}}}, 0x83), memo, kind, "m.dbf",
                                 DbaseDecoding::Lenient));
        DbaseRecord read;
        QVERIFY(!table.read_record(0, &read));
        // Just the start is compared, as the reason after it differs from row to row. What counts
        // is that a damaged block is reported with its table, record and field.
        QVERIFY2(table.error_text().startsWith("m.dbf: enregistrement 1, champ M : "), qPrintable(table.error_text()));
    }

    // Records pointing at one block would each hold a copy of it: past the
    // memo file's own size and the slack, the table is not read.
    void memo_blocks_shared_by_records_data()
    {
        QTest::addColumn<QString>("memo_kind");
        QTest::addColumn<bool>("shared");
        QTest::newRow("dBase III, one block for all") << "dbt3" << true;
        QTest::newRow("FoxPro, one block for all") << "fpt" << true;
        QTest::newRow("dBase III, a block each") << "dbt3" << false;
    }
    void memo_blocks_shared_by_records()
    {
        QFETCH(QString, memo_kind);
        QFETCH(bool, shared);
        // Must not be larger than a catalog value may be, or the reads would be refused for that
        // reason before the sharing rule comes into play.
        const int block_bytes = 1 << 20;
        // Enough records to pass the slack and the memo file in the shared rows, with a few to
        // spare. If the slack were 4 MiB there would be 12 records; the memo file is a little over
        // 1 MiB, so the limit is a little over 5 MiB. Records 0 to 4 take 5 MiB, and record 5, the
        // sixth, would go past it.
        const int records = int(dbase_memo_shared_max_bytes / block_bytes) + 8;
        const QByteArray text(block_bytes, 'a');
        const QList<QByteArray> texts = shared ? QList<QByteArray>{text} : QList<QByteArray>();
        QList<QByteArray> each;
        // The counterpart case: as many texts of the same size, but each in a block of its own.
        // The memo file is then larger than the sum of its texts, so the limit is not reached and
        // every record must read.
        if (!shared) {
            for (int i = 0; i < records; ++i)
                each.append(text);
        }
        QList<int> blocks;
        const QByteArray memo = memo_kind == "fpt" ? testsupport::make_fpt(shared ? texts : each, &blocks, 512)
                                                    : testsupport::make_dbt3(shared ? texts : each, &blocks);
        QVector<testsupport::DbfRecord> rows;
        for (int i = 0; i < records; ++i)
            rows.append(testsupport::DbfRecord{{QByteArray::number(shared ? blocks.first() : blocks.at(i))}});
        DbaseTable table;
        QVERIFY(table.open_bytes(testsupport::make_dbf({{"M", 'M', 10}}, rows, memo_kind == "fpt" ? 0xF5 : 0x83),
                                 memo, memo_kind == "fpt" ? DbaseTable::MemoKind::Fpt : DbaseTable::MemoKind::Dbt,
                                 "m.dbf", DbaseDecoding::Lenient));
        // Sharing is found once the texts pass the memo file and the slack.
        const int first_refused = int((memo.size() + dbase_memo_shared_max_bytes) / block_bytes);
        for (int i = 0; i < records; ++i) {
            DbaseRecord read;
            const bool ok = table.read_record(i, &read);
            // Before the limit is reached, a shared block is read like any other, with its full
            // text each time. Sharing in itself is no error.
            if (!shared || i < first_refused) {
                QVERIFY2(ok, qPrintable(table.error_text()));
                QCOMPARE(read.value("M").toString().size(), block_bytes);
                continue;
            }
            QVERIFY(!ok);
            QCOMPARE(table.error_text(),
                     QString("m.dbf: enregistrement %1, champ M : les textes mémo lus dépassent les %2 octets du "
                             "fichier mémo et %3 de plus : ses enregistrements partagent des blocs mémo, la table "
                             "n'est pas lue")
                         .arg(i + 1)
                         .arg(memo.size())
                         .arg(dbase_memo_shared_max_bytes));
            // The first refusal ends the check. The reader counts over successive reads, which is
            // why the records are read in order on one table.
            break;
        }
    }

    // A memo text is one attribute value: no longer than a catalog may hold.
    void memo_longer_than_a_value()
    {
        // A dBase III memo file made by hand: a header block of 512 bytes whose first 4 bytes give
        // the next free block, low byte first, then block 1 at byte 512. The text has no end mark,
        // so it runs to the end of the file and is one byte longer than allowed.
        QByteArray memo(512, '\0');
        testsupport::put_le(memo, 0, 2, 4);
        memo += QByteArray(int(catalog_value_max_bytes) + 1, 'a');
        DbaseTable table;
        QVERIFY(table.open_bytes(testsupport::make_dbf({{"M", 'M', 10}}, {{{"1"}}}, 0x83), memo,
                                 DbaseTable::MemoKind::Dbt, "m.dbf", DbaseDecoding::Lenient));
        DbaseRecord read;
        QVERIFY(!table.read_record(0, &read));
        QCOMPARE(table.error_text(), QString("m.dbf: enregistrement 1, champ M : un texte mémo de %1 octets, plus que les "
                                             "%2 qu'une valeur de catalogue peut contenir")
                                         .arg(catalog_value_max_bytes + 1)
                                         .arg(catalog_value_max_bytes));
    }

    void not_tables_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("text file") << QByteArray("VWTYP;VWKTX\nX;Demo base\n") << "ce n'est pas une table dBase";
        QTest::newRow("too short") << QByteArray("\x03\x7c\x05", 3) << "trop courte";
        QByteArray past = testsupport::make_dbf({{"A", 'C', 4}}, {{{"x"}}});
        // Bytes 10 and 11 of the header hold the record length, low byte first. A field of 4 bytes
        // and the deletion mark need 5.
        testsupport::put_le(past, 10, 3, 2);  // records of 3 bytes cannot hold a 4-byte field
        QTest::newRow("field past the record") << past << "le champ A dépasse la fin de l'enregistrement";
        QByteArray header = testsupport::make_dbf({{"A", 'C', 4}}, {});
        // Bytes 8 and 9 hold the header length. With 5000 there, the records would start beyond
        // the end of this file.
        testsupport::put_le(header, 8, 5000, 2);
        QTest::newRow("header longer than the file") << header << "ce n'est pas une table dBase";
        QByteArray short_header = testsupport::make_dbf({{"A", 'C', 4}}, {{{"x"}}});
        // The header is made to end after 10 bytes, inside its own fixed part, so this length must
        // be refused before fields are looked for.
        testsupport::put_le(short_header, 8, 10, 2);
        QTest::newRow("header shorter than its first bytes") << short_header << "en-tête de 10 octets";
        QByteArray empty_records = testsupport::make_dbf({{"A", 'C', 4}}, {{{"x"}}});
        // A record length of zero would put all records at the same place, and dividing the file
        // size by it is impossible, so it has to be caught on opening.
        testsupport::put_le(empty_records, 10, 0, 2);
        QTest::newRow("records of no byte") << empty_records << "enregistrements de 0 octets";
    }
    void not_tables()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        DbaseTable table;
        QVERIFY(!table.open_bytes(bytes, {}, DbaseTable::MemoKind::None, "bad.dbf", DbaseDecoding::Lenient));
        QVERIFY2(table.error_text().contains(error), qPrintable(table.error_text()));
        // Read from a file, whole or only its first records, it is refused the same way.
        QTemporaryDir dir;
        QVERIFY(testsupport::write_file(dir.path() + "/bad.dbf", bytes));
        // The default of -1 reads the whole table, while 0 and 2 read the head. Even when no
        // record is asked for, the header is checked in full.
        for (const int first_records : {-1, 0, 2}) {
            DbaseTable file_table;
            QVERIFY(!file_table.open(dir.path() + "/bad.dbf", DbaseDecoding::Lenient, first_records));
            // Messages start with the name the table was opened under. Everything up to the first
            // ": " is cut off and the path put in its place, which leaves the reason itself to be
            // the same.
            QCOMPARE(file_table.error_text(), dir.path() + "/bad.dbf: " + table.error_text().section(": ", 1));
        }
    }

    // A table cut short keeps the records it holds whole; no record is read past the end.
    void table_cut_short()
    {
        // The header announces 10 records though three are written. Each takes 5 bytes, the
        // deletion mark and 4 of text.
        QByteArray bytes = testsupport::make_dbf({{"A", 'C', 4}}, {{{"a"}}, {{"b"}}, {{"c"}}}, 0x03, 10);
        bytes.chop(4);  // the end marker and part of the last record
        DbaseTable table;
        QVERIFY(table.open_bytes(bytes, {}, DbaseTable::MemoKind::None, "cut.dbf", DbaseDecoding::Lenient));
        QCOMPARE(table.record_count(), 2);
        // Said, for the reader to tell the user.
        QCOMPARE(table.shortfall_text(), QString("cut.dbf: l'en-tête annonce 10 enregistrements, le fichier en "
                                                 "contient 2 : ceux-ci sont lus"));
        DbaseRecord read;
        QVERIFY(table.read_record(1, &read));
        QCOMPARE(read.value("A").toString(), QString("b"));
        // Past the last whole record a read fails, and the deletion test simply answers false, so
        // neither touches bytes beyond the data.
        QVERIFY(!table.read_record(2, &read));
        QVERIFY(!table.is_deleted(5));
    }

    // Only the header and the first records read: they hold what the whole
    // table holds there, memo texts included, and a table cut short or
    // shorter than asked keeps what it has.
    void first_records_only_data()
    {
        QTest::addColumn<int>("records");   // in the table
        QTest::addColumn<int>("chopped");   // bytes cut from its end
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("count");
        QTest::newRow("none asked") << 5 << 0 << 0 << 0;
        QTest::newRow("fewer than the table") << 5 << 0 << 2 << 2;
        QTest::newRow("as many as the table") << 5 << 0 << 5 << 5;
        QTest::newRow("more than the table") << 5 << 0 << 9 << 5;
        // A record takes 15 bytes: the mark, 4 of CODE and 10 of TEXTE. Cutting 4 removes the end
        // marker and 3 bytes of the fifth record, which leaves 4 whole ones.
        QTest::newRow("table cut short") << 5 << 4 << 9 << 4;
        QTest::newRow("header only") << 0 << 0 << 3 << 0;
    }
    // Opens the same file twice, whole and with a limit, and takes the whole table as the
    // reference for each record the limited one has.
    void first_records_only()
    {
        QFETCH(int, records);
        QFETCH(int, chopped);
        QFETCH(int, asked);
        QFETCH(int, count);
        QList<QByteArray> texts;
        QVector<DbfRecord> rows;
        for (int i = 0; i < records; ++i)
            texts.append("texte " + QByteArray::number(i));
        QList<int> blocks;
        const QByteArray memo = testsupport::make_fpt(texts, &blocks);
        // Record 1 is marked deleted, so the comparison below also covers the mark. It still
        // counts among the first records asked for.
        for (int i = 0; i < records; ++i)
            rows.append({{"R" + QByteArray::number(i), QByteArray::number(blocks.at(i))}, i == 1});
        QByteArray dbf = testsupport::make_dbf({{"CODE", 'C', 4}, {"TEXTE", 'M', 10}}, rows, 0xF5);
        dbf.chop(chopped);
        QTemporaryDir dir;
        QVERIFY(testsupport::write_file(dir.path() + "/t.dbf", dbf));
        QVERIFY(testsupport::write_file(dir.path() + "/t.fpt", memo));

        DbaseTable whole;
        QVERIFY2(whole.open(dir.path() + "/t.dbf", DbaseDecoding::Strict), qPrintable(whole.error_text()));
        DbaseTable first;
        QVERIFY2(first.open(dir.path() + "/t.dbf", DbaseDecoding::Strict, asked), qPrintable(first.error_text()));
        QCOMPARE(first.record_count(), count);
        // The fields are known even when no record was asked for, so a table can be opened just to
        // look at its columns.
        QCOMPARE(first.fields().size(), 2);
        // A head read short of a whole table lacks nothing; a table cut short does.
        QCOMPARE(whole.shortfall_text().isEmpty(), chopped == 0);
        QCOMPARE(first.shortfall_text().isEmpty(), chopped == 0);
        for (int i = 0; i < count; ++i) {
            DbaseRecord expected;
            DbaseRecord got;
            QVERIFY(whole.read_record(i, &expected));
            QVERIFY(first.read_record(i, &got));
            QCOMPARE(got.values(), expected.values());
            QCOMPARE(first.is_deleted(i), whole.is_deleted(i));
        }
        DbaseRecord past;
        // The limit holds for reading too: with 2 asked of 5, record 2 is in the file but must be
        // refused.
        QVERIFY(!first.read_record(count, &past));
    }

    void missing_file()
    {
        DbaseTable table;
        QVERIFY(!table.open("/no/such/vw1.dbf", DbaseDecoding::Lenient));
        // A failure to open is worded like the others, the path first and then the reason, but
        // with no record or field to name.
        QCOMPARE(table.error_text(), QString("/no/such/vw1.dbf: aucun fichier ou dossier de ce nom"));
    }
};

QTEST_MAIN(TestDbaseTable)
#include "test_dbase_table.moc"
