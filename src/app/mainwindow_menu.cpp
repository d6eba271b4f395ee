// The main menu and the main window's commands behind it, the action-bar
// menu with its icon sizes, the status-bar menu and the recent-catalog titles.
#include "app/mainwindow.h"

#include "app/bar_main.h"
#include "app/main_windows_form.h"
#include "catalog/catalog_load.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "conversion/backup_restore_files.h"
#include "conversion/export_excel.h"
#include "conversion/widgets/backup_restore.h"
#include "conversion/widgets/catalog_updater_widget.h"
#include "formula/formula.h"
#include "formula/text_formule.h"
#include "foundation/database_kinds.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/tools_files.h"
#include "foundation/tools_help.h"
#include "foundation/tools_message.h"
#include "foundation/tools_registry.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "host/tectora_paths.h"
#include "platform/log.h"
#include "services/help_widget.h"
#include "vob/widgets/vob_widget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>

#include <memory>

namespace {

QIcon image(const char* name)
{
    // The name is joined to the resource prefix as Latin-1, so it must be plain ASCII and include
    // its extension, since both .svg and .png images are used.
    return get_icon(QStringLiteral(":/Images/") + QLatin1String(name));
}

void log_menu(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("quillon"), QStringLiteral("Mainwindow"), where, text});
}

// An entry whose command comes with a window that may not be built yet: on
// exactly when the title-bar button of that command is out of the waiting list.
QAction* waiting(QAction* entry, const Mainwindow* window, QWidget* button)
{
    // The state is read once, when the menu is built. That is enough because the menus are built
    // anew at each opening. The entry is returned so that the call can wrap add_action.
    entry->setEnabled(!window->command_waiting(button));
    return entry;
}

MyContextMenu* sub_menu(MyContextMenu* parent, const QString& title, const QIcon& icon, const QString& name,
                        const QString& short_link = QString())
{
    // Creating the menu does not put it in the parent; addMenu does that, at the current end, so
    // the order of the calls is the order on screen.
    auto* menu = new MyContextMenu(title, icon, false, QString(), short_link, parent);
    menu->setObjectName(name);
    parent->addMenu(menu);
    return menu;
}

// The remembered answers of the questions that may be silenced.
const TextTable& reset_entries()
{
    // Built once, on first use. The macro only marks the texts for the translation files; they are
    // translated when the menu is built, so a change of language is followed. The keys are those
    // of the warning settings, and a key not listed here gets no entry.
    static const TextTable entries = {
        {QStringLiteral("attributes_update"),
         QT_TRANSLATE_NOOP("Mainwindow", "Afficher message : Attribut existant -> Mise à jour?")},
        {QStringLiteral("catalogs_updated"), QT_TRANSLATE_NOOP("Mainwindow", "Afficher message : Sauvegarde tous -> OK")},
        {QStringLiteral("hierarchy_delete_item"),
         QT_TRANSLATE_NOOP("Mainwindow", "Afficher message : Hiérarchie = Demande avant suppression")}};
    return entries;
}

bool is_remembered_answer(const nlohmann::ordered_json& value)
{
    // Tested before the conversion, since the settings may hold other kinds of value: a text, a
    // true or false, or a number with a fraction does not count as an answer.
    if (!value.is_number_integer())
        return false;
    const auto answer = MessageButton(value.get<int>());
    // Only these three answers count as remembered; any other button value leaves the question out
    // of the reset menu.
    return answer == MessageButton::Ok || answer == MessageButton::No || answer == MessageButton::Save;
}

// One icon-size step of the action bar.
struct IconStep {
    // Side of the square icon on the buttons, in pixels.
    int icon;
    // Least height of the group titles and also the greatest height of the arrow buttons.
    int title_height;
    // Least width of one button; some titles take twice this value, see
    // actionbar_change_icon_size.
    int button_width;
    // Side of the square icon on the arrow buttons.
    int arrow;
};

// Size "2" has no test of its own: it shares the last line with an empty or unknown value, so a
// damaged setting still gives a usable bar with 24-pixel icons.
IconStep icon_step(const QString& size)
{
    if (size == QLatin1String("1"))
        return {20, 13, 33, 13};
    if (size == QLatin1String("3"))
        return {28, 19, 47, 19};
    if (size == QLatin1String("4"))
        return {32, 22, 54, 21};
    return {24, 16, 40, 16};
}

}  // namespace

// ---------------------------------------------------------------------------
// Main menu.

