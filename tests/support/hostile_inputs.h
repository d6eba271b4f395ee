#pragma once
// XML files and catalogs shaped to cost a reader its time: many attributes
// on one element, many comments, many same-named siblings, a long loop of
// links, one material code repeated. Written by the tests at a small size
// and by bench_convert --generate at the size of the issue they come from.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace testsupport {

// An outside-library XML file whose root holds count attributes, or with
// prefixes count namespace declarations, above one folder.
bool write_extern_many_attributes(const QString& path, int count, bool prefixes);
// An outside-library XML file declared in UTF-7 without a blank before
// "encoding", whose root holds count attributes, its markup written in
// UTF-7 ("+ADw-Extern a0=\"\" ...").
bool write_extern_utf7_attributes(const QString& path, int count);
// A favourites file in UTF-16 (little endian, with its mark) whose one
// attribute set element holds count attributes: the file is read in pieces.
bool write_favorites_many_attributes_utf16(const QString& path, int count);
// A workbook whose worksheet element holds count attributes.
bool write_xlsx_many_attributes(const QString& path, int count);
// A Veltris SpreadsheetML export of count materials of one code under one
// folder, each with one position.
bool write_veltris_same_code(const QString& path, int count);

// Short comments (or with instructions, processing instructions) drawn at
// random, the count of their bytes: each costs a parser that keeps them a
// node of its own.
QByteArray other_nodes(int bytes, bool instructions, quint32* state);
// An outside XML file of the form given ("extern", "teamsystem", "xpwe" or
// "veltris") holding a few rows with megabytes of comments, or with
// instructions processing instructions, between them. With before_root,
// the filler stands before the root element instead (with "extern" only).
bool write_xml_other_nodes(const QString& path, const QString& form, int megabytes, bool instructions,
                           bool before_root = false);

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
// A catalog with bytes of short processing instructions among the materials
// of its one folder.
bool write_catalog_instructions(const QString& path, qint64 bytes);
// A catalog whose middle material M2 holds the attribute of that number
// with a value of bytes bytes (words, some with letters outside ASCII).
bool write_catalog_long_value(const QString& path, qint64 bytes, const QByteArray& number);
// A small catalog and its display file (in TQE_settings beside it) whose
// folder entry names an icon of bytes bytes.
bool write_display_long_value(const QString& path, qint64 bytes);
// A file of the form given ("catalog", "display": a small catalog and its
// display file, "display entries": the same, the catalog holding only the
// first ten materials of the display file's entries, "extern" or
// "teamsystem") whose document type gives count
// of its elements an attribute default of bytes bytes (words, some with
// letters outside ASCII): the catalog's descriptions, the display file's
// icons, the outside files' descriptions; with defaults more than one,
// that many attributes (the others d1, d2, ...) each of that default.
bool write_dtd_default(const QString& path, const QString& form, int count, qint64 bytes, int defaults = 1);
// An outside-library XML file whose root holds, one after the other, tags
// start tags of a Material element each of bytes bytes (its description
// making up the rest), then a folder.
bool write_extern_start_tags(const QString& path, int tags, qint64 bytes);
// A file of the form given ("workbook": an Excel workbook whose workbook
// part, "relationships": whose workbook part's relationships, "veltris": a
// Veltris export whose Cell elements) whose document type declares a
// namespace of bytes bytes by default for count of its elements.
bool write_namespace_default(const QString& path, const QString& form, int count, qint64 bytes);
// An outside-library XML file whose one material's description holds
// bytes bytes.
bool write_extern_long_value(const QString& path, qint64 bytes);
// A Lomat catalogue of one chapter, one sub-chapter and two work items, the
// text of the first of bytes bytes.
bool write_lomat_long_line(const QString& folder, qint64 bytes);

// The sample installation copied into folder, with the value Etc of the
// customised paths of Tectora 2025 an expandable text naming the environment
// variable count times ("%PATH%%PATH%..."). The path of its registry file.
QString write_registry_expand(const QString& folder, const QString& variable, int count);
// The sample installation copied into folder, with Tectora 2025's
// netmanager.xml grown to about megabytes MB of elements of its own. The
// path of its registry file.
QString write_netmanager_large(const QString& folder, int megabytes);
// A catalog whose one material holds count attributes of distinct numbers
// that no host defines (100000 and on), each with a short value.
bool write_catalog_unknown_numbers(const QString& path, int count);
// A catalog of one folder holding a material "LONG" whose description (207)
// is bytes bytes of words, then its last word "FIN", and a material "M2".
bool write_catalog_long_description(const QString& path, int bytes);

}  // namespace testsupport
