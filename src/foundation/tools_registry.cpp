/*
 * Connects the program to the system around it: registry values, the interface language, icon
 * files, folder display names and the desktop's opener. Registry texts come back unexpanded from
 * the lookup, so a path among them still has to go through the expansion. Icon names make a round
 * trip: one function turns a stored name into a usable path, another strips the path back to the
 * stored form. The two folder name functions write and remove the same desktop.ini. The functions
 * share constants and tables but change no common state.
 */
#include "foundation/tools_registry.h"

#include "foundation/input_bounds.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_files.h"
#include "foundation/tools_message.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

namespace {

struct ToolsTr {
    Q_DECLARE_TR_FUNCTIONS(tools)
};

const QString resource_prefix = QStringLiteral(":/Images/");

// The exists() test comes first because QImageReader tries other extensions for a name that has
// none; here only a file of this exact name counts. canRead() checks the format without decoding
// the whole image.
bool loads_as_image(const QString& path)
{
    return QFile::exists(path) && QImageReader(path).canRead();
}

// The folder as an internal path without its trailing separator.
QString bare_folder(const QString& folder_path)
{
    QString folder = platform::to_internal(folder_path);
    // The size test keeps the root "/" whole, while "/a/b//" becomes "/a/b".
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

}  // namespace

QVariant registry_find_value(const QString& path, const QString& name, platform::Hive key)
{
    const platform::Registry& registry = platform::Registry::instance();
    // The default view wins when both hold the value; the other one is read only when the first
    // has nothing.
    for (const auto view : {platform::RegistryView::Default, platform::RegistryView::Other}) {
        if (const auto value = registry.value(key, path, name, view))
            return value->data;
    }
    // An empty text, not an invalid QVariant, so the caller still sees the type QString.
    return QString();
}

QString registry_expand_path(const QString& text, const QString& key, const QString& name)
{
    bool too_long = false;
    const QString expanded = platform::expand_environment(text, registry_path_max_chars, &too_long);
    // The flag only decides the log line; the text returned is what expand_environment gave in
    // either case. The log gets the value's name and the lengths, not the text itself.
    if (too_long)
        platform::log_line({"tools", "registry_expand_path",
                            QStringLiteral("error : %1\\%2 expands past %3 characters (%4 before expansion); "
                                           "it is not used")
                                .arg(key, name)
                                .arg(registry_path_max_chars)
                                .arg(text.size())});
    return expanded;
}

QString convertir_langue(const QString& lg)
{
    if (language_title.contains(lg))
        return lg;
    // Reached when lg is not an exact code. A match on code or title returns the code in the
    // table's own spelling, so the result can serve as a key of language_title.
    for (const auto& entry : language_title) {
        if (lg.compare(entry.first, Qt::CaseInsensitive) == 0 || lg.compare(entry.second, Qt::CaseInsensitive) == 0)
            return entry.first;
    }
    return QStringLiteral("EN");
}

void open_file(const QString& file_path)
{
    if (file_path.isNull()) {
        platform::log_line({"tools", "open_file", "no file path given"});
        return;
    }
    // Letter case is settled before the existence test, so a name given in another case can still
    // open. The message below shows the path as the caller wrote it.
    const QString path = platform::resolve_case_insensitive(platform::to_internal(file_path));
    if (!QFileInfo::exists(path)) {
        afficher_message(application_title, ToolsTr::tr("Le fichier") + QLatin1Char(' ') + file_path +
                                                QLatin1Char(' ') +
                                                ToolsTr::tr("n'existe pas, impossible de l'ouvrir, désolé"));
        return;
    }
    // A file URL to the desktop's opener: no command line, so blanks, "&" or
    // quotes in the name are never read by a shell.
    platform::open_url(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void open_folder(const QString& folder_path)
{
    // Null is tested before empty because a null QString is also empty: in the other order this
    // log line would never be reached.
    if (folder_path.isNull()) {
        platform::log_line({"tools", "open_folder", "no folder path given"});
        return;
    }
    if (folder_path.isEmpty()) {
        afficher_message(application_title, ToolsTr::tr("Aucun chemin défini."));
        return;
    }
    const QString folder = platform::resolve_case_insensitive(bare_folder(folder_path));
    if (!QFileInfo(folder).isDir()) {
        MessageOptions options;
        options.details = QStringLiteral("folder_path : ") + folder_path;
        afficher_message(application_title, ToolsTr::tr("Le dossier") + QStringLiteral(" : ") + folder_path +
                                                QLatin1Char(' ') +
                                                ToolsTr::tr("n'existe pas, impossible de l'ouvrir, désolé"),
                         options);
        return;
    }
    // Made absolute first, because a URL built from a relative path would not say which folder it
    // starts from.
    platform::open_url(QUrl::fromLocalFile(QFileInfo(folder).absoluteFilePath()));
}

QString recherche_image(const QVariant& image_name, const QString& image_default)
{
    // Anything but a text, such as an invalid QVariant, goes straight to the default without a
    // search.
    if (image_name.userType() != QMetaType::QString)
        return image_default.isEmpty() ? QString() : resource_prefix + image_default;
    const QString name = image_name.toString();
    if (name.startsWith(resource_prefix) && loads_as_image(name))
        return name;
    const QString as_file = platform::to_internal(name);
    if (!name.isEmpty() && QFileInfo::exists(as_file))
        return as_file;
    // A short name such as "door.png" is tried as ":/Images/door.png" only now, so an existing
    // file of that name wins over the resource.
    if (!name.isEmpty() && loads_as_image(resource_prefix + name))
        return resource_prefix + name;

    // Qt resource names are case-sensitive, so from here on the default must exist in the
    // resources in lower case.
    const QString fallback = image_default.toLower();
    const QString stem = find_filename(name);
    if (stem.isEmpty())
        return fallback.isEmpty() ? name : resource_prefix + fallback;
    // A name listed in datas_icons gives its path without a look at the disk. Other stems count
    // only when a file exists, with .png tried before .jpg and .bmp.
    if (datas_icons.contains(stem))
        return icons_path() + datas_icons.value(stem) + QStringLiteral(".png");
    for (const char* extension : {".png", ".jpg", ".bmp"}) {
        const QString candidate = icons_path() + stem + QLatin1String(extension);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return fallback.isEmpty() ? name : resource_prefix + fallback;
}

QString icone_supprimer_path(const QString& path)
{
    // ":/Images/door.png" becomes "door.png", a form that recherche_image finds again by putting
    // the prefix back.
    if (path.startsWith(resource_prefix))
        return path.mid(resource_prefix.size());
    const QString icons = icons_path();
    if (!icons.isEmpty() && path.startsWith(icons))
        return path.mid(icons.size());
    return path;
}

bool customize_folder_name_apply(const QString& folder_path, const QString& display_name, bool hide)
{
    const QString folder = bare_folder(folder_path);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        platform::log_line({"tools", "customize_folder_name_apply", "error : no such folder : " + folder_path});
        return false;
    }
    // Lines end with CR LF as in Windows ini files, and ",0" picks the first icon of the program
    // file. display_name is inserted as it stands, so it has to be a single line.
    const QString content = QStringLiteral("[.ShellClassInfo]\r\n    LocalizedResourceName=") + display_name +
                            QStringLiteral("\r\n    IconResource=") + tqe_exe_path() + QStringLiteral(",0");
    QString error;
    if (!platform::write_own_file_atomic(folder + QStringLiteral("/desktop.ini"), content.toUtf8(), &error)) {
        platform::log_line({"tools", "customize_folder_name_apply", "error : " + error});
        return false;
    }
    // The explorer reads desktop.ini only in folders with the system attribute,
    // and hide marks the file hidden and system: these attributes do not exist
    // on this platform, so there is nothing more to set.
    Q_UNUSED(hide);
    return true;
}

bool customize_folder_name_remove(const QString& folder_path)
{
    const QString folder = bare_folder(folder_path);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        platform::log_line({"tools", "customize_folder_name_remove", "error : no such folder : " + folder_path});
        return false;
    }
    // No system or hidden attribute to clear on this platform.
    const QString path = folder + QStringLiteral("/desktop.ini");
    // exists() follows links and says no when the target is gone; isSymLink() lets such a link be
    // removed too. Having nothing to remove gives false without a log line, unlike a failed
    // removal.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return false;
    QString error;
    if (!platform::remove_own_file(path, &error)) {
        platform::log_line({"tools", "customize_folder_name_remove", "error : " + error});
        return false;
    }
    return true;
}
