#pragma once
// The program's one message call: a notice, warning, error or question shown
// to the user, with an answer that may be remembered in "warning_setting".
//
// The call needs no widget: without a dialog installed (install_message_dialog
// of the widget layer) every message is answered by its default button.
//
// An address or file that the desktop could not open (platform::open_url) is
// told through this call too, from the program's start: the file or folder
// by its path, else the address, why, and the opener's own words as details.
#include "foundation/notice.h"

#include <QFlags>
#include <QString>
#include <QVariant>

#include <functional>

// A button of a message and the answer it gives. The values are those of
// Qt's message box buttons, so answers remembered in "warning_setting" keep
// their meaning.
enum class MessageButton : int {
    NoButton = 0x00000000,
    Ok = 0x00000400,
    Save = 0x00000800,
    No = 0x00010000,
    Cancel = 0x00400000,
};
Q_DECLARE_FLAGS(MessageButtons, MessageButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageButtons)

// The optional arguments of afficher_message.
struct MessageOptions {
    // Key of a question that may be silenced (a key of "warning_setting"); not
    // empty shows the "do not show again" box.
    QString infos;
    // Buttons to show among Ok, No, Save and Cancel (NoButton: decided by the labels).
    MessageButtons type_bouton = MessageButton::NoButton;
    // The button that has the focus when the dialog opens.
    MessageButton defaut_bouton = MessageButton::NoButton;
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
    MessageButton infos_defaut = MessageButton::NoButton;
};

// Logs the message, returns a remembered answer (Ok, No or Save) of the
// question key without showing anything, else shows the message and returns
// the answer: Ok, No, Save or Cancel (Cancel when closed without a button).
// With a key, the box ticked and an answer other than Cancel, the answer is
// remembered (infos_defaut when it is Ok, No or Save).
MessageButton afficher_message(const QString& titre, const QString& message,
                                             const MessageOptions& options = {});

// A message asked for on a thread other than the application's, kept for
// the application's thread to show.
struct CollectedMessage {
    QString titre;
    QString message;
    MessageOptions options;
};

// No message is ever shown from a worker thread: there afficher_message
// answers with the default button (Ok when none), remembers nothing, and
// hands the message to the collector of that thread when one is installed.
// A collector installs itself on the thread that makes it, for its lifetime.
class MessageCollector {
public:
    MessageCollector();
    ~MessageCollector();
    MessageCollector(const MessageCollector&) = delete;
    MessageCollector& operator=(const MessageCollector&) = delete;

    QList<CollectedMessage> messages;

private:
    MessageCollector* m_previous = nullptr;
};

// Shows collected messages in their order, on the application's thread.
void show_collected_messages(const QList<CollectedMessage>& messages);

// Shows what a reader, writer or the host data reported: the icon by its
// level (critical, warning, valid or information), its details folded or not.
void show_notice(const Notice& notice);
// Each in turn.
void show_notices(const Notices& notices);

// What shows the message and returns the pressed button; sets *check_ticked
// to the state of the "do not show again" box when the button was pressed.
using MessagePresenter = std::function<MessageButton(
    const QString& titre, const QString& message, const MessageOptions&, bool* check_ticked)>;
// Replaces the presenter; an empty function restores the default one.
void set_message_presenter(MessagePresenter presenter);
// Sets the default presenter (the widget layer installs its dialog); an
// empty function restores the first default: no dialog is shown, the default
// button (Ok when none) answers and a log line tells so.
void set_default_message_presenter(MessagePresenter presenter);
// The first default presenter: answers with the default button (Ok when
// none), ticks nothing and writes a log line.
MessageButton answer_message_by_default(const QString& titre, const QString& message, const MessageOptions& options,
                                        bool* check_ticked);

// True when QUILLON_AUTO_ANSWER asks that every question be answered with
// its default button, for runs without a person.
bool auto_answer_enabled();

// The text with every line that comes back kept once, where it first comes,
// followed by " (× n)": a checker that reports one fault per place gives one
// line per kind of fault. Empty lines are kept as they are.
QString merge_repeated_lines(const QString& text);
// A tooltip that fits on a screen: repeated lines merged, at most max_lines
// lines of at most max_chars characters each; what is cut ends with "…".
QString bounded_tooltip(const QString& text, int max_lines = 20, int max_chars = 200);
