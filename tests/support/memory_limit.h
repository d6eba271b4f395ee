#pragma once
// Runs a piece of a test in a child process that cannot get more than a
// little memory, to see how the code under test ends when memory runs out:
// with a result of its own, or killed by a signal.
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// Whether the memory limit can be used: the address sanitizer reserves far
// more address space than any limit would leave.
inline bool memory_limit_usable()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

// Forks; the child may map at most extra_bytes more than it has, runs work
// and exits with what it returns (103 when it throws). Returns the child's
// exit code, or minus the signal that ended it; -1000 when no child could
// be made.
inline int run_with_memory_limit(qint64 extra_bytes, const std::function<int()>& work)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0)
        return -1000;
    if (child == 0) {
        // A crash ends the child at once: the test framework's handlers
        // would wait on a debugger.
        for (const int signal_number : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE})
            std::signal(signal_number, SIG_DFL);
        long pages = 0;
        FILE* statm = std::fopen("/proc/self/statm", "r");
        if (!statm || std::fscanf(statm, "%ld", &pages) != 1)
            _exit(101);
        std::fclose(statm);
        rlimit limit {};
        limit.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + rlim_t(extra_bytes);
        limit.rlim_max = limit.rlim_cur;
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(102);
        // What the work throws ends the child too: unwound into the test
        // framework, the child would go on running the tests.
        int code = 103;
        try {
            code = work();
        } catch (...) {
        }
        std::fflush(stdout);
        _exit(code);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1000;
    if (WIFSIGNALED(status))
        return -WTERMSIG(status);
    return WEXITSTATUS(status);
}

}  // namespace testsupport
