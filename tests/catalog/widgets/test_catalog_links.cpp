// A catalog whose side files, backups or own file are symbolic links or
// named pipes, opened and saved by the controller: what the program keeps on
// its own is never written through a link and a pipe stays a pipe, each
// named in a log line and a message; a catalog saved by name through a link
// to a regular file updates that file and keeps the link. A catalog that is
// no regular file is refused with the system's reason.
#include "catalog/catalog_files.h"
#include "catalog/catalog_host.h"
#include "catalog/fake_hub.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "platform/log.h"
#include "platform/reasons.h"
#include "platform/services.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"
#include "support/unusual_files.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

Q_DECLARE_METATYPE(MessageButton)

using namespace catalogtest;
using testsupport::AsUser;
using testsupport::copy_file;
using testsupport::entry_state;
using testsupport::make_link;
using testsupport::read_file;
using testsupport::write_file;

class TestCatalogLinks : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    std::unique_ptr<TectoraDatas> m_tectora;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AsUser> m_user;
    QString m_test;    // the test's own folder, with a trailing "/"
    QString m_folder;  // the copied catalog's folder
    QStringList m_log;

    QString demo() const { return m_folder + "Demo.xml"; }
    QString notes() const { return m_test + "notes.txt"; }
    QString fifo() const { return m_test + "fifo"; }

    struct Setup {
        FakeHub hub;
        CatalogDatas catalog;
        explicit Setup(TectoraDatas* tectora) : catalog(&hub, tectora) { hub.catalog = &catalog; }
    };

    bool logged(const QString& text) const
    {
        for (const QString& line : m_log) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

    // Puts a link to the test's notes or pipe in place of a file of the catalog folder.
    bool plant(const QString& relative, const QString& target)
    {
        const QString path = m_folder + relative;
        QFile::remove(path);
        return QDir().mkpath(QFileInfo(path).path()) && make_link(path, target == "pipe" ? fifo() : notes());
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<SampleHome>();
        platform::set_trash_function([](const QString& path, QString*) { return QFile::remove(path); });
        m_user = std::make_unique<AsUser>("PC01", "alice");
        m_tectora = sample_host("2025");
        QVERIFY(m_tectora);
        platform::set_log_observer([this](const QString& line) { m_log.append(line); });
    }
    void cleanupTestCase()
    {
        platform::set_log_observer({});
        m_tectora.reset();
        platform::set_trash_function({});
        m_user.reset();
        m_home.reset();
    }
    void init()
    {
        m_log.clear();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_test = m_dir->path() + "/";
        m_folder = m_test + "Catalogues/";
        const QString sample = platform::sample_folder() + "catalogs/";
        for (const char* name : {"Demo.xml", "TQE_settings/Demo_path.ini", "TQE_settings/Demo_display.xml"})
            QVERIFY(copy_file(sample + QString::fromUtf8(name), m_folder + QString::fromUtf8(name)));
        QVERIFY(write_file(notes(), "the user's notes\n"));
        QVERIFY(testsupport::make_special_file(fifo(), testsupport::SpecialFile::Pipe));
    }
    void cleanup() { m_dir.reset(); }

    // Each file the program writes on its own, as a link to the user's notes
    // or to a named pipe: the catalog opens (told once which file is left
    // alone) and saves; a backup copy that would go through a link stops
    // the save, naming it. The notes, the pipe and the link stay as they were.
    void side_file_links_left_alone_data()
    {
        QTest::addColumn<QString>("relative");  // the file that is a link
        QTest::addColumn<QString>("target");    // "notes" or "pipe"
        QTest::addColumn<bool>("told_at_open");
        QTest::addColumn<bool>("saved");
        for (const char* target : {"notes", "pipe"}) {
            QTest::addRow("path file to %s", target) << "TQE_settings/Demo_path.ini" << target << true << true;
            QTest::addRow("display file to %s", target) << "TQE_settings/Demo_display.xml" << target << true << true;
            QTest::addRow("lock file to %s", target) << "TQE_settings/Demo.lck" << target << true << true;
            QTest::addRow("display backup to %s", target)
                << "TQE_settings/backup/Demo_display.xml" << target << false << false;
            QTest::addRow("catalog backup to %s", target) << "backup/Demo.xml" << target << false << false;
        }
    }
    void side_file_links_left_alone()
    {
        QFETCH(QString, relative);
        QFETCH(QString, target);
        QFETCH(bool, told_at_open);
        QFETCH(bool, saved);
        QVERIFY(plant(relative, target));
        const QString link = m_folder + relative;
        const QString link_state = entry_state(link);

        Setup setup(m_tectora.get());
        CatalogDatas& catalog = setup.catalog;
        {
            testsupport::ScriptedMessages messages;
            if (told_at_open)
                messages.answer(MessageButton::Ok);
            QVERIFY(catalog.catalog_load_start(demo()));
            QCOMPARE(messages.calls().size(), told_at_open ? 1 : 0);
            if (told_at_open) {
                const auto& call = messages.calls().first();
                QVERIFY(call.message.contains("ne seront pas écrits"));
                QVERIFY(call.options.icone_avertissement);
                const QString details = call.options.details.toStringList().join("\n");
                QVERIFY2(details.contains(link), qPrintable(details));
            }
        }
        QCOMPARE(catalog.catalog_path, demo());
        QVERIFY(setup.hub.tree.cat_model()->rowCount() > 0);

        catalog.catalog_modif_manage();
        {
            testsupport::ScriptedMessages messages;
            if (!saved)
                messages.answer(MessageButton::Ok);
            QCOMPARE(catalog.catalog_save_action(), saved);
            QCOMPARE(messages.calls().size(), saved ? 0 : 1);
            if (!saved) {
                const auto& call = messages.calls().first();
                QVERIFY(call.message.startsWith("Le catalogue n'a pas été enregistré."));
                QVERIFY2(call.options.details.toString().contains(link)
                             && call.options.details.toString().contains("un lien symbolique"),
                         qPrintable(call.options.details.toString()));
            }
        }
        // The next load gives up this user's lock entry.
        catalog.catalog_lock_file(demo(), false);

        QCOMPARE(read_file(notes()), QByteArray("the user's notes\n"));
        QCOMPARE(entry_state(fifo()), QString("pipe"));
        QCOMPARE(entry_state(link), link_state);
        QVERIFY2(logged(link), qPrintable(m_log.join("\n")));
        QVERIFY(read_file(demo()).contains("<TectoraCatalog"));
        QCOMPARE(catalog.change_made(), !saved);
    }

    // A side file under its older name, and at its current name a dangling
    // link, a link to a file of the user's or a named pipe: opening the
    // catalog renames nothing onto it nor through it. The older file stays
    // as it was, what stands at the current name too, and the user is told
    // the catalog opens without it (the older path file's backup, which
    // nothing reads or writes, only gets a log line).
    void older_name_not_renamed_onto_a_link_data()
    {
        QTest::addColumn<QString>("current");  // in the settings folder
        QTest::addColumn<QString>("older");
        QTest::addColumn<QString>("standing");  // "dangling", "notes" or "pipe"
        QTest::addColumn<bool>("told");
        for (const char* standing : {"dangling", "notes", "pipe"}) {
            QTest::addRow("path file, %s", standing) << "Demo_path.ini" << "chemin_Demo.ini" << standing << true;
            QTest::addRow("display file, %s", standing)
                << "Demo_display.xml" << "affichage_Demo.xml" << standing << true;
            QTest::addRow("path file backup, %s", standing)
                << "Demo_path.bak" << "chemin_Demo.bak" << standing << false;
        }
    }
    void older_name_not_renamed_onto_a_link()
    {
        QFETCH(QString, current);
        QFETCH(QString, older);
        QFETCH(QString, standing);
        QFETCH(bool, told);
        const QString settings = m_folder + "TQE_settings/";
        // The backup follows only a path file that takes its current name.
        if (current == "Demo_path.bak")
            QVERIFY(QFile::rename(settings + "Demo_path.ini", settings + "chemin_Demo.ini"));
        const QByteArray older_bytes = "older file of the catalog\n";
        QVERIFY(write_file(settings + older, older_bytes));
        QFile::remove(settings + current);
        const QString nowhere = m_test + "nowhere.txt";
        const QString link = settings + current;
        if (standing == "dangling")
            QVERIFY(make_link(link, nowhere));
        else if (standing == "notes")
            QVERIFY(make_link(link, notes()));
        else
            QVERIFY(testsupport::make_special_file(link, testsupport::SpecialFile::Pipe));
        const QString link_state = entry_state(link);

        Setup setup(m_tectora.get());
        {
            testsupport::ScriptedMessages messages;
            if (told)
                messages.answer(MessageButton::Ok);
            QVERIFY(setup.catalog.catalog_load_start(demo()));
            QCOMPARE(messages.calls().size(), told ? 1 : 0);
            if (told) {
                QVERIFY(messages.calls().first().message.contains("ne seront pas écrits"));
                const QString details = messages.calls().first().options.details.toStringList().join("\n");
                QVERIFY2(details.contains(link), qPrintable(details));
            }
        }
        QCOMPARE(setup.catalog.catalog_path, demo());
        QVERIFY(setup.hub.tree.cat_model()->rowCount() > 0);
        QCOMPARE(read_file(settings + older), older_bytes);
        QCOMPARE(entry_state(link), link_state);
        QVERIFY(!QFileInfo::exists(nowhere));
        QCOMPARE(read_file(notes()), QByteArray("the user's notes\n"));
        QCOMPARE(entry_state(fifo()), QString("pipe"));
        QVERIFY2(logged(link), qPrintable(m_log.join("\n")));
    }

    // A side file that is a link to a file of the user's is neither written
    // nor read: the path file's lines give no data folder, the lock file's
    // entry warns nobody, the display file selects nothing.
    void side_file_links_not_read_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QByteArray>("linked");  // what the file the link leads to holds
        QTest::newRow("path file") << "TQE_settings/Demo_path.ini" << QByteArray("D:\\Donnees\\\r\n2025\r\n");
        QTest::newRow("lock file") << "TQE_settings/Demo.lck" << QByteArray("[\n  \"PC02 -- bob\"\n]");
        QTest::newRow("display file") << "TQE_settings/Demo_display.xml"
                                      << read_file(platform::sample_folder() + "catalogs/TQE_settings/Demo_display.xml");
    }
    void side_file_links_not_read()
    {
        QFETCH(QString, relative);
        QFETCH(QByteArray, linked);
        const QString users = m_test + "users_file";
        QVERIFY(write_file(users, linked));
        const QString link = m_folder + relative;
        QFile::remove(link);
        QVERIFY(make_link(link, users));

        Setup setup(m_tectora.get());
        {
            // Only the files left as they are are told: no lock warning.
            testsupport::ScriptedMessages messages;
            messages.answer(MessageButton::Ok);
            QVERIFY(setup.catalog.catalog_load_start(demo()));
            QCOMPARE(messages.calls().size(), 1);
            QVERIFY(messages.calls().first().message.contains("Le catalogue est ouvert sans eux"));
        }
        QCOMPARE(m_tectora->catalog_user_path, m_tectora->version_datas.value("2025")->std_path);
        // The display file, read, would select a row.
        QCOMPARE(setup.hub.tree.get_qm_model_selection_list().isEmpty(), relative.endsWith("_display.xml"));
        QCOMPARE(read_file(users), linked);
        QCOMPARE(entry_state(link), "link to " + users);
        setup.catalog.catalog_lock_file(demo(), false);
    }

    // A settings folder that is a link to a folder elsewhere is not written
    // into: the catalog opens without side files, and says so.
    void settings_folder_link_left_alone()
    {
        const QString elsewhere = m_test + "elsewhere/";
        QVERIFY(QDir().rename(m_folder + "TQE_settings", elsewhere.chopped(1)));
        QVERIFY(make_link(m_folder + "TQE_settings", elsewhere));
        const QMap<QString, QByteArray> before = folder_snapshot(elsewhere);
        Setup setup(m_tectora.get());
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        QVERIFY(setup.catalog.catalog_load_start(demo()));
        QCOMPARE(messages.calls().size(), 1);
        QVERIFY(messages.calls().first().options.details.toString().contains("un lien symbolique"));
        QCOMPARE(folder_snapshot(elsewhere), before);
        QCOMPARE(entry_state(m_folder + "TQE_settings"), "link to " + elsewhere);
    }

    // The catalog itself saved by name through a link to a regular file: the
    // file gets the new bytes, the link stays, the backup holds what the
    // file held before.
    void catalog_saved_through_a_link()
    {
        const QString real = m_test + "real/Real.xml";
        QVERIFY(copy_file(demo(), real));
        const QByteArray before = read_file(real);
        const QString linked = m_folder + "Linked.xml";
        QVERIFY(make_link(linked, real));
        Setup setup(m_tectora.get());
        CatalogDatas& catalog = setup.catalog;
        testsupport::ScriptedMessages none;
        QVERIFY(catalog.catalog_load_start(linked));
        QStandardItem* first = setup.hub.tree.cat_model()->invisibleRootItem()->child(1, 0);
        QVERIFY(first);
        first->setText("Dossier renommé par le test");
        QVERIFY(catalog.catalog_save_action());
        QCOMPARE(entry_state(linked), "link to " + real);
        QVERIFY(read_file(real).contains("Dossier renommé par le test"));
        QCOMPARE(read_file(m_folder + "backup/Linked.xml"), before);
        QCOMPARE(QDir(m_test + "real").entryList(QDir::Files | QDir::Hidden), QStringList{"Real.xml"});
        QVERIFY(none.calls().isEmpty());
    }

    // Saved as a name that is a link to a pipe, or a pipe: refused with its
    // reason, the pipe stays a pipe.
    void save_as_onto_a_pipe_refused_data()
    {
        QTest::addColumn<bool>("through_link");
        QTest::newRow("pipe") << false;
        QTest::newRow("link to a pipe") << true;
    }
    void save_as_onto_a_pipe_refused()
    {
        QFETCH(bool, through_link);
        Setup setup(m_tectora.get());
        CatalogDatas& catalog = setup.catalog;
        QVERIFY(catalog.catalog_load_start(demo()));
        const QString target = m_folder + "Copie.xml";
        if (through_link)
            QVERIFY(make_link(target, fifo()));
        else
            QVERIFY(testsupport::make_special_file(target, testsupport::SpecialFile::Pipe));
        const QString state = entry_state(target);
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        QVERIFY(!catalog.catalog_write(target, m_folder + "TQE_settings/Copie_display.xml"));
        QCOMPARE(messages.calls().size(), 1);
        QVERIFY2(messages.calls().first().options.details.toString().contains("pas un fichier ordinaire"),
                 qPrintable(messages.calls().first().options.details.toString()));
        QCOMPARE(entry_state(target), state);
        QCOMPARE(entry_state(fifo()), QString("pipe"));
    }

    // A catalog path that names no regular file: the message says it could
    // not be read, with the path and the system's reason.
    void unreadable_catalog_named_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe") << "pipe" << "un tube nommé";
        QTest::newRow("link loop") << "loop" << platform::system_reason(ELOOP);
        QTest::newRow("folder") << "folder" << "un dossier";
    }
    void unreadable_catalog_named()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = m_folder + "Other.xml";
        if (kind == "pipe")
            QVERIFY(testsupport::make_special_file(path, testsupport::SpecialFile::Pipe));
        else if (kind == "folder")
            QVERIFY(testsupport::make_special_file(path, testsupport::SpecialFile::Folder));
        else
            QVERIFY(make_link(path, "Loop.xml") && make_link(m_folder + "Loop.xml", "Other.xml"));
        Setup setup(m_tectora.get());
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        QVERIFY(!setup.catalog.catalog_load_start(path));
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().first().message, QString("Le catalogue ne peut pas être lu : il n'a pas été ouvert."));
        const QString details = messages.calls().first().options.details.toStringList().join("\n");
        QVERIFY2(details.contains(path) && details.contains(reason), qPrintable(details));
        QVERIFY(!QFileInfo::exists(m_folder + "TQE_settings/Other_path.ini"));
    }
};

QTEST_MAIN(TestCatalogLinks)
#include "test_catalog_links.moc"
