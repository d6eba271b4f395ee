// The folders the program makes: one beside a shared file gives every user
// what its parent gives them, never more, whoever makes it, so that the
// file's writers use it in turn; one of the program's own keeps what the
// maker's mask leaves. 4243 owns the parents; 4245 is a member of group
// 4250, 4242 one where the case says so. None of them has an account here.
#include "platform/atomic_file.h"
#include "support/access_lists.h"
#include "support/ordinary_user.h"
#include "support/test_env.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A user as a child takes it: "4242", or "4242 4250" with its supplementary groups.
struct Someone {
    uid_t uid = 0;
    std::vector<gid_t> groups;
};

Someone someone(const QString& told)
{
    const QStringList numbers = told.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    Someone who;
    who.uid = uid_t(numbers.value(0).toUInt());
    for (int at = 1; at < numbers.size(); ++at)
        who.groups.push_back(gid_t(numbers.at(at).toUInt()));
    return who;
}

// Runs work as who (its own group, that of its number), or as root in a
// child for "root".
QByteArray run_as(const QString& told, const std::function<QByteArray()>& work)
{
    if (told == QLatin1String("root"))
        return testsupport::run_in_child(work);
    const Someone who = someone(told);
    return testsupport::run_as_user(who.uid, gid_t(who.uid), work, who.groups);
}

}  // namespace

