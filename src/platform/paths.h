#pragma once
// Path conventions of the program on this platform: Qt paths with "/" inside
// the program, folders with a trailing "/"; Windows paths stored in host files
// keep their form and are mapped through these helpers.
#include <QString>

namespace platform {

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
