/*
 * Builds the window where attribute models are edited as tabs, and carries them between those tabs
 * and model_config. Opening it clears the tabs and loads the stored models again; from then on the
 * pages hold the edited state until models_of_tabs() gathers it for writing. The overrides give
 * the shared tab manager what is particular to models: titles, menu texts, the type of a model and
 * the extra settings. Tabs and liste_onglets must keep the same order, with the built-in models at
 * positions 0 and 1.
 */
#include "attribute_sets/models.h"

#include "attribute_sets/attributes_widget.h"
#include "attribute_sets/models_tab.h"
#include "attribute_sets/models_tab_bar.h"
#include "attribute_sets/models_tab_del.h"
#include "attribute_sets/models_tab_modify.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_format.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_registry.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

using json = nlohmann::ordered_json;

namespace {

// The context name is the same as in models_config.cpp, so both draw on one set of translations.
struct ModelsTr {
    Q_DECLARE_TR_FUNCTIONS(Models)
};

void log_models(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("attribute_sets"), QStringLiteral("Models"), method, text});
}

}  // namespace

// Creates the widgets first and fills in their texts last, because retranslateUi() writes to
// buttons that must exist by then.
void Ui_Model::setupUi(QWidget* Model)
{
    Model->setObjectName(QStringLiteral("Model"));
    Model->resize(1000, 700);
    Model->setMinimumSize(500, 500);
    Model->setFont(QFont(look_font_family, 9));
    Model->setWindowIcon(get_icon(QStringLiteral(":/Images/tqe.svg")));
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the white below would not show.
    Model->setAttribute(Qt::WA_StyledBackground, true);
    // The selector names the window itself, which keeps the white background from spreading to the
    // child widgets.
    Model->setStyleSheet(QStringLiteral("QWidget#Model{background-color: white;}"));
    Model->setWindowModality(Qt::ApplicationModal);

    layout = new QGridLayout(Model);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(0);
    onglet = new BoundedTabWidget(new ModelsTabBar(), Model);
    onglet->setObjectName(QStringLiteral("onglet"));
    // Makes the widget emit customContextMenuRequested() in place of handling a context menu
    // itself.
    onglet->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(onglet, 0, 0);

    fond = new QFrame(Model);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(38);
    fond->setStyleSheet(QStringLiteral("QFrame#fond{background-color: #DBE4EE;}"));
    fond_layout = new QHBoxLayout(fond);
    fond_layout->setContentsMargins(0, 0, 6, 0);
    // The stretch comes before the buttons and so pushes them to the right edge.
    fond_layout->addStretch();
    bt_enregistrer = new QPushButton(fond);
    bt_enregistrer->setObjectName(QStringLiteral("bt_enregistrer"));
    bt_enregistrer->setIcon(get_icon(QStringLiteral(":/Images/save.svg")));
    bt_quitter = new QPushButton(fond);
    bt_quitter->setObjectName(QStringLiteral("bt_quitter"));
    bt_quitter->setIcon(get_icon(QStringLiteral(":/Images/error.png")));
    for (QPushButton* button : {bt_enregistrer, bt_quitter}) {
        button->setMinimumSize(120, 24);
        button->setStyleSheet(button_look_style);
        fond_layout->addWidget(button);
    }
    layout->addWidget(fond, 1, 0);
    retranslateUi(Model);
}

// Kept apart from setupUi() so that form_retranslate() can run it again on the living window. Its
// texts belong to the context Model, not to the Models of ModelsTr.
void Ui_Model::retranslateUi(QWidget* Model)
{
    Model->setWindowTitle(QCoreApplication::translate("Model", "Modèles"));
    bt_enregistrer->setText(QCoreApplication::translate("Model", " Enregistrer"));
    // Must follow setText(), which clears a button's shortcut when the new text defines none; the
    // same holds for Escape below.
    bt_enregistrer->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    bt_quitter->setText(QCoreApplication::translate("Model", " Annuler"));
    bt_quitter->setShortcut(QKeySequence(Qt::Key_Escape));
}

