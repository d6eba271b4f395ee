// The put-back of a copy a write in place left when it was cut off: its
// bytes written over the file as any write goes, the copy serving as that
// write's own and going once the file holds them.
#include "platform/write_internals.h"

#include "platform/file_read.h"
#include "platform/file_rights.h"
#include "platform/reasons.h"
#include "platform/sqlite_files.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// How long a put-back, which runs on the window's thread, waits for another
// program to let go of the copy.
constexpr int copy_wait_ms = 3000;

// Locks the copy open as fd for the put-back (flock, exclusive): a writer at
// work holds it so, and any program that can read it may hold it shared.
// The system's error number, EWOULDBLOCK when it stayed held past the wait.
int lock_copy(int fd)
{
    QElapsedTimer waited;
    waited.start();
    int pause_ms = 10;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || waited.elapsed() >= copy_wait_ms)
            return errno;
        QThread::msleep(unsigned(pause_ms));
        pause_ms = std::min(pause_ms * 2, 200);
    }
}

QString copy_in_use(const QString& copy)
{
    return tr("la copie est utilisée par un autre programme, qui la tient verrouillée : %1").arg(copy);
}

QString made_by_another(const QByteArray& copy, uid_t owner)
{
    return shown(copy) + QStringLiteral(" : ")
           + tr("faite par un utilisateur (uid %1) qui ne peut pas écrire le fichier : elle n'est pas remise en place")
                 .arg(owner);
}

}  // namespace

bool put_back_copy(const QString& copy, const QString& path, const QString& aside_folder, QString* error,
                   bool* in_use)
{
    if (in_use)
        *in_use = false;
    const auto failed = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    QString why;
    const int source = open_regular_descriptor(copy, O_RDONLY, &why, nullptr, ReadLinks::Refuse);
    if (source < 0)
        return failed(why);
    const auto close_source = qScopeGuard([source] { close_descriptor(source); });
    // Held until the copy is gone: no other put-back takes it meanwhile.
    const int code = lock_copy(source);
    if (code == EWOULDBLOCK) {
        if (in_use)
            *in_use = true;
        return failed(copy_in_use(copy));
    }
    if (code != 0)
        return failed(system_reason(code) + QStringLiteral(" : ") + copy);
    const auto body = [&](int fd, QString* reason) { return copy_from(source, copy, fd, reason); };
    WriteOptions options;
    options.target = WriteTarget::Named;
    options.before_rename = [&](int fd, bool keeps) {
        if (!keeps)
            share_like(source, fd);
    };
    options.aside_folder = aside_folder;
    options.put_back = copy;
    options.put_back_fd = source;
    return write_through_temporary(path, body, options, error);
}

QString FileWriter::Open::find_serving()
{
    const auto refused = [this](int code) { return system_reason(code) + QStringLiteral(" : ") + shown(serving); };
    // The copy lies in one of the folders the write holds: the aside folder or the file's own.
    const int copy_folder = ::open(native_folder(serving).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy_folder < 0)
        return refused(errno);
    struct stat copy_home {};
    const bool seen = ::fstat(copy_folder, &copy_home) == 0;
    ::close(copy_folder);
    QString unused;
    for (const int held_folder : {aside_native.isEmpty() ? -1 : in_place_folder(&unused), folder}) {
        struct stat status {};
        if (seen && held_folder >= 0 && ::fstat(held_folder, &status) == 0 && same_file(status, copy_home)) {
            serving_folder = held_folder;
            break;
        }
    }
    serving_name = native_name(serving);
    if (serving_folder < 0 || !is_copy_of(serving_name, name) || serving_still_named() != 0)
        return refused(EINVAL);
    // Its bytes become the file's: only one who may write the file made a copy that counts.
    struct stat copy {};
    const CopyMakers makers = existed ? CopyMakers(held, previous) : CopyMakers();
    if (::fstat(serving_fd, &copy) != 0)
        return refused(errno);
    if (!makers.include(copy.st_uid))
        return made_by_another(serving, copy.st_uid);
    // Only a copy of this file's is put back under its note.
    NoteRead note = NoteRead::None;
    if (!copy_belongs(serving_folder, serving_name, name, makers, &note))
        return refused(EINVAL);
    serving_note_foreign = note == NoteRead::Foreign;
    return QString();
}

int FileWriter::Open::serving_still_named() const
{
    struct stat opened {};
    struct stat named {};
    if (serving_fd < 0 || ::fstat(serving_fd, &opened) != 0 || !S_ISREG(opened.st_mode)
        || ::fstatat(serving_folder, serving_name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0
        || !same_file(opened, named))
        return ENOENT;
    return 0;
}

void FileWriter::Open::remove_serving()
{
    if (serving_folder < 0)
        return;
    ::unlinkat(serving_folder, serving_name.constData(), 0);
    if (!serving_note_foreign)
        ::unlinkat(serving_folder, note_of_copy(name, serving_name).constData(), 0);
}

}  // namespace platform
