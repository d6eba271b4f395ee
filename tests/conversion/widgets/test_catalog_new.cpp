// The new, modify and convert catalog window on a copy of the sample
// installation, driven with scripted answers: the name check as a table, the
// default name, a new catalog opened, a version change reloading the open
// catalog, a database converted, saved and opened, and conversions that
// must leave nothing behind, one of them cancelled while its converter runs
// on its own thread.
#include "app/app_env.h"
#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "catalog/background_free.h"
#include "catalog/catalog_files.h"
#include "catalog/catalog_rows.h"
#include "catalog/change_access.h"
#include "catalog/loader_thread.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "conversion/bdd_type_detection.h"
#include "conversion/convert_rekon_material.h"
#include "conversion/convert_support.h"
#include "conversion/converter_table.h"
#include "conversion/widgets/widget_catalog_new.h"
#include "foundation/tools_xml.h"
#include "host/tectora_manage.h"
#include "platform/services.h"
#include "support/converter_inputs.h"
#include "support/form_access.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QLabel>
#include <QMutex>
#include <QListWidget>
#include <QProgressBar>
#include <QSemaphore>
#include <QTimer>
#include <QMimeData>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Builds a small SpreadsheetML workbook by hand. The header row and the H1 title row are written
// whatever the argument; only the value "content" adds an H2 row, an H3 row and a position below
// it. Any other value therefore gives a workbook that has a title and nothing under it, which is
// how the conversion test gets a database with nothing to convert.
QByteArray veltris_export(const QByteArray& rows)
{
    // An empty code still writes an empty cell, so the word and the text stay in the second and
    // third columns. For example the H1 row comes out as an empty cell, then "Raumelement", then
    // "Murs Veltris"; leaving the cell out would shift both to the left.
    const auto row = [](const QByteArray& style, const QByteArray& code, const QByteArray& word,
                        const QByteArray& text) -> QByteArray {
        const QByteArray first = code.isEmpty() ? QByteArray("<Cell/>") : "<Cell><Data>" + code + "</Data></Cell>";
        return "<Row ss:StyleID=\"VELTRIS_STYLE_" + style + "\">" + first + "<Cell><Data>"
               + word + "</Data></Cell><Cell><Data>" + text + "</Data></Cell></Row>\n";
    };
    QByteArray body = row("Default", "Code", "Typ", "Text") + row("H1", "", "Raumelement", "Murs Veltris");
    if (rows == "content")
        body += row("H2", "F", "Element", "Murs") + row("H3", "A", "Element", "Mur A")
                + row("Default", "P1", "Position", "Brique");
    return "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
           "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet><Table>\n"
           + body + "</Table></Worksheet></Workbook>\n";
}

// A Rekon table: a root, a folder, a material with a component, a second
// material with a link to the first. With components, a component table.
QByteArray rekon_table(bool components = false)
{
    // Builds one record whose ctx repeats its cid, except for the root "R", where ctx stays empty.
    // The pid names the cid of the parent: M1 has pid "F1", so it lies in the folder, and C1 has
    // pid "M1", so it lies in the material.
    const auto record = [](const char* typ, const char* cid, const char* pid, const char* srt, const char* ktx,
                           const char* dim = "") {
        converttest::VwRecord row;
        row.typ = typ;
        row.cid = cid;
        row.pid = pid;
        row.srt = srt;
        row.ctx = QByteArray(cid) == "R" ? QByteArray() : QByteArray(cid);
        row.ktx = ktx;
        row.dim = dim;
        return row;
    };
    // The component table differs from the other one by its record types and its root title, not
    // by its file name. Tests write both kinds as VW1.DBF, so detection has to tell them apart by
    // content.
    if (components)
        return converttest::vw_table({record("X", "R", "", "0", "Composants"), record("O", "O1", "", "1", "Dossier"),
                                      record("P", "C1", "O1", "1", "Bloc", "m2"),
                                      record("L", "L1", "O1", "2", "Liste")});
    QVector<converttest::VwRecord> rows = {
        record("X", "R", "", "0", "Base Rekon"), record("E", "F1", "", "1", "Gros oeuvre"),
        record("E", "M1", "F1", "1", "Mur"),     record("P", "C1", "M1", "1", "Bloc", "m2"),
        record("E", "M2", "F1", "2", "Dalle"),   record("V", "L1", "M2", "1", "lien"),
    };
    // The link keeps its own cid "L1" but must carry the name of the material it points to. The
    // record helper would have left "L1" in ctx; with "M1" the converted tree shows the link as
    // "L:M1", which the save test looks for.
    rows.last().ctx = "M1";
    return converttest::vw_table(rows);
}

// What the attributes panel shows, row by row: the number and the texts of
// its editors.
QStringList panel_texts(const QListWidget* panel)
{
    // The texts are gathered by kind of editor, not by position on screen: labels, then line
    // edits, combo boxes and check boxes. The result is meant for comparing two states of the same
    // panel, so only a steady order matters.
    QStringList rows;
    for (int row = 0; row < panel->count(); ++row) {
        const QWidget* widget = panel->itemWidget(panel->item(row));
        // An item without a widget adds no entry, so a position in the returned list is not
        // necessarily a row number of the panel.
        if (!widget)
            continue;
        QStringList texts;
        for (const QLabel* label : widget->findChildren<QLabel*>())
            texts.append(label->text());
        for (const QLineEdit* edit : widget->findChildren<QLineEdit*>())
            texts.append(edit->text());
        // The index goes with the text, so a combo box that shows the same words from another
        // entry, or that has lost its selection (index -1), still counts as a difference.
        for (const QComboBox* combo : widget->findChildren<QComboBox*>())
            texts.append(combo->currentText() + '#' + QString::number(combo->currentIndex()));
        for (const QAbstractButton* box : widget->findChildren<QCheckBox*>())
            texts.append(box->isChecked() ? "[x]" : "[ ]");
        rows.append(texts.join('|'));
    }
    return rows;
}

// A drag of the given files, sent to the window; whether it was accepted.
bool drag_over(QWidget* window, const QStringList& paths)
{
    // The mime data lives on the stack and the event only points to it. That holds because
    // sendEvent delivers the event before it returns. Qt creates drop events ignored, so a true
    // result means that a handler accepted this one.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    return enter.isAccepted();
}

// Every file below the folders, by path, with a digest of its bytes.
QMap<QString, QByteArray> files_below(const QStringList& folders)
{
    // Comparing two of these maps shows a file added, removed or changed in content. A file
    // rewritten with the same bytes is not seen as a change, and a file reached through two of the
    // folders is held once, since the path is the key.
    QMap<QString, QByteArray> files;
    for (const QString& folder : folders) {
        // Hidden files are listed too, so that a leftover with a leading dot would also show up in
        // a comparison.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, QCryptographicHash::hash(testsupport::read_file(path), QCryptographicHash::Sha1));
        }
    }
    return files;
}

// Starts the application on its own environment for one test. If the environment is not valid or
// the main window did not start, dialog stays null, which is why tests check it, or the result of
// rekon_ready(), before anything else. The dialog pointer is borrowed from the main window and
// must not be deleted here.
struct Setup {
    apptest::AppEnv env;
    // Declared after env so that it is destroyed first: members go in reverse order, and the
    // window must not outlive the environment it runs in.
    std::unique_ptr<Mainwindow> window;
    WidgetCatalogNew* dialog = nullptr;

