#include "platform/paths.h"
#include "platform/services.h"
#include "support/pipe_watch.h"
#include "support/test_env.h"
#include "support/unusual_files.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

class TestServices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void case_insensitive_lookup()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + "/";
        QDir().mkpath(root + "STD/Asw");
        testsupport::write_file(root + "STD/Asw/attrib_209.asw", "1|a");
        testsupport::write_file(root + "STD/Xml", "");
        testsupport::write_file(root + "STD/xml", "");

        // Exact first, then a unique match without regard to case.
        QCOMPARE(platform::resolve_case_insensitive(root + "std/asw/ATTRIB_209.ASW"), root + "STD/Asw/attrib_209.asw");
        QCOMPARE(platform::resolve_case_insensitive(root + "Std\\asw\\"), root + "STD/Asw/");
        QCOMPARE(platform::resolve_case_insensitive(root + "STD/Xml"), root + "STD/Xml");
        // Two names differing only by case are ambiguous: the path is left alone.
        QCOMPARE(platform::resolve_case_insensitive(root + "STD/XML"), root + "STD/XML");
        QVERIFY(platform::exists_case_insensitive(root + "std/ASW"));
        QVERIFY(!platform::exists_case_insensitive(root + "std/missing"));
        QCOMPARE(platform::with_trailing_slash("C:\\a\\b"), QString("C:/a/b/"));
        QCOMPARE(platform::with_trailing_slash("/a//"), QString("/a/"));
        QCOMPARE(platform::to_windows("C:/a/b/"), QString("C:\\a\\b\\"));
        // Full paths in the host's drive form: this system's root is drive Z:, there and back.
        QCOMPARE(platform::to_windows_drive("/srv/t/a.surf"), QString("Z:\\srv\\t\\a.surf"));
        QCOMPARE(platform::to_windows_drive("Wood/a.surf"), QString("Wood\\a.surf"));
        QCOMPARE(platform::from_windows_drive("z:\\srv\\t\\a.surf"), QString("/srv/t/a.surf"));
        QCOMPARE(platform::from_windows_drive("C:\\t\\a.surf"), QString("C:/t/a.surf"));
        // Paths stored in host files: relative ones are taken from the holding file's folder.
        QCOMPARE(platform::host_path("..\\Data\\", "/s/2025/Etc/"), QString("/s/2025/Data/"));
        QCOMPARE(platform::host_path("/abs/Prj", "/s/"), QString("/abs/Prj"));
        QCOMPARE(platform::host_path("  ", "/s/"), QString());
    }

    void held_open_probe_does_not_change_the_file()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/p.lck";
        testsupport::write_file(path, "content");
        QVERIFY(!platform::is_file_held_open(path));
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        QVERIFY(platform::is_file_held_open(path));
        ::close(fd);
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
        const QString path = link ? dir.path() + "/Export.xlsx" : fifo;
        if (link)
            QVERIFY(testsupport::make_link(path, fifo));
        bool held = false;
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
        QVERIFY(!platform::move_to_trash(path, &error));
        QVERIFY(!error.isEmpty());

        QStringList seen;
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
        QVERIFY(!QFileInfo::exists(data_home));
        QTemporaryDir work;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        const QString path = home.path() + "settings.ini";
        testsupport::write_file(path, "{}");
        QString error;
        const bool moved = platform::move_to_trash(path, &error);
        QDir::setCurrent(previous);
        QVERIFY2(moved, qPrintable(error));
        QVERIFY(!QFile::exists(path));
        QVERIFY(QFile::exists(data_home + "/Trash/files/settings.ini"));
        QVERIFY(QFile::exists(data_home + "/Trash/info/settings.ini.trashinfo"));
        QVERIFY(!QFileInfo::exists(work.path() + "/files"));
        QVERIFY(!QFileInfo::exists(work.path() + "/info"));
    }

    void identity_and_clock()
    {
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
        QTest::newRow("X display") << 1000u << ":14" << "" << "3" << "1000@:14";
        QTest::newRow("screen number dropped") << 1000u << ":14.0" << "" << "" << "1000@:14";
        QTest::newRow("remote display keeps its host") << 1000u << "host:10.2" << "" << "" << "1000@host:10";
        QTest::newRow("another user, same display") << 1001u << ":14" << "" << "" << "1001@:14";
        QTest::newRow("Wayland without X") << 1000u << "" << "wayland-1" << "3" << "1000@wayland-1";
        QTest::newRow("login session only") << 1000u << "" << "" << "c2" << "1000@c2";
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
        QCOMPARE(platform::session_identity(user, [&](const char* name) { return variables.value(name); }),
                 identity);
    }
};

QTEST_GUILESS_MAIN(TestServices)
#include "test_services.moc"
