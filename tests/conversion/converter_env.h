#pragma once
// What the converter tests share: one run of a loader with what it handed
// over, and the built tree written as lines.
#include "catalog/convert_template.h"
#include "catalog/creation.h"
#include "foundation/main_datas.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringList>

namespace convertertest {

// One line per row, children indented by two blanks: an element row as
// "<type> <text> | <description>", an attribute row as "#<number> = <value> [<index>]".
inline void dump_rows(const QStandardItem* item, int depth, QStringList& lines)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem* first = item->child(row, 0);
        const QStandardItem* second = item->child(row, 1);
        const QStandardItem* third = item->child(row, 2);
        if (!first || !second || !third) {
            lines.append(QStringLiteral("<incomplete row>"));
            continue;
        }
        const QString indent(depth * 2, QLatin1Char(' '));
        const QString type = first->data(user_data_type).toString();
        if (type == attribute_code)
            lines.append(indent + QStringLiteral("#%1 = %2 [%3]").arg(third->text(), first->text(), second->text()));
        else
            lines.append(indent + type + QLatin1Char(' ') + first->text() + QStringLiteral(" | ") + second->text());
        dump_rows(first, depth + 1, lines);
    }
}

inline QStringList dump(const QStandardItem* item)
{
    QStringList lines;
    dump_rows(item, 0, lines);
    return lines;
}

// What one run handed over.
struct Outcome {
    QStringList tree;      // the model's rows, dumped
    QStringList errors;    // errors_signal's lines (empty when it was not emitted)
    int completed = 0;     // times loading_completed came
    bool errors_after_completion = true;
};

// Runs the loader and checks the contract every loader keeps: completion
// once, then the error lines, only when there are any, exactly the list.
inline Outcome run_loader(ConvertTemplate& loader)
{
    Outcome outcome;
    QObject::connect(&loader, &ConvertTemplate::loading_completed, &loader,
                     [&outcome](QStandardItemModel* model, const QList<QStandardItem*>&, const QList<QStandardItem*>&,
                                const QStringList&) {
                         ++outcome.completed;
                         outcome.tree = dump(model->invisibleRootItem());
                     });
    QObject::connect(&loader, &ConvertTemplate::errors_signal, &loader, [&outcome](const QStringList& errors) {
        if (outcome.completed == 0)
            outcome.errors_after_completion = false;
        outcome.errors = errors;
    });
    loader.run();
    return outcome;
}

// The line an attribute row of this value shows, as the row factory makes it.
inline QString shown(Creation& creation, const QString& number, const QString& value,
                     QStandardItemModel* list = nullptr)
{
    const QList<QStandardItem*> cells = creation.attribute_line(value, number, list);
    const QString line = cells.size() == 3
                             ? QStringLiteral("#%1 = %2 [%3]").arg(number, cells.at(0)->text(), cells.at(1)->text())
                             : QStringLiteral("<no row>");
    qDeleteAll(cells);
    return line;
}

}  // namespace convertertest
