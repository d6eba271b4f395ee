// The catalog reader on any bytes, as the open catalog (shared name lists).
#include "catalog/catalog_load.h"
#include "core_fuzz_env.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TectoraDatas* tectora = fuzzenv::host();
    const QString folder = fuzzenv::scratch(QStringLiteral("catalog"));
    const QString path = folder + QStringLiteral("Cat.xml");
    if (!fuzzenv::write(path, data, size))
        return 0;
    material_list.clear();
    material_upper_list.clear();
    link_list.clear();
    material_with_link_list.clear();
    // The model goes with its loader.
    CatalogLoad loader(tectora, path, QStringLiteral("Cat"));
    loader.use_shared_name_lists();
    loader.run();
    return 0;
}
