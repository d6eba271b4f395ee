#pragma once
// The pass over an XML document's bytes that comes before libxml2 reads
// them. libxml2 (2.9) checks each attribute of a start tag against all the
// others and looks each element's namespace up among every declaration in
// force, so one crafted element of a few megabytes holds it for minutes:
// the pass refuses such a document in time linear in its size, naming the
// element and its line. So is a value, text, comment or processing
// instruction longer than a bound, before libxml2 holds it whole (twice,
// and again in what it hands on). It also tells what the first bytes say of
// the encoding, which the reader then trusts over the declaration, and reads
// the declaration as libxml2 does: an encoding that could hide markup is
// refused, and one whose bytes below 0x80 may be part of other characters
// is scanned as libxml2 decodes it.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstring>
#include <memory>
#include <vector>

class XmlPrescan {
public:
    // max_value: the bytes of one attribute value, text run (the text between
    // two pieces of markup, or a CDATA section), comment or processing
    // instruction, as UTF-8 and entity references left as written; 0 for
    // libxml2's own bound outside its huge mode, which then bounds each start
    // tag too.
    explicit XmlPrescan(qint64 max_value = 0);
    ~XmlPrescan();
    XmlPrescan(const XmlPrescan&) = delete;
    XmlPrescan& operator=(const XmlPrescan&) = delete;

    // Whether the first bytes of a document (at least four, or all of a
    // shorter one) fix its encoding by themselves: a byte-order mark, or
    // UTF-16 or UCS-4 as "<" or "<?" shows them. Its declaration is then
    // not followed.
    static bool encoding_fixed_by_start(const char* bytes, qint64 size);

    // Feeds the next bytes of the document, in order; false from the first
    // refusal on, with refusal() and line() saying why and where. Without
    // more to come, the bytes end the document (lines need no counting
    // for later pieces).
    bool feed(const char* bytes, qint64 size, bool more_to_come = true);

    // Comments and processing instructions within the root element that
    // libxml2 would only pass over (printable ASCII on one line, read as it
    // reads them without a word), whole in the bytes of one feed (never in
    // a wide or decoded encoding, scanned in bytes of its own), before a
    // tag or (unless recovering, where libxml2 reads faulty text by where
    // its run began) after the end of other markup or a blank, so that the
    // bytes on either side read the same once they touch: found on
    // request, so that a reader may leave them out of what libxml2 reads.
    void find_plain_markup(bool on, bool recovering = false)
    {
        m_find_plain = on;
        m_recovering = recovering;
    }
    // Leaves out of the bytes last fed (size of them) those found there,
    // moving the rest up; returns how many bytes remain and adds to
    // left_out how many were left out.
    qint64 leave_out_plain_markup(char* bytes, qint64 size, qint64* left_out);

    bool refused() const { return !m_refusal.isEmpty(); }
    // xml_document_refused(...) (no file, no line); empty when nothing was refused.
    QString refusal() const { return m_refusal; }
    // The line (from 1) where the refused element starts; 0 when the refusal
    // concerns the whole document.
    int line() const { return m_refusal_line; }
    // When a byte-order mark fixed the encoding and the declaration names
    // another, what was followed; else empty.
    QString mark_over_declaration() const;

private:
    enum class State {
        Text, Lt, Bang, Comment, CData, Pi, EndTag, TagName, Tag, Value, Markup,
        Doctype, Subset, SubsetLt, SubsetBang, SubsetDecl
    };

    bool start(const char* bytes, qint64 size, bool more_to_come);
    enum class Skipped { Ended, More, TooLong };
    // Scans a comment, CDATA section or instruction from p up to the '>'
    // that follows needed marks ("--", "]]", "?"), counting its bytes.
    Skipped skip_to_end(const char*& p, const char* end, char mark, int needed);
    bool scan_units(const char* bytes, qint64 size, bool more_to_come);
    // Scans bytes of single-byte units (or wide ones as UTF-8), one state
    // at a time; false at a refusal.
    bool scan(const char* bytes, qint64 size, bool more_to_come);
    bool scan_state();
    // Enters a comment, a CDATA section or an instruction.
    void enter_section(State section);
    // One method per state, each reading on from m_at; false at a refusal.
    bool scan_text();
    bool scan_lt();
    bool scan_bang();
    bool scan_instruction();
    bool scan_end_tag();
    bool scan_tag_name();
    bool scan_tag();
    bool scan_value();
    bool scan_unknown_markup();
    bool scan_doctype();
    bool scan_subset();
    bool scan_subset_lt();
    bool scan_subset_bang();
    bool scan_subset_declaration();
    // A comment, section or instruction, scanned a '>' at a time and
    // counted with the bytes that end it; false when it is too long.
    bool skip_markup(char mark, int needed, State after);
    // Markup just skipped that libxml2 may be spared.
    void note_plain_markup(char mark, State after);
    // The tag starting at at, in the bytes being scanned.
    void tag_found(const char* at);
    int tag_line() const;
    int text_line() const;
    // Adds more to a length; true, refusing the value, comment, instruction
    // or section being read, when it is past the bound.
    bool longer(qint64& length, qint64 more);
    void refuse_too_long();
    void end_attribute_name();
    // Whether the start tag being read is still within its bound at m_at.
    bool start_tag_within();
    // A start tag that ends: its element is open until its end tag.
    void end_start_tag();
    void refuse(const QString& text, int line);
    // What libxml2 makes of the declaration's encoding, at the quote that
    // may close its name: refused when it could hide markup from the pass,
    // decoded from there on when its bytes below 0x80 may be part of other
    // characters. False at a refusal.
    bool decide_encoding();
    enum class DeclaredEncoding { Undecided, None, Named };
    static DeclaredEncoding declared_encoding(const QByteArray& declaration, QByteArray* name);
    // The refusal an attribute of the start tag brings, or empty.
    QString attribute_found();
    int line_at(const char* bytes, const char* at) const;
    QString element_name() const;
    // The refusal of a value, text, comment or instruction over the bound.
    enum class Long { Comment, Instruction, CData, AttributeValue, Literal, Text };
    void refuse_long(Long what, int line);
    // The innermost open element, as the refusal of a text names it.
    QString open_element_name() const;

