/*
 * Keeps one fixed table of database kinds and derives from it the name lists, file dialog filters,
 * ending lists and folder keys. The table is built on the first call of database_kinds, and the
 * other functions read it through that call. Lookups return the first matching row and the lists
 * follow the table's order, except for the sorted folder keys, so moving a row can change results.
 * A row holds separate ending lists for separate uses, and a change to one does not carry over to
 * the others.
 */
#include "foundation/database_kinds.h"

#include "foundation/tools_help.h"

#include <QCoreApplication>

namespace {

// Keeps the rows short. The favorites row is the only one that asks for exact case instead.
constexpr Qt::CaseSensitivity any_case = Qt::CaseInsensitive;

// Rows are filled by position, following the key at the top of the list. A new field has to go
// into the same place in each row, and {} leaves a field empty.
QList<DatabaseKind> make_kinds()
{
    const QString open = kind_default_folder_key;
    // Loader word of four rows: both Rekon kinds and both Quantor kinds. Looking it up with
    // kind_of_loader_word gives bdd_type_rekon, the first of them.
    const QString rekon = QStringLiteral("Rekon");
    const QString corvel = QStringLiteral("path_corvel");
    const QString xml = xml_file_ending;
    const QString xlsx = workbook_file_ending;
    const QString dbf = dbase_file_ending;
    const QString ara = dbase_archive_ending;
    const QString kat = QStringLiteral(".KAT");
    const QString fic = QStringLiteral(".FIC");
    // A workbook opens whatever comes before "xlsx".
    const QString xlsx_open = QStringLiteral("xlsx");
    // Read once, when the table is built: the favorites row keeps these endings for the rest of
    // the run, while kind_file_filters fetches their titles at each call.
    const QStringList favorites = get_favorites_tectora_dict().keys();
    // Rows with this value pool their endings in the file dialogs, so kinds that share an ending
    // also share its filter.
    const KindFilter each = KindFilter::each_ending;
    return {
        // kind text, icon, group, remembered folder,
        //   loader word of a new catalog, its splash names it, file endings, their case, address word, XML root tag, library,
        //   endings in the file dialogs, how they are listed there, title of its own filters, endings opened with their program
        {bdd_type_xml, catalog_icon, KindGroup::catalog, QStringLiteral("path_cat"),
            {}, false, {}, any_case, {}, false, true,
            {xml, project_file_ending, project_folder_ending}, KindFilter::own,
            QT_TRANSLATE_NOOP("LibraryModify", "Fichier Catalogue"), {xml}},
        {bdd_type_fav, attribute_model_show_icon, KindGroup::favorites, QStringLiteral("path_favorites"),
            {}, false, favorites, Qt::CaseSensitive, {}, false, true,
            favorites, KindFilter::each_favorite, QT_TRANSLATE_NOOP("LibraryModify", "Favori"), favorites},
        {bdd_type_veltris, external_bdd_veltris_icon, KindGroup::veltris, open,
            QStringLiteral("VELTRIS"), false, {}, any_case, {}, false, true,
            {xml}, each, nullptr, {xml}},
        {bdd_type_veltris_xlsx, external_bdd_veltris_icon, KindGroup::veltris, open,
            {}, false, {}, any_case, {}, false, true,
            {xlsx}, each, nullptr, {xlsx_open}},
        {bdd_type_rekon, external_bdd_rekon_icon, KindGroup::rekon, QStringLiteral("path_rekon"),
            rekon, true, {}, any_case, {}, false, true,
            {dbf, ara}, each, nullptr, {}},
        // A component table becomes a new catalog read as a material table.
        {bdd_type_rekon_c, external_bdd_rekon_c_icon, KindGroup::rekon, QStringLiteral("path_rekon"),
            rekon, true, {}, any_case, {}, false, true,
            {dbf, ara}, each, nullptr, {}},
        {bdd_type_lomat, tectora_icon, KindGroup::lomat, QStringLiteral("path_lomat"),
            QStringLiteral("LOMAT"), true, {kat}, any_case, {}, false, true,
            {kat}, each, nullptr, {kat}},
        // Workbooks are told by their content, delimited text by its ending.
        {bdd_type_excel, excel_icon, KindGroup::excel, QStringLiteral("path_excel"),
            {}, false, {QStringLiteral(".CSV")}, any_case, {}, false, true,
            {xlsx, QStringLiteral(".csv")}, each, nullptr, {xlsx_open}},
        // Told by its index files, of a few names only (the detector checks them).
        {bdd_type_gimi, external_bdd_gimi_icon, KindGroup::other, QStringLiteral("path_gimi"),
            {}, false, {fic, QStringLiteral(".NDX"), QStringLiteral(".MMO")}, any_case, {}, false, true,
            {fic}, each, nullptr, {}},
        {bdd_type_quantor_e, external_bdd_quantor_icon, KindGroup::other, corvel,
            rekon, true, {}, any_case, {}, false, true,
            {dbf}, each, nullptr, {}},
        {bdd_type_quantor_a, external_bdd_aj_soft_icon, KindGroup::other, corvel,
            rekon, true, {}, any_case, {}, false, true,
            {dbf}, each, nullptr, {}},
        {bdd_type_synermi, external_bdd_synermi_icon, KindGroup::other, open,
            {}, false, {}, any_case, QStringLiteral("synermi"), true, true,
            {xml}, each, nullptr, {xml}},
        {bdd_type_capmi, external_bdd_capmi_icon, KindGroup::other, open,
            {}, false, {}, any_case, QStringLiteral("capmi"), true, true,
            {xml}, each, nullptr, {xml}},
        {bdd_type_progemi, external_bdd_progemi_icon, KindGroup::other, open,
            {}, false, {}, any_case, QStringLiteral("progemi"), true, true,
            {xml}, each, nullptr, {xml}},
        {bdd_type_mxdb, external_bdd_mxdb_icon, KindGroup::other, open,
            {}, false, {QStringLiteral(".MXDB")}, any_case, {}, false, true,
            {QStringLiteral(".mxdb")}, each, nullptr, {}},
        {bdd_type_xpwe, external_bdd_acca_icon, KindGroup::other, open,
            {}, false, {QStringLiteral(".XPWE")}, any_case, {}, false, true,
            {QStringLiteral(".xpwe")}, each, nullptr, {}},
        {bdd_type_team_system_xlsx, external_bdd_ts_icon, KindGroup::other, open,
            {}, false, {}, any_case, {}, false, true,
            {xlsx}, each, nullptr, {xlsx_open}},
        {bdd_type_team_system_xml, external_bdd_ts_icon, KindGroup::other, open,
            {}, false, {}, any_case, {}, false, true,
            {xml}, each, nullptr, {xml}},
        {bdd_type_extern, external_bdd_show_icon, KindGroup::other, open,
            {}, false, {}, any_case, {}, true, true,
            {xml}, each, nullptr, {xml}},
        // Never detected nor registered: a tab of this kind shows an empty tree.
        {bdd_type_csv, QString(), KindGroup::excel, open,
            {}, false, {}, any_case, {}, false, false,
            {}, each, nullptr, {}},
    };
}

// Adds each ending not yet there (any case).
void add_endings(QStringList* list, const QStringList& endings)
{
    // The spelling that came first stays: with ".csv" in the list, ".CSV" is dropped. As the list
    // grows during the loop, repeats within the added endings are dropped too.
    for (const QString& ending : endings) {
        if (!list->contains(ending, Qt::CaseInsensitive))
            list->append(ending);
    }
}

}  // namespace

