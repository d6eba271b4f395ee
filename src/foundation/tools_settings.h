#pragma once
// The settings store: JSON files "<settings folder><name>.ini" read over
// their defaults and written whole, with rotating backups.
#include "foundation/input_bounds.h"
#include "platform/json_read.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

#include <nlohmann/json.hpp>

// nlohmann::ordered_json from and to QString (UTF-8), so values can be
// assigned and read directly: json j = text; QString s = j.get<QString>();
void to_json(nlohmann::ordered_json& j, const QString& text);
void from_json(const nlohmann::ordered_json& j, QString& text);

// A copy of the file's defaults overlaid with the file's values: a stored
// value replaces its default only when it has the default's JSON type (a
// boolean also counts where the default is a whole number); stored keys
// without a default follow the default keys. A missing file or a missing
// settings folder gives the defaults. A file that cannot be used (no regular
// file, unreadable, not JSON, nested deeper than platform::json_max_depth,
// or not an object) is set aside as settings_file_read says and its defaults
// are written in its place. An empty object for the list files.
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

// Writes the whole file through settings_file_write (settings_backup_copies kept).
// False without a settings folder, with an empty name or when nothing was written.
bool settings_save(const QString& file_name, const nlohmann::ordered_json& config_datas);
// Changes one key that the file or its defaults already have and saves the
// file; an unknown key is never created, and nothing is written then.
void settings_save_value(const QString& file_name, const QString& key_name, const nlohmann::ordered_json& value);
// Creates every missing settings file from its defaults, and the default room
// favourites "room_config_<code>" of every language. Nothing without a settings folder.
void settings_verifications();

// Every file the program keeps in its settings folder (the .ini files, the
// attribute order) is read and written by the two calls below, so that what
// the user stored is never lost behind their back.


enum class SettingsFileState {
    Missing,   // no file: the defaults apply
    Read,      // *bytes hold the content
    SetAside,  // unusable, moved into the backup folder: the defaults apply
    Unusable,  // unusable and still in place: the defaults apply, no save replaces it
};
// Reads a file of the settings folder (its full path). A file that is no
// regular file (a folder, a pipe), cannot be read, holds more than
// settings_max_bytes or that usable refuses (with a reason) is moved into
// "<settings folder>backup/<name> - unreadable<extension>" (" - unreadable 2"
// and so on when taken), and the user is told, naming it, what it holds and
// where its copy went; with a log line naming the calling function. When it
// cannot be moved it stays where it is, no save replaces it in this session
// while it is there, and the user is told so once.
SettingsFileState settings_file_read(const QString& path, QByteArray* bytes,
                                     const std::function<bool(const QByteArray&, QString*)>& usable = {},
                                     const char* function = "settings_file_read");
// False for a file that could neither be read nor set aside this session
// (until it is gone).
bool settings_file_replaceable(const QString& path);
// Replaces a file of the settings folder whole, atomically, after a rotating
// backup of the previous one (backups copies kept). Never replaces a file
// that could not be read nor set aside, nor one whose backup failed (the
// backup told the user); something in the way that is no regular file is
// set aside first as settings_file_read does. False with the path and the
// reason in *error when nothing was written.
bool settings_file_write(const QString& path, const QByteArray& bytes, int backups, QString* error = nullptr);
// What a settings file keeps, in a few translated words for the user
// ("modèles d'attributs" for "model_config"); its base name is given.
QString settings_file_subject(const QString& base_name);

// Tells the user, once per file and texts this session, which texts of a
// settings file (its full path) were not read for bytes that are not UTF-8
// or the escape of a lone surrogate, naming each one's place and bytes: their defaults apply, the other values
// of the file are kept. Nothing for an empty list.
void settings_tell_unreadable_texts(const QString& path, const QList<platform::JsonRefusedText>& refused);

// Tells the user, before a save, which entries the reading of a settings
// file could not use and the save will therefore leave out (each named as
// the user knows it); nothing for an empty list.
void settings_tell_dropped(const QString& base_name, const QStringList& dropped);

// The file form: 2-space indent, key order, non-ASCII as it is, no final newline.
QByteArray settings_dump(const nlohmann::ordered_json& datas);
