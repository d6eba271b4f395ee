/*
 * Sets up the host-data object and runs the loading of a Tectora version's data. The constructor
 * builds empty models and the translated name tables, then looks for installed versions;
 * tectora_loading later fills the lists for the current version and emits tectora_loaded_signal at
 * its end. The models are created once and belong to the object, so the loaders refill them in
 * place. Formula conversions are cached in formula_dict, which is emptied whenever the language
 * tables or the version data are renewed.
 */
#include "host/tectora_manage.h"

#include "foundation/host_versions.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "platform/log.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardItem>
#include <QStandardItemModel>

namespace {

void log_manage(const QString& function, const QString& text)
{
    platform::log_line({"tectora_manage", "TectoraDatas", function, text});
}

// Its context is "Tectora", not the "TectoraDatas" used for the host lists. A text moved from one
// to the other loses its translation unless the translation files follow.
struct TectoraTr {
    Q_DECLARE_TR_FUNCTIONS(Tectora)
};

}  // namespace

TectoraDatas::TectoraDatas(const QString& langue_code, QObject* parent) : QObject(parent), langue(langue_code)
{
    const QString settings_folder = tqe_settings_path();
    if (!settings_folder.isEmpty())
        unit_file_path = settings_folder + unit_list_file + QStringLiteral(".ini");
    // A setting that is absent or not a boolean counts as switched on.
    const auto brackets = settings_get(app_setting_file, QStringLiteral("brackets_color_on"));
    formula_color = brackets.is_boolean() ? brackets.get<bool>() : true;

    tectora_retranslate();

    // Each model gets this object as its parent and is deleted with it. Going through the
    // addresses of the members sets the pointers themselves, so the models exist before a loader
    // or a view can ask for them.
    for (QStandardItemModel** model : {&model_layers, &model_layers_view, &model_pen, &model_line, &model_color,
                                       &model_haching, &model_pattern, &model_style, &model_style_view, &model_none})
        *model = new QStandardItemModel(this);
    // One row with index -1 and an empty text, the list model_filling hands out when a type has no
    // list of its own.
    model_none->appendRow({new QStandardItem(QStringLiteral("-1")), new QStandardItem()});
    // These lists start with the index and text columns they also have after each reset, so a view
    // finds the same shape before the first load.
    for (QStandardItemModel** model : {&model_ifc, &model_units_default, &model_units, &model_231, &model_232,
                                       &model_233, &model_235, &model_339, &model_18358})
        *model = new QStandardItemModel(0, 2, this);
    attribute_model = new QStandardItemModel(this);
    attribute_definitions_clear();
    model_autocompletion = new QStandardItemModel(0, 2, this);

    orv_get_attributes();

    // Without a version found, the object stays usable with empty host lists, but favourites and
    // colours are not loaded.
    if (!chargement_versions())
        return;
    chargements_attributs_fixes();
}

TectoraDatas::~TectoraDatas() = default;

QString TectoraDatas::no_version_message()
{
    return QCoreApplication::translate("TectoraDatas", "Aucune version d'Tectora n'a pu être trouvée.");
}

Notices TectoraDatas::take_notices()
{
    // The swap hands over what has gathered and leaves the member empty, so a second call returns
    // nothing until new notices arrive.
    Notices taken;
    taken.swap(notices);
    return taken;
}

// Rebuilds the name tables for the language in force; the texts are copied in at this moment, so
// it has to run again after a change of translator.
void TectoraDatas::tectora_retranslate()
{
    // Converted formulas depend on the names of the current language.
    formula_dict.clear();

    const QString floor = TectoraTr::tr("Fonction_Surface_sol");
    const QString ceiling = TectoraTr::tr("Fonction_Surface_Plafond");
    const QString wall = TectoraTr::tr("Fonction_Surface_mur");
    const QString baseboard = TectoraTr::tr("Fonction_Surface_plinthe");
    const QString material = TectoraTr::tr("Fonction_Matériaux_Supplémentaires");
    // Two spellings lead to one name: "MT_Boden" and "Obj_Floor" both give the floor text. A new
    // surface needs both keys if both spellings are to be translated.
    piece_remplace = TextTable{
        {"MT_Boden", floor},         {"Obj_Floor", floor},         {"MT_Decke", ceiling},
        {"Obj_Ceiling", ceiling},    {"MT_Seite", wall},           {"Obj_VSurface", wall},
        {"MT_Leiste", baseboard},    {"Obj_Baseboard", baseboard}, {"MT_Material", material},
        {"Obj_Material", material},
    };

    // The signs keep their form and gain a blank on either side, "+" becoming " + "; the three
    // logical signs become words, so "&" gives " et " in the source language.
    QVector<TextTable::Entry> operators;
    for (const char* op : {"=", "+", "-", "*", "/", ">", ">=", "<", "<=", "(", ")", ";"})
        operators.append({QLatin1String(op), QLatin1Char(' ') + QLatin1String(op) + QLatin1Char(' ')});
    operators.append({QStringLiteral("&"), QLatin1Char(' ') + TectoraTr::tr("et") + QLatin1Char(' ')});
    operators.append({QStringLiteral("|"), QLatin1Char(' ') + TectoraTr::tr("ou") + QLatin1Char(' ')});
    operators.append({QStringLiteral("!"), QLatin1Char(' ') + TectoraTr::tr("non") + QLatin1Char(' ')});
    tooltips_remplace = TextTable(operators);

    const QString root = TectoraTr::tr("Racine carrée");
    // SQR is the start of SQRT and INT the end of NINT. If names are replaced one row after
    // another, the longer one has to come first, or it would be cut apart; keep that order when
    // adding rows.
    fonction_replace = TextTable{
        {"ABS", TectoraTr::tr("Valeur absolue")},
        {"SQRT", root},
        {"SQR", root},
        {"NINT", TectoraTr::tr("Arrondi entier plus proche")},
        {"INT", TectoraTr::tr("Arrondi entier inférieur")},
        {"CEIL", TectoraTr::tr("Arrondi entier supérieur")},
        {"VALUE", TectoraTr::tr("Valeur du texte")},
        {"ROUND", TectoraTr::tr("Arrondi décimal")},
    };
}

