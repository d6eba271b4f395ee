// The save question's No before each command that asks it: the changes are
// dropped only when the command replaced the catalog. When it stopped or left
// the catalog open, closing the window asks again.
#include "app/bar_main.h"
#include "app/mainwindow.h"
#include "app_env.h"
#include "catalog/widgets/catalog_manage.h"
#include "conversion/widgets/catalog_updater_widget.h"
#include "conversion/widgets/widget_catalog_new.h"
#include "platform/http.h"
#include "services/gestion_update.h"
#include "services/services_process.h"
#include "services/update_fixture.h"
#include "support/scripted_dialogs.h"

#include <QMimeData>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// A Veltris export in the XML Spreadsheet form: a database to convert.
const QByteArray veltris_export =
    "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
    "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet><Table>\n"
    "<Row ss:StyleID=\"VELTRIS_STYLE_Default\"><Cell><Data>Code</Data></Cell></Row>\n"
    "<Row ss:StyleID=\"VELTRIS_STYLE_H1\"><Cell/><Cell><Data>Raumelement</Data></Cell>"
    "<Cell><Data>Murs Veltris</Data></Cell></Row>\n"
    "<Row ss:StyleID=\"VELTRIS_STYLE_H2\"><Cell><Data>F</Data></Cell><Cell><Data>Element</Data></Cell></Row>\n"
    "</Table></Worksheet></Workbook>\n";

// Drags one file over the window and drops it.
void drop_on(Mainwindow& window, const QString& path)
{
    // The three events below keep a bare pointer to this data. sendEvent delivers each of them
    // before it returns, so a local that lives to the end of the function is enough.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint point = window.rect().center();
    // A drag reaches a widget as enter, move and drop, in this order. The events go straight to
    // the window, not to the child under its centre, and the drop is sent whatever the window
    // answered to the first two.
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
}

// Stands both in the version file and in the installer's path, so the file on disk belongs to the
// version that the check reads.
const QString update_version = QStringLiteral("2025.0.3.100");

// An update check that finds a verified installer already downloaded; the
// installer's start fails or succeeds as told.
class UpdateAtHand {
public:
    UpdateAtHand(Mainwindow& window, const QString& folder, bool start_succeeds) : update(&window)
    {
        // The same bytes go into the version file and onto the disk; the two have to match for the
        // installer to count as verified.
        const QByteArray installer = servicestest::installer_bytes('g');
        m_version_file = m_key.version_file(update_version, installer);
        // Answers whatever address is asked with status 200 and the version file. The lambda reads
        // the member through this, so it must not outlive the object.
        platform::set_http_fetcher([this](const QUrl&, int, qint64) {
            return platform::HttpReply{200, QUrl(), m_version_file, QString()};
        });
        // Takes the place of the real process start, so nothing runs. On failure the text is
        // written only when the caller passed somewhere to put it.
        set_process_launcher([start_succeeds](const ProcessCall&, QString* error) {
            if (!start_succeeds && error)
                *error = QStringLiteral("Exec format error");
            return start_succeeds;
        });
        // Names under .invalid never resolve, so a request that got past the fetcher above would
        // reach no server.
        update.url_version = QUrl(QStringLiteral("https://updates.invalid/file/Qvd/version.txt"));
        update.url_update = QUrl(QStringLiteral("https://updates.invalid/file/Qvd/Tectora%20-%20Quillon.exe"));
        update.update_folder = folder + QStringLiteral("/Update/");
        m_written = testsupport::write_file(update.installer_path(update_version), installer);
    }
    // Both hooks stay set beyond the object unless cleared. Left in place, the fetcher would read
    // a destroyed member through this. The body runs before the members are destroyed, so the
    // hooks are gone first.
    ~UpdateAtHand()
    {
        set_process_launcher({});
        platform::set_http_fetcher({});
    }
    // Tells whether the installer was written to disk. Tests ask before they start the check,
    // since without that file they would exercise another path.
    bool valid() const { return m_written; }

    GestionUpdate update;

private:
    servicestest::TestSigningKey m_key;
    QByteArray m_version_file;
    bool m_written = false;
};

}  // namespace

// The started update has its own slot because the window then closes by itself, which leaves
// nothing for the second half of answerNo(), where the test closes the window, to check.
class TestSaveQuestion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answerNo_data();
    void answerNo();
    void updateStartedQuitsWithoutAskingAgain();
};

