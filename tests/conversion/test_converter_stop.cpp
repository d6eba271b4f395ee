// A stop asked of a reader: every converter of the table, and the catalog
// reader, ends its run at once through its usual end (the model handed over,
// stopped() told), without building a material or component; run without
// a stop, the same input gives elements and says how far the run went.
#include "catalog/catalog_load.h"
#include "catalog/hierarchy_items.h"
#include "convert_support.h"
#include "conversion/converter_table.h"
#include "foundation/main_datas_resources.h"
#include "support/workbook_files.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using namespace converttest;

namespace {

// A workbook whose active sheet holds these texts, row by row.
QByteArray workbook(const QVector<QVector<const char*>>& rows)
{
    // Cells are written as text, digits included, so the 83 and 207 of a heading row reach the
    // reader as strings. A null entry leaves its cell unwritten, and a row may be shorter than the
    // others, as the one holding just A.B is under seven headings. No sheet name is passed, so the
    // library gives its default one.
    return testsupport::make_xlsx([&rows](lxw_workbook* book) {
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows.at(r).size(); ++c) {
                if (rows.at(r).at(c))
                    worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), rows.at(r).at(c), nullptr);
            }
        }
    });
}

// Describes one row for vw_table. The cid names the row and the pid the row it hangs from, empty
// at the top. The code fills both ctx and ktx, and the unit stays empty unless given.
VwRecord record(const char* typ, const char* cid, const char* pid, const char* code, const char* unit = "")
{
    VwRecord row;
    row.typ = typ;
    row.cid = cid;
    row.pid = pid;
    row.ctx = code;
    row.ktx = code;
    row.dim = unit;
    return row;
}

// A file with one entry: three heading lines, then the entry, with CRLF line ends.
QByteArray kat(const QByteArray& line)
{
    return "LOMAT KATALOG\r\nVersion 4.2\r\n===========\r\n" + line + "\r\n";
}

// Builds an SQLite price list with one chain down to a component. Level 2 (A1) points to level 1
// (A) by PUNTLIVART, and article A1.001 to level 2 by PUNT_LIVELLOART. A1.001.a has 1 in
// PUNTARTPADRE, the rowid SQLite gives the first article, since that table declares no key. The
// result is false when the database does not open or a statement fails; the && chain stops at the
// first failure.
bool price_list(const QString& path)
{
    const QString connection = QStringLiteral("stop-") + path;
    bool ok = false;
    {
        // The inner block ends the life of the database and query objects before removeDatabase is
        // called. With one of them still alive, Qt warns that the connection is in use and its
        // queries stop working. The path in the connection name keeps connections to different
        // files apart.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            ok = query.exec("CREATE TABLE FLivelliArt (ID_Uni INTEGER, PUNTLIVART INTEGER, CODLIVART TEXT, "
                            "NOMELIVART1 TEXT)")
                 && query.exec("INSERT INTO FLivelliArt VALUES (1, 0, 'A', 'Chap A')")
                 && query.exec("INSERT INTO FLivelliArt VALUES (2, 1, 'A1', 'Sub A')")
                 && query.exec("CREATE TABLE FElencoPrezzi (CODICEARTICOLO_NF TEXT, DESCRIZIONE1 TEXT, "
                               "PUNTARTPADRE INTEGER, PUNT_LIVELLOART INTEGER, UM1 TEXT, PREZZO1 REAL)")
                 && query.exec("INSERT INTO FElencoPrezzi VALUES ('A1.001', 'Mur', NULL, 2, NULL, NULL)")
                 && query.exec("INSERT INTO FElencoPrezzi VALUES ('A1.001.a', 'Beton', 1, NULL, 'm2', 7.5)");
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// A spreadsheet document whose rows differ by their style name: a heading row, then an H1, an H2
// and an H3 row, then the position P1 in the Default style that the heading also has. P1 comes
// last, after the rows it belongs under.
QByteArray veltris_xml()
{
    const auto row = [](const QByteArray& style, const QByteArray& code, const QByteArray& word,
                        const QByteArray& text) -> QByteArray {
        // An empty code still writes a cell. Left out, the word and the text would each move one
        // column to the left and stand under the wrong heading.
        const QByteArray first = code.isEmpty() ? QByteArray("<Cell/>") : "<Cell><Data>" + code + "</Data></Cell>";
        return "<Row ss:StyleID=\"VELTRIS_STYLE_" + style + "\">" + first + "<Cell><Data>" + word
               + "</Data></Cell><Cell><Data>" + text + "</Data></Cell></Row>\n";
    };
    return "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
           "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet><Table>\n"
           + row("Default", "Code", "Typ", "Text") + row("H1", "", "Raumelement", "Murs")
           + row("H2", "F", "Element", "Murs") + row("H3", "A", "Element", "Mur A")
           + row("Default", "P1", "Position", "Brique") + "</Table></Worksheet></Workbook>\n";
}

// Counts materials and components at any depth below the item, the item itself not included.
// Folders add nothing but are still descended into, so a folder in a folder with one material
// gives 1. Attribute rows are left out, which lets a model hold other items and still count 0.
int elements(const QStandardItem* item)
{
    int count = 0;
    for (int row = 0; row < item->rowCount(); ++row) {
        // QStandardItem returns null for a cell that was never set, so the child is tested before
        // its type is read.
        const QStandardItem* child = item->child(row, 0);
        if (!child)
            continue;
        if (child->type() == MyQstandardItem::MaterialType || child->type() == MyQstandardItem::ComponentType)
            ++count;
        count += elements(child);
    }
    return count;
}

}  // namespace

