/*
 * Moves the attribute order and the order window's settings between memory and disk. Both list
 * readers pass the decoded text through numbered_list, and both writers produce the text with
 * order_list_to_text, so a list written with at least two numbers reads back the same. The saved
 * order goes through the settings file functions, while an exported list goes to a path of the
 * caller's choice with its own backup. The settings are one JSON object that is read again before
 * each save.
 */
#include "attribute_sets/order_file.h"

#include "attribute_sets/order_list.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_backup.h"
#include "foundation/tools_files.h"
#include "foundation/tools_settings.h"
#include "platform/atomic_file.h"
#include "platform/log.h"

#include <QFileInfo>

#include <algorithm>

using json = nlohmann::ordered_json;

namespace {

void log_order(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("order"), QStringLiteral("OrderWidget"), method, text});
}

// The list of a file's text; empty when no piece is a number: words, or
// numbers joined by a bare comma, are no list to rebuild the table from.
QStringList numbered_list(const QString& text)
{
    const QStringList list = order_list_from_text(text);
    // One numeric piece is enough to keep the whole list: "83, abc" comes back with both pieces,
    // and order_rows_from_list drops the word later. "83,207" is a single piece that is no number,
    // so it gives an empty list.
    if (std::none_of(list.cbegin(), list.cend(), order_is_number))
        return {};
    return list;
}

}  // namespace

QString order_config_path()
{
    const QString folder = tqe_settings_path();
    // The empty path must stay empty, because callers test it to detect a missing settings folder;
    // appending the name would give a relative path.
    if (folder.isEmpty())
        return QString();
    return folder + order_config_file + QStringLiteral(".csv");
}

QStringList order_read_config_action(const QString& path)
{
    // read_file_to_text reads only a regular file, so a pipe or a folder gives no list.
    return numbered_list(read_file_to_text(path));
}

QStringList order_read_config()
{
    const QString path = order_config_path();
    if (path.isEmpty())
        return order_config_datas;
    QByteArray bytes;
    // The default order stands in only when nothing was read. A file that was read but holds no
    // numbers gives an empty list instead, so callers can tell the two cases apart.
    if (settings_file_read(path, &bytes, {}, "order_read_config") != SettingsFileState::Read)
        return order_config_datas;
    return numbered_list(decode_text_bytes(bytes));
}

bool order_save_config_list(const QStringList& list, QString* error)
{
    const QString path = order_config_path();
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("no settings folder");
        return false;
    }
    QString why;
    if (!settings_file_write(path, order_list_to_text(list).toUtf8(), backup_copies, &why)) {
        log_order(QStringLiteral("order_save_config"), QStringLiteral("error : ") + why);
        if (error)
            *error = why;
        return false;
    }
    return true;
}

bool order_write_list(const QString& path, const QStringList& list, QString* error)
{
    const QFileInfo info(path);
    // A path ending in "/" has an empty file name and is refused before any backup or write.
    if (path.isEmpty() || info.fileName().isEmpty()) {
        if (error)
            *error = QStringLiteral("no file name");
        return false;
    }
    const QString folder = info.absolutePath() + QLatin1Char('/');
    // The backup has to come before the write, which replaces the content. The suffix is passed
    // with its dot, ".csv" for "list.csv", and as an empty text when the name has none, not as a
    // lone dot.
    if (info.exists())
        make_backup(folder, info.fileName(), info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix(),
                    backup_folder_in(folder), false, backup_copies);
    QString why;
    if (!platform::write_file_atomic(path, order_list_to_text(list).toUtf8(), &why)) {
        log_order(QStringLiteral("order_save_config"), QStringLiteral("error : ") + path + QStringLiteral(" : ") + why);
        if (error)
            *error = path + QStringLiteral(" : ") + why;
        return false;
    }
    return true;
}

OrderSettings order_settings_read()
{
    const json stored = settings_read(order_setting_file);
    OrderSettings settings;
    if (!stored.is_object())
        return settings;
    settings.width = settings_int(stored, "width", settings.width);
    settings.height = settings_int(stored, "height", settings.height);
    const auto maximised = stored.find("ismaximized_on");
    // The type is tested first because get<bool>() throws on a JSON value of another type; a wrong
    // type thus keeps the default.
    if (maximised != stored.end() && maximised->is_boolean())
        settings.ismaximized_on = maximised->get<bool>();
    for (const auto& [key, field] : {std::make_pair("path_import", &settings.path_import),
                                     std::make_pair("path_export", &settings.path_export)}) {
        const auto it = stored.find(key);
        if (it != stored.end() && it->is_string())
            *field = it->get<QString>();
    }
    const int other = settings_int(stored, "other", 0);
    // A stored 7 or -1 falls back to 0, so order_rule_sort gets a rule it knows.
    settings.other = other >= 0 && other <= 3 ? other : 0;
    return settings;
}

bool order_settings_save(const OrderSettings& settings)
{
    json stored = settings_read(order_setting_file);
    // Setting a key by name throws on a JSON array or plain value, so anything but an object is
    // replaced by an empty one.
    if (!stored.is_object())
        stored = json::object();
    stored["height"] = settings.height;
    stored["ismaximized_on"] = settings.ismaximized_on;
    stored["path_import"] = settings.path_import;
    stored["path_export"] = settings.path_export;
    stored["other"] = settings.other;
    stored["width"] = settings.width;
    return settings_save(order_setting_file, stored);
}

QPair<int, int> order_rule_sort(int other)
{
    // The first number is the sort order (0 ascending, 1 descending), the second the column (0
    // number, 1 name). Rule 2, name ascending, gives {0, 1}; an unknown rule sorts like rule 0.
    switch (other) {
    case 1:
        return {1, 0};
    case 2:
        return {0, 1};
    case 3:
        return {1, 1};
    default:
        return {0, 0};
    }
}
