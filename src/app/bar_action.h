#pragma once
// The main window's action bar, its catalog tree and its attributes panel
// list as the user works them: it owns the command popups and menus, wires
// the buttons and hands each command to the catalog controller, which edits
// the tree and records it (undo and redo, moves, adds, links, delete, cut,
// copy and paste); expand, collapse and the context menus are its own.
//
// The methods are kept by topic:
//   bar_action.cpp        construction, wiring, tree handlers, undo, redo, moves
//   bar_action_add.cpp    adding folders, materials, components, links and attributes
//   bar_action_edit.cpp   delete, cut, copy, paste and the paste popup
//   bar_action_menus.cpp  the two context menus and their event filter
//   bar_action_picker.cpp the attribute picker, the attribute model menu and
//                         the models window's commands
//   bar_action_order.cpp  the attribute order window
//
// Commands whose windows were not built keep their buttons in the main
// window's commands_waiting.
#include "foundation/main_datas.h"
#include "foundation/widgets/form_access.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class CatalogDatas;
class ClipboardDatas;
class Creation;
class Hierarchy;
class LinKAddAgain;
class LinkAdd;
class Mainwindow;
class MyContextMenu;
class OrderWidget;
class QPoint;
class QStandardItem;
class QWidgetAction;
class TectoraDatas;
class Ui_MainWindow;
class WidgetHistory;
class WidgetNumber;
class WidgetPaste;

// The attribute models of a type (an element code): name -> [icon, tooltip],
// as model_config holds them.
OrderedTable<QStringList> models_of_type(const QString& type);

// The titles handed to the add routine: each entry is [title] or
// [title, description].
using TitleList = QList<QStringList>;

class ActionBar : public QObject {
    Q_OBJECT
public:
    // main_form: the main window's form, whose buttons the bar drives.
    ActionBar(Mainwindow* tqe, Ui_MainWindow* main_form);
    ~ActionBar() override;

    Mainwindow* tqe = nullptr;
    Hierarchy* hierarchy = nullptr;
    CatalogDatas* catalog = nullptr;
    TectoraDatas* tectora = nullptr;
    Creation* creation = nullptr;

    MyContextMenu* material_menu = nullptr;
    MyContextMenu* component_menu = nullptr;
    MyContextMenu* attribute_menu = nullptr;
    MyContextMenu* hierarchy_menu = nullptr;
    MyContextMenu* detail_menu = nullptr;
    LinkAdd* link_creation_widget = nullptr;
    LinKAddAgain* link_add_widget = nullptr;
    WidgetNumber* number_widget = nullptr;
    WidgetPaste* paste_widget = nullptr;
    WidgetHistory* undo_widget = nullptr;
    WidgetHistory* redo_widget = nullptr;
    // The attribute order window, made once; its saves reorder the attributes panel.
    OrderWidget* order_widget = nullptr;

    // Rebuilds the attributes panel for the tree selection; set by the panel
    // once it exists. Empty: only the change flag and the buttons follow.
    std::function<void()> panel_rebuild;

    // ---------------------------------------------------------------------
    // Tree handlers.

    void hierarchie_simple_clic();
    void hierarchie_double_clic(const QModelIndex& index);
    void hierarchie_gestion_selection();
    // Sets the change flag, rebuilds the attributes panel and the buttons.
    void hierarchie_selection_change();

    // ---------------------------------------------------------------------
    // Undo, redo, description, expand, collapse, moves.

    void undo_button_pressed();
    void undo_menu();
    void undo_action(const QList<int>& identities);
    void redo_button_pressed();
    void redo_menu();
    void redo_action(const QList<int>& identities);
    void hierarchie_description();
    void expand_menu_show();
    void collapse_menu_show();
    // Move the selected elements one row, or with exactly Ctrl or Shift held
    // to the edge of their parent's elements (CatalogDatas::elements_move).
    void monter();
    void descendre();

    // ---------------------------------------------------------------------
    // Adds.

