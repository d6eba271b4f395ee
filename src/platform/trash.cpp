// The desktop's trash, as the freedesktop trash rules describe it. Every
// folder of a trash is opened without following a link and checked before
// anything goes into it, so a trash planted by somebody else never receives
// the user's files.
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

TrashFunction& trash_override()
{
    static TrashFunction f;
    return f;
}

TrashTopFolder& top_override()
{
    static TrashTopFolder f;
    return f;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("platform", text);
}

// An open folder, closed when it goes.
struct Folder {
    int fd = -1;
    Folder() = default;
    explicit Folder(int descriptor) : fd(descriptor) {}
    Folder(Folder&& other) noexcept : fd(other.fd) { other.fd = -1; }
    Folder& operator=(Folder&& other) noexcept
    {
        std::swap(fd, other.fd);
        return *this;
    }
    ~Folder()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool valid() const { return fd >= 0; }
};

// The folder name in parent, made (private to the user) when missing: only
// a real folder, never a link, and one the user owns when owned is asked.
Folder own_folder_at(int parent, const QByteArray& name, bool owned)
{
    if (::mkdirat(parent, name.constData(), 0700) != 0 && errno != EEXIST)
        return Folder();
    Folder folder(::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!folder.valid() || ::fstat(folder.fd, &status) != 0 || (owned && status.st_uid != ::getuid()))
        return Folder();
    return folder;
}

// A trash: its "files" and "info" folders, and the folder that names in
// "Path=" are relative to (empty for absolute names).
struct Trash {
    Folder files;
    Folder info;
    QByteArray relative_to;
    bool valid() const { return files.valid() && info.valid(); }
};

Trash trash_in(int folder, const QByteArray& relative_to)
{
    Trash trash;
    trash.files = own_folder_at(folder, QByteArrayLiteral("files"), true);
    trash.info = own_folder_at(folder, QByteArrayLiteral("info"), true);
    trash.relative_to = relative_to;
    return trash;
}

