/*
 * Finds the host installations recorded in the Windows registry and works out the folders and
 * files of each. chargement_versions starts a recursive walk of the registry; an InstallRoot key
 * below an accepted version key gives one TectoraPaths, whose constructor resolves its paths at
 * once and sets bad_config when a required one is lacking. Usable records go into VersionDatas
 * under their installation name. The steps of load_paths depend on their order: the Etc step finds
 * netmanager.xml, the data step reads the data root from it, and the Std and Prj steps fall back
 * on that root. The last functions set and remove display names on the catalog folders of the
 * recorded installations.
 */
#include "host/tectora_paths.h"

#include "foundation/host_versions.h"
#include "foundation/input_bounds.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"
#include "foundation/tools_registry.h"
#include "foundation/tools_xml_kept.h"
#include "host/tectora_manage.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <functional>

// A name already present keeps its place and gets the new record, so keys() never lists a name
// twice. Whoever still holds the replaced record keeps it alive through its shared pointer.
void VersionDatas::insert(const QString& name, std::shared_ptr<const TectoraPaths> paths)
{
    for (Entry& entry : m_entries) {
        if (entry.first == name) {
            entry.second = std::move(paths);
            return;
        }
    }
    m_entries.emplace_back(name, std::move(paths));
}

// Null for an unknown name; a caller that dereferences the result must take the name from keys().
std::shared_ptr<const TectoraPaths> VersionDatas::value(const QString& name) const
{
    for (const Entry& entry : m_entries) {
        if (entry.first == name)
            return entry.second;
    }
    return nullptr;
}

// Names come in the order of their first insertion, which is the order of the registry walk;
// chargement_versions sorts them afterwards.
QStringList VersionDatas::keys() const
{
    QStringList names;
    for (const Entry& entry : m_entries)
        names << entry.first;
    return names;
}

// ---------------------------------------------------------------------------
// Folder lookups of one installation.

namespace {

void log_paths(const QString& function, const QString& text)
{
    platform::log_line({"tectora_manage", "TectoraPaths", function, text});
}

// The folder as it exists on disk (host names matched without regard to
// case), with a trailing "/"; empty when it is no folder.
QString existing_folder(const QString& path)
{
    // An absent registry value arrives here as an empty text and so simply counts as no folder.
    if (path.trimmed().isEmpty())
        return QString();
    const QString resolved = platform::resolve_case_insensitive(platform::to_internal(path));
    // Callers append file and folder names directly to the result, so the trailing slash must
    // stay.
    return QFileInfo(resolved).isDir() ? platform::with_trailing_slash(resolved) : QString();
}

// The file counterpart of existing_folder: a folder bearing the name also gives an empty text, and
// no slash is added.
QString existing_file(const QString& path)
{
    if (path.trimmed().isEmpty())
        return QString();
    const QString resolved = platform::resolve_case_insensitive(platform::to_internal(path));
    return QFileInfo(resolved).isFile() ? resolved : QString();
}

// A drive and a path from the registry (values drive_name and path_name of
// key) joined into one folder path; empty when both are, or when it expands
// past what a path may be.
QString joined_folder(const QString& key, const QString& drive_name, const QString& path_name)
{
    // The two values are joined without a separator, so the path must bring its own: "C:" and
    // "\Data\Host" give "C:\Data\Host".
    const QString text = registry_find_value(key, drive_name).toString() + registry_find_value(key, path_name).toString();
    const QString expanded = registry_expand_path(text, key, drive_name + QLatin1Char('+') + path_name);
    const QString joined = platform::to_internal(expanded).trimmed();
    // Nothing is looked up on disk here; callers pass the result, or a folder below it, to
    // existing_folder.
    return joined.isEmpty() ? QString() : platform::with_trailing_slash(joined);
}

}  // namespace

// Changes the byte limit alone; the other limits keep the defaults of XmlLimits.
XmlLimits host_definition_limits()
{
    XmlLimits limits;
    limits.max_bytes = host_definition_max_bytes;
    return limits;
}

