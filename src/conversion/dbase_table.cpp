/*
 * Decodes dBase tables held in memory into records of typed values, fetching memo texts from a
 * companion file. Opening comes first: open() reads the table, hands its bytes to open_bytes(),
 * which resets the state and has parse_header() lay out the fields, and then maps the memo file if
 * a field needs one. After that read_record() cuts one record out of m_table by the lengths and
 * offsets found in the header, and follows memo fields into m_memo through read_memo(). Failures
 * go through fail(), which leaves the message for error_text() and gives false.
 */
#include "conversion/dbase_table.h"

#include "foundation/input_bounds.h"
#include "foundation/tools_files.h"
#include "platform/file_read.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// Why a table, a record or a field is not read.
struct DbaseTr {
    Q_DECLARE_TR_FUNCTIONS(dbase_reader)
};

// Where in the table a fault lies, before its reason.
QString record_field(int record_index, const QString& field)
{
    // Records are numbered from 0 in the code and from 1 in messages: index 0 is shown as record
    // 1.
    return DbaseTr::tr("enregistrement %1, champ %2 : ").arg(QString::number(record_index + 1), field);
}

quint32 le32(const char* p)
{
    // Read as unsigned bytes because plain char may be signed, and a byte such as 0xFF would then
    // spread its sign over the higher bits. The bytes 10 27 00 00 give 0x2710, which is 10000.
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

quint16 le16(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return quint16(b[0] | b[1] << 8);
}

// The big-endian readers serve the FoxPro memo file, whose block size, types and lengths are
// stored high byte first, unlike the numbers in the table itself.
quint32 be32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

quint16 be16(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return quint16(b[0] << 8 | b[1]);
}

bool is_blank_byte(char c)
{
    // Padding may be spaces or zero bytes, so both count as blank when a field is trimmed.
    return c == ' ' || c == '\0';
}

// Leading blanks stay, since in a text field they can belong to the value; number, date and memo
// pointer fields use trimmed_both() instead.
QByteArray trimmed_right(const QByteArray& bytes)
{
    int end = bytes.size();
    while (end > 0 && is_blank_byte(bytes.at(end - 1)))
        --end;
    return bytes.left(end);
}

QByteArray trimmed_both(const QByteArray& bytes)
{
    int start = 0;
    int end = bytes.size();
    while (start < end && is_blank_byte(bytes.at(start)))
        ++start;
    while (end > start && is_blank_byte(bytes.at(end - 1)))
        --end;
    return bytes.mid(start, end - start);
}

// The table versions whose memo file is a FoxPro one.
bool foxpro_version(int version)
{
    return version == 0x30 || version == 0x31 || version == 0x32 || version == 0xF5 || version == 0xFB;
}

bool known_version(int version)
{
    // The low three bits carry the level: 0x83 and 0x8B both give 3. The FoxPro list has to be
    // asked as well, because 0x30 and 0x31 give 0 and 1 and would be refused by their level alone.
    const int level = version & 0x07;
    return foxpro_version(version) || level == 2 || level == 3 || level == 4 || level == 5;
}

// Fields whose bytes point into the memo file.
bool is_memo_field(const DbaseField& field)
{
    // Type B has two meanings, told apart by length: 8 bytes hold a double in place, any other
    // length is a pointer into the memo file.
    return field.type == 'M' || field.type == 'G' || field.type == 'P' || (field.type == 'B' && field.length != 8);
}

QString hex_byte(unsigned char b)
{
    // toUpper() also raises the prefix, so 0x8d becomes 0X8D and the replacement brings back 0x8D.
    return QStringLiteral("0x%1").arg(b, 2, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"), QLatin1String("0x"));
}

int find_field(const QVector<DbaseField>& fields, const QString& name)
{
    // Two passes, so that an exact name wins even when an earlier field differs from it only by
    // case. Among equal names the first field is taken.
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).name == name)
            return i;
    }
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

}  // namespace

