// The write in place: the bytes of the temporary file go over the file
// itself, after a synced copy of it, when a new file could not keep who may
// read and write it.
#include "platform/write_internals.h"

#include "platform/byte_copy.h"
#include "platform/file_rights.h"
#include "platform/reasons.h"

#include <QScopeGuard>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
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

QByteArray FileWriter::Open::in_place_path(const QByteArray& entry) const
{
    return in_place_home() + '/' + entry;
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

}  // namespace platform
