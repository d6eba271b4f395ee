#include "app/mainwindow.h"

#include "app/bar_action.h"
#include "app/bar_main.h"
#include "app/main_windows_form.h"
#include "app/start_catalog.h"
#include "attribute_sets/attributes_widget.h"
#include "attribute_sets/order_widget.h"
#include "attributes/attributes_detail.h"
#include "attributes/attributes_detail_loader.h"
#include "attributes/choices_widget.h"
#include "catalog/creation.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "conversion/widgets/catalog_updater_widget.h"
#include "conversion/widgets/widget_catalog_new.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_registry.h"
#include "foundation/tools_settings.h"
#include "formula/formula.h"
#include "foundation/widgets/message.h"
#include "foundation/widgets/tools_look.h"
#include "formula/formula_favorite.h"
#include "host/tectora_manage.h"
#include "library/library.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "rooms/group_editors.h"
#include "vob/widgets/vob_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTranslator>

#include <algorithm>
#include <optional>

namespace {

void log_window(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("quillon"), QStringLiteral("Mainwindow"), where, text});
}

QString stored_text(const nlohmann::ordered_json& datas, const char* key, const QString& fallback = QString())
{
    const auto it = datas.find(key);
    return it != datas.end() && it->is_string() ? it->get<QString>() : fallback;
}

QStringList stored_texts(const nlohmann::ordered_json& datas, const char* key)
{
    QStringList texts;
    const auto it = datas.find(key);
    if (it == datas.end() || !it->is_array())
        return texts;
    for (const auto& entry : *it) {
        if (entry.is_string())
            texts.append(entry.get<QString>());
    }
    return texts;
}

}  // namespace

QTranslator& Mainwindow::application_translator()
{
    // Lives as long as the process: the application holds it until the end.
    static QTranslator* translator = new QTranslator;
    return *translator;
}

QTranslator& Mainwindow::qt_translator()
{
    static QTranslator* translator = new QTranslator;
    return *translator;
}

QString Mainwindow::qt_translation_file_path(const QString& code, const QString& folder)
{
    const QString base = folder.isEmpty() ? QLibraryInfo::location(QLibraryInfo::TranslationsPath) : folder;
    const QString file = platform::with_trailing_slash(base) + QStringLiteral("qtbase_") + code.toLower()
                         + QStringLiteral(".qm");
    return code.isEmpty() || !QFileInfo(file).isFile() ? QString() : file;
}

QTranslator& Mainwindow::qt_complement_translator()
{
    static QTranslator* translator = new QTranslator;
    return *translator;
}

void Mainwindow::qt_translation_loading(const QString& code)
{
    QTranslator& translator = qt_translator();
    QTranslator& complement = qt_complement_translator();
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&complement);
    // Installed first, searched last: where the system's file has a text, that one shows.
    const QString own = qt_translation_file_path(code, tqe_folder_path() + QStringLiteral("translation/"));
    if (!own.isEmpty() && complement.load(own))
        QCoreApplication::installTranslator(&complement);
    // Without a translation Qt's texts stay English.
    const QString file = qt_translation_file_path(code);
    if (!file.isEmpty() && translator.load(file))
        QCoreApplication::installTranslator(&translator);
    else if (!code.isEmpty() && own.isEmpty())
        log_window(QStringLiteral("qt_translation_loading"), QStringLiteral("no Qt translation for ") + code);
}

