/*
 * Runs the file and folder choices of the program and keeps the last folder used in the settings.
 * A choice that remembers first turns its candidate folders into one existing start folder, then
 * asks, and stores the folder of the answer only when there is one, so cancelling leaves the
 * setting as it was. File choices travel as a FileDialogRequest to run_file_dialog, while the
 * folder choice builds its own request and asks directly. Both look first at one shared provider
 * function, which takes the place of the dialogs while it is set.
 */
#include "foundation/widgets/tools_dialogs.h"

#include "foundation/tools_settings.h"
#include "platform/log.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace {

FileDialogProvider& provider()
{
    // Built on the first call and returned by reference, so that set_file_dialog_provider assigns
    // the very object the dialogs test.
    static FileDialogProvider p;
    return p;
}

// The folder remembered under {file, key}, or the fallback when none is.
QString remembered_folder(const QStringList& registry, const QString& fallback)
{
    // A registry that is not exactly a file and a key means nothing is remembered; remember_folder
    // applies the same test, so such a caller neither reads nor writes settings.
    if (registry.size() != 2)
        return fallback;
    const nlohmann::ordered_json stored = settings_get(registry.at(0), registry.at(1));
    // A stored value that is not text is ignored before the conversion to QString below.
    if (!stored.is_string())
        return fallback;
    const QString folder = platform::to_internal(stored.get<QString>());
    return folder.isEmpty() ? fallback : folder;
}

void remember_folder(const QStringList& registry, const QString& folder)
{
    if (registry.size() == 2 && !folder.isEmpty())
        settings_save_value(registry.at(0), registry.at(1), nlohmann::ordered_json(folder));
}

// The first candidate that names an existing folder, or an empty text.
QString start_folder(const QString& remembered, const QString& current, const QString& fallback,
                     bool use_setting_first)
{
    // Only the first two places swap; the fallback stays last. With use_setting_first, a
    // remembered "D:/old/" that has since been deleted is passed over and an existing current
    // folder is taken.
    const QStringList candidates = use_setting_first ? QStringList{remembered, current, fallback}
                                                     : QStringList{current, remembered, fallback};
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir())
            return platform::with_trailing_slash(candidate);
    }
    return QString();
}

QString run_file_dialog(const FileDialogRequest& request)
{
    // An empty std::function tests false, and the real dialog is then built.
    if (provider())
        return provider()(request);

    QFileDialog dialog(request.parent, request.title, request.start, file_filter_text(request.filters));
    // Qt's own dialog: the native ones ignore the side bar places.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const bool save = request.kind == FileDialogRequest::SaveFile;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile
                            : (request.kind == FileDialogRequest::OpenFiles ? QFileDialog::ExistingFiles
                                                                              : QFileDialog::ExistingFile));
    // Gives a typed name without an ending that of the first filter: ".png" becomes the suffix
    // "png", so "plan" is saved as "plan.png". A filter without extensions yields an empty text
    // through value(0) and sets no suffix, as does ".*".
    if (save && !request.filters.isEmpty()) {
        const QString first = request.filters.at(0).second.value(0);
        if (first.startsWith(QLatin1Char('.')) && first != QLatin1String(".*"))
            dialog.setDefaultSuffix(first.mid(1));
    }
    // setSidebarUrls replaces the whole list, so the dialog's present places are read first and
    // the shortcuts added behind them. Folders that don't exist and places already listed are left
    // out.
    QList<QUrl> places = dialog.sidebarUrls();
    for (const QString& shortcut : request.shortcuts) {
        const QUrl place = QUrl::fromLocalFile(platform::to_internal(shortcut));
        if (QFileInfo(place.toLocalFile()).isDir() && !places.contains(place))
            places.append(place);
    }
    dialog.setSidebarUrls(places);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // Several paths share the single text a provider can return, one a line; browser_files_classic
    // splits them again.
    if (request.kind == FileDialogRequest::OpenFiles)
        return dialog.selectedFiles().join(QLatin1Char('\n'));
    return dialog.selectedFiles().value(0);
}

}  // namespace

