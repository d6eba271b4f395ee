#pragma once
// The settings store: JSON files "<settings folder><name>.ini" read over
// their defaults and written whole, with rotating backups.
#include <QString>

#include <nlohmann/json.hpp>

// nlohmann::ordered_json from and to QString (UTF-8), so values can be
// assigned and read directly: json j = text; QString s = j.get<QString>();
void to_json(nlohmann::ordered_json& j, const QString& text);
void from_json(const nlohmann::ordered_json& j, QString& text);

// A copy of the file's defaults overlaid with the file's values: a stored
// value replaces its default only when it has the default's JSON type (a
// boolean also counts where the default is a whole number); stored keys
// without a default follow the default keys. A missing or unreadable file or
// a missing settings folder gives the defaults. A file that cannot be used
// (not JSON, nested deeper than platform::json_max_depth, or not an object)
// is moved into "backup/<name> - unreadable.ini" and its defaults are written
// in its place, with a log line. An empty object for the list files.
nlohmann::ordered_json settings_read(const QString& file_name);
// One value of settings_read, or null when the key is neither stored nor defaulted.
nlohmann::ordered_json settings_get(const QString& file_name, const QString& info_name);
// The stored list of a list file (empty when missing or unreadable; a file
// that cannot be used is replaced by its defaults as for settings_read), after appending ele_add when it is absent or removing the first
// ele_del when present (null: not given; ele_add wins); the file is saved
// only when the list changed.
nlohmann::ordered_json settings_list(const QString& file_name, const nlohmann::ordered_json& ele_add = nullptr,
                                     const nlohmann::ordered_json& ele_del = nullptr);
// A stored whole number, or fallback when the key is missing or holds anything else.
int settings_int(const nlohmann::ordered_json& datas, const char* key, int fallback);
// A stored boolean, or fallback likewise.
bool settings_bool(const nlohmann::ordered_json& datas, const char* key, bool fallback);

// Writes the whole file (after a backup of the previous one, 5 copies kept).
// False without a settings folder, with an empty name or when writing failed.
bool settings_save(const QString& file_name, const nlohmann::ordered_json& config_datas);
// Changes one key that the file or its defaults already have and saves the
// file; an unknown key is never created, and nothing is written then.
void settings_save_value(const QString& file_name, const QString& key_name, const nlohmann::ordered_json& value);
// Creates every missing settings file from its defaults, and the default room
// favourites "room_config_<code>" of every language. Nothing without a settings folder.
void settings_verifications();

// The file form: 2-space indent, key order, non-ASCII as it is, no final newline.
QByteArray settings_dump(const nlohmann::ordered_json& datas);
