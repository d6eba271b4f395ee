#pragma once
// Shared set-up of the fuzz targets: log lines (one per refused input) go
// nowhere, and HOME is a private folder with the program's folders in it.
#include "foundation/main_datas_folders.h"
#include "support/zip_files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

inline void quiet_logs()
{
    if (!std::freopen("/dev/null", "w", stdout))
        std::abort();
}

// A home of its own with "Documents/Halvern/Tectora/", kept for the run.
inline QString private_home()
{
    static QTemporaryDir home;
    if (!home.isValid() || !QDir().mkpath(home.path() + QStringLiteral("/Documents/Halvern/Tectora")))
        std::abort();
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    reset_program_folders();
    return home.path() + QLatin1Char('/');
}

using Seeds = QVector<QPair<QString, QByteArray>>;

// Writes the target's starting inputs into the folder named by
// QUILLON_FUZZ_SEEDS (run.sh sets it to the corpus), when it is set.
inline void write_seeds(const Seeds& seeds)
{
    const QString folder = qEnvironmentVariable("QUILLON_FUZZ_SEEDS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    for (const auto& seed : seeds) {
        QFile file(folder + QStringLiteral("/seed-") + seed.first);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(seed.second);
    }
}

// The document with a DOCTYPE that declares entities of every kind (nested,
// parameter, external, a predefined one again), after its XML declaration:
// seeds for what the XML readers must refuse.
inline QByteArray with_dtd(const QByteArray& xml, const QByteArray& root)
{
    const QByteArray dtd = "<!DOCTYPE " + root
                           + " [\n<!ELEMENT " + root + " ANY>\n<!ATTLIST " + root + " x CDATA \"&l1;\">\n"
                             "<!ENTITY l0 \"lol\">\n<!ENTITY l1 \"&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;\">\n"
                             "<!ENTITY % p \"<!ENTITY q 'Q'>\">\n%p;\n<!ENTITY ext SYSTEM \"file:///etc/hostname\">\n"
                             "<!ENTITY lt \"&#38;#60;\">\n]>\n";
    const int declaration = xml.startsWith("<?xml") ? xml.indexOf("?>") + 2 : 0;
    QByteArray result = xml;
    return result.insert(declaration, dtd);
}

// The archive with its entries stored as they are, not compressed: with the
// entries' checksums left unchecked in a fuzzing build, a mutation of an
// entry's bytes in place reaches the reader behind the archive.
inline QByteArray stored_archive(const QByteArray& archive)
{
    return testsupport::make_zip(testsupport::read_zip(archive), true);
}

inline QByteArray bytes_of(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}

}  // namespace fuzzsupport