MyContextMenu* Mainwindow::main_menu_creation()
{
    // The caller owns the menu and deletes it after use. Since it is made afresh each time, the
    // recent list, the enabled states and the texts are those of the moment it opens.
    auto* menu = new MyContextMenu(QString(), QIcon(), false, QString(), QString(), this);
    menu->setObjectName(QStringLiteral("main_menu"));
    // Help asked for on an entry takes the same way as F1 in the window: through help_request,
    // which does nothing outside help mode.
    connect(menu, &MyContextMenu::help_request, this, &Mainwindow::help_request);

    // New, import and the data path come with the new-catalog window; their
    // entries follow its title-bar buttons.
    waiting(menu->add_action(image("catalog.svg"), tr("Nouveau catalogue"), [this]() { main_bar->catalogue_nouveau(); },
                             QString(), QStringLiteral("catalogue_nouveau"), help_cat_new_cat),
            this, ui->new_bt);
    waiting(menu->add_action(image("convert_bdd.svg"), tr("Importer une base de données"),
                             [this]() { main_bar->catalogue_importer(); }, QString(), QStringLiteral("catalogue_importer"),
                             help_cat_convert),
            this, ui->new_bt);
    menu->addSeparator();
    menu->add_action(image("open_catalog.svg"), tr("Ouvrir un catalogue"), [this]() { main_bar->catalog_open_browse(); },
                     QString(), QStringLiteral("catalog_open_browse"), help_cat_open_cat);
    MyContextMenu* recent_menu =
        sub_menu(menu, tr("Catalogues récents"), image("recent.svg"), QStringLiteral("recent_menu"));
    const nlohmann::ordered_json recent = settings_list(cat_list_file);
    QStringList recent_paths;
    // The list is read from its end, so the entry stored last is shown first. With A, B and C
    // stored and the file of B gone, the menu shows C, then A. Gone files are only left out here;
    // the stored list is not changed.
    for (auto it = recent.rbegin(); it != recent.rend(); ++it) {
        // Checked before the conversion to text, so that a stray value in the settings file is
        // passed over.
        if (!it->is_string())
            continue;
        const QString path = it->get<QString>();
        if (path.size() > 2 && QFileInfo(path).isFile())
            recent_paths.append(path);
    }
    // Titles are made for the whole filtered list at once, because telling same names apart needs
    // all of them. The result has the order and length of recent_paths, which the shared index
    // below relies on.
    const QStringList recent_titles = menu_recent_titles(recent_paths);
    for (int index = 0; index < recent_paths.size(); ++index) {
        // A copy for the lambda, which runs long after this turn of the loop and so must not refer
        // to anything in it.
        const QString path = recent_paths.at(index);
        recent_menu->add_action(image("recent.svg"), recent_titles.at(index),
                                [this, path]() { main_bar->catalog_open_file(path); }, path, QString(),
                                help_cat_recent);
    }
    menu->addSeparator();
    // The saves are on exactly when their title-bar buttons are.
    menu->add_action(image("save.svg"), tr("Enregistrer"), [this]() { catalog->catalog_save(); }, QString(),
                     QStringLiteral("catalog_save"), help_cat_save)
        ->setEnabled(ui->save_bt->isEnabled());
    menu->add_action(image("save_as.svg"), tr("Enregistrer sous"), [this]() { main_bar->catalog_save_as(); }, QString(),
                     QStringLiteral("catalog_save_as"), help_cat_save_as)
        ->setEnabled(ui->save_as_bt->isEnabled());
    menu->addSeparator();
    waiting(menu->add_action(image("options.svg"), tr("Modifier le chemin de données"),
                             [this]() { main_bar->catalogue_modifier_parametres(); }, QString(),
                             QStringLiteral("catalogue_modifier_parametres"), help_cat_settings),
            this, ui->parameters_bt);
    // The project update is on exactly when its title-bar button is.
    menu->add_action(image("update_cat.svg"), tr("Mettre à jour les catalogues"), [this]() { catalogue_update(); },
                     QString(), QStringLiteral("catalogue_update"), help_cat_update)
        ->setEnabled(ui->update_cat_bt->isEnabled());
    // Unlike the entries above, this one is left out when there is nothing to restore, not shown
    // disabled.
    if (backup_restore_menu()) {
        menu->add_action(image("refresh.png"), tr("Restaurer une sauvegarde"), [this]() { backup_restore_show(); },
                         QString(), QStringLiteral("backup_restore_show"), help_cat_restore);
    }
    menu->addSeparator();

    // The icon is that of the current language, found by its code in lower case; a new language
    // needs an image of that name among the resources.
    MyContextMenu* language_menu =
        sub_menu(menu, tr("Changer de langue"), get_icon(QStringLiteral(":/Images/") + langue.toLower() + ".png"),
                 QStringLiteral("langue_menu"), help_interface_langue);
    for (const auto& entry : language_title) {
        // The code does three jobs: it names the image, it is the entry's object name, and it is
        // what langue_changer receives.
        const QString code = entry.first;
        language_menu->add_action(get_icon(QStringLiteral(":/Images/") + code.toLower() + ".png"), entry.second,
                                  [this, code]() { langue_changer(code); }, QString(), code);
    }

    MyContextMenu* tools_menu = sub_menu(menu, tr("Outils"), image("tool.svg"), QStringLiteral("outils_menu"));
    tools_menu->add_action(image("excel.svg"), tr("Exporter vers Excel"), [this]() { export_excel(); }, QString(),
                           QStringLiteral("export_excel"));
    tools_menu->addSeparator();
    // The folder and file commands from here on end in open_or_copy: chosen with Ctrl or Shift
    // held, they copy the path instead of opening it.
    tools_menu->add_action(image("tqe.svg"), tr("Ouvrir le dossier de l'application"),
                           [this]() { dossier_tqe(); });
    tools_menu->add_action(image("tqe.svg"), tr("Ouvrir le dossier des exports"),
                           [this]() { dossier_export_tqe(); });
    tools_menu->add_action(image("tqe.svg"), tr("Ouvrir le dossier des paramètres"),
                           [this]() { dossier_settings_tqe(); });
    tools_menu->addSeparator();
    tools_menu->add_action(image("open.svg"), tr("Ouvrir le dossier du catalogue"), [this]() { dossier_cat(); });
    tools_menu->add_action(image("folder.png"), tr("Ouvrir le dossier de données choisi"),
                           [this]() { dossier_user(); });
    tools_menu->addSeparator();
    tools_menu->add_action(image("open_text_editor.svg"), tr("Ouvrir le catalogue dans un éditeur de texte"),
                           [this]() { fichier_cat(); });
    tools_menu->add_action(image("open_text_editor.svg"), tr("Ouvrir le fichier des unités"),
                           [this]() { fichier_unite(); });

    // "Tectora" is a proper name and so is not translated.
    MyContextMenu* host_menu =
        sub_menu(menu, QStringLiteral("Tectora"), image("tectora.svg"), QStringLiteral("tectora_menu"));
    host_menu->add_action(image("tectora.svg"), tr("Rafraichir les données Tectora"),
                          [this]() { tectora_refresh(); }, QString(), QStringLiteral("tectora_refresh"),
                          help_tectora_refresh);
    host_menu->add_action(image("tectora.svg"), tr("Editer fichier VOB"), [this]() { vob_editor_show(); }, QString(),
                          QStringLiteral("vob_editor_show"));
    host_menu->add_action(image("error.png"), tr("Rapport d'erreurs Tectora"), [this]() { report_error(); },
                          QString(), QStringLiteral("report_error"), help_tectora_error);
    host_menu->addSeparator();
    // These six entries go through open_host_folder, which does nothing as long as no installation
    // paths are known.
    host_menu->add_action(image("open.svg"), tr("Ouvrir le dossier STD"), [this]() { ouvrir_std(); });
    host_menu->add_action(image("open.svg"), tr("Ouvrir le dossier PRJ"), [this]() { ouvrir_prj(); });
    host_menu->addSeparator();
    host_menu->add_action(image("open.svg"), tr("Ouvrir le dossier PRG"), [this]() { ouvrir_prg(); });
    host_menu->add_action(image("open.svg"), tr("Ouvrir le dossier ETC"), [this]() { ouvrir_etc(); });
    host_menu->addSeparator();
    host_menu->add_action(image("open.svg"), tr("Ouvrir le dossier USR"), [this]() { ouvrir_usr(); });
    host_menu->add_action(image("open.svg"), tr("Ouvrir le dossier TMP"), [this]() { ouvrir_tmp(); });
    host_menu->addSeparator();
    host_menu->add_action(image("etc.png"), tr("Personnaliser dossiers Quillon"),
                          [this]() {
                              // The call fills in the notice through the pointer. An empty text
                              // means there is nothing to tell, and no box is opened.
                              Notice outcome;
                              tectora->tectora_customize_folder_name_apply(&outcome);
                              if (!outcome.text.isEmpty())
                                  show_notice(outcome);
                          });
    host_menu->add_action(image("reset.svg"), tr("Réinitialiser dossiers Quillon"),
                          [this]() {
                              Notice outcome;
                              tectora->tectora_customize_folder_name_remove(&outcome);
                              if (!outcome.text.isEmpty())
                                  show_notice(outcome);
                          });

    // Kept in a named variable because items() only refers to the object it is called on; called
    // on a temporary, the loops would read a destroyed value.
    const nlohmann::ordered_json warnings = settings_read(warning_setting_file);
    // A first pass finds out whether any answer is remembered, so that the separator and the
    // submenu are not added for nothing.
    bool remembered = false;
    for (const auto& item : warnings.items())
        remembered = remembered || is_remembered_answer(item.value());
    if (remembered) {
        menu->addSeparator();
        MyContextMenu* reset_menu = sub_menu(menu, tr("Reset paramètres 'Ne plus afficher'"),
                                             image("reset.svg"), QStringLiteral("reset_menu"));
        for (const auto& item : warnings.items()) {
            const QString key = QString::fromStdString(item.key());
            // Both tests are needed: the value must be a remembered answer, and the key must have
            // a text in reset_entries to show.
            if (!is_remembered_answer(item.value()) || !reset_entries().contains(key))
                continue;
            // The context "Mainwindow" must be the one given to QT_TRANSLATE_NOOP in
            // reset_entries, and the source text is passed as UTF-8; with either one different the
            // lookup finds nothing and the French text is shown.
            reset_menu->add_action(image("delete.svg"),
                                   QCoreApplication::translate("Mainwindow", reset_entries().value(key).toUtf8().constData()),
                                   [this, key]() { settings_reset_param(key); }, QString(), key);
        }
    }

    if (special_version) {
        menu->addSeparator();
        menu->add_action(image("update.png"), QStringLiteral("Rechercher mise à jour"), [this]() { app_update(); },
                         QString(), QStringLiteral("app_update"));
        menu->add_action(image("email.png"), QStringLiteral("Contacter support"), [this]() { envoyer_message(); },
                         QString(), QStringLiteral("envoyer_message"));
    }
    menu->addSeparator();
    menu->add_action(image("information.svg"), tr("A propos"), [this]() { app_infos(); }, QString(),
                     QStringLiteral("app_infos"));
    menu->add_action(image("help.png"), tr("Aide"), [this]() { app_aide(); }, QString(),
                     QStringLiteral("app_aide"));
    menu->addSeparator();
    menu->add_action(image("exit.png"), tr("Quitter"), [this]() { app_quitter(); }, QString(),
                     QStringLiteral("app_quitter"));
    return menu;
}

