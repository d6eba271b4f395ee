#pragma once
// The attributes panel: the list beside the catalog tree that shows the
// attributes of the selected items, one editor per row. It is rebuilt whole
// from the tree items on every selection change, sort change and attribute
// add or paste; the editors write into the tree items, so nothing is kept
// from one build to the next.
#include "attributes/attributes_hub.h"
#include "host/attribute_datas.h"

#include <QListWidget>
#include <QMap>
#include <QModelIndex>
#include <QPointer>

#include <memory>

class AttributesDetailLoader;
class CatalogDatas;
class ChoicesWidget;
class Hierarchy;
class QStandardItem;
class TectoraDatas;

// One attribute of the selected material or component, or one attribute group.
struct AttributeEntry {
    QString attrib_number;  // for a group, its first member
    QString attrib_name;
    int attribute_index = -1;  // row under the element
    QStandardItem* qs_val = nullptr;
    QStandardItem* qs_index = nullptr;
    // A group: member number -> row under the element.
    QMap<QString, int> group_rows;
    QString group_kind;  // type_layer, type_fill, type_room; empty for one attribute
};

class AttributesDetail : public QListWidget {
    Q_OBJECT
public:
    // hub null: a default hub that keeps the sort state itself.
    AttributesDetail(CatalogDatas* catalog, Hierarchy* hierarchy, TectoraDatas* tectora,
                     AttributesPanelHub* hub = nullptr, QWidget* parent = nullptr);
    ~AttributesDetail() override;

    CatalogDatas* catalog = nullptr;
    Hierarchy* hierarchy = nullptr;
    TectoraDatas* tectora = nullptr;
    AttributesPanelHub* hub = nullptr;
    AttributesDetailLoader* attributes_detail_loader = nullptr;
    // The attribute-set chooser; its answer goes to the host data.
    ChoicesWidget* choices_widget = nullptr;


    // Rebuilds the panel from the tree selection.
    void hierarchie_selection_change();
    // Empties the panel and deletes its editors at once: a deferred deletion
    // would leave them following the host lists while a reload refills them,
    // writing what those lists then show into the tree.
    void release_editors();
    // Adds the row of one attribute of the element at qm_parent (an index of
    // the catalog model); nothing, with a log line, for a malformed entry.
    void attribute_load_list(const AttributeEntry& current_datas, const QModelIndex& qm_parent);
    // Sets the sort state and rebuilds; a custom order that cannot be loaded
    // falls back to the order and column given.
    void attributes_order_changed(int attributes_order = 0, int attributes_order_col = 0,
                                  bool attributes_order_custom = false);
    // Loads the order of the other attributes and the custom list into the
    // sort state; false when either is missing.
    bool attributes_order_custom_load();
    // Closes the formula editor, then opens the order window.
    void attributes_order_custom_clicked();

private:
    // The attribute rows of a material or component, ordered for display.
    QList<AttributeEntry> ordered_entries(QStandardItem* element, QStandardItem** qs_207);
    void rebuild();
    // Ends a rebuild that stopped early: the formula editor's row has gone.
    void stop_early(const QString& formula_number, bool buttons = true);

    bool m_rebuilding = false;
    bool m_rebuild_again = false;

    std::unique_ptr<AttributesPanelHub> m_own_hub;
};
