#pragma once
// dBase tables (.dbf) of outside databases, with their memo texts from a
// dBase (.dbt) or FoxPro (.fpt) memo file: records in file order with their
// deleted mark, fields by name. Texts are Windows-1252.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QFile>
#include <QVector>

#include <memory>

// How Windows-1252 texts are decoded: Lenient drops the five bytes the code
// page leaves undefined, Strict refuses the record that holds one.
enum class DbaseDecoding { Lenient, Strict };

struct DbaseField {
    QString name;
    char type = 'C';   // C text, N/F number, L logical, D date, M memo, I/+ integer, Y currency, B/O double
    int length = 0;
    int decimals = 0;
    int offset = 0;    // from the start of the record (byte 0 is the deleted mark)
};

// One record, decoded.
class DbaseRecord {
public:
    bool deleted = false;
    int number = 0;  // from 0, in file order

    // The value of the field of that name (exact, then without regard to
    // case): QString for texts (trailing blanks removed) and memo texts;
    // qlonglong for whole numbers (written without point or exponent),
    // double for decimal ones, bool, QDate; QByteArray for
    // binary memos and fields of other types; a null QVariant for a blank
    // number, date or logical and an empty memo. A field the table lacks
    // gives an invalid QVariant and, in *error, a line naming it.
    QVariant value(const QString& name, QString* error = nullptr) const;
    const QVariantList& values() const { return m_values; }

private:
    friend class DbaseTable;
    QVector<DbaseField> m_fields;
    QVariantList m_values;
};

// A table read whole into memory; records are decoded when asked for.
class DbaseTable {
public:
    enum class MemoKind { None, Dbt, Fpt };

    // Opens the table and, when it has memo fields, the memo file of the
    // same name beside it (".fpt" or ".dbt", any case). False with
    // error_text() set when the file is missing or is not a dBase table.
    // With first_records >= 0 only the header and that many records of the
    // table are read (the memo file still all mapped): record_count() counts at
    // most those.
    bool open(const QString& path, DbaseDecoding decoding, int first_records = -1);
    // The same from bytes in memory; name is what messages show.
    bool open_bytes(const QByteArray& table, const QByteArray& memo, MemoKind memo_kind, const QString& name,
                    DbaseDecoding decoding);

    QString error_text() const { return m_error; }
    // Empty unless the header announces more records than the file holds
    // (a table cut short): then says so; the records there are read.
    QString shortfall_text() const { return m_shortfall; }
    const QVector<DbaseField>& fields() const { return m_fields; }
    // The index of the field (exact name, then any case), or -1.
    int field_index(const QString& name) const;
    // The names among these that the table lacks.
    QStringList missing_fields(const QStringList& names) const;

    int record_count() const { return m_record_count; }
    bool is_deleted(int index) const;
    // Decodes record index; false with error_text() naming the record and
    // the field when a value cannot be read or, in strict mode, decoded, or
    // when a memo text is longer than a catalog value may be, or the memo
    // texts read from the table pass the size of its memo file by more than
    // dbase_memo_shared_max_bytes (records sharing one block).
    bool read_record(int index, DbaseRecord* record);

private:
    bool fail(const QString& text);
    bool parse_header();
    bool read_memo(qint64 block, int record_index, const DbaseField& field, QVariant* value);
    // Counts a memo text of that length as read; false (failed) past the bounds.
    bool memo_length_allowed(qint64 length, const QString& where);
    bool decode(const QByteArray& bytes, int record_index, const DbaseField& field, QString* text);

    QString m_name;
    QString m_error;
    QString m_shortfall;
    DbaseDecoding m_decoding = DbaseDecoding::Lenient;
    QByteArray m_table;
    // The memo file, mapped; m_memo holds its bytes without a copy.
    std::unique_ptr<QFile> m_memo_file;
    QByteArray m_memo;
    MemoKind m_memo_kind = MemoKind::None;
    qint64 m_memo_read = 0;  // bytes of memo text decoded since the table was opened
    QVector<DbaseField> m_fields;
    int m_version = 0;
    int m_header_length = 0;
    int m_record_length = 0;
    int m_record_count = 0;
};
