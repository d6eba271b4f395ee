#include "foundation/tools_xml.h"

#include "foundation/main_datas.h"
#include "foundation/tools_message.h"
#include "foundation/tools_xml_kept.h"
#include "foundation/tools_xml_scan.h"
#include "platform/file_read.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/reasons.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <libxml/SAX2.h>
#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

namespace {

// No network, no entity substitution, no DTD loading (none of NOENT, DTDLOAD,
// DTDATTR); CDATA becomes plain text; problems are collected, not printed.
// A document that declares entities is refused whole (see the guard below).
constexpr int parse_options = XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

QString from_xml(const xmlChar* text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
}

const xmlChar* to_xml(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

// Our own refusals reach the user in the interface language; libxml2's
// messages stay its own.
struct XmlReaderTr {
    Q_DECLARE_TR_FUNCTIONS(xml_reader)
};

// Our own bounds, checked as each element starts: libxml2's huge mode lifts
// its fixed ones, so nothing is left unbounded. Entity declarations are
// refused as they are met, before anything could expand them.
struct LimitGuard {
    XmlLimits limits;
    startElementNsSAX2Func start = nullptr;
    endElementNsSAX2Func end = nullptr;
    entityDeclSAXFunc entity = nullptr;
    attributeDeclSAXFunc attribute = nullptr;
    XmlDefaultsBudget defaults;
    int depth = 0;
    QString problem;
    int line = 0;
};
// The guard of the parse running on this thread.
thread_local LimitGuard* current_guard = nullptr;

void refuse(void* context, LimitGuard* guard, const QString& problem)
{
    guard->problem = problem;
    guard->line = xmlSAX2GetLineNumber(context);
    xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
}

void guarded_entity(void* context, const xmlChar* name, int type, const xmlChar* public_id,
                    const xmlChar* system_id, xmlChar* content)
{
    LimitGuard* guard = current_guard;
    if (!guard->problem.isEmpty())
        return;
    if (!xml_entity_declaration_allowed(name, type)) {
        refuse(context, guard, xml_entity_refusal(name));
        return;
    }
    if (guard->entity)
        guard->entity(context, name, type, public_id, system_id, content);
}

void guarded_unparsed_entity(void* context, const xmlChar* name, const xmlChar*, const xmlChar*, const xmlChar*)
{
    LimitGuard* guard = current_guard;
    if (guard->problem.isEmpty())
        refuse(context, guard, xml_entity_refusal(name));
}

void guarded_attribute(void* context, const xmlChar* element, const xmlChar* name, int type, int def,
                       const xmlChar* value, xmlEnumerationPtr values)
{
    LimitGuard* guard = current_guard;
    guard->defaults.declared(element, name, def, value);
    // The handler owns the values of an enumerated type.
    if (guard->attribute)
        guard->attribute(context, element, name, type, def, value, values);
    else if (values)
        xmlFreeEnumeration(values);
}

void guarded_start(void* context, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri,
                   int namespace_count, const xmlChar** namespaces, int attribute_count, int defaulted,
                   const xmlChar** attributes)
{
    LimitGuard* guard = current_guard;
    ++guard->depth;
    if (!guard->problem.isEmpty())
        return;
    // Before the reader takes its copies of the defaults.
    if (!guard->defaults.element(localname, prefix, namespace_count, namespaces, attribute_count, defaulted,
                                 attributes)) {
        refuse(context, guard, XmlDefaultsBudget::refusal());
        return;
    }
    const XmlLimits& limits = guard->limits;
    if (limits.max_depth > 0 && guard->depth > limits.max_depth) {
        refuse(context, guard,
               xml_document_refused(XmlReaderTr::tr("des éléments imbriqués sur plus de %1 niveaux")
                                        .arg(limits.max_depth)));
        return;
    }
    // Each attribute is localname, prefix, URI, value start and value end.
    for (int i = 0; limits.max_value > 0 && i < attribute_count; ++i) {
        if (attributes[i * 5 + 4] - attributes[i * 5 + 3] > limits.max_value) {
            refuse(context, guard,
                   xml_document_refused(XmlReaderTr::tr("une valeur d'attribut de plus de %1 octets")
                                            .arg(limits.max_value)));
            return;
        }
    }
    if (guard->start)
        guard->start(context, localname, prefix, uri, namespace_count, namespaces, attribute_count, defaulted,
                     attributes);
}

void guarded_end(void* context, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri)
{
    LimitGuard* guard = current_guard;
    --guard->depth;
    if (guard->end)
        guard->end(context, localname, prefix, uri);
}

// What a reader that wants only the start of a document may read of it.
struct ReadBound {
    qint64 max_read = 0;  // 0: all
    qint64 read = 0;
    bool reached = false;

    // How much of length may be read now, at_end telling whether nothing is
    // left; -1 once the bound is reached with more to come.
    int allowed(int length, bool at_end)
    {
        if (max_read <= 0)
            return length;
        if (read >= max_read) {
            if (at_end)
                return 0;
            reached = true;
            return -1;
        }
        return int(std::min<qint64>(length, max_read - read));
    }
};

// Bytes in memory read by libxml2 as if from a file.
struct MemoryReader {
    const char* at;
    const char* end;
    ReadBound* bound;
};

int read_memory(void* context, char* buffer, int length)
{
    auto* reader = static_cast<MemoryReader*>(context);
    length = reader->bound->allowed(length, reader->at == reader->end);
    if (length < 0)
        return -1;
    const int size = int(std::min<qptrdiff>(length, reader->end - reader->at));
    reader->bound->read += size;
    std::memcpy(buffer, reader->at, size_t(size));
    reader->at += size;
    return size;
}

int close_memory(void*)
{
    return 0;
}

// A file read by libxml2 piece by piece, each piece scanned first: the
// scan's refusal stops the reading before libxml2 sees the piece. The
// comments and processing instructions it finds plain are left out and
// only counted: a file may hold hundreds of millions, and libxml2 spends
// on each what it spends on an element.
struct DeviceReader {
    QIODevice* device;
    XmlPrescan* scan;
    XmlStreamSink* sink;
    ReadBound* bound;
    qint64 left_out = 0;
};

int read_device(void* context, char* buffer, int length)
{
    auto* reader = static_cast<DeviceReader*>(context);
    for (;;) {
        const int allowed = reader->bound->allowed(length, reader->device->atEnd());
        if (allowed < 0)
            return -1;
        const qint64 got = reader->device->read(buffer, allowed);
        if (got < 0)
            return -1;
        if (reader->sink && got > 0)
            reader->sink->bytes_read(buffer, got);
        reader->bound->read += got;
        if (!reader->scan->feed(buffer, got, got > 0))
            return -1;
        const qint64 kept = reader->scan->leave_out_plain_markup(buffer, got, &reader->left_out);
        // Nothing left of a piece is no end of the file.
        if (kept > 0 || got == 0)
            return int(kept);
    }
}

// A streamed parse: the sink, the bytes parsed, and the attributes of the
// element being handed over. It is the parser's private data.
struct Stream {
    XmlStreamSink* sink;
    const char* begin;
    const char* end;
    std::vector<XmlStreamAttribute> attributes;
    QByteArray scratch;
    QByteArray decoded;  // the decoded values of the element, one after the other
    // What the sink threw: kept until the parser is left, which C code never unwinds.
    std::exception_ptr thrown = nullptr;
    // Comments and processing instructions passed over while a tree is built.
    qint64 other_nodes = 0;
    // Elements the sink was given the start of and not yet the end.
    int open = 0;
};

Stream& stream_of(void* context)
{
    return *static_cast<Stream*>(static_cast<xmlParserCtxtPtr>(context)->_private);
}

// Calls the sink, then stops the parse when it threw or is finished.
// Recovering, libxml2 drops an element whose start tag lacks its '>' from
// its stack without an end: the sink is given that end first, so that what
// follows goes where libxml2's tree puts it.
template <typename Call>
void stream_call(void* context, Call call)
{
    Stream& stream = stream_of(context);
    if (stream.thrown)
        return;
    try {
        const int levels = static_cast<xmlParserCtxtPtr>(context)->nameNr;
        while (stream.open > levels && !stream.sink->finished()) {
            --stream.open;
            stream.sink->element_end();
        }
        if (!stream.sink->finished())
            call(stream);
        if (!stream.sink->finished())
            return;
    } catch (...) {
        stream.thrown = std::current_exception();
    }
    xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
}

void stream_start(void* context, const xmlChar* localname, const xmlChar*, const xmlChar* uri, int, const xmlChar**,
                  int attribute_count, int, const xmlChar** attributes)
{
    stream_call(context, [&](Stream& stream) {
        const xmlParserInput* input = static_cast<xmlParserCtxtPtr>(context)->input;
        // Without a conversion, what libxml2 reads is the bytes themselves, in
        // order: a value it left unchanged lies in them too.
        const bool same_bytes = input && input->buf && !input->buf->encoder;
        stream.attributes.resize(size_t(attribute_count));
        stream.decoded.resize(0);
        for (int at = 0; at < attribute_count; ++at) {
            const xmlChar** attribute = attributes + 5 * at;
            XmlStreamAttribute& given = stream.attributes[size_t(at)];
            given.name = attribute[0];
            given.uri = attribute[2];
            given.value = XmlDocument::stream_value(attribute[3], attribute[4], stream.scratch, &given.size);
            given.offset = -1;
            if (given.value == stream.scratch.constData()) {
                // Each decoded value keeps its own place; the pointer is set below.
                given.offset = -2 - stream.decoded.size();
                stream.decoded.append(stream.scratch);
            } else if (same_bytes) {
                const qint64 offset =
                    qint64(input->consumed) + (reinterpret_cast<const char*>(attribute[3]) -
                                               reinterpret_cast<const char*>(input->base));
                if (offset >= 0 && offset + given.size <= stream.end - stream.begin
                    && std::memcmp(stream.begin + offset, given.value, size_t(given.size)) == 0)
                    given.offset = offset;
            }
        }
        for (XmlStreamAttribute& given : stream.attributes) {
            if (given.offset <= -2) {
                given.value = stream.decoded.constData() + (-2 - given.offset);
                given.offset = -1;
            }
        }
        stream.sink->element_start_in(uri, localname, stream.attributes.data(), attribute_count,
                                      xmlSAX2GetLineNumber(context));
        ++stream.open;
    });
}

void stream_end(void* context, const xmlChar*, const xmlChar*, const xmlChar*)
{
    stream_call(context, [](Stream& stream) {
        --stream.open;
        stream.sink->element_end();
    });
}

void stream_comment(void* context, const xmlChar*)
{
    stream_call(context, [&](Stream& stream) { stream.sink->other_node(xmlSAX2GetLineNumber(context)); });
}

void stream_instruction(void* context, const xmlChar*, const xmlChar*)
{
    stream_call(context, [&](Stream& stream) { stream.sink->other_node(xmlSAX2GetLineNumber(context)); });
}

// In a tree, comments and processing instructions are only counted: no
// reader keeps them, and a node each costs some 150 bytes.
void count_comment(void* context, const xmlChar*)
{
    ++stream_of(context).other_nodes;
}

void count_instruction(void* context, const xmlChar*, const xmlChar*)
{
    ++stream_of(context).other_nodes;
}

void stream_text(void* context, const xmlChar* text, int size)
{
    stream_call(context,
                [&](Stream& stream) { stream.sink->text(reinterpret_cast<const char*>(text), size); });
}

}  // namespace

void XmlDefaultsBudget::declared(const xmlChar* element, const xmlChar* name, int def, const xmlChar* value)
{
    if (!element || !name || !value || def == XML_ATTRIBUTE_IMPLIED || def == XML_ATTRIBUTE_REQUIRED)
        return;
    const QByteArray attribute(reinterpret_cast<const char*>(name));
    QByteArray prefix;
    if (attribute.startsWith("xmlns:"))
        prefix = attribute.mid(6);
    else if (attribute != "xmlns")
        return;
    QVector<QByteArray>& prefixes = m_namespace_defaults[QByteArray(reinterpret_cast<const char*>(element))];
    if (!prefixes.contains(prefix))
        prefixes.append(prefix);
}

bool XmlDefaultsBudget::element(const xmlChar* localname, const xmlChar* prefix, int namespace_count,
                                const xmlChar** namespaces, int attribute_count, int defaulted,
                                const xmlChar** attributes)
{
    // The defaults come last; each is localname, prefix, URI, value start and value end.
    for (int at = attribute_count - defaulted; at < attribute_count; ++at) {
        const xmlChar** attribute = attributes + 5 * at;
        m_spent += xml_defaulted_attribute_bytes + xmlStrlen(attribute[0]) + xmlStrlen(attribute[1])
                   + (attribute[4] - attribute[3]);
    }
    if (!m_namespace_defaults.isEmpty() && namespace_count > 0) {
        // Nothing tells a namespace declaration given by default from one
        // written: each of a prefix given by default counts.
        const QByteArray local = QByteArray::fromRawData(reinterpret_cast<const char*>(localname), xmlStrlen(localname));
        const QByteArray name =
            prefix ? QByteArray(reinterpret_cast<const char*>(prefix)) + ':' + local : local;
        const auto found = m_namespace_defaults.constFind(name);
        for (int at = 0; found != m_namespace_defaults.cend() && at < namespace_count; ++at) {
            const xmlChar* declared = namespaces[2 * at];
            const QByteArray declared_prefix = QByteArray::fromRawData(
                reinterpret_cast<const char*>(declared), declared ? xmlStrlen(declared) : 0);
            if (found->contains(declared_prefix))
                m_spent += xml_defaulted_attribute_bytes + declared_prefix.size() + xmlStrlen(namespaces[2 * at + 1]);
        }
    }
    return m_spent <= xml_defaulted_max_bytes;
}

QString XmlDefaultsBudget::refusal()
{
    return xml_document_refused(XmlReaderTr::tr("les valeurs par défaut des attributs de son type de document "
                                                "dépassent %1 octets sur l'ensemble de ses éléments")
                                    .arg(xml_defaulted_max_bytes));
}

QString xml_lookup_refusal(const xmlError* error)
{
    if (!error || error->code != XML_ERR_INTERNAL_ERROR || !error->message
        || !std::strstr(error->message, "Huge input lookup"))
        return QString();
    return xml_document_refused(XmlReaderTr::tr("une balise ouvrante, ou des balises ouvrantes presque sans rien "
                                                "entre elles, occupent ici plus de %1 octets, au-delà de ce que "
                                                "l'analyseur lit d'un coup")
                                    .arg(xml_default_lookup_max_bytes));
}

bool xml_entity_declaration_allowed(const xmlChar* name, int type)
{
    if (type != XML_INTERNAL_GENERAL_ENTITY || !name)
        return false;
    for (const char* predefined : {"lt", "gt", "amp", "apos", "quot"}) {
        if (xmlStrEqual(name, to_xml(predefined)))
            return true;
    }
    return false;
}

QString xml_entity_refusal(const xmlChar* name)
{
    return xml_document_refused(XmlReaderTr::tr("il déclare l'entité « %1 » (les entités ne sont pas lues)")
                                    .arg(from_xml(name).left(60)));
}

QString xml_document_refused(const QString& why)
{
    return XmlReaderTr::tr("document refusé : %1").arg(why);
}

XmlDocument::XmlDocument(XmlDocument&& other) noexcept
    : m_doc(other.m_doc),
      m_error(other.m_error),
      m_message(std::move(other.m_message)),
      m_file(std::move(other.m_file)),
      m_line(other.m_line),
      m_other_nodes(other.m_other_nodes)
{
    other.m_doc = nullptr;
}

XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept
{
    if (this != &other) {
        if (m_doc)
            xmlFreeDoc(m_doc);
        m_doc = other.m_doc;
        other.m_doc = nullptr;
        m_error = other.m_error;
        m_message = std::move(other.m_message);
        m_file = std::move(other.m_file);
        m_line = other.m_line;
        m_other_nodes = other.m_other_nodes;
    }
    return *this;
}

XmlDocument::~XmlDocument()
{
    if (m_doc)
        xmlFreeDoc(m_doc);
}

XmlDocument XmlDocument::parse(const QByteArray& bytes, const QString& name, bool recover, const XmlLimits& limits)
{
    return parse_bytes(bytes, name, recover, limits, true);
}

bool XmlDocument::stream(const QByteArray& bytes, const QString& name, const XmlLimits& limits, XmlStreamSink& sink,
                         XmlDocument* failure)
{
    XmlDocument streamed = parse_bytes(bytes, name, false, limits, false, &sink);
    const bool read = streamed.m_error == Error::None;
    if (failure)
        *failure = std::move(streamed);
    return read;
}

bool XmlDocument::stream_file(const QString& path, bool recover, const XmlLimits& limits, XmlStreamSink& sink,
                              XmlDocument* failure)
{
    QFile file;
    if (!open_file(file, path, limits, failure))
        return false;
    XmlDocument streamed = parse_bytes(QByteArray(), path, recover, limits, false, &sink, &file);
    const bool read = streamed.m_error == Error::None;
    if (failure)
        *failure = std::move(streamed);
    return read;
}

bool XmlDocument::stream_device(QIODevice& device, const QString& name, bool recover, const XmlLimits& limits,
                                XmlStreamSink& sink, XmlDocument* failure)
{
    XmlDocument streamed = parse_bytes(QByteArray(), name, recover, limits, false, &sink, &device);
    const bool read = streamed.m_error == Error::None;
    if (failure)
        *failure = std::move(streamed);
    return read;
}

const char* XmlDocument::stream_value(const xmlChar* begin, const xmlChar* end, QByteArray& scratch, int* size)
{
    const char* text = reinterpret_cast<const char*>(begin);
    const int length = int(end - begin);
    const char* ampersand = static_cast<const char*>(std::memchr(text, '&', size_t(length)));
    if (!ampersand) {
        *size = length;
        return text;
    }
    scratch.resize(0);
    scratch.reserve(length);
    const char* at = text;
    const char* const stop = text + length;
    while (ampersand) {
        scratch.append(at, int(ampersand - at));
        if (stop - ampersand >= 5 && std::memcmp(ampersand, "&#38;", 5) == 0) {
            scratch.append('&');
            at = ampersand + 5;
        } else {
            scratch.append('&');
            at = ampersand + 1;
        }
        ampersand = static_cast<const char*>(std::memchr(at, '&', size_t(stop - at)));
    }
    scratch.append(at, int(stop - at));
    *size = scratch.size();
    return scratch.constData();
}

bool XmlDocument::parses(const QByteArray& bytes, const QString& name, const XmlLimits& limits, QString* why)
{
    // Read as a file of these bytes is read: in pieces, with the markup that
    // reading leaves out of libxml2's sight left out alike.
    XmlDocument checked;
    if (limits.max_bytes > 0 && bytes.size() > limits.max_bytes) {
        checked = failed(Error::TooLarge, too_large_text(bytes.size(), limits.max_bytes), name);
    } else {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        checked = parse_bytes(QByteArray(), name, false, limits, false, nullptr, &buffer);
    }
    if (why)
        *why = checked.error_text();
    return checked.m_error == Error::None;
}

XmlDocument XmlDocument::parse_bytes(const QByteArray& bytes, const QString& name, bool recover,
                                     const XmlLimits& limits, bool build_tree, XmlStreamSink* sink,
                                     QIODevice* device)
{
    XmlDocument result;
    result.m_file = name;
    if (limits.max_bytes > 0 && bytes.size() > limits.max_bytes) {
        result.m_error = Error::TooLarge;
        result.m_message = too_large_text(bytes.size(), limits.max_bytes);
        return result;
    }

    // What would hold libxml2 for minutes is refused before it sees a byte.
    XmlPrescan scan(limits.max_value);
    if (!scan.feed(bytes.constData(), bytes.size(), false)) {
        result.m_error = Error::Syntax;
        result.m_message = scan.refusal();
        result.m_line = scan.line();
        return result;
    }

    xmlInitParser();
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context(xmlNewParserCtxt(), &xmlFreeParserCtxt);
    if (!context) {
        result.m_error = Error::Other;
        result.m_message = XmlReaderTr::tr("aucun analyseur XML disponible");
        return result;
    }
    // The first error is the one that explains the others; the parser's own
    // record keeps only the last. The handler is per thread in libxml2.
    // A stop at libxml2's bound on what it holds at once is kept apart: in
    // recovery, it would pass for the end of the document.
    struct Errors {
        xmlError first;
        QString lookup;
        int lookup_line = 0;
    } errors;
    xmlError& first = errors.first;
    memset(&first, 0, sizeof(first));
    const xmlStructuredErrorFunc previous_handler = xmlStructuredError;
    void* const previous_context = xmlStructuredErrorContext;
    xmlSetStructuredErrorFunc(&errors, [](void* sink, xmlErrorPtr error) {
        auto* kept_errors = static_cast<Errors*>(sink);
        if (error && kept_errors->lookup.isEmpty()) {
            kept_errors->lookup = xml_lookup_refusal(error);
            kept_errors->lookup_line = error->line;
        }
        xmlError* kept = &kept_errors->first;
        if (kept->code != XML_ERR_OK || !error || error->level < XML_ERR_ERROR)
            return;
        // The code first: a copy that finds no memory is reported here
        // again, and must then find an error already kept. With memory run
        // out, nothing is copied.
        kept->code = error->code;
        kept->domain = error->domain;
        kept->level = error->level;
        kept->line = error->line;
        if (error->code != XML_ERR_NO_MEMORY)
            xmlCopyError(error, kept);
    });
    int options = recover ? parse_options | XML_PARSE_RECOVER : parse_options;
    // A byte-order mark (or UTF-16 from the first "<") says how the bytes
    // are written; a declaration naming another encoding would garble them.
    const QByteArray device_start = device ? device->peek(4) : QByteArray();
    if (device && XmlPrescan::encoding_fixed_by_start(device_start.constData(), device_start.size())) {
        // The declaration is read with the first piece: what was followed is told after the parse.
        options |= XML_PARSE_IGNORE_ENC;
    } else if (XmlPrescan::encoding_fixed_by_start(bytes.constData(), bytes.size())) {
        options |= XML_PARSE_IGNORE_ENC;
        const QString followed = scan.mark_over_declaration();
        if (!followed.isEmpty())
            platform::log_line({"tools", "XmlDocument", name + QStringLiteral(": ") + followed});
    }
    Stream stream{sink, bytes.constData(), bytes.constData() + bytes.size(), {}, {}, {}};
    context->_private = &stream;
    if (build_tree) {
        context->sax->comment = count_comment;
        context->sax->processingInstruction = count_instruction;
    } else {
        // The parser still reads and checks every byte; only the handlers
        // that build elements, texts, comments and references are left out.
        // The document node and the DTD handlers stay, so that a declared
        // entity is found as when the tree is built.
        xmlSAXHandler* sax = context->sax;
        sax->startElementNs = nullptr;
        sax->endElementNs = nullptr;
        sax->startElement = nullptr;
        sax->endElement = nullptr;
        sax->characters = nullptr;
        sax->ignorableWhitespace = nullptr;
        sax->cdataBlock = nullptr;
        sax->comment = nullptr;
        sax->processingInstruction = nullptr;
        sax->reference = nullptr;
        if (sink) {
            sax->startElementNs = stream_start;
            sax->endElementNs = stream_end;
            sax->comment = stream_comment;
            sax->processingInstruction = stream_instruction;
            if (sink->wants_text()) {
                sax->characters = stream_text;
                sax->ignorableWhitespace = stream_text;
                sax->cdataBlock = stream_text;
            }
        }
    }
    LimitGuard guard;
    guard.entity = context->sax->entityDecl;
    context->sax->entityDecl = guarded_entity;
    context->sax->unparsedEntityDecl = guarded_unparsed_entity;
    // Every element passes the guard, whatever is made of it: the defaults
    // of a document type cost a tree, a sink and a check alike.
    guard.limits = limits;
    guard.start = context->sax->startElementNs;
    guard.end = context->sax->endElementNs;
    guard.attribute = context->sax->attributeDecl;
    context->sax->startElementNs = guarded_start;
    context->sax->endElementNs = guarded_end;
    context->sax->attributeDecl = guarded_attribute;
    if (limits.max_depth > 0 || limits.max_value > 0)
        options |= XML_PARSE_HUGE;
    LimitGuard* const outer_guard = current_guard;
    current_guard = &guard;
    const QByteArray url = name.toUtf8();
    ReadBound bound;
    if (!build_tree && sink)
        bound.max_read = limits.max_read;
    if (device) {
        DeviceReader reader{device, &scan, sink, &bound};
        scan.find_plain_markup(!limits.keep_plain_markup, recover);
        result.m_doc = xmlCtxtReadIO(context.get(), read_device, close_memory, &reader, url.constData(), nullptr,
                                     options);
        stream.other_nodes += reader.left_out;
        if (sink && reader.left_out > 0 && !stream.thrown)
            sink->other_nodes_left_out(reader.left_out);
        const QString followed = (options & XML_PARSE_IGNORE_ENC) ? scan.mark_over_declaration() : QString();
        if (!followed.isEmpty())
            platform::log_line({"tools", "XmlDocument", name + QStringLiteral(": ") + followed});
    } else {
        // Handed over in pieces, as from a file: libxml2 would first copy
        // the whole of the bytes into a buffer of its own.
        MemoryReader reader{bytes.constData(), bytes.constData() + bytes.size(), &bound};
        result.m_doc = xmlCtxtReadIO(context.get(), read_memory, close_memory, &reader, url.constData(), nullptr,
                                     options);
    }
    result.m_other_nodes = stream.other_nodes;
    current_guard = outer_guard;
    xmlSetStructuredErrorFunc(previous_context, previous_handler);
    if (stream.thrown) {
        if (result.m_doc)
            xmlFreeDoc(result.m_doc);
        result.m_doc = nullptr;
        xmlResetError(&first);
        std::rethrow_exception(stream.thrown);
    }
    // A sink that had all it wanted ends the parse as a complete one.
    if (sink && sink->finished() && guard.problem.isEmpty()) {
        if (result.m_doc)
            xmlFreeDoc(result.m_doc);
        result.m_doc = nullptr;
        xmlResetError(&first);
        return result;
    }

    if (scan.refused() && guard.problem.isEmpty()) {
        guard.problem = scan.refusal();
        guard.line = scan.line();
    }
    if (!errors.lookup.isEmpty() && guard.problem.isEmpty()) {
        guard.problem = errors.lookup;
        guard.line = errors.lookup_line;
    }
    if (bound.reached && guard.problem.isEmpty()) {
        if (result.m_doc)
            xmlFreeDoc(result.m_doc);
        result.m_doc = nullptr;
        result.m_error = Error::TooLarge;
        result.m_message = xml_document_refused(
            XmlReaderTr::tr("ce qui était cherché n'est pas dans ses %1 premiers octets").arg(bound.max_read));
        xmlResetError(&first);
        return result;
    }
    if (!guard.problem.isEmpty()) {
        // A stopped parse may still hand over what it built: never use it.
        if (result.m_doc)
            xmlFreeDoc(result.m_doc);
        result.m_doc = nullptr;
        result.m_error = Error::Syntax;
        result.m_message = guard.problem;
        result.m_line = guard.line;
        xmlResetError(&first);
        return result;
    }

    if (!build_tree && result.m_doc) {
        // Well formed: no element was built, so the document is no result.
        xmlFreeDoc(result.m_doc);
        result.m_doc = nullptr;
    } else if (!result.m_doc) {
        const xmlError* error = first.code != XML_ERR_OK ? &first : xmlCtxtGetLastError(context.get());
        if (!error || error->code == XML_ERR_OK) {
            result.m_error = Error::Other;
            result.m_message = XmlReaderTr::tr("le document n'a pas pu être lu");
        } else if (error->code == XML_ERR_NO_MEMORY) {
            result.m_error = Error::Other;
            result.m_message = XmlReaderTr::tr("mémoire insuffisante pour lire le document");
            result.m_line = error->line;
        } else {
            result.m_error = error->domain == XML_FROM_IO ? Error::Read : Error::Syntax;
            result.m_message = QString::fromUtf8(error->message).trimmed();
            result.m_line = error->line;
            if (error->file)
                result.m_file = QString::fromUtf8(error->file);
        }
    }
    xmlResetError(&first);
    return result;
}

bool XmlDocument::stream_source(const QString& source, const XmlLimits& limits, XmlStreamSink& sink,
                                XmlDocument* failure)
{
    if (!source.startsWith(QLatin1String("https"))) {
        XmlDocument failed;
        if (stream_file(source, false, limits, sink, &failed))
            return true;
        platform::log_line({"tools", "xml_load_root", "error : " + failed.error_text()});
        if (failure)
            *failure = std::move(failed);
        return false;
    }
    QByteArray body;
    XmlDocument failed = download(source, &body);
    if (failed.m_error == Error::None && stream(body, failed.m_file, limits, sink, &failed))
        return true;
    platform::log_line({"tools", "xml_load_root", "error : " + failed.error_text()});
    if (failure)
        *failure = std::move(failed);
    return false;
}

bool XmlDocument::open_file(QFile& file, const QString& path, const XmlLimits& limits, XmlDocument* failure,
                            platform::ReadLinks links)
{
    const auto failed = [&](Error error, const QString& message) {
        if (failure)
            *failure = XmlDocument::failed(error, message, path);
        return false;
    };
    QString error;
    platform::FileReadError kind = platform::FileReadError::None;
    if (!platform::open_regular_file(file, path, &error, &kind, links)) {
        if (kind == platform::FileReadError::Missing)
            return failed(Error::Missing, error);
        return failed(Error::Read, error);
    }
    const qint64 max_bytes = limits.max_bytes > 0 ? limits.max_bytes : qint64(INT_MAX);
    if (file.size() > max_bytes)
        return failed(Error::TooLarge, too_large_text(file.size(), limits.max_bytes));
    return true;
}

XmlDocument XmlDocument::load_file(const QString& path, bool recover, const XmlLimits& limits)
{
    QFile file;
    XmlDocument result;
    if (!open_file(file, path, limits, &result))
        return result;
    result = parse_bytes(QByteArray(), path, recover, limits, true, nullptr, &file);
    xml_log_other_nodes(path, result.m_other_nodes);
    return result;
}

bool XmlDocument::read_file(const QString& path, QByteArray* bytes, XmlDocument* failure, qint64 max_bytes)
{
    const auto failed = [&](Error error, const QString& message) {
        if (failure)
            *failure = XmlDocument::failed(error, message, path);
        return false;
    };
    QString error;
    platform::FileReadError kind = platform::FileReadError::None;
    if (platform::read_regular_file(path, max_bytes, bytes, &error, &kind))
        return true;
    switch (kind) {
    case platform::FileReadError::Missing:
        return failed(Error::Missing, error);
    case platform::FileReadError::TooLarge:
        return failed(Error::TooLarge, too_large_text(QFileInfo(path).size(), max_bytes));
    default:
        return failed(Error::Read, error);
    }
}

QString XmlDocument::too_large_text(qint64 size, qint64 max_bytes)
{
    return platform::too_large_reason(size, max_bytes > 0 ? max_bytes : qint64(INT_MAX));
}

XmlDocument XmlDocument::failed(Error error, const QString& message, const QString& name, int line)
{
    XmlDocument result;
    result.m_error = error == Error::None ? Error::Other : error;
    result.m_message = message;
    result.m_file = name;
    result.m_line = line;
    return result;
}

xmlNodePtr XmlDocument::root() const
{
    return m_doc ? xmlDocGetRootElement(m_doc) : nullptr;
}

QString XmlDocument::error_text() const
{
    if (m_error == Error::None)
        return QString();
    QString text = m_file;
    if (m_line > 0)
        text += QLatin1Char(':') + QString::number(m_line);
    return text + QStringLiteral(": ") + m_message;
}

QString xml_text(const xmlNode* node)
{
    QString text;
    if (!node)
        return text;
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            text += from_xml(child->content);
    }
    return text;
}

