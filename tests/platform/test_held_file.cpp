#include "platform/file_read.h"
#include "platform/held_file.h"
#include "platform/reasons.h"
#include "support/test_env.h"
#include "support/unusual_files.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace {

// A script that leaves text in marker once it ran (whole, or not at all).
QByteArray marking_script(const QString& marker, const QString& text)
{
    return "#!/bin/sh\nprintf '" + text.toUtf8() + "' > '" + QFile::encodeName(marker) + ".part' && mv '"
           + QFile::encodeName(marker) + ".part' '" + QFile::encodeName(marker) + "'\nexit 0\n";
}

bool write_with_mode(const QString& path, const QByteArray& bytes, mode_t mode)
{
    return testsupport::write_file(path, bytes) && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

}  // namespace

class TestHeldFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What was checked is what runs: a runnable file put in the program's
    // place between its check and its start is never started. A script
    // reads itself through the descriptor held; a program is the system's
    // shell under another name, told what to do by its arguments.
    void started_from_what_was_checked_data()
    {
        QTest::addColumn<bool>("script");
        QTest::newRow("script") << true;
        QTest::newRow("program") << false;
    }
    void started_from_what_was_checked()
    {
        QFETCH(bool, script);
        if (!QFileInfo(QStringLiteral("/bin/sh")).isExecutable())
            QSKIP("no /bin/sh");
        testsupport::TestHome home;
        const QString path = home.path() + "setup.exe";
        const QString marker = home.path() + "ran";
        QStringList arguments;
        if (script) {
            QVERIFY(write_with_mode(path, marking_script(marker, "checked"), 0700));
        } else {
            QVERIFY(testsupport::copy_file(QStringLiteral("/bin/sh"), path));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0700) == 0);
            arguments << "-c" << QString::fromUtf8(marking_script(marker, "checked").split('\n').at(1));
        }
        QFile held;
        QString why;
        QVERIFY2(platform::open_regular_file(held, path, &why, nullptr, platform::ReadLinks::Refuse), qPrintable(why));
        QVERIFY(write_with_mode(home.path() + "other.exe", marking_script(marker, "replaced"), 0755));
        QCOMPARE(std::rename(QFile::encodeName(home.path() + "other.exe").constData(), QFile::encodeName(path).constData()),
                 0);

        QString error;
        QVERIFY2(platform::start_held_program(held, path, arguments, &error), qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 30000);
        QCOMPARE(testsupport::read_file(marker), QByteArray("checked"));
        QCOMPARE(testsupport::read_file(path), marking_script(marker, "replaced"));
    }

    // A file the system cannot start is named with the system's reason.
    void failure_named_with_the_reason_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        QTest::newRow("neither a program nor a script") << QByteArray("plain text\n") << 0700 << ENOEXEC;
        QTest::newRow("no right to run") << QByteArray("#!/bin/sh\nexit 0\n") << 0600 << EACCES;
        QTest::newRow("its interpreter missing") << QByteArray("#!/nowhere/sh\nexit 0\n") << 0700 << ENOENT;
    }
    void failure_named_with_the_reason()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(int, code);
        testsupport::TestHome home;
        const QString path = home.path() + "setup.exe";
        QVERIFY(write_with_mode(path, content, mode_t(mode)));
        QFile held;
        QVERIFY(platform::open_regular_file(held, path, nullptr, nullptr, platform::ReadLinks::Refuse));
        QString error;
        QVERIFY(!platform::start_held_program(held, path, {}, &error));
        QCOMPARE(error, path + " : " + platform::system_reason(code));
        QCOMPARE(testsupport::read_file(path), content);
    }
};

QTEST_MAIN(TestHeldFile)
#include "test_held_file.moc"
