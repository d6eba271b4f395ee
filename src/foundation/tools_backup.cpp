#include "foundation/tools_backup.h"

#include "foundation/main_datas.h"
#include "foundation/tools_message.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/reasons.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

struct ToolsTr {
    Q_DECLARE_TR_FUNCTIONS(tools)
};

// Hands the failure to the caller when it asked for it, else shows it.
void critical(Notice* problem, const QString& message, const QString& details)
{
    const Notice notice{Notice::Error, message, details, false};
    if (problem)
        *problem = notice;
    else
        show_notice(notice);
}

struct Member {
    QString name;
    qulonglong number = 0;  // 0 for the newest copy
};

QString error_list(const QStringList& errors)
{
    QString list;
    for (const QString& e : errors)
        list += QStringLiteral("  - ") + e + QLatin1Char('\n');
    return list;
}

// The sentences that tell which copies of the series could not be renamed or trashed.
QString error_summary(const QStringList& rename_errors, const QStringList& delete_errors)
{
    QString summary;
    if (rename_errors.size() == 1)
        summary += QStringLiteral("Une erreur est survenue lors du renommage du fichier de sauvegarde : ") + QLatin1Char('\n')
                   + error_list(rename_errors);
    else if (rename_errors.size() > 1)
        summary += QStringLiteral("Des erreurs sont survenues lors du renommage des fichiers de sauvegardes : ")
                   + QLatin1Char('\n') + QLatin1Char(' ') + error_list(rename_errors);
    if (delete_errors.size() == 1) {
        if (!summary.isEmpty())
            summary += QLatin1Char('\n');
        summary += QStringLiteral("Une erreur est survenue lors de la suppression du fichier de sauvegarde : ")
                   + QLatin1Char('\n') + error_list(delete_errors);
    } else if (delete_errors.size() > 1) {
        summary += QStringLiteral("Des erreurs sont survenues lors de la suppression de la sauvegarde des fichier : ")
                   + QLatin1Char('\n') + QLatin1Char(' ') + error_list(delete_errors);
    }
    return summary;
}

void log_backup(const QString& text)
{
    platform::log_line({"tools", "make_backup", text});
}

// Takes a backup back: its copy removed, every name given back, newest first.
void undo_backup(const RotatingBackup::Journal& journal)
{
    QString error;
    if (!journal.made.isEmpty() && !platform::remove_own_file(journal.made, &error))
        log_backup("error : the copy could not be removed : " + error);
    for (int i = journal.renamed.size() - 1; i >= 0; --i) {
        if (!platform::rename_own_file(journal.renamed.at(i).second, journal.renamed.at(i).first, &error))
            log_backup("error : not given back its name : " + error);
    }
}

