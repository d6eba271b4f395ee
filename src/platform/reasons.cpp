/*
 * Turns an error number, or a file size and its limit, into a sentence for the user. The known
 * numbers sit in a constant table of source texts, which go through tr when a reason is asked for,
 * not when the table is built. A number the table lacks is handed to Qt's qt_error_string. Neither
 * function reads errno itself, so the number must be kept by the caller before another call can
 * change it.
 */
#include "platform/reasons.h"

#include "platform/translation.h"

#include <cerrno>

namespace platform {

namespace {

struct Reason {
    int code;
    const char* text;
};

// The errors a file call of the program's can meet.
const Reason reasons[] = {
    {EACCES, QT_TRANSLATE_NOOP("platform", "permission refusée")},
    {EPERM, QT_TRANSLATE_NOOP("platform", "opération non permise")},
    {ENOENT, QT_TRANSLATE_NOOP("platform", "aucun fichier ou dossier de ce nom")},
    {EEXIST, QT_TRANSLATE_NOOP("platform", "le fichier existe déjà")},
    {EISDIR, QT_TRANSLATE_NOOP("platform", "c'est un dossier")},
    {ENOTDIR, QT_TRANSLATE_NOOP("platform", "ce n'est pas un dossier")},
    {ENOTEMPTY, QT_TRANSLATE_NOOP("platform", "le dossier n'est pas vide")},
    {EROFS, QT_TRANSLATE_NOOP("platform", "système de fichiers en lecture seule")},
    {ENOSPC, QT_TRANSLATE_NOOP("platform", "plus de place sur le disque")},
    {EDQUOT, QT_TRANSLATE_NOOP("platform", "quota de disque dépassé")},
    {EFBIG, QT_TRANSLATE_NOOP("platform", "fichier trop volumineux")},
    {ELOOP, QT_TRANSLATE_NOOP("platform", "trop de niveaux de liens symboliques")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("platform", "nom de fichier trop long")},
    {EXDEV, QT_TRANSLATE_NOOP("platform", "déplacement entre deux systèmes de fichiers impossible")},
    {EBUSY, QT_TRANSLATE_NOOP("platform", "ressource occupée")},
    {ETXTBSY, QT_TRANSLATE_NOOP("platform", "fichier en cours d'exécution")},
    {EMFILE, QT_TRANSLATE_NOOP("platform", "trop de fichiers ouverts")},
    {ENFILE, QT_TRANSLATE_NOOP("platform", "trop de fichiers ouverts dans le système")},
    {EIO, QT_TRANSLATE_NOOP("platform", "erreur d'entrée-sortie")},
    {EBADF, QT_TRANSLATE_NOOP("platform", "descripteur de fichier non valide")},
    {EINVAL, QT_TRANSLATE_NOOP("platform", "argument non valide")},
    {ENXIO, QT_TRANSLATE_NOOP("platform", "périphérique ou adresse introuvable")},
    {ENODEV, QT_TRANSLATE_NOOP("platform", "aucun périphérique de ce type")},
    {EAGAIN, QT_TRANSLATE_NOOP("platform", "ressource temporairement indisponible")},
    {ENOMEM, QT_TRANSLATE_NOOP("platform", "mémoire insuffisante")},
    {EINTR, QT_TRANSLATE_NOOP("platform", "appel système interrompu")},
    {EOPNOTSUPP, QT_TRANSLATE_NOOP("platform", "opération non prise en charge")},
    {ENOSYS, QT_TRANSLATE_NOOP("platform", "fonction non prise en charge")},
    {EOVERFLOW, QT_TRANSLATE_NOOP("platform", "valeur trop grande pour son type")},
};

}  // namespace

QString system_reason(int code)
{
    // The first matching row wins. Unlike a switch, a table also accepts two names for one number,
    // so a platform on which two of these constants are equal still compiles and uses the earlier
    // text.
    for (const Reason& reason : reasons) {
        if (reason.code == code)
            return tr(reason.text);
    }
    return qt_error_string(code);
}

QString too_large_reason(qint64 size, qint64 max_bytes)
{
    // No comparison is made here; both numbers are only inserted as plain byte counts. A size of
    // 2048 with a limit of 1024 ends in "2048 octets, au plus 1024".
    return tr("le fichier est trop volumineux : %1 octets, au plus %2").arg(size).arg(max_bytes);
}

}  // namespace platform
