#include "platform/atomic_file.h"

#include "platform/file_read.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <csignal>
#include <functional>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

WriteFault& fault_override()
{
    static WriteFault fault;
    return fault;
}

// Links followed before a write gives up, as the system does.
constexpr int link_depth_max = 40;

// What stands at path, when it is anything but nothing or a regular file;
// the link itself is looked at, never what it points to.
QString entry_problem(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT ? QString() : qt_error_string(errno);
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("a symbolic link: not written through, left as it is");
    if (!S_ISREG(status.st_mode))
        return not_regular_reason(status.st_mode) + QStringLiteral(", left as it is");
    return QString();
}

// The text of a link, or empty with the reason in *why.
QString link_text(const QString& path, QString* why)
{
    char buffer[PATH_MAX];
    const ssize_t size = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    if (size < 0 || size >= ssize_t(sizeof buffer)) {
        *why = qt_error_string(size < 0 ? errno : ENAMETOOLONG);
        return QString();
    }
    return QFile::decodeName(QByteArray(buffer, int(size)));
}

int injected(const QString& path, WriteStep step)
{
    const WriteFault& fault = fault_override();
    return fault ? fault(path, step) : 0;
}

// Every byte to fd; the system's error number, 0 when all were written.
// Qt reports a write cut short by a full disk as done in part, with no
// error: only the next write says why.
int write_all(int fd, const char* at, qint64 left)
{
    while (left > 0) {
        const ssize_t done = ::write(fd, at, size_t(left));
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (done == 0)
            return EIO;
        at += done;
        left -= done;
    }
    return 0;
}

int sync_file(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

}  // namespace

