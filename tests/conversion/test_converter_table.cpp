// The converter table: each kind gets its converter, made with the loader
// contract's arguments; a kind without a converter gets none.
#include "catalog/convert_template.h"
#include "conversion/convert_lomat.h"
#include "conversion/convert_rekon_composants.h"
#include "conversion/convert_rekon_material.h"
#include "conversion/converter_table.h"
#include "foundation/main_datas_resources.h"

#include <QtTest>

#include <memory>

class TestConverterTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("class_name");  // empty: no converter
        QTest::addColumn<QString>("path");
        QTest::newRow("Rekon") << bdd_type_rekon << "ConvertRekonMaterial" << "/nowhere/VW1.DBF";
        QTest::newRow("Rekon component") << bdd_type_rekon_c << "ConvertRekonComposants" << "/nowhere/VW1.DBF";
        QTest::newRow("Euriciel Quantor") << bdd_type_quantor_e << "ConvertRekonMaterial" << "/nowhere/VW1.DBF";
        QTest::newRow("Ajsoft Quantor") << bdd_type_quantor_a << "ConvertRekonMaterial" << "/nowhere/VW1.DBF";
        QTest::newRow("Lomat") << bdd_type_lomat << "ConvertLomat" << "/nowhere/VW1.DBF";
        QTest::newRow("Excel workbook") << bdd_type_excel << "ConvertExcel" << "/nowhere/Prix.XLSX";
        QTest::newRow("Excel as delimited text") << bdd_type_excel << "ConvertCSV" << "/nowhere/prix.txt";
        QTest::newRow("MXDB") << bdd_type_mxdb << "ConvertMXDB" << "/nowhere/prix.mxdb";
        QTest::newRow("Tectora favourites") << bdd_type_fav << "ConvertFavorite" << "/nowhere/fav.xml";
        for (const QString& kind : {bdd_type_gimi, bdd_type_synermi, bdd_type_capmi, bdd_type_progemi, bdd_type_extern})
            QTest::newRow(qPrintable("outside XML " + kind)) << kind << "ConvertExtern" << "/nowhere/lib.xml";
        QTest::newRow("XPWE") << bdd_type_xpwe << "ConvertXpwe" << "/nowhere/a.xpwe";
        QTest::newRow("TeamSystem XML") << bdd_type_team_system_xml << "ConvertTeamSystemXml" << "/nowhere/a.xml";
        QTest::newRow("TeamSystem workbook") << bdd_type_team_system_xlsx << "ConvertTeamSystemXlsx" << "/nowhere/a.xlsx";
        QTest::newRow("Veltris XML") << bdd_type_veltris << "ConvertVeltrisXml" << "/nowhere/a.xml";
        QTest::newRow("Veltris workbook") << bdd_type_veltris_xlsx << "ConvertVeltrisExcel" << "/nowhere/a.xlsx";
        QTest::newRow("kind texts are compared exactly") << bdd_type_lomat.toUpper() << "" << "/nowhere/VW1.DBF";
        QTest::newRow("no kind") << QString() << "" << "/nowhere/VW1.DBF";
    }
    void kinds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, class_name);
        QFETCH(QString, path);
        QObject owner;
        ConvertTemplate* converter = make_converter(kind, nullptr, path, "Titre", true, &owner);
        QCOMPARE(converter ? QString(converter->metaObject()->className()) : QString(), class_name);
        QCOMPARE(converter_kinds().contains(kind), !class_name.isEmpty());
        if (!converter)
            return;
        QCOMPARE(converter->parent(), &owner);
        QCOMPARE(converter->file_path, path);
        QCOMPARE(converter->bdd_title, QString("Titre"));
        QVERIFY(converter->conversion);
    }
};

QTEST_MAIN(TestConverterTable)
#include "test_converter_table.moc"
