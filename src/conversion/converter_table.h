#pragma once
// Which converter reads a database of which kind: the one table the catalog
// creation window, the library tabs and the benchmark share.
#include "catalog/catalog_converters.h"

#include <QString>
#include <QStringList>

class ConvertTemplate;
class QObject;
class TectoraDatas;

// A new converter for a database of the kind (one of the bdd_type_ texts of
// foundation/main_datas_resources.h), made with the loader contract's
// arguments; the caller owns it and runs it. Null for a kind without a
// converter here. A new catalog converted from a Rekon component database
// is read as a material database: ask for bdd_type_rekon.
ConvertTemplate* make_converter(const QString& kind, TectoraDatas* tectora, const QString& path,
                                const QString& title, bool conversion = false, QObject* parent = nullptr);

// The kinds make_converter knows, in table order.
QStringList converter_kinds();

// The loader word of catalog_load_start for a kind that converts into a new
// catalog (its entry in foundation/database_kinds.h); empty for any other kind.
QString catalog_loader_word(const QString& kind);
// The converter behind a loader word: that of the first kind with the word
// (the Rekon component table is read as a material one), made for a new
// catalog (conversion flag on); no loader for a word no kind has. The
// factory that set_catalog_converter_factory takes.
CatalogConverter make_catalog_converter(const QString& loader_word, TectoraDatas* tectora, const QString& source_path,
                                        const QString& title);
