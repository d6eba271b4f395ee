// The Veltris converters on exports written by the test: the XML form with
// row styles for levels, materials recognised by the row after them,
// duplicate codes renamed, links and orphans, materials held back beside
// sub-folders; the workbook form with continued rows, notes and a position
// before any element.
#include "catalog/catalog_host.h"
#include "catalog/catalog_rows.h"
#include "catalog/hierarchy_items.h"
#include "conversion/convert_veltris.h"
#include "convert_support.h"
#include "foundation/input_bounds.h"
#include "foundation/main_datas.h"
#include "support/hostile_inputs.h"
#include "support/test_env.h"
#include "support/workbook_files.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace converttest;

namespace {

// One row: style (empty: no StyleID), then the cells at positions 1, 2, 3, 4, 5.
QByteArray row(const QByteArray& style, const QByteArray& code, const QByteArray& word,
               const QByteArray& description = QByteArray(), const QByteArray& unit = QByteArray())
{
    // The values go into the XML unescaped, so callers must pass text free of characters such as &
    // or <.
    QByteArray text = style.isEmpty() ? QByteArray("<Row>") : "<Row ss:StyleID=\"" + style + "\">";
    // An empty value still writes a cell, so the cells after it keep their positions: a row with
    // no code has its type word at position 2 all the same.
    const auto cell = [](const QByteArray& value) -> QByteArray {
        return value.isEmpty() ? QByteArray("<Cell/>") : "<Cell><Data ss:Type=\"String\">" + value + "</Data></Cell>";
    };
    text += cell(code) + cell(word) + cell(description);
    // Null and empty differ here. Without a unit argument the row ends after position 3, while an
    // empty literal such as the one for P2 is not null and writes an empty cell at position 5.
    // Position 4 is left blank in both cases.
    if (!unit.isNull())
        text += "<Cell/>" + cell(unit);
    return text + "</Row>\n";
}

// Style name of an element row at the given level; h(3) gives VELTRIS_STYLE_H3.
QByteArray h(int level)
{
    return "VELTRIS_STYLE_H" + QByteArray::number(level);
}
// Style of the rows that carry no level of their own: the heading row, positions and links.
const QByteArray def = "VELTRIS_STYLE_Default";

// Wraps the rows of a case in a complete document. The heading row and a level 1 root row come
// first, so the rows of a case start their folders at level 2.
QByteArray workbook(const QByteArray& rows)
{
    return "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
           "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet ss:Name=\"Export\"><Table>\n"
           + row(def, "Code", "Typ", "Text") + row(h(1), "", "Raumelement", "Export") + rows
           + "</Table></Worksheet></Workbook>\n";
}

// The tree without the description rows every element holds.
QStringList structure(const QStringList& tree)
{
    QStringList lines;
    for (const QString& line : tree) {
        // Tree lines are indented by depth, so the marker is looked for after trimming; the line
        // itself is kept with its indent, which the expected trees compare.
        if (!line.trimmed().startsWith("#207 "))
            lines.append(line);
    }
    return lines;
}

}  // namespace

// One host and one temporary directory serve all the tests. Each test writes its export into that
// directory and runs a new loader on it, so the loaders share only the host.
class TestConvertVeltris : public QObject {
    Q_OBJECT

