#pragma once

#include <QString>

namespace platform {

// The system's reason for an error number, in the interface language: the
// texts are the program's own and translated like every other, so a
// message's details never fall back to the C library's English. A number
// outside the table gets the system's own text.
QString system_reason(int code);

// Why a file of size bytes is not read when at most max_bytes are.
QString too_large_reason(qint64 size, qint64 max_bytes);

}  // namespace platform
