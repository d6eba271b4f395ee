// The workbook written into memory: its bytes come whole, the writer's
// temporary files stay in a private folder of their own that goes with the
// workbook, the folder of a workbook killed at work goes with the next one,
// and what the system refused is told in the system's words.
#include "platform/memory_workbook.h"
#include "platform/reasons.h"

#include "support/child_report.h"
#include "support/file_size_limit.h"
#include "support/unusual_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <xlsxwriter.h>

#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testsupport::FileSizeLimit;

namespace {

// What stands at path and, for a folder, below it, links as they are.
QStringList tree_state(const QString& path)
{
    // The path's own state is listed even when nothing is there, so a removed entry gives the
    // one-item list "nothing".
    QStringList state{testsupport::entry_state(path)};
    // Hidden and System are needed to list dot names and dangling links. Links to folders are not
    // followed, so what they point to stays out of the list.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        // Names are kept relative to path, such as "/part/notes".
        state.append(entry.mid(path.size()) + QStringLiteral(": ") + testsupport::entry_state(entry));
    }
    // QDirIterator promises no order; sorting lets two lists be compared.
    state.sort();
    return state;
}

// A workbook of another process, at work until this goes.
class WorkbookElsewhere {
public:
    // Forks a child that makes a workbook in parent, sends its folder's name through the ready
    // pipe, then blocks on the release pipe. The constructor returns once the child has closed its
    // end of ready, so the folder is already held by then. If a step fails, folder() stays empty,
    // which the caller checks.
    explicit WorkbookElsewhere(const QString& parent)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        // Output still buffered would otherwise be copied into the child.
        std::fflush(stdout);
        std::fflush(stderr);
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            {
                // This block ends before _exit(0), which runs no destructors, so the workbook is
                // destroyed properly on release.
                platform::MemoryWorkbook book(parent);
                const QByteArray name = QFile::encodeName(book.scratch_folder());
                if (::write(ready[1], name.constData(), size_t(name.size())) != name.size())
                    _exit(1);
                ::close(ready[1]);
                // No byte is ever sent: read returns 0 when the parent closes its end, and that
                // end of file is the signal to go on.
                char go = 0;
                if (::read(release[0], &go, 1) < 0)
                    _exit(1);
            }
            _exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char buffer[4096];
        for (;;) {
            // Reads until end of file. That comes only because the parent closed its own copy of
            // the write end above; with it open, this loop would never finish.
            const ssize_t got = ::read(ready[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            m_folder += QFile::decodeName(QByteArray(buffer, int(got)));
        }
        ::close(ready[0]);
    }
    ~WorkbookElsewhere()
    {
        // Must come before waitpid: the child ends only after this close, so the other order would
        // wait forever.
        if (m_release >= 0)
            ::close(m_release);
        // A pid of -1 would make waitpid wait for any child, hence the test.
        if (m_child > 0)
            ::waitpid(m_child, nullptr, 0);
    }
    QString folder() const { return m_folder; }

private:
    pid_t m_child = -1;
    int m_release = -1;
    QString m_folder;
};

}  // namespace

