/*
 * Chooses the converter class for a kind of database and builds it. One table pairs each kind with
 * a function that constructs the converter, and the lookups by kind and by loader word both end in
 * that table. make_converter() returns a bare converter, while make_catalog_converter() returns it
 * together with a way to ask whether its run succeeded.
 */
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
#include "foundation/database_kinds.h"

#include <utility>
#include <vector>

namespace {

using Maker = CatalogConverter (*)(TectoraDatas*, const QString&, const QString&, bool, QObject*);

// One instance per converter class gives them all the Maker signature, so that a table row can
// hold any of them. A class used here needs this constructor order and a readable run_ok.
template <class Converter>
CatalogConverter make(TectoraDatas* tectora, const QString& path, const QString& title, bool conversion,
                      QObject* parent)
{
    auto* converter = new Converter(tectora, path, title, conversion, parent);
    // The lambda reads run_ok through the concrete type, since classes such as ConvertXpwe declare
    // their own. It holds a plain pointer, so it must not be called once the loader is destroyed.
    return {std::unique_ptr<ConvertTemplate>(converter), [converter] { return converter->run_ok; }};
}

// An "Excel" database is a workbook or a delimited-text file.
CatalogConverter make_excel(TectoraDatas* tectora, const QString& path, const QString& title, bool conversion,
                            QObject* parent)
{
    // The case of the suffix is ignored: "prices.XLSX" goes to ConvertExcel, while any other
    // ending, "prices.xls" included, goes to ConvertCSV.
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return make<ConvertExcel>(tectora, path, title, conversion, parent);
    return make<ConvertCSV>(tectora, path, title, conversion, parent);
}

// One row per kind that has a converter (the catalog kind is read by the
// catalog reader). What else a kind is lives in foundation/database_kinds.h.
const std::vector<std::pair<QString, Maker>>& converter_table()
{
    // Built on the first call and not at program start, so it does not depend on the order in
    // which static objects of other files are initialized. Several kinds may share one class.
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

Maker maker_of(const QString& kind)
{
    for (const auto& row : converter_table()) {
        if (row.first == kind)
            return row.second;
    }
    return nullptr;
}

}  // namespace

ConvertTemplate* make_converter(const QString& kind, TectoraDatas* tectora, const QString& path,
                                const QString& title, bool conversion, QObject* parent)
{
    const Maker maker = maker_of(kind);
    // release() passes ownership to the caller and drops the run_ok lambda. An unknown kind gives
    // null.
    return maker ? maker(tectora, path, title, conversion, parent).loader.release() : nullptr;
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
    // Asks the list of kinds, not the converter table, so a kind without a converter can still
    // have a word.
    const DatabaseKind* found = database_kind(kind);
    return found ? found->loader_word : QString();
}

CatalogConverter make_catalog_converter(const QString& loader_word, TectoraDatas* tectora, const QString& source_path,
                                        const QString& title)
{
    const DatabaseKind* kind = kind_of_loader_word(loader_word);
    const Maker maker = kind ? maker_of(kind->name) : nullptr;
    // The parent is null because the returned loader already owns the converter. An unknown word,
    // or a kind without a converter, gives an empty result whose loader is null.
    return maker ? maker(tectora, source_path, title, true, nullptr) : CatalogConverter{};
}
