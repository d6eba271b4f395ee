// The context menus of the tree and of the attributes panel, their submenus
// and the filter that lets a click on an entry carrying a submenu run the
// entry's own command. The menus mirror the action bar: an entry shows while
// the button of its command is on, with that button's tooltip and help id.
#include "app/bar_action.h"

#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "attributes/attributes_detail.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/link.h"
#include "catalog/widgets/paste_widget.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/widgets/tools_widgets.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Builds the two context menus at each request from the current state of buttons, catalogue and
// clipboards, then shows them at the clicked point. Both creation methods return null while no
// catalogue is open, empty their reused menu, and add sections in display order. Entries with a
// submenu have no command of their own: their object name carries it, eventFilter reads that name
// on a mouse release, and menu_entry_released maps it to a method. The names given here and the
// literals tested there therefore have to change together.
struct ActionBarTr {
    Q_DECLARE_TR_FUNCTIONS(ActionBar)
};

QIcon image(const char* name)
{
    return get_icon(QStringLiteral(":/Images/") + QLatin1String(name));
}

// An entry mirroring a button: its tooltip and help id.
QAction* mirror(MyContextMenu* menu, const QIcon& icon, const QString& text, QAbstractButton* button,
                std::function<void()> action, const QString& name = QString(), const QString& help = QString())
{
    // An explicit help id wins; without one the button's own is used.
    return menu->add_action(icon, text, std::move(action), button->toolTip(), name,
                            help.isEmpty() ? button->whatsThis() : help);
}

// Empties a reused menu and the submenus of its last showing.
void reset_menu(QMenu* menu)
{
    // clear() deletes the entries but not the submenus, since setMenu() does not pass ownership;
    // they remain children of the menu.
    menu->clear();
    const QList<QMenu*> submenus = menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    // Deletion waits for the event loop, so a submenu whose events are still being handled is not
    // destroyed under them.
    for (QMenu* submenu : submenus)
        submenu->deleteLater();
}

// Creates an empty submenu owned by the given parent and forwards its help requests to the main
// window, as a submenu emits its own signal.
MyContextMenu* new_submenu(QWidget* parent, const QString& help_id, Mainwindow* tqe)
{
    auto* menu = new MyContextMenu(QString(), QIcon(), true, QString(), help_id, parent);
    QObject::connect(menu, &MyContextMenu::help_request, tqe, &Mainwindow::help_request);
    return menu;
}

}  // namespace

// ---------------------------------------------------------------------------
// Submenus.

MyContextMenu* ActionBar::hierarchie_sous_menu_coller(const ClipboardDatas* clipboard, const QString& code,
                                                      const QString& title, const QString& help_id)
{
    MyContextMenu* menu = new_submenu(hierarchy_menu, help_id, tqe);
    // A null or empty clipboard gives a submenu with no entry and no title, never a null pointer.
    if (!clipboard || clipboard->len_datas() == 0)
        return menu;
    menu->add_title(title);
    const QIcon icon = get_icon(QStringLiteral(":/Images/") + code.toLower() + QStringLiteral(".png"));
    for (const ClipboardDatas::Entry& entry : clipboard->datas()) {
        // Key and id are copied out of the loop entry because the command runs later, when the
        // reference is gone.
        const QString key = entry.key;
        // An entry without an id is passed on as "0", so every choice made in this submenu carries
        // an id. A click on the parent entry passes none.
        const QString id = entry.id.isEmpty() ? QStringLiteral("0") : entry.id;
        menu->add_action(icon, ActionBarTr::tr("Coller") + QLatin1Char(' ') + key,
                         [this, key, code, id]() { hierarchie_bt_coller_action_list(key, code, id); });
    }
    return menu;
}