// The static list is made on the first call and never changed afterwards, so the row pointers that
// database_kind and kind_of_loader_word return stay valid for the rest of the run.
const QList<DatabaseKind>& database_kinds()
{
    static const QList<DatabaseKind> kinds = make_kinds();
    return kinds;
}

// The name must match exactly, case included. An unknown name gives nullptr, which callers have to
// test, as shared_folder_key does.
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
        // For KindGroup::excel this gives bdd_type_excel and bdd_type_csv, but bdd_type_excel
        // alone with libraries_only, since the csv row is no library.
        if (kind.group == group && (kind.library || !libraries_only))
            names.append(kind.name);
    }
    return names;
}

QStringList library_kinds()
{
    QStringList names;
    for (const DatabaseKind& kind : database_kinds()) {
        // As the table stands, bdd_type_csv is the only kind left out.
        if (kind.library)
            names.append(kind.name);
    }
    return names;
}

QStringList new_catalog_kinds()
{
    QStringList names;
    for (const DatabaseKind& kind : database_kinds()) {
        // A loader word marks a kind that can become a new catalog. It belongs to the row, not the
        // group: bdd_type_veltris has one, bdd_type_veltris_xlsx has none.
        if (!kind.loader_word.isEmpty())
            names.append(kind.name);
    }
    return names;
}

const DatabaseKind* kind_of_loader_word(const QString& loader_word)
{
    // Many rows have an empty loader word, so without this test an empty argument would match the
    // first row, bdd_type_xml.
    if (loader_word.isEmpty())
        return nullptr;
    for (const DatabaseKind& kind : database_kinds()) {
        if (kind.loader_word == loader_word)
            return &kind;
    }
    return nullptr;
}

