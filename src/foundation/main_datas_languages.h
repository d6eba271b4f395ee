#pragma once
// The interface languages and their names in Tectora's files, and the room
// vocabulary of the room group (231, 232, 233, 235, 264, 266) per language.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "foundation/main_datas.h"

// Interface language code (FR, EN, ...) to the suffix of Tectora's
// language-specific definition files ("_fr.xml"); a code is an interface
// language exactly when it is a key here. Order FR, EN, DE, IT, ES, HR, RO, RU, CS, SL, SK.
extern const OrderedTable<QString> dict_langues;
// Code to the language's own name, in the order of the language menu (by code).
extern const OrderedTable<QString> language_title;
// Code to the Windows language identifier (as text); order as dict_langues.
extern const OrderedTable<QString> language_code;
// Code to Tectora's three-letter file-name code ("fra"); order as dict_langues.
extern const OrderedTable<QString> language_extension_3;
// Tectora's three-letter language or country code back to a two-letter code.
extern const OrderedTable<QString> language_icons;

// The default interface language, computed once from the user's locale.
const QString& language_default();
// The rule behind language_default for one locale name ("fr_FR"): the first
// code of language_code found in the upper-cased name, else the edition's default.
QString language_default_for_locale(const QString& locale_name);

// The locale of an interface language code ("SK": Slovak of Slovakia), whose
// month and day names, dates and Qt's own texts the windows show.
QLocale interface_locale(const QString& code);
// A date and time as the interface language writes them for a person: its own
// short date with the year in full, and the time to the second.
QString interface_date_time(const QDateTime& date, const QString& code);

// Room group.
extern const QStringList room_attributes_list;  // "231", "235", "232", "266", "233", "264"
inline const QString room_config_file = QStringLiteral("room_config");

// Rows of translation_room, named for the room dialog's quick-select buttons.
inline constexpr int aeration_index = 0;
inline constexpr int air_frais_index = 1;
inline constexpr int bain_index = 2;
inline constexpr int balcon_index = 3;
inline constexpr int bureau_index = 4;
inline constexpr int chauffage_index = 5;
inline constexpr int comble_index = 6;
inline constexpr int couloir_index = 7;
inline constexpr int cour_index = 8;
inline constexpr int debarras_index = 9;
inline constexpr int escalier_index = 10;
inline constexpr int hall_index = 11;
inline constexpr int loggias_index = 12;
inline constexpr int sejour_index = 13;

inline constexpr int translation_room_count = 14;
inline constexpr int translation_231_count = 6;
inline constexpr int translation_232_count = 3;
inline constexpr int translation_233_count = 4;
inline constexpr int translation_235_count = 18;

// Per language (order FR, EN, DE, IT, ES, HR, RO, RU, CS, SL, SK).
extern const OrderedTable<QStringList> translation_room;       // 14 room names
extern const OrderedTable<QStringList> translation_231;        // room enclosure codes
extern const OrderedTable<QStringList> translation_232;        // surface type codes
extern const OrderedTable<QStringList> translation_232_combo;  // labels of the 232 codes
extern const OrderedTable<QStringList> translation_233;        // living-area type codes
extern const OrderedTable<QStringList> translation_235;        // use category codes

// Default choice of each room (rows as translation_room): the positions in the
// 231, 232, 233 and 235 code lists (whole numbers), then the 264 and 266 factors.
inline constexpr int room_config_count = 14;
inline constexpr int room_sub_config_count = 6;
inline constexpr int room_config_index_231 = 0;
inline constexpr int room_config_index_232 = 1;
inline constexpr int room_config_index_233 = 2;
inline constexpr int room_config_index_235 = 3;
inline constexpr int room_config_index_264 = 4;
inline constexpr int room_config_index_266 = 5;
extern const QList<QVariantList> room_config_list;
