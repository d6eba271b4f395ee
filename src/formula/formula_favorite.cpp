/*
 * Runs the favourites manager window, with one tab per family over a single model that holds the
 * formulas of all families as rows of title, formula and family. Opening it reloads the file into
 * the model and the pages, editing works on the model, tabs_list and the tabs, and saving gathers
 * these into families and writes the whole file. A row is tied to its tab by the family text
 * alone, so renaming or removing a family must treat its rows as well. The entry_ methods supply
 * the family side of the tab handling taken from TabbedManager.
 */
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
#include "foundation/tools_registry.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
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
    // A QWidget subclass without its own painting needs this attribute for the style sheet's
    // background to be drawn.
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
    // Texts come last, once the buttons exist; form_retranslate() uses the same function again
    // later.
    retranslateUi(FormulaFavorite);
}

void Ui_FormulaFavorite::retranslateUi(QWidget* FormulaFavorite)
{
    FormulaFavorite->setWindowTitle(QCoreApplication::translate("FormulaFavorite", "Gestionnaire de formules"));
    bt_enregistrer->setText(QCoreApplication::translate("FormulaFavorite", " Enregistrer"));
    // setText() resets a button's shortcut, so each shortcut has to be set after its text, at
    // every retranslation too.
    bt_enregistrer->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    bt_quitter->setText(QCoreApplication::translate("FormulaFavorite", " Annuler"));
    bt_quitter->setShortcut(QKeySequence(Qt::Key_Escape));
}

FormulaFavorite::FormulaFavorite(TectoraDatas* tectora_datas, CatalogDatas* catalog_datas, Formula* editor,
                                 QWidget* main_window)
    : TabbedManager(main_window, 0, false), tectora(tectora_datas), catalog(catalog_datas), formula_editor(editor),
      ui(new Ui_FormulaFavorite)
{
    ui->setupUi(this);
    hide();
    formulas_fav_model = new QStandardItemModel(0, 3, this);
    // The titles known in upper case are taken again after any change of the rows.
    const auto titles_changed = [this]() { upper_titles_valid = false; };
    // These four signals cover the changes to the set of titles. Sorting announces only a layout
    // change, which moves rows but leaves the titles as they are, so it needs no connection.
    connect(formulas_fav_model, &QAbstractItemModel::rowsInserted, this, titles_changed);
    connect(formulas_fav_model, &QAbstractItemModel::rowsRemoved, this, titles_changed);
    connect(formulas_fav_model, &QAbstractItemModel::dataChanged, this, titles_changed);
    connect(formulas_fav_model, &QAbstractItemModel::modelReset, this, titles_changed);
    // Both popups must exist before manager_setup(), which receives them together with the form's
    // widgets.
    widget_tab_modify = new FormulaFavoriteModify(ui->onglet, tectora);
    widget_tab_del = new ModelsTabDel(ui->onglet);
    manager_setup(ui->onglet, ui->bt_enregistrer, ui->bt_quitter, widget_tab_modify, widget_tab_del,
                  formula_fav_config_file, formula_fav_setting_file);
    connect(widget_tab_modify, &FormulaFavoriteModify::appliquer_modifications, this,
            &FormulaFavorite::onglet_renommer_action);
}

FormulaFavorite::~FormulaFavorite()
{
    // The pages go first, while the form and the model they work on still exist. Deleting ui then
    // frees only the structure of pointers; the widgets in it belong to this window.
    clear_tabs();
    delete ui;
}

// ---------------------------------------------------------------------------
// For the favourites menus.

void FormulaFavorite::formula_fav_personnaliser(QWidget* parent, const QString& family, const QString& formula)
{
    // Each opening starts from the file, so edits left unsaved by an earlier one do not come back.
    onglets_chargement();
    change_made = false;
    // A position in tabs_list is also the tab's index. The match is exact, case included; an empty
    // or unknown family just opens the window on the tab the reload chose.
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
    show_placed(parent);
}

// Makes the default titles unique against what the window holds. In onglets_chargement() the rows
// have been removed by then, so no formula title is in the way.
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
    // Only an empty title is replaced by a generated one. A given title is stored unchecked, so
    // the caller must have made it unique, as onglet_ajouter_action() does with its TitleRenamer.
    const QString title = title_given.isEmpty() ? formulas_recherche_titre(family) : title_given;
    formulas_fav_model->appendRow({new QStandardItem(title), new QStandardItem(formula), new QStandardItem(family)});
    // By title, with case, by character code, stable; a layout change keeps every page's selection.
    formulas_fav_model->sort(col_favoris_formule_titre, Qt::AscendingOrder);
    return title;
}

// Upper case makes the comparison blind to case: "Formule 01" and "formule 01" both become
// "FORMULE 01".
QStringList FormulaFavorite::formulas_lister_titre() const
{
    QStringList titles;
    for (int row = 0; row < formulas_fav_model->rowCount(); ++row)
        titles.append(formulas_fav_model->item(row, col_favoris_formule_titre)->text().toUpper());
    return titles;
}

