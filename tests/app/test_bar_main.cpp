// The title-bar commands and the recent-catalogs popup on a copy of the
// sample installation: categories and filters, removal, save as with its
// side files, and the save question of the open commands.
#include "app/bar_main.h"
#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "app_env.h"
#include "bar_support.h"
#include "catalog/catalog_files.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "host/tectora_manage.h"
#include "support/form_access.h"
#include "support/marking_translator.h"
#include "support/scripted_dialogs.h"
#include "support/unusual_files.h"

#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <memory>

// Drives the recent popup and the main window's bar commands from outside, then compares what they
// show with what they leave on disk. Two table-driven tests call static functions of the popup and
// need no installation. The others create an AppEnv first, write the settings or the catalog list
// into it, and then build the popup or the window, which read them. Where a command asks
// something, the answers are queued before it runs and the recorded messages are checked
// afterwards. Results are read back through the popup's filter model, the settings files and the
// catalog folders.
Q_DECLARE_METATYPE(QList<MessageButton>)

namespace {

// Flattens the two-level list into strings, so that one comparison covers titles, grouping and
// order. It reads the filter model, not the source, so rows the pattern hides are left out. A
// category gets the prefix "# ": STD 2025 with one catalog gives "# STD 2025", "Bureau".
QStringList shown_rows(const CatalogRecent& popup)
{
    QStringList rows;
    const QAbstractItemModel* model = popup.recent_filter;
    for (int row = 0; row < model->rowCount(); ++row) {
        // The text stands in column 1, but the child rows hang under the index of column 0. Asking
        // for the children of the column 1 index would miss them.
        const QModelIndex category = model->index(row, 1);
        rows.append(QStringLiteral("# ") + category.data().toString());
        const QModelIndex first = model->index(row, 0);
        for (int child = 0; child < model->rowCount(first); ++child)
            rows.append(model->index(child, 1, first).data().toString());
    }
    return rows;
}

// Returns the keys in the fixed order of the list below, which the expected lists must follow.
// isHidden() looks at the button's own state, whereas isVisible() also depends on its parents and
// would be false while the popup is not on screen.
QStringList visible_buttons(const CatalogRecent& popup)
{
    QStringList keys;
    for (const char* key : {"etc", "std", "demo", "other", "2022", "2023", "2024", "2025", "2026"}) {
        if (!popup.button(QLatin1String(key))->isHidden())
            keys.append(QLatin1String(key));
    }
    return keys;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row. No state is shared: a test
// that needs an installation makes its own AppEnv.
class TestBarMain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filterPattern_data();
    void filterPattern();
    void recentTitles_data();
    void recentTitles();
    void recentCategories();
    void recentRemoveRewritesList();
    void recentCategoriesFollowTheLanguage();
    void saveAs_data();
    void saveAs();
    void openCancelledKeepsChanges();
    void recentEntryCheckedBeforeLoad();
    void recentButtonAfterStart();
};

void TestBarMain::filterPattern_data()
{
    // Column "on" holds the keys of the checked buttons, categories and years mixed. The pattern
    // is compared as text, so its alternatives must come in exactly this order, and the demo title
    // must be escaped just as the tested function escapes it.
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<QString>("pattern");
    // Titles are taken literally.
    const QString demo = QRegularExpression::escape(QStringLiteral("CATALOGUE DE DÉMO"));
    // With everything on, 202X and 20XX join the five years as further endings a title may have.
    QTest::newRow("all on") << QStringList{"etc", "std", "demo", "other", "2022", "2023", "2024", "2025", "2026"}
                            << "^(ETC|STD|" + demo + "|AUTRE).*(2022|2023|2024|2025|2026|202X|20XX)$";
    // A year alone selects nothing: without a category the pattern is empty, and an empty regular
    // expression matches any title.
    QTest::newRow("no category: everything") << QStringList{"2024"} << "";
    // The test passes 2024 and 2025 as the demo years. Here 2023 is the year chosen, so 202X is
    // not added; in the next row 2024 is chosen and it is.
    QTest::newRow("demo without a demo year") << QStringList{"demo", "2023"} << "^(" + demo + ").*(2023)$";
    QTest::newRow("demo with its year") << QStringList{"demo", "2024"} << "^(" + demo + ").*(2024|202X)$";
    // Without a year the pattern ends after the categories, with neither ".*" nor "$", so a title
    // may end in anything.
    QTest::newRow("no year") << QStringList{"std", "other"} << "^(STD|AUTRE)";
}

// Puts just the checked keys into the map. The keys left out must count as off, which the rows
// with few buttons depend on.
void TestBarMain::filterPattern()
{
    QFETCH(QStringList, on);
    QFETCH(QString, pattern);
    QMap<QString, bool> states;
    for (const QString& key : on)
        states.insert(key, true);
    // The function is static and gets the demo years and both translated titles as arguments, so
    // it can be tested without a popup, a host or a language.
    QCOMPARE(CatalogRecent::recent_filter_pattern(states, {"2024", "2025"}, QStringLiteral("CATALOGUE DE DÉMO"),
                                                  QStringLiteral("AUTRE")),
             pattern);
}

void TestBarMain::recentTitles_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("different titles") << QStringList{"/a/Demo.xml", "/b/Bureau.xml"}
                                      << QStringList{"Demo", "Bureau"};
    // One title twice: the last folder, essai against copie, is enough to tell them apart, and the
    // ellipsis stands for the part of the path left out.
    QTest::newRow("last folders differ") << QStringList{"/home/jo/essai/Demo.xml", "/home/jo/copie/Demo.xml"}
                                         << QStringList{"Demo (…/essai)", "Demo (…/copie)"};
    // The last two folders, sample/catalogs, are the same for the three Demo entries, so the
    // titles reach back to run1, run2 and run3. Bureau lies under run1 too, but its title occurs
    // once and stays plain.
    QTest::newRow("as far back as they differ")
        << QStringList{"/srv/run1/sample/catalogs/Demo.xml", "/srv/run2/sample/catalogs/Demo.xml",
                       "/srv/run3/sample/catalogs/Demo.xml", "/srv/run1/sample/catalogs/Bureau.xml"}
        << QStringList{"Demo (…/run1/sample/catalogs)", "Demo (…/run2/sample/catalogs)",
                       "Demo (…/run3/sample/catalogs)", "Bureau"};
    // /x/cat has no folder left by which it could differ from the end of /y/x/cat. Both are then
    // shown in full, without the ellipsis.
    QTest::newRow("one folder inside the other") << QStringList{"/x/cat/Demo.xml", "/y/x/cat/Demo.xml"}
                                                 << QStringList{"Demo (/x/cat)", "Demo (/y/x/cat)"};
    QTest::newRow("titles compared with case") << QStringList{"/a/demo.xml", "/b/Demo.xml"}
                                               << QStringList{"demo", "Demo"};
}

