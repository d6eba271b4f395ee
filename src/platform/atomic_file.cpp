#include "platform/atomic_file.h"

#include "platform/byte_copy.h"
#include "platform/file_read.h"
#include "platform/file_rights.h"
#include "platform/reasons.h"

#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <functional>
#include <mutex>

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("platform", text);
}

QString link_refused()
{
    return tr("un lien symbolique : rien n'est écrit au travers, il est laissé tel quel");
}

QString left_as_it_is(unsigned mode)
{
    return tr("%1, laissé tel quel").arg(not_regular_reason(mode));
}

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
        return errno == ENOENT ? QString() : system_reason(errno);
    if (S_ISLNK(status.st_mode))
        return link_refused();
    if (!S_ISREG(status.st_mode))
        return left_as_it_is(status.st_mode);
    return QString();
}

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

// The folder part of a native path ("." when it has none).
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

int injected(const QString& path, WriteStep step)
{
    const WriteFault& fault = fault_override();
    return fault ? fault(path, step) : 0;
}

int sync_file(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Qt shows bytes of a file name in no known encoding as U+FFFD: a name
// holding it may stand for other bytes than the user's, and an entry is
// never made under it. Entries that exist are found by their real bytes.
const QByteArray replacement_bytes = QByteArrayLiteral("\xef\xbf\xbd");

QString lossy_name()
{
    return tr("U+FFFD tient la place d'octets d'aucun codage connu dans le nom : rien n'est créé");
}

bool name_lost_bytes(const QByteArray& native_name)
{
    return native_name.contains(replacement_bytes);
}

// Why the running user may not write the entry name of folder, with the
// system's reason and the file named; empty when they may. Root keeps
// root's rights.
QString write_access_problem(int folder, const QByteArray& name, const QByteArray& shown_path)
{
    if (::faccessat(folder, name.constData(), W_OK, AT_EACCESS) == 0 || errno == ENOENT)
        return QString();
    return system_reason(errno) + QStringLiteral(" : ") + QFile::decodeName(shown_path);
}

// Temporary files are named "<target>.~quillon-XXXXXXXX": no name a user
// gives a file of theirs ("plan.xml.backup") takes that form, so the
// clean-up of stale ones never meets one.
const QByteArray temporary_marker = QByteArrayLiteral(".~quillon-");
constexpr int temporary_random = 8;
const char temporary_letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// What every temporary file of the target name starts with; a long name is
// cut so that the whole stays within the system's bound.
QByteArray temporary_prefix(const QByteArray& name)
{
    const int room = NAME_MAX - temporary_marker.size() - temporary_random;
    return name.left(room) + temporary_marker;
}

// A copy of a file's bytes made before they are written over in place:
// "<target>.~quillon-backup-XXXXXXXX". The clean-up of stale temporaries
// never takes it: it may be the only whole version left.
const QByteArray backup_tag = QByteArrayLiteral("backup-");

QByteArray backup_prefix(const QByteArray& name)
{
    const int room = NAME_MAX - temporary_marker.size() - backup_tag.size() - temporary_random;
    return name.left(room) + temporary_marker + backup_tag;
}

// Makes a new file of a random name that starts with prefix in folder, open
// for reading and writing; its descriptor, or -1 with the system's error
// number in *code.
QByteArray random_name(const QByteArray& prefix)
{
    QByteArray candidate = prefix;
    for (int i = 0; i < temporary_random; ++i)
        candidate += temporary_letters[QRandomGenerator::global()->bounded(int(sizeof temporary_letters) - 1)];
    return candidate;
}

int create_beside(int folder, const QByteArray& prefix, mode_t mode, QByteArray* made, int* code)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = random_name(prefix);
        const int fd = ::openat(folder, candidate.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            *made = candidate;
            return fd;
        }
        if (errno != EEXIST) {
            *code = errno;
            return -1;
        }
    }
    *code = EEXIST;
    return -1;
}

