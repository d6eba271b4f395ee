/*
 * Replaces unpaired UTF-16 surrogates, either in a string already in memory or in bytes streamed
 * from a device. Both ways exchange one unit for one unit, so lengths and offsets stay the same.
 * The stream reads pieces into m_in, repair() moves the decided bytes to m_out, and readData()
 * serves them from there, with undecided bytes waiting in m_in for the next piece.
 */
#include "conversion/lone_surrogates.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace {

constexpr char16_t replacement = 0xFFFD;

bool is_high(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool is_low(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

qint64 replace_lone_surrogates(QString& text)
{
    const QChar* const begin = text.constData();
    const QChar* const end = begin + text.size();
    const auto surrogate = [](QChar c) { return c.isSurrogate(); };
    const QChar* first = std::find_if(begin, end, surrogate);
    if (first == end)
        return 0;  // the common case: nothing to change, nothing copied
    qint64 replaced = 0;
    // data() may detach the string and move its text, so only the offset of the first surrogate is
    // carried over, not the pointer to it.
    QChar* data = text.data();
    const int size = text.size();
    for (int i = int(first - begin); i < size; ++i) {
        const char16_t unit = data[i].unicode();
        // A valid pair is stepped over whole. D83D DE00 stays as it is, while DE00 D83D, the same
        // units reversed, gives two replacements.
        if (is_high(unit) && i + 1 < size && is_low(data[i + 1].unicode())) {
            ++i;
        } else if (is_high(unit) || is_low(unit)) {
            data[i] = QChar(replacement);
            ++replaced;
        }
    }
    return replaced;
}

QString lone_surrogate_line(const QString& method)
{
    return method + QStringLiteral(" -- ")
           + QCoreApplication::translate("ConvertTemplate",
                                         "un caractère UTF-16 isolé, qui n'en nomme aucun, est remplacé par U+FFFD");
}

Utf16Repair::Utf16Repair(QIODevice* source) : m_source(source) {}

void Utf16Repair::repair(bool at_end)
{
    if (m_order == Order::Unknown) {
        // The byte order needs two bytes; with fewer, the decision waits for more input unless the
        // source has ended.
        if (m_in.size() < 2 && !at_end)
            return;
        const auto b0 = m_in.size() > 0 ? quint8(m_in.at(0)) : 0;
        const auto b1 = m_in.size() > 1 ? quint8(m_in.at(1)) : 0;
        if ((b0 == 0xFF && b1 == 0xFE) || (b0 == '<' && b1 == 0))
            m_order = Order::Little;
        else if ((b0 == 0xFE && b1 == 0xFF) || (b0 == 0 && b1 == '<'))
            m_order = Order::Big;
        else
            m_order = Order::Other;
    }
    // The buffer is emptied only once everything in it has been handed out, so unread bytes are
    // never lost.
    if (m_out_at == m_out.size()) {
        m_out.resize(0);
        m_out_at = 0;
    }
    if (m_order == Order::Other) {
        m_out += m_in;
        m_in.resize(0);
        return;
    }
    const bool little = m_order == Order::Little;
    const auto unit_at = [&](int unit) {
        const auto a = quint8(m_in.at(2 * unit));
        const auto b = quint8(m_in.at(2 * unit + 1));
        return char16_t(little ? a | (b << 8) : (a << 8) | b);
    };
    // Only whole units are examined; an odd byte stays in m_in until its other half arrives.
    const int units = m_in.size() / 2;
    int done = 0;
    const int start = m_out.size();
    // All whole units are copied first and the lone ones overwritten in the copy. The truncation
    // after the loop takes back a unit that is still undecided.
    m_out.append(m_in.constData(), 2 * units);
    char* out = m_out.data() + start;
    const auto put = [&](int unit) {
        out[2 * unit] = char(little ? (replacement & 0xFF) : (replacement >> 8));
        out[2 * unit + 1] = char(little ? (replacement >> 8) : (replacement & 0xFF));
        ++m_replaced;
    };
    while (done < units) {
        const char16_t unit = unit_at(done);
        if (is_high(unit)) {
            if (done + 1 == units && !at_end)
                break;  // its low surrogate may come with the next piece
            if (done + 1 < units && is_low(unit_at(done + 1))) {
                done += 2;
                continue;
            }
            put(done);
        } else if (is_low(unit)) {
            put(done);
        }
        ++done;
    }
    // If a piece ends in a high surrogate, done stops one unit short: its two bytes leave m_out
    // here and stay in m_in, to be judged with the next piece.
    m_out.truncate(start + 2 * done);
    m_in.remove(0, 2 * done);
    if (at_end) {
        m_out += m_in;  // an odd last byte: the parser says what it makes of it
        m_in.resize(0);
    }
}

qint64 Utf16Repair::readData(char* data, qint64 max_size)
{
    // A piece may leave nothing ready, for example a single byte, so reading goes on until the
    // request is met or the source ends. Returning 0 earlier would look like the end to the
    // reader.
    while (m_out.size() - m_out_at < max_size && !m_end) {
        const QByteArray piece = m_source->read(std::max<qint64>(max_size, 64 * 1024));
        // An empty read counts as the end for good, and the repair() call that follows then
        // settles whatever was still waiting.
        if (piece.isEmpty())
            m_end = true;
        m_in += piece;
        repair(m_end);
    }
    const qint64 size = std::min<qint64>(max_size, m_out.size() - m_out_at);
    if (size > 0)
        std::memcpy(data, m_out.constData() + m_out_at, size_t(size));
    m_out_at += size;
    return size;
}
