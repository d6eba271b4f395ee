#pragma once
// The custom attribute order as plain lists, without widgets: the rows of the
// order window's table (attribute number texts, "83" and "207" always first),
// the rebuild of those rows from a stored list, the list stored for them, and
// the table's commands (add, move and gather, cut and paste, delete) as edits
// that the window applies to its own model.
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Rows 0 ("83") and 1 ("207") never move; the movable rows start here.
inline constexpr int order_first_movable = 2;

// The first number of the layer, filling or room group that the number
// belongs to; any other text as it is.
QString order_group_head(const QString& number);

// True for a text of ASCII digits only (at least one).
bool order_is_number(const QString& text);

// The list an order file's text holds: empty when the text holds no comma;
// otherwise the pieces between ", ", each without the blanks and line breaks
// around it (so a final line break does not hide the last number).
QStringList order_list_from_text(const QString& text);
// The one-line text of an order file: the entries joined by ", ", no line break.
QString order_list_to_text(const QStringList& list);

// The table rows for a stored list: "83", "207", then every other entry in
// its order, a group member as its group's first number, once per group.
// A plain number named twice shows twice. Entries that are not numbers are
// left out (logged); numbers without a definition are kept.
QStringList order_rows_from_list(const QStringList& list);

// The list stored for the table rows: "83", "207", then the rows in order, a
// group member as its group's first number; each number once, at its first place.
QStringList order_get_attributes_list(const QStringList& rows);

// A change of the table computed by the commands below.
struct OrderEdit {
    // The rows afterwards: rows[i] is the row (position before the edit) now
    // at position i, or, for a negative value v, the new number added[-1 - v].
    QVector<int> rows;
    QStringList added;
    // The rows selected afterwards, ascending.
    QVector<int> selected;
    // The row to scroll to (the last row added or pasted), or -1.
    int scroll_to = -1;
    // The rows changed place, or rows came or went.
    bool changed = false;
};

// The selected rows that take part in a move, cut or delete: those from
// order_first_movable on, ascending, without repeats.
QVector<int> order_movable(int row_count, const QVector<int>& selected);

// Whether up (down false) or down is available: some movable row is selected
// and the selected movable rows are not exactly one unbroken run that starts
// at the first movable row (up) or ends at the last row (down).
bool order_can_move(int row_count, const QVector<int>& selected, bool down);
// Up: every selected movable row outside the unbroken run that starts at the
// first movable row goes up by one, taken from the top down. With gather,
// the selected movable rows go, in their order, right below row 1. Down
// mirrors it from the bottom. The rows that took part are selected afterwards.
OrderEdit order_move(int row_count, const QVector<int>& selected, bool down, bool gather);

// The cut list: the numbers of the selected movable rows in table order, without repeats.
QStringList order_cut_list(const QStringList& rows, const QVector<int>& selected);
// Moves the rows of the cut list (the first row of each number from the
// first movable row on) in the list's order: the first right below the
// target row, each further one right below the one moved before it. Numbers
// no longer in the table are skipped; a cut row that is the target itself
// stays where it is and the next ones follow it. The cut rows are selected
// afterwards. No change for an empty list or a target outside the table.
OrderEdit order_paste(const QStringList& rows, const QStringList& cut_list, int target);

// Removes the selected movable rows.
OrderEdit order_delete(int row_count, const QVector<int>& selected);

// Adds numbers: with insert and exactly one selected row, right after that
// row (each new row below the one added before it), else at the end. A group
// member stands for its group's first number. A number whose row is already
// in the table, or that this call added already, is not added again and its
// row is selected (row 0 excepted); a number that is not defined is skipped
// (logged). Every new row is selected.
OrderEdit order_add(const QStringList& rows, const QVector<int>& selected, bool insert, const QStringList& numbers,
                    const std::function<bool(const QString&)>& defined);
