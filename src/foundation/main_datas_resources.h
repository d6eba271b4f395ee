/*
 * Gives the program one fixed name for each built-in image, database kind, numbered user icon and
 * help article, so that other code refers to a constant instead of repeating a text. It holds data
 * only, and the texts are used in different ways: image paths are passed to get_icon, database
 * kinds are compared with what the library list stores, and help identifiers name articles. Two
 * sorts of icon meet here: the ":/Images/" paths lead to images inside the executable, whereas
 * datas_icons leads to names of files on disk. The constants are inline, so all sources that
 * include the header share one object for each.
 */
#pragma once
// Names of the kinds of outside databases and catalogs, the resource paths
// of the program's icons, the numbered user icons named by their old French
// names, and the identifiers of the online help articles.
#include "foundation/main_datas.h"

#include <QString>
#include <QStringList>

// Icons: Qt resource paths ":/Images/<file>" of the images compiled into the
// program, loaded through the icon cache. "<stem>_icon" names "<stem>.svg" or
// "<stem>.png"; the last few are named otherwise.
inline const QString add_icon = QStringLiteral(":/Images/add.svg");
// The path must match the compiled-in resource exactly, including upper and lower case. A wrong
// one still compiles, and get_icon then returns an empty icon without reporting anything.
inline const QString tectora_icon = QStringLiteral(":/Images/tectora.svg");
// The constant holds a path, not a QIcon, so it can be created before the application object
// exists; the pixmap is made only when get_icon is called.
inline const QString attribute_model_show_icon = QStringLiteral(":/Images/attribute_model_show.svg");
inline const QString attribute_editable_icon = QStringLiteral(":/Images/attribute_editable.svg");
// Shows the naming rule at work: drop "_icon" from the constant and add the extension to get the
// file, here "attribute_model_save.svg".
inline const QString attribute_model_save_icon = QStringLiteral(":/Images/attribute_model_save.svg");
inline const QString tqe_icon = QStringLiteral(":/Images/tqe.svg");
inline const QString catalog_icon = QStringLiteral(":/Images/catalog.svg");
// The same cached icon is shared by all who ask for this path, so two spellings of one path would
// load the image twice.
inline const QString convert_bdd_icon = QStringLiteral(":/Images/convert_bdd.svg");
inline const QString copy_icon = QStringLiteral(":/Images/copy.svg");
inline const QString cut_icon = QStringLiteral(":/Images/cut.svg");
inline const QString delete_icon = QStringLiteral(":/Images/delete.svg");
// One of a pair with description_on_icon. The two are separate images, so a button that shows its
// state has to switch the path itself.
inline const QString description_off_icon = QStringLiteral(":/Images/description_off.svg");
inline const QString description_on_icon = QStringLiteral(":/Images/description_on.svg");
// Paired with detail_show_icon in the same way, although these names end in hide and show instead
// of off and on.
inline const QString detail_hide_icon = QStringLiteral(":/Images/detail_hide.svg");
inline const QString detail_show_icon = QStringLiteral(":/Images/detail_show.svg");
inline const QString excel_icon = QStringLiteral(":/Images/excel.svg");
inline const QString external_bdd_option_icon = QStringLiteral(":/Images/external_bdd_option.svg");
inline const QString external_bdd_show_icon = QStringLiteral(":/Images/external_bdd_show.svg");
inline const QString formula_icon = QStringLiteral(":/Images/formula.svg");
inline const QString formula_favorite_icon = QStringLiteral(":/Images/formula_favorite.svg");
inline const QString favorite_open_icon = QStringLiteral(":/Images/favorite_open.svg");
inline const QString favorite_save_icon = QStringLiteral(":/Images/favorite_save.svg");
inline const QString hierarchy_show_item_icon = QStringLiteral(":/Images/hierarchy_show_item.svg");
// The information and warning images are SVG while error_icon is a PNG, so code that handles the
// three together cannot build their paths from one pattern.
inline const QString information_icon = QStringLiteral(":/Images/information.svg");
inline const QString lock_icon = QStringLiteral(":/Images/lock.svg");
inline const QString move_down_icon = QStringLiteral(":/Images/move_down.svg");
inline const QString move_up_icon = QStringLiteral(":/Images/move_up.svg");
// Names an image like the others and is not an empty path; empty_icon further down is a different
// file.
inline const QString none_icon = QStringLiteral(":/Images/none.svg");
// Together with on_icon these are general images for a two-state choice, separate from the
// description pair above.
inline const QString off_icon = QStringLiteral(":/Images/off.svg");
inline const QString on_icon = QStringLiteral(":/Images/on.svg");
inline const QString open_icon = QStringLiteral(":/Images/open.svg");
inline const QString open_text_editor_icon = QStringLiteral(":/Images/open_text_editor.svg");
// Not interchangeable with open_icon or catalog_icon: each of the three has its own file.
inline const QString open_catalog_icon = QStringLiteral(":/Images/open_catalog.svg");
inline const QString options_icon = QStringLiteral(":/Images/options.svg");
inline const QString paste_icon = QStringLiteral(":/Images/paste.svg");
inline const QString recent_icon = QStringLiteral(":/Images/recent.svg");
inline const QString reset_icon = QStringLiteral(":/Images/reset.svg");
inline const QString save_icon = QStringLiteral(":/Images/save.svg");
inline const QString save_as_icon = QStringLiteral(":/Images/save_as.svg");
inline const QString search_icon = QStringLiteral(":/Images/search.svg");
// The three search images are independent files, so replacing one leaves the other two as they
// were.
inline const QString search_clear_icon = QStringLiteral(":/Images/search_clear.svg");
inline const QString search_replace_icon = QStringLiteral(":/Images/search_replace.svg");
inline const QString text_copy_icon = QStringLiteral(":/Images/text_copy.svg");
inline const QString tool_icon = QStringLiteral(":/Images/tool.svg");
// Its file is "update_cat.svg"; the plain "update.png" belongs to update_app_icon at the end of
// the list.
inline const QString update_cat_icon = QStringLiteral(":/Images/update_cat.svg");
inline const QString valid_icon = QStringLiteral(":/Images/valid.svg");
inline const QString warning_icon = QStringLiteral(":/Images/warning.svg");
// From here the paths are mostly PNG. The extension is part of the resource name, so turning one
// of these images into an SVG means changing the path here as well as the resource.
inline const QString folder_icon = QStringLiteral(":/Images/folder.png");
inline const QString material_icon = QStringLiteral(":/Images/material.png");
inline const QString component_icon = QStringLiteral(":/Images/component.png");
inline const QString link_icon = QStringLiteral(":/Images/link.png");
// The three attribute images that follow are PNG, while attribute_editable_icon and the two
// attribute_model icons above are SVG; the shared prefix says nothing about the format.
inline const QString attribute_icon = QStringLiteral(":/Images/attribute.png");
inline const QString attribute_add_icon = QStringLiteral(":/Images/attribute_add.png");
inline const QString attribute_add_auto_icon = QStringLiteral(":/Images/attribute_add_auto.png");
// Its counterpart, expand_all_icon, is listed a few lines below because this stretch is roughly
// alphabetical rather than grouped by use.
inline const QString collapse_all_icon = QStringLiteral(":/Images/collapse_all.png");
// Names a real path, so it is not the same as passing an empty text to get_icon.
inline const QString empty_icon = QStringLiteral(":/Images/empty.png");
inline const QString error_icon = QStringLiteral(":/Images/error.png");
inline const QString expand_all_icon = QStringLiteral(":/Images/expand_all.png");
inline const QString exit_icon = QStringLiteral(":/Images/exit.png");
// The external_bdd images do not match the bdd_type constants one to one: there is none named for
// CSV, for example. Take the icon of a kind from foundation/database_kinds.h instead of composing
// it from the name.
inline const QString external_bdd_acca_icon = QStringLiteral(":/Images/external_bdd_acca.png");
inline const QString external_bdd_all_icon = QStringLiteral(":/Images/external_bdd_all.png");
inline const QString external_bdd_aj_soft_icon = QStringLiteral(":/Images/external_bdd_aj_soft.png");
inline const QString external_bdd_quantor_icon = QStringLiteral(":/Images/external_bdd_quantor.png");
inline const QString external_bdd_rekon_icon = QStringLiteral(":/Images/external_bdd_rekon.png");
inline const QString external_bdd_rekon_c_icon = QStringLiteral(":/Images/external_bdd_rekon_c.png");
inline const QString external_bdd_capmi_icon = QStringLiteral(":/Images/external_bdd_capmi.png");
inline const QString external_bdd_gimi_icon = QStringLiteral(":/Images/external_bdd_gimi.png");
inline const QString external_bdd_veltris_icon = QStringLiteral(":/Images/external_bdd_veltris.png");
inline const QString external_bdd_progemi_icon = QStringLiteral(":/Images/external_bdd_progemi.png");
inline const QString external_bdd_synermi_icon = QStringLiteral(":/Images/external_bdd_synermi.png");
inline const QString external_bdd_ts_icon = QStringLiteral(":/Images/external_bdd_ts.png");
// The matching kind below is stored as "SQL", so the stored text cannot be turned into this file
// name.
inline const QString external_bdd_mxdb_icon = QStringLiteral(":/Images/external_bdd_mxdb.png");
inline const QString function_icon = QStringLiteral(":/Images/function.png");
inline const QString help_icon = QStringLiteral(":/Images/help.png");
inline const QString layer_icon = QStringLiteral(":/Images/layer.png");
inline const QString merge_icon = QStringLiteral(":/Images/merge.png");
inline const QString pdf_icon = QStringLiteral(":/Images/pdf.png");
inline const QString refresh_icon = QStringLiteral(":/Images/refresh.png");
// An image for the hover state only; whoever uses it has to put the normal image back when the
// pointer leaves.
inline const QString windows_close_hover_icon = QStringLiteral(":/Images/windows_close_hover.png");
// First of the names that break the rule: the file is "browse.svg", without the final "r" of the
// constant.
inline const QString browser_icon = QStringLiteral(":/Images/browse.svg");
// The file is "email.png", so searching the resources for the constant's stem finds nothing.
inline const QString outlook_icon = QStringLiteral(":/Images/email.png");
// The four order constants carry no "_icon" ending, so a search for that ending misses them.
inline const QString order_az = QStringLiteral(":/Images/az.png");
inline const QString order_za = QStringLiteral(":/Images/za.png");
// The digits are the whole file name, and order_91 has them reversed; swapping the two paths would
// go unnoticed by the compiler.
inline const QString order_19 = QStringLiteral(":/Images/19.png");
inline const QString order_91 = QStringLiteral(":/Images/91.png");
inline const QString style_icon = QStringLiteral(":/Images/style.svg");
// The file name drops "_app", which makes it easy to confuse with update_cat_icon, whose file
// keeps its full stem.
inline const QString update_app_icon = QStringLiteral(":/Images/update.png");

