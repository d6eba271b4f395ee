#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/private_folder.h"
#include "platform/reasons.h"
#include "platform/services.h"
#include "support/access_lists.h"
#include "support/file_modes.h"
#include "support/left_copies.h"
#include "support/ordinary_user.h"
#include "support/pipe_watch.h"
#include "support/swapped_files.h"
#include "support/test_env.h"
#include "support/unusual_files.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every name in folder, as the system's bytes, sorted.
QList<QByteArray> raw_entries(const QString& folder)
{
    QList<QByteArray> names;
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

int mode_of(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// Writes "new" to path by one of the write calls (the others read source
// for a copy); the reason when refused, "written" when done.
QString write_by(const QString& call, const QString& path, const QString& source)
{
    QString error;
    bool done = false;
    if (call == "write_file_atomic") {
        done = platform::write_file_atomic(path, "new", &error);
    } else if (call == "write_own_file_atomic") {
        done = platform::write_own_file_atomic(path, "new", &error);
    } else if (call == "copy_file_atomic") {
        done = platform::copy_file_atomic(source, path, &error);
    } else if (call == "copy_file_keeping_time") {
        done = platform::copy_file_keeping_time(source, path, &error);
    } else if (call == "FileWriter") {
        platform::FileWriter writer;
        done = writer.open(path, platform::WriteTarget::Named, &error) && writer.write(QByteArray("new"), &error)
               && writer.commit(&error);
    } else if (call == "write_file_atomic_from") {
        bool given = false;
        done = platform::write_file_atomic_from(path, [&](char* buffer, qint64, QString*) -> qint64 {
            if (given)
                return 0;
            given = true;
            std::memcpy(buffer, "new", 3);
            return 3;
        }, &error);
    }
    return done ? QStringLiteral("written") : error;
}

// Gives the test folder to the ordinary user, but for the file at path and
// its folder, which become another user's (uid 4243): the folder of mode
// folder_mode, the file of mode 640 shared with the ordinary user through its
// access list. False when one of them could not be.
bool share_with_ordinary_user(const QString& test_folder, const QString& path, int folder_mode)
{
    const QString folder = QFileInfo(path).path();
    return testsupport::give_to_ordinary_user(test_folder)
           && ::chown(QFile::encodeName(folder).constData(), 4243, 4243) == 0
           && ::chown(QFile::encodeName(path).constData(), 4243, 4243) == 0
           && ::chmod(QFile::encodeName(folder).constData(), mode_t(folder_mode)) == 0
           && ::chmod(QFile::encodeName(path).constData(), 0640) == 0
           && testsupport::add_access(path, "u:65534:rw").isEmpty();
}

// Files of uid 4243 in a folder of 4243's where nobody else makes files,
// as a team shares them: Cat.xml (mode 644) shared with the ordinary user
// (a saver of it) through its access list, which 4244 may read, not write;
// B.xml shared alike with the ordinary user and 4244; P.xml (mode 600)
// shared with the ordinary user only, which 4244 may not even read; the
// display file of Cat.xml, mode 666. The backup and settings folders are
// open to every user, without the sticky bit, as a team's folder may be.
struct SharedFiles {
    QTemporaryDir dir;
    QString shared = dir.path() + "/shared/";
    QString path = shared + "Cat.xml";
    QString backup = shared + "backup/";
    QString display = shared + "TQE_settings/Cat_display.xml";
    QByteArray old = "old version, longer than the new one";
    QByteArray torn = "new" + old.mid(3);

    // What the file named name holds: each its own bytes, all of one size,
    // so that only a digest tells them apart.
    QByteArray bytes_of(const QString& name) const
    {
        return name == "Cat.xml" ? old : name == "B.xml" ? old.toUpper() : old.toLower().replace('o', '0');
    }

    // Empty when they stand so, else why not.
    QString make()
    {
        const QList<QPair<QString, QString>> files{{"Cat.xml", "644 u:65534:rw"},
                                                   {"B.xml", "644 u:65534:rw,u:4244:rw"},
                                                   {"P.xml", "600 u:65534:rw"},
                                                   {"TQE_settings/Cat_display.xml", "666"}};
        if (!QDir().mkpath(backup) || !QDir().mkpath(shared + "TQE_settings")
            || !testsupport::give_to_ordinary_user(dir.path())
            || ::chmod(QFile::encodeName(dir.path()).constData(), 0755) != 0)
            return "not made: " + shared;
        for (const auto& file : files) {
            const QByteArray native = QFile::encodeName(shared + file.first);
            const QStringList rights = file.second.split(' ');
            if (!testsupport::write_file(shared + file.first, bytes_of(file.first))
                || ::chown(native.constData(), 4243, 4243) != 0
                || ::chmod(native.constData(), mode_t(rights.at(0).toInt(nullptr, 8))) != 0
                || (rights.size() > 1 && !testsupport::add_access(shared + file.first, rights.at(1)).isEmpty()))
                return "not shared: " + file.first;
        }
        for (const QString& folder : {shared, backup, shared + "TQE_settings"}) {
            const QByteArray native = QFile::encodeName(folder);
            if (::chown(native.constData(), 4243, 4243) != 0
                || ::chmod(native.constData(), folder == shared ? 0755 : 0777) != 0)
                return "not shared: " + folder;
        }
        return QString();
    }

    // The ordinary user's write of "new" over the file named name, killed
    // while its bytes went over it in place, leaves it torn, with the
    // saver's copy and note in the backup folder; empty when it does.
    QString cut_off(const QString& name)
    {
        platform::set_write_fault([](const QString&, platform::WriteStep step) {
            if (step == platform::WriteStep::InPlace)
                ::raise(SIGKILL);
            return 0;
        });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        const QByteArray killed = testsupport::run_as_ordinary_user([&] {
            platform::write_file_atomic(shared + name, "new", nullptr, {}, nullptr, backup);
            return QByteArray("not cut off");
        });
        if (killed != "child killed by signal 9")
            return QString::fromUtf8(killed);
        return testsupport::read_file(shared + name) == "new" + bytes_of(name).mid(3) ? QString() : "not torn: " + name;
    }

    // The copy the cut-off write of name left, and its note.
    QString copy_of(const QString& name) const
    {
        for (const QString& entry : QDir(backup).entryList({name + ".~quillon-backup-*"}, QDir::Files | QDir::System))
            return backup + entry;
        return QString();
    }
    static QString note_of(const QString& copy)
    {
        return QString(copy).replace(".~quillon-backup-", ".~quillon-note-");
    }

    // The names of the copies and notes in the backup folder.
    QList<QByteArray> copies_and_notes() const
    {
        QList<QByteArray> found;
        for (const QByteArray& entry : raw_entries(backup)) {
            if (entry.contains("~quillon-backup-") || entry.contains("~quillon-note-"))
                found << entry;
        }
        return found;
    }
};

// Makes from in folder, of uid 4243 with that mode and those entries added
// to its access list (none when empty), and copies it to to as the ordinary
// user would back it up, the folder being theirs (only passed through by
// others); "copied", else why not.
QString copied_as_ordinary_user(const QString& folder, const QString& from, const QString& to, int mode,
                                const QString& entries)
{
    if (!testsupport::write_file(from, "saved version") || !testsupport::give_to_ordinary_user(folder)
        || ::chmod(QFile::encodeName(folder).constData(), 0711) != 0
        || ::chown(QFile::encodeName(from).constData(), 4243, 4243) != 0
        || ::chmod(QFile::encodeName(from).constData(), mode_t(mode)) != 0)
        return "no source " + from;
    const QString added = entries.isEmpty() ? QString() : testsupport::add_access(from, entries);
    if (!added.isEmpty())
        return added;
    return QString::fromUtf8(testsupport::run_as_ordinary_user([&] {
        QString error;
        return platform::copy_file_keeping_time(from, to, &error) ? QByteArray("copied") : error.toUtf8();
    }));
}

const QStringList write_calls = {"write_file_atomic", "write_own_file_atomic", "copy_file_atomic",
                                 "copy_file_keeping_time", "FileWriter", "write_file_atomic_from"};

}  // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replaces_and_reads_back()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/a.xml";
        testsupport::write_file(path, "old");
        QString error;
        QVERIFY(platform::write_file_atomic(path, "new bytes", &error));
        QCOMPARE(testsupport::read_file(path), QByteArray("new bytes"));
        // No temporary file is left beside the target.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.xml"});
    }

    void refused_check_writes_nothing()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/a.xml";
        testsupport::write_file(path, "old");
        QString error;
        const auto refuse = [](const QByteArray& bytes, QString* why) {
            *why = QStringLiteral("bad: %1").arg(bytes.size());
            return false;
        };
        QVERIFY(!platform::write_file_atomic(path, "new", &error, refuse));
        QCOMPARE(error, QString("bad: 3"));
        QCOMPARE(testsupport::read_file(path), QByteArray("old"));
    }

    void failure_keeps_the_old_file_and_says_why()
    {
        testsupport::FileModesBind modes;
        QTemporaryDir dir;
        const QString path = dir.path() + "/a.xml";
        testsupport::write_file(path, "old");
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY2(!testsupport::can_create_in(dir.path()), "a read-only folder takes files here");
        QString error;
        QVERIFY(!platform::write_file_atomic(path, "new", &error));
        QVERIFY(!error.isEmpty());
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(testsupport::read_file(path), QByteArray("old"));
    }

    // A disk that fills during a small write (the file size limit stands in
    // for it, for root too): the old file stays and nothing else is left.
    void full_disk_keeps_the_old_file()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/a.csv";
        testsupport::write_file(path, "old");
        QString error;
        bool written = true;
        {
            rlimit previous;
            getrlimit(RLIMIT_FSIZE, &previous);
            const auto handler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit reduced = previous;
            reduced.rlim_cur = 20;
            setrlimit(RLIMIT_FSIZE, &reduced);
            written = platform::write_file_atomic(path, QByteArray(38, 'x'), &error);
            setrlimit(RLIMIT_FSIZE, &previous);
            std::signal(SIGXFSZ, handler);
        }
        QVERIFY(!written);
        // The system's reason, not Qt's "Unknown error" for a write cut short.
        QCOMPARE(error, platform::system_reason(EFBIG));
        QCOMPARE(testsupport::read_file(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.csv"});
    }

    // Each step the system may refuse: the write, the sync that reaches the
    // disk, the rename. The reason is the system's; the old file stays and
    // no temporary file is left.
    void refused_step_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("code");
        QTest::newRow("disk full at the write") << int(platform::WriteStep::Write) << ENOSPC;
        QTest::newRow("disk full at the sync") << int(platform::WriteStep::Sync) << ENOSPC;
        QTest::newRow("input/output error at the sync") << int(platform::WriteStep::Sync) << EIO;
        QTest::newRow("rename refused") << int(platform::WriteStep::Rename) << EACCES;
    }
    void refused_step()
    {
        QFETCH(int, step);
        QFETCH(int, code);
        QTemporaryDir dir;
        const QString path = dir.path() + "/a.xml";
        const QString other = dir.path() + "/b.xml";
        testsupport::write_file(path, "old");
        QStringList asked;
        platform::set_write_fault([&](const QString& target, platform::WriteStep at) {
            asked.append(QFileInfo(target).fileName());
            return target == path && int(at) == step ? code : 0;
        });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        QString error;
        QVERIFY(!platform::write_file_atomic(path, "new", &error));
        QCOMPARE(error, platform::system_reason(code));
        QCOMPARE(testsupport::read_file(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.xml"});
        // Other files are written as usual.
        QVERIFY(platform::write_file_atomic(other, "other", &error));
        QCOMPARE(testsupport::read_file(other), QByteArray("other"));
        QVERIFY(asked.contains("b.xml"));
    }

    // A file written piece by piece is the pieces in order; a source that
    // stops, or a step the system refuses, leaves the old file as it was and
    // no temporary file.
    void written_piece_by_piece_data()
    {
        QTest::addColumn<int>("stop_at");   // the piece whose source fails, -1: none
        QTest::addColumn<int>("step");      // the step refused, -1: none
        QTest::newRow("every piece") << -1 << -1;
        QTest::newRow("source stops") << 2 << -1;
        QTest::newRow("disk full at the sync") << -1 << int(platform::WriteStep::Sync);
    }
    void written_piece_by_piece()
    {
        QFETCH(int, stop_at);
        QFETCH(int, step);
        QTemporaryDir dir;
        const QString path = dir.path() + "/VW1.DBF";
        testsupport::write_file(path, "old");
        platform::set_write_fault([&](const QString&, platform::WriteStep at) {
            return int(at) == step ? ENOSPC : 0;
        });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        int piece = 0;
        QByteArray expected;
        const platform::PieceSource next = [&](char* buffer, qint64 size, QString* why) -> qint64 {
            if (piece == stop_at) {
                *why = "source stopped";
                return -1;
            }
            if (piece == 4)
                return 0;
            // Pieces as large as the buffer, the last one short.
            const qint64 count = piece == 3 ? 10 : size;
            std::memset(buffer, 'a' + piece, size_t(count));
            expected.append(buffer, int(count));
            ++piece;
            return count;
        };
        QString error;
        const bool written = platform::write_file_atomic_from(path, next, &error);
        QCOMPARE(written, stop_at < 0 && step < 0);
        QCOMPARE(testsupport::read_file(path), written ? expected : QByteArray("old"));
        if (!written)
            QCOMPARE(error, stop_at >= 0 ? QString("source stopped") : platform::system_reason(ENOSPC));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"VW1.DBF"});
    }

    // What stands where a file is written, by the two kinds of write: a
    // file the program keeps on its own is never written through a link;
    // a file saved by name follows a link to a regular file only. Whatever
    // is refused stays as it was, with a reason naming what it is.
    void what_stands_there_data()
    {
        QTest::addColumn<QString>("place");  // what stands at the written path
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("reason");  // a part of the reason
        for (const bool own : {true, false}) {
            const char* kind = own ? "own file, " : "named file, ";
            QTest::addRow("%snothing", kind) << "nothing" << own << true << "";
            QTest::addRow("%sregular file", kind) << "file" << own << true << "";
            const QString followed = own ? "un lien symbolique" : "";
            QTest::addRow("%slink to a file", kind) << "link to notes" << own << !own << followed;
            QTest::addRow("%slink to a link to a file", kind) << "link to link" << own << !own << followed;
            QTest::addRow("%slink to a pipe", kind) << "link to pipe" << own << false
                                                    << (own ? "un lien symbolique" : "un tube nommé");
            QTest::addRow("%slink to nothing", kind) << "link to nothing" << own << false << "un lien symbolique";
            QTest::addRow("%slink loop", kind) << "link loop" << own << false
                                               << (own ? "un lien symbolique" : platform::system_reason(ELOOP));
            QTest::addRow("%snamed pipe", kind) << "pipe" << own << false << "un tube nommé";
            QTest::addRow("%sfolder", kind) << "folder" << own << false << "un dossier";
        }
    }
    void what_stands_there()
    {
        QFETCH(QString, place);
        QFETCH(bool, own);
        QFETCH(bool, written);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const QString path = folder + "a.ini";
        QVERIFY(testsupport::write_file(folder + "notes.txt", "the user's notes"));
        QVERIFY(testsupport::make_special_file(folder + "fifo", testsupport::SpecialFile::Pipe));
        if (place == "file")
            QVERIFY(testsupport::write_file(path, "old"));
        else if (place == "link to notes")
            QVERIFY(testsupport::make_link(path, "notes.txt"));
        else if (place == "link to link")
            QVERIFY(testsupport::make_link(folder + "middle", folder + "notes.txt") && testsupport::make_link(path, "middle"));
        else if (place == "link to pipe")
            QVERIFY(testsupport::make_link(path, "fifo"));
        else if (place == "link to nothing")
            QVERIFY(testsupport::make_link(path, "gone.txt"));
        else if (place == "link loop")
            QVERIFY(testsupport::make_link(path, "loop") && testsupport::make_link(folder + "loop", "a.ini"));
        else if (place == "pipe")
            QVERIFY(testsupport::make_special_file(path, testsupport::SpecialFile::Pipe));
        else if (place == "folder")
            QVERIFY(testsupport::make_special_file(path, testsupport::SpecialFile::Folder));
        const QString before = testsupport::entry_state(path);

        QString error;
        const bool done = own ? platform::write_own_file_atomic(path, "new", &error)
                              : platform::write_file_atomic(path, "new", &error);
        QCOMPARE(done, written);
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(testsupport::entry_state(folder + "fifo"), QString("pipe"));
        if (place.startsWith("link to") && place != "link to nothing") {
            // The link stays a link; its target gets the bytes only when followed.
            QCOMPARE(testsupport::entry_state(path), before);
            QCOMPARE(testsupport::entry_state(folder + "notes.txt"),
                     QString(written ? "file: new" : "file: the user's notes"));
        } else if (written) {
            QCOMPARE(testsupport::entry_state(path), QString("file: new"));
        } else {
            QCOMPARE(testsupport::entry_state(path), before);
            QCOMPARE(testsupport::entry_state(folder + "notes.txt"), QString("file: the user's notes"));
        }
        // No temporary file is left anywhere.
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            QVERIFY2(QStringList({"a.ini", "notes.txt", "fifo", "middle", "loop"}).contains(name), qPrintable(name));
    }

    // A link put in the file's place while the bytes were being written:
    // the check right before the rename sees it, and it stays as it is.
    void link_planted_during_the_write_data()
    {
        QTest::addColumn<bool>("own");
        QTest::newRow("own file") << true;
        QTest::newRow("named file") << false;
    }
    void link_planted_during_the_write()
    {
        QFETCH(bool, own);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const QString path = folder + "a.ini";
        QVERIFY(testsupport::write_file(path, "old"));
        QVERIFY(testsupport::write_file(folder + "notes.txt", "the user's notes"));
        platform::set_write_fault([&](const QString&, platform::WriteStep step) {
            if (step == platform::WriteStep::Sync) {
                QFile::remove(path);
                testsupport::make_link(path, "notes.txt");
            }
            return 0;
        });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        QString error;
        QVERIFY(!(own ? platform::write_own_file_atomic(path, "new", &error)
                      : platform::write_file_atomic(path, "new", &error)));
        QVERIFY2(error.contains("un lien symbolique"), qPrintable(error));
        QCOMPARE(testsupport::entry_state(path), QString("link to notes.txt"));
        QCOMPARE(testsupport::entry_state(folder + "notes.txt"), QString("file: the user's notes"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::System), QStringList({"a.ini", "notes.txt"}));
    }

    // A copy into a backup folder takes the source through a link, and
    // never writes through one.
    void own_copy_never_through_a_link()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        QVERIFY(testsupport::write_file(folder + "source.xml", "catalog"));
        QVERIFY(testsupport::make_link(folder + "source_link.xml", "source.xml"));
        QVERIFY(testsupport::write_file(folder + "notes.txt", "the user's notes"));
        QVERIFY(testsupport::make_link(folder + "copy.xml", "notes.txt"));
        QString error;
        QVERIFY(!platform::copy_file_atomic(folder + "source_link.xml", folder + "copy.xml", &error,
                                            platform::WriteTarget::Own));
        QVERIFY2(error.contains("un lien symbolique"), qPrintable(error));
        QCOMPARE(testsupport::entry_state(folder + "notes.txt"), QString("file: the user's notes"));
        QVERIFY(platform::copy_file_atomic(folder + "source_link.xml", folder + "new.xml", &error,
                                           platform::WriteTarget::Own));
        QCOMPARE(testsupport::entry_state(folder + "new.xml"), QString("file: catalog"));
    }

    // A backup copy is dated as the version it holds, keeps its mode, and
    // lands only where a copy of the program's own may.
    void copy_keeping_time()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        QVERIFY(testsupport::write_file(folder + "Cat.xml", "saved version"));
        QVERIFY(::chmod(QFile::encodeName(folder + "Cat.xml").constData(), 0640) == 0);
        const QDateTime saved(QDate(2023, 3, 14), QTime(15, 9, 26));
        {
            QFile file(folder + "Cat.xml");
            QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(saved, QFileDevice::FileModificationTime));
        }
        QVERIFY(testsupport::make_link(folder + "linked.xml", "Cat.xml"));
        QString error;
        QVERIFY2(platform::copy_file_keeping_time(folder + "linked.xml", folder + "backup.xml", &error), qPrintable(error));
        QCOMPARE(testsupport::entry_state(folder + "backup.xml"), QString("file: saved version"));
        QCOMPARE(QFileInfo(folder + "backup.xml").lastModified(), saved);
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(folder + "backup.xml").constData(), &status) == 0);
        QCOMPARE(int(status.st_mode & 0777), 0640);

        QVERIFY(testsupport::write_file(folder + "notes.txt", "the user's notes"));
        QVERIFY(testsupport::make_link(folder + "copy.xml", "notes.txt"));
        QVERIFY(!platform::copy_file_keeping_time(folder + "Cat.xml", folder + "copy.xml", &error));
        QVERIFY2(error.contains("un lien symbolique"), qPrintable(error));
        QCOMPARE(testsupport::entry_state(folder + "notes.txt"), QString("file: the user's notes"));
        QVERIFY(QFileInfo(folder + "notes.txt").lastModified() != saved);
    }

    // A folder that is a link takes a file the program keeps wherever it
    // points: not written; a file saved by name goes there as the user chose.
    void own_file_never_in_a_linked_folder()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        QVERIFY(QDir().mkpath(folder + "real"));
        QVERIFY(testsupport::make_link(folder + "linked", folder + "real"));
        QString error;
        QVERIFY(!platform::write_own_file_atomic(folder + "linked/a.ini", "x", &error));
        QVERIFY2(error.contains("un lien symbolique"), qPrintable(error));
        QVERIFY(QDir(folder + "real").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(platform::write_file_atomic(folder + "linked/a.ini", "x", &error));
        QCOMPARE(testsupport::entry_state(folder + "real/a.ini"), QString("file: x"));
    }

    // What stands at either name of a rename of the program's own files:
    // only the system's rename, nothing ever written through a link, and
    // anything refused stays as it was.
    void own_rename_data()
    {
        QTest::addColumn<QString>("place");   // what stands at the new name
        QTest::addColumn<bool>("across");     // the new name is on another file system
        QTest::addColumn<bool>("over");       // a regular file there may be replaced
        QTest::addColumn<bool>("renamed");
        QTest::addColumn<QString>("reason");
        for (const bool across : {false, true}) {
            const char* how = across ? "across file systems, " : "";
            QTest::addRow("%snothing", how) << "nothing" << across << false << true << "";
            QTest::addRow("%sregular file kept", how)
                << "file" << across << false << false << platform::system_reason(EEXIST);
            QTest::addRow("%sregular file replaced", how) << "file" << across << true << true << "";
            QTest::addRow("%sdangling link", how)
                << "link to nothing" << across << true << false << "un lien symbolique";
            QTest::addRow("%slink to the user's file", how) << "link to notes" << across << true << false
                                                             << "un lien symbolique";
            QTest::addRow("%snamed pipe", how) << "pipe" << across << true << false << "un tube nommé";
        }
    }
    void own_rename()
    {
        QFETCH(QString, place);
        QFETCH(bool, across);
        QFETCH(bool, over);
        QFETCH(bool, renamed);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const QString from = folder + "chemin_Cat.ini";
        const QString to = folder + "Cat_path.ini";
        QVERIFY(testsupport::write_file(from, "old side file"));
        QVERIFY(::chmod(QFile::encodeName(from).constData(), 0640) == 0);
        const QDateTime time = QDateTime::currentDateTime().addDays(-3);
        {
            QFile file(from);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime));
        }
        QVERIFY(testsupport::write_file(folder + "notes.txt", "the user's notes"));
        if (place == "file")
            QVERIFY(testsupport::write_file(to, "current"));
        else if (place == "link to nothing")
            QVERIFY(testsupport::make_link(to, folder + "elsewhere/new.ini"));
        else if (place == "link to notes")
            QVERIFY(testsupport::make_link(to, "notes.txt"));
        else if (place == "pipe")
            QVERIFY(testsupport::make_special_file(to, testsupport::SpecialFile::Pipe));
        QVERIFY(QDir().mkpath(folder + "elsewhere"));
        const QString before = testsupport::entry_state(to);
        if (across)
            platform::set_write_fault([](const QString&, platform::WriteStep step) {
                return step == platform::WriteStep::Move ? EXDEV : 0;
            });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });

        QString error;
        QCOMPARE(platform::rename_own_file(from, to, &error,
                                           over ? platform::RenameOver::RegularFile : platform::RenameOver::Nothing),
                 renamed);
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(testsupport::entry_state(folder + "notes.txt"), QString("file: the user's notes"));
        QVERIFY(QDir(folder + "elsewhere").isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        if (renamed) {
            QCOMPARE(testsupport::entry_state(from), QString("nothing"));
            QCOMPARE(testsupport::entry_state(to), QString("file: old side file"));
            // A copy keeps what the file was: its permissions and its time.
            struct stat status {};
            QVERIFY(::stat(QFile::encodeName(to).constData(), &status) == 0);
            QCOMPARE(int(status.st_mode & 0777), 0640);
            QCOMPARE(QFileInfo(to).lastModified().toSecsSinceEpoch(), time.toSecsSinceEpoch());
        } else {
            QCOMPARE(testsupport::entry_state(from), QString("file: old side file"));
            QCOMPARE(testsupport::entry_state(to), before);
        }
        // No temporary file is left anywhere.
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
            QVERIFY2(QStringList({"chemin_Cat.ini", "Cat_path.ini", "notes.txt", "elsewhere"}).contains(name),
                     qPrintable(name));
    }

    // A link or a special file in a renamed file's place is no file of ours.
    void own_rename_never_moves_a_link()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        QVERIFY(testsupport::write_file(folder + "notes.txt", "the user's notes"));
        QVERIFY(testsupport::make_link(folder + "old.ini", "notes.txt"));
        QVERIFY(testsupport::make_special_file(folder + "old.fifo", testsupport::SpecialFile::Pipe));
        QString error;
        QVERIFY(!platform::rename_own_file(folder + "old.ini", folder + "new.ini", &error));
        QVERIFY2(error.contains("un lien symbolique"), qPrintable(error));
        QVERIFY(!platform::rename_own_file(folder + "old.fifo", folder + "new.fifo", &error));
        QVERIFY2(error.contains("un tube nommé"), qPrintable(error));
        QCOMPARE(testsupport::entry_state(folder + "old.ini"), QString("link to notes.txt"));
        QCOMPARE(testsupport::entry_state(folder + "old.fifo"), QString("pipe"));
        QCOMPARE(testsupport::entry_state(folder + "new.ini"), QString("nothing"));
    }

    // A file moved to another file system (renamed, or put in the home
    // trash) is copied there: one swapped for a named pipe or a link once
    // looked at is refused for what it is, the pipe never waited on; nothing
    // reaches the other name, and what stands at the first stays.
    void move_across_refuses_what_is_no_file_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        for (const QString call : {"rename_own_file", "move_to_trash"}) {
            QTest::addRow("%s, named pipe", qPrintable(call)) << call << "pipe" << "un tube nommé";
            QTest::addRow("%s, link to a file of the user's", qPrintable(call)) << call << "link"
                                                                                << "un lien symbolique";
        }
    }
    void move_across_refuses_what_is_no_file()
    {
        QFETCH(QString, call);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        testsupport::TestHome home;
        const QString from = home.path() + "Cat.xml";
        const QString to = home.path() + "Cat_moved.xml";
        const QString notes = home.path() + "notes.txt";
        QVERIFY(testsupport::write_file(from, "saved"));
        QVERIFY(testsupport::write_file(notes, "the user's notes"));
        const testsupport::SwapOnMove swap(from, kind, notes);

        QString error;
        bool moved = true;
        const QString late = testsupport::late_on_pipes(kind == "pipe" ? QStringList({from}) : QStringList(), [&] {
            moved = call == "rename_own_file" ? platform::rename_own_file(from, to, &error)
                                              : platform::move_to_trash(from, &error);
        });
        QVERIFY2(late.isEmpty(), qPrintable(late));
        QVERIFY(swap.swapped());
        QVERIFY(!moved);
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(testsupport::entry_state(from), kind == "pipe" ? QString("pipe") : "link to " + notes);
        QCOMPARE(testsupport::entry_state(from + ".before"), QString("file: saved"));
        QCOMPARE(testsupport::entry_state(notes), QString("file: the user's notes"));
        for (const QByteArray& name : raw_entries(home.path()))
            QVERIFY2(!name.startsWith("Cat_moved"), name.constData());
        const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/";
        for (const QString& folder : {trash + "files", trash + "info"})
            QVERIFY2(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                     qPrintable(folder));
    }

    // Removing a file of ours removes a regular file only.
    void own_removal_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("removed");
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("regular file") << "file" << true;
        QTest::newRow("dangling link") << "link to nothing" << false;
        QTest::newRow("link to the user's file") << "link to notes" << false;
        QTest::newRow("named pipe") << "pipe" << false;
        QTest::newRow("folder") << "folder" << false;
    }
    void own_removal()
    {
        QFETCH(QString, place);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const QString path = folder + "Cat.lck";
        QVERIFY(testsupport::write_file(folder + "notes.txt", "the user's notes"));
        if (place == "file")
            QVERIFY(testsupport::write_file(path, "[]"));
        else if (place == "link to nothing")
            QVERIFY(testsupport::make_link(path, "gone.txt"));
        else if (place == "link to notes")
            QVERIFY(testsupport::make_link(path, "notes.txt"));
        else if (place == "pipe")
            QVERIFY(testsupport::make_special_file(path, testsupport::SpecialFile::Pipe));
        else if (place == "folder")
            QVERIFY(testsupport::make_special_file(path, testsupport::SpecialFile::Folder));
        const QString before = testsupport::entry_state(path);
        QString error;
        QCOMPARE(platform::remove_own_file(path, &error), removed);
        QCOMPARE(testsupport::entry_state(path), removed ? QString("nothing") : before);
        QCOMPARE(error.isEmpty(), removed);
        QCOMPARE(testsupport::entry_state(folder + "notes.txt"), QString("file: the user's notes"));
    }

    // A folder of ours goes with all it holds; a link in it goes as a name,
    // and what it leads to keeps its bytes and its permissions, even when
    // the link lies in a folder that forbids writing.
    void own_tree_removal()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const QString notes = folder + "notes.txt";
        QVERIFY(testsupport::write_file(notes, "the user's notes"));
        QVERIFY(::chmod(QFile::encodeName(notes).constData(), 0444) == 0);
        const QString tree = folder + "support/";
        QVERIFY(QDir().mkpath(tree + "read_only/deeper"));
        QVERIFY(testsupport::write_file(tree + "log.txt", "x"));
        QVERIFY(testsupport::write_file(tree + "read_only/deeper/a.txt", "y"));
        QVERIFY(testsupport::make_link(tree + "read_only/notes", notes));
        QVERIFY(testsupport::make_link(tree + "dangling", folder + "gone"));
        QVERIFY(testsupport::make_link(tree + "to_folder", folder + "kept"));
        QVERIFY(QDir().mkpath(folder + "kept"));
        QVERIFY(testsupport::write_file(folder + "kept/mine.txt", "kept"));
        QVERIFY(testsupport::make_special_file(tree + "fifo", testsupport::SpecialFile::Pipe));
        QVERIFY(::chmod(QFile::encodeName(tree + "read_only").constData(), 0555) == 0);
        QString error;
        {
            const testsupport::FileModesBind modes;
            QVERIFY2(platform::remove_own_tree(tree, &error), qPrintable(error));
        }
        QCOMPARE(testsupport::entry_state(tree), QString("nothing"));
        QCOMPARE(testsupport::entry_state(notes), QString("file: the user's notes"));
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(notes).constData(), &status) == 0);
        QCOMPARE(int(status.st_mode & 0777), 0444);
        QCOMPARE(testsupport::entry_state(folder + "kept/mine.txt"), QString("file: kept"));

        // A link standing for the folder itself is left as it is.
        QVERIFY(testsupport::make_link(folder + "linked", folder + "kept"));
        QVERIFY(!platform::remove_own_tree(folder + "linked", &error));
        QVERIFY2(error.contains("un lien symbolique"), qPrintable(error));
        QCOMPARE(testsupport::entry_state(folder + "kept/mine.txt"), QString("file: kept"));
    }

    // A folder a killed program left is removed through the folder judged
    // stale: one put at its name between that look and the removal (by
    // another user, or holding a file) keeps all it holds, and stays.
    void stale_private_folder_swapped_data()
    {
        QTest::addColumn<QString>("content");  // of the folder put in its place
        QTest::addColumn<bool>("other_user");
        QTest::newRow("a folder of the user's holding a file") << "kept.txt" << false;
        QTest::newRow("an empty folder of the user's") << "" << false;
        QTest::newRow("another user's folder holding a file") << "kept.txt" << true;
    }
    void stale_private_folder_swapped()
    {
        QFETCH(QString, content);
        QFETCH(bool, other_user);
        if (other_user && ::geteuid() != 0)
            QSKIP("another user's folder is made by root only");
        QTemporaryDir dir;
        QString stale;
        {
            platform::PrivateFolder left(dir.path(), "quillon-swap-");
            QVERIFY2(left.valid(), qPrintable(left.error()));
            stale = left.keep();
        }
        QVERIFY(testsupport::write_file(stale + "/part.xml", "the killed program's"));
        QVERIFY(QDir().mkpath(stale + "/inner"));
        QVERIFY(testsupport::write_file(stale + "/inner/deeper.xml", "x"));
        const QString aside = stale + ".before";
        bool swapped = false;
        platform::set_write_fault([&](const QString& path, platform::WriteStep step) {
            if (step != platform::WriteStep::Remove || path != stale || swapped)
                return 0;
            swapped = std::rename(QFile::encodeName(stale).constData(), QFile::encodeName(aside).constData()) == 0
                      && QDir().mkdir(stale)
                      && (content.isEmpty() || testsupport::write_file(stale + "/" + content, "the other folder's"))
                      && (!other_user || ::chown(QFile::encodeName(stale).constData(), 4243, 4243) == 0);
            return 0;
        });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });

        const int removed = platform::remove_stale_private_folders(dir.path(), "quillon-swap-");
        QVERIFY(swapped);
        QCOMPARE(testsupport::entry_state(stale), QString("folder"));
        const QStringList standing =
            QDir(stale).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(standing, content.isEmpty() ? QStringList() : QStringList({content}));
        if (!content.isEmpty())
            QCOMPARE(testsupport::entry_state(stale + "/" + content), QString("file: the other folder's"));
        struct stat status {};
        QVERIFY(::lstat(QFile::encodeName(stale).constData(), &status) == 0);
        QCOMPARE(status.st_uid, other_user ? uid_t(4243) : ::geteuid());
        QCOMPARE(removed, 0);
        // The folder judged stale was emptied, wherever it went.
        QCOMPARE(QDir(aside).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A folder for the program's files is made where nothing stands, never
    // through a link standing for it.
    void own_folder_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("one_level");  // only where the parent stands
        QTest::addColumn<bool>("made");
        QTest::newRow("nothing, parents missing") << "nothing" << false << true;
        QTest::newRow("nothing, parents missing, one level") << "nothing" << true << false;
        QTest::newRow("folder") << "folder" << false << true;
        QTest::newRow("one level in a folder that stands") << "nothing here" << true << true;
        QTest::newRow("dangling link") << "link to nothing" << false << false;
        QTest::newRow("link to a folder") << "link to folder" << false << false;
        QTest::newRow("named pipe") << "pipe" << false << false;
        QTest::newRow("regular file") << "file" << false << false;
    }
    void own_folder()
    {
        QFETCH(QString, place);
        QFETCH(bool, one_level);
        QFETCH(bool, made);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const QString path = place == "nothing" ? folder + "settings/deeper/backup" : folder + "backup";
        QVERIFY(QDir().mkpath(folder + "other"));
        if (place == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (place == "link to nothing")
            QVERIFY(testsupport::make_link(path, folder + "other/gone"));
        else if (place == "link to folder")
            QVERIFY(testsupport::make_link(path, folder + "other"));
        else if (place == "pipe")
            QVERIFY(testsupport::make_special_file(path, testsupport::SpecialFile::Pipe));
        else if (place == "file")
            QVERIFY(testsupport::write_file(path, "x"));
        const QString before = testsupport::entry_state(path);
        QString error;
        QCOMPARE(platform::make_own_folder(path, &error,
                                           one_level ? platform::FolderParents::MustExist : platform::FolderParents::Made),
                 made);
        QCOMPARE(error.isEmpty(), made);
        QCOMPARE(testsupport::entry_state(path), made ? QString("folder") : before);
        if (one_level && place == "nothing")
            QCOMPARE(testsupport::entry_state(folder + "settings"), QString("nothing"));
        QVERIFY(QDir(folder + "other").isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }

    // A file written as its bytes arrive replaces its target only when committed.
    void written_as_it_arrives()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const QString path = folder + "setup.exe";
        QVERIFY(testsupport::write_file(path, "previous"));
        {
            platform::FileWriter writer;
            QVERIFY(writer.open(path, platform::WriteTarget::Own));
            QVERIFY(writer.write(QByteArray("half")));
        }
        QCOMPARE(testsupport::entry_state(path), QString("file: previous"));
        platform::FileWriter writer;
        QString error;
        QVERIFY(writer.open(path, platform::WriteTarget::Own, &error));
        QVERIFY(writer.write(QByteArray("new ")) && writer.write(QByteArray("installer")));
        QVERIFY2(writer.commit(&error), qPrintable(error));
        QCOMPARE(testsupport::entry_state(path), QString("file: new installer"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"setup.exe"});

        QVERIFY(testsupport::make_special_file(folder + "pipe.exe", testsupport::SpecialFile::Pipe));
        QVERIFY(!writer.open(folder + "pipe.exe", platform::WriteTarget::Own, &error));
        QVERIFY2(error.contains("un tube nommé"), qPrintable(error));
        QCOMPARE(testsupport::entry_state(folder + "pipe.exe"), QString("pipe"));
    }

    // A catalog saved through a link whose target's name is in no known
    // encoding: the bytes reach that file, and the link stays.
    void saved_through_a_link_to_a_name_in_no_encoding()
    {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path()) + '/';
        const QByteArray odd = folder + "catalogue_\xe9t\xe9.xml";
        {
            const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, "old", 3), ssize_t(3));
            ::close(fd);
        }
        QVERIFY(::symlink(odd.constData(), (folder + "Cat.xml").constData()) == 0);
        QString error;
        QVERIFY2(platform::write_file_atomic(dir.path() + "/Cat.xml", "new", &error), qPrintable(error));
        QCOMPARE(testsupport::entry_state(dir.path() + "/Cat.xml").startsWith("link to "), true);
        char buffer[16] = {};
        const int fd = ::open(odd.constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        QCOMPARE(::read(fd, buffer, sizeof buffer), ssize_t(3));
        ::close(fd);
        QCOMPARE(QByteArray(buffer), QByteArray("new"));
        // A name Qt cannot spell is removed by its bytes.
        QCOMPARE(::unlink(odd.constData()), 0);
    }

    // A file the running user may not write is never replaced, by any of
    // the write calls: refused with the system's reason and the file named,
    // its bytes and mode kept, and nothing left beside it. Root keeps
    // root's rights.
    void file_the_user_may_not_write_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("file");     // what the file is
        QTest::addColumn<bool>("ordinary");    // written as an ordinary user, else as root
        QTest::addColumn<bool>("written");
        for (const QString& call : write_calls) {
            const QByteArray name = call.toUtf8();
            QTest::addRow("%s, read-only", name.constData()) << call << "read-only" << true << false;
            QTest::addRow("%s, root's file", name.constData()) << call << "root's" << true << false;
            QTest::addRow("%s, made read-only during the write", name.constData())
                << call << "made read-only" << true << false;
            QTest::addRow("%s, the user's file", name.constData()) << call << "writable" << true << true;
            QTest::addRow("%s, read-only, as root", name.constData()) << call << "read-only" << false << true;
        }
    }
    void file_the_user_may_not_write()
    {
        QFETCH(QString, call);
        QFETCH(QString, file);
        QFETCH(bool, ordinary);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const QString path = folder + "Cat.xml";
        QVERIFY(testsupport::write_file(path, "old"));
        QVERIFY(testsupport::write_file(folder + "source.xml", "new"));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), file == "read-only" ? 0444 : 0644) == 0);
        if (ordinary)
            QVERIFY(testsupport::give_to_ordinary_user(dir.path()));
        if (file == "root's")
            QVERIFY(::chown(QFile::encodeName(path).constData(), 0, 0) == 0);
        if (file == "made read-only")
            platform::set_write_fault([path](const QString&, platform::WriteStep step) {
                if (step == platform::WriteStep::Sync)
                    ::chmod(QFile::encodeName(path).constData(), 0444);
                return 0;
            });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        const auto write = [&] { return write_by(call, path, folder + "source.xml").toUtf8(); };
        const QString outcome = QString::fromUtf8(ordinary ? testsupport::run_as_ordinary_user(write) : write());
        if (written) {
            QCOMPARE(outcome, QString("written"));
            QCOMPARE(testsupport::entry_state(path), QString("file: new"));
        } else {
            QCOMPARE(outcome, platform::system_reason(EACCES) + " : " + path);
            QCOMPARE(testsupport::entry_state(path), QString("file: old"));
            QCOMPARE(mode_of(path), file == "root's" ? 0644 : 0444);
        }
        QCOMPARE(raw_entries(folder), QList<QByteArray>({"Cat.xml", "source.xml"}));
    }

    // What a caller asks before it starts: the same refusal, and nothing
    // for a file the user may write or for nothing at all.
    void write_refused_told_ahead()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        QVERIFY(testsupport::write_file(folder + "locked.xml", "old"));
        QVERIFY(testsupport::write_file(folder + "open.xml", "old"));
        QVERIFY(::chmod(QFile::encodeName(folder + "locked.xml").constData(), 0444) == 0);
        QVERIFY(testsupport::make_link(folder + "link.xml", "locked.xml"));
        QVERIFY(testsupport::give_to_ordinary_user(dir.path()));
        const QByteArray told = testsupport::run_as_ordinary_user([&] {
            QStringList answers;
            for (const char* name : {"locked.xml", "link.xml", "open.xml", "none.xml"})
                answers << platform::write_refused(folder + name, platform::WriteTarget::Named);
            return answers.join('|').toUtf8();
        });
        const QString denied = platform::system_reason(EACCES) + " : " + folder + "locked.xml";
        QCOMPARE(QString::fromUtf8(told), QStringList({denied, denied, "", ""}).join('|'));
        QCOMPARE(platform::write_refused(folder + "locked.xml", platform::WriteTarget::Named), QString());
    }

    // A file replaced keeps who may read and write it, whoever writes it
    // and by whichever call: owner, group, mode and access list as they
    // were, never wider and never narrower. Where a new file cannot take
    // them (the writer is not the owner, or not in the group), the bytes go
    // over the file itself, which a hard link to it then shows too.
    void keeps_who_may_read_and_write_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("ordinary");     // written by the ordinary user, else by root
        QTest::addColumn<int>("owner");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("entries");   // added to the file's access list
        QTest::addColumn<QString>("defaults");  // added to the folder's default access list
        QTest::addColumn<bool>("in_place");
        for (const QString& call : write_calls) {
            const QByteArray name = call.toUtf8();
            QTest::addRow("%s, another user's file shared through an access list", name.constData())
                << call << true << 4243 << 4243 << 0644 << "u:65534:rw" << "" << true;
            QTest::addRow("%s, the user's own file, mode 640 and an access list", name.constData())
                << call << true << 65534 << 65534 << 0640 << "u:4242:r" << "" << false;
        }
        QTest::newRow("the user's own file in a group they are not in")
            << "write_file_atomic" << true << 65534 << 4243 << 0664 << "" << "" << true;
        QTest::newRow("another user's file written by root")
            << "write_file_atomic" << false << 4243 << 4243 << 0640 << "u:4242:rw" << "" << false;
        QTest::newRow("a file without access list in a folder that gives new files one")
            << "write_file_atomic" << true << 65534 << 65534 << 0600 << "" << "d:u:4242:rw" << false;
    }
    void keeps_who_may_read_and_write()
    {
        QFETCH(QString, call);
        QFETCH(bool, ordinary);
        QFETCH(int, owner);
        QFETCH(int, group);
        QFETCH(int, mode);
        QFETCH(QString, entries);
        QFETCH(QString, defaults);
        QFETCH(bool, in_place);
        QTemporaryDir dir;
        SKIP_WITHOUT_ACCESS_LISTS(dir.path());
        const QString folder = dir.path() + "/";
        const QString path = folder + "Cat.xml";
        QVERIFY(testsupport::write_file(path, "old"));
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(folder + "link.xml").constData()) == 0);
        QVERIFY(testsupport::write_file(folder + "source.xml", "new"));
        QVERIFY(testsupport::give_to_ordinary_user(dir.path()));
        QVERIFY(::chmod(QFile::encodeName(folder + "source.xml").constData(), 0600) == 0);
        QVERIFY(::chown(QFile::encodeName(path).constData(), uid_t(owner), gid_t(group)) == 0);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
        if (!entries.isEmpty())
            QCOMPARE(testsupport::add_access(path, entries), QString());
        if (!defaults.isEmpty())
            QCOMPARE(testsupport::add_access(dir.path(), defaults), QString());
        const QString before = testsupport::access_of(path);
        const int mode_before = mode_of(path);

        const auto write = [&] { return write_by(call, path, folder + "source.xml").toUtf8(); };
        QCOMPARE(QString::fromUtf8(ordinary ? testsupport::run_as_ordinary_user(write) : write()), QString("written"));
        QCOMPARE(testsupport::entry_state(path), QString("file: new"));
        QCOMPARE(testsupport::access_of(path), before);
        QCOMPARE(mode_of(path), mode_before);
        QCOMPARE(testsupport::entry_state(folder + "link.xml"), QString(in_place ? "file: new" : "file: old"));
        // Neither the temporary file nor the copy made before writing in place is left.
        QCOMPARE(raw_entries(folder), QList<QByteArray>({"Cat.xml", "link.xml", "source.xml"}));
    }

    // Bytes written over a file in place: its copy reaches the disk first.
    // A failure once the file was touched puts its bytes back and names the
    // copy, which is kept with its note; a link or another file put in its
    // place meanwhile is left as it is, and nothing is written.
    void write_in_place_interrupted_data()
    {
        QTest::addColumn<QString>("happening");
        QTest::addColumn<QString>("left");  // what stands at the path afterwards
        QTest::addColumn<bool>("backup_kept");
        QTest::newRow("the sync of the bytes written over it fails") << "sync fails" << "file: old" << true;
        QTest::newRow("a link put in its place") << "link" << "link to notes.txt" << false;
        QTest::newRow("another file put in its place") << "other file" << "file: other" << false;
    }
    void write_in_place_interrupted()
    {
        QFETCH(QString, happening);
        QFETCH(QString, left);
        QFETCH(bool, backup_kept);
        QTemporaryDir dir;
        SKIP_WITHOUT_ACCESS_LISTS(dir.path());
        const QString folder = dir.path() + "/";
        const QString path = folder + "Cat.xml";
        QVERIFY(testsupport::write_file(path, "old"));
        QVERIFY(testsupport::write_file(folder + "notes.txt", "the user's notes"));
        QVERIFY(testsupport::give_to_ordinary_user(dir.path()));
        QVERIFY(::chown(QFile::encodeName(path).constData(), 4243, 4243) == 0);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        QCOMPARE(testsupport::add_access(path, "u:65534:rw"), QString());
        const QString before = testsupport::access_of(path);
        platform::set_write_fault([&](const QString&, platform::WriteStep step) {
            if (happening == "sync fails")
                return step == platform::WriteStep::InPlace ? EIO : 0;
            if (step == platform::WriteStep::Sync) {
                ::unlink(QFile::encodeName(path).constData());
                if (happening == "link")
                    testsupport::make_link(path, "notes.txt");
                else
                    testsupport::write_file(path, "other");
            }
            return 0;
        });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        const QString error = QString::fromUtf8(testsupport::run_as_ordinary_user([&] {
            QString why;
            return platform::write_file_atomic(path, "new", &why) ? QByteArray("written") : why.toUtf8();
        }));
        QCOMPARE(testsupport::entry_state(path), left);
        QCOMPARE(testsupport::entry_state(folder + "notes.txt"), QString("file: the user's notes"));
        QList<QByteArray> entries = raw_entries(folder);
        QList<QByteArray> backups;
        for (const QByteArray& entry : qAsConst(entries)) {
            if (entry.startsWith("Cat.xml.~quillon-backup-"))
                backups << entry;
        }
        if (backup_kept) {
            QCOMPARE(backups.size(), 1);
            const QString backup = folder + QFile::decodeName(backups.at(0));
            QCOMPARE(error, platform::system_reason(EIO) + " : le fichier est resté tel qu'il était ; sa version "
                                                           "précédente est aussi conservée dans " + backup);
            QCOMPARE(testsupport::entry_state(backup), QString("file: old"));
            QCOMPARE(testsupport::access_of(path), before);
            entries.removeAll(backups.at(0));
            // Its note stays with it.
            QCOMPARE(entries.removeAll("Cat.xml.~quillon-note-" + backups.at(0).right(8)), 1);
        } else {
            QVERIFY(backups.isEmpty());
            QVERIFY2(error.contains(happening == "link" ? "un lien symbolique" : "un autre fichier a pris sa place"),
                     qPrintable(error));
        }
        QCOMPARE(entries, QList<QByteArray>({"Cat.xml", "notes.txt"}));
    }

    // A new copy (a rotating backup, a file moved to another file system)
    // is shared as its source is: the same access list, whose mask never
    // turns into rights of the copy's group.
    void new_copy_shared_as_its_source_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("backup copy") << "copy_file_keeping_time";
        QTest::newRow("moved to another file system") << "rename_own_file";
    }
    void new_copy_shared_as_its_source()
    {
        QFETCH(QString, call);
        QTemporaryDir dir;
        SKIP_WITHOUT_ACCESS_LISTS(dir.path());
        const QString from = dir.path() + "/Cat.xml";
        const QString to = dir.path() + "/copy.xml";
        QVERIFY(testsupport::write_file(from, "saved version"));
        QVERIFY(::chmod(QFile::encodeName(from).constData(), 0644) == 0);
        QCOMPARE(testsupport::add_access(from, "u:4242:rw"), QString());
        const QString entries = testsupport::access_of(from).section(" | ", 2);
        QVERIFY2(entries.contains("group::r-- | mask::rw-"), qPrintable(entries));
        if (call == "rename_own_file")
            platform::set_write_fault([](const QString&, platform::WriteStep step) {
                return step == platform::WriteStep::Move ? EXDEV : 0;
            });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        QString error;
        QVERIFY2(call == "rename_own_file" ? platform::rename_own_file(from, to, &error)
                                           : platform::copy_file_keeping_time(from, to, &error),
                 qPrintable(error));
        QCOMPARE(testsupport::entry_state(to), QString("file: saved version"));
        QCOMPARE(testsupport::access_of(to).section(" | ", 2), entries);
        QCOMPARE(mode_of(to), 0664);
    }

    // A file of another user shared through its access list, in a folder
    // the user may not write or may not rename over it in: the bytes go over
    // the file itself, the temporary file and the copy being made in the
    // folder the caller gives, never beside the file. Without such a folder,
    // a folder closed to the user refuses the write, which names that
    // folder, never the file the user may write.
    void in_place_where_the_folder_is_closed_data()
    {
        QTest::addColumn<int>("folder_mode");  // of the file's folder, its owner's
        QTest::addColumn<bool>("aside");       // a folder is given for what the write makes
        QTest::addColumn<bool>("written");
        QTest::newRow("closed folder, a folder given") << 0755 << true << true;
        QTest::newRow("closed folder, none given") << 0755 << false << false;
        QTest::newRow("shared sticky folder, a folder given") << 01777 << true << true;
    }
    void in_place_where_the_folder_is_closed()
    {
        QFETCH(int, folder_mode);
        QFETCH(bool, aside);
        QFETCH(bool, written);
        QTemporaryDir dir;
        SKIP_WITHOUT_ACCESS_LISTS(dir.path());
        const QString shared = dir.path() + "/shared";
        const QString work = dir.path() + "/work";
        const QString path = shared + "/Cat.xml";
        QVERIFY(QDir().mkpath(shared) && QDir().mkpath(work));
        QVERIFY(testsupport::write_file(path, "old"));
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(shared + "/link.xml").constData()) == 0);
        QVERIFY(share_with_ordinary_user(dir.path(), path, folder_mode));
        const QString before = testsupport::access_of(path);

        const QString outcome = QString::fromUtf8(testsupport::run_as_ordinary_user([&] {
            QString error;
            return platform::write_file_atomic(path, "new", &error, {}, nullptr, aside ? work + "/" : QString())
                       ? QByteArray("written")
                       : error.toUtf8();
        }));
        const QString state = written ? "file: new" : "file: old";
        QCOMPARE(outcome, written ? QString("written") : platform::system_reason(EACCES) + " : " + shared);
        QCOMPARE(testsupport::entry_state(path), state);
        QCOMPARE(testsupport::entry_state(shared + "/link.xml"), state);
        QCOMPARE(testsupport::access_of(path), before);
        QCOMPARE(raw_entries(shared), QList<QByteArray>({"Cat.xml", "link.xml"}));
        QCOMPARE(raw_entries(work), QList<QByteArray>());
    }

    // A new copy made by a user who is not its source's owner stays that
    // user's: the source's owner and group keep the right to read it, as
    // entries of its access list, and nobody gets more than the source
    // gives them, the copy's own group included.
    void copy_readable_by_its_sources_owner_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("entries");  // added to the source's access list
        QTest::addColumn<QString>("copy");     // the copy's access list
        QTest::newRow("shared through an access list")
            << 0640 << "u:65534:rw"
            << "user::rw- | user:4243:r-- | user:65534:rw- | group::--- | group:4243:r-- | mask::rw- | other::---";
        QTest::newRow("readable by all")
            << 0644 << "" << "user::rw- | user:4243:r-- | group::r-- | group:4243:r-- | mask::r-- | other::r--";
        QTest::newRow("its owner's but for the user")
            << 0600 << "u:65534:r" << "user::rw- | user:4243:r-- | user:65534:r-- | group::--- | mask::r-- | other::---";
        QTest::newRow("a mask that bounds the entries")
            << 0640 << "u:65534:rw,u:4244:rw,m::r"
            << "user::rw- | user:4243:r-- | user:4244:r-- | user:65534:r-- | group::--- | group:4243:r-- | mask::r-- | "
               "other::---";
    }
    void copy_readable_by_its_sources_owner()
    {
        QFETCH(int, mode);
        QFETCH(QString, entries);
        QFETCH(QString, copy);
        QTemporaryDir dir;
        SKIP_WITHOUT_ACCESS_LISTS(dir.path());
        const QString from = dir.path() + "/Cat.xml";
        const QString to = dir.path() + "/backup.xml";
        QCOMPARE(copied_as_ordinary_user(dir.path(), from, to, mode, entries), QString("copied"));
        QCOMPARE(testsupport::access_of(to), "owner: 65534 | group: 65534 | " + copy);
        QCOMPARE(testsupport::run_as_user(4243, 4243, [&] { return testsupport::read_file(to); }),
                 QByteArray("saved version"));
    }

    // A backup stays the saver's, in the saver's group: where the catalog
    // denies a group through its access list, a member of that group who is
    // also in the saver's group reads the backup no more than the catalog;
    // the catalog's owner, a member of its group and everybody else still
    // read it. Nobody reads the backup who may not read the catalog.
    void copy_never_readable_by_whom_its_source_refuses()
    {
        QTemporaryDir dir;
        SKIP_WITHOUT_ACCESS_LISTS(dir.path());
        const QString from = dir.path() + "/Cat.xml";
        const QString to = dir.path() + "/backup.xml";
        QCOMPARE(copied_as_ordinary_user(dir.path(), from, to, 0644, "g:4250:---"), QString("copied"));
        QVERIFY2(testsupport::access_of(to).startsWith("owner: 65534 | group: 65534 | "),
                 qPrintable(testsupport::access_of(to)));

        struct Reader {
            const char* who;
            uid_t uid;
            gid_t gid;
            std::vector<gid_t> groups;
            bool reads;
        };
        const std::vector<Reader> readers = {
            {"the catalog's owner", 4243, 4243, {}, true},
            {"a member of the catalog's group", 4244, 4243, {}, true},
            {"anybody else", 4245, 4245, {}, true},
            {"a member of the denied group in the saver's group", 4251, 4250, {65534}, false},
        };
        const auto opened = [](const Reader& reader, const QString& path) {
            return testsupport::run_as_user(
                reader.uid, reader.gid,
                [&] {
                    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
                    if (fd < 0)
                        return QByteArray(std::strerror(errno));
                    ::close(fd);
                    return QByteArray("read");
                },
                reader.groups);
        };
        for (const Reader& reader : readers) {
            const QByteArray expected = reader.reads ? QByteArray("read") : QByteArray(std::strerror(EACCES));
            QVERIFY2(opened(reader, from) == expected, reader.who);
            const QByteArray backup = opened(reader, to);
            QVERIFY2(backup == expected, qPrintable(QString("%1: %2 | %3").arg(reader.who, QString(backup),
                                                                             testsupport::access_of(to))));
        }
    }

    // A write in place cut off (its writer killed while the bytes go over
    // the file) leaves the file torn, and its copy with its note, which the
    // clean-up of stale temporaries never takes. cut_off_copies finds it, and
    // an older one beside the file, newest first, but no link, pipe, copy
    // without its note, or copy a writer at work holds. Put back, the file
    // has its bytes again, as the write keeps them, and the copy put back
    // goes with its note; remove_cut_off_copies takes the copies left and a
    // note whose copy is gone, and nothing else.
    void cut_off_write_in_place_found_again()
    {
        QTemporaryDir dir;
        SKIP_WITHOUT_ACCESS_LISTS(dir.path());
        const QString shared = dir.path() + "/shared/";
        const QString work = dir.path() + "/work/";
        const QString path = shared + "Cat.xml";
        const QByteArray old = "old version, longer than the new one";
        QVERIFY(QDir().mkpath(shared) && QDir().mkpath(work));
        QVERIFY(testsupport::write_file(path, old));
        // Copies with their notes, as an earlier write of the saver's left them.
        for (const QByteArray& letters : {QByteArray("Older123"), QByteArray("HeldHeld")}) {
            QVERIFY(testsupport::write_file(shared + "Cat.xml.~quillon-backup-" + letters, letters));
            QVERIFY(testsupport::write_file(shared + "Cat.xml.~quillon-note-" + letters,
                                            testsupport::copy_note_for("Cat.xml", letters, letters, "x")));
        }
        QVERIFY(testsupport::write_file(shared + "Cat.xml.~quillon-backup-Bare1234", "a copy without its note"));
        QVERIFY(testsupport::write_file(shared + "Cat.xml.~quillon-note-Stale123", "a note without its copy"));
        QVERIFY(testsupport::make_link(shared + "Cat.xml.~quillon-backup-Linked12", "Cat.xml"));
        QVERIFY(testsupport::make_special_file(shared + "Cat.xml.~quillon-backup-PipePipe",
                                               testsupport::SpecialFile::Pipe));
        const struct timespec older[2] = {{1000000000, 0}, {1000000000, 0}};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(shared + "Cat.xml.~quillon-backup-Older123").constData(), older,
                            0) == 0);
        QVERIFY(share_with_ordinary_user(dir.path(), path, 01777));
        const QString before = testsupport::access_of(path);

        platform::set_write_fault([](const QString&, platform::WriteStep step) {
            if (step == platform::WriteStep::InPlace)
                ::raise(SIGKILL);
            return 0;
        });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        QCOMPARE(testsupport::run_as_ordinary_user([&] {
                     return platform::write_file_atomic(path, "new", nullptr, {}, nullptr, work) ? QByteArray("written")
                                                                                                 : QByteArray("failed");
                 }),
                 QByteArray("child killed by signal 9"));
        QCOMPARE(testsupport::read_file(path), "new" + old.mid(3));
        // The copy, its note (the same letters), and the temporary file of the write killed.
        QList<QByteArray> left = raw_entries(work);
        QByteArray copy_name;
        for (const QByteArray& entry : qAsConst(left))
            copy_name = entry.startsWith("Cat.xml.~quillon-backup-") ? entry : copy_name;
        const QByteArray note_name = "Cat.xml.~quillon-note-" + copy_name.right(8);
        QVERIFY2(left.size() == 3 && left.removeAll(copy_name) == 1 && left.removeAll(note_name) == 1
                     && left.at(0).startsWith("Cat.xml.~quillon-")
                     && left.at(0).size() == QByteArray("Cat.xml.~quillon-").size() + 8,
                 raw_entries(work).join(' ').constData());
        const QString copy = work + QFile::decodeName(copy_name);
        QCOMPARE(testsupport::read_file(copy), old);
        QCOMPARE(testsupport::read_file(work + QFile::decodeName(note_name)),
                 testsupport::copy_note_for("Cat.xml", copy_name.right(8), old, "new"));
        // Read by whom the file is read, no more, and written by its maker alone.
        const QString read_only = "owner: 65534 | group: 65534 | user::rw- | user:4243:r-- | user:65534:r-- | "
                                  "group::--- | group:4243:r-- | mask::r-- | other::---";
        QCOMPARE(testsupport::access_of(copy), read_only);
        QCOMPARE(testsupport::access_of(work + QFile::decodeName(note_name)), read_only);

        const testsupport::LockHolder writer(testsupport::ordinary_uid, shared + "Cat.xml.~quillon-backup-HeldHeld",
                                             testsupport::HeldAs::Writer);
        QVERIFY(writer.holds());
        const platform::CutOffCopies found = platform::find_cut_off_copies(path, work);
        QCOMPARE(found.offered, QStringList({copy, shared + "Cat.xml.~quillon-backup-Older123"}));
        QCOMPARE(found.in_use, QStringList({shared + "Cat.xml.~quillon-backup-HeldHeld"}));
        QCOMPARE(found.left,
                 QStringList({"sans note : " + shared + "Cat.xml.~quillon-backup-Bare1234 (uid 65534)",
                              "ce n'est pas un fichier ordinaire à un seul nom : " + shared
                                  + "Cat.xml.~quillon-backup-Linked12 (uid 65534)",
                              "ce n'est pas un fichier ordinaire à un seul nom : " + shared
                                  + "Cat.xml.~quillon-backup-PipePipe (uid 65534)"}));

        // The next write cleans up its stale temporary, and fails: the copy stays.
        platform::set_write_fault([](const QString&, platform::WriteStep step) {
            return step == platform::WriteStep::Write ? EIO : 0;
        });
        const auto as_user = [&](const std::function<bool(QString*)>& call) {
            return QString::fromUtf8(testsupport::run_as_ordinary_user([&] {
                QString error;
                return call(&error) ? QByteArray("done") : error.toUtf8();
            }));
        };
        QCOMPARE(as_user([&](QString* error) { return platform::write_file_atomic(path, "x", error, {}, nullptr, work); }),
                 platform::system_reason(EIO));
        QCOMPARE(raw_entries(work), QList<QByteArray>({copy_name, note_name}));
        platform::set_write_fault({});

        QCOMPARE(as_user([&](QString* error) { return platform::put_back_copy(copy, path, work, error); }),
                 QString("done"));
        QCOMPARE(testsupport::read_file(path), old);
        QCOMPARE(testsupport::access_of(path), before);
        QCOMPARE(raw_entries(work), QList<QByteArray>());
        QCOMPARE(as_user([&](QString* error) { return platform::remove_cut_off_copies(path, work, error); }),
                 QString("done"));
        QCOMPARE(raw_entries(work), QList<QByteArray>());
        QCOMPARE(raw_entries(shared),
                 QList<QByteArray>({"Cat.xml", "Cat.xml.~quillon-backup-Bare1234", "Cat.xml.~quillon-backup-HeldHeld",
                                    "Cat.xml.~quillon-backup-Linked12", "Cat.xml.~quillon-backup-PipePipe",
                                    "Cat.xml.~quillon-note-HeldHeld"}));
    }

    // Two files of one folder whose names share the part of them that the
    // names of their copies keep (their first 230 bytes): writes in place
    // over both, cut off, leave copies of one form. Each file is offered its
    // own copy only, told by the whole name its note keeps, and the clean-up
    // after its next write leaves the other's; a copy without a note (an
    // earlier version's) under a name cut so could be either's: neither
    // takes it.
    void copies_of_files_named_alike_data()
    {
        QTest::addColumn<bool>("noted");
        QTest::newRow("copies with their notes") << true;
        QTest::newRow("copies without a note") << false;
    }
    void copies_of_files_named_alike()
    {
        QFETCH(bool, noted);
        QTemporaryDir dir;
        SKIP_WITHOUT_ACCESS_LISTS(dir.path());
        const QString shared = dir.path() + "/shared/";
        const QString work = dir.path() + "/work/";
        const QStringList paths{shared + QString(230, 'c') + "-one.xml", shared + QString(230, 'c') + "-two.xml"};
        QVERIFY(QDir().mkpath(shared) && QDir().mkpath(work));
        for (const QString& path : paths)
            QVERIFY(testsupport::write_file(path, "old " + path.right(7).toUtf8()));
        QVERIFY(share_with_ordinary_user(dir.path(), paths.at(0), 01777));
        QVERIFY(::chown(QFile::encodeName(paths.at(1)).constData(), 4243, 4243) == 0
                && ::chmod(QFile::encodeName(paths.at(1)).constData(), 0640) == 0);
        QCOMPARE(testsupport::add_access(paths.at(1), "u:65534:rw"), QString());
        platform::set_write_fault([](const QString&, platform::WriteStep step) {
            if (step == platform::WriteStep::InPlace)
                ::raise(SIGKILL);
            return 0;
        });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        for (const QString& path : paths)
            QCOMPARE(testsupport::run_as_ordinary_user([&] {
                         platform::write_file_atomic(path, "new", nullptr, {}, nullptr, work);
                         return QByteArray("not cut off");
                     }),
                     QByteArray("child killed by signal 9"));
        platform::set_write_fault({});
        if (!noted) {
            for (const QByteArray& entry : raw_entries(work)) {
                if (entry.contains(".~quillon-note-"))
                    QVERIFY(QFile::remove(work + QFile::decodeName(entry)));
            }
        }
        const auto offered = [&](const QString& path) {
            QList<QByteArray> held;
            for (const QString& copy : platform::cut_off_copies(path, work))
                held << testsupport::read_file(copy);
            return held;
        };
        using Held = QList<QByteArray>;
        QCOMPARE(offered(paths.at(0)), noted ? Held{"old one.xml"} : Held());
        QCOMPARE(offered(paths.at(1)), noted ? Held{"old two.xml"} : Held());
        QCOMPARE(testsupport::run_as_ordinary_user([&] {
                     return platform::remove_cut_off_copies(paths.at(0), work) ? QByteArray("done") : QByteArray("failed");
                 }),
                 QByteArray("done"));
        QCOMPARE(offered(paths.at(0)), Held());
        QCOMPARE(offered(paths.at(1)), noted ? Held{"old two.xml"} : Held());
        // The copies without a note stay: nothing tells whose they are.
        int copies_left = 0;
        for (const QByteArray& entry : raw_entries(work))
            copies_left += entry.contains(".~quillon-backup-") ? 1 : 0;
        QCOMPARE(copies_left, noted ? 1 : 2);
    }

    // In the backup folder of shared files, open to every user, 4244 (who
    // may read Cat.xml but not write it) can rename, link and write there
    // what its rights let it: a writer's copy of another file, with or
    // without its note, a writer's file any user may write, a second name
    // of one. None of it is offered for Cat.xml, nor put back, nor taken to
    // pass over the saver's copy: it is named with the rule it fails and
    // left as it is. The copies the program makes are written by their
    // maker alone: 4244 cannot change the bytes of one it renamed.
    void what_a_reader_leaves_never_counts_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QString>("rule");  // the rule the planted entry fails, its path and owner following
        QTest::addColumn<bool>("cut_off");  // Cat.xml is torn, its saver's copy beside it
        QTest::newRow("B's copy renamed and written") << "B copy" << "sans note" << false;
        QTest::newRow("B's copy renamed with its note") << "B copy and note" << "sa note est celle d'un autre fichier"
                                                        << false;
        QTest::newRow("P's copy renamed") << "P copy" << "sans note" << false;
        QTest::newRow("P's copy renamed with its note") << "P copy and note" << "sa note est celle d'un autre fichier"
                                                        << false;
        QTest::newRow("a file anyone may write renamed and written")
            << "display renamed" << "d'autres utilisateurs que son auteur peuvent la modifier" << false;
        QTest::newRow("a second name of a file anyone may write")
            << "display linked" << "ce n'est pas un fichier ordinaire à un seul nom" << false;
        QTest::newRow("4244's copy and note")
            << "own copy" << "faite par un utilisateur qui ne peut pas écrire le fichier" << false;
        QTest::newRow("B's copy in place of the saver's copy")
            << "B copy over" << "elle ne contient pas ce que sa note indique" << true;
        QTest::newRow("the saver's note replaced by 4244's")
            << "note replaced" << "sa note : faite par un utilisateur qui ne peut pas écrire le fichier" << true;
        QTest::newRow("the saver's note of another copy")
            << "note renamed" << "sa note est celle d'une autre copie" << true;
    }
    void what_a_reader_leaves_never_counts()
    {
        QFETCH(QString, planted);
        QFETCH(QString, rule);
        QFETCH(bool, cut_off);
        SharedFiles files;
        SKIP_WITHOUT_ACCESS_LISTS(files.dir.path());
        QCOMPARE(files.make(), QString());
        const QString& backup = files.backup;
        if (planted.startsWith("B copy"))
            QCOMPARE(files.cut_off("B.xml"), QString());
        if (planted.startsWith("P copy"))
            QCOMPARE(files.cut_off("P.xml"), QString());
        QString saver_copy;
        if (cut_off) {
            QCOMPARE(files.cut_off("Cat.xml"), QString());
            saver_copy = files.copy_of("Cat.xml");
        }
        const QString other_copy = files.copy_of(planted.startsWith("P") ? "P.xml" : "B.xml");
        const QString planted_copy = planted == "note renamed" ? backup + "Cat.xml.~quillon-backup-RENAMED1"
                                     : cut_off                 ? saver_copy
                                                               : backup + "Cat.xml.~quillon-backup-PLANTED1";
        const QString planted_note = SharedFiles::note_of(planted_copy);

        // What 4244 does, as a child of its own: "done", else why not.
        const QByteArray done = testsupport::run_as_user(4244, 4244, [&]() -> QByteArray {
            const auto moved = [](const QString& from, const QString& to) {
                return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
            };
            if (planted == "own copy")
                return testsupport::write_file(planted_copy, "4244's catalog")
                               && testsupport::write_file(planted_note,
                                                          testsupport::copy_note_for("Cat.xml", "PLANTED1",
                                                                                     "4244's catalog", "x"))
                           ? "done"
                           : "not written";
            if (planted == "display linked")
                return ::link(QFile::encodeName(files.display).constData(), QFile::encodeName(planted_copy).constData())
                               == 0
                           ? "done"
                           : "not linked";
            if (planted == "note replaced")
                return QFile::remove(planted_note)
                               && testsupport::write_file(planted_note,
                                                          testsupport::copy_note_for("Cat.xml", planted_copy.right(8).toUtf8(),
                                                                                     files.old, files.torn))
                           ? "done"
                           : "not replaced";
            if (planted == "note renamed")
                return moved(SharedFiles::note_of(saver_copy), planted_note) && moved(saver_copy, planted_copy)
                           ? "done"
                           : "not renamed";
            const QString from = planted.startsWith("display") ? files.display : other_copy;
            if (!moved(from, planted_copy))
                return "not renamed";
            if (planted.endsWith("and note") && !moved(SharedFiles::note_of(other_copy), planted_note))
                return "note not renamed";
            // What its rights let it write there.
            const int fd = ::open(QFile::encodeName(planted_copy).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            const bool written = fd >= 0 && ::write(fd, "4244's bytes", 12) == 12;
            if (fd >= 0)
                ::close(fd);
            return written == (planted == "display renamed") ? "done" : "written: " + QByteArray::number(written);
        });
        QCOMPARE(done, QByteArray("done"));
        const QByteArray on_disk = testsupport::read_file(files.path);
        const QList<QByteArray> planted_entries = files.copies_and_notes();
        const QString failing = rule.startsWith("sa note") ? planted_note : planted_copy;
        uid_t owner = 65534;
        if (planted == "own copy" || planted == "note replaced")
            owner = 4244;
        else if (planted.startsWith("display"))
            owner = 4243;
        const QString left = rule + " : " + failing + QStringLiteral(" (uid %1)").arg(owner);

        // Lines: what was removed, offered, in use, and left as it is; then a
        // put-back of the planted copy.
        const auto looked_at_by = [&](uid_t user) {
            return QString::fromUtf8(testsupport::run_as_user(user, user, [&] {
                const platform::CutOffCopies found =
                    platform::find_cut_off_copies(files.path, backup, platform::WholeWrites::Remove);
                QString error;
                const bool put_back = platform::put_back_copy(planted_copy, files.path, backup, &error, nullptr, &found);
                return (found.removed.join(' ') + " | " + found.offered.join(' ') + " | " + found.in_use.join(' ')
                        + " | " + found.left.filter(planted_copy.right(8)).join(' ') + " | "
                        + (put_back ? QStringLiteral("put back") : error))
                    .toUtf8();
            }));
        };
        const QString refused = failing + QStringLiteral(" (uid %1) : ").arg(owner) + rule
                                + " : elle n'est pas remise en place";
        for (const uid_t user : {uid_t(testsupport::ordinary_uid), uid_t(4243)})
            QCOMPARE(looked_at_by(user), " |  |  | " + left + " | " + refused);
        QCOMPARE(testsupport::read_file(files.path), on_disk);
        QCOMPARE(files.copies_and_notes(), planted_entries);
        QCOMPARE(on_disk, cut_off ? files.torn : files.old);
    }

    // A save cut off leaves the saver's copy, offered to the saver and to the
    // catalog's owner, each of whom puts it back byte for byte (the owner by
    // a new file, the saver over the file in place); the file keeps its
    // owner, mode and access list, and the copy goes with its note.
    void cut_off_save_put_back_by_a_writer_data()
    {
        QTest::addColumn<int>("user");
        QTest::newRow("by the saver") << int(testsupport::ordinary_uid);
        QTest::newRow("by the owner") << 4243;
    }
    void cut_off_save_put_back_by_a_writer()
    {
        QFETCH(int, user);
        SharedFiles files;
        SKIP_WITHOUT_ACCESS_LISTS(files.dir.path());
        QCOMPARE(files.make(), QString());
        const QString access = testsupport::access_of(files.path);
        QCOMPARE(files.cut_off("Cat.xml"), QString());
        const QString copy = files.copy_of("Cat.xml");
        const QString seen = QString::fromUtf8(testsupport::run_as_user(uid_t(user), gid_t(user), [&] {
            const platform::CutOffCopies found =
                platform::find_cut_off_copies(files.path, files.backup, platform::WholeWrites::Remove);
            QString error;
            const bool done = found.offered == QStringList{copy}
                              && platform::put_back_copy(copy, files.path, files.backup, &error, nullptr, &found);
            return (found.offered.join(' ') + " | " + found.left.join(' ') + " | " + (done ? "put back" : error))
                .toUtf8();
        }));
        QCOMPARE(seen, copy + " |  | put back");
        QCOMPARE(testsupport::read_file(files.path), files.old);
        QCOMPARE(testsupport::access_of(files.path), access);
        QCOMPARE(files.copies_and_notes(), QList<QByteArray>());
    }

    // A save cut off after it made its copy and note but before it touched
    // the file, or once the file held all it wrote: the file is whole, no
    // copy is offered, and the copy goes without a question.
    void whole_file_never_offered_a_copy_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("untouched") << "untouched";
        QTest::newRow("written whole") << "whole";
    }
    void whole_file_never_offered_a_copy()
    {
        QFETCH(QString, file);
        SharedFiles files;
        SKIP_WITHOUT_ACCESS_LISTS(files.dir.path());
        QCOMPARE(files.make(), QString());
        QCOMPARE(files.cut_off("Cat.xml"), QString());
        const QString copy = files.copy_of("Cat.xml");
        // The file's bytes as they would be; its inode, owner and list stay.
        QVERIFY(testsupport::write_file(files.path, file == "untouched" ? files.old : QByteArray("new")));
        const QString seen = QString::fromUtf8(testsupport::run_as_ordinary_user([&] {
            const platform::CutOffCopies found =
                platform::find_cut_off_copies(files.path, files.backup, platform::WholeWrites::Remove);
            return (found.removed.join(' ') + " | " + found.offered.join(' ') + " | " + found.left.join(' ')).toUtf8();
        }));
        QCOMPARE(seen, copy + " |  | ");
        QCOMPARE(files.copies_and_notes(), QList<QByteArray>());
    }

    // Readers of the saver's copy (4244 may read it, as it reads the file)
    // hold it with a flock or a read lock: the copy is offered all the same
    // and put back at once. Only a writer's lock says a save is under way:
    // its maker holding it so, the copy is never offered nor put back over,
    // told at once, the file and the copy left as they are.
    void copy_held_by_another_program_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("writer");
        QTest::newRow("a reader's flock, shared") << int(testsupport::HeldAs::FlockShared) << false;
        QTest::newRow("a reader's flock, exclusive") << int(testsupport::HeldAs::FlockExclusive) << false;
        QTest::newRow("a reader's read lock") << int(testsupport::HeldAs::ReadLock) << false;
        QTest::newRow("its maker's write lock") << int(testsupport::HeldAs::Writer) << true;
    }
    void copy_held_by_another_program()
    {
        QFETCH(int, held);
        QFETCH(bool, writer);
        SharedFiles files;
        SKIP_WITHOUT_ACCESS_LISTS(files.dir.path());
        QCOMPARE(files.make(), QString());
        QCOMPARE(files.cut_off("Cat.xml"), QString());
        const QString copy = files.copy_of("Cat.xml");
        const QList<QByteArray> entries = files.copies_and_notes();
        const testsupport::LockHolder holder(writer ? testsupport::ordinary_uid : 4244, copy,
                                             testsupport::HeldAs(held));
        QVERIFY(holder.holds());

        // Lines: offered, in use, then the put-back, whether told in use, and
        // whether it took more than a second.
        const QString seen = QString::fromUtf8(testsupport::run_as_user(4243, 4243, [&] {
            const platform::CutOffCopies found =
                platform::find_cut_off_copies(files.path, files.backup, platform::WholeWrites::Remove);
            QElapsedTimer took;
            took.start();
            QString error;
            bool in_use = false;
            const bool done = platform::put_back_copy(copy, files.path, files.backup, &error, &in_use, &found);
            return (found.offered.join(' ') + " | " + found.in_use.join(' ') + " | " + (done ? "put back" : error)
                    + (in_use ? " (in use)" : "") + (took.elapsed() > 1000 ? " (waited)" : ""))
                .toUtf8();
        }));
        if (!writer) {
            QCOMPARE(seen, copy + " |  | put back");
            QCOMPARE(testsupport::read_file(files.path), files.old);
            QCOMPARE(files.copies_and_notes(), QList<QByteArray>());
            return;
        }
        QCOMPARE(seen, " | " + copy + " | la copie est utilisée par un autre programme, qui la tient verrouillée : "
                           + copy + " (in use)");
        QCOMPARE(testsupport::read_file(files.path), files.torn);
        QCOMPARE(files.copies_and_notes(), entries);
    }

    // A writer killed while it makes the copy, before the file is touched:
    // the half copy is a stale temporary file, never offered as a version to
    // put back, and the next write takes it away.
    void copy_cut_off_never_offered()
    {
        QTemporaryDir dir;
        SKIP_WITHOUT_ACCESS_LISTS(dir.path());
        const QString work = dir.path() + "/work/";
        const QString path = dir.path() + "/shared/Cat.xml";
        QVERIFY(QDir().mkpath(work) && QDir().mkpath(dir.path() + "/shared"));
        QVERIFY(testsupport::write_file(path, "old"));
        QVERIFY(share_with_ordinary_user(dir.path(), path, 01777));
        platform::set_write_fault([](const QString&, platform::WriteStep step) {
            if (step == platform::WriteStep::Copy)
                ::raise(SIGKILL);
            return 0;
        });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        const auto write = [&] {
            return testsupport::run_as_ordinary_user([&] {
                QString error;
                return platform::write_file_atomic(path, "new", &error, {}, nullptr, work) ? QByteArray("written")
                                                                                           : error.toUtf8();
            });
        };
        QCOMPARE(write(), QByteArray("child killed by signal 9"));
        QCOMPARE(testsupport::entry_state(path), QString("file: old"));
        QCOMPARE(raw_entries(work).size(), 2);
        QCOMPARE(platform::cut_off_copies(path, work), QStringList());
        platform::set_write_fault({});
        QCOMPARE(write(), QByteArray("written"));
        QCOMPARE(testsupport::entry_state(path), QString("file: new"));
        QCOMPARE(raw_entries(work), QList<QByteArray>());
    }

    // SIGTERM or SIGHUP in the middle of a write: the program ends as the
    // signal ends it (or as its own handler says), the file keeps its
    // bytes, and the half temporary file goes. One killed outright is
    // left, and the next write of the file removes it. A write of the same
    // file meanwhile leaves the temporary of the live writer alone.
    void cut_short_by_a_signal_data()
    {
        QTest::addColumn<int>("signal_number");
        QTest::addColumn<bool>("own_handler");  // the program has a handler of its own
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGTERM, the program's handler") << int(SIGTERM) << true;
        QTest::newRow("SIGKILL, removed by the next write") << int(SIGKILL) << false;
    }
    void cut_short_by_a_signal()
    {
        QFETCH(int, signal_number);
        QFETCH(bool, own_handler);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const QString path = folder + "hostile.xml";
        QVERIFY(testsupport::write_file(path, "old"));
        int middle[2];
        QVERIFY(::pipe(middle) == 0);
        std::fflush(stdout);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(middle[0]);
            for (const int number : {SIGTERM, SIGHUP, SIGABRT, SIGSEGV})
                std::signal(number, SIG_DFL);
            if (own_handler)
                std::signal(SIGTERM, [](int) { _exit(7); });
            bool told = false;
            platform::write_file_atomic_from(path, [&](char* buffer, qint64 size, QString*) -> qint64 {
                if (told) {
                    for (;;)
                        ::pause();
                }
                told = true;
                std::memset(buffer, 'x', size_t(size));
                const char byte = 'm';
                if (::write(middle[1], &byte, 1) != 1)
                    _exit(102);
                return size;
            });
            _exit(101);
        }
        ::close(middle[1]);
        char byte = 0;
        QCOMPARE(::read(middle[0], &byte, 1), ssize_t(1));
        ::close(middle[0]);
        // The half file is there, and a write meanwhile leaves it.
        const QList<QByteArray> during = raw_entries(folder);
        QCOMPARE(during.size(), 2);
        QVERIFY(during.at(1).startsWith("hostile.xml.~quillon-"));
        QVERIFY(platform::write_file_atomic(path, "meanwhile"));
        QCOMPARE(raw_entries(folder), during);
        QVERIFY(::kill(child, signal_number) == 0);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        if (own_handler) {
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 7);
        } else {
            QVERIFY(WIFSIGNALED(status));
            QCOMPARE(WTERMSIG(status), signal_number);
        }
        QCOMPARE(testsupport::entry_state(path), QString("file: meanwhile"));
        if (signal_number == SIGKILL) {
            QCOMPARE(raw_entries(folder), during);
            QVERIFY(platform::write_file_atomic(path, "next"));
            QCOMPARE(testsupport::entry_state(path), QString("file: next"));
        }
        QCOMPARE(raw_entries(folder), QList<QByteArray>{"hostile.xml"});
    }

    // The clean-up before a write takes only temporary files of that very
    // file, regular files of the running user that no writer holds: a
    // user's file of a like name, another user's file, a link, a pipe and
    // the temporary of a writer still at work all stay.
    void stale_temporaries_removed_and_nothing_else()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const QString path = folder + "plan.xml";
        QVERIFY(testsupport::write_file(path, "old"));
        QVERIFY(testsupport::write_file(folder + "notes.txt", "the user's notes"));
        QVERIFY(testsupport::write_file(folder + "plan.xml.~quillon-Stale123", "half"));
        QVERIFY(testsupport::write_file(folder + "plan.xml.~quillon-Stale456", ""));
        const QStringList kept_files = {"plan.xml.backup", "plan.xml.~quillon-short", "plan.xml.~quillon-Longer1234",
                                        "plan.xml.~quillon-Not-1234", "other.xml.~quillon-Other123",
                                        "plan.xml.~quillon-Others12", "plan.xml.XyZ123"};
        for (const QString& name : kept_files)
            QVERIFY(testsupport::write_file(folder + name, name.toUtf8()));
        QVERIFY(::chown(QFile::encodeName(folder + "plan.xml.~quillon-Others12").constData(), 65534, 65534) == 0);
        QVERIFY(testsupport::make_link(folder + "plan.xml.~quillon-Linked12", "notes.txt"));
        QVERIFY(testsupport::make_link(folder + "plan.xml.~quillon-Dangling", "gone.txt"));
        QVERIFY(testsupport::make_special_file(folder + "plan.xml.~quillon-PipePipe", testsupport::SpecialFile::Pipe));
        platform::FileWriter live;
        QVERIFY(live.open(path, platform::WriteTarget::Named));
        QVERIFY(live.write(QByteArray("live")));
        const QList<QByteArray> with_live = raw_entries(folder);

        QString error;
        QVERIFY2(platform::write_file_atomic(path, "new", &error), qPrintable(error));
        QList<QByteArray> expected = with_live;
        expected.removeAll("plan.xml.~quillon-Stale123");
        expected.removeAll("plan.xml.~quillon-Stale456");
        QCOMPARE(raw_entries(folder), expected);
        for (const QString& name : kept_files)
            QCOMPARE(testsupport::entry_state(folder + name), "file: " + name);
        QCOMPARE(testsupport::entry_state(folder + "plan.xml.~quillon-Linked12"), QString("link to notes.txt"));
        QCOMPARE(testsupport::entry_state(folder + "notes.txt"), QString("file: the user's notes"));
        QCOMPARE(testsupport::entry_state(folder + "plan.xml.~quillon-PipePipe"), QString("pipe"));
        QCOMPARE(testsupport::entry_state(path), QString("file: new"));
        // The writer still at work ends as it would have.
        QVERIFY2(live.commit(&error), qPrintable(error));
        QCOMPARE(testsupport::entry_state(path), QString("file: live"));
    }

    // A name that reaches Qt with bytes in no known encoding comes back
    // with U+FFFD in their place: nothing is made under that other name.
    // The write is refused, naming it; what exists under its real bytes is
    // still found and written.
    void names_reach_the_system_as_given_data()
    {
        QTest::addColumn<QString>("call");
        for (const QString& call : write_calls + QStringList{"make_own_folder", "rename_own_file"})
            QTest::newRow(qPrintable(call)) << call;
    }
    void names_reach_the_system_as_given()
    {
        QFETCH(QString, call);
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path()) + '/';
        QVERIFY(::mkdir((folder + "caf\xe9").constData(), 0755) == 0);
        // A name Qt cannot spell is removed by its bytes.
        const auto remove_odd = qScopeGuard([folder] { ::rmdir((folder + "caf\xe9").constData()); });
        QVERIFY(testsupport::write_file(dir.path() + "/source.xml", "new"));
        const QByteArray before_bytes = "caf\xe9";
        const QString odd = QFile::decodeName(folder + "caf\xe9");
        const QString odd_file = QFile::decodeName(folder + "caf\xe9" + ".xml");
        QString outcome;
        if (call == "make_own_folder") {
            QString error;
            outcome = platform::make_own_folder(odd + "/TQE_settings/backup", &error) ? QString("written") : error;
        } else if (call == "rename_own_file") {
            QString error;
            outcome = platform::rename_own_file(dir.path() + "/source.xml", odd_file, &error) ? QString("written")
                                                                                             : error;
        } else {
            outcome = write_by(call, odd + "/OUT.xml", dir.path() + "/source.xml");
        }
        const QList<QByteArray> entries = raw_entries(dir.path());
        if (QFile::encodeName(odd) == folder + "caf\xe9") {
            // A system whose names decode without loss: the bytes land where named.
            QCOMPARE(outcome, QString("written"));
        } else {
            QVERIFY2(outcome.contains("U+FFFD") && outcome.contains(QChar(0xFFFD)), qPrintable(outcome));
            QCOMPARE(entries, QList<QByteArray>({before_bytes, "source.xml"}));
            QVERIFY(raw_entries(QFile::decodeName(folder + before_bytes)).isEmpty());
        }
        QCOMPARE(testsupport::entry_state(dir.path() + "/source.xml"),
                 QString(call == "rename_own_file" && outcome == "written" ? "nothing" : "file: new"));

        // Entries whose real names hold U+FFFD are found and written.
        const QString real = dir.path() + "/caf" + QChar(0xFFFD);
        QVERIFY(QDir().mkpath(real));
        QVERIFY(testsupport::write_file(real + "/OUT" + QChar(0xFFFD) + ".xml", "old"));
        QCOMPARE(write_by("write_file_atomic", real + "/OUT" + QChar(0xFFFD) + ".xml", QString()), QString("written"));
        QCOMPARE(testsupport::entry_state(real + "/OUT" + QChar(0xFFFD) + ".xml"), QString("file: new"));
        QVERIFY(platform::make_own_folder(real + "/TQE_settings"));
    }

    // Where a path comes in as bytes (a command line, the environment): one
    // that would lose bytes is refused, naming them; others come as given.
    void paths_taken_as_given()
    {
        if (QFile::encodeName(QFile::decodeName("caf\xe9")) == "caf\xe9")
            QSKIP("file names decode without loss here");
        QString problem;
        QCOMPARE(platform::decoded_path("caf\xc3\xa9/OUT.xml", &problem), QString::fromUtf8("caf\xc3\xa9/OUT.xml"));
        QVERIFY(problem.isEmpty());
        QCOMPARE(platform::decoded_path("caf\xe9/OUT.xml", &problem), QString());
        QVERIFY2(problem.startsWith("caf\\xe9/OUT.xml : "), qPrintable(problem));
        char program[] = "bench_convert";
        char convert[] = "--convert";
        char input[] = "bible.xml";
        char output[] = "caf\xe9/OUT.xml";
        char* argv[] = {program, convert, input, output, nullptr};
        QStringList arguments;
        QVERIFY(!platform::decoded_arguments(4, argv, &arguments, &problem));
        QVERIFY2(problem.startsWith("caf\\xe9/OUT.xml : "), qPrintable(problem));
        QVERIFY(platform::decoded_arguments(3, argv, &arguments, &problem));
        QCOMPARE(arguments, QStringList({"--convert", "bible.xml"}));
        qputenv("QUILLON_TEST_FOLDER", "caf\xe9");
        QCOMPARE(platform::environment_path("QUILLON_TEST_FOLDER"), QString());
        qputenv("QUILLON_TEST_FOLDER", "caf\xc3\xa9");
        QCOMPARE(platform::environment_path("QUILLON_TEST_FOLDER"), QString::fromUtf8("caf\xc3\xa9"));
        qunsetenv("QUILLON_TEST_FOLDER");
    }

    void missing_folder_fails()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!platform::write_file_atomic(dir.path() + "/no/such/a.xml", "x", &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "test_atomic_file.moc"
