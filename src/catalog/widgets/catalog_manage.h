#pragma once
// The controller of the one open catalog. It owns the catalog's paths and
// side files, the change flag, the undo and redo stores, the records of a
// library synchronisation under way and the typed clipboards, and runs the
// lifecycle of a catalog: create, open, report reading problems, ask whether
// to save, save. It reaches the main window only through CatalogHub.
//
// The operations are kept by topic:
//   catalog_manage.cpp      construction, side files and lifecycle, clipboards
//   catalog_opening.cpp     opening a catalog: catalog_load_start and its steps
//   catalog_history.cpp     recorders, undo and redo stores, guid lookup
//   catalog_performers.cpp  the performers that apply a record
//   catalog_attributes.cpp  attribute delete, copy, cut and paste
//   catalog_paste.cpp       element copy, cut and paste, drops
//   catalog_paste_menu.cpp  what the paste popup lists and what its choice pastes
//   catalog_queries.cpp     search prefill and the attribute numbers in use
//   catalog_formula_errors.cpp  formula errors, rename key, bracket colours
//   catalog_library.cpp     backup restore and library synchronisation
//   catalog_replace.cpp     the search-and-replace run
//   catalog_links.cpp       link rules and link insertion over link.h
//   catalog_materials.cpp   material operations and element delete
//   catalog_elements.cpp    adding elements and attributes, moving elements
#include "catalog/catalog_converters.h"
#include "catalog/catalog_files.h"
#include "catalog/clipboard_datas.h"
#include "catalog/hierarchy_items.h"
#include "catalog/history_records.h"
#include "foundation/main_datas.h"
#include "foundation/notice.h"
#include "platform/file_stamp.h"

#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class CatalogHub;
class Hierarchy;
class LoaderThread;
class QListWidgetItem;
class QStandardItem;
class QStandardItemModel;
class QWidget;
class TectoraDatas;
class WidgetPaste;

// Longest catalog name the host shows.
inline constexpr int catalog_name_max_length = 27;

// ---------------------------------------------------------------------------
// Paste and attribute types (catalog_paste.cpp, catalog_attributes.cpp).

// One target of an element paste.
struct PastePlacement {
    // The item that receives the pasted rows: the selected element (child),
    // its parent (sibling) or the model's invisible root.
    QStandardItem* qstandarditem_destination = nullptr;
    // The same as an index of the catalog model (invalid for the root), so a
    // destination that an earlier replacement took out is noticed.
    QPersistentModelIndex destination_index;
    bool destination_root = false;
    QString nom_parent;               // "Racine de la hiérarchie" for the root
    QStringList parent_ses_enfants;   // the destination's sub-element names, upper case
    QStandardItem* qs_actuel = nullptr;  // the selected element (the root when none)
    QString nom_actuel;
    int index_insertion = -1;  // row of the first pasted row
    int index_actuel = -1;     // row of the selected element
    bool update = false;       // existing elements of the pasted names are updated
    bool remplacer = false;    // ... or replaced
    bool ignorer = false;      // the placement is passed over
};

// Attribute number -> the three cells (value, option index, number) to paste,
// in clipboard order; a group gives one entry per member.
using AttributePasteMapping = QVector<QPair<QString, QList<QStandardItem*>>>;

// The source of an attribute cut: the item the attributes were cut from and,
// by number, what the paste needs to move each of them.
struct AttributeCutSource {
    QStandardItem* owner = nullptr;
    std::map<QString, AttributeCutData> datas;
};

// What a search-and-replace run did with one element.
enum class ReplaceOutcome { done, missing, changed, code_used };

class CatalogDatas : public QObject {
    Q_OBJECT
public:
    // ---------------------------------------------------------------------
    // Construction.

    // The controller of the main window: hub gives the tree view, the panel,
    // the buttons and the splash. The tree's expansions and collapses, and
    // data changes of every model a load installs, set the change flag.
    CatalogDatas(CatalogHub* hub, TectoraDatas* tectora, QObject* parent = nullptr);
    // A controller without main window: only the side-file operations work.
    explicit CatalogDatas(TectoraDatas* tectora, QObject* parent = nullptr);

    CatalogHub* hub = nullptr;
    TectoraDatas* tectora = nullptr;
    // The hub's tree view, or null.
    Hierarchy* hierarchy() const;

    // The open catalog and its side files; an empty catalog_path: none open.
    QString catalog_path;
    QString catalog_folder;
    QString catalog_name;
    QString catalog_settings_folder;
    QString catalog_setting_path_file;
    QString catalog_setting_display_file;

    // Whether the catalog has changes to save: an undo record made, undone
    // or redone since the last clean point (the end of a load, a save, a No
    // at the save question), or a change without record marked by
    // catalog_modif_manage. Undoing back to a save leaves it changed.
    bool change_made() const;

    // ---------------------------------------------------------------------
    // Side files and paths.

