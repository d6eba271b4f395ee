// The Rekon material converter on record tables written by the test: the
// rows and attributes built, prices joined, unique material codes, links with
// orphans and loops, records whose parent comes later, never or in a loop,
// refused records and malformed attribute texts, tables that cannot be read,
// and a realistic database written by the catalog writer and read back.
#include "catalog/catalog_host.h"
#include "catalog/catalog_load.h"
#include "catalog/catalog_save.h"
#include "catalog/hierarchy_items.h"
#include "conversion/convert_rekon_material.h"
#include "convert_support.h"
#include "foundation/error_lines.h"
#include "foundation/input_bounds.h"
#include "foundation/main_datas.h"
#include "support/converter_inputs.h"
#include "support/listed_lines.h"
#include "support/test_env.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace catalogtest;
using namespace converttest;
using testsupport::write_file;

namespace {

// Values copied out of a converter while it still exists: convert() destroys its converter on
// return, and the tests go on reading these fields and the model in `converted`.
struct Result {
    // `converted.order` lists what the run delivered and in which order: "model" alone for a run
    // without error lines, "model" then "errors" for one with them.
    Converted converted;
    QStringList errors;  // errors_list of the converter
    bool run_ok = false;
    QStringList material_list;
    QStringList link_list;
    QStringList material_with_link_list;
};

// The demo database: a folder of two record folders that become materials,
// a component with its attributes, a comment and a link.
QVector<VwRecord> demo_records()
{
    // Seven records, counted from 1 in the error lines, so a record appended by a test is "record
    // 8". C1 sits at index 3, which other tests use to change it. A link names the code of its
    // target material in the field where other records carry their own code.
    return {
        {"X", "R", "", "0", "", "Demo base"},
        {"E", "F1", "", "1", "F1", "Folder one"},
        {"E", "M1", "F1", "1", "M1", "Wall"},
        {"P", "C1", "M1", "1", "C1", "Block", "m2", "CAD.Quantity_formula: @229@*1.05\r\nCAD.Object filter: @13@=12",
         "Long text", "", "2"},
        {"B", "B1", "M1", "0", "", ""},
        {"E", "M2", "F1", "2", "M2", "Slab"},
        {"V", "L1", "M2", "1", "M1", "link to M1"},
    };
}

}  // namespace

// QTest::addColumn and QFETCH carry their values through Qt's meta-type system, which has to know
// VwRecord first. The declaration also covers the QVector<VwRecord> column of bad_parents_data,
// since Qt derives the container from its element type.
Q_DECLARE_METATYPE(VwRecord)
using Prices = QVector<QPair<QByteArray, QByteArray>>;

// Qt Test runs the private slots below in order and pairs a slot with its `_data` slot to repeat
// it for each row. init and cleanup come from the same mechanism and give a fresh m_folder around
// each repetition; the two hosts are opened once and shared by the whole class.
class TestConvertRekonMaterial : public QObject, private ConverterFolder {
    Q_OBJECT

    std::unique_ptr<TectoraDatas> m_2023;

    // Prices are looked for in a table beside this one, with "pr" in place of "vw". The tests
    // write it both as pr1.dbf and as PR1.DBF next to this upper-case name, so the lookup may not
    // depend on the case of the letters.
    QString table_path() const { return m_folder + "VW1.DBF"; }

    // Writes the table, runs one converter on it and returns what it left. A null `tectora` means
    // the 2025 host. `table` replaces the rows when it is not null, which lets a test pass bytes
    // that vw_table would not build; `rows` is then ignored.
    Result convert(const QVector<VwRecord>& rows, TectoraDatas* tectora = nullptr,
                   const QByteArray& table = QByteArray())
    {
        // isNull, not isEmpty, makes the choice: a default QByteArray() is null and falls back to
        // the rows, while an empty but non-null table would be written as a file of no bytes.
        write_file(table_path(), table.isNull() ? vw_table(rows) : table);
        ConvertRekonMaterial converter(tectora ? tectora : m_2025.get(), table_path(), "Titre");
        Result result;
        // The run has to come before the copies below, which read the error lines, the flag and
        // the name lists as the finished run left them.
        result.converted = run_converter(converter);
        result.errors = converter.errors_list;
        result.run_ok = converter.run_ok;
        result.material_list = *converter.material_list;
        result.link_list = *converter.link_list;
        result.material_with_link_list = *converter.material_with_link_list;
        return result;
    }

private Q_SLOTS:
    // Both hosts are made before the check, because QVERIFY leaves the function at the first
    // failure. When it fails here, Qt Test runs none of the test functions.
    void initTestCase()
    {
        const bool opened = open_host();
        m_2023 = sample_host("2023");
        QVERIFY(opened && m_2023);
    }
    // Both host pointers are let go here, before close_host, and not at the destruction of the
    // test object, which would come after it.
    void cleanupTestCase()
    {
        m_2025.reset();
        m_2023.reset();
        close_host();
    }
    // Runs before each data row too. Without a new folder the price table of one row of prices()
    // would still lie there for the next, and the row "no price table" could find one.
    void init() { QVERIFY(new_folder()); }
    void cleanup() { drop_folder(); }

