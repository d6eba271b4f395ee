#pragma once
// What the fuzz targets of the outside-database converters share: one run
// of a loader on the sample's host data, with the host's unit list brought
// back to its size afterwards (each run may add the units it meets).
#include "catalog/convert_template.h"
#include "core_fuzz_env.h"

#include <QStandardItemModel>

namespace fuzzenv {

// Brings the host's unit list back to the size it had at the first run.
struct UnitsKept {
    explicit UnitsKept(TectoraDatas* host_datas) : tectora(host_datas)
    {
        static const int first = tectora->model_units->rowCount();
        units = first;
    }
    ~UnitsKept()
    {
        if (tectora->model_units->rowCount() > units)
            tectora->model_units->removeRows(units, tectora->model_units->rowCount() - units);
    }
    TectoraDatas* tectora;
    int units = 0;
};

template <class Loader>
void run_converter(const QString& path)
{
    const UnitsKept kept(host());
    Loader loader(kept.tectora, path, QStringLiteral("Fuzz"));
    loader.run();
    if (!loader.cat_model)
        __builtin_trap();
}

}  // namespace fuzzenv
