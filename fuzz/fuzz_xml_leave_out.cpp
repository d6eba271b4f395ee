// The XML reading pipeline on any bytes, with the plain comments and
// processing instructions that the scan leaves out of what libxml2 reads,
// and with every one of them handed to libxml2: the same elements,
// attributes, texts and lines, and the same refusals, whether the document
// is read strictly or in recovery mode, streamed or as a tree, and wherever
// the pieces of the file fall (the first two bytes choose their size).
#include "foundation/tools_xml.h"
#include "fuzz_support.h"

#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <libxml/tree.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Bytes handed over at most so many at a time, as a file may give them.
class Pieces : public QIODevice {
public:
    Pieces(const QByteArray& bytes, int piece) : m_bytes(bytes), m_piece(piece) {}
    qint64 size() const override { return m_bytes.size(); }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        const qint64 count = std::min<qint64>({most, qint64(m_piece), m_bytes.size() - pos()});
        if (count <= 0)
            return 0;
        std::memcpy(data, m_bytes.constData() + pos(), size_t(count));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    int m_piece;
};

// What a parse gives a sink, one line per element, attribute, end and run
// of text (texts joined as a reader joins them).
class Record : public XmlStreamSink {
public:
    void element_start_in(const xmlChar* uri, const xmlChar* name, const XmlStreamAttribute* attributes,
                          int attribute_count, int line) override
    {
        end_text();
        events.append("S " + QByteArray(reinterpret_cast<const char*>(uri ? uri : BAD_CAST "")) + " "
                      + QByteArray(reinterpret_cast<const char*>(name)) + " " + QByteArray::number(line));
        for (int at = 0; at < attribute_count; ++at)
            events.append("A " + QByteArray(reinterpret_cast<const char*>(attributes[at].name)) + "="
                          + QByteArray(attributes[at].value, attributes[at].size));
    }
    void element_end() override
    {
        end_text();
        events.append("E");
    }
    void other_node(int) override { ++others; }
    void other_nodes_left_out(qint64 count) override { others += count; }
    bool wants_text() const override { return true; }
    void text(const char* bytes, int size) override { m_text.append(bytes, size); }
    void end_text()
    {
        if (!m_text.isEmpty())
            events.append("T " + m_text);
        m_text.clear();
    }

    QList<QByteArray> events;
    qint64 others = 0;

private:
    QByteArray m_text;
};

struct Read {
    bool read = false;
    QString error;
    QList<QByteArray> events;
    qint64 others = 0;
};

Read streamed(const QByteArray& bytes, int piece, bool recover, bool keep_plain)
{
    Pieces device(bytes, piece);
    if (!device.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        std::abort();
    XmlLimits limits;
    limits.keep_plain_markup = keep_plain;
    Record record;
    XmlDocument failure;
    Read result;
    result.read = XmlDocument::stream_device(device, QStringLiteral("doc"), recover, limits, record, &failure);
    record.end_text();
    result.error = failure.error_text();
    result.events = record.events;
    result.others = record.others;
    return result;
}

QByteArray tree_of(const QString& path, bool keep_plain, QString* error, qint64* others)
{
    XmlLimits limits;
    limits.keep_plain_markup = keep_plain;
    const XmlDocument document = XmlDocument::load_file(path, false, limits);
    *error = document.error_text();
    *others = document.other_nodes();
    if (!document)
        return QByteArray();
    xmlChar* dumped = nullptr;
    int size = 0;
    xmlDocDumpMemory(document.doc(), &dumped, &size);
    const QByteArray result(reinterpret_cast<const char*>(dumped), size);
    xmlFree(dumped);
    return result;
}

// Says what changed, with both results, and stops.
[[noreturn]] void differ(const char* what, const QByteArray& left_out, const QByteArray& kept)
{
    std::fprintf(stderr, "leaving plain markup out changed %s\nleft out:\n%s\nall read:\n%s\n", what,
                 left_out.toPercentEncoding(" \n=<>/!-?:;'\"").constData(),
                 kept.toPercentEncoding(" \n=<>/!-?:;'\"").constData());
    std::abort();
}

QByteArray shown(const Read& read)
{
    QByteArray text = (read.read ? "read" : "refused: ") + read.error.toUtf8() + "\n";
    for (const QByteArray& event : read.events)
        text += event + "\n";
    return text + "others " + QByteArray::number(read.others);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::write_seeds({
        {"joins.xml", "<r a='1'>\n<e>x\r<?x?>\ny</e><e>abc]<!---->]>def</e><e>]]<!---->></e>\n"
                      "<e>&am<!---->p;</e><e>&#4<!---->9;</e><e>\xc3<!---->\xa9</e> <!-- c --> <?p x?>\n</r>\n"},
        {"plain.xml", "<?xml version='1.0'?>\n<r><!--a--><?p b?>\n  <e v='1'/><!--c-->\n</r>\n<!--after-->"},
        {"broken.xml", "<r><e a='<!--x-->'/><e b=c<!--y-->/>t<!--z--></r>"},
        // A double-byte encoding whose characters may end in ']' or hold '<'.
        {"double_byte.xml", "<?xml version='1.0' encoding='Shift_JIS'?>\n<r><![CDATA[\x81]]> <!--]]>--><a/>"
                            "<![CDATA[x]]> <!--c--><b v='\x81]'/>\n</r>"},
        {"johab.xml", "<?xml version='1.0' encoding='JOHAB'?><r><e v='\xd9<!--'/> <!--c--><f/></r>"},
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int piece = 1 + (data[0] | (data[1] << 8)) % 4096;
    const QByteArray bytes = fuzzsupport::bytes_of(data + 2, size - 2);
    for (const bool recover : {false, true}) {
        const Read left_out = streamed(bytes, piece, recover, false);
        const Read kept = streamed(bytes, piece, recover, true);
        if (left_out.read != kept.read || left_out.error != kept.error)
            differ("whether and why the document is refused", shown(left_out), shown(kept));
        // A strict read that fails gives nothing (libxml2 still hands some
        // text over past its first error, which no reader keeps).
        if ((recover || left_out.read) && left_out.events != kept.events)
            differ("the elements, attributes or texts", shown(left_out), shown(kept));
        // A strict read that succeeds met every comment; one that failed,
        // or recovered past a stop, may have left some unread.
        if (!recover && left_out.read && left_out.others != kept.others)
            differ("the count of comments and instructions", shown(left_out), shown(kept));
    }
    // The tree of a file, read in libxml2's own pieces.
    static QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/doc.xml");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 0;
    file.close();
    QString left_out_error;
    QString kept_error;
    qint64 left_out_others = 0;
    qint64 kept_others = 0;
    const QByteArray left_out = tree_of(path, false, &left_out_error, &left_out_others);
    const QByteArray kept = tree_of(path, true, &kept_error, &kept_others);
    if (left_out != kept || left_out_error != kept_error)
        differ("the tree", left_out_error.toUtf8() + "\n" + left_out, kept_error.toUtf8() + "\n" + kept);
    if (!left_out.isNull() && left_out_others != kept_others)
        differ("the tree's count of comments and instructions", QByteArray::number(left_out_others),
               QByteArray::number(kept_others));
    return 0;
}