    // The encoding as the first bytes show it.
    int m_width = 0;  // bytes per character unit; 0 until the first bytes are known
    bool m_big_endian = false;
    QString m_mark;  // the encoding a byte-order mark names, else empty
    QByteArray m_head;  // the first bytes, until four are known
    QByteArray m_units;  // a unit cut by the end of the bytes fed
    QByteArray m_narrow;  // wide units as the UTF-8 they stand for

    // The bytes being scanned, and the next one.
    const char* m_begin = nullptr;
    const char* m_end = nullptr;
    const char* m_at = nullptr;

    State m_state = State::Text;
    State m_after = State::Text;  // where a quoted value, comment or instruction returns
    char m_quote = 0;
    int m_run = 0;  // dashes, brackets or a question mark just met
    // After "<!": what decides the markup, never more than a few bytes.
    struct Keyword {
        char text[8] = {};
        int size = 0;
        void clear() { size = 0; }
        void append(char c)
        {
            if (size < int(sizeof(text)))
                text[size++] = c;
        }
        bool operator==(const char* word) const
        {
            return qstrlen(word) == uint(size) && std::memcmp(text, word, size_t(size)) == 0;
        }
        // Whether the word begins with what was read.
        bool begins(const char* word) const
        {
            return qstrlen(word) >= uint(size) && std::memcmp(text, word, size_t(size)) == 0;
        }
    };
    Keyword m_keyword;
    bool m_at_start = true;  // nothing but a mark read yet
    bool m_in_declaration = false;
    QByteArray m_declaration;
    bool m_encoding_decided = false;
    QString m_declared;
    // Where the bytes being scanned turn to the declared encoding, which the
    // decoder then reads.
    const char* m_switch_at = nullptr;
    struct Decoder;
    std::unique_ptr<Decoder> m_decoder;

    char m_name[64] = {};  // of the element being read, its first bytes
    int m_name_size = 0;
    const char* m_name_at = nullptr;  // or in the bytes being scanned
    int m_name_length = 0;
    int m_tag_line = 0;  // where its start tag begins; 0 while not known
    const char* m_tag_at = nullptr;  // the '<' in the bytes being scanned
    bool m_in_attribute_name = false;
    int m_attribute_name_size = 0;
    char m_attribute_start[6] = {};
    bool m_namespace_pending = false;
    bool m_self_closing = false;
    bool m_attlist = false;
    int m_attributes = 0;
    int m_namespaces = 0;  // declared on the element being read
    int m_namespaces_in_force = 0;  // declared on its open ancestors
    int m_declared_defaults = 0;  // attribute defaults of the document type
    std::vector<int> m_open;  // namespace declarations of each open element
    // The first bytes of the name of each open element, one after the other,
    // and where each begins.
    QByteArray m_open_names;
    std::vector<int> m_open_name_at;

    qint64 m_max_value = 0;
    qint64 m_max_tag = 0;  // bytes of a start tag; 0 for no bound
    qint64 m_offset = 0;  // bytes scanned before the current ones
    bool m_in_start_tag = false;
    qint64 m_start_tag_at = 0;  // where its '<' lies
    qint64 m_text_length = 0;  // of the text being read
    const char* m_text_at = nullptr;  // where it begins in the bytes being scanned
    int m_text_line = 0;  // or its line, when it began in earlier bytes
    qint64 m_value_length = 0;  // of the quoted value being read
    qint64 m_other_length = 0;  // of the comment, instruction or CDATA section being read

    int m_lines = 0;  // line ends in the bytes scanned before the current ones

    bool m_find_plain = false;
    bool m_recovering = false;
    char m_plain_before = 0;  // the byte before the last markup left out and those it follows
    bool m_plain_ascii_before = false;  // and whether the three before it are ASCII
    bool m_lt_in_text = false;  // the markup being read began in text, not in a broken tag
    const char* m_fed_from = nullptr;  // the bytes of the current feed
    const char* m_fed_to = nullptr;
    std::vector<std::pair<qint64, qint64>> m_plain;  // found in them: offset and size
    QString m_refusal;
    int m_refusal_line = 0;
};

// Whether an encoding a declaration names is one libxml2 reads (by its
// own converters or iconv's, under any alias they know) and keeps every
// character of markup the ASCII byte it is, as the pass reads them: UTF-8,
// the ISO 8859 and Windows code pages, the DOS and East Asian ones. Others
// (UTF-7, ISO-2022, EBCDIC, UTF-16 in a document of single bytes) could
// hide markup from the pass, and no file read here uses them.
bool xml_encoding_keeps_ascii(const QString& name);
// Whether, in such an encoding, every byte below 0x80 is always the ASCII
// character it is (UTF-8, the single-byte encodings, the EUC family), never
// a byte within another character (as ']' may be in Shift_JIS, Big5, GBK,
// GB18030 or JOHAB): only then are the bytes scanned as they are, and
// markup left out of what libxml2 reads. Others are scanned decoded.
bool xml_encoding_ascii_bytes_stand_alone(const QString& name);
