// The write in place: the bytes of the temporary file go over the file
// itself, after a synced copy of it and a note of what the write holds once
// finished, when a new file could not keep who may read and write it.
#include "platform/write_internals.h"

#include "platform/byte_copy.h"
#include "platform/file_rights.h"
#include "platform/reasons.h"

#include <QScopeGuard>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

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

// What a write in place sets aside before it touches the file: a copy of
// its bytes and the note of it and of what the write holds once finished,
// held while the write lasts, so that the clean-up of stale temporaries
// passes them by, and whoever looks for copies left by a write cut off
// knows a save under way.
struct SetAside {
    int folder = -1;  // where they lie, held by the write
    QByteArray home;  // that folder, as the system names it
    QByteArray copy;  // their names there
    QByteArray note;
    int copy_fd = -1;
    int note_fd = -1;

    SetAside() = default;
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;
    ~SetAside()
    {
        for (const int fd : {copy_fd, note_fd}) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    QString copy_path() const { return shown(home + '/' + copy); }
};

// Copies the bytes of target (the file name of the write to path) into a
// new file, synced, readable as target is and writable by its maker alone;
// it keeps a temporary file's name until it has a note: one cut off before
// is stale, never a version to put back. The system's error number, 0 when
// done.
int copy_aside(const QString& path, const QByteArray& name, int target, SetAside* aside)
{
    int code = 0;
    aside->copy_fd = create_beside(aside->folder, temporary_prefix(name), 0600, &aside->copy, &code);
    if (aside->copy_fd < 0)
        return code;
    code = share_for_reading_like(target, aside->copy_fd);
    off_t copied = 0;
    if (code == 0)
        code = copy_over(target, aside->copy_fd, &copied);
    if (code == 0)
        code = injected(path, WriteStep::Copy);
    if (code == 0)
        code = sync_file(aside->copy_fd);
    return code;
}

// Writes the note of the copy and of what fd holds beside the copy, then
// gives both the names of a copy and its note, the same letters in each;
// both names reach the disk before the file is touched. The system's error
// number, 0 when done.
int note_aside(const QByteArray& name, int fd, int target, SetAside* aside)
{
    CopyNote note;
    note.name = name;
    int code = finished_write_of(fd, &note.finished);
    if (code == 0)
        code = finished_write_of(aside->copy_fd, &note.copy);
    if (code != 0)
        return code;
    aside->note_fd = make_note(aside->folder, name, target, &aside->note, &code);
    if (aside->note_fd < 0)
        return code;
    code = rename_noted_copy(aside->folder, aside->note_fd, &note, &aside->copy, &aside->note);
    if (code != 0)
        return code;
    if (::fsync(aside->folder) != 0 && errno != EINVAL)
        return errno;
    return 0;
}

}  // namespace

int FileWriter::Open::in_place_folder(QString* why)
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

QByteArray FileWriter::Open::in_place_home() const
{
    return aside_native.isEmpty() ? native_folder(shown_path) : aside_native;
}

QString FileWriter::Open::write_over()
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

    // A put-back makes no copy: the copy it puts back holds what the file
    // will hold, as its note tells; a copy of the torn file would be offered
    // back later.
    const bool putting_back = !serving.isEmpty();
    SetAside set_aside;
    QString why;
    set_aside.folder = putting_back ? serving_folder : in_place_folder(&why);
    if (set_aside.folder < 0)
        return why;
    set_aside.home = putting_back ? native_folder(serving) : in_place_home();
    set_aside.copy = serving_name;
    int code = 0;
    if (putting_back) {
        // The put-back holds its copy under its read lock since it opened it.
        code = serving_still_named();
        if (code == 0)
            code = injected(path, WriteStep::Copy);
    } else {
        code = copy_aside(path, name, target, &set_aside);
        if (code == 0)
            code = note_aside(name, fd, target, &set_aside);
    }
    if (code != 0) {
        // The copy this write made goes with its note; a copy put back stays with its own.
        for (const QByteArray& made : {set_aside.copy, set_aside.note}) {
            if (!putting_back && !made.isEmpty())
                ::unlinkat(set_aside.folder, made.constData(), 0);
        }
        return system_reason(code) + QStringLiteral(" : ")
               + (set_aside.copy.isEmpty() ? shown(set_aside.home) : set_aside.copy_path());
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
        // A put-back has no earlier bytes to put back: its copy stays, to be offered again.
        off_t back = 0;
        const bool restored = !putting_back && copy_over(set_aside.copy_fd, target, &back) == 0
                              && ::ftruncate(target, back) == 0 && sync_file(target) == 0;
        return in_place_failed(code, restored, set_aside.copy_path());
    }
    placed = file_stamp_of_open(target);
    if (putting_back) {
        remove_serving();
    } else {
        ::unlinkat(set_aside.folder, set_aside.copy.constData(), 0);
        ::unlinkat(set_aside.folder, set_aside.note.constData(), 0);
    }
    ::close(fd);
    fd = -1;
    ::unlinkat(temporary_folder, temporary.constData(), 0);
    pending_remove(pending);
    return QString();
}

}  // namespace platform