// Returns the end of the sentence that refuse_file shows, which is why the texts start in lower
// case. An empty result means there is nothing to tell the user, as for a missing file.
QString host_definition_refusal(const XmlDocument& failure, const QString& path)
{
    switch (failure.error()) {
    case XmlDocument::Error::None:
    case XmlDocument::Error::Missing:
        return QString();
    case XmlDocument::Error::TooLarge:
        return QCoreApplication::translate("TectoraDatas", "il est trop volumineux (%1 octets, au plus %2)")
            .arg(QFileInfo(path).size())
            .arg(host_definition_max_bytes);
    case XmlDocument::Error::Read:
        return QCoreApplication::translate("TectoraDatas", "il est illisible");
    // Errors not named above are treated as faults in the content of the file.
    default:
        return QCoreApplication::translate("TectoraDatas", "il contient une erreur");
    }
}

// Looks for the catalog folder below an Xml folder, which must end with "/" because the names are
// appended as they are. The order of the names is the priority: the first folder that exists wins,
// even when others exist beside it.
QString tectora_catalog_folder(const QString& xml_folder)
{
    if (xml_folder.isEmpty())
        return QString();
    for (const char* name : {"Quillon", "Catalogs", "VUVUdurivi"}) {
        const QString folder = existing_folder(xml_folder + QLatin1String(name));
        if (!folder.isEmpty())
            return folder;
    }
    return QString();
}

TectoraPaths::TectoraPaths(const QString& version, const QString& version_name, const QString& key_path)
    : registry_path(key_path),
      installroot_path(key_path + QStringLiteral("\\InstallRoot")),
      tectora_version(version),
      tectora_version_name(version_name)
{
    // A version that is no whole number becomes -1 instead of the 0 that toInt returns on failure.
    bool ok = false;
    const int number = version.toInt(&ok);
    tectora_version_int = ok ? number : -1;
    windows_user = platform::with_trailing_slash(QDir::homePath());
    // Must come last: the steps read the version number, the home folder and the registry paths
    // set above.
    load_paths();
}

void TectoraPaths::load_paths()
{
    get_language_and_country();
    // Required steps, in an order that must be kept: get_datas_path reads the netmanager.xml found
    // by get_etc_paths, and the Std and Prj steps use the datas_path it sets.
    const std::pair<bool (TectoraPaths::*)(), const char*> required[] = {
        {&TectoraPaths::get_etc_paths, "error ETC"},   {&TectoraPaths::get_prg_path, "error PRG"},
        {&TectoraPaths::get_datas_path, "error Datas"}, {&TectoraPaths::get_std_path, "error STD"},
        {&TectoraPaths::get_prj_path, "error PRJ"},
    };
    for (const auto& step : required) {
        // A step can refuse one file and still succeed with another folder, as get_etc_paths does.
        // Clearing here keeps such a refusal from being reported with the failure of a later step.
        m_refusal.reset();
        if (!(this->*step.first)()) {
            bad_config = true;
            bad_config_note = QLatin1String(step.second);
            log_paths("load_paths", tectora_version_name + " -- " + bad_config_note);
            // Missing folders mark an installation removed or never ended,
            // which goes unsaid; a file that is there but refused is told.
            if (m_refusal)
                problems.append(*m_refusal);
            // Fields set by earlier steps keep their values, so a record with bad_config set is
            // only partly filled and must not be used as an installation.
            return;
        }
    }
    // These two folders are optional: their results are ignored, and a folder not found leaves its
    // field empty without making the installation unusable.
    get_user_path();
    get_tmp_path();
}

QString TectoraPaths::customized_value(const QString& name) const
{
    return registry_find_value(installroot_path + QStringLiteral("\\CustomizedPaths"), name).toString();
}

QString TectoraPaths::installroot_value(const QString& name) const
{
    return registry_find_value(installroot_path, name).toString();
}