    // Takes folder and name from the catalog path, resolves (creating or
    // renaming older names when needed) the settings folder and the path and
    // display file names, and sets the six path fields. A folder that takes
    // no settings folder (a read-only one) gives the names that would be
    // there, nothing made: *side_files_kept is then false, with the system's
    // reason in *why when there is one. False, with a log line and the
    // fields unchanged, when not even those can be had.
    bool catalog_define_paths(const QString& catalog_path, bool* side_files_kept = nullptr, QString* why = nullptr);
    // Writes the path file of a catalog (user data folder and version only).
    // False with a log line when the settings folder or the file cannot be
    // had or the write fails.
    static bool catalog_create_path_file(const QString& catalog_folder, const QString& catalog_name,
                                         const QString& user_data_folder, const QString& version_name);
    // Chooses the host version and user data folder of a catalog being opened
    // from its path file and sets them on the host-data object
    // (catalog_user_path, user_attributes_xml_path, version_tectora_current);
    // the status bar is told. False, changing nothing, when no installed
    // version fits or its Std and Prj folders are unknown.
    bool catalog_load_path_file(const QString& path_file);
    // Whether somebody else has the catalog open (its lock file names another
    // user, or more than one). False when the catalog or the lock file is
    // missing or cannot be read.
    static bool catalog_is_locked(const QString& catalog_path);
    // Adds (lock) or removes this user's lock entry. Locking a catalog that
    // somebody else has open warns the user; the catalog still opens. False,
    // with a log line, when the catalog file is missing or the lock file could
    // not be written or deleted; a lock not written is told, with the reason.
    bool catalog_lock_file(const QString& catalog_path, bool lock);

    // ---------------------------------------------------------------------
    // Lifecycle.

    // Writes the path file, then the empty catalog with its display file, of
    // "<folder><name>.xml". False, after a log line or a message, when one of
    // them could not be written. The caller then opens it with catalog_load_start.
    bool catalog_create_new(const QString& folder, const QString& name, const QString& user_data_folder,
                            const QString& version_name);
    // Waits, the windows answering, for a conversion running on its thread;
    // title says what it does. False when the user cancelled it.
    using ConversionRunner = std::function<bool(LoaderThread& run, const QString& title)>;
    // Opens a catalog (loader word "xml") or converts a database into it.
    // The catalog's side files and host version are resolved first; a catalog
    // that cannot be resolved or read is not adopted: the open catalog stays
    // as it was, with its paths, lock entry, host data and undo stores, and
    // the user is told why. A conversion runs away from the application's
    // thread: runner shows it (without one the splash does, the call
    // waiting); one it cancels is not adopted either, without a message.
    // True when the catalog was opened.
    bool catalog_load_start(const QString& path, const QString& loader_word = loader_word_xml,
                            const QString& source_path = QString(), const ConversionRunner& runner = {});
    // Opens the open catalog again (another language, other host data, a
    // restored backup): it stays the one the next start opens, or not, as it was.
    bool catalog_reload();
    // Opens a catalog in place of the remembered one, which could not be
    // opened: the next start tries the remembered one again.
    bool catalog_load_in_place_of_remembered(const QString& path);
    // Whether the open catalog is the one the next start opens, remembered
    // as "path_catalog" of "app_setting".
    bool catalog_remembered() const { return m_remembered; }
    // The end of a load whose tree is installed: hides the splash, remembers
    // the catalog in "app_setting" (unless it stands in for the remembered
    // one) and the recent list, sets the title, empties both undo stores and
    // clears the change flag.
    void catalog_load_end();
    // Numbers the host data does not define: asks whether to delete them all
    // or to choose another host version or data folder. Nothing for none.
    void catalog_number_error_show(const QStringList& numbers);
    // Reading problems of a load. Nothing for none.
    void catalog_error_show(const QStringList& errors);
    // Before an action that would lose unsaved changes: true to go on, false
    // to stop. Asks to save when the catalog has changes; a save that did not
    // happen (refused at the lock question, or failed) gives false. A No
    // clears the changed state for good: a command that may leave the
    // catalog open asks through CatalogSaveQuestion instead.
    bool catalog_save_ask();
    // The save button: with exactly Ctrl or exactly Shift held, stores only
    // the main window's settings (true); otherwise stores them and saves the
    // catalog (the result of catalog_save_action).
    bool catalog_save();
    // Saves the open catalog after the lock question when somebody else has
    // it open, and after the question whether to replace a file that another
    // program changed since it was read or last saved here (Cancel by
    // default). True when the catalog file was written, its display file
    // written or not (the writer told the user); the change flag is cleared
    // only then. False when no catalog is open, the user declined or the
    // catalog was not written (the writer told the user).
    // A runner, given, runs the writing (which reads the tree and the host
    // data but changes neither) on a thread of its own and returns once it
    // is over, the windows answering meanwhile but taking no input.
    using WriteRunner = std::function<void(const std::function<void()>& write)>;
    bool catalog_save_action(const WriteRunner& runner = {});
    // Writes the tree's catalog, with the rows the view shows expanded and
    // selected, into the open catalog's files, or into path and display_path
    // (save as) when both are given, then tells the user what the writer
    // reported. True when the catalog file was written: a display file that
    // could not be written loses only what the view showed.
    bool catalog_write(const QString& path = QString(), const QString& display_path = QString(),
                       const WriteRunner& runner = {});
    // Why the open catalog cannot be saved as the catalog target, found
    // before anything is written: no catalog can be written there (a named
    // pipe, a folder, a link to anything but a regular file), or the open
    // catalog has no path file to copy and no host version and data folder
    // to make one from. An empty text when it can.
    Notice catalog_save_as_problem(const QString& target) const;
    // Saves the tree as the catalog target with its side files: the
    // target's settings folder (made, or renamed from its older name), its
    // path file (the open catalog's copied, or made from the version and
    // data folder in use; the previous one kept among its backups) and its
    // display file (the open catalog's copied), then the catalog and display
    // file written by catalog_write. The open catalog stays open on its own
    // files, its change flag as it was. False when the catalog was not
    // written: *problem says why, or is empty when the writer told the user
    // itself; the side files this call made where nothing stood are removed
    // again. Nothing is written when catalog_save_as_problem finds a reason.
    bool catalog_save_as_write(const QString& target, Notice* problem);

