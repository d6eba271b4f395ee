/*
 * Builds a whole document in compact arrays from one streamed parse: nodes in document order,
 * attributes in one run, their values joined in a single byte array, and names replaced by
 * numbers. built() holds the steps that parse() and load_file() share, and gives back either the
 * full document or an empty one with the reason. A reader turns a name into its number once with
 * name_number() and then looks attributes up by that number.
 */
#include "foundation/tools_xml_light.h"

#include "platform/file_read.h"
#include "platform/file_stamp.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cstring>

// Builds a light document from the nodes of a streamed parse.
class XmlLightBuilder : public XmlStreamSink {
public:
    XmlLightBuilder(XmlLightDocument& document, qint64 expected_bytes, platform::ContentHasher* hasher)
        : m_document(document), m_hasher(hasher)
    {
        // Room for a document of short elements at once: most of a large
        // catalog is one-line elements of two attributes, whose values are
        // less than half of its bytes. Room never used is never touched.
        const size_t bytes = size_t(std::max<qint64>(expected_bytes, 0));
        // Estimates only, as the arrays grow when needed: 2400 expected bytes reserve 116 nodes,
        // 216 attributes and 1200 bytes of values. The values' share is capped at 2^30 so that it
        // fits an int.
        document.m_nodes.reserve(bytes / 24 + 16);
        document.m_attributes.reserve(bytes / 12 + 16);
        document.m_own.reserve(int(std::min<qint64>(expected_bytes / 2, qint64(1) << 30)));
    }

    void element_start(const xmlChar* name, const XmlStreamAttribute* attributes, int attribute_count,
                       int line) override
    {
        // The node goes in before its attributes, so first_attribute marks where they begin.
        // Values are copied since the parser's last only for this call, and kept as offsets
        // because own may move as it grows.
        const XmlLightDocument::Node node = add_node(name_number(name), line);
        QByteArray& own = m_document.m_own;
        for (int at = 0; at < attribute_count; ++at) {
            const XmlStreamAttribute& attribute = attributes[at];
            const quint32 place = quint32(own.size());
            own.append(attribute.value, attribute.size);
            m_document.m_attributes.push_back({name_number(attribute.name), attribute.size, place});
        }
        m_open.push_back({node, XmlLightDocument::none});
    }

    void element_end() override { m_open.pop_back(); }

    void other_node(int) override
    {
        // Counted within the root element only, as a walk of it meets them.
        if (!m_open.empty())
            ++m_document.m_other_nodes;
    }

    void other_nodes_left_out(qint64 count) override { m_document.m_other_nodes += count; }

    void bytes_read(const char* bytes, qint64 size) override
    {
        // The hash is taken from the very bytes being parsed, so no second read is needed.
        if (m_hasher)
            m_hasher->add(bytes, size);
    }

private:
    struct Open {
        XmlLightDocument::Node node;
        // Lets add_node() link a new sibling directly; kept here since only open elements gain
        // children.
        XmlLightDocument::Node last_child;
    };

    XmlLightDocument::Node add_node(int name, int line)
    {
        const auto node = XmlLightDocument::Node(m_document.m_nodes.size());
        m_document.m_nodes.push_back(
            {name, line, XmlLightDocument::none, XmlLightDocument::none, quint32(m_document.m_attributes.size())});
        // The root comes with nothing open, so it becomes node 0 and is linked to nothing.
        if (!m_open.empty()) {
            Open& parent = m_open.back();
            if (parent.last_child == XmlLightDocument::none)
                m_document.m_nodes[size_t(parent.node)].first_child = node;
            else
                m_document.m_nodes[size_t(parent.last_child)].next = node;
            parent.last_child = node;
        }
        return node;
    }

    // The parser hands every name as the same pointer each time: a few of
    // them, looked up through a small cache before the hash.
    int name_number(const xmlChar* name)
    {
        // Drops the low three bits and keeps the next six: an address of 0x1238 gives 583, hence
        // slot 7. A name that shares a slot replaces the other, which is then found again through
        // m_numbers. Keys are pointers, so a builder serves one parse only.
        const size_t slot = (reinterpret_cast<quintptr>(name) >> 3) & (cache_size - 1);
        if (m_cache[slot].name == name)
            return m_cache[slot].number;
        auto found = m_numbers.constFind(name);
        if (found == m_numbers.cend()) {
            found = m_numbers.insert(name, int(m_document.m_names.size()));
            m_document.m_names.emplace_back(reinterpret_cast<const char*>(name));
        }
        m_cache[slot] = {name, found.value()};
        return found.value();
    }

