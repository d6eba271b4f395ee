/*
 * Tries the possible sample folders in order and returns the first that exists, so an override
 * naming no folder falls through to the next.
 */
#include "platform/sample.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString sample_folder()
{
    QStringList candidates;
    const QString env = environment_path("QUILLON_SAMPLE_DIR");
    if (!env.isEmpty())
        candidates << env;
    // applicationDirPath() needs an application object; without one it gives an empty text,
    // leaving "/sample".
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/sample");
#ifdef QUILLON_SOURCE_DIR
    candidates << QStringLiteral(QUILLON_SOURCE_DIR "/sample");
#endif
    for (const QString& c : candidates) {
        if (QFileInfo(c).isDir())
            return with_trailing_slash(QDir(c).absolutePath());
    }
    return QString();
}

}  // namespace platform