    // ---------------------------------------------------------------------
    // Clipboards: a copy and a cut clipboard per element code.

    ClipboardDatas clipboard_folder{folder_code};
    ClipboardDatas clipboard_folder_cut{folder_code};
    ClipboardDatas clipboard_material{material_code};
    ClipboardDatas clipboard_material_cut{material_code};
    ClipboardDatas clipboard_component{component_code};
    ClipboardDatas clipboard_component_cut{component_code};
    ClipboardDatas clipboard_link{link_code};
    ClipboardDatas clipboard_link_cut{link_code};
    ClipboardDatas clipboard_attribute{attribute_code};
    ClipboardDatas clipboard_attribute_cut{attribute_code};
    // Element code of the clipboard used last; empty when nothing was copied.
    QString clipboard_current;

    // Empties the ten clipboards and clipboard_current.
    void clipboard_clear_all();
    // Empties the five cut clipboards: their entries name rows of the tree
    // shown, which a load replaces.
    void clipboard_cut_clear_all();
    // (copy clipboard, cut clipboard) of an element code, both emptied first
    // with reset; (null, null) for any other code.
    QPair<ClipboardDatas*, ClipboardDatas*> get_clipboard(const QString& code, bool reset = false);

    // ---------------------------------------------------------------------
    // Undo and redo: recorders, stores and guid lookup.

    ActionsData undo_list;
    ActionsData redo_list;
    // Records of the library synchronisation under way; the library window
    // starts each run with an empty list.
    std::vector<LibraryData> library_synchro_list;

    // Recorders: each adds one record to the undo store, empties the redo
    // store and refreshes the undo buttons. Names use the item's element code
    // and text at the time of recording.
    // "Ajout <code> : <text>", or "Coller <code> : <text>" for a paste.
    void history_add_ele(const QStandardItem* item, bool paste = false);
    // "Supprimer <code> : <text>"; cells: the row's three cells, just taken out.
    void history_del_ele(const QStandardItem* parent, const QStandardItem* item, int row,
                         const QList<QStandardItem*>& cells);
    // "Déplacement : <text>"; the record moves the item back to row_before.
    void history_move_ele(const QStandardItem* item, int row_before, int row_after);
    // "Couper/Coller <code> : <text>": the pasted item (same guid) was cut
    // from the parent of guid_parent_original at row_original.
    void history_cut_ele(const QString& guid_parent_original, const QStandardItem* item, int row_original);
    // "Déplacement vers dossier: <name>".
    void history_move_materials(const QString& guid_parent, const QString& guid_material,
                                const QString& guid_new_folder, const QString& material_name);
    // "Changement icône : <text>", keeping the folder's icon (and its path)
    // from before the change.
    void history_change_icon(const QStandardItem* folder);
    // "[<parent name>] Ajouter : @<n>@" for one attribute, "[<parent name>]
    // Ajouter attribut : <group title>" for a group.
    void history_add_attribute(const QString& guid_parent, std::vector<AttributeData> attribute_data,
                               const QString& parent_name, const QString& number_text);
    // The same with "Supprimer" / "Supprimer attribut".
    void history_del_attribute(const QString& guid_parent, std::vector<AttributeData> attribute_data,
                               const QString& parent_name, const QString& number_text);
    // The same with "Couper" / "Couper attribut", named after the origin item.
    void history_cut_attribute(const QString& guid_parent_original, const QString& guid_parent_select,
                               std::vector<AttributeCutData> attribute_data, const QString& parent_name,
                               const QString& number_text);
    // "[<name>] modification : <last number>", or "[<name>] modification
    // attribut : <group title>"; the tooltip lists "before --> after" per
    // number ("Vide" for an empty value). False, recording nothing and
    // leaving the redo store, when an entry of changes does not hold exactly
    // two texts.
    bool history_modify_attribute(const QString& guid_parent, const QList<AttributeModifyData>& attribute_data,
                                  const QString& name, const AttributeChanges& changes,
                                  const QString& group_title = QString());
    // "Synchronisation", holding library_synchro_list (left empty); nothing
    // for an empty list.
    void history_library_synchro();

    // ---------------------------------------------------------------------
    // Search and replace (catalog_replace.cpp).

    // Writes value_new into each element (a Material or Component of the
    // tree): its own code for number "83", else the value and index of its
    // attribute row of that number. An element is left alone when it is gone
    // or lacks the row (missing), when its value is no longer value_search
    // (changed), or when a material would take a code that another material
    // bears, case ignored, codes written earlier in the run included
    // (code_used). Formulas get their check text again; a renamed material's
    // links and, for 207, the description cells follow. The whole run is one
    // undo record; the change flag is set even when nothing was written.
    // One outcome per element, in order.
    QList<ReplaceOutcome> replace_run(const QList<QPersistentModelIndex>& elements, const QString& number,
                                      const QString& value_search, const QString& value_new,
                                      const QString& value_index_new = QStringLiteral("-1"));

    // Moves a record applied by its performer to the end of the other store.
    // False, with a log line, when the identity is not in the store.
    bool undo_action_end(int action_id);
    bool redo_action_end(int action_id);
    // Empties the redo store and refreshes the redo buttons.
    void redo_clear();
    // Each pair of buttons is enabled exactly when its store is not empty.
    void undo_button_manage();
    void redo_button_manage();

