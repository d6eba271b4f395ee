#pragma once
// Tectora's host lists that give meaning to coded attribute values or sort
// the attributes: attribute groups, IFC types, units, object names, room
// codes, the attribute sets of 18358 and the option-list extensions (.asw).
// The readers here take file contents or folders and return plain values,
// so the host-data object decides what to read and tests parse fixtures.
#include "foundation/main_datas.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The option-list extensions of one attribute: value text -> option index,
// -1 when the file gives none; in the order the file's sorted lines give.
using AswEntries = OrderedTable<int>;

// The entries of an extension file's lines: repeated lines dropped, the rest
// sorted as texts and stripped; "<whole number>|<value>" gives the value with
// that index (a line whose part before "|" is no whole number is skipped),
// any other line the whole line with -1 (a blank line the empty text). A
// value already given is skipped.
AswEntries tectora_asw_parse(const QStringList& lines);
// The attribute number of an extension file name ("attrib_209.asw" gives
// "209"): the name without extension and without any "attrib_", when only
// digits remain; empty otherwise.
QString tectora_asw_file_number(const QString& file_name);
// The lines of an extension file without the empty line that a final line
// break would add; empty for a missing file.
QStringList tectora_asw_lines(const QString& path);

// An attribute-set collection folder counts only with more than this many names.
inline constexpr int attribute_set_min_count = 30;
// "IFC Common": the model of the installation's own attribute sets.
inline const QString attribute_set_model_etc = QStringLiteral("IFC Common");

// The keys of the rows whose bit is set in the mask, in row order.
QStringList tectora_group_keys(quint64 mask, const QStringList& keys);
// The mask of a group text ("5", " 9007199254740992 "): true when it reads as
// a whole number of 64 bits (a negative number is taken as its two's complement).
bool tectora_group_mask(const QString& text, quint64* mask);

// Object types of an objekt.000 file's lines: after the two header lines,
// each line from its thirteenth character, stripped and split at its first
// blank into a whole number and a name; the first line of each number wins.
QVector<QPair<QString, QString>> tectora_obj_names_read(const QStringList& lines);
