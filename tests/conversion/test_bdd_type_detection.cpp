/*
 * Feeds paths, addresses and archives to the library type detector and checks the kind, title,
 * resolved path or exact error text it gives back. Small builders make tables, workbooks and XML
 * documents in memory; content() turns the id in a test row into bytes, which the test writes to a
 * temporary folder or serves through a fake HTTP fetcher before a fresh detector reads them.
 * Archives are unpacked into the program's export folder, so their tests also compare what is left
 * there. That folder, the remembered Gimi folder and the fetcher are shared state: init() resets
 * the first two before each row and cleanup() removes the fetcher after it.
 */
#include "conversion/bdd_type_detection.h"
#include "foundation/database_kinds.h"
#include "foundation/input_bounds.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_project.h"
#include "foundation/tools_settings.h"
#include "platform/http.h"
#include "foundation/input_bounds.h"
#include "support/dbase_files.h"
#include "support/hostile_inputs.h"
#include "support/memory_limit.h"
#include "support/test_env.h"
#include "support/unusual_files.h"
#include "support/workbook_files.h"
#include "support/zip_files.h"

#include <QtTest>

using testsupport::DbfField;
using testsupport::DbfRecord;

namespace {

// Refusals are compared with this whole text, not searched for it. Where the detector knows a
// reason, the expected message is this sentence, a line feed and the reason, so a reason that
// appears or disappears also fails a row.
const QString not_recognised = "Erreur -- Cette base de données n'a pas été reconnue.";

// One record of a Rekon or Quantor table: kind letter, short text, TPU, deleted.
struct VwRow {
    // The first record must carry "X" for the table to be recognised. After it "E" or "T" gives
    // the Rekon kind and "L" its component kind, whichever comes first, while "O" and "P" are
    // passed over.
    QByteArray typ;
    // On the first record this text becomes the title. It is kept as raw bytes so that a row can
    // hold one the reader cannot decode, such as 0x81.
    QByteArray ktx;
    // On the first record "Pos." tells the Ajsoft kind and "Projekt" the Euriciel one, whatever
    // letters follow; with an empty value the letters of the later records decide.
    QByteArray tpu;
    bool deleted = false;
};

// Builds the table bytes with the short text column last, so that leaving it out does not shift
// the columns before it.
QByteArray vw_table(const QVector<VwRow>& rows, bool with_ktx = true)
{
    // The order here must match the order of the values appended for each row below: letter,
    // number, TPU, short text.
    QVector<DbfField> fields = {{"VWTYP", 'C', 1}, {"VWCID", 'C', 8}, {"VWTPU", 'C', 10}};
    if (with_ktx)
        fields.append({"VWKTX", 'C', 40});
    QVector<DbfRecord> records;
    // Rows are numbered from 1 in the order given, deleted ones included, so each record has an
    // identifier of its own.
    int id = 0;
    for (const VwRow& row : rows)
        records.append({{row.typ, QByteArray::number(++id), row.tpu, row.ktx}, row.deleted});
    return testsupport::make_dbf(fields, records);
}

// Two sheets, the cells written on the second one when asked, which may be the active one.
QByteArray workbook(const char* first_sheet, const char* a1, const char* g1, bool on_second = false,
                    bool second_active = false)
{
    // The lambda copies the pointers, not the texts; the callers pass string literals, which
    // outlive the call.
    return testsupport::make_xlsx([=](lxw_workbook* book) {
        lxw_worksheet* first = workbook_add_worksheet(book, first_sheet);
        lxw_worksheet* second = workbook_add_worksheet(book, "Autre");
        // Where the cells go and which sheet is active are chosen separately, so a heading can be
        // put on a sheet that is not the active one.
        lxw_worksheet* target = on_second ? second : first;
        if (a1)
            worksheet_write_string(target, 0, 0, a1, nullptr);
        // Rows and columns count from 0, so column 6 is G: this writes G1, as the call above
        // writes A1. A null text leaves the cell unwritten.
        if (g1)
            worksheet_write_string(target, 0, 6, g1, nullptr);
        // Without this call the library leaves the first sheet active.
        if (second_active)
            worksheet_activate(second);
    });
}

// Builds a sheet of two rows: a heading row in the default style, then a row in the given style
// with an empty cell, the first data and the title. The style, the first data and the title can
// each be spoilt alone to show that all three are needed.
QByteArray spreadsheet_ml(const char* style, const char* first_data, const char* title)
{
    return QByteArray("<?xml version=\"1.0\"?>"
                      "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                      "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
                      "<Worksheet ss:Name=\"S\"><Table>"
                      "<Row ss:StyleID=\"VELTRIS_STYLE_Default\"><Cell><Data ss:Type=\"String\">Code</Data></Cell></Row>"
                      "<Row ss:StyleID=\"")
           + style + "\"><Cell/><Cell><Data ss:Type=\"String\">" + first_data
           + "</Data></Cell><Cell><Data ss:Type=\"String\">" + title
           + "</Data></Cell></Row></Table></Worksheet></Workbook>";
}

// The bytes of each named content of the detection table.
QByteArray content(const QString& id)
{
    // Holds a readable table of separated values, so the .TXT row that uses it is refused for its
    // ending and not for what it contains.
    if (id == "csv")
        return "83;207\nM1;Mur\n";
    // Bytes that are neither XML nor a zip archive. A row that is still recognised with them was
    // told by its name or address alone. The blank after \x02 also ends the escape sequence.
    if (id == "garbage")
        return "\x01\x02 not what the name says";
    if (id == "xlsx-plain")
        return workbook("Feuille", "Code", nullptr);
    if (id == "xlsx-veltris")
        return workbook("Export", "Teilleistungsnummer", nullptr);
    // The heading is in G1 of "Autre", which is also the active sheet. The expected title is still
    // "Listino", the first sheet's name, so heading and title come from different sheets here.
    if (id == "xlsx-teamsystem")
        return workbook("Listino", "Codice", "INCIDENZA CATEGORIE\n(%)", true, true);
    // The same heading now sits on the first sheet while "Autre" is active, so it does not count
    // and the workbook is a plain Excel one.
    if (id == "xlsx-teamsystem-inactive")
        return workbook("Listino", "Codice", "INCIDENZA CATEGORIE\n(%)", false, true);
    // The heading differs from the recognised one by a blank in place of the line feed, which is
    // enough to make it a plain workbook.
    if (id == "xlsx-teamsystem-no-line-feed")
        return workbook("Listino", "Codice", "INCIDENZA CATEGORIE (%)");
    // The root's namespace is what tells this kind: the next content has the same elements without
    // it and is refused.
    if (id == "xml-six")
        return "<?xml version=\"1.0\"?><Documento xmlns=\"six.xsd\"><prodotto/></Documento>";
    if (id == "xml-documento-plain")
        return "<?xml version=\"1.0\"?><Documento><prodotto/></Documento>";
    if (id == "xml-veltris")
        return spreadsheet_ml("VELTRIS_STYLE_H1", "Raumelement", "Mon titre");
    if (id == "xml-veltris-h2")
        return spreadsheet_ml("VELTRIS_STYLE_H2", "Raumelement", "Mon titre");
    if (id == "xml-veltris-other")
        return spreadsheet_ml("VELTRIS_STYLE_H1", "Element", "Mon titre");
    if (id == "xml-veltris-no-title")
        return spreadsheet_ml("VELTRIS_STYLE_H1", "Raumelement", "");
    // The date attribute on a Node element marks the catalog; the content below, a folder without
    // that node, is refused although its root has the same name.
    if (id == "xml-catalog")
        return "<TectoraCatalog><Node date=\"x\"/><Folder/></TectoraCatalog>";
    if (id == "xml-catalog-no-node")
        return "<TectoraCatalog><Folder/></TectoraCatalog>";
    // The prefix has nine characters, so "xml-root-gimi-Dossier" leaves "gimi-Dossier" and gives
    // <gimi><Dossier/></gimi>. A tag with a hyphen of its own could not be written this way, as
    // the hyphen separates root from child.
    if (id.startsWith("xml-root-")) {
        const QStringList parts = id.mid(9).split('-');  // tag-child
        return ("<" + parts.at(0) + "><" + parts.at(1) + "/></" + parts.at(0) + ">").toUtf8();
    }
    // The first folder's tag is broken, so the parser fails before the kind shows. In the content
    // after this one that tag is whole and the fault, an end tag that does not match, comes only
    // once the kind is known.
    if (id == "xml-malformed")
        return "<Synermi><Folder</Synermi>";
    if (id == "xml-malformed-after-kind")
        return "<Synermi><Folder></Synermi>";
    if (id == "xml-crowded") {
        QByteArray attributes;
        // Counts from 0 up to and including the limit, which makes one attribute too many: with a
        // limit of 1000, a0 to a1000 are 1001 attributes. The names differ because XML forbids an
        // attribute twice on one element.
        for (int i = 0; i <= xml_max_attributes; ++i)
            attributes += " a" + QByteArray::number(i) + "=\"\"";
        return "<Synermi" + attributes + "><Folder/></Synermi>";
    }
    if (id == "xlsx-crowded") {
        // The helper writes to a file, so the bytes are read back before this folder is deleted at
        // the return; an empty result means the workbook could not be written.
        QTemporaryDir dir;
        const QString path = dir.path() + "/crowded.xlsx";
        return testsupport::write_xlsx_many_attributes(path, xml_max_attributes + 1) ? testsupport::read_file(path)
                                                                                  : QByteArray();
    }
    // "Pos." on the root decides by itself: without it the "E" that follows would make this a
    // Rekon table.
    if (id == "dbf-ajsoft")
        return vw_table({{"X", "Demo base", "Pos."}, {"E", "Folder", ""}});
    // "Projekt" on the root wins over the "L" after it, which would otherwise give the Rekon
    // component kind.
    if (id == "dbf-euriciel")
        return vw_table({{"X", "Demo base", "Projekt"}, {"L", "Folder", ""}});
    // "O" is passed over and "T" settles the Rekon kind, so the "L" at the end has no say.
    if (id == "dbf-rekon")
        return vw_table({{"X", "prix_2024 l'eau", ""}, {"O", "", ""}, {"T", "Titel", ""}, {"L", "", ""}});
    // "O" and "P" decide nothing, then "L" gives the component kind before the "E" is reached: the
    // first deciding record wins, not the last.
    if (id == "dbf-rekon-c")
        return vw_table({{"X", "Demo", ""}, {"O", "", ""}, {"P", "", ""}, {"L", "", ""}, {"E", "", ""}});
    // The deleted "L" would give the component kind if it were read; the expected Rekon kind comes
    // from the "E" behind it.
    if (id == "dbf-deleted-skipped")
        return vw_table({{"X", "Demo", ""}, {"L", "", "", true}, {"E", "", ""}});
    if (id == "dbf-deleted-root")
        return vw_table({{"X", "Demo", "", true}, {"E", "", ""}});
    // The root record is there but second, which is not accepted: the first record has to be the
    // root.
    if (id == "dbf-not-root")
        return vw_table({{"E", "Demo", ""}, {"X", "", ""}, {"E", "", ""}});
    // CON is a reserved device name on Windows. The expected title "Con_" shows it put in title
    // case and given an underscore.
    if (id == "dbf-reserved")
        return vw_table({{"X", "CON", ""}, {"E", "", ""}});
    // The characters not allowed in file names become blanks and the one at the end is dropped:
    // "a<b>c?" gives "A B C".
    if (id == "dbf-forbidden")
        return vw_table({{"X", "a<b>c?", ""}, {"E", "", ""}});
    if (id == "dbf-no-decision")
        return vw_table({{"X", "Demo", ""}, {"O", "", ""}, {"P", "", ""}});
    if (id == "dbf-no-ktx")
        return vw_table({{"X", "Demo", ""}, {"E", "", ""}}, false);
    if (id == "dbf-empty")
        return vw_table({});
    // The byte 0x81 stands in a live record before the deciding "E", and the whole table is
    // refused. The next content marks that record deleted, and then the table is recognised.
    if (id == "dbf-undecodable")
        return vw_table({{"X", "Demo", ""}, {"O", "Mur \x81", ""}, {"E", "", ""}});
    if (id == "dbf-undecodable-deleted")
        return vw_table({{"X", "Demo", ""}, {"O", "Mur \x81", "", true}, {"E", "", ""}});
    if (id.startsWith("dbf-after-")) {
        // dbf-after-N-K: the root, N folder records, then a record of kind K
        // ("none": nothing more, "undecodable": a folder that cannot be read, then E).
        const QStringList parts = id.mid(10).split('-');
        // The prefix has ten characters, so "dbf-after-1022-E" splits into the count "1022" and
        // the kind "E".
        QVector<VwRow> rows{{"X", "Demo", ""}};
        for (int i = 0; i < parts.at(0).toInt(); ++i)
            rows.append({"O", "Dossier", ""});
        // The "E" after the unreadable folder would decide if it were reached, so a refusal of
        // this table comes from the byte and not from a lack of deciding records.
        if (parts.at(1) == "undecodable")
            rows.append({{"O", "Mur \x81", ""}, {"E", "", ""}});
        else if (parts.at(1) != "none")
            rows.append({parts.at(1).toLatin1(), "", ""});
        return vw_table(rows);
    }
    // An id without a branch above gives empty bytes, so a new id in a test table needs its branch
    // here.
    return QByteArray();
}

}  // namespace

