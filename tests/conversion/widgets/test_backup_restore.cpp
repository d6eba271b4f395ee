// The backup restore window: which files of the backup folder are listed
// (this catalog's only, two-digit indexes, names without regard to case),
// the dates per language, the context menu, and a restore through the catalog
// controller confirmed, cancelled, undone by restoring the same index again,
// and rolled back when a rename fails.
#include "catalog/catalog_host.h"
#include "catalog/catalog_files.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/fake_hub.h"
#include "conversion/backup_restore_files.h"
#include "conversion/widgets/backup_restore.h"
#include "foundation/main_datas.h"
#include "foundation/widgets/tools_widgets.h"
#include "platform/services.h"
#include "resources/resources_init.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace catalogtest;
using testsupport::read_file;
using testsupport::write_file;

namespace {

// A valid catalog, since a restore loads it, and one whose bytes differ from the demo's: comparing
// bytes then tells which of the two files lies under which name.
const QByteArray backup_catalog = R"(<?xml version='1.0' encoding='UTF-8'?>
<TectoraCatalog Region="FR" version="1.0">
  <Node name="Sauvegarde">
    <Group name="SAV-03">
      <GroupDef>
        <Attribute id="83" value="SAV-03"/>
        <Attribute id="202" value="m²"/>
      </GroupDef>
    </Group>
  </Node>
</TectoraCatalog>
)";

// The texts of a menu's entries, "----" for separators.
QStringList entries(const QMenu* menu)
{
    // The order is the menu's own, so the tests can compare position by position and use the same
    // positions to trigger an action.
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("----") : action->text());
    return texts;
}

QTableView* table_of(QWidget* window)
{
    // Looked up by object name: the window has to keep "table" as its table's name. findChild
    // gives null when there is no such child, and the callers use the result at once.
    return window->findChild<QTableView*>(QStringLiteral("table"));
}

QPushButton* ok_of(QWidget* window)
{
    // The same lookup for the button that starts the restore, whose object name has to stay "ok".
    return window->findChild<QPushButton*>(QStringLiteral("ok"));
}

