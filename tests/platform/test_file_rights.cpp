#include "platform/file_rights.h"
#include "support/access_lists.h"
#include "support/made_up_accounts.h"
#include "support/ordinary_user.h"
#include "support/test_env.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file's owner; users whose groups matter (writers and refusers, as
// their own group or among the others); root; and 4244, who has no account.
constexpr uid_t owner_uid = 4243;
constexpr uid_t unknown_uid = 4244;
constexpr gid_t writers_gid = 4310;
constexpr gid_t refusers_gid = 4311;
constexpr gid_t outsiders_gid = 4399;  // nobody's

const std::vector<testsupport::MadeUpAccount>& accounts()
{
    static const std::vector<testsupport::MadeUpAccount> made_up{
        {"root", 0, 0, {}},
        {"owner", owner_uid, 4243, {}},
        {"ada", 4301, 4301, {writers_gid}},
        {"bea", 4302, 4302, {refusers_gid}},
        {"cyd", 4303, writers_gid, {}},
        {"dan", 4304, 4304, {writers_gid, refusers_gid}},
    };
    return made_up;
}

const std::vector<testsupport::MadeUpGroup>& groups()
{
    static const std::vector<testsupport::MadeUpGroup> made_up{
        {"root", 0}, {"owner", 4243}, {"ada", 4301}, {"bea", 4302}, {"dan", 4304},
        {"writers", writers_gid}, {"refusers", refusers_gid}, {"outsiders", outsiders_gid},
    };
    return made_up;
}

}  // namespace