    // The item of the tree model whose cell in column carries the guid: the
    // invisible root for the root's guid; otherwise searched below parent
    // (an index of the model or a proxy; invalid: the whole tree). Null, with
    // a log line, for a guid that is not a text, no hit or several hits.
    QStandardItem* guid_get_qs(const QVariant& guid, const QModelIndex& parent = QModelIndex(),
                               int column = col_cat_value) const;

    // Applies the record of that identity from the undo store (undo) or the
    // redo store, through the performer of its kind, which moves it to the
    // other store. False when the identity is not in the store or the
    // performer could not apply it (the record then stays where it was).
    bool history_pressed(int action_id, bool undo = true);

    // ---------------------------------------------------------------------
    // Attribute operations.

    // Takes one attribute row, or a whole group when number is the group's
    // first member ("141", "118", "231"), out of a material or component and
    // records it as one deletion. False when nothing was taken out.
    bool attribute_delete_action(QStandardItem* element, const QString& number);
    // Deletes every attribute of the catalog whose number the host data does
    // not define, one record each.
    void attribute_delete_unknown();

    // ---- Attribute delete, copy, cut and paste (catalog_attributes.cpp) ----
    // The attribute rows are the selected rows of the attributes panel; groups
    // (layer, filling, room) go as units under their titles.

    // Deletes the attributes selected in the panel from the one selected
    // material or component (83 and 207 are never deleted), one record per
    // attribute or group. False when nothing could be deleted.
    bool attribute_delete();
    void attribute_copy();
    void attribute_cut();
    // Fills the attribute clipboards from the panel selection of the first
    // selected element. A cut also fills the cut clipboard, except for 207
    // (a description is only ever copied) and for folders.
    void attribute_copy_search(bool cut = false);
    // The selected panel rows in row order.
    QList<QListWidgetItem*> get_attribute_selection_list() const;
    // The three cells of the element's attribute row of that number, cloned
    // with the same guids; empty when the element has no such row.
    QList<QStandardItem*> attribute_copy_action(const QStandardItem* element, const QString& number) const;
    // The live Attribute cells of those numbers; empty when the owner is not a
    // material or component or a number has no row.
    QList<QStandardItem*> attribute_get_original(const QStandardItem* owner, const QStringList& numbers) const;
    // Pastes the attribute clipboard (all entries, or the one of key and id).
    bool attribute_paste(const QString& key = QString(), const QString& id = QStringLiteral("0"));
    // Pastes an attribute clipboard onto the selected elements: existing
    // attributes are updated (after the question) and missing ones inserted at
    // their place, one record per attribute or group. The paste moves
    // attributes only for the controller's own clipboard with a pending cut
    // and one target; cut attributes pasted back onto their own element stay
    // as they are. True when the paste ran to its end.
    bool attribute_paste_action(ClipboardDatas* clipboard, const QString& key = QString(),
                                const QString& id = QStringLiteral("0"));
    // Asks once whether attributes the selection already holds are updated:
    // true to update, false to leave them, nothing when the paste stops.
    std::optional<bool> attribute_paste_update_asked(const QList<QStandardItem*>& selection,
                                                     const AttributePasteMapping& mapping);
    // Pastes the mapping onto one element, moving the cut attributes of
    // source; false when a cut attribute is no longer where it was.
    bool attribute_paste_into(QStandardItem* element, const AttributePasteMapping& mapping,
                              AttributeCutSource& source, bool update, bool is_cut);
    // Whether the attribute clipboard may be pasted onto the selected items.
    bool attribut_coller_recherche(const QList<QStandardItem*>& selection) const;
    // Adds the entry of that key and id to the mapping.
    void attributs_coller_datas(const ClipboardDatas* clipboard, const QString& key, AttributePasteMapping& mapping,
                                const QString& id = QStringLiteral("0")) const;
    // Gives the element's description cell the text and, for a material, the
    // links to it. False when a piece is missing.
    bool attributs_update_description(QStandardItem* element, const QString& text);
    // The cut source of the attribute cut clipboard; (null, empty) on any inconsistency.
    AttributeCutSource attribute_get_cut_datas() const;
    // The number and cut data of one cut cell of owner, or nothing.
    std::optional<std::pair<QString, AttributeCutData>> attribute_get_cut_infos(const QStandardItem* owner,
                                                                                QStandardItem* cell) const;

    // ---- Element copy, cut and paste (catalog_paste.cpp) ----