// Language and country are taken over only when language_icons knows the lower-case code;
// otherwise the fields keep their initial values. The language is looked up first in the settings
// of the current user, then in the hive read by default.
void TectoraPaths::get_language_and_country()
{
    const QString settings_key = registry_path + QStringLiteral("\\Settings");
    QString language = registry_find_value(settings_key, QStringLiteral("Language"), platform::Hive::CurrentUser)
                           .toString()
                           .trimmed();
    if (language.isEmpty())
        language = registry_find_value(settings_key, QStringLiteral("Language")).toString().trimmed();
    language = language.toLower();
    if (language_icons.contains(language))
        tectora_language = language;
    const QString country = registry_find_value(settings_key, QStringLiteral("Country")).toString().trimmed().toLower();
    if (language_icons.contains(country))
        tectora_country = country;
}

// Empty both when the value is not set and when it names a folder that does not exist, so callers
// go on to their default location in either case.
QString TectoraPaths::customized_folder(const QString& name) const
{
    return existing_folder(
        registry_expand_path(customized_value(name), installroot_path + QStringLiteral("\\CustomizedPaths"), name));
}

bool TectoraPaths::get_etc_paths()
{
    const QString custom = customized_folder(QStringLiteral("Etc"));
    // A customised Etc folder counts only when it is complete; one lacking netmanager.xml, Xml or
    // the catalog folder is passed over for the default locations.
    if (!custom.isEmpty()) {
        etc_path = custom;
        if (get_etc_other_paths())
            return true;
    }
    // Drops the customised folder that was set for the check above, so that it does not remain
    // when no default folder is found.
    etc_path.clear();
    QString folder;
    const QString parent =
        joined_folder(installroot_path, QStringLiteral("ProgramDataDrive"), QStringLiteral("ProgramDataPath"));
    if (!parent.isEmpty())
        folder = existing_folder(parent + QStringLiteral("Etc/"));
    // Last resort when the registry gives no existing folder: version "2024" leads to the
    // "2024/Etc/" folder under the fixed ProgramData path.
    if (folder.isEmpty())
        folder = existing_folder("C:/ProgramData/Halvern/Tectora/" + tectora_version + "/Etc/");
    if (folder.isEmpty())
        return false;
    etc_path = folder;
    return get_etc_other_paths();
}

// Keeps the notice aside without showing it; load_paths adds it to problems only if the current
// step fails in the end. A second refusal in the same step replaces the first.
void TectoraPaths::refuse_file(const QString& path, const QString& why)
{
    Notice notice;
    notice.level = Notice::Error;
    notice.text = QCoreApplication::translate("TectoraDatas",
                                              "Tectora %1 n'est pas utilisable : son fichier %2 ne peut pas être lu, %3.")
                      .arg(tectora_version_name, QDir::toNativeSeparators(path), why);
    notice.details = path;
    m_refusal = notice;
}

// Fills the paths that lie below etc_path, which must already be set and end with "/". Either all
// three are found or all three are left empty.
bool TectoraPaths::get_etc_other_paths()
{
    const QString netmanager = etc_path + QStringLiteral("netmanager.xml");
    etc_netmanager_path = existing_file(netmanager);
    // existing_file gives the same empty result for a missing name and for one that is no regular
    // file. This second look separates them: a folder called netmanager.xml is reported, a missing
    // one is only logged.
    const QString found = platform::resolve_case_insensitive(platform::to_internal(netmanager));
    if (etc_netmanager_path.isEmpty() && QFileInfo::exists(found))
        refuse_file(found, QCoreApplication::translate("TectoraDatas", "ce n'est pas un fichier ordinaire"));
    etc_xml_path = existing_folder(etc_path + QStringLiteral("Xml/"));
    etc_cat_path = tectora_catalog_folder(etc_xml_path);
    if (etc_netmanager_path.isEmpty() || etc_xml_path.isEmpty() || etc_cat_path.isEmpty()) {
        log_paths("get_etc_other_paths", "incomplete Etc folder : " + etc_path);
        etc_netmanager_path.clear();
        etc_xml_path.clear();
        etc_cat_path.clear();
        return false;
    }
    return true;
}

