// The Lomat converter on catalogue folders written by the test: chapters
// and work items as tables of files and the tree they give, repeated codes,
// chapter files that lead back, keys that name no file of the folder, text
// encodings, a chain of chapters too deep for a catalog, and a conversion
// into the program-wide name lists.
#include "catalog/catalog_host.h"
#include "catalog/creation.h"
#include "conversion/convert_lomat.h"
#include "foundation/input_bounds.h"
#include "convert_support.h"
#include "foundation/main_datas.h"
#include "support/converter_inputs.h"
#include "support/hostile_inputs.h"
#include "support/test_env.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace catalogtest;
using namespace converttest;

namespace {

// File name -> lines after the header, "|" between lines.
using Files = QMap<QString, QString>;

// The three header lines every .KAT file begins with, then the lines, in
// Windows-1252 with CR LF line ends (the texts here are all Latin-1).
QByteArray kat_bytes(const QString& lines)
{
    // Stands in for a header the converter passes over. An empty text has to be kept out of the
    // split, because splitting it gives one empty string and would add a blank line after the
    // header.
    QStringList all{"LOMAT KATALOG", "Version 4.2", "==========="};
    if (!lines.isEmpty())
        all += lines.split('|');
    // join() sets line ends only between lines, so the last one is added by hand. toLatin1() loses
    // characters outside Latin-1, so texts beyond that range need their own bytes, as the UTF-8
    // file in paths_names_and_encodings() has.
    return all.join("\r\n").toLatin1() + "\r\n";
}

// The first child row of an item that is an element, not an attribute.
const QStandardItem* element_child(const QStandardItem* item)
{
    // Attributes and elements are rows of the same parent, so the first row may well be an
    // attribute. An empty cell gives a null child, which is passed over too.
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem* child = item->child(row, 0);
        if (child && child->data(user_data_type).toString() != attribute_code)
            return child;
    }
    return nullptr;
}

}  // namespace

// The alias lets the map type pass through the macro: written out, its comma would split it into
// two arguments. The data tables carry a Files in their columns through this type.
Q_DECLARE_METATYPE(Files)

class TestConvertLomat : public QObject, private ConverterFolder {
    Q_OBJECT

    void write_files(const Files& files)
    {
        // The key is appended to m_folder as it stands, so m_folder has to end with a slash.
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            testsupport::write_file(m_folder + it.key(), kat_bytes(it.value()));
    }

    // Holds what a run leaves behind, since the converter itself is gone when convert() returns.
    struct Result {
        Converted converted;
        QStringList errors;
        bool run_ok = false;
    };

    // With conversion false the folder is read as a library; with true it is converted into a new
    // catalog, which also fills the program-wide name lists.
    Result convert(const QString& path, bool conversion = false)
    {
        ConvertLomat converter(m_2025.get(), path, "Lomat", conversion);
        // Has to come before the run, as the codes are put into the lists while the work items are
        // read.
        if (conversion)
            converter.use_shared_name_lists();
        Result result;
        result.converted = run_converter(converter);
        // Errors and outcome are copied after run_converter(), once the run has filled them.
        result.errors = converter.errors_list;
        result.run_ok = converter.run_ok;
        return result;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(open_host()); }
    void cleanupTestCase() { close_host(); }
    // QtTest calls this before each data row as well, so a 01.KAT written for one row is never
    // found by the next.
    void init() { QVERIFY(new_folder()); }
    void cleanup() { drop_folder(); }

    // In the expected trees, F: is a folder with its children in braces and M: a work item with
    // its unit as attribute 202. Descriptions do not appear there, so other tests check them.
    void catalogues_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QStringList>("errors");

