#pragma once
// The editor's main window and the hub of the program (`tqe`): it owns the
// host-data object, the catalog controller, the loading splash and the
// long-lived windows, keeps the shared view state (language, attribute
// order, recent searches) and implements what the catalog controller needs
// of it (CatalogHub).
//
// The methods are kept by topic:
//   mainwindow.cpp          construction and start-up, language, settings, close
//   mainwindow_keys.cpp     keys, event filter, window state, file drops
//   mainwindow_menu.cpp     main menu and its commands, action-bar and status-bar menus
//   mainwindow_buttons.cpp  button states
//   mainwindow_services.cpp the update check, validation log, support form and help windows
//   mainwindow_windows.cpp  the long-lived windows of the other subsystems
//
// Windows of later parts of the program (action bar, title-bar commands,
// attribute picker, models, formula editor, library, search bar, VOB editor,
// help, validation log, updater, support form, the attributes panel) are
// created here once they exist. Until then the buttons and menu entries of
// their commands stay off: the buttons are listed in commands_waiting.
#include "attributes/attributes_hub.h"
#include "catalog/widgets/catalog_hub.h"
#include "foundation/main_datas.h"
#include "foundation/widgets/form_access.h"
#include "services/services_hub.h"

#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ActionBar;
class SearchBar;
class AttributesDetail;
class AttributesWidget;
class CatalogDatas;
class CatalogUpdaterWidget;
class WidgetCatalogNew;
class ErrorReport;
class Formula;
class FormulaFavorite;
class GestionUpdate;
class HelpWidget;
class Library;
class MainBar;
class Models;
class LoadingSplash;
class MyContextMenu;
class QMimeData;
class QStandardItem;
class QTranslator;
class TectoraDatas;
class Ui_MainWindow;
class VobWidget;
struct TectoraPaths;

// Size and centre of the window at start (see Mainwindow::start_placement).
struct StartPlacement {
    QSize size;
    QPoint centre;
};

// What the edit buttons do for the rows selected in the attributes panel.
struct AttributeButtons {
    QString type;
    bool delete_on = false;
    bool cut_on = false;
    bool copy_on = false;
};

class Mainwindow : public QMainWindow, public CatalogHub, public AttributesPanelHub, public ServicesHub {
    Q_OBJECT
public:
    // Builds, shows and starts the window: settings, language, host data,
    // catalog controller, the last catalog (or the host's default one).
    // Without any host installation it stops after telling the user; started()
    // is then false and the caller ends the program.
    Mainwindow();
    ~Mainwindow() override;

    // False when the start-up stopped because no host installation was found.
    bool started() const { return m_started; }

    // View state.
    bool ismaximized_on = false;
    QString langue = QStringLiteral("EN");
    QString actionbar_size = QStringLiteral("2");
    int attributes_order = 0;      // 0 ascending, 1 descending
    int attributes_order_col = 0;  // 0 by number, 1 by name
    bool attributes_order_custom = false;
    QStringList attributes_order_list;
    QStringList search_recent;  // newest first
    QString help_tooltip;
    // Whether "Aide" and the help requests open the help window: the
    // edition's help_mode (off: the local manual, and no article on request).
    bool help_mode_on = help_mode;

    // Long-lived members.
    LoadingSplash* loading = nullptr;
    TectoraDatas* tectora = nullptr;
    CatalogDatas* catalog = nullptr;
    ActionBar* action_bar = nullptr;
    MainBar* main_bar = nullptr;
    // The project catalog updater, made once and shown by catalogue_update.
    CatalogUpdaterWidget* catalog_updater_widget = nullptr;
    // The new, modify and convert catalog window, kept for the run.
    WidgetCatalogNew* new_catalog_widget = nullptr;
    // Service windows, made once (mainwindow_services.cpp); gestion_update
    // only in the special edition.
    HelpWidget* help_widget = nullptr;
    ErrorReport* report_error_widget = nullptr;
    GestionUpdate* gestion_update = nullptr;
    // The attribute picker, shared by every window that asks for attributes.
    AttributesWidget* attributes_widget = nullptr;
    // The attribute models window, opened by the action bar.
    Models* models_widget = nullptr;
    // The one formula editor, shared by every formula field that opens it.
    Formula* formula_editor_widget = nullptr;
    // The formula favourites manager, opened by the favourites menus of the formula fields.
    FormulaFavorite* formula_fav_widget = nullptr;
    // The library window, made after the first catalog load and kept for the run.
    Library* library_widget = nullptr;
    // The VOB rule file editor, made at its first showing (vob_editor_show).
    VobWidget* vob_widget = nullptr;
    // The search bar behind the title bar's search widgets.
    SearchBar* search_bar = nullptr;

