// Registry values in both views, language names, opening files and folders
// through the desktop, icon images and folder display names.
#include "foundation/main_datas_folders.h"
#include "foundation/tools_registry.h"
#include "platform/registry.h"
#include "resources/resources_init.h"
#include "support/scripted_messages.h"
#include "support/test_env.h"

#include <QDir>
#include <QtTest>

// The tests that need files build their own TestHome, so the state they share is the process-wide
// registry singleton, which the first test loads and cleanupTestCase empties, and the resources
// set up in initTestCase. Scripted messages and the recording opener are locals, so their counts
// start at zero in the tests that use them.
class TestRegistryHelpers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test: the image rows further down expect paths under :/Images/.
    void initTestCase() { quillon_resources_init(); }
    // The registry outlives the test that loaded it, and QtTest calls this slot even when a test
    // has failed.
    void cleanupTestCase() { platform::Registry::instance().clear(); }

    void registry_values_in_both_views()
    {
        testsupport::TestHome home;
        const QString file = home.path() + "registry.json";
        // The raw string keeps both backslashes of a pair, and JSON then decodes them to one. The
        // keys built below from ordinary C++ literals hold single backslashes too, so the two
        // spellings meet.
        QVERIFY(testsupport::write_file(file, R"({
  "HKEY_LOCAL_MACHINE": {
    "default": {
      "SOFTWARE\\HALVERN\\Tectora\\2025.0\\InstallRoot": {"ProgramName": "tectora.bin", "Build": 42},
      "SOFTWARE\\HALVERN\\Tectora\\2025.0\\Settings": {}
    },
    "other": {
      "SOFTWARE\\HALVERN\\Tectora\\2025.0\\Settings": {"Language": "fra", "Path": {"expand": "%TEMP%\\x"}},
      "SOFTWARE\\HALVERN\\Tectora\\2025.0\\InstallRoot": {"ProgramName": "other.bin"}
    }
  },
  "HKEY_CURRENT_USER": {"default": {"Software\\Halvern": {"Language": "deu"}}, "other": {}}
})"));
        QVERIFY(platform::Registry::instance().load(file));
        const QString root = "SOFTWARE\\HALVERN\\Tectora\\2025.0\\";
        // ProgramName stands in both views and the default one wins: tectora.bin, not other.bin.
        QCOMPARE(registry_find_value(root + "InstallRoot", "ProgramName"), QVariant("tectora.bin"));
        QCOMPARE(registry_find_value(root + "InstallRoot", "Build").toInt(), 42);
        // The default view has this key but no Language value, so the search must go on to the
        // other view for the value and not stop at the first key found.
        QCOMPARE(registry_find_value(root + "Settings", "Language"), QVariant("fra"));
        // An expandable value comes back as written, with %TEMP% still in it.
        QCOMPARE(registry_find_value(root + "Settings", "Path"), QVariant("%TEMP%\\x"));
        // A missing value and a missing key give the same result, a QVariant holding an empty
        // string, so a caller cannot tell them apart.
        QCOMPARE(registry_find_value(root + "Settings", "Country"), QVariant(QString()));
        QCOMPARE(registry_find_value(root + "Missing", "Language"), QVariant(QString()));
        QCOMPARE(registry_find_value("Software\\Halvern", "Language", platform::Hive::CurrentUser), QVariant("deu"));
        // Without a hive the search covers HKEY_LOCAL_MACHINE alone: "deu", just found under the
        // current user, is not seen here.
        QCOMPARE(registry_find_value("Software\\Halvern", "Language"), QVariant(QString()));
    }

    void language_of_a_code_or_title_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("code");
        QTest::newRow("code") << "DE" << "DE";
        QTest::newRow("lower-case code") << "de" << "DE";
        QTest::newRow("title") << "Deutsch" << "DE";
        QTest::newRow("upper-case title") << "DEUTSCH" << "DE";
        QTest::newRow("accented title") << "français" << "FR";
        QTest::newRow("Cyrillic title") << "русский" << "RU";
        // Slovenščina is one letter away from Slovenčina, the Slovak name of Slovak, so a loose
        // comparison of titles could give the wrong code.
        QTest::newRow("close titles") << "Slovenščina" << "SL";
        // A code that is not in the list is not passed through: like the empty text, it falls back
        // to English.
        QTest::newRow("unknown code") << "PT" << "EN";
        QTest::newRow("empty") << "" << "EN";
    }
    void language_of_a_code_or_title()
    {
        QFETCH(QString, given);
        QFETCH(QString, code);
        QCOMPARE(convertir_langue(given), code);
    }

    // The desktop gets a file URL of the very file, never a command line.
    void open_file_through_the_desktop()
    {
        testsupport::TestHome home;
        // Space, ampersand, semicolon and apostrophes all mean something to a shell; the path must
        // come back from the URL unchanged.
        const QString odd = home.path() + "Devis & plans/Mur ; porteur 'A'.xml";
        QVERIFY(testsupport::write_file(odd, "<x/>"));
        testsupport::RecordingOpener opener;
        testsupport::ScriptedMessages messages;
        open_file(odd);
        QCOMPARE(opener.urls().size(), 1);
        QVERIFY(opener.urls().at(0).isLocalFile());
        QCOMPARE(opener.urls().at(0).toLocalFile(), odd);

        open_file(QString());  // no path: a log line only
        // The answer is queued before the call that needs it. Of the three open_file calls only
        // the absent file shows a message, hence one opened URL and one message at the end.
        messages.answer(MessageButton::Ok);
        open_file(home.path() + "absent.xml");
        QCOMPARE(opener.urls().size(), 1);
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().at(0).message,
                 "Le fichier " + home.path() + "absent.xml n'existe pas, impossible de l'ouvrir, désolé");
    }

    void open_folder_through_the_desktop()
    {
        testsupport::TestHome home;
        QVERIFY(QDir().mkpath(home.path() + "Catalogues 2025"));
        QVERIFY(testsupport::write_file(home.path() + "a.xml", "<x/>"));
        testsupport::RecordingOpener opener;
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok).answer(MessageButton::Ok).answer(MessageButton::Ok);

        open_folder(home.path() + "Catalogues 2025/");
        QCOMPARE(opener.urls().size(), 1);
        // The trailing slash of the argument is gone from the URL.
        QCOMPARE(opener.urls().at(0).toLocalFile(), home.path() + "Catalogues 2025");

        // None of these four calls opens anything, so the URL count stays at one. Three messages
        // are shown, the first for the empty path and the second for the absent folder.
        open_folder("");
        open_folder(home.path() + "absent");
        open_folder(home.path() + "a.xml");
        open_folder(QString());
        QCOMPARE(opener.urls().size(), 1);
        QCOMPARE(messages.calls().size(), 3);
        QCOMPARE(messages.calls().at(0).message, QString("Aucun chemin défini."));
        QCOMPARE(messages.calls().at(1).message,
                 "Le dossier : " + home.path() + "absent n'existe pas, impossible de l'ouvrir, désolé");
        QCOMPARE(messages.calls().at(1).options.details.toString(), "folder_path : " + home.path() + "absent");
    }

    void image_of_an_icon_name_data()
    {
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("image");  // "<icons>" stands for the icons folder, "<home>" for the test home

        QTest::newRow("French name of a program icon") << QVariant("Cuisine") << "material.png" << "<icons>icon_1.png";
        // Folder and extension are dropped before the lookup, with Windows separators too:
        // C:\old\aide.png is looked up as "aide" and gives icon_2.
        QTest::newRow("French name in a path") << QVariant("C:\\old\\aide.png") << "" << "<icons>icon_2.png";
        QTest::newRow("unlisted name, no file") << QVariant("inconnu") << "material.png" << ":/Images/material.png";
        QTest::newRow("default lower-cased") << QVariant("inconnu") << "Material.PNG" << ":/Images/material.png";
        // With neither a match nor a default, the name itself is returned.
        QTest::newRow("unlisted name, no default") << QVariant("inconnu") << "" << "inconnu";
        QTest::newRow("resource path") << QVariant(":/Images/folder.png") << "material.png" << ":/Images/folder.png";
        QTest::newRow("resource name") << QVariant("attribute_model_show.svg") << "material.png"
                                       << ":/Images/attribute_model_show.svg";
        QTest::newRow("existing file") << QVariant("<home>mon icône.png") << "material.png" << "<home>mon icône.png";
        QTest::newRow("not a text") << QVariant(12) << "component.png" << ":/Images/component.png";
        QTest::newRow("not a text, no default") << QVariant(12) << "" << "";
        QTest::newRow("empty name") << QVariant("") << "material.png" << ":/Images/material.png";
    }
    void image_of_an_icon_name()
    {
        QFETCH(QVariant, name);
        QFETCH(QString, fallback);
        QFETCH(QString, image);
        testsupport::TestHome home;
        QVERIFY(testsupport::write_file(home.path() + "mon icône.png", "png"));
        // The rows are built before any TestHome exists, so they carry placeholders that are
        // filled in here. The text is taken by value because replace() edits it in place.
        const auto expand = [&home](QString text) {
            return text.replace("<icons>", icons_path()).replace("<home>", home.path());
        };
        // Only texts are expanded: toString() would turn the number 12 into "12", and the "not a
        // text" rows would no longer test a number.
        if (name.userType() == QMetaType::QString)
            name = expand(name.toString());
        QCOMPARE(recherche_image(name, fallback), expand(image));
    }

    void folder_display_name()
    {
        testsupport::TestHome home;
        const QString folder = home.path() + "Etc/Xml/Quillon/";
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(customize_folder_name_apply(folder, "Quillon 2025 - ETC", true));
        const QByteArray expected = "[.ShellClassInfo]\r\n    LocalizedResourceName=Quillon 2025 - ETC\r\n"
                                    "    IconResource=" + tqe_exe_path().toUtf8() + ",0";
        // The bytes are compared whole, so the CRLF line ends and the absence of one after the
        // last line count as well.
        QCOMPARE(testsupport::read_file(folder + "desktop.ini"), expected);
        // Written again over the previous one.
        QVERIFY(customize_folder_name_apply(folder.chopped(1), "Quillon 2025 - STD"));
        // chopped(1) took the trailing slash off the folder, yet the same desktop.ini was
        // rewritten: both spellings are accepted.
        QVERIFY(testsupport::read_file(folder + "desktop.ini").contains("Quillon 2025 - STD"));

        QVERIFY(customize_folder_name_remove(folder));
        QVERIFY(!QFile::exists(folder + "desktop.ini"));
        // A second removal finds no file and reports false.
        QVERIFY(!customize_folder_name_remove(folder));

        // A missing folder is refused, not created.
        QVERIFY(!customize_folder_name_apply(home.path() + "absent/", "X"));
        QVERIFY(!QFile::exists(home.path() + "absent/desktop.ini"));
        QVERIFY(!customize_folder_name_remove(home.path() + "absent/"));
    }
};

QTEST_MAIN(TestRegistryHelpers)
#include "test_registry_helpers.moc"
