/*
 * Builds the list rows and converts the stored settings for the pick-list window, without touching
 * a widget. Trade indexes and search texts pass through the same integer test, read_integer.
 * Settings keys start with the mode, so the lists can share one JSON object. Bad input raises no
 * error: options are left out and settings keep their defaults.
 */
#include "formula/formula_tool_rows.h"

#include "foundation/main_datas.h"
#include "foundation/tools_settings.h"

#include <QAbstractItemModel>

#include <limits>

using json = nlohmann::ordered_json;

namespace {

// The whole number a text reads as (blanks around it and a sign allowed);
// false for anything else, numbers beyond an int included.
bool read_integer(const QString& text, int* value)
{
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok);
    // Text beyond 64 bits already clears ok; 2147483648 parses but is refused here as larger than
    // an int. On failure value is left as it was.
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    if (value)
        *value = int(number);
    return true;
}

int integer_setting(const json& datas, const std::string& key, int fallback)
{
    const auto it = datas.find(key);
    // Accepts JSON integers alone: 500.0 or "500" gives the fallback, and so does 3000000000
    // further down, which no int holds.
    if (it == datas.end() || !it->is_number_integer())
        return fallback;
    const auto value = it->get<long long>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return fallback;
    return int(value);
}

}  // namespace

QVector<ToolRow> object_tool_rows(const QList<QPair<QString, int>>& objects)
{
    QVector<ToolRow> rows;
    rows.reserve(objects.size());
    for (const auto& object : objects)
        rows.append({object.first, QStringLiteral("@OBJ@=") + QString::number(object.second), object.second});
    return rows;
}

QVector<ToolRow> trade_tool_rows(const QAbstractItemModel* enumeration, QStringList* skipped)
{
    QVector<ToolRow> rows;
    if (!enumeration || enumeration->columnCount() <= col_enum_valeur)
        return rows;
    for (int r = 0; r < enumeration->rowCount(); ++r) {
        const QString index_text = enumeration->index(r, col_enum_index).data().toString();
        const QString text = enumeration->index(r, col_enum_valeur).data().toString();
        // Tested before the index, so an option without text never reaches skipped.
        if (text.isEmpty())
            continue;
        int index = 0;
        if (!read_integer(index_text, &index)) {
            if (skipped)
                skipped->append(index_text);
            continue;
        }
        // Built from the number, not from the index text: " +7" becomes "@209@=7".
        rows.append({text, QStringLiteral("@209@=") + QString::number(index), index});
    }
    return rows;
}

bool tool_text_is_integer(const QString& text)
{
    return read_integer(text, nullptr);
}

int tool_search_column(const QString& mode, const QString& text)
{
    if (mode == tool_mode_function)
        return col_obj_formula;
    // In the object list "12" is looked for in texts like "@OBJ@=12"; "12a", an empty text or a
    // number too large for an int goes to the name column.
    return tool_text_is_integer(text) ? col_obj_formula : col_obj_code;
}

ToolSettings tool_settings_read(const json& datas, const QString& mode)
{
    ToolSettings settings;
    if (!datas.is_object())
        return settings;
    const std::string prefix = mode.toStdString() + "_";
    // Each fallback is the member's own default, so a bad entry affects just that setting. Ranges
    // are not checked here; tool_setting_apply tests order_col against the list.
    settings.width = integer_setting(datas, prefix + "width", settings.width);
    settings.height = integer_setting(datas, prefix + "height", settings.height);
    settings.order = integer_setting(datas, prefix + "order", settings.order);
    settings.order_col = integer_setting(datas, prefix + "order_col", settings.order_col);
    const auto maximized = datas.find(prefix + "ismaximized_on");
    if (maximized != datas.end() && maximized->is_boolean())
        settings.ismaximized_on = maximized->get<bool>();
    const auto select = datas.find(prefix + "select");
    if (select != datas.end() && select->is_string())
        settings.select = select->get<QString>();
    return settings;
}

void tool_settings_write(json& datas, const QString& mode, const ToolSettings& settings)
{
    // Indexing by a key throws on an array or a plain value, so anything but an object is replaced
    // first.
    if (!datas.is_object())
        datas = json::object();
    const std::string prefix = mode.toStdString() + "_";
    // The key names must match those in tool_settings_read, or the stored value would count as
    // missing.
    datas[prefix + "ismaximized_on"] = settings.ismaximized_on;
    datas[prefix + "height"] = settings.height;
    datas[prefix + "width"] = settings.width;
    datas[prefix + "order"] = settings.order;
    datas[prefix + "order_col"] = settings.order_col;
    datas[prefix + "select"] = settings.select;
}
