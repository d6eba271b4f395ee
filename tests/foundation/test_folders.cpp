#include "foundation/main_datas_folders.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "support/test_env.h"

#include "resources/resources_init.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every Documents candidate of the search points to its own folder of the test home.
struct Candidates {
    QString home_documents, registry, shell, profile;
};

Candidates prepare_candidates(const testsupport::TestHome& home)
{
    Candidates c;
    c.home_documents = home.documents();
    c.registry = home.path() + "moved/Docs/";
    c.shell = home.path() + "xdg docs/";
    c.profile = home.path() + "profile/Documents/";
    for (const QString& folder : {c.registry, c.shell, c.profile})
        QDir().mkpath(folder);

    // The registry's "Personal" value is expandable: %QUILLON_TEST_MOVED% stands for the drive.
    qputenv("QUILLON_TEST_MOVED", QFile::encodeName(home.path() + "moved"));
    const QString registry_file = home.path() + "registry.json";
    testsupport::write_file(registry_file, R"({"HKEY_CURRENT_USER": {"default": {
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders":
            {"Personal": {"expand": "%QUILLON_TEST_MOVED%\\Docs"}}}}})");
    platform::Registry::instance().load(registry_file);

    // The desktop's documents folder comes from the XDG user folders file.
    QStandardPaths::setTestModeEnabled(false);
    testsupport::write_file(home.path() + ".config/user-dirs.dirs",
                            "XDG_DOCUMENTS_DIR=\"$HOME/xdg docs\"\n");
    qputenv("USERPROFILE", QFile::encodeName(home.path() + "profile"));
    return c;
}

// Puts back what prepare_candidates changed, whatever the test's outcome.
struct EnvironmentGuard {
    ~EnvironmentGuard()
    {
        qunsetenv("USERPROFILE");
        qunsetenv("QUILLON_TEST_MOVED");
        platform::Registry::instance().clear();
        QStandardPaths::setTestModeEnabled(true);
        reset_program_folders();
    }
};

}  // namespace

class TestFolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        quillon_resources_init();
        qunsetenv("USERPROFILE");
        platform::Registry::instance().clear();
    }

    void documents_search_order_data()
    {
        QTest::addColumn<QStringList>("with_tectora");  // candidates holding Halvern/Tectora
        QTest::addColumn<QString>("expected");
        QTest::newRow("home first") << QStringList{"home", "registry", "shell", "profile"} << "home";
        QTest::newRow("registry second") << QStringList{"registry", "shell", "profile"} << "registry";
        QTest::newRow("shell third") << QStringList{"shell", "profile"} << "shell";
        QTest::newRow("profile last") << QStringList{"profile"} << "profile";
        QTest::newRow("none") << QStringList{} << "";
    }
    void documents_search_order()
    {
        QFETCH(QStringList, with_tectora);
        QFETCH(QString, expected);
        testsupport::TestHome home(false);
        EnvironmentGuard guard;
        const Candidates c = prepare_candidates(home);
        QCOMPARE(platform::shell_documents_folder(), c.shell);

        const QMap<QString, QString> folders = {
            {"home", c.home_documents}, {"registry", c.registry}, {"shell", c.shell}, {"profile", c.profile}};
        for (const QString& key : with_tectora)
            QDir().mkpath(folders[key] + "Halvern/Tectora");

        QCOMPARE(get_documents_path(), folders.value(expected));
    }

    void user_folders_are_created_under_tectora()
    {
        testsupport::TestHome home;
        reset_program_folders();
        const QString user = home.documents() + "Halvern/Tectora/Quillon/";
        QCOMPARE(tectora_docs(), home.documents());
        QCOMPARE(tqe_settings_path(), user + "settings/");
        QCOMPARE(tqe_export_path(), user + "export/");
        QVERIFY(QFileInfo(user + "settings").isDir());
        QVERIFY(QFileInfo(user + "export").isDir());
        // Computed once: a removed folder is not looked for again until a reset.
        QDir(user).removeRecursively();
        QCOMPARE(tqe_settings_path(), user + "settings/");
        reset_program_folders();
    }

    void without_tectora_nothing_is_created()
    {
        testsupport::TestHome home(false);
        reset_program_folders();
        QCOMPARE(tectora_docs(), QString());
        QCOMPARE(tqe_settings_path(), QString());
        QCOMPARE(tqe_export_path(), QString());
        QCOMPARE(QDir(home.documents()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        // An empty or missing Documents folder falls back to the home's, which lacks Tectora.
        QCOMPARE(get_tqe_user_path(home.path() + "missing/"), QString());
        QDir().mkpath(home.documents() + "Halvern/Tectora");
        QCOMPARE(get_tqe_user_path(QString()), home.documents() + "Halvern/Tectora/Quillon/");
        QCOMPARE(get_tqe_settings_path(QString()), QString());
        reset_program_folders();
    }

    // A home folder named in bytes of no known encoding (Latin-1 on a UTF-8
    // system): Qt made another name of them, which names no folder, and the
    // settings were silently not kept. The folder is left unused, and the
    // user is told once, the bytes named; a home whose name reads is used
    // as before, with nothing to tell.
    void home_named_in_no_known_encoding_told_once()
    {
        testsupport::TestHome home;
        const QByteArray odd = QFile::encodeName(home.path()) + "h\xe9me";
        // Qt cannot name these to remove them: taken away by their bytes.
        struct Made {
            QList<QByteArray> folders;
            ~Made()
            {
                for (auto it = folders.crbegin(); it != folders.crend(); ++it)
                    ::rmdir(it->constData());
            }
        } made;
        QByteArray folder = odd;
        for (const char* part : {"", "/Documents", "/Halvern", "/Tectora"}) {
            folder += part;
            QCOMPARE(::mkdir(folder.constData(), 0700), 0);
            made.folders.append(folder);
        }
        qputenv("HOME", odd);
        reset_program_folders();
        QCOMPARE(tqe_settings_path(), QString());
        const Notices notices = take_program_folder_notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first().level, Notice::Warning);
        QVERIFY2(notices.first().text.contains("« " + home.path() + "h\\xe9me »"), qPrintable(notices.first().text));
        QVERIFY2(notices.first().details.toString().contains(home.path() + "h\\xe9me"),
                 qPrintable(notices.first().details.toString()));
        QVERIFY(take_program_folder_notices().isEmpty());

        qputenv("HOME", QFile::encodeName(home.path()));
        reset_program_folders();
        QCOMPARE(tqe_settings_path(), home.documents() + "Halvern/Tectora/Quillon/settings/");
        QVERIFY(take_program_folder_notices().isEmpty());
        reset_program_folders();
    }

    void program_paths()
    {
        testsupport::TestHome home(false);
        reset_program_folders();
        QCOMPARE(tqe_folder_path(), QCoreApplication::applicationDirPath() + "/");
        QCOMPARE(icons_path(), tqe_folder_path() + "icons/");
        QCOMPARE(icons_old_path(), tqe_folder_path() + "icones TQE/");
        QVERIFY(tqe_exe_path().startsWith(tqe_folder_path()));
        reset_program_folders();
    }

    void icon_cache_shares_icons()
    {
        const QIcon save = get_icon(":/Images/save.svg");
        QVERIFY(!save.isNull());
        QCOMPARE(get_icon(":/Images/save.svg").cacheKey(), save.cacheKey());
        const QIcon missing = get_icon(":/Images/no_such_image.svg");
        QVERIFY(missing.isNull());
        QCOMPARE(get_icon(":/Images/no_such_image.svg").cacheKey(), missing.cacheKey());
        // A file that exists but holds no image is an empty icon too.
        QTemporaryDir dir;
        testsupport::write_file(dir.path() + "/broken.png", "not an image");
        QVERIFY(get_icon(dir.path() + "/broken.png").isNull());
    }
};

QTEST_MAIN(TestFolders)
#include "test_folders.moc"
