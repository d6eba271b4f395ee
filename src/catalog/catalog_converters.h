#pragma once
// The converters catalog_load_start runs for its loader words other than
// "xml". They read outside databases and live above the catalog core, so the
// layer that has them hands them over once through a factory.
#include "catalog/convert_template.h"

#include <QString>

#include <functional>
#include <memory>

class TectoraDatas;

// The loader word of catalog_load_start for the catalog XML reader; the words
// of the converters are those of the kinds in foundation/database_kinds.h.
inline const QString loader_word_xml = QStringLiteral("xml");

// A converter made for a new catalog (conversion flag on), and how to tell
// afterwards whether its run read the database.
struct CatalogConverter {
    std::unique_ptr<ConvertTemplate> loader;
    std::function<bool()> run_ok;
};

using CatalogConverterFactory = std::function<CatalogConverter(
    const QString& loader_word, TectoraDatas* tectora, const QString& source_path, const QString& title)>;

// Replaces the factory (an empty one: no converters).
void set_catalog_converter_factory(CatalogConverterFactory factory);
// The converter of the loader word; no loader when the word has none.
CatalogConverter catalog_converter(const QString& loader_word, TectoraDatas* tectora, const QString& source_path,
                                   const QString& title);
