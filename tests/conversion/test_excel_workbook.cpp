// The Excel workbook: the export of a whole catalog read back by our reader
// and by openpyxl, the exported value of each editor kind, the sheet's row
// bound counted first, the writer's temporary files and a full disk, a
// failed export that leaves the previous file, and the reader's tree layout
// and flat component table as tables of rows.
#include "catalog/catalog_host.h"
#include "catalog/catalog_load.h"
#include "catalog/catalog_rows.h"
#include "conversion/convert_excel.h"
#include "foundation/input_bounds.h"
#include "conversion/export_excel.h"
#include "foundation/main_datas.h"
#include "foundation/tools_excel.h"
#include "host/tectora_attributes.h"
#include "platform/memory_workbook.h"
#include "platform/reasons.h"
#include "support/child_report.h"
#include "support/file_size_limit.h"
#include "support/converter_inputs.h"
#include "support/ordinary_user.h"
#include "support/python_modules.h"
#include "support/scripted_messages.h"
#include "support/small_file_system.h"
#include "support/test_env.h"
#include "support/workbook_files.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace catalogtest;
using testsupport::FileSizeLimit;
using testsupport::read_file;
using testsupport::write_file;

// One row of a test workbook: a QString is a text cell, an int or a double a
// number cell, an invalid QVariant no cell.
using SheetRows = QList<QVariantList>;
// QtTest keeps the cells of a data table by their metatype, so the alias is declared for addColumn
// and QFETCH in the treeLayout and componentTable tests. The macro specialises a template of Qt's
// and has to stand outside any namespace, hence before the anonymous one below.
Q_DECLARE_METATYPE(SheetRows)

namespace {

// Builds a workbook of one sheet in memory with libxlsxwriter. The result is empty when the
// workbook could not be made, which place_workbook checks for.
QByteArray workbook_of(const SheetRows& rows)
{
    return testsupport::make_xlsx([&rows](lxw_workbook* book) {
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        // The position in the lists is the position in the sheet, both from 0. An empty list
        // therefore writes nothing but still takes its row: in {{"83"}, {}, {"M1"}} the text M1
        // lands in the third row.
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows.at(r).size(); ++c) {
                const QVariant& value = rows.at(r).at(c);
                // The QVariant's own type decides the cell, not its look: "12" becomes a text cell
                // and 12 a number cell. The reader meets both, so the data tables have to choose
                // between them on purpose.
                if (value.userType() == QMetaType::QString)
                    worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), value.toString().toUtf8().constData(),
                                           nullptr);
                else if (value.isValid())
                    worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), value.toDouble(), nullptr);
            }
        }
    });
}

// What a reader run left behind. The model is a child of owner, so the bare pointer stays good as
// long as the Read lives and is freed with it. Moving a Read moves the owner's pointer and leaves
// the model where it is.
struct Read {
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    QStandardItemModel* model = nullptr;
    QStringList errors;
    bool ok = false;
};

// Runs the reader on one file and takes out its results before the local reader goes. A run that
// fails is returned like any other, with ok false, so that the callers can look at its errors and
// its empty model.
Read read_workbook(TectoraDatas* tectora, const QString& path)
{
    Read read;
    ConvertExcel reader(tectora, path, QStringLiteral("Bibliothèque"));
    reader.run();
    read.model = reader.cat_model;
    // The model is used without a null check: a refused workbook too has to leave a model, and the
    // failure tests then ask that it has no rows.
    read.model->setParent(read.owner.get());
    read.errors = reader.errors_list;
    read.ok = reader.run_ok;
    return read;
}

// Type, code and description of every element row, indented by depth; links left out.
void element_lines(const QStandardItem* item, int depth, QStringList& lines)
{
    // Rows are taken in their order in the model, so two lists are equal only if the order of
    // siblings is the same as well.
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem* cell = item->child(row, col_cat_value);
        const QString type = cell ? cell->data(user_data_type).toString() : QString();
        // Attribute and link rows are passed over here, as are rows without a value cell. They do
        // not disturb the order of the elements around them.
        if (type != folder_code && type != material_code && type != component_code)
            continue;
        // A row may have no description cell; it then reads as an empty description instead of
        // being dereferenced.
        const QStandardItem* description = item->child(row, col_cat_desc);
        // For a material M described "d M" directly under a top folder, depth is 1 and the line is
        // two blanks, the material type, then "M | d M".
        lines.append(QString(depth * 2, QLatin1Char(' ')) + type + QLatin1Char(' ') + cell->text() + QStringLiteral(" | ")
                     + (description ? description->text() : QString()));
        // Children hang under the first cell of the row, the one that carries the type, so the
        // descent goes on from that cell.
        element_lines(cell, depth + 1, lines);
    }
}

// Starts at the invisible root with depth 0, so the top folders are not indented and the root
// itself gives no line.
QStringList element_lines(const QStandardItemModel* model)
{
    QStringList lines;
    element_lines(model->invisibleRootItem(), 0, lines);
    return lines;
}

// The active sheet as openpyxl reads it: rows of cells, each a text, or
// "<type>" for a cell that is not a text, null cells as empty texts.
const char openpyxl_script[] = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1], read_only=True)
rows = []
for row in book.active.iter_rows(values_only=True):
    rows.append(["" if v is None else (v if isinstance(v, str) else "<%s>" % type(v).__name__) for v in row])
print(json.dumps({"sheets": len(book.sheetnames), "rows": rows}))
)";

// The first number of the host whose editor kind is option and that the
// predicate accepts, or an empty text.
QString number_of_kind(const TectoraDatas& tectora, const QString& option,
                       const std::function<bool(int)>& accept = [](int) { return true; })
{
    // The keys of the dictionary are texts. They are compared as numbers, since as texts "100"
    // would sort before "83"; the smallest one makes the choice the same at each run.
    QList<int> numbers;
    for (auto it = tectora.attributes_dict.cbegin(); it != tectora.attributes_dict.cend(); ++it) {
        if (it->option == option && accept(it.key().toInt()))
            numbers.append(it.key().toInt());
    }
    std::sort(numbers.begin(), numbers.end());
    // Callers have to test for the empty text: most fail on it, exportedValue skips its row.
    return numbers.isEmpty() ? QString() : QString::number(numbers.first());
}

// A catalog tree from indented lines, two blanks a level: "F name" a
// folder, "M name" a material, "C name" a component, "L name" a link, "A
// number" an attribute row of the element above ("A -" one without its
// number cell). Each material and component carries a text attribute naming
// its path.
void build_tree(QStandardItem* root, const QStringList& lines, const QString& text_number)
{
    // parents[d] is the item that takes a line of depth d, with the root at 0. After "F T", "  F
    // U", "    M T" it holds root, T, U and the material T.
    QVector<QStandardItem*> parents{root};
    QStringList path;
    for (const QString& line : lines) {
        // Two blanks make a level: "    M T" has 7 characters, 3 once trimmed, so depth is 2.
        // Trimming takes blanks at both ends, so a line must not end with one or its depth would
        // be counted wrong.
        const int depth = (line.size() - line.trimmed().size()) / 2;
        const QString kind = line.trimmed().left(1);
        const QString name = line.trimmed().mid(2);
        // Leaves the deeper branches behind. A "  F V" after the three lines above cuts the list
        // to root and T, so V goes into T. A line may lie at most one level below the last
        // element: a larger jump would pad the list with null parents.
        parents.resize(depth + 1);
        // The names are cut to the same depth as the parents, then the line's own name is added.
        // Names of attribute and link lines get in too, but the next line at their depth or above
        // cuts them off again.
        path = path.mid(0, depth);
        path.append(name);
        QStandardItem* parent = parents.at(depth);
        QStandardItem* element = nullptr;
        if (kind == "F") {
            element = add_folder(parent, name, "d " + name);
        } else if (kind == "M") {
            element = add_material(parent, name, "d " + name);
        } else if (kind == "C") {
            element = add_component(parent, name, "d " + name);
        } else if (kind == "A") {
            // A row of a single cell: the attribute has a value but no cell that could hold its
            // number.
            if (name == "-")
                parent->appendRow(QList<QStandardItem*>{new Attribute(QStringLiteral("x"))});
            else
                add_attribute(parent, name, QStringLiteral("x"));
            // An attribute or a link is never a parent, so it is not pushed. The next line can go
            // on at the same depth, under the same element.
            continue;
        } else {
            add_link(parent, name);
            continue;
        }
        // The path tells apart elements that share a code: a material X under R and A carries
        // "R/A/X". If the reader hung it under another parent of the same name, the value would no
        // longer fit its place.
        if (kind != "F")
            add_attribute(element, text_number, path.join('/'));
        // The element now stands at index depth + 1, ready for lines one level deeper.
        parents.append(element);
    }
}

