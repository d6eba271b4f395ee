/*
 * Keeps the state of the one open catalog: its paths and lock, whether it holds unsaved changes,
 * and its clipboards. Opening first adopts a set of paths, then catalog_load_end stores the path,
 * empties the undo history and sets a clean point. Saving runs the other way: catalog_save_ask or
 * catalog_save leads to catalog_save_action, which puts its questions before catalog_write hands
 * the tree to a CatalogSave writer. The steps share m_change, m_clean_points and m_catalog_stamp,
 * which tell unsaved work here from a file changed by another program. Without a hub there is no
 * tree, and the save steps stop at their first tests.
 */
#include "catalog/widgets/catalog_manage.h"

#include "catalog/widgets/catalog_manage_tools.h"

#include "catalog/catalog_files.h"
#include "catalog/catalog_converters.h"
#include "catalog/catalog_load.h"
#include "catalog/catalog_save.h"
#include "catalog/creation.h"
#include "catalog/loader_thread.h"
#include "catalog/widgets/catalog_hub.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/database_kinds.h"
#include "foundation/input_bounds.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_backup.h"
#include "foundation/tools_files.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "host/tectora_manage.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

using namespace catalog_manage_detail;

// Whole numbers in numeric order, then the other texts in text order; past
// the bound of listed lines, the rest are counted in one line.
QStringList sorted_numbers(const QStringList& numbers)
{
    // text points into the list given to sorted_numbers, so the keys are valid just as long as
    // that list is neither changed nor destroyed.
    struct Key {
        bool number = false;
        qlonglong value = 0;
        const QString* text = nullptr;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(numbers.size()));
    for (const QString& text : numbers) {
        Key key;
        // A text that is not a whole number, or one too large for 64 bits, leaves number false and
        // value 0. Trimming serves the conversion alone: the text is listed with its spaces as
        // received.
        key.value = text.trimmed().toLongLong(&key.number);
        key.text = &text;
        keys.push_back(key);
    }
    // Equal values fall back to the text, which gives "007" and "7" a fixed order. For example
    // "abc", "10", "9", "007" comes out as "007", "9", "10", "abc".
    const auto before = [](const Key& a, const Key& b) {
        if (a.number != b.number)
            return a.number;
        if (a.number && a.value != b.value)
            return a.value < b.value;
        return *a.text < *b.text;
    };
    // Only the first listed keys have to be in order, so the sort is partial: the keys after them
    // stay in no particular order and serve just for the count below.
    const size_t listed = std::min(keys.size(), size_t(converter_error_lines_max));
    std::partial_sort(keys.begin(), keys.begin() + std::ptrdiff_t(listed), keys.end(), before);
    QStringList sorted;
    sorted.reserve(int(listed) + 1);
    for (size_t i = 0; i < listed; ++i)
        sorted.append(*keys[i].text);
    // The count line comes on top of the bound: with a bound of 100 and 130 numbers, the result
    // has 101 lines and the last one says 30.
    if (keys.size() > listed)
        sorted.append(CatalogDatasTr::tr("%1 autres numéros d'attribut, non listés").arg(keys.size() - listed));
    return sorted;
}

}  // namespace

// Connections are made with this object as their context, so Qt drops them when it is destroyed.
// The tree is taken from the hub here once: one the hub creates later would not have its expansion
// signals connected.
CatalogDatas::CatalogDatas(CatalogHub* catalog_hub, TectoraDatas* tectora_datas, QObject* parent)
    : QObject(parent), hub(catalog_hub), tectora(tectora_datas)
{
    // With no hub, statusbar_message has no receiver from here, drops are not connected and the
    // undo and redo buttons are not set.
    if (!hub)
        return;
    connect(this, &CatalogDatas::statusbar_message, this, [this](const QString& text) { hub->statusbar_message(text); });
    if (Hierarchy* tree = hub->hierarchy()) {
        // Expansion is kept in the display file: it is a change to save.
        connect(tree, &QTreeView::expanded, this, &CatalogDatas::catalog_modif_manage);
        connect(tree, &QTreeView::collapsed, this, &CatalogDatas::catalog_modif_manage);
    }
    paste_connect_drops();
    undo_button_manage();
    redo_button_manage();
}

// Gives a controller without windows: hierarchy() then returns null, catalog_save_ask answers true
// at once, and catalog_write refuses.
CatalogDatas::CatalogDatas(TectoraDatas* tectora_datas, QObject* parent) : CatalogDatas(nullptr, tectora_datas, parent)
{
}

// Null both without a hub and when the hub has no tree yet, so callers test the result before they
// touch the model.
Hierarchy* CatalogDatas::hierarchy() const
{
    return hub ? hub->hierarchy() : nullptr;
}

