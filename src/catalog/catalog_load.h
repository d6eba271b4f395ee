#pragma once
// The catalog XML file: the small catalog functions the program shares (file
// check, name rules, region and date texts, attribute-value search) and the
// reader CatalogLoad, which turns a catalog file and its display file into a
// catalog tree model.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <libxml/tree.h>

// "XML" for a catalog file, "XML_O" for a catalog without any component,
// empty for an empty file or one that is not a catalog (with message, the
// user is told which).
QString verification_catalogue_correct(const QString& file_path, bool message = true);
// "Ok", or the reason the name cannot name a catalog (translated).
QString catalog_name_is_correct(const QString& name);
// The Region text of a catalog for an interface language: "GB" for "EN".
QString catalog_xml_region(const QString& langue = QStringLiteral("EN"));
// The interface language of a Region text: "EN" for "GB".
QString catalog_region_language(const QString& region);
// The date of the date node: "dd-MM-yyyy - HH:mm:ss" in French, else
// "MM-dd-yyyy - hh:mm:ss AM" (12-hour clock). A null date means now.
QString catalog_xml_date(const QString& langue = QStringLiteral("EN"), const QDateTime& date = QDateTime());
// The name of the date node for an interface language and a date (null: now).
QString catalog_date_node_name(const QString& langue, const QDateTime& date = QDateTime());
// Whether a folder name is a date node's: 19 hyphens and a blank first, a
// blank, 19 hyphens and a blank last.
bool catalog_is_date_node_name(const QString& name);
// The elements below element that the tag path names (".//Link": any depth;
// a plain tag: direct children) whose attribute equals the value exactly;
// values holding either kind of quote work. Empty, with a log line, on failure.
QVector<xmlNodePtr> catalog_xml_find_all(xmlNodePtr element, const QString& tag_path, const QString& attribute_name,
                                         const QString& value);
