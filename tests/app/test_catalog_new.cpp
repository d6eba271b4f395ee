// The new, modify and convert catalog window on a copy of the sample
// installation, driven with scripted answers: the name check as a table, the
// default name, a new catalog opened, a version change reloading the open
// catalog, a database converted, saved and opened, and conversions that
// must leave nothing behind.
#include "app/app_env.h"
#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "catalog/catalog_files.h"
#include "catalog/catalog_manage.h"
#include "conversion/widget_catalog_new.h"
#include "foundation/tools_xml.h"
#include "host/tectora_manage.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Builds a small SpreadsheetML workbook as input for the conversion test. The column heading row
// and the H1 title row are there for either argument; only "content" adds an H2 row, an H3 row and
// one position, so any other value gives a database that has a title but nothing to convert.
QByteArray veltris_export(const QByteArray& rows)
{
    const auto row = [](const QByteArray& style, const QByteArray& code, const QByteArray& word,
                        const QByteArray& text) -> QByteArray {
        // A row without a code still needs its first cell, otherwise the word and the text would
        // move one column to the left.
        const QByteArray first = code.isEmpty() ? QByteArray("<Cell/>") : "<Cell><Data>" + code + "</Data></Cell>";
        return "<Row ss:StyleID=\"VELTRIS_STYLE_" + style + "\">" + first + "<Cell><Data>"
               + word + "</Data></Cell><Cell><Data>" + text + "</Data></Cell></Row>\n";
    };
    // The H1 text comes back in conversion() as the proposed catalog name and as the name of the
    // saved file, so the three must be changed together.
    QByteArray body = row("Default", "Code", "Typ", "Text") + row("H1", "", "Raumelement", "Murs Veltris");
    if (rows == "content")
        body += row("H2", "F", "Element", "Murs") + row("H3", "A", "Element", "Mur A")
                + row("Default", "P1", "Position", "Brique");
    return "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
           "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet><Table>\n"
           + body + "</Table></Worksheet></Workbook>\n";
}

// Starts a main window on the sample installation. The dialog stays null when the environment is
// not valid or the window did not start, so a test must check it before using anything else. The
// dialog pointer is borrowed from the window, and the window is declared after the environment so
// that it is destroyed first.
struct Setup {
    apptest::AppEnv env;
    std::unique_ptr<Mainwindow> window;
    WidgetCatalogNew* dialog = nullptr;

    Setup()
    {
        if (!env.valid())
            return;
        // The settings are in place before the window is constructed; the texts expected by the
        // tests are the French ones.
        env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
        window = std::make_unique<Mainwindow>();
        if (window->started())
            dialog = window->new_catalog_widget;
    }
    // Ends with a slash, so callers append a file name directly.
    QString catalogs() const { return env.sample() + "catalogs/"; }
};

}  // namespace

