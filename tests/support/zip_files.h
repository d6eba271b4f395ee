#pragma once
// ZIP archives built by tests (workbooks with odd parts, zipped databases,
// hostile entry names), written with minizip.
#include <QByteArray>
#include <QString>
#include <QStringList>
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
// An archive written to path as it is made: one entry of name that unpacks
// to size bytes of fill, deflated at best (a thousand to one). False when it
// cannot be written.
bool write_zip_of_one_fill(const QString& path, const QString& name, qint64 size, char fill);
// An archive whose directory lists every name (all as long as the first)
// at the one local entry holding bytes, deflated: each entry unpacks the
// same bytes. Empty when the names differ in length or are more than 65,535.
QByteArray make_zip_sharing_one_entry(const QByteArray& bytes, const QStringList& names);
// An archive of the entries stored as they are, in order, written byte by
// byte: past 65,534 entries its directory ends with the ZIP64 records.
QByteArray make_stored_zip(const QVector<ZipPart>& parts);
// The entries of an archive in order; empty when it cannot be read.
QVector<ZipPart> read_zip(const QByteArray& archive);
// The archive with one entry's bytes changed by edit (entries kept in order).
QByteArray rewrite_zip_part(const QByteArray& archive, const QString& name,
                            const std::function<QByteArray(const QByteArray&)>& edit);

}  // namespace testsupport