    // The style sheets of the five split buttons as the form sets them:
    // container, add button, list button.
    QString material_style, material_1, material_2;
    QString component_style, component_1, component_2;
    QString link_style, link_1, link_2;
    QString attribute_style, attribute_1, attribute_2;
    QString paste_style, paste_1, paste_2;

    // Buttons whose commands come with windows not built yet; the button
    // states never turn them on. Each window removes its buttons when it
    // connects them.
    QSet<QWidget*> commands_waiting;
    // Whether the command of that button still waits for its window; menu
    // entries and questions offering the same command follow it.
    bool command_waiting(QWidget* button) const { return commands_waiting.contains(button); }

    // The one translator of the application, installed while still empty.
    static QTranslator& application_translator();
    // The translator of Qt's own texts (file dialogs, standard buttons,
    // network errors), installed beside it.
    static QTranslator& qt_translator();
    // Loads Qt's own translation of a language code (any case) from the
    // system's Qt translations; without one, Qt's texts stay English.
    static void qt_translation_loading(const QString& code);
    // "<folder>qtbase_<code in lower case>.qm" when it exists, else empty;
    // the folder is the system's Qt translations when none is given.
    static QString qt_translation_file_path(const QString& code, const QString& folder = QString());

    // ---------------------------------------------------------------------
    // Start-up, language, settings, close.

    // Applies the stored window settings: geometry, language and its
    // translation, recent catalogs, icon size, attribute order, recent searches.
    void application_chargement_donnees();
    // Size and centre of the window at start: the screen is the one whose
    // available area has the greatest left edge not greater than posx (the
    // later one on a tie; the primary screen when none); the size is the
    // stored one, at most the width of the screen's available area and its
    // height less 71 pixels (less 31 of the available height when that is smaller).
    // available and full: the screens' available and full geometries.
    static StartPlacement start_placement(const QList<QRect>& available, const QList<QRect>& full,
                                          int primary_index, int width, int height, int posx);
    // Switches the interface to a language code or title. Nothing when it is
    // the current one; stops when the save question is cancelled (or its save
    // fails), leaving the stored language as it was.
    void langue_changer(const QString& langue_choisie);
    // Reloads the translation, the host data's tables, the form and the open catalog.
    void langue_changer_action();
    // Loads the translation file of langue into the application translator.
    void translation_loading();
    // "<program folder>translation/<code in lower case>.qm", or the English
    // file when that one does not exist.
    static QString translation_file_path(const QString& program_folder, const QString& code);
    // Retranslates the form and emits langue_change.
    void translation_changed_emit();
    // Writes the window settings to "app_setting".
    void app_save_datas() override;

    // ---------------------------------------------------------------------
    // Keys, filter, window state, drops.

    // Whether a file dropped on the window is taken: a catalog, a project
    // file naming one, or a database to convert (a Veltris export among the
    // ".xml" files). With add, acts on it after the save question: the
    // catalog is opened, the database goes to the new-catalog window. No
    // message shows unless add is set.
    bool verification_drop(const QString& file_path, bool add = false);
    // Opens the new-catalog window on a dropped database, after the save
    // question; true when the window was shown.
    bool drop_convert(const QString& file_path);
    // The size a window takes back when it passes the available area: 90 %
    // of each dimension that passes it.
    static QSize state_change_size(const QSize& window, const QRect& available);

    // ---------------------------------------------------------------------
    // Main menu and its commands.

