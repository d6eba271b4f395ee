// The Rekon component converter on record tables written by the test:
// records grouped by parent whatever their order, sorting by sort text,
// folders without children, the default quantity formula, prices, strict
// decoding, refused records and runs that fail.
#include "catalog/catalog_host.h"
#include "conversion/convert_rekon_composants.h"
#include "convert_support.h"
#include "foundation/main_datas.h"
#include "support/test_env.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace catalogtest;
using namespace converttest;
using testsupport::write_file;

namespace {

// Carries what a test checks out of convert(), whose converter is a local and gone by the time the
// assertions run.
struct Result {
    Converted converted;
    QStringList errors;
    bool run_ok = false;
};

// A root, a folder with two components (one priced) and a component folder.
QVector<VwRecord> base_records()
{
    // Sort indexes run against record order on purpose: F2 (1) must come out before F1 (2), and C2
    // (1) before C1 (2). Byte 0xE7 is the Windows-1252 ç, so the folder text also goes through the
    // decoder. Other tests rely on positions here: index 3 is C2, index 5 is C3, and a record
    // appended to these six is record 7.
    return {
        {"X", "R", "", "0", "", "Composants"},
        {"E", "F1", "", "2", "", "Ma\xe7onnerie", "", "", "", "F-1"},
        {"P", "C1", "F1", "2", "CTX ignored", "Bloc", "m2", "", "Long", "P-1", "3"},
        {"P", "C2", "F1", "1", "", "Mortier", "kg", "", "", ""},
        {"L", "F2", "", "1", "", "Divers", "", "", "", "F-2"},
        {"P", "C3", "F2", "1", "", "Cale", "U", "CAD.Quantity_formula: 2*@229@", "", "P-3"},
    };
}

}  // namespace

// Lets QTest::addColumn and QFETCH carry a VwRecord. The macro has to stand at global scope, hence
// after the unnamed namespace closes.
Q_DECLARE_METATYPE(VwRecord)

class TestConvertRekonComposants : public QObject, private ConverterFolder {
    Q_OBJECT

    QString table_path() const { return m_folder + "VW1.DBF"; }

    // Writes the table, runs one converter on it and collects the outcome. A null table means
    // "build it from rows"; any other table is written as given and rows is ignored, which is how
    // the failing runs supply damaged tables. A second call in the same test overwrites the first
    // VW1.DBF.
    Result convert(const QVector<VwRecord>& rows, const QByteArray& table = QByteArray())
    {
        write_file(table_path(), table.isNull() ? vw_table(rows) : table);
        ConvertRekonComposants converter(m_2025.get(), table_path(), "Composants");
        Result result;
        result.converted = run_converter(converter);
        result.errors = converter.errors_list;
        result.run_ok = converter.run_ok;
        return result;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(open_host()); }
    void cleanupTestCase() { close_host(); }
    // QtTest calls this before each test function and again before each data row, so tables
    // written by one case belong to that case's folder.
    void init() { QVERIFY(new_folder()); }
    void cleanup() { drop_folder(); }

    void base_database_converts()
    {
        // Prices are keyed by record id (C1), not by the displayed code (P-1). Of the two C1 rows
        // the first counts, giving 203=12.500, and the zero price of C3 yields no 203 at all.
        write_file(m_folder + "pr1.dbf", price_table({{"C1", "12.50"}, {"C1", "7.00"}, {"C3", "0.00"}}));
        const Result result = convert(base_records());
        QVERIFY(result.run_ok);
        QCOMPARE(result.errors, QStringList());
        QCOMPARE(result.converted.order, QStringList{"model"});
        // Code from VWPNR, else the short text; VWCTX is not read. 267 from the
        // unit when the record has no formula.
        QCOMPARE(tree_text(result.converted.model->invisibleRootItem()),
                 QString("F:F-2{C:P-3[202=U, 267=2*@229@]}, "
                         "F:F-1{C:Mortier[202=kg, 267=1], C:P-1[202=m2, 203=12.500, 208=Long, 209=Charpente, "
                         "267=@229@]}"));
        const QStandardItem* block = find_element(result.converted.model->invisibleRootItem(), "P-1");
        // The code sits in column 0 and the short text beside it in column 1. parent() can be
        // followed because P-1 lies inside folder F-1; for a top-level item it would be null.
        QCOMPARE(block->parent()->child(block->row(), 1)->text(), QString("Bloc"));
    }