    void folder_add();
    void material_add();
    void material_add_action(const QString& model_name);
    void component_add();
    void component_add_action(const QString& model_name);
    // Refill the model menus (built apart from being shown) and show them.
    MyContextMenu* material_menu_creation();
    MyContextMenu* component_menu_creation();
    void material_menu_show();
    void component_menu_show();
    // One row of a model menu: the model's add button and its options button.
    QWidgetAction* menu_deroulant_chemin(const QString& model_name, const QString& icon_path, int row_index,
                                         const QString& type, const QString& tooltip = QString());
    void link_add();
    // Fills and shows the popup of link targets in use; false when nothing shows.
    bool link_menu_show();
    // Adds items of a type (empty: "Material") with the titles at the
    // selection, with the model's attributes (CatalogDatas::element_add).
    // Returns the items added, in order.
    QList<QStandardItem*> item_ajouter_action(const TitleList& titles, const QString& type = QString(),
                                              const QString& model_name = QString());
    // Inserts links to the materials of the pairs into each material the
    // selection designates; a target that would close a loop is refused for
    // that material alone.
    void lien_ajouter_action(const QList<QStringList>& pairs);
    // Adds the attribute numbers to each selected material and component
    // (CatalogDatas::attributes_add), then rebuilds the panel.
    void attributs_ajouter_action(const QStringList& numbers);

    // ---------------------------------------------------------------------
    // The attribute picker and the attribute model menu (bar_action_picker.cpp).

    // Wires the main window's picker to the attribute buttons and turns them on.
    void picker_connect();
    // Opens the picker for the current element, the numbers it holds ("83"
    // first) given as present; nothing without a current element.
    void attributs_ajouter();
    // Refills the attribute model menu (built apart from being shown) and pops it up.
    MyContextMenu* attributs_menu_creation();
    void attributs_menu_afficher();
    // Adds the attributes of a model to the selection.
    void attribut_lancer_creation(const QString& model_name);
    // Wires the models button and the save-as-model button to the models window.
    void models_connect();
    // Opens the models window, after the formula editor settled its changes.
    void model_afficher();
    // Opens the models window as the context menus do, the formula editor left alone.
    void models_show_directly();
    // Saves the attributes of the one selected material or component as a
    // new model in model_config, then offers to show the models.
    void hierarchie_modele_enregistrer();

    // ---------------------------------------------------------------------
    // Edit and paste.

    void hierarchie_supprimer();
    void hierarchie_couper();
    void hierarchie_copier();
    void hierarchie_coller();
    // Fills the paste-choice popup with the controller's paste choices and shows it.
    void hierarchie_coller_menu_afficher();
    // Pastes one entry (title = its key) or a whole clipboard (title = the
    // type's label) of a type, through the controller, then rebuilds the
    // attributes panel.
    void hierarchie_bt_coller_action_list(const QString& title, const QString& code,
                                          const QString& id = QStringLiteral("0"));
    // A shown library window follows the tree's current item.
    void library_selection_changed();
    // The library button opens the library window once it exists.
    void library_connect();
    // Shows the library window in mode "Ajout" for the tree's current item
    // (the catalog root when none), or raises it when it is shown.
    void hierarchie_bible_afficher();

    // ---------------------------------------------------------------------
    // Context menus: built apart from being shown.

    // Refills hierarchy_menu for the selection; null when no catalog is open.
    MyContextMenu* hierarchie_menu_creation();
    void hierarchie_menu_contextuel(const QPoint& point);
    // Refills detail_menu; null when no catalog is open.
    MyContextMenu* attribut_menu_creation();
    void attribut_menu_contextuel(const QPoint& point);
    MyContextMenu* hierarchie_sous_menu_coller(const ClipboardDatas* clipboard, const QString& code,
                                               const QString& title, const QString& help_id);
    MyContextMenu* hierarchie_sous_menu_ajouter(const QString& code, const QString& help_id);
    MyContextMenu* hierarchie_sous_menu_lien();

    // Makes the order window, follows its saves in the attributes panel and,
    // while the custom order is on, takes the saved list as the panel's order.
    void order_widget_creation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the multi-add window for a type and model.
    void number_widget_show(const QString& type, const QString& model_name);
    // Adds one item of a type, or opens the multi-add window with exactly
    // Ctrl or exactly Shift held.
    void add_one_or_several(const QString& type, const QString& model_name);
    bool edge_modifiers() const;
    // The attribute numbers of an attribute model, read from model_config.
    QStringList model_attributes(const QString& model_name) const;
    // Runs the menu's command for the object name of a context-menu entry.
    void menu_entry_released(const QString& name, const QString& text);

    // Set while a multi-selection is kept to one kind, which changes the selection again.
    bool m_keeping_selection = false;

    // The main window's form (the tests reach it through FormAccess).
    Ui_MainWindow* ui = nullptr;
    template <class> friend struct FormAccess;
};
