#pragma once
// XML files and catalogs shaped to cost a reader its time: many attributes
// on one element, many comments, many same-named siblings, a long loop of
// links, one material code repeated. Written by the tests at a small size
// and by bench_convert --generate at the size of the issue they come from.
#include <QByteArray>
#include <QString>

namespace testsupport {

// An outside-library XML file whose root holds count attributes, or with
// prefixes count namespace declarations, above one folder.
bool write_extern_many_attributes(const QString& path, int count, bool prefixes);
// A favourites file in UTF-16 (little endian, with its mark) whose one
// attribute set element holds count attributes: the file is read in pieces.
bool write_favorites_many_attributes_utf16(const QString& path, int count);
// A workbook whose worksheet element holds count attributes.
bool write_xlsx_many_attributes(const QString& path, int count);
// A Veltris SpreadsheetML export of count materials of one code under one
// folder, each with one position.
bool write_veltris_same_code(const QString& path, int count);

// The start of a catalog file (declaration, root and date node) and its end.
QByteArray catalog_head();
QByteArray catalog_tail();
// A material element with its code, one component and, when given, a link.
QByteArray catalog_material(const QByteArray& code, const QByteArray& link = QByteArray());
// A catalog whose one attribute element holds count attributes of its own.
bool write_catalog_many_attributes(const QString& path, int count);
// A catalog with count comments among the materials of its one folder.
bool write_catalog_comments(const QString& path, int count);
// A catalog of count sibling folders all named "a", and its display file
// (in TQE_settings beside it) with one expanded entry "a" for each.
bool write_catalog_same_names(const QString& path, int count);
// A catalog of count materials in one folder, each linking to the next and
// the last to the first.
bool write_catalog_link_loop(const QString& path, int count);
// A catalog whose one material holds count attributes of distinct numbers
// that no host defines (100000 and on), each with a short value.
bool write_catalog_unknown_numbers(const QString& path, int count);
// A catalog of one folder holding a material "LONG" whose description (207)
// is bytes bytes of words, then its last word "FIN", and a material "M2".
bool write_catalog_long_value(const QString& path, int bytes);

}  // namespace testsupport
