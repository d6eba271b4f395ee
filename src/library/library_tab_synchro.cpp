// The library tab: synchronising attribute values of the library into the
// catalog items of the same type and code.
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/main_datas.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "library/library.h"
#include "library/library_synchro.h"
#include "library/library_tab.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSet>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// Gives the code of this file tr() in the context "LibraryTab", including the spots where text is
// built outside a translated class.
struct LibraryTabTr {
    Q_DECLARE_TR_FUNCTIONS(LibraryTab)
};

// True for folders, materials and components only. A null item is treated as type 0, the default
// of a plain QStandardItem, and so is refused without a separate test.
bool is_element(const QStandardItem* item)
{
    const int type = item ? item->type() : 0;
    return type == MyQstandardItem::FolderType || type == MyQstandardItem::MaterialType
           || type == MyQstandardItem::ComponentType;
}

// Orders by numeric value: "83" comes before "207", where a text sort would put "207" first. Text
// that is not a number converts to 0 and goes to the front, and equal values keep their order.
void sort_numbers(QStringList& numbers)
{
    std::stable_sort(numbers.begin(), numbers.end(),
                     [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
}

// Every element cell of that code below parent, depth first, an item before its children.
void find_type(QStandardItem* parent, const QString& type, QList<QStandardItem*>& found)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        // Only the value column carries the tree's children. Attribute and info rows are skipped
        // before the descent, so the recursion visits elements alone.
        auto* cell = dynamic_cast<MyQstandardItem*>(parent->child(row, col_cat_value));
        if (!cell || cell->type() == MyQstandardItem::AttributeType || cell->type() == MyQstandardItem::InfoType)
            continue;
        // A match does not end the descent, so a folder inside a folder is found as well, after
        // its parent.
        if (cell->element_code() == type)
            found.append(cell);
        if (cell->hasChildren())
            find_type(cell, type, found);
    }
}

// The items still in the library's tree, in order.
QList<QStandardItem*> present(const QList<ItemRef>& refs)
{
    QList<QStandardItem*> items;
    for (const ItemRef& ref : refs) {
        // The references are taken when the window opens but used when the run starts. An item
        // removed in between resolves to null and is left out, so the run never touches a deleted
        // item.
        if (QStandardItem* item = ref.item())
            items.append(item);
    }
    return items;
}

// The attribute numbers of an item but 83, added once each.
void add_numbers(const QStandardItem* item, QStringList& numbers)
{
    const auto* element = dynamic_cast<const MyQstandardItem*>(item);
    if (!element)
        return;
    for (const QString& number : element->get_attribute_numbers_list()) {
        if (number != attribute_default_base && !numbers.contains(number))
            numbers.append(number);
    }
}

}  // namespace

// Besides building the two maps for the window, the calls below fill the member lists that
// library_synchro_started reads later. The window opens if either map has something to offer, so
// an empty selection still allows synchronising the whole library.
void LibraryTab::library_synchro_clicked()
{
    if (hierarchy->cat_model()->rowCount() == 0 || !ui->library_synchro->isEnabled())
        return;
    const QMap<QString, QStringList> select = get_attributes_selection();
    const QMap<QString, QStringList> all = get_attributes_all();
    if (select.isEmpty() && all.isEmpty())
        return;
    move_window_tool(widget_library ? static_cast<QWidget*>(widget_library) : this, widget_synchro, true);
    widget_synchro->show_synchro(select, all);
}

// Maps each element code to the sorted attribute numbers found on its items across the whole
// library, and refills the three "all" lists on the way. The lists are cleared first because
// get_attributes only appends. A type without any number gets no key.
QMap<QString, QStringList> LibraryTab::get_attributes_all()
{
    folders_all_list.clear();
    materials_all_list.clear();
    component_all_list.clear();
    QMap<QString, QStringList> result;
    for (const QString& type : {folder_code, material_code, component_code}) {
        QList<QStandardItem*> found;
        find_type(hierarchy->cat_model()->invisibleRootItem(), type, found);
        const QStringList numbers = get_attributes(found, type);
        if (!numbers.isEmpty())
            result.insert(type, numbers);
    }
    return result;
}

// Has a side effect: each item is also recorded in the "all" list of its type, so the caller must
// have cleared that list. Any type other than folder or material goes to the component list.
QStringList LibraryTab::get_attributes(const QList<QStandardItem*>& items, const QString& type)
{
    QList<ItemRef>& list = type == folder_code     ? folders_all_list
                           : type == material_code ? materials_all_list
                                                   : component_all_list;
    QStringList numbers;
    for (QStandardItem* item : items) {
        if (!item)
            continue;
        list.append(ItemRef(item));
        // Folders offer the single number "207" whatever attributes they carry, and only if at
        // least one folder exists. The emptiness test adds it once: three folders still give one
        // "207".
        if (type == folder_code) {
            if (numbers.isEmpty())
                numbers.append(QStringLiteral("207"));
        } else {
            add_numbers(item, numbers);
        }
    }
    sort_numbers(numbers);
    return numbers;
}

