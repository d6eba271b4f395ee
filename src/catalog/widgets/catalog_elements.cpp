// Adding elements and attributes, and moving elements among their siblings.
#include "catalog/widgets/catalog_manage.h"

#include "catalog/attribute_groups.h"
#include "catalog/creation.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/attribute_numbers.h"
#include "foundation/main_datas.h"
#include "foundation/tools_format.h"
#include "foundation/widgets/message.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// Creates folders, materials and components with their first attributes, adds attributes to
// existing elements, and shifts elements up or down under their parent. Adding goes from the
// selection to a destination and row, then to a free title, and last to the new cells, which are
// inserted before the history is told. Moving first groups the selection by parent, because row
// numbers mean something only within one parent. The material name lists are shared state: they
// grow with each new material and keep later titles distinct.
void log_elements(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_manage"), QStringLiteral("CatalogDatas"), where, text});
}

// Lends the CatalogDatas translation context to free functions such as default_name as well as to
// the methods.
struct CatalogDatasTr {
    Q_DECLARE_TR_FUNCTIONS(CatalogDatas)
};

// Anything that is neither a folder nor a component gets the name for a material.
QString default_name(const QString& type)
{
    if (type == folder_code)
        return CatalogDatasTr::tr("Dossier");
    if (type == component_code)
        return CatalogDatasTr::tr("Composant");
    return CatalogDatasTr::tr("Ouvrage");
}

// Decided by class, not by type number. A null item gives false, because dynamic_cast passes null
// through.
bool is_element(const QStandardItem* item)
{
    return dynamic_cast<const Folder*>(item) || dynamic_cast<const Material*>(item)
           || dynamic_cast<const Component*>(item) || dynamic_cast<const Link*>(item);
}

// The selected elements of one parent, with the parent's first movable row.
struct MoveGroup {
    QStandardItem* parent = nullptr;
    QList<QStandardItem*> items;
    // Rows before first are not open to moves, and movable counts those from first to the end.
    // With 10 rows and first at 4, movable is 6 and the range is rows 4 to 9.
    int first = 0;
    int movable = 0;
};

// Sorts the selected elements by parent, in the order the parents are met. Items that are not
// elements or have no parent are left out.
QList<MoveGroup> move_groups(Hierarchy* tree)
{
    QList<MoveGroup> groups;
    for (QStandardItem* item : tree->get_qs_selection_list()) {
        if (!is_element(item))
            continue;
        QStandardItem* parent = tree->get_parent(item);
        if (!parent)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [parent](const MoveGroup& g) { return g.parent == parent; });
        if (group == groups.end()) {
            MoveGroup created;
            created.parent = parent;
            const auto* cell = dynamic_cast<const MyQstandardItem*>(parent);
            // A parent that is not a catalog item has no insertion index of its own, so all its
            // rows count as movable.
            created.first = cell ? cell->get_insertion_index() : 0;
            created.movable = parent->rowCount() - created.first;
            groups.append(created);
            // The iterator is fetched again, since append may have moved the contents of the list
            // and made the old one invalid.
            group = groups.end() - 1;
        }
        group->items.append(item);
    }
    return groups;
}

// The target is the row the item has afterwards, counted once it has been taken out. Going from 2
// to 5, the rows behind close up first and the insertion at 5 then lands on 5, so no correction is
// needed for downward moves. The cells are the same objects before and after.
void move_row(QStandardItem* parent, int from, int to)
{
    const QList<QStandardItem*> cells = parent->takeRow(from);
    parent->insertRow(to, cells);
}

}  // namespace

// ---------------------------------------------------------------------------
// Adding elements.

