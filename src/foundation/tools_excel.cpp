/*
 * Loads an Excel workbook, a zip archive of XML parts, from a file path or an https address and
 * serves its sheets as typed cells. excel_load_workbook gets the bytes, then
 * ExcelWorkbook::from_bytes follows the relationships from the package to the workbook part and
 * its sheets, and reads the shared strings; a worksheet is parsed only when sheet() or
 * read_sheet() asks for it. The small index parts become document trees, while shared strings and
 * worksheets are streamed: PartReader pulls unpacked bytes from the ZipReader, pushes them to
 * libxml2 and passes the events to a PartHandler. A sheet that passes a size limit is cut and
 * keeps its earlier cells, whereas malformed content fails it. Sheets point into the workbook's
 * table of shared strings, so the workbook must outlive them.
 */
#include "foundation/tools_excel.h"

#include "foundation/tools_xml.h"
#include "foundation/tools_xml_scan.h"
#include "foundation/tools_zip.h"
#include "platform/file_read.h"
#include "platform/http.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// The macro gives the struct a static tr() whose translation context is "tools". Translations are
// looked up by context and text together, so changing the context would lose them.
struct ExcelTr {
    Q_DECLARE_TR_FUNCTIONS(tools)
};

// Why a workbook or a sheet is not read, or read only in part.
struct WorkbookTr {
    Q_DECLARE_TR_FUNCTIONS(workbook_reader)
};

// Outside data: no network, no entity substitution, no DTD loading.
constexpr int reader_options = XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

void log_error(const QString& text)
{
    platform::log_line({QStringLiteral("tools"), QStringLiteral("excel_load_workbook"), QStringLiteral("error : ") + text});
}

// Compares the name without its prefix, which libxml2 keeps apart when it is bound, so a bound
// "x:sheet" matches "sheet". A null node is simply no match, which lets callers test the result of
// a lookup directly.
bool local_is(const xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// Strings of the format escape characters XML cannot hold as "_xHHHH_"
// (a literal "_x" sequence is itself written with "_x005F_").
QString unescape_xstring(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString result;
    result.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        // An escape takes seven characters, hence the test on i + 6. "_x000D_" becomes the single
        // character U+000D. In "_x005F_x000D_" the first seven characters give "_", and the scan
        // resumes after them, so "x000D_" is copied literally and the text reads "_x000D_".
        if (text.at(i) == QLatin1Char('_') && i + 6 < text.size() && text.at(i + 1) == QLatin1Char('x')
            && text.at(i + 6) == QLatin1Char('_')) {
            bool ok = false;
            const ushort code = text.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                result += QChar(code);
                i += 7;
                continue;
            }
        }
        // An underscore that opens no valid escape is kept, and the scan advances by one only, so
        // that an escape starting at the very next character is still found.
        result += text.at(i);
        ++i;
    }
    return result;
}

// Collects the text of a string item, shared (<si>) or inline (<is>): its
// <t> texts, plain or in runs, phonetic hints (<rPh>) left out.
class StringItem {
public:
    void clear()
    {
        m_text.clear();
        m_t_depth = -1;
        m_hint_depth = -1;
    }
    void start(const char* name, int depth)
    {
        // Nothing nested in an open <t> or <rPh> is looked at. This is what keeps the <t> inside a
        // phonetic hint out of the text, and why one depth for each of the two is enough.
        if (m_t_depth >= 0 || m_hint_depth >= 0)
            return;
        if (std::strcmp(name, "rPh") == 0)
            m_hint_depth = depth;
        else if (std::strcmp(name, "t") == 0)
            m_t_depth = depth;
    }
    void end(int depth)
    {
        // The depth identifies the element being closed, since only one element can be open at a
        // given depth.
        if (depth == m_t_depth)
            m_t_depth = -1;
        else if (depth == m_hint_depth)
            m_hint_depth = -1;
    }
    void characters(const char* text, int size)
    {
        // Pieces are gathered as bytes because a piece may end in the middle of a multi-byte UTF-8
        // character; decoding has to wait for the whole text. Runs join without a separator: "ab"
        // and "cd" give "abcd".
        if (m_t_depth >= 0 && m_hint_depth < 0)
            m_text.append(text, size);
    }
    QString text() const { return unescape_xstring(QString::fromUtf8(m_text)); }
    // The text as stored: UTF-8, with the format's escapes.
    const QByteArray& bytes() const { return m_text; }

private:
    QByteArray m_text;
    int m_t_depth = -1;
    int m_hint_depth = -1;
};

// A null node gives nullptr, so lookups can be nested, as in the sheet of the sheets of the root,
// without a test at each level.
const xmlNode* child_element(const xmlNode* node, const char* name)
{
    for (const xmlNode* child = node ? node->children : nullptr; child; child = child->next) {
        if (local_is(child, name))
            return child;
    }
    return nullptr;
}

// The attribute of that local name in any namespace (relationship ids are
// namespaced, their prefix varies).
QString any_ns_attribute(const xmlNode* node, const char* name)
{
    for (const xmlAttr* attribute = node ? node->properties : nullptr; attribute; attribute = attribute->next) {
        // An attribute without a namespace is passed over even when its name fits. The string
        // libxml2 returns is an allocated copy, which must be released with xmlFree.
        if (std::strcmp(reinterpret_cast<const char*>(attribute->name), name) == 0 && attribute->ns) {
            xmlChar* value = xmlNodeListGetString(attribute->doc, attribute->children, 1);
            const QString result = value ? QString::fromUtf8(reinterpret_cast<const char*>(value)) : QString();
            xmlFree(value);
            return result;
        }
    }
    return QString();
}

// An element's attributes as libxml2 hands them to its SAX2 handlers: for
// each, its local name, prefix, namespace and the start and end of its value.
class PartAttributes {
public:
    // The array belongs to libxml2 and lives only as long as the start callback, so a handler must
    // take the values it needs during start() and never keep this object.
    PartAttributes(const xmlChar** attributes, int count) : m_attributes(attributes), m_count(count) {}
    // The value of the last attribute of that local name (with any prefix,
    // or only without one); empty when there is none.
    QByteArray value(const char* name, bool any_prefix) const
    {
        QByteArray found;
        QByteArray scratch;
        for (int i = 0; i < m_count; ++i) {
            // Each attribute takes five slots: local name, prefix, namespace, start of the value
            // and end of the value. The third attribute therefore begins at slot 10. The value has
            // no terminating null, which is why its end is handed over too.
            const xmlChar** attribute = m_attributes + 5 * i;
            // A prefix no declaration binds stays part of the name, as in libxml2's tree.
            if (attribute[1] && !attribute[2])
                continue;
            if (std::strcmp(reinterpret_cast<const char*>(attribute[0]), name) != 0 || (!any_prefix && attribute[1]))
                continue;
            int size = 0;
            const char* text = XmlDocument::stream_value(attribute[3], attribute[4], scratch, &size);
            // This copies the bytes, so the result depends neither on the parser's buffer nor on
            // scratch, which the next match reuses.
            found = QByteArray(text, size);
        }
        return found;
    }

private:
    const xmlChar** m_attributes;
    int m_count;
};

// What a part holds, handed over in document order. The depth of the root
// element is 0.
class PartHandler {
public:
    virtual ~PartHandler() = default;
    virtual void start(const char* name, int depth, const PartAttributes& attributes) = 0;
    // Gets the same depth as the matching start(), but no name: a handler recognises the element
    // by the depth it remembered.
    virtual void end(int depth) = 0;
    // Text or CDATA, in UTF-8 and in pieces.
    virtual void text(const char* bytes, int size) = 0;
};

