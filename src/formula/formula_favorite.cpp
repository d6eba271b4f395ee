#include "formula/formula_favorite.h"

#include "attribute_sets/models_tab_del.h"
#include "formula/formula_favorite_modify.h"
#include "formula/formula_favorite_tab.h"
#include "formula/formula_favorite_tab_bar.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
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
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using json = nlohmann::ordered_json;

namespace {

struct FormulaFavoriteTr {
    Q_DECLARE_TR_FUNCTIONS(FormulaFavorite)
};

void log_fav(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("WidgetFormulaFavorite"), method, text});
}

}  // namespace

void Ui_FormulaFavorite::setupUi(QWidget* FormulaFavorite)
{
    FormulaFavorite->setObjectName(QStringLiteral("FormulaFavorite"));
    FormulaFavorite->resize(978, 560);
    FormulaFavorite->setFont(QFont(look_font_family, 9));
    FormulaFavorite->setWindowIcon(get_icon(QStringLiteral(":/Images/tqe.svg")));
    FormulaFavorite->setAttribute(Qt::WA_StyledBackground, true);
    FormulaFavorite->setStyleSheet(QStringLiteral("QWidget#FormulaFavorite{background-color: white;}"));
    FormulaFavorite->setWindowModality(Qt::ApplicationModal);

    layout = new QVBoxLayout(FormulaFavorite);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(15);
    onglet = new BoundedTabWidget(new FormulaFavoriteTabBar(), FormulaFavorite);
    onglet->setObjectName(QStringLiteral("onglet"));
    onglet->setFont(QFont(QStringLiteral("MS Shell Dlg 2"), 8));
    onglet->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(onglet);

    fond = new QFrame(FormulaFavorite);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(38);
    fond->setStyleSheet(QStringLiteral("QFrame#fond{background-color: #DBE4EE;}"));
    fond_layout = new QHBoxLayout(fond);
    fond_layout->setContentsMargins(0, 0, 6, 0);
    fond_layout->addStretch();
    bt_enregistrer = new QPushButton(fond);
    bt_enregistrer->setObjectName(QStringLiteral("bt_enregistrer"));
    bt_enregistrer->setIcon(get_icon(save_icon));
    bt_quitter = new QPushButton(fond);
    bt_quitter->setObjectName(QStringLiteral("bt_quitter"));
    bt_quitter->setIcon(get_icon(error_icon));
    for (QPushButton* button : {bt_enregistrer, bt_quitter}) {
        button->setMinimumSize(120, 24);
        button->setStyleSheet(button_look_style);
        fond_layout->addWidget(button);
    }
    layout->addWidget(fond);
    retranslateUi(FormulaFavorite);
}

void Ui_FormulaFavorite::retranslateUi(QWidget* FormulaFavorite)
{
    FormulaFavorite->setWindowTitle(QCoreApplication::translate("FormulaFavorite", "Gestionnaire de formules"));
    bt_enregistrer->setText(QCoreApplication::translate("FormulaFavorite", " Enregistrer"));
    bt_enregistrer->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    bt_quitter->setText(QCoreApplication::translate("FormulaFavorite", " Annuler"));
    bt_quitter->setShortcut(QKeySequence(Qt::Key_Escape));
}

