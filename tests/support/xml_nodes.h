#pragma once
// What tests read of a parsed document's nodes beside the readers' own helpers.
#include <QString>

#include <libxml/tree.h>

namespace testsupport {

// The node's name; empty for a null node.
inline QString xml_name(const xmlNode* node)
{
    return node && node->name ? QString::fromUtf8(reinterpret_cast<const char*>(node->name)) : QString();
}

}  // namespace testsupport