// The folder is accepted only if it holds the program file named by the registry, so a customised
// Prg folder without that file gives way to the registered default.
bool TectoraPaths::get_prg_path()
{
    prg_name = installroot_value(QStringLiteral("ProgramName")).trimmed();
    if (prg_name.isEmpty())
        return false;
    const QString custom = customized_folder(QStringLiteral("Prg"));
    if (!custom.isEmpty() && !existing_file(custom + prg_name).isEmpty()) {
        prg_path = custom;
        return true;
    }
    const QString folder =
        existing_folder(joined_folder(installroot_path, QStringLiteral("ProgramDrive"), QStringLiteral("ProgramPath")));
    if (folder.isEmpty() || existing_file(folder + prg_name).isEmpty())
        return false;
    prg_path = folder;
    return true;
}

bool TectoraPaths::get_datas_path()
{
    // Only the root's Path and Active are read: nothing else of the file is kept.
    const XmlKeptTree::Choice keep = [](const XmlKeptTree& tree, int depth, XmlKeptTree::Node parent, const char*,
                                        const char* name) {
        using Keep = XmlKeptTree::Keep;
        // The root is kept whatever its name; the choice below is made among its direct children.
        if (depth == 0)
            return Keep{Keep::Element, {}, false};
        // The last test keeps the first element of each name: once a Path is in the tree, a second
        // Path beside it is dropped, as is any Path nested deeper.
        const bool read = depth == 1 && (std::strcmp(name, "Path") == 0 || std::strcmp(name, "Active") == 0)
                          && tree.child(parent, name) == XmlKeptTree::none;
        return read ? Keep{Keep::Element, {}, true} : Keep{Keep::Drop, {}, false};
    };
    const XmlKeptTree doc = validation_fichier_xml(etc_netmanager_path, keep, host_definition_limits());
    if (!doc) {
        log_paths("get_datas_path", "netmanager.xml cannot be read : " + doc.failure().error_text());
        const QString why = host_definition_refusal(doc.failure(), etc_netmanager_path);
        // No notice is made for a file that has vanished since the Etc step; the installation is
        // then dropped with a log line only.
        if (!why.isEmpty())
            refuse_file(etc_netmanager_path, why);
        return false;
    }
    const QString stored = doc.text(doc.child(doc.root(), "Path")).trimmed();
    // A relative data root is taken from the folder of netmanager.xml.
    datas_path = stored.isEmpty() ? QString() : existing_folder(platform::host_path(stored, etc_path));
    // An absent or blank Path ends here too, as does one naming a folder that does not exist, and
    // the installation is refused.
    if (datas_path.isEmpty()) {
        log_paths("get_datas_path", "data root not found : " + stored);
        return false;
    }
    // Net is optional: net_path may be empty in a usable installation.
    net_path = existing_folder(datas_path + QStringLiteral("Net/"));
    // Only the text "1" turns the workgroup on; an absent Active, or "true", leaves it off.
    workgroup = doc.text(doc.child(doc.root(), "Active")).trimmed() == QLatin1String("1");
    return true;
}

bool TectoraPaths::get_std_path()
{
    std_path = customized_folder(QStringLiteral("Std"));
    // The fallback needs datas_path, so this step cannot run before get_datas_path.
    if (std_path.isEmpty())
        std_path = existing_folder(datas_path + QStringLiteral("STD/"));
    if (std_path.isEmpty())
        return false;
    // What is lacking inside Std is logged but does not refuse the installation, so users of the
    // std_ fields must expect empty texts.
    get_std_other_paths();
    return true;
}