    // A power of two, as the slot is found by masking with cache_size - 1.
    static constexpr size_t cache_size = 64;
    struct Cached {
        const xmlChar* name = nullptr;
        int number = 0;
    };

    XmlLightDocument& m_document;
    platform::ContentHasher* m_hasher;
    std::vector<Open> m_open;
    QHash<const xmlChar*, int> m_numbers;
    Cached m_cache[cache_size];
};

// read fills the document through the builder and puts any failure in its m_failure, the one thing
// kept when it returns false.
XmlLightDocument XmlLightDocument::built(const std::function<bool(XmlLightDocument&, XmlStreamSink&)>& read,
                                         qint64 expected_bytes, platform::ContentHasher* hasher)
{
    XmlLightDocument document;
    bool read_whole = false;
    {
        XmlLightBuilder builder(document, expected_bytes, hasher);
        read_whole = read(document, builder);
    }
    if (read_whole) {
        // The values' room beyond them, given back in place.
        document.m_own.squeeze();
        return document;
    }
    // What was read before the failure is no document.
    XmlLightDocument failed;
    failed.m_failure = std::move(document.m_failure);
    return failed;
}

XmlLightDocument XmlLightDocument::parse(const QByteArray& bytes, const QString& name, const XmlLimits& limits)
{
    return built(
        [&](XmlLightDocument& document, XmlStreamSink& builder) {
            return XmlDocument::stream(bytes, name, limits, builder, &document.m_failure);
        },
        bytes.size(), nullptr);
}

XmlLightDocument XmlLightDocument::load_file(const QString& path, const XmlLimits& limits,
                                             platform::ContentHasher* hasher, platform::ReadLinks links)
{
    QFile file;
    XmlDocument refused;
    if (!XmlDocument::open_file(file, path, limits, &refused, links)) {
        XmlLightDocument failed;
        failed.m_failure = std::move(refused);
        return failed;
    }
    return built(
        [&](XmlLightDocument& document, XmlStreamSink& builder) {
            return XmlDocument::stream_device(file, path, false, limits, builder, &document.m_failure);
        },
        file.size(), hasher);
}

int XmlLightDocument::name_number(const char* name) const
{
    for (size_t number = 0; number < m_names.size(); ++number) {
        if (m_names[number] == name)
            return int(number);
    }
    // No stored name has a negative number, so a lookup with -2 finds no attribute.
    return -2;
}

QString XmlLightDocument::name_text(Node node) const
{
    const int name = name_of(node);
    return name >= 0 ? QString::fromUtf8(m_names[size_t(name)]) : QString();
}

const char* XmlLightDocument::attribute(Node node, int name, int* size) const
{
    // A node's attributes end where the next node's begin: with first_attribute 0 and 2, the first
    // node owns 0 and 1. The last node's run to the end of the array.
    const quint32 end =
        size_t(node) + 1 < m_nodes.size() ? m_nodes[size_t(node) + 1].first_attribute : quint32(m_attributes.size());
    for (quint32 at = m_nodes[size_t(node)].first_attribute; at < end; ++at) {
        const Attribute& attribute = m_attributes[at];
        if (attribute.name != name)
            continue;
        *size = attribute.size;
        // Points into the joined values, with no NUL of its own after it, so the caller needs
        // *size, which is left alone when null is returned.
        return m_own.constData() + attribute.at;
    }
    return nullptr;
}

QString XmlLightDocument::attribute_text(Node node, int name, bool* present) const
{
    int size = 0;
    const char* value = attribute(node, name, &size);
    if (present)
        *present = value != nullptr;
    if (!value)
        return QString();
    // An empty value is an empty text, not a null one, as libxml2 gives it.
    return size == 0 ? QStringLiteral("") : QString::fromUtf8(value, size);
}
