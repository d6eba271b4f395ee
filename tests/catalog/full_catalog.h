/*
 * Builds one fixed catalog tree and turns trees and the shared name lists into text that tests can
 * compare. A single walk of the tree feeds both the filling of the shared lists and the check that
 * rebuilds them locally, so both follow the same rules. Building the catalog leaves the shared
 * lists alone: a test that needs them fills them from the model afterwards and clears them when
 * done, since they outlive the model. To check a change and its undo, a test can dump the model
 * before and after and ask for the first line that differs.
 */
#pragma once
// A small catalog holding every element kind, the shared name lists filled
// as a load fills them, and a dump of a model (texts, roles, guids, folder
// icon paths and link counts) that tells two states of a tree apart.
#include "catalog_rows.h"
#include "foundation/main_datas.h"

#include <QStandardItemModel>

#include <algorithm>
#include <functional>

namespace catalogtest {

// Murs (icon of its own)
//   Béton
//     MUR-01  202, layer group, 5000 | MUR-01.1 (202, 120) | link FEN-01 | MUR-01.2
//     MUR-02  | MUR-02.1 | link FEN-01
//     MUR-03
// Fenêtres
//   FEN-01  | FEN-01.1 | link FEN-02
//   FEN-02
// Vide
struct FullCatalog {
    // Made without a parent, so whoever asks for the catalog has to delete it. The other pointers
    // are items owned by this model and are valid only as long as it and their rows exist.
    QStandardItemModel* model = nullptr;
    Folder* walls = nullptr;
    Folder* concrete = nullptr;
    Material* wall_1 = nullptr;
    Component* block = nullptr;
    Link* wall_1_link = nullptr;
    Component* plaster = nullptr;
    Material* wall_2 = nullptr;
    Component* brick = nullptr;
    Link* wall_2_link = nullptr;
    Material* wall_3 = nullptr;
    Folder* windows = nullptr;
    Material* window_1 = nullptr;
    Component* frame = nullptr;
    Link* window_1_link = nullptr;
    Material* window_2 = nullptr;
    Folder* empty = nullptr;
};

// The shared name lists as a load makes them from the tree.
inline void name_lists_from(const QStandardItem* item, QStringList& materials, QStringList& links,
                            QStringList& holders)
{
    // Appends only, so callers pass lists that are empty. Elements sit in the first column, so the
    // other cells of a row are not looked at.
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem* cell = item->child(row, col_cat_value);
        if (!cell)
            continue;
        const QString code = cell->data(user_data_type).toString();
        if (code == material_code) {
            materials.append(cell->text());
            // Looks at direct children only to learn whether this material holds a link. The links
            // themselves are collected when the recursion below reaches them.
            for (int sub = 0; sub < cell->rowCount(); ++sub) {
                const QStandardItem* child = cell->child(sub, col_cat_value);
                if (child && child->data(user_data_type).toString() == link_code) {
                    // Kept in upper case and once per name, however many links the material has.
                    if (!holders.contains(cell->text().toUpper()))
                        holders.append(cell->text().toUpper());
                }
            }
        } else if (code == link_code) {
            // One entry per link, repeats included: the full catalog gives FEN-01 twice and FEN-02
            // once. The link counts in name_lists_mismatch rest on these repeats.
            links.append(cell->text());
        }
        name_lists_from(cell, materials, links, holders);
    }
}

inline void fill_name_lists(const QStandardItemModel* model)
{
    material_list.clear();
    link_list.clear();
    material_with_link_list.clear();
    name_lists_from(model->invisibleRootItem(), material_list, link_list, material_with_link_list);
    material_upper_list.clear();
    for (const QString& name : qAsConst(material_list))
        material_upper_list.append(name.toUpper());
}

inline void clear_name_lists()
{
    material_list.clear();
    material_upper_list.clear();
    link_list.clear();
    material_with_link_list.clear();
}

inline QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// The four lists, each sorted: the order of their entries means nothing.
inline QStringList name_lists_dump()
{
    return {sorted(material_list).join('/'), sorted(material_upper_list).join('/'), sorted(link_list).join('/'),
            sorted(material_with_link_list).join('/')};
}

// Empty when the name lists and every material's link count say what the
// tree holds; else what differs.
inline QString name_lists_mismatch(const QStandardItemModel* model)
{
    QStringList materials;
    QStringList links;
    QStringList holders;
    name_lists_from(model->invisibleRootItem(), materials, links, holders);
    QStringList upper;
    for (const QString& name : qAsConst(materials))
        upper.append(name.toUpper());
    // Sorting keeps repeats, so a list with FEN-01 once instead of twice differs. The first list
    // that differs ends the check, and link counts are compared only when all four agree.
    if (sorted(material_list) != sorted(materials))
        return "material_list: " + sorted(material_list).join('/') + " != " + sorted(materials).join('/');
    if (sorted(material_upper_list) != sorted(upper))
        return "material_upper_list: " + sorted(material_upper_list).join('/');
    if (sorted(link_list) != sorted(links))
        return "link_list: " + sorted(link_list).join('/') + " != " + sorted(links).join('/');
    if (sorted(material_with_link_list) != sorted(holders))
        return "material_with_link_list: " + sorted(material_with_link_list).join('/') + " != "
               + sorted(holders).join('/');
    QString counts;
    std::function<void(const QStandardItem*)> check = [&](const QStandardItem* item) {
        for (int row = 0; row < item->rowCount(); ++row) {
            const QStandardItem* cell = item->child(row, col_cat_value);
            // type() tells the class of the item, which the cast below relies on; the role text
            // would not prove it.
            if (cell && cell->type() == MyQstandardItem::MaterialType) {
                const int count = static_cast<const Material*>(cell)->used_by_links_count;
                // Counts links by exact, case-sensitive text: in the full catalog FEN-01 must show
                // 2 and MUR-01 must show 0.
                if (count != links.count(cell->text()))
                    counts += cell->text() + " shows " + QString::number(count) + "; ";
            }
            if (cell)
                check(cell);
        }
    };
    check(model->invisibleRootItem());
    return counts;
}

