#include "foundation/tools_xml_scan.h"

#include "foundation/input_bounds.h"
#include "foundation/tools_xml.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <libxml/encoding.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The refusals in the interface language, in the context of the XML readers.
struct XmlReaderTr {
    Q_DECLARE_TR_FUNCTIONS(xml_reader)
};

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The characters that end a name in a tag: blanks and the tag's markup.
struct NameEnds {
    bool table[256] = {};
    constexpr NameEnds()
    {
        for (const char c : {' ', '\t', '\n', '\r', '=', '"', '\'', '<', '>', '/'})
            table[static_cast<unsigned char>(c)] = true;
    }
};
constexpr NameEnds name_ends;

inline bool ends_name(char c)
{
    return name_ends.table[static_cast<unsigned char>(c)];
}

// Whether an attribute named so (its first bytes, size the whole name's)
// declares a namespace: "xmlns" or "xmlns:" and a prefix.
inline bool is_namespace_declaration(const char* name, int size)
{
    return (size == 5 && std::memcmp(name, "xmlns", 5) == 0) || (size > 6 && std::memcmp(name, "xmlns:", 6) == 0);
}

// The first of a or b from p on, or end: sixteen bytes at a time where the
// processor allows, since values are most of a catalog's bytes.
inline const char* find_either(const char* p, const char* end, char a, char b)
{
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(a);
    const __m128i second = _mm_set1_epi8(b);
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, first), _mm_cmpeq_epi8(bytes, second)));
        if (found != 0)
            return p + __builtin_ctz(unsigned(found));
        p += 16;
    }
#endif
    while (p < end && *p != a && *p != b)
        ++p;
    return p;
}

// The line feeds from from to to, found by the library's fast search.
int line_ends(const char* from, const char* to)
{
    int count = 0;
    while (from < to) {
        const char* found = static_cast<const char*>(std::memchr(from, '\n', size_t(to - from)));
        if (!found)
            break;
        ++count;
        from = found + 1;
    }
    return count;
}

// Upper case without '-', '_', '.' and blanks: "utf-8", "UTF_8" and "UTF8" alike.
QString folded(const QString& name)
{
    QString result;
    for (const QChar c : name) {
        if (c != QLatin1Char('-') && c != QLatin1Char('_') && c != QLatin1Char('.') && !c.isSpace())
            result += c.toUpper();
    }
    return result;
}

// What the first four bytes say, in libxml2's order of tests.
enum class Start { Bytes, Utf8Mark, Utf16LeMark, Utf16BeMark, Utf16Le, Utf16Be, Ucs4Le, Ucs4Be, Ebcdic, Ucs4Unusual };

Start start_of(const char* bytes, qint64 size)
{
    if (size < 4)
        return Start::Bytes;
    const auto b = [bytes](int i) { return static_cast<unsigned char>(bytes[i]); };
    const auto is = [&](unsigned char b0, unsigned char b1, unsigned char b2, unsigned char b3) {
        return b(0) == b0 && b(1) == b1 && b(2) == b2 && b(3) == b3;
    };
    if (is(0x00, 0x00, 0x00, 0x3C))
        return Start::Ucs4Be;
    if (is(0x3C, 0x00, 0x00, 0x00))
        return Start::Ucs4Le;
    if (is(0x00, 0x00, 0x3C, 0x00) || is(0x00, 0x3C, 0x00, 0x00))
        return Start::Ucs4Unusual;
    if (is(0x4C, 0x6F, 0xA7, 0x94))
        return Start::Ebcdic;
    if (is(0x3C, 0x00, 0x3F, 0x00))
        return Start::Utf16Le;
    if (is(0x00, 0x3C, 0x00, 0x3F))
        return Start::Utf16Be;
    if (b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF)
        return Start::Utf8Mark;
    if (b(0) == 0xFE && b(1) == 0xFF)
        return Start::Utf16BeMark;
    if (b(0) == 0xFF && b(1) == 0xFE)
        return Start::Utf16LeMark;
    return Start::Bytes;
}