// Database kinds, as stored in the library list; what each one is, its icon
// and group, are in foundation/database_kinds.h.
inline const QString bdd_type_xml = QStringLiteral("Tectora - Quillon");
// These texts are data as well as labels. Changing or translating one means that entries stored
// under the old text no longer equal the constant.
inline const QString bdd_type_fav = QStringLiteral("Tectora - Favorites");
inline const QString bdd_type_lomat = QStringLiteral("Tectora - Lomat");
// This text is also the beginning of the next kind's text, so kinds are told apart by comparing
// the whole text; a test with startsWith would accept both.
inline const QString bdd_type_rekon = QStringLiteral("Tectora - Rekon");
inline const QString bdd_type_rekon_c = QStringLiteral("Tectora - Rekon - Component");
// Again the beginning of the kind that follows it, with the same need for a whole comparison.
inline const QString bdd_type_veltris = QStringLiteral("Veltris");
inline const QString bdd_type_veltris_xlsx = QStringLiteral("Veltris - Excel");
// Also the ending of the kind above, so a test with contains or endsWith would mix up the two.
inline const QString bdd_type_excel = QStringLiteral("Excel");
// Written "Csv", not "CSV". QString compares with regard to case, so the spelling must be kept as
// it is.
inline const QString bdd_type_csv = QStringLiteral("Csv");
inline const QString bdd_type_gimi = QStringLiteral("Euriciel - Gimi");
// Shares its last word with the next kind and its first word with the one before; only the
// complete text identifies it.
inline const QString bdd_type_quantor_e = QStringLiteral("Euriciel - Quantor");
inline const QString bdd_type_quantor_a = QStringLiteral("Ajsoft - Quantor");
inline const QString bdd_type_synermi = QStringLiteral("Synermi");
inline const QString bdd_type_capmi = QStringLiteral("Capmi");
inline const QString bdd_type_progemi = QStringLiteral("Progemi");
// The stored text bears no likeness to the constant's name. Look for "SQL" when reading a library
// list and for bdd_type_mxdb when reading code.
inline const QString bdd_type_mxdb = QStringLiteral("SQL");
inline const QString bdd_type_xpwe = QStringLiteral("XPWE");
// Unlike most kinds above, this one and the next are lower case with an underscore, and they
// differ only in the ending that names the format.
inline const QString bdd_type_team_system_xml = QStringLiteral("teamsystem_xml");
inline const QString bdd_type_team_system_xlsx = QStringLiteral("teamsystem_xlsx");
// The kinds are distinct from one another, and a new one must be as well, or two kinds could not
// be told apart once stored.
inline const QString bdd_type_extern = QStringLiteral("Extern");

