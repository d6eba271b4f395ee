#pragma once
// One log line on standard output per event: the parts joined by " -- ".
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace platform {

// A line that cannot be written (its reader gone, the disk full) is lost
// without a word; the program goes on.
void log_line(std::initializer_list<QString> parts);
void log_line(const QStringList& parts);

// Makes a write to an output whose reader went away (started as
// "quillon | head -1") fail instead of ending the program. Called once at
// start.
void keep_running_when_output_closes();

// Also hands every line to an observer (tests); an empty function removes it.
using LogObserver = std::function<void(const QString& line)>;
void set_log_observer(LogObserver observer);

}  // namespace platform
