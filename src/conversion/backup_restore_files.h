#pragma once
// The rotating backups of a catalog that can be restored: "<name>.xml" (the
// copy made at the last save, index "00") and "<name> - <NN>.xml" (older
// ones, NN two digits) in the catalog's "backup/" folder. No widgets.
#include <QDateTime>
#include <QString>
#include <QVector>

struct BackupEntry {
    QString index;  // "00", "01", ...
    QString path;
    QDateTime modified;
};

// The backups of the catalog, sorted by index. File names are compared
// without regard to case, as on Windows (the exact spelling wins when two
// files differ only in case); files of other catalogs are never listed.
// Empty when the backup folder does not exist.
QVector<BackupEntry> backup_restore_list(const QString& catalog_folder, const QString& catalog_name);

// The date of a backup as the list shows it: day first on a 24-hour clock
// for "FR", month first on a 12-hour clock otherwise, both with "à".
QString backup_restore_date(const QDateTime& date, const QString& langue);
