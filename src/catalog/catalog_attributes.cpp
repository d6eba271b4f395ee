// Attribute operations of the controller on the rows of materials and
// components, each recorded for undo.
#include "catalog/catalog_hub.h"
#include "catalog/catalog_manage.h"
#include "catalog/hierarchy.h"
#include "catalog/hierarchy_items.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QStandardItemModel>

namespace {

void log_attributes(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_attributes"), QStringLiteral("CatalogDatas"), where, text});
}

// Accepts null and answers false, so a parent or owner can be passed here unchecked.
bool is_material_or_component(const QStandardItem* item)
{
    return item && (item->type() == MyQstandardItem::MaterialType || item->type() == MyQstandardItem::ComponentType);
}

// Every Attribute cell marked unknown, below item, at any depth.
void collect_unknown(const QStandardItem* item, QList<QStandardItem*>& cells)
{
    const int rows = item->rowCount();
    for (int row = 0; row < rows; ++row) {
        QStandardItem* cell = item->child(row, col_cat_value);
        if (!cell)
            continue;
        // A cell marked unknown is collected and not searched further. Another cell is entered
        // only when it has children, so the search goes down through the value column alone.
        if (cell->type() == MyQstandardItem::AttributeType && cell->data(user_unknown).toString() == type_unknown)
            cells.append(cell);
        else if (cell->hasChildren())
            collect_unknown(cell, cells);
    }
}

}  // namespace

// Takes the rows out of the element without deleting their items: they go to the undo history with
// their guid and row. A whole group goes only when number is its first member; the number of
// another member takes that one row. False means that nothing was removed or recorded.
bool CatalogDatas::attribute_delete_action(QStandardItem* element, const QString& number)
{
    if (!is_material_or_component(element)) {
        log_attributes(QStringLiteral("attribute_delete_action"), QStringLiteral("error : not a material or component"));
        return false;
    }
    // A group goes as one whole, named by its title.
    QStringList members{number};
    QString title = QStringLiteral("@") + number + QStringLiteral("@");
    if (number == attribute_val_default_layer_first) {
        members = attribute_val_default_layer.keys();
        title = QCoreApplication::translate("CatalogDatas", "Groupe Layer");
    } else if (number == attribute_val_default_fill_first) {
        members = attribute_val_default_fill.keys();
        title = QCoreApplication::translate("CatalogDatas", "Groupe Remplissage");
    } else if (number == attribute_val_default_room_first) {
        members = attribute_val_default_room().keys();
        title = QCoreApplication::translate("CatalogDatas", "Groupe Pièce");
    }

    auto* owner = static_cast<MyQstandardItem*>(element);
    std::vector<AttributeData> removed;
    // Each row is noted as it stands once the earlier members have gone: three members at rows 4,
    // 5 and 6 are all recorded at row 4. Only inserting them again from last to first restores
    // their order. The first member not found ends the loop, and what was taken before it is still
    // recorded.
    for (const QString& member : qAsConst(members)) {
        const QList<QStandardItem*> line = owner->get_attribute_line_by_number(member);
        if (line.isEmpty() || line.first()->type() != MyQstandardItem::AttributeType)
            break;
        // Row and guid are read before takeRow, because an item taken out of its parent no longer
        // knows its row.
        const int row = line.first()->row();
        const QString guid = line.first()->data(user_guid).toString();
        removed.emplace_back(guid, row, element->takeRow(row));
    }
    if (removed.empty())
        return false;
    history_del_attribute(element->data(user_guid).toString(), std::move(removed), element->text(), title);
    change_made = true;
    return true;
}

void CatalogDatas::attribute_delete_unknown()
{
    const Hierarchy* tree = hierarchy();
    QStandardItemModel* model = tree ? tree->cat_model() : nullptr;
    if (!model)
        return;
    // Everything is found before the first row goes.
    QList<QStandardItem*> cells;
    collect_unknown(model->invisibleRootItem(), cells);
    // Owner and number are kept instead of row numbers, since each removal moves the rows below it
    // up.
    QList<QPair<QStandardItem*, QString>> targets;
    for (QStandardItem* cell : qAsConst(cells)) {
        QStandardItem* owner = cell->parent();
        const QStandardItem* number_cell = owner ? owner->child(cell->row(), col_cat_number) : nullptr;
        if (is_material_or_component(owner) && number_cell)
            targets.append({owner, number_cell->text()});
    }
    // Each target goes through its own call and so gets its own undo entry.
    for (const auto& target : qAsConst(targets))
        attribute_delete_action(target.first, target.second);
}
