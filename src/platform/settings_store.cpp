/*
 * Reads and changes INI settings files without letting QSettings touch the real path. The store's
 * bytes are read under a size limit, copied into a private folder and opened there with QSettings.
 * Reading lists the values of that copy; writing changes it, takes back the bytes Qt produced and
 * replaces the store with them as the last step. A missing store is treated as an empty one, while
 * a refused store stops either operation before a copy is made.
 */
#include "platform/settings_store.h"

#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/private_folder.h"
#include "platform/translation.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace platform {

namespace {

// Qt's reader and writer of the format work on named files only: they work
// on a copy in a private folder, never on the store itself.
class PrivateCopy {
public:
    // On failure settings() stays null and error() holds the reason, so callers must test
    // settings() before using it or calling bytes().
    explicit PrivateCopy(const QByteArray& bytes)
    {
        if (!m_folder.valid()) {
            m_error = m_folder.error();
            return;
        }
        const QString path = m_folder.path() + QStringLiteral("/store.conf");
        if (write_own_file_atomic(path, bytes, &m_error))
            m_settings.reset(new QSettings(path, QSettings::IniFormat));
    }
    QSettings* settings() const { return m_settings.get(); }
    QString error() const { return m_error; }

    // The bytes Qt writes for the settings as they stand now.
    bool bytes(QByteArray* bytes, QString* error)
    {
        // QSettings keeps changes in memory; without sync() the file read below would lack them,
        // and status() could not yet report a failed write.
        m_settings->sync();
        if (m_settings->status() != QSettings::NoError) {
            *error = platform::tr("les réglages n'ont pas pu être écrits");
            return false;
        }
        return read_regular_file(m_settings->fileName(), 0, bytes, error, nullptr, ReadLinks::Refuse);
    }

private:
    // Members are destroyed in reverse order, so QSettings, whose destructor still writes pending
    // changes, goes before the folder holding its file.
    PrivateFolder m_folder;
    QString m_error;
    std::unique_ptr<QSettings> m_settings;
};

// The bytes of the store; false with the reason when it is refused.
StoreRead store_bytes(const QString& path, qint64 max_bytes, QByteArray* bytes, QString* why)
{
    FileReadError kind = FileReadError::None;
    QString reason;
    if (read_regular_file(path, max_bytes, bytes, &reason, &kind, ReadLinks::Refuse))
        return StoreRead::Read;
    // Missing lets a writer create the store, so it is reported only when left_as_it_is has no
    // objection to the path; otherwise the result is Refused.
    if (kind == FileReadError::Missing && left_as_it_is(path).isEmpty())
        return StoreRead::Missing;
    if (why)
        *why = reason;
    return StoreRead::Refused;
}

}  // namespace

QString settings_store_path(const QString& organisation, const QString& application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + organisation
           + QLatin1Char('/') + application + QStringLiteral(".conf");
}

StoreRead read_settings_store(const QString& path, qint64 max_bytes, QVariantMap* values, QString* why)
{
    values->clear();
    QByteArray bytes;
    const StoreRead state = store_bytes(path, max_bytes, &bytes, why);
    // An empty file counts as Read with no values and needs no private copy.
    if (state != StoreRead::Read || bytes.isEmpty())
        return state;
    PrivateCopy copy(bytes);
    if (!copy.settings()) {
        if (why)
            *why = copy.error();
        return StoreRead::Refused;
    }
    for (const QString& key : copy.settings()->allKeys())
        values->insert(key, copy.settings()->value(key));
    return StoreRead::Read;
}

bool write_settings_store(const QString& path, qint64 max_bytes, const QVariantMap& values, QString* error)
{
    QByteArray bytes;
    QString why;
    // Missing passes with empty bytes, so a first write starts from an empty copy.
    if (store_bytes(path, max_bytes, &bytes, &why) == StoreRead::Refused) {
        if (error)
            *error = why;
        return false;
    }
    PrivateCopy copy(bytes);
    if (!copy.settings()) {
        if (error)
            *error = copy.error();
        return false;
    }
    // Setting values over the loaded copy is what keeps the keys absent from the map.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        copy.settings()->setValue(it.key(), it.value());
    // The order matters: each step runs only if the one before succeeded, so a failure to produce
    // the bytes or make the folder comes before the store is touched.
    if (!copy.bytes(&bytes, &why) || !make_own_folder(QFileInfo(path).path(), &why)
        || !write_own_file_atomic(path, bytes, &why)) {
        if (error)
            *error = why;
        return false;
    }
    return true;
}

}  // namespace platform
