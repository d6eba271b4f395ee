#pragma once
// The host-data object: everything Quillon knows about Tectora, the
// installations found at start and the lists of the installation of the
// open catalog, reloaded for each catalog opened.
#include "foundation/main_datas.h"
#include "host/attribute_datas.h"
#include "host/tectora_lists.h"
#include "host/tectora_paths.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QVector>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class QStandardItemModel;
struct _xmlNode;

// What the host-data object needs of the row factory, which lives in the
// catalog layer: emptying its two caches when the host data are reloaded.
class CreationCaches {
public:
    virtual ~CreationCaches() = default;
    // Empties the value cache and the formula cache.
    virtual void clear_caches() = 0;
};

// The one host-data object of the program, handed to every window as `tectora`.
class TectoraDatas : public QObject {
    Q_OBJECT
public:
    // Finds the installations at once; when none is usable,
    // installations_found() is false and the caller ends the program.
    explicit TectoraDatas(const QString& langue, QObject* parent = nullptr);
    ~TectoraDatas() override;

    // False when the discovery found no usable installation.
    bool installations_found() const { return !versions_list.isEmpty(); }
    // "Aucune version d'Tectora n'a pu être trouvée.", translated.
    static QString no_version_message();

    // Rebuilds the display tables of formula rendering in the current translation.
    void tectora_retranslate();
    // Makes the record of version_tectora_current current; false (logged) when
    // no installation has that name, tectora_paths then stays as it was.
    bool load_all_paths();
    // What does not depend on the installation: favourites, then the palette.
    void chargements_attributs_fixes();
    // The reload for the catalog being opened, after the catalog controller has set
    // version_tectora_current, catalog_user_path and user_attributes_xml_path.
    void tectora_loading();
    // The name when it is an installed version number of at least 2022 or 99,
    // else choisir_version_defaut(choisir).
    QString verification_version(const QString& version_name, bool choisir = true);
    // Empty without installation (and, with choisir, empties the current
    // version); with choisir makes the lowest name current; returns the current version.
    QString choisir_version_defaut(bool choisir = true);
    // Empties the attribute definitions and what is built from them.
    void tectora_data_clear();

    // Discovery of the installations (run by the constructor): fills
    // version_datas, versions_list and catlog_default_file_path; false when
    // none is usable.
    bool chargement_versions();
    // Walks the keys below one key of HKEY_LOCAL_MACHINE and adds the installations found.
    void get_all_registry_path(const QString& registry_key_path);
    // (version number, installation name) of a version key path; two empty
    // texts when the path names no acceptable version.
    static std::pair<QString, QString> registry_version_extractor(const QString& registry_path);
    // The first installation (in discovery order) whose Prj folder the path
    // lies in, compared without regard to case; empty when none.
    QString find_tectora_version_by_prj_path(const QString& file_path) const;
    // Gives the catalog folders of every installation a display name; false
    // without installation. Tells the user the outcome.
    bool tectora_customize_folder_name_apply();
    // Takes the display names away; true when at least one was removed. With
    // message, tells the user the outcome.
    bool tectora_customize_folder_name_remove(bool message = true);

    // Drawing resources of the current installation and the catalog's user folder.
    void tectora_layer_loading();
    void tectora_pen_loading();
    void tectora_line_loading();
    void tectora_color_loading();
    void tectora_haching_loading();
    void tectora_pattern_loading();
    void tectora_style_loading();
    // Hatchings or patterns of the prefix ("zts", "zt") into the list.
    void tectora_zt_loading(QStandardItemModel* model, const QString& prefix);
    // The surface-style file to read, or empty.
    QString tectora_style_get_path() const;
    // The option list of the filling 111 for a filling type 118: hatchings
    // for "1", patterns "2", colours "3", surface styles "5", else model_none.
    QStandardItemModel* model_filling(const QString& type_118) const;