// What an export did and told: its result, then each message with its
// icon and details, then the files opened; fields joined by U+001F.
QByteArray told_by_export(TectoraDatas* tectora, QStandardItemModel* model, const QString& target)
{
    // The scripted answer and the recording opener have to be in place before the next object is
    // made, because ExportExcel does its whole work in its constructor, end message and opening of
    // the file included.
    testsupport::ScriptedMessages messages;
    messages.answer(MessageButton::Ok);
    testsupport::RecordingOpener opener;
    const ExportExcel exported(tectora, model, target);
    // The fields come in a fixed order that callers read by index: 0 the result, then message,
    // warning flag and details for each message, and last the number of files opened. One message
    // thus makes five fields.
    QStringList told{exported.result ? "exported" : "not exported"};
    for (const auto& call : messages.calls())
        told << call.message << (call.options.icone_avertissement ? "warning" : "no warning")
             << call.options.details.toString();
    told << QString::number(opener.urls().size()) + " opened";
    // The texts hold line breaks, commas and colons, so the fields are joined by a control
    // character. Plain bytes also let the whole report come back from a child process.
    return told.join(QChar(0x1f)).toUtf8();
}

// What a failed export told, as told_by_export gives it.
QStringList failure_told(const QString& details)
{
    // The five fields of an export that failed with one message: a warning is shown, and no file
    // is opened afterwards. The details are what differs from one failure to the next.
    return {"not exported", QStringLiteral("Une erreur est survenue. Le catalogue n'a pas été exporté vers Excel."),
            "warning", details, "0 opened"};
}

// Every entry of a folder, hidden ones and folders included.
QStringList folder_entries(const QString& folder)
{
    // Hidden entries matter because the writer's private folder begins with a dot. Sorting by name
    // puts that folder before "Export.xlsx", on which the test of the killed export relies.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A material that counts the reads of its text, as the rows are made from it.
class ReadCountedMaterial : public Material {
public:
    using Material::Material;
    // QStandardItem::text() asks data() for the display role, and data() is virtual, so a code
    // read through text() is counted here as well.
    QVariant data(int role) const override
    {
        // Other roles are not counted. Looking at the type of an item, as a count of rows may do,
        // leaves the number at 0.
        if (role == Qt::DisplayRole)
            ++reads;
        return Material::data(role);
    }
    // Mutable because data() is const. The tests read it directly and set it back to 0 between two
    // steps.
    mutable int reads = 0;
};

// A folder of materials, each with its description: two rows a material.
std::unique_ptr<QStandardItemModel> materials_model(int materials)
{
    // Each material gives its own row and one for its description, and the folder gives two as
    // well. With the header, 50 materials make 1 + 2 + 100 = 103 rows.
    std::unique_ptr<QStandardItemModel> model(new_catalog_model());
    Folder* folder = add_folder(model->invisibleRootItem(), "F", "Dossier");
    // Numbers are padded to six digits, so M000007 and M000042 have the same length and sort in
    // the order they were made.
    for (int m = 0; m < materials; ++m)
        add_material(folder, QStringLiteral("M%1").arg(m, 6, 10, QLatin1Char('0')), QStringLiteral("Ouvrage %1").arg(m));
    return model;
}

}  // namespace

// Exports a catalog, reads the file back and compares both sides as rows or as trees; other tests
// give the reader hand-made sheets, or make the export fail on purpose. QtTest calls init and
// cleanup around each data row, so a row has its own folder, while the home and the host are
// shared by all. Tests that lower the global row bounds leave it to cleanup to put them back.
class TestExcelWorkbook : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    // Made after m_home and released before it.
    std::unique_ptr<TectoraDatas> m_tectora;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Ends with a slash, so file names are appended to it directly.
    QString m_folder;

    // Writes the rows as a file in the test's folder. The name is more than a label: in a
    // component table the reader names its top folder after the file, so "Liste.xlsx" gives
    // "Folder Liste" in the expected trees.
    QString place_workbook(const SheetRows& rows, const QString& name = QStringLiteral("Liste.xlsx"))
    {
        const QByteArray bytes = workbook_of(rows);
        // A workbook that could not be built and one that could not be written both give an empty
        // path, which the callers check before they read.
        if (bytes.isEmpty() || !write_file(m_folder + name, bytes))
            return QString();
        return m_folder + name;
    }