QList<QStandardItem*> CatalogDatas::element_add(const QList<QStringList>& titles, const QString& type_given,
                                                const QStringList& numbers)
{
    // Inserts the titles once for each selected item and returns the first cell of each new row.
    // An empty type means material. Cancelling the location question ends the run but keeps what
    // earlier items received.
    const QString where = QStringLiteral("element_add");
    const QString type = type_given.isEmpty() ? material_code : type_given;
    QList<QStandardItem*> added;
    Hierarchy* tree = hierarchy();
    QStandardItemModel* model = tree ? tree->cat_model() : nullptr;
    Creation* creation = tectora ? creation_of(*tectora) : nullptr;
    if (!model || !creation)
        return added;
    const QList<QStandardItem*> selection = tree->get_qs_selection_list();

    // Without a selection the root is the only possible place, and it takes folders only, so other
    // types add nothing.
    if (selection.isEmpty()) {
        if (type == folder_code)
            added = root_folders_add(titles);
        return added;
    }

    QList<QStandardItem*> to_expand;
    for (QStandardItem* selected : selection) {
        auto* cell = dynamic_cast<MyQstandardItem*>(selected);
        if (!cell)
            continue;
        // A folder offers a place for materials when asked for anything but a
        // folder; components never go into folders.
        if (type == component_code && dynamic_cast<Folder*>(cell))
            continue;
        const std::optional<ItemPlace> place = element_add_place(cell, type, titles.size());
        if (!place) {
            // What was added for earlier items stays, recorded: it is a change.
            if (!added.isEmpty())
                catalog_modif_manage();
            log_elements(where, QStringLiteral("cancelled at the location question"));
            return added;
        }
        // A place without destination means that this item cannot take the type. It is passed
        // over, unlike a cancelled question, which ends the whole run.
        if (!place->first)
            continue;
        QStandardItem* destination = place->first;
        const bool at_root = destination == model->invisibleRootItem();
        // Counts the rows really inserted, so the titles keep their order without gaps. With a
        // place at row 5 and three titles, the second of them empty, the new rows are 5 and 6.
        int offset = 0;
        for (const QStringList& entry : titles) {
            if (entry.isEmpty())
                continue;
            if (at_root && type != folder_code)
                continue;
            // How far a name must be unique depends on the type: materials across the catalog,
            // folders at the root among the root items, and the rest among the children of their
            // destination.
            QStringList avoid;
            if (at_root)
                avoid = tree->get_root_children_name(true);
            else if (type == material_code)
                avoid = material_upper_list;
            else if (auto* holder = dynamic_cast<MyQstandardItem*>(destination))
                avoid = holder->get_children_name(true);
            // value() returns an empty string for an index that is missing, so an entry with a
            // title and no description is valid input.
            QString title = entry.value(0).trimmed();
            if (title.isEmpty())
                title = default_name(type);
            title = find_new_title(title, avoid);
            const QList<QStandardItem*> cells = element_cells(type, title, entry.value(1), numbers);
            destination->insertRow(place->second + offset, cells);
            // Recorded after the insertion, when the new cell already has its parent and row.
            history_add_ele(cells.first());
            ++offset;
            if (type != component_code && !to_expand.contains(destination))
                to_expand.append(destination);
            added.append(cells.first());
        }
    }
    tree->expand_list(to_expand);
    if (!added.isEmpty())
        tree->select_list(QList<QStandardItem*>{added.last()});
    catalog_modif_manage();
    return added;
}

// Appends folders at the end of the root. The tree, its model and tectora are used without a test,
// so the caller has to check them first, as element_add does.
QList<QStandardItem*> CatalogDatas::root_folders_add(const QList<QStringList>& titles)
{
    QList<QStandardItem*> added;
    Hierarchy* tree = hierarchy();
    Creation* creation = creation_of(*tectora);
    QStandardItem* root = tree->cat_model()->invisibleRootItem();
    for (const QStringList& entry : titles) {
        if (entry.isEmpty())
            continue;
        QString title = entry.value(0).trimmed();
        if (title.isEmpty())
            title = default_name(folder_code);
        // The root names are read again for each title, so two equal titles in one call also end
        // up different.
        title = find_new_title(title, tree->get_root_children_name(true));
        const QList<QStandardItem*> cells = creation->folder_line(title, entry.value(1));
        root->appendRow(cells);
        // Recorded like every other add, so it can be undone.
        history_add_ele(cells.first());
        added.append(cells.first());
    }
    if (!added.isEmpty()) {
        tree->select_list(QList<QStandardItem*>{added.last()});
        catalog_modif_manage();
    }
    return added;
}

