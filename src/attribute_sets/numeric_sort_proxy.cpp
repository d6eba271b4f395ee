/*
 * Compares two cells of the number column by the integers found in their user_data_type data, and
 * leaves the comparison to QSortFilterProxyModel for other columns or when either cell has no such
 * integer.
 */
#include "attribute_sets/numeric_sort_proxy.h"

#include "foundation/main_datas.h"

#include <limits>
#include <optional>

namespace {

// The integer a cell carries; none for texts, decimals and empty cells,
// which must not pass for 0.
std::optional<qlonglong> cell_integer(const QModelIndex& index)
{
    const QVariant value = index.data(user_data_type);
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toLongLong();
    case QMetaType::ULongLong:
        // A value above 9223372036854775807 would turn negative as a qlonglong and sort before the
        // small numbers, so it counts as no integer.
        if (value.toULongLong() <= qulonglong(std::numeric_limits<qlonglong>::max()))
            return value.toLongLong();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

}  // namespace

NumericSortProxyModel::NumericSortProxyModel(int column_number, QObject* parent)
    : QSortFilterProxyModel(parent), column_number(column_number)
{
}

bool NumericSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // QSortFilterProxyModel passes indexes of the source model here, so column_number counts the
    // source's columns.
    if (!left.isValid() || !right.isValid() || left.column() != column_number)
        return QSortFilterProxyModel::lessThan(left, right);
    const std::optional<qlonglong> left_value = cell_integer(left);
    const std::optional<qlonglong> right_value = cell_integer(right);
    if (!left_value || !right_value)
        return QSortFilterProxyModel::lessThan(left, right);
    return *left_value < *right_value;
}
