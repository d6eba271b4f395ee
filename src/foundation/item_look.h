#pragma once
// The fonts of catalog items and of the rows of the host's lists: the only
// part of the program's look that models need, without any widget.
#include <QFont>
#include <QString>

class QStandardItem;

// The program's font family ("Segoe UI" is asked for; the system falls back).
inline const QString look_font_family = QStringLiteral("Segoe UI");

// A font "Segoe UI" 10, bold or italic as asked.
QFont qstandarditem_font(bool bold = false, bool italic = false);
// Sets "Segoe UI" 10 on the item's own font, adding bold or italic when asked
// (a style the font already has stays). Returns the item.
QStandardItem* get_look_qs(QStandardItem* item, bool bold = false, bool italic = false);