// Lists the models of one type. The result can be empty, and callers test for that before
// attaching it.
MyContextMenu* ActionBar::hierarchie_sous_menu_ajouter(const QString& code, const QString& help_id)
{
    MyContextMenu* menu = new_submenu(hierarchy_menu, help_id, tqe);
    // Only attributes get this extra command ahead of the models, and only while their add button
    // is on.
    if (code == attribute_code && ui->attribute_add_bt->isEnabled()) {
        menu->add_title(ActionBarTr::tr("Ajouter"));
        menu->add_action(image("attribute_add.png"), ActionBarTr::tr("Ajouter un nouvel attribut"),
                         [this]() { attributs_ajouter(); });
    }
    const OrderedTable<QStringList> models = models_of_type(code);
    if (models.isEmpty())
        return menu;
    menu->add_title(ActionBarTr::tr("Modèles"));
    for (const auto& model : models) {
        const QString name = model.first;
        // The command depends on the type, while the entry looks the same for each one. For a code
        // outside the three tested, run stays empty and the entry has no command.
        std::function<void()> run;
        if (code == material_code)
            run = [this, name]() { material_add_action(name); };
        else if (code == component_code)
            run = [this, name]() { component_add_action(name); };
        else if (code == attribute_code)
            run = [this, name]() { attribut_lancer_creation(name); };
        menu->add_action(get_icon(model.second.value(0)), name, run, model.second.value(1));
    }
    return menu;
}

MyContextMenu* ActionBar::hierarchie_sous_menu_lien()
{
    MyContextMenu* menu = new_submenu(hierarchy_menu, help_link_new, tqe);
    QStandardItem* current = hierarchy->get_current_qs();
    // Same rule as link_menu_show: a component or link stands for its parent, and anything that
    // does not lead to a material gives an empty submenu.
    if (current && (dynamic_cast<Component*>(current) || dynamic_cast<Link*>(current)))
        current = current->parent();
    if (!dynamic_cast<Material*>(current))
        return menu;
    const LinkPairs targets = link_targets_in_use(hierarchy->cat_model());
    if (targets.isEmpty())
        return menu;
    menu->add_title(ActionBarTr::tr("Ajouter un lien déjà existant"));
    // Worked out once for the current material, then looked up for each target.
    const QSet<QString> forbidden = link_forbidden_targets(hierarchy->cat_model(), current->text());
    for (const QStringList& pair : targets) {
        const QString name = pair.value(0);
        const QString description = pair.value(1);
        if (name.isEmpty())
            continue;
        QAction* entry = menu->add_action(image("link.png"), link_row_text(name, description),
                                          [this, name, description]() { lien_ajouter_action({{name, description}}); });
        // A target that would close a loop stays listed but disabled, with a lock and a tooltip
        // giving the reason. For example, with "B" in the forbidden set, the row for "B" is greyed
        // while the others keep their command.
        if (forbidden.contains(name)) {
            entry->setEnabled(false);
            entry->setToolTip(ActionBarTr::tr("Lien Impossible : boucle"));
            entry->setIcon(image("lock.svg"));
        }
    }
    return menu;
}

// ---------------------------------------------------------------------------
// Tree context menu.