void Mainwindow::main_menu_show()
{
    // exec returns once the menu is closed, and the pointer then deletes the menu. Without it each
    // opening would leave one more menu behind.
    std::unique_ptr<MyContextMenu> menu(main_menu_creation());
    menu->exec(find_global_point(ui->menu_bt));
}

// ---------------------------------------------------------------------------
// Window title and guarded commands.

void Mainwindow::catalog_load_title()
{
    // A missing catalog and one without a path are treated alike: the title is the application's
    // name alone and the first column header of the tree is emptied.
    const QString path = catalog ? catalog->catalog_path : QString();
    if (path.isEmpty()) {
        setWindowTitle(application_title);
        // A model has no header item until one is set, so both the model and the item are tested
        // before use.
        if (QStandardItemModel* model = ui->hierarchy->cat_model(); model && model->horizontalHeaderItem(0))
            model->horizontalHeaderItem(0)->setText(QString());
        return;
    }
    // The date is that of the file on disk, not of a save in this session. A path whose file does
    // not exist yet gives "not saved yet" in its place.
    const QFileInfo file(path);
    const QString second = file.exists() ? tr("Dernier enregistrement") + QStringLiteral(" : ")
                                               + catalog_xml_date(langue, file.lastModified())
                                         : tr("Pas encore enregistré");
    // Help mode keeps whatever title the window has. Otherwise the three parts are joined by " --
    // ": application, path, then the state of the file.
    if (!help_mode)
        setWindowTitle(application_title + QStringLiteral(" -- ") + path + QStringLiteral(" -- ") + second);
}

