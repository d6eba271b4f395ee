#pragma once
// Office Open XML workbooks (.xlsx) read as their cells were last computed:
// values only, never formulas, styles or dates applied. Used by the database
// detector and the workbook converters, for files and https addresses.
#include "foundation/input_bounds.h"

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

// What one sheet keeps at most: bounds on the memory it takes, not on the
// rows of a price list. Cells without a value are never kept (they only make
// the sheet wider and longer). Past a bound the rest of the sheet is left
// out, and the sheet says so (ExcelSheet::cut_text()).
struct ExcelSheetLimits {
    qint64 cells = 0;       // cells kept: those holding a value (16 bytes each)
    qint64 text_bytes = 0;  // bytes of the texts they hold (UTF-8)
    int rows = 0;           // rows read, empty ones included, and the last row's number
    qint64 cells_read = 0;  // cells read, empty ones included
};
// The bounds every sheet is read with (the defaults below; tests lower them).
ExcelSheetLimits& excel_sheet_limits();

// Texts kept one after the other in one buffer (UTF-8), by index.
class ExcelTexts {
public:
    int size() const { return int(m_spans.size()); }
    qint64 bytes() const { return m_pool.size(); }
    QString text(int index) const;
    // Appends the text of a cell or a shared string as stored (UTF-8, with
    // the format's "_xHHHH_" escapes); returns its index.
    int append(const QByteArray& stored);
    void clear();

private:
    QByteArray m_pool;
    std::vector<std::pair<quint32, quint32>> m_spans;  // offset, length
};

// One sheet's cells. Rows and columns count from 1. The sheet is as wide
// and as long as the cells it holds, empty ones included (the range recorded
// in the file is not trusted); a row is as wide as the sheet, its missing
// cells empty.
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
    // The numbers of the rows that hold at least one cell with a value, ascending.
    QVector<int> row_numbers() const;
    // The columns of the row's cells that hold a value, ascending.
    QVector<int> value_columns(int row) const;
    // The cells kept: those holding a value.
    qint64 stored_cells() const { return qint64(m_cells.size()); }
    // Empty when the whole sheet was read; else why and where the rest of it
    // was left out (the cells before that place are kept).
    QString cut_text() const { return m_cut; }

private:
    friend class ExcelSheetReader;
    friend class ExcelWorkbook;
    // A cell with a value, in 16 bytes: a text is an index into the sheet's
    // own texts or into the workbook's shared strings.
    enum Kind : quint8 { OwnText, SharedText, Whole, Decimal, Boolean, Error };
    struct StoredCell {
        qint32 row;
        quint32 column : 24;
        quint32 kind : 8;
        union {
            qint64 whole;
            double decimal;
            qint32 text;
            bool flag;
        };
    };
    QString m_name;
    int m_max_row = 0;
    int m_max_column = 0;
    // By row, then column.
    std::vector<StoredCell> m_cells;
    // Index row - 1: the first cell of that row in m_cells; one more entry
    // than the last row that holds a cell.
    std::vector<quint32> m_row_start;
    ExcelTexts m_texts;
    const ExcelTexts* m_shared = nullptr;
    QString m_cut;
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
    // A sheet read afresh within other bounds, and not kept by the workbook
    // (a look at the first rows needs no more). Null with *error when it
    // cannot be read.
    std::unique_ptr<ExcelSheet> read_sheet(int index, const ExcelSheetLimits& limits, QString* error);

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
    ExcelTexts m_shared_strings;
    // Set when the table of shared strings was longer than a sheet may keep.
    QString m_shared_cut;
    int m_active = 0;
    QString m_error;
};

// The workbook of a local file, or of an address beginning with "https" in
// any case (fetched with certificate checks, the download timeout and size
// cap, only a 200 answer used). Null on any failure (logged), with the reason
// in *error when given.
std::unique_ptr<ExcelWorkbook> excel_load_workbook(const QString& source, QString* error = nullptr);

inline constexpr int excel_download_timeout_ms = 30000;
// The workbook format's own limits.
inline constexpr int excel_max_rows = 1048576;
// The default bounds of a sheet (excel_sheet_limits()).
inline constexpr ExcelSheetLimits excel_default_sheet_limits{excel_sheet_max_cells, excel_sheet_max_text_bytes,
                                                             excel_max_rows, excel_sheet_max_cells_read};
// The longest text a cell holds, in characters.
inline constexpr int excel_max_text = 32767;
inline constexpr int excel_max_columns = 16384;
