/*
 * Connects the form's buttons, the popups and the tree's signals to handlers that mainly pass the
 * work on to the catalog. The window's catalog and the form's tree must exist before the
 * constructor runs, since it copies their pointers and connects to the tree's selection model.
 * Undo and redo work by identity: a button takes the last one of its list, a popup sends back
 * several, and both ways end in history_pressed. A change of selection runs one chain, in which
 * the selection is first adjusted, then marked as a change to save, and then the panel, the
 * library and the buttons follow.
 */
#include "app/bar_action.h"

#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "app/number_widget.h"
#include "attribute_sets/order_widget.h"
#include "catalog/creation.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/history.h"
#include "catalog/widgets/link.h"
#include "catalog/widgets/paste_widget.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_resources.h"
#include "foundation/widgets/help_tooltips.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "library/library.h"
#include "platform/log.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>


// The initialisers read the parameters and not ui, because ui is the last member declared and is
// set after the others. creation stays null when the window has no tectora. The window is the
// QObject parent and so deletes the bar with itself.
ActionBar::ActionBar(Mainwindow* main_window, Ui_MainWindow* main_form)
    : QObject(main_window), tqe(main_window), hierarchy(main_form->hierarchy), catalog(main_window->catalog),
      tectora(main_window->tectora), creation(main_window->tectora ? creation_of(*main_window->tectora) : nullptr),
      ui(main_form)
{
    // The menus, made once and refilled at each showing.
    material_menu = new MyContextMenu(QString(), QIcon(), true, QString(), help_material_new);
    component_menu = new MyContextMenu(QString(), QIcon(), true, QString(), help_component_new);
    attribute_menu = new MyContextMenu(QString(), QIcon(), true, QString(), help_attribute_new);
    hierarchy_menu = new MyContextMenu();
    hierarchy_menu->setObjectName(QStringLiteral("hierarchy_menu"));
    detail_menu = new MyContextMenu();
    detail_menu->setObjectName(QStringLiteral("detail_menu"));
    for (MyContextMenu* menu : {material_menu, component_menu, attribute_menu, hierarchy_menu, detail_menu})
        connect(menu, &MyContextMenu::help_request, tqe, &Mainwindow::help_request);
    // Only the two context menus pass their events through eventFilter; the three model menus do
    // not.
    hierarchy_menu->installEventFilter(this);
    detail_menu->installEventFilter(this);

    // The popups and windows of the commands.
    link_creation_widget = new LinkAdd(hierarchy);
    // Both link popups end in the same lien_ajouter_action, so the rules for inserting links are
    // kept in one place.
    connect(link_creation_widget, &LinkAdd::link_add_signal, this, &ActionBar::lien_ajouter_action);
    link_add_widget = new LinKAddAgain();
    connect(link_add_widget, &LinKAddAgain::link_creation_signal, this, &ActionBar::lien_ajouter_action);
    // These popups are built once and kept, so a change of language has to be passed on to them;
    // the menus get new texts when they are refilled.
    connect(tqe, &Mainwindow::langue_change, link_add_widget, &LinKAddAgain::retranslateUi);
    connect(tqe, &Mainwindow::langue_change, link_creation_widget, &LinkAdd::retranslateUi);
    number_widget = new WidgetNumber();
    connect(number_widget, &WidgetNumber::save_item, this,
            [this](const TitleList& titles, const QString& type, const QString& model) {
                item_ajouter_action(titles, type, model);
            });
    connect(tqe, &Mainwindow::langue_change, number_widget, &WidgetNumber::retranslate);
    paste_widget = new WidgetPaste(catalog);
    connect(paste_widget, &WidgetPaste::coller_menu, this,
            [this](const QString& title, const QString& code, const QString& id) {
                hierarchie_bt_coller_action_list(title, code, id);
            });
    undo_widget = new WidgetHistory(tqe, history_mode_undo);
    connect(undo_widget, &WidgetHistory::undo_selection_signal, this, &ActionBar::undo_action);
    redo_widget = new WidgetHistory(tqe, history_mode_redo);
    connect(redo_widget, &WidgetHistory::redo_selection_signal, this, &ActionBar::redo_action);

    // The buttons of the form.
    const auto right_click = &QWidget::customContextMenuRequested;
    connect(ui->undo_bt, &QPushButton::clicked, this, &ActionBar::undo_button_pressed);
    // customContextMenuRequested is emitted only under the Qt::CustomContextMenu policy, so each
    // button wired to right_click needs that policy for its right click to work.
    connect(ui->undo_bt, right_click, this, &ActionBar::undo_menu);
    connect(ui->undo_list_bt, &QPushButton::clicked, this, &ActionBar::undo_menu);
    connect(ui->undo_list_bt, right_click, this, &ActionBar::undo_menu);
    connect(ui->redo_bt, &QPushButton::clicked, this, &ActionBar::redo_button_pressed);
    connect(ui->redo_bt, right_click, this, &ActionBar::redo_menu);
    connect(ui->redo_list_bt, &QPushButton::clicked, this, &ActionBar::redo_menu);
    connect(ui->redo_list_bt, right_click, this, &ActionBar::redo_menu);
    connect(ui->expand_all_bt, &QPushButton::clicked, this, &ActionBar::expand_menu_show);
    connect(ui->collapse_all_bt, &QPushButton::clicked, this, &ActionBar::collapse_menu_show);
    connect(ui->move_up_bt, &QPushButton::clicked, this, &ActionBar::monter);
    connect(ui->move_down_bt, &QPushButton::clicked, this, &ActionBar::descendre);
    connect(ui->folder_add_bt, &QPushButton::clicked, this, &ActionBar::folder_add);
    connect(ui->material_add_bt, &QPushButton::clicked, this, &ActionBar::material_add);
    connect(ui->material_list_bt, &QPushButton::clicked, this, &ActionBar::material_menu_show);
    connect(ui->material_list_bt, right_click, this, &ActionBar::material_menu_show);
    connect(ui->component_add_bt, &QPushButton::clicked, this, &ActionBar::component_add);
    connect(ui->component_list_bt, &QPushButton::clicked, this, &ActionBar::component_menu_show);
    connect(ui->component_list_bt, right_click, this, &ActionBar::component_menu_show);
    connect(ui->link_add_bt, &QPushButton::clicked, this, &ActionBar::link_add);
    connect(ui->link_list_bt, &QPushButton::clicked, this, &ActionBar::link_menu_show);
    connect(ui->link_list_bt, right_click, this, &ActionBar::link_menu_show);
    connect(ui->attribute_add_bt, &QPushButton::clicked, this, &ActionBar::attributs_ajouter);
    connect(ui->del_bt, &QPushButton::clicked, this, &ActionBar::hierarchie_supprimer);
    connect(ui->cut_bt, &QPushButton::clicked, this, &ActionBar::hierarchie_couper);
    connect(ui->copy_bt, &QPushButton::clicked, this, &ActionBar::hierarchie_copier);
    connect(ui->paste_bt, &QPushButton::clicked, this, &ActionBar::hierarchie_coller);
    connect(ui->paste_list_bt, &QPushButton::clicked, this, &ActionBar::hierarchie_coller_menu_afficher);
    connect(ui->paste_list_bt, right_click, this, &ActionBar::hierarchie_coller_menu_afficher);

    // The model and library buttons get their help here as well, although their commands are wired
    // in models_connect and library_connect.
    const QList<QPair<QWidget*, QString>> help_ids = {
        {ui->expand_all_bt, help_interface_hierarchy}, {ui->collapse_all_bt, help_interface_hierarchy},
        {ui->move_up_bt, help_interface_hierarchy},    {ui->move_down_bt, help_interface_hierarchy},
        {ui->folder_add_bt, help_folder_new},          {ui->material_add_bt, help_material_new},
        {ui->component_add_bt, help_component_new},    {ui->link_add_bt, help_link_new},
        {ui->attribute_add_bt, help_attribute_new},    {ui->del_bt, QStringLiteral("ZID")},
        {ui->cut_bt, QStringLiteral("ZID")},           {ui->copy_bt, QStringLiteral("ZID")},
        {ui->paste_bt, QStringLiteral("ZID")},         {ui->model_bt, help_model_what},
        {ui->model_add_bt, help_model_new},            {ui->library_bt, help_library_what}};
    for (const auto& entry : help_ids)
        help_modify_tooltips(entry.first, entry.second, tqe->help_tooltip);

    // The tree and the panel list. The tree's own expansion on
    // double-click would make a second toggle.
    hierarchy->setExpandsOnDoubleClick(false);
    // This binds to the selection model the tree has now. Setting another model on the tree would
    // give it a new selection model, and this connection would have to be made again.
    connect(hierarchy->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ActionBar::hierarchie_gestion_selection);
    connect(hierarchy, &QWidget::customContextMenuRequested, this, &ActionBar::hierarchie_menu_contextuel);
    connect(hierarchy, &QAbstractItemView::clicked, this, &ActionBar::hierarchie_simple_clic);
    connect(hierarchy, &QAbstractItemView::doubleClicked, this, &ActionBar::hierarchie_double_clic);
    hierarchy->setWhatsThis(help_interface_hierarchy);
    // A view without a model has no selection model; the connection is then left out, while the
    // context menu below is still wired.
    if (ui->attributes_detail->selectionModel())
        connect(ui->attributes_detail->selectionModel(), &QItemSelectionModel::selectionChanged, tqe,
                &Mainwindow::attribut_clic);
    connect(ui->attributes_detail, &QWidget::customContextMenuRequested, this, &ActionBar::attribut_menu_contextuel);
    ui->attributes_detail->setWhatsThis(help_interface_attribute);

    // The commands wired above are live from now on; the library waits for
    // its window, the attribute buttons for the picker (picker_connect), the
    // model buttons for the models window (models_connect).
    for (QWidget* button :
         {static_cast<QWidget*>(ui->undo_bt), static_cast<QWidget*>(ui->undo_list_bt),
          static_cast<QWidget*>(ui->redo_bt), static_cast<QWidget*>(ui->redo_list_bt),
          static_cast<QWidget*>(ui->expand_all_bt), static_cast<QWidget*>(ui->collapse_all_bt),
          static_cast<QWidget*>(ui->move_up_bt), static_cast<QWidget*>(ui->move_down_bt),
          static_cast<QWidget*>(ui->folder_add_bt), static_cast<QWidget*>(ui->material_add_bt),
          static_cast<QWidget*>(ui->component_add_bt), static_cast<QWidget*>(ui->link_add_bt),
          static_cast<QWidget*>(ui->material_list_bt), static_cast<QWidget*>(ui->component_list_bt),
          static_cast<QWidget*>(ui->link_list_bt), static_cast<QWidget*>(ui->del_bt),
          static_cast<QWidget*>(ui->cut_bt), static_cast<QWidget*>(ui->copy_bt),
          static_cast<QWidget*>(ui->paste_bt), static_cast<QWidget*>(ui->paste_list_bt)})
        tqe->commands_waiting.remove(button);
    picker_connect();
    models_connect();

    order_widget_creation();
    library_connect();
}

