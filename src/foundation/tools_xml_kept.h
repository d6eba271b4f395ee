#pragma once
// An outside XML document kept as the few elements a reader walks, each
// with the attributes and text it reads, built by one streamed parse of the
// file or address (XmlDocument::stream_source): memory follows what the
// reader keeps, not what the file holds. Comments and processing
// instructions are only counted. The reader chooses, as each element
// starts, what to keep of it.
#include "foundation/input_bounds.h"
#include "foundation/tools_xml.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class XmlKeptTree {
public:
    // A node is a number of the tree; none for no node. The document itself
    // is a node, whose children are the kept elements that have no kept
    // ancestor.
    using Node = int;
    static constexpr Node none = -1;

    // An attribute to keep: by its local name, in any namespace when uri is
    // null (as xmlGetProp finds it), else in that namespace only. The first
    // that matches is kept.
    struct AttributeName {
        const char* name;
        const char* uri = nullptr;
    };

    // What to keep of an element.
    struct Keep {
        enum Kind {
            Skip,     // not the element; its descendants are still offered
            Drop,     // neither the element nor its descendants
            Mark,     // only its place among the kept children of its parent: a run
                      // of such siblings is one mark that counts them
            Element,  // the element, under its nearest kept ancestor
        };
        Kind kind = Skip;
        std::vector<AttributeName> attributes;
        bool text = false;  // its own text: its text and CDATA children joined
    };

    // Asked as each element starts: its depth (the root's is 0), the kept
    // node of its parent element (none when the parent is not kept, or for
    // the root), its namespace name (null when none) and local name.
    using Choice = std::function<Keep(const XmlKeptTree& tree, int depth, Node parent, const char* uri,
                                      const char* name)>;

    XmlKeptTree() = default;

    // Reads a local file or an address beginning with "https" as
    // XmlDocument::stream_source does, keeping what choice says. No tree,
    // with failure() saying why, when it cannot be read; a kept text longer
    // than xml_kept_text_max_bytes refuses the document too.
    static XmlKeptTree load(const QString& source, const Choice& choice, const XmlLimits& limits = XmlLimits());

    explicit operator bool() const { return m_read; }
    const XmlDocument& failure() const { return m_failure; }
    // Comments and processing instructions passed over, wherever they stood.
    qint64 other_nodes() const { return m_other_nodes; }

    Node document() const { return 0; }
    // The first kept element without a kept ancestor: the root when it is kept.
    Node root() const { return first_child(document()); }
    Node first_child(Node node) const { return m_nodes[size_t(node)].first_child; }
    Node next_sibling(Node node) const { return m_nodes[size_t(node)].next; }
    // The next node after node in document order, its own descendants
    // first; none past the last.
    Node next_in_order(Node node) const;

    bool is_mark(Node node) const { return m_nodes[size_t(node)].name == -1; }
    // The elements a mark stands for.
    qint64 mark_count(Node node) const { return m_nodes[size_t(node)].marked; }
    // Whether an element has that local name.
    bool named(Node node, const char* name) const;
    QString name(Node node) const;
    // The line where the element's start tag ends.
    int line(Node node) const { return m_nodes[size_t(node)].line; }
    // The value of a kept attribute; empty (and *present false) when the
    // element has none of that name, or node is none.
    QString attribute(Node node, const char* name, bool* present = nullptr) const;
    // The element's kept text; empty for none.
    QString text(Node node) const;
    // The first kept child element of that name, or none.
    Node child(Node node, const char* name) const;

private:
    friend class XmlKeptBuilder;

    struct Element {
        int name;  // in m_names; -1 for a mark
        int line;
        Node first_child;
        Node last_child;
        Node next;
        qint64 marked;
        int first_attribute;
        int attribute_count;
        int text;  // in m_texts; -1 without text
    };
    struct Attribute {
        QByteArray name;
        QString value;
    };

    Node add(Node parent, int name, int line);

    bool m_read = false;
    XmlDocument m_failure;
    qint64 m_other_nodes = 0;
    std::vector<Element> m_nodes;
    std::vector<Attribute> m_attributes;
    std::vector<QString> m_texts;
    std::vector<QByteArray> m_names;
};

// What validation_fichier_xml does with a failure: nothing for a missing
// file, else a log line and the message appended to problems (when given).
void xml_file_problem(const XmlDocument& failure, Notices* problems);

// A file of the host read as a kept tree within limits, as
// validation_fichier_xml reads it into a tree: no tree when the file is
// missing (silently) or cannot be read, which is logged; the caller tells
// the user.
XmlKeptTree validation_fichier_xml(const QString& path, const XmlKeptTree::Choice& choice,
                                   const XmlLimits& limits = XmlLimits());
