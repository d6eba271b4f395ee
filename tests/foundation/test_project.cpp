/*
 * Follows a Tectora shortcut or link file to its project folder and assigned catalog, and checks
 * the neighbouring project helpers, on a tree of real files. initTestCase() builds that tree once
 * in a temporary home, and the tests refer to paths under m_root. init() installs a presenter that
 * records the warnings in m_warnings and their form in m_form_ok, and cleanup() checks the form
 * after each test or data row.
 */
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_project.h"
#include "foundation/tools_settings.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "support/test_env.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The expected warnings are whole messages compared character for character, line breaks included,
// so a change of wording in the program has to be made here too.
const QString linking_text = QStringLiteral(
    "Le fichier '.prj' n'existe pas dans le dossier PRJ.\n"
    "Vous devez créer une liaison du projet dans Tectora :\n"
    "Fichier -> Gestion de ressources avancés -> \n"
    "Mes projets -> clic droit -> lier un projet existant");
const QString missing_project = QStringLiteral("Le projet n'existe pas dans le dossier temporaire d'Tectora.");
const QString no_catalog = QStringLiteral("Aucun catalogue n'est actuellement assigné à ce projet.");
const QString catalog_not_found = QStringLiteral("le catalogue assigné à ce projet n'a pas été trouvé");

// Holds an exclusive lock on a file, as Tectora does on an open project's lock file.
class HeldLock {
public:
    // A flock lock belongs to this opening of the file, so another opening in the same process
    // finds it taken. Read access is enough to lock.
    explicit HeldLock(const QString& path) : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY))
    {
        // A failed open leaves -1: nothing is locked then, and the destructor has nothing to
        // close.
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
    }
    ~HeldLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    int m_fd;
};

}  // namespace

class TestProject : public QObject {
    Q_OBJECT

    testsupport::TestHome* m_home = nullptr;
    QString m_root;  // "<home>tree/"
    QStringList m_warnings;
    bool m_form_ok = true;  // every warning had the program's title and the warning icon

