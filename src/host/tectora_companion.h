#pragma once
// The companion attribute manager (Tectora - Orvane): the titles and choices
// its users gave to attributes, read from its SQLite database once at start,
// and the attribute tooltips that show them beside the host's definition.
#include <QString>
#include <QStringList>

// Title and choices of one attribute in the companion's database.
struct OrvAttribute {
    QString title;
    QStringList choices;
};

// Where the companion keeps its database path: the settings store's organisation,
// application and value name.
inline const QString orv_settings_organisation = QStringLiteral("Tectora - Orvane");
inline const QString orv_settings_application = QStringLiteral("Settings");
inline const QString orv_settings_database_key = QStringLiteral("chemin_bdd");
// The companion's database path from its settings, empty when it names none
// or when anything but a regular file stands in the settings' place (which
// is then logged and left as it is).
QString orv_database_path();

// The dashed line that separates the parts of a tooltip (34 "-").
QString tooltip_dashed_line();
// The key padded with zeros to two characters after any sign ("1" gives
// "01", "R" gives "0R", "-1" stays).
QString tooltip_key_padded(const QString& key);
// The closing line of a list of which count entries are not shown; empty
// when count is 0.
QString tooltip_more_line(int count);