// The titles come back in the order of the paths, one for one, so a caller can match them by
// position.
void TestBarMain::recentTitles()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, titles);
    QCOMPARE(CatalogRecent::recent_titles(paths), titles);
}

void TestBarMain::recentCategories()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    // Two catalogs outside the catalogs folder: one under Data/STD, which gets a category with its
    // year, and one in a project folder, which goes to the others although 2025 is in its path.
    const QString std_catalog = env.sample() + QStringLiteral("2025/Data/STD/Xml/Quillon/Bureau.xml");
    const QString deeper = env.sample() + QStringLiteral("2025/Data/PRJ/Maison Dupont.prj/Xml/Quillon/Demo.xml");
    // Five entries, two of which must be dropped: the number 42 is not a path, and Gone.xml does
    // not exist. The other three appear below, next to the two QVD rows, which do not come from
    // this list.
    QVERIFY(settings_save(cat_list_file, nlohmann::ordered_json::array(
                                             {std_catalog, env.demo(), 42, env.sample() + "catalogs/Gone.xml", deeper})));
    TectoraDatas tectora(QStringLiteral("FR"));
    CatalogRecent popup(&tectora);
    popup.recent_fill(env.demo());
    // Demo rows for both hosts, then the others, then STD 2025; the open
    // catalog is bold and locked; the dropped entries mark the list changed.
    // Two catalogs of one title show the end of their folders.
    QCOMPARE(shown_rows(popup), (QStringList{"# CATALOGUE DE DÉMO", "QVD 2023", "QVD 2025", "# AUTRE",
                                             "Demo (…/Quillon)", "Demo (…/catalogs)", "# STD 2025", "Bureau"}));
    QVERIFY(popup.change);
    // Of the nine buttons, those for a category or year present in the list are shown. There is no
    // row for etc, 2022, 2024 or 2026, so these stay hidden.
    QCOMPARE(visible_buttons(popup), (QStringList{"std", "demo", "other", "2023", "2025"}));
    // A button without rows must be off as well as hidden. Otherwise it would go on adding its key
    // to the pattern where the user can't see it.
    QVERIFY(!popup.button("etc")->isChecked());
    QVERIFY(!popup.button("2024")->isChecked());

    // STD only, year 2025: the STD row alone.
    popup.button("demo")->setChecked(false);
    popup.button("other")->setChecked(false);
    // setChecked() does not emit clicked(), so the slot is called by hand. Calling it once after
    // all the changes also means that the half-changed states are never filtered.
    popup.recent_button_clicked();
    QCOMPARE(shown_rows(popup), (QStringList{"# STD 2025", "Bureau"}));
    // Démo with only 2023: the demo category shows (2023 has a demo) with its 2023 row.
    popup.button("std")->setChecked(false);
    popup.button("demo")->setChecked(true);
    popup.button("2025")->setChecked(false);
    popup.recent_button_clicked();
    QCOMPARE(shown_rows(popup), (QStringList{"# CATALOGUE DE DÉMO", "QVD 2023"}));

    popup.close();
    // The button states are read from the settings once the popup is closed. The key etc was never
    // touched, so its false comes from the filling and not from a click.
    const nlohmann::ordered_json config = settings_read(recent_config_file);
    QCOMPARE(config["etc"].get<bool>(), false);
    QCOMPARE(config["demo"].get<bool>(), true);
    QCOMPARE(config["2025"].get<bool>(), false);
}

