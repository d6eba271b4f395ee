// The main menu and the small menus of the main window, the commands behind
// them, the window title, the action-bar icon sizes and the placement rules.
#include "app/bar_action.h"
#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "app_env.h"
#include "catalog/change_access.h"
#include "catalog/widgets/catalog_manage.h"
#include "conversion/widgets/catalog_updater_widget.h"
#include "foundation/main_datas_folders.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/tools_excel.h"
#include "foundation/widgets/message.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "support/form_access.h"
#include "support/menu_entries.h"
#include "support/scripted_dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QWidgetAction>
#include <QtTest>

namespace {

// The entries of a menu: texts, "----" for separators, "# <text>" for title
// rows, "[off]" after an entry that is off.
QStringList entries(const QMenu* menu)
{
    return testsupport::menu_entries(menu);
}

// Looks for a direct child by object name, so a menu nested deeper is not found. The result is
// null when the submenu was not built, and resetMenu relies on that to tell an absent submenu from
// an empty one.
QMenu* sub_menu(const QMenu* menu, const QString& name)
{
    return menu->findChild<QMenu*>(name, Qt::FindDirectChildrenOnly);
}

// Returns the first action whose text equals the given text exactly, accents included, or null
// when there is none. It does not descend into submenus, so an entry of a submenu needs that
// submenu passed in.
QAction* entry(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

}  // namespace

// Qt Test runs these slots in the order of their declaration, and a slot with a matching _data
// slot runs once for each of its rows. There is no shared setup: tests that need a window build
// their own environment, settings and Mainwindow, so no state has to survive from one slot to the
// next.
class TestMenus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuTitreProjet_data();
    void menuTitreProjet();
    void backupRestore_data();
    void backupRestore();
    void startPlacement_data();
    void startPlacement();
    void stateChangeSize_data();
    void stateChangeSize();
    void translationFile();
    void mainMenu();
    void resetMenu_data();
    void resetMenu();
    void recentMenu();
    void recentMenuTellsSameNamesApart_data();
    void recentMenuTellsSameNamesApart();
    void openers();
    void exportExcel();
    void windowTitle();
    void iconSizes_data();
    void iconSizes();
    void statusMenu();
    void projectCommands();
};

// The expected title is the name of the folder that ends in .prj, without that ending, then an
// arrow and the file name. Both separators are covered, so the function has to split backslash
// paths on any platform.
void TestMenus::menuTitreProjet_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("project, Windows path") << "D:\\Projets\\Maison.prj\\Xml\\Quillon\\Cat.xml" << "Maison --> Cat.xml";
    QTest::newRow("project, program path") << "/home/u/Projets/Villa.prj/Xml/Quillon/Base.xml" << "Villa --> Base.xml";
    QTest::newRow("plain folder") << "C:\\Catalogues\\Base.xml" << "Base.xml";
    // The .prj folder has no name of its own here, so there is nothing to put before the arrow and
    // the file name stands alone.
    QTest::newRow("right after the drive root") << "C:\\.prj\\Xml\\Base.xml" << "Base.xml";
    QTest::newRow("right after the root") << "/.prj/Base.xml" << "Base.xml";
    // The project folder opens the path with no separator before it. It then does not count as a
    // project, although it has the name Villa.
    QTest::newRow("no folder before it") << "Villa.prj/Base.xml" << "Base.xml";
    // With nested projects the outer one gives the name: One is used and Two is ignored.
    QTest::newRow("first of two projects") << "/a/One.prj/b/Two.prj/Base.xml" << "One --> Base.xml";
}

void TestMenus::menuTitreProjet()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(Mainwindow::menu_titre_projet(path), title);
}

