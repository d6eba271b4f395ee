// The project catalog updater. Its files, on an installation the test builds:
// which projects of "Project.Dat.xml" are listed (incomplete entries, hostile
// names, the older catalog folder, the workgroup list, projects in use), a
// normal update with its rotated backups, a project opened right before it is
// written, and failures at each step leaving every project a readable
// catalog. Its window, on a copy of the sample installation: the listing,
// the remembered selection, search and order, and the end messages.
#include "app/app_env.h"
#include "catalog/widgets/catalog_manage.h"
#include "conversion/catalog_updater_files.h"
#include "conversion/widgets/catalog_updater_widget.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "foundation/tools_xml.h"
#include "host/tectora_manage.h"
#include "platform/atomic_file.h"
#include "platform/reasons.h"
#include "platform/services.h"
#include "resources/resources_init.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"
#include "support/unusual_files.h"
#include "support/xml_nodes.h"

#include <QDirIterator>
#include <QScopeGuard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

using testsupport::read_file;
using testsupport::write_file;

namespace {

// Holds an exclusive lock on a file, as Tectora does on an open project's lock file.
class HeldLock {
public:
    // The file must already exist, because the open has no O_CREAT; on failure the descriptor is
    // -1 and nothing is locked. A flock lock belongs to the open file and not to the process, so a
    // second open of the same path meets the lock even inside this test program. That is what lets
    // one process play both Tectora and the updater.
    explicit HeldLock(const QString& path) : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY))
    {
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
    }
    // Closing the only descriptor of the open file releases the lock, so a project counts as open
    // exactly as long as its HeldLock is in scope.
    ~HeldLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Tests check this right after construction: with a missing lock file the object does nothing,
    // and a test of a project in use would then run against a free one.
    bool held() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Builds the smallest catalog the tests need: the root name that readable_catalog() looks for, and
// one node carrying the title. Two catalogs differ only by that title, so comparing bytes tells
// which one lies in a project, "new" from the open catalog or "old Alpha" from add_project(). The
// title goes in unescaped and must hold no XML special characters.
QByteArray catalog_bytes(const QString& title)
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n<TectoraCatalog Region=\"FR\" version=\"1.0\">\n  <Node name=\"" +
           title.toUtf8() + "\"/>\n</TectoraCatalog>\n";
}

// Each pair is a number and a name. A "-" leaves the element out, while an empty string writes the
// element with no text, so the two cases can be tested apart: ("-", "Vieux") gives a project with
// a name and no number, ("0000002", "") one with an empty name. Texts are not escaped.
QByteArray project_list(const QList<QPair<QString, QString>>& entries)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProjectList>\n";
    for (const auto& entry : entries) {
        xml += "  <Project>";
        if (entry.first != QLatin1String("-"))
            xml += "<Number>" + entry.first.toUtf8() + "</Number>";
        if (entry.second != QLatin1String("-"))
            xml += "<Name>" + entry.second.toUtf8() + "</Name>";
        xml += "</Project>\n";
    }
    return xml + "</ProjectList>\n";
}

// Parses the whole file instead of only checking that it exists, so a catalog cut in the middle
// counts as unreadable. The root name is checked too, because another well-formed XML file would
// not be a catalog.
bool readable_catalog(const QString& path)
{
    const XmlDocument document = XmlDocument::parse(read_file(path), path);
    return document && testsupport::xml_name(document.root()) == QLatin1String("TectoraCatalog");
}

// A Tectora installation with projects, built in a temporary folder:
// "<root>PRJ/" with the projects, "<root>Net/", "<root>Projets/" for the
// projects reached through a link file, and the open catalog "Demo" in
// "<root>Catalogues/" with its side files.
class Installation {
public:
    // Writes the open catalog and its two side files with "new" texts, the opposite of the "old"
    // texts that add_project() writes. No project and no project list exist yet; a test adds those
    // it needs, and one that calls list_projects() without write_list() gets the case of the
    // missing list.
    Installation()
    {
        // The root ends with a slash, as do prj() and net(), so that paths are made by plain
        // appending. Code that adds a folder here must keep the slash.
        m_root = m_dir.path() + QStringLiteral("/");
        write_file(catalog(), catalog_bytes(QStringLiteral("new")));
        write_file(display(), "<Quillonet><Node name=\"new display\"/></Quillonet>\n");
        write_file(path_file(), "{\n  \"user_data_path\": \"new\",\n  \"tectora_version\": \"2025\"\n}");
        // Nothing is written into these two folders yet, so they are made explicitly.
        QDir().mkpath(prj());
        QDir().mkpath(m_root + QStringLiteral("Net/"));
    }
    bool valid() const { return m_dir.isValid(); }

    QString root() const { return m_root; }
    QString prj() const { return m_root + QStringLiteral("PRJ/"); }
    QString net() const { return m_root + QStringLiteral("Net/"); }
    QString catalog() const { return m_root + QStringLiteral("Catalogues/Demo.xml"); }
    QString display() const { return m_root + QStringLiteral("Catalogues/TQE_settings/Demo_display.xml"); }
    QString path_file() const { return m_root + QStringLiteral("Catalogues/TQE_settings/Demo_path.ini"); }

    // "<folder><name>.prj/Xml/<sub>/" holding "Demo.xml" (and its side files)
    // with texts naming the project.
    QString add_project(const QString& name, const QString& sub = QStringLiteral("Quillon"),
                        bool side_files = true, const QString& folder = QString())
    {
        // The name is appended directly, so a given folder must end with a slash; an empty one
        // means PRJ. The name is used as it stands, which lets the listing test create folders for
        // hostile names. The returned catalog folder ends with a slash too, ready for "Demo.xml"
        // or "TQE_settings/" to be appended.
        const QString project = (folder.isEmpty() ? prj() : folder) + name + QStringLiteral(".prj/");
        const QString catalog_folder = project + QStringLiteral("Xml/") + sub + QStringLiteral("/");
        // The project's name is part of the text, so a file copied from the wrong project, or a
        // backup of the wrong file, shows up in a comparison of bytes.
        write_file(catalog_folder + QStringLiteral("Demo.xml"), catalog_bytes(QStringLiteral("old ") + name));
        if (side_files) {
            write_file(catalog_folder + QStringLiteral("TQE_settings/Demo_display.xml"),
                       "<Quillonet><Node name=\"old display " + name.toUtf8() + "\"/></Quillonet>\n");
            write_file(catalog_folder + QStringLiteral("TQE_settings/Demo_path.ini"),
                       "{\n  \"user_data_path\": \"old " + name.toUtf8() + "\"\n}");
        }
        return catalog_folder;
    }
    // With in_net the same kind of list goes to the Net folder, so both lists can exist side by
    // side and name different projects.
    void write_list(const QList<QPair<QString, QString>>& entries, bool in_net = false) const
    {
        write_file((in_net ? net() : prj()) + QStringLiteral("Project.Dat.xml"), project_list(entries));
    }
    // The workgroup flag is not set here; list_folder() sets it itself on the returned value.
    UpdaterInstallation installation(int version = 2025) const
    {
        UpdaterInstallation installation;
        installation.prj_path = prj();
        installation.net_path = net();
        installation.version = version;
        return installation;
    }
    // An empty open_catalog means the installation's own "Demo.xml". The listing test passes a
    // project's catalog instead, to check that the open catalog is not offered as its own target.
    CatalogUpdaterFiles files(int version = 2025, const QString& open_catalog = QString()) const
    {
        return CatalogUpdaterFiles(installation(version), open_catalog.isEmpty() ? catalog() : open_catalog,
                                   QStringLiteral("Demo"));
    }

private:
    QTemporaryDir m_dir;
    QString m_root;
};

