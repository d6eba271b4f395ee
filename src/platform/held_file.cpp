#include "platform/held_file.h"

#include "platform/reasons.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {

bool allow_owner_to_run(const QFile& file, QString* error)
{
    struct stat status {};
    int code = 0;
    if (file.handle() < 0)
        code = EBADF;
    else if (::fstat(file.handle(), &status) != 0)
        code = errno;
    else if (!S_ISREG(status.st_mode))
        code = EINVAL;
    else if (::fchmod(file.handle(), (status.st_mode & 07777) | S_IRUSR | S_IXUSR) != 0)
        code = errno;
    if (code != 0 && error)
        *error = file.fileName() + QStringLiteral(" : ") + system_reason(code);
    return code == 0;
}

bool still_names(const QString& path, const QFile& file)
{
    struct stat held {};
    struct stat named {};
    return file.handle() >= 0 && ::fstat(file.handle(), &held) == 0
           && ::lstat(QFile::encodeName(path).constData(), &named) == 0 && S_ISREG(named.st_mode)
           && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

bool start_held_program(const QFile& file, const QString& path, const QStringList& arguments, QString* error)
{
    const auto failed = [&](int code) {
        if (error)
            *error = path + QStringLiteral(" : ") + system_reason(code);
        return false;
    };
    const int held = file.handle();
    struct stat status {};
    if (held < 0)
        return failed(EBADF);
    if (::fstat(held, &status) != 0)
        return failed(errno);
    if (!S_ISREG(status.st_mode))
        return failed(EACCES);
    // The system runs a script's interpreter on "/dev/fd/<n>": that
    // descriptor must outlive the start, where a program's closes with it.
    char head[2] = {};
    const bool script = ::pread(held, head, sizeof head, 0) == 2 && head[0] == '#' && head[1] == '!';

    // Everything the new process needs is made before it exists: after the
    // fork only calls that are safe there are made.
    QList<QByteArray> texts{QFile::encodeName(path)};
    for (const QString& argument : arguments)
        texts.append(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    // The start's outcome comes back through a pipe that the start closes:
    // nothing read is a start, an error number a failure.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return failed(errno);
    const pid_t child = ::fork();
    if (child < 0) {
        const int code = errno;
        ::close(report[0]);
        ::close(report[1]);
        return failed(code);
    }
    if (child == 0) {
        // A session of its own, and a second fork: the program is nobody's
        // child here and goes on when this process ends.
        ::setsid();
        const pid_t program = ::fork();
        int code = 0;
        if (program == 0) {
            sigset_t none;
            ::sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::signal(SIGPIPE, SIG_DFL);
            const int fd = script ? ::dup(held) : held;
            if (fd >= 0)
                ::fexecve(fd, argv.data(), environ);
            code = errno;
        } else if (program < 0) {
            code = errno;
        }
        if (code != 0)
            while (::write(report[1], &code, sizeof code) < 0 && errno == EINTR) {
            }
        ::_exit(code == 0 ? 0 : 127);
    }
    ::close(report[1]);
    int code = 0;
    ssize_t got;
    while ((got = ::read(report[0], &code, sizeof code)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (got == ssize_t(sizeof code) && code != 0)
        return failed(code);
    if (got < 0)
        return failed(EIO);
    return true;
}

}  // namespace platform