// A streaming parse of one part, unpacked piece by piece and pushed to
// libxml2 (a part is never held whole), keeping the first error it meets.
// No tree is built: what a handler does not keep (comments, processing
// instructions, the declarations of a document type) costs no memory,
// however much of it a part holds.
class PartReader {
public:
    // Opens entry index of the archive; parse() fails, with error_text()
    // saying why, when it cannot be.
    PartReader(ZipReader& zip, int index, const QString& name) : m_name(name), m_zip(zip)
    {
        // The entry stays open on the shared ZipReader, and read_entry() names no entry, so two
        // PartReaders on the same archive must not be alive at once.
        m_zip_failed = !zip.open_entry(index, excel_part_max_bytes);
    }
    ~PartReader() { m_zip.close_entry(); }
    PartReader(const PartReader&) = delete;
    PartReader& operator=(const PartReader&) = delete;

    // Hands the part to handler. True when it was read to its end, or to
    // where the handler called stop(); false with error_text() set when it
    // is malformed, damaged or refused: a document type declaring entities
    // is refused as soon as the declaration is met, before any reference to
    // it is read.
    bool parse(PartHandler& handler);
    // From within a call of the handler: the part ends there, as read.
    void stop()
    {
        // The flag tells parse() that the early end was wanted and counts as success. m_context is
        // set only while parse() feeds the parser, so a handler call is the one place to stop
        // from.
        m_stopped = true;
        xmlStopParser(m_context);
    }
    QString error_text() const
    {
        if (m_zip_failed)
            return m_zip.error_text();
        if (m_no_parser)
            return m_name + QStringLiteral(": ") + WorkbookTr::tr("aucun analyseur XML disponible");
        if (m_message.isEmpty())
            return m_name + QStringLiteral(": ") + WorkbookTr::tr("la partie n'a pas pu être lue");
        return m_name + (m_line > 0 ? QStringLiteral(":%1: ").arg(m_line) : QStringLiteral(": ")) + m_message;
    }

private:
    static PartReader& of(void* context)
    {
        // The parser is made with null user data, in which case libxml2 passes the context itself
        // to the callbacks. parse() stores the reader in _private before the first chunk is
        // parsed.
        return *static_cast<PartReader*>(static_cast<xmlParserCtxtPtr>(context)->_private);
    }
    // The next unpacked bytes, scanned before libxml2 sees them: their
    // count, 0 at the end, -1 when the part is damaged or refused.
    int read_piece(char* buffer, int size)
    {
        const int got = m_zip.read_entry(buffer, size);
        if (got < 0) {
            m_zip_failed = true;
            return got;
        }
        // What would hold libxml2 for minutes is refused before it reads it.
        if (got > 0 && !m_scan.feed(buffer, got)) {
            // The refusal is not noted as an archive failure, so that error_text() reports the
            // scan's reason and line. Returning -1 also keeps the refused piece from reaching
            // libxml2.
            m_message = m_scan.refusal();
            m_line = m_scan.line();
            m_refused = true;
            return -1;
        }
        // The note goes to the log once for each part and does not stop the reading.
        if (!m_noted && !m_scan.mark_over_declaration().isEmpty()) {
            m_noted = true;
            platform::log_line({QStringLiteral("tools"), QStringLiteral("excel_load_workbook"),
                                m_name + QStringLiteral(": ") + m_scan.mark_over_declaration()});
        }
        return got;
    }
    static void on_start(void* context, const xmlChar* name, const xmlChar* prefix, const xmlChar* uri,
                         int namespace_count, const xmlChar** namespaces, int attribute_count, int defaulted,
                         const xmlChar** attributes)
    {
        PartReader& reader = of(context);
        // The budget for default attributes is consulted before the handler, so an element that
        // exceeds it is never handed over and does not count in the depth.
        if (!reader.m_defaults.element(name, prefix, namespace_count, namespaces, attribute_count, defaulted,
                                       attributes)) {
            reader.refuse(context, XmlDefaultsBudget::refusal());
            return;
        }
        const char* element = reinterpret_cast<const char*>(name);
        // A prefix no declaration binds stays part of the name, as in
        // libxml2's tree: such an element is none the sheet knows.
        if (prefix && !uri) {
            // With an unbound prefix x, the element is handed over as "x:row", which equals no
            // name a handler looks for; with a bound prefix it arrives as "row". The member keeps
            // the joined name alive during the call.
            reader.m_prefixed = QByteArray(reinterpret_cast<const char*>(prefix)) + ':' + element;
            element = reader.m_prefixed.constData();
        }
        // The depth is passed before it is raised, and on_end lowers it before passing it, so both
        // calls get the same number: 0 for the root, 1 for its children.
        reader.m_handler->start(element, reader.m_depth++, PartAttributes(attributes, attribute_count));
    }
    static void on_end(void* context, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        PartReader& reader = of(context);
        reader.m_handler->end(--reader.m_depth);
    }
    static void on_text(void* context, const xmlChar* text, int size)
    {
        of(context).m_handler->text(reinterpret_cast<const char*>(text), size);
    }
    // Nothing of a document type is kept but what its defaults cost.
    static void on_attribute_declaration(void* context, const xmlChar* element, const xmlChar* name, int, int def,
                                         const xmlChar* value, xmlEnumerationPtr values)
    {
        of(context).m_defaults.declared(element, name, def, value);
        // libxml2 hands the list of allowed values over to this callback, which has to free it or
        // it would leak.
        if (values)
            xmlFreeEnumeration(values);
    }
    static void on_entity(void* context, const xmlChar* name, int type, const xmlChar* public_id,
                          const xmlChar* system_id, xmlChar* content)
    {
        PartReader& reader = of(context);
        // An allowed declaration goes on to the handler libxml2 had installed, which records it in
        // the document; any other ends the parse at once.
        if (!xml_entity_declaration_allowed(name, type))
            reader.refuse(context, xml_entity_refusal(name));
        else if (reader.m_entity)
            reader.m_entity(context, name, type, public_id, system_id, content);
    }
    static void on_unparsed_entity(void* context, const xmlChar* name, const xmlChar*, const xmlChar*,
                                   const xmlChar*)
    {
        of(context).refuse(context, xml_entity_refusal(name));
    }
    static void on_error(void* context, xmlErrorPtr error)
    {
        PartReader& reader = of(context);
        // Only the first error is kept, since those after it are often its consequences, and
        // warnings are ignored. A refusal fills m_message as well, so errors reported after it do
        // not replace its text.
        if (reader.m_message.isEmpty() && error && error->level >= XML_ERR_ERROR) {
            const QString lookup = xml_lookup_refusal(error);
            reader.m_message = lookup.isEmpty() ? QString::fromUtf8(error->message).trimmed() : lookup;
            reader.m_line = error->line;
        }
    }
    void refuse(void* context, const QString& refusal)
    {
        // The first refusal stands. It does replace the message of an ordinary parse error noted
        // before it, because only refusals set m_refused.
        if (m_refused)
            return;
        m_refused = true;
        m_message = refusal;
        m_line = xmlSAX2GetLineNumber(context);
        xmlStopParser(m_context);
    }