// Each test works on a fresh m_parent and judges a workbook by what is left in that folder once it
// is gone.
class TestMemoryWorkbook : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // One level below m_dir, so that files made beside it do not show up in parent_entries().
    QString m_parent;

    // Lists hidden names and dangling links too, so an empty list means that nothing at all was
    // left behind.
    QStringList parent_entries() const
    {
        return QDir(m_parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Whether name has the form of a workbook's private folder.
    static bool is_private_name(const QString& name)
    {
        // Exactly six ASCII letters or digits after the prefix: "Linked" fits, while "Short"
        // (five), "Longer7" (seven) and "Not-12" (a hyphen) do not.
        return QRegularExpression(QStringLiteral("^\\.~quillon-workbook-[A-Za-z0-9]{6}$")).match(name).hasMatch();
    }

private Q_SLOTS:
    // QtTest runs this before every data row as well as every plain test, so no row sees another's
    // leftovers.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_parent = m_dir->path() + QStringLiteral("/parent");
        QVERIFY(QDir().mkpath(m_parent));
    }
    void cleanup() { m_dir.reset(); }

    void temporaryFilesInAPrivateFolderThatGoes()
    {
        QString scratch;
        {
            platform::MemoryWorkbook book(m_parent);
            QVERIFY2(book.workbook(), qPrintable(book.error()));
            // Copied out because the path is still needed after the workbook is destroyed.
            scratch = book.scratch_folder();
            QVERIFY2(scratch.startsWith(m_parent + QStringLiteral("/.~quillon-workbook-")), qPrintable(scratch));
            struct stat status {};
            // lstat does not follow links, so a link to a folder would fail the check below.
            QCOMPARE(::lstat(QFile::encodeName(scratch).constData(), &status), 0);
            QVERIFY(S_ISDIR(status.st_mode));
            // The mask also covers the setuid, setgid and sticky bits: only the owner's three
            // rights may be set.
            QCOMPARE(status.st_mode & 07777, mode_t(0700));
            lxw_worksheet* sheet = workbook_add_worksheet(book.workbook(), nullptr);
            QVERIFY(sheet);
            QCOMPARE(worksheet_write_string(sheet, 0, 0, "Type", nullptr), LXW_NO_ERROR);
            QByteArray bytes;
            QString why;
            QCOMPARE(book.close(&bytes, &why), int(LXW_NO_ERROR));
            // An xlsx file is a ZIP archive, and these four bytes open its first entry.
            QVERIFY(bytes.startsWith("PK\x03\x04"));
            QCOMPARE(why, QString());
            // An empty answer means there is room, here for 1048576 bytes, and the question may
            // still be asked after close().
            QCOMPARE(book.room_problem(1 << 20), QString());
        }
        QVERIFY(!QFileInfo::exists(scratch));
        QCOMPARE(parent_entries(), QStringList());
    }

    // The next workbook made in a folder removes the private folders that
    // workbooks killed at work left there, whatever they hold, and nothing
    // else: a folder held by a workbook at work here or in another process,
    // another user's folder, a link or a file of such a name, and the
    // user's own entries of a like name all stay as they were.
    void killedWorkbooksLeaveNothing_data()
    {
        // kind selects how the entry is made. An empty name is filled in by the test once a
        // workbook has chosen its own.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("left by a workbook killed at work") << "killed" << QString() << true;
        QTest::newRow("left by a killed workbook, links and a read-only folder inside")
            << "killed, filled" << QString() << true;
        QTest::newRow("held by a workbook at work here") << "held here" << QString() << false;
        QTest::newRow("held by a workbook at work in another process") << "held elsewhere" << QString() << false;
        QTest::newRow("another user's folder") << "other user" << ".~quillon-workbook-Others" << false;
        QTest::newRow("a link to the user's folder") << "link" << ".~quillon-workbook-Linked" << false;
        QTest::newRow("a dangling link") << "dangling link" << ".~quillon-workbook-Nowher" << false;
        QTest::newRow("a file") << "file" << ".~quillon-workbook-AFile1" << false;
        // From here on, each name misses the private form in some way, so the folder must stay
        // although nobody holds it.
        QTest::newRow("a shorter name") << "folder" << ".~quillon-workbook-Short" << false;
        QTest::newRow("a longer name") << "folder" << ".~quillon-workbook-Longer7" << false;
        QTest::newRow("a name with a sign") << "folder" << ".~quillon-workbook-Not-12" << false;
        QTest::newRow("no dot") << "folder" << "~quillon-workbook-NoDot1" << false;
        // As long as a real name, 25 characters, so a check of length alone would not tell them
        // apart.
        QTest::newRow("another prefix") << "folder" << ".~quillon-workbooks-Abc12" << false;
    }
    void killedWorkbooksLeaveNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, removed);
        // Stands outside m_parent as the target of the links: a removal that followed one would
        // change it.
        const QString elsewhere = m_dir->path() + QStringLiteral("/elsewhere");
        const QString notes = elsewhere + QStringLiteral("/notes.txt");
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QFile(notes).open(QIODevice::WriteOnly));
        // Read-only, so that a removal that changed rights through a link would show in the mode
        // check at the end.
        QVERIFY(::chmod(QFile::encodeName(notes).constData(), 0444) == 0);

        // Declared at function level so that the holders are still at work while the second
        // workbook comes and goes.
        std::unique_ptr<platform::MemoryWorkbook> held;
        std::unique_ptr<WorkbookElsewhere> held_elsewhere;
        if (kind.startsWith("killed")) {
            // SIGKILL cannot be caught, so the child's workbook gets no chance to run its
            // destructor and its folder stays.
            const QByteArray report = testsupport::run_in_child([this] {
                platform::MemoryWorkbook book(m_parent);
                ::kill(::getpid(), SIGKILL);
                return QByteArray("not killed");
            });
            QCOMPARE(report, QByteArray("child killed by signal 9"));
            // With a single entry in the parent, its name must be that of the folder left behind.
            QCOMPARE(parent_entries().size(), 1);
            name = parent_entries().first();
            QVERIFY2(name.startsWith(".~quillon-workbook-"), qPrintable(name));
            if (kind == "killed, filled") {
                const QString inner = m_parent + "/" + name + "/part/";
                QVERIFY(QDir().mkpath(inner));
                QVERIFY(testsupport::make_link(inner + "notes", notes));
                QVERIFY(testsupport::make_link(inner + "gone", elsewhere + "/gone"));
                // Done last, since the links could not be added afterwards by an ordinary user.
                // For the same reason, removing them first takes a change of the folder's rights.
                QVERIFY(::chmod(QFile::encodeName(inner).constData(), 0555) == 0);
            }
        } else if (kind == "held here") {
            held = std::make_unique<platform::MemoryWorkbook>(m_parent);
            QVERIFY2(held->workbook(), qPrintable(held->error()));
            name = QFileInfo(held->scratch_folder()).fileName();
        } else if (kind == "held elsewhere") {
            held_elsewhere = std::make_unique<WorkbookElsewhere>(m_parent);
            // Empty when the pipes, the fork or the child's workbook failed; the row would then
            // prove nothing.
            QVERIFY(!held_elsewhere->folder().isEmpty());
            name = QFileInfo(held_elsewhere->folder()).fileName();
        } else if (kind == "link") {
            QVERIFY(testsupport::make_link(m_parent + "/" + name, elsewhere));
        } else if (kind == "dangling link") {
            QVERIFY(testsupport::make_link(m_parent + "/" + name, elsewhere + "/gone"));
        } else if (kind == "file") {
            QFile file(m_parent + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the user's") == 10);
        } else {
            // Serves both "folder" and "other user". The inner folder gives tree_state something
            // below the entry to compare.
            QVERIFY(QDir().mkpath(m_parent + "/" + name + "/inner"));
            // Giving a folder to another user takes root's rights on Linux; without them the row
            // stops here.
            if (kind == "other user")
                QVERIFY(::chown(QFile::encodeName(m_parent + "/" + name).constData(), 65534, 65534) == 0);
        }
        // Only the "folder" rows may have a name outside the private form. In the other rows that
        // stay, the name fits, so something other than the name must protect the entry.
        QVERIFY(is_private_name(name) == (kind != "folder"));
        const QString entry = m_parent + "/" + name;
        const QStringList before = tree_state(entry);
        const QStringList elsewhere_before = tree_state(elsewhere);

        {
            // The workbook under test. It is destroyed at the end of this block, so its own folder
            // no longer counts in the comparisons below.
            platform::MemoryWorkbook book(m_parent);
            QVERIFY2(book.workbook(), qPrintable(book.error()));
            QByteArray bytes;
            QCOMPARE(book.close(&bytes), int(LXW_NO_ERROR));
            QVERIFY(bytes.startsWith("PK\x03\x04"));
        }
        QCOMPARE(tree_state(entry), removed ? QStringList{"nothing"} : before);
        // Also shows that the second workbook left no folder of its own.
        QCOMPARE(parent_entries(), removed ? QStringList() : QStringList{name});
        QCOMPARE(tree_state(elsewhere), elsewhere_before);
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(notes).constData(), &status) == 0);
        QCOMPARE(int(status.st_mode & 0777), 0444);
    }

    // The writer packs a cut temporary file without a word; what the
    // system refuses outright is told in its own words.
    void refusalsToldAsTheSystemTellsThem_data()
    {
        QTest::addColumn<QString>("case_name");
        // An errno value, turned into words by platform::system_reason, so the test does not
        // depend on the system's language.
        QTest::addColumn<int>("reason");
        QTest::newRow("no folder for the temporary files") << "missing parent" << ENOENT;
        QTest::newRow("the workbook past the size limit") << "output too large" << EFBIG;
        QTest::newRow("no room for a part in the folder") << "room" << EFBIG;
    }
    void refusalsToldAsTheSystemTellsThem()
    {
        QFETCH(QString, case_name);
        QFETCH(int, reason);
        // Here the constructor itself fails: workbook() is null and error() gives the path, " : "
        // and the reason. The missing folder must not be created on the way.
        if (case_name == "missing parent") {
            const QString missing = m_parent + QStringLiteral("/missing");
            platform::MemoryWorkbook book(missing);
            QVERIFY(!book.workbook());
            QCOMPARE(book.error(), missing + QStringLiteral(" : ") + platform::system_reason(reason));
            QCOMPARE(parent_entries(), QStringList());
            return;
        }
        platform::MemoryWorkbook book(m_parent);
        QVERIFY2(book.workbook(), qPrintable(book.error()));
        // Set once the workbook exists, so that its creation is not affected. Declared after book,
        // it is also destroyed before it.
        FileSizeLimit limit(4096);
        QString why;
        if (case_name == "room") {
            // 8192 bytes is twice the limit, so the answer must be the reason for a file too
            // large.
            why = book.room_problem(8192);
        } else {
            lxw_worksheet* sheet = workbook_add_worksheet(book.workbook(), nullptr);
            QVERIFY(sheet);
            // Enough differing numbers (0, 1.5, 3, 4.5 and so on) for the finished workbook to
            // pass 4096 bytes even when compressed. Adding the cells still succeeds; the refusal
            // comes at close().
            for (int row = 0; row < 2000; ++row)
                QCOMPARE(worksheet_write_number(sheet, lxw_row_t(row), 0, row * 1.5, nullptr), LXW_NO_ERROR);
            QByteArray bytes;
            // Only failure is required, not a particular code; the cause is checked through why.
            QVERIFY(book.close(&bytes, &why) != int(LXW_NO_ERROR));
            // A failed close hands over no partial workbook.
            QVERIFY(bytes.isEmpty());
        }
        QCOMPARE(why, platform::system_reason(reason));
    }
};

QTEST_MAIN(TestMemoryWorkbook)
#include "test_memory_workbook.moc"
