// The one write protocol: a temporary file beside the target, filled,
// synced and renamed over it (or written over it in place), and the open
// write that FileWriter holds.
#include "platform/write_internals.h"

#include "platform/byte_copy.h"
#include "platform/file_rights.h"
#include "platform/reasons.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

// Fills a temporary file, then renames it over the target, or writes over the target itself where
// a rename would lose its owner or rights. Open carries the state of one write: start() settles
// the target and creates the temporary, the caller fills fd, finish() syncs and places it, in that
// order. FileWriter spreads these steps over separate calls; write_through_temporary runs them in
// one, with a callback for the bytes. This destructor is the shared way out: while fd is still
// held the temporary is unlinked, so an early return needs no clean-up of its own.
FileWriter::Open::~Open()
{
    if (fd >= 0) {
        ::close(fd);
        ::unlinkat(temporary_folder, temporary.constData(), 0);
    }
    // The signal handler unlinks through the folder descriptor kept in the slot, so the slot is
    // emptied before the folders are closed: a reused descriptor number would point it at another
    // folder.
    pending_remove(pending);
    if (held >= 0)
        ::close(held);
    if (aside >= 0)
        ::close(aside);
    if (folder >= 0)
        ::close(folder);
}

// Returns an empty string once fd is ready to be filled, otherwise the reason to show. A failure
// may leave descriptors open; the destructor closes them.
QString FileWriter::Open::start(const QString& target_path, WriteTarget target)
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
    // Later steps name the target relative to this descriptor, so they stay in the same folder
    // even if its path is renamed meanwhile.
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
    // True for a regular file only: O_NOFOLLOW with O_PATH opens a link itself, which fails
    // S_ISREG like any special file.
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
    // With 0600 nobody else can open the new bytes before the replaced file's rights have been
    // carried over.
    fd = create_beside(temporary_folder, prefix, replacing ? 0600 : 0666, &temporary, &code);
    if (fd < 0)
        return system_reason(code) + QStringLiteral(" : ") + shown(in_place ? in_place_home() : folder_native);
    // With no free slot the index is -1 and the write goes on; only the removal on a signal is
    // lost.
    pending = pending_add(temporary_folder, temporary);
    if (replacing) {
        // If the rights cannot all be carried over, the write falls back to in place, with the
        // temporary already beside the target.
        if (!in_place)
            in_place = !take_what_the_replaced_allowed(fd, held, previous);
        // Here the temporary only carries the bytes, so any rights it has just been given are
        // taken off again.
        if (in_place) {
            ::fremovexattr(fd, access_list_name);
            ::fchmod(fd, 0600);
        }
    } else if (existed) {
        ::fchmod(fd, previous.st_mode & 07777);
    }
    return serving.isEmpty() ? QString() : find_serving();
}

// Returns an empty string on success. Syncing comes before the target is touched, so the bytes are
// on disk before the name leads to them.
QString FileWriter::Open::finish()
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
        // Gives the plain answer early; RENAME_NOREPLACE below still refuses an entry that appears
        // after this check.
        if (!replace)
            return system_reason(EEXIST);
        if (check_access) {
            const QString refused = write_access_problem(folder, name, shown_path);
            if (!refused.isEmpty())
                return refused;
        }
    }
    // The stamp needs the open descriptor, which is closed just below.
    placed = file_stamp_of_open(fd);
    // The lock stays on the file until it bears the target's name: a
    // copy of the descriptor outlives the close that reports errors.
    const int lock_holder = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    const auto release = qScopeGuard([lock_holder] {
        if (lock_holder >= 0)
            ::close(lock_holder);
    });
    // Some file systems report a failed write only at close, so the result is checked while the
    // old file still stands.
    if (::close(fd) != 0) {
        code = errno;
        // Linux frees the descriptor even when close fails; closing it again could hit another
        // file. With fd at -1 the destructor no longer unlinks, hence the unlink here.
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
    // Sets the index to -1, which makes the destructor's second call do nothing.
    pending_remove(pending);
    // The new name itself reaches the disk with the folder.
    ::fsync(folder);
    remove_serving();
    return QString();
}

FileWriter::~FileWriter()
{
    cancel();
}

// Drops any write already open, even if the new one then fails to start.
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

// A failed write discards the whole temporary, not just this piece: later calls, commit included,
// fail with EBADF until open() is called again.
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

// Ends the write either way; after a failure there is nothing left to retry.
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

bool write_through_temporary(const QString& path, const WriteBody& body, const WriteOptions& options,
                             QString* error)
{
    FileWriter::Open file;
    file.replace = options.replace;
    // When only the name is replaced, the old file's write access is not asked for and in_place
    // stays false.
    file.check_access = !options.replaces_name_only;
    if (!options.aside_folder.isEmpty())
        file.aside_native = QFile::encodeName(QDir::cleanPath(options.aside_folder));
    file.serving = QFile::encodeName(options.put_back);
    file.serving_fd = options.put_back_fd;
    file.serving_makers = options.put_back_makers;
    const auto failed = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    QString problem = file.start(path, options.target);
    if (!problem.isEmpty())
        return failed(problem);
    QString why;
    int code = injected(path, WriteStep::Write);
    // The body returns 0 for success, a positive errno value, or a negative number when it has put
    // its own text in why.
    if (code == 0)
        code = body(file.fd, &why);
    if (code < 0)
        return failed(why);
    if (code != 0)
        return failed(system_reason(code));
    if (!file.serving.isEmpty()) {
        problem = file.serving_bytes_problem();
        if (!problem.isEmpty())
            return failed(problem);
    }
    // Runs after the last byte and before the sync, so what it changes through the descriptor is
    // synced too.
    if (options.before_rename)
        options.before_rename(file.fd, file.existed && file.check_access);
    problem = file.finish();
    if (!problem.isEmpty())
        return failed(problem);
    if (options.placed)
        *options.placed = file.placed;
    return true;
}

// A read error returns -1 with the source's path in why, so that it is not taken for a failure of
// the target; a write error comes back as its plain code.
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

}  // namespace platform
