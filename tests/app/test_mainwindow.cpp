// The main window on a copy of the sample installation: which catalog it
// opens at start, saving with the keyboard, closing and switching the
// language with unsaved changes, and files dropped on it.
#include "app/bar_main.h"
#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "app/start_catalog.h"
#include "app_env.h"
#include "demo_groups.h"
#include "attribute_sets/order_file.h"
#include "catalog/catalog_files.h"
#include "catalog/change_access.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "conversion/widgets/widget_catalog_new.h"
#include "host/tectora_manage.h"
#include "foundation/widgets/tools_widgets.h"
#include "platform/atomic_file.h"
#include "platform/reasons.h"
#include "services/help_widget.h"
#include "support/access_lists.h"
#include "support/file_modes.h"
#include "support/form_access.h"
#include "support/menu_entries.h"
#include "support/ordinary_user.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messages.h"
#include "support/unusual_files.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QSplitter>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <memory>

#include <cerrno>
#include <csignal>

#include <sys/stat.h>

// MessageButton is a column of a data table below, and Qt Test keeps table values in QVariant, so
// QTest::addColumn and QFETCH need the type known to the meta-type system. The macro specialises a
// Qt template and must stand at global scope, before its first use and outside the unnamed
// namespace.
Q_DECLARE_METATYPE(MessageButton)


namespace {

// Resolves links, "." and ".." so that two spellings of one file compare equal. A file that does
// not exist, like an empty path, gives an empty string: "no catalog open" can therefore be
// compared with QString(), but two different missing files look the same here, and tests on
// missing files compare the raw path too.
QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

using apptest::find_item;

// Reads the lock file that belongs to the catalog. A catalog held by this program alone has
// exactly one entry, equal to catalog_lock_entry(); the list is empty once the lock was given
// back.
QStringList lock_entries(const QString& catalog)
{
    return read_catalog_lock_file(catalog_lock_file_path(catalog)).entries;
}

// The caller owns the data. Qt's drag and drop events keep only a plain pointer to it, so it has
// to live until the last of them was handled.
std::unique_ptr<QMimeData> files_data(const QStringList& paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

// Drags the files over the window and drops them; whether the drop was taken.
// A Veltris export in the XML Spreadsheet form: an ".xml" file that is no catalog.
const QByteArray veltris_export =
    "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
    "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet><Table>\n"
    "<Row ss:StyleID=\"VELTRIS_STYLE_Default\"><Cell><Data>Code</Data></Cell></Row>\n"
    "<Row ss:StyleID=\"VELTRIS_STYLE_H1\"><Cell/><Cell><Data>Raumelement</Data></Cell>"
    "<Cell><Data>Murs Veltris</Data></Cell></Row>\n"
    "<Row ss:StyleID=\"VELTRIS_STYLE_H2\"><Cell><Data>F</Data></Cell><Cell><Data>Element</Data></Cell></Row>\n"
    "</Table></Worksheet></Workbook>\n";

// Sends enter, move and drop to the centre of the window, each handled completely before the next,
// message boxes and loading included. True means that both the drag and the drop were taken;
// drag_accepted tells the two stages apart: false returned with *drag_accepted true is a file
// welcomed while dragged and refused when dropped.
bool drop_on(Mainwindow& window, const QStringList& paths, bool* drag_accepted = nullptr)
{
    // Held here for the whole function because all three events point to the same data.
    const std::unique_ptr<QMimeData> data = files_data(paths);
    const QPoint point = window.rect().center();
    QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    // Filled in before the early return, so the caller learns the answer to the drag in both
    // cases.
    if (drag_accepted)
        *drag_accepted = enter.isAccepted();
    // A widget that refuses the enter event gets no move and no drop from Qt, so the sequence ends
    // here as it would under a real mouse.
    if (!enter.isAccepted())
        return false;
    // Qt hands move and drop to the widget that accepted the enter event, which is why the three
    // are sent in this order.
    QDragMoveEvent move(point, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    QDropEvent drop(point, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

}  // namespace

// Each test builds its own AppEnv first, writes the settings and only then constructs the
// Mainwindow, because the start catalog is chosen and opened during construction and started() is
// asked right after. Message boxes are answered by a ScriptedMessages object in scope, in the
// order the answers were queued, and its calls() show what was asked. Being declared first, the
// environment outlives the window. Qt Test pairs a test with its table by the "_data" name, so the
// order of these declarations does not matter for that.
class TestMainwindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startCatalog_data();
    void startCatalog();
    void startCatalogNotOpened_data();
    void startCatalogNotOpened();
    void startCatalogInPlaceOfTheRemembered_data();
    void startCatalogInPlaceOfTheRemembered();
    void startAfterAnOpeningThatEndedTheProgram_data();
    void startAfterAnOpeningThatEndedTheProgram();
    void startAfterASaveCutOff();
    void changeFlagFollowsEveryLoadedModel();
    void panelFollowsTheTree();
    void helpRequests();
    void helpManualMissing();
    void saveKeys_data();
    void saveKeys();
    void closeWithUnsavedChanges();
    void languageSwitch();
    void drops_data();
    void drops();
    void dropAsksBeforeReplacingChanges();
    void projectWarningsOnlyOnDrop();
    void buttonsAfterALoadWithoutSelection();
    void renameKey();
    void customOrderReadAtStart();
    void failedReloadKeepsTheChanges_data();
    void catalogWithoutSettingsFolder_data();
    void catalogWithoutSettingsFolder();
    void failedReloadKeepsTheChanges();
};

// The stored path is relative to the sample installation; an empty one stands for a program that
// never remembered a catalog and must fall back to the default one.
void TestMainwindow::startCatalog_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("demo");
    QTest::newRow("last catalog") << "catalogs/Demo.xml" << true;
    QTest::newRow("nothing stored") << "" << false;
}

void TestMainwindow::startCatalog()
{
    QFETCH(QString, stored);
    QFETCH(bool, demo);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    // The empty row is stored as an empty string. Joined with the sample path it would become
    // "sample folder" instead of "nothing", and a remembered folder is a different case that shows
    // a message.
    env.settings({{"language", "FR"}, {"path_catalog", stored.isEmpty() ? QString() : env.sample() + stored}});

    Mainwindow window;
    QVERIFY(window.started());
    QVERIFY(window.isVisible());
    const QString expected = demo ? env.demo() : env.default_catalog();
    QCOMPARE(canonical(window.catalog->catalog_path), canonical(expected));
    // The path alone could be set without a load; rows in the model show that the catalog was
    // really read.
    QVERIFY(ui_of(window)->hierarchy->cat_model()->rowCount() > 0);
    // Filling the model while loading must not count as an edit, or every start would end with the
    // save question.
    QVERIFY(!window.catalog->change_made());
    // Only the beginning of the title is compared, since the time of the last save follows it. The
    // wording is French because the settings ask for "FR".
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("Tectora - Quillon Editor -- ") + window.catalog->catalog_path
                                           + QStringLiteral(" -- Dernier enregistrement : ")));
    QCOMPARE(lock_entries(expected), QStringList{catalog_lock_entry()});
    // Holds for both rows: with nothing stored before, the default catalog that was opened becomes
    // the remembered one.
    QCOMPARE(canonical(apptest::AppEnv::stored("path_catalog").get<QString>()), canonical(expected));
    QCOMPARE(window.langue, QStringLiteral("FR"));
}

