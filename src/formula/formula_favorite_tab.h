#pragma once
// One family's page in the formula favourites manager: on the left the
// titles of the family's favourites, on the right the selected favourite's
// title (checked as typed), family, formula (with check, editor, bracket
// colouring, readable rendering and count). It edits the manager's shared
// favourites model at once and marks itself modified; it never writes a
// file: the manager does. Its widgets are built when it is first shown or
// used, so that a manager of many families opens at once.
#include "attribute_sets/tabbed_manager.h"

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QWidget>

class BoutonVerif;
class CatalogDatas;
class Formatting;
class Formula;
class FormulaFavorite;
class MyContextMenu;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTextBrowser;
class QVBoxLayout;
class TectoraDatas;
class TextFormule;

// The rows of one family: those whose family cell is exactly the title
// (whole text, with case; never a pattern).
class FavoriteFamilyFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit FavoriteFamilyFilter(const QString& family, QObject* parent = nullptr);
    void set_family(const QString& family);
    QString family() const { return m_family; }

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
    QString m_family;
};

class Ui_FormulaFavoriteTab {
public:
    void setupUi(QWidget* FormulaFavoriteTab);
    void retranslateUi(QWidget* FormulaFavoriteTab);

    QHBoxLayout* layout = nullptr;
    QGroupBox* group_formula = nullptr;
    QPushButton* bt_ajouter = nullptr;
    QLabel* titre_formule = nullptr;
    QPushButton* bt_supprimer = nullptr;
    QTableView* liste_formule = nullptr;
    QGroupBox* group_infos = nullptr;
    QLabel* titre_infos = nullptr;
    QLabel* titre_titre = nullptr;
    QLineEdit* titre = nullptr;
    QPushButton* format_bt = nullptr;
    QPushButton* bt_verif_titre = nullptr;
    QLabel* famille_titre = nullptr;
    QComboBox* combo_famille = nullptr;
    QLabel* formule_titre = nullptr;
    TextFormule* valeur_attr = nullptr;
    QPushButton* bt_editeur = nullptr;
    BoutonVerif* bt_verif = nullptr;
    QPushButton* bt_formule_couleur = nullptr;
    QLabel* nb_char_2 = nullptr;
    QLabel* nb_char = nullptr;
    QTextBrowser* formule_convertie = nullptr;
};

class FormulaFavoriteTab : public TabbedPage {
    Q_OBJECT
public:
    // The manager makes one page per family, after the family's rows are in
    // the shared model and its title in the family list. The host data, the
    // catalog controller (size and colour switch) and the formula editor may
    // be null: what needs them is then off.
    FormulaFavoriteTab(TectoraDatas* tectora, CatalogDatas* catalog, Formula* editor, FormulaFavorite* manager,
                       const QString& family, const QString& icon);
    ~FormulaFavoriteTab() override;

    // Builds the page's widgets, when not built yet.
    void ensure_form();
    // Puts the keyboard focus into the title field.
    void titre_focus();
    void setVisible(bool visible) override;

    // ---------------------------------------------------------------------
    // What the manager calls.

    // Hides the formula and family columns of the list.
    void gestion_header();
    // Makes current the first row of exactly that title; nothing when none.
    void formula_select(const QString& title);
    // Like formula_select, but an empty or unknown title gives the first row.
    QModelIndex recherche_formule_titre(const QString& title, bool select = true);
    // The selected favourite's title, '' when none.
    QString current_formula_find() const;
    // After the manager gave the family a new title: filter on it, select the favourite.
    void onglet_renamed(const QString& family, const QString& formula);
    // Refills the family combo from the family list without any family
    // change; a combo showing the old title shows the new one.
    void combo_families_load(const QString& old_title = QString(), const QString& new_title = QString());
    // Commits a title typed but not yet stored (the field still differs from
    // the selected favourite's title), as leaving the field would.
    void commit_pending_title();
    void retranslate() override;

    // ---------------------------------------------------------------------
    // The page's own operations.

    void changement_selection();
    void actualisation_formule();
    // The title check; shows its verdict on the field and its button.
    bool verification();
    void texte_finish();
    void titre_message();
    void options_afficher();
    void options_retour_datas(const QString& text);
    void changement_formule();
    void changement_famille(const QString& family);
    void ajouter_formule();
    void supprimer_formule();
    void dupliquer_formule();
    // The list's menu at a point of the list, built apart from being shown.
    MyContextMenu* liste_formule_menu_creation();
    void liste_formule_menu_afficher(const QPoint& position);
    void ouvrir_createur_formule();
    void retour_widget_formule(QPlainTextEdit* field, const QString& text, int position);
    void fermeture_formule();
    void translate_formula_change_size(int size);

    // The selected row's index in the filter model (column: title by
    // default), or in the shared model with mapping; invalid when none.
    // A page not built yet answers with the row it will select.
    QModelIndex recherche_current_qmodelindex(int column = 0, bool mapping = false) const;

    FormulaFavorite* widget_onglet = nullptr;
    FavoriteFamilyFilter* filtre_famille = nullptr;
    Formatting* formatting = nullptr;
    TectoraDatas* tectora = nullptr;
    CatalogDatas* catalog = nullptr;
    QPointer<Formula> formula_editor;

Q_SIGNALS:
    // The selected favourite went to the family at this index of the family list.
    void famille_change(int index, const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The row of exactly that title in the list; invalid when none.
    QModelIndex title_index(const QString& title) const;
    // Selects the row now at that place of the list (else the one before), or nothing.
    void select_near(int row);
    void set_title_look(const QString& refusal);

    // Null until the page is built.
    Ui_FormulaFavoriteTab* ui = nullptr;
    // The title to select when the page is built (the first row when none).
    QString m_first_title;
};
