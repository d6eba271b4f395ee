#pragma once
// Stand-ins for the person in front of the program that need no widget:
// scripted answers to messages and a recording desktop opener.
//
// Make each object local to one test function: it installs itself when made,
// restores the real behaviour when destroyed, and fails the running test for
// a question nobody scripted and for answers left unused.
#include "foundation/tools_message.h"

#include <QList>
#include <QPair>
#include <QQueue>
#include <QStringList>
#include <QUrl>

namespace testsupport {

// Answers afficher_message.
class ScriptedMessages {
public:
    struct Call {
        QString titre;
        QString message;
        MessageOptions options;
    };

    ScriptedMessages();
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    // Queues the answer to the next message shown, with the state of its
    // "do not show again" box.
    ScriptedMessages& answer(MessageButton button, bool ticked = false);
    // Every message shown, in order (remembered answers show nothing).
    const QList<Call>& calls() const { return m_calls; }
    int pending() const { return m_answers.size(); }

private:
    QQueue<QPair<MessageButton, bool>> m_answers;
    QList<Call> m_calls;
};

// Records what is handed to the desktop's opener instead of opening it.
class RecordingOpener {
public:
    explicit RecordingOpener(bool succeed = true);
    ~RecordingOpener();
    const QList<QUrl>& urls() const { return m_urls; }

private:
    QList<QUrl> m_urls;
};

}  // namespace testsupport
