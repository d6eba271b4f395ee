#pragma once
// Runs a piece of a test in a child process in which a folder of the test
// is a file system of a few bytes: a full disk, for root too, that says
// "no space left" as a real one does. The child has mounts of its own, so
// the file system goes with it and nothing outside the folder is touched.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#include <cstdio>
#include <functional>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// What run_on_small_file_system returns when the system lets no process
// have mounts of its own (a container without the right): the test skips.
inline const QByteArray small_file_system_unavailable = "small file system unavailable";

// Forks; in the child, folder (which must exist, and is left empty) becomes
// a file system of at most bytes, work runs and hands back what it returns.
// Returns that text, or a line saying why the child gave none.
inline QByteArray run_on_small_file_system(const QString& folder, qint64 bytes,
                                           const std::function<QByteArray()>& work)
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
        for (const int signal_number : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE})
            std::signal(signal_number, SIG_DFL);
        QByteArray report = small_file_system_unavailable;
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        // Mounts made here must not reach the parent's view of the folders.
        if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
            && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                       options.constData())
                   == 0) {
            report = "threw";
            try {
                report = work();
            } catch (...) {
            }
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
