#include "conversion/flat_table.h"

#include "foundation/main_datas.h"
#include "host/tectora_manage.h"

#include <QHash>
#include <QSet>
#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>
#include <memory>

namespace flattable {

namespace {

// The host's attribute numbers by name, answered as find_number_by_name
// answers (the first row of that exact name, else the first of that name in
// any case) but by lookup: a header may name a hundred thousand columns.
class NumbersByName {
public:
    explicit NumbersByName(const TectoraDatas& tectora)
    {
        const QStandardItemModel* model = tectora.attribute_model;
        for (int row = 0; model && row < model->rowCount(); ++row) {
            const QStandardItem* name = model->item(row, col_attr_name);
            const QStandardItem* number = model->item(row, col_attr_number);
            if (!name || !number)
                continue;
            if (!m_exact.contains(name->text()))
                m_exact.insert(name->text(), number->text());
            const QString folded = name->text().toCaseFolded();
            if (!m_folded.contains(folded))
                m_folded.insert(folded, number->text());
        }
    }
    QString number(const QString& name) const
    {
        const auto exact = m_exact.constFind(name);
        return exact != m_exact.constEnd() ? exact.value() : m_folded.value(name.toCaseFolded());
    }

private:
    QHash<QString, QString> m_exact;
    QHash<QString, QString> m_folded;
};

}  // namespace

Columns read_header(const TectoraDatas* tectora, const QVector<QPair<int, QString>>& header, const QString& method,
                    bool report_unknown_names, ErrorLines& errors)
{
    Columns columns;
    std::unique_ptr<NumbersByName> names;
    QSet<QString> taken;
    for (const auto& entry : header) {
        QString number = entry.second;
        bool whole = false;
        number.toLongLong(&whole);
        if (!whole) {
            if (tectora && !names)
                names = std::make_unique<NumbersByName>(*tectora);
            number = names ? names->number(entry.second) : QString();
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
    qDeleteAll(cells);
}

bool is_group_member(const QString& number)
{
    if (attribute_val_default_layer.contains(number) || attribute_val_default_fill.contains(number))
        return true;
    static const QStringList room = attribute_val_default_room().keys();
    return room.contains(number);
}

}  // namespace flattable
