#pragma once
// The default room favourites of one interface language, and where the
// favourites file of a language lies.
#include "foundation/host_versions.h"

#include <QString>

#include <nlohmann/json.hpp>

// Room name to the six attribute numbers "231", "232", "233", "235", "264",
// "266" (in that order) and their default texts, rooms in table order; the
// factors are formatted for the Tectora version. The language is an upper-case
// code of the room tables; an unknown code (or a lower-case one) gives an
// empty object. A malformed row of room_config_list leaves its room out.
nlohmann::ordered_json get_room_defaut_dict(const QString& language,
                                            const QString& tectora_version = host_fallback_version());

// The base name under which the room favourites of a language lie in the
// settings folder: "room_config_<code in lower case>" when that file exists,
// else another spelling of the same name (a file made elsewhere under the
// upper-case code, "room_config_FR.ini"), the first in name order. Empty
// when there is none, or no settings folder.
QString room_config_stored_name(const QString& language);
