/*
 * Works out where the program lives and where its user data goes, and serves icons from a shared
 * cache. The first folder accessor called fills one cached set of paths, which later calls read
 * until reset_program_folders() drops it. The user folder is derived from the host's Documents
 * folder, and the settings and export folders from the user folder, so their order matters. An
 * empty path means a folder was not found or could not be made, and it carries down to the folders
 * derived from it. A home folder problem met on the way is kept for take_program_folder_notices().
 */
#include "foundation/main_datas_folders.h"

#include "foundation/main_datas.h"
#include "foundation/tools_files.h"
#include "foundation/tools_registry.h"
#include "platform/atomic_file.h"
#include "platform/json_read.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>
#include <QThread>

#include <optional>

namespace {

// Gives the free functions here a tr() whose translation context is "main_datas".
struct MainDatasTr {
    Q_DECLARE_TR_FUNCTIONS(main_datas)
};

// One consistent set of paths, filled in a single pass by folders(). The user folder has no
// accessor; it serves to derive settings and export_folder.
struct ProgramFolders {
    QString folder;
    QString exe;
    QString icons;
    QString icons_old;
    QString docs;
    QString user;
    QString settings;
    QString export_folder;
};

// What the user is told about the folders, once per run.
struct FolderNotices {
    QMutex mutex;
    QByteArray home;       // the home folder's name, when it is not used
    QString home_problem;  // why
    // Set when the notice is handed out, so a second request returns nothing.
    bool home_told = false;
};

FolderNotices& folder_notices()
{
    static FolderNotices instance;
    return instance;
}

// A home folder named in bytes of no known encoding leaves the program
// without its user folder when no other step finds the Documents folder:
// the settings are then silently not kept, unless the user is told.
void note_home_problem(const QString& settings_folder)
{
    QString problem;
    platform::home_path(&problem);
    if (problem.isEmpty())
        return;
    platform::log_line({"main_datas", "folders", "home folder left unused : " + problem});
    // With a settings folder found by another route nothing is lost, so the log line is enough.
    // The folder comes in as an argument because tqe_settings_path() would enter folders() again
    // before its cache is filled, without end.
    if (!settings_folder.isEmpty())
        return;
    FolderNotices& notices = folder_notices();
    QMutexLocker lock(&notices.mutex);
    // Kept as raw bytes, since this name is the one that could not be decoded to text.
    notices.home = qgetenv("HOME");
    notices.home_problem = problem;
}

std::optional<ProgramFolders>& folders_cache()
{
    static std::optional<ProgramFolders> cache;
    return cache;
}

// Filling the cache also touches the disk: the user, settings and export folders are created if
// missing. The returned reference points into the cache and is no longer valid after
// reset_program_folders().
const ProgramFolders& folders()
{
    auto& cache = folders_cache();
    if (!cache) {
        ProgramFolders f;
        f.folder = find_app_path();
        f.exe = f.folder + (special_version ? QStringLiteral("Tectora - Quillonne.exe")
                                            : QStringLiteral("Tectora - Quillon.exe"));
        f.icons = f.folder + QStringLiteral("icons/");
        f.icons_old = f.folder + QStringLiteral("icones TQE/");
        f.docs = get_documents_path();
        f.user = get_tqe_user_path(f.docs);
        f.settings = get_tqe_settings_path(f.user);
        f.export_folder = get_tqe_export_path(f.user);
        note_home_problem(f.settings);
        // Stored last, once the whole set is complete.
        cache = f;
    }
    return *cache;
}

// Empty when the home folder's name cannot be decoded (told by note_home_problem).
QString home_documents()
{
    const QString home = platform::home_path();
    return home.isEmpty() ? QString() : platform::with_trailing_slash(home) + QStringLiteral("Documents/");
}

// The host's folder inside a Documents candidate, as it is spelled on disk.
QString tectora_folder_of(const QString& documents)
{
    return platform::with_trailing_slash(
        platform::resolve_case_insensitive(platform::with_trailing_slash(documents) + QStringLiteral("Halvern/Tectora/")));
}

bool holds_tectora(const QString& candidate)
{
    // An empty candidate is refused first; otherwise the host's folder would be looked for with no
    // Documents folder in front of it.
    return !candidate.isEmpty() && QFileInfo(tectora_folder_of(candidate)).isDir();
}

// One level only: the parent must exist. The error is the system's text.
bool make_folder(const QString& folder, QString* error)
{
    // An existing folder counts as success and leaves error untouched.
    return QFileInfo(folder).isDir() || platform::make_own_folder(folder, error, platform::FolderParents::MustExist);
}

// Creates one folder below the user folder and returns its path, or an empty text after logging
// why. The name brings its own trailing slash, so the result ends with one too; function is just
// the label for the log.
QString sub_folder(const QString& user_folder, const QString& name, const char* function)
{
    if (user_folder.isEmpty()) {
        platform::log_line({"main_datas", function, "user path is empty"});
        return QString();
    }
    const QString folder = platform::with_trailing_slash(user_folder) + name;
    QString error;
    if (!make_folder(folder, &error)) {
        platform::log_line({"main_datas", function, "error : " + error});
        return QString();
    }
    return folder;
}

}  // namespace