    QString m_name;
    ZipReader& m_zip;
    bool m_zip_failed = false;
    bool m_no_parser = false;
    // The texts of a part are bounded by its readers, which cut a sheet where
    // one is too long; a part is bounded as a whole.
    XmlPrescan m_scan{excel_part_max_bytes};
    bool m_noted = false;
    // Set only while parse() feeds the parser, as is m_handler; the context itself is owned by a
    // local of parse().
    xmlParserCtxtPtr m_context = nullptr;
    PartHandler* m_handler = nullptr;
    // The entity handler libxml2 had set up by default, to which on_entity passes the declarations
    // it allows.
    entityDeclSAXFunc m_entity = nullptr;
    XmlDefaultsBudget m_defaults;
    int m_depth = 0;
    QByteArray m_prefixed;  // the name of an element whose prefix is unbound
    bool m_stopped = false;
    bool m_refused = false;
    QString m_message;
    int m_line = 0;
};

bool PartReader::parse(PartHandler& handler)
{
    if (m_zip_failed)
        return false;
    // The first bytes say whether a byte-order mark fixes the encoding,
    // which the parser must know as it is made.
    char head[4];
    int got = 0;
    // A read may give fewer bytes than asked: after 3 bytes the next call asks for 1. A part
    // shorter than four bytes leaves the loop with what there is. These bytes pass through
    // read_piece() too, so the scan misses nothing of the part.
    while (got < int(sizeof(head))) {
        const int piece = read_piece(head + got, int(sizeof(head)) - got);
        if (piece < 0)
            return false;
        if (piece == 0)
            break;
        got += piece;
    }
    const QByteArray url = m_name.toUtf8();
    // The parser copies the head, so those bytes must not be pushed again by the loop below. The
    // deleter frees the document first, because xmlFreeParserCtxt leaves it to the caller.
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> context(
        xmlCreatePushParserCtxt(nullptr, nullptr, head, got, url.constData()), [](xmlParserCtxtPtr made) {
            // The document node is all the parser builds (with a document
            // type's entities, when allowed); it is of no use here.
            if (made->myDoc)
                xmlFreeDoc(made->myDoc);
            made->myDoc = nullptr;
            xmlFreeParserCtxt(made);
        });
    if (!context) {
        m_no_parser = true;
        return false;
    }
    m_context = context.get();
    m_handler = &handler;
    context->_private = this;
    xmlSAXHandler* sax = context->sax;
    // The older element callbacks are cleared in favour of the namespace-aware ones. Clearing or
    // replacing the content callbacks is also what keeps libxml2's defaults from building nodes
    // for the part.
    sax->startElement = nullptr;
    sax->endElement = nullptr;
    sax->startElementNs = &PartReader::on_start;
    sax->endElementNs = &PartReader::on_end;
    sax->characters = &PartReader::on_text;
    // White space that libxml2 deems ignorable is delivered as text all the same, as a cell or a
    // string may consist of blanks; a handler drops what lies between elements itself.
    sax->ignorableWhitespace = &PartReader::on_text;
    sax->cdataBlock = &PartReader::on_text;
    sax->comment = nullptr;
    sax->processingInstruction = nullptr;
    sax->reference = nullptr;
    sax->elementDecl = nullptr;
    sax->attributeDecl = &PartReader::on_attribute_declaration;
    sax->notationDecl = nullptr;
    // The default must be saved before it is replaced. In the other order m_entity would hold
    // on_entity, which would then call itself without end on an allowed declaration.
    m_entity = sax->entityDecl;
    sax->entityDecl = &PartReader::on_entity;
    sax->unparsedEntityDecl = &PartReader::on_unparsed_entity;
    sax->serror = &PartReader::on_error;
    // When the first bytes settle the encoding, the one named in the XML declaration is ignored,
    // so that the two cannot conflict.
    xmlCtxtUseOptions(context.get(), XmlPrescan::encoding_fixed_by_start(head, got) ? reader_options | XML_PARSE_IGNORE_ENC
                                                                                   : reader_options);
    std::vector<char> buffer(size_t(64) * 1024);
    bool ended = false;
    // The loop ends at the end of the part, on a handler's stop, on a refusal or at the first
    // error that makes the part malformed, so nothing more is unpacked than is needed.
    while (!ended && !m_stopped && !m_refused && context->wellFormed) {
        const int piece = read_piece(buffer.data(), int(buffer.size()));
        if (piece < 0)
            break;
        // The end is announced by a last call with no bytes and the terminate flag; this is how
        // libxml2 notices that elements are still open.
        ended = piece == 0;
        xmlParseChunk(context.get(), buffer.data(), piece, ended ? 1 : 0);
    }
    const bool well_formed = context->wellFormed != 0;
    m_context = nullptr;
    m_handler = nullptr;
    if (m_refused || m_zip_failed)
        return false;
    // A wanted stop counts as success, whatever state the parser was left in. The checksum is not
    // consulted here, since it covers the whole entry and only part of it was read.
    if (m_stopped)
        return true;
    if (!ended || !well_formed)
        return false;
    // A part read to its end that fails its checksum is damaged.
    m_zip_failed = !m_zip.close_entry();
    return !m_zip_failed;
}

// "B12" -> column 2, row 12; false for anything else or beyond the format's limits.
bool parse_reference(const QByteArray& reference, int* row, int* column)
{
    int i = 0;
    int col = 0;
    // Four letters at most are taken, which keeps the column far from overflowing. A fifth letter
    // ends up among the digits below and is rejected there.
    for (; i < reference.size() && i < 4; ++i) {
        // Clearing this bit turns "b" (0x62) into "B" (0x42). A digit such as "1" becomes 0x11,
        // which is below "A", and so ends the letters.
        const char c = reference.at(i) & ~0x20;  // upper case
        if (c < 'A' || c > 'Z')
            break;
        // Letters count in base 26 without a zero: "AB" is 1 * 26 + 2 = 28, and "XFD" is (24 * 26
        // + 6) * 26 + 4 = 16384.
        col = col * 26 + (c - 'A' + 1);
    }
    // Seven digits give at most 9999999, which fits an int, so the sum below needs no overflow
    // test. The outputs are written only once the whole reference is accepted; on failure they
    // keep their values.
    const int digits = reference.size() - i;
    if (i == 0 || col > excel_max_columns || digits < 1 || digits > 7)
        return false;
    int r = 0;
    for (; i < reference.size(); ++i) {
        const char c = reference.at(i);
        if (c < '0' || c > '9')
            return false;
        r = r * 10 + (c - '0');
    }
    if (r < 1 || r > excel_max_rows)
        return false;
    *row = r;
    *column = col;
    return true;
}

// The number of a cell: whole when written without point or exponent.
bool parse_number(const QString& text, ExcelCell* cell)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // "42" is whole, while "42.0" and "4.2E1" are decimals. A whole number too large for 64 bits,
    // such as 9223372036854775808, fails the conversion and falls through to the decimal one, at
    // the price of some precision.
    if (!trimmed.contains(QLatin1Char('.')) && !trimmed.contains(QLatin1Char('e'))
        && !trimmed.contains(QLatin1Char('E'))) {
        const qlonglong whole = trimmed.toLongLong(&ok);
        if (ok) {
            cell->type = ExcelCell::Whole;
            cell->value = whole;
            return true;
        }
    }
    const double decimal = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(decimal))
        return false;
    cell->type = ExcelCell::Decimal;
    cell->value = decimal;
    return true;
}

