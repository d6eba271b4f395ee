// The controller's link operations: the loop rules and the structure of
// link.h applied to the open catalog, and the insertion of new links with
// their name lists, looks and undo records.
#include "catalog/creation.h"
#include "catalog/hierarchy_items.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/link.h"
#include "platform/log.h"

#include <QStandardItemModel>

namespace {

void log_links(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_links"), QStringLiteral("CatalogDatas"), where, text});
}

// The material a new link goes into for a selected element: the material
// itself, or the material holding a selected component or link. Exactly one
// placement under a material is required.
QStandardItem* link_destination(const QStandardItem* item, int& row)
{
    if (!item || item->type() < MyQstandardItem::FolderType || item->type() > MyQstandardItem::LinkType)
        return nullptr;
    const OrderedTable<ItemPlace> places = static_cast<const MyQstandardItem*>(item)->get_add_possibilities(link_code);
    if (places.size() != 1)
        return nullptr;
    const ItemPlace place = places.at(0).second;
    if (!place.first || place.first->type() != MyQstandardItem::MaterialType)
        return nullptr;
    row = place.second;
    return place.first;
}

}  // namespace

bool CatalogDatas::link_get_forbidden_list(const QString& material, QSet<QString>& forbidden,
                                           const QStandardItem* ignored_link, const QString& ignored_name) const
{
    const QStandardItemModel* model = cat_model();
    if (!model) {
        log_links(QStringLiteral("link_get_forbidden_list"), QStringLiteral("error : no catalog model"));
        return false;
    }
    return ::link_get_forbidden_list(model, material, forbidden, ignored_link, ignored_name);
}

bool CatalogDatas::link_get_structure(const QString& material, QStandardItem* parent, QSet<QString>& chain) const
{
    const QStandardItemModel* model = cat_model();
    if (!model)
        return false;
    return ::link_get_structure(model, material, parent, chain);
}

int CatalogDatas::link_refresh_code(const QString& old_name, const QString& new_name)
{
    return ::link_refresh_code(cat_model(), old_name, new_name);
}

bool CatalogDatas::link_closes_loop(const QString& holder, const QString& target) const
{
    const QStandardItemModel* model = cat_model();
    return !model || ::link_closes_loop(model, holder, target);
}

QList<QStandardItem*> CatalogDatas::link_add_action(const QList<QStringList>& pairs)
{
    const QString where = QStringLiteral("link_add_action");
    QList<QStandardItem*> added;
    Hierarchy* tree = hierarchy();
    if (!tree || !tree->cat_model())
        return added;

    // Each selected item gives its own place: a material its first element
    // position, a component or link its material just below itself. The
    // places are read when the item's turn comes, after earlier inserts.
    const QList<QStandardItem*> selection = tree->get_qs_selection_list();
    for (QStandardItem* item : selection) {
        for (const QStringList& pair : pairs) {
            const QString target = pair.value(0);
            if (target.isEmpty()) {
                log_links(where, QStringLiteral("error : link without a material name"));
                continue;
            }
            int place_row = -1;
            QStandardItem* material = link_destination(item, place_row);
            if (!material) {
                log_links(where, QStringLiteral("error : no place for a link at ") + item->text());
                break;
            }
            // Checked on the live tree, so the links just inserted count.
            if (link_closes_loop(material->text(), target)) {
                log_links(where, QStringLiteral("error : link refused, it would close a loop : ") + material->text()
                                     + QStringLiteral(" -> ") + target);
                continue;
            }
            const QList<QStandardItem*> cells = Creation::link_line(target, pair.value(1));
            material->insertRow(place_row, cells);
            link_list.append(target);
            const QString holder = material->text().toUpper();
            if (!material_with_link_list.contains(holder))
                material_with_link_list.append(holder);
            material_refresh_look(target);
            history_add_ele(cells.first());
            added.append(cells.first());
        }
    }
    if (added.isEmpty())
        return added;
    tree->select_list(QList<QStandardItem*>{added.last()});
    return added;
}