void Mainwindow::catalogue_update()
{
    // Ctrl+M follows the button, like every menu entry of the command.
    if (!catalog_updater_widget || !ui->update_cat_bt->isEnabled())
        return;
    // The formula editor comes first, so that what is being typed there is settled before the
    // question on the catalog's unsaved changes. The other commands that ask this question keep
    // the same order.
    formula_widget_close();
    // What is copied into the projects is the saved catalog; the open one
    // keeps the changes a No declined.
    const CatalogSaveQuestion question(catalog);
    if (!question.go_on())
        return;
    catalog_updater_widget->update_show();
}

bool Mainwindow::backup_restore_available(const QString& catalog_folder, const QString& catalog_name)
{
    // Looks the backups up on each call, so the answer follows the files as they are now.
    return !backup_restore_list(catalog_folder, catalog_name).isEmpty();
}

bool Mainwindow::backup_restore_menu() const
{
    // Asked each time the main menu is built, so the entry appears as soon as a first backup
    // exists.
    return catalog && backup_restore_available(catalog->catalog_folder, catalog->catalog_name);
}

void Mainwindow::tectora_refresh()
{
    // Settles an open formula first, then asks about unsaved changes. Cancel at the question ends
    // the command before anything is reloaded.
    formula_widget_close();
    // A reload that fails keeps the catalog open with its changes, still to save.
    const CatalogSaveQuestion question(catalog);
    if (!question.go_on())
        return;
    catalog->catalog_reload();
}

