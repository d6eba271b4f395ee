#pragma once

#include <QString>

namespace platform {

// The system's reason for an error number, in the interface language: the
// texts are the program's own and translated like every other, so a
// message's details never fall back to the C library's English. A number
// outside the table gets the system's own text.
QString system_reason(int code);

}  // namespace platform