    void write(const QString& relative, const QByteArray& bytes)
    {
        // A test macro would return from this helper alone and let the caller go on with an
        // incomplete tree, so a failed write ends the program.
        if (!testsupport::write_file(m_root + relative, bytes))
            qFatal("cannot write the test file");
    }

private Q_SLOTS:
    void initTestCase()
    {
        qunsetenv("USERPROFILE");
        platform::Registry::instance().clear();
        // Old settings backups leave through the trash; no desktop trash here.
        platform::set_trash_function([](const QString& path, QString*) { return QFile::remove(path); });
        m_home = new testsupport::TestHome;
        reset_program_folders();
        m_root = m_home->path() + "tree/";
        const QByteArray tmp = (m_root + "Tmp").toUtf8();

        // PRJ folder: link files whose first line is Tectora's temporary projects folder.
        write("PRJ/Demo.prj", tmp + "\r\nDemo\r\n1\r\n");
        // Differs from the shortcut Demo2.tpx in case, and its root ends in a slash; the project
        // must be found all the same.
        write("PRJ/DEMO2.PRJ", tmp + "/\nDemo2\n1\n");
        // Stops after the second line, so it is refused although Tmp/Short.prj exists.
        write("PRJ/Short.prj", tmp + "\nShort");
        write("PRJ/Gone.prj", tmp + "\nGone\n1\n");
        write("PRJ/NoRoot.prj", "\nNoRoot\n1\n");
        // Taken from the PRJ folder, ..\Tmp leads to Tmp. The next link says Tmp, which from there
        // would be PRJ/Tmp and does not exist, though it would be found from the working folder.
        write("PRJ/Relative.prj", "..\\Tmp\nRelative\n1\n");
        write("PRJ/RelativeWrong.prj", "Tmp\nRelative\n1\n");
        for (const char* name : {"NoCat", "NoName", "Escape", "Missing"})
            write(QString("PRJ/%1.prj").arg(name), tmp + "\n" + name + "\n1\n");

        // Project folders.
        write("Tmp/Demo.prj/project.cfg", "STIFT=STD\nXML_CATALOG_NAME=Maison\r\nMUSTER=STD\n");
        write("Tmp/Demo.prj/Xml/Quillon/Maison.xml", "<Catalogue/>");
        // The file, the folders and the catalog are written in another case than project.cfg,
        // Xml/Quillon and Villa, so they have to be found by comparing names without case.
        write("Tmp/Demo2.prj/PROJECT.CFG", "XML_CATALOG_NAME=Villa\n");
        write("Tmp/Demo2.prj/XML/quillon/villa.xml", "<Catalogue/>");
        // Assigns a catalog but has no Xml folder, the case that is expected to fail without a
        // warning.
        write("Tmp/NoCat.prj/project.cfg", "XML_CATALOG_NAME=Maison\n");
        // The reverse case: a catalog lies in the folder, but no line of project.cfg names it.
        write("Tmp/NoName.prj/project.cfg", "STIFT=STD\n");
        write("Tmp/NoName.prj/Xml/Quillon/Maison.xml", "<Catalogue/>");
        // From Tmp/Escape.prj/Xml/Quillon three steps up lead to Tmp, where Secret.xml is written
        // below. Plain joining of the paths would find it, while the test expects the catalog to
        // be reported as not found.
        write("Tmp/Escape.prj/project.cfg", "XML_CATALOG_NAME=../../../Secret\n");
        write("Tmp/Escape.prj/Xml/Quillon/Maison.xml", "<Catalogue/>");
        write("Tmp/Secret.xml", "<Catalogue/>");
        write("Tmp/Missing.prj/project.cfg", "XML_CATALOG_NAME=Absent\n");
        write("Tmp/Missing.prj/Xml/Quillon/Maison.xml", "<Catalogue/>");
        write("Tmp/Short.prj/project.cfg", "XML_CATALOG_NAME=Maison\n");
        write("Tmp/Relative.prj/project.cfg", "XML_CATALOG_NAME=Maison\n");
        // Relative or empty roots must not resolve against the working folder.
        QDir::setCurrent(m_root);
        // With an empty root line, a lookup in the working folder would find this folder and
        // return a path where the test expects a warning.
        write("NoRoot.prj/project.cfg", "");
        // The shortcuts are empty files: the name before .tpx alone leads to the link.
        write("Shortcuts/Demo.tpx", "");
        write("Shortcuts/Demo2.tpx", "");
        write("Shortcuts/Unlinked.tpx", "");
    }
    void cleanupTestCase()
    {
        delete m_home;
        reset_program_folders();
        platform::set_trash_function({});
    }
    void init()
    {
        m_warnings.clear();
        m_form_ok = true;
        set_message_presenter([this](const QString& titre, const QString& message, const MessageOptions& options,
                                     bool*) {
            m_form_ok = m_form_ok && titre == QLatin1String("Tectora - Quillon Editor") && options.icone_avertissement;
            m_warnings.append(message);
            return MessageButton::Ok;
        });
    }
    void cleanup()
    {
        // The presenter is taken out before the check, since a failed QVERIFY returns at once.
        set_message_presenter({});
        QVERIFY(m_form_ok);
    }