QVariant DbaseRecord::value(const QString& name, QString* error) const
{
    const int index = find_field(m_fields, name);
    // The second test matters for a record whose reading failed midway: it has its full field list
    // but values only up to the field that failed.
    if (index < 0 || index >= m_values.size()) {
        if (error)
            *error = DbaseTr::tr("champ %1 absent").arg(name);
        return QVariant();
    }
    return m_values.at(index);
}

bool DbaseTable::fail(const QString& text)
{
    // Gives false in every case, so that callers can write "return fail(...)" and set the message
    // in the same step.
    m_error = m_name + QStringLiteral(": ") + text;
    return false;
}

bool DbaseTable::open(const QString& path, DbaseDecoding decoding, int first_records)
{
    m_name = path;
    QByteArray table;
    QString why;
    platform::FileReadError kind = platform::FileReadError::None;
    QFile file;
    if (!platform::open_regular_file(file, path, &why, &kind))
        return fail(why);
    // The lengths in the first 32 bytes tell how much the records asked for take.
    qint64 head = -1;
    // A limited read takes two steps: the 32-byte head, then as many bytes as it says are needed.
    // With a header of 97 bytes, records of 20 and 5 records asked for, that is 97 + 5 * 20 = 197
    // bytes. Otherwise head stays -1 and the file is read without that limit.
    if (first_records >= 0) {
        if (!platform::read_open_file(file, 0, 32, &table, &why))
            return fail(why);
        // A header too short to be one is refused as the whole file would be.
        if (table.size() == 32)
            head = std::max<qint64>(32, le16(table.constData() + 8))
                   + qint64(first_records) * le16(table.constData() + 10);
        // Reading the head moved the file position, and the second read has to begin again at the
        // first byte.
        if (!file.seek(0))
            return fail(file.errorString());
    }
    if (!platform::read_open_file(file, 0, head, &table, &why))
        return fail(why);
    file.close();
    // Opened without a memo at first: whether one is needed is known only once the fields are
    // parsed. This call also clears the memo members, so they must be filled after it.
    if (!open_bytes(table, QByteArray(), MemoKind::None, path, decoding))
        return false;
    // Only the head was read: it lacks no record the head should hold.
    if (first_records >= 0 && m_record_count >= first_records)
        m_shortfall.clear();

    bool has_memo = false;
    for (const DbaseField& field : m_fields)
        has_memo = has_memo || is_memo_field(field);
    if (!has_memo)
        return true;

    // The memo file shares the table's name; a missing one fails only the
    // records that point into it.
    const QFileInfo info(path);
    // completeBaseName() cuts only the last suffix, so "a.b.dbf" looks for "a.b.dbt" and not
    // "a.dbt".
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    // Both kinds are tried, the usual one for the table's version first; the first file that opens
    // is taken and also decides how its blocks are read.
    const QVector<QPair<QString, MemoKind>> candidates =
        foxpro_version(m_version)
            ? QVector<QPair<QString, MemoKind>> {{".fpt", MemoKind::Fpt}, {".dbt", MemoKind::Dbt}}
            : QVector<QPair<QString, MemoKind>> {{".dbt", MemoKind::Dbt}, {".fpt", MemoKind::Fpt}};
    for (const auto& candidate : candidates) {
        const QString memo_path = platform::resolve_case_insensitive(base + candidate.first);
        // Mapped, not read: only the blocks the records name are touched, so
        // a memo text longer than a value may be costs nothing to refuse.
        // What is no regular file is passed over as no memo file.
        auto file = std::make_unique<QFile>();
        // A missing candidate leads on to the next one, but a file that is there and cannot be
        // opened fails the whole table.
        if (!platform::open_regular_file(*file, memo_path, &why, &kind)) {
            if (kind == platform::FileReadError::Missing || kind == platform::FileReadError::NotRegular)
                continue;
            return fail(memo_path + QStringLiteral(": ") + why);
        }
        const qint64 size = file->size();
        if (size > platform::byte_array_max_bytes)
            return fail(memo_path + QStringLiteral(": ")
                        + DbaseTr::tr("le fichier mémo est trop volumineux : %1 octets").arg(size));
        // An empty file cannot be mapped. m_memo then stays empty while the kind is still set
        // below, so a record pointing into it fails in read_memo() without being told that the
        // file is missing.
        if (size > 0) {
            const uchar* mapped = file->map(0, size);
            if (!mapped)
                return fail(memo_path + QStringLiteral(": ") + file->errorString());
            // fromRawData() makes no copy: these bytes last only as long as the mapping, which
            // ends when the QFile is destroyed.
            m_memo = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), int(size));
        }
        // Keeps the QFile, and with it the mapping behind m_memo, alive after this function
        // returns.
        m_memo_file = std::move(file);
        m_memo_kind = candidate.second;
        break;
    }
    return true;
}

