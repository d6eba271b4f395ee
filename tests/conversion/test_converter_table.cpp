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
        QTest::newRow("Rekon") << bdd_type_rekon << "ConvertRekonMaterial";
        QTest::newRow("Rekon component") << bdd_type_rekon_c << "ConvertRekonComposants";
        QTest::newRow("Euriciel Quantor") << bdd_type_quantor_e << "ConvertRekonMaterial";
        QTest::newRow("Ajsoft Quantor") << bdd_type_quantor_a << "ConvertRekonMaterial";
        QTest::newRow("Lomat") << bdd_type_lomat << "ConvertLomat";
        QTest::newRow("kind texts are compared exactly") << bdd_type_lomat.toUpper() << "";
        QTest::newRow("no kind") << QString() << "";
    }
    void kinds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, class_name);
        QObject owner;
        ConvertTemplate* converter = make_converter(kind, nullptr, "/nowhere/VW1.DBF", "Titre", true, &owner);
        QCOMPARE(converter ? QString(converter->metaObject()->className()) : QString(), class_name);
        QCOMPARE(converter_kinds().contains(kind), !class_name.isEmpty());
        if (!converter)
            return;
        QCOMPARE(converter->parent(), &owner);
        QCOMPARE(converter->file_path, QString("/nowhere/VW1.DBF"));
        QCOMPARE(converter->bdd_title, QString("Titre"));
        QVERIFY(converter->conversion);
    }
};

QTEST_MAIN(TestConverterTable)
#include "test_converter_table.moc"
