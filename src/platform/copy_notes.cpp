// The note beside each copy a write in place makes, and the rules by which
// a copy and its note count: who made them, who may change them, and what
// they hold.
#include "platform/write_internals.h"

#include "platform/byte_copy.h"
#include "platform/file_rights.h"
#include "platform/reasons.h"

#include <QScopeGuard>

#include <sodium.h>

#include <cerrno>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A note: what it is, the file's whole name (its bytes in hexadecimal: a
// name may hold a line break), the copy's letters, size and digest, and the
// size and digest of the finished write.
const QByteArray note_title = QByteArrayLiteral("quillon copy note 2");
const QByteArray note_name_key = QByteArrayLiteral("name ");
const QByteArray note_letters_key = QByteArrayLiteral("copy ");
const QByteArray note_copy_size_key = QByteArrayLiteral("copy-size ");
const QByteArray note_copy_digest_key = QByteArrayLiteral("copy-blake2b ");
const QByteArray note_size_key = QByteArrayLiteral("size ");
const QByteArray note_digest_key = QByteArrayLiteral("blake2b ");
constexpr int note_lines = 7;
constexpr qint64 note_most = 4096;
constexpr int digest_bytes = crypto_generichash_BYTES;

// The digest of bytes given piece by piece.
class BytesDigest {
public:
    BytesDigest()
    {
        static const bool ready = sodium_init() >= 0;
        if (!ready)
            throw std::bad_alloc();
        crypto_generichash_init(&m_state, nullptr, 0, digest_bytes);
    }
    void add(const char* bytes, qint64 size)
    {
        crypto_generichash_update(&m_state, reinterpret_cast<const unsigned char*>(bytes), quint64(size));
        m_size += size;
    }
    // What was given, all in all.
    FinishedWrite done()
    {
        FinishedWrite finished;
        finished.size = m_size;
        finished.digest = QByteArray(digest_bytes, Qt::Uninitialized);
        crypto_generichash_final(&m_state, reinterpret_cast<unsigned char*>(finished.digest.data()), digest_bytes);
        return finished;
    }

private:
    // Aligned as the library asks.
    crypto_generichash_state m_state;
    qint64 m_size = 0;
};

QByteArray note_text(const CopyNote& note)
{
    return note_title + '\n' + note_name_key + note.name.toHex() + '\n' + note_letters_key + note.letters + '\n'
           + note_copy_size_key + QByteArray::number(note.copy.size) + '\n' + note_copy_digest_key
           + note.copy.digest.toHex() + '\n' + note_size_key + QByteArray::number(note.finished.size) + '\n'
           + note_digest_key + note.finished.digest.toHex() + '\n';
}

// The value of line that starts with key, empty when it does not.
QByteArray value_of(const QByteArray& line, const QByteArray& key, bool* found)
{
    *found = *found && line.startsWith(key);
    return line.mid(key.size());
}

bool size_of(const QByteArray& text, qint64* size)
{
    bool number = false;
    *size = text.toLongLong(&number);
    return number && *size >= 0 && QByteArray::number(*size) == text;
}

bool digest_of(const QByteArray& text, QByteArray* digest)
{
    *digest = QByteArray::fromHex(text);
    return digest->size() == digest_bytes && digest->toHex() == text;
}

// False when text is no note of this form.
bool read_note_text(const QByteArray& text, CopyNote* note)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() != note_lines + 1 || lines.at(0) != note_title || !lines.last().isEmpty())
        return false;
    bool found = true;
    const QByteArray name = value_of(lines.at(1), note_name_key, &found);
    note->letters = value_of(lines.at(2), note_letters_key, &found);
    const QByteArray copy_size = value_of(lines.at(3), note_copy_size_key, &found);
    const QByteArray copy_digest = value_of(lines.at(4), note_copy_digest_key, &found);
    const QByteArray size = value_of(lines.at(5), note_size_key, &found);
    const QByteArray digest = value_of(lines.at(6), note_digest_key, &found);
    note->name = QByteArray::fromHex(name);
    return found && !note->name.isEmpty() && note->name.toHex() == name && size_of(copy_size, &note->copy.size)
           && digest_of(copy_digest, &note->copy.digest) && size_of(size, &note->finished.size)
           && digest_of(digest, &note->finished.digest);
}

// The rules a copy or its note may fail, as the user reads them.
QString not_one_name_alone()
{
    return tr("ce n'est pas un fichier ordinaire à un seul nom");
}

QString made_by_a_reader()
{
    return tr("faite par un utilisateur qui ne peut pas écrire le fichier");
}

QString others_may_change()
{
    return tr("d'autres utilisateurs que son auteur peuvent la modifier");
}

// Whether the file of that status is one alone, made by one of makers, and
// whether nobody else may change it: the rule it fails, empty when none. Its
// access list is read through fd, or, when the user could not open it (-1),
// through its entry in folder.
QString maker_problem(const struct stat& status, int fd, int folder, const QByteArray& entry,
                      const CopyMakers& makers)
{
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1)
        return not_one_name_alone();
    if (!makers.include(status.st_uid))
        return made_by_a_reader();
    QByteArray list;
    const QByteArray path = fd >= 0 ? "/proc/self/fd/" + QByteArray::number(fd) : QByteArray();
    int code = 0;
    if (fd >= 0) {
        code = access_list_of(fd, path, &list);
    } else {
        // The user may not read it: its list is asked through its folder, never through a link.
        const int reach = ::openat(folder, entry.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        struct stat reached {};
        if (reach < 0 || ::fstat(reach, &reached) != 0 || !same_file(reached, status))
            code = reach < 0 ? errno : ENOENT;
        else
            code = access_list_of(reach, "/proc/self/fd/" + QByteArray::number(reach), &list);
        if (reach >= 0)
            ::close(reach);
    }
    if (code != 0 || !writable_by_owner_alone(status, list))
        return others_may_change();
    return QString();
}

}  // namespace