// A remembered catalog that cannot be opened, missing (on a drive not
// mounted) or there but unreadable: the user is told which and why, the
// default catalog opens when the language has one, and the remembered one
// stays in the recent list and in the setting, through the session and its
// close; the pipe stays a pipe.
void TestMainwindow::startCatalogNotOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reason");
    const QString unreadable = "Le catalogue ne peut pas être lu : il n'a pas été ouvert.";
    const QString missing = "Ce catalogue n'existe pas.";
    // Rows in FR have a default catalog to fall back to, rows in RU have none. An empty reason is
    // contained in every string, so for the missing file only the message and the path in the
    // details are really checked.
    QTest::newRow("missing") << "missing" << "FR" << missing << "";
    QTest::newRow("missing, no default catalog") << "missing" << "RU" << missing << "";
    QTest::newRow("named pipe") << "pipe" << "FR" << unreadable << "un tube nommé";
    QTest::newRow("named pipe, no default catalog") << "pipe" << "RU" << unreadable << "un tube nommé";
    // The reason is taken from the system's own text for ELOOP instead of being written out, as
    // that wording belongs to the platform.
    QTest::newRow("link loop") << "loop" << "FR" << unreadable << platform::system_reason(ELOOP);
    QTest::newRow("folder") << "folder" << "FR" << unreadable << "un dossier";
}

void TestMainwindow::startCatalogNotOpened()
{
    QFETCH(QString, kind);
    QFETCH(QString, language);
    QFETCH(QString, message);
    QFETCH(QString, reason);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    const QString stored = env.sample() + "catalogs/Stored.xml";
    // For "missing" nothing is created, so no branch matches it. For "loop" two links point at
    // each other, Stored.xml to Loop.xml and Loop.xml back to Stored.xml, which makes opening
    // either of them fail with ELOOP.
    if (kind == "pipe")
        QVERIFY(testsupport::make_special_file(stored, testsupport::SpecialFile::Pipe));
    else if (kind == "folder")
        QVERIFY(testsupport::make_special_file(stored, testsupport::SpecialFile::Folder));
    else if (kind == "loop")
        QVERIFY(testsupport::make_link(stored, "Loop.xml") && testsupport::make_link(env.sample() + "catalogs/Loop.xml", "Stored.xml"));
    // What lies at the path before the start, taken to prove after the opening and again after the
    // close that the program neither replaced nor removed it.
    const QString state = testsupport::entry_state(stored);
    env.settings({{"language", language.toStdString()}, {"path_catalog", stored}});
    // Has to agree with the table: FR is its only language with a default catalog.
    const bool with_default = language == "FR";

    testsupport::ScriptedMessages messages;
    // One answer for the one message expected; the fallback to the default catalog is not to bring
    // a second one.
    messages.answer(MessageButton::Ok);
    {
        // The window lives in a block of its own so that the last checks see what remains after
        // its close and its destruction.
        Mainwindow window;
        QVERIFY(window.started());
        // Without a default catalog the path stays empty, and the canonical form of an empty path
        // is empty as well.
        QCOMPARE(canonical(window.catalog->catalog_path), with_default ? canonical(env.default_catalog()) : QString());
        QCOMPARE(messages.calls().size(), 1);
        const auto& call = messages.calls().first();
        QCOMPARE(call.message, message);
        QVERIFY(call.options.afficher_details);
        // The details are a list of lines; joined, they can be searched for the path and the
        // reason wherever each of them stands.
        const QString details = call.options.details.toStringList().join("\n");
        QVERIFY2(details.contains(stored) && details.contains(reason), qPrintable(details));
        QCOMPARE(testsupport::entry_state(stored), state);
        const nlohmann::ordered_json recent = settings_list(cat_list_file);
        QVERIFY(std::find(recent.begin(), recent.end(), nlohmann::ordered_json(stored)) != recent.end());
        // A refused opening is over too, so its mark must be gone. Left behind, it would make the
        // next start ask whether the last one ended during this catalog.
        QVERIFY(!QFileInfo::exists(start_mark_file()));
        // The raw string is compared, since a missing file, a folder and a link loop do not all
        // have a canonical path to compare.
        QCOMPARE(apptest::AppEnv::stored("path_catalog").get<QString>(), stored);
        QVERIFY(window.close());
    }
    // The default catalog only stood in for it.
    QCOMPARE(apptest::AppEnv::stored("path_catalog").get<QString>(), stored);
    QCOMPARE(testsupport::entry_state(stored), state);
}

// The default catalog opened in place of a remembered one that is missing
// leaves it remembered while it is only opened again (another language,
// Tectora's data refreshed); a catalog the user opens himself, the default
// one included, is remembered as every load the user asks for.
void TestMainwindow::startCatalogInPlaceOfTheRemembered_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("remembered");  // "stored", "default" or "demo"
    // The first two rows load the default catalog again without the user choosing it, so the
    // absent one stays remembered. In the last two the user picks a catalog, and that choice
    // replaces the remembered one even when it is the default catalog already open.
    QTest::newRow("language changed") << "language" << "stored";
    QTest::newRow("Tectora's data refreshed") << "refresh" << "stored";
    QTest::newRow("the default catalog opened by the user") << "open default" << "default";
    QTest::newRow("another catalog opened by the user") << "open demo" << "demo";
}