// Old French names of folder icons -> numbered user icon ("icon_<n>", file
// "icon_<n>.png" in the program's icons folder), in table order.
inline const TextTable datas_icons = {
    {"Cuisine", "icon_1"},
    {"aide", "icon_2"},
    {"aménagement ext", "icon_3"},
    {"annexe", "icon_4"},
    {"annotation", "icon_5"},
    {"appui de fenêtre", "icon_6"},
    {"aspirateur", "icon_7"},
    {"attention", "icon_8"},
    {"attribut", "icon_9"},
    {"attribut_2", "icon_10"},
    {"baie d'angle", "icon_11"},
    {"bardage", "icon_12"},
    {"bâtiment", "icon_13"},
    {"caisse à outils", "icon_14"},
    {"caisson de store", "icon_15"},
    {"carrelage", "icon_16"},
    {"cercle", "icon_17"},
    {"cercle 3d", "icon_18"},
    {"chambre", "icon_19"},
    {"charpente", "icon_20"},
    {"chauffage", "icon_21"},
    {"chauffage 2", "icon_22"},
    {"cheminée", "icon_23"},
    {"chevron", "icon_24"},
    {"chevêtre", "icon_25"},
    {"climatisation", "icon_26"},
    {"composant", "icon_27"},
    {"couleur", "icon_28"},
    {"couleur_2", "icon_29"},
    {"coupole", "icon_30"},
    {"couverture", "icon_31"},
    {"couverture 1", "icon_32"},
    {"cylindre", "icon_33"},
    {"dalle", "icon_34"},
    {"domotique", "icon_35"},
    {"dossier", "icon_36"},
    {"ellipse", "icon_37"},
    {"entrait moisé", "icon_38"},
    {"entrait simple", "icon_39"},
    {"escalier", "icon_40"},
    {"escalier 2", "icon_41"},
    {"escalier 3", "icon_42"},
    {"faux", "icon_43"},
    {"favoris_2", "icon_44"},
    {"façade", "icon_45"},
    {"fenêtre", "icon_46"},
    {"fenêtre de toit", "icon_47"},
    {"fenêtre de toit vexpart", "icon_48"},
    {"fenêtre vexpart", "icon_49"},
    {"ferraillage", "icon_50"},
    {"feuillure", "icon_51"},
    {"garage", "icon_52"},
    {"garde-corps", "icon_53"},
    {"grille", "icon_54"},
    {"gros oeuvre", "icon_55"},
    {"hachurage", "icon_56"},
    {"image", "icon_57"},
    {"incendie", "icon_58"},
    {"information", "icon_59"},
    {"installation perso", "icon_60"},
    {"ligne 2d", "icon_61"},
    {"ligne 3d", "icon_62"},
    {"linteau", "icon_63"},
    {"lucarne", "icon_64"},
    {"légende", "icon_65"},
    {"macro", "icon_66"},
    {"macro 2", "icon_67"},
    {"menuiserie ext", "icon_68"},
    {"mesure", "icon_69"},
    {"mesure aire", "icon_70"},
    {"mesure coordonnées", "icon_71"},
    {"mesure distance", "icon_72"},
    {"mesure volume", "icon_73"},
    {"mise en page", "icon_74"},
    {"motif", "icon_75"},
    {"mt3d", "icon_76"},
    {"mur", "icon_77"},
    {"mur polygonal", "icon_78"},
    {"mur profil", "icon_79"},
    {"métier", "icon_80"},
    {"niche", "icon_81"},
    {"noue", "icon_82"},
    {"objet", "icon_83"},
    {"options", "icon_84"},
    {"ossature", "icon_85"},
    {"ossature 2", "icon_86"},
    {"ouvrage", "icon_87"},
    {"palette", "icon_88"},
    {"palette couleur", "icon_89"},
    {"panne", "icon_90"},
    {"pannes-chevron", "icon_91"},
    {"parallélépipède", "icon_92"},
    {"pare-soleil", "icon_93"},
    {"patch", "icon_94"},
    {"peinture", "icon_95"},
    {"piscine", "icon_96"},
    {"pièce", "icon_97"},
    {"plafond", "icon_98"},
    {"plan de référence", "icon_99"},
    {"plan de toiture", "icon_100"},
    {"plan de toiture 2", "icon_101"},
    {"plantations", "icon_102"},
    {"plantes", "icon_103"},
    {"plinthe", "icon_104"},
    {"plomberie", "icon_105"},
    {"plume", "icon_106"},
    {"polygone", "icon_107"},
    {"polyligne", "icon_108"},
    {"porte", "icon_109"},
    {"porte 2", "icon_110"},
    {"porte 3", "icon_111"},
    {"poteau", "icon_112"},
    {"poteau 2", "icon_113"},
    {"poutre", "icon_114"},
    {"poêle", "icon_115"},
    {"pt basculante", "icon_116"},
    {"pt levante", "icon_117"},
    {"pt sectionnelle", "icon_118"},
    {"pt vexpart", "icon_119"},
    {"pyramide", "icon_120"},
    {"radier", "icon_121"},
    {"rapport", "icon_122"},
    {"rectangle", "icon_123"},
    {"revêtement de sol", "icon_124"},
    {"revêtement latéral", "icon_125"},
    {"réseau", "icon_126"},
    {"salle de bains", "icon_127"},
    {"sanitaire", "icon_128"},
    {"second-oeuvre", "icon_129"},
    {"second_oeuvre", "icon_130"},
    {"semelle filante", "icon_131"},
    {"semelle ponctuelle", "icon_132"},
    {"vexpart", "icon_133"},
    {"solive", "icon_134"},
    {"sphère", "icon_135"},
    {"spline", "icon_136"},
    {"spline 3d", "icon_137"},
    {"style", "icon_138"},
    {"surface 3d", "icon_139"},
    {"surveillance", "icon_140"},
    {"tableau", "icon_141"},
    {"talon", "icon_142"},
    {"terrassement", "icon_143"},
    {"thermique", "icon_144"},
    {"toile tendue", "icon_145"},
    {"trait", "icon_146"},
    {"trémie", "icon_147"},
    {"ventilation", "icon_148"},
    {"verifier", "icon_149"},
    {"vide", "icon_150"},
    {"volet", "icon_151"},
    {"électricité", "icon_152"},
    {"électricité 2", "icon_153"},
    {"élément architectural perso", "icon_154"},
    {"étage", "icon_155"},
    {"étanchéité", "icon_156"}};

