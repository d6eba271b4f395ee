// The put-back of a copy a write in place left when it was cut off: its
// bytes written over the file as any write goes, the copy serving as that
// write's own and going once the file holds them.
#include "platform/write_internals.h"

#include "platform/file_read.h"
#include "platform/file_rights.h"
#include "platform/reasons.h"
#include "platform/sqlite_files.h"

#include <QScopeGuard>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString copy_in_use(const QString& copy)
{
    return tr("la copie est utilisée par un autre programme, qui la tient verrouillée : %1").arg(copy);
}

QString not_put_back(const QByteArray& entry, uid_t owner, const QString& rule)
{
    return owned_by(entry, owner) + QStringLiteral(" : ") + rule + QStringLiteral(" : ")
           + tr("elle n'est pas remise en place");
}

}  // namespace

bool put_back_copy(const QString& copy, const QString& path, const QString& aside_folder, QString* error,
                   bool* in_use, const CutOffCopies* found)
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
    // A read lock of its own, held until the copy is gone: it conflicts with
    // a writer's lock alone, and is never waited for.
    if (!hold_for_reading(source)) {
        if (errno != EAGAIN)
            return failed(system_reason(errno) + QStringLiteral(" : ") + copy);
        if (in_use)
            *in_use = true;
        return failed(copy_in_use(copy));
    }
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
    if (found)
        options.put_back_makers = found->makers;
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
    // Its bytes become the file's: judged as opened, by who may write the
    // file the write holds.
    struct stat copy {};
    if (::fstat(serving_fd, &copy) != 0)
        return refused(errno);
    std::shared_ptr<const CopyMakers> makers = serving_makers;
    if (!makers || !existed || !makers->of_file(previous))
        makers = std::make_shared<const CopyMakers>(existed ? CopyMakers(held, previous) : CopyMakers());
    judge_copy(serving_folder, serving_name, serving_fd, copy, name, *makers, &serving_judged);
    if (!serving_judged.failed.isEmpty()) {
        const QByteArray failing = native_folder(serving) + '/' + serving_judged.failed_entry;
        return not_put_back(failing, serving_judged.failed_owner, serving_judged.failed);
    }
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

QString FileWriter::Open::serving_bytes_problem()
{
    FinishedWrite written;
    const int code = finished_write_of(fd, &written);
    if (code != 0)
        return system_reason(code) + QStringLiteral(" : ") + shown(serving);
    if (written == serving_judged.noted.copy)
        return QString();
    return not_put_back(serving, serving_judged.copy.st_uid, other_bytes());
}

void FileWriter::Open::remove_serving()
{
    if (serving_folder < 0)
        return;
    remove_if_same(serving_folder, serving_name, serving_judged.copy);
    remove_if_same(serving_folder, serving_judged.note_name, serving_judged.note);
}

}  // namespace platform
