#pragma once
// Runs a piece of a test as an ordinary user would run the program: in a
// child process that has given up root (uid and gid 65534, no supplementary
// groups), so that file modes bind it as they bind any user. The suite runs
// as root; the folders the child works in are given to that user first.
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <csignal>
#include <cstdio>
#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// Forks; the child drops to the ordinary user, runs work and hands back what
// it returns. Returns that text, or a line saying why the child gave none.
inline QByteArray run_as_ordinary_user(const std::function<QByteArray()>& work)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0)
        return "no child";
    if (child == 0) {
        ::close(channel[0]);
        // A crash ends the child at once: the test framework's handlers
        // would wait on a debugger.
        for (const int signal_number : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE})
            std::signal(signal_number, SIG_DFL);
        if (::setgroups(0, nullptr) != 0 || ::setgid(ordinary_gid) != 0 || ::setuid(ordinary_uid) != 0
            || ::getuid() != ordinary_uid || ::geteuid() != ordinary_uid)
            _exit(101);
        QByteArray report = "threw";
        try {
            report = work();
        } catch (...) {
        }
        const char* at = report.constData();
        qint64 left = report.size();
        while (left > 0) {
            const ssize_t done = ::write(channel[1], at, size_t(left));
            if (done <= 0)
                break;
            at += done;
            left -= done;
        }
        std::fflush(stdout);
        _exit(0);
    }
    ::close(channel[1]);
    QByteArray report;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        report.append(buffer, int(got));
    }
    ::close(channel[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return "child lost";
    if (WIFSIGNALED(status))
        return "child killed by signal " + QByteArray::number(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0)
        return "child ended with " + QByteArray::number(WEXITSTATUS(status));
    return report;
}

}  // namespace testsupport
