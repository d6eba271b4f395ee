// The light document: what it holds of a document is what libxml2's tree
// holds (elements, attributes, lines), with only a count of the comments
// and processing instructions within the root; it refuses what the tree
// refuses, with the same reason, and reads a file in pieces.
#include "foundation/tools_xml.h"
#include "foundation/tools_xml_light.h"
#include "platform/file_stamp.h"
#include "support/test_env.h"

#include <libxml/parser.h>

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// The value of an attribute as the tree gives it (entity references as written).
QString tree_value(const xmlAttr* property)
{
    const xmlNode* child = property->children;
    // An attribute written as y='' has no child node at all, so the empty value is returned here
    // before anything reads through child.
    if (!child)
        return QStringLiteral("");
    // One text node without a follower already holds the whole value, so it is copied as is. A
    // value split over several nodes, such as text around an entity reference, must be joined
    // below.
    if (child->type == XML_TEXT_NODE && !child->next)
        return QString::fromUtf8(reinterpret_cast<const char*>(child->content));
    // The joined string is allocated by libxml2 and belongs to the caller: fromUtf8 copies it into
    // the QString first, then xmlFree releases it.
    xmlChar* joined = xmlNodeListGetString(property->doc, property->children, 1);
    const QString value = QString::fromUtf8(reinterpret_cast<const char*>(joined));
    xmlFree(joined);
    return value;
}

// Every element from the root down, with its line and attributes, one line
// each in document order; the comments and processing instructions counted.
void describe_tree(const xmlNode* node, int depth, QStringList& lines, int& others, bool siblings = true)
{
    // With siblings false the loop stops after the node given. The callers pass the root that way,
    // so a comment standing after the root is not counted; the recursive call leaves the default,
    // so the children are walked along their whole list.
    for (; node; node = siblings ? node->next : nullptr) {
        const QString indent(depth * 2, QLatin1Char(' '));
        if (node->type == XML_COMMENT_NODE || node->type == XML_PI_NODE) {
            ++others;
            continue;
        }
        // Text and CDATA nodes are passed over without being counted. Their content is no part of
        // the comparison, which covers elements, lines, attributes and the count of others.
        if (node->type != XML_ELEMENT_NODE)
            continue;
        QString line = indent + QString::fromUtf8(reinterpret_cast<const char*>(node->name))
                       + QStringLiteral(" @%1").arg(xmlGetLineNo(node));
        for (const xmlAttr* property = node->properties; property; property = property->next)
            line += QLatin1Char(' ') + QString::fromUtf8(reinterpret_cast<const char*>(property->name)) + "=["
                    + tree_value(property) + "]";
        // The line goes in before the recursion, so a parent precedes its children and the list
        // follows document order.
        lines.append(line);
        describe_tree(node->children, depth + 1, lines, others);
    }
}

// Writes the same text as describe_tree, so that the two lists can be compared as strings.
// Attributes come out in the order of attribute_names, not in that of the element: if one element
// gives x then y and a later one y then x, the two texts differ though the content agrees, so the
// test documents keep a steady order.
void describe_light(const XmlLightDocument& document, XmlLightDocument::Node node, int depth, QStringList& lines,
                    const QStringList& attribute_names, bool siblings = true)
{
    for (; node != XmlLightDocument::none; node = siblings ? document.next_sibling(node) : XmlLightDocument::none) {
        const QString indent(depth * 2, QLatin1Char(' '));
        QString line = indent + document.name_text(node) + QStringLiteral(" @%1").arg(document.line(node));
        for (const QString& name : attribute_names) {
            bool present = false;
            // The present flag tells an absent attribute from an empty one: y='' must give "y=[]",
            // while an element without y must add nothing.
            const QString value = document.attribute_text(node, document.name_number(name.toUtf8()), &present);
            if (present)
                line += QLatin1Char(' ') + name + "=[" + value + "]";
        }
        lines.append(line);
        describe_light(document, document.first_child(node), depth + 1, lines, attribute_names);
    }
}