    // Fills the clipboards of the selected elements' codes (a cut fills the
    // copy and the cut clipboard; nothing leaves the tree until the paste).
    void catalog_copy_action(bool cut = false);
    // The three cells of that row cloned with the same guids, the first with
    // its subtree; empty when a cell is missing.
    QList<QStandardItem*> catalog_copy_search_column(const QStandardItem* parent, int row) const;
    // Pastes the whole clipboard of a code, then completes a cut.
    void catalog_paste(const QString& code);
    // Pastes the entries of a clipboard (all, or the one of title and id) at
    // the selection after the children, location and existing-element
    // questions. True when the paste ran to its end; false when abandoned or
    // without a target; nothing when it stopped on a failed element (a cut is
    // then completed for what was pasted) or the cut clipboard is missing.
    // A cut pasted at several places is pasted as a copy.
    std::optional<bool> hierarchie_coller_datas(ClipboardDatas* copy, ClipboardDatas* cut,
                                                const QString& title = QString(),
                                                const QString& id = QStringLiteral("0"));
    // Whether a cut is still pasted as a move: false when it goes as a copy
    // (several places, a source gone, one cut element inside another),
    // nothing when an element would go into itself.
    std::optional<bool> paste_cut_check(ClipboardDatas* cut, const QList<ClipboardDatas::Payload>& valid,
                                        const QStandardItem* destination, bool several_places);
    // The targets of the links the paste would bring (link entries, and the
    // links below the entries whose sub-elements go along) that are neither
    // a material of this catalog nor pasted with them, in order, each once.
    QStringList paste_missing_link_targets(const QList<ClipboardDatas::Payload>& valid,
                                           const QList<QStandardItem*>& children) const;
    // Pastes the rows at each placement, replacing where asked; false when
    // a row could not be pasted (what was pasted stays).
    bool paste_at_placements(const QList<PastePlacement>& placements, const QList<ClipboardDatas::Payload>& valid,
                             const QList<QStandardItem*>& children, bool is_cut, ClipboardDatas* cut,
                             QList<QStandardItem*>& pasted);
    // Takes the sources of the pasted cut entries out of the tree and empties
    // the cut clipboard.
    void hierarchie_couper_coller_action(ClipboardDatas* cut);
    // The element cells whose sub-elements go along (children question);
    // nothing when the user cancelled.
    std::optional<QList<QStandardItem*>> recherche_enfants(const QList<ClipboardDatas::Payload>& entries);
    // The placements at the selection for an element code (location
    // question); empty when none or cancelled.
    QList<PastePlacement> recherche_localisation(const QString& code, const QStringList& upper_names,
                                                 int entry_count = -1);
    // The placements with their update, replace and ignore flags set
    // (existing-element question); empty when cancelled.
    QList<PastePlacement> recherche_existant(QList<PastePlacement> placements, const QString& title,
                                             const QStringList& upper_names);
    // Pastes one entry into destination (created at insertion_row, or updated
    // when it exists under its exact name) and, with children, its
    // sub-elements. -1 on failure, else the row of the pasted or updated element.
    int coller_update(QStandardItem* destination, const QList<QStandardItem*>& cells, int insertion_row,
                      int current_row, bool with_children, bool cut = false, bool update = false, bool start = false);
    // Creates one element (without sub-elements) from entry cells; null when
    // refused (a link closing a loop) or malformed.
    QStandardItem* coller_creation(QStandardItem* destination, int insertion_row, const QList<QStandardItem*>& cells,
                                   bool cut, bool start = false);
    // Updates the existing element at row of destination from the entry (its
    // attribute values, missing attribute rows, its description), recording
    // the changes. False when the names differ.
    bool update_with(QStandardItem* destination, int row, const QList<QStandardItem*>& cells);
    // Makes a copied material's name unique in the catalog and registers it.
    void coller_gestion_nom_ouvrage(QStandardItem* element);
    // The row of destination's first child named exactly so; default_row when none.
    static int recherche_index_valeur(const QStandardItem* destination, const QString& name, int default_row);

    // ---- Paste choices (catalog_paste_menu.cpp) ----
    // One rule for the paste popup and the paste entries of the context menus.

    // The clipboards that can be pasted at the selection, in this order:
    // "Folder", "Material", "Component" and "Link" when the current element
    // accepts the code (only "Folder" with nothing selected) and its copy
    // clipboard has entries, then "Attribute" when attribut_coller_recherche
    // allows it and, on a current folder, some key holds the description 207.
    QStringList paste_menu_codes();
    // Empties the popup and lists those clipboards, a type row and its entry
    // rows each; false when nothing is listed.
    bool paste_menu_fill(WidgetPaste& popup);
    // A choice of the popup or of a paste submenu: the entry of that key and
    // id, or the whole clipboard for the type's label (WidgetPaste::type_label);
    // anything else pastes nothing, with a log line. After a paste that ran to
    // its end the code becomes clipboard_current and a cut is completed. True
    // when a paste ran to its end (the caller then rebuilds the attributes panel).
    bool paste_menu_choice(const QString& text, const QString& code, const QString& id = QStringLiteral("0"));

    // ---- Selection text and attribute-number queries (catalog_queries.cpp) ----

    // The text a search starts with: the selected text of the focused field of
    // the attributes panel, or the selected element's name; empty unless one
    // row is selected in the tree.
    QString search_current_selection_text();
    // The same for a given focus widget.
    QString search_current_selection_text(QWidget* focus);
    // The selected (else whole) text of a line edit, combo box or plain-text
    // edit; the fallback when empty or for other widgets.
    static QString search_selected_text(QWidget* widget, const QString& fallback);
    // The attribute numbers used in the catalog (groups as their first
    // number, without 83 and 207), in the order of the attributes panel.
    QStringList get_attributes_list() const;

    // ---- Formula errors, rename and highlighter toggle (catalog_formula_errors.cpp) ----

    // During the formula-error search: selects the first item with an error
    // and puts the cursor into its formula field; ends the search when none is left.
    void select_first_formula_error();
    // Indexes (of the catalog model) of the attribute cells with the same
    // number and exactly the same text as cell, cell included.
    QModelIndexList formula_find_similar(const QStandardItem* cell) const;
    // Offers to correct every other cell holding the same wrong formula under
    // the same number, one record per cell. False when it stopped before.
    bool formula_correct(QStandardItem* cell, const QString& number, const QString& new_formula);
    // F2: selects the name of the selected item in the attributes panel.
    void renommer_item();
    // Switches bracket colouring of formula fields and tells them.
    void change_highlighter();

    // ---- Backup restore and library synchronisation (catalog_library.cpp) ----