void TestBarMain::recentRemoveRewritesList()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    const QString std_catalog = env.sample() + QStringLiteral("2025/Data/STD/Xml/Quillon/Bureau.xml");
    QVERIFY(settings_save(cat_list_file, nlohmann::ordered_json::array({env.demo(), std_catalog})));
    TectoraDatas tectora(QStringLiteral("FR"));
    CatalogRecent popup(&tectora);
    // The spy must be connected before the clicks below, because it records just the signals sent
    // after it was made.
    QSignalSpy opened(&popup, &CatalogRecent::recent_open_cat);
    popup.recent_show(QString());
    // Click the delete cell of the user catalog, then the title of the STD one.
    const QModelIndex other = popup.recent_filter->index(1, 0);
    // The categories stand in the order demo, others, STD, so rows 1 and 2 are the ones needed.
    // This check stops the test before it deletes from the wrong category.
    QCOMPARE(other.siblingAtColumn(1).data().toString(), QStringLiteral("AUTRE"));
    // Column 2 is the delete cell and column 1 the title. The slot takes the current index, so
    // setting that index and calling the slot stands for a mouse click.
    popup.hierarchy_recent->setCurrentIndex(popup.recent_filter->index(0, 2, other));
    popup.recent_item_clicked();
    // The index is asked for again after the removal, as an index may not be kept across a change
    // of the model. Row 2 is still STD: the category of the others keeps its place although its
    // one catalog is gone.
    const QModelIndex std_category = popup.recent_filter->index(2, 0);
    popup.hierarchy_recent->setCurrentIndex(popup.recent_filter->index(0, 1, std_category));
    popup.recent_item_clicked();
    // Two clicks but one signal: deleting a row must not open it.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().first().toString(), std_catalog);
    popup.close();
    // Rewritten in display order, demo catalogs included, without the removed one.
    QStringList stored;
    for (const auto& entry : settings_list(cat_list_file))
        stored.append(entry.get<QString>());
    // Two entries were stored and one was removed, yet three are left: the two demo catalogs,
    // which the popup adds itself, and the STD one.
    QCOMPARE(stored.size(), 3);
    QVERIFY(!stored.contains(env.demo()));
    QCOMPARE(stored.last(), std_catalog);
}

