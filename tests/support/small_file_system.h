#pragma once
// Runs a piece of a test in a child process in which a folder of the test
// is a file system of a few bytes: a full disk, for root too, that says
// "no space left" as a real one does. The child has mounts of its own, so
// the file system goes with it and nothing outside the folder is touched.
#include "support/child_report.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

#include <sched.h>
#include <sys/mount.h>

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
    return run_in_child([&] {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        // Mounts made here must not reach the parent's view of the folders.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                       options.constData())
                   != 0)
            return small_file_system_unavailable;
        return work();
    });
}

}  // namespace testsupport
