// The attribute models file without any window: the normalisation of a
// list, the reading of model_config over its defaults (both spellings of the
// built-in entries, the action bar's entries, types in any case), the
// writing back byte for byte, the add menus' answers, the entry the action
// bar adds, the stored order and the one-line favourites file.
#include "attribute_sets/models_config.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "resources/resources_init.h"
#include "support/test_env.h"

#include <QtTest>

using json = nlohmann::ordered_json;

namespace {

// The path is asked for at each call rather than stored, since the tests make homes of their own.
// The folder is joined to the name with nothing between them, so tqe_settings_path() has to end
// with its separator.
QString settings_file()
{
    return tqe_settings_path() + model_config_file + QStringLiteral(".ini");
}

// Puts raw bytes in place without going through models_config::save, so a test can start from
// broken JSON or from a spelling the writer would never give.
bool write_config(const QByteArray& content)
{
    return testsupport::write_file(settings_file(), content);
}

// "title|type|icon|order|order_col|numbers" for each model.
QStringList summary(const ModelList& models)
{
    // One flat text per model lets QCOMPARE name the first row that differs, and makes the order
    // of the models part of the check. An empty attribute list leaves the row ending in "|".
    QStringList rows;
    for (const ModelDatas& model : models)
        rows.append(QStringList{model.title, model.type, model.icon, QString::number(model.order),
                                QString::number(model.order_col), model.attributes.join(' ')}
                        .join('|'));
    return rows;
}

// These two rows are what a load must give when the file says nothing usable about a built-in. The
// component list in written_form differs from its default, so tests that start there can tell a
// value read from the file from a default.
const QString ouvrage_default = "Ouvrage|Material|:/Images/material.png|0|0|120 202";
const QString composant_default = "Composant|Component|:/Images/component.png|0|0|120 202 267";

// The form the writer gives: built-ins under their keys with resource names,
// user models with their stored icon, keys in this order.
const QByteArray written_form = R"({
  "Material": {
    "icon": "material.png",
    "order": 0,
    "order_col": 0,
    "type": "material",
    "attributes": [
      "120",
      "202"
    ]
  },
  "Component": {
    "icon": "component.png",
    "order": 0,
    "order_col": 0,
    "type": "component",
    "attributes": [
      "120",
      "141",
      "349",
      "346",
      "345",
      "347"
    ]
  },
  "Murs béton": {
    "icon": "folder.png",
    "order": 1,
    "order_col": 1,
    "type": "Material",
    "attributes": [
      "118",
      "111",
      "252",
      "336",
      "202",
      "120"
    ]
  },
  "Cloisons": {
    "icon": "component.png",
    "order": 0,
    "order_col": 0,
    "type": "Component",
    "attributes": []
  }
})";

}  // namespace