const QString& tqe_folder_path() { return folders().folder; }
const QString& tqe_exe_path() { return folders().exe; }
const QString& icons_path() { return folders().icons; }
const QString& icons_old_path() { return folders().icons_old; }
const QString& tectora_docs() { return folders().docs; }
const QString& tqe_settings_path() { return folders().settings; }
const QString& tqe_export_path() { return folders().export_folder; }

void reset_program_folders()
{
    // The next accessor call searches again, and clearing the notices lets a home folder problem
    // be told once more.
    folders_cache().reset();
    FolderNotices& notices = folder_notices();
    QMutexLocker lock(&notices.mutex);
    notices.home.clear();
    notices.home_problem.clear();
    notices.home_told = false;
}

Notices take_program_folder_notices()
{
    // Makes sure the search has run, so that a problem is already noted. This must come before the
    // lock: note_home_problem() takes the same mutex, which is not recursive, and would deadlock.
    folders();
    FolderNotices& notices = folder_notices();
    QMutexLocker lock(&notices.mutex);
    Notices taken;
    if (notices.home_problem.isEmpty() || notices.home_told)
        return taken;
    notices.home_told = true;
    // Made now, in the language the window has loaded by then.
    Notice notice;
    notice.level = Notice::Warning;
    notice.text = MainDatasTr::tr("Le nom du dossier personnel « %1 » n'est dans aucun codage connu : Quillon n'y "
                                  "trouve pas son dossier de réglages, et les réglages de cette session ne seront pas "
                                  "gardés.")
                      .arg(platform::shown_bytes(notices.home));
    notice.details = notices.home_problem;
    notice.show_details = true;
    taken.append(notice);
    return taken;
}