// Turns a relationship target into an archive entry name. base_folder is empty or ends with a
// slash: with "xl/", the target "worksheets/a.xml" gives "xl/worksheets/a.xml", "../b.xml" gives
// "b.xml", and "/xl/c.xml" gives "xl/c.xml" whatever the base is.
QString resolve_target(const QString& base_folder, const QString& target)
{
    QString path = target.startsWith(QLatin1Char('/')) ? target.mid(1) : base_folder + target;
    path = QDir::cleanPath(path);
    return path == QLatin1String(".") ? QString() : path;
}

struct Relationship {
    QString type;
    QString target;  // archive entry name
};

// The relationships of a part: id -> type and resolved target. External
// targets (links to other files) are left out.
bool read_relationships(ZipReader& zip, const QString& rels_part, const QString& base_folder,
                        QHash<QString, Relationship>* relationships, QString* error)
{
    const int index = zip.find(rels_part);
    // A part without relationships is no error: the table stays as it was, and the caller decides
    // whether it can do without.
    if (index < 0)
        return true;
    QByteArray bytes;
    if (!zip.read(index, excel_index_part_max_bytes, &bytes)) {
        *error = zip.error_text();
        return false;
    }
    const XmlDocument document = XmlDocument::parse(bytes, zip.name() + QLatin1Char(':') + rels_part);
    if (!document) {
        *error = document.error_text();
        return false;
    }
    for (const xmlNode* node = document.root() ? document.root()->children : nullptr; node; node = node->next) {
        if (!local_is(node, "Relationship"))
            continue;
        if (xml_attribute(node, "TargetMode").compare(QLatin1String("External"), Qt::CaseInsensitive) == 0)
            continue;
        // When two relationships share an id, the later one replaces the earlier.
        relationships->insert(xml_attribute(node, "Id"),
                              {xml_attribute(node, "Type"), resolve_target(base_folder, xml_attribute(node, "Target"))});
    }
    return true;
}

}  // namespace

// Returns a reference to the one set of limits of the process, so a caller can change them. A
// change reaches the workbooks and sheets read afterwards, not those already loaded.
ExcelSheetLimits& excel_sheet_limits()
{
    static ExcelSheetLimits limits = excel_default_sheet_limits;
    return limits;
}

QString ExcelTexts::text(int index) const
{
    if (index < 0 || index >= size())
        return QString();
    // A span is the offset and the byte length of a text in the pool that holds all texts end to
    // end.
    const auto& span = m_spans[size_t(index)];
    return QString::fromUtf8(m_pool.constData() + span.first, int(span.second));
}

int ExcelTexts::append(const QByteArray& stored)
{
    // Escapes are resolved once, here, so whoever appends must pass the text as stored. Most texts
    // hold no "_x" and skip the conversion to and from UTF-16.
    const QByteArray bytes = stored.contains("_x") ? unescape_xstring(QString::fromUtf8(stored)).toUtf8() : stored;
    // The span must be recorded before the pool grows, as the text begins at its old end: with 10
    // bytes in the pool, a text of 3 gets the span (10, 3). Offsets are 32 bits wide, so the
    // limits on text must keep the pool below 4 GiB.
    m_spans.emplace_back(quint32(m_pool.size()), quint32(bytes.size()));
    m_pool.append(bytes);
    return size() - 1;
}

void ExcelTexts::clear()
{
    m_pool.clear();
    m_spans.clear();
    m_spans.shrink_to_fit();
}

// Reads one worksheet part into an ExcelSheet, streaming: a sheet of
// hundreds of thousands of cells is never held as a document tree, nor is
// its part held whole; only the cells with a value are kept.
class ExcelSheetReader : public PartHandler {
public:
    // shared_cut: why the table of shared strings was kept only in part (empty when whole).
    static std::unique_ptr<ExcelSheet> read(ZipReader& zip, int index, const QString& name,
                                            const QString& sheet_name, const ExcelTexts* shared,
                                            const QString& shared_cut, const ExcelSheetLimits& limits,
                                            QString* error);

private:
    // What a <c> element held.
    struct StoredValue {
        QByteArray type;
        // Tells an empty <v></v>, which is an empty text for a string cell, from a cell without
        // any <v>, which is not stored at all.
        bool has_v = false;
        QByteArray v;
        bool has_is = false;
        StringItem is;
    };
    enum class Read { Value, Empty, Bad, NotKept };
    // Fills cell (its place set) from what the element held: Empty for a
    // cell without a value, Bad (with *why) for one that cannot be read,
    // NotKept for a shared string past the part of the table that was kept.
    static Read read_cell(const StoredValue& stored, const ExcelTexts* shared, bool shared_cut, ExcelSheet& sheet,
                          ExcelSheet::StoredCell* cell, QString* why);

    ExcelSheetReader(PartReader& part, ExcelSheet& sheet, const QString& name, const ExcelTexts* shared,
                     const QString& shared_cut, const ExcelSheetLimits& limits)
        : m_part(part), m_sheet(sheet), m_name(name), m_shared(shared), m_shared_cut(shared_cut), m_limits(limits)
    {
    }
    void start(const char* element, int depth, const PartAttributes& attributes) override;
    void end(int depth) override;
    void text(const char* bytes, int size) override;
    // The rest of the sheet is left out, for that reason; the cells before stay.
    void cut(const QString& why);
    void cut_at_row_bound();
    // The sheet cannot be read, for that reason.
    void fail(const QString& why);
    void store_cell();

    PartReader& m_part;
    ExcelSheet& m_sheet;
    // This reference and those to the cut reason and the limits point at the arguments of read(),
    // which is fine because the reader is a local of that call.
    const QString& m_name;
    const ExcelTexts* m_shared;
    const QString& m_shared_cut;
    const ExcelSheetLimits& m_limits;
    QString m_error;

    // -1 until <sheetData> opens. Rows are then expected exactly one level below it and cells two
    // levels below.
    int m_sheet_data_depth = -1;
    int m_current_row = 0;
    // Counts <row> elements, whereas m_current_row is the number a row bears. Both are held to the
    // row limit, because numbers may repeat or skip.
    int m_rows_read = 0;
    qint64 m_cells_read = 0;
    // The column given to a cell that carries no reference: the one after the previous cell of the
    // row.
    int m_next_column = 1;
    // Cleared when a stored cell does not come strictly after the one before it; read() then sorts
    // the cells.
    bool m_sorted = true;
    // The cell being read: its place and what it holds so far.
    int m_cell_depth = -1;
    int m_cell_row = 0;
    int m_cell_column = 0;
    QByteArray m_cell_reference;
    int m_v_depth = -1;
    int m_is_depth = -1;
    StoredValue m_stored;
};

