// Writers of one shared catalog, each its own user, saving one after the
// other with the catalog controller: every save backs the catalog and its
// display file up in the folders the other writers made, and the catalog
// keeps its owner and access list.
#include "catalog/catalog_host.h"
#include "catalog/catalog_rows.h"
#include "catalog/fake_hub.h"
#include "catalog/widgets/catalog_manage.h"
#include "foundation/tools_message.h"
#include "support/access_lists.h"
#include "support/ordinary_user.h"
#include "support/test_env.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace catalogtest;
using testsupport::AsUser;
using testsupport::copy_file;
using testsupport::read_file;

class TestSharedSaves : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    std::unique_ptr<TectoraDatas> m_tectora;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AsUser> m_user;
    QString m_folder;  // the catalog's, with a trailing "/"

    QString catalog() const { return m_folder + "Cat.xml"; }

    // A controller on a fake main window.
    struct Setup {
        FakeHub hub;
        CatalogDatas catalog;
        explicit Setup(TectoraDatas* tectora) : catalog(&hub, tectora) { hub.catalog = &catalog; }
    };

    // As user, in a home of its own, opens the catalog, adds a folder of
    // that name and saves; "saved", else what failed and every message
    // shown, with its details.
    QByteArray save_as(uid_t user, const QString& name)
    {
        return testsupport::run_as_user(user, gid_t(user), [&] {
            testsupport::ProgramHome home;
            QStringList shown;
            set_message_presenter([&shown](const QString&, const QString& message, const MessageOptions& options,
                                           bool* check) {
                shown << message + QStringLiteral(" / ") + options.details.toStringList().join(' ')
                             + options.details.toString();
                *check = false;
                return MessageButton::Ok;
            });
            Setup setup(m_tectora.get());
            QStringList lines;
            if (!setup.catalog.catalog_load_start(catalog())) {
                lines << "not opened";
            } else {
                add_folder(setup.hub.tree.cat_model()->invisibleRootItem(), name);
                setup.catalog.catalog_modif_manage();
                lines << (setup.catalog.catalog_save_action() ? "saved" : "not saved");
            }
            set_message_presenter({});
            return (lines + shown).join(QStringLiteral(" | ")).toUtf8();
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<SampleHome>();
        m_user = std::make_unique<AsUser>("PC01", "alice");
        m_tectora = sample_host("2025");
        QVERIFY(m_tectora);
    }
    void cleanupTestCase()
    {
        m_tectora.reset();
        m_user.reset();
        m_home.reset();
    }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path() + "/Catalogues/";
        const QString sample = platform::sample_folder() + "catalogs/";
        for (const char* name : {"Demo.xml", "TQE_settings/Demo_path.ini", "TQE_settings/Demo_display.xml"})
            QVERIFY(copy_file(sample + QString::fromUtf8(name),
                              m_folder + QString::fromUtf8(name).replace("Demo", "Cat")));
    }
    void cleanup() { m_dir.reset(); }

    // The catalog and its side files are 4243's, shared with the ordinary
    // user 65534 through their access lists, in 4243's folder; its backup
    // and settings folders are open to all, without the sticky bit. Each
    // saves in turn, 65534 first: whoever made a backup folder, the other
    // backs up there.
    void writers_save_in_turn()
    {
        SKIP_WITHOUT_ACCESS_LISTS(m_dir->path());
        const QString settings = m_folder + "TQE_settings/";
        QVERIFY(QDir().mkpath(m_folder + "backup"));
        const auto give = [](const QString& path, mode_t mode) {
            const QByteArray native = QFile::encodeName(path);
            return ::chown(native.constData(), 4243, 4243) == 0 && ::chmod(native.constData(), mode) == 0;
        };
        QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755) == 0);
        QVERIFY(give(m_folder, 0755) && give(m_folder + "backup", 0777) && give(settings, 0777));
        for (const QString& file : {catalog(), settings + "Cat_display.xml", settings + "Cat_path.ini"}) {
            QVERIFY(give(file, 0644));
            QCOMPARE(testsupport::add_access(file, "u:65534:rw"), QString());
        }
        const QString access = testsupport::access_of(catalog());
        QVERIFY(access.contains("owner: 4243") && access.contains("user:65534:rw-"));
        const QByteArray original = read_file(catalog());

        const QList<uid_t> writers{testsupport::ordinary_uid, 4243, testsupport::ordinary_uid, 4243};
        for (int turn = 1; turn <= writers.size(); ++turn) {
            const uid_t writer = writers.at(turn - 1);
            const QByteArray told = "turn " + QByteArray::number(turn) + ": ";
            QCOMPARE(told + save_as(writer, QString("Turn %1").arg(turn)), told + "saved");
            const QByteArray saved = read_file(catalog());
            for (int each = 1; each <= turn; ++each)
                QVERIFY2(saved.contains("\"Turn " + QByteArray::number(each) + '"'), qPrintable(QString::number(each)));
            QCOMPARE(testsupport::access_of(catalog()), access);
        }

        // The backups rotated: the newest copy is the catalog before the last
        // save, each older one the version before.
        const QString backup = m_folder + "backup/";
        QCOMPARE(QDir(backup).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({"Cat - 01.xml", "Cat - 02.xml", "Cat - 03.xml", "Cat.xml"}));
        QCOMPARE(read_file(backup + "Cat - 03.xml"), original);
        for (const auto& [copy, last_turn] : {std::pair<QString, int>{"Cat - 02.xml", 1}, {"Cat - 01.xml", 2},
                                              {"Cat.xml", 3}}) {
            const QByteArray bytes = read_file(backup + copy);
            QVERIFY2(bytes.contains("\"Turn " + QByteArray::number(last_turn) + '"')
                         && !bytes.contains("\"Turn " + QByteArray::number(last_turn + 1) + '"'),
                     qPrintable(copy));
        }
        QCOMPARE(QDir(settings + "backup/").entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({"Cat_display - 01.xml", "Cat_display - 02.xml", "Cat_display - 03.xml",
                              "Cat_display.xml"}));
    }
};

QTEST_MAIN(TestSharedSaves)
#include "test_shared_saves.moc"
