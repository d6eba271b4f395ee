#include "foundation/database_kinds.h"

#include "foundation/tools_help.h"

namespace {

constexpr Qt::CaseSensitivity any_case = Qt::CaseInsensitive;

QList<DatabaseKind> make_kinds()
{
    const QString open = QStringLiteral("path_open");
    const QString rekon = QStringLiteral("Rekon");
    const QString corvel = QStringLiteral("path_corvel");
    return {
        // kind text, icon, group, remembered folder,
        //   loader word of a new catalog, its splash names it, file endings, their case, address word, XML root tag, library
        {bdd_type_xml, catalog_icon, KindGroup::catalog, QStringLiteral("path_cat"),
            {}, false, {}, any_case, {}, false, true},
        {bdd_type_fav, attribute_model_show_icon, KindGroup::favorites, QStringLiteral("path_favorites"),
            {}, false, get_favorites_tectora_dict().keys(), Qt::CaseSensitive, {}, false, true},
        {bdd_type_veltris, external_bdd_veltris_icon, KindGroup::veltris, open,
            QStringLiteral("VELTRIS"), false, {}, any_case, {}, false, true},
        {bdd_type_veltris_xlsx, external_bdd_veltris_icon, KindGroup::veltris, open,
            {}, false, {}, any_case, {}, false, true},
        {bdd_type_rekon, external_bdd_rekon_icon, KindGroup::rekon, QStringLiteral("path_rekon"),
            rekon, true, {}, any_case, {}, false, true},
        // A component table becomes a new catalog read as a material table.
        {bdd_type_rekon_c, external_bdd_rekon_c_icon, KindGroup::rekon, QStringLiteral("path_rekon"),
            rekon, true, {}, any_case, {}, false, true},
        {bdd_type_lomat, tectora_icon, KindGroup::lomat, QStringLiteral("path_lomat"),
            QStringLiteral("LOMAT"), true, {}, any_case, {}, false, true},
        // Workbooks are told by their content, delimited text by its ending.
        {bdd_type_excel, excel_icon, KindGroup::excel, QStringLiteral("path_excel"),
            {}, false, {QStringLiteral(".CSV")}, any_case, {}, false, true},
        {bdd_type_gimi, external_bdd_gimi_icon, KindGroup::other, QStringLiteral("path_gimi"),
            {}, false, {}, any_case, {}, false, true},
        {bdd_type_quantor_e, external_bdd_quantor_icon, KindGroup::other, corvel,
            rekon, true, {}, any_case, {}, false, true},
        {bdd_type_quantor_a, external_bdd_aj_soft_icon, KindGroup::other, corvel,
            rekon, true, {}, any_case, {}, false, true},
        {bdd_type_synermi, external_bdd_synermi_icon, KindGroup::other, open,
            {}, false, {}, any_case, QStringLiteral("synermi"), true, true},
        {bdd_type_capmi, external_bdd_capmi_icon, KindGroup::other, open,
            {}, false, {}, any_case, QStringLiteral("capmi"), true, true},
        {bdd_type_progemi, external_bdd_progemi_icon, KindGroup::other, open,
            {}, false, {}, any_case, QStringLiteral("progemi"), true, true},
        {bdd_type_mxdb, external_bdd_mxdb_icon, KindGroup::other, open,
            {}, false, {QStringLiteral(".MXDB")}, any_case, {}, false, true},
        {bdd_type_xpwe, external_bdd_acca_icon, KindGroup::other, open,
            {}, false, {QStringLiteral(".XPWE")}, any_case, {}, false, true},
        {bdd_type_team_system_xlsx, external_bdd_ts_icon, KindGroup::other, open,
            {}, false, {}, any_case, {}, false, true},
        {bdd_type_team_system_xml, external_bdd_ts_icon, KindGroup::other, open,
            {}, false, {}, any_case, {}, false, true},
        {bdd_type_extern, external_bdd_show_icon, KindGroup::other, open,
            {}, false, {}, any_case, {}, true, true},
        // Never detected nor registered: a tab of this kind shows an empty tree.
        {bdd_type_csv, QString(), KindGroup::excel, open,
            {}, false, {}, any_case, {}, false, false},
    };
}

}  // namespace

const QList<DatabaseKind>& database_kinds()
{
    static const QList<DatabaseKind> kinds = make_kinds();
    return kinds;
}

const DatabaseKind* database_kind(const QString& name)
{
    for (const DatabaseKind& kind : database_kinds()) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

QStringList kinds_of_group(KindGroup group, bool libraries_only)
{
    QStringList names;
    for (const DatabaseKind& kind : database_kinds()) {
        if (kind.group == group && (kind.library || !libraries_only))
            names.append(kind.name);
    }
    return names;
}

QStringList library_kinds()
{
    QStringList names;
    for (const DatabaseKind& kind : database_kinds()) {
        if (kind.library)
            names.append(kind.name);
    }
    return names;
}

QStringList new_catalog_kinds()
{
    QStringList names;
    for (const DatabaseKind& kind : database_kinds()) {
        if (!kind.loader_word.isEmpty())
            names.append(kind.name);
    }
    return names;
}

const DatabaseKind* kind_of_loader_word(const QString& loader_word)
{
    if (loader_word.isEmpty())
        return nullptr;
    for (const DatabaseKind& kind : database_kinds()) {
        if (kind.loader_word == loader_word)
            return &kind;
    }
    return nullptr;
}