// Keeps the order of the projects, so comparisons with an expected list check the order as well as
// the content.
QStringList names_of(const QVector<UpdaterProject>& projects)
{
    QStringList names;
    for (const UpdaterProject& project : projects)
        names.append(project.name);
    return names;
}

// The real steps, one of which fails for the files of one project.
CatalogUpdaterFiles::FileSteps failing_steps(const QString& step, const QString& project_folder)
{
    // Starts from a full set of real steps and replaces one at most. A step name that matches no
    // branch, as "rename" in failure_in_the_middle(), returns the real steps unchanged; that
    // failure is injected lower down, through platform::set_write_fault().
    CatalogUpdaterFiles::FileSteps steps = CatalogUpdaterFiles::real_steps();
    const CatalogUpdaterFiles::FileSteps real = CatalogUpdaterFiles::real_steps();
    // A path belongs to the project when it starts with the folder, so the folder should end with
    // a slash: "PRJ/Bravo.prj/" matches that project alone. A narrower folder limits the failure
    // further, as when only the files under "TQE_settings/" are to fail.
    const auto mine = [project_folder](const QString& path) { return path.startsWith(project_folder); };
    if (step == QLatin1String("write")) {
        steps.write = [=](const QString& path, const QByteArray& bytes, QString* error) {
            // Nothing reaches the disk for the chosen files; the text set here must come back in
            // the error line of the report, where the test looks for "disk full".
            if (mine(path)) {
                *error = QStringLiteral("disk full");
                return false;
            }
            return real.write(path, bytes, error);
        };
    } else if (step == QLatin1String("backup")) {
        steps.backup = [=](const QString& folder, const QString& file, const QString& extension,
                           const QString& backup_folder) {
            // Fails before any copy is made, and gives no text, since this step only returns a
            // success flag.
            return mine(folder) ? false : real.backup(folder, file, extension, backup_folder);
        };
    } else if (step == QLatin1String("garbled")) {
        // The first write lands, but what lies there afterwards is not the new file.
        const auto garbled = std::make_shared<bool>(false);
        // The flag is shared because the lambda captures by value and may be copied when stored in
        // a function object: each copy must see that the one bad write has happened. Later writes
        // for the same project go through with their own bytes, so putting back an old file is not
        // spoiled as well.
        steps.write = [=](const QString& path, const QByteArray& bytes, QString* error) {
            if (!mine(path) || *garbled)
                return real.write(path, bytes, error);
            *garbled = true;
            // The result of the real write is returned, so the step reports success although the
            // content is cut. Only reading the file again can reveal the failure.
            return real.write(path, "<TectoraCat", error);
        };
    }
    return steps;
}

}  // namespace

// The first groups drive CatalogUpdaterFiles directly on an Installation, with no window. The
// window tests are only declared in the class, because their bodies need WindowSetup, which is
// defined after it. A method ending in "_data" fills the table for the test of the same name,
// which then runs once per row.
class TestCatalogUpdater : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;