// Has three outcomes: a place to insert at, a place with a null destination when the type does not
// fit, and nullopt when the user cancels. The question is put only if there are two possibilities.
std::optional<ItemPlace> CatalogDatas::element_add_place(MyQstandardItem* selected, const QString& type, int count)
{
    const OrderedTable<ItemPlace> places = selected->get_add_possibilities(type);
    if (places.isEmpty())
        return ItemPlace(nullptr, 0);
    if (places.size() < 2)
        return places.at(0).second;
    ItemPlace sibling = places.at(0).second;
    ItemPlace child = places.at(1).second;
    // The place inside the selected item is the child, whichever order the table lists them in.
    // The message and the answer below depend on the two being the right way round.
    if (sibling.first == selected)
        std::swap(sibling, child);
    const bool root = sibling.first == hierarchy()->cat_model()->invisibleRootItem();
    MessageLocation location(hierarchy()->window());
    location.show_message_location(count == 1 ? CatalogDatasTr::tr("Où voulez-vous ajouter cet élément?")
                                              : CatalogDatasTr::tr("Où voulez-vous ajouter ces éléments?"),
                                   root ? CatalogDatasTr::tr("Racine de la hiérarchie") : sibling.first->text(),
                                   root ? folder_code : static_cast<MyQstandardItem*>(sibling.first)->element_code(),
                                   selected->text(), selected->element_code());
    if (location.reponse == QMessageBox::Cancel)
        return std::nullopt;
    // No stands for the sibling place, and any answer other than No or Cancel for the child place.
    return location.reponse == QMessageBox::No ? sibling : child;
}

// Builds the cells without inserting them; the row is the caller's to place. Folders return early
// and so ignore the attribute numbers.
QList<QStandardItem*> CatalogDatas::element_cells(const QString& type, const QString& title,
                                                  const QString& description, const QStringList& numbers)
{
    Creation* creation = creation_of(*tectora);
    QList<QStandardItem*> cells;
    if (type == folder_code) {
        return creation->folder_line(title, description);
    }
    if (type == material_code) {
        cells = creation->material_line(title, description.isEmpty() ? title : description);
        // Both lists grow together and at once, so the next title of the same call already avoids
        // this name.
        material_list.append(title);
        material_upper_list.append(title.toUpper());
    } else {
        cells = creation->component_line(title, description.isEmpty() ? title : description);
    }
    for (const QString& number : numbers) {
        const QList<QStandardItem*> attribute = creation->attribute_line(QString(), number, nullptr, true);
        // Only a complete row is appended. A number for which no full row could be made is left
        // out without stopping the rest.
        if (attribute.size() == col_cat_count)
            cells.first()->appendRow(attribute);
    }
    return cells;
}

// ---------------------------------------------------------------------------
// Adding attributes.

void CatalogDatas::attributes_add(const QStringList& numbers)
{
    // Adds the numbers each selected material or component lacks. Single attributes get an undo
    // step of their own, while members of a group are collected and recorded together.
    const QString where = QStringLiteral("attributes_add");
    Hierarchy* tree = hierarchy();
    Creation* creation = tectora ? creation_of(*tectora) : nullptr;
    if (!tree || !creation)
        return;
    const TextTable room = attribute_val_default_room(tectora->version_tectora_current);
    for (QStandardItem* item : tree->get_qs_selection_list()) {
        auto* element = dynamic_cast<MyQstandardItem*>(item);
        if (!dynamic_cast<Material*>(item) && !dynamic_cast<Component*>(item)) {
            log_elements(where, QStringLiteral("error : not a material or component : ") + (item ? item->text() : QString()));
            continue;
        }
        QStringList present = element->get_attribute_numbers_list();
        // The code is counted as present from the start, so it is never inserted as an attribute
        // row.
        present.prepend(attribute_number::code);
        // The rows of a group wait for its last member, to be recorded as one.
        std::map<QString, std::vector<AttributeData>> groups;
        for (const QString& number : numbers) {
            if (present.contains(number))
                continue;
            const QString value = attribute_add_value(number, room);
            // Asked again for each number, since every insertion can shift the place of the next.
            const int row = element->get_attribute_insertion_index(number);
            const QList<QStandardItem*> cells = creation->attribute_line(value, number, nullptr, value.isEmpty());
            if (cells.size() != col_cat_count) {
                log_elements(where, QStringLiteral("error : no row for ") + number);
                continue;
            }
            element->insertRow(row, cells);
            // Keeps the list up to date, so a number given twice is inserted once.
            present.append(number);
            AttributeData data(static_cast<MyQstandardItem*>(cells.first())->guid(), row);
            const QString first = attribute_group_first(number);
            // Being its own first number is not enough to stand alone, as that also holds for the
            // first member of a group; the group must have no members too.
            if (first == number && attribute_group_members(first).isEmpty()) {
                std::vector<AttributeData> one;
                one.push_back(std::move(data));
                history_add_attribute(element->guid(), std::move(one), element->text(),
                                      QStringLiteral("@") + number + QStringLiteral("@"));
                continue;
            }
            groups[first].push_back(std::move(data));
            if (number == attribute_group_last(number)) {
                history_add_attribute(element->guid(), std::move(groups[first]), element->text(),
                                      attribute_group_title(first));
                // Without this the loop at the end would find the group again and call the history
                // a second time for it.
                groups.erase(first);
            }
        }
        // A group whose last member was already there is recorded all the same,
        // layer, filling and room in that order.
        for (const QString& first :
             {attribute_val_default_layer_first, attribute_val_default_fill_first, attribute_val_default_room_first}) {
            const auto group = groups.find(first);
            if (group != groups.end() && !group->second.empty())
                history_add_attribute(element->guid(), std::move(group->second), element->text(),
                                      attribute_group_title(first));
        }
    }
    catalog_modif_manage();
}

