/*
 * Runs real backup rotations on files inside a temporary home and compares the folders with
 * expected lists. Most files written there hold their own name as content, so after a rotation the
 * content tells which file moved where. The trash and the message dialogs are replaced once for
 * the class by recorders that fill member lists; these lists are emptied before each test row, and
 * tests that want the real trash put the recorder back when they end. Two ways in are exercised: a
 * one-call backup, and an object whose backup is first made, then either kept or undone.
 */
#include "foundation/tools_backup.h"
#include "foundation/tools_message.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/reasons.h"
#include "platform/services.h"
#include "support/test_env.h"
#include "support/unusual_files.h"

#include <QDir>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

#include <cerrno>
#include <unistd.h>

namespace {

// One message as the presenter received it. Tests compare the number of entries with the failures
// they expect, so a message too many fails a test just as a missing one does.
struct Shown {
    QString message;
    QString details;
    bool critical = false;
};

// Both ends are included and the number is padded with zeros to width: range("Cat - %1.xml", 1,
// 25, 2) runs from "Cat - 01.xml" to "Cat - 25.xml". A from above to gives an empty list.
QStringList range(const QString& pattern, int from, int to, int width)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << pattern.arg(i, width, 10, QLatin1Char('0'));
    return names;
}

// "name<-origin" for each file of the folder: origin is the name the file had
// before the backup (its content), "*" for the backed-up file itself.
QStringList folder_state(const QString& folder)
{
    // Hidden files are not listed, so a copy set aside under a dotted name does not show here;
    // tests that care about those list the folder again with QDir::Hidden. A folder that does not
    // exist gives an empty list.
    QStringList names = QDir(folder).entryList(QDir::Files);
    // QDir sorts without regard to case by default; this sort goes by character code, so "Cat -
    // 01.XML" comes before "Cat - 01.xml". The expected lists in the rows must be written in that
    // order.
    names.sort();
    QStringList state;
    for (const QString& name : names)
        state << name + "<-" + QString::fromUtf8(testsupport::read_file(folder + name));
    return state;
}

}  // namespace

class TestBackup : public QObject {
    Q_OBJECT

    QList<Shown> m_shown;
    // File names in the order the trash took them, each as it stood at that moment: a copy that
    // was set aside first appears with its leading dot.
    QStringList m_trashed;
    QStringList m_trashed_content;  // "name<-content"
    bool m_trash_fails = false;

    // Writes the rows' folder: before, each file holding its own name; link,
    // a link to the user's notes beside the folder.
    static void fill_backup_folder(const QString& backup, const QStringList& before, const QString& link)
    {
        for (const QString& entry : before)
            QVERIFY(testsupport::write_file(backup + entry, entry.toUtf8()));
        // The link target keeps its "../" unresolved. Tests that read the link back must compare
        // with the same spelling, backup + "../notes.txt".
        if (!link.isEmpty()) {
            QVERIFY(testsupport::write_file(backup + "../notes.txt", "the user's notes"));
            QVERIFY(testsupport::make_link(backup + link, backup + "../notes.txt"));
        }
    }

    // The trash stand-in: records what it takes, or refuses it when asked to.
    void record_the_trash()
    {
        // The function captures this, so it must be taken out again before the test object goes
        // away; cleanupTestCase does that.
        platform::set_trash_function([this](const QString& path, QString* error) {
            // A refusal leaves the file where it is and fills the error, so the caller has to find
            // another place for the copy.
            if (m_trash_fails) {
                *error = path + " : trash refused";
                return false;
            }
            // Name and content are recorded before the removal, since the content can no longer be
            // read after it. The result of the removal is what the caller gets, so a file that
            // could not be removed counts as refused.
            m_trashed << QFileInfo(path).fileName();
            m_trashed_content << QFileInfo(path).fileName() + "<-" + QString::fromUtf8(testsupport::read_file(path));
            return QFile::remove(path);
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Answers each message at once with Ok and an unticked box, so no test waits for a user.
        // What was shown is checked afterwards through m_shown.
        set_message_presenter([this](const QString&, const QString& message, const MessageOptions& options, bool* check) {
            *check = false;
            m_shown.append({message, options.details.toString(), options.icone_critique});
            return MessageButton::Ok;
        });
        record_the_trash();
    }
    void cleanupTestCase()
    {
        // Both functions hold a pointer to this object and must not outlive it.
        set_message_presenter({});
        platform::set_trash_function({});
    }
    // Qt Test calls this before each data row, not just before each test function, so a row never
    // sees the messages or the trash of the row before it. It also ends a refusal that an earlier
    // row asked for.
    void init()
    {
        m_shown.clear();
        m_trashed.clear();
        m_trashed_content.clear();
        m_trash_fails = false;
    }

    // Each row is one call on a fresh folder. The count decides two things at once: how many
    // numbered copies stay, and how many digits their numbers have.
    void series_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("nouveau");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("source_exists");
        QTest::addColumn<QStringList>("before");  // files in backup/; empty: no backup folder
        QTest::addColumn<QStringList>("after");   // folder_state of backup/ afterwards
        QTest::addColumn<QStringList>("trashed");

        // With no backup folder beforehand, the call has to create it, and the series starts with
        // the newest copy alone, without a number.
        QTest::newRow("first backup creates the folder")
            << "Cat" << ".xml" << false << 25 << true << QStringList() << QStringList{"Cat.xml<-*"} << QStringList();
        QTest::newRow("second backup")
            << "Cat" << ".xml" << false << 25 << true << QStringList{"Cat.xml"}
            << QStringList{"Cat - 01.xml<-Cat.xml", "Cat.xml<-*"} << QStringList();

        // The expected state of a full series: the newest copy becomes 01, then each number holds
        // what the one before it held, as in "Cat - 02.xml<-Cat - 01.xml" up to "Cat - 25.xml<-Cat
        // - 24.xml". What was 25 has no place left and is the single file trashed.
        QStringList full_after;
        full_after << "Cat - 01.xml<-Cat.xml";
        for (int i = 2; i <= 25; ++i)
            full_after << QString("Cat - %1.xml<-Cat - %2.xml").arg(i, 2, 10, QLatin1Char('0')).arg(i - 1, 2, 10, QLatin1Char('0'));
        full_after << "Cat.xml<-*";
        QTest::newRow("full series overflows to the trash")
            << "Cat" << ".xml" << false << 25 << true << (QStringList{"Cat.xml"} + range("Cat - %1.xml", 1, 25, 2))
            << full_after << QStringList{"Cat - 25.xml"};

        // Copies are numbered by their place, not by adding one to their old number: Cat.xml goes
        // to 01, 01 to 02, and 04, being third in line, goes down to 03.
        QTest::newRow("gaps close")
            << "Cat" << ".xml" << false << 25 << true << QStringList{"Cat.xml", "Cat - 01.xml", "Cat - 04.xml"}
            << QStringList{"Cat - 01.xml<-Cat.xml", "Cat - 02.xml<-Cat - 01.xml", "Cat - 03.xml<-Cat - 04.xml", "Cat.xml<-*"}
            << QStringList();
        // A count of 5 is written with one digit, so the names are "app_setting - 1.ini" and so
        // on, while 25 gives "01". A file with the wrong number of digits is not part of the
        // series.
        QTest::newRow("count 5 numbers with one digit")
            << "app_setting" << ".ini" << false << 5 << true
            << (QStringList{"app_setting.ini"} + range("app_setting - %1.ini", 1, 5, 1))
            << QStringList{"app_setting - 1.ini<-app_setting.ini", "app_setting - 2.ini<-app_setting - 1.ini",
                           "app_setting - 3.ini<-app_setting - 2.ini", "app_setting - 4.ini<-app_setting - 3.ini",
                           "app_setting - 5.ini<-app_setting - 4.ini", "app_setting.ini<-*"}
            << QStringList{"app_setting - 5.ini"};
        // The extension may come without its point, and the name may already carry it. Both
        // spellings must lead to the same series as "Cat" with ".xml", not to "Cat.xml - 01.xml".
        QTest::newRow("extension without point, name with extension")
            << "Cat.xml" << "xml" << false << 25 << true << QStringList{"Cat.xml"}
            << QStringList{"Cat - 01.xml<-Cat.xml", "Cat.xml<-*"} << QStringList();
        // A file that does not exist yet is no failure: the call returns true, shows nothing and
        // does not even create the backup folder.
        QTest::newRow("missing file: nothing to do")
            << "Cat" << ".xml" << false << 25 << false << QStringList() << QStringList() << QStringList();
        // Names that come close but differ in number width, extension, case or prefix must keep
        // both name and content. "Cat - 01.XML" stays beside the new "Cat - 01.xml", so this row
        // needs a file system that tells upper from lower case.
        QTest::newRow("other files stay as they are")
            << "Cat" << ".xml" << false << 25 << true
            << QStringList{"Cat.xml", "Cat - Copie.xml", "Cat - 2024.xml", "Cat - 2024 - 01.xml", "Cat - 1.xml",
                           "Cat - 01.xml.bak", "Catalogue - 01.xml", "Cat - 01.XML"}
            << QStringList{"Cat - 01.XML<-Cat - 01.XML", "Cat - 01.xml<-Cat.xml", "Cat - 01.xml.bak<-Cat - 01.xml.bak",
                           "Cat - 1.xml<-Cat - 1.xml", "Cat - 2024 - 01.xml<-Cat - 2024 - 01.xml",
                           "Cat - 2024.xml<-Cat - 2024.xml", "Cat - Copie.xml<-Cat - Copie.xml",
                           "Cat.xml<-*", "Catalogue - 01.xml<-Catalogue - 01.xml"}
            << QStringList();
        // The newest copy has no number: a " - 00" file is somebody else's.
        QTest::newRow("a number 00 is no copy of the series")
            << "Cat" << ".xml" << false << 25 << true << QStringList{"Cat.xml", "Cat - 00.xml", "Cat - 01.xml"}
            << QStringList{"Cat - 00.xml<-Cat - 00.xml", "Cat - 01.xml<-Cat.xml", "Cat - 02.xml<-Cat - 01.xml",
                           "Cat.xml<-*"}
            << QStringList();
        // With nouveau set, the backup folder ends as it would after a copy, but the source file
        // is gone from its own folder.
        QTest::newRow("move takes the file away")
            << "Cat_path" << ".ini" << true << 25 << true << QStringList{"Cat_path.ini"}
            << QStringList{"Cat_path - 01.ini<-Cat_path.ini", "Cat_path.ini<-*"} << QStringList();
    }
    void series()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(bool, nouveau);
        QFETCH(int, count);
        QFETCH(bool, source_exists);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, trashed);