// The category titles are texts of the language in use when the popup shows,
// also after a change of language.
void TestBarMain::recentCategoriesFollowTheLanguage()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    QVERIFY(settings_save(cat_list_file, nlohmann::ordered_json::array({env.demo()})));
    TectoraDatas tectora(QStringLiteral("FR"));
    CatalogRecent popup(&tectora);
    popup.recent_fill(QString());
    QCOMPARE(shown_rows(popup), (QStringList{"# CATALOGUE DE DÉMO", "QVD 2023", "QVD 2025", "# AUTRE", "Demo"}));

    // From here on translated texts come back in square brackets, which shows which ones are
    // looked up again. QVD and Demo are catalog titles and must stay as they are.
    testsupport::MarkingTranslator translation;
    popup.retranslateUi();
    // The filter pattern contains the category titles, so pattern and rows must use the same
    // language or the rows would vanish. The brackets also test the escaping, since they have a
    // meaning of their own in a regular expression.
    popup.recent_fill(QString());
    QCOMPARE(shown_rows(popup),
             (QStringList{"# [CATALOGUE DE DÉMO]", "QVD 2023", "QVD 2025", "# [AUTRE]", "Demo"}));
    QCOMPARE(popup.button("other")->text(), QStringLiteral("[Autre]"));
}

void TestBarMain::saveAs_data()
{
    QTest::addColumn<QString>("situation");
    // The answers are a list of an application type. The table stores its cells as QVariant, which
    // is what the metatype declaration at the top of the file is for.
    QTest::addColumn<QList<MessageButton>>("answers");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("listed");
    // The answers are used in the order in which the messages appear. After a successful save the
    // last question is whether to open the copy, and No keeps the present catalog open.
    QTest::newRow("new target, not opened") << "new" << QList<MessageButton>{MessageButton::No} << true
                                            << true;
    QTest::newRow("without display file") << "no display" << QList<MessageButton>{MessageButton::No}
                                          << true << true;
    QTest::newRow("target held, declined") << "held" << QList<MessageButton>{MessageButton::Cancel}
                                           << false << false;
    // Two messages follow each other here: Ok accepts the held target, then No declines to open
    // the copy. When the first one is cancelled, in the row above, the second never comes.
    QTest::newRow("target held, saved") << "held"
                                        << QList<MessageButton>{MessageButton::Ok, MessageButton::No} << true
                                        << true;
    // Ok just closes the error message. A failed save must not put the target in the recent list
    // either.
    QTest::newRow("write fails") << "unwritable" << QList<MessageButton>{MessageButton::Ok} << false
                                 << false;
    // The open catalog's path file gone (its folder refused it): the
    // target's is made from the version and data folder in use, or, when
    // they are unknown, the user is told why nothing was written.
    QTest::newRow("without path file") << "no path file" << QList<MessageButton>{MessageButton::No} << true
                                       << true;
    QTest::newRow("without path file nor version") << "no version" << QList<MessageButton>{MessageButton::Ok}
                                                   << false << false;
    // No catalog can be written there: nothing is, side files included,
    // and the message names what stands there.
    QTest::newRow("onto a named pipe") << "pipe" << QList<MessageButton>{MessageButton::Ok} << false << false;
    QTest::newRow("onto a link to a named pipe") << "link to pipe" << QList<MessageButton>{MessageButton::Ok}
                                                 << false << false;
}

