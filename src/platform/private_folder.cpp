#include "platform/private_folder.h"

#include "platform/log.h"
#include "platform/own_folders.h"
#include "platform/reasons.h"
#include "platform/write_internals.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The characters mkdtemp puts after the prefix.
constexpr int random_length = 6;

QString folder_or_temporary(const QString& parent)
{
    return parent.isEmpty() ? QDir::tempPath() : QDir::cleanPath(parent);
}

bool is_private_folder_name(const QByteArray& name, const QByteArray& prefix)
{
    if (name.size() != prefix.size() + random_length || !name.startsWith(prefix))
        return false;
    for (int i = prefix.size(); i < name.size(); ++i) {
        const char c = name.at(i);
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Whether what stands at name of folder (a link looked at, not followed) is the folder open as fd.
bool still_there(int folder, const char* name, int fd)
{
    struct stat opened {};
    struct stat standing {};
    return ::fstat(fd, &opened) == 0 && ::fstatat(folder, name, &standing, AT_SYMLINK_NOFOLLOW) == 0
           && same_file(opened, standing);
}

int lock_waiting(int fd, int operation)
{
    int done = -1;
    do
        done = ::flock(fd, operation);
    while (done != 0 && errno == EINTR);
    return done;
}

}  // namespace

PrivateFolder::PrivateFolder(const QString& parent, const QString& prefix)
{
    const QString folder = folder_or_temporary(parent);
    const QByteArray pattern = QFile::encodeName(folder + QLatin1Char('/') + prefix) + "XXXXXX";
    // A clean-up elsewhere may take the new folder before it is held: then
    // another is made.
    for (int attempt = 0; attempt < 8; ++attempt) {
        QByteArray name = pattern;
        // mkdtemp makes the folder itself, private, where nothing stood.
        if (!::mkdtemp(name.data())) {
            m_error = folder + QStringLiteral(" : ") + system_reason(errno);
            return;
        }
        const int hold = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (hold < 0 && errno == ENOENT)
            continue;
        // A file system without locks holds nothing, and lets no clean-up lock either.
        if (hold >= 0)
            lock_waiting(hold, LOCK_SH);
        if (hold >= 0 && !still_there(AT_FDCWD, name.constData(), hold)) {
            ::close(hold);
            continue;
        }
        m_path = QFile::decodeName(name);
        m_hold = hold;
        return;
    }
    m_error = folder + QStringLiteral(" : ") + system_reason(EEXIST);
}

PrivateFolder::~PrivateFolder()
{
    if (!m_path.isEmpty() && !m_kept) {
        // Removed while still held, so that no clean-up meets it half gone.
        QString error;
        if (!remove_own_tree(m_path, &error))
            log_line({QStringLiteral("platform"), QStringLiteral("PrivateFolder"),
                      QStringLiteral("error : not removed : ") + error});
    }
    if (m_hold >= 0)
        ::close(m_hold);
}

QString PrivateFolder::keep()
{
    m_kept = true;
    return m_path;
}

int remove_stale_private_folders(const QString& parent, const QString& prefix)
{
    const QString folder = folder_or_temporary(parent);
    const QByteArray native_prefix = QFile::encodeName(prefix);
    const int at = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (at < 0)
        return 0;
    QList<QByteArray> names;
    const int listing_fd = ::dup(at);
    if (DIR* listing = listing_fd >= 0 ? ::fdopendir(listing_fd) : nullptr) {
        while (const dirent* entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (is_private_folder_name(name, native_prefix))
                names.append(name);
        }
        ::closedir(listing);
    } else if (listing_fd >= 0) {
        ::close(listing_fd);
    }
    int removed = 0;
    for (const QByteArray& name : qAsConst(names)) {
        // Looked at before it is opened: a link is never followed, another user's folder never taken.
        struct stat standing {};
        if (::fstatat(at, name.constData(), &standing, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(standing.st_mode)
            || standing.st_uid != ::geteuid())
            continue;
        const int fd = ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        // The lock is refused while a live folder holds it.
        if (::fstat(fd, &opened) == 0 && same_file(opened, standing) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && still_there(at, name.constData(), fd)) {
            const QString path = folder + QLatin1Char('/') + QFile::decodeName(name);
            QString error;
            const int code = injected(path, WriteStep::Remove);
            if (code != 0)
                error = path + QStringLiteral(" : ") + system_reason(code);
            // Removed through the folder judged: another may take its name meanwhile.
            if (code == 0 && remove_open_folder(at, name, fd, QFile::encodeName(path), &error))
                ++removed;
            else
                log_line({QStringLiteral("platform"), QStringLiteral("PrivateFolder"),
                          QStringLiteral("error : not removed : ") + error});
        }
        ::close(fd);
    }
    ::close(at);
    return removed;
}

}  // namespace platform