bool DbaseTable::open_bytes(const QByteArray& table, const QByteArray& memo, MemoKind memo_kind, const QString& name,
                            DbaseDecoding decoding)
{
    m_name = name;
    m_error.clear();
    m_decoding = decoding;
    m_table = table;
    m_memo = memo;
    // Must come after m_memo has been replaced: destroying the file unmaps the bytes that m_memo
    // may have been pointing at.
    m_memo_file.reset();
    // Empty memo bytes count as no memo file, whatever kind the caller names.
    m_memo_kind = memo.isEmpty() ? MemoKind::None : memo_kind;
    m_memo_read = 0;
    m_fields.clear();
    m_record_count = 0;
    m_shortfall.clear();
    return parse_header();
}

bool DbaseTable::parse_header()
{
    const char* data = m_table.constData();
    const int size = m_table.size();
    if (size < 32)
        return fail(DbaseTr::tr("ce n'est pas une table dBase (trop courte)"));
    m_version = static_cast<unsigned char>(data[0]);
    if (!known_version(m_version))
        return fail(DbaseTr::tr("ce n'est pas une table dBase (octet de version %1)").arg(hex_byte(quint8(m_version))));
    const quint32 announced = le32(data + 4);
    m_header_length = le16(data + 8);
    m_record_length = le16(data + 10);
    // 33 bytes are the 32-byte head and at least one byte more. A record needs at least its
    // deleted mark, and refusing a length of 0 here also protects the division by m_record_length
    // below. A header within the file's size keeps the descriptor loop inside the table's bytes.
    if (m_header_length < 33 || m_header_length > size || m_record_length < 1)
        return fail(DbaseTr::tr("ce n'est pas une table dBase (en-tête de %1 octets, enregistrements de %2 octets)")
                        .arg(m_header_length)
                        .arg(m_record_length));

    // Byte 0 of a record is the deleted mark, so the first field starts at 1.
    int offset = 1;
    // One 32-byte descriptor per field, up to a carriage return or the end of the header. A header
    // of 97 bytes holds two, at 32 and 64; at 96 no whole descriptor is left.
    for (int position = 32; position + 32 <= m_header_length && data[position] != '\r'; position += 32) {
        const char* descriptor = data + position;
        DbaseField field;
        // A name that fills its 11 bytes has no closing zero, hence the bounded length.
        field.name = QString::fromLatin1(descriptor, int(strnlen(descriptor, 11))).trimmed();
        field.type = descriptor[11];
        field.length = static_cast<unsigned char>(descriptor[16]);
        field.decimals = static_cast<unsigned char>(descriptor[17]);
        field.offset = offset;
        // Refused here so that read_record() can cut each field at its full length without
        // checking again.
        if (offset + field.length > m_record_length)
            return fail(DbaseTr::tr("le champ %1 dépasse la fin de l'enregistrement").arg(field.name));
        offset += field.length;
        m_fields.append(field);
    }

    // A table cut short keeps the records it holds whole.
    const qint64 present = (qint64(size) - m_header_length) / m_record_length;
    // The smallest of three limits. A header that announces 100 records of 20 bytes after 97 bytes
    // of header, in a file of 1297 bytes, gives (1297 - 97) / 20 = 60 records and a shortfall
    // text. The division drops a partial last record, and INT_MAX keeps the count within the int
    // index.
    m_record_count = int(std::min<qint64>({qint64(announced), present, qint64(INT_MAX)}));
    if (announced > present)
        m_shortfall = m_name + QStringLiteral(": ")
                      + DbaseTr::tr("l'en-tête annonce %1 enregistrements, le fichier en contient %2 : ceux-ci sont "
                                    "lus")
                                   .arg(announced)
                                   .arg(present);
    return true;
}

