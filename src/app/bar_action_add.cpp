// Adding folders, materials, components, links and attributes.
#include "app/bar_action.h"

#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "app/number_widget.h"
#include "attribute_sets/models.h"
#include "catalog/creation.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/link.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidgetAction>

namespace {

// Turns the add buttons, drop-down menus and pickers into calls on the catalogue. Folder, material
// and component requests meet in add_one_or_several, which either opens the number widget or goes
// straight to item_ajouter_action, where the model name becomes the attribute list given to
// element_add. The material and component menus are rebuilt from the models at each showing, and
// their rows lead back to that same path. For links, a current component or link stands for its
// parent, which has to be a material. The formula editor is closed before elements or links are
// added.
void log_add(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("quillon"), QStringLiteral("ActionBar"), where, text});
}

struct ActionBarTr {
    Q_DECLARE_TR_FUNCTIONS(ActionBar)
};

void warn(const QString& text)
{
    MessageOptions options;
    options.icone_avertissement = true;
    options.type_bouton = MessageButton::Ok;
    afficher_message(application_title, text, options);
}

}  // namespace

// ---------------------------------------------------------------------------
// Add buttons.

void ActionBar::number_widget_show(const QString& type, const QString& model_name)
{
    move_window_tool(tqe, number_widget, true);
    number_widget->personnaliser(type, model_name);
}

// With edge_modifiers() true, nothing is added here: the number widget is set up with the type and
// model and the method ends. Otherwise a single title entry goes to item_ajouter_action at once.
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
    // The translated word is passed as the model name, so it also decides which attribute list
    // model_attributes looks up.
    add_one_or_several(folder_code, ActionBarTr::tr("Dossier"));
}

void ActionBar::material_add()
{
    add_one_or_several(material_code, ActionBarTr::tr("Ouvrage"));
}

void ActionBar::material_add_action(const QString& model_name)
{
    // The row is a widget inside the menu, and a click on its button does not close the menu by
    // itself as a plain entry would.
    material_menu->close();
    add_one_or_several(material_code, model_name);
}

void ActionBar::component_add()
{
    add_one_or_several(component_code, ActionBarTr::tr("Composant"));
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

// Builds one menu row out of two buttons: the wide one adds an element from the model, the small
// one opens the model's options. The action is returned without a parent, so the caller has to
// give it one.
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
    // Rows alternate by parity: index 0 gets #FFFFFF, index 1 gets #E7E7E7, index 2 #FFFFFF again.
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
    // The name and type are captured by value because the click comes long after this method has
    // returned. A type that is neither material nor component is handled as an attribute model.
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
    options_button->setToolTip(ActionBarTr::tr("Éditer les options de :") + QLatin1Char(' ') + model_name);
    // The entry titled none_title() can be used for adding, but its options button stays off.
    options_button->setEnabled(model_name != models_config::none_title());
    connect(options_button, &QPushButton::clicked, this, [this, model_name, type]() {
        // The row does not know which menu holds it, so all three are closed before the options
        // open; closing a hidden one changes nothing.
        for (QMenu* menu : {static_cast<QMenu*>(material_menu), static_cast<QMenu*>(component_menu),
                            static_cast<QMenu*>(attribute_menu)})
            menu->close();
        if (tqe->models_widget)
            tqe->models_widget->model_personnaliser(type, model_name);
    });
    layout->addWidget(main_button);
    layout->addWidget(options_button);
    // The action takes ownership of the row widget, so deleting the action also deletes both
    // buttons and their connections.
    action->setDefaultWidget(row);
    return action;
}

MyContextMenu* ActionBar::material_menu_creation()
{
    material_menu->clear();
    material_menu->add_title(ActionBarTr::tr("Ouvrage"));
    int index = 0;
    // Each entry holds the model name first, then a list with the icon path at 0 and the tooltip
    // at 1. value() gives an empty string when the list is shorter.
    for (const auto& entry : models_of_type(material_code)) {
        QWidgetAction* row = menu_deroulant_chemin(entry.first, entry.second.value(0), index++, material_code,
                                                   entry.second.value(1));
        // Ownership by the menu is what lets the next clear() delete this row; without a parent,
        // the rows would pile up at each showing.
        row->setParent(material_menu);
        material_menu->addAction(row);
    }
    return material_menu;
}

MyContextMenu* ActionBar::component_menu_creation()
{
    component_menu->clear();
    component_menu->add_title(ActionBarTr::tr("Composant"));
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
    // The menu is filled just before exec(), so models added or renamed since the last showing
    // appear.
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

// Shared last step for adding elements: the formula editor closes first, then the model name is
// resolved to its attributes. The created items are handed back to the caller.
QList<QStandardItem*> ActionBar::item_ajouter_action(const TitleList& titles, const QString& type,
                                                     const QString& model_name)
{
    tqe->formula_widget_close();
    return catalog->element_add(titles, type, model_attributes(model_name));
}

// ---------------------------------------------------------------------------
// Links.

void ActionBar::link_add()
{
    QStandardItem* current = hierarchy->get_current_qs();
    if (!current) {
        warn(ActionBarTr::tr("Aucun élément de la hiérarchie n'est sélectionné."));
        return;
    }
    QString name = current->text();
    // A component or link is replaced by its parent, and the name sent to the creation window
    // becomes the parent's. At the top level there is no parent, and the method ends without a
    // message.
    if (dynamic_cast<Component*>(current) || dynamic_cast<Link*>(current)) {
        QStandardItem* parent = current->parent();
        if (!parent)
            return;
        if (!dynamic_cast<Material*>(parent)) {
            warn(ActionBarTr::tr("L'élément actuel ne peut pas recevoir de lien, désolé"));
            return;
        }
        name = parent->text();
    }
    tqe->formula_widget_close();
    move_window_tool(tqe, link_creation_widget, true);
    link_creation_widget->link_creation_show(name);
}

// Returns true only when the popup was really shown. No usable material gives a silent false,
// while a catalogue without links gives a warning and false.
bool ActionBar::link_menu_show()
{
    QStandardItem* current = hierarchy->get_current_qs();
    if (current && (dynamic_cast<Component*>(current) || dynamic_cast<Link*>(current)))
        current = current->parent();
    // The cast also covers a null pointer, whether nothing was current or the element had no
    // parent.
    if (!dynamic_cast<Material*>(current))
        return false;
    if (!link_add_widget->link_menu_load(hierarchy->cat_model(), {current->text()})) {
        warn(ActionBarTr::tr("Aucun lien n'est présent dans ce catalogue."));
        return false;
    }
    link_add_widget->show_under(ui->link_list_bt);
    return true;
}

// Each pair holds a target name and its description, as built by the link submenu.
void ActionBar::lien_ajouter_action(const QList<QStringList>& pairs)
{
    tqe->formula_widget_close();
    // The link goes to the selected elements, so an empty selection is only logged and the
    // catalogue is left alone.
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
    // The selection refresh has to come after the addition, so that it works on the new
    // attributes.
    catalog->attributes_add(numbers);
    hierarchie_selection_change();
}
