// The copies a write in place left when it was cut off, and their notes:
// found, put back, removed once the file is whole again.
#include "platform/write_internals.h"

#include "platform/byte_copy.h"
#include "platform/file_read.h"
#include "platform/file_rights.h"
#include "platform/reasons.h"

#include <QDir>
#include <QFile>
#include <QPair>
#include <QScopeGuard>

#include <xxhash.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <new>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A note: what it is, the target's whole name (its bytes in hexadecimal: a
// name may hold a line break), the size and the digest of the finished
// write. XXH3 of 128 bits tells a torn file from a whole one at the speed
// the disk reads, where no adversary is to be feared: one who could shape a
// file to match could write the file itself.
const QByteArray note_title = QByteArrayLiteral("quillon copy note 1");
const QByteArray note_name_key = QByteArrayLiteral("name ");
const QByteArray note_size_key = QByteArrayLiteral("size ");
const QByteArray note_digest_key = QByteArrayLiteral("xxh3-128 ");
constexpr qint64 note_most = 4096;

QByteArray note_text(const QByteArray& name, const FinishedWrite& finished)
{
    return note_title + '\n' + note_name_key + name.toHex() + '\n' + note_size_key + QByteArray::number(finished.size)
           + '\n' + note_digest_key + finished.digest.toHex() + '\n';
}

// The note of a copy: the name of the file it was made for and what the
// write finished holds. False when there is none, or it cannot be read.
bool read_note(int folder, const QByteArray& entry, QByteArray* name, FinishedWrite* finished)
{
    const int fd = ::openat(folder, entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const auto close_note = qScopeGuard([fd] { ::close(fd); });
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > note_most)
        return false;
    QByteArray text(int(status.st_size), '\0');
    if (::pread(fd, text.data(), size_t(text.size()), 0) != status.st_size)
        return false;
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() != 5 || lines.at(0) != note_title || !lines.at(1).startsWith(note_name_key)
        || !lines.at(2).startsWith(note_size_key) || !lines.at(3).startsWith(note_digest_key) || !lines.at(4).isEmpty())
        return false;
    bool number = false;
    *name = QByteArray::fromHex(lines.at(1).mid(note_name_key.size()));
    finished->size = lines.at(2).mid(note_size_key.size()).toLongLong(&number);
    finished->digest = QByteArray::fromHex(lines.at(3).mid(note_digest_key.size()));
    return number && !name->isEmpty() && finished->digest.size() == int(sizeof(XXH128_canonical_t));
}

// What the file at final holds, read once and only when a note is compared.
class HeldBytes {
public:
    explicit HeldBytes(const QByteArray& final) : m_final(final) {}
    ~HeldBytes()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldBytes(const HeldBytes&) = delete;
    HeldBytes& operator=(const HeldBytes&) = delete;