bool TectoraDatas::load_all_paths()
{
    const auto paths = version_datas.value(version_tectora_current);
    // An unknown version name returns before anything is assigned, so tectora_paths and asw_folder
    // keep their former values.
    if (!paths) {
        log_manage("load_all_paths", "no installation named " + version_tectora_current);
        return false;
    }
    tectora_paths = paths;

    // The catalog's own asw folder goes before the standard one. If neither exists, the text stays
    // empty as cleared here and does not point to the former catalog.
    asw_folder.clear();
    const QString user_asw = catalog_user_path.isEmpty()
                                 ? QString()
                                 : platform::resolve_case_insensitive(catalog_user_path + QStringLiteral("asw/"));
    if (!user_asw.isEmpty() && QFileInfo(user_asw).isDir())
        asw_folder = platform::with_trailing_slash(user_asw);
    else if (!paths->std_asw_path.isEmpty() && QFileInfo(paths->std_asw_path).isDir())
        asw_folder = paths->std_asw_path;

    QStringList lines{"Tectora " + paths->tectora_version_name};
    lines << "Etc : " + paths->etc_path << "Etc Xml : " + paths->etc_xml_path
          << "Etc catalogs : " + paths->etc_cat_path << "Std : " + paths->std_path
          << "Std Xml : " + paths->std_xml_path << "Std catalogs : " + paths->std_cat_path
          << "Prj : " + paths->prj_path << "Prg : " + paths->prg_path << "Asw : " + asw_folder;
    log_manage("load_all_paths", lines.join(QLatin1Char('\n')));
    return true;
}

// Runs from the constructor and is not repeated by tectora_loading, so favourites and colours are
// not read again when another version is loaded.
void TectoraDatas::chargements_attributs_fixes()
{
    favorite_loading();
    tectora_color_loading();
}

void TectoraDatas::tectora_loading()
{
    QElapsedTimer timer;
    timer.start();

    // Comes first because the loaders below read tectora_paths, and the extension folder in use
    // depends on it too.
    load_all_paths();
    if (creation)
        creation->clear_caches();

    // Has to precede tectora_18358_loading, whose first source is the extension of attribute 18358
    // in asw_dict.
    read_all_asw();

    tectora_layer_loading();
    tectora_pen_loading();
    tectora_line_loading();
    tectora_pattern_loading();
    tectora_haching_loading();
    tectora_style_loading();

    tectora_ifc_loading();
    tectora_group_loading();
    tectora_unit_loading();
    tectora_231_loading();
    tectora_232_loading();
    tectora_233_loading();
    tectora_235_loading();
    tectora_339_loading();
    tectora_18358_loading();
    tectora_attributes_loading();
    // formula functions: spreadsheet, script and VBS functions
    get_excel_functions();
    get_python_functions();
    get_vbs_functions();
    tectora_obj_names_loading();
    // completion pattern and completion model
    autocompletion_pattern_creation();
    autocompletion_loading();
    // Conversions made with the previous version's names must not reach this catalog.
    formula_dict.clear();

    log_manage("tectora_loading", QStringLiteral("Tectora %1 loaded in %2 ms")
                                      .arg(version_tectora_current)
                                      .arg(timer.elapsed()));
    // Sent last, after the lists are filled and the old conversions dropped, so a directly
    // connected receiver sees the finished state.
    Q_EMIT tectora_loaded_signal();
}

// Chooses the model by the type text, stripped of blanks: " 2 " gives the patterns. Any other
// text, such as "4" or an empty one, gives model_none, so a known type is not needed to get a
// list. The model still belongs to this object and the caller must not delete it.
QStandardItemModel* TectoraDatas::model_filling(const QString& type_118) const
{
    const QString type = type_118.trimmed();
    if (type == QLatin1String("1"))
        return model_haching;
    if (type == QLatin1String("2"))
        return model_pattern;
    if (type == QLatin1String("3"))
        return model_color;
    if (type == QLatin1String("5"))
        return model_style;
    return model_none;
}
