// The catalog controller on copies of the sample installation's catalogs:
// opening (lock entries, side files, host version, stores, settings, title,
// change flag), saving (backups, the lock question, failures that keep the
// change flag), the save question, catalogs that cannot be opened, name
// warnings, the dialogs of reading problems and undefined numbers, the cut
// clipboards across loads and the save button's modifiers.
#include "catalog/catalog_files.h"
#include "catalog/catalog_host.h"
#include "catalog/catalog_rows.h"
#include "catalog/change_access.h"
#include "catalog/fake_hub.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/reasons.h"
#include "platform/services.h"
#include "support/access_lists.h"
#include "support/left_copies.h"
#include "support/ordinary_user.h"
#include "support/scripted_messages.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <csignal>
#include <cerrno>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>

Q_DECLARE_METATYPE(MessageButton)
Q_DECLARE_METATYPE(QList<MessageButton>)

using namespace catalogtest;
using testsupport::AsUser;
using testsupport::copy_file;
using testsupport::read_file;
using testsupport::write_file;

namespace {

// A small catalog: material M1 with the undefined numbers 19999 and 900, its
// component C1 with 19999, and a second material titled "m1".
const QByteArray undefined_numbers_catalog = R"(<?xml version='1.0' encoding='UTF-8'?>
<TectoraCatalog Region="FR" version="1.0">
  <Node name="Murs">
    <Group name="M1">
      <GroupDef>
        <Attribute id="83" value="M1"/>
        <Attribute id="207" value="Mur"/>
        <Attribute id="202" value="m²"/>
        <Attribute id="19999" value="x"/>
        <Attribute id="900" value="y"/>
      </GroupDef>
      <Position name="C1">
        <PositionDef>
          <Attribute id="83" value="C1"/>
          <Attribute id="207" value="Bloc"/>
          <Attribute id="19999" value="z"/>
        </PositionDef>
      </Position>
    </Group>
    <Group name="m1">
      <GroupDef>
        <Attribute id="83" value="m1"/>
        <Attribute id="207" value="Doublon"/>
      </GroupDef>
    </Group>
  </Node>
</TectoraCatalog>
)";

QStringList numbers_below(const QStandardItem* item)
{
    QStringList numbers;
    for (int row = 0; row < item->rowCount(); ++row) {
        if (item->child(row, 0)->type() == MyQstandardItem::AttributeType)
            numbers.append(item->child(row, col_cat_number)->text());
    }
    return numbers;
}

}  // namespace