void TectoraPaths::get_std_other_paths()
{
    std_asw_path = existing_folder(std_path + QStringLiteral("Asw/"));
    if (std_asw_path.isEmpty())
        log_paths("get_std_other_paths", "no Asw folder in " + std_path);
    std_design_path = existing_folder(std_path + QStringLiteral("Design/"));
    if (std_design_path.isEmpty())
        log_paths("get_std_other_paths", "no Design folder in " + std_path);
    std_obj000 = existing_file(std_path + QStringLiteral("objekt.000"));
    if (std_obj000.isEmpty())
        log_paths("get_std_other_paths", "no objekt.000 in " + std_path);

    std_xml_path = existing_folder(std_path + QStringLiteral("Xml/"));
    if (std_xml_path.isEmpty()) {
        log_paths("get_std_other_paths", "no Xml folder in " + std_path);
        // Without an Xml folder there is no place for a catalog folder, and none is created.
        std_cat_path.clear();
        return;
    }
    std_cat_path = tectora_catalog_folder(std_xml_path);
    if (!std_cat_path.isEmpty())
        return;
    // No catalog folder exists yet, so one is created under the name that belongs to this version,
    // or under the general name when the version is not in the table.
    const HostVersion* version = host_version(tectora_version_int);
    const QString name = version ? version->catalog_folder : QStringLiteral("Quillon");
    QString error;
    // MustExist limits the creation to the last folder; the Xml folder above it was found just
    // before.
    if (platform::make_own_folder(std_xml_path + name, &error, platform::FolderParents::MustExist)) {
        std_cat_path = std_xml_path + name + QLatin1Char('/');
    } else {
        // std_cat_path is still empty here from the lookup above, and the installation stays
        // usable without it.
        log_paths("get_std_other_paths", "error : cannot create " + error);
    }
}

// Unlike Usr and Tmp, a missing project folder makes the installation unusable.
bool TectoraPaths::get_prj_path()
{
    prj_path = customized_folder(QStringLiteral("Prj"));
    if (prj_path.isEmpty())
        prj_path = existing_folder(datas_path + QStringLiteral("PRJ/"));
    return !prj_path.isEmpty();
}

bool TectoraPaths::get_user_path()
{
    const QString custom = customized_folder(QStringLiteral("Usr"));
    if (!custom.isEmpty()) {
        QString folder = custom;
        // existing_folder ends its result with "/"; without removing it, the last part of the path
        // would be empty and "Local" would never be recognised.
        folder.chop(1);
        const int cut = folder.lastIndexOf(QLatin1Char('/'));
        // A customised Usr may point at its Local subfolder, and the folder above is wanted:
        // "D:/Work/Usr/Local/" gives "D:/Work/Usr/". Any other last name is kept as it is.
        if (cut >= 0 && folder.mid(cut + 1).compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0)
            folder = folder.left(cut);
        usr_path = platform::with_trailing_slash(folder);
        return true;
    }
    const QString documents = tectora_docs();
    if (!documents.isEmpty()) {
        // The ordinary location is tried before the verification one, and the first that exists is
        // taken. For version "2024" the second ends in "_2024_Verification/2024/Usr/".
        for (const QString& candidate :
             {documents + "Halvern/Tectora/" + tectora_version + "/Usr/",
              documents + "Halvern/Tectora_" + tectora_version + "_Verification/" + tectora_version + "/Usr/"}) {
            usr_path = existing_folder(candidate);
            if (!usr_path.isEmpty())
                return true;
        }
    }
    usr_path.clear();
    return false;
}

// Searches as get_user_path does, but in the local application data of the home folder, and takes
// a customised folder unchanged.
bool TectoraPaths::get_tmp_path()
{
    tmp_path = customized_folder(QStringLiteral("Tmp"));
    if (!tmp_path.isEmpty())
        return true;
    if (QFileInfo(windows_user).isDir()) {
        for (const QString& candidate :
             {windows_user + "AppData/Local/Halvern/Tectora/" + tectora_version + "/Tmp/",
              windows_user + "AppData/Local/Halvern/Tectora_" + tectora_version + "_Verification/" + tectora_version
                  + "/Tmp/"}) {
            tmp_path = existing_folder(candidate);
            if (!tmp_path.isEmpty())
                return true;
        }
    }
    tmp_path.clear();
    return false;
}

// ---------------------------------------------------------------------------
// Discovery of the installations, run once by the host-data object.

