#pragma once
// The host-data object: everything Quillon knows about Tectora, the
// installations found at start and the lists of the installation of the
// open catalog, reloaded for each catalog opened.
#include "foundation/main_datas.h"
#include "host/attribute_datas.h"
#include "host/tectora_companion.h"
#include "host/tectora_formula_vocabulary.h"
#include "host/tectora_lists.h"
#include "host/tectora_paths.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QVector>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

class QSqlQuery;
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

class TectoraDatas;

// One option list of the host data beside its copy in a detached copy.
struct DetachedList {
    QPointer<QStandardItemModel> original;
    // Keeps an attribute's own list alive while the copy is read.
    std::shared_ptr<QStandardItemModel> keep;
    QStandardItemModel* copy = nullptr;
    // Rows of the copy when it was made: rows after them were added by the reading.
    int rows = 0;
};

// A copy of the host data for a reader on a worker thread (see detached_copy).
struct DetachedHost {
    DetachedHost();
    ~DetachedHost();
    DetachedHost(DetachedHost&&) noexcept;
    DetachedHost& operator=(DetachedHost&&) noexcept;

    std::unique_ptr<TectoraDatas> datas;
    QVector<DetachedList> lists;
    int icon_count = 0;
    int surface_all_count = 0;
};

// The one host-data object of the program, handed to every window as `tectora`.
class TectoraDatas : public QObject {
    Q_OBJECT
public:
    // Finds the installations at once; when none is usable,
    // installations_found() is false and the caller ends the program.
    explicit TectoraDatas(const QString& langue, QObject* parent = nullptr);
    ~TectoraDatas() override;

    // A copy of every field, option lists and trees copied cell by cell, with
    // no parent and no row factory, to be read on a worker thread while the
    // application's thread goes on with this object: the copy shares nothing
    // that either side changes. Made on the application's thread; a field
    // added to this class is copied there too.
    DetachedHost detached_copy() const;
    // Brings back what a reading added to a detached copy: option rows this
    // object's lists lack, attribute numbers registered as unknown, and the
    // folder icons and textures met. Returns the number of option rows added.
    int merge_detached(const DetachedHost& detached);

    // False when the discovery found no usable installation.
    bool installations_found() const { return !versions_list.isEmpty(); }
    // "Aucune version d'Tectora n'a pu être trouvée.", translated.
    static QString no_version_message();

    // What the user must be told of the discovery and of the loads (host
    // files that could not be read), in order; whoever made or reloaded the
    // host data shows it and empties it with take_notices.
    Notices notices;
    Notices take_notices();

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

