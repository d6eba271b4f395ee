#pragma once
// What the benchmarks share: their output, the peak memory, the program's
// start without a screen or anyone to answer, and the sample's host data
// at a version.
#include "catalog/creation.h"
#include "host/tectora_manage.h"
#include "platform/paths.h"

#include <QStringList>
#include <QTextStream>

#include "platform/atomic_file.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

inline QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The process's maximum resident size.
inline long peak_memory_mb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The process's resident size now (0 when it cannot be read).
inline long resident_memory_mb()
{
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    long pages = 0;
    long resident = 0;
    const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
    std::fclose(statm);
    return read ? resident * sysconf(_SC_PAGESIZE) / (1024 * 1024) : 0;
}

// Starts the peak resident size over from the size now (Linux), so that
// peak_memory_mb() then tells the peak of what follows; false when it cannot.
inline bool restart_peak_memory()
{
    FILE* refs = std::fopen("/proc/self/clear_refs", "w");
    if (!refs)
        return false;
    const bool written = std::fputs("5", refs) >= 0;
    return std::fclose(refs) == 0 && written;
}

// Before the application: rows are built with icons, so a GUI application,
// without a screen; and nobody answers messages in a benchmark.
inline void prepare_environment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUILLON_AUTO_ANSWER", "1");
}

// The arguments after the program's name, each reaching the system as the
// bytes given: one in no known encoding is refused and named (false), never
// taken for a path under another name.
inline bool take_arguments(int argc, char** argv, QStringList* args)
{
    QString problem;
    if (platform::decoded_arguments(argc, argv, args, &problem))
        return true;
    QTextStream(stderr) << "refused: " << problem << "\n";
    return false;
}

namespace detail {
inline volatile sig_atomic_t bench_child = 0;
inline void pass_to_bench_child(int signal)
{
    if (bench_child > 0)
        kill(pid_t(bench_child), signal);
}
}  // namespace detail

// Leaves nothing behind, however the benchmark ends: its temporary folders
// all go into one folder of its own, and a child process runs it while
// this one waits and then removes that folder, also after a crash or a
// signal (those that end the child; a SIGTERM or SIGHUP sent here is
// passed on to it). Returns -1 in the child, which goes on with the
// benchmark; here, once the folder is gone, the child's exit code, or 128
// and the signal that ended it. Called first thing in main: a process with
// threads is not forked.
inline int run_in_child_cleaning_up(const char* name)
{
    const QByteArray base = qEnvironmentVariableIsEmpty("TMPDIR") ? QByteArray("/tmp") : qgetenv("TMPDIR");
    QByteArray folder = base + "/" + name + "-XXXXXX";
    if (!mkdtemp(folder.data())) {
        std::perror(name);
        return 1;
    }
    qputenv("TMPDIR", folder);
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0)
        return -1;
    int status = 0;
    if (child > 0) {
        detail::bench_child = child;
        struct sigaction pass {};
        pass.sa_handler = detail::pass_to_bench_child;
        sigemptyset(&pass.sa_mask);
        sigaction(SIGTERM, &pass, nullptr);
        sigaction(SIGHUP, &pass, nullptr);
        // The terminal's interrupt reaches the child too: this one outlives it.
        std::signal(SIGINT, SIG_IGN);
        std::signal(SIGQUIT, SIG_IGN);
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    } else {
        std::perror(name);
    }
    QString error;
    if (!platform::remove_own_tree(QString::fromLocal8Bit(folder), &error))
        std::fprintf(stderr, "%s: %s not removed: %s\n", name, folder.constData(), qPrintable(error));
    if (child < 0)
        return 1;
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "%s: ended by signal %d; its temporary folder %s removed\n", name, WTERMSIG(status),
                     folder.constData());
        return 128 + WTERMSIG(status);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// The version "--version V" names (taken out of args), "2025" without one.
inline QString take_version(QStringList& args)
{
    QString version = QStringLiteral("2025");
    const int version_at = args.indexOf("--version");
    if (version_at >= 0 && version_at + 1 < args.size()) {
        version = args.at(version_at + 1);
        args.removeAt(version_at + 1);
        args.removeAt(version_at);
    }
    return version;
}

// Opens the host data of an installed version with the Std folder as user
// data folder and installs the row factory; says so when it is not installed.
inline bool load_host(TectoraDatas& tectora, const QString& version)
{
    if (!tectora.installations_found() || !tectora.version_datas.contains(version)) {
        out() << "no installation " << version << " (sample not found?)\n";
        return false;
    }
    const auto paths = tectora.version_datas.value(version);
    tectora.version_tectora_current = version;
    tectora.catalog_user_path = paths->std_path;
    tectora.user_attributes_xml_path = paths->std_path + "Xml/";
    tectora.tectora_loading();
    install_creation(tectora);
    return true;
}

}  // namespace bench