void Mainwindow::backup_restore_show()
{
    formula_widget_close();
    if (!catalog || catalog->catalog_path.isEmpty())
        return;
    // Until a backup is restored (which reloads), the changes a No declined stay.
    const CatalogSaveQuestion question(catalog);
    if (!question.go_on())
        return;
    // The window looks for the backups while it is built. If found() says there are none, it is
    // deleted at once; if there are some, it lives on and has to follow a change of language,
    // hence the connection.
    auto* window = new BackupRestore(this, catalog, catalog->catalog_folder, catalog->catalog_name, langue);
    if (window->found())
        connect(this, &Mainwindow::langue_change, window, &BackupRestore::retranslate);
    else
        delete window;
}

// ---------------------------------------------------------------------------
// Folder and file openers.

void Mainwindow::open_or_copy(const QString& path, bool folder)
{
    // The keys are read at the moment of the command, so this works for a menu entry without the
    // menu knowing of it. The comparison is exact: Ctrl alone or Shift alone copies the path,
    // while both together open it as usual.
    const Qt::KeyboardModifiers modifiers = keyboard_modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier) {
        copy_to_clipboard(path, true);
        return;
    }
    if (folder)
        open_folder(path);
    else
        open_file(path);
}

// The pointer to member says which path is wanted, so the six commands below share one check. The
// value is read only now, from the paths in force when the command runs.
void Mainwindow::open_host_folder(QString TectoraPaths::*field)
{
    if (!tectora || !tectora->tectora_paths)
        return;
    open_or_copy((*tectora->tectora_paths).*field, true);
}

void Mainwindow::dossier_tqe()
{
    open_or_copy(tqe_folder_path(), true);
}

void Mainwindow::dossier_export_tqe()
{
    open_or_copy(tqe_export_path(), true);
}

void Mainwindow::dossier_settings_tqe()
{
    open_or_copy(tqe_settings_path(), true);
}

void Mainwindow::dossier_user()
{
    // Without a Tectora object an empty path is handed on. The next three commands do the same
    // when their object is missing.
    open_or_copy(tectora ? tectora->catalog_user_path : QString(), true);
}

void Mainwindow::dossier_cat()
{
    open_or_copy(catalog ? catalog->catalog_folder : QString(), true);
}

void Mainwindow::fichier_cat()
{
    open_or_copy(catalog ? catalog->catalog_path : QString(), false);
}

void Mainwindow::fichier_unite()
{
    open_or_copy(tectora ? tectora->unit_file_path : QString(), false);
}

void Mainwindow::ouvrir_std()
{
    open_host_folder(&TectoraPaths::std_path);
}

void Mainwindow::ouvrir_prj()
{
    open_host_folder(&TectoraPaths::prj_path);
}

void Mainwindow::ouvrir_prg()
{
    open_host_folder(&TectoraPaths::prg_path);
}

void Mainwindow::ouvrir_etc()
{
    open_host_folder(&TectoraPaths::etc_path);
}

