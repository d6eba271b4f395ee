#include "foundation/tools_backup.h"

#include "foundation/main_datas.h"
#include "foundation/tools_message.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

// Takes a backup back: its copy removed, every name given back, newest first.
void undo_backup(const RotatingBackup::Journal& journal)
{
    const auto log = [](const QString& text) { platform::log_line({"tools", "make_backup", text}); };
    if (!journal.made.isEmpty() && platform::is_regular_file(journal.made) && !QFile::remove(journal.made))
        log("error : the copy could not be removed : " + journal.made);
    for (int i = journal.renamed.size() - 1; i >= 0; --i) {
        QString error;
        if (!platform::rename_entry(journal.renamed.at(i).second, journal.renamed.at(i).first, &error))
            log("error : not given back its name : " + journal.renamed.at(i).second + " -> "
                + journal.renamed.at(i).first + " : " + error);
    }
}

// Whether something stands at path, a link itself looked at.
bool entry_exists(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// The rotation and the copy or move of a backup. With a journal, copies
// beyond the count are set aside instead of trashed, every change is noted,
// and a copy that fails gives the series back its names.
bool run_backup(const QString& chemin_dossier, const QString& fichier, const QString& extension,
                const QString& dossier_sauvegarde, bool nouveau, int nb_sauvegardes, Notice* problem,
                RotatingBackup::Journal* journal)
{
    if (chemin_dossier.isEmpty() || fichier.isEmpty() || extension.isEmpty()) {
        critical(problem, ToolsTr::tr("Une erreur est survenue."),
                 QStringLiteral("Missing data : \n") + QStringLiteral("folder_path = ") + chemin_dossier
                     + QStringLiteral("\nfile = ") + fichier + QStringLiteral("\nextension = ") + extension
                     + QLatin1Char('\n'));
        return false;
    }

    const int count = std::max(0, nb_sauvegardes);
    const int width = QString::number(count).size();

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
    const QString file_path = folder + name + ext;
    if (!QFileInfo::exists(file_path)) {
        platform::log_line({"tools", "make_backup", "nothing to back up : " + file_path});
        return true;
    }

    // A link in the backup folder's place would take the copies wherever it points.
    if (QFileInfo(QDir::cleanPath(backup_folder)).isSymLink()) {
        critical(problem, ToolsTr::tr("La création du dossier de sauvegarde a échoué."),
                 backup_folder + QStringLiteral(" : ")
                     + platform::write_target_problem(QDir::cleanPath(backup_folder), platform::WriteTarget::Own));
        return false;
    }
    if (!QFileInfo(backup_folder).isDir()) {
        const QByteArray native = QFile::encodeName(QDir::cleanPath(backup_folder));
        if (::mkdir(native.constData(), 0777) != 0) {
            critical(problem, ToolsTr::tr("La création du dossier de sauvegarde a échoué."),
                     backup_folder + QStringLiteral(" : ") + QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }

    // The series: the newest copy first, then the numbered copies by number.
    // A numbered copy has exactly the series' digits, so other files of the
    // folder ("Cat - Copie.xml", "Cat - 2024.xml" and its own copies) are never touched.
    const QString newest_name = name + ext;
    const QRegularExpression numbered_re(QLatin1Char('^') + QRegularExpression::escape(name + QStringLiteral(" - "))
                                         + QStringLiteral("(\\d{%1})").arg(width) + QRegularExpression::escape(ext)
                                         + QLatin1Char('$'));
    const QDir backup_dir(backup_folder);
    std::vector<Member> numbered;
    bool has_newest = false;
    for (const QString& entry : backup_dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const auto match = numbered_re.match(entry);
        if (entry != newest_name && !match.hasMatch())
            continue;
        // A link or a special file is nobody's backup: it is never moved, trashed or written through.
        const QString left = platform::left_as_it_is(backup_folder + entry);
        if (!left.isEmpty()) {
            platform::log_line({"tools", "make_backup", "left out of the series : " + backup_folder + entry + " : " + left});
            continue;
        }
        if (entry == newest_name)
            has_newest = true;
        else
            numbered.push_back({entry, match.captured(1).toULongLong()});
    }
    std::sort(numbered.begin(), numbered.end(), [](const Member& a, const Member& b) {
        return a.number != b.number ? a.number < b.number : a.name < b.name;
    });
    std::vector<Member> series;
    if (has_newest)
        series.push_back({newest_name, 0});
    series.insert(series.end(), numbered.begin(), numbered.end());

    // Beyond the count a copy goes to the trash, or is set aside under a
    // hidden name when the backup may still be taken back.
    const auto drop = [&](const QString& path, QString* error) {
        if (!journal)
            return platform::move_to_trash(path, error);
        const QString aside = backup_folder + QLatin1Char('.') + QFileInfo(path).fileName();
        // A copy set aside by a save that never ended (the program was
        // stopped) was on its way to the trash: it goes there now.
        if (platform::is_regular_file(aside) && platform::left_as_it_is(aside).isEmpty()
            && !platform::move_to_trash(aside, error)) {
            *error = aside + QStringLiteral(" : ") + *error;
            return false;
        }
        if (!platform::rename_entry(path, aside, error)) {
            *error = path + QStringLiteral(" : ") + *error;
            return false;
        }
        journal->renamed.append({path, aside});
        journal->set_aside.append(aside);
        return true;
    };

    // From the oldest to the newest, so that each new name is free when it is taken.
    QStringList rename_errors;
    QStringList delete_errors;
    bool previous_rename_failed = false;
    for (int i = int(series.size()) - 1; i >= 0; --i) {
        const QString path = backup_folder + series[size_t(i)].name;
        if (i >= count || previous_rename_failed) {
            // Beyond the count, or its new name is still held by the copy whose rename failed.
            QString error;
            if (drop(path, &error)) {
                if (i < count)
                    previous_rename_failed = false;
            } else {
                delete_errors << (error.isEmpty() ? path : error);
            }
            continue;
        }
        const QString target = name + QStringLiteral(" - ") + QStringLiteral("%1").arg(i + 1, width, 10, QLatin1Char('0')) + ext;
        if (series[size_t(i)].name == target)
            continue;
        QString error;
        if (platform::rename_entry(path, backup_folder + target, &error)) {
            if (journal)
                journal->renamed.append({path, backup_folder + target});
        } else {
            rename_errors << series[size_t(i)].name + QStringLiteral(" -> ") + target + QStringLiteral(" : ") + error;
            previous_rename_failed = true;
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
    if (!nouveau && !platform::is_regular_file(file_path))
        return failed(file_path + QStringLiteral(" : not a regular file"));
    const QDateTime modified = QFileInfo(file_path).lastModified();
    // The copy says why it failed as the system does (a full disk).
    QString why;
    const bool done = nouveau ? platform::rename_entry(file_path, target_path, &why)
                              : platform::copy_file_atomic(file_path, target_path, &why, platform::WriteTarget::Own);
    if (!done)
        return failed(why);
    if (journal && !nouveau)
        journal->made = target_path;
    // A copy is dated when it is made; the backup keeps the time of the
    // version it holds, which is what the restore window shows.
    if (!nouveau) {
        QFile copy(target_path);
        if (!copy.open(QIODevice::ReadWrite) || !copy.setFileTime(modified, QFileDevice::FileModificationTime))
            platform::log_line({"tools", "make_backup", "date not kept : " + target_path + " : " + copy.errorString()});
    }
    return true;
}

}  // namespace

bool make_backup(const QString& chemin_dossier, const QString& fichier, const QString& extension,
                 const QString& dossier_sauvegarde, bool nouveau, int nb_sauvegardes, Notice* problem)
{
    return run_backup(chemin_dossier, fichier, extension, dossier_sauvegarde, nouveau, nb_sauvegardes, problem,
                      nullptr);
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
    m_open = run_backup(m_folder, m_file, m_extension, m_backup_folder, false, m_count, problem, &m_journal);
    return m_open;
}

void RotatingBackup::keep()
{
    if (!m_open)
        return;
    m_open = false;
    for (const QString& aside : qAsConst(m_journal.set_aside)) {
        QString error;
        if (!platform::move_to_trash(aside, &error))
            platform::log_line({"tools", "RotatingBackup", "error : kept aside : " + aside + " : " + error});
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