// The body runs while the bar is still whole, so an event from a menu being deleted still reaches
// ActionBar's own eventFilter. undo_widget and redo_widget, which were built with the main window,
// are not deleted here. Deleting a null pointer does nothing, so an unset order_widget is no
// problem.
ActionBar::~ActionBar()
{
    // The popups without a parent.
    delete material_menu;
    delete component_menu;
    delete attribute_menu;
    delete hierarchy_menu;
    delete detail_menu;
    delete link_creation_widget;
    delete link_add_widget;
    delete number_widget;
    delete paste_widget;
    delete order_widget;
}

// ---------------------------------------------------------------------------
// Tree handlers.

void ActionBar::hierarchie_simple_clic()
{
    // A click on a row that is already selected need not emit selectionChanged, so the buttons are
    // brought up to date here too.
    tqe->buttons_manage();
}

void ActionBar::hierarchie_double_clic(const QModelIndex& index)
{
    // Done before the index is checked, so the library follows the current item even when no row
    // is toggled.
    library_selection_changed();
    if (!index.isValid())
        return;
    // The click may land in any column; the row is looked up through its value column.
    const QModelIndex value_index = index.siblingAtColumn(col_cat_value);
    // isExpanded and setExpanded are given the mapped index. A row for which the mapping gives an
    // invalid index keeps its state.
    const QModelIndex view_index = hierarchy->map_to_filter(value_index);
    if (!view_index.isValid())
        return;
    hierarchy->setExpanded(view_index, !hierarchy->isExpanded(view_index));
}