// A copy counts when its name is the catalog name, alone or followed by " - " and a two-digit
// number, with the .xml ending. The rows vary one part of that rule at a time.
void TestMenus::backupRestore_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("available");
    // With an empty list the loop in the test writes nothing, so the backup folder itself does not
    // exist and the answer must still be a plain false.
    QTest::newRow("no backup folder") << QStringList() << false;
    QTest::newRow("latest copy") << QStringList{"Demo.xml"} << true;
    QTest::newRow("numbered copy") << QStringList{"Demo - 03.xml"} << true;
    QTest::newRow("number that is not one") << QStringList{"Demo - xx.xml"} << false;
    // Demo2 begins with Demo, so a mere prefix match would wrongly accept this copy.
    QTest::newRow("another catalog's copy") << QStringList{"Demo2 - 01.xml"} << false;
    QTest::newRow("names without regard to case") << QStringList{"DEMO - 02.XML"} << true;
    // One digit is refused where 03 is accepted, so the width of the number is part of the rule.
    QTest::newRow("one-digit number") << QStringList{"Demo - 1.xml"} << false;
    QTest::newRow("unrelated file") << QStringList{"Autre.xml", "Demo.txt"} << false;
}

void TestMenus::backupRestore()
{
    QFETCH(QStringList, files);
    QFETCH(bool, available);
    QTemporaryDir folder;
    // The catalog folder is passed with its closing slash, and the backup folder name is appended
    // straight after it.
    const QString catalog_folder = folder.path() + QStringLiteral("/");
    for (const QString& file : files)
        QVERIFY(testsupport::write_file(catalog_folder + QStringLiteral("backup/") + file, "<x/>"));
    QCOMPARE(Mainwindow::backup_restore_available(catalog_folder, QStringLiteral("Demo")), available);
}

// Each row gives the screens twice, as usable areas and as full areas, and the two lists must keep
// the same order because one index serves both. The wanted width is cut to the screen width and
// the wanted height to the full height less 71, while the centre is taken from the usable area.
void TestMenus::startPlacement_data()
{
    QTest::addColumn<QList<QRect>>("available");
    QTest::addColumn<QList<QRect>>("full");
    QTest::addColumn<int>("primary");
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<int>("posx");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("centre");
    const QList<QRect> one_full{QRect(0, 0, 1920, 1080)};
    const QList<QRect> one_available{QRect(0, 0, 1920, 1040)};
    // 875 is below the limit of 1080 - 71 = 1009 and 1275 is below 1920, so the stored size is
    // kept. The centre of the usable area is (959, 519), as QRect counts its last pixel as inside.
    QTest::newRow("defaults") << one_available << one_full << 0 << QSize(1275, 875) << 0 << QSize(1275, 875)
                              << QRect(0, 0, 1920, 1040).center();
    // Both sides are cut: 3000 becomes 1920, and 1200 becomes 1080 - 71 = 1009.
    QTest::newRow("larger than the screen") << one_available << one_full << 0 << QSize(3000, 1200) << 0
                                            << QSize(1920, 1009) << QRect(0, 0, 1920, 1040).center();
    const QList<QRect> two_full{QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)};
    const QList<QRect> two_available{QRect(0, 0, 1920, 1040), QRect(1920, 0, 2560, 1400)};
    // Position 2500 lies beyond the left edge 1920, which selects the second screen. The size is
    // then cut to that screen: 3000 to 2560, and 1500 to 1440 - 71 = 1369.
    QTest::newRow("second screen by its left edge") << two_available << two_full << 0 << QSize(3000, 1500) << 2500
                                                    << QSize(2560, 1369) << QRect(1920, 0, 2560, 1400).center();
    // Position -50 is left of both edges, 0 and 1920, so the primary index decides. It is 1 here,
    // not 0, so that falling back to the first screen in the list would fail the row.
    QTest::newRow("left of every screen: the primary one")
        << two_available << two_full << 1 << QSize(1275, 875) << -50 << QSize(1275, 875)
        << QRect(1920, 0, 2560, 1400).center();
    const QList<QRect> same_left_full{QRect(0, 0, 1920, 1080), QRect(0, 1080, 1280, 1024)};
    const QList<QRect> same_left_available{QRect(0, 0, 1920, 1040), QRect(0, 1080, 1280, 1000)};
    // Both screens start at 0, so position 10 matches either and the later one wins. The wanted
    // height of 1000 would fit the usable area exactly, but the limit is 1024 - 71 = 953, which
    // shows that the full area sets it.
    QTest::newRow("equal edges: the later screen") << same_left_available << same_left_full << 0 << QSize(1275, 1000)
                                                  << 10 << QSize(1275, 953) << QRect(0, 1080, 1280, 1000).center();
}