Mainwindow::Mainwindow() : QMainWindow(nullptr), ui(new Ui_MainWindow)
{
    // The form and the view state before the settings are read.
    ui->setupUi(this);
    ismaximized_on = false;
    langue = QStringLiteral("EN");
    actionbar_size = QStringLiteral("2");
    commands_waiting = {ui->new_bt,          ui->open_bt,           ui->open_list_bt,     ui->parameters_bt,
                        ui->save_bt,         ui->save_as_bt,        ui->update_cat_bt,    ui->search_line,
                        ui->search_bt,       ui->search_error_bt,   ui->search_replace_bt, ui->expand_all_bt,
                        ui->collapse_all_bt, ui->move_up_bt,        ui->move_down_bt,     ui->folder_add_bt,
                        ui->material_add_bt, ui->material_list_bt,  ui->component_add_bt, ui->component_list_bt,
                        ui->link_add_bt,     ui->link_list_bt,      ui->attribute_add_bt, ui->attribute_list_bt,
                        ui->del_bt,          ui->cut_bt,            ui->copy_bt,          ui->paste_bt,
                        ui->paste_list_bt,   ui->model_bt,          ui->model_add_bt,     ui->library_bt};
    for (QWidget* widget : qAsConst(commands_waiting))
        widget->setEnabled(false);

    // Missing settings files get their defaults.
    settings_verifications();

    // The stored window settings.
    attributes_order = 0;
    attributes_order_col = 0;
    attributes_order_custom = false;
    attributes_order_list.clear();
    search_recent.clear();
    application_chargement_donnees();
    // Told once the language is loaded: a home folder whose name could not be read.
    show_notices(take_program_folder_notices());

    // The busy splash.
    loading = new LoadingSplash();
    loading->hide();

    // The host data: without any installation the program cannot work.
    tectora = new TectoraDatas(langue, this);
    show_notices(tectora->take_notices());
    if (!tectora->installations_found()) {
        MessageOptions options;
        options.icone_critique = true;
        afficher_message(application_title, TectoraDatas::no_version_message(), options);
        return;
    }
    install_creation(*tectora);

    // The catalog controller. It marks the catalog changed on every
    // expansion and collapse of the tree and on data changes of every model a
    // load installs.
    catalog = new CatalogDatas(this, tectora, this);
    // The first load and the state shown for it are no change of the user's.
    std::optional<CatalogShownAsLoaded> shown_as_loaded;
    shown_as_loaded.emplace(catalog);

    // The attributes panel takes its place beside the tree; the action bar
    // rebuilds it on every selection change.
    attributes_panel = new AttributesDetail(catalog, ui->hierarchy, tectora, this);
    install_group_editors(*attributes_panel->attributes_detail_loader);
    ui->install_attributes_panel(attributes_panel);
    connect(ui->splitter, &QSplitter::splitterMoved, attributes_panel->attributes_detail_loader,
            &AttributesDetailLoader::adjust_width_signal);
    connect(this, &Mainwindow::ui_resized, attributes_panel->attributes_detail_loader,
            &AttributesDetailLoader::adjust_width_signal);
    connect(this, &Mainwindow::langue_change, attributes_panel->choices_widget, &ChoicesWidget::retranslate);

    // The project catalog updater, kept for the run.
    catalog_updater_widget = new CatalogUpdaterWidget(this, tectora, catalog);
    connect(this, &Mainwindow::langue_change, catalog_updater_widget, &CatalogUpdaterWidget::retranslate);
    commands_waiting.remove(ui->update_cat_bt);
    new_catalog_widget = new WidgetCatalogNew(this, tectora, catalog);
    connect(this, &Mainwindow::langue_change, new_catalog_widget, &WidgetCatalogNew::retranslate);
    commands_waiting.remove(ui->new_bt);
    commands_waiting.remove(ui->parameters_bt);
    ui->new_bt->setEnabled(true);

    // Shown before the first load, which runs under the splash.
    if (ismaximized_on)
        showMaximized();
    else
        show();
    keep_frame_on_screen(this);
    ui->splitter_default_position();

    help_widget_creation();

    // The hint every help tooltip ends with.
    help_tooltip = QCoreApplication::translate("Mainwindow", "F1 pour ouvrir l'aide");

    // The last catalog, else the host's default one.
    start_catalog_open(stored_text(settings_read(app_setting_file), "path_catalog"));

    // The panel list takes the tree's look.
    get_look_treeview(ui->attributes_detail);

    // The panel's keys, and the context menus of the status bar, main menu and action bar.
    ui->attributes_detail->installEventFilter(this);
    connect(ui->statusbar, &QWidget::customContextMenuRequested, this, &Mainwindow::status_menu_show);
    connect(ui->menu_bt, &QPushButton::clicked, this, &Mainwindow::main_menu_show);
    connect(ui->actionbar, &QWidget::customContextMenuRequested, this, &Mainwindow::actionbar_menu_show);

    // The attribute picker, after the catalog load and before the windows that use it.
    attributes_widget_creation();
    models_widget_creation();
    formula_editor_creation();
    library_widget_creation();

    // The action bar and the title-bar commands.
    action_bar = new ActionBar(this, ui);
    action_bar->panel_rebuild = [this] { attributes_panel->hierarchie_selection_change(); };
    main_bar = new MainBar(this, ui);
    report_error_creation();
    search_bar_creation();
    // The selection the load restored.
    attributes_panel->hierarchie_selection_change();

    // The button states of the selection the load restored.
    buttons_manage();

    // The split buttons' looks at rest, restored when the pointer leaves.
    record_rest_styles();
    for (QWidget* button : {static_cast<QWidget*>(ui->material_add_bt), static_cast<QWidget*>(ui->material_list_bt),
                            static_cast<QWidget*>(ui->component_add_bt), static_cast<QWidget*>(ui->component_list_bt),
                            static_cast<QWidget*>(ui->link_add_bt), static_cast<QWidget*>(ui->link_list_bt),
                            static_cast<QWidget*>(ui->attribute_add_bt), static_cast<QWidget*>(ui->attribute_list_bt),
                            static_cast<QWidget*>(ui->paste_bt), static_cast<QWidget*>(ui->paste_list_bt)})
        button->installEventFilter(this);

    shown_as_loaded.reset();

    m_started = true;
    // The update check runs once the window and its catalog are up.
    gestion_update_creation();
}

