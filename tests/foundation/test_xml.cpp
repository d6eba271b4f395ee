#include "foundation/input_bounds.h"
#include "foundation/tools_message.h"
#include "foundation/tools_xml.h"
#include "foundation/tools_xml_kept.h"
#include "foundation/tools_xml_light.h"
#include "foundation/tools_xml_scan.h"
#include "platform/http.h"
#include "platform/log.h"
#include "support/hostile_inputs.h"
#include "support/memory_limit.h"
#include "support/unusual_files.h"
#include "support/xml_nodes.h"
#include "support/test_env.h"

#include <QtTest>

#include <libxml/encoding.h>

#include <stdexcept>

namespace {

struct Shown {
    QString titre;
    QString message;
    QString details;
    bool critical = false;
};

QString fixture(const QString& name)
{
    return testsupport::fixtures_folder() + QStringLiteral("foundation/") + name;
}

// count attributes with distinct names: a0="", a1="", ...
QByteArray attributes(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += " a" + QByteArray::number(i) + "=\"\"";
    return bytes;
}

// count namespace declarations: xmlns:p0="u0", ...
QByteArray prefixes(int count, int first = 0)
{
    QByteArray bytes;
    for (int i = first; i < first + count; ++i)
        bytes += " xmlns:p" + QByteArray::number(i) + "='u" + QByteArray::number(i) + "'";
    return bytes;
}

// Latin-1 text written in UTF-16, little or big endian, with or without its mark.
QByteArray utf16(const QByteArray& latin1, bool big_endian, bool mark)
{
    QByteArray bytes;
    const QString text = QString::fromLatin1(latin1);
    const QString marked = mark ? QChar(0xFEFF) + text : text;
    for (const QChar c : marked) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += big_endian ? QByteArray(1, high) + low : QByteArray(1, low) + high;
    }
    return bytes;
}

// A document type giving every element e the attributes of attlist by
// default, over a root r of count elements e, one a line.
QByteArray defaulted_elements(const QByteArray& attlist, int count)
{
    QByteArray xml = "<!DOCTYPE r [<!ATTLIST e" + attlist + ">]>\n<r>";
    for (int at = 0; at < count; ++at)
        xml += "\n<e/>";
    return xml + "</r>";
}

// count attribute defaults of the value given: a0, a1, ...
QByteArray defaults(int count, const QByteArray& value)
{
    QByteArray attlist;
    for (int at = 0; at < count; ++at)
        attlist += " a" + QByteArray::number(at) + " CDATA '" + value + "'";
    return attlist;
}

// A start tag of an element e holding one value of bytes bytes.
QByteArray big_start_tag(int bytes)
{
    return "<e v='" + QByteArray(bytes, 'x') + "'>";
}

// The bytes in the encoding's declaration, as UTF-8 once decoded by the
// converter libxml2 uses, the declaration then naming UTF-8.
QByteArray as_utf8(const QByteArray& bytes, const char* encoding)
{
    const int body = bytes.indexOf("?>") + 2;
    xmlCharEncodingHandlerPtr handler = xmlFindCharEncodingHandler(encoding);
    xmlBufferPtr in = xmlBufferCreate();
    xmlBufferPtr out = xmlBufferCreate();
    xmlBufferAdd(in, reinterpret_cast<const xmlChar*>(bytes.constData() + body), bytes.size() - body);
    xmlCharEncInFunc(handler, out, in);
    const QByteArray decoded(reinterpret_cast<const char*>(xmlBufferContent(out)), xmlBufferLength(out));
    xmlBufferFree(in);
    xmlBufferFree(out);
    xmlCharEncCloseFunc(handler);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + decoded;
}

// Each element's name and own text, in the order the elements start, as a
// stream hands them over; it can throw at an element and finish after some.
class TextSink : public XmlStreamSink {
public:
    QStringList elements;
    int throw_at = -1;
    int finish_after = -1;

    void element_start(const xmlChar* name, const XmlStreamAttribute*, int, int) override
    {
        if (elements.size() == throw_at)
            throw std::runtime_error("sink failure");
        m_open.append(elements.size());
        elements.append(QString::fromUtf8(reinterpret_cast<const char*>(name)) + "=");
        m_texts.append(QByteArray());
    }
    void element_end() override { close(); }
    void other_node(int) override {}
    bool wants_text() const override { return true; }
    void text(const char* bytes, int size) override { m_texts[m_open.last()].append(bytes, size); }
    bool finished() const override { return finish_after >= 0 && elements.size() >= finish_after; }
    // What a recovered document left open.
    void close_all()
    {
        while (!m_open.isEmpty())
            close();
    }

private:
    void close()
    {
        const int at = m_open.takeLast();
        elements[at] += QString::fromUtf8(m_texts.at(at));
    }
    QVector<int> m_open;
    QVector<QByteArray> m_texts;
};

// The comments and processing instructions of a tree, wherever they hang.
int other_nodes_in(const xmlNode* node)
{
    int found = 0;
    for (; node; node = node->next) {
        if (node->type == XML_COMMENT_NODE || node->type == XML_PI_NODE)
            ++found;
        found += other_nodes_in(node->children);
    }
    return found;
}

// The same from a tree: the elements in document order.
void tree_elements(const xmlNode* node, QStringList& elements)
{
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        elements.append(testsupport::xml_name(node) + "=" + xml_text(node));
        tree_elements(node->children, elements);
    }
}

}  // namespace

class TestXml : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<Shown> m_shown;
    QList<QUrl> m_fetched;