// False means that no usable paths were found, and the paths of the catalog already open stay in
// force. True with *side_files_kept false means that the catalog can open but its side files
// cannot be kept.
bool CatalogDatas::catalog_define_paths(const QString& path, bool* side_files_kept, QString* why)
{
    QString not_made;
    CatalogSidePaths paths = catalog_side_paths(path, &not_made);
    // A catalog in a folder it may not write to still opens: only its
    // display state and its saves there are lost.
    const bool kept = paths.valid();
    if (!kept)
        paths = catalog_side_paths_unwritable(path);
    // Leaving before adopt_paths and before the two output arguments are set keeps the former
    // state whole on failure.
    if (!paths.valid()) {
        log_manage(QStringLiteral("catalog_define_paths"), QStringLiteral("error : side files not available for ")
                                                               + path);
        return false;
    }
    if (side_files_kept)
        *side_files_kept = kept;
    // The text comes from the first attempt, so it explains why the normal side files were refused
    // even though the fallback paths were then accepted.
    if (why)
        *why = not_made;
    adopt_paths(paths);
    return true;
}

// The separate members repeat what m_paths holds and are read on their own by the save, restore
// and load steps. Setting them together here keeps them from naming two different catalogs.
void CatalogDatas::adopt_paths(const CatalogSidePaths& paths)
{
    m_paths = paths;
    catalog_path = paths.catalog_path;
    catalog_folder = paths.catalog_folder;
    catalog_name = paths.catalog_name;
    catalog_settings_folder = paths.catalog_settings_folder;
    catalog_setting_path_file = paths.catalog_setting_path_file;
    catalog_setting_display_file = paths.catalog_setting_display_file;
}

bool CatalogDatas::catalog_create_path_file(const QString& folder, const QString& name,
                                            const QString& user_data_folder, const QString& version_name)
{
    return create_catalog_path_file(folder, name, user_data_folder, version_name);
}

// Finds which installed version and data folder the catalog's path file stands for, and puts them
// in the host data. On false the host data still hold the version and folder of before.
bool CatalogDatas::catalog_load_path_file(const QString& path_file)
{
    if (!tectora)
        return false;
    CatalogPathsDatas result;
    if (!resolve_catalog_paths(path_file, tectora->versions_list, tectora->version_datas, result)) {
        log_manage(QStringLiteral("catalog_load_path_file"), QStringLiteral("error : no installation for ")
                                                                 + path_file);
        return false;
    }
    set_host_paths(result.tectora_version, result.user_data_path);
    return true;
}

bool CatalogDatas::catalog_is_locked(const QString& path)
{
    return catalog_lock_is_used(path);
}

// Being used by another and failing to write the lock are tested apart, so both messages can
// follow one call. When unlocking, a failure shows nothing and is told by the returned value
// alone.
bool CatalogDatas::catalog_lock_file(const QString& path, bool lock)
{
    bool used_by_other = false;
    QString why;
    const bool done = catalog_lock_update(path, lock, &used_by_other, &why);
    if (lock && used_by_other)
        lock_warning();
    if (lock && !done)
        lock_not_written(catalog_lock_file_path(path), why);
    return done;
}

// Differs from catalog_lock_file in that a lock that could not be written is not shown: the reason
// goes to the caller through why.
bool CatalogDatas::catalog_lock_paths(const CatalogSidePaths& paths, bool lock, QString* why)
{
    bool used_by_other = false;
    const bool done = catalog_lock_update(paths, lock, &used_by_other, why);
    if (lock && used_by_other)
        lock_warning();
    return done;
}

// Silent without a reason, so a call that failed for an unstated cause shows no empty warning.
void CatalogDatas::lock_not_written(const QString& lock_file, const QString& why)
{
    // A link or a special file in its place is named when the catalog opens.
    if (why.isEmpty() || !catalog_side_file_left(lock_file).isEmpty())
        return;
    show_warning(CatalogDatasTr::tr("Le fichier de verrouillage de ce catalogue n'a pas été écrit : les autres "
                                    "utilisateurs ne seront pas avertis qu'il est ouvert."),
                 why);
}

// Informs without offering a choice: opening goes on. The user can still refuse later, at the
// question catalog_save_action asks before it writes.
void CatalogDatas::lock_warning()
{
    MessageOptions options;
    options.icone_lock = true;
    afficher_message(application_title,
                     QCoreApplication::translate("CatalogDatas",
                                                 "Attention, ce catalogue est déjà utilisé par un autre Quillon Editor"),
                     options);
}

