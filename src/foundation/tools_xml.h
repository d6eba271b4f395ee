#pragma once
// XML documents read with libxml2, never reaching the network, substituting
// entities or loading a DTD, and refused whole when they declare entities of
// their own; with the parser's message, file and line when a document cannot
// be read.
#include "foundation/input_bounds.h"
#include "foundation/notice.h"
#include "platform/file_read.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <libxml/tree.h>
#include <libxml/xmlerror.h>

class QFile;
class QIODevice;

// Bounds of our own above libxml2's defaults (256 levels, 10 MB per value),
// for the files this program writes and must read back. Zero keeps
// libxml2's default; beyond a bound the document is refused with a message.
struct XmlLimits {
    int max_depth = 0;     // element levels, the root counting as one
    int max_value = 0;     // bytes of one attribute value
    qint64 max_bytes = 0;  // bytes of the document (0: what libxml2 takes, under 2 GB)
    // Bytes a streamed parse reads before its sink is finished (0: all):
    // beyond, the document is refused as TooLarge, for a reader that wants
    // only the start of a file.
    qint64 max_read = 0;
    // Hands libxml2 every plain comment and instruction of a file too,
    // where it would be left out: for checking that leaving them out
    // changes nothing.
    bool keep_plain_markup = false;
};

// An attribute of an element handed to a sink: its local name (the
// parser's own text, as for the element), its value in UTF-8 (not ended by
// a NUL; valid during the call only) and, when the value is the very bytes
// of the document that was parsed, where they lie in them (else -1).
struct XmlStreamAttribute {
    const xmlChar* name;
    const char* value;
    int size;
    qint64 offset;
    const xmlChar* uri;  // its namespace name; null when it has none
};

// Receives the nodes of a parse that builds no tree (XmlDocument::stream),
// in document order.
class XmlStreamSink {
public:
    virtual ~XmlStreamSink() = default;
    // An element starts: its local name (the parser's own text, the same
    // pointer for every element of that name during the parse), its
    // attributes, and the line where its start tag ends.
    virtual void element_start(const xmlChar* name, const XmlStreamAttribute* attributes, int attribute_count,
                               int line)
    {
        Q_UNUSED(name);
        Q_UNUSED(attributes);
        Q_UNUSED(attribute_count);
        Q_UNUSED(line);
    }
    // The same with the element's namespace name (null when it has none),
    // for a sink that tells namespaces apart; by default the form above.
    virtual void element_start_in(const xmlChar* uri, const xmlChar* name, const XmlStreamAttribute* attributes,
                                  int attribute_count, int line)
    {
        Q_UNUSED(uri);
        element_start(name, attributes, attribute_count, line);
    }
    virtual void element_end() = 0;
    // A comment or a processing instruction, wherever it stands.
    virtual void other_node(int line) = 0;
    // After a file's parse: so many comments and processing instructions
    // within its root element were left out of it, each plain and on one line.
    virtual void other_nodes_left_out(qint64 count) { Q_UNUSED(count); }
    // Whether text() is to be called; asked once, before the parse.
    virtual bool wants_text() const { return false; }
    // Text or CDATA of the element that is open, in UTF-8, in pieces (not
    // ended by a NUL; valid during the call only).
    virtual void text(const char* bytes, int size)
    {
        Q_UNUSED(bytes);
        Q_UNUSED(size);
    }
    // Asked after each node: true ends the parse there, as a complete one.
    virtual bool finished() const { return false; }
    // The bytes of a streamed file as they are read, each once and in
    // order, before the parser sees them.
    virtual void bytes_read(const char* bytes, qint64 size)
    {
        Q_UNUSED(bytes);
        Q_UNUSED(size);
    }
};

// A parsed document owned by this object, or the reason there is none.
class XmlDocument {
public:
    enum class Error { None, Missing, Read, Syntax, TooLarge, Other };

    XmlDocument() = default;
    XmlDocument(XmlDocument&& other) noexcept;
    XmlDocument& operator=(XmlDocument&& other) noexcept;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;
    ~XmlDocument();

