#include "platform/log.h"

#include <cstdio>

namespace platform {

void log_line(const QStringList& parts)
{
    const QByteArray line = parts.join(QStringLiteral(" -- ")).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void log_line(std::initializer_list<QString> parts)
{
    log_line(QStringList(parts));
}

}  // namespace platform