    // Builds the main menu (the caller shows and deletes it).
    MyContextMenu* main_menu_creation();
    void main_menu_show();
    void catalog_load_title() override;
    // Offers to save, then shows the project catalog updater; nothing while
    // the update button is off.
    void catalogue_update();
    // Whether the catalog's "backup/" folder holds a copy to restore.
    bool backup_restore_menu() const;
    static bool backup_restore_available(const QString& catalog_folder, const QString& catalog_name);
    // Reloads the open catalog with its host data, after the save question.
    void tectora_refresh();
    // Offers to save, then opens a new backup restore window.
    void backup_restore_show();
    void report_error();
    void dossier_tqe();
    void dossier_export_tqe();
    void dossier_settings_tqe();
    void dossier_user();
    void dossier_cat();
    void fichier_cat();
    void fichier_unite();
    void ouvrir_std();
    void ouvrir_prj();
    void ouvrir_prg();
    void ouvrir_etc();
    void ouvrir_usr();
    void ouvrir_tmp();
    void vob_editor_show();
    void export_excel();
    // Makes the question of that "warning_setting" key be asked again.
    void settings_reset_param(const QString& avertissement);
    void app_infos();
    void app_aide();
    void app_quitter();
    void envoyer_message();
    void app_update();
    void help_request(const QString& short_link);
    void formula_widget_close() override;

    // ---------------------------------------------------------------------
    // Action-bar and status-bar menus.

    MyContextMenu* actionbar_menu_creation();
    void actionbar_menu_show(const QPoint& point);
    // Applies an icon-size step "1" to "4" (any other text: "2") and keeps the text.
    void actionbar_change_icon_size(const QString& size);
    // The title of a recent catalog: its file name, or "<project> --> <file
    // name>" for a catalog inside a host project folder ("<project>.prj").
    static QString menu_titre_projet(const QString& chemin);
    // The recent-catalog entries' titles: menu_titre_projet, followed where
    // two are alike by the end of their folders ("Demo.xml (…/nord)").
    static QStringList menu_recent_titles(const QStringList& paths);
    MyContextMenu* status_menu_creation();
    void status_menu_show(const QPoint& point);

    // ---------------------------------------------------------------------
    // Button states.

    // Recomputes every button from the catalog, the tree selection, the
    // clipboards and the search.
    void buttons_manage() override;
    void boutons_catalogue(bool all_items);
    void boutons_catalogue(bool param, bool save, bool maj_cat);
    void boutons_hierarchie_pliage(bool expand_all = false, bool collapse_all = false);
    void boutons_hierarchie_move(bool monter = false, bool descendre = false);
    void boutons_hierarchie_add(bool folder = false, bool material = false, bool component = false,
                                bool link = false, bool attribute = false);
    void boutons_hierarchie_model(bool model_show = true, bool model_add = false);
    void boutons_hierarchie_bible(bool bible_show = true);
    // Names the delete, cut and copy buttons after the type and enables them;
    // no type: all off, names kept.
    void boutons_hierarchie_edition(const QString& ele_type = QString(), bool delete_on = true, bool cut_on = true,
                                    bool copy_on = true);
    // Names the paste button after the type and enables the paste pair when
    // pasting is offered; no type: off.
    void boutons_hierarchie_coller(const QString& ele_type = QString());
    // The element code a paste would offer at the selection, or an empty text.
    QString hierarchie_coller_recherche_type();
    // (up, down): whether the selected elements can move up and down.
    static QPair<bool, bool> boutons_monter_descendre(const QList<QStandardItem*>& items);
    AttributeButtons bouton_attribut() const;
    void attribut_clic() override;
    // Enables the search widgets; without a value, by whether the catalog has rows.
    void boutons_recherche(std::optional<bool> actif = std::nullopt);
    void open_list_manage(const QStringList& catalog_opened_list) override;
    void bouton_expand_collapse();
    // Whether a text search or the formula-error search is on.
    bool search_active() const;

    // ---------------------------------------------------------------------
    // ---------------------------------------------------------------------
    // AttributesPanelHub: the panel's sort state is the window's, stored with its settings.

    AttributesOrderState attributes_order_state() const override;
    void set_attributes_order_state(const AttributesOrderState& state) override;
    QWidget* main_window() override { return this; }
    // The title row's add button opens the picker as the action bar's does.
    void attributs_ajouter() override;
    Formula* formula_editor() override { return formula_editor_widget; }
    FormulaFavorite* formula_favorites() override { return formula_fav_widget; }
    QString formula_selection_changed() override;
    void formula_editor_close() override;

