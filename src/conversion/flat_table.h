#pragma once
// What the flat-table converters (delimited text and workbook) share: the
// columns their header names and how a built row joins its parent.
#include "foundation/error_lines.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QStandardItem;
class TectoraDatas;

namespace flattable {

// The columns a header names.
struct Columns {
    int code = -1;         // the code column (83), -1 without one
    int description = -1;  // the description column (207), -1 without one
    // Attribute number and column, by number; the order of the header among equal numbers.
    QVector<QPair<QString, int>> attributes;
};

// Reads a header, (column, text) in column order: a whole number or the name
// of one of the host's attributes gives the number. Members of the layer,
// filling and room groups are left out (a flat table cannot fill a group
// consistently); a number named twice keeps its first column. Problems go to
// errors as "<method> -- ..."; a name the host does not know only with
// report_unknown_names.
Columns read_header(const TectoraDatas* tectora, const QVector<QPair<int, QString>>& header, const QString& method,
                    bool report_unknown_names, ErrorLines& errors);

// Appends a row whose cells are complete; drops the cells otherwise.
void append_row(QStandardItem* parent, const QList<QStandardItem*>& cells);

// True for a member of the layer, filling or room groups.
bool is_group_member(const QString& number);

}  // namespace flattable
