/*
 * Turns stored lists into table rows and back, and computes the table's commands without touching
 * a model. Text goes through order_list_from_text and order_rows_from_list to become rows;
 * order_get_attributes_list and order_list_to_text lead back. Move, cut and delete first pass the
 * selection through order_movable, which keeps rows 0 and 1 out of them. The commands that change
 * the table describe the result as a vector of old positions, so the caller can carry whole rows
 * over, and positions_of then finds where the selected ones ended up.
 */
#include "attribute_sets/order_list.h"

#include "foundation/main_datas.h"
#include "platform/log.h"

#include <QSet>

#include <algorithm>

namespace {

void log_order(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("order"), QStringLiteral("OrderWidget"), method, text});
}

const QList<QStringList>& group_members()
{
    // The groups are collected once, on the first call, and kept for the rest of the run.
    static const QList<QStringList> groups{attribute_val_default_layer.keys(), attribute_val_default_fill.keys(),
                                           attribute_val_default_room().keys()};
    return groups;
}

bool in_group(const QString& number)
{
    const QList<QStringList>& groups = group_members();
    return std::any_of(groups.cbegin(), groups.cend(),
                       [&number](const QStringList& members) { return members.contains(number); });
}

QVector<int> identity(int row_count)
{
    QVector<int> rows(qMax(row_count, 0));
    for (int i = 0; i < rows.size(); ++i)
        rows[i] = i;
    return rows;
}

bool is_identity(const QVector<int>& rows, int row_count)
{
    return rows == identity(row_count);
}

// The unbroken run of selected rows that starts at the first movable row
// (up) or ends at the last row (down).
QSet<int> edge_run(int row_count, const QVector<int>& movable, bool down)
{
    // With 6 rows and rows 2, 3 and 5 selected, the upward run is {2, 3} and the downward run is
    // {5}. These rows already touch the edge and have nowhere to go.
    const QSet<int> chosen(movable.cbegin(), movable.cend());
    QSet<int> run;
    if (down) {
        for (int row = row_count - 1; row >= order_first_movable && chosen.contains(row); --row)
            run.insert(row);
    } else {
        for (int row = order_first_movable; row < row_count && chosen.contains(row); ++row)
            run.insert(row);
    }
    return run;
}

// The positions now holding the given rows, ascending.
QVector<int> positions_of(const QVector<int>& rows, const QSet<int>& wanted)
{
    QVector<int> positions;
    for (int i = 0; i < rows.size(); ++i) {
        if (wanted.contains(rows.at(i)))
            positions.append(i);
    }
    return positions;
}

}  // namespace

QString order_group_head(const QString& number)
{
    for (const QStringList& members : group_members()) {
        // A group that contains the number has at least one member, so first() is valid here.
        if (members.contains(number))
            return members.first();
    }
    return number;
}

