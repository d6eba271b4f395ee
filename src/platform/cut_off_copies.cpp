// The copies a write in place left when it was cut off: found, and removed
// once the file is whole again.
#include "platform/write_internals.h"

#include "platform/reasons.h"

#include <QDir>
#include <QFile>
#include <QPair>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The file whose copies are looked at, opened once: who may have made a
// copy or a note that counts, and whether it holds what a note says,
// read only when a note of its size asks.
class JudgedFile {
public:
    explicit JudgedFile(const QByteArray& final)
    {
        m_fd = ::open(final.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        // One the user may not read is judged for who may write it all the same.
        const bool readable = m_fd >= 0;
        if (!readable)
            m_fd = ::open(final.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        struct stat status {};
        if (m_fd < 0 || ::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode))
            return;
        m_makers = CopyMakers(m_fd, status);
        if (readable) {
            m_held.size = status.st_size;
            m_state = State::Sized;
        }
    }
    ~JudgedFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    JudgedFile(const JudgedFile&) = delete;
    JudgedFile& operator=(const JudgedFile&) = delete;

    const CopyMakers& makers() const { return m_makers; }

    // Whether it holds what the finished write holds.
    bool holds(const FinishedWrite& finished)
    {
        if (m_state == State::Unreadable || m_held.size != finished.size)
            return false;
        // The digest is read only for a note of the same size.
        if (m_state == State::Sized)
            m_state = finished_write_of(m_fd, &m_held) == 0 ? State::Read : State::Unreadable;
        return m_state == State::Read && m_held.size == finished.size && m_held.digest == finished.digest;
    }

private:
    enum class State { Unreadable, Sized, Read };
    int m_fd = -1;
    State m_state = State::Unreadable;
    FinishedWrite m_held;
    CopyMakers m_makers;
};

// A copy of a file that a write in place left when it was cut off.
struct LeftCopy {
    int folder;
    QByteArray name;  // in folder
    QByteArray note;  // its note's name there
    QByteArray path;
    struct stat status;
    // What the write would have held when finished, when a note of a maker's tells.
    bool noted;
    FinishedWrite finished;
    // What stands under its note's name is somebody else's: left as it is.
    bool note_foreign;
    // The file holds that.
    bool whole;
    // Another program holds it locked: a writer at work, or a reader.
    bool held;
};

// Runs found on each folder where a write in place over the file final
// leaves its copies: aside_folder (when given, never through a link), then
// the file's own, once each.
void for_each_copy_folder(const QByteArray& final, const QString& aside_folder,
                          const std::function<void(int folder, const QByteArray& native)>& found)
{
    QList<QPair<QByteArray, int>> folders;
    if (!aside_folder.isEmpty())
        folders.append({QFile::encodeName(QDir::cleanPath(aside_folder)), O_NOFOLLOW});
    folders.append({native_folder(final), 0});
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
        found(folder, folders[i].first);
    }
}

QString owned_by(const QByteArray& path, uid_t owner)
{
    return shown(path) + QStringLiteral(" (uid %1)").arg(owner);
}