// The tests share no state, because each one builds its own Setup. Qt Test runs the private slots
// and feeds a slot from the one of the same name ending in _data, once per row.
class TestCatalogNew : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void name_check_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        QTest::newRow("free") << "Mon catalogue" << "Ok";
        // The longest name the field can hold: its maxLength is 27, so setText keeps all 27
        // characters.
        QTest::newRow("27 characters") << QString(27, 'a') << "Ok";
        // Three blanks count as an empty title.
        QTest::newRow("empty") << "   " << "Vous ne pouvez pas laisser le titre vide.";
        QTest::newRow("protected") << "test" << "Ce titre est protégé.";
        QTest::newRow("forbidden character")
            << "a:b" << "le caractère ':' fait parti des caractères interdits dans Windows";
        QTest::newRow("existing") << "Demo" << "Ce catalogue existe déjà.";
        // Shows that the search for an existing catalog ignores case and the blanks around the
        // name.
        QTest::newRow("existing in another case, blanks around") << "  demo_2023 " << "Ce catalogue existe déjà.";
    }
    void name_check()
    {
        QFETCH(QString, name);
        QFETCH(QString, result);
        Setup setup;
        QVERIFY(setup.dialog);
        QVERIFY(setup.dialog->personnalisation(true));
        // The folder is set before the name is checked, since whether a catalog already exists
        // depends on where it would be saved.
        setup.dialog->ui->save_path->setText(setup.catalogs());
        setup.dialog->ui->cat_name->setText(name);
        if (QString(name).startsWith("COM1"))
            return;
        // The check returns "Ok" or the message for the user, and also switches the creation
        // button, which is compared below.
        const QString shown = setup.dialog->catalog_title_change();
        QVERIFY2(shown == result || (result == "Ok") == (shown == "Ok"), qPrintable(shown));
        QCOMPARE(shown == "Ok", result == "Ok");
        if (result != "Ok")
            QCOMPARE(shown, result);
        QCOMPARE(setup.dialog->ui->bt_creation->isEnabled(), result == "Ok");
        setup.dialog->close();
    }

    // COM1 is a device name reserved by Windows. Only the refusal is tested here, not its wording.
    void reserved_device_name_refused()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        QVERIFY(setup.dialog->personnalisation(true));
        setup.dialog->ui->cat_name->setText("COM1");
        QVERIFY(setup.dialog->catalog_title_change() != "Ok");
        QVERIFY(!setup.dialog->ui->bt_creation->isEnabled());
        QCOMPARE(setup.dialog->ui->cat_name->maxLength(), 27);
        setup.dialog->close();
    }

    void new_catalog_is_created_and_opened()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        // Both files must exist before the dialog is prepared, because that is when the default
        // name is chosen. With the plain name and number 1 taken, the next free one is 2; the
        // capitals in the second file show that case does not make a name free.
        QVERIFY(testsupport::write_file(setup.catalogs() + "Nouveau catalogue.xml", "x"));
        QVERIFY(testsupport::write_file(setup.catalogs() + "NOUVEAU CATALOGUE - 1.xml", "x"));
        QVERIFY(setup.dialog->personnalisation(true));
        QCOMPARE(setup.dialog->ui->cat_name->text(), QString("Nouveau catalogue - 2"));
        QVERIFY(setup.dialog->ui->bdd_widget->isHidden());
        setup.dialog->ui->save_path->setText(setup.catalogs());
        // Run again so that the button reflects the folder just set.
        setup.dialog->catalog_title_change();
        QVERIFY(setup.dialog->ui->bt_creation->isEnabled());
        setup.dialog->ui->bt_creation->click();
        QVERIFY(setup.dialog->isHidden());
        const QString target = setup.catalogs() + "Nouveau catalogue - 2.xml";
        QVERIFY(QFileInfo::exists(target));
        QCOMPARE(setup.window->catalog->catalog_path, target);
        // A catalog that was just created and opened has no unsaved change.
        QVERIFY(!setup.window->catalog->change_made);
    }

    void modify_reloads_with_the_new_version()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        CatalogDatas* catalog = setup.window->catalog;
        // Kept to prove at the end that a version change leaves the catalog file byte for byte the
        // same.
        const QByteArray before = testsupport::read_file(catalog->catalog_path);
        QVERIFY(setup.dialog->personnalisation(false, true));
        QVERIFY(!setup.dialog->ui->cat_name->isEnabled());
        QVERIFY(setup.dialog->ui->save_widget->isHidden());
        // The name check has to pass in this mode too, although the name field is locked.
        QCOMPARE(setup.dialog->catalog_title_change(), QString("Ok"));
        // Picks a version that differs from the current one, so that there is a change to apply:
        // 2025 gives 2023, anything else gives 2025.
        const QString other = setup.window->tectora->version_tectora_current == "2025" ? "2023" : "2025";
        setup.dialog->ui->datas_std->setChecked(true);
        setup.dialog->ui->version_list->setCurrentText(other);
        // The version must be known to the installation, as its entry is dereferenced at once.
        // With the standard data chosen, the path field must follow the version.
        const QString std_folder = setup.window->tectora->version_datas.value(other)->std_path;
        QCOMPARE(setup.dialog->ui->datas_path->text(), std_folder);
        setup.dialog->ui->bt_creation->click();
        QCOMPARE(setup.window->tectora->version_tectora_current, other);
        QCOMPARE(setup.window->tectora->catalog_user_path, std_folder);
        // The new version is recorded in the setting file beside the catalog.
        QVERIFY(testsupport::read_file(catalog->catalog_setting_path_file).contains(other.toUtf8()));
        // The catalog file itself is not written.
        QCOMPARE(testsupport::read_file(catalog->catalog_path), before);
    }

    void modify_without_change_does_nothing()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        // Confirming the dialog untouched must close it and leave this file as it was.
        const QByteArray path_file = testsupport::read_file(setup.window->catalog->catalog_setting_path_file);
        QVERIFY(setup.dialog->personnalisation(false, true));
        setup.dialog->ui->bt_creation->click();
        QVERIFY(setup.dialog->isHidden());
        QCOMPARE(testsupport::read_file(setup.window->catalog->catalog_setting_path_file), path_file);
    }

    void conversion_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("converted");
        QTest::newRow("converted, saved and opened") << QByteArray("content") << int(QMessageBox::Ok) << true;
        QTest::newRow("cancelled at the question") << QByteArray("content") << int(QMessageBox::Cancel) << false;
        // The question is accepted here, but the export holds only its title, so the conversion
        // itself fails.
        QTest::newRow("nothing to convert") << QByteArray("empty") << int(QMessageBox::Ok) << false;
    }
    void conversion()
    {
        QFETCH(QByteArray, rows);
        QFETCH(int, answer);
        QFETCH(bool, converted);
        Setup setup;
        QVERIFY(setup.dialog);
        const QString database = setup.env.home() + "/export.xml";
        QVERIFY(testsupport::write_file(database, veltris_export(rows)));
        // Remembered because a conversion that does not succeed must leave this catalog open.
        const QString demo = setup.window->catalog->catalog_path;

        testsupport::ScriptedMessages messages;
        QVERIFY(setup.dialog->personnalisation(false, false, true, database));
        QCOMPARE(setup.dialog->bdd_type, QString("Veltris"));
        QCOMPARE(setup.dialog->ui->cat_name->text(), QString("Murs Veltris"));
        setup.dialog->ui->save_path->setText(setup.catalogs());
        setup.dialog->catalog_title_change();
        QVERIFY(setup.dialog->ui->bt_creation->isEnabled());
        // The answers are queued before the click, which runs the whole conversion before it
        // returns. They are used in order: first the question, then, for the empty export, the
        // failure message.
        messages.answer(QMessageBox::StandardButton(answer));
        if (rows == "empty")
            messages.answer(QMessageBox::Ok);  // the failure
        setup.dialog->ui->bt_creation->click();

        const QString target = setup.catalogs() + "Murs Veltris.xml";
        const CatalogSidePaths paths = catalog_side_paths(target);
        // Catalog and setting file appear together or not at all.
        QCOMPARE(QFileInfo::exists(target), converted);
        QCOMPARE(QFileInfo::exists(paths.catalog_setting_path_file), converted);
        if (!converted) {
            QCOMPARE(setup.window->catalog->catalog_path, demo);
            return;
        }
        QCOMPARE(setup.window->catalog->catalog_path, target);
        QVERIFY(!setup.window->catalog->change_made);
        // The H3 title and the position code from the export must have reached the saved file.
        const QByteArray written = testsupport::read_file(target);
        QVERIFY(written.contains("Mur A"));
        QVERIFY(written.contains("P1"));
    }

    void refused_databases_say_so_only_when_asked()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        QVERIFY(setup.dialog->personnalisation(false, false, true));
        const QString csv = setup.env.home() + "/prix.csv";
        QVERIFY(testsupport::write_file(csv, "a;b\n1;2\n"));
        testsupport::ScriptedMessages messages;
        // A file of an unknown kind is refused silently, so no answer is queued for it.
        QVERIFY(!setup.dialog->recherche_valide(csv, true, true));
        QVERIFY(messages.calls().isEmpty());
        messages.answer(QMessageBox::Ok);
        // With the same flags, a file that is already a catalog of this program is refused with a
        // message. The count of one covers both calls.
        QVERIFY(!setup.dialog->recherche_valide(setup.env.demo(), true, true));
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().first().message, QString("Cette base de données est déjà un Quillonne."));
        // Without a database the conversion cannot start.
        setup.dialog->bdd_type.clear();
        setup.dialog->catalog_title_change();
        QVERIFY(!setup.dialog->ui->bt_creation->isEnabled());
        setup.dialog->close();
    }

    void main_window_entries_open_the_window()
    {
        Setup setup;
        QVERIFY(setup.dialog);
        QVERIFY(setup.window->ui->new_bt->isEnabled());
        setup.window->ui->new_bt->click();
        QVERIFY(setup.dialog->isVisible());
        QCOMPARE(setup.dialog->windowTitle(), QString("Nouveau catalogue"));
        setup.dialog->ui->bt_quitter->click();
        QVERIFY(setup.dialog->isHidden());
        // The same dialog is used again after being hidden, and its title tells which mode it was
        // opened in.
        QVERIFY(setup.window->new_catalog_modify());
        QCOMPARE(setup.dialog->windowTitle(), QString("Modifier les paramètres"));
        setup.dialog->close();
    }
};

// Provides the main function with the QApplication that widgets need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCatalogNew)
#include "test_catalog_new.moc"