private Q_SLOTS:
    // Runs once before all tests. The resources and the program home must be in place before a
    // window or a settings file is used, and both stay until cleanupTestCase().
    void initTestCase()
    {
        quillon_resources_init();
        m_home = std::make_unique<testsupport::ProgramHome>();
        // Backups beyond their count are deleted, not sent to the desktop's trash.
        platform::set_trash_function([](const QString& path, QString*) { return QFile::remove(path); });
    }
    void cleanupTestCase()
    {
        // The search line's clear button fades with an animation that Qt
        // deletes once it has ended, which takes an event loop.
        QTest::qWait(500);
        // Clears the function installed by initTestCase(), so nothing set by these tests outlives
        // them.
        platform::set_trash_function({});
        m_home.reset();
    }

    // ---- Listing -------------------------------------------------------

    void listing_data()
    {
        QTest::addColumn<QStringList>("entries");  // "number|name", "-" for a missing element
        QTest::addColumn<QStringList>("listed");

        // The numbers run against the order of the entries, 2 before 1, so a listing sorted by
        // number or by name would fail here.
        QTest::newRow("plain projects in list order")
            << QStringList{"0000002|Bravo", "0000001|Alpha"} << QStringList{"Bravo", "Alpha"};
        // Three entries are dropped for their number alone: 0, a text with a letter in it, and a
        // missing element. Alpha appears first with number 0 and last with a good one, which shows
        // that a refused entry does not block a later valid entry of the same name.
        QTest::newRow("number 0, not a number, no number")
            << QStringList{"0|Alpha", "12a|Bravo", "-|Vieux", "0000001|Alpha"} << QStringList{"Alpha"};
        // The first entry has no name element and the second an empty one; both go, and the entry
        // after them is still read.
        QTest::newRow("no name, empty name") << QStringList{"0000001|-", "0000002|", "0000003|Bravo"}
                                             << QStringList{"Bravo"};
        QTest::newRow("no project of that name in PRJ") << QStringList{"0000001|Absent", "0000002|Alpha"}
                                                       << QStringList{"Alpha"};
        // The second entry has another number but leads to the same catalog, which must be written
        // and backed up once.
        QTest::newRow("the same project twice") << QStringList{"0000001|Alpha", "0000009|Alpha"}
                                                << QStringList{"Alpha"};
        // Vieux keeps its catalog in "VUVUdurivi" instead of "Quillon"; both folder names are
        // looked for.
        QTest::newRow("older catalog folder") << QStringList{"0000003|Vieux"} << QStringList{"Vieux"};
        // Vide has an "Xml" folder with nothing in it, and Autre has a catalog folder that holds
        // "Autre.xml" but no "Demo.xml". Neither uses the open catalog.
        QTest::newRow("no catalog folder, other catalog")
            << QStringList{"0000004|Vide", "0000005|Autre", "0000001|Alpha"} << QStringList{"Alpha"};
        QTest::newRow("project reached through its link file") << QStringList{"0000006|Lié"} << QStringList{"Lié"};
        // The link file itself is readable, but the project folder it names was never created, so
        // the entry is dropped without failing the listing.
        QTest::newRow("link file naming a missing folder") << QStringList{"0000007|Perdu"} << QStringList();
        QTest::newRow("the open catalog itself") << QStringList{"0000008|Ouvert", "0000001|Alpha"}
                                                 << QStringList{"Alpha"};
        // The folder is "Bravo.prj" and the list says "BRAVO". The project is found, and the name
        // shown is the one written in the list.
        QTest::newRow("name matched without regard to case") << QStringList{"0000002|BRAVO"} << QStringList{"BRAVO"};
        // Each of these reaches a real project folder holding "Demo.xml".
        QTest::newRow("names leading out of the PRJ folder")
            << QStringList{"0000010|../Dehors", "0000011|Sous/Interne", "0000012|Sous\\Interne", "0000013|C:Alpha",
                           "0000014|..", "0000015|" + QDir::cleanPath(QDir::tempPath()) + "/x/../Alpha",
                           "0000001|Alpha"}
            << QStringList{"Alpha"};
    }
    void listing()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, listed);

        // Each row gets the same full set of projects and link files; only the list of entries
        // changes. An entry is therefore dropped for what it says, and not because its target is
        // absent, except in the rows about missing folders.
        Installation setup;
        QVERIFY(setup.valid());
        setup.add_project(QStringLiteral("Alpha"));
        setup.add_project(QStringLiteral("Bravo"));
        setup.add_project(QStringLiteral("Vieux"), QStringLiteral("VUVUdurivi"));
        QVERIFY(QDir().mkpath(setup.prj() + QStringLiteral("Vide.prj/Xml/")));
        QVERIFY(write_file(setup.prj() + QStringLiteral("Autre.prj/Xml/Quillon/Autre.xml"), catalog_bytes("autre")));
        setup.add_project(QStringLiteral("Lié"), QStringLiteral("Quillon"), true, setup.root() + "Projets/");
        // A link file is a plain file standing where the project folder would be. Its lines are
        // the parent folder, relative to PRJ and with backslashes, then the name, then the number,
        // ended by CR LF. Here "..\Projets\" taken from PRJ and the name "Lié" lead to
        // "Projets/Lié.prj/" under the root.
        QVERIFY(write_file(setup.prj() + QStringLiteral("Lié.prj"), "..\\Projets\\\r\nLié\r\n0000006\r\n"));
        QVERIFY(write_file(setup.prj() + QStringLiteral("Perdu.prj"), "..\\Projets\\\r\nPerdu\r\n0000007\r\n"));
        // The catalog inside Ouvert is passed below as the open one, so that project's target and
        // the source are the same file.
        const QString open = setup.add_project(QStringLiteral("Ouvert")) + QStringLiteral("Demo.xml");
        // Targets of the hostile names.
        setup.add_project(QStringLiteral("Dehors"), QStringLiteral("Quillon"), true, setup.root());
        // Lies in a real subfolder "Sous" of PRJ, for the name with a slash. The next project is a
        // single folder whose name contains a backslash, an ordinary character in file names on
        // Linux.
        setup.add_project(QStringLiteral("Interne"), QStringLiteral("Quillon"), true, setup.prj() + "Sous/");
        setup.add_project(QStringLiteral("Sous\\Interne"));
        setup.add_project(QStringLiteral("C:Alpha"));
        // The project name ".." followed by ".prj" gives a folder called "...prj", so this entry
        // too would find a catalog if the name were accepted.
        QVERIFY(write_file(setup.prj() + QStringLiteral("...prj/Xml/Quillon/Demo.xml"), catalog_bytes("points")));

        QList<QPair<QString, QString>> list;
        // Splits at the first bar and keeps all that follows as the name: "0000002|" gives an
        // empty name, "-|Vieux" a missing number.
        for (const QString& entry : entries)
            list.append({entry.section(QLatin1Char('|'), 0, 0), entry.section(QLatin1Char('|'), 1)});
        setup.write_list(list);

        // The status must be Ok in every row, even when no project is left: dropped entries are
        // not a reading error.
        const UpdaterListing listing = setup.files(2025, open).list_projects();
        QCOMPARE(listing.status, UpdaterListing::Status::Ok);
        QCOMPARE(names_of(listing.projects), listed);
        for (const UpdaterProject& project : listing.projects) {
            QVERIFY2(QFileInfo(project.catalog_path).isFile(), qPrintable(project.catalog_path));
            // Whatever the entry says, a listed catalog lies in PRJ or in the folder that the link
            // file names.
            QVERIFY(project.catalog_path.startsWith(setup.prj()) || project.catalog_path.startsWith(setup.root() + "Projets/"));
            // The installation has no lock files in this test, so no project may be marked as in
            // use.
            QVERIFY(!project.used);
        }
    }

    void list_folder_data()
    {
        QTest::addColumn<bool>("workgroup");
        QTest::addColumn<bool>("net_list");
        QTest::addColumn<QString>("listed");
        // The Net list exists here and must be ignored, since only a workgroup installation reads
        // it.
        QTest::newRow("single user: PRJ list") << false << true << "Alpha";
        QTest::newRow("workgroup: Net list") << true << true << "Bravo";
        // A workgroup falls back on the PRJ list when the Net folder has none, instead of
        // reporting a missing list.
        QTest::newRow("workgroup without Net list: PRJ list") << true << false << "Alpha";
    }
    void list_folder()
    {
        QFETCH(bool, workgroup);
        QFETCH(bool, net_list);
        QFETCH(QString, listed);

        Installation setup;
        setup.add_project(QStringLiteral("Alpha"));
        setup.add_project(QStringLiteral("Bravo"));
        // Both projects exist in PRJ, but each list names only one of them, so the single name
        // returned tells which list was read: Alpha for PRJ, Bravo for Net.
        setup.write_list({{"0000001", "Alpha"}});
        if (net_list)
            setup.write_list({{"0000002", "Bravo"}}, true);
        UpdaterInstallation installation = setup.installation();
        installation.workgroup = workgroup;
        const UpdaterListing listing =
            CatalogUpdaterFiles(installation, setup.catalog(), QStringLiteral("Demo")).list_projects();
        QCOMPARE(names_of(listing.projects), QStringList{listed});
    }

    void missing_or_broken_list()
    {
        Installation setup;
        // Nothing has called write_list(), so the file is absent. That has a status of its own,
        // apart from a list that exists and cannot be parsed.
        QCOMPARE(setup.files().list_projects().status, UpdaterListing::Status::NoProjectList);
        // Two elements are opened and never closed, so the parser fails; the error must name the
        // file for the user to find it.
        QVERIFY(write_file(setup.prj() + QStringLiteral("Project.Dat.xml"), "<ProjectList><Project>"));
        const UpdaterListing listing = setup.files().list_projects();
        QCOMPARE(listing.status, UpdaterListing::Status::ReadError);
        QVERIFY2(listing.error.contains(QStringLiteral("Project.Dat.xml")), qPrintable(listing.error));
    }

    void projects_in_use_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("marked");
        QTest::newRow("2025 tells open projects") << 2025 << true;
        QTest::newRow("2024 cannot") << 2024 << false;
    }
    void projects_in_use()
    {
        QFETCH(int, version);
        QFETCH(bool, marked);

        // Both projects get a lock file, named "n", the number and ".lck", but only Bravo's is
        // locked. A file merely lying there must not mark a project, which Alpha checks.
        Installation setup;
        setup.add_project(QStringLiteral("Alpha"));
        setup.add_project(QStringLiteral("Bravo"));
        setup.write_list({{"0000001", "Alpha"}, {"0000002", "Bravo"}});
        QVERIFY(write_file(setup.prj() + QStringLiteral("n0000001.lck"), QByteArray()));
        QVERIFY(write_file(setup.prj() + QStringLiteral("n0000002.lck"), QByteArray()));
        HeldLock lock(setup.prj() + QStringLiteral("n0000002.lck"));
        QVERIFY(lock.held());

        const UpdaterListing listing = setup.files(version).list_projects();
        QCOMPARE(listing.projects.size(), 2);
        QCOMPARE(listing.projects.at(0).used, false);
        QCOMPARE(listing.projects.at(1).used, marked);

        // A project in use is never written; before 2025 it cannot be told apart.
        const QByteArray bravo = read_file(listing.projects.at(1).catalog_path);
        // The same projects are passed on with their marks. With version 2025 Bravo is named as
        // ignored and keeps its bytes; with 2024 use_checked is false, nothing is ignored, and
        // Bravo receives the new catalog although its lock is held.
        const UpdaterReport report =
            setup.files(version).update_projects(listing.projects, setup.display(), setup.path_file());
        QCOMPARE(report.use_checked, marked);
        QCOMPARE(report.ignored, marked ? QStringList{"Bravo"} : QStringList());
        QCOMPARE(read_file(listing.projects.at(1).catalog_path),
                 marked ? bravo : catalog_bytes(QStringLiteral("new")));
    }

    // ---- Update --------------------------------------------------------

    void normal_update()
    {
        Installation setup;
        // Alpha: earlier backups of each file; Vieux: an older layout without any backup folder.
        const QString alpha = setup.add_project(QStringLiteral("Alpha"));
        // The catalog's backups lie one level above its own folder, in "Xml/backup/", whereas the
        // side files have theirs in "TQE_settings/backup/" inside the catalog folder. The two
        // paths are therefore kept apart.
        const QString alpha_xml = setup.prj() + QStringLiteral("Alpha.prj/Xml/");
        QVERIFY(write_file(alpha_xml + QStringLiteral("backup/Demo.xml"), "previous"));
        QVERIFY(write_file(alpha_xml + QStringLiteral("backup/Demo - 01.xml"), "older"));
        QVERIFY(write_file(alpha + QStringLiteral("TQE_settings/backup/Demo_display.xml"), "previous display"));
        const QString vieux = setup.add_project(QStringLiteral("Vieux"), QStringLiteral("VUVUdurivi"));
        // Makes Vieux the project without a path file, to check that the update creates one.
        QVERIFY(QFile::remove(vieux + QStringLiteral("TQE_settings/Demo_path.ini")));
        setup.write_list({{"0000001", "Alpha"}, {"0000002", "Vieux"}});

        const CatalogUpdaterFiles files = setup.files();
        const UpdaterListing listing = files.list_projects();
        QCOMPARE(names_of(listing.projects), (QStringList{"Alpha", "Vieux"}));
        const UpdaterReport report = files.update_projects(listing.projects, setup.display(), setup.path_file());
        QVERIFY(report.errors.isEmpty());
        QVERIFY(report.ignored.isEmpty());
        QCOMPARE(report.updated, (QStringList{"Alpha", "Vieux"}));

        for (const QString& name : {QStringLiteral("Alpha"), QStringLiteral("Vieux")}) {
            const QString folder = name == QLatin1String("Alpha") ? alpha : vieux;
            const QString xml = setup.prj() + name + QStringLiteral(".prj/Xml/");
            QCOMPARE(read_file(folder + "Demo.xml"), read_file(setup.catalog()));
            QCOMPARE(read_file(folder + "TQE_settings/Demo_display.xml"), read_file(setup.display()));
            QCOMPARE(read_file(folder + "TQE_settings/Demo_path.ini"), read_file(setup.path_file()));
            // The replaced files are the newest backups.
            QCOMPARE(read_file(xml + "backup/Demo.xml"), catalog_bytes("old " + name));
            QCOMPARE(read_file(folder + "TQE_settings/backup/Demo_display.xml"),
                     "<Quillonet><Node name=\"old display " + name.toUtf8() + "\"/></Quillonet>\n");
            // No ".new" file stays beside the catalog once the update is done.
            QVERIFY(!QFileInfo::exists(folder + "Demo.xml.new"));
        }
        // Earlier copies move up one number.
        QCOMPARE(read_file(alpha_xml + "backup/Demo - 01.xml"), QByteArray("previous"));
        QCOMPARE(read_file(alpha_xml + "backup/Demo - 02.xml"), QByteArray("older"));
        QCOMPARE(read_file(alpha + "TQE_settings/backup/Demo_display - 01.xml"), QByteArray("previous display"));
        QCOMPARE(read_file(alpha + "TQE_settings/backup/Demo_path.ini"), QByteArray("{\n  \"user_data_path\": \"old Alpha\"\n}"));
        // A path file that did not exist is written, with nothing to back up.
        QVERIFY(!QFileInfo::exists(vieux + "TQE_settings/backup/Demo_path.ini"));
    }

    // A project's catalog or side file that is a link (to the user's notes,
    // to a named pipe, to nothing) or a named pipe is left as it is: the notes
    // keep their bytes, the pipe stays a pipe. A catalog of that kind is
    // named with its reason when the projects are listed, and in the error
    // line when it was put there after the list was made; a side file is
    // only logged.
    void project_links_left_alone_data()
    {
        // The reason column holds the start of the expected explanation, and is empty for side
        // files, for which neither the listing nor the report has a line.
        QTest::addColumn<QString>("relative");  // in the project's catalog folder
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("catalog, link to notes") << "Demo.xml" << "link to notes" << "un lien symbolique";
        QTest::newRow("catalog, dangling link") << "Demo.xml" << "dangling link" << "un lien symbolique";
        QTest::newRow("catalog, named pipe") << "Demo.xml" << "pipe" << "pas un fichier ordinaire : un tube nommé";
        QTest::newRow("display file, link to a pipe") << "TQE_settings/Demo_display.xml" << "link to a pipe" << "";
        QTest::newRow("display file, named pipe") << "TQE_settings/Demo_display.xml" << "pipe" << "";
        QTest::newRow("path file, link to notes") << "TQE_settings/Demo_path.ini" << "link to notes" << "";
        QTest::newRow("path file, dangling link") << "TQE_settings/Demo_path.ini" << "dangling link" << "";
    }
    void project_links_left_alone()
    {
        QFETCH(QString, relative);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const bool catalog = relative == QLatin1String("Demo.xml");
        Installation setup;
        const QString alpha = setup.add_project(QStringLiteral("Alpha"));
        setup.write_list({{"0000001", "Alpha"}});
        const QString notes = setup.prj() + "notes.txt";
        const QString fifo = setup.prj() + "fifo";
        QVERIFY(write_file(notes, "the user's notes"));
        QVERIFY(testsupport::make_special_file(fifo, testsupport::SpecialFile::Pipe));
        // The ordinary file goes first, since the link or pipe has to take its very path.
        QVERIFY(QFile::remove(alpha + relative));
        // The link's target depends on the kind: the pipe for "link to a pipe", the notes
        // otherwise. The last path, "gone", is never created and serves as the target of the
        // dangling link.
        QVERIFY(testsupport::make_in_the_way(alpha + relative, kind, kind == "link to a pipe" ? fifo : notes,
                                             setup.prj() + "gone"));
        // Records what lies at the path, in words such as "pipe", "nothing" or "link to" with the
        // target. Reading bytes would not do here: opening a pipe that nobody writes to blocks,
        // and reading a link gives the content of its target.
        const QString state = testsupport::entry_state(alpha + relative);

        const CatalogUpdaterFiles files = setup.files();
        const UpdaterListing listing = files.list_projects();
        QVector<UpdaterProject> projects = listing.projects;
        // With a catalog of that kind the listing drops the project, so there would be nothing to
        // update. The project is then added by hand, which reproduces a catalog replaced between
        // the listing and the update and checks that the update looks at the file again.
        if (catalog) {
            QVERIFY(projects.isEmpty());
            QCOMPARE(listing.skipped.size(), 1);
            QVERIFY2(listing.skipped.first().startsWith("Alpha : " + alpha + "Demo.xml : " + reason),
                     qPrintable(listing.skipped.first()));
            // Put there after the list was made.
            projects.append({QStringLiteral("Alpha"), QStringLiteral("0000001"), alpha + relative, false});
        } else {
            QVERIFY(listing.skipped.isEmpty());
        }
        // A side file that is left alone does not fail its project: Alpha is then updated with no
        // error. A catalog that is left alone gives one error line and no update.
        const UpdaterReport report = files.update_projects(projects, setup.display(), setup.path_file());
        QCOMPARE(report.updated, catalog ? QStringList() : QStringList{"Alpha"});
        QCOMPARE(report.errors.size(), catalog ? 1 : 0);
        if (catalog)
            QVERIFY2(report.errors.first().startsWith("Problème de sauvegarde du catalogue dans le prj : Alpha : " + alpha
                                                      + "Demo.xml : " + reason),
                     qPrintable(report.errors.first()));
        QCOMPARE(testsupport::entry_state(alpha + relative), state);
        QCOMPARE(read_file(notes), QByteArray("the user's notes"));
        QCOMPARE(testsupport::entry_state(fifo), QString("pipe"));
        // Writing through the dangling link would have created its target, so the absence of
        // "gone" shows that the link was not followed.
        QCOMPARE(testsupport::entry_state(setup.prj() + "gone"), QString("nothing"));
        if (!catalog)
            QCOMPARE(read_file(alpha + "Demo.xml"), read_file(setup.catalog()));
    }

    void opened_right_before_writing()
    {
        Installation setup;
        setup.add_project(QStringLiteral("Alpha"));
        const QString bravo = setup.add_project(QStringLiteral("Bravo"));
        setup.write_list({{"0000001", "Alpha"}, {"0000002", "Bravo"}});
        // The lock file exists from the start but nobody holds it, so the listing finds Bravo
        // free.
        QVERIFY(write_file(setup.prj() + QStringLiteral("n0000002.lck"), QByteArray()));
        const CatalogUpdaterFiles files = setup.files();
        const UpdaterListing listing = files.list_projects();
        QCOMPARE(listing.projects.size(), 2);
        QVERIFY(!listing.projects.at(1).used);

        // Tectora opens Bravo while the window is shown.
        const QMap<QString, QByteArray> before = [&] {
            // Takes every file under the catalog folder, hidden ones and subfolders included, with
            // its content. The loop after the update can then find any changed or removed file;
            // added backups are checked separately by their folders.
            QMap<QString, QByteArray> files_before;
            QDirIterator it(bravo, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                files_before.insert(path, read_file(path));
            }
            return files_before;
        }();
        HeldLock lock(setup.prj() + QStringLiteral("n0000002.lck"));
        // The listing still says that Bravo is not in use, so only a new look at the lock at the
        // time of writing can make it ignored.
        const UpdaterReport report = files.update_projects(listing.projects, setup.display(), setup.path_file());
        QCOMPARE(report.updated, QStringList{"Alpha"});
        QCOMPARE(report.ignored, QStringList{"Bravo"});
        // The check comes before the backup as well: a project that is ignored must not have its
        // backups rotated.
        QVERIFY(!QFileInfo::exists(setup.prj() + QStringLiteral("Bravo.prj/Xml/backup")));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(read_file(it.key()), it.value());
        QVERIFY(!QFileInfo::exists(bravo + QStringLiteral("TQE_settings/backup")));
    }

    void failure_in_the_middle_data()
    {
        QTest::addColumn<QString>("step");
        // The error line of the failed project, %1 its catalog folder, %2 its backup folder.
        QTest::addColumn<QString>("line");
        // The texts are compared in full with the report's single error line, so any change of
        // wording in the updater must be made here too. The first word of each row selects the
        // failure, either in failing_steps() or in the write fault.
        QTest::newRow("new file cannot be written")
            << "write" << "Problème de sauvegarde du catalogue dans le prj : Bravo : %1Demo.xml : disk full";
        QTest::newRow("old file cannot be backed up")
            << "backup" << "Problème de sauvegarde du catalogue dans le prj Bravo : backup failed in %2";
        QTest::newRow("new file cannot take its place")
            << "rename" << "Problème de sauvegarde du catalogue dans le prj : Bravo : %1Demo.xml : "
                           + platform::system_reason(EACCES);
        QTest::newRow("new file does not read back")
            << "garbled" << "Problème de sauvegarde du catalogue dans le prj : Bravo : %1Demo.xml : the new file does "
                            "not read back";
    }
    void failure_in_the_middle()
    {
        QFETCH(QString, step);
        QFETCH(QString, line);

        Installation setup;
        // Bravo stands between two sound projects: Alpha is done before the failure, and Charlie
        // shows that the loop goes on after it.
        setup.add_project(QStringLiteral("Alpha"));
        const QString bravo = setup.add_project(QStringLiteral("Bravo"));
        setup.add_project(QStringLiteral("Charlie"));
        setup.write_list({{"0000001", "Alpha"}, {"0000002", "Bravo"}, {"0000003", "Charlie"}});
        const QByteArray bravo_catalog = read_file(bravo + "Demo.xml");
        const QByteArray bravo_display = read_file(bravo + "TQE_settings/Demo_display.xml");
        // The system refuses the rename that puts a written file in its place.
        platform::set_write_fault([&](const QString& path, platform::WriteStep done) {
            // Returns the error number to simulate, and 0 to let the step pass. It gives EACCES
            // only in the "rename" row, at the rename step, for a path in Bravo's catalog folder,
            // so the other projects and rows are untouched.
            return step == "rename" && done == platform::WriteStep::Rename && path.startsWith(bravo) ? EACCES : 0;
        });
        // A failed check returns from the test at once, so the fault is cleared by a guard and not
        // by a last statement. The fault also refers to the local step and bravo; the guard is
        // declared after them and thus runs while they still exist.
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });

        const CatalogUpdaterFiles files = setup.files();
        const UpdaterListing listing = files.list_projects();
        UpdaterReport report;
        {
            // A failed backup tells the user itself.
            testsupport::ScriptedMessages boxes;
            report = files.update_projects(listing.projects, setup.display(), setup.path_file(),
                                           failing_steps(step, setup.prj() + QStringLiteral("Bravo.prj/")));
        }
        const QString backup = setup.prj() + "Bravo.prj/Xml/backup/";
        // Fills both places in the expected line; a line without "%2", or without "%1", is not
        // changed by that replacement.
        QCOMPARE(report.errors, QStringList{line.replace("%1", bravo).replace("%2", backup)});
        QCOMPARE(report.updated, (QStringList{"Alpha", "Charlie"}));
        // Bravo is included: whatever step failed, its catalog must still parse.
        for (const UpdaterProject& project : listing.projects)
            QVERIFY2(readable_catalog(project.catalog_path), qPrintable(project.catalog_path));
        // Bravo keeps its files, without a temporary file beside them.
        QCOMPARE(read_file(bravo + "Demo.xml"), bravo_catalog);
        QCOMPARE(read_file(bravo + "TQE_settings/Demo_display.xml"), bravo_display);
        // Only files are listed, so "TQE_settings" does not appear, while a leftover such as
        // "Demo.xml.new" would.
        QCOMPARE(QDir(bravo).entryList(QDir::Files | QDir::Hidden), QStringList{"Demo.xml"});
        QCOMPARE(read_file(setup.prj() + "Charlie.prj/Xml/Quillon/Demo.xml"), read_file(setup.catalog()));
    }

    void side_file_failure_keeps_the_project_updated()
    {
        Installation setup;
        const QString alpha = setup.add_project(QStringLiteral("Alpha"));
        setup.write_list({{"0000001", "Alpha"}});
        const QByteArray display = read_file(alpha + "TQE_settings/Demo_display.xml");
        const CatalogUpdaterFiles files = setup.files();
        // The failing folder is "TQE_settings/" and not the whole project, so the catalog itself
        // is written normally and only the writes of the two side files fail.
        const UpdaterReport report =
            files.update_projects(files.list_projects().projects, setup.display(), setup.path_file(),
                                  failing_steps(QStringLiteral("write"), alpha + QStringLiteral("TQE_settings/")));
        // A side file that could not be written gives no error line and the project still counts
        // as updated; the old display file stays in place.
        QVERIFY(report.errors.isEmpty());
        QCOMPARE(report.updated, QStringList{"Alpha"});
        QCOMPARE(read_file(alpha + "Demo.xml"), read_file(setup.catalog()));
        QCOMPARE(read_file(alpha + "TQE_settings/Demo_display.xml"), display);
    }

    void unreadable_open_catalog_writes_nothing()
    {
        Installation setup;
        const QString alpha = setup.add_project(QStringLiteral("Alpha"));
        setup.write_list({{"0000001", "Alpha"}});
        const CatalogUpdaterFiles files = setup.files();
        const UpdaterListing listing = files.list_projects();
        // Removed only after the listing, so the projects are known and the failure can come only
        // from reading the source.
        QVERIFY(QFile::remove(setup.catalog()));
        const UpdaterReport report = files.update_projects(listing.projects, setup.display(), setup.path_file());
        // The failure of the source has a field of its own, since it concerns no single project.
        // Neither the catalog nor the backups of Alpha may have been touched by then.
        QVERIFY(!report.source_error.isEmpty());
        QVERIFY(report.updated.isEmpty());
        QCOMPARE(read_file(alpha + "Demo.xml"), catalog_bytes("old Alpha"));
        QVERIFY(!QFileInfo::exists(setup.prj() + "Alpha.prj/Xml/backup"));
    }

    // ---- Window --------------------------------------------------------

    void window_on_the_sample();
    void window_remembers_per_catalog();
    void window_messages();
    void window_side_file_links_not_copied_data();
    void window_side_file_links_not_copied();
};