// The attribute names of a tree, in the order an element first gives them.
void attribute_names(const xmlNode* node, QStringList& names)
{
    for (; node; node = node->next) {
        // The attribute list is read from elements alone; for another kind of node the inner loop
        // starts at null and is skipped.
        for (const xmlAttr* property = node->type == XML_ELEMENT_NODE ? node->properties : nullptr; property;
             property = property->next) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char*>(property->name));
            if (!names.contains(name))
                names.append(name);
        }
        attribute_names(node->children, names);
    }
}

}  // namespace

// The main test gives the same bytes to XmlDocument and XmlLightDocument and takes the libxml2
// tree as the reference, so its rows hold no expected output. The other two tests state their
// results outright.
class TestXmlLight : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The columns depth and value become the XmlLimits given to both readers. They stay 0 except
    // in the last two rows, which set limits that their documents exceed.
    void same_as_the_tree_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("value");

        QTest::newRow("plain") << QByteArray("<?xml version='1.0'?>\n<a x=\"1\" y=''><b z=\"deux\"/>t<c/></a>\n") << 0
                               << 0;
        // Attribute normalisation is at work here: a literal tab, a line feed and a CRLF pair each
        // become one space, while the carriage return and line feed written as &#13;&#10; stay as
        // they are.
        QTest::newRow("references and blanks")
            << QByteArray("<a v=\"x &amp; y &lt; &#38;&#60; &#233;t&#xE9; &quot;q&quot; &apos;\" w=\"t\ta\nb\r\nc &#13;&#10;\"/>")
            << 0 << 0;
        // In u, &#38; stands for an ampersand and the #38; behind it is plain text, so the value
        // is the five characters &#38; and must not be decoded a second time.
        QTest::newRow("ampersands only") << QByteArray("<a v=\"&amp;\" w=\"&amp;&amp;x&amp;\" u=\"&#38;#38;\"/>") << 0
                                         << 0;
        QTest::newRow("BOM, CRLF, comments, PI")
            << QByteArray("\xef\xbb\xbf<?xml version='1.0'?>\r\n<!-- before -->\r\n<a k=\"\xc3\xa9\">\r\n<!-- c --><?p d?>"
                          "<![CDATA[<x>]]><b\r\n  k=\"2\"/></a>\r\n<!-- after -->")
            << 0 << 0;
        QTest::newRow("namespaces")
            << QByteArray("<x:a xmlns:x=\"urn:x\" xmlns:xsi=\"urn:i\" xsi:loc=\"l\" v=\"1\"><x:b x:id=\"2\"/></x:a>") << 0
            << 0;
        QTest::newRow("declared Latin-1")
            << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?>\n<r n=\"B\xe9ton\" m=\"plain\"><s n=\"&amp;\"/></r>")
            << 0 << 0;
        // The length is given because the text holds zero bytes, at which QByteArray would
        // otherwise stop. It is 2 bytes of byte order mark plus 10 characters of 2 bytes, hence
        // 22.
        QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfe<\0r\0 \0n\0=\0\"\0\xe9\0\"\0/\0>\0", 22) << 0 << 0;
        // Values across the pieces libxml2 reads at a time, long and short.
        QByteArray many = "<a>\n";
        // The run of x goes from 0 to 96 characters and every fifth value ends in a reference, so
        // that piece boundaries fall at many different places: i = 5 gives five x, an accented
        // letter and &amp;. The 70000 characters added after the loop make one very long value.
        for (int i = 0; i < 3000; ++i)
            many += "<b id=\"" + QByteArray::number(i) + "\" v=\"" + QByteArray(i % 97, 'x') + "\xc3\xa9"
                    + QByteArray(i % 5 == 0 ? "&amp;" : "") + "\"/>\n";
        many += "<c v=\"" + QByteArray(70000, 'y') + "\"/></a>";
        QTest::newRow("many values") << many << 0 << 0;
        // Comments and instructions libxml2 reads without a word, and others
        // it refuses or warns about, each in the root, across its pieces too.
        QTest::newRow("plain comments and instructions")
            << QByteArray("<a>\n<!--x--><?p y?><b k=\"1\"/><!--a-b--><?q?><?r\tz?>\n<!----><c/></a>") << 0 << 0;
        QTest::newRow("double hyphen in a comment") << QByteArray("<a>\n<!--x--y-->\n</a>") << 0 << 0;
        QTest::newRow("comment ending with a hyphen") << QByteArray("<a>\n<!--x--->\n</a>") << 0 << 0;
        // The target name xml is reserved for the declaration at the very start of a document,
        // whereas xml-stylesheet in the next row is an ordinary instruction.
        QTest::newRow("declaration within the root") << QByteArray("<a>\n<?xml version='1.0'?>\n</a>") << 0 << 0;
        QTest::newRow("instruction named xml-") << QByteArray("<a>\n<?xml-stylesheet href='s'?><b/></a>") << 0 << 0;
        QTest::newRow("instruction with a colon") << QByteArray("<a>\n<?p:q x?><b/></a>") << 0 << 0;
        QTest::newRow("instruction without a name") << QByteArray("<a>\n<? x?><b/></a>") << 0 << 0;
        // A '<' is not allowed in an attribute value, so what looks like an instruction here is
        // part of a broken value. Leaving it out would turn the value into a well-formed "x" and
        // accept a document that the tree refuses. The next row does the same with a comment.
        QTest::newRow("instruction in a broken value") << QByteArray("<a>\n<b v=\"x<?p y?>\"/></a>") << 0 << 0;
        QTest::newRow("comment in a broken value") << QByteArray("<a>\n<b v=\"x<!--y-->\"/></a>") << 0 << 0;
        QTest::newRow("control character in a comment") << QByteArray("<a>\n<!--x\x01y--><b/></a>") << 0 << 0;
        QTest::newRow("accents in a comment") << QByteArray("<a>\n<!--\xc3\xa9--><b/></a>") << 0 << 0;
        QTest::newRow("unclosed element after comments")
            << QByteArray("<a>\n<!--x-->\n<?p y?>\n<b>\n</a>") << 0 << 0;
        QTest::newRow("comment beyond the root") << QByteArray("<a/>\n<!--x--><?p y?>\n") << 0 << 0;
        QByteArray others = "<a>\n";
        // Two of three turns write an instruction and the third a comment, with contents of
        // changing length, some of them empty. A b follows on every seventh turn, so elements and
        // their line numbers are checked between long runs of left-out nodes.
        for (int i = 0; i < 4000; ++i)
            others += (i % 3 ? "<?p " + QByteArray(i % 41, 'x') + "?>" : "<!--" + QByteArray(i % 53, 'y') + "-->")
                      + (i % 7 ? "" : "<b id=\"" + QByteArray::number(i) + "\"/>\n");
        others += "</a>";
        QTest::newRow("many comments and instructions") << others << 0 << 0;
        QTest::newRow("unclosed element") << QByteArray("<a>\n<b>\n</a>") << 0 << 0;
        QTest::newRow("bad UTF-8 in a value") << QByteArray("<a v=\"B\xe9ton\"/>") << 0 << 0;
        QTest::newRow("repeated attribute") << QByteArray("<a v=\"1\" v=\"2\"/>") << 0 << 0;
        QTest::newRow("empty") << QByteArray() << 0 << 0;
        // The element d stands at the fourth level under a limit of 3; in the next row the value
        // has 11 characters under a limit of 10.
        QTest::newRow("too deep") << QByteArray("<a>\n<b>\n<c>\n<d/></c></b></a>") << 3 << 0;
        QTest::newRow("value too long") << QByteArray("<a>\n<b v=\"0123456789A\"/></a>") << 3 << 10;
    }
    void same_as_the_tree()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, depth);
        QFETCH(int, value);
        const XmlLimits limits{depth, value};
        const XmlDocument tree = XmlDocument::parse(xml, "doc", false, limits);
        // Read from a file in pieces, where plain comments and instructions
        // are left out of what libxml2 reads: refused the same.
        QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/same.xml");
        QVERIFY(testsupport::write_file(path, xml));
        platform::ContentHasher hasher;
        const XmlLightDocument streamed = XmlLightDocument::load_file(path, limits, &hasher);
        const XmlLightDocument& light = streamed;
        QCOMPARE(bool(streamed), bool(tree));
        // The light document was given the real path and the tree the name "doc", so the path is
        // replaced before the reasons are compared.
        QCOMPARE(streamed.failure().error_text().replace(path, "doc"), tree.error_text());
        if (!tree)
            return;
        QStringList names;
        attribute_names(tree.root(), names);
        QStringList expected;
        int tree_others = 0;
        describe_tree(tree.root(), 0, expected, tree_others, false);
        // The tree from XmlDocument must hold no comment or instruction nodes itself, which is why
        // the count has to come from a second parse further down.
        QCOMPARE(tree_others, 0);
        QStringList actual;
        describe_light(light, light.root(), 0, actual, names, false);
        QCOMPARE(actual.join("\n"), expected.join("\n"));
        // The comments and processing instructions within the root, counted
        // on a tree of libxml2's own that keeps them.
        xmlDoc* kept = xmlReadMemory(xml.constData(), xml.size(), "doc", nullptr, XML_PARSE_NONET | XML_PARSE_HUGE);
        QVERIFY(kept);
        int others = 0;
        QStringList ignored;
        describe_tree(xmlDocGetRootElement(kept), 0, ignored, others, false);
        // The tree is freed before the comparisons, since a failing QCOMPARE returns from the
        // function at once and would leak it.
        xmlFreeDoc(kept);
        QCOMPARE(light.other_nodes(), qint64(others));
        // This is a lower bound because the tree's count may take in nodes outside the root, while
        // the light count must match exactly: the row with the BOM has two within the root and two
        // outside, so the light document must say 2.
        QVERIFY(tree.other_nodes() >= others);
        // And read the same.
        QStringList from_file;
        describe_light(streamed, streamed.root(), 0, from_file, names, false);
        QCOMPARE(from_file.join("\n"), expected.join("\n"));
        QCOMPARE(streamed.other_nodes(), qint64(others));
        // Every byte passed through the hasher.
        QCOMPARE(hasher.size(), qint64(xml.size()));
        QCOMPARE(hasher.hash(), platform::content_hash(xml));
        QCOMPARE(light.name_number("no such name"), -2);
    }

    // Comments and processing instructions are not kept, however many: a
    // walk meets the elements only, and the count of those within the root
    // is all that is left of them.
    void comments_and_instructions_counted_not_kept()
    {
        QByteArray xml = "<!-- before --><?p before?>\n<r><!--c--><?p x?><a/>";
        for (int i = 0; i < 1000; ++i)
            xml += "<!---->";
        xml += "<b><?q?></b></r><!-- after -->";
        QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/counted.xml");
        QVERIFY(testsupport::write_file(path, xml));
        const XmlLightDocument light = XmlLightDocument::load_file(path);
        QVERIFY(light);
        const XmlLightDocument::Node a = light.first_child(light.root());
        QCOMPARE(light.name_text(a), QStringLiteral("a"));
        const XmlLightDocument::Node b = light.next_sibling(a);
        QCOMPARE(light.name_text(b), QStringLiteral("b"));
        QCOMPARE(light.first_child(b), XmlLightDocument::none);
        QCOMPARE(light.next_sibling(b), XmlLightDocument::none);
        // The comment c, the instructions x and q and the 1000 empty comments make 1003; the three
        // nodes outside the root are not counted.
        QCOMPARE(light.other_nodes(), qint64(1003));
    }

    // The same path is loaded before and after the file exists, so the first load must report
    // Missing and the second must read it.
    void files()
    {
        QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/a.xml");
        const XmlLightDocument missing = XmlLightDocument::load_file(path);
        QVERIFY(!missing);
        QCOMPARE(missing.failure().error(), XmlDocument::Error::Missing);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<a v=\"1\"><b/></a>");
        file.close();
        const XmlLightDocument read = XmlLightDocument::load_file(path);
        QVERIFY(read);
        QCOMPARE(read.name_text(read.first_child(read.root())), QStringLiteral("b"));
        QCOMPARE(read.attribute_text(read.root(), read.name_number("v")), QStringLiteral("1"));
        // A moved document keeps its values.
        XmlLightDocument moved = XmlLightDocument::load_file(path);
        XmlLightDocument taken = std::move(moved);
        QCOMPARE(taken.attribute_text(taken.root(), taken.name_number("v")), QStringLiteral("1"));
    }
};

// No application object is created, as nothing here needs an event loop or widgets.
QTEST_APPLESS_MAIN(TestXmlLight)
#include "test_xml_light.moc"