// Whether another user may write a file, against what the system lets a
// child that takes that user's groups do with it. The accounts are made up
// (made_up_accounts.h), so the program finds their groups as it would on
// any machine.
class TestFileRights : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QString missing = testsupport::made_up_account_missing(accounts().at(2));
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void user_may_write_as_the_system_judges_data()
    {
        QTest::addColumn<uint>("group");       // the file's; its owner is 4243
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("entries");  // added to its access list
        // Who may write it, or make it writable, as the system tells.
        QTest::addColumn<QString>("writers");
        QTest::newRow("the owner alone, even read-only") << 4243u << 0444 << "" << "root owner";
        QTest::newRow("every class writes") << 4243u << 0666 << "" << "root owner ada bea cyd dan 4244";
        QTest::newRow("the owning group, one of their others") << uint(writers_gid) << 0664 << ""
                                                               << "root owner ada cyd dan";
        QTest::newRow("the owning group, their own") << 4301u << 0664 << "" << "root owner ada";
        QTest::newRow("the owning group, one of their others, refuses what other gives")
            << uint(refusers_gid) << 0646 << "" << "root owner ada cyd";
        QTest::newRow("a named group, one of their others") << 4243u << 0644 << "g:4310:rw"
                                                            << "root owner ada cyd dan";
        QTest::newRow("a named group within a mask that refuses") << 4243u << 0644 << "g:4310:rw,m::r"
                                                                  << "root owner";
        QTest::newRow("a named group refuses what other gives") << 4243u << 0666 << "g:4311:r"
                                                                << "root owner ada cyd";
        QTest::newRow("one group of theirs writes, another refuses") << uint(refusers_gid) << 0640 << "g:4310:rw"
                                                                     << "root owner ada cyd dan";
        QTest::newRow("the owning group within a mask that refuses what other gives")
            << uint(writers_gid) << 0666 << "g:4399:r,m::r" << "root owner bea";
        QTest::newRow("every group entry writes, other refuses") << uint(writers_gid) << 0664 << "g:4311:rw"
                                                                 << "root owner ada bea cyd dan";
        QTest::newRow("every class but a named group of nobody's writes") << 4243u << 0666 << "g:4399:r"
                                                                          << "root owner ada bea cyd dan";
        QTest::newRow("a named user") << 4243u << 0644 << "u:4302:rw" << "root owner bea";
        QTest::newRow("a named user within a mask that refuses") << 4243u << 0644 << "u:4302:rw,m::r"
                                                                 << "root owner";
        QTest::newRow("a named user refused, their groups write") << uint(writers_gid) << 0666 << "u:4303:r"
                                                                  << "root owner ada bea dan 4244";
        QTest::newRow("a named user writes, their groups refuse") << uint(refusers_gid) << 0640 << "u:4302:rw"
                                                                  << "root owner bea";
        QTest::newRow("a named user without an account") << 4243u << 0644 << "u:4244:rw" << "root owner 4244";
    }
    void user_may_write_as_the_system_judges()
    {
        QFETCH(uint, group);
        QFETCH(int, mode);
        QFETCH(QString, entries);
        QFETCH(QString, writers);
        QTemporaryDir dir;
        SKIP_WITHOUT_ACCESS_LISTS(dir.path());
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const QString path = dir.path() + "/Cat.xml";
        QVERIFY(testsupport::write_file(path, "catalog"));
        const QByteArray native = QFile::encodeName(path);
        QVERIFY(::chown(native.constData(), owner_uid, gid_t(group)) == 0);
        QVERIFY(::chmod(native.constData(), mode_t(mode)) == 0);
        if (!entries.isEmpty())
            QCOMPARE(testsupport::add_access(path, entries), QString());
        const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        struct stat status {};
        QByteArray list;
        const bool read = ::fstat(fd, &status) == 0 && platform::access_list_of(fd, {}, &list) == 0;
        ::close(fd);
        QVERIFY(read);

        // The user opens it for writing (it stays as it is), or failing
        // that gives it the mode it has, as only its owner may.
        QStringList odd;
        const auto system_lets = [&](uid_t user, const std::vector<gid_t>& held) {
            const QByteArray told = testsupport::run_as_user(user, held.front(), [&] {
                const int opened = ::open(native.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
                if (opened >= 0) {
                    ::close(opened);
                    return QByteArray("yes");
                }
                if (errno == EACCES && ::chmod(native.constData(), status.st_mode & 07777) == 0)
                    return QByteArray("yes");
                return errno == EACCES || errno == EPERM ? QByteArray("no") : QByteArray(std::strerror(errno));
            }, held);
            if (told != "yes" && told != "no")
                odd << QString::number(user) + ": " + QString::fromUtf8(told);
            return told == "yes";
        };

        QStringList judged;
        QStringList allowed;
        for (const testsupport::MadeUpAccount& account : accounts()) {
            std::vector<gid_t> held{account.gid};
            held.insert(held.end(), account.groups.begin(), account.groups.end());
            if (platform::user_may_write(account.uid, status, list))
                judged << QString::fromUtf8(account.name);
            if (system_lets(account.uid, held))
                allowed << QString::fromUtf8(account.name);
        }
        // Whoever 4244 turns out to be: with a group of its own, the file's,
        // or one any entry names (one group at a time suffices, since a
        // group that writes is enough).
        bool always = true;
        for (const gid_t held : {gid_t(unknown_uid), gid_t(4243), gid_t(4301), gid_t(4302), gid_t(4304),
                                 writers_gid, refusers_gid, outsiders_gid})
            always = system_lets(unknown_uid, {held}) && always;
        if (platform::user_may_write(unknown_uid, status, list))
            judged << QString::number(unknown_uid);
        if (always)
            allowed << QString::number(unknown_uid);

        QVERIFY2(odd.isEmpty(), qPrintable(odd.join("; ")));
        QCOMPARE(judged.join(' '), allowed.join(' '));
        // The row shows what its name says.
        QCOMPARE(allowed.join(' '), writers);
    }
};

// The tests run again, with the made-up accounts given by the look-ups.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (!testsupport::made_up_accounts_run())
        return testsupport::run_with_made_up_accounts(accounts(), groups());
    TestFileRights test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_file_rights.moc"
