/*
 * Edits one tab's title and icon in a working copy that reaches the owner through report() alone.
 * popup_setup must run before popup_open, since the checks and the icon display use the form's
 * parts it stores. While open, ancien_titre and icone_actuel hold the state of the edit;
 * closeEvent clears both, so anything that reads them has to run before the close.
 */
#include "attribute_sets/tab_title_popup.h"

#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_files.h"
#include "foundation/widgets/popup_aside.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/widgets/tools_look.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>

TabTitlePopup::TabTitlePopup(QWidget* parent, TectoraDatas* tectora_datas)
    : QWidget(parent, Qt::Popup), tectora(tectora_datas)
{
}

// Calls the pure virtual closed_tooltip, so it cannot move into the constructor.
void TabTitlePopup::popup_setup(QAbstractButton* icon, QAbstractButton* clear, QLineEdit* title,
                                QAbstractButton* save, QAbstractButton* quit)
{
    m_icon = icon;
    m_title = title;
    m_save = save;
    m_title->setToolTip(closed_tooltip());
    // textEdited follows typing and not setText, so filling the field in popup_open starts no
    // check.
    connect(m_title, &QLineEdit::textEdited, this, [this]() { verification(); });
    connect(icon, &QAbstractButton::clicked, this, &TabTitlePopup::choisir_icone);
    connect(clear, &QAbstractButton::clicked, this, &TabTitlePopup::supprimer_icone);
    connect(save, &QAbstractButton::clicked, this, &TabTitlePopup::enregistrer);
    connect(quit, &QAbstractButton::clicked, this, &QWidget::close);
}

void TabTitlePopup::popup_open(const QString& title, const QString& icon)
{
    ancien_titre = title;
    icone_actuel = icon;
    m_title->setText(title);
    show_icon();
    show();
    // After show(): a popup whose hidden_accepts is true skips the check while it is not visible.
    verification();
    m_title->selectAll();
    m_title->setFocus();
}

bool TabTitlePopup::verification()
{
    if (hidden_accepts() && !isVisible())
        return true;
    const QString text = m_title->text();
    QString look = look_refused();
    // An unchanged title is accepted without asking title_refusal, so an edit of the icon alone
    // can be saved.
    const QString refusal = text == ancien_titre ? QString() : title_refusal(text, &look);
    const bool accepted = refusal.isEmpty();
    m_title->setStyleSheet(accepted ? look_accepted() : look);
    m_save->setToolTip(refusal);
    m_save->setEnabled(accepted);
    return accepted;
}

void TabTitlePopup::choisir_icone()
{
    // Makes closeEvent refuse to close until the dialog has returned.
    choix_icone_actif = true;
    const FileFilters filters = {{image_filter_title(), {QStringLiteral(".png"), QStringLiteral(".jpg")}}};
    QString chosen;
    {
        const PopupAside aside(this);
        chosen = browser_file(aside.dialog_parent(), application_title, filters,
                              {app_setting_file, QStringLiteral("path_icons")}, icon_dialog_shortcuts(),
                              icon_dialog_start(), QString(), find_filename(icone_actuel, true), false);
    }
    choix_icone_actif = false;
    if (chosen.isEmpty())
        return;
    icone_actuel = chosen;
    show_icon();
}

void TabTitlePopup::supprimer_icone()
{
    icone_actuel.clear();
    show_icon();
}

void TabTitlePopup::enregistrer()
{
    // Enter and Return come here even while the save button is disabled, so the title is checked
    // again.
    if (!verification())
        return;
    // Before close(), which empties the old title and the icon.
    report();
    close();
}

void TabTitlePopup::show_icon()
{
    m_icon->setIcon(icone_actuel.isEmpty() ? QIcon() : get_icon(icone_actuel));
}

void TabTitlePopup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        enregistrer();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TabTitlePopup::closeEvent(QCloseEvent* event)
{
    if (choix_icone_actif) {
        // The popup stays behind the icon dialog.
        event->ignore();
        return;
    }
    ancien_titre.clear();
    icone_actuel.clear();
    m_title->setStyleSheet(look_closed());
    m_title->setToolTip(closed_tooltip());
    QWidget::closeEvent(event);
}
