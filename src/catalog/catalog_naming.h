#pragma once
// The naming rules the catalog files share: which names may name a catalog,
// the Region text of a language, and the date node that heads every saved
// catalog and display file.
#include <QDateTime>
#include <QString>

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
