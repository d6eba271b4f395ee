#pragma once
// Small hand-built catalog rows for the catalog tests: the three cells of an
// element or attribute row as the catalog model holds them, a dump of a tree
// and a guid check.
#include "catalog/hierarchy_items.h"

#include <QAbstractItemModel>
#include <QRegularExpression>
#include <QSet>
#include <QStandardItemModel>

namespace catalogtest {

inline QList<QStandardItem*> attribute_row(const QString& number, const QString& value,
                                           const QString& index = QStringLiteral("-1"))
{
    return {new Attribute(value), new Info(index), new Info(number)};
}

// An element row: [element, description cell, "83" cell], the element holding its 207 row.
template <class Element>
QList<QStandardItem*> element_row(Element* element, const QString& code, const QString& description)
{
    element->appendRow(attribute_row(QStringLiteral("207"), description));
    return {element, new Info(description, code), new Info(attribute_default_base, code)};
}

inline Folder* add_folder(QStandardItem* parent, const QString& name, const QString& description = QString())
{
    auto* folder = new Folder(name);
    parent->appendRow(element_row(folder, folder_code, description));
    return folder;
}

inline Material* add_material(QStandardItem* parent, const QString& name, const QString& description = QString(),
                              int links = 0)
{
    auto* material = new Material(name, links);
    parent->appendRow(element_row(material, material_code, description));
    return material;
}

inline Component* add_component(QStandardItem* parent, const QString& name, const QString& description = QString())
{
    auto* component = new Component(name);
    parent->appendRow(element_row(component, component_code, description));
    return component;
}

inline Link* add_link(QStandardItem* parent, const QString& target, const QString& description = QString())
{
    auto* link = new Link(target);
    parent->appendRow(QList<QStandardItem*>{link, new Info(description, link_code), new Info(attribute_default_base, link_code)});
    return link;
}

inline void add_attribute(QStandardItem* parent, const QString& number, const QString& value)
{
    parent->appendRow(attribute_row(number, value));
}

// A model whose root is typed "Folder", as the loaders make it.
inline QStandardItemModel* new_catalog_model(QObject* parent = nullptr)
{
    auto* model = new QStandardItemModel(parent);
    model->setHorizontalHeaderLabels({QStringLiteral("Catalogue"), QStringLiteral("Description")});
    model->invisibleRootItem()->setData(folder_code, user_data_type);
    return model;
}

// One line per row: indent, code, value | description | number.
inline void dump_rows(const QStandardItem* item, int depth, QStringList& lines)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < col_cat_count; ++column) {
            const QStandardItem* cell = item->child(row, column);
            cells.append(cell ? cell->text() : QStringLiteral("<null>"));
        }
        const QStandardItem* first = item->child(row, 0);
        const QString code = first ? first->data(user_data_type).toString() : QString();
        lines.append(QString(depth * 2, QLatin1Char(' ')) + code + QLatin1Char(' ') + cells.join(QStringLiteral(" | ")));
        if (first)
            dump_rows(first, depth + 1, lines);
    }
}

inline QStringList dump(const QStandardItem* item)
{
    QStringList lines;
    dump_rows(item, 0, lines);
    return lines;
}

// Every guid of a subtree, cells of every column, the item itself included.
inline void collect_guids(const QStandardItem* item, QStringList& guids)
{
    guids.append(item->data(user_guid).toString());
    for (int row = 0; row < item->rowCount(); ++row) {
        for (int column = 0; column < item->columnCount(); ++column) {
            if (const QStandardItem* cell = item->child(row, column))
                collect_guids(cell, guids);
        }
    }
}

inline QStringList subtree_guids(const QStandardItem* item)
{
    QStringList guids;
    collect_guids(item, guids);
    return guids;
}

// Guids of a row and of the subtree under its first cell.
inline QStringList row_guids(const QList<QStandardItem*>& cells)
{
    QStringList guids;
    for (int column = 0; column < cells.size(); ++column) {
        if (column == 0)
            guids += subtree_guids(cells.at(0));
        else
            guids.append(cells.at(column)->data(user_guid).toString());
    }
    return guids;
}

inline bool is_canonical_guid(const QString& guid)
{
    static const QRegularExpression form(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    return form.match(guid).hasMatch();
}

// Whether every cell under the root has a canonical guid and no two are equal.
inline bool guids_unique(const QStandardItemModel* model)
{
    QStringList guids;
    const QStandardItem* root = model->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        for (int column = 0; column < root->columnCount(); ++column) {
            if (const QStandardItem* cell = root->child(row, column))
                collect_guids(cell, guids);
        }
    }
    for (const QString& guid : qAsConst(guids)) {
        if (!is_canonical_guid(guid))
            return false;
    }
    return QSet<QString>(guids.begin(), guids.end()).size() == guids.size();
}

// The first element of that name anywhere in the model, links left aside.
inline QStandardItem* find_named(const QStandardItemModel* model, const QString& name)
{
    const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, name, -1,
                                               Qt::MatchExactly | Qt::MatchRecursive);
    for (const QModelIndex& index : found) {
        if (index.data(user_data_type).toString() != link_code)
            return model->itemFromIndex(index);
    }
    return nullptr;
}

// The names a view shows, depth first, whatever the expansion, joined by ",".
inline void visible_names_below(const QAbstractItemModel* model, const QModelIndex& parent, QStringList& names)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        names.append(index.data().toString());
        visible_names_below(model, index, names);
    }
}

// (A template, so that the rows need no widget: any view with model().)
template <class View>
QString visible_names(const View& view)
{
    QStringList names;
    visible_names_below(view.model(), QModelIndex(), names);
    return names.join(',');
}

}  // namespace catalogtest
