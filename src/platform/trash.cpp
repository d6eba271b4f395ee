// The desktop's trash, as the freedesktop trash rules describe it. Every
// folder of a trash is opened without following a link and checked before
// anything goes into it, so a trash planted by somebody else never receives
// the user's files.
#include "platform/atomic_file.h"
#include "platform/byte_copy.h"
#include "platform/file_read.h"
#include "platform/reasons.h"
#include "platform/services.h"
#include "platform/sqlite_files.h"
#include "platform/translation.h"
#include "platform/write_fault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <cstdlib>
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

// The folder name in parent, made private to the user when missing: used
// only when it is a real folder (no link followed) that the user owns.
// Invalid, with the reason in *why (shown names the folder), otherwise.
Folder own_folder_at(int parent, const QByteArray& name, const QString& shown, QString* why)
{
    const auto refused = [&](const QString& reason) {
        *why = shown + QStringLiteral(" : ") + reason;
        return Folder();
    };
    // mkdir never follows a link standing at the name.
    if (::mkdirat(parent, name.constData(), 0700) != 0 && errno != EEXIST)
        return refused(system_reason(errno));
    Folder folder(::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!folder.valid()) {
        const int code = errno;
        if (::fstatat(parent, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return refused(system_reason(code));
        if (S_ISLNK(status.st_mode))
            return refused(tr("un lien symbolique : non suivi, pas utilisé comme corbeille"));
        if (!S_ISDIR(status.st_mode))
            return refused(tr("pas un dossier : %1, pas utilisé comme corbeille").arg(entry_kind(status.st_mode)));
        return refused(system_reason(code));
    }
    if (::fstat(folder.fd, &status) != 0)
        return refused(system_reason(errno));
    if (status.st_uid != ::getuid())
        return refused(
            tr("appartient à un autre utilisateur (uid %1), pas utilisé comme corbeille").arg(status.st_uid));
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

// The one check of every trash, the home one and a top folder's: the trash
// folder name in parent, its "files" and its "info", each a real folder of
// the user's, made when missing. They stay open, and what goes into the
// trash goes through them: nothing put in their place after the check is
// ever used. Invalid, with the reason in *why, otherwise.
Trash trash_at(int parent, const QByteArray& name, const QString& shown, const QByteArray& relative_to, QString* why)
{
    const Folder folder = own_folder_at(parent, name, shown, why);
    if (!folder.valid())
        return Trash();
    Trash trash;
    trash.files = own_folder_at(folder.fd, QByteArrayLiteral("files"), shown + QStringLiteral("/files"), why);
    if (!trash.files.valid())
        return Trash();
    trash.info = own_folder_at(folder.fd, QByteArrayLiteral("info"), shown + QStringLiteral("/info"), why);
    if (!trash.info.valid())
        return Trash();
    trash.relative_to = relative_to;
    return trash;
}

// The trash of a top folder: "<top>/.Trash/<uid>" when ".Trash" is a real
// folder with the sticky bit, else "<top>/.Trash-<uid>". Invalid, with the
// reason in *why, when neither passes the trash check.
Trash top_folder_trash(const QString& top, QString* why)
{
    const QByteArray native = QFile::encodeName(top);
    const QByteArray uid = QByteArray::number(::getuid());
    Folder root(::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root.valid()) {
        *why = top + QStringLiteral(" : ") + system_reason(errno);
        return Trash();
    }
    Folder shared(::openat(root.fd, ".Trash", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (shared.valid() && ::fstat(shared.fd, &status) == 0 && (status.st_mode & S_ISVTX)) {
        QString shared_why;
        Trash trash = trash_at(shared.fd, uid, top + QStringLiteral("/.Trash/") + QString::fromLatin1(uid), native,
                               &shared_why);
        if (trash.valid())
            return trash;
    }
    const QByteArray name = QByteArrayLiteral(".Trash-") + uid;
    return trash_at(root.fd, name, top + QLatin1Char('/') + QString::fromLatin1(name), native, why);
}

// The top folder of the file system the item on device lies on, when that
// is not the home trash's (home_device), walked up from its real folder:
// walked up through a folder link, the walk would take the link for the top
// of the file system it leads to.
QString top_folder(const QString& real_path, dev_t device, dev_t home_device)
{
    if (top_override())
        return top_override()(real_path);
    if (device == home_device)
        return QString();
    QString top = QFileInfo(real_path).path();
    for (;;) {
        const QString parent = QFileInfo(top).path();
        struct stat status {};
        if (parent == top || ::stat(QFile::encodeName(parent).constData(), &status) != 0 || status.st_dev != device)
            return top;
        top = parent;
    }
}

// The real path of the folder open as fd, every link resolved: what the
// system says it opened, else the name given resolved again.
QString real_folder_path(int fd, const QString& given)
{
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    QByteArray target(4096, Qt::Uninitialized);
    const ssize_t size = ::readlink(link.constData(), target.data(), size_t(target.size()));
    if (size > 0 && size < target.size() && target.startsWith('/')) {
        target.resize(int(size));
        return QFile::decodeName(target);
    }
    char resolved[PATH_MAX];
    if (::realpath(QFile::encodeName(given).constData(), resolved))
        return QFile::decodeName(QByteArray(resolved));
    return QString();
}

// What goes to the trash: the entry name in the folder open as parent, whose
// real path is folder.
struct Item {
    Folder parent;
    QString folder;
    QByteArray name;
    QString path_as(const QString& entry) const
    {
        return folder.endsWith(QLatin1Char('/')) ? folder + entry : folder + QLatin1Char('/') + entry;
    }
};

QByteArray deletion_info(const QByteArray& name_in_trash)
{
    return QByteArrayLiteral("[Trash Info]\nPath=") + name_in_trash.toPercentEncoding("/")
           + QByteArrayLiteral("\nDeletionDate=")
           + now().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() + '\n';
}

// Writes and syncs the information file's bytes; 0 or the error number.
int write_info(int info_fd, const QByteArray& bytes)
{
    if (const int code = write_all(info_fd, bytes.constData(), bytes.size()))
        return code;
    return sync_file(info_fd);
}

// Copies the regular file source_name of the folder source into the
// trash's files folder as name, with its permissions and time; 0 or the
// error number, with the reason in *why when it is no regular file.
int copy_into(int files, const QByteArray& name, int source, const QByteArray& source_name, QString* why)
{
    // The platform's one regular-file open takes a name: the held folder's
    // name in /proc reaches that very folder, whatever took its path since.
    const QByteArray held = "/proc/self/fd/" + QByteArray::number(source) + '/' + source_name;
    FileReadError kind = FileReadError::None;
    QString refused;
    const int in = open_regular_descriptor(QFile::decodeName(held), O_RDONLY, &refused, &kind, ReadLinks::Refuse);
    if (in < 0) {
        const int code = errno;
        if (kind == FileReadError::NotRegular)
            *why = refused;
        return code;
    }
    // Its closes go through close_descriptor: a price list SQLite reads
    // here keeps the reading's locks while it goes to the trash.
    struct stat status {};
    if (::fstat(in, &status) != 0) {
        const int code = errno;
        close_descriptor(in);
        return code;
    }
    const int out = ::openat(files, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
        const int code = errno;
        close_descriptor(in);
        return code;
    }
    int code = copy_bytes(in, out, CopyFrom::Here);
    if (code == 0) {
        ::fchmod(out, status.st_mode & 07777);
        const struct timespec times[2] = {status.st_atim, status.st_mtim};
        ::futimens(out, times);
        code = sync_file(out);
    }
    close_descriptor(in);
    if (::close(out) != 0 && code == 0)
        code = errno;
    if (code != 0)
        ::unlinkat(files, name.constData(), 0);
    return code;
}

// Puts the item into the trash as shown_name, the name it is known by in
// its folder: its information file first, made where no other stands, then
// the item under the same free name. 0 or the error number, with the reason
// in *why when the system's does not say it.
int trash_into(const Trash& trash, const Item& item, const QString& shown_name, bool is_folder, QString* why)
{
    const QByteArray base = QFile::encodeName(shown_name);
    const QByteArray source = QFile::encodeName(item.path_as(shown_name));
    QByteArray name_in_trash = source;
    if (!trash.relative_to.isEmpty()) {
        const QByteArray top = trash.relative_to.endsWith('/') ? trash.relative_to : trash.relative_to + '/';
        if (source.startsWith(top))
            name_in_trash = source.mid(top.size());
    }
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
        const int code_written = write_info(info, deletion_info(name_in_trash));
        ::close(info);
        if (code_written != 0) {
            ::unlinkat(trash.info.fd, info_name.constData(), 0);
            return code_written;
        }
        int code = injected(item.path_as(QFile::decodeName(item.name)), WriteStep::Move);
        if (code == 0
            && ::renameat2(item.parent.fd, item.name.constData(), trash.files.fd, name.constData(), RENAME_NOREPLACE)
                   != 0)
            code = errno;
        if (code == EXDEV && !is_folder) {
            // The home trash of another file system: a copy, then the original goes.
            code = copy_into(trash.files.fd, name, item.parent.fd, item.name, why);
            if (code == 0 && ::unlinkat(item.parent.fd, item.name.constData(), 0) != 0) {
                code = errno;
                ::unlinkat(trash.files.fd, name.constData(), 0);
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

bool move_to_trash(const QString& path, QString* error, const QString& name)
{
    if (trash_override())
        return trash_override()(path, error);
    const auto failed = [&](const QString& reason) {
        if (error)
            *error = path + QStringLiteral(" : ") + reason;
        return false;
    };
    if (path.isEmpty())
        return failed(tr("fichier introuvable"));
    // The item is looked at and moved through its folder, opened once: the
    // trash is chosen by where that folder really lies, links on the way
    // (the user's own) resolved.
    QString named = path;
    while (named.size() > 1 && named.endsWith(QLatin1Char('/')))
        named.chop(1);
    const QFileInfo given(named);
    Item item;
    item.name = QFile::encodeName(given.fileName());
    item.parent = Folder(::open(QFile::encodeName(given.absolutePath()).constData(),
                                O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!item.parent.valid() || item.name.isEmpty()
        || ::fstatat(item.parent.fd, item.name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return failed(tr("fichier introuvable"));
    // Only what the program keeps goes to the trash; a link stays, never its target.
    if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
        return failed(left_as_it_is(path));
    item.folder = real_folder_path(item.parent.fd, given.absolutePath());
    if (item.folder.isEmpty())
        return failed(system_reason(errno ? errno : ENOENT));
    // The name it is known by: a copy set aside under a hidden name goes as
    // the one its series gave it.
    const QString base = QFileInfo(name).fileName();
    const QString shown_name =
        base.isEmpty() || base == QLatin1String(".") || base == QLatin1String("..") ? given.fileName() : base;

    // The home trash is made first, as the rules ask. The data home is the
    // user's to place (a link there is theirs); the trash in it is checked.
    const QString data_home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data_home.isEmpty() || !QDir::isAbsolutePath(data_home))
        return failed(tr("aucun dossier de données pour la corbeille"));
    const QByteArray data_native = QFile::encodeName(data_home);
    Folder data(::open(data_native.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
    if (!data.valid() && errno == ENOENT && make_own_folder(data_home))
        data = Folder(::open(data_native.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
    struct stat data_status {};
    if (!data.valid() || ::fstat(data.fd, &data_status) != 0)
        return failed(tr("le dossier de la corbeille ne peut pas être créé : %1").arg(data_home));
    QString home_problem;
    const Trash home = trash_at(data.fd, QByteArrayLiteral("Trash"),
                                QDir(data_home).absoluteFilePath(QStringLiteral("Trash")), QByteArray(), &home_problem);

    const QString top = top_folder(item.path_as(given.fileName()), status.st_dev, data_status.st_dev);
    QString top_problem;
    if (!top.isEmpty()) {
        const Trash trash = top_folder_trash(top, &top_problem);
        if (trash.valid()) {
            QString why;
            const int code = trash_into(trash, item, shown_name, S_ISDIR(status.st_mode), &why);
            if (code == 0)
                return true;
            top_problem = top + QStringLiteral(" : ") + (why.isEmpty() ? system_reason(code) : why);
        }
    }
    const QString also = top_problem.isEmpty() ? QString() : QStringLiteral(" ; ") + top_problem;
    if (!home.valid())
        return failed(tr("la corbeille n'est pas utilisée : %1").arg(home_problem) + also);
    QString why;
    const int code = trash_into(home, item, shown_name, S_ISDIR(status.st_mode), &why);
    if (code != 0)
        return failed((why.isEmpty() ? system_reason(code) : why) + also);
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