// The host is opened once, and each data row works in a folder of its own. For a row, input()
// writes the smallest source its reader can turn into an element, and stops_at_once() reads that
// source twice, first to the end and then with a stop standing.
class TestConverterStop : public QObject, private ConverterFolder {
    Q_OBJECT

    // Writes the input of a kind; its path (a folder for Lomat).
    QString input(const QString& kind, const QString& name)
    {
        // The two parts are joined without a separator, so m_folder has to end with one.
        const QString path = m_folder + name;
        // Lomat is read from a folder, where the code of a line is the name of the next file:
        // chapters.KAT lists 01, 01.KAT lists 011, and 011.KAT holds the material M001. The path
        // is returned with its closing slash.
        if (kind == bdd_type_lomat) {
            QDir().mkpath(path);
            testsupport::write_file(path + "/chapters.KAT", kat("01  Gros oeuvre"));
            testsupport::write_file(path + "/01.KAT", kat("011 Maconnerie"));
            testsupport::write_file(path + "/011.KAT", kat("M001 m2 Mur en blocs"));
            return path + "/";
        }
        QByteArray bytes;
        // Each branch has to yield at least one material or component, or the full run fails its
        // count. The workbook branch must stand before the plain Excel one, which takes any other
        // extension as delimited text. The MXDB branch returns at once, as SQLite has already
        // written its file. A kind added to the data rows needs a branch here: without one, an
        // empty file is written.
        if (kind == bdd_type_rekon)
            bytes = vw_table({record("X", "R", "", ""), record("E", "F1", "", "Gros"), record("E", "M1", "F1", "Mur"),
                              record("P", "C1", "M1", "Bloc", "m2")});
        else if (kind == bdd_type_rekon_c)
            bytes = vw_table({record("X", "R", "", ""), record("O", "O1", "", "Dossier"),
                              record("P", "C1", "O1", "Bloc", "m2")});
        else if (kind == bdd_type_excel && name.endsWith(".xlsx"))
            bytes = workbook({{"83", "207"}, {"C1", "Bloc"}, {"C2", "Brique"}});
        else if (kind == bdd_type_excel)
            bytes = "83;207\nM1;Mur\nM2;Dalle\n";
        else if (kind == bdd_type_mxdb)
            return price_list(path) ? path : QString();
        else if (kind == bdd_type_fav)
            bytes = "<?xml version=\"1.0\"?>\n<HLV_FAVORITES><HLV_ATTRIB_SET><ATTRIB><IFNR>83</IFNR><VALUE>W1</VALUE>"
                    "</ATTRIB></HLV_ATTRIB_SET></HLV_FAVORITES>\n";
        else if (kind == bdd_type_synermi)
            bytes = "<?xml version=\"1.0\"?>\n<Synermi><Folder name=\"Gros oeuvre\"><Material name=\"EXT-1\" "
                    "description=\"Mur\" unit=\"m2\"/></Folder></Synermi>\n";
        else if (kind == bdd_type_xpwe)
            bytes = "<?xml version=\"1.0\"?>\n<PweDocumento><PweMisurazioni><PweElencoPrezzi>"
                    "<EPItem><Tariffa>A</Tariffa><DesRidotta>Opere</DesRidotta></EPItem>"
                    "<EPItem><Tariffa>A01</Tariffa><DesRidotta>Murature</DesRidotta></EPItem>"
                    "<EPItem><Tariffa>A01.01</Tariffa><DesRidotta>Muratura</DesRidotta><UnMisura>m2</UnMisura>"
                    "</EPItem></PweElencoPrezzi></PweMisurazioni></PweDocumento>\n";
        else if (kind == bdd_type_team_system_xml)
            bytes = "<?xml version=\"1.0\"?>\n<six:Documento xmlns:six=\"six.xsd\"><six:prezzario>"
                    "<six:prodotto prdId=\"A\"><six:prdDescrizione breve=\"Edile\"/></six:prodotto>"
                    "<six:prodotto prdId=\"A01\"><six:prdDescrizione breve=\"Murature\"/></six:prodotto>"
                    "<six:prodotto prdId=\"A01.01\"><six:prdDescrizione breve=\"Blocchi\"/></six:prodotto>"
                    "<six:prodotto prdId=\"A01.01.00001\"><six:prdDescrizione breve=\"Twelve\"/></six:prodotto>"
                    "<six:prodotto prdId=\"A01.01.00001.a\"><six:prdDescrizione breve=\"Comp\"/></six:prodotto>"
                    "</six:prezzario></six:Documento>\n";
        else if (kind == bdd_type_team_system_xlsx)
            bytes = workbook({{"Codice", "Breve", "Estesa", "-", "UM", "Prezzo", "INCIDENZA CATEGORIE\n(%)"},
                              {"A.B"}, {"A", "Edile"}, {"A01", "Murature"}, {"A01.01.1", "Eight"},
                              {"A01.01.1.01", "Eleven", "Eleven long"}, {"A01.01.1.01.01", "Fourteen", "", "", "m2"}});
        else if (kind == bdd_type_veltris)
            bytes = veltris_xml();
        else if (kind == bdd_type_veltris_xlsx)
            bytes = workbook({{"Teilleistungsnummer", "Typ", "Text", "ME", "Langtext", "Nr", "G", "H", "Wert"},
                              {"M", "Element", "m", "", "", "", "", "", ""},
                              {"P", "Position", "p", "", "", "", "", "", ""}});
        else if (kind == bdd_type_xml)
            bytes = "<?xml version='1.0' encoding='UTF-8'?>\n<TectoraCatalog Region=\"FR\" version=\"1.0\">"
                    "<Node name=\"Murs\"><Group name=\"MAT-A\"><GroupDef><Attribute id=\"83\" value=\"MAT-A\"/>"
                    "</GroupDef></Group></Node></TectoraCatalog>\n";
        // A write that fails gives an empty path, which the caller checks before it makes a
        // reader.
        return testsupport::write_file(path, bytes) ? path : QString();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(open_host()); }
    void cleanupTestCase() { close_host(); }
    // A new folder for each data row, since rows reuse names: both Rekon rows write a VW1.DBF with
    // different records.
    void init() { QVERIFY(new_folder()); }
    void cleanup() { drop_folder(); }