int finished_write_of(int fd, FinishedWrite* finished)
{
    BytesDigest digest;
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
        digest.add(block.constData(), got);
        size += got;
    }
    *finished = digest.done();
    return 0;
}

int make_note(int folder, const QByteArray& name, int share_from, QByteArray* made, int* code)
{
    const int fd = create_beside(folder, temporary_prefix(name), 0600, made, code);
    if (fd < 0)
        return -1;
    *code = share_for_reading_like(share_from, fd);
    if (*code == 0)
        return fd;
    ::close(fd);
    ::unlinkat(folder, made->constData(), 0);
    return -1;
}

int rename_noted_copy(int folder, int note_fd, CopyNote* note, QByteArray* copy, QByteArray* note_name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        note->letters = random_name(QByteArray());
        const QByteArray text = note_text(*note);
        int code = ::ftruncate(note_fd, 0) == 0 ? 0 : errno;
        if (code == 0 && ::lseek(note_fd, 0, SEEK_SET) != 0)
            code = errno;
        if (code == 0)
            code = write_all(note_fd, text.constData(), text.size());
        if (code == 0)
            code = sync_file(note_fd);
        if (code != 0)
            return code;
        const QByteArray new_note = note_prefix(note->name) + note->letters;
        code = rename_to_new_name(folder, *note_name, new_note);
        if (code == EEXIST)
            continue;
        if (code != 0)
            return code;
        const QByteArray new_copy = backup_prefix(note->name) + note->letters;
        code = rename_to_new_name(folder, *copy, new_copy);
        if (code == 0) {
            *copy = new_copy;
            *note_name = new_note;
            return 0;
        }
        // Those letters are another copy's: the note takes its first name again.
        ::renameat(folder, new_note.constData(), folder, note_name->constData());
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

bool CopyMakers::of_file(const struct stat& status) const
{
    return m_judged && same_file(m_status, status) && m_status.st_uid == status.st_uid
           && m_status.st_gid == status.st_gid && m_status.st_mode == status.st_mode;
}

void judge_copy(int folder, const QByteArray& entry, int fd, const struct stat& status, const QByteArray& name,
                const CopyMakers& makers, JudgedCopy* judged)
{
    judged->copy = status;
    judged->note_name = note_of_copy(name, entry);
    judged->failed.clear();
    const auto fails = [judged](const QString& rule, const QByteArray& failing, uid_t owner) {
        judged->failed = rule;
        judged->failed_entry = failing;
        judged->failed_owner = owner;
    };
    QString problem = maker_problem(status, fd, folder, entry, makers);
    if (!problem.isEmpty())
        return fails(problem, entry, status.st_uid);

    // The note, looked at before it is opened: a pipe or a device is never opened.
    struct stat standing {};
    if (::fstatat(folder, judged->note_name.constData(), &standing, AT_SYMLINK_NOFOLLOW) != 0)
        return fails(tr("sans note"), entry, status.st_uid);
    const int note = S_ISREG(standing.st_mode)
                         ? ::openat(folder, judged->note_name.constData(),
                                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)
                         : -1;
    const auto close_note = qScopeGuard([note] {
        if (note >= 0)
            ::close(note);
    });
    judged->note = standing;
    if (note >= 0 && (::fstat(note, &judged->note) != 0 || !same_file(judged->note, standing)))
        judged->note = standing;
    problem = maker_problem(judged->note, note, folder, judged->note_name, makers);
    if (!problem.isEmpty())
        return fails(tr("sa note") + QStringLiteral(" : ") + problem, judged->note_name, judged->note.st_uid);
    QByteArray text;
    if (note >= 0 && judged->note.st_size <= note_most) {
        text.resize(int(judged->note.st_size));
        if (::pread(note, text.data(), size_t(text.size()), 0) != judged->note.st_size)
            text.clear();
    }
    if (!read_note_text(text, &judged->noted))
        return fails(tr("sa note ne se lit pas comme une note de copie"), judged->note_name, judged->note.st_uid);
    if (judged->noted.name != name)
        return fails(tr("sa note est celle d'un autre fichier"), judged->note_name, judged->note.st_uid);
    if (note_prefix(name) + judged->noted.letters != judged->note_name)
        return fails(tr("sa note est celle d'une autre copie"), judged->note_name, judged->note.st_uid);
    if (status.st_uid != judged->note.st_uid)
        return fails(tr("faite par un autre utilisateur que sa note"), entry, status.st_uid);
    if (status.st_size != judged->noted.copy.size)
        return fails(other_bytes(), entry, status.st_uid);
}

bool copy_holds(int fd, const CopyNote& noted)
{
    FinishedWrite held;
    return finished_write_of(fd, &held) == 0 && held == noted.copy;
}

QString other_bytes()
{
    return tr("elle ne contient pas ce que sa note indique");
}

QString owned_by(const QByteArray& path, uid_t owner)
{
    return shown(path) + QStringLiteral(" (uid %1)").arg(owner);
}

int remove_if_same(int folder, const QByteArray& entry, const struct stat& judged)
{
    struct stat standing {};
    if (::fstatat(folder, entry.constData(), &standing, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : errno;
    if (!same_file(standing, judged))
        return 0;
    return ::unlinkat(folder, entry.constData(), 0) == 0 || errno == ENOENT ? 0 : errno;
}

}  // namespace platform
