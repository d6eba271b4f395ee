#pragma once
// The settings stores Qt keeps in its INI format (QSettings' native format
// here), "<configuration folder>/<organisation>/<application>.conf": the
// support form's own and the companion program's. A store is read only
// when a regular file stands in its place, opened without waiting; a link
// or a special file there is never read, written through or replaced.
#include <QString>
#include <QVariantMap>

namespace platform {

// The store of an organisation and an application in the user's
// configuration folder, as QSettings names it.
QString settings_store_path(const QString& organisation, const QString& application);

enum class StoreRead {
    Read,     // the values are those of the file
    Missing,  // nothing there: no values
    Refused,  // a link, a special file, a file too large or unreadable: left as it is
};

// The values of the store at path ("group/key" for a key in a group; the
// file of at most max_bytes bytes). Refused comes with the reason in *why
// (a link, a special file, the system's reason).
StoreRead read_settings_store(const QString& path, qint64 max_bytes, QVariantMap* values, QString* why = nullptr);

// Sets values in the store at path, keeping its other keys and groups, and
// writes it as a file of the program's own (write_own_file_atomic), its
// folder made when missing. False with the reason in *error when the store
// is refused as read_settings_store refuses it or cannot be written; it is
// then left as it was.
bool write_settings_store(const QString& path, qint64 max_bytes, const QVariantMap& values, QString* error = nullptr);

}  // namespace platform
