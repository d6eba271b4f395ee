/*
 * Finds elements and attributes in a libxml2 tree by local name and namespace address, so the
 * prefix a file chooses does not matter. The nodes returned still belong to their document and are
 * valid only as long as it is.
 */
#include "conversion/outside_xml.h"

#include <cstring>

namespace {

bool named(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && node->name
           && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// With ns null, elements of that name in any namespace or none.
void collect(const xmlNode* node, const char* name, const char* ns, int limit, QVector<xmlNodePtr>* found)
{
    // Iterative walk: an outside file may nest deeply.
    const xmlNode* current = node ? node->children : nullptr;
    // A negative limit means no bound; otherwise the walk stops as soon as enough nodes are found.
    while (current && (limit < 0 || found->size() < limit)) {
        if (ns ? xml_is(current, name, ns) : named(current, name))
            found->append(const_cast<xmlNodePtr>(current));
        // Only elements are entered. The children of an entity reference lead to the entity's
        // declaration, from where climbing would not come back to the start node.
        if (current->type == XML_ELEMENT_NODE && current->children) {
            current = current->children;
            continue;
        }
        // Climbs to the nearest ancestor with a next sibling, but not past the start node, whose
        // own siblings are outside the search.
        while (current && current != node && !current->next)
            current = current->parent;
        if (!current || current == node)
            break;
        current = current->next;
    }
}

}  // namespace

bool xml_is(const xmlNode* node, const char* name, const char* ns)
{
    return node && node->type == XML_ELEMENT_NODE && node->name
           && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0 && node->ns && node->ns->href
           && std::strcmp(reinterpret_cast<const char*>(node->ns->href), ns) == 0;
}

QString xml_ns_attribute(const xmlNode* node, const char* name, const char* ns)
{
    if (!node || node->type != XML_ELEMENT_NODE)
        return QString();
    // libxml2 returns a copy that the caller must free, so it is converted before xmlFree. An
    // absent attribute gives a null string, an empty one an empty string that is not null.
    xmlChar* value = xmlGetNsProp(node, reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(ns));
    const QString result = value ? QString::fromUtf8(reinterpret_cast<const char*>(value)) : QString();
    xmlFree(value);
    return result;
}

QVector<xmlNodePtr> xml_ns_children(const xmlNode* node, const char* name, const char* ns)
{
    QVector<xmlNodePtr> found;
    for (xmlNodePtr child = node ? node->children : nullptr; child; child = child->next) {
        if (xml_is(child, name, ns))
            found.append(child);
    }
    return found;
}

QVector<xmlNodePtr> xml_ns_descendants(const xmlNode* node, const char* name, const char* ns, int limit)
{
    QVector<xmlNodePtr> found;
    // A limit of 0 gives an empty result without a walk.
    if (limit != 0)
        collect(node, name, ns, limit, &found);
    return found;
}
