/*
 * Turns UTF-16 text into the single-byte code page of the rule files. Both encoders ask
 * cp1252_byte about one UTF-16 unit at a time, so a character stored as a surrogate pair has no
 * byte.
 */
#include "vob/vob_encoding.h"

namespace {

// The characters of bytes 0x80 to 0x9F; 0 where the code page defines none.
constexpr char16_t high_block[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

bool cp1252_byte(QChar c, char* byte)
{
    const char16_t u = c.unicode();
    // In these two ranges the code page agrees with Latin-1, so the unit's value is the byte:
    // U+00E9 gives 0xE9.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        *byte = char(u);
        return true;
    }
    // The index is the distance from 0x80: the euro sign U+20AC is at 0 and gives 0x80, U+0178 is
    // at 31 and gives 0x9F.
    for (int i = 0; i < 32; ++i) {
        if (high_block[i] != 0 && high_block[i] == u) {
            *byte = char(0x80 + i);
            return true;
        }
    }
    // The control characters U+0080 to U+009F end here too, since the table holds none of them.
    return false;
}

bool cp1252_can_encode(const QString& text)
{
    char byte = 0;
    for (const QChar c : text) {
        if (!cp1252_byte(c, &byte))
            return false;
    }
    return true;
}

QByteArray cp1252_encode(const QString& text, int* bad_position)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    char byte = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (!cp1252_byte(text.at(i), &byte)) {
            if (bad_position)
                *bad_position = i;
            return bytes;
        }
        bytes.append(byte);
    }
    if (bad_position)
        *bad_position = -1;
    return bytes;
}

QByteArray cp1252_encode_lossy(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    char byte = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (cp1252_byte(c, &byte)) {
            bytes.append(byte);
        } else {
            bytes.append('?');
            // One "?" for a character written as two UTF-16 units.
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
        }
    }
    return bytes;
}