QMap<QString, QStringList> LibraryTab::get_attributes_selection()
{
    folders_select_list.clear();
    materials_select_list.clear();
    component_select_list.clear();
    QStringList folders;
    QStringList materials;
    QStringList components;
    // A selected parent brings its descendants, so selecting a child too records that child twice.
    // The numbers stay unique, and library_synchro_action handles each code once, so the repeat
    // changes nothing in the result.
    for (QStandardItem* item : hierarchy->get_qs_selection_list()) {
        if (is_element(item))
            get_attributes_child_selection(item, folders, materials, components);
    }
    // The folder list needs no sorting, as it holds "207" at most.
    sort_numbers(materials);
    sort_numbers(components);
    QMap<QString, QStringList> result;
    if (!folders.isEmpty())
        result.insert(folder_code, folders);
    if (!materials.isEmpty())
        result.insert(material_code, materials);
    if (!components.isEmpty())
        result.insert(component_code, components);
    return result;
}

// Records the item in the "select" list of its type, adds its numbers, then descends. With folder
// F holding material M holding component C, selecting F gives folders "207", the numbers of M
// under materials and those of C under components.
void LibraryTab::get_attributes_child_selection(QStandardItem* item, QStringList& folders, QStringList& materials,
                                                QStringList& components)
{
    auto* element = dynamic_cast<MyQstandardItem*>(item);
    if (!element)
        return;
    switch (element->type()) {
    case MyQstandardItem::FolderType:
        folders_select_list.append(ItemRef(item));
        if (!folders.contains(QStringLiteral("207")))
            folders.append(QStringLiteral("207"));
        break;
    case MyQstandardItem::MaterialType:
        materials_select_list.append(ItemRef(item));
        add_numbers(item, materials);
        break;
    case MyQstandardItem::ComponentType:
        component_select_list.append(ItemRef(item));
        add_numbers(item, components);
        // Returns instead of breaking: a component has no elements to look for below it, while
        // folders and materials go on to the loop over children.
        return;
    default:
        return;
    }
    for (const QList<QStandardItem*>& row : element->get_children_qs(true, false)) {
        // Rows that are not full, or whose first cell is an attribute, are passed over; only
        // element rows are followed.
        if (row.size() == col_cat_count && is_element(row.first()))
            get_attributes_child_selection(row.first(), folders, materials, components);
    }
}

// Takes the numbers chosen per type and applies them to the selected items or to the whole
// library, depending on selection. It depends on the lists filled by library_synchro_clicked.
// Folders are handled first, then materials, then components; a type with no chosen number or no
// remaining item is skipped.
void LibraryTab::library_synchro_started(bool selection, const QStringList& folders, const QStringList& materials,
                                         const QStringList& components, bool creation)
{
    if (!catalog)
        return;
    catalog->library_synchro_list.clear();
    const QList<QStandardItem*> folder_items = present(selection ? folders_select_list : folders_all_list);
    const QList<QStandardItem*> material_items = present(selection ? materials_select_list : materials_all_list);
    const QList<QStandardItem*> component_items = present(selection ? component_select_list : component_all_list);
    progression_show(LibraryTabTr::tr("Synchronisation") + QStringLiteral(" ..."));
    int count = 0;
    if (!folders.isEmpty() && !folder_items.isEmpty())
        count += library_synchro_action(folder_items, folders, folder_code, creation);
    if (!materials.isEmpty() && !material_items.isEmpty())
        count += library_synchro_action(material_items, materials, material_code, creation);
    if (!components.isEmpty() && !component_items.isEmpty())
        count += library_synchro_action(component_items, components, component_code, creation);
    progression_hide();

    MessageOptions options;
    options.icone_valide = true;
    options.type_bouton = MessageButton::Ok;
    const QString dialog_title = widget_synchro->windowTitle();
    // With no change made, the closing step and the history record are both skipped, so a run
    // without effect leaves no history entry.
    if (count == 0) {
        afficher_message(dialog_title, LibraryTabTr::tr("Aucun élément a été synchronisé."), options);
        return;
    }
    catalog->library_synchro_end();
    catalog->history_library_synchro();
    const QString text = count == 1 ? LibraryTabTr::tr("élément à été synchronisé.") : LibraryTabTr::tr("éléments ont été actualisés.");
    afficher_message(dialog_title, QString::number(count) + QLatin1Char(' ') + text, options);
}

// Returns the sum of what the catalog reports for each value sent, which is not the number of
// library items.
int LibraryTab::library_synchro_action(const QList<QStandardItem*>& items, const QStringList& numbers,
                                       const QString& type, bool creation)
{
    if (!catalog)
        return 0;
    int count = 0;
    QSet<QString> done;
    for (QStandardItem* item : items) {
        if (!is_element(item))
            continue;
        const QString code = item->text();
        // The first item with a given code wins. If two materials are both named "A10" with
        // different values, only the values of the first are sent. The set is local to the call,
        // so a folder and a material may share a code and both be handled.
        if (done.contains(code))
            continue;
        done.insert(code);
        for (int row = 0; row < item->rowCount(); ++row) {
            const QStandardItem* value = item->child(row, col_cat_value);
            const QStandardItem* number = item->child(row, col_cat_number);
            // A row counts only if it has both cells, is an attribute row and carries one of the
            // chosen numbers; child elements are passed over here because they are in items in
            // their own right.
            if (!value || !number || value->type() != MyQstandardItem::AttributeType
                || !numbers.contains(number->text()))
                continue;
            const QStandardItem* index = item->child(row, col_cat_index);
            // "-1" is passed when the attribute row has no index text, so the catalog always
            // receives a non-empty index.
            const QString index_text = index && !index->text().isEmpty() ? index->text() : QStringLiteral("-1");
            count += catalog->library_synchro(code, number->text(), value->text(), index_text, type, creation);
        }
    }
    return count;
}
