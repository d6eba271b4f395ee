// Host lists: option-list extensions, attribute sets of 18358 and the
// chooser's answer, units with a user list, group texts of 64-bit masks,
// IFC types, room codes, object types and favourites.
#include "fake_installation.h"

#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "host/tectora_lists.h"
#include "host/tectora_manage.h"
#include "platform/registry.h"
#include "support/test_env.h"

#include <QStandardItemModel>
#include <QtTest>

#include <nlohmann/json.hpp>

using hosttest::rows;
using hosttest::table;

namespace {

// Flattens the pairs in list order, so a comparison checks order as well as content. The pair
// ("Maçonnerie", 12) becomes "Maçonnerie=12", and the empty option with index -1 becomes "=-1".
QStringList entries_text(const AswEntries& entries)
{
    QStringList out;
    for (const auto& entry : entries)
        out << entry.first + "=" + QString::number(entry.second);
    return out;
}

// count attribute-set files "AttributeSetCollection_<prefix>NN.xml" in the folder.
void make_sets(const QString& folder, int count, const QString& prefix = QStringLiteral("Pset_"))
{
    // Numbers are padded to two digits, so name order matches creation order up to 99 and the
    // first set is always 00. A count of 0 writes nothing, not even the folder. A failing QVERIFY
    // returns from this helper only; the failure is recorded, but the calling test runs on.
    for (int i = 0; i < count; ++i)
        QVERIFY(testsupport::write_file(
            folder + QStringLiteral("AttributeSetCollection_%1%2.xml").arg(prefix).arg(i, 2, 10, QLatin1Char('0')),
            "<AttributeSetCollection/>"));
}

// Smallest definition that makes attribute 18358 known after loading: a text attribute with a
// plain text box. attribute_set_choice needs it to see the option change from plain text to an
// editable list.
const QByteArray definition_18358 =
    "<AttributeDefinitionCollection><AttributeDefinition><Ifnr>18358</Ifnr><Uid>u</Uid>"
    "<Text>Ensemble d'attributs</Text><Datatype>C</Datatype><Group>1</Group><TextBox/>"
    "</AttributeDefinition></AttributeDefinitionCollection>";

}  // namespace

// Qt Test calls each private slot as a test. A slot ending in _data fills the table first, then
// its partner runs once per row, with init() before each run. Tests therefore share the program
// home, its settings and the message presenter, but not their installation folder. A test that
// writes a settings file removes it at its end, so that the next one starts from the defaults.
class TestLists : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;
    // Owns the folder of the current run. Assigning a new one in init() destroys the old object,
    // which deletes its files from disk.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Ends with a slash, because the tests build paths by appending names directly.
    QString m_root;