// One cell: class, text, element code, guid, formula check, unknown mark,
// and the icon path of a folder or the link count of a material.
inline QString cell_dump(const QStandardItem* cell)
{
    if (!cell)
        return QStringLiteral("<null>");
    QStringList parts{QString::number(cell->type() - MyQstandardItem::MyItemType), cell->text(),
                      cell->data(user_data_type).toString(), cell->data(user_guid).toString(),
                      cell->data(user_formule_ok).toString(), cell->data(user_unknown).toString()};
    if (cell->type() == MyQstandardItem::FolderType)
        parts.append(static_cast<const Folder*>(cell)->icon_path);
    if (cell->type() == MyQstandardItem::MaterialType)
        parts.append(QString::number(static_cast<const Material*>(cell)->used_by_links_count));
    return parts.join(QStringLiteral(" | "));
}

inline void model_dump_rows(const QStandardItem* item, int depth, QStringList& lines)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        QStringList cells;
        // At least col_cat_count columns are printed, so a row short of a cell shows a null mark
        // instead of passing unseen, and extra columns show too.
        for (int column = 0; column < std::max(item->columnCount(), int(col_cat_count)); ++column)
            cells.append(cell_dump(item->child(row, column)));
        lines.append(QString(depth * 2, QLatin1Char(' ')) + cells.join(QStringLiteral(" || ")));
        if (const QStandardItem* first = item->child(row, col_cat_value))
            model_dump_rows(first, depth + 1, lines);
    }
}

// The whole model, root guid first.
inline QStringList model_dump(const QStandardItemModel* model)
{
    QStringList lines{model->invisibleRootItem()->data(user_guid).toString()};
    model_dump_rows(model->invisibleRootItem(), 0, lines);
    return lines;
}

// The first line that differs, for a readable failure.
inline QString first_difference(const QStringList& got, const QStringList& expected)
{
    for (int i = 0; i < std::max(got.size(), expected.size()); ++i) {
        const QString a = got.value(i, "<none>");
        const QString b = expected.value(i, "<none>");
        if (a != b)
            return QString("line %1:\n  got      %2\n  expected %3").arg(i).arg(a, b);
    }
    return {};
}

inline FullCatalog build_full_catalog()
{
    FullCatalog c;
    c.model = new_catalog_model();
    QStandardItem* root = c.model->invisibleRootItem();
    // Built by hand because add_folder takes no icon path; the row is still made by element_row
    // like the others.
    c.walls = new Folder("Murs", true, ":/Images/delete.svg");
    root->appendRow(element_row(c.walls, folder_code, "Gros œuvre"));
    c.concrete = add_folder(c.walls, "Béton", "Béton armé");

    c.wall_1 = add_material(c.concrete, "MUR-01", "Mur béton");
    add_attribute(c.wall_1, "202", "m²");
    // These rows give their own index text, where add_attribute would leave -1.
    c.wall_1->appendRow(attribute_row("141", "Murs", "3"));
    c.wall_1->appendRow(attribute_row("349", "0", "0"));
    c.wall_1->appendRow(attribute_row("346", "1", "1"));
    c.wall_1->appendRow(attribute_row("345", "2", "2"));
    c.wall_1->appendRow(attribute_row("347", "3", "3"));
    add_attribute(c.wall_1, "5000", "@202@*2");
    c.block = add_component(c.wall_1, "MUR-01.1", "Blocs");
    add_attribute(c.block, "202", "m³");
    add_attribute(c.block, "120", "1");
    c.wall_1_link = add_link(c.wall_1, "FEN-01", "Fenêtre");
    c.plaster = add_component(c.wall_1, "MUR-01.2", "Enduit");

    c.wall_2 = add_material(c.concrete, "MUR-02", "Mur brique");
    c.brick = add_component(c.wall_2, "MUR-02.1", "Briques");
    c.wall_2_link = add_link(c.wall_2, "FEN-01", "Fenêtre");
    c.wall_3 = add_material(c.concrete, "MUR-03", "Mur bois");

    c.windows = add_folder(root, "Fenêtres", "Menuiseries");
    // The link count is given by hand, as add_link does not update it: 2 for the links under
    // MUR-01 and MUR-02. Adding or dropping a link here means changing the count of its target, or
    // name_lists_mismatch reports it.
    c.window_1 = add_material(c.windows, "FEN-01", "Fenêtre", 2);
    c.frame = add_component(c.window_1, "FEN-01.1", "Châssis");
    c.window_1_link = add_link(c.window_1, "FEN-02", "Vitrage");
    c.window_2 = add_material(c.windows, "FEN-02", "Vitrage", 1);
    c.empty = add_folder(root, "Vide");
    return c;
}

}  // namespace catalogtest
