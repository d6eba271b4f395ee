#pragma once
// The host-data object: everything Quillon knows about Tectora, the
// installations found at start and the lists of the installation of the
// open catalog, reloaded for each catalog opened.
#include "foundation/main_datas.h"
#include "host/tectora_paths.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class QStandardItemModel;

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

Q_SIGNALS:
    void autocompletion_refresh_signal();

private:
    // The first existing file among the user folder, the Std folder and the Etc folder.
    QString first_file(const QStringList& candidates) const;
};
