// The rules of the formula field apart from its widgets: canonical case while
// typing, the point size, bracket colours, the completion scan and insertion,
// and the popup's place on the screen.
#include "formula/formula_rules.h"

#include <QtTest>

namespace {

// A small vocabulary shaped like the host's completion list.
const QStringList vocabulary = {"_IF_(", "_ELSE_", "_ELSE_(", "_ELSE__IF_(", "SQRT(", "SOMME", "ABS(",
                                "Mur béton", "@12@", "Hauteur mur", "@230@", "Volume total", "Maße",
                                "@OBJ@=Mur", "SLAB"};

// The predicate handed to completion_scan: it tells whether a run of typed characters occurs
// anywhere in an entry, whatever its case. "so" is held through "SOMME" and "zz" by nothing. An
// empty token is contained in any string, so it counts as held.
bool vocabulary_holds(const QString& token)
{
    for (const QString& entry : vocabulary) {
        if (entry.contains(token, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

}  // namespace

// Qt Test pairs a slot with the slot of the same name plus "_data" and runs it once per row, so
// the two names must change together. QFETCH looks a column up by name and type; both must match
// the addColumn calls.
class TestFormulaRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typed_format_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("function word") << "sqrt(" << "SQRT(";
        QTest::newRow("later entry of the same word wins") << "GROUP(1)" << "Group(1)";
        QTest::newRow("not a whole word") << "pie" << "pie";
        // A single quote character leaves the quoting open, and then the text comes back
        // untouched. The next row shows that this holds for words outside the quotes too: "abs(1)"
        // stays in lower case because of the open quote further on.
        QTest::newRow("quoted text open: nothing rewritten") << "\"abs" << "\"abs";
        QTest::newRow("odd quotes with words outside") << "abs(1)+\"x" << "abs(1)+\"x";
        // With the quotes balanced, rewriting resumes, but only outside them: the first "abs"
        // becomes "ABS" while the quoted one keeps its case.
        QTest::newRow("quoted text closed keeps its case") << "abs(\"abs\")" << "ABS(\"abs\")";
        QTest::newRow("condition words") << "_if_(1)_else_(2)" << "_IF_(1)_ELSE_(2)";
    }
    void typed_format()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(formula_typed_format(text), expected);
    }

    void font_size_data()
    {
        // The stored value is written as JSON text, so that a row can give it any JSON type. Whole
        // numbers are clamped to 10..25; values of another type give 10.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("size");
        QTest::newRow("inside") << QByteArray("13") << 13;
        QTest::newRow("lowest") << QByteArray("10") << 10;
        QTest::newRow("highest") << QByteArray("25") << 25;
        QTest::newRow("above") << QByteArray("30") << 25;
        QTest::newRow("below") << QByteArray("5") << 10;
        QTest::newRow("negative") << QByteArray("-4") << 10;
        // This number does not fit in 32 bits. It must still clamp to 25; a narrowing conversion
        // before the comparison could wrap it to some other size.
        QTest::newRow("huge") << QByteArray("99999999999") << 25;
        QTest::newRow("missing") << QByteArray("null") << 10;
        // A decimal is not truncated to 12, although that would lie inside the range: it counts as
        // no valid size and gives 10.
        QTest::newRow("decimal") << QByteArray("12.5") << 10;
        // The escaped quotes make this a JSON string holding 14, not the number 14, so it falls
        // back to 10.
        QTest::newRow("text") << QByteArray("\"14\"") << 10;
        QTest::newRow("boolean") << QByteArray("true") << 10;
    }
    void font_size()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, size);
        QCOMPARE(formula_font_size(nlohmann::ordered_json::parse(stored.toStdString())), size);
    }

    // Colour index 2k + 1 for the k-th pair in closing order, computed without
    // overflow: the tenth pair (index 19) is the first past 32 bits.
    void bracket_colours_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QVector<int>>("positions");
        QTest::addColumn<QVector<QColor>>("colours");

        // Expected colours by closing order: entry k belongs to the k-th pair closed, counting
        // from 0. The rows below index into this list, so its order matters.
        const QVector<QColor> ten = {QColor(91, 205, 28),  QColor(19, 103, 85),  QColor(203, 1, 141),
                                     QColor(130, 155, 198), QColor(58, 53, 255),  QColor(241, 208, 55),
                                     QColor(169, 106, 112), QColor(97, 4, 169),   QColor(24, 158, 226),
                                     QColor(208, 57, 26)};
        QVector<int> ten_positions;
        QVector<QColor> ten_colours;
        // In "()()..." pair k stands at characters 2k and 2k + 1, and both brackets share its
        // colour: for k = 3, positions 6 and 7 take the fourth colour.
        for (int k = 0; k < 10; ++k) {
            ten_positions << 2 * k << 2 * k + 1;
            ten_colours << ten.at(k) << ten.at(k);
        }
        QTest::newRow("ten pairs side by side") << QString("()").repeated(10) << ten_positions << ten_colours;
        // The pair at 1 and 3 closes first, the one at 5 and 7 second, and the outer one at 0 and
        // 8 last. The outer pair therefore gets the third colour, although it opens first.
        QTest::newRow("inner pairs before the outer one")
            << "((a)+(b))" << QVector<int>{1, 3, 5, 7, 0, 8}
            << QVector<QColor>{ten[0], ten[0], ten[1], ten[1], ten[2], ten[2]};
        QTest::newRow("no pair") << ")(" << QVector<int>{} << QVector<QColor>{};
        // The ")" at 0 has nothing to close and the "(" at 4 is never closed. Neither is reported
        // nor uses up a colour, so the pair at 1 and 3 still gets the first one.
        QTest::newRow("unmatched brackets stay plain")
            << ")(x)(" << QVector<int>{1, 3} << QVector<QColor>{ten[0], ten[0]};
        QTest::newRow("brackets in quotes count") << "\"(\")" << QVector<int>{1, 3} << QVector<QColor>{ten[0], ten[0]};
    }
    void bracket_colours()
    {
        QFETCH(QString, line);
        QFETCH(QVector<int>, positions);
        QFETCH(QVector<QColor>, colours);
        QVector<int> found_positions;
        QVector<QColor> found_colours;
        // Flattened into two lists so that the order is compared as well: the opening bracket of a
        // pair comes before its closing one, and pairs follow in closing order.
        for (const BracketColour& bracket : parentheses_colours(line)) {
            found_positions << bracket.position;
            found_colours << bracket.colour;
        }
        QCOMPARE(found_positions, positions);
        QCOMPARE(found_colours, colours);
    }

    void scan_data()
    {
        QTest::addColumn<QString>("text");
        // The cursor is the number of characters before it. When nothing is found, the filter is
        // empty and the length is 1, not 0.
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("shown");

        QTest::newRow("after an operator") << "1+so" << 4 << true << "so" << 2 << true;
        QTest::newRow("the word before the cursor only") << "1+so+2" << 4 << true << "so" << 2 << true;
        QTest::newRow("after a bracket: nothing") << "ABS(" << 4 << false << "" << 1 << false;
        QTest::newRow("after a closing bracket: nothing") << "(1)" << 3 << false << "" << 1 << false;
        QTest::newRow("cursor at the start") << "sqrt" << 0 << false << "" << 1 << false;
        QTest::newRow("cursor outside the text") << "so" << 5 << false << "" << 1 << false;
        // The longest run ending at the cursor that the vocabulary holds is "sqrt"; adding the "x"
        // makes "xsqrt", which no entry contains. The "x" is left out of both the filter and the
        // length.
        QTest::newRow("token stops growing") << "xsqrt" << 5 << true << "sqrt" << 4 << true;
        QTest::newRow("nothing held") << "1+zz" << 4 << false << "" << 1 << false;
        // The scan succeeds with an empty filter, which matches all the entries, and yet the popup
        // stays closed. A count of matching rows is thus not enough to decide whether it shows.
        QTest::newRow("operator just typed") << "1+" << 2 << true << "" << 1 << false;
        QTest::newRow("after _ELSE_ the word alone") << "_ELSE_ab" << 8 << true << "ab" << 2 << true;
        QTest::newRow("after _else_ in any case") << "_else_ab" << 8 << true << "ab" << 2 << true;
        // The vocabulary does contain "_ELSE_", but the finished keyword acts as a stop: the
        // filter is empty rather than the keyword itself.
        QTest::newRow("just after _ELSE_") << "_ELSE_" << 6 << true << "" << 1 << false;
        QTest::newRow("a lone _ after a stop") << "1+_" << 3 << true << "_" << 1 << true;
        // Only the last "_" is taken, although "_IF_(" contains the whole text. The length of 1 is
        // what completion_insert later receives, and it has to mend the keyword from there.
        QTest::newRow("_IF_ ends on its last _") << "_IF_" << 4 << true << "_" << 1 << true;
        QTest::newRow("_ELSE__ ends on its last _") << "_ELSE__" << 7 << true << "_" << 1 << true;
        // The "@" is not part of the length. It is left to completion_insert, which absorbs it
        // when a whole "@12@" goes in.
        QTest::newRow("opened reference") << "@mur" << 4 << true << "mur" << 3 << true;
        QTest::newRow("blank inside the word") << "1+mur b" << 7 << true << "mur b" << 5 << true;
        QTest::newRow("leading blank not replaced") << "1+ mur" << 6 << true << "mur" << 3 << true;
        // The filter drops the trailing blank but the length counts it: 3 letters and 1 blank make
        // 4. Replacing from 6 - 4 = 2 keeps "1+" and leaves no blank behind the inserted text.
        QTest::newRow("trailing blank replaced") << "1+mur " << 6 << true << "mur" << 4 << true;
        // Same filter and length as for "1+ " in the next row, but here the popup opens.
        // completion_shows receives the cursor along with the scan and the row count.
        QTest::newRow("blank first in the formula opens all") << " " << 1 << true << "" << 1 << true;
        QTest::newRow("blank later opens nothing") << "1+ " << 3 << true << "" << 1 << false;
        // In upper case "maß" becomes "MASS", 4 characters for the 3 typed. The length must count
        // the typed ones: 5 - 3 = 2 keeps "1+", while 4 would swallow the "+".
        QTest::newRow("upper case longer than typed") << "1+maß" << 5 << true << "maß" << 3 << true;
    }
    void scan()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(bool, found);
        QFETCH(QString, filter);
        QFETCH(int, length);
        QFETCH(bool, shown);
        const CompletionScan result = completion_scan(text, cursor, vocabulary_holds);
        QCOMPARE(result.found, found);
        QCOMPARE(result.filter, filter);
        QCOMPARE(result.len_position, length);
        // Counts the rows that the filter would leave in the list, ignoring case as the predicate
        // does, because completion_shows takes that count as an argument.
        int rows = 0;
        for (const QString& entry : vocabulary)
            rows += entry.contains(result.filter, Qt::CaseInsensitive) ? 1 : 0;
        QCOMPARE(completion_shows(result, cursor, rows), shown);
    }

    void scan_after_bracket()
    {
        QVERIFY(completion_scan("ABS(", 4, vocabulary_holds).after_bracket);
        // One character typed after the bracket is enough to clear the flag, even when, as with
        // "x", no vocabulary entry contains it.
        QVERIFY(!completion_scan("ABS(x", 5, vocabulary_holds).after_bracket);
        // With no row left after filtering, nothing shows.
        QVERIFY(!completion_shows(completion_scan("1+so", 4, vocabulary_holds), 4, 0));
    }

    void insertion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("cursor");

        // The run replaced is the `length` characters before `position`: here 2 to 4. The new
        // cursor stands behind the inserted text, at 2 + 5 = 7.
        QTest::newRow("word replaced") << "1+so" << 4 << 2 << "SOMME" << true << "1+SOMME" << 7;
        QTest::newRow("word in the middle") << "1+so+2" << 4 << 2 << "SOMME" << true << "1+SOMME+2" << 7;
        QTest::newRow("opening @ absorbed") << "@mur" << 4 << 3 << "@12@" << true << "@12@" << 4;
        QTest::newRow("@ on both sides absorbed") << "@mur@" << 4 << 3 << "@12@" << true << "@12@" << 4;
        // The first two "@" belong together as "@7@", so the one at 4 is an opening one and is
        // replaced along with "mur". The cursor ends at 4 + 4 = 8.
        QTest::newRow("opening @ after a whole reference") << "@7@+@mur" << 8 << 3 << "@12@" << true << "@7@+@12@" << 8;
        // Here the "@" just before the word closes "@7@". Absorbing it would break that reference,
        // so it stays and two "@" stand side by side; the cursor is at 3 + 4 = 7.
        QTest::newRow("@ of a whole reference before kept") << "@7@mur" << 6 << 3 << "@12@" << true << "@7@@12@" << 7;
        QTest::newRow("@ of a whole reference after kept") << "mur@7@" << 3 << 3 << "@12@" << true << "@12@@7@" << 4;
        QTest::newRow("lone @ after the cursor absorbed") << "mur@" << 3 << 3 << "@12@" << true << "@12@" << 4;
        // Replacing just the last "_" would give "_IF_IF_(". The start of the keyword that already
        // stands before the run has to be absorbed as well.
        QTest::newRow("_IF_ then _IF_(") << "_IF_" << 4 << 1 << "_IF_(" << true << "_IF_(" << 5;
        QTest::newRow("_ELSE__ then _ELSE__IF_(") << "_ELSE__" << 7 << 1 << "_ELSE__IF_(" << true << "_ELSE__IF_(" << 11;
        QTest::newRow("_ELSE__IF_ then _ELSE__IF_(")
            << "_ELSE__IF_" << 10 << 1 << "_ELSE__IF_(" << true << "_ELSE__IF_(" << 11;
        // The run ends at 14 and the keyword before it starts at 7, so the new one covers 7 to 18.
        // The "+2" behind the cursor is untouched.
        QTest::newRow("repair keeps what follows")
            << "_IF_(1)_ELSE__+2" << 14 << 1 << "_ELSE__IF_(" << true << "_IF_(1)_ELSE__IF_(+2" << 18;
        QTest::newRow("object row") << "1+mur" << 5 << 3 << "@OBJ@=12" << true << "1+@OBJ@=12" << 10;
        // The text may have become shorter since the scan; a position beyond its end is refused.
        // The next row refuses a run that would start at 2 - 3 = -1.
        QTest::newRow("text shorter than the position") << "so" << 4 << 2 << "SOMME" << false << "" << 0;
        QTest::newRow("run before the start") << "so" << 2 << 3 << "SOMME" << false << "" << 0;
    }
    void insertion()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, length);
        QFETCH(QString, inserted);
        QFETCH(bool, done);
        QFETCH(QString, result);
        QFETCH(int, cursor);
        const CompletionInsertion insertion = completion_insert(text, position, length, inserted);
        QCOMPARE(insertion.done, done);
        // A refused insertion promises no text or cursor, so the empty text and the 0 in those
        // rows are not compared.
        if (!done)
            return;
        QCOMPARE(insertion.text, result);
        QCOMPARE(insertion.cursor, cursor);
    }

    // The scan and the insertion together, as the popup runs them.
    void scan_then_insert_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("result");
        QTest::newRow("_IF_") << "_IF_" << "_IF_(" << "_IF_(";
        QTest::newRow("_ELSE__") << "_ELSE__" << "_ELSE__IF_(" << "_ELSE__IF_(";
        QTest::newRow("after _ELSE_") << "_IF_(1)_ELSE_so" << "SOMME" << "_IF_(1)_ELSE_SOMME";
        // The scan gives "mur b" with length 5, so the run starts at 3. The insertion then takes
        // the "@" at 2 as well, leaving "1+" before "@12@".
        QTest::newRow("reference by name") << "1+@mur b" << "@12@" << "1+@12@";
        QTest::newRow("leading blank kept") << "1+ mur" << "@230@" << "1+ @230@";
    }
    void scan_then_insert()
    {
        QFETCH(QString, typed);
        QFETCH(QString, inserted);
        QFETCH(QString, result);
        // The cursor is at the end of the typed text, and the scanned length goes on unchanged.
        // This catches the two functions disagreeing on what the length covers.
        const CompletionScan scan = completion_scan(typed, typed.size(), vocabulary_holds);
        QVERIFY(scan.found);
        QCOMPARE(completion_insert(typed, typed.size(), scan.len_position, inserted).text, result);
    }

    // Under the cursor, x is field x + cursor x - 10, such as 100 + 50 - 10 = 140, and y is the
    // field's y + 30. The other rows move the popup away from that place.
    void popup_position_data()
    {
        QTest::addColumn<QPoint>("field");
        QTest::addColumn<QRect>("cursor");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("position");
        const QRect full_hd(0, 0, 1920, 1080);
        const QRect small(0, 0, 1024, 768);
        const QRect right_screen(1920, 0, 1280, 900);
        // Field 600 wide; popup 399 x 300.
        QTest::newRow("under the cursor") << QPoint(100, 100) << QRect(50, 10, 1, 16) << full_hd << QPoint(140, 130);
        // Starting at 290 within the field, a popup 399 wide would pass the field's 600. It is
        // placed to the left instead: 100 + 300 + 10 - 399 = 11.
        QTest::newRow("left of the cursor near the field's right edge")
            << QPoint(100, 100) << QRect(300, 10, 1, 16) << full_hd << QPoint(11, 130);
        // Below the field the popup would end at 930 + 300 = 1230, past 1080, so its bottom edge
        // goes to the top of the field: 900 - 300 = 600. On the 1440 screen two rows down, 1230
        // fits and it stays below.
        QTest::newRow("above the field near the bottom of a 1080 screen")
            << QPoint(100, 900) << QRect(50, 10, 1, 16) << full_hd << QPoint(140, 600);
        QTest::newRow("above the field on a smaller screen")
            << QPoint(100, 600) << QRect(50, 10, 1, 16) << small << QPoint(140, 300);
        QTest::newRow("under the field where a taller screen has room")
            << QPoint(100, 900) << QRect(50, 10, 1, 16) << QRect(0, 0, 2560, 1440) << QPoint(140, 930);
        // x would be 840 and the right edge 1239, so it is pulled back to 1024 - 399 = 625. In the
        // next row 0 + 2 - 10 = -8 is raised to 0.
        QTest::newRow("inside the right edge of the screen")
            << QPoint(800, 100) << QRect(50, 10, 1, 16) << small << QPoint(625, 130);
        QTest::newRow("inside the left edge of the screen")
            << QPoint(0, 100) << QRect(2, 10, 1, 16) << small << QPoint(0, 130);
        // The limits are those of the given screen, which starts at x = 1920 and is 900 high: 2040
        // is kept, while 730 + 300 = 1030 is too low and gives 700 - 300 = 400.
        QTest::newRow("on a second screen")
            << QPoint(2000, 700) << QRect(50, 10, 1, 16) << right_screen << QPoint(2040, 400);
    }
    void popup_position()
    {
        QFETCH(QPoint, field);
        QFETCH(QRect, cursor);
        QFETCH(QRect, screen);
        QFETCH(QPoint, position);
        QCOMPARE(completion_popup_position(field, 600, cursor, QSize(399, 300), screen), position);
    }
};

// The guiless main creates a QCoreApplication only. That suffices while the rules use plain values
// such as QColor and QRect; a widget here would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestFormulaRules)
#include "test_formula_rules.moc"