// Gives the entry from of folder a new random name that starts with
// prefix, never over another entry; the system's error number, 0 when done
// (the name in *made).
int rename_beside(int folder, const QByteArray& from, const QByteArray& prefix, QByteArray* made)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = random_name(prefix);
        int done = ::renameat2(folder, from.constData(), folder, candidate.constData(), RENAME_NOREPLACE);
        // A file system without the flag: a second name, then the first goes.
        if (done != 0 && (errno == EINVAL || errno == ENOSYS)) {
            done = ::linkat(folder, from.constData(), folder, candidate.constData(), 0);
            if (done == 0)
                ::unlinkat(folder, from.constData(), 0);
        }
        if (done == 0) {
            *made = candidate;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

// The bytes of from, from its start, over those of to from its start; the
// system's error number, 0 when all were copied (their count in *size).
int copy_over(int from, int to, off_t* size)
{
    if (::lseek(to, 0, SEEK_SET) < 0)
        return errno;
    return copy_bytes(from, to, CopyFrom::Start, size);
}

// Why bytes written over a file in place did not all reach it, and where
// its previous version is (restored: its bytes were put back).
QString in_place_failed(int code, bool restored, const QString& copy)
{
    return system_reason(code) + QStringLiteral(" : ")
           + (restored ? tr("le fichier est resté tel qu'il était ; sa version précédente est aussi conservée dans %1")
                       : tr("le fichier n'a été écrit qu'en partie ; sa version précédente est conservée dans %1"))
                 .arg(copy);
}

QString replaced_meanwhile(const QByteArray& path)
{
    return shown(path) + QStringLiteral(" : ")
           + tr("un autre fichier a pris sa place pendant l'écriture : rien n'y est écrit");
}

bool same_file(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool is_temporary_of(const QByteArray& entry, const QByteArray& prefix)
{
    if (entry.size() != prefix.size() + temporary_random || !entry.startsWith(prefix))
        return false;
    for (int i = prefix.size(); i < entry.size(); ++i) {
        if (!std::strchr(temporary_letters, entry.at(i)) || entry.at(i) == '\0')
            return false;
    }
    return true;
}

// The names in folder of the temporary files of that prefix (or of the
// copies, for the copies' prefix), whatever they are.
QList<QByteArray> temporaries_in(int folder, const QByteArray& prefix)
{
    QList<QByteArray> names;
    const int listing_fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listing_fd < 0 ? nullptr : ::fdopendir(listing_fd);
    if (!listing) {
        if (listing_fd >= 0)
            ::close(listing_fd);
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray entry_name(entry->d_name);
        if (is_temporary_of(entry_name, prefix))
            names.append(entry_name);
    }
    ::closedir(listing);
    return names;
}

// Removes the temporary files of that prefix a writer left in folder when
// it was killed: regular files of the running user only, and only those no
// writer holds (a writer keeps its temporary locked until it is renamed).
void remove_stale_temporaries(int folder, const QByteArray& prefix)
{
    for (const QByteArray& entry : temporaries_in(folder, prefix)) {
        // Looked at before it is opened: a link, a pipe or a device is never opened.
        struct stat standing {};
        if (::fstatat(folder, entry.constData(), &standing, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(standing.st_mode)
            || standing.st_uid != ::geteuid())
            continue;
        const int fd = ::openat(folder, entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat now {};
        if (::fstat(fd, &opened) == 0 && opened.st_dev == standing.st_dev && opened.st_ino == standing.st_ino
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::fstatat(folder, entry.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == opened.st_dev
            && now.st_ino == opened.st_ino)
            ::unlinkat(folder, entry.constData(), 0);
        ::close(fd);
    }
}

// The temporary files being written, for the handler of the signals that
// end the program: a fixed table it reads without a lock or an allocation.
struct PendingTemporary {
    std::atomic<int> state{0};  // 0 free, 1 being filled or emptied, 2 in use
    int folder = -1;
    char name[NAME_MAX + 1] = {};
};
constexpr int pending_max = 64;
PendingTemporary pending_temporaries[pending_max];
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the table without a lock");

// The signals whose default action ends the program while a save may be
// under way, and what each did before the clean-up was put in front of it.
constexpr int cleaned_signals[] = {SIGTERM, SIGHUP};
struct sigaction previous_actions[2];
std::mutex handler_mutex;

void remove_pending_on_signal(int number, siginfo_t* info, void* context)
{
    const int saved_errno = errno;
    for (PendingTemporary& slot : pending_temporaries) {
        if (slot.state.load() == 2)
            ::unlinkat(slot.folder, slot.name, 0);
    }
    const struct sigaction& previous = previous_actions[number == SIGTERM ? 0 : 1];
    errno = saved_errno;
    if (previous.sa_flags & SA_SIGINFO) {
        previous.sa_sigaction(number, info, context);
        return;
    }
    if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(number);
        return;
    }
    // The default action, once this handler has returned and the signal is
    // no longer blocked: the program ends as that signal ends it.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(number, &fallback, nullptr);
    ::raise(number);
}

// Puts the clean-up in front of what each signal does now, unless it is
// there already or the signal is ignored (the program then goes on, and so
// does its write).
void remove_pending_on_signals()
{
    const std::lock_guard<std::mutex> guard(handler_mutex);
    for (int i = 0; i < 2; ++i) {
        struct sigaction current {};
        if (::sigaction(cleaned_signals[i], nullptr, &current) != 0)
            continue;
        if ((current.sa_flags & SA_SIGINFO) && current.sa_sigaction == remove_pending_on_signal)
            continue;
        if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN)
            continue;
        previous_actions[i] = current;
        struct sigaction action {};
        action.sa_sigaction = remove_pending_on_signal;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (const int number : cleaned_signals)
            sigaddset(&action.sa_mask, number);
        ::sigaction(cleaned_signals[i], &action, nullptr);
    }
}

// The slot the temporary name of folder takes in the table, -1 when the
// table is full (the next write of that file then removes it).
int pending_add(int folder, const QByteArray& name)
{
    if (name.size() > NAME_MAX)
        return -1;
    remove_pending_on_signals();
    for (int i = 0; i < pending_max; ++i) {
        PendingTemporary& slot = pending_temporaries[i];
        int expected = 0;
        if (!slot.state.compare_exchange_strong(expected, 1))
            continue;
        slot.folder = folder;
        std::memcpy(slot.name, name.constData(), size_t(name.size()));
        slot.name[name.size()] = '\0';
        slot.state.store(2);
        return i;
    }
    return -1;
}

void pending_remove(int& index)
{
    if (index < 0)
        return;
    PendingTemporary& slot = pending_temporaries[index];
    slot.state.store(1);
    slot.folder = -1;
    slot.name[0] = '\0';
    slot.state.store(0);
    index = -1;
}

}  // namespace

QString left_as_it_is(const QString& path)
{
    struct stat status {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QString();
    return entry_problem(path);
}

namespace {

// Why a write of that kind may not land at path; *final_native gets the
// file the bytes would replace, as the system names it.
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

}  // namespace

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

// A temporary file beside a target, renamed over it once complete. Every
// name is looked up in the target's folder, held open from the start, so
// that nothing put on the way meanwhile takes the bytes elsewhere. The file
// replaced passes on who may read and write it: the new file takes its
// mode, group, access list and (for root) owner before any byte is written;
// when it cannot take them all, or its folder takes no new name, the bytes
// are written over the file itself instead, after a synced copy of it, so
// that nothing of that changes. The temporary file and the copy of a write
// in place go to the aside folder when one is given.
struct FileWriter::Open {
    QString path;        // as the caller named it, for the test seam
    QByteArray name;     // the target's name in its folder
    QByteArray shown_path;  // the file replaced, as the system names it
    QByteArray temporary;
    int folder = -1;
    // Where a write in place makes its temporary file and its copy, held
    // open once used; empty: the target's folder.
    QByteArray aside_native;
    int aside = -1;
    int temporary_folder = -1;  // folder or aside
    int fd = -1;
    int pending = -1;    // the temporary's slot in the table of the signal handler
    bool replace = true;
    // Whether a file the running user may not write is refused. A rename
    // moved across file systems, which replaces names only, does not ask.
    bool check_access = true;
    // The regular file the write replaces, as it was judged at the start,
    // held as a path: while held, no other file can take its inode number.
    bool existed = false;
    struct stat previous {};
    int held = -1;
    // Whether the bytes go over that file itself, its owner, group, mode or
    // access list being more than a new file could take.
    bool in_place = false;
    // The file that holds the bytes written, as open once they reached the disk.
    FileStamp placed;

    ~Open()
    {
        if (fd >= 0) {
            ::close(fd);
            ::unlinkat(temporary_folder, temporary.constData(), 0);
        }
        pending_remove(pending);
        if (held >= 0)
            ::close(held);
        if (aside >= 0)
            ::close(aside);
        if (folder >= 0)
            ::close(folder);
    }

    // The folder a write in place makes its files in, opened at the first
    // use (never through a link); -1 with the reason in *why.
    int in_place_folder(QString* why)
    {
        if (aside_native.isEmpty())
            return folder;
        if (aside < 0) {
            aside = ::open(aside_native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (aside < 0) {
                *why = shown(aside_native) + QStringLiteral(" : ")
                       + (errno == ELOOP ? link_refused() : system_reason(errno));
                return -1;
            }
        }
        return aside;
    }

    QByteArray in_place_home() const
    {
        return aside_native.isEmpty() ? native_folder(shown_path) : aside_native;
    }
    QByteArray in_place_path(const QByteArray& entry) const { return in_place_home() + '/' + entry; }

    // Opens the temporary file; the reason when it cannot be.
    QString start(const QString& target_path, WriteTarget target)
    {
        path = target_path;
        QByteArray final_native;
        const QString problem = target_problem(target_path, target, &final_native);
        if (!problem.isEmpty())
            return problem;
        name = native_name(final_native);
        shown_path = final_native;
        const QByteArray folder_native = native_folder(final_native);
        // A file of the program's own never lands in a folder reached through a link.
        const int nofollow = target == WriteTarget::Own ? O_NOFOLLOW : 0;
        folder = ::open(folder_native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | nofollow);
        if (folder < 0) {
            const int code = errno;
            if (code == ENOENT && name_lost_bytes(folder_native))
                return shown(folder_native) + QStringLiteral(" : ") + lossy_name();
            return code == ELOOP ? shown(folder_native) + QStringLiteral(" : ") + link_refused()
                                 : shown(folder_native) + QStringLiteral(" : ") + system_reason(code);
        }
        // What is judged is what was found.
        held = ::openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        existed = held >= 0 && ::fstat(held, &previous) == 0 && S_ISREG(previous.st_mode);
        if (!existed && name_lost_bytes(name))
            return shown(final_native) + QStringLiteral(" : ") + lossy_name();
        if (existed && check_access) {
            const QString refused = write_access_problem(folder, name, shown_path);
            if (!refused.isEmpty())
                return refused;
        }
        // A file that replaces another is its owner's alone until it has
        // taken what the other allowed: never wider meanwhile.
        const bool replacing = existed && check_access;
        // A new file cannot take another user's ownership (unless root
        // writes it), and no rename lands in a folder the user may not
        // write: the bytes go over the file itself.
        in_place = replacing
                   && ((previous.st_uid != ::geteuid() && ::geteuid() != 0)
                       || ::faccessat(folder, ".", W_OK, AT_EACCESS) != 0);
        temporary_folder = folder;
        if (in_place) {
            QString why;
            temporary_folder = in_place_folder(&why);
            if (temporary_folder < 0)
                return why;
        }
        const QByteArray prefix = temporary_prefix(name);
        remove_stale_temporaries(temporary_folder, prefix);
        int code = 0;
        fd = create_beside(temporary_folder, prefix, replacing ? 0600 : 0666, &temporary, &code);
        if (fd < 0)
            return system_reason(code) + QStringLiteral(" : ") + shown(in_place ? in_place_home() : folder_native);
        // Held while it is written: the clean-up of stale temporaries leaves it.
        ::flock(fd, LOCK_EX | LOCK_NB);
        pending = pending_add(temporary_folder, temporary);
        if (replacing) {
            if (!in_place)
                in_place = !take_what_the_replaced_allowed();
            if (in_place) {
                ::fremovexattr(fd, access_list_name);
                ::fchmod(fd, 0600);
            }
        } else if (existed) {
            ::fchmod(fd, previous.st_mode & 07777);
        }
        return QString();
    }

    // Gives the temporary the owner (root only may), group, access list and
    // mode of the file replaced; false when one of them could not be given
    // exactly.
    bool take_what_the_replaced_allowed()
    {
        const bool root = ::geteuid() == 0;
        if (previous.st_uid != ::geteuid() && !root)
            return false;
        QByteArray list;
        if (access_list_of(held, "/proc/self/fd/" + QByteArray::number(held), &list) != 0)
            return false;
        // The owner first: a change of owner clears the set-id bits of the mode.
        if (::fchown(fd, root ? previous.st_uid : uid_t(-1), previous.st_gid) != 0)
            return false;
        if (list.isEmpty()) {
            // A default access list of the folder may have given it one.
            if (::fremovexattr(fd, access_list_name) != 0 && errno != ENODATA && errno != EOPNOTSUPP)
                return false;
        } else if (::fsetxattr(fd, access_list_name, list.constData(), size_t(list.size()), 0) != 0) {
            return false;
        }
        if (::fchmod(fd, previous.st_mode & 07777) != 0)
            return false;
        struct stat now {};
        QByteArray now_list;
        return ::fstat(fd, &now) == 0 && now.st_uid == previous.st_uid && now.st_gid == previous.st_gid
               && (now.st_mode & 07777) == (previous.st_mode & 07777) && access_list_of(fd, {}, &now_list) == 0
               && now_list == list;
    }

    // Syncs and renames over the target, or writes over it in place; the
    // reason when it failed.
    QString finish()
    {
        int code = injected(path, WriteStep::Sync);
        if (code == 0)
            code = sync_file(fd);
        if (code == 0 && !in_place)
            code = injected(path, WriteStep::Rename);
        if (code != 0)
            return system_reason(code);
        if (in_place)
            return write_over();
        // Something may have been put in the file's place meanwhile, or its
        // permissions changed.
        struct stat status {};
        if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(status.st_mode))
                return link_refused();
            if (!S_ISREG(status.st_mode))
                return left_as_it_is(status.st_mode);
            if (!replace)
                return system_reason(EEXIST);
            if (check_access) {
                const QString refused = write_access_problem(folder, name, shown_path);
                if (!refused.isEmpty())
                    return refused;
            }
        }
        placed = file_stamp_of_open(fd);
        // The lock stays on the file until it bears the target's name: a
        // copy of the descriptor outlives the close that reports errors.
        const int lock_holder = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        const auto release = qScopeGuard([lock_holder] {
            if (lock_holder >= 0)
                ::close(lock_holder);
        });
        if (::close(fd) != 0) {
            code = errno;
            fd = -1;
            ::unlinkat(folder, temporary.constData(), 0);
            return system_reason(code);
        }
        fd = -1;
        const bool renamed = replace ? ::renameat(folder, temporary.constData(), folder, name.constData()) == 0
                                     : ::renameat2(folder, temporary.constData(), folder, name.constData(),
                                                   RENAME_NOREPLACE) == 0;
        if (!renamed) {
            code = errno;
            ::unlinkat(folder, temporary.constData(), 0);
            pending_remove(pending);
            return system_reason(code);
        }
        pending_remove(pending);
        // The new name itself reaches the disk with the folder.
        ::fsync(folder);
        return QString();
    }

    // Writes the temporary's bytes over the file judged at the start, never
    // through a link: its inode, owner, access list and hard links stay.
    // A copy of its bytes is made and synced first, beside it or in the
    // aside folder, readable as the file is, and held (flock) while the
    // write lasts; once the file is touched, a failure puts those bytes back
    // where it can, and the reason names the copy, which is kept.
    QString write_over()
    {
        const auto named = [this](int code) {
            return system_reason(code) + QStringLiteral(" : ") + shown(shown_path);
        };
        struct stat standing {};
        if (::fstatat(folder, name.constData(), &standing, AT_SYMLINK_NOFOLLOW) != 0)
            return named(errno);
        if (S_ISLNK(standing.st_mode))
            return link_refused();
        if (!S_ISREG(standing.st_mode))
            return left_as_it_is(standing.st_mode);
        if (!same_file(standing, previous))
            return replaced_meanwhile(shown_path);
        const int target = ::openat(folder, name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (target < 0)
            return errno == ELOOP ? link_refused() : named(errno);
        const auto close_target = qScopeGuard([target] { ::close(target); });
        struct stat opened {};
        if (::fstat(target, &opened) != 0 || !same_file(opened, previous))
            return replaced_meanwhile(shown_path);

        QString why;
        const int copy_folder = in_place_folder(&why);
        if (copy_folder < 0)
            return why;
        // The copy takes a temporary file's name until it is whole: one cut
        // off before is stale, never a version to put back.
        QByteArray backup_name;
        int code = 0;
        const int backup = create_beside(copy_folder, temporary_prefix(name), 0600, &backup_name, &code);
        if (backup < 0)
            return system_reason(code) + QStringLiteral(" : ") + shown(in_place_home());
        const auto close_backup = qScopeGuard([backup] { ::close(backup); });
        // Held while the write lasts: the clean-up of stale temporaries, and
        // whoever looks for copies left by a write cut off, pass it by.
        ::flock(backup, LOCK_EX | LOCK_NB);
        share_like(target, backup);
        off_t copied = 0;
        code = copy_over(target, backup, &copied);
        if (code == 0)
            code = injected(path, WriteStep::Copy);
        if (code == 0)
            code = sync_file(backup);
        if (code == 0) {
            QByteArray whole;
            code = rename_beside(copy_folder, backup_name, backup_prefix(name), &whole);
            if (code == 0)
                backup_name = whole;
        }
        // The copy's name reaches the disk before the file is touched.
        if (code == 0 && ::fsync(copy_folder) != 0 && errno != EINVAL)
            code = errno;
        if (code != 0) {
            ::unlinkat(copy_folder, backup_name.constData(), 0);
            return system_reason(code) + QStringLiteral(" : ") + shown(in_place_path(backup_name));
        }

        off_t size = 0;
        code = copy_over(fd, target, &size);
        if (code == 0)
            code = injected(path, WriteStep::InPlace);
        if (code == 0 && ::ftruncate(target, size) != 0)
            code = errno;
        if (code == 0)
            code = sync_file(target);
        if (code != 0) {
            off_t back = 0;
            const bool restored = copy_over(backup, target, &back) == 0 && ::ftruncate(target, back) == 0
                                  && sync_file(target) == 0;
            return in_place_failed(code, restored, shown(in_place_path(backup_name)));
        }
        placed = file_stamp_of_open(target);
        ::unlinkat(copy_folder, backup_name.constData(), 0);
        ::close(fd);
        fd = -1;
        ::unlinkat(temporary_folder, temporary.constData(), 0);
        pending_remove(pending);
        return QString();
    }
};

FileWriter::~FileWriter()
{
    cancel();
}

bool FileWriter::open(const QString& path, WriteTarget target, QString* error)
{
    cancel();
    m_open = new Open;
    const QString problem = m_open->start(path, target);
    if (problem.isEmpty())
        return true;
    cancel();
    if (error)
        *error = problem;
    return false;
}

bool FileWriter::is_open() const
{
    return m_open != nullptr;
}

bool FileWriter::write(const char* data, qint64 size, QString* error)
{
    if (!m_open) {
        if (error)
            *error = system_reason(EBADF);
        return false;
    }
    int code = injected(m_open->path, WriteStep::Write);
    if (code == 0)
        code = write_all(m_open->fd, data, size);
    if (code == 0)
        return true;
    cancel();
    if (error)
        *error = system_reason(code);
    return false;
}

bool FileWriter::write(const QByteArray& bytes, QString* error)
{
    return write(bytes.constData(), bytes.size(), error);
}

bool FileWriter::commit(QString* error)
{
    if (!m_open) {
        if (error)
            *error = system_reason(EBADF);
        return false;
    }
    const QString problem = m_open->finish();
    cancel();
    if (problem.isEmpty())
        return true;
    if (error)
        *error = problem;
    return false;
}

void FileWriter::cancel()
{
    delete m_open;
    m_open = nullptr;
}

namespace {

// What a write does between opening its temporary file and renaming it:
// the error number of a failed write (0 when all went), or -1 with the
// reason in *why.
using WriteBody = std::function<int(int fd, QString* why)>;

// The one write protocol: body fills a temporary file beside path, whose
// sync is checked (a disk that fills, at the write or only when the data
// reach it, is then named as the system names it), then before_rename runs
// on it (told whether it keeps who may read and write the file it
// replaces) and it is renamed over path, or written over the file itself
// where a new file could not keep that. Anything failing leaves path as it
// was. What stands at path is checked as target says before anything is
// written, and again right before the rename, which replaces whatever entry
// is there then (a link itself, never its target) unless replace is false.
// A file there that the running user may not write is refused, then too,
// unless the write only moves a file (move is true): a move replaces a name
// and keeps nothing of the file replaced. *placed, when given, gets the
// stamp of the file written, as open once its bytes reached the disk. A
// write in place makes its files in aside_folder when one is given.
bool write_through_temporary(const QString& path, WriteTarget target, const WriteBody& body, QString* error,
                             const std::function<void(int fd, bool keeps)>& before_rename = {}, bool replace = true,
                             bool move = false, FileStamp* placed = nullptr, const QString& aside_folder = QString())
{
    FileWriter::Open file;
    file.replace = replace;
    file.check_access = !move;
    if (!aside_folder.isEmpty())
        file.aside_native = QFile::encodeName(QDir::cleanPath(aside_folder));
    const auto failed = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    QString problem = file.start(path, target);
    if (!problem.isEmpty())
        return failed(problem);
    QString why;
    int code = injected(path, WriteStep::Write);
    if (code == 0)
        code = body(file.fd, &why);
    if (code < 0)
        return failed(why);
    if (code != 0)
        return failed(system_reason(code));
    if (before_rename)
        before_rename(file.fd, file.existed && file.check_access);
    problem = file.finish();
    if (!problem.isEmpty())
        return failed(problem);
    if (placed)
        *placed = file.placed;
    return true;
}

// Copies what fd reads into the file being written; the error number of a
// failed write, or -1 with the reason in *why.
int copy_from(int source, const QString& source_path, int fd, QString* why)
{
    bool read_failed = false;
    const int code = copy_bytes(source, fd, CopyFrom::Here, nullptr, &read_failed);
    if (code != 0 && read_failed) {
        *why = system_reason(code) + QStringLiteral(" : ") + source_path;
        return -1;
    }
    return code;
}

}  // namespace

bool write_file_atomic(const QString& path, const QByteArray& bytes, QString* error, const WriteCheck& check,
                       FileStamp* written, const QString& aside_folder)
{
    QString why;
    if (check && !check(bytes, &why)) {
        if (error)
            *error = why;
        return false;
    }
    FileStamp placed;
    const bool done = write_through_temporary(
        path, WriteTarget::Named, [&](int fd, QString*) { return write_all(fd, bytes.constData(), bytes.size()); }, error,
        {}, true, false, &placed, aside_folder);
    if (done && written)
        *written = file_stamp_of_read(placed, bytes);
    return done;
}

bool write_own_file_atomic(const QString& path, const QByteArray& bytes, QString* error)
{
    return write_through_temporary(
        path, WriteTarget::Own, [&](int fd, QString*) { return write_all(fd, bytes.constData(), bytes.size()); },
        error);
}

namespace {

bool copy_through_temporary(const QString& from, const QString& to, QString* error, WriteTarget target,
                            bool keep_time)
{
    QFile source;
    if (!open_regular_file(source, from, error))
        return false;
    const auto copy = [&](int fd, QString* why) { return copy_from(source.handle(), from, fd, why); };
    return write_through_temporary(to, target, copy, error, [&](int fd, bool keeps) {
        struct stat status {};
        if (::fstat(source.handle(), &status) != 0)
            return;
        // A copy over a file keeps who may read and write that file.
        if (!keeps)
            share_like(source.handle(), fd);
        // The rename that follows keeps the time set here.
        if (keep_time) {
            const struct timespec times[2] = {{0, UTIME_OMIT}, status.st_mtim};
            ::futimens(fd, times);
        }
    });
}

}  // namespace

bool copy_file_atomic(const QString& from, const QString& to, QString* error, WriteTarget target)
{
    return copy_through_temporary(from, to, error, target, false);
}

bool copy_file_keeping_time(const QString& from, const QString& to, QString* error, WriteTarget target)
{
    return copy_through_temporary(from, to, error, target, true);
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

namespace {

// Runs found on every copy of the file at path that a write in place left
// when it was cut off, in aside_folder (when given) and beside the file:
// regular files of the copies' names that no writer holds. found gets the
// open folder, the copy's name there, its path and its status.
void for_each_left_copy(const QString& path, const QString& aside_folder,
                        const std::function<void(int folder, const QByteArray& name, const QByteArray& copy_path,
                                                 const struct stat& status)>& found)
{
    QByteArray final_native;
    if (!target_problem(path, WriteTarget::Named, &final_native).isEmpty())
        return;
    const QByteArray prefix = backup_prefix(native_name(final_native));
    QList<QPair<QByteArray, int>> folders;
    if (!aside_folder.isEmpty())
        folders.append({QFile::encodeName(QDir::cleanPath(aside_folder)), O_NOFOLLOW});
    folders.append({native_folder(final_native), 0});
    struct stat first {};
    for (int i = 0; i < folders.size(); ++i) {
        const int folder = ::open(folders[i].first.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | folders[i].second);
        if (folder < 0)
            continue;
        const auto close_folder = qScopeGuard([folder] { ::close(folder); });
        struct stat self {};
        if (::fstat(folder, &self) != 0 || (i > 0 && same_file(self, first)))
            continue;
        first = self;
        for (const QByteArray& entry : temporaries_in(folder, prefix)) {
            struct stat status {};
            if (::fstatat(folder, entry.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
                continue;
            // A copy the user may not read is still told of; one that a
            // writer at work holds is not left.
            const int fd = ::openat(folder, entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
                ::close(fd);
                continue;
            }
            found(folder, entry, folders[i].first + '/' + entry, status);
            if (fd >= 0)
                ::close(fd);
        }
    }
}

}  // namespace

QStringList cut_off_copies(const QString& path, const QString& aside_folder)
{
    QList<QPair<struct timespec, QString>> copies;
    for_each_left_copy(path, aside_folder, [&](int, const QByteArray&, const QByteArray& copy, const struct stat& status) {
        copies.append({status.st_mtim, shown(copy)});
    });
    std::stable_sort(copies.begin(), copies.end(), [](const auto& one, const auto& other) {
        return one.first.tv_sec != other.first.tv_sec ? one.first.tv_sec > other.first.tv_sec
                                                      : one.first.tv_nsec > other.first.tv_nsec;
    });
    QStringList paths;
    for (const auto& copy : qAsConst(copies))
        paths.append(copy.second);
    return paths;
}

bool remove_cut_off_copies(const QString& path, const QString& aside_folder, QString* error)
{
    bool done = true;
    for_each_left_copy(path, aside_folder, [&](int folder, const QByteArray& name, const QByteArray& copy,
                                               const struct stat&) {
        if (::unlinkat(folder, name.constData(), 0) == 0 || errno == ENOENT)
            return;
        if (done && error)
            *error = shown(copy) + QStringLiteral(" : ") + system_reason(errno);
        done = false;
    });
    return done;
}

bool put_back_copy(const QString& copy, const QString& path, const QString& aside_folder, QString* error)
{
    QFile source;
    if (!open_regular_file(source, copy, error, nullptr, ReadLinks::Refuse))
        return false;
    const auto body = [&](int fd, QString* why) { return copy_from(source.handle(), copy, fd, why); };
    return write_through_temporary(
        path, WriteTarget::Named, body, error,
        [&](int fd, bool keeps) {
            if (!keeps)
                share_like(source.handle(), fd);
        },
        true, false, nullptr, aside_folder);
}

bool rename_own_file(const QString& from, const QString& to, QString* error, RenameOver over)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    const auto failed = [&](const QString& where, const QString& reason) {
        if (error)
            *error = where + QStringLiteral(" : ") + reason;
        return false;
    };
    if (from.isEmpty() || to.isEmpty())
        return failed(from + QStringLiteral(" -> ") + to, tr("aucun nom de fichier"));
    struct stat status {};
    if (::lstat(source.constData(), &status) != 0)
        return failed(from, system_reason(errno));
    const bool folder = S_ISDIR(status.st_mode);
    if (!folder && !S_ISREG(status.st_mode))
        return failed(from, entry_problem(from));
    QByteArray ignored;
    const QString problem = target_problem(to, WriteTarget::Own, &ignored);
    if (!problem.isEmpty())
        return failed(to, problem);
    struct stat standing {};
    const bool occupied = ::lstat(target.constData(), &standing) == 0;
    if (occupied && (folder || over == RenameOver::Nothing))
        return failed(to, system_reason(EEXIST));
    if (!occupied && name_lost_bytes(native_name(target)))
        return failed(to, lossy_name());

    int code = injected(from, WriteStep::Move);
    if (code == 0) {
        // rename(2) moves names only: nothing is ever opened through a link.
        bool renamed = false;
        if (occupied) {
            renamed = ::rename(source.constData(), target.constData()) == 0;
        } else {
            renamed = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0;
            if (!renamed && (errno == EINVAL || errno == ENOSYS))
                renamed = ::rename(source.constData(), target.constData()) == 0;
        }
        if (renamed)
            return true;
        code = errno;
    }
    if (code != EXDEV || folder)
        return failed(from + QStringLiteral(" -> ") + to, system_reason(code));

    // Another file system: a copy in a file made there, then the original goes.
    const int fd = ::open(source.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failed(from, system_reason(errno));
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return failed(from, not_regular_reason(opened.st_mode));
    }
    QString why;
    const bool copied = write_through_temporary(
        to, WriteTarget::Own, [&](int out, QString* reason) { return copy_from(fd, from, out, reason); }, &why,
        [&](int out, bool) {
            share_like(fd, out);
            const struct timespec times[2] = {opened.st_atim, opened.st_mtim};
            ::futimens(out, times);
        },
        occupied, true);
    ::close(fd);
    if (!copied)
        return failed(to, why);
    if (::unlink(source.constData()) != 0) {
        code = errno;
        // Both names stand as they were: the copy goes again.
        if (!occupied)
            ::unlink(target.constData());
        return failed(from, system_reason(code));
    }
    return true;
}

bool remove_own_file(const QString& path, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (path.isEmpty() || (::lstat(native.constData(), &status) != 0 && errno == ENOENT))
        return true;
    QString problem = entry_problem(path);
    if (problem.isEmpty() && ::unlink(native.constData()) != 0 && errno != ENOENT)
        problem = system_reason(errno);
    if (problem.isEmpty())
        return true;
    if (error)
        *error = path + QStringLiteral(" : ") + problem;
    return false;
}

namespace {

// Removes the folder name of parent (an open folder) with all it holds,
// links as names only. The first failure goes into *error.
bool remove_tree_at(int parent, const QByteArray& name, const QByteArray& shown_path, QString* error)
{
    const auto failed = [&](const QByteArray& where, int code) {
        if (error && error->isEmpty())
            *error = shown(where) + QStringLiteral(" : ") + system_reason(code);
        return false;
    };
    const int fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return failed(shown_path, errno);
    DIR* folder = ::fdopendir(fd);
    if (!folder) {
        const int code = errno;
        ::close(fd);
        return failed(shown_path, code);
    }
    QList<QByteArray> entries;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray entry_name(entry->d_name);
        if (entry_name != "." && entry_name != "..")
            entries.append(entry_name);
    }
    bool done = true;
    bool opened_up = false;
    for (const QByteArray& entry : qAsConst(entries)) {
        const QByteArray entry_path = shown_path + '/' + entry;
        struct stat status {};
        if (::fstatat(fd, entry.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            done = failed(entry_path, errno) && done;
            continue;
        }
        if (S_ISDIR(status.st_mode)) {
            done = remove_tree_at(fd, entry, entry_path, error) && done;
            continue;
        }
        int removed = ::unlinkat(fd, entry.constData(), 0);
        // A folder of ours that forbids writing is opened up, through the
        // folder itself: never a file, never through a link.
        if (removed != 0 && (errno == EACCES || errno == EPERM) && !opened_up) {
            struct stat self {};
            if (::fstat(fd, &self) == 0 && ::fchmod(fd, (self.st_mode & 07777) | S_IRWXU) == 0) {
                opened_up = true;
                removed = ::unlinkat(fd, entry.constData(), 0);
            }
        }
        if (removed != 0)
            done = failed(entry_path, errno) && done;
    }
    ::closedir(folder);
    if (::unlinkat(parent, name.constData(), AT_REMOVEDIR) != 0)
        return failed(shown_path, errno);
    return done;
}

}  // namespace

bool remove_own_tree(const QString& path, QString* error)
{
    const QByteArray native = QFile::encodeName(QDir::cleanPath(path));
    struct stat status {};
    if (path.isEmpty() || (::lstat(native.constData(), &status) != 0 && errno == ENOENT))
        return true;
    if (!S_ISDIR(status.st_mode))
        return remove_own_file(path, error);
    if (error)
        error->clear();
    const QByteArray folder = native_folder(native);
    const int parent = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0) {
        if (error)
            *error = shown(folder) + QStringLiteral(" : ") + system_reason(errno);
        return false;
    }
    const bool done = remove_tree_at(parent, native_name(native), native, error);
    ::close(parent);
    return done;
}

bool make_own_folder(const QString& path, QString* error, FolderParents parents)
{
    const QString clean = QDir::cleanPath(path);
    const QByteArray native = QFile::encodeName(clean);
    const auto failed = [&](const QString& reason) {
        if (error)
            *error = clean + QStringLiteral(" : ") + reason;
        return false;
    };
    if (path.isEmpty())
        return failed(tr("aucun nom de dossier"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        struct stat status {};
        if (::lstat(native.constData(), &status) == 0) {
            if (S_ISDIR(status.st_mode))
                return true;
            const QString problem = entry_problem(clean);
            return failed(problem.isEmpty() ? system_reason(ENOTDIR) : problem);
        }
        if (errno != ENOENT)
            return failed(system_reason(errno));
        // A missing parent is made the same way; one that stands is taken as it is.
        const QString parent = QFileInfo(clean).path();
        struct stat parent_status {};
        if (parent != clean && ::lstat(QFile::encodeName(parent).constData(), &parent_status) != 0 && errno == ENOENT
            && (parents == FolderParents::MustExist || !make_own_folder(parent, error)))
            return parents == FolderParents::MustExist ? failed(system_reason(ENOENT)) : false;
        if (name_lost_bytes(native_name(native)))
            return failed(lossy_name());
        // mkdir never follows a link standing at the name.
        if (::mkdir(native.constData(), 0777) == 0)
            return true;
        if (errno != EEXIST)
            return failed(system_reason(errno));
    }
    return failed(system_reason(EEXIST));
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
