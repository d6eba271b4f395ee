#pragma once
// Tectora's XML validation log of each installation, found and read without
// any window: where it lies, which installations are listed, and what the
// viewer shows for one of them.
#include "host/tectora_paths.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

inline const QString validation_log_name = QStringLiteral("XML-Validation-Error.log");

// "<Tmp folder>XML-Validation-Error.log"; empty when the installation's Tmp
// folder was not found, so no file of the working folder is ever taken.
QString validation_log_path(const TectoraPaths& paths);
// The log of the named installation when it exists, else an empty text.
QString validation_log_existing(const VersionDatas& installations, const QString& name);
// The installation names without repeats, in descending text order.
QStringList report_version_names(const VersionDatas& installations);

// What the viewer shows for a log.
struct LogView {
    QString text;   // the log field
    QString date;   // the date label
    bool tools_on = false;  // the four tool buttons
};
// The view of a log path (empty: no log). The texts come translated in the
// context "ErrorReport".
LogView report_log_view(const QString& path);
// "Date : yyyy/MM/dd HH:mm" of a modification time, in local time; empty for
// an invalid time.
QString report_date_text(const QDateTime& modified);
