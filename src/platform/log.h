#pragma once
// One log line on standard output per event: the parts joined by " -- ".
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace platform {

void log_line(std::initializer_list<QString> parts);
void log_line(const QStringList& parts);

// Also hands every line to an observer (tests); an empty function removes it.
using LogObserver = std::function<void(const QString& line)>;
void set_log_observer(LogObserver observer);

}  // namespace platform