namespace {

// The window on a copy of the sample installation, with the demo catalog open.
struct WindowSetup {
    // The order of the members matters: they are destroyed in reverse, so the window goes before
    // the main window and the data objects whose pointers it was given, and the environment
    // holding the files goes last.
    apptest::AppEnv env;
    std::unique_ptr<TectoraDatas> tectora;
    std::unique_ptr<CatalogDatas> catalog;
    std::unique_ptr<QWidget> main_window;
    std::unique_ptr<CatalogUpdaterWidget> window;

    // Loads the sample installation, opens the demo catalog and builds the window without showing
    // it; each test calls update_show() itself, after preparing its files.
    explicit WindowSetup(int version = 2025)
    {
        tectora = std::make_unique<TectoraDatas>(QStringLiteral("FR"));
        tectora->version_tectora_current = QStringLiteral("2025");
        tectora->load_all_paths();
        if (tectora->tectora_paths && version != 2025) {
            // Only the version number changes, in a copy that replaces the shared paths; the
            // folders remain those of the 2025 sample. It has to happen before the window is built
            // and lists the projects.
            auto paths = std::make_shared<TectoraPaths>(*tectora->tectora_paths);
            paths->tectora_version_int = version;
            tectora->tectora_paths = paths;
        }
        catalog = std::make_unique<CatalogDatas>(tectora.get());
        catalog->catalog_define_paths(env.demo());
        main_window = std::make_unique<QWidget>();
        main_window->resize(1000, 700);
        window = std::make_unique<CatalogUpdaterWidget>(main_window.get(), tectora.get(), catalog.get());
    }
    QString prj() const { return env.sample() + QStringLiteral("2025/Data/PRJ/"); }
    // Children are found by object name, and a name that does not match gives a null pointer.
    // Renaming a child in the window therefore means renaming it in these three helpers and in the
    // button names the tests pass.
    QTableView* table() const { return window->findChild<QTableView*>(QStringLiteral("projects_table")); }
    QLineEdit* search() const { return window->findChild<QLineEdit*>(QStringLiteral("update_search")); }
    QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(QLatin1String(name)); }
    // The two sample projects that hold the demo catalog, one in each kind of catalog folder; the
    // second has an accented name, so paths outside ASCII are covered as well.
    QString dupont() const { return prj() + QStringLiteral("Maison Dupont.prj/Xml/Quillon/Demo.xml"); }
    QString tilleuls() const { return prj() + QStringLiteral("Résidence Les Tilleuls.prj/Xml/VUVUdurivi/Demo.xml"); }

