#include "platform/file_rights.h"
#include "support/access_lists.h"
#include "support/test_env.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Whether another user may write a file, as the system would let them: the
// ordinary user 65534 has an account here (group 65534); 4244 has none, so
// its groups are unknown.
class TestFileRights : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void user_may_write_as_the_system_judges_data()
    {
        QTest::addColumn<QString>("group");    // the file's group
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("entries");  // added to its access list
        // Who may write it: root, the owner 4243, the ordinary user, 4244 (no account).
        QTest::addColumn<QString>("writers");
        QTest::newRow("the owner alone, even read-only") << "4243" << 0444 << "" << "0 4243";
        QTest::newRow("a named user") << "4243" << 0644 << "u:65534:rw" << "0 4243 65534";
        QTest::newRow("a named user within a mask that refuses") << "4243" << 0644 << "u:65534:rw,m::r"
                                                                 << "0 4243";
        QTest::newRow("the owning group, theirs") << "65534" << 0664 << "" << "0 4243 65534";
        QTest::newRow("a named group of theirs") << "4243" << 0644 << "g:65534:rw" << "0 4243 65534";
        QTest::newRow("a group of theirs refuses what other gives") << "65534" << 0646 << "" << "0 4243";
        QTest::newRow("a named user refused, every group writes") << "65534" << 0666 << "u:65534:r"
                                                                  << "0 4243 4244";
        QTest::newRow("every class writes") << "4243" << 0666 << "" << "0 4243 65534 4244";
        QTest::newRow("every class but a named group writes") << "4243" << 0666 << "g:4250:r"
                                                              << "0 4243 65534";
    }
    void user_may_write_as_the_system_judges()
    {
        QFETCH(QString, group);
        QFETCH(int, mode);
        QFETCH(QString, entries);
        QFETCH(QString, writers);
        QTemporaryDir dir;
        SKIP_WITHOUT_ACCESS_LISTS(dir.path());
        const QString path = dir.path() + "/Cat.xml";
        QVERIFY(testsupport::write_file(path, "catalog"));
        const QByteArray native = QFile::encodeName(path);
        QVERIFY(::chown(native.constData(), 4243, gid_t(group.toUInt())) == 0);
        QVERIFY(::chmod(native.constData(), mode_t(mode)) == 0);
        if (!entries.isEmpty())
            QCOMPARE(testsupport::add_access(path, entries), QString());
        const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        struct stat status {};
        QByteArray list;
        const bool judged = ::fstat(fd, &status) == 0 && platform::access_list_of(fd, {}, &list) == 0;
        ::close(fd);
        QVERIFY(judged);
        QStringList found;
        for (const uid_t user : {0u, 4243u, 65534u, 4244u}) {
            if (platform::user_may_write(user, status, list))
                found << QString::number(user);
        }
        QCOMPARE(found.join(' '), writers);
    }
};

QTEST_GUILESS_MAIN(TestFileRights)
#include "test_file_rights.moc"