FormulaFavorite::FormulaFavorite(TectoraDatas* tectora_datas, CatalogDatas* catalog_datas, Formula* editor,
                                 QWidget* main_window)
    : QWidget(main_window, Qt::Window), tectora(tectora_datas), catalog(catalog_datas), formula_editor(editor),
      tqe(main_window), ui(new Ui_FormulaFavorite)
{
    ui->setupUi(this);
    hide();
    tab_bar = static_cast<FormulaFavoriteTabBar*>(static_cast<BoundedTabWidget*>(ui->onglet)->bounded_bar());

    const json settings = settings_read(formula_fav_setting_file);
    resize(settings_int(settings, "width", 800), settings_int(settings, "height", 600));
    ismaximized_on = settings_bool(settings, "ismaximized_on", false);

    formulas_fav_model = new QStandardItemModel(0, 3, this);
    // The titles known in upper case are taken again after any change of the rows.
    const auto titles_changed = [this]() { upper_titles_valid = false; };
    connect(formulas_fav_model, &QAbstractItemModel::rowsInserted, this, titles_changed);
    connect(formulas_fav_model, &QAbstractItemModel::rowsRemoved, this, titles_changed);
    connect(formulas_fav_model, &QAbstractItemModel::dataChanged, this, titles_changed);
    connect(formulas_fav_model, &QAbstractItemModel::modelReset, this, titles_changed);
    widget_tab_modify = new FormulaFavoriteModify(ui->onglet, tectora);
    widget_tab_del = new ModelsTabDel(ui->onglet);
    connect(widget_tab_modify, &FormulaFavoriteModify::appliquer_modifications, this,
            &FormulaFavorite::onglet_renommer_action);
    connect(widget_tab_del, &ModelsTabDel::validation_supprimer, this, &FormulaFavorite::onglet_suppression_action);
    connect(ui->onglet, &QTabWidget::tabBarClicked, this, &FormulaFavorite::onglet_clic);
    connect(ui->onglet, &QTabWidget::tabBarDoubleClicked, this, &FormulaFavorite::onglet_double_clic);
    connect(ui->onglet, &QWidget::customContextMenuRequested, this, &FormulaFavorite::onglet_afficher_menu);
    connect(tab_bar, &BoundedTabBar::del_signal, this, &FormulaFavorite::onglet_suppression);
    connect(tab_bar, &BoundedTabBar::move_signal, this, &FormulaFavorite::onglet_deplacement);
    connect(ui->bt_enregistrer, &QPushButton::clicked, this, &FormulaFavorite::enregistrer);
    connect(ui->bt_quitter, &QPushButton::clicked, this, &QWidget::close);
}

FormulaFavorite::~FormulaFavorite()
{
    clear_tabs();
    delete ui;
}

// ---------------------------------------------------------------------------
// For the favourites menus.

void FormulaFavorite::formula_fav_personnaliser(QWidget* parent, const QString& family, const QString& formula)
{
    onglets_chargement();
    change_made = false;
    const int index = tabs_list.indexOf(family);
    if (family.isEmpty() || index < 0) {
        formula_fav_show(parent);
        return;
    }
    ui->onglet->setCurrentIndex(index);
    if (FormulaFavoriteTab* page = family_tab(index)) {
        page->gestion_header();
        if (!formula.isEmpty())
            page->formula_select(formula);
        formula_fav_show(parent);
        page->titre_focus();
        return;
    }
    formula_fav_show(parent);
}

void FormulaFavorite::formula_fav_show(QWidget* parent)
{
    move_window_tool(parent ? parent : this, this);
    if (ismaximized_on)
        showMaximized();
    else
        showNormal();
    raise();
    activateWindow();
}

json FormulaFavorite::formula_initialization()
{
    QStringList formulas;
    for (int row = 0; row < formulas_fav_model->rowCount(); ++row)
        formulas.append(formulas_fav_model->item(row, col_favoris_formule_titre)->text());
    return formula_fav_config::initialization(tabs_list, formulas);
}

// ---------------------------------------------------------------------------
// For the family pages.

QString FormulaFavorite::favoris_fav_model_add(const QString& family, const QString& title_given,
                                               const QString& formula)
{
    const QString title = title_given.isEmpty() ? formulas_recherche_titre(family) : title_given;
    formulas_fav_model->appendRow({new QStandardItem(title), new QStandardItem(formula), new QStandardItem(family)});
    // By title, with case, by character code, stable; a layout change keeps every page's selection.
    formulas_fav_model->sort(col_favoris_formule_titre, Qt::AscendingOrder);
    return title;
}

QStringList FormulaFavorite::formulas_lister_titre() const
{
    QStringList titles;
    for (int row = 0; row < formulas_fav_model->rowCount(); ++row)
        titles.append(formulas_fav_model->item(row, col_favoris_formule_titre)->text().toUpper());
    return titles;
}

bool FormulaFavorite::formula_title_used(const QString& title) const
{
    if (!upper_titles_valid) {
        upper_titles.clear();
        upper_titles.reserve(formulas_fav_model->rowCount());
        for (int row = 0; row < formulas_fav_model->rowCount(); ++row)
            upper_titles.insert(formulas_fav_model->item(row, col_favoris_formule_titre)->text().toUpper());
        upper_titles_valid = true;
    }
    return upper_titles.contains(title.toUpper());
}

QString FormulaFavorite::formulas_recherche_titre(const QString& family) const
{
    return formula_fav_config::formula_title_for(family, formulas_lister_titre());
}

