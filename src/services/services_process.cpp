#include "services_process.h"

#include "platform/held_file.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QProcess>

namespace {

ProcessLauncher& launcher()
{
    static ProcessLauncher l;
    return l;
}

void set_error(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

bool user_input(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::Gesture:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// While another program runs in this one's stead, what the user does to this
// program's windows (clicks, keys, drops, closing) is dropped. Left waiting,
// as an event loop that excludes user input leaves it, it would all act once
// that program ends: a row selected, the support form opened again.
// Repaints, timers and the program's own events go on.
class UserInputDropper : public QObject {
public:
    UserInputDropper()
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(this);
    }
    ~UserInputDropper() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window system's events only, and the shortcuts a key makes,
        // which reach their actions as the program's own.
        const bool shortcut = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::Shortcut;
        if (!user_input(event->type()) || (!event->spontaneous() && !shortcut))
            return QObject::eventFilter(watched, event);
        // A key taken as handled acts as no shortcut either; a window asked
        // to close stays open.
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        else if (event->type() == QEvent::Close)
            event->ignore();
        return true;
    }
};

}  // namespace

bool start_detached(const QString& program, const QStringList& arguments, QString* error)
{
    platform::log_line({QStringLiteral("services"), QStringLiteral("start_detached"), program});
    if (launcher())
        return launcher()({program, arguments, false, {}}, error);
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!process.startDetached()) {
        set_error(error, process.errorString());
        return false;
    }
    return true;
}

bool start_detached(const QFile& held, const QString& program, const QStringList& arguments, QString* error)
{
    platform::log_line({QStringLiteral("services"), QStringLiteral("start_detached"), program});
    if (launcher())
        return launcher()({program, arguments, false, {}}, error);
    return platform::start_held_program(held, program, arguments, error);
}

bool run_and_wait(const QString& program, const QStringList& arguments, QString* error)
{
    platform::log_line({QStringLiteral("services"), QStringLiteral("run_and_wait"), program});
    const UserInputDropper dropper;
    if (launcher())
        return launcher()({program, arguments, true, {}}, error);
    QProcess process;
    QEventLoop loop;
    bool failed_to_start = false;
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError failure) {
        if (failure == QProcess::FailedToStart) {
            failed_to_start = true;
            loop.quit();
        }
    });
    // The child's output goes where ours goes.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!failed_to_start && process.state() != QProcess::NotRunning)
        loop.exec();
    if (failed_to_start || process.error() == QProcess::FailedToStart) {
        set_error(error, process.errorString());
        return false;
    }
    return true;
}

bool start_watched(const QString& program, const QStringList& arguments, QObject* context,
                   std::function<void(int exit_code)> ended, QString* error)
{
    platform::log_line({QStringLiteral("services"), QStringLiteral("start_watched"), program});
    if (launcher())
        return launcher()({program, arguments, false, std::move(ended)}, error);
    // No parent: a form that closes first must not take the program with it.
    auto* process = new QProcess();
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted()) {
        set_error(error, process->errorString());
        delete process;
        return false;
    }
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     &QObject::deleteLater);
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), context,
                     [ended](int code, QProcess::ExitStatus status) {
                         if (ended)
                             ended(status == QProcess::CrashExit ? -1 : code);
                     });
    return true;
}

void set_process_launcher(ProcessLauncher l)
{
    launcher() = std::move(l);
}
