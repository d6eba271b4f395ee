#pragma once
// The platform's texts in the interface language, all under one context.
#include <QString>

namespace platform {

QString tr(const char* text);

}  // namespace platform
