/*
 * Copies the open catalog into the host projects that already hold a catalog of the same name.
 * Listing comes first: the project list is read, each entry is resolved to a catalog path on disk,
 * and the entries that pass every test become the projects handed on for updating. The update
 * reads the source files once into memory, then for each project replaces the catalog and its two
 * side files, with a backup before and a read-back after each write. A failure in one project is
 * recorded and the next one still gets its turn. Whether a project is in use is asked at listing
 * and again just before writing.
 */
#include "conversion/catalog_updater_files.h"

#include "catalog/catalog_files.h"
#include "foundation/database_kinds.h"
#include "foundation/host_versions.h"
#include "foundation/tools_backup.h"
#include "foundation/tools_project.h"
#include "foundation/tools_xml.h"
#include "host/tectora_paths.h"
#include "platform/file_read.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "platform/reasons.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>

namespace {

const QString project_list_name = QStringLiteral("Project.Dat.xml");

// Lends the translation context "CatalogUpdaterWidget" to code outside that class: tr() looks
// messages up by context, so renaming the text in the macro would lose their translations.
struct CatalogUpdaterWidgetTr {
    Q_DECLARE_TR_FUNCTIONS(CatalogUpdaterWidget)
};

void log_updater(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_updater"), QStringLiteral("CatalogUpdaterFiles"), where, text});
}

// The file's bytes; with links refused, a link in its place (one put there
// since it was looked at included) is not followed.
bool read_bytes(const QString& path, QByteArray* bytes, QString* error,
                platform::ReadLinks links = platform::ReadLinks::Follow)
{
    // The reason lands in a local first, so a caller may pass a null error, as the read-back in
    // replace_file does.
    QString why;
    if (!platform::read_regular_file(path, 0, bytes, &why, nullptr, links)) {
        if (error)
            *error = path + QStringLiteral(" : ") + why;
        return false;
    }
    return true;
}

// The folder as it exists on disk, else as given; with a trailing "/".
QString folder_on_disk(const QString& folder)
{
    // The slash is put on again after the lookup because callers append a file name directly to
    // the result.
    return platform::with_trailing_slash(platform::resolve_case_insensitive(platform::with_trailing_slash(folder)));
}

// Compares canonical paths, so two spellings or a link and its target count as one file.
// canonicalFilePath is empty for a missing file; without the emptiness test two missing files
// would compare as equal.
bool same_file(const QString& a, const QString& b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

// Tells at which stage a replacement stopped. Backup means the old content could not be read or
// saved, so nothing was written. Write covers a target refused at the start, a failed write and a
// failed read-back. update_projects uses the difference only to word its message.
enum class ReplaceFailure { None, Backup, Write };

// Writes bytes over target once the file it replaces is backed up by copy,
// then reads it back. Whatever fails, target keeps its previous bytes.
ReplaceFailure replace_file(const QString& target, const QByteArray& bytes, const QString& backup_folder,
                            const CatalogUpdaterFiles::FileSteps& steps, QString* error)
{
    const QFileInfo info(target);
    // A project's file is the program's own copy: a link or a special file
    // in its place is left as it is.
    const QString left = platform::write_target_problem(target, platform::WriteTarget::Own);
    if (!left.isEmpty()) {
        if (error)
            *error = target + QStringLiteral(" : ") + left;
        return ReplaceFailure::Write;
    }
    // A file the user may not write is refused before its backup is made.
    const QString refused = platform::write_refused(target, platform::WriteTarget::Own);
    if (!refused.isEmpty()) {
        if (error)
            *error = refused;
        return ReplaceFailure::Write;
    }
    // Remembered before anything is written: it decides later whether undoing means writing the
    // old bytes back or removing a file that was not there before.
    const bool existed = info.exists();
    // The old content stays in memory until the read-back has succeeded, so undoing does not
    // depend on finding the backup file.
    QByteArray previous;
    if (existed && !read_bytes(target, &previous, error, platform::ReadLinks::Refuse))
        return ReplaceFailure::Backup;

    // A target that does not exist yet has nothing to save and goes straight to the write. Side
    // files can arrive here in that state.
    if (existed) {
        const QString folder = platform::with_trailing_slash(info.absolutePath());
        // suffix() is the part after the last dot, so "Steel.v2.xml" gives ".xml".
        const QString extension = QLatin1Char('.') + info.suffix();
        if (!steps.backup(folder, info.fileName(), extension, backup_folder)) {
            if (error)
                *error = QStringLiteral("backup failed in ") + backup_folder;
            return ReplaceFailure::Backup;
        }
    }
    // The write itself goes through a temporary file renamed over the target.
    if (!steps.write(target, bytes, error)) {
        // The right-hand side is built before the assignment, so the reason left by the write step
        // is kept behind the path.
        if (error)
            *error = target + QStringLiteral(" : ") + *error;
        return ReplaceFailure::Write;
    }
    // Success is judged by the bytes found on disk, not by the write step's answer alone. A link
    // that took the target's place meanwhile makes this read fail and leads to the undo below.
    QByteArray written;
    if (read_bytes(target, &written, nullptr, platform::ReadLinks::Refuse) && written == bytes)
        return ReplaceFailure::None;

    // What lies there now is not what was meant: the previous file goes back.
    QString back_error;
    // Puts the earlier state back: the old bytes if there was a file, otherwise no file at all.
    const bool back =
        existed ? steps.write(target, previous, &back_error) : platform::remove_own_file(target, &back_error);
    if (error)
        *error = target + QStringLiteral(" : the new file does not read back") +
                 (back ? QString() : QStringLiteral(", and the previous one could not be put back: ") + back_error);
    // Reported as a failure even when the old file is back, since the new content did not get in.
    return ReplaceFailure::Write;
}

}  // namespace

UpdaterInstallation UpdaterInstallation::from_paths(const TectoraPaths& paths)
{
    UpdaterInstallation installation;
    installation.prj_path = paths.prj_path;
    installation.net_path = paths.net_path;
    installation.workgroup = paths.workgroup;
    installation.version = paths.tectora_version_int;
    return installation;
}

// An unknown version has no row and gives false. In that case list_projects marks no project as
// used and update_projects does not ask the in_use step.
bool UpdaterInstallation::checks_use() const
{
    const HostVersion* row = host_version(version);
    return row && row->marks_open_projects;
}

// Bundles the write, the backup and the in-use question as functions, so a caller of
// update_projects can pass others. Reading, creating folders and removing a new file do not go
// through them.
CatalogUpdaterFiles::FileSteps CatalogUpdaterFiles::real_steps()
{
    FileSteps steps;
    steps.write = [](const QString& path, const QByteArray& bytes, QString* error) {
        return platform::write_own_file_atomic(path, bytes, error);
    };
    steps.backup = [](const QString& folder, const QString& file, const QString& extension,
                      const QString& backup_folder) {
        return make_backup(folder, file, extension, backup_folder, false);
    };
    // Reads the project use anew at each call instead of relying on what list_projects found.
    steps.in_use = [](const QString& list_folder, const QString& number) {
        return get_project_use(list_folder).contains(number);
    };
    return steps;
}

CatalogUpdaterFiles::CatalogUpdaterFiles(const UpdaterInstallation& installation, const QString& catalog_path,
                                         const QString& catalog_name)
    : m_installation(installation), m_catalog_path(catalog_path), m_catalog_name(catalog_name)
{
}

// In a workgroup the list of the net folder wins, and the one in the PRJ folder is used only when
// the first is missing. The two are not merged. An empty result means that neither folder has the
// file.
QString CatalogUpdaterFiles::project_list_file() const
{
    const auto list_in = [](const QString& folder) {
        if (folder.isEmpty())
            return QString();
        const QString file = platform::resolve_case_insensitive(folder_on_disk(folder) + project_list_name);
        return QFileInfo(file).isFile() ? file : QString();
    };
    if (m_installation.workgroup && !m_installation.net_path.isEmpty()) {
        const QString net = list_in(m_installation.net_path);
        if (!net.isEmpty())
            return net;
    }
    return list_in(m_installation.prj_path);
}

QString CatalogUpdaterFiles::project_catalog_folder(const QString& project_folder)
{
    const QString project = platform::with_trailing_slash(project_folder);
    // The order matters: when a project has both folders, the first is taken and the second is not
    // looked at.
    for (const char* sub : {"Xml/Quillon/", "Xml/VUVUdurivi/"}) {
        const QString folder = folder_on_disk(project + QLatin1String(sub));
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return QString();
}

// Sends each entry through a chain of tests, from its number to its catalog file. An entry that
// fails is dropped and the loop goes on, usually with a log line. A missing or unreadable list
// instead ends the method with a status and no projects.
UpdaterListing CatalogUpdaterFiles::list_projects() const
{
    const QString where = QStringLiteral("list_projects");
    UpdaterListing listing;
    const QString list_file = project_list_file();
    if (list_file.isEmpty()) {
        listing.status = UpdaterListing::Status::NoProjectList;
        log_updater(where, QStringLiteral("error : no ") + project_list_name);
        return listing;
    }
    listing.list_folder = platform::with_trailing_slash(QFileInfo(list_file).absolutePath());
    // Read once for the whole list, and left empty for versions that do not mark open projects.
    const QStringList in_use =
        m_installation.checks_use() ? get_project_use(listing.list_folder) : QStringList();

    const XmlDocument document = XmlDocument::load_file(list_file);
    if (!document) {
        listing.status = UpdaterListing::Status::ReadError;
        listing.error = document.error_text();
        log_updater(where, QStringLiteral("error : ") + listing.error);
        return listing;
    }

    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QString prj = folder_on_disk(m_installation.prj_path);
    QSet<QString> met;
    // Counts every entry, the dropped ones too, so "entry 5" in the log is the fifth one in the
    // list file.
    int position = 0;
    for (xmlNodePtr entry : xml_children(document.root())) {
        ++position;
        const QString at = QStringLiteral("entry %1 : ").arg(position);
        const xmlNodePtr number_node = xml_child(entry, "Number");
        if (!number_node) {
            log_updater(where, at + QStringLiteral("no Number"));
            continue;
        }
        const QString number = xml_text(number_node);
        // Number 0 is passed over without a log line. The comparison is on the text, so "00" is
        // not caught here and passes the digits test below.
        if (number == QLatin1String("0"))
            continue;
        // "12" passes; "12a", "-3" and an empty text do not.
        if (!digits.match(number).hasMatch()) {
            log_updater(where, at + QStringLiteral("Number is not a number : ") + number);
            continue;
        }
        const xmlNodePtr name_node = xml_child(entry, "Name");
        const QString name = xml_text(name_node);
        if (!name_node || name.isEmpty()) {
            log_updater(where, at + QStringLiteral("no Name"));
            continue;
        }
        // The name becomes a path below the PRJ folder: it must stay there.
        if (!is_plain_file_name(name)) {
            log_updater(where, at + QStringLiteral("error : project name refused : ") + name);
            continue;
        }
        if (prj.isEmpty()) {
            log_updater(where, at + QStringLiteral("no PRJ folder"));
            continue;
        }
        // The path found on disk may be a folder or a file; both are accepted and told apart
        // further down.
        const QString link = platform::resolve_case_insensitive(prj + name + project_folder_ending);
        const QFileInfo link_info(link);
        if (!link_info.exists()) {
            log_updater(where, at + QStringLiteral("project not found : ") + link);
            continue;
        }
        // Duplicates are recognised by the resolved path, not by name or number, and the first
        // entry wins. The path is noted before the remaining tests, so if entry 3 is dropped later
        // for lack of a catalog, entry 7 with the same path is still logged as listed twice.
        if (met.contains(link)) {
            log_updater(where, at + QStringLiteral("project listed twice : ") + link);
            continue;
        }
        met.insert(link);

        // A folder is the project itself; a file is followed to the real project folder, and an
        // empty answer drops the entry.
        const QString project_folder = link_info.isDir() ? platform::with_trailing_slash(link)
                                                         : get_real_path_of_tpx_file(link, prj, false, false);
        if (project_folder.isEmpty()) {
            log_updater(where, at + QStringLiteral("project folder not found : ") + link);
            continue;
        }
        const QString catalog_folder = project_catalog_folder(project_folder);
        if (catalog_folder.isEmpty()) {
            log_updater(where, at + QStringLiteral("no catalog folder : ") + project_folder);
            continue;
        }
        // The project's catalog must bear the name of the open one.
        const QString catalog =
            platform::resolve_case_insensitive(catalog_folder + m_catalog_name + QStringLiteral(".xml"));
        // A link or a special file in the catalog's place is never written:
        // the project is named with the reason, not silently left out.
        const QString left = platform::left_as_it_is(catalog);
        // Has to come before the isFile test, which follows links: a link to an ordinary file
        // would pass there as a catalog.
        if (!left.isEmpty()) {
            log_updater(where, at + QStringLiteral("error : ") + catalog + QStringLiteral(" : ") + left);
            listing.skipped.append(name + QStringLiteral(" : ") + catalog + QStringLiteral(" : ") + left);
            continue;
        }
        if (!QFileInfo(catalog).isFile()) {
            log_updater(where, at + QStringLiteral("no catalog of this name : ") + catalog);
            continue;
        }
        // The open catalog is the source of the copy, so a project that holds it is not a target.
        if (same_file(catalog, m_catalog_path)) {
            log_updater(where, at + QStringLiteral("the open catalog itself : ") + catalog);
            continue;
        }
        UpdaterProject project;
        project.name = name;
        project.number = number;
        project.catalog_path = catalog;
        // Numbers are compared as text: "7" and "07" are different projects here.
        project.used = m_installation.checks_use() && in_use.contains(number);
        listing.projects.append(project);
    }
    return listing;
}

// Each project ends in exactly one of ignored, errors or updated. With no projects, or with an
// unreadable source catalog, the report comes back before anything is written.
UpdaterReport CatalogUpdaterFiles::update_projects(const QVector<UpdaterProject>& projects,
                                                   const QString& display_path, const QString& path_file_path,
                                                   const FileSteps& steps) const
{
    const QString where = QStringLiteral("update_projects");
    UpdaterReport report;
    report.use_checked = m_installation.checks_use();
    if (projects.isEmpty())
        return report;

    // One reading serves all projects, so they receive identical bytes even if the source changes
    // during the run.
    QByteArray catalog_bytes;
    if (!read_bytes(m_catalog_path, &catalog_bytes, &report.source_error)) {
        log_updater(where, QStringLiteral("error : ") + report.source_error);
        return report;
    }
    // The side files are copied when the open catalog has them.
    QByteArray display_bytes;
    QString read_error;
    const bool has_display = !display_path.isEmpty()
                             && read_bytes(display_path, &display_bytes, &read_error, platform::ReadLinks::Refuse);
    if (!has_display)
        log_updater(where, QStringLiteral("no display file to copy : ") + display_path + QLatin1Char(' ') + read_error);
    QByteArray path_bytes;
    const bool has_path_file = !path_file_path.isEmpty()
                               && read_bytes(path_file_path, &path_bytes, &read_error, platform::ReadLinks::Refuse);
    if (!has_path_file)
        log_updater(where, QStringLiteral("no path file to copy : ") + path_file_path + QLatin1Char(' ') + read_error);

    // Needed only for the in-use question; the folder stays empty when no project list is found.
    const QString list_file = project_list_file();
    const QString list_folder =
        list_file.isEmpty() ? QString() : platform::with_trailing_slash(QFileInfo(list_file).absolutePath());

    for (const UpdaterProject& project : projects) {
        // Asked again right before writing: Tectora may have opened it since the list was made.
        if (project.used || (report.use_checked && steps.in_use(list_folder, project.number))) {
            log_updater(where, QStringLiteral("project in use, left alone : ") + project.name);
            report.ignored.append(project.name);
            continue;
        }
        const QFileInfo target(project.catalog_path);
        const QString catalog_folder = platform::with_trailing_slash(target.absolutePath());
        // The catalog's backup goes by the folder above its own: for "/prj/A/Xml/Quillon/C.xml"
        // the catalog folder is "/prj/A/Xml/Quillon/" and this one is "/prj/A/Xml/".
        const QString xml_folder = platform::with_trailing_slash(QFileInfo(target.absolutePath()).absolutePath());
        const QString backup_folder = folder_on_disk(backup_folder_in(xml_folder));

        // A catalog gone since the list was made is a failure too; whatever
        // stands in its place is judged by replace_file.
        QString error;
        // exists() follows links and is false for a broken one, so isSymLink is asked too. A
        // broken link then reaches replace_file, which refuses it with its own reason.
        const bool standing = target.exists() || target.isSymLink();
        const ReplaceFailure failure =
            standing ? replace_file(project.catalog_path, catalog_bytes, backup_folder, steps, &error)
                     : ReplaceFailure::Backup;
        // replace_file was not called in this case, so the text is made here from the system's
        // reason for a missing file.
        if (!standing)
            error = project.catalog_path + QStringLiteral(" : ") + platform::system_reason(ENOENT);
        if (failure != ReplaceFailure::None) {
            log_updater(where, QStringLiteral("error : ") + project.name + QStringLiteral(" : ") + error);
            // The line says why, as the log does.
            report.errors.append(CatalogUpdaterWidgetTr::tr("Problème de sauvegarde du catalogue dans le prj") +
                                 (failure == ReplaceFailure::Backup ? QStringLiteral(" ") : QStringLiteral(" : ")) +
                                 project.name + QStringLiteral(" : ") + error);
            continue;
        }

        // The side files: a failure is only logged, the catalog is in place.
        const QString settings_folder = folder_on_disk(catalog_settings_folder_in(catalog_folder));
        // The side files have a backup folder of their own, derived from the settings folder. It
        // is created first, and if that fails neither side file is copied.
        const QString settings_backup = folder_on_disk(backup_folder_in(settings_folder));
        QString folder_error;
        if (!platform::make_own_folder(settings_backup, &folder_error, platform::FolderParents::Made,
                                       platform::FolderRights::AsParent)) {
            log_updater(where, QStringLiteral("error : cannot create ") + folder_error);
        } else {
            // A null pointer stands for a side file the open catalog lacks; the project's own file
            // is then left as it is. The pointers refer to the byte arrays read before the loop,
            // which outlive it.
            const QList<QPair<QString, const QByteArray*>> side_files = {
                {catalog_display_name(m_catalog_name).file(), has_display ? &display_bytes : nullptr},
                {catalog_path_name(m_catalog_name).file(), has_path_file ? &path_bytes : nullptr}};
            for (const auto& side : side_files) {
                if (!side.second)
                    continue;
                const QString side_path = platform::resolve_case_insensitive(settings_folder + side.first);
                QString side_error;
                // Unlike the catalog, a side file missing from the project is created, without a
                // backup since there is nothing to save.
                if (replace_file(side_path, *side.second, settings_backup, steps, &side_error) != ReplaceFailure::None)
                    log_updater(where, QStringLiteral("error : ") + project.name + QStringLiteral(" : ") + side_path +
                                           QStringLiteral(" : ") + side_error);
            }
        }
        // Reached once the catalog is replaced, whatever became of the side files.
        report.updated.append(project.name);
    }
    return report;
}
