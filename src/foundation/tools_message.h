#pragma once
// The program's one message call: a notice, warning, error or question shown
// to the user, with an answer that may be remembered in "warning_setting".
#include <QMessageBox>
#include <QString>
#include <QVariant>

#include <functional>

// The optional arguments of afficher_message.
struct MessageOptions {
    // Key of a question that may be silenced (a key of "warning_setting"); not
    // empty shows the "do not show again" box.
    QString infos;
    // Buttons to show among Ok, No, Save and Cancel (NoButton: decided by the labels).
    QMessageBox::StandardButtons type_bouton = QMessageBox::NoButton;
    // The button that has the focus when the dialog opens.
    QMessageBox::StandardButton defaut_bouton = QMessageBox::NoButton;
    QString bt_ok;     // label of the Ok button
    QString bt_no;     // label of the No button
    QString txt_save;  // label of the Save button, shown only when given
    // Icon choice: the first flag set wins, in this order; none: information.
    bool icone_question = false;
    bool icone_avertissement = false;
    bool icone_critique = false;
    bool icone_valide = false;
    bool icone_sauvegarde = false;
    bool icone_lock = false;
    bool icone_ouvrir = false;
    // Shown in the fold-out area: a list, a mapping or any value as text.
    QVariant details;
    bool afficher_details = false;  // open with the details unfolded
    // The answer remembered when the box is ticked, instead of the pressed one.
    QMessageBox::StandardButton infos_defaut = QMessageBox::NoButton;
};

// Logs the message, returns a remembered answer (Ok, No or Save) of the
// question key without showing anything, else shows the message and returns
// the answer: Ok, No, Save or Cancel (Cancel when closed without a button).
// With a key, the box ticked and an answer other than Cancel, the answer is
// remembered (infos_defaut when it is Ok, No or Save).
QMessageBox::StandardButton afficher_message(const QString& titre, const QString& message,
                                             const MessageOptions& options = {});

// What shows the message and returns the pressed button; sets *check_ticked
// to the state of the "do not show again" box when the button was pressed.
using MessagePresenter = std::function<QMessageBox::StandardButton(
    const QString& titre, const QString& message, const MessageOptions&, bool* check_ticked)>;
// Replaces the presenter; an empty function restores the default one, which
// logs that no dialog is shown and answers the default button (Ok when none).
void set_message_presenter(MessagePresenter presenter);
