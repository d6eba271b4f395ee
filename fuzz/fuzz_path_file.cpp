// A catalog's path file on any bytes: read (which writes back what it mends).
#include "catalog/catalog_files.h"
#include "core_fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = fuzzenv::scratch(QStringLiteral("path"));
    const QString path = folder + QStringLiteral("Cat_path.ini");
    QDir().mkpath(folder + QStringLiteral("Std"));
    QDir().mkpath(folder + QStringLiteral("Prj"));
    if (!fuzzenv::write(path, data, size))
        return 0;
    read_catalog_paths_file(path, folder + QStringLiteral("Std/"), folder + QStringLiteral("Prj/"),
                            QStringLiteral("2025"), {QStringLiteral("2025"), QStringLiteral("2024")});
    return 0;
}
