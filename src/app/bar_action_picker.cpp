// The action bar with the attribute picker and the models window: opening
// the picker for the current element, the attribute model menu, adding a
// model's attributes, showing the models and saving an element as a model.
// The chosen numbers reach attributs_ajouter_action, which adds them with
// their undo records.
#include "app/bar_action.h"

#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "attribute_sets/attributes_widget.h"
#include "attribute_sets/models.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/hierarchy_items.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/tools_widgets.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QWidgetAction>

namespace {

void log_picker(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("quillon"), QStringLiteral("ActionBar"), where, text});
}

// Gives the code here a tr() that looks texts up under the ActionBar context, so the strings share
// one set of translations.
struct ActionBarTr {
    Q_DECLARE_TR_FUNCTIONS(ActionBar)
};

}  // namespace

// Needs tqe->attributes_widget to be set before the call. Without it nothing is connected and both
// buttons stay in commands_waiting. Call it once, since a second call would connect everything
// again and each click would run its slot twice.
void ActionBar::picker_connect()
{
    AttributesWidget* picker = tqe->attributes_widget;
    if (!picker) {
        log_picker(QStringLiteral("picker_connect"), QStringLiteral("no attribute picker, its buttons stay off"));
        return;
    }
    connect(picker, &AttributesWidget::add_attributs, this, &ActionBar::attributs_ajouter_action);
    connect(ui->attribute_list_bt, &QPushButton::clicked, this, &ActionBar::attributs_menu_afficher);
    connect(ui->attribute_list_bt, &QWidget::customContextMenuRequested, this, &ActionBar::attributs_menu_afficher);
    tqe->commands_waiting.remove(ui->attribute_add_bt);
    tqe->commands_waiting.remove(ui->attribute_list_bt);
}

void ActionBar::attributs_ajouter()
{
    tqe->formula_widget_close();
    // The cast gives null both when there is no current item and when the item is of another
    // class, so both cases end in the same log line.
    auto* element = dynamic_cast<MyQstandardItem*>(hierarchy->get_current_qs());
    if (!element) {
        log_picker(QStringLiteral("attributs_ajouter"), QStringLiteral("no current element"));
        return;
    }
    if (!tqe->attributes_widget) {
        log_picker(QStringLiteral("attributs_ajouter"), QStringLiteral("error : no attribute picker"));
        return;
    }
    QStringList present = element->get_attribute_numbers_list();
    // The base attribute goes in front of the element's own numbers, so the picker receives it
    // even for an element that has none.
    present.prepend(attribute_default_base);
    tqe->attributes_widget->attribute_show(QString(), tqe, present);
}

// Refills the one shared attribute_menu at each call, so models added or removed since the last
// showing are taken into account. The caller gets a pointer to the bar's own menu and must not
// delete it.
MyContextMenu* ActionBar::attributs_menu_creation()
{
    attribute_menu->clear();
    attribute_menu->add_title(ActionBarTr::tr("Attribut"));
    // The picker heads the menu, as in the "Attribut" submenus of the context menus.
    if (ui->attribute_add_bt->isEnabled())
        attribute_menu->add_action(get_icon(QStringLiteral(":/Images/attribute_add.png")),
                                   ActionBarTr::tr("Ajouter un nouvel attribut"), [this]() { attributs_ajouter(); });
    int index = 0;
    for (const auto& entry : models_of_type(attribute_code)) {
        // value() gives an empty string when a model entry is too short, where at() would fail.
        // The index numbers the rows from 0 in the order of models_of_type.
        QWidgetAction* row = menu_deroulant_chemin(entry.first, entry.second.value(0), index++, attribute_code,
                                                   entry.second.value(1));
        // addAction does not take ownership, so the parent is what ties the row's lifetime to the
        // menu.
        row->setParent(attribute_menu);
        attribute_menu->addAction(row);
    }
    return attribute_menu;
}

void ActionBar::attributs_menu_afficher()
{
    attributs_menu_creation()->popup(find_global_point(ui->attribute_list_bt));
}

// Reads the model's numbers, closes the menu, then adds them. A model without attributes only
// closes the menu.
void ActionBar::attribut_lancer_creation(const QString& model_name)
{
    const QStringList numbers = model_attributes(model_name);
    attribute_menu->close();
    if (!numbers.isEmpty())
        attributs_ajouter_action(numbers);
}

// ---------------------------------------------------------------------------
// The models window's commands.

void ActionBar::models_connect()
{
    if (!tqe->models_widget) {
        log_picker(QStringLiteral("models_connect"), QStringLiteral("no models window, its buttons stay off"));
        return;
    }
    connect(ui->model_bt, &QPushButton::clicked, this, &ActionBar::model_afficher);
    connect(ui->model_add_bt, &QPushButton::clicked, this, &ActionBar::hierarchie_modele_enregistrer);
    tqe->commands_waiting.remove(ui->model_bt);
    tqe->commands_waiting.remove(ui->model_add_bt);
}

void ActionBar::model_afficher()
{
    tqe->formula_widget_close();
    if (tqe->models_widget)
        tqe->models_widget->model_personnaliser();
}

// Same as model_afficher, but leaves the formula widget as it is.
void ActionBar::models_show_directly()
{
    if (tqe->models_widget)
        tqe->models_widget->model_personnaliser();
}

// Saves the attributes of the single selected element as a model, then offers to show it. An empty
// attribute list, or a selection of none or several elements, ends the command silently.
void ActionBar::hierarchie_modele_enregistrer()
{
    const QString where = QStringLiteral("hierarchie_modele_enregistrer");
    tqe->formula_widget_close();
    const QList<QStandardItem*> selection = hierarchy->get_qs_selection_list();
    if (ui->attributes_detail->count() == 0 || selection.size() != 1)
        return;
    auto* element = dynamic_cast<MyQstandardItem*>(selection.first());
    if (!element || (element->element_code() != material_code && element->element_code() != component_code)) {
        log_picker(where, QStringLiteral("the selection is no material or component"));
        return;
    }
    const QStringList numbers = models_config::element_model_numbers(element->get_attribute_numbers_list());
    if (numbers.isEmpty())
        return;
    QString error;
    // An empty title is the sign of failure, and error then holds the text shown as details.
    const QString title = models_config::add_element_model(element->text(), element->element_code(), numbers, &error);
    if (title.isEmpty()) {
        MessageOptions options;
        options.icone_critique = true;
        options.details = error;
        afficher_message(application_title, ActionBarTr::tr("Une erreur est survenue."), options);
        return;
    }
    // The model is already stored here, so answering No only skips the display.
    MessageOptions options;
    options.type_bouton = MessageButton::Ok | MessageButton::No;
    options.defaut_bouton = MessageButton::Ok;
    options.bt_ok = ActionBarTr::tr("Afficher les modèles");
    options.icone_question = true;
    const MessageButton answer = afficher_message(
        application_title, ActionBarTr::tr("Voulez-vous afficher les modèles d'attributs") + QLatin1Char('?'), options);
    // The window is given the title that add_element_model returned, not the element's own text,
    // to find the new model.
    if (answer == MessageButton::Ok && tqe->models_widget)
        tqe->models_widget->model_personnaliser(element->element_code(), title);
}
