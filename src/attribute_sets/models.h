#pragma once
// The attribute models window "Modèles": one tab per model, the two built-in
// models first, the user's models after them and a last "+" tab that makes
// a new one. It is rebuilt from model_config at every opening, so unsaved
// edits never reach the action bar's menus, which it answers by reading the
// file afresh (recherche_type_element, creation_liste_attributs). The main
// window builds one for the whole run; it is application-modal while shown.
#include "attribute_sets/models_config.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class AttributesWidget;
class ModelsTab;
class ModelsTabBar;
class ModelsTabDel;
class ModelsTabModify;
class MyContextMenu;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QTabWidget;
class TectoraDatas;

class Ui_Model {
public:
    void setupUi(QWidget* Model);
    void retranslateUi(QWidget* Model);

    QGridLayout* layout = nullptr;
    QTabWidget* onglet = nullptr;
    QFrame* fond = nullptr;
    QHBoxLayout* fond_layout = nullptr;
    QPushButton* bt_enregistrer = nullptr;
    QPushButton* bt_quitter = nullptr;
};

class Models : public QWidget {
    Q_OBJECT
public:
    // Builds the hidden window and reads model_setting (size, maximised,
    // clipboard). The picker adds attributes to the tabs; the main window is
    // the parent the window is placed on.
    Models(TectoraDatas* tectora, AttributesWidget* picker, QWidget* main_window = nullptr);
    ~Models() override;

    // ---------------------------------------------------------------------
    // What the action bar asks, read afresh from model_config.

    // Rebuilds the tabs from model_config and shows the window on the tab of
    // the title, else the remembered tab (the type's built-in tab while only
    // the built-ins exist).
    void model_personnaliser(const QString& type = QString(), const QString& title = QString());
    // An add menu's entries: title -> [icon path, tooltip].
    static OrderedTable<QStringList> recherche_type_element(const QString& type);
    // The numbers of the model of that title (none for "Sans attribut" or no such model).
    static QStringList creation_liste_attributs(const QString& title);
    static QStringList attribute_list_analyse(const QStringList& values);
    static QString icone_supprimer_path(const QString& path);

    // ---------------------------------------------------------------------
    // Files.

    // The tabs' models in tab order.
    ModelList models_of_tabs() const;
    // Writes model_config from the tabs and clears every tab's change flag;
    // a failed write keeps them and is shown. False then.
    bool model_save_config();
    void model_save_setting(bool saved);
    // Enregistrer: the settings, the models, then closes; a failed write of
    // the models keeps the window open with its changes.
    void model_save();
    bool model_save_check() const;

    // ---------------------------------------------------------------------
    // Tabs.

    void onglets_chargement();
    void onglet_ajouter_button_add();
    // Builds and inserts one model tab (index -1: before "+"); returns its final title.
    QString ajouter_onglet_action(const QString& title, const QString& icon, const QString& type,
                                  const QStringList& attributes, int index = -1, int order = 0, int order_col = 0);
    void onglet_ajouter();
    void onglet_ajouter_afficher_menu(const QString& title, const QString& icon, const QString& type, int index = -1);
    void onglet_renommer_afficher(int index);
    void onglet_renommer_action(const QString& old_title, const QString& new_title, const QString& icon,
                                const QString& type);
    void onglet_suppression(int index);
    void onglet_suppression_action(int index);
    void onglet_deplacement(int from, int to);
    void tab_redefine_shortcut();
    void onglet_placement_widget(int index, QWidget* popup);
    void onglet_simple_clic(int index);
    void onglet_double_clic(int index);
    void onglet_afficher_menu(const QPoint& position);
    // The tab menu at a point of the tab bar, built apart from being shown;
    // null over "+" (the caller deletes it).
    MyContextMenu* onglet_menu_creation(const QPoint& position);
    // The page of a model tab; null for "+" and outside.
    ModelsTab* model_tab(int index) const;
    void retranslate();

    // The tooltip of a model tab at an index: the title and its key F6 to F12.
    static QString tab_tooltip(const QString& title, int index);

    static constexpr int depart_onglet = 2;

    TectoraDatas* tectora = nullptr;
    AttributesWidget* widget_attribut = nullptr;
    QWidget* tqe = nullptr;
    Ui_Model* ui = nullptr;
    ModelsTabBar* tab_bar = nullptr;
    ModelsTabModify* model_tab_modify = nullptr;
    ModelsTabDel* model_tab_del = nullptr;
    QStringList liste_onglets;
    bool change_made = false;
    QStringList model_clipboard;
    bool ismaximized_on = false;

Q_SIGNALS:
    void help_request(const QString& short_link);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void clear_tabs();
    // Shows the failure of a write of model_config.
    void show_save_error(const QString& reason);
    // The answer of the closing question (Ok / No), kept while closing.
    bool m_closing_saved = true;
    // Entries of the file the loading could not use, named to the user before the next save.
    QStringList dropped_entries;
};
