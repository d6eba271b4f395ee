// ZIP archives from any bytes, unpacked into a folder of their own: every
// file written must lie below it. The input is also taken as an entry name,
// whose sanitised form must stay relative.
#include "conversion/zip_extract.h"
#include "fuzz_support.h"
#include "support/zip_files.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdint>

namespace {

// Traps at the first broken rule, which the fuzzer records as a crash. An empty path would trap
// too, so the caller leaves it out.
void check_relative(const QString& path)
{
    if (path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')))
        __builtin_trap();
    // split keeps empty parts, so "a//b" and "a/" both trap here.
    for (const QString& part : path.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            __builtin_trap();
    }
    // "C:x" holds no slash and gets past the tests above; "1:x" is let through.
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter())
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::quiet_logs();
    fuzzsupport::write_seeds({
        {"names.zip", testsupport::make_zip({{"VW1.DBF", "table"}, {"../up.txt", "u"}, {"/abs.txt", "a"},
                                             {"C:\\d\\x.txt", "d"}, {"sub/", ""}, {"sub/a.txt", "a"}})},
        {"link.zip", testsupport::make_zip({{"link", "/etc", true}})},
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzzsupport::bytes_of(data, size);
    // The cut is made in bytes, before decoding, so it may split a character; fromUtf8 then puts a
    // replacement character there.
    const QString name = zip_entry_relative_path(QString::fromUtf8(input.left(300)));
    if (!name.isEmpty())
        check_relative(name);

    // Both folders last for the whole process. The archive has its own, because the check below
    // demands that root hold nothing but "unpack".
    static QTemporaryDir root;
    static QTemporaryDir archives;
    const QString archive = archives.path() + QStringLiteral("/fuzz.zip");
    QFile file(archive);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
        __builtin_trap();
    // Closing flushes the bytes before the archive is opened again by its path.
    file.close();
    const QString folder = root.path() + QStringLiteral("/unpack");
    // Files left by an earlier input would otherwise be checked as if this one had written them.
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder))
        __builtin_trap();
    ZipExtractLimits limits;
    limits.max_total_bytes = 4 * 1024 * 1024;
    limits.max_entries = 1000;
    QString error;
    // The result is ignored: a refused or half-unpacked archive must meet the same checks.
    zip_extract_all(archive, folder, &error, limits);
    // Nothing outside the folder, no link inside it.
    if (QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        != QStringList({QStringLiteral("unpack")}))
        __builtin_trap();
    // Without FollowSymlinks a linked folder is listed but not entered.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (QFileInfo(it.next()).isSymLink())
            __builtin_trap();
    }
    return 0;
}