// Answers from a set of upper-case titles that is rebuilt on the first question after a row
// change. Further questions then cost one lookup instead of a pass over the model.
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

// Answers a page's famille_change signal: the tab at the given index is made current first, then
// its page looks for the formula by title.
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
    // The cast gives null for a tab that holds no family page, so callers test the result.
    return qobject_cast<FormulaFavoriteTab*>(entry_page(index));
}

void FormulaFavorite::onglets_chargement()
{
    // Marks in the log where each reload of the families begins ("dbu": début).
    log_fav(QStringLiteral("onglets_chargement"), QStringLiteral("dbu"));
    {
        // Keeps the tab widget's signals from reaching handlers while tabs and rows are half
        // removed. The block ends with this scope, before the family pages are inserted.
        const QSignalBlocker blocker(ui->onglet);
        clear_tabs();
        // The pages are gone: no filter follows the rows taken out or put in.
        formulas_fav_model->removeRows(0, formulas_fav_model->rowCount());
        onglet_ajouter_button_add();
    }
    json datas = settings_read(formula_fav_config_file);
    if (formula_fav_config::is_empty(datas))
        datas = formula_initialization();
    // Emptied on each load, as read() appends to it; otherwise entries skipped in an earlier load
    // would still be listed.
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
    // A negative index is raised to 0, the first family.
    const int index = std::max(0, settings_int(settings, "tab_index", 0));
    // The last tab is the add button, so family indexes end at count() - 2. With three families
    // count() is 4: a remembered 2 is opened as it is, while a remembered 3 falls back to the last
    // family, index 2.
    if (index < ui->onglet->count() - 1)
        ui->onglet->setCurrentIndex(index);
    else if (!families.isEmpty())
        ui->onglet->setCurrentIndex(families.size() - 1);
    // The formula is selected on the page at the remembered index, since settings_before_size()
    // stores the two together.
    const auto name = settings.find("formula_name");
    if (name != settings.end() && name->is_string() && !name->get<std::string>().empty()) {
        if (FormulaFavoriteTab* page = family_tab(index))
            page->formula_select(QString::fromStdString(name->get<std::string>()));
    }
    // Reset last, so that nothing done while loading counts as an edit by the user.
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
    // Starts from the titles already in the model. After a reload has emptied it there are none,
    // and the titles read() made unique pass unchanged.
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

// An empty icon gives the full resource path of the default, while the fallback of
// recherche_image() is given by file name.
QString FormulaFavorite::family_icon(const QString& icon)
{
    return icon.isEmpty() ? formula_fav_config::default_icon
                          : recherche_image(icon, formula_fav_config::default_icon_name);
}

// The title must already be in tabs_list, because the page fills its family list while it is being
// built. insertTab() then makes the tab widget the page's owner.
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
    // A negative index means after the last family. With three families that is index 3, where the
    // add button stands, so the new tab goes in just before it.
    if (index < 0)
        index = tabs_list.size();

    // A family starts with at least one row: without given formulas it gets an empty one titled
    // after the family.
    if (formulas.isEmpty()) {
        favoris_fav_model_add(title, formulas_recherche_titre(title), QString());
    } else {
        // The renamer also learns each title given out in the loop, so two formulas of the same
        // list cannot end up with the same title.
        TitleRenamer taken(formulas_lister_titre());
        for (const auto& formula : formulas) {
            const QString unique = taken.new_title(formula.first);
            taken.add(unique);
            favoris_fav_model_add(title, unique, formula.second);
        }
    }

    // The order matters: the rows are in the model and the title in the list before the page is
    // built on them. The other pages' family lists are refreshed after that.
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
        // The cast passes over the add button's tab, which has no family list to refill.
        if (auto* page = qobject_cast<FormulaFavoriteTab*>(ui->onglet->widget(index)))
            page->combo_families_load(old_title, new_title);
    }
}

QString FormulaFavorite::entry_add()
{
    return onglet_ajouter_action(QString(), formula_fav_config::default_icon);
}

void FormulaFavorite::title_popup_open(TabbedPage* page)
{
    widget_tab_modify->formulas_fav_personnaliser(page->nom_onglet, page->icone_onglet, tabs_list);
}

// Takes the family's rows out of the shared model. Rows left behind would be ignored by
// families_of_tabs(), yet their titles would still count as used.
void FormulaFavorite::entry_removing(TabbedPage* page)
{
    // A family without formulas goes all the same.
    for (int row = formulas_fav_model->rowCount() - 1; row >= 0; --row) {
        // Going from the last row up, a removal shifts only rows already looked at, so none is
        // missed.
        if (formulas_fav_model->item(row, col_favoris_formule_famille)->text() == page->nom_onglet)
            formulas_fav_model->removeRow(row);
    }
}

// Here index is the place the removed family had. With three families left, count() is 4: an index
// of 3 now falls on the add button, so tab 2 is made current, while a smaller index already stands
// on the next family.
void FormulaFavorite::entry_removed(int index)
{
    // The last family gone, the one before it.
    if (index == ui->onglet->count() - 1 && index > 0)
        ui->onglet->setCurrentIndex(index - 1);
    onglet_update_combo();
}

