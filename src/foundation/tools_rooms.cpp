/*
 * Builds the default room settings of a language as JSON and finds the stored room file that
 * belongs to a language. The defaults come from rows of indexes and factors, which are checked
 * against the language's code tables before they are used to read them. An unknown language or an
 * incomplete table gives an empty object, while a bad row costs only that row. The two functions
 * do not depend on each other.
 */
#include "foundation/tools_rooms.h"

#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"
#include "foundation/tools_format.h"
#include "platform/log.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A text or a bool is refused although toInt() would convert it, so a "3" stored as text makes its
// row bad instead of passing as an index.
bool is_whole(const QVariant& v)
{
    switch (v.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool is_decimal(const QVariant& v)
{
    return v.userType() == QMetaType::Double || v.userType() == QMetaType::Float || is_whole(v);
}

std::string utf8(const QString& s)
{
    return s.toStdString();
}

}  // namespace

nlohmann::ordered_json get_room_defaut_dict(const QString& language, const QString& tectora_version)
{
    nlohmann::ordered_json rooms = nlohmann::ordered_json::object();
    // Tested up front because value() gives an empty list for a missing language without any sign
    // of it.
    if (!translation_room.contains(language) || !translation_231.contains(language)
        || !translation_232.contains(language) || !translation_233.contains(language)
        || !translation_235.contains(language)) {
        platform::log_line({"tools", "get_room_defaut_dict", "unknown language : " + language});
        return rooms;
    }

    const QStringList names = translation_room.value(language);
    const QStringList codes_231 = translation_231.value(language);
    const QStringList codes_232 = translation_232.value(language);
    const QStringList codes_233 = translation_233.value(language);
    const QStringList codes_235 = translation_235.value(language);
    if (names.size() != translation_room_count || codes_231.size() != translation_231_count
        || codes_232.size() != translation_232_count || codes_233.size() != translation_233_count
        || codes_235.size() != translation_235_count) {
        platform::log_line({"tools", "get_room_defaut_dict", "incomplete tables : " + language});
        return rooms;
    }

    const QStringList* lists[4] = {&codes_231, &codes_232, &codes_233, &codes_235};
    for (int r = 0; r < translation_room_count && r < room_config_list.size(); ++r) {
        const QVariantList& row = room_config_list.at(r);
        bool valid = row.size() == room_sub_config_count;
        // Column c is checked against lists[c], so the indexes for 231, 232, 233 and 235 used
        // below must be 0 to 3 in this order. Testing valid first keeps a row of the wrong length
        // from being indexed.
        for (int c = 0; valid && c < 4; ++c)
            valid = is_whole(row.at(c)) && row.at(c).toInt() >= 0 && row.at(c).toInt() < lists[c]->size();
        valid = valid && is_decimal(row.at(room_config_index_264)) && is_decimal(row.at(room_config_index_266));
        if (!valid) {
            platform::log_line({"tools", "get_room_defaut_dict", "bad room row : " + QString::number(r)});
            continue;
        }
        auto factor = [&](int column) {
            // 17 significant digits preserve a double exactly: 0.1 becomes "0.10000000000000001",
            // and format_float_value then gives it its final form.
            return utf8(format_float_value(QString::number(row.at(column).toDouble(), 'g', 17), tectora_version));
        };
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        values["231"] = utf8(codes_231.at(row.at(room_config_index_231).toInt()));
        values["232"] = utf8(codes_232.at(row.at(room_config_index_232).toInt()));
        values["233"] = utf8(codes_233.at(row.at(room_config_index_233).toInt()));
        values["235"] = utf8(codes_235.at(row.at(room_config_index_235).toInt()));
        values["264"] = factor(room_config_index_264);
        values["266"] = factor(room_config_index_266);
        // The room's name is the key, so a later row with the same name replaces the earlier
        // values.
        rooms[utf8(names.at(r))] = values;
    }
    return rooms;
}

QString room_config_stored_name(const QString& language)
{
    const QString folder = tqe_settings_path();
    if (folder.isEmpty() || language.isEmpty())
        return QString();
    const QString canonical = room_config_file + QLatin1Char('_') + language.toLower();
    const QString extension = QStringLiteral(".ini");
    // The lower-case spelling wins when it exists; the folder is listed only without it.
    if (QFileInfo(folder + canonical + extension).isFile())
        return canonical;
    // Windows names one file whatever the case; here a file written under
    // another spelling is still the language's favourites.
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries) {
        // Returns the stem as spelled on disk, so that adding ".ini" names the real file:
        // "X_FR.ini" gives "X_FR". The extension itself must be in lower case, and among several
        // spellings the first in name order is taken.
        if (entry.endsWith(extension) && entry.compare(canonical + extension, Qt::CaseInsensitive) == 0)
            return entry.left(entry.size() - extension.size());
    }
    return QString();
}