void Mainwindow::start_catalog_open(const QString& stored_path)
{
    start_catalog_load(stored_path, tectora->catlog_default_file_path,
                       [this](const QString& path, bool in_place_of_remembered) {
                           return in_place_of_remembered ? catalog->catalog_load_in_place_of_remembered(path)
                                                         : catalog->catalog_load_start(path);
                       });
}

Mainwindow::~Mainwindow()
{
    services_delete();
    // The command bars go first: they reach the controller and the form.
    delete main_bar;
    main_bar = nullptr;
    delete action_bar;
    action_bar = nullptr;
    delete catalog_updater_widget;
    catalog_updater_widget = nullptr;
    delete new_catalog_widget;
    new_catalog_widget = nullptr;
    // The favourites pages use the formula editor.
    delete formula_fav_widget;
    formula_fav_widget = nullptr;
    // The formula editor borrows the picker and works for the panel's rows.
    delete formula_editor_widget;
    formula_editor_widget = nullptr;
    // The library window reaches the controller and the host data.
    delete library_widget;
    library_widget = nullptr;
    // The picker shows the host data's attribute list.
    delete attributes_widget;
    attributes_widget = nullptr;
    // The panel reaches the controller and the host data, and its selection
    // signals reach this window: it goes while all of them are whole.
    delete attributes_panel;
    attributes_panel = nullptr;
    ui->attributes_detail = nullptr;
    // The VOB editor's formula field reads the host data.
    delete vob_widget;
    vob_widget = nullptr;
    // The controller goes before the host data it reads and the form it works on.
    delete catalog;
    catalog = nullptr;
    delete tectora;
    tectora = nullptr;
    delete loading;
    delete ui;
}

// ---------------------------------------------------------------------------
// The panel's sort state.

AttributesOrderState Mainwindow::attributes_order_state() const
{
    AttributesOrderState state;
    state.attributes_order = attributes_order;
    state.attributes_order_col = attributes_order_col;
    state.attributes_order_custom = attributes_order_custom;
    state.attributes_order_list = attributes_order_list;
    return state;
}

void Mainwindow::set_attributes_order_state(const AttributesOrderState& state)
{
    attributes_order = state.attributes_order;
    attributes_order_col = state.attributes_order_col;
    attributes_order_custom = state.attributes_order_custom;
    attributes_order_list = state.attributes_order_list;
}

void Mainwindow::order_show()
{
    if (action_bar && action_bar->order_widget)
        action_bar->order_widget->order_show();
}

// ---------------------------------------------------------------------------
// Stored settings.

StartPlacement Mainwindow::start_placement(const QList<QRect>& available, const QList<QRect>& full,
                                           int primary_index, int width, int height, int posx)
{
    StartPlacement placement;
    int chosen = -1;
    for (int i = 0; i < available.size(); ++i) {
        const int left = available.at(i).left();
        if (left > posx)
            continue;
        if (chosen < 0 || left >= available.at(chosen).left())
            chosen = i;
    }
    // Left of every screen: the primary screen.
    if (chosen < 0)
        chosen = primary_index;
    if (chosen < 0 || chosen >= available.size() || chosen >= full.size()) {
        placement.size = QSize(width, height);
        return placement;
    }
    placement.centre = available.at(chosen).center();
    // The window fits the area left by the task bars, its title bar included.
    const int screen_width = std::min(full.at(chosen).width(), available.at(chosen).width());
    const int screen_height = std::min(full.at(chosen).height() - 71, available.at(chosen).height() - 31);
    placement.size = QSize(std::min(width, screen_width), std::min(height, screen_height));
    return placement;
}