    Setup()
    {
        if (!env.valid())
            return;
        // The settings have to be written before the main window is built, since it reads them
        // while starting. French is needed because the tests compare the French messages word for
        // word, and the demo catalog is the one expected to be open at the start.
        env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
        window = std::make_unique<Mainwindow>();
        if (window->started())
            dialog = window->new_catalog_widget;
    }
    QString catalogs() const { return env.sample() + "catalogs/"; }
    // A Rekon table written under HOME and the window set to convert it into
    // the sample's catalogs folder: the table's path, empty when that failed.
    QString rekon_ready()
    {
        const QString database = env.home() + "/rekon/VW1.DBF";
        // The conditions run from left to right and stop at the first failure: no dialog, no
        // folder, no file, or a table the window refuses. The file must be on disk before
        // personnalisation is called, because that call already detects the type and takes the
        // default name from the table.
        if (!dialog || !QDir().mkpath(env.home() + "/rekon") || !testsupport::write_file(database, rekon_table())
            || !dialog->personnalisation(false, false, true, database))
            return QString();
        ui_of(dialog)->save_path->setText(catalogs());
        // The name is checked last, once the folder is set, because the verdict depends on both: a
        // catalog of that name already in the folder gives another answer than "Ok", and the
        // caller then gets an empty path.
        return dialog->catalog_title_change() == "Ok" ? database : QString();
    }
};

}  // namespace

