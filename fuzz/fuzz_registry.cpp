// The registry stand-in on any bytes: loaded, then walked for installations as at start.
#include "core_fuzz_env.h"

// Loads the input into the shared registry instance, lets the host gather paths from it, then
// reads one value under each top-level key of the current user. An input that cannot be saved ends
// the run before the registry is touched.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TectoraDatas* tectora = fuzzenv::host();
    const QString folder = fuzzenv::scratch(QStringLiteral("registry"));
    const QString path = folder + QStringLiteral("registry.json");
    if (!fuzzenv::write(path, data, size))
        return 0;
    platform::Registry& registry = platform::Registry::instance();
    registry.load(path);
    // The static host outlives a run, so what an earlier input left here is dropped before the
    // walk.
    tectora->version_datas.clear();
    tectora->get_all_registry_path(QStringLiteral("SOFTWARE\\HALVERN"));
    for (const QString& key : registry.subkeys(platform::Hive::CurrentUser, QString()))
        registry.value(platform::Hive::CurrentUser, key, QStringLiteral("Language"));
    return 0;
}
