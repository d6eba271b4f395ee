// Attribute definitions: files chosen per language and folder, editor kinds
// and defaults, option lists with their extensions, number ranges, unknown
// attributes, reloads, broken files, look-ups, room value translation, and
// the sample's full definition sets.
#include "fake_installation.h"

#include "foundation/input_bounds.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_message.h"
#include "host/tectora_attributes.h"
#include "host/tectora_manage.h"
#include "platform/registry.h"
#include "platform/sample.h"
#include "platform/services.h"
#include "support/test_env.h"
#include "support/unusual_files.h"

#include <QRegularExpression>
#include <QStandardItemModel>
#include <QtTest>

using hosttest::rows;
using hosttest::table;

namespace {

// The clock is pinned to this day, so a default that means "today" has a known text. Day 9 and
// month 3 differ, which lets the expected "09/03/2024" show a swap of the two.
const QDate fixed_day(2024, 3, 9);

// One call of the message box, as the presenter set in initTestCase() records it. Tests use the
// list to prove that loading stayed silent.
struct Message {
    QString title;
    QString text;
};

// The row of the host's attribute list that holds the number; -1 when none.
int model_row(const TectoraDatas& tectora, const QString& number)
{
    // Matches the whole cell, so "99" does not find "99000". The row is looked up on each call
    // instead of being derived from the order of the definition files.
    const QList<QStandardItem*> found = tectora.attribute_model->findItems(number, Qt::MatchExactly, col_attr_number);
    return found.isEmpty() ? -1 : found.first()->row();
}

}  // namespace

// Most tests only read m_loaded, which initTestCase() fills once. A test that changes the
// language, adds definitions or opens another installation builds its own TectoraDatas, so that
// the order of the tests does not matter. Keep it that way: a change to m_loaded would reach the
// tests that run later, and two tests also take its number of definitions as their reference.
class TestAttributes : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;
    // Holds the copied installations. It is not reset in cleanupTestCase(), so the folder goes
    // with the test object, after m_loaded has been released.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Ends with "/", as hosttest::fake_paths() builds its folders by plain concatenation. Each
    // installation takes a subfolder of its own below it.
    QString m_root;
    // Shared by m_loaded and by the objects that single tests open on the same fixture folders.
    // Tests that add files to an installation make their own copy instead.
    std::shared_ptr<TectoraPaths> m_paths;
    std::unique_ptr<TectoraDatas> m_loaded;  // the fixture installation in French, 2025
    // Filled by the presenter and emptied by init(), so an isEmpty() check speaks only of the
    // running test.
    QVector<Message> m_messages;

    // The fixture installation: Etc/Xml, Std/Xml and the Std extension folder.
    std::shared_ptr<TectoraPaths> make_installation(const QString& root, const QString& version)
    {
        // The fixtures are copied, never opened in place, so a test may drop a broken or oversized
        // file into its installation without changing the source folder.
        const QString fixtures = testsupport::fixtures_folder() + "host/attributes/";
        auto paths = hosttest::fake_paths(root, version);
        // The first failed copy ends the chain and gives a null pointer. Callers check it with
        // QVERIFY before use, because an incomplete installation would otherwise look like a fault
        // of the loader.
        if (!hosttest::copy_folder(fixtures + "etc/", paths->etc_xml_path) ||
            !hosttest::copy_folder(fixtures + "std/", paths->std_xml_path) ||
            !hosttest::copy_folder(fixtures + "asw/", paths->std_path + "asw/"))
            return nullptr;
        return paths;
    }

    // Returns a copy, and a default-constructed record when the number is absent. Tests therefore
    // check contains() first where an absent number could pass for a real result. The enumeration
    // pointer in the copy still refers to the same model, which is what the pointer comparisons in
    // option_lists() rely on.
    static AttributeDatas datas(const TectoraDatas& tectora, const QString& number)
    {
        return tectora.attributes_dict.value(number);
    }

