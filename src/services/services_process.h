#pragma once
// Starting other programs: always a program and its argument list, never a
// command line for a shell. Tests replace the launcher and record the calls.
#include <QString>
#include <QStringList>

#include <functional>

class QFile;
class QObject;

struct ProcessCall {
    QString program;
    QStringList arguments;
    bool wait = false;  // true: run_and_wait, false: start_detached or start_watched
    // start_watched only: called once the program has ended, with its exit
    // code (-1 when it crashed).
    std::function<void(int exit_code)> ended;
};

// Starts the program without waiting for it. False when it could not be
// started, with the system's reason in *error.
bool start_detached(const QString& program, const QStringList& arguments, QString* error = nullptr);
// The same for the program at path that the caller checked and holds open
// in held: it is started from what was checked (platform::start_held_program),
// never by its name again.
bool start_detached(const QFile& held, const QString& program, const QStringList& arguments,
                    QString* error = nullptr);
// Runs the program and returns when it has ended; meanwhile the event loop
// runs, so windows still repaint, and the user's input to this program's
// windows is dropped, not kept for afterwards. False when it could not be
// started, with the reason in *error.
bool run_and_wait(const QString& program, const QStringList& arguments, QString* error = nullptr);

// Starts the program and calls ended with its exit code once it has ended
// (-1 for a crash), while context lives. A program still running when this
// process ends goes on running. False when it could not be started, with the
// system's reason in *error; ended is then never called.
bool start_watched(const QString& program, const QStringList& arguments, QObject* context,
                   std::function<void(int exit_code)> ended, QString* error = nullptr);

// Replaces the launcher; an empty function restores QProcess.
using ProcessLauncher = std::function<bool(const ProcessCall& call, QString* error)>;
void set_process_launcher(ProcessLauncher launcher);
