// The catalog reader on any bytes, as the open catalog (shared name lists);
// what it read is saved and must open again.
#include "catalog/catalog_load.h"
#include "catalog/catalog_save.h"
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
    if (!loader.catalog_read || !loader.cat_model)
        return 0;
    const QString saved = folder + QStringLiteral("Saved.xml");
    CatalogSave writer(loader.cat_model, {}, {}, tectora, saved, folder + QStringLiteral("Saved_display.xml"));
    if (!writer.catalog_written())
        abort();
    CatalogLoad again(tectora, saved, QStringLiteral("Saved"));
    again.run();
    if (!again.catalog_read)
        abort();
    return 0;
}
