#pragma once
// The formula favourites manager "Gestionnaire de formules": one tab per
// family of named formulas, a last "+" tab that adds a family, the family
// popup (title, icon) and the delete-tab popup under the tabs. Every family
// page edits one shared formula model; Enregistrer writes the whole
// formula_fav_config. It is rebuilt from the file at every opening, so
// unsaved edits of an earlier opening are dropped then. The main window
// builds one for the whole run; it is application-modal while shown. Its
// tabs, popups, keys and saving are those of every TabbedManager.
#include "attribute_sets/tabbed_manager.h"
#include "formula/formula_fav_config.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

class BoundedTabWidget;
class CatalogDatas;
class Formula;
class FormulaFavoriteModify;
class FormulaFavoriteTab;
class ModelsTabDel;
class QFrame;
class QHBoxLayout;
class QPushButton;
class QStandardItemModel;
class QVBoxLayout;
class TectoraDatas;

class Ui_FormulaFavorite {
public:
    void setupUi(QWidget* FormulaFavorite);
    void retranslateUi(QWidget* FormulaFavorite);

    QVBoxLayout* layout = nullptr;
    BoundedTabWidget* onglet = nullptr;
    QFrame* fond = nullptr;
    QHBoxLayout* fond_layout = nullptr;
    QPushButton* bt_enregistrer = nullptr;
    QPushButton* bt_quitter = nullptr;
};

class FormulaFavorite : public TabbedManager {
    Q_OBJECT
public:
    static constexpr int col_favoris_formule_titre = 0;
    static constexpr int col_favoris_formule_formule = 1;
    static constexpr int col_favoris_formule_famille = 2;

    // Builds the hidden window and reads its size from formula_fav_setting;
    // no family is loaded before the first opening. The pages open their
    // formulas in the editor (may be null: their editor button is off).
    FormulaFavorite(TectoraDatas* tectora, CatalogDatas* catalog, Formula* editor, QWidget* main_window = nullptr);
    ~FormulaFavorite() override;

    // ---------------------------------------------------------------------
    // For the favourites menus.

    // Reloads every family from the file and shows the window, on the
    // family of that title with that formula selected when both are loaded.
    void formula_fav_personnaliser(QWidget* parent, const QString& family = QString(),
                                   const QString& formula = QString());
    // Places the window against the parent's screen and shows it as it stands.
    void formula_fav_show(QWidget* parent);
    // Writes the default content (titles unique against what the window
    // holds) and returns it.
    nlohmann::ordered_json formula_initialization();

    // ---------------------------------------------------------------------
    // For the family pages.

    // Appends [title, formula, family] to the shared model (an empty title:
    // one made from the family's) and sorts it by title; returns the title.
    QString favoris_fav_model_add(const QString& family, const QString& title = QString(),
                                  const QString& formula = QString());
    // Every formula title of the shared model, in upper case, in model order.
    QStringList formulas_lister_titre() const;
    // Whether a favourite of any family bears the title, compared without regard to case.
    bool formula_title_used(const QString& title) const;
    QString formulas_recherche_titre(const QString& family) const;
    void formula_changement_famille(int index, const QString& title);

    // ---------------------------------------------------------------------
    // Tabs.

    void onglets_chargement();
    // Adds a family (index -1: before "+"); returns its final title.
    QString onglet_ajouter_action(const QString& title = QString(), const QString& icon = QString(),
                                  const QVector<QPair<QString, QString>>& formulas = {}, int index = -1);
    QString onglet_recherche_titre() const;
    void onglet_update_combo(const QString& old_title = QString(), const QString& new_title = QString());
    void onglet_renommer_action(const QString& old_title, const QString& new_title, const QString& icon);
    // The page of a family tab; null for "+" and outside.
    FormulaFavoriteTab* family_tab(int index) const;

    // ---------------------------------------------------------------------
    // Files.

    // The families as the tabs hold them, in tab order.
    FavoriteFamilies families_of_tabs() const;
    // Enregistrer: the settings, the favourites, then closes; a failed write
    // keeps the window open with its changes.
    void enregistrer() { save_and_close(); }

    TectoraDatas* tectora = nullptr;
    CatalogDatas* catalog = nullptr;
    Formula* formula_editor = nullptr;
    FormulaFavoriteModify* widget_tab_modify = nullptr;
    ModelsTabDel* widget_tab_del = nullptr;
    QStandardItemModel* formulas_fav_model = nullptr;
    // The families' titles in tab order.
    QStringList& tabs_list = tab_titles;

protected:
    QString entry_add() override;
    void title_popup_open(TabbedPage* page) override;
    bool entries_write(QString* reason) override;
    QString menu_text(MenuEntry entry) const override;
    void form_retranslate() override;
    void log(const QString& method, const QString& text) const override;
    // The family's formulas go with it; then the family before it when it was
    // the last, and every page's family list.
    void entry_removing(TabbedPage* page) override;
    void entry_removed(int index) override;
    // The family's formulas follow its new title, the page keeps its selected formula.
    void entry_renaming(TabbedPage* page, const QString& old_title, const QString& new_title) override;
    void entry_renamed(TabbedPage* page, const QString& old_title, const QString& new_title) override;
    void entries_moved() override;
    void entry_tab_clicked(int index) override;
    void edits_commit() override;
    void settings_before_size(nlohmann::ordered_json& datas, bool saved) override;

private:
    // The rows of every family, put into the shared model sorted by title.
    void favorites_rows_load(const FavoriteFamilies& families);
    // The page and tab of a family at a position, its title already in tabs_list.
    FormulaFavoriteTab* family_page_insert(int index, const QString& title, const QString& icon);
    // The icon a family shows: the default for none, else the image found for it.
    static QString family_icon(const QString& icon);

    Ui_FormulaFavorite* ui = nullptr;
    // The titles of the shared model in upper case, taken again after any change of the rows.
    mutable QSet<QString> upper_titles;
    mutable bool upper_titles_valid = false;
    // The selected formula of a family being given another title.
    QString renamed_formula;
};
