/*
 * Makes files of many kinds in temporary folders and checks what the readers of the platform
 * namespace do with them: the whole read, the read of a head, the plain open and the look at a
 * path. Each test takes its rows from the _data method of the same name, builds the file a row
 * names, makes the call, then compares the result, the error code, the bytes and, in two of the
 * tests, the reason. Outputs start with stale values, so that a call that leaves them untouched
 * shows. Two tests share one folder and keep apart by file name, while the test of links makes a
 * new folder for each row.
 */
#include "platform/file_read.h"
#include "support/file_modes.h"
#include "support/pipe_watch.h"
#include "support/swapped_files.h"
#include "support/unusual_files.h"
#include "support/test_env.h"

#include <QTemporaryDir>
#include <QtTest>

using platform::FileReadError;

// Only regular files are opened: a pipe would block the open for ever, a
// device never ends, a folder is no file. A file beyond the bound is refused
// from its size, before a byte is read.
class TestFileRead : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void reads_only_regular_files_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("max_bytes");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");  // part of it

        // A bound of 0 sets no limit of the caller's. The file holds the five bytes of "hello", so
        // it passes 0 and 5 and is refused at 4.
        QTest::newRow("regular") << "regular" << qint64(0) << int(FileReadError::None) << "";
        QTest::newRow("regular, at the bound") << "regular" << qint64(5) << int(FileReadError::None) << "";
        QTest::newRow("regular, one byte too many")
            << "regular" << qint64(4) << int(FileReadError::TooLarge) << "trop volumineux : 5 octets, au plus 4";
        QTest::newRow("missing") << "missing" << qint64(0) << int(FileReadError::Missing) << "";
        QTest::newRow("named pipe") << "pipe" << qint64(0) << int(FileReadError::NotRegular) << "tube nommé";
        QTest::newRow("folder") << "folder" << qint64(0) << int(FileReadError::NotRegular) << "dossier";
        QTest::newRow("device") << "/dev/zero" << qint64(0) << int(FileReadError::NotRegular) << "périphérique";
        // Even with a bound of 0 a file of 1 << 31 = 2147483648 bytes is too large: the reader
        // keeps a ceiling of its own.
        QTest::newRow("2 GB, beyond what memory holds")
            << "2 GB" << qint64(0) << int(FileReadError::TooLarge) << "2147483648 octets";
        // Without its first letter, the part matches the system's word with a capital or without.
        QTest::newRow("unreadable") << "unreadable" << qint64(0) << int(FileReadError::Failed) << "ermission";
    }
    void reads_only_regular_files()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, max_bytes);
        QFETCH(int, error);
        QFETCH(QString, reason);
        // The row's name becomes the file's name, so rows that share m_dir do not meet: "named
        // pipe" gives named_pipe. The device row drops this path for its own.
        QString path = m_dir.path() + "/" + QString(QTest::currentDataTag()).replace(' ', '_');
        if (kind == "regular" || kind == "unreadable")
            QVERIFY(testsupport::write_file(path, "hello"));
        else if (kind == "pipe")
            QVERIFY(testsupport::make_special_file(path, testsupport::SpecialFile::Pipe));
        else if (kind == "folder")
            QVERIFY(testsupport::make_special_file(path, testsupport::SpecialFile::Folder));
        else if (kind == "2 GB")
            QVERIFY(testsupport::make_sparse_file(path, qint64(1) << 31));
        else if (kind.startsWith('/'))
            path = kind;
        // Mode bits stop root too, once it drops what lets it pass them.
        testsupport::FileModesBind modes;
        if (kind == "unreadable") {
            // WriteOwner alone is mode 0200, set after the content is written. The next check
            // proves that the mode binds here; without it, a read that succeeds could be the fault
            // of the account running the test.
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
            QVERIFY2(!testsupport::can_read(path), "a file of mode 200 reads here");
        }

        // A refused read must empty the buffer, not leave old bytes that a caller could take for
        // content. The error starts as Failed, so a good read has to set None itself.
        QByteArray bytes = "left over";
        QString why;
        FileReadError got = FileReadError::Failed;
        const bool read = platform::read_regular_file(path, max_bytes, &bytes, &why, &got);
        QCOMPARE(int(got), error);
        QCOMPARE(read, error == int(FileReadError::None));
        QCOMPARE(bytes, read ? QByteArray("hello") : QByteArray());
        // An empty reason is contained in any text, so rows without one check the code alone.
        QVERIFY2(why.contains(reason), qPrintable(why));
        // Being regular is a matter of kind, not of access or size: the unreadable file and the 2
        // GB one count, though the read refuses both.
        QCOMPARE(platform::is_regular_file(path), kind == "regular" || kind == "unreadable" || kind == "2 GB");
        // Told from a look alone, for readers that open the file themselves.
        const QString looked = platform::not_regular_file_reason(path);
        // The look has a reason just for the wrong kind of file. A missing, unreadable or too
        // large one gives an empty text, so a caller must still handle a failed open.
        QCOMPARE(looked.isEmpty(), error != int(FileReadError::NotRegular));
        if (!looked.isEmpty())
            QCOMPARE(looked, why);

        QFile file;
        // The open applies no size bound, so the 2 GB file opens here though the whole read
        // refused it. Where it fails, the QFile must be left closed.
        QCOMPARE(platform::open_regular_file(file, path), kind == "regular" || kind == "2 GB");
        QCOMPARE(file.isOpen(), kind == "regular" || kind == "2 GB");
    }

    // A file that must stand in its place itself: a link or a special file
    // there is refused, never followed; one swapped for a pipe or a link
    // after the look is judged as it was opened, never waited on.
    void refuses_links_when_asked_data()
    {
        QTest::addColumn<QString>("standing");  // at the name when it is looked at
        QTest::addColumn<QString>("swapped");   // put in its place after the look, if anything
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QByteArray>("bytes");

        const int refused = int(FileReadError::NotRegular);
        const QString link = QStringLiteral("pas un fichier ordinaire : un lien symbolique");
        const QString pipe = QStringLiteral("pas un fichier ordinaire : un tube nommé");
        QTest::newRow("regular file") << "file" << "" << int(FileReadError::None) << "" << QByteArray("here");
        QTest::newRow("link to a regular file") << "link" << "" << refused << link << QByteArray();
        QTest::newRow("link to a named pipe") << "link to pipe" << "" << refused << link << QByteArray();
        // The link itself is judged, not its target: a dangling one is refused as a link, where
        // following it would give Missing.
        QTest::newRow("dangling link") << "dangling link" << "" << refused << link << QByteArray();
        QTest::newRow("named pipe") << "pipe" << "" << refused << pipe << QByteArray();
        QTest::newRow("nothing") << "nothing" << "" << int(FileReadError::Missing) << "" << QByteArray();
        // In the swapped rows the look finds a regular file, so the refusal has to come from a
        // check on what is then opened.
        QTest::newRow("swapped for a named pipe") << "file" << "pipe" << refused << pipe << QByteArray();
        QTest::newRow("swapped for a link to a file") << "file" << "link" << refused << link << QByteArray();
        QTest::newRow("swapped for a dangling link") << "file" << "dangling link" << refused << link << QByteArray();
        // The look binds nothing: the file opened is the one read.
        QTest::newRow("swapped for another file") << "file" << "file: there" << int(FileReadError::None) << ""
                                                  << QByteArray("there");
    }
    void refuses_links_when_asked()
    {
        QFETCH(QString, standing);
        QFETCH(QString, swapped);
        QFETCH(int, error);
        QFETCH(QString, reason);
        QFETCH(QByteArray, bytes);
        // The names inside are the same for each row, hence a new folder each time.
        QTemporaryDir dir;
        const QString path = dir.path() + "/side";
        const QString target = dir.path() + "/elsewhere";
        const QString fifo = dir.path() + "/fifo";
        // The target's content differs from the "here" written at the path, so the bytes tell
        // which file was read: "elsewhere" would mean that a link was followed.
        QVERIFY(testsupport::write_file(target, "elsewhere"));
        QVERIFY(testsupport::make_special_file(fifo, testsupport::SpecialFile::Pipe));
        if (standing == "file")
            QVERIFY(testsupport::write_file(path, "here"));
        else if (standing == "link")
            QVERIFY(testsupport::make_link(path, target));
        else if (standing == "link to pipe")
            QVERIFY(testsupport::make_link(path, fifo));
        else if (standing != "nothing")
            QVERIFY(testsupport::make_in_the_way(path, standing, target, dir.path() + "/nowhere"));

        QByteArray read = "left over";
        QString why;
        FileReadError got = FileReadError::Failed;
        bool done = false;
        {
            // Must exist before the read, since it acts at the Looked step within it. The block
            // ends its life before the path is read again below.
            testsupport::SwapOnRead swap(path, platform::ReadStep::Looked, swapped, target);
            // The read runs inside the watch on both pipes, the one at the path and the one a link
            // may lead to. A text that is not empty means the read waited on one, and fails the
            // test.
            const QString waited = testsupport::late_on_pipes({path, fifo}, [&] {
                done = platform::read_regular_file(path, 0, &read, &why, &got, platform::ReadLinks::Refuse);
            });
            QVERIFY2(waited.isEmpty(), qPrintable(waited));
            // Without this, a swap that did not take place would leave the row testing an ordinary
            // read.
            QCOMPARE(swap.swapped(), !swapped.isEmpty());
        }
        QCOMPARE(int(got), error);
        QCOMPARE(done, error == int(FileReadError::None));
        QCOMPARE(read, bytes);
        QVERIFY2(why.contains(reason), qPrintable(why));
        // A file the user names is still read through a link.
        if (standing == "link") {
            // Without ReadLinks::Refuse the same link is followed, and the target's bytes come
            // back.
            QVERIFY(platform::read_regular_file(path, 0, &read));
            QCOMPARE(read, QByteArray("elsewhere"));
        }
    }

    // The head of a file: the bound applies to the whole file, as for a whole read.
    void reads_the_head_of_a_file_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("max_bytes");
        QTest::addColumn<qint64>("head");
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("first bytes") << "regular" << qint64(0) << qint64(2) << int(FileReadError::None)
                                     << QByteArray("he");
        // Zero means different things in the two numbers: as max_bytes it sets no limit, as head
        // it asks for no bytes, which still succeeds.
        QTest::newRow("none") << "regular" << qint64(0) << qint64(0) << int(FileReadError::None) << QByteArray();
        // A head longer than the file is no error: asking for 99 bytes of "hello" gives its five.
        QTest::newRow("more than the file") << "regular" << qint64(0) << qint64(99) << int(FileReadError::None)
                                            << QByteArray("hello");
        // A head of -1 asks for the whole file.
        QTest::newRow("whole") << "regular" << qint64(0) << qint64(-1) << int(FileReadError::None)
                               << QByteArray("hello");
        // The two bytes asked for would fit within 4, but the file has 5, so nothing is returned.
        QTest::newRow("file beyond the bound") << "regular" << qint64(4) << qint64(2) << int(FileReadError::TooLarge)
                                               << QByteArray();
        QTest::newRow("2 GB, beyond what memory holds")
            << "2 GB" << qint64(0) << qint64(10) << int(FileReadError::TooLarge) << QByteArray();
        QTest::newRow("named pipe") << "pipe" << qint64(0) << qint64(2) << int(FileReadError::NotRegular)
                                    << QByteArray();
    }
    void reads_the_head_of_a_file()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, max_bytes);
        QFETCH(qint64, head);
        QFETCH(int, error);
        QFETCH(QByteArray, bytes);
        // The prefix keeps these files apart from those of the first test in the same folder, as
        // both have rows called "named pipe" and "2 GB, beyond what memory holds".
        const QString path = m_dir.path() + "/head_" + QString(QTest::currentDataTag()).replace(' ', '_');
        if (kind == "regular")
            QVERIFY(testsupport::write_file(path, "hello"));
        else if (kind == "pipe")
            QVERIFY(testsupport::make_special_file(path, testsupport::SpecialFile::Pipe));
        else
            QVERIFY(testsupport::make_sparse_file(path, qint64(1) << 31));

        QByteArray read = "left over";
        FileReadError got = FileReadError::Failed;
        // The reason is optional: null is passed for it, and the error code must still be set.
        QCOMPARE(platform::read_regular_file_head(path, max_bytes, head, &read, nullptr, &got),
                 error == int(FileReadError::None));
        QCOMPARE(int(got), error);
        QCOMPARE(read, bytes);
    }
};

QTEST_MAIN(TestFileRead)
#include "test_file_read.moc"
