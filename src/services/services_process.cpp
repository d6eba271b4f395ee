#include "services_process.h"

#include "platform/log.h"

#include <QEventLoop>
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

}  // namespace

bool start_detached(const QString& program, const QStringList& arguments, QString* error)
{
    platform::log_line({QStringLiteral("services"), QStringLiteral("start_detached"), program});
    if (launcher())
        return launcher()({program, arguments, false}, error);
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!process.startDetached()) {
        set_error(error, process.errorString());
        return false;
    }
    return true;
}

bool run_and_wait(const QString& program, const QStringList& arguments, QString* error)
{
    platform::log_line({QStringLiteral("services"), QStringLiteral("run_and_wait"), program});
    if (launcher())
        return launcher()({program, arguments, true}, error);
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
        loop.exec(QEventLoop::ExcludeUserInputEvents);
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