    // Covers the main path in one go: kinds of rows, attributes, joined prices, name lists and the
    // delivered signals.
    void demo_database_converts()
    {
        material_list.clear();
        // Prices are joined by record id and are not limited to components: the material M1 gets
        // 203=99.000 as well as C1 its 12.500. Two decimals in the table come out as three.
        write_file(m_folder + "pr1.dbf", price_table({{"C1", "12.50"}, {"M1", "99.00"}}));
        const Result result = convert(demo_records());
        QVERIFY(result.run_ok);
        // A run without error lines delivers the model and nothing else; an "errors" entry here
        // would mean that an empty list had been sent.
        QCOMPARE(result.converted.order, QStringList{"model"});
        // In this text F, M, C and L mark folder, material, component and link, brackets hold
        // attributes and braces hold children. The comment record has sort index 0 and so stands
        // before C1, which has 1; it has become a component with quantity 0. F1 stays a folder
        // because it holds other folder records, whereas M1 and M2 hold positions or a link and
        // become materials.
        QCOMPARE(tree_text(result.converted.model->invisibleRootItem()),
                 QString("F:F1{M:M1[203=99.000]{C: -------- M1 --------[267=0], "
                         "C:C1[202=m2, 203=12.500, 208=Long text, 209=Gros œuvre, 76=@13@=12, 267=@229@*1.05]}, "
                         "M:M2{L:M1}}"));
        // The leading space belongs to the name. The comment record has no text of its own, so its
        // row shows the code of the material that holds it, M1.
        const QStandardItem* separator = find_element(result.converted.model->invisibleRootItem(),
                                                      " -------- M1 --------");
        // The description is the cell in column 1 of the same row, reached through the parent
        // because find_element returns the cell of column 0.
        QCOMPARE(separator->parent()->child(separator->row(), 1)->text(), QString(50, '-'));
        const QStandardItem* block = find_element(result.converted.model->invisibleRootItem(), "C1");
        QCOMPARE(block->parent()->child(block->row(), 1)->text(), QString("Block"));
        QCOMPARE(result.material_list, (QStringList{"M1", "M2"}));
        // link_list holds the target of a link and material_with_link_list its holder, one entry
        // per link in each. Here the link in M2 to M1 gives "M1" in the first and "M2" in the
        // second.
        QCOMPARE(result.link_list, QStringList{"M1"});
        QCOMPARE(result.material_with_link_list, QStringList{"M2"});
        // A library's load leaves the program-wide lists alone.
        QVERIFY(!material_list.contains("M1"));
    }

    void prices_data()
    {
        // `decimals` is the number of decimals given to the price field of the table; -1 means
        // that no price table is written at all. A row compares attribute 203 of C1 as text, so
        // the decimal sign and the padding count too.
        QTest::addColumn<Prices>("prices");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("price");  // 203 of the component, "-" for none

        QTest::newRow("no price table") << Prices() << -1 << "2025" << "-";
        QTest::newRow("a price") << Prices{{"C1", "12.5"}} << 2 << "2025" << "12.500";
        // The same 12.5 is written with a comma for the 2023 host and with a point for the 2025
        // one, so the decimal sign follows the host and not the table.
        QTest::newRow("comma decimals of 2023") << Prices{{"C1", "12.5"}} << 2 << "2023" << "12,500";
        QTest::newRow("first of two prices") << Prices{{"C1", "7.25"}, {"C1", "8.00"}} << 2 << "2025" << "7.250";
        // A price of 0 does not use up the place of the first price: the search goes on to 3.00.
        // The row before shows that a first price other than 0 wins over later ones.
        QTest::newRow("price 0 passed over") << Prices{{"C1", "0.00"}, {"C1", "3.00"}} << 2 << "2025" << "3.000";
        // A price field without decimals gives no price at all, even though 12 is a readable
        // number.
        QTest::newRow("whole numbers are no price") << Prices{{"C1", "12"}} << 0 << "2025" << "-";
        // 2.999 becomes 3.00 at two decimals; the third digit of "3.000" is padding, not
        // precision.
        QTest::newRow("rounded to two decimals") << Prices{{"C1", "2.999"}} << 3 << "2025" << "3.000";
        // Half away from zero on the digits as written, not on the nearest double.
        QTest::newRow("tie rounded up") << Prices{{"C1", "2.675"}} << 3 << "2025" << "2.680";
        // The double nearest to 1.005 is slightly smaller, about 1.00499999999999990, and would
        // round to 1.00. Working on the digits gives 1.01, shown as 1.010.
        QTest::newRow("another tie") << Prices{{"C1", "1.005"}} << 3 << "2025" << "1.010";
        // A price whose id matches no record is passed over without an error line; prices() checks
        // that the list is empty.
        QTest::newRow("other ids") << Prices{{"X1", "5.00"}} << 2 << "2025" << "-";
    }
    void prices()
    {
        QFETCH(Prices, prices);
        QFETCH(int, decimals);
        QFETCH(QString, version);
        QFETCH(QString, price);
        // Upper-case file name here, lower-case in the demo test; both have to be found.
        if (decimals >= 0)
            write_file(m_folder + "PR1.DBF", price_table(prices, decimals));
        const Result result = convert(demo_records(), version == "2023" ? m_2023.get() : m_2025.get());
        QVERIFY(result.errors.isEmpty());
        const QStandardItem* component = find_element(result.converted.model->invisibleRootItem(), "C1");
        QVERIFY(component);
        // find_element returns a plain QStandardItem, so the cast is needed to reach the
        // attributes. The result is empty when the component has no attribute 203, and "-" keeps
        // that case apart from an attribute whose text is empty.
        const auto value = static_cast<const MyQstandardItem*>(component)->get_attribute_value_by_number("203");
        QCOMPARE(value ? *value : QString("-"), price);
    }

