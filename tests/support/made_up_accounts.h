#pragma once
// Accounts of a test's own, given by the system's user and group look-ups
// (getpwuid_r, getgrouplist) in place of the machine's: the test executable
// runs itself again with Debian's libnss-wrapper preloaded
// (scripts/install-deps.sh installs it), which reads them from passwd and
// group files written in a temporary folder. The machine's own files are
// never touched.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

#include <pwd.h>
#include <sys/types.h>

namespace testsupport {

struct MadeUpGroup {
    QByteArray name;
    gid_t gid;
};

struct MadeUpAccount {
    QByteArray name;
    uid_t uid;
    gid_t gid;                   // its own group
    std::vector<gid_t> groups;  // the others it belongs to
};

// Set in the run that has the accounts: the folder of their files.
constexpr char made_up_accounts_variable[] = "QUILLON_MADE_UP_ACCOUNTS";

// Whether this is the run in which the look-ups give the accounts.
inline bool made_up_accounts_run()
{
    return qEnvironmentVariableIsSet(made_up_accounts_variable);
}

// Writes passwd and group files for accounts and groups, runs this
// executable again with the arguments it was given, libnss_wrapper preloaded
// over those files, and returns its exit code; 1, saying why on the error
// output, when it could not run it.
inline int run_with_made_up_accounts(const std::vector<MadeUpAccount>& accounts,
                                     const std::vector<MadeUpGroup>& groups)
{
    QTemporaryDir folder;
    QByteArray passwd;
    for (const MadeUpAccount& account : accounts)
        passwd += account.name + ":x:" + QByteArray::number(account.uid) + ':' + QByteArray::number(account.gid)
                  + "::/nonexistent:/bin/false\n";
    QByteArray group;
    for (const MadeUpGroup& entry : groups) {
        QList<QByteArray> members;
        for (const MadeUpAccount& account : accounts) {
            for (const gid_t other : account.groups) {
                if (other == entry.gid)
                    members << account.name;
            }
        }
        group += entry.name + ":x:" + QByteArray::number(entry.gid) + ':' + members.join(',') + '\n';
    }
    const auto write = [&folder](const QString& name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
    };
    if (!folder.isValid() || !write("passwd", passwd) || !write("group", group)) {
        std::fprintf(stderr, "FAIL: the accounts' passwd and group files could not be written in %s\n",
                     qPrintable(folder.path()));
        return 1;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Found by the loader's search, wherever the architecture keeps it.
    const QString preload = environment.value("LD_PRELOAD");
    environment.insert("LD_PRELOAD", preload.isEmpty() ? "libnss_wrapper.so" : "libnss_wrapper.so:" + preload);
    environment.insert("NSS_WRAPPER_PASSWD", folder.filePath("passwd"));
    environment.insert("NSS_WRAPPER_GROUP", folder.filePath("group"));
    environment.insert(made_up_accounts_variable, folder.path());
    QProcess again;
    again.setProcessChannelMode(QProcess::ForwardedChannels);
    again.setProcessEnvironment(environment);
    again.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    if (!again.waitForFinished(-1) || again.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "FAIL: the run with the made-up accounts ended abnormally: %s\n",
                     qPrintable(again.errorString()));
        return 1;
    }
    return again.exitCode();
}

// Why the look-ups do not give the account (libnss_wrapper could not be
// preloaded, most likely); empty when they do.
inline QString made_up_account_missing(const MadeUpAccount& account)
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(account.uid, &entry, buffer, sizeof buffer, &found) == 0 && found
        && account.name == found->pw_name && found->pw_gid == account.gid)
        return QString();
    return QStringLiteral("the system does not know the made-up account %1 (uid %2): libnss_wrapper.so (Debian's "
                          "libnss-wrapper, installed by scripts/install-deps.sh) could not be preloaded")
        .arg(QString::fromUtf8(account.name))
        .arg(account.uid);
}

}  // namespace testsupport
