// Outside XML databases that declare entities: every converter of an XML
// kind, and the detection of a database's kind, refuse the document with an
// error line before any entity is expanded. The input is a file of about
// 110 KB declaring one entity of 100,000 characters that one attribute
// references 2,000 times: read, that value alone is 200 million characters.
#include "conversion/bdd_type_detection.h"
#include "conversion/converter_table.h"
#include "convert_support.h"
#include "foundation/main_datas_resources.h"

#include <QtTest>

#include <memory>

using namespace converttest;

namespace {

QByteArray entity_document(const QByteArray& root, const QByteArray& child)
{
    const QByteArray references = QByteArray("&big;").repeated(2000);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE " + root + " [\n<!ENTITY big \""
           + QByteArray(100000, 'x') + "\">\n]>\n<" + root + " name=\"" + references + "\"><" + child + " name=\""
           + references + "\" description=\"" + references + "\"/></" + root + ">\n";
}

}  // namespace

class TestXmlEntities : public QObject, public ConverterFolder {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(open_host()); }
    void cleanupTestCase() { close_host(); }
    void init() { QVERIFY(new_folder()); }
    void cleanup() { drop_folder(); }

    void converters_refuse_declared_entities_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("root");
        QTest::addColumn<QByteArray>("child");
        for (const QString& kind : {bdd_type_gimi, bdd_type_synermi, bdd_type_capmi, bdd_type_progemi, bdd_type_extern})
            QTest::newRow(qPrintable("outside XML " + kind)) << kind << QByteArray("Synermi") << QByteArray("Folder");
        QTest::newRow("XPWE") << bdd_type_xpwe << QByteArray("PweDocumento") << QByteArray("PweDatiGenerali");
        QTest::newRow("TeamSystem XML") << bdd_type_team_system_xml << QByteArray("Documento")
                                        << QByteArray("prodotto");
        QTest::newRow("Veltris XML") << bdd_type_veltris << QByteArray("Veltris") << QByteArray("Chapter");
        QTest::newRow("Tectora favourites") << bdd_type_fav << QByteArray("HLV_ATTRIB_SET") << QByteArray("ATTRIB");
    }
    void converters_refuse_declared_entities()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, root);
        QFETCH(QByteArray, child);
        const QString path = m_folder + "entites.xml";
        QVERIFY(testsupport::write_file(path, entity_document(root, child)));
        QObject owner;
        ConvertTemplate* converter = make_converter(kind, m_2025.get(), path, "Titre", true, &owner);
        QVERIFY(converter);
        const Outcome outcome = run_loader(*converter);
        QCOMPARE(outcome.completed, 1);
        QCOMPARE(outcome.tree, QStringList());
        QCOMPARE(outcome.errors.size(), 1);
        QVERIFY2(outcome.errors.first().contains(path + ":3: document refusé : il déclare l'entité « big »"),
                 qPrintable(outcome.errors.first()));
    }

    // The detection reads the same document and finds no kind in it.
    void detection_refuses_declared_entities()
    {
        const QString path = m_folder + "entites.xml";
        QVERIFY(testsupport::write_file(path, entity_document("Synermi", "Folder")));
        BddTypeDetection detection;
        QVERIFY(!detection.search_bdd_type(path));
        QCOMPARE(detection.bdd_type, QString());
    }
};

QTEST_MAIN(TestXmlEntities)
#include "test_xml_entities.moc"