std::pair<QString, QString> TectoraDatas::registry_version_extractor(const QString& registry_path)
{
    // Takes the first run of digits that follows a backslash and precedes ".0": a path ending in
    // "\2024.0" gives "2024".
    static const QRegularExpression version_key(QStringLiteral("\\\\([0-9]+)\\.0"));
    const QRegularExpressionMatch match = version_key.match(registry_path);
    if (!match.hasMatch())
        return {};
    const QString version = match.captured(1);
    bool ok = false;
    const int number = version.toInt(&ok);
    // Digits too long for an int are rejected here together with the versions that
    // host_version_accepted refuses.
    if (!ok || !host_version_accepted(number))
        return {};
    // The word is searched in the whole path, not just in the version key. It gives the
    // installation its own name, such as "2024_verif" beside "2024", so that both can be recorded.
    const bool verification = registry_path.toLower().contains(QLatin1String("verification"));
    return {version, verification ? version + QStringLiteral("_verif") : version};
}

// Goes down through the subkeys until it meets an InstallRoot, whose parent is then taken as the
// version key. Results go into version_datas and notices, which the caller must have prepared, as
// nothing is cleared here.
void TectoraDatas::get_all_registry_path(const QString& registry_key_path)
{
    const platform::Registry& registry = platform::Registry::instance();
    if (!registry.key_exists(platform::Hive::LocalMachine, registry_key_path)) {
        platform::log_line({"tectora_manage", "TectoraDatas", "get_all_registry_path",
                            "error : no key " + registry_key_path});
        return;
    }
    const QStringList subkeys = registry.subkeys(platform::Hive::LocalMachine, registry_key_path);
    for (const QString& subkey : subkeys) {
        // The try block lies inside the loop so that an exception met on one subkey is logged and
        // the next subkey is still examined.
        try {
            if (subkey.compare(QLatin1String("InstallRoot"), Qt::CaseInsensitive) != 0) {
                get_all_registry_path(registry_key_path + QLatin1Char('\\') + subkey);
                continue;
            }
            // An InstallRoot below a key that is no version key, or below a version not accepted,
            // ends the walk of this key; its remaining subkeys are not visited.
            if (!registry_key_path.endsWith(QLatin1String(".0")))
                return;
            const auto version = registry_version_extractor(registry_key_path);
            if (version.first.isEmpty())
                return;
            auto paths = std::make_shared<TectoraPaths>(version.first, version.second, registry_key_path);
            // Taken before the bad_config test, because the notices concern precisely the
            // installations that are dropped next. They are then cleared in the record, so that
            // they are held in one place.
            notices += paths->problems;
            paths->problems.clear();
            if (paths->bad_config) {
                platform::log_line({"tectora_manage", "TectoraDatas", "get_all_registry_path",
                                    registry_key_path + " -- " + paths->bad_config_note});
                // A refused installation does not end the walk of this key, whereas a recorded one
                // does with the return below.
                continue;
            }
            if (version_datas.contains(version.second))
                platform::log_line({"tectora_manage", "TectoraDatas", "get_all_registry_path",
                                    version.second + " found again, " + registry_key_path + " replaces it"});
            // From here on the record is shared as const, so any change to it has to be made
            // before this line.
            version_datas.insert(version.second, paths);
            return;
        } catch (const std::exception& error) {
            platform::log_line({"tectora_manage", "TectoraDatas", "get_all_registry_path",
                                "error : " + QString::fromLocal8Bit(error.what())});
        }
    }
}

bool TectoraDatas::chargement_versions()
{
    // Clearing first means that a repeated discovery keeps no installation that has since
    // disappeared.
    version_datas.clear();
    versions_list.clear();
    catlog_default_file_path.clear();

    get_all_registry_path(QStringLiteral("SOFTWARE\\HALVERN"));
    versions_list = version_datas.keys();
    if (versions_list.isEmpty()) {
        platform::log_line({"tectora_manage", "TectoraDatas", "chargement_versions", "no Tectora installation found"});
        return false;
    }
    // The order matters beyond display: the search for the default catalog and
    // project_installation both start from this list.
    versions_list = host_versions_newest_first(versions_list);

    for (const QString& candidate : host_default_candidates(versions_list)) {
        // The dereference relies on the candidates being names from versions_list, for which
        // version_datas holds a record.
        const TectoraPaths& paths = *version_datas.value(candidate);
        QStringList names;
        if (langue == QLatin1String("FR"))
            names << QStringLiteral("QVD.xml");
        // The file of the interface language comes before the general one: with "DE",
        // Tectora_DE.xml is tried first, then Tectora.xml. French has one more name ahead of
        // these.
        names << "Tectora_" + langue + ".xml" << QStringLiteral("Tectora.xml");
        QString file;
        for (const QString& name : names) {
            file = existing_file(paths.etc_cat_path + name);
            if (!file.isEmpty())
                break;
        }
        // The first installation holding one of the files settles the default. If none does, the
        // path stays empty and the function still returns true, since installations were found.
        if (!file.isEmpty()) {
            catlog_default_file_path = file;
            break;
        }
    }
    platform::log_line({"tectora_manage", "TectoraDatas", "chargement_versions",
                        "Tectora " + versions_list.join(", ") + " -- default catalog : " + catlog_default_file_path});
    return true;
}

