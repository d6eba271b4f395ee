/*
 * Turns a version's name into its validation log and then into the texts of the viewer. A name
 * goes through validation_log_existing to a path, empty when there is none, and report_log_view
 * accepts that empty path. Nothing is kept between calls, so each view shows the disk as it is
 * then.
 */
#include "validation_log.h"

#include "foundation/tools_files.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

struct ErrorReportTr {
    Q_DECLARE_TR_FUNCTIONS(ErrorReport)
};

}  // namespace

QString validation_log_path(const TectoraPaths& paths)
{
    if (paths.tmp_path.isEmpty())
        return QString();
    QString folder = paths.tmp_path;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + validation_log_name;
}

QString validation_log_existing(const VersionDatas& installations, const QString& name)
{
    // value gives a null pointer for an unknown name, so such a name ends as an empty path.
    const std::shared_ptr<const TectoraPaths> paths = installations.value(name);
    if (!paths)
        return QString();
    const QString path = validation_log_path(*paths);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

QStringList report_version_names(const VersionDatas& installations)
{
    QStringList names;
    for (const auto& entry : installations) {
        if (entry.second && !names.contains(entry.first))
            names.append(entry.first);
    }
    // The order is that of text, not of numbers: "9" comes before "10".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a > b; });
    return names;
}

QString report_date_text(const QDateTime& modified)
{
    if (!modified.isValid())
        return QString();
    return ErrorReportTr::tr("Date") + QStringLiteral(" : ") + modified.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

LogView report_log_view(const QString& path)
{
    LogView view;
    // The file may vanish after its path was found, so it is tested again here; both fields then
    // carry the same message and tools_on stays false.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        view.text = view.date = ErrorReportTr::tr("Aucun rapport d'erreurs trouvées.");
        return view;
    }
    const QString text = read_file_to_text(path);
    if (text.isEmpty()) {
        view.text = view.date = ErrorReportTr::tr("Une erreur est survenue.");
        return view;
    }
    view.text = text;
    view.tools_on = true;
    const QString date = report_date_text(QFileInfo(path).lastModified());
    view.date = date.isEmpty() ? ErrorReportTr::tr("Une erreur est survenue.") : date;
    return view;
}
