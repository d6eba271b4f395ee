#pragma once
// Rotating backups: before a file is overwritten, its previous version becomes
// the newest copy of a numbered series in a backup folder.
#include "foundation/notice.h"

#include <QString>

// Moves (nouveau true) or copies the file "<chemin_dossier><fichier><extension>"
// into dossier_sauvegarde under its own name, after renumbering the older
// copies "<fichier> - <i><extension>" (i from 1, zero-padded to the digits of
// nb_sauvegardes) and sending those beyond nb_sauvegardes to the trash. Only
// "<fichier><extension>" and "<fichier> - <digits><extension>" belong to the
// series. The extension may come with or without its point, the name with or
// without the extension. Returns true when the file was backed up or does not
// exist; false on missing arguments, a missing folder, a backup folder that
// cannot be created, a newest copy that could not be moved aside, or a failed
// move or copy: the reason goes into *problem when given, else the user is
// shown it.
bool make_backup(const QString& chemin_dossier, const QString& fichier, const QString& extension,
                 const QString& dossier_sauvegarde, bool nouveau = true, int nb_sauvegardes = 25,
                 Notice* problem = nullptr);