// Needs tectora to be set, which catalog_load_path_file tests first. The user path must end with a
// slash since "Xml/" is joined directly: "D:/Data/" gives "D:/Data/Xml/", while "D:/Data" would
// give "D:/DataXml/".
void CatalogDatas::set_host_paths(const QString& version, const QString& user_path)
{
    tectora->catalog_user_path = user_path;
    tectora->user_attributes_xml_path = user_path + QStringLiteral("Xml/");
    tectora->version_tectora_current = version;
    show_user_path();
}

void CatalogDatas::show_user_path()
{
    Q_EMIT statusbar_message(QStringLiteral("Tectora ") + tectora->version_tectora_current + QStringLiteral(" -- ")
                             + tectora->catalog_user_path);
}

// ---------------------------------------------------------------------------
// Lifecycle.

bool CatalogDatas::catalog_create_new(const QString& folder, const QString& name, const QString& user_data_folder,
                                      const QString& version_name)
{
    // The slash is added once here because the path and the side file calls below join names
    // straight onto the folder: "C:/Cat" and "Doors" give "C:/Cat/Doors.xml".
    const QString catalog_folder_path = platform::with_trailing_slash(folder);
    const QString path = catalog_folder_path + name + QStringLiteral(".xml");
    // The folder is examined after the failure, to find a reason worth showing. When the folder
    // shows no problem, the details fall back to the path of the catalog.
    const auto not_created = [&]() {
        const QString problem = catalog_folder_write_problem(catalog_folder_path);
        show_failure(CatalogDatasTr::tr("Le catalogue n'a pas été créé : ses fichiers ne peuvent pas être écrits."),
                     problem.isEmpty() ? path : problem);
        return false;
    };
    if (!catalog_create_path_file(catalog_folder_path, name, user_data_folder, version_name))
        return not_created();
    const QString settings_folder = get_catalog_setting_folder(catalog_folder_path);
    const QString display_file = get_catalog_setting_display_file(settings_folder, name);
    if (settings_folder.isEmpty() || display_file.isEmpty()) {
        log_manage(QStringLiteral("catalog_create_new"), QStringLiteral("error : no settings folder for ") + path);
        return not_created();
    }
    Notice problem;
    // The action puts its reason in problem, which is shown as it is instead of the general
    // message of not_created. Without host data the language is "FR".
    if (!catalog_create_new_action(QStringLiteral("1.0"), path, display_file,
                                   tectora ? tectora->langue : QStringLiteral("FR"), &problem)) {
        show_notice(problem);
        return false;
    }
    return true;
}

// Used after the file has been replaced under the same path, as backup_restore_action does.
// Whether the path is the one remembered for the next start stays as it was; false when no catalog
// is open.
bool CatalogDatas::catalog_reload()
{
    return !catalog_path.isEmpty() && catalog_load_remembering(catalog_path, LoadMemory::as_before);
}

// Opens a catalog without writing its path to the path_catalog setting, so the setting keeps the
// catalog it named before. Later reloads of this one leave the setting alone too.
bool CatalogDatas::catalog_load_in_place_of_remembered(const QString& path)
{
    return catalog_load_remembering(path, LoadMemory::in_place_of_remembered);
}

bool CatalogDatas::catalog_load_remembering(const QString& path, LoadMemory memory)
{
    // The choice travels through a member because catalog_load_end reads it without receiving an
    // argument. It holds only while catalog_load_start runs, then goes back to remembered, so that
    // a plain load afterwards is not taken for a reload.
    m_load_memory = memory;
    const bool opened = catalog_load_start(path);
    m_load_memory = LoadMemory::remembered;
    return opened;
}

void CatalogDatas::catalog_load_end()
{
    loading_hide();
    // An ordinary load sets m_remembered to true, one in place of the remembered catalog sets it
    // to false, and as_before skips the line, so a reload follows whatever the last real opening
    // decided.
    if (m_load_memory != LoadMemory::as_before)
        m_remembered = m_load_memory == LoadMemory::remembered;
    if (m_remembered)
        settings_save_value(app_setting_file, QStringLiteral("path_catalog"), nlohmann::ordered_json(catalog_path));
    // The list of recent catalogs gets the path whatever m_remembered says: just the path_catalog
    // setting depends on it.
    const nlohmann::ordered_json recent = settings_list(cat_list_file, nlohmann::ordered_json(catalog_path));
    QStringList recent_list;
    for (const auto& entry : recent) {
        // The list comes from a settings file and may hold other JSON values, so entries that are
        // not text are passed over before the conversion.
        if (entry.is_string())
            recent_list.append(entry.get<QString>());
    }
    if (hub) {
        hub->open_list_manage(recent_list);
        hub->catalog_load_title();
    }
    // The records describe the catalog that was open before and cannot be applied to the new tree.
    // The buttons are refreshed after both lists are empty, so they show that state.
    undo_list.action_clear();
    redo_list.action_clear();
    undo_button_manage();
    redo_button_manage();
    // A load that restores no selection changes no selection either: the
    // buttons would keep the state of the catalog before.
    if (hub)
        hub->buttons_manage();
    // Comes last so that marks left by the load itself are wiped: expanding branches of the tree
    // calls catalog_modif_manage through the signals connected in the constructor.
    change_clear();
}