        // A key of three characters, such as 011, names a file of work items (code, unit,
        // description); 01 names a file of chapters. M003 has a unit but no description and is
        // left out without an error line.
        QTest::newRow("chapter, sub-chapter and work items")
            << Files{{"chapters.KAT", "01  Gros oeuvre"},
                     {"01.KAT", "011 Maçonnerie"},
                     {"011.KAT", "M001 m2 Mur en blocs|M002 u Linteau|M003 m2|M004 m3 Béton  de  propreté"}}
            << "F:01{F:011{M:M001[202=m2], M:M002[202=u], M:M004[202=m3]}}" << QStringList();
        QTest::newRow("sub-chapters, each with its work items")
            << Files{{"chapters.KAT", "A1 Lot A"},
                     {"A1.KAT", "A11 First|A12 Second"},
                     {"A11.KAT", "X1 m Pipe"},
                     {"A12.KAT", "X2 kg Steel|X3 kg Iron"}}
            << "F:A1{F:A11{M:X1[202=m]}, F:A12{M:X2[202=kg], M:X3[202=kg]}}" << QStringList();
        // 02 has no file either and also stays an empty folder. A missing file is an error only
        // for the entry file.
        QTest::newRow("three-character key without its file: an empty folder")
            << Files{{"chapters.KAT", "01 Lot|02 Other"}, {"01.KAT", "011 Empty|012 Full"}, {"012.KAT", "Z1 u Z"}}
            << "F:01{F:011, F:012{M:Z1[202=u]}}, F:02" << QStringList();
        // The text splits into an empty line, "01", a line of blanks and "02 Lot two"; only the
        // last has both a key and a description.
        QTest::newRow("one-word and blank lines are passed over")
            << Files{{"chapters.KAT", "|01|   |02 Lot two"}, {"02.KAT", "021 Sub"}} << "F:02{F:021}" << QStringList();
        // W1 stays before W2 but takes the unit m2 of its second line. Within one file a repeat is
        // merged silently, unlike a repeat across files in the next row.
        QTest::newRow("a key met again in a file keeps its place, takes the later data")
            << Files{{"chapters.KAT", "01 First|02 Second|01 First again"},
                     {"01.KAT", "011 Sub"},
                     {"011.KAT", "W1 m Old|W2 u Two|W1 m2 New"}}
            << "F:01{F:011{M:W1[202=m2], M:W2[202=u]}}, F:02" << QStringList();
        // W1 was added from 011.KAT, so the one in 012.KAT is dropped with an error line, while W4
        // after it is still read.
        QTest::newRow("a repeated code skips that work item only")
            << Files{{"chapters.KAT", "01 Lot"},
                     {"01.KAT", "011 A|012 B"},
                     {"011.KAT", "W1 m One|W2 m Two"},
                     {"012.KAT", "W3 m Three|W1 u Again|W4 u Four"}}
            << "F:01{F:011{M:W1[202=m], M:W2[202=m]}, F:012{M:W3[202=m], M:W4[202=u]}}"
            << QStringList{"material_add -- the work item W1 of the chapter 012 was added already; this one is left "
                           "out"};
        // Codes are compared with their case, although file names are not. The entry file may also
        // list a three-character key directly.
        QTest::newRow("codes differing in case are two work items")
            << Files{{"chapters.KAT", "011 A"}, {"011.KAT", "w1 m One|W1 m Two"}} << "F:011{M:w1[202=m], M:W1[202=m]}"
            << QStringList();
        // 01 lists 02, which lists 01 again: the inner 01 gets a folder but is not read, which
        // ends the loop. Its sibling 021 is read as usual.
        QTest::newRow("a chapter that leads back to one being read")
            << Files{{"chapters.KAT", "01 Lot"}, {"01.KAT", "02 Sub"}, {"02.KAT", "01 Back|021 Leaf"},
                     {"021.KAT", "W1 u One"}}
            << "F:01{F:02{F:01, F:021{M:W1[202=u]}}}"
            << QStringList{"read_children -- the chapter 01 leads back to a chapter being read; its folder stays "
                           "empty"};
        // The entry file counts as being read under its own name, so a key "chapters" cannot start
        // it over.
        QTest::newRow("a chapter that leads back to the entry file")
            << Files{{"chapters.KAT", "01 Lot"}, {"01.KAT", "chapters Back"}} << "F:01{F:chapters}"
            << QStringList{"read_children -- the chapter chapters leads back to a chapter being read; its folder "
                           "stays empty"};
        // This is no loop, since 03 does not lead back to itself. The first listing gets the
        // content and the second an empty folder, with a message different from that of a loop.
        QTest::newRow("a chapter file listed twice is read once")
            << Files{{"chapters.KAT", "01 One|02 Two"}, {"01.KAT", "03 Shared"}, {"02.KAT", "03 Shared"},
                     {"03.KAT", "031 Leaf"}}
            << "F:01{F:03{F:031}}, F:02{F:03}"
            << QStringList{"read_children -- the file of the chapter 03 was read already; its folder stays empty"};
        // Keys holding a path are refused, so reading stays within the folder. Their rows are
        // still built, with one error line each, and 01 after them is read.
        QTest::newRow("keys that name no file of the folder")
            << Files{{"chapters.KAT", "../01 Up|sub/02 Down|01 Lot"}, {"01.KAT", "011 Sub"}}
            << "F:../01, F:sub/02, F:01{F:011}"
            << QStringList{"read_children -- the chapter key ../01 names no file of the folder; its folder stays "
                           "empty",
                           "read_children -- the chapter key sub/02 names no file of the folder; its folder stays "
                           "empty"};
    }
    void catalogues()
    {
        QFETCH(Files, files);
        QFETCH(QString, tree);
        QFETCH(QStringList, errors);
        write_files(files);
        const Result result = convert(m_folder + "chapters.KAT");
        // The run succeeds even in the rows that expect error lines: a chapter or work item left
        // out does not fail the conversion.
        QVERIFY(result.run_ok);
        QCOMPARE(tree_text(result.converted.model->invisibleRootItem()), tree);
        QCOMPARE(result.errors, errors);
        // The model is delivered first, and the errors follow only when there are lines to show.
        QCOMPARE(result.converted.order,
                 errors.isEmpty() ? QStringList{"model"}
                                  : (QStringList{"model", "errors"}));
    }

    void descriptions_keep_their_inner_blanks()
    {
        // The blanks after the key or the unit, and those at the line's end, are separators and
        // go; tabs and double blanks between the words stay.
        write_files({{"chapters.KAT", "01  Gros\t oeuvre  lourd  "}, {"01.KAT", "011\tSub"},
                     {"011.KAT", "M1 m2  Mur  en\tblocs"}});
        const Result result = convert(m_folder + "chapters.KAT");
        const QStandardItem* chapter = find_element(result.converted.model->invisibleRootItem(), "01");
        // A top-level item has no parent() in Qt, so its description in column 1 is then reached
        // through the model.
        QCOMPARE(chapter->parent() ? chapter->parent()->child(chapter->row(), 1)->text()
                                   : result.converted.model->item(chapter->row(), 1)->text(),
                 QString("Gros\t oeuvre  lourd"));
        const QStandardItem* item = find_element(result.converted.model->invisibleRootItem(), "M1");
        QCOMPARE(item->parent()->child(item->row(), 1)->text(), QString("Mur  en\tblocs"));
    }

    // Any file of the folder, or the folder itself, names the catalogue; file
    // names are found whatever their case; UTF-8 with a byte-order mark reads
    // as Windows-1252 does.
    void paths_names_and_encodings()
    {
        testsupport::write_file(m_folder + "CHAPTERS.kat", kat_bytes("01 Béton"));
        // The three header lines are skipped by their number, not their text: h1 to h3 do as well
        // as the usual ones.
        testsupport::write_file(m_folder + "01.kat",
                                "\xef\xbb\xbf" + QString("h1\r\nh2\r\nh3\r\n011 Béton armé\r\n").toUtf8());
        testsupport::write_file(m_folder + "011.Kat", kat_bytes("W1 m² Béton"));
        const QString expected = "F:01{F:011{M:W1[202=m²]}}";
        // The first path names a file of work items, yet the tree still starts at the entry file;
        // the other two are the folder in the two forms the test has for it.
        for (const QString& path : {m_folder + "011.Kat", m_folder, m_dir->path()}) {
            const Result result = convert(path);
            QVERIFY2(result.run_ok, qPrintable(path));
            QCOMPARE(tree_text(result.converted.model->invisibleRootItem()), expected);
        }
        // The tree text leaves descriptions out, so the accents are checked here, one from a
        // Windows-1252 file and one from the UTF-8 file.
        const Result result = convert(m_folder);
        const QStandardItem* chapter = result.converted.model->item(0, 1);
        QCOMPARE(chapter->text(), QString("Béton"));
        const QStandardItem* sub = find_element(result.converted.model->invisibleRootItem(), "011");
        QCOMPARE(sub->parent()->child(sub->row(), 1)->text(), QString("Béton armé"));
    }

    void runs_that_fail_data()
    {
        QTest::addColumn<Files>("files");
        // The folder is new for each row, so the test puts its path in place of %1 when it
        // compares.
        QTest::addColumn<QString>("line");  // the folder is %1

        QTest::newRow("no entry file") << Files{{"01.KAT", "011 Sub"}}
                                       << "run -- the file %1chapters.KAT does not exist";
        QTest::newRow("entry file of its header only")
            << Files{{"chapters.KAT", ""}} << "run -- the file %1chapters.KAT lists no chapter";
        // One-word lines are passed over, which leaves this file as empty of chapters as one with
        // its header only.
        QTest::newRow("entry file of one-word lines")
            << Files{{"chapters.KAT", "01|02"}} << "run -- the file %1chapters.KAT lists no chapter";
    }
    void runs_that_fail()
    {
        QFETCH(Files, files);
        QFETCH(QString, line);
        write_files(files);
        const Result result = convert(m_folder);
        QVERIFY(!result.run_ok);
        QCOMPARE(result.errors, QStringList{line.arg(m_folder)});
        // A failed run still delivers a model, with no rows, before its errors.
        QCOMPARE(result.converted.order, (QStringList{"model", "errors"}));
        QCOMPARE(result.converted.model->rowCount(), 0);
    }

    // A chain of chapter files, each listing the next, is read without
    // recursion and cut where a catalog would be nested too deep.
    void chapter_chain_cut_at_the_depth_bound()
    {
        // The chain is longer than the bound, so it is the cut that ends the tree and not the last
        // file.
        QVERIFY(testsupport::write_lomat_chain(m_folder, converter_max_depth + 20));
        const Result result = convert(m_folder);
        QVERIFY(result.run_ok);
        // Keys count from zero and levels from one: with a bound of 100, the last folder kept
        // would be K000099 at level 100. The key is padded to six digits.
        QCOMPARE(result.errors, QStringList{QStringLiteral("read_children -- the chapter K%1 lies %2 levels deep; "
                                                           "its sub-chapters are left out")
                                                .arg(converter_max_depth - 1, 6, 10, QLatin1Char('0'))
                                                .arg(converter_max_depth)});
        int depth = 0;
        const QStandardItem* item = result.converted.model->invisibleRootItem();
        // Ends at the first folder without an element below it; attribute rows do not count.
        while (const QStandardItem* folder = element_child(item)) {
            ++depth;
            QCOMPARE(folder->text(), QStringLiteral("K%1").arg(depth - 1, 6, 10, QLatin1Char('0')));
            item = folder;
        }
        QCOMPARE(depth, converter_max_depth);
    }

    // A work item's line longer than a catalog value is cut as it is read,
    // with a line naming it, before the row factory cuts its text to what a
    // catalog holds: the file is never held whole, and the work item after
    // it is read as ever.
    void long_line_cut_as_read()
    {
        // More characters than the bound, some of two bytes.
        const qint64 bytes = qint64(catalog_value_max_bytes) * 6 / 5;
        QVERIFY(testsupport::write_lomat_long_line(m_folder, bytes));
        const Result result = convert(m_folder);
        QVERIFY(result.run_ok);
        // The reader cuts the line first, by characters, and the row factory then cuts the
        // description, by bytes. Accented letters take two bytes, so the text can pass the first
        // bound and still exceed the second.
        QCOMPARE(result.errors.size(), 2);
        QVERIFY(result.errors.at(1).endsWith(QStringLiteral("is cut to the %1 bytes a catalog holds").arg(catalog_value_max_bytes)));
        QVERIFY2(result.errors.first().startsWith("read_kat_file -- " + m_folder + "000.KAT, ligne 4 : une valeur de "),
                 qPrintable(result.errors.first()));
        QVERIFY(result.errors.first().endsWith(QStringLiteral(" caractères est coupée à ses %1 premiers").arg(catalog_value_max_bytes)));
        const QStandardItem* root = result.converted.model->invisibleRootItem();
        const QStandardItem* long_item = find_element(root, "W0000001");
        QVERIFY(long_item);
        // Rebuilds the line as the reader keeps it. The code, the unit and their blanks take 12
        // characters (9 and 3), which is why the description starts at mid(12) below.
        QString line = "W0000001 m2 Travail ";
        while (line.size() < catalog_value_max_bytes)
            line += QString::fromUtf8("Béton armé dosé à 350 kg/m3, coffrage compris; ");
        // The reader's bound covers the whole line, code and unit included, not just the
        // description.
        line.truncate(catalog_value_max_bytes);
        QVERIFY(long_item->parent()->child(long_item->row(), 1)->text()
                == catalog_value_cut(line.mid(12).trimmed(), catalog_value_max_bytes));
        const QStandardItem* short_item = find_element(root, "W0000002");
        QVERIFY(short_item);
        QCOMPARE(short_item->parent()->child(short_item->row(), 1)->text(), QString("Travail court"));
    }

    // Converting into a new catalog: the folders get their tooltips and every
    // material code lands in the program-wide name lists.
    void conversion_fills_the_shared_name_lists()
    {
        write_files({{"chapters.KAT", "01 Lot"}, {"01.KAT", "011 A|012 B"}, {"011.KAT", "w1 m One|W2 m Two"},
                     {"012.KAT", "W3 u Three"}});
        // The lists are shared by the whole program, so they are emptied first for the exact
        // comparisons below.
        material_list.clear();
        material_upper_list.clear();
        const Result result = convert(m_folder + "chapters.KAT", true);
        QVERIFY(result.run_ok);
        QCOMPARE(material_list, (QStringList{"w1", "W2", "W3"}));
        // Holds the same codes in the same order, in capitals; the lower-case w1 shows the two
        // lists apart.
        QCOMPARE(material_upper_list, (QStringList{"W1", "W2", "W3"}));
        QVERIFY(!result.converted.model->item(0)->toolTip().isEmpty());

        // The same folder read as a library gets no tooltip and adds nothing to the lists, which
        // keep their three codes.
        const Result library = convert(m_folder + "chapters.KAT", false);
        QVERIFY(library.converted.model->item(0)->toolTip().isEmpty());
        QCOMPARE(material_list.size(), 3);
    }
};

QTEST_MAIN(TestConvertLomat)
#include "test_convert_lomat.moc"