private Q_SLOTS:
    // Runs once before the first test. If the host cannot be made, QtTest runs none of the tests,
    // so they use m_tectora without checking it.
    void initTestCase()
    {
        m_home = std::make_unique<SampleHome>(false);
        m_tectora = sample_host(QStringLiteral("2025"));
        QVERIFY(m_tectora);
    }
    void cleanupTestCase()
    {
        // The reverse of the order in initTestCase: the host goes first, while the home it was
        // made in still stands.
        m_tectora.reset();
        m_home.reset();
    }
    // A new folder for each data row, so the files a row leaves cannot show up in the folder
    // listings of the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path() + QStringLiteral("/");
    }
    void cleanup()
    {
        m_dir.reset();
        // Both functions give references to process-wide values that some tests lower. QtTest
        // calls cleanup even after a check that failed or a skip, so a bound of a few rows never
        // reaches the next test.
        excel_sheet_limits() = excel_default_sheet_limits;
        excel_export_row_bound() = excel_max_rows;
    }

    void demoCatalogExportedAndReadBack()
    {
        // The demo catalog, on a copy.
        const QString catalog = m_folder + QStringLiteral("Demo.xml");
        QVERIFY(testsupport::copy_file(platform::sample_folder() + QStringLiteral("catalogs/Demo.xml"), catalog));
        CatalogLoad loader(m_tectora.get(), catalog, QStringLiteral("Demo"));
        QObject owner;
        loader.run();
        QStandardItemModel* original = loader.cat_model;
        if (original)
            original->setParent(&owner);
        QVERIFY(original);
        const QStringList original_elements = element_lines(original);
        // Guards the comparisons further down: two nearly empty lists would be equal without
        // showing much.
        QVERIFY(original_elements.size() > 50);

        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        testsupport::RecordingOpener opener;
        const QString target = m_folder + QStringLiteral("export/Demo.xlsx");
        // The target lies in a folder of its own, made here before the export.
        QVERIFY(QDir().mkpath(m_folder + QStringLiteral("export")));
        const ExportExcel exported(m_tectora.get(), original, target);
        QVERIFY2(exported.result, qPrintable(exported.error_text));
        // A successful export tells one thing, at its end, with the icon of success, and then asks
        // to open the workbook it wrote. The opener records that request.
        QCOMPARE(messages.calls().size(), 1);
        QVERIFY(messages.calls().at(0).options.icone_valide);
        QCOMPARE(opener.urls(), QList<QUrl>{QUrl::fromLocalFile(target)});

        // The rows written: header, then one row per element, link and defined attribute.
        const ExcelRows rows = exported.export_model();
        // From here on, rows is the reference for three checks: openpyxl's view of the file, the
        // number of links in the message, and the rows made from the model read back.
        QCOMPARE(rows.first(), (QStringList{"Type", "Parent", "Attribute", "Value"}));
        // A description is written as the catalog holds it, its line break included.
        const QStringList two_lines = {"Attribute", QStringLiteral("Ouvrages composés"), "207",
                                       "Ouvrages qui reprennent d'autres ouvrages par des liens\nExemples de liens"};
        QVERIFY(rows.contains(two_lines));
        int link_rows = 0;
        // Adds 1 for each row whose type is a link; the comparison counts as 0 or 1.
        for (const QStringList& row : rows)
            link_rows += row.first() == link_code;
        // The demo catalog has to hold links, or the second line of the end message would not be
        // tested.
        QVERIFY(link_rows > 0);
        // The end message says that the links do not come back, and how many.
        const QStringList message = messages.calls().at(0).message.split('\n');
        QCOMPARE(message.size(), 2);
        QCOMPARE(message.at(0), QStringLiteral("L'export s'est correctement déroulé!"));
        QVERIFY2(message.at(1).startsWith(QStringLiteral("Liens non repris : %1.").arg(link_rows)),
                 qPrintable(message.at(1)));

        // openpyxl, apart from our reader, sees one sheet of exactly those texts.
        const QString python = testsupport::python_with(QStringLiteral("openpyxl"));
        // A warning and not QSKIP: a skip would leave the function here and lose the check by our
        // own reader below.
        if (python.isEmpty()) {
            qWarning("python3-openpyxl is not installed: the independent check of the workbook is left out");
        } else {
            QProcess process;
            process.start(python, {QStringLiteral("-c"), QString::fromUtf8(openpyxl_script), target});
            // False after a minute, or if the interpreter did not start; either way the output is
            // not looked at.
            QVERIFY(process.waitForFinished(60000));
            QCOMPARE(process.exitCode(), 0);
            const QJsonObject seen = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
            QCOMPARE(seen.value("sheets").toInt(), 1);
            const QJsonArray seen_rows = seen.value("rows").toArray();
            QCOMPARE(seen_rows.size(), rows.size());
            for (int r = 0; r < rows.size(); ++r) {
                QStringList cells;
                // The script turns a cell that is not a text into its type in angle brackets. A
                // 207 written as a number would arrive as "<int>" and differ from "207", so this
                // also checks that all cells are texts.
                for (const QJsonValue& cell : seen_rows.at(r).toArray())
                    cells.append(cell.toString());
                QCOMPARE(cells, rows.at(r));
            }
        }

        // Our reader gives back every folder, material and component in order,
        // with its description, and every exported attribute value.
        const Read read = read_workbook(m_tectora.get(), target);
        QVERIFY(read.ok);
        QCOMPARE(read.errors, QStringList());
        // Descriptions keep their line breaks (the folder "Ouvrages composés" has one).
        QVERIFY(std::any_of(original_elements.cbegin(), original_elements.cend(),
                            [](const QString& line) { return line.contains(QLatin1Char('\n')); }));
        // Elements first, as a short list that is easy to compare; the attributes follow with the
        // rows below.
        QCOMPARE(element_lines(read.model), original_elements);
        ExcelRows original_without_links;
        for (const QStringList& row : rows) {
            if (row.first() != link_code)
                original_without_links.append(row);
        }
        // Without a model and a target at construction, the object serves for its rows alone: the
        // catalog is set afterwards, and export_model() makes the rows from it.
        ExportExcel rows_of(m_tectora.get(), nullptr, QString());
        rows_of.catalog_model = read.model;
        // Exporting the model read back must give the first export minus its links. This covers
        // what element_lines leaves out: attribute numbers, values and the parent each row names.
        QCOMPARE(rows_of.export_model(), original_without_links);
    }

    // Whatever the names, the export reads back to the same tree: the parent
    // of each row is looked for along the path being read, so a folder or
    // material named like an ancestor or a sibling takes nothing meant for
    // another. Links are the only rows that do not come back.
    void exportReadsBack_data()
    {
        QTest::addColumn<QStringList>("tree");
        // The row of V names T as its parent when the last T read is a material. The reader has to
        // go back up to the folder T, or V would be refused or lost.
        QTest::newRow("material named as its grandparent, then a sibling folder")
            << QStringList{"F T", "  F U", "    M T", "  F V", "    M V1", "      C V1-C1"};
        QTest::newRow("folder named as its parent, holding materials")
            << QStringList{"F T", "  F T", "    M A", "    M T", "      C T", "  F X", "    M B"};
        QTest::newRow("material named as its folder, then other materials")
            << QStringList{"F A", "  M A", "    C A", "    C c1", "  M B", "  M A"};
        // The codes alone cannot tell these materials apart. Their order, their components x and y
        // and the path held in their text attribute show whether each stayed in its own folder.
        QTest::newRow("siblings with equal codes")
            << QStringList{"F R", "  F A", "    M X", "      C x", "    M X", "      C y", "  F A", "    M X",
                           "F R", "  F A", "    M Z"};
        QTest::newRow("the same name at every level")
            << QStringList{"F A", "  F A", "    M A", "      C A", "      C A", "    M A", "  F B", "    M A",
                           "      C B"};
        // A folder with nothing below it leaves no child row to confirm it, and G and E come back
        // a second time under another parent.
        QTest::newRow("empty folders")
            << QStringList{"F E", "F F", "  F G", "  F H", "    M m", "  F G", "F E", "  F E", "    M E"};
        // After the component at the seventh level the tree climbs back in steps, to C, to B and
        // then to A, with names such as A, B, D and E used again on the way down.
        QTest::newRow("a deep tree whose material is named as the top folder")
            << QStringList{"F A", "  F B", "    F C", "      F D", "        F E", "          M A", "            C B",
                           "            C E", "        F F", "          M D", "      F G", "    F H", "  F I",
                           "    M C"};
        // Component d comes after a link row and must still join material A. The links name
        // another material, their own material and the folder.
        QTest::newRow("links left out, their materials whole")
            << QStringList{"F F", "  M A", "    C c", "    L B", "    C d", "  M B", "    L A", "    L F"};
    }
    void exportReadsBack()
    {
        QFETCH(QStringList, tree);
        // The attribute number that build_tree fills with the path. 83 is the code and is not
        // exported, 207 is the description each element has already, so either would mix with rows
        // made by other means.
        const QString text_number = number_of_kind(*m_tectora, code_attr_str, [](int n) {
            return !attribute_number_is_user(n) && n != 83 && n != 207;
        });
        QVERIFY(!text_number.isEmpty());
        std::unique_ptr<QStandardItemModel> original(new_catalog_model());
        build_tree(original->invisibleRootItem(), tree, text_number);

        ExportExcel exporter(m_tectora.get(), nullptr, QString());
        exporter.catalog_model = original.get();
        const ExcelRows rows = exporter.export_model();
        QByteArray bytes;
        QString error;
        // Makes the bytes straight from the rows, without the messages and the opening of the file
        // that come with an export. On failure, error holds the reason shown by the check.
        QVERIFY2(excel_export_bytes(rows, &bytes, &error), qPrintable(error));
        const QString path = m_folder + QStringLiteral("Export.xlsx");
        QVERIFY(write_file(path, bytes));

        const Read read = read_workbook(m_tectora.get(), path);
        QVERIFY(read.ok);
        QCOMPARE(read.errors, QStringList());
        // The names of the links are not in these lines, so the tree read back can be compared
        // with the original as it is.
        QCOMPARE(element_lines(read.model), element_lines(original.get()));
        ExcelRows without_links;
        for (const QStringList& row : rows) {
            if (row.first() != link_code)
                without_links.append(row);
        }
        // The same exporter is used a second time, now on the tree read back; its rows must be the
        // first ones without the links.
        exporter.catalog_model = read.model;
        QCOMPARE(exporter.export_model(), without_links);
        // Only a catalog with links hears about them.
        QCOMPARE(excel_export_end_message(rows) == QStringLiteral("L'export s'est correctement déroulé!"),
                 rows.size() == without_links.size());
    }

    // The index is the second cell of an attribute row, next to its value: "-1" stands where the
    // value is not an entry of a list. The user flag asks for a number in the range of user
    // attributes.
    void exportedValue_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("user");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("cell");
        QTest::newRow("fixed list: the index, not the text")
            << code_attr_combo_int << false << "Gros œuvre" << "2" << "2";
        // Three rows for one rule: "1" and "true" are exported as 1, and another text, even "oui",
        // as 0.
        QTest::newRow("check box ticked") << code_attr_chk << false << "1" << "-1" << "1";
        QTest::newRow("check box true") << code_attr_chk << false << "true" << "-1" << "1";
        QTest::newRow("check box anything else") << code_attr_chk << false << "oui" << "-1" << "0";
        // The line breaks vanish and nothing takes their place: "@229@", CR LF, "*1.05", LF, "+1"
        // becomes "@229@*1.05+1".
        QTest::newRow("formula: line breaks removed, not blanked")
            << code_attr_formule_str << false << "@229@\r\n*1.05\n+1" << "-1" << "@229@*1.05+1";
        // The formula itself is not exported for this kind: "@229@*2" gives 1.
        QTest::newRow("user formula: 1") << code_attr_formule_float << true << "@229@*2" << "-1" << "1";
        QTest::newRow("text: unchanged") << code_attr_str << false << "  a\tb  " << "-1" << "  a\tb  ";
    }
    void exportedValue()
    {
        QFETCH(QString, kind);
        QFETCH(bool, user);
        QFETCH(QString, value);
        QFETCH(QString, index);
        QFETCH(QString, cell);
        // Number 83 is ruled out because its rows are left out of an export, and the expected row
        // would then be missing whatever the value.
        QString number = number_of_kind(*m_tectora, kind, [user](int n) {
            return attribute_number_is_user(n) == user && n != 83;
        });
        // The kinds depend on the attributes the sample host defines; a kind without a number
        // there has nothing to test.
        if (number.isEmpty())
            QSKIP("the sample defines no attribute of that kind");

        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        Folder* folder = add_folder(model->invisibleRootItem(), "F", "Dossier");
        Material* material = add_material(folder, "M", "Ouvrage");
        material->appendRow(attribute_row(number, value, index));
        // This row and the next must not appear in the export: the host defines no attribute
        // 19999, and the code 83 is already the value of the material's own row.
        material->appendRow(attribute_row("19999", "sans définition"));
        material->appendRow(attribute_row("83", "M"));
        add_link(material, "M2");

        ExportExcel exporter(m_tectora.get(), nullptr, QString());
        exporter.catalog_model = model.get();
        // Elements put their code under Value and their parent's code under Parent. Attribute rows
        // name the element they belong to, and a link has its material as parent and no attribute
        // number. Of the four rows added to the material, two remain: the tested one and the link.
        const ExcelRows expected = {{"Type", "Parent", "Attribute", "Value"},
                                    {"Folder", "", "", "F"},
                                    {"Attribute", "F", "207", "Dossier"},
                                    {"Material", "F", "", "M"},
                                    {"Attribute", "M", "207", "Ouvrage"},
                                    {"Attribute", "M", number, cell},
                                    {"Link", "M", "", "M2"}};
        QCOMPARE(exporter.export_model(), expected);
    }

    // A catalog whose export passes 200,000 rows (where the reader used to
    // stop) is written, checked and read back whole, every material with its
    // attributes. bench_convert --export-excel does the same for 30,000
    // materials, near the sheet's 1,048,576 rows.
    void exportOfManyRowsReadsBack()
    {
        QStringList numbers;
        for (auto it = m_tectora->attributes_dict.cbegin(); it != m_tectora->attributes_dict.cend(); ++it) {
            const int number = it.key().toInt();
            if (it->option == code_attr_str && !attribute_number_is_user(number) && number != 83 && number != 207)
                numbers.append(it.key());
        }
        // Any fixed choice will do, so the numbers stay texts here; sorting and keeping at most
        // eight makes the catalog the same at each run.
        std::sort(numbers.begin(), numbers.end());
        numbers = numbers.mid(0, 8);
        QVERIFY(numbers.size() >= 2);
        // A material makes 2 + n rows: its own, its description and n attributes. With 8
        // attributes that is 200000 / 10 + 1000 = 21000 materials and 210000 rows, with 2 it is
        // 51000 materials and 204000 rows. The extra 1000 also covers what the whole division
        // drops.
        const int materials = 200000 / (2 + numbers.size()) + 1000;
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        Folder* folder = add_folder(model->invisibleRootItem(), "F", "Dossier");
        for (int m = 0; m < materials; ++m) {
            Material* material = add_material(folder, QStringLiteral("M%1").arg(m, 6, 10, QLatin1Char('0')),
                                              QStringLiteral("Ouvrage %1").arg(m));
            // The value holds both the attribute number and the material's, so a value read into
            // the wrong row or column shows as a difference. qAsConst keeps the loop from
            // detaching the list.
            for (const QString& number : qAsConst(numbers))
                add_attribute(material, number, QStringLiteral("v%1-%2").arg(number).arg(m));
        }

        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        testsupport::RecordingOpener opener;
        const QString target = m_folder + QStringLiteral("Grand.xlsx");
        const ExportExcel exported(m_tectora.get(), model.get(), target);
        QVERIFY2(exported.result, qPrintable(exported.error_text));
        const ExcelRows rows = exported.export_model();
        // Makes sure that the sizes chosen above do pass the limit the test is about.
        QVERIFY(rows.size() > 200000);

        const Read read = read_workbook(m_tectora.get(), target);
        QVERIFY(read.ok);
        QCOMPARE(read.errors, QStringList());
        // A quick count before the full comparison: the folder has one child row for each material
        // and its own description row.
        QCOMPARE(read.model->item(0)->rowCount(), materials + 1);  // its 207 row first
        ExportExcel rows_of(m_tectora.get(), nullptr, QString());
        rows_of.catalog_model = read.model;
        QVERIFY(rows_of.export_model() == rows);
    }

    // The rows are counted before any is made, exactly as the export writes
    // them (the header counts, rows it leaves out do not): one row past the
    // bound is refused at once, without a row made, naming the count and the
    // bound, and leaves the previous file, as by the writer itself; a catalog
    // at the bound is written whole.
    void rowsPastTheBoundRefusedAtOnce_data()
    {
        // The trees are small on purpose: the bound is lowered to fit each one, so a count that is
        // off by one is enough to fail.
        QTest::addColumn<QStringList>("tree");
        QTest::newRow("one folder") << QStringList{"F A"};
        QTest::newRow("nested elements and links")
            << QStringList{"F A", "  F B", "    M C", "      C D", "      L E", "    M E", "  F G", "    C H"};
        // Each kind of row that an export leaves out, under folders, materials and components.
        // Counting one of them would make the count larger than the rows written.
        QTest::newRow("attribute rows left out: no definition, the code, no number cell")
            << QStringList{"F A", "  A 19999", "  A 83", "  A -", "  M B", "    A 19999", "    L C", "    C D",
                           "      A -", "      A 83"};
    }
    void rowsPastTheBoundRefusedAtOnce()
    {
        QFETCH(QStringList, tree);
        const QString text_number = number_of_kind(*m_tectora, code_attr_str, [](int n) {
            return !attribute_number_is_user(n) && n != 83 && n != 207;
        });
        QVERIFY(!text_number.isEmpty());
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        build_tree(model->invisibleRootItem(), tree, text_number);
        // Stands last in the catalog, in a folder Z after the tree of the data row. The model owns
        // it once its row is appended; the pointer is kept to read its counter.
        auto* counted = new ReadCountedMaterial(QStringLiteral("Compté"));
        add_folder(model->invisibleRootItem(), QStringLiteral("Z"))
            ->appendRow(element_row(counted, material_code, QStringLiteral("Ouvrage compté")));
        ExportExcel rows_of(m_tectora.get(), nullptr, QString());
        rows_of.catalog_model = model.get();
        const int rows = rows_of.export_model().size();
        // The count made without building rows has to agree with the rows built, header included.
        // The refusal and its message rest on this number.
        QCOMPARE(rows_of.export_row_count(), qint64(rows));
        // Shows that making rows does read the item's text, so the 0 checked after the refused
        // export means that no row was made from it.
        QVERIFY(counted->reads > 0);
        counted->reads = 0;

        const QString folder = m_folder + QStringLiteral("out/");
        const QString target = folder + QStringLiteral("Export.xlsx");
        QVERIFY(write_file(target, "previous bytes"));
        // The smallest excess: the catalog has one row more than the sheet may hold.
        excel_export_row_bound() = rows - 1;
        const QStringList told =
            QString::fromUtf8(told_by_export(m_tectora.get(), model.get(), target)).split(QChar(0x1f));
        // Both numbers are written with the digit grouping of the user's locale, so the expected
        // text goes through QLocale too.
        QCOMPARE(told, failure_told(QStringLiteral("Le fichier %1 n'a pas pu être écrit : %2 lignes ne tiennent pas "
                                                   "dans une feuille Excel, qui en compte au plus %3")
                                        .arg(target, QLocale().toString(rows), QLocale().toString(rows - 1))));
        // The refusal came from the count alone. The check after it shows the old file untouched,
        // and the listing that no temporary file or folder stays beside it.
        QCOMPARE(counted->reads, 0);
        QCOMPARE(read_file(target), QByteArray("previous bytes"));
        QCOMPARE(folder_entries(folder), QStringList{"Export.xlsx"});
        // Rows handed to the writer itself meet the same bound.
        QByteArray bytes;
        QString error;
        // Here the rows exist already, so the bound is met inside the writer, which also gets the
        // folder for its temporary files.
        QVERIFY(!excel_export_bytes(rows_of.export_model(), &bytes, &error, folder));
        // The export's details are "Le fichier … n'a pas pu être écrit", " : " and the reason.
        // Taking the text after the first " : " leaves the reason, which must be word for word the
        // writer's own.
        QCOMPARE(error, told.at(3).section(QStringLiteral(" : "), 1));
        QVERIFY(bytes.isEmpty());

        // The bound is inclusive: with as many rows allowed as the catalog has, the same export
        // goes through.
        excel_export_row_bound() = rows;
        QCOMPARE(QString::fromUtf8(told_by_export(m_tectora.get(), model.get(), target)).split(QChar(0x1f)).first(),
                 QString("exported"));
        const Read read = read_workbook(m_tectora.get(), target);
        QVERIFY(read.ok);
        QCOMPARE(element_lines(read.model), element_lines(model.get()));
    }

    // The writer's temporary files go into a private folder beside the
    // target, gone after: nothing is made in the shared temporary folder.
    void nothingMadeInTheTemporaryFolder()
    {
        const QString temporary = m_folder + QStringLiteral("tmp");
        const QString folder = m_folder + QStringLiteral("out");
        QVERIFY(QDir().mkpath(temporary));
        QVERIFY(QDir().mkpath(folder));
        // qgetenv gives an empty value both for a variable that is unset and for one that is
        // empty, so its presence is noted apart and put back as it was.
        const bool had_tmpdir = qEnvironmentVariableIsSet("TMPDIR");
        const QByteArray old_tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary));
        // A failed check returns from the function at once; the guard restores the variable on
        // that way out too, for the tests that follow.
        const auto restore = qScopeGuard([&] {
            if (had_tmpdir)
                qputenv("TMPDIR", old_tmpdir);
            else
                qunsetenv("TMPDIR");
        });
        // A listing after the export cannot show a file that was made and removed in between, but
        // the kernel's events do. Non-blocking, so that the reading loop below ends when the queue
        // is empty instead of waiting.
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        const auto close_watch = qScopeGuard([watch] { ::close(watch); });
        // Files moved into the folder count as well as files created there; either would mean that
        // the shared temporary folder was used.
        const int in_temporary = ::inotify_add_watch(watch, QFile::encodeName(temporary).constData(),
                                                     IN_CREATE | IN_MOVED_TO);
        // In the target's folder creations are enough: the private folder is looked for, and the
        // workbook itself may appear.
        const int in_folder = ::inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE);
        QVERIFY(in_temporary >= 0 && in_folder >= 0);

        std::unique_ptr<QStandardItemModel> model = materials_model(50);
        const QString target = folder + QStringLiteral("/Export.xlsx");
        const QByteArray told = told_by_export(m_tectora.get(), model.get(), target);
        QVERIFY2(told.startsWith("exported"), told.constData());

        QStringList made_in_temporary;
        QStringList folders_made_beside;
        // The events are read in place through a cast, so the buffer needs the alignment of the
        // structure.
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            // One read gives as many whole events as fit. With nothing left it returns -1, which
            // ends the loop.
            const ssize_t got = ::read(watch, buffer, sizeof buffer);
            if (got <= 0)
                break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // len is the room taken by the name with its padding of null bytes, or 0 when the
                // event has no name. decodeName stops at the first null byte.
                const QString name = event->len ? QFile::decodeName(event->name) : QString();
                // Any entry made in the temporary folder is kept, but beside the target only
                // folders are: a plain file there, such as the workbook, is expected.
                if (event->wd == in_temporary)
                    made_in_temporary.append(name);
                else if (event->mask & IN_ISDIR)
                    folders_made_beside.append(name);
                // Events differ in length: the fixed part plus len bytes. A step of the fixed size
                // alone would land inside a name.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        QCOMPARE(made_in_temporary, QStringList());
        // One private folder for the whole export, known by the start of its name. The two
        // listings below then show that it is gone and that nothing stayed in either place.
        QCOMPARE(folders_made_beside.size(), 1);
        QVERIFY2(folders_made_beside.first().startsWith(".~quillon-workbook-"), qPrintable(folders_made_beside.first()));
        QCOMPARE(folder_entries(folder), QStringList{"Export.xlsx"});
        QCOMPARE(folder_entries(temporary), QStringList());
    }

    // An export killed while the workbook is being packed leaves its
    // private folder beside the target; the next export into that folder
    // removes it and writes its workbook whole.
    void killedExportLeavesNothingForTheNext()
    {
        const QString folder = m_folder + QStringLiteral("out");
        const QString target = folder + QStringLiteral("/Export.xlsx");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(write_file(target, "previous bytes"));
        std::unique_ptr<QStandardItemModel> model = materials_model(50);
        // The export runs in a child process, since it is to be killed. The hook is set in the
        // child as well and so does not touch the exports this process makes later.
        const QByteArray killed = testsupport::run_in_child([&] {
            // SIGKILL cannot be caught: no destructor runs and nothing is tidied up, as in a real
            // sudden end.
            platform::set_workbook_closing([](const QString&) { ::kill(::getpid(), SIGKILL); });
            return told_by_export(m_tectora.get(), model.get(), target);
        });
        // The report of the export is replaced by how the child ended, which shows that the hook
        // was reached before the export could return.
        QCOMPARE(killed, QByteArray("child killed by signal 9"));
        const QStringList left = folder_entries(folder);
        // The private folder and the previous workbook. The name that begins with a dot sorts
        // first, so left.first() is the folder.
        QCOMPARE(left.size(), 2);
        QVERIFY2(left.first().startsWith(".~quillon-workbook-"), qPrintable(left.join(", ")));
        QCOMPARE(read_file(target), QByteArray("previous bytes"));

        // Made in this process, where no hook is set. This export has to clear the folder of the
        // dead one and also replace the old bytes.
        const QByteArray told = told_by_export(m_tectora.get(), model.get(), target);
        QVERIFY2(told.startsWith("exported"), told.constData());
        QCOMPARE(folder_entries(folder), QStringList{"Export.xlsx"});
        const Read read = read_workbook(m_tectora.get(), target);
        QVERIFY(read.ok);
        QCOMPARE(read.errors, QStringList());
        ExportExcel rows_of(m_tectora.get(), nullptr, QString());
        rows_of.catalog_model = model.get();
        const ExcelRows written = rows_of.export_model();
        // 50 materials give 103 rows, so the comparison below is not one of two empty exports.
        QVERIFY(written.size() > 100);
        rows_of.catalog_model = read.model;
        QVERIFY(rows_of.export_model() == written);
    }

    // A disk too full for the writer's temporary files is told as such, not
    // as what the reader met in the parts cut short: the sheet's part needs
    // more room than there is, while the packed workbook would fit.
    void fullDiskToldAsSuch_data()
    {
        QTest::addColumn<bool>("small_file_system");
        QTest::addColumn<int>("reason");
        // The same shortage met in two ways: a write past the process's file size limit fails with
        // EFBIG, one on a full file system with ENOSPC. The message has to give the reason that
        // applies.
        QTest::newRow("the process's file size limit") << false << EFBIG;
        QTest::newRow("a full file system") << true << ENOSPC;
    }
    void fullDiskToldAsSuch()
    {
        QFETCH(bool, small_file_system);
        QFETCH(int, reason);
        // 262144 bytes, used both as the file size limit and as the size of the small file system.
        constexpr qint64 room = 256 * 1024;
        const QString folder = m_folder + QStringLiteral("disk");
        const QString target = folder + QStringLiteral("/Export.xlsx");
        QVERIFY(QDir().mkpath(folder));
        // 3000 materials make 6003 rows: too much for the room as the unpacked part of the sheet,
        // little once compressed.
        std::unique_ptr<QStandardItemModel> model = materials_model(3000);
        // The workbook itself would fit.
        {
            ExportExcel rows_of(m_tectora.get(), nullptr, QString());
            rows_of.catalog_model = model.get();
            QByteArray bytes;
            QString error;
            QVERIFY2(excel_export_bytes(rows_of.export_model(), &bytes, &error), qPrintable(error));
            // The packed workbook stays under 131072 bytes, half the room. A failure further down
            // therefore comes from the temporary files and not from the workbook.
            QVERIFY(bytes.size() < room / 2);
        }

        // Its result, the previous file and what the folder holds after.
        const auto run = [&] {
            // The previous file is written inside the run, so that it lies on the same file system
            // as the export, also when that is the small one. A failure here is returned as a
            // text, since the run may take place in another process.
            if (!write_file(target, "previous bytes"))
                return QByteArray("previous file not written");
            QByteArray report;
            {
                // The limit holds for the export alone and is lifted at the end of this block,
                // before the report is put together.
                std::unique_ptr<FileSizeLimit> limit;
                if (!small_file_system)
                    limit = std::make_unique<FileSizeLimit>(room);
                report = told_by_export(m_tectora.get(), model.get(), target);
            }
            // U+001E separates the three parts, because the first of them already uses U+001F
            // between its own fields.
            return report + '\x1e' + read_file(target) + '\x1e' + folder_entries(folder).join('/').toUtf8();
        };
        const QByteArray report = small_file_system ? testsupport::run_on_small_file_system(folder, room, run) : run();
        // Compared before the report is split: without the right to mount, there is no export to
        // judge.
        if (report == testsupport::small_file_system_unavailable)
            QSKIP("this system lets no test mount a file system of its own");
        const QList<QByteArray> parts = report.split('\x1e');
        QCOMPARE(parts.size(), 3);
        QCOMPARE(QString::fromUtf8(parts.at(0)).split(QChar(0x1f)),
                 failure_told(QStringLiteral("Le fichier %1 n'a pas pu être écrit : %2")
                                  .arg(target, platform::system_reason(reason))));
        QCOMPARE(parts.at(1), QByteArray("previous bytes"));
        // Nothing but the old workbook remains, so the private folder is removed on this failure
        // too.
        QCOMPARE(parts.at(2), QByteArray("Export.xlsx"));
    }

    // What was not done, and why, naming the file or the element.
    void failedExportKeepsThePreviousFile_data()
    {
        // The expected details hold <target> where the path belongs, because the folder of the
        // test does not exist yet when the table is made.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("details");
        QTest::newRow("open in another program") << "held" << "Le fichier <target> est ouvert dans un autre programme.";
        QTest::newRow("no room for the bytes")
            << "full" << "Le fichier <target> n'a pas pu être écrit : " + platform::system_reason(EFBIG);
        // The details are compared by their beginning, so this text may stop within the number,
        // whose digit grouping depends on the locale.
        QTest::newRow("a value longer than a cell")
            << "long"
            << "Le fichier <target> n'a pas pu être écrit : la valeur de l'attribut 207 de l'élément « F » dépasse 32";
        // Exported by an ordinary user onto a workbook they may not write.
        QTest::newRow("a read-only workbook")
            << "read-only"
            << "Le fichier <target> n'a pas pu être écrit : " + platform::system_reason(EACCES) + " : <target>";
    }
    void failedExportKeepsThePreviousFile()
    {
        QFETCH(QString, fault);
        QFETCH(QString, details);
        const QString folder = m_folder + QStringLiteral("out/");
        const QString target = folder + QStringLiteral("Export.xlsx");
        details.replace("<target>", target);
        QVERIFY(write_file(target, "previous bytes"));
        int fd = -1;
        if (fault == "held") {
            // The lock of flock belongs to the open file and not to the process. Held through this
            // descriptor, it stands in the way of the export's own opening of the file, as another
            // program's would.
            fd = ::open(QFile::encodeName(target).constData(), O_RDONLY);
            QVERIFY(fd >= 0);
            QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        }
        std::unique_ptr<FileSizeLimit> limit;
        // Set after the previous file has been written, so it weighs on the export alone. A
        // thousand bytes are too few for even this small workbook.
        if (fault == "full")
            limit = std::make_unique<FileSizeLimit>(1000);
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        // The description is attribute 207 of folder F, which is what the message has to name. One
        // character more than a cell may hold is the smallest value to be refused.
        add_folder(model->invisibleRootItem(), "F", fault == "long" ? QString(excel_max_text + 1, 'x') : "Dossier");

        // What the export did and told: its result, then each message with its details, then the files opened.
        const auto run = [&] {
            testsupport::ScriptedMessages messages;
            messages.answer(MessageButton::Ok);
            testsupport::RecordingOpener opener;
            const ExportExcel exported(m_tectora.get(), model.get(), target);
            QStringList told{exported.result ? "exported" : "not exported"};
            for (const auto& call : messages.calls())
                told << call.message << (call.options.icone_avertissement ? "warning" : "no warning")
                     << call.options.details.toString();
            told << QString::number(opener.urls().size()) + " opened";
            return told.join(QChar(0x1f)).toUtf8();
        };
        if (fault == "read-only") {
            // File permissions do not hold back the superuser, so a read-only file proves nothing
            // if the tests run as root. The whole folder is handed over because the ordinary user
            // has to reach the file and work beside it.
            QVERIFY(::chmod(QFile::encodeName(target).constData(), 0444) == 0);
            QVERIFY(testsupport::give_to_ordinary_user(m_dir->path()));
        }
        const QStringList told =
            QString::fromUtf8(fault == "read-only" ? testsupport::run_as_ordinary_user(run) : run()).split(QChar(0x1f));
        // Closing the descriptor also gives up the lock.
        if (fd >= 0)
            ::close(fd);
        // Lifted before the checks, which may themselves write to a log file.
        limit.reset();

        // One message and no more. The size comes first because the checks below take the fields
        // by index.
        QCOMPARE(told.size(), 5);
        QCOMPARE(told.at(0), QString("not exported"));
        QCOMPARE(told.at(1), QStringLiteral("Une erreur est survenue. Le catalogue n'a pas été exporté vers Excel."));
        QCOMPARE(told.at(2), QString("warning"));
        QVERIFY2(told.at(3).startsWith(details), qPrintable(told.at(3)));
        QCOMPARE(told.at(4), QString("0 opened"));
        QCOMPARE(read_file(target), QByteArray("previous bytes"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Export.xlsx"});
    }

    void treeLayout_data()
    {
        QTest::addColumn<SheetRows>("rows");
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("errors");

        // Row numbers in the expected errors are those of the sheet, counted from 1 with this
        // header as row 1: the first data row is row 2.
        const QVariantList header = {"Type", "Parent", "Attribute", "Value"};
        // The titles are matched without regard to case, blanks or order, and the columns follow
        // them: F stands under VALUE. In the expected lines an element shows code, description and
        // 83, an attribute value, index and number. An element without a description still gets an
        // empty 207 row.
        QTest::newRow("header in any case and order, with blanks")
            << SheetRows{{" VALUE ", "type", "Parent ", " ATTRIBUTE"}, {"F", "Folder", QVariant(), QVariant()}}
            << QStringList{"Folder F |  | 83", "  Attribute  | -1 | 207"} << QStringList();
        // Both materials name A as parent. When B is read, the last A is a material, which cannot
        // hold another, so the folder has to be found again.
        QTest::newRow("material named like its folder does not take the next material")
            << SheetRows{header,
                         {"Folder", "", "", "A"},
                         {"Material", "A", "", "A"},
                         {"Material", "A", "", "B"}}
            << QStringList{"Folder A |  | 83", "  Attribute  | -1 | 207", "  Material A |  | 83",
                           "    Attribute  | -1 | 207", "  Material B |  | 83", "    Attribute  | -1 | 207"}
            << QStringList();
        // Folder A already holds folder B when material M comes in row 5, and folders and
        // materials do not mix in one folder. The two attributes of M then have no element to go
        // to; their equal errors are told once, with the count.
        QTest::newRow("folder holding a folder refuses a material; its attributes are reported")
            << SheetRows{header,
                         {"Folder", "", "", "A"},
                         {"Attribute", "A", "207", "Dossier A"},
                         {"Folder", "A", "", "B"},
                         {"Material", "A", "", "M"},
                         {"Attribute", "M", "207", "perdu"},
                         {"Attribute", "M", "202", "m2"}}
            << QStringList{"Folder A | Dossier A | 83", "  Attribute Dossier A | -1 | 207", "  Folder B |  | 83",
                           "    Attribute  | -1 | 207"}
            << QStringList{"load_material_excel -- row 5: the parent refused the element 2",
                           "load_material_excel -- error object (\u00D7 2)"};
        // Row 2 is an attribute with no element before it. " 0207" is read as 207 and sets the
        // description of M, "12a" in row 6 is reported and left out, and the numbers 19999 and 12
        // are taken as written. The type words may be French or English.
        QTest::newRow("attribute before any element; numbers as text with zeros; a bad number")
            << SheetRows{header,
                         {"Attribute", "", "207", "rien"},
                         {"Dossier", "", "", "F"},
                         {"Ouvrage", "F", "", "M"},
                         {"attribute", "M", " 0207", "Mur"},
                         {"Attribute", "M", "12a", "x"},
                         {"Attribute", "M", 19999, 12}}
            << QStringList{"Folder F |  | 83", "  Attribute  | -1 | 207", "  Material M | Mur | 83",
                           "    Attribute Mur | -1 | 207", "    Attribute 12 | -1 | 19999"}
            << QStringList{"load_material_excel -- error object",
                           "load_material_excel -- row 6: the attribute number \"12a\" is not a whole number"};
        // The component after the link names M as its parent and still finds it, so a link row
        // must leave the reader's current place alone.
        QTest::newRow("a link row makes nothing and reports nothing")
            << SheetRows{header,
                         {"Folder", "", "", "F"},
                         {"Material", "F", "", "M"},
                         {"Link", "M", "", "X"},
                         {"Component", "M", "", "C"}}
            << QStringList{"Folder F |  | 83", "  Attribute  | -1 | 207", "  Material M |  | 83",
                           "    Attribute  | -1 | 207", "    Component C |  | 83", "      Attribute  | -1 | 207"}
            << QStringList();
        // The folder's code and the material's parent are both the number 12, and both have to
        // become the text "12" for the parent to be found; 12.5 keeps its decimals.
        QTest::newRow("codes written as numbers")
            << SheetRows{header, {"Folder", QVariant(), QVariant(), 12}, {"Material", 12, QVariant(), 12.5}}
            << QStringList{"Folder 12 |  | 83", "  Attribute  | -1 | 207", "  Material 12.5 |  | 83",
                           "    Attribute  | -1 | 207"}
            << QStringList();
        // The failed search tells its own line and the row another. The attribute m3 is then
        // dropped and not given to M, the last element that was made, and folder G is read as
        // usual after it.
        QTest::newRow("parent not found: the row and its attributes are left out")
            << SheetRows{header,
                         {"Folder", "", "", "F"},
                         {"Material", "F", "", "M"},
                         {"Attribute", "M", "202", "m2"},
                         {"Component", "Z", "", "C"},
                         {"Attribute", "C", "202", "m3"},
                         {"Folder", "", "", "G"}}
            << QStringList{"Folder F |  | 83", "  Attribute  | -1 | 207", "  Material M |  | 83",
                           "    Attribute  | -1 | 207", "    Attribute m2 | 5 | 202", "Folder G |  | 83",
                           "  Attribute  | -1 | 207"}
            << QStringList{"get_parent -- the search reached the top without finding Z",
                           "load_material_excel -- row 5: parent not found: Z", "load_material_excel -- error object"};
        // The first word for a material begins with a Latin m, the second is Cyrillic throughout.
        // They look alike but differ as texts, and both have to be known, in capitals too.
        QTest::newRow("Russian words as the lists spell them and wholly in Cyrillic")
            << SheetRows{header,
                         {"папка", "", "", "F"},
                         {QString::fromUtf8("mатериал"), "F", "", "M1"},
                         {QString::fromUtf8("материал"), "F", "", "M2"},
                         {QString::fromUtf8("КОМПОНЕНТ"), "M2", "", "C"},
                         {QString::fromUtf8("атрибут"), "C", "207", "Компонент"}}
            << QStringList{"Folder F |  | 83",         "  Attribute  | -1 | 207",
                           "  Material M1 |  | 83",      "    Attribute  | -1 | 207",
                           "  Material M2 |  | 83",      "    Attribute  | -1 | 207",
                           "    Component C | Компонент | 83", "      Attribute Компонент | -1 | 207"}
            << QStringList();
    }
    void treeLayout()
    {
        QFETCH(SheetRows, rows);
        QFETCH(QStringList, tree);
        QFETCH(QStringList, errors);
        const QString path = place_workbook(rows);
        QVERIFY(!path.isEmpty());
        const Read read = read_workbook(m_tectora.get(), path);
        QVERIFY(read.ok);
        // The dump shows attribute rows with their index and number, which element_lines leaves
        // out. The errors are compared as a whole list, so their order and their repeat counts
        // matter too.
        QCOMPARE(dump(read.model->invisibleRootItem()), tree);
        QCOMPARE(read.errors, errors);
    }

    void componentTable_data()
    {
        QTest::addColumn<SheetRows>("rows");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("errors");

        // An empty cell makes no attribute row, a row without any value read no component.
        QTest::newRow("code, description, numbers in order, names, groups, unknown names and empty cells")
            << SheetRows{{"19999", "207", 83, "Unité", "141", "pas un attribut"},
                         {2.5, "Mur", "M1", "m2", "Calque", "x"},
                         {12, QVariant(), "M2", QVariant(), QVariant(), QVariant()},
                         {},
                         {"", "", "M3"},
                         {QVariant(), QVariant(), QVariant(), QVariant(), "Calque", "x"},
                         {7}}
            << true
            << QStringList{"Folder Liste |  | 83",
                           "  Attribute  | -1 | 207",
                           "  Component M1 | Mur | 83",
                           "    Attribute Mur | -1 | 207",
                           "    Attribute m2 | 5 | 202",
                           "    Attribute 2.500 | -1 | 19999",
                           "  Component M2 |  | 83",
                           "    Attribute  | -1 | 207",
                           "    Attribute 12 | -1 | 19999",
                           "  Component M3 |  | 83",
                           "    Attribute  | -1 | 207",
                           "  Component  |  | 83",
                           "    Attribute  | -1 | 207",
                           "    Attribute 7 | -1 | 19999"}
            << QStringList{"load_component_excel -- number not found"};
        // The code column is known by the text "83" as it stands. A zero in front, which the tree
        // layout accepts in its attribute numbers, makes it another title here, and without a code
        // column nothing is read.
        QTest::newRow("083 is not the code column")
            << SheetRows{{"083", "207"}, {"M1", "Mur"}} << false << QStringList() 
            << QStringList{"load_component_excel -- 83 not in columns_base"};
        // A fifth title is enough for the sheet not to be taken as the tree layout. Read as a
        // component table, none of its five titles is an attribute, hence the count, and the code
        // column is missing.
        QTest::newRow("the tree layout's titles and a fifth column")
            << SheetRows{{"Type", "Parent", "Attribute", "Value", "Note"}, {"Folder", "", "", "F", ""}} << false
            << QStringList()
            << QStringList{"load_component_excel -- number not found (\u00D7 5)",
                           "load_component_excel -- 83 not in columns_base"};
        // "202" and "Unité" are the same attribute. The first column wins: m2 is kept, m3 is
        // dropped with an error, and the run still counts as a success.
        QTest::newRow("a number named twice")
            << SheetRows{{"83", "202", "Unité"}, {"M1", "m2", "m3"}} << true
            << QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207", "  Component M1 |  | 83",
                           "    Attribute  | -1 | 207", "    Attribute m2 | 5 | 202"}
            << QStringList{"load_component_excel -- number in columns_dict"};
        // A header cell that does not exist fails the run, while in the next row a cell of blanks
        // ends the header quietly: the column 202 after it is not read, and m2 does not appear.
        QTest::newRow("an empty header cell before the last column")
            << SheetRows{{"83", QVariant(), "202"}, {"M1", "", "m2"}} << false << QStringList()
            << QStringList{"run -- the header cell of column 2 is not a text"};
        QTest::newRow("a blank header cell ends the header")
            << SheetRows{{"83", "  ", "202"}, {"M1", "", "m2"}} << true
            << QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207", "  Component M1 |  | 83",
                           "    Attribute  | -1 | 207"}
            << QStringList();
        QTest::newRow("an empty sheet") << SheetRows{} << false << QStringList()
                                        << QStringList{"run -- colum_count == 0"};
    }
    void componentTable()
    {
        QFETCH(SheetRows, rows);
        QFETCH(bool, ok);
        QFETCH(QStringList, tree);
        QFETCH(QStringList, errors);
        const QString path = place_workbook(rows);
        QVERIFY(!path.isEmpty());
        // No layout is chosen here: the reader tells a component table from the tree layout by its
        // header row.
        const Read read = read_workbook(m_tectora.get(), path);
        QCOMPARE(read.ok, ok);
        // Attributes come in the order of their numbers and not of the columns: in the first table
        // 202 precedes 19999, whose column is the first. The number 2.5 reads as "2.500", while 12
        // stays "12".
        QCOMPARE(dump(read.model->invisibleRootItem()), tree);
        QCOMPARE(read.errors, errors);
    }

    // One cell far down under a header of many attribute columns makes one
    // component and nothing else: empty cells make no attribute row, and
    // the rows without any value in between make nothing.
    void farRowUnderAWideHeader()
    {
        const QString path = m_folder + QStringLiteral("loin.xlsx");
        QVERIFY(testsupport::write_xlsx_far_row(path, 300, 2000));
        const Read read = read_workbook(m_tectora.get(), path);
        QVERIFY(read.ok);
        QCOMPARE(read.errors, QStringList());
        // The top folder has the name of the file, loin.xlsx. The one component has its empty
        // description row and none for the many other columns of the header.
        QCOMPARE(dump(read.model->invisibleRootItem()),
                 (QStringList{"Folder loin |  | 83", "  Attribute  | -1 | 207", "  Component Loin |  | 83",
                              "    Attribute  | -1 | 207"}));
    }

    // A sheet longer than a sheet may keep is read up to there, in either
    // layout, with a line that says where.
    void sheetLongerThanKept_data()
    {
        QTest::addColumn<bool>("tree_layout");
        QTest::addColumn<int>("components");
        // Of the 50 rows kept, the header takes one and leaves 49 components. In the tree layout
        // the folder has a row too, which leaves 48.
        QTest::newRow("component table") << false << 49;
        QTest::newRow("tree layout") << true << 48;
    }
    void sheetLongerThanKept()
    {
        QFETCH(bool, tree_layout);
        QFETCH(int, components);
        // Lowered so that a sheet of 200 components passes it; cleanup puts the usual limits back.
        excel_sheet_limits().rows = 50;
        const QString path = m_folder + QStringLiteral("lignes.xlsx");
        QVERIFY(testsupport::write_xlsx_component_rows(path, 200, tree_layout));
        const Read read = read_workbook(m_tectora.get(), path);
        QVERIFY(read.ok);
        QCOMPARE(read.errors, QStringList{"run -- " + path
                                          + ":xl/worksheets/sheet1.xml: plus de 50 lignes : la feuille est lue "
                                            "jusqu'à la ligne 50"});
        QCOMPARE(read.model->rowCount(), 1);
        const QStandardItem* folder = read.model->item(0);
        QCOMPARE(folder->rowCount(), components + 1);  // its 207 row first
        // The last child is at index components, after the description row. In either layout it
        // comes from row 50, the last one read, whose component is C0000049.
        QCOMPARE(folder->child(components, 0)->text(), QStringLiteral("C%1").arg(49, 7, 10, QLatin1Char('0')));
    }

    // A cell longer than a catalog value cuts the sheet there, with a line,
    // as soon as it passes the bound: the text is never held whole.
    void cellLongerThanAValue()
    {
        const QString path = m_folder + QStringLiteral("long.xlsx");
        // A thousand bytes more than a value may have, so that the cell is cut for its length and
        // not for a near miss.
        QVERIFY(testsupport::write_xlsx_long_value(path, qint64(catalog_value_max_bytes) + 1000));
        const Read read = read_workbook(m_tectora.get(), path);
        // A cut sheet is still a success: what was read before the cut is kept and the error line
        // tells where it stopped.
        QVERIFY(read.ok);
        QCOMPARE(read.errors, QStringList{"run -- " + path
                                          + QStringLiteral(":xl/worksheets/sheet1.xml: une cellule de plus de %1 octets "
                                                           "de texte : la feuille est lue jusqu'à la ligne 3")
                                                .arg(catalog_value_max_bytes)});
        QCOMPARE(read.model->rowCount(), 1);
        // Its 207 row first; the row of the long cell keeps the cells before it.
        const QStandardItem* folder = read.model->item(0);
        QCOMPARE(folder->child(1, 0)->text(), QStringLiteral("C0"));
        QCOMPARE(folder->child(1, 1)->text(), QStringLiteral("avant"));
        // C2 lies beyond the cut and must not appear anywhere in the folder, not just be missing
        // at its usual place.
        for (int row = 0; row < folder->rowCount(); ++row)
            QVERIFY(folder->child(row, 0)->text() != QLatin1String("C2"));
    }

    // A chain of folders, each in the one before, is cut where a catalog
    // would be nested too deep: the nodes and rows are built recursively.
    void chainOfFoldersCutAtTheDepthBound()
    {
        const QString path = m_folder + QStringLiteral("chaine.xlsx");
        // Two folders more than the depth allows, so the chain goes on after the first one that is
        // refused.
        QVERIFY(testsupport::write_xlsx_folder_chain(path, converter_max_depth + 2));
        const Read read = read_workbook(m_tectora.get(), path);
        QVERIFY(read.ok);
        const auto name = [](int level) { return QStringLiteral("F%1").arg(level, 6, 10, QLatin1Char('0')); };
        // Level 1 is in row 2, below the header, so the first refused level, converter_max_depth +
        // 1, is in row converter_max_depth + 2. Only the first error is compared, as the folders
        // after it lose their parent; value(0) gives an empty text if there is none.
        QCOMPARE(read.errors.value(0), QStringLiteral("load_material_excel -- row %1: the element %2 would lie more "
                                                     "than %3 levels deep; it is left out")
                                          .arg(converter_max_depth + 2)
                                          .arg(name(converter_max_depth + 1))
                                          .arg(converter_max_depth));
        int depth = 0;
        const QStandardItem* item = read.model->invisibleRootItem();
        // Follows the last child down. A folder's description row comes first, so a last child
        // that begins with F is the next folder; at the end of the chain the empty description row
        // stops the walk.
        while (item->rowCount() > 0 && item->child(item->rowCount() - 1)->text().startsWith('F')) {
            item = item->child(item->rowCount() - 1);
            // Raised before it is used, as the names begin at level 1. The order of the whole
            // chain is checked on the way.
            QCOMPARE(item->text(), name(++depth));
        }
        QCOMPARE(depth, converter_max_depth);
    }

    // A workbook of a few kilobytes whose sheet unpacks to far more is
    // refused by the archive's ratio, before its sheet is read whole.
    void workbookUnpackingFarBeyondItsSize()
    {
        const QString path = m_folder + QStringLiteral("rempli.xlsx");
        // The shift turns the bytes that are free of the ratio into whole mebibytes, and one more
        // passes them: 4 MiB free would give a sheet of 5.
        QVERIFY(testsupport::write_xlsx_filled(path, int(zip_unpacked_ratio_free_bytes >> 20) + 1));
        const qint64 size = QFileInfo(path).size();
        // The packed size times the allowed ratio stays below the free amount, so it is the free
        // amount that bounds this archive, and that is the number the message below must give.
        QVERIFY(size * zip_unpacked_max_ratio < zip_unpacked_ratio_free_bytes);
        const Read read = read_workbook(m_tectora.get(), path);
        QVERIFY(!read.ok);
        QCOMPARE(read.model->rowCount(), 0);
        QCOMPARE(read.errors.size(), 1);
        // The end of the line is compared, since what comes before it names the file.
        QVERIFY2(read.errors.first().endsWith(QStringLiteral(": l'archive décompressée ferait plus de %1 octets (%2 fois "
                                                              "ses propres %3 octets, au plus %4) : archive refusée")
                                                  .arg(zip_unpacked_ratio_free_bytes)
                                                  .arg(zip_unpacked_max_ratio)
                                                  .arg(size)
                                                  .arg(zip_unpacked_max_bytes)),
                 qPrintable(read.errors.first()));
    }

    // A workbook that cannot be read at all says why, and names the file.
    void unreadableWorkbook_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a workbook") << QByteArray("PK not really") << QString();
        // A null content stands for a file that is not made at all, and the text "<folder>" in the
        // next row for a folder of that name.
        QTest::newRow("missing") << QByteArray() << QStringLiteral(" : aucun fichier ou dossier de ce nom");
        QTest::newRow("a folder") << QByteArray("<folder>")
                                  << QStringLiteral(" : pas un fichier ordinaire : un dossier");
    }
    void unreadableWorkbook()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString path = m_folder + "faux.xlsx";
        // Neither branch runs for the null content, so the path stays free and the reader meets a
        // missing file.
        if (content == "<folder>")
            QVERIFY(QDir().mkpath(path));
        else if (!content.isNull())
            QVERIFY(write_file(path, content));
        const Read read = read_workbook(m_tectora.get(), path);
        QVERIFY(!read.ok);
        QCOMPARE(read.model->rowCount(), 0);
        QCOMPARE(read.errors.size(), 1);
        const QString error = read.errors.first();
        // The file is named right after the fixed words, and the reason, where the table gives
        // one, has to close the line.
        QVERIFY2(error.startsWith("run -- le classeur n'a pas pu être lu : " + path), qPrintable(error));
        QVERIFY2(error.endsWith(reason), qPrintable(error));
    }
};

// Supplies main(), which makes the application object and runs the private slots. The class is
// declared in this source file and not in a header, so the moc output is included after it.
QTEST_MAIN(TestExcelWorkbook)
#include "test_excel_workbook.moc"
