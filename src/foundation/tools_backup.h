#pragma once
// Rotating backups: before a file is overwritten, its previous version becomes
// the newest copy of a numbered series in a backup folder.
#include "foundation/notice.h"
#include "platform/atomic_file.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// Where every rotating series of the program lies: the folder "backup/"
// beside the file it keeps (a catalog, a side file in the catalog's settings
// folder, a settings file, the order file, an exported list).
inline const QString backup_folder_name = QStringLiteral("backup/");
// Numbered copies a series keeps: a catalog and its side files, the order
// file, an exported attribute list, a project's replaced catalog files...
inline constexpr int backup_copies = 25;
// ... and a file of the settings store (the room favourites among them).
inline constexpr int settings_backup_copies = 5;

// "<folder>backup/"; empty for an empty folder.
QString backup_folder_in(const QString& folder);

// The names of a file's rotating series: the newest copy keeps the file's
// own name "<name><extension>" (index 0), the older ones are
// "<name> - <index><extension>", the index from 1, zero-padded to the digits
// of the count ("01" to "25" for 25 copies, "1" to "5" for 5). Whoever makes,
// lists or restores a copy takes its name from here.
class BackupSeries {
public:
    // The name without the extension, the extension with or without its
    // point. A count below 0 counts as 0.
    BackupSeries(const QString& name, const QString& extension, int count = backup_copies);

    int count() const { return m_count; }
    // The index as the names write it: "00", "01", ... for 25 copies.
    QString index_text(qint64 index) const;
    // The index a text writes in that form: the count's digits exactly, ASCII
    // only; -1 for any other text.
    qint64 index_of_text(const QString& text) const;
    // The copy of an index: the newest for 0; empty for a negative index.
    QString copy_name(qint64 index) const;
    // The index of a file name of the series: 0 for the newest copy, the
    // number of a numbered copy (1 and more, beyond the count included); -1
    // for any other name: other digits, a number 0, "<name> - Copie", a
    // series of another file. Case insensitive compares names as Windows does.
    qint64 index_of(const QString& file_name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;

private:
    QString m_name;
    QString m_extension;
    int m_count;
    int m_width;
};

// Moves (nouveau true) or copies the file "<chemin_dossier><fichier><extension>"
// into dossier_sauvegarde under its own name, after renumbering the older
// copies "<fichier> - <i><extension>" (i from 1, zero-padded to the digits of
// nb_sauvegardes) by their place in the series, so that gaps close, and
// sending those beyond nb_sauvegardes to the trash (a copy the trash refuses
// is kept under its name with a point in front, with a log line). A copy
// whose rename fails keeps its name, with a log line, and is never dropped.
// Only regular files that BackupSeries names (case sensitive) belong to the
// series: a link or a special file of such a name is left as it is (a copy that would go where
// it stands fails, naming it). The copy keeps the modification time of the
// file. The extension may come with or without its point, the name with or
// without the extension. Returns true when the file was backed up or does
// not exist; false on missing arguments, a missing folder, a backup folder
// that cannot be created (one level, never through a link), a newest copy
// that could not be moved aside, or a failed move or copy: the reason goes
// into *problem when given, else the user is shown it. A backup folder made
// gives every user what the file's folder gives them, so that every writer
// of the file backs it up in turn; the program's own settings take
// FolderRights::Umask.
bool make_backup(const QString& chemin_dossier, const QString& fichier, const QString& extension,
                 const QString& dossier_sauvegarde, bool nouveau = true, int nb_sauvegardes = backup_copies,
                 Notice* problem = nullptr, platform::FolderRights folder_rights = platform::FolderRights::AsParent);

// A rotating backup copy that the write it protects can take back: made as
// make_backup makes a copy, except that the copies beyond the count are set
// aside (hidden in the backup folder) rather than trashed. keep() then
// trashes them under the names they had in the series; undo() removes the
// new copy and gives the series back every name it had, so a failed save
// leaves the backups as they were before it.
// A backup neither kept nor undone is kept when it goes.
class RotatingBackup {
public:
    RotatingBackup(const QString& chemin_dossier, const QString& fichier, const QString& extension,
                   const QString& dossier_sauvegarde, int nb_sauvegardes = backup_copies);
    ~RotatingBackup();
    RotatingBackup(const RotatingBackup&) = delete;
    RotatingBackup& operator=(const RotatingBackup&) = delete;

    // As make_backup with a copy; a copy that fails undoes the renumbering.
    bool make(Notice* problem = nullptr);
    void keep();
    void undo();

    // What a backup changed, in order, so that it can be taken back.
    struct Journal {
        QVector<QPair<QString, QString>> renamed;  // (from, to), the copies set aside included
        QStringList set_aside;                     // hidden names of the copies beyond the count
        QString made;                              // the new copy
    };

private:
    QString m_folder;
    QString m_file;
    QString m_extension;
    QString m_backup_folder;
    int m_count;
    Journal m_journal;
    bool m_open = false;
};
