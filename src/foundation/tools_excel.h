#pragma once
// Office Open XML workbooks (.xlsx) read as their cells were last computed:
// values only, never formulas, styles or dates applied. Used by the database
// detector and the workbook converters, for files and https addresses.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

class ZipReader;

// The value of one cell as stored.
struct ExcelCell {
    enum Type : quint8 { Empty, Text, Whole, Decimal, Boolean, Error };
    Type type = Empty;
    // Text and Error: QString ("#N/A" for an error); Whole: qlonglong;
    // Decimal: double; Boolean: bool; Empty: an invalid QVariant.
    QVariant value;
};

// One sheet's cells. Rows and columns count from 1. The sheet is as wide
// and as long as the cells it holds (the range recorded in the file is not
// trusted); a row is as wide as the sheet, its missing cells empty.
class ExcelSheet {
public:
    QString name() const { return m_name; }
    // 0 for a sheet without cells.
    int max_row() const { return m_max_row; }
    int max_column() const { return m_max_column; }

    // The cell, or an empty cell outside the sheet or where none is stored.
    ExcelCell cell(int row, int column) const;
    // The cell's value: QString, qlonglong, double or bool; invalid when empty.
    QVariant value(int row, int column) const { return cell(row, column).value; }
    // The values of a row, max_column() wide.
    QVariantList row(int row) const;
    // The numbers of the rows that hold at least one stored cell, ascending.
    QVector<int> row_numbers() const;

private:
    friend class ExcelSheetReader;
    friend class ExcelWorkbook;
    struct StoredCell {
        int column;
        ExcelCell cell;
    };
    QString m_name;
    int m_max_row = 0;
    int m_max_column = 0;
    // Index row - 1; each row's cells sorted by column.
    std::vector<std::vector<StoredCell>> m_rows;
};

// A workbook opened read-only. Sheets are read when first asked for.
class ExcelWorkbook {
public:
    ~ExcelWorkbook();

    // Reads the workbook's parts list from bytes (name for messages). Null
    // with *error set when it is not a workbook.
    static std::unique_ptr<ExcelWorkbook> from_bytes(const QByteArray& bytes, const QString& name,
                                                     QString* error = nullptr);

    // Sheet names in workbook order (chart sheets included, without cells).
    QStringList sheet_names() const;
    int sheet_count() const { return int(m_sheets.size()); }
    // The sheet shown when the workbook was saved (the first when unknown).
    int active_index() const { return m_active; }
    // The sheet, read on first use; null when it cannot be read (see error_text()).
    const ExcelSheet* sheet(int index);
    const ExcelSheet* active_sheet() { return sheet(m_active); }
    // What went wrong with the last sheet that could not be read.
    QString error_text() const { return m_error; }

private:
    ExcelWorkbook();
    struct SheetEntry {
        QString name;
        QString part;  // entry name in the archive; empty for a sheet without cells
        std::unique_ptr<ExcelSheet> loaded;
        QString failure;
    };
    bool load_shared_strings(const QString& part, QString* error);

    QString m_name;
    std::unique_ptr<ZipReader> m_zip;
    std::vector<SheetEntry> m_sheets;
    QStringList m_shared_strings;
    int m_active = 0;
    QString m_error;
};

// The workbook of a local file, or of an address beginning with "https" in
// any case (fetched with certificate checks, the download timeout and size
// cap, only a 200 answer used). Null on any failure (logged), with the reason
// in *error when given.
std::unique_ptr<ExcelWorkbook> excel_load_workbook(const QString& source, QString* error = nullptr);

inline constexpr int excel_download_timeout_ms = 30000;
inline constexpr qint64 excel_download_max_bytes = qint64(256) * 1024 * 1024;
// What one part of a workbook may unpack to.
inline constexpr qint64 excel_part_max_bytes = qint64(512) * 1024 * 1024;
// The workbook format's own limits.
inline constexpr int excel_max_rows = 1048576;
// The longest text a cell holds, in characters.
inline constexpr int excel_max_text = 32767;
inline constexpr int excel_max_columns = 16384;
