// The add and modify dialog of the library window: its path checks as a
// table (registered paths, files the detector refuses, pipes, address
// forms), its title checks, the address checked when its editing ends
// rather than at each key, a library in use whose path cannot change, the
// remembered folder of a chosen file, and what OK sends.
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "library/library.h"
#include "library/library_modify.h"
#include "library/library_tab_manage.h"
#include "resources/resources_init.h"
#include "platform/http.h"
#include "support/form_access.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"
#include "support/unusual_files.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using json = nlohmann::ordered_json;

namespace {

// The smallest content that pathChecks expects to be recognised as a "Tectora - Quillon" catalog.
// The ending alone is not enough: garbage.xml has the same one and is refused.
const QByteArray catalog_xml = "<TectoraCatalog><Node date=\"x\"/><Folder/></TectoraCatalog>";

// Everything a test needs around the dialog: a program home with sample files, two registered
// libraries, canned network replies and the window itself. Each test builds its own, so no
// registration or setting carries over from one row to the next.
struct Dialog {
    // Declared first because the other parts work inside it: it exists before any file is written
    // and goes away last.
    testsupport::ProgramHome home;
    QString folder;
    QWidget main;
    std::unique_ptr<Library> library;
    // Not owned here. It points into the library window and is valid only until the destructor
    // resets that.
    LibraryModify* dialog = nullptr;

    Dialog()
    {
        // The closing slash matters: file names are appended directly, and the remembered folder
        // is later compared with this exact text.
        folder = home.path() + "libs/";
        testsupport::write_file(folder + "registered.xml", catalog_xml);
        testsupport::write_file(folder + "prix_2024.xml", catalog_xml);
        testsupport::write_file(folder + "notes.txt", "text");
        testsupport::write_file(folder + "garbage.xml", "<Autre/>");
        // The ending names a database kind, but there is no ordinary file behind it. The link made
        // next leads to the same pipe under a .csv name, so the check has to look at the target
        // and not at the link.
        testsupport::make_special_file(folder + "prix.mxdb", testsupport::SpecialFile::Pipe);
        testsupport::make_link(folder + "liste.csv", folder + "prix.mxdb");
        // One library in use and one not, as the modify tests need both: "Registered" has its path
        // locked, "Web" can be edited. The list is saved before the window is built and shown, so
        // that both are there when it is read.
        json config = json::object();
        config["Registered"] = {{"path", (folder + "registered.xml").toStdString()}, {"type", "Tectora - Quillon"},
                                {"use", 1}};
        config["Web"] = {{"path", "https://example.org/synermi/bible.xml"}, {"type", "Synermi"}, {"use", 0}};
        settings_save(library_config_file, config);
        // Addresses answer, but for a host that is down.
        platform::set_http_fetcher([](const QUrl& url, int, qint64) {
            // Each host but one gets the same body, so when pathChecks expects Synermi or Capmi,
            // the kind has to come from the text of the address and not from the reply.
            platform::HttpReply reply;
            if (url.host() == QLatin1String("down.example.org"))
                reply.error = QStringLiteral("Host down.example.org not found");
            else
                reply = platform::HttpReply{200, QUrl(), "<Extern/>", QString()};
            return reply;
        });
        library = std::make_unique<Library>(&main, nullptr, nullptr);
        library->show_library(nullptr, &main);
        dialog = library->widget_manage_tab->widget_library_modify;
    }
    ~Dialog()
    {
        // The window goes first, while its parent widget and the canned replies still exist. The
        // fetcher is set for the whole process, so it must be cleared here or it would answer for
        // whatever runs next.
        library.reset();
        platform::set_http_fetcher({});
    }

    // Goes through the handler of the management tab, as modify() does, so the dialog is set up by
    // the program's own code and not by the test.
    void add() { library->widget_manage_tab->library_add_clicked(); }
    void modify(const QString& title) { library->widget_manage_tab->library_modify_tab(title); }
    Ui_LibraryModify* ui() const { return ui_of(dialog); }
};

}  // namespace

