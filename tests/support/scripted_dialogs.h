#pragma once
// Stand-ins for the person in front of the program in the windows: scripted
// answers to conflict questions and file dialogs, a fixed screen, and a hook
// that acts on the next modal dialog (with those of scripted_messages.h).
//
// Make each object local to one test function: it installs itself when made,
// restores the real behaviour when destroyed, and fails the running test for
// a question nobody scripted and for answers left unused.
#include "foundation/widgets/tools_dialogs.h"
#include "support/scripted_messages.h"

#include <QList>
#include <QMessageBox>
#include <QQueue>
#include <QRect>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

namespace testsupport {

// Answers MessageExisting, MessageChildren and MessageLocation.
class ScriptedConflicts {
public:
    struct Call {
        QString dialog;   // the dialog's class: "MessageExisting", ...
        QString message;  // the text of its message label
    };

    ScriptedConflicts();
    ~ScriptedConflicts();
    ScriptedConflicts(const ScriptedConflicts&) = delete;
    ScriptedConflicts& operator=(const ScriptedConflicts&) = delete;

    ScriptedConflicts& answer(QMessageBox::StandardButton button);
    const QList<Call>& calls() const { return m_calls; }
    int pending() const { return m_answers.size(); }

private:
    QQueue<QMessageBox::StandardButton> m_answers;
    QList<Call> m_calls;
};

// Answers the file and folder dialogs.
class ScriptedFileDialogs {
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs();
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    // Queues the path chosen in the next dialog; an empty text cancels it.
    ScriptedFileDialogs& answer(const QString& path);
    const QList<FileDialogRequest>& requests() const { return m_requests; }
    // The popup that held the input while each dialog ran (none: null).
    const QList<QWidget*>& popups() const { return m_popups; }
    int pending() const { return m_answers.size(); }

private:
    QQueue<QString> m_answers;
    QList<FileDialogRequest> m_requests;
    QList<QWidget*> m_popups;
};

// Every widget is on one screen with this available area.
class FixedScreen {
public:
    explicit FixedScreen(const QRect& available);
    ~FixedScreen();
};

// Runs action on the next modal dialog that shows (polled from the event
// loop), e.g. to press its buttons; fails the running test when none shows
// within timeout_ms.
void when_modal_shown(std::function<void(QWidget* dialog)> action, int timeout_ms = 5000);

}  // namespace testsupport
