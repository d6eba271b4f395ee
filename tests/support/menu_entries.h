#pragma once
// A menu's entries as texts, for tests that compare what a menu shows.
#include <QStringList>

class QAction;
class QMenu;

namespace testsupport {

// One text per entry: "----" for separators, "# <text>" for title rows (markup
// and the dashes around the title dropped), "<text> [off]" for entries that are
// off and, with submenus marked, "<text> >" for entries carrying a submenu.
QStringList menu_entries(const QMenu* menu, bool mark_submenus = false);

// The entries a user reads in a menu: separators and entries without text
// left out, an entry carrying a submenu by the submenu's title.
QStringList menu_titles(const QMenu* menu);

// The first entry with that text, in the menu or its submenus; null when none.
QAction* find_menu_entry(const QMenu* menu, const QString& text);

}  // namespace testsupport