    // A record table whose name holds no "vw" has no price table: its own
    // name would name itself, and it holds no price fields.
    void table_named_without_vw_has_no_prices()
    {
        const QString path = m_folder + "KATALOG.DBF";
        write_file(path, vw_table(demo_records()));
        ConvertRekonMaterial converter(m_2025.get(), path, "Titre");
        const Converted converted = run_converter(converter);
        QVERIFY(converter.run_ok);
        // Having no price table is not an error: the run ends well and without a line.
        QCOMPARE(converter.errors_list.lines(), QStringList());
        const QStandardItem* component = find_element(converted.model->invisibleRootItem(), "C1");
        QVERIFY(component);
        QVERIFY(!static_cast<const MyQstandardItem*>(component)->get_attribute_value_by_number("203"));
    }

    void unreadable_price_table_keeps_the_conversion()
    {
        // The price table exists but cannot be read. That costs the prices and one line from
        // get_all_prices, while the records are still converted and run_ok stays true.
        write_file(m_folder + "pr1.dbf", "not a table");
        const Result result = convert(demo_records());
        QVERIFY(result.run_ok);
        QCOMPARE(result.errors.size(), 1);
        QVERIFY2(result.errors.first().startsWith("get_all_prices -- "), qPrintable(result.errors.first()));
        // Error lines are delivered after the model, never in place of it.
        QCOMPARE(result.converted.order, (QStringList{"model", "errors"}));
    }

    void material_codes_made_unique()
    {
        // Codes are compared without regard to case but keep their own spelling: "WALL" meets
        // "Wall" and becomes "WALL - 1", then the second "Wall" finds - 1 taken and becomes "Wall
        // - 2". A record without a code takes its P-12 field or its short text, and "No code" when
        // it has neither; those are numbered in the same way.
        const Result result = convert({
            {"X", "R", "", "0", "", "Base"},
            {"E", "F", "", "1", "F", "Lot"},
            {"E", "a", "F", "1", "Wall", "first"},
            {"E", "b", "F", "2", "WALL", "second"},
            {"E", "c", "F", "3", "", ""},
            {"E", "d", "F", "4", "", ""},
            {"E", "e", "F", "5", "", "", "", "", "", "P-12"},
            {"E", "f", "F", "6", "", "Short text"},
            {"E", "g", "F", "7", "Wall", "third"},
        });
        QCOMPARE(tree_text(result.converted.model->invisibleRootItem()),
                 QString("F:F{M:Wall, M:WALL - 1, M:No code, M:No code - 1, M:P-12, M:Short text, M:Wall - 2}"));
        // The list holds the final codes in model order, with the suffixes. The folder F is not in
        // it, as only materials are listed.
        QCOMPARE(result.material_list,
                 (QStringList{"Wall", "WALL - 1", "No code", "No code - 1", "P-12", "Short text", "Wall - 2"}));
    }

    void formula_rows_only_on_components()
    {
        // The material M has a quantity formula and a piece count in its text, yet keeps only its
        // unit. C1 has no attribute text and still gets an empty 267. The four pieces of C2 stand
        // on one line, so the split must work at "CAD." and not at line breaks; "Objektfilter"
        // leads to the same attribute 76 as "Object filter" in the demo records.
        const Result result = convert({
            {"X", "R", "", "0", "", "Base"},
            {"E", "F", "", "1", "F", "Lot"},
            {"E", "M", "F", "1", "M", "Material", "kg", "CAD.Quantity_formula: 3\r\nCAD.Piece: 4"},
            {"P", "C1", "M", "1", "C1", "No formula", "kg"},
            {"P", "C2", "M", "2", "C2", "All four", "",
             "CAD.Quantity_formula: 2 CAD.Dyn_material: @1@ CAD.Objektfilter: @13@=1 CAD.Piece: 5"},
        });
        // 215 is a formula attribute: its value stays as written.
        QCOMPARE(tree_text(result.converted.model->invisibleRootItem()),
                 QString("F:F{M:M[202=kg]{C:C1[202=kg, 267=], C:C2[76=@13@=1, 96=@1@, 215=5, 267=2]}}"));
    }

