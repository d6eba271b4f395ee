#pragma once
// Path conventions of the program on this platform: Qt paths with "/" inside
// the program, folders with a trailing "/"; Windows paths stored in host files
// keep their form and are mapped through these helpers.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// A path given as the system's bytes (a command line, the environment),
// decoded as Qt decodes every file name. Bytes in no known encoding would
// come back as U+FFFD and name another file: such a path is refused, empty,
// with "<the bytes, invalid ones as \xNN> : <why>" in *problem.
QString decoded_path(const QByteArray& native, QString* problem = nullptr);
// The arguments of a command line after the program's name, each decoded
// as decoded_path decodes a path; false, with the first refusal in
// *problem, when one would lose bytes.
bool decoded_arguments(int argc, char** argv, QStringList* arguments, QString* problem);
// An environment variable that holds a path, as decoded_path decodes it: a
// value that would lose bytes is logged and taken as unset.
QString environment_path(const char* name);

// The user's home folder: HOME decoded as decoded_path decodes a path (Qt's
// own home folder when HOME is unset). Empty, with the bytes and the reason
// in *problem, when HOME names it in bytes of no known encoding: Qt would
// make another path of them, one that does not exist.
QString home_path(QString* problem = nullptr);

// Backslashes become "/"; nothing else changes.
QString to_internal(const QString& path);
// "/" become backslashes, for texts shown or written in the host's form.
QString to_windows(const QString& path);
// A path written into a catalog where the host expects a full drive path:
// the host knows no paths that start at a root folder, so this system's root
// is drive "Z:" there, as Wine maps it ("/srv/a" -> "Z:\srv\a"). Other
// paths as to_windows.
QString to_windows_drive(const QString& path);
// The reverse: "Z:\srv\a" or "Z:/srv/a" -> "/srv/a"; other paths as to_internal.
QString from_windows_drive(const QString& path);
// The folder with exactly one trailing "/" (empty stays empty).
QString with_trailing_slash(const QString& folder);

// A path stored in a host file (netmanager.xml, a project link file, ...),
// mapped to this system: backslashes become "/", and a relative path is
// resolved against base_folder, the folder of the file that holds it (on
// Windows such paths are absolute; the sample installation writes them
// relative so it can move). Empty stays empty.
QString host_path(const QString& stored, const QString& base_folder);

// The path as it exists on disk, matching each component without regard to
// case when no exact match exists (host file names are case-insensitive).
// Returns the path unchanged when no component needs a change or nothing matches.
QString resolve_case_insensitive(const QString& path);

}  // namespace platform
