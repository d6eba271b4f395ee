/*
 * Holds the paths of the open catalog and sets the host version and user data folder it is edited
 * with. Free functions do the path and lock work; the methods here test their results before
 * copying them into the fields or into the shared TectoraDatas, so a failed lookup leaves the
 * earlier state in place. catalog_load_path_file sets the current version, which
 * catalog_user_path_check later uses to find the installation. Both ways of setting the user
 * folder also derive the Xml folder from it and end with the status bar signal.
 */
#include "catalog/catalog_manage.h"

#include "catalog/catalog_files.h"
#include "foundation/main_datas.h"
#include "foundation/tools_message.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCoreApplication>

namespace {

void log_manage(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_manage"), QStringLiteral("CatalogDatas"), where, text});
}

}  // namespace

CatalogDatas::CatalogDatas(TectoraDatas* tectora_datas, QObject* parent) : QObject(parent), tectora(tectora_datas)
{
}

bool CatalogDatas::catalog_define_paths(const QString& path)
{
    const CatalogSidePaths paths = catalog_side_paths(path);
    if (!paths.valid()) {
        log_manage(QStringLiteral("catalog_define_paths"), QStringLiteral("error : side files not available for ")
                                                               + path);
        return false;
    }
    // Reached only with a valid result, so the six fields change together and describe the same
    // catalog.
    catalog_path = paths.catalog_path;
    catalog_folder = paths.catalog_folder;
    catalog_name = paths.catalog_name;
    catalog_settings_folder = paths.catalog_settings_folder;
    catalog_setting_path_file = paths.catalog_setting_path_file;
    catalog_setting_display_file = paths.catalog_setting_display_file;
    return true;
}

bool CatalogDatas::catalog_create_path_file(const QString& folder, const QString& name,
                                            const QString& user_data_folder, const QString& version_name)
{
    return create_catalog_path_file(folder, name, user_data_folder, version_name);
}

bool CatalogDatas::catalog_load_path_file(const QString& path_file)
{
    if (!tectora)
        return false;
    // Filled apart from tectora, so that a failed resolution cannot leave a new folder paired with
    // the old version.
    CatalogPathsDatas result;
    if (!resolve_catalog_paths(path_file, tectora->versions_list, tectora->version_datas, result)) {
        log_manage(QStringLiteral("catalog_load_path_file"), QStringLiteral("error : no installation for ")
                                                                 + path_file);
        return false;
    }
    tectora->catalog_user_path = result.user_data_path;
    // Joined without a separator, so the folder must end with a slash: "D:/Usr/" gives
    // "D:/Usr/Xml/".
    tectora->user_attributes_xml_path = result.user_data_path + QStringLiteral("Xml/");
    tectora->version_tectora_current = result.tectora_version;
    show_user_path();
    return true;
}

bool CatalogDatas::catalog_is_locked(const QString& path)
{
    return catalog_lock_is_used(path);
}

bool CatalogDatas::catalog_lock_file(const QString& path, bool lock)
{
    bool used_by_other = false;
    const bool done = catalog_lock_update(path, lock, &used_by_other);
    // The warning does not alter the result: the return value tells only how the lock update went.
    if (lock && used_by_other) {
        MessageOptions options;
        options.icone_lock = true;
        afficher_message(application_title,
                         QCoreApplication::translate(
                             "CatalogDatas", "Attention, ce catalogue est déjà utilisé par un autre Quillon Editor"),
                         options);
    }
    return done;
}

bool CatalogDatas::catalog_user_path_check(const QString& folder)
{
    if (!tectora)
        return false;
    const auto installation = tectora->version_datas.value(tectora->version_tectora_current);
    if (!installation) {
        log_manage(QStringLiteral("catalog_user_path_check"),
                   QStringLiteral("error : no installation for ") + tectora->version_tectora_current);
        return false;
    }
    // The checked folder is what gets compared and stored, so the result can be false although the
    // folder passed in differs from the current one.
    return catalog_user_path_define(catalog_user_path_checked(folder, installation->std_path, installation->prj_path));
}

bool CatalogDatas::catalog_user_path_define(const QString& folder)
{
    if (!tectora)
        return false;
    // Compared before the assignment below, which would make both equal. The comparison is exact:
    // a difference in letter case or a final slash counts as a change.
    const bool changed = folder != tectora->catalog_user_path;
    tectora->catalog_user_path = folder;
    tectora->user_attributes_xml_path = folder + QStringLiteral("Xml/");
    log_manage(QStringLiteral("catalog_user_path_define"), QStringLiteral("catalog_user_path = ") + folder);
    log_manage(QStringLiteral("catalog_user_path_define"),
               QStringLiteral("user_attributes_xml_path = ") + tectora->user_attributes_xml_path);
    show_user_path();
    return changed;
}

// Reads tectora without a test, so callers check it first, and they set the version and folder
// before the call because the text shows both.
void CatalogDatas::show_user_path()
{
    Q_EMIT statusbar_message(QStringLiteral("Tectora ") + tectora->version_tectora_current + QStringLiteral(" -- ")
                             + tectora->catalog_user_path);
}
