// The attribute picker's rules without its window: modes, the numbers a
// multi-row validation hands over, the search routing, the group rows against
// the host's group table, the favourites labels in the group texts and the
// replacing of a group by a favourites file.
#include "attribute_sets/picker_rules.h"
#include "host/tectora_manage.h"
#include "support/test_env.h"

#include <QSet>
#include <QtTest>

// Each slot ending in _data fills a table, and Qt Test runs the slot of the same name without that
// ending once per row. That slot fetches the values, passes them to a free function and compares
// the result. Only the group row check builds a host object and loads its group table; the other
// inputs are literals. The class has no fields, so nothing passes from one test to the next. Lists
// are compared element by element, so the tables fix the order of a result as well as its content.
class TestPickerRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void modes_data()
    {
        // PickerMode values travel as int, so the column uses a built-in metatype and a failed
        // comparison prints both numbers.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("title");
        const QString several = "Ajouter attribut";
        const QString one = "Parcourir les attributs";
        // Text that matches no mode falls back to Add instead of failing. The match is on the
        // whole text and its case: "Models" is not taken for "Model", nor "formula" for "Formula".
        QTest::newRow("empty") << "" << int(PickerMode::Add) << false << several;
        QTest::newRow("unknown text") << "Models" << int(PickerMode::Add) << false << several;
        // Options differs from Add in kind only: it still allows several picks and keeps the same
        // title.
        QTest::newRow("Model") << "Model" << int(PickerMode::Options) << false << several;
        QTest::newRow("Order") << "Order" << int(PickerMode::Options) << false << several;
        QTest::newRow("Formula") << "Formula" << int(PickerMode::Formula) << true << one;
        QTest::newRow("Finishing") << "Finishing" << int(PickerMode::Finishing) << true << one;
        QTest::newRow("Replace") << "Replace" << int(PickerMode::Replace) << true << one;
        QTest::newRow("Search") << "Search" << int(PickerMode::Search) << true << one;
        QTest::newRow("case counts") << "formula" << int(PickerMode::Add) << false << several;
    }
    void modes()
    {
        QFETCH(QString, mode);
        QFETCH(int, kind);
        QFETCH(bool, single);
        QFETCH(QString, title);
        QCOMPARE(int(picker_mode(mode)), kind);
        QCOMPARE(picker_mode_single(picker_mode(mode)), single);
        QCOMPARE(picker_mode_title(picker_mode(mode)), title);
    }

    void completed_list_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("expected");
        // The layer group is 141, 349, 346, 345, 347, as the view order row below shows. Here 141
        // is present already, so picking 346 gives the other four, in group order and not with the
        // pick first.
        QTest::newRow("layer member, first member present: the others only")
            << QStringList{"346"} << QStringList{"83", "207", "141"} << QStringList{"349", "346", "345", "347"};
        // Both picks belong to the group 118, 111, 252, 336. The first one brings all four, so the
        // second must add nothing or the numbers would appear twice.
        QTest::newRow("two filling members give the group once")
            << QStringList{"111", "252"} << QStringList{"83"} << QStringList{"118", "111", "252", "336"};
        // 231 and 264 are present and still come back, unlike 141 in the layer group. The result
        // can therefore hold numbers that the present list holds too.
        QTest::newRow("room member brings present members too")
            << QStringList{"235"} << QStringList{"83", "231", "264"}
            << QStringList{"231", "235", "232", "266", "233", "264"};
        QTest::newRow("filling member brings present members too")
            << QStringList{"252"} << QStringList{"83", "118"} << QStringList{"118", "111", "252", "336"};
        // The pick itself is tested against the present list before any group is expanded: 141 is
        // dropped without bringing 349, 346, 345 and 347, and only 120 remains.
        QTest::newRow("a present number is left out, even a group member")
            << QStringList{"141", "120"} << QStringList{"83", "141"} << QStringList{"120"};
        QTest::newRow("83 given as present gives an empty list") << QStringList{"83"} << QStringList{"83"}
                                                                  << QStringList{};
        // The group takes the place of the pick that brought it: 209 stays first, 345 becomes 141,
        // 349, 346, 345, 347, and 110 follows.
        QTest::newRow("view order kept, groups where their first pick stands")
            << QStringList{"209", "345", "110"} << QStringList{"83"}
            << QStringList{"209", "141", "349", "346", "345", "347", "110"};
        QTest::newRow("nothing chosen") << QStringList{} << QStringList{"83"} << QStringList{};
    }
    void completed_list()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, present);
        QFETCH(QStringList, expected);
        QCOMPARE(picker_completed_list(chosen, present), expected);
    }

    void search_routing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("digits") << "12" << true;
        // Blanks are tolerated at the ends only; the one inside "12 13" makes it text.
        QTest::newRow("blanks around") << " 12 " << true;
        QTest::newRow("sign") << "-5" << true;
        QTest::newRow("plus sign") << "+5" << true;
        QTest::newRow("digits and letters") << "12a" << false;
        // A leading caret keeps digits on the text side, so "^12" is not treated as the number 12.
        QTest::newRow("caret") << "^12" << false;
        QTest::newRow("two numbers") << "12 13" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("name") << "mur" << false;
    }
    void search_routing()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QCOMPARE(picker_search_is_number(text), number);
    }

    // Every group row names a group of the host's table, each once, and its
    // shown text is the host's name, so the filter and the row cannot drift.
    void group_rows_follow_the_host_table()
    {
        // Declared before the host object, so it is in place when that one is built and, locals
        // being destroyed in reverse order, outlives it.
        testsupport::ProgramHome home;
        TectoraDatas tectora("FR");
        // The look-ups in group_list below need this call first. The names they expect are the
        // French ones, matching the "FR" given above.
        tectora.tectora_group_loading();
        const QVector<PickerGroupRow>& rows = picker_group_rows();
        // Checked first because the fixed indexes below go up to 53; a failure here leaves the
        // test before a shorter list is indexed out of range.
        QCOMPARE(rows.size(), 54);
        QCOMPARE(int(rows.at(0).kind), int(PickerGroupRow::All));
        for (const int separator : {1, 5, 8})
            QCOMPARE(int(rows.at(separator).kind), int(PickerGroupRow::Separator));
        QCOMPARE(favorite_label(rows.at(2).favorite), QString("Favoris Ouvrage"));
        QCOMPARE(favorite_label(rows.at(3).favorite), QString("Favoris Composant"));
        QCOMPARE(favorite_label(rows.at(4).favorite), QString("Favoris Formule"));
        QSet<QString> keys;
        // Rows 0 to 5 are the entry for all attributes, the favourites and two separators, none of
        // which has a host key to check. The loop visits 6 to 53 without separator 8, which makes
        // 47 keys; with the seven groups left out below, the host table must hold 54 groups.
        for (int i = 6; i < rows.size(); ++i) {
            if (i == 8)
                continue;
            const QString key = rows.at(i).key;
            // Tested explicitly because value() would answer a missing key with an empty string
            // instead of failing.
            QVERIFY2(tectora.group_list.contains(key), qPrintable(key));
            QVERIFY2(!keys.contains(key), qPrintable(key));
            keys.insert(key);
        }
        QCOMPARE(tectora.group_list.value(rows.at(6).key), QString("Attribut utilisateur"));
        QCOMPARE(tectora.group_list.value(rows.at(7).key), QString("Attribut import"));
        QCOMPARE(tectora.group_list.value(rows.at(9).key), QString("Généralité"));
        QCOMPARE(tectora.group_list.value(rows.at(15).key), QString("Portes, Fenêtre"));
        QCOMPARE(tectora.group_list.value(rows.at(19).key), QString("Ormex sync"));
        QCOMPARE(tectora.group_list.value(rows.at(52).key), QString("Veltris"));
        QCOMPARE(tectora.group_list.value(rows.at(53).key), QString("Contrôle du chevauchement"));
        // Seven groups have no row: four placeholders, two internal groups, one partner module.
        QCOMPARE(tectora.group_list.size() - keys.size(), 7);
        // The count of seven would also hold if the wrong groups were left out, so some of the
        // missing ones are checked by their shown name.
        for (const char* absent : {"Architecture interne", "Gestionnaire objets", "Inconnu 0", "Inconnu3"}) {
            for (const QString& key : keys)
                QVERIFY(tectora.group_list.value(key) != QLatin1String(absent));
        }
    }

    void group_pattern_data()
    {
        QTest::addColumn<QString>("row_text");
        QTest::addColumn<QString>("pattern");
        // This text and the favourites label are not in the host table, yet they come back
        // unchanged; other unknown text gives an empty pattern.
        QTest::newRow("all attributes") << "Tous les attributs Tectora" << "Tous les attributs Tectora";
        QTest::newRow("favourites label") << "Favoris Composant" << "Favoris Composant";
        QTest::newRow("host group by name") << "Index de plan" << "ATTR_PRG_BEREICH_PLANHISTORY";
        QTest::newRow("first of two equal names") << "Plan" << "ATTR_PRG_BEREICH_PLAN";
        QTest::newRow("no such group: every attribute") << "Inexistant" << "";
    }
    void group_pattern()
    {
        QFETCH(QString, row_text);
        QFETCH(QString, pattern);
        // Two keys share the name "Plan", and the one listed first must win. The order matters:
        // sorted by key, ATTR_PRG_BEREICH_OTHER would come before ATTR_PRG_BEREICH_PLAN and the
        // expected result would change.
        const TextTable groups = {{"ATTR_PRG_BEREICH_PLANHISTORY", "Index de plan"},
                                  {"ATTR_PRG_BEREICH_PLAN", "Plan"},
                                  {"ATTR_PRG_BEREICH_OTHER", "Plan"}};
        QCOMPARE(picker_group_pattern(row_text, groups), pattern);
    }

    void group_text_labels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("expected");
        const QString all = "Tous les attributs Tectora";
        QTest::newRow("add appends once") << all + ", ATTR_PRG_BEREICH_ING" << false
                                          << all + ", ATTR_PRG_BEREICH_ING, Favoris Ouvrage";
        // Membership is looked for anywhere in the text, not just at its end, and the label keeps
        // its place.
        QTest::newRow("add to a member changes nothing") << all + ", Favoris Ouvrage, ATTR_PRG_BEREICH_ING" << false
                                                         << all + ", Favoris Ouvrage, ATTR_PRG_BEREICH_ING";
        QTest::newRow("remove from the middle") << all + ", Favoris Ouvrage, Favoris Formule, ATTR_PRG_BEREICH_ING"
                                                << true << all + ", Favoris Formule, ATTR_PRG_BEREICH_ING";
        // Each label goes together with its separator: what is left is the first entry, ", " and
        // X, with no trailing comma.
        QTest::newRow("remove every occurrence") << all + ", Favoris Ouvrage, X, Favoris Ouvrage" << true
                                                 << all + ", X";
        QTest::newRow("remove from a non-member changes nothing") << all + ", Favoris Composant" << true
                                                                  << all + ", Favoris Composant";
    }
    void group_text_labels()
    {
        QFETCH(QString, text);
        QFETCH(bool, remove);
        QFETCH(QString, expected);
        // The tables expect this label to read "Favoris Ouvrage". The component and formula
        // labels, which begin with the same word, serve as neighbours that must survive a removal.
        const QString label = favorite_label(FavoriteKind::Material);
        QCOMPARE(remove ? group_text_without_label(text, label) : group_text_with_label(text, label), expected);
    }

    void possibilities_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("material");
        QTest::addColumn<bool>("component");
        QTest::addColumn<bool>("formula");
        const QString all = "Tous les attributs Tectora";
        QTest::newRow("one component favourite") << QStringList{all + ", Favoris Composant"} << false << true << false;
        // A flag is true only when more than half of the texts carry the label. One of two is not
        // enough, so the flag stays false.
        QTest::newRow("one of two: a tie offers adding")
            << QStringList{all + ", Favoris Composant", all} << false << false << false;
        // Material is in two of three texts and gives true, formula is in one of three and gives
        // false, and component is in none.
        QTest::newRow("two of three")
            << QStringList{all + ", Favoris Ouvrage, Favoris Formule", all + ", Favoris Ouvrage", all} << true << false
            << false;
        // No texts means no majority, so an empty selection gives false for all three flags.
        QTest::newRow("nothing selected") << QStringList{} << false << false << false;
    }
    void possibilities()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, material);
        QFETCH(bool, component);
        QFETCH(bool, formula);
        const FavoritePossibilities in_use = favorite_possibilities(texts);
        QCOMPARE(in_use.material, material);
        QCOMPARE(in_use.component, component);
        QCOMPARE(in_use.formula, formula);
    }

    void import_plan_data()
    {
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<QStringList>("to_add");
        QTest::addColumn<QStringList>("to_remove");
        QTest::addColumn<int>("undefined");
        // 120 is in both lists and is left alone; 202 is only in the file and is added; 96 and 209
        // are only in the group and are removed.
        QTest::newRow("the file replaces the group") << QStringList{"120", "202"} << QStringList{"96", "209", "120"}
                                                     << QStringList{"202"} << QStringList{"96", "209"} << 0;
        // Ascending means by numeric value: sorted as text, "1200" would come before "202" and
        // "96".
        QTest::newRow("empty group takes everything, ascending")
            << QStringList{"1200", "96", "202"} << QStringList{} << QStringList{"96", "202", "1200"} << QStringList{}
            << 0;
        // 99999 stands between two defined numbers, so skipping it must not end the reading: 1200
        // is still added. Both unknown numbers are counted, which gives 2.
        QTest::newRow("undefined numbers skipped, the later ones still added")
            << QStringList{"120", "99999", "1200", "88888"} << QStringList{"96"} << QStringList{"120", "1200"}
            << QStringList{"96"} << 2;
        // The lists are compared as sets, so a different order alone causes no change.
        QTest::newRow("same list: nothing to do") << QStringList{"96", "120"} << QStringList{"120", "96"}
                                                  << QStringList{} << QStringList{} << 0;
    }
    void import_plan()
    {
        QFETCH(QStringList, read);
        QFETCH(QStringList, members);
        QFETCH(QStringList, to_add);
        QFETCH(QStringList, to_remove);
        QFETCH(int, undefined);
        // Apart from 99999 and 88888, every number used in the table is defined here; a new row
        // with another number would raise its undefined count.
        const QStringList defined = {"96", "120", "202", "209", "1200"};
        const FavoriteImportPlan plan = favorite_import_plan(read, members, defined);
        QCOMPARE(plan.to_add, to_add);
        QCOMPARE(plan.to_remove, to_remove);
        QCOMPARE(plan.undefined, undefined);
    }

    void file_bytes()
    {
        // Numbers are joined by a comma and a blank, with no separator or line end after the last,
        // so a single number is written bare.
        QCOMPARE(favorites_file_bytes({"99", "220", "229"}), QByteArray("99, 220, 229"));
        QCOMPARE(favorites_file_bytes({"202"}), QByteArray("202"));
    }
};

// The Q_OBJECT class is declared in a .cpp file, so its moc output has to be included here, after
// the class.
QTEST_MAIN(TestPickerRules)
#include "test_picker_rules.moc"