QString xml_attribute(const xmlNode* node, const char* name)
{
    if (!node || node->type != XML_ELEMENT_NODE)
        return QString();
    xmlChar* value = xmlGetProp(node, to_xml(name));
    const QString result = from_xml(value);
    xmlFree(value);
    return result;
}

QVector<xmlNodePtr> xml_children(const xmlNode* node, const char* name)
{
    QVector<xmlNodePtr> result;
    if (!node)
        return result;
    for (xmlNodePtr child = node->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && (!name || xmlStrEqual(child->name, to_xml(name))))
            result.append(child);
    }
    return result;
}

xmlNodePtr xml_child(const xmlNode* node, const char* name)
{
    if (!node)
        return nullptr;
    for (xmlNodePtr child = node->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && xmlStrEqual(child->name, to_xml(name)))
            return child;
    }
    return nullptr;
}

namespace {

// The message of a file that could not be read or parsed.
Notice xml_file_notice(const XmlDocument& document)
{
    Notice notice;
    notice.level = Notice::Error;
    switch (document.error()) {
    case XmlDocument::Error::Read:
        notice.text = QCoreApplication::translate("tools", "Le fichier est inaccessible");
        notice.details = document.error_text();
        break;
    case XmlDocument::Error::Syntax:
        notice.text = QCoreApplication::translate("tools", "Une erreur a été détecté dans le fichier");
        notice.details = document.error_text();
        break;
    case XmlDocument::Error::TooLarge:
        notice.text = QCoreApplication::translate("tools", "Le fichier est trop volumineux pour être lu");
        notice.details = document.error_text();
        break;
    default:
        notice.text = QCoreApplication::translate("tools", "Une erreur a été détecté dans le fichier");
        break;
    }
    return notice;
}

}  // namespace