ExcelSheetReader::Read ExcelSheetReader::read_cell(const StoredValue& stored, const ExcelTexts* shared,
                                                   bool shared_cut, ExcelSheet& sheet, ExcelSheet::StoredCell* cell,
                                                   QString* why)
{
    const QByteArray& type = stored.type;
    if (type == "inlineStr") {
        if (!stored.has_is && !stored.has_v)
            return Read::Empty;
        cell->kind = ExcelSheet::OwnText;
        // The raw bytes are passed because append() resolves the escapes itself. Doing it twice
        // would turn "_x005F_x000D_" into "_x000D_" and then into a carriage return.
        cell->text = sheet.m_texts.append(stored.has_is ? stored.is.bytes() : stored.v);
        return Read::Value;
    }
    if (!stored.has_v)
        return Read::Empty;  // no value stored: an empty cell, whatever its type
    if (type == "s") {
        bool ok = false;
        const int index = stored.v.trimmed().toInt(&ok);
        // Whether the table was cut changes the meaning of an index past its end. With 1000
        // strings kept, index 1500 just ends the sheet there if the table was cut, but is an error
        // if the table is whole. This test must therefore come before the next one.
        if (ok && index >= 0 && shared_cut && shared && index >= shared->size())
            return Read::NotKept;
        if (!ok || index < 0 || !shared || index >= shared->size()) {
            *why = WorkbookTr::tr("la chaîne partagée « %1 » n'existe pas").arg(QString::fromUtf8(stored.v.left(20)));
            return Read::Bad;
        }
        cell->kind = ExcelSheet::SharedText;
        cell->text = index;
    } else if (type == "str" || type == "d") {
        // The text of a formula result and an ISO date are both kept as written; no date is
        // converted.
        cell->kind = ExcelSheet::OwnText;
        cell->text = sheet.m_texts.append(stored.v);
    } else if (type == "b") {
        const QByteArray flag = stored.v.trimmed();
        if (flag == "1" || flag == "true") {
            cell->flag = true;
        } else if (flag == "0" || flag == "false") {
            cell->flag = false;
        } else {
            *why = WorkbookTr::tr("« %1 » n'est pas une valeur booléenne").arg(QString::fromUtf8(stored.v.left(20)));
            return Read::Bad;
        }
        cell->kind = ExcelSheet::Boolean;
    } else if (type == "e") {
        cell->kind = ExcelSheet::Error;
        cell->text = sheet.m_texts.append(stored.v);
    } else {
        // An absent type, "n" and any type not handled above all end here, and the value must then
        // be a number.
        ExcelCell number;
        if (!parse_number(QString::fromUtf8(stored.v), &number)) {
            *why = WorkbookTr::tr("« %1 » n'est pas un nombre").arg(QString::fromUtf8(stored.v.left(20)));
            return Read::Bad;
        }
        if (number.type == ExcelCell::Whole) {
            cell->kind = ExcelSheet::Whole;
            cell->whole = number.value.toLongLong();
        } else {
            cell->kind = ExcelSheet::Decimal;
            cell->decimal = number.value.toDouble();
        }
    }
    return Read::Value;
}

void ExcelSheetReader::cut(const QString& why)
{
    // Stopping makes parse() return true, so the sheet is returned with the cells it has and m_cut
    // tells the caller that it is partial.
    m_sheet.m_cut = m_name + QStringLiteral(": ") + why;
    m_part.stop();
}

void ExcelSheetReader::cut_at_row_bound()
{
    cut(WorkbookTr::tr("plus de %1 lignes : la feuille est lue jusqu'à la ligne %2")
            .arg(m_limits.rows)
            .arg(m_limits.rows));
}

void ExcelSheetReader::fail(const QString& why)
{
    // parse() also reports success after this stop, so read() has to look at m_error before it
    // looks at the result of parse().
    m_error = m_name + QStringLiteral(": ") + why;
    m_part.stop();
}

void ExcelSheetReader::store_cell()
{
    ExcelSheet::StoredCell cell {};
    cell.row = m_cell_row;
    cell.column = quint32(m_cell_column);
    QString why;
    // The extent grows before the value is examined: an empty cell that only carries a style
    // widens the sheet, although it is not stored.
    m_sheet.m_max_row = std::max(m_sheet.m_max_row, m_cell_row);
    m_sheet.m_max_column = std::max(m_sheet.m_max_column, m_cell_column);
    const Read read = read_cell(m_stored, m_shared, !m_shared_cut.isEmpty(), m_sheet, &cell, &why);
    if (read == Read::Empty)
        return;
    if (read == Read::NotKept) {
        // m_shared_cut already begins with the name of its part, so it is taken as it is; cut()
        // would put the sheet's name in front.
        m_sheet.m_cut = m_shared_cut;
        m_part.stop();
        return;
    }
    if (read == Read::Bad) {
        // A cell without a reference is named by its place, such as "12,3" for row 12, column 3.
        fail(WorkbookTr::tr("cellule %1 : %2")
                 .arg(m_cell_reference.isEmpty() ? QStringLiteral("%1,%2").arg(m_cell_row).arg(m_cell_column)
                                                 : QString::fromUtf8(m_cell_reference.left(20)),
                      why));
        return;
    }
    // What a sheet keeps is bounded: the cell that goes past a bound is
    // left out with everything after it.
    if (qint64(m_sheet.m_cells.size()) >= m_limits.cells) {
        cut(WorkbookTr::tr("plus de %1 cellules avec une valeur : la feuille est lue jusqu'à la ligne %2")
                .arg(m_limits.cells)
                .arg(m_cell_row));
        return;
    }
    // read_cell() has already appended this cell's text, so the total includes it. After a cut
    // that text stays in the pool without a cell that refers to it.
    if (m_sheet.m_texts.bytes() > m_limits.text_bytes) {
        cut(WorkbookTr::tr("plus de %1 octets de texte : la feuille est lue jusqu'à la ligne %2")
                .arg(m_limits.text_bytes)
                .arg(m_cell_row));
        return;
    }
    if (!m_sheet.m_cells.empty()) {
        const ExcelSheet::StoredCell& last = m_sheet.m_cells.back();
        // A repeated place counts as unsorted too, because duplicates are removed only in the pass
        // that follows the sort. B2 then A2, or B2 twice, both clear the flag.
        if (last.row > cell.row || (last.row == cell.row && int(last.column) >= m_cell_column))
            m_sorted = false;
    }
    m_sheet.m_cells.push_back(cell);
}