void TestMenus::startPlacement()
{
    QFETCH(QList<QRect>, available);
    QFETCH(QList<QRect>, full);
    QFETCH(int, primary);
    QFETCH(QSize, stored);
    QFETCH(int, posx);
    QFETCH(QSize, size);
    QFETCH(QPoint, centre);
    // The screens come in as arguments, so the rule can be checked for two screens on a machine
    // that has one or none.
    const StartPlacement placement =
        Mainwindow::start_placement(available, full, primary, stored.width(), stored.height(), posx);
    QCOMPARE(placement.size, size);
    QCOMPARE(placement.centre, centre);
}

void TestMenus::stateChangeSize_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("fitted");
    const QRect area(0, 0, 1000, 800);
    Q_UNUSED(area)
    QTest::newRow("fits") << QSize(900, 700) << QSize(900, 700);
    // A side that exceeds the area is set to nine tenths of it, not to its full length: 1200
    // becomes 900 of 1000, and 900 becomes 720 of 800.
    QTest::newRow("wider and taller") << QSize(1200, 900) << QSize(900, 720);
    // The two sides are judged apart. One pixel too many takes the width from 1001 down to 900,
    // while the height of 500 stays as it was.
    QTest::newRow("only wider") << QSize(1001, 500) << QSize(900, 500);
    QTest::newRow("only taller") << QSize(500, 801) << QSize(500, 720);
}

void TestMenus::stateChangeSize()
{
    QFETCH(QSize, window);
    QFETCH(QSize, fitted);
    // The expected sizes in the rows are worked out for this area of 1000 by 800, so changing it
    // means working out the rows again.
    QCOMPARE(Mainwindow::state_change_size(window, QRect(0, 0, 1000, 800)), fitted);
}

void TestMenus::translationFile()
{
    QTemporaryDir folder;
    const QString program = folder.path() + QStringLiteral("/");
    // The content does not matter, as the function is asked for a path and nothing loads the file
    // here.
    QVERIFY(testsupport::write_file(program + "translation/de.qm", "x"));
    QVERIFY(testsupport::write_file(program + "translation/en.qm", "x"));
    // The language code is upper case while the file name is lower case, which matters on file
    // systems that tell the two apart.
    QCOMPARE(Mainwindow::translation_file_path(program, QStringLiteral("DE")), program + "translation/de.qm");
    // There is no hr.qm in the folder, so the English file is the fallback.
    QCOMPARE(Mainwindow::translation_file_path(program, QStringLiteral("HR")), program + "translation/en.qm");
}

void TestMenus::mainMenu()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    // The settings have to be written before the window is built, because the window takes its
    // language and the catalog to load from them.
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    // Each call builds a new menu that the caller owns here, hence the unique_ptr and the later
    // resets.
    std::unique_ptr<MyContextMenu> menu(window.main_menu_creation());

    // No backup of the demo yet.
    const QStringList expected = {"Nouveau catalogue",
                                  "Importer une base de données",
                                  "----",
                                  "Ouvrir un catalogue",
                                  "Catalogues récents",
                                  "----",
                                  "Enregistrer",
                                  "Enregistrer sous",
                                  "----",
                                  "Modifier le chemin de données",
                                  "Mettre à jour les catalogues",
                                  "----",
                                  "Changer de langue",
                                  "Outils",
                                  "Tectora",
                                  "----",
                                  "Rechercher mise à jour",
                                  "Contacter support",
                                  "----",
                                  "A propos",
                                  "Aide",
                                  "----",
                                  "Quitter"};
    // The whole list is compared, so this also proves that the entry for restoring a backup is
    // absent, not merely off, while no backup exists.
    QCOMPARE(entries(menu.get()), expected);
    const QMenu* languages = sub_menu(menu.get(), QStringLiteral("langue_menu"));
    QVERIFY(languages);
    QCOMPARE(entries(languages), (QStringList{"Čeština", "Deutsch", "English", "Español", "Français", "Hrvatski",
                                              "Italiano", "Română", "Русский", "Slovenčina", "Slovenščina"}));
    QCOMPARE(menu->actions().at(0)->whatsThis(), QStringLiteral("TQE8745"));

    // After a save, the backup can be restored.
    QVERIFY(window.catalog->catalog_save_action());
    // The menu reflects the state at the moment it is built, so the one made before the save
    // cannot show the new entry and has to be built again.
    menu.reset(window.main_menu_creation());
    QVERIFY(entry(menu.get(), QStringLiteral("Restaurer une sauvegarde")));
    QVERIFY(entry(menu.get(), QStringLiteral("Restaurer une sauvegarde"))->isEnabled());

    // Choosing a language switches the interface.
    menu.reset(window.main_menu_creation());
    QAction* deutsch = entry(sub_menu(menu.get(), QStringLiteral("langue_menu")), QStringLiteral("Deutsch"));
    QVERIFY(deutsch);
    // Triggering the action runs its command before the call returns, so the new language can be
    // checked at once.
    deutsch->trigger();
    QCOMPARE(window.langue, QStringLiteral("DE"));
}

