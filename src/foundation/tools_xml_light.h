#pragma once
// An XML document kept in a few flat arrays instead of libxml2's tree of
// nodes: the elements with their attributes and lines; no text, and only a
// count of the comments and processing instructions. Built by one streamed
// parse (the parser, bounds and refusals of XmlDocument) of a file read in
// pieces, its values copied as they are met, it takes what the document
// keeps and no more, for readers that walk a large document once.
#include "foundation/tools_xml.h"

namespace platform {
class ContentHasher;
}

#include <QByteArray>
#include <QString>

#include <functional>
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

    // Parses bytes as XmlDocument::parse does without recovery; an empty
    // document, with the reason in failure(), when they cannot be read.
    static XmlLightDocument parse(const QByteArray& bytes, const QString& name,
                                  const XmlLimits& limits = XmlLimits());
    // Reads and parses a file piece by piece, never held whole, from the
    // file as it was opened and judged: failure() says Missing, Read,
    // TooLarge or Syntax. Every byte read passes through the hasher when one
    // is given. With links refused, a link in the file's place is a Read
    // failure and is never followed.
    static XmlLightDocument load_file(const QString& path, const XmlLimits& limits = XmlLimits(),
                                      platform::ContentHasher* hasher = nullptr,
                                      platform::ReadLinks links = platform::ReadLinks::Follow);

    explicit operator bool() const { return !m_nodes.empty(); }
    // Why there is no document; no error when there is one.
    const XmlDocument& failure() const { return m_failure; }

    // The root element, or none.
    Node root() const { return m_nodes.empty() ? none : 0; }
    Node first_child(Node node) const { return m_nodes[size_t(node)].first_child; }
    Node next_sibling(Node node) const { return m_nodes[size_t(node)].next; }
    // The local name of an element as a number of this document (see name_number).
    int name_of(Node node) const { return m_nodes[size_t(node)].name; }
    // The comments and processing instructions within the root element,
    // passed over.
    qint64 other_nodes() const { return m_other_nodes; }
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
        int name;
        int line;
        Node first_child;
        Node next;
        quint32 first_attribute;  // the attributes run up to the next node's
    };
    struct Attribute {
        int name;
        int size;
        quint32 at;  // in m_own, which holds less than 2 GB
    };

    // Reads with the builder given; false with the reason in m_failure.
    static XmlLightDocument built(const std::function<bool(XmlLightDocument&, XmlStreamSink&)>& read,
                                  qint64 expected_bytes, platform::ContentHasher* hasher);

    QByteArray m_own;  // the values, one after the other
    qint64 m_other_nodes = 0;
    std::vector<Element> m_nodes;
    std::vector<Attribute> m_attributes;
    std::vector<QByteArray> m_names;
    XmlDocument m_failure;
};