// Asks what to do with attributes that the chosen data folder does not know. Deleting, changing
// the folder and leaving the catalog as it is are the three outcomes.
void CatalogDatas::catalog_number_error_show(const QStringList& numbers)
{
    if (numbers.isEmpty())
        return;
    MessageOptions options;
    options.icone_avertissement = true;
    // The data path can be changed only once its window exists.
    const bool path_change = hub && hub->new_catalog_modify_available();
    options.type_bouton = path_change ? MessageButton::Ok | MessageButton::No | MessageButton::Cancel
                                      : MessageButton::Ok | MessageButton::Cancel;
    // The default is never the deletion: it is the change of folder when that is offered, and
    // Cancel otherwise. Pressing Enter without reading thus removes nothing.
    options.defaut_bouton = path_change ? MessageButton::No : MessageButton::Cancel;
    options.bt_ok = CatalogDatasTr::tr("Tous supprimer");
    if (path_change)
        options.bt_no = CatalogDatasTr::tr("Modifier le chemin de données");
    options.details = sorted_numbers(numbers);
    options.afficher_details = true;
    const QString message = CatalogDatasTr::tr("Des attributs n'existent pas dans le chemin de données choisi,")
                            + QStringLiteral("<br><b>")
                            + CatalogDatasTr::tr("Voulez-vous supprimer ces attributs du catalogue?") + QStringLiteral("</b>");
    const MessageButton answer = afficher_message(application_title, message, options);
    // Ok is the button renamed to delete them all, and No the one renamed to change the data path.
    // With Cancel neither branch runs and the unknown attributes stay in the catalog.
    if (answer == MessageButton::Ok)
        attribute_delete_unknown();
    else if (answer == MessageButton::No && path_change)
        hub->new_catalog_modify();
}

void CatalogDatas::catalog_error_show(const QStringList& errors)
{
    if (errors.isEmpty())
        return;
    MessageOptions options;
    options.icone_avertissement = true;
    options.details = errors;
    options.afficher_details = true;
    afficher_message(application_title, CatalogDatasTr::tr("Des erreurs ont été détectées lors de la lecture du catalogue"),
                     options);
}

// True means that the caller may go on and replace or close the catalog: nothing to save, saved,
// or declined. False means that it must stop, after Cancel or a save that did not succeed.
bool CatalogDatas::catalog_save_ask()
{
    // Reset before the early returns, so that CatalogSaveQuestion does not read a No given to an
    // earlier question.
    m_save_declined = false;
    const Hierarchy* tree = hierarchy();
    // A tree without rows asks nothing, even when a change is marked.
    if (!tree || !tree->cat_model() || tree->cat_model()->rowCount() == 0)
        return true;
    if (!change_made())
        return true;
    MessageOptions options;
    options.icone_sauvegarde = true;
    options.type_bouton = MessageButton::Ok | MessageButton::No | MessageButton::Cancel;
    options.defaut_bouton = MessageButton::Ok;
    const MessageButton answer =
        afficher_message(application_title, CatalogDatasTr::tr("Voulez-vous sauvegarder votre travail?"), options);
    if (answer == MessageButton::Ok) {
        // The formula search is ended once the user has chosen Ok or No, and before the save.
        // Cancel goes back to the work, so the search is left running.
        formula_error_search_end();
        // A save refused at the lock question, or failed, must stop the caller.
        return catalog_save_action();
    }
    if (answer == MessageButton::No) {
        formula_error_search_end();
        // Declining sets a clean point, so a second call on the way out does not ask again.
        // m_save_declined lets CatalogSaveQuestion take this back if the catalog stays open after
        // all.
        change_clear();
        m_save_declined = true;
        return true;
    }
    return false;
}