void TestMainwindow::startCatalogInPlaceOfTheRemembered()
{
    QFETCH(QString, then);
    QFETCH(QString, remembered);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    // This file is never created, so the start has to fall back to the default catalog.
    const QString stored = env.sample() + "catalogs/Absent.xml";
    env.settings({{"language", "FR"}, {"path_catalog", stored}});
    testsupport::ScriptedMessages messages;
    messages.answer(MessageButton::Ok);
    {
        // Closed and destroyed at the end of the block, before a second window starts on the
        // settings it left.
        Mainwindow window;
        QVERIFY(window.started());
        QCOMPARE(canonical(window.catalog->catalog_path), canonical(env.default_catalog()));
        if (then == "language")
            window.langue_changer(QStringLiteral("EN"));
        else if (then == "refresh")
            window.tectora_refresh();
        else if (then == "open default")
            QVERIFY(window.main_bar->catalog_open_file(env.default_catalog()));
        else if (then == "open demo")
            QVERIFY(window.main_bar->catalog_open_file(env.demo()));
        QVERIFY(window.close());
    }
    const QString expected = remembered == "stored" ? stored : remembered == "demo" ? env.demo() : env.default_catalog();
    QCOMPARE(canonical(apptest::AppEnv::stored("path_catalog").get<QString>()), canonical(expected));
    // The canonical path of the absent file is empty and cannot tell which file was remembered, so
    // the stored text itself is compared as well.
    if (remembered == "stored")
        QCOMPARE(apptest::AppEnv::stored("path_catalog").get<QString>(), stored);

    // The next start names the remembered catalog again, or opens the one remembered since.
    testsupport::ScriptedMessages again;
    // Only an absent catalog is announced at the start. When the user's own choice was remembered,
    // no message may come, and none is scripted.
    if (remembered == "stored")
        again.answer(MessageButton::Ok);
    Mainwindow next;
    QVERIFY(next.started());
    QCOMPARE(again.calls().size(), remembered == "stored" ? 1 : 0);
    // The default catalog is asked of the new window, not of the environment: after the "language"
    // row the program starts in EN, and its default catalog is the one for that language.
    QCOMPARE(canonical(next.catalog->catalog_path),
             canonical(remembered == "stored" ? next.tectora->catlog_default_file_path : expected));
}

// A start that ended while it opened the remembered catalog left its mark:
// the next start asks before opening it again, No by default, which opens
// the default catalog, or none when that was the one. Either way the mark is
// gone once the opening is over; with no catalog open, saving is off in the
// title bar and in the main menu.
void TestMainwindow::startAfterAnOpeningThatEndedTheProgram_data()
{
    QTest::addColumn<bool>("stored_is_default");
    QTest::addColumn<MessageButton>("answer");
    QTest::addColumn<QString>("opened");  // "demo", "default" or "" for none
    // Refusing the demo catalog leaves the default one to open. Refusing the default catalog
    // itself leaves nothing to fall back to, hence the empty "opened" of the third row.
    QTest::newRow("not again") << false << MessageButton::No << "default";
    QTest::newRow("again") << false << MessageButton::Ok << "demo";
    QTest::newRow("the default catalog, not again") << true << MessageButton::No << "";
    QTest::newRow("the default catalog, again") << true << MessageButton::Ok << "default";
}

void TestMainwindow::startAfterAnOpeningThatEndedTheProgram()
{
    QFETCH(bool, stored_is_default);
    QFETCH(MessageButton, answer);
    QFETCH(QString, opened);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    const QString stored = stored_is_default ? env.default_catalog() : env.demo();
    // The setting and the mark written next name the same path: the question concerns the
    // remembered catalog whose opening never finished.
    env.settings({{"language", "FR"}, {"path_catalog", stored}});
    // As the ended start left it.
    QVERIFY(testsupport::write_file(start_mark_file(), "{\n  \"catalog\": \"" + stored.toUtf8() + "\"\n}"));

    testsupport::ScriptedMessages messages;
    messages.answer(answer);
    Mainwindow window;
    QVERIFY(window.started());
    // The question is the only message, whichever answer is given; falling back to the default
    // catalog or to none is not announced again.
    QCOMPARE(messages.calls().size(), 1);
    const auto& call = messages.calls().first();
    QVERIFY(call.message.startsWith("Le programme s'est arrêté pendant l'ouverture de ce catalogue"));
    // With No as the default button, a user who just presses Enter does not run into the same
    // ending again.
    QCOMPARE(call.options.defaut_bouton, MessageButton::No);
    QCOMPARE(call.options.details.toString(), stored);
    const QString expected = opened == "demo" ? env.demo() : opened == "default" ? env.default_catalog() : QString();
    QCOMPARE(canonical(window.catalog->catalog_path), canonical(expected));
    // Checked for both answers: after No the mark must go as well, or the question would come back
    // at each start.
    QVERIFY(!QFileInfo::exists(start_mark_file()));
    // The menu is created for the caller, who owns it; the pointer deletes it at the end of the
    // test.
    std::unique_ptr<MyContextMenu> menu(window.main_menu_creation());
    const QStringList entries = testsupport::menu_entries(menu.get());
    const bool open = !opened.isEmpty();
    // Both the title bar and the menu are checked in both states. A disabled entry is listed with
    // " [off]" after its text, so with no catalog "Enregistrer" must be absent and "Enregistrer
    // [off]" present; an entry that vanished altogether would fail the second check.
    QCOMPARE(ui_of(window)->save_as_bt->isEnabled(), open);
    QCOMPARE(ui_of(window)->save_bt->isEnabled(), open);
    QCOMPARE(entries.contains("Enregistrer sous"), open);
    QCOMPARE(entries.contains("Enregistrer sous [off]"), !open);
    QCOMPARE(entries.contains("Enregistrer"), open);
    QCOMPARE(entries.contains("Enregistrer [off]"), !open);
}

