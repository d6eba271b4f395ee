#pragma once
// The stored form of a filling image (attribute 336) and the file it names.
// A file below the catalog's design folder or the office standard's design
// folder is stored relative to it (compared without regard to case), any
// other in full, this system's root written as drive "Z:"; in both forms
// every backslash is written twice. Wherever a stored text is used, a doubled
// backslash reads as one.
#include <QString>

// The two design folders, in the program's form with a trailing "/"; either may be empty.
struct ImageFolders {
    QString catalog_design;  // "<catalog user data folder>design/"
    QString std_design;      // "<office standard folder>Design/"
};

// The stored form of a chosen file (a program path, or a stored form).
QString image_path_stored(const QString& chosen, const ImageFolders& folders);
// The existing file a stored text names: the text itself when it is an
// absolute path to a file, else the file below the catalog's design folder,
// else below the standard's; empty when none exists (or the text is empty).
QString image_path_resolve(const QString& stored, const ImageFolders& folders);
