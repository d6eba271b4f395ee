/*
 * Replaces the program's message presenter and its URL opener with callbacks that record what they
 * are given. Messages take their button and tick from a queue, first in, first out; the opener
 * gives every URL the same result.
 */
#include "support/scripted_messages.h"

#include "platform/services.h"

#include <QtTest>

namespace testsupport {

namespace {

void fail(const QString& text)
{
    QTest::qFail(text.toUtf8().constData(), __FILE__, __LINE__);
}

}  // namespace

ScriptedMessages::ScriptedMessages()
{
    set_message_presenter([this](const QString& titre, const QString& message, const MessageOptions& options,
                                 bool* check) {
        m_calls.append({titre, message, options});
        if (m_answers.isEmpty()) {
            // Cancel with the box unticked lets the program go on after the failure is noted.
            fail(QStringLiteral("a message with no scripted answer: ") + message);
            *check = false;
            return MessageButton::Cancel;
        }
        const auto next = m_answers.dequeue();
        *check = next.second;
        return next.first;
    });
}

ScriptedMessages::~ScriptedMessages()
{
    // Cleared first, since the callback writes to members about to be destroyed.
    set_message_presenter({});
    if (!m_answers.isEmpty())
        fail(QStringLiteral("%1 scripted message answer(s) not used").arg(m_answers.size()));
}

ScriptedMessages& ScriptedMessages::answer(MessageButton button, bool ticked)
{
    m_answers.enqueue({button, ticked});
    return *this;
}

RecordingOpener::RecordingOpener(bool succeed)
{
    // The result is copied into the callback, but the URLs go to this object's list.
    platform::set_url_opener([this, succeed](const QUrl& url) {
        m_urls.append(url);
        return succeed;
    });
}

RecordingOpener::~RecordingOpener()
{
    platform::set_url_opener({});
}

}  // namespace testsupport