void xml_file_problem(const XmlDocument& failure, Notices* problems)
{
    if (failure.error() == XmlDocument::Error::None || failure.error() == XmlDocument::Error::Missing)
        return;
    platform::log_line({"tools", "validation_fichier_xml", "error : " + failure.error_text()});
    if (problems)
        problems->append(xml_file_notice(failure));
}

XmlDocument validation_fichier_xml(const QString& path, bool afficher_msg, const XmlLimits& limits)
{
    XmlDocument document = XmlDocument::load_file(path, false, limits);
    if (!document) {
        Notices problems;
        xml_file_problem(document, afficher_msg ? &problems : nullptr);
        if (!problems.isEmpty())
            show_notices(problems);
    }
    return document;
}

bool get_value_is_valid(const xmlNode* node)
{
    return node && node->type == XML_ELEMENT_NODE && !xml_text(node).isEmpty();
}

XmlDocument XmlDocument::download(const QString& address, QByteArray* body)
{
    const QString shown = QUrl(address).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    QString error;
    *body = platform::http_get(QUrl(address), xml_download_timeout_ms, xml_download_max_bytes, &error);
    if (!error.isEmpty())
        return failed(Error::Read, error, shown);
    XmlDocument fetched;
    fetched.m_file = shown;
    return fetched;
}

XmlDocument xml_load_root(const QString& source)
{
    XmlDocument document;
    if (!source.startsWith(QLatin1String("https"))) {
        document = XmlDocument::load_file(source);
    } else {
        QByteArray body;
        document = XmlDocument::download(source, &body);
        if (document.error() == XmlDocument::Error::None)
            document = XmlDocument::parse(body, document.error_file());
    }
    if (document.isNull())
        platform::log_line({"tools", "xml_load_root", "error : " + document.error_text()});
    return document;
}

QString xml_other_nodes_line(qint64 count)
{
    return QStringLiteral("%1 comments or processing instructions skipped").arg(count);
}

void xml_log_other_nodes(const QString& name, qint64 count)
{
    if (count > 0)
        platform::log_line({"tools", "XmlDocument", name + QStringLiteral(": ") + xml_other_nodes_line(count)});
}