    // Reads the filter model and not the source model, so it returns the rows that pass the
    // search, in the order shown.
    QStringList shown_names() const
    {
        QStringList names;
        for (int row = 0; row < window->projects_filter->rowCount(); ++row)
            names.append(window->projects_filter->index(row, 0).data().toString());
        return names;
    }
    QStringList selected_names() const
    {
        QStringList names;
        for (const QModelIndex& index : table()->selectionModel()->selectedRows(0))
            names.append(index.data().toString());
        // The selection does not come in a set order, so the names are sorted and expected lists
        // are written in alphabetical order whatever the table's sorting.
        names.sort();
        return names;
    }
    // Walks the filtered rows, so a project hidden by the search is not found and the selection
    // stays empty. Whole rows are selected, because selectedRows() returns only rows selected in
    // full.
    void select_only(const QString& name) const
    {
        QItemSelectionModel* selection = table()->selectionModel();
        selection->clearSelection();
        for (int row = 0; row < window->projects_filter->rowCount(); ++row) {
            if (window->projects_filter->index(row, 0).data().toString() == name)
                selection->select(window->projects_filter->index(row, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
};

}  // namespace

void TestCatalogUpdater::window_on_the_sample()
{
    WindowSetup setup;
    QVERIFY(setup.env.valid());
    // The paths are loaded from the sample; without them the checks below would have no
    // installation to list.
    QVERIFY(setup.tectora->tectora_paths);
    QVERIFY(setup.window->update_show());
    QVERIFY(setup.window->isVisible());
    QCOMPARE(setup.window->windowTitle(), QStringLiteral("Mettre à jour les catalogues"));
    // Ecole Jules Ferry has no catalog folder; all rows start selected.
    QCOMPARE(setup.shown_names(), (QStringList{"Maison Dupont", "Résidence Les Tilleuls"}));
    QCOMPARE(setup.selected_names(), (QStringList{"Maison Dupont", "Résidence Les Tilleuls"}));
    // The column with the catalog's path stays in the model, hidden from the user.
    QVERIFY(setup.table()->isColumnHidden(CatalogUpdaterWidget::col_save_chemin));
    QVERIFY(setup.button("update_launch")->isEnabled());

    // The search filters the names as a regular expression, without regard to case.
    setup.search()->setText(QStringLiteral("^r.sidence"));
    QCOMPARE(setup.shown_names(), QStringList{"Résidence Les Tilleuls"});
    setup.search()->clear();

    // Select all is on while there are rows to select, and selects them all.
    setup.window->select_none();
    // Launching needs a selection, selecting all needs only rows; the two buttons are checked
    // apart because they follow different conditions.
    QVERIFY(!setup.button("update_launch")->isEnabled());
    QVERIFY(setup.button("update_select")->isEnabled());
    setup.button("update_select")->click();
    QCOMPARE(setup.selected_names(), (QStringList{"Maison Dupont", "Résidence Les Tilleuls"}));
    QVERIFY(setup.button("update_launch")->isEnabled());
    setup.search()->setText(QStringLiteral("no such project"));
    QVERIFY(!setup.button("update_select")->isEnabled());
    setup.search()->clear();
    QVERIFY(setup.button("update_select")->isEnabled());
    // From here only one project is selected, so Maison Dupont must keep the bytes read just
    // below.
    setup.select_only(QStringLiteral("Résidence Les Tilleuls"));
    QVERIFY(setup.button("update_launch")->isEnabled());

    const QByteArray dupont = read_file(setup.dupont());
    {
        testsupport::ScriptedMessages boxes;
        // The answer is prepared before the update, because the message appears inside
        // update_action() and has to be answered there.
        boxes.answer(MessageButton::Ok);
        setup.window->update_action();
        QCOMPARE(boxes.calls().size(), 1);
        QCOMPARE(boxes.calls().first().message, QStringLiteral("Mise à jour de catalogues terminée"));
        QCOMPARE(boxes.calls().first().options.infos, QStringLiteral("catalogs_updated"));
        QCOMPARE(boxes.calls().first().titre, QStringLiteral("Mettre à jour les catalogues"));
    }
    // The window closes itself once the end message has been answered.
    QVERIFY(!setup.window->isVisible());
    QCOMPARE(read_file(setup.tilleuls()), read_file(setup.env.demo()));
    QCOMPARE(read_file(setup.dupont()), dupont);
    QVERIFY(QFileInfo::exists(setup.prj() + QStringLiteral("Résidence Les Tilleuls.prj/Xml/backup/Demo.xml")));
}

void TestCatalogUpdater::window_remembers_per_catalog()
{
    WindowSetup setup;
    QVERIFY(setup.window->update_show());
    setup.select_only(QStringLiteral("Maison Dupont"));
    // The descending order has the value 1 in Qt, which is the number the window keeps in "order"
    // and stores in its settings.
    setup.table()->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    QCOMPARE(setup.window->order, 1);
    // Only "Maison Dupont" contains an "o", so the selected row stays visible while the other one
    // is filtered out.
    setup.search()->setText(QStringLiteral("o"));
    // An entry of a catalog that no longer exists goes at the next close.
    nlohmann::ordered_json config = settings_read(update_config_file);
    config["/nulle/part/Ancien.xml"] = nlohmann::ordered_json::array({"/nulle/part/P.prj/Xml/Quillon/Ancien.xml"});
    QVERIFY(settings_save(update_config_file, config));
    setup.window->close();

    config = settings_read(update_config_file);
    // One entry is left, that of the open catalog. Its key is the catalog's full path, and its
    // value the list of project catalogs that were selected.
    QCOMPARE(config.size(), size_t(1));
    QCOMPARE(config[setup.env.demo().toStdString()], nlohmann::ordered_json::array({setup.dupont()}));
    const nlohmann::ordered_json settings = settings_read(update_setting_file);
    QCOMPARE(settings["catalog"].get<QString>(), setup.env.demo());
    QCOMPARE(settings["search"].get<QString>(), QStringLiteral("o"));
    QCOMPARE(settings["order"].get<int>(), 1);

    // Shown again: the remembered project only, sorted as it was, the search back.
    setup.search()->clear();
    QVERIFY(setup.window->update_show());
    QCOMPARE(setup.search()->text(), QStringLiteral("o"));
    QCOMPARE(setup.selected_names(), QStringList{"Maison Dupont"});
    setup.search()->clear();
    // Descending order puts "Résidence" before "Maison", the reverse of the first listing.
    QCOMPARE(setup.shown_names(), (QStringList{"Résidence Les Tilleuls", "Maison Dupont"}));

    // Closing with nothing selected keeps the remembered choice.
    setup.window->select_none();
    setup.window->close();
    QCOMPARE(settings_read(update_config_file)[setup.env.demo().toStdString()],
             nlohmann::ordered_json::array({setup.dupont()}));

    // Another catalog: no search restored, every project selected.
    setup.search()->setText(QStringLiteral("Maison"));
    // The copy has the same file name in another folder. The same projects therefore still match
    // it, but by its full path it is another catalog with nothing remembered.
    QVERIFY(testsupport::copy_file(setup.env.demo(), setup.env.sample() + "catalogs/Autre/Demo.xml"));
    setup.catalog->catalog_define_paths(setup.env.sample() + "catalogs/Autre/Demo.xml");
    QVERIFY(setup.window->update_show());
    // The text typed before stays in the field, and the stored "o" does not replace it because it
    // was saved for the other catalog.
    QCOMPARE(setup.search()->text(), QStringLiteral("Maison"));
    QCOMPARE(setup.selected_names(), QStringList{"Maison Dupont"});
    setup.search()->clear();
    // Selecting everything reaches only the rows that pass the search. Clearing the search brings
    // the second project back unselected.
    QCOMPARE(setup.selected_names(), QStringList{"Maison Dupont"});

    // A maximised window stores the size of its screen.
    setup.window->showMaximized();
    // The window system may take a moment to maximise the window, so the state is awaited; closing
    // too early would store the normal state.
    QTRY_VERIFY(setup.window->isMaximized());
    setup.window->close();
    const nlohmann::ordered_json maximised = settings_read(update_setting_file);
    QVERIFY(maximised["ismaximized_on"].get<bool>());
    // The screen's geometry is stored and not the window's own size, which would be smaller where
    // a panel or a title bar takes room.
    QCOMPARE(maximised["width"].get<int>(), setup.window->screen()->geometry().width());
    QCOMPARE(maximised["height"].get<int>(), setup.window->screen()->geometry().height());
}

void TestCatalogUpdater::window_messages()
{
    // Enter with nothing selected.
    {
        WindowSetup setup;
        QVERIFY(setup.window->update_show());
        setup.window->select_none();
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::Ok);
        // Enter in the table acts like the launch button, but also works with nothing selected,
        // when that button is off; the message then says that nothing was updated.
        QTest::keyClick(setup.table(), Qt::Key_Return);
        QCOMPARE(boxes.calls().size(), 1);
        QCOMPARE(boxes.calls().first().message, QStringLiteral("Aucun catalogue n'a été mis à jour."));
        QVERIFY(!setup.window->isVisible());
    }
    // A project in use at the time of the list is named in the ignored message.
    {
        WindowSetup setup;
        const QString lock = setup.prj() + QStringLiteral("n0000043.lck");
        // Number 43 is the sample's entry for Résidence Les Tilleuls, as the details checked below
        // show. The lock is taken before the window lists its projects.
        QVERIFY(write_file(lock, QByteArray()));
        HeldLock held(lock);
        QVERIFY(setup.window->update_show());
        const QByteArray tilleuls = read_file(setup.tilleuls());
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::Ok);
        setup.window->update_action();
        QCOMPARE(boxes.calls().first().message,
                 QStringLiteral("Certains catalogues ont été ignoré parce qu'ils sont en cours d'utilisation.\n"
                                "Tectora vous proposera de le mettre à jour"));
        QCOMPARE(boxes.calls().first().options.details.toStringList(), QStringList{"Résidence Les Tilleuls"});
        QCOMPARE(read_file(setup.tilleuls()), tilleuls);
        // All rows start selected, so the project that is free gets the new catalog in the same
        // run.
        QCOMPARE(read_file(setup.dupont()), read_file(setup.env.demo()));
    }
    // A project whose catalog is a named pipe is named, with the reason,
    // when the list is shown; a catalog replaced by a link once the list is
    // shown fails the update, and the message says why.
    {
        WindowSetup setup;
        QVERIFY(QFile::remove(setup.dupont()));
        // The pipe takes the place of the catalog before the window is shown, so this project is
        // reported by update_show() and not by the update.
        QVERIFY(testsupport::make_special_file(setup.dupont(), testsupport::SpecialFile::Pipe));
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::Ok);
        QVERIFY(setup.window->update_show());
        QCOMPARE(boxes.calls().size(), 1);
        QCOMPARE(boxes.calls().first().message,
                 QStringLiteral("Ces projets ne seront pas mis à jour : leur catalogue n'est pas un fichier ordinaire "
                                "(un lien ou un fichier spécial), il est laissé tel quel."));
        QVERIFY(boxes.calls().first().options.icone_avertissement);
        const QString skipped = boxes.calls().first().options.details.toString();
        QVERIFY2(skipped.startsWith("Maison Dupont : " + setup.dupont()
                                    + " : pas un fichier ordinaire : un tube nommé"),
                 qPrintable(skipped));
        // The other project can still be updated: the message is a warning and does not keep the
        // window from showing.
        QCOMPARE(setup.shown_names(), QStringList{"Résidence Les Tilleuls"});

        const QString notes = setup.env.sample() + "notes.txt";
        QVERIFY(write_file(notes, "the user's notes"));
        QVERIFY(QFile::remove(setup.tilleuls()));
        // The link appears after the listing, so the window still offers the project and the
        // failure shows up only at the update.
        QVERIFY(testsupport::make_link(setup.tilleuls(), notes));
        boxes.answer(MessageButton::Ok);
        setup.window->update_action();
        // The same ScriptedMessages covers both steps, so the error message is the second call and
        // is read at index 1.
        QCOMPARE(boxes.calls().size(), 2);
        QCOMPARE(boxes.calls().at(1).message, QStringLiteral("Une erreur est survenue."));
        const QString details = boxes.calls().at(1).options.details.toString();
        QVERIFY2(details.contains("Résidence Les Tilleuls : " + setup.tilleuls() + " : un lien symbolique"),
                 qPrintable(details));
        QCOMPARE(read_file(notes), QByteArray("the user's notes"));
        QCOMPARE(testsupport::entry_state(setup.dupont()), QString("pipe"));
    }
    // Before 2025, the end message says that open projects could not be told.
    {
        // The files are those of the 2025 sample; only the version number differs, which is enough
        // to change the end message.
        WindowSetup setup(2024);
        QVERIFY(setup.window->update_show());
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::Ok);
        setup.window->update_action();
        // The usual end message comes first, followed by an empty line and the added remark, so
        // only the start and one part of the remark are compared.
        QVERIFY(boxes.calls().first().message.startsWith(QStringLiteral("Mise à jour de catalogues terminée\n\n")));
        QVERIFY(boxes.calls().first().message.contains(QStringLiteral("antérieures à 2025")));
    }
    // No project list, or no project holding the catalog: the window stays hidden.
    {
        WindowSetup setup;
        // Removed before showing, so update_show() tells the user, returns false and leaves the
        // window hidden.
        QVERIFY(QFile::remove(setup.prj() + QStringLiteral("Project.Dat.xml")));
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::Ok);
        QVERIFY(!setup.window->update_show());
        QCOMPARE(boxes.calls().first().message, QStringLiteral("Project.Dat.xml n'a pas été trouvé"));
        QVERIFY(!setup.window->isVisible());
    }
    {
        WindowSetup setup;
        // No sample project has a file called "Seul.xml", so the list is read without error and
        // comes out empty, which has its own message.
        QVERIFY(testsupport::copy_file(setup.env.demo(), setup.env.sample() + "catalogs/Seul.xml"));
        setup.catalog->catalog_define_paths(setup.env.sample() + "catalogs/Seul.xml");
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::Ok);
        QVERIFY(!setup.window->update_show());
        QCOMPARE(boxes.calls().first().message, QStringLiteral("Aucun projet n'utilise ce catalogue."));
    }
}

