#pragma once
// One log line on standard output per event: the parts joined by " -- ".
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace platform {

void log_line(std::initializer_list<QString> parts);
void log_line(const QStringList& parts);

}  // namespace platform