void TestMenus::resetMenu_data()
{
    QTest::addColumn<QString>("warnings");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("nothing remembered") << R"({"attributes_update": 0, "catalogs_updated": 0, "hierarchy_delete_item": 0})"
                                        << QStringList{"<none>"};
    QTest::newRow("delete question remembered")
        << R"({"attributes_update": 0, "catalogs_updated": 0, "hierarchy_delete_item": 1024})"
        << QStringList{"Afficher message : Hiérarchie = Demande avant suppression"};
    // The text puts hierarchy_delete_item first, yet the attributes entry is expected first. The
    // order of the entries therefore does not follow the order in which the text was written.
    QTest::newRow("two, in the order of the file's keys")
        << R"({"hierarchy_delete_item": 65536, "attributes_update": 2048, "catalogs_updated": 0})"
        << QStringList{"Afficher message : Attribut existant -> Mise à jour?",
                       "Afficher message : Hiérarchie = Demande avant suppression"};
    // A value other than zero under an unknown key is enough for the submenu to be created, but it
    // has no text to show, so the submenu stays empty.
    QTest::newRow("an unknown key only")
        << R"({"attributes_update": 0, "catalogs_updated": 0, "hierarchy_delete_item": 0, "autre": 2048})"
        << QStringList();
}

void TestMenus::resetMenu()
{
    QFETCH(QString, warnings);
    QFETCH(QStringList, shown);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    // The file is written after the start and before the menu is built, so the menu has to read
    // the answers at creation and not from a copy taken at start-up.
    QVERIFY(testsupport::write_file(tqe_settings_path() + QStringLiteral("warning_setting.ini"), warnings.toUtf8()));

    std::unique_ptr<MyContextMenu> menu(window.main_menu_creation());
    const QMenu* reset = sub_menu(menu.get(), QStringLiteral("reset_menu"));
    if (shown == QStringList{"<none>"}) {
        QVERIFY(!reset);
        // Seven is the number of separators in the full list of mainMenu. The missing submenu must
        // not leave an extra separator behind.
        QCOMPARE(entries(menu.get()).count(QStringLiteral("----")), 7);
        return;
    }
    QVERIFY(reset);
    QCOMPARE(entries(reset), shown);
    // The last row ends here, because taking the first action of an empty list is not allowed.
    if (shown.isEmpty())
        return;

    testsupport::ScriptedMessages messages;
    // The answer has to be queued before the trigger, as the message appears while the command is
    // still running.
    messages.answer(MessageButton::Ok);
    QAction* first = reset->actions().first();
    // The object name of the action is the key in the settings file. Checking for a value other
    // than zero first makes the zero at the end a real change.
    QVERIFY(settings_get(warning_setting_file, first->objectName()).get<int>() != 0);
    first->trigger();
    QCOMPARE(messages.calls().size(), 1);
    QCOMPARE(messages.calls().first().message, QStringLiteral("La remise à zéro du paramètre choisi est terminée"));
    QCOMPARE(settings_get(warning_setting_file, first->objectName()).get<int>(), 0);
}

