#pragma once
// Makes the rows of the attributes panel: one method per row kind appends a
// list item, tags it with the row kind (user role + 1) and the attribute
// number (user role + 2), builds the row's editor, wires its signals to the
// catalog controller, sets the row height and places the editor. As event
// filter of the editors' fields it makes a press in an editor select its row.
//
// Row kinds whose editor is not built yet show the stored value read-only
// (AttributeStoredValue); switching a kind on means building its editor in
// the one method of that kind: the tags, the event filter (watched_widgets),
// the change signal and the row height (row_height) are wired here for every
// AttributeEditor.
//
// Group rows come from the group editor factory installed in group_editors;
// without one, or for a group it has no editor for, the row is read-only.
#include "attributes/group_editor_factory.h"
#include "host/attribute_datas.h"

#include <QMap>
#include <QModelIndex>
#include <QStringList>
#include <QWidget>

#include <memory>

class AttributeEditor;
class AttributesDetail;
class AttributesPanelHub;
class CatalogDatas;
class Hierarchy;
class QListWidget;
class QListWidgetItem;
class QStandardItem;
class QStandardItemModel;
class TectoraDatas;

class AttributesDetailLoader : public QWidget {
    Q_OBJECT
public:
    AttributesDetailLoader(AttributesDetail* panel, CatalogDatas* catalog, Hierarchy* hierarchy,
                           TectoraDatas* tectora, AttributesPanelHub* hub);

    AttributesDetail* panel = nullptr;
    CatalogDatas* catalog = nullptr;
    Hierarchy* hierarchy = nullptr;
    TectoraDatas* tectora = nullptr;
    QListWidget* liste_details = nullptr;
    AttributesPanelHub* hub = nullptr;
    // Makes the group rows; set once by the program (install_group_editors).
    std::unique_ptr<GroupEditorFactory> group_editors;

    // Folder name row; with a selection list, the icon row of several folders.
    void add_name(QStandardItem* qs_value, const QList<QStandardItem*>& qs_selection_list = {});
    // Link row: the link at current_row under parent_index (an index of the
    // catalog model) and the linked material's structure (the row takes it over).
    void ajouter_lien(const QModelIndex& parent_index, int current_row, QStandardItemModel* link_model);
    void add_code(QStandardItem* qs_value, const QStringList& forbidden_names_list, const AttributeDatas& attribute_obj,
                  bool material_linked = false);
    void add_lineedit(QStandardItem* qs_value, const AttributeDatas& attribute_obj, bool is_material = false);
    // qm_parent: the element's index in the catalog model; qs_desc: the
    // element's description cell for 207, else null.
    void add_lineedit_str(const QModelIndex& qm_parent, QStandardItem* qs_value, QStandardItem* qs_desc,
                          const AttributeDatas& attribute_obj, bool is_material = false);
    void add_formula(QStandardItem* qs_val, const AttributeDatas& attribute_obj);
    void add_combobox(QStandardItem* qs_value, QStandardItem* qs_index, const AttributeDatas& attribute_obj);
    void ajouter_checkbox(QStandardItem* qs_val, const AttributeDatas& attribute_obj);
    void add_date(QStandardItem* qs_value, const AttributeDatas& attribute_obj);
    void add_surface(QStandardItem* qs_val, const AttributeDatas& attribute_obj);
    // Group rows: the element and member number -> the member's row under it.
    void add_layer(QStandardItem* qs_val, const QMap<QString, int>& datas_index_row);
    void add_filling(QStandardItem* qs_val, const QMap<QString, int>& datas_index_row);
    void add_room(QStandardItem* qs_val, const QMap<QString, int>& datas_index_row);
    // attribute_obj may be null.
    void add_unknown(const AttributeDatas* attribute_obj, const QString& value);
    void add_title(const QString& title);

    // The editor placed in a panel row, or null.
    AttributeEditor* row_editor(int row) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // The panel's width changed (splitter moved, window resized); the main
    // window connects its signals here and the wrapping editors follow.
    void adjust_width_signal();

private:
    QListWidgetItem* new_row(const QString& kind, bool selectable = true);
    // Tags, event filter, change signal, size hint; then places the editor.
    void place(QListWidgetItem* item, AttributeEditor* editor, const QString& number);
    void add_group(QStandardItem* qs_val, const QMap<QString, int>& datas_index_row, const QString& kind,
                   const QStringList& members);
};
