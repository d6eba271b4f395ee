#pragma once
// Runs a piece of a test as an ordinary user would run the program: in a
// child process that has given up root (uid and gid 65534, no supplementary
// groups), so that file modes bind it as they bind any user. The suite runs
// as root; the folders the child works in are given to that user first.
#include "support/child_report.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <functional>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

constexpr uid_t ordinary_uid = 65534;
constexpr gid_t ordinary_gid = 65534;

// Gives path, and everything below it, to the ordinary user; links are
// given as they are, never followed. False when one could not be.
inline bool give_to_ordinary_user(const QString& path)
{
    bool given = ::lchown(QFile::encodeName(path).constData(), ordinary_uid, ordinary_gid) == 0;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        given = ::lchown(QFile::encodeName(it.next()).constData(), ordinary_uid, ordinary_gid) == 0 && given;
    return given;
}

// Forks; the child drops to the user and group given (with the
// supplementary groups given, none by default), runs work and hands back
// what it returns. Returns that text, or a line saying why the child gave
// none.
inline QByteArray run_as_user(uid_t uid, gid_t gid, const std::function<QByteArray()>& work,
                              const std::vector<gid_t>& groups = {})
{
    return run_in_child([&] {
        if (::setgroups(groups.size(), groups.empty() ? nullptr : groups.data()) != 0 || ::setgid(gid) != 0
            || ::setuid(uid) != 0 || ::getuid() != uid || ::geteuid() != uid)
            _exit(101);
        return work();
    });
}

// The same as the ordinary user.
inline QByteArray run_as_ordinary_user(const std::function<QByteArray()>& work)
{
    return run_as_user(ordinary_uid, ordinary_gid, work);
}

}  // namespace testsupport