    // Discovery of the installations (run by the constructor): fills
    // version_datas, versions_list and catlog_default_file_path; false when
    // none is usable.
    bool chargement_versions();
    // Walks the keys below one key of HKEY_LOCAL_MACHINE and adds the installations found.
    void get_all_registry_path(const QString& registry_key_path);
    // The installation whose projects folder resolves project files
    // (host_project_version of the installed names), or null.
    std::shared_ptr<const TectoraPaths> project_installation() const;
    // (version number, installation name) of a version key path; two empty
    // texts when the path names no acceptable version.
    static std::pair<QString, QString> registry_version_extractor(const QString& registry_path);
    // Gives the catalog folders of every installation a display name; false
    // without installation. *outcome, when given, gets what to tell the user
    // (nothing without installation).
    bool tectora_customize_folder_name_apply(Notice* outcome = nullptr);
    // Takes the display names away; true when at least one was removed.
    // *outcome as for the apply.
    bool tectora_customize_folder_name_remove(Notice* outcome = nullptr);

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
    // The fields of one definition of an attribute file.
    struct AttributeDefinitionFields {
        int number = 0;
        QString number_str;
        QString name;
        QString group;
        QString uid;
        QString datatype;
        QString modify;
        QString visible;
        QString min_val;
        QString max_val;
        bool user = false;
        bool import_number = false;
    };
    // Registers a number whose editor and default the program fixes; false
    // when the number is not one of them.
    bool tectora_attribute_add_fixed(const AttributeDefinitionFields& fields);
    // Registers a definition with the editor its file names (text box, check
    // box, formula, list or enumeration).
    void tectora_attribute_add_by_editor(const _xmlNode* definition, const AttributeDefinitionFields& fields,
                                         const QString& decimal_zero);
    // Builds the option list of one list definition and registers it.
    void tectora_attribute_combo_add(const _xmlNode* xml_attribut, const QString& number_str, const QString& name,
                                     const QString& group, const QString& datatype, const QString& option,
                                     const QString& unit, const QString& uid, bool user, bool import_number,
                                     const QString& modify, const QString& visible, const QString& min_val,
                                     const QString& max_val);
    // Registers one definition; nothing happens when number_str is not a
    // whole number. A null enumeration becomes a new empty list. An unknown
    // one (unkown true) is light, for a catalog may name a million numbers:
    // it shares one empty list with the other unknown ones, its tooltip is
    // made when asked for (attribute_tooltip), and it has no row in
    // attribute_model (no group lists it) nor a place among the names the
    // formulas convert by pattern (attribute_name_list, conversions_dict);
    // the look-ups by name below still find it.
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
    // The definition's tooltip; an unknown definition's is made here.
    QString attribute_tooltip(const AttributeDatas& definition) const;
    // Number of the first attribute named exactly so, else ignoring case; empty when none.
    // Answered by lookup: a spreadsheet header may name many thousand columns.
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
    // The number named "Attribut inconnu (k)" with that case sensitivity,
    // found by k among the unknown numbers; empty when there is none.
    QString unknown_number_named(const QString& name, Qt::CaseSensitivity sensitivity) const;
    // The names of attribute_model indexed for find_number_by_name, built
    // again after any change of the model.
    void index_attribute_names() const;
    mutable QPointer<QStandardItemModel> m_names_model;
    mutable bool m_names_indexed = false;
    mutable QHash<QString, QString> m_number_by_name;
    mutable QHash<QString, QString> m_number_by_folded_name;

    // The empty option list every unknown definition shows, made at the first one.
    std::shared_ptr<QStandardItemModel> m_unknown_list;
    // The unknown numbers in the order of their registration since the last reload.
    QStringList m_unknown_numbers;
    // Empties the names, conversions, model (headers set again) and definitions.
    void attribute_definitions_clear();

public:
    // ---- end of attribute definitions ----

    // ---- Formula vocabulary, checking, companion database and rendering ----
    // Vocabulary (reloaded by tectora_loading after the attribute definitions).
    // The spreadsheet functions, fixed.
    void get_excel_functions();
    // "<Std>Scripts/functions.py" of the current installation; without
    // installation nothing changes, without file the list stays empty.
    void get_python_functions();
    // Every "<Std>vbs/*.vbs" file, in name order; the first definition of a name wins.
    void get_vbs_functions();
    // The host object types [code, number] sorted by number; empty without
    // installation, only 12 and 1023 (code "?") without objekt.000.
    QList<QPair<QString, int>> get_object_datas() const;
    // Rebuilds pattern from attribute_name_list, longest names first; empty without names.
    void autocompletion_pattern_creation();
    // Rebuilds model_autocompletion: conditions, favourites, host functions,
    // attributes, the x:, p: and v: functions with their help, then one row
    // ["@OBJ@=<code>", "@OBJ@=<number>"] per object type of the installation.
    void autocompletion_loading();

    FormulaFunctions functions_excel_dict;
    FormulaFunctions functions_python_dict;
    FormulaFunctions functions_vbs_dict;
    // Regular expression of the attribute names, "\b(names)\b"; empty until built.
    QString pattern;
    // Completion list: [matched and shown text, companion text].
    QStandardItemModel* model_autocompletion = nullptr;

