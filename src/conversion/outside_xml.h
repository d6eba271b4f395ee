#pragma once
// Namespace-aware lookups in outside XML documents (SpreadsheetML exports,
// TeamSystem price lists), whose elements are known by their namespace and
// local name whatever prefix a file gives them. Documents are read with
// foundation/tools_xml.h (no network, no entities, no DTD).
#include <QString>
#include <QVector>

#include <libxml/tree.h>

inline constexpr char spreadsheet_ml_namespace[] = "urn:schemas-microsoft-com:office:spreadsheet";
inline constexpr char team_system_namespace[] = "six.xsd";

// True for an element of that local name in that namespace.
bool xml_is(const xmlNode* node, const char* name, const char* ns);
// The value of the attribute of that name in that namespace; empty when absent.
QString xml_ns_attribute(const xmlNode* node, const char* name, const char* ns);
// The child elements of that name and namespace, in document order.
QVector<xmlNodePtr> xml_ns_children(const xmlNode* node, const char* name, const char* ns);
// The elements of that name and namespace at any depth below node, in
// document order; at most limit of them when limit is not negative.
QVector<xmlNodePtr> xml_ns_descendants(const xmlNode* node, const char* name, const char* ns, int limit = -1);
