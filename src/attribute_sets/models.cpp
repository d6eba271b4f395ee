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
#include "foundation/tools_message.h"
#include "foundation/tools_registry.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "foundation/widgets/unsaved_changes.h"
#include "platform/log.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

using json = nlohmann::ordered_json;

namespace {

struct ModelsTr {
    Q_DECLARE_TR_FUNCTIONS(Models)
};

void log_models(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("attribute_sets"), QStringLiteral("Models"), method, text});
}

}  // namespace

void Ui_Model::setupUi(QWidget* Model)
{
    Model->setObjectName(QStringLiteral("Model"));
    Model->resize(1000, 700);
    Model->setMinimumSize(500, 500);
    Model->setFont(QFont(look_font_family, 9));
    Model->setWindowIcon(get_icon(QStringLiteral(":/Images/tqe.svg")));
    Model->setAttribute(Qt::WA_StyledBackground, true);
    Model->setStyleSheet(QStringLiteral("QWidget#Model{background-color: white;}"));
    Model->setWindowModality(Qt::ApplicationModal);

    layout = new QGridLayout(Model);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(0);
    onglet = new BoundedTabWidget(new ModelsTabBar(), Model);
    onglet->setObjectName(QStringLiteral("onglet"));
    onglet->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(onglet, 0, 0);

    fond = new QFrame(Model);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(38);
    fond->setStyleSheet(QStringLiteral("QFrame#fond{background-color: #DBE4EE;}"));
    fond_layout = new QHBoxLayout(fond);
    fond_layout->setContentsMargins(0, 0, 6, 0);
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

void Ui_Model::retranslateUi(QWidget* Model)
{
    Model->setWindowTitle(QCoreApplication::translate("Model", "Modèles"));
    bt_enregistrer->setText(QCoreApplication::translate("Model", " Enregistrer"));
    bt_enregistrer->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    bt_quitter->setText(QCoreApplication::translate("Model", " Annuler"));
    bt_quitter->setShortcut(QKeySequence(Qt::Key_Escape));
}

Models::Models(TectoraDatas* tectora_datas, AttributesWidget* picker, QWidget* main_window)
    : QWidget(main_window, Qt::Window), tectora(tectora_datas), widget_attribut(picker), tqe(main_window),
      ui(new Ui_Model)
{
    ui->setupUi(this);
    hide();
    tab_bar = static_cast<ModelsTabBar*>(static_cast<BoundedTabWidget*>(ui->onglet)->bounded_bar());

    const json settings = settings_read(model_setting_file);
    resize(settings_int(settings, "width", 800), settings_int(settings, "height", 600));
    ismaximized_on = settings_bool(settings, "ismaximized_on", false);
    setProperty("ismaximized_on", ismaximized_on);
    const auto clipboard = settings.find("clipboard");
    model_clipboard = models_config::attribute_list_analyse(clipboard != settings.end() ? *clipboard : json());

    model_tab_modify = new ModelsTabModify(ui->onglet, tectora);
    model_tab_del = new ModelsTabDel(ui->onglet);
    connect(model_tab_modify, &ModelsTabModify::appliquer_modifications, this, &Models::onglet_renommer_action);
    connect(model_tab_del, &ModelsTabDel::validation_supprimer, this, &Models::onglet_suppression_action);
    connect(ui->onglet, &QTabWidget::tabBarClicked, this, &Models::onglet_simple_clic);
    connect(ui->onglet, &QTabWidget::tabBarDoubleClicked, this, &Models::onglet_double_clic);
    connect(ui->onglet, &QWidget::customContextMenuRequested, this, &Models::onglet_afficher_menu);
    connect(tab_bar, &BoundedTabBar::del_signal, this, &Models::onglet_suppression);
    connect(tab_bar, &BoundedTabBar::move_signal, this, &Models::onglet_deplacement);
    connect(ui->bt_enregistrer, &QPushButton::clicked, this, &Models::model_save);
    connect(ui->bt_quitter, &QPushButton::clicked, this, &QWidget::close);
}

Models::~Models()
{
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

void Models::model_personnaliser(const QString& type, const QString& title)
{
    clear_tabs();
    onglets_chargement();

    int index = settings_int(settings_read(model_setting_file), "tab_index", 0);
    if (index < 0)
        index = 0;
    const int count = ui->onglet->count();
    if (count == depart_onglet + 1)
        index = type == component_code ? 1 : 0;
    if (index > count - 2)
        index = count - 2;
    if (!title.isEmpty() && liste_onglets.contains(title))
        index = liste_onglets.indexOf(title);
    ui->onglet->setCurrentIndex(index);
    if (ModelsTab* page = model_tab(index)) {
        page->gestion_header();
        page->gestion_bouton();
    }
    tab_bar->setMovable(index >= depart_onglet);

    move_window_tool(tqe ? tqe : this, this);
    if (ismaximized_on)
        showMaximized();
    else
        showNormal();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------------------
// Files.

ModelList Models::models_of_tabs() const
{
    ModelList models;
    for (int index = 0; index < ui->onglet->count(); ++index) {
        const ModelsTab* page = model_tab(index);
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

bool Models::model_save_config()
{
    // Told once, before the first save that leaves them out.
    settings_tell_dropped(model_config_file, dropped_entries);
    dropped_entries.clear();
    QString reason;
    if (!models_config::save(models_of_tabs(), &reason)) {
        show_save_error(reason);
        return false;
    }
    for (int index = 0; index < ui->onglet->count(); ++index) {
        if (ModelsTab* page = model_tab(index))
            page->modification_en_cours = false;
    }
    return true;
}

void Models::show_save_error(const QString& reason)
{
    show_changes_not_saved(this, reason);
}

void Models::model_save_setting(bool saved)
{
    json datas = settings_read(model_setting_file);
    if (saved)
        datas["tab_index"] = ui->onglet->currentIndex();
    window_size_store(datas, this, ismaximized_on);
    json clipboard = json::array();
    for (const QString& number : qAsConst(model_clipboard))
        clipboard.push_back(number.toStdString());
    datas["clipboard"] = clipboard;
    if (!settings_save(model_setting_file, datas))
        log_models(QStringLiteral("model_save_setting"), QStringLiteral("model_setting not written"));
}

void Models::model_save()
{
    model_save_setting(true);
    if (!model_save_config())
        return;  // the window stays open with its changes
    change_made = false;
    close();
}

bool Models::model_save_check() const
{
    if (change_made)
        return true;
    for (int index = 0; index < ui->onglet->count(); ++index) {
        const ModelsTab* page = model_tab(index);
        if (page && page->modification_en_cours)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Tabs.

ModelsTab* Models::model_tab(int index) const
{
    if (index < 0 || index >= ui->onglet->count() - 1)
        return nullptr;
    return qobject_cast<ModelsTab*>(ui->onglet->widget(index));
}

void Models::clear_tabs()
{
    const QSignalBlocker blocker(ui->onglet);
    while (ui->onglet->count() > 0) {
        QWidget* page = ui->onglet->widget(0);
        ui->onglet->removeTab(0);
        delete page;
    }
    liste_onglets.clear();
}

void Models::onglets_chargement()
{
    onglet_ajouter_button_add();
    dropped_entries.clear();
    for (const ModelDatas& model : models_config::load(&dropped_entries))
        ajouter_onglet_action(model.title, model.icon, model.type, model.attributes, -1, model.order, model.order_col);
    change_made = false;
}

void Models::onglet_ajouter_button_add()
{
    auto* page = new QWidget();
    const int index = ui->onglet->addTab(page, get_icon(QStringLiteral(":/Images/add.svg")), QString());
    ui->onglet->setTabToolTip(index, QString());
}

QString Models::tab_tooltip(const QString& title, int index)
{
    if (index >= 0 && index <= 6)
        return title + QStringLiteral(" (F%1)").arg(index + 6);
    return title;
}

QString Models::ajouter_onglet_action(const QString& title_given, const QString& icon_given, const QString& type_given,
                                      const QStringList& attributes, int index, int order, int order_col)
{
    QString title = title_given.isEmpty() ? ModelsTr::tr("Modèle") : title_given;
    title = find_new_title(title, liste_onglets);
    const QString type = type_given.isEmpty() ? material_code : type_given;
    const QString type_image = type.toLower() + QStringLiteral(".png");
    const QString icon =
        icon_given.isEmpty() ? QStringLiteral(":/Images/") + type_image : recherche_image(icon_given, type_image);
    if (index < 0)
        index = liste_onglets.size();

    auto* page = new ModelsTab(tectora, this, widget_attribut, title, icon, type, attributes, order, order_col);
    ui->onglet->insertTab(index, page, icon.isEmpty() ? QIcon() : get_icon(icon), title);
    ui->onglet->setTabToolTip(index, tab_tooltip(title, index));
    ui->onglet->setCurrentIndex(index);
    liste_onglets.insert(index, title);
    change_made = true;
    return title;
}

void Models::onglet_ajouter()
{
    const QString icon = QStringLiteral(":/Images/material.png");
    const QString title = ajouter_onglet_action(QString(), icon, material_code, {}, -1, 0, 0);
    onglet_ajouter_afficher_menu(title, icon, material_code, -1);
}

void Models::onglet_ajouter_afficher_menu(const QString& title, const QString& icon, const QString& type, int index)
{
    if (index < 0)
        index = ui->onglet->count() - 2;
    onglet_placement_widget(index, model_tab_modify);
    model_tab_modify->model_modifier_personnaliser(title, icon, type, &liste_onglets);
}

void Models::onglet_renommer_afficher(int index)
{
    ui->onglet->setCurrentIndex(index);
    const ModelsTab* page = model_tab(index);
    if (!page || index < depart_onglet)
        return;
    onglet_ajouter_afficher_menu(page->nom_onglet, page->icone_onglet, page->type_onglet, index);
}

void Models::onglet_renommer_action(const QString& old_title, const QString& new_title, const QString& icon,
                                    const QString& type)
{
    const int index = ui->onglet->currentIndex();
    ModelsTab* page = model_tab(index);
    if (!page || !liste_onglets.contains(old_title)) {
        log_models(QStringLiteral("onglet_renommer_action"), QStringLiteral("edit ignored for ") + old_title);
        return;
    }
    if (new_title != old_title) {
        liste_onglets[liste_onglets.indexOf(old_title)] = new_title;
        ui->onglet->setTabText(index, new_title);
        page->nom_onglet = new_title;
        ui->onglet->setTabToolTip(index, tab_tooltip(new_title, index));
        change_made = true;
    }
    if (icon != page->icone_onglet) {
        page->icone_onglet = icon;
        ui->onglet->setTabIcon(index, icon.isEmpty() ? QIcon() : get_icon(icon));
        change_made = true;
    }
    if (type != page->type_onglet) {
        page->type_onglet = type;
        change_made = true;
    }
}

void Models::onglet_suppression(int index)
{
    if (ui->onglet->count() <= depart_onglet + 1)
        return;
    if (!liste_onglets.contains(ui->onglet->tabText(index))) {
        log_models(QStringLiteral("onglet_suppression"), QStringLiteral("no model tab at %1").arg(index));
        return;
    }
    onglet_placement_widget(index, model_tab_del);
    model_tab_del->del_ask_show(index);
}

void Models::onglet_suppression_action(int index)
{
    ModelsTab* page = model_tab(index);
    if (!page || index < depart_onglet) {
        log_models(QStringLiteral("onglet_suppression_action"), QStringLiteral("no user model at %1").arg(index));
        return;
    }
    liste_onglets.removeOne(page->nom_onglet);
    ui->onglet->removeTab(index);
    page->deleteLater();
    if (ui->onglet->currentIndex() == ui->onglet->count() - 1)
        ui->onglet->setCurrentIndex(ui->onglet->count() - 2);
    tab_redefine_shortcut();
    change_made = true;
}

void Models::onglet_deplacement(int from, int to)
{
    Q_UNUSED(from)
    Q_UNUSED(to)
    // The list follows the tabs as they now stand: a drag released outside
    // every tab still moved its tab.
    QStringList titles;
    for (int index = 0; index < ui->onglet->count(); ++index) {
        if (const ModelsTab* page = model_tab(index))
            titles.append(page->nom_onglet);
    }
    if (titles == liste_onglets)
        return;
    liste_onglets = titles;
    tab_redefine_shortcut();
    change_made = true;
}

void Models::tab_redefine_shortcut()
{
    for (int index = 1; index < ui->onglet->count() - 1; ++index) {
        if (const ModelsTab* page = model_tab(index))
            ui->onglet->setTabToolTip(index, tab_tooltip(page->nom_onglet, index));
    }
}

void Models::onglet_placement_widget(int index, QWidget* popup)
{
    place_under_tab(tab_bar, this, index, popup);
}

void Models::onglet_simple_clic(int index)
{
    if (index < 0)
        return;
    if (index == ui->onglet->count() - 1) {
        onglet_ajouter();
        return;
    }
    tab_bar->setMovable(index >= depart_onglet);
    if (ModelsTab* page = model_tab(index)) {
        page->gestion_header();
        page->gestion_bouton();
    }
}

void Models::onglet_double_clic(int index)
{
    if (index < 0) {
        onglet_ajouter();
        return;
    }
    if (index < depart_onglet)
        return;
    const int current = ui->onglet->currentIndex();
    if (model_tab(current))
        onglet_renommer_afficher(current);
}

MyContextMenu* Models::onglet_menu_creation(const QPoint& position)
{
    const int index = tab_bar->tabAt(tab_bar->mapFrom(ui->onglet, position));
    if (index == ui->onglet->count() - 1)
        return nullptr;
    auto* menu = new MyContextMenu();
    connect(menu, &MyContextMenu::help_request, this, &Models::help_request);
    menu->add_title(windowTitle());
    menu->add_action(get_icon(QStringLiteral(":/Images/add.svg")), ModelsTr::tr("Nouveau"), [this]() { onglet_ajouter(); });
    if (index >= depart_onglet) {
        ui->onglet->setCurrentIndex(index);
        menu->add_action(get_icon(QStringLiteral(":/Images/options.svg")), ModelsTr::tr("Éditer"),
                         [this, index]() { onglet_renommer_afficher(index); });
        menu->add_action(get_icon(QStringLiteral(":/Images/delete.svg")), ModelsTr::tr("Supprimer"),
                         [this, index]() { onglet_suppression_action(index); });
    }
    return menu;
}

void Models::onglet_afficher_menu(const QPoint& position)
{
    MyContextMenu* menu = onglet_menu_creation(position);
    if (!menu)
        return;
    menu->exec(ui->onglet->mapToGlobal(position));
    delete menu;
}

void Models::retranslate()
{
    ui->retranslateUi(this);
    model_tab_modify->retranslate();
    model_tab_del->retranslate();
    for (int index = 0; index < ui->onglet->count(); ++index) {
        if (ModelsTab* page = model_tab(index))
            page->retranslate();
    }
}

// ---------------------------------------------------------------------------
// Events.

void Models::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    const int key = event->key();
    if (ctrl && key == Qt::Key_N) {
        onglet_ajouter();
    } else if (ctrl && key == Qt::Key_S) {
        model_save();
    } else if (key == Qt::Key_F2) {
        const int current = ui->onglet->currentIndex();
        if (current >= depart_onglet && model_tab(current))
            onglet_renommer_afficher(current);
    } else if (key == Qt::Key_Escape) {
        close();
    } else if (key >= Qt::Key_F6 && key <= Qt::Key_F12) {
        const int index = key - Qt::Key_F6;
        if (index < ui->onglet->count() - 1)
            ui->onglet->setCurrentIndex(index);
    }
}

void Models::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    window_state_follow(this, event, ismaximized_on);
}

void Models::closeEvent(QCloseEvent* event)
{
    bool saved = true;
    if (model_save_check()) {
        const CloseChoice choice = ask_save_on_close(this, [this] { return model_save_config(); });
        if (choice == CloseChoice::stay) {
            event->ignore();
            return;
        }
        saved = choice == CloseChoice::saved;
    }
    model_save_setting(saved);
    model_tab_modify->hide();
    model_tab_del->hide();
    event->accept();
}