    // One row per reader and input form. Excel stands twice because the extension chooses between
    // two converters, while one outside XML kind stands for the group that ConvertExtern reads.
    void stops_at_once_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("Rekon") << bdd_type_rekon << "VW1.DBF";
        QTest::newRow("Rekon component") << bdd_type_rekon_c << "VW1.DBF";
        QTest::newRow("Lomat") << bdd_type_lomat << "lomat";
        QTest::newRow("Excel workbook") << bdd_type_excel << "prix.xlsx";
        QTest::newRow("delimited text") << bdd_type_excel << "prix.csv";
        QTest::newRow("MXDB") << bdd_type_mxdb << "prix.mxdb";
        QTest::newRow("favourites") << bdd_type_fav << "fav.xml";
        QTest::newRow("outside XML") << bdd_type_synermi << "lib.xml";
        QTest::newRow("XPWE") << bdd_type_xpwe << "liste.xpwe";
        QTest::newRow("TeamSystem XML") << bdd_type_team_system_xml << "ts.xml";
        QTest::newRow("TeamSystem workbook") << bdd_type_team_system_xlsx << "ts.xlsx";
        QTest::newRow("Veltris XML") << bdd_type_veltris << "export.xml";
        QTest::newRow("Veltris workbook") << bdd_type_veltris_xlsx << "export.xlsx";
        QTest::newRow("catalog") << bdd_type_xml << "Bibliotheque.xml";
    }
    void stops_at_once()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        const QString path = input(kind, name);
        QVERIFY(!path.isEmpty());
        // Each call makes a new reader on the same source, so the stopped run starts from a model
        // the full run has not filled. The catalog kind is not made by make_converter, hence its
        // own branch.
        const auto make = [&]() {
            return std::unique_ptr<ConvertTemplate>(kind == bdd_type_xml
                                                        ? new CatalogLoad(m_2025.get(), path, "Lib", false)
                                                        : make_converter(kind, m_2025.get(), path, "Lib"));
        };

        std::unique_ptr<ConvertTemplate> whole = make();
        QVERIFY(whole);
        whole->run();
        QVERIFY(!whole->stopped());
        // The control for the last check below: the zero count of the stopped run means something
        // only because the same input is shown here to hold elements.
        QVERIFY(elements(whole->cat_model->invisibleRootItem()) > 0);
        QVERIFY(whole->steps_done() > 0);

        std::unique_ptr<ConvertTemplate> stopped = make();
        // A stopped run still ends its model's reset.
        QSignalSpy completed(stopped->cat_model.data(), &QAbstractItemModel::modelReset);
        // The stop is asked before run(), so the outcome does not hang on timing. It also means
        // that run() must not clear the request when it starts.
        stopped->request_stop();
        stopped->run();
        QVERIFY(stopped->stopped());
        // Exactly one reset: none would leave views waiting on a model that is still being reset,
        // and a second would show that the early end and the usual end both closed it.
        QCOMPARE(completed.count(), 1);
        QCOMPARE(elements(stopped->cat_model->invisibleRootItem()), 0);
    }
};

QTEST_MAIN(TestConverterStop)
#include "test_converter_stop.moc"