MyContextMenu* ActionBar::hierarchie_menu_creation()
{
    // Callers have to test for null before showing the menu.
    if (catalog->catalog_path.isEmpty())
        return nullptr;
    MyContextMenu* menu = hierarchy_menu;
    // The menu object is reused, so skipping this step would add the new entries after the old
    // ones.
    reset_menu(menu);
    QStandardItem* current = hierarchy->get_current_qs();
    const bool current_material = dynamic_cast<Material*>(current) != nullptr;

    // The save section exists only while there are unsaved changes. Within it, the update entry is
    // always listed and follows its button by being greyed.
    if (catalog->change_made()) {
        menu->add_title(ActionBarTr::tr("Enregistrer"));
        mirror(menu, image("save.svg"), ActionBarTr::tr("Enregistrer"), ui->save_bt, [this]() { catalog->catalog_save(); });
        mirror(menu, image("update_cat.svg"), ActionBarTr::tr("Mettre à jour les catalogues"), ui->update_cat_bt,
               [this]() { tqe->catalogue_update(); })
            ->setEnabled(ui->update_cat_bt->isEnabled());
    }

    menu->add_title(ActionBarTr::tr("Affichage"));
    // The icon shows what a click will do: the "off" image while descriptions are visible, the
    // "on" image while they are hidden.
    menu->add_action(hierarchy->description_show() ? image("description_off.svg") : image("description_on.svg"),
                     ActionBarTr::tr("Afficher / Masquer les descriptions de la hiérarchie"),
                     [this]() { hierarchie_description(); }, QString(), QString(), help_interface_hierarchy);
    // The separator is added only if at least one of the two entries follows it.
    if (ui->expand_all_bt->isEnabled() || ui->collapse_all_bt->isEnabled())
        menu->addSeparator();
    if (ui->expand_all_bt->isEnabled()) {
        // No command and no object name are given, so a click here only opens the submenu, where
        // the real choices are.
        QAction* entry = mirror(menu, image("expand_all.png"), ActionBarTr::tr("Déplier"), ui->expand_all_bt, nullptr);
        MyContextMenu* sub = hierarchy->expand_menu_creation(menu);
        // The hierarchy builds this submenu itself, without new_submenu, so the help signal has to
        // be connected here.
        connect(sub, &MyContextMenu::help_request, tqe, &Mainwindow::help_request);
        entry->setMenu(sub);
    }
    if (ui->collapse_all_bt->isEnabled()) {
        QAction* entry = mirror(menu, image("collapse_all.png"), ActionBarTr::tr("Replier"), ui->collapse_all_bt, nullptr);
        MyContextMenu* sub = hierarchy->collapse_menu_creation(menu);
        connect(sub, &MyContextMenu::help_request, tqe, &Mainwindow::help_request);
        entry->setMenu(sub);
    }

    // A current material opens this section even with both move buttons off, because the
    // new-folder entry depends on the element and not on a button.
    if (ui->move_up_bt->isEnabled() || ui->move_down_bt->isEnabled() || current_material) {
        menu->add_title(ActionBarTr::tr("Déplacement"));
        if (ui->move_up_bt->isEnabled())
            mirror(menu, image("move_up.svg"), ActionBarTr::tr("Monter"), ui->move_up_bt, [this]() { monter(); });
        if (ui->move_down_bt->isEnabled())
            mirror(menu, image("move_down.svg"), ActionBarTr::tr("Descendre"), ui->move_down_bt, [this]() { descendre(); });
        if (current_material)
            menu->add_action(image("merge.png"), ActionBarTr::tr("Déplacer les ouvrages dans un nouveau dossier"),
                             [this]() { catalog->material_to_new_folder(); }, QString(), QString(),
                             help_interface_hierarchy);
    }

    if (ui->folder_add_bt->isEnabled() || ui->material_add_bt->isEnabled() || ui->component_add_bt->isEnabled()
        || ui->link_add_bt->isEnabled() || ui->attribute_add_bt->isEnabled()) {
        menu->add_title(ActionBarTr::tr("Ajouter"));
        if (ui->folder_add_bt->isEnabled())
            mirror(menu, image("folder.png"), ActionBarTr::tr("Dossier"), ui->folder_add_bt, [this]() { folder_add(); });
        // QT_TRANSLATE_NOOP only marks the text for extraction; the translation happens in the
        // loop through ActionBarTr::tr. Its context must stay "ActionBar" for the lookup to
        // succeed.
        const struct {
            QPushButton* button;
            const char* icon;
            const char* text;
            QString code;
        } adds[] = {{ui->material_add_bt, "material.png", QT_TRANSLATE_NOOP("ActionBar", "Ouvrage"), material_code},
                    {ui->component_add_bt, "component.png", QT_TRANSLATE_NOOP("ActionBar", "Composant"), component_code},
                    {ui->link_add_bt, "link.png", QT_TRANSLATE_NOOP("ActionBar", "Lien"), link_code},
                    {ui->attribute_add_bt, "attribute_add.png", QT_TRANSLATE_NOOP("ActionBar", "Attribut"), attribute_code}};
        for (const auto& add : adds) {
            if (!add.button->isEnabled())
                continue;
            // The name built from the code is what eventFilter and menu_entry_released recognise,
            // since the entry itself has no command.
            QAction* entry = mirror(menu, image(add.icon), ActionBarTr::tr(add.text), add.button, nullptr,
                                    QStringLiteral("Add_") + add.code);
            // Links list targets taken from the catalogue, while the other types list their
            // models, hence two builders.
            MyContextMenu* sub = add.code == link_code ? hierarchie_sous_menu_lien()
                                                       : hierarchie_sous_menu_ajouter(add.code, add.button->whatsThis());
            // An empty submenu is dropped so the entry does not open a blank panel. The entry
            // still works, because its command comes from the object name.
            if (sub->actions().isEmpty())
                sub->deleteLater();
            else
                entry->setMenu(sub);
        }
    }

    if (ui->del_bt->isEnabled() || ui->cut_bt->isEnabled() || ui->copy_bt->isEnabled() || ui->paste_bt->isEnabled()) {
        menu->add_title(ActionBarTr::tr("Édition"));
        if (ui->del_bt->isEnabled())
            mirror(menu, image("delete.svg"), ActionBarTr::tr("Supprimer"), ui->del_bt, [this]() { hierarchie_supprimer(); });
        if (ui->cut_bt->isEnabled())
            mirror(menu, image("cut.svg"), ActionBarTr::tr("Couper"), ui->cut_bt, [this]() { hierarchie_couper(); });
        if (ui->copy_bt->isEnabled())
            mirror(menu, image("copy.svg"), ActionBarTr::tr("Copier"), ui->copy_bt, [this]() { hierarchie_copier(); });
    }

    // The clipboards the paste popup lists, by the same rule; each entry's
    // text is the label a choice of the whole clipboard is known by.
    const struct {
        QString code;
        const char* icon;
        QString help;
    } pastes[] = {{folder_code, "folder.png", help_folder_paste},
                  {material_code, "material.png", help_material_paste},
                  {component_code, "component.png", help_component_paste},
                  {link_code, "link.png", help_link_paste},
                  {attribute_code, "paste.svg", help_attribute_paste}};
    const QStringList pasteable = catalog->paste_menu_codes();
    // The title waits for the first code that can be pasted, so an empty list leaves no lone
    // heading. With material and link pasteable, it is added once, before material.
    bool paste_title = false;
    for (const auto& paste : pastes) {
        if (!pasteable.contains(paste.code))
            continue;
        if (!paste_title) {
            menu->add_title(ActionBarTr::tr("Coller"));
            paste_title = true;
        }
        const QString text = WidgetPaste::type_label(paste.code);
        QAction* entry = menu->add_action(image(paste.icon), text, nullptr, QString(),
                                          QStringLiteral("Paste_") + paste.code, paste.help);
        // The submenu receives the same text as its parent entry for a title, and the code that
        // each choice sends back for pasting.
        entry->setMenu(hierarchie_sous_menu_coller(catalog->get_clipboard(paste.code).first, paste.code, text,
                                                   paste.help));
    }

    if (ui->model_bt->isEnabled() || ui->model_add_bt->isEnabled()) {
        menu->add_title(ActionBarTr::tr("Modèles"));
        // Called directly: unlike the button, the formula editor is not closed first.
        QAction* show = mirror(menu, image("attribute_model_show.svg"), ActionBarTr::tr("Afficher les modèles"), ui->model_bt,
                               [this]() { models_show_directly(); });
        // The section also opens when only the save-as-model button is on; the show entry is then
        // present but greyed.
        show->setEnabled(ui->model_bt->isEnabled());
        if (ui->model_add_bt->isEnabled())
            mirror(menu, image("attribute_model_save.svg"), ActionBarTr::tr("Enregister attributs actuels comme nouveau modèle"),
                   ui->model_add_bt, [this]() { hierarchie_modele_enregistrer(); });
    }

    if (ui->library_bt->isEnabled()) {
        menu->add_title(ActionBarTr::tr("Bible externe"));
        mirror(menu, image("external_bdd_show.svg"), ActionBarTr::tr("Afficher bibliothèque externe"), ui->library_bt,
               [this]() { hierarchie_bible_afficher(); });
    }
    return menu;
}

