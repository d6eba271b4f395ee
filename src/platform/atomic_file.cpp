#include "platform/atomic_file.h"

#include <QSaveFile>

namespace platform {

bool write_file_atomic(const QString& path, const QByteArray& bytes, QString* error, const WriteCheck& check)
{
    QString why;
    if (check && !check(bytes, &why)) {
        if (error)
            *error = why;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        if (error)
            *error = reason;
        return false;
    }
    return true;
}

}  // namespace platform