void TestMenus::recentMenu()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    const QString project = env.sample() + QStringLiteral("2025/Data/PRJ/Maison Dupont.prj/Xml/Quillon/Demo.xml");
    const QString old = env.sample() + QStringLiteral("catalogs/Demo_2023.xml");
    // The list is saved oldest first and before the window exists, since the start-up load adds
    // the demo to it. Of the four saved paths two survive, Demo_2023.xml and the project, and with
    // the demo that makes three entries.
    QVERIFY(settings_save(cat_list_file, nlohmann::ordered_json::array(
                                             {old, env.sample() + "catalogs/Parti.xml", "ab", project})));
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());

    std::unique_ptr<MyContextMenu> menu(window.main_menu_creation());
    const QMenu* recent = sub_menu(menu.get(), QStringLiteral("recent_menu"));
    QVERIFY(recent);
    // Latest first; missing files and too short paths left out; the demo was
    // added by the start-up load.
    QCOMPARE(entries(recent), (QStringList{"Demo.xml", "Maison Dupont --> Demo.xml", "Demo_2023.xml"}));
    // The title is shortened, so the tooltip is where the full path can be read.
    QCOMPARE(recent->actions().at(1)->toolTip(), project);
}

void TestMenus::recentMenuTellsSameNamesApart_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("different names") << QStringList{"/a/Demo.xml", "/b/Bureau.xml"}
                                     << QStringList{"Demo.xml", "Bureau.xml"};
    // Only the titles that clash get a folder. Bureau.xml is unique and stays bare, although it
    // shares a folder with one of the two Demo.xml files.
    QTest::newRow("same names, last folders differ")
        << QStringList{"/srv/nord/Demo.xml", "/srv/sud/Demo.xml", "/srv/sud/Bureau.xml"}
        << QStringList{"Demo.xml (…/nord)", "Demo.xml (…/sud)", "Bureau.xml"};
    // The folder names contain brackets and a number themselves, which must come through unchanged
    // inside the added brackets.
    QTest::newRow("folder names with brackets")
        << QStringList{"/srv/Lot (1)/Demo.xml", "/srv/Lot (2)/Demo.xml"}
        << QStringList{"Demo.xml (…/Lot (1))", "Demo.xml (…/Lot (2))"};
    // The project prefix already makes the titles differ, so no folder is added even though both
    // file names are Demo.xml.
    QTest::newRow("projects named apart") << QStringList{"/p/Villa.prj/Demo.xml", "/p/Demo.xml"}
                                          << QStringList{"Villa --> Demo.xml", "Demo.xml"};
    // The project name, the file name and the last folder Xml are all equal, so the last folder
    // would not separate them and the whole folder path is shown.
    QTest::newRow("same project entries")
        << QStringList{"/a/Villa.prj/Xml/Demo.xml", "/b/Villa.prj/Xml/Demo.xml"}
        << QStringList{"Villa --> Demo.xml (/a/Villa.prj/Xml)", "Villa --> Demo.xml (/b/Villa.prj/Xml)"};
}

// Catalogs of one file name in several folders are told apart in the main
// menu as in the title bar's recent list.
void TestMenus::recentMenuTellsSameNamesApart()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, titles);
    QCOMPARE(Mainwindow::menu_recent_titles(paths), titles);
}

void TestMenus::openers()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    Qt::KeyboardModifiers held = Qt::ControlModifier;
    // The lambda holds a reference to held, so assigning to that variable changes which keys the
    // next command sees without any real key press.
    window.set_modifiers_provider([&held]() { return held; });

    {
        // Exactly Ctrl: the path goes to the clipboard.
        testsupport::RecordingOpener opener;
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        window.dossier_export_tqe();
        QCOMPARE(QGuiApplication::clipboard()->text(), tqe_export_path());
        // Copying the path takes the place of opening the folder, so nothing may reach the opener.
        QVERIFY(opener.urls().isEmpty());
        QCOMPARE(messages.calls().first().message, tqe_export_path() + QStringLiteral(" est désormais dans votre presse-papier!"));
    }
    {
        // Ctrl and Shift together: the folder opens.
        held = Qt::ControlModifier | Qt::ShiftModifier;
        testsupport::RecordingOpener opener;
        window.dossier_cat();
        QCOMPARE(opener.urls().size(), 1);
        // Canonical paths are compared because the temporary folder may be reached through a link
        // and a URL may differ in its closing slash.
        QCOMPARE(QFileInfo(opener.urls().first().toLocalFile()).canonicalFilePath(),
                 QFileInfo(env.sample() + QStringLiteral("catalogs")).canonicalFilePath());
        window.ouvrir_std();
        // The recorder keeps counting through the block, so two means one opening for each of the
        // two commands.
        QCOMPARE(opener.urls().size(), 2);
        QCOMPARE(QFileInfo(opener.urls().last().toLocalFile()).canonicalFilePath(),
                 QFileInfo(env.sample() + QStringLiteral("2025/Data/STD")).canonicalFilePath());
    }
}