void Mainwindow::application_chargement_donnees()
{
    const nlohmann::ordered_json settings = settings_read(app_setting_file);

    // Geometry: the stored position only chooses the screen.
    const int width = settings_int(settings, "width", 1275);
    const int height = settings_int(settings, "height", 875);
    const int posx = settings_int(settings, "posx", 0);
    ismaximized_on = settings_bool(settings, "ismaximized_on", false);
    setProperty("ismaximized_on", ismaximized_on);
    QList<QRect> available;
    QList<QRect> full;
    const QList<QScreen*> screens = QGuiApplication::screens();
    int primary = static_cast<int>(screens.indexOf(QGuiApplication::primaryScreen()));
    if (screen_geometry_provided()) {
        // A fixed screen stands for the real ones.
        available.append(available_screen_geometry(this));
        full.append(available.first());
        primary = 0;
    } else {
        for (QScreen* screen : screens) {
            available.append(screen->availableGeometry());
            full.append(screen->geometry());
        }
    }
    const StartPlacement placement = start_placement(available, full, primary, width, height, posx);
    resize(placement.size);
    QRect frame = frameGeometry();
    frame.moveCenter(placement.centre);
    move(frame.topLeft());

    // Language and its translation.
    langue = convertir_langue(stored_text(settings, "language"));
    translation_loading();
    translation_changed_emit();

    QStringList recent;
    for (const auto& entry : settings_list(cat_list_file)) {
        if (entry.is_string())
            recent.append(entry.get<QString>());
    }
    open_list_manage(recent);

    actionbar_size = stored_text(settings, "actionbar_size", QStringLiteral("2"));
    actionbar_change_icon_size(actionbar_size);

    const int order = settings_int(settings, "attributes_order", 0);
    attributes_order = order == 0 || order == 1 ? order : 0;
    const int order_col = settings_int(settings, "attributes_order_col", 0);
    attributes_order_col = order_col == 0 || order_col == 1 ? order_col : 0;
    attributes_order_custom = settings_bool(settings, "attributes_order_custom", false);

    search_recent = stored_texts(settings, "search_recent");
}

// ---------------------------------------------------------------------------
// Language and translation.

void Mainwindow::langue_changer(const QString& langue_choisie)
{
    const QString code = convertir_langue(langue_choisie);
    if (code == langue)
        return;
    formula_widget_close();
    // Asked before anything changes: Cancel, or a save that did not happen,
    // keeps the language as it is (an Ok saves in the language still current).
    // A reload that fails keeps the changes a No declined.
    const CatalogSaveQuestion question(catalog);
    if (!question.go_on()) {
        log_window(QStringLiteral("langue_changer"), QStringLiteral("language kept : ") + langue);
        return;
    }
    settings_save_value(app_setting_file, QStringLiteral("language"), nlohmann::ordered_json(code));
    langue = code;
    if (tectora)
        tectora->langue = code;
    langue_changer_action();
}

void Mainwindow::langue_changer_action()
{
    translation_loading();
    if (catalog)
        catalog->clipboard_clear_all();
    if (tectora)
        tectora->tectora_retranslate();
    translation_changed_emit();
    if (catalog)
        catalog->catalog_reload();
    if (tectora)
        Q_EMIT tectora->autocompletion_refresh_signal();
}

QString Mainwindow::translation_file_path(const QString& program_folder, const QString& code)
{
    const QString folder = program_folder + QStringLiteral("translation/");
    const QString file = folder + code.toLower() + QStringLiteral(".qm");
    return QFileInfo(file).isFile() ? file : folder + QStringLiteral("en.qm");
}

void Mainwindow::translation_loading()
{
    QTranslator& translator = application_translator();
    const QString file = translation_file_path(tqe_folder_path(), langue);
    QCoreApplication::removeTranslator(&translator);
    // A file that cannot be loaded leaves the translator empty: the French texts show.
    if (!translator.load(file))
        log_window(QStringLiteral("translation_loading"), QStringLiteral("error : not loaded : ") + file);
    QCoreApplication::installTranslator(&translator);
    qt_translation_loading(langue);
    interface_locale_loading(langue);
}

