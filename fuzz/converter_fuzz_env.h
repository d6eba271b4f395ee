#pragma once
// What the fuzz targets of the outside-database converters share: one run
// of a loader on the sample's host data, with the host's unit list brought
// back to its size afterwards (each run may add the units it meets).
#include "catalog/convert_template.h"
#include "core_fuzz_env.h"

#include <QStandardItemModel>

namespace fuzzenv {

template <class Loader>
void run_converter(const QString& path)
{
    TectoraDatas* tectora = host();
    static const int units = tectora->model_units->rowCount();
    {
        Loader loader(tectora, path, QStringLiteral("Fuzz"));
        loader.run();
        if (!loader.cat_model)
            __builtin_trap();
    }
    if (tectora->model_units->rowCount() > units)
        tectora->model_units->removeRows(units, tectora->model_units->rowCount() - units);
}

}  // namespace fuzzenv
