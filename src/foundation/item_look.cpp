/*
 * Builds the program's standard font from scratch, or lays it over the font an item already
 * carries.
 */
#include "foundation/item_look.h"

#include "foundation/tools_files.h"

#include <QStandardItem>

QFont qstandarditem_font(bool bold, bool italic)
{
    QFont font(look_font_family, taille_police);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QStandardItem* get_look_qs(QStandardItem* item, bool bold, bool italic)
{
    if (!item)
        return item;
    // Starts from the item's current font, so settings such as underline survive.
    QFont font = item->font();
    font.setFamily(look_font_family);
    font.setPointSize(taille_police);
    if (bold)
        font.setBold(true);
    if (italic)
        font.setItalic(true);
    item->setFont(font);
    return item;
}