void TestMenus::exportExcel()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    std::unique_ptr<MyContextMenu> menu(window.main_menu_creation());
    const QMenu* tools = sub_menu(menu.get(), QStringLiteral("outils_menu"));
    QVERIFY(tools);
    QAction* export_entry = entry(tools, QStringLiteral("Exporter vers Excel"));
    QVERIFY(export_entry);
    QVERIFY(export_entry->isEnabled());

    const QString target = env.home() + QStringLiteral("Exports/Demo.xlsx");
    // The folder is created beforehand so that the second block can write the file. In the first
    // block it also means the missing file is due to the cancel and not to a missing folder.
    QVERIFY(QDir().mkpath(env.home() + QStringLiteral("Exports")));
    {
        // A cancelled dialog writes nothing and says nothing.
        testsupport::ScriptedFileDialogs dialogs;
        // An empty path is how the scripted dialog reports that the user cancelled.
        dialogs.answer(QString());
        testsupport::ScriptedMessages messages;
        export_entry->trigger();
        QCOMPARE(dialogs.requests().size(), 1);
        const FileDialogRequest& request = dialogs.requests().first();
        QCOMPARE(request.kind, FileDialogRequest::SaveFile);
        QCOMPARE(request.title, application_title);
        QCOMPARE(request.filters.keys(), QStringList{"Fichier Excel"});
        QCOMPARE(request.filters.value(QStringLiteral("Fichier Excel")), QStringList{".xlsx"});
        QVERIFY(request.shortcuts.contains(tqe_export_path()));
        QVERIFY(request.start.startsWith(tqe_export_path()));
        QVERIFY(messages.calls().isEmpty());
        QVERIFY(!QFileInfo::exists(target));
    }
    {
        // A chosen file: the whole open catalog is written, and opened.
        testsupport::ScriptedFileDialogs dialogs;
        // The same action is used again, which also shows that a cancelled export leaves the entry
        // usable.
        dialogs.answer(target);
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        testsupport::RecordingOpener opener;
        export_entry->trigger();
        QCOMPARE(messages.calls().size(), 1);
        // The demo catalog's links are named as left out.
        const QStringList message = messages.calls().first().message.split('\n');
        // The message has several lines: the first reports success and the second lists the links
        // that were left out.
        QCOMPARE(message.value(0), QStringLiteral("L'export s'est correctement déroulé!"));
        QVERIFY2(message.value(1).startsWith(QStringLiteral("Liens non repris : ")), qPrintable(message.value(1)));
        QCOMPARE(opener.urls(), QList<QUrl>{QUrl::fromLocalFile(target)});
        // The loading window must be hidden again once the export has ended.
        QVERIFY(!window.loading->isVisible());
        auto book = excel_load_workbook(target);
        QVERIFY(book);
        const ExcelSheet* sheet = book->active_sheet();
        QVERIFY(sheet);
        QCOMPARE(sheet->value(1, 1).toString(), QStringLiteral("Type"));
        // The first top-level item of the tree is compared with row 2 of the sheet, because row 1
        // holds the headings. Its text is expected in column 4 and its type in column 1.
        QStandardItem* first = ui_of(window)->hierarchy->cat_model()->invisibleRootItem()->child(0);
        QVERIFY(first);
        QCOMPARE(sheet->value(2, 1).toString(), QStringLiteral("Folder"));
        QCOMPARE(sheet->value(2, 4).toString(), first->text());
        // This is a lower bound and not an exact count. It shows that the export goes well beyond
        // the first rows without tying the test to the precise size of the demo.
        QVERIFY(sheet->max_row() > 100);
    }
}

