#pragma once
// Shared file, text and list helpers: reading host text files whatever their
// encoding, attribute-number lists, host title files, safe file names and the
// clipboard; with the menu sizes the menus and dialogs share.
#include "foundation/input_bounds.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QVariant>

// The characters Windows forbids in file names, and its reserved device names.
inline const QStringList invalid_chars = {"<", ">", ":", "\"", "/", "\\", "|", "?", "*"};
inline const QStringList invalides_mots = {
    "CON", "PRN", "AUX", "NUL", "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9",
    "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

// Whether the Windows Forms file dialogs could be loaded: never on this
// platform, so the file dialogs always use Qt's own.
inline constexpr bool load_ok = false;

// Pixel height of menu title rows and of buttons placed in menus, of other
// widgets in menus, and point sizes of view and menu fonts.
inline constexpr int menu_ht_ligne = 24;
inline constexpr int menu_ht_widget = 20;
inline constexpr int taille_police = 10;
inline constexpr int taille_police_menu = 10;

// The name made valid as a Windows file name: a reserved device name (any
// case, before the first dot) gets "_" after it; forbidden and control
// characters become blanks; surrounding white space and trailing dots go.
QString convertir_nom_fichier_correct(const QString& name);

// Decodes bytes of a host text file: UTF-16 by its byte-order mark, else
// UTF-8 when the bytes are valid UTF-8, else Windows-1252 (its five
// undefined bytes dropped). Line ends become "\n"; a leading byte-order mark goes.
QString decode_text_bytes(const QByteArray& bytes);
// Windows-1252 bytes as text, the undefined bytes dropped.
QString decode_windows_1252(const QByteArray& bytes);

// The whole text of a file as decode_text_bytes gives it; the empty text when
// the file is missing, unreadable, no regular file or larger than
// text_file_max_bytes (logged), with "<path> : <the reason>" in *error when
// given (left empty for a file read).
QString read_file_to_text(const QString& path, QString* error = nullptr);
// The lines of read_file_to_text (a final line break gives a last empty
// line); empty for a missing or empty file, *error as read_file_to_text sets
// it. Without duplicates, repeated lines go (the first stays); list_sorted
// sorts them by character order.
QStringList read_file_to_list(const QString& path, bool duplicates = true, bool list_sorted = false,
                              QString* error = nullptr);

// The picture a file holds, read from the file as it was opened and judged
// (a pipe or a device in its place is refused, never waited on): in format
// when given and the content fits it, else in the format the content shows.
// A null image when the file is no regular file or holds no picture.
QImage read_image_file(const QString& path, const char* format = nullptr);

// The entries of an attribute-number list file: its text cut at each ", "
// (a text without a comma is one entry); without duplicate, repeated entries
// go, the first staying in place. Empty for an empty or unreadable file.
QStringList load_csv(const QString& path, bool duplicate = false);
// Sorts decimal texts by value (up to 18 digits), keeping the order of equal values.
void sort_by_value(QStringList& numbers);
// The entries that read as whole numbers (blanks around allowed), as decimal
// texts ("083" gives "83"), without repeats or texts longer than 5
// characters, sorted by value.
QStringList convert_list_attribute_number(const QStringList& values);
// True when the path ends with ".csv" (any case), exists and gives at least
// one attribute number.
bool favorites_import_verification(const QString& path);
// The numbers as decimal texts without repeats, with detail the other members
// of the layer, filling and room groups of any member present, ordered:
// the grouped attributes first in their shared order, then ascending. Empty
// as soon as one entry is not a whole number.
QStringList model_verification(const QStringList& numbers, bool detail);

// Reads a host title file (hatchings "zts", patterns "zt"): each "<n>:<title>"
// with n from 1 to 999 puts "<nnn> -- <title>" under the three-digit "nnn"
// (later entries replace earlier ones). A title runs to the end of its line,
// or to the next entry on the same line; a number after "-" starts no entry.
// False for a missing file or when no entry is found at all.
bool read_zt_file(const QString& path, QMap<QString, QString>& titles);

// Puts a non-empty text on the system clipboard; with show_msg tells the user.
void copy_to_clipboard(const QString& text, bool show_msg = false);

// Path splitters. Paths are the program's: "/" separators, folders with a
// trailing "/"; paths given with backslashes are accepted.

// The folder of a path with a trailing "/": an existing file gives its
// folder, an existing folder itself; a missing path is a file when it ends
// with a known file ending, else a folder. Empty when there is no folder part.
QString find_folder_path(const QString& file_path);
// The folder, with a trailing "/", that holds a path known to name a file
// (a file dialog's answer), whatever its name ends with; empty without one.
QString file_folder_path(const QString& file_path);
// The last component of a path, without its extension unless with_ext; an
// existing folder or a path ending with a separator gives an empty text.
QString find_filename(const QString& file_path, bool with_ext = false);