// The order counts: the form has to exist before the two popups, which are built on its tab
// widget, and manager_setup() needs the form and the popups together.
Models::Models(TectoraDatas* tectora_datas, AttributesWidget* picker, QWidget* main_window)
    : TabbedManager(main_window, depart_onglet, true), tectora(tectora_datas), widget_attribut(picker),
      ui(new Ui_Model)
{
    ui->setupUi(this);
    hide();
    model_tab_modify = new ModelsTabModify(ui->onglet, tectora);
    model_tab_del = new ModelsTabDel(ui->onglet);
    manager_setup(ui->onglet, ui->bt_enregistrer, ui->bt_quitter, model_tab_modify, model_tab_del, model_config_file,
                  model_setting_file);
    const json settings = settings_read(model_setting_file);
    const auto clipboard = settings.find("clipboard");
    // A missing clipboard entry is passed on as a null value, which gives an empty list. Stored
    // numbers go through the same filter as those of a model.
    model_clipboard = models_config::attribute_list_analyse(clipboard != settings.end() ? *clipboard : json());
    connect(model_tab_modify, &ModelsTabModify::appliquer_modifications, this, &Models::onglet_renommer_action);
}

Models::~Models()
{
    // Ui_Model is a plain holder of pointers without a parent, so it is deleted by hand. The
    // widgets it points to are children of the window and go with it.
    delete ui;
}

// ---------------------------------------------------------------------------
// What the action bar asks.

OrderedTable<QStringList> Models::recherche_type_element(const QString& type)
{
    return models_config::menu_entries(models_config::load(), type);
}

QStringList Models::creation_liste_attributs(const QString& title)
{
    return models_config::attributes_of(models_config::load(), title);
}

QStringList Models::attribute_list_analyse(const QStringList& values)
{
    return models_config::attribute_list_analyse(values);
}

QString Models::icone_supprimer_path(const QString& path)
{
    return models_config::icone_supprimer_path(path);
}

// Chooses the tab in rising priority: the remembered index, then the type's built-in when there
// are no other models, then the tab of the given title. An unknown title leaves the earlier choice
// in place.
void Models::model_personnaliser(const QString& type, const QString& title)
{
    clear_tabs();
    onglets_chargement();

    int index = settings_int(settings_read(model_setting_file), "tab_index", 0);
    if (index < 0)
        index = 0;
    // The count includes the "+" tab, so 3 means that just the two built-ins are there.
    const int count = ui->onglet->count();
    if (count == depart_onglet + 1)
        index = type == component_code ? 1 : 0;
    // The last position belongs to "+". With 5 tabs a remembered index of 7 becomes 3, the last
    // model.
    if (index > count - 2)
        index = count - 2;
    if (!title.isEmpty() && liste_onglets.contains(title))
        index = liste_onglets.indexOf(title);
    ui->onglet->setCurrentIndex(index);
    // A tab chosen from code receives no click, so what entry_tab_clicked() would do is done here.
    if (ModelsTab* page = model_tab(index)) {
        page->gestion_header();
        page->gestion_bouton();
    }
    tab_bar->setMovable(index >= depart_onglet);
    show_placed(tqe);
}

// ---------------------------------------------------------------------------
// Files.

ModelList Models::models_of_tabs() const
{
    ModelList models;
    for (int index = 0; index < ui->onglet->count(); ++index) {
        const ModelsTab* page = model_tab(index);
        // The "+" tab has no model page and is passed over, so it never becomes an entry in the
        // file.
        if (!page)
            continue;
        ModelDatas model;
        model.title = page->nom_onglet;
        model.icon = page->icone_onglet;
        model.type = page->type_onglet;
        model.order = page->order;
        model.order_col = page->order_col;
        model.attributes = page->creation_liste_model();
        models.append(model);
    }
    return models;
}

bool Models::entries_write(QString* reason)
{
    return models_config::save(models_of_tabs(), reason);
}

void Models::settings_before_size(json& datas, bool saved)
{
    // Without a save the stored index is left as it was, because the current tab may be one that
    // is not in the file.
    if (saved)
        datas["tab_index"] = ui->onglet->currentIndex();
}

// Replaces the whole stored clipboard, and does so whether or not the models were saved. The
// constructor reads it back at the next start.
void Models::settings_after_size(json& datas)
{
    json clipboard = json::array();
    for (const QString& number : qAsConst(model_clipboard))
        clipboard.push_back(number.toStdString());
    datas["clipboard"] = clipboard;
}

// ---------------------------------------------------------------------------
// Tabs.

ModelsTab* Models::model_tab(int index) const
{
    // The cast turns a page of another class into null, which callers use to recognise tabs
    // without a model.
    return qobject_cast<ModelsTab*>(entry_page(index));
}