void TestBarMain::saveAs()
{
    QFETCH(QString, situation);
    QFETCH(QList<MessageButton>, answers);
    QFETCH(bool, written);
    QFETCH(bool, listed);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    // The settings must be written before the window is built, because it opens the catalog they
    // name when it starts.
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    const QString folder = env.sample() + QStringLiteral("copies/");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("TQE_settings")));
    const QString target = folder + QStringLiteral("Copie.xml");
    const QString target_path_file = folder + QStringLiteral("TQE_settings/Copie_path.ini");
    // A path file left by an earlier catalog of the same name. A successful save must move it to
    // the backups; a refused one must leave it byte for byte, which is why its text is compared
    // later.
    QVERIFY(testsupport::write_file(target_path_file, "{\n  \"previous\": true\n}"));
    Mainwindow window;
    QVERIFY(window.started());
    CatalogDatas* catalog = window.catalog;
    if (situation == QLatin1String("no display"))
        QVERIFY(QFile::remove(catalog->catalog_setting_display_file));
    // A held target needs both the catalog and a lock file that names another user.
    if (situation == QLatin1String("held")) {
        QVERIFY(testsupport::write_file(target, "<TectoraCatalog/>"));
        QVERIFY(testsupport::write_file(folder + QStringLiteral("TQE_settings/Copie.lck"),
                                        "[\n  \"PC01 -- alice\"\n]"));
    }
    if (situation == QLatin1String("unwritable"))
        QVERIFY(QDir().mkpath(target));  // a folder where the catalog goes
    const bool pipe = situation == QLatin1String("pipe") || situation == QLatin1String("link to pipe");
    if (situation == QLatin1String("pipe"))
        QVERIFY(testsupport::make_special_file(target, testsupport::SpecialFile::Pipe));
    if (situation == QLatin1String("link to pipe")) {
        QVERIFY(testsupport::make_special_file(folder + QStringLiteral("tube"), testsupport::SpecialFile::Pipe));
        QVERIFY(testsupport::make_link(target, folder + QStringLiteral("tube")));
    }
    // Taken after the target is prepared and before the command runs, so that a pipe or link that
    // was replaced or deleted would show as a difference.
    const QString target_state = testsupport::entry_state(target);
    // Kept before it is cleared below: it is needed to restore the value and to check the path
    // file that is made anew.
    const QString version = window.tectora->version_tectora_current;
    if (situation == QLatin1String("no path file") || situation == QLatin1String("no version"))
        QVERIFY(QFile::remove(catalog->catalog_setting_path_file));
    if (situation == QLatin1String("no version"))
        window.tectora->version_tectora_current.clear();
    // Marks the open catalog as changed, so the test can tell whether saving under another name
    // wrongly clears that mark.
    catalog->catalog_modif_manage();
    const QByteArray open_before = testsupport::read_file(env.demo());

    {
        testsupport::ScriptedFileDialogs dialogs;
        dialogs.answer(target);
        testsupport::ScriptedMessages messages;
        for (const auto answer : answers)
            messages.answer(answer);
        QCOMPARE(window.main_bar->catalog_save_as(), written);
        if (situation == QLatin1String("no version")) {
            window.tectora->version_tectora_current = version;
            QCOMPARE(messages.calls().size(), 1);
            QCOMPARE(messages.calls().first().message,
                     QStringLiteral("Le catalogue n'a pas été enregistré sous ce nom."));
            QCOMPARE(testsupport::read_file(target_path_file), QByteArray("{\n  \"previous\": true\n}"));
        }
        // Exactly one message is allowed, and it must name the chosen target. For the link this is
        // the link's own path, not the pipe it leads to.
        if (pipe) {
            QCOMPARE(messages.calls().size(), 1);
            QCOMPARE(messages.calls().first().message,
                     QStringLiteral("Le catalogue n'a pas été enregistré sous ce nom."));
            const QString details = messages.calls().first().options.details.toString();
            QVERIFY2(details.contains(target) && details.contains(QStringLiteral("un tube nommé")),
                     qPrintable(details));
        }
    }
    if (pipe) {
        QCOMPARE(testsupport::entry_state(target), target_state);
        QCOMPARE(testsupport::read_file(target_path_file), QByteArray("{\n  \"previous\": true\n}"));
        // The earlier path file must be alone in the settings folder: no lock, display file or
        // backup may be left by a save that was refused.
        QCOMPARE(QDir(folder + QStringLiteral("TQE_settings")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Copie_path.ini")});
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("backup")));
    }
    // isFile() has to come first: it is false for a folder, a pipe or a link to a pipe, and
    // opening a pipe to read it could block the test. The declined held target is a file, but its
    // text lacks PositionDef, so it counts as not written.
    QCOMPARE(QFileInfo(target).isFile() && testsupport::read_file(target).contains("PositionDef"), written);
    // The open catalog stays open, unchanged on disk, still changed.
    QCOMPARE(testsupport::read_file(env.demo()), open_before);
    QVERIFY(catalog->change_made());
    // Canonical paths are compared, since one file can be spelled in several ways, through links
    // for example.
    QCOMPARE(QFileInfo(catalog->catalog_path).canonicalFilePath(), QFileInfo(env.demo()).canonicalFilePath());
    QStringList recent;
    for (const auto& entry : settings_list(cat_list_file))
        recent.append(entry.get<QString>());
    QCOMPARE(recent.contains(target), listed);
    if (written) {
        // The target's previous path file went to its backups first.
        QVERIFY(testsupport::read_file(target_path_file) != "{\n  \"previous\": true\n}");
        QVERIFY(QFileInfo(folder + QStringLiteral("TQE_settings/backup/Copie_path.ini")).isFile());
        // Expected also in the row where the open catalog had no display file, so the copy gets
        // one in either case.
        QVERIFY(QFileInfo(folder + QStringLiteral("TQE_settings/Copie_display.xml")).isFile());
    }
    if (written && situation == QLatin1String("no path file")) {
        const auto stored = nlohmann::ordered_json::parse(testsupport::read_file(target_path_file).toStdString());
        QCOMPARE(QString::fromStdString(stored.value("tectora_version", std::string())), version);
        QCOMPARE(QString::fromStdString(stored.value("user_data_path", std::string())),
                 window.tectora->catalog_user_path);
    }
}