void FormulaFavorite::formula_changement_famille(int index, const QString& title)
{
    ui->onglet->setCurrentIndex(index);
    if (FormulaFavoriteTab* page = family_tab(index))
        page->recherche_formule_titre(title);
}

// ---------------------------------------------------------------------------
// Tabs.

FormulaFavoriteTab* FormulaFavorite::family_tab(int index) const
{
    if (index < 0 || index >= ui->onglet->count() - 1)
        return nullptr;
    return qobject_cast<FormulaFavoriteTab*>(ui->onglet->widget(index));
}

void FormulaFavorite::clear_tabs()
{
    const QSignalBlocker blocker(ui->onglet);
    // The last tab current first: taking out the others then shows, and so builds, no page.
    ui->onglet->setCurrentIndex(ui->onglet->count() - 1);
    while (ui->onglet->count() > 0) {
        QWidget* page = ui->onglet->widget(0);
        ui->onglet->removeTab(0);
        // At once: the formula editor may hold the page's field, and must see it gone.
        delete page;
    }
    tabs_list.clear();
}

void FormulaFavorite::add_tab_button()
{
    const int index = ui->onglet->addTab(new QWidget(), get_icon(add_icon), QString());
    ui->onglet->setTabToolTip(index, QString());
}

void FormulaFavorite::onglets_chargement()
{
    log_fav(QStringLiteral("onglets_chargement"), QStringLiteral("dbu"));
    {
        const QSignalBlocker blocker(ui->onglet);
        clear_tabs();
        // The pages are gone: no filter follows the rows taken out or put in.
        formulas_fav_model->removeRows(0, formulas_fav_model->rowCount());
        add_tab_button();
    }
    json datas = settings_read(formula_fav_config_file);
    if (formula_fav_config::is_empty(datas))
        datas = formula_initialization();
    dropped_entries.clear();
    const FavoriteFamilies families = formula_fav_config::read(datas, &dropped_entries);
    favorites_rows_load(families);
    // Every title first, so each page fills its family list once.
    for (const FavoriteFamily& family : families)
        tabs_list.append(family.title);
    for (int index = 0; index < families.size(); ++index)
        family_page_insert(index, families.at(index).title, family_icon(families.at(index).icon));
    tab_redefine_shortcut();

    // The remembered tab, else the last family; made current once, as a page shown is built.
    const json settings = settings_read(formula_fav_setting_file);
    const int index = std::max(0, settings_int(settings, "tab_index", 0));
    if (index < ui->onglet->count() - 1)
        ui->onglet->setCurrentIndex(index);
    else if (!families.isEmpty())
        ui->onglet->setCurrentIndex(families.size() - 1);
    const auto name = settings.find("formula_name");
    if (name != settings.end() && name->is_string() && !name->get<std::string>().empty()) {
        if (FormulaFavoriteTab* page = family_tab(index))
            page->formula_select(QString::fromStdString(name->get<std::string>()));
    }
    change_made = false;
}

void FormulaFavorite::favorites_rows_load(const FavoriteFamilies& families)
{
    struct Row {
        QString title;
        QString formula;
        QString family;
    };
    QVector<Row> rows;
    TitleRenamer taken(formulas_lister_titre());
    for (const FavoriteFamily& family : families) {
        for (const auto& formula : family.formulas) {
            const QString unique = taken.new_title(formula.first);
            taken.add(unique);
            rows.append({unique, formula.second, family.title});
        }
    }
    // One sort gives the order that a sort after each append would: stable,
    // by title with case, by character code.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.title < b.title; });
    for (const Row& row : qAsConst(rows))
        formulas_fav_model->appendRow(
            {new QStandardItem(row.title), new QStandardItem(row.formula), new QStandardItem(row.family)});
}

QString FormulaFavorite::family_icon(const QString& icon)
{
    return icon.isEmpty() ? formula_fav_config::default_icon
                          : recherche_image(icon, formula_fav_config::default_icon_name);
}

FormulaFavoriteTab* FormulaFavorite::family_page_insert(int index, const QString& title, const QString& icon)
{
    auto* page = new FormulaFavoriteTab(tectora, catalog, formula_editor, this, title, icon);
    connect(page, &FormulaFavoriteTab::famille_change, this, &FormulaFavorite::formula_changement_famille);
    ui->onglet->insertTab(index, page, get_icon(icon), title);
    ui->onglet->setTabToolTip(index, tab_tooltip(title, index));
    return page;
}

