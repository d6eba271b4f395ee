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
    // Small writes stay in the buffer until commit, and commit does not see a
    // failed final flush (a full disk): it would rename a truncated file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        if (error)
            *error = reason;
        return false;
    }
    return true;
}

}  // namespace platform