void TestBarMain::openCancelledKeepsChanges()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    // Without a change there would be no save question, and the No queued below would have nothing
    // to answer.
    window.catalog->catalog_modif_manage();
    testsupport::ScriptedMessages messages;
    messages.answer(MessageButton::No);
    testsupport::ScriptedFileDialogs dialogs;
    // An empty path is what a cancelled file dialog returns. By then the save question has been
    // answered with No, but no other catalog replaces the open one, so its changes must still
    // count as unsaved.
    dialogs.answer(QString());
    window.main_bar->catalog_open_browse();
    QCOMPARE(messages.calls().size(), 1);
    QVERIFY(window.catalog->change_made());
}

void TestBarMain::recentEntryCheckedBeforeLoad()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    const QString broken = env.sample() + QStringLiteral("catalogs/Pas un catalogue.xml");
    // The name ends in .xml but the content is HTML, so the refusal has to come from looking into
    // the file.
    QVERIFY(testsupport::write_file(broken, "<html><body>rien</body></html>"));
    Mainwindow window;
    QVERIFY(window.started());
    // The whole tree is compared before and after. The path alone would not show that the rows had
    // been cleared before the file was refused.
    const QStringList before = bartest::dump(ui_of(window)->hierarchy->cat_model());
    testsupport::ScriptedMessages messages;
    messages.answer(MessageButton::Ok);
    QVERIFY(!window.main_bar->catalog_open_file(broken));
    QCOMPARE(messages.calls().size(), 1);
    QCOMPARE(messages.calls().first().message, QStringLiteral("Le fichier ne semble pas être un Catalogue, désolé"));
    QCOMPARE(QFileInfo(window.catalog->catalog_path).canonicalFilePath(), QFileInfo(env.demo()).canonicalFilePath());
    QCOMPARE(bartest::dump(ui_of(window)->hierarchy->cat_model()), before);
}

void TestBarMain::recentButtonAfterStart()
{
    // The first catalog loads while the title bar's commands still wait for
    // their bar: once it is there, the recent list opens.
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    // Checked before the click because a disabled button ignores the mouse, and the popup check
    // would then fail without showing why.
    QVERIFY(ui_of(window)->open_list_bt->isEnabled());
    QTest::mouseClick(ui_of(window)->open_list_bt, Qt::LeftButton);
    QVERIFY(window.main_bar->recent_widget->isVisible());
    window.main_bar->recent_widget->close();
}

// Makes the main() that creates the application and runs the slots. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestBarMain)
#include "test_bar_main.moc"
