#include "foundation/tools_settings.h"

#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_backup.h"
#include "foundation/tools_rooms.h"
#include "platform/atomic_file.h"
#include "platform/json_read.h"
#include "platform/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using json = nlohmann::ordered_json;

void to_json(json& j, const QString& text)
{
    j = text.toStdString();
}

void from_json(const json& j, QString& text)
{
    text = j.is_string() ? QString::fromStdString(j.get_ref<const std::string&>()) : QString();
}

namespace {

QString settings_file_path(const QString& file_name)
{
    return tqe_settings_path() + file_name + QStringLiteral(".ini");
}

// Moves a file that cannot be used into the backup folder under its own name
// followed by " - unreadable", so that it is not met again at every start and
// the user still has it. False, leaving it in place, when it cannot be moved.
bool set_aside(const QString& file_name, const QString& path, const char* function)
{
    const QString folder = tqe_settings_path() + QStringLiteral("backup/");
    if (!QDir().mkpath(folder)) {
        platform::log_line({"outils", function, "cannot create " + folder});
        return false;
    }
    QString target = folder + file_name + QStringLiteral(" - unreadable.ini");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = folder + file_name + QStringLiteral(" - unreadable %1.ini").arg(n);
    QFile file(path);
    if (!file.rename(target)) {
        platform::log_line({"outils", function, path + " : cannot be set aside : " + file.errorString()});
        return false;
    }
    platform::log_line({"outils", function, path + " set aside as " + target});
    return true;
}

// The file's JSON value; null (with a log line) when it is missing or
// unreadable. A file that parses to nothing usable (broken, nested too deep,
// or not of its defaults' kind) is set aside and its defaults written in its
// place; they are the value then.
json read_settings_file(const QString& file_name, const char* function)
{
    if (tqe_settings_path().isEmpty() || file_name.isEmpty())
        return json();
    const QString path = settings_file_path(file_name);
    if (!QFileInfo::exists(path))
        return json();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::log_line({"outils", function, path + " : " + file.errorString()});
        return json();
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QString error;
    json value = platform::parse_json(bytes, &error);
    const json defaults = settings_defaults(file_name);
    if (!value.is_discarded()) {
        if (defaults.is_array() ? value.is_array() : value.is_object())
            return value;
        error = defaults.is_array() ? QStringLiteral("not a list") : QStringLiteral("not an object");
    }
    platform::log_line({"outils", function, path + " : " + error});
    if (!set_aside(file_name, path, function))
        return json();
    // Names without defaults (the room favourites) are made again at the next start.
    if (defaults.is_null())
        return json();
    settings_save(file_name, defaults);
    return defaults;
}

// The type rule of stored values against their defaults.
bool same_kind(const json& stored, const json& default_value)
{
    if (default_value.is_number_integer())
        return stored.is_number_integer() || stored.is_boolean();
    if (default_value.is_number_float())
        return stored.is_number_float();
    return stored.type() == default_value.type();
}

}  // namespace

json settings_read(const QString& file_name)
{
    json defaults = settings_defaults(file_name);
    if (defaults.is_null())
        defaults = json::object();
    if (!defaults.is_object())
        return json::object();

    json result = defaults;
    const json stored = read_settings_file(file_name, "lecture_settings");
    if (!stored.is_object())
        return result;
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const auto known = result.find(it.key());
        if (known == result.end())
            result[it.key()] = it.value();
        else if (same_kind(it.value(), defaults[it.key()]))
            *known = it.value();
    }
    return result;
}

json settings_get(const QString& file_name, const QString& info_name)
{
    const json datas = settings_read(file_name);
    const auto it = datas.find(info_name.toStdString());
    return it == datas.end() ? json() : *it;
}

json settings_list(const QString& file_name, const json& ele_add, const json& ele_del)
{
    json list = read_settings_file(file_name, "settings_list");
    if (!list.is_array())
        return json::array();

    if (!ele_add.is_null()) {
        if (std::find(list.begin(), list.end(), ele_add) != list.end())
            return list;
        list.push_back(ele_add);
        settings_save(file_name, list);
        return list;
    }
    if (!ele_del.is_null()) {
        const auto found = std::find(list.begin(), list.end(), ele_del);
        if (found == list.end())
            return list;
        list.erase(found);
        settings_save(file_name, list);
    }
    return list;
}

QByteArray settings_dump(const json& datas)
{
    const std::string text = datas.dump(2, ' ', false, json::error_handler_t::replace);
    return QByteArray(text.data(), int(text.size()));
}

int settings_int(const json& datas, const char* key, int fallback)
{
    const auto it = datas.find(key);
    return it != datas.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool settings_bool(const json& datas, const char* key, bool fallback)
{
    const auto it = datas.find(key);
    return it != datas.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

bool settings_save(const QString& file_name, const json& config_datas)
{
    const QString folder = tqe_settings_path();
    if (folder.isEmpty() || file_name.isEmpty())
        return false;

    const QString path = settings_file_path(file_name);
    // The backup's outcome does not stop the save: its own message told the user.
    if (QFileInfo::exists(path))
        make_backup(folder, file_name, QStringLiteral(".ini"), folder + QStringLiteral("backup/"), false, 5);

    QString error;
    if (!platform::write_file_atomic(path, settings_dump(config_datas), &error)) {
        platform::log_line({"outils", "settings_save", path + " : " + error});
        return false;
    }
    return true;
}

void settings_save_value(const QString& file_name, const QString& key_name, const json& value)
{
    json datas = settings_read(file_name);
    const auto it = datas.find(key_name.toStdString());
    if (it == datas.end()) {
        platform::log_line({"outils", "settings_save_value", "unknown key : " + file_name + " -- " + key_name});
        return;
    }
    *it = value;
    settings_save(file_name, datas);
}

void settings_verifications()
{
    const QString folder = tqe_settings_path();
    if (folder.isEmpty())
        return;

    const json table = settings_names();
    for (auto it = table.begin(); it != table.end(); ++it) {
        const QString name = QString::fromStdString(it.key());
        if (!QFileInfo::exists(settings_file_path(name)))
            settings_save(name, it.value());
    }

    for (const auto& entry : translation_room) {
        const QString name = room_config_file + QLatin1Char('_') + entry.first.toLower();
        if (!room_config_stored_name(entry.first).isEmpty())
            continue;
        const json rooms = get_room_defaut_dict(entry.first);
        if (rooms.size() != size_t(translation_room_count)) {
            platform::log_line({"outils", "settings_verifications", "default rooms incomplete : " + entry.first});
            continue;
        }
        settings_save(name, rooms);
    }
}
