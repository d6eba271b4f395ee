// What may stand where a write lands, and how it is named: links followed
// or refused, special files left as they are, names that lost bytes.
#include "platform/write_internals.h"

#include "platform/file_read.h"
#include "platform/reasons.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Links followed before a write gives up, as the system does.
constexpr int link_depth_max = 40;

// The text of the link native: its bytes as the system keeps them, so
// that a name in no known encoding is followed as it is. False with the
// system's error number in *code.
bool link_bytes(const QByteArray& native, QByteArray* text, int* code)
{
    char buffer[PATH_MAX];
    const ssize_t size = ::readlink(native.constData(), buffer, sizeof buffer);
    if (size < 0 || size >= ssize_t(sizeof buffer)) {
        *code = size < 0 ? errno : ENAMETOOLONG;
        return false;
    }
    *text = QByteArray(buffer, int(size));
    return true;
}

// Qt shows bytes of a file name in no known encoding as U+FFFD: a name
// holding it may stand for other bytes than the user's, and an entry is
// never made under it. Entries that exist are found by their real bytes.
const QByteArray replacement_bytes = QByteArrayLiteral("\xef\xbf\xbd");

}  // namespace

QString link_refused()
{
    return tr("un lien symbolique : rien n'est écrit au travers, il est laissé tel quel");
}

QString left_as_it_is(unsigned mode)
{
    return tr("%1, laissé tel quel").arg(not_regular_reason(mode));
}

QString entry_problem(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT ? QString() : system_reason(errno);
    if (S_ISLNK(status.st_mode))
        return link_refused();
    if (!S_ISREG(status.st_mode))
        return left_as_it_is(status.st_mode);
    return QString();
}

QByteArray native_folder(const QByteArray& native)
{
    const int slash = native.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : native.left(slash);
}

QByteArray native_name(const QByteArray& native)
{
    return native.mid(native.lastIndexOf('/') + 1);
}

QString shown(const QByteArray& native)
{
    return QFile::decodeName(native);
}

bool same_file(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

QString lossy_name()
{
    return tr("U+FFFD tient la place d'octets d'aucun codage connu dans le nom : rien n'est créé");
}

bool name_lost_bytes(const QByteArray& native_name)
{
    return native_name.contains(replacement_bytes);
}

QString write_access_problem(int folder, const QByteArray& name, const QByteArray& shown_path)
{
    if (::faccessat(folder, name.constData(), W_OK, AT_EACCESS) == 0 || errno == ENOENT)
        return QString();
    return system_reason(errno) + QStringLiteral(" : ") + QFile::decodeName(shown_path);
}

QString left_as_it_is(const QString& path)
{
    struct stat status {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QString();
    return entry_problem(path);
}

QString target_problem(const QString& path, WriteTarget target, QByteArray* final_native)
{
    const QByteArray native = QFile::encodeName(path);
    *final_native = native;
    if (path.isEmpty())
        return tr("aucun nom de fichier");
    if (target == WriteTarget::Own) {
        // A link in the folder's place would take the file wherever it points.
        const QByteArray folder = QFile::encodeName(QFileInfo(path).path());
        struct stat status {};
        if (::lstat(folder.constData(), &status) == 0 && S_ISLNK(status.st_mode))
            return shown(folder) + QStringLiteral(" : ") + link_refused();
        return entry_problem(path);
    }
    // A file named by the user: its chain of links is followed once, here,
    // and the write lands beside the regular file at its end.
    QByteArray current = native;
    for (int depth = 0; depth <= link_depth_max; ++depth) {
        const QString link = depth == 0 ? QString() : tr("un lien symbolique vers %1").arg(shown(current));
        struct stat status {};
        if (::lstat(current.constData(), &status) != 0) {
            if (errno == ENOENT && depth == 0)
                return QString();
            return errno == ENOENT ? tr("%1, qui n'existe pas").arg(link) : system_reason(errno);
        }
        if (S_ISREG(status.st_mode)) {
            *final_native = current;
            return QString();
        }
        if (!S_ISLNK(status.st_mode))
            return depth == 0 ? not_regular_reason(status.st_mode)
                              : link + QStringLiteral(" : ") + not_regular_reason(status.st_mode);
        QByteArray text;
        int code = 0;
        if (!link_bytes(current, &text, &code))
            return system_reason(code);
        current = text.startsWith('/') ? text : native_folder(current) + '/' + text;
    }
    return system_reason(ELOOP);
}

QString write_target_problem(const QString& path, WriteTarget target, QString* final_path)
{
    QByteArray final_native;
    const QString problem = target_problem(path, target, &final_native);
    if (final_path)
        *final_path = problem.isEmpty() ? shown(final_native) : path;
    return problem;
}

QString write_refused(const QString& path, WriteTarget target)
{
    QByteArray final_native;
    if (!target_problem(path, target, &final_native).isEmpty())
        return QString();
    return write_access_problem(AT_FDCWD, final_native, final_native);
}

}  // namespace platform