    // Parses bytes (encoding from the byte-order mark or declaration, else
    // UTF-8); name is the file or address that errors mention. Comments and
    // processing instructions become no node: other_nodes() counts them. With recover,
    // a malformed document gives what the parser could read of it (libxml2's
    // recovery mode, still without network, entities or DTD); a null
    // document then means nothing at all could be read.
    static XmlDocument parse(const QByteArray& bytes, const QString& name, bool recover = false,
                             const XmlLimits& limits = XmlLimits());
    // Whether a file of these bytes would give a document, read as
    // load_file() and stream_file() read one (no recovery) without building
    // the tree, so in a fraction of the time and memory: what is written
    // checked as it will be read. False with the reason, as error_text()
    // gives it, in *why.
    static bool parses(const QByteArray& bytes, const QString& name, const XmlLimits& limits = XmlLimits(),
                       QString* why = nullptr);
    // Parses bytes as parse() does without recovery, handing each node to
    // the sink instead of building a tree: read once, in a fraction of the
    // time and memory. False, with the reason in *failure, when the
    // document cannot be read (the sink may then have had a part of it).
    static bool stream(const QByteArray& bytes, const QString& name, const XmlLimits& limits, XmlStreamSink& sink,
                       XmlDocument* failure = nullptr);
    // The same for a file, read piece by piece and never held whole; with
    // recover, a malformed document gives the sink what the parser could
    // read of it, nested as libxml2's tree of it (an element whose start
    // tag lacks its '>' ends there), and counts as read. False as load_file() fails, or when
    // nothing at all could be read. What the sink throws ends the parse and
    // is thrown again here, once the parser is left.
    static bool stream_file(const QString& path, bool recover, const XmlLimits& limits, XmlStreamSink& sink,
                            XmlDocument* failure = nullptr);
    // The same for an open device read to its end (name is what errors mention).
    static bool stream_device(QIODevice& device, const QString& name, bool recover, const XmlLimits& limits,
                              XmlStreamSink& sink, XmlDocument* failure = nullptr);
    // The same for a local file or an address beginning with "https", read
    // as xml_load_root reads it (the address fetched whole, then streamed).
    static bool stream_source(const QString& source, const XmlLimits& limits, XmlStreamSink& sink,
                              XmlDocument* failure = nullptr);
    // The text of an attribute value as libxml2 hands it to its SAX2
    // handlers, in UTF-8: its bytes as they are, or, when libxml2 gave an
    // ampersand as its character reference "&#38;" (as it does when it
    // leaves entities unsubstituted), the value decoded into scratch.
    // References to other entities stay as written, as in a built tree.
    static const char* stream_value(const xmlChar* begin, const xmlChar* end, QByteArray& scratch, int* size);
    // Reads and parses a file, piece by piece: Missing, Read or Syntax on
    // failure, TooLarge (before anything is read) beyond the limits' bytes.
    // Only a regular file is read: a folder, pipe or device is a Read error.
    // Comments and processing instructions are counted (a log line says
    // how many), as in parse().
    static XmlDocument load_file(const QString& path, bool recover = false, const XmlLimits& limits = XmlLimits());
    // The bytes of a file for parse() or stream(); false, with *failure
    // saying why (Missing, Read or TooLarge beyond max_bytes, 0: what a
    // document takes), when it cannot be read.
    static bool read_file(const QString& path, QByteArray* bytes, XmlDocument* failure, qint64 max_bytes = 0);
    // Opens a regular file within the limits' bytes, for stream_device();
    // false with *failure as load_file() fails.
    static bool open_file(QFile& file, const QString& path, const XmlLimits& limits, XmlDocument* failure,
                          platform::ReadLinks links = platform::ReadLinks::Follow);
    // Fetches an address beginning with "https" (certificate checks, a 30 s
    // timeout and a size cap) into *body: a document without error whose
    // error_file() is the address as messages show it, or the failure.
    static XmlDocument download(const QString& address, QByteArray* body);
    // No document, for the reason given (at that line of name, 0: none).
    static XmlDocument failed(Error error, const QString& message, const QString& name, int line = 0);

    bool isNull() const { return m_doc == nullptr; }
    explicit operator bool() const { return m_doc != nullptr; }
    xmlDocPtr doc() const { return m_doc; }
    // The root element, or null.
    xmlNodePtr root() const;

    // The comments and processing instructions that the parse passed over.
    qint64 other_nodes() const { return m_other_nodes; }

    Error error() const { return m_error; }
    QString error_message() const { return m_message; }
    QString error_file() const { return m_file; }
    int error_line() const { return m_line; }  // 0 when unknown
    // "<file>:<line>: <message>" (the line left out when unknown); empty without error.
    QString error_text() const;

private:
    static QString too_large_text(qint64 size, qint64 max_bytes);
    // With build_tree false, only a check, or the nodes handed to sink when one is given.
    // The bytes are read from device instead when one is given.
    static XmlDocument parse_bytes(const QByteArray& bytes, const QString& name, bool recover,
                                   const XmlLimits& limits, bool build_tree, XmlStreamSink* sink = nullptr,
                                   QIODevice* device = nullptr);