// Lets the windows closed with deleteLater go.
void flush_deletes()
{
    // A test slot does not return to an event loop between its steps, where Qt would carry out
    // deleteLater. Without this call a closed window would still exist, and the QPointer checks
    // for null would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// Runs the window and the catalog controller on real files in a temporary folder. The sample host
// is made once for all tests, while the catalog folder is made anew for each, since a restore
// renames files in it. Message boxes, renames and the trash are replaced where a test needs a
// given answer or failure.
class TestBackupRestore : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    // Shared by all the tests and handed to each Setup, which keeps no ownership of it.
    std::unique_ptr<TectoraDatas> m_tectora;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Ends with a slash, so file names are simply appended to it.
    QString m_folder;

    QString catalog_file() const { return m_folder + "Demo.xml"; }
    QString backup_of(const QString& index) const
    {
        // Index "00" stands for the newest copy, whose file has no number: "00" gives
        // backup/Demo.xml, "03" gives backup/Demo - 03.xml.
        return m_folder + "backup/Demo" + (index == "00" ? QString() : " - " + index) + ".xml";
    }

    // The controller on a fake main window with the copied demo catalog open.
    struct Setup {
        // The hub is declared before the catalog that takes its address: it is constructed first
        // and destroyed after it.
        FakeHub hub;
        CatalogDatas catalog;
        QWidget main_window;
        // The two refer to each other, so the hub gets its pointer only in the body, once the
        // catalog exists.
        explicit Setup(TectoraDatas* tectora) : catalog(&hub, tectora) { hub.catalog = &catalog; }
    };

    int row_of(BackupRestore* window, const QString& index) const
    {
        // Looks the index up by its text in the first column, since a row number depends on which
        // backups are there: with 00 and 03 alone, "03" is row 1. Gives -1 when it is not listed.
        for (int row = 0; row < window->backup_model->rowCount(); ++row) {
            if (window->backup_model->item(row, 0)->text() == index)
                return row;
        }
        return -1;
    }
    QPoint point_of(BackupRestore* window, int row) const
    {
        // The middle of the row's date cell, in the coordinates of the table's viewport, which are
        // those in which the tests ask for the context menu.
        return table_of(window)->visualRect(window->backup_model->index(row, 1)).center();
    }

private Q_SLOTS:
    void initTestCase()
    {
        quillon_resources_init();
        m_home = std::make_unique<SampleHome>();
        m_tectora = sample_host("2025");
        QVERIFY(m_tectora);
    }
    void cleanupTestCase()
    {
        // Undone in the reverse order of initTestCase: the host goes while the sample home still
        // exists.
        m_tectora.reset();
        m_home.reset();
    }
    void init()
    {
        // Replaces the folder of the test before, so no backup or swapped catalog is carried over.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path() + "/Catalogues/";
        const QString sample = platform::sample_folder() + "catalogs/";
        // The catalog comes with its two settings files under the names derived from its own:
        // loading and saving work on the set.
        for (const char* name : {"Demo.xml", "TQE_settings/Demo_path.ini", "TQE_settings/Demo_display.xml"})
            QVERIFY(write_file(m_folder + name, read_file(sample + name)));
    }
    void cleanup()
    {
        // Windows closed but not yet deleted go first, while the folder they list still exists.
        flush_deletes();
        m_dir.reset();
    }

    void listing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("listed");  // "index:file"

        // With no file to write, the backup folder is never made: a missing folder gives an empty
        // list, not an error.
        QTest::newRow("no backup folder") << "Test" << QStringList() << QStringList();
        // Left out are another catalog's files (Test2), indexes of one or three digits, a word in
        // place of the index, a further ending after .xml, and a name that goes on after the
        // catalog's.
        QTest::newRow("this catalog's copies only")
            << "Test"
            << QStringList{"Test.xml", "Test - 01.xml", "Test2.xml", "Test2 - 01.xml", "Test - 1.xml",
                           "Test - 003.xml", "Test - Copie.xml", "Test - 04.xml.bak", "Test_display.xml"}
            << QStringList{"00:Test.xml", "01:Test - 01.xml"};
        QTest::newRow("names without regard to case")
            << "Test" << QStringList{"TEST - 02.XML", "test.xml"} << QStringList{"00:test.xml", "02:TEST - 02.XML"};
        // Two spellings of one index give one line, not two: the file spelt as the catalog is
        // kept, for the copy without a number as for the numbered one.
        QTest::newRow("the exact spelling wins")
            << "Test" << QStringList{"TEST.XML", "Test.xml", "test - 05.xml", "Test - 05.xml"}
            << QStringList{"00:Test.xml", "05:Test - 05.xml"};
        // The newest copy has no number: a " - 00" file is no backup, whatever its spelling.
        QTest::newRow("no index 00 but the newest copy")
            << "Test" << QStringList{"Test - 00.xml", "TEST - 00.XML", "Test.xml", "Test - 01.xml"}
            << QStringList{"00:Test.xml", "01:Test - 01.xml"};
        // The parentheses belong to the name. Were it used as a pattern, they would form a group
        // and "Prix v2.xml" would match in place of the right files. Copy 12 is written before 02,
        // so the order of the files is not that of the list.
        QTest::newRow("sorted by index, not by name")
            << "Prix (v2)" << QStringList{"Prix (v2) - 12.xml", "Prix (v2) - 02.xml", "Prix (v2).xml", "Prix v2.xml"}
            << QStringList{"00:Prix (v2).xml", "02:Prix (v2) - 02.xml", "12:Prix (v2) - 12.xml"};
    }
    void listing()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, files);
        QFETCH(QStringList, listed);

        QTemporaryDir folder;
        const QString catalog_folder = folder.path() + "/";
        for (const QString& file : files)
            QVERIFY(write_file(catalog_folder + "backup/" + file, "<x/>"));
        QStringList found;
        for (const BackupEntry& entry : backup_restore_list(catalog_folder, name)) {
            // absolutePath gives no final slash, so one is added before comparing with the folder.
            QCOMPARE(QFileInfo(entry.path).absolutePath() + "/", catalog_folder + "backup/");
            QVERIFY(entry.modified.isValid());
            // Joins index and file name as in the expected column, so one comparison checks the
            // choice, the index read from each name and the order.
            found.append(entry.index + ":" + QFileInfo(entry.path).fileName());
        }
        QCOMPARE(found, listed);
    }

    // What the catalog's saves make, the restore lists, in order, with the
    // display backup that goes with each: two digits past 9, names holding
    // " - " or ending like the file. A file that only looks like a copy is
    // neither listed nor drawn into the series by the next save.
    void saves_made_are_what_the_restore_lists_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain name") << "Demo";
        // The name holds the same separator as the one before an index, so only what follows the
        // whole name may be read as one.
        QTest::newRow("blank-dash-blank in the name") << "Plan - 2024";
        // Its newest copy is "Plan - 01.xml", which is also how copy 01 of a catalog "Plan" is
        // named; its own copy 01 is "Plan - 01 - 01.xml".
        QTest::newRow("a name that reads as a numbered copy") << "Plan - 01";
        // The catalog's file is "Offre.xml.xml": only the last ending may be taken off to get the
        // name back.
        QTest::newRow("a name ending like the file") << "Offre.xml";
    }
    void saves_made_are_what_the_restore_lists()
    {
        QFETCH(QString, name);
        const QString sample = platform::sample_folder() + "catalogs/";
        const QString catalog = m_folder + name + ".xml";
        QVERIFY(write_file(catalog, read_file(sample + "Demo.xml")));
        QVERIFY(write_file(m_folder + "TQE_settings/" + name + "_path.ini", read_file(sample + "TQE_settings/Demo_path.ini")));
        QVERIFY(write_file(m_folder + "TQE_settings/" + name + "_display.xml",
                           read_file(sample + "TQE_settings/Demo_display.xml")));
        Setup setup(m_tectora.get());
        QVERIFY(setup.catalog.catalog_load_start(catalog));
        // The item whose text changes before each save, so that no two versions of the file hold
        // the same bytes.
        QStandardItem* first = setup.hub.tree.cat_model()->item(0);
        QVERIFY(first);

        // versions[k]: the catalog's bytes before save k + 1.
        QList<QByteArray> versions;
        // Filled together with versions, so one position in both lists stands for the same save.
        QList<QByteArray> displays;
        // Reads both files before saving: what is on disk at that moment is what the save has to
        // turn into the newest backup. The new text goes into the tree only after that.
        const auto save = [&](int k) {
            versions.append(read_file(catalog));
            displays.append(read_file(m_folder + "TQE_settings/" + name + "_display.xml"));
            first->setText(QStringLiteral("Version %1").arg(k));
            return setup.catalog.catalog_save_action();
        };
        const auto check_list = [&]() {
            const QVector<BackupEntry> listed = backup_restore_list(m_folder, name);
            // One backup for each save made so far: none has been dropped and no other file is
            // listed.
            QCOMPARE(listed.size(), versions.size());
            for (int i = 0; i < listed.size(); ++i) {
                // Two digits with a leading zero: 3 gives "03", 11 gives "11".
                const QString index = QString("%1").arg(i, 2, 10, QLatin1Char('0'));
                const QString suffix = i == 0 ? QString() : " - " + index;
                QCOMPARE(listed[i].index, index);
                QCOMPARE(listed[i].path, m_folder + "backup/" + name + suffix + ".xml");
                // The newest backup comes first, the list of versions runs the other way. After 12
                // saves, i = 0 is versions[11], the bytes before save 12, and i = 11 is
                // versions[0], the bytes before the first.
                QCOMPARE(read_file(listed[i].path), versions[versions.size() - 1 - i]);
                // The display settings are backed up in step with the catalog, so the same index
                // has to lead to the display file of the same save.
                const QString display = catalog_display_backup_file(m_folder + "TQE_settings/", name, index);
                QCOMPARE(display, m_folder + "TQE_settings/backup/" + name + "_display" + suffix + ".xml");
                QCOMPARE(read_file(display), displays[displays.size() - 1 - i]);
            }
        };
        // Twelve saves give the indexes 00 to 11, so the series passes from 09 to 10, where a
        // wrong width or a sort by text would show.
        for (int k = 1; k <= 12; ++k)
            QVERIFY(save(k));
        check_list();
        // A QCOMPARE that fails inside the lambda returns from the lambda only. Without this check
        // the test would go on with a list already known to be wrong.
        if (QTest::currentTestFailed())
            return;

        const QString stray = m_folder + "backup/" + name + " - 00.xml";
        QVERIFY(write_file(stray, "the user's own copy"));
        check_list();
        if (QTest::currentTestFailed())
            return;
        // This save moves every copy up by one index. If the stray file counted as index 00, it
        // would be moved along with them or overwritten.
        QVERIFY(save(13));
        check_list();
        QCOMPARE(read_file(stray), QByteArray("the user's own copy"));
    }

    void dates_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("text");
        QTest::newRow("French: day first, 24 hours") << "FR" << "05-03-2025 à 14:07:09";
        // Every other language as it writes a date and a time, the year in full.
        QTest::newRow("English: month first, 12 hours") << "EN" << "3/5/2025 2:07:09 PM";
        QTest::newRow("German: day first, short year made full") << "DE" << "05.03.2025 14:07:09";
        QTest::newRow("Slovak: day first, no leading zeros") << "SK" << "5. 3. 2025 14:07:09";
        QTest::newRow("Russian") << "RU" << "05.03.2025 14:07:09";
    }
    void dates()
    {
        QFETCH(QString, langue);
        QFETCH(QString, text);
        // The 5th of March at 14:07:09 tells the forms apart: day and month differ and could each
        // be the other, the hour shows a 12 or 24 hour clock, and the single digits show whether
        // zeros are added.
        QCOMPARE(backup_restore_date(QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9)), langue), text);
    }

    void no_backup_no_window()
    {
        Setup setup(m_tectora.get());
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::Ok);
        // With no backup the window is never shown, so nothing closes it: the test owns it and
        // deletes it.
        std::unique_ptr<BackupRestore> window(
            new BackupRestore(&setup.main_window, &setup.catalog, m_folder, "Demo", "FR"));
        QVERIFY(!window->found());
        QVERIFY(!window->isVisible());
        QCOMPARE(boxes.calls().size(), 1);
        QCOMPARE(boxes.calls().first().titre, application_title);
        QCOMPARE(boxes.calls().first().message, QStringLiteral("Aucune sauvegarde trouvé."));
    }

    void list_and_buttons()
    {
        // Written out of order and with 02 missing: the rows have to come out sorted, and the gap
        // neither filled nor renumbered.
        for (const char* index : {"00", "03", "01"})
            QVERIFY(write_file(backup_of(index), backup_catalog));
        QVERIFY(write_file(m_folder + "backup/Demo2.xml", backup_catalog));
        Setup setup(m_tectora.get());
        // The window deletes itself once closed. QPointer then turns null, which the end of the
        // test relies on, where a plain pointer would dangle.
        QPointer<BackupRestore> window = new BackupRestore(&setup.main_window, &setup.catalog, m_folder, "Demo", "FR");
        QVERIFY(window->found());
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QCOMPARE(window->size(), QSize(500, 500));
        QCOMPARE(window->backup_model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Index"));
        QCOMPARE(window->backup_model->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Dernier enregistrement"));
        QCOMPARE(window->backup_model->rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            const QString index = QStringList{"00", "01", "03"}.at(row);
            QCOMPARE(window->backup_model->item(row, 0)->text(), index);
            QCOMPARE(window->backup_model->item(row, 0)->toolTip(), backup_of(index));
            QCOMPARE(window->backup_model->item(row, 1)->toolTip(), backup_of(index));
            QCOMPARE(window->backup_model->item(row, 1)->text(),
                     backup_restore_date(QFileInfo(backup_of(index)).lastModified(), "FR"));
        }
        // The first row, the newest backup, is selected from the start, which is why the button is
        // enabled without a click.
        QCOMPARE(table_of(window)->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table_of(window)->selectionModel()->selectedRows().first().row(), 0);
        QVERIFY(ok_of(window)->isEnabled());
        table_of(window)->clearSelection();
        QVERIFY(!ok_of(window)->isEnabled());
        // Without a selection the restore does nothing and asks nothing.
        window->backup_restore();
        QVERIFY(window->isVisible());
        // Escape closes the window, but the deletion is only posted: it takes flush_deletes for
        // the pointer to turn null.
        QTest::keyClick(window, Qt::Key_Escape);
        flush_deletes();
        QVERIFY(window.isNull());
    }

    void context_menu()
    {
        QVERIFY(write_file(backup_of("00"), backup_catalog));
        QVERIFY(write_file(backup_of("01"), backup_catalog));
        Setup setup(m_tectora.get());
        QPointer<BackupRestore> window = new BackupRestore(&setup.main_window, &setup.catalog, m_folder, "Demo", "EN");
        QVERIFY(window->found());

        // The menu is handed to the caller, who has to delete it.
        std::unique_ptr<MyContextMenu> menu(window->backup_menu_creation(point_of(window, 1)));
        QVERIFY(menu);
        // The comparison starts at the second entry; the first is not checked here.
        QCOMPARE(entries(menu.get()).mid(1), (QStringList{"Ouvrir le dossier", "----", "Ouvrir le fichier",
                                                          "Copier le chemin dans le presse-papier"}));
        {
            testsupport::RecordingOpener opener;
            // Position 1 in the menu is the first entry of the list compared above, "Ouvrir le
            // dossier".
            menu->actions().at(1)->trigger();
            QCOMPARE(opener.urls().size(), 1);
            QCOMPARE(opener.urls().first().toLocalFile() + "/", m_folder + "backup/");
        }
        // A backup deleted after the list was made: only its folder.
        QVERIFY(QFile::remove(backup_of("01")));
        // The menu is built again because the file is looked for when the menu is made, not when
        // the list was.
        menu.reset(window->backup_menu_creation(point_of(window, 1)));
        QVERIFY(menu);
        QCOMPARE(entries(menu.get()).mid(1), QStringList{"Ouvrir le dossier"});
        // Below the last row: no menu.
        QVERIFY(!window->backup_menu_creation(QPoint(5, table_of(window)->viewport()->height() - 2)));
        window->close();
    }

    void restore_and_restore_again()
    {
        // Content unlike either catalog's, so the check at the end shows that restoring 03 leaves
        // the other backup alone.
        QVERIFY(write_file(backup_of("00"), "<x/>"));
        QVERIFY(write_file(backup_of("03"), backup_catalog));
        const QByteArray catalog_bytes = read_file(catalog_file());
        Setup setup(m_tectora.get());
        QVERIFY(setup.catalog.catalog_load_start(catalog_file()));

        // A restore swaps the catalog and the backup, so doing it twice with the same index gives
        // back the starting state.
        for (int pass = 0; pass < 2; ++pass) {
            // A new window for each pass, since a successful restore closes the one before and the
            // flush below deletes it.
            QPointer<BackupRestore> window =
                new BackupRestore(&setup.main_window, &setup.catalog, m_folder, "Demo", "FR");
            const int row = row_of(window, "03");
            QVERIFY(row >= 0);
            table_of(window)->selectRow(row);
            testsupport::ScriptedMessages boxes;
            // One answer for the question, one for the message that reports the result.
            boxes.answer(MessageButton::Ok).answer(MessageButton::Ok);
            // The click returns once the whole restore is done, both boxes included, so their
            // texts can be read at once.
            ok_of(window)->click();
            QCOMPARE(boxes.calls().size(), 2);
            QCOMPARE(boxes.calls().at(0).message, QStringLiteral("Voulez-vous vraiment restaurer cette sauvegarde?\n"));
            QVERIFY(boxes.calls().at(0).options.icone_question);
            // Cancel is the default button, so a restore takes a deliberate choice.
            QCOMPARE(boxes.calls().at(0).options.defaut_bouton, MessageButton::Cancel);
            QCOMPARE(boxes.calls().at(1).message,
                     QStringLiteral("Le catalogue a été restauré.\nPour annuler cette restauration, vous devez "
                                    "restaurer la sauvegarde n° 03"));
            QVERIFY(boxes.calls().at(1).options.icone_valide);
            flush_deletes();
            QVERIFY(window.isNull());
            // The first pass puts the backup in place; the second brings the catalog back.
            QCOMPARE(read_file(catalog_file()), pass == 0 ? backup_catalog : catalog_bytes);
            QCOMPARE(read_file(backup_of("03")), pass == 0 ? catalog_bytes : backup_catalog);
            // The restored catalog has been loaded into the tree again, not only put in place on
            // disk.
            QCOMPARE(setup.hub.tree.cat_model()->rowCount() > 0, true);
        }
        QCOMPARE(read_file(backup_of("00")), QByteArray("<x/>"));
    }

    void cancel_changes_nothing()
    {
        QVERIFY(write_file(backup_of("00"), backup_catalog));
        const QByteArray catalog_bytes = read_file(catalog_file());
        Setup setup(m_tectora.get());
        QVERIFY(setup.catalog.catalog_load_start(catalog_file()));
        QPointer<BackupRestore> window = new BackupRestore(&setup.main_window, &setup.catalog, m_folder, "Demo", "FR");
        {
            testsupport::ScriptedMessages boxes;
            boxes.answer(MessageButton::Cancel);
            // Called directly, on the first row, which is selected when the window opens. Only one
            // answer is scripted, since nothing follows a cancelled question.
            window->backup_restore();
        }
        flush_deletes();
        // Checked after the flush: had the cancel closed the window, the pending deletion would
        // have run by now.
        QVERIFY(!window.isNull());
        QVERIFY(window->isVisible());
        QCOMPARE(read_file(catalog_file()), catalog_bytes);
        QCOMPARE(read_file(backup_of("00")), backup_catalog);
        window->close();
    }

    void failed_swap_is_rolled_back_and_reported()
    {
        QVERIFY(write_file(backup_of("01"), backup_catalog));
        const QByteArray catalog_bytes = read_file(catalog_file());
        Setup setup(m_tectora.get());
        QVERIFY(setup.catalog.catalog_load_start(catalog_file()));
        QPointer<BackupRestore> window = new BackupRestore(&setup.main_window, &setup.catalog, m_folder, "Demo", "FR");
        // The backup cannot take the catalog's name.
        CatalogDatas::set_backup_restore_renamer([this](const QString& from, const QString& to) {
            return (from == backup_of("01") && to == catalog_file()) ? false : QFile::rename(from, to);
        });
        {
            testsupport::ScriptedMessages boxes;
            boxes.answer(MessageButton::Ok).answer(MessageButton::Ok);
            window->backup_restore();
            QCOMPARE(boxes.calls().size(), 2);
            QCOMPARE(boxes.calls().at(1).message, QStringLiteral("Une erreur est survenue."));
            QVERIFY(boxes.calls().at(1).options.icone_critique);
            QVERIFY(boxes.calls().at(1).options.afficher_details);
            // The user gets a general sentence, while the step that failed goes into the details.
            QVERIFY(boxes.calls().at(1).options.details.toString().startsWith("error swap catalog: "));
        }
        CatalogDatas::set_backup_restore_renamer({});
        QCOMPARE(read_file(catalog_file()), catalog_bytes);
        QCOMPARE(read_file(backup_of("01")), backup_catalog);
        // The ".bak" name serves only during the swap: a file left there would mean that the
        // rollback stopped halfway.
        QVERIFY(!QFileInfo::exists(backup_of("01") + ".bak"));
    }

    void stale_third_file_goes_to_the_trash()
    {
        // Left by an interrupted swap: it may be the only copy of a catalog.
        QVERIFY(write_file(backup_of("01"), backup_catalog));
        QVERIFY(write_file(backup_of("01") + ".bak", "only copy"));
        // The reload also rotates the settings' own backups through the trash.
        QStringList trashed;
        QByteArray trashed_bytes;
        // Stands in for the system's trash. It keeps a record of the ".bak" file alone but deletes
        // whatever it is given, so the other uses of the trash go through as well.
        platform::set_trash_function([&](const QString& path, QString*) {
            if (path.endsWith(".bak")) {
                trashed.append(path);
                // Read before the file is removed, to show that it was the old content that went
                // to the trash.
                trashed_bytes = read_file(path);
            }
            // The file has to be gone from its place, since the swap needs that name free.
            return QFile::remove(path);
        });
        Setup setup(m_tectora.get());
        QVERIFY(setup.catalog.catalog_load_start(catalog_file()));
        // The controller is called without the window: an empty string means success, anything
        // else is the error text.
        const QString result = setup.catalog.backup_restore_action(backup_of("01"), "01");
        // Set back before the checks, since a failed check leaves the test at once and the
        // replacement would stay for the tests after it.
        platform::set_trash_function({});
        QCOMPARE(result, QString());
        QCOMPARE(trashed, QStringList{backup_of("01") + ".bak"});
        QCOMPARE(trashed_bytes, QByteArray("only copy"));
        QCOMPARE(read_file(catalog_file()), backup_catalog);

        // A trash that refuses it stops the restore before anything moves.
        const QByteArray restored = read_file(catalog_file());
        QVERIFY(write_file(backup_of("01") + ".bak", "only copy"));
        // A refusal takes both the false result and a reason in error; the file stays where it is.
        platform::set_trash_function([](const QString&, QString* error) {
            *error = QStringLiteral("no trash");
            return false;
        });
        const QString refused = setup.catalog.backup_restore_action(backup_of("01"), "01");
        platform::set_trash_function({});
        QVERIFY2(refused.startsWith("error swap catalog: "), qPrintable(refused));
        // The old file still has its bytes and the catalog is the one from before the call: the
        // refusal came before the first rename.
        QCOMPARE(read_file(backup_of("01") + ".bak"), QByteArray("only copy"));
        QCOMPARE(read_file(catalog_file()), restored);
    }
};

// The tests create widgets, so the main function made here has to set up a QApplication, which
// QTEST_MAIN does when Qt Widgets is in use.
QTEST_MAIN(TestBackupRestore)
#include "test_backup_restore.moc"
