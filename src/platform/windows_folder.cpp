/*
 * Turns an environment variable into a folder path in internal form.
 */
#include "platform/windows_folder.h"

#include "platform/paths.h"

namespace platform {

QString windows_folder()
{
    const QString folder = environment_path("QUILLON_WINDOWS_DIR").trimmed();
    // A value of blanks alone, trimmed to nothing, counts as unset.
    if (folder.isEmpty())
        return QString();
    return with_trailing_slash(to_internal(folder));
}

}  // namespace platform
