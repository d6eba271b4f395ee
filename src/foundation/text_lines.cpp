/*
 * Reads a text file piece by piece, decodes it and cuts it into lines whose fields are bounded in
 * length. read_file_bounded_lines first settles the encoding, which takes a full extra pass when
 * there is no UTF-16 mark, then feeds each decoded piece to a LineSplitter. The splitter carries
 * its state from one piece to the next and writes straight into the result, so finish has to
 * follow the last piece. bounded_lines_cut_text turns one recorded cut into a sentence for the
 * user.
 */
#include "foundation/text_lines.h"

#include "foundation/input_bounds.h"
#include "foundation/tools_files.h"
#include "platform/file_read.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextCodec>
#include <QTextDecoder>

#include <algorithm>
#include <memory>

namespace {

// One mebibyte, the most either pass reads from the file at a time.
constexpr qint64 piece_bytes = qint64(1) << 20;

// Splits decoded text into lines and fields, cutting each field at the bound.
class LineSplitter {
public:
    // The function and the result are held by reference, so both must outlive the splitter.
    LineSplitter(int max_chars, const std::function<QChar(const QString&)>& separator_of, BoundedLines& result)
        : m_max(max_chars), m_separator_of(separator_of), m_result(result)
    {
    }

    void add(const QString& text)
    {
        const QChar* at = text.constData();
        const QChar* const end = at + text.size();
        // Tested on the first text that is not empty, as a decoder may give nothing for a piece
        // that ends inside a character.
        if (m_first && at < end) {
            m_first = false;
            // A leading byte-order mark goes, as decode_text_bytes drops it.
            if (*at == QChar(0xFEFF))
                ++at;
            else if (end - at >= 2 && at[0] == QChar(0xFF) && at[1] == QChar(0xFE))
                at += 2;
        }
        // Set after the mark is skipped, so a file holding only a mark gives no line at all.
        m_any = m_any || at < end;
        // Runs of plain characters are kept at once, up to the field's bound.
        const QChar* run = at;
        for (; at < end; ++at) {
            const QChar c = *at;
            const bool line_end = c == QLatin1Char('\n') || c == QLatin1Char('\r');
            // The flag is needed beside the separator: without it, a null character in the text
            // would match the unset m_separator.
            if (!line_end && !(m_has_separator && c == m_separator))
                continue;
            if (run < at)
                m_after_cr = false;
            keep(run, at);
            run = at + 1;
            // The line feed of a CR LF pair, whose line was already ended at the CR. The flag
            // outlives the call, so "a\r" in one piece and "\nb" in the next still give just "a"
            // and "b".
            if (c == QLatin1Char('\n') && m_after_cr) {
                m_after_cr = false;
                continue;
            }
            m_after_cr = c == QLatin1Char('\r');
            if (line_end) {
                end_line();
            } else {
                // The separator stays in the line and does not count towards the bound, so the
                // line can still be split into its fields.
                end_field();
                m_line += c;
            }
        }
        keep(run, end);
        if (run < end)
            m_after_cr = false;
    }

    void finish()
    {
        // The last line has no line end to close it. Text ending in one gives a final empty line:
        // "a\n" becomes "a" and "".
        if (m_any)
            end_line();
    }

private:
    void keep(const QChar* from, const QChar* to)
    {
        const qint64 size = to - from;
        // m_field also counts dropped characters, so the room is clamped at zero. With a bound of
        // 5, "abc" then "defgh" from the next piece keeps "abc" and "de", and m_field reaches 8.
        const qint64 room = std::max<qint64>(0, m_max - m_field);
        if (room > 0)
            m_line.append(from, int(std::min(room, size)));
        m_field += size;
    }

    void end_field()
    {
        // The current line is not in the list yet, hence the 1 added. A field of exactly m_max
        // characters is not a cut.
        if (m_field > m_max)
            m_result.cuts.append({m_result.lines.size() + 1, m_field});
        m_field = 0;
    }

    void end_line()
    {
        end_field();
        // Runs once, when the first line ends. Until then no separator is known, so the first line
        // is bounded as a single field, and separator_of sees it after that cut.
        if (m_result.lines.isEmpty() && m_separator_of) {
            m_separator = m_separator_of(m_line);
            m_has_separator = !m_separator.isNull();
        }
        m_result.lines.append(m_line);
        m_line.clear();
    }