    // ---------------------------------------------------------------------
    // Long-lived windows (mainwindow_windows.cpp).

    // Builds the attribute picker over the host data and wires it to the
    // language switch and the help.
    void attributes_widget_creation();
    // Builds the attribute models window, after the picker it uses.
    void models_widget_creation();
    // Opens the action bar's attribute order window.
    void order_show() override;
    // Builds the formula editor, after the picker it borrows.
    void formula_editor_creation();
    // Builds the library window; every catalog load and language change resets it.
    void library_widget_creation();
    // Brings a shown library window forward: restored when minimised, raised
    // when not active. Nothing while it is hidden.
    void library_bring_forward();
    // Builds the search bar and enables its widgets (mainwindow_search.cpp).
    void search_bar_creation();
    // Ctrl+F: the selection's text into the search line, then the options popup.
    void search_shortcut();

    // The attributes panel in the form's splitter.
    AttributesDetail* attributes_panel = nullptr;

    // ---------------------------------------------------------------------
    // Service windows (mainwindow_services.cpp).

    // The help window, made once the window is first shown.
    void help_widget_creation();
    // The validation log viewer, made once the title-bar commands exist.
    void report_error_creation();
    // The update checker and its silent check, the constructor's last step
    // (special edition only).
    void gestion_update_creation();
    // Deletes the service windows (the destructor's first step).
    void services_delete();

    QWidget* services_window() override { return this; }
    QString services_langue() override { return langue; }
    const VersionDatas& services_installations() override;
    QString services_current_version() override;
    std::unique_ptr<InstallPreparation> services_save_before_install() override;
    void services_quit_for_install() override;

    // ---------------------------------------------------------------------
    // CatalogHub.

    Hierarchy* hierarchy() override;
    QListWidget* attributes_detail() override;
    void attributes_panel_release() override;
    void attributes_panel_rebuild() override;
    bool formula_error_search_active() override;
    // The button goes off and the tree shows every row again.
    void formula_error_search_end() override;
    bool text_search_active() override;
    void text_search_end() override;
    void search_text_clear() override;
    void undo_buttons_enable(bool enabled) override;
    void redo_buttons_enable(bool enabled) override;
    void statusbar_message(const QString& text) override;
    void loading_show(const QString& title) override;
    void loading_hide() override;
    Qt::KeyboardModifiers keyboard_modifiers() override;
    bool new_catalog_modify() override;
    bool new_catalog_modify_available() override;
    bool library_visible() override;
    void library_keep_pending() override;

    // Replaces where the keyboard state of a click is read (tests); an empty
    // function restores the real keyboard.
    void set_modifiers_provider(std::function<Qt::KeyboardModifiers()> provider);

Q_SIGNALS:
    // The form was retranslated: every window retranslates its own.
    void langue_change();
    // The window left the maximised state.
    void ui_resized();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Opens the first catalog: the remembered one (stored_path) when it can
    // be read, else the host's default one, each marked while it opens.
    void start_catalog_open(const QString& stored_path);
    // The enabled state of a button, kept off while its command waits for its window.
    void set_button(QWidget* button, bool on);
    void record_rest_styles();
    void restore_rest_styles();
    // The container of a split-button part, or null.
    QWidget* split_container(QObject* obj) const;
    // The one local file a drag carries, or an empty text.
    static QString drag_file(const QMimeData* data);
    bool drag_accepted(const QMimeData* data);
    // Opens the folder or file, or copies its path with exactly Ctrl or Shift held.
    void open_or_copy(const QString& path, bool folder);
    // Opens a folder of the current host installation; nothing without one.
    void open_host_folder(QString TectoraPaths::*field);

    bool m_started = false;
    std::function<Qt::KeyboardModifiers()> m_modifiers;
    // The verdict of the drag under way, for its file.
    QString m_drag_path;
    bool m_drag_verdict = false;

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_MainWindow* ui = nullptr;
    template <class> friend struct FormAccess;
};