    void links_orphans_and_loops()
    {
        // A and B link to each other, and C holds an orphan between a component and a valid link.
        // The code "c" of the component differs from the material "C" only in case and causes no
        // renaming.
        const Result result = convert({
            {"X", "R", "", "0", "", "Base"},
            {"E", "F", "", "1", "F", "Lot"},
            {"E", "A", "F", "1", "A", "A"},
            {"V", "A1", "A", "1", "B", "to B"},
            {"E", "B", "F", "2", "B", "B"},
            {"V", "B1", "B", "1", "A", "to A"},
            {"E", "C", "F", "3", "C", "C"},
            {"P", "C0", "C", "1", "c", "component"},
            {"V", "C1", "C", "2", "Ghost", "to nothing"},
            {"V", "C2", "C", "3", "A", "to A"},
        });
        QVERIFY(result.run_ok);
        // With false, tree_text leaves out the attributes. The links of the loop stay in the tree:
        // a loop is reported, not cut. Only the orphan "Ghost" is removed.
        QCOMPARE(tree_text(result.converted.model->invisibleRootItem(), false),
                 QString("F:F{M:A{L:B}, M:B{L:A}, M:C{C:c, L:A}}"));
        // Loops come first, one line for each material where one is found, then the orphans.
        QCOMPARE(result.errors, (QStringList{"Liens : Boucle détéctée : B -> A -> B",
                                             "Liens : Boucle détéctée : A -> B -> A",
                                             "link_delete_orphan -- remove orphan link (Ghost in C)"}));
        // The entry for "Ghost" and one "C" have left the two lists, which therefore still match
        // position by position: A holds B, B holds A, C holds A.
        QCOMPARE(result.link_list, (QStringList{"B", "A", "A"}));
        QCOMPARE(result.material_with_link_list, (QStringList{"A", "B", "C"}));
    }

    // Hundreds of links to materials the database does not hold, from many
    // materials and between the valid links of one: each goes with its line
    // and its entries in the name lists, the other rows stay in their order.
    // No row is renumbered by their removal (removed one by one, each link
    // renumbered every row after it and searched the name lists from their
    // start: 100,000 links took minutes).
    void many_orphan_links_removed()
    {
        // The first half of the orphans lies one to a material, A0000000 to A0000199; the second
        // half, X0000200 to X0000399, lies between the valid links of the single material B. So
        // both many holders and one large holder are covered.
        const int count = 400;
        const int spread = count / 2;
        QVERIFY(testsupport::write_rekon_orphan_links(m_folder, count));
        ConvertRekonMaterial converter(m_2025.get(), table_path(), "Titre");
        qint64 renumbered = 0;
        // rowsRemoved arrives once the rows are gone, so rowCount - first is the number of rows
        // that moved up. Removing row 0 of 3 leaves 2 rows and adds 2; removing the last row adds
        // 0. The connection must be made before the run, which is when the removals happen.
        connect(converter.cat_model, &QAbstractItemModel::rowsRemoved,
                [&](const QModelIndex& parent, int first, int) {
                    renumbered += converter.cat_model->rowCount(parent) - first;
                });
        const Converted converted = run_converter(converter);
        QVERIFY(converter.run_ok);

        // Codes are a letter and seven digits, so 7 with "A" gives "A0000007", as the table
        // written by the helper has them.
        const auto code = [](const char* letter, int at) { return letter + QString::number(at).rightJustified(7, '0'); };
        QStringList materials{"M:M0"};
        // The expected lines go through ErrorLines and its lines(), so whatever that class does
        // with a long list is done to the expected side as well.
        ErrorLines lines;
        QStringList holders;
        // Each of these materials keeps its link to M0 and loses its orphan, which leaves one line
        // and one holder entry for each.
        for (int at = 0; at < spread; ++at) {
            materials.append("M:" + code("A", at) + "{L:M0}");
            lines << QString("link_delete_orphan -- remove orphan link (%1 in %2)").arg(code("X", at), code("A", at));
            holders.append(code("A", at));
        }
        QStringList kept;
        // In B the valid links remain, one for each orphan removed, and B is entered as a holder
        // once for each valid link, not once in all.
        for (int at = spread; at < count; ++at) {
            kept.append("L:M0");
            lines << QString("link_delete_orphan -- remove orphan link (%1 in B)").arg(code("X", at));
            holders.append("B");
        }
        materials.append("M:B{" + kept.join(", ") + "}");
        QCOMPARE(tree_text(converted.model->invisibleRootItem(), false), "F:F1{" + materials.join(", ") + "}");
        QCOMPARE(converted.errors, lines.lines());
        // One "M0" for each valid link: 200 from the A materials and 200 from B. No orphan name is
        // left among them.
        QCOMPARE(*converter.link_list, QStringList(QVector<QString>(count, "M0").toList()));
        QCOMPARE(*converter.material_with_link_list, holders);
        // Zero means that no removal had a row behind it, so the cost does not grow with the
        // number of rows that follow an orphan.
        QCOMPARE(renumbered, qint64(0));
    }

    // A loop through many materials: one line for each, naming only the
    // ends of the loop (the whole loop once for each of its materials grew
    // with its square: 20,000 materials took minutes and gigabytes).
    void long_loop_reported_in_short()
    {
        // Forty materials are more than a line names, so the shortened form is certain to appear.
        const int count = 40;
        QVector<VwRecord> records{{"X", "R", "", "0", "", "Base"}, {"E", "F", "", "1", "F", "Lot"}};
        // The remainder closes the loop: for the last material, at + 1 is 40, which gives M0
        // again.
        const auto code = [count](int at) { return QByteArray("M") + QByteArray::number(at % count); };
        for (int at = 0; at < count; ++at) {
            records.append({"E", code(at), "F", QByteArray::number(at + 1), code(at), code(at)});
            records.append({"V", "V" + code(at), code(at), "1", code(at + 1), "to next"});
        }
        const Result result = convert(records);
        QVERIFY(result.run_ok);
        QVERIFY(result.errors.size() <= count);
        // The line runs against the links: M0 links to M1, and the line reads M1 -> M0. It names
        // the first eight materials, then "…", then the last eight, and begins and ends with the
        // same one.
        QCOMPARE(result.errors.first(), QString("Liens : Boucle détéctée : M1 -> M0 -> M39 -> M38 -> M37 -> M36 -> M35 "
                                                "-> M34 -> … -> M8 -> M7 -> M6 -> M5 -> M4 -> M3 -> M2 -> M1"));
        // One line for each material: a few of each form listed, the others counted.
        const testsupport::ListedLines listed = testsupport::listed_lines(result.errors);
        // Eight names, the ellipsis and eight names are 17 pieces joined by 16 arrows, so the
        // number of arrows equals the number of materials shown.
        for (const QString& line : listed.shown)
            QCOMPARE(line.count(" -> "), link_loop_materials_shown);
        QCOMPARE(listed.total, count);
    }