void Mainwindow::ouvrir_usr()
{
    open_host_folder(&TectoraPaths::usr_path);
}

void Mainwindow::ouvrir_tmp()
{
    open_host_folder(&TectoraPaths::tmp_path);
}

// ---------------------------------------------------------------------------
// Other commands.

void Mainwindow::vob_editor_show()
{
    // The editor needs the installation paths to find its default file, so without them it is not
    // even created, and the log tells why nothing opened.
    if (!tectora || !tectora->tectora_paths) {
        log_menu(QStringLiteral("vob_editor_show"), QStringLiteral("no Tectora installation"));
        return;
    }
    // Created on first use and then kept. The connections are made inside this block so that they
    // exist once; made at every opening, each formula change would be handled several times.
    if (!vob_widget) {
        vob_widget = new VobWidget(tectora, this);
        // The window outlives a change of language, so it has to redo its own texts.
        connect(this, &Mainwindow::langue_change, vob_widget, &VobWidget::retranslate);
        // The rule formula is edited in the shared formula editor.
        if (formula_editor_widget) {
            // The lambdas hold the two pointers directly rather than the main window. The formula
            // editor must already exist at this point, for the wiring is not tried again at later
            // openings.
            Formula* editor = formula_editor_widget;
            VobWidget* vob = vob_widget;
            vob->set_formula_editor([editor](TextFormule* field, QWidget* beside) {
                editor->show_formula(field, beside, QStringLiteral("-1"), false);
            });
            // Giving vob as the context object makes Qt drop the connection when that window is
            // destroyed, so the lambda is never called with a dead pointer.
            connect(editor, &Formula::modif_formule, vob,
                    [vob](QPlainTextEdit* field, const QString& text, int position) {
                        vob->vob_formula_editor_changed(field, text, position);
                    });
            connect(editor, &Formula::close_event, vob, &VobWidget::vob_formula_editor_closed);
        }
    }
    // Done at each call, also for a window that is already open: it is placed again and loaded
    // from the default path of the current installation.
    move_window_tool(this, vob_widget, true);
    vob_widget->vob_show(VobDocument::vob_default_path(*tectora->tectora_paths));
}

void Mainwindow::export_excel()
{
    formula_widget_close();
    // The export folder is offered in any case; the three Tectora folders are added only when an
    // installation is known.
    QStringList shortcuts = {tqe_export_path()};
    if (tectora && tectora->tectora_paths) {
        const TectoraPaths& paths = *tectora->tectora_paths;
        shortcuts << paths.std_path << paths.prj_path << paths.usr_path;
    }
    // The folder remembered for the library's workbooks serves the export too.
    const QString folder_key = database_kind(bdd_type_excel)->folder_key;
    // The chooser starts from the remembered folder, with the catalog's name as the proposed file
    // name; without a catalog no name is proposed. An empty result means no file was chosen, and
    // the command ends without a message.
    const QString target = browser_file(this, application_title,
                                        FileFilters{{tr("Fichier Excel"), {QStringLiteral(".xlsx")}}},
                                        {library_setting_file, folder_key}, shortcuts, QString(),
                                        tqe_export_path(), catalog ? catalog->catalog_name : QString(), true, true);
    if (target.isEmpty())
        return;
    loading_show(tr("Exporter vers Excel"));
    // The tree's own model, not the filtered view: a search does not limit the export.
    const ExportExcel exported(tectora, ui->hierarchy->cat_model(), target);
    loading_hide();
}

void Mainwindow::settings_reset_param(const QString& avertissement)
{
    // The key stays in the settings with 0 in place of the answer; it is not removed.
    settings_save_value(warning_setting_file, avertissement, nlohmann::ordered_json(0));
    afficher_message(application_title, tr("La remise à zéro du paramètre choisi est terminée"));
}

void Mainwindow::app_infos()
{
    formula_widget_close();
    // The text is HTML, so line breaks are written as tags. Only the sentences go through tr,
    // which keeps the markup out of the translations.
    const QString text = QStringLiteral("<center><br>") + tr("Version actuelle") + QStringLiteral(" : ")
                         + application_version + QStringLiteral("<br><br>") + tr("Application créée par")
                         + QStringLiteral(" ") + tr("l'équipe Quillon") + QStringLiteral("<br>")
                         + tr("Tous droits réservés.") + QStringLiteral("</center>");
    afficher_message(application_title, text);
}