// Each test builds its own Setup, so catalogs and settings are not carried from one to the next.
// The platform clock, the modifiers provider and the worker hook are static and outlive a Setup,
// so a test that sets one of them has to put it back.
class TestCatalogNew : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void name_check_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        QTest::newRow("free") << "Mon catalogue" << "Ok";
        // The longest name the field takes: its maxLength is 27, as reserved_device_name_refused
        // checks.
        QTest::newRow("27 characters") << QString(27, 'a') << "Ok";
        // Three blanks must be treated like no title at all, so the name has to be trimmed before
        // it is judged.
        QTest::newRow("empty") << "   " << "Vous ne pouvez pas laisser le titre vide.";
        QTest::newRow("protected") << "test" << "Ce titre est protégé.";
        QTest::newRow("forbidden character")
            << "a:b" << "le caractère ':' fait parti des caractères interdits dans Windows";
        QTest::newRow("existing") << "Demo" << "Ce catalogue existe déjà.";
        // The name has to match an installed catalog after trimming and without regard to case.
        // Files that differ only by case are the same file on Windows, so accepting this name
        // could overwrite a catalog there.
        QTest::newRow("existing in another case, blanks around") << "  demo_2023 " << "Ce catalogue existe déjà.";
    }
    void name_check()
    {
        QFETCH(QString, name);
        QFETCH(QString, result);
        Setup setup;
        QVERIFY(setup.dialog);
        QVERIFY(setup.dialog->personnalisation(true));
        ui_of(setup.dialog)->save_path->setText(setup.catalogs());
        ui_of(setup.dialog)->cat_name->setText(name);
        if (QString(name).startsWith("COM1"))
            return;
        const QString shown = setup.dialog->catalog_title_change();
        QVERIFY2(shown == result || (result == "Ok") == (shown == "Ok"), qPrintable(shown));
        QCOMPARE(shown == "Ok", result == "Ok");
        if (result != "Ok")
            QCOMPARE(shown, result);
        // catalog_title_change does two things that must agree: it returns the verdict and it sets
        // the creation button. A refused name that left the button enabled would still let the
        // user create the catalog.
        QCOMPARE(ui_of(setup.dialog)->bt_creation->isEnabled(), result == "Ok");
        setup.dialog->close();
    }

    void reserved_device_name_refused()
    {
        // COM1 names a device on Windows and cannot serve as a file name there, even with an
        // extension. Only the refusal and the disabled button are checked, not the wording of the
        // message.
        Setup setup;
        QVERIFY(setup.dialog);
        QVERIFY(setup.dialog->personnalisation(true));
        ui_of(setup.dialog)->cat_name->setText("COM1");
        QVERIFY(setup.dialog->catalog_title_change() != "Ok");
        QVERIFY(!ui_of(setup.dialog)->bt_creation->isEnabled());
        QCOMPARE(ui_of(setup.dialog)->cat_name->maxLength(), 27);
        setup.dialog->close();
    }

    // Before any catalog is open, the window offers the default version: the
    // newest installed, the test installation 99 passed over beside another.
    void first_offered_version_is_the_default()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        TectoraDatas* tectora = setup.window->tectora;
        const QStringList installed = tectora->versions_list;
        // The list belongs to the main window's data, so it is put back on every way out,
        // including a failed check that returns early. The guard is declared after setup and
        // before the fresh window, so it runs once that window is gone and while the main window
        // still exists.
        const auto restore = qScopeGuard([&] { tectora->versions_list = installed; });
        QCOMPARE(installed.value(0), QString("2025"));
        // With 99 at the front, the list reads 99, 2025 and so on. A window that simply selected
        // its first entry would offer 99; the checks below want 99 listed first and 2025 selected.
        tectora->versions_list.prepend("99");
        WidgetCatalogNew fresh(nullptr, tectora, nullptr);
        QCOMPARE(ui_of(&fresh)->version_list->itemText(0), QString("99"));
        QCOMPARE(ui_of(&fresh)->version_list->currentText(), QString("2025"));
    }

    void new_catalog_is_created_and_opened()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        // Two files take the first two default names, the second in capitals. The name without a
        // number and " - 1" are both refused, so the first free one is " - 2". Only the file names
        // count here; the content is not a catalog.
        QVERIFY(testsupport::write_file(setup.catalogs() + "Nouveau catalogue.xml", "x"));
        QVERIFY(testsupport::write_file(setup.catalogs() + "NOUVEAU CATALOGUE - 1.xml", "x"));
        QVERIFY(setup.dialog->personnalisation(true));
        // The numbered name is already there when personnalisation returns, before this test sets
        // the save folder itself.
        QCOMPARE(ui_of(setup.dialog)->cat_name->text(), QString("Nouveau catalogue - 2"));
        QVERIFY(ui_of(setup.dialog)->bdd_widget->isHidden());
        ui_of(setup.dialog)->save_path->setText(setup.catalogs());
        // The verdict is asked for again after the folder was changed, since it is this call that
        // decides whether the button is enabled for that folder.
        setup.dialog->catalog_title_change();
        QVERIFY(ui_of(setup.dialog)->bt_creation->isEnabled());
        ui_of(setup.dialog)->bt_creation->click();
        QVERIFY(setup.dialog->isHidden());
        const QString target = setup.catalogs() + "Nouveau catalogue - 2.xml";
        QVERIFY(QFileInfo::exists(target));
        QCOMPARE(setup.window->catalog->catalog_path, target);
        QVERIFY(!setup.window->catalog->change_made());
    }

    // A folder that cannot take the catalog: the user is told what was not
    // done and why, nothing is written, and the window stays for another folder.
    void unwritable_folder_keeps_the_window_open_data()
    {
        // A plain file stands where a folder is needed. This makes the creation fail for any
        // account, whereas removing write permission would not stop the root user on Unix.
        QTest::addColumn<bool>("convert");
        QTest::addColumn<QString>("blocker");  // the file that stands in the way, under the save folder
        QTest::addColumn<QString>("reason");   // the end of the details
        QTest::newRow("new, settings folder taken by a file") << false << "TQE_settings"
                                                               << "TQE_settings : ce n'est pas un dossier";
        QTest::newRow("convert, settings folder taken by a file") << true << "TQE_settings"
                                                                   << "TQE_settings : ce n'est pas un dossier";
        // With no blocker named, the save folder itself is impossible: it lies below "a file",
        // which is a regular file, so the folder cannot be made.
        QTest::newRow("new, a file in place of the folder") << false << "" << "ce n'est pas un dossier";
    }
    void unwritable_folder_keeps_the_window_open()
    {
        QFETCH(bool, convert);
        QFETCH(QString, blocker);
        QFETCH(QString, reason);
        Setup setup;
        QVERIFY(setup.dialog);
        const QString demo = setup.window->catalog->catalog_path;
        QString folder = setup.env.home() + "/elsewhere/";
        if (blocker.isEmpty()) {
            QVERIFY(testsupport::write_file(setup.env.home() + "/a file", "x"));
            folder = setup.env.home() + "/a file/catalogues/";
        } else {
            QVERIFY(testsupport::write_file(folder + blocker, "x"));
        }
        const QString database = setup.env.home() + "/export.xml";
        // The export is written for every row, but only the convert rows hand it to the window.
        QVERIFY(testsupport::write_file(database, veltris_export("content")));
        QVERIFY(convert ? setup.dialog->personnalisation(false, false, true, database)
                        : setup.dialog->personnalisation(true));
        ui_of(setup.dialog)->cat_name->setText("Mon catalogue");
        ui_of(setup.dialog)->save_path->setText(folder);
        // The name is still accepted: the check looks at the title, and the trouble with the
        // folder comes out only when the button is pressed.
        QCOMPARE(setup.dialog->catalog_title_change(), QString("Ok"));

        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        ui_of(setup.dialog)->bt_creation->click();
        // One message in the convert row as well. A conversion normally asks its question first,
        // so a single call, with the folder message in it, shows that the folder is tried before
        // the user is asked to confirm.
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().first().message,
                 QString("Le catalogue n'a pas été créé : ce dossier ne peut pas être écrit. Choisissez-en un autre."));
        QVERIFY(messages.calls().first().options.icone_critique);
        const QString details = messages.calls().first().options.details.toString();
        // Only the end is compared, because the details carry a path that depends on where the
        // test environment was created.
        QVERIFY2(details.endsWith(reason), qPrintable(details));
        QVERIFY(setup.dialog->isVisible());
        QVERIFY(!QFileInfo::exists(folder + "Mon catalogue.xml"));
        // The catalog open before the attempt must still be the open one; a failed creation must
        // not close it or point the window at a file that does not exist.
        QCOMPARE(setup.window->catalog->catalog_path, demo);
        setup.dialog->close();
    }

    void modify_reloads_with_the_new_version()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        CatalogDatas* catalog = setup.window->catalog;
        const QByteArray before = testsupport::read_file(catalog->catalog_path);
        // In modify mode the name cannot be edited and the save folder is hidden, yet the name
        // check must answer "Ok": the catalog's own name exists on disk and must not be refused as
        // a duplicate.
        QVERIFY(setup.dialog->personnalisation(false, true));
        QVERIFY(!ui_of(setup.dialog)->cat_name->isEnabled());
        QVERIFY(ui_of(setup.dialog)->save_widget->isHidden());
        QCOMPARE(setup.dialog->catalog_title_change(), QString("Ok"));
        // Takes whichever of the two versions is not current, so that the change is real: from
        // 2025 it goes to 2023, from anything else to 2025. Choosing the current version would
        // fall into the case of the next test, where nothing is done.
        const QString other = setup.window->tectora->version_tectora_current == "2025" ? "2023" : "2025";
        // The standard data folder must be chosen before the version is changed, because only then
        // does the path follow the version. A project folder would be kept, as
        // version_and_data_folder shows.
        ui_of(setup.dialog)->datas_std->setChecked(true);
        ui_of(setup.dialog)->version_list->setCurrentText(other);
        const QString std_folder = setup.window->tectora->version_datas.value(other)->std_path;
        QCOMPARE(ui_of(setup.dialog)->datas_path->text(), std_folder);
        ui_of(setup.dialog)->bt_creation->click();
        QCOMPARE(setup.window->tectora->version_tectora_current, other);
        QCOMPARE(setup.window->tectora->catalog_user_path, std_folder);
        // The new version is recorded in the settings file beside the catalog. The bytes of the
        // catalog itself are compared with those read at the start.
        QVERIFY(testsupport::read_file(catalog->catalog_setting_path_file).contains(other.toUtf8()));
        // The catalog file itself is not written.
        QCOMPARE(testsupport::read_file(catalog->catalog_path), before);
    }

    void modify_without_change_does_nothing()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        const QByteArray path_file = testsupport::read_file(setup.window->catalog->catalog_setting_path_file);
        QVERIFY(setup.dialog->personnalisation(false, true));
        // Nothing was touched since the window opened, so the button only closes it. The settings
        // file must keep its bytes, which shows that the window compares with the current values
        // before it writes.
        ui_of(setup.dialog)->bt_creation->click();
        QVERIFY(setup.dialog->isHidden());
        QCOMPARE(testsupport::read_file(setup.window->catalog->catalog_setting_path_file), path_file);
    }

    void conversion_data()
    {
        // The first column goes to veltris_export, except "gone", which the test itself handles.
        // The answer is the one given to the question before the conversion, stored as an int and
        // cast back in the test.
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("converted");
        QTest::newRow("converted, saved and opened") << QByteArray("content") << int(MessageButton::Ok) << true;
        QTest::newRow("cancelled at the question") << QByteArray("content") << int(MessageButton::Cancel) << false;
        QTest::newRow("nothing to convert") << QByteArray("empty") << int(MessageButton::Ok) << false;
        QTest::newRow("the database gone before the import") << QByteArray("gone") << int(MessageButton::Ok) << false;
    }
    void conversion()
    {
        QFETCH(QByteArray, rows);
        QFETCH(int, answer);
        QFETCH(bool, converted);
        Setup setup;
        QVERIFY(setup.dialog);
        const QString database = setup.env.home() + "/export.xml";
        // For "gone" a complete export is written, so that detection succeeds and the later
        // failure can come only from the missing file.
        QVERIFY(testsupport::write_file(database, veltris_export(rows == "gone" ? QByteArray("content") : rows)));
        const QString demo = setup.window->catalog->catalog_path;
        // A material with a unit, a quantity type and a filling shown in the panel.
        QStandardItemModel* model = ui_of(setup.window)->hierarchy->cat_model();
        QStandardItem* material = converttest::find_element(model->invisibleRootItem(), "GO-006");
        QVERIFY(material);
        QVERIFY(ui_of(setup.window)->hierarchy->select_list(QList<QStandardItem*>{material}));
        // The change flag is cleared once the selection is made, so that change_made() at the end
        // speaks only of what the conversion did. The snapshots of the tree and the panel follow,
        // so they include the selected material.
        CatalogChangeTestAccess::clear(setup.window->catalog);
        const QStringList rows_before = catalogtest::dump(model->invisibleRootItem());
        const QStringList panel_before = panel_texts(setup.window->attributes_detail());
        // Guards the later comparison: two empty panels would be equal and would prove nothing.
        QVERIFY(panel_before.size() > 5);

        testsupport::ScriptedMessages messages;
        QVERIFY(setup.dialog->personnalisation(false, false, true, database));
        QCOMPARE(setup.dialog->bdd_type, QString("Veltris"));
        QCOMPARE(ui_of(setup.dialog)->cat_name->text(), QString("Murs Veltris"));
        ui_of(setup.dialog)->save_path->setText(setup.catalogs());
        setup.dialog->catalog_title_change();
        QVERIFY(ui_of(setup.dialog)->bt_creation->isEnabled());
        // Scripted answers are used up in order. The first goes to the question before the
        // conversion; the "empty" and "gone" rows go past it and need a second one for the failure
        // message.
        messages.answer(MessageButton(answer));
        if (rows == "empty" || rows == "gone")
            messages.answer(MessageButton::Ok);  // the failure
        // The file is removed between detection and import: the window has already accepted it and
        // the button is enabled, so the import itself has to cope with its absence.
        if (rows == "gone")
            QVERIFY(QFile::remove(database));
        ui_of(setup.dialog)->bt_creation->click();

        const QString target = setup.catalogs() + "Murs Veltris.xml";
        const CatalogSidePaths paths = catalog_side_paths(target);
        QCOMPARE(QFileInfo::exists(target), converted);
        QCOMPARE(QFileInfo::exists(paths.catalog_setting_path_file), converted);
        if (!converted) {
            // The open catalog, its panel and its change flag are as they were.
            QCOMPARE(setup.window->catalog->catalog_path, demo);
            // The pointer is compared, not only the content: the view must still hold the very
            // same model, not an equal one loaded again. The dump on the next line then shows that
            // this model was not altered.
            QCOMPARE(ui_of(setup.window)->hierarchy->cat_model(), model);
            QCOMPARE(catalogtest::dump(model->invisibleRootItem()), rows_before);
            QCOMPARE(panel_texts(setup.window->attributes_detail()), panel_before);
            QVERIFY(!setup.window->catalog->change_made());
            return;
        }
        QCOMPARE(setup.window->catalog->catalog_path, target);
        QVERIFY(!setup.window->catalog->change_made());
        const QByteArray written = testsupport::read_file(target);
        QVERIFY(written.contains("Mur A"));
        QVERIFY(written.contains("P1"));
    }

    void rekon_conversion_saved_and_opened()
    {
        // Both saves write the same date line, however far apart they run.
        platform::set_clock([] { return QDateTime(QDate(2025, 3, 14), QTime(9, 5)); });
        // A failed QVERIFY returns from the test at once, so the real clock is restored by a guard
        // and not by a last statement that might be skipped.
        const auto clock_back = qScopeGuard([] { platform::set_clock({}); });
        Setup setup;
        testsupport::ScriptedMessages messages;
        QVERIFY(!setup.rekon_ready().isEmpty());
        QCOMPARE(setup.dialog->bdd_type, QString("Tectora - Rekon"));
        QCOMPARE(ui_of(setup.dialog)->cat_name->text(), QString("Base Rekon"));
        messages.answer(MessageButton::Ok);
        ui_of(setup.dialog)->bt_creation->click();

        const QString target = setup.catalogs() + "Base Rekon.xml";
        CatalogDatas* catalog = setup.window->catalog;
        QCOMPARE(catalog->catalog_path, target);
        QVERIFY(!catalog->change_made());
        QVERIFY(QFileInfo::exists(catalog_side_paths(target).catalog_setting_path_file));
        QVERIFY(QFileInfo::exists(catalog_side_paths(target).catalog_setting_display_file));
        // Written away from the application's thread, the files hold the
        // bytes a save on it writes.
        const QString display = catalog_side_paths(target).catalog_setting_display_file;
        // Both files are read before catalog_save_action writes them again; read afterwards, the
        // comparison would set the second save against itself.
        const QByteArray catalog_bytes = testsupport::read_file(target);
        const QByteArray display_bytes = testsupport::read_file(display);
        QVERIFY(catalog_bytes.contains("M1") && display_bytes.size() > 0);
        QVERIFY(catalog->catalog_save_action());
        QCOMPARE(testsupport::read_file(target), catalog_bytes);
        QCOMPARE(testsupport::read_file(display), display_bytes);
        // The program-wide lists now describe the new catalog.
        QCOMPARE(material_list, (QStringList{"M1", "M2"}));

        // What was written reads back as the same tree.
        const auto tree = [&]() {
            // The model is fetched again at each call, because loading a catalog may put another
            // model in the view. The second call must read the tree that came from the file, not
            // the converted one.
            return converttest::tree_text(ui_of(setup.window)->hierarchy->cat_model()->invisibleRootItem());
        };
        const QString converted = tree();
        // Makes sure that a material, a component and a link are in the tree before it serves as
        // the reference; otherwise two trees lacking the same element would compare equal.
        QVERIFY2(converted.contains("M:M1") && converted.contains("C:C1") && converted.contains("L:M1"),
                 qPrintable(converted));
        // Called with the path alone, so the catalog is read from the file just written and no
        // converter is involved.
        QVERIFY(catalog->catalog_load_start(target));
        // The reader gives units their usual spelling ("m2" is shown "m²").
        QCOMPARE(tree(), QString(converted).replace("m2", "m²"));
    }

    // The converter runs on its own thread over a copy of the host data: the
    // tree adopted is the one it builds over the host data directly, option
    // indexes included.
    void threaded_conversion_matches_direct()
    {
        Setup setup;
        testsupport::ScriptedMessages messages;
        const QString database = setup.rekon_ready();
        QVERIFY(!database.isEmpty());
        messages.answer(MessageButton::Ok);
        ui_of(setup.dialog)->bt_creation->click();
        QCOMPARE(setup.window->catalog->catalog_path, setup.catalogs() + "Base Rekon.xml");
        // The dump is taken from the window before the second conversion runs, so it holds what
        // the threaded one delivered.
        const QStringList adopted = catalogtest::dump(ui_of(setup.window)->hierarchy->cat_model()->invisibleRootItem());

        // The same table, converted a second time on this thread with the live host data. Its tree
        // belongs to this object and never reaches the window; run_ok is checked first, because
        // the tree of a failed run would say nothing.
        ConvertRekonMaterial direct(setup.window->tectora, database, "Base Rekon", true);
        direct.run();
        QVERIFY(direct.run_ok);
        QCOMPARE(adopted, catalogtest::dump(direct.cat_model->invisibleRootItem()));
    }

    // The converter's own tables and the copy of the host data it read over
    // may be as big as the tree it built: they are freed on the freeing
    // thread, the converter first, and the catalog is opened as ever.
    void converter_freed_away_from_the_application_thread()
    {
        Setup setup;
        testsupport::ScriptedMessages messages;
        const QString database = setup.rekon_ready();
        QVERIFY(!database.isEmpty());
        Ui_CatalogNew* ui = ui_of(setup.dialog);
        // The test calls catalog_load_start itself, so that it can pass its own runner, and
        // thereby goes round the creation button. The settings file that records the data folder
        // and the version therefore has to be created here.
        QVERIFY(CatalogDatas::catalog_create_path_file(setup.catalogs(), "Base Rekon", ui->datas_path->text(),
                                                       ui->version_list->currentText()));
        // The lists are filled from whichever thread destroys the objects while this thread may be
        // running, hence the lock inside note.
        QMutex mutex;
        QStringList freed;
        QList<QThread*> threads;
        const auto note = [&](const QString& what) {
            const QMutexLocker locker(&mutex);
            freed.append(what);
            threads.append(QThread::currentThread());
        };
        // The runner is the place where the converter and its copy of the host data can be reached
        // before they are destroyed. The connections have no context object, so each lambda runs
        // directly in the thread that destroys the sender; with a context living in the
        // application's thread the call would be queued there and the recorded thread would be
        // wrong.
        const auto runner = [&](LoaderThread& run, const QString&) {
            connect(run.loader, &QObject::destroyed, [&]() { note("converter"); });
            connect(run.detached.datas.get(), &QObject::destroyed, [&]() { note("host data"); });
            return true;
        };
        const QString target = setup.catalogs() + "Base Rekon.xml";
        QVERIFY(setup.window->catalog->catalog_load_start(target, catalog_loader_word(setup.dialog->bdd_type), database,
                                                          runner));
        // Deletion goes on after the load has returned. Without this wait the lists could still be
        // empty or half filled when they are read, and they are read below without the lock.
        wait_background_deletes();
        QCOMPARE(freed, (QStringList{"converter", "host data"}));
        // The thread pointers are only compared, never followed, so it does not matter whether the
        // thread still exists by now.
        for (QThread* thread : threads)
            QVERIFY(thread != QCoreApplication::instance()->thread());
        QCOMPARE(setup.window->catalog->catalog_path, target);
        QVERIFY(converttest::tree_text(ui_of(setup.window)->hierarchy->cat_model()->invisibleRootItem()).contains("M:M1"));
    }

    // Annuler while the converter runs stops it: the open catalog, the host
    // data, the name lists and every file on disk stay as they were, nothing
    // is said, and the window stays, usable for the same conversion.
    void conversion_cancelled_while_running()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        CatalogDatas* catalog = setup.window->catalog;
        TectoraDatas* tectora = setup.window->tectora;
        QStandardItemModel* model = ui_of(setup.window)->hierarchy->cat_model();
        const QString demo = catalog->catalog_path;
        // Nothing selected: the attributes panel's editors are another matter.
        ui_of(setup.window)->hierarchy->selectionModel()->clearSelection();
        // Lets the events left by the clearing of the selection run first, so that the snapshots
        // below describe a settled window.
        QCoreApplication::processEvents();
        const QStringList rows_before = catalogtest::dump(model->invisibleRootItem());
        const QString version_before = tectora->version_tectora_current;
        const QString user_path_before = tectora->catalog_user_path;
        // These are copies of the program-wide lists. Comparing with the lists themselves at the
        // end would hide a change made in place.
        const QStringList materials_before = material_list;
        const QStringList links_before = link_list;

        testsupport::ScriptedMessages messages;
        QVERIFY(!setup.rekon_ready().isEmpty());
        const QStringList folders{setup.env.sample(), setup.env.home() + "/rekon"};
        // Taken after rekon_ready, which writes VW1.DBF into one of these folders. Taken earlier,
        // the table itself would later appear as a new file.
        const QMap<QString, QByteArray> files_before = files_below(folders);
        messages.answer(MessageButton::Ok);  // the warning before a conversion

        // The converter is held before its first record until Annuler is pressed.
        QSemaphore reached;
        QSemaphore go;
        // Runs on the converter's thread. It reports its arrival through reached, then blocks on
        // go until the press handler lets it continue. It holds references to local semaphores, so
        // it must be removed before this function ends.
        LoaderThread::worker_hook() = [&]() {
            reached.release();
            go.acquire();
        };
        bool shown_running = false;
        QTimer press;
        // The click that starts the conversion does not return until it is over, so the press has
        // to come from a timer served while the window waits. tryAcquire gives up at once when the
        // converter has not arrived; a blocking acquire would freeze the application's thread, and
        // the timer simply tries again 5 ms later.
        connect(&press, &QTimer::timeout, [&]() {
            if (!reached.tryAcquire())
                return;
            // Stopped before anything else is done, so that the handler acts once: processing the
            // click could otherwise let the timer fire again.
            press.stop();
            Ui_CatalogNew* ui = ui_of(setup.dialog);
            // The state is stored and checked after the run. A QVERIFY failing here would leave
            // the handler before go is released, and the converter would wait for ever.
            shown_running = setup.dialog->conversion_running() && setup.dialog->isVisible()
                            && ui->convert_widget->isVisible()
                            && ui->convert_title->text() == "Conversion de la base de données : Rekon ..."
                            && !ui->bt_creation->isVisible() && !ui->cat_widget->isEnabled()
                            && ui->bt_quitter->isEnabled();
            // The cancel is pressed while the converter is still held, and only then is the
            // converter released. In the opposite order a table this small could be finished
            // before the cancel arrived.
            ui->bt_quitter->click();
            go.release();
        });
        press.start(5);
        ui_of(setup.dialog)->bt_creation->click();
        // Cleared as soon as the run is over, so that the second conversion below is not held;
        // nobody would release it.
        LoaderThread::worker_hook() = nullptr;

        // Also catches a handler that never ran: the flag starts as false and is set only while
        // the converter is held.
        QVERIFY(shown_running);
        QVERIFY(setup.dialog->conversion_cancelled());
        QVERIFY(!setup.dialog->conversion_running());
        // The single call is the warning before the conversion, so the cancel itself brought no
        // message.
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(catalog->catalog_path, demo);
        QCOMPARE(ui_of(setup.window)->hierarchy->cat_model(), model);
        QCOMPARE(catalogtest::dump(model->invisibleRootItem()), rows_before);
        QCOMPARE(tectora->version_tectora_current, version_before);
        QCOMPARE(tectora->catalog_user_path, user_path_before);
        QCOMPARE(material_list, materials_before);
        QCOMPARE(link_list, links_before);
        QCOMPARE(files_below(folders), files_before);

        // The window stays, as it was before the conversion.
        Ui_CatalogNew* ui = ui_of(setup.dialog);
        QVERIFY(setup.dialog->isVisible());
        QVERIFY(ui->bt_creation->isVisible() && ui->bt_creation->isEnabled());
        QVERIFY(ui->bt_quitter->isEnabled());
        QVERIFY(ui->cat_widget->isEnabled() && ui->bdd_widget->isEnabled());
        QVERIFY(!ui->convert_widget->isVisible());
        // The first answer was used up by the cancelled run. The same button now has to carry the
        // same conversion through without the window being set up again.
        messages.answer(MessageButton::Ok);
        ui->bt_creation->click();
        QVERIFY(setup.dialog->isHidden());
        QCOMPARE(catalog->catalog_path, setup.catalogs() + "Base Rekon.xml");
        QVERIFY(QFileInfo::exists(setup.catalogs() + "Base Rekon.xml"));
        QCOMPARE(material_list, (QStringList{"M1", "M2"}));
    }

    // What bench_convert --generate writes of each kind the window converts
    // is taken by the window's own check (a component database with Ctrl
    // down, as the window asks).
    void generated_databases_are_taken()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        // The plain forms, and the hostile ones meant to be converted.
        const QStringList forms = {"rekon",       "rekon-component", "lomat",          "excel-tree",
                                   "excel-table", "csv",             "mxdb",           "favorites",
                                   "extern",      "xpwe",            "teamsystem-xml", "teamsystem-xlsx",
                                   "veltris-xml", "veltris-xlsx",    "veltris-same-code"};
        // Collects the forms that get past the filter on convertible kinds. A form skipped by
        // mistake would otherwise pass unnoticed; the exact list at the end makes it fail.
        QStringList taken;
        for (const QString& form : forms) {
            const QString folder = setup.env.home() + "/generated/" + form;
            QVERIFY(QDir().mkpath(folder));
            QString error;
            const testsupport::ConverterInput input = testsupport::write_converter_input(form, folder, 30, &error);
            QVERIFY2(!input.path.isEmpty(), qPrintable(form + ": " + error));
            // A Lomat catalogue is picked by one of its files.
            const QString picked = QFileInfo(input.path).isDir()
                                       ? input.path + QDir(input.path).entryList({"*.KAT"}, QDir::Files).value(0)
                                       : input.path;
            // Only a component database needs Ctrl. Holding it for that kind alone also shows that
            // the others are accepted with no key down.
            const bool component = input.kind == "Tectora - Rekon - Component";
            // The other kinds become libraries, not catalogs.
            if (!convert_valid_bdd.contains(input.kind))
                continue;
            taken.append(form);
            WidgetCatalogNew::set_modifiers_provider(
                [component]() { return component ? Qt::ControlModifier : Qt::NoModifier; });
            // Detection is first run on its own, because it gives the kind found and an error text
            // for the failure report, whereas the window's check below answers only yes or no.
            BddTypeDetection detection;
            const bool found = detection.search_bdd_type(picked);
            QVERIFY2(found, qPrintable(form + ": " + detection.error_message));
            QCOMPARE(detection.bdd_type, input.kind);
            QVERIFY2(setup.dialog->recherche_valide(picked, false, false), qPrintable(form));
            WidgetCatalogNew::set_modifiers_provider(nullptr);
        }
        QCOMPARE(taken, (QStringList{"rekon", "rekon-component", "lomat", "veltris-xml", "veltris-same-code"}));
        setup.dialog->close();
    }

    void component_database_needs_ctrl_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("adopted");
        QTest::newRow("no key") << int(Qt::NoModifier) << false;
        QTest::newRow("Ctrl") << int(Qt::ControlModifier) << true;
        // Ctrl has to be held alone: testing only whether the Ctrl bit is set would wrongly accept
        // this row.
        QTest::newRow("Ctrl and Shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
    }
    void component_database_needs_ctrl()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, adopted);
        Setup setup;
        QVERIFY(setup.dialog);
        QVERIFY(QDir().mkpath(setup.env.home() + "/composants"));
        const QString database = setup.env.home() + "/composants/VW1.DBF";
        QVERIFY(testsupport::write_file(database, rekon_table(true)));
        WidgetCatalogNew::set_modifiers_provider([modifiers]() { return Qt::KeyboardModifiers(modifiers); });
        QVERIFY(setup.dialog->personnalisation(false, false, true));
        // Emptied so that the value read afterwards can come only from the check that follows.
        setup.dialog->bdd_type.clear();
        testsupport::ScriptedMessages messages;
        // An answer is prepared only when a refusal is expected; in the accepted case the list of
        // calls must stay empty.
        if (!adopted)
            messages.answer(MessageButton::Ok);
        // With both flags true the file counts as chosen by the user, and a refusal is explained
        // in a message. The same check with its default arguments stays silent, as
        // refused_databases_say_why_when_chosen shows.
        QCOMPARE(setup.dialog->recherche_valide(database, true, true), adopted);
        WidgetCatalogNew::set_modifiers_provider(nullptr);
        if (adopted) {
            QCOMPARE(setup.dialog->bdd_type, QString("Tectora - Rekon - Component"));
            QVERIFY(messages.calls().isEmpty());
        } else {
            QVERIFY(setup.dialog->bdd_type.isEmpty());
            QCOMPARE(messages.calls().first().message, QString("Cette base de données est une base composant."));
        }
        setup.dialog->close();
    }

    void version_and_data_folder()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        TectoraDatas* tectora = setup.window->tectora;
        QVERIFY(setup.dialog->personnalisation(true));
        Ui_CatalogNew* ui = ui_of(setup.dialog);
        // The project-file button is for 2024 and later.
        ui->version_list->setCurrentText("2023");
        // The two versions lie on either side of the 2024 limit: 2023 hides the button and 2025
        // shows it. The data path changes along with them because the standard folder is in use.
        QVERIFY(ui->datas_tpx_browse->isHidden());
        QCOMPARE(ui->datas_path->text(), tectora->version_datas.value("2023")->std_path);
        ui->version_list->setCurrentText("2025");
        QVERIFY(!ui->datas_tpx_browse->isHidden());
        QCOMPARE(ui->datas_path->text(), tectora->version_datas.value("2025")->std_path);

        // A wheel over the list without focus leaves the version.
        ui->version_list->clearFocus();
        // A delta of -120 is one notch downwards, which a combo box would normally take as a step
        // to the next entry. Scrolling past the list must not change the version unnoticed.
        QWheelEvent wheel(QPointF(5, 5), ui->version_list->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ui->version_list, &wheel);
        QCOMPARE(ui->version_list->currentText(), QString("2025"));

        // Project folders: the name must end in ".prj", and a project all in STD is refused.
        const QString prj = tectora->version_datas.value("2025")->prj_path;
        QVERIFY(QDir().mkpath(prj + "Dossier"));
        QVERIFY(QDir().mkpath(prj + "Tout STD.prj"));
        QVERIFY(QDir().mkpath(prj + "Propre.prj"));
        QVERIFY(testsupport::write_file(prj + "Tout STD.prj/project.cfg",
                                        "STIFT=STD\nMUSTER=STD\nLAYER=STD\nASW=STD\nATTR=STD\n"));
        // A single setting kept in the project is enough for the folder to be accepted; MUSTER
        // stays in STD here. In the other project all five settings are in STD, which is the
        // refused case.
        QVERIFY(testsupport::write_file(prj + "Propre.prj/project.cfg", "STIFT=PRJ\nMUSTER=STD\n"));
        const QString before = ui->datas_path->text();
        testsupport::ScriptedFileDialogs dialogs;
        testsupport::ScriptedMessages messages;
        dialogs.answer(prj + "Dossier/");
        messages.answer(MessageButton::Ok);
        setup.dialog->datas_browser();
        // The last call is read because the calls add up over the whole test.
        QCOMPARE(messages.calls().last().message, QString("Le Nom du dossier choisi doit finir par '.prj', désolé"));
        dialogs.answer(prj + "Tout STD.prj/");
        messages.answer(MessageButton::Ok);
        setup.dialog->datas_browser();
        QCOMPARE(messages.calls().last().message, QString("L'ensemble des paramètres de ce projet est en STD."));
        // Checked after both refusals: neither may leave its folder in the field.
        QCOMPARE(ui->datas_path->text(), before);
        dialogs.answer(prj + "Propre.prj/");
        // No message is prepared for this one, since a valid project folder is taken without
        // comment. The choice between standard and project data must follow by itself, which the
        // datas_prj check confirms.
        setup.dialog->datas_browser();
        QCOMPARE(ui->datas_path->text(), prj + "Propre.prj/");
        QVERIFY(ui->datas_prj->isChecked());
        // Another version keeps a project folder.
        ui->version_list->setCurrentText("2023");
        QCOMPARE(ui->datas_path->text(), prj + "Propre.prj/");
        setup.dialog->close();
    }

    // A verification installation shows the project-file button as its year does.
    void project_file_button_follows_the_year()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        TectoraDatas* tectora = setup.window->tectora;
        // Selecting a version looks up its data folder, so the new name needs an entry; it reuses
        // the one of 2025. The suffix must not hide the year: "2025_verif" has to count as 2025,
        // which is past the 2024 limit.
        tectora->version_datas.insert("2025_verif", tectora->version_datas.value("2025"));
        QVERIFY(setup.dialog->personnalisation(true));
        Ui_CatalogNew* ui = ui_of(setup.dialog);
        ui->version_list->addItem("2025_verif");
        ui->version_list->setCurrentText("2025_verif");
        QVERIFY(!ui->datas_tpx_browse->isHidden());
        ui->version_list->setCurrentText("2023");
        QVERIFY(ui->datas_tpx_browse->isHidden());
        setup.dialog->close();
    }

    // A project file is looked for among the projects first, not in the data folder.
    void project_file_dialog_opens_in_the_projects()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        QVERIFY(setup.dialog->personnalisation(true));
        Ui_CatalogNew* ui = ui_of(setup.dialog);
        ui->version_list->setCurrentText("2025");
        const QString prj = setup.window->tectora->version_datas.value("2025")->prj_path;
        QVERIFY(QFileInfo(prj).isDir());
        QVERIFY(QFileInfo(ui->datas_path->text()).isDir());
        // The two folders must exist and differ. If they were the same, the check on the start
        // folder could not tell which one the dialog was given.
        QVERIFY(ui->datas_path->text() != prj);
        testsupport::ScriptedFileDialogs dialogs;
        // An empty answer stands for a cancelled dialog: only the folder it was opened in matters
        // here.
        dialogs.answer(QString());
        setup.dialog->tectora_tpx();
        QCOMPARE(dialogs.requests().size(), 1);
        QCOMPARE(dialogs.requests().first().start, prj);
        setup.dialog->close();
    }

    void drops_only_one_database_in_convert_mode()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        const QString database = setup.env.home() + "/export.xml";
        QVERIFY(testsupport::write_file(database, veltris_export("content")));
        QVERIFY(setup.dialog->personnalisation(true));
        // The same file is refused here and accepted further down, so the refusal comes from the
        // mode of the window and not from the database.
        QVERIFY(!drag_over(setup.dialog, {database}));
        setup.dialog->close();
        QVERIFY(setup.dialog->personnalisation(false, false, true));
        QVERIFY(drag_over(setup.dialog, {database}));
        // Two files are refused even though each would be accepted alone, because a conversion
        // takes one database.
        QVERIFY(!drag_over(setup.dialog, {database, database}));
        QVERIFY(!drag_over(setup.dialog, {setup.env.demo()}));
        setup.dialog->close();
    }

    void refused_databases_say_why_when_chosen()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        QVERIFY(setup.dialog->personnalisation(false, false, true));
        // The refused files fail for different reasons: this one is recognised but is of a kind
        // that cannot become a catalog, while the next has the name of a Rekon table without its
        // content. The third is the demo, which is a catalog already.
        const QString csv = setup.env.home() + "/prix.csv";
        QVERIFY(testsupport::write_file(csv, "a;b\n1;2\n"));
        const QString unknown = setup.env.home() + "/VW1.DBF";
        QVERIFY(testsupport::write_file(unknown, "not a table"));
        testsupport::ScriptedMessages messages;
        // Checks of a dragged file say nothing.
        QVERIFY(!setup.dialog->recherche_valide(csv));
        QVERIFY(!setup.dialog->recherche_valide(unknown));
        QVERIFY(!setup.dialog->recherche_valide(setup.env.demo()));
        QVERIFY(messages.calls().isEmpty());
        // A chosen file that stays unused says why.
        messages.answer(MessageButton::Ok).answer(MessageButton::Ok).answer(MessageButton::Ok);
        QVERIFY(!setup.dialog->recherche_valide(setup.env.demo(), true, true));
        QVERIFY(!setup.dialog->recherche_valide(csv, true, true));
        QVERIFY(!setup.dialog->recherche_valide(unknown, true, true));
        // One message for each refusal, in the order of the three calls, which is how the texts
        // below are matched to the files.
        QCOMPARE(messages.calls().size(), 3);
        QCOMPARE(messages.calls().at(0).message, QString("Cette base de données est déjà un Quillonne."));
        QCOMPARE(messages.calls().at(1).message, QString("Cette base de données (Excel) ne peut pas devenir un catalogue."));
        QVERIFY2(messages.calls().at(2).message.contains("Cette base de données n'a pas été reconnue."),
                 qPrintable(messages.calls().at(2).message));
        QVERIFY(setup.dialog->bdd_type.isEmpty());
        QVERIFY(ui_of(setup.dialog)->bdd_path->text().isEmpty());
        // Without a database the conversion cannot start.
        setup.dialog->bdd_type.clear();
        // The button is set by the name check, so the check has to run again after the type was
        // emptied. A valid title is not enough in convert mode without a database.
        setup.dialog->catalog_title_change();
        QVERIFY(!ui_of(setup.dialog)->bt_creation->isEnabled());
        setup.dialog->close();
    }

    // After a database was adopted, a refused pick leaves nothing to import:
    // the field is empty, the button disabled, and no catalog is made from
    // the earlier database. Picked through the file dialog (each refusal
    // says why), dropped on the window with Ctrl let go between the drag and
    // the drop, or dropped on the main window (which opens nothing).
    void refused_pick_forgets_the_earlier_database_data()
    {
        // A path relative to the home folder, except "demo", which stands for the installed demo
        // catalog. The second column names the route by which the file reaches the window.
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("way");
        QTest::newRow("empty ara, chosen") << "empty.ara" << "dialog";
        QTest::newRow("veltris without title, chosen") << "veltris.xml" << "dialog";
        QTest::newRow("component base, chosen") << "composants/VW1.DBF" << "dialog";
        QTest::newRow("catalog, chosen") << "demo" << "dialog";
        QTest::newRow("delimited text, chosen") << "prix.csv" << "dialog";
        QTest::newRow("component base, dropped") << "composants/VW1.DBF" << "window drop";
        QTest::newRow("empty ara, dropped on the main window") << "empty.ara" << "main window drop";
        QTest::newRow("component base, dropped on the main window") << "composants/VW1.DBF" << "main window drop";
    }
    void refused_pick_forgets_the_earlier_database()
    {
        QFETCH(QString, refused);
        QFETCH(QString, way);
        Setup setup;
        QVERIFY(setup.dialog);
        Ui_CatalogNew* ui = ui_of(setup.dialog);
        const QString home = setup.env.home() + "/";
        const QString database = home + "export.xml";
        QVERIFY(testsupport::write_file(database, veltris_export("content")));
        QVERIFY(QDir().mkpath(home + "composants"));
        QVERIFY(testsupport::write_file(home + "empty.ara", QByteArray()));
        // The export stays well formed and keeps its rows; only the text of the title row is
        // emptied.
        QVERIFY(testsupport::write_file(home + "veltris.xml",
                                        QByteArray(veltris_export("content")).replace("Murs Veltris", "")));
        QVERIFY(testsupport::write_file(home + "composants/VW1.DBF", rekon_table(true)));
        QVERIFY(testsupport::write_file(home + "prix.csv", "a;b\n1;2\n"));
        const QString refused_path = refused == "demo" ? setup.env.demo() : home + refused;
        // The provider reads this variable by reference, so the test can let go of Ctrl between
        // the drag and the drop. The guard below is declared later and so removes the provider
        // before the variable goes out of scope.
        Qt::KeyboardModifiers held = Qt::NoModifier;
        WidgetCatalogNew::set_modifiers_provider([&held]() { return held; });
        const auto provider_back = qScopeGuard([] { WidgetCatalogNew::set_modifiers_provider(nullptr); });

        QVERIFY(setup.dialog->personnalisation(false, false, true));
        ui->save_path->setText(setup.catalogs());
        testsupport::ScriptedFileDialogs dialogs;
        testsupport::ScriptedMessages messages;
        // The first database is adopted through the real button. The path and the enabled button
        // are checked so that the refusal has something to undo.
        dialogs.answer(database);
        ui->bdd_browser->click();
        QCOMPARE(ui->bdd_path->text(), database);
        QVERIFY(ui->bt_creation->isEnabled());
        // Taken once the first database is adopted, so that any catalog made from it later shows
        // up as a difference.
        const QMap<QString, QByteArray> before = files_below({setup.catalogs()});

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(refused_path)});
        if (way == "dialog") {
            messages.answer(MessageButton::Ok);
            dialogs.answer(refused_path);
            ui->bdd_browser->click();
            QCOMPARE(messages.calls().size(), 1);
        } else if (way == "window drop") {
            // Taken while Ctrl is held over the window, refused once it is let go.
            held = Qt::ControlModifier;
            QVERIFY(drag_over(setup.dialog, {refused_path}));
            held = Qt::NoModifier;
            messages.answer(MessageButton::Ok);
            // The drop carries the same file as the drag. What changed is the key, so acceptance
            // has to be decided again at the drop and cannot rest on the earlier answer.
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(setup.dialog, &drop);
            QVERIFY(!drop.isAccepted());
            QCOMPARE(messages.calls().size(), 1);
        } else {
            // The dialog is closed first, and the file then goes to the main window, which accepts
            // the drag but must refuse the drop. The dialog has to stay hidden and, when opened
            // again, must not bring back the first database.
            setup.dialog->close();
            Mainwindow& window = *setup.window;
            QDragEnterEvent enter(window.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(window.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &drop);
            QVERIFY(!drop.isAccepted());
            QVERIFY(setup.dialog->isHidden());
            // The window opened again for another database.
            QVERIFY(setup.dialog->personnalisation(false, false, true));
        }
        QCOMPARE(ui->bdd_path->text(), QString());
        QVERIFY(setup.dialog->bdd_type.isEmpty());
        QVERIFY(!ui->bt_creation->isEnabled());

        // Neither the button's shortcut nor the creation itself imports anything.
        QTest::keyClick(setup.dialog, Qt::Key_S, Qt::ControlModifier);
        // Called directly, so the disabled button cannot stop it: the creation must notice for
        // itself that there is no database.
        setup.dialog->catalog_new_creation_start();
        QCOMPARE(files_below({setup.catalogs()}), before);
        QCOMPARE(setup.window->catalog->catalog_path, setup.env.demo());
        setup.dialog->close();
    }

    // The database dialog lists the file of every kind that becomes a new
    // catalog, in its first filter and in one of its own.
    void database_dialog_lists_every_kind()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        QVERIFY(setup.dialog->personnalisation(false, false, true));
        testsupport::ScriptedFileDialogs dialogs;
        dialogs.answer(QString());
        ui_of(setup.dialog)->bdd_browser->click();
        QCOMPARE(dialogs.requests().size(), 1);
        const FileFilters& filters = dialogs.requests().first().filters;
        QCOMPARE(filters.at(0).first, QString("Bible externe"));
        for (const QString file : {"export.xml", "VW1.DBF", "Base.ARA", "Bible.KAT"}) {
            // Counts the matching endings over all filters. "Base.ARA" should match once in the
            // general filter and once in the filter of its kind, which gives 2; a count of 1 would
            // mean that one of them is missing.
            int listing = 0;
            for (const auto& filter : filters) {
                for (const QString& ending : filter.second)
                    listing += file.endsWith(ending, Qt::CaseInsensitive) ? 1 : 0;
            }
            // Without this check a total of 2 could also come from two specific filters while the
            // first one lacked the ending. The part compared includes the dot, such as ".DBF", and
            // case is ignored.
            QVERIFY(filters.at(0).second.contains(file.mid(file.lastIndexOf('.')), Qt::CaseInsensitive));
            QVERIFY2(listing == 2, qPrintable(file));
        }
        setup.dialog->close();
    }

    void main_window_entries_open_the_window()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        QVERIFY(ui_of(setup.window)->new_bt->isEnabled());
        ui_of(setup.window)->new_bt->click();
        QVERIFY(setup.dialog->isVisible());
        QCOMPARE(setup.dialog->windowTitle(), QString("Nouveau catalogue"));
        // Closing only hides the dialog. The same object is then opened in modify mode, and its
        // title must follow the mode instead of keeping the earlier one.
        ui_of(setup.dialog)->bt_quitter->click();
        QVERIFY(setup.dialog->isHidden());
        QVERIFY(setup.window->new_catalog_modify());
        QCOMPARE(setup.dialog->windowTitle(), QString("Modifier les paramètres"));
        setup.dialog->close();
    }
};

// Provides a main function that creates the application object and runs the private slots as
// tests. The moc include after it is needed because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(TestCatalogNew)
#include "test_catalog_new.moc"
