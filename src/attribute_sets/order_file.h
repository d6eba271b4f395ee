#pragma once
// The custom attribute order on disk, without widgets: the order file
// "<settings folder>order_config.csv" (one line of attribute numbers joined
// by ", "), the attribute list files exported and imported in the same form,
// and the order window's settings file "order_setting".
#include <QPair>
#include <QString>
#include <QStringList>

// "<settings folder>order_config.csv"; empty without a settings folder.
QString order_config_path();

// The list of an order or attribute list file (order_list_from_text on its
// text, whatever its encoding); empty when the file is missing, unreadable,
// holds no comma or no piece that is a number.
QStringList order_read_config_action(const QString& path);
// The saved custom order: the order file's list when the file exists (empty
// when it holds no list), else the default order; an order file that cannot
// be read is set aside as settings files are (settings_file_read).
QStringList order_read_config();
// Writes the custom order as the order file, as settings files are written
// (settings_file_write, backup_copies kept). False with the reason in *error.
bool order_save_config_list(const QStringList& list, QString* error = nullptr);

// Writes the list as one line to path, after copying an existing file of
// that name into "backup/" beside it (backup_copies numbered copies; a
// failed backup is reported by the backup and does not stop the write).
// False with the reason in *error when the write failed; the file on disk
// is then as it was.
bool order_write_list(const QString& path, const QStringList& list, QString* error = nullptr);

// The order window's settings, each key read over its own default.
struct OrderSettings {
    int width = 544;
    int height = 600;
    bool ismaximized_on = false;
    QString path_import;
    QString path_export;
    int other = 0;  // rule for the other attributes: 0 number asc, 1 number desc, 2 name asc, 3 name desc
};

// "order_setting" with the window's defaults for missing keys and for values
// of the wrong type ("other" outside 0-3 included).
OrderSettings order_settings_read();
// Reads "order_setting" as it is, sets the window's keys and writes it back
// (keys of others survive). False when nothing could be written.
bool order_settings_save(const OrderSettings& settings);

// The panel's sort order and column for a rule: (0, 0), (1, 0), (0, 1) or (1, 1).
QPair<int, int> order_rule_sort(int other);
