// Adding folders, materials, components, links and attributes.
#include "app/bar_action.h"

#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "app/number_widget.h"
#include "attribute_sets/models.h"
#include "catalog/catalog_manage.h"
#include "catalog/creation.h"
#include "catalog/hierarchy.h"
#include "catalog/link.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/message.h"
#include "foundation/tools_widgets.h"
#include "foundation/tools_format.h"
#include "foundation/tools_look.h"
#include "foundation/tools_message.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidgetAction>

namespace {

void log_add(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("quillon"), QStringLiteral("ActionBar"), where, text});
}

QString tr_bar(const char* text)
{
    return QCoreApplication::translate("ActionBar", text);
}

QString default_name(const QString& type)
{
    if (type == folder_code)
        return tr_bar("Dossier");
    if (type == component_code)
        return tr_bar("Composant");
    return tr_bar("Ouvrage");
}

void warn(const QString& text)
{
    MessageOptions options;
    options.icone_avertissement = true;
    options.type_bouton = QMessageBox::Ok;
    afficher_message(application_title, text, options);
}

// The group a number belongs to: 0 layer, 1 filling, 2 room, -1 none.
int group_of(const QString& number)
{
    if (attribute_val_default_layer.contains(number))
        return 0;
    if (attribute_val_default_fill.contains(number))
        return 1;
    if (attribute_val_default_room().contains(number))
        return 2;
    return -1;
}

const QString& group_last(int group)
{
    static const QString lasts[] = {attribute_val_default_layer_last, attribute_val_default_fill_last,
                                    attribute_val_default_room_last};
    return lasts[group];
}

