// Backup restore: the catalog swapped with its backup, the display file only
// when its backup was written with it, a second restore undoing the first,
// failed renames rolled back and reported, a backup that cannot be opened put
// back. Library synchronisation: every item of the kind and exact title, the
// description cells with 207, creation at the ordered place, and one undo
// record that undoes the whole run.
#include "catalog/catalog_host.h"
#include "catalog/change_access.h"
#include "catalog/paste_fixture.h"
#include "catalog/widgets/catalog_manage.h"
#include "conversion/backup_restore_files.h"
#include "foundation/tools_settings.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"
#include "support/unusual_files.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace catalogtest;
using testsupport::read_file;
using testsupport::write_file;

namespace {

// The path Sauvegarde/SAV-01 serves as the marker of a restored catalog: restore_table finds it
// after the first restore and no longer after the second. The XML declaration has to be the very
// first text, so it follows the raw string's opening parenthesis with no line break. Files are
// later compared with it byte for byte.
const QByteArray backup_catalog = R"(<?xml version='1.0' encoding='UTF-8'?>
<TectoraCatalog Region="FR" version="1.0">
  <Node name="Sauvegarde">
    <Group name="SAV-01">
      <GroupDef>
        <Attribute id="83" value="SAV-01"/>
        <Attribute id="207" value="Mur sauvegardé"/>
        <Attribute id="202" value="m²"/>
      </GroupDef>
    </Group>
  </Node>
</TectoraCatalog>
)";

// Sets the modification time that a restore uses to pair the two backups. The file must already
// exist, since opening ReadWrite would create a missing one. The result is false when the opening
// or the time change fails.
bool set_time(const QString& path, const QDateTime& time)
{
    // setFileTime needs an open file, and ReadWrite opens it without truncating, so the content
    // written before stays.
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Renames through QFile, refusing one pair of names.
struct FailingRename {
    // The pair is compared as plain strings, so both paths must be spelled exactly as the restore
    // builds them. A rename between the same two files in the other direction still works, which
    // leaves the rollback able to run.
    explicit FailingRename(const QString& from, const QString& to)
    {
        // The names are captured by value because the function outlives the constructor's
        // arguments. It is set for the whole class, not for one catalog, hence the scoped object.
        CatalogDatas::set_backup_restore_renamer([from, to](const QString& a, const QString& b) {
            return (a == from && b == to) ? false : QFile::rename(a, b);
        });
    }
    // A failed QVERIFY returns from the test at once; the destructor still runs then, so the
    // refusal cannot leak into the next test.
    ~FailingRename() { CatalogDatas::set_backup_restore_renamer({}); }
};

// Murs          MUR-01 (202 m²) [MUR-01 component]
// Autres        MUR-01 (202 m³)   MUR-02
QStandardItemModel* synchro_catalog()
{
    QStandardItemModel* model = new_catalog_model();
    QStandardItem* root = model->invisibleRootItem();
    Folder* walls = add_folder(root, "Murs", "Gros œuvre");
    Material* wall = add_material(walls, "MUR-01", "Mur béton");
    add_attribute(wall, "202", "m²");
    // Same title as its parent but another kind: a run on materials must leave "Bloc" alone, and a
    // run on components must leave the parent alone.
    add_component(wall, "MUR-01", "Bloc");
    Folder* others = add_folder(root, "Autres", "Divers");
    // Title and description equal those of the first MUR-01, but the unit differs. Setting 202 to
    // "m²" therefore changes this item and not the other, while a new 207 changes both.
    Material* twin = add_material(others, "MUR-01", "Mur béton");
    add_attribute(twin, "202", "m³");
    // No 202 here, which makes it the item for the cases of a missing attribute, with and without
    // creation.
    add_material(others, "MUR-02", "Mur brique");
    return model;
}

}  // namespace

