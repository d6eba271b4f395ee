#pragma once
// The vocabulary every module of the program shares: edition flags and names,
// element codes, item roles, columns, attribute kinds and defaults, formula
// tables, units and the shared name lists. All constant but the name lists.
#include <QString>
#include <QStringList>

// Edition flags and names, fixed at build time.
inline constexpr bool special_version = true;
inline constexpr bool help_mode = false;
inline constexpr bool debug = false;
inline constexpr bool debug_tooltips = false;
inline const QString application_version = special_version ? QStringLiteral("2025.0.2.100")
                                                           : QStringLiteral("2025.0.3.00");
inline const QString application_name = QStringLiteral("Tectora - Quillon");
inline const QString application_title = QStringLiteral("Tectora - Quillon Editor");
inline constexpr int first_tectora_version_int = 2022;
