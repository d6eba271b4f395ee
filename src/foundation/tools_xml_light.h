#pragma once
// An XML document kept in a few flat arrays instead of libxml2's tree of
// nodes: the elements with their attributes and lines, and the comments and
// processing instructions among them; no text. Built by one streamed parse
// (the parser, bounds and refusals of XmlDocument), it takes a fraction of
// the memory of libxml2's tree, for readers that walk a large document once:
// most values are read in place from the document's bytes.
#include "foundation/tools_xml.h"

#include <QByteArray>
#include <QString>

#include <vector>

class XmlLightDocument {
public:
    // A node is a number of the document; none for no node.
    using Node = int;
    static constexpr Node none = -1;

    XmlLightDocument() = default;
    XmlLightDocument(XmlLightDocument&&) noexcept = default;
    XmlLightDocument& operator=(XmlLightDocument&&) noexcept = default;
    XmlLightDocument(const XmlLightDocument&) = delete;
    XmlLightDocument& operator=(const XmlLightDocument&) = delete;

    // Parses bytes (kept by the document, not copied) as XmlDocument::parse
    // does without recovery; an empty document, with the reason in
    // failure(), when they cannot be read.
    static XmlLightDocument parse(const QByteArray& bytes, const QString& name,
                                  const XmlLimits& limits = XmlLimits());
    // Reads and parses a file: failure() says Missing, Read or Syntax.
    static XmlLightDocument load_file(const QString& path, const XmlLimits& limits = XmlLimits());

    explicit operator bool() const { return !m_nodes.empty(); }
    // Why there is no document; no error when there is one.
    const XmlDocument& failure() const { return m_failure; }

    // The root element, or none.
    Node root() const { return m_nodes.empty() ? none : 0; }
    Node first_child(Node node) const { return m_nodes[size_t(node)].first_child; }
    Node next_sibling(Node node) const { return m_nodes[size_t(node)].next; }
    // An element, rather than a comment or a processing instruction.
    bool is_element(Node node) const { return m_nodes[size_t(node)].name >= 0; }
    // The local name of an element as a number of this document (see
    // name_number); negative for the other nodes.
    int name_of(Node node) const { return m_nodes[size_t(node)].name; }
    // The number of an element or attribute name met in this document, or
    // -2 (no node's) when none has it.
    int name_number(const char* name) const;
    QString name_text(Node node) const;
    // The line where the node's start tag ends, as libxml2 tells it.
    int line(Node node) const { return m_nodes[size_t(node)].line; }

    // The value of the element's attribute of that name number, in UTF-8,
    // not ended by a NUL: its bytes and their count in *size; null when the
    // element has no such attribute.
    const char* attribute(Node node, int name, int* size) const;
    // The same as text: null when absent (*present false), else the value.
    QString attribute_text(Node node, int name, bool* present = nullptr) const;

private:
    friend class XmlLightBuilder;

    struct Element {
        int name;  // -1: a comment or a processing instruction
        int line;
        Node first_child;
        Node next;
        quint32 first_attribute;  // the attributes run up to the next node's
    };
    struct Attribute {
        int name;
        int size;
        quint32 at;  // in the parsed bytes, or in m_own with own_flag set
    };
    static constexpr quint32 own_flag = 0x80000000u;

    QByteArray m_bytes;
    QByteArray m_own;  // values libxml2 changed (decoded, normalised or converted)
    std::vector<Element> m_nodes;
    std::vector<Attribute> m_attributes;
    std::vector<QByteArray> m_names;
    XmlDocument m_failure;
};
