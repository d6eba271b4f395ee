#include "foundation/tools_settings.h"

#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_backup.h"
#include "foundation/tools_rooms.h"
#include "foundation/main_datas.h"
#include "foundation/tools_message.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/json_read.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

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

struct ToolsTr {
    Q_DECLARE_TR_FUNCTIONS(tools)
};

// The settings files found unusable this session that could not be moved
// aside: no save replaces them. And the files the user was told about, once
// each. Settings are read from reader threads too.
struct SettingsFileMarks {
    QMutex mutex;
    QSet<QString> kept;
    QSet<QString> told;
    QSet<QString> told_texts;  // a file and the texts refused in it
};

SettingsFileMarks& marks()
{
    static SettingsFileMarks instance;
    return instance;
}

QString mark_key(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// Moves a file that cannot be used into the backup folder under its own name
// followed by " - unreadable", so that it is not met again at every start and
// the user still has it. The copy's path, or empty (the file left in place)
// when it cannot be moved: a link or a special file is left as it is, and
// nothing goes through a link standing for the backup folder.
QString set_aside(const QString& path, const char* function)
{
    const QFileInfo info(path);
    const QString folder = backup_folder_in(tqe_settings_path());
    QString error;
    if (!platform::make_own_folder(folder, &error)) {
        platform::log_line({"outils", function, path + " : cannot be set aside : " + error});
        return QString();
    }
    const QString name = info.completeBaseName();
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString target = folder + name + QStringLiteral(" - unreadable") + extension;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = folder + name + QStringLiteral(" - unreadable %1").arg(n) + extension;
    if (!platform::rename_own_file(path, target, &error)) {
        platform::log_line({"outils", function, path + " : cannot be set aside : " + error});
        return QString();
    }
    platform::log_line({"outils", function, path + " set aside as " + target});
    return target;
}

// Tells the user that a settings file could not be read and where its copy
// went, or, once per file, that it stays where it is, not to be replaced.
void tell_unusable(const QString& path, const QString& why, const QString& copy)
{
    if (copy.isEmpty()) {
        SettingsFileMarks& m = marks();
        QMutexLocker lock(&m.mutex);
        if (m.told.contains(mark_key(path)))
            return;
        m.told.insert(mark_key(path));
    }
    const QString file = QFileInfo(path).fileName();
    QString text = ToolsTr::tr("Le fichier de réglages « %1 » (%2) n'a pas pu être lu : ses valeurs par défaut sont "
                            "utilisées.")
                       .arg(file, settings_file_subject(QFileInfo(path).completeBaseName()));
    if (!copy.isEmpty())
        text += QLatin1Char('\n') + ToolsTr::tr("Le fichier a été mis de côté sous :") + QLatin1Char('\n') + copy;
    else
        text += QLatin1Char('\n')
                + ToolsTr::tr("Il n'a pas pu être mis de côté : il reste à sa place et ne sera pas remplacé.");
    MessageOptions options;
    options.icone_avertissement = true;
    options.details = path + QStringLiteral(" : ") + why;
    afficher_message(application_title, text, options);
}

// A settings file that cannot be used: set aside and the user told; kept
// from every save when it cannot be moved. True when it was moved.
bool give_up_file(const QString& path, const QString& why, const char* function)
{
    platform::log_line({"outils", function, path + " : " + why});
    const QString copy = set_aside(path, function);
    if (copy.isEmpty()) {
        SettingsFileMarks& m = marks();
        QMutexLocker lock(&m.mutex);
        m.kept.insert(mark_key(path));
    }
    tell_unusable(path, why, copy);
    return !copy.isEmpty();
}

// The file's JSON value; null when it is missing. A file that cannot be
// used (no regular file, unreadable, not JSON, nested too deep, or not of
// its defaults' kind) is given up (see settings_file_read) and its defaults
// written in its place; they are the value then.
json read_settings_file(const QString& file_name, const char* function)
{
    if (tqe_settings_path().isEmpty() || file_name.isEmpty())
        return json();
    const json defaults = settings_defaults(file_name);
    json value;
    QList<platform::JsonRefusedText> refused;
    const auto usable = [&](const QByteArray& bytes, QString* why) {
        value = platform::parse_json(bytes, why, platform::json_max_depth, &refused);
        if (value.is_discarded())
            return false;
        if (defaults.is_array() ? value.is_array() : value.is_object())
            return true;
        *why = defaults.is_array() ? ToolsTr::tr("ce n'est pas une liste JSON")
                                   : ToolsTr::tr("ce n'est pas un objet JSON");
        return false;
    };
    QByteArray bytes;
    switch (settings_file_read(settings_file_path(file_name), &bytes, usable, function)) {
    case SettingsFileState::Read:
        // Only the texts that are not UTF-8 (or name a lone surrogate) are left out: their defaults apply.
        settings_tell_unreadable_texts(settings_file_path(file_name), refused);
        return value;
    case SettingsFileState::SetAside:
        // Names without defaults (the room favourites) are made again at the next start.
        if (defaults.is_null())
            return json();
        settings_save(file_name, defaults);
        return defaults;
    default:
        return json();
    }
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

QString settings_file_subject(const QString& base_name)
{
    if (base_name == model_config_file)
        return ToolsTr::tr("modèles d'attributs");
    if (base_name.startsWith(room_config_file + QLatin1Char('_'), Qt::CaseInsensitive))
        return ToolsTr::tr("favoris de pièces");
    if (base_name == formula_fav_config_file)
        return ToolsTr::tr("favoris de formules");
    if (base_name == library_config_file)
        return ToolsTr::tr("liste des bibliothèques");
    if (base_name == order_config_file)
        return ToolsTr::tr("ordre des attributs");
    if (base_name == search_setting_file)
        return ToolsTr::tr("options de recherche");
    if (base_name == attribute_config_file)
        return ToolsTr::tr("attributs favoris");
    if (base_name == cat_list_file || base_name == recent_config_file)
        return ToolsTr::tr("catalogues récents");
    if (base_name == unit_list_file)
        return ToolsTr::tr("unités proposées");
    if (base_name == warning_setting_file)
        return ToolsTr::tr("réponses mémorisées");
    if (base_name == library_synchro_config_file || base_name == update_config_file)
        return ToolsTr::tr("derniers choix d'une fenêtre");
    return ToolsTr::tr("réglages d'une fenêtre");
}

void settings_tell_unreadable_texts(const QString& path, const QList<platform::JsonRefusedText>& refused)
{
    if (refused.isEmpty())
        return;
    QStringList lines;
    for (const platform::JsonRefusedText& text : refused)
        lines.append(text.is_key ? text.place : text.place + QStringLiteral(" : ") + platform::shown_bytes(text.bytes));
    {
        SettingsFileMarks& m = marks();
        QMutexLocker lock(&m.mutex);
        const QString key = mark_key(path) + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
        if (m.told_texts.contains(key))
            return;
        m.told_texts.insert(key);
    }
    platform::log_line({"outils", "settings_tell_unreadable_texts", path + " : " + lines.join(QStringLiteral(" | "))});
    const QFileInfo info(path);
    MessageOptions options;
    options.icone_avertissement = true;
    afficher_message(application_title,
                     ToolsTr::tr("Le fichier de réglages « %1 » (%2) contient des textes qui ne sont pas en UTF-8 : "
                                 "ils ne sont pas lus et leurs valeurs par défaut sont utilisées, les autres valeurs "
                                 "du fichier sont gardées.")
                             .arg(info.fileName(), settings_file_subject(info.completeBaseName()))
                         + QLatin1Char('\n') + lines.join(QLatin1Char('\n')),
                     options);
}

void settings_tell_dropped(const QString& base_name, const QStringList& dropped)
{
    if (dropped.isEmpty())
        return;
    platform::log_line({"outils", "settings_tell_dropped", base_name + " : " + dropped.join(QStringLiteral(" | "))});
    MessageOptions options;
    options.icone_avertissement = true;
    options.details = dropped.join(QLatin1Char('\n'));
    options.afficher_details = true;
    afficher_message(application_title,
                     ToolsTr::tr("Ces entrées du fichier de réglages « %1 » (%2) ne peuvent pas être lues : elles ne "
                                 "seront pas gardées à l'enregistrement.")
                         .arg(base_name + QStringLiteral(".ini"), settings_file_subject(base_name)),
                     options);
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
    QString error;
    if (!settings_file_write(settings_file_path(file_name), settings_dump(config_datas), settings_backup_copies, &error)) {
        platform::log_line({"outils", "settings_save", error});
        return false;
    }
    return true;
}

SettingsFileState settings_file_read(const QString& path, QByteArray* bytes,
                                     const std::function<bool(const QByteArray&, QString*)>& usable,
                                     const char* function)
{
    bytes->clear();
    QString why;
    platform::FileReadError kind = platform::FileReadError::None;
    if (!platform::read_regular_file(path, settings_max_bytes, bytes, &why, &kind)) {
        if (kind == platform::FileReadError::Missing)
            return SettingsFileState::Missing;
    } else if (!usable || usable(*bytes, &why)) {
        return SettingsFileState::Read;
    }
    bytes->clear();
    return give_up_file(path, why, function) ? SettingsFileState::SetAside : SettingsFileState::Unusable;
}

bool settings_file_replaceable(const QString& path)
{
    SettingsFileMarks& m = marks();
    QMutexLocker lock(&m.mutex);
    return !m.kept.contains(mark_key(path));
}

bool settings_file_write(const QString& path, const QByteArray& bytes, int backups, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = path + QStringLiteral(" : ") + why;
        return false;
    };
    const QFileInfo info(path);
    if (!settings_file_replaceable(path)) {
        if (info.exists() || info.isSymLink())
            return fail(ToolsTr::tr("non remplacé : il n'a pu être ni lu ni mis de côté"));
        // Gone since: nothing of the user's is left there to lose.
        SettingsFileMarks& m = marks();
        QMutexLocker lock(&m.mutex);
        m.kept.remove(mark_key(path));
        m.told.remove(mark_key(path));
    }
    if (info.exists() && !platform::is_regular_file(path)) {
        // Never read, so never backed up: set aside whole, as an unreadable file is.
        if (!give_up_file(path, platform::not_regular_file_reason(path), "settings_save"))
            return fail(
                ToolsTr::tr("non remplacé : ce n'est pas un fichier ordinaire et il n'a pas pu être mis de côté"));
    } else if (info.exists()) {
        const QString folder = info.absolutePath() + QLatin1Char('/');
        const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
        // Replaced only once its content is safe in the backups: its own message told the user why not.
        if (!make_backup(folder, info.fileName(), extension, backup_folder_in(folder), false, backups, nullptr,
                         platform::FolderRights::Umask))
            return fail(ToolsTr::tr("non remplacé : sa sauvegarde a échoué"));
    }
    QString why;
    if (!platform::write_file_atomic(path, bytes, &why))
        return fail(why);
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
