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

// The date of a backup as the list shows it, in local time: for "FR" day
// first on a 24-hour clock with "à" ("05-03-2025 à 14:07:09"), for another
// language as that language writes a date and a time to the second.
QString backup_restore_date(const QDateTime& date, const QString& langue);
