/*
 * Resolves project links, reads project settings and lock files, and gathers remembered database
 * folders, mostly from small text files on disk. The longest path runs from a link or shortcut to
 * the link file, from its first line to the project folder, then through project.cfg to the
 * catalog; a stage that finds nothing ends it with an empty text. Host paths are put in internal
 * form before they are tested, so the rest of the code compares one spelling. No state is kept
 * between calls except compiled regular expressions.
 */
#include "foundation/tools_project.h"

#include "foundation/database_kinds.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_files.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Gives the free functions below a tr() in the context "tools". Each French text is the lookup key
// of its translation, so changing one character of it loses the translation.
struct ToolsTr {
    Q_DECLARE_TR_FUNCTIONS(tools)
};

void warn(const QString& message)
{
    MessageOptions options;
    options.icone_avertissement = true;
    afficher_message(application_title, message, options);
}

void log_project(const QString& function, const QString& text)
{
    platform::log_line({"tools", function, text});
}

// A folder read from a host file (relative to that file's folder) or a
// setting, in internal form with a trailing "/", matched on disk without
// regard to case; empty when it is empty or relative without a base (it
// would then depend on the program's working folder).
QString host_folder(const QString& folder, const QString& base_folder = QString())
{
    const QString internal = platform::host_path(folder, base_folder);
    if (internal.isEmpty() || !QDir::isAbsolutePath(internal))
        return QString();
    return platform::with_trailing_slash(platform::resolve_case_insensitive(platform::with_trailing_slash(internal)));
}

// A result does not prove that the file exists: both callers still test for empty and for isFile()
// before they read it.
QString project_cfg_path(const QString& project_folder)
{
    const QString folder = platform::with_trailing_slash(platform::to_internal(project_folder));
    if (folder.isEmpty())
        return QString();
    return platform::resolve_case_insensitive(folder + QStringLiteral("project.cfg"));
}

QString linking_instructions()
{
    return ToolsTr::tr("Le fichier '.prj' n'existe pas dans le dossier PRJ") + QStringLiteral(".") + QLatin1Char('\n') +
           ToolsTr::tr("Vous devez créer une liaison du projet dans Tectora") + QStringLiteral(" :") + QLatin1Char('\n') +
           ToolsTr::tr("Fichier") + QStringLiteral(" -> ") + ToolsTr::tr("Gestion de ressources avancés") +
           QStringLiteral(" -> ") + QLatin1Char('\n') + ToolsTr::tr("Mes projets") + QStringLiteral(" -> ") +
           ToolsTr::tr("clic droit") + QStringLiteral(" -> ") + ToolsTr::tr("lier un projet existant");
}

}  // namespace

QString verification_nom_catalogue(const QString& path)
{
    const QString internal = platform::to_internal(path);
    const int slash = internal.lastIndexOf(QLatin1Char('/'));
    // Without any slash lastIndexOf gives -1, so folder is empty and name is the whole text.
    const QString folder = internal.left(slash + 1);
    const QString name = internal.mid(slash + 1);
    if (name.size() <= catalog_name_max)
        return internal;

    warn(ToolsTr::tr("Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été "
                  "rogné."));
    // The last four characters go first, as the extension, then the stem is cut. A name of 40
    // characters leaves 36, cut to 27, and ".xml" brings it to 31, the longest length accepted
    // above.
    return folder + name.left(name.size() - 4).left(catalog_stem_max) + QStringLiteral(".xml");
}

bool verification_projet(const QString& project_folder)
{
    const QString cfg = project_cfg_path(project_folder);
    if (cfg.isEmpty() || !QFileInfo(cfg).isFile())
        return false;
    const QString text = read_file_to_text(cfg);
    // A case-sensitive substring search over the whole text: the order of the keys in the file
    // does not matter, but "STIFT = STD" with blanks does not count. The first key not found
    // settles the answer.
    for (const char* key : {"STIFT=STD", "MUSTER=STD", "LAYER=STD", "ASW=STD", "ATTR=STD"}) {
        if (!text.contains(QLatin1String(key)))
            return false;
    }
    return true;
}

QString recherche_catalogue_prj(const QString& project_folder)
{
    const QString cfg = project_cfg_path(project_folder);
    if (cfg.isEmpty() || !QFileInfo(cfg).isFile())
        return QString();
    const QStringList lines = read_file_to_list(cfg);
    for (QString line : lines) {
        if (!line.startsWith(QLatin1String("XML_CATALOG_NAME")))
            continue;
        // The first line that starts with the key ends the search, even when its value is empty.
        // "XML_CATALOG_NAME=Murs\r" gives "Murs"; line is a copy, so it can be stripped in place.
        line.remove(QStringLiteral("XML_CATALOG_NAME="));
        line.remove(QLatin1Char('\r'));
        line.remove(QLatin1Char('\n'));
        return line;
    }
    return QString();
}

bool is_plain_file_name(const QString& name)
{
    // A drive needs its own test because "C:murs" holds no separator and no "..", yet names a
    // place on another drive.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1String("..")) && !drive.match(name).hasMatch();
}