private Q_SLOTS:
    // The order matters: the home, the empty registry, the fixed clock and the presenter must be
    // in place before the first load, since loading reads the date for its defaults and may raise
    // messages.
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::ProgramHome>(false);
        platform::Registry::instance().clear();
        platform::set_clock([] { return QDateTime(fixed_day, QTime(10, 0)); });
        // Answers Ok at once, so no dialog can block the run, and keeps what would have been
        // shown. The lambda captures this, so it has to be removed before the test object goes
        // away.
        set_message_presenter([this](const QString& title, const QString& text, const MessageOptions&, bool*) {
            m_messages.append({title, text});
            return MessageButton::Ok;
        });
        m_dir = std::make_unique<QTemporaryDir>();
        m_root = m_dir->path() + "/";
        // The version text is more than a label: "2025" gives decimals with a point, while
        // reload_language_and_version() opens the same fixtures as "2023" and gets a comma.
        m_paths = make_installation(m_root + "fixture/", "2025");
        QVERIFY(m_paths);
        m_loaded = std::make_unique<TectoraDatas>("FR");
        // Called here for m_loaded only; the objects built inside the tests go straight to
        // open_installation().
        m_loaded->favorite_loading();
        hosttest::open_installation(*m_loaded, m_paths);
        // Both channels must be empty: message boxes, and the notices that the host data collect
        // for the window. A fixture that loads with a complaint stops the whole test case here.
        QVERIFY(m_messages.isEmpty());
        QVERIFY(m_loaded->notices.isEmpty());
    }
    // Qt Test calls this before each test function and before each data row, but only after
    // initTestCase() has finished.
    void init() { m_messages.clear(); }
    void cleanupTestCase()
    {
        // Undoes the setup with the home last, so the host data are gone before the folders they
        // were loaded in. The presenter is cleared because it points to this object, and the
        // registry because sample_definitions() fills it.
        m_loaded.reset();
        set_message_presenter({});
        platform::set_clock({});
        platform::Registry::instance().clear();
        m_home.reset();
    }

    void base_names_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("bases");
        // Expected in each result, even when no file is given, so the local layout collection is
        // looked for whatever the folder holds. Its place in the list is checked too.
        const QString local = attribute_local_layout_base;
        // Three files, one base: folder, ".xml" and the language suffix are removed, and the
        // duplicates that remain are merged.
        QTest::newRow("languages of one collection")
            << QStringList{"/e/Xml/AttributeDefinitionCollection_fr.xml", "/e/Xml/AttributeDefinitionCollection_en.xml",
                           "/e/Xml/AttributeDefinitionCollection.xml"}
            << QStringList{"AttributeDefinitionCollection", local};
        // "_fr" inside a name belongs to it; only a trailing language suffix goes.
        QTest::newRow("suffix only at the end")
            << QStringList{"/e/AttributeDefinitionCollection_frame.xml", "/e/Sub_enAttributeDefinitionCollection_de.xml"}
            << QStringList{"AttributeDefinitionCollection_frame", local, "Sub_enAttributeDefinitionCollection"};
        // An empty list is a valid input and still gives the one fixed base.
        QTest::newRow("nothing") << QStringList{} << QStringList{local};
    }
    void base_names()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, bases);
        // Compares the lists element by element, so a right set of names in a different order
        // fails.
        QCOMPARE(tectora_attribute_base_names(files), bases);
    }

    void folder_files_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QStringList>("chosen");
        // Two languages of one collection. Exactly one of them may be chosen, as reading both
        // would define the same numbers twice.
        const QStringList en_it{"AttributeDefinitionCollection_en.xml", "AttributeDefinitionCollection_it.xml"};
        QTest::newRow("no file of the language: the first") << en_it << "FR" << QStringList{en_it.first()};
        // The language is given in capitals and the file suffix in small letters, so "IT" has to
        // match "_it".
        QTest::newRow("the language's file") << en_it << "IT" << QStringList{en_it.last()};
        // Three different collections, so none displaces another. "_x" is no language suffix and
        // stays part of the name, while "_Projet_fr" is the French file of a collection of its
        // own.
        QTest::newRow("names without language")
            << QStringList{"AttributeDefinitionCollectionA.xml", "AttributeDefinitionCollection_Projet_fr.xml",
                           "AttributeDefinitionCollection_x.xml"}
            << "FR"
            << QStringList{"AttributeDefinitionCollectionA.xml", "AttributeDefinitionCollection_Projet_fr.xml",
                           "AttributeDefinitionCollection_x.xml"};
    }
    void folder_files()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, langue);
        QFETCH(QStringList, chosen);
        // The order counts as well: the first definition of a number wins, so the order in which
        // files are read decides which one is kept.
        QCOMPARE(tectora_attribute_folder_files(names, langue), chosen);
    }

    // Each row names a definition of the French fixture and the record expected from it. The
    // option column is the editor kind, which depends on more than the datatype: numbers 267 and
    // 141 get a kind other than the text box in their file.
    void kinds_and_defaults_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("datatype");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        // This is fixed_day written as day/month/year, the form in which date defaults are stored.
        const QString today = "09/03/2024";
        QTest::newRow("text") << "83" << "Code" << "C" << code_attr_str << "";
        QTest::newRow("whole number") << "99" << "Quantité" << "I" << code_attr_int << "1";
        QTest::newRow("decimal") << "220" << "Longueur" << "R" << code_attr_dbl << "0.000";
        QTest::newRow("date") << "505" << "Date de création" << "D" << code_attr_date << today;
        // Datatype C keeps the plain text editor, yet the name makes the default today's date.
        // Kind and default are thus decided separately.
        QTest::newRow("text named Date") << "510" << "Date de pose" << "C" << code_attr_str << today;
        QTest::newRow("check mark") << "508" << "Porteur" << "I" << code_attr_chk << "0";
        QTest::newRow("formula number with a text box")
            << "267" << "Formule de quantité" << "R" << code_attr_formule_float << "1";
        // An attribute is referred to as its number between two "@", so this default stands for
        // the value of attribute 83.
        QTest::newRow("text formula") << "96" << "Matériau dynamique" << "C" << code_attr_formule_str << "@83@";
        QTest::newRow("whole formula") << "180" << "Nombre de pièces" << "I" << code_attr_formule_int << "1";
        QTest::newRow("host formula keeps 1") << "215" << "Quantité calculée" << "R" << code_attr_formule_float << "1";
        // A formula of the user's own is kept as text and not computed: "@220@*1.1" is the length,
        // attribute 220, times 1.1. The formula of 215 above gives way to "1" instead.
        QTest::newRow("user formula text") << "2001" << "Surface majorée" << "R" << code_attr_formule_float
                                           << "@220@*1.1";
        // For a list the default is an option's key, not its text or position. Key "1" of 506 is
        // "Zeta", which option_lists() shows in the last row after sorting.
        QTest::newRow("text list") << "506" << "Fabricant" << "C" << code_attr_combo_str_edit << "1";
        QTest::newRow("decimal list") << "512" << "Épaisseur" << "R" << code_attr_combo_float_edit << "1";
        QTest::newRow("whole list") << "513" << "Nombre de couches" << "I" << code_attr_combo_int_edit << "1";
        QTest::newRow("fixed list") << "209" << "Corps d'état" << "I" << code_attr_combo_int << "1";
        QTest::newRow("fixed: layer over a text box") << "141" << "Calque" << "I" << code_attr_combo_int << "0";
        // The value follows the decimal sign of the version: "1.000" here in 2025, "1,000" in
        // 2023.
        QTest::newRow("fixed: decimal of the version") << "264" << "Facteur de surface" << "R" << code_attr_dbl
                                                       << "1.000";
        // 232 and 233 default to a letter code rather than to a key such as "1". For 232 it is the
        // same "N" that room_values() expects as the English default.
        QTest::newRow("fixed: 232") << "232" << "Type de surface" << "C" << code_attr_combo_str_edit << "N";
        QTest::newRow("fixed: 233") << "233" << "Type de surface habitable" << "C" << code_attr_combo_int << "SH";
        // The fixture has no attribute sets, so the number falls back to an ordinary text editor
        // with an empty value. The sample installation covers the case with sets.
        QTest::newRow("18358 without sets") << "18358" << "Ensemble d'attributs" << "C" << code_attr_str << "";
        // The name is English although French is loaded: the only layout file is in another
        // language, and it is taken rather than dropped.
        QTest::newRow("layout file of another language") << "1200" << "Sheet size" << "C" << code_attr_combo_str_edit
                                                         << "1";
        // Proves from a real load what base_names() checks on names alone: "_frame" is not read as
        // the French suffix "_fr".
        QTest::newRow("collection named _frame") << "950" << "Cadre" << "C" << code_attr_str << "";
        // Such a name does not keep the definition from loading. names_and_look_ups() checks that
        // it is left out of the name conversion.
        QTest::newRow("named like an operator") << "802" << "=" << "C" << code_attr_str << "";
    }
    void kinds_and_defaults()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, datatype);
        QFETCH(QString, option);
        QFETCH(QString, value);
        // Without this check an absent number would give an empty record, and the comparisons
        // below would fail without saying why.
        QVERIFY(m_loaded->attributes_dict.contains(number));
        const AttributeDatas attribute = datas(*m_loaded, number);
        QCOMPARE(attribute.number, number);
        QCOMPARE(attribute.name, name);
        QCOMPARE(attribute.datatype, datatype);
        QCOMPARE(attribute.option, option);
        QCOMPARE(attribute.value, value);
        // A text attribute has a list object too, only an empty one, so users of a loaded
        // definition can read the row count without testing for null.
        QVERIFY(attribute.enumeration);
        QVERIFY(!attribute.unknown);
    }

    void fields_as_read()
    {
        const AttributeDatas length = datas(*m_loaded, "220");
        QCOMPARE(length.unit, QString("m"));
        QCOMPARE(length.min_val, QString("0"));
        QCOMPARE(length.max_val, QString("100"));
        QCOMPARE(length.modify, QString("true"));
        QCOMPARE(length.uid, QString("u220"));
        QCOMPARE(length.enumeration->rowCount(), 0);
        const AttributeDatas quantity = datas(*m_loaded, "99");
        QCOMPARE(quantity.modify, QString("false"));  // absent
        QCOMPARE(quantity.visible, QString("false"));
        // An absent limit stays empty and does not become "0", so "no minimum" and "minimum 0", as
        // for 220 above, remain distinct.
        QCOMPARE(quantity.min_val, QString());

        // Skipped: no Uid, unreadable or empty number, no editor, empty group;
        // a second definition of a number, the Std one included, does not replace the first.
        for (const char* number : {"800", "801", "806", "0"})
            QVERIFY2(!m_loaded->attributes_dict.contains(number), number);
        QCOMPARE(datas(*m_loaded, "83").name, QString("Code"));
        QCOMPARE(datas(*m_loaded, "99").name, QString("Quantité"));
        // French: the neutral file of the collection is not read; an office
        // group in English and Italian gives its first file only.
        QVERIFY(!m_loaded->attributes_dict.contains("900"));
        QCOMPARE(datas(*m_loaded, "2050").name, QString("Office attribute"));
        QVERIFY(!m_loaded->attributes_dict.contains("2051"));

        // One model row per definition, the number sortable as a number.
        QCOMPARE(m_loaded->attribute_model->rowCount(), m_loaded->attributes_dict.size());
        QCOMPARE(m_loaded->attribute_model->columnCount(), 4);
        QCOMPARE(m_loaded->attribute_model->horizontalHeaderItem(0)->text(), QString("Numéro"));
        QCOMPARE(m_loaded->attribute_model->horizontalHeaderItem(1)->text(), QString("Nom"));
        const int row = model_row(*m_loaded, "220");
        QVERIFY(row >= 0);
        // The integer sits in its own data role beside the text. Sorted as text, "1200" would come
        // before "220"; sorted by this role it comes after.
        QCOMPARE(m_loaded->attribute_model->item(row, col_attr_number)->data(user_data_type).toInt(), 220);
        QCOMPARE(m_loaded->attribute_model->item(row, col_attr_datatype)->text(), QString("R"));
        // Confirms that the helper reports a missing number, so the row >= 0 checks in this class
        // can fail.
        QCOMPARE(model_row(*m_loaded, "9999"), -1);
    }

    // The rows sit at the edges of the two ranges. User numbers begin at 2000 or 2001 and end with
    // 11999; import numbers begin between 55000 and 55010 and end with 98999. Numbers between the
    // ranges, such as 12000 and 54999, carry neither flag.
    void number_ranges_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("user");
        QTest::addColumn<bool>("import");
        QTest::newRow("1999") << "1999" << false << false;
        QTest::newRow("2001") << "2001" << true << false;
        QTest::newRow("11999") << "11999" << true << false;
        QTest::newRow("12000") << "12000" << false << false;
        QTest::newRow("54999") << "54999" << false << false;
        QTest::newRow("55010") << "55010" << false << true;
        QTest::newRow("98999") << "98999" << false << true;
        QTest::newRow("99000") << "99000" << false << false;
    }
    void number_ranges()
    {
        QFETCH(QString, number);
        QFETCH(bool, user);
        QFETCH(bool, import);
        // An absent number would give a default record, which could pass for a number outside both
        // ranges.
        QVERIFY(m_loaded->attributes_dict.contains(number));
        QCOMPARE(datas(*m_loaded, number).user, user);
        QCOMPARE(datas(*m_loaded, number).import_number, import);
    }

    void groups_of_definitions()
    {
        // The group that each definition belongs to. It comes first, and the others follow, joined
        // with a comma and a space.
        const QString all = "Tous les attributs Tectora";
        QCOMPARE(datas(*m_loaded, "209").group, all + ", Favoris Ouvrage, Favoris Composant, "
                                                      "ATTR_PRG_BEREICH_BENUTZER, ATTR_PRG_BEREICH_ALLGEMEIN");
        QCOMPARE(datas(*m_loaded, "55010").group, all + ", ATTR_PRG_BEREICH_IMPORT");
        // 804 is far below the import numbers but still belongs to the import group, so the group
        // does not depend on the number range alone.
        QCOMPARE(datas(*m_loaded, "804").group, all + ", ATTR_PRG_BEREICH_IMPORT");
        QCOMPARE(datas(*m_loaded, "805").group, all);
        const int row = model_row(*m_loaded, "55010");
        // The model cell repeats the record's text, so a table filtered by group sees the same
        // groups as the record.
        QCOMPARE(m_loaded->attribute_model->item(row, col_attr_group)->text(), all + ", ATTR_PRG_BEREICH_IMPORT");
    }

    void option_lists()
    {
        // Editable lists are sorted by text and keep no translation.
        QCOMPARE(rows(datas(*m_loaded, "506").enumeration.get()), (QStringList{"2|Alpha", "3|Mu", "1|Zeta"}));
        QVERIFY(!m_loaded->enumeration_translations.contains("506"));
        // 209 with its extension file: index 2 is taken, "Bois" gets the
        // counter's 4 which "Acier" already holds, "Béton" is a known text;
        // each of them still uses a counter step, so "Zinc" gets 6.
        const QStringList trades{"4|Acier", "3|Béton", "2|Charpente", "1|Maçonnerie", "6|Zinc"};
        // Sorted by text, so the keys are out of order. A key must be read from its cell and never
        // worked out from the row number.
        QCOMPARE(rows(datas(*m_loaded, "209").enumeration.get()), trades);
        const QStringList names{"1=Maçonnerie", "2=Charpente", "3=Béton", "4=Acier", "6=Zinc"};
        // table() sorts by "key=text", which gives key order here. The gap at 5 is the counter
        // step spent on "Béton", and key 4 keeps "Acier" although "Bois" was given the same
        // number.
        QCOMPARE(table(m_loaded->enumeration_translations.value("209")), names);
        // The trades are also stored under "GW", and that copy has to include the extension file's
        // entries, not only those of the definition.
        QCOMPARE(table(m_loaded->enumeration_translations.value("GW")), names);
        // A fixed list keeps the file's order; items without a key give no row.
        QCOMPARE(rows(datas(*m_loaded, "700").enumeration.get()), (QStringList{"1|Brut", "2|"}));
        QCOMPARE(table(m_loaded->enumeration_translations.value("700")), (QStringList{"1=Brut", "2="}));
        QCOMPARE(rows(datas(*m_loaded, "2010").enumeration.get()),
                 (QStringList{"1|C16/20", "2|C20/25", "3|C25/30", "4|C30/37"}));
        // Fixed numbers show the host-data object's own lists.
        QCOMPARE(datas(*m_loaded, "141").enumeration.get(), m_loaded->model_layers);
        QCOMPARE(datas(*m_loaded, "233").enumeration.get(), m_loaded->model_233);
        QCOMPARE(datas(*m_loaded, "18358").enumeration.get(), m_loaded->model_18358);
    }

    void names_and_look_ups()
    {
        // Operators and function words are defined but never converted from a name.
        QVERIFY(m_loaded->attributes_dict.contains("802"));
        QVERIFY(m_loaded->attributes_dict.contains("803"));
        QVERIFY(!m_loaded->conversions_dict.contains("="));
        QVERIFY(!m_loaded->conversions_dict.contains("ABS"));
        QVERIFY(!m_loaded->attribute_name_list.contains("ABS"));
        QCOMPARE(m_loaded->conversions_dict.value("Longueur"), QString("@220@"));
        // Names are stored escaped, ready to be joined into a regular expression. Without that, a
        // name containing "(" or "+" would change the pattern.
        QVERIFY(m_loaded->attribute_name_list.contains(QRegularExpression::escape("Corps d'état")));

        // A separate object, because the calls below add definitions.
        TectoraDatas tectora("FR");
        hosttest::open_installation(tectora, m_paths);
        // Differs from the name of 220 only in its capitals, which sets the two look-ups apart:
        // find_number_by_name() tries the exact spelling first, formula_match_name() takes the
        // first definition that matches in any case.
        tectora.tectora_attribute_add("3001", "LONGUEUR", "", "", "C", code_attr_str, "", "u", false, false,
                                      "true", "true", "", "");
        QCOMPARE(tectora.find_number_by_name("Longueur"), QString("220"));
        QCOMPARE(tectora.find_number_by_name("LONGUEUR"), QString("3001"));  // exact first
        // Nothing is spelled exactly like this, so the search ignores case and gives 220, defined
        // before 3001.
        QCOMPARE(tectora.find_number_by_name("longueur"), QString("220"));
        QCOMPARE(tectora.formula_match_name("LONGUEUR"), QString("220"));  // first ignoring case
        // The whole name has to match; a beginning such as "Longueu" finds nothing.
        QCOMPARE(tectora.formula_match_name("Longueu"), QString());
        QCOMPARE(tectora.find_number_by_name("Rien"), QString());
        // A later name replaces the conversion; the name list keeps both.
        QCOMPARE(tectora.conversions_dict.value("LONGUEUR"), QString("@3001@"));

        const int before = tectora.attribute_model->rowCount();
        // "12a" is not a number, so the call must leave no trace: neither a row nor a conversion
        // that would lead to a number without a definition.
        tectora.tectora_attribute_add("12a", "Mauvais", "", "", "C", code_attr_str, "", "u", false, false, "true",
                                      "true", "", "");
        QCOMPARE(tectora.attribute_model->rowCount(), before);
        QVERIFY(!tectora.conversions_dict.contains("Mauvais"));
    }

    // Unknown definitions are light (a catalog may name a million numbers):
    // one shared empty list, no tooltip until asked for, no row of their own
    // in the attribute table; the look-ups by name still find them.
    void unknown_attributes()
    {
        TectoraDatas tectora("FR");
        hosttest::open_installation(tectora, m_paths);
        // Both sizes are taken before anything unknown is added, to show that unknown numbers
        // leave the table and the name conversion untouched.
        const int rows = tectora.attribute_model->rowCount();
        const int names = tectora.conversions_dict.size();
        QCOMPARE(tectora.tectora_attribute_add_unknown("9001"), QString("Attribut inconnu (1)"));
        // A refused number gives an empty name and uses no counter step: the next one is called
        // (2), not (3).
        QCOMPARE(tectora.tectora_attribute_add_unknown("x"), QString());
        QCOMPARE(tectora.tectora_attribute_add_unknown("9002"), QString("Attribut inconnu (2)"));
        const AttributeDatas unknown = datas(tectora, "9002");
        QVERIFY(unknown.unknown);
        QCOMPARE(unknown.option, type_unknown);
        QCOMPARE(unknown.datatype, type_unknown);
        QCOMPARE(unknown.uid, QString("???"));
        QCOMPARE(unknown.modify, QString("???"));
        QCOMPARE(unknown.visible, QString("???"));
        QVERIFY(unknown.enumeration && unknown.enumeration->rowCount() == 0);
        // The same address for both numbers proves that the empty list is shared. It follows that
        // nothing may add rows to the list of an unknown attribute, as they would appear in the
        // others.
        QCOMPARE(unknown.enumeration.get(), datas(tectora, "9001").enumeration.get());
        QCOMPARE(tectora.attribute_model->rowCount(), rows);
        QCOMPARE(tectora.conversions_dict.size(), names);
        QVERIFY(unknown.tooltips.isEmpty());
        // Built from the record on request, while the stored field stays empty.
        const QString tooltip = tectora.attribute_tooltip(unknown);
        QVERIFY(tooltip.contains("9002"));
        QVERIFY(tooltip.contains("<b>Attribut inconnu (2)</b>"));
        QVERIFY(tooltip.contains("Inconnu<br>"));
        // The name is not in conversions_dict, so it has to be found another way. The number in
        // brackets is the count and not the attribute number: (2) leads to 9002.
        QCOMPARE(tectora.find_number_by_name("Attribut inconnu (2)"), QString("9002"));
        QCOMPARE(tectora.find_number_by_name("attribut inconnu (1)"), QString("9001"));
        QCOMPARE(tectora.formula_match_name("ATTRIBUT INCONNU (2)"), QString("9002"));
        // A count never given out and a text in the brackets both have to end in an empty result.
        QCOMPARE(tectora.find_number_by_name("Attribut inconnu (3)"), QString());
        QCOMPARE(tectora.find_number_by_name("Attribut inconnu (x)"), QString());

        // The next catalog opened counts from 1 again; the unknown numbers are gone.
        hosttest::open_installation(tectora, m_paths);
        QVERIFY(!tectora.attributes_dict.contains("9001"));
        QCOMPARE(tectora.find_number_by_name("Attribut inconnu (2)"), QString());
        QCOMPARE(tectora.tectora_attribute_add_unknown("9003"), QString("Attribut inconnu (1)"));
        // The same name led to 9001 before the reload. An old link from name to number must not
        // survive.
        QCOMPARE(tectora.find_number_by_name("Attribut inconnu (1)"), QString("9003"));
    }

    void reload_language_and_version()
    {
        TectoraDatas tectora("FR");
        hosttest::open_installation(tectora, m_paths);
        // Kept to check that a reload refills the model in place. A view attached to it would lose
        // its model if the object were replaced.
        const QStandardItemModel* model = tectora.attribute_model;
        QVERIFY(tectora.enumeration_translations.contains("700"));

        // English: the English files; the French-only attribute 700 and its
        // options are gone, the lists of the other loaders stay.
        tectora.langue = "EN";
        hosttest::open_installation(tectora, m_paths);
        QCOMPARE(tectora.attribute_model, model);
        QCOMPARE(datas(tectora, "99").name, QString("Quantity"));
        QVERIFY(!tectora.attributes_dict.contains("700"));
        QVERIFY(!tectora.enumeration_translations.contains("700"));
        // Here "GW" is rebuilt from the English definition, whereas 684 and 233 below belong to
        // other loaders and must outlast the clearing.
        QCOMPARE(table(tectora.enumeration_translations.value("GW")).first(), QString("1=Masonry"));
        QVERIFY(tectora.enumeration_translations.contains("684"));
        QVERIFY(tectora.enumeration_translations.contains("233"));
        QCOMPARE(tectora.attribute_model->rowCount(), tectora.attributes_dict.size());
        QCOMPARE(tectora.conversions_dict.value("Length"), QString("@220@"));
        QVERIFY(!tectora.conversions_dict.contains("Longueur"));

        // German has no file: the French one, not the neutral one.
        tectora.langue = "DE";
        hosttest::open_installation(tectora, m_paths);
        QCOMPARE(datas(tectora, "99").name, QString("Quantité"));
        QVERIFY(!tectora.attributes_dict.contains("900"));

        // 2023 writes decimals with a comma.
        const auto old = make_installation(m_root + "old/", "2023");
        QVERIFY(old);
        tectora.langue = "FR";
        hosttest::open_installation(tectora, old);
        QCOMPARE(datas(tectora, "220").value, QString("0,000"));
        QCOMPARE(datas(tectora, "264").value, QString("1,000"));
    }

    void user_folder_and_missing_host_files()
    {
        // A project's file hides the office file of the same name; the host's definitions stay first.
        const QString project = m_root + "projet/";
        QVERIFY(hosttest::copy_folder(testsupport::fixtures_folder() + "host/attributes/user/", project + "Xml/"));
        TectoraDatas tectora("FR");
        hosttest::open_installation(tectora, m_paths, project);
        // The office file names 2001 "Surface majorée" with the formula "@220@*1.1", so both the
        // name and the value show which file was read.
        QCOMPARE(datas(tectora, "2001").name, QString("Surface du projet"));
        QCOMPARE(datas(tectora, "2001").value, QString("@220@"));
        QCOMPARE(datas(tectora, "83").name, QString("Code"));
        QVERIFY(!tectora.attributes_dict.contains("2002"));
        QCOMPARE(datas(tectora, "2050").name, QString("Office attribute"));

        // Without any host collection nothing loads, the office's files neither.
        const auto bare = hosttest::fake_paths(m_root + "bare/", "2025");
        QVERIFY(hosttest::copy_folder(testsupport::fixtures_folder() + "host/attributes/std/", bare->std_xml_path));
        hosttest::open_installation(tectora, bare);
        QVERIFY(tectora.attributes_dict.isEmpty());
        QCOMPARE(tectora.attribute_model->rowCount(), 0);
        QVERIFY(tectora.conversions_dict.isEmpty());

        // Without an installation the definitions stay.
        hosttest::open_installation(tectora, m_paths);
        const int count = tectora.attributes_dict.size();
        // Loading is called directly, since open_installation() would make an installation current
        // again. The earlier check differs: an installation without files empties the definitions,
        // no installation leaves them alone.
        tectora.tectora_paths.reset();
        tectora.tectora_attributes_loading();
        QCOMPARE(tectora.attributes_dict.size(), count);
    }

    // A definition file past the bound is refused unread, and named.
    void definition_file_too_large()
    {
        const auto paths = make_installation(m_root + "large/", "2025");
        QVERIFY(paths);
        const QString large = paths->etc_xml_path + "AttributeDefinitionCollectionLarge_fr.xml";
        // One byte over the limit, the smallest size that must be refused. The file is sparse, so
        // it has the size without the data being written.
        QVERIFY(testsupport::make_sparse_file(large, host_definition_max_bytes + 1));
        TectoraDatas tectora("FR");
        hosttest::open_installation(tectora, paths);
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(tectora.notices.size(), 1);
        QCOMPARE(tectora.notices.first().text,
                 QString("Tectora 2025 : les attributs du fichier %1 ne sont pas chargés, il est trop volumineux "
                         "(%2 octets, au plus %3).")
                     .arg(large)
                     .arg(host_definition_max_bytes + 1)
                     .arg(host_definition_max_bytes));
        // The fixture is the same as that of m_loaded, so equal counts mean that one refused file
        // costs none of the others.
        QCOMPARE(tectora.attributes_dict.size(), m_loaded->attributes_dict.size());
    }

    void broken_definition_file()
    {
        const auto paths = make_installation(m_root + "broken/", "2025");
        QVERIFY(paths);
        const QString broken = paths->etc_xml_path + "AttributeDefinitionCollectionBroken_fr.xml";
        QVERIFY(QFile::copy(testsupport::fixtures_folder() +
                                "host/attributes/broken/AttributeDefinitionCollectionBroken_fr.xml",
                            broken));
        // Read before loading, so the comparison at the end can tell whether the loader wrote to
        // the file.
        const QByteArray bytes = testsupport::read_file(broken);
        TectoraDatas tectora("FR");
        hosttest::open_installation(tectora, paths);
        // The host data show nothing: the broken file is reported for the window to show.
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(tectora.notices.size(), 1);
        QCOMPARE(tectora.notices.first().level, Notice::Error);
        // The notice names the installation, the file and why.
        QCOMPARE(tectora.notices.first().text, "Tectora 2025 : les attributs du fichier " + broken
                                                   + " ne sont pas chargés, il contient une erreur.");
        QVERIFY(!tectora.attributes_dict.contains("960"));
        // Everything else is loaded, and the broken file is left as it was.
        QCOMPARE(tectora.attributes_dict.size(), m_loaded->attributes_dict.size());
        QCOMPARE(testsupport::read_file(broken), bytes);
        // The reader itself reports failure for this file. The call stands last, after the number
        // of notices and definitions has been checked, so it cannot influence those results.
        QVERIFY(!tectora.tectora_attribute_xml_to_model(broken));
    }

    void room_values_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("defaut");
        QTest::addColumn<QString>("expected");
        // A code is translated by position: "SA" is found in the French list of 233, and the
        // English code at the same position is "SS".
        QTest::newRow("region's code") << "EN" << "233" << "SA" << "FR" << false << "SS";
        // A number is taken as an index into the list of the current language, with the blanks
        // around it ignored. An index outside the list, as in the next row, returns the value
        // unchanged.
        QTest::newRow("index") << "EN" << "233" << " 2 " << "" << false << "ES";
        QTest::newRow("index beyond the list") << "EN" << "233" << "9" << "" << false << "9";
        // "SU" stands more than once in the French list, so several German codes would fit; the
        // first position decides. The region may be written in small letters.
        QTest::newRow("first position wins") << "DE" << "235" << "SU" << "fr" << false << "NUF";
        QTest::newRow("own language") << "FR" << "233" << "SA" << "FR" << false << "SA";
        // Without a region the lists of the other languages are searched. "SH", the French default
        // of 233, gives "LI" in English.
        QTest::newRow("found in another language") << "EN" << "233" << "SH" << "" << false << "LI";
        // An unknown code is handed back as it came, so a value typed by the user is not lost.
        QTest::newRow("found nowhere") << "EN" << "233" << "XX" << "DE" << false << "XX";
        QTest::newRow("default") << "EN" << "232" << "" << "" << true << "N";
        QTest::newRow("default of 233") << "DE" << "233" << "" << "" << true << "WO";
        QTest::newRow("language without list") << "PT" << "233" << "SA" << "FR" << false << "SA";
        // With the default asked for, the given value does not serve as a substitute: "SU" gives
        // an empty text. Without that request, as in the row above, it is returned.
        QTest::newRow("default without list") << "PT" << "235" << "SU" << "" << true << "";
    }
    void room_values()
    {
        QFETCH(QString, langue);
        QFETCH(QString, number);
        QFETCH(QString, value);
        QFETCH(QString, region);
        QFETCH(bool, defaut);
        QFETCH(QString, expected);
        // No installation is opened: the lists for these three numbers come with the object and
        // depend only on its language.
        TectoraDatas tectora(langue);
        QString result;
        if (number == "232")
            result = tectora.traduire_valeur_232(value, region, defaut);
        else if (number == "233")
            result = tectora.traduire_valeur_233(value, region, defaut);
        else
            result = tectora.traduire_valeur_235(value, region, defaut);
        QCOMPARE(result, expected);
    }

    // The sample installation: full definition sets in both languages and versions.
    void sample_definitions()
    {
        const QString sample = m_root + "sample/";
        // The test works on a copy, so the sample folder itself stays as it is.
        QVERIFY(hosttest::copy_folder(platform::sample_folder(), sample));
        QVERIFY(platform::Registry::instance().load(sample + "registry.json"));
        // Each of the four definition sets must contain these editor kinds at least once, so that
        // the sample exercises them in any language and version.
        const QStringList kinds{code_attr_str,           code_attr_int,           code_attr_dbl,
                                code_attr_date,          code_attr_chk,           code_attr_combo_str_edit,
                                code_attr_combo_float_edit, code_attr_combo_int_edit, code_attr_combo_int,
                                code_attr_formule_str,   code_attr_formule_int,   code_attr_formule_float};
        // What differs between the sets: the name of attribute 209, the text of its first option
        // and the default of 264 with the version's decimal sign.
        struct Case {
            QString langue;
            QString version;
            QString trade;
            QString trade_1;
            QString decimal;
        };
        // Built after the registry is loaded, because version_datas is read below before any
        // installation has been opened. With the registry still empty, the look-up would give no
        // paths.
        TectoraDatas tectora("FR");
        // The four combinations are opened one after another in the same object, with the language
        // or the version changing each time, so data left from the previous set would be noticed.
        for (const Case& c : {Case{"FR", "2025", "Corps d'état", "Terrassement", "1.000"},
                              Case{"EN", "2023", "Trade", "Earthworks", "1,000"},
                              Case{"EN", "2025", "Trade", "Earthworks", "1.000"},
                              Case{"FR", "2023", "Corps d'état", "Terrassement", "1,000"}}) {
            // Put into the failure messages, as the loop would otherwise not show which
            // combination failed.
            const QString label = c.langue + " " + c.version;
            tectora.langue = c.langue;
            const auto paths = tectora.version_datas.value(c.version);
            QVERIFY(paths);
            hosttest::open_installation(tectora, paths);
            QVERIFY2(m_messages.isEmpty() && tectora.notices.isEmpty(), qPrintable(label));
            QSet<QString> found;
            for (const AttributeDatas& attribute : tectora.attributes_dict)
                found.insert(attribute.option);
            for (const QString& kind : kinds)
                QVERIFY2(found.contains(kind), qPrintable(label + ": " + kind));
            for (const char* number : {"83", "207", "202", "267", "335", "141", "349", "345", "346", "347", "118",
                                       "111", "252", "336", "231", "232", "233", "235", "264", "266", "1200"})
                QVERIFY2(tectora.attributes_dict.contains(number), qPrintable(label + ": " + number));
            // One definition of each origin is enough; the exact limits are checked in
            // number_ranges().
            bool user = false, imported = false;
            for (const AttributeDatas& attribute : tectora.attributes_dict) {
                user = user || attribute.user;
                imported = imported || attribute.import_number;
            }
            QVERIFY2(user && imported, qPrintable(label));
            QCOMPARE(datas(tectora, "209").name, c.trade);
            QCOMPARE(tectora.enumeration_translations.value("209").value("1"), c.trade_1);
            // "Serrurerie" is expected in the English sets too: the office's extension file adds
            // its texts as they are, whatever the language.
            QCOMPARE(datas(tectora, "264").value, c.decimal);
            // The office's extension of the trades.
            QCOMPARE(tectora.enumeration_translations.value("209").value("20"), QString("Serrurerie"));
            QVERIFY2(!tectora.asw_dict.isEmpty(), qPrintable(label));
            // Unlike the fixture, the sample has attribute sets, so the list must hold more than
            // its minimum number of rows.
            QVERIFY2(tectora.model_18358->rowCount() > attribute_set_min_count, qPrintable(label));
            QVERIFY2(!tectora.enumeration_translations.value("OBJ").isEmpty(), qPrintable(label));
            QCOMPARE(tectora.attribute_model->rowCount(), tectora.attributes_dict.size());
        }
    }
};

// Supplies main() with an application object and runs the slots. The .moc file has to be included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestAttributes)
#include "test_attributes.moc"
