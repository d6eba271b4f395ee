#pragma once
// Helpers of the action-bar tests: menu entries as texts, tree dumps and
// lookups in the main window's catalog tree.
#include "catalog/hierarchy_items.h"
#include "support/menu_entries.h"

#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QWidgetAction>

#include <functional>

namespace bartest {

// Menu entries as texts, "text >" for entries carrying a submenu.
inline QStringList entries(const QMenu* menu)
{
    return testsupport::menu_entries(menu, true);
}

// Every row of the tree, depth first: "<depth dots><code or number> <text> | <description>".
inline void dump_rows(const QStandardItem* parent, int depth, QStringList& out)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        const auto* cell = dynamic_cast<const MyQstandardItem*>(parent->child(row, 0));
        const QStandardItem* second = parent->child(row, 1);
        const QStandardItem* number = parent->child(row, 2);
        if (!cell)
            continue;
        const QString kind = dynamic_cast<const Attribute*>(cell) ? (number ? number->text() : QString())
                                                                  : cell->element_code();
        out.append(QString(depth, QLatin1Char('.')) + kind + QLatin1Char(' ') + cell->text() + QStringLiteral(" | ")
                   + (second ? second->text() : QString()));
        dump_rows(cell, depth + 1, out);
    }
}

inline QStringList dump(const QStandardItemModel* model)
{
    QStringList out;
    dump_rows(model->invisibleRootItem(), 0, out);
    return out;
}

inline QStandardItem* find(QStandardItem* parent, const std::function<bool(QStandardItem*)>& match)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* child = parent->child(row, 0);
        if (!child)
            continue;
        if (match(child))
            return child;
        if (QStandardItem* found = find(child, match))
            return found;
    }
    return nullptr;
}

inline QStandardItem* named(QStandardItemModel* model, const QString& text)
{
    return find(model->invisibleRootItem(), [&text](QStandardItem* i) {
        return dynamic_cast<MyQstandardItem*>(i) && !dynamic_cast<Attribute*>(i) && i->text() == text;
    });
}

}  // namespace bartest
