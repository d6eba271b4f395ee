#pragma once
// The Excel export: the whole tree of a catalog written to a new workbook of
// one sheet with the columns Type, Parent, Attribute and Value, every cell a
// text, rows in the tree's depth-first order. ConvertExcel reads it back.
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class QByteArray;
class QStandardItem;
class QStandardItemModel;
class TectoraDatas;
struct AttributeDatas;

// One row of the sheet: Type, Parent, Attribute, Value.
using ExcelRows = QVector<QStringList>;

class ExportExcel : public QObject {
    Q_OBJECT
public:
    // Performs the whole export: walks model (the tree's own model, not a
    // filter proxy), writes the workbook to target_path, tells the user how it
    // went and, on success, opens the file with the desktop's program. A
    // failure leaves any previous file at target_path as it was. A catalog
    // whose rows pass a sheet's is refused before any row is made.
    ExportExcel(TectoraDatas* tectora, QStandardItemModel* model, const QString& target_path,
                QObject* parent = nullptr);

    // The header row followed by the rows of every item below the model's root.
    ExcelRows export_model() const;
    // Appends the rows of item's child rows, each element followed at once by
    // the rows below it; parent_text is item's text (empty for the root).
    void export_model_creation(const QStandardItem* item, const QString& parent_text, ExcelRows& rows) const;
    // The rows export_model() gives, header included, counted without making them.
    qint64 export_row_count() const;
    // Appends the "Attribute" row of item's child row, unless it is not exported.
    void export_model_attributs(const QStandardItem* item, int row, const QString& parent_text,
                                ExcelRows& rows) const;
    // The number and exported value of item's attribute row; nothing for a
    // number without host definition, for 83 (the code travels as the
    // element's Value) and for a row without its number cell.
    std::optional<QPair<QString, QString>> gestion_attributs(const QStandardItem* item, int row) const;
    // Writes, reads back, reports and opens. False with error_text set on failure.
    bool export_model_to_excel(const ExcelRows& rows);

    TectoraDatas* tectora = nullptr;
    QStandardItemModel* catalog_model = nullptr;
    QString path;
    // Whether the workbook was written, and otherwise why not.
    bool result = false;
    QString error_text;

private:
    // The rows below item that export_model_creation() would append.
    qint64 count_rows(const QStandardItem* item) const;
    // The definition of item's attribute row when the row is exported.
    const AttributeDatas* exported_definition(const QStandardItem* item, int row) const;
    // Keeps error as error_text, logs it and shows it.
    void tell_failure(const QString& error);
};

// The rows one export may write, the header's among them: a sheet's
// (excel_max_rows); tests lower it.
int& excel_export_row_bound();

// Why a row cannot be written: the text of its element or attribute is
// longer than a cell holds. Names the element, not the sheet's row.
QString excel_cell_too_long(const QStringList& row);
// The message of a successful export; it names the links, which the
// workbook shows but which no reader takes back.
QString excel_export_end_message(const ExcelRows& rows);
// The bytes of a new workbook whose single sheet holds the rows as texts,
// read back before they are handed over. False with the reason in *error (a
// part of a sentence, without its end) when the workbook cannot be made or
// does not read back; a disk too full for the writer's temporary files is
// told as the system tells it. Those files go into a private folder made in
// scratch_parent (empty: the system's temporary folder) and removed after.
bool excel_export_bytes(const ExcelRows& rows, QByteArray* bytes, QString* error,
                        const QString& scratch_parent = QString());
// Whether the workbook bytes hold exactly these rows as texts on their
// active sheet; false with *why naming the first difference.
bool excel_export_reads_back(const QByteArray& bytes, const ExcelRows& rows, QString* why);