QString group_title(int group)
{
    switch (group) {
    case 0:
        return tr_bar("Groupe Layer");
    case 1:
        return tr_bar("Groupe Remplissage");
    default:
        return tr_bar("Groupe Pièce");
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Add buttons.

void ActionBar::number_widget_show(const QString& type, const QString& model_name)
{
    move_window_tool(tqe, number_widget, true);
    number_widget->personnaliser(type, model_name);
}

void ActionBar::add_one_or_several(const QString& type, const QString& model_name)
{
    if (edge_modifiers()) {
        number_widget_show(type, model_name);
        return;
    }
    item_ajouter_action({QStringList{QString()}}, type, model_name);
}

void ActionBar::folder_add()
{
    add_one_or_several(folder_code, tr_bar("Dossier"));
}

void ActionBar::material_add()
{
    add_one_or_several(material_code, tr_bar("Ouvrage"));
}

void ActionBar::material_add_action(const QString& model_name)
{
    material_menu->close();
    add_one_or_several(material_code, model_name);
}

void ActionBar::component_add()
{
    add_one_or_several(component_code, tr_bar("Composant"));
}

void ActionBar::component_add_action(const QString& model_name)
{
    component_menu->close();
    add_one_or_several(component_code, model_name);
}

OrderedTable<QStringList> models_of_type(const QString& type)
{
    return Models::recherche_type_element(type);
}

QWidgetAction* ActionBar::menu_deroulant_chemin(const QString& model_name, const QString& icon_path, int row_index,
                                                const QString& type, const QString& tooltip)
{
    auto* action = new QWidgetAction(nullptr);
    action->setEnabled(true);
    action->setIconVisibleInMenu(false);
    auto* row = new QWidget();
    QFont font = row->font();
    font.setPointSize(10);
    row->setFont(font);
    row->setMinimumWidth(150);
    row->setFixedHeight(24);
    row->setStyleSheet(QStringLiteral("QWidget{background: %1;} QPushButton:hover{background: #BAD0E7;}"
                                      " QPushButton:pressed{background: #8FADCC;} QPushButton{border: 0px inset;}")
                           .arg(row_index % 2 ? QStringLiteral("#E7E7E7") : QStringLiteral("#FFFFFF")));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 0, 6, 0);
    auto* main_button = new QPushButton(get_icon(icon_path), QStringLiteral("   ") + model_name, row);
    main_button->setObjectName(QStringLiteral("model_add"));
    main_button->setFlat(true);
    main_button->setIconSize(QSize(18, 18));
    main_button->setFixedHeight(24);
    main_button->setMinimumWidth(150);
    main_button->setStyleSheet(QStringLiteral("padding-left:4px; text-align:left"));
    main_button->setToolTip(tooltip);
    connect(main_button, &QPushButton::clicked, this, [this, model_name, type]() {
        if (type == material_code)
            material_add_action(model_name);
        else if (type == component_code)
            component_add_action(model_name);
        else
            attribut_lancer_creation(model_name);
    });
    auto* options_button = new QPushButton(get_icon(QStringLiteral(":/Images/options.svg")), QString(), row);
    options_button->setFlat(true);
    options_button->setIconSize(QSize(18, 18));
    options_button->setFixedSize(24, 24);
    options_button->setToolTip(tr_bar("Éditer les options de :") + QLatin1Char(' ') + model_name);
    options_button->setEnabled(model_name != models_config::none_title());
    connect(options_button, &QPushButton::clicked, this, [this, model_name, type]() {
        for (QMenu* menu : {static_cast<QMenu*>(material_menu), static_cast<QMenu*>(component_menu),
                            static_cast<QMenu*>(attribute_menu)})
            menu->close();
        if (tqe->models_widget)
            tqe->models_widget->model_personnaliser(type, model_name);
    });
    layout->addWidget(main_button);
    layout->addWidget(options_button);
    action->setDefaultWidget(row);
    return action;
}

MyContextMenu* ActionBar::material_menu_creation()
{
    material_menu->clear();
    material_menu->add_title(tr_bar("Ouvrage"));
    int index = 0;
    for (const auto& entry : models_of_type(material_code)) {
        QWidgetAction* row = menu_deroulant_chemin(entry.first, entry.second.value(0), index++, material_code,
                                                   entry.second.value(1));
        row->setParent(material_menu);
        material_menu->addAction(row);
    }
    return material_menu;
}

MyContextMenu* ActionBar::component_menu_creation()
{
    component_menu->clear();
    component_menu->add_title(tr_bar("Composant"));
    int index = 0;
    for (const auto& entry : models_of_type(component_code)) {
        QWidgetAction* row = menu_deroulant_chemin(entry.first, entry.second.value(0), index++, component_code,
                                                   entry.second.value(1));
        row->setParent(component_menu);
        component_menu->addAction(row);
    }
    return component_menu;
}

void ActionBar::material_menu_show()
{
    material_menu_creation()->exec(find_global_point(ui->material_list_bt));
}

void ActionBar::component_menu_show()
{
    component_menu_creation()->exec(find_global_point(ui->component_list_bt));
}

QStringList ActionBar::model_attributes(const QString& model_name) const
{
    return Models::creation_liste_attributs(model_name);
}

QList<QStandardItem*> ActionBar::item_ajouter_action(const TitleList& titles, const QString& type_given,
                                                     const QString& model_name)
{
    const QString where = QStringLiteral("item_ajouter_action");
    tqe->formula_widget_close();
    const QString type = type_given.isEmpty() ? material_code : type_given;
    QList<QStandardItem*> added;
    QStandardItemModel* model = hierarchy->cat_model();
    if (!model || !creation)
        return added;
    const QList<QStandardItem*> selection = hierarchy->get_qs_selection_list();

    // Nothing selected: folders at the end of the top level.
    if (selection.isEmpty()) {
        if (type != folder_code)
            return added;
        QStandardItem* root = model->invisibleRootItem();
        for (const QStringList& entry : titles) {
            if (entry.isEmpty())
                continue;
            QString title = entry.value(0).trimmed();
            if (title.isEmpty())
                title = default_name(folder_code);
            title = find_new_title(title, hierarchy->get_root_children_name(true));
            const QList<QStandardItem*> cells = creation->folder_line(title, entry.value(1));
            root->appendRow(cells);
            // Recorded like every other add, so it can be undone.
            catalog->history_add_ele(cells.first());
            added.append(cells.first());
        }
        if (!added.isEmpty()) {
            hierarchy->select_list(QList<QStandardItem*>{added.last()});
            catalog->change_made = true;
        }
        return added;
    }

    QList<QStandardItem*> to_expand;
    for (QStandardItem* selected : selection) {
        auto* cell = dynamic_cast<MyQstandardItem*>(selected);
        if (!cell)
            continue;
        // A folder offers a place for materials when asked for anything but a
        // folder; components never go into folders.
        if (type == component_code && dynamic_cast<Folder*>(cell))
            continue;
        const OrderedTable<ItemPlace> places = cell->get_add_possibilities(type);
        if (places.isEmpty())
            continue;
        ItemPlace place = places.at(0).second;
        if (places.size() >= 2) {
            ItemPlace sibling = places.at(0).second;
            ItemPlace child = places.at(1).second;
            if (sibling.first == selected)
                std::swap(sibling, child);
            const bool root = sibling.first == model->invisibleRootItem();
            MessageLocation location(tqe);
            location.show_message_location(titles.size() == 1 ? tr_bar("Où voulez-vous ajouter cet élément?")
                                                              : tr_bar("Où voulez-vous ajouter ces éléments?"),
                                           root ? tr_bar("Racine de la hiérarchie") : sibling.first->text(),
                                           root ? folder_code : static_cast<MyQstandardItem*>(sibling.first)->element_code(),
                                           selected->text(), cell->element_code());
            if (location.reponse == QMessageBox::Cancel) {
                // What was added for earlier items stays, recorded: it is a change.
                if (!added.isEmpty())
                    catalog->change_made = true;
                log_add(where, QStringLiteral("cancelled at the location question"));
                return added;
            }
            place = location.reponse == QMessageBox::No ? sibling : child;
        }
        QStandardItem* destination = place.first;
        const bool at_root = destination == model->invisibleRootItem();
        int offset = 0;
        for (const QStringList& entry : titles) {
            if (entry.isEmpty())
                continue;
            if (at_root && type != folder_code)
                continue;
            QStringList avoid;
            if (at_root)
                avoid = hierarchy->get_root_children_name(true);
            else if (type == material_code)
                avoid = material_upper_list;
            else if (auto* holder = dynamic_cast<MyQstandardItem*>(destination))
                avoid = holder->get_children_name(true);
            QString title = entry.value(0).trimmed();
            if (title.isEmpty())
                title = default_name(type);
            title = find_new_title(title, avoid);
            const QString description = entry.value(1);

            QList<QStandardItem*> cells;
            if (type == folder_code) {
                cells = creation->folder_line(title, description);
            } else if (type == material_code) {
                cells = creation->material_line(title, description.isEmpty() ? title : description);
                material_list.append(title);
                material_upper_list.append(title.toUpper());
            } else {
                cells = creation->component_line(title, description.isEmpty() ? title : description);
            }
            if (type != folder_code) {
                for (const QString& number : model_attributes(model_name)) {
                    const QList<QStandardItem*> attribute = creation->attribute_line(QString(), number, nullptr, true);
                    if (attribute.size() == col_cat_count)
                        cells.first()->appendRow(attribute);
                }
            }
            destination->insertRow(place.second + offset, cells);
            catalog->history_add_ele(cells.first());
            ++offset;
            if (type != component_code && !to_expand.contains(destination))
                to_expand.append(destination);
            added.append(cells.first());
        }
    }
    hierarchy->expand_list(to_expand);
    if (!added.isEmpty())
        hierarchy->select_list(QList<QStandardItem*>{added.last()});
    catalog->change_made = true;
    return added;
}

// ---------------------------------------------------------------------------
// Links.

void ActionBar::link_add()
{
    QStandardItem* current = hierarchy->get_current_qs();
    if (!current) {
        warn(tr_bar("Aucun élément de la hiérarchie n'est sélectionné."));
        return;
    }
    QString name = current->text();
    if (dynamic_cast<Component*>(current) || dynamic_cast<Link*>(current)) {
        QStandardItem* parent = current->parent();
        if (!parent)
            return;
        if (!dynamic_cast<Material*>(parent)) {
            warn(tr_bar("L'élément actuel ne peut pas recevoir de lien, désolé"));
            return;
        }
        name = parent->text();
    }
    tqe->formula_widget_close();
    move_window_tool(tqe, link_creation_widget, true);
    link_creation_widget->link_creation_show(name);
}

bool ActionBar::link_menu_show()
{
    QStandardItem* current = hierarchy->get_current_qs();
    if (current && (dynamic_cast<Component*>(current) || dynamic_cast<Link*>(current)))
        current = current->parent();
    if (!dynamic_cast<Material*>(current))
        return false;
    if (!link_add_widget->link_menu_load(hierarchy->cat_model(), {current->text()})) {
        warn(tr_bar("Aucun lien n'est présent dans ce catalogue."));
        return false;
    }
    link_add_widget->show_under(ui->link_list_bt);
    return true;
}

void ActionBar::lien_ajouter_action(const QList<QStringList>& pairs)
{
    tqe->formula_widget_close();
    if (hierarchy->get_qs_selection_list().isEmpty()) {
        log_add(QStringLiteral("lien_ajouter_action"), QStringLiteral("error : nothing selected"));
        return;
    }
    // Each destination material refuses, on its own, a target that would close a loop.
    catalog->link_add_action(pairs);
}

// ---------------------------------------------------------------------------
// Attributes.

void ActionBar::attributs_ajouter_action(const QStringList& numbers)
{
    const QString where = QStringLiteral("attributs_ajouter_action");
    if (!creation)
        return;
    const TextTable room = attribute_val_default_room(tectora ? tectora->version_tectora_current : QString());
    for (QStandardItem* item : hierarchy->get_qs_selection_list()) {
        auto* element = dynamic_cast<MyQstandardItem*>(item);
        if (!dynamic_cast<Material*>(item) && !dynamic_cast<Component*>(item)) {
            log_add(where, QStringLiteral("error : not a material or component : ") + (item ? item->text() : QString()));
            continue;
        }
        QStringList present = element->get_attribute_numbers_list();
        present.prepend(QStringLiteral("83"));
        std::vector<AttributeData> groups[3];
        for (const QString& number : numbers) {
            if (present.contains(number))
                continue;
            QString value;
            if (tectora && number == QLatin1String("232"))
                value = tectora->traduire_valeur_232(QString(), QString(), true);
            else if (tectora && number == QLatin1String("233"))
                value = tectora->traduire_valeur_233(QString(), QString(), true);
            else if (tectora && number == QLatin1String("235"))
                value = tectora->traduire_valeur_235(QString(), QString(), true);
            else if (number == QLatin1String("231") || number == QLatin1String("266") || number == QLatin1String("264"))
                value = room.value(number);
            const int row = element->get_attribute_insertion_index(number);
            const QList<QStandardItem*> cells = creation->attribute_line(value, number, nullptr, value.isEmpty());
            if (cells.size() != col_cat_count) {
                log_add(where, QStringLiteral("error : no row for ") + number);
                continue;
            }
            element->insertRow(row, cells);
            present.append(number);
            AttributeData data(static_cast<MyQstandardItem*>(cells.first())->guid(), row);
            const int group = group_of(number);
            if (group < 0) {
                std::vector<AttributeData> one;
                one.push_back(std::move(data));
                catalog->history_add_attribute(element->guid(), std::move(one), element->text(),
                                               QStringLiteral("@") + number + QStringLiteral("@"));
                continue;
            }
            groups[group].push_back(std::move(data));
            if (number == group_last(group)) {
                catalog->history_add_attribute(element->guid(), std::move(groups[group]), element->text(),
                                               group_title(group));
                groups[group].clear();
            }
        }
        // A group whose last member was already there is recorded all the same.
        for (int group = 0; group < 3; ++group) {
            if (!groups[group].empty())
                catalog->history_add_attribute(element->guid(), std::move(groups[group]), element->text(),
                                               group_title(group));
        }
    }
    hierarchie_selection_change();
    catalog->change_made = true;
}