class TestCatalogController : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    std::unique_ptr<TectoraDatas> m_tectora;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AsUser> m_user;
    QString m_folder;  // the copied catalogs, with a trailing "/"

    QString demo() const { return m_folder + "Demo.xml"; }
    QString demo_2023() const { return m_folder + "Demo_2023.xml"; }
    QString lock_of(const QString& name) const { return m_folder + "TQE_settings/" + name + ".lck"; }
    QString std_of(const QString& version) const { return m_tectora->version_datas.value(version)->std_path; }

    // A controller on a fake main window.
    struct Setup {
        FakeHub hub;
        CatalogDatas catalog;
        explicit Setup(TectoraDatas* tectora) : catalog(&hub, tectora) { hub.catalog = &catalog; }
    };

    // The first material of the open tree (depth first).
    static QStandardItem* first_material(const QStandardItem* item)
    {
        for (int row = 0; row < item->rowCount(); ++row) {
            QStandardItem* child = item->child(row, 0);
            if (child->type() == MyQstandardItem::MaterialType)
                return child;
            if (QStandardItem* found = first_material(child))
                return found;
        }
        return nullptr;
    }

    // Gives the test folders to the ordinary user, but for Demo.xml and its
    // folder, which become another user's (4243): the folder sticky and open
    // to all, the catalog shared with the ordinary user through its access
    // list. Its access list as it then is.
    QString share_demo_with_ordinary_user() { return share_with_ordinary_user(demo()); }
    QString share_with_ordinary_user(const QString& catalog)
    {
        bool shared = testsupport::give_to_ordinary_user(m_dir->path())
                      && testsupport::give_to_ordinary_user(QDir::homePath());
        for (const QString& path : {m_folder, catalog})
            shared = ::chown(QFile::encodeName(path).constData(), 4243, 4243) == 0 && shared;
        shared = ::chmod(QFile::encodeName(m_folder).constData(), 01777) == 0
                 && ::chmod(QFile::encodeName(catalog).constData(), 0644) == 0
                 && testsupport::add_access(catalog, "u:65534:rw").isEmpty() && shared;
        return shared ? testsupport::access_of(catalog) : QString();
    }

    // As the ordinary user, opens Demo.xml, adds folders to it and saves it,
    // killed once the bytes went over the catalog, before what follows them
    // is cut off; what the child gave.
    QByteArray save_cut_off(int folders_added) { return save_cut_off(folders_added, demo()); }
    QByteArray save_cut_off(int folders_added, const QString& catalog)
    {
        platform::set_write_fault([catalog](const QString& path, platform::WriteStep step) {
            if (path == catalog && step == platform::WriteStep::InPlace)
                ::raise(SIGKILL);
            return 0;
        });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        return testsupport::run_as_ordinary_user([&] {
            Setup setup(m_tectora.get());
            if (!setup.catalog.catalog_load_start(catalog))
                return QByteArray("not opened");
            for (int i = 0; i < folders_added; ++i)
                add_folder(setup.hub.tree.cat_model()->invisibleRootItem(), QString("Added %1").arg(i));
            setup.catalog.catalog_modif_manage();
            setup.catalog.catalog_save_action();
            return QByteArray("not cut off");
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        // As at the program's start: every settings file exists.
        m_home = std::make_unique<SampleHome>();
        // Settings backups past their count leave for the trash: here they are simply removed.
        platform::set_trash_function([](const QString& path, QString*) { return QFile::remove(path); });
        m_user = std::make_unique<AsUser>("PC01", "alice");
        m_tectora = sample_host("2025");
        QVERIFY(m_tectora);
    }
    void cleanupTestCase()
    {
        m_tectora.reset();
        platform::set_trash_function({});
        m_user.reset();
        m_home.reset();
    }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path() + "/Catalogues/";
        const QString sample = platform::sample_folder() + "catalogs/";
        for (const char* name : {"Demo.xml", "Demo_2023.xml", "TQE_settings/Demo_path.ini",
                                    "TQE_settings/Demo_display.xml", "TQE_settings/Demo_2023_path.ini",
                                    "TQE_settings/Demo_2023_display.xml"})
            QVERIFY(copy_file(sample + QString::fromUtf8(name), m_folder + QString::fromUtf8(name)));
    }
    void cleanup() { m_dir.reset(); }

    void open_edit_save_and_open_another()
    {
        Setup setup(m_tectora.get());
        FakeHub& hub = setup.hub;
        CatalogDatas& catalog = setup.catalog;
        QSignalSpy library(&catalog, &CatalogDatas::close_library_signal);
        QCOMPARE(hub.undo_state(), 0);
        QCOMPARE(hub.redo_state(), 0);

        QVERIFY(catalog.catalog_load_start(demo()));
        QCOMPARE(catalog.catalog_path, demo());
        QCOMPARE(catalog.catalog_name, QString("Demo"));
        QCOMPARE(catalog.catalog_setting_display_file, m_folder + "TQE_settings/Demo_display.xml");
        QCOMPARE(m_tectora->version_tectora_current, QString("2025"));
        QCOMPARE(hub.statuses.last(), "Tectora 2025 -- " + std_of("2025"));
        QCOMPARE(library.size(), 1);
        QCOMPARE(read_file(lock_of("Demo")), QByteArray("[\n  \"PC01 -- alice\"\n]"));
        QVERIFY(hub.tree.cat_model()->rowCount() > 0);
        QVERIFY(material_list.size() > 0);
        QCOMPARE(hub.splash_titles, QStringList{"Chargement en cours ..."});
        QCOMPARE(hub.search_text_clears, 1);
        QVERIFY(!hub.splash_shown);
        QCOMPARE(hub.titles, QStringList{demo()});
        QCOMPARE(settings_get(app_setting_file, "path_catalog").get<QString>(), demo());
        QCOMPARE(hub.recent_lists.last(), QStringList{demo()});
        QVERIFY(!catalog.change_made());
        QVERIFY(catalog.undo_list.action_dict.isEmpty());
        QCOMPARE(hub.undo_state(), 0);

        // A value edit and a collapse both mark the catalog changed.
        QStandardItem* material = first_material(hub.tree.cat_model()->invisibleRootItem());
        QVERIFY(material);
        const QString old_name = material->text();
        material->setText("MUR-RENOMME");
        QVERIFY(catalog.change_made());
        CatalogChangeTestAccess::clear(catalog);
        hub.tree.collapseAll();
        hub.tree.expand(hub.tree.cat_filter_2()->index(0, 0));
        QVERIFY(catalog.change_made());
        // So do rows taken out and put back, whatever the view shows.
        QStandardItem* holder = hub.tree.get_parent(material);
        const int material_row = material->row();
        CatalogChangeTestAccess::clear(catalog);
        const QList<QStandardItem*> cells = holder->takeRow(material_row);
        QVERIFY(catalog.change_made());
        CatalogChangeTestAccess::clear(catalog);
        holder->insertRow(material_row, cells);
        QVERIFY(catalog.change_made());

        // Save: backups of both files first, then the new contents; the flag clears.
        const QByteArray first_bytes = read_file(demo());
        const QByteArray first_display = read_file(catalog.catalog_setting_display_file);
        QVERIFY(catalog.catalog_save_action());
        QVERIFY(!catalog.change_made());
        QVERIFY(!hub.splash_shown);
        QCOMPARE(hub.splash_titles.last(), QString("Enregistrement du catalogue ..."));
        QCOMPARE(hub.titles.size(), 2);
        QCOMPARE(read_file(m_folder + "backup/Demo.xml"), first_bytes);
        QCOMPARE(read_file(m_folder + "TQE_settings/backup/Demo_display.xml"), first_display);
        const QByteArray second_bytes = read_file(demo());
        QVERIFY(second_bytes.contains("name=\"MUR-RENOMME\""));
        QVERIFY(!second_bytes.contains(("name=\"" + old_name + "\"").toUtf8()));
        // A second save rotates the copies.
        QVERIFY(catalog.catalog_save_action());
        QCOMPARE(read_file(m_folder + "backup/Demo - 01.xml"), first_bytes);
        QCOMPARE(read_file(m_folder + "backup/Demo.xml"), second_bytes);

        // Opening another catalog: the lock entry moves, the stores and the flag start empty.
        catalog.history_add_ele(material);
        QCOMPARE(hub.undo_state(), 1);
        QVERIFY(catalog.catalog_load_start(demo_2023()));
        QCOMPARE(library.size(), 2);
        QVERIFY(!QFileInfo::exists(lock_of("Demo")));
        QCOMPARE(read_file(lock_of("Demo_2023")), QByteArray("[\n  \"PC01 -- alice\"\n]"));
        QCOMPARE(m_tectora->version_tectora_current, QString("2023"));
        QCOMPARE(catalog.catalog_path, demo_2023());
        QCOMPARE(hub.titles.last(), demo_2023());
        QCOMPARE(hub.recent_lists.last(), (QStringList{demo(), demo_2023()}));
        QVERIFY(catalog.undo_list.action_dict.isEmpty());
        QCOMPARE(hub.undo_state(), 0);
        QVERIFY(!catalog.change_made());
        QVERIFY(hub.tree.cat_model()->invisibleRootItem()->rowCount() > 0);
        // The model of this load is wired too.
        first_material(hub.tree.cat_model()->invisibleRootItem())->setText("AUTRE");
        QVERIFY(catalog.change_made());

        // Reopening the open catalog (a language change does) keeps its lock entry.
        QVERIFY(catalog.catalog_load_start(demo_2023()));
        QCOMPARE(read_file(lock_of("Demo_2023")), QByteArray("[\n  \"PC01 -- alice\"\n]"));
        QVERIFY(!catalog.change_made());
    }

    // Save as writes the tree with what the view shows into other files; the
    // open catalog's paths stay.
    void save_as_writes_the_view()
    {
        Setup setup(m_tectora.get());
        CatalogDatas& catalog = setup.catalog;
        // Both saves write the same date line, however slow the machine.
        platform::set_clock([] { return QDateTime(QDate(2025, 3, 14), QTime(9, 5)); });
        const auto clock_back = qScopeGuard([] { platform::set_clock({}); });
        QVERIFY(catalog.catalog_load_start(demo()));
        QVERIFY(catalog.catalog_write());
        const QString other = m_folder + "Copie/Autre.xml";
        const QString other_display = m_folder + "Copie/TQE_settings/Autre_display.xml";
        QVERIFY(QDir().mkpath(m_folder + "Copie/TQE_settings"));
        QVERIFY(catalog.catalog_write(other, other_display));
        QCOMPARE(read_file(other), read_file(demo()));
        QCOMPARE(read_file(other_display), read_file(catalog.catalog_setting_display_file));
        QVERIFY(read_file(other_display).contains("expanded=\"True\""));
        QCOMPARE(catalog.catalog_path, demo());
    }

    void lock_held_by_another_user_data()
    {
        QTest::addColumn<MessageButton>("answer");
        QTest::newRow("save anyway") << MessageButton::Ok;
        QTest::newRow("cancel") << MessageButton::Cancel;
    }
    void lock_held_by_another_user()
    {
        QFETCH(MessageButton, answer);
        QVERIFY(write_file(lock_of("Demo"), "[\n  \"PC02 -- bob\"\n]"));
        Setup setup(m_tectora.get());
        CatalogDatas& catalog = setup.catalog;
        testsupport::ScriptedMessages messages;

        // Opening warns, and the catalog opens all the same.
        messages.answer(MessageButton::Ok);
        QVERIFY(catalog.catalog_load_start(demo()));
        QCOMPARE(messages.calls().size(), 1);
        QVERIFY(messages.calls().at(0).options.icone_lock);
        QCOMPARE(read_file(lock_of("Demo")), QByteArray("[\n  \"PC02 -- bob\",\n  \"PC01 -- alice\"\n]"));

        catalog.catalog_modif_manage();
        const QByteArray before = read_file(demo());
        messages.answer(answer);
        const bool saved = catalog.catalog_save_action();
        QCOMPARE(messages.calls().size(), 2);
        const auto& question = messages.calls().at(1);
        QCOMPARE(question.message, QString("Attention, ce catalogue est déjà utilisé par un autre Quillon Editor"));
        QVERIFY(question.options.icone_critique);
        QCOMPARE(question.options.bt_ok, QString("Enregistrer"));
        QCOMPARE(question.options.defaut_bouton, MessageButton::Cancel);
        QCOMPARE(saved, answer == MessageButton::Ok);
        QCOMPARE(catalog.change_made(), answer != MessageButton::Ok);
        QCOMPARE(QFileInfo::exists(m_folder + "backup/Demo.xml"), answer == MessageButton::Ok);
        if (answer != MessageButton::Ok) {
            QCOMPARE(read_file(demo()), before);
            QVERIFY(setup.hub.splash_titles.size() == 1);  // no save splash either
        }
    }

    // Another program wrote the catalog's file since it was read, or since
    // it was last saved here: the save asks before replacing it, Cancel by
    // default. Declined, the file, its backups and the change flag stay as
    // they were; accepted, the other program's file is the newest backup.
    // Whatever is saved becomes the file read: the next save asks nothing.
    void changed_on_disk_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<MessageButton>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("saved");
        QTest::newRow("rewritten, replaced") << "rewritten" << MessageButton::Ok << true << true;
        QTest::newRow("rewritten, cancelled") << "rewritten" << MessageButton::Cancel << true << false;
        QTest::newRow("same size, cancelled") << "same size" << MessageButton::Cancel << true << false;
        QTest::newRow("after a save here, cancelled") << "after save" << MessageButton::Cancel << true << false;
        QTest::newRow("only touched") << "touched" << MessageButton::Ok << false << true;
        QTest::newRow("unchanged") << "none" << MessageButton::Ok << false << true;
        QTest::newRow("saved here only") << "saved" << MessageButton::Ok << false << true;
    }
    void changed_on_disk()
    {
        QFETCH(QString, change);
        QFETCH(MessageButton, answer);
        QFETCH(bool, asked);
        QFETCH(bool, saved);
        Setup setup(m_tectora.get());
        CatalogDatas& catalog = setup.catalog;
        QVERIFY(catalog.catalog_load_start(demo()));
        if (change == "after save" || change == "saved") {
            catalog.catalog_modif_manage();
            QVERIFY(catalog.catalog_save_action());
        }
        QByteArray other = read_file(demo());
        if (change == "rewritten" || change == "after save") {
            other.replace("</TectoraCatalog>", "<!-- autre programme -->\n</TectoraCatalog>");
            QVERIFY(write_file(demo(), other));
        } else if (change == "same size") {
            QVERIFY(other.contains("version=\"1.0\""));
            other.replace("version=\"1.0\"", "version=\"1.1\"");
            QVERIFY(write_file(demo(), other));
        } else if (change == "touched") {
            QFile file(demo());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QFileInfo(demo()).lastModified().addSecs(90), QFileDevice::FileModificationTime));
        }
        const QByteArray backup_before = read_file(m_folder + "backup/Demo.xml");
        catalog.catalog_modif_manage();

        {
            testsupport::ScriptedMessages messages;
            if (asked)
                messages.answer(answer);
            QCOMPARE(catalog.catalog_save_action(), saved);
            QCOMPARE(messages.calls().size(), asked ? 1 : 0);
            if (asked) {
                const auto& question = messages.calls().first();
                QVERIFY2(question.message.startsWith("Le fichier de ce catalogue a été modifié par un autre "
                                                     "programme"),
                         qPrintable(question.message));
                QVERIFY(question.options.icone_avertissement);
                QCOMPARE(question.options.type_bouton, MessageButton::Ok | MessageButton::Cancel);
                QCOMPARE(question.options.defaut_bouton, MessageButton::Cancel);
                QCOMPARE(question.options.bt_ok, QString("Remplacer"));
            }
        }
        QCOMPARE(catalog.change_made(), !saved);
        if (!saved) {
            QCOMPARE(read_file(demo()), other);
            QCOMPARE(read_file(m_folder + "backup/Demo.xml"), backup_before);
            return;
        }
        QCOMPARE(read_file(m_folder + "backup/Demo.xml"), other);
        // What was saved is now the file read.
        testsupport::ScriptedMessages none;
        catalog.catalog_modif_manage();
        QVERIFY(catalog.catalog_save_action());
        QVERIFY(none.calls().isEmpty());
    }

    // A disk that fills while the catalog is written: the message names the
    // system's reason, unfolded; the file and the change flag stay.
    void full_disk_named()
    {
        Setup setup(m_tectora.get());
        CatalogDatas& catalog = setup.catalog;
        QVERIFY(catalog.catalog_load_start(demo()));
        const QByteArray before = read_file(demo());
        catalog.catalog_modif_manage();
        platform::set_write_fault([this](const QString& path, platform::WriteStep step) {
            return path == demo() && step == platform::WriteStep::Write ? ENOSPC : 0;
        });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        QVERIFY(!catalog.catalog_save_action());
        QCOMPARE(messages.calls().size(), 1);
        const auto& call = messages.calls().first();
        QCOMPARE(call.message, "Une erreur est survenue. : " + demo());
        QVERIFY(call.options.icone_critique);
        QCOMPARE(call.options.details.toString(), platform::system_reason(ENOSPC));
        QVERIFY(call.options.afficher_details);
        QCOMPARE(read_file(demo()), before);
        QVERIFY(catalog.change_made());
    }

    // A lock file that cannot be written (a full disk) leaves other users
    // unwarned that the catalog is open: it opens, and the user is told
    // which file was not written and why.
    void lock_not_written_told()
    {
        platform::set_write_fault([this](const QString& path, platform::WriteStep step) {
            return path == lock_of("Demo") && step == platform::WriteStep::Write ? ENOSPC : 0;
        });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        Setup setup(m_tectora.get());
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        QVERIFY(setup.catalog.catalog_load_start(demo()));
        QCOMPARE(setup.catalog.catalog_path, demo());
        QCOMPARE(messages.calls().size(), 1);
        const auto& call = messages.calls().first();
        QCOMPARE(call.message, QString("Le fichier de verrouillage de ce catalogue n'a pas été écrit : les autres "
                                       "utilisateurs ne seront pas avertis qu'il est ouvert."));
        QVERIFY(call.options.icone_avertissement);
        QCOMPARE(call.options.details.toString(), lock_of("Demo") + " : " + platform::system_reason(ENOSPC));
        QVERIFY(!QFileInfo::exists(lock_of("Demo")));
    }

    // A display file the reader refuses: the catalog opens without what it
    // kept, and the user is told which file and why.
    void refused_display_file_told()
    {
        const QString display = m_folder + "TQE_settings/Demo_display.xml";
        const QByteArray damaged = "<?xml version='1.0' encoding='UTF-8'?>\n<Quillonet>\n<Node name=";
        QVERIFY(write_file(display, damaged));
        Setup setup(m_tectora.get());
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        QVERIFY(setup.catalog.catalog_load_start(demo()));
        QVERIFY(setup.hub.tree.cat_model()->rowCount() > 0);
        QCOMPARE(messages.calls().size(), 1);
        const auto& call = messages.calls().first();
        QVERIFY2(call.message.startsWith("Le fichier d'affichage de ce catalogue ne peut pas être lu"),
                 qPrintable(call.message));
        QVERIFY(call.options.icone_avertissement);
        QVERIFY2(call.options.details.toString().startsWith(display + ":"), qPrintable(call.options.details.toString()));
        QCOMPARE(read_file(display), damaged);
    }

    // A save that fails for a full disk takes its backup copies back: the
    // backups are as they were before it, the copy beyond the count too,
    // so the next save finds the room the copy took. That save rotates them.
    void full_disk_leaves_the_backups_as_they_were()
    {
        Setup setup(m_tectora.get());
        CatalogDatas& catalog = setup.catalog;
        QVERIFY(catalog.catalog_load_start(demo()));
        const QString backup = m_folder + "backup/";
        const QString display_backup = m_folder + "TQE_settings/backup/";
        QVERIFY(write_file(backup + "Demo.xml", "copy 0"));
        for (int i = 1; i <= 25; ++i)
            QVERIFY(write_file(backup + QString("Demo - %1.xml").arg(i, 2, 10, QLatin1Char('0')),
                               QByteArray("copy ") + QByteArray::number(i)));
        QVERIFY(write_file(display_backup + "Demo_display.xml", "display 0"));
        const QMap<QString, QByteArray> before = folder_snapshot(backup);
        const QMap<QString, QByteArray> display_before = folder_snapshot(display_backup);
        const QByteArray catalog_before = read_file(demo());
        catalog.catalog_modif_manage();
        {
            platform::set_write_fault([this](const QString& path, platform::WriteStep step) {
                return path == demo() && step == platform::WriteStep::Write ? ENOSPC : 0;
            });
            const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
            testsupport::ScriptedMessages messages;
            messages.answer(MessageButton::Ok);
            QVERIFY(!catalog.catalog_save_action());
        }
        QCOMPARE(folder_snapshot(backup), before);
        QCOMPARE(folder_snapshot(display_backup), display_before);
        QCOMPARE(read_file(demo()), catalog_before);

        QVERIFY(catalog.catalog_save_action());
        QCOMPARE(read_file(backup + "Demo.xml"), catalog_before);
        QCOMPARE(read_file(backup + "Demo - 01.xml"), QByteArray("copy 0"));
        QCOMPARE(read_file(backup + "Demo - 25.xml"), QByteArray("copy 24"));
        QCOMPARE(folder_snapshot(backup).size(), 26);
        QCOMPARE(read_file(display_backup + "Demo_display - 01.xml"), QByteArray("display 0"));
    }

    // A catalog the user may not write (mode 0444 in a folder of theirs):
    // the save is refused before anything changes, naming the file with the
    // system's reason, and the change flag stays. Made writable again, it
    // saves, its backups rotating past a read-only copy. Root saves it as
    // it is.
    void read_only_catalog_refused_for_an_ordinary_user()
    {
        const auto mode_of = [](const QString& path) {
            struct stat status {};
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
        };
        Setup setup(m_tectora.get());
        CatalogDatas& catalog = setup.catalog;
        QVERIFY(catalog.catalog_load_start(demo()));
        const QString backup = m_folder + "backup/";
        QVERIFY(::chmod(QFile::encodeName(demo()).constData(), 0444) == 0);
        catalog.catalog_modif_manage();
        QVERIFY(catalog.catalog_save_action());
        QVERIFY(!catalog.change_made());
        QCOMPARE(mode_of(demo()), 0444);
        // The backup copy keeps the catalog's mode.
        QCOMPARE(mode_of(backup + "Demo.xml"), 0444);
        const QByteArray first_backup = read_file(backup + "Demo.xml");

        // What a save did and told; answers: the messages it is expected to show.
        const auto save = [&](int answers) {
            testsupport::ScriptedMessages messages;
            for (int i = 0; i < answers; ++i)
                messages.answer(MessageButton::Ok);
            QStringList told{catalog.catalog_save_action() ? "saved" : "not saved",
                             catalog.change_made() ? "changed" : "unchanged"};
            for (const auto& call : messages.calls())
                told << call.message << call.options.details.toString();
            return told.join(QChar(0x1f)).toUtf8();
        };
        catalog.catalog_modif_manage();
        const QMap<QString, QByteArray> before = folder_snapshot(m_folder);
        QVERIFY(testsupport::give_to_ordinary_user(m_dir->path()));
        QVERIFY(testsupport::give_to_ordinary_user(QDir::homePath()));
        QCOMPARE(QString::fromUtf8(testsupport::run_as_ordinary_user([&] { return save(1); })),
                 QStringList({"not saved", "changed", "Une erreur est survenue. : " + demo(),
                              platform::system_reason(EACCES) + " : " + demo()})
                     .join(QChar(0x1f)));
        QCOMPARE(folder_snapshot(m_folder), before);
        QCOMPARE(mode_of(demo()), 0444);

        QVERIFY(::chmod(QFile::encodeName(demo()).constData(), 0644) == 0);
        const QByteArray catalog_before = read_file(demo());
        QCOMPARE(QString::fromUtf8(testsupport::run_as_ordinary_user([&] { return save(0); })),
                 QStringList({"saved", "unchanged"}).join(QChar(0x1f)));
        QCOMPARE(read_file(backup + "Demo.xml"), catalog_before);
        QCOMPARE(read_file(backup + "Demo - 01.xml"), first_backup);
        QCOMPARE(mode_of(backup + "Demo - 01.xml"), 0444);
    }

    // A catalog of another user shared with the user through its access
    // list, its settings folder open to all but its display file readable
    // only: the save writes the catalog and says so, with why the selection
    // and the unfolded folders were not kept. The log says the same, and the
    // catalog counts as saved: its change flag is cleared.
    void display_file_not_written_for_a_saved_catalog()
    {
        SKIP_WITHOUT_ACCESS_LISTS(m_dir->path());
        const QString settings = m_folder + "TQE_settings/";
        const QString display = settings + "Demo_display.xml";
        QVERIFY(testsupport::give_to_ordinary_user(m_dir->path()));
        QVERIFY(testsupport::give_to_ordinary_user(QDir::homePath()));
        for (const QString& path : {m_folder, settings, demo(), display})
            QVERIFY(::chown(QFile::encodeName(path).constData(), 4243, 4243) == 0);
        for (const QString& path : {m_folder, settings})
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 01777) == 0);
        for (const QString& path : {demo(), display})
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        QCOMPARE(testsupport::add_access(demo(), "u:65534:rw"), QString());
        const QString access = testsupport::access_of(demo());
        const QByteArray catalog_before = read_file(demo());
        const QByteArray display_before = read_file(display);

        // Lines: saved or not, the change flag, each message (text, icon,
        // details, unfolded), then the save's log lines.
        const QStringList told = QString::fromUtf8(testsupport::run_as_ordinary_user([&] {
                                     QStringList logged;
                                     platform::set_log_observer([&logged](const QString& line) {
                                         if (line.startsWith("catalog_save -- ")
                                             || line.startsWith("catalog_manage -- CatalogDatas -- catalog_save_action"))
                                             logged << line;
                                     });
                                     testsupport::ScriptedMessages messages;
                                     messages.answer(MessageButton::Ok);
                                     Setup setup(m_tectora.get());
                                     if (!setup.catalog.catalog_load_start(demo()))
                                         return QByteArray("not opened");
                                     add_folder(setup.hub.tree.cat_model()->invisibleRootItem(), "Ajouté");
                                     setup.catalog.catalog_modif_manage();
                                     logged.clear();
                                     QStringList lines{setup.catalog.catalog_save_action() ? "saved" : "not saved",
                                                       setup.catalog.change_made() ? "changed" : "unchanged"};
                                     platform::set_log_observer({});
                                     for (const auto& call : messages.calls())
                                         lines << call.message
                                               << (call.options.icone_avertissement ? "warning" : "not a warning")
                                               << call.options.details.toString()
                                               << (call.options.afficher_details ? "unfolded" : "folded");
                                     lines << logged.replaceInStrings(QRegularExpression(" \\d+ ms$"), " N ms");
                                     return lines.join(QChar(0x1f)).toUtf8();
                                 })).split(QChar(0x1f));
        const QString reason = platform::system_reason(EACCES) + " : " + display;
        QCOMPARE(told, QStringList({"saved", "unchanged",
                                    "Le catalogue a été enregistré, mais ses réglages d'affichage (sélection, "
                                    "dossiers dépliés) n'ont pas pu être écrits.\nUne erreur est survenue. : " + display,
                                    "warning", reason, "unfolded",
                                    "catalog_save -- CatalogSave -- sauvegarde_catalogue -- catalog saved : " + demo()
                                        + " ; error : display file not written : " + display + " : " + reason,
                                    "catalog_manage -- CatalogDatas -- catalog_save_action -- " + demo()
                                        + " saved in N ms"}));
        const QByteArray saved = read_file(demo());
        QVERIFY(saved != catalog_before);
        QVERIFY(saved.contains("name=\"Ajouté\""));
        QCOMPARE(testsupport::access_of(demo()), access);
        QCOMPARE(read_file(display), display_before);
    }

    // A save of a catalog of another user, shared with the user through its
    // access list in its owner's sticky folder, goes over the catalog in
    // place; killed while the bytes go over it, it leaves the catalog torn
    // and a copy of the previous version in the backup folder, with its
    // note. The next opening says that the last save did not finish, and
    // where that copy is, and offers to put it back, No by default. Put back,
    // the catalog has its previous bytes again and the copy goes. Kept, the
    // copy stays, through the clean-up of stale temporaries and a failed
    // save, until a save succeeds. Killed once every byte went over the
    // catalog, the save leaves it whole: the next opening asks nothing, and
    // the copy and its note go.
    void save_cut_off_found_at_the_next_opening_data()
    {
        QTest::addColumn<QString>("cut");  // where the save was cut off
        QTest::addColumn<MessageButton>("answer");
        QTest::newRow("torn, put back") << "torn" << MessageButton::Ok;
        QTest::newRow("torn, kept") << "torn" << MessageButton::No;
        QTest::newRow("torn but readable, kept, then saved") << "readable" << MessageButton::No;
        QTest::newRow("written whole, nothing asked") << "whole" << MessageButton::NoButton;
    }
    void save_cut_off_found_at_the_next_opening()
    {
        QFETCH(QString, cut);
        QFETCH(MessageButton, answer);
        SKIP_WITHOUT_ACCESS_LISTS(m_dir->path());
        const QString backup = m_folder + "backup/";
        // After the root, what the save does not write: a cut before the end
        // leaves its tail, a long comment or white space the catalog's reading
        // passes over.
        QByteArray previous = read_file(demo());
        if (cut == "torn")
            previous += "<!-- " + QByteArray(200000, 'x') + " -->\n";
        else if (cut == "readable")
            previous += QByteArray(400000, '\n');
        QVERIFY(write_file(demo(), previous));
        const QString access = share_demo_with_ordinary_user();
        QVERIFY(!access.isEmpty());
        const auto copies = [&] {
            return QDir(backup).entryList({"Demo.xml.~quillon-*"}, QDir::Files | QDir::Hidden).join(QLatin1Char(' '));
        };

        // More to write than the catalog holds when whole: the cut comes after the last byte.
        QCOMPARE(save_cut_off(cut == "whole" ? 5000 : cut == "readable" ? 1000 : 1), QByteArray("child killed by signal 9"));
        const QByteArray written = read_file(demo());
        QVERIFY(written != previous);
        if (cut == "whole") {
            QVERIFY(written.contains("Added 4999") && written.endsWith("</TectoraCatalog>\n"));
        } else {
            QCOMPARE(written.size(), previous.size());
            QVERIFY(!written.endsWith("</TectoraCatalog>\n"));
        }
        // The copy of the previous version, its note, and the temporary file of the save cut off.
        const QStringList left = copies().split(QLatin1Char(' '));
        const QStringList copy_names = left.filter("Demo.xml.~quillon-backup-");
        QCOMPARE(copy_names.size(), 1);
        const QString copy = backup + copy_names.at(0);
        QStringList kept = left;  // the copy and its note
        kept.removeAll(copy_names.at(0));
        const QString temporary = kept.filter(QRegularExpression("^Demo\\.xml\\.~quillon-[A-Za-z0-9]{8}$")).value(0);
        QVERIFY2(left.size() == 3 && kept.removeAll(temporary) == 1
                     && kept == QStringList{"Demo.xml.~quillon-note-" + copy_names.at(0).right(8)},
                 qPrintable(left.join(' ')));
        kept = left;
        kept.removeAll(temporary);
        QCOMPARE(read_file(copy), previous);
        QVERIFY(QDir(m_folder).entryList({"Demo.xml.~quillon-*"}, QDir::Files | QDir::Hidden).isEmpty());

        // Lines: opened or not, the question's buttons and default, what is
        // left in the backup folder, then for a kept copy a failed save and
        // a save with what each left; last, the messages shown.
        const QStringList told = QString::fromUtf8(testsupport::run_as_ordinary_user([&] {
                                     testsupport::ScriptedMessages messages;
                                     if (cut != "whole")
                                         messages.answer(answer);
                                     // The outcome put back, or the torn catalog that cannot be read.
                                     if (cut == "torn")
                                         messages.answer(MessageButton::Ok);
                                     Setup setup(m_tectora.get());
                                     QStringList lines{setup.catalog.catalog_load_start(demo()) ? "opened" : "not opened"};
                                     const MessageOptions asked = messages.calls().value(0).options;
                                     lines << QString::number(int(asked.type_bouton)) + " "
                                                  + QString::number(int(asked.defaut_bouton));
                                     lines << copies();
                                     if (cut == "readable") {
                                         platform::set_write_fault([this](const QString& path, platform::WriteStep step) {
                                             return path == demo() && step == platform::WriteStep::Write ? EIO : 0;
                                         });
                                         messages.answer(MessageButton::Ok);
                                         setup.catalog.catalog_modif_manage();
                                         lines << (setup.catalog.catalog_save_action() ? "saved" : "not saved") << copies();
                                         platform::set_write_fault({});
                                         lines << (setup.catalog.catalog_save_action() ? "saved" : "not saved") << copies();
                                     }
                                     lines << "messages:";
                                     for (const auto& call : messages.calls())
                                         lines << call.message;
                                     return lines.join(QChar(0x1f)).toUtf8();
                                 })).split(QChar(0x1f));
        const int at = told.indexOf("messages:");
        QVERIFY2(at > 0, qPrintable(told.join(" | ")));
        const QStringList lines = told.mid(0, at);
        const QStringList shown = told.mid(at + 1);
        if (cut == "whole") {
            // The temporary file of the save cut off waits for the next save's clean-up.
            QCOMPARE(lines, QStringList({"opened", "0 0", temporary}));
            QCOMPARE(shown, QStringList());
            QCOMPARE(read_file(demo()), written);
            QCOMPARE(testsupport::access_of(demo()), access);
            return;
        }
        QVERIFY2(!shown.isEmpty()
                     && shown.at(0).startsWith("La dernière sauvegarde de ce catalogue ne s'est pas terminée : il peut "
                                               "être incomplet. Sa version précédente est conservée dans <b>" + copy + "</b>.")
                     && shown.at(0).contains("Voulez-vous remettre cette version en place?"),
                 qPrintable(shown.join(" | ")));
        const QString buttons =
            QString("%1 %2").arg(int(MessageButton::Ok) | int(MessageButton::No)).arg(int(MessageButton::No));
        if (answer == MessageButton::Ok) {
            QCOMPARE(lines, QStringList({"opened", buttons, ""}));
            QCOMPARE(shown.mid(1), QStringList{"La version précédente du catalogue a été remise en place."});
            QCOMPARE(read_file(demo()), previous);
            QCOMPARE(testsupport::access_of(demo()), access);
            return;
        }
        if (cut == "torn") {
            QCOMPARE(read_file(copy), previous);
            QCOMPARE(lines, QStringList({"not opened", buttons, left.join(' ')}));
            QCOMPARE(shown.mid(1), QStringList{"Le catalogue ne peut pas être lu : il n'a pas été ouvert. Sa version "
                                               "précédente reste dans <b>" + copy + "</b> : la question de la remettre en "
                                               "place sera posée de nouveau à la prochaine ouverture."});
            QCOMPARE(read_file(demo()), written);
            return;
        }
        // The clean-up before the failed save took the temporary file; the
        // copy and its note stayed until a save succeeded.
        QCOMPARE(lines, QStringList({"opened", buttons, left.join(' '), "not saved", kept.join(' '), "saved", ""}));
        QCOMPARE(shown.mid(1), QStringList{"Une erreur est survenue. : " + demo()});
        QVERIFY(read_file(demo()).contains("Added 999"));
        QCOMPARE(testsupport::access_of(demo()), access);
    }

    // A put-back of a torn catalog is itself a write over the catalog in
    // place. Cut off in its turn, it leaves no copy of the torn bytes to be
    // offered: the next opening offers the same copy again, the version the
    // save cut off started from, and put back then, the catalog is that
    // version and no copy is left.
    void put_back_cut_off_offers_the_same_copy()
    {
        SKIP_WITHOUT_ACCESS_LISTS(m_dir->path());
        const QString backup = m_folder + "backup/";
        const QByteArray previous = read_file(demo()) + "<!-- " + QByteArray(200000, 'x') + " -->\n";
        QVERIFY(write_file(demo(), previous));
        const QString access = share_demo_with_ordinary_user();
        QVERIFY(!access.isEmpty());
        const auto copies = [&] {
            return QDir(backup).entryList({"Demo.xml.~quillon-backup-*"}, QDir::Files | QDir::Hidden);
        };
        QCOMPARE(save_cut_off(1), QByteArray("child killed by signal 9"));
        QCOMPARE(copies().size(), 1);
        const QString copy = backup + copies().at(0);
        QCOMPARE(read_file(copy), previous);
        const QByteArray torn = read_file(demo());
        // Where the torn catalog first differs from the copy (the time of the save).
        int differs = 0;
        while (differs < torn.size() && torn.at(differs) == previous.at(differs))
            ++differs;

        // Put back, and killed once the bytes went over the catalog past that
        // first difference, not up to the last one.
        platform::set_write_fault([&](const QString& path, platform::WriteStep step) {
            if (path == demo() && step == platform::WriteStep::Copy) {
                std::signal(SIGXFSZ, [](int) { ::raise(SIGKILL); });
                rlimit limit {};
                ::getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = rlim_t(differs + 1);
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            return 0;
        });
        QCOMPARE(testsupport::run_as_ordinary_user([&] {
                     testsupport::ScriptedMessages messages;
                     messages.answer(MessageButton::Ok);
                     Setup setup(m_tectora.get());
                     setup.catalog.catalog_load_start(demo());
                     return QByteArray("not cut off");
                 }),
                 QByteArray("child killed by signal 9"));
        platform::set_write_fault({});
        const QByteArray cut = read_file(demo());
        QVERIFY(cut != torn && cut != previous);
        QCOMPARE(cut.left(differs + 1), previous.left(differs + 1));

        const QStringList shown = QString::fromUtf8(testsupport::run_as_ordinary_user([&] {
                                      testsupport::ScriptedMessages messages;
                                      messages.answer(MessageButton::Ok).answer(MessageButton::Ok);
                                      Setup setup(m_tectora.get());
                                      QStringList lines{setup.catalog.catalog_load_start(demo()) ? "opened"
                                                                                                 : "not opened"};
                                      for (const auto& call : messages.calls())
                                          lines << call.message;
                                      return lines.join(QChar(0x1f)).toUtf8();
                                  })).split(QChar(0x1f));
        QVERIFY2(shown.size() == 3 && shown.at(0) == "opened"
                     && shown.at(1).startsWith("La dernière sauvegarde de ce catalogue ne s'est pas terminée : il peut "
                                               "être incomplet. Sa version précédente est conservée dans <b>" + copy + "</b>."),
                 qPrintable(shown.join(" | ")));
        QCOMPARE(shown.at(2), QString("La version précédente du catalogue a été remise en place."));
        QCOMPARE(read_file(demo()), previous);
        QCOMPARE(testsupport::access_of(demo()), access);
        QCOMPARE(QDir(backup).entryList({"Demo.xml.~quillon-*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A catalog whose name holds "<" and "&", its save cut off: every
    // message about the copy of its previous version shows the copy's path
    // as it is, whether the message is taken for rich text or not.
    void copy_named_as_it_is_in_messages_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("the copy kept") << "kept";
        QTest::newRow("a save under way") << "writer";
    }
    void copy_named_as_it_is_in_messages()
    {
        QFETCH(QString, situation);
        SKIP_WITHOUT_ACCESS_LISTS(m_dir->path());
        const QString name = "R&D <b>2026";
        const QString catalog = m_folder + name + ".xml";
        QVERIFY(copy_file(demo(), catalog)
                && copy_file(m_folder + "TQE_settings/Demo_path.ini", m_folder + "TQE_settings/" + name + "_path.ini"));
        QVERIFY(write_file(catalog, read_file(catalog) + "<!-- " + QByteArray(200000, 'x') + " -->\n"));
        QVERIFY(!share_with_ordinary_user(catalog).isEmpty());
        QCOMPARE(save_cut_off(1, catalog), QByteArray("child killed by signal 9"));
        const QStringList copies =
            QDir(m_folder + "backup/").entryList({name + ".xml.~quillon-backup-*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(copies.size(), 1);
        const QString copy = m_folder + "backup/" + copies.at(0);
        std::unique_ptr<testsupport::LockHolder> holder;
        if (situation == "writer") {
            holder = std::make_unique<testsupport::LockHolder>(testsupport::ordinary_uid, copy,
                                                               testsupport::HeldAs::Writer);
            QVERIFY(holder->holds());
        }
        const QStringList shown = QString::fromUtf8(testsupport::run_as_ordinary_user([&] {
                                      testsupport::ScriptedMessages messages;
                                      messages.answer(situation == "kept" ? MessageButton::No : MessageButton::Ok)
                                          .answer(MessageButton::Ok);
                                      Setup setup(m_tectora.get());
                                      setup.catalog.catalog_load_start(catalog);
                                      QStringList lines;
                                      for (const auto& call : messages.calls())
                                          lines << call.message;
                                      return lines.join(QChar(0x1f)).toUtf8();
                                  })).split(QChar(0x1f));
        QCOMPARE(shown.size(), 2);
        for (const QString& message : shown) {
            // As a label shows it.
            QString seen = message;
            if (Qt::mightBeRichText(message)) {
                QTextDocument document;
                document.setHtml(message);
                seen = document.toPlainText();
            }
            QVERIFY2(seen.contains(copy), qPrintable(seen));
        }
    }

    // The backup folder of a shared catalog open to every user, without the
    // sticky bit: 4244, who may read the catalog but not write it, leaves
    // there a catalog of its own under the name of a copy, with a note or
    // none, or puts in place of the note of the saver's copy one that says
    // the torn catalog is whole. What 4244 made is logged with the rule it
    // fails and its owner, and left as it is: the whole catalog opens
    // without a question, and the torn one is offered nothing, as a copy
    // without a note that counts may hold anything. A reader of the saver's
    // copy holds it (a flock, shared or exclusive): it is offered all the
    // same and put back at once. Its maker holds it as a save under way
    // does: the opening says so at once and asks nothing, the torn catalog
    // stays as it is, and the message that it cannot be read names the
    // copy, offered again at the next opening.
    void what_others_leave_beside_a_shared_catalog_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("4244's copy") << "copy";
        QTest::newRow("4244's copy and note") << "copy and note";
        QTest::newRow("4244's note over the saver's, the catalog torn") << "note";
        QTest::newRow("the copy read by another program, shared") << "reader shared";
        QTest::newRow("the copy read by another program, exclusive") << "reader exclusive";
        QTest::newRow("the copy held by a save under way") << "writer";
    }
    void what_others_leave_beside_a_shared_catalog()
    {
        QFETCH(QString, situation);
        SKIP_WITHOUT_ACCESS_LISTS(m_dir->path());
        const QString backup = m_folder + "backup/";
        const bool torn = situation != "copy" && situation != "copy and note";
        QByteArray previous = read_file(demo());
        if (torn)
            previous += "<!-- " + QByteArray(200000, 'x') + " -->\n";
        QVERIFY(write_file(demo(), previous));
        QVERIFY(!share_demo_with_ordinary_user().isEmpty());
        QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755) == 0);
        const auto copies_and_notes = [&] {
            return QDir(backup).entryList({"Demo.xml.~quillon-backup-*", "Demo.xml.~quillon-note-*"},
                                          QDir::Files | QDir::Hidden);
        };
        QString copy;
        if (torn) {
            QCOMPARE(save_cut_off(1), QByteArray("child killed by signal 9"));
            copy = backup + copies_and_notes().filter("~quillon-backup-").value(0);
        } else {
            QVERIFY(QDir().mkpath(backup));
        }
        QVERIFY(::chown(QFile::encodeName(backup).constData(), 4243, 4243) == 0
                && ::chmod(QFile::encodeName(backup).constData(), 0777) == 0);
        const QByteArray on_disk = read_file(demo());
        const QByteArray others = "<?xml version=\"1.0\"?><TectoraCatalog><Node/></TectoraCatalog>\n";
        const QString evil = backup + "Demo.xml.~quillon-backup-EVILEVIL";
        const QString note = backup + "Demo.xml.~quillon-note-" + (situation == "note" ? copy.right(8) : "EVILEVIL");
        QString logged_rule;
        if (situation == "copy" || situation == "copy and note") {
            QList<QPair<QString, QByteArray>> files{{evil, others}};
            if (situation == "copy and note")
                files.append({note, testsupport::copy_note_for("Demo.xml", "EVILEVIL", others, "what 4244 wrote")});
            QCOMPARE(testsupport::written_by(4244, files), QByteArray("written"));
            logged_rule = "faite par un utilisateur qui ne peut pas écrire le fichier : " + evil;
        } else if (situation == "note") {
            QVERIFY(QFile::remove(note));
            QCOMPARE(testsupport::written_by(
                         4244, {{note, testsupport::copy_note_for("Demo.xml", copy.right(8).toUtf8(), previous, on_disk)}}),
                     QByteArray("written"));
            logged_rule = "sa note : faite par un utilisateur qui ne peut pas écrire le fichier : " + note;
        }
        const QStringList left = copies_and_notes();
        std::unique_ptr<testsupport::LockHolder> holder;
        if (situation.startsWith("reader") || situation == "writer") {
            const testsupport::HeldAs held = situation == "writer"        ? testsupport::HeldAs::Writer
                                             : situation == "reader shared" ? testsupport::HeldAs::FlockShared
                                                                            : testsupport::HeldAs::FlockExclusive;
            holder = std::make_unique<testsupport::LockHolder>(situation == "writer" ? testsupport::ordinary_uid : 4244,
                                                               copy, held);
            QVERIFY(holder->holds());
        }

        // Lines: opened or not, the lines logged of what others made, then the messages shown.
        const QStringList told = QString::fromUtf8(testsupport::run_as_ordinary_user([&] {
                                     // A wait without end would stop here.
                                     ::alarm(60);
                                     QStringList logged;
                                     platform::set_log_observer([&logged](const QString& line) {
                                         if (line.contains("left as it is"))
                                             logged << line;
                                     });
                                     testsupport::ScriptedMessages messages;
                                     // The question, put back; the outcome; or the catalog that cannot be read.
                                     if (torn)
                                         messages.answer(MessageButton::Ok);
                                     if (situation != "note" && torn)
                                         messages.answer(MessageButton::Ok);
                                     Setup setup(m_tectora.get());
                                     QStringList lines{setup.catalog.catalog_load_start(demo()) ? "opened"
                                                                                                : "not opened"};
                                     platform::set_log_observer({});
                                     lines << logged << "messages:";
                                     for (const auto& call : messages.calls())
                                         lines << call.message;
                                     return lines.join(QChar(0x1f)).toUtf8();
                                 })).split(QChar(0x1f));
        holder.reset();
        const int at = told.indexOf("messages:");
        QVERIFY2(at > 0, qPrintable(told.join(" | ")));
        QStringList expected_log;
        if (!logged_rule.isEmpty())
            expected_log << "cut_off_save -- catalog_cut_off_save_offer -- left as it is, " + logged_rule + " (uid 4244)";
        QCOMPARE(told.mid(1, at - 1), expected_log);
        const QStringList shown = told.mid(at + 1);
        if (situation.startsWith("reader")) {
            QCOMPARE(told.at(0), QString("opened"));
            QVERIFY2(shown.size() == 2
                         && shown.at(0).startsWith("La dernière sauvegarde de ce catalogue ne s'est pas terminée : il "
                                                   "peut être incomplet. Sa version précédente est conservée dans <b>"
                                                   + copy + "</b>."),
                     qPrintable(shown.join(" | ")));
            QCOMPARE(shown.at(1), QString("La version précédente du catalogue a été remise en place."));
            QCOMPARE(read_file(demo()), previous);
            QCOMPARE(copies_and_notes(), QStringList());
            return;
        }
        QCOMPARE(read_file(demo()), on_disk);
        QCOMPARE(copies_and_notes(), left);
        if (!torn) {
            QCOMPARE(told.at(0), QString("opened"));
            QCOMPARE(shown, QStringList());
            return;
        }
        QCOMPARE(told.at(0), QString("not opened"));
        const QString not_read = "Le catalogue ne peut pas être lu : il n'a pas été ouvert.";
        if (situation == "note") {
            QCOMPARE(shown, QStringList{not_read});
            return;
        }
        QCOMPARE(shown,
                 QStringList({"Une sauvegarde de ce catalogue semble en cours dans un autre programme, ou la copie de "
                              "sa version précédente, <b>" + copy + "</b>, est utilisée par un autre programme : le "
                              "catalogue peut être incomplet. Rien n'est remis en place ; la question sera posée de "
                              "nouveau à la prochaine ouverture.",
                              not_read + " Sa version précédente reste dans <b>" + copy + "</b> : la question de la "
                              "remettre en place sera posée de nouveau à la prochaine ouverture."}));
    }

    void save_question_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QList<MessageButton>>("answers");
        QTest::addColumn<bool>("go_on");
        QTest::addColumn<bool>("changed_after");
        QTest::addColumn<bool>("written");
        using Answers = QList<MessageButton>;
        QTest::newRow("no catalog") << "no catalog" << Answers{} << true << true << false;
        QTest::newRow("unchanged") << "unchanged" << Answers{} << true << false << false;
        QTest::newRow("ok") << "changed" << Answers{MessageButton::Ok} << true << false << true;
        QTest::newRow("no") << "changed" << Answers{MessageButton::No} << true << false << false;
        QTest::newRow("cancel") << "changed" << Answers{MessageButton::Cancel} << false << true << false;
        QTest::newRow("ok, lock question cancelled")
            << "locked" << Answers{MessageButton::Ok, MessageButton::Cancel} << false << true << false;
        // The backup folder cannot be made: the writer tells the user and writes nothing.
        QTest::newRow("ok, save failed")
            << "unwritable" << Answers{MessageButton::Ok, MessageButton::Ok} << false << true << false;
    }
    void save_question()
    {
        QFETCH(QString, situation);
        QFETCH(QList<MessageButton>, answers);
        QFETCH(bool, go_on);
        QFETCH(bool, changed_after);
        QFETCH(bool, written);

        Setup setup(m_tectora.get());
        CatalogDatas& catalog = setup.catalog;
        if (situation == "no catalog") {
            catalog.catalog_modif_manage();
        } else {
            QVERIFY(catalog.catalog_load_start(demo()));
            if (situation != "unchanged")
                catalog.catalog_modif_manage();
        }
        if (situation == "locked")
            QVERIFY(write_file(lock_of("Demo"), "[\n  \"PC01 -- alice\",\n  \"PC02 -- bob\"\n]"));
        if (situation == "unwritable")
            QVERIFY(write_file(m_folder + "backup", "a file where the backup folder goes"));
        setup.hub.formula_search_on = true;

        const QByteArray before = read_file(demo());
        {
            testsupport::ScriptedMessages messages;
            for (const MessageButton answer : answers)
                messages.answer(answer);
            QCOMPARE(catalog.catalog_save_ask(), go_on);
            if (!answers.isEmpty()) {
                QCOMPARE(messages.calls().at(0).message, QString("Voulez-vous sauvegarder votre travail?"));
                QVERIFY(messages.calls().at(0).options.icone_sauvegarde);
                QCOMPARE(messages.calls().at(0).options.defaut_bouton, MessageButton::Ok);
            }
            // The writer's problem, shown by the controller.
            if (situation == "unwritable")
                QVERIFY(messages.calls().at(1).options.icone_critique);
        }
        QCOMPARE(catalog.change_made(), changed_after);
        QCOMPARE(read_file(demo()) != before, written);
        // Ok and No end the formula-error search.
        const bool answered = !answers.isEmpty() && answers.first() != MessageButton::Cancel;
        QCOMPARE(setup.hub.formula_search_ends, answered ? 1 : 0);
        QCOMPARE(setup.hub.formula_search_on, !answered);
    }

    // What makes the catalog changed, and what makes it clean again, from a
    // catalog just saved after an added folder.
    void change_state_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("changed");
        QTest::newRow("a record, the tree untouched") << "record" << true;
        QTest::newRow("undo back to the save") << "undo" << true;
        QTest::newRow("redo") << "redo" << true;
        QTest::newRow("a change without record") << "mark" << true;
        QTest::newRow("an expansion") << "expand" << true;
        QTest::newRow("a save") << "save" << false;
        QTest::newRow("a load") << "load" << false;
        QTest::newRow("a load that fails") << "failed load" << false;
        QTest::newRow("No at the save question") << "no" << false;
    }
    void change_state()
    {
        QFETCH(QString, step);
        QFETCH(bool, changed);
        Setup setup(m_tectora.get());
        CatalogDatas& catalog = setup.catalog;
        testsupport::ScriptedMessages messages;
        QVERIFY(catalog.catalog_load_start(demo()));
        // Without selection the folder goes at the end of the top level.
        setup.hub.tree.selectionModel()->clearSelection();
        QCOMPARE(catalog.element_add(QList<QStringList>{QStringList{"Ajouté"}}, folder_code).size(), 1);
        QVERIFY(catalog.change_made());
        QVERIFY(catalog.catalog_save_action());
        QVERIFY(!catalog.change_made());
        const int added = catalog.undo_list.action_get_list().last();

        if (step == "record") {
            catalog.history_add_ele(first_material(setup.hub.tree.cat_model()->invisibleRootItem()));
        } else if (step == "undo") {
            QVERIFY(catalog.history_pressed(added, true));
        } else if (step == "redo") {
            QVERIFY(catalog.history_pressed(added, true));
            CatalogChangeTestAccess::clear(catalog);
            QVERIFY(catalog.history_pressed(added, false));
        } else if (step == "mark") {
            catalog.catalog_modif_manage();
        } else if (step == "expand") {
            setup.hub.tree.collapseAll();
            setup.hub.tree.expand(setup.hub.tree.cat_filter_2()->index(0, 0));
        } else if (step == "save") {
            catalog.catalog_modif_manage();
            QVERIFY(catalog.catalog_save_action());
        } else if (step == "load") {
            catalog.catalog_modif_manage();
            QVERIFY(catalog.catalog_load_start(demo_2023()));
        } else if (step == "failed load") {
            QVERIFY(write_file(m_folder + "Broken.xml", "<?xml version='1.0'?>\n<TectoraCatalog Region=\"FR\">\n  <Node name="));
            messages.answer(MessageButton::Ok);
            QVERIFY(!catalog.catalog_load_start(m_folder + "Broken.xml"));
        } else if (step == "no") {
            catalog.catalog_modif_manage();
            messages.answer(MessageButton::No);
            QVERIFY(catalog.catalog_save_ask());
        }
        QCOMPARE(catalog.change_made(), changed);
    }

    // The save question of a command that may leave the catalog open: a No
    // drops the changes only for as long as the command runs, unless a load
    // or a save came meanwhile.
    void save_question_scope_data()
    {
        QTest::addColumn<bool>("changed_before");
        QTest::addColumn<QList<MessageButton>>("answers");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("go_on");
        QTest::addColumn<bool>("changed_during");
        QTest::addColumn<bool>("changed_after");
        using Answers = QList<MessageButton>;
        QTest::newRow("unchanged") << false << Answers{} << "" << true << false << false;
        QTest::newRow("no, the command stopped") << true << Answers{MessageButton::No} << "" << true << false << true;
        QTest::newRow("no, an edit meanwhile") << true << Answers{MessageButton::No} << "edit" << true << true << true;
        QTest::newRow("no, a load replaced it") << true << Answers{MessageButton::No} << "load" << true << false << false;
        QTest::newRow("no, a save meanwhile") << true << Answers{MessageButton::No} << "save" << true << false << false;
        QTest::newRow("ok") << true << Answers{MessageButton::Ok} << "" << true << false << false;
        QTest::newRow("cancel") << true << Answers{MessageButton::Cancel} << "" << false << true << true;
    }
    void save_question_scope()
    {
        QFETCH(bool, changed_before);
        QFETCH(QList<MessageButton>, answers);
        QFETCH(QString, meanwhile);
        QFETCH(bool, go_on);
        QFETCH(bool, changed_during);
        QFETCH(bool, changed_after);
        Setup setup(m_tectora.get());
        CatalogDatas& catalog = setup.catalog;
        QVERIFY(catalog.catalog_load_start(demo()));
        if (changed_before)
            catalog.history_add_ele(first_material(setup.hub.tree.cat_model()->invisibleRootItem()));
        testsupport::ScriptedMessages messages;
        for (const MessageButton answer : answers)
            messages.answer(answer);
        {
            const CatalogSaveQuestion question(&catalog);
            QCOMPARE(messages.calls().size(), answers.size());
            QCOMPARE(question.go_on(), go_on);
            if (meanwhile == "edit")
                catalog.catalog_modif_manage();
            else if (meanwhile == "load")
                QVERIFY(catalog.catalog_load_start(demo_2023()));
            else if (meanwhile == "save")
                QVERIFY(catalog.catalog_save_action());
            QCOMPARE(catalog.change_made(), changed_during);
        }
        QCOMPARE(catalog.change_made(), changed_after);
        // A null controller asks nothing and lets the command go on.
        QVERIFY(CatalogSaveQuestion(nullptr).go_on());
    }

    // The main window's start-up showing a loaded catalog changes nothing of
    // the user's; a catalog already changed stays so.
    void shown_as_loaded_data()
    {
        QTest::addColumn<bool>("changed_before");
        QTest::newRow("clean stays clean") << false;
        QTest::newRow("changed stays changed") << true;
    }
    void shown_as_loaded()
    {
        QFETCH(bool, changed_before);
        Setup setup(m_tectora.get());
        CatalogDatas& catalog = setup.catalog;
        QVERIFY(catalog.catalog_load_start(demo()));
        if (changed_before)
            catalog.catalog_modif_manage();
        {
            const CatalogShownAsLoaded shown(&catalog);
            setup.hub.tree.collapseAll();
            setup.hub.tree.expand(setup.hub.tree.cat_filter_2()->index(0, 0));
            QVERIFY(catalog.change_made());
        }
        QCOMPARE(catalog.change_made(), changed_before);
    }

    void catalog_not_opened_data()
    {
        QTest::addColumn<QByteArray>("content");  // empty: no file
        QTest::addColumn<QString>("message");
        QTest::newRow("truncated") << QByteArray("<?xml version='1.0'?>\n<TectoraCatalog Region=\"FR\">\n  <Node name=")
                                   << "Le catalogue ne peut pas être lu : il n'a pas été ouvert.";
        QTest::newRow("not a catalog") << QByteArray("<?xml version='1.0'?>\n<Quillonet/>\n")
                                       << "Le catalogue ne peut pas être lu : il n'a pas été ouvert.";
        QTest::newRow("missing") << QByteArray() << "Ce catalogue n'existe pas.";
    }
    void catalog_not_opened()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        Setup setup(m_tectora.get());
        FakeHub& hub = setup.hub;
        CatalogDatas& catalog = setup.catalog;
        QVERIFY(catalog.catalog_load_start(demo()));
        QStandardItemModel* model = hub.tree.cat_model();
        QStandardItem* material = first_material(model->invisibleRootItem());
        catalog.history_add_ele(material);
        catalog.clipboard_material_cut.append("M", {material->parent(), material});
        catalog.catalog_modif_manage();
        const QStringList materials = material_list;
        const QStringList statuses = hub.statuses;
        QSignalSpy library(&catalog, &CatalogDatas::close_library_signal);

        const QString broken = m_folder + "Broken.xml";
        if (!content.isEmpty())
            QVERIFY(write_file(broken, content));
        {
            testsupport::ScriptedMessages messages;
            messages.answer(MessageButton::Ok);
            QVERIFY(!catalog.catalog_load_start(broken));
            QCOMPARE(messages.calls().size(), 1);
            QCOMPARE(messages.calls().at(0).message, message);
            QVERIFY(messages.calls().at(0).options.icone_critique);
            if (!content.isEmpty())
                QVERIFY(messages.calls().at(0).options.details.toStringList().join("\n").contains("Broken.xml"));
        }
        // The open catalog stays as it was, with its lock entry, host data and undo store.
        QCOMPARE(catalog.catalog_path, demo());
        QCOMPARE(catalog.catalog_setting_display_file, m_folder + "TQE_settings/Demo_display.xml");
        QCOMPARE(hub.tree.cat_model(), model);
        QCOMPARE(first_material(model->invisibleRootItem()), material);
        QCOMPARE(m_tectora->version_tectora_current, QString("2025"));
        QCOMPARE(hub.statuses, statuses);
        QCOMPARE(material_list, materials);
        QVERIFY(catalog.change_made());
        QCOMPARE(catalog.undo_list.action_dict.size(), 1);
        QCOMPARE(catalog.clipboard_material_cut.len_datas(), 1);
        QCOMPARE(library.size(), 0);
        QVERIFY(!hub.splash_shown);
        QCOMPARE(read_file(lock_of("Demo")), QByteArray("[\n  \"PC01 -- alice\"\n]"));
        // Nothing was written for the unreadable file.
        QVERIFY(!QFileInfo::exists(m_folder + "TQE_settings/Broken_path.ini"));
        QVERIFY(!QFileInfo::exists(lock_of("Broken")));
        if (!content.isEmpty())
            QCOMPARE(read_file(broken), content);
        // A save still writes the open catalog only.
        QVERIFY(catalog.catalog_save_action());
        QVERIFY(read_file(demo()).contains("<TectoraCatalog"));
        if (!content.isEmpty())
            QCOMPARE(read_file(broken), content);
    }

    void converter_not_available()
    {
        Setup setup(m_tectora.get());
        CatalogDatas& catalog = setup.catalog;
        QVERIFY(catalog.catalog_load_start(demo()));
        QSignalSpy library(&catalog, &CatalogDatas::close_library_signal);
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        QVERIFY(!catalog.catalog_load_start(m_folder + "Converti.xml", "LOMAT", m_folder + "base.mdb"));
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(catalog.catalog_path, demo());
        QCOMPARE(library.size(), 0);
        QVERIFY(!QFileInfo::exists(m_folder + "TQE_settings/Converti_path.ini"));
    }

    void version_choice_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("path_file");  // empty: none
        QTest::addColumn<QString>("version");
        QTest::newRow("from the path file") << "Catalogues"
                                            << QByteArray("{\"user_data_path\": \"C:\\\\T\\\\STD\\\\\", "
                                                          "\"tectora_version\": \"2023\"}")
                                            << "2023";
        QTest::newRow("from the folder name") << "Projets 2023" << QByteArray() << "2023";
        QTest::newRow("the newest") << "Catalogues" << QByteArray() << "2025";
        QTest::newRow("stored version not installed")
            << "Tectora 2023" << QByteArray("{\"user_data_path\": \"\", \"tectora_version\": \"2019\"}") << "2023";
    }
    void version_choice()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, path_file);
        QFETCH(QString, version);
        const QString catalog_folder = m_dir->path() + "/" + folder + "/";
        QVERIFY(copy_file(demo_2023(), catalog_folder + "Cat.xml"));
        if (!path_file.isEmpty())
            QVERIFY(write_file(catalog_folder + "TQE_settings/Cat_path.ini", path_file));
        // The previous case's version must not linger.
        m_tectora->version_tectora_current = version == "2025" ? "2023" : "2025";

        Setup setup(m_tectora.get());
        QVERIFY(setup.catalog.catalog_load_start(catalog_folder + "Cat.xml"));
        QCOMPARE(m_tectora->version_tectora_current, version);
        QCOMPARE(m_tectora->catalog_user_path, std_of(version));
        QCOMPARE(setup.hub.statuses.last(), "Tectora " + version + " -- " + std_of(version));
    }

    void name_warnings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");  // empty: none
        QTest::newRow("test") << "Test"
                              << "Il est déconseillé d'utiliser 'test' comme nom de catalogue.\n"
                                 "Tectora ne voudra pas l'afficher.";
        QTest::newRow("30 characters") << "Catalogue des ouvrages de 2030"
                                       << "Le nom de catalogue ne doit pas dépassé 27 caractères \n"
                                          "(actuellement : 30.\nTectora ne voudra pas l'afficher.";
        QTest::newRow("27 characters") << "Catalogue des ouvrages 2030" << QString();
    }
    void name_warnings()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString path = m_folder + name + ".xml";
        QVERIFY(copy_file(demo(), path));
        Setup setup(m_tectora.get());
        testsupport::ScriptedMessages messages;
        if (!message.isEmpty())
            messages.answer(MessageButton::Ok);
        QVERIFY(setup.catalog.catalog_load_start(path));
        QCOMPARE(setup.catalog.catalog_path, path);
        QCOMPARE(messages.calls().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(messages.calls().at(0).message, message);
    }

    void reading_problems_and_undefined_numbers_data()
    {
        QTest::addColumn<MessageButton>("answer");
        QTest::newRow("delete them all") << MessageButton::Ok;
        QTest::newRow("change the data folder") << MessageButton::No;
        QTest::newRow("cancel") << MessageButton::Cancel;
    }
    void reading_problems_and_undefined_numbers()
    {
        QFETCH(MessageButton, answer);
        const QString path = m_folder + "Inconnus.xml";
        QVERIFY(write_file(path, undefined_numbers_catalog));
        Setup setup(m_tectora.get());
        CatalogDatas& catalog = setup.catalog;
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok).answer(answer);
        QVERIFY(catalog.catalog_load_start(path));

        // The tree is in place before the dialogs; reading errors come first.
        QCOMPARE(messages.calls().size(), 2);
        QCOMPARE(messages.calls().at(0).message,
                 QString("Des erreurs ont été détectées lors de la lecture du catalogue"));
        QVERIFY(messages.calls().at(0).options.details.toStringList().join("\n").contains("m1"));
        const auto& numbers = messages.calls().at(1);
        QVERIFY(numbers.message.startsWith("Des attributs n'existent pas dans le chemin de données choisi,"));
        QVERIFY(numbers.message.contains("<b>Voulez-vous supprimer ces attributs du catalogue?</b>"));
        QCOMPARE(numbers.options.details.toStringList(), (QStringList{"900", "19999"}));
        QVERIFY(numbers.options.afficher_details);
        QCOMPARE(numbers.options.defaut_bouton, MessageButton::No);
        QCOMPARE(numbers.options.bt_ok, QString("Tous supprimer"));
        QCOMPARE(numbers.options.bt_no, QString("Modifier le chemin de données"));

        QStandardItem* m1 = first_material(setup.hub.tree.cat_model()->invisibleRootItem());
        QVERIFY(m1);
        QStandardItem* c1 = nullptr;
        for (int row = 0; row < m1->rowCount(); ++row) {
            if (m1->child(row)->type() == MyQstandardItem::ComponentType)
                c1 = m1->child(row);
        }
        QVERIFY(c1);
        const bool deleted = answer == MessageButton::Ok;
        QCOMPARE(numbers_below(m1).contains("19999"), !deleted);
        QCOMPARE(numbers_below(m1).contains("900"), !deleted);
        QVERIFY(numbers_below(m1).contains("202"));
        QCOMPARE(numbers_below(c1).contains("19999"), !deleted);
        QCOMPARE(catalog.undo_list.action_dict.size(), deleted ? 3 : 0);
        QCOMPARE(catalog.change_made(), deleted);
        QCOMPARE(setup.hub.undo_state(), deleted ? 1 : 0);
        if (deleted) {
            QStringList names;
            for (const auto& entry : catalog.undo_list.action_dict)
                names.append(entry.second->action_name);
            names.sort();
            QCOMPARE(names, (QStringList{"[C1] Supprimer : @19999@", "[M1] Supprimer : @19999@",
                                         "[M1] Supprimer : @900@"}));
        }
        QCOMPARE(setup.hub.modify_windows, answer == MessageButton::No ? 1 : 0);
    }

    void cut_clipboards_emptied_by_a_load()
    {
        Setup setup(m_tectora.get());
        CatalogDatas& catalog = setup.catalog;
        QVERIFY(catalog.catalog_load_start(demo()));
        QStandardItem* material = first_material(setup.hub.tree.cat_model()->invisibleRootItem());
        auto* copy = static_cast<MyQstandardItem*>(material)->clone_creation(false);
        catalog.clipboard_material.append(material->text(), {copy, new Info("d", material_code), new Info("83")});
        catalog.clipboard_material_cut.append(material->text(), {material->parent(), material});
        catalog.clipboard_attribute_cut.append("202", {material, material->child(0)});
        catalog.clipboard_current = material_code;

        QVERIFY(catalog.catalog_load_start(demo_2023()));
        QCOMPARE(catalog.clipboard_material_cut.len_datas(), 0);
        QCOMPARE(catalog.clipboard_attribute_cut.len_datas(), 0);
        // Copies stay, to be pasted into the new catalog.
        QCOMPARE(catalog.clipboard_material.len_datas(), 1);
        QCOMPARE(catalog.clipboard_current, material_code);

        catalog.clipboard_clear_all();
        QCOMPARE(catalog.clipboard_material.len_datas(), 0);
        QVERIFY(catalog.clipboard_current.isEmpty());
        QCOMPARE(catalog.get_clipboard(material_code).first, &catalog.clipboard_material);
        QCOMPARE(catalog.get_clipboard(attribute_code).second, &catalog.clipboard_attribute_cut);
        QVERIFY(!catalog.get_clipboard(QString()).first);
        catalog.clipboard_folder.append("F", {new Folder("F"), new Info(""), new Info("83")});
        catalog.get_clipboard(material_code, true);
        QCOMPARE(catalog.clipboard_folder.len_datas(), 1);
    }

    void save_button_modifiers_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("written");
        QTest::newRow("none") << Qt::KeyboardModifiers() << true;
        QTest::newRow("ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::newRow("ctrl and shift") << (Qt::ControlModifier | Qt::ShiftModifier) << true;
    }
    void save_button_modifiers()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, written);
        Setup setup(m_tectora.get());
        QVERIFY(setup.catalog.catalog_load_start(demo()));
        setup.catalog.catalog_modif_manage();
        setup.hub.modifiers = modifiers;
        QVERIFY(setup.catalog.catalog_save());
        QCOMPARE(setup.hub.app_saves, 1);
        QCOMPARE(QFileInfo::exists(m_folder + "backup/Demo.xml"), written);
        QCOMPARE(setup.catalog.change_made(), !written);
    }

    void new_catalog_created_and_opened()
    {
        Setup setup(m_tectora.get());
        const QString folder = m_dir->path() + "/Nouveaux";
        QVERIFY(setup.catalog.catalog_create_new(folder, "Neuf", std_of("2023"), "2023"));
        const QString path = folder + "/Neuf.xml";
        QVERIFY(read_file(path).startsWith("\xEF\xBB\xBF"));
        QVERIFY(QFileInfo::exists(folder + "/TQE_settings/Neuf_display.xml"));
        QVERIFY(setup.catalog.catalog_load_start(path));
        QCOMPARE(m_tectora->version_tectora_current, QString("2023"));
        QCOMPARE(setup.hub.tree.cat_model()->invisibleRootItem()->child(0)->text(), QString("Nouveau dossier"));
    }
};

QTEST_MAIN(TestCatalogController)
#include "test_catalog_controller.moc"