    // Whether they are what the finished write holds.
    bool are(const FinishedWrite& finished)
    {
        if (m_state == State::Unread) {
            m_state = State::Unreadable;
            m_fd = ::open(m_final.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            struct stat status {};
            if (m_fd >= 0 && ::fstat(m_fd, &status) == 0 && S_ISREG(status.st_mode)) {
                m_held.size = status.st_size;
                m_state = State::Sized;
            }
        }
        if (m_state == State::Unreadable || m_held.size != finished.size)
            return false;
        // The digest is read only for a note of the same size.
        if (m_state == State::Sized)
            m_state = finished_write_of(m_fd, &m_held) == 0 ? State::Read : State::Unreadable;
        return m_state == State::Read && m_held.size == finished.size && m_held.digest == finished.digest;
    }

private:
    enum class State { Unread, Unreadable, Sized, Read };
    QByteArray m_final;
    int m_fd = -1;
    State m_state = State::Unread;
    FinishedWrite m_held;
};

// A copy of a file that a write in place left when it was cut off.
struct LeftCopy {
    int folder;
    QByteArray name;  // in folder
    QByteArray note;  // its note's name there
    QByteArray path;
    struct stat status;
    // What the write would have held when finished, when its note tells.
    bool noted;
    FinishedWrite finished;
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

// Runs found on every copy of the file at path that a write in place left
// when it was cut off, in aside_folder (when given) and beside the file:
// regular files of the copies' names that no writer holds and that are this
// file's, not another's whose name starts alike. whole tells whether the
// file holds what the write finished holds, as the copy's note says.
void for_each_left_copy(const QString& path, const QString& aside_folder,
                        const std::function<void(const LeftCopy& copy, bool whole)>& found)
{
    QByteArray final_native;
    if (!target_problem(path, WriteTarget::Named, &final_native).isEmpty())
        return;
    const QByteArray name = native_name(final_native);
    HeldBytes file(final_native);
    for_each_copy_folder(final_native, aside_folder, [&](int folder, const QByteArray& native) {
        for (const QByteArray& entry : temporaries_in(folder, backup_prefix(name))) {
            LeftCopy copy{folder, entry, note_of_copy(name, entry), native + '/' + entry, {}, false, {}};
            if (::fstatat(folder, entry.constData(), &copy.status, AT_SYMLINK_NOFOLLOW) != 0
                || !S_ISREG(copy.status.st_mode))
                continue;
            QByteArray noted_name;
            copy.noted = read_note(folder, copy.note, &noted_name, &copy.finished);
            if (copy.noted ? noted_name != name : copy_names_cut(name))
                continue;
            // A copy the user may not read is still told of; one that a
            // writer at work holds is not left.
            const int fd = ::openat(folder, entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
                ::close(fd);
                continue;
            }
            found(copy, copy.noted && file.are(copy.finished));
            if (fd >= 0)
                ::close(fd);
        }
    });
}

// Removes a copy, then its note; false with the reason in *error when the
// copy stays.
bool remove_copy(const LeftCopy& copy, QString* error)
{
    if (::unlinkat(copy.folder, copy.name.constData(), 0) != 0 && errno != ENOENT) {
        if (error)
            *error = shown(copy.path) + QStringLiteral(" : ") + system_reason(errno);
        return false;
    }
    ::unlinkat(copy.folder, copy.note.constData(), 0);
    return true;
}

// Removes the copies of the file at path for which keep is false, and the
// notes whose copy is gone. False with the first reason in *error when one
// stays; *removed gets the paths of those removed.
bool remove_copies(const QString& path, const QString& aside_folder, const std::function<bool(bool whole)>& keep,
                   QStringList* removed, QString* error)
{
    QByteArray final_native;
    if (!target_problem(path, WriteTarget::Named, &final_native).isEmpty())
        return true;
    const QByteArray name = native_name(final_native);
    bool done = true;
    for_each_left_copy(path, aside_folder, [&](const LeftCopy& copy, bool whole) {
        if (keep(whole))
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

}  // namespace

int finished_write_of(int fd, FinishedWrite* finished)
{
    const std::unique_ptr<XXH3_state_t, XXH_errorcode (*)(XXH3_state_t*)> state(XXH3_createState(), XXH3_freeState);
    if (!state)
        throw std::bad_alloc();
    XXH3_128bits_reset(state.get());
    QByteArray block(1 << 20, Qt::Uninitialized);
    qint64 size = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, block.data(), size_t(block.size()), off_t(size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        XXH3_128bits_update(state.get(), block.constData(), size_t(got));
        size += got;
    }
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(state.get()));
    finished->size = size;
    finished->digest = QByteArray(reinterpret_cast<const char*>(canonical.digest), int(sizeof canonical.digest));
    return 0;
}

int make_note(int folder, const QByteArray& name, const FinishedWrite& finished, int share_from, QByteArray* made,
              int* code)
{
    const int fd = create_beside(folder, temporary_prefix(name), 0600, made, code);
    if (fd < 0)
        return -1;
    // Held while the write lasts: no clean-up takes it.
    ::flock(fd, LOCK_EX | LOCK_NB);
    share_like(share_from, fd);
    const QByteArray text = note_text(name, finished);
    *code = write_all(fd, text.constData(), text.size());
    if (*code == 0)
        *code = sync_file(fd);
    if (*code == 0)
        return fd;
    ::close(fd);
    ::unlinkat(folder, made->constData(), 0);
    return -1;
}

bool copy_belongs(int folder, const QByteArray& entry, const QByteArray& name)
{
    QByteArray noted_name;
    FinishedWrite finished;
    if (read_note(folder, note_of_copy(name, entry), &noted_name, &finished))
        return noted_name == name;
    return !copy_names_cut(name);
}

QStringList cut_off_copies(const QString& path, const QString& aside_folder)
{
    QList<QPair<struct timespec, QString>> copies;
    for_each_left_copy(path, aside_folder, [&](const LeftCopy& copy, bool whole) {
        if (!whole)
            copies.append({copy.status.st_mtim, shown(copy.path)});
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

bool remove_copies_of_whole_writes(const QString& path, const QString& aside_folder, QStringList* removed,
                                   QString* error)
{
    return remove_copies(path, aside_folder, [](bool whole) { return !whole; }, removed, error);
}

bool remove_cut_off_copies(const QString& path, const QString& aside_folder, QString* error)
{
    return remove_copies(path, aside_folder, [](bool) { return false; }, nullptr, error);
}

bool put_back_copy(const QString& copy, const QString& path, const QString& aside_folder, QString* error)
{
    QFile source;
    if (!open_regular_file(source, copy, error, nullptr, ReadLinks::Refuse))
        return false;
    const auto body = [&](int fd, QString* why) { return copy_from(source.handle(), copy, fd, why); };
    WriteOptions options;
    options.target = WriteTarget::Named;
    options.before_rename = [&](int fd, bool keeps) {
        if (!keeps)
            share_like(source.handle(), fd);
    };
    options.aside_folder = aside_folder;
    options.put_back = copy;
    return write_through_temporary(path, body, options, error);
}

}  // namespace platform