void TestMenus::windowTitle()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    {
        QFile file(env.demo());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A fixed file time makes the expected text exact. Qt needs the file open to set it, and
        // the block closes the file before the title reads the time.
        QVERIFY(file.setFileTime(QDateTime(QDate(2025, 3, 14), QTime(21, 5, 7)), QFileDevice::FileModificationTime));
    }
    const QString prefix = QStringLiteral("Tectora - Quillon Editor -- ") + window.catalog->catalog_path;
    window.catalog_load_title();
    QCOMPARE(window.windowTitle(), prefix + QStringLiteral(" -- Dernier enregistrement : 14-03-2025 - 21:05:07"));
    // Setting the field directly changes the date format without switching the interface, which is
    // why the words stay French. English puts the month first and uses a 12-hour clock, so
    // 21:05:07 becomes 09:05:07 PM.
    window.langue = QStringLiteral("EN");
    window.catalog_load_title();
    QCOMPARE(window.windowTitle(), prefix + QStringLiteral(" -- Dernier enregistrement : 03-14-2025 - 09:05:07 PM"));

    // The path is still set but the file is gone, which is the state of a catalog that was never
    // saved.
    QVERIFY(QFile::remove(env.demo()));
    window.catalog_load_title();
    QCOMPARE(window.windowTitle(), prefix + QStringLiteral(" -- Pas encore enregistré"));
    // Without a path the title is reduced to the program name, with no dashes left over.
    window.catalog->catalog_path.clear();
    window.catalog_load_title();
    QCOMPARE(window.windowTitle(), QStringLiteral("Tectora - Quillon Editor"));
}

// The arrow and title columns agree for three sizes and part at the largest, 21 against 22, so
// they have to be checked as separate values.
void TestMenus::iconSizes_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("title");
    QTest::newRow("small") << "1" << 20 << 33 << 13 << 13;
    QTest::newRow("medium") << "2" << 24 << 40 << 16 << 16;
    QTest::newRow("large") << "3" << 28 << 47 << 19 << 19;
    QTest::newRow("very large") << "4" << 32 << 54 << 21 << 22;
    // An unknown step gives the medium sizes, but the stored setting stays "7" and is not
    // corrected to "2".
    QTest::newRow("unknown: medium, kept as given") << "7" << 24 << 40 << 16 << 16;
}

void TestMenus::iconSizes()
{
    QFETCH(QString, step);
    QFETCH(int, icon);
    QFETCH(int, width);
    QFETCH(int, arrow);
    QFETCH(int, title);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    // The window starts with the small size, so in the rows other than the first the sizes checked
    // below can come only from the change made in this test.
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}, {"actionbar_size", "1"}});
    Mainwindow window;
    QVERIFY(window.started());
    QCOMPARE(ui_of(window)->library_bt->iconSize(), QSize(20, 20));

    std::unique_ptr<MyContextMenu> menu(window.actionbar_menu_creation());
    QCOMPARE(entries(menu.get()), (QStringList{"Petit icône", "Moyenne icône", "Grande icône", "Très grande icône"}));
    // The step is passed directly and not through a menu entry, as the menu has no entry for the
    // unknown step.
    window.actionbar_change_icon_size(step);
    const Ui_MainWindow* ui = ui_of(window);
    for (QPushButton* button : {ui->expand_all_bt, ui->material_add_bt, ui->paste_bt, ui->library_bt}) {
        QCOMPARE(button->iconSize(), QSize(icon, icon));
        QCOMPARE(button->minimumWidth(), width);
    }
    // The list buttons take the smaller arrow icon, and their height is capped at the height of
    // the title row.
    for (QPushButton* button : {ui->material_list_bt, ui->paste_list_bt}) {
        QCOMPARE(button->iconSize(), QSize(arrow, arrow));
        QCOMPARE(button->maximumHeight(), title);
    }
    // The title spans two buttons in width: with the medium size that is 2 * 40 = 80 by 16.
    QCOMPARE(ui->display_title->minimumSize(), QSize(2 * width, title));
    QCOMPARE(ui->edit_title->minimumHeight(), title);

    // The step is written back as given at the next settings save.
    window.app_save_datas();
    // Changing the size alone does not prove that it is stored, so the value is read back from the
    // settings after the save.
    QCOMPARE(apptest::AppEnv::stored("actionbar_size").get<QString>(), step);
}

