// The readers of catalogs and of outside XML files on documents whose bytes
// say other than libxml2 reads: in a double-byte encoding, where a
// character's second byte may be ']'; declared in UTF-7 without a blank
// before "encoding"; given namespace declarations by their document type;
// with start tags of megabytes one after the other. Each reads what libxml2
// reads, or refuses the file with a line saying why.
#include "catalog/catalog_load.h"
#include "conversion/converter_table.h"
#include "convert_support.h"
#include "foundation/input_bounds.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_xml.h"
#include "support/hostile_inputs.h"

#include <QtTest>

#include <libxml/encoding.h>
#include <libxml/tree.h>

#include <memory>

using namespace converttest;

namespace {

// A CDATA section whose first character ends in ']' in a double-byte
// encoding (lead is its first byte), then what reads as a comment before a
// tag where that ']' is taken for one: to libxml2, all of it is the
// section's text.
QByteArray section(char lead)
{
    return "<![CDATA[" + QByteArray(1, lead) + "]]> <!-- mot --><b/>]]>";
}

// A document of the reader's kind around text, as the reader keeps it.
QByteArray document(const QString& kind, const QByteArray& declaration, const QByteArray& text)
{
    if (kind == bdd_type_xml)
        return declaration + "<TectoraCatalog Region=\"FR\">" + text + "</TectoraCatalog>";
    if (kind == bdd_type_xpwe)
        return declaration + "<PweDocumento><PweMisurazioni><PweElencoPrezzi><EPItem><Tariffa>A</Tariffa><DesRidotta>"
               + text + "</DesRidotta></EPItem></PweElencoPrezzi></PweMisurazioni></PweDocumento>";
    if (kind == bdd_type_team_system_xml)
        return declaration + "<Documento xmlns=\"six.xsd\"><prodotto prdId=\"A\"><prdDescrizione breve=\"" + text
               + "\"/></prodotto></Documento>";
    if (kind == bdd_type_veltris)
        return declaration
               + "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                 "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet ss:Name=\"Export\"><Table>"
                 "<Row ss:StyleID=\"VELTRIS_STYLE_Default\"><Cell><Data ss:Type=\"String\">Code</Data></Cell><Cell>"
                 "<Data ss:Type=\"String\">Typ</Data></Cell><Cell><Data ss:Type=\"String\">Text</Data></Cell></Row>"
                 "<Row ss:StyleID=\"VELTRIS_STYLE_H2\"><Cell><Data ss:Type=\"String\">V1</Data></Cell><Cell><Data "
                 "ss:Type=\"String\">Element</Data></Cell><Cell><Data ss:Type=\"String\">"
               + text + "</Data></Cell></Row></Table></Worksheet></Workbook>";
    return declaration
           + "<HLV_FAVORITES><HLV_ATTRIB_SET><ATTRIB><IFNR>83</IFNR><VALUE>W1</VALUE></ATTRIB><ATTRIB><IFNR>207</IFNR>"
             "<VALUE>"
           + text + "</VALUE></ATTRIB></HLV_ATTRIB_SET></HLV_FAVORITES>";
}

// The body of bytes (past their declaration) decoded by the converter
// libxml2 uses for the encoding, in UTF-8.
QByteArray decoded(const QByteArray& bytes, const char* encoding)
{
    xmlCharEncodingHandlerPtr handler = xmlFindCharEncodingHandler(encoding);
    xmlBufferPtr in = xmlBufferCreate();
    xmlBufferPtr out = xmlBufferCreate();
    xmlBufferAdd(in, reinterpret_cast<const xmlChar*>(bytes.constData()), bytes.size());
    xmlCharEncInFunc(handler, out, in);
    const QByteArray text(reinterpret_cast<const char*>(xmlBufferContent(out)), xmlBufferLength(out));
    xmlBufferFree(in);
    xmlBufferFree(out);
    xmlCharEncCloseFunc(handler);
    return text;
}

}  // namespace

class TestXmlReaders : public QObject, public ConverterFolder {
    Q_OBJECT

