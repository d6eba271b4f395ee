#pragma once
// The program's one message call: a notice, warning, error or question shown
// to the user, with an answer that may be remembered in "warning_setting".
#include "foundation/notice.h"

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QVariant>

#include <functional>

class QCloseEvent;
class Ui_Message;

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
// The short name used all over the program.
inline QMessageBox::StandardButton msg(const QString& titre, const QString& message,
                                       const MessageOptions& options = {})
{
    return afficher_message(titre, message, options);
}

// Shows what a reader, writer or the host data reported: the icon by its
// level (critical, warning, valid or information), its details folded or not.
void show_notice(const Notice& notice);
// Each in turn.
void show_notices(const Notices& notices);

// What shows the message and returns the pressed button; sets *check_ticked
// to the state of the "do not show again" box when the button was pressed.
using MessagePresenter = std::function<QMessageBox::StandardButton(
    const QString& titre, const QString& message, const MessageOptions&, bool* check_ticked)>;
// Replaces the presenter; an empty function restores the default one: the
// dialog WidgetMessage. With the environment variable QUILLON_AUTO_ANSWER=1,
// or without a widget application, no dialog is shown: the default button
// (Ok when none) answers and a log line tells so.
void set_message_presenter(MessagePresenter presenter);

// True when QUILLON_AUTO_ANSWER asks that every question be answered with
// its default button, for runs without a person.
bool auto_answer_enabled();

// The program's message dialog. show_message fills it from the options, runs
// it modally and leaves the answer in reponse (Ok, No, Save or Cancel) and the
// state of the "do not show again" box in check.
class WidgetMessage : public QDialog {
    Q_OBJECT
public:
    explicit WidgetMessage(QWidget* parent = nullptr);
    ~WidgetMessage() override;

    void show_message(const QString& titre, const QString& message, const MessageOptions& options = {});
    // Fills the dialog as show_message does, without running it.
    void prepare_message(const QString& titre, const QString& message, const MessageOptions& options = {});

    void gestion_icone(const MessageOptions& options);
    void gestions_boutons(QMessageBox::StandardButtons type_bouton, QMessageBox::StandardButton defaut_bouton,
                          const QString& bt_oui, const QString& bt_non, const QString& txt_save);
    void gestion_checkbox(const QString& infos);
    void gestion_details(const QVariant& details, bool afficher_details);
    void gestion_deplier();
    // The text shown for details: list entries numbered "<i> ==> <entry>",
    // mapping entries "<key> ==> <value>", one a line; other values as text.
    static QString details_text(const QVariant& details);

    // The icon resource chosen by the first icon flag set (information when none).
    static QString icon_path(const MessageOptions& options);

    QMessageBox::StandardButton reponse = QMessageBox::Cancel;
    bool check = false;
    bool save = false;
    bool deplier_actif = false;
    Ui_Message* ui = nullptr;

public Q_SLOTS:
    void bouton_oui_clicked();
    void bouton_non_clicked();
    void bouton_save_clicked();
    void bouton_annuler_clicked();
    void message_copy();
    // Asks for a file and writes the details' plain text there; a failed
    // write only writes a log line and the dialog stays open.
    void message_save();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void answer(QMessageBox::StandardButton button);
};