// A save of the remembered catalog, another user's shared through its
// access list, killed while it wrote over the catalog in place: the next
// start says so before the catalog is read, naming the copy of the previous
// version, and put back, the catalog opens with those bytes.
void TestMainwindow::startAfterASaveCutOff()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    // The write permission of this test comes from an access list on a file in the sample folder,
    // so the test is skipped where such lists cannot be used.
    SKIP_WITHOUT_ACCESS_LISTS(env.sample());
    const QString backup = env.sample() + "catalogs/backup/";
    // The padding makes the old version more than 100000 bytes long, against the 18 bytes of the
    // new one. The comparison at the end therefore shows that the whole file was put back and not
    // only its beginning.
    const QByteArray previous = testsupport::read_file(env.demo()) + "<!-- " + QByteArray(100000, 'x') + " -->\n";
    QVERIFY(testsupport::write_file(env.demo(), previous));
    // The backup folder has to be there before the save, with its rights set, because the writing
    // user has none in the folder above it.
    QVERIFY(QDir().mkpath(backup));
    // The ordinary user goes through the folders down to the catalog, and writes in its backup folder only.
    QVERIFY(::chmod(QFile::encodeName(QFileInfo(QDir(env.sample()).absolutePath()).path()).constData(), 0755) == 0);
    // Open to everyone, so that the ordinary user can leave the copy of the previous version here.
    QVERIFY(::chmod(QFile::encodeName(backup).constData(), 0777) == 0);
    // The owner is neither the user running the test nor the ordinary user who saves, so the
    // latter can get the right to write only from the access list.
    QVERIFY(::chown(QFile::encodeName(env.demo()).constData(), 4243, 4243) == 0);
    QVERIFY(::chmod(QFile::encodeName(env.demo()).constData(), 0644) == 0);
    // Added after the chmod: once a file has an access list, the group bits of chmod set the
    // list's mask, and a later 0644 would cut "rw" down to reading. The user can now write into
    // the file but cannot put another one in its place, which leads to the write in place.
    QCOMPARE(testsupport::add_access(env.demo(), "u:65534:rw"), QString());
    // The hook is called at the steps of a write. SIGKILL cannot be caught, so nothing is tidied
    // up, just as when the program is killed from outside; returning 0 lets the other steps go on.
    platform::set_write_fault([](const QString&, platform::WriteStep step) {
        if (step == platform::WriteStep::InPlace)
            ::raise(SIGKILL);
        return 0;
    });
    // The save runs in a child process, so the signal ends only that one. SIGKILL is signal 9;
    // "written" or "failed" would mean that the write ended without passing through the step in
    // place.
    QCOMPARE(testsupport::run_as_ordinary_user([&] {
                 return platform::write_file_atomic(env.demo(), "<TectoraCatalog/>\n", nullptr, {}, nullptr, backup)
                            ? QByteArray("written")
                            : QByteArray("failed");
             }),
             QByteArray("child killed by signal 9"));
    // The hook was set in this process too. Still set, it would kill the test itself as soon as
    // the window wrote a file in place.
    platform::set_write_fault({});
    // The new bytes already stand at the start of the catalog, so the old version survives only in
    // the copy.
    QVERIFY(testsupport::read_file(env.demo()).startsWith("<TectoraCatalog/>\n"));
    // Exactly one copy is expected, and its name is looked up here because the question shown at
    // the start has to contain it.
    const QStringList copies = QDir(backup).entryList({"Demo.xml.~quillon-backup-*"}, QDir::Files | QDir::Hidden);
    QCOMPARE(copies.size(), 1);
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});

    testsupport::ScriptedMessages messages;
    // The first Ok agrees to put the previous version back, the second closes the message saying
    // that it was done.
    messages.answer(MessageButton::Ok).answer(MessageButton::Ok);
    Mainwindow window;
    QVERIFY(window.started());
    QCOMPARE(messages.calls().size(), 2);
    const auto& asked = messages.calls().at(0);
    QVERIFY2(asked.message.contains("La dernière sauvegarde de ce catalogue ne s'est pas terminée")
                 && asked.message.contains(backup + copies.at(0)),
             qPrintable(asked.message));
    QCOMPARE(asked.options.type_bouton, MessageButton::Ok | MessageButton::No);
    // Writing over the catalog needs a deliberate Ok; Enter alone leaves the file as it is.
    QCOMPARE(asked.options.defaut_bouton, MessageButton::No);
    QCOMPARE(messages.calls().at(1).message, QString("La version précédente du catalogue a été remise en place."));
    QCOMPARE(testsupport::read_file(env.demo()), previous);
    // The copy is removed once it has been put back, so a later start finds nothing left to ask
    // about.
    QVERIFY(QDir(backup).entryList({"Demo.xml.~quillon-backup-*"}, QDir::Files | QDir::Hidden).isEmpty());
    QCOMPARE(canonical(window.catalog->catalog_path), canonical(env.demo()));
    QVERIFY(ui_of(window)->hierarchy->cat_model()->rowCount() > 0);
}

// The change flag depends on signals of the tree's model, and each load installs a new model. The
// test edits an item after a second load, which goes unnoticed if only the first model was
// connected.
void TestMainwindow::changeFlagFollowsEveryLoadedModel()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());

    // A second load installs another model: an edit in it is a change too.
    QVERIFY(window.catalog->catalog_load_start(env.default_catalog()));
    // Checked before the edit, so that the flag seen afterwards can only come from it.
    QVERIFY(!window.catalog->change_made());
    QStandardItem* folder = find_item(ui_of(window)->hierarchy->cat_model()->invisibleRootItem(), QStringLiteral("Revêtements"));
    QVERIFY(folder);
    folder->setText(QStringLiteral("Revêtements muraux"));
    QVERIFY(window.catalog->change_made());
    // The first catalog's lock went with it.
    QVERIFY(lock_entries(env.demo()).isEmpty());
}

// The numbers shown by the rows of the attributes panel, in order.
static QStringList panel_numbers(QListWidget* panel)
{
    QStringList numbers;
    for (int row = 0; row < panel->count(); ++row) {
        const QWidget* widget = panel->itemWidget(panel->item(row));
        const QLabel* number = widget ? widget->findChild<QLabel*>(QStringLiteral("num_attrib")) : nullptr;
        if (number && !number->text().isEmpty())
            numbers.append(number->text());
    }
    return numbers;
}

void TestMainwindow::panelFollowsTheTree()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    QListWidget* panel = window.attributes_detail();
    // Index 1 is the second place in the splitter; a panel that was never inserted would give -1.
    QCOMPARE(ui_of(window)->splitter->indexOf(panel), 1);
    QVERIFY(panel->isVisible());

    QStandardItem* root = ui_of(window)->hierarchy->cat_model()->invisibleRootItem();
    QVERIFY(ui_of(window)->hierarchy->select_list(QList<QStandardItem*>{find_item(root, QStringLiteral("TER-001"))}));
    const QStringList numbers = panel_numbers(panel);
    // The list is cut to its first two numbers because the rest depends on the element. The joined
    // numbers are printed when the check fails.
    QVERIFY2(numbers.mid(0, 2) == (QStringList{"83", "207"}), qPrintable(numbers.join(',')));
    QVERIFY(numbers.size() > 2);

    // Another element: the rows are its own; a folder shows its name and description.
    QVERIFY(ui_of(window)->hierarchy->select_list(QList<QStandardItem*>{find_item(root, QStringLiteral("GO-006.1"))}));
    QCOMPARE(panel_numbers(panel).mid(0, 2), (QStringList{"83", "207"}));
    // Both elements begin with 83 and 207, so the difference must come from the rows after them.
    // Equal lists would mean that the panel still shows the first element.
    QVERIFY(panel_numbers(panel) != numbers);
    QVERIFY(ui_of(window)->hierarchy->select_list(QList<QStandardItem*>{find_item(root, QStringLiteral("Fouilles"))}));
    // The name row shows the folder's icon in place of a number.
    QCOMPARE(panel->count(), 2);
    QCOMPARE(panel_numbers(panel), QStringList{"207"});
}