void Mainwindow::app_aide()
{
    // In help mode the help window is the only answer, even if it has not been built: the manual
    // is not opened instead. Outside help mode the PDF manual beside the application is used.
    if (help_mode_on) {
        formula_widget_close();
        if (help_widget)
            help_widget->help_show();
        return;
    }
    const QString manual = tqe_folder_path() + QStringLiteral("help/Mode d'emploi.pdf");
    // The manual is a separate file and may not be installed; the warning then gives the path
    // where it was looked for.
    if (!QFileInfo(manual).isFile()) {
        MessageOptions options;
        options.icone_avertissement = true;
        afficher_message(application_title, help_missing_text({manual}), options);
        return;
    }
    open_file(manual);
}

void Mainwindow::app_quitter()
{
    // Goes through the window's ordinary closing, as the title bar's close button does, so
    // whatever is done on closing is not bypassed.
    close();
}

void Mainwindow::help_request(const QString& short_link)
{
    // Reached from F1 and from the help links of the menu entries; outside help mode both are
    // silent.
    if (!help_mode_on)
        return;
    formula_widget_close();
    if (help_widget)
        help_widget->help_show(short_link);
}

void Mainwindow::formula_widget_close()
{
    // A hidden or missing editor has nothing to settle, so callers may use this freely before any
    // command.
    if (formula_editor_widget && formula_editor_widget->isVisible())
        formula_editor_widget->formula_save_ask(true);
}

// ---------------------------------------------------------------------------
// Action-bar menu and icon sizes.

MyContextMenu* Mainwindow::actionbar_menu_creation()
{
    auto* menu = new MyContextMenu(QString(), QIcon(), false, QString(), QString(), this);
    menu->setObjectName(QStringLiteral("actionbar_menu"));
    const QList<QPair<QString, const char*>> steps = {
        {QStringLiteral("1"), QT_TRANSLATE_NOOP("Mainwindow", "Petit icône")},
        {QStringLiteral("2"), QT_TRANSLATE_NOOP("Mainwindow", "Moyenne icône")},
        {QStringLiteral("3"), QT_TRANSLATE_NOOP("Mainwindow", "Grande icône")},
        {QStringLiteral("4"), QT_TRANSLATE_NOOP("Mainwindow", "Très grande icône")}};
    // The digit is the value handed to actionbar_change_icon_size, and also ends the object name,
    // as in "size_3". The texts are only marked in the list above and are translated here.
    for (const auto& step : steps) {
        const QString size = step.first;
        menu->add_action(QIcon(), tr(step.second), [this, size]() { actionbar_change_icon_size(size); },
                         QString(), QStringLiteral("size_") + size);
    }
    return menu;
}

void Mainwindow::actionbar_menu_show(const QPoint& point)
{
    std::unique_ptr<MyContextMenu> menu(actionbar_menu_creation());
    // The point is relative to the action bar and must be turned into a screen position for exec.
    // The menu is deleted when it closes, as in main_menu_show.
    menu->exec(ui->actionbar->mapToGlobal(point));
}

void Mainwindow::actionbar_change_icon_size(const QString& size)
{
    // The value is kept as given, even if icon_step does not know it and falls back to the middle
    // size.
    actionbar_size = size;
    const IconStep step = icon_step(size);
    // These titles are made at least as wide as two buttons: size "3" has 47-pixel buttons and so
    // titles of 94.
    const int title_width = step.button_width * 2;
    for (QLabel* title : {ui->display_title, ui->move_title, ui->model_title, ui->library_title})
        title->setMinimumSize(title_width, step.title_height);
    // The braces need a single type, and the first two titles are of another class than the third,
    // hence the casts. Only the height is set here; the width of these titles is left alone.
    for (QWidget* title : {static_cast<QWidget*>(ui->add_title), static_cast<QWidget*>(ui->edit_title), ui->end_title})
        title->setMinimumHeight(step.title_height);
    for (QPushButton* button :
         {ui->expand_all_bt, ui->collapse_all_bt, ui->move_up_bt, ui->move_down_bt, ui->folder_add_bt,
          ui->material_add_bt, ui->component_add_bt, ui->link_add_bt, ui->attribute_add_bt, ui->del_bt, ui->cut_bt,
          ui->copy_bt, ui->paste_bt, ui->model_bt, ui->model_add_bt, ui->library_bt}) {
        button->setIconSize(QSize(step.icon, step.icon));
        button->setMinimumWidth(step.button_width);
    }
    for (QPushButton* arrow :
         {ui->material_list_bt, ui->component_list_bt, ui->link_list_bt, ui->attribute_list_bt, ui->paste_list_bt}) {
        arrow->setIconSize(QSize(step.arrow, step.arrow));
        // An arrow may be no higher than the titles, so it grows with them: 13 pixels at size "1",
        // 22 at size "4".
        arrow->setMaximumHeight(step.title_height);
    }
}

