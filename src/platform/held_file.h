#pragma once
// A file the program holds open after checking it: what is done to it goes
// through its descriptor, so that whatever its name leads to by then (a
// link put in its place while a question was open) is never touched.
#include <QFile>
#include <QString>
#include <QStringList>

namespace platform {

// Lets the owner read and run the regular file held open in file (its
// mode gains u+rx). False with the system's reason in *error.
bool allow_owner_to_run(const QFile& file, QString* error = nullptr);

// Whether path still names, without a link, the very file held open in file.
bool still_names(const QString& path, const QFile& file);

// Starts the regular file held open in file, opened as path, as a program
// of its own with the arguments, from its descriptor: the file checked is
// the one run, whatever path leads to by then. It is not waited for and goes
// on after this process ends. A script ("#!") reads itself through the
// descriptor, which it keeps open. False with path and the system's reason
// in *error when it could not be started.
bool start_held_program(const QFile& file, const QString& path, const QStringList& arguments,
                        QString* error = nullptr);

}  // namespace platform
