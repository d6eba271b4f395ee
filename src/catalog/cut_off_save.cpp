/*
 * Looks for copies that an interrupted in-place save left for a catalog, and lets the user put the
 * newest one back over it. Both public searches run through find_copies, which also deletes the
 * copies of saves that ended whole, so even asking for the plain list can change the disk. The
 * offer then goes one of three ways: a copy in use stops it with a warning, no offered copy ends
 * it silently, and otherwise a question decides. The path it returns is that of a copy still
 * present.
 */
#include "catalog/cut_off_save.h"

#include "foundation/main_datas.h"
#include "foundation/tools_backup.h"
#include "foundation/tools_message.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

struct CutOffSaveTr {
    Q_DECLARE_TR_FUNCTIONS(CatalogDatas)
};

// The step name is fixed, so lines logged while catalog_cut_off_copies runs bear the name of the
// offer too.
void log_cut_off(const QString& text)
{
    platform::log_line({QStringLiteral("cut_off_save"), QStringLiteral("catalog_cut_off_save_offer"), text});
}

}  // namespace

QString cut_off_copy_shown(const QString& copy)
{
    return QStringLiteral("<b>") + copy.toHtmlEscaped() + QStringLiteral("</b>");
}

QString catalog_in_place_folder(const QString& catalog_folder)
{
    return backup_folder_in(catalog_folder);
}

namespace {

// The save and this search must agree on the folder, so both take it from catalog_in_place_folder.
// For "D:/cats/main.cat" the folder handed to it is "D:/cats/".
QString aside_folder_of(const QString& catalog_path)
{
    return catalog_in_place_folder(platform::with_trailing_slash(QFileInfo(catalog_path).path()));
}

}  // namespace

namespace {

// Those of saves cut off once the catalog was whole, or before they touched
// it, go without a question; who may have made a copy is looked up once.
platform::CutOffCopies find_copies(const QString& catalog_path, const QString& aside)
{
    // WholeWrites::Remove makes the search delete as well as look. Its removed, not_removed and
    // left results are only logged here; offered and in_use are for the callers to act on.
    const platform::CutOffCopies found =
        platform::find_cut_off_copies(catalog_path, aside, platform::WholeWrites::Remove);
    // A copy that could not be deleted does not stop the opening: it is logged and the search
    // result is returned all the same.
    if (!found.not_removed.isEmpty())
        log_cut_off(QStringLiteral("error : copy of a save that ended whole not removed : ") + found.not_removed);
    for (const QString& copy : found.removed)
        log_cut_off(QStringLiteral("save cut off once the catalog was whole, or before it was touched : ")
                    + catalog_path + QStringLiteral(" -- copy removed : ") + copy);
    for (const QString& left : found.left)
        log_cut_off(QStringLiteral("left as it is, ") + left);
    return found;
}

void tell_failure(const QString& message, const QString& details)
{
    MessageOptions failed;
    failed.icone_critique = true;
    failed.details = details;
    failed.afficher_details = true;
    afficher_message(application_title, message, failed);
}

}  // namespace

QStringList catalog_cut_off_copies(const QString& catalog_path)
{
    return find_copies(catalog_path, aside_folder_of(catalog_path)).offered;
}

QString catalog_cut_off_save_offer(const QString& catalog_path)
{
    const QString aside = aside_folder_of(catalog_path);
    const platform::CutOffCopies found = find_copies(catalog_path, aside);
    // Tested before the offered copies: while one copy is held elsewhere, no question is asked,
    // even if other copies could be offered.
    if (!found.in_use.isEmpty()) {
        // Another program holds the copy: a save of its own under way, or a reader's lock.
        const QString copy = found.in_use.first();
        log_cut_off(QStringLiteral("save under way elsewhere or copy in use : ") + catalog_path
                    + QStringLiteral(" -- copy : ") + copy);
        MessageOptions told;
        told.icone_avertissement = true;
        told.details = catalog_path;
        afficher_message(application_title,
                         CutOffSaveTr::tr("Une sauvegarde de ce catalogue semble en cours dans un autre programme, ou "
                                          "la copie de sa version précédente, %1, est utilisée par un autre "
                                          "programme : le catalogue peut être incomplet. Rien n'est remis en place ; "
                                          "la question sera posée de nouveau à la prochaine ouverture.")
                             .arg(cut_off_copy_shown(copy)),
                         told);
        return copy;
    }
    if (found.offered.isEmpty())
        return QString();
    // The newest copy holds the version the last save started from.
    const QString copy = found.offered.first();
    log_cut_off(QStringLiteral("save cut off : ") + catalog_path + QStringLiteral(" -- copy : ") + copy);
    MessageOptions question;
    question.icone_question = true;
    question.type_bouton = MessageButton::Ok | MessageButton::No;
    question.defaut_bouton = MessageButton::No;
    question.bt_ok = CutOffSaveTr::tr("Remettre cette version");
    question.bt_no = CutOffSaveTr::tr("Garder le catalogue tel quel");
    question.details = catalog_path;
    const QString message =
        CutOffSaveTr::tr("La dernière sauvegarde de ce catalogue ne s'est pas terminée : il peut être incomplet. Sa "
                         "version précédente est conservée dans %1.")
            .arg(cut_off_copy_shown(copy))
        + QStringLiteral("<br><b>") + CutOffSaveTr::tr("Voulez-vous remettre cette version en place?")
        + QStringLiteral("</b>");
    // Any answer other than Ok leaves both the catalog and the copy untouched, and the returned
    // path tells the caller that the copy is still there.
    if (afficher_message(application_title, message, question) != MessageButton::Ok) {
        log_cut_off(QStringLiteral("copy kept : ") + copy);
        return copy;
    }

    QString error;
    bool in_use = false;
    // The earlier search result goes along with the call. On failure, in_use picks the message: a
    // copy held by another program is announced as a question that will come back, any other
    // failure only says where the copy remains.
    if (!platform::put_back_copy(copy, catalog_path, aside, &error, &in_use, &found)) {
        log_cut_off(QStringLiteral("error : not put back : ") + copy + QStringLiteral(" : ") + error);
        if (in_use)
            tell_failure(CutOffSaveTr::tr("La version précédente du catalogue n'a pas été remise en place : sa copie "
                                          "%1 est utilisée par un autre programme. Le catalogue reste tel quel ; la "
                                          "question sera posée de nouveau à la prochaine ouverture.")
                             .arg(cut_off_copy_shown(copy)),
                         error);
        else
            tell_failure(CutOffSaveTr::tr("La version précédente du catalogue n'a pas été remise en place : elle "
                                          "reste dans %1.")
                             .arg(cut_off_copy_shown(copy)),
                         error);
        return copy;
    }
    // Put back whole, the copy went with it.
    log_cut_off(QStringLiteral("copy put back : ") + copy);
    MessageOptions done;
    done.icone_valide = true;
    done.details = catalog_path;
    afficher_message(application_title, CutOffSaveTr::tr("La version précédente du catalogue a été remise en place."),
                     done);
    return QString();
}