QString left_as_it_is(const QString& path)
{
    struct stat status {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QString();
    return entry_problem(path);
}

QString write_target_problem(const QString& path, WriteTarget target, QString* final_path)
{
    if (final_path)
        *final_path = path;
    if (path.isEmpty())
        return QStringLiteral("no file name");
    if (target == WriteTarget::Own) {
        // A link in the folder's place would take the file wherever it points.
        const QString folder = QFileInfo(path).path();
        struct stat status {};
        if (::lstat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISLNK(status.st_mode))
            return folder + QStringLiteral(" : a symbolic link: not written through, left as it is");
        return entry_problem(path);
    }
    // A file named by the user: its chain of links is followed once, here,
    // and the write lands beside the regular file at its end.
    QString current = path;
    for (int depth = 0; depth <= link_depth_max; ++depth) {
        const QString link = depth == 0 ? QString() : QStringLiteral("a symbolic link to ") + current;
        struct stat status {};
        if (::lstat(QFile::encodeName(current).constData(), &status) != 0) {
            if (errno == ENOENT && depth == 0)
                return QString();
            return errno == ENOENT ? link + QStringLiteral(", which does not exist") : qt_error_string(errno);
        }
        if (S_ISREG(status.st_mode)) {
            if (final_path)
                *final_path = current;
            return QString();
        }
        if (!S_ISLNK(status.st_mode))
            return depth == 0 ? not_regular_reason(status.st_mode)
                              : link + QStringLiteral(" : ") + not_regular_reason(status.st_mode);
        QString why;
        const QString text = link_text(current, &why);
        if (text.isEmpty())
            return why;
        current = QFileInfo(text).isAbsolute() ? text : QFileInfo(current).path() + QLatin1Char('/') + text;
    }
    return qt_error_string(ELOOP);
}

namespace {

// What a write does between opening its temporary file and renaming it:
// the error number of a failed write (0 when all went), or -1 with the
// reason in *why.
using WriteBody = std::function<int(int fd, QString* why)>;

// The one write protocol: body fills a temporary file beside path, whose
// sync is checked (a disk that fills, at the write or only when the data
// reach it, is then named as the system names it), then before_rename runs
// on it and it is renamed over path. Anything failing leaves path as it was.
// What stands at path is checked as target says before anything is written,
// and again right before the rename, which replaces whatever entry is there
// then (a link itself, never its target).
bool write_through_temporary(const QString& path, WriteTarget target, const WriteBody& body, QString* error,
                             const std::function<void(QSaveFile& file, int fd)>& before_rename = {})
{
    QString final_path;
    const QString problem = write_target_problem(path, target, &final_path);
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    // No link is left for QSaveFile to follow on its own.
    QSaveFile file(final_path);
    const auto failed = [&](const QString& reason) {
        file.cancelWriting();
        if (error)
            *error = reason;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    const int fd = file.handle();
    QString why;
    int code = injected(path, WriteStep::Write);
    if (code == 0)
        code = body(fd, &why);
    if (code < 0)
        return failed(why);
    if (code == 0)
        code = injected(path, WriteStep::Sync);
    if (code == 0)
        code = sync_file(fd);
    if (code == 0 && before_rename)
        before_rename(file, fd);
    if (code == 0)
        code = injected(path, WriteStep::Rename);
    if (code != 0)
        return failed(qt_error_string(code));
    // Something may have been put in the file's place meanwhile.
    const QString late = entry_problem(final_path);
    if (!late.isEmpty())
        return failed(late);
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

bool write_file_atomic(const QString& path, const QByteArray& bytes, QString* error, const WriteCheck& check,
                       FileStamp* written)
{
    QString why;
    if (check && !check(bytes, &why)) {
        if (error)
            *error = why;
        return false;
    }
    FileStamp stamp;
    const bool done = write_through_temporary(
        path, WriteTarget::Named, [&](int fd, QString*) { return write_all(fd, bytes.constData(), bytes.size()); }, error,
        [&](QSaveFile&, int fd) {
            // Renaming keeps the time the file has now.
            if (written)
                stamp = file_stamp_of_read(file_stamp_of_open(fd), bytes);
        });
    if (done && written)
        *written = stamp;
    return done;
}

bool write_own_file_atomic(const QString& path, const QByteArray& bytes, QString* error)
{
    return write_through_temporary(
        path, WriteTarget::Own, [&](int fd, QString*) { return write_all(fd, bytes.constData(), bytes.size()); },
        error);
}

bool copy_file_atomic(const QString& from, const QString& to, QString* error, WriteTarget target)
{
    QFile source;
    if (!open_regular_file(source, from, error))
        return false;
    const auto copy = [&](int fd, QString* why) {
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (;;) {
            const qint64 got = source.read(block.data(), block.size());
            if (got < 0) {
                *why = source.errorString() + QStringLiteral(" : ") + from;
                return -1;
            }
            if (got == 0)
                return 0;
            if (const int code = write_all(fd, block.constData(), got))
                return code;
        }
    };
    return write_through_temporary(to, target, copy, error,
                                   [&](QSaveFile& file, int) { file.setPermissions(source.permissions()); });
}

bool write_file_atomic_from(const QString& path, const PieceSource& next, QString* error, WriteTarget target)
{
    const auto pieces = [&](int fd, QString* why) {
        QByteArray piece(1 << 16, Qt::Uninitialized);
        for (;;) {
            const qint64 got = next(piece.data(), piece.size(), why);
            if (got < 0)
                return -1;
            if (got == 0)
                return 0;
            if (const int code = write_all(fd, piece.constData(), got))
                return code;
        }
    };
    return write_through_temporary(path, target, pieces, error);
}

bool rename_entry(const QString& from, const QString& to, QString* error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    const auto failed = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    struct stat status {};
    if (::lstat(target.constData(), &status) == 0) {
        const QString problem = entry_problem(to);
        return failed(problem.isEmpty() ? qt_error_string(EEXIST) : problem);
    }
    // The system refuses to replace anything put there since.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return failed(qt_error_string(errno));
    // A file system without that flag: what stood there was looked at above.
    if (::rename(source.constData(), target.constData()) == 0)
        return true;
    return failed(qt_error_string(errno));
}

void set_write_fault(WriteFault fault)
{
    fault_override() = std::move(fault);
}

void fail_writes_past_size_limit()
{
    // The signal's default action ends the process, unsaved edits with it;
    // ignored, the write that passes the limit fails with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace platform