// Whether a comment or processing instruction, from its '<' to just past
// its '>', is one libxml2 reads without an error or a warning and with
// nothing to tell: printable ASCII on one line, a comment with no "--" in
// it nor a '-' at its end, an instruction whose name is plain and does not
// begin with "xml".
bool plain_markup(const char* from, const char* to)
{
    for (const char* c = from; c < to; ++c) {
        if ((*c < 0x20 && *c != '\t') || *c > 0x7e)
            return false;
    }
    if (to - from >= 7 && std::memcmp(from, "<!--", 4) == 0) {
        const char* const body = from + 4;
        const char* const body_end = to - 3;
        for (const char* c = body; c + 1 < body_end; ++c) {
            if (c[0] == '-' && c[1] == '-')
                return false;
        }
        return body_end == body || body_end[-1] != '-';
    }
    if (to - from >= 5 && from[1] == '?') {
        const char* const name = from + 2;
        const char* const body_end = to - 2;
        const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
        const char* c = name;
        if (!letter(*c))
            return false;
        while (c < body_end && (letter(*c) || (*c >= '0' && *c <= '9') || *c == '-' || *c == '.'))
            ++c;
        if (c - name >= 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l')
            return false;
        return c == body_end || *c == ' ' || *c == '\t';
    }
    return false;
}

// Whether content whose last byte is c reads the same whatever follows it,
// as long as it is well formed: the end of markup, or a blank that is no
// carriage return (which takes a line feed after it into one line end).
// After anything else, the bytes that follow could end a reference, a
// character or "]]>".
inline bool ends_clean(char c)
{
    return c == '>' || c == ' ' || c == '\t' || c == '\n';
}

// Turns libxml2's error reports off for the scope: what the pass decodes
// on its own is no error of the document's.
class QuietErrors {
public:
    QuietErrors() : m_handler(xmlStructuredError), m_context(xmlStructuredErrorContext)
    {
        xmlSetStructuredErrorFunc(nullptr, [](void*, xmlErrorPtr) {});
    }
    ~QuietErrors() { xmlSetStructuredErrorFunc(m_context, m_handler); }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    xmlStructuredErrorFunc m_handler;
    void* m_context;
};

// The converter libxml2 would use for an encoding's name, closed when done.
struct Converter {
    explicit Converter(const QByteArray& name) : handler(xmlFindCharEncodingHandler(name.constData())) {}
    ~Converter()
    {
        if (handler)
            xmlCharEncCloseFunc(handler);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    // What libxml2's conversion of bytes gives: its result (negative when a
    // byte cannot be decoded there), the UTF-8 and the bytes left over.
    int convert(const QByteArray& bytes, QByteArray* text, int* left) const
    {
        int result = -1;
        *left = bytes.size();
        xmlBufferPtr in = xmlBufferCreate();
        xmlBufferPtr out = xmlBufferCreate();
        if (in && out && xmlBufferAdd(in, reinterpret_cast<const xmlChar*>(bytes.constData()), bytes.size()) == 0) {
            result = xmlCharEncInFunc(handler, out, in);
            *text = QByteArray(reinterpret_cast<const char*>(xmlBufferContent(out)), xmlBufferLength(out));
            *left = xmlBufferLength(in);
        }
        xmlBufferFree(in);
        xmlBufferFree(out);
        return result;
    }
    xmlCharEncodingHandlerPtr handler;
};

}  // namespace

// What libxml2 makes of a document's XML declaration (the bytes after "<?"
// read so far), read as leniently as it reads it: the encoding it turns to,
// none, or not known yet. A version that is missing or malformed, or no
// blank before "encoding", is a fault it reads past; a name that is not
// closed by its quote, or an encoding after "standalone", is not followed.
XmlPrescan::DeclaredEncoding XmlPrescan::declared_encoding(const QByteArray& declaration, QByteArray* name)
{
    const int size = declaration.size();
    int at = 0;
    bool short_of_bytes = false;
    // The byte at, or 0 past those read so far.
    const auto byte = [&](int i) {
        if (i < size)
            return declaration.at(i);
        short_of_bytes = true;
        return '\0';
    };
    const auto skip_blanks = [&]() {
        while (is_space(byte(at)))
            ++at;
    };
    const auto word = [&](const char* text) {
        for (int i = 0; text[i]; ++i) {
            if (byte(at + i) != text[i])
                return false;
        }
        return true;
    };
    const auto decided = [&](DeclaredEncoding found) {
        return short_of_bytes ? DeclaredEncoding::Undecided : found;
    };
    // Only "<?xml" and a blank starts a declaration.
    if (!word("xml") || !is_space(byte(3)))
        return decided(DeclaredEncoding::None);
    at = 4;
    skip_blanks();
    if (word("version")) {
        at += 7;
        skip_blanks();
        if (byte(at) != '=')
            return decided(DeclaredEncoding::None);
        ++at;
        skip_blanks();
        const char quote = byte(at);
        if (quote == '"' || quote == '\'') {
            ++at;
            // A digit, '.' and digits; what it reads is passed over even when
            // what follows stops it.
            if (byte(at) >= '0' && byte(at) <= '9') {
                ++at;
                if (byte(at) == '.') {
                    ++at;
                    while (byte(at) >= '0' && byte(at) <= '9')
                        ++at;
                }
            }
            if (byte(at) == quote)
                ++at;
        }
    }
    if (!is_space(byte(at)) && byte(at) == '?' && byte(at + 1) == '>')
        return decided(DeclaredEncoding::None);
    skip_blanks();
    if (!word("encoding"))
        return decided(DeclaredEncoding::None);
    at += 8;
    skip_blanks();
    if (byte(at) != '=')
        return decided(DeclaredEncoding::None);
    ++at;
    skip_blanks();
    const char quote = byte(at);
    if (quote != '"' && quote != '\'')
        return decided(DeclaredEncoding::None);
    const int from = ++at;
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (letter(byte(at))) {
        ++at;
        while (letter(byte(at)) || (byte(at) >= '0' && byte(at) <= '9') || byte(at) == '.' || byte(at) == '_'
               || byte(at) == '-')
            ++at;
    }
    if (at == from || byte(at) != quote)
        return decided(DeclaredEncoding::None);
    if (short_of_bytes)
        return DeclaredEncoding::Undecided;
    *name = declaration.mid(from, at - from);
    return DeclaredEncoding::Named;
}

// libxml2's converter of an encoding whose bytes below 0x80 may be part of
// other characters, and what it has not converted yet.
struct XmlPrescan::Decoder {
    explicit Decoder(const QByteArray& name) : converter(name), raw(xmlBufferCreate()), out(xmlBufferCreate())
    {
        stopped = !converter.handler || !raw || !out;
    }
    ~Decoder()
    {
        xmlBufferFree(raw);
        xmlBufferFree(out);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // The UTF-8 of the bytes given and of those that waited, up to a
    // character they cut (which waits for the rest) or one that cannot be
    // decoded (past which nothing is: libxml2 reads no further either).
    const QByteArray& decode(const char* bytes, int size)
    {
        decoded.resize(0);
        if (stopped)
            return decoded;
        QuietErrors quiet;
        if (size > 0 && xmlBufferAdd(raw, reinterpret_cast<const xmlChar*>(bytes), size) != 0) {
            stopped = true;
            return decoded;
        }
        while (xmlBufferLength(raw) > 0) {
            const int before = xmlBufferLength(raw);
            if (xmlCharEncInFunc(converter.handler, out, raw) < 0) {
                stopped = true;
                break;
            }
            if (xmlBufferLength(raw) == before)
                break;
        }
        decoded = QByteArray(reinterpret_cast<const char*>(xmlBufferContent(out)), xmlBufferLength(out));
        xmlBufferEmpty(out);
        return decoded;
    }

    const Converter converter;
    xmlBufferPtr raw;
    xmlBufferPtr out;
    QByteArray decoded;
    bool stopped = false;
};

bool xml_encoding_ascii_bytes_stand_alone(const QString& name)
{
    // Asked once per name: each lead byte before each ASCII character.
    static QMutex mutex;
    static QHash<QString, bool> known;
    const QMutexLocker locker(&mutex);
    const auto found = known.constFind(name);
    if (found != known.cend())
        return found.value();
    const QByteArray latin = name.toLatin1();
    bool alone = false;
    if (!latin.isEmpty() && QString::fromLatin1(latin) == name && !latin.contains('\0')) {
        QuietErrors quiet;
        const Converter converter(latin);
        alone = converter.handler != nullptr;
        for (int lead = 0x80; alone && lead <= 0xff; ++lead) {
            for (int ascii = 0x01; alone && ascii < 0x80; ++ascii) {
                const char pair[] = {char(lead), char(ascii)};
                QByteArray text;
                int left = 0;
                // A byte that cannot begin a character there stops libxml2
                // at it; one that takes the next byte into its character, or
                // waits for more, hides that byte's ASCII.
                if (converter.convert(QByteArray(pair, 2), &text, &left) == -2 && text.isEmpty())
                    continue;
                alone = left == 0 && text.endsWith(char(ascii));
            }
        }
    }
    known.insert(name, alone);
    return alone;
}

bool xml_encoding_keeps_ascii(const QString& name)
{
    // Asked of the converter libxml2 itself would use for the name (its own
    // or iconv's, with all their aliases): the characters the scan and the
    // parser's markup rest on come out as they went in, and "<>" stays
    // itself after the shifts of the stateful encodings (ISO-2022, HZ).
    static const char exact[] =
        "\t\n\r !\"#&'()*+,-./0123456789:;<=>?ABCDEFGHIJKLMNOPQRSTUVWXYZ[]_abcdefghijklmnopqrstuvwxyz";
    static const char* const shifted[] = {"\x1b$B<>\x1b(B", "\x1b$)C\x0e<>\x0f", "\x1b$)A\x0e<>\x0f", "~{<>~}"};
    const QByteArray latin = name.toLatin1();
    if (latin.isEmpty() || QString::fromLatin1(latin) != name || latin.contains('\0'))
        return false;
    // A name it cannot convert by is no error of the document's here.
    QuietErrors quiet;
    const Converter converter(latin);
    if (!converter.handler)
        return false;
    QByteArray text;
    int left = 0;
    if (converter.convert(exact, &text, &left) < 0 || text != exact)
        return false;
    for (const char* probe : shifted) {
        if (converter.convert(probe, &text, &left) < 0 || !text.contains("<>"))
            return false;
    }
    return true;
}

XmlPrescan::XmlPrescan(qint64 max_value)
    : m_max_value(max_value > 0 ? max_value : xml_default_value_max_bytes),
      m_max_tag(max_value > 0 ? 0 : xml_default_tag_max_bytes)
{
}

XmlPrescan::~XmlPrescan() = default;

bool XmlPrescan::encoding_fixed_by_start(const char* bytes, qint64 size)
{
    return start_of(bytes, size) != Start::Bytes;
}

QString XmlPrescan::mark_over_declaration() const
{
    if (m_mark.isEmpty() || m_declared.isEmpty())
        return QString();
    const QString declared = folded(m_declared);
    const QString mark = folded(m_mark);
    const bool agrees = mark == QLatin1String("UTF8") ? declared == QLatin1String("UTF8")
                                                      : declared.startsWith(QLatin1String("UTF16"))
                                                            || declared.startsWith(QLatin1String("UCS2"));
    if (agrees)
        return QString();
    return QStringLiteral("the byte-order mark (%1) is followed, not the declared encoding \"%2\"")
        .arg(m_mark, m_declared.left(60));
}

void XmlPrescan::refuse(const QString& text, int line)
{
    if (m_refusal.isEmpty()) {
        m_refusal = xml_document_refused(text);
        m_refusal_line = line;
    }
}

bool XmlPrescan::start(const char* bytes, qint64 size, bool more_to_come)
{
    int mark = 0;
    switch (start_of(bytes, size)) {
    case Start::Bytes:
        m_width = 1;
        break;
    case Start::Utf8Mark:
        m_width = 1;
        mark = 3;
        m_mark = QStringLiteral("UTF-8");
        break;
    case Start::Utf16LeMark:
    case Start::Utf16BeMark:
        m_width = 2;
        mark = 2;
        m_big_endian = start_of(bytes, size) == Start::Utf16BeMark;
        m_mark = m_big_endian ? QStringLiteral("UTF-16BE") : QStringLiteral("UTF-16LE");
        break;
    case Start::Utf16Le:
    case Start::Utf16Be:
        m_width = 2;
        m_big_endian = start_of(bytes, size) == Start::Utf16Be;
        break;
    case Start::Ucs4Le:
    case Start::Ucs4Be:
        m_width = 4;
        m_big_endian = start_of(bytes, size) == Start::Ucs4Be;
        break;
    case Start::Ebcdic:
        refuse(XmlReaderTr::tr("les documents en EBCDIC ne sont pas lus"), 0);
        return false;
    case Start::Ucs4Unusual:
        refuse(XmlReaderTr::tr("les documents en UCS-4 d'ordre d'octets 2143 ou 3412 ne sont pas lus"), 0);
        return false;
    }
    return scan_units(bytes + mark, size - mark, more_to_come);
}

bool XmlPrescan::feed(const char* bytes, qint64 size, bool more_to_come)
{
    m_plain.clear();
    m_fed_from = bytes;
    m_fed_to = bytes + size;
    if (refused())
        return false;
    if (m_width == 0) {
        // The encoding is known from four bytes on; until then they wait.
        // No bytes at all tell nothing: a stream may start with an empty piece.
        if (m_head.isEmpty() && size == 0)
            return true;
        if (m_head.size() + size < 4 && more_to_come) {
            m_head.append(bytes, int(size));
            return true;
        }
        if (m_head.isEmpty())
            return start(bytes, size, more_to_come);
        m_head.append(bytes, int(size));
        const QByteArray head = std::move(m_head);
        m_head.clear();
        return start(head.constData(), head.size(), more_to_come);
    }
    return scan_units(bytes, size, more_to_come);
}

bool XmlPrescan::scan_units(const char* bytes, qint64 size, bool more_to_come)
{
    if (m_width == 1 && !m_decoder) {
        m_switch_at = nullptr;
        if (!scan(bytes, size, more_to_come))
            return false;
        if (!m_switch_at)
            return true;
        // The declaration named an encoding whose bytes below 0x80 may be
        // part of other characters: the rest is scanned decoded.
        const qint64 scanned = m_switch_at - bytes;
        m_switch_at = nullptr;
        bytes += scanned;
        size -= scanned;
    }
    if (m_decoder) {
        // Nothing past a byte that cannot be decoded: libxml2 stops there.
        if (m_decoder->stopped)
            return true;
        // Decoded a piece at a time, as libxml2 decodes it.
        qint64 at = 0;
        do {
            const qint64 taken = std::min(qint64(64) * 1024, size - at);
            const QByteArray& decoded = m_decoder->decode(bytes + at, int(taken));
            at += taken;
            if (!scan(decoded.constData(), decoded.size(), (more_to_come || at < size) && !m_decoder->stopped))
                return false;
        } while (at < size && !m_decoder->stopped);
        return true;
    }
    // Wide units are scanned as the UTF-8 they stand for, a piece at a
    // time: markup stays the ASCII it is, and a name a refusal quotes reads
    // as written. A character cut by the end of the bytes fed waits for the
    // rest.
    const qint64 piece = qint64(64) * 1024 * m_width;
    qint64 at = 0;
    do {
        const qint64 taken = std::min(piece, size - at);
        const bool last_piece = !more_to_come && at + taken == size;
        m_units.append(bytes + at, int(taken));
        at += taken;
        const int whole = m_units.size() / m_width * m_width;
        m_narrow.resize(whole / m_width * 4);
        const auto* unit = reinterpret_cast<const unsigned char*>(m_units.constData());
        const auto value_at = [&](int from) {
            quint32 value = 0;
            for (int i = 0; i < m_width; ++i)
                value |= quint32(unit[from + i]) << (8 * (m_big_endian ? m_width - 1 - i : i));
            return value;
        };
        char* out = m_narrow.data();
        int from = 0;
        for (; from < whole; from += m_width) {
            quint32 value = value_at(from);
            if (value < 0x80) {
                *out++ = char(value);
                continue;
            }
            if (m_width == 2 && value >= 0xD800 && value < 0xDC00) {
                // A high surrogate: its pair follows, maybe in the next bytes.
                if (from + 2 * m_width > whole && !last_piece)
                    break;
                const quint32 low = from + 2 * m_width <= whole ? value_at(from + m_width) : 0;
                if (low >= 0xDC00 && low < 0xE000) {
                    value = 0x10000 + ((value - 0xD800) << 10) + (low - 0xDC00);
                    from += m_width;
                } else {
                    value = 0xFFFD;
                }
            } else if ((value >= 0xD800 && value < 0xE000) || value > 0x10FFFF) {
                value = 0xFFFD;
            }
            if (value < 0x800) {
                *out++ = char(0xC0 | (value >> 6));
            } else if (value < 0x10000) {
                *out++ = char(0xE0 | (value >> 12));
                *out++ = char(0x80 | ((value >> 6) & 0x3F));
            } else {
                *out++ = char(0xF0 | (value >> 18));
                *out++ = char(0x80 | ((value >> 12) & 0x3F));
                *out++ = char(0x80 | ((value >> 6) & 0x3F));
            }
            *out++ = char(0x80 | (value & 0x3F));
        }
        m_narrow.resize(int(out - m_narrow.data()));
        m_units.remove(0, from);
        if (!scan(m_narrow.constData(), m_narrow.size(), !last_piece))
            return false;
    } while (at < size);
    return true;
}

int XmlPrescan::line_at(const char* bytes, const char* at) const
{
    return m_lines + line_ends(bytes, at) + 1;
}

QString XmlPrescan::element_name() const
{
    const char* name = m_name_at ? m_name_at : m_name;
    int size = m_name_at ? m_name_length : m_name_size;
    // Only the first bytes of a long name are kept: a character they cut
    // is left out.
    int start = size;
    while (start > 0 && (static_cast<unsigned char>(name[start - 1]) & 0xC0) == 0x80 && size - start < 3)
        --start;
    if (start > 0) {
        const auto lead = static_cast<unsigned char>(name[start - 1]);
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (length > size - start + 1)
            size = start - 1;
    }
    return QString::fromUtf8(name, size);
}

void XmlPrescan::refuse_long(Long what, int line)
{
    const QString bound = QString::number(m_max_value);
    const bool outside = m_open_name_at.empty();
    QString text;
    switch (what) {
    case Long::Comment:
        text = XmlReaderTr::tr("un commentaire fait plus de %1 octets").arg(bound);
        break;
    case Long::Instruction:
        text = XmlReaderTr::tr("une instruction de traitement fait plus de %1 octets").arg(bound);
        break;
    case Long::CData:
        text = outside ? XmlReaderTr::tr("une section CDATA hors de l'élément racine fait plus de %1 octets").arg(bound)
                       : XmlReaderTr::tr("une section CDATA dans l'élément <%1> fait plus de %2 octets")
                             .arg(open_element_name(), bound);
        break;
    case Long::AttributeValue:
        text = XmlReaderTr::tr("la valeur d'un attribut de l'élément <%1> fait plus de %2 octets")
                   .arg(element_name(), bound);
        break;
    case Long::Literal:
        text = XmlReaderTr::tr("un littéral de sa déclaration de type de document fait plus de %1 octets").arg(bound);
        break;
    case Long::Text:
        text = outside ? XmlReaderTr::tr("un texte hors de l'élément racine fait plus de %1 octets").arg(bound)
                       : XmlReaderTr::tr("un texte dans l'élément <%1> fait plus de %2 octets")
                             .arg(open_element_name(), bound);
        break;
    }
    refuse(text, line);
}

QString XmlPrescan::open_element_name() const
{
    if (m_open_name_at.empty())
        return QString();
    const int at = m_open_name_at.back();
    return QString::fromUtf8(m_open_names.constData() + at, m_open_names.size() - at);
}

QString XmlPrescan::attribute_found()
{
    ++m_attributes;
    if (m_attributes + m_declared_defaults > xml_max_attributes)
        return XmlReaderTr::tr("l'élément <%1> porte plus de %2 attributs")
            .arg(element_name(), QString::number(xml_max_attributes));
    if (m_namespace_pending) {
        m_namespace_pending = false;
        ++m_namespaces;
        if (m_namespaces_in_force + m_namespaces + m_declared_defaults > xml_max_namespaces)
            return XmlReaderTr::tr("plus de %1 déclarations d'espace de noms en vigueur à l'élément <%2>")
                .arg(QString::number(xml_max_namespaces), element_name());
    }
    return QString();
}

bool XmlPrescan::decide_encoding()
{
    QByteArray name;
    const DeclaredEncoding declared = declared_encoding(m_declaration, &name);
    if (declared == DeclaredEncoding::Undecided)
        return true;
    m_encoding_decided = true;
    if (declared == DeclaredEncoding::None)
        return true;
    m_declared = QString::fromLatin1(name);
    // A mark, or UTF-16 or UCS-4 from the start, fixes the encoding: the
    // declaration is then not followed and matters no more here. UTF-8 is
    // libxml2's own.
    if (m_width != 1 || !m_mark.isEmpty() || qstricmp(name.constData(), "UTF-8") == 0
        || qstricmp(name.constData(), "UTF8") == 0)
        return true;
    if (!xml_encoding_keeps_ascii(m_declared)) {
        refuse(XmlReaderTr::tr("l'encodage « %1 » n'est pas lu").arg(m_declared.left(60)), 1);
        return false;
    }
    if (xml_encoding_ascii_bytes_stand_alone(m_declared))
        return true;
    // libxml2 decodes what follows the name's closing quote: so does the pass.
    QuietErrors quiet;
    m_decoder = std::make_unique<Decoder>(name);
    m_switch_at = m_at;
    return true;
}

XmlPrescan::Skipped XmlPrescan::skip_to_end(const char*& p, const char* end, char mark, int needed)
{
    // Bytes that end the markup are counted too, a few beyond the bound.
    const qint64 most = m_max_value + 3;
    while (p < end) {
        const char* gt = static_cast<const char*>(std::memchr(p, '>', size_t(end - p)));
        const char* const stop = gt ? gt : end;
        int marks = 0;
        const char* q = stop;
        while (q > p && q[-1] == mark && marks < needed) {
            --q;
            ++marks;
        }
        // Marks met at the end of the bytes before count when these begin with marks.
        if (q == p)
            marks = std::min(needed, marks + m_run);
        m_other_length += (gt ? gt + 1 : end) - p;
        if (m_other_length > most)
            return Skipped::TooLong;
        if (!gt) {
            m_run = marks;
            p = end;
            return Skipped::More;
        }
        p = gt + 1;
        m_run = 0;
        if (marks >= needed)
            return Skipped::Ended;
    }
    return Skipped::More;
}

qint64 XmlPrescan::leave_out_plain_markup(char* bytes, qint64 size, qint64* left_out)
{
    if (m_plain.empty() || bytes != m_fed_from || size != m_fed_to - m_fed_from)
        return size;
    qint64 kept = m_plain.front().first;
    for (size_t i = 0; i < m_plain.size(); ++i) {
        const qint64 from = m_plain[i].first + m_plain[i].second;
        const qint64 to = i + 1 < m_plain.size() ? m_plain[i + 1].first : size;
        std::memmove(bytes + kept, bytes + from, size_t(to - from));
        kept += to - from;
    }
    *left_out += qint64(m_plain.size());
    m_plain.clear();
    return kept;
}

void XmlPrescan::tag_found(const char* at)
{
    m_in_start_tag = false;
    m_tag_at = at;
    m_tag_line = 0;
    m_lt_in_text = false;
}

int XmlPrescan::tag_line() const
{
    return m_tag_at ? line_at(m_begin, m_tag_at) : m_tag_line;
}

int XmlPrescan::text_line() const
{
    return m_text_at ? line_at(m_begin, m_text_at) : m_text_line;
}

void XmlPrescan::refuse_too_long()
{
    if (m_state == State::Comment)
        refuse_long(Long::Comment, tag_line());
    else if (m_state == State::Pi)
        refuse_long(Long::Instruction, tag_line());
    else if (m_state == State::CData)
        refuse_long(Long::CData, tag_line());
    else if (m_after == State::Tag || m_state == State::Tag)
        refuse_long(Long::AttributeValue, tag_line());
    else
        refuse_long(Long::Literal, tag_line());
}

bool XmlPrescan::longer(qint64& length, qint64 more)
{
    length += more;
    if (length <= m_max_value)
        return false;
    refuse_too_long();
    return true;
}

bool XmlPrescan::skip_markup(char mark, int needed, State after)
{
    switch (skip_to_end(m_at, m_end, mark, needed)) {
    case Skipped::Ended:
        note_plain_markup(mark, after);
        m_state = after;
        return true;
    case Skipped::More:
        return true;
    case Skipped::TooLong:
        refuse_too_long();
        return false;
    }
    return true;
}

void XmlPrescan::note_plain_markup(char mark, State after)
{
    // Within the root element and whole in the bytes fed (a wide encoding
    // scans bytes of its own): libxml2 may be spared it where the bytes on
    // its two sides, once they touch, read as they did apart.
    const char* const p = m_at;
    if (!m_find_plain || !m_lt_in_text || after != State::Text || mark == ']' || m_open.empty() || !m_tag_at
        || m_tag_at < m_fed_from || p > m_fed_to || !plain_markup(m_tag_at, p))
        return;
    const qint64 at = m_tag_at - m_fed_from;
    // The last byte libxml2 will have read before it, and whether the three
    // before it are ASCII: a fault in a character is told with the four
    // bytes from its start.
    const bool follows_plain = !m_plain.empty() && m_plain.back().first + m_plain.back().second == at;
    const char before = follows_plain ? m_plain_before : at > 0 ? m_tag_at[-1] : '\0';
    const bool ascii_before =
        follows_plain ? m_plain_ascii_before : at >= 3 && ((m_tag_at[-1] | m_tag_at[-2] | m_tag_at[-3]) & 0x80) == 0;
    // Text is read in runs that markup ends, and libxml2's recovery from a
    // fault in a run depends on where the run began: there only a tag may
    // follow, which ends the run before as the left out markup did.
    const bool tag_after = p + 1 < m_fed_to && p[0] == '<' && p[1] != '!' && p[1] != '?';
    // After markup, a NUL ends the content where within text it is a fault
    // of the text.
    const bool text_after = p < m_fed_to && *p != '\0';
    if (ascii_before && (tag_after || (!m_recovering && ends_clean(before) && text_after))) {
        m_plain.emplace_back(at, p - m_tag_at);
        m_plain_before = before;
        m_plain_ascii_before = ascii_before;
    }
}

void XmlPrescan::end_attribute_name()
{
    if (!m_in_attribute_name)
        return;
    m_in_attribute_name = false;
    m_namespace_pending = is_namespace_declaration(m_attribute_start, m_attribute_name_size);
}

bool XmlPrescan::start_tag_within()
{
    if (!m_in_start_tag || m_max_tag <= 0 || m_offset + (m_at - m_begin) - m_start_tag_at <= m_max_tag)
        return true;
    refuse(XmlReaderTr::tr("la balise ouvrante de l'élément <%1> fait plus de %2 octets")
               .arg(element_name(), QString::number(m_max_tag)),
           tag_line());
    return false;
}

void XmlPrescan::end_start_tag()
{
    if (!m_self_closing) {
        m_open.push_back(m_namespaces);
        m_namespaces_in_force += m_namespaces;
        m_open_name_at.push_back(m_open_names.size());
        if (m_name_at)
            m_open_names.append(m_name_at, m_name_length);
        else
            m_open_names.append(m_name, m_name_size);
    }
    m_in_start_tag = false;
    m_state = State::Text;
}

bool XmlPrescan::scan_text()
{
    const char* const p = m_at;
    const char* lt = find_either(p, m_end, '<', '<');
    if (lt > p) {
        if (m_text_length == 0) {
            m_text_at = p;
            m_text_line = 0;
        }
        m_text_length += lt - p;
        if (m_text_length > m_max_value) {
            refuse_long(Long::Text, text_line());
            return false;
        }
    }
    if (lt == m_end) {
        m_at_start = false;
        m_at = m_end;
        return true;
    }
    m_text_length = 0;
    m_text_at = nullptr;
    m_in_declaration = m_at_start && lt == p;
    m_at_start = false;
    tag_found(lt);
    m_lt_in_text = true;
    m_state = State::Lt;
    m_at = lt + 1;
    return true;
}

bool XmlPrescan::scan_lt()
{
    const char c = *m_at;
    if (c == '?') {
        if (m_in_declaration)
            m_declaration.clear();
        m_after = State::Text;
        enter_section(State::Pi);
        ++m_at;
        return true;
    }
    m_in_declaration = false;
    if (c == '!') {
        m_keyword.clear();
        m_state = State::Bang;
        ++m_at;
    } else if (c == '/') {
        m_state = State::EndTag;
        ++m_at;
    } else {
        // The element's name starts here (not consumed).
        m_in_start_tag = true;
        m_start_tag_at = m_offset + (m_at - m_begin) - 1;
        m_name_size = 0;
        m_name_at = nullptr;
        m_attributes = 0;
        m_namespaces = 0;
        m_self_closing = false;
        m_in_attribute_name = false;
        m_namespace_pending = false;
        m_state = State::TagName;
    }
    return true;
}

void XmlPrescan::enter_section(State section)
{
    // Its end is looked for from here on.
    m_run = 0;
    m_other_length = 0;
    m_state = section;
}

bool XmlPrescan::scan_bang()
{
    m_keyword.append(*m_at++);
    if (m_keyword == "--") {
        m_after = State::Text;
        enter_section(State::Comment);
    } else if (m_keyword == "[CDATA[") {
        enter_section(State::CData);
    } else if (m_keyword == "DOCTYPE") {
        m_state = State::Doctype;
    } else if (!m_keyword.begins("--") && !m_keyword.begins("[CDATA[") && !m_keyword.begins("DOCTYPE")) {
        m_state = State::Markup;
    }
    return true;
}

bool XmlPrescan::scan_instruction()
{
    if (!m_in_declaration)
        return skip_markup('?', 1, m_after);
    // The declaration, read a byte at a time: it is short.
    if (longer(m_other_length, 1))
        return false;
    if (m_declaration.size() >= xml_max_declaration_bytes) {
        refuse(XmlReaderTr::tr("sa déclaration XML fait plus de %1 octets").arg(xml_max_declaration_bytes), 1);
        return false;
    }
    const char c = *m_at++;
    m_declaration.append(c);
    // The encoding is known at the quote that closes its name.
    if ((c == '"' || c == '\'') && !m_encoding_decided && !decide_encoding())
        return false;
    if (c == '>' && m_run) {
        m_state = m_after;
        m_in_declaration = false;
        m_encoding_decided = true;
    }
    m_run = c == '?' ? 1 : 0;
    return true;
}

bool XmlPrescan::scan_end_tag()
{
    const char* gt = static_cast<const char*>(std::memchr(m_at, '>', size_t(m_end - m_at)));
    if (!gt) {
        m_at = m_end;
        return true;
    }
    if (!m_open.empty()) {
        m_namespaces_in_force -= m_open.back();
        m_open.pop_back();
        m_open_names.truncate(m_open_name_at.back());
        m_open_name_at.pop_back();
    }
    m_state = State::Text;
    m_at = gt + 1;
    return true;
}

bool XmlPrescan::scan_tag_name()
{
    // The name runs to the first character that ends it.
    const char* const start = m_at;
    const char* p = m_at;
    while (p < m_end && !ends_name(*p))
        ++p;
    m_at = p;
    if (p < m_end && m_name_size == 0) {
        // Read from the bytes themselves should a refusal name it.
        m_name_at = start;
        m_name_length = int(std::min<qptrdiff>(p - start, int(sizeof(m_name))));
    } else {
        for (const char* at = start; at < p && m_name_size < int(sizeof(m_name)); ++at)
            m_name[m_name_size++] = *at;
    }
    if (p == m_end)
        return true;
    if (*p == '>') {
        ++m_at;
        if (!start_tag_within())
            return false;
        end_start_tag();
    } else if (*p == '/') {
        m_self_closing = true;
        m_state = State::Tag;
        ++m_at;
    } else {
        m_state = State::Tag;
    }
    return true;
}

bool XmlPrescan::scan_tag()
{
    // The whole start tag in one loop: its attributes are most of a
    // catalog's bytes.
    const char* const end = m_end;
    const char* p = m_at;
    bool in_tag = true;
    while (in_tag && p < end) {
        const char t = *p;
        if (!ends_name(t)) {
            // An attribute's name: only its first characters tell a
            // namespace declaration.
            m_self_closing = false;
            if (!m_in_attribute_name) {
                m_in_attribute_name = true;
                m_attribute_name_size = 0;
            }
            const char* start = p;
            while (p < end && !ends_name(*p))
                ++p;
            const qptrdiff length = p - start;
            if (p < end && m_attribute_name_size == 0) {
                // The whole name is here: told at once.
                m_in_attribute_name = false;
                m_namespace_pending = *start == 'x' && is_namespace_declaration(start, int(length));
                continue;
            }
            const qptrdiff room = std::max(0, int(sizeof(m_attribute_start)) - m_attribute_name_size);
            for (qptrdiff at = 0; at < std::min(length, room); ++at)
                m_attribute_start[m_attribute_name_size + at] = start[at];
            m_attribute_name_size = int(std::min<qint64>(qint64(m_attribute_name_size) + length, 1 << 30));
            continue;
        }
        if (m_in_attribute_name)
            end_attribute_name();
        ++p;
        switch (t) {
        case '"':
        case '\'': {
            m_self_closing = false;
            m_at = p;
            if (++m_attributes + m_declared_defaults > xml_max_attributes || m_namespace_pending) {
                --m_attributes;
                const QString refusal = attribute_found();
                if (!refusal.isEmpty()) {
                    refuse(refusal, tag_line());
                    return false;
                }
            }
            // The value, up to its quote; libxml2 takes no '<' in it: it
            // stops there and, recovering, reads a new tag.
            const char* value = p;
            p = find_either(p, end, t, '<');
            m_value_length = 0;
            m_at = p;
            if (longer(m_value_length, p - value))
                return false;
            if (p == end) {
                m_quote = t;
                m_after = State::Tag;
                m_state = State::Value;
                in_tag = false;
            } else if (*p == '<') {
                tag_found(p);
                m_state = State::Lt;
                ++p;
                in_tag = false;
            } else {
                ++p;
            }
            break;
        }
        case '>':
            m_at = p;
            if (!start_tag_within())
                return false;
            end_start_tag();
            in_tag = false;
            break;
        case '<':
            // A broken tag: libxml2 drops its element and, recovering,
            // reads a new tag from here.
            tag_found(p - 1);
            m_state = State::Lt;
            in_tag = false;
            break;
        case '/':
            m_self_closing = true;
            break;
        default:
            break;
        }
    }
    m_at = p;
    return true;
}

bool XmlPrescan::scan_value()
{
    // libxml2 takes no '<' in a value of a tag: it stops there and,
    // recovering, reads a new tag from it.
    const char* const from = m_at;
    const char* p = find_either(from, m_end, m_quote, m_after == State::Tag ? '<' : m_quote);
    m_at = p;
    if (longer(m_value_length, p - from))
        return false;
    if (p == m_end)
        return true;
    if (*p == '<') {
        tag_found(p);
        m_state = State::Lt;
    } else {
        m_state = m_after;
    }
    ++m_at;
    return true;
}

bool XmlPrescan::scan_unknown_markup()
{
    // "<!" and nothing known: libxml2 reads on as text, and a '<' in it as a tag.
    const char c = *m_at;
    if (c == '<') {
        tag_found(m_at);
        m_state = State::Lt;
    } else if (c == '>') {
        m_state = State::Text;
    }
    ++m_at;
    return true;
}

bool XmlPrescan::scan_doctype()
{
    const char c = *m_at++;
    if (c == '"' || c == '\'') {
        m_quote = c;
        m_after = State::Doctype;
        m_value_length = 0;
        m_state = State::Value;
    } else if (c == '[') {
        m_state = State::Subset;
    } else if (c == '>') {
        m_state = State::Text;
    }
    return true;
}

bool XmlPrescan::scan_subset()
{
    const char c = *m_at++;
    if (c == '<')
        m_state = State::SubsetLt;
    else if (c == ']')
        m_state = State::Doctype;
    return true;
}

bool XmlPrescan::scan_subset_lt()
{
    const char c = *m_at;
    if (c == '!') {
        m_keyword.clear();
        m_state = State::SubsetBang;
        ++m_at;
    } else if (c == '?') {
        m_after = State::Subset;
        enter_section(State::Pi);
        ++m_at;
    } else {
        m_attlist = false;
        m_state = State::SubsetDecl;
    }
    return true;
}

bool XmlPrescan::scan_subset_bang()
{
    m_keyword.append(*m_at++);
    if (m_keyword == "--") {
        m_after = State::Subset;
        enter_section(State::Comment);
    } else if (m_keyword == "ATTLIST") {
        m_attlist = true;
        m_state = State::SubsetDecl;
    } else if (!m_keyword.begins("--") && !m_keyword.begins("ATTLIST")) {
        m_attlist = false;
        m_state = State::SubsetDecl;
    }
    return true;
}

bool XmlPrescan::scan_subset_declaration()
{
    const char c = *m_at;
    if (c == '"' || c == '\'') {
        // Each literal of an attribute list is a default that every
        // element of its name gets, as if written in its start tag.
        if (m_attlist && ++m_declared_defaults > xml_max_attribute_defaults) {
            refuse(XmlReaderTr::tr("son type de document déclare plus de %1 valeurs par défaut d'attributs")
                       .arg(xml_max_attribute_defaults),
                   line_at(m_begin, m_at));
            return false;
        }
        m_quote = c;
        m_after = State::SubsetDecl;
        m_value_length = 0;
        m_state = State::Value;
    } else if (c == '>') {
        m_state = State::Subset;
    }
    ++m_at;
    return true;
}

bool XmlPrescan::scan_state()
{
    switch (m_state) {
    case State::Text:
        return scan_text();
    case State::Lt:
        return scan_lt();
    case State::Bang:
        return scan_bang();
    case State::Comment:
        return skip_markup('-', 2, m_after);
    case State::CData:
        return skip_markup(']', 2, State::Text);
    case State::Pi:
        return scan_instruction();
    case State::EndTag:
        return scan_end_tag();
    case State::TagName:
        return scan_tag_name();
    case State::Tag:
        return scan_tag();
    case State::Value:
        return scan_value();
    case State::Markup:
        return scan_unknown_markup();
    case State::Doctype:
        return scan_doctype();
    case State::Subset:
        return scan_subset();
    case State::SubsetLt:
        return scan_subset_lt();
    case State::SubsetBang:
        return scan_subset_bang();
    case State::SubsetDecl:
        return scan_subset_declaration();
    }
    return true;
}

bool XmlPrescan::scan(const char* bytes, qint64 size, bool more_to_come)
{
    m_begin = bytes;
    m_end = bytes + size;
    m_at = bytes;
    while (m_at < m_end && !m_switch_at) {
        if (!scan_state())
            return false;
    }
    // A start tag cut by the end of these bytes, or of the document.
    if (!start_tag_within())
        return false;
    // Bytes past a change of encoding are scanned once decoded.
    const char* const end = m_switch_at ? m_switch_at : m_end;
    if (!more_to_come && !m_switch_at)
        return true;
    m_offset += end - bytes;
    if (m_name_at) {
        std::memcpy(m_name, m_name_at, size_t(m_name_length));
        m_name_size = m_name_length;
        m_name_at = nullptr;
    }
    if (m_tag_at) {
        m_tag_line = line_at(bytes, m_tag_at);
        m_tag_at = nullptr;
    }
    if (m_text_at) {
        m_text_line = line_at(bytes, m_text_at);
        m_text_at = nullptr;
    }
    m_lines += line_ends(bytes, end);
    return true;
}