QString Mainwindow::menu_titre_projet(const QString& chemin)
{
    // Works on a copy with forward slashes, so that paths written either way are cut alike. For
    // "C:\Work\House.prj\cat.xml" the ending is found at 13 and the slash before it at 7; the five
    // characters between them give "House --> cat.xml".
    QString path = chemin;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without any slash the search gives -1, so the cut starts at 0 and the whole text is the file
    // name.
    const QString file_name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int prj = path.indexOf(project_folder_ending);
    if (prj < 0)
        return file_name;
    // The search goes backwards from just before the ending. If the ending stands at 0, the start
    // is -1, which Qt takes as the last character; a slash found that way lies behind the ending
    // and is turned down by the test below.
    const int separator = path.lastIndexOf(QLatin1Char('/'), prj - 1);
    // No folder before it, or a ".prj" right after the root: no project name.
    if (separator < 0 || separator + 1 >= prj)
        return file_name;
    return path.mid(separator + 1, prj - separator - 1) + QStringLiteral(" --> ") + file_name;
}

QStringList Mainwindow::menu_recent_titles(const QStringList& paths)
{
    QStringList titles;
    for (const QString& path : paths)
        titles.append(menu_titre_projet(path));
    // Same titles share a file name: the end of the folder that the title
    // bar's recent list shows tells them apart.
    const QStringList told_apart = CatalogRecent::recent_titles(paths);
    // Suffixes are added to a copy while the counting goes on in titles. Counting in the changed
    // list would go wrong: of two equal titles the first would get its suffix, and the second
    // would then look unique.
    QStringList result = titles;
    for (int index = 0; index < titles.size(); ++index) {
        // The other list's titles start with the file name, which is already in ours. For
        // "cat.xml" the first seven characters are cut off, and only what follows them is added.
        if (titles.count(titles.at(index)) > 1)
            result[index] += told_apart.at(index).mid(find_filename(paths.at(index)).size());
    }
    return result;
}

// ---------------------------------------------------------------------------
// Status-bar menu.

MyContextMenu* Mainwindow::status_menu_creation()
{
    // Each part appears only if its path is known, so the menu can come out empty;
    // status_menu_show tests for that.
    auto* menu = new MyContextMenu(QString(), QIcon(), true, QString(), QString(), this);
    menu->setObjectName(QStringLiteral("status_menu"));
    // The data path needs both the Tectora object and a path already chosen; until then not even
    // the entry for changing it is offered here.
    if (tectora && !tectora->catalog_user_path.isEmpty()) {
        menu->add_title(tr("Chemin de données"));
        // Changing the data path is the title bar's command.
        waiting(menu->add_action(image("options.svg"), tr("Modifier le chemin de données"),
                                 [this]() { main_bar->catalogue_modifier_parametres(); }, QString(),
                                 QStringLiteral("catalogue_modifier_parametres")),
                this, ui->parameters_bt);
        menu->add_action(image("open.svg"), tr("Ouvrir le chemin de données"), [this]() { dossier_user(); },
                         QString(), QStringLiteral("dossier_user"));
    }
    if (catalog && !catalog->catalog_path.isEmpty()) {
        menu->add_title(tr("Catalogue"));
        menu->add_action(image("open.svg"), tr("Ouvrir le dossier du catalogue"), [this]() { dossier_cat(); },
                         QString(), QStringLiteral("dossier_cat"));
        menu->add_action(image("open_text_editor.svg"), tr("Ouvrir le catalogue"), [this]() { fichier_cat(); },
                         QString(), QStringLiteral("fichier_cat"));
    }
    return menu;
}

void Mainwindow::status_menu_show(const QPoint& point)
{
    std::unique_ptr<MyContextMenu> menu(status_menu_creation());
    // With neither a data path nor a catalog there is nothing to show, and no empty frame is
    // opened.
    if (menu->actions().isEmpty())
        return;
    // The point is relative to the status bar, so it is turned into a screen position first.
    menu->exec(ui->statusbar->mapToGlobal(point));
}
