// File and folder dialogs: start folder, remembered folder, results, and the
// path splitters they rest on.
#include "foundation/main_datas_folders.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_dialogs.h"
#include "platform/registry.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QtTest>

namespace {

// Types a name in the dialog's file name field, as a person does.
void type_name(QFileDialog* dialog, const QString& name)
{
    // QFileDialog's widget version gives its name field the object name fileNameEdit. A native
    // platform dialog has no such child, so the lookup yields null and the check fails.
    auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(field);
    field->setText(name);
}

// Section and key, in the order the dialog functions expect. stored_folder reads the same pair, so
// the two must be changed together.
const QStringList remembered_key = {"formula_setting", "path_import"};

// Reads the setting back from the store, so the tests check what was really saved and not just
// what a dialog returned.
QString stored_folder()
{
    // A value of another type becomes a marker that matches no folder, so the comparison fails
    // with a readable text instead of an exception from the conversion.
    const auto value = settings_get("formula_setting", "path_import");
    return value.is_string() ? value.get<QString>() : QString("<not a text>");
}

}  // namespace

// Each test row runs between init and cleanup with a home of its own, so a folder stored by one
// row can't reach the next. The scripted dialogs hand out their answers in the order queued and
// record each request for the checks.
class TestDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TestHome> m_home;
    // Set anew by init for each row. Names are appended directly, so dropping the final separator
    // would break the paths built from it. Export/ is created there too.
    QString m_root;  // with a trailing "/": folders remembered/, current/, default/

