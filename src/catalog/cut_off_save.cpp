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

void log_cut_off(const QString& text)
{
    platform::log_line({QStringLiteral("cut_off_save"), QStringLiteral("catalog_cut_off_save_offer"), text});
}

}  // namespace

QString catalog_in_place_folder(const QString& catalog_folder)
{
    return backup_folder_in(catalog_folder);
}

namespace {

QString aside_folder_of(const QString& catalog_path)
{
    return catalog_in_place_folder(platform::with_trailing_slash(QFileInfo(catalog_path).path()));
}

}  // namespace

QStringList catalog_cut_off_copies(const QString& catalog_path)
{
    const QString aside = aside_folder_of(catalog_path);
    // A save cut off once the catalog was whole: its copy is no version to offer.
    QStringList removed;
    QString error;
    if (!platform::remove_copies_of_whole_writes(catalog_path, aside, &removed, &error))
        log_cut_off(QStringLiteral("error : copy of a save that ended whole not removed : ") + error);
    for (const QString& copy : qAsConst(removed))
        log_cut_off(QStringLiteral("save cut off once the catalog was whole : ") + catalog_path
                    + QStringLiteral(" -- copy removed : ") + copy);
    return platform::cut_off_copies(catalog_path, aside);
}

bool catalog_cut_off_save_offer(const QString& catalog_path)
{
    const QString aside = aside_folder_of(catalog_path);
    const QStringList copies = catalog_cut_off_copies(catalog_path);
    if (copies.isEmpty())
        return false;
    // The newest copy holds the version the last save started from.
    const QString copy = copies.first();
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
            .arg(copy.toHtmlEscaped())
        + QStringLiteral("<br><b>") + CutOffSaveTr::tr("Voulez-vous remettre cette version en place?")
        + QStringLiteral("</b>");
    if (afficher_message(application_title, message, question) != MessageButton::Ok) {
        log_cut_off(QStringLiteral("copy kept : ") + copy);
        return false;
    }

    QString error;
    if (!platform::put_back_copy(copy, catalog_path, aside, &error)) {
        log_cut_off(QStringLiteral("error : not put back : ") + copy + QStringLiteral(" : ") + error);
        MessageOptions failed;
        failed.icone_critique = true;
        failed.details = error;
        failed.afficher_details = true;
        afficher_message(application_title,
                         CutOffSaveTr::tr("La version précédente du catalogue n'a pas été remise en place : elle "
                                          "reste dans %1.")
                             .arg(copy),
                         failed);
        return false;
    }
    // Put back whole, the copy went with it.
    log_cut_off(QStringLiteral("copy put back : ") + copy);
    MessageOptions done;
    done.icone_valide = true;
    done.details = catalog_path;
    afficher_message(application_title, CutOffSaveTr::tr("La version précédente du catalogue a été remise en place."),
                     done);
    return true;
}
