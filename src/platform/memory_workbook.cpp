#include "platform/memory_workbook.h"

#include "platform/file_read.h"
#include "platform/reasons.h"

#include <QCoreApplication>
#include <QFile>

#include <xlsxwriter.h>

#include <cerrno>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

MemoryWorkbook::MemoryWorkbook()
{
    m_fd = ::memfd_create("workbook.xlsx", MFD_CLOEXEC);
    if (m_fd < 0) {
        m_error = system_reason(errno);
        return;
    }
    // The process's own name of the file opens that very file, which lives in memory only.
    const QByteArray name = "/proc/self/fd/" + QByteArray::number(m_fd);
    m_workbook = workbook_new(name.constData());
    if (!m_workbook)
        m_error = QCoreApplication::translate("platform", "le classeur n'a pas pu être créé");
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
    const lxw_error status = workbook_close(m_workbook);
    m_workbook = nullptr;
    if (status != LXW_NO_ERROR)
        return status;
    struct stat written {};
    if (::fstat(m_fd, &written) != 0 || written.st_size > byte_array_max_bytes) {
        if (why)
            *why = written.st_size > byte_array_max_bytes ? system_reason(EFBIG) : system_reason(errno);
        return LXW_ERROR_CREATING_XLSX_FILE;
    }
    bytes->resize(int(written.st_size));
    qint64 done = 0;
    while (done < bytes->size()) {
        const ssize_t got = ::pread(m_fd, bytes->data() + done, size_t(bytes->size() - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (why)
                *why = system_reason(got < 0 ? errno : EIO);
            bytes->clear();
            return LXW_ERROR_CREATING_XLSX_FILE;
        }
        done += got;
    }
    return LXW_NO_ERROR;
}

}  // namespace platform
