#pragma once
// File and folder dialogs that start in a remembered folder and remember the
// folder of the choice under a settings key named by the caller.
//
// Paths are the program's: "/" separators, folders with a trailing "/";
// paths given with backslashes are accepted.
#include "foundation/main_datas.h"
#include "foundation/tools_files.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// File filters in display order: a title to its extensions with their point
// (".*" stands for every file), e.g. "Fichier image" -> {".png", ".jpg"}.
using FileFilters = OrderedTable<QStringList>;

// Chooses a file. registry: {settings file, key} of the remembered folder
// (any other length: none); shortcuts_list: places shown in the dialog's side
// bar; the start folder is the first existing of the remembered, current and
// default folders (current first when use_setting_first is false).
// Returns the chosen file's path, or an empty text when nothing was chosen.
QString browser_file(QWidget* parent, const QString& title, const FileFilters& datas_filters,
                     const QStringList& registry, const QStringList& shortcuts_list,
                     const QString& current_path = QString(), const QString& default_path = QString(),
                     const QString& file_name = QString(), bool use_setting_first = true, bool use_save = false);

// Chooses a folder as browser_file chooses a file. Returns the folder with a
// trailing "/", or an empty text.
QString parcourir_dossier(QWidget* parent, const QString& title, const QStringList& registry,
                          const QString& current = QString(), const QString& default_folder = QString(),
                          bool use_setting_first = true);

// Qt's own file dialog (not the platform's native one, so that the shortcut
// places show in its side bar), started at target_folder (a folder, or a
// folder and a proposed file name). Returns the chosen path or an empty text.
QString browser_file_classic(QWidget* parent, const QString& title, const FileFilters& datas_filters,
                             const QString& target_folder, bool use_save = false,
                             const QStringList& shortcuts_list = QStringList());

// Qt's own dialog for choosing several existing files, started at
// start_folder. Returns the chosen paths, or an empty list.
QStringList browser_files_classic(QWidget* parent, const QString& title, const FileFilters& datas_filters,
                                  const QString& start_folder);

// The filter text of Qt's dialogs: "Fichier image (*.png *.jpg);;...".
QString file_filter_text(const FileFilters& datas_filters);

// What a dialog is asked to show; tests replace the dialogs through
// set_file_dialog_provider and read the request.
struct FileDialogRequest {
    // OpenFiles chooses several files: the answer holds their paths, one a line.
    enum Kind { OpenFile, SaveFile, Folder, OpenFiles };
    Kind kind = OpenFile;
    QWidget* parent = nullptr;
    QString title;
    FileFilters filters;        // empty for folders
    QString start;              // folder, or folder and proposed file name; may be empty
    QStringList shortcuts;      // side bar places
};
// Shows the dialog and returns the chosen path, or an empty text.
using FileDialogProvider = std::function<QString(const FileDialogRequest& request)>;
// Replaces the dialogs; an empty function restores Qt's dialogs.
void set_file_dialog_provider(FileDialogProvider provider);