void ExcelSheetReader::start(const char* element, int depth, const PartAttributes& attributes)
{
    // The depths remembered so far tell where the parse is: inside a cell, before the sheet data,
    // or at a row or a cell. Within a cell only <v>, <is> and what <is> holds matter; a formula
    // fits no branch, and its text is dropped by text().
    if (m_cell_depth >= 0) {
        if (depth == m_cell_depth + 1 && std::strcmp(element, "v") == 0) {
            m_stored.has_v = true;
            m_v_depth = depth;
        } else if (depth == m_cell_depth + 1 && std::strcmp(element, "is") == 0) {
            m_stored.has_is = true;
            m_is_depth = depth;
        } else if (m_is_depth >= 0) {
            m_stored.is.start(element, depth);
        }
    } else if (m_sheet_data_depth < 0) {
        if (std::strcmp(element, "sheetData") == 0)
            m_sheet_data_depth = depth;
    } else if (depth == m_sheet_data_depth + 1 && std::strcmp(element, "row") == 0) {
        // Counts the elements whatever their numbers, which bounds a sheet whose rows repeat the
        // same number; the test on the row number below would let those through.
        if (m_rows_read >= m_limits.rows) {
            cut(WorkbookTr::tr("plus de %1 lignes : la feuille est lue jusqu'à la ligne %2")
                    .arg(m_limits.rows)
                    .arg(m_current_row));
            return;
        }
        ++m_rows_read;
        bool ok = false;
        const QByteArray number = attributes.value("r", false);
        const int r = number.toInt(&ok);
        // A row without a readable number follows the one before it: after row 3 comes row 4, and
        // the first such row is row 1.
        m_current_row = ok ? r : m_current_row + 1;
        if (m_current_row < 1 || m_current_row > excel_max_rows) {
            fail(WorkbookTr::tr("ligne %1 hors de la feuille").arg(m_current_row));
            return;
        }
        // A look at the first rows reads no further.
        if (m_current_row > m_limits.rows) {
            cut_at_row_bound();
            return;
        }
        // A row counts in the extent even when it has no cells, so m_max_row may lie beyond the
        // last row with a value.
        m_sheet.m_max_row = std::max(m_sheet.m_max_row, m_current_row);
        m_next_column = 1;
    } else if (depth == m_sheet_data_depth + 2 && std::strcmp(element, "c") == 0) {
        // Includes the cells without a value, unlike the limit tested in store_cell(), which
        // applies to the cells kept.
        if (++m_cells_read > m_limits.cells_read) {
            cut(WorkbookTr::tr("plus de %1 cellules : la feuille est lue jusqu'à la ligne %2")
                    .arg(m_limits.cells_read)
                    .arg(m_current_row));
            return;
        }
        // One StoredValue serves all cells, so each of its fields must be reset here; otherwise a
        // cell without <v> would take over the value of the cell before it.
        m_stored.has_v = false;
        m_stored.v.clear();
        m_stored.has_is = false;
        m_stored.is.clear();
        m_stored.type = attributes.value("t", true);
        m_cell_reference = attributes.value("r", true);
        // The place defaults to the current row and the next column: after C5, a cell without a
        // reference is D5. A reference replaces both, so its row prevails over that of the
        // enclosing <row>.
        m_cell_row = m_current_row;
        m_cell_column = m_next_column;
        if (!m_cell_reference.isEmpty() && !parse_reference(m_cell_reference, &m_cell_row, &m_cell_column)) {
            fail(WorkbookTr::tr("la référence de cellule « %1 » n'est pas valide")
                     .arg(QString::fromUtf8(m_cell_reference.left(20))));
            return;
        }
        // References were checked by parse_reference(); this catches cells without one that run
        // past the last column.
        if (m_cell_row < 1 || m_cell_column > excel_max_columns) {
            fail(WorkbookTr::tr("cellule hors de la feuille à la ligne %1").arg(m_current_row));
            return;
        }
        // Tested again for the cell because its reference may name a later row than the <row>
        // element that passed the test above.
        if (m_cell_row > m_limits.rows) {
            cut_at_row_bound();
            return;
        }
        m_next_column = m_cell_column + 1;
        // Set last, once the cell has passed the checks, since this is what makes end() store it.
        m_cell_depth = depth;
    }
}

void ExcelSheetReader::end(int depth)
{
    // Elements are told apart by depth alone. The end of the cell is tested first, and only then
    // are its parts closed; what closes inside <is> is passed on to the string item.
    if (m_cell_depth >= 0) {
        if (depth == m_cell_depth) {
            m_cell_depth = m_v_depth = m_is_depth = -1;
            store_cell();
        } else if (depth == m_v_depth) {
            m_v_depth = -1;
        } else if (depth == m_is_depth) {
            m_is_depth = -1;
        } else if (m_is_depth >= 0) {
            m_stored.is.end(depth);
        }
    } else if (depth == m_sheet_data_depth) {
        m_part.stop();  // nothing after the cells matters
    }
}

void ExcelSheetReader::text(const char* bytes, int size)
{
    if (m_cell_depth < 0)
        return;
    if (m_v_depth >= 0)
        m_stored.v.append(bytes, size);
    else if (m_is_depth >= 0)
        m_stored.is.characters(bytes, size);
    else
        return;
    // A cell's text is kept whole until the cell ends: it is bounded as a
    // catalog value is, and as the texts the sheet keeps are.
    const qint64 cell_bytes = m_stored.v.size() + m_stored.is.bytes().size();
    // Tested at each piece, so an oversized cell ends the parse while it is being read. The cell
    // has not been closed then, hence it is left out. The second test adds the bytes of this cell
    // to the texts already kept.
    if (cell_bytes > catalog_value_max_bytes)
        cut(WorkbookTr::tr("une cellule de plus de %1 octets de texte : la feuille est lue jusqu'à la ligne %2")
                .arg(catalog_value_max_bytes)
                .arg(m_cell_row));
    else if (m_sheet.m_texts.bytes() + cell_bytes > m_limits.text_bytes)
        cut(WorkbookTr::tr("plus de %1 octets de texte : la feuille est lue jusqu'à la ligne %2")
                .arg(m_limits.text_bytes)
                .arg(m_cell_row));
}

std::unique_ptr<ExcelSheet> ExcelSheetReader::read(ZipReader& zip, int index, const QString& name,
                                                   const QString& sheet_name, const ExcelTexts* shared,
                                                   const QString& shared_cut, const ExcelSheetLimits& limits,
                                                   QString* error)
{
    auto sheet = std::make_unique<ExcelSheet>();
    sheet->m_name = sheet_name;
    sheet->m_shared = shared;
    PartReader part(zip, index, name);
    ExcelSheetReader reader(part, *sheet, name, shared, shared_cut, limits);
    const bool read = part.parse(reader);
    // A failure recorded by the reader comes first, because the parse it stopped counts as
    // successful. Either failure discards the whole sheet, unlike a cut.
    if (!reader.m_error.isEmpty()) {
        *error = reader.m_error;
        return nullptr;
    }
    if (!read) {
        *error = part.error_text();
        return nullptr;
    }
    const bool sorted = reader.m_sorted;

    std::vector<ExcelSheet::StoredCell>& cells = sheet->m_cells;
    // A stable sort keeps cells of the same place in document order, which lets the later one
    // overwrite the earlier: B2=1, A2=5, B2=7 becomes A2=5, B2=7. Sheets written in order skip
    // this work.
    if (!sorted) {
        // Cells written out of order: by row and column, the last one written at a place wins.
        std::stable_sort(cells.begin(), cells.end(),
                         [](const ExcelSheet::StoredCell& a, const ExcelSheet::StoredCell& b) {
                             return a.row < b.row || (a.row == b.row && a.column < b.column);
                         });
        size_t kept = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (kept > 0 && cells[kept - 1].row == cells[i].row && cells[kept - 1].column == cells[i].column)
                cells[kept - 1] = cells[i];
            else
                cells[kept++] = cells[i];
        }
        cells.resize(kept);
    }
    cells.shrink_to_fit();
    const int last_row = cells.empty() ? 0 : cells.back().row;
    // The cells of row r are those from m_row_start[r - 1] up to, but not including,
    // m_row_start[r]. Cells in rows 1, 1 and 3 give {0, 2, 2, 3}: row 2 is empty, as its two
    // bounds are equal. This relies on the cells being sorted by row.
    sheet->m_row_start.assign(size_t(last_row) + 1, 0);
    size_t at = 0;
    for (int row = 1; row <= last_row; ++row) {
        sheet->m_row_start[size_t(row) - 1] = quint32(at);
        while (at < cells.size() && cells[at].row == row)
            ++at;
    }
    // The closing bound, which lets the last row be read like the others. For a sheet without
    // cells it is the one entry, 0.
    sheet->m_row_start[size_t(last_row)] = quint32(cells.size());
    return sheet;
}

