#pragma once
// What the two Rekon converters share: the price table beside a record
// table, the field values as the converters take them, the check of a
// "CAD.<key>: <formula>" attribute text, and the check that every record
// hangs under the root once all records are read.
#include "foundation/error_lines.h"
#include "foundation/input_bounds.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>


// The price table of a record table: in its folder, the table's file name
// without extension, lower-cased, every "vw" made "pr", with ".dbf" (for
// VW1.DBF: pr1.dbf), found without regard to case. The path as built when
// no such file exists; empty when the name holds no "vw" (the name would
// be the record table's own).
QString rekon_price_table_path(const QString& record_table_path);

// The prices of the price table beside the record table: record id
// (PRIDPOS) -> the price (PREPB) with two decimals and a point ("12.50").
// The first price of an id counts; a price of 0 or one that is not a
// decimal number, and an id that is not text, are passed over. No price
// table, or a record table whose name holds no "vw": no prices. A table that cannot be read adds one line
// "get_all_prices -- <error>" to errors; the prices read before stay.
QHash<QString, QString> rekon_read_prices(const QString& record_table_path, ErrorLines* errors);

// A field value as the converters take it (trimmed text, or a number).
QVariant rekon_value(const QVariant& stored);
inline bool rekon_is_text(const QVariant& value)
{
    return value.userType() == QMetaType::QString;
}
// Whether the value is a whole number, with it in *number.
bool rekon_whole_number(const QVariant& value, qlonglong* number);

// The pieces of an attribute text that hold no ":" after their "CAD."
// (line ends removed first), each as "CAD.<piece>"; the formula split passes
// over them.
QStringList rekon_malformed_pieces(const QString& attribute_text);

// One record as the parent check sees it.
struct RekonParentLink {
    QString cid;
    QString pid;  // empty: the root
};

// Which records hang under the root, given the accepted records in file
// order (ids unique) and the ids of the root records. A record whose parent
// is no record, the records of a loop of parents, and a record more than
// converter_max_depth levels below the root each add a line to errors that
// begins with step and " -- "; they and every record below them are out.
// depths (when given) receives each record's level, 1 for a child of the root.
QVector<bool> rekon_check_parents(const QVector<RekonParentLink>& records, const QSet<QString>& root_ids,
                                  const QString& step, ErrorLines* errors, QVector<int>* depths = nullptr);