    void project_links_data()
    {
        QTest::addColumn<QString>("input");  // relative to the tree
        QTest::addColumn<bool>("is_cat_folder");
        QTest::addColumn<bool>("show_msg");
        QTest::addColumn<QString>("expected");  // relative to the tree, empty: failure
        QTest::addColumn<QString>("warning");

        QTest::newRow("shortcut to project") << "Shortcuts/Demo.tpx" << false << true << "Tmp/Demo.prj/" << "";
        QTest::newRow("link file to project") << "PRJ/Demo.prj" << false << true << "Tmp/Demo.prj/" << "";
        QTest::newRow("shortcut to catalog") << "Shortcuts/Demo.tpx" << true << true
                                             << "Tmp/Demo.prj/Xml/Quillon/Maison.xml" << "";
        QTest::newRow("host names in any case") << "Shortcuts/Demo2.tpx" << true << true
                                                << "Tmp/Demo2.prj/XML/quillon/villa.xml" << "";
        QTest::newRow("shortcut without link") << "Shortcuts/Unlinked.tpx" << false << true << "" << linking_text;
        QTest::newRow("shortcut without link, quiet") << "Shortcuts/Unlinked.tpx" << false << false << "" << "";
        // Demo has a working link, so the empty result comes from the capital letters; no warning
        // is expected even with show_msg.
        QTest::newRow("capital extension") << "Shortcuts/Demo.TPX" << false << true << "" << "";
        QTest::newRow("other extension") << "Tmp/Secret.xml" << false << true << "" << "";
        QTest::newRow("link of two lines") << "PRJ/Short.prj" << false << true << "" << "";
        QTest::newRow("project folder gone") << "PRJ/Gone.prj" << false << true << "" << missing_project;
        QTest::newRow("project folder gone, quiet") << "PRJ/Gone.prj" << false << false << "" << "";
        QTest::newRow("empty root line") << "PRJ/NoRoot.prj" << false << true << "" << missing_project;
        // A relative root is taken from the link file's folder, never the working folder.
        QTest::newRow("relative root line") << "PRJ/Relative.prj" << false << true << "Tmp/Relative.prj/" << "";
        QTest::newRow("relative root line, wrong") << "PRJ/RelativeWrong.prj" << false << true << "" << missing_project;
        QTest::newRow("no catalog folder") << "PRJ/NoCat.prj" << true << true << "" << "";
        QTest::newRow("no catalog assigned") << "PRJ/NoName.prj" << true << true << "" << no_catalog;
        QTest::newRow("no catalog assigned, quiet") << "PRJ/NoName.prj" << true << false << "" << "";
        QTest::newRow("assigned catalog missing") << "PRJ/Missing.prj" << true << true << "" << catalog_not_found;
        QTest::newRow("catalog name leaving its folder") << "PRJ/Escape.prj" << true << true << ""
                                                         << catalog_not_found;
    }
    void project_links()
    {
        QFETCH(QString, input);
        QFETCH(bool, is_cat_folder);
        QFETCH(bool, show_msg);
        QFETCH(QString, expected);
        QFETCH(QString, warning);

        const QString result = get_real_path_of_tpx_file(m_root + input, m_root + "PRJ", is_cat_folder, show_msg);
        QCOMPARE(result, expected.isEmpty() ? QString() : m_root + expected);
        QCOMPARE(m_warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    }

    void catalog_name_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("warned");

        // 27 characters and the 4 of .xml make 31, the longest name kept. One more, 28 + 4 = 32,
        // is cut back to 27 and the extension.
        const QString name31 = QString(27, 'a') + ".xml";
        const QString name32 = QString(28, 'b') + ".xml";
        QTest::newRow("31 characters kept") << "/cat/" + name31 << "/cat/" + name31 << false;
        QTest::newRow("32 characters cut") << "/cat/" + name32 << "/cat/" + QString(27, 'b') + ".xml" << true;
        QTest::newRow("backslashes become slashes") << "C:\\cat\\Court.xml" << "C:/cat/Court.xml" << false;
        QTest::newRow("no folder") << name32 << QString(27, 'b') + ".xml" << true;
    }
    void catalog_name()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QFETCH(bool, warned);
        QCOMPARE(verification_nom_catalogue(path), expected);
        QCOMPARE(m_warnings.size(), warned ? 1 : 0);
        if (warned)
            QVERIFY(m_warnings.first().startsWith("Le nombre de caractères du fichier ne peut pas dépacer 27"));
    }

    void standard_project_data()
    {
        QTest::addColumn<QByteArray>("cfg");  // empty: no file
        QTest::addColumn<bool>("expected");

        QTest::newRow("all standard") << QByteArray("STIFT=STD\nMUSTER=STD\nLAYER=STD\nASW=STD\nATTR=STD\n") << true;
        QTest::newRow("attributes of the project")
            << QByteArray("STIFT=STD\nMUSTER=STD\nLAYER=STD\nASW=STD\nATTR=PRJ\n") << false;
        QTest::newRow("no file") << QByteArray() << false;
    }
    void standard_project()
    {
        QFETCH(QByteArray, cfg);
        QFETCH(bool, expected);
        // One folder per row, named by its tag, so the row without a file cannot pick up the
        // project.cfg of another row.
        const QString folder = m_root + "Std/" + QTest::currentDataTag() + "/";
        QDir().mkpath(folder);
        if (!cfg.isEmpty())
            QVERIFY(testsupport::write_file(folder + "project.cfg", cfg));
        QCOMPARE(verification_projet(folder), expected);
    }

    void catalog_name_line()
    {
        // This line of the file ends with a carriage return and a line feed, and the return must
        // not become part of the name.
        QCOMPARE(recherche_catalogue_prj(m_root + "Tmp/Demo.prj/"), QString("Maison"));
        QCOMPARE(recherche_catalogue_prj(m_root + "Tmp/NoName.prj/"), QString());
        QCOMPARE(recherche_catalogue_prj(m_root + "Tmp/Nowhere.prj/"), QString());
    }

    void projects_in_use()
    {
        const QString prj = m_root + "Locks/";
        // A name counts with a small n, seven digits and lck in either case. x0001111, n123,
        // n00012345, N0002222 and n00a1234 do not fit, so they are left out even when locked.
        for (const char* name : {"n0001234.lck", "n0005678.lck", "x0001111.lck", "n123.lck", "n00012345.lck",
                                 "N0002222.lck", "n0003333.LCK", "n00a1234.lck"})
            write(QString("Locks/") + name, "");
        // All the files but n0005678.lck get locked; its name fits, so its absence from the result
        // comes from the missing lock.
        HeldLock a(prj + "n0001234.lck");
        HeldLock b(prj + "x0001111.lck");
        HeldLock c(prj + "n123.lck");
        HeldLock d(prj + "n00012345.lck");
        HeldLock e(prj + "N0002222.lck");
        HeldLock f(prj + "n0003333.LCK");
        HeldLock g(prj + "n00a1234.lck");

        QCOMPARE(get_project_use(prj), (QStringList{"0001234", "0003333"}));
        QVERIFY(get_project_use(m_root + "NoLocks/").isEmpty());
    }

    void database_shortcuts()
    {
        const QString a = m_root + "Bdd/cat/";
        const QString b = m_root + "Bdd/rekon/";
        const QString c = m_root + "Bdd/excel/";
        for (const QString& folder : {a, b, c})
            QDir().mkpath(folder);
        settings_save_value(library_setting_file, "path_cat", a.toStdString());
        // This folder is not created, so the path must be left out of both lists.
        settings_save_value(library_setting_file, "path_corvel", (m_root + "Bdd/absent/").toStdString());
        // Saved without its final slash; the result is expected to have it, which also makes it
        // equal to the b already in the short list.
        settings_save_value(library_setting_file, "path_rekon", b.chopped(1).toStdString());
        settings_save_value(library_setting_file, "path_excel", c.toStdString());
        // The same folder as path_cat, to be listed once.
        settings_save_value(library_setting_file, "path_open", a.toStdString());

        // The list is extended, not replaced: b stays first and is not added twice, and with true
        // the excel folder is left out.
        QStringList short_list{b};
        get_bdd_paths(short_list, true);
        QCOMPARE(short_list, (QStringList{b, a}));

        QStringList full;
        get_bdd_paths(full);
        QCOMPARE(full, (QStringList{a, b, c}));
    }
};

QTEST_MAIN(TestProject)
#include "test_project.moc"