        testsupport::TestHome home;
        const QString folder = home.path() + "catalogs/";
        const QString backup = folder + "backup/";
        // Needed for the row without a source file: nothing else would create this folder, and a
        // missing folder is reported as an error instead of counting as nothing to do.
        QDir().mkpath(folder);
        QString file_name = name;
        // Works out the name on disk from either spelling: "Cat" and ".xml" give "Cat.xml", while
        // "Cat.xml" with "xml" already ends that way and stays as it is.
        if (!file_name.endsWith(extension))
            file_name += extension.startsWith('.') ? extension : "." + extension;
        if (source_exists)
            QVERIFY(testsupport::write_file(folder + file_name, "*"));
        for (const QString& entry : before)
            QVERIFY(testsupport::write_file(backup + entry, entry.toUtf8()));

        QVERIFY(make_backup(folder, name, extension, backup, nouveau, count));

        QCOMPARE(folder_state(backup), after);
        // The folder may exist only if there was something to back up or it was there before; this
        // catches a folder created for nothing.
        QCOMPARE(QFileInfo::exists(backup), source_exists || !before.isEmpty());
        QCOMPARE(m_trashed, trashed);
        // A copy leaves the source, a move takes it, and a source that never existed must not
        // appear.
        QCOMPARE(QFileInfo::exists(folder + file_name), source_exists && !nouveau);
        QCOMPARE(m_shown.size(), 0);
    }

    // Each copy takes the number of its place in the series: what exists
    // shifts by one, gaps close, and only copies past the count leave, to
    // the trash. A rename the system refuses, or a link in the way, keeps
    // copies where they are and never drops one. After one save and three.
    void rotations_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("nouveau");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("link");       // a link to the user's notes among the copies
        QTest::addColumn<QString>("failing");    // a copy whose rename the system refuses at the first save
        QTest::addColumn<QString>("made");       // each save's result: "+" backed up, "-" refused
        QTest::addColumn<QStringList>("after_one");
        QTest::addColumn<QStringList>("after_three");
        QTest::addColumn<QStringList>("trashed");  // over the three saves

        // Gives two-digit names, c(7) being "Cat - 07.xml", so it fits only the rows with a count
        // of 25. The rows with a count of 5 spell out their one-digit names.
        const auto c = [](int n) { return QString("Cat - %1.xml").arg(n, 2, 10, QLatin1Char('0')); };
        // Builds one folder_state entry: from(3, "save 1") is "Cat - 03.xml<-save 1".
        const auto from = [&](int to, const QString& origin) { return c(to) + "<-" + origin; };
        // Nine copies with neither a 05 nor a newest Cat.xml, so both the front of the series and
        // its middle have a hole.
        const QStringList gap = QStringList{c(1), c(2), c(3), c(4), c(6), c(7), c(8), c(9), c(10)};
        // With no newest copy to push in, 01 to 04 are already in their places and stay; 06 to 10
        // each come down by one to fill the hole at 05.
        const QStringList gap_after_one{from(1, c(1)), from(2, c(2)), from(3, c(3)), from(4, c(4)), from(5, c(6)),
                                        from(6, c(7)), from(7, c(8)), from(8, c(9)), from(9, c(10)), "Cat.xml<-save 1"};
        // The second and third saves each push a newest copy in front, so the nine old copies move
        // up by two from their places after the first save: 01 ends at 03 and the former 10, then
        // at 09, ends at 11.
        const QStringList gap_after_three{from(1, "save 2"), from(2, "save 1"), from(3, c(1)),  from(4, c(2)),
                                          from(5, c(3)),     from(6, c(4)),     from(7, c(6)),  from(8, c(7)),
                                          from(9, c(8)),     from(10, c(9)),    from(11, c(10)), "Cat.xml<-save 3"};
        QTest::newRow("a gap, no newest copy") << 25 << false << gap << "" << "" << "+++" << gap_after_one
                                               << gap_after_three << QStringList();
        // Same expectations as the row before: whether the source is copied or moved must make no
        // difference to the series.
        QTest::newRow("a gap, no newest copy, the file moved")
            << 25 << true << gap << "" << "" << "+++" << gap_after_one << gap_after_three << QStringList();
        // The newest copy takes the first place and the others follow in order: 01 to 02, 02 to
        // 03, 04 stays at 04 and 07 comes down to 05. Two more saves then shift all five by two.
        QTest::newRow("gaps, the newest copy there")
            << 25 << false << QStringList{"Cat.xml", c(1), c(2), c(4), c(7)} << "" << "" << "+++"
            << QStringList{from(1, "Cat.xml"), from(2, c(1)), from(3, c(2)), from(4, c(4)), from(5, c(7)),
                           "Cat.xml<-save 1"}
            << QStringList{from(1, "save 2"), from(2, "save 1"), from(3, "Cat.xml"), from(4, c(1)), from(5, c(2)),
                           from(6, c(4)), from(7, c(7)), "Cat.xml<-save 3"}
            << QStringList();
        // Six files already fill the series, so each save drops one. All three leave under the
        // name "Cat - 5.xml", because by its turn the copy has moved up to that number; the
        // contents show they were 5, then 4, then 3.
        QTest::newRow("count reached")
            << 5 << false << QStringList{"Cat.xml", "Cat - 1.xml", "Cat - 2.xml", "Cat - 3.xml", "Cat - 4.xml", "Cat - 5.xml"}
            << "" << "" << "+++"
            << QStringList{"Cat - 1.xml<-Cat.xml", "Cat - 2.xml<-Cat - 1.xml", "Cat - 3.xml<-Cat - 2.xml",
                           "Cat - 4.xml<-Cat - 3.xml", "Cat - 5.xml<-Cat - 4.xml", "Cat.xml<-save 1"}
            << QStringList{"Cat - 1.xml<-save 2", "Cat - 2.xml<-save 1", "Cat - 3.xml<-Cat.xml",
                           "Cat - 4.xml<-Cat - 1.xml", "Cat - 5.xml<-Cat - 2.xml", "Cat.xml<-save 3"}
            << QStringList{"Cat - 5.xml<-Cat - 5.xml", "Cat - 5.xml<-Cat - 4.xml", "Cat - 5.xml<-Cat - 3.xml"};
        // The hole at 3 absorbs the first save: five files fit places 1 to 5 and nothing leaves.
        // Only the second and third saves trash a copy, hence two entries instead of three.
        QTest::newRow("count reached with a gap")
            << 5 << false << QStringList{"Cat.xml", "Cat - 1.xml", "Cat - 2.xml", "Cat - 4.xml", "Cat - 5.xml"} << ""
            << "" << "+++"
            << QStringList{"Cat - 1.xml<-Cat.xml", "Cat - 2.xml<-Cat - 1.xml", "Cat - 3.xml<-Cat - 2.xml",
                           "Cat - 4.xml<-Cat - 4.xml", "Cat - 5.xml<-Cat - 5.xml", "Cat.xml<-save 1"}
            << QStringList{"Cat - 1.xml<-save 2", "Cat - 2.xml<-save 1", "Cat - 3.xml<-Cat.xml",
                           "Cat - 4.xml<-Cat - 1.xml", "Cat - 5.xml<-Cat - 2.xml", "Cat.xml<-save 3"}
            << QStringList{"Cat - 5.xml<-Cat - 5.xml", "Cat - 5.xml<-Cat - 4.xml"};
        // The copy that would take the link's number cannot: the later saves
        // are refused naming it, and nothing is dropped.
        QTest::newRow("a link in the series")
            << 25 << false << QStringList{c(1), c(2), c(5)} << c(4) << "" << "+--"
            << QStringList{from(1, c(1)), from(2, c(2)), from(3, c(5)), from(4, "the user's notes"), "Cat.xml<-save 1"}
            << QStringList{from(1, c(1)), from(2, c(2)), from(3, c(5)), from(4, "the user's notes"), "Cat.xml<-save 1"}
            << QStringList();
        // 06 still moves to 05, but 07 is held back and 08 to 10 keep their names behind it, which
        // leaves the hole at 06. The save itself succeeds. Once renames work again the hole
        // closes, and after three saves the folder is the same as if nothing had been refused.
        QTest::newRow("a rename refused by the system")
            << 25 << false << gap << "" << c(7) << "+++"
            << QStringList{from(1, c(1)), from(2, c(2)), from(3, c(3)), from(4, c(4)), from(5, c(6)), from(7, c(7)),
                           from(8, c(8)), from(9, c(9)), from(10, c(10)), "Cat.xml<-save 1"}
            << gap_after_three << QStringList();
    }
    // Three saves run in a row on one folder, each on what the last one left, so an error in the
    // first shows up again in the later states. The contents "save 1" to "save 3" tell the new
    // copies from the old ones.
    void rotations()
    {
        QFETCH(int, count);
        QFETCH(bool, nouveau);
        QFETCH(QStringList, before);
        QFETCH(QString, link);
        QFETCH(QString, failing);
        QFETCH(QString, made);
        QFETCH(QStringList, after_one);
        QFETCH(QStringList, after_three);
        QFETCH(QStringList, trashed);

        testsupport::TestHome home;
        const QString folder = home.path() + "catalogs/";
        const QString backup = folder + "backup/";
        fill_backup_folder(backup, before, link);
        bool refusing = true;
        // The hook is asked before a file step: an errno makes that step fail, 0 lets it go on.
        // Only the move of the one named copy fails here, and only while refusing is true.
        platform::set_write_fault([&](const QString& path, platform::WriteStep step) {
            return refusing && !failing.isEmpty() && step == platform::WriteStep::Move && path == backup + failing
                       ? EACCES
                       : 0;
        });
        // The hook refers to local variables, so it must be gone before they are. Guards are
        // destroyed in reverse order of declaration, which is why this one comes after refusing
        // and failing.
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        QStringList lines;
        // A refused rename shows no message to the user, so the log is the only place where the
        // test can see that it was noticed.
        platform::set_log_observer([&](const QString& line) { lines << line; });
        const auto unobserve = qScopeGuard([] { platform::set_log_observer({}); });

        for (int save = 1; save <= 3; ++save) {
            QVERIFY(testsupport::write_file(folder + "Cat.xml", "save " + QByteArray::number(save)));
            // A '-' in made means this save must return false. In the row with the link at 04, the
            // first save needs only 01 to 03 and passes; the second would have to push a copy onto
            // 04 and is refused, and so is the third.
            QCOMPARE(make_backup(folder, "Cat", ".xml", backup, nouveau, count), made.at(save - 1) == '+');
            // From the second save on the system accepts the rename again, which lets the row
            // check that the series recovers.
            refusing = false;
            // A refused backup must leave the source even when it was to be moved, otherwise the
            // only current version would be lost.
            QCOMPARE(QFileInfo::exists(folder + "Cat.xml"), !nouveau || made.at(save - 1) == '-');
            if (save == 1)
                QCOMPARE(folder_state(backup), after_one);
        }
        QCOMPARE(folder_state(backup), after_three);
        QCOMPARE(m_trashed_content, trashed);
        // One message for each refused save, and none for a rename that was merely refused by the
        // system.
        QCOMPARE(m_shown.size(), made.count('-'));
        for (const Shown& shown : qAsConst(m_shown))
            QVERIFY2(shown.message.contains(backup + link + " : un lien symbolique"), qPrintable(shown.message));
        // Exactly one line: the refusal lasts for the first save only, and a copy must not be
        // reported twice in one rotation.
        if (!failing.isEmpty())
            QVERIFY2(lines.filter("not renamed : " + backup + failing).size() == 1, qPrintable(lines.join('\n')));
        // folder_state reads through a link, so it would look the same had the link been replaced
        // by a file with that text. Only this check shows that it is still a link.
        if (!link.isEmpty())
            QCOMPARE(testsupport::entry_state(backup + link), "link to " + backup + "../notes.txt");
        // Nothing is left under a hidden name.
        QCOMPARE(QDir(backup).entryList(QDir::Files | QDir::Hidden).size(), after_three.size());
    }

    // The same series behind a save: taken back, every copy has its name
    // again; kept, nothing but the copies past the count has gone, to the trash.
    void rotation_taken_back_or_kept_data() { rotations_data(); }
    // Borrows the rows of rotations but fetches only the columns that apply to one save. make() is
    // run twice on the same folder, first undone and then kept, so the second half also relies on
    // the first having put everything back.
    void rotation_taken_back_or_kept()
    {
        QFETCH(int, count);
        QFETCH(QStringList, before);
        QFETCH(QString, link);
        QFETCH(QString, failing);
        QFETCH(QString, made);
        QFETCH(QStringList, after_one);

        testsupport::TestHome home;
        const QString folder = home.path() + "catalogs/";
        const QString backup = folder + "backup/";
        fill_backup_folder(backup, before, link);
        QVERIFY(testsupport::write_file(folder + "Cat.xml", "save 1"));
        // Taken with hidden and system entries, so that a copy left under a dotted name after the
        // undo would show as a difference.
        const QStringList names = QDir(backup).entryList(QDir::Files | QDir::Hidden | QDir::System);
        const QStringList state = folder_state(backup);
        // Unlike in rotations, the refusal is never lifted: both halves have to meet the same
        // conditions, since the kept result is compared with after_one.
        platform::set_write_fault([&](const QString& path, platform::WriteStep step) {
            return !failing.isEmpty() && step == platform::WriteStep::Move && path == backup + failing ? EACCES : 0;
        });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        {
            RotatingBackup backed_up(folder, "Cat", ".xml", backup, count);
            QCOMPARE(backed_up.make(), made.at(0) == '+');
            // Undoing must bring back the old numbers with their holes, not a tidied series: a
            // folder that had no 05 has none again.
            backed_up.undo();
        }
        QCOMPARE(QDir(backup).entryList(QDir::Files | QDir::Hidden | QDir::System), names);
        QCOMPARE(folder_state(backup), state);
        // Even in the rows where the count is reached, make() may only set the surplus copy aside.
        // Once in the trash it could not be given its name back by undo().
        QVERIFY(m_trashed.isEmpty());

        {
            RotatingBackup backed_up(folder, "Cat", ".xml", backup, count);
            QCOMPARE(backed_up.make(), made.at(0) == '+');
            backed_up.keep();
        }
        // Keeping the backup must leave the same folder as the one-call backup does after its
        // first save.
        QCOMPARE(folder_state(backup), after_one);
        // What the folder held and the new copy are all there or in the trash.
        QStringList held;
        // Only the contents are compared, because names change in a rotation. With the count
        // reached, six old contents and "save 1" make seven: six must be found in the folder and
        // one in the trash. A copy overwritten or doubled on the way would break the match.
        for (const QString& entry : state)
            held << entry.section("<-", 1);
        held << "save 1";
        QStringList found;
        for (const QString& entry : folder_state(backup) + m_trashed_content)
            found << entry.section("<-", 1);
        held.sort();
        found.sort();
        QCOMPARE(found, held);
        // The same number with and without hidden files means that no set-aside copy was
        // forgotten.
        QCOMPARE(QDir(backup).entryList(QDir::Files | QDir::Hidden).size(), folder_state(backup).size());
    }

    // A copy past the count on a file system of its own whose top folder
    // holds a ".Trash-<uid>" planted as a link to somebody's folder: it goes
    // to the home trash, and nothing reaches that folder.
    void overflow_never_into_a_planted_top_trash_data()
    {
        QTest::addColumn<bool>("saved");  // behind a save (set aside, then trashed), or at start
        QTest::newRow("a save") << true;
        QTest::newRow("the path file at start") << false;
    }
    // The count is 2 and the series is full, so "Cat - 2.xml" has to leave. The folder "drive"
    // plays the top of a separate file system, and the real trash code runs in place of the
    // recorder.
    void overflow_never_into_a_planted_top_trash()
    {
        QFETCH(bool, saved);
        testsupport::TestHome home;
        const QString top = home.path() + "drive/";
        const QString folder = top + "Catalogues/";
        const QString backup = folder + "backup/";
        const QString someone = home.path() + "someone/";
        QVERIFY(QDir().mkpath(someone));
        QVERIFY(testsupport::write_file(folder + "Cat.xml", "*"));
        const QString uid = QString::number(::getuid());
        // This is the name under which a trash at the top of a drive is looked for, here a link
        // leading to another folder. A file put through it would end up in "someone".
        QVERIFY(testsupport::make_link(top + ".Trash-" + uid, someone));
        fill_backup_folder(backup, {"Cat.xml", "Cat - 1.xml", "Cat - 2.xml"}, QString());
        // An empty function removes the recorder, so the trash folders on disk can be examined
        // below.
        platform::set_trash_function({});
        platform::set_trash_top_folder([&](const QString&) { return QDir::cleanPath(top); });
        // The recorder is installed once for the whole class, so a test that removes it has to put
        // it back, on failure too: a failed check returns early, and the guard still runs.
        const auto restore = qScopeGuard([this] {
            platform::set_trash_top_folder({});
            record_the_trash();
        });

        if (saved) {
            RotatingBackup backed_up(folder, "Cat", ".xml", backup, 2);
            QVERIFY(backed_up.make());
            backed_up.keep();
        } else {
            QVERIFY(make_backup(folder, "Cat", ".xml", backup, true, 2));
        }

        // Both ways must leave the same series, although one sets the surplus copy aside first and
        // the other trashes it directly.
        QCOMPARE(folder_state(backup), QStringList({"Cat - 1.xml<-Cat.xml", "Cat - 2.xml<-Cat - 1.xml", "Cat.xml<-*"}));
        QCOMPARE(QDir(backup).entryList(QDir::Files | QDir::Hidden).size(), 3);
        // Hidden and system entries are counted as well, so a stray folder or link would be
        // noticed, not just a regular file.
        QVERIFY(QDir(someone).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        // The link must be passed over, not replaced by a real trash folder.
        QCOMPARE(testsupport::entry_state(top + ".Trash-" + uid), "link to " + someone);
        // The home trash has two parts: files/ holds what was trashed, info/ a .trashinfo file for
        // each entry with its original path.
        const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/";
        // Set aside behind a save or not, the copy goes under its series' name.
        QCOMPARE(QDir(trash + "files").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Cat - 2.xml"});
        QCOMPARE(testsupport::entry_state(trash + "files/Cat - 2.xml"), QString("file: Cat - 2.xml"));
        QVERIFY(testsupport::read_file(trash + "info/Cat - 2.xml.trashinfo").startsWith("[Trash Info]\nPath="));
        QCOMPARE(m_shown.size(), 0);
    }

    // A copy set aside on its way to the trash (behind a save, or left by a
    // save that stopped, or by a trash that refused it) reaches the trash
    // under the name it had in its series, not its hidden one: that is the
    // name the user finds there and the place a restore puts it back.
    void set_aside_copies_trashed_under_their_series_names_data()
    {
        QTest::addColumn<QStringList>("before");   // the backup folder, each file holding its name
        QTest::addColumn<bool>("saved");           // behind a save, kept; else a plain backup
        QTest::addColumn<QStringList>("trashed");  // the trash's files, "name<-content"
        // With a count of 2 this series is full, so the next backup pushes "out - 2.xml" out of
        // it.
        const QStringList series{"out.xml", "out - 1.xml", "out - 2.xml"};
        // The one left aside goes first; the next of that name takes the trash's next free name.
        const QStringList both{"out - 2.xml<-.out - 2.xml", "out - 2.xml (2)<-out - 2.xml"};
        QTest::newRow("set aside by a save, then kept") << series << true << QStringList{"out - 2.xml<-out - 2.xml"};
        QTest::newRow("left aside by a stopped save, cleared by the next")
            << series + QStringList{".out - 2.xml"} << true << both;
        QTest::newRow("left aside by a refusing trash, cleared by a plain backup")
            << series + QStringList{".out - 2.xml"} << false << both;
    }
    void set_aside_copies_trashed_under_their_series_names()
    {
        QFETCH(QStringList, before);
        QFETCH(bool, saved);
        QFETCH(QStringList, trashed);
        testsupport::TestHome home;
        const QString folder = home.path() + "catalogs/";
        const QString backup = folder + "backup/";
        QVERIFY(testsupport::write_file(folder + "out.xml", "*"));
        fill_backup_folder(backup, before, QString());
        // The name given in the trash is the work of the real trash code, so the recorder, which
        // just notes the name it is handed, would not do here.
        platform::set_trash_function({});
        const auto restore = qScopeGuard([this] { record_the_trash(); });

        if (saved) {
            RotatingBackup backed_up(folder, "out", ".xml", backup, 2);
            QVERIFY(backed_up.make());
            backed_up.keep();
        } else {
            QVERIFY(make_backup(folder, "out", ".xml", backup, false, 2));
        }

        // Whichever way the copies were set aside, no dotted file may stay in the backup folder.
        QCOMPARE(QDir(backup).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\.")), QStringList());
        const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/";
        QCOMPARE(folder_state(trash + "files/"), trashed);
        QCOMPARE(QDir(trash + "files").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 trashed.size());
        // The text before "<-", that is the name in the trash without the content: "out - 2.xml".
        // In the rows with a leftover, this entry is the one that was ".out - 2.xml" before.
        const QString name = trashed.first().section("<-", 0, 0);
        const QByteArray info = testsupport::read_file(trash + "info/" + name + ".trashinfo");
        // The path is stored percent-encoded with its slashes kept, so "out - 2.xml" becomes
        // "out%20-%202.xml". canonicalPath resolves links in the path of the temporary home, which
        // could otherwise differ from the recorded one.
        const QByteArray named = QFile::encodeName(QDir(backup).canonicalPath() + "/" + name).toPercentEncoding("/");
        QVERIFY2(info.startsWith("[Trash Info]\nPath=" + named + "\nDeletionDate="), info.constData());
        QCOMPARE(m_shown.size(), 0);
    }

    // A trash that refuses a copy past the count: the copy is kept under a
    // hidden name with a log line and the backup goes on; once the trash
    // takes files again, that copy goes there.
    void refused_by_the_trash_kept_aside()
    {
        testsupport::TestHome home;
        const QString folder = home.path() + "catalogs/";
        const QString backup = folder + "backup/";
        fill_backup_folder(backup, {"Cat.xml", "Cat - 1.xml", "Cat - 2.xml"}, QString());
        QStringList lines;
        platform::set_log_observer([&](const QString& line) { lines << line; });
        const auto unobserve = qScopeGuard([] { platform::set_log_observer({}); });

        // The series is full at a count of 2, so the backup has to get rid of "Cat - 2.xml" while
        // the trash takes nothing.
        m_trash_fails = true;
        QVERIFY(testsupport::write_file(folder + "Cat.xml", "save 1"));
        QVERIFY(make_backup(folder, "Cat", ".xml", backup, false, 2));
        QCOMPARE(folder_state(backup),
                 QStringList({"Cat - 1.xml<-Cat.xml", "Cat - 2.xml<-Cat - 1.xml", "Cat.xml<-save 1"}));
        // The surplus copy still exists with its own content, only under a dotted name, which
        // frees the number for the copy coming after it.
        QCOMPARE(testsupport::entry_state(backup + ".Cat - 2.xml"), QString("file: Cat - 2.xml"));
        QVERIFY2(lines.filter("kept aside, the trash refused it : " + backup + ".Cat - 2.xml").size() == 1,
                 qPrintable(lines.join('\n')));
        QCOMPARE(m_shown.size(), 0);

        m_trash_fails = false;
        QVERIFY(testsupport::write_file(folder + "Cat.xml", "save 2"));
        QVERIFY(make_backup(folder, "Cat", ".xml", backup, false, 2));
        // The copy left from the first save goes first, then the one this save pushes out, which
        // began as "Cat - 1.xml". Oldest first also frees the dotted name should it be needed
        // again. The recorder notes the dotted name because that is the path it is handed.
        QCOMPARE(m_trashed_content, QStringList({".Cat - 2.xml<-Cat - 2.xml", "Cat - 2.xml<-Cat - 1.xml"}));
        QCOMPARE(QDir(backup).entryList(QDir::Files | QDir::Hidden), QStringList({"Cat - 1.xml", "Cat - 2.xml", "Cat.xml"}));
        QCOMPARE(m_shown.size(), 0);
    }

    // Both rows block the first numbered place, so the newest copy cannot move out of the way.
    // Writing the new backup over it would lose a version; the call has to fail instead.
    void newest_copy_is_never_overwritten_data()
    {
        QTest::addColumn<QStringList>("before");
        // An entry of this name exists but is no file, so it is not a copy to be shifted, yet a
        // rename onto it cannot succeed.
        QTest::addColumn<QString>("blocked_folder");  // a folder entry taking a numbered name
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("trash_fails");
        QTest::addColumn<QString>("summary");

        QTest::newRow("rename onto a folder fails")
            << QStringList{"Cat.xml"} << "Cat - 01.xml" << 25 << false
            << "Une erreur est survenue lors du renommage du fichier de sauvegarde : \n  - Cat.xml -> Cat - 01.xml";
        // The trash refuses the copy beyond the count, and its hidden name is
        // taken by one an earlier run could not trash either.
        QTest::newRow("overflow can be neither trashed nor set aside")
            << QStringList{"Cat.xml", "Cat - 1.xml", ".Cat - 1.xml"} << "" << 1 << true
            << "Une erreur est survenue lors du renommage du fichier de sauvegarde : \n  - Cat.xml -> Cat - 1.xml";
    }
    void newest_copy_is_never_overwritten()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, blocked_folder);
        QFETCH(int, count);
        QFETCH(bool, trash_fails);
        QFETCH(QString, summary);

        testsupport::TestHome home;
        const QString folder = home.path() + "catalogs/";
        const QString backup = folder + "backup/";
        QVERIFY(testsupport::write_file(folder + "Cat.xml", "*"));
        for (const QString& entry : before)
            QVERIFY(testsupport::write_file(backup + entry, entry.toUtf8()));
        // Created after the files, so the folder that holds it is there in either case. In the
        // second row nothing is created and the trash is what stands in the way.
        if (!blocked_folder.isEmpty())
            QVERIFY(QDir().mkpath(backup + blocked_folder));
        const QStringList state = folder_state(backup);
        m_trash_fails = trash_fails;

        QVERIFY(!make_backup(folder, "Cat", ".xml", backup, false, count));

        // The state before and after must be equal: a failed backup may not leave the series half
        // renumbered.
        QCOMPARE(folder_state(backup), state);
        QCOMPARE(testsupport::read_file(folder + "Cat.xml"), QByteArray("*"));
        QCOMPARE(m_shown.size(), 1);
        QVERIFY(m_shown.first().critical);
        // The opening of the message is compared word for word, down to the rename that failed, so
        // a change to the wording in the backup code has to be made here too. Only the start is
        // compared, since more may follow.
        QVERIFY2(m_shown.first().message.startsWith(
                     "Sauvegarde : le fichier original : Cat.xml ne peut être copié vers le dossier de sauvegarde : \n " + backup
                     + "\n " + summary),
                 qPrintable(m_shown.first().message));
    }

    // A backup is dated as the version it holds, not as the moment of the copy.
    void backups_keep_the_time_of_their_version_data()
    {
        QTest::addColumn<bool>("move");
        QTest::newRow("copy") << false;
        QTest::newRow("move") << true;
    }
    void backups_keep_the_time_of_their_version()
    {
        QFETCH(bool, move);
        testsupport::TestHome home;
        const QString folder = home.path() + "catalogs/";
        const QString backup = folder + "backup/";
        QVERIFY(testsupport::write_file(folder + "Cat.xml", "first"));
        // A date well in the past cannot be mistaken for the moment of the copy, and whole seconds
        // survive file systems that store times coarsely.
        const QDateTime saved(QDate(2023, 3, 14), QTime(15, 9, 26));
        {
            // The time can be set only on an open file. The block closes it before the backup
            // reads or moves it.
            QFile file(folder + "Cat.xml");
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(saved, QFileDevice::FileModificationTime));
        }
        QVERIFY(make_backup(folder, "Cat", ".xml", backup, move));
        QCOMPARE(testsupport::read_file(backup + "Cat.xml"), QByteArray("first"));
        // Copying and moving must give the same result: a move keeps the time by nature, a copy
        // has to set it.
        QCOMPARE(QFileInfo(backup + "Cat.xml").lastModified(), saved);
        QCOMPARE(m_shown.size(), 0);
    }

    // A disk that fills during the copy: the details give the system's
    // reason, the file and the series stay, no partial copy is left.
    void full_disk_during_the_copy_named()
    {
        testsupport::TestHome home;
        const QString folder = home.path() + "catalogs/";
        const QString backup = folder + "backup/";
        QVERIFY(testsupport::write_file(folder + "Cat.xml", "second"));
        QVERIFY(testsupport::write_file(backup + "Cat.xml", "first"));
        // Only writing inside the backup folder fails, while renames still work. The rotation
        // therefore goes through and the failure comes at the copy that follows it.
        platform::set_write_fault([](const QString& path, platform::WriteStep step) {
            return path.contains("/backup/") && step == platform::WriteStep::Write ? ENOSPC : 0;
        });
        const auto restore = qScopeGuard([] { platform::set_write_fault({}); });
        QVERIFY(!make_backup(folder, "Cat", ".xml", backup, false));
        QCOMPARE(m_shown.size(), 1);
        QVERIFY(m_shown.first().critical);
        // The details must be the system's reason and nothing else, so that the user learns the
        // disk is full.
        QCOMPARE(m_shown.first().details, platform::system_reason(ENOSPC));
        QCOMPARE(testsupport::read_file(folder + "Cat.xml"), QByteArray("second"));
        // The former newest copy has already moved to 01 and stays there: the one-call backup does
        // not shift it back. No Cat.xml is left, so a half-written copy cannot pass for a backup.
        QCOMPARE(folder_state(backup), QStringList{"Cat - 01.xml<-first"});
    }

    // A copy of any size, block by block, keeps its bytes and its mode.
    void copy_keeps_bytes_and_mode()
    {
        testsupport::TestHome home;
        QByteArray bytes;
        // 3 MiB and 7 bytes, 3145735 in all: an odd length, so the last block is a partial one for
        // any even block size. The byte values step by 7 and run through all 256, zeros included.
        for (int i = 0; i < (3 << 20) + 7; ++i)
            bytes.append(char(i * 7));
        QVERIFY(testsupport::write_file(home.path() + "a.bin", bytes));
        // A read-only file with no rights for others differs from the usual mode of a new file, so
        // a mode that was not carried over shows.
        QVERIFY(QFile::setPermissions(home.path() + "a.bin", QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        QString error;
        QVERIFY(platform::copy_file_atomic(home.path() + "a.bin", home.path() + "b.bin", &error));
        QCOMPARE(testsupport::read_file(home.path() + "b.bin"), bytes);
        // The owner's, group's and others' bits (the user's tell what this process may do).
        QCOMPARE(QFileInfo(home.path() + "b.bin").permissions() & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        // With no source the copy fails, gives a reason and leaves no empty target behind.
        QVERIFY(!platform::copy_file_atomic(home.path() + "missing", home.path() + "c.bin", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFileInfo::exists(home.path() + "c.bin"));
    }

    // A backup taken back after the write it protected failed: the copy is
    // gone and every copy has its name again, the one beyond the count too;
    // kept, the series is renumbered and that copy goes to the trash.
    void rotating_backup_kept_or_undone_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::newRow("undone") << false;
        QTest::newRow("kept") << true;
    }
    // Shows the object's steps in order: make() already puts the series in its final form, and the
    // choice afterwards decides only about the surplus copy and whether the names go back.
    void rotating_backup_kept_or_undone()
    {
        QFETCH(bool, kept);
        testsupport::TestHome home;
        const QString folder = home.path() + "catalogs/";
        const QString backup = folder + "backup/";
        QVERIFY(testsupport::write_file(folder + "Cat.xml", "*"));
        for (const char* entry : {"Cat.xml", "Cat - 1.xml", "Cat - 2.xml"})
            QVERIFY(testsupport::write_file(backup + entry, entry));
        // Listed with hidden files, because after the undo the surplus copy must be back under its
        // number and not under its dotted name.
        const QStringList before = QDir(backup).entryList(QDir::Files | QDir::Hidden);
        const QStringList state = folder_state(backup);
        {
            RotatingBackup made(folder, "Cat", ".xml", backup, 2);
            QVERIFY(made.make());
            // The surplus copy "Cat - 2.xml" is missing from this list but not gone: it waits
            // under a hidden name, which folder_state leaves out.
            QCOMPARE(folder_state(backup), QStringList({"Cat - 1.xml<-Cat.xml", "Cat - 2.xml<-Cat - 1.xml", "Cat.xml<-*"}));
            QVERIFY(m_trashed.isEmpty());
            if (kept)
                made.keep();
            else
                made.undo();
        }
        if (kept) {
            QCOMPARE(folder_state(backup), QStringList({"Cat - 1.xml<-Cat.xml", "Cat - 2.xml<-Cat - 1.xml", "Cat.xml<-*"}));
            // The copy is trashed from where it was set aside, so the recorder sees the dotted
            // name. The one-call backup hands over the numbered file itself.
            QCOMPARE(m_trashed, QStringList{".Cat - 2.xml"});
            QCOMPARE(QDir(backup).entryList(QDir::Files | QDir::Hidden).size(), 3);
        } else {
            QCOMPARE(folder_state(backup), state);
            QCOMPARE(QDir(backup).entryList(QDir::Files | QDir::Hidden), before);
            QVERIFY(m_trashed.isEmpty());
        }
        // The source is the file the save is about to replace; neither keeping nor undoing the
        // backup may touch it.
        QCOMPARE(testsupport::read_file(folder + "Cat.xml"), QByteArray("*"));
        QCOMPARE(m_shown.size(), 0);
    }

    // A save stopped between its backup and its end leaves the copy it set
    // aside under a hidden name: the next rotation trashes that one and
    // sets its own aside, with no message.
    void copy_left_aside_by_a_stopped_save_trashed()
    {
        testsupport::TestHome home;
        const QString folder = home.path() + "catalogs/";
        const QString backup = folder + "backup/";
        QVERIFY(testsupport::write_file(folder + "Cat.xml", "*"));
        // The last entry plays the leftover. Its content carries the dot, which tells it apart
        // from the copy that this run sets aside under the same name.
        for (const char* entry : {"Cat.xml", "Cat - 1.xml", "Cat - 2.xml", ".Cat - 2.xml"})
            QVERIFY(testsupport::write_file(backup + entry, entry));
        {
            RotatingBackup made(folder, "Cat", ".xml", backup, 2);
            QVERIFY(made.make());
            // The leftover goes during make(), not at keep(): its name has to be free before the
            // current "Cat - 2.xml" can take it.
            QCOMPARE(m_trashed, QStringList{".Cat - 2.xml"});
            // Same name, other content: this is now the copy of the present run, still there in
            // case the backup is undone.
            QCOMPARE(testsupport::read_file(backup + ".Cat - 2.xml"), QByteArray("Cat - 2.xml"));
            made.keep();
        }
        QCOMPARE(folder_state(backup), QStringList({"Cat - 1.xml<-Cat.xml", "Cat - 2.xml<-Cat - 1.xml", "Cat.xml<-*"}));
        QCOMPARE(QDir(backup).entryList(QDir::Files | QDir::Hidden).size(), 3);
        QCOMPARE(m_shown.size(), 0);
    }

    // A link or a named pipe among the backups is nobody's copy: it is
    // never renamed, trashed or written through. Where the copy would have
    // to go through it, the backup fails naming it, and the series stays.
    void links_in_the_series_left_alone_data()
    {
        QTest::addColumn<QString>("place");    // the name a link to notes.txt takes
        QTest::addColumn<bool>("backed_up");
        QTest::addColumn<QString>("details");  // a part of the details
        // One copy moves from newest to 01, so names from 02 on are not needed. A link at 30 is
        // therefore in nobody's way, while one at 01 or in place of the newest copy blocks the
        // backup.
        QTest::newRow("link beyond the count") << "Cat - 30.xml" << true << "";
        QTest::newRow("link as a numbered copy") << "Cat - 01.xml" << false << "";
        QTest::newRow("link as the newest copy") << "Cat.xml" << false << "un lien symbolique";
    }
    void links_in_the_series_left_alone()
    {
        QFETCH(QString, place);
        QFETCH(bool, backed_up);
        QFETCH(QString, details);
        testsupport::TestHome home;
        const QString folder = home.path() + "catalogs/";
        const QString backup = folder + "backup/";
        QVERIFY(testsupport::write_file(folder + "Cat.xml", "*"));
        QVERIFY(testsupport::write_file(home.path() + "notes.txt", "the user's notes"));
        QVERIFY(QDir().mkpath(backup));
        // In the last row the link itself takes the name of the newest copy, so no regular file
        // may be written there first.
        if (place != "Cat.xml")
            QVERIFY(testsupport::write_file(backup + "Cat.xml", "first"));
        QVERIFY(testsupport::make_link(backup + place, home.path() + "notes.txt"));
        // Present in every row at a number the short series does not reach, so it must never
        // matter to the result, only stay a pipe.
        QVERIFY(testsupport::make_special_file(backup + "Cat - 08.xml", testsupport::SpecialFile::Pipe));

        QCOMPARE(make_backup(folder, "Cat", ".xml", backup, false, 25), backed_up);

        // Had the backup been written through the link, the notes would now hold "*".
        QCOMPARE(testsupport::entry_state(home.path() + "notes.txt"), QString("file: the user's notes"));
        QCOMPARE(testsupport::entry_state(backup + place), "link to " + home.path() + "notes.txt");
        QCOMPARE(testsupport::entry_state(backup + "Cat - 08.xml"), QString("pipe"));
        QVERIFY(m_trashed.isEmpty());
        if (backed_up) {
            QCOMPARE(testsupport::entry_state(backup + "Cat.xml"), QString("file: *"));
            QCOMPARE(testsupport::entry_state(backup + "Cat - 01.xml"), QString("file: first"));
            QCOMPARE(m_shown.size(), 0);
        } else {
            QCOMPARE(m_shown.size(), 1);
            QVERIFY2(m_shown.first().message.contains("un lien symbolique")
                         || m_shown.first().details.contains(details),
                     qPrintable(m_shown.first().message + " / " + m_shown.first().details));
            QVERIFY(m_shown.first().details.contains(details));
            // A backup refused because of the link at 01 must leave the newest copy under its own
            // name with its old content.
            if (place != "Cat.xml")
                QCOMPARE(testsupport::entry_state(backup + "Cat.xml"), QString("file: first"));
        }
    }

    // The names of a series, made and read back by the one description every
    // maker and reader of backups uses: index 0 is the newest copy, the
    // others have exactly the count's digits.
    void series_names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("index_text");

        QTest::newRow("newest copy") << "Cat" << ".xml" << 25 << 0 << "Cat.xml" << "00";
        QTest::newRow("first older copy") << "Cat" << ".xml" << 25 << 1 << "Cat - 01.xml" << "01";
        QTest::newRow("two digits") << "Cat" << ".xml" << 25 << 12 << "Cat - 12.xml" << "12";
        // The count sets the number of digits, not the highest number read: with 25, "Cat -
        // 40.xml" is still recognised as copy 40. Copies past the count have to be recognised
        // before they can be cleared away.
        QTest::newRow("past the count, same digits") << "Cat" << ".xml" << 25 << 40 << "Cat - 40.xml" << "40";
        QTest::newRow("settings: one digit") << "app_setting" << "ini" << 5 << 5 << "app_setting - 5.ini" << "5";
        // The name contains the same " - " that stands before the number. Only the last part,
        // "03", is the number.
        QTest::newRow("blank-dash-blank in the name")
            << "Plan - 2024" << ".xml" << 25 << 3 << "Plan - 2024 - 03.xml" << "03";
        // The class takes the name as given and does not strip an extension from it, so
        // "Offre.xml" keeps its ending before the number.
        QTest::newRow("name ending like the file") << "Offre.xml" << ".xml" << 25 << 2 << "Offre.xml - 02.xml" << "02";
        QTest::newRow("side file") << "Cat_display" << ".xml" << 25 << 7 << "Cat_display - 07.xml" << "07";
    }
    // Checks that making a name and reading it back agree for the same index. Index 0 is the odd
    // one: its text is "00", but its file has no number at all.
    void series_names()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(QString, file);
        QFETCH(QString, index_text);

        const BackupSeries series(name, extension, count);
        QCOMPARE(series.copy_name(index), file);
        // QCOMPARE wants the same type on both sides, hence the cast of the int from the row. The
        // value -1 stands for a name outside the series.
        QCOMPARE(series.index_of(file), qint64(index));
        QCOMPARE(series.index_text(index), index_text);
        QCOMPARE(series.index_of_text(index_text), qint64(index));
        // Compared as Windows compares names, when asked to.
        QCOMPARE(series.index_of(file.toUpper()), name == name.toUpper() ? qint64(index) : qint64(-1));
        // "CAT - 01.XML" is the same copy as "Cat - 01.xml" once case is ignored, so the index
        // must come back unchanged.
        QCOMPARE(series.index_of(file.toUpper(), Qt::CaseInsensitive), qint64(index));
    }

    // Names for a series "Cat" with two-digit numbers. A number that is too short, too long or
    // zero rules a file out, and so does anything before or after the expected pattern.
    void not_of_the_series_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("number 00") << "Cat - 00.xml";
        QTest::newRow("one digit") << "Cat - 1.xml";
        QTest::newRow("three digits") << "Cat - 001.xml";
        QTest::newRow("a year") << "Cat - 2024.xml";
        // Unicode counts these as digits too, so a general digit test would accept them. Only 0 to
        // 9 may form a number here.
        QTest::newRow("digits of another script") << QString("Cat - \u0661\u0662.xml");
        QTest::newRow("full-width digits") << QString("Cat - \uFF10\uFF11.xml");
        // "+1" has the right width of two characters, and a plain conversion to a number would
        // accept the sign and give 1.
        QTest::newRow("a sign") << "Cat - +1.xml";
        QTest::newRow("a word") << "Cat - Copie.xml";
        QTest::newRow("another extension after") << "Cat - 01.xml.bak";
        QTest::newRow("another extension") << "Cat - 01.ini";
        QTest::newRow("without blanks") << "Cat-01.xml";
        QTest::newRow("another file's copy") << "Cat2 - 01.xml";
        // This belongs to a series whose name is "Cat - 01", not to "Cat": what stands between the
        // name and the extension has to be the number alone.
        QTest::newRow("a copy of a copy") << "Cat - 01 - 01.xml";
        QTest::newRow("the name alone") << "Cat";
        QTest::newRow("set aside") << ".Cat - 26.xml";
    }
    void not_of_the_series()
    {
        QFETCH(QString, file);
        const BackupSeries series("Cat", ".xml", 25);
        QCOMPARE(series.index_of(file), qint64(-1));
        // Ignoring case must not loosen any other part of the match.
        QCOMPARE(series.index_of(file, Qt::CaseInsensitive), qint64(-1));
    }

    void bad_arguments_are_reported()
    {
        testsupport::TestHome home;
        // An empty name is reported before anything is created; the check at the end of this group
        // makes sure no backup folder appeared.
        QVERIFY(!make_backup(home.path(), "", ".xml", home.path() + "backup/"));
        QVERIFY(!make_backup(home.path() + "missing/", "Cat", ".xml", home.path() + "backup/"));
        QCOMPARE(m_shown.size(), 2);
        QCOMPARE(m_shown[0].message, QString("Une erreur est survenue."));
        // The details list the arguments as received, so the empty one can be seen.
        QCOMPARE(m_shown[0].details,
                 "Missing data : \nfolder_path = " + home.path() + "\nfile = \nextension = .xml\n");
        QCOMPARE(m_shown[1].details, "Folder path not found : " + home.path() + "missing/");
        QVERIFY(m_shown[0].critical && m_shown[1].critical);
        QVERIFY(!QFileInfo::exists(home.path() + "backup"));

        // A file standing where the backup folder should be.
        QVERIFY(testsupport::write_file(home.path() + "Cat.xml", "*"));
        QVERIFY(testsupport::write_file(home.path() + "backup", "not a folder"));
        // The backup folder is passed without a final slash and the extension without its point;
        // the failure must come from the file in the way, not from either spelling.
        QVERIFY(!make_backup(home.path(), "Cat", "xml", home.path() + "backup"));
        QCOMPARE(m_shown.last().message, QString("La création du dossier de sauvegarde a échoué."));
        // The source has to survive a backup that could not even begin.
        QCOMPARE(testsupport::read_file(home.path() + "Cat.xml"), QByteArray("*"));
    }
};

// The class is declared in this source file and not in a header, so the moc output has to be
// included after it for Q_OBJECT and the slots to work.
QTEST_MAIN(TestBackup)
#include "test_backup.moc"
