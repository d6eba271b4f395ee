// The converter table: each kind gets its converter, made with the loader
// contract's arguments; a kind without a converter gets none; the kinds that
// become new catalogs get their loader word and its converter.
#include "catalog/convert_template.h"
#include "conversion/convert_lomat.h"
#include "conversion/convert_rekon_composants.h"
#include "conversion/convert_rekon_material.h"
#include "conversion/converter_table.h"
#include "foundation/database_kinds.h"

#include <QtTest>

#include <memory>

class TestConverterTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The paths lead to no file, since making a converter must not need one. The path still
    // matters for the Excel kind, where the extension picks the class: Prix.XLSX gives
    // ConvertExcel whatever its letter case, and prix.txt gives ConvertCSV.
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
        // Lomat in capitals is another text, so it gets no converter. This is the counterpart of
        // the extension, where case does not count.
        QTest::newRow("kind texts are compared exactly") << bdd_type_lomat.toUpper() << "" << "/nowhere/VW1.DBF";
        QTest::newRow("no kind") << QString() << "" << "/nowhere/VW1.DBF";
    }
    // Makes the converter without a host (null), so a constructor that used the host would crash
    // here. The class is told by its meta-object name, which requires Q_OBJECT in every converter
    // class; without it the name of the base class would come back.
    void kinds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, class_name);
        QFETCH(QString, path);
        // Declared before the converter and passed as its parent, so the converter is deleted with
        // it at the end of the row, early returns and failed checks included.
        QObject owner;
        ConvertTemplate* converter = make_converter(kind, nullptr, path, "Titre", true, &owner);
        QCOMPARE(converter ? QString(converter->metaObject()->className()) : QString(), class_name);
        // Holds converter_kinds() and make_converter() to the same answer in both directions: a
        // kind listed without a converter fails, and so does a converter whose kind is not listed.
        QCOMPARE(converter_kinds().contains(kind), !class_name.isEmpty());
        if (!converter)
            return;
        QCOMPARE(converter->parent(), &owner);
        QCOMPARE(converter->file_path, path);
        QCOMPARE(converter->bdd_title, QString("Titre"));
        QVERIFY(converter->conversion);
    }

    void every_library_kind_is_read()
    {
        // The catalog kind is read by the catalog reader, every other kind a
        // library may have by its converter.
        for (const QString& kind : library_kinds())
            QVERIFY2(kind == bdd_type_xml || converter_kinds().contains(kind), qPrintable(kind));
        // Delimited text has no entry of its own here; it is read under the Excel kind, which the
        // extension sends to ConvertCSV.
        QVERIFY(!converter_kinds().contains(bdd_type_csv));
    }

    void new_catalogs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("class_name");  // empty: never a new catalog
        QTest::addColumn<bool>("splash_names_it");
        QTest::newRow("Rekon") << bdd_type_rekon << "Rekon" << "ConvertRekonMaterial" << true;
        // The one kind whose reader depends on the use: as a library it gets
        // ConvertRekonComposants, as a new catalog the word Rekon and so ConvertRekonMaterial.
        QTest::newRow("Rekon component, read as materials") << bdd_type_rekon_c << "Rekon" << "ConvertRekonMaterial"
                                                            << true;
        QTest::newRow("Euriciel Quantor") << bdd_type_quantor_e << "Rekon" << "ConvertRekonMaterial" << true;
        QTest::newRow("Ajsoft Quantor") << bdd_type_quantor_a << "Rekon" << "ConvertRekonMaterial" << true;
        QTest::newRow("Lomat") << bdd_type_lomat << "LOMAT" << "ConvertLomat" << true;
        QTest::newRow("Veltris XML") << bdd_type_veltris << "VELTRIS" << "ConvertVeltrisXml" << false;
        QTest::newRow("catalog") << bdd_type_xml << "" << "" << false;
        QTest::newRow("Veltris workbook") << bdd_type_veltris_xlsx << "" << "" << false;
        QTest::newRow("Excel") << bdd_type_excel << "" << "" << false;
        QTest::newRow("outside XML") << bdd_type_extern << "" << "" << false;
        QTest::newRow("no kind") << QString() << "" << "" << false;
    }
    // Goes from the kind to its loader word and from the word to the converter. The kinds that may
    // become new catalogs must be exactly those with a word.
    void new_catalogs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, word);
        QFETCH(QString, class_name);
        QFETCH(bool, splash_names_it);
        QCOMPARE(catalog_loader_word(kind), word);
        QCOMPARE(convert_valid_kind(kind), !word.isEmpty());
        // Has to come before the next check, which dereferences the entry found for the word.
        if (word.isEmpty())
            return;
        QCOMPARE(kind_of_loader_word(word)->splash_names_conversion, splash_names_it);
        // The converter comes in two parts, the loader and a run_ok to call once it has run. The
        // check that run_ok is set comes before the call, and the call must say false here because
        // the loader has not been run.
        CatalogConverter converter = make_catalog_converter(word, nullptr, "/nowhere/VW1.DBF", "Nouveau");
        QVERIFY(converter.loader);
        QCOMPARE(QString(converter.loader->metaObject()->className()), class_name);
        QVERIFY(converter.loader->conversion);
        QCOMPARE(converter.loader->bdd_title, QString("Nouveau"));
        QVERIFY(converter.run_ok);
        QVERIFY(!converter.run_ok());
    }

    // Words are compared exactly: rekon in small letters is not the word Rekon. The word xml, and
    // a null one, also give a result without a loader.
    void words_without_converter()
    {
        for (const QString& word : {QString("xml"), QString("rekon"), QString()})
            QVERIFY2(!make_catalog_converter(word, nullptr, "/nowhere/VW1.DBF", "Nouveau").loader, qPrintable(word));
    }

private:
    // Membership in new_catalog_kinds(), set against the loader words in new_catalogs.
    static bool convert_valid_kind(const QString& kind) { return new_catalog_kinds().contains(kind); }
};

QTEST_MAIN(TestConverterTable)
#include "test_converter_table.moc"
