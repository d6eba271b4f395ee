#pragma once
// Where the program lives and where it keeps its own data, computed once on
// first use, and the icon cache. Folders are internal paths ending with "/";
// an empty text means the folder is not available.
#include "foundation/notice.h"

#include <QIcon>
#include <QString>

// The program folder: the folder of the running executable.
const QString& tqe_folder_path();
// The executable named in folder display settings (the host's icon source).
const QString& tqe_exe_path();
// "<program folder>icons/": the user icons.
const QString& icons_path();
// "<program folder>icones TQE/": the user icons of earlier versions.
const QString& icons_old_path();
// The Documents folder that holds "Halvern/Tectora/", or empty.
const QString& tectora_docs();
// "<user folder>settings/" and "<user folder>export/", created when missing, or empty.
const QString& tqe_settings_path();
const QString& tqe_export_path();

// Forgets the computed folders so that the next use computes them again
// (for tests that change HOME or the registry).
void reset_program_folders();

// What the user is to be told about the folders, for the main window to show
// once its language is loaded: a home folder named in bytes of no known
// encoding, when it leaves the program without a settings folder (its
// settings are then not kept). Each notice is given once per run.
Notices take_program_folder_notices();

// The program folder, with a trailing "/".
QString find_app_path();

// The four steps of the Documents folder search, each returning its candidate
// when "<candidate>Halvern/Tectora/" exists, else handing over to the next:
// the home folder's Documents, the registry's "Personal" shell folder, the
// desktop's documents folder, USERPROFILE's Documents. Empty when none passes.
QString get_documents_path();
QString get_documents_path_1();
QString get_documents_path_2();
QString get_documents_path_3();

// Quillon's user folder inside "<Documents>Halvern/Tectora/" (created, one
// level, when missing); the home folder's Documents stands in for an empty or
// missing Documents folder. Empty when "Halvern/Tectora/" is missing or the
// folder cannot be created.
QString get_tqe_user_path(const QString& tectora_docs_path);
// "<user folder>settings/" and "<user folder>export/", created when missing;
// empty when the user folder is empty or the folder cannot be created.
QString get_tqe_settings_path(const QString& tqe_user_folder);
QString get_tqe_export_path(const QString& tqe_user_folder);

// The icon of a resource path (":/Images/<file>") or a file path, loaded on
// first use and shared afterwards; a path that names no image gives an empty
// icon, which is kept as well. Icons hold pixmaps, which only the
// application's thread may make: on another thread an icon not loaded yet
// comes back empty (and is not kept), so whoever reads on a worker loads the
// icons it needs first and mends what came back empty afterwards.
QIcon get_icon(const QString& icon_path);
