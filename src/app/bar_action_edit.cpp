// Delete, cut, copy and paste of tree elements or attributes, and the
// paste-choice popup.
#include "app/bar_action.h"

#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/paste_widget.h"
#include "foundation/main_datas.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Routes delete, cut, copy and paste to the tree or to the attributes panel. The object name of
// each button acts as the mode switch, so renaming a button changes what its command acts on.
// Paste also looks at the catalogue's current clipboard code.
bool panel_has_selection(QListWidget* panel)
{
    return panel->selectionModel() && panel->selectionModel()->hasSelection();
}

}  // namespace

void ActionBar::hierarchie_supprimer()
{
    tqe->formula_widget_close();
    if (ui->del_bt->objectName() == QLatin1String("delete_Attribute")) {
        // In attribute mode an empty panel selection ends the command; it must not fall through
        // and delete the tree element.
        if (panel_has_selection(ui->attributes_detail))
            catalog->attribute_delete();
        return;
    }
    catalog->catalog_delete();
}

void ActionBar::hierarchie_couper()
{
    if (ui->cut_bt->objectName() == QLatin1String("cut_Attribute")) {
        if (panel_has_selection(ui->attributes_detail))
            catalog->attribute_cut();
        return;
    }
    // The flag is the only difference between the two tree commands: true cuts, false copies.
    catalog->catalog_copy_action(true);
    tqe->buttons_manage();
}

void ActionBar::hierarchie_copier()
{
    if (ui->copy_bt->objectName() == QLatin1String("copy_Attribute")) {
        if (panel_has_selection(ui->attributes_detail))
            catalog->attribute_copy();
        return;
    }
    catalog->catalog_copy_action(false);
    tqe->buttons_manage();
}

void ActionBar::hierarchie_coller()
{
    tqe->formula_widget_close();
    // An attribute clipboard wins even when the button is in tree mode.
    if (ui->paste_bt->objectName() == QLatin1String("paste_Attribute") || catalog->clipboard_current == attribute_code) {
        catalog->attribute_paste();
        hierarchie_selection_change();
        return;
    }
    if (catalog->clipboard_current.isEmpty())
        return;
    catalog->catalog_paste(catalog->clipboard_current);
    tqe->buttons_manage();
}

void ActionBar::hierarchie_coller_menu_afficher()
{
    tqe->formula_widget_close();
    catalog->paste_menu_fill(*paste_widget);
    paste_widget->show_under(ui->paste_list_bt);
}

void ActionBar::hierarchie_bt_coller_action_list(const QString& title, const QString& code, const QString& id)
{
    // The selection is refreshed only when paste_menu_choice reports success.
    if (catalog->paste_menu_choice(title, code, id))
        hierarchie_selection_change();
}
