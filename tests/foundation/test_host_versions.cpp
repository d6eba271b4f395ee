// The rules of the Tectora versions as one table: the decimal separator, the
// old formula names, the project files, which installations are taken, the
// order of the versions (99 first, yet the default only when alone) and the
// default and project versions among those installed; and the decimal values
// of each version as the formatter writes them.
#include "foundation/host_versions.h"
#include "foundation/main_datas.h"
#include "foundation/tools_format.h"
#include "foundation/tools_rooms.h"

#include <QtTest>

// Installed versions are passed in as lists of names, so no row needs a real installation, and the
// slots share no state.
class TestHostVersions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a version name and every rule expected for it. Refused names have rows too,
    // because the rule functions must still answer for them: a decimal point, no features and no
    // catalog folder.
    void rules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("one");  // "1" formatted for the version
        QTest::addColumn<bool>("old_formulas");
        QTest::addColumn<bool>("project_files");
        QTest::addColumn<bool>("marks_open_projects");
        QTest::addColumn<QString>("catalog_folder");
        QTest::newRow("2021") << "2021" << false << "1.000" << false << false << false << "";
        QTest::newRow("2022") << "2022" << true << "1,000" << true << false << false << "VUVUdurivi";
        QTest::newRow("2022 verification") << "2022_verif" << true << "1,000" << true << false << false << "VUVUdurivi";
        QTest::newRow("2023") << "2023" << true << "1,000" << false << false << false << "Quillon";
        QTest::newRow("2023 verification") << "2023_verif" << true << "1,000" << false << false << false << "Quillon";
        // Project files begin with 2024, but marking open projects begins with 2025; the two rules
        // are separate and this row keeps them apart.
        QTest::newRow("2024") << "2024" << true << "1.000" << false << true << false << "Quillon";
        QTest::newRow("2025") << "2025" << true << "1.000" << false << true << true << "Quillon";
        QTest::newRow("2025 verification") << "2025_verif" << true << "1.000" << false << true << true << "Quillon";
        QTest::newRow("2026") << "2026" << true << "1.000" << false << true << true << "Quillon";
        // A year beyond the recent ones is accepted with the same rules as 2026, so a new yearly
        // release works before it gets rules of its own.
        QTest::newRow("a later year") << "2031" << true << "1.000" << false << true << true << "Quillon";
        // Acceptance is not a simple lower limit: 99 is taken although it is far below 2022, while
        // 98 is refused.
        QTest::newRow("test installation") << "99" << true << "1.000" << false << false << false << "Quillon";
        QTest::newRow("98") << "98" << false << "1.000" << false << false << false << "";
        QTest::newRow("no version") << "" << false << "1.000" << false << false << false << "";
        QTest::newRow("no number") << "verif" << false << "1.000" << false << false << false << "";
    }
    void rules()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QFETCH(QString, one);
        QFETCH(bool, old_formulas);
        QFETCH(bool, project_files);
        QFETCH(bool, marks_open_projects);
        QFETCH(QString, catalog_folder);
        // The pointer is null for a refused name, which is why the last two comparisons test it
        // before reading a field.
        const HostVersion* version = host_version(name);
        QCOMPARE(version != nullptr, accepted);
        // Takes the number before the underscore: 2025_verif gives 2025. An empty name or one
        // without a number gives 0, which is refused.
        QCOMPARE(host_version_accepted(name.section('_', 0, 0).toInt()), accepted);
        // The second character of the formatted 1 is the separator itself, so the same column
        // checks both the rule and the formatter.
        QCOMPARE(host_decimal_separator(name), one.at(1));
        QCOMPARE(format_float_value("1", name), one);
        // The input is written with the other separator, so it must be converted and not just
        // copied: 2023 gets 2.5 and writes 2,500, 2024 gets 2,5 and writes 2.500.
        QCOMPARE(format_float_value(one == "1,000" ? "2.5" : "2,5", name), QString("2") + one.at(1) + "500");
        QCOMPARE(host_old_formulas(name), old_formulas);
        QCOMPARE(host_project_files(name), project_files);
        QCOMPARE(version && version->marks_open_projects, marks_open_projects);
        QCOMPARE(version ? version->catalog_folder : QString(), catalog_folder);
    }

    void the_table_starts_at_the_oldest_version()
    {
        // The smallest accepted version is a constant elsewhere; this keeps it equal to the first
        // entry of the table, which must stay at the front.
        QCOMPARE(host_versions().first().number, first_tectora_version_int);
        // Written out in full, oldest first and without the test installation, so a change to the
        // list of years has to be made here as well.
        QCOMPARE(host_recent_years(), (QStringList{"2022", "2023", "2024", "2025", "2026"}));
    }

    // The project version expected in these rows is the oldest installed plain name whose version
    // has project files, not the newest. It is empty when none qualifies.
    void order_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("newest_first");
        QTest::addColumn<QStringList>("candidates");  // for the host's default catalog, in order
        QTest::addColumn<QString>("default_version");
        QTest::addColumn<QString>("project_version");
        QTest::newRow("none") << QStringList{} << QStringList{} << QStringList{} << "" << "";
        // 99 leads the sorted list but is not a candidate, so 2025_verif becomes the default. For
        // projects the verification doesn't count, and of 2025 and 2024 the older is taken.
        QTest::newRow("99 sorts first, yet is passed over")
            << QStringList{"2024", "2025", "99", "2025_verif"} << QStringList{"99", "2025_verif", "2025", "2024"}
            << QStringList{"2025_verif", "2025", "2024"} << "2025_verif" << "2024";
        QTest::newRow("99 alone") << QStringList{"99"} << QStringList{"99"} << QStringList{"99"} << "99" << "";
        // With two test installations neither is alone, so there is no candidate; the default then
        // falls back to the first name of the sorted list.
        QTest::newRow("only test installations: none has the default catalog, the newest is the default")
            << QStringList{"99", "99_verif"} << QStringList{"99_verif", "99"} << QStringList{} << "99_verif" << "";
        QTest::newRow("before project files")
            << QStringList{"2022", "2023"} << QStringList{"2023", "2022"} << QStringList{"2023", "2022"} << "2023"
            << "";
        // 2024_verif is older and 2024 has project files, yet the name is not a plain one, so 2025
        // is taken.
        QTest::newRow("a verification installation has no projects folder of its own")
            << QStringList{"2025", "2024_verif"} << QStringList{"2025", "2024_verif"}
            << QStringList{"2025", "2024_verif"} << "2025" << "2025";
        QTest::newRow("the plain name is older than its verification")
            << QStringList{"2025_verif", "2025"} << QStringList{"2025_verif", "2025"}
            << QStringList{"2025_verif", "2025"} << "2025_verif" << "2025";
        QTest::newRow("a later year") << QStringList{"2026", "2023"} << QStringList{"2026", "2023"}
                                      << QStringList{"2026", "2023"} << "2026" << "2026";
    }
    void order()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, newest_first);
        QFETCH(QStringList, candidates);
        QFETCH(QString, default_version);
        QFETCH(QString, project_version);
        QCOMPARE(host_versions_newest_first(installed), newest_first);
        // The order of the names as texts, as every list of versions was sorted.
        QStringList as_texts = installed;
        // Descending text order puts 99 before the years because 9 sorts after 2, and 2025_verif
        // before 2025 because a longer name sorts after its own beginning.
        std::sort(as_texts.begin(), as_texts.end(), std::greater<QString>());
        // Checks the row's own expectation against the plain text sort, so a mistyped row can't
        // redefine the order.
        QCOMPARE(newest_first, as_texts);
        QCOMPARE(host_default_candidates(installed), candidates);
        QCOMPARE(host_default_version(installed), default_version);
        QCOMPARE(host_project_version(installed), project_version);
        // The order given never matters.
        QCOMPARE(host_default_version(newest_first), default_version);
    }

    // A catalog's default version: the oldest installed name its path file's
    // full name holds as a word of its own, else the default.
    void path_default_data()
    {
        // Where a path names no installed version, the expected value is the default from the
        // order rules above.
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        const QString plain = "/data/Catalogues/TQE_settings/Murs_path.ini";
        // The path holds 2025, but a name counts when it is installed; with nothing installed the
        // answer is empty.
        QTest::newRow("none installed") << QStringList{} << "/data/2025/TQE_settings/Murs_path.ini" << "";
        QTest::newRow("nothing in the path") << QStringList{"2023", "2025"} << plain << "2025";
        QTest::newRow("nothing in the path, 99 passed over") << QStringList{"99", "2023"} << plain << "2023";
        QTest::newRow("a name in the path")
            << QStringList{"2025", "2024", "2023"} << "/data/Catalogues 2024/TQE_settings/Murs_path.ini" << "2024";
        // Age decides, not the place in the path: 2025 comes first there and 2023 still wins.
        QTest::newRow("two names: the oldest")
            << QStringList{"2025", "2023"} << "/data/De 2025 vers 2023/TQE_settings/Murs_path.ini" << "2023";
        // 99 is passed over as a default, but a path that names it outright selects it.
        QTest::newRow("99 in the path") << QStringList{"99", "2025"} << "/data/Essai 99/TQE_settings/M_path.ini"
                                        << "99";
        QTest::newRow("a name not installed") << QStringList{"2025", "2023"}
                                              << "/data/Catalogues 2024/TQE_settings/Murs_path.ini" << "2025";
        // A name counts only as a word of its own within a folder's name.
        QTest::newRow("the verification's folder names the verification")
            << QStringList{"2025_verif", "2025"} << "/data/Tests 2025_verif/TQE_settings/M_path.ini" << "2025_verif";
        QTest::newRow("a verification's folder names no plain version")
            << QStringList{"2025", "2023"} << "/data/2023_verif/TQE_settings/M_path.ini" << "2025";
        QTest::newRow("a folder named as the version")
            << QStringList{"2025", "2023"} << "/data/2023/TQE_settings/M_path.ini" << "2023";
        QTest::newRow("the program's name before the version")
            << QStringList{"2025", "2023"} << "/data/Tectora 2023/TQE_settings/M_path.ini" << "2023";
        // The letters before 99 make it part of a longer word. A plain substring search would take
        // the user's home folder for a version.
        QTest::newRow("a user's name ending in 99") << QStringList{"99", "2025"}
                                                    << "/home/jo99/Catalogues/TQE_settings/M_path.ini" << "2025";
        QTest::newRow("a longer number") << QStringList{"2025", "2023"}
                                         << "/data/Devis 20231/TQE_settings/M_path.ini" << "2025";
        QTest::newRow("a word before the number") << QStringList{"2025", "2023"}
                                                  << "/data/v2023/TQE_settings/M_path.ini" << "2025";
        // The first 99, in jo99, is no separate word; the search has to go on to the later one
        // instead of stopping at the failed match.
        QTest::newRow("a name met late in the path") << QStringList{"99", "2025"}
                                                     << "/home/jo99/Essai 99/TQE_settings/M_path.ini" << "99";
        // Dots and dashes end a word, unlike the underscore.
        QTest::newRow("separated by dots and dashes") << QStringList{"2025", "2023"}
                                                      << "/data/ver.2023-b/TQE_settings/M_path.ini" << "2023";
    }
    void path_default()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(host_path_default_version(path, installed), expected);
    }

    // What code without host data assumes is the default among the table's
    // own versions, so the room defaults of the attribute groups and the
    // room favourites made at start write their factors alike.
    void fallback_is_the_tables_default()
    {
        const QString fallback = host_fallback_version();
        // The fallback must be in the table and must not be an entry that is a default just when
        // alone, such as 99.
        QVERIFY(host_version(fallback) && !host_version(fallback)->only_when_alone);
        // No other eligible entry may be newer, so adding a later year to the table moves the
        // expected fallback with it.
        for (const HostVersion& version : host_versions()) {
            if (!version.only_when_alone)
                QVERIFY(!host_version_newer(QString::number(version.number), fallback));
        }
        // The room defaults hold their factors as already formatted text, so the separator was
        // chosen when they were built.
        const QString factor = QString::fromStdString(get_room_defaut_dict("FR")["Balcon"]["266"].get<std::string>());
        QCOMPARE(factor, QString("1.000"));
        // The attribute defaults build their factors separately; comparing them with the room's
        // text shows a difference in separator, such as 1,000 against 1.000, that equal numbers
        // would hide.
        QCOMPARE(attribute_val_default_room().value("266"), factor);
        QCOMPARE(attribute_val_default_room().value("264"), factor);
    }
};

// Runs without creating an application object, which these table and text rules don't need.
QTEST_APPLESS_MAIN(TestHostVersions)
#include "test_host_versions.moc"
