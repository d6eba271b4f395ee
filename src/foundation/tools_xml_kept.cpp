/*
 * Turns the events of one streamed parse into a small tree held in flat arrays that refer to one
 * another by index. load() runs the parse with a builder as its sink; the builder asks the
 * caller's choice about an element as it starts and keeps a stack of open elements to know where
 * kept ones hang. A text that grows too long ends the parse early, and load() then discards what
 * was built.
 */
#include "foundation/tools_xml_kept.h"

#include <QCoreApplication>
#include <QHash>

#include <cstring>

namespace {

struct XmlReaderTr {
    Q_DECLARE_TR_FUNCTIONS(xml_reader)
};

}  // namespace

// Builds a kept tree from the nodes of a streamed parse.
class XmlKeptBuilder : public XmlStreamSink {
public:
    // The document takes number 0, which document() returns. Its name of -2 tells it from a mark,
    // which has -1, and keeps name() from looking it up in m_names.
    XmlKeptBuilder(XmlKeptTree& tree, const XmlKeptTree::Choice& choice) : m_tree(tree), m_choice(choice)
    {
        m_tree.m_nodes.push_back({-2, 0, XmlKeptTree::none, XmlKeptTree::none, XmlKeptTree::none, 0, 0, 0, -1});
    }

    // Each path pushes exactly one entry, even for an element not kept, because element_end() pops
    // one whatever its kind.
    void element_start_in(const xmlChar* uri, const xmlChar* name, const XmlStreamAttribute* attributes,
                          int attribute_count, int line) override
    {
        const Open* parent = m_open.empty() ? nullptr : &m_open.back();
        // Below an element dropped, or kept as a mark, nothing is asked.
        if (parent && parent->closed) {
            m_open.push_back({XmlKeptTree::none, parent->holder, true, false, {}});
            return;
        }
        // Below a skipped element the two differ: holder is still the nearest kept ancestor, where
        // new nodes go, while kept_parent is none.
        const XmlKeptTree::Node holder = parent ? parent->holder : m_tree.document();
        const XmlKeptTree::Node kept_parent = parent ? parent->node : XmlKeptTree::none;
        const XmlKeptTree::Keep keep = m_choice(m_tree, int(m_open.size()), kept_parent,
                                                reinterpret_cast<const char*>(uri),
                                                reinterpret_cast<const char*>(name));
        switch (keep.kind) {
        case XmlKeptTree::Keep::Skip:
            m_open.push_back({XmlKeptTree::none, holder, false, false, {}});
            return;
        case XmlKeptTree::Keep::Drop:
            m_open.push_back({XmlKeptTree::none, holder, true, false, {}});
            return;
        case XmlKeptTree::Keep::Mark: {
            // Three marked siblings in a row make one node whose count goes 1, 2, 3; a kept
            // element between them becomes last_child, so the next mark starts a new node. Under a
            // skipped parent, or at the root, a mark leaves no node.
            if (parent && parent->node != XmlKeptTree::none) {
                const XmlKeptTree::Node last = m_tree.m_nodes[size_t(parent->node)].last_child;
                if (last != XmlKeptTree::none && m_tree.is_mark(last))
                    ++m_tree.m_nodes[size_t(last)].marked;
                else
                    m_tree.m_nodes[size_t(m_tree.add(parent->node, -1, line))].marked = 1;
            }
            m_open.push_back({XmlKeptTree::none, holder, true, false, {}});
            return;
        }
        case XmlKeptTree::Keep::Element:
            break;
        }
        const XmlKeptTree::Node node = m_tree.add(holder, name_number(name), line);
        // Good only while no node is added, since growing m_nodes may move its elements; the loops
        // below add attributes alone.
        XmlKeptTree::Element& element = m_tree.m_nodes[size_t(node)];
        element.first_attribute = int(m_tree.m_attributes.size());
        // Attributes are stored side by side in the order the choice lists them, not the file's;
        // one the element lacks leaves no entry.
        for (const XmlKeptTree::AttributeName& wanted : keep.attributes) {
            for (int at = 0; at < attribute_count; ++at) {
                const XmlStreamAttribute& attribute = attributes[at];
                if (std::strcmp(reinterpret_cast<const char*>(attribute.name), wanted.name) != 0)
                    continue;
                if (wanted.uri
                    && (!attribute.uri || std::strcmp(reinterpret_cast<const char*>(attribute.uri), wanted.uri) != 0))
                    continue;
                m_tree.m_attributes.push_back({QByteArray(wanted.name), QString::fromUtf8(attribute.value, attribute.size)});
                break;
            }
        }
        element.attribute_count = int(m_tree.m_attributes.size()) - element.first_attribute;
        m_open.push_back({node, node, false, keep.text, {}});
    }

    void element_end() override
    {
        const Open& open = m_open.back();
        if (open.text) {
            // Set even when no text came. Until then it is -1, so a choice asking for the text of
            // an element still open gets an empty one.
            m_tree.m_nodes[size_t(open.node)].text = int(m_tree.m_texts.size());
            m_tree.m_texts.push_back(QString::fromUtf8(open.text_bytes));
        }
        m_open.pop_back();
    }

    void other_node(int) override { ++m_tree.m_other_nodes; }
    void other_nodes_left_out(qint64 count) override { m_tree.m_other_nodes += count; }

