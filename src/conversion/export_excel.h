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

// One row of the sheet: Type, Parent, Attribute, Value.
using ExcelRows = QVector<QStringList>;

class ExportExcel : public QObject {
    Q_OBJECT
public:
    // Performs the whole export: walks model (the tree's own model, not a
    // filter proxy), writes the workbook to target_path, tells the user how it
    // went and, on success, opens the file with the desktop's program. A
    // failure leaves any previous file at target_path as it was.
    ExportExcel(TectoraDatas* tectora, QStandardItemModel* model, const QString& target_path,
                QObject* parent = nullptr);

    // The header row followed by the rows of every item below the model's root.
    ExcelRows export_model() const;
    // Appends the rows of item's child rows, each element followed at once by
    // the rows below it; parent_text is item's text (empty for the root).
    void export_model_creation(const QStandardItem* item, const QString& parent_text, ExcelRows& rows) const;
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
};

// The message of a successful export; it names the links, which the
// workbook shows but which no reader takes back.
QString excel_export_end_message(const ExcelRows& rows);
// The bytes of a new workbook whose single sheet holds the rows as texts.
// False with *error set when the workbook cannot be made.
bool excel_export_bytes(const ExcelRows& rows, QByteArray* bytes, QString* error);
// Whether the workbook bytes hold exactly these rows as texts on their
// active sheet; false with *why naming the first difference.
bool excel_export_reads_back(const QByteArray& bytes, const ExcelRows& rows, QString* why);
