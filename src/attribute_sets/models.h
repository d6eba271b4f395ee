#pragma once
// The attribute models window "Modèles": one tab per model, the two built-in
// models first, the user's models after them and a last "+" tab that makes
// a new one. It is rebuilt from model_config at every opening, so unsaved
// edits never reach the action bar's menus, which it answers by reading the
// file afresh (recherche_type_element, creation_liste_attributs). The main
// window builds one for the whole run; it is application-modal while shown.
// Its tabs, popups, keys and saving are those of every TabbedManager.
#include "attribute_sets/models_config.h"
#include "attribute_sets/tabbed_manager.h"

#include <QString>
#include <QStringList>

class AttributesWidget;
class ModelsTab;
class ModelsTabDel;
class ModelsTabModify;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class TectoraDatas;

class Ui_Model {
public:
    void setupUi(QWidget* Model);
    void retranslateUi(QWidget* Model);

    QGridLayout* layout = nullptr;
    BoundedTabWidget* onglet = nullptr;
    QFrame* fond = nullptr;
    QHBoxLayout* fond_layout = nullptr;
    QPushButton* bt_enregistrer = nullptr;
    QPushButton* bt_quitter = nullptr;
};

class Models : public TabbedManager {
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

    // The tabs' models in tab order. Enregistrer is save_and_close, the
    // question at closing asks when has_changes.
    ModelList models_of_tabs() const;

    // ---------------------------------------------------------------------
    // Tabs.

    void onglets_chargement();
    // Builds and inserts one model tab (index -1: before "+"); returns its final title.
    QString ajouter_onglet_action(const QString& title, const QString& icon, const QString& type,
                                  const QStringList& attributes, int index = -1, int order = 0, int order_col = 0);
    void onglet_renommer_action(const QString& old_title, const QString& new_title, const QString& icon,
                                const QString& type);
    // The page of a model tab; null for "+" and outside.
    ModelsTab* model_tab(int index) const;

    static constexpr int depart_onglet = 2;

    TectoraDatas* tectora = nullptr;
    AttributesWidget* widget_attribut = nullptr;
    ModelsTabModify* model_tab_modify = nullptr;
    ModelsTabDel* model_tab_del = nullptr;
    // The models' titles in tab order.
    QStringList& liste_onglets = tab_titles;
    QStringList model_clipboard;

protected:
    QString entry_add() override;
    void title_popup_open(TabbedPage* page) override;
    bool entries_write(QString* reason) override;
    QString menu_text(MenuEntry entry) const override;
    void form_retranslate() override;
    void log(const QString& method, const QString& text) const override;
    // A built-in tab is never dragged; the page refreshes its header and buttons.
    void entry_tab_clicked(int index) override;
    void settings_before_size(nlohmann::ordered_json& datas, bool saved) override;
    void settings_after_size(nlohmann::ordered_json& datas) override;

private:
    Ui_Model* ui = nullptr;
};