    void parents_later_in_the_table_are_found()
    {
        // Reversed, the table has its root record last and each child before its parent. Equal
        // trees show that siblings are ordered by their sort index and not by their place in the
        // table.
        const QVector<VwRecord> ordered = demo_records();
        const QVector<VwRecord> reversed(ordered.rbegin(), ordered.rend());
        const Result first = convert(ordered);
        const Result second = convert(reversed);
        QVERIFY(second.errors.isEmpty());
        QCOMPARE(tree_text(second.converted.model->invisibleRootItem()),
                 tree_text(first.converted.model->invisibleRootItem()));
    }

    void bad_parents_data()
    {
        // `extra` is appended to the seven demo records, so its first record is number 8. In each
        // row the demo tree must come out untouched and exactly one line must be written.
        QTest::addColumn<QVector<VwRecord>>("extra");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("tree");

        const QString good = "F:F1{M:M1{C: -------- M1 --------, C:C1}, M:M2{L:M1}}";
        // One line covers the whole branch: Q1 has a parent that exists, but goes with Q without a
        // line of its own.
        QTest::newRow("parent that never appears")
            << QVector<VwRecord>{{"E", "Q", "NOPE", "3", "Q", "lost"}, {"P", "Q1", "Q", "1", "q", "under it"}}
            << "rekon_load_record_datas -- the parent NOPE of Q is no record; Q and the records under it are left out"
            << good;
        // The first record with an id keeps it; the later one is left out, whatever its code.
        QTest::newRow("repeated id") << QVector<VwRecord>{{"E", "M1", "F1", "3", "Other", "again"}}
                                     << "rekon_load_record_datas -- the id M1 is repeated; the later record is left "
                                        "out (record 8)"
                                     << good;
        // The root record makes no row, but its id R counts as taken like that of the others.
        QTest::newRow("repeated root id") << QVector<VwRecord>{{"E", "R", "F1", "3", "Other", "again"}}
                                          << "rekon_load_record_datas -- the id R is repeated; the later record is "
                                             "left out (record 8)"
                                          << good;
        // The loop is named once, from the record met first back to itself. The component c is not
        // part of it but hangs below it, and is left out without being named.
        QTest::newRow("loop of parents")
            << QVector<VwRecord>{{"E", "a", "b", "3", "a", "A"}, {"E", "b", "a", "1", "b", "B"},
                                 {"P", "c", "a", "1", "c", "under the loop"}}
            << "rekon_load_record_datas -- loop of parents a -> b -> a (each record filed under the next); they and "
               "the records under them are left out"
            << good;
        // The shortest loop: the record is its own parent, which gives a path of one step.
        QTest::newRow("its own parent") << QVector<VwRecord>{{"E", "s", "s", "3", "s", "S"}}
                                        << "rekon_load_record_datas -- loop of parents s -> s (each record filed "
                                           "under the next); they and the records under them are left out"
                                        << good;
    }
    void bad_parents()
    {
        QFETCH(QVector<VwRecord>, extra);
        QFETCH(QString, line);
        QFETCH(QString, tree);
        const Result result = convert(demo_records() + extra);
        QVERIFY(result.run_ok);
        QCOMPARE(result.errors, QStringList{line});
        QCOMPARE(tree_text(result.converted.model->invisibleRootItem(), false), tree);
    }

    void chains_deeper_than_the_bound_are_cut()
    {
        // A single chain under the root. The first record has an empty parent and is n1 at level
        // 1, so n100 is the deepest one allowed and n101 the first too deep; n102 is there to show
        // that records under the cut are not reported again.
        QVector<VwRecord> rows = {{"X", "R", "", "0", "", "Base"}};
        QByteArray parent;
        for (int level = 1; level <= 102; ++level) {
            const QByteArray id = "n" + QByteArray::number(level);
            rows.append({"E", id, parent, "1", id, "level"});
            parent = id;
        }
        const Result result = convert(rows);
        QVERIFY(result.run_ok);
        QCOMPARE(result.errors, QStringList{"rekon_load_record_datas -- n101 lies more than 100 levels below the "
                                           "root; it and the records under it are left out"});
        // The chain is cut, not dropped: everything down to n100 stays.
        QVERIFY(find_element(result.converted.model->invisibleRootItem(), "n100"));
        QVERIFY(!find_element(result.converted.model->invisibleRootItem(), "n101"));
    }