    // Installations and the open catalog's context.
    QString langue;  // two-letter interface language code
    VersionDatas version_datas;
    QStringList versions_list;  // installation names, descending as texts
    QString catlog_default_file_path;
    QString version_tectora_current;
    std::shared_ptr<const TectoraPaths> tectora_paths;  // null until a load_all_paths succeeds
    QString catalog_user_path;
    QString user_attributes_xml_path;
    QString asw_folder;
    QString unit_file_path;
    bool formula_convert_name = false;
    bool formula_color = true;

    // Option lists and trees (owned by this object; views show them directly).
    QStandardItemModel* model_layers = nullptr;       // number, name, short code
    QStandardItemModel* model_layers_view = nullptr;  // tree: name, number, short code
    QStandardItemModel* model_pen = nullptr;
    QStandardItemModel* model_line = nullptr;
    QStandardItemModel* model_color = nullptr;
    QStandardItemModel* model_haching = nullptr;
    QStandardItemModel* model_pattern = nullptr;
    QStandardItemModel* model_style = nullptr;
    QStandardItemModel* model_style_view = nullptr;  // tree: name, number
    QStandardItemModel* model_none = nullptr;        // the one row "-1"

    // Attribute number (or "OBJ", "GW") to option index to shown text.
    QHash<QString, QHash<QString, QString>> enumeration_translations;

    // ---- Host lists ----
    // The group table in the current translation.
    void tectora_group_loading();
    // "Tous les attributs Tectora", the favourite groups of the number and the
    // keys of the mask's groups, joined by ", "; only the first when the mask
    // is not a whole number. An imported attribute shows the import group in
    // place of the user group.
    QString get_group_by_number(const QString& group_mask, const QString& number, bool import_number = false);
    void tectora_ifc_loading();
    // The five standard units, then the user's units after them.
    void tectora_unit_loading();
    // Object types of the office standard's objekt.000; kept when there is no file.
    void tectora_obj_names_loading();
    // Room codes of the interface language; a list is kept when the language has none.
    void tectora_231_loading();
    void tectora_232_loading();
    void tectora_233_loading();
    void tectora_235_loading();
    void tectora_339_loading();
    // The attribute sets offered for 18358: true when a list or a choice of
    // models was prepared, false when 18358 stays plain text.
    bool tectora_18358_loading();
    // The attribute-set names of the "AttributeSetCollection_" files of one folder.
    static QStringList tectora_18358_get_xml_list(const QString& folder);
    // Adds the names to model_18358 as [position + 1, name]; false for an empty list.
    bool tectora_18358_add_items(const QStringList& names);
    // The three favourite lists of attribute_config.
    void favorite_loading();
    // Fills asw_dict from the catalog's user data folder; false without
    // installation or extension folder.
    bool read_all_asw();
    // The entries of one extension file; none for a missing file.
    static AswEntries tectora_asw_loading(const QString& path);

    // Group key -> translated name, in bit order.
    TextTable group_list;
    // Group mask text -> the keys it holds; kept for the whole run.
    QHash<QString, QStringList> group_save_dict;
    QStringList material_favorite_list;
    QStringList component_favorite_list;
    QStringList formula_favorite_list;
    QStandardItemModel* model_ifc = nullptr;
    QStandardItemModel* model_units_default = nullptr;
    QStandardItemModel* model_units = nullptr;
    QStandardItemModel* model_231 = nullptr;
    QStandardItemModel* model_232 = nullptr;
    QStandardItemModel* model_233 = nullptr;
    QStandardItemModel* model_235 = nullptr;
    QStandardItemModel* model_339 = nullptr;
    QStandardItemModel* model_18358 = nullptr;
    // Model name -> its attribute-set names, while the user has to choose one.
    OrderedTable<QStringList> tectora_18358_dict;
    // Attribute number -> its extension entries.
    QHash<QString, AswEntries> asw_dict;

public Q_SLOTS:
    // The attribute-set chooser's answer (model name, its names; empty when
    // closed without choice). False when the names could not be added or 18358
    // has no definition; the chooser is not offered again until the next reload.
    bool tectora_18358_choise_end(const QString& model_name, const QStringList& names);

public:
    // ---- end of host lists ----