// Gives the starting value for the few numbers that have one; an empty result makes attributes_add
// request the row without a value. The room table is passed in because it is the same for all
// elements of one call.
QString CatalogDatas::attribute_add_value(const QString& number, const TextTable& room) const
{
    if (number == attribute_number::surface_type)
        return tectora->traduire_valeur_232(QString(), QString(), true);
    if (number == attribute_number::living_area_type)
        return tectora->traduire_valeur_233(QString(), QString(), true);
    if (number == attribute_number::use_category)
        return tectora->traduire_valeur_235(QString(), QString(), true);
    if (number == attribute_number::room_enclosure || number == attribute_number::din_factor
        || number == attribute_number::living_area_factor)
        return room.value(number);
    return QString();
}

// ---------------------------------------------------------------------------
// Moving elements.

void CatalogDatas::elements_move(bool up, bool edge)
{
    // Moves the selection within each parent by one row, or with edge as far as it goes. The moved
    // elements are selected again afterwards, as taking a row out of the model removes it from the
    // selection.
    Hierarchy* tree = hierarchy();
    if (!tree)
        return;
    QList<MoveGroup> groups = move_groups(tree);
    if (groups.isEmpty())
        return;
    QList<QStandardItem*> selection;
    for (MoveGroup& group : groups) {
        if (group.movable <= 0)
            continue;
        if (up)
            elements_move_up(group.parent, group.items, group.first, edge, selection);
        else
            elements_move_down(group.parent, group.items, group.first, group.movable, edge, selection);
    }
    if (selection.isEmpty())
        return;
    tree->select_list(selection);
    catalog_modif_manage();
}

// Works from the top down, so a move touches no row of an item still waiting. The i-th item can
// rise no higher than first + i, which keeps a block at the top in order. With first at 2 and rows
// 2, 3 and 6 selected, 2 and 3 stay and 6 goes to 5, or to 4 with edge.
void CatalogDatas::elements_move_up(QStandardItem* parent, QList<QStandardItem*> items, int first, bool edge,
                                    QList<QStandardItem*>& selection)
{
    std::sort(items.begin(), items.end(),
              [](const QStandardItem* a, const QStandardItem* b) { return a->row() < b->row(); });
    for (int i = 0; i < items.size(); ++i) {
        QStandardItem* item = items.at(i);
        const int row = item->row();
        selection.append(item);
        if (row == first + i)
            continue;
        const int target = edge ? first + i : row - 1;
        move_row(parent, row, target);
        history_move_ele(item, row, target);
    }
}

void CatalogDatas::elements_move_down(QStandardItem* parent, QList<QStandardItem*> items, int first, int movable,
                                      bool edge, QList<QStandardItem*>& selection)
{
    int selected_elements = 0;
    for (const QStandardItem* item : qAsConst(items))
        selected_elements += item->row() >= first ? 1 : 0;
    // When every movable row is selected there is nothing to pass, so the group is left alone and
    // adds nothing to the new selection.
    if (selected_elements >= movable)
        return;
    const int last = parent->rowCount() - 1;
    // Runs from the bottom up, the mirror image of moving up. With 9 as the last row and 6 and 7
    // selected, 7 goes to 8 and then 6 to 7; with edge they end at 9 and 8. Starting at the top
    // would push 6 past 7 and swap them.
    std::sort(items.begin(), items.end(),
              [](const QStandardItem* a, const QStandardItem* b) { return a->row() > b->row(); });
    for (int i = 0; i < items.size(); ++i) {
        QStandardItem* item = items.at(i);
        const int row = item->row();
        if (edge && row == last)
            continue;
        // The lowest places are already held by selected items, so this one stays put but remains
        // selected.
        if (row == last - i) {
            selection.append(item);
            continue;
        }
        const int target = edge ? last - i : row + 1;
        move_row(parent, row, target);
        history_move_ele(item, row, target);
        selection.append(item);
    }
}
