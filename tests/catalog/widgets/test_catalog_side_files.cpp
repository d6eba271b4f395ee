// The controller's side-file operations: paths resolved with older names
// migrated, the host version and user data folder set from the path file,
// and the lock entries of two users with the warning.
#include "catalog/catalog_files.h"
#include "catalog/catalog_host.h"
#include "catalog/widgets/catalog_manage.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace catalogtest;
using testsupport::AsUser;
using testsupport::copy_file;
using testsupport::read_file;
using testsupport::write_file;

namespace {

}  // namespace

// The host data is built once and shared by the tests, so the version and user folder that a test
// sets on it stay set for the tests after it, while each test gets a new temporary folder. The
// controller is built from the host data alone, with no tree view, so the operations on paths and
// lock entries are checked by their return values, the controller's fields and the bytes on disk.
class TestCatalogSideFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    std::unique_ptr<TectoraDatas> m_tectora;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<SampleHome>(false);
        m_tectora = sample_host("2025");
        QVERIFY(m_tectora);
    }
    void cleanupTestCase()
    {
        // Released in the reverse order of their creation, so the host data goes while the home it
        // was built under is still in place.
        m_tectora.reset();
        m_home.reset();
    }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Only the path is set. Nothing here makes the Catalogues folder, so a test starts with no
        // catalog and no settings folder on disk.
        m_folder = m_dir->path() + "/Catalogues/";
    }
    void cleanup() { m_dir.reset(); }

    // Starts from a settings folder under its older name, with four files under their older names,
    // and has one call move them all. Each file holds a different text, so the reads below prove
    // which older file ended up under which new name.
    void paths_defined_with_older_names_migrated()
    {
        const QString old_settings = m_folder + "Sauvegarde_affichage/";
        QVERIFY(write_file(m_folder + "Murs.xml", "<TectoraCatalog/>"));
        QVERIFY(write_file(old_settings + "affichage_Murs.xml", "display"));
        QVERIFY(write_file(old_settings + "chemin_Murs.ini", "path"));
        QVERIFY(write_file(old_settings + "chemin_Murs.bak", "path backup"));
        QVERIFY(write_file(old_settings + "affichage_Murs.bak", "display backup"));

        CatalogDatas catalog(m_tectora.get());
        QVERIFY(catalog.catalog_define_paths(m_folder + "Murs.xml"));
        const QString settings = m_folder + "TQE_settings/";
        QCOMPARE(catalog.catalog_path, m_folder + "Murs.xml");
        QCOMPARE(catalog.catalog_folder, m_folder);
        QCOMPARE(catalog.catalog_name, QString("Murs"));
        QCOMPARE(catalog.catalog_settings_folder, settings);
        QCOMPARE(catalog.catalog_setting_path_file, settings + "Murs_path.ini");
        QCOMPARE(catalog.catalog_setting_display_file, settings + "Murs_display.xml");
        QCOMPARE(read_file(settings + "Murs_display.xml"), QByteArray("display"));
        QCOMPARE(read_file(settings + "Murs_path.ini"), QByteArray("path"));
        QCOMPARE(read_file(settings + "Murs_path.bak"), QByteArray("path backup"));
        // The display backup moves with the folder but keeps its older file name, unlike the path
        // backup, which becomes Murs_path.bak.
        QCOMPARE(read_file(settings + "affichage_Murs.bak"), QByteArray("display backup"));
        QVERIFY(!QFileInfo::exists(old_settings));

        // A catalog whose folder cannot be made: nothing changes.
        QVERIFY(write_file(m_dir->path() + "/plain", "a file"));
        // The parent named here is a regular file, so no folder can be made below it. The fields
        // must still describe Murs after the failure, not a mix of the two catalogs.
        QVERIFY(!catalog.catalog_define_paths(m_dir->path() + "/plain/Autre.xml"));
        QCOMPARE(catalog.catalog_name, QString("Murs"));
        QCOMPARE(catalog.catalog_setting_display_file, settings + "Murs_display.xml");
    }

    void host_version_and_folder_from_the_path_file()
    {
        const auto v2023 = m_tectora->version_datas.value("2023");
        // Called before any controller exists and with no Catalogues folder yet, so it has to make
        // the settings folder itself.
        QVERIFY(CatalogDatas::catalog_create_path_file(m_folder, "Ancien", v2023->std_path, "2023"));
        const QString path_file = m_folder + "TQE_settings/Ancien_path.ini";
        // Compared byte for byte: the key order, the two-space indent and the lack of a final line
        // break are all part of what is checked.
        QCOMPARE(read_file(path_file), QByteArray("{\n  \"user_data_path\": \"") + v2023->std_path.toUtf8()
                                           + "\",\n  \"tectora_version\": \"2023\"\n}");

        CatalogDatas catalog(m_tectora.get());
        // The spy must be in place before the load, because it records only the signals emitted
        // after it is attached.
        QSignalSpy status(&catalog, &CatalogDatas::statusbar_message);
        QVERIFY(catalog.catalog_load_path_file(path_file));
        // The host was asked for 2025 at the start, so finding 2023 here shows that the path file
        // decided the version.
        QCOMPARE(m_tectora->version_tectora_current, QString("2023"));
        QCOMPARE(m_tectora->catalog_user_path, v2023->std_path);
        // The Xml folder name is appended directly, so the user data path has to end with a slash.
        QCOMPARE(m_tectora->user_attributes_xml_path, v2023->std_path + "Xml/");
        QCOMPARE(status.size(), 1);
        QCOMPARE(status.at(0).at(0).toString(), "Tectora 2023 -- " + v2023->std_path);
    }

    void two_users_lock_entries()
    {
        const QString path = m_folder + "Murs.xml";
        const QString lock = m_folder + "TQE_settings/Murs.lck";
        CatalogDatas catalog(m_tectora.get());
        QVERIFY(!catalog.catalog_lock_file(path, true));  // no catalog yet: nothing written
        QVERIFY(!QFileInfo::exists(lock));
        QVERIFY(write_file(path, "<TectoraCatalog/>"));

        {
            // Each block acts as one user on one machine. The controller is the same throughout,
            // so entries are told apart by the identity in force at the time of the call.
            AsUser alice("PC01", "alice");
            QVERIFY(catalog.catalog_lock_file(path, true));
            // Locking twice must not add a second entry: the file read further down lists alice
            // once.
            QVERIFY(catalog.catalog_lock_file(path, true));
            // A user's own entry does not count as a lock; only somebody else's does.
            QVERIFY(!CatalogDatas::catalog_is_locked(path));
        }
        {
            AsUser bob("PC02", "bob");
            testsupport::ScriptedMessages messages;
            messages.answer(MessageButton::Ok);
            QVERIFY(CatalogDatas::catalog_is_locked(path));
            // The warning does not refuse the lock: the call succeeds and bob's entry is added
            // beside alice's.
            QVERIFY(catalog.catalog_lock_file(path, true));
            // The count covers the two calls above together, so the user is told once.
            QCOMPARE(messages.calls().size(), 1);
            QCOMPARE(messages.calls().at(0).message,
                     QString("Attention, ce catalogue est déjà utilisé par un autre Quillon Editor"));
            QVERIFY(messages.calls().at(0).options.icone_lock);
        }
        // Entries stand in order of arrival, one per user, each made of the machine and the user
        // name.
        QCOMPARE(read_file(lock), QByteArray("[\n  \"PC01 -- alice\",\n  \"PC02 -- bob\"\n]"));
        {
            AsUser alice("PC01", "alice");
            QVERIFY(catalog.catalog_lock_file(path, false));
            // Alice's entry is gone but bob's remains, so the catalog is now locked for her.
            QVERIFY(CatalogDatas::catalog_is_locked(path));
        }
        {
            AsUser bob("PC02", "bob");
            QVERIFY(!CatalogDatas::catalog_is_locked(path));
            QVERIFY(catalog.catalog_lock_file(path, false));
        }
        // Giving up the last entry removes the file instead of leaving an empty list.
        QVERIFY(!QFileInfo::exists(lock));
    }
};

QTEST_MAIN(TestCatalogSideFiles)
#include "test_catalog_side_files.moc"
