#pragma once
// Who may read and write a file, as the acl package's tools tell and set it
// (scripts/install-deps.sh installs them): the owner, the group and every
// entry of the POSIX access list, told apart from the program's own code.
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <sys/types.h>
#include <unistd.h>

namespace testsupport {

// Runs one of the acl tools; its output, or a line saying why it gave none
// (starting with "failed: ").
inline QString run_acl_tool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(-1) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QStringLiteral("failed: ") + program + QStringLiteral(" ") + arguments.join(QLatin1Char(' '))
               + QStringLiteral(": ") + QString::fromLocal8Bit(tool.readAllStandardError()).trimmed()
               + tool.errorString();
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// "owner: 4243 | group: 4243 | user::rw- | user:65534:rw- | ..." for path
// (flags such as set-group-id included), numbers rather than names.
inline QString access_of(const QString& path)
{
    const QString told = run_acl_tool(QStringLiteral("getfacl"), {"-n", "-p", "--", path});
    if (told.startsWith(QLatin1String("failed: ")))
        return told;
    QStringList lines;
    for (QString line : told.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("# file:")))
            continue;
        if (line.startsWith(QLatin1String("# ")))
            line = line.mid(2);
        lines << line;
    }
    return lines.join(QStringLiteral(" | "));
}

// Adds entries to the access list of path ("u:65534:rw", "d:u:4242:rw" for
// a folder's default list); empty when done, else why not.
inline QString add_access(const QString& path, const QString& entries)
{
    const QString told = run_acl_tool(QStringLiteral("setfacl"), {"-m", entries, "--", path});
    return told.startsWith(QLatin1String("failed: ")) ? told : QString();
}

// Why access lists cannot be tried in folder (the tools are missing, or its
// file system keeps none); empty when they can.
inline QString access_lists_untried(const QString& folder)
{
    const QString probe = folder + QStringLiteral("/.access-list-probe");
    QFile file(probe);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("no probe file in ") + folder;
    file.close();
    const QString why = add_access(probe, QStringLiteral("u:4242:r"));
    QFile::remove(probe);
    return why;
}

}  // namespace testsupport

// Skips the running test where the test folder's file system keeps no access
// lists; fails it where they cannot be tried for another reason (the tools
// are missing).
#define SKIP_WITHOUT_ACCESS_LISTS(folder)                                                                     \
    do {                                                                                                      \
        const QString untried_ = testsupport::access_lists_untried(folder);                                  \
        if (untried_.contains(QLatin1String("not supported")))                                                \
            QSKIP(qPrintable(QStringLiteral("no access lists on the test folder's file system: ") + untried_)); \
        QVERIFY2(untried_.isEmpty(), qPrintable(untried_));                                                   \
    } while (false)
