/*
 * Resolves the header of a flat table to column positions, and joins finished rows to the item
 * tree. Each header text is first turned into an attribute number, so a name and its number meet
 * the same group and duplicate tests afterwards.
 */
#include "conversion/flat_table.h"

#include "foundation/main_datas.h"
#include "host/tectora_manage.h"

#include <QSet>
#include <QStandardItem>

#include <algorithm>

namespace flattable {

Columns read_header(const TectoraDatas* tectora, const QVector<QPair<int, QString>>& header, const QString& method,
                    bool report_unknown_names, ErrorLines& errors)
{
    Columns columns;
    QSet<QString> taken;
    for (const auto& entry : header) {
        QString number = entry.second;
        bool whole = false;
        number.toLongLong(&whole);
        if (!whole) {
            // Text that is not a whole number is looked up as a name; without a host the lookup
            // gives an empty number and the column is skipped.
            number = tectora ? tectora->find_number_by_name(entry.second) : QString();
            if (number.isEmpty()) {
                if (report_unknown_names)
                    errors.append(method + QStringLiteral(" -- number not found"));
                continue;
            }
        }
        if (is_group_member(number))
            continue;
        if (taken.contains(number)) {
            errors.append(method + QStringLiteral(" -- number in columns_dict"));
            continue;
        }
        if (number == attribute_default_base) {
            columns.code = entry.first;
        } else if (number == QLatin1String("207")) {
            columns.description = entry.first;
        } else {
            columns.attributes.append({number, entry.first});
            taken.insert(number);
        }
    }
    // Compared as numbers, because as text "1000" would come before "99".
    std::stable_sort(columns.attributes.begin(), columns.attributes.end(),
                     [](const QPair<QString, int>& a, const QPair<QString, int>& b) {
                         return a.first.toLongLong() < b.first.toLongLong();
                     });
    return columns;
}

void append_row(QStandardItem* parent, const QList<QStandardItem*>& cells)
{
    if (cells.size() == col_cat_count) {
        parent->appendRow(cells);
        return;
    }
    // The parent owns the cells it takes, so a row of another length is deleted here. Either way
    // the caller gives up ownership with the call.
    qDeleteAll(cells);
}

bool is_group_member(const QString& number)
{
    if (attribute_val_default_layer.contains(number) || attribute_val_default_fill.contains(number))
        return true;
    // The room keys are taken once, at the first call, and kept for later ones.
    static const QStringList room = attribute_val_default_room().keys();
    return room.contains(number);
}

}  // namespace flattable
