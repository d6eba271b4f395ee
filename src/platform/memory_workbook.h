#pragma once
// A libxlsxwriter workbook whose file lives in memory: the library writes
// only to a named file, so it is given an anonymous file of this process
// that no folder holds. While it closes, though, the library writes each
// part of the workbook (the sheet, its texts, ...) to a temporary file of
// its own before packing it: those go into a private folder (mode 0700)
// made for this workbook in the folder given, and removed with it, never
// into the system's temporary folder. The library does not check its
// writes to them: a part cut short by a full disk is packed as it is.
// The folder of a workbook whose program was killed stays; the next
// workbook made in the same folder removes it.
#include "platform/private_folder.h"

#include <QByteArray>
#include <QString>

#include <functional>

struct lxw_workbook;

namespace platform {

class MemoryWorkbook {
public:
    // The temporary files go into a private folder made in scratch_parent
    // (empty: the system's temporary folder), where the private folders
    // that killed workbooks left are removed. When the workbook cannot be
    // made, workbook() is null and error() says why.
    explicit MemoryWorkbook(const QString& scratch_parent = QString());
    // A workbook never closed is closed and its bytes dropped.
    ~MemoryWorkbook();
    MemoryWorkbook(const MemoryWorkbook&) = delete;
    MemoryWorkbook& operator=(const MemoryWorkbook&) = delete;

    lxw_workbook* workbook() const { return m_workbook; }
    QString error() const { return m_error; }
    // The private folder of the temporary files; empty when none was made.
    QString scratch_folder() const { return m_scratch.path(); }

    // Closes the workbook and puts its bytes in *bytes: libxlsxwriter's
    // status (0 when the workbook was written). When the system refused
    // something (a full disk, no memory), *why gets its reason, in the
    // interface language.
    int close(QByteArray* bytes, QString* why = nullptr);

    // Why the folder of the temporary files cannot take a file of that many
    // bytes now (the system's reason: "plus de place sur le disque", a quota,
    // the process's file size limit); empty when it can. Asked when the
    // bytes do not read back, since a cut part shows only there.
    QString room_problem(qint64 bytes) const;

private:
    // The written file's bytes; 0, or the system's error number.
    int take_bytes(QByteArray* bytes) const;

    PrivateFolder m_scratch;
    QByteArray m_scratch_name;
    int m_fd = -1;
    lxw_workbook* m_workbook = nullptr;
    QString m_error;
};

// Test seam: called with the private folder as each workbook starts to
// close, the library then at work in that folder. An empty function: nothing.
using WorkbookClosing = std::function<void(const QString& scratch_folder)>;
void set_workbook_closing(WorkbookClosing hook);

}  // namespace platform
