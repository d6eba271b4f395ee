// The custom attribute order as plain lists: the reading rule of order files
// (trailing line breaks, no comma), the table rows built from a list (groups
// as one row, fixed 83 and 207, numbers without a definition kept), the list
// written back, and the table commands move and gather, cut and paste,
// delete and add, each as a table of cases.
#include "attribute_sets/order_list.h"

#include <QtTest>

namespace {

// "a b c" -> {"a", "b", "c"}; the empty text gives an empty list.
QStringList words(const QString& text)
{
    // Skipping empty parts matters for the empty text, which would otherwise give a list with one
    // empty string.
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Keeps the order as typed, so "7 3" stays 7 then 3. The gathered move depends on that.
QVector<int> rows_of(const QString& text)
{
    QVector<int> rows;
    for (const QString& word : words(text))
        rows.append(word.toInt());
    return rows;
}

// The numbers of the rows after the edit, as the window rebuilds its rows.
QStringList order_apply(const QStringList& rows, const OrderEdit& edit)
{
    QStringList result;
    // A row of 0 or more names a row of the old table. A negative one names an added number: -1 is
    // added[0], -2 is added[1]. With value() an index out of range gives an empty string, which
    // fails the comparison instead of stopping the run.
    for (int source : edit.rows)
        result.append(source < 0 ? edit.added.value(-1 - source) : rows.value(source));
    return result;
}

}  // namespace

// The functions tested here take and return plain lists, so no file or window is needed. Tables
// are written as texts with blanks between the numbers, and row numbers count from 0, with 83 at
// row 0 and 207 at row 1.
class TestOrderList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void list_from_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("as written") << "83, 207, 120, 202" << QStringList{"83", "207", "120", "202"};
        QTest::newRow("final line break keeps the last number")
            << "83, 207, 120\n" << QStringList{"83", "207", "120"};
        QTest::newRow("final CR LF") << "83, 207, 120\r\n" << QStringList{"83", "207", "120"};
        // Splitting at ", " leaves blanks on some pieces, for example " 120 ", and these must be
        // trimmed.
        QTest::newRow("blanks around pieces") << " 83 , 207,  120 " << QStringList{"83", "207", "120"};
        QTest::newRow("one number: no list") << "83" << QStringList{};
        // The line break is no separator and does not turn a single number into a list.
        QTest::newRow("one number and a line break: no list") << "120\n" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        // The comma is what makes a text a list, but the split needs the comma and the blank
        // together. "83,207" therefore gives a list with one piece, where "83" gives none.
        QTest::newRow("comma without blank is one piece") << "83,207" << QStringList{"83,207"};
        // Only line breaks at the end of the text are removed. One in the middle stays inside its
        // piece.
        QTest::newRow("line breaks between numbers are no separator")
            << "83, 207\n120" << QStringList{"83", "207\n120"};
    }
    void list_from_text()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, list);
        QCOMPARE(order_list_from_text(text), list);
    }

    void rows_from_list_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("rows");
        // 83 and 207 are taken out and put in front, 120 follows, and 346 becomes 141. 345 and 347
        // belong to the same group, which already has its row, and add nothing.
        QTest::newRow("83 and 207 first, group members as one row")
            << "120 83 346 207 345 347" << "83 207 120 141";
        // The list has no 83, and the row is added all the same.
        QTest::newRow("default order") << "207 120 202 209 110 118 141 231"
                                       << "83 207 120 202 209 110 118 141 231";
        // 111 comes first and brings the row 118, then 232 brings 231. The remaining members find
        // their group already present.
        QTest::newRow("filling and room members") << "111 232 252 266 118" << "83 207 118 231";
        // Repeats are merged for groups but not for plain numbers. The second 120 is dropped
        // later, when the list is written.
        QTest::newRow("a plain number twice shows twice") << "120 202 120" << "83 207 120 202 120";
        QTest::newRow("numbers without a definition are kept") << "99001 120" << "83 207 99001 120";
        // A sign or a comma is enough to leave a piece out: "-5" and "1,2" go the same way as
        // "abc".
        QTest::newRow("pieces that are not numbers are left out") << "120 abc -5 1,2 202"
                                                                   << "83 207 120 202";
        QTest::newRow("nothing") << "" << "83 207";
    }
    void rows_from_list()
    {
        QFETCH(QString, list);
        QFETCH(QString, rows);
        QCOMPARE(order_rows_from_list(words(list)), words(rows));
    }

    void attributes_list_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("list");
        QTest::newRow("83 and 207 always first") << "120 202" << "83 207 120 202";
        // The table may show 120 twice, but the written list keeps the first place and drops the
        // later one.
        QTest::newRow("a repeat is written once, at its first place") << "83 207 120 202 120" << "83 207 120 202";
        // 349 stands before 120, so 141 is written there. The 141 after 120 is then a repeat and
        // is dropped.
        QTest::newRow("a group member as its first number, once") << "83 207 349 120 141" << "83 207 141 120";
        QTest::newRow("unknown numbers stay") << "83 207 99001" << "83 207 99001";
    }
    void attributes_list()
    {
        QFETCH(QString, rows);
        QFETCH(QString, list);
        QCOMPARE(order_get_attributes_list(words(rows)), words(list));
    }

    // The text written and read back gives the same table, for the default
    // order, groups, repeats and numbers this host version does not define.
    void text_round_trip_data()
    {
        // These tables already have the written form: 83 and 207 first, groups by their first
        // number, nothing twice. Any other table would be changed by the writing and could not
        // come back the same.
        QTest::addColumn<QString>("rows");
        QTest::newRow("default order") << "83 207 120 202 209 110 118 141 231";
        QTest::newRow("groups and an unknown number") << "83 207 231 99001 141 5000 118";
        QTest::newRow("fixed rows only") << "83 207";
    }
    void text_round_trip()
    {
        QFETCH(QString, rows);
        const QString text = order_list_to_text(order_get_attributes_list(words(rows)));
        QVERIFY(!text.endsWith(QLatin1Char('\n')));
        QCOMPARE(order_rows_from_list(order_list_from_text(text)), words(rows));
        // The same text with a line end added, as a text editor may do, must still give the same
        // last row.
        QCOMPARE(order_rows_from_list(order_list_from_text(text + QStringLiteral("\r\n"))), words(rows));
    }

    // Rows are named by letters: "a b" are rows 0 and 1 (83 and 207).
    void move_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("gather");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("selected_after");
        const QString table = "a b c d e f g h";
        // Rows 0 and 1 are fixed, so row 2 is the highest place a row can reach. Rows 2 and 3
        // together have nowhere to go.
        QTest::newRow("up: rows 3 and 4 (from 1) are at the top")
            << table << "2 3" << false << false << false << table << "2 3";
        // Row 2 is already at the top and stays. Row 4 goes up one place to row 3, so the two end
        // up side by side.
        QTest::newRow("up: 3 and 5, only 5 moves") << table << "2 4" << false << false << true
                                                   << "a b c e d f g h" << "2 3";
        // The block e f passes d as a whole and goes from rows 4 and 5 to 3 and 4. Its inner order
        // is unchanged.
        QTest::newRow("up: a block moves together") << table << "4 5" << false << false << true
                                                    << "a b c e f d g h" << "3 4";
        // Row 1 is dropped from the selection before anything else, and so it is missing from the
        // selection afterwards as well.
        QTest::newRow("up: 207 selected neither moves nor counts")
            << table << "1 2" << false << false << false << table << "2";
        QTest::newRow("up gathered: 5 and 7 to 3 and 4") << table << "4 6" << false << true << true
                                                         << "a b e g c d f h" << "2 3";
        // Row 7 was selected before row 3, so h is placed before d. Gathering follows the order of
        // selection, not that of the table.
        QTest::newRow("up gathered: order of the selection kept") << table << "7 3" << false << true << true
                                                                  << "a b d h c e f g" << "2 3";
        QTest::newRow("down: the last two are at the bottom")
            << table << "6 7" << true << false << false << table << "6 7";
        QTest::newRow("down: one row") << table << "3" << true << false << true << "a b c e d f g h" << "4";
        // Row 7 cannot go lower and is left alone, while row 4 still moves down to 5.
        QTest::newRow("down: run at the bottom stays, the other moves")
            << table << "4 7" << true << false << true << "a b c d f e g h" << "5 7";
        // Gathering down fills the last rows and keeps the order: e goes to 6 and g to 7, not the
        // reverse.
        QTest::newRow("down gathered: 5 and 7 to the last two") << table << "4 6" << true << true << true
                                                                << "a b c d f h e g" << "6 7";
        QTest::newRow("nothing movable selected") << table << "1" << true << false << false << table << "";
        QTest::newRow("only the fixed rows") << "a b" << "1" << false << true << false << "a b" << "";
    }
    void move()
    {
        QFETCH(QString, rows);
        QFETCH(QString, selected);
        QFETCH(bool, down);
        QFETCH(bool, gather);
        QFETCH(bool, available);
        QFETCH(QString, after);
        QFETCH(QString, selected_after);
        const QStringList before = words(rows);
        // The question whether a move is possible takes no gather flag, so one answer serves both
        // ways of moving.
        QCOMPARE(order_can_move(before.size(), rows_of(selected), down), available);
        const OrderEdit edit = order_move(before.size(), rows_of(selected), down, gather);
        QCOMPARE(order_apply(before, edit), words(after));
        QCOMPARE(edit.selected, rows_of(selected_after));
        // An edit counts as changed exactly when the table differs. A refused move must leave this
        // false.
        QCOMPARE(edit.changed, after != rows);
    }

    void cut_paste_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("cut");  // rows selected for the cut
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("selected_after");
        const QString table = "83 207 120 202 209 110 118";
        // 202 and 110 are taken out and placed below 207, in table order, which makes them rows 2
        // and 3.
        QTest::newRow("cut 4 and 6, paste on 207") << table << "3 5" << 1 << "83 207 202 110 120 209 118" << "2 3";
        // The target is a row of the table before the cut rows leave it: row 5 is 110. It moves up
        // to row 3 once 120 and 202 are gone, so the pasted rows are 4 and 5.
        QTest::newRow("paste below a later row") << table << "2 3" << 5 << "83 207 209 110 120 202 118" << "4 5";
        // The target 202 is itself cut and cannot serve as the anchor. The rows go below the
        // nearest remaining row above it, which is 120.
        QTest::newRow("target is the first cut row: nothing lost")
            << table << "3 5" << 3 << "83 207 120 202 110 209 118" << "3 4";
        // The nearest remaining row above is 207, so the three rows land where they were.
        QTest::newRow("target inside the cut rows") << table << "2 3 4" << 3 << "83 207 120 202 209 110 118"
                                                    << "2 3 4";
        QTest::newRow("207 in the selection is not cut") << table << "1 6" << 2 << "83 207 120 118 202 209 110"
                                                         << "3";
        // Pasting directly below row 0 would part 83 and 207, so row 2 is the first place used.
        QTest::newRow("target on the code row pastes below 207") << table << "6" << 0
                                                                 << "83 207 118 120 202 209 110" << "2";
    }
    void cut_paste()
    {
        QFETCH(QString, rows);
        QFETCH(QString, cut);
        QFETCH(int, target);
        QFETCH(QString, after);
        QFETCH(QString, selected_after);
        const QStringList before = words(rows);
        // The cut notes the numbers and leaves the table as it is. The rows are taken out at the
        // paste, which gets the full table.
        const QStringList cut_list = order_cut_list(before, rows_of(cut));
        const OrderEdit edit = order_paste(before, cut_list, target);
        const QStringList result = order_apply(before, edit);
        QCOMPARE(result, words(after));
        QCOMPARE(edit.selected, rows_of(selected_after));
        // Never a row lost or doubled.
        QStringList sorted_before = before;
        // With both lists sorted the order no longer matters, so a lost or doubled number shows up
        // as a difference.
        QStringList sorted_after = result;
        sorted_before.sort();
        sorted_after.sort();
        QCOMPARE(sorted_after, sorted_before);
    }

    // Rows deleted or moved between the cut and the paste.
    void paste_after_changes()
    {
        const QStringList before{"83", "207", "120", "202", "209"};
        // The rows are selected as 4, 2, but the cut list comes in table order: 120, then 209.
        const QStringList cut_list = order_cut_list(before, {4, 2});
        QCOMPARE(cut_list, (QStringList{"120", "209"}));
        const QStringList without_120 = order_apply(before, order_delete(before.size(), {2}));
        QCOMPARE(without_120, (QStringList{"83", "207", "202", "209"}));
        // 120 was deleted after the cut and must not come back with the paste. Only 209 is moved,
        // below 207, and it alone is selected at row 2.
        const OrderEdit edit = order_paste(without_120, cut_list, 1);
        QCOMPARE(order_apply(without_120, edit), (QStringList{"83", "207", "209", "202"}));
        QCOMPARE(edit.selected, QVector<int>{2});
        QVERIFY(edit.changed);
        // With nothing cut the edit still lists all the rows, so applying it gives the table back
        // and not an empty one.
        const OrderEdit empty = order_paste(before, {}, 2);
        QVERIFY(!empty.changed);
        QCOMPARE(order_apply(before, empty), before);
    }

    void delete_rows_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("after");
        QTest::newRow("two rows") << "2 4" << "83 207 202 110";
        // The fixed row is passed over without stopping the command: row 3, which is 202, is
        // deleted.
        QTest::newRow("207 in the selection stays") << "1 3" << "83 207 120 209 110";
        QTest::newRow("207 alone: nothing") << "1" << "83 207 120 202 209 110";
        QTest::newRow("the code row never goes") << "0 5" << "83 207 120 202 209";
    }
    void delete_rows()
    {
        QFETCH(QString, selected);
        QFETCH(QString, after);
        const QStringList before = words("83 207 120 202 209 110");
        const OrderEdit edit = order_delete(before.size(), rows_of(selected));
        QCOMPARE(order_apply(before, edit), words(after));
        // A selection of fixed rows alone deletes nothing and must not be reported as a change.
        QCOMPARE(edit.changed, after != before.join(' '));
    }

    void add_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("insert");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("selected_after");
        QTest::addColumn<int>("scroll_to");
        // The new rows go below row 2 as rows 3 and 4. Both are selected, and the view is to
        // scroll to the last of them, row 4.
        QTest::newRow("one row selected: after it, in the picker's order")
            << "2" << true << "5000 5001" << "83 207 120 5000 5001 202" << "3 4" << 4;
        // With several rows selected there is no single place to insert at, so the number goes to
        // the end although insert is on.
        QTest::newRow("several rows selected: at the end")
            << "2 3" << true << "5000" << "83 207 120 202 5000" << "4" << 4;
        QTest::newRow("no selection: at the end") << "" << true << "5000" << "83 207 120 202 5000" << "4" << 4;
        QTest::newRow("insert off: at the end") << "2" << false << "5000" << "83 207 120 202 5000" << "4" << 4;
        // All five numbers belong to the group 141, so one row is added and not five.
        QTest::newRow("a picked group is one row") << "" << true << "141 349 346 345 347"
                                                   << "83 207 120 202 141" << "4" << 4;
        // 120 and 207 are found at rows 2 and 1 and are selected in ascending order. 83 is left
        // out of the selection. Nothing is new, so scroll_to is -1.
        QTest::newRow("all present: nothing added, their rows selected")
            << "3" << true << "120 83 207" << "83 207 120 202" << "1 2" << -1;
        QTest::newRow("undefined numbers are skipped") << "" << true << "7777 5000"
                                                       << "83 207 120 202 5000" << "4" << 4;
        QTest::newRow("added twice in one call: once") << "" << true << "5000 5000"
                                                       << "83 207 120 202 5000" << "4" << 4;
        // 207 is fixed but may still be the row to insert after, as the new row 2 does not part it
        // from 83.
        QTest::newRow("insert after 207") << "1" << true << "5000" << "83 207 5000 120 202" << "2" << 2;
    }
    void add()
    {
        QFETCH(QString, selected);
        QFETCH(bool, insert);
        QFETCH(QString, numbers);
        QFETCH(QString, after);
        QFETCH(QString, selected_after);
        QFETCH(int, scroll_to);
        const QStringList before = words("83 207 120 202");
        // Whether a number is defined is asked through this function, so the test settles it
        // without real definitions: 7777 is the one number refused.
        const auto defined = [](const QString& number) { return number != QLatin1String("7777"); };
        const OrderEdit edit = order_add(before, rows_of(selected), insert, words(numbers), defined);
        QCOMPARE(order_apply(before, edit), words(after));
        QCOMPARE(edit.selected, rows_of(selected_after));
        QCOMPARE(edit.scroll_to, scroll_to);
        // Selecting rows that are already present is not a change of the table, so the flag stays
        // false there even though the selection moves.
        QCOMPARE(edit.changed, after != before.join(' '));
    }
};

QTEST_MAIN(TestOrderList)
#include "test_order_list.moc"