QString FormulaFavorite::onglet_recherche_titre() const
{
    return find_new_title(formula_fav_config::family_word(), tabs_list);
}

QString FormulaFavorite::onglet_ajouter_action(const QString& title_given, const QString& icon_given,
                                               const QVector<QPair<QString, QString>>& formulas, int index)
{
    const QString title = title_given.isEmpty() ? onglet_recherche_titre() : title_given;
    const QString icon = family_icon(icon_given);
    if (index < 0)
        index = tabs_list.size();

    if (formulas.isEmpty()) {
        favoris_fav_model_add(title, formulas_recherche_titre(title), QString());
    } else {
        TitleRenamer taken(formulas_lister_titre());
        for (const auto& formula : formulas) {
            const QString unique = taken.new_title(formula.first);
            taken.add(unique);
            favoris_fav_model_add(title, unique, formula.second);
        }
    }

    tabs_list.insert(index, title);
    family_page_insert(index, title, icon);
    onglet_update_combo();
    tab_redefine_shortcut();
    ui->onglet->setCurrentIndex(index);
    change_made = true;
    return title;
}

void FormulaFavorite::onglet_update_combo(const QString& old_title, const QString& new_title)
{
    for (int index = 0; index < ui->onglet->count(); ++index) {
        if (auto* page = qobject_cast<FormulaFavoriteTab*>(ui->onglet->widget(index)))
            page->combo_families_load(old_title, new_title);
    }
}

QString FormulaFavorite::tab_tooltip(const QString& title, int index)
{
    if (index >= 0 && index <= 6)
        return title + QStringLiteral(" (F%1)").arg(index + 6);
    return title;
}

void FormulaFavorite::tab_redefine_shortcut()
{
    for (int index = 0; index < ui->onglet->count(); ++index) {
        if (FormulaFavoriteTab* page = family_tab(index))
            ui->onglet->setTabToolTip(index, tab_tooltip(page->nom_onglet, index));
        else
            ui->onglet->setTabToolTip(index, QString());
    }
}

void FormulaFavorite::onglet_ajouter()
{
    const QString title = onglet_ajouter_action(QString(), formula_fav_config::default_icon);
    const int index = tabs_list.indexOf(title);
    onglet_placement_widget(index, widget_tab_modify);
    widget_tab_modify->formulas_fav_personnaliser(title, formula_fav_config::default_icon, tabs_list);
}

void FormulaFavorite::onglet_suppression(int index)
{
    if (ui->onglet->count() <= 1)
        return;
    if (!tabs_list.contains(ui->onglet->tabText(index))) {
        log_fav(QStringLiteral("onglet_suppression"), QStringLiteral("no family tab at %1").arg(index));
        return;
    }
    onglet_placement_widget(index, widget_tab_del);
    widget_tab_del->del_ask_show(index);
}

void FormulaFavorite::onglet_suppression_action(int index)
{
    FormulaFavoriteTab* page = family_tab(index);
    if (!page) {
        log_fav(QStringLiteral("onglet_suppression_action"), QStringLiteral("no family tab at %1").arg(index));
        return;
    }
    const QString family = page->nom_onglet;
    for (int row = formulas_fav_model->rowCount() - 1; row >= 0; --row) {
        if (formulas_fav_model->item(row, col_favoris_formule_famille)->text() == family)
            formulas_fav_model->removeRow(row);
    }
    tabs_list.removeOne(family);
    {
        const QSignalBlocker blocker(ui->onglet);
        ui->onglet->removeTab(index);
        delete page;
    }
    if (index == ui->onglet->count() - 1 && index > 0)
        ui->onglet->setCurrentIndex(index - 1);
    onglet_update_combo();
    tab_redefine_shortcut();
    change_made = true;
}

void FormulaFavorite::onglet_renommer_afficher(int index)
{
    FormulaFavoriteTab* page = family_tab(index);
    if (!page)
        return;
    ui->onglet->setCurrentIndex(index);
    onglet_placement_widget(index, widget_tab_modify);
    widget_tab_modify->formulas_fav_personnaliser(page->nom_onglet, page->icone_onglet, tabs_list);
}