    void records_before_their_parents_are_grouped()
    {
        const QVector<VwRecord> ordered = base_records();
        // After the move the order is root, C3, F2, C2, C1, F1, so every component comes before
        // the folder that holds it.
        QVector<VwRecord> reversed(ordered.rbegin(), ordered.rend());
        // The root record stays first: an empty parent id means the root known so far.
        reversed.move(reversed.size() - 1, 0);
        const Result first = convert(ordered);
        const Result second = convert(reversed);
        QCOMPARE(second.errors, QStringList());
        QCOMPARE(tree_text(second.converted.model->invisibleRootItem()),
                 tree_text(first.converted.model->invisibleRootItem()));
    }

    // Numbers are zero-padded to ten characters, the sign included: -5 becomes a minus and nine
    // digits. Longer numbers are kept whole, not cut.
    void sort_text_data()
    {
        QTest::addColumn<qlonglong>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0LL << "0000000000";
        QTest::newRow("positive") << 42LL << "0000000042";
        QTest::newRow("negative") << -5LL << "-000000005";
        QTest::newRow("eleven digits") << 12345678901LL << "12345678901";
    }
    void sort_text()
    {
        QFETCH(qlonglong, number);
        QFETCH(QString, text);
        QCOMPARE(rekon_sort_text(number), text);
    }

    // By the number the sort text holds: a negative index of more digits first.
    void folders_and_components_sorted_together()
    {
        // Compared as plain text, -000000002 would precede -000000010, yet -10 must come first.
        // The two records with index 2 keep their record order. An empty parent and the parent R
        // both lead to the root, where components 1 and 9 enclose folder 3.
        const Result result = convert({
            {"X", "R", "", "0", "", "Base"},
            {"P", "c10", "F", "10", "", "ten"},
            {"E", "F", "", "3", "", "F"},
            {"P", "cm", "F", "-2", "", "minus two"},
            {"P", "cm10", "F", "-10", "", "minus ten"},
            {"P", "c2", "F", "2", "", "two"},
            {"P", "c2b", "F", "2", "", "two again"},
            {"P", "top", "", "1", "", "top component"},
            {"P", "top9", "R", "9", "", "last"},
        });
        QCOMPARE(result.errors, QStringList());
        QCOMPARE(tree_text(result.converted.model->invisibleRootItem(), false),
                 QString("C:top component, F:F{C:minus ten, C:minus two, C:two, C:two again, C:ten}, C:last"));
    }

    // Each row is one extra record that must not change the tree, with the exact error lines it
    // causes. An empty list means the record is dropped without a message.
    void records_left_out_data()
    {
        QTest::addColumn<VwRecord>("record");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("folder without children")
            << VwRecord{"T", "E1", "", "5", "", "Empty", "", "", "", "E-1"}
            << QStringList{"rekon_load_hierarchy -- the folder E-1 (E1) has no children; left out"};
        QTest::newRow("comment") << VwRecord{"B", "B1", "F1", "5", "", "remark"} << QStringList();
        QTest::newRow("link") << VwRecord{"V", "V1", "F1", "5", "M", "link"} << QStringList();
        QTest::newRow("unknown kind") << VwRecord{"Z", "Z1", "F1", "5", "", "z"} << QStringList();
        // Only -1 is refused as an index here; -2 and -10 are accepted in
        // folders_and_components_sorted_together.
        QTest::newRow("sort index -1") << VwRecord{"P", "c", "F1", "-1", "", "x"}
                                       << QStringList{"rekon_load_record_datas -- srt_index == -1"};
        QTest::newRow("blank sort index")
            << VwRecord{"P", "c", "F1", "", "", "x"}
            << QStringList{"rekon_load_record_datas -- VWSRT is not a whole number (record 7)"};
        QTest::newRow("empty id") << VwRecord{"P", "", "F1", "1", "", "x"}
                                  << QStringList{"rekon_load_record_datas -- cid_index is empty"};
        // Filed under F2 while the first C1 is under F1, so the unchanged tree shows that the
        // earlier record wins and stays where it was.
        QTest::newRow("repeated id")
            << VwRecord{"P", "C1", "F2", "1", "", "again"}
            << QStringList{"rekon_load_record_datas -- the id C1 is repeated; the later record is left out (record 7)"};
        QTest::newRow("parent that is no record")
            << VwRecord{"P", "c", "NOPE", "1", "", "x"}
            << QStringList{"rekon_load_record_datas -- the parent NOPE of c is no record; c and the records under it "
                           "are left out"};
        // The shortest possible loop: the parent exists, so the check for an unknown parent does
        // not catch it.
        QTest::newRow("its own parent")
            << VwRecord{"E", "s", "s", "1", "", "x"}
            << QStringList{"rekon_load_record_datas -- loop of parents s -> s (each record filed under the next); "
                           "they and the records under them are left out"};
    }
    void records_left_out()
    {
        QFETCH(VwRecord, record);
        QFETCH(QStringList, lines);
        const Result result = convert(base_records() << record);
        QVERIFY(result.run_ok);
        QCOMPARE(result.errors, lines);
        // Passing false leaves the bracketed attributes out, so only structure and order are
        // compared.
        QCOMPARE(tree_text(result.converted.model->invisibleRootItem(), false),
                 QString("F:F-2{C:P-3}, F:F-1{C:Mortier, C:P-1}"));
    }

