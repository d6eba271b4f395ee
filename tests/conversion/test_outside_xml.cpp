/*
 * Checks that the XML lookups go by namespace and local name, whatever prefix a document uses. A
 * small SpreadsheetML document is built with a default namespace and with two different prefixes,
 * parsed, and put through the same expectations each time, so a lookup tied to one spelling fails
 * in at least one row. The last test covers a null node and elements that have no namespace.
 */
#include "conversion/outside_xml.h"
#include "foundation/tools_xml.h"

#include <QtTest>

namespace {

// The same SpreadsheetML content under three spellings of its namespace.
QByteArray spreadsheet(const QByteArray& prefix)
{
    // For the prefix x, elements are written as x:Row and the declaration is xmlns:x; without a
    // prefix the names stay bare and the default namespace covers them. The content is two rows,
    // with cells a and b in the first and c in the second, plus a Data element of another
    // namespace between a and b.
    const QByteArray p = prefix.isEmpty() ? QByteArray() : prefix + ":";
    const QByteArray declaration = prefix.isEmpty() ? QByteArray("xmlns") : "xmlns:" + prefix;
    // Attributes always take the "a" prefix: an attribute without one has no namespace.
    return "<" + p + "Workbook " + declaration + "=\"urn:schemas-microsoft-com:office:spreadsheet\" "
           "xmlns:a=\"urn:schemas-microsoft-com:office:spreadsheet\" xmlns:o=\"urn:other\"><" + p + "Worksheet><" + p
           + "Table><" + p + "Row a:StyleID=\"H1\" StyleID=\"plain\"><" + p + "Cell><" + p + "Data>a</" + p + "Data></"
           + p + "Cell><o:Data>not this one</o:Data><" + p + "Cell><" + p + "Data>b</" + p + "Data></" + p + "Cell></"
           + p + "Row><" + p + "Row><" + p + "Cell><" + p + "Data>c</" + p + "Data></" + p + "Cell></" + p + "Row></"
           + p + "Table></" + p + "Worksheet></" + p + "Workbook>";
}

QStringList texts(const QVector<xmlNodePtr>& nodes)
{
    QStringList result;
    for (const xmlNode* node : nodes)
        result.append(xml_text(node));
    return result;
}

}  // namespace

class TestOutsideXml : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lookups_by_namespace_data()
    {
        QTest::addColumn<QByteArray>("prefix");
        QTest::newRow("default namespace") << QByteArray();
        QTest::newRow("ss prefix") << QByteArray("ss");
        QTest::newRow("other prefix") << QByteArray("x");
    }
    void lookups_by_namespace()
    {
        QFETCH(QByteArray, prefix);
        const XmlDocument document = XmlDocument::parse(spreadsheet(prefix), "memory");
        QVERIFY2(document, qPrintable(document.error_text()));
        const xmlNode* root = document.root();
        QVERIFY(xml_is(root, "Workbook", spreadsheet_ml_namespace));
        QVERIFY(!xml_is(root, "Workbook", team_system_namespace));

        const QVector<xmlNodePtr> rows = xml_ns_descendants(root, "Row", spreadsheet_ml_namespace);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(texts(xml_ns_descendants(root, "Data", spreadsheet_ml_namespace)), QStringList({"a", "b", "c"}));
        // The limit ends the search after the first two matches in document order. A limit of 0
        // means no result, not an unlimited search.
        QCOMPARE(texts(xml_ns_descendants(root, "Data", spreadsheet_ml_namespace, 2)), QStringList({"a", "b"}));
        QVERIFY(xml_ns_descendants(root, "Data", spreadsheet_ml_namespace, 0).isEmpty());
        QCOMPARE(xml_ns_children(rows.at(0), "Cell", spreadsheet_ml_namespace).size(), 2);

        // The first row carries StyleID twice, in the namespace as H1 and without one as plain;
        // only the first may be returned. The second row has neither and gives an empty string.
        QCOMPARE(xml_ns_attribute(rows.at(0), "StyleID", spreadsheet_ml_namespace), QString("H1"));
        QCOMPARE(xml_ns_attribute(rows.at(1), "StyleID", spreadsheet_ml_namespace), QString());
    }

    // Callers may pass a null node and get false or an empty list. An element without a namespace
    // does not match a lookup that names one, even when its local name fits.
    void null_and_plain_nodes()
    {
        QVERIFY(!xml_is(nullptr, "Row", spreadsheet_ml_namespace));
        QVERIFY(xml_ns_descendants(nullptr, "Row", spreadsheet_ml_namespace).isEmpty());
        const XmlDocument document = XmlDocument::parse("<Documento><Row/></Documento>", "memory");
        QVERIFY(!xml_is(document.root(), "Documento", team_system_namespace));
        QVERIFY(xml_ns_descendants(document.root(), "Row", spreadsheet_ml_namespace).isEmpty());
    }
};

QTEST_MAIN(TestOutsideXml)
#include "test_outside_xml.moc"