bool CatalogDatas::catalog_save()
{
    // Read before app_save_datas runs, so the keys held when the command was given are the ones
    // that count.
    const Qt::KeyboardModifiers modifiers = hub ? hub->keyboard_modifiers() : Qt::KeyboardModifiers();
    if (hub)
        hub->app_save_datas();
    // With Ctrl alone or Shift alone, just the application data are saved, and true does not mean
    // that the catalog was written. Both keys together equal neither value, so the catalog is
    // saved as well.
    if (modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier)
        return true;
    return catalog_save_action();
}

// Both questions, lock first and then outside changes, are asked before the loading panel appears
// and before anything is written. A refusal returns false and leaves the changes marked as
// unsaved.
bool CatalogDatas::catalog_save_action(const WriteRunner& runner)
{
    const QString where = QStringLiteral("catalog_save_action");
    Hierarchy* tree = hierarchy();
    if (catalog_path.isEmpty() || !tree || !tree->cat_model() || !tectora) {
        log_manage(where, QStringLiteral("error : no catalog open"));
        return false;
    }
    if (catalog_is_locked(catalog_path)) {
        MessageOptions options;
        options.icone_critique = true;
        options.type_bouton = MessageButton::Ok | MessageButton::Cancel;
        options.defaut_bouton = MessageButton::Cancel;
        options.bt_ok = CatalogDatasTr::tr("Enregistrer");
        if (afficher_message(application_title,
                             CatalogDatasTr::tr("Attention, ce catalogue est déjà utilisé par un autre Quillon Editor"),
                             options) != MessageButton::Ok) {
            log_manage(where, QStringLiteral("not saved : used by another user"));
            return false;
        }
    }
    if (!catalog_replace_asked()) {
        log_manage(where, QStringLiteral("not saved : changed by another program : ") + catalog_path);
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    loading_show(CatalogDatasTr::tr("Enregistrement du catalogue ..."));
    // Empty paths make catalog_write save to the open catalog's own files. The runner is passed on
    // and decides where the writing takes place.
    const bool saved = catalog_write(QString(), QString(), runner);
    if (hub)
        hub->catalog_load_title();
    loading_hide();
    if (saved) {
        // Reached only on success: after a failed save change_made() still answers true, so
        // closing asks about the work again.
        change_clear();
        log_manage(where, QStringLiteral("%1 saved in %2 ms").arg(catalog_path).arg(timer.elapsed()));
    } else {
        log_manage(where, QStringLiteral("error : not saved : ") + catalog_path);
    }
    return saved;
}

// Writes the tree either to the open catalog or to a named pair of files, and returns whether the
// catalog itself was written. Problems are shown even when the result is true.
bool CatalogDatas::catalog_write(const QString& path, const QString& display_path, const WriteRunner& runner)
{
    Hierarchy* tree = hierarchy();
    if (!tree || !tree->cat_model() || !tectora) {
        log_manage(QStringLiteral("catalog_write"), QStringLiteral("error : no tree view or host data"));
        return false;
    }
    // Selection and expansion are read from the view here, before the runner is called, so that
    // the writer receives plain lists and has no need of the widget.
    const QModelIndexList selection = tree->get_qm_model_selection_list();
    const QModelIndexList expanded = tree->get_qm_model_expanded_list();
    QStandardItemModel* model = tree->cat_model();
    const CatalogSaveTarget target{catalog_path, catalog_folder, catalog_name, catalog_setting_display_file};
    // Both paths must be given to write elsewhere: if one of them is empty, the writer takes the
    // open catalog's own files and the other path is not used.
    const bool own_files = path.isEmpty() || display_path.isEmpty();
    Notices problems;
    bool written = false;
    platform::FileStamp stamp;
    // The writer lives and dies where it runs; only its outcome comes back.
    const auto write = [&]() {
        const auto writer = own_files
                                ? std::make_unique<CatalogSave>(model, selection, expanded, tectora, target)
                                : std::make_unique<CatalogSave>(model, selection, expanded, tectora, path, display_path);
        problems = writer->problems;
        written = writer->catalog_written();
        stamp = writer->catalog_stamp;
    };
    // write refers to the local variables above, so the runner must return only after write has
    // finished. The results are read right after this, and the variables end with the function.
    if (runner)
        runner(write);
    else
        write();
    // What was written over the open catalog's file is now the one read.
    if (written && (own_files || same_file(path, catalog_path)))
        m_catalog_stamp = stamp;
    show_notices(problems);
    return written;
}

// Save as

namespace {

// Save as stopped before the new catalog was written: says so, with the reason unfolded.
Notice save_as_failed(const QString& why)
{
    return {Notice::Warning, CatalogDatasTr::tr("Le catalogue n'a pas été enregistré sous ce nom."), why, true};
}

// A side file of the open catalog that can be copied: a regular file in its place.
bool side_file_to_copy(const QString& path)
{
    // Both tests are needed: isFile() follows links and would accept a link to a regular file,
    // which the first test turns down, while a file that does not exist is refused by the second.
    return catalog_side_file_left(path).isEmpty() && QFileInfo(path).isFile();
}

// Copies a side file of the open catalog as it is opened: a link put in its
// place since it was looked at is not followed.
bool copy_side_file(const QString& from, const QString& to, qint64 max_bytes, QString* why)
{
    // The content passes through memory, with the read bounded by max_bytes, and is then written
    // atomically, so a failed copy does not leave half a file at the new name.
    QByteArray bytes;
    QString error;
    if (!platform::read_regular_file(from, max_bytes, &bytes, &error, nullptr,
                                     platform::ReadLinks::Refuse)) {
        *why = from + QStringLiteral(" : ") + error;
        return false;
    }
    return platform::write_own_file_atomic(to, bytes, why);
}

}  // namespace

// Looks without writing, so it can be called before anything is decided. An empty Notice means
// that nothing stands in the way, and callers test its text for that.
Notice CatalogDatas::catalog_save_as_problem(const QString& target) const
{
    // Where no catalog can be written (a named pipe, a folder, a link to
    // anything but a regular file), nothing is: no side file either.
    const QString problem = platform::write_target_problem(target, platform::WriteTarget::Named);
    if (!problem.isEmpty())
        return save_as_failed(target + QStringLiteral(" : ") + problem);
    // Nor over a file the user may not write.
    const QString refused = platform::write_refused(target, platform::WriteTarget::Named);
    if (!refused.isEmpty())
        return save_as_failed(refused);
    // A catalog opened from a folder where its settings could not be written
    // has no path file; save-as is then the way to keep the work, so the
    // target's path file is made from the version and data folder in use.
    const bool known = tectora && !tectora->version_tectora_current.isEmpty() && !tectora->catalog_user_path.isEmpty();
    if (!side_file_to_copy(catalog_setting_path_file) && !known)
        return save_as_failed(CatalogDatasTr::tr("Le fichier des chemins de ce catalogue est introuvable, et sa version "
                                                 "de Tectora ou son chemin de données est inconnu.")
                              + QStringLiteral(" : ") + catalog_setting_path_file);
    return Notice();
}

// The side files are written first and the catalog last, so a catalog is not written without its
// path file. False with an empty problem->text means that the writer has already shown the reason;
// otherwise the caller has to show problem.
bool CatalogDatas::catalog_save_as_write(const QString& target, Notice* problem)
{
    const QString where = QStringLiteral("catalog_save_as_write");
    *problem = catalog_save_as_problem(target);
    if (!problem->text.isEmpty()) {
        log_manage(where, QStringLiteral("not written : ") + problem->details.toString());
        return false;
    }
    const QString target_folder = find_folder_path(target);
    const QString new_name = find_filename(target);
    QString settings_why;
    const QString settings_folder = get_catalog_setting_folder(target_folder, &settings_why);
    const QString path_file = get_catalog_setting_path_file(settings_folder, new_name);
    const QString display_file = get_catalog_setting_display_file(settings_folder, new_name);
    if (settings_folder.isEmpty() || path_file.isEmpty() || display_file.isEmpty()) {
        *problem = save_as_failed(CatalogDatasTr::tr("Le dossier des paramètres ne peut pas être créé : ")
                                  + (settings_why.isEmpty() ? target_folder + catalog_settings_folder_name : settings_why));
        return false;
    }
    // The target's path file is needed: a link or a special file in its
    // place stops here, before anything is written.
    const QString path_left = catalog_side_file_left(path_file);
    if (!path_left.isEmpty()) {
        *problem = save_as_failed(path_file + QStringLiteral(" : ") + path_left);
        return false;
    }
    // What this save as makes where nothing stood goes again when the catalog is not written.
    QStringList made;
    // Whether the file is new must be read before the write, since afterwards it exists in both
    // cases. Only new files enter made, so a side file that was already there and got replaced is
    // not deleted by remove_made. The returned text is empty on success.
    const auto write_side = [&made](const QString& file, const std::function<bool(QString*)>& write) {
        const bool new_file = !QFileInfo::exists(file);
        QString error;
        if (!write(&error))
            return file + QStringLiteral(" : ") + error;
        if (new_file)
            made.append(file);
        return QString();
    };
    // A file that cannot be removed is only logged: the user is told about the failed save, not
    // about what was left behind.
    const auto remove_made = [&made, &where]() {
        for (const QString& file : qAsConst(made)) {
            QString error;
            if (!platform::remove_own_file(file, &error))
                log_manage(where, QStringLiteral("error : ") + error);
        }
    };

    // The target's own path file is kept among its backups before it is replaced.
    const CatalogSideName path_name = catalog_path_name(new_name);
    // A failed backup stops the save while the target's path file is still untouched, and
    // make_backup fills problem with the reason.
    if (QFileInfo(path_file).isFile()
        && !make_backup(settings_folder, path_name.base, path_name.extension, backup_folder_in(settings_folder),
                        false, backup_copies, problem))
        return false;
    QString error;
    if (side_file_to_copy(catalog_setting_path_file)) {
        error = write_side(path_file, [this, &path_file](QString* why) {
            return copy_side_file(catalog_setting_path_file, path_file, catalog_side_file_max_bytes, why);
        });
    } else {
        log_manage(where, QStringLiteral("no path file at ") + catalog_setting_path_file
                              + QStringLiteral(", made for the target : ") + path_file);
        // Reads the host data without testing them, relying on catalog_save_as_problem, which
        // refuses a catalog that has neither a path file to copy nor a known version and data
        // folder.
        nlohmann::ordered_json datas = nlohmann::ordered_json::object();
        datas["user_data_path"] = tectora->catalog_user_path;
        datas["tectora_version"] = tectora->version_tectora_current;
        error = write_side(path_file, [&path_file, &datas](QString* why) {
            return platform::write_own_file_atomic(path_file, settings_dump(datas), why);
        });
    }
    // Without a display file the writer makes one; one left as it is, the writer names.
    if (error.isEmpty() && side_file_to_copy(catalog_setting_display_file) && catalog_side_file_left(display_file).isEmpty()) {
        error = write_side(display_file, [this, &display_file](QString* why) {
            return copy_side_file(catalog_setting_display_file, display_file, catalog_file_max_bytes, why);
        });
    }
    // One test serves both side files: the display file is not tried after the path file has
    // failed, so error still holds the first reason.
    if (!error.isEmpty()) {
        remove_made();
        *problem = save_as_failed(error);
        return false;
    }
    // Both paths are non-empty here, which makes catalog_write use the named files and not those
    // of the open catalog.
    if (!catalog_write(target, display_file)) {
        // The writer told why.
        remove_made();
        log_manage(where, QStringLiteral("error : not written : ") + target);
        return false;
    }
    return true;
}

bool CatalogDatas::catalog_replace_asked()
{
    // The stamp dates from the last time the file was taken as known, and catalog_write renews it,
    // so the program's own saves do not raise this question.
    if (!platform::file_replaced_since(catalog_path, m_catalog_stamp))
        return true;
    MessageOptions options;
    options.icone_avertissement = true;
    options.type_bouton = MessageButton::Ok | MessageButton::Cancel;
    options.defaut_bouton = MessageButton::Cancel;
    options.bt_ok = CatalogDatasTr::tr("Remplacer");
    options.details = catalog_path;
    const QString message =
        CatalogDatasTr::tr("Le fichier de ce catalogue a été modifié par un autre programme depuis son ouverture ou "
                           "son dernier enregistrement : l'enregistrer remplacera ces modifications (le fichier "
                           "actuel sera gardé dans les sauvegardes).")
        + QStringLiteral("<br><b>") + CatalogDatasTr::tr("Voulez-vous le remplacer?") + QStringLiteral("</b>");
    return afficher_message(application_title, message, options) == MessageButton::Ok;
}

// For changes that leave no trace in the undo history, such as expanding a branch. The mark stays
// until the next change_clear.
void CatalogDatas::catalog_modif_manage()
{
    m_change.marked = true;
}

// Either source is enough. With a clean revision of 5, revision 6 counts as changed; coming back
// to 5 counts as unchanged again, unless marked was set in the meantime.
bool CatalogDatas::change_made() const
{
    return m_change.marked || m_history_revision != m_change.clean_revision;
}

void CatalogDatas::change_clear()
{
    m_change = ChangeState{m_history_revision, false};
    // Counting the clean points lets CatalogSaveQuestion see that another one was set after its
    // own, even when the revision is the same.
    ++m_clean_points;
}

CatalogSaveQuestion::CatalogSaveQuestion(CatalogDatas* catalog) : m_catalog(catalog)
{
    if (!catalog)
        return;
    // Copied before the question because a No overwrites m_change through change_clear. The count
    // is read after it for the same reason: the clean point set by the No must not be taken for a
    // later load or save.
    m_before = catalog->m_change;
    m_go_on = catalog->catalog_save_ask();
    m_declined = m_go_on && catalog->m_save_declined;
    m_clean_point = catalog->m_clean_points;
}

CatalogSaveQuestion::~CatalogSaveQuestion()
{
    // A load or a save since the No decided what the catalog holds.
    if (!m_declined || !m_catalog || m_catalog->m_clean_points != m_clean_point)
        return;
    // Puts the old reference back: clean at 3 with revision 5, the No moves the clean revision to
    // 5, and this returns it to 3, so the work counts as unsaved again. Marks set since the No are
    // kept along with the earlier one.
    m_catalog->m_change.clean_revision = m_before.clean_revision;
    m_catalog->m_change.marked = m_catalog->m_change.marked || m_before.marked;
}

// Notes the state on entry, so that what the tree marks while this object lives, such as branches
// opened for display, can be dropped at its end.
CatalogShownAsLoaded::CatalogShownAsLoaded(CatalogDatas* catalog)
    : m_catalog(catalog), m_changed_before(catalog && catalog->change_made())
{
}

CatalogShownAsLoaded::~CatalogShownAsLoaded()
{
    // A catalog that already had unsaved changes keeps them: clearing here would hide real work
    // from the save question.
    if (m_catalog && !m_changed_before)
        m_catalog->change_clear();
}

void CatalogDatas::loading_show(const QString& title)
{
    if (hub)
        hub->loading_show(title);
}

void CatalogDatas::loading_hide()
{
    if (hub)
        hub->loading_hide();
}

// Warns without refusing the name, and shows one message at most: the length is looked at only
// when the name is not "test", in whatever case it is typed.
void CatalogDatas::catalog_name_warnings(const QString& name)
{
    const QString lower = name.toLower();
    QString message;
    if (lower == QLatin1String("test")) {
        message = CatalogDatasTr::tr("Il est déconseillé d'utiliser 'test' comme nom de catalogue") + QStringLiteral(".\n")
                  + CatalogDatasTr::tr("Tectora ne voudra pas l'afficher") + QStringLiteral(".");
    } else if (lower.size() > catalog_name_max_length) {
        // The limit is written out in the text, so a change of catalog_name_max_length needs the
        // message and its translations changed too.
        message = CatalogDatasTr::tr("Le nom de catalogue ne doit pas dépassé 27 caractères") + QStringLiteral(" \n(")
                  + CatalogDatasTr::tr("actuellement") + QStringLiteral(" : ") + QString::number(lower.size())
                  + QStringLiteral(".\n") + CatalogDatasTr::tr("Tectora ne voudra pas l'afficher") + QStringLiteral(".");
    }
    if (!message.isEmpty())
        afficher_message(application_title, message);
}

void CatalogDatas::formula_error_search_end()
{
    // The test makes this callable at any time, with no search running or no hub at all.
    if (hub && hub->formula_error_search_active())
        hub->formula_error_search_end();
}

// ---------------------------------------------------------------------------
// Clipboards.

void CatalogDatas::clipboard_clear_all()
{
    // Goes through get_clipboard with reset, which empties the copy and the cut list of a kind
    // together. A new kind has to be added here and in get_clipboard.
    for (const QString& code : {folder_code, material_code, component_code, link_code, attribute_code})
        get_clipboard(code, true);
    clipboard_current.clear();
}

// Forgets what was marked as cut and leaves the copied content and clipboard_current as they are,
// unlike clipboard_clear_all.
void CatalogDatas::clipboard_cut_clear_all()
{
    clipboard_folder_cut.clear();
    clipboard_material_cut.clear();
    clipboard_component_cut.clear();
    clipboard_link_cut.clear();
    clipboard_attribute_cut.clear();
}

// The first pointer is the copy list and the second the cut list of the kind. Both point to
// members of this object, so the caller must not delete them or keep them beyond its life.
QPair<ClipboardDatas*, ClipboardDatas*> CatalogDatas::get_clipboard(const QString& code, bool reset)
{
    QPair<ClipboardDatas*, ClipboardDatas*> pair(nullptr, nullptr);
    if (code == folder_code)
        pair = {&clipboard_folder, &clipboard_folder_cut};
    else if (code == material_code)
        pair = {&clipboard_material, &clipboard_material_cut};
    else if (code == component_code)
        pair = {&clipboard_component, &clipboard_component_cut};
    else if (code == link_code)
        pair = {&clipboard_link, &clipboard_link_cut};
    else if (code == attribute_code)
        pair = {&clipboard_attribute, &clipboard_attribute_cut};
    // An unknown code leaves both pointers null, hence the test before clearing; callers that pass
    // a code from elsewhere need the same test.
    if (reset && pair.first) {
        pair.first->clear();
        pair.second->clear();
    }
    return pair;
}