void FormulaFavorite::onglet_renommer_action(const QString& old_title, const QString& new_title, const QString& icon)
{
    const int index = ui->onglet->currentIndex();
    FormulaFavoriteTab* page = family_tab(index);
    if (!page) {
        log_fav(QStringLiteral("onglet_renommer_action"), QStringLiteral("the current tab is no family page"));
        return;
    }
    if (new_title != old_title) {
        const QString formula = page->current_formula_find();
        for (int row = 0; row < formulas_fav_model->rowCount(); ++row) {
            QStandardItem* cell = formulas_fav_model->item(row, col_favoris_formule_famille);
            if (cell->text() == old_title)
                cell->setText(new_title);
        }
        const int position = tabs_list.indexOf(old_title);
        if (position >= 0)
            tabs_list[position] = new_title;
        ui->onglet->setTabText(index, new_title);
        ui->onglet->setTabToolTip(index, tab_tooltip(new_title, index));
        page->nom_onglet = new_title;
        page->onglet_renamed(new_title, formula);
        onglet_update_combo(old_title, new_title);
        change_made = true;
    }
    if (icon != page->icone_onglet) {
        page->icone_onglet = icon;
        ui->onglet->setTabIcon(index, icon.isEmpty() ? QIcon() : get_icon(icon));
        change_made = true;
    }
}

void FormulaFavorite::onglet_deplacement(int from, int to)
{
    Q_UNUSED(from)
    const QString title = ui->onglet->tabText(to);
    if (!tabs_list.contains(title))
        return;
    tabs_list.move(tabs_list.indexOf(title), to);
    onglet_update_combo();
    tab_redefine_shortcut();
    change_made = true;
}

void FormulaFavorite::onglet_placement_widget(int index, QWidget* popup)
{
    place_under_tab(tab_bar, this, index, popup);
}

void FormulaFavorite::onglet_clic(int index)
{
    if (index < 0)
        return;
    if (index == ui->onglet->count() - 1) {
        onglet_ajouter();
        return;
    }
    if (FormulaFavoriteTab* page = family_tab(index))
        page->gestion_header();
}

void FormulaFavorite::onglet_double_clic(int index)
{
    if (index < 0) {
        onglet_ajouter();
        return;
    }
    const int current = ui->onglet->currentIndex();
    if (family_tab(current))
        onglet_renommer_afficher(current);
}

MyContextMenu* FormulaFavorite::onglet_menu_creation(const QPoint& position)
{
    const int index = tab_bar->tabAt(tab_bar->mapFrom(ui->onglet, position));
    if (index >= 0 && !family_tab(index))
        return nullptr;
    auto* menu = new MyContextMenu(QString(), QIcon(), false);
    connect(menu, &MyContextMenu::help_request, this, &FormulaFavorite::help_request);
    menu->add_title(windowTitle());
    menu->add_action(get_icon(add_icon), FormulaFavoriteTr::tr("Nouveau"), [this]() { onglet_ajouter(); });
    if (index >= 0) {
        ui->onglet->setCurrentIndex(index);
        menu->add_action(get_icon(options_icon), FormulaFavoriteTr::tr("Éditer"), [this, index]() { onglet_renommer_afficher(index); });
        menu->add_action(get_icon(delete_icon), FormulaFavoriteTr::tr("Supprimer"),
                         [this, index]() { onglet_suppression_action(index); });
    }
    return menu;
}

void FormulaFavorite::onglet_afficher_menu(const QPoint& position)
{
    MyContextMenu* menu = onglet_menu_creation(position);
    if (!menu)
        return;
    menu->exec(ui->onglet->mapToGlobal(position));
    delete menu;
}

void FormulaFavorite::retranslate()
{
    ui->retranslateUi(this);
    widget_tab_modify->retranslate();
    widget_tab_del->retranslate();
    for (int index = 0; index < ui->onglet->count(); ++index) {
        if (FormulaFavoriteTab* page = family_tab(index))
            page->retranslate();
    }
}

// ---------------------------------------------------------------------------
// Files.

