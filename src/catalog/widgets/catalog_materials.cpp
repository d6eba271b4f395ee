// Material operations of the controller: finding materials by name, jumping
// to a material or component named by a link, keeping the four shared name
// lists and the link-target looks in step with the tree, moving the materials
// of a folder into a new folder, and the delete command of the tree.
#include "catalog/creation.h"
#include "catalog/hierarchy_items.h"
#include "catalog/widgets/catalog_hub.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/link.h"
#include "foundation/tools_message.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QPersistentModelIndex>
#include <QStandardItemModel>

#include <algorithm>

namespace {

void log_materials(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_materials"), QStringLiteral("CatalogDatas"), where, text});
}

// Gives the free functions below a tr() whose translation context is CatalogDatas, the same one
// the controller's own messages use.
struct CatalogDatasTr {
    Q_DECLARE_TR_FUNCTIONS(CatalogDatas)
};

// The test is a range over the type codes, so every code from FolderType to LinkType passes, both
// ends included. A null item is no element.
bool is_element(const QStandardItem* item)
{
    return item && item->type() >= MyQstandardItem::FolderType && item->type() <= MyQstandardItem::LinkType;
}

// Null is allowed and gives false, so callers pass the result of child(), parent() or a lookup
// without testing it first.
bool is_kind(const QStandardItem* item, int kind)
{
    return item && item->type() == kind;
}

// Every cell of the value column below parent, at any depth, whose text is
// exactly text and (kind >= 0) whose class is kind, in tree order.
void find_by_text(const QStandardItem* parent, const QString& text, int kind, QList<QStandardItem*>& found)
{
    const int rows = parent->rowCount();
    for (int row = 0; row < rows; ++row) {
        QStandardItem* cell = parent->child(row, col_cat_value);
        if (!cell)
            continue;
        // The comparison is case-sensitive and covers the whole text. A negative kind switches the
        // class test off.
        if (cell->text() == text && (kind < 0 || cell->type() == kind))
            found.append(cell);
        // The walk goes on below a match and below cells of other kinds, so elements nested in a
        // material, such as its links, are reached too.
        if (cell->hasChildren())
            find_by_text(cell, text, kind, found);
    }
}

// Every material below parent, at any depth.
void find_materials(const QStandardItem* parent, QList<QStandardItem*>& found)
{
    const int rows = parent->rowCount();
    for (int row = 0; row < rows; ++row) {
        QStandardItem* cell = parent->child(row, col_cat_value);
        if (!cell)
            continue;
        // Here a material is recognised by the code stored under user_data_type, whereas
        // find_by_text and is_kind look at the item's class.
        if (cell->data(user_data_type).toString() == material_code)
            found.append(cell);
        if (cell->hasChildren())
            find_materials(cell, found);
    }
}

// The materials an element concerns: those below a folder, or the material itself.
QList<QStandardItem*> concerned_materials(const QStandardItem* item)
{
    // Anything else, null included, gives an empty list. The const_cast only lets the material fit
    // the list's type: the callers in this file read the entries and change nothing through them.
    QList<QStandardItem*> materials;
    if (is_kind(item, MyQstandardItem::MaterialType))
        materials.append(const_cast<QStandardItem*>(item));
    else if (is_kind(item, MyQstandardItem::FolderType))
        find_materials(item, materials);
    return materials;
}

// The direct link rows of a material (no recursion).
QList<QStandardItem*> links_of(const QStandardItem* material)
{
    QList<QStandardItem*> links;
    for (int row = 0; row < material->rowCount(); ++row) {
        QStandardItem* cell = material->child(row, col_cat_value);
        if (cell && cell->data(user_data_type).toString() == link_code)
            links.append(cell);
    }
    return links;
}

// Counts the unbroken run of attribute rows at the top of an item, which is also the index of its
// first other row. With the rows attribute, attribute, material it gives 2, the place where
// move_materials_into() inserts and the lowest row select_neighbour() picks.
int leading_attribute_rows(const QStandardItem* item)
{
    int rows = 0;
    while (rows < item->rowCount() && is_kind(item->child(rows, col_cat_value), MyQstandardItem::AttributeType))
        ++rows;
    return rows;
}

void warn(const QString& message)
{
    MessageOptions options;
    options.icone_avertissement = true;
    afficher_message(application_title, message, options);
}

// Critical icon, for an operation that is turned down; warn() above serves lookups that found
// nothing.
void refuse(const QString& message)
{
    MessageOptions options;
    options.icone_critique = true;
    afficher_message(application_title, message, options);
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared helpers

QStandardItemModel* CatalogDatas::cat_model() const
{
    const Hierarchy* tree = hierarchy();
    return tree ? tree->cat_model() : nullptr;
}

// Does nothing for a null item, for an item that is in no model, or for the invisible root, which
// has no index of its own to select.
void CatalogDatas::select_item(QStandardItem* item, bool expand)
{
    Hierarchy* tree = hierarchy();
    if (!tree || !item || !item->model() || item == item->model()->invisibleRootItem())
        return;
    tree->select_list(QList<QStandardItem*>{item}, true, expand);
}

// Chooses what to select once a row has left parent, row being the index it had. With 2 attribute
// rows first and 4 rows left, a former row 2 selects the row that moved up to 2, and a former row
// 4 is brought back to 3, the new last row.
void CatalogDatas::select_neighbour(QStandardItem* parent, int row, bool expand, bool root_rows)
{
    QStandardItemModel* model = cat_model();
    if (!parent || !model)
        return;
    const bool root = parent == model->invisibleRootItem();
    // Under the invisible root a neighbour is selected only if the caller asks for it with
    // root_rows.
    if (root && !root_rows)
        return;
    const int first = root ? 0 : leading_attribute_rows(parent);
    const int count = parent->rowCount();
    // Only attribute rows are left, or none: the parent itself is selected. This return also keeps
    // the bounds of std::clamp below in order, since first is then at most count - 1.
    if (count == first) {
        select_item(parent, expand);
        return;
    }
    select_item(parent->child(std::clamp(row, first, count - 1), col_cat_value), expand);
}

// ---------------------------------------------------------------------------
// Finding materials

QModelIndexList CatalogDatas::get_qm_filter_by_material_name(const QString& name) const
{
    QModelIndexList indexes;
    const Hierarchy* tree = hierarchy();
    QStandardItemModel* model = cat_model();
    // A model implies a tree, because cat_model() takes it from there, so tree needs no separate
    // test before it is used below.
    if (name.isEmpty() || !model)
        return indexes;
    QList<QStandardItem*> found;
    find_by_text(model->invisibleRootItem(), name, MyQstandardItem::MaterialType, found);
    for (const QStandardItem* material : qAsConst(found)) {
        // The search runs over the whole model, and each match is then translated to the view. A
        // material without a valid index there is left out, so the list can be empty although the
        // name exists.
        const QModelIndex view = tree->map_to_filter(model->indexFromItem(material));
        if (view.isValid())
            indexes.append(view);
    }
    return indexes;
}

// Callers test the result with is_kind() before casting it to Material, which also covers a name
// that was not found.
QStandardItem* CatalogDatas::get_qs_by_material_name(const QString& name) const
{
    return link_find_material(cat_model(), name);
}

bool CatalogDatas::goto_material(const QString& name)
{
    Hierarchy* tree = hierarchy();
    if (!tree)
        return false;
    // A search may hide the material: it ends first, found or not.
    if (hub->text_search_active())
        hub->text_search_end();
    else
        formula_error_search_end();
    // Must come after the search has ended, because a material the view hides would be missing
    // from this list. If several materials bear the name, the first in tree order is selected.
    const QModelIndexList indexes = get_qm_filter_by_material_name(name);
    if (indexes.isEmpty()) {
        warn(CatalogDatasTr::tr("L'ouvrage n'a pas été trouvé."));
        return false;
    }
    return tree->select_list(QModelIndexList{indexes.first()});
}

bool CatalogDatas::goto_component(const QString& material_name, const QString& component_name)
{
    Hierarchy* tree = hierarchy();
    if (!tree)
        return false;
    // As in goto_material(), the search ends before the lookup, so the component can be mapped to
    // the view; it stays ended even if nothing is found.
    if (hub->text_search_active())
        hub->text_search_end();
    else
        formula_error_search_end();
    QStandardItem* material = get_qs_by_material_name(material_name);
    if (!is_kind(material, MyQstandardItem::MaterialType)) {
        warn(CatalogDatasTr::tr("L'ouvrage n'a pas été trouvé."));
        return false;
    }
    Component* component = static_cast<Material*>(material)->get_component_by_name(component_name);
    // An unknown component and one that has no place in the view both end as an invalid index, and
    // so share one warning.
    const QModelIndex view = component ? tree->map_to_filter(component->index()) : QModelIndex();
    if (!view.isValid()) {
        warn(CatalogDatasTr::tr("Le composant n'a pas été trouvé."));
        return false;
    }
    return tree->select_list(QModelIndexList{view});
}

// ---------------------------------------------------------------------------
// Link counts and renames

void CatalogDatas::material_refresh_look(const QString& name)
{
    if (name.isEmpty())
        return;
    QStandardItem* item = get_qs_by_material_name(name);
    if (!is_kind(item, MyQstandardItem::MaterialType))
        return;
    auto* material = static_cast<Material*>(item);
    // link_list holds one entry per link, so the number of equal entries is the number of links to
    // this material.
    const int count = link_list.count(name);
    // Nothing to redraw if there was no link before and there is none now. A material that just
    // lost its last link still has a nonzero used_by_links_count and goes on to be updated.
    if (count == 0 && material->used_by_links_count == 0)
        return;
    material->set_material_look(count);
}

// Sets the look of all materials bearing the name, where material_refresh_look() handles a single
// one. Callers change link_list first, because the count is read from it here.
void CatalogDatas::material_update_link_number(const QString& name)
{
    QStandardItemModel* model = cat_model();
    if (!model || name.isEmpty())
        return;
    const int count = link_list.count(name);
    QList<QStandardItem*> found;
    find_by_text(model->invisibleRootItem(), name, MyQstandardItem::MaterialType, found);
    for (QStandardItem* material : qAsConst(found))
        static_cast<Material*>(material)->set_material_look(count);
}

// Carries a rename through the links and the four name lists, and returns false without touching
// anything if the name is unchanged.
bool CatalogDatas::material_code_renamed(const QString& old_name, const QString& new_name)
{
    if (old_name == new_name)
        return false;
    link_refresh_code(old_name, new_name);
    // Every equal entry is replaced, because a material appears once per link: renaming A to C
    // turns A, B, A into C, B, C. Missing one would make the link counts wrong for both names.
    for (QString& entry : link_list) {
        if (entry == old_name)
            entry = new_name;
    }
    // One replacement is enough here and in the two lists below, since material_add() puts a name
    // in them only if it is absent. The entry keeps its position.
    if (const int index = material_list.indexOf(old_name); index >= 0)
        material_list[index] = new_name;
    // The upper-case lists are searched by the upper-case form. After a change of case alone, such
    // as Mur to MUR, they get the same text back while material_list does change.
    const QString old_upper = old_name.toUpper();
    const QString new_upper = new_name.toUpper();
    if (const int index = material_upper_list.indexOf(old_upper); index >= 0)
        material_upper_list[index] = new_upper;
    if (const int index = material_with_link_list.indexOf(old_upper); index >= 0)
        material_with_link_list[index] = new_upper;
    return true;
}

// Copies a material's new description to the rows of the links that name it, and returns how many
// cells were written; 0 can mean no model or no link.
int CatalogDatas::material_desc_changed(const QString& name, const QString& description)
{
    QStandardItemModel* model = cat_model();
    if (!model)
        return 0;
    QList<QStandardItem*> links;
    find_by_text(model->invisibleRootItem(), name, MyQstandardItem::LinkType, links);
    int updated = 0;
    for (const QStandardItem* link : qAsConst(links)) {
        QStandardItem* holder = link->parent();
        // The description cell is reached through the link's parent, so a link that is not
        // directly in a material, or has no parent item, is passed over.
        if (!is_kind(holder, MyQstandardItem::MaterialType))
            continue;
        if (QStandardItem* cell = holder->child(link->row(), col_cat_desc)) {
            cell->setText(description);
            ++updated;
        }
    }
    return updated;
}

// ---------------------------------------------------------------------------
// Name lists of elements coming and going

bool CatalogDatas::material_add(QStandardItem* item)
{
    // Enters an element in the lists and is the counterpart of material_delete(). A link must
    // already sit in its material, since the holder is read from its parent.
    const QString where = QStringLiteral("material_add");
    if (!is_element(item)) {
        log_materials(where, QStringLiteral("error : not an element"));
        return false;
    }
    // Components appear in none of the four lists.
    if (item->type() == MyQstandardItem::ComponentType)
        return true;
    if (item->type() == MyQstandardItem::LinkType) {
        // Appended even if the name is already there: two links to A must give two entries, as the
        // count of entries is the number shown by the material's look.
        link_list.append(item->text());
        QStandardItem* holder = item->parent();
        if (!is_kind(holder, MyQstandardItem::MaterialType)) {
            log_materials(where, QStringLiteral("error : a link outside a material : ") + item->text());
            // The entry has been added above, so the target's look is brought in line with the new
            // count even though the call reports failure.
            material_update_link_number(item->text());
            return false;
        }
        const QString upper = holder->text().toUpper();
        if (!material_with_link_list.contains(upper))
            material_with_link_list.append(upper);
        material_update_link_number(item->text());
        return true;
    }
    // A folder brings in all the materials below it, at any depth; an empty folder adds nothing
    // and still succeeds.
    for (const QStandardItem* material : concerned_materials(item)) {
        const QString name = material->text();
        const QString upper = name.toUpper();
        if (!material_list.contains(name))
            material_list.append(name);
        if (!material_upper_list.contains(upper))
            material_upper_list.append(upper);
        const QList<QStandardItem*> links = links_of(material);
        if (links.isEmpty())
            continue;
        if (!material_with_link_list.contains(upper))
            material_with_link_list.append(upper);
        for (const QStandardItem* link : links) {
            link_list.append(link->text());
            // The count is refreshed for the material the link points to, not for the one that
            // holds it.
            material_update_link_number(link->text());
        }
    }
    return true;
}

// Components and links can always go. A folder or material can go only if no link names a material
// concerned, even a link inside the same folder. An empty folder passes, as there is nothing to
// refuse; null and other types do not.
bool CatalogDatas::material_is_deletable(const QStandardItem* item) const
{
    if (is_kind(item, MyQstandardItem::ComponentType) || is_kind(item, MyQstandardItem::LinkType))
        return true;
    if (!is_kind(item, MyQstandardItem::FolderType) && !is_kind(item, MyQstandardItem::MaterialType))
        return false;
    const QList<QStandardItem*> materials = concerned_materials(item);
    return std::none_of(materials.cbegin(), materials.cend(),
                        [](const QStandardItem* material) { return link_list.contains(material->text()); });
}

// Takes an element out of the lists, or returns false with the lists untouched. It does not remove
// the row: the caller does so afterwards, because the holder and the links are read from the tree
// here.
bool CatalogDatas::material_delete(QStandardItem* item)
{
    if (!material_is_deletable(item))
        return false;
    if (item->type() == MyQstandardItem::ComponentType)
        return true;
    if (item->type() == MyQstandardItem::LinkType) {
        if (!link_list.removeOne(item->text()))
            log_materials(QStringLiteral("material_delete"),
                          QStringLiteral("error : the link is not in the link list : ") + item->text());
        // The holder leaves the list of materials holding links with its last link.
        const QStandardItem* holder = item->parent();
        // The link is still in its holder at this point, so a size of 1 means it is the last one.
        if (is_kind(holder, MyQstandardItem::MaterialType) && links_of(holder).size() <= 1)
            material_with_link_list.removeOne(holder->text().toUpper());
        material_update_link_number(item->text());
        return true;
    }
    // The check above made sure no link names these materials; what is left is to release the
    // links they hold themselves.
    for (const QStandardItem* material : concerned_materials(item)) {
        const QString upper = material->text().toUpper();
        material_list.removeOne(material->text());
        material_upper_list.removeOne(upper);
        const QList<QStandardItem*> links = links_of(material);
        if (links.isEmpty())
            continue;
        material_with_link_list.removeOne(upper);
        for (const QStandardItem* link : links) {
            // The target's look is renewed only if an entry was really removed, since otherwise
            // its count has not changed.
            if (link_list.removeOne(link->text()))
                material_update_link_number(link->text());
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Materials into a new folder

bool CatalogDatas::material_to_new_folder()
{
    Hierarchy* tree = hierarchy();
    if (!tree)
        return false;
    QList<QStandardItem*> items = tree->get_qs_selection_list();
    if (items.isEmpty())
        return false;
    // The order decides the names: the first material met in each parent folder names the new
    // folder. With Mur B and Mur A selected in one folder, it is called Mur A. Equal names keep
    // their selection order.
    std::stable_sort(items.begin(), items.end(),
                     [](const QStandardItem* a, const QStandardItem* b) { return a->text() < b->text(); });
    // The empty guid marks a command to be recorded in the history.
    return material_to_new_folder_action(items, QString());
}

// Moves all the direct materials of parent_folder, not just the selected ones, into the folder
// made of folder_cells, then appends that folder to parent_folder. Attributes and subfolders stay
// where they are.
QStandardItem* CatalogDatas::move_materials_into(QStandardItem* parent_folder, const QList<QStandardItem*>& folder_cells)
{
    QStandardItem* folder = folder_cells.first();
    const int first = leading_attribute_rows(folder);
    // From the last row up, each material goes to the same place, so they keep their order.
    for (int row = parent_folder->rowCount() - 1; row >= 0; --row) {
        if (!is_kind(parent_folder->child(row, col_cat_value), MyQstandardItem::MaterialType))
            continue;
        // takeRow() gives up the cells and insertRow() hands them to the new folder. For M1, M2
        // the loop inserts M2 first, then M1 at the same index, which pushes M2 down and restores
        // the order.
        folder->insertRow(first, parent_folder->takeRow(row));
    }
    // The folder joins the tree only once filled, so the model announces a single inserted row
    // with the materials already inside.
    parent_folder->appendRow(folder_cells);
    return folder;
}

// Makes one new folder in each parent folder concerned. A guid that is not empty is given to the
// new folder, and the move is then not recorded in the history.
bool CatalogDatas::material_to_new_folder_action(const QList<QStandardItem*>& materials, const QString& guid)
{
    const QString where = QStringLiteral("material_to_new_folder_action");
    if (materials.isEmpty() || !cat_model())
        return false;
    Creation* creation = tectora ? &install_creation(*tectora) : nullptr;
    if (!creation) {
        log_materials(where, QStringLiteral("error : no row factory"));
        return false;
    }
    // Every item is checked before the first row moves.
    QList<QStandardItem*> naming;
    QList<QStandardItem*> folders;
    for (QStandardItem* material : materials) {
        if (!is_kind(material, MyQstandardItem::MaterialType) || material->model() != cat_model()
            || !is_kind(material->parent(), MyQstandardItem::FolderType)) {
            log_materials(where, QStringLiteral("error : not a material inside a folder"));
            return false;
        }
        // The first material of a parent folder names the new folder; later ones from the same
        // parent are moved along with it. For A1 and A2 in F1 and B1 in F2, naming is A1, B1 and
        // folders is F1, F2, index for index.
        if (folders.contains(material->parent()))
            continue;
        if (material->text().isEmpty()) {
            log_materials(where, QStringLiteral("error : a material without name"));
            return false;
        }
        folders.append(material->parent());
        naming.append(material);
    }

    QList<QStandardItem*> new_folders;
    for (int i = 0; i < naming.size(); ++i) {
        QStandardItem* material = naming.at(i);
        QStandardItem* parent_folder = folders.at(i);
        // Read before the move: afterwards material->row() would be a row of the new folder, not
        // of parent_folder.
        const QStandardItem* description = parent_folder->child(material->row(), col_cat_desc);
        const QList<QStandardItem*> cells =
            creation->folder_line(material->text(), description ? description->text() : QString());
        if (!guid.isEmpty())
            cells.first()->setData(guid, user_guid);
        QStandardItem* folder = move_materials_into(parent_folder, cells);
        new_folders.append(folder);
        // The material's item survives the move, so its guid and text can still be read here. The
        // entry links the parent folder, the naming material and the new folder.
        if (guid.isEmpty())
            history_move_materials(parent_folder->data(user_guid).toString(), material->data(user_guid).toString(),
                                   folder->data(user_guid).toString(), material->text());
    }
    catalog_modif_manage();
    if (Hierarchy* tree = hierarchy())
        tree->select_list(new_folders, true, true);
    return true;
}

// ---------------------------------------------------------------------------
// Element delete

void CatalogDatas::catalog_delete()
{
    const QString where = QStringLiteral("catalog_delete");
    Hierarchy* tree = hierarchy();
    QStandardItemModel* model = cat_model();
    if (!tree || !model)
        return;
    // Persistent indexes: an element inside one deleted before it is no longer in the tree.
    QList<QPersistentModelIndex> selected;
    for (const QModelIndex& index : tree->get_qm_model_selection_list())
        selected.append(QPersistentModelIndex(index));

    bool cancelled = false;
    bool have_parent = false;
    bool parent_is_root = false;
    QPersistentModelIndex last_parent;
    int last_row = -1;
    // Runs from the last selected element to the first, so the parent and row kept for the final
    // selection are those of the removed element that comes earliest in the list.
    for (int i = selected.size() - 1; i >= 0; --i) {
        const QPersistentModelIndex& index = selected.at(i);
        if (!index.isValid())
            continue;
        QStandardItem* item = model->itemFromIndex(index);
        if (!is_element(item)) {
            log_materials(where, QStringLiteral("error : the selection holds something that is no element"));
            break;
        }
        // An element for which this gives no names is deleted without a question.
        const QStringList names = static_cast<MyQstandardItem*>(item)->get_children_name();
        if (!names.isEmpty()) {
            MessageOptions options;
            options.type_bouton = MessageButton::Ok | MessageButton::No | MessageButton::Cancel;
            options.defaut_bouton = MessageButton::Ok;
            options.icone_avertissement = true;
            options.details = names;
            options.infos = QStringLiteral("hierarchy_delete_item");
            options.infos_defaut = MessageButton::Ok;
            const QString question = names.size() == 1 ? CatalogDatasTr::tr("Voulez-vous vraiment supprimer cet élément?")
                                                        : CatalogDatasTr::tr("Voulez-vous vraiment supprimer ces éléments?");
            const MessageButton answer = afficher_message(application_title, question, options);
            // Cancel ends the whole command but brings back nothing already removed; No, below,
            // spares this element alone and goes on to the next.
            if (answer == MessageButton::Cancel) {
                cancelled = true;
                break;
            }
            if (answer == MessageButton::No)
                continue;
        }
        // For a top-level item QStandardItem::parent() is null, so the parent is asked of the
        // tree, and the invisible root is told apart below.
        QStandardItem* parent = tree->get_parent(item);
        const int row = item->row();
        if (!parent || row < 0)
            continue;
        // Must precede takeRow(), as it reads the item's parent and links in place. On refusal the
        // row stays and the loop goes on with the next element.
        if (!material_delete(item)) {
            refuse(item->type() == MyQstandardItem::MaterialType
                       ? CatalogDatasTr::tr("Vous ne pouvez supprimer cet ouvrage, il est encore utilisé en tant que lien.")
                       : CatalogDatasTr::tr("Vous ne pouvez supprimer ce dossier, des ouvrages sont utilisés en tant que lien."));
            continue;
        }
        // takeRow() detaches the cells without deleting them, so item is still valid for the
        // history entry.
        const QList<QStandardItem*> cells = parent->takeRow(row);
        history_del_ele(parent, item, row, cells);
        have_parent = true;
        parent_is_root = parent == model->invisibleRootItem();
        // Kept as a persistent index because a later turn of the loop may remove this parent too;
        // it then becomes invalid and no neighbour is selected. The invisible root has no valid
        // index, hence the separate flag.
        last_parent = parent_is_root ? QPersistentModelIndex() : QPersistentModelIndex(parent->index());
        last_row = row;
    }
    // Rows already gone were recorded: a change to save, even when the command stops part-way.
    if (cancelled)
        return;
    // After the removal last_row is the index of the sibling that followed, which
    // select_neighbour() brings back into range if the last row went. Nothing is selected after a
    // top-level removal.
    if (have_parent && !parent_is_root && last_parent.isValid())
        select_neighbour(model->itemFromIndex(last_parent), last_row, false, false);
    catalog_modif_manage();
}
