// PENDING: minimal material operations until the material operations branch lands.
#include "catalog/catalog_manage.h"
#include "catalog/hierarchy.h"

namespace {
// Appends to out, in tree order, the first-column cells below item whose user data equals code. A
// null text accepts any title, while an empty one that is not null accepts only empty titles. The
// item itself is not tested.
void collect(QStandardItem* item, const QString& code, const QString& text, QList<QStandardItem*>& out)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem* cell = item->child(row, 0);
        if (!cell)
            continue;
        if (cell->data(user_data_type).toString() == code && (text.isNull() || cell->text() == text))
            out.append(cell);
        // Matched cells are searched too, which is how links lying inside materials are found.
        if (cell->hasChildren())
            collect(cell, code, text, out);
    }
}
}  // namespace

// Updates the title lists and link counts for an item being deleted; it takes no row out of the
// model. Other item types, such as components, change nothing and give true.
bool CatalogDatas::material_delete(QStandardItem* item)
{
    if (!item)
        return false;
    QList<QStandardItem*> materials;
    if (item->type() == MyQstandardItem::MaterialType)
        materials.append(item);
    else if (item->type() == MyQstandardItem::FolderType)
        collect(item, material_code, QString(), materials);
    // All the materials are checked before any list changes, so a refusal because one is still
    // linked leaves the lists as they were.
    for (QStandardItem* material : materials) {
        if (link_list.contains(material->text()))
            return false;
    }
    if (item->type() == MyQstandardItem::LinkType) {
        // link_list holds a title once per link, so one entry goes: with three links to a
        // material, two remain and its look is set with 2.
        link_list.removeOne(item->text());
        material_update_link_number(item->text());
        return true;
    }
    for (QStandardItem* material : materials) {
        material_list.removeOne(material->text());
        material_upper_list.removeOne(material->text().toUpper());
        QList<QStandardItem*> links;
        for (int row = 0; row < material->rowCount(); ++row) {
            if (material->child(row, 0)->type() == MyQstandardItem::LinkType)
                links.append(material->child(row, 0));
        }
        if (!links.isEmpty())
            material_with_link_list.removeOne(material->text().toUpper());
        // The links go with their material, so each linked material is shown its lower count.
        for (QStandardItem* link : links) {
            if (link_list.removeOne(link->text()))
                material_update_link_number(link->text());
        }
    }
    return true;
}

// Must run after link_list has changed, since the number shown is counted from it.
void CatalogDatas::material_update_link_number(const QString& name)
{
    Hierarchy* tree = hierarchy();
    if (!tree || !tree->cat_model())
        return;
    QList<QStandardItem*> found;
    collect(tree->cat_model()->invisibleRootItem(), material_code, name, found);
    for (QStandardItem* item : found)
        static_cast<Material*>(item)->set_material_look(link_list.count(name));
}

// Copies the description to the row of each link with this title that sits directly under a
// material. True means that there was a tree to search, even when no link matched.
bool CatalogDatas::material_desc_changed(const QString& name, const QString& description)
{
    Hierarchy* tree = hierarchy();
    if (!tree || !tree->cat_model())
        return false;
    QList<QStandardItem*> found;
    collect(tree->cat_model()->invisibleRootItem(), link_code, name, found);
    for (QStandardItem* link : found) {
        if (link->parent() && link->parent()->type() == MyQstandardItem::MaterialType)
            if (QStandardItem* cell = link->parent()->child(link->row(), col_cat_desc))
                cell->setText(description);
    }
    return true;
}