class TestLibraryModify : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so the program's resources are registered before any window
    // is built.
    void initTestCase() { quillon_resources_init(); }

    // A row ends in one of three ways: the path passes silently, it is refused with a message, or
    // it is refused without one. Kind and title are compared only after a pass.
    void pathChecks_data()
    {
        QTest::addColumn<QString>("path");  // "@" stands for the test's library folder
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("message");  // the start of the message shown, "" for none
        QTest::addColumn<QString>("kind");     // after a pass
        QTest::addColumn<QString>("title");

        // The proposed title is the file name without its ending and with a capital first letter:
        // prix_2024.xml gives "Prix_2024".
        QTest::newRow("new catalog") << "@prix_2024.xml" << true << "" << "Tectora - Quillon" << "Prix_2024";
        QTest::newRow("registered file") << "@registered.xml" << false << "registered existe déjà" << "" << "";
        // Addresses are compared with the registered ones too, and the message names the last part
        // without its ending, here "bible".
        QTest::newRow("registered address") << "https://example.org/synermi/bible.xml" << false
                                            << "bible existe déjà" << "" << "";
        QTest::newRow("unknown ending") << "@notes.txt" << false << "Erreur -- Ce format" << "" << "";
        QTest::newRow("xml of no known kind") << "@garbage.xml" << false << "Erreur -- " << "" << "";
        // Its ending names a kind, but a pipe is no database.
        QTest::newRow("a named pipe") << "@prix.mxdb" << false
                                      << "Erreur -- Cette base de données n'a pas été reconnue.\n@prix.mxdb: pas un "
                                         "fichier ordinaire : un tube nommé"
                                      << "" << "";
        QTest::newRow("a link to a named pipe") << "@liste.csv" << false
                                                << "Erreur -- Cette base de données n'a pas été reconnue.\n@liste.csv: "
                                                   "pas un fichier ordinaire : un tube nommé"
                                                << "" << "";
        // Refused without a message: an empty field is not a mistake to report.
        QTest::newRow("empty") << "" << false << "" << "" << "";
        QTest::newRow("plain http") << "http://example.org/synermi.xml" << false
                                    << "Erreur -- Cette adresse n'a pas été retenue" << "" << "";
        QTest::newRow("https without host") << "https:///capmi.xml" << false
                                            << "Erreur -- Cette adresse n'a pas été retenue" << "" << "";
        QTest::newRow("https synermi") << "https://example.org/SYNERMI/x.xml" << true << "" << "Synermi"
                                       << "Synermi";
        // No known name appears in this address, so it gets the general kind and a general title.
        QTest::newRow("https other") << "https://example.org/lib.xml" << true << "" << "Extern" << "Bible externe";
        QTest::newRow("https that does not answer")
            << "https://down.example.org/lib.xml" << false
            << "Erreur -- Cette adresse n'a pas pu être atteinte.\nhttps://down.example.org/lib.xml : Host "
               "down.example.org not found"
            << "" << "";
        // With the C++ escapes undone the text is https:\\example.org\capmi\x.xml. It must be read
        // as if it had forward slashes, and the kind is then found in the path.
        QTest::newRow("backslashes of an address") << "https:\\\\example.org\\capmi\\x.xml" << true << "" << "Capmi"
                                                   << "Capmi";
    }

    void pathChecks()
    {
        QFETCH(QString, path);
        QFETCH(bool, passes);
        QFETCH(QString, message);
        QFETCH(QString, kind);
        QFETCH(QString, title);

        Dialog host;
        host.add();
        testsupport::ScriptedMessages messages;
        // The answer has to be queued before the check runs, because the message is shown and
        // answered inside that call. Rows that expect silence queue none.
        if (!message.isEmpty())
            messages.answer(MessageButton::Ok);
        // Both texts are expanded, since some messages quote the full path of the file.
        path.replace("@", host.folder);
        message.replace("@", host.folder);
        QCOMPARE(host.dialog->check_valide_bdd(path, true, true), passes);
        if (message.isEmpty()) {
            QCOMPARE(messages.calls().size(), 0);
        } else {
            QCOMPARE(messages.calls().size(), 1);
            // Only the start is compared, so a message may go on with details that the table does
            // not fix.
            QVERIFY2(messages.calls().first().message.startsWith(message),
                     qPrintable(messages.calls().first().message));
        }
        if (passes) {
            QCOMPARE(host.dialog->bdd_type, kind);
            QCOMPARE(host.ui()->title->text(), title);
            QVERIFY(host.ui()->ok->isEnabled());
        } else {
            // A refusal leaves the kind and the title as they were.
            QCOMPARE(host.dialog->bdd_type, QStringLiteral("Tectora - Quillon"));
            // These are the values that add() gives a fresh dialog, so finding them again shows
            // that the refused path changed nothing.
            QCOMPARE(host.ui()->title->text(), QStringLiteral("Bible externe 01"));
        }
    }

    // The first column picks the dialog: false adds a library, true modifies "Web". Titles are
    // compared without regard to case or outer spaces, so "  WEB " collides with "Web" when
    // adding, while the modified library may keep its own title.
    void titleChecks_data()
    {
        QTest::addColumn<bool>("modify");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("free") << false << "Nouvelle" << "Ok";
        QTest::newRow("taken in another case") << false << "registered" << "Ce titre est déjà utilisé.";
        QTest::newRow("taken with spaces") << false << "  WEB " << "Ce titre est déjà utilisé.";
        QTest::newRow("empty") << false << "" << "Vous ne pouvez pas laisser le titre vide.";
        QTest::newRow("spaces") << false << "   " << "Vous ne pouvez pas laisser le titre vide.";
        QTest::newRow("own title in another case") << true << "WEB" << "Ok";
        QTest::newRow("another library's title") << true << "Registered" << "Ce titre est déjà utilisé.";
    }

    void titleChecks()
    {
        QFETCH(bool, modify);
        QFETCH(QString, text);
        QFETCH(QString, result);
        Dialog host;
        if (modify)
            host.modify("Web");
        else
            host.add();
        // Setting the text makes the dialog check it and show the result as a tooltip. The next
        // line asks the check directly, so both the answer and its display are covered.
        host.ui()->title->setText(text);
        QCOMPARE(host.dialog->title_verification(text), result);
        // A good title is the one result that is shown in other words than it is returned.
        QCOMPARE(host.ui()->verification->toolTip(), result == "Ok" ? QStringLiteral("C'est tout bon!") : result);
    }

    // Follows an addition from the empty dialog to the new library in the list. OK stays off until
    // a valid file is chosen, and Enter must respect that just as a click would.
    void addOpensEmptyAndFillsFromAChosenFile()
    {
        Dialog host;
        host.add();
        QCOMPARE(host.dialog->windowTitle(), QStringLiteral("Ajouter une bibliothèque externe"));
        QVERIFY(host.ui()->file_radio->isChecked());
        QVERIFY(host.ui()->path->text().isEmpty());
        QCOMPARE(host.ui()->title->text(), QStringLiteral("Bible externe 01"));
        QVERIFY(!host.ui()->ok->isEnabled());
        // Enter with OK off sends nothing.
        QSignalSpy added(host.dialog, &LibraryModify::save_add);
        QTest::keyClick(host.dialog, Qt::Key_Return);
        QCOMPARE(added.count(), 0);

        testsupport::ScriptedFileDialogs files;
        // Queued before the browse call, which takes it as the file the user picked.
        files.answer(host.folder + "prix_2024.xml");
        host.dialog->browser_show();
        QCOMPARE(host.ui()->path->text(), host.folder + "prix_2024.xml");
        QVERIFY(host.ui()->ok->isEnabled());
        // The folder of a catalog is remembered under its kind's key.
        QCOMPARE(settings_read(library_setting_file)["path_cat"].get<QString>(), host.folder);

        QTest::keyClick(host.dialog, Qt::Key_Return);
        QCOMPARE(added.count(), 1);
        // In save_add the title is argument 0 and the kind is argument 2.
        QCOMPARE(added.first().at(0).toString(), QStringLiteral("Prix_2024"));
        QCOMPARE(added.first().at(2).toString(), QStringLiteral("Tectora - Quillon"));
        // Looks past the signal: the management tab has to have handled it and listed the new
        // library.
        QVERIFY(host.library->widget_manage_tab->find_qm_title("Prix_2024"));
    }

    // The browse dialog lists the file of every kind a library may have: in
    // its first filter, and in one more filter of its own.
    void browseListsEveryKind_data()
    {
        // One file for each ending, several of them in capitals, because the filters must be
        // matched without regard to case.
        QTest::addColumn<QString>("file");
        for (const char* file : {"Demo.xml", "Ecole.tpx", "Ecole.prj", "mur.wafanfx", "export.xlsx", "VW1.DBF",
                                 "Base.ARA", "Bible.KAT", "prix.csv", "CM.FIC", "prix.mxdb", "prix.xpwe"})
            QTest::newRow(file) << QString(file);
    }

    void browseListsEveryKind()
    {
        QFETCH(QString, file);
        Dialog host;
        host.add();
        testsupport::ScriptedFileDialogs files;
        // An empty answer means the user cancelled. The request is still recorded, and its filters
        // are all this test needs.
        files.answer(QString());
        host.dialog->browser_show();
        QCOMPARE(files.requests().size(), 1);
        const FileFilters& filters = files.requests().first().filters;
        QCOMPARE(filters.at(0).first, QStringLiteral("Fichier bibliothèque"));
        // Counts the filter entries that fit the file. VW1.DBF must be found once in the combined
        // filter and once in its own: 1 would mean that one of them lacks it, 3 that an ending is
        // listed twice.
        int listing = 0;
        for (const auto& filter : filters) {
            for (const QString& ending : filter.second)
                listing += file.endsWith(ending, Qt::CaseInsensitive) ? 1 : 0;
        }
        // The ending is cut at the last dot and keeps it, as the filters write theirs with the
        // dot.
        QVERIFY(filters.at(0).second.contains(file.mid(file.lastIndexOf('.')), Qt::CaseInsensitive));
        QCOMPARE(listing, 2);
    }

    // Follows one address field through typing, leaving it and OK. A text is checked once when
    // editing ends, a refusal is remembered until the text changes, and save() does the check
    // itself if it has not been done.
    void addressCheckedWhenEditingEnds()
    {
        Dialog host;
        host.add();
        host.ui()->url_radio->click();
        QVERIFY(!host.ui()->path->isReadOnly());
        QVERIFY(!host.ui()->browser->isEnabled());
        testsupport::ScriptedMessages messages;
        // Typing an address shows nothing on the way.
        QTest::keyClicks(host.ui()->path, "http://exa");
        QCOMPARE(messages.calls().size(), 0);
        messages.answer(MessageButton::Ok);
        // Emitted by hand, because the test does not move the focus or press Enter in the field.
        emit host.ui()->path->editingFinished();
        QCOMPARE(messages.calls().size(), 1);
        // The same text is not checked again, and OK is off: it would send nothing.
        emit host.ui()->path->editingFinished();
        QVERIFY(!host.ui()->ok->isEnabled());
        QSignalSpy added(host.dialog, &LibraryModify::save_add);
        // Calls save() directly, going round the disabled button: it must refuse by itself, and
        // without repeating the message, so the count below stays at 1.
        host.dialog->save();
        QCOMPARE(added.count(), 0);
        QCOMPARE(messages.calls().size(), 1);

        // An address that does not answer is refused, saying so, OK off.
        host.ui()->path->setText("https://down.example.org/bible.xml");
        // A changed text turns OK on again before it is checked. The refusal that follows turns it
        // off.
        QVERIFY(host.ui()->ok->isEnabled());
        messages.answer(MessageButton::Ok);
        emit host.ui()->path->editingFinished();
        QCOMPARE(messages.calls().size(), 2);
        QVERIFY(messages.calls().last().message.contains("Cette adresse n'a pas pu être atteinte."));
        QVERIFY(!host.ui()->ok->isEnabled());
        host.dialog->save();
        QCOMPARE(added.count(), 0);

        host.ui()->path->setText("https://example.org/capmi/bible.xml");
        // No editingFinished came before this call, so the address is still unchecked and save()
        // has to check it before sending. The title and kind compared below come from that check.
        host.dialog->save();  // checked at OK, then sent
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().at(0).toString(), QStringLiteral("Capmi"));
        QCOMPARE(added.first().at(2).toString(), QStringLiteral("Capmi"));
    }

    // "Registered" is in use, so every control that could change its path is off, and OK waits
    // until the title has changed.
    void modifyInUseChangesOnlyTheTitle()
    {
        Dialog host;
        host.modify("Registered");
        QCOMPARE(host.dialog->windowTitle(), QStringLiteral("Modifier les paramètres"));
        QVERIFY(!host.ui()->file_radio->isEnabled());
        QVERIFY(!host.ui()->url_radio->isEnabled());
        QVERIFY(!host.ui()->path->isEnabled());
        QVERIFY(!host.ui()->browser->isEnabled());
        QVERIFY(!host.ui()->ok->isEnabled());

        // With no answer queued, browsing must return without opening a file dialog.
        testsupport::ScriptedFileDialogs files;  // nothing may be asked
        host.dialog->browser_show();

        QSignalSpy modified(host.dialog, &LibraryModify::save_modifications);
        host.ui()->title->setText("Renommée");
        QVERIFY(host.ui()->ok->isEnabled());
        host.ui()->ok->click();
        QCOMPARE(modified.count(), 1);
        // The order of the arguments is kind, path, new title, old title. The old title is needed
        // to find the entry that is being renamed.
        QCOMPARE(modified.first(), (QList<QVariant>{"Tectora - Quillon", host.folder + "registered.xml", "Renommée",
                                                   "Registered"}));
        // The open tab takes the new title at once, without the library being closed and opened
        // again.
        QCOMPARE(host.library->tab_texts(), (QStringList{"Gestion", "Renommée"}));
    }

    void modifyAnAddressKeepsIt()
    {
        Dialog host;
        host.modify("Web");
        QVERIFY(host.ui()->url_radio->isChecked());
        QCOMPARE(host.ui()->path->text(), QStringLiteral("https://example.org/synermi/bible.xml"));
        // Its own address passes without a new detection or any message.
        testsupport::ScriptedMessages messages;
        // The same address is refused as already registered when adding. Here it belongs to the
        // library being modified, so it must not count as a duplicate of itself.
        QVERIFY(host.dialog->check_valide_bdd(host.ui()->path->text(), true, true));
        QCOMPARE(messages.calls().size(), 0);

        // File, URL, File: an .xml path comes back; the address is remembered.
        host.ui()->file_radio->click();
        QVERIFY(host.ui()->path->text().isEmpty());
        // Switching to a file empties the field, so the address has to be kept apart for the way
        // back.
        QCOMPARE(host.dialog->old_url, QStringLiteral("https://example.org/synermi/bible.xml"));
    }
};

// Widgets need an application object, which this macro creates before the tests run.
QTEST_MAIN(TestLibraryModify)
#include "test_library_modify.moc"