// Identifiers of the online help articles.
inline const QString help_interface_presentat = QStringLiteral("TQE8756");
// A mistyped identifier compiles like a correct one, so compare each with the article it should
// open when adding or changing it.
inline const QString help_interface_actionbar = QStringLiteral("TQE8757");
inline const QString help_interface_hierarchy = QStringLiteral("TQE8758");
inline const QString help_interface_attribute = QStringLiteral("TQE8759");
// The numbers do not follow the order of this list: this one is lower than those just above it.
// Never work out an identifier by counting on from its neighbour.
inline const QString help_interface_langue = QStringLiteral("TQE8746");
inline const QString help_tectora_connect_prj = QStringLiteral("TQE8743");
inline const QString help_tectora_display = QStringLiteral("TQE8744");
// This and the next identifier lie far above the rest of the tectora group, whose other members
// start at TQE8743.
inline const QString help_tectora_material = QStringLiteral("TQE8832");
inline const QString help_tectora_report = QStringLiteral("TQE8833");
inline const QString help_tectora_refresh = QStringLiteral("TQE8760");
inline const QString help_tectora_error = QStringLiteral("TQE8761");
inline const QString help_cat_what = QStringLiteral("TQE8762");
// The catalog articles are spread over two stretches: this one is TQE8745, while the articles
// before and after it are TQE8762 and TQE8763.
inline const QString help_cat_new_cat = QStringLiteral("TQE8745");
inline const QString help_cat_convert = QStringLiteral("TQE8763");
inline const QString help_cat_open_cat = QStringLiteral("TQE8747");
// The settings article has the number after the recent one, although it is listed first; the order
// here is not a mistake to be sorted away.
inline const QString help_cat_settings = QStringLiteral("TQE8749");
inline const QString help_cat_recent = QStringLiteral("TQE8748");
inline const QString help_cat_save = QStringLiteral("TQE8750");
inline const QString help_cat_save_as = QStringLiteral("TQE8751");
inline const QString help_cat_update = QStringLiteral("TQE8764");
inline const QString help_cat_restore = QStringLiteral("TQE8752");
// From here to the end the numbers run on without a gap from TQE8765 to TQE8814, except for
// help_folder_icon.
inline const QString help_folder_what = QStringLiteral("TQE8765");
inline const QString help_folder_new = QStringLiteral("TQE8766");
inline const QString help_folder_del = QStringLiteral("TQE8767");
inline const QString help_folder_copy = QStringLiteral("TQE8768");
inline const QString help_folder_paste = QStringLiteral("TQE8769");
// Stands outside the run: the numbering goes from TQE8769 on the line above to TQE8770 on the line
// below.
inline const QString help_folder_icon = QStringLiteral("TQE8831");
// The material, component and link groups each list what, new, del, copy and paste in that order,
// five articles to a group.
inline const QString help_material_what = QStringLiteral("TQE8770");
inline const QString help_material_new = QStringLiteral("TQE8771");
inline const QString help_material_del = QStringLiteral("TQE8772");
inline const QString help_material_copy = QStringLiteral("TQE8773");
inline const QString help_material_paste = QStringLiteral("TQE8774");
inline const QString help_component_what = QStringLiteral("TQE8775");
inline const QString help_component_new = QStringLiteral("TQE8776");
inline const QString help_component_del = QStringLiteral("TQE8777");
inline const QString help_component_copy = QStringLiteral("TQE8778");
inline const QString help_component_paste = QStringLiteral("TQE8779");
inline const QString help_link_what = QStringLiteral("TQE8780");
inline const QString help_link_new = QStringLiteral("TQE8781");
inline const QString help_link_del = QStringLiteral("TQE8782");
inline const QString help_link_copy = QStringLiteral("TQE8783");
inline const QString help_link_paste = QStringLiteral("TQE8784");
inline const QString help_attribute_what = QStringLiteral("TQE8785");
inline const QString help_attribute_new = QStringLiteral("TQE8786");
// Sits between new and del, so in the attribute group the later articles are one step further on
// than in the groups above: del is the fourth here and the third there.
inline const QString help_attribute_fav = QStringLiteral("TQE8787");
inline const QString help_attribute_del = QStringLiteral("TQE8788");
inline const QString help_attribute_copy = QStringLiteral("TQE8789");
inline const QString help_attribute_paste = QStringLiteral("TQE8790");
inline const QString help_attribute_order = QStringLiteral("TQE8791");
inline const QString help_formula_what = QStringLiteral("TQE8792");
inline const QString help_formula_editor = QStringLiteral("TQE8793");
inline const QString help_formula_new = QStringLiteral("TQE8794");
inline const QString help_formula_search = QStringLiteral("TQE8795");
inline const QString help_formula_function = QStringLiteral("TQE8796");
inline const QString help_formula_attribute = QStringLiteral("TQE8797");
inline const QString help_formula_door = QStringLiteral("TQE8798");
// The three favorite articles cover saving, using and managing separately, so a window should name
// the one for its own action.
inline const QString help_formula_fav_save = QStringLiteral("TQE8799");
inline const QString help_formula_fav_use = QStringLiteral("TQE8800");
inline const QString help_formula_fav_manage = QStringLiteral("TQE8801");
inline const QString help_search_cat = QStringLiteral("TQE8802");
inline const QString help_search_filter = QStringLiteral("TQE8803");
// Replacing has an article of its own, with a prefix different from the two search articles before
// it.
inline const QString help_replace_cat = QStringLiteral("TQE8804");
inline const QString help_model_what = QStringLiteral("TQE8805");
inline const QString help_model_new = QStringLiteral("TQE8806");
inline const QString help_model_manage = QStringLiteral("TQE8807");
inline const QString help_model_modify = QStringLiteral("TQE8808");
inline const QString help_model_import = QStringLiteral("TQE8809");
// The library group follows the same pattern as the model group at first, with what, new and
// manage, but then has import and sync where the other has modify and import.
inline const QString help_library_what = QStringLiteral("TQE8810");
inline const QString help_library_new = QStringLiteral("TQE8811");
inline const QString help_library_manage = QStringLiteral("TQE8812");
inline const QString help_library_import = QStringLiteral("TQE8813");
inline const QString help_library_sync = QStringLiteral("TQE8814");