void ActionBar::hierarchie_gestion_selection()
{
    // selection_manage may change the selection, which calls this handler again before the outer
    // call has ended. The inner call returns here, so one user action leads to a single
    // hierarchie_selection_change, made by the outer call on the final selection.
    if (m_keeping_selection)
        return;
    m_keeping_selection = true;
    hierarchy->selection_manage();
    // Cleared before the follow-up work, so that a selection change made during the panel rebuild
    // is handled like any other.
    m_keeping_selection = false;
    hierarchie_selection_change();
}

void ActionBar::hierarchie_selection_change()
{
    // The selection is kept in the display file: it is a change to save.
    catalog->catalog_modif_manage();
    // Calling an empty std::function throws, and this one stays empty until the panel sets it.
    if (panel_rebuild)
        panel_rebuild();
    library_selection_changed();
    tqe->buttons_manage();
}

void ActionBar::library_selection_changed()
{
    // A hidden library needs no update, because hierarchie_bible_afficher passes it the current
    // item when it opens.
    if (!tqe->library_visible())
        return;
    tqe->library_bring_forward();
    QStandardItem* current = hierarchy->get_current_qs();
    // With no current item the model's invisible root stands for the whole catalog, so the library
    // receives an item in either case.
    tqe->library_widget->hierarchy_selection_changed(current ? current
                                                             : hierarchy->cat_model()->invisibleRootItem());
}