void ActionBar::hierarchie_menu_contextuel(const QPoint& point)
{
    MyContextMenu* menu = hierarchie_menu_creation();
    if (!menu)
        return;
    // The point is relative to the viewport, not to the whole tree widget, so it is the viewport
    // that converts it. exec() returns once the menu is closed.
    menu->exec(hierarchy->viewport()->mapToGlobal(point));
}

// ---------------------------------------------------------------------------
// Attributes-panel context menu.

MyContextMenu* ActionBar::attribut_menu_creation()
{
    if (catalog->catalog_path.isEmpty())
        return nullptr;
    QListWidget* panel = ui->attributes_detail;
    // Runs before any button state is read below, so the menu reflects the attribute that is
    // current in the panel. With no current item, the step is skipped.
    if (panel->currentItem())
        tqe->attribut_clic();
    MyContextMenu* menu = detail_menu;
    reset_menu(menu);
    QStandardItem* current = hierarchy->get_current_qs();
    const auto* cell = dynamic_cast<MyQstandardItem*>(current);
    // With no current element, or one that is not a MyQstandardItem, the type falls back to
    // folder, which keeps the models section available.
    const QString current_type = cell ? cell->element_code() : folder_code;
    const bool panel_selection = !panel->selectedItems().isEmpty();

    if (catalog->change_made()) {
        menu->add_title(ActionBarTr::tr("Enregistrer"));
        mirror(menu, image("save.svg"), ActionBarTr::tr("Enregistrer"), ui->save_bt, [this]() { catalog->catalog_save(); });
        mirror(menu, image("refresh.png"), ActionBarTr::tr("Mettre à jour les catalogues"), ui->update_cat_bt,
               [this]() { tqe->catalogue_update(); })
            ->setEnabled(ui->update_cat_bt->isEnabled());
    }

    if (tqe->attributes_order_custom) {
        menu->add_title(ActionBarTr::tr("Classement"));
        // As the title row's button: the formula editor closes, the order window opens.
        menu->add_action(image("19.png"), ActionBarTr::tr("Gestion ordre personnalisé"),
                         [this]() {
                             // Tested again at click time, because the command runs after the menu
                             // was built.
                             if (tqe->attributes_panel)
                                 tqe->attributes_panel->attributes_order_custom_clicked();
                         },
                         QString(), QStringLiteral("order_setting"), help_attribute_order)
            ->setEnabled(order_widget != nullptr && tqe->attributes_panel != nullptr);
    }

    bool title = false;
    // Adds the section title at its first call and does nothing afterwards. Each entry calls it
    // just before being added, so the title appears exactly when the section has content.
    auto section = [&]() {
        if (!title)
            menu->add_title(ActionBarTr::tr("Attribut"));
        title = true;
    };
    if (ui->attribute_add_bt->isEnabled()) {
        section();
        QAction* entry = mirror(menu, image("attribute_add.png"), ActionBarTr::tr("Ajouter"), ui->attribute_add_bt, nullptr,
                                QStringLiteral("Add_Attribute"));
        MyContextMenu* sub = hierarchie_sous_menu_ajouter(attribute_code, ui->attribute_add_bt->whatsThis());
        if (sub->actions().isEmpty())
            sub->deleteLater();
        else
            entry->setMenu(sub);
    }
    // The button alone is not enough: it can be on for a tree element while no attribute is
    // selected. The commands here call the attribute methods directly, so they never act on the
    // tree, whatever the button's object name.
    if (panel_selection && ui->del_bt->isEnabled()) {
        section();
        mirror(menu, image("delete.svg"), ActionBarTr::tr("Supprimer"), ui->del_bt, [this]() { catalog->attribute_delete(); },
               QString(), help_attribute_del);
    }
    if (panel_selection && ui->cut_bt->isEnabled()) {
        section();
        mirror(menu, image("cut.svg"), ActionBarTr::tr("Couper"), ui->cut_bt, [this]() { catalog->attribute_cut(); }, QString(),
               help_attribute_copy);
    }
    if (panel_selection && ui->copy_bt->isEnabled()) {
        section();
        mirror(menu, image("copy.svg"), ActionBarTr::tr("Copier"), ui->copy_bt, [this]() { catalog->attribute_copy(); },
               QString(), help_attribute_copy);
    }
    // Two conditions have to agree: the paste button is on and the catalogue lists attributes
    // among what can be pasted.
    if (ui->paste_bt->isEnabled() && catalog->paste_menu_codes().contains(attribute_code)) {
        section();
        const QString text = ActionBarTr::tr("Coller") + QLatin1Char(' ') + ActionBarTr::tr("Attribut");
        QAction* entry = menu->add_action(image("paste.svg"), text, nullptr, QString(),
                                          QStringLiteral("Paste_attribute"), help_attribute_paste);
        entry->setMenu(hierarchie_sous_menu_coller(&catalog->clipboard_attribute, attribute_code, text,
                                                   help_attribute_paste));
    }

    // A link gets no models section, even with the model buttons on.
    const bool link = current_type == link_code;
    if (!link && (ui->model_bt->isEnabled() || ui->model_add_bt->isEnabled())) {
        menu->add_title(ActionBarTr::tr("Modèles"));
        // Unlike the tree menu, the show entry is left out, not greyed, when its button is off.
        if (ui->model_bt->isEnabled())
            mirror(menu, image("attribute_model_show.svg"), ActionBarTr::tr("Afficher les modèles"), ui->model_bt,
                   [this]() { models_show_directly(); });
        if (ui->model_add_bt->isEnabled())
            mirror(menu, image("attribute_model_save.svg"), ActionBarTr::tr("Enregister attributs actuels comme nouveau modèle"),
                   ui->model_add_bt, [this]() { hierarchie_modele_enregistrer(); });
    }
    return menu;
}

