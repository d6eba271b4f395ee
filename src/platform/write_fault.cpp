// The test seam of the platform's writes: a step made to fail as the system
// would make it fail.
#include "platform/write_fault.h"

#include <utility>

namespace platform {

namespace {

WriteFault& fault_override()
{
    static WriteFault fault;
    return fault;
}

}  // namespace

int injected(const QString& path, WriteStep step)
{
    const WriteFault& fault = fault_override();
    return fault ? fault(path, step) : 0;
}

void set_write_fault(WriteFault fault)
{
    fault_override() = std::move(fault);
}

}  // namespace platform