// Whether something stands at path, a link itself looked at.
bool entry_exists(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// The hidden name a copy beyond the count takes in its folder while it is
// on its way to the trash.
QString aside_name(const QString& path)
{
    const QFileInfo info(path);
    return platform::with_trailing_slash(info.path()) + QLatin1Char('.') + info.fileName();
}

// The name a copy set aside had in its series, which it takes in the trash.
QString series_name(const QString& aside)
{
    return QFileInfo(aside).fileName().mid(1);
}

// Sends a copy set aside to the trash under its series' name.
bool trash_aside(const QString& aside, QString* error)
{
    return platform::move_to_trash(aside, error, series_name(aside));
}

// A copy set aside by an earlier run (a save stopped before its end, or a
// trash that refused it) was on its way to the trash: it goes there now.
// False, the copy kept where it is, when the trash refuses it.
bool clear_aside(const QString& aside, QString* error)
{
    if (!entry_exists(aside) || trash_aside(aside, error))
        return true;
    *error = aside + QStringLiteral(" : ") + *error;
    return false;
}

// The rotation and the copy or move of a backup. With a journal, copies
// beyond the count are set aside instead of trashed, every change is noted,
// and a copy that fails gives the series back its names.
bool run_backup(const QString& chemin_dossier, const QString& fichier, const QString& extension,
                const QString& dossier_sauvegarde, bool nouveau, int nb_sauvegardes, Notice* problem,
                RotatingBackup::Journal* journal, platform::FolderRights folder_rights)
{
    if (chemin_dossier.isEmpty() || fichier.isEmpty() || extension.isEmpty()) {
        critical(problem, ToolsTr::tr("Une erreur est survenue."),
                 QStringLiteral("Missing data : \n") + QStringLiteral("folder_path = ") + chemin_dossier
                     + QStringLiteral("\nfile = ") + fichier + QStringLiteral("\nextension = ") + extension
                     + QLatin1Char('\n'));
        return false;
    }

    const QString ext = extension.contains(QLatin1Char('.')) ? extension : QLatin1Char('.') + extension;
    const QString folder = platform::with_trailing_slash(chemin_dossier);
    const QString backup_folder = platform::with_trailing_slash(dossier_sauvegarde);

    if (!QFileInfo(folder).isDir()) {
        critical(problem, ToolsTr::tr("Une erreur est survenue."), QStringLiteral("Folder path not found : ") + folder);
        return false;
    }

    QString name = fichier;
    if (name.endsWith(ext))
        name.chop(ext.size());
    const BackupSeries names(name, ext, nb_sauvegardes);
    const int count = names.count();
    const QString newest_name = names.copy_name(0);
    const QString file_path = folder + newest_name;
    if (!QFileInfo::exists(file_path)) {
        log_backup("nothing to back up : " + file_path);
        return true;
    }

    // One level, never through a link standing for the folder: the copies
    // would go wherever it points.
    QString folder_error;
    if (!platform::make_own_folder(backup_folder, &folder_error, platform::FolderParents::MustExist, folder_rights)) {
        critical(problem, ToolsTr::tr("La création du dossier de sauvegarde a échoué."), folder_error);
        return false;
    }

    // The series: the newest copy first, then the numbered copies by number.
    // A numbered copy has exactly the series' digits, so other files of the
    // folder ("Cat - Copie.xml", "Cat - 2024.xml" and its own copies) are never touched.
    const QDir backup_dir(backup_folder);
    std::vector<Member> numbered;
    bool has_newest = false;
    for (const QString& entry : backup_dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const qint64 index = names.index_of(entry);
        if (index < 0)
            continue;
        // A link or a special file is nobody's backup: it is never moved, trashed or written through.
        const QString left = platform::left_as_it_is(backup_folder + entry);
        if (!left.isEmpty()) {
            log_backup("left out of the series : " + backup_folder + entry + " : " + left);
            continue;
        }
        if (index == 0)
            has_newest = true;
        else
            numbered.push_back({entry, qulonglong(index)});
    }
    std::sort(numbered.begin(), numbered.end(), [](const Member& a, const Member& b) {
        return a.number != b.number ? a.number < b.number : a.name < b.name;
    });
    std::vector<Member> series;
    if (has_newest)
        series.push_back({newest_name, 0});
    series.insert(series.end(), numbered.begin(), numbered.end());

    QStringList rename_errors;
    QStringList delete_errors;

    // Beyond the count, from the oldest, a copy goes to the trash. When the
    // backup may still be taken back, or when the trash refuses it, it is
    // set aside under a hidden name instead, never lost.
    const size_t kept = std::min(series.size(), size_t(count));
    for (size_t i = series.size(); i-- > kept;) {
        const QString path = backup_folder + series[i].name;
        const QString aside = aside_name(path);
        QString error;
        if (!clear_aside(aside, &error))
            log_backup("kept aside, the trash refused it : " + error);
        if (journal) {
            if (platform::rename_own_file(path, aside, &error)) {
                journal->renamed.append({path, aside});
                journal->set_aside.append(aside);
                continue;
            }
        } else if (platform::move_to_trash(path, &error)) {
            continue;
        } else {
            QString aside_error;
            if (platform::rename_own_file(path, aside, &aside_error)) {
                log_backup("kept aside, the trash refused it : " + aside + " : " + error);
                continue;
            }
            error += QStringLiteral(" ; ") + aside_error;
        }
        log_backup("error : kept in the series : " + path + " : " + error);
        delete_errors << error;
    }

    // Every copy kept takes the number of its place in the series, so that
    // what exists shifts by one and gaps close. Each new name must be free
    // when it is taken: copies moving down to close a gap go from the
    // newest, copies moving up from the oldest. A copy whose rename fails
    // keeps its name, and so do those that needed it: nothing is dropped.
    const auto place = [](size_t i) { return qulonglong(i + 1); };
    std::vector<size_t> order;
    for (size_t i = 0; i < kept; ++i) {
        if (series[i].number > place(i))
            order.push_back(i);
    }
    for (size_t i = kept; i-- > 0;) {
        if (series[i].number < place(i))
            order.push_back(i);
    }
    for (const size_t i : order) {
        const QString target = names.copy_name(qint64(place(i)));
        const QString path = backup_folder + series[i].name;
        QString error;
        if (platform::rename_own_file(path, backup_folder + target, &error)) {
            if (journal)
                journal->renamed.append({path, backup_folder + target});
        } else {
            log_backup("error : not renamed : " + path + " -> " + target + " : " + error);
            rename_errors << series[i].name + QStringLiteral(" -> ") + target + QStringLiteral(" : ") + error;
        }
    }

    const QString target_path = backup_folder + newest_name;
    const QString head = ToolsTr::tr("Sauvegarde : le fichier original") + QStringLiteral(" : ") + newest_name;
    const QString message =
        nouveau ? head + QLatin1Char(' ') + ToolsTr::tr("ne peut être déplacé vers le dossier de sauvegarde")
                      + QStringLiteral(" : ") + QLatin1Char('\n') + QStringLiteral("  - ") + backup_folder
                      + QLatin1Char('\n') + QLatin1Char(' ') + error_summary(rename_errors, delete_errors)
                : head + QLatin1Char(' ') + ToolsTr::tr("ne peut être copié vers le dossier de sauvegarde")
                      + QStringLiteral(" : ") + QLatin1Char('\n') + QLatin1Char(' ') + backup_folder
                      + QLatin1Char('\n') + QLatin1Char(' ') + error_summary(rename_errors, delete_errors);
    const auto failed = [&](const QString& details) {
        if (journal)
            undo_backup(*journal);
        critical(problem, message, details);
        return false;
    };

    // The newest copy could be neither renumbered nor trashed: replacing it
    // would lose that backup, so the caller is told instead. A link or a
    // special file there is named as what it is.
    if (entry_exists(target_path)) {
        const QString left = platform::left_as_it_is(target_path);
        return failed(target_path + QStringLiteral(" : ")
                      + (left.isEmpty() ? ToolsTr::tr("la copie de sauvegarde précédente n'a pas pu être mise de côté")
                                        : left));
    }

    // A copy reads the file: a pipe would hang it, and a folder is no file.
    if (!nouveau && !platform::is_regular_file(file_path)) {
        const QString kind = platform::not_regular_file_reason(file_path);
        return failed(file_path + QStringLiteral(" : ") + (kind.isEmpty() ? platform::system_reason(ENOENT) : kind));
    }
    // The copy keeps the time of the version it holds, which is what the
    // restore window shows, and says why it failed as the system does (a full disk).
    QString why;
    const bool done = nouveau ? platform::rename_own_file(file_path, target_path, &why)
                              : platform::copy_file_keeping_time(file_path, target_path, &why);
    if (!done)
        return failed(why);
    if (journal && !nouveau)
        journal->made = target_path;
    return true;
}

}  // namespace