// Runs found on every copy of the file at path that a write in place left,
// in aside_folder (when given) and beside the file: regular files of the
// copies' names that one who may write the file made, and that are this
// file's, not another's whose name starts alike. Copies and notes anybody
// else made are passed over as if absent, and named in *foreign with their
// owner.
void for_each_left_copy(const QString& path, const QString& aside_folder,
                        const std::function<void(const LeftCopy& copy)>& found, QStringList* foreign = nullptr)
{
    QByteArray final_native;
    if (!target_problem(path, WriteTarget::Named, &final_native).isEmpty())
        return;
    const QByteArray name = native_name(final_native);
    JudgedFile file(final_native);
    for_each_copy_folder(final_native, aside_folder, [&](int folder, const QByteArray& native) {
        for (const QByteArray& entry : temporaries_in(folder, backup_prefix(name))) {
            LeftCopy copy{folder, entry, note_of_copy(name, entry), native + '/' + entry, {}, false, {},
                          false, false, false};
            // Looked at before it is opened: a pipe or a device is never opened.
            struct stat standing {};
            if (::fstatat(folder, entry.constData(), &standing, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(standing.st_mode))
                continue;
            // What is judged is what was opened; a copy the user may not
            // read is still told of, judged by its name.
            const int fd = ::openat(folder, entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            const auto close_copy = qScopeGuard([fd] {
                if (fd >= 0)
                    ::close(fd);
            });
            copy.status = standing;
            if (fd >= 0 && (::fstat(fd, &copy.status) != 0 || !S_ISREG(copy.status.st_mode)))
                continue;
            if (!file.makers().include(copy.status.st_uid)) {
                if (foreign)
                    foreign->append(owned_by(copy.path, copy.status.st_uid));
                continue;
            }
            QByteArray noted_name;
            uid_t note_owner = 0;
            const NoteRead note = read_note(folder, copy.note, file.makers(), &noted_name, &copy.finished, &note_owner);
            copy.note_foreign = note == NoteRead::Foreign;
            if (copy.note_foreign && foreign)
                foreign->append(owned_by(native + '/' + copy.note, note_owner));
            copy.noted = note == NoteRead::Read;
            if (copy.noted ? noted_name != name : copy_names_cut(name))
                continue;
            copy.held = fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            copy.whole = copy.noted && file.holds(copy.finished);
            found(copy);
        }
    });
}

// Removes a copy, then its note (not a note somebody else made); false with
// the reason in *error when the copy stays.
bool remove_copy(const LeftCopy& copy, QString* error)
{
    if (::unlinkat(copy.folder, copy.name.constData(), 0) != 0 && errno != ENOENT) {
        if (error)
            *error = shown(copy.path) + QStringLiteral(" : ") + system_reason(errno);
        return false;
    }
    if (!copy.note_foreign)
        ::unlinkat(copy.folder, copy.note.constData(), 0);
    return true;
}

// Removes the copies of the file at path for which keep is false, never
// one another program holds, and the notes whose copy is gone. False with
// the first reason in *error when one stays; *removed gets the paths of
// those removed.
bool remove_copies(const QString& path, const QString& aside_folder, const std::function<bool(bool whole)>& keep,
                   QStringList* removed, QString* error)
{
    QByteArray final_native;
    if (!target_problem(path, WriteTarget::Named, &final_native).isEmpty())
        return true;
    const QByteArray name = native_name(final_native);
    bool done = true;
    for_each_left_copy(path, aside_folder, [&](const LeftCopy& copy) {
        if (copy.held || keep(copy.whole))
            return;
        if (remove_copy(copy, done ? error : nullptr)) {
            if (removed)
                removed->append(shown(copy.path));
        } else {
            done = false;
        }
    });
    for_each_copy_folder(final_native, aside_folder, [&](int folder, const QByteArray&) {
        remove_stale_notes(folder, name);
    });
    return done;
}

// The paths, newest first.
QStringList newest_first(QList<QPair<struct timespec, QString>> copies)
{
    std::stable_sort(copies.begin(), copies.end(), [](const auto& one, const auto& other) {
        return one.first.tv_sec != other.first.tv_sec ? one.first.tv_sec > other.first.tv_sec
                                                      : one.first.tv_nsec > other.first.tv_nsec;
    });
    QStringList paths;
    for (const auto& copy : qAsConst(copies))
        paths.append(copy.second);
    return paths;
}

}  // namespace

CutOffCopies find_cut_off_copies(const QString& path, const QString& aside_folder)
{
    QList<QPair<struct timespec, QString>> offered;
    QList<QPair<struct timespec, QString>> in_use;
    CutOffCopies found;
    for_each_left_copy(
        path, aside_folder,
        [&](const LeftCopy& copy) {
            if (!copy.whole)
                (copy.held ? in_use : offered).append({copy.status.st_mtim, shown(copy.path)});
        },
        &found.foreign);
    found.offered = newest_first(offered);
    found.in_use = newest_first(in_use);
    return found;
}

QStringList cut_off_copies(const QString& path, const QString& aside_folder)
{
    return find_cut_off_copies(path, aside_folder).offered;
}

bool remove_copies_of_whole_writes(const QString& path, const QString& aside_folder, QStringList* removed,
                                   QString* error)
{
    return remove_copies(path, aside_folder, [](bool whole) { return !whole; }, removed, error);
}

bool remove_cut_off_copies(const QString& path, const QString& aside_folder, QString* error)
{
    return remove_copies(path, aside_folder, [](bool) { return false; }, nullptr, error);
}

}  // namespace platform