int DbaseTable::field_index(const QString& name) const
{
    return find_field(m_fields, name);
}

QStringList DbaseTable::missing_fields(const QStringList& names) const
{
    QStringList missing;
    for (const QString& name : names) {
        if (field_index(name) < 0)
            missing.append(name);
    }
    return missing;
}

bool DbaseTable::is_deleted(int index) const
{
    // An index outside the table is reported as not deleted, without an error.
    if (index < 0 || index >= m_record_count)
        return false;
    return m_table.at(m_header_length + qint64(index) * m_record_length) == '*';
}

bool DbaseTable::decode(const QByteArray& bytes, int record_index, const DbaseField& field, QString* text)
{
    // The bytes are checked before anything is converted, so a strict refusal leaves *text as it
    // was.
    if (m_decoding == DbaseDecoding::Strict) {
        for (const char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
                return fail(record_field(record_index, field.name)
                            + DbaseTr::tr("l'octet %1 n'est pas un caractère Windows-1252").arg(hex_byte(b)));
        }
    }
    *text = decode_windows_1252(bytes);
    return true;
}

// Finds the block, checks that it lies inside the memo file, has its length passed by
// memo_length_allowed() before copying, and then gives a QString for text or a QByteArray for
// anything else. Callers pass a block above 0, as 0 stands for no memo.
bool DbaseTable::read_memo(qint64 block, int record_index, const DbaseField& field, QVariant* value)
{
    const auto where = [&] { return record_field(record_index, field.name); };
    if (m_memo_kind == MemoKind::None)
        return fail(where() + DbaseTr::tr("le fichier mémo manque"));
    const char* data = m_memo.constData();
    const qint64 size = m_memo.size();

    QByteArray content;
    bool text = field.type == 'M';
    // FoxPro layout: the block size stands at byte 6, and a block opens with its type and length,
    // 4 bytes each. With blocks of 64 bytes, block 10 starts at 640 and its content at 648.
    if (m_memo_kind == MemoKind::Fpt) {
        const int block_size = size >= 8 ? be16(data + 6) : 0;
        if (block_size == 0)
            return fail(where() + DbaseTr::tr("le fichier mémo n'indique aucune taille de bloc"));
        const qint64 position = block * block_size;
        if (position + 8 > size)
            return fail(where()
                        + DbaseTr::tr("le bloc mémo %1 se trouve au-delà de la fin du fichier mémo").arg(block));
        const quint32 type = be32(data + position);
        const quint32 length = be32(data + position + 4);
        if (position + 8 + qint64(length) > size)
            return fail(where() + DbaseTr::tr("le bloc mémo %1 dépasse la fin du fichier mémo").arg(block));
        if (!memo_length_allowed(length, where()))
            return false;
        content = m_memo.mid(int(position + 8), int(length));
        // Even an M field gives raw bytes when its block is not marked as text, which is type 1.
        text = text && type == 1;
    } else {
        // dBase IV memo files carry their block size; dBase III ones use 512.
        int block_size = 512;
        // Bit 0x08 of the version tells the two layouts apart: 0x8B has it and may use the size at
        // byte 20, 0x83 does not and keeps 512.
        if ((m_version & 0x08) && size >= 22 && le16(data + 20) > 0)
            block_size = le16(data + 20);
        const qint64 position = block * block_size;
        if (position >= size)
            return fail(where()
                        + DbaseTr::tr("le bloc mémo %1 se trouve au-delà de la fin du fichier mémo").arg(block));
        // Blocks with this mark state their length, the 8 bytes of head included: a length of 28
        // means 20 bytes of content. A length under 8 is refused, as the subtraction below would
        // wrap around.
        if (position + 8 <= size && std::memcmp(data + position, "\xff\xff\x08\x00", 4) == 0) {
            const quint32 length = le32(data + position + 4);  // with its 8 bytes of head
            if (length < 8 || position + qint64(length) > size)
                return fail(where() + DbaseTr::tr("le bloc mémo %1 dépasse la fin du fichier mémo").arg(block));
            if (!memo_length_allowed(length - 8, where()))
                return false;
            content = m_memo.mid(int(position + 8), int(length - 8));
        } else {
            const char* start = data + position;
            // Looked for no further than a text may run: the rest is not touched.
            const qint64 searched = std::min<qint64>(size - position, qint64(catalog_value_max_bytes) + 1);
            const void* end = std::memchr(start, 0x1A, size_t(searched));
            // Without an end mark the length is everything searched: either the rest of the file,
            // taken as the text, or one byte more than a value may hold, which the check below
            // refuses.
            const qint64 length = end ? static_cast<const char*>(end) - start : searched;
            if (!memo_length_allowed(length, where()))
                return false;
            content = m_memo.mid(int(position), int(length));
        }
    }

    while (content.endsWith('\0'))
        content.chop(1);
    if (!text) {
        *value = content;
        return true;
    }
    QString decoded;
    if (!decode(content, record_index, field, &decoded))
        return false;
    *value = decoded;
    return true;
}

