#include "foundation/tools_xml_light.h"

#include <QHash>

#include <cstring>

// Builds a light document from the nodes of a streamed parse.
class XmlLightBuilder : public XmlStreamSink {
public:
    explicit XmlLightBuilder(XmlLightDocument& document) : m_document(document)
    {
        // Room for a document of short elements at once: most of a large
        // catalog is one-line elements of two attributes. Room never used
        // is never touched.
        const size_t bytes = size_t(document.m_bytes.size());
        document.m_nodes.reserve(bytes / 24 + 16);
        document.m_attributes.reserve(bytes / 12 + 16);
    }

    void element_start(const xmlChar* name, const XmlStreamAttribute* attributes, int attribute_count,
                       int line) override
    {
        const XmlLightDocument::Node node = add_node(name_number(name), line);
        for (int at = 0; at < attribute_count; ++at) {
            const XmlStreamAttribute& attribute = attributes[at];
            quint32 place = 0;
            if (attribute.offset >= 0) {
                place = quint32(attribute.offset);
            } else {
                // Changed by the parser (decoded, normalised or converted): kept apart.
                place = quint32(m_document.m_own.size()) | XmlLightDocument::own_flag;
                m_document.m_own.append(attribute.value, attribute.size);
            }
            m_document.m_attributes.push_back({name_number(attribute.name), attribute.size, place});
        }
        m_open.push_back({node, XmlLightDocument::none});
    }

    void element_end() override { m_open.pop_back(); }

    void other_node(int line) override
    {
        // Outside the root element nothing is kept.
        if (!m_open.empty())
            add_node(-1, line);
    }

private:
    struct Open {
        XmlLightDocument::Node node;
        XmlLightDocument::Node last_child;
    };

    XmlLightDocument::Node add_node(int name, int line)
    {
        const auto node = XmlLightDocument::Node(m_document.m_nodes.size());
        m_document.m_nodes.push_back(
            {name, line, XmlLightDocument::none, XmlLightDocument::none, quint32(m_document.m_attributes.size())});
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

    static constexpr size_t cache_size = 64;
    struct Cached {
        const xmlChar* name = nullptr;
        int number = 0;
    };

    XmlLightDocument& m_document;
    std::vector<Open> m_open;
    QHash<const xmlChar*, int> m_numbers;
    Cached m_cache[cache_size];
};

XmlLightDocument XmlLightDocument::parse(const QByteArray& bytes, const QString& name, const XmlLimits& limits)
{
    XmlLightDocument document;
    document.m_bytes = bytes;
    XmlLightBuilder builder(document);
    if (XmlDocument::stream(document.m_bytes, name, limits, builder, &document.m_failure))
        return document;
    // What was read before the failure is no document.
    XmlLightDocument failed;
    failed.m_failure = std::move(document.m_failure);
    return failed;
}

XmlLightDocument XmlLightDocument::load_file(const QString& path, const XmlLimits& limits)
{
    QByteArray bytes;
    XmlLightDocument document;
    if (!XmlDocument::read_file(path, &bytes, &document.m_failure, limits.max_bytes))
        return document;
    return parse(bytes, path, limits);
}

int XmlLightDocument::name_number(const char* name) const
{
    for (size_t number = 0; number < m_names.size(); ++number) {
        if (m_names[number] == name)
            return int(number);
    }
    return -2;
}

QString XmlLightDocument::name_text(Node node) const
{
    const int name = name_of(node);
    return name >= 0 ? QString::fromUtf8(m_names[size_t(name)]) : QString();
}

const char* XmlLightDocument::attribute(Node node, int name, int* size) const
{
    const quint32 end =
        size_t(node) + 1 < m_nodes.size() ? m_nodes[size_t(node) + 1].first_attribute : quint32(m_attributes.size());
    for (quint32 at = m_nodes[size_t(node)].first_attribute; at < end; ++at) {
        const Attribute& attribute = m_attributes[at];
        if (attribute.name != name)
            continue;
        *size = attribute.size;
        if (attribute.at & own_flag)
            return m_own.constData() + (attribute.at & ~own_flag);
        return m_bytes.constData() + attribute.at;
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