    bool wants_text() const override { return true; }
    void text(const char* bytes, int size) override
    {
        // Only the element open last gathers text: the text of its own.
        if (m_open.empty() || !m_open.back().text || !m_refusal.isEmpty())
            return;
        QByteArray& gathered = m_open.back().text_bytes;
        // Summed in 64 bits and checked before the append: a text of exactly the bound is kept,
        // one more byte refuses the document.
        if (gathered.size() + qint64(size) > xml_kept_text_max_bytes) {
            m_refusal = xml_document_refused(XmlReaderTr::tr("le texte d'un élément <%1> fait plus de %2 octets")
                                                 .arg(m_tree.name(m_open.back().node),
                                                      QString::number(xml_kept_text_max_bytes)));
            m_refusal_line = m_tree.line(m_open.back().node);
            return;
        }
        gathered.append(bytes, size);
    }

    bool finished() const override { return !m_refusal.isEmpty(); }

    QString m_refusal;
    int m_refusal_line = 0;

private:
    struct Open {
        XmlKeptTree::Node node;    // the element when kept, else none
        XmlKeptTree::Node holder;  // where its kept descendants go
        bool closed;               // nothing below it is asked about
        bool text;
        QByteArray text_bytes;  // gathered so far
    };

    // Names are numbered by first appearance among kept elements, so the size of m_names before
    // the push is the new number.
    int name_number(const xmlChar* name)
    {
        const QByteArray key(reinterpret_cast<const char*>(name));
        auto found = m_numbers.constFind(key);
        if (found == m_numbers.cend()) {
            found = m_numbers.insert(key, int(m_tree.m_names.size()));
            m_tree.m_names.push_back(key);
        }
        return found.value();
    }

    XmlKeptTree& m_tree;
    const XmlKeptTree::Choice& m_choice;
    std::vector<Open> m_open;
    QHash<QByteArray, int> m_numbers;
};

XmlKeptTree XmlKeptTree::load(const QString& source, const Choice& choice, const XmlLimits& limits)
{
    XmlKeptTree tree;
    XmlKeptBuilder builder(tree, choice);
    const bool read = XmlDocument::stream_source(source, limits, builder, &tree.m_failure);
    // Tested before the result, because a parse ended by finished() counts as complete. The tree
    // returned has no nodes, not even the document, so callers must test it before calling root().
    if (!builder.m_refusal.isEmpty()) {
        XmlKeptTree refused;
        refused.m_failure =
            XmlDocument::failed(XmlDocument::Error::Syntax, builder.m_refusal, source, builder.m_refusal_line);
        return refused;
    }
    if (!read) {
        // What was read before the failure is no tree.
        XmlKeptTree failed;
        failed.m_failure = std::move(tree.m_failure);
        return failed;
    }
    tree.m_read = true;
    xml_log_other_nodes(tree.m_failure.error_file().isEmpty() ? source : tree.m_failure.error_file(),
                        tree.m_other_nodes);
    return tree;
}

XmlKeptTree::Node XmlKeptTree::add(Node parent, int name, int line)
{
    const auto node = Node(m_nodes.size());
    m_nodes.push_back({name, line, none, none, none, 0, int(m_attributes.size()), 0, -1});
    // Taken after the push_back, which may move the nodes. last_child lets a sibling be linked
    // without walking the chain.
    Element& holder = m_nodes[size_t(parent)];
    if (holder.last_child == none)
        holder.first_child = node;
    else
        m_nodes[size_t(holder.last_child)].next = node;
    holder.last_child = node;
    return node;
}

XmlKeptTree::Node XmlKeptTree::next_in_order(Node node) const
{
    // Nodes are numbered in document order, each before its descendants.
    const Node next = node + 1;
    return size_t(next) < m_nodes.size() ? next : none;
}

bool XmlKeptTree::named(Node node, const char* name) const
{
    // Marks and the document have negative numbers, so they match no name.
    const int number = m_nodes[size_t(node)].name;
    return number >= 0 && m_names[size_t(number)] == name;
}

QString XmlKeptTree::name(Node node) const
{
    const int number = m_nodes[size_t(node)].name;
    return number >= 0 ? QString::fromUtf8(m_names[size_t(number)]) : QString();
}

QString XmlKeptTree::attribute(Node node, const char* name, bool* present) const
{
    if (present)
        *present = false;
    if (node == none)
        return QString();
    const Element& element = m_nodes[size_t(node)];
    for (int at = element.first_attribute; at < element.first_attribute + element.attribute_count; ++at) {
        if (m_attributes[size_t(at)].name == name) {
            if (present)
                *present = true;
            return m_attributes[size_t(at)].value;
        }
    }
    return QString();
}

QString XmlKeptTree::text(Node node) const
{
    if (node == none)
        return QString();
    const int text = m_nodes[size_t(node)].text;
    return text >= 0 ? m_texts[size_t(text)] : QString();
}

XmlKeptTree validation_fichier_xml(const QString& path, const XmlKeptTree::Choice& choice, const XmlLimits& limits)
{
    XmlKeptTree tree = XmlKeptTree::load(path, choice, limits);
    if (!tree)
        xml_file_problem(tree.failure(), nullptr);
    return tree;
}

XmlKeptTree::Node XmlKeptTree::child(Node node, const char* name) const
{
    // The chain holds kept nodes, so a kept child of a skipped element is found here too, under
    // its nearest kept ancestor. Unlike attribute() and text(), this does not accept none as the
    // node.
    for (Node at = first_child(node); at != none; at = next_sibling(at)) {
        if (named(at, name))
            return at;
    }
    return none;
}