    // Puts the catalog backup of an index ("00" newest) in place of the
    // catalog, and the display backup of that index in place of the display
    // file when both were written within 10 seconds, then reloads. Restoring
    // the same index again undoes it. An empty text on success; else an error
    // text, with every rename of a failed swap undone (a failed display swap
    // leaves the restored catalog loaded).
    QString backup_restore_action(const QString& backup_path, const QString& index);
    // Sets an attribute of every catalog item of that kind and exact title
    // (created when missing and creation is allowed); each change goes into
    // library_synchro_list. Returns the number of items changed.
    int library_synchro(const QString& code, const QString& number, const QString& value,
                        const QString& index_value, const QString& item_type, bool creation);
    // Ends a synchronisation run: change flag, panel refreshed.
    void library_synchro_end();
    // The rename used by backup restores; empty restores platform::rename_own_file.
    using FileRenamer = std::function<bool(const QString& from, const QString& to)>;
    static void set_backup_restore_renamer(FileRenamer renamer);
    // ---------------------------------------------------------------------
    // Links between materials (catalog_links.cpp), on the tree's model.

    // Adds material and every material from which it can be reached through
    // links to forbidden: a link from material to any of them would close a
    // loop. ignored_link is passed over while the holders of links to
    // ignored_name are looked up. False when there is no tree model or the
    // name occurs nowhere in the tree.
    bool link_get_forbidden_list(const QString& material, QSet<QString>& forbidden,
                                 const QStandardItem* ignored_link = nullptr,
                                 const QString& ignored_name = QString()) const;
    // Appends under parent (a cell of a two-column display model) the
    // components of material and, nested, the materials its links reach;
    // chain holds the names on the path followed. False for a loop or a
    // material that cannot be found.
    bool link_get_structure(const QString& material, QStandardItem* parent, QSet<QString>& chain) const;
    // Gives every Link cell named old_name exactly the text new_name; the
    // number of links renamed.
    int link_refresh_code(const QString& old_name, const QString& new_name);
    // Whether a link from holder to target must be refused: it would close a
    // loop, or holder is found nowhere.
    bool link_closes_loop(const QString& holder, const QString& target) const;
    // Inserts one link row per [material name, description] pair into each
    // material that the selection designates (a selected material, or the
    // material holding a selected component or link; each material once).
    // A target that would close a loop for a destination is refused for that
    // destination alone. Each link is registered in the shared name lists,
    // its target's look refreshed and the add recorded; the last link is
    // selected. The links inserted, in order; empty when none could be.
    QList<QStandardItem*> link_add_action(const QList<QStringList>& pairs);

    // ---------------------------------------------------------------------
    // Material operations and element delete (catalog_materials.cpp). The
    // four shared name lists and the link-target looks follow every material,
    // link and folder that comes into or leaves the tree.

    // View indexes (the tree's second proxy) of the materials named exactly
    // name that the view shows; empty for an empty name or none shown.
    QModelIndexList get_qm_filter_by_material_name(const QString& name) const;
    // The first material named exactly name, or null.
    QStandardItem* get_qs_by_material_name(const QString& name) const;
    // End an active search, then select the material (or the component of
    // the material). False, after a warning, when it is not found or not shown.
    bool goto_material(const QString& name);
    bool goto_component(const QString& material_name, const QString& component_name);
    // The first material of that name takes its link count from link_list.
    void material_refresh_look(const QString& name);
    // Every material of that name takes its link count from link_list.
    void material_update_link_number(const QString& name);
    // A material renamed from old_name to new_name (the caller renames the
    // item): the links and the name lists follow. False when the names are equal.
    bool material_code_renamed(const QString& old_name, const QString& new_name);
    // The description cells of the links to the material take description.
    // The number of links updated.
    int material_desc_changed(const QString& name, const QString& description);
    // Registers in the name lists an element just put back into the tree.
    // False for a cell that is no element, or a link outside a material.
    bool material_add(QStandardItem* item);
    // Components and links may always go; a folder or material only when no
    // material it holds or is is a link target.
    bool material_is_deletable(const QStandardItem* item) const;
    // Checks and unregisters the names of an element about to leave the
    // tree. False, with nothing changed, when it may not be deleted.
    bool material_delete(QStandardItem* item);
    // Moves the materials of the folder of the selected materials (sorted by
    // name) into a new folder named after the first. False without selection.
    bool material_to_new_folder();
    // For each folder holding one of the materials, moves all its materials
    // into a new folder at its end, named and described after the first of
    // them that the list names. Every item is checked first: any item that is
    // not a material inside a folder gives false with nothing changed. Without
    // guid the move is recorded; with one (redo) the new folder takes it and
    // nothing is recorded. The new folders are selected.
    bool material_to_new_folder_action(const QList<QStandardItem*>& materials, const QString& guid = QString());
    // The delete command of the tree: deletes the selected elements, last
    // first, asking before an element with sub-elements goes, refusing link
    // targets, one record per element, then selects a neighbour.
    void catalog_delete();

    // ---------------------------------------------------------------------
    // Adding and moving (catalog_elements.cpp).

