// A catalog's lock file on any bytes: read, then written back with one more entry as locking does.
#include "catalog/catalog_files.h"
#include "core_fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = fuzzenv::scratch(QStringLiteral("lock"));
    const QString path = folder + QStringLiteral("Cat.lck");
    if (!fuzzenv::write(path, data, size))
        return 0;
    CatalogLockList list = read_catalog_lock_file(path);
    catalog_lock_used_by_other(list.entries);
    list.entries.append(catalog_lock_entry());
    write_catalog_lock_file(path, list.entries);
    return 0;
}