    const int m_max;
    const std::function<QChar(const QString&)>& m_separator_of;
    BoundedLines& m_result;
    QString m_line;
    qint64 m_field = 0;
    QChar m_separator;
    bool m_has_separator = false;
    bool m_after_cr = false;
    bool m_first = true;
    bool m_any = false;  // a character read, the mark left aside
};

}  // namespace

BoundedLines read_file_bounded_lines(const QString& path, int max_chars,
                                     const std::function<QChar(const QString&)>& separator_of, QString* error)
{
    BoundedLines result;
    if (error)
        error->clear();
    // Returns a fresh empty value, so lines already read never reach the caller beside an error.
    const auto failed = [&](const QString& why) {
        const QString reason = path + QStringLiteral(" : ") + why;
        platform::log_line({"tools", "read_file_bounded_lines", "error : " + reason});
        if (error)
            *error = reason;
        return BoundedLines();
    };
    // Refused as a file read whole would be: missing, no regular file, too large.
    QByteArray head;
    QString why;
    if (!platform::read_regular_file_head(path, text_file_max_bytes, 4, &head, &why))
        return failed(why);
    QFile file;
    if (!platform::open_regular_file(file, path, &why))
        return failed(why);
    // An empty file is no failure: no lines, and *error stays empty.
    if (file.size() == 0)
        return result;

    // UTF-16 by its mark; else UTF-8 when every byte of the file is valid
    // UTF-8, which a first pass finds without keeping anything.
    QTextCodec* codec = nullptr;
    qint64 skip = 0;
    // A missing byte reads as 0, so a one-byte file matches no mark. The cast matters where char
    // is signed, as 0xFF would compare as -1.
    const auto b = [&head](int i) { return head.size() > i ? static_cast<unsigned char>(head.at(i)) : 0; };
    if (b(0) == 0xFF && b(1) == 0xFE) {
        codec = QTextCodec::codecForName("UTF-16LE");
        skip = 2;
    } else if (b(0) == 0xFE && b(1) == 0xFF) {
        codec = QTextCodec::codecForName("UTF-16BE");
        skip = 2;
    } else {
        QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
        QTextCodec::ConverterState state;
        QByteArray piece;
        bool valid = true;
        while (valid && !(piece = file.read(piece_bytes)).isEmpty()) {
            // The text is thrown away; only the state counts. It carries a character split between
            // two pieces over to the next, so the split is not taken for an error.
            utf8->toUnicode(piece.constData(), piece.size(), &state);
            valid = state.invalidChars == 0;
        }
        // Bytes left over mean the file ends inside a character, so it is not UTF-8. codec then
        // stays null, which selects Windows-1252 below.
        if (valid && state.remainingChars == 0)
            codec = utf8;
        if (!file.seek(0))
            return failed(file.errorString());
    }
    if (skip > 0 && !file.seek(skip))
        return failed(file.errorString());

    LineSplitter splitter(max_chars, separator_of, result);
    // The decoder keeps a character split between pieces until its other bytes arrive.
    // Windows-1252 has one byte per character and needs no such memory.
    std::unique_ptr<QTextDecoder> decoder(codec ? codec->makeDecoder() : nullptr);
    QByteArray piece;
    while (!(piece = file.read(piece_bytes)).isEmpty())
        splitter.add(decoder ? decoder->toUnicode(piece) : decode_windows_1252(piece));
    // read gives an empty array both at the end and on failure; without this test a file read in
    // part would pass for a complete one.
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    splitter.finish();
    return result;
}

QString bounded_lines_cut_text(const QString& path, const BoundedLines::Cut& cut, int max_chars)
{
    // The four values go in through one arg call, so a path that contains "%2" is not itself
    // filled in.
    return QCoreApplication::translate("text_reader", "%1, ligne %2 : une valeur de %3 caractères est coupée à ses %4 "
                                                      "premiers")
        .arg(path, QString::number(cut.line), QString::number(cut.characters), QString::number(max_chars));
}
