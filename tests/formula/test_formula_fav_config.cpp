// The formula favourites file without any window: the reading as the
// manager shows it (clashing family and formula titles renamed, unusable
// entries skipped, empty families given a formula, both icon spellings), the
// default content written for an empty file, the writing back, and the
// one-entry addition of the formula fields' favourites menus.
#include "formula/formula_fav_config.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "resources/resources_init.h"
#include "support/test_env.h"

#include <QtTest>

using json = nlohmann::ordered_json;

namespace {

QString config_path()
{
    return tqe_settings_path() + formula_fav_config_file + QStringLiteral(".ini");
}

// "family|icon|title=formula;title=formula" for each family.
QStringList summary(const FavoriteFamilies& families)
{
    QStringList rows;
    for (const FavoriteFamily& family : families) {
        QStringList formulas;
        for (const auto& formula : family.formulas)
            formulas.append(formula.first + '=' + formula.second);
        rows.append(family.title + '|' + family.icon + '|' + formulas.join(';'));
    }
    return rows;
}

const QString icon = QStringLiteral(":/Images/attribute_model_show.svg");

const QByteArray two_families = R"json({
  "Favoris": {
    "icon": ":/Images/attribute_model_show.svg",
    "formulas": {
      "Formule 01": "@99@"
    }
  },
  "Murs (ext.)": {
    "icon": "attribute_model_show.svg",
    "formulas": {
      "Surface mur": "@229@*2",
      "Vide": ""
    }
  }
})json";

}  // namespace

