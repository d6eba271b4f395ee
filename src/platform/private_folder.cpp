#include "platform/private_folder.h"

#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/reasons.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>

namespace platform {

PrivateFolder::PrivateFolder(const QString& parent, const QString& prefix)
{
    const QString folder = parent.isEmpty() ? QDir::tempPath() : QDir::cleanPath(parent);
    QByteArray name = QFile::encodeName(folder + QLatin1Char('/') + prefix) + "XXXXXX";
    // mkdtemp makes the folder itself, private, where nothing stood.
    if (::mkdtemp(name.data()))
        m_path = QFile::decodeName(name);
    else
        m_error = folder + QStringLiteral(" : ") + system_reason(errno);
}

PrivateFolder::~PrivateFolder()
{
    if (m_path.isEmpty() || m_kept)
        return;
    QString error;
    if (!remove_own_tree(m_path, &error))
        log_line({QStringLiteral("platform"), QStringLiteral("PrivateFolder"),
                  QStringLiteral("error : not removed : ") + error});
}

QString PrivateFolder::keep()
{
    m_kept = true;
    return m_path;
}

}  // namespace platform
