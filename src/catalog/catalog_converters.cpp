/*
 * Keeps one converter factory for the whole program, built at its first use so that it can be set
 * whatever the order of static initialisation.
 */
#include "catalog/catalog_converters.h"

#include <utility>

namespace {

CatalogConverterFactory& factory()
{
    static CatalogConverterFactory instance;
    return instance;
}

}  // namespace

void set_catalog_converter_factory(CatalogConverterFactory converter_factory)
{
    factory() = std::move(converter_factory);
}

CatalogConverter catalog_converter(const QString& loader_word, TectoraDatas* tectora, const QString& source_path,
                                   const QString& title)
{
    if (!factory())
        return {};
    CatalogConverter converter = factory()(loader_word, tectora, source_path, title);
    // A converter without its own test counts as successful, so run_ok can be called whenever
    // there is a loader.
    if (converter.loader && !converter.run_ok)
        converter.run_ok = [] { return true; };
    return converter;
}