void ActionBar::attribut_menu_contextuel(const QPoint& point)
{
    MyContextMenu* menu = attribut_menu_creation();
    if (!menu)
        return;
    // The same viewport conversion as for the tree, here for the attributes list.
    menu->exec(ui->attributes_detail->viewport()->mapToGlobal(point));
}

// ---------------------------------------------------------------------------
// Clicks on entries that carry a submenu.

void ActionBar::menu_entry_released(const QString& name, const QString& text)
{
    // Names are compared exactly, case included, and one outside this chain does nothing. The
    // paste calls pass the entry's text as the title and give no id, which stands for the whole
    // clipboard and not one of its entries.
    if (name == QLatin1String("Add_Material"))
        material_add();
    else if (name == QLatin1String("Add_Component"))
        component_add();
    else if (name == QLatin1String("Add_Link"))
        link_add();
    else if (name == QLatin1String("Add_Attribute"))
        attributs_ajouter();
    else if (name == QLatin1String("Paste_Folder"))
        hierarchie_bt_coller_action_list(text, folder_code);
    else if (name == QLatin1String("Paste_Material"))
        hierarchie_bt_coller_action_list(text, material_code);
    else if (name == QLatin1String("Paste_Component"))
        hierarchie_bt_coller_action_list(text, component_code);
    else if (name == QLatin1String("Paste_Link"))
        hierarchie_bt_coller_action_list(text, link_code);
    else if (name == QLatin1String("Paste_Attribute"))
        hierarchie_bt_coller_action_list(text, attribute_code);
}

// Qt opens the submenu of such an entry on a click but does not trigger the entry, so the release
// is caught here.
bool ActionBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* menu = qobject_cast<QMenu*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The right button is left out, and a menu that is already hidden is ignored. The cast
        // gives null for a watched object that is not a menu.
        if (menu && menu->isVisible() && mouse->button() != Qt::RightButton) {
            QAction* action = menu->actionAt(mouse->pos());
            // A release on a title, a gap or outside the entries may find no action; the empty
            // name then fails both prefix tests, so action is not used below.
            const QString name = action ? action->objectName() : QString();
            if (name.startsWith(QLatin1String("Paste")) || name.startsWith(QLatin1String("Add"))) {
                // The text is copied before the menu closes, and the menu closes before the
                // command, which may open a window or show a message.
                const QString text = action->text();
                menu->close();
                menu_entry_released(name, text);
            }
        }
    }
    // The base class returns false, so the event still reaches the menu after the command has run.
    return QObject::eventFilter(watched, event);
}