// "Aide" and the help requests of the menus and of F1 open the help window
// only in help mode; off, as in this edition, a request opens nothing.
void TestMainwindow::helpRequests()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    QVERIFY(window.help_widget);
    window.help_request(QStringLiteral("TQE8802"));
    QVERIFY(!window.help_widget->isVisible());

    // The mode is switched on directly in the window; the same request that opened nothing before
    // must now show the article.
    window.help_mode_on = true;
    window.help_request(QStringLiteral("TQE8802"));
    QVERIFY(window.help_widget->isVisible());
    QCOMPARE(window.help_widget->help_tree_get_short_link(), QString("TQE8802"));
    // Hidden again so that the next visibility check proves that "Aide" itself opened the window.
    window.help_widget->hide();
    // "Aide" asks for no article: the one shown last stays.
    window.app_aide();
    QVERIFY(window.help_widget->isVisible());
    QCOMPARE(window.help_widget->help_tree_get_short_link(), QString("TQE8802"));
    window.help_widget->hide();
}

// Out of help mode "Aide" opens the program's manual; without it the
// message names the file looked for, and nothing is opened.
void TestMainwindow::helpManualMissing()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    // Help mode has to be off, since in that mode "Aide" shows the help window and never looks for
    // the manual.
    QVERIFY(!window.help_mode_on);
    const QString manual = tqe_folder_path() + "help/Mode d'emploi.pdf";
    // The message appears only while the file is absent, so its absence is made sure of first.
    QVERIFY(!QFileInfo::exists(manual));
    testsupport::ScriptedMessages messages;
    messages.answer(MessageButton::Ok);
    // Records the addresses the program asks to have opened, so an attempt to open the manual
    // would show up in urls().
    testsupport::RecordingOpener opener;
    window.app_aide();
    QCOMPARE(messages.calls().size(), 1);
    QCOMPARE(messages.calls().first().message,
             "Aide non disponible.\nLe fichier " + manual + " est introuvable.");
    QVERIFY(messages.calls().first().options.icone_avertissement);
    QVERIFY(opener.urls().isEmpty());
    QVERIFY(!window.help_widget->isVisible());
}

void TestMainwindow::saveKeys_data()
{
    // The modifiers are kept as int, a type the table takes without registration, and turned back
    // into Qt flags when the key is sent.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("catalog_written");
    QTest::addColumn<bool>("settings_written");
    QTest::newRow("Ctrl+S: the catalog alone") << int(Qt::ControlModifier) << true << false;
    QTest::newRow("Shift+S: the settings alone") << int(Qt::ShiftModifier) << false << true;
    QTest::newRow("Ctrl+Shift+S: save as, cancelled") << int(Qt::ControlModifier | Qt::ShiftModifier) << false << false;
}

void TestMainwindow::saveKeys()
{
    QFETCH(int, modifiers);
    QFETCH(bool, catalog_written);
    QFETCH(bool, settings_written);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    // "avant" is the stored value and "après" the one set in memory further down; which of them is
    // in the settings after the key tells whether they were written.
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}, {"search_recent", {"avant"}}});
    Mainwindow window;
    QVERIFY(window.started());
    QApplication::setActiveWindow(&window);
    // Shortcuts answer only in the active window, so the key has to wait until the window really
    // is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The save button is on: its Ctrl variant must not take the key.
    window.commands_waiting.remove(ui_of(window)->save_bt);
    ui_of(window)->save_bt->setEnabled(true);
    QStandardItem* folder = find_item(ui_of(window)->hierarchy->cat_model()->invisibleRootItem(), QStringLiteral("Fouilles"));
    QVERIFY(folder);
    // A real edit in the tree, so that the text can be looked for in the saved file and the change
    // flag is set for the check after the key.
    folder->setText(QStringLiteral("Fouilles et terrassements"));
    QVERIFY(window.catalog->change_made());
    window.search_recent = QStringList{QStringLiteral("après")};

    // Save as asks for its target first: cancelled here.
    testsupport::ScriptedFileDialogs dialogs;
    // An empty path stands for a cancelled dialog. The answer is queued for the one row that opens
    // a dialog; the other two must get by without one.
    if (modifiers == int(Qt::ControlModifier | Qt::ShiftModifier))
        dialogs.answer(QString());
    QTest::keyClick(&window, Qt::Key_S, Qt::KeyboardModifiers(modifiers));

    const QByteArray catalog = testsupport::read_file(env.demo());
    QCOMPARE(catalog.contains("Fouilles et terrassements"), catalog_written);
    // Only a written catalog clears the flag: saving the settings alone, or cancelling the dialog,
    // leaves the edit pending.
    QCOMPARE(window.catalog->change_made(), !catalog_written);
    const auto recent = apptest::AppEnv::stored("search_recent");
    // With Shift+S the first entry becomes "après"; in the other two rows it stays "avant",
    // because neither key may store the settings.
    QCOMPARE(recent.at(0).get<QString>(), settings_written ? QStringLiteral("après") : QStringLiteral("avant"));
}

void TestMainwindow::closeWithUnsavedChanges()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    // The bytes before the window opens, to prove at the end that closing with No wrote nothing
    // into the catalog.
    const QByteArray before = testsupport::read_file(env.demo());
    Mainwindow window;
    QVERIFY(window.started());
    // Marks the catalog as changed without editing the tree, which is enough to bring up the save
    // question.
    window.catalog->catalog_modif_manage();

    {
        // A block for each answer, so that calls() counts only the messages of that one attempt to
        // close.
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Cancel);
        // close() returns false when the window refuses to close, which is what Cancel asks for.
        QVERIFY(!window.close());
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().first().message, QStringLiteral("Voulez-vous sauvegarder votre travail?"));
    }
    QVERIFY(window.isVisible());
    QVERIFY(window.catalog->change_made());
    // The session goes on after Cancel, so the lock must still be held; given up here, another
    // user could take the catalog.
    QCOMPARE(lock_entries(env.demo()), QStringList{catalog_lock_entry()});
    // The window settings were stored all the same.
    QCOMPARE(canonical(apptest::AppEnv::stored("path_catalog").get<QString>()), canonical(env.demo()));

    {
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::No);
        QVERIFY(window.close());
    }
    QVERIFY(!window.isVisible());
    // After the real close the lock file itself is gone, not merely emptied.
    QVERIFY(!QFileInfo::exists(catalog_lock_file_path(env.demo())));
    QCOMPARE(testsupport::read_file(env.demo()), before);
}

