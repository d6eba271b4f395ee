#pragma once
// Runs a piece of a test in a forked child and hands back the text it
// returns, so that what the child changes in itself (its user, its mounts)
// never reaches the test.
#include <QByteArray>

#include <csignal>
#include <cstdio>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// Forks; the child runs work and hands back what it returns (a work that
// throws gives "threw"; one that calls _exit gives a line with its code).
// Returns that text, or a line saying why the child gave none.
inline QByteArray run_in_child(const std::function<QByteArray()>& work)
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
