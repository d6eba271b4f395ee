#pragma once
// Reading ZIP archives (workbooks, zipped databases) with minizip, the ZIP
// library that libxlsxwriter writes workbooks with. Every read is capped, so
// an archive that unpacks to far more than it holds cannot fill the memory
// or the disk.
#include "foundation/input_bounds.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>


// One entry of an archive, as its central directory describes it.
struct ZipEntry {
    QString name;           // the stored name, "/" or "\" separated as written
    qint64 size = 0;        // announced unpacked size; the real size is checked on reading
    bool is_folder = false; // a name ending with a separator
    bool is_symlink = false;
    bool is_encrypted = false;
};

// What one archive may hold and unpack to, all its entries together.
struct ZipLimits {
    qint64 max_total_bytes = zip_unpacked_max_bytes;
    int max_entries = zip_max_entries;
    // Bytes unpacked per byte of the archive, once past ratio_free_bytes.
    qint64 max_ratio = zip_unpacked_max_ratio;
    qint64 ratio_free_bytes = zip_unpacked_ratio_free_bytes;
};

// An archive opened for reading, from a file or from bytes in memory.
class ZipReader {
public:
    explicit ZipReader(const ZipLimits& limits = ZipLimits());
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Opens the archive and lists its entries; false with error_text() set
    // when it is missing or not a ZIP archive, holds more entries than the
    // limits allow, or lists entries that share their bytes (their data
    // would not fit in the archive side by side). name is what messages show.
    bool open_file(const QString& path);
    bool open_bytes(const QByteArray& bytes, const QString& name);

    QString name() const { return m_name; }
    QString error_text() const { return m_error; }
    // The entries in archive order.
    const QVector<ZipEntry>& entries() const { return m_entries; }
    // The index of the entry of that name (exact, then without regard to
    // case, as part names of workbooks are compared); -1 when there is none.
    int find(const QString& entry_name) const;

    // The unpacked bytes of entry index; false with error_text() set when it
    // cannot be read, fails its checksum, is encrypted or a link, or would
    // unpack to more than max_bytes, or the entries read so far to more than
    // the archive may (total_max_bytes()).
    bool read(int index, qint64 max_bytes, QByteArray* bytes);

    // The same in pieces, so that a large entry is never held whole: opens
    // entry index (one entry at a time); false with error_text() set, for
    // the reasons read() gives.
    bool open_entry(int index, qint64 max_bytes);
    // The next unpacked bytes of the open entry, at most size: their count,
    // 0 at its end, -1 with error_text() set when it is damaged or runs
    // past its max_bytes.
    int read_entry(char* buffer, int size);
    // Closes the open entry; false with error_text() set when it was read
    // to its end and fails its checksum.
    bool close_entry();

    // What all the entries read may unpack to: the limits' absolute figure,
    // or less for a small archive, by their ratio to its size.
    qint64 total_max_bytes() const;

private:
    struct Handle;
    bool list_entries();
    bool fail(const QString& text);
    // Why an entry may not be read: the archive's total would pass its bound.
    QString total_refusal() const;

    ZipLimits m_limits;
    qint64 m_archive_size = 0;
    qint64 m_total_read = 0;
    // The entry open_entry() opened: its index (-1: none), its cap and what was read of it.
    int m_open = -1;
    qint64 m_open_max = 0;
    qint64 m_open_read = 0;

    QString m_name;
    QString m_error;
    std::unique_ptr<Handle> m_handle;
    QVector<ZipEntry> m_entries;
};