void TestMainwindow::languageSwitch()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    // Counts the signal by which the window announces a new language; it must be sent once for a
    // real switch and not at all otherwise.
    QSignalSpy retranslated(&window, &Mainwindow::langue_change);

    {
        // The current language, by its title: nothing at all happens.
        testsupport::ScriptedMessages messages;
        // With a change pending, a real switch would ask the save question. No message therefore
        // shows that the call ended before it got that far.
        window.catalog->catalog_modif_manage();
        window.langue_changer(QStringLiteral("Français"));
        QVERIFY(messages.calls().isEmpty());
        QCOMPARE(retranslated.size(), 0);
    }
    {
        // Cancel at the save question: the language stays, stored and shown.
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Cancel);
        window.langue_changer(QStringLiteral("DE"));
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(window.langue, QStringLiteral("FR"));
        // The window and its tectora object each hold the language; after Cancel neither may have
        // moved ahead of the other.
        QCOMPARE(window.tectora->langue, QStringLiteral("FR"));
        QCOMPARE(apptest::AppEnv::stored("language").get<QString>(), QStringLiteral("FR"));
        QCOMPARE(retranslated.size(), 0);
        QVERIFY(window.catalog->change_made());
    }
    {
        // Ok: the catalog is saved first, then the interface switches and the catalog is reloaded.
        QStandardItem* folder =
            find_item(ui_of(window)->hierarchy->cat_model()->invisibleRootItem(), QStringLiteral("Fouilles"));
        QVERIFY(folder);
        // A visible edit, so that the saved file and the reloaded tree can both be searched for
        // it.
        folder->setText(QStringLiteral("Fouilles en DE"));
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        // The language is given by its title here and by its code "DE" in the block above; both
        // forms have to be understood.
        window.langue_changer(QStringLiteral("Deutsch"));
        QCOMPARE(window.langue, QStringLiteral("DE"));
        QCOMPARE(window.tectora->langue, QStringLiteral("DE"));
        QCOMPARE(apptest::AppEnv::stored("language").get<QString>(), QStringLiteral("DE"));
        QCOMPARE(retranslated.size(), 1);
        QVERIFY(testsupport::read_file(env.demo()).contains("Fouilles en DE"));
        // The tree is searched again from its root, because the reload installed another model and
        // the item edited above belonged to the old one.
        QVERIFY(find_item(ui_of(window)->hierarchy->cat_model()->invisibleRootItem(), QStringLiteral("Fouilles en DE")));
        QVERIFY(!window.catalog->change_made());
        // What was copied before the reload does not outlive the model it came from.
        QCOMPARE(window.catalog->clipboard_current, QString());
    }
}

void TestMainwindow::drops_data()
{
    // Paths are relative to the sample installation. "accepted" and "opened" are read together: a
    // taken file that opens no catalog is one for the conversion window, and a refused one leaves
    // the demo catalog open.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("opened");
    QTest::newRow("catalog, extension in capitals") << QStringList{"catalogs/Copie.XML"} << true << "catalogs/Copie.XML";
    // The shortcut's content does not matter, it holds just the word "shortcut". Its base name
    // leads to the project: "Ecole Jules Ferry.tpx" goes to the folder "Ecole Jules Ferry.prj" and
    // the catalog inside it.
    QTest::newRow("project shortcut") << QStringList{"Ecole Jules Ferry.tpx"} << true
                                      << "2025/Data/Projets/Ecole Jules Ferry.prj/Xml/Quillon/Ecole.xml";
    QTest::newRow("project shortcut in capitals") << QStringList{"Ecole Jules Ferry.TPX"} << false << "";
    QTest::newRow("catalog without position table") << QStringList{"catalogs/Vide.xml"} << false << "";
    QTest::newRow("other kind of file") << QStringList{"catalogs/notes.txt"} << false << "";
    QTest::newRow("unreadable database") << QStringList{"catalogs/prix.dbf"} << false << "";
    QTest::newRow("Veltris export to convert") << QStringList{"catalogs/export.xml"} << true << "";
    QTest::newRow("other XML file") << QStringList{"catalogs/autre.xml"} << false << "";
    QTest::newRow("a folder") << QStringList{"catalogs"} << false << "";
    // Both files would be taken one at a time; it is their number that gets the drop refused.
    QTest::newRow("two catalogs") << QStringList{"catalogs/Copie.XML", "catalogs/Demo_2023.xml"} << false << "";
}

void TestMainwindow::drops()
{
    QFETCH(QStringList, files);
    QFETCH(bool, accepted);
    QFETCH(QString, opened);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    const QString sample = env.sample();
    // The files of all rows are made for each row, so the rows differ only in what is dropped.
    QVERIFY(QFile::copy(env.demo(), sample + "catalogs/Copie.XML"));
    QVERIFY(QDir().mkpath(sample + "2025/Data/Projets/Ecole Jules Ferry.prj/Xml/Quillon"));
    QVERIFY(QFile::copy(sample + "catalogs/Demo_2023.xml",
                        sample + "2025/Data/Projets/Ecole Jules Ferry.prj/Xml/Quillon/Ecole.xml"));
    QVERIFY(testsupport::write_file(sample + "catalogs/Vide.xml", "<TectoraCatalog></TectoraCatalog>"));
    QVERIFY(testsupport::write_file(sample + "catalogs/notes.txt", "notes"));
    QVERIFY(testsupport::write_file(sample + "catalogs/prix.dbf", "dbf"));
    // The export and the next file both end in ".xml" and neither is a catalog, so the program has
    // to look inside to tell them apart.
    QVERIFY(testsupport::write_file(sample + "catalogs/export.xml", veltris_export));
    QVERIFY(testsupport::write_file(sample + "catalogs/autre.xml", "<?xml version=\"1.0\"?><Liste/>"));
    QVERIFY(testsupport::write_file(sample + "Ecole Jules Ferry.tpx", "shortcut"));
    QVERIFY(testsupport::write_file(sample + "Ecole Jules Ferry.TPX", "shortcut"));
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());

    QStringList paths;
    for (const QString& file : files)
        paths.append(sample + file);
    testsupport::ScriptedMessages messages;
    QCOMPARE(drop_on(window, paths), accepted);
    // Nothing is pending and no answer is scripted: a taken drop has nothing to ask, and an
    // unsuitable file is refused without a word.
    QVERIFY(messages.calls().isEmpty());
    const QString expected = opened.isEmpty() ? env.demo() : sample + opened;
    QCOMPARE(canonical(window.catalog->catalog_path), canonical(expected));
    // A database taken opens the conversion window on it; the open catalog stays.
    const bool converting = accepted && opened.isEmpty();
    // Checked for all rows, so a catalog or a refused file must not bring up the conversion window
    // either.
    QCOMPARE(window.new_catalog_widget->isVisible(), converting);
    if (converting) {
        QCOMPARE(window.new_catalog_widget->windowTitle(), QString("Convertir"));
        QCOMPARE(window.new_catalog_widget->bdd_type, QString("Veltris"));
        window.new_catalog_widget->close();
    }
}

