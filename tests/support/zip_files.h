#pragma once
// ZIP archives built by tests (workbooks with odd parts, zipped databases,
// hostile entry names), written with minizip.
#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

namespace testsupport {

struct ZipPart {
    QString name;
    QByteArray bytes;
    bool symlink = false;  // stored as a Unix symbolic link whose target is bytes
};

// An archive of these entries, in this order, compressed or stored as they
// are; empty when it cannot be written.
QByteArray make_zip(const QVector<ZipPart>& parts, bool stored = false);
// The entries of an archive in order; empty when it cannot be read.
QVector<ZipPart> read_zip(const QByteArray& archive);
// The archive with one entry's bytes changed by edit (entries kept in order).
QByteArray rewrite_zip_part(const QByteArray& archive, const QString& name,
                            const std::function<QByteArray(const QByteArray&)>& edit);

}  // namespace testsupport
