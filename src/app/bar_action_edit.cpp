// Delete, cut, copy and paste of tree elements or attributes, and the
// paste-choice popup.
#include "app/bar_action.h"

#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/paste_widget.h"
#include "foundation/attribute_numbers.h"
#include "foundation/main_datas.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>

namespace {

void log_edit(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("quillon"), QStringLiteral("ActionBar"), where, text});
}

bool panel_has_selection(QListWidget* panel)
{
    return panel->selectionModel() && panel->selectionModel()->hasSelection();
}

QString type_title(const QString& code)
{
    if (code == folder_code)
        return QCoreApplication::translate("ActionBar", "Dossier");
    if (code == material_code)
        return QCoreApplication::translate("ActionBar", "Ouvrage");
    if (code == component_code)
        return QCoreApplication::translate("ActionBar", "Composant");
    if (code == link_code)
        return QCoreApplication::translate("ActionBar", "Lien");
    if (code == attribute_code)
        return QCoreApplication::translate("ActionBar", "Attribut");
    return QString();
}

}  // namespace

void ActionBar::hierarchie_supprimer()
{
    tqe->formula_widget_close();
    if (ui->del_bt->objectName() == QLatin1String("delete_Attribute")) {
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

void ActionBar::hierarchie_coller_menu_fill()
{
    QStandardItem* current = hierarchy->get_current_qs();
    QStringList types{folder_code};
    QString item_type = folder_code;
    if (auto* cell = dynamic_cast<MyQstandardItem*>(current)) {
        types = cell->get_type_possibilities().keys();
        item_type = cell->element_code();
    }
    paste_widget->clear_menu();
    for (const QString& code : {folder_code, material_code, component_code, link_code}) {
        const ClipboardDatas* clipboard = catalog->get_clipboard(code).first;
        if (types.contains(code) && clipboard && clipboard->len_datas() > 0)
            hierarchie_coller_menu_creation(clipboard, code);
    }
    const ClipboardDatas& attributes = catalog->clipboard_attribute;
    if (attributes.len_datas() > 0 && catalog->attribut_coller_recherche(hierarchy->get_qs_selection_list())) {
        bool with_207 = false;
        for (const QString& key : attributes.keys())
            with_207 = with_207 || key.contains(attribute_number::description);
        if (item_type != folder_code || with_207)
            hierarchie_coller_menu_creation(&attributes, attribute_code);
    }
}

void ActionBar::hierarchie_coller_menu_afficher()
{
    tqe->formula_widget_close();
    hierarchie_coller_menu_fill();
    paste_widget->show_under(ui->paste_list_bt);
}

void ActionBar::hierarchie_coller_menu_creation(const ClipboardDatas* clipboard, const QString& code)
{
    if (!clipboard || clipboard->len_datas() == 0)
        return;
    Q_UNUSED(code)
    paste_widget->append_clipboard(clipboard);
}

void ActionBar::hierarchie_bt_coller_action_list(const QString& title, const QString& code, const QString& id)
{
    const QString where = QStringLiteral("hierarchie_bt_coller_action_list");
    const QPair<ClipboardDatas*, ClipboardDatas*> clipboards = catalog->get_clipboard(code);
    if (!clipboards.first || !clipboards.second)
        return;
    const QString whole = type_title(code);
    if (whole.isEmpty())
        return;
    bool pasted = false;
    if (clipboards.first->keys().contains(title)) {
        if (code == attribute_code)
            pasted = catalog->attribute_paste(title, id);
        else
            pasted = catalog->hierarchie_coller_datas(clipboards.first, clipboards.second, title, id).value_or(false);
    } else if (title == whole) {
        if (code == attribute_code)
            pasted = catalog->attribute_paste();
        else
            pasted = catalog->hierarchie_coller_datas(clipboards.first, clipboards.second).value_or(false);
    } else {
        log_edit(where, QStringLiteral("error : unexpected title : ") + title);
        return;
    }
    if (!pasted) {
        log_edit(where, QStringLiteral("nothing pasted : ") + title);
        return;
    }
    catalog->clipboard_current = code;
    hierarchie_selection_change();
    if (clipboards.second->len_datas() > 0)
        catalog->hierarchie_couper_coller_action(clipboards.second);
}
