// The delimited-text converter: the separator of the header, header cells by
// number and by name, columns kept in place with leading empty cells, short
// lines, repeated numbers, the user's choice of materials or components,
// asked by the caller before the run, never by the converter.
#include "catalog/catalog_host.h"
#include "catalog/catalog_rows.h"
#include "conversion/convert_csv.h"
#include "foundation/main_datas.h"
#include "support/scripted_messages.h"
#include "support/test_env.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace catalogtest;
using testsupport::write_file;

class TestConvertCsv : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    std::unique_ptr<TectoraDatas> m_tectora;

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<SampleHome>(false);
        m_tectora = sample_host(QStringLiteral("2025"));
        QVERIFY(m_tectora);
    }
    void cleanupTestCase()
    {
        m_tectora.reset();
        m_home.reset();
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("errors");

        QTest::newRow("semicolons, names, ignored columns, ascending numbers, short line")
            << QByteArray("83;207;19999;Unit\xC3\xA9;0;;pas un nom;141;2005\r\n"
                          "M1;Mur;x;m2;a;b;c;d;e\r\n"
                          "M2;Dalle;y\r\n"
                          "\r\n"
                          "sans separateur\r\n")
            << int(MessageButton::No) << true
            << QStringList{"Folder Liste |  | 83",
                           "  Attribute  | -1 | 207",
                           "  Component M1 | Mur | 83",
                           "    Attribute Mur | -1 | 207",
                           "    Attribute m2 | 5 | 202",
                           "    Attribute e | -1 | 2005",
                           "    Attribute x | -1 | 19999",
                           "  Component M2 | Dalle | 83",
                           "    Attribute Dalle | -1 | 207",
                           "    Attribute y | -1 | 19999"}
            << QStringList{"run -- line 3 has no cell for the attribute 202: column > column_count",
                           "run -- line 3 has no cell for the attribute 2005: column > column_count"};
        QTest::newRow("tabs: leading empty cells keep their columns")
            << QByteArray("\t83\t207\t202\n\tM1\t\tm2\n\t\tcode vide\tm3\n") << int(MessageButton::Ok) << true
            << QStringList{"Folder Liste |  | 83",
                           "  Attribute  | -1 | 207",
                           "  Material M1 |  | 83",
                           "    Attribute  | -1 | 207",
                           "    Attribute m2 | 5 | 202",
                           "  Material  | code vide | 83",
                           "    Attribute code vide | -1 | 207",
                           "    Attribute m3 | 6 | 202"}
            << QStringList();
        QTest::newRow("a tab wins over a semicolon; cells are kept as written")
            << QByteArray("83\t202;x\nM;1\tm2\n") << int(MessageButton::Cancel) << true
            << QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207", "  Component M;1 |  | 83",
                           "    Attribute  | -1 | 207"}
            << QStringList();
        QTest::newRow("pipes with blanks around the line")
            << QByteArray("  83|207  \n  M1 | Mur  \n") << int(MessageButton::No) << true
            << QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207", "  Component M1  |  Mur | 83",
                           "    Attribute  Mur | -1 | 207"}
            << QStringList();
        QTest::newRow("a line without the code column is left out alone")
            << QByteArray("202;207;83\nm2;Mur;M1\nm3;Dalle\nm2;;M3\n") << int(MessageButton::No) << true
            << QStringList{"Folder Liste |  | 83",     "  Attribute  | -1 | 207",   "  Component M1 | Mur | 83",
                           "    Attribute Mur | -1 | 207", "    Attribute m2 | 5 | 202", "  Component M3 |  | 83",
                           "    Attribute  | -1 | 207", "    Attribute m2 | 5 | 202"}
            << QStringList{"run -- line 3 has no cell for the code column"};
        QTest::newRow("a number named twice: the first column counts; two codes: the later")
            << QByteArray("83;202;Unit\xC3\xA9;83\nA;m2;m3;B\n") << int(MessageButton::No) << true
            << QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207", "  Component B |  | 83",
                           "    Attribute  | -1 | 207", "    Attribute m2 | 5 | 202"}
            << QStringList{"run -- number in columns_dict"};
        QTest::newRow("a tab after the header chooses no separator")
            << QByteArray("83;207;202\t\nM1;Mur;m2\n") << int(MessageButton::Ok) << true
            << QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207", "  Material M1 | Mur | 83",
                           "    Attribute Mur | -1 | 207", "    Attribute m2 | 5 | 202"}
            << QStringList();
        QTest::newRow("a line too short for the description")
            << QByteArray("83;202;207\nM1;m2\n") << int(MessageButton::Ok) << true
            << QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207", "  Material M1 |  | 83",
                           "    Attribute  | -1 | 207", "    Attribute m2 | 5 | 202"}
            << QStringList{"run -- line 2 has no cell for the attribute 207: column > column_count"};
        QTest::newRow("header and one line end: a folder without items")
            << QByteArray("83;207\n") << int(MessageButton::Ok) << true
            << QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207"} << QStringList();
        QTest::newRow("one line") << QByteArray("83;207") << int(MessageButton::Ok) << false << QStringList()
                                  << QStringList{"run -- the file holds fewer than two lines: <path>"};
        QTest::newRow("no separator") << QByteArray("83,207\nM1,Mur\n") << int(MessageButton::Ok) << false
                                      << QStringList() << QStringList{"run -- not find_separator"};
        QTest::newRow("missing file") << QByteArray() << int(MessageButton::Ok) << false << QStringList()
                                      << QStringList{"run -- le fichier n'a pas pu être lu : <path> : "
                                                     "No such file or directory"};
        QTest::newRow("a folder in place of the file")
            << QByteArray("<folder>") << int(MessageButton::Ok) << false << QStringList()
            << QStringList{"run -- le fichier n'a pas pu être lu : <path> : not a regular file: a folder"};
        QTest::newRow("083 is not the code") << QByteArray("083;207\nM1;Mur\n") << int(MessageButton::Ok) << false
                                             << QStringList() << QStringList{"run -- 83 not in columns_base"};
    }
    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, answer);
        QFETCH(bool, ok);
        QFETCH(QStringList, tree);
        QFETCH(QStringList, errors);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Liste.csv");
        if (content == "<folder>")
            QVERIFY(QDir().mkpath(path));
        else if (!content.isNull())
            QVERIFY(write_file(path, content));
        for (QString& error : errors)
            error.replace(QStringLiteral("<path>"), path);

        // No message may show from here on: the caller asks the question.
        testsupport::ScriptedMessages messages;
        ConvertCSV reader(m_tectora.get(), path, QStringLiteral("Bibliothèque"));
        const CollectedMessage question = reader.question();
        QCOMPARE(question.titre, application_title);
        QCOMPARE(question.message, QStringLiteral("Définir le type de base de données"));
        QCOMPARE(question.options.bt_ok, QStringLiteral("Ouvrage"));
        QCOMPARE(question.options.bt_no, QStringLiteral("Composant"));
        QCOMPARE(question.options.defaut_bouton, MessageButton::Ok);
        QCOMPARE(question.options.type_bouton, MessageButton::Ok | MessageButton::No);
        QVERIFY(question.options.icone_question);
        reader.answer(MessageButton(answer));
        QSignalSpy reset(reader.cat_model.data(), &QAbstractItemModel::modelReset);
        reader.run();
        QStandardItemModel* model = reader.cat_model;
        const QStringList reported = reader.errors_list;

        QVERIFY(messages.calls().isEmpty());
        QCOMPARE(reader.bdd_type, answer == int(MessageButton::Ok));

        QCOMPARE(reader.run_ok, ok);
        QVERIFY(model);
        QCOMPARE(dump(model->invisibleRootItem()), tree);
        QCOMPARE(reported, errors);
        // The run ended its model's reset: the model is whole for the caller.
        QCOMPARE(reset.count(), 1);
    }

    // A run nobody asked for (a benchmark, a run without a person) takes the
    // question's default answer, materials, and shows nothing.
    void unanswered_run_reads_materials()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Liste.csv");
        QVERIFY(write_file(path, QByteArray("83;207\nM1;Mur\n")));
        testsupport::ScriptedMessages messages;
        ConvertCSV reader(m_tectora.get(), path, QStringLiteral("Bibliothèque"));
        reader.run();
        QVERIFY(messages.calls().isEmpty());
        QVERIFY(reader.run_ok);
        QCOMPARE(dump(reader.cat_model->invisibleRootItem()),
                 (QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207", "  Material M1 | Mur | 83",
                              "    Attribute Mur | -1 | 207"}));
    }
};

QTEST_MAIN(TestConvertCsv)
#include "test_convert_csv.moc"