void FormulaFavorite::onglet_renommer_action(const QString& old_title, const QString& new_title, const QString& icon)
{
    title_icon_apply(old_title, new_title, icon);
}

// First half of a rename: notes the page's current formula and moves the rows to the new family
// title. entry_renamed() later hands the noted title back to the page.
void FormulaFavorite::entry_renaming(TabbedPage* page, const QString& old_title, const QString& new_title)
{
    // Remembered before the rows leave the page's filter.
    renamed_formula = static_cast<FormulaFavoriteTab*>(page)->current_formula_find();
    for (int row = 0; row < formulas_fav_model->rowCount(); ++row) {
        // Only the family cell changes, so the order by title still holds and no new sort is
        // needed.
        QStandardItem* cell = formulas_fav_model->item(row, col_favoris_formule_famille);
        if (cell->text() == old_title)
            cell->setText(new_title);
    }
}

// Uses renamed_formula, so entry_renaming() must have run for this same page just before.
void FormulaFavorite::entry_renamed(TabbedPage* page, const QString& old_title, const QString& new_title)
{
    static_cast<FormulaFavoriteTab*>(page)->onglet_renamed(new_title, renamed_formula);
    onglet_update_combo(old_title, new_title);
}

void FormulaFavorite::entries_moved()
{
    onglet_update_combo();
}

void FormulaFavorite::entry_tab_clicked(int index)
{
    if (FormulaFavoriteTab* page = family_tab(index))
        page->gestion_header();
}

QString FormulaFavorite::menu_text(MenuEntry entry) const
{
    switch (entry) {
    case MenuEntry::add:
        return FormulaFavoriteTr::tr("Nouveau");
    case MenuEntry::edit:
        return FormulaFavoriteTr::tr("Éditer");
    // Leaves the switch for the return below, which gives the text for this entry.
    case MenuEntry::remove:
        break;
    }
    return FormulaFavoriteTr::tr("Supprimer");
}

void FormulaFavorite::log(const QString& method, const QString& text) const
{
    log_fav(method, text);
}

void FormulaFavorite::form_retranslate()
{
    ui->retranslateUi(this);
}

// ---------------------------------------------------------------------------
// Files.

FavoriteFamilies FormulaFavorite::families_of_tabs() const
{
    // Families follow the order of the tabs, so moving a tab changes the order in the file;
    // formulas follow the order of the model's rows.
    FavoriteFamilies families;
    // Maps a title to its place in families, not to its tab index, since tabs without a family
    // page are skipped.
    QHash<QString, int> position;
    for (int index = 0; index < ui->onglet->count(); ++index) {
        const FormulaFavoriteTab* page = family_tab(index);
        if (!page)
            continue;
        FavoriteFamily family;
        family.title = page->nom_onglet;
        family.icon = page->icone_onglet;
        // Should two tabs bear the same title, the first one receives the rows.
        if (!position.contains(family.title))
            position.insert(family.title, families.size());
        families.append(family);
    }
    // One pass over the rows, each going to its family in the rows' order.
    for (int row = 0; row < formulas_fav_model->rowCount(); ++row) {
        const auto found = position.constFind(formulas_fav_model->item(row, col_favoris_formule_famille)->text());
        // A row whose family has no tab is left out of what is saved.
        if (found == position.constEnd())
            continue;
        families[found.value()].formulas.append({formulas_fav_model->item(row, col_favoris_formule_titre)->text(),
                                                 formulas_fav_model->item(row, col_favoris_formule_formule)->text()});
    }
    for (FavoriteFamily& family : families) {
        // Only logged: the family is still returned and is written with no formulas.
        if (family.formulas.isEmpty())
            log_fav(QStringLiteral("favoris_model_find_familly"),
                    QStringLiteral("le titre %1 n'a pas été trouvé !").arg(family.title));
    }
    return families;
}

bool FormulaFavorite::entries_write(QString* reason)
{
    return formula_fav_config::save(families_of_tabs(), reason);
}

// Notes the current tab and its formula for the next reload, but only after a save. Otherwise they
// might name a family or formula that never reached the file, so the earlier values stay. A tab
// without a family page stores an empty formula name.
void FormulaFavorite::settings_before_size(json& datas, bool saved)
{
    if (!saved)
        return;
    const int current = ui->onglet->currentIndex();
    datas["tab_index"] = current;
    const FormulaFavoriteTab* page = family_tab(current);
    datas["formula_name"] = (page ? page->current_formula_find() : QString()).toStdString();
}

// Has to run before families_of_tabs() gathers the rows: it reads titles from the model, where one
// still being typed has not arrived yet.
void FormulaFavorite::edits_commit()
{
    // Each page stores a title still being typed, without the focus going through hidden pages.
    for (int index = 0; index < ui->onglet->count(); ++index) {
        if (FormulaFavoriteTab* page = family_tab(index))
            page->commit_pending_title();
    }
}