// The trash of a top folder: "<top>/.Trash/<uid>" when ".Trash" is a real
// folder with the sticky bit, else "<top>/.Trash-<uid>". Invalid, with the
// reason in *why, when neither is a real folder of the user's.
Trash top_folder_trash(const QString& top, QString* why)
{
    const QByteArray native = QFile::encodeName(top);
    const QByteArray uid = QByteArray::number(::getuid());
    Folder root(::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root.valid()) {
        *why = top + QStringLiteral(" : ") + qt_error_string(errno);
        return Trash();
    }
    Folder shared(::openat(root.fd, ".Trash", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (shared.valid() && ::fstat(shared.fd, &status) == 0 && (status.st_mode & S_ISVTX)) {
        const Folder mine = own_folder_at(shared.fd, uid, true);
        if (mine.valid()) {
            Trash trash = trash_in(mine.fd, native);
            if (trash.valid())
                return trash;
        }
    }
    const QByteArray name = QByteArrayLiteral(".Trash-") + uid;
    const Folder mine = own_folder_at(root.fd, name, true);
    if (mine.valid()) {
        Trash trash = trash_in(mine.fd, native);
        if (trash.valid())
            return trash;
    }
    *why = top + QLatin1Char('/') + QString::fromLatin1(name)
           + QStringLiteral(" : no folder of the user's (a symbolic link, another owner's, or not made), not used");
    return Trash();
}

// The top folder of the file system path lies on, when that is not the one
// of the home trash.
QString top_folder(const QString& path, const QString& home_trash)
{
    if (top_override())
        return top_override()(path);
    struct stat home {};
    struct stat item {};
    if (::stat(QFile::encodeName(home_trash).constData(), &home) != 0
        || ::lstat(QFile::encodeName(path).constData(), &item) != 0 || home.st_dev == item.st_dev)
        return QString();
    QString top = QFileInfo(path).absolutePath();
    for (;;) {
        const QString parent = QFileInfo(top).path();
        struct stat status {};
        if (parent == top || ::stat(QFile::encodeName(parent).constData(), &status) != 0 || status.st_dev != item.st_dev)
            return top;
        top = parent;
    }
}

QByteArray deletion_info(const QByteArray& name_in_trash)
{
    return QByteArrayLiteral("[Trash Info]\nPath=") + name_in_trash.toPercentEncoding("/")
           + QByteArrayLiteral("\nDeletionDate=")
           + now().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() + '\n';
}

bool write_info(int info_fd, const QByteArray& bytes)
{
    qint64 left = bytes.size();
    const char* at = bytes.constData();
    while (left > 0) {
        const ssize_t done = ::write(info_fd, at, size_t(left));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        at += done;
        left -= done;
    }
    return ::fsync(info_fd) == 0;
}

// Copies the regular file source into the trash's files folder as name, with
// its permissions and time; 0 or the error number.
int copy_into(int files, const QByteArray& name, const QByteArray& source)
{
    const int in = ::open(source.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return errno;
    struct stat status {};
    if (::fstat(in, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(in);
        return EXDEV;
    }
    const int out = ::openat(files, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        const int code = errno;
        ::close(in);
        return code;
    }
    int code = 0;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(in, block.data(), size_t(block.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            code = errno;
            break;
        }
        if (got == 0)
            break;
        for (ssize_t written = 0; written < got;) {
            const ssize_t done = ::write(out, block.constData() + written, size_t(got - written));
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0) {
                code = done < 0 ? errno : EIO;
                break;
            }
            written += done;
        }
        if (code != 0)
            break;
    }
    if (code == 0) {
        ::fchmod(out, status.st_mode & 07777);
        const struct timespec times[2] = {status.st_atim, status.st_mtim};
        ::futimens(out, times);
        if (::fsync(out) != 0)
            code = errno;
    }
    ::close(in);
    if (::close(out) != 0 && code == 0)
        code = errno;
    if (code != 0)
        ::unlinkat(files, name.constData(), 0);
    return code;
}

// Puts path into the trash: its information file first, made where no other
// stands, then the item under the same free name. 0 or the error number.
int trash_into(const Trash& trash, const QString& path, bool is_folder)
{
    const QByteArray source = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    QByteArray name_in_trash = source;
    if (!trash.relative_to.isEmpty()) {
        const QByteArray top = trash.relative_to.endsWith('/') ? trash.relative_to : trash.relative_to + '/';
        if (source.startsWith(top))
            name_in_trash = source.mid(top.size());
    }
    const QByteArray base = QFile::encodeName(QFileInfo(path).fileName());
    for (int attempt = 1; attempt < 10000; ++attempt) {
        const QByteArray name = attempt == 1 ? base : base + " (" + QByteArray::number(attempt) + ')';
        const QByteArray info_name = name + ".trashinfo";
        struct stat status {};
        if (::fstatat(trash.files.fd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        const int info = ::openat(trash.info.fd, info_name.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (info < 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        const bool written = write_info(info, deletion_info(name_in_trash));
        const int code_written = written ? 0 : (errno ? errno : EIO);
        ::close(info);
        if (!written) {
            ::unlinkat(trash.info.fd, info_name.constData(), 0);
            return code_written;
        }
        int code = 0;
        if (::renameat2(AT_FDCWD, source.constData(), trash.files.fd, name.constData(), RENAME_NOREPLACE) != 0) {
            code = errno;
            if (code == EXDEV && !is_folder) {
                // The home trash of another file system: a copy, then the original goes.
                code = copy_into(trash.files.fd, name, source);
                if (code == 0 && ::unlink(source.constData()) != 0) {
                    code = errno;
                    ::unlinkat(trash.files.fd, name.constData(), 0);
                }
            }
        }
        if (code == EEXIST)
            continue;
        if (code != 0)
            ::unlinkat(trash.info.fd, info_name.constData(), 0);
        return code;
    }
    return EEXIST;
}

}  // namespace

bool move_to_trash(const QString& path, QString* error)
{
    if (trash_override())
        return trash_override()(path, error);
    const auto failed = [&](const QString& reason) {
        if (error)
            *error = path + QStringLiteral(" : ") + reason;
        return false;
    };
    struct stat status {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return failed(tr("fichier introuvable"));
    // Only what the program keeps goes to the trash; a link stays, never its target.
    if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
        return failed(left_as_it_is(path));

    // The home trash is made first, as the rules ask.
    const QString data_home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data_home.isEmpty() || !QDir::isAbsolutePath(data_home))
        return failed(tr("aucun dossier de données pour la corbeille"));
    const QString home_trash = QDir(data_home).absoluteFilePath(QStringLiteral("Trash"));
    for (const QString& folder : {home_trash + QStringLiteral("/files"), home_trash + QStringLiteral("/info")}) {
        if (!make_own_folder(folder))
            return failed(tr("le dossier de la corbeille ne peut pas être créé : %1").arg(folder));
    }
    QFile::setPermissions(home_trash, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QString top = top_folder(path, home_trash);
    QString top_problem;
    if (!top.isEmpty()) {
        const Trash trash = top_folder_trash(top, &top_problem);
        if (trash.valid()) {
            const int code = trash_into(trash, path, S_ISDIR(status.st_mode));
            if (code == 0)
                return true;
            top_problem = top + QStringLiteral(" : ") + qt_error_string(code);
        }
    }
    Folder home(::open(QFile::encodeName(home_trash).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const Trash trash = home.valid() ? trash_in(home.fd, QByteArray()) : Trash();
    if (!trash.valid())
        return failed(tr("le dossier de la corbeille ne peut pas être créé : %1").arg(home_trash));
    const int code = trash_into(trash, path, S_ISDIR(status.st_mode));
    if (code != 0)
        return failed(qt_error_string(code) + (top_problem.isEmpty() ? QString() : QStringLiteral(" ; ") + top_problem));
    return true;
}

void set_trash_function(TrashFunction function)
{
    trash_override() = std::move(function);
}

void set_trash_top_folder(TrashTopFolder function)
{
    top_override() = std::move(function);
}

}  // namespace platform
