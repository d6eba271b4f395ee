#pragma once
// What the two Rekon converters share: the one reader of a record table,
// the price table beside it, the field values as the converters take them,
// the check of a "CAD.<key>: <formula>" attribute text, and the check that
// every record hangs under the root once all records are read.
#include "conversion/dbase_table.h"
#include "foundation/error_lines.h"
#include "foundation/input_bounds.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class TectoraDatas;

// What sets the two converters' reading of one table layout apart.
struct RekonReading {
    // VWTYP letter -> the record's type (rekon_type_root for the root);
    // a record of another letter is passed over without a line.
    QHash<QString, QString> kinds;
    DbaseDecoding decoding = DbaseDecoding::Lenient;
    // The code is VWCTX, then VWPNR, then VWKTX; without it VWPNR, then
    // VWKTX, and the table needs no VWCTX.
    bool code_from_vwctx = false;
    // A component record whose parent is the root is refused.
    bool no_component_under_root = false;
    // Every record needs a long text and takes a unit, trade, price and
    // attribute text; without it only a component does.
    bool values_of_every_record = false;
    // The lines of a sort index of -1 and of short and long texts that are
    // not texts have two blanks after the step's "--".
    bool two_blank_lines = false;
};

// The values of a record that its attribute rows show, empty when it has none.
struct RekonValues {
    QString full_text;      // attribute 208
    QString unit_value;     // attribute 202
    QString trade_value;    // attribute 209
    QString price;          // attribute 203
    QString formula;        // attribute 267
    QString materiaux_dyn;  // attribute 96
    QString formula_obj;    // attribute 76
    QString quantity;       // attribute 215
};

// One record as the reader accepted it.
struct RekonRecord : RekonValues {
    QString type_ele;
    QString cid_index;
    QString pid_index;
    bool under_root = false;  // its parent is the root (an empty parent id or a root record's)
    qlonglong srt_index = 0;
    QString code;  // attribute 83
    QString desc;  // attribute 207
};

// The records of a table.
struct RekonRecords {
    // The accepted records that hang under the root, in file order.
    QVector<RekonRecord> records;
    QSet<QString> root_ids;
    QString root_id;  // the last root record's; empty without one
    // Why the table could not be read (no records then); empty when it was.
    QString failure;
};

// Reads every record not marked deleted, in file order, by the rules:
// a record that cannot be used adds one line to errors beginning with
// "rekon_load_record_datas -- " and is left out; once all are read, the
// records whose parent is no record, loops of parents and chains too deep
// are left out (rekon_check_parents), so that records may come before their
// parents. A table that cannot be opened or read, or lacks a field, gives
// no records and its failure; its shortfall is a line "run -- <text>".
// keep_going is asked before each record with its number and the steps of
// the whole run (twice the records); false ends the reading there.
RekonRecords rekon_read_records(const QString& path, const RekonReading& rules, TectoraDatas& tectora,
                                const QHash<QString, QString>& prices, ErrorLines* errors,
                                const std::function<bool(qint64, qint64)>& keep_going);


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