// Without a library window this only logs, and the button stays in commands_waiting, so a later
// call can still succeed. After a success it must not be called again: the button would be
// connected twice and each click would run hierarchie_bible_afficher twice.
void ActionBar::library_connect()
{
    if (!tqe->library_widget) {
        platform::log_line({QStringLiteral("app"), QStringLiteral("ActionBar"), QStringLiteral("library_connect"),
                            QStringLiteral("no library window, its button stays off")});
        return;
    }
    connect(ui->library_bt, &QPushButton::clicked, this, &ActionBar::hierarchie_bible_afficher);
    tqe->commands_waiting.remove(ui->library_bt);
}

void ActionBar::hierarchie_bible_afficher()
{
    tqe->formula_widget_close();
    Library* library = tqe->library_widget;
    if (!library)
        return;
    // A library already shown is only brought to the front; show_library is not run again, so this
    // call changes neither its item nor its mode.
    if (library->isVisible()) {
        library->raise();
        library->activateWindow();
        return;
    }
    QStandardItem* current = hierarchy->get_current_qs();
    library->show_library(current ? current : hierarchy->cat_model()->invisibleRootItem(), tqe,
                          QStringLiteral("Ajout"));
}

// ---------------------------------------------------------------------------
// Undo and redo.

void ActionBar::undo_button_pressed()
{
    // Comes before the list is read, so that a step recorded by closing the formula editor would
    // already be in it.
    tqe->formula_widget_close();
    const QList<int> identities = catalog->undo_list.action_get_list();
    if (identities.isEmpty())
        return;
    // With identities [3, 7, 9] the button undoes 9. The flag picks the direction: true for undo,
    // false for redo.
    catalog->history_pressed(identities.last(), true);
}