bool DbaseTable::memo_length_allowed(qint64 length, const QString& where)
{
    if (length > catalog_value_max_bytes)
        return fail(where + DbaseTr::tr("un texte mémo de %1 octets, plus que les %2 qu'une valeur de catalogue peut "
                                        "contenir")
                                .arg(length)
                                .arg(catalog_value_max_bytes));
    // Counted as read: a table whose records share blocks would hold a copy per record.
    m_memo_read += length;
    // The sum runs from one opening to the next and is not reset per record, so reading the same
    // record again counts its memos again.
    if (m_memo_read > m_memo.size() + dbase_memo_shared_max_bytes)
        return fail(where + DbaseTr::tr("les textes mémo lus dépassent les %1 octets du fichier mémo et %2 de plus : "
                                        "ses enregistrements partagent des blocs mémo, la table n'est pas lue")
                                .arg(m_memo.size())
                                .arg(dbase_memo_shared_max_bytes));
    return true;
}

// Decodes the fields in table order and stops at the first that fails; the record then holds the
// values before it and should not be used.
bool DbaseTable::read_record(int index, DbaseRecord* record)
{
    if (index < 0 || index >= m_record_count)
        return fail(DbaseTr::tr("aucun enregistrement %1").arg(index + 1));
    const QByteArray bytes = m_table.mid(int(m_header_length + qint64(index) * m_record_length), m_record_length);
    record->deleted = bytes.at(0) == '*';
    record->number = index;
    record->m_fields = m_fields;
    record->m_values.clear();
    record->m_values.reserve(m_fields.size());

    for (const DbaseField& field : m_fields) {
        const QByteArray raw = bytes.mid(field.offset, field.length);
        // Made only for a message: a table is read field by field.
        const auto where = [&] { return record_field(index, field.name); };
        QVariant value;
        // Pointer types are folded into M, so a B field of 10 bytes goes to the memo case and one
        // of 8 bytes to the double. field.type keeps the original letter, which read_memo() needs
        // to tell text from binary.
        const char type = is_memo_field(field) ? 'M' : field.type;
        switch (type) {
        case 'C': {
            QString text;
            if (!decode(trimmed_right(raw), index, field, &text))
                return false;
            value = text;
            break;
        }
        case 'N':
        case 'F': {
            QByteArray text = trimmed_both(raw);
            // Decimal commas are accepted: "12,50" gives the double 12.5.
            text.replace(',', '.');
            if (text.isEmpty())
                break;
            bool ok = false;
            // "42" becomes a qlonglong and "42.0" a double. A whole number too large for 64 bits
            // falls through to the double below and loses precision instead of failing.
            if (!text.contains('.') && !text.contains('e') && !text.contains('E')) {
                const qlonglong whole = text.toLongLong(&ok);
                if (ok) {
                    value = whole;
                    break;
                }
            }
            const double decimal = text.toDouble(&ok);
            if (!ok || !std::isfinite(decimal))
                return fail(where() + DbaseTr::tr("« %1 » n'est pas un nombre").arg(QString::fromLatin1(text)));
            value = decimal;
            break;
        }
        case 'L': {
            // A field of length 0 has no first byte and reads as blank. Any other sign, such as
            // "?", leaves the value null.
            const char flag = raw.isEmpty() ? ' ' : raw.at(0);
            if (flag == 'T' || flag == 't' || flag == 'Y' || flag == 'y')
                value = true;
            else if (flag == 'F' || flag == 'f' || flag == 'N' || flag == 'n')
                value = false;
            break;
        }
        case 'D': {
            const QByteArray text = trimmed_both(raw);
            const QDate date = QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyyMMdd"));
            // An impossible date such as "20240231" gives a null value, not an error.
            if (date.isValid())
                value = date;
            break;
        }
        case 'I':
        case '+':
            if (raw.size() != 4)
                return fail(where() + DbaseTr::tr("un champ entier de %1 octets").arg(raw.size()));
            // The unsigned bits are taken as signed before widening: FF FF FF FF gives -1 and not
            // 4294967295.
            value = qlonglong(qint32(le32(raw.constData())));
            break;
        case 'Y':
        case 'B':
        case 'O':
            if (raw.size() != 8)
                return fail(where() + DbaseTr::tr("un nombre binaire de %1 octets").arg(raw.size()));
            {
                // The low half is stored first. Currency is a whole number of ten-thousandths, so
                // 125000 gives 12.5; for the other types the same 64 bits are the double itself.
                const quint64 bits = quint64(le32(raw.constData())) | quint64(le32(raw.constData() + 4)) << 32;
                if (field.type == 'Y') {
                    value = double(qint64(bits)) / 10000.0;
                } else {
                    double number = 0;
                    std::memcpy(&number, &bits, sizeof(number));
                    value = number;
                }
            }
            break;
        case 'M': {
            qint64 block = 0;
            // Pointers of 4 bytes are binary; other lengths hold the block number as digits padded
            // with blanks. A blank pointer leaves block at 0.
            if (raw.size() == 4) {
                block = le32(raw.constData());
            } else {
                const QByteArray digits = trimmed_both(raw);
                if (!digits.isEmpty()) {
                    bool ok = false;
                    block = digits.toLongLong(&ok);
                    if (!ok || block < 0)
                        return fail(where()
                                    + DbaseTr::tr("« %1 » n'est pas un bloc mémo").arg(QString::fromLatin1(digits)));
                }
            }
            // Block 0 means the record has no memo, and the value stays null without needing a
            // memo file.
            if (block > 0 && !read_memo(block, index, field, &value))
                return false;
            break;
        }
        default:
            value = raw;
            break;
        }
        // Null values are appended too, since DbaseRecord::value() relies on values and fields
        // having the same positions.
        record->m_values.append(value);
    }
    return true;
}