ExcelCell ExcelSheet::cell(int row, int column) const
{
    ExcelCell result;
    // The index ends at the last row with a value, so any row after it gives an empty cell. A
    // sheet that was never parsed has an empty index and is covered by the same test.
    if (row < 1 || column < 1 || size_t(row) >= m_row_start.size())
        return result;
    const auto begin = m_cells.begin() + m_row_start[size_t(row) - 1];
    const auto end = m_cells.begin() + m_row_start[size_t(row)];
    // A binary search within the row, which needs its cells in ascending column order, as read()
    // leaves them.
    const auto found = std::lower_bound(begin, end, column, [](const StoredCell& stored, int wanted) {
        return int(stored.column) < wanted;
    });
    if (found == end || int(found->column) != column)
        return result;
    switch (found->kind) {
    case OwnText:
        result.type = ExcelCell::Text;
        result.value = m_texts.text(found->text);
        break;
    case SharedText:
        result.type = ExcelCell::Text;
        result.value = m_shared ? m_shared->text(found->text) : QString();
        break;
    case Whole:
        result.type = ExcelCell::Whole;
        result.value = qlonglong(found->whole);
        break;
    case Decimal:
        result.type = ExcelCell::Decimal;
        result.value = found->decimal;
        break;
    case Boolean:
        result.type = ExcelCell::Boolean;
        result.value = found->flag;
        break;
    case Error:
        result.type = ExcelCell::Error;
        result.value = m_texts.text(found->text);
        break;
    default:
        break;
    }
    return result;
}

// Gives every row up to m_max_row the same width, with a null value where nothing is stored: in a
// sheet of four columns, a row with values in B and D gives null, B, null, D. A row outside the
// extent gives an empty list instead.
QVariantList ExcelSheet::row(int row) const
{
    QVariantList values;
    if (row < 1 || row > m_max_row)
        return values;
    values.reserve(m_max_column);
    for (int column = 1; column <= m_max_column; ++column)
        values.append(QVariant());
    // Rows after the last stored value lie within the extent but not in the index; they keep their
    // nulls.
    if (size_t(row) < m_row_start.size()) {
        for (quint32 at = m_row_start[size_t(row) - 1]; at < m_row_start[size_t(row)]; ++at)
            values[int(m_cells[at].column) - 1] = cell(row, int(m_cells[at].column)).value;
    }
    return values;
}

// The columns come in ascending order, without the gaps, straight from the row's range of cells.
QVector<int> ExcelSheet::value_columns(int row) const
{
    QVector<int> columns;
    if (row < 1 || size_t(row) >= m_row_start.size())
        return columns;
    columns.reserve(int(m_row_start[size_t(row)] - m_row_start[size_t(row) - 1]));
    for (quint32 at = m_row_start[size_t(row) - 1]; at < m_row_start[size_t(row)]; ++at)
        columns.append(int(m_cells[at].column));
    return columns;
}

QVector<int> ExcelSheet::row_numbers() const
{
    QVector<int> numbers;
    // Entry i is the start of row i + 1, and a row has values when the next entry is larger.
    // Writing the bound as i + 1 < size() keeps an empty index from wrapping around, as size() - 1
    // would.
    for (size_t i = 0; i + 1 < m_row_start.size(); ++i) {
        if (m_row_start[i + 1] > m_row_start[i])
            numbers.append(int(i) + 1);
    }
    return numbers;
}

// Both are defined here because destroying m_zip requires ZipReader to be a complete type, which
// it is through this file's includes.
ExcelWorkbook::ExcelWorkbook() = default;
ExcelWorkbook::~ExcelWorkbook() = default;

QStringList ExcelWorkbook::sheet_names() const
{
    QStringList names;
    for (const SheetEntry& entry : m_sheets)
        names.append(entry.name);
    return names;
}

bool ExcelWorkbook::load_shared_strings(const QString& part_name, QString* error)
{
    const int index = m_zip->find(part_name);
    if (index < 0) {
        *error = m_name + QStringLiteral(": ") + WorkbookTr::tr("la partie %1 manque").arg(part_name);
        return false;
    }
    const QString name = m_name + QLatin1Char(':') + part_name;
    // No sheet keeps more texts than this: the strings after them are left
    // out, and a sheet that uses one is read up to that cell.
    class Strings : public PartHandler {
    public:
        Strings(PartReader& part, ExcelTexts& strings, QString& cut, const QString& name)
            : m_part(part), m_strings(strings), m_cut(cut), m_name(name)
        {
        }
        void start(const char* element, int depth, const PartAttributes&) override
        {
            if (m_item_depth >= 0) {
                m_item.start(element, depth);
            } else if (depth == 1 && std::strcmp(element, "si") == 0) {
                // Tested before a string begins, so those already in the table stay whole and in
                // place.
                if (m_strings.size() >= m_limits.cells || m_strings.bytes() > m_limits.text_bytes) {
                    cut();
                    return;
                }
                m_item.clear();
                m_item_depth = depth;
            }
        }
        void end(int depth) override
        {
            if (m_item_depth < 0)
                return;
            if (depth == m_item_depth) {
                // An empty string is appended as well: cells refer to strings by position, and
                // leaving one out would shift those after it.
                m_strings.append(m_item.bytes());
                m_item_depth = -1;
            } else {
                m_item.end(depth);
            }
        }
        void text(const char* bytes, int size) override
        {
            if (m_item_depth < 0)
                return;
            // When the string is cut below, its end is never handled and it is not appended, so a
            // table kept in part holds complete strings only.
            m_item.characters(bytes, size);
            // A string is kept whole until it ends: it is bounded as a
            // catalog value is, and as the table is.
            if (m_item.bytes().size() > catalog_value_max_bytes)
                cut(WorkbookTr::tr("une chaîne de plus de %1 octets : la feuille est lue jusqu'à la première "
                                   "cellule qui en utilise une au-delà")
                        .arg(catalog_value_max_bytes));
            else if (m_strings.bytes() + m_item.bytes().size() > m_limits.text_bytes)
                cut();
        }

    private:
        void cut(const QString& why = QString())
        {
            m_cut = m_name + QStringLiteral(": ")
                    + (why.isEmpty() ? WorkbookTr::tr("plus de %1 chaînes ou %2 octets de texte : la feuille est lue "
                                                      "jusqu'à la première cellule qui en utilise une au-delà")
                                           .arg(m_limits.cells)
                                           .arg(m_limits.text_bytes)
                                     : why);
            // Stopping this way makes parse() succeed: a table kept in part does not fail the
            // workbook, it only limits how far the sheets using it are read.
            m_part.stop();
        }

        PartReader& m_part;
        ExcelTexts& m_strings;
        QString& m_cut;
        const QString& m_name;
        // The table serves all the sheets, so it follows the process-wide limits in force when the
        // workbook is loaded, not those a caller later gives to read_sheet().
        const ExcelSheetLimits& m_limits = excel_sheet_limits();
        int m_item_depth = -1;
        StringItem m_item;
    };
    PartReader part(*m_zip, index, name);
    Strings strings(part, m_shared_strings, m_shared_cut, name);
    if (!part.parse(strings)) {
        *error = part.error_text();
        return false;
    }
    return true;
}

