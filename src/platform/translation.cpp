/*
 * Looks texts up through Qt's installed translators; one without a translation comes back
 * unchanged.
 */
#include "platform/translation.h"

#include <QCoreApplication>

namespace platform {

QString tr(const char* text)
{
    return QCoreApplication::translate("platform", text);
}

}  // namespace platform
