// The note beside each copy a write in place makes: what the file's whole
// name is and what the write holds once finished, and who may have made a
// copy or a note that counts.
#include "platform/write_internals.h"

#include "platform/byte_copy.h"
#include "platform/file_rights.h"

#include <QScopeGuard>

#include <xxhash.h>

#include <cerrno>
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
// the disk reads, where no adversary is to be feared: a note counts only
// when one who may write the file made it, who could write the file itself.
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

int rename_noted_copy(int folder, const QByteArray& name, QByteArray* copy, QByteArray* note)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray letters = random_name(QByteArray());
        const QByteArray note_name = note_prefix(name) + letters;
        int code = rename_to_new_name(folder, *note, note_name);
        if (code == EEXIST)
            continue;
        if (code != 0)
            return code;
        const QByteArray copy_name = backup_prefix(name) + letters;
        code = rename_to_new_name(folder, *copy, copy_name);
        if (code == 0) {
            *copy = copy_name;
            *note = note_name;
            return 0;
        }
        // Those letters are another copy's: the note takes its first name again.
        ::renameat(folder, note_name.constData(), folder, note->constData());
        if (code != EEXIST)
            return code;
    }
    return EEXIST;
}

CopyMakers::CopyMakers(int fd, const struct stat& status) : m_judged(true), m_status(status)
{
    // The descriptor may be one opened as a path, which the system's own
    // call for the list refuses: its name in /proc reaches the same file.
    m_list_read = access_list_of(fd, "/proc/self/fd/" + QByteArray::number(fd), &m_list) == 0;
}

bool CopyMakers::include(uid_t owner) const
{
    if (owner == ::geteuid())
        return true;
    if (!m_judged)
        return false;
    const auto seen = m_seen.constFind(owner);
    if (seen != m_seen.cend())
        return seen.value();
    // A list that cannot be read speaks for nobody but root and the owner.
    const bool writer = m_list_read ? user_may_write(owner, m_status, m_list)
                                    : owner == 0 || owner == m_status.st_uid;
    m_seen.insert(owner, writer);
    return writer;
}

NoteRead read_note(int folder, const QByteArray& entry, const CopyMakers& makers, QByteArray* name,
                   FinishedWrite* finished, uid_t* owner)
{
    struct stat standing {};
    // Looked at before it is opened: a pipe or a device is never opened.
    if (::fstatat(folder, entry.constData(), &standing, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(standing.st_mode))
        return NoteRead::None;
    const int fd = ::openat(folder, entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0) {
        // One the user may not read is still judged by who made it.
        status = standing;
    } else if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return NoteRead::None;
    }
    const auto close_note = qScopeGuard([fd] {
        if (fd >= 0)
            ::close(fd);
    });
    if (!makers.include(status.st_uid)) {
        if (owner)
            *owner = status.st_uid;
        return NoteRead::Foreign;
    }
    if (fd < 0 || status.st_size > note_most)
        return NoteRead::None;
    QByteArray text(int(status.st_size), '\0');
    if (::pread(fd, text.data(), size_t(text.size()), 0) != status.st_size)
        return NoteRead::None;
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() != 5 || lines.at(0) != note_title || !lines.at(1).startsWith(note_name_key)
        || !lines.at(2).startsWith(note_size_key) || !lines.at(3).startsWith(note_digest_key) || !lines.at(4).isEmpty())
        return NoteRead::None;
    bool number = false;
    *name = QByteArray::fromHex(lines.at(1).mid(note_name_key.size()));
    finished->size = lines.at(2).mid(note_size_key.size()).toLongLong(&number);
    finished->digest = QByteArray::fromHex(lines.at(3).mid(note_digest_key.size()));
    return number && !name->isEmpty() && finished->digest.size() == int(sizeof(XXH128_canonical_t)) ? NoteRead::Read
                                                                                                   : NoteRead::None;
}

bool copy_belongs(int folder, const QByteArray& entry, const QByteArray& name, const CopyMakers& makers,
                  NoteRead* note)
{
    QByteArray noted_name;
    FinishedWrite finished;
    const NoteRead read = read_note(folder, note_of_copy(name, entry), makers, &noted_name, &finished);
    if (note)
        *note = read;
    return read == NoteRead::Read ? noted_name == name : !copy_names_cut(name);
}

}  // namespace platform