// The open catalog's display or path file is a link to a file of the
// user's: it is not read, so the projects do not get the user's file, and
// the file stays as it was.
void TestCatalogUpdater::window_side_file_links_not_copied_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("display file") << "Demo_display.xml";
    QTest::newRow("path file") << "Demo_path.ini";
}

void TestCatalogUpdater::window_side_file_links_not_copied()
{
    QFETCH(QString, name);
    WindowSetup setup;
    const QString notes = setup.env.sample() + QStringLiteral("notes.txt");
    QVERIFY(testsupport::write_file(notes, "the user's notes"));
    // The side file belongs to the open catalog, the source of the copy, unlike in
    // project_links_left_alone() where the link stands in a project.
    const QString side = setup.env.sample() + QStringLiteral("catalogs/TQE_settings/") + name;
    QVERIFY(QFile::remove(side));
    QVERIFY(testsupport::make_link(side, notes));
    const QString copied = QFileInfo(setup.tilleuls()).path() + QStringLiteral("/TQE_settings/") + name;
    // Taken before the update and compared after it, so the check holds whether or not the project
    // has such a side file to begin with.
    const QString before = testsupport::entry_state(copied);
    QVERIFY(setup.window->update_show());
    setup.select_only(QStringLiteral("Résidence Les Tilleuls"));
    {
        testsupport::ScriptedMessages boxes;
        boxes.answer(MessageButton::Ok);
        setup.window->update_action();
        // A side file of the source that is skipped does not count as a failure: the catalog is
        // copied and the end message is the usual one.
        QCOMPARE(boxes.calls().first().message, QStringLiteral("Mise à jour de catalogues terminée"));
    }
    QCOMPARE(read_file(setup.tilleuls()), read_file(setup.env.demo()));
    QCOMPARE(testsupport::entry_state(copied), before);
    QCOMPARE(read_file(notes), QByteArray("the user's notes"));
    // The link must still be a link to the notes: replacing it with a regular file would also
    // leave the notes unchanged, and the check of their bytes alone would miss that.
    QCOMPARE(testsupport::entry_state(side), "link to " + notes);
}

// Creates the application object that the window tests need and runs the test class. The class is
// declared in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(TestCatalogUpdater)
#include "test_catalog_updater.moc"
