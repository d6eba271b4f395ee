#pragma once
// The rows of the pick lists apart from their window: objects and trades
// with the formula text each hands over, the column a search looks in, and
// the window's stored settings of one list.
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

#include <nlohmann/json.hpp>

class QAbstractItemModel;

// The three lists, each one window for the whole run.
inline const QString tool_mode_function = QStringLiteral("function");
inline const QString tool_mode_object = QStringLiteral("object");
inline const QString tool_mode_trade = QStringLiteral("trade");

// Columns of the pick-list table: the name (function word, object code,
// trade text) and the text to insert (for functions, the description).
inline constexpr int col_obj_code = 0;
inline constexpr int col_obj_formula = 1;

// One object or trade row.
struct ToolRow {
    QString code;     // object code or trade text
    QString formula;  // "@OBJ@=<number>" or "@209@=<index>"
    int number = 0;   // the number in formula, for sorting
};

// One row per object type [code, number], in the given order.
QVector<ToolRow> object_tool_rows(const QList<QPair<QString, int>>& objects);

// One row per option of the trade list (column 0 the index text, column 1
// the option text), in the list's order; options with an empty text are
// left out, and so are those whose index does not read as a whole number
// (their index texts go to skipped). "07" gives "@209@=7". A null list gives none.
QVector<ToolRow> trade_tool_rows(const QAbstractItemModel* enumeration, QStringList* skipped = nullptr);

// Whether a text reads as a whole number, blanks around it and a sign allowed.
bool tool_text_is_integer(const QString& text);

// The column a search text filters: the description for functions; for
// objects and trades the formula column when the text is a whole number,
// else the name.
int tool_search_column(const QString& mode, const QString& text);

// The stored settings of one list ("<mode>_..." keys of formula_setting),
// each replaced by its default when missing or of another type.
struct ToolSettings {
    int width = 500;
    int height = 500;
    bool ismaximized_on = false;
    int order = 0;      // 0 ascending, 1 descending
    int order_col = 0;  // sort column
    QString select;     // name of the row to make current
};
ToolSettings tool_settings_read(const nlohmann::ordered_json& datas, const QString& mode);
// Writes the six keys of the mode into datas, other keys untouched.
void tool_settings_write(nlohmann::ordered_json& datas, const QString& mode, const ToolSettings& settings);