void TestSaveQuestion::answerNo_data()
{
    // The command, and whether it replaced the open catalog.
    QTest::addColumn<QString>("command");
    // Decides what closing must do afterwards. With false, one more question comes and its Cancel
    // keeps the window open; with true, no question comes and the window closes.
    QTest::addColumn<bool>("replaced");
    QTest::newRow("open, file dialog cancelled") << "open cancelled" << false;
    QTest::newRow("open a recent catalog that is none") << "open not a catalog" << false;
    QTest::newRow("open a recent catalog") << "open" << true;
    QTest::newRow("new, window closed") << "new" << false;
    QTest::newRow("import, window closed") << "import" << false;
    QTest::newRow("data path, window closed") << "data path" << false;
    QTest::newRow("save as, the copy opened") << "save as" << true;
    // Both failed reloads expect false: the catalog in memory is still the changed one, so its
    // changes must still be asked about.
    QTest::newRow("language, reload failed") << "language" << false;
    QTest::newRow("host data, reload failed") << "host data" << false;
    QTest::newRow("host data, reloaded") << "host data reloaded" << true;
    QTest::newRow("project copies") << "project copies" << false;
    QTest::newRow("backup restore window") << "restore" << false;
    QTest::newRow("drop of an unreadable catalog") << "drop broken" << false;
    QTest::newRow("drop of a database, window closed") << "drop database" << false;
    QTest::newRow("update, installer not started") << "update" << false;
}

