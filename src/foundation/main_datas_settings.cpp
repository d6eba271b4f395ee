/*
 * Builds the default content of the settings files as one JSON object keyed by file name, and
 * hands out the whole of it or a copy of one entry. settings_defaults calls settings_names and
 * looks the name up, so even a single lookup costs a build of the full table. Nothing is kept
 * between calls, so a caller may change what it gets without touching later results. The keys are
 * literals that have to match the name constants of the header, and the ordered JSON type keeps
 * them in the order written here.
 */
#include "foundation/main_datas_settings.h"

#include "foundation/database_kinds.h"
#include "foundation/host_versions.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"

using json = nlohmann::ordered_json;

// A braced list becomes an object when every element is itself a pair that begins with a string,
// and an array otherwise: {{"height", 600}, {"width", 800}} is an object with two keys, while
// {"83", "207"} stays an array of two strings. Values keep the type they are written with, so
// "209" is text and 0 a number.
json settings_names()
{
    // Fetched once for both search paths below. toStdString gives UTF-8, the encoding the JSON
    // library expects of its strings.
    const std::string export_path = tqe_export_path().toStdString();
    json table = json::object();

    table["app_setting"] = {
        {"actionbar_size", "2"}, {"attributes_order", 0}, {"attributes_order_col", 0},
        {"attributes_order_custom", false}, {"brackets_color_on", true}, {"description_show", true},
        {"height", 875}, {"ismaximized_on", false}, {"language", language_default().toStdString()},
        {"message", ""}, {"search_recent", json::array()}, {"path_catalog", ""}, {"path_catalog_tpx", ""},
        {"path_catalog_import", ""}, {"path_catalog_open", ""}, {"path_catalog_prj", ""},
        {"path_catalog_save", ""}, {"path_message", ""}, {"path_icons", ""}, {"posx", 0}, {"posy", 0},
        {"tab_index", 0}, {"width", 1275},
    };
    table["attribute_setting"] = {
        {"height", 600}, {"ismaximized_on", false}, {"order", 0}, {"order_col", 0}, {"path_bitmap_area", ""},
        {"path_export", ""}, {"path_import", ""}, {"path_surface", ""}, {"width", 800},
    };
    table["attribute_config"] = {
        {"material", {"110", "118", "120", "141", "202", "209", "335", "506", "684"}},
        {"component", {"96", "120", "202", "209", "267"}},
        {"formula", {"99", "220", "221", "222", "223", "229"}},
    };
    // The empty array is spelled out, as are the empty objects below: bare empty braces would give
    // null, which settings_defaults keeps for an unknown name.
    table["cat_open_list"] = json::array();
    table["recent_config"] = {{"etc", true}, {"std", true}, {"demo", true}, {"other", true}};
    // The years come after the four fixed keys, in the order of the list. A year met twice sets
    // the same key again and adds no second entry.
    for (const QString& year : host_recent_years())
        table["recent_config"][year.toStdString()] = true;
    // The braces around a single value matter: finishing_layer_select is an array holding "0", not
    // the string "0".
    table["formula_setting"] = {
        {"font_height", 13}, {"height", 600}, {"ismaximized_on", false}, {"path_export", ""}, {"path_import", ""},
        {"order", 0}, {"order_col", 0}, {"function_height", 500}, {"function_ismaximized_on", false},
        {"function_order", 0}, {"function_order_col", 0}, {"function_select", ""}, {"function_width", 500},
        {"finishing_attribute_select", "209"}, {"finishing_layer_select", {"0"}}, {"finishing_select", 0},
        {"trade_height", 500}, {"trade_ismaximized_on", false}, {"trade_order", 0}, {"trade_order_col", 0},
        {"trade_select", ""}, {"trade_width", 500}, {"object_height", 500}, {"object_ismaximized_on", false},
        {"object_order", 0}, {"object_order_col", 0}, {"object_select", ""}, {"object_width", 500}, {"width", 800},
    };
    table["formula_fav_setting"] = {
        {"height", 600}, {"ismaximized_on", false}, {"formula_name", ""}, {"path_export", ""},
        {"path_import", ""}, {"tab_index", 0}, {"width", 800},
    };
    table["formula_fav_config"] = json::object();
    table["help_setting"] = {{"height", 800}, {"ismaximized_on", false}, {"current_article", ""}, {"width", 600}};
    table["library_setting"] = {
        {"category", 0}, {"height", 600}, {"ismaximized_on", false}, {"order", 0}, {"order_col", 1},
    };
    // The folders remembered for the kinds of databases: none at first.
    for (const QString& key : remembered_folder_keys())
        table["library_setting"][key.toStdString()] = "";
    // These three are assigned after the loop so that they follow the folder keys; put in the list
    // above, they would come before them.
    table["library_setting"]["tab_index"] = 0;
    table["library_setting"]["title"] = "";
    table["library_setting"]["width"] = 800;
    table["library_config"] = json::object();
    table["library_synchro_setting"] = {
        {"height", 600}, {"ismaximized_on", false}, {"path_import", ""}, {"path_export", ""},
        {"creation", true}, {"width", 400},
    };
    // The synchronisation dialog reads and writes this selection record under these keys.
    table["library_synchro_config"] = {
        {"folders_list", {"207"}}, {"materials_list", {"207"}}, {"components_list", {"207"}},
    };
    table["model_setting"] = {
        {"height", 600}, {"clipboard", json::array()}, {"ismaximized_on", false}, {"path_export", ""},
        {"path_import", ""}, {"tab_index", 0}, {"width", 800},
    };
    table["model_config"] = {
        {"Material",
         {{"icon", ":/Images/material.png"}, {"order", 0}, {"order_col", 0}, {"type", "material"},
          {"attributes", {"120", "202"}}}},
        {"Component",
         {{"icon", ":/Images/component.png"}, {"order", 0}, {"order_col", 0}, {"type", "component"},
          {"attributes", {"120", "202", "267"}}}},
    };
    table["number_setting"] = {
        {"height", 500}, {"ismaximized_on", false}, {"width", 500}, {"number", 1}, {"description", true},
        {"separator", "|"},
    };
    table["replace_setting"] = {
        {"height", 600}, {"ismaximized_on", false}, {"width", 450}, {"replace_by", ""}, {"ele_type", "Material"},
        {"attribute", "83"}, {"attributes_list", {"83", "207"}},
    };
    table["structure_setting"] = {{"height", 600}, {"ismaximized_on", false}, {"width", 800}};
    // The entry itself is an array, as cat_open_list is, so code walking the table cannot take
    // each entry for an object.
    table["unit_list"] = {"m³", "m²", "m", "Pcs", "kg"};
    // The key ele_type holds four booleans here but a single string in replace_setting, so the two
    // entries are not interchangeable.
    table["search_setting"] = {
        {"attributes_list", {"83", "207"}}, {"ele_type", {true, true, true, true}}, {"path_export", export_path},
        {"path_import", export_path}, {"search_case", false}, {"search_mode", 0}, {"search_number", "83"},
        {"search_option", 0},
    };
    table["update_setting"] = {
        {"height", 500}, {"ismaximized_on", false}, {"catalog", ""}, {"search", ""}, {"order", 0}, {"width", 400},
    };
    table["update_config"] = json::object();
    table["vob_setting"] = {
        {"filter", 0}, {"height", 500}, {"ismaximized_on", false}, {"order", 0}, {"order_col", 0}, {"save", ""},
        {"splitter", 75}, {"width", 400},
    };
    table["warning_setting"] = {{"attributes_update", 0}, {"catalogs_updated", 0}, {"hierarchy_delete_item", 0}};
    return table;
}

json settings_defaults(const QString& file_name)
{
    const json table = settings_names();
    // The match is exact, on the bare name without ".ini". find is used because operator[] on a
    // const object requires the key to exist.
    const auto it = table.find(file_name.toStdString());
    // Null means only that the name is unknown: "update_config" gives an empty object,
    // "order_setting" gives null. The value is returned as a copy, since the table ends with this
    // call.
    return it == table.end() ? json() : *it;
}
