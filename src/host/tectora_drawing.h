#pragma once
// Tectora's drawing resources as option lists: layers, pens, line types, the
// colour palette, hatchings, patterns and surface styles. The readers take
// the lines of a host file and fill the lists they are given, so the
// host-data object decides which file to read and tests can parse fixtures.
//
// Option list: column 0 holds the option index (the value a catalog stores),
// column 1 the shown text (with a preview icon for pens, line types and
// colours). Whole-number indexes are kept in their plain decimal form ("2",
// never "002" or " 2"): that is how a catalog stores them, so a stored value
// finds its row again after a save and reload.
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QVector>

class QStandardItem;
class QStandardItemModel;

// The canonical form of an option index: a whole number (blanks, leading
// zeros and a sign allowed) in plain decimal ("002" and " 2" give "2"); any
// other text trimmed.
QString tectora_option_key(const QString& index);
// The first row whose cell in the column holds the index, compared in
// canonical form; -1 when none (or without a list).
int tectora_option_row(const QStandardItemModel* model, const QString& index, int column = 0);

// A list row: [index, shown text with its icon].
QList<QStandardItem*> drawing_option_row(const QString& index, const QString& text, const QIcon& icon = QIcon());

// Layers. Adds "STANDARD" (index "0") to both lists, then, when the first
// line begins with "g@", the groups ("g@"), sub-groups ("b@") and layers
// (lines with more than four "@": name, short code and number in fields 1 to
// 3). The list gets [number, name, short code]; the tree gets groups at the top,
// sub-groups under the latest group, layers under the latest sub-group.
// names receives "0" and every layer number with its name. Returns true when
// the layers were read to the end (names then replaces the layer
// translations), false when the file is empty, does not begin with a group,
// or a line could not be read.
bool drawing_layers_read(const QStringList& lines, QStandardItemModel* list, QStandardItemModel* tree,
                         QHash<QString, QString>& names);

// Pens: appends one row per thickness line (number in characters 1-2,
// thickness in 1/100 mm in characters 3-6); lines with "/", ".L" or under three
// characters, and thicknesses under 10 or not whole, are skipped.
void drawing_pens_read(const QStringList& lines, QStandardItemModel* list);

// Line types: appends ".L" as the solid type "1" and one row per line with
// dash lengths (halved, rounded half to even); the types 90, 91, 92, 97, 98 and
// 99 are drawn by the program (drawing_lines_fixed) and read nothing here.
void drawing_lines_read(const QStringList& lines, QStandardItemModel* list);
// Appends the six fixed line types 90, 91, 92, 97, 98 and 99.
void drawing_lines_fixed(QStandardItemModel* list);
// The dash lengths of one line-type line; empty when it has none.
QVector<qreal> drawing_line_dashes(const QString& line);
// A dash pattern Qt can draw: an odd count of lengths is repeated once, so
// dashes and gaps keep alternating as the file means them.
QVector<qreal> drawing_even_dashes(const QVector<qreal>& dashes);

// The 256 colours of Tectora's palette.
QRgb tectora_palette_color(int index);
// Appends the 256 palette colours with their swatches and tooltips.
void drawing_colors_fill(QStandardItemModel* list);

// Hatchings ("zts") and patterns ("zt"): the numbers of the files
// "<prefix>NNN.000" of the folder (title: the number) and the titles of its
// title file (or, when that gives none, of the first title file of the
// prefix in eng, fra, deu, ita, spa, hrv, rum, rus that gives some) go into
// titles under their three-digit numbers. True when a title file gave titles.
bool tectora_zt_search(const QString& folder, const QString& prefix, const QString& title_file_name,
                       QMap<QString, QString>& titles);
// Appends one row per number of titles, in numeric order.
void drawing_zt_fill(const QMap<QString, QString>& titles, QStandardItemModel* list);

// Surface styles: reads the style file from its last line to its first and
// appends each style to the list and, under its group or at the top, to the
// tree; the groups that received styles follow at the top of the tree.
void drawing_styles_read(const QStringList& lines, QStandardItemModel* list, QStandardItemModel* tree);
