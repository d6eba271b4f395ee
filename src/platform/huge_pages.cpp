#include "platform/huge_pages.h"

#include <QFile>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#ifdef __GLIBC__
#include <gnu/libc-version.h>
#endif

namespace platform {

namespace {

// Set in the second start: the GLIBC_TUNABLES of the first ("-" when unset).
constexpr char restart_marker[] = "QUILLON_TUNABLES_BEFORE";

}  // namespace

QByteArray huge_page_restart_tunables(const QByteArray& current, bool restarted, const QByteArray& thp_enabled,
                                      const QByteArray& glibc_version)
{
    if (restarted || current.contains("glibc.malloc.hugetlb"))
        return QByteArray();
    // The selected mode is between brackets: "always [madvise] never".
    if (!thp_enabled.contains("[always]") && !thp_enabled.contains("[madvise]"))
        return QByteArray();
    // The allocator knows huge pages from glibc 2.35 on.
    const QList<QByteArray> version = glibc_version.trimmed().split('.');
    bool major_read = false;
    bool minor_read = false;
    const int major = version.value(0).toInt(&major_read);
    const int minor = version.value(1).toInt(&minor_read);
    if (!major_read || !minor_read || major < 2 || (major == 2 && minor < 35))
        return QByteArray();
    return current.isEmpty() ? QByteArray(huge_page_tunables) : current + ':' + huge_page_tunables;
}

void restart_with_huge_pages(char* argv[])
{
#ifdef __GLIBC__
    const char* before = std::getenv(restart_marker);
    if (before) {
        // The second start: what this program starts gets the settings it was given.
        if (std::strcmp(before, "-") == 0)
            unsetenv("GLIBC_TUNABLES");
        else
            setenv("GLIBC_TUNABLES", before, 1);
        unsetenv(restart_marker);
        return;
    }
    QByteArray thp_enabled;
    QFile thp(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (thp.open(QIODevice::ReadOnly))
        thp_enabled = thp.read(256);
    const char* current = std::getenv("GLIBC_TUNABLES");
    const QByteArray tunables =
        huge_page_restart_tunables(QByteArray(current), false, thp_enabled, gnu_get_libc_version());
    if (tunables.isEmpty() || !argv || !argv[0])
        return;
    setenv(restart_marker, current ? current : "-", 1);
    setenv("GLIBC_TUNABLES", tunables.constData(), 1);
    execv("/proc/self/exe", argv);
    // Not started again: this start goes on as it is.
    std::perror("quillon: start with huge pages");
    unsetenv(restart_marker);
    if (current)
        setenv("GLIBC_TUNABLES", current, 1);
    else
        unsetenv("GLIBC_TUNABLES");
#else
    Q_UNUSED(argv);
#endif
}

}  // namespace platform