// One window goes through four drops in a row, and each block relies on the state left by the one
// before: the change stays pending through Cancel, Cancel and No with the export, until the last
// drop replaces the catalog.
void TestMainwindow::dropAsksBeforeReplacingChanges()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    const QString other = env.sample() + QStringLiteral("catalogs/Demo_2023.xml");
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    window.catalog->catalog_modif_manage();

    {
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Cancel);
        // Cancel makes the drop itself count as refused, though the file is a proper catalog.
        QVERIFY(!drop_on(window, {other}));
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(canonical(window.catalog->catalog_path), canonical(env.demo()));
        QVERIFY(window.catalog->change_made());
    }
    // A database to convert asks the same question first.
    const QString database = env.home() + QStringLiteral("/export.xml");
    QVERIFY(testsupport::write_file(database, veltris_export));
    {
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Cancel);
        QVERIFY(!drop_on(window, {database}));
        QCOMPARE(messages.calls().size(), 1);
        // Cancel has to stop the drop before the conversion window is shown, not merely before
        // something is converted.
        QVERIFY(window.new_catalog_widget->isHidden());
        QVERIFY(window.catalog->change_made());
    }
    {
        // Not saving opens the window; the changes stay until a new catalog replaces them.
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::No);
        QVERIFY(drop_on(window, {database}));
        QVERIFY(window.new_catalog_widget->isVisible());
        QCOMPARE(canonical(window.catalog->catalog_path), canonical(env.demo()));
        QVERIFY(window.catalog->change_made());
        window.new_catalog_widget->close();
    }
    {
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::No);
        // Here No gives up the pending changes, since the dropped catalog takes the place of the
        // open one at once.
        QVERIFY(drop_on(window, {other}));
        QCOMPARE(canonical(window.catalog->catalog_path), canonical(other));
    }
}

void TestMainwindow::projectWarningsOnlyOnDrop()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    const QString shortcut = env.sample() + QStringLiteral("Inconnu.tpx");
    // The shortcut exists but no project folder of the name "Inconnu" does, so the failure shows
    // only when the shortcut is followed.
    QVERIFY(testsupport::write_file(shortcut, "shortcut"));
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());

    // Dragging over the window shows nothing; the drop tells why it fails.
    testsupport::ScriptedMessages messages;
    messages.answer(MessageButton::Ok);
    bool dragged = false;
    // Returned false together with dragged true means that the drag was welcomed and only the drop
    // failed.
    QVERIFY(!drop_on(window, {shortcut}, &dragged));
    QVERIFY(dragged);
    // Enter, move and drop were all sent, so a single message proves that the first two stayed
    // silent.
    QCOMPARE(messages.calls().size(), 1);
    QVERIFY(messages.calls().first().message.startsWith(QStringLiteral("Le fichier '.prj' n'existe pas")));
    QCOMPARE(canonical(window.catalog->catalog_path), canonical(env.demo()));
}

void TestMainwindow::buttonsAfterALoadWithoutSelection()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    // A catalog never opened before: no display file, so nothing is selected after its load.
    const QString other = env.sample() + QStringLiteral("catalogs/Autre.xml");
    QVERIFY(QFile::copy(env.demo(), other));
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    QStandardItem* root = ui_of(window)->hierarchy->cat_model()->invisibleRootItem();
    // An element is selected first so that the buttons are on; otherwise their being off after the
    // load would prove nothing.
    QVERIFY(ui_of(window)->hierarchy->select_list(QList<QStandardItem*>{find_item(root, QStringLiteral("TER-001"))}));
    QVERIFY(ui_of(window)->del_bt->isEnabled());
    QVERIFY(ui_of(window)->material_add_bt->isEnabled());

    // Opened as the recent list opens it.
    QVERIFY(window.main_bar->catalog_open_file(other));
    QCOMPARE(canonical(window.catalog->catalog_path), canonical(other));
    QVERIFY(ui_of(window)->hierarchy->get_qs_selection_list().isEmpty());
    // The buttons are cast to QWidget because the elements of a braced list need one common type.
    // The object name is printed to tell which button stayed on.
    for (QWidget* button : {static_cast<QWidget*>(ui_of(window)->del_bt), static_cast<QWidget*>(ui_of(window)->cut_bt),
                            static_cast<QWidget*>(ui_of(window)->copy_bt), static_cast<QWidget*>(ui_of(window)->material_add_bt),
                            static_cast<QWidget*>(ui_of(window)->material_list_bt), static_cast<QWidget*>(ui_of(window)->move_up_bt)})
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    // Adding a folder and saving need no selection, so these two must not go off with the others.
    QVERIFY(ui_of(window)->folder_add_bt->isEnabled());
    QVERIFY(ui_of(window)->save_bt->isEnabled());
}

void TestMainwindow::renameKey()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    QApplication::setActiveWindow(&window);
    QStandardItem* root = ui_of(window)->hierarchy->cat_model()->invisibleRootItem();
    QVERIFY(ui_of(window)->hierarchy->select_list(QList<QStandardItem*>{find_item(root, QStringLiteral("TER-001"))}));
    // The key is pressed while the tree has the focus, as when a user has just clicked an element.
    ui_of(window)->hierarchy->setFocus();

    QListWidget* panel = window.attributes_detail();
    // Row 0 holds the element's code, the first attribute shown for an element.
    QWidget* code_row = panel->itemWidget(panel->item(0));
    QVERIFY(code_row);
    auto* field = code_row->findChild<QLineEdit*>(QStringLiteral("value_attrib"));
    QVERIFY(field);
    // Makes sure that the selection found after F2 comes from the key and was not there before.
    QVERIFY(!field->hasSelectedText());
    QTest::keyClick(&window, Qt::Key_F2);
    // The whole code is selected, so typing replaces it at once, and the focus has moved from the
    // tree into the field.
    QCOMPARE(field->selectedText(), QStringLiteral("TER-001"));
    QCOMPARE(QApplication::focusWidget(), field);
}

void TestMainwindow::customOrderReadAtStart()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}, {"attributes_order_custom", true}});
    const QStringList order{"83", "207", "120", "209"};
    // Written before the window is built, since the order file is read while it starts. The order
    // goes with the setting above that turns it on.
    QVERIFY(order_write_list(order_config_path(), order));
    Mainwindow window;
    QVERIFY(window.started());
    QCOMPARE(window.attributes_order_list, order);
    QVERIFY(window.attributes_order_custom);
}

void TestMainwindow::failedReloadKeepsTheChanges_data()
{
    QTest::addColumn<bool>("drop");
    // Two ways into a load that fails with changes pending: reading the open catalog again, and
    // replacing it by another one.
    QTest::newRow("host-data refresh") << false;
    QTest::newRow("catalog drop") << true;
}