    std::unique_ptr<catalogtest::SampleHome> m_home;
    std::unique_ptr<TectoraDatas> m_tectora;
    // Points at the object that install_creation returned for m_tectora; it is not owned here. The
    // data functions use it to build the expected property lines, so it has to be set in
    // initTestCase, which runs before them.
    Creation* m_creation = nullptr;
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The sample home is made before the host and outlives it; cleanupTestCase releases them
        // in the reverse order.
        m_home = std::make_unique<catalogtest::SampleHome>();
        m_tectora = catalogtest::sample_host("2025");
        QVERIFY(m_tectora);
        m_creation = &install_creation(*m_tectora);
    }
    void cleanupTestCase()
    {
        // The host goes first, while the home it was made after still exists. Left to the
        // destructors this order would hold too, but only through the order of the members.
        m_tectora.reset();
        m_home.reset();
    }

    // Each case gives the rows after the root row, the tree without its #207 lines, and the error
    // lines in order. Whether an element becomes a material or a folder is not written in the
    // rows: it follows from the row after it.
    void xml_export_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("errors");

        // A is followed by a position and B by a link, so both become materials. P1 gets a 202
        // line for its unit m2; P2 has an empty unit cell and gets none.
        QTest::newRow("materials under their folder, a link counted")
            << (row(h(2), "F", "Element", "Folder F") + row(h(3), "A", "Element", "Mat A")
                + row(def, "P1", "Position", "Pos 1", "m2") + row(def, "P2", "Position", "Pos 2", "")
                + row(h(3), "B", "Element", "Mat B") + row(def, "A", "Link", "to A"))
            << QStringList{"Folder F | Folder F", "  Material A | Mat A", "    Component P1 | Pos 1",
                           "      " + shown(*m_creation, "202", "m2", m_tectora->model_units),
                           "    Component P2 | Pos 2", "  Material B | Mat B", "    Link A | to A"}
            << QStringList{};
        // With no level 2 row, the level 3 elements find no parent; the root row does not stand in
        // for one. The element A and the link A give the same line, which is expected once with
        // its count, at the place of the first.
        QTest::newRow("materials without a folder are dropped with what they hold")
            << (row(h(3), "A", "Element", "Mat A") + row(def, "P1", "Position", "Pos 1")
                + row(def, "P2", "Position", "Pos 2") + row(h(3), "B", "Element", "Mat B")
                + row(def, "A", "Link", "to A"))
            << QStringList{}
            << QStringList{"parse_excel_xml -- the row A has no parent (\u00D7 2)",
                           "parse_excel_xml -- the row P1 has no parent", "parse_excel_xml -- the row P2 has no parent",
                           "parse_excel_xml -- the row B has no parent"};
        // E is followed by a position and is a material, G is followed by nothing and is a folder.
        // As F now holds a sub-folder, E is held back and placed after G, inside a new folder that
        // takes its code and text.
        QTest::newRow("materials beside a sub-folder go into a folder of their own")
            << (row(h(2), "F", "Element", "Folder F") + row(h(3), "E", "Element", "Mat E")
                + row(def, "P", "Position", "Pos") + row(h(3), "G", "Element", "Folder G"))
            << QStringList{"Folder F | Folder F", "  Folder G | Folder G", "  Folder E | Mat E",
                           "    Material E | Mat E", "      Component P | Pos"}
            << QStringList{};
        // Codes are compared without regard to case, so ab clashes with AB and becomes ab - 1,
        // keeping its own spelling. A link to AB reaches the first material, and a link may also
        // name the new title.
        QTest::newRow("duplicate code renamed, the link goes to the first")
            << (row(h(2), "F", "Element", "F") + row(h(3), "AB", "Element", "first") + row(def, "P", "Position", "p")
                + row(h(3), "ab", "Element", "second") + row(def, "Q", "Position", "q")
                + row(h(3), "L", "Element", "holder") + row(def, "AB", "Link", "to AB")
                + row(def, "ab - 1", "Link", "to renamed"))
            << QStringList{"Folder F | F",          "  Material AB | first",  "    Component P | p",
                           "  Material ab - 1 | second", "    Component Q | q", "  Material L | holder",
                           "    Link AB | to AB",   "    Link ab - 1 | to renamed"}
            << QStringList{"Material : ab a été renommé : ab - 1"};
        // A link whose target does not exist adds no line to the tree, but it still makes A a
        // material, and the position after it is still placed under A.
        QTest::newRow("orphan link")
            << (row(h(2), "F", "Element", "F") + row(h(3), "A", "Element", "a") + row(def, "ZZ", "Link", "nowhere")
                + row(def, "P", "Position", "p"))
            << QStringList{"Folder F | F", "  Material A | a", "    Component P | p"}
            << QStringList{"Link : ZZ est orphenlin"};
        // A missing style and an unknown one give the same line, hence the count of 2, and both
        // rows are skipped. The element without a code takes its text as its title.
        QTest::newRow("row without style, element without code, unknown style")
            << (row("", "X", "Element", "no style") + row(h(2), "", "Element", "Named by text")
                + row("VELTRIS_STYLE_H9", "Y", "Element", "odd style"))
            << QStringList{"Folder Named by text | Named by text"}
            << QStringList{"parse_excel_xml -- style_index not found (\u00D7 2)"};
        // The level 3 row has a single cell and so no type word. Neither it nor the position after
        // it reaches the tree, and the position does not fall back to the folder F.
        QTest::newRow("position after a row without type")
            << (row(h(2), "F", "Element", "F") + "<Row ss:StyleID=\"VELTRIS_STYLE_H3\"><Cell><Data>T</Data></Cell></Row>\n"
                + row(def, "P", "Position", "p"))
            << QStringList{"Folder F | F"}
            << QStringList{"get_cells_datas -- bad parent - ", "parse_excel_xml -- error type element"};
        // In the row P, index 5 jumps from position 2 to 5: kg is read as the unit and the
        // description stays empty. In the row Q the index x is reported and ignored, so the cell
        // counts as position 3 and q becomes the description.
        QTest::newRow("cell index moves the position, a bad index is passed over")
            << (row(h(2), "F", "Element", "F") + row(h(3), "A", "Element", "a")
                + "<Row ss:StyleID=\"VELTRIS_STYLE_Default\"><Cell><Data>P</Data></Cell><Cell><Data>Position</Data>"
                  "</Cell><Cell ss:Index=\"5\"><Data>kg</Data></Cell></Row>\n"
                + "<Row ss:StyleID=\"VELTRIS_STYLE_Default\"><Cell><Data>Q</Data></Cell><Cell><Data>Position</Data>"
                  "</Cell><Cell ss:Index=\"x\"><Data>q</Data></Cell><Cell><Data>not read</Data></Cell></Row>\n")
            << QStringList{"Folder F | F", "  Material A | a", "    Component P | ",
                           "      " + shown(*m_creation, "202", "kg", m_tectora->model_units),
                           "    Component Q | q"}
            << QStringList{"get_cells_datas -- the cell index x is not a whole number"};
        // G is the last level 3 element before X, but it belongs to F1. Once F2 opens a new level
        // 2 branch, G may no longer take children, so X at level 4 is dropped instead of landing
        // under the wrong folder.
        QTest::newRow("a deeper level of an earlier branch is no parent")
            << (row(h(2), "F1", "Element", "f1") + row(h(3), "G", "Element", "g") + row(h(2), "F2", "Element", "f2")
                + row(h(4), "X", "Element", "x"))
            << QStringList{"Folder F1 | f1", "  Folder G | g", "Folder F2 | f2"}
            << QStringList{"parse_excel_xml -- the row X has no parent"};
    }
    void xml_export()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QStringList, tree);
        QFETCH(QStringList, errors);
        // Every case writes to this same path, so each replaces the export of the one before.
        const QString path = m_dir.path() + "/export.xml";
        QVERIFY(testsupport::write_file(path, workbook(rows)));
        ConvertVeltrisXml loader(m_tectora.get(), path, "Export");
        const Outcome outcome = run_loader(loader);
        // Holds for every case, including those that expect error lines: a row that cannot be
        // placed is reported and passed over, and the run still succeeds.
        QVERIFY(loader.run_ok);
        QCOMPARE(outcome.completed, 1);
        QVERIFY(outcome.errors_after_completion);
        QCOMPARE(structure(outcome.tree), tree);
        QCOMPARE(outcome.errors, errors);
    }

    // Comments and processing instructions between the elements change
    // nothing but one line that counts them.
    void xml_comments_and_instructions_between_elements()
    {
        // The row with the unknown style H9 is there so that the export yields an error line of
        // its own; otherwise the comparison of errors could be between two empty lists.
        const NotedRuns runs = noted_runs<ConvertVeltrisXml>(
            m_tectora.get(), m_dir.path(),
            workbook(row(h(2), "F", "Element", "Folder F") + row(h(3), "A", "Element", "Mat A")
                     + row(def, "P1", "Position", "Pos 1", "m2") + row(h(3), "B", "Element", "Mat B")
                     + row(def, "A", "Link", "to A") + row("VELTRIS_STYLE_H9", "Y", "Element", "odd style")));
        QVERIFY(runs.noted_read);
        // Two empty trees would also compare equal, so the plain run must have produced something
        // first.
        QVERIFY(!runs.plain.tree.isEmpty());
        QCOMPARE(runs.noted.tree, runs.plain.tree);
        // Only the log counts them: no error line, so no message.
        QCOMPARE(runs.noted.errors, runs.plain.errors);
        QCOMPARE(runs.noted_logged, runs.added);
    }

    void xml_lists_and_link_count()
    {
        // A is the target of three links: two held by b and one by C. The lower case b shows which
        // lists keep the spelling and which hold upper case.
        const QString path = m_dir.path() + "/lists.xml";
        QVERIFY(testsupport::write_file(
            path, workbook(row(h(2), "F", "Element", "F") + row(h(3), "A", "Element", "a") + row(def, "P", "Position")
                           + row(h(3), "b", "Element", "b") + row(def, "A", "Link") + row(def, "A", "Link")
                           + row(h(3), "C", "Element", "c") + row(def, "A", "Link"))));
        ConvertVeltrisXml loader(m_tectora.get(), path, "Export", true);
        run_loader(loader);
        QCOMPARE(*loader.material_list, (QStringList{"A", "b", "C"}));
        QCOMPARE(*loader.material_upper_list, (QStringList{"A", "B", "C"}));
        // One entry for each link row, so the same target appears three times.
        QCOMPARE(*loader.link_list, (QStringList{"A", "A", "A"}));
        // One entry for each material that holds links, in upper case: b has two links and is
        // listed once.
        QCOMPARE(*loader.material_with_link_list, (QStringList{"B", "C"}));
        auto* material = dynamic_cast<Material*>(catalogtest::find_named(loader.cat_model, "A"));
        QVERIFY(material);
        // Counts link rows, not the materials holding them: 2 from b and 1 from C.
        QCOMPARE(material->used_by_links_count, 3);
        // Folders get their tooltips in a conversion only.
        QVERIFY(!catalogtest::find_named(loader.cat_model, "F")->toolTip().isEmpty());
    }

    // One code on thousands of materials: each takes the next free title in
    // turn, with its line, and links to the code are counted on the first.
    // (Each renaming searched every title taken so far: 10,000 took minutes.)
    void xml_one_code_on_many_materials()
    {
        const int count = 5000;
        const QString path = m_dir.path() + "/same.xml";
        QVERIFY(testsupport::write_veltris_same_code(path, count));
        QByteArray bytes = testsupport::read_file(path);
        // The generated export holds only the repeated code, so a holder with two links is put in
        // before the closing tag. Being followed by a link, L counts as a material, which is why
        // the lists hold count + 1 entries.
        bytes.replace("</Table>", row(h(3), "L", "Element", "holder") + row(def, "X", "Link", "to X")
                                      + row(def, "X", "Link", "to X") + "</Table>");
        QVERIFY(testsupport::write_file(path, bytes));
        ConvertVeltrisXml loader(m_tectora.get(), path, "Export", true);
        const Outcome outcome = run_loader(loader);
        QVERIFY(loader.run_ok);
        QCOMPARE(loader.material_list->size(), count + 1);
        QCOMPARE(loader.material_list->at(0), QString("X"));
        // The first material keeps the plain title, so the suffix equals the index in the list:
        // index 4999 holds X - 4999.
        QCOMPARE(loader.material_list->at(count - 1), QString("X - %1").arg(count - 1));
        // A line for each renaming: a few listed, the others counted.
        QCOMPARE(outcome.errors.size(), converter_error_lines_per_kind + 1);
        // The first renaming gives X - 1, so the last line that is listed has the limit itself as
        // its suffix.
        QCOMPARE(outcome.errors.at(converter_error_lines_per_kind - 1),
                 QString("Material : X a été renommé : X - %1").arg(converter_error_lines_per_kind));
        // 5000 materials need 4999 renamings; those beyond the limit are only counted here. The
        // check needs count - 1 to stay above the limit, or there would be no such last line.
        QCOMPARE(outcome.errors.last(), QString("%1 more lines of the same kind as the one above, not listed")
                                            .arg(count - 1 - converter_error_lines_per_kind));
        // Putting the titles into a set shows that no two are equal when case is ignored: 5000
        // materials plus L leave 5001.
        QCOMPARE(QSet<QString>(loader.material_upper_list->cbegin(), loader.material_upper_list->cend()).size(),
                 count + 1);
        QCOMPARE(*loader.material_with_link_list, QStringList{"L"});
        auto* first = dynamic_cast<Material*>(catalogtest::find_named(loader.cat_model, "X"));
        QVERIFY(first);
        QCOMPARE(first->used_by_links_count, 2);
    }

    void xml_unreadable()
    {
        const QString path = m_dir.path() + "/broken.xml";
        // The document breaks off inside a tag, so the reader fails before any row is complete.
        QVERIFY(testsupport::write_file(path, "<Workbook><Table><Row"));
        ConvertVeltrisXml loader(m_tectora.get(), path, "Export");
        const Outcome outcome = run_loader(loader);
        QVERIFY(!loader.run_ok);
        // A failed run must still report completion, and exactly once.
        QCOMPARE(outcome.completed, 1);
        QVERIFY(outcome.tree.isEmpty());
        QCOMPARE(outcome.errors.size(), 1);
        // Only the start of the line is compared; the rest is left open.
        QVERIFY(outcome.errors.first().startsWith("run -- "));
    }

    // Each case gives the rows below the headings, whether the run succeeds, the tree and the
    // error lines. An empty string in a row stands for a cell that is not written.
    void workbook_export_data()
    {
        using Rows = QVector<QStringList>;
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("errors");

        Creation& c = *m_creation;
        QStandardItemModel* units = m_tectora->model_units;
        // E1 is followed by another element and leaves nothing in the tree. The three P1 rows form
        // one component: the first sets 202, 208 and 203, the second repeats 202 and 203 with m3
        // and 99, which are ignored, and the third adds 209. The note and the link add no line.
        // The code m1 clashes with M1 and m2 with M2, so the title becomes m3, with no error line
        // for the change.
        QTest::newRow("elements, positions continued, notes and links")
            << Rows{{"", "Raumelement", "Export"},
                    {"E1", "Element", "only a group"},
                    {"M1", "Element", "Mat 1"},
                    {"P1", "Position", "Pos 1", "m2", "long text", "203", "", "", "12,5"},
                    {"P1", "Position", "Pos 1", "m3", "", "203", "", "", "99"},
                    {"P1", "Position", "Pos 1", "", "", "209", "", "", "x"},
                    {"", "Hinweis", "a note"},
                    {"M2", "Element", "Mat 2"},
                    {"M1", "Link", "to M1"},
                    {"m1", "Element", "again"},
                    {"Q", "Position", "q"}}
            << true
            << QStringList{"Folder Veltris | ",
                           "  Material M1 | Mat 1",
                           "    Component P1 | Pos 1",
                           "      " + shown(c, "202", "m2", units),
                           "      " + shown(c, "208", "long text"),
                           "      " + shown(c, "203", "12,5"),
                           "      " + shown(c, "209", "x"),
                           "  Material M2 | Mat 2",
                           "  Material m3 | again",  // M1 and M2 are taken
                           "    Component Q | q"}
            << QStringList{};
        // Rows with an unknown or empty type are reported and skipped, and the run still succeeds.
        QTest::newRow("bad type words")
            << Rows{{"M", "Element", "m"}, {"P", "Position", "p"}, {"X", "Unknown", "x"}, {"Y", "", "y"}}
            << true << QStringList{"Folder Veltris | ", "  Material M | m", "    Component P | p"}
            << QStringList{"get_row_datas -- the type Unknown is not known",
                           "get_row_datas -- the type cell holds no text"};
        // Unlike a bad type word, this ends the run as failed: M and Q are valid, yet neither is
        // read, and only the top folder is left.
        QTest::newRow("position before any element")
            << Rows{{"P", "Position", "p"}, {"M", "Element", "m"}, {"Q", "Position", "q"}} << false
            << QStringList{"Folder Veltris | "}
            << QStringList{"parse_excel -- the position P has no material"};
    }
    void workbook_export()
    {
        using Rows = QVector<QStringList>;
        QFETCH(Rows, rows);
        QFETCH(bool, ok);
        QFETCH(QStringList, tree);
        QFETCH(QStringList, errors);
        const QByteArray book = testsupport::make_xlsx([&rows](lxw_workbook* workbook) {
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Export");
            // The headings fill nine columns, which makes the sheet wide enough for the converter
            // even when the rows of a case are shorter; workbook_too_narrow covers a sheet without
            // them.
            const char* headings[] = {"Teilleistungsnummer", "Typ", "Text", "ME", "Langtext", "Nr", "G", "H", "Wert"};
            for (int column = 0; column < 9; ++column)
                worksheet_write_string(sheet, 0, lxw_col_t(column), headings[column], nullptr);
            for (int r = 0; r < rows.size(); ++r) {
                for (int column = 0; column < rows.at(r).size(); ++column) {
                    // The bytes are held in a variable so that the pointer from constData stays
                    // valid during the write.
                    const QByteArray text = rows.at(r).at(column).toUtf8();
                    // Skipping empty text leaves the cell out altogether, which is how a case gets
                    // a type cell without text. Row 0 holds the headings, so the data start at r +
                    // 1.
                    if (!text.isEmpty())
                        worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(column), text.constData(), nullptr);
                }
            }
        });
        QVERIFY(!book.isEmpty());
        const QString path = m_dir.path() + "/export.xlsx";
        QVERIFY(testsupport::write_file(path, book));
        // The last argument appears as the title of the top folder in the expected trees; the
        // sheet name Export does not.
        ConvertVeltrisExcel loader(m_tectora.get(), path, "Veltris");
        const Outcome outcome = run_loader(loader);
        QCOMPARE(loader.run_ok, ok);
        QCOMPARE(outcome.completed, 1);
        QCOMPARE(structure(outcome.tree), tree);
        QCOMPARE(outcome.errors, errors);
    }

    void workbook_too_narrow()
    {
        // Only columns 0 and 1 are used, so the one data row falls short of nine cells although
        // its code and type are valid.
        const QByteArray book = testsupport::make_xlsx([](lxw_workbook* workbook) {
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Export");
            worksheet_write_string(sheet, 0, 0, "Teilleistungsnummer", nullptr);
            worksheet_write_string(sheet, 1, 0, "M", nullptr);
            worksheet_write_string(sheet, 1, 1, "Element", nullptr);
        });
        const QString path = m_dir.path() + "/narrow.xlsx";
        QVERIFY(testsupport::write_file(path, book));
        ConvertVeltrisExcel loader(m_tectora.get(), path, "Veltris");
        const Outcome outcome = run_loader(loader);
        // A row that is too short is reported like a bad type word and does not fail the run.
        QVERIFY(loader.run_ok);
        QCOMPARE(outcome.errors, QStringList{"get_row_datas -- the row has fewer than 9 cells"});
    }

    void workbook_unreadable()
    {
        const QString path = m_dir.path() + "/broken.xlsx";
        // A workbook file is a zip archive, so plain text already fails on opening: one error line
        // and an empty tree, without even the top folder.
        QVERIFY(testsupport::write_file(path, "not a zip"));
        ConvertVeltrisExcel loader(m_tectora.get(), path, "Veltris");
        const Outcome outcome = run_loader(loader);
        QVERIFY(!loader.run_ok);
        QVERIFY(outcome.tree.isEmpty());
        QCOMPARE(outcome.errors.size(), 1);
    }
};

// The test class is declared in this source file, so the moc output with its meta-object code has
// to be included after it.
QTEST_MAIN(TestConvertVeltris)
#include "test_convert_veltris.moc"