// Null when the chosen name matches no recorded installation, so callers have to test the result.
std::shared_ptr<const TectoraPaths> TectoraDatas::project_installation() const
{
    return version_datas.value(host_project_version(versions_list));
}

// ---------------------------------------------------------------------------
// Display names of the catalog folders in the Windows explorer.

bool TectoraDatas::tectora_customize_folder_name_apply(Notice* outcome)
{
    if (version_datas.isEmpty())
        return false;
    // Old names are taken away before new ones are set. No outcome is passed, so the caller sees
    // only the notice of the apply, and finding nothing to remove is no obstacle.
    tectora_customize_folder_name_remove();

    QStringList details;
    for (const auto& entry : version_datas) {
        const TectoraPaths& paths = *entry.second;
        int done = 0;
        // The label carries the installation name, which keeps "2024" and "2024_verif" apart in
        // the explorer.
        const std::pair<QString, QString> folders[] = {
            {paths.etc_cat_path, "Quillon " + entry.first + " - ETC"},
            {paths.std_cat_path, "Quillon " + entry.first + " - STD"},
        };
        for (const auto& folder : folders) {
            // std_cat_path may be empty in a usable installation, and a folder may have been
            // deleted since the discovery.
            if (folder.first.isEmpty() || !QFileInfo(folder.first).isDir())
                continue;
            if (customize_folder_name_apply(folder.first, folder.second, true)) {
                details << QDir::toNativeSeparators(folder.first) + " -> " + folder.second;
                ++done;
            }
        }
        // The dividing line follows an installation only when both of its folders were named.
        if (done == 2)
            details << QStringLiteral("-----------");
    }

    // One folder named is enough for success; the error notice is for the case where none could
    // be.
    if (details.isEmpty()) {
        if (outcome)
            *outcome = {Notice::Error, tr("Aucun dossier Quillon n'a été personnalisé."), QVariant(), false};
        return false;
    }
    if (outcome)
        *outcome = {Notice::Success, tr("Les dossiers Quillon ont bien été personnalisés."), details, true};
    return true;
}

bool TectoraDatas::tectora_customize_folder_name_remove(Notice* outcome)
{
    if (version_datas.isEmpty())
        return false;

    QStringList details;
    for (const auto& entry : version_datas) {
        const TectoraPaths& paths = *entry.second;
        const std::pair<QString, QString> folders[] = {
            {paths.etc_cat_path, QStringLiteral("Quillon - ETC")},
            {paths.std_cat_path, QStringLiteral("Quillon - STD")},
        };
        for (const auto& folder : folders) {
            if (folder.first.isEmpty() || !QFileInfo(folder.first).isDir())
                continue;
            // Only folders from which a name was really removed are listed, so a second call in a
            // row normally finds nothing and returns false with the error notice.
            if (customize_folder_name_remove(folder.first))
                details << folder.second + " -> " + QDir::toNativeSeparators(folder.first);
        }
    }

    if (details.isEmpty()) {
        if (outcome)
            *outcome = {Notice::Error, tr("Aucun dossier Quillon n'a été réinitialisé."), QVariant(), false};
        return false;
    }
    if (outcome)
        *outcome = {Notice::Success, tr("Les dossiers Quillon ont bien été réinitialisés."), details, true};
    return true;
}