std::unique_ptr<ExcelWorkbook> ExcelWorkbook::from_bytes(const QByteArray& bytes, const QString& name, QString* error)
{
    // The helpers write their reason through the pointer they get without testing it, while error
    // may be null here; this local stands between the two.
    QString failure;
    auto fail = [&](const QString& text) -> std::unique_ptr<ExcelWorkbook> {
        if (error)
            *error = text;
        return nullptr;
    };

    std::unique_ptr<ExcelWorkbook> workbook(new ExcelWorkbook);
    workbook->m_name = name;
    workbook->m_zip = std::make_unique<ZipReader>();
    ZipReader& zip = *workbook->m_zip;
    if (!zip.open_bytes(bytes, name))
        return fail(zip.error_text());

    // The package's relationships name the workbook part.
    QHash<QString, Relationship> package;
    if (!read_relationships(zip, QStringLiteral("_rels/.rels"), QString(), &package, &failure))
        return fail(failure);
    // The usual place of the workbook part, used when the package's relationships do not name one.
    QString workbook_part = QStringLiteral("xl/workbook.xml");
    for (const Relationship& relationship : package) {
        // Only the end of the type is compared, because the transitional and strict variants of
        // the format use different address prefixes for the same relationship.
        if (relationship.type.endsWith(QLatin1String("/officeDocument"))) {
            workbook_part = relationship.target;
            break;
        }
    }
    const int workbook_index = zip.find(workbook_part);
    if (workbook_index < 0)
        return fail(name + QStringLiteral(": ") + WorkbookTr::tr("aucune partie de classeur"));
    QByteArray workbook_bytes;
    if (!zip.read(workbook_index, excel_index_part_max_bytes, &workbook_bytes))
        return fail(zip.error_text());
    const XmlDocument document = XmlDocument::parse(workbook_bytes, name + QLatin1Char(':') + workbook_part);
    if (!document)
        return fail(document.error_text());
    const xmlNode* root = document.root();
    if (!local_is(root, "workbook"))
        return fail(name + QStringLiteral(": ") + WorkbookTr::tr("%1 n'est pas un classeur").arg(workbook_part));

    // "xl/workbook.xml" splits into "xl/" and "workbook.xml", whose relationships lie in
    // "xl/_rels/workbook.xml.rels". Without a slash the index is -1, so the folder is empty and
    // the name stays whole.
    const int slash = workbook_part.lastIndexOf(QLatin1Char('/'));
    const QString folder = workbook_part.left(slash + 1);
    QHash<QString, Relationship> relationships;
    if (!read_relationships(zip, folder + QStringLiteral("_rels/") + workbook_part.mid(slash + 1) + QStringLiteral(".rels"),
                            folder, &relationships, &failure))
        return fail(failure);

    for (const xmlNode* node = child_element(child_element(root, "sheets"), "sheet"); node; node = node->next) {
        if (!local_is(node, "sheet"))
            continue;
        SheetEntry entry;
        entry.name = xml_attribute(node, "name");
        const QString id = any_ns_attribute(node, "id");
        if (!relationships.contains(id))
            return fail(name + QStringLiteral(": ")
                        + WorkbookTr::tr("la feuille « %1 » n'a pas de partie").arg(entry.name));
        const Relationship& relationship = relationships.value(id);
        if (relationship.type.endsWith(QLatin1String("/worksheet"))) {
            if (zip.find(relationship.target) < 0)
                return fail(name + QStringLiteral(": ")
                            + WorkbookTr::tr("la partie %1 manque").arg(relationship.target));
            entry.part = relationship.target;
        }
        // An entry that is not a worksheet, such as a chart sheet, is added with an empty part.
        // Dropping it would shift the indexes of the sheets after it and make the active tab point
        // at the wrong one.
        workbook->m_sheets.push_back(std::move(entry));
    }
    if (workbook->m_sheets.empty())
        return fail(name + QStringLiteral(": ") + WorkbookTr::tr("le classeur n'a aucune feuille"));

    bool ok = false;
    const int active = xml_attribute(child_element(child_element(root, "bookViews"), "workbookView"), "activeTab").toInt(&ok);
    // The index counts from 0. A missing, unreadable or out-of-range value selects the first
    // sheet, which exists since an empty workbook was refused above.
    workbook->m_active = ok && active >= 0 && active < workbook->sheet_count() ? active : 0;

    // The strings are read now, before any sheet, since cells are checked against the table as
    // they are parsed. A workbook without this relationship simply has an empty table.
    for (const Relationship& relationship : relationships) {
        if (relationship.type.endsWith(QLatin1String("/sharedStrings"))) {
            if (!workbook->load_shared_strings(relationship.target, &failure))
                return fail(failure);
            break;
        }
    }
    return workbook;
}

// Loads the sheet on the first call and returns the same object afterwards. The workbook keeps
// ownership, so the pointer must not be deleted or used after the workbook is gone. On nullptr the
// reason is in m_error.
const ExcelSheet* ExcelWorkbook::sheet(int index)
{
    if (index < 0 || index >= sheet_count()) {
        m_error = m_name + QStringLiteral(": ") + WorkbookTr::tr("aucune feuille %1").arg(index);
        return nullptr;
    }
    SheetEntry& entry = m_sheets[size_t(index)];
    if (entry.loaded)
        return entry.loaded.get();
    // A failure is remembered as well, so a sheet that cannot be read is parsed and logged only
    // once, while m_error is set again at each call.
    if (!entry.failure.isEmpty()) {
        m_error = entry.failure;
        return nullptr;
    }
    entry.loaded = read_sheet(index, excel_sheet_limits(), &entry.failure);
    if (!entry.loaded) {
        m_error = entry.failure;
        log_error(m_error);
        return nullptr;
    }
    return entry.loaded.get();
}

// Parses the sheet anew at each call with the caller's limits, without touching the copies sheet()
// keeps. The caller owns the result but must drop it before the workbook, whose shared strings it
// refers to. error must not be null.
std::unique_ptr<ExcelSheet> ExcelWorkbook::read_sheet(int index, const ExcelSheetLimits& limits, QString* error)
{
    if (index < 0 || index >= sheet_count()) {
        *error = m_name + QStringLiteral(": ") + WorkbookTr::tr("aucune feuille %1").arg(index);
        return nullptr;
    }
    const SheetEntry& entry = m_sheets[size_t(index)];
    // An entry without a worksheet part gives a sheet that has its name and no cells, rather than
    // an error.
    if (entry.part.isEmpty()) {
        auto empty = std::make_unique<ExcelSheet>();
        empty->m_name = entry.name;
        return empty;
    }
    return ExcelSheetReader::read(*m_zip, m_zip->find(entry.part), m_name + QLatin1Char(':') + entry.part,
                                  entry.name, &m_shared_strings, m_shared_cut, limits, error);
}

std::unique_ptr<ExcelWorkbook> excel_load_workbook(const QString& source, QString* error)
{
    // Each failure is logged, even when the caller passes no place for the reason. from_bytes()
    // does not log, so nothing is written twice.
    const auto failed = [error](const QString& reason) {
        log_error(reason);
        if (error)
            *error = reason;
        return std::unique_ptr<ExcelWorkbook>();
    };
    QByteArray bytes;
    QString name = source;
    // The prefix alone decides, in any letter case: a source that starts with "https" is
    // downloaded, anything else is taken as a file path, an "http:" address included.
    if (source.startsWith(QLatin1String("https"), Qt::CaseInsensitive)) {
        const QUrl url(source);
        // This name appears in error texts and in the log, so the user information, the query and
        // the fragment, which may carry credentials, are taken off. The download itself uses the
        // full address.
        name = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
        QString fetch_error;
        bytes = platform::http_get(url, excel_download_timeout_ms, excel_download_max_bytes, &fetch_error);
        // The download is judged by its error text, not by the bytes; an empty answer without an
        // error goes on to from_bytes().
        if (!fetch_error.isEmpty())
            return failed(fetch_error);
    } else {
        if (source.isEmpty())
            return failed(ExcelTr::tr("Aucun chemin défini."));
        QString why;
        if (!platform::read_regular_file(source, 0, &bytes, &why))
            return failed(source + QStringLiteral(" : ") + why);
    }
    QString read_error;
    std::unique_ptr<ExcelWorkbook> workbook = ExcelWorkbook::from_bytes(bytes, name, &read_error);
    if (!workbook)
        return failed(read_error);
    return workbook;
}
