#pragma once
// dBase tables and memo files built by tests, byte by byte, so that no
// binary fixture is needed.
#include <QByteArray>
#include <QList>
#include <QVector>

namespace testsupport {

struct DbfField {
    QByteArray name;
    char type = 'C';
    int length = 10;
    int decimals = 0;
};

struct DbfRecord {
    QList<QByteArray> values;  // as stored, padded by the writer: texts left, numbers right
    bool deleted = false;
};

inline void put_le(QByteArray& bytes, int at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

inline void put_be(QByteArray& bytes, int at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * (size - 1 - i))) & 0xFF);
}

// A table: version byte (0x03 plain, 0x83 with a dBase III memo, 0x8B with
// a dBase IV memo, 0xF5 with a FoxPro memo), its fields and records, and
// the record count written in the header (-1: the real count).
inline QByteArray make_dbf(const QVector<DbfField>& fields, const QVector<DbfRecord>& records, int version = 0x03,
                           int announced = -1)
{
    const int header_length = 32 + 32 * fields.size() + 1;
    int record_length = 1;
    for (const DbfField& field : fields)
        record_length += field.length;

    QByteArray bytes(header_length, '\0');
    bytes[0] = char(version);
    bytes[1] = char(124);  // last update 2024-05-17
    bytes[2] = char(5);
    bytes[3] = char(17);
    put_le(bytes, 4, quint32(announced < 0 ? records.size() : announced), 4);
    put_le(bytes, 8, quint32(header_length), 2);
    put_le(bytes, 10, quint32(record_length), 2);
    for (int i = 0; i < fields.size(); ++i) {
        const DbfField& field = fields.at(i);
        const int at = 32 + 32 * i;
        for (int c = 0; c < field.name.size() && c < 10; ++c)
            bytes[at + c] = field.name.at(c);
        bytes[at + 11] = field.type;
        bytes[at + 16] = char(field.length);
        bytes[at + 17] = char(field.decimals);
    }
    bytes[header_length - 1] = '\r';

    for (const DbfRecord& record : records) {
        QByteArray row(1, record.deleted ? '*' : ' ');
        for (int i = 0; i < fields.size(); ++i) {
            const DbfField& field = fields.at(i);
            QByteArray value = record.values.value(i).left(field.length);
            const QByteArray padding(field.length - value.size(), ' ');
            const bool right = field.type == 'N' || field.type == 'F' || field.type == 'M';
            if (field.type == 'I' || (field.type == 'M' && field.length == 4))
                row += value + QByteArray(field.length - value.size(), '\0');
            else
                row += right ? padding + value : value + padding;
        }
        bytes += row;
    }
    bytes += char(0x1A);
    return bytes;
}

// A dBase III memo file: blocks of 512 bytes, each text ended by two 0x1A.
// The texts take blocks 1, 2, ... in order; returns the file and each text's block.
inline QByteArray make_dbt3(const QList<QByteArray>& texts, QList<int>* blocks)
{
    QByteArray bytes(512, '\0');
    int next = 1;
    for (const QByteArray& text : texts) {
        blocks->append(next);
        QByteArray block = text + "\x1A\x1A";
        const int count = (block.size() + 511) / 512;
        block.append(QByteArray(count * 512 - block.size(), '\0'));
        bytes += block;
        next += count;
    }
    put_le(bytes, 0, quint32(next), 4);
    return bytes;
}

// A dBase IV memo file with blocks of block_size bytes, each text behind
// the head FF FF 08 00 and its length.
inline QByteArray make_dbt4(const QList<QByteArray>& texts, QList<int>* blocks, int block_size = 64)
{
    QByteArray bytes(block_size < 512 ? 512 : block_size, '\0');
    put_le(bytes, 20, quint32(block_size), 2);
    int next = bytes.size() / block_size;
    for (const QByteArray& text : texts) {
        blocks->append(next);
        QByteArray block = QByteArray("\xff\xff\x08\x00", 4) + QByteArray(4, '\0') + text;
        put_le(block, 4, quint32(text.size() + 8), 4);
        const int count = (block.size() + block_size - 1) / block_size;
        block.append(QByteArray(count * block_size - block.size(), '\0'));
        bytes += block;
        next += count;
    }
    put_le(bytes, 0, quint32(next), 4);
    return bytes;
}

// A FoxPro memo file with blocks of block_size bytes: each memo has its type
// (1 text) and length, big-endian.
inline QByteArray make_fpt(const QList<QByteArray>& texts, QList<int>* blocks, int block_size = 64)
{
    QByteArray bytes(512, '\0');
    put_be(bytes, 6, quint32(block_size), 2);
    int next = 512 / block_size;
    for (const QByteArray& text : texts) {
        blocks->append(next);
        QByteArray block(8, '\0');
        put_be(block, 0, 1, 4);
        put_be(block, 4, quint32(text.size()), 4);
        block += text;
        const int count = (block.size() + block_size - 1) / block_size;
        block.append(QByteArray(count * block_size - block.size(), '\0'));
        bytes += block;
        next += count;
    }
    put_be(bytes, 0, quint32(next), 4);
    return bytes;
}

}  // namespace testsupport