private Q_SLOTS:
    void init()
    {
        m_shown.clear();
        m_fetched.clear();
        set_message_presenter([this](const QString& titre, const QString& message, const MessageOptions& options,
                                     bool*) {
            m_shown.append({titre, message, options.details.toString(), options.icone_critique});
            return MessageButton::Ok;
        });
    }
    void cleanup()
    {
        set_message_presenter({});
        platform::set_http_fetcher({});
    }

    void malformed_file_reports_message_file_and_line()
    {
        const QString path = fixture("malformed.xml");
        const XmlDocument document = validation_fichier_xml(path);
        QVERIFY(document.isNull());
        QCOMPARE(document.error(), XmlDocument::Error::Syntax);
        QCOMPARE(document.error_file(), path);
        QCOMPARE(document.error_line(), 4);
        QVERIFY2(document.error_message().contains("Opening and ending tag mismatch"),
                 qPrintable(document.error_message()));

        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).titre, QString("Tectora - Quillon Editor"));
        QCOMPARE(m_shown.at(0).message, QString("Une erreur a été détecté dans le fichier"));
        QVERIFY(m_shown.at(0).critical);
        QCOMPARE(m_shown.at(0).details, document.error_text());
        QVERIFY(m_shown.at(0).details.startsWith(path + ":4: "));
    }

    void failures_and_messages_data()
    {
        QTest::addColumn<QString>("kind");  // what the path names
        QTest::addColumn<bool>("afficher_msg");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");  // empty: nothing shown

        QTest::newRow("missing file, no message") << "missing" << true << int(XmlDocument::Error::Missing) << "";
        QTest::newRow("unreadable, a folder") << "folder" << true << int(XmlDocument::Error::Read)
                                              << "Le fichier est inaccessible";
        QTest::newRow("empty file") << "empty" << true << int(XmlDocument::Error::Syntax)
                                    << "Une erreur a été détecté dans le fichier";
        QTest::newRow("messages off") << "malformed" << false << int(XmlDocument::Error::Syntax) << "";
        // Opening a pipe for reading would wait for a writer for ever.
        QTest::newRow("named pipe") << "pipe" << true << int(XmlDocument::Error::Read) << "Le fichier est inaccessible";
        // Refused from its size: nothing is read, so nothing is held.
        QTest::newRow("2 GB") << "large" << true << int(XmlDocument::Error::TooLarge)
                              << "Le fichier est trop volumineux pour être lu";
    }
    void failures_and_messages()
    {
        QFETCH(QString, kind);
        QFETCH(bool, afficher_msg);
        QFETCH(int, error);
        QFETCH(QString, message);

        QString path = m_dir.path() + "/" + kind + ".xml";
        if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind == "empty")
            QVERIFY(testsupport::write_file(path, QByteArray()));
        else if (kind == "malformed")
            path = fixture("malformed.xml");
        else if (kind == "pipe")
            QVERIFY(testsupport::make_special_file(path, testsupport::SpecialFile::Pipe));
        else if (kind == "large")
            QVERIFY(testsupport::make_sparse_file(path, qint64(1) << 31));

        const XmlDocument document = validation_fichier_xml(path, afficher_msg);
        QVERIFY(document.isNull());
        QCOMPARE(int(document.error()), error);
        if (message.isEmpty()) {
            QVERIFY(m_shown.isEmpty());
        } else {
            QCOMPARE(m_shown.size(), 1);
            QCOMPARE(m_shown.at(0).message, message);
            QVERIFY(!m_shown.at(0).details.isEmpty());
        }
    }

    void no_entity_substitution_nor_network()
    {
        // A document that declares an entity is refused whole, naming it.
        const QString path = fixture("external_entity.xml");
        const XmlDocument document = validation_fichier_xml(path);
        QVERIFY(!document);
        QCOMPARE(document.error(), XmlDocument::Error::Syntax);
        QCOMPARE(document.error_text(),
                 path + ":3: document refusé : il déclare l'entité « ext » (les entités ne sont pas lues)");
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).message, QString("Une erreur a été détecté dans le fichier"));
        QCOMPARE(m_shown.at(0).details, document.error_text());
        m_shown.clear();

        const XmlDocument with_dtd = validation_fichier_xml(fixture("network_dtd.xml"));
        QVERIFY(with_dtd);
        QCOMPARE(xml_attribute(with_dtd.root(), "a"), QString("1"));
        QVERIFY(m_shown.isEmpty());
    }

    // Entities are refused as soon as they are declared, whatever the way of
    // parsing (our bounds on or off, recovery, with or without a tree): the
    // nested ones of a file of a few hundred bytes expand to megabytes, and
    // to gigabytes with a few levels more; one large entity referenced many
    // times in an attribute costs as much when the value is asked for.
    void entity_declarations_refused_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("refused");  // the entity named; empty: read

        QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [\n<!ENTITY l0 \"lol\">\n";
        for (int level = 1; level <= 6; ++level)
            laughs += QStringLiteral("<!ENTITY l%1 \"%2\">\n")
                          .arg(level)
                          .arg(QString("&l%1;").arg(level - 1).repeated(10))
                          .toUtf8();
        QTest::newRow("nested, one million characters") << laughs + "]>\n<a v=\"&l6;\"/>" << "l0";
        const QByteArray big = "<!DOCTYPE a [<!ENTITY big \"" + QByteArray(100000, 'x') + "\">]>";
        QTest::newRow("large, referenced many times") << big + "<a v=\"" + QByteArray("&big;").repeated(200) + "\"/>"
                                                      << "big";
        QTest::newRow("declared, never used") << big + "<a/>" << "big";
        QTest::newRow("external") << QByteArray("<!DOCTYPE a [<!ENTITY e SYSTEM \"/etc/hostname\">]><a>&e;</a>") << "e";
        QTest::newRow("unparsed") << QByteArray("<!DOCTYPE a [<!NOTATION n SYSTEM \"n\"><!ENTITY u SYSTEM \"u\" NDATA n>]><a/>")
                                  << "u";
        QTest::newRow("parameter") << QByteArray("<!DOCTYPE a [<!ENTITY % p \"<!ENTITY q 'x'>\"> %p;]><a>&q;</a>") << "p";
        QTest::newRow("after a predefined one")
            << QByteArray("<!DOCTYPE a [<!ENTITY amp \"&#38;#38;\"><!ENTITY e \"x\">]><a/>") << "e";
        QTest::newRow("predefined, redeclared as XML allows")
            << QByteArray("<!DOCTYPE a [<!ENTITY lt \"&#38;#60;\"><!ENTITY quot '&#34;'>]><a v=\"&lt;&quot;\">&lt;</a>") << "";
        QTest::newRow("DOCTYPE and element declarations only")
            << QByteArray("<!DOCTYPE a [<!ELEMENT a (#PCDATA)><!ATTLIST a v CDATA #IMPLIED>]><a v=\"&amp;\">&lt;</a>") << "";
    }
    void entity_declarations_refused()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, refused);
        for (const XmlLimits& limits : {XmlLimits(), XmlLimits{1000, 64 * 1024 * 1024}}) {
            for (const bool recover : {false, true}) {
                const XmlDocument document = XmlDocument::parse(xml, "doc", recover, limits);
                QString why;
                const bool parses = XmlDocument::parses(xml, "doc", limits, &why);
                if (refused.isEmpty()) {
                    QVERIFY2(document, qPrintable(document.error_text()));
                    QVERIFY2(parses, qPrintable(why));
                    QCOMPARE(xml_text(document.root()), QString("<"));
                    continue;
                }
                QVERIFY(!document);
                QCOMPARE(document.error(), XmlDocument::Error::Syntax);
                QVERIFY2(document.error_message().startsWith(
                             QString("document refusé : il déclare l'entité « %1 »").arg(refused)),
                         qPrintable(document.error_text()));
                QVERIFY(!parses);
                QCOMPARE(why, document.error_text());
            }
        }
    }

    // A predefined entity may be declared again, but only as itself: one
    // declared with a large text and referenced many times in an attribute
    // still reads as its one character, so no value grows beyond the bytes
    // of the document (or the document is refused).
    void predefined_entities_never_grow()
    {
        const QByteArray references = QByteArray("&amp;").repeated(2000);
        const QByteArray xml = "<!DOCTYPE a [<!ENTITY amp \"" + QByteArray(100000, 'x') + "\">]><a v=\"" + references
                               + "\">&amp;</a>";
        for (const XmlLimits& limits : {XmlLimits(), XmlLimits{1000, 64 * 1024 * 1024}}) {
            for (const bool recover : {false, true}) {
                const XmlDocument document = XmlDocument::parse(xml, "doc", recover, limits);
                if (!document)
                    continue;
                QCOMPARE(xml_attribute(document.root(), "v"), QString(2000, QLatin1Char('&')));
                QCOMPARE(xml_text(document.root()), QString("&"));
            }
        }
    }

    // Bounds of our own replace libxml2's: a document within them parses
    // however far beyond libxml2's own it goes; past them it is refused
    // with the reason and line.
    void own_limits_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("within") << QByteArray("<a><b v=\"0123456789\"><c/></b></a>") << 3 << 10 << "";
        QTest::newRow("too deep") << QByteArray("<a>\n<b>\n<c>\n<d/></c></b></a>") << 3 << 10
                                  << "4: document refusé : des éléments imbriqués sur plus de 3 niveaux";
        QTest::newRow("value too long") << QByteArray("<a>\n<b v=\"0123456789A\"/></a>") << 3 << 10
                                        << "2: document refusé : la valeur d'un attribut de l'élément <b> fait plus "
                                           "de 10 octets";
        const QByteArray deep = QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300);
        QTest::newRow("300 levels") << deep << 1000 << 0 << "";
        const QByteArray big = "<a v=\"" + QByteArray(11 * 1024 * 1024, 'x') + "\"/>";
        QTest::newRow("11 MB value") << big << 0 << 64 * 1024 * 1024 << "";
    }
    void own_limits()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, depth);
        QFETCH(int, value);
        QFETCH(QString, refusal);
        const XmlDocument document = XmlDocument::parse(xml, "doc", false, XmlLimits{depth, value});
        if (refusal.isEmpty()) {
            QVERIFY2(document, qPrintable(document.error_text()));
            // Beyond libxml2's own limits, a plain parse refuses what ours take.
            if (xml.size() > 1000)
                QVERIFY(!XmlDocument::parse(xml, "doc"));
            return;
        }
        QVERIFY(!document);
        QCOMPARE(document.error_text(), "doc:" + refusal);
    }

    // The check without a tree says yes exactly when the parse gives a
    // document, and gives the same reason when it does not.
    void parses_agrees_with_parse_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("readable");
        QTest::newRow("plain") << QByteArray("<?xml version='1.0'?>\n<a x=\"&amp;&#10;\"><b/>t</a>\n") << 0 << 0 << true;
        QTest::newRow("BOM, CRLF, comment, PI")
            << QByteArray("\xef\xbb\xbf<?xml version='1.0'?>\r\n<a><!-- c --><?p d?><![CDATA[<x>]]></a>\r\n") << 0 << 0
            << true;
        QTest::newRow("declared entity used")
            << QByteArray("<!DOCTYPE a [<!ENTITY e \"x\">]><a v=\"&e;\">&e;</a>") << 0 << 0 << false;
        QTest::newRow("declared entity, within our bounds")
            << QByteArray("<!DOCTYPE a [<!ENTITY e \"x\">]><a v=\"&e;\">&e;</a>") << 3 << 10 << false;
        QTest::newRow("undeclared entity") << QByteArray("<a>&e;</a>") << 0 << 0 << false;
        QTest::newRow("unclosed element") << QByteArray("<a>\n<b>\n</a>") << 0 << 0 << false;
        QTest::newRow("text after the root") << QByteArray("<a/>\nx") << 0 << 0 << false;
        QTest::newRow("empty") << QByteArray() << 0 << 0 << false;
        QTest::newRow("bad UTF-8 in a value") << QByteArray("<a v=\"B\xe9ton\"/>") << 0 << 0 << false;
        QTest::newRow("bad UTF-8 in text") << QByteArray("<a>\n\nB\xc3</a>") << 0 << 0 << false;
        QTest::newRow("control character") << QByteArray("<a v=\"\x01\"/>") << 0 << 0 << false;
        QTest::newRow("control character reference") << QByteArray("<a v=\"&#1;\"/>") << 0 << 0 << false;
        QTest::newRow("U+FFFF") << QByteArray("<a v=\"\xef\xbf\xbf\"/>") << 0 << 0 << false;
        QTest::newRow("repeated attribute") << QByteArray("<a v=\"1\" v=\"2\"/>") << 0 << 0 << false;
        QTest::newRow("undeclared prefix") << QByteArray("<a p:v=\"1\"/>") << 0 << 0 << true;
        QTest::newRow("too deep") << QByteArray("<a>\n<b>\n<c>\n<d/></c></b></a>") << 3 << 0 << false;
        QTest::newRow("value too long") << QByteArray("<a>\n<b v=\"0123456789A\"/></a>") << 3 << 10 << false;
        const QByteArray deep = QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300);
        QTest::newRow("300 levels within the bound") << deep << 1000 << 0 << true;
        QTest::newRow("300 levels, libxml2's bound") << deep << 0 << 0 << false;
    }
    void parses_agrees_with_parse()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, depth);
        QFETCH(int, value);
        QFETCH(bool, readable);
        const XmlLimits limits{depth, value};
        const XmlDocument document = XmlDocument::parse(xml, "doc", false, limits);
        QCOMPARE(bool(document), readable);
        QString why = "left over";
        QCOMPARE(XmlDocument::parses(xml, "doc", limits, &why), readable);
        QCOMPARE(why, document.error_text());
        if (!readable)
            QVERIFY(!why.isEmpty());
    }

    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("UTF-8") << QByteArray("<?xml version='1.0'?><r>B\xc3\xa9ton</r>");
        QTest::newRow("declared Latin-1") << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><r>B\xe9ton</r>");
        QTest::newRow("UTF-8 BOM, CRLF") << QByteArray("\xef\xbb\xbf<?xml version='1.0'?>\r\n<r>B\xc3\xa9ton</r>\r\n");
        QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfe<\0r\0>\0B\0\xe9\0t\0o\0n\0<\0/\0r\0>\0", 26);
        // Names of Latin-1 and windows-1252 that the converter library knows.
        for (const char* name : {"CP819", "IBM819", "ISO-IR-100", "csISOLatin1", "MS-ANSI"})
            QTest::newRow(name) << "<?xml version='1.0' encoding='" + QByteArray(name) + "'?><r>B\xe9ton</r>";
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        const XmlDocument document = XmlDocument::parse(bytes, "memory");
        QVERIFY2(document, qPrintable(document.error_text()));
        QCOMPARE(xml_text(document.root()), QString("Béton"));
    }

    // An element of many attributes, or many namespace declarations in
    // force, holds libxml2 for a time growing with their square: refused
    // before it reads, naming the element and the line where it starts,
    // however quoted values, comments, sections or broken markup hide or
    // show the same bytes.
    void crowded_elements_refused_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("recover");
        QTest::addColumn<QString>("refusal");  // empty: read

        const int most = xml_max_attributes;
        const QString too_many = QStringLiteral("document refusé : l'élément <e> porte plus de %1 attributs").arg(most);
        QTest::newRow("attributes at the bound") << "<r>\n<e" + attributes(most) + "/></r>" << false << "";
        QTest::newRow("one attribute more") << "<r>\n\n<e" + attributes(most + 1) + "/></r>" << false
                                            << "doc:3: " + too_many;
        QTest::newRow("a tag over lines, '>' in a value") << "<r>\n<e\nx='a>b/>'\n" + attributes(most) + "/></r>"
                                                          << false << "doc:2: " + too_many;
        QTest::newRow("in a comment, a section, an instruction")
            << "<r><!-- <e" + attributes(most + 1) + "/> --><![CDATA[<e" + attributes(most + 1) + ">]]><?p <e"
                   + attributes(most + 1) + "?></r>"
            << false << "";
        QTest::newRow("recovering at a '<' in a value") << "<r>\n<f x='\n<e" + attributes(most + 1) + "/></r>"
                                                        << true << "doc:3: " + too_many;
        const QString in_force =
            QStringLiteral("document refusé : plus de %1 déclarations d'espace de noms en vigueur à l'élément <%2>")
                .arg(xml_max_namespaces);
        QTest::newRow("prefixes on one element") << "<r" + prefixes(xml_max_namespaces + 1) + "/>" << false
                                                 << "doc:1: " + in_force.arg("r");
        QTest::newRow("prefixes of an ancestor") << "<r" + prefixes(200) + ">\n<e" + prefixes(57, 200) + "/></r>"
                                                 << false << "doc:2: " + in_force.arg("e");
        QTest::newRow("prefixes of siblings")
            << "<r" + prefixes(100) + ">" + ("<e" + prefixes(150, 100) + "></e>").repeated(3) + "<e"
                   + prefixes(150, 100) + "/></r>"
            << false << "";
        QByteArray defaults;
        QByteArray more_defaults;
        for (int i = 0; i < 200; ++i) {
            defaults += " a" + QByteArray::number(i) + " CDATA ''";
            more_defaults += " b" + QByteArray::number(i) + " CDATA \"\"";
        }
        QTest::newRow("defaults count for every element")
            << "<!DOCTYPE r [<!ATTLIST e" + defaults + ">]>\n<r>\n<e" + attributes(most - 199) + "/></r>" << false
            << "doc:3: " + too_many;
        QTest::newRow("defaults and attributes within the bound")
            << "<!DOCTYPE r [<!ATTLIST e" + defaults + ">]>\n<r>\n<e" + attributes(most - 200) + "/></r>" << false
            << "";
        QTest::newRow("too many defaults")
            << "<!DOCTYPE r [\n<!ATTLIST e" + defaults + more_defaults + ">]><r/>" << false
            << QStringLiteral("doc:2: document refusé : son type de document déclare plus de %1 valeurs par défaut d'attributs")
                   .arg(xml_max_attribute_defaults);
        QTest::newRow("UTF-16") << utf16("<r>\n<e" + attributes(most + 1) + "/></r>", false, true) << false
                                << "doc:2: " + too_many;
        QTest::newRow("UTF-16 without a mark") << utf16("<?xml version='1.0'?><e" + attributes(most + 1) + "/>", true, false)
                                               << false << "doc:1: " + too_many;
    }
    void crowded_elements_refused()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, recover);
        QFETCH(QString, refusal);
        // Fed a byte at a time, as a streamed part may come, the pass says the same.
        XmlPrescan pieces;
        bool fed = true;
        for (int at = 0; at < xml.size() && fed; ++at)
            fed = pieces.feed(xml.constData() + at, 1);
        QCOMPARE(fed, refusal.isEmpty());
        if (!fed)
            QCOMPARE(QString("doc:%1: %2").arg(pieces.line()).arg(pieces.refusal()), refusal);
        const XmlDocument document = XmlDocument::parse(xml, "doc", recover);
        if (refusal.isEmpty()) {
            QVERIFY2(document, qPrintable(document.error_text()));
            return;
        }
        QVERIFY(!document);
        QCOMPARE(document.error_text(), refusal);
        // A file streamed piece by piece is scanned alike.
        const QString path = m_dir.path() + "/crowded.xml";
        QVERIFY(testsupport::write_file(path, xml));
        TextSink sink;
        XmlDocument streamed;
        QVERIFY(!XmlDocument::stream_file(path, recover, XmlLimits(), sink, &streamed));
        QCOMPARE(streamed.error_line(), document.error_line());
        QCOMPARE(streamed.error_text(), QString(refusal).replace(0, 3, path));
        if (recover)
            return;
        // The check without a tree and the light document refuse it alike.
        QString why;
        QVERIFY(!XmlDocument::parses(xml, "doc", XmlLimits(), &why));
        QCOMPARE(why, refusal);
        XmlLightDocument light = XmlLightDocument::load_file(path);
        QVERIFY(!light);
        QCOMPARE(light.failure().error_text().replace(path, "doc"), refusal);
    }

    // A value, text, comment or instruction longer than the bound is refused
    // by the pass before libxml2 holds it (a 500 MB value cost 1.5 GB),
    // naming the element and its line: whatever the encoding (measured as
    // the UTF-8 libxml2 holds) and however the bytes come. One at the
    // bound is read.
    void long_values_refused_before_they_are_read_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("bound");
        QTest::addColumn<QString>("refusal");  // "line: text"; empty: read

        const QByteArray at = QByteArray(100, 'x');
        const QByteArray over = QByteArray(101, 'x');
        const QString value = QStringLiteral("la valeur d'un attribut de l'élément <e> fait plus de 100 octets");
        QTest::newRow("value at the bound") << "<r>\n<e v=\"" + at + "\"/></r>" << 100 << "";
        QTest::newRow("value over the bound") << "<r>\n<e w='1' v=\"" + over + "\"/></r>" << 100 << "2: " + value;
        QTest::newRow("value of a tag over lines") << "<r>\n<e\nw='1'\nv='" + over + "'/></r>" << 100
                                                   << "2: " + value;
        QTest::newRow("references as written") << "<r><e v=\"" + QByteArray("&amp;").repeated(20) + "x\"/></r>" << 100
                                               << "1: " + value;
        QTest::newRow("UTF-8 beyond ASCII") << "<r><e v=\"" + QByteArray("\xc3\xa9").repeated(51) + "\"/></r>" << 100
                                            << "1: " + value;
        QTest::newRow("text at the bound") << "<r><e>" + at + "</e></r>" << 100 << "";
        QTest::newRow("text over the bound") << "<r><e>\n<b/>\n" + over + "</e></r>" << 100
                                             << "2: un texte dans l'élément <e> fait plus de 100 octets";
        QTest::newRow("text after a closed child") << "<r>\n<e><b>1</b>" + over + "<c/></e></r>" << 100
                                                   << "2: un texte dans l'élément <e> fait plus de 100 octets";
        QTest::newRow("CDATA") << "<r><e><![CDATA[" + over + "]]></e></r>" << 100
                               << "1: une section CDATA dans l'élément <e> fait plus de 100 octets";
        QTest::newRow("comment at the bound") << "<r>\n<!--" + at + "--><?p " + QByteArray(98, 'x') + "?><![CDATA["
                                                    + at + "]]></r>"
                                              << 100 << "";
        QTest::newRow("comment") << "<r>\n<!--" + over + "--></r>" << 100
                                 << "2: un commentaire fait plus de 100 octets";
        QTest::newRow("instruction") << "<r/>\n\n<?p " + over + "?>" << 100
                                     << "3: une instruction de traitement fait plus de 100 octets";
        QTest::newRow("short ones, many") << "<r>" + ("<e v='" + at + "'>" + at + "</e><!--" + at + "-->").repeated(50) + "</r>"
                                          << 100 << "";
        // UTF-16: 60 characters are 120 bytes of the file and 60 of UTF-8.
        QTest::newRow("UTF-16 within") << utf16("<r>\n<e v='" + QByteArray(60, 'x') + "'/></r>", false, true) << 100
                                       << "";
        QTest::newRow("UTF-16 over") << utf16("<r>\n<e v='" + over + "'/></r>", true, true) << 100 << "2: " + value;
        // Across the pieces libxml2 reads a file in.
        const QByteArray long_value = QByteArray(70001, 'y');
        QTest::newRow("across pieces") << "<r>\n" + QByteArray(4090, ' ') + "\n<e v='" + long_value + "'/></r>"
                                       << 70000
                                       << "3: la valeur d'un attribut de l'élément <e> fait plus de 70000 octets";
        QTest::newRow("text across pieces") << "<r>\n<e>" + QByteArray(4000, ' ') + "\n" + long_value + "</e></r>"
                                            << 70000 << "2: un texte dans l'élément <e> fait plus de 70000 octets";
    }
    void long_values_refused_before_they_are_read()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, bound);
        QFETCH(QString, refusal);
        const QString refused = refusal.isEmpty() ? QString() : "doc:" + QString(refusal).replace(": ", ": document refusé : ");
        // Whole, and in pieces that cut values, names and characters.
        for (const int piece : {0, 1, 7, 4096}) {
            XmlPrescan scan(bound);
            bool fed = true;
            if (piece == 0) {
                fed = scan.feed(xml.constData(), xml.size(), false);
            } else {
                for (int at = 0; at < xml.size() && fed; at += piece)
                    fed = scan.feed(xml.constData() + at, std::min(piece, xml.size() - at), at + piece < xml.size());
            }
            QCOMPARE(fed, refusal.isEmpty());
            if (!fed)
                QCOMPARE(QString("doc:%1: %2").arg(scan.line()).arg(scan.refusal()), refused);
        }
        const XmlLimits limits{0, bound};
        const XmlDocument document = XmlDocument::parse(xml, "doc", false, limits);
        QCOMPARE(document.error_text(), refused);
        const QString path = m_dir.path() + "/long.xml";
        QVERIFY(testsupport::write_file(path, xml));
        const XmlLightDocument light = XmlLightDocument::load_file(path, limits);
        QCOMPARE(light.failure().error_text().replace(path, "doc"), refused);
        TextSink sink;
        XmlDocument streamed;
        QCOMPARE(XmlDocument::stream_file(path, false, limits, sink, &streamed), refusal.isEmpty());
        QCOMPARE(streamed.error_text(), refused.isEmpty() ? QString() : QString(refused).replace(0, 3, path));
    }

    // Outside its huge mode libxml2 keeps a whole start tag in a buffer it
    // refuses past 10,000,000 bytes with "Huge input lookup": a value of
    // exactly that size passed the pass and got that message. The pass now
    // bounds the start tag below it, naming the element; texts, comments
    // and instructions up to libxml2's own bound are read.
    void start_tags_refused_below_the_parser_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("refusal");  // "line: text"; empty: read

        const QString tag = QStringLiteral("la balise ouvrante de l'élément <e> fait plus de %1 octets")
                                .arg(xml_default_tag_max_bytes);
        QTest::newRow("value of 10,000,000 bytes")
            << "<r>\n<e v=\"" + QByteArray(10000000, 'x') + "\"/></r>" << "2: " + tag;
        QTest::newRow("three values adding up")
            << "<r>\n<e\na='" + QByteArray(3400000, 'x') + "' b='" + QByteArray(3400000, 'x') + "' c='"
                   + QByteArray(3400000, 'x') + "'>t</e></r>"
            << "2: " + tag;
        QTest::newRow("value within") << "<r>\n<e v=\"" + QByteArray(9800000, 'x') + "\"/></r>" << "";
        QTest::newRow("text of 10,000,000 bytes") << "<r><e>" + QByteArray(10000000, 'x') + "</e></r>" << "";
        QTest::newRow("comment of 10,000,000 bytes") << "<r><!--" + QByteArray(10000000, 'x') + "--></r>" << "";
    }
    void start_tags_refused_below_the_parser()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, refusal);
        const QString refused = refusal.isEmpty() ? QString() : "doc:" + QString(refusal).replace(": ", ": document refusé : ");
        const XmlDocument document = XmlDocument::parse(xml, "doc");
        QCOMPARE(document.error_text(), refused);
        const QString path = m_dir.path() + "/tag.xml";
        QVERIFY(testsupport::write_file(path, xml));
        TextSink sink;
        XmlDocument streamed;
        QCOMPARE(XmlDocument::stream_file(path, false, XmlLimits(), sink, &streamed), refusal.isEmpty());
        QCOMPARE(streamed.error_text(), refused.isEmpty() ? QString() : QString(refused).replace(0, 3, path));
    }

    // A document type's attribute default goes to every element lacking the
    // attribute, as the XML rules ask, and each reader holds a copy: kept,
    // but the copies count against one budget, past which the document is
    // refused naming why (a 16 MB default on 200 elements cost 2.2 GB).
    void attribute_defaults_within_a_budget_data()
    {
        QTest::addColumn<int>("elements");
        QTest::newRow("within") << 20;
        QTest::newRow("past the budget") << 40;
    }
    void attribute_defaults_within_a_budget()
    {
        QFETCH(int, elements);
        const int size = 1000000;
        const QByteArray value(size, 'd');
        QByteArray xml = "<!DOCTYPE r [<!ATTLIST e a CDATA \"" + value + "\">]><r>";
        for (int at = 0; at < elements; ++at)
            xml += "\n<e b='" + QByteArray::number(at) + "'/>";
        xml += "\n<e a='own'/></r>";
        const QString path = m_dir.path() + "/defaults.xml";
        QVERIFY(testsupport::write_file(path, xml));
        // The element past the budget, on its line (the first element's is 2).
        const int past = int(xml_defaulted_max_bytes / size) + 1;
        const QString refusal = path + QStringLiteral(":%1: document refusé : les valeurs par défaut des attributs de son "
                                                      "type de document dépassent %2 octets sur l'ensemble de ses éléments")
                                           .arg(past + 1)
                                           .arg(xml_defaulted_max_bytes);
        const bool read = elements < past;

        const XmlLightDocument light = XmlLightDocument::load_file(path);
        const XmlKeptTree kept = XmlKeptTree::load(path, [](const XmlKeptTree&, int depth, XmlKeptTree::Node,
                                                            const char*, const char*) {
            XmlKeptTree::Keep keep;
            keep.kind = XmlKeptTree::Keep::Element;
            if (depth == 1)
                keep.attributes = {{"a"}};
            return keep;
        });
        QCOMPARE(bool(light), read);
        QCOMPARE(bool(kept), read);
        if (!read) {
            QCOMPARE(light.failure().error_text(), refusal);
            QCOMPARE(kept.failure().error_text(), refusal);
            return;
        }
        const int a = light.name_number("a");
        int count = 0;
        XmlKeptTree::Node kept_child = kept.first_child(kept.root());
        for (XmlLightDocument::Node child = light.first_child(light.root()); child != XmlLightDocument::none;
             child = light.next_sibling(child), kept_child = kept.next_sibling(kept_child), ++count) {
            const QByteArray expected = count < elements ? value : QByteArray("own");
            int given = 0;
            const char* bytes = light.attribute(child, a, &given);
            QVERIFY(bytes);
            QCOMPARE(QByteArray(bytes, given), expected);
            QCOMPARE(kept.attribute(kept_child, "a"), QString::fromLatin1(expected));
        }
        QCOMPARE(count, elements + 1);
    }

    // Empty or one-byte defaults, or a namespace declaration given by
    // default (which libxml2 hands over as a namespace of the element, not
    // as an attribute), cost a reader a node or an entry each, whatever
    // their bytes: counted at that cost, the tree, the check, the streamed
    // and the kept readers refuse such a document alike, at the same
    // element (250 empty defaults on 400,000 elements took 3.2 GB, a 9.8 MB
    // namespace default on 300 elements built into a tree 2.9 GB).
    void attribute_defaults_counted_at_their_cost_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("read");
        const QByteArray uri = "urn:" + QByteArray(100000, 'u');
        QTest::newRow("empty defaults on a few elements") << defaulted_elements(defaults(250, ""), 100) << true;
        QTest::newRow("empty defaults") << defaulted_elements(defaults(250, ""), 4000) << false;
        QTest::newRow("one-byte defaults") << defaulted_elements(defaults(250, "x"), 4000) << false;
        QTest::newRow("a prefix declared by default")
            << defaulted_elements(" xmlns:p CDATA '" + uri + "'", 400) << false;
        QTest::newRow("the default namespace declared by default")
            << defaulted_elements(" xmlns CDATA '" + uri + "'", 400) << false;
        QTest::newRow("a namespace declared by default on the root alone")
            << "<!DOCTYPE r [<!ATTLIST r xmlns:p CDATA '" + uri + "'>]>\n<r>" + QByteArray("\n<e/>").repeated(400)
                   + "</r>"
            << true;
    }
    void attribute_defaults_counted_at_their_cost()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, read);
        const QString path = m_dir.path() + "/defaults.xml";
        QVERIFY(testsupport::write_file(path, xml));
        const XmlDocument tree = XmlDocument::parse(xml, "doc");
        const XmlDocument file = XmlDocument::load_file(path);
        QString why;
        const bool checked = XmlDocument::parses(xml, "doc", XmlLimits(), &why);
        const XmlLightDocument light = XmlLightDocument::load_file(path);
        const XmlKeptTree kept = XmlKeptTree::load(
            path, [](const XmlKeptTree&, int, XmlKeptTree::Node, const char*, const char*) {
                XmlKeptTree::Keep keep;
                keep.kind = XmlKeptTree::Keep::Element;
                keep.attributes = {{"a0"}};
                return keep;
            });
        QCOMPARE(bool(tree), read);
        QCOMPARE(bool(file), read);
        QCOMPARE(checked, read);
        QCOMPARE(bool(light), read);
        QCOMPARE(bool(kept), read);
        if (read) {
            const xmlNodePtr first = xml_child(tree.root(), "e");
            QVERIFY(first);
            QCOMPARE(bool(xmlHasProp(first, BAD_CAST "a0")), xml.contains(" a0 "));
            return;
        }
        const QString refusal = QStringLiteral("document refusé : les valeurs par défaut des attributs de son type de "
                                               "document dépassent %1 octets sur l'ensemble de ses éléments")
                                    .arg(xml_defaulted_max_bytes);
        QVERIFY2(tree.error_text().startsWith("doc:") && tree.error_text().endsWith(": " + refusal),
                 qPrintable(tree.error_text()));
        QCOMPARE(why, tree.error_text());
        const QString in_file = QString(tree.error_text()).replace(0, 3, path);
        QCOMPARE(file.error_text(), in_file);
        QCOMPARE(light.failure().error_text(), in_file);
        QCOMPARE(kept.failure().error_text(), in_file);
    }

    // libxml2 reads an encoding declaration past the faults of its spelling
    // (a blank missing before "encoding", no version, the declaration not
    // closed) and turns to the encoding it names: one that could hide markup
    // from the pass is refused, naming it, however it is spelt (UTF-7
    // declared without a blank was read, a 3.8 MB element written "+ADw-e"
    // for 40 s); a name libxml2 does not follow changes nothing.
    void declarations_read_as_libxml2_reads_them_data()
    {
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<bool>("refused");

        QTest::newRow("no blank before encoding") << QByteArray("<?xml version=\"1.0\"encoding=\"UTF-7\"?>") << true;
        QTest::newRow("no version") << QByteArray("<?xml encoding='UTF-7'?>") << true;
        QTest::newRow("blanks everywhere") << QByteArray("<?xml\nversion = \"1.0\"\r\nencoding = 'UTF-7' ?>") << true;
        QTest::newRow("a version cut short") << QByteArray("<?xml version=\"1\"encoding=\"UTF-7\"?>") << true;
        QTest::newRow("the declaration not closed") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-7\">") << true;
        QTest::newRow("after standalone") << QByteArray("<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-7\"?>")
                                          << false;
        QTest::newRow("the name not closed") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-7 \"?>") << false;
        QTest::newRow("quotes that differ") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-7'?>") << false;
        QTest::newRow("in capitals") << QByteArray("<?xml version=\"1.0\" ENCODING=\"UTF-7\"?>") << false;
        QTest::newRow("no blank after xml") << QByteArray("<?xmlversion=\"1.0\" encoding=\"UTF-7\"?>") << false;
    }
    void declarations_read_as_libxml2_reads_them()
    {
        QFETCH(QByteArray, declaration);
        QFETCH(bool, refused);
        // "<e>a</e>" in UTF-7; read as UTF-8, the same bytes as text.
        const QByteArray body = "+ADw-e+AD4-a+ADw-/e+AD4-";
        const QByteArray xml = declaration + "<r>" + body + "</r>";
        const QString refusal = QStringLiteral("document refusé : l'encodage « UTF-7 » n'est pas lu");
        // Fed a byte at a time, as a part may come.
        XmlPrescan pieces;
        bool fed = true;
        for (int at = 0; at < xml.size() && fed; ++at)
            fed = pieces.feed(xml.constData() + at, 1);
        QCOMPARE(fed, !refused);
        if (refused)
            QCOMPARE(pieces.refusal(), refusal);
        // Recovering, as the favourites are read, and strictly (where a
        // declaration libxml2 reads past is a fault of the document).
        const QString path = m_dir.path() + "/declared.xml";
        QVERIFY(testsupport::write_file(path, xml));
        for (const bool recover : {true, false}) {
            if (!refused && !recover)
                continue;
            const XmlDocument whole = XmlDocument::parse(xml, "doc", recover);
            const XmlDocument file = XmlDocument::load_file(path, recover);
            TextSink sink;
            XmlDocument failure;
            const bool streamed = XmlDocument::stream_file(path, recover, XmlLimits(), sink, &failure);
            if (refused) {
                QCOMPARE(whole.error_text(), "doc:1: " + refusal);
                QCOMPARE(file.error_text(), path + ":1: " + refusal);
                QVERIFY(!streamed);
                QCOMPARE(failure.error_text(), file.error_text());
            } else {
                QVERIFY2(whole, qPrintable(whole.error_text()));
                QCOMPARE(xml_text(whole.root()), QString(body));
                QCOMPARE(xml_text(file.root()), QString(body));
                QVERIFY(streamed);
                sink.close_all();
                QCOMPARE(sink.elements, QStringList{"r=" + body});
            }
        }
    }

    // Outside its huge mode libxml2 holds a start tag whole, and the one
    // before it when next to nothing lies between them: two start tags of
    // 5.5 MB in a row stopped it with "internal error: Huge input lookup",
    // and recovering, the rest of the file was lost without a word. Refused
    // naming the bound, in either mode; with text enough between them, read.
    void start_tags_in_a_row_refused_naming_the_bound_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("refusal");  // "line: text"; empty: read

        const QByteArray first = big_start_tag(5500000);
        const QByteArray second = big_start_tag(5500000);
        QTest::newRow("two in a row") << "<r>\n<a/>\n" + first + "\n" + second + "</e></e>\n<b/></r>"
                                      << QStringLiteral("4: une balise ouvrante, ou des balises ouvrantes presque sans "
                                                        "rien entre elles, occupent ici plus de %1 octets, au-delà de "
                                                        "ce que l'analyseur lit d'un coup")
                                             .arg(xml_default_lookup_max_bytes);
        QTest::newRow("text between") << "<r>\n<a/>\n" + first + QByteArray(20000, 't') + second
                                             + "</e></e>\n<b/></r>"
                                      << "";
    }
    void start_tags_in_a_row_refused_naming_the_bound()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, refusal);
        const QString refused = refusal.isEmpty() ? QString() : "doc:" + QString(refusal).replace(": ", ": document refusé : ");
        const QString path = m_dir.path() + "/tags.xml";
        QVERIFY(testsupport::write_file(path, xml));
        for (const bool recover : {false, true}) {
            const XmlDocument document = XmlDocument::parse(xml, "doc", recover);
            QCOMPARE(document.error_text(), refused);
            const XmlDocument file = XmlDocument::load_file(path, recover);
            QCOMPARE(file.error_text(), refused.isEmpty() ? QString() : QString(refused).replace(0, 3, path));
            if (file)
                QVERIFY(xml_child(file.root(), "b"));
        }
        TextSink sink;
        XmlDocument streamed;
        QCOMPARE(XmlDocument::stream_file(path, false, XmlLimits(), sink, &streamed), refusal.isEmpty());
        QCOMPARE(streamed.error_text(), refused.isEmpty() ? QString() : QString(refused).replace(0, 3, path));
    }

    // In Shift_JIS, Big5, GBK, GB18030 and JOHAB the second byte of a
    // character may be ']' (or, in JOHAB, '<' or '>'): read from the bytes,
    // "\x81]]>" ended a CDATA section early, and a "comment" that libxml2
    // reads as the section's text was left out of what it read (its
    // neighbours then joined into another document), or a '<' within a
    // character began markup and refused a document libxml2 reads. Such a
    // document is read as libxml2 decodes it: the same elements and texts
    // as its UTF-8 form; the EUC encodings, whose bytes below 0x80 are
    // always ASCII, alike.
    void double_byte_encodings_read_as_libxml2_reads_them_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<int>("bound");  // of a value, a text or a comment; 0: libxml2's

        const struct {
            const char* name;
            char lead;  // a byte that takes ']' after it into one character
        } encodings[] = {{"Shift_JIS", '\x81'}, {"CP932", '\x84'}, {"Big5", '\xa1'}, {"GBK", '\x81'},
                         {"GB18030", '\x81'},   {"JOHAB", '\x89'}, {"EUC-JP", '\xa4'}, {"EUC-KR", '\xb0'}};
        for (const auto& encoding : encodings) {
            const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"" + QByteArray(encoding.name) + "\"?>";
            // In EUC, the lead and the next byte make a character of their own.
            const bool euc = encoding.name[0] == 'E';
            const QByteArray lead = QByteArray(1, encoding.lead) + (euc ? "\xa2" : "");
            QTest::addRow("%s, a section's end", encoding.name)
                << declaration + "<r><![CDATA[" + lead + "]]> <!--]]>--><a/><![CDATA[x]]><b/></r>"
                << QByteArray(encoding.name) << 0;
            if (!euc)
                QTest::addRow("%s, a comment in a section", encoding.name)
                    << declaration + "<r>\n<t><![CDATA[" + lead + "]]> <!-- mot -->]]></t>\n</r>"
                    << QByteArray(encoding.name) << 0;
        }
        // JOHAB: 0xd9 takes '<' into a character; read as a tag, the rest of
        // the document was one comment longer than the bound.
        QTest::newRow("JOHAB, '<' in a character")
            << "<?xml version=\"1.0\" encoding=\"JOHAB\"?><r><e v=\"\xd9<!--\"/>" + QByteArray("<f/>").repeated(40)
                   + "</r>"
            << QByteArray("JOHAB") << 100;
    }
    void double_byte_encodings_read_as_libxml2_reads_them()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QByteArray, encoding);
        QFETCH(int, bound);
        const XmlLimits limits{0, bound};
        // What libxml2 reads, told by its UTF-8 form, which any reading reads alike.
        const XmlDocument expected = XmlDocument::parse(as_utf8(xml, encoding.constData()), "doc", false, limits);
        QVERIFY2(expected, qPrintable(expected.error_text()));
        QStringList elements;
        tree_elements(expected.root(), elements);
        QVERIFY(elements.size() >= 2);
        const QString path = m_dir.path() + "/encoded.xml";
        QVERIFY(testsupport::write_file(path, xml));
        const XmlDocument file = XmlDocument::load_file(path, false, limits);
        QVERIFY2(file, qPrintable(file.error_text()));
        QStringList read;
        tree_elements(file.root(), read);
        QCOMPARE(read, elements);
        TextSink sink;
        XmlDocument failure;
        QVERIFY2(XmlDocument::stream_file(path, false, limits, sink, &failure), qPrintable(failure.error_text()));
        QCOMPARE(sink.elements, elements);
        const XmlDocument whole = XmlDocument::parse(xml, "doc", false, limits);
        QVERIFY2(whole, qPrintable(whole.error_text()));
    }

    // Leaving a comment or instruction out of what libxml2 reads must never
    // join its neighbours into something else: a line end, "]]>", a
    // reference or a character. The file is read as libxml2 reads the bytes
    // themselves.
    void joins_read_as_libxml2_reads_them_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("recover");
        QTest::addColumn<QString>("text");  // null: refused
        QTest::newRow("line ends") << QByteArray("a\r<?x?>\nb") << false << "a\n\nb";
        QTest::newRow("brackets, recovering") << QByteArray("abc]<!---->]>def") << true << "abc]]>def";
        QTest::newRow("section end") << QByteArray("]]<!---->>") << false << "]]>";
        QTest::newRow("entity reference") << QByteArray("&am<!---->p;") << false << QString();
        QTest::newRow("character reference") << QByteArray("&#4<!---->9;") << false << QString();
        QTest::newRow("UTF-8 character") << QByteArray("\xc3<!---->\xa9") << false << QString();
        QTest::newRow("between tags and blanks") << QByteArray("<b/><!--c--> x\n<?p q?>\t<!--d-->y") << false
                                                << " x\n\ty";
    }
    void joins_read_as_libxml2_reads_them()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, recover);
        QFETCH(QString, text);
        const QByteArray xml = "<r>" + content + "</r>";
        const XmlDocument whole = XmlDocument::parse(xml, "doc", recover);
        QCOMPARE(bool(whole), !text.isNull());
        if (whole)
            QCOMPARE(xml_text(whole.root()), text);
        const QString path = m_dir.path() + "/joins.xml";
        QVERIFY(testsupport::write_file(path, xml));
        const XmlDocument file = XmlDocument::load_file(path, recover);
        QCOMPARE(bool(file), bool(whole));
        QCOMPARE(file.error_message(), whole.error_message());
        if (file)
            QCOMPARE(xml_text(file.root()), text);
        TextSink sink;
        XmlDocument streamed;
        QCOMPARE(XmlDocument::stream_file(path, recover, XmlLimits(), sink, &streamed), bool(whole));
        QCOMPARE(streamed.error_message(), whole.error_message());
        sink.close_all();
        if (whole)
            QCOMPARE(sink.elements.value(0), "r=" + text);
    }

    // The refusal names the element as written, whatever the encoding and
    // however the bytes come: whole, or in pieces that cut its characters
    // (UTF-16 was scanned as bytes from a file, its names with their zero
    // bytes, and characters beyond ASCII were lost). A long name is cut at
    // a character.
    void refused_element_named_as_written_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("piece");  // bytes fed at a time; 0: all at once
        QTest::addColumn<QString>("name");

        const QString name = QStringLiteral("\u00e9l\u00e9ment_") + QString::fromUcs4(U"\U0001D518");
        // With its byte-order mark.
        const auto encoded = [](const QString& element, const QByteArray& encoding) {
            const QString text = QChar(0xFEFF) + QStringLiteral("<r>\n<") + element
                                 + QString::fromLatin1(attributes(xml_max_attributes + 1)) + QStringLiteral("/></r>");
            if (encoding == "UTF-8")
                return text.toUtf8();
            QByteArray bytes;
            for (const QChar c : text) {
                const char high = char(c.unicode() >> 8);
                const char low = char(c.unicode() & 0xFF);
                bytes += encoding == "UTF-16BE" ? QByteArray(1, high) + low : QByteArray(1, low) + high;
            }
            return bytes;
        };
        for (const char* encoding : {"UTF-16LE", "UTF-16BE"}) {
            for (const int piece : {0, 1, 7, 4096})
                QTest::addRow("%s, %s", encoding, piece ? qPrintable(QStringLiteral("pieces of %1").arg(piece)) : "whole")
                    << encoded(name, encoding) << piece << name;
        }
        const QString long_name = QLatin1Char('a') + QString(40, QChar(0xe9));
        QTest::newRow("long name, UTF-8") << encoded(long_name, "UTF-8") << 7 << long_name.left(32);
        QTest::newRow("long name, UTF-16LE") << encoded(long_name, "UTF-16LE") << 7 << long_name.left(32);
    }
    // What libxml2 is spared: plain comments and instructions within the
    // root, whole in one piece; the others, and those a piece cuts, stay.
    void plain_markup_left_out_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("piece");  // bytes fed at a time
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<int>("left_out");
        QTest::newRow("within the root") << QByteArray("<a><?p x?><b/><!-- c --></a>") << 100
                                         << QByteArray("<a><b/></a>") << 2;
        QTest::newRow("outside the root") << QByteArray("<?p x?><!--c--><a/><!--d-->") << 100
                                          << QByteArray("<?p x?><!--c--><a/><!--d-->") << 0;
        QTest::newRow("cut by a piece") << QByteArray("<a><?p x?><?q y?></a>") << 7
                                        << QByteArray("<a><?p x?><?q y?></a>") << 0;
        QTest::newRow("on two lines") << QByteArray("<a><!--c\nd--></a>") << 100 << QByteArray("<a><!--c\nd--></a>")
                                      << 0;
        QTest::newRow("in a broken value") << QByteArray("<a><b v=\"<?p x?>\"/></a>") << 100
                                           << QByteArray("<a><b v=\"<?p x?>\"/></a>") << 0;
        QTest::newRow("in the document type") << QByteArray("<!DOCTYPE a [<?p x?><!--c-->]><a/>") << 100
                                              << QByteArray("<!DOCTYPE a [<?p x?><!--c-->]><a/>") << 0;
        QTest::newRow("CDATA") << QByteArray("<a><![CDATA[<?p x?>]]></a>") << 100
                               << QByteArray("<a><![CDATA[<?p x?>]]></a>") << 0;
        // Only where the bytes on either side cannot join into anything else.
        QTest::newRow("after blanks and tags") << QByteArray("<a>\n<!--c-->\t<?p x?> <!--d--></a>") << 100
                                               << QByteArray("<a>\n\t </a>") << 3;
        QTest::newRow("after a carriage return") << QByteArray("<a>x\r<?p x?>\n</a>") << 100
                                                 << QByteArray("<a>x\r<?p x?>\n</a>") << 0;
        QTest::newRow("after text") << QByteArray("<a>]<!--c-->]>&am<!--d-->p;</a>") << 100
                                    << QByteArray("<a>]<!--c-->]>&am<!--d-->p;</a>") << 0;
        QTest::newRow("after a comment kept") << QByteArray("<a>x<!--c--><!--d--></a>") << 100
                                              << QByteArray("<a>x<!--c--></a>") << 1;
    }
    void plain_markup_left_out()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, piece);
        QFETCH(QByteArray, kept);
        QFETCH(int, left_out);
        XmlPrescan scan;
        scan.find_plain_markup(true);
        QByteArray read;
        qint64 count = 0;
        for (int at = 0; at < xml.size(); at += piece) {
            QByteArray bytes = xml.mid(at, piece);
            QVERIFY(scan.feed(bytes.data(), bytes.size(), at + piece < xml.size()));
            read += bytes.left(int(scan.leave_out_plain_markup(bytes.data(), bytes.size(), &count)));
        }
        QCOMPARE(read, kept);
        QCOMPARE(count, qint64(left_out));
    }

    void refused_element_named_as_written()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, piece);
        QFETCH(QString, name);
        const QString refusal =
            QStringLiteral("document refusé : l'élément <%1> porte plus de %2 attributs").arg(name).arg(xml_max_attributes);
        XmlPrescan scan;
        bool fed = true;
        if (piece == 0) {
            fed = scan.feed(xml.constData(), xml.size(), false);
        } else {
            for (int at = 0; at < xml.size() && fed; at += piece)
                fed = scan.feed(xml.constData() + at, std::min(piece, xml.size() - at));
        }
        QVERIFY(!fed);
        QCOMPARE(scan.refusal(), refusal);
        QCOMPARE(scan.line(), 2);
        // A file libxml2 reads piece by piece is refused alike.
        const QString path = m_dir.path() + "/named.xml";
        QVERIFY(testsupport::write_file(path, xml));
        TextSink sink;
        XmlDocument streamed;
        QVERIFY(!XmlDocument::stream_file(path, false, XmlLimits(), sink, &streamed));
        QCOMPARE(streamed.error_text(), path + ":2: " + refusal);
    }

    // A byte-order mark says how the bytes are written: it is followed over
    // a declaration naming another encoding (with a line saying so), never
    // garbling the text; an encoding whose bytes could hide markup from the
    // check above is refused.
    void encoding_marks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");  // empty: refused
        QTest::addColumn<QString>("line");  // logged, or the refusal

        const QString followed = QStringLiteral("tools -- XmlDocument -- doc: the byte-order mark (%1) is followed, "
                                                "not the declared encoding \"%2\"");
        QTest::newRow("UTF-8 mark, windows-1252 declared")
            << QByteArray("\xef\xbb\xbf<?xml version='1.0' encoding='windows-1252'?>\n<r>F \xc3\xa9</r>") << "F é"
            << followed.arg("UTF-8", "windows-1252");
        QTest::newRow("UTF-8 mark, UTF-8 declared")
            << QByteArray("\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"utf-8\"?><r>F \xc3\xa9</r>") << "F é" << "";
        QTest::newRow("UTF-16 mark, ISO-8859-1 declared")
            << utf16("<?xml version='1.0' encoding='ISO-8859-1'?><r>F \xe9</r>", false, true) << "F é"
            << followed.arg("UTF-16LE", "ISO-8859-1");
        QTest::newRow("UTF-16 mark, UTF-16 declared")
            << utf16("<?xml version='1.0' encoding='UTF-16'?><r>F \xe9</r>", true, true) << "F é" << "";
        QTest::newRow("windows-1252 declared, no mark")
            << QByteArray("<?xml version='1.0' encoding='windows-1252'?><r>F \xe9</r>") << "F é" << "";
        QTest::newRow("UTF-7 declared")
            << QByteArray("<?xml version='1.0' encoding='UTF-7'?><r>F +AOk-</r>") << ""
            << "doc:1: document refusé : l'encodage « UTF-7 » n'est pas lu";
        QTest::newRow("EBCDIC") << QByteArray("\x4c\x6f\xa7\x94\x93@\xa5\x85\x99") << ""
                                << "doc: document refusé : les documents en EBCDIC ne sont pas lus";
    }
    void encoding_marks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QString, line);
        QStringList logged;
        platform::set_log_observer([&logged](const QString& entry) { logged.append(entry); });
        const XmlDocument document = XmlDocument::parse(bytes, "doc");
        platform::set_log_observer({});
        if (text.isEmpty()) {
            QVERIFY(!document);
            QCOMPARE(document.error_text(), line);
            return;
        }
        QVERIFY2(document, qPrintable(document.error_text()));
        QCOMPARE(xml_text(document.root()), text);
        QCOMPARE(logged, line.isEmpty() ? QStringList() : QStringList{line});
        // The light document reads the same text.
        const QString path = m_dir.path() + "/encoded.xml";
        QVERIFY(testsupport::write_file(path, bytes));
        QVERIFY(XmlLightDocument::load_file(path));
    }

    // The encodings whose bytes below 0x80 are always ASCII are read; those
    // that could spell markup otherwise are not.
    void encodings_keeping_ascii_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        for (const char* name : {"UTF-8", "utf8", "US-ASCII", "ANSI_X3.4-1968", "ISO-8859-1", "iso-8859-15", "latin1",
                                 "windows-1252", "CP1250", "IBM850", "KOI8-R", "macintosh", "Shift_JIS", "EUC-JP", "GB18030",
                                 "Big5", "CP819", "IBM819", "ISO-IR-100", "csISOLatin1", "MS-ANSI", "cp1252", "EUC-KR"})
            QTest::newRow(name) << name << true;
        for (const char* name : {"UTF-7", "ISO-2022-JP", "IBM037", "CP037", "CP500", "EBCDIC-US", "UTF-16", "UCS-2",
                                 "HZ-GB-2312", "ISO-2022-KR", "UTF-32", "", "x", "latin\u00e9"})
            QTest::newRow(qPrintable(QString("not %1").arg(name))) << name << false;
    }
    void encodings_keeping_ascii()
    {
        QFETCH(QString, name);
        QFETCH(bool, kept);
        QCOMPARE(xml_encoding_keeps_ascii(name), kept);
    }

    void node_helpers()
    {
        const XmlDocument document = XmlDocument::parse(
            "<r><b n='1'>x</b><c/><b n='2'><![CDATA[y<z]]></b><d>  </d><e><f>t</f></e></r>", "memory");
        QVERIFY(document);
        const xmlNodePtr root = document.root();
        QCOMPARE(testsupport::xml_name(root), QString("r"));
        QCOMPARE(xml_children(root).size(), 5);
        const QVector<xmlNodePtr> bs = xml_children(root, "b");
        QCOMPARE(bs.size(), 2);
        QCOMPARE(xml_attribute(bs.at(1), "n"), QString("2"));
        QCOMPARE(xml_attribute(bs.at(1), "missing"), QString());
        QCOMPARE(xml_child(root, "c") != nullptr, true);
        QCOMPARE(xml_child(root, "z"), xmlNodePtr(nullptr));

        // An element "with a value" has text of its own.
        QVERIFY(get_value_is_valid(bs.at(0)));
        QVERIFY(get_value_is_valid(bs.at(1)));
        QCOMPARE(xml_text(bs.at(1)), QString("y<z"));
        QVERIFY(!get_value_is_valid(xml_child(root, "c")));
        QVERIFY(get_value_is_valid(xml_child(root, "d")));
        QVERIFY(!get_value_is_valid(xml_child(root, "e")));
        QVERIFY(!get_value_is_valid(nullptr));
    }

    // A file streamed in recovery gives the elements and own texts that the
    // tree of its recovered parse holds, without the tree.
    void streamed_file_agrees_with_the_tree_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("texts, CDATA and references")
            << QByteArray("<r><a>x&amp;y<b>in b</b>z</a><c><![CDATA[<raw>]]> &#233;t&#xE9;</c><d/>\n</r>");
        QTest::newRow("cut in a text") << QByteArray("<r><s><i>83</i><v>W1</v></s><s><i>110</i><v>4");
        QTest::newRow("unknown entity") << QByteArray("<r><v>a&nothing;b</v></r>");
        QTest::newRow("mismatched end") << QByteArray("<r><s><i>1</i></x><v>2</v></s></r>");
    }
    void streamed_file_agrees_with_the_tree()
    {
        QFETCH(QByteArray, content);
        const QString path = m_dir.path() + "/streamed.xml";
        QVERIFY(testsupport::write_file(path, content));
        const XmlDocument document = XmlDocument::load_file(path, true);
        QVERIFY(document);
        QStringList expected;
        tree_elements(document.root(), expected);
        TextSink sink;
        XmlDocument failure;
        QVERIFY2(XmlDocument::stream_file(path, true, XmlLimits(), sink, &failure), qPrintable(failure.error_text()));
        sink.close_all();
        QCOMPARE(sink.elements, expected);
    }

    // What a sink throws comes out of the stream, once the parser is left,
    // rather than through libxml2's C frames; a finished sink ends the
    // parse there, the rest unread.
    void streamed_file_stops_for_its_sink()
    {
        const QString path = m_dir.path() + "/three.xml";
        QVERIFY(testsupport::write_file(path, "<r><a/><b/><c/> not well-formed past here <"));
        TextSink throwing;
        throwing.throw_at = 2;
        QVERIFY_EXCEPTION_THROWN(XmlDocument::stream_file(path, false, XmlLimits(), throwing), std::runtime_error);
        QCOMPARE(throwing.elements, QStringList({"r=", "a="}));

        TextSink finishing;
        finishing.finish_after = 2;
        XmlDocument failure;
        QVERIFY2(XmlDocument::stream_file(path, false, XmlLimits(), finishing, &failure),
                 qPrintable(failure.error_text()));
        finishing.close_all();
        QCOMPARE(finishing.elements, QStringList({"r=", "a="}));

        TextSink whole;
        QVERIFY(!XmlDocument::stream_file(path, false, XmlLimits(), whole, &failure));
        QCOMPARE(failure.error(), XmlDocument::Error::Syntax);
        QVERIFY(!XmlDocument::stream_file(m_dir.path() + "/none.xml", true, XmlLimits(), whole, &failure));
        QCOMPARE(failure.error(), XmlDocument::Error::Missing);
    }

    // Comments and processing instructions become no node of a tree,
    // wherever they stand (prolog, document type, text, after the root):
    // the document counts them.
    void other_nodes_counted_not_kept_data()
    {
        QTest::addColumn<bool>("from_file");
        QTest::newRow("bytes") << false;
        QTest::newRow("file") << true;
    }
    void other_nodes_counted_not_kept()
    {
        QFETCH(bool, from_file);
        const QByteArray content = "<?xml version=\"1.0\"?>\n<!-- head --><?app start?>\n"
                                   "<!DOCTYPE r [<!-- in the subset -->]>\n"
                                   "<r><a>x<!-- in a text -->y</a><?app between?><b/><!----></r>\n<?app after?><!-- end -->";
        const QString path = m_dir.path() + "/notes.xml";
        QVERIFY(testsupport::write_file(path, content));
        const XmlDocument document = from_file ? XmlDocument::load_file(path) : XmlDocument::parse(content, "memory");
        QVERIFY2(document, qPrintable(document.error_text()));
        QCOMPARE(other_nodes_in(reinterpret_cast<const xmlNode*>(document.doc())), 0);
        QCOMPARE(xml_text(xml_child(document.root(), "a")), QString("xy"));
        QCOMPARE(xml_children(document.root()).size(), 2);
        QCOMPARE(document.other_nodes(), qint64(8));
    }

    // A tree read from a file holds neither the whole file nor a node for
    // each comment: a file of 48 MB of short comments between two elements
    // reads where 16 MB are left.
    void tree_of_a_file_read_in_pieces()
    {
        if (!testsupport::memory_limit_usable())
            QSKIP("the address sanitizer needs the address space the limit takes away");
        const QString path = m_dir.path() + "/pieces.xml";
        {
            quint32 state = 7;
            QVERIFY(testsupport::write_file(
                path, "<r><a>1</a>" + testsupport::other_nodes(48 << 20, false, &state) + "<b>2</b></r>"));
        }
        const int ended = testsupport::run_with_memory_limit(qint64(16) << 20, [&] {
            const XmlDocument document = XmlDocument::load_file(path);
            if (!document)
                return 1;
            return xml_text(xml_child(document.root(), "a")) == "1" && xml_text(xml_child(document.root(), "b")) == "2"
                           && document.other_nodes() > (48 << 20) / 9
                       ? 0
                       : 2;
        });
        QCOMPARE(ended, 0);
    }

    // A tree that cannot get the memory it needs is a failed read with its
    // reason, never the end of the program: a million empty elements make
    // a tree of over 100 MB, read where 32 MB are left.
    void tree_without_memory_is_a_failure_data()
    {
        QTest::addColumn<bool>("from_file");
        QTest::newRow("bytes") << false;
        QTest::newRow("file") << true;
    }
    void tree_without_memory_is_a_failure()
    {
        QFETCH(bool, from_file);
        if (!testsupport::memory_limit_usable())
            QSKIP("the address sanitizer needs the address space the limit takes away");
        const QString path = m_dir.path() + "/many.xml";
        QByteArray content = "<r>" + QByteArray("<a/>").repeated(1000000) + "</r>";
        QVERIFY(testsupport::write_file(path, content));
        if (from_file)
            content.clear();
        const int ended = testsupport::run_with_memory_limit(qint64(32) << 20, [&] {
            const XmlDocument document =
                from_file ? XmlDocument::load_file(path) : XmlDocument::parse(content, "memory");
            if (document)
                return 1;
            // libxml2's own message, or ours when the reading itself found none.
            const QString why = document.error_text();
            return why.contains("memory") || why.contains("mémoire insuffisante") ? 0 : 2;
        });
        QCOMPARE(ended, 0);
    }

    // A streamed parse reads no further than its bound before its sink is
    // finished: a sink that has what it wants within it ends the parse
    // there; past it, the document is refused as too large. A document
    // that ends at the bound is read whole.
    void streamed_read_bounded_data()
    {
        QTest::addColumn<int>("finish_after");  // elements; -1: never
        QTest::addColumn<int>("max_read");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QStringList>("elements");
        QTest::newRow("root within") << 1 << (200 << 10) << true << QStringList{"r="};
        QTest::newRow("root past") << 1 << (50 << 10) << false << QStringList{};
        QTest::newRow("child past") << 2 << (200 << 10) << false << QStringList{"r="};
        QTest::newRow("whole document, no bound") << -1 << 0 << true << QStringList{"r=", "a=1"};
    }
    void streamed_read_bounded()
    {
        QFETCH(int, finish_after);
        QFETCH(int, max_read);
        QFETCH(bool, read);
        QFETCH(QStringList, elements);
        quint32 state = 3;
        const QByteArray content = "<?xml version=\"1.0\"?>" + testsupport::other_nodes(100 << 10, true, &state) + "<r>"
                                   + testsupport::other_nodes(1 << 20, false, &state) + "<a>1</a></r>";
        const QString path = m_dir.path() + "/bounded.xml";
        QVERIFY(testsupport::write_file(path, content));
        for (const bool from_file : {false, true}) {
            XmlLimits limits;
            limits.max_read = max_read;
            TextSink sink;
            sink.finish_after = finish_after;
            XmlDocument failure;
            const bool streamed = from_file ? XmlDocument::stream_file(path, false, limits, sink, &failure)
                                            : XmlDocument::stream(content, "memory", limits, sink, &failure);
            QCOMPARE(streamed, read);
            if (read) {
                sink.close_all();
                QCOMPARE(sink.elements, elements);
            } else {
                QCOMPARE(failure.error(), XmlDocument::Error::TooLarge);
                QVERIFY2(failure.error_text().contains(QString("%1 premiers octets").arg(max_read)),
                         qPrintable(failure.error_text()));
                QCOMPARE(sink.elements.size(), elements.size());
            }
        }
        // Exactly at the bound, the end of the document is no refusal.
        XmlLimits limits;
        limits.max_read = content.size();
        TextSink whole;
        QVERIFY(XmlDocument::stream_file(path, false, limits, whole));
    }

    void document_moves_ownership()
    {
        XmlDocument first = XmlDocument::parse("<r/>", "memory");
        XmlDocument second = std::move(first);
        QVERIFY(first.isNull());
        QCOMPARE(testsupport::xml_name(second.root()), QString("r"));
        second = XmlDocument::parse("<s/>", "memory");
        QCOMPARE(testsupport::xml_name(second.root()), QString("s"));
    }

    void load_root_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("fetched");
        QTest::addColumn<QString>("root");  // empty: no document

        QTest::newRow("local file") << fixture("network_dtd.xml") << 0 << QByteArray() << false << "r";
        QTest::newRow("local malformed") << fixture("malformed.xml") << 0 << QByteArray() << false << "";
        QTest::newRow("local missing") << "/no/such/file.xml" << 0 << QByteArray() << false << "";
        QTest::newRow("capital HTTPS is a path") << "HTTPS://example.com/db.xml" << 200 << QByteArray("<r/>") << false
                                                 << "";
        QTest::newRow("https") << "https://example.com/db.xml?key=k" << 200
                               << QByteArray("<?xml version='1.0'?><Base/>") << true << "Base";
        QTest::newRow("https not found") << "https://example.com/db.xml" << 404 << QByteArray("<r/>") << true << "";
        QTest::newRow("https not XML") << "https://example.com/db.xml" << 200 << QByteArray("<html><body>") << true
                                       << "";
    }
    void load_root()
    {
        QFETCH(QString, source);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, fetched);
        QFETCH(QString, root);

        platform::set_http_fetcher([&](const QUrl& url, int, qint64) {
            m_fetched.append(url);
            platform::HttpReply reply;
            reply.status = status;
            reply.body = body;
            return reply;
        });
        const XmlDocument document = xml_load_root(source);
        QCOMPARE(m_fetched.size(), fetched ? 1 : 0);
        QCOMPARE(testsupport::xml_name(document.root()), root);
        QCOMPARE(document.isNull(), root.isEmpty());
        QVERIFY(m_shown.isEmpty());
    }
};

QTEST_MAIN(TestXml)
#include "test_xml.moc"
