#pragma once
// The Windows folder of the host, where Tectora keeps "Tectorite.ini".
#include <QString>

namespace platform {

// QUILLON_WINDOWS_DIR as an internal folder path with a trailing "/";
// empty when the variable is unset or empty.
QString windows_folder();

}  // namespace platform
