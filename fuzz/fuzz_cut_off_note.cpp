// The note beside a copy that a write in place left, on any bytes: in a
// folder others may write, it is anyone's, and so is the copy. The first
// byte says who made them (the running user, or 4244 who may not write the
// file, when the fuzzer runs as root); the rest is the note. The copies
// offered for the file are found, those of a write that ended whole
// removed, and the copy put back.
#include "core_fuzz_env.h"
#include "fuzz_support.h"
#include "platform/atomic_file.h"

#include <xxhash.h>

#include <fcntl.h>
#include <unistd.h>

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

// Gives path to a user who may not write the file, where the fuzzer may.
void made_by_another(const QString& path, bool another)
{
    if (another && ::geteuid() == 0)
        ::lchown(QFile::encodeName(path).constData(), 4244, 4244);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::write_seeds({
        {"whole.note", '\0' + note_of("Cat.xml", catalog)},
        {"torn.note", '\0' + note_of("Cat.xml", old_catalog)},
        {"other.note", '\0' + note_of("Cat.xml.bak", catalog)},
        {"foreign-whole.note", '\1' + note_of("Cat.xml", catalog)},
        {"foreign-copy.note", '\2' + note_of("Cat.xml", old_catalog)},
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = fuzzenv::scratch(QStringLiteral("note"));
    const QString path = folder + QStringLiteral("Cat.xml");
    const QString copy = folder + QStringLiteral("Cat.xml.~quillon-backup-Fuzz1234");
    const QString note = folder + QStringLiteral("Cat.xml.~quillon-note-Fuzz1234");
    if (size < 1 || !write(path, catalog) || !write(copy, old_catalog) || !fuzzenv::write(note, data + 1, size - 1))
        return 0;
    made_by_another(note, data[0] & 1);
    made_by_another(copy, data[0] & 2);
    platform::remove_copies_of_whole_writes(path);
    const platform::CutOffCopies found = platform::find_cut_off_copies(path);
    for (const QString& offered : found.offered)
        platform::put_back_copy(offered, path, QString());
    return 0;
}