    // Checking and canonical form.
    // The check report: empty for a correct formula, else the French messages
    // each after "- ", one per line.
    QString verification_formule(const QString& formula) const;
    // Messages on forbidden characters, sequences and operator pairs.
    static QStringList formula_match_duplicates(const QString& formula_without_space);
    // Messages on references followed by a character they may not be followed by.
    static QStringList is_formula_valid(const QString& formula);
    // The formula with the host function words in their canonical case; quoted texts untouched.
    static QString formula_format(const QString& formula);
    // The formula with attribute names between "@" signs turned into numbers.
    QString formula_replace_all_name(const QString& formula) const;
    // Whether the formula language accepts the word as it stands: a host
    // function word, an outside function name, OBJ, VOB, GW or digits.
    bool formula_word_accepted(const QString& word) const;
    // The quoted texts of the formula without their quotes, longest first.
    static QStringList get_all_text_from_formula(const QString& formula);
    // Every quoted text of the list replaced by its marker "$¤i¤$".
    static QString formula_exclude_text(const QString& formula, const QStringList& texts_list);
    // Every marker "$¤i¤$" replaced by quoted text i; an unknown marker stays.
    static QString formula_restore_text(const QString& formula, const QStringList& texts_list);

    // Companion attribute manager (read once, by the constructor).
    // Reads the titles and choices of the companion's database into orv_dict;
    // without setting or file orv_dict stays as it is.
    void orv_get_attributes();
    // Readers of an open query of that database: the three plain tables, the
    // combo-box table and the radio table. Each stops at its first failing query.
    void orv_get_other(QSqlQuery& cursor);
    void orv_get_combo(QSqlQuery& cursor);
    void orv_get_radio(QSqlQuery& cursor);
    // The rich-text tooltip of one definition.
    QString tectora_attribut_get_tooltips(const QString& number, const QString& name, const QString& value,
                                          const QString& option, const QString& unit, bool user,
                                          bool import_number, const QString& modify, const QString& visible,
                                          const QString& min_val, const QString& max_val,
                                          const QStandardItemModel* enumeration) const;
    // The tooltip of a formula field whose text is text and whose selection is
    // selection (empty: nothing selected); no value: leave the tooltip as it is.
    std::optional<QString> tooltip_formule(const QString& text, const QString& selection) const;
    // Attribute number -> [title, choices] of the companion.
    QHash<QString, OrvAttribute> orv_dict;

    // Rendering, outside-formula conversion and units.
    // The readable rendering as rich text ("<p style='white-space:pre'>" first
    // with format_on); a formula without reference comes back unchanged.
    QString traduction_formule_tectora(const QString& formula, bool format_on = true) const;
    // The text cut into lines of at most 200 characters at opening brackets.
    static QString formattage_formule(const QString& text);
    // Every key of the table, as a whole word ignoring case, replaced by its value.
    static QString formula_translate(const QString& formula, const TextTable& fonction_dict);
    // In "@name@ = digits", the digits replaced by their text of the mapping.
    static QString formula_translate_function(const QString& formula, const QString& function_name,
                                              const QHash<QString, QString>& replacement);
    // The formula with attribute names written as words turned into
    // references; accepted formula words, names between "@" and names after
    // "x:", "p:", "v:" stay. Cached in formula_dict.
    QString convertir_formule(const QString& formula);
    // The formulas of an outside "CAD.<key>: formula" block: quantity formula,
    // dynamic material, object filter, quantity (four texts, empty when absent).
    QStringList convertir_formule_bdd(const QString& formule);
    // Normalised unit text ("m2" gives "m²", "U" gives "Qt", "Qt" gives "Pcs" in EN).
    QString convert_unit(const QString& unit) const;
    // The translated "Qt" for "Qt", any other text unchanged.
    static QString traduire_unite(const QString& unite_actuelle);
    // The default quantity formula of a unit ("@229@" for m², "1" when unknown).
    static QString recherche_formule_defaut(const QString& unite);
    // Input formula -> converted formula; emptied at every reload and language
    // change, as the names it depends on change with them.
    QHash<QString, QString> formula_dict;
    // ---- end of formula services ----

Q_SIGNALS:
    void autocompletion_refresh_signal();
    // At the end of every tectora_loading: the lists of the installation
    // (object types, attribute definitions) may have changed.
    void tectora_loaded_signal();

private:
    // The first existing file among the user folder, the Std folder and the Etc folder.
    QString first_file(const QStringList& candidates) const;
    // An empty object for detached_copy: nothing is read.
    struct DetachedTag {};
    explicit TectoraDatas(DetachedTag);
};
