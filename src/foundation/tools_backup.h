#pragma once
// Rotating backups: before a file is overwritten, its previous version becomes
// the newest copy of a numbered series in a backup folder.
#include "foundation/notice.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// Moves (nouveau true) or copies the file "<chemin_dossier><fichier><extension>"
// into dossier_sauvegarde under its own name, after renumbering the older
// copies "<fichier> - <i><extension>" (i from 1, zero-padded to the digits of
// nb_sauvegardes) by their place in the series, so that gaps close, and
// sending those beyond nb_sauvegardes to the trash (a copy the trash refuses
// is kept under its name with a point in front, with a log line). A copy
// whose rename fails keeps its name, with a log line, and is never dropped.
// Only regular files named "<fichier><extension>" and
// "<fichier> - <digits><extension>" belong to the series: a link or a
// special file of such a name is left as it is (a copy that would go where
// it stands fails, naming it). The copy keeps the modification time of the
// file. The extension may come with or without its point, the name with or
// without the extension. Returns true when the file was backed up or does
// not exist; false on missing arguments, a missing folder, a backup folder
// that cannot be created (one level, never through a link), a newest copy
// that could not be moved aside, or a failed move or copy: the reason goes
// into *problem when given, else the user is shown it.
bool make_backup(const QString& chemin_dossier, const QString& fichier, const QString& extension,
                 const QString& dossier_sauvegarde, bool nouveau = true, int nb_sauvegardes = 25,
                 Notice* problem = nullptr);

// A rotating backup copy that the write it protects can take back: made as
// make_backup makes a copy, except that the copies beyond the count are set
// aside (hidden in the backup folder) rather than trashed. keep() then
// trashes them; undo() removes the new copy and gives the series back every
// name it had, so a failed save leaves the backups as they were before it.
// A backup neither kept nor undone is kept when it goes.
class RotatingBackup {
public:
    RotatingBackup(const QString& chemin_dossier, const QString& fichier, const QString& extension,
                   const QString& dossier_sauvegarde, int nb_sauvegardes = 25);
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