void ActionBar::redo_button_pressed()
{
    // As in undo_button_pressed, the editor is closed before the list is read, because a step
    // recorded at that point could alter what can be redone.
    tqe->formula_widget_close();
    const QList<int> identities = catalog->redo_list.action_get_list();
    if (identities.isEmpty())
        return;
    catalog->history_pressed(identities.last(), false);
}

void ActionBar::undo_menu()
{
    // With nothing to undo, no empty popup opens.
    if (catalog->undo_list.action_get_list().isEmpty())
        return;
    // The popup is loaded at each showing, since the history changes between two of them. The
    // chosen steps come back through undo_selection_signal to undo_action.
    undo_widget->chargement(catalog->undo_list.action_dict);
    undo_widget->show_under(ui->undo_list_bt);
}

void ActionBar::redo_menu()
{
    if (catalog->redo_list.action_get_list().isEmpty())
        return;
    // The same round trip as undo_menu, on the redo list: the choice returns through
    // redo_selection_signal to redo_action.
    redo_widget->chargement(catalog->redo_list.action_dict);
    redo_widget->show_under(ui->redo_list_bt);
}

// Undoes the steps in the order given. Each history_pressed can change the undo list, so the list
// is read again before every step.
void ActionBar::undo_action(const QList<int>& identities)
{
    tqe->formula_widget_close();
    for (const int identity : identities) {
        // The first identity no longer in the list ends the run. For [9, 7, 3], if 7 has gone
        // after 9 was undone, 3 is not tried either.
        if (!catalog->undo_list.action_get_list().contains(identity))
            return;
        catalog->history_pressed(identity, true);
    }
}

void ActionBar::redo_action(const QList<int>& identities)
{
    tqe->formula_widget_close();
    for (const int identity : identities) {
        // Checked afresh for every step, as in undo_action: a step that has left the redo list
        // also stops those after it.
        if (!catalog->redo_list.action_get_list().contains(identity))
            return;
        catalog->history_pressed(identity, false);
    }
}

// ---------------------------------------------------------------------------
// Description column, expand and collapse.

void ActionBar::hierarchie_description()
{
    hierarchy->set_description_show(!hierarchy->description_show());
    // Runs after the flag is switched, so that the header is laid out for the new state.
    hierarchy->header_manage();
}

void ActionBar::expand_menu_show()
{
    tqe->formula_widget_close();
    // A new menu is made at each showing, unlike the ones kept by the constructor, so its help
    // signal is connected here each time.
    MyContextMenu* menu = hierarchy->expand_menu_creation();
    connect(menu, &MyContextMenu::help_request, tqe, &Mainwindow::help_request);
    menu->exec(find_global_point(ui->expand_all_bt));
    // exec returns once the menu has closed. deleteLater frees it from the event loop, when events
    // still under way for the menu are done.
    menu->deleteLater();
}

void ActionBar::collapse_menu_show()
{
    tqe->formula_widget_close();
    // Lives for one showing, like the expand menu: connected, run, then released with deleteLater.
    MyContextMenu* menu = hierarchy->collapse_menu_creation();
    connect(menu, &MyContextMenu::help_request, tqe, &Mainwindow::help_request);
    menu->exec(find_global_point(ui->collapse_all_bt));
    menu->deleteLater();
}

// ---------------------------------------------------------------------------
// Moves.

bool ActionBar::edge_modifiers() const
{
    const Qt::KeyboardModifiers modifiers = tqe->keyboard_modifiers();
    // Compares the whole set of modifiers, so Ctrl+Shift, or Ctrl with Alt, equals neither value
    // and gives a move of one row.
    return modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier;
}

void ActionBar::monter()
{
    tqe->formula_widget_close();
    // The first argument is the direction, true for up. The modifiers are read at this moment, so
    // the key must still be held when the command runs.
    catalog->elements_move(true, edge_modifiers());
}

void ActionBar::descendre()
{
    tqe->formula_widget_close();
    // Mirrors monter with the direction reversed; the same modifiers lead to the other edge.
    catalog->elements_move(false, edge_modifiers());
}
