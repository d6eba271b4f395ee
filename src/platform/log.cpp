#include "platform/log.h"

#include <cstdio>

namespace platform {

namespace {

LogObserver& observer()
{
    static LogObserver current;
    return current;
}

}  // namespace

void set_log_observer(LogObserver function)
{
    observer() = std::move(function);
}

void log_line(const QStringList& parts)
{
    const QString text = parts.join(QStringLiteral(" -- "));
    const QByteArray line = text.toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    if (observer())
        observer()(text);
}

void log_line(std::initializer_list<QString> parts)
{
    log_line(QStringList(parts));
}

}  // namespace platform