void set_file_dialog_provider(FileDialogProvider p)
{
    provider() = std::move(p);
}

QString file_filter_text(const FileFilters& datas_filters)
{
    QStringList filters;
    for (const auto& filter : datas_filters) {
        QStringList patterns;
        for (const QString& extension : filter.second) {
            // "*.*" would hide files without a point here.
            patterns.append(extension == QLatin1String(".*") ? QStringLiteral("*") : QStringLiteral("*") + extension);
        }
        // Both values go into one arg call, so a "%2" inside a title is not taken for a place
        // marker.
        filters.append(QStringLiteral("%1 (%2)").arg(filter.first, patterns.join(QLatin1Char(' '))));
    }
    return filters.join(QStringLiteral(";;"));
}

QString browser_file_classic(QWidget* parent, const QString& title, const FileFilters& datas_filters,
                             const QString& target_folder, bool use_save, const QStringList& shortcuts_list)
{
    FileDialogRequest request;
    request.kind = use_save ? FileDialogRequest::SaveFile : FileDialogRequest::OpenFile;
    request.parent = parent;
    request.title = title;
    request.filters = datas_filters;
    request.start = target_folder;
    request.shortcuts = shortcuts_list;
    return run_file_dialog(request);
}

QStringList browser_files_classic(QWidget* parent, const QString& title, const FileFilters& datas_filters,
                                  const QString& start_folder)
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::OpenFiles;
    request.parent = parent;
    request.title = title;
    request.filters = datas_filters;
    request.start = start_folder;
    // A cancelled dialog gives an empty text, which split would turn into a list of one empty path
    // without SkipEmptyParts.
    return run_file_dialog(request).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString browser_file(QWidget* parent, const QString& title, const FileFilters& datas_filters,
                     const QStringList& registry, const QStringList& shortcuts_list, const QString& current_path,
                     const QString& default_path, const QString& file_name, bool use_setting_first, bool use_save)
{
    const QString current = find_folder_path(current_path);
    const QString fallback = find_folder_path(default_path);
    const QString remembered = remembered_folder(registry, fallback);
    const QString start = start_folder(remembered, current, fallback, use_setting_first);
    // start_folder ends its result with a slash, so the name can be appended directly: "D:/img/"
    // and "a.png" give "D:/img/a.png". Without a start folder the proposed name is dropped too.
    const QString target = start.isEmpty() ? QString() : start + file_name;

    const QString result =
        platform::to_internal(browser_file_classic(parent, title, datas_filters, target, use_save, shortcuts_list));
    // An answer that is only the proposed name carries no folder and counts as no choice, so
    // nothing is remembered for it.
    if (result.isEmpty() || result == file_name)
        return QString();
    // The answer names a file, existing or not, whatever its ending.
    remember_folder(registry, file_folder_path(result));
    return result;
}

QString parcourir_dossier(QWidget* parent, const QString& title, const QStringList& registry, const QString& current,
                          const QString& default_folder, bool use_setting_first)
{
    const QString current_folder = find_folder_path(current);
    const QString fallback = find_folder_path(default_folder);
    const QString remembered = remembered_folder(registry, fallback);

    FileDialogRequest request;
    request.kind = FileDialogRequest::Folder;
    request.parent = parent;
    request.title = title;
    request.start = start_folder(remembered, current_folder, fallback, use_setting_first);
    // The request is filled even when Qt's dialog runs, which takes just its parent, title and
    // start.
    const QString result = provider() ? provider()(request)
                                      : QFileDialog::getExistingDirectory(parent, title, request.start);
    if (result.isEmpty())
        return QString();
    // The same normalised folder is stored and returned.
    const QString folder = find_folder_path(result);
    remember_folder(registry, folder);
    return folder;
}
