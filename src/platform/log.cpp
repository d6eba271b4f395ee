#include "platform/log.h"

#include <QRecursiveMutex>
#include <QMutexLocker>

#include <csignal>
#include <cstdio>

namespace platform {

namespace {

LogObserver& observer()
{
    static LogObserver current;
    return current;
}

// Readers may run on worker threads: one line at a time, whole, to the
// output and to the observer.
QRecursiveMutex& log_mutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}

}  // namespace

void set_log_observer(LogObserver function)
{
    const QMutexLocker locker(&log_mutex());
    observer() = std::move(function);
}

void log_line(const QStringList& parts)
{
    const QString text = parts.join(QStringLiteral(" -- "));
    const QByteArray line = text.toUtf8() + '\n';
    const QMutexLocker locker(&log_mutex());
    // A failed line leaves the stream marked; cleared, the next line is tried anew.
    if (std::fwrite(line.constData(), 1, size_t(line.size()), stdout) != size_t(line.size())
        || std::fflush(stdout) != 0)
        std::clearerr(stdout);
    if (observer())
        observer()(text);
}

void log_line(std::initializer_list<QString> parts)
{
    log_line(QStringList(parts));
}

void keep_running_when_output_closes()
{
    // The signal's default action ends the process, unsaved edits with it;
    // ignored, the write fails with EPIPE.
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace platform
