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
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The file whose copies are looked at, opened once: who may have made a
// copy or a note that counts, and whether it holds what a note says, read
// only when a note of its size asks.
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
        if (m_fd < 0 || ::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            m_makers = std::make_shared<const CopyMakers>();
            return;
        }
        m_makers = std::make_shared<const CopyMakers>(m_fd, status);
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

    const std::shared_ptr<const CopyMakers>& makers() const { return m_makers; }

    // Whether it holds those bytes.
    bool holds(const FinishedWrite& finished)
    {
        if (m_state == State::Unreadable || m_held.size != finished.size)
            return false;
        // The digest is read only for a note of the same size.
        if (m_state == State::Sized)
            m_state = finished_write_of(m_fd, &m_held) == 0 ? State::Read : State::Unreadable;
        return m_state == State::Read && m_held == finished;
    }

private:
    enum class State { Unreadable, Sized, Read };
    int m_fd = -1;
    State m_state = State::Unreadable;
    FinishedWrite m_held;
    std::shared_ptr<const CopyMakers> m_makers;
};

// A copy of a file that a write in place left, that counts.
struct LeftCopy {
    int folder;
    QByteArray name;  // in folder
    QByteArray path;
    JudgedCopy judged;
    // A writer holds it: a save of the file under way.
    bool held;
    // The file holds what the write finished would hold, or the copy's
    // own bytes (a write cut off before it touched the file).
    bool finished;
    bool untouched;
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

// Runs found on every copy of the file at path that a write in place left,
// in aside_folder (when given) and beside the file, that counts: made with
// its note by one who may write the file, and this file's. What else stands
// under the names of copies is named in *left with the rule it fails and
// its owner, and passed over; *makers gets who may have made a copy.
void for_each_left_copy(const QString& path, const QString& aside_folder,
                        const std::function<void(const LeftCopy& copy)>& found, QStringList* left = nullptr,
                        std::shared_ptr<const CopyMakers>* makers = nullptr)
{
    QByteArray final_native;
    if (!target_problem(path, WriteTarget::Named, &final_native).isEmpty())
        return;
    const QByteArray name = native_name(final_native);
    JudgedFile file(final_native);
    if (makers)
        *makers = file.makers();
    const auto passed_over = [left](const QString& rule, const QByteArray& entry_path, uid_t owner) {
        if (left)
            left->append(rule + QStringLiteral(" : ") + owned_by(entry_path, owner));
    };
    for_each_copy_folder(final_native, aside_folder, [&](int folder, const QByteArray& native) {
        for (const QByteArray& entry : temporaries_in(folder, backup_prefix(name))) {
            LeftCopy copy{folder, entry, native + '/' + entry, {}, false, false, false};
            // Looked at before it is opened: a pipe or a device is never opened.
            struct stat standing {};
            if (::fstatat(folder, entry.constData(), &standing, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            const int fd = S_ISREG(standing.st_mode) ? ::openat(folder, entry.constData(),
                                                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY
                                                                    | O_CLOEXEC)
                                                     : -1;
            const auto close_copy = qScopeGuard([fd] {
                if (fd >= 0)
                    ::close(fd);
            });
            // What is judged is what was opened.
            struct stat status = standing;
            if (fd >= 0 && (::fstat(fd, &status) != 0 || !same_file(status, standing)))
                continue;
            judge_copy(folder, entry, fd, status, name, *file.makers(), &copy.judged);
            if (!copy.judged.failed.isEmpty()) {
                passed_over(copy.judged.failed, native + '/' + copy.judged.failed_entry, copy.judged.failed_owner);
                continue;
            }
            if (fd < 0) {
                passed_over(tr("elle ne peut pas être lue"), copy.path, status.st_uid);
                continue;
            }
            copy.held = held_by_a_writer(fd);
            // A copy a save holds is never read whole: nothing is done with it.
            if (!copy.held && !copy_holds(fd, copy.judged.noted)) {
                passed_over(other_bytes(), copy.path, status.st_uid);
                continue;
            }
            copy.finished = file.holds(copy.judged.noted.finished);
            copy.untouched = !copy.finished && file.holds(copy.judged.noted.copy);
            found(copy);
        }
    });
}

// Removes a copy, then its note, each only while it is the file judged;
// false with the reason in *error when the copy stays.
bool remove_copy(const LeftCopy& copy, QString* error)
{
    if (const int code = remove_if_same(copy.folder, copy.name, copy.judged.copy)) {
        if (error)
            *error = shown(copy.path) + QStringLiteral(" : ") + system_reason(code);
        return false;
    }
    remove_if_same(copy.folder, copy.judged.note_name, copy.judged.note);
    return true;
}

// Removes the notes of the running user whose copy is gone beside the file at path.
void remove_stale_notes_of(const QString& path, const QString& aside_folder)
{
    QByteArray final_native;
    if (!target_problem(path, WriteTarget::Named, &final_native).isEmpty())
        return;
    const QByteArray name = native_name(final_native);
    for_each_copy_folder(final_native, aside_folder, [&](int folder, const QByteArray&) {
        remove_stale_notes(folder, name);
    });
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

CutOffCopies find_cut_off_copies(const QString& path, const QString& aside_folder, WholeWrites whole)
{
    QList<QPair<struct timespec, QString>> offered;
    QList<QPair<struct timespec, QString>> in_use;
    CutOffCopies found;
    for_each_left_copy(
        path, aside_folder,
        [&](const LeftCopy& copy) {
            if (copy.held) {
                // A save under way: told until its write is done.
                if (!copy.finished)
                    in_use.append({copy.judged.copy.st_mtim, shown(copy.path)});
            } else if (!copy.finished && !copy.untouched) {
                offered.append({copy.judged.copy.st_mtim, shown(copy.path)});
            } else if (whole == WholeWrites::Remove) {
                if (remove_copy(copy, found.not_removed.isEmpty() ? &found.not_removed : nullptr))
                    found.removed.append(shown(copy.path));
            }
        },
        &found.left, &found.makers);
    if (whole == WholeWrites::Remove)
        remove_stale_notes_of(path, aside_folder);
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
    const CutOffCopies found = find_cut_off_copies(path, aside_folder, WholeWrites::Remove);
    if (removed)
        *removed = found.removed;
    if (error)
        *error = found.not_removed;
    return found.not_removed.isEmpty();
}

bool remove_cut_off_copies(const QString& path, const QString& aside_folder, QString* error)
{
    bool done = true;
    for_each_left_copy(path, aside_folder, [&](const LeftCopy& copy) {
        if (!copy.held && !remove_copy(copy, done ? error : nullptr))
            done = false;
    });
    remove_stale_notes_of(path, aside_folder);
    return done;
}

}  // namespace platform