    void malformed_attribute_piece_costs_only_its_value()
    {
        QVector<VwRecord> rows = base_records();
        // Record C3 gets two pieces split by a line break. The first must still replace the
        // default formula, giving 267=3, while the second, having no colon, is reported and
        // skipped without failing the run.
        rows[5].atr = "CAD.Quantity_formula: 3\r\nCAD.no colon here";
        const Result result = convert(rows);
        QVERIFY(result.run_ok);
        QCOMPARE(result.errors, QStringList{"rekon_load_record_datas -- C3: attribute text without ':' passed over: "
                                           "CAD.no colon here"});
        const QString tree = tree_text(result.converted.model->invisibleRootItem());
        QVERIFY2(tree.contains("C:P-3[202=U, 267=3]"), qPrintable(tree));
    }

    void runs_that_fail_data()
    {
        QTest::addColumn<QByteArray>("table");
        // The rows are built before init() makes the folder for each of them, so the path is
        // filled in by the test body. Lines without %1 come back unchanged.
        QTest::addColumn<QString>("line");  // the path is %1

        QVector<VwRecord> undecodable = base_records();
        // 0x81 has no character in Windows-1252. Index 3 is reported as record 4 because the
        // message counts from 1. Unlike a bad attribute piece, this ends the run.
        undecodable[3].ktx = "Mortier \x81";
        QTest::newRow("byte that is no character")
            << vw_table(undecodable) << "run -- %1: enregistrement 4, champ VWKTX : l'octet 0x81 n'est pas un caractère Windows-1252";
        QTest::newRow("missing field") << vw_table(base_records(), "VWATR") << "run -- %1: missing field VWATR";
        QTest::newRow("no root record") << vw_table(base_records().mid(1)) << "run -- cid_root is empty";
        QTest::newRow("only the root")
            << vw_table({{"X", "R", "", "0", "", "Base"}}) << "run -- no record hangs under the root R";
        // The childless folder is left out first, and only then is nothing left to convert.
        QTest::newRow("only an empty folder")
            << vw_table({{"X", "R", "", "0", "", "Base"}, {"E", "F", "", "1", "", "Folder"}})
            << "run -- no record of %1 could be converted";
    }
    void runs_that_fail()
    {
        QFETCH(QByteArray, table);
        QFETCH(QString, line);
        const Result result = convert({}, table);
        QVERIFY(!result.run_ok);
        // The reason for the failure is the last line; earlier ones may concern single records.
        // The check of run_ok comes first because QVERIFY returns on failure, so last() is not
        // reached on the empty list of a clean run.
        QCOMPARE(result.errors.last(), line.arg(table_path()));
        // A failed run still delivers a model, empty, and then the errors; a successful one
        // delivers the model alone.
        QCOMPARE(result.converted.order, (QStringList{"model", "errors"}));
        QCOMPARE(result.converted.model->rowCount(), 0);
    }
};

// The moc include has to follow the class, since a Q_OBJECT class declared in a .cpp needs its
// generated code in the same translation unit.
QTEST_MAIN(TestConvertRekonComposants)
#include "test_convert_rekon_composants.moc"
