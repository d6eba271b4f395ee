#pragma once
// The test seam of the platform's writes, as its pieces ask it: the error
// number set_write_fault (atomic_file.h) makes a step fail with.
#include "platform/atomic_file.h"

#include <QString>

namespace platform {

// The error number that step of a write to path fails with, 0 to let it run.
int injected(const QString& path, WriteStep step);

}  // namespace platform
