// A log line never ends the program: with its standard output a pipe whose
// reader went away (started as "quillon | head -1"), a process set up as the
// program is at start writes its lines, loses them, and goes on.
#include "platform/log.h"

#include <QtTest>

#include <csignal>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

class TestLog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linesToAnOutputWithoutReader()
    {
        int ends[2];
        QCOMPARE(::pipe(ends), 0);
        // No reader at all: every write to the pipe fails.
        ::close(ends[0]);
        std::fflush(stdout);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::dup2(ends[1], STDOUT_FILENO);
            ::close(ends[1]);
            // As a user's shell leaves it.
            std::signal(SIGPIPE, SIG_DFL);
            platform::keep_running_when_output_closes();
            int seen = 0;
            platform::set_log_observer([&seen](const QString&) { ++seen; });
            for (int i = 0; i < 3; ++i)
                platform::log_line({QStringLiteral("test"), QStringLiteral("line %1").arg(i)});
            ::_exit(seen == 3 ? 0 : 2);
        }
        ::close(ends[1]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(!WIFSIGNALED(status), qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(status))));
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
};

QTEST_GUILESS_MAIN(TestLog)
#include "test_log.moc"
