// The note beside a copy that a write in place left, on any bytes, and the
// copy beside it, made, renamed and linked by another user as a folder open
// to everyone lets them: in such a folder both are anyone's. The first two
// bytes say who made each and how they came there (when the fuzzer runs as
// root, 4243 may write the file and 4244 may not); the rest is the note.
// The copies offered for the file are found, those of a write that ended
// whole (or never touched the file) removed, and each copy offered put
// back. The file must then hold what it held or the copy's bytes, the
// latter only when nothing but one who may write the file made the copy and
// its note, alone; a copy that may not count stays as it is, and one put
// back is gone.
#include "core_fuzz_env.h"
#include "fuzz_support.h"
#include "platform/atomic_file.h"
#include "support/left_copies.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

const QByteArray catalog = QByteArrayLiteral("<TectoraCatalog/>\n");
const QByteArray torn_catalog = QByteArrayLiteral("<TectoraCatalog></Tecto");
const QByteArray old_catalog = QByteArrayLiteral("<TectoraCatalog></TectoraCatalog>\n");
constexpr uid_t writer = 4243;
constexpr uid_t reader = 4244;

bool write(const QString& path, const QByteArray& bytes)
{
    return fuzzenv::write(path, reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

// Who the two bits name: the running user, one who may write the file, or
// one who may not; only root can give a file away.
uid_t maker(int bits)
{
    if (bits == 0 || ::geteuid() != 0)
        return ::geteuid();
    return bits == 1 ? writer : reader;
}

void give(const QString& path, uid_t user)
{
    if (::geteuid() == 0)
        ::lchown(QFile::encodeName(path).constData(), user, user);
}

bool moved(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QByteArray torn = testsupport::copy_note_for("Cat.xml", "Fuzz1234", old_catalog, catalog);
    fuzzsupport::write_seeds({
        {"torn.note", QByteArray("\x40\0", 2) + torn},
        {"whole.note", QByteArray("\0\0", 2) + torn},
        {"finished-as-copy.note", QByteArray("\x40\0", 2) + testsupport::copy_note_for("Cat.xml", "Fuzz1234", old_catalog,
                                                                                old_catalog)},
        {"writer.note", QByteArray("\x45\0", 2) + torn},
        {"foreign-note.note", QByteArray("\x48\0", 2) + torn},
        {"foreign-copy.note", QByteArray("\x42\0", 2) + torn},
        {"linked.note", QByteArray("\x50\0", 2) + torn},
        {"open-to-all.note", QByteArray("\x60\0", 2) + torn},
        {"held.note", QByteArray("\xc0\0", 2) + torn},
        {"renamed.note", QByteArray("\x40\1", 2) + torn},
        {"untouched-file.note", QByteArray("\x40\2", 2) + torn},
        {"other-file.note", QByteArray("\x40\1", 2) + testsupport::copy_note_for("Other.xml", "Fuzz1234",
                                                                                 old_catalog, catalog)},
        {"other-copy.note", QByteArray("\x40\0", 2) + testsupport::copy_note_for("Cat.xml", "Other123",
                                                                                 old_catalog, catalog)},
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int flags = data[0];
    const bool renamed = data[1] & 1;
    // The write was cut off before it touched the file.
    const bool untouched = data[1] & 2;
    const uid_t copy_maker = maker(flags & 3);
    const uid_t note_maker = maker((flags >> 2) & 3);
    const bool linked = flags & 0x10;
    const bool open_to_all = flags & 0x20;
    const bool torn = flags & 0x40;
    const bool held = flags & 0x80;

    const QString folder = fuzzenv::scratch(QStringLiteral("note"));
    const QString path = folder + QStringLiteral("Cat.xml");
    const QString copy = folder + QStringLiteral("Cat.xml.~quillon-backup-Fuzz1234");
    const QString note = folder + QStringLiteral("Cat.xml.~quillon-note-Fuzz1234");
    // Where they come from when they are renamed there: another file's names.
    const QString made_copy = renamed ? folder + QStringLiteral("Other.xml.~quillon-backup-Fuzz1234") : copy;
    const QString made_note = renamed ? folder + QStringLiteral("Other.xml.~quillon-note-Fuzz1234") : note;
    const QString other = folder + QStringLiteral("Other.xml");
    const QByteArray before = untouched ? old_catalog : torn ? torn_catalog : catalog;
    if (!write(path, before) || !write(other, old_catalog)
        || !fuzzenv::write(made_note, data + 2, size - 2))
        return 0;
    give(path, writer);
    ::chmod(QFile::encodeName(path).constData(), 0644);
    if (linked) {
        if (::link(QFile::encodeName(other).constData(), QFile::encodeName(made_copy).constData()) != 0)
            return 0;
    } else if (!write(made_copy, old_catalog)) {
        return 0;
    }
    give(made_copy, copy_maker);
    give(made_note, note_maker);
    for (const QString& made : {made_copy, made_note})
        ::chmod(QFile::encodeName(made).constData(), open_to_all ? 0666 : 0644);
    if (renamed && (!moved(made_note, note) || !moved(made_copy, copy)))
        return 0;
    // A save under way holds its copy so.
    const int holder = held ? ::open(QFile::encodeName(copy).constData(), O_RDWR | O_CLOEXEC) : -1;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (holder >= 0)
        ::fcntl(holder, F_OFD_SETLK, &lock);

    const platform::CutOffCopies found = platform::find_cut_off_copies(path, QString(), platform::WholeWrites::Remove);
    for (const QString& offered : found.offered)
        platform::put_back_copy(offered, path, QString(), nullptr, nullptr, &found);
    if (holder >= 0)
        ::close(holder);

    const auto read = [](const QString& file) {
        QFile opened(file);
        return opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
    };
    const QByteArray after = read(path);
    const bool may_count = copy_maker != reader && copy_maker == note_maker && !linked && !open_to_all;
    if (after != before && (after != old_catalog || !may_count || held))
        __builtin_trap();
    if ((!may_count || held) && (!QFile::exists(copy) || read(copy) != old_catalog))
        __builtin_trap();
    if (after != before && QFile::exists(copy))
        __builtin_trap();
    return 0;
}
