#include "conversion/converter_table.h"

#include "conversion/convert_csv.h"
#include "conversion/convert_excel.h"
#include "conversion/convert_extern.h"
#include "conversion/convert_favorite.h"
#include "conversion/convert_lomat.h"
#include "conversion/convert_mxdb.h"
#include "conversion/convert_rekon_composants.h"
#include "conversion/convert_rekon_material.h"
#include "conversion/convert_teamsystem.h"
#include "conversion/convert_veltris.h"
#include "conversion/convert_xpwe.h"
#include "foundation/main_datas_resources.h"

#include <utility>
#include <vector>

namespace {

using Maker = ConvertTemplate* (*)(TectoraDatas*, const QString&, const QString&, bool, QObject*);

template <class Converter>
ConvertTemplate* make(TectoraDatas* tectora, const QString& path, const QString& title, bool conversion,
                      QObject* parent)
{
    return new Converter(tectora, path, title, conversion, parent);
}

// An "Excel" database is a workbook or a delimited-text file.
ConvertTemplate* make_excel(TectoraDatas* tectora, const QString& path, const QString& title, bool conversion,
                            QObject* parent)
{
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return new ConvertExcel(tectora, path, title, conversion, parent);
    return new ConvertCSV(tectora, path, title, conversion, parent);
}

// One row per kind.
const std::vector<std::pair<QString, Maker>>& converter_table()
{
    static const std::vector<std::pair<QString, Maker>> table = {
        {bdd_type_rekon, &make<ConvertRekonMaterial>},
        {bdd_type_rekon_c, &make<ConvertRekonComposants>},
        {bdd_type_quantor_e, &make<ConvertRekonMaterial>},
        {bdd_type_quantor_a, &make<ConvertRekonMaterial>},
        {bdd_type_lomat, &make<ConvertLomat>},
        {bdd_type_excel, &make_excel},
        {bdd_type_mxdb, &make<ConvertMXDB>},
        {bdd_type_fav, &make<ConvertFavorite>},
        {bdd_type_gimi, &make<ConvertExtern>},
        {bdd_type_synermi, &make<ConvertExtern>},
        {bdd_type_capmi, &make<ConvertExtern>},
        {bdd_type_progemi, &make<ConvertExtern>},
        {bdd_type_extern, &make<ConvertExtern>},
        {bdd_type_xpwe, &make<ConvertXpwe>},
        {bdd_type_team_system_xml, &make<ConvertTeamSystemXml>},
        {bdd_type_team_system_xlsx, &make<ConvertTeamSystemXlsx>},
        {bdd_type_veltris, &make<ConvertVeltrisXml>},
        {bdd_type_veltris_xlsx, &make<ConvertVeltrisExcel>},
    };
    return table;
}

}  // namespace

ConvertTemplate* make_converter(const QString& kind, TectoraDatas* tectora, const QString& path,
                                const QString& title, bool conversion, QObject* parent)
{
    for (const auto& row : converter_table()) {
        if (row.first == kind)
            return row.second(tectora, path, title, conversion, parent);
    }
    return nullptr;
}

QStringList converter_kinds()
{
    QStringList kinds;
    for (const auto& row : converter_table())
        kinds.append(row.first);
    return kinds;
}

QString catalog_loader_word(const QString& kind)
{
    if (kind == bdd_type_rekon || kind == bdd_type_rekon_c || kind == bdd_type_quantor_a || kind == bdd_type_quantor_e)
        return loader_word_rekon;
    if (kind == bdd_type_lomat)
        return loader_word_lomat;
    if (kind == bdd_type_veltris)
        return loader_word_veltris;
    return QString();
}

namespace {

template <class Converter>
CatalogConverter catalog_converter_of(TectoraDatas* tectora, const QString& source_path, const QString& title)
{
    auto converter = std::make_unique<Converter>(tectora, source_path, title, true);
    Converter* run = converter.get();
    return {std::move(converter), [run] { return run->run_ok; }};
}

}  // namespace

CatalogConverter make_catalog_converter(const QString& loader_word, TectoraDatas* tectora, const QString& source_path,
                                        const QString& title)
{
    if (loader_word == loader_word_rekon || loader_word == loader_word_quantor)
        return catalog_converter_of<ConvertRekonMaterial>(tectora, source_path, title);
    if (loader_word == loader_word_lomat)
        return catalog_converter_of<ConvertLomat>(tectora, source_path, title);
    if (loader_word == loader_word_veltris)
        return catalog_converter_of<ConvertVeltrisXml>(tectora, source_path, title);
    return {};
}