    // Runs the reader of the kind on the file.
    Outcome read(const QString& kind, const QString& path)
    {
        std::unique_ptr<ConvertTemplate> converter(
            kind == bdd_type_xml ? new CatalogLoad(m_2025.get(), path, "Titre")
                                 : make_converter(kind, m_2025.get(), path, "Titre", true));
        return converter ? run_loader(*converter) : Outcome();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(open_host()); }
    void cleanupTestCase() { close_host(); }
    void init() { QVERIFY(new_folder()); }
    void cleanup() { drop_folder(); }

    // In Shift_JIS (CP932), Big5, GBK, GB18030 and JOHAB the second byte of
    // a character may be ']': the scan of the bytes took "\x81]]>" for the
    // end of a CDATA section and left out of what libxml2 read a "comment"
    // that libxml2 reads as the section's text. A catalog lost the folder
    // after it (for good at the next save), the other readers the text.
    // Each reads the file as libxml2 decodes it, as it reads the same
    // document in UTF-8.
    void double_byte_encodings_read_as_libxml2_reads_them_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<char>("lead");
        const struct {
            const char* name;
            char lead;
        } encodings[] = {{"Shift_JIS", '\x84'}, {"CP932", '\x81'}, {"Big5", '\xa1'},
                         {"GBK", '\x81'},       {"GB18030", '\x81'}, {"JOHAB", '\x89'}};
        for (const QString& kind : {bdd_type_xml, bdd_type_xpwe, bdd_type_veltris, bdd_type_fav}) {
            for (const auto& encoding : encodings)
                QTest::addRow("%s, %s", qPrintable(kind), encoding.name)
                    << kind << QByteArray(encoding.name) << encoding.lead;
        }
    }
    void double_byte_encodings_read_as_libxml2_reads_them()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, encoding);
        QFETCH(char, lead);
        // A catalog keeps no text: what the section hides there is a folder.
        const QByteArray text = kind == bdd_type_xml
                                    ? "<![CDATA[" + QByteArray(1, lead)
                                          + "]]> <!--]]>--><Node name=\"a\"/><![CDATA[x]]><Node name=\"b\"/>"
                                    : section(lead);
        const QByteArray body = document(kind, QByteArray(), text);
        const QString path = m_folder + "Encoded.xml";
        QVERIFY(testsupport::write_file(
            path, "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>" + body));
        const QString utf8_path = m_folder + "Utf8.xml";
        QVERIFY(testsupport::write_file(utf8_path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                                       + decoded(body, encoding.constData())));
        const Outcome expected = read(kind, utf8_path);
        QVERIFY(expected.errors.isEmpty());
        const QString shown = expected.tree.join('\n');
        if (kind == bdd_type_xml)
            QVERIFY2(shown.contains("Folder a |") && shown.contains("Folder b |"), qPrintable(shown));
        else
            QVERIFY2(shown.contains("]> <!-- mot --><b/>"), qPrintable(shown));
        const Outcome outcome = read(kind, path);
        QCOMPARE(outcome.errors, expected.errors);
        QCOMPARE(outcome.tree, expected.tree);
    }

    // A favourites file (read recovering) declared in UTF-7 without a blank
    // before "encoding", its attribute set written "+ADw-...": libxml2 warns
    // and still reads UTF-7, and it converted without a word. Refused,
    // naming the encoding, as when spelt with the blank.
    void utf7_declared_without_a_blank_refused_data()
    {
        QTest::addColumn<QByteArray>("declaration");
        QTest::newRow("no blank") << QByteArray("<?xml version=\"1.0\"encoding=\"UTF-7\"?>");
        QTest::newRow("with the blank") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-7\"?>");
    }
    void utf7_declared_without_a_blank_refused()
    {
        QFETCH(QByteArray, declaration);
        const QString path = m_folder + "Murs.wafanfx";
        QVERIFY(testsupport::write_file(
            path, declaration + "+ADw-HLV_FAVORITES+AD4-+ADw-HLV_ATTRIB_SET+AD4-+ADw-ATTRIB+AD4-+ADw-IFNR+AD4-83+ADw-"
                                "/IFNR+AD4-+ADw-VALUE+AD4-W1+ADw-/VALUE+AD4-+ADw-/ATTRIB+AD4-+ADw-/HLV_ATTRIB_SET+AD4-+ADw-"
                                "/HLV_FAVORITES+AD4-"));
        const Outcome outcome = read(bdd_type_fav, path);
        QCOMPARE(outcome.tree, QStringList());
        QCOMPARE(outcome.errors,
                 QStringList{"run -- " + path + ":1: document refusé : l'encodage « UTF-7 » n'est pas lu"});
    }

    // The XPWE, TeamSystem and Veltris readers put "the document has no
    // root element:" or "no XML root was read:" before every failure to
    // read, an entity refused or a file cut short among them. Their line
    // now gives only the reason, as the reader gives it.
    void reading_failures_give_only_the_reason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("failure");
        for (const QString& kind : {bdd_type_xpwe, bdd_type_team_system_xml, bdd_type_veltris}) {
            for (const char* failure : {"entity declared", "cut short"})
                QTest::addRow("%s, %s", qPrintable(kind), failure) << kind << QString::fromLatin1(failure);
        }
    }
    void reading_failures_give_only_the_reason()
    {
        QFETCH(QString, kind);
        QFETCH(QString, failure);
        const QString path = m_folder + "Liste.xml";
        const QByteArray whole = document(kind, QByteArray(), "Mur");
        QVERIFY(testsupport::write_file(
            path, failure == "cut short" ? whole.left(whole.size() - 12)
                                         : document(kind, "<!DOCTYPE x [\n<!ENTITY e \"Mur\">\n]>\n", "&e;")));
        const QString reason = failure == "cut short"
                                   ? XmlDocument::load_file(path).error_text()
                                   : path + ":2: document refusé : il déclare l'entité « e » (les entités ne sont pas lues)";
        QVERIFY2(reason.startsWith(path + ":"), qPrintable(reason));
        const Outcome outcome = read(kind, path);
        QCOMPARE(outcome.tree, QStringList());
        QCOMPARE(outcome.errors, QStringList{"run -- " + reason});
    }

    // A namespace declaration that the document type gives by default is
    // handed to each element as a namespace (libxml2 gives defaults whatever
    // the declaration handler), and a reader that builds a tree copies it
    // into each: a 9.8 MB one on 300 cells of a Veltris export took 3 GB and
    // converted without a word. Counted against the budget of defaults, the
    // file is refused with a line saying why; the tree readers, the kept
    // ones and the workbook's parts alike.
    void namespace_defaults_refused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::newRow("Veltris export") << bdd_type_veltris << "veltris" << "export.xml";
        QTest::newRow("workbook part") << bdd_type_excel << "workbook" << "classeur.xlsx";
        QTest::newRow("workbook part's relationships") << bdd_type_excel << "relationships" << "classeur.xlsx";
    }
    void namespace_defaults_refused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, form);
        QFETCH(QString, name);
        const QString path = m_folder + name;
        QVERIFY(testsupport::write_namespace_default(path, form, 400, 100000));
        const Outcome outcome = read(kind, path);
        QCOMPARE(outcome.tree, QStringList());
        QCOMPARE(outcome.errors.size(), 1);
        QVERIFY2(outcome.errors.first().endsWith(
                     QString(": document refusé : les valeurs par défaut des attributs de son type de document "
                             "dépassent %1 octets sur l'ensemble de ses éléments")
                         .arg(xml_defaulted_max_bytes)),
                 qPrintable(outcome.errors.first()));
    }

    // Two start tags of 5.5 MB in a row in an outside library: libxml2,
    // which holds both at once, stopped with "internal error: Huge input
    // lookup". Refused naming the bound.
    void start_tags_in_a_row_refused_naming_the_bound()
    {
        const QString path = m_folder + "bible.xml";
        QVERIFY(testsupport::write_extern_start_tags(path, 2, 5500000));
        const Outcome outcome = read(bdd_type_extern, path);
        QCOMPARE(outcome.tree, QStringList());
        QCOMPARE(outcome.errors.size(), 1);
        QVERIFY2(outcome.errors.first().contains(
                     path + QString(":4: document refusé : une balise ouvrante, ou des balises ouvrantes presque sans "
                                    "rien entre elles, occupent ici plus de %1 octets, au-delà de ce que "
                                    "l'analyseur lit d'un coup")
                                .arg(xml_default_lookup_max_bytes)),
                 qPrintable(outcome.errors.first()));
    }
};

QTEST_MAIN(TestXmlReaders)
#include "test_xml_readers.moc"