// The "+" tab goes in first and the models are then inserted in front of it. dropped_entries is
// emptied beforehand because loading only appends to it.
void Models::onglets_chargement()
{
    onglet_ajouter_button_add();
    dropped_entries.clear();
    for (const ModelDatas& model : models_config::load(&dropped_entries))
        ajouter_onglet_action(model.title, model.icon, model.type, model.attributes, -1, model.order, model.order_col);
    // Has to come last: every tab added above sets the flag, and a freshly loaded window would
    // otherwise count as edited.
    change_made = false;
}

QString Models::ajouter_onglet_action(const QString& title_given, const QString& icon_given, const QString& type_given,
                                      const QStringList& attributes, int index, int order, int order_col)
{
    QString title = title_given.isEmpty() ? ModelsTr::tr("Modèle") : title_given;
    // The title can come back altered if it is already in use, so what follows works with this
    // value and not with title_given.
    title = find_new_title(title, liste_onglets);
    const QString type = type_given.isEmpty() ? material_code : type_given;
    const QString type_image = type.toLower() + QStringLiteral(".png");
    const QString icon =
        icon_given.isEmpty() ? QStringLiteral(":/Images/") + type_image : recherche_image(icon_given, type_image);
    // The number of titles is also the position of "+". With 4 models the new tab goes in at 4 and
    // "+" moves to 5.
    if (index < 0)
        index = liste_onglets.size();

    // Created without a parent here; insertTab() makes the tab widget its owner.
    auto* page = new ModelsTab(tectora, this, widget_attribut, title, icon, type, attributes, order, order_col);
    ui->onglet->insertTab(index, page, icon.isEmpty() ? QIcon() : get_icon(icon), title);
    ui->onglet->setTabToolTip(index, tab_tooltip(title, index));
    ui->onglet->setCurrentIndex(index);
    // Inserted at the index of the tab, which keeps the titles in step with the tabs.
    liste_onglets.insert(index, title);
    change_made = true;
    return title;
}

QString Models::entry_add()
{
    // The empty title makes ajouter_onglet_action() fall back on its default name, and -1 places
    // the tab in front of "+".
    return ajouter_onglet_action(QString(), QStringLiteral(":/Images/material.png"), material_code, {}, -1, 0, 0);
}

void Models::title_popup_open(TabbedPage* page)
{
    // The static_cast relies on model tabs being created as ModelsTab in ajouter_onglet_action().
    // The popup gets the address of the title list, not a copy.
    model_tab_modify->model_modifier_personnaliser(page->nom_onglet, page->icone_onglet,
                                                   static_cast<ModelsTab*>(page)->type_onglet, &liste_onglets);
}

// Title and icon are handled first; if they are not applied, the type stays unchanged too. The
// type goes to the page of the current tab, so the tab being renamed must be the current one.
void Models::onglet_renommer_action(const QString& old_title, const QString& new_title, const QString& icon,
                                    const QString& type)
{
    if (!title_icon_apply(old_title, new_title, icon))
        return;
    ModelsTab* page = model_tab(ui->onglet->currentIndex());
    // Compared separately so that a change of type alone also marks the window as changed.
    if (type != page->type_onglet) {
        page->type_onglet = type;
        change_made = true;
    }
}

void Models::entry_tab_clicked(int index)
{
    // Movability belongs to the whole tab bar and not to one tab, so it is switched at each click:
    // off for indexes 0 and 1, on from 2.
    tab_bar->setMovable(index >= depart_onglet);
    if (ModelsTab* page = model_tab(index)) {
        page->gestion_header();
        page->gestion_bouton();
    }
}

QString Models::menu_text(MenuEntry entry) const
{
    switch (entry) {
    case MenuEntry::add:
        return ModelsTr::tr("Nouveau");
    case MenuEntry::edit:
        return ModelsTr::tr("Éditer");
    case MenuEntry::remove:
        break;
    }
    return ModelsTr::tr("Supprimer");
}

void Models::form_retranslate()
{
    ui->retranslateUi(this);
}

// The empty text returned from index 2 on marks a tab whose title is not fixed.
QString Models::fixed_entry_title(int index) const
{
    if (index == 0)
        return models_config::material_title();
    if (index == 1)
        return models_config::component_title();
    return QString();
}

void Models::log(const QString& method, const QString& text) const
{
    log_models(method, text);
}
