#pragma once
// The default room favourites of one interface language.
#include <QString>

#include <nlohmann/json.hpp>

// Room name to the six attribute numbers "231", "232", "233", "235", "264",
// "266" (in that order) and their default texts, rooms in table order; the
// factors are formatted for the Tectora version. The language is an upper-case
// code of the room tables; an unknown code (or a lower-case one) gives an
// empty object. A malformed row of room_config_list leaves its room out.
nlohmann::ordered_json get_room_defaut_dict(const QString& language,
                                            const QString& tectora_version = QStringLiteral("2024"));