// Each row starts a fresh program on the demo catalog, marks the catalog as changed, runs one
// command with its answers queued beforehand, and then closes the window to see whether the
// changes are still held.
void TestSaveQuestion::answerNo()
{
    QFETCH(QString, command);
    QFETCH(bool, replaced);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    const QString other = env.sample() + QStringLiteral("catalogs/Demo_2023.xml");
    const QString broken = env.sample() + QStringLiteral("catalogs/Broken.xml");
    // The inner element is never closed and the last tag is cut short, so the file exists but
    // cannot be parsed as XML.
    QVERIFY(testsupport::write_file(broken, "<TectoraCatalog><PositionDef></TectoraCatalog"));
    Mainwindow window;
    QVERIFY(window.started());
    if (command == QLatin1String("restore"))
        QVERIFY(window.catalog->catalog_save_action());  // a backup to offer
    // Read after the save that the restore row makes and before the catalog is marked as changed.
    // Read any earlier, that save could pass for something the No wrote.
    const QByteArray demo_before = testsupport::read_file(env.demo());
    // Marks the catalog as changed without editing it; without this no command would have a reason
    // to ask.
    window.catalog->catalog_modif_manage();

    {
        // The block ends the life of these scripted answers before the closing question gets its
        // own, so the calls of the two phases are counted apart.
        testsupport::ScriptedMessages messages;
        testsupport::ScriptedFileDialogs dialogs;
        if (command == QLatin1String("open cancelled")) {
            messages.answer(MessageButton::No);
            dialogs.answer(QString());
            window.main_bar->catalog_open_browse();
        } else if (command == QLatin1String("open not a catalog")) {
            // Answers are used in the order of the questions: No to the save question, then Ok to
            // the message about the unreadable file.
            messages.answer(MessageButton::No).answer(MessageButton::Ok);
            QVERIFY(!window.main_bar->catalog_open_file(broken));
        } else if (command == QLatin1String("open")) {
            messages.answer(MessageButton::No);
            QVERIFY(window.main_bar->catalog_open_file(other));
        } else if (command == QLatin1String("new") || command == QLatin1String("import")
                   || command == QLatin1String("data path")) {
            messages.answer(MessageButton::No);
            if (command == QLatin1String("new"))
                window.main_bar->catalogue_nouveau();
            else if (command == QLatin1String("import"))
                window.main_bar->catalogue_importer();
            else
                window.main_bar->catalogue_modifier_parametres();
            // Three commands lead to this same window. Closing it unfinished must leave the open
            // catalog and its changes as they were.
            QVERIFY(window.new_catalog_widget->isVisible());
            window.new_catalog_widget->close();
        } else if (command == QLatin1String("save as")) {
            dialogs.answer(env.sample() + QStringLiteral("catalogs/Copie.xml"));
            messages.answer(MessageButton::Ok).answer(MessageButton::No);  // open it, then drop the changes
            QVERIFY(window.main_bar->catalog_save_as());
        } else if (command == QLatin1String("language")) {
            // The catalog went away under the program: the reload cannot read it.
            QVERIFY(QFile::rename(env.demo(), env.demo() + QStringLiteral(".away")));
            messages.answer(MessageButton::No).answer(MessageButton::Ok);
            window.langue_changer(QStringLiteral("DE"));
            // The language changes even though the reload of the catalog failed.
            QCOMPARE(window.langue, QStringLiteral("DE"));
            // Put back because the file is read again below and compared with its earlier bytes.
            QVERIFY(QFile::rename(env.demo() + QStringLiteral(".away"), env.demo()));
        } else if (command == QLatin1String("host data")) {
            QVERIFY(QFile::rename(env.demo(), env.demo() + QStringLiteral(".away")));
            messages.answer(MessageButton::No).answer(MessageButton::Ok);
            window.tectora_refresh();
            QVERIFY(QFile::rename(env.demo() + QStringLiteral(".away"), env.demo()));
        } else if (command == QLatin1String("host data reloaded")) {
            // The file stays in place this time, so the reload succeeds and the changes are gone
            // with the old content.
            messages.answer(MessageButton::No);
            window.tectora_refresh();
        } else if (command == QLatin1String("project copies")) {
            messages.answer(MessageButton::No);
            window.catalogue_update();
            QVERIFY(window.catalog_updater_widget->isVisible());
            window.catalog_updater_widget->close();
        } else if (command == QLatin1String("restore")) {
            messages.answer(MessageButton::No);
            window.backup_restore_show();
            QWidget* restore = window.findChild<QWidget*>(QStringLiteral("BackupRestore"));
            QVERIFY(restore && restore->isVisible());
            restore->close();
        } else if (command == QLatin1String("drop broken")) {
            messages.answer(MessageButton::No).answer(MessageButton::Ok);
            drop_on(window, broken);
        } else if (command == QLatin1String("drop database")) {
            // The name ends in .xml just like a catalog's, so the content has to tell that this is
            // a database.
            const QString database = env.home() + QStringLiteral("/export.xml");
            QVERIFY(testsupport::write_file(database, veltris_export));
            messages.answer(MessageButton::No);
            drop_on(window, database);
            QVERIFY(window.new_catalog_widget->isVisible());
            window.new_catalog_widget->close();
        } else if (command == QLatin1String("update")) {
            // Lives in this branch alone, so the fetcher and the launcher are cleared before the
            // window is closed below.
            UpdateAtHand update(window, env.home(), false);
            QVERIFY(update.valid());
            // Install the one found, drop the changes, then the failed start.
            messages.answer(MessageButton::Ok).answer(MessageButton::No).answer(MessageButton::Ok);
            update.update.check_update(false);
            QCOMPARE(messages.calls().size(), 3);
            QVERIFY(window.isVisible());
        } else {
            QFAIL("unknown command");
        }
        // The save question is not at a fixed place: it comes first for most commands but second
        // for the save as and the update. The test therefore looks for its icon in all the calls.
        QVERIFY(std::any_of(messages.calls().cbegin(), messages.calls().cend(),
                            [](const auto& call) { return call.options.icone_sauvegarde; }));
    }
    // A No writes nothing.
    QCOMPARE(testsupport::read_file(env.demo()), demo_before);

    // Closing asks again exactly when the catalog kept its changes.
    testsupport::ScriptedMessages closing;
    // Cancel is queued only where a question is due. It also keeps the window open, which the
    // visibility check below relies on.
    if (!replaced)
        closing.answer(MessageButton::Cancel);
    window.close();
    QCOMPARE(closing.calls().size(), replaced ? 0 : 1);
    if (!replaced)
        QVERIFY(closing.calls().first().options.icone_sauvegarde);
    QCOMPARE(window.isVisible(), !replaced);
}

void TestSaveQuestion::updateStartedQuitsWithoutAskingAgain()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    window.catalog->catalog_modif_manage();
    // Declared after the window, so it is destroyed before the window it was given.
    UpdateAtHand update(window, env.home(), true);
    QVERIFY(update.valid());
    testsupport::ScriptedMessages messages;
    messages.answer(MessageButton::Ok).answer(MessageButton::No);
    // The launcher reports success without running anything, and the close that follows happens
    // inside this call.
    update.update.check_update(false);
    // The installer runs: the window closes on the No already given.
    QCOMPARE(messages.calls().size(), 2);
    // The first call is the offer to install and the second the save question. A third would mean
    // that closing had asked again.
    QVERIFY(messages.calls().at(1).options.icone_sauvegarde);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestSaveQuestion)
#include "test_save_question.moc"
