/*
 * Builds the description of a rule file from its path, its date and its first line, and decides
 * whether it may be opened. The tests run in order and is_valid is set after the last one, so a
 * refused file keeps the fields filled up to that point; callers must look at is_valid and not at
 * whether a field is empty.
 */
#include "vob/vob_file_data.h"

#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"
#include "foundation/tools_files.h"
#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "vob/vob_rule_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Lends the code below a tr() in the translation context "VobFileData", as that class is no
// QObject.
struct VobFileDataTr {
    Q_DECLARE_TR_FUNCTIONS(VobFileData)
};

QString time_text(const QDateTime& time)
{
    return time.toString(QStringLiteral("dd-MM-yyyy - HH:mm:ss"));
}

void log_invalid(const QString& path, const QString& why)
{
    platform::log_line({"vob", "VobFileData", "create_object", why + QStringLiteral(" : ") + path});
}

// Rule files are small; the first line decides, so a bounded read is enough.
QString first_line(const QString& path)
{
    QFile file;
    // A file that cannot be opened gives an empty text, which the first-line test of create_object
    // then refuses.
    if (!platform::open_regular_file(file, path))
        return QString();
    const QStringList lines = vob_split_lines(file.read(64 * 1024));
    return lines.isEmpty() ? QString() : lines.first();
}

}  // namespace

VobFileData::VobFileData(const QString& path, bool strict) : file_path(path), verif_strict(strict)
{
    create_object();
}

void VobFileData::refresh_last_change()
{
    // Takes the clock and not the file's own time, so no disk access is needed after a write.
    last_changed = time_text(platform::now());
}

void VobFileData::create_object()
{
    const QString path = platform::to_internal(file_path);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        log_invalid(file_path, QStringLiteral("no such file"));
        return;
    }

    folder_path = find_folder_path(path);
    file_name = find_filename(path);

    if (verif_strict) {
        static const QRegularExpression host_name(QStringLiteral("^vo[b2]_[a-zA-Z]{3}$"));
        // "$" also matches before a final line break; the length of seven shuts out such a name.
        if (file_name.size() != 7 || !host_name.match(file_name).hasMatch()) {
            log_invalid(file_path, QStringLiteral("not a rule file name"));
            return;
        }
    }

    // Taken from the end of the path, not from the dot: "vob_fra.xfra" gives "fra" as well, and is
    // refused below because "vob_fra.fra" is not its name.
    language = path.right(3);
    // The rolling backups name the file "<file_name>.<language>": a path whose
    // extension is not the language would never be backed up.
    if (!language_icons.contains(language.toLower()) || info.fileName() != file_name + QLatin1Char('.') + language) {
        log_invalid(file_path, QStringLiteral("no language extension"));
        return;
    }
    extension = language;
    title = file_name + QLatin1Char('.') + language;
    file_name_ext = title;

    country = file_name.right(3);
    if (!language_icons.contains(country.toLower())) {
        if (verif_strict) {
            log_invalid(file_path, QStringLiteral("no country code"));
            return;
        }
        // Without the strict naming an unknown country is no failure: the file stays usable, with
        // no flag and a tooltip of the path alone.
        country.clear();
    }

    const QString head = QStringLiteral("<p style='white-space:pre'>") + file_path;
    if (country.isEmpty()) {
        tooltips = head;
    } else {
        icon_path = QStringLiteral(":/Images/") + language_icons.value(country.toLower()).toLower() +
                    QStringLiteral(".png");
        icon = get_icon(icon_path);
        tooltips = head + QStringLiteral("<br><b>") + VobFileDataTr::tr("Pays") + QStringLiteral(" = ") + country +
                   QStringLiteral(" // ") + VobFileDataTr::tr("Langue") + QStringLiteral(" = ") + language;
    }

    last_changed = time_text(info.lastModified());

    const QString first = first_line(path).trimmed();
    // An empty file or a blank first line fails here as well.
    if (!first.startsWith(QLatin1String("//")) && !first.startsWith(QLatin1Char('#'))) {
        log_invalid(file_path, QStringLiteral("the first line is neither a comment nor a rule"));
        return;
    }
    is_valid = true;
}
