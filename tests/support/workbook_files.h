#pragma once
// Workbooks written by tests with libxlsxwriter, as a spreadsheet program
// would write them.
#include "support/test_env.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <functional>

namespace testsupport {

// The bytes of a workbook that build fills with sheets and cells; with
// constant_memory the writer stores texts inline instead of shared. Empty
// when it cannot be written.
inline QByteArray make_xlsx(const std::function<void(lxw_workbook*)>& build, bool constant_memory = false)
{
    QTemporaryDir dir;
    const QByteArray path = (dir.path() + QStringLiteral("/book.xlsx")).toUtf8();
    lxw_workbook_options options {};
    options.constant_memory = constant_memory ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* workbook = workbook_new_opt(path.constData(), &options);
    if (!workbook)
        return QByteArray();
    build(workbook);
    if (workbook_close(workbook) != LXW_NO_ERROR)
        return QByteArray();
    return read_file(QString::fromUtf8(path));
}

}  // namespace testsupport