    void refused_records_data()
    {
        // One record is added to the demo records as number 8. It is left out in each case;
        // `lines` is empty where that happens without a message.
        QTest::addColumn<VwRecord>("record");
        QTest::addColumn<QStringList>("lines");

        // The two blanks after the dashes belong to the message, which is compared letter by
        // letter.
        QTest::newRow("sort index -1") << VwRecord{"P", "c", "M2", "-1", "c", "x"}
                                       << QStringList{"rekon_load_record_datas --  srt_index == -1"};
        // A blank sort index is not read as 0: it is refused and named by the number of its
        // record.
        QTest::newRow("blank sort index")
            << VwRecord{"P", "c", "M2", "", "c", "x"}
            << QStringList{"rekon_load_record_datas -- VWSRT is not a whole number (record 8)"};
        QTest::newRow("empty id") << VwRecord{"P", "", "M2", "1", "c", "x"}
                                  << QStringList{"rekon_load_record_datas -- cid_index is empty"};
        QTest::newRow("component without parent") << VwRecord{"P", "c", "", "1", "c", "x"}
                                                  << QStringList{"rekon_load_record_datas -- component can't be a "
                                                                 "child of root"};
        // Naming the root record as parent counts the same as having no parent; both put the
        // component directly under the root.
        QTest::newRow("component under the root record")
            << VwRecord{"P", "c", "R", "1", "c", "x"}
            << QStringList{"rekon_load_record_datas -- component can't be a child of root"};
        // A kind that is not known is left out silently.
        QTest::newRow("unknown kind") << VwRecord{"Z", "c", "M2", "1", "c", "x"} << QStringList();
        // This record has an empty id, no parent and sort index -1, each refused with a line in
        // the rows above. No line here means that the deletion mark is looked at before those
        // checks.
        QTest::newRow("deleted record") << VwRecord{"P", "", "", "-1", "c", "x", "", "", "", "", "", true}
                                        << QStringList();
        // The parent C1 exists, so there is nothing to report, but a component gets no child rows
        // and the record does not show.
        QTest::newRow("record under a component, never built")
            << VwRecord{"P", "c", "C1", "1", "c", "x"} << QStringList();
    }
    void refused_records()
    {
        QFETCH(VwRecord, record);
        QFETCH(QStringList, lines);
        const Result result = convert(demo_records() << record);
        QVERIFY(result.run_ok);
        QCOMPARE(result.errors, lines);
        QCOMPARE(tree_text(result.converted.model->invisibleRootItem(), false),
                 QString("F:F1{M:M1{C: -------- M1 --------, C:C1}, M:M2{L:M1}}"));
    }

    void component_under_a_root_read_later_is_refused()
    {
        QVector<VwRecord> rows = demo_records();
        // At the head of the table the component is read before R is known as the root. It is
        // still refused, so the check has to wait until the root record has been seen.
        rows.prepend({"P", "c", "R", "1", "c", "x"});
        const Result result = convert(rows);
        QCOMPARE(result.errors, QStringList{"rekon_load_record_datas -- component can't be a child of root"});
    }

    void malformed_attribute_piece_costs_only_its_value()
    {
        QVector<VwRecord> rows = demo_records();
        // The piece without ':' stands between two good ones, so both a stop at it and a shift of
        // the later pieces would show. The line names the record and the piece.
        rows[3].atr = "CAD.Quantity_formula: 2\r\nCAD.broken piece\r\nCAD.Object filter: @13@=12";
        const Result result = convert(rows);
        QVERIFY(result.run_ok);
        QCOMPARE(result.errors, QStringList{"rekon_load_record_datas -- C1: attribute text without ':' passed over: "
                                           "CAD.broken piece"});
        const auto* component = static_cast<const MyQstandardItem*>(
            find_element(result.converted.model->invisibleRootItem(), "C1"));
        QCOMPARE(*component->get_attribute_value_by_number("267"), QString("2"));
        QCOMPARE(*component->get_attribute_value_by_number("76"), QString("@13@=12"));
        // M2 comes later in the table than the changed record, so finding it shows that reading
        // went on.
        QVERIFY(find_element(result.converted.model->invisibleRootItem(), "M2"));
    }

    void undecodable_bytes_are_dropped()
    {
        QVector<VwRecord> rows = demo_records();
        // The byte 0xE9 is é in Windows-1252, where 0x81 has no character. The literal is split
        // after \x81 because a hexadecimal escape runs on through all hex digits, and the b of
        // "béton" is one.
        rows[3].ktx = "Bloc \x81" "b\xe9ton";
        const Result result = convert(rows);
        QVERIFY(result.errors.isEmpty());
        const QStandardItem* component = find_element(result.converted.model->invisibleRootItem(), "C1");
        QCOMPARE(component->parent()->child(component->row(), 1)->text(), QString("Bloc béton"));
    }