// Works in stages that each need the one before: link file, project folder, catalog folder,
// catalog name, catalog file. An unknown ending, a link file that is too short or a missing
// catalog folder gives an empty text without a warning, even with show_msg.
QString get_real_path_of_tpx_file(const QString& path, const QString& prj_folder, bool is_cat_folder, bool show_msg)
{
    const QString internal = platform::to_internal(path);
    const QString file_name = QFileInfo(internal).fileName();
    QString project_name;
    QString link_file;
    // A link is used where it lies, while a shortcut only lends its name and the link is looked
    // for in prj_folder: "/a/P1.tpx" with "/prj" leads to "/prj/P1.prj".
    if (file_name.endsWith(project_folder_ending)) {
        project_name = file_name.chopped(project_folder_ending.size());
        link_file = internal;
    } else if (file_name.endsWith(project_file_ending)) {
        project_name = file_name.chopped(project_file_ending.size());
        const QString prj = platform::with_trailing_slash(platform::to_internal(prj_folder));
        // Without a PRJ folder link_file stays empty, and the test below treats that like a link
        // file that is not there.
        if (!prj.isEmpty())
            link_file = prj + project_name + project_folder_ending;
    } else {
        log_project("get_real_path_of_tpx_file", "error : not a project file " + path);
        return QString();
    }

    link_file = platform::resolve_case_insensitive(link_file);
    if (link_file.isEmpty() || !QFileInfo(link_file).isFile()) {
        if (show_msg)
            warn(linking_instructions());
        return QString();
    }

    const QStringList lines = read_file_to_list(link_file);
    // Only the first line is used further on, but a shorter file is not taken for a link. The test
    // also guards lines.first(), which needs a list that is not empty.
    if (lines.size() < 3) {
        log_project("get_real_path_of_tpx_file", "error : link file with fewer than 3 lines " + link_file);
        return QString();
    }

    // A relative first line counts from the link file's own folder. Root "/data/" and project "P1"
    // give "/data/P1.prj/", since the folder bears the same ending as the link file.
    const QString root = host_folder(lines.first(), QFileInfo(link_file).absolutePath());
    const QString project_folder =
        root.isEmpty() ? QString()
                       : platform::with_trailing_slash(platform::resolve_case_insensitive(
                             root + project_name + project_folder_ending + QLatin1Char('/')));
    if (project_folder.isEmpty() || !QFileInfo(project_folder).isDir()) {
        if (show_msg)
            warn(ToolsTr::tr("Le projet n'existe pas dans le dossier temporaire d'Tectora."));
        return QString();
    }
    if (!is_cat_folder)
        return project_folder;

    const QString catalog_folder =
        platform::with_trailing_slash(platform::resolve_case_insensitive(project_folder + QStringLiteral("Xml/Quillon/")));
    if (!QFileInfo(catalog_folder).isDir())
        return QString();

    const QString catalog_name = recherche_catalogue_prj(project_folder);
    if (catalog_name.isEmpty()) {
        if (show_msg)
            warn(ToolsTr::tr("Aucun catalogue n'est actuellement assigné à ce projet."));
        return QString();
    }
    // The name comes from a file: it must not lead out of the catalog folder.
    const bool plain = is_plain_file_name(catalog_name);
    // A refused name is logged and leaves catalog empty, so it ends in the same warning as a
    // catalog that is not on disk.
    if (!plain)
        log_project("get_real_path_of_tpx_file", "error : catalog name refused " + catalog_name);
    const QString catalog =
        plain ? platform::resolve_case_insensitive(catalog_folder + catalog_name + QStringLiteral(".xml")) : QString();
    if (catalog.isEmpty() || !QFileInfo(catalog).isFile()) {
        if (show_msg)
            warn(ToolsTr::tr("le catalogue assigné à ce projet n'a pas été trouvé"));
        return QString();
    }
    return catalog;
}

QStringList get_project_use(const QString& prj_folder)
{
    QStringList numbers;
    const QString folder = platform::to_internal(prj_folder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        log_project("get_project_use", "error : PRJ folder not found " + prj_folder);
        return numbers;
    }
    static const QRegularExpression seven_digits(QStringLiteral("^[0-9]{7}$"));
    const QFileInfoList locks =
        QDir(folder).entryInfoList({QStringLiteral("*.lck")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& lock : locks) {
        const QString name = lock.completeBaseName();
        if (!name.startsWith(QLatin1Char('n')))
            continue;
        // Removes every "n", not just the first, so "n0001234" and "nn0001234" both give
        // "0001234". The contains() test keeps such a number from being listed twice.
        const QString number = QString(name).remove(QLatin1Char('n'));
        if (!seven_digits.match(number).hasMatch() || numbers.contains(number))
            continue;
        // The lock file's presence is not enough: one left behind that no program holds open is
        // not counted.
        if (platform::is_file_held_open(lock.filePath()))
            numbers.append(number);
    }
    return numbers;
}

void get_bdd_paths(QStringList& shortcuts, bool short_list)
{
    const nlohmann::ordered_json settings = settings_read(library_setting_file);
    // The catalogs' folder and the cost databases' first, then the others.
    QStringList keys;
    // Folders are appended in the order of these keys, so a folder shared by two keys takes the
    // place of the first. database_kind must know all three kinds, as its result is dereferenced
    // at once.
    for (const QString& kind : {bdd_type_xml, bdd_type_quantor_e, bdd_type_rekon})
        keys.append(database_kind(kind)->folder_key);
    if (!short_list) {
        for (const QString& key : remembered_folder_keys()) {
            if (!keys.contains(key))
                keys.append(key);
        }
    }

    // Holds the caller's folders in internal form with a trailing "/", so that "/bdd" and "/bdd/"
    // count as the same folder. The entries already in shortcuts keep their own spelling; only the
    // added ones have this form.
    QStringList known;
    for (const QString& shortcut : shortcuts)
        known.append(platform::with_trailing_slash(platform::to_internal(shortcut)));
    for (const QString& key : keys) {
        const auto found = settings.find(key.toStdString());
        // A key that is absent or does not hold a text is skipped, since get<QString>() below
        // expects a text.
        if (found == settings.end() || !found->is_string())
            continue;
        const QString folder = platform::with_trailing_slash(platform::to_internal(found->get<QString>()));
        if (folder.isEmpty() || !QFileInfo(folder).isDir() || known.contains(folder))
            continue;
        known.append(folder);
        shortcuts.append(folder);
    }
}