private Q_SLOTS:
    // Runs once, before the first test. The environment variable and the registry entries are
    // removed so that neither can supply a value from the machine running the tests.
    void initTestCase()
    {
        qunsetenv("USERPROFILE");
        platform::Registry::instance().clear();
    }
    void init()
    {
        // The new home comes first, so the folder reset and the settings check already run with it
        // in place. The root is derived from it last.
        m_home.reset(new testsupport::TestHome);
        reset_program_folders();
        settings_verifications();
        m_root = m_home->path() + "work/";
        // The rows count on these four folders existing and on others, such as gone/ and missing/,
        // being absent. mkpath also creates the work/ folder above them.
        for (const char* folder : {"remembered", "current", "default", "Export"})
            QVERIFY(QDir().mkpath(m_root + folder));
    }
    void cleanup()
    {
        // Qt calls cleanup after a failed row as well. The program folders are reset while the
        // home still exists, and then the home is released.
        reset_program_folders();
        m_home.reset();
    }

    // Each row gives up to three candidates and the start expected from them. The start ends in
    // liste.csv because the call proposes that name, whatever file the candidate itself names.
    void start_folder_data()
    {
        QTest::addColumn<QString>("remembered");  // stored before the call ("" none)
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<bool>("setting_first");
        QTest::addColumn<QString>("start");  // relative to the root; "" for none

        QTest::newRow("remembered first") << "remembered/" << "current/cat.xml" << "default/" << true
                                          << "remembered/liste.csv";
        // The candidates are those of the row above. The flag alone differs, so it alone moves the
        // start from remembered/ to current/.
        QTest::newRow("current first") << "remembered/" << "current/cat.xml" << "default/" << false
                                       << "current/liste.csv";
        // The stored folder gone/ doesn't exist and is passed over although the setting comes
        // first. The next candidate, current/cat.xml, is cut to current/ and joined to the
        // proposed name.
        QTest::newRow("remembered folder gone") << "gone/" << "current/cat.xml" << "default/" << true
                                                << "current/liste.csv";
        QTest::newRow("nothing remembered: default stands in")
            << "" << "" << "default/x.xml" << false << "default/liste.csv";
        // The file is absent, but its .csv ending marks it as a file, so its existing folder
        // Export/ is the candidate.
        QTest::newRow("missing file in an existing folder") << "" << "Export/liste.csv" << "" << true
                                                            << "Export/liste.csv";
        // Without an ending the path reads as the folder Export/Neu/, which doesn't exist. The
        // fallback default/ then supplies the start.
        QTest::newRow("missing path without ending is a folder, passed over")
            << "" << "Export/Neu" << "default/" << false << "default/liste.csv";
        // With no folder to start from, the proposed name is left out as well and the start is
        // entirely empty.
        QTest::newRow("no candidate") << "" << "" << "" << true << "";
        // The candidate is written with backslashes, while the start is expected with forward
        // slashes.
        QTest::newRow("backslashes accepted") << "" << "\\current\\cat.xml" << "" << true << "current/liste.csv";
    }
    void start_folder()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, current);
        QFETCH(QString, fallback);
        QFETCH(bool, setting_first);
        QFETCH(QString, start);
        // An empty path stays empty. Putting the root in front of it would turn "no candidate"
        // into a real, existing folder.
        const auto rooted = [this](const QString& path) {
            if (path.isEmpty())
                return path;
            // toNativeSeparators leaves forward slashes alone on Unix, so the replace does the
            // conversion there. mid(1) drops the leading backslash, since the root already ends in
            // a separator.
            return path.startsWith('\\') ? QDir::toNativeSeparators(m_root).replace('/', '\\') + path.mid(1)
                                         : m_root + path;
        };
        // Rows without a remembered folder leave the setting as init made it, which the last check
        // expects to read back as an empty text.
        if (!remembered.isEmpty())
            settings_save_value("formula_setting", "path_import", nlohmann::ordered_json(m_root + remembered));

        testsupport::ScriptedFileDialogs dialogs;
        // An empty answer plays a dialog that the user cancels.
        dialogs.answer(QString());
        // After the shortcuts come the current path, the fallback, the proposed name, the flag
        // that puts the setting first, and false for opening rather than saving.
        const QString chosen = browser_file(nullptr, "Importer", {{"Fichier CSV", {".csv"}}}, remembered_key,
                                            {m_root + "Export/"}, rooted(current), rooted(fallback), "liste.csv",
                                            setting_first, false);
        QVERIFY(chosen.isEmpty());
        QCOMPARE(dialogs.requests().size(), 1);
        const FileDialogRequest request = dialogs.requests().at(0);
        QCOMPARE(request.start, start.isEmpty() ? QString() : m_root + start);
        QCOMPARE(request.kind, FileDialogRequest::OpenFile);
        QCOMPARE(request.shortcuts, QStringList{m_root + "Export/"});
        // A cancelled dialog remembers nothing new.
        QCOMPARE(stored_folder(), remembered.isEmpty() ? QString() : m_root + remembered);
    }

    void chosen_file_is_returned_and_its_folder_remembered()
    {
        testsupport::ScriptedFileDialogs dialogs;
        QVERIFY(testsupport::write_file(m_root + "Export/liste.csv", "207, 120\n"));
        // The dialog answers with backslashes, yet both the returned path and the stored folder
        // are expected with forward slashes and, for the folder, a final one.
        dialogs.answer(QString(m_root + "Export/liste.csv").replace('/', '\\'));
        const QString chosen = browser_file(nullptr, "Importer", {{"Fichier CSV", {".csv"}}}, remembered_key, {});
        QCOMPARE(chosen, m_root + "Export/liste.csv");
        QCOMPARE(stored_folder(), m_root + "Export/");

        // The next dialog opens there.
        dialogs.answer(QString());
        // The call passes current/, which exists, and leaves the order flag at its default. The
        // start is still Export/, so by default the setting comes first.
        browser_file(nullptr, "Importer", {{"Fichier CSV", {".csv"}}}, remembered_key, {}, m_root + "current/");
        QCOMPARE(dialogs.requests().at(1).start, m_root + "Export/");
    }

    // A new file of an ending the folder rules do not know is still a file.
    void a_new_file_of_any_ending_remembers_its_folder()
    {
        testsupport::ScriptedFileDialogs dialogs;
        dialogs.answer(m_root + "Export/fav1.ini");
        // The file doesn't exist. Judged by its ending alone, the answer would read as a folder
        // named fav1.ini/, so the stored folder must come out as Export/ without that name.
        QCOMPARE(browser_file(nullptr, "t", {{"Fichier INI", {".ini"}}}, remembered_key, {}, QString(), QString(),
                              QString(), true, true),
                 m_root + "Export/fav1.ini");
        QCOMPARE(stored_folder(), m_root + "Export/");
    }

    void nothing_chosen_or_the_proposed_name_alone_gives_nothing()
    {
        testsupport::ScriptedFileDialogs dialogs;
        // The answer equals the proposed name and has no folder. It counts as no choice: the
        // result is empty and the setting stays empty.
        dialogs.answer("export.xml");
        QCOMPARE(browser_file(nullptr, "t", {}, remembered_key, {}, QString(), QString(), "export.xml", true, true),
                 QString());
        QCOMPARE(stored_folder(), QString());
        QCOMPARE(dialogs.requests().at(0).kind, FileDialogRequest::SaveFile);
    }

    void a_key_the_settings_file_lacks_is_never_written()
    {
        // The contents are taken after init has set up the settings, so the final comparison
        // covers just the two dialog calls.
        const QString file = tqe_settings_path() + "formula_setting.ini";
        const QByteArray before = testsupport::read_file(file);
        testsupport::ScriptedFileDialogs dialogs;
        // The first answer goes to the file dialog, the second to the folder dialog. Both choices
        // must still be returned although neither can be remembered.
        dialogs.answer(m_root + "current/a.xml").answer(m_root + "default/");
        QCOMPARE(browser_file(nullptr, "t", {}, {"formula_setting", "no_such_key"}, {}), m_root + "current/a.xml");
        QCOMPARE(parcourir_dossier(nullptr, "t", {"formula_setting", "no_such_key"}), m_root + "default/");
        QCOMPARE(testsupport::read_file(file), before);
    }

    void folder_dialog()
    {
        testsupport::ScriptedFileDialogs dialogs;
        // The folder is answered without a final separator, and the result and the setting are
        // both expected with one. The empty second answer cancels the second dialog.
        dialogs.answer(m_root + "default").answer(QString());
        settings_save_value("formula_setting", "path_import", nlohmann::ordered_json(m_root + "remembered/"));
        QCOMPARE(parcourir_dossier(nullptr, "Dossier", remembered_key, m_root + "current/"), m_root + "default/");
        QCOMPARE(dialogs.requests().at(0).kind, FileDialogRequest::Folder);
        QCOMPARE(dialogs.requests().at(0).start, m_root + "remembered/");
        QCOMPARE(stored_folder(), m_root + "default/");
        // The setting now holds default/. With the flag false the dialog starts in current/
        // instead, and the cancel leaves default/ stored.
        QCOMPARE(parcourir_dossier(nullptr, "Dossier", remembered_key, m_root + "current/", QString(), false),
                 QString());
        QCOMPARE(dialogs.requests().at(1).start, m_root + "current/");
        QCOMPARE(stored_folder(), m_root + "default/");
    }

    void filter_text()
    {
        // Each ending gets a star in front, but ".*" becomes a lone "*", since "*.*" would miss
        // files without a point. Entries are joined by ";;", the separator Qt expects.
        const FileFilters filters = {{"Fichier image", {".png", ".jpg"}}, {"Tous les fichiers", {".*"}}};
        QCOMPARE(file_filter_text(filters), QString("Fichier image (*.png *.jpg);;Tous les fichiers (*)"));
    }

    // Qt's own dialog: the filters, the start folder, the shortcut places in
    // its side bar, and the file chosen in it.
    void qt_dialog_shows_filters_and_places()
    {
        // The file must exist, because a QFileDialog asking for an existing file refuses to accept
        // a name that isn't there.
        QVERIFY(testsupport::write_file(m_root + "current/cat.xml", "<x/>"));
        QStringList filters, places;
        QString directory;
        // Registered before the call, which blocks until the dialog closes. The lambda copies what
        // it needs into the locals, as the dialog may be gone when the checks run.
        testsupport::when_modal_shown([&](QWidget* shown) {
            auto* dialog = qobject_cast<QFileDialog*>(shown);
            QVERIFY(dialog);
            filters = dialog->nameFilters();
            directory = dialog->directory().absolutePath();
            for (const QUrl& url : dialog->sidebarUrls())
                places << url.toLocalFile();
            type_name(dialog, "cat.xml");
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const QString chosen = browser_file(nullptr, "Ouvrir un catalogue", {{"Catalogue", {".xml"}}}, remembered_key,
                                            {m_root + "Export/", m_root + "missing/"}, m_root + "current/cat.xml");
        QCOMPARE(chosen, m_root + "current/cat.xml");
        QCOMPARE(filters, QStringList{"Catalogue (*.xml)"});
        QCOMPARE(directory + "/", m_root + "current/");
        // Local paths from the side bar carry no final separator, hence the names without one. Of
        // the two shortcuts passed, the one whose folder is absent must be left out.
        QVERIFY(places.contains(m_root + "Export"));
        QVERIFY(!places.contains(m_root + "missing"));
        QCOMPARE(stored_folder(), m_root + "current/");
    }

    void qt_save_dialog_adds_the_extension()
    {
        testsupport::when_modal_shown([&](QWidget* shown) {
            auto* dialog = qobject_cast<QFileDialog*>(shown);
            QVERIFY(dialog);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            // The name is typed without an ending, so the .txt in the result has to come from the
            // filter. No such file exists, so no overwrite question can hold up the dialog.
            type_name(dialog, "rapport");
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QCOMPARE(browser_file_classic(nullptr, "Enregistrer", {{"Fichier TXT", {".txt"}}}, m_root + "Export/", true),
                 m_root + "Export/rapport.txt");
    }

    // Expected results for the folder with its final separator, the bare name, and the name with
    // its ending. An absent path counts as a file if its ending is known, and otherwise as a
    // folder.
    void path_splitters_data()
    {
        QTest::addColumn<QString>("path");  // "<root>" stands for the test folder
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("name_with_ext");

        QTest::newRow("existing folder without separator") << "<root>Export" << "<root>Export/" << "" << "";
        QTest::newRow("existing file") << "<root>current/cat.xml" << "<root>current/" << "cat" << "cat.xml";
        QTest::newRow("missing file with a known ending") << "<root>Export/liste.csv" << "<root>Export/" << "liste"
                                                          << "liste.csv";
        QTest::newRow("missing favourite file") << "<root>Export/mur.wafanfx" << "<root>Export/" << "mur"
                                                << "mur.wafanfx";
        // The ending .XML isn't recognised as .xml, so the whole path becomes the folder. The name
        // is still cut at the point, which gives "cat".
        QTest::newRow("ending compared with case") << "<root>Export/cat.XML" << "<root>Export/cat.XML/" << "cat"
                                                   << "cat.XML";
        QTest::newRow("missing path without ending") << "<root>Export/Neu" << "<root>Export/Neu/" << "Neu" << "Neu";
        // A name without any separator has an empty folder, not the current one.
        QTest::newRow("bare file name") << "liste.xml" << "" << "liste" << "liste.xml";
        QTest::newRow("Windows separators") << "C:\\Cat\\Mur.kat" << "C:/Cat/" << "Mur" << "Mur.kat";
        // The final separator settles that this is a folder although it doesn't exist, so both
        // names are empty.
        QTest::newRow("trailing separator") << "<root>gone\\" << "<root>gone/" << "" << "";
        // The name is cut at the last point: b.c.xml gives b.c.
        QTest::newRow("several points") << "<root>a/b.c.xml" << "<root>a/" << "b.c" << "b.c.xml";
        // A leading point doesn't start an ending, so the name stays whole and the absent path
        // counts as a folder.
        QTest::newRow("hidden name") << "<root>a/.profile" << "<root>a/.profile/" << ".profile" << ".profile";
        QTest::newRow("empty") << "" << "" << "" << "";
    }
    void path_splitters()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, name_with_ext);
        // Written again for each row, since init has just replaced the home.
        QVERIFY(testsupport::write_file(m_root + "current/cat.xml", "<x/>"));
        // Takes its argument by value because replace changes the text in place. The names contain
        // no root and are compared as they stand.
        const auto rooted = [this](QString text) { return text.replace("<root>", m_root); };
        QCOMPARE(find_folder_path(rooted(path)), rooted(folder));
        QCOMPARE(find_filename(rooted(path)), name);
        QCOMPARE(find_filename(rooted(path), true), name_with_ext);
    }
};

// Supplies main with the application object that the dialogs need. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
