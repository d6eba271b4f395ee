#pragma once
// The sort and filter proxy of lists that show numbers as text: one column
// sorts by the integer its cells carry under user_data_type (so 200 comes
// before 1000), every other column as an ordinary sort and filter proxy.
#include <QSortFilterProxyModel>

class NumericSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // The column sorted by number is fixed for the proxy's life; the other
    // settings (source, filter, case, locale) are the owner's.
    explicit NumericSortProxyModel(int column_number, QObject* parent = nullptr);

    const int column_number;

protected:
    // In the number column, by the integers of both cells; the text
    // comparison when either cell carries no integer, and in other columns.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