QString backup_folder_in(const QString& folder)
{
    return folder.isEmpty() ? QString() : platform::with_trailing_slash(folder) + backup_folder_name;
}

BackupSeries::BackupSeries(const QString& name, const QString& extension, int count)
    : m_name(name),
      m_extension(extension.isEmpty() || extension.contains(QLatin1Char('.')) ? extension
                                                                                : QLatin1Char('.') + extension),
      m_count(std::max(0, count)),
      m_width(QString::number(m_count).size())
{
}

QString BackupSeries::index_text(qint64 index) const
{
    return QStringLiteral("%1").arg(index, m_width, 10, QLatin1Char('0'));
}

qint64 BackupSeries::index_of_text(const QString& text) const
{
    if (text.size() != m_width)
        return -1;
    qint64 index = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        index = index * 10 + (c.unicode() - '0');
    }
    return index;
}

QString BackupSeries::copy_name(qint64 index) const
{
    if (index < 0)
        return QString();
    if (index == 0)
        return m_name + m_extension;
    return m_name + QStringLiteral(" - ") + index_text(index) + m_extension;
}

qint64 BackupSeries::index_of(const QString& file_name, Qt::CaseSensitivity cs) const
{
    if (file_name.compare(m_name + m_extension, cs) == 0)
        return 0;
    const QString head = m_name + QStringLiteral(" - ");
    if (file_name.size() != head.size() + m_width + m_extension.size() || !file_name.startsWith(head, cs)
        || !file_name.endsWith(m_extension, cs))
        return -1;
    // The newest copy has no number: " - 00" names nothing of the series.
    const qint64 index = index_of_text(file_name.mid(head.size(), m_width));
    return index > 0 ? index : -1;
}

bool make_backup(const QString& chemin_dossier, const QString& fichier, const QString& extension,
                 const QString& dossier_sauvegarde, bool nouveau, int nb_sauvegardes, Notice* problem,
                 platform::FolderRights folder_rights)
{
    return run_backup(chemin_dossier, fichier, extension, dossier_sauvegarde, nouveau, nb_sauvegardes, problem,
                      nullptr, folder_rights);
}

RotatingBackup::RotatingBackup(const QString& chemin_dossier, const QString& fichier, const QString& extension,
                               const QString& dossier_sauvegarde, int nb_sauvegardes)
    : m_folder(chemin_dossier),
      m_file(fichier),
      m_extension(extension),
      m_backup_folder(dossier_sauvegarde),
      m_count(nb_sauvegardes)
{
}

RotatingBackup::~RotatingBackup()
{
    keep();
}

bool RotatingBackup::make(Notice* problem)
{
    undo();
    m_open = run_backup(m_folder, m_file, m_extension, m_backup_folder, false, m_count, problem, &m_journal,
                        platform::FolderRights::AsParent);
    return m_open;
}

void RotatingBackup::keep()
{
    if (!m_open)
        return;
    m_open = false;
    for (const QString& aside : qAsConst(m_journal.set_aside)) {
        QString error;
        if (!trash_aside(aside, &error))
            platform::log_line(
                {"tools", "RotatingBackup", "kept aside, the trash refused it : " + aside + " : " + error});
    }
    m_journal = Journal();
}

void RotatingBackup::undo()
{
    if (!m_open)
        return;
    m_open = false;
    undo_backup(m_journal);
    m_journal = Journal();
}