QString find_app_path()
{
    QString folder;
    // applicationDirPath() needs an application object. Before one exists, the link to the running
    // executable is resolved instead: for /opt/app/bin/tool, canonicalPath() gives /opt/app/bin.
    if (QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    else
        folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return platform::with_trailing_slash(folder);
}

// First of four steps, tried in this order: the home folder, the registry, the shell's Documents
// folder, then USERPROFILE. A candidate wins when it holds Halvern/Tectora/, so a Documents folder
// without the host's folder is passed over. The result is empty when no step succeeds.
QString get_documents_path()
{
    const QString candidate = home_documents();
    return holds_tectora(candidate) ? candidate : get_documents_path_1();
}

QString get_documents_path_1()
{
    const QString key = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders");
    const QString name = QStringLiteral("Personal");
    const auto value = platform::Registry::instance().value(platform::Hive::CurrentUser, key, name);
    if (value) {
        const QString text = value->data.toString();
        if (!text.isEmpty()) {
            // The stored text may hold variables, so it is expanded before use. An empty expansion
            // gives an empty candidate, which holds_tectora() refuses, and the search moves on.
            const QString expanded = registry_expand_path(text, QStringLiteral("HKEY_CURRENT_USER\\") + key, name);
            const QString candidate = expanded.isEmpty() ? QString() : platform::with_trailing_slash(expanded);
            if (holds_tectora(candidate))
                return candidate;
        }
    }
    return get_documents_path_2();
}

QString get_documents_path_2()
{
    const QString candidate = platform::shell_documents_folder();
    // The slash is added to the result alone, as the test adds its own.
    return holds_tectora(candidate) ? platform::with_trailing_slash(candidate) : get_documents_path_3();
}

QString get_documents_path_3()
{
    const QString profile = platform::environment_path("USERPROFILE");
    if (profile.isEmpty())
        return QString();
    const QString candidate = platform::with_trailing_slash(profile) + QStringLiteral("Documents/");
    return holds_tectora(candidate) ? candidate : QString();
}

// Falls back on the home Documents folder when the given one is empty or not a directory. The
// host's folder must already exist; just the last level is created. With
// /home/a/Documents/Halvern/Tectora/ present, the result is
// /home/a/Documents/Halvern/Tectora/Quillon/, in the spelling found on disk.
QString get_tqe_user_path(const QString& tectora_docs_path)
{
    QString documents = tectora_docs_path;
    if (documents.isEmpty() || !QFileInfo(documents).isDir()) {
        documents = home_documents();
        if (documents.isEmpty() || !QFileInfo(documents).isDir())
            return QString();
    }
    const QString tectora = tectora_folder_of(documents);
    if (!QFileInfo(tectora).isDir())
        return QString();
    const QString user = platform::with_trailing_slash(platform::resolve_case_insensitive(tectora + QStringLiteral("Quillon/")));
    QString error;
    if (!make_folder(user, &error)) {
        platform::log_line({"main_datas", "get_tqe_user_path", "error : " + error});
        return QString();
    }
    return user;
}

QString get_tqe_settings_path(const QString& tqe_user_folder)
{
    return sub_folder(tqe_user_folder, QStringLiteral("settings/"), "get_tqe_settings_path");
}

QString get_tqe_export_path(const QString& tqe_user_folder)
{
    return sub_folder(tqe_user_folder, QStringLiteral("export/"), "get_tqe_export_path");
}

QIcon get_icon(const QString& icon_path)
{
    static QHash<QString, QIcon> icons_dict;
    static QMutex icons_mutex;
    {
        // Held for the lookup alone, so other threads can fetch cached icons while a file is being
        // loaded.
        const QMutexLocker locker(&icons_mutex);
        const auto found = icons_dict.constFind(icon_path);
        if (found != icons_dict.constEnd())
            return found.value();
    }
    const QCoreApplication* application = QCoreApplication::instance();
    // Pixmaps belong to the application's thread. Elsewhere an icon not yet cached comes back null
    // and is not stored, which leaves a later call from the right thread free to load it.
    if (application && QThread::currentThread() != application->thread())
        return QIcon();

    QIcon icon;
    if (icon_path.startsWith(QLatin1String(":/"))) {
        if (QFileInfo(icon_path).isFile()) {
            icon = QIcon(icon_path);
            // An unreadable image would still give a non-null icon that draws nothing.
            if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && icon.pixmap(16, 16).isNull())
                icon = QIcon();
        }
    } else if (!icon_path.isEmpty() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // A file of the user's: read once from the file opened, as an icon
        // given the name would open it again whenever it is drawn.
        const QImage image = read_image_file(icon_path);
        if (!image.isNull())
            icon = QIcon(QPixmap::fromImage(image));
    }
    const QMutexLocker locker(&icons_mutex);
    // A null icon is stored as well, so a missing or unreadable file is not tried again; a file
    // that appears later under the same path stays unseen.
    icons_dict.insert(icon_path, icon);
    return icon;
}
