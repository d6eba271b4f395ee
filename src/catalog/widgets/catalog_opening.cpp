// Opening a catalog (catalog_load_start of CatalogDatas), in named steps:
// the source checked, the paths and the host version defined, the loader
// run, then the tree adopted or the open catalog's state put back.
#include "catalog/widgets/catalog_manage.h"

#include "catalog/catalog_converters.h"
#include "catalog/catalog_files.h"
#include "catalog/catalog_load.h"
#include "catalog/creation.h"
#include "catalog/cut_off_save.h"
#include "catalog/loader_thread.h"
#include "catalog/widgets/catalog_hub.h"
#include "catalog/widgets/catalog_manage_tools.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/database_kinds.h"
#include "foundation/main_datas.h"
#include "foundation/tools_message.h"
#include "host/tectora_manage.h"
#include "platform/file_read.h"
#include "platform/log.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include <functional>
#include <memory>

namespace {

using namespace catalog_manage_detail;

// The four program-wide name lists, kept while a load may still fail.
struct NameLists {
    QStringList material;
    QStringList material_upper;
    QStringList link;
    QStringList material_with_link;

    static NameLists current()
    {
        return {material_list, material_upper_list, link_list, material_with_link_list};
    }
    void restore() const
    {
        material_list = material;
        material_upper_list = material_upper;
        link_list = link;
        material_with_link_list = material_with_link;
    }
    static void clear()
    {
        material_list.clear();
        material_upper_list.clear();
        link_list.clear();
        material_with_link_list.clear();
    }
};

// The title a loader gives the catalog: its file name without ".xml".
QString catalog_title_of(const QString& path)
{
    QString title = QFileInfo(path).fileName();
    if (title.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        title.chop(4);
    return title;
}

// Why the catalog was not opened; where a save of it was cut off, the copy
// of its previous version that stays, offered again at the next opening.
QString not_read_message(const QString& copy_left)
{
    const QString not_read = CatalogDatasTr::tr("Le catalogue ne peut pas être lu : il n'a pas été ouvert.");
    if (copy_left.isEmpty())
        return not_read;
    return not_read + QLatin1Char(' ')
           + CatalogDatasTr::tr("Sa version précédente reste dans %1 : la question de la remettre en place sera "
                                "posée de nouveau à la prochaine ouverture.")
                 .arg(cut_off_copy_shown(copy_left));
}

}  // namespace

// What a load puts back when its catalog is not adopted.
struct CatalogDatas::LoadBefore {
    CatalogSidePaths paths;
    QString version;
    QString user_path;
    bool convert = false;
    ChangeState change;
    NameLists lists;
};

// What running the loader gave.
struct CatalogDatas::LoadRun {
    std::unique_ptr<CatalogLoad> reader;
    std::unique_ptr<LoaderThread> conversion;
    std::function<bool()> converter_ok;
    bool cancelled = false;
    bool read = false;
    QStringList errors;
    // The copy of the catalog's previous version that a save cut off left
    // and the opening did not put back, if any.
    QString copy_left;
    ConvertTemplate* loader() const
    {
        return conversion ? static_cast<ConvertTemplate*>(conversion->loader) : reader.get();
    }
};

bool CatalogDatas::catalog_load_start(const QString& path, const QString& loader_word, const QString& source_path,
                                      const ConversionRunner& runner)
{
    const QString where = QStringLiteral("catalog_load_start");
    Hierarchy* tree = hierarchy();
    if (!tree || !tectora) {
        log_manage(where, QStringLiteral("error : no tree view or host data"));
        return false;
    }

    // The source is checked before anything changes, so that a catalog that
    // cannot be opened leaves the open one as it was.
    const bool converting = loader_word != loader_word_xml;
    // A save cut off while it wrote over the catalog is told before it is read.
    LoadRun run;
    if (!converting)
        run.copy_left = catalog_cut_off_save_offer(path);
    if (!load_source_check(path, loader_word, source_path, run))
        return false;
    const LoadBefore before{m_paths,
                            tectora->version_tectora_current,
                            tectora->catalog_user_path,
                            tectora->formula_convert_name,
                            m_change,
                            NameLists::current()};
    // Its paths and side files, then its host version and user data folder
    // from its path file; from here on a load that is not adopted puts the
    // open catalog's back.
    bool side_files_kept = false;
    QString side_files_why;
    if (!catalog_define_paths(path, &side_files_kept, &side_files_why)) {
        show_failure(CatalogDatasTr::tr("Le dossier des paramètres de ce catalogue ne peut pas être créé."), path);
        return false;
    }
    const CatalogSidePaths paths = m_paths;
    if (!catalog_load_path_file(paths.catalog_setting_path_file)) {
        adopt_paths(before.paths);
        show_failure(CatalogDatasTr::tr("Aucune version installée de Tectora ne permet d'ouvrir ce catalogue."),
                     paths.catalog_setting_path_file);
        return false;
    }
    // Links and special files among the side files are left as they are.
    const QStringList side_files_left = side_files_kept ? catalog_side_files_left(paths) : QStringList();
    const bool same_catalog = !before.paths.catalog_path.isEmpty() && same_file(before.paths.catalog_path, paths.catalog_path);

    QString lock_why;
    catalog_lock_paths(paths, true, &lock_why);
    Q_EMIT close_library_signal();
    catalog_name_warnings(paths.catalog_name);
    const DatabaseKind* converted = kind_of_loader_word(loader_word);
    const QString work = converted && converted->splash_names_conversion
                             ? CatalogDatasTr::tr("Conversion de la base de données") + QStringLiteral(" : ")
                                   + loader_word + QStringLiteral(" ...")
                             : CatalogDatasTr::tr("Chargement en cours ...");
    // A runner shows the conversion in its own window.
    if (!converting || !runner)
        loading_show(work);

    // The panel's editors show the open catalog through the host lists that
    // the reload refills: left in place they would write the refilled lists'
    // values into it.
    hub->attributes_panel_release();
    tectora->tectora_loading();
    show_notices(tectora->take_notices());

    load_run(run, paths, loader_word, source_path, work, runner);
    if (!run.read) {
        load_undo(before, paths, same_catalog);
        if (run.cancelled) {
            log_manage(where, QStringLiteral("conversion cancelled : ") + paths.catalog_path);
            return false;
        }
        log_manage(where, QStringLiteral("error : not opened : ") + paths.catalog_path);
        if (converting)
            show_failure(CatalogDatasTr::tr("La base de données n'a pas pu être convertie : aucun catalogue n'a été créé."),
                         run.errors.isEmpty() ? QStringList{source_path} : run.errors);
        else
            show_failure(not_read_message(run.copy_left),
                         run.errors.isEmpty() ? QStringList{paths.catalog_path} : run.errors);
        return false;
    }

    if (!before.paths.catalog_path.isEmpty() && !same_catalog)
        catalog_lock_paths(before.paths, false);
    load_adopt(run);
    // A converted tree is on no disk yet: it stays to save until written.
    if (converting)
        catalog_modif_manage();
    load_side_files_tell(side_files_kept, side_files_why, side_files_left, lock_why);
    catalog_error_show(run.errors);
    catalog_number_error_show(run.loader()->number_error_list);
    return true;
}

bool CatalogDatas::load_source_check(const QString& path, const QString& loader_word, const QString& source_path,
                                     LoadRun& run)
{
    const QString where = QStringLiteral("catalog_load_start");
    const QString title = catalog_title_of(path);
    if (loader_word != loader_word_xml) {
        // A database becomes the new catalog, whose path file the caller wrote.
        if (!catalog_converter(loader_word, nullptr, source_path, title).loader) {
            log_manage(where, QStringLiteral("error : converter not available : ") + loader_word
                                  + QStringLiteral(" -- ") + source_path);
            MessageOptions options;
            options.icone_avertissement = true;
            options.details = loader_word + QStringLiteral(" : ") + source_path;
            afficher_message(application_title,
                             CatalogDatasTr::tr("La conversion de ce type de base de données n'est pas disponible."), options);
            return false;
        }
        // The values remembered by the row factory belong to the host data
        // about to be reloaded.
        if (Creation* shared = creation_of(*tectora))
            shared->clear_value_cache();
        return true;
    }
    // A pipe, a folder, a link loop or an unreadable file is named with the
    // system's reason; only a catalog that is not there at all is missing.
    QFile probe;
    QString why;
    platform::FileReadError kind = platform::FileReadError::None;
    if (!platform::open_regular_file(probe, path, &why, &kind)) {
        log_manage(where, QStringLiteral("error : catalog not read ") + path + QStringLiteral(" : ") + why);
        if (kind == platform::FileReadError::Missing)
            show_failure(CatalogDatasTr::tr("Ce catalogue n'existe pas."), path);
        else
            show_failure(not_read_message(run.copy_left), QStringList{path + QStringLiteral(" : ") + why});
        return false;
    }
    probe.close();
    // The file is read before its side files are touched: a damaged catalog
    // gets no settings folder or path file.
    run.reader = std::make_unique<CatalogLoad>(tectora, path, title);
    if (!run.reader->preload()) {
        show_failure(not_read_message(run.copy_left), run.reader->errors_list.lines());
        return false;
    }
    return true;
}

void CatalogDatas::load_run(LoadRun& run, const CatalogSidePaths& paths, const QString& loader_word,
                            const QString& source_path, const QString& work, const ConversionRunner& runner)
{
    const QString title = catalog_title_of(paths.catalog_path);
    if (run.reader) {
        NameLists::clear();
        run.reader->display_path = paths.catalog_setting_display_file;
        run.reader->use_shared_name_lists();
        run.reader->run();
    } else {
        // The converter reads over a copy of the host data just reloaded, on
        // a thread of its own while the windows answer; the name lists it
        // fills become the program's only when its tree is adopted.
        DetachedHost detached = tectora->detached_copy();
        CatalogConverter made = catalog_converter(loader_word, detached.datas.get(), source_path, title);
        LoaderThread::prepare_reader(*made.loader, *tectora);
        run.converter_ok = made.run_ok;
        run.conversion = std::make_unique<LoaderThread>(tectora, std::move(detached), made.loader.release());
        run.conversion->start();
        run.cancelled = runner && !runner(*run.conversion, work);
        if (run.cancelled)
            run.conversion->loader->request_stop();
        run.conversion->wait();
        show_collected_messages(run.conversion->messages);
    }
    ConvertTemplate& loader = *run.loader();
    show_notices(loader.notices);
    run.errors = loader.errors_list;
    if (run.conversion && !run.conversion->failure.isEmpty())
        run.errors.append(QStringLiteral("run -- ") + run.conversion->failure);
    // A conversion that failed, was stopped or gave nothing is not adopted,
    // so nothing empty is ever saved in its place.
    run.read = run.conversion ? !run.cancelled && !loader.stopped() && run.conversion->failure.isEmpty()
                                    && !run.conversion->host_reloaded && run.converter_ok() && loader.cat_model
                                    && loader.cat_model->invisibleRootItem()->rowCount() > 0
                              : run.reader->catalog_read && loader.cat_model;
}

void CatalogDatas::load_undo(const LoadBefore& before, const CatalogSidePaths& paths, bool same_catalog)
{
    // Not expected after the preload; the open catalog gets its paths and host data back.
    before.lists.restore();
    adopt_paths(before.paths);
    if (!before.paths.catalog_path.isEmpty()) {
        set_host_paths(before.version, before.user_path);
        tectora->tectora_loading();
        show_notices(tectora->take_notices());
    }
    tectora->formula_convert_name = before.convert;
    // The open catalog stays as it was, shown as it was.
    hub->attributes_panel_rebuild();
    m_change = before.change;
    if (!same_catalog)
        catalog_lock_paths(paths, false);
    loading_hide();
}

void CatalogDatas::load_adopt(LoadRun& run)
{
    ConvertTemplate& loader = *run.loader();
    if (run.conversion) {
        tectora->merge_detached(run.conversion->detached);
        NameLists{*loader.material_list, *loader.material_upper_list, *loader.link_list,
                  *loader.material_with_link_list}
            .restore();
    }
    // A conversion read no catalog: what is in its place now is what a save replaces.
    m_catalog_stamp = run.conversion ? platform::file_stamp_with_content(catalog_path) : run.reader->read_stamp;

    if (QListWidget* panel = hub->attributes_detail())
        panel->clear();
    undo_list.action_clear();
    redo_list.action_clear();
    // Cut entries name rows of the tree being replaced.
    clipboard_cut_clear_all();
    formula_error_search_end();
    hub->search_text_clear();

    Hierarchy* tree = hierarchy();
    tree->loading_model(loader.cat_model, loader.expanded_list, loader.selected_list);
    loader.cat_model = nullptr;
    if (QStandardItemModel* model = tree->cat_model()) {
        connect(model, &QAbstractItemModel::dataChanged, this, &CatalogDatas::catalog_modif_manage,
                Qt::UniqueConnection);
        // Rows put in or taken out, by a command or by undo and redo, are a
        // change to save even when a search hides them.
        connect(model, &QAbstractItemModel::rowsInserted, this, &CatalogDatas::catalog_modif_manage,
                Qt::UniqueConnection);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &CatalogDatas::catalog_modif_manage,
                Qt::UniqueConnection);
    }
    catalog_load_end();
}

void CatalogDatas::load_side_files_tell(bool side_files_kept, const QString& side_files_why,
                                        const QStringList& side_files_left, const QString& lock_why)
{
    const QString where = QStringLiteral("catalog_load_start");
    if (!side_files_kept) {
        log_manage(where, QStringLiteral("warning : no settings folder for ") + catalog_path);
        show_warning(CatalogDatasTr::tr("Le dossier des paramètres de ce catalogue ne peut pas être créé : l'état de "
                                        "l'affichage ne sera pas conservé et l'enregistrement dans ce dossier échouera."),
                     side_files_why.isEmpty() ? catalog_settings_folder : side_files_why);
    }
    if (!side_files_left.isEmpty()) {
        log_manage(where, QStringLiteral("side files left as they are : ") + side_files_left.join(QStringLiteral(" -- ")));
        show_warning(CatalogDatasTr::tr("Ces fichiers du catalogue ne seront pas écrits : ce sont des liens ou des "
                                        "fichiers spéciaux, laissés tels quels. Le catalogue est ouvert sans eux."),
                     side_files_left);
    }
    // A folder that takes no side files was told above, the lock file with them.
    if (side_files_kept)
        lock_not_written(m_paths.catalog_setting_lock_file, lock_why);
}