// Sorts the endings of the chosen kinds into three piles while walking the table, then joins the
// filters: one for all endings, the kinds' own, one for each remaining ending, and the favorites
// last. The order of the names in kinds has no effect. If no chosen kind has endings, the result
// is the single filter all_title with an empty list.
QVector<QPair<QString, QStringList>> kind_file_filters(const QStringList& kinds, const QString& all_title,
                                                         const QString& file_word)
{
    QVector<QPair<QString, QStringList>> own;
    QStringList own_endings;
    QStringList each_endings;
    QVector<QPair<QString, QStringList>> favorites;
    QStringList favorite_endings;
    for (const DatabaseKind& kind : database_kinds()) {
        if (!kinds.contains(kind.name) || kind.file_endings.isEmpty())
            continue;
        switch (kind.filter) {
        case KindFilter::own:
            // The context has to be the one in the table's QT_TRANSLATE_NOOP marks, or the title
            // would stay untranslated.
            own.append({QCoreApplication::translate("LibraryModify", kind.filter_title), kind.file_endings});
            add_endings(&own_endings, kind.file_endings);
            break;
        case KindFilter::each_favorite: {
            // Each favorite ending gets a filter of its own, titled with the translated word and
            // the text stored for that ending.
            const TextTable parts = get_favorites_tectora_dict();
            const QString title = QCoreApplication::translate("LibraryModify", kind.filter_title);
            for (const QString& ending : kind.file_endings)
                favorites.append({title + QLatin1Char(' ') + parts.value(ending), {ending}});
            add_endings(&favorite_endings, kind.file_endings);
            break;
        }
        case KindFilter::each_ending:
            add_endings(&each_endings, kind.file_endings);
            break;
        }
    }
    // An ending found in several piles is listed once here: bdd_type_xml and bdd_type_veltris
    // together give the xml ending a single time.
    QStringList all = own_endings;
    add_endings(&all, each_endings);
    add_endings(&all, favorite_endings);
    QVector<QPair<QString, QStringList>> filters{{all_title, all}};
    filters += own;
    for (const QString& ending : each_endings) {
        // An ending that a kind's own filter lists gets no filter of its own.
        if (!own_endings.contains(ending, Qt::CaseInsensitive))
            filters.append({file_word + QLatin1Char(' ') + ending.mid(1).toUpper(), {ending}});
    }
    filters += favorites;
    return filters;
}

QStringList dropped_file_endings()
{
    QStringList endings;
    for (const DatabaseKind& kind : database_kinds()) {
        // The catalog row has no loader word, so it needs the test on its group to get in.
        if (kind.group == KindGroup::catalog || !kind.loader_word.isEmpty())
            add_endings(&endings, kind.file_endings);
    }
    // add_endings has already compared without case, so lowering cannot create duplicates. The
    // table's ".KAT" comes out as ".kat", and callers should compare with a lowered file name.
    for (QString& ending : endings)
        ending = ending.toLower();
    return endings;
}

QStringList openable_file_endings()
{
    QStringList endings;
    for (const DatabaseKind& kind : database_kinds()) {
        for (const QString& ending : kind.openable_endings) {
            // Compared with case, unlike add_endings: "xlsx" from three rows is kept once, but two
            // endings that differ only in case would both stay. The spelling is returned as the
            // table has it.
            if (!endings.contains(ending))
                endings.append(ending);
        }
    }
    return endings;
}

QStringList database_file_endings()
{
    QStringList endings;
    for (const DatabaseKind& kind : database_kinds())
        add_endings(&endings, kind.file_endings);
    // removeAll compares exactly, so this comes before the endings are lowered, while the entry
    // still has the constant's spelling.
    endings.removeAll(project_folder_ending);
    for (QString& ending : endings)
        ending = ending.toLower();
    return endings;
}

// Gives the folder key that all the named kinds agree on, and the default key as soon as two
// differ. Both Rekon kinds give "path_rekon"; with bdd_type_lomat added, whose key is
// "path_lomat", the default is returned. An unknown name counts as a kind with the default key.
QString shared_folder_key(const QStringList& kinds)
{
    QString key;
    for (const QString& name : kinds) {
        const DatabaseKind* kind = database_kind(name);
        const QString own = kind ? kind->folder_key : kind_default_folder_key;
        // key is empty only until the first name has been read, so that one is taken without a
        // comparison.
        if (!key.isEmpty() && own != key)
            return kind_default_folder_key;
        key = own;
    }
    // Still empty when kinds was empty: the default key applies then too.
    return key.isEmpty() ? kind_default_folder_key : key;
}

QStringList remembered_folder_keys()
{
    // Starting with the default key keeps it in the result whatever the rows hold. Keys shared by
    // several rows, such as "path_rekon", are added once.
    QStringList keys{kind_default_folder_key};
    for (const DatabaseKind& kind : database_kinds()) {
        if (!keys.contains(kind.folder_key))
            keys.append(kind.folder_key);
    }
    // Sorting makes the result independent of the order of the rows.
    keys.sort();
    return keys;
}