void Mainwindow::interface_locale_loading(const QString& code)
{
    QLocale::setDefault(interface_locale(code));
    // The application hands the new default to every window that did not set its own.
    QEvent changed(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
}

void Mainwindow::translation_changed_emit()
{
    ui->retranslateUi(this);
    Q_EMIT langue_change();
}

// ---------------------------------------------------------------------------
// Saving the settings and closing.

void Mainwindow::app_save_datas()
{
    nlohmann::ordered_json datas = settings_read(app_setting_file);
    datas["actionbar_size"] = actionbar_size;
    datas["attributes_order"] = attributes_order;
    datas["attributes_order_col"] = attributes_order_col;
    datas["attributes_order_custom"] = attributes_order_custom;
    if (tectora)
        datas["brackets_color_on"] = tectora->formula_color;
    datas["description_show"] = ui->hierarchy->description_show();
    const bool maximized = isMaximized();
    datas["ismaximized_on"] = maximized;
    datas["language"] = langue;
    // With no catalog open, or one opened in place of the remembered one, the
    // remembered one stays for the next start.
    if (catalog && !catalog->catalog_path.isEmpty() && catalog->catalog_remembered())
        datas["path_catalog"] = catalog->catalog_path;
    nlohmann::ordered_json recent = nlohmann::ordered_json::array();
    for (const QString& text : qAsConst(search_recent))
        recent.push_back(text);
    datas["search_recent"] = recent;
    if (maximized) {
        const QRect screen_geometry = screen() ? screen()->geometry() : QRect(pos(), size());
        datas["posx"] = screen_geometry.x();
        datas["posy"] = screen_geometry.y();
        datas["height"] = screen_geometry.height();
        datas["width"] = screen_geometry.width();
    } else {
        const QRect frame = frameGeometry();
        datas["posx"] = frame.x();
        datas["posy"] = frame.y();
        datas["height"] = height();
        datas["width"] = width();
    }
    if (!settings_save(app_setting_file, datas))
        log_window(QStringLiteral("app_save_datas"), QStringLiteral("error : settings not saved"));
}

void Mainwindow::closeEvent(QCloseEvent* event)
{
    if (!m_started) {
        QMainWindow::closeEvent(event);
        return;
    }
    if (library_widget)
        library_widget->close();
    formula_widget_close();
    app_save_datas();
    // Cancel, or a save that did not happen, keeps the window and the catalog
    // open, still locked for this user.
    if (!catalog->catalog_save_ask()) {
        log_window(QStringLiteral("closeEvent"), QStringLiteral("close refused : the catalog was not saved"));
        event->ignore();
        return;
    }
    if (!catalog->catalog_path.isEmpty())
        catalog->catalog_lock_file(catalog->catalog_path, false);
    loading->hide();
    QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------------------
// CatalogHub.

Hierarchy* Mainwindow::hierarchy()
{
    return ui->hierarchy;
}

QListWidget* Mainwindow::attributes_detail()
{
    return ui->attributes_detail;
}

void Mainwindow::attributes_panel_release()
{
    if (attributes_panel)
        attributes_panel->release_editors();
}

void Mainwindow::attributes_panel_rebuild()
{
    if (attributes_panel)
        attributes_panel->hierarchie_selection_change();
}

bool Mainwindow::formula_error_search_active()
{
    return ui->search_error_bt->isChecked();
}

void Mainwindow::formula_error_search_end()
{
    // The search bar ends the search on the button's click.
    if (!ui->search_error_bt->isChecked())
        return;
    ui->search_error_bt->setChecked(false);
    Q_EMIT ui->search_error_bt->clicked(false);
}

bool Mainwindow::text_search_active()
{
    return ui->search_bt->isChecked();
}

void Mainwindow::text_search_end()
{
    if (!ui->search_bt->isChecked())
        return;
    ui->search_bt->setChecked(false);
    Q_EMIT ui->search_bt->clicked(false);
}

void Mainwindow::search_text_clear()
{
    if (!ui->search_line->text().isEmpty())
        ui->search_line->clear();
}

void Mainwindow::undo_buttons_enable(bool enabled)
{
    ui->undo_bt->setEnabled(enabled);
    ui->undo_list_bt->setEnabled(enabled);
}

void Mainwindow::redo_buttons_enable(bool enabled)
{
    ui->redo_bt->setEnabled(enabled);
    ui->redo_list_bt->setEnabled(enabled);
}

void Mainwindow::statusbar_message(const QString& text)
{
    ui->statusbar->showMessage(text);
}

void Mainwindow::loading_show(const QString& title)
{
    QRect frame = loading->frameGeometry();
    frame.moveCenter(frameGeometry().center());
    loading->move(frame.topLeft());
    loading->launch_show(title);
}

void Mainwindow::loading_hide()
{
    loading->hide();
}

Qt::KeyboardModifiers Mainwindow::keyboard_modifiers()
{
    return m_modifiers ? m_modifiers() : QGuiApplication::keyboardModifiers();
}

void Mainwindow::set_modifiers_provider(std::function<Qt::KeyboardModifiers()> provider)
{
    m_modifiers = std::move(provider);
}

bool Mainwindow::new_catalog_modify_available()
{
    return !command_waiting(ui->parameters_bt);
}

bool Mainwindow::new_catalog_modify()
{
    return new_catalog_widget && new_catalog_widget->personnalisation(false, true);
}