    // Adds elements of a type (folder_code, material_code or component_code;
    // empty: material_code) at the selection, one per entry of titles, each
    // [title] or [title, description]. An empty title takes the type's name
    // ("Dossier", "Ouvrage", "Composant") and every title is made unique
    // among the destination's elements (a material's in the whole catalog);
    // a material or component without description takes its title. Without
    // selection only folders are added, at the end of the top level. Where a
    // selected element offers two places the location question is asked;
    // Cancel stops there and keeps what was added. Each new material or
    // component gets the attribute rows of numbers. Each add is recorded and
    // the last element is selected. The elements added, in order.
    QList<QStandardItem*> element_add(const QList<QStringList>& titles, const QString& type = QString(),
                                      const QStringList& numbers = QStringList());
    // Adds the attribute rows of the numbers each selected material and
    // component lacks, at their place, with the defaults of the room group
    // and of the lists 232, 233 and 235; one record per attribute, or per
    // group (layer, filling, room) for its members.
    void attributes_add(const QStringList& numbers);
    // Moves the selected elements one row up (or down) among the element rows
    // of their parent, or with edge to the first (last) of them, keeping
    // their order; one record per moved element; they stay selected.
    void elements_move(bool up, bool edge);

public Q_SLOTS:
    // Marks the catalog changed, for what makes no undo record: the
    // expansion and selection the display file keeps, data changes of the
    // tree's model, and writes such as a library synchronisation's end.
    void catalog_modif_manage();

Q_SIGNALS:
    // A text for the main window's status bar ("Tectora <version> -- <folder>").
    void statusbar_message(const QString& text);
    // Formula colouring switched.
    void formula_color_change_signal();
    // The text size of formula editors changed.
    void formula_size_change_signal(int size);
    // A catalog is being opened: the library window resets its tabs.
    void close_library_signal();

private:
    friend class CatalogSaveQuestion;
    friend class CatalogShownAsLoaded;
    friend struct CatalogChangeTestAccess;

    // ---- Changed state (catalog_manage.cpp) ----
    // Where the catalog stands against its last clean point.
    struct ChangeState {
        quint64 clean_revision = 0;  // m_history_revision at the clean point
        bool marked = false;         // a change without record since then
    };
    // Moves with every record made, undone or redone, never back, so that an
    // undo back to a save still counts as a change, as the tree did change.
    quint64 m_history_revision = 0;
    ChangeState m_change;
    // Counts the clean points, so a scope knows whether one came meanwhile.
    quint64 m_clean_points = 0;
    // The last save question was answered No.
    bool m_save_declined = false;
    // The catalog as it is now counts as saved.
    void change_clear();
    // A record was made: empties the redo store, refreshes the undo buttons
    // and moves the history past the clean point.
    void history_recorded();

    // The open catalog's file as it was last read or written: a save asks
    // before replacing a file that another program changed since.
    platform::FileStamp m_catalog_stamp;
    // False when the catalog's file was replaced since it was read and the
    // user chose not to write over it.
    bool catalog_replace_asked();
    // The open catalog's paths, as its load resolved them.
    CatalogSidePaths m_paths;
    // Whether the open catalog is the remembered one, and what the load
    // under way makes of the catalog it opens.
    enum class LoadMemory { remembered, as_before, in_place_of_remembered };
    bool m_remembered = true;
    LoadMemory m_load_memory = LoadMemory::remembered;
    bool catalog_load_remembering(const QString& path, LoadMemory memory);
    // The steps of catalog_load_start after its paths are defined.
    struct LoadBefore;
    struct LoadRun;
    // The catalog file can be read (and is preloaded), or the converter of
    // the loader word exists; false after telling the user why not.
    bool load_source_check(const QString& path, const QString& loader_word, const QString& source_path,
                           LoadRun& run);
    // Runs the reader or the converter; run.read tells whether its tree can be adopted.
    void load_run(LoadRun& run, const CatalogSidePaths& paths, const QString& loader_word,
                  const QString& source_path, const QString& work, const ConversionRunner& runner);
    // Gives the open catalog back what a load that is not adopted changed.
    void load_undo(const LoadBefore& before, const CatalogSidePaths& paths, bool same_catalog);
    // Makes the loaded tree the open catalog's (its paths already are).
    void load_adopt(LoadRun& run);
    // The catalog's paths and its side files' become these.
    void adopt_paths(const CatalogSidePaths& paths);
    // Tells once what the load goes without: a settings folder, side files
    // left as they are, a lock file that could not be written (lock_why).
    void load_side_files_tell(bool side_files_kept, const QString& side_files_why, const QStringList& side_files_left,
                              const QString& lock_why);
    // Adds or removes this user's lock entry in the catalog's lock file,
    // warning when somebody else holds it. *why, when given, gets
    // "<lock file> : <reason>" when the file could not be written.
    bool catalog_lock_paths(const CatalogSidePaths& paths, bool lock, QString* why = nullptr);
    void lock_warning();
    // Tells that the lock file could not be written, and why (nothing for an
    // empty why, or for a link or a special file in its place, which the
    // opening names).
    void lock_not_written(const QString& lock_file, const QString& why);
    // Makes a host version and user data folder the host data's current ones.
    void set_host_paths(const QString& version, const QString& user_path);
    void show_user_path();
    void loading_show(const QString& title);
    void loading_hide();
    void catalog_name_warnings(const QString& name);
    // Switches the formula-error search off (its button then ends it).
    void formula_error_search_end();
    void set_buttons(bool undo, bool enabled);
    // The performer of a record's kind (undo: the undo direction).
    bool history_perform(const ActionDict::Record& record, bool undo);

