#pragma once
// Helpers that reach the system: one registry value in either registry view,
// the interface language of a code or title, opening a file or a folder with
// the desktop, the image behind an icon name, and a folder's display name.
#include "platform/registry.h"

#include <QString>
#include <QVariant>

// The data of a registry value, tried in the default view and then in the
// other 32/64-bit view: a text for string values (expandable ones left
// unexpanded), a whole number for DWORD values. An empty text when neither has it.
QVariant registry_find_value(const QString& path, const QString& name,
                             platform::Hive key = platform::Hive::LocalMachine);

// A path-like registry text (key and name say where it was read, for the
// log) with its "%NAME%" expanded; an empty text, with a log line naming the
// value, when the expansion would pass registry_path_max_chars.
QString registry_expand_path(const QString& text, const QString& key, const QString& name);

// One of the interface language codes for a code or a language title
// (compared without regard to case); "EN" for anything else.
QString convertir_langue(const QString& lg);

// Opens the file with the desktop's program for it (a file URL, never a
// command line), or tells the user that it does not exist; a failure of the
// desktop's opener is told by platform::open_url.
void open_file(const QString& file_path);
// Opens the folder in the desktop's file manager, or tells the user that no
// path is given or that it does not exist; a failure of the desktop's
// opener is told by platform::open_url.
void open_folder(const QString& folder_path);

// A usable image for an icon name: a resource, an existing file, a program
// icon named by its French name, a file of the icons folder, else the default
// resource ":/Images/<image_default>" (the name itself when no default).
QString recherche_image(const QVariant& image_name, const QString& image_default);
// An icon path as the models and favourites files store it: a leading
// ":/Images/" or the program's icons folder removed, any other text unchanged.
QString icone_supprimer_path(const QString& path);

// Writes "desktop.ini" in the folder so that the Windows explorer shows
// display_name instead of the folder's name. True on success; false with a
// log line when the folder is missing or the file cannot be written.
bool customize_folder_name_apply(const QString& folder_path, const QString& display_name, bool hide = false);
// Removes the folder's "desktop.ini". True when one was removed.
bool customize_folder_name_remove(const QString& folder_path);
