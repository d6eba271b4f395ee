/*
 * Checks the platform helpers against real files in temporary folders: path translation, the probe
 * for a file another holder has open, the move to trash, identity, clock and session naming. The
 * trash slots set up a TestHome before asking QStandardPaths for the data home, so the trash they
 * look into lies under the test's own folder. They build a state on disk, make one call, then
 * compare both what moved and what had to stay untouched. Replaceable functions (trash, top
 * folder, clock) are captured by reference to locals, so each is set back to empty before those
 * locals go.
 */
#include "platform/paths.h"
#include "platform/services.h"
#include "support/pipe_watch.h"
#include "support/test_env.h"
#include "support/unusual_files.h"

#include <QDir>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

// QtTest calls the private slots as test functions. One whose name ends in _data runs first and
// supplies the rows that the slot of the same name fetches, so a column's name and type must agree
// in both.
class TestServices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only the resolve calls depend on files made here. The conversions further down use paths the
    // test never creates, so they have to work from the text alone.
    void case_insensitive_lookup()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + "/";
        QDir().mkpath(root + "STD/Asw");
        testsupport::write_file(root + "STD/Asw/attrib_209.asw", "1|a");
        // Xml and xml must be two separate files, which takes a file system that tells case apart.
        // Asked for STD/Xml, the exact name wins; asked for STD/XML, both match equally and
        // neither is chosen.
        testsupport::write_file(root + "STD/Xml", "");
        testsupport::write_file(root + "STD/xml", "");

        // Exact first, then a unique match without regard to case.
        QCOMPARE(platform::resolve_case_insensitive(root + "std/asw/ATTRIB_209.ASW"), root + "STD/Asw/attrib_209.asw");
        QCOMPARE(platform::resolve_case_insensitive(root + "Std\\asw\\"), root + "STD/Asw/");
        QCOMPARE(platform::resolve_case_insensitive(root + "STD/Xml"), root + "STD/Xml");
        // Two names differing only by case are ambiguous: the path is left alone.
        QCOMPARE(platform::resolve_case_insensitive(root + "STD/XML"), root + "STD/XML");
        // The result ends in exactly one slash whatever came in: none is added to, as in C:\a\b,
        // and two are reduced to one, as in /a//.
        QCOMPARE(platform::with_trailing_slash("C:\\a\\b"), QString("C:/a/b/"));
        QCOMPARE(platform::with_trailing_slash("/a//"), QString("/a/"));
        // This conversion swaps separators and nothing else; the drive letter and the closing
        // separator pass through.
        QCOMPARE(platform::to_windows("C:/a/b/"), QString("C:\\a\\b\\"));
        // Full paths in the host's drive form: this system's root is drive Z:, there and back.
        QCOMPARE(platform::to_windows_drive("/srv/t/a.surf"), QString("Z:\\srv\\t\\a.surf"));
        // A relative path has no root to express, so it gets no Z: and only its separators change.
        QCOMPARE(platform::to_windows_drive("Wood/a.surf"), QString("Wood\\a.surf"));
        // The drive letter is matched without regard to case, and Z: disappears because what
        // follows it already starts at the root.
        QCOMPARE(platform::from_windows_drive("z:\\srv\\t\\a.surf"), QString("/srv/t/a.surf"));
        // Only Z: stands for the local root. Another drive has no local equivalent, so its letter
        // is kept and just the separators are turned.
        QCOMPARE(platform::from_windows_drive("C:\\t\\a.surf"), QString("C:/t/a.surf"));
        // Paths stored in host files: relative ones are taken from the holding file's folder.
        QCOMPARE(platform::host_path("..\\Data\\", "/s/2025/Etc/"), QString("/s/2025/Data/"));
        // An absolute path ignores the holding folder, while one made only of blanks gives an
        // empty string rather than that folder itself.
        QCOMPARE(platform::host_path("/abs/Prj", "/s/"), QString("/abs/Prj"));
        QCOMPARE(platform::host_path("  ", "/s/"), QString());
    }

    void held_open_probe_does_not_change_the_file()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/p.lck";
        testsupport::write_file(path, "content");
        QVERIFY(!platform::is_file_held_open(path));
        // A flock lock belongs to the open file description, not to the process. A descriptor
        // opened here can therefore play the other program without a child process being started.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        // LOCK_NB makes a refusal return at once instead of blocking the test; 0 means the
        // exclusive lock was really obtained, without which the next check would prove nothing.
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        QVERIFY(platform::is_file_held_open(path));
        ::close(fd);
        // Closing the only descriptor of that description released the lock, so the same file now
        // counts as free. A missing file counts as not held too, rather than as an error.
        QVERIFY(!platform::is_file_held_open(path));
        QVERIFY(!platform::is_file_held_open(dir.path() + "/missing"));
        QCOMPARE(testsupport::read_file(path), QByteArray("content"));
    }

    // A pipe (a workbook's name given to a pipe) is never held: the probe
    // neither waits for a writer nor touches it.
    void held_open_probe_never_waits_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("named pipe") << false;
        QTest::newRow("link to a named pipe") << true;
    }
    void held_open_probe_never_waits()
    {
        QFETCH(bool, link);
        QTemporaryDir dir;
        const QString fifo = dir.path() + "/fifo";
        QVERIFY(testsupport::make_special_file(fifo, testsupport::SpecialFile::Pipe));
        // The second row probes the pipe through a link carrying a workbook's name, so neither the
        // name nor the link may hide that a pipe lies behind it.
        const QString path = link ? dir.path() + "/Export.xlsx" : fifo;
        if (link)
            QVERIFY(testsupport::make_link(path, fifo));
        bool held = false;
        // Opening a pipe for reading normally blocks until a writer comes, so the probe runs under
        // a watch. The text returned is empty when nothing was late, and it is checked before the
        // probe's answer.
        const QString late = testsupport::late_on_pipes({fifo}, [&] { held = platform::is_file_held_open(path); });
        QVERIFY2(late.isEmpty(), qPrintable(late));
        QVERIFY(!held);
        QCOMPARE(testsupport::entry_state(fifo), QString("pipe"));
    }

    void trash_moves_the_file_and_reports_failures()
    {
        testsupport::TestHome home;
        const QString path = home.path() + "old.xml";
        testsupport::write_file(path, "x");
        QString error;
        QVERIFY2(platform::move_to_trash(path, &error), qPrintable(error));
        QVERIFY(!QFile::exists(path));
        // The file has already gone, so the same call now has to fail and say why. This is the
        // failing half of the contract: false together with a non-empty error.
        QVERIFY(!platform::move_to_trash(path, &error));
        QVERIFY(!error.isEmpty());

        QStringList seen;
        // With a replacement set, the move is handed over entirely: /nowhere does not have to
        // exist, and the replacement's answer is the result. The lambda holds a reference to seen,
        // so it is removed again before the slot ends.
        platform::set_trash_function([&](const QString& p, QString*) { seen << p; return true; });
        QVERIFY(platform::move_to_trash("/nowhere"));
        platform::set_trash_function({});
        QCOMPARE(seen, QStringList({"/nowhere"}));
    }

    // A home without ~/.local/share: the trash is made there, and nothing
    // lands in the working folder.
    void trash_in_a_fresh_home_stays_in_the_data_home()
    {
        testsupport::TestHome home;
        const QString data_home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QVERIFY(data_home.startsWith(home.path()));
        // A precondition of the case: if the data home already existed, the test would no longer
        // show that the move creates it.
        QVERIFY(!QFileInfo::exists(data_home));
        QTemporaryDir work;
        const QString previous = QDir::currentPath();
        // The working folder becomes an empty one, so a trash path wrongly built as relative would
        // leave a visible files or info folder there.
        QVERIFY(QDir::setCurrent(work.path()));
        const QString path = home.path() + "settings.ini";
        testsupport::write_file(path, "{}");
        QString error;
        // The result is kept rather than checked on the spot, because a failing QVERIFY returns
        // from the slot at once and would leave the process in a working folder about to be
        // deleted.
        const bool moved = platform::move_to_trash(path, &error);
        QDir::setCurrent(previous);
        QVERIFY2(moved, qPrintable(error));
        QVERIFY(!QFile::exists(path));
        // A trashed file makes a pair: the content under files, and a record of the same name plus
        // .trashinfo under info. Both have to be present.
        QVERIFY(QFile::exists(data_home + "/Trash/files/settings.ini"));
        QVERIFY(QFile::exists(data_home + "/Trash/info/settings.ini.trashinfo"));
        QVERIFY(!QFileInfo::exists(work.path() + "/files"));
        QVERIFY(!QFileInfo::exists(work.path() + "/info"));
    }

    // A file on another file system goes to that file system's trash only
    // when it is a real folder of the user's; a planted link there never
    // receives anything, and the home trash takes the file instead.
    void trash_of_another_file_system_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("trash");  // where the file lands: "home" or a folder under the top
        const QString uid = QString::number(::getuid());
        QTest::newRow("no trash yet") << "" << ".Trash-" + uid;
        QTest::newRow("own top trash") << "own" << ".Trash-" + uid;
        QTest::newRow("shared trash with the sticky bit") << "shared" << ".Trash/" + uid;
        // The next two rows show the first fallback: a .Trash that lacks the sticky bit or is a
        // link is passed over for the user's own .Trash-<uid> on the same file system.
        QTest::newRow("shared trash without the sticky bit") << "shared, not sticky" << ".Trash-" + uid;
        QTest::newRow("shared trash is a link") << "shared link" << ".Trash-" + uid;
        // The remaining rows show the second fallback: with no .Trash present and .Trash-<uid>
        // unusable, the file leaves its file system for the home trash. A link one level down, at
        // files, is enough to rule the folder out.
        QTest::newRow("top trash is a link to another folder") << "link" << "home";
        QTest::newRow("top trash is a dangling link") << "dangling link" << "home";
        QTest::newRow("its files folder is a link") << "files link" << "home";
        QTest::newRow("top trash is a named pipe") << "pipe" << "home";
    }
    void trash_of_another_file_system()
    {
        QFETCH(QString, setup);
        QFETCH(QString, trash);
        testsupport::TestHome home;
        QTemporaryDir top_dir;
        const QString top = top_dir.path() + "/";
        const QString uid = QString::number(::getuid());
        // Stands for a folder that is not the trash's to use. The planted links lead into it, and
        // its listing must be the same after the move.
        const QString other = top + "someone_else/";
        QVERIFY(QDir().mkpath(other));
        if (setup == "own")
            QVERIFY(QDir().mkpath(top + ".Trash-" + uid + "/files") && QDir().mkpath(top + ".Trash-" + uid + "/info"));
        else if (setup.startsWith("shared")) {
            // For the shared link the real folder lies inside other and .Trash only points to it.
            // It gets the sticky bit as well, so being a link is the one thing that disqualifies
            // it.
            const QString shared = setup == "shared link" ? other + "shared" : top + ".Trash";
            QVERIFY(QDir().mkpath(shared));
            // The mode is set explicitly because the one mkpath gives depends on the umask and has
            // no sticky bit; 01777 is the usual mode of a folder shared by all users.
            if (setup != "shared, not sticky")
                QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
            if (setup == "shared link")
                QVERIFY(testsupport::make_link(top + ".Trash", shared));
        } else if (setup == "link")
            QVERIFY(testsupport::make_link(top + ".Trash-" + uid, other));
        else if (setup == "dangling link")
            QVERIFY(testsupport::make_link(top + ".Trash-" + uid, other + "gone"));
        else if (setup == "files link") {
            // Here .Trash-<uid> and its info are real folders and only files is a link, so a check
            // limited to the top folder would miss it.
            QVERIFY(QDir().mkpath(top + ".Trash-" + uid + "/info"));
            QVERIFY(testsupport::make_link(top + ".Trash-" + uid + "/files", other));
        } else if (setup == "pipe")
            QVERIFY(testsupport::make_special_file(top + ".Trash-" + uid, testsupport::SpecialFile::Pipe));
        const auto other_state = [&] {
            // QDir::System is needed for dangling links and special files to be listed; without it
            // such an entry appearing here would go unnoticed.
            return QDir(other).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList other_before = other_state();
        // The listing of other does not go into subfolders, so the folder behind the shared link
        // needs its own before and after comparison.
        const QStringList shared_before =
            setup == "shared link" ? QDir(other + "shared").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                                   : QStringList();

        QVERIFY(QDir().mkpath(top + "Catalogues/backup"));
        const QString path = top + "Catalogues/backup/Cat - 26.xml";
        QVERIFY(testsupport::write_file(path, "oldest copy"));
        // Whatever path is asked about, the temporary folder is given as the top of its file
        // system, which lets an ordinary folder play a separate mount.
        platform::set_trash_top_folder([&](const QString&) { return top_dir.path(); });
        // The guard is declared after top_dir and so runs before it is destroyed, also when a
        // failed check leaves the slot early; the stored lambda never outlives what it refers to.
        const auto restore = qScopeGuard([] { platform::set_trash_top_folder({}); });
        QString error;
        QVERIFY2(platform::move_to_trash(path, &error), qPrintable(error));

        QCOMPARE(testsupport::entry_state(path), QString("nothing"));
        QCOMPARE(other_state(), other_before);
        if (setup == "shared link")
            QCOMPARE(QDir(other + "shared").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), shared_before);
        const QString data_home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString folder = trash == "home" ? data_home + "/Trash/" : top + trash + "/";
        QCOMPARE(testsupport::entry_state(folder + "files/Cat - 26.xml"), QString("file: oldest copy"));
        const QByteArray info = testsupport::read_file(folder + "info/Cat - 26.xml.trashinfo");
        // The top trash names the file from its top folder, the home trash in full.
        const QByteArray named = trash == "home" ? QFile::encodeName(path).toPercentEncoding("/")
                                                 : QByteArray("Catalogues/backup/Cat%20-%2026.xml");
        // Only the text up to DeletionDate= is compared, since the date varies. The path is
        // percent-encoded with its slashes kept: Cat - 26.xml is recorded as Cat%20-%2026.xml.
        QVERIFY2(info.startsWith("[Trash Info]\nPath=" + named + "\nDeletionDate="), info.constData());
        if (setup == "pipe")
            QCOMPARE(testsupport::entry_state(top + ".Trash-" + uid), QString("pipe"));
    }

    // The trash is chosen by where the file really lies: a folder link on
    // the way to another file system's folder (the catalog folder, its
    // backup folder, a folder higher up, a relative link) leads to that file
    // system's top trash, named from its top; a link on it leading back to
    // the home's file system, to the home trash. The top folder is asked of
    // the file's real path; "drive/" stands for another file system's mount.
    void trash_of_the_real_location_data()
    {
        QTest::addColumn<QString>("link");     // a link made in the test folder
        QTest::addColumn<QString>("target");   // what it leads to
        QTest::addColumn<QString>("given");    // the path handed to the trash
        QTest::addColumn<QString>("real");     // where the file really lies
        QTest::addColumn<QString>("trash");    // "drive" or "home"
        const QString on_drive = "drive/projects/backup/Cat - 26.xml";
        QTest::newRow("no link") << "" << "" << on_drive << on_drive << "drive";
        QTest::newRow("catalog folder is a link")
            << "home/projects" << "@/drive/projects" << "home/projects/backup/Cat - 26.xml" << on_drive << "drive";
        QTest::newRow("backup folder is a link")
            << "home/projects/backup" << "@/drive/projects/backup" << "home/projects/backup/Cat - 26.xml" << on_drive
            << "drive";
        QTest::newRow("a folder higher up is a link")
            << "home/work" << "@/drive" << "home/work/projects/backup/Cat - 26.xml" << on_drive << "drive";
        // The target is resolved from the folder holding the link: from home, ../drive/projects
        // leads to drive/projects under the test's root.
        QTest::newRow("relative link") << "home/projects" << "../drive/projects" << "home/projects/backup/Cat - 26.xml"
                                       << on_drive << "drive";
        // The reverse case: the given path starts with drive/ but the file lies under home/, so
        // judging by the path's beginning would pick the wrong trash.
        QTest::newRow("a link on the drive leading home")
            << "drive/projects/backup" << "@/home/projects/backup" << "drive/projects/backup/Cat - 26.xml"
            << "home/projects/backup/Cat - 26.xml" << "home";
    }
    void trash_of_the_real_location()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(QString, given);
        QFETCH(QString, real);
        QFETCH(QString, trash);
        testsupport::TestHome home;
        QTemporaryDir dir;
        // The temporary folder may itself be reached through a link. The canonical form is needed
        // because the paths below are compared with the real ones the move works out.
        const QString root = QDir(dir.path()).canonicalPath() + "/";
        const QString drive = root + "drive";
        QVERIFY(QDir().mkpath(QFileInfo(root + real).path()));
        // A leading @/ stands for the test's root, unknown when the rows are written. For
        // @/drive/projects, mid(2) leaves drive/projects, which is put after the root; a relative
        // target is used as it is.
        const QString leads_to = target.startsWith('@') ? root + target.mid(2) : target;
        if (!link.isEmpty()) {
            // Only the link's parent is created. The link's own name must stay free, otherwise a
            // real folder would stand where the link has to go.
            QVERIFY(QDir().mkpath(QFileInfo(root + link).path()));
            QVERIFY(testsupport::make_link(root + link, leads_to));
        }
        QVERIFY(testsupport::write_file(root + real, "oldest copy"));
        QStringList asked;
        platform::set_trash_top_folder([&](const QString& path) {
            asked << path;
            // The slash after drive keeps a neighbour whose name merely begins the same way from
            // matching. An empty answer means no top folder is known, and the home trash is then
            // expected.
            return path.startsWith(drive + "/") ? drive : QString();
        });
        const auto restore = qScopeGuard([] { platform::set_trash_top_folder({}); });

        QString error;
        QVERIFY2(platform::move_to_trash(root + given, &error), qPrintable(error));

        // One question, with the real path: the list would differ if the given path were asked
        // about, or if the question were put twice.
        QCOMPARE(asked, QStringList{root + real});
        QCOMPARE(testsupport::entry_state(root + real), QString("nothing"));
        if (!link.isEmpty())
            QCOMPARE(testsupport::entry_state(root + link), "link to " + leads_to);
        const QString data_home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString uid = QString::number(::getuid());
        const QString folder = trash == "home" ? data_home + "/Trash/" : drive + "/.Trash-" + uid + "/";
        QCOMPARE(testsupport::entry_state(folder + "files/Cat - 26.xml"), QString("file: oldest copy"));
        // Named from the drive's top, or in full: its real place, where a restore puts it back.
        const QByteArray named = trash == "home" ? QFile::encodeName(root + real).toPercentEncoding("/")
                                                 : QByteArray("projects/backup/Cat%20-%2026.xml");
        const QByteArray info = testsupport::read_file(folder + "info/Cat - 26.xml.trashinfo");
        QVERIFY2(info.startsWith("[Trash Info]\nPath=" + named + "\nDeletionDate="), info.constData());
        // The trash not chosen must show no trace: no .Trash-<uid> made on the drive, or nothing
        // in the home trash's files.
        if (trash == "home")
            QCOMPARE(testsupport::entry_state(drive + "/.Trash-" + uid), QString("nothing"));
        else
            QVERIFY(QDir(data_home + "/Trash/files").isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // A copy set aside under a hidden name goes to the trash under the name
    // its series gave it, in the trash and in the place a restore puts it back.
    void trash_under_another_name()
    {
        testsupport::TestHome home;
        const QString backup = home.path() + "Catalogues/backup/";
        QVERIFY(testsupport::write_file(backup + ".out - 25.xml", "oldest copy"));
        // The name the copy is trashed under is already taken in its old folder. That file must
        // neither be moved in its stead nor be overwritten.
        QVERIFY(testsupport::write_file(backup + "out - 25.xml", "kept copy"));
        QString error;
        QVERIFY2(platform::move_to_trash(backup + ".out - 25.xml", &error, "out - 25.xml"), qPrintable(error));
        QCOMPARE(testsupport::entry_state(backup + ".out - 25.xml"), QString("nothing"));
        QCOMPARE(testsupport::entry_state(backup + "out - 25.xml"), QString("file: kept copy"));
        const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/";
        // Exactly one entry, hidden ones included: the dotted name must not appear, and no number
        // is added, since the file of the same name is in the backup folder and not in the trash.
        QCOMPARE(QDir(trash + "files").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"out - 25.xml"});
        QCOMPARE(testsupport::entry_state(trash + "files/out - 25.xml"), QString("file: oldest copy"));
        const QByteArray info = testsupport::read_file(trash + "info/out - 25.xml.trashinfo");
        const QByteArray named =
            QFile::encodeName(QDir(backup).canonicalPath() + "/out - 25.xml").toPercentEncoding("/");
        QVERIFY2(info.startsWith("[Trash Info]\nPath=" + named + "\nDeletionDate="), info.constData());
    }

    // The home trash, its "files" and its "info" are used only as real
    // folders of the user's. A link (to a folder of the test's own, or to
    // nothing), a named pipe or another user's folder at any of them keeps
    // the file where it is, with a line naming the place and the reason;
    // what stands there and what a link leads to stay as they were.
    void home_trash_used_only_as_the_users_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QList<QPair<QString, QString>> kinds = {
            {"link", "un lien symbolique : non suivi, pas utilisé comme corbeille"},
            {"dangling link", "un lien symbolique : non suivi, pas utilisé comme corbeille"},
            {"pipe", "pas un dossier : un tube nommé, pas utilisé comme corbeille"},
            {"other owner", "appartient à un autre utilisateur (uid 65534), pas utilisé comme corbeille"},
        };
        // Three places by four kinds give twelve rows. The reasons are compared with the program's
        // French messages word for word, so a change of wording there has to be made here too.
        for (const QString place : {"Trash", "Trash/files", "Trash/info"}) {
            for (const auto& kind : kinds)
                QTest::newRow(qPrintable(place + ", " + kind.first)) << place << kind.first << kind.second;
        }
    }
    void home_trash_used_only_as_the_users()
    {
        QFETCH(QString, place);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // Changing a folder's owner takes root's rights, so these three rows are skipped for an
        // ordinary user.
        if (kind == "other owner" && ::getuid() != 0)
            QSKIP("only root can give a folder to another user");
        testsupport::TestHome home;
        QTemporaryDir own_dir;
        const QString own = own_dir.path() + "/folder";
        QVERIFY(QDir().mkpath(own));
        // Fixes the mode whatever the umask, so that a changed mode on the link's target can be
        // detected at the end.
        QVERIFY(::chmod(QFile::encodeName(own).constData(), 0755) == 0);
        const QString data_home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QVERIFY(data_home.startsWith(home.path()));
        QVERIFY(QDir().mkpath(data_home + "/Trash/files"));
        if (place != "Trash/files")
            QVERIFY(QDir().mkpath(data_home + "/Trash/info"));
        const QString at = data_home + "/" + place;
        // Frees the place under test. For Trash this removes the whole tree; for files or info
        // only that folder goes, and the Trash above it stays a real folder of the user's.
        if (QFileInfo(at).isDir())
            QVERIFY(QDir(at).removeRecursively());
        if (kind == "other owner") {
            QVERIFY(QDir().mkpath(at));
            QVERIFY(::chown(QFile::encodeName(at).constData(), 65534, 65534) == 0);
        } else {
            QVERIFY(testsupport::make_in_the_way(at, kind, own, own_dir.path() + "/gone"));
        }
        const QString before = testsupport::entry_state(at);
        const QString path = home.path() + "Cat - 26.xml";
        QVERIFY(testsupport::write_file(path, "oldest copy"));

        QString error;
        // Starts as true so that the refusal checked below must come from the call itself.
        bool moved = true;
        const QString late = testsupport::late_on_pipes({at}, [&] { moved = platform::move_to_trash(path, &error); });
        QVERIFY2(late.isEmpty(), qPrintable(late));
        QVERIFY(!moved);
        QCOMPARE(testsupport::entry_state(path), QString("file: oldest copy"));
        // The message starts with the file that stayed and also names the exact place refused with
        // its reason, so the user can tell which of the three folders is at fault.
        QVERIFY2(error.startsWith(path + " : ") && error.contains(at + " : " + reason), qPrintable(error));
        QCOMPARE(testsupport::entry_state(at), before);
        const auto entries = [](const QString& folder) {
            return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        QCOMPARE(entries(own), QStringList());
        struct stat own_status {};
        QVERIFY(::stat(QFile::encodeName(own).constData(), &own_status) == 0);
        // The mask 07777 drops the file type bits from st_mode and leaves the permissions with the
        // setuid, setgid and sticky bits.
        QCOMPARE(own_status.st_mode & 07777, mode_t(0755));
        QCOMPARE(testsupport::entry_state(own_dir.path() + "/gone"), QString("nothing"));
        if (kind == "other owner") {
            QCOMPARE(entries(at), QStringList());
            QCOMPARE(QFileInfo(at).ownerId(), 65534u);
        }
    }

    // A link or a special file is never trashed, nor what a link leads to;
    // a name already in the trash gets another.
    void trash_takes_only_files_and_folders()
    {
        testsupport::TestHome home;
        const QString folder = home.path();
        QVERIFY(testsupport::write_file(folder + "notes.txt", "the user's notes"));
        // The link leads to a real file beside it, so following it would move or alter the notes,
        // whose content is checked after the loop.
        QVERIFY(testsupport::make_link(folder + "Cat - 26.xml", "notes.txt"));
        QVERIFY(testsupport::make_link(folder + "dangling.xml", "gone.xml"));
        QVERIFY(testsupport::make_special_file(folder + "pipe.xml", testsupport::SpecialFile::Pipe));
        for (const QString& name : QStringList{"Cat - 26.xml", "dangling.xml", "pipe.xml"}) {
            const QString before = testsupport::entry_state(folder + name);
            QString error;
            QVERIFY(!platform::move_to_trash(folder + name, &error));
            QVERIFY2(error.contains(name == "pipe.xml" ? "un tube nommé" : "un lien symbolique"), qPrintable(error));
            QCOMPARE(testsupport::entry_state(folder + name), before);
        }
        QCOMPARE(testsupport::entry_state(folder + "notes.txt"), QString("file: the user's notes"));
        // Both rounds use the same name. The first keeps a.log; the second finds it taken and
        // becomes a.log (2), the number coming after the extension, with a matching info record.
        for (const char* bytes : {"first", "second"}) {
            QVERIFY(testsupport::write_file(folder + "a.log", bytes));
            QString error;
            QVERIFY2(platform::move_to_trash(folder + "a.log", &error), qPrintable(error));
        }
        const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/";
        QCOMPARE(testsupport::entry_state(trash + "files/a.log"), QString("file: first"));
        QCOMPARE(testsupport::entry_state(trash + "files/a.log (2)"), QString("file: second"));
        QVERIFY(QFileInfo::exists(trash + "info/a.log (2).trashinfo"));
    }

    void identity_and_clock()
    {
        // COMPUTERNAME and USERNAME come first when set. Once they are removed, the user's name
        // comes from USER, and the computer's name must still be something non-empty.
        qputenv("COMPUTERNAME", "PC-01");
        qputenv("USERNAME", "marie");
        QCOMPARE(platform::computer_name(), QString("PC-01"));
        QCOMPARE(platform::user_name(), QString("marie"));
        qunsetenv("COMPUTERNAME");
        qunsetenv("USERNAME");
        qputenv("USER", "paul");
        QVERIFY(!platform::computer_name().isEmpty());
        QCOMPARE(platform::user_name(), QString("paul"));

        const QDateTime fixed(QDate(2024, 2, 29), QTime(10, 0));
        platform::set_clock([&] { return fixed; });
        QCOMPARE(platform::today(), QDate(2024, 2, 29));
        platform::set_clock({});
        // With the clock given back, today is the real date again. The second half keeps the check
        // valid on a machine whose own date happens to be that day.
        QVERIFY(platform::today() != QDate(2024, 2, 29) || QDate::currentDate() == QDate(2024, 2, 29));
    }

    // One copy of the program per user and session: what tells sessions apart.
    void session_identity_data()
    {
        QTest::addColumn<uint>("user");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("identity");
        // The first variable that is set decides, in the order X display, Wayland display, login
        // session: here session 3 is ignored because :14 is known.
        QTest::newRow("X display") << 1000u << ":14" << "" << "3" << "1000@:14";
        QTest::newRow("screen number dropped") << 1000u << ":14.0" << "" << "" << "1000@:14";
        QTest::newRow("remote display keeps its host") << 1000u << "host:10.2" << "" << "" << "1000@host:10";
        QTest::newRow("another user, same display") << 1001u << ":14" << "" << "" << "1001@:14";
        QTest::newRow("Wayland without X") << 1000u << "" << "wayland-1" << "3" << "1000@wayland-1";
        QTest::newRow("login session only") << 1000u << "" << "" << "c2" << "1000@c2";
        // With no variable set, the identity is the user's number alone, without the @.
        QTest::newRow("nothing known") << 0u << "" << "" << "" << "0";
    }
    void session_identity()
    {
        QFETCH(uint, user);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, session);
        QFETCH(QString, identity);
        const QHash<QByteArray, QString> variables = {
            {"DISPLAY", display}, {"WAYLAND_DISPLAY", wayland}, {"XDG_SESSION_ID", session}};
        // The variables come from the row's table and not from the environment, so the result does
        // not depend on the session the tests run in; a name absent from the table gives an empty
        // string.
        QCOMPARE(platform::session_identity(user, [&](const char* name) { return variables.value(name); }),
                 identity);
    }
};

// Runs the tests with a core application only, so no display is needed. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestServices)
#include "test_services.moc"
