#include "platform/log.h"

#include <QRecursiveMutex>
#include <QMutexLocker>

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
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    if (observer())
        observer()(text);
}

void log_line(std::initializer_list<QString> parts)
{
    log_line(QStringList(parts));
}

}  // namespace platform