FavoriteFamilies FormulaFavorite::families_of_tabs() const
{
    FavoriteFamilies families;
    QHash<QString, int> position;
    for (int index = 0; index < ui->onglet->count(); ++index) {
        const FormulaFavoriteTab* page = family_tab(index);
        if (!page)
            continue;
        FavoriteFamily family;
        family.title = page->nom_onglet;
        family.icon = page->icone_onglet;
        if (!position.contains(family.title))
            position.insert(family.title, families.size());
        families.append(family);
    }
    // One pass over the rows, each going to its family in the rows' order.
    for (int row = 0; row < formulas_fav_model->rowCount(); ++row) {
        const auto found = position.constFind(formulas_fav_model->item(row, col_favoris_formule_famille)->text());
        if (found == position.constEnd())
            continue;
        families[found.value()].formulas.append({formulas_fav_model->item(row, col_favoris_formule_titre)->text(),
                                                 formulas_fav_model->item(row, col_favoris_formule_formule)->text()});
    }
    for (FavoriteFamily& family : families) {
        if (family.formulas.isEmpty())
            log_fav(QStringLiteral("favoris_model_find_familly"),
                    QStringLiteral("le titre %1 n'a pas été trouvé !").arg(family.title));
    }
    return families;
}

bool FormulaFavorite::enregistrer_config()
{
    // Told once, before the first save that leaves them out.
    settings_tell_dropped(formula_fav_config_file, dropped_entries);
    dropped_entries.clear();
    QString reason;
    if (!formula_fav_config::save(families_of_tabs(), &reason)) {
        show_save_error(reason);
        return false;
    }
    for (int index = 0; index < ui->onglet->count(); ++index) {
        if (FormulaFavoriteTab* page = family_tab(index))
            page->modification_en_cours = false;
    }
    return true;
}

void FormulaFavorite::show_save_error(const QString& reason)
{
    show_changes_not_saved(this, reason);
}

void FormulaFavorite::enregistrer_setting(bool saved)
{
    json datas = settings_read(formula_fav_setting_file);
    if (saved) {
        const int current = ui->onglet->currentIndex();
        datas["tab_index"] = current;
        const FormulaFavoriteTab* page = family_tab(current);
        datas["formula_name"] = (page ? page->current_formula_find() : QString()).toStdString();
    }
    window_size_store(datas, this, ismaximized_on);
    if (!settings_save(formula_fav_setting_file, datas))
        log_fav(QStringLiteral("enregistrer_setting"), QStringLiteral("formula_fav_setting not written"));
}

void FormulaFavorite::enregistrer()
{
    // A title typed but not yet stored counts, Ctrl+S leaving the focus in its field.
    for (int index = 0; index < ui->onglet->count(); ++index) {
        if (FormulaFavoriteTab* page = family_tab(index))
            page->commit_pending_title();
    }
    enregistrer_setting(true);
    if (!enregistrer_config())
        return;  // the window stays open with its changes
    change_made = false;
    close();
}

bool FormulaFavorite::enregistrer_recherche_modifs()
{
    bool changed = change_made;
    // Each page stores a title still being typed, without the focus going through hidden pages.
    for (int index = 0; index < ui->onglet->count(); ++index) {
        if (FormulaFavoriteTab* page = family_tab(index)) {
            page->commit_pending_title();
            changed = changed || page->modification_en_cours;
        }
    }
    return changed;
}

// ---------------------------------------------------------------------------
// Events.

void FormulaFavorite::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    const int key = event->key();
    if (ctrl && key == Qt::Key_N) {
        onglet_ajouter();
    } else if (ctrl && key == Qt::Key_S) {
        enregistrer();
    } else if (key == Qt::Key_F2) {
        const int current = ui->onglet->currentIndex();
        if (family_tab(current))
            onglet_renommer_afficher(current);
    } else if (key == Qt::Key_Escape) {
        close();
    } else if (key >= Qt::Key_F6 && key <= Qt::Key_F12) {
        const int index = key - Qt::Key_F6;
        if (family_tab(index))
            ui->onglet->setCurrentIndex(index);
    }
}

void FormulaFavorite::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    window_state_follow(this, event, ismaximized_on);
}

void FormulaFavorite::closeEvent(QCloseEvent* event)
{
    bool saved = true;
    if (enregistrer_recherche_modifs()) {
        const CloseChoice choice = ask_save_on_close(this, [this] { return enregistrer_config(); });
        if (choice == CloseChoice::stay) {
            event->ignore();
            return;
        }
        saved = choice == CloseChoice::saved;
    }
    enregistrer_setting(saved);
    widget_tab_modify->hide();
    widget_tab_del->hide();
    event->accept();
}
