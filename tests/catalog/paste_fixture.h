#pragma once
// A small catalog on a fake main window for the paste, attribute and query
// tests: an outline of its elements, items found by path, the shared name
// lists filled as a load fills them, and undo of the newest records.
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog_rows.h"
#include "fake_hub.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace catalogtest {

// Elements only: "Folder[Material[Component,>Link]]"; folders and materials
// always show their brackets.
inline QString outline(const QStandardItem* item)
{
    QStringList parts;
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem* cell = item->child(row, col_cat_value);
        if (!cell || cell->type() == MyQstandardItem::AttributeType)
            continue;
        QString text = cell->type() == MyQstandardItem::LinkType ? QStringLiteral(">") + cell->text() : cell->text();
        if (cell->type() == MyQstandardItem::FolderType || cell->type() == MyQstandardItem::MaterialType)
            text += QLatin1Char('[') + outline(cell) + QLatin1Char(']');
        parts.append(text);
    }
    return parts.join(QLatin1Char(','));
}

// The first element at each step named exactly so ("Murs/MUR-01/MUR-01.1").
inline QStandardItem* item_at(QStandardItemModel* model, const QString& path)
{
    QStandardItem* current = model->invisibleRootItem();
    for (const QString& name : path.split(QLatin1Char('/'))) {
        QStandardItem* next = nullptr;
        for (int row = 0; row < current->rowCount() && !next; ++row) {
            QStandardItem* cell = current->child(row, col_cat_value);
            if (cell && cell->type() != MyQstandardItem::AttributeType && cell->text() == name)
                next = cell;
        }
        if (!next)
            return nullptr;
        current = next;
    }
    return current;
}

// The value of an attribute row of an element, or "<none>".
inline QString value_at(QStandardItemModel* model, const QString& path, const QString& number)
{
    const auto* element = dynamic_cast<MyQstandardItem*>(item_at(model, path));
    const QList<QStandardItem*> line = element ? element->get_attribute_line_by_number(number) : QList<QStandardItem*>();
    return line.isEmpty() ? QStringLiteral("<none>") : line.first()->text();
}

// Fills the four shared name lists and the link looks as a load does.
inline void register_names(QStandardItemModel* model)
{
    material_list.clear();
    material_upper_list.clear();
    link_list.clear();
    material_with_link_list.clear();
    QList<QStandardItem*> pending{model->invisibleRootItem()};
    QList<Material*> materials;
    while (!pending.isEmpty()) {
        QStandardItem* item = pending.takeFirst();
        for (int row = 0; row < item->rowCount(); ++row) {
            QStandardItem* cell = item->child(row, col_cat_value);
            if (cell->type() == MyQstandardItem::MaterialType) {
                material_list.append(cell->text());
                material_upper_list.append(cell->text().toUpper());
                materials.append(static_cast<Material*>(cell));
            } else if (cell->type() == MyQstandardItem::LinkType) {
                link_list.append(cell->text());
                if (!material_with_link_list.contains(item->text().toUpper()))
                    material_with_link_list.append(item->text().toUpper());
            }
            if (cell->hasChildren())
                pending.append(cell);
        }
    }
    for (Material* material : materials)
        material->set_material_look(link_list.count(material->text()));
}

// Every guid of the model, sorted (the invisible root's left out).
inline QStringList all_guids(const QStandardItemModel* model)
{
    QStringList guids = subtree_guids(model->invisibleRootItem());
    guids.removeFirst();
    std::sort(guids.begin(), guids.end());
    return guids;
}

inline QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// A controller on a fake main window.
struct CatalogSetup {
    FakeHub hub;
    CatalogDatas catalog;
    explicit CatalogSetup(TectoraDatas* tectora = nullptr) : catalog(&hub, tectora) { hub.catalog = &catalog; }

    QStandardItemModel* model() { return hub.tree.cat_model(); }
    QStandardItem* at(const QString& path) { return item_at(model(), path); }
    // Selects the elements of the paths (none: an empty selection).
    void select(const QStringList& paths)
    {
        QList<QStandardItem*> items;
        for (const QString& path : paths)
            items.append(at(path));
        if (items.isEmpty())
            hub.tree.selectionModel()->clearSelection();
        else
            hub.tree.select_list(items);
    }
    // Undoes the newest records one by one; false when one fails.
    bool undo(int count)
    {
        for (int i = 0; i < count; ++i) {
            const QList<int> ids = catalog.undo_list.action_get_list();
            if (ids.isEmpty() || !catalog.history_pressed(ids.last(), true))
                return false;
        }
        return true;
    }
    bool redo(int count)
    {
        for (int i = 0; i < count; ++i) {
            const QList<int> ids = catalog.redo_list.action_get_list();
            if (ids.isEmpty() || !catalog.history_pressed(ids.last(), false))
                return false;
        }
        return true;
    }
};

}  // namespace catalogtest
