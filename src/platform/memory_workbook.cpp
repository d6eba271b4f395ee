#include "platform/memory_workbook.h"

#include "platform/file_read.h"
#include "platform/reasons.h"
#include "platform/translation.h"

#include <QFile>

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The statuses that libxlsxwriter returns right after a call of the system
// failed, errno still telling why.
bool status_from_system(lxw_error status)
{
    switch (status) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
        return true;
    default:
        return false;
    }
}

const QString scratch_prefix = QStringLiteral(".~quillon-workbook-");

WorkbookClosing& closing_hook()
{
    static WorkbookClosing hook;
    return hook;
}

}  // namespace

MemoryWorkbook::MemoryWorkbook(const QString& scratch_parent)
    : m_scratch(scratch_parent, scratch_prefix)
{
    if (!m_scratch.valid()) {
        m_error = m_scratch.error();
        return;
    }
    // Made and held first, this workbook's own folder is not taken.
    remove_stale_private_folders(scratch_parent, scratch_prefix);
    m_fd = ::memfd_create("workbook.xlsx", MFD_CLOEXEC);
    if (m_fd < 0) {
        m_error = system_reason(errno);
        return;
    }
    // The process's own name of the file opens that very file, which lives in memory only.
    const QByteArray name = "/proc/self/fd/" + QByteArray::number(m_fd);
    m_scratch_name = QFile::encodeName(m_scratch.path());
    lxw_workbook_options options {};
    options.tmpdir = m_scratch_name.data();
    m_workbook = workbook_new_opt(name.constData(), &options);
    if (!m_workbook)
        m_error = platform::tr("le classeur n'a pas pu être créé");
}

MemoryWorkbook::~MemoryWorkbook()
{
    if (m_workbook)
        workbook_close(m_workbook);
    if (m_fd >= 0)
        ::close(m_fd);
}

int MemoryWorkbook::close(QByteArray* bytes, QString* why)
{
    bytes->clear();
    if (!m_workbook)
        return LXW_ERROR_CREATING_XLSX_FILE;
    if (closing_hook())
        closing_hook()(m_scratch.path());
    errno = 0;
    const lxw_error status = workbook_close(m_workbook);
    const int system_error = errno;
    m_workbook = nullptr;
    if (status != LXW_NO_ERROR) {
        if (why && status == LXW_ERROR_MEMORY_MALLOC_FAILED)
            *why = system_reason(ENOMEM);
        else if (why && status_from_system(status) && system_error != 0)
            *why = system_reason(system_error);
        return status;
    }
    const int taken = take_bytes(bytes);
    // The file in memory goes as soon as its bytes are out.
    ::close(m_fd);
    m_fd = -1;
    if (taken != 0) {
        bytes->clear();
        if (why)
            *why = system_reason(taken);
        return LXW_ERROR_CREATING_XLSX_FILE;
    }
    return LXW_NO_ERROR;
}

int MemoryWorkbook::take_bytes(QByteArray* bytes) const
{
    struct stat written {};
    if (::fstat(m_fd, &written) != 0)
        return errno;
    if (written.st_size > byte_array_max_bytes)
        return EFBIG;
    bytes->resize(int(written.st_size));
    qint64 done = 0;
    while (done < bytes->size()) {
        const ssize_t got = ::pread(m_fd, bytes->data() + done, size_t(bytes->size() - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got < 0 ? errno : EIO;
        done += got;
    }
    return 0;
}

void set_workbook_closing(WorkbookClosing hook)
{
    closing_hook() = std::move(hook);
}

QString MemoryWorkbook::room_problem(qint64 bytes) const
{
    if (!m_scratch.valid() || bytes <= 0)
        return QString();
    // A file of the private folder, gone as soon as it is made: only its room is asked for.
    QByteArray name = QFile::encodeName(m_scratch.path()) + "/room-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return system_reason(errno);
    ::unlink(name.constData());
    const int refused = ::posix_fallocate(fd, 0, off_t(bytes));
    ::close(fd);
    // Only a lack of room is an answer; a file system that cannot say is no proof of one.
    return refused == ENOSPC || refused == EDQUOT || refused == EFBIG ? system_reason(refused) : QString();
}

}  // namespace platform