void TestMainwindow::failedReloadKeepsTheChanges()
{
    QFETCH(bool, drop);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    // Passes the drop's quick check but is no catalog a load can read.
    const QString broken = env.sample() + QStringLiteral("catalogs/Broken.xml");
    // The text names the position table, whose absence gets "Vide.xml" refused in the drop test,
    // but PositionDef is never closed and the last tag lacks its ">", so reading it as XML fails.
    QVERIFY(testsupport::write_file(broken, "<TectoraCatalog><PositionDef></TectoraCatalog"));
    Mainwindow window;
    QVERIFY(window.started());
    window.catalog->catalog_modif_manage();
    const QString open_path = window.catalog->catalog_path;

    testsupport::ScriptedMessages messages;
    // No declines to save the changes, Ok closes the message about the failed load. Both ways must
    // show exactly these two.
    messages.answer(MessageButton::No).answer(MessageButton::Ok);
    if (drop) {
        QVERIFY(!drop_on(window, {broken}));
    } else {
        // The catalog went away under the program: the reload cannot read it.
        QVERIFY(QFile::rename(env.demo(), env.demo() + QStringLiteral(".away")));
        window.tectora_refresh();
    }
    QCOMPARE(messages.calls().size(), 2);
    QCOMPARE(window.catalog->catalog_path, open_path);
    // The answer No gave the changes up only for a catalog that would take their place. None did,
    // so they must still be there to save.
    QVERIFY(window.catalog->change_made());
    if (!drop)
        QVERIFY(QFile::rename(env.demo() + QStringLiteral(".away"), env.demo()));
    // Clears the flag directly, so that the window is torn down with nothing left to save.
    CatalogChangeTestAccess::clear(window.catalog);
}

void TestMainwindow::catalogWithoutSettingsFolder_data()
{
    QTest::addColumn<bool>("read_only");
    // A file where the settings folder goes stands for a folder root could write to.
    QTest::newRow("settings folder blocked") << false;
    QTest::newRow("read-only folder") << true;
}

void TestMainwindow::catalogWithoutSettingsFolder()
{
    QFETCH(bool, read_only);
    testsupport::FileModesBind modes;
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    const QString folder = env.sample() + QStringLiteral("catalogs/Fermé/");
    const QString path = folder + QStringLiteral("Demo.xml");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(env.demo(), path));
    // Taken to show later that the failed save left the file as it was, byte for byte.
    const QByteArray before = testsupport::read_file(path);
    if (read_only) {
        // Reading and passing through stay allowed, so the catalog can be opened while nothing can
        // be created beside it.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Mode bits do not bind every user, root for one, so the test first makes sure that the
        // folder really refuses new files; otherwise the rest would check nothing.
        QVERIFY2(!testsupport::can_create_in(folder), "a read-only folder takes files here");
    } else
        QVERIFY(testsupport::write_file(folder + QStringLiteral("TQE_settings"), "not a folder"));
    Mainwindow window;
    QVERIFY(window.started());

    {
        // It opens, with a warning that says what will not work.
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        // The load succeeds in spite of the message: the missing settings folder is a warning and
        // not a reason to refuse the catalog.
        QVERIFY(window.catalog->catalog_load_start(path));
        QCOMPARE(messages.calls().size(), 1);
        QVERIFY2(messages.calls().first().message.startsWith(
                     QStringLiteral("Le dossier des paramètres de ce catalogue ne peut pas être créé : ")),
                 qPrintable(messages.calls().first().message));
        QCOMPARE(canonical(window.catalog->catalog_path), canonical(path));
        QVERIFY(ui_of(window)->hierarchy->cat_model()->rowCount() > 0);
    }
    {
        // Saving there fails, and says the catalog was not saved.
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        // Marked as changed so that the flag can be checked after the save: a failed one must
        // leave it set, or the work could be lost without a question.
        window.catalog->catalog_modif_manage();
        QVERIFY(!window.catalog->catalog_save());
        QCOMPARE(messages.calls().size(), 1);
        QVERIFY2(messages.calls().first().message.startsWith(QStringLiteral("Le catalogue n'a pas été enregistré.")),
                 qPrintable(messages.calls().first().message));
        QVERIFY(window.catalog->change_made());
        QCOMPARE(testsupport::read_file(path), before);
    }
    {
        // Saving it elsewhere keeps the work: the catalog with its side
        // files, its path file made from the version and data folder in use.
        const QString version = window.tectora->version_tectora_current;
        // Version and data folder are noted before the save and the load that follow, as these are
        // the values both must carry over.
        const QString user_path = window.tectora->catalog_user_path;
        const QString copies = env.sample() + QStringLiteral("copies/");
        const QString target = copies + QStringLiteral("Sauvé.xml");
        QVERIFY(QDir().mkpath(copies));
        testsupport::ScriptedFileDialogs dialogs;
        dialogs.answer(target);
        testsupport::ScriptedMessages messages;
        // No keeps the present catalog open, which lets the test see that saving elsewhere changed
        // nothing in it.
        messages.answer(MessageButton::No);
        QVERIFY(window.main_bar->catalog_save_as());
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().first().message, QStringLiteral("Voulez-vous ouvrir ce nouveau catalogue?"));
        QVERIFY(testsupport::read_file(target).contains("PositionDef"));
        // The side files go into a TQE_settings folder next to the target and take its base name:
        // "copies/Sauvé.xml" gets "copies/TQE_settings/Sauvé_display.xml" and "Sauvé_path.ini".
        QVERIFY(QFileInfo(copies + QStringLiteral("TQE_settings/Sauvé_display.xml")).isFile());
        const auto stored =
            nlohmann::ordered_json::parse(testsupport::read_file(copies + QStringLiteral("TQE_settings/Sauvé_path.ini"))
                                              .toStdString());
        // A missing key gives an empty string here, so it fails the comparison with a readable
        // message instead of throwing.
        QCOMPARE(QString::fromStdString(stored.value("tectora_version", std::string())), version);
        QCOMPARE(QString::fromStdString(stored.value("user_data_path", std::string())), user_path);
        // The open catalog stays open and changed.
        QVERIFY(window.catalog->change_made());
        QCOMPARE(canonical(window.catalog->catalog_path), canonical(path));
        // Opened, it is edited with the same version and data folder.
        QVERIFY(window.catalog->catalog_load_start(target));
        QCOMPARE(window.tectora->version_tectora_current, version);
        QCOMPARE(window.tectora->catalog_user_path, user_path);
        QVERIFY(ui_of(window)->hierarchy->cat_model()->rowCount() > 0);
    }
    CatalogChangeTestAccess::clear(window.catalog);
    // Files can be removed only from a writable folder, so the right is given back for the copy to
    // be cleared away.
    if (read_only)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Makes a QApplication, which widgets need, and runs the tests. As the class with Q_OBJECT is
// declared in this .cpp file, its moc output has to be included here at the end, after the class
// is known.
QTEST_MAIN(TestMainwindow)
#include "test_mainwindow.moc"