private Q_SLOTS:
    // Runs once before all tests. The home must exist before any test reads or writes settings,
    // and the registry is emptied so that no entry left there can influence a result.
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::ProgramHome>(false);
        platform::Registry::instance().clear();
        // Answers every message with Ok at once, so code that reports a problem cannot stop the
        // run waiting for a user.
        set_message_presenter([](const QString&, const QString&, const MessageOptions&, bool*) {
            return MessageButton::Ok;
        });
    }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_root = m_dir->path() + "/";
    }
    void cleanupTestCase()
    {
        set_message_presenter({});
        m_home.reset();
    }

    void asw_parsing_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        // The empty option leads, then the higher index comes first: 12 before -1. A line without
        // a bar keeps its whole text and gets index -1.
        QTest::newRow("index, value only and blank line")
            << QStringList{"12|Maçonnerie", "Béton", ""} << QStringList{"=-1", "Maçonnerie=12", "Béton=-1"};
        // Texts are compared after trimming and the first occurrence wins, so the later "3|Béton"
        // does not change the index from -1 to 3.
        QTest::newRow("repeated values")
            << QStringList{"Béton", "Béton", " Béton ", "3|Béton"} << QStringList{"Béton=-1"};
        // A line with a bar whose left part is no whole number is dropped entirely, not kept with
        // -1. Of the two remaining lines, 7 comes before 2 although it was read later; both sides
        // of the bar are trimmed.
        QTest::newRow("index not a whole number")
            << QStringList{"x|Bois", "1.5|Pin", "2|Chêne", " 7 | Sapin "} << QStringList{"Sapin=7", "Chêne=2"};
        QTest::newRow("split at the first bar") << QStringList{"5|a|b"} << QStringList{"a|b=5"};
        QTest::newRow("nothing") << QStringList{} << QStringList{};
    }
    void asw_parsing()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        // Compares the order too, since it is the order in which the options are offered.
        QCOMPARE(entries_text(tectora_asw_parse(lines)), expected);
    }

    void asw_file_number_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::newRow("prefix") << "attrib_209.asw" << "209";
        QTest::newRow("no prefix") << "209.asw" << "209";
        // The number comes back without leading zeros, so "0209" and "209" name the same
        // attribute.
        QTest::newRow("upper case, zero") << "ATTRIB_0209.ASW" << "209";
        QTest::newRow("prefix twice") << "attrib_attrib_12.asw" << "12";
        // An empty result means the name carries no usable attribute number. One trailing letter
        // is enough to reject it.
        QTest::newRow("letters") << "attrib_209b.asw" << "";
        QTest::newRow("only prefix") << "attrib_.asw" << "";
        QTest::newRow("other name") << "notes.asw" << "";
    }
    void asw_file_number()
    {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QCOMPARE(tectora_asw_file_number(name), number);
    }

    // Covers the folder scan: which files count, which of two files with the same number wins, and
    // how line ends are treated.
    void read_all_asw()
    {
        TectoraDatas tectora("FR");
        const auto paths = hosttest::fake_paths(m_root, "2025");
        // Without an extension folder: nothing, and false.
        hosttest::open_installation(tectora, paths);
        QVERIFY(!tectora.read_all_asw());
        QVERIFY(tectora.asw_dict.isEmpty());

        const QString asw = paths->std_path + "Asw/";  // the host's letter case
        QVERIFY(testsupport::write_file(asw + "209.asw", "1|Premier\r\n"));
        QVERIFY(testsupport::write_file(asw + "attrib_209.asw", "2|Second\r\n"));  // same number, later by name
        // 618 and 645 are well-formed names with content, yet neither may appear among the keys
        // below: these two attributes are left out of the extension lists.
        QVERIFY(testsupport::write_file(asw + "attrib_618.asw", "Ignoré\r\n"));
        QVERIFY(testsupport::write_file(asw + "attrib_645.asw", "Ignoré\r\n"));
        // An empty file produces no key at all, rather than a key with an empty list. The next two
        // files are passed over for their name and their suffix.
        QVERIFY(testsupport::write_file(asw + "attrib_300.asw", ""));
        QVERIFY(testsupport::write_file(asw + "attrib_x.asw", "Ignoré\r\n"));
        QVERIFY(testsupport::write_file(asw + "attrib_310.txt", "Ignoré\r\n"));
        QVERIFY(testsupport::write_file(asw + "attrib_2010.asw", "C30/37\nC35/45\n"));
        QVERIFY(testsupport::write_file(asw + "attrib_2011.asw", "A\n\nB"));
        QVERIFY(tectora.read_all_asw());
        // Sorted here so that the check does not depend on the order of the dictionary. The sort
        // is by text, hence "2011" before "209".
        QStringList keys = tectora.asw_dict.keys();
        keys.sort();
        QCOMPARE(keys, (QStringList{"2010", "2011", "209"}));
        // "209.asw" sorts before "attrib_209.asw", so its entry stays and the second file neither
        // replaces nor extends it.
        QCOMPARE(entries_text(tectora.asw_dict.value("209")), QStringList{"Premier=1"});
        // A final line break ends a line; only a real blank line gives the empty option.
        QCOMPARE(entries_text(tectora.asw_dict.value("2010")), (QStringList{"C30/37=-1", "C35/45=-1"}));
        QCOMPARE(entries_text(tectora.asw_dict.value("2011")), (QStringList{"=-1", "A=-1", "B=-1"}));
    }

    void attribute_set_names()
    {
        const QString folder = m_root + "sets/";
        QVERIFY(testsupport::write_file(folder + "AttributeSetCollection_Pset_B.xml", "<a/>"));
        // Both Pset_A files together must give one name, without the part after the semicolon.
        QVERIFY(testsupport::write_file(folder + "AttributeSetCollection_Pset_A;IFC2X3.xml", "<a/>"));
        QVERIFY(testsupport::write_file(folder + "AttributeSetCollection_Pset_A.xml", "<a/>"));
        QVERIFY(testsupport::write_file(folder + "Autre.xml", "<a/>"));
        QVERIFY(testsupport::write_file(folder + "AttributeSetCollection_Pset_C.txt", "x"));
        // A folder whose name matches the file pattern must not be listed as a set.
        QVERIFY(QDir().mkpath(folder + "AttributeSetCollection_Sub.xml"));
        QCOMPARE(TectoraDatas::tectora_18358_get_xml_list(folder), (QStringList{"Pset_A", "Pset_B"}));
        // A folder that does not exist gives an empty list, not an error.
        QCOMPARE(TectoraDatas::tectora_18358_get_xml_list(m_root + "none/"), QStringList{});
    }

    void attribute_sets_data()
    {
        QTest::addColumn<int>("etc_count");
        QTest::addColumn<int>("std_own_count");
        // For std_own_count, -1 means that no Std folder is created, and 0 means an empty one.
        QTest::addColumn<QList<int>>("std_models");  // sets of each sub-folder A, B, C, ...
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("list_rows");
        QTest::addColumn<QStringList>("models");
        // The limit is strict: 30 files are refused and 31 accepted. The row count is one more
        // than the number of sets, because the list starts with a blank row; a refused folder
        // leaves just that row.
        QTest::newRow("30 files are too few") << 30 << -1 << QList<int>{} << false << 1 << QStringList{};
        QTest::newRow("31 files, no Std folder") << 31 << -1 << QList<int>{} << true << 32 << QStringList{};
        // The prefix and the count both show the source: 33 sets in the Std folder give 34 rows,
        // whereas the 31 general ones would give 32, as in the next row, where the Std folder has
        // too few.
        QTest::newRow("Std folder with its own sets") << 31 << 33 << QList<int>{} << true << 34 << QStringList{};
        QTest::newRow("Std folder too small") << 31 << 30 << QList<int>{} << true << 32 << QStringList{};
        // With several usable sources the list keeps only its blank row and the sources are
        // offered as models instead. Folder C has 30 sets and is left out; the 35 general sets
        // appear as "IFC Common".
        QTest::newRow("three models") << 35 << 0 << QList<int>{40, 40, 30} << true << 1
                                      << QStringList{"IFC Common", "A", "B"};
    }
    void attribute_sets()
    {
        QFETCH(int, etc_count);
        QFETCH(int, std_own_count);
        QFETCH(QList<int>, std_models);
        QFETCH(bool, answer);
        QFETCH(int, list_rows);
        QFETCH(QStringList, models);

        const auto paths = hosttest::fake_paths(m_root, "2025");
        make_sets(paths->etc_xml_path + "AttrSet/", etc_count);
        const QString std_sets = paths->std_xml_path + "AttrSet/";
        // Needed for a count of 0, where make_sets writes no file and so would not create the
        // folder.
        if (std_own_count >= 0)
            QVERIFY(QDir().mkpath(std_sets));
        make_sets(std_sets, std::max(std_own_count, 0), "Std_");
        // Names the sub-folders A, B, C by position, matching the model names expected in the
        // table.
        for (int i = 0; i < std_models.size(); ++i)
            make_sets(std_sets + QChar('A' + i) + "/", std_models.at(i));

        TectoraDatas tectora("FR");
        hosttest::open_installation(tectora, paths);
        // Opening the installation has already filled the list, so this is a second load. The row
        // count below also proves that loading replaces the rows instead of adding to them.
        QCOMPARE(tectora.tectora_18358_loading(), answer);
        QCOMPARE(tectora.model_18358->rowCount(), list_rows);
        QCOMPARE(rows(tectora.model_18358).first(), QString("0|"));
        QCOMPARE(tectora.tectora_18358_dict.keys(), models);
        // Only with enough sets of its own does the Std folder supply row 1. The condition also
        // keeps item(1, 1) from being read when the list has only the blank row.
        if (std_own_count > attribute_set_min_count)
            QCOMPARE(tectora.model_18358->item(1, 1)->text(), QString("Std_00"));
    }

    // Checks precedence: the project's extension list, then the project's sets folder, then the
    // general sets. Both set folders hold 31 files, so the row count cannot tell them apart and
    // the "Projet_" name has to.
    void attribute_sets_of_project()
    {
        const auto paths = hosttest::fake_paths(m_root, "2025");
        make_sets(paths->etc_xml_path + "AttrSet/", 31);
        const QString project = m_root + "Projet/";
        TectoraDatas tectora("FR");

        // The project's own sets folder.
        make_sets(project + "Xml/AttrSet/", 31, "Projet_");
        hosttest::open_installation(tectora, paths, project);
        QCOMPARE(tectora.model_18358->rowCount(), 32);
        QCOMPARE(tectora.model_18358->item(1, 1)->text(), QString("Projet_00"));

        // The project's extension list of 18358 comes first; its positions are the keys.
        QByteArray lines;
        // The lines have no index of their own. Row 0 is blank, so "Liste 00" gets key 1 and
        // "Liste 30" gets key 31.
        for (int i = 0; i < 31; ++i)
            lines += QStringLiteral("Liste %1\r\n").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
        QVERIFY(testsupport::write_file(project + "asw/attrib_18358.asw", lines));
        hosttest::open_installation(tectora, paths, project);
        QCOMPARE(tectora.model_18358->rowCount(), 32);
        QCOMPARE(rows(tectora.model_18358).at(31), QString("31|Liste 30"));
    }

    // Two sources are large enough here, 35 general sets and 40 in folder A, so opening the
    // installation leaves a choice pending. Each accepted or cancelled choice empties the offers,
    // which is why the installation is opened again before the next case.
    void attribute_set_choice()
    {
        const auto paths = hosttest::fake_paths(m_root, "2025");
        make_sets(paths->etc_xml_path + "AttrSet/", 35);
        make_sets(paths->std_xml_path + "AttrSet/A/", 40);
        QVERIFY(testsupport::write_file(paths->etc_xml_path + "AttributeDefinitionCollection_fr.xml",
                                        definition_18358));
        TectoraDatas tectora("FR");
        hosttest::open_installation(tectora, paths);
        QCOMPARE(tectora.tectora_18358_dict.keys(), (QStringList{"IFC Common", "A"}));
        QCOMPARE(tectora.attributes_dict.value("18358").option, code_attr_str);

        // Closed without a choice: no more offers, 18358 stays plain text.
        QVERIFY(!tectora.tectora_18358_choise_end(QString(), QStringList{}));
        QVERIFY(tectora.tectora_18358_dict.isEmpty());
        QCOMPARE(tectora.attributes_dict.value("18358").option, code_attr_str);

        // The chooser's signal reaches the slot by name; a chosen model fills the list.
        hosttest::open_installation(tectora, paths);
        // Copied before the call, because the slot clears the dictionary the names come from.
        const QStringList names = tectora.tectora_18358_dict.value("A");
        bool answer = false;
        // Calling by name fails at run time, not at compile time, if the slot is renamed or its
        // parameter types change. This QVERIFY checks that the call was made; the next one checks
        // what the slot returned.
        QVERIFY(QMetaObject::invokeMethod(&tectora, "tectora_18358_choise_end", Q_RETURN_ARG(bool, answer),
                                          Q_ARG(QString, "A"), Q_ARG(QStringList, names)));
        QVERIFY(answer);
        QVERIFY(tectora.tectora_18358_dict.isEmpty());
        // The 40 names of model A plus the blank row.
        QCOMPARE(tectora.model_18358->rowCount(), 41);
        QCOMPARE(tectora.user_attributes_xml_path, paths->std_xml_path + "AttrSet/A/");
        const AttributeDatas set = tectora.attributes_dict.value("18358");
        QCOMPARE(set.option, code_attr_combo_str_edit);
        // Compares pointers: the attribute must refer to the very model that was filled, so that
        // later changes to the list reach it.
        QCOMPARE(set.enumeration.get(), tectora.model_18358);

        // Thirty names are no model; without a definition of 18358 the choice fails.
        hosttest::open_installation(tectora, paths);
        // The minimum applies to the names passed in as well: 30 are refused, just as a folder
        // with 30 files is.
        QVERIFY(!tectora.tectora_18358_choise_end("A", names.mid(0, 30)));
        // Reopening after the removal reloads the definitions without 18358. The full list of 40
        // names then still fails, as there is no attribute to turn into a list.
        QVERIFY(QFile::remove(paths->etc_xml_path + "AttributeDefinitionCollection_fr.xml"));
        hosttest::open_installation(tectora, paths);
        QVERIFY(!tectora.tectora_18358_choise_end("A", names));
    }

    // The first load runs without a user file and gives the five standard units, the baseline for
    // the second.
    void units_with_user_list()
    {
        TectoraDatas tectora("FR");
        tectora.tectora_unit_loading();
        QCOMPARE(rows(tectora.model_units), (QStringList{"0|m³", "1|m²", "2|m", "3|Qt", "4|kg"}));

        // Of these six entries only two survive: "m³" and "kg" are standard already, the second
        // "h" is a repeat and the blank one is dropped. That leaves "h" with index 5 and "Pcs"
        // with 6.
        QVERIFY(settings_save(unit_list_file, nlohmann::ordered_json::array({"h", "m³", "Pcs", "h", " ", "kg"})));
        tectora.tectora_unit_loading();
        QCOMPARE(rows(tectora.model_units_default), (QStringList{"0|m³", "1|m²", "2|m", "3|Qt", "4|kg"}));
        // User units follow the standard ones and never take a standard unit's index.
        QCOMPARE(rows(tectora.model_units), (QStringList{"0|m³", "1|m²", "2|m", "3|Qt", "4|kg", "5|h", "6|Pcs"}));
        QCOMPARE(tectora.enumeration_translations.value("202").value("0"), QString("m³"));
        QCOMPARE(tectora.enumeration_translations.value("202").value("5"), QString("h"));
        // Attribute 120 keeps the five standard units, while 202 also receives the user's.
        QCOMPARE(tectora.enumeration_translations.value("120").size(), 5);
        QVERIFY(QFile::remove(tqe_settings_path() + unit_list_file + ".ini"));
    }

    void group_text_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("import");
        QTest::addColumn<QString>("expected");
        const QString all = "Tous les attributs Tectora";
        // Mask 5 is binary 101, so bits 0 and 2 give their group names. The order is fixed: the
        // general entry, then the favourite lists holding the number, then the groups by rising
        // bit.
        QTest::newRow("material favourite") << "5" << "110" << false
                                            << all + ", Favoris Ouvrage, ATTR_PRG_BEREICH_BENUTZER, "
                                                     "ATTR_PRG_BEREICH_ALLGEMEIN";
        // With the import flag, the import group takes the place of the user group of bit 0; bit 2
        // is unaffected.
        QTest::newRow("imported") << "5" << "110" << true
                                  << all + ", Favoris Ouvrage, ATTR_PRG_BEREICH_IMPORT, ATTR_PRG_BEREICH_ALLGEMEIN";
        // With no bit set, only the general entry and the favourite lists remain. Number 209
        // belongs to two of them.
        QTest::newRow("two favourite lists") << "0" << "209" << false << all + ", Favoris Ouvrage, Favoris Composant";
        QTest::newRow("formula favourite") << "2" << "220" << false
                                           << all + ", Favoris Formule, ATTR_PRG_BEREICH_MENGEN";
        QTest::newRow("bit 53") << "9007199254740992" << "4000" << false << all + ", ATTR_PRG_BEREICH_IMPORT";
        // 2^53 + 1 is no double: the mask must be read as a 64-bit whole number.
        QTest::newRow("bits 0 and 53") << " 9007199254740993 " << "4000" << false
                                       << all + ", ATTR_PRG_BEREICH_BENUTZER, ATTR_PRG_BEREICH_IMPORT";
        // 2147483648 is 2^31, one more than a signed 32-bit integer can hold.
        QTest::newRow("bit 31") << "2147483648" << "4000" << false << all + ", ATTR_PRG_BEREICH_IFC";
        // An unreadable mask yields the general entry alone. Even the favourite list is missing,
        // although 110 is a favourite in the first row. "5.0" counts as unreadable too.
        QTest::newRow("not a number") << "tous" << "110" << false << all;
        QTest::newRow("decimal") << "5.0" << "110" << false << all;
    }
    void group_text()
    {
        QFETCH(QString, mask);
        QFETCH(QString, number);
        QFETCH(bool, import);
        QFETCH(QString, expected);
        // A new object for each row starts with an empty cache, so the first answer below is
        // really computed.
        TectoraDatas tectora("FR");  // no installation: the favourites are read here
        tectora.favorite_loading();
        tectora.tectora_group_loading();
        QCOMPARE(tectora.get_group_by_number(mask, number, import), expected);
        // Twice: the second answer comes from the cache.
        QCOMPARE(tectora.get_group_by_number(mask, number, import), expected);
    }

    void group_table()
    {
        TectoraDatas tectora("FR");
        tectora.tectora_group_loading();
        // One entry per bit, from 0 to 53; the position in the list is the bit number.
        QCOMPARE(tectora.group_list.size(), 54);
        QCOMPARE(tectora.group_list.at(7).first, QString("ATTR_PRG_BEREICH_TEILBILD"));
        QCOMPARE(tectora.group_list.at(7).second, QString("Calque"));
        QCOMPARE(tectora.group_list.at(53).first, QString("ATTR_PRG_BEREICH_IMPORT"));
        // Every bit of a full mask, once.
        const QStringList all = tectora.get_group_by_number("18446744073709551615", "4000").split(", ");
        QCOMPARE(all.size(), 55);
        QCOMPARE(tectora.get_group_by_number("-1", "4000").split(", ").size(), 55);
        QCOMPARE(QSet<QString>(all.cbegin(), all.cend()).size(), 55);
    }

    void ifc_and_room_lists()
    {
        TectoraDatas tectora("FR");
        tectora.tectora_ifc_loading();
        // Keys run from 0 to 109, which the first and last entries checked below confirm.
        QCOMPARE(tectora.model_ifc->rowCount(), 110);
        QCOMPARE(tectora.model_ifc->item(0, 1)->text(), QString("Indéfini"));
        QCOMPARE(tectora.enumeration_translations.value("684").value("18"), QString("IfcWall"));
        QCOMPARE(tectora.enumeration_translations.value("684").value("109"), QString("IfcWasteTerminal"));

        tectora.tectora_231_loading();
        tectora.tectora_232_loading();
        tectora.tectora_233_loading();
        tectora.tectora_235_loading();
        tectora.tectora_339_loading();
        QCOMPARE(rows(tectora.model_232), (QStringList{"0|N", "1|M", "2|L"}));
        // The list shows just the short code; its meaning is available only in the tooltip.
        QCOMPARE(tectora.model_232->item(0, 1)->toolTip(), QString("N = Surface nette de la pièce et vol"));
        QCOMPARE(tectora.model_232->item(0, 1)->font().family(), QString("Segoe UI"));
        QCOMPARE(rows(tectora.model_233), (QStringList{"0|SH", "1|SA", "2|SE", "3|NH"}));
        QCOMPARE(tectora.model_235->rowCount(), 18);
        QCOMPARE(rows(tectora.model_339), (QStringList{"0|Aucune", "1|Dynamique", "2|Fixe"}));
        // The translation table must use the same keys as the model rows, as stored values are
        // turned into text through it.
        QCOMPARE(table(tectora.enumeration_translations.value("233")), (QStringList{"0=SH", "1=SA", "2=SE", "3=NH"}));

        // A language without room tables keeps the lists as they were.
        tectora.langue = "PT";
        tectora.tectora_233_loading();
        tectora.tectora_232_loading();
        QCOMPARE(rows(tectora.model_233), (QStringList{"0|SH", "1|SA", "2|SE", "3|NH"}));
        QCOMPARE(tectora.model_232->rowCount(), 3);
        // A language that does have tables replaces the French rows: four rows remain, not eight.
        tectora.langue = "EN";
        tectora.tectora_233_loading();
        QCOMPARE(rows(tectora.model_233), (QStringList{"0|LI", "1|SS", "2|ES", "3|NL"}));
    }

    void object_types()
    {
        const auto paths = hosttest::fake_paths(m_root, "2025");
        TectoraDatas tectora("FR");
        hosttest::open_installation(tectora, paths);
        QVERIFY(!tectora.enumeration_translations.contains("13"));

        // The first 12 characters of a line are skipped whatever they hold, as the line of x's
        // shows, and the number and text follow. The first two lines give no entry. The second
        // 1023 loses to the first, and lines with no number, no text or too few characters are
        // dropped. The byte \xea is "ê" in Latin-1, so reading the file as UTF-8 would spoil
        // "Fenêtre".
        const QByteArray lines = "Objekt-Liste\r\n"
                                 "            1 Titre ignore\r\n"
                                 "            1023 Fen\xeatre\r\n"
                                 "            12 Mur porteur\r\n"
                                 "            1023 Doublon\r\n"
                                 "            abc Rien\r\n"
                                 "            14\r\n"
                                 "court\r\n"
                                 "xxxxxxxxxxxx20 Toit\r\n";
        QVERIFY(testsupport::write_file(paths->std_obj000, lines));
        hosttest::open_installation(tectora, paths);
        // In text order of the keys, where "1023" comes before "12".
        const QStringList expected{"1023=Fenêtre", "12=Mur porteur", "20=Toit"};
        QCOMPARE(table(tectora.enumeration_translations.value("13")), expected);
        QCOMPARE(table(tectora.enumeration_translations.value("OBJ")), expected);

        // Without the file the tables stay as they were.
        QVERIFY(QFile::remove(paths->std_obj000));
        hosttest::open_installation(tectora, paths);
        QCOMPARE(table(tectora.enumeration_translations.value("13")), expected);
    }

    void favourites()
    {
        {
            // Runs in its own block with no settings changed, so it sees the built-in lists; the
            // object is gone before the file is written.
            TectoraDatas tectora("FR");
            tectora.favorite_loading();
            QCOMPARE(tectora.component_favorite_list, (QStringList{"96", "120", "202", "209", "267"}));
            QCOMPARE(tectora.formula_favorite_list, (QStringList{"99", "220", "221", "222", "223", "229"}));
        }
        // Reads the whole configuration first and changes one list, so the other entries are
        // written back as they were.
        auto config = settings_read(attribute_config_file);
        // Gives 7, 83, 209: "083" loses its zero, the repeated "209" counts once, "abc" and
        // "123456" are refused, and the plain number 7 is accepted beside the strings. Sorting is
        // by value; as text, "209" would come first.
        config["material"] = nlohmann::ordered_json::array({"209", "083", "abc", "209", "123456", 7});
        QVERIFY(settings_save(attribute_config_file, config));
        TectoraDatas tectora("FR");
        tectora.favorite_loading();
        QCOMPARE(tectora.material_favorite_list, (QStringList{"7", "83", "209"}));
        QVERIFY(QFile::remove(tqe_settings_path() + attribute_config_file + ".ini"));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated meta-object code has to be
// included after it. Without that include the program does not link.
QTEST_MAIN(TestLists)
#include "test_lists.moc"