class TestFormulaFavConfig : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }

    void readRenames_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("dropped");  // what a save of the families leaves out
        QTest::newRow("both icon spellings")
            << two_families
            << QStringList{"Favoris|" + icon + "|Formule 01=@99@", "Murs (ext.)|" + icon + "|Surface mur=@229@*2;Vide="} << QStringList{};
        QTest::newRow("family differing by case")
            << QByteArray(R"json({"Favoris": {"icon": "", "formulas": {"A": "1"}},
                              "favoris": {"icon": "", "formulas": {"B": "2"}}})json")
            << QStringList{"Favoris|" + icon + "|A=1", "favoris - 1|" + icon + "|B=2"} << QStringList{};
        QTest::newRow("formula clash across families by case")
            << QByteArray(R"json({"Murs": {"icon": "", "formulas": {"Formule 01": "@1@"}},
                              "Sols": {"icon": "", "formulas": {"formule 01": "@2@", "Formule 02": "@3@"}}})json")
            << QStringList{"Murs|" + icon + "|Formule 01=@1@", "Sols|" + icon + "|formule 02=@2@;Formule 03=@3@"} << QStringList{};
        QTest::newRow("empty formulas take the family title")
            << QByteArray(R"json({"Lot": {"icon": "", "formulas": {"Lot": "1"}}, "lot 2": {"formulas": {}},
                              "Autre": {"icon": ""}})json")
            << QStringList{"Lot|" + icon + "|Lot=1", "lot 2|" + icon + "|lot 2=", "Autre|" + icon + "|Autre="} << QStringList{};
        QTest::newRow("unusable entries")
            << QByteArray(R"json({"Texte": "rien", "Liste": [1, 2],
                              "Murs": {"icon": 5, "formulas": {"N": 12, "B": true, "L": [1], "O": {}, "T": "@1@"}},
                              "Sols": {"icon": "", "formulas": ["x"]}})json")
            << QStringList{"Murs|" + icon + "|N=12;B=true;T=@1@", "Sols|" + icon + "|Sols="}
            << QStringList{"famille « Texte »", "famille « Liste »", "formule « L » de la famille « Murs »",
                           "formule « O » de la famille « Murs »", "formules de la famille « Sols »"};
        QTest::newRow("not an object") << QByteArray("[1, 2]") << QStringList{} << QStringList{};
    }
    void readRenames()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, dropped);
        QStringList left_out;
        QCOMPARE(summary(formula_fav_config::read(json::parse(file.constData()), &left_out)), expected);
        QCOMPARE(left_out, dropped);
    }

    // A missing, empty or unusable file gives the default family, written at once.
    void loadWritesDefault_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("list") << QByteArray("[]");
        QTest::newRow("not JSON") << QByteArray("{\"Favoris\": ");
    }
    void loadWritesDefault()
    {
        QFETCH(QByteArray, file);
        testsupport::ProgramHome home;
        if (file.isNull())
            QFile::remove(config_path());
        else
            QVERIFY(testsupport::write_file(config_path(), file));
        QCOMPARE(summary(formula_fav_config::load()), QStringList{"Favoris|" + icon + "|Formule 01=@99@"});
        QCOMPARE(testsupport::read_file(config_path()), QByteArray(R"json({
  "Favoris": {
    "icon": ":/Images/attribute_model_show.svg",
    "formulas": {
      "Formule 01": "@99@"
    }
  }
})json"));
    }

    // Written back, resources lose their prefix (both spellings), an empty
    // icon stays empty and a family without formulas keeps an empty object;
    // read again, the families are the same.
    void writeReadsBack()
    {
        testsupport::ProgramHome home;
        FavoriteFamilies families = formula_fav_config::read(json::parse(two_families.constData()));
        families.append(FavoriteFamily{"Vide", QString(), {}});
        QVERIFY(formula_fav_config::save(families));
        QCOMPARE(testsupport::read_file(config_path()), QByteArray(R"json({
  "Favoris": {
    "icon": "attribute_model_show.svg",
    "formulas": {
      "Formule 01": "@99@"
    }
  },
  "Murs (ext.)": {
    "icon": "attribute_model_show.svg",
    "formulas": {
      "Surface mur": "@229@*2",
      "Vide": ""
    }
  },
  "Vide": {
    "icon": "",
    "formulas": {}
  }
})json"));
        const FavoriteFamilies again = formula_fav_config::load();
        QCOMPARE(summary(again).mid(0, 2), summary(families).mid(0, 2));
        // The cleared icon comes back as the default one.
        QCOMPARE(summary(again).at(2), "Vide|" + icon + "|Vide - 1=");
    }

    void iconStripped_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("stored");
        QTest::newRow("resource") << ":/Images/add.svg" << "add.svg";
        QTest::newRow("icons folder") << icons_path() + "mur.png" << "mur.png";
        QTest::newRow("other path") << "/data/mur.png" << "/data/mur.png";
        QTest::newRow("empty") << "" << "";
    }
    void iconStripped()
    {
        QFETCH(QString, path);
        QFETCH(QString, stored);
        QCOMPARE(formula_fav_config::icone_supprimer_path(path), stored);
    }

    // The menus' addition: "Formule 01" made unique over every family, at the
    // end of the family; nothing, and the file untouched, when the family or
    // the content cannot take it.
    void addItem_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("formulas");
        QTest::newRow("taken in another family")
            << two_families << "Murs (ext.)" << "Formule 02" << QStringList{"Surface mur", "Vide", "Formule 02"};
        QTest::newRow("lower case counts as taken")
            << QByteArray(R"json({"A": {"formulas": {"formule 01": ""}}, "B": {"formulas": {}}})json") << "B" << "Formule 02"
            << QStringList{"Formule 02"};
        QTest::newRow("first title free")
            << QByteArray(R"json({"A": {"formulas": {"Mur": ""}}})json") << "A" << "Formule 01"
            << QStringList{"Mur", "Formule 01"};
        QTest::newRow("after 99")
            << [] {
                   json formulas = json::object();
                   for (int n = 1; n <= 99; ++n)
                       formulas[QStringLiteral("Formule %1").arg(n, 2, 10, QLatin1Char('0')).toStdString()] = "";
                   return QByteArray::fromStdString(json{{"A", {{"formulas", formulas}}}}.dump());
               }()
            << "A" << "Formule 01 - 1" << QStringList{};
        QTest::newRow("family of another case") << two_families << "favoris" << "" << QStringList{};
        QTest::newRow("family removed") << two_families << "Sols" << "" << QStringList{};
        QTest::newRow("family without formulas object")
            << QByteArray(R"json({"A": {"icon": ""}, "B": {"formulas": []}, "C": "x"})json") << "A" << "" << QStringList{};
        QTest::newRow("skipped family titles do not count")
            << QByteArray(R"json({"A": {"formulas": ["Formule 01"]}, "B": {"formulas": {}}})json") << "B" << "Formule 01"
            << QStringList{"Formule 01"};
        QTest::newRow("content not an object") << QByteArray("[]") << "A" << "" << QStringList{};
    }
    void addItem()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, family);
        QFETCH(QString, title);
        QFETCH(QStringList, formulas);
        testsupport::ProgramHome home;
        QVERIFY(testsupport::write_file(config_path(), file));
        const QByteArray before = testsupport::read_file(config_path());
        bool failed = true;
        QCOMPARE(formula_fav_config::add_item(family, "@120@ + 1", &failed), title);
        QVERIFY(!failed);
        if (title.isEmpty()) {
            if (file != "[]")
                QCOMPARE(testsupport::read_file(config_path()), before);
            return;
        }
        const json stored = settings_read(formula_fav_config_file);
        const json& entry = stored[family.toStdString()]["formulas"];
        QCOMPARE(entry[title.toStdString()].get<std::string>(), std::string("@120@ + 1"));
        if (formulas.isEmpty())
            return;
        QStringList keys;
        for (auto it = entry.begin(); it != entry.end(); ++it)
            keys.append(QString::fromStdString(it.key()));
        QCOMPARE(keys, formulas);
    }

    // An empty or invalid formula is stored as it is.
    void addItemKeepsFormula()
    {
        testsupport::ProgramHome home;
        QVERIFY(testsupport::write_file(config_path(), two_families));
        QCOMPARE(formula_fav_config::add_item("Favoris", ""), QString("Formule 02"));
        QCOMPARE(formula_fav_config::add_item("Favoris", "((@1@"), QString("Formule 03"));
        const json stored = settings_read(formula_fav_config_file);
        QCOMPARE(stored["Favoris"]["formulas"]["Formule 02"].get<std::string>(), std::string());
        QCOMPARE(stored["Favoris"]["formulas"]["Formule 03"].get<std::string>(), std::string("((@1@"));
    }
};

QTEST_MAIN(TestFormulaFavConfig)
#include "test_formula_fav_config.moc"