    // A table whose header announces more records than it holds is read as
    // far as it goes, and the user is told.
    void table_shorter_than_its_header()
    {
        // The marker at the end of the table goes as well, so that the file simply stops after its
        // last record.
        QByteArray table = vw_table(demo_records());
        table.chop(1);  // the end marker
        // A dBase header holds its number of records in the four bytes from offset 4, lowest byte
        // first: 09 00 00 00 is 9. The length is given to QByteArray because it would otherwise
        // stop at the first zero byte.
        table.replace(4, 4, QByteArray("\x09\0\0\0", 4));  // 9 records announced, 7 there
        const Result result = convert({}, nullptr, table);
        QVERIFY(result.run_ok);
        QCOMPARE(result.errors, QStringList{"run -- " + table_path()
                                            + ": l'en-tête annonce 9 enregistrements, le fichier en contient 7 : ceux-ci sont lus"});
        QCOMPARE(tree_text(result.converted.model->invisibleRootItem(), false),
                 QString("F:F1{M:M1{C: -------- M1 --------, C:C1}, M:M2{L:M1}}"));
    }

    void runs_that_fail_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("line");  // the path is %1

        // The second argument of vw_table names a field to leave out of the table.
        QTest::newRow("missing field") << vw_table(demo_records(), "VWLTX") << "run -- %1: missing field VWLTX";
        QTest::newRow("not a table") << QByteArray("plain text, no table") << "run -- %1: ce n'est pas une table dBase (trop courte)";
        // The root record alone makes no row, and a model without rows counts as a failed run.
        QTest::newRow("only the root record") << vw_table({{"X", "R", "", "0", "", "Base"}})
                                              << "run -- no record of %1 could be converted";
        // Here there is a record besides the root, but it is a link directly under it, to a
        // material that does not exist, so again no row results.
        QTest::newRow("nothing that makes a row")
            << vw_table({{"X", "R", "", "0", "", "Base"}, {"V", "L", "", "1", "Lost", "link"}})
            << "run -- no record of %1 could be converted";
    }
    void runs_that_fail()
    {
        QFETCH(QByteArray, table);
        QFETCH(QString, line);
        const Result result = convert({}, nullptr, table);
        QVERIFY(!result.run_ok);
        // Only the last line is compared, because other lines may come before the one that ends
        // the run.
        QCOMPARE(result.errors.last(), line.arg(table_path()));
        // A failed run delivers its model too, without rows, so whoever receives it gets the same
        // sequence as after a good run.
        QCOMPARE(result.converted.order, (QStringList{"model", "errors"}));
        QCOMPARE(result.converted.model->rowCount(), 0);
    }

    // Records all pointing their long text at one memo block: the table is
    // refused once its texts pass the memo file's size, with one line,
    // instead of a copy of the block per record.
    void records_sharing_one_memo_block()
    {
        // The shift by 20 turns the limit into whole MiB, and each record counts its 1 MiB block
        // again, so eight more records pass the limit by 8 MiB. With a limit of 64 MiB it would be
        // 72 records.
        const int records = int(dbase_memo_shared_max_bytes >> 20) + 8;
        QVERIFY(testsupport::write_rekon_shared_memo(m_folder, records, 1 << 20));
        ConvertRekonMaterial converter(m_2025.get(), m_folder + "VW1.DBF", "Titre");
        const Converted converted = run_converter(converter);
        QVERIFY(!converter.run_ok);
        QCOMPARE(converted.errors.size(), 1);
        // The message is checked at its start and its end, since the record number between them
        // depends on where the limit is reached.
        QVERIFY2(converted.errors.first().startsWith("run -- " + m_folder + "VW1.DBF: enregistrement "),
                 qPrintable(converted.errors.first()));
        QVERIFY2(converted.errors.first().endsWith("ses enregistrements partagent des blocs mémo, la table n'est pas lue"),
                 qPrintable(converted.errors.first()));
        QCOMPARE(converted.model->rowCount(), 0);
    }

    void missing_table_fails()
    {
        // The file is not written, so opening it fails; the reason is given in the line and the
        // model is still delivered.
        ConvertRekonMaterial converter(m_2025.get(), m_folder + "nothing.dbf", "Titre");
        const Converted converted = run_converter(converter);
        QVERIFY(!converter.run_ok);
        QCOMPARE(converted.errors, QStringList{"run -- " + m_folder + "nothing.dbf: aucun fichier ou dossier de ce nom"});
        QVERIFY(converted.model);
    }

    // A database of a few hundred records converted as a new catalog is,
    // written by the catalog writer and read back by the catalog reader.
    void realistic_database_written_and_read_back()
    {
        // The loops make 373 records: the root, 4 lots, 16 chapters, 80 items, 16 comments, 240
        // components, 12 links and 4 single positions. The counts compared further down follow
        // from these numbers.
        QVector<VwRecord> rows = {{"X", "ROOT", "", "0", "", "Bordereau 2025"}};
        QVector<QPair<QByteArray, QByteArray>> prices;
        // The bytes 0xB2 and 0xB3 are ² and ³ in Windows-1252, the encoding of the table texts, as
        // 0xB0 and 0xE9 below are ° and é.
        const QList<QByteArray> units = {"m\xb2", "m\xb3", "m", "kg", "Qt"};
        int component = 0;
        for (int lot = 1; lot <= 4; ++lot) {
            const QByteArray lot_id = "L" + QByteArray::number(lot);
            rows.append({"E", lot_id, "", QByteArray::number(lot), "Lot " + QByteArray::number(lot),
                         "Lot de travaux n\xb0" + QByteArray::number(lot)});
            for (int chapter = 1; chapter <= 4; ++chapter) {
                const QByteArray chapter_id = lot_id + "." + QByteArray::number(chapter);
                rows.append({"T", chapter_id, lot_id, QByteArray::number(chapter), chapter_id,
                             "Chapitre " + chapter_id});
                for (int item = 1; item <= 5; ++item) {
                    const QByteArray item_id = chapter_id + "." + QByteArray::number(item);
                    // Sort indexes run from 9 down to 5, against the order in the table, so the
                    // items of a chapter must come out in reverse.
                    rows.append({"O", item_id, chapter_id, QByteArray::number(10 - item), "OUV-" + item_id,
                                 "Ouvrage " + item_id + " en b\xe9ton", "", "", "Description longue " + item_id});
                    if (item == 2)
                        rows.append({"B", item_id + ".B", item_id, "0", "", "Remarque"});
                    for (int c = 1; c <= 3; ++c) {
                        const QByteArray id = item_id + "." + QByteArray::number(c);
                        ++component;
                        // The running number spreads the cases: units change with it, each fourth
                        // component has no formula, and the trade number goes through 1 to 12.
                        rows.append({"P", id, item_id, QByteArray::number(c), "P" + id, "Composant " + id,
                                     units.at(component % units.size()),
                                     component % 4 ? "CAD.Quantity_formula: @229@*1.0" + QByteArray::number(c) : "",
                                     "Texte long du composant " + id, "", QByteArray::number(1 + component % 12)});
                        if (component % 3)
                            prices.append({id, QByteArray::number(component * 1.25, 'f', 2)});
                    }
                    // Links lie in chapters 2 to 4 and point to the first item of chapter 1 of the
                    // same lot: "L2.3" cut to "L2." gives OUV-L2.1.1. The targets exist and hold
                    // no links, so there are neither orphans nor loops.
                    if (item == 5 && chapter > 1)
                        rows.append({"V", item_id + ".V", item_id, "9", "OUV-" + chapter_id.left(3) + "1.1",
                                     "lien"});
                }
                // A lot whose first chapter mixes a sub-chapter and positions.
                if (chapter == 1)
                    rows.append({"P", chapter_id + ".P", chapter_id, "99", "DIV-" + chapter_id, "Divers"});
            }
        }
        QVERIFY(rows.size() > 300);
        write_file(m_folder + "pr1.dbf", price_table(prices));
        write_file(table_path(), vw_table(rows));

        // As the catalog controller runs it: conversion, program-wide name lists.
        material_list.clear();
        // These lists belong to the whole program and may hold names from earlier runs. A name
        // left in them could make a new material count as a repeat and get a suffix.
        material_upper_list.clear();
        link_list.clear();
        material_with_link_list.clear();
        ConvertRekonMaterial converter(m_2025.get(), table_path(), "Bordereau", true);
        // Without this call the converter fills lists of its own, as the demo test shows, and the
        // counts taken below from the program-wide lists would stay at 0. It has to come before
        // the run.
        converter.use_shared_name_lists();
        const Converted converted = run_converter(converter);
        QVERIFY2(converter.run_ok, qPrintable(converted.errors.join('\n')));
        QVERIFY2(converted.errors.isEmpty(), qPrintable(converted.errors.join('\n')));
        // 80 items and 4 group materials, one for the mixed first chapter of each lot; 12 links
        // come from three chapters in each of four lots.
        QCOMPARE(material_list.size(), 4 * 4 * 5 + 4);
        QCOMPARE(link_list.size(), 4 * 3);
        // Kept as text before the writer receives the model, so the comparison after reading back
        // does not depend on what happens to the model in between.
        const QString built = tree_text(converted.model->invisibleRootItem(), true, true);
        // The group material of a chapter that mixes positions and a component.
        QVERIFY(built.contains("F:L1.1{M:L1.1{C:"));
        QVERIFY(built.contains("C:DIV-L1.1["));
        QVERIFY(built.contains("203=1.250"));
        QVERIFY(built.contains("208=Texte long du composant L1.1.1.1"));

        const QString path = m_folder + "Bordereau.xml";
        QDir().mkpath(m_folder + "TQE_settings");
        // The writer does its work while it is constructed: result() is asked straight afterwards.
        // The folder for the display settings therefore has to exist before this line.
        CatalogSave writer(converted.model, {}, {}, m_2025.get(), path,
                           m_folder + "TQE_settings/Bordereau_display.xml");
        QVERIFY(writer.result());
        QCOMPARE(writer.unsaved_attributes, QStringList());
        QCOMPARE(writer.renamed_materials, QStringList());

        // Emptied again so that the reader starts without the names of the conversion; the count
        // at the end is then the reader's own, and no material meets its own name as taken.
        material_list.clear();
        material_upper_list.clear();
        link_list.clear();
        material_with_link_list.clear();
        CatalogLoad reader(m_2025.get(), path, "Bordereau");
        reader.use_shared_name_lists();
        const Converted read = run_converter(reader);
        QVERIFY2(read.errors.isEmpty(), qPrintable(read.errors.join('\n')));
        // The whole round trip in one comparison: structure, names and attributes read back must
        // give the text built from the converted model.
        QCOMPARE(tree_text(read.model->invisibleRootItem(), true, true), built);
        QCOMPARE(material_list.size(), 4 * 4 * 5 + 4);
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc file has
// to be included at the end.
QTEST_MAIN(TestConvertRekonMaterial)
#include "test_convert_rekon_material.moc"