// One host serves the whole run, while each test function and each data row gets a fresh copy of
// the sample catalog. Tests may therefore swap, break or replace files freely, but whatever they
// set on the host or the class must be put back.
class TestRestoreSynchro : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    std::unique_ptr<TectoraDatas> m_tectora;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Ends with a slash; the path helpers below append to it directly.
    QString m_folder;

    QString catalog_file() const { return m_folder + "Demo.xml"; }
    QString display_file() const { return m_folder + "TQE_settings/Demo_display.xml"; }
    // Index "00" carries no suffix: "00" gives backup/Demo.xml and "03" gives backup/Demo -
    // 03.xml.
    QString backup_of(const QString& index) const
    {
        return m_folder + "backup/Demo" + (index == "00" ? QString() : " - " + index) + ".xml";
    }
    // Same suffix rule as backup_of, under TQE_settings: "03" gives
    // TQE_settings/backup/Demo_display - 03.xml.
    QString display_backup_of(const QString& index) const
    {
        return m_folder + "TQE_settings/backup/Demo_display" + (index == "00" ? QString() : " - " + index) + ".xml";
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before the host, which is created while the sample home exists; cleanupTestCase
        // releases them in the opposite order.
        m_home = std::make_unique<SampleHome>();
        // Deletes outright instead of using the desktop's trash, so a run leaves nothing behind
        // there.
        platform::set_trash_function([](const QString& path, QString*) { return QFile::remove(path); });
        m_tectora = sample_host("2025");
        // When this fails, Qt Test runs none of the test functions, so they can use the host
        // without checking it.
        QVERIFY(m_tectora);
    }
    void cleanupTestCase()
    {
        m_tectora.reset();
        platform::set_trash_function({});
        m_home.reset();
    }
    void init()
    {
        // Qt Test calls init before every data row as well, so rows never see each other's swapped
        // files.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path() + "/Catalogues/";
        const QString sample = platform::sample_folder() + "catalogs/";
        // Copies are written under the temporary folder with the same layout, so the samples
        // themselves are never renamed or overwritten.
        for (const char* name : {"Demo.xml", "TQE_settings/Demo_path.ini", "TQE_settings/Demo_display.xml"})
            QVERIFY(write_file(m_folder + name, read_file(sample + name)));
    }
    // Destroying the QTemporaryDir also removes the folder and all it holds from the disk.
    void cleanup() { m_dir.reset(); }

    // The rows sit on both sides of the limit: at 10 s apart the display file is still swapped, at
    // 11 s it is left. Indexes "00" and "03" cover both forms of backup name.
    void restore_table_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<int>("apart");  // seconds between the two backups; -1: no display backup
        QTest::addColumn<bool>("display_swapped");
        QTest::newRow("03, 4 s apart") << "03" << 4 << true;
        QTest::newRow("03, 11 s apart") << "03" << 11 << false;
        QTest::newRow("00, 10 s apart") << "00" << 10 << true;
        QTest::newRow("00, no display backup") << "00" << -1 << false;
    }
    void restore_table()
    {
        QFETCH(QString, index);
        QFETCH(int, apart);
        QFETCH(bool, display_swapped);

        QVERIFY(write_file(backup_of(index), backup_catalog));
        // A trailing comment keeps the XML well formed while making the bytes differ from the
        // current display file, so the comparisons below can tell which of the two is in place.
        const QByteArray display_saved = read_file(display_file()) + "<!-- sauvegarde -->\n";
        // Both times derive from this one value, so the gap is exactly the row's number and does
        // not depend on how fast the files are written. With 4, the display backup is dated four
        // seconds after the catalog's.
        const QDateTime written = QDateTime::currentDateTime().addSecs(-3600);
        QVERIFY(set_time(backup_of(index), written));
        if (apart >= 0) {
            QVERIFY(write_file(display_backup_of(index), display_saved));
            QVERIFY(set_time(display_backup_of(index), written.addSecs(apart)));
        }
        // Read before the restore: these bytes are expected in the backup after the first call and
        // back in the catalog after the second.
        const QByteArray catalog_bytes = read_file(catalog_file());
        const QByteArray display_bytes = read_file(display_file());

        CatalogSetup setup(m_tectora.get());
        QVERIFY(setup.catalog.catalog_load_start(catalog_file()));
        // An empty string means success; the failing cases return a text instead.
        QCOMPARE(setup.catalog.backup_restore_action(backup_of(index), index), QString());
        // Restored and reloaded; the previous catalog is now that backup.
        QCOMPARE(read_file(catalog_file()), backup_catalog);
        QCOMPARE(read_file(backup_of(index)), catalog_bytes);
        QVERIFY(setup.at("Sauvegarde/SAV-01"));
        QCOMPARE(read_file(display_file()), display_swapped ? display_saved : display_bytes);
        // The ".bak" name is only the swap's stepping stone, so a completed swap must leave none.
        QVERIFY(!QFileInfo::exists(backup_of(index) + ".bak"));

        // The same index again undoes it.
        QCOMPARE(setup.catalog.backup_restore_action(backup_of(index), index), QString());
        QCOMPARE(read_file(catalog_file()), catalog_bytes);
        // Holds for every row: a display file that was swapped comes back, and one that was left
        // alone must not move on the second call either.
        QCOMPARE(read_file(display_file()), display_bytes);
        QVERIFY(!setup.at("Sauvegarde/SAV-01"));
    }

    // A backup that is a link would carry its target into the catalog's
    // place, where every save would then write through it: it is not
    // listed, its restore is refused naming it, and nothing moves.
    void link_as_a_backup_refused()
    {
        const QString notes = m_dir->path() + "/notes.txt";
        QVERIFY(write_file(notes, "the user's notes"));
        // Nothing has been written under backup yet, so the folder is made before the link is
        // placed in it.
        QVERIFY(QDir().mkpath(m_folder + "backup"));
        QVERIFY(testsupport::make_link(backup_of("01"), notes));
        // An ordinary backup beside the link: a list of exactly one entry then shows that the link
        // was skipped, not that listing failed.
        QVERIFY(write_file(backup_of("00"), backup_catalog));
        const QByteArray catalog_bytes = read_file(catalog_file());
        CatalogSetup setup(m_tectora.get());
        QVERIFY(setup.catalog.catalog_load_start(catalog_file()));
        const QVector<BackupEntry> listed = backup_restore_list(m_folder, "Demo");
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().index, QString("00"));
        // Called directly with the link's index, without going through the list, so the refusal
        // has to come from the restore itself.
        const QString result = setup.catalog.backup_restore_action(backup_of("01"), "01");
        QVERIFY2(result.contains(backup_of("01")) && result.contains("un lien symbolique"), qPrintable(result));
        QCOMPARE(read_file(catalog_file()), catalog_bytes);
        // The entry itself is examined here, since reading the path would follow the link and show
        // the notes instead.
        QCOMPARE(testsupport::entry_state(backup_of("01")), "link to " + notes);
        QCOMPARE(read_file(notes), QByteArray("the user's notes"));
    }

    // The swap's third name "<backup>.bak" holding a dangling link, a link to
    // a file of the user's or a named pipe: nothing is renamed onto it nor
    // written through it; the swap is refused naming it, both files keep
    // their names (for the display swap, the catalog stays restored).
    void third_name_left_as_it_is_data()
    {
        // Each obstacle is tried against both swaps, which gives six rows.
        QTest::addColumn<bool>("display");  // the display file's swap, else the catalog's
        QTest::addColumn<QString>("standing");
        for (const char* standing : {"dangling", "notes", "pipe"}) {
            QTest::addRow("catalog swap, %s", standing) << false << standing;
            QTest::addRow("display swap, %s", standing) << true << standing;
        }
    }
    void third_name_left_as_it_is()
    {
        QFETCH(bool, display);
        QFETCH(QString, standing);
        const QString notes = m_dir->path() + "/notes.txt";
        const QString nowhere = m_dir->path() + "/nowhere.txt";
        QVERIFY(write_file(notes, "the user's notes"));
        QVERIFY(write_file(backup_of("01"), backup_catalog));
        const QByteArray display_saved = read_file(display_file()) + "<!-- sauvegarde -->\n";
        // Written right after the catalog backup, so the two are close enough in time for the
        // display swap to be attempted.
        QVERIFY(write_file(display_backup_of("01"), display_saved));
        const QByteArray catalog_bytes = read_file(catalog_file());
        const QByteArray display_bytes = read_file(display_file());
        // For index "01" this is "Demo - 01.xml.bak" or "Demo_display - 01.xml.bak", each in its
        // own backup folder.
        const QString third = (display ? display_backup_of("01") : backup_of("01")) + ".bak";
        if (standing == "dangling")
            QVERIFY(testsupport::make_link(third, nowhere));
        else if (standing == "notes")
            QVERIFY(testsupport::make_link(third, notes));
        else
            QVERIFY(testsupport::make_special_file(third, testsupport::SpecialFile::Pipe));
        // Recorded as a description of the entry, because reading a named pipe with no writer
        // would block the test.
        const QString state = testsupport::entry_state(third);

        CatalogSetup setup(m_tectora.get());
        QVERIFY(setup.catalog.catalog_load_start(catalog_file()));
        const QString result = setup.catalog.backup_restore_action(backup_of("01"), "01");
        // The prefix tells which of the two swaps was refused, and the text must name the
        // obstacle.
        QVERIFY2(result.startsWith(display ? "error swap display: " : "error swap catalog: ") && result.contains(third),
                 qPrintable(result));
        // The catalog is swapped first. When only the display swap is refused, catalog and backup
        // have therefore already changed places, and the expected contents cross over.
        QCOMPARE(read_file(catalog_file()), display ? backup_catalog : catalog_bytes);
        QCOMPARE(read_file(backup_of("01")), display ? catalog_bytes : backup_catalog);
        QCOMPARE(read_file(display_file()), display_bytes);
        QCOMPARE(read_file(display_backup_of("01")), display_saved);
        QCOMPARE(testsupport::entry_state(third), state);
        // Writing through the dangling link would have created its target.
        QVERIFY(!QFileInfo::exists(nowhere));
        QCOMPARE(read_file(notes), QByteArray("the user's notes"));
    }

    void missing_backup_changes_nothing()
    {
        CatalogSetup setup(m_tectora.get());
        QVERIFY(setup.catalog.catalog_load_start(catalog_file()));
        // The number of titles received by the hub stands for the number of loads, so an unchanged
        // size shows that nothing was reloaded.
        const int loads = setup.hub.titles.size();
        QCOMPARE(setup.catalog.backup_restore_action(backup_of("02"), "02"), backup_of("02") + " don't exist");
        QCOMPARE(setup.hub.titles.size(), loads);
    }

    void failed_rename_rolled_back_data()
    {
        // The rows hold words instead of paths because Qt Test calls the data function before init
        // has made the row's folder; the test translates them.
        QTest::addColumn<QString>("from");  // the rename that fails: "catalog", "backup", "third"
        QTest::addColumn<QString>("to");
        // The rows follow the swap's three renames in order. A failure at the first leaves nothing
        // to undo, at the second one rename, at the third two.
        QTest::newRow("catalog aside") << "catalog" << "third";
        QTest::newRow("backup in place") << "backup" << "catalog";
        QTest::newRow("catalog to the backup's name") << "third" << "backup";
    }
    void failed_rename_rolled_back()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);

        QVERIFY(write_file(backup_of("01"), backup_catalog));
        const QByteArray catalog_bytes = read_file(catalog_file());
        CatalogSetup setup(m_tectora.get());
        QVERIFY(setup.catalog.catalog_load_start(catalog_file()));
        const int loads = setup.hub.titles.size();
        const QStringList tree = dump(setup.model()->invisibleRootItem());

        const QMap<QString, QString> names{
            {"catalog", catalog_file()}, {"backup", backup_of("01")}, {"third", backup_of("01") + ".bak"}};
        // Declared outside the block so that the normal renamer is back before the files are
        // checked.
        QString result;
        {
            FailingRename failing(names.value(from), names.value(to));
            result = setup.catalog.backup_restore_action(backup_of("01"), "01");
        }
        QVERIFY2(result.startsWith("error swap catalog: "), qPrintable(result));
        // Both files under their own names, nothing left aside, nothing reloaded.
        QCOMPARE(read_file(catalog_file()), catalog_bytes);
        QCOMPARE(read_file(backup_of("01")), backup_catalog);
        QVERIFY(!QFileInfo::exists(backup_of("01") + ".bak"));
        QCOMPARE(setup.hub.titles.size(), loads);
        QCOMPARE(dump(setup.model()->invisibleRootItem()), tree);
    }

    // The two swaps are not one transaction: a display failure is reported but does not take the
    // catalog back.
    void failed_display_swap_is_reported_and_the_catalog_stays_restored()
    {
        QVERIFY(write_file(backup_of("01"), backup_catalog));
        QVERIFY(write_file(display_backup_of("01"), read_file(display_file()) + "<!-- sauvegarde -->\n"));
        const QByteArray display_bytes = read_file(display_file());
        CatalogSetup setup(m_tectora.get());
        QVERIFY(setup.catalog.catalog_load_start(catalog_file()));
        {
            // This is the second rename of the display swap. The display file is already aside
            // under ".bak" by then and has to return to its name.
            FailingRename failing(display_backup_of("01"), display_file());
            const QString result = setup.catalog.backup_restore_action(backup_of("01"), "01");
            QVERIFY2(result.startsWith("error swap display: "), qPrintable(result));
        }
        QCOMPARE(read_file(catalog_file()), backup_catalog);
        QCOMPARE(read_file(display_file()), display_bytes);
        QVERIFY(!QFileInfo::exists(display_backup_of("01") + ".bak"));
        // The restored catalog is loaded in the tree despite the error text.
        QVERIFY(setup.at("Sauvegarde/SAV-01"));
    }

    void unreadable_backup_is_put_back()
    {
        // Cut off inside an attribute: the renames succeed and the failure only appears on
        // loading, so the finished swap has to be reversed.
        QVERIFY(write_file(backup_of("01"), "<TectoraCatalog><Node name="));
        const QByteArray catalog_bytes = read_file(catalog_file());
        CatalogSetup setup(m_tectora.get());
        QVERIFY(setup.catalog.catalog_load_start(catalog_file()));
        QString result;
        {
            // Answers the error box, which would otherwise wait for a user.
            testsupport::ScriptedMessages boxes;
            boxes.answer(MessageButton::Ok);
            result = setup.catalog.backup_restore_action(backup_of("01"), "01");
            QVERIFY(boxes.calls().first().message.startsWith("Le catalogue ne peut pas être lu"));
        }
        QVERIFY2(result.startsWith("error load backup: "), qPrintable(result));
        QCOMPARE(read_file(catalog_file()), catalog_bytes);
        QCOMPARE(read_file(backup_of("01")), QByteArray("<TectoraCatalog><Node name="));
        // The open catalog must again be the user's own file, not the backup that failed.
        QCOMPARE(setup.catalog.catalog_path, catalog_file());
        QVERIFY(!QFileInfo::exists(backup_of("01") + ".bak"));
    }

    void synchro_table_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("creation");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("checks");  // "path:number=value"; 207 checks the description cell too

        // Two materials match and count; the component of the same title keeps "Bloc".
        QTest::newRow("207 of a material found twice")
            << "MUR-01" << "207" << "Mur neuf" << material_code << false << 2
            << QStringList{"Murs/MUR-01:207=Mur neuf", "Autres/MUR-01:207=Mur neuf", "Murs/MUR-01/MUR-01:207=Bloc"};
        // The first MUR-01 already holds "m²", so only the twin, at "m³", is counted.
        QTest::newRow("202 set where it differs only")
            << "MUR-01" << "202" << "m²" << material_code << false << 1
            << QStringList{"Murs/MUR-01:202=m²", "Autres/MUR-01:202=m²"};
        // Creation is allowed here, yet an attribute that already has the value is neither
        // rewritten nor doubled.
        QTest::newRow("equal value counts nothing")
            << "MUR-02" << "207" << "Mur brique" << material_code << true << 0 << QStringList();
        QTest::newRow("missing attribute without creation")
            << "MUR-02" << "202" << "m" << material_code << false << 0 << QStringList{"Autres/MUR-02:202=<none>"};
        QTest::newRow("missing attribute created")
            << "MUR-02" << "202" << "m" << material_code << true << 1 << QStringList{"Autres/MUR-02:202=m"};
        QTest::newRow("component of the title only")
            << "MUR-01" << "207" << "Bloc neuf" << component_code << false << 1
            << QStringList{"Murs/MUR-01/MUR-01:207=Bloc neuf", "Murs/MUR-01:207=Mur béton"};
        QTest::newRow("top-level folder description")
            << "Murs" << "207" << "Structure" << folder_code << false << 1 << QStringList{"Murs:207=Structure"};
        // Creation concerns attributes, not items: a title differing only in case matches nothing
        // and adds nothing.
        QTest::newRow("title matched exactly") << "mur-01" << "207" << "x" << material_code << true << 0
                                               << QStringList{"Murs/MUR-01:207=Mur béton"};
    }
    void synchro_table()
    {
        QFETCH(QString, code);
        QFETCH(QString, number);
        QFETCH(QString, value);
        QFETCH(QString, type);
        QFETCH(bool, creation);
        QFETCH(int, count);
        QFETCH(QStringList, checks);

        CatalogSetup setup(m_tectora.get());
        QStandardItemModel* model = synchro_catalog();
        setup.hub.tree.loading_model(model);
        const QStringList before = dump(model->invisibleRootItem());
        // Kept apart from the dump so that undo is also held to bringing back the same
        // identifiers.
        const QStringList before_guids = all_guids(model);
        // Most rows target other items than the selected one, so their counts show that matching
        // goes by title and kind, not by selection.
        setup.select({"Autres/MUR-02"});
        CatalogChangeTestAccess::clear(setup.catalog);
        // The list gathers the changes of a run until the history call, so each run must start
        // with it empty.
        setup.catalog.library_synchro_list.clear();

        QCOMPARE(setup.catalog.library_synchro(code, number, value, "-1", type, creation), count);
        // "Murs/MUR-01:202=m²" splits into path "Murs/MUR-01", number "202" and value "m²". A
        // title containing ':' or '=' would break this.
        for (const QString& check : checks) {
            const QString path = check.section(':', 0, 0);
            const QString attribute = check.section(':', 1).section('=', 0, 0);
            QCOMPARE(value_at(model, path, attribute), check.section('=', 1));
            if (attribute == "207")
                QCOMPARE(static_cast<MyQstandardItem*>(setup.at(path))->get_description_cell()->text(),
                         check.section('=', 1));
        }
        // The path is fixed because a single row both allows creation and expects a change;
        // another such row on a different item would need its own path.
        if (creation && count > 0)
            QCOMPARE(value_at(model, "Autres/MUR-02", "202"), value);
        QVERIFY(guids_unique(model));
        // Without a change there is no undo record to test.
        if (count == 0)
            return;

        setup.catalog.library_synchro_end();
        QVERIFY(setup.catalog.change_made());
        // Turns the gathered changes into the undo record, so it comes after library_synchro_end
        // and before any undo.
        setup.catalog.history_library_synchro();
        // One record even for the row that changes two items.
        QCOMPARE(setup.catalog.undo_list.action_dict.size(), 1);
        const QStringList after = dump(model->invisibleRootItem());
        QVERIFY(setup.undo(1));
        QCOMPARE(dump(model->invisibleRootItem()), before);
        QCOMPARE(all_guids(model), before_guids);
        QVERIFY(setup.redo(1));
        QCOMPARE(dump(model->invisibleRootItem()), after);
    }

    void synchro_run_is_one_undo()
    {
        CatalogSetup setup(m_tectora.get());
        QStandardItemModel* model = synchro_catalog();
        setup.hub.tree.loading_model(model);
        const QStringList before = dump(model->invisibleRootItem());
        setup.catalog.library_synchro_list.clear();
        int total = 0;
        total += setup.catalog.library_synchro("MUR-01", "207", "Mur neuf", "-1", material_code, true);
        total += setup.catalog.library_synchro("MUR-01", "202", "m", "-1", material_code, true);
        total += setup.catalog.library_synchro("MUR-02", "202", "m", "-1", material_code, true);
        total += setup.catalog.library_synchro("MUR-02", "207", "Mur neuf", "-1", material_code, true);
        // Two for 207 on both MUR-01, two for their 202 ("m²" and "m³" both become "m"), one for
        // the 202 created on MUR-02 and one for its 207: 2 + 2 + 1 + 1 = 6.
        QCOMPARE(total, 6);
        // The inserted 202 sits after 207, as a new row of its number goes.
        auto* brick = static_cast<MyQstandardItem*>(setup.at("Autres/MUR-02"));
        QCOMPARE(brick->get_attribute_line_by_number("202").first()->row(), 1);
        setup.catalog.library_synchro_end();
        setup.catalog.history_library_synchro();
        QCOMPARE(setup.catalog.undo_list.action_dict.size(), 1);
        QCOMPARE(setup.catalog.undo_list.action_dict.value(setup.catalog.undo_list.action_get_list().last())->action_name, QString("Synchronisation"));
        // The history call also empties the list, so the next run does not record these changes
        // again.
        QVERIFY(setup.catalog.library_synchro_list.empty());
        QVERIFY(setup.undo(1));
        QCOMPARE(dump(model->invisibleRootItem()), before);
        QVERIFY(setup.redo(1));
        QCOMPARE(value_at(model, "Autres/MUR-02", "202"), QString("m"));
        // The pointer was taken before undo and redo, so this relies on both of them changing the
        // item in place and not rebuilding it.
        QCOMPARE(brick->get_description_cell()->text(), QString("Mur neuf"));
    }
};

// Since the Q_OBJECT class is defined in this source and not in a header, the moc output has to be
// included after it.
QTEST_MAIN(TestRestoreSynchro)
#include "test_restore_synchro.moc"