void TestMenus::statusMenu()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    std::unique_ptr<MyContextMenu> menu(window.status_menu_creation());
    QCOMPARE(entries(menu.get()), (QStringList{"# Chemin de données", "Modifier le chemin de données",
                                               "Ouvrir le chemin de données", "# Catalogue",
                                               "Ouvrir le dossier du catalogue", "Ouvrir le catalogue"}));
    QVERIFY(window.statusBar()->currentMessage().startsWith(QStringLiteral("Tectora 2025 -- ")));

    // No catalog and no data folder: nothing to offer.
    window.catalog->catalog_path.clear();
    // Each path stands behind one group of the menu, so both are cleared to empty it. The menu
    // object is still created and has no actions, not even the title rows.
    window.tectora->catalog_user_path.clear();
    menu.reset(window.status_menu_creation());
    QVERIFY(menu->actions().isEmpty());
}

void TestMenus::projectCommands()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    // The rest of the test depends on this button, as its enabled state decides whether the update
    // can be started.
    QVERIFY(ui_of(window)->update_cat_bt->isEnabled());

    // A No at the save question copies the saved catalog, and the changes stay.
    window.catalog->catalog_modif_manage();
    {
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::No);
        // The key press goes to the window itself, so this checks the shortcut as well as the
        // command behind it.
        QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(boxes.calls().size(), 1);
        QCOMPARE(boxes.calls().first().message, QStringLiteral("Voulez-vous sauvegarder votre travail?"));
    }
    QVERIFY(window.catalog_updater_widget->isVisible());
    QCOMPARE(window.catalog_updater_widget->projects_models->rowCount(), 2);
    // The change mark has to survive the No, and the next block needs it too: without pending
    // changes there would be no question to cancel.
    QVERIFY(window.catalog->change_made());
    // The widget is closed here so that the check after the cancel shows it was not opened again,
    // rather than finding it still open.
    window.catalog_updater_widget->close();
    // Cancel stops the command.
    {
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::Cancel);
        window.catalogue_update();
    }
    QVERIFY(!window.catalog_updater_widget->isVisible());

    // The tree menu, the main menu and Ctrl+M follow the update button.
    std::unique_ptr<MyContextMenu> menu(window.main_menu_creation());
    QVERIFY(entry(menu.get(), QStringLiteral("Mettre à jour les catalogues"))->isEnabled());
    QVERIFY(entry(window.action_bar->hierarchie_menu_creation(), QStringLiteral("Mettre à jour les catalogues"))
                ->isEnabled());
    ui_of(window)->update_cat_bt->setEnabled(false);
    // The state of the entry is taken from the button when the menu is built, so a new menu is
    // needed after the button changes.
    menu.reset(window.main_menu_creation());
    QVERIFY(!entry(menu.get(), QStringLiteral("Mettre à jour les catalogues"))->isEnabled());
    QVERIFY(!entry(window.action_bar->hierarchie_menu_creation(), QStringLiteral("Mettre à jour les catalogues"))
                 ->isEnabled());
    {
        // No answer is queued: changes are still pending, and the command has to stop at the
        // disabled button before it comes to the save question.
        testsupport::ScriptedMessages nothing_asked;
        window.catalogue_update();
    }
    QVERIFY(!window.catalog_updater_widget->isVisible());
    ui_of(window)->update_cat_bt->setEnabled(true);

    // The restore window after a save; its No keeps the changes until a restore.
    CatalogChangeTestAccess::clear(window.catalog);
    QVERIFY(window.catalog->catalog_save_action());
    window.catalog->catalog_modif_manage();
    {
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::No);
        window.backup_restore_show();
    }
    // The window is found by its object name among the children of the main window, so the test
    // needs no access to a member that holds it.
    QWidget* restore = window.findChild<QWidget*>(QStringLiteral("BackupRestore"));
    QVERIFY(restore);
    QVERIFY(restore->isVisible());
    QVERIFY(window.catalog->change_made());
    restore->close();
}

// The macro supplies a main function with a QApplication, which the widgets need. The moc file is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestMenus)
#include "test_menus.moc"