    // Display tables of formula rendering, in table order.
    TextTable piece_remplace;     // room functions
    TextTable tooltips_remplace;  // operators
    TextTable fonction_replace;   // function words

    // Editor memories, kept for the whole run.
    QStringList icon_list;
    QStringList recent_icons_list;
    QStringList surface_list;
    QStringList surface_all_list;

    // The row factory's caches, installed by whoever makes the factory; null: nothing to clear.
    std::unique_ptr<CreationCaches> creation;

    // ---- Attribute definitions ----
    // Definition files found for one load: file key -> path, in reading order.
    using FilePathTable = QVector<QPair<QString, QString>>;

    // Reloads every definition of the current installation and user data
    // folder; without a current installation nothing changes.
    void tectora_attributes_loading();
    // Adds the definition files of one folder to files_path_dict; a key
    // already there is kept. A missing folder adds nothing.
    void tectora_user_attributes_search(const QString& folder_path, FilePathTable& files_path_dict);
    // Reads one definition file; false when it could not be read or parsed
    // (the user is told), nothing registered then.
    bool tectora_attribute_xml_to_model(const QString& attribute_file_path);
    // Builds the option list of one list definition and registers it.
    void tectora_attribute_combo_add(const _xmlNode* xml_attribut, const QString& number_str, const QString& name,
                                     const QString& group, const QString& datatype, const QString& option,
                                     const QString& unit, const QString& uid, bool user, bool import_number,
                                     const QString& modify, const QString& visible, const QString& min_val,
                                     const QString& max_val);
    // Registers one definition; nothing happens when number_str is not a
    // whole number. A null enumeration becomes a new empty list.
    void tectora_attribute_add(const QString& number_str, const QString& name, const QString& group,
                               const QString& value, const QString& datatype, const QString& option,
                               const QString& unit, const QString& uid, bool user, bool import_number,
                               const QString& modify, const QString& visible, const QString& min_val,
                               const QString& max_val, std::shared_ptr<QStandardItemModel> enumeration = {},
                               bool unkown = false);
    // Registers a number met in a catalog without definition as
    // "Attribut inconnu (k)", k counting the unknown numbers since the last
    // reload; returns the name given, empty when number_str is not a whole number.
    QString tectora_attribute_add_unknown(const QString& number_str);
    // Row of attribute_model holding exactly this number, or -1.
    int recherche_ligne_attribut(const QString& numero) const;
    // Number of the first attribute named exactly so, else ignoring case; empty when none.
    QString find_number_by_name(const QString& name) const;
    // Number of the first attribute named so ignoring case; empty when none.
    QString formula_match_name(const QString& name) const;
    // Coded room values in the current language (see tools of the room tables);
    // with defaut, the first code of the current language.
    QString traduire_valeur_232(const QString& value_current = QString(), const QString& region = QString(),
                                bool defaut = false) const;
    QString traduire_valeur_233(const QString& value_current = QString(), const QString& region = QString(),
                                bool defaut = false) const;
    QString traduire_valeur_235(const QString& value_current = QString(), const QString& region = QString(),
                                bool defaut = false) const;

    // Attribute number -> definition, one entry per number.
    QHash<QString, AttributeDatas> attributes_dict;
    // Number, name, datatype, group; one row per definition in registration order.
    QStandardItemModel* attribute_model = nullptr;
    // Attribute names escaped for a regular expression, in registration order.
    QStringList attribute_name_list;
    // Attribute name -> "@number@"; the last registration of a name wins.
    QHash<QString, QString> conversions_dict;
    // Unknown numbers registered since the last reload.
    int unknown_attributes_count = 0;

private:
    // Empties the names, conversions, model (headers set again) and definitions.
    void attribute_definitions_clear();

public:
    // ---- end of attribute definitions ----

Q_SIGNALS:
    void autocompletion_refresh_signal();

private:
    // The first existing file among the user folder, the Std folder and the Etc folder.
    QString first_file(const QStringList& candidates) const;
};
