#pragma once
// The settings files of the settings folder and their default contents.
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

// Names of the settings files ("<settings folder><name>.ini").
inline const QString app_setting_file = QStringLiteral("app_setting");
inline const QString attribute_setting_file = QStringLiteral("attribute_setting");
inline const QString attribute_config_file = QStringLiteral("attribute_config");
inline const QString cat_list_file = QStringLiteral("cat_open_list");
inline const QString recent_config_file = QStringLiteral("recent_config");
inline const QString formula_setting_file = QStringLiteral("formula_setting");
inline const QString formula_fav_setting_file = QStringLiteral("formula_fav_setting");
inline const QString formula_fav_config_file = QStringLiteral("formula_fav_config");
inline const QString help_setting_file = QStringLiteral("help_setting");
inline const QString library_setting_file = QStringLiteral("library_setting");
inline const QString library_config_file = QStringLiteral("library_config");
inline const QString library_synchro_setting_file = QStringLiteral("library_synchro_setting");
inline const QString library_synchro_config_file = QStringLiteral("library_synchro_config");
inline const QString model_setting_file = QStringLiteral("model_setting");
inline const QString model_config_file = QStringLiteral("model_config");
inline const QString number_setting_file = QStringLiteral("number_setting");
inline const QString replace_setting_file = QStringLiteral("replace_setting");
inline const QString structure_setting_file = QStringLiteral("structure_setting");
inline const QString unit_list_file = QStringLiteral("unit_list");
inline const QString search_setting_file = QStringLiteral("search_setting");
inline const QString update_setting_file = QStringLiteral("update_setting");
inline const QString update_config_file = QStringLiteral("update_config");
inline const QString vob_setting_file = QStringLiteral("vob_setting");
inline const QString warning_setting_file = QStringLiteral("warning_setting");

// Files kept outside the defaults table: the attribute order window's
// settings (its owners apply the defaults key by key) and the custom
// attribute order, "<settings folder>order_config.csv".
inline const QString order_setting_file = QStringLiteral("order_setting");
inline const QString order_config_file = QStringLiteral("order_config");
// 207, four common attributes, then the first member of the filling, layer and room groups.
inline const QStringList order_config_datas = {"207", "120", "202", "209", "110", "118", "141", "231"};

// The defaults table: file name to default content, 24 files in order. The
// search paths default to the export folder and the language to the default
// interface language, so the table is built on each call.
nlohmann::ordered_json settings_names();
// The default content of one file; null for a name outside the table.
nlohmann::ordered_json settings_defaults(const QString& file_name);