// Qt Test runs the private slots, calling a test once for each row of the slot with the same name
// and "_data". The program's home lasts for the whole run, while init() and cleanup() surround
// each row.
class TestBddTypeDetection : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;
    // Filled by the fetcher that serve() installs and cleared by init(), so its size is the number
    // of requests one row made.
    QList<QUrl> m_fetched;

    // Installs a fetcher that answers every address with the same body and status and notes the
    // address. Body and status are captured by value because the fetcher outlives this call; it
    // also holds this object, so cleanup() has to remove it.
    void serve(const QByteArray& body, int status = 200)
    {
        platform::set_http_fetcher([this, body, status](const QUrl& url, int, qint64) {
            m_fetched.append(url);
            platform::HttpReply reply;
            reply.status = status;
            reply.body = body;
            return reply;
        });
    }

    // Reads the setting anew at each call, so a test sees what the detector has just stored.
    QString path_gimi() { return settings_get(library_setting_file, "path_gimi").get<QString>(); }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::ProgramHome>();
        // When this fails Qt Test runs no test function, and so init() never empties a folder
        // named by an empty path, which QDir would take as the current directory.
        QVERIFY(!tqe_export_path().isEmpty());
    }
    void cleanupTestCase() { m_home.reset(); }
    // Each case starts with an empty export folder and no remembered Gimi folder.
    void init()
    {
        m_fetched.clear();
        // Removing a folder that does not exist also succeeds, so this holds on the first row too.
        // The folder is made again at once because the tests list it and write into it.
        QDir exports(tqe_export_path());
        QVERIFY(exports.removeRecursively());
        QVERIFY(QDir().mkpath(tqe_export_path()));
        // The export path ends with a slash, so adding ".." names its parent. It is resolved after
        // the folder is made again, since the canonical path of something that does not exist is
        // empty.
        QDir user(QFileInfo(tqe_export_path() + "..").canonicalFilePath());
        // hostile_archive_names() puts a "_bak" folder in the parent, which emptying the export
        // folder does not reach; it is removed here so that no row finds another's.
        QDir(user.filePath("_bak")).removeRecursively();
        // A recognised Gimi index file stores its folder in this setting, and many checks below
        // expect it to be empty.
        settings_save_value(library_setting_file, "path_gimi", "");
        QVERIFY(path_gimi().isEmpty());
    }
    // Takes the fake fetcher out even when a row has failed, so no later row gets this one's
    // reply.
    void cleanup() { platform::set_http_fetcher({}); }

    // Each run of letters gets one capital and the rest in lower case, and any other character
    // ends the run. That is why "2a" becomes "2A", "l'eau" becomes "L'Eau" and the capital inside
    // "MyLib" is lost.
    void titles_from_names_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("runs of letters") << "prix_2024 l'eau" << "Prix_2024 L'Eau";
        QTest::newRow("inner capitals lowered") << "MyLib" << "Mylib";
        QTest::newRow("accents and digits") << "ÉCOLE du 2a" << "École Du 2A";
        QTest::newRow("point and hyphen") << "bible.v2-final" << "Bible.V2-Final";
        QTest::newRow("empty") << "" << "";
    }
    void titles_from_names()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(title_case(text), expected);
    }

    void detection_data()
    {
        QTest::addColumn<QString>("name");     // file name in a folder of its own, or an address
        QTest::addColumn<QString>("content");  // what the file or the address holds; empty: nothing
        QTest::addColumn<QString>("kind");     // empty: refused
        QTest::addColumn<QString>("title");    // or the error message when refused
        QTest::addColumn<int>("fetches");

        QTest::newRow("empty path") << "" << "" << "" << "Erreur -- Aucun chemin défini." << 0;
        QTest::newRow("txt holding a table")
            << "notes.TXT" << "csv" << ""
            << "Erreur -- Ce format de fichier n'est pas pris en charge.\n Si ce fichier est un fichier csv, il est "
               "nécessaire de changer l'extention."
            << 0;
        // Every address must answer; a workbook's is fetched whole for its test.
        QTest::newRow("https capmi, not read as a workbook") << "https://example.com/CapMi/base.xlsx" << "garbage"
                                                              << "Capmi" << "Capmi" << 1;
        // The name is found in the host, in capitals, where the rows around it have theirs in the
        // path: its place and its case do not matter. The bytes served are garbage, so the address
        // alone tells the kind.
        QTest::newRow("https synermi") << "https://SYNERMI.example.com/x" << "garbage" << "Synermi" << "Synermi" << 1;
        QTest::newRow("https progemi") << "https://example.com/progemi" << "garbage" << "Progemi" << "Progemi" << 1;
        // An address that names no known kind is taken as an outside library with a fixed title,
        // even though nothing in the reply looks like XML.
        QTest::newRow("https other") << "https://example.com/lib.xml" << "garbage" << "Extern" << "Bible externe" << 1;
        QTest::newRow("https other unreachable")
            << "https://example.com/lib.xml" << "" << ""
            << "Erreur -- Cette adresse n'a pas pu être atteinte.\nhttps://example.com/lib.xml : le serveur a "
               "répondu par le statut HTTP 404"
            << 1;
        // Knowing the kind from the address does not spare the request: with a 404 the address is
        // refused like any other, after one request and no second try.
        QTest::newRow("https synermi unreachable")
            << "https://synermi.example.com/x" << "" << ""
            << "Erreur -- Cette adresse n'a pas pu être atteinte.\nhttps://synermi.example.com/x : le serveur a "
               "répondu par le statut HTTP 404"
            << 1;
        QTest::newRow("https workbook unreachable")
            << "https://example.com/prix.xlsx" << "" << ""
            << "Erreur -- Cette adresse n'a pas pu être atteinte.\nhttps://example.com/prix.xlsx : le serveur a "
               "répondu par le statut HTTP 404"
            << 1;
        // An address ending in .xlsx falls back to the outside library when its bytes are no
        // workbook. A local file in the same state, "faux.xlsx" below, is refused.
        QTest::newRow("https xlsx that is no workbook") << "https://example.com/prix.xlsx" << "garbage" << "Extern"
                                                        << "Bible externe" << 1;
        // The query does not hide the ending, and it stays in the title: "Prix.xlsx?raw=1" without
        // ".xlsx" is "Prix?raw=1", which title case turns into "Prix?Raw=1".
        QTest::newRow("https workbook") << "https://example.com/dl/Prix.xlsx?raw=1" << "xlsx-plain" << "Excel"
                                        << "Prix?Raw=1" << 1;
        QTest::newRow("https teamsystem workbook") << "https://example.com/ts.xlsx" << "xlsx-teamsystem"
                                                   << "teamsystem_xlsx" << "Listino" << 1;
        // No file is written for this row and it is still recognised, so the ending alone decides
        // and the title comes from the file name. The .mxdb and .XPWE rows below work the same
        // way.
        QTest::newRow("csv, not opened") << "lot.CSV" << "" << "Excel" << "Lot" << 0;
        QTest::newRow("kat whatever it holds") << "ancien.kat" << "garbage" << "Tectora - Lomat"
                                               << "Bible externe - Lomat" << 0;
        QTest::newRow("mxdb") << "prix_2024.mxdb" << "" << "SQL" << "Prix_2024" << 0;
        QTest::newRow("xpwe") << "liste.XPWE" << "" << "XPWE" << "Liste" << 0;
        QTest::newRow("workbook") << "mon classeur.xlsx" << "xlsx-plain" << "Excel" << "Mon Classeur" << 0;
        // The title is the sheet's name, "Export", not the "V" that the file name would give.
        QTest::newRow("veltris workbook") << "v.xlsx" << "xlsx-veltris" << "Veltris - Excel" << "Export" << 0;
        QTest::newRow("teamsystem on the active sheet") << "ts.XLSX" << "xlsx-teamsystem" << "teamsystem_xlsx"
                                                        << "Listino" << 0;
        // The heading does not count off the active sheet, so the title comes from the file name
        // as for a plain workbook, not from the sheet "Listino".
        QTest::newRow("teamsystem heading off the active sheet") << "ts.xlsx" << "xlsx-teamsystem-inactive" << "Excel"
                                                                 << "Ts" << 0;
        QTest::newRow("teamsystem heading without line feed") << "ts.xlsx" << "xlsx-teamsystem-no-line-feed" << "Excel"
                                                              << "Ts" << 0;
        QTest::newRow("xlsx that is not a workbook") << "faux.xlsx" << "garbage" << "" << not_recognised << 0;
        QTest::newRow("teamsystem xml") << "listino.xml" << "xml-six" << "teamsystem_xml" << "Listino" << 0;
        QTest::newRow("documento without namespace") << "listino.xml" << "xml-documento-plain" << "" << not_recognised
                                                      << 0;
        // The title is taken from the sheet as written: "Mon titre" keeps its small t, where a
        // title made from a file name would read "Mon Titre". The three rows after this one each
        // spoil one of the conditions it meets.
        QTest::newRow("veltris xml") << "export.xml" << "xml-veltris" << "Veltris" << "Mon titre" << 0;
        QTest::newRow("veltris second row H2") << "export.xml" << "xml-veltris-h2" << "" << not_recognised << 0;
        QTest::newRow("veltris first data other") << "export.xml" << "xml-veltris-other" << "" << not_recognised << 0;
        QTest::newRow("veltris without title") << "export.xml" << "xml-veltris-no-title" << "" << not_recognised << 0;
        QTest::newRow("catalog") << "demo.xml" << "xml-catalog" << "Tectora - Quillon" << "Demo" << 0;
        QTest::newRow("catalog without date node") << "demo.xml" << "xml-catalog-no-node" << "" << not_recognised << 0;
        // For these roots the title comes from the tag in title case and not from the file, which
        // is "lib.xml" throughout. A root that names no accepted kind still passes as an outside
        // library if a folder follows.
        QTest::newRow("synermi root") << "lib.xml" << "xml-root-Synermi-Folder" << "Synermi" << "Synermi" << 0;
        QTest::newRow("extern root") << "lib.xml" << "xml-root-Extern-Folder" << "Extern" << "Extern" << 0;
        QTest::newRow("other root") << "lib.xml" << "xml-root-MyLib-Folder" << "Extern" << "Mylib" << 0;
        // "SQL" is the kind given to .mxdb files, but a root of that name does not select it: the
        // document stays an outside library titled "Sql".
        QTest::newRow("root naming another kind") << "lib.xml" << "xml-root-SQL-Folder" << "Extern" << "Sql" << 0;
        QTest::newRow("root naming the catalog kind") << "lib.xml" << "xml-root-Veltris-Folder" << "Extern" << "Veltris"
                                                      << 0;
        // This kind is matched without regard to case and with "Dossier" as the folder element. It
        // is told from the XML alone, so no Gimi folder is remembered, as the last check of
        // detection() confirms.
        QTest::newRow("gimi root any case") << "lib.xml" << "xml-root-gimi-Dossier" << "Euriciel - Gimi" << "Gimi" << 0;
        QTest::newRow("capmi root with dossier") << "lib.xml" << "xml-root-Capmi-Dossier" << "Capmi" << "Capmi" << 0;
        // A known root name is not enough: its first child has to be a folder, and "Item" is none.
        QTest::newRow("root without folder") << "lib.xml" << "xml-root-Synermi-Item" << "" << not_recognised << 0;
        // Read up to what tells the kind, with the parser's reason when it cannot be: the rest is the converter's.
        QTest::newRow("malformed xml")
            << "lib.xml" << "xml-malformed" << ""
            << not_recognised + "\n<dir>/lib.xml:1: error parsing attribute name" << 0;
        QTest::newRow("malformed after its kind shows") << "lib.xml" << "xml-malformed-after-kind" << "Synermi"
                                                       << "Synermi" << 0;
        // Refused before the parser reads them (they held it for minutes).
        QTest::newRow("xml root of too many attributes")
            << "lib.xml" << "xml-crowded" << ""
            << not_recognised + "\n<dir>/lib.xml:1: document refusé : l'élément <Synermi> porte plus de 1000 "
                                "attributs"
            << 0;
        // Unlike the XML row above, the refusal of a workbook carries no reason after the general
        // sentence.
        QTest::newRow("worksheet of too many attributes") << "prix.xlsx" << "xlsx-crowded" << "" << not_recognised
                                                          << 0;
        QTest::newRow("missing xml") << "lib.xml" << "" << "" << not_recognised + "\n<dir>/lib.xml: aucun fichier ou dossier de ce nom" << 0;
        QTest::newRow("ajsoft whatever follows") << "VW1.DBF" << "dbf-ajsoft" << "Ajsoft - Quantor" << "Demo Base" << 0;
        // The table's file name is accepted in small letters as well as in capitals.
        QTest::newRow("euriciel") << "vw1.dbf" << "dbf-euriciel" << "Euriciel - Quantor" << "Demo Base" << 0;
        QTest::newRow("rekon") << "VW1.DBF" << "dbf-rekon" << "Tectora - Rekon" << "Prix_2024 L'Eau" << 0;
        QTest::newRow("rekon components") << "VW1.DBF" << "dbf-rekon-c" << "Tectora - Rekon - Component" << "Demo" << 0;
        QTest::newRow("deleted records skipped") << "VW1.DBF" << "dbf-deleted-skipped" << "Tectora - Rekon" << "Demo"
                                                 << 0;
        // The deletion mark is ignored on the first record: it still counts as the root and still
        // gives the title.
        QTest::newRow("deleted root still decides") << "VW1.DBF" << "dbf-deleted-root" << "Tectora - Rekon" << "Demo"
                                                    << 0;
        QTest::newRow("first record not the root") << "VW1.DBF" << "dbf-not-root" << "" << not_recognised << 0;
        QTest::newRow("reserved name") << "VW1.DBF" << "dbf-reserved" << "Tectora - Rekon" << "Con_" << 0;
        QTest::newRow("forbidden characters") << "VW1.DBF" << "dbf-forbidden" << "Tectora - Rekon" << "A B C" << 0;
        QTest::newRow("no deciding record") << "VW1.DBF" << "dbf-no-decision" << "" << not_recognised << 0;
        // The first records are read first; the rest of a long table only when they do not tell.
        QTest::newRow("deciding record last of the first read") << "VW1.DBF" << "dbf-after-1022-E" << "Tectora - Rekon"
                                                                << "Demo" << 0;
        // The root and 1023 folders come first, so the "L" is record 1025. In the row above, the
        // root and 1022 folders put the "E" at record 1024, the last one of the first read.
        QTest::newRow("deciding record first after the first read")
            << "VW1.DBF" << "dbf-after-1023-L" << "Tectora - Rekon - Component" << "Demo" << 0;
        QTest::newRow("deciding record far down") << "VW1.DBF" << "dbf-after-3000-T" << "Tectora - Rekon" << "Demo"
                                                  << 0;
        QTest::newRow("no deciding record in a long table") << "VW1.DBF" << "dbf-after-3000-none" << ""
                                                            << not_recognised << 0;
        // The unreadable folder is record 1502, beyond the first read, and refuses the table just
        // as one near the start does.
        QTest::newRow("undecodable byte after the first read") << "VW1.DBF" << "dbf-after-1500-undecodable" << ""
                                                               << not_recognised << 0;
        QTest::newRow("no short text column") << "VW1.DBF" << "dbf-no-ktx" << "" << not_recognised << 0;
        QTest::newRow("no records") << "VW1.DBF" << "dbf-empty" << "" << not_recognised << 0;
        QTest::newRow("undecodable byte") << "VW1.DBF" << "dbf-undecodable" << "" << not_recognised << 0;
        // The text of a deleted record is not decoded, so its bad byte does no harm and the "E"
        // after it decides.
        QTest::newRow("undecodable byte in a deleted record") << "VW1.DBF" << "dbf-undecodable-deleted"
                                                              << "Tectora - Rekon" << "Demo" << 0;
        QTest::newRow("dbf that is not one") << "VW1.DBF" << "garbage" << "" << not_recognised << 0;
        QTest::newRow("favourites") << "mur.wafanfx" << "garbage" << "Tectora - Favorites" << "Mur" << 0;
        // This ending is compared with its case, unlike .csv, .xpwe or .dbf, which the rows above
        // accept in capitals.
        QTest::newRow("favourites ending in capitals") << "mur.WAFANFX" << "garbage" << "" << not_recognised << 0;
        QTest::newRow("other ending") << "notes.doc" << "garbage" << "" << not_recognised << 0;
        // The trailing slash makes detection() create a folder of this name instead of a file. It
        // gets the general error text, not the sentence for unrecognised files.
        QTest::newRow("folder") << "dossier/" << "" << "" << "Erreur -- Une erreur est survenue." << 0;
    }
    void detection()
    {
        QFETCH(QString, name);
        // The local variable hides the function of the same name, which is why the calls below are
        // written ::content.
        QFETCH(QString, content);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(int, fetches);

        QTemporaryDir dir;
        QString path = name;
        if (name.startsWith("https")) {
            // For an address, empty content means a server that answers 404 with no body; for a
            // file it means that none is written.
            if (content.isEmpty())
                serve(QByteArray(), 404);
            else
                serve(::content(content));
        } else if (!name.isEmpty()) {
            // An empty name skips this, so the detector receives an empty path rather than the
            // temporary folder.
            path = dir.path() + "/" + name;
            if (name.endsWith('/'))
                QVERIFY(QDir().mkpath(path));
            else if (!content.isEmpty())
                QVERIFY(testsupport::write_file(path, ::content(content)));
        }

        BddTypeDetection detection;
        const bool recognised = detection.search_bdd_type(path);
        // Checked before the result, so that a wrong number of requests is reported for refused
        // addresses as well as for recognised ones.
        QCOMPARE(m_fetched.size(), fetches);
        QCOMPARE(recognised, !kind.isEmpty());
        if (recognised) {
            QCOMPARE(detection.bdd_type, kind);
            QCOMPARE(detection.bdd_title, title);
            // For anything but an archive the detector hands back the path it was given,
            // unchanged.
            QCOMPARE(detection.file_path, path);
            QVERIFY(detection.error_message.isEmpty());
        } else {
            // The temporary folder has a new name on each run, so it is replaced by "<dir>" before
            // comparing; the replacement works on a copy of the message.
            QCOMPARE(QString(detection.error_message).replace(dir.path(), "<dir>"), title);
            QVERIFY(detection.bdd_type.isEmpty());
        }
        QVERIFY(path_gimi().isEmpty());
    }

    // An XML file is read from its start up to what tells its kind: a root
    // (or its first folder) after comments or processing instructions within
    // the first megabytes is found; after more, the file is refused with
    // the reason, the rest unread.
    void kind_within_the_start_data()
    {
        QTest::addColumn<bool>("instructions");
        QTest::addColumn<bool>("in_root");  // the filler between the root and its first folder
        QTest::addColumn<qint64>("filler");
        QTest::addColumn<bool>("recognised");
        // The margin of 64 KiB on either side of the limit leaves room for the XML declaration,
        // the root and the folder: "within" keeps them all inside the part that is read, and
        // "past" puts what follows the filler outside it.
        const qint64 within = detection_xml_max_bytes - (64 << 10);
        const qint64 past = detection_xml_max_bytes + (64 << 10);
        QTest::newRow("instructions before the root, within") << true << false << within << true;
        QTest::newRow("instructions before the root, past") << true << false << past << false;
        QTest::newRow("comments before the root, within") << false << false << within << true;
        QTest::newRow("comments before the root, past") << false << false << past << false;
        // The root lies within the limit here and only its first folder lies beyond, yet the file
        // is refused: the root's name does not tell the kind until the folder is seen.
        QTest::newRow("comments before the first folder, past") << false << true << past << false;
    }
    void kind_within_the_start()
    {
        QFETCH(bool, instructions);
        QFETCH(bool, in_root);
        QFETCH(qint64, filler);
        QFETCH(bool, recognised);
        quint32 state = 1;
        const QByteArray nodes = testsupport::other_nodes(int(filler), instructions, &state);
        // The filler goes either inside the root, ahead of its folder, or ahead of the root. The
        // rest of the document is the same, so its place and length make the difference.
        const QByteArray document = "<?xml version=\"1.0\"?>\n" + (in_root ? "<Extern>" + nodes : nodes + "<Extern>")
                                    + "<Folder name=\"F\"/></Extern>\n";
        QTemporaryDir dir;
        const QString path = dir.path() + "/bible.xml";
        QVERIFY(testsupport::write_file(path, document));
        BddTypeDetection detection;
        QCOMPARE(detection.search_bdd_type(path), recognised);
        if (recognised) {
            QCOMPARE(detection.bdd_type, QString("Extern"));
            // The title comes from the root's tag; the file name "bible.xml" would have given
            // "Bible".
            QCOMPARE(detection.bdd_title, QString("Extern"));
        } else {
            QCOMPARE(detection.error_message, not_recognised + "\nSon type n'apparaît pas dans ses 4 premiers Mo : le "
                                                              "reste du fichier n'a pas été lu.");
        }
    }

    // The whole name counts, not the ending alone: "CM.FIC" is an index file while "OTHER.FIC" is
    // refused.
    void gimi_index_files_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("recognised");
        QTest::newRow("CM.FIC") << "CM.FIC" << true;
        QTest::newRow("articles.ndx") << "articles.ndx" << true;
        QTest::newRow("Para.MMO") << "Para.MMO" << true;
        QTest::newRow("OTHER.FIC") << "OTHER.FIC" << false;
    }
    void gimi_index_files()
    {
        QFETCH(QString, name);
        QFETCH(bool, recognised);
        QTemporaryDir dir;
        // The file is put one folder down, so that the remembered path can be told from the
        // temporary folder itself.
        const QString path = dir.path() + "/gimi/" + name;
        QVERIFY(testsupport::write_file(path, "index"));
        BddTypeDetection detection;
        QCOMPARE(detection.search_bdd_type(path), recognised);
        if (recognised) {
            QCOMPARE(detection.bdd_type, QString("Euriciel - Gimi"));
            QCOMPARE(detection.bdd_title, QString("Bible externe - Euriciel - Gimi"));
            QCOMPARE(detection.file_path, path);
            // The folder of the index file is stored in the settings with a trailing slash, as a
            // side effect of a successful detection; a refused file must leave the setting empty.
            QCOMPARE(path_gimi(), dir.path() + "/gimi/");
        } else {
            QCOMPARE(detection.error_message, not_recognised);
            QVERIFY(path_gimi().isEmpty());
        }
    }

    // Follows one archive through three detections: a first unpack, a reuse and a replacement. The
    // unpack folder holds an .ini file with the archive's size in bytes, and that number decides
    // between the last two.
    void archive_unpacked_once_per_size()
    {
        QTemporaryDir dir;
        // The blank before the ending is deliberate: the unpack folder is expected to be "Base
        // Rekon", with the blank dropped.
        const QString archive = dir.path() + "/Base Rekon .ara";
        QVERIFY(testsupport::write_file(archive, testsupport::make_zip({{"VW1.DBF", content("dbf-rekon")}})));
        const QString exports = tqe_export_path();
        const QString unpack = exports + "Base Rekon/";
        const QString backup = exports + "Base Rekon_bak/";

        BddTypeDetection first;
        QVERIFY2(first.search_bdd_type(archive), qPrintable(first.error_message));
        QCOMPARE(first.bdd_type, QString("Tectora - Rekon"));
        QCOMPARE(first.bdd_title, QString("Prix_2024 L'Eau"));
        // For an archive the path handed back is the table inside the unpack folder, so what reads
        // the library next opens the table and not the archive.
        QCOMPARE(first.file_path, unpack + "VW1.DBF");
        QCOMPARE(testsupport::read_file(unpack + "Base Rekon.ini"), QByteArray::number(QFileInfo(archive).size()));
        // There was no previous unpack, so there is nothing to keep as a backup.
        QVERIFY(!QFileInfo::exists(backup));
        // No temporary folder is left behind.
        QCOMPARE(QDir(exports).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"Base Rekon"}));

        // Same size: the unpack is used as it is.
        QVERIFY(testsupport::write_file(unpack + "marker", "first unpack"));
        // Plants an older backup. The reuse below has to leave it alone, and the replacement after
        // that has to remove it, since a single older generation is kept.
        QVERIFY(testsupport::write_file(backup + "stale", "older generation"));
        BddTypeDetection again;
        QVERIFY(again.search_bdd_type(archive));
        QCOMPARE(again.file_path, unpack + "VW1.DBF");
        // The marker is not in the archive, so it could not have survived a fresh unpack: its
        // presence proves the reuse.
        QVERIFY(QFileInfo::exists(unpack + "marker"));
        QVERIFY(QFileInfo::exists(backup + "stale"));

        // Another size: unpacked afresh, the previous unpack kept as the backup.
        QVERIFY(testsupport::write_file(archive, testsupport::make_zip({{"vw1.dbf", content("dbf-rekon-c")},
                                                                         {"pr1.dbf", "prices"}})));
        // The new archive has another table and a second entry, so its size differs from the
        // number in the .ini file. With an equal size the old unpack would be used again and the
        // checks below would fail.
        BddTypeDetection changed;
        QVERIFY(changed.search_bdd_type(archive));
        QCOMPARE(changed.bdd_type, QString("Tectora - Rekon - Component"));
        // The table keeps the spelling it has in the archive, here small letters.
        QCOMPARE(changed.file_path, unpack + "vw1.dbf");
        QVERIFY(!QFileInfo::exists(unpack + "marker"));
        QVERIFY(QFileInfo::exists(unpack + "pr1.dbf"));
        // The marker has moved with the whole previous unpack into the backup, and the older
        // backup with its "stale" file is gone.
        QVERIFY(QFileInfo::exists(backup + "marker"));
        QVERIFY(!QFileInfo::exists(backup + "stale"));
        QCOMPARE(testsupport::read_file(unpack + "Base Rekon.ini"), QByteArray::number(QFileInfo(archive).size()));
    }

    // An unpack killed half-way left its work folder beside the unpacks: the
    // next unpack removes it. A folder of the user's whose name only looks
    // like one (the archive's name, a dash and six letters) stays whole.
    void killed_unpack_left_nothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("work folder left by a killed unpack") << ".~quillon-unpack-AbC123" << true;
        // The archive in this test is "prices.zip", so these names are as close to its unpack
        // folder as a user's could be. None of them has the prefix of a work folder.
        QTest::newRow("user's backup of the unpack") << ".prices-backup" << false;
        QTest::newRow("user's folder, six letters and digits") << ".prices-AbC123" << false;
        QTest::newRow("user's folder of another archive's name") << ".Other-AbC123" << false;
        QTest::newRow("user's folder without the dot") << "prices-AbC123" << false;
        // The prefix is right here but is followed by five characters, and by seven in the next
        // row; a work folder has exactly six.
        QTest::newRow("shorter than a work folder") << ".~quillon-unpack-AbC12" << false;
        QTest::newRow("longer than a work folder") << ".~quillon-unpack-AbC1234" << false;
    }
    void killed_unpack_left_nothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString archive = dir.path() + "/prices.zip";
        QVERIFY(testsupport::write_file(archive, testsupport::make_zip({{"VW1.DBF", content("dbf-rekon")}})));
        const QString exports = tqe_export_path();
        QVERIFY(testsupport::write_file(exports + name + "/VW1.DBF", "half"));
        // A file one level down makes the folder a tree, so removing it has to go through
        // subfolders, and keeping it has to spare them.
        QVERIFY(testsupport::write_file(exports + name + "/notes/kept.txt", "the user's"));
        QCOMPARE(unpack_ara_file(archive), exports + "prices/VW1.DBF");
        if (removed) {
            // QFileInfo::exists() is also false for a link whose target is gone, so the link test
            // makes sure that nothing at all is left under this name.
            QVERIFY(!QFileInfo::exists(exports + name) && !QFileInfo(exports + name).isSymLink());
        } else {
            QCOMPARE(testsupport::read_file(exports + name + "/VW1.DBF"), QByteArray("half"));
            QCOMPARE(testsupport::read_file(exports + name + "/notes/kept.txt"), QByteArray("the user's"));
        }
        // Nothing but the unpack and what the user had is left.
        QStringList expected{"prices"};
        if (!removed)
            expected.prepend(name);
        // Both lists are sorted the same way before comparing, since the order of a folder listing
        // need not match that of QStringList::sort().
        expected.sort();
        QStringList left = QDir(exports).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        left.sort();
        QCOMPARE(left, expected);
    }

    // An archive that cannot be used leaves the previous unpack as it was.
    void failed_unpack_keeps_previous_data()
    {
        QTest::addColumn<QByteArray>("archive");
        // A sound archive, but without the VW1 table that the detector needs.
        QTest::newRow("no table") << testsupport::make_zip({{"other.dbf", "x"}});
        // Starts with the two letters a zip file starts with and then breaks off the format.
        QTest::newRow("not an archive") << QByteArray("PK not really");
        QTest::newRow("symbolic link") << testsupport::make_zip({{"VW1.DBF", content("dbf-rekon")},
                                                                 {"link", "/etc", true}});
        // Refused archives leave nothing of what they unpacked.
        QTest::newRow("unpacks far beyond its size")
            << testsupport::make_zip({{"VW1.DBF", content("dbf-rekon")},
                                      {"pad.dbf", QByteArray(int(zip_unpacked_ratio_free_bytes), ' ')}});
        QTest::newRow("entries sharing one local entry")
            << testsupport::make_zip_sharing_one_entry(content("dbf-rekon"), {"VW1.DBF", "VW2.DBF"});
        QVector<testsupport::ZipPart> many{{"VW1.DBF", content("dbf-rekon")}};
        // With the table already in the list, the loop brings the total to one entry above the
        // limit.
        for (int i = 1; i <= zip_unpack_max_entries; ++i)
            many.append({QString("t/%1").arg(i), "x"});
        QTest::newRow("too many entries") << testsupport::make_stored_zip(many);
    }
    void failed_unpack_keeps_previous()
    {
        QFETCH(QByteArray, archive);
        QTemporaryDir dir;
        const QString path = dir.path() + "/base.ara";
        QVERIFY(testsupport::write_file(path, testsupport::make_zip({{"VW1.DBF", content("dbf-rekon")}})));
        // Makes the good unpack that the bad archive must not disturb; if this failed, the checks
        // below would have nothing to protect.
        QVERIFY(!unpack_ara_file(path).isEmpty());
        const QString unpack = tqe_export_path() + "base/";
        QVERIFY(testsupport::write_file(unpack + "marker", "kept"));

        // Writes to the same path, so the detector turns to the same unpack folder. The new bytes
        // have another size, otherwise the earlier unpack would be reused and recognised.
        QVERIFY(testsupport::write_file(path, archive));
        BddTypeDetection detection;
        QVERIFY(!detection.search_bdd_type(path));
        QCOMPARE(detection.error_message, not_recognised);
        QVERIFY(QFileInfo::exists(unpack + "marker"));
        // A backup here would mean that the previous unpack was moved aside before the new archive
        // had proved usable.
        QVERIFY(!QFileInfo::exists(tqe_export_path() + "base_bak"));
        QCOMPARE(QDir(tqe_export_path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"base"}));
    }

    // The unpack folder is named after the archive without ".ara": "...ara" leaves "..", the
    // parent of the export folder, "..ara" leaves ".", the export folder itself, and the third
    // leaves only blanks.
    void hostile_archive_names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("two points") << "...ara";
        QTest::newRow("one point") << "..ara";
        QTest::newRow("blank") << "  .ara";
    }
    void hostile_archive_names()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.path() + "/" + name;
        QVERIFY(testsupport::write_file(path, testsupport::make_zip({{"VW1.DBF", content("dbf-rekon")}})));
        // The export folder's parent and a sibling that a bad name could reach.
        const QString user = QFileInfo(tqe_export_path() + "..").canonicalFilePath() + "/";
        QVERIFY(testsupport::write_file(user + "_bak/keep", "keep"));
        // Taken after the "_bak" folder is planted, so that folder belongs to the state that must
        // not change.
        const QStringList before = QDir(user).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        // The unpack function is called directly as well as through the detector, and both have to
        // refuse the name.
        QVERIFY(unpack_ara_file(path).isEmpty());
        BddTypeDetection detection;
        QVERIFY(!detection.search_bdd_type(path));
        QCOMPARE(QDir(user).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(QFileInfo::exists(user + "_bak/keep"));
        QVERIFY(QDir(tqe_export_path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }

    // An unpack folder that is a link to elsewhere is neither moved nor emptied.
    void linked_unpack_folder_refused()
    {
        QTemporaryDir dir;
        const QString outside = dir.path() + "/outside/";
        QVERIFY(testsupport::write_file(outside + "precious", "precious"));
        // The link takes the place of the unpack folder for "base.ara", so moving, emptying or
        // filling that folder would reach the files outside.
        QVERIFY(QFile::link(outside, tqe_export_path() + "base"));
        const QString path = dir.path() + "/base.ara";
        QVERIFY(testsupport::write_file(path, testsupport::make_zip({{"VW1.DBF", content("dbf-rekon")}})));
        QVERIFY(unpack_ara_file(path).isEmpty());
        QCOMPARE(QDir(outside).entryList(QDir::Files), QStringList({"precious"}));
        // The first check covers the files behind the link; this one makes sure the link itself
        // was neither moved nor replaced by a folder.
        QVERIFY(QFileInfo(tqe_export_path() + "base").isSymLink());
    }

    // The previous unpack and the older generation are moved and removed as
    // the program's own folders only: a dangling link, a link to a file of
    // the test's own and a named pipe standing for either stay as they are,
    // nothing is unpacked, and no temporary folder is left.
    void unpack_folders_taken_data()
    {
        QTest::addColumn<QString>("name");  // "base" (the unpack) or "base_bak" (the older generation)
        QTest::addColumn<QString>("kind");
        // Two names and three kinds of obstacle give six rows.
        for (const char* name : {"base", "base_bak"}) {
            for (const char* kind : {"dangling link", "link", "pipe"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, kind))) << QString(name) << QString(kind);
        }
    }
    void unpack_folders_taken()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString own = dir.path() + "/own/";
        QVERIFY(testsupport::write_file(own + "notes.txt", "the user's notes"));
        const QString at = tqe_export_path() + name;
        // The notes file is what the plain link points to, and "gone" is the target of the
        // dangling one; the obstacle is put up before the archive is unpacked for the first time.
        QVERIFY(testsupport::make_in_the_way(at, kind, own + "notes.txt", own + "gone"));
        const QString before = testsupport::entry_state(at);
        const QString path = dir.path() + "/base.ara";
        QVERIFY(testsupport::write_file(path, testsupport::make_zip({{"VW1.DBF", content("dbf-rekon")}})));

        QVERIFY(unpack_ara_file(path).isEmpty());

        QCOMPARE(testsupport::entry_state(at), before);
        QCOMPARE(testsupport::entry_state(own + "notes.txt"), QString("file: the user's notes"));
        // Writing through the dangling link would create its target, so that name has to stay
        // unused.
        QCOMPARE(testsupport::entry_state(own + "gone"), QString("nothing"));
        // QDir::System is needed for the listing to show named pipes and dangling links; without
        // it the obstacle itself could be absent from the list.
        QCOMPARE(QDir(tqe_export_path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList({name}));
    }

    // Memory that runs out while a table is read ends the detection as a
    // refusal, never the program: the first record's long text of 24 MB
    // decodes to 48 MB where 32 MB are left.
    void memory_running_out_is_a_refusal()
    {
        if (!testsupport::memory_limit_usable())
            QSKIP("the address sanitizer needs the address space the limit takes away");
        QTemporaryDir dir;
        // Receives the block where the long text starts in the memo file. The first record below
        // stores that number in its memo column, which is how the table leads to the text.
        QList<int> blocks;
        const QByteArray memo = testsupport::make_dbt3({QByteArray(24 << 20, 'a')}, &blocks);
        const QVector<DbfField> fields{{"VWTYP", 'C', 1}, {"VWTPU", 'C', 10}, {"VWKTX", 'C', 20}, {"VWLTX", 'M', 10}};
        QVERIFY(testsupport::write_file(dir.path() + "/VW1.DBT", memo));
        QVERIFY(testsupport::write_file(
            dir.path() + "/VW1.DBF",
            testsupport::make_dbf(fields, {{{"X", "", "Base", QByteArray::number(blocks.first())}},
                                           {{"E", "", "Lot", ""}}},
                                  0x83)));
        // The detector is created inside the limited run, so its memory counts against the limit.
        // The result is 0 for the plain refusal, 1 if the table was recognised, as its "E" record
        // would make it with enough memory, and 2 for another message.
        const int ended = testsupport::run_with_memory_limit(qint64(32) << 20, [&] {
            BddTypeDetection detection;
            if (detection.search_bdd_type(dir.path() + "/VW1.DBF"))
                return 1;
            return detection.error_message == not_recognised ? 0 : 2;
        });
        QCOMPARE(ended, 0);
    }

    // Each kind's remembered folder and the endings that tell it come from
    // the kind table: a key that drifted from what users' settings hold, a
    // key without its default (never remembered) or an ending the detector no
    // longer takes shows here.
    void kind_table_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");   // of its remembered folder in "library_setting"
        QTest::addColumn<QString>("file");  // a file its ending alone tells; empty: its content tells
        // Several kinds share one settings key, so they share one remembered folder: "path_open"
        // serves every kind that has no key of its own.
        QTest::newRow("catalog") << bdd_type_xml << "path_cat" << "";
        QTest::newRow("favourites") << bdd_type_fav << "path_favorites" << "mur.sgsfnfx";
        QTest::newRow("veltris") << bdd_type_veltris << "path_open" << "";
        QTest::newRow("veltris workbook") << bdd_type_veltris_xlsx << "path_open" << "";
        QTest::newRow("rekon") << bdd_type_rekon << "path_rekon" << "";
        QTest::newRow("rekon components") << bdd_type_rekon_c << "path_rekon" << "";
        QTest::newRow("lomat") << bdd_type_lomat << "path_lomat" << "prix.Kat";
        QTest::newRow("excel") << bdd_type_excel << "path_excel" << "prix.csv";
        QTest::newRow("gimi") << bdd_type_gimi << "path_gimi" << "ST.ndx";
        QTest::newRow("quantor") << bdd_type_quantor_e << "path_corvel" << "";
        QTest::newRow("ajsoft") << bdd_type_quantor_a << "path_corvel" << "";
        QTest::newRow("synermi") << bdd_type_synermi << "path_open" << "";
        QTest::newRow("capmi") << bdd_type_capmi << "path_open" << "";
        QTest::newRow("progemi") << bdd_type_progemi << "path_open" << "";
        QTest::newRow("sql") << bdd_type_mxdb << "path_open" << "prix.MXDB";
        QTest::newRow("xpwe") << bdd_type_xpwe << "path_open" << "liste.xpwe";
        QTest::newRow("teamsystem workbook") << bdd_type_team_system_xlsx << "path_open" << "";
        QTest::newRow("teamsystem xml") << bdd_type_team_system_xml << "path_open" << "";
        QTest::newRow("outside xml") << bdd_type_extern << "path_open" << "";
        // A .csv file is detected as the Excel kind, as the row for that kind shows, so this one
        // has no ending of its own.
        QTest::newRow("csv") << bdd_type_csv << "path_open" << "";
    }
    void kind_table()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(QString, file);
        const DatabaseKind* found = database_kind(kind);
        // The lookup gives a pointer, and an unknown kind must stop the row here, before it is
        // used.
        QVERIFY(found);
        QCOMPARE(found->folder_key, key);
        const nlohmann::ordered_json defaults = settings_names()["library_setting"];
        // Looked up first because the index on the next line is meant for a key that exists.
        QVERIFY(defaults.contains(key.toStdString()));
        QCOMPARE(defaults[key.toStdString()], nlohmann::ordered_json(""));
        // A folder remembered under the key is offered by the library's file dialogs.
        QTemporaryDir remembered;
        const QString folder = remembered.path() + "/";
        settings_save_value(library_setting_file, key, nlohmann::ordered_json(folder));
        QStringList shortcuts;
        get_bdd_paths(shortcuts);
        // The key is emptied before the check, because a failing QVERIFY leaves the function and
        // init() resets only the Gimi key: the folder would otherwise stay remembered for later
        // rows.
        settings_save_value(library_setting_file, key, nlohmann::ordered_json(""));
        QVERIFY(shortcuts.contains(folder));

        QTemporaryDir dir;
        if (file.isEmpty()) {
            // A kind without a sample file has to have no endings in the table, so one that gains
            // an ending needs a file name in its row.
            QVERIFY(found->endings.isEmpty());
            return;
        }
        const QString path = dir.path() + "/" + file;
        // The content fits none of the formats, so a recognised file was told by its ending alone.
        QVERIFY(testsupport::write_file(path, "\x01 not read"));
        BddTypeDetection detection;
        QVERIFY2(detection.search_bdd_type(path), qPrintable(detection.error_message));
        QCOMPARE(detection.bdd_type, kind);
    }

    // A path that leads nowhere and a null string both give an empty result, the same answer as
    // for an archive that is refused.
    void missing_archive()
    {
        QVERIFY(unpack_ara_file("/no/such/base.ara").isEmpty());
        QVERIFY(unpack_ara_file(QString()).isEmpty());
    }
};

// Supplies main() and runs the slots. The class is declared in a source file, so the code
// generated for Q_OBJECT has to be included below it.
QTEST_MAIN(TestBddTypeDetection)
#include "test_bdd_type_detection.moc"
