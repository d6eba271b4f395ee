#pragma once
// The favourites menu of the formula fields (formula editor and formula row
// of the attributes panel): the stored formulas grouped by family, read
// afresh from formula_fav_config at each opening, an entry per family that
// stores the field's formula there, and the entry that opens the favourites
// manager. Each field owns the operations; these helpers build the menu and
// make the file changes they share.
#include <QPoint>
#include <QString>

#include <functional>

class FormulaFavorite;
class MyContextMenu;
class QMenu;
class QWidget;
class TectoraDatas;

namespace formula_favorite_menu {

// What a field gives the menu.
struct MenuActions {
    std::function<void()> open_manager;              // null: the entry is off
    std::function<void(const QString&)> save_in;     // family title
    std::function<void(const QString&)> insert;      // formula text; null: no formula entries
};

// Builds the menu: title "Favoris Formule", the manager entry, then one
// submenu per family in stored order. An empty file is first given the
// default family (written through the manager when there is one).
// tooltips: entries without their own tooltip show their title. A
// favourite's tooltip, its readable rendering, is made when first shown.
MyContextMenu* creation(TectoraDatas* tectora, FormulaFavorite* manager, const MenuActions& actions, bool tooltips);

// Whether a click opens the manager instead of the menu: exactly Ctrl or exactly Shift held.
bool opens_manager_directly();
// The keys held at a click; tests replace them (an empty function restores the real ones).
void set_modifiers_provider(std::function<Qt::KeyboardModifiers()> provider);
// Shows a menu at a point and returns when it closes; tests replace it.
void run(QMenu* menu, const QPoint& position);
void set_menu_runner(std::function<void(QMenu*, const QPoint&)> runner);

// Adds the formula to the family in the file; the new title, or empty when
// nothing was added. A failed write is told to the user.
QString save_config_add_item(const QString& family, const QString& formula);
// "La formule a bien été ajoutée à vos favoris. Voulez-vous ouvrir le
// gestionnaire ...?"; true on Oui.
bool added_ask_open();

}  // namespace formula_favorite_menu
