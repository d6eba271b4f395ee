/*
 * Takes over the program's conflict questions, file dialogs and screen lookup through provider
 * callbacks, set in constructors and cleared in destructors. Conflict questions and file dialogs
 * are recorded first, then answered from a queue in the order the test filled it. The modal hook
 * works apart from these, by polling with a timer.
 */
#include "support/scripted_dialogs.h"

#include "foundation/widgets/message.h"
#include "foundation/widgets/tools_look.h"
#include "platform/services.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QTimer>
#include <QtTest>

namespace testsupport {

namespace {

void fail(const QString& text)
{
    QTest::qFail(text.toUtf8().constData(), __FILE__, __LINE__);
}

}  // namespace

ScriptedConflicts::ScriptedConflicts()
{
    set_conflict_answer_provider([this](QDialog* dialog) {
        const auto* label = dialog->findChild<QLabel*>(QStringLiteral("message"));
        // Recorded before the queue is checked, so calls() also holds an unanswered question and
        // the failure text below can name it.
        m_calls.append({QString::fromLatin1(dialog->metaObject()->className()), label ? label->text() : QString()});
        if (m_answers.isEmpty()) {
            fail(QStringLiteral("a question with no scripted answer: ") + m_calls.last().dialog);
            return QMessageBox::Cancel;
        }
        return m_answers.dequeue();
    });
}

ScriptedConflicts::~ScriptedConflicts()
{
    // The provider holds this object's address, so it must be gone before the members are.
    set_conflict_answer_provider({});
    if (!m_answers.isEmpty())
        fail(QStringLiteral("%1 scripted question answer(s) not used").arg(m_answers.size()));
}

ScriptedConflicts& ScriptedConflicts::answer(QMessageBox::StandardButton button)
{
    m_answers.enqueue(button);
    return *this;
}

ScriptedFileDialogs::ScriptedFileDialogs()
{
    set_file_dialog_provider([this](const FileDialogRequest& request) {
        m_requests.append(request);
        // Taken while the request is being served; read later, the active popup could be another
        // one. Entries match m_requests by index.
        m_popups.append(QApplication::activePopupWidget());
        if (m_answers.isEmpty()) {
            fail(QStringLiteral("a file dialog with no scripted answer: ") + request.title);
            return QString();
        }
        return m_answers.dequeue();
    });
}

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    set_file_dialog_provider({});
    if (!m_answers.isEmpty())
        fail(QStringLiteral("%1 scripted file dialog answer(s) not used").arg(m_answers.size()));
}

ScriptedFileDialogs& ScriptedFileDialogs::answer(const QString& path)
{
    m_answers.enqueue(path);
    return *this;
}

FixedScreen::FixedScreen(const QRect& available)
{
    // The rectangle is captured by value, so the provider needs nothing from this object.
    set_screen_geometry_provider([available](const QWidget*) { return available; });
}

FixedScreen::~FixedScreen()
{
    set_screen_geometry_provider({});
}

void when_modal_shown(std::function<void(QWidget* dialog)> action, int timeout_ms)
{
    // On the heap because it must outlive this call, which returns before any dialog is seen.
    auto* timer = new QTimer;
    const QDeadlineTimer deadline(timeout_ms);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, action]() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog->isVisible()) {
            // Stopped before the action runs: an action that enters an event loop would otherwise
            // let the timer fire again and act twice. deleteLater is needed because this code runs
            // inside the timer's own signal.
            timer->stop();
            timer->deleteLater();
            action(dialog);
        } else if (deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
            fail(QStringLiteral("no modal dialog was shown"));
        }
    });
    timer->start(10);
}

}  // namespace testsupport
