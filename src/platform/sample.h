#pragma once
#include <QString>

namespace platform {

// Folder of the sample host installation, with a trailing "/": QUILLON_SAMPLE_DIR
// when set, else "sample/" beside the program, else the source tree's; empty when none exists.
QString sample_folder();

}  // namespace platform
