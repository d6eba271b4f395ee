// The note beside a copy that a write in place left, on any bytes: in a
// folder others may write, it is anyone's. The copies offered for the file
// are found, and those of a write that ended whole removed.
#include "core_fuzz_env.h"
#include "fuzz_support.h"
#include "platform/atomic_file.h"

#include <xxhash.h>

namespace {

const QByteArray catalog = QByteArrayLiteral("<TectoraCatalog/>\n");
const QByteArray old_catalog = QByteArrayLiteral("<TectoraCatalog></TectoraCatalog>\n");

// A note as a write in place over name makes it, for a write of bytes.
QByteArray note_of(const QByteArray& name, const QByteArray& bytes)
{
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits(bytes.constData(), size_t(bytes.size())));
    return "quillon copy note 1\nname " + name.toHex() + "\nsize " + QByteArray::number(bytes.size()) + "\nxxh3-128 "
           + QByteArray(reinterpret_cast<const char*>(canonical.digest), int(sizeof canonical.digest)).toHex() + "\n";
}

bool write(const QString& path, const QByteArray& bytes)
{
    return fuzzenv::write(path, reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::write_seeds({
        {"whole.note", note_of("Cat.xml", catalog)},
        {"torn.note", note_of("Cat.xml", old_catalog)},
        {"other.note", note_of("Cat.xml.bak", catalog)},
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = fuzzenv::scratch(QStringLiteral("note"));
    const QString path = folder + QStringLiteral("Cat.xml");
    if (!write(path, catalog) || !write(folder + QStringLiteral("Cat.xml.~quillon-backup-Fuzz1234"), old_catalog)
        || !fuzzenv::write(folder + QStringLiteral("Cat.xml.~quillon-note-Fuzz1234"), data, size))
        return 0;
    platform::remove_copies_of_whole_writes(path);
    platform::cut_off_copies(path);
    return 0;
}
