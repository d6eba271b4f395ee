#pragma once
// The formula favourites manager "Gestionnaire de formules": one tab per
// family of named formulas, a last "+" tab that adds a family, the family
// popup (title, icon) and the delete-tab popup under the tabs. Every family
// page edits one shared formula model; Enregistrer writes the whole
// formula_fav_config. It is rebuilt from the file at every opening, so
// unsaved edits of an earlier opening are dropped then. The main window
// builds one for the whole run; it is application-modal while shown.
#include "formula/formula_fav_config.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

class CatalogDatas;
class Formula;
class FormulaFavoriteModify;
class FormulaFavoriteTab;
class FormulaFavoriteTabBar;
class ModelsTabDel;
class MyContextMenu;
class QFrame;
class QHBoxLayout;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QVBoxLayout;
class TectoraDatas;

class Ui_FormulaFavorite {
public:
    void setupUi(QWidget* FormulaFavorite);
    void retranslateUi(QWidget* FormulaFavorite);

    QVBoxLayout* layout = nullptr;
    QTabWidget* onglet = nullptr;
    QFrame* fond = nullptr;
    QHBoxLayout* fond_layout = nullptr;
    QPushButton* bt_enregistrer = nullptr;
    QPushButton* bt_quitter = nullptr;
};

class FormulaFavorite : public QWidget {
    Q_OBJECT
    // Read by move_window_tool: a maximised window goes to the screen's top left.
    Q_PROPERTY(bool ismaximized_on MEMBER ismaximized_on)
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
    void onglet_ajouter();
    // Adds a family (index -1: before "+"); returns its final title.
    QString onglet_ajouter_action(const QString& title = QString(), const QString& icon = QString(),
                                  const QVector<QPair<QString, QString>>& formulas = {}, int index = -1);
    QString onglet_recherche_titre() const;
    void onglet_update_combo(const QString& old_title = QString(), const QString& new_title = QString());
    void onglet_suppression(int index);
    void onglet_suppression_action(int index);
    void onglet_renommer_afficher(int index);
    void onglet_renommer_action(const QString& old_title, const QString& new_title, const QString& icon);
    void onglet_deplacement(int from, int to);
    void tab_redefine_shortcut();
    void onglet_placement_widget(int index, QWidget* popup);
    void onglet_clic(int index);
    void onglet_double_clic(int index);
    void onglet_afficher_menu(const QPoint& position);
    // The tab menu at a point of the tab widget, built apart from being
    // shown; null over "+" (the caller deletes it).
    MyContextMenu* onglet_menu_creation(const QPoint& position);
    // The page of a family tab; null for "+" and outside.
    FormulaFavoriteTab* family_tab(int index) const;
    // The tooltip of a family tab: the title, and its key F6 to F12 for the first seven.
    static QString tab_tooltip(const QString& title, int index);

    // ---------------------------------------------------------------------
    // Files.

    // The families as the tabs hold them, in tab order.
    FavoriteFamilies families_of_tabs() const;
    // Writes formula_fav_config from the tabs and clears the pages' flags; a
    // failed write keeps them and is shown. False then.
    bool enregistrer_config();
    void enregistrer_setting(bool saved);
    // Enregistrer: the settings, the favourites, then closes; a failed write
    // keeps the window open with its changes.
    void enregistrer();
    bool enregistrer_recherche_modifs();
    void retranslate();

    TectoraDatas* tectora = nullptr;
    CatalogDatas* catalog = nullptr;
    Formula* formula_editor = nullptr;
    QWidget* tqe = nullptr;
    Ui_FormulaFavorite* ui = nullptr;
    FormulaFavoriteTabBar* tab_bar = nullptr;
    FormulaFavoriteModify* widget_tab_modify = nullptr;
    ModelsTabDel* widget_tab_del = nullptr;
    QStandardItemModel* formulas_fav_model = nullptr;
    QStringList tabs_list;
    bool change_made = false;
    bool ismaximized_on = false;

Q_SIGNALS:
    void help_request(const QString& short_link);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void clear_tabs();
    // The rows of every family, put into the shared model sorted by title.
    void favorites_rows_load(const FavoriteFamilies& families);
    // The page and tab of a family at a position, its title already in tabs_list.
    FormulaFavoriteTab* family_page_insert(int index, const QString& title, const QString& icon);
    // The icon a family shows: the default for none, else the image found for it.
    static QString family_icon(const QString& icon);
    void add_tab_button();
    void show_save_error(const QString& reason);

    // Entries of the file the loading could not use, named to the user before the next save.
    QStringList dropped_entries;
    // The titles of the shared model in upper case, taken again after any change of the rows.
    mutable QSet<QString> upper_titles;
    mutable bool upper_titles_valid = false;
};
