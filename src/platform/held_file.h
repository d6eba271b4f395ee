#pragma once
// A file the program holds open after checking it: what is done to it goes
// through its descriptor, so that whatever its name leads to by then (a
// link put in its place while a question was open) is never touched.
#include <QFile>
#include <QString>

namespace platform {

// Lets the owner read and run the regular file held open in file (its
// mode gains u+rx). False with the system's reason in *error.
bool allow_owner_to_run(const QFile& file, QString* error = nullptr);

// Whether path still names, without a link, the very file held open in file.
bool still_names(const QString& path, const QFile& file);

}  // namespace platform
