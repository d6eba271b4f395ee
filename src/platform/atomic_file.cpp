#include "platform/atomic_file.h"

#include <QSaveFile>

#include <vector>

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

bool write_file_atomic_from(const QString& path, const PieceSource& next, QString* error)
{
    QSaveFile file(path);
    QString why;
    const auto failed = [&](const QString& reason) {
        file.cancelWriting();
        if (error)
            *error = reason;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    std::vector<char> buffer(64 * 1024);
    while (true) {
        const qint64 got = next(buffer.data(), qint64(buffer.size()), &why);
        if (got < 0)
            return failed(why);
        if (got == 0)
            break;
        if (file.write(buffer.data(), got) != got)
            return failed(file.errorString());
    }
    if (!file.flush() || !file.commit())
        return failed(file.errorString());
    return true;
}

}  // namespace platform
