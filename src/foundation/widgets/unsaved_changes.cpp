/*
 * Asks what to do with unsaved changes when a window closes, and reports a write that failed, both
 * through afficher_message under the window's own title.
 */
#include "foundation/widgets/unsaved_changes.h"

#include "foundation/tools_message.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

struct UnsavedChangesTr {
    Q_DECLARE_TR_FUNCTIONS(UnsavedChanges)
};

}  // namespace

CloseChoice ask_save_on_close(QWidget* window, const std::function<bool()>& save)
{
    MessageOptions options;
    options.type_bouton = MessageButton::Ok | MessageButton::No;
    options.defaut_bouton = MessageButton::Ok;
    options.icone_sauvegarde = true;
    const MessageButton answer = afficher_message(
        window->windowTitle(), UnsavedChangesTr::tr("Voulez-vous enregistrer les modifications?"), options);
    // The message dialog answers Cancel when it is closed without a button, so dismissing the
    // question keeps the window open.
    if (answer == MessageButton::Cancel)
        return CloseChoice::stay;
    if (answer != MessageButton::Ok)
        return CloseChoice::discarded;
    // A save that returns false gives stay, so the changes are not lost with the window.
    return save() ? CloseChoice::saved : CloseChoice::stay;
}

void show_changes_not_saved(QWidget* window, const QString& reason)
{
    MessageOptions options;
    options.icone_critique = true;
    options.details =
        reason + QLatin1Char(' ') + UnsavedChangesTr::tr("Les modifications restent dans la fenêtre.");
    afficher_message(window->windowTitle(), UnsavedChangesTr::tr("Une erreur est survenue."), options);
}
