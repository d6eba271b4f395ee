#pragma once
// A libxlsxwriter workbook written into memory: the library writes only to
// a named file, so it is given an anonymous file of this process that no
// folder holds, and nothing is made on disk.
#include <QByteArray>
#include <QString>

struct lxw_workbook;

namespace platform {

class MemoryWorkbook {
public:
    // When the workbook cannot be made, workbook() is null and error() says why.
    MemoryWorkbook();
    // A workbook never closed is closed and its bytes dropped.
    ~MemoryWorkbook();
    MemoryWorkbook(const MemoryWorkbook&) = delete;
    MemoryWorkbook& operator=(const MemoryWorkbook&) = delete;

    lxw_workbook* workbook() const { return m_workbook; }
    QString error() const { return m_error; }

    // Closes the workbook and puts its bytes in *bytes: libxlsxwriter's
    // status (0 when the workbook was written); when the bytes cannot be
    // taken, an error of the library's with the system's reason in *why.
    int close(QByteArray* bytes, QString* why = nullptr);

private:
    int m_fd = -1;
    lxw_workbook* m_workbook = nullptr;
    QString m_error;
};

}  // namespace platform