class TestOwnFolders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A backup folder made in the parent: its owner, group and access
    // lists as getfacl tells them, and who of 4242 (in the groups it made
    // the folder with, none after root), 4243, 4244 and 4245 may make a
    // file in it, each trying in a child.
    void made_as_its_parent_gives_data()
    {
        QTest::addColumn<int>("mode");           // the parent's
        QTest::addColumn<QString>("group");      // the parent's group
        QTest::addColumn<QString>("entries");    // added to the parent's access lists
        QTest::addColumn<QString>("maker");      // root, or a user with its groups
        QTest::addColumn<bool>("as_parent");     // else as the maker's mask leaves it
        QTest::addColumn<QString>("access");     // the folder's
        QTest::addColumn<QString>("creators");

        const QString everyone = "4242 4243 4244 4245";
        QTest::newRow("open to all, made by another user")
            << 0777 << "4243" << "" << "4242" << true
            << "owner: 4242 | group: 4242 | user::rwx | user:4243:rwx | group::rwx | group:4243:rwx | mask::rwx | "
               "other::rwx"
            << everyone;
        QTest::newRow("open to all, made by root")
            << 0777 << "4243" << "" << "root" << true << "owner: 4243 | group: 4243 | user::rwx | group::rwx | other::rwx"
            << everyone;
        QTest::newRow("open to all, a folder of the maker's own")
            << 0777 << "4243" << "" << "4242" << false << "owner: 4242 | group: 4242 | user::rwx | group::r-x | other::r-x"
            << "4242";
        QTest::newRow("sticky, made by another user")
            << 01777 << "4243" << "" << "4242" << true
            << "owner: 4242 | group: 4242 | flags: --t | user::rwx | user:4243:rwx | group::rwx | group:4243:rwx | "
               "mask::rwx | other::rwx"
            << everyone;
        QTest::newRow("sticky, made by root")
            << 01777 << "4243" << "" << "root" << true
            << "owner: 4243 | group: 4243 | flags: --t | user::rwx | group::rwx | other::rwx" << everyone;
        QTest::newRow("a team's group, made by a member")
            << 0770 << "4250" << "" << "4242 4250" << true
            << "owner: 4242 | group: 4250 | user::rwx | user:4243:rwx | group::rwx | mask::rwx | other::---"
            << "4242 4243 4245";
        QTest::newRow("a team's group, made by root")
            << 0770 << "4250" << "" << "root" << true << "owner: 4243 | group: 4250 | user::rwx | group::rwx | other::---"
            << "4243 4245";
        QTest::newRow("a group refused what others may, made by another user")
            << 0707 << "4250" << "" << "4242" << true
            << "owner: 4242 | group: 4242 | user::rwx | user:4243:rwx | group::--- | group:4250:--- | mask::rwx | "
               "other::rwx"
            << "4242 4243 4244";
        QTest::newRow("a named user's entry, made by that user")
            << 0755 << "4243" << "u:4242:rwx" << "4242" << true
            << "owner: 4242 | group: 4242 | user::rwx | user:4243:rwx | group::r-x | group:4243:r-x | mask::rwx | "
               "other::r-x"
            << "4242 4243";
        QTest::newRow("a named user's entry, made by root")
            << 0755 << "4243" << "u:4242:rwx" << "root" << true
            << "owner: 4243 | group: 4243 | user::rwx | user:4242:rwx | group::r-x | mask::rwx | other::r-x"
            << "4242 4243";
        // The default list gives 4244 more than the parent does: it gets what the parent gives.
        const QString inherited = " | user::rwx | user:4244:r-x | group::rwx | group:4250:rwx | mask::rwx | other::--- | "
                                  "default:user::rwx | default:user:4244:rwx | default:group::rwx | "
                                  "default:group:4250:rwx | default:mask::rwx | default:other::---";
        QTest::newRow("a default list, made by a member")
            << 02770 << "4250" << "u:4244:rx,d:u:4244:rwx,d:g:4250:rwx" << "4242 4250" << true
            << "owner: 4242 | group: 4250 | flags: -s-" + inherited << "4242 4245";
        QTest::newRow("a default list, made by root")
            << 02770 << "4250" << "u:4244:rx,d:u:4244:rwx,d:g:4250:rwx" << "root" << true
            << "owner: 4243 | group: 4250 | flags: -s-" + inherited << "4243 4245";
    }
    void made_as_its_parent_gives()
    {
        QFETCH(int, mode);
        QFETCH(QString, group);
        QFETCH(QString, entries);
        QFETCH(QString, maker);
        QFETCH(bool, as_parent);
        QFETCH(QString, access);
        QFETCH(QString, creators);
        QTemporaryDir dir;
        SKIP_WITHOUT_ACCESS_LISTS(dir.path());
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const QString parent = dir.path() + "/Catalogues";
        const QByteArray native = QFile::encodeName(parent);
        QVERIFY(::mkdir(native.constData(), 0700) == 0);
        QVERIFY(::chown(native.constData(), 4243, gid_t(group.toUInt())) == 0);
        QVERIFY(::chmod(native.constData(), mode_t(mode)) == 0);
        if (!entries.isEmpty())
            QCOMPARE(testsupport::add_access(parent, entries), QString());
        const QString folder = parent + "/backup";

        QCOMPARE(run_as(maker,
                        [&] {
                            ::umask(022);
                            QString error;
                            return platform::make_own_folder(folder, &error, platform::FolderParents::MustExist,
                                                             as_parent ? platform::FolderRights::AsParent
                                                                       : platform::FolderRights::Umask)
                                       ? QByteArray("made")
                                       : error.toUtf8();
                        }),
                 QByteArray("made"));
        QCOMPARE(testsupport::access_of(folder), access);

        QStringList found;
        // 4242 with the groups it made the folder with.
        for (const QString& user : {maker == "root" ? QString("4242") : maker, QString("4243"), QString("4244"),
                                    QString("4245 4250")}) {
            const QByteArray name = QFile::encodeName(folder + "/by " + user.left(4));
            const QByteArray told = run_as(user, [&] {
                const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                if (fd < 0)
                    return QByteArray("refused");
                ::close(fd);
                return QByteArray("made");
            });
            QVERIFY2(told == "made" || told == "refused", told.constData());
            if (told == "made")
                found << user.left(4);
        }
        QCOMPARE(found.join(' '), creators);
    }

    // Missing parents beside a shared file are made alike, each as the one
    // it is made in gives.
    void missing_parents_made_alike()
    {
        QTemporaryDir dir;
        SKIP_WITHOUT_ACCESS_LISTS(dir.path());
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const QString parent = dir.path() + "/Catalogues";
        const QByteArray native = QFile::encodeName(parent);
        QVERIFY(::mkdir(native.constData(), 0700) == 0);
        QVERIFY(::chown(native.constData(), 4243, 4243) == 0 && ::chmod(native.constData(), 0777) == 0);
        QCOMPARE(run_as("4242",
                        [&] {
                            ::umask(077);
                            QString error;
                            return platform::make_own_folder(parent + "/TQE_settings/backup", &error,
                                                             platform::FolderParents::Made,
                                                             platform::FolderRights::AsParent)
                                       ? QByteArray("made")
                                       : error.toUtf8();
                        }),
                 QByteArray("made"));
        // The settings folder is 4242's and gives 4243 what the parent gave;
        // the folder in it, of the same owner and group, is alike.
        const QString made = "owner: 4242 | group: 4242 | user::rwx | user:4243:rwx | group::rwx | group:4243:rwx | "
                             "mask::rwx | other::rwx";
        QCOMPARE(testsupport::access_of(parent + "/TQE_settings"), made);
        QCOMPARE(testsupport::access_of(parent + "/TQE_settings/backup"), made);
    }
};

QTEST_GUILESS_MAIN(TestOwnFolders)
#include "test_own_folders.moc"