    // ---- Paste state (catalog_paste.cpp) ----
    // The sources of the cut being pasted, found before the paste gives their
    // guids a second holder.
    struct PendingCut {
        QPersistentModelIndex parent;  // invalid: the invisible root
        QPersistentModelIndex source;
        QStandardItem* source_item = nullptr;
        QString guid;
        bool pasted = false;
    };
    std::vector<PendingCut> m_pending_cut;
    const ClipboardDatas* m_pending_cut_clipboard = nullptr;
    void pending_cut_prepare(const ClipboardDatas* cut);
    // Takes out the sources of the pasted entries; the rest stay.
    void pending_cut_complete();
    // Connects the tree's drops to coller_update.
    void paste_connect_drops();
    // The destination's sub-element names (upper-cased with upper).
    static QStringList sub_element_names(const QStandardItem* item, bool upper);
    // Records the attribute changes and insertions of an update.
    void update_with_record(QStandardItem* element, const QList<AttributeModifyData>& modified,
                            const AttributeChanges& changes, std::vector<AttributeData> added,
                            const QStringList& added_numbers);
    // ---- Adding and moving (catalog_elements.cpp) ----
    QList<QStandardItem*> root_folders_add(const QList<QStringList>& titles);
    // Where a new element of the type goes for a selected element: (null, 0)
    // when nowhere, nothing when the location question was cancelled.
    std::optional<ItemPlace> element_add_place(MyQstandardItem* selected, const QString& type, int count);
    // The cells of a new element, its name registered when it is a material.
    QList<QStandardItem*> element_cells(const QString& type, const QString& title, const QString& description,
                                        const QStringList& numbers);
    // The value a new attribute row of that number starts with.
    QString attribute_add_value(const QString& number, const TextTable& room) const;
    void elements_move_up(QStandardItem* parent, QList<QStandardItem*> items, int first, bool edge,
                          QList<QStandardItem*>& selection);
    void elements_move_down(QStandardItem* parent, QList<QStandardItem*> items, int first, int movable, bool edge,
                            QList<QStandardItem*>& selection);

    // ---------------------------------------------------------------------
    // Material operations and performers: shared helpers.

    QStandardItemModel* cat_model() const;
    // Selects one item with scrolling (null or the root: nothing).
    void select_item(QStandardItem* item, bool expand);
    // After a row of parent went: selects the row now at row, kept within the
    // sub-element rows, or parent itself when it has none left. For the
    // root, root_rows tells whether its rows may be selected.
    void select_neighbour(QStandardItem* parent, int row, bool expand, bool root_rows);
    // Moves every material row of parent_folder into the folder of
    // folder_cells (after its attribute rows, in order) and appends that
    // folder row to parent_folder. The new folder.
    QStandardItem* move_materials_into(QStandardItem* parent_folder, const QList<QStandardItem*>& folder_cells);

    // ---------------------------------------------------------------------
    // Undo and redo performers (catalog_performers.cpp). Each returns
    // whether the record was applied and moved to the other store.

    // The last step of every performer: moves the record to the other store.
    bool action_end(int action_id, bool undo);
    // Takes an added (or put back) element row out of the tree.
    bool action_add_ele(const ActionDict::Record& record, bool undo);
    // Puts a deleted (or taken out) element row back.
    bool action_del_ele(const ActionDict::Record& record, bool undo);
    bool action_move_ele(const ActionDict::Record& record, bool undo);
    bool action_cut_ele(const ActionDict::Record& record, bool undo);
    bool action_move_material(const ActionDict::Record& record, bool undo);
    bool action_change_icon(const ActionDict::Record& record, bool undo);
    // Takes added (or put back) attribute rows out, in list order.
    bool action_add_attribute(const ActionDict::Record& record, bool undo);
    // Puts attribute rows back, in the reverse of the order they went out.
    bool action_del_attribute(const ActionDict::Record& record, bool undo);
    bool action_modify_attribute(const ActionDict::Record& record, bool undo);
    bool action_cut_attribute(const ActionDict::Record& record, bool undo);
    bool action_library_synchro(const ActionDict::Record& record, bool undo);
    bool action_replace(const ActionDict::Record& record, bool undo);
    // Swaps the record's values with the tree's (items: the record's
    // elements, in its order; checked by the caller).
    void replace_apply(ActionReplace& record, const std::vector<QStandardItem*>& items, bool undo);
};

// The save question asked before a command that may replace the open
// catalog. Answered No, the catalog's changes count as dropped while the
// object lives; when it ends with no load or save having come meanwhile (the
// command stopped, or left the catalog open), they count again.
class CatalogSaveQuestion {
public:
    // Asks catalog_save_ask; a null catalog asks nothing.
    explicit CatalogSaveQuestion(CatalogDatas* catalog);
    ~CatalogSaveQuestion();
    CatalogSaveQuestion(const CatalogSaveQuestion&) = delete;
    CatalogSaveQuestion& operator=(const CatalogSaveQuestion&) = delete;
    // False when the command must stop: Cancel, or a save that did not happen.
    bool go_on() const { return m_go_on; }

private:
    QPointer<CatalogDatas> m_catalog;
    bool m_go_on = true;
    bool m_declined = false;
    CatalogDatas::ChangeState m_before;
    quint64 m_clean_point = 0;
};

// The main window's start-up showing the catalog a load left (its panel,
// buttons and restored expansion): no change of the user's, so a catalog
// unchanged when the object is made is unchanged when it ends.
class CatalogShownAsLoaded {
public:
    explicit CatalogShownAsLoaded(CatalogDatas* catalog);
    ~CatalogShownAsLoaded();
    CatalogShownAsLoaded(const CatalogShownAsLoaded&) = delete;
    CatalogShownAsLoaded& operator=(const CatalogShownAsLoaded&) = delete;

private:
    QPointer<CatalogDatas> m_catalog;
    bool m_changed_before = false;
};