// Tests that need the models file create a home on their own stack and set its content first, so
// they do not depend on the order they run in. Expected rows rely on the load putting the two
// built-ins first and the user models after them in file order.
class TestModelsConfig : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }

    void listAnalyse_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QStringList>("expected");
        // "0120" loses its zero and "207" goes. "346" then brings its whole group 141 349 346 345
        // 347 in the group's own order, so the later "141" adds nothing, "abc" goes and "202"
        // closes the list.
        QTest::newRow("leading zeros, 207, groups at their place, text dropped")
            << QByteArray(R"(["0120", "207", "346", "141", "abc", "202"])")
            << QStringList{"120", "141", "349", "346", "345", "347", "202"};
        QTest::newRow("not a list") << QByteArray(R"({"a": 1})") << QStringList{};
        QTest::newRow("empty list") << QByteArray("[]") << QStringList{};
        // Text and JSON numbers end up as the same trimmed text, so " 12 ", "12" and 12 count as
        // one entry, kept at its first place.
        QTest::newRow("blanks, numbers and repeats") << QByteArray(R"([" 12 ", "12", 12, 600])")
                                                     << QStringList{"12", "600"};
        // Six digits are refused while the five of 99999 pass, even though that one is a JSON
        // number and not text.
        QTest::newRow("code, description, zero and long numbers")
            << QByteArray(R"(["83", "0", "000", "207", "123456", 99999])") << QStringList{"99999"};
        QTest::newRow("filling member brings its group") << QByteArray(R"(["252"])")
                                                         << QStringList{"118", "111", "252", "336"};
        // The group opens where its first member, "266", stood, after "120". It still starts with
        // 231, because the member that called it does not move to the front, and "233" is already
        // in by then.
        QTest::newRow("room member after others") << QByteArray(R"(["120", "266", "233"])")
                                                  << QStringList{"120", "231", "235", "232", "266", "233", "264"};
        // "+7" does count as a whole number and is kept without its sign, while "1.5" and 2.5 are
        // dropped, not rounded.
        QTest::newRow("decimals and objects are not whole numbers")
            << QByteArray(R"(["1.5", 2.5, {"n": 3}, null, true, "+7"])") << QStringList{"7"};
    }
    void listAnalyse()
    {
        QFETCH(QByteArray, value);
        QFETCH(QStringList, expected);
        // json::parse throws on malformed text, so each row's value has to be valid JSON. Broken
        // files are covered by the reading rows instead.
        QCOMPARE(models_config::attribute_list_analyse(json::parse(value.toStdString())), expected);
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("dropped");  // user entries a save leaves out
        // The null array stands for a missing file. An empty but non-null array would write an
        // empty file, which is another case.
        QTest::newRow("no file") << QByteArray() << QStringList{ouvrage_default, composant_default} << QStringList{};
        // Each built-in falls back by itself: the component keeps its whole default although the
        // file exists. The stored "141" is widened to its group by the load.
        QTest::newRow("only the material list")
            << QByteArray(R"({"Material": {"attributes": ["141"]}})")
            << QStringList{"Ouvrage|Material|:/Images/material.png|0|0|141 349 346 345 347", composant_default}
            << QStringList{};
        // Only the attribute list of a built-in is taken from the file; the other four stored
        // values are passed over.
        QTest::newRow("built-ins keep their icon, type and sort")
            << QByteArray(R"({"Component": {"icon": "x.png", "order": 1, "order_col": 1, "type": "material",)"
                          R"( "attributes": ["96"]}})")
            << QStringList{ouvrage_default, "Composant|Component|:/Images/component.png|0|0|96"} << QStringList{};
        // Built-ins with an unusable value return to their defaults and are not reported as
        // dropped, since only user entries are.
        QTest::newRow("a built-in that is not an object")
            << QByteArray(R"({"Material": "broken", "Component": ["1"]})")
            << QStringList{ouvrage_default, composant_default} << QStringList{};
        // A and E get the standard spelling of their type and, having no stored icon, the icon of
        // that type. In E the order "1" is text, so it reads as 0, and the text "120" is no list,
        // so no attributes remain. B, C and D lack a usable type or are no object, and are
        // reported.
        QTest::newRow("types in any case, others skipped")
            << QByteArray(R"({"A": {"type": "COMPONENT"}, "B": {"type": "folder"}, "C": {"attributes": ["1"]},)"
                          R"( "D": "text", "E": {"type": "material", "order": "1", "attributes": "120"}})")
            << QStringList{ouvrage_default, composant_default, "A|Component|:/Images/component.png|0|0|",
                           "E|Material|:/Images/material.png|0|0|"}
            << QStringList{"B", "C", "D"};
        QTest::newRow("the action bar's entry")
            << QByteArray(R"({"Mur": {"icon": "material.png", "type": "Material",)"
                          R"( "attributes": ["207", "141", "118", "120"]}})")
            << QStringList{ouvrage_default, composant_default,
                           "Mur|Material|:/Images/material.png|0|0|141 349 346 345 347 118 111 252 336 120"}
            << QStringList{};
        // Unlike an entry under the key "Material", one under the title "Ouvrage" replaces the
        // built-in completely: type, order and attributes come from the file, at the built-in's
        // first position. Its empty icon gives way to the one of its type.
        QTest::newRow("an entry under a built-in title takes its place")
            << QByteArray(R"({"Ouvrage": {"icon": "", "type": "Component", "order": 1, "attributes": ["96"]}})")
            << QStringList{"Ouvrage|Component|:/Images/component.png|1|0|96", composant_default} << QStringList{};
        QTest::newRow("not JSON") << QByteArray("{\"Material\": [") << QStringList{ouvrage_default, composant_default}
                                  << QStringList{};
        QTest::newRow("a list at the top") << QByteArray("[1, 2]") << QStringList{ouvrage_default, composant_default}
                                           << QStringList{};
    }
    void reading()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, dropped);
        testsupport::ProgramHome home;
        // The result of the removal is not checked, because a new home may have no such file to
        // remove.
        if (!file.isNull())
            QVERIFY(write_config(file));
        else
            QFile::remove(settings_file());
        // The load fills this list as it reads, so it can only be compared after the load has run.
        // The pointer is optional, and other tests call load without it.
        QStringList left_out;
        QCOMPARE(summary(models_config::load(&left_out)), expected);
        QCOMPARE(left_out, dropped);
    }

    // What the writer wrote reads and writes back unchanged; the defaults'
    // spelling of the built-ins (":/Images/material.png") becomes the
    // writer's and is then stable.
    void writtenBackUnchanged()
    {
        testsupport::ProgramHome home;
        QVERIFY(write_config(written_form));
        // Loading adds the resource folder to the bare "folder.png" and saving takes it off again,
        // which is why the bytes can match although the model in memory holds the long path.
        const ModelList models = models_config::load();
        QCOMPARE(models.size(), 4);
        QCOMPARE(models.at(2).icon, QString(":/Images/folder.png"));
        QVERIFY(models_config::save(models));
        QCOMPARE(testsupport::read_file(settings_file()), written_form);

        QVERIFY(write_config(settings_dump(settings_defaults(model_config_file))));
        // Checks the starting point: if the defaults did not hold the long spelling, the checks
        // after the save would pass without proving anything.
        QVERIFY(testsupport::read_file(settings_file()).contains(":/Images/material.png"));
        QVERIFY(models_config::save(models_config::load()));
        const QByteArray once = testsupport::read_file(settings_file());
        QVERIFY(!once.contains(":/Images/"));
        QVERIFY(once.contains("\"icon\": \"material.png\""));
        // The built-ins are written with their type in lower case although the loaded model says
        // "Material"; user models keep the capital, as written_form shows.
        QVERIFY(once.contains("\"type\": \"material\""));
        QVERIFY(models_config::save(models_config::load()));
        QCOMPARE(testsupport::read_file(settings_file()), once);
    }

    void iconPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("stored");
        QTest::newRow("resource") << ":/Images/wall.png" << "wall.png";
        // "<icons>" is a placeholder, since the real folder is known only at run time; the test
        // swaps it for icons_path().
        QTest::newRow("icons folder") << "<icons>sub/roof.png" << "sub/roof.png";
        QTest::newRow("another file") << "/srv/pictures/roof.png" << "/srv/pictures/roof.png";
        QTest::newRow("no icon") << "" << "";
    }
    void iconPaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, stored);
        // With an empty icons folder the placeholder would vanish and leave "sub/roof.png",
        // already the expected answer, so the row would pass without testing the removal.
        QVERIFY(!icons_path().isEmpty());
        path.replace("<icons>", icons_path());
        QCOMPARE(models_config::icone_supprimer_path(path), stored);
    }

    // A renamed model is written under its new name only; numbers the
    // current host does not define are written as they are.
    void writing()
    {
        testsupport::ProgramHome home;
        QVERIFY(write_config(written_form));
        ModelList models = models_config::load();
        // Positions 0 and 1 are the built-ins, so 2 is "Murs béton" and 3 is "Cloisons".
        models[2].title = "Murs";
        models[2].attributes.append("77777");
        models[3].icon.clear();
        QVERIFY(models_config::save(models));
        // The json alias is the ordered variant, which keeps the keys as the file has them. The
        // default nlohmann type would sort them, and the comparison of the key order below would
        // mean nothing.
        const json file = json::parse(testsupport::read_file(settings_file()).toStdString());
        QStringList keys;
        for (auto it = file.begin(); it != file.end(); ++it)
            keys.append(QString::fromStdString(it.key()));
        QCOMPARE(keys, (QStringList{"Material", "Component", "Murs", "Cloisons"}));
        QCOMPARE(file["Murs"]["attributes"].back().get<std::string>(), std::string("77777"));
        // A cleared icon is stored as empty text; the icon of the type is filled in by the load,
        // not by the save.
        QCOMPARE(file["Cloisons"]["icon"].get<std::string>(), std::string());
        QCOMPARE(summary(models_config::load()).at(2).split('|').last(), QString("118 111 252 336 202 120 77777"));
    }

    void withoutSettingsFolder()
    {
        testsupport::TestHome home(false);
        // Comes after the home is set up, so that the folders are worked out for this home; the
        // next line makes sure that none was found before the failures are tested.
        reset_program_folders();
        QVERIFY(tqe_settings_path().isEmpty());
        QString error;
        QVERIFY(!models_config::save(models_config::load(), &error));
        QVERIFY(!error.isEmpty());
        // An empty name is the sign of failure here, as success returns the name under which the
        // model was stored.
        QVERIFY(models_config::add_element_model("Mur", material_code, {"120"}).isEmpty());
        reset_program_folders();
    }

    void menuEntries_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("expected");
        // Rows read "title|icon|tooltip". This entry leads the menus of a single type, and the
        // tooltip of a model without attributes stays on one line.
        const QString none = "Sans attribut|:/Images/none.svg|Aucun attribut";
        QTest::newRow("materials") << material_code
                                   << QStringList{none, "Ouvrage|:/Images/material.png|Liste des attributs :\n120\n202",
                                                  "Murs béton|:/Images/folder.png|Liste des attributs :\n118\n111\n252\n"
                                                  "336\n202\n120"};
        QTest::newRow("components")
            << component_code
            << QStringList{none, "Composant|:/Images/component.png|Liste des attributs :\n120\n141\n349\n346\n345\n347",
                           "Cloisons|:/Images/component.png|Liste des attributs : Aucun attribut"};
        QTest::newRow("attributes: every model, no entry without attributes")
            << attribute_code
            << QStringList{"Ouvrage|:/Images/material.png|Liste des attributs :\n120\n202",
                           "Composant|:/Images/component.png|Liste des attributs :\n120\n141\n349\n346\n345\n347",
                           "Murs béton|:/Images/folder.png|Liste des attributs :\n118\n111\n252\n336\n202\n120",
                           "Cloisons|:/Images/component.png|Liste des attributs : Aucun attribut"};
        // The entry without attributes is offered even when no model matches the type, so such a
        // menu is never empty.
        QTest::newRow("a type no model has") << folder_code << QStringList{none};
    }
    void menuEntries()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, expected);
        testsupport::ProgramHome home;
        QVERIFY(write_config(written_form));
        QStringList rows;
        for (const auto& entry : models_config::menu_entries(models_config::load(), type))
            rows.append(entry.first + '|' + entry.second.join('|'));
        QCOMPARE(rows, expected);
    }

    void attributesOf()
    {
        testsupport::ProgramHome home;
        QVERIFY(write_config(written_form));
        const ModelList models = models_config::load();
        QCOMPARE(models_config::attributes_of(models, "Composant"),
                 (QStringList{"120", "141", "349", "346", "345", "347"}));
        QCOMPARE(models_config::attributes_of(models, "Sans attribut"), QStringList());
        // Titles are matched exactly, case included. An empty answer does not tell an unknown
        // title from a model without attributes.
        QCOMPARE(models_config::attributes_of(models, "Inconnu"), QStringList());
        QCOMPARE(models_config::attributes_of(models, "murs béton"), QStringList());
    }

    void elementNumbers()
    {
        // This goes the other way from the load: each group shrinks to its leading number at the
        // place of its first member, so 141 349 346 345 347 becomes 141, and 336, met before 118,
        // becomes 118. Here "207" is kept and only "83" goes.
        QCOMPARE(models_config::element_model_numbers(
                     {"83", "207", "141", "349", "346", "345", "347", "202", "336", "118", "120"}),
                 (QStringList{"207", "141", "202", "118", "120"}));
        QCOMPARE(models_config::element_model_numbers({"346", "120"}), (QStringList{"141", "120"}));
    }

    // The action bar's model: made unique when the exact name is taken and
    // when it names a built-in (which a later reading would merge into it).
    void elementModelNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("free") << "Enduit" << "Enduit";
        QTest::newRow("the built-in key") << "Material" << "Material - 1";
        // Names of built-ins are compared without regard to case, yet the suffix is added to the
        // name as it was typed.
        QTest::newRow("the built-in key in another case") << "component" << "component - 1";
        QTest::newRow("the built-in title") << "Ouvrage" << "Ouvrage - 1";
        QTest::newRow("an existing model") << "Cloisons" << "Cloisons - 1";
        // User models are compared by exact name, so "cloisons" may stand beside "Cloisons".
        QTest::newRow("an existing model in another case") << "cloisons" << "cloisons";
        QTest::newRow("an existing model with an accent") << "Murs béton" << "Murs béton - 1";
    }
    void elementModelNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        testsupport::ProgramHome home;
        QVERIFY(write_config(written_form));
        // The call both picks the name and writes the file. A failed comparison leaves the test
        // here, which matters because looking up a missing key in a const json object is undefined
        // behaviour.
        QCOMPARE(models_config::add_element_model(name, material_code, {"207", "141", "120"}), stored);
        const json file = json::parse(testsupport::read_file(settings_file()).toStdString());
        const json& entry = file[stored.toStdString()];
        // The entry is stored in its short form, without the two order keys, with "207" and with
        // "141" for its whole group. The load below drops 207 and widens 141.
        QCOMPARE(QString::fromStdString(entry.dump()),
                 QString(R"({"icon":"material.png","type":"Material","attributes":["207","141","120"]})"));
        // The other models are untouched, and the new one reads back complete.
        QCOMPARE(file.size(), size_t(5));
        const ModelList models = models_config::load();
        QCOMPARE(models_config::attributes_of(models, stored), (QStringList{"141", "349", "346", "345", "347", "120"}));
        QCOMPARE(models_config::attributes_of(models, "Ouvrage"), (QStringList{"120", "202"}));
    }

    void storedOrder()
    {
        // Grouped numbers move ahead of the others, so the 118 group passes 202, while 202 and 120
        // keep their order between themselves.
        QCOMPARE(models_config::stored_order({"202", "118", "111", "252", "336", "120"}),
                 (QStringList{"118", "111", "252", "336", "202", "120"}));
        // Groups follow a fixed order, not the given one: the 141 group comes first although the
        // 231 group was listed before it. The loose 600 and 12 stay as given and are not sorted by
        // value.
        QCOMPARE(models_config::stored_order({"600", "231", "235", "232", "266", "233", "264", "141", "349", "346",
                                              "345", "347", "12"}),
                 (QStringList{"141", "349", "346", "345", "347", "231", "235", "232", "266", "233", "264", "600",
                              "12"}));
    }

    void favoritesFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the written form") << "120, 202, 267" << QStringList{"120", "202", "267"};
        QTest::newRow("one number alone") << "202" << QStringList{"202"};
        QTest::newRow("one number with a line end") << "202\r\n" << QStringList{"202"};
        // 336 moves to the front without bringing the rest of its group, 0083 loses its zeros, and
        // the other numbers come out as 83, 120, 202, not in the order of the text.
        QTest::newRow("grouped first, repeats dropped") << "202, 120, 0083, 336, 120"
                                                        << QStringList{"336", "83", "120", "202"};
        // The separator is a comma with a blank, so this text is a single piece that is not a
        // number.
        QTest::newRow("comma without blank") << "120,202" << QStringList{};
        // One bad piece rejects the whole text, where attribute_list_analyse would drop that entry
        // alone and keep the others.
        QTest::newRow("one piece is not a number") << "120, abc, 202" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("blanks") << "  \n" << QStringList{};
    }
    void favoritesFile()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(models_config::favorites_file_numbers(text), expected);
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included after it for the test to link.
QTEST_MAIN(TestModelsConfig)
#include "test_models_config.moc"