bool order_is_number(const QString& text)
{
    if (text.isEmpty())
        return false;
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QStringList order_list_from_text(const QString& text)
{
    // A single number without a comma is therefore no list. Lists from order_get_attributes_list
    // have at least two entries and so always contain one.
    if (!text.contains(QLatin1Char(',')))
        return {};
    QStringList pieces = text.split(QStringLiteral(", "));
    // A file edited by hand or written by another tool may end with a line break.
    for (QString& piece : pieces)
        piece = piece.trimmed();
    return pieces;
}

QString order_list_to_text(const QStringList& list)
{
    return list.join(QStringLiteral(", "));
}

QStringList order_rows_from_list(const QStringList& list)
{
    QStringList rows{attribute_default_base, QStringLiteral("207")};
    QSet<QString> groups_shown;
    for (const QString& entry : list) {
        // Both fixed numbers are already in the rows, so a stored list may hold them anywhere, or
        // not at all, without showing them twice.
        if (entry == attribute_default_base || entry == QLatin1String("207"))
            continue;
        if (!order_is_number(entry)) {
            log_order(QStringLiteral("order_model_init"), QStringLiteral("not a number : ") + entry);
            continue;
        }
        const QString head = order_group_head(entry);
        // Only group members are checked for repeats. All members share one head, so the first one
        // met sets the place of the group's single row.
        if (in_group(entry)) {
            if (groups_shown.contains(head))
                continue;
            groups_shown.insert(head);
        }
        rows.append(head);
    }
    return rows;
}

QStringList order_get_attributes_list(const QStringList& rows)
{
    QStringList list{attribute_default_base, QStringLiteral("207")};
    QSet<QString> written(list.cbegin(), list.cend());
    for (const QString& row : rows) {
        const QString head = order_group_head(row);
        // Comparing heads merges rows of the same group, and since the set starts with the two
        // fixed numbers, rows 0 and 1 are not written twice.
        if (head.isEmpty() || written.contains(head))
            continue;
        written.insert(head);
        list.append(head);
    }
    return list;
}

QVector<int> order_movable(int row_count, const QVector<int>& selected)
{
    QVector<int> movable;
    for (int row : selected) {
        // Selections may arrive unsorted and with a row repeated, for instance once per selected
        // cell. The ascending result is what order_move and order_cut_list rely on.
        if (row >= order_first_movable && row < row_count && !movable.contains(row))
            movable.append(row);
    }
    std::sort(movable.begin(), movable.end());
    return movable;
}

bool order_can_move(int row_count, const QVector<int>& selected, bool down)
{
    const QVector<int> movable = order_movable(row_count, selected);
    if (movable.isEmpty())
        return false;
    // The run is a subset of the movable rows, so equal sizes mean that all of them already sit at
    // the edge.
    return edge_run(row_count, movable, down).size() != movable.size();
}

OrderEdit order_move(int row_count, const QVector<int>& selected, bool down, bool gather)
{
    OrderEdit edit;
    const QVector<int> movable = order_movable(row_count, selected);
    const QSet<int> chosen(movable.cbegin(), movable.cend());
    QVector<int> rows = identity(row_count);
    if (gather) {
        QVector<int> others;
        for (int row = order_first_movable; row < row_count; ++row) {
            if (!chosen.contains(row))
                others.append(row);
        }
        // The rows above the movable ones are kept in front; qMin covers a table with fewer than
        // two rows.
        rows = identity(qMin(row_count, order_first_movable));
        rows += down ? others + movable : movable + others;
    } else {
        const QSet<int> run = edge_run(row_count, movable, down);
        if (down) {
            // Going down starts with the lowest row, so that each row of a block moves into the
            // place its neighbour has just left. A row outside the run has an unselected row
            // somewhere below it, so at + 1 stays inside the table.
            for (auto it = movable.crbegin(); it != movable.crend(); ++it) {
                if (run.contains(*it))
                    continue;
                const int at = rows.indexOf(*it);
                std::swap(rows[at], rows[at + 1]);
            }
        } else {
            // Going up needs ascending order. With 6 rows and rows 4 and 5 selected, 4 changes
            // places with 3, then 5 with 3, giving 0, 1, 2, 4, 5, 3. In the reverse order the
            // second swap would undo the first. Rows outside the run stand at position 3 or lower
            // down, so row 1 is never displaced.
            for (int row : movable) {
                if (run.contains(row))
                    continue;
                const int at = rows.indexOf(row);
                std::swap(rows[at], rows[at - 1]);
            }
        }
    }
    edit.rows = rows;
    edit.selected = positions_of(rows, chosen);
    edit.changed = !is_identity(rows, row_count);
    return edit;
}

QStringList order_cut_list(const QStringList& rows, const QVector<int>& selected)
{
    QStringList numbers;
    for (int row : order_movable(rows.size(), selected)) {
        if (!numbers.contains(rows.at(row)))
            numbers.append(rows.at(row));
    }
    return numbers;
}

OrderEdit order_paste(const QStringList& rows, const QStringList& cut_list, int target)
{
    OrderEdit edit;
    QVector<int> order = identity(rows.size());
    // Set before the early return, because an edit with empty rows would describe an emptied
    // table.
    edit.rows = order;
    if (cut_list.isEmpty() || target < 0 || target >= rows.size())
        return edit;
    // Row 0 takes nothing below it: the movable rows start under row 1.
    int anchor = qMax(target, order_first_movable - 1);
    QSet<int> moved;
    for (const QString& number : cut_list) {
        int at = -1;
        for (int i = order_first_movable; i < order.size(); ++i) {
            // Rows already moved are passed over, so a number repeated in the cut list takes its
            // next row in the table.
            if (rows.at(order.at(i)) == number && !moved.contains(order.at(i))) {
                at = i;
                break;
            }
        }
        if (at < 0)
            continue;
        moved.insert(order.at(at));
        // The row is the anchor itself and stays; it still counts as moved, and the next cut row
        // goes below it.
        if (at == anchor)
            continue;
        const int row = order.takeAt(at);
        // Taking out a row above the anchor shifts the anchor up by one. With 6 rows, target 4 and
        // row 2 cut, the anchor drops to 3 and row 2 goes in at 4, giving 0, 1, 3, 4, 2, 5. The
        // anchor then points at the row just placed.
        if (at < anchor)
            --anchor;
        ++anchor;
        order.insert(anchor, row);
    }
    edit.rows = order;
    edit.selected = positions_of(order, moved);
    edit.scroll_to = moved.isEmpty() ? -1 : anchor;
    edit.changed = !is_identity(order, rows.size());
    return edit;
}

OrderEdit order_delete(int row_count, const QVector<int>& selected)
{
    OrderEdit edit;
    const QVector<int> movable = order_movable(row_count, selected);
    for (int row = 0; row < row_count; ++row) {
        if (!movable.contains(row))
            edit.rows.append(row);
    }
    edit.changed = !movable.isEmpty();
    return edit;
}

OrderEdit order_add(const QStringList& rows, const QVector<int>& selected, bool insert, const QStringList& numbers,
                    const std::function<bool(const QString&)>& defined)
{
    OrderEdit edit;
    QVector<int> order = identity(rows.size());
    QVector<int> distinct;
    for (int row : selected) {
        if (row >= 0 && row < rows.size() && !distinct.contains(row))
            distinct.append(row);
    }
    // -1: at the end.
    int insert_at = insert && distinct.size() == 1 ? distinct.first() + 1 : -1;

    QSet<int> chosen;
    QStringList added;
    int last_new = 0;
    for (const QString& number : numbers) {
        const QString head = order_group_head(number.trimmed());
        const int present = rows.indexOf(head);
        // Row 0 is found as present but not selected; in both cases nothing is added.
        if (present >= 0) {
            if (present > 0)
                chosen.insert(present);
            continue;
        }
        const int added_index = added.indexOf(head);
        if (added_index >= 0) {
            // The same code as in order: the number at added[0] is -1, at added[1] it is -2.
            // Negative codes cannot collide with old positions, so chosen can hold both kinds.
            chosen.insert(-1 - added_index);
            continue;
        }
        // Without a defined function every number not yet in the table is refused.
        if (!defined || !defined(head)) {
            log_order(QStringLiteral("order_add_action"), QStringLiteral("no definition of ") + head);
            continue;
        }
        added.append(head);
        // The size after appending gives the code directly: the third new number is -3, which
        // leads back to added[2].
        last_new = -added.size();
        chosen.insert(last_new);
        if (insert_at >= 0 && insert_at <= order.size()) {
            order.insert(insert_at, last_new);
            // Moving on by one keeps the new rows in the order of numbers; a fixed position would
            // reverse them.
            ++insert_at;
        } else {
            order.append(last_new);
        }
    }
    edit.rows = order;
    edit.added = added;
    edit.selected = positions_of(order, chosen);
    edit.scroll_to = added.isEmpty() ? -1 : order.indexOf(last_new);
    edit.changed = !added.isEmpty();
    return edit;
}