    xmlDocPtr m_doc = nullptr;
    Error m_error = Error::None;
    QString m_message;
    QString m_file;
    int m_line = 0;
    qint64 m_other_nodes = 0;
};

// What the attribute defaults of a document type give the elements of one
// document, counted at what each costs a reader: libxml2 gives every element
// lacking such an attribute the default as if written out (setting the
// declaration handler to null does not stop it); a streamed reader keeps an
// entry of its own for each, and a tree a node and a copy for each namespace
// declaration so given, though the file holds the default once.
// Every parse keeps one, which its start handler asks before an element is
// taken: past xml_defaulted_max_bytes the document is refused.
class XmlDefaultsBudget {
public:
    // An attribute of a document type's attribute list, as libxml2's
    // declaration handler is given it. A default of a namespace declaration
    // is kept in mind: libxml2 hands it to an element as one of its
    // namespaces, not as a defaulted attribute.
    void declared(const xmlChar* element, const xmlChar* name, int def, const xmlChar* value);
    // An element as libxml2's start handler (SAX2, with namespaces) is given
    // it; false once the defaults given so far cost more than the budget.
    bool element(const xmlChar* localname, const xmlChar* prefix, int namespace_count, const xmlChar** namespaces,
                 int attribute_count, int defaulted, const xmlChar** attributes);
    // The message of the refusal.
    static QString refusal();

private:
    qint64 m_spent = 0;
    // The names of elements (as written) given a namespace declaration by
    // default, and the prefixes these declare ("" for the default namespace).
    QHash<QByteArray, QVector<QByteArray>> m_namespace_defaults;
};

// A whole document refused by one of our own bounds or rules, for the reason
// given; both in the interface language, as every refusal of our readers.
QString xml_document_refused(const QString& why);

// The refusal that stands for libxml2's error when it stops at its bound on
// what it holds at once ("Huge input lookup": outside its huge mode, a start
// tag is held whole, and start tags with next to nothing between them may be
// held together), naming the bound; empty for any other error.
QString xml_lookup_refusal(const xmlError* error);

// The one rule of every XML reader of the program on entities: a document
// may declare only a general entity named as one of XML's five predefined
// ones (lt, gt, amp, apos, quot), which changes nothing. No file read here
// needs entities of its own, and their expansion is how a file of a kilobyte
// costs minutes and gigabytes, so a document declaring any other is refused.
bool xml_entity_declaration_allowed(const xmlChar* name, int type);
// The parser message of that refusal, naming the entity.
QString xml_entity_refusal(const xmlChar* name);

// Node helpers for readers. A null node gives an empty result.
// The element's own text: its text and CDATA children joined, child elements left out.
QString xml_text(const xmlNode* node);
// The attribute's value; empty when absent.
QString xml_attribute(const xmlNode* node, const char* name);
// The child elements in document order, only those named so when a name is given.
QVector<xmlNodePtr> xml_children(const xmlNode* node, const char* name = nullptr);
// The first child element of that name, or null.
xmlNodePtr xml_child(const xmlNode* node, const char* name);

// The line that says how many comments or processing instructions a
// reader passed over: one line for them all, however many a file holds.
QString xml_other_nodes_line(qint64 count);
// Logs that line for a file read (nothing when none were passed over): a
// count of markup that carries no value is no error of the file's.
void xml_log_other_nodes(const QString& name, qint64 count);

// The parsed file, read within limits; a null document when the file is
// missing (silently) or cannot be read or parsed, which is logged and, with
// afficher_msg, shown to the user with the parser's message, file and line
// as details.
XmlDocument validation_fichier_xml(const QString& path, bool afficher_msg = true,
                                   const XmlLimits& limits = XmlLimits());
// True when the node is an element with a non-empty text of its own.
bool get_value_is_valid(const xmlNode* node);
// The document of a local file or of an address beginning with "https"
// (fetched with certificate checks, a 30 s timeout and a size cap); its
// root() is the root element. A null document on any failure (logged).
XmlDocument xml_load_root(const QString& source);

inline constexpr int xml_download_timeout_ms = 30000;
