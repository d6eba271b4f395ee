// The date row: dates typed in the order of the row's language, impossible
// dates refused with one message each, untouched rows silent, and the
// calendar: opened on the stored date, committing a pick only when it
// changes the date, and nothing when closed without a pick.
#include "editor_bench.h"

#include "attributes/attribute_date.h"
#include "attributes/widget_calendar.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_format.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "platform/services.h"
#include "support/calendar_gestures.h"
#include "support/program_home_case.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace attributestest;

namespace {

// The century a two-digit year takes today.
QString century(int two_digits)
{
    // Strictly greater, so the current year still belongs to this century. With the clock at 2025,
    // 24 and 25 give "20" and 26 gives "19".
    return two_digits > platform::today().year() - 2000 ? "19" : "20";
}

}  // namespace

// Dates take two ways into the row, typed text and the calendar, and the tests follow both down to
// the stored cell and its undo. The last test sets the calendar's reading of a text beside the
// row's own, so that the two cannot drift apart. The expected values depend on the clock, which is
// fixed before any table is built.
class TestAttributeDate : public testsupport::ProgramHomeCase {
    Q_OBJECT

    // "Today" is one day for the whole case, however long it runs: a
    // midnight between a table and its test would part their readings.
    struct FixedClock {
        // The clock is a member, so it is set when the test object is created and lasts until it
        // is destroyed. The year 2025 also decides which two-digit years belong to the 1900s.
        FixedClock() { platform::set_clock([] { return QDateTime(QDate(2025, 6, 14), QTime(12, 0)); }); }
        ~FixedClock() { platform::set_clock({}); }
    } m_clock;

private Q_SLOTS:
    void typed_date_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");  // "untouched": focus in and out
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message");

        const QString day30 = "Le numéro du jour est non valide (supérieur à 30), désolé!";
        // century(24) is "20", so the expected text is "05/03/2024", with day and month padded to
        // two digits.
        QTest::newRow("FR short date") << "FR" << "01/01/2020" << "5/3/24" << "05/03/" + century(24) + "24" << "";
        // Six digits are cut in pairs: 05, 03, 24.
        QTest::newRow("FR digits only") << "FR" << "01/01/2020" << "050324" << "05/03/" + century(24) + "24" << "";
        // The digits mean 5 March here. The same text under FR would be 3 May.
        QTest::newRow("EN month first") << "EN" << "01/01/2020" << "3/5/24" << "03/05/" + century(24) + "24" << "";
        // Read day first, the month would be 13. The other order makes a date, so the parts are
        // swapped and stored as 13 December.
        QTest::newRow("FR month above 12 swaps") << "FR" << "01/01/2020" << "12/13/2024" << "13/12/2024" << "";
        QTest::newRow("EN day first swaps") << "EN" << "01/01/2020" << "25/12/2024" << "12/25/2024" << "";
        // Both 15 and 13 are above 12, so neither order gives a month and the stored date stays.
        QTest::newRow("FR day and month above 12") << "FR" << "01/01/2020" << "15/13/2024" << "01/01/2020"
                                                   << "Le numéro du mois est non valide (supérieur à 12), désolé!";
        QTest::newRow("31 April") << "FR" << "01/01/2020" << "31/04/2024" << "01/01/2020" << day30;
        QTest::newRow("30 February") << "FR" << "01/01/2020" << "30/02/2024" << "01/01/2020"
                                     << "Le numéro du jour est non valide (supérieur à 29), désolé!";
        QTest::newRow("29 February of a common year") << "FR" << "01/01/2020" << "29/02/2023" << "01/01/2020"
                                                      << "Le numéro du jour est non valide (supérieur à 28), désolé!";
        // The same day as in the row above, but 2024 has a 29 February.
        QTest::newRow("29 February of a leap year") << "FR" << "01/01/2020" << "29/02/2024" << "29/02/2024" << "";
        QTest::newRow("day 0") << "FR" << "01/01/2020" << "0/1/2024" << "01/01/2020"
                               << "Le numéro du jour est non valide (égale à 0), désolé!";
        QTest::newRow("one slash") << "FR" << "01/01/2020" << "12/2024" << "01/01/2020"
                                   << "Le nombre de ' / ' n'est pas correct, désolé!";
        QTest::newRow("emptied") << "FR" << "01/01/2020" << "" << "01/01/2020"
                                 << "Le nombre de ' / ' n'est pas correct, désolé!";
        // The field does not take the letters and is left empty, which is why the message is the
        // one for an emptied field.
        QTest::newRow("letters cannot be typed") << "FR" << "01/01/2020" << "ab" << "01/01/2020"
                                                 << "Le nombre de ' / ' n'est pas correct, désolé!";
        // Day first although EN writes the month first. Passing through the field must not rewrite
        // the date as 03/25/2024 or leave a record.
        QTest::newRow("untouched date of the other order") << "EN" << "25/03/2024" << "untouched" << "25/03/2024" << "";
        QTest::newRow("untouched empty date") << "FR" << "" << "untouched" << "" << "";
    }
    void typed_date()
    {
        QFETCH(QString, language);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(QString, message);
        EditorBench b;
        b.tectora.langue = language;
        b.define("2500", "Date de pose", code_attr_date);
        b.add("2500", stored);
        b.open();
        auto* editor = b.row<AttributeDate>("2500");
        QVERIFY(editor);
        // A message box takes the focus away while it shows.
        b.message_steals_focus = &b.panel;
        QLineEdit* field = editor->value_attrib;
        field->setFocus();
        if (typed != "untouched") {
            // Real key presses go through the field's own input limits, which setText would
            // bypass; the row with letters relies on this.
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
        }
        b.leave();
        QCOMPARE(b.cell("2500", 0)->text(), after);
        QCOMPARE(field->text(), after);
        // Return, the message taking the focus and leave() can each end the edit, yet a refused
        // date must be told once only.
        QCOMPARE(b.messages, message.isEmpty() ? QStringList() : QStringList{message});
        // Whether a record is due follows from the table: only a text that differs from the stored
        // one makes a change.
        const bool changed = after != stored;
        QCOMPARE(b.records().size(), changed ? 1 : 0);
        if (changed) {
            QCOMPARE(b.last_tooltip(), "[MUR-01] modification : 2500\n     " + stored + " --> " + after);
            QVERIFY(b.undo_last());
            QCOMPARE(b.cell("2500", 0)->text(), stored);
        }
    }

    // The popup opens on the stored date whichever order it was written in;
    // only a day clicked, Enter on a day or "Aujourd'hui" is a pick, written
    // in the row's order. Escape, a click outside or on its background change
    // nothing, leave no undo entry and show no message.
    void calendar_pick_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QDate>("shown");  // the day selected on opening
        QTest::addColumn<QString>("gestures");
        QTest::addColumn<QString>("after");
        // The fixed day, 14 June 2025. A row without a stored date opens the calendar on it.
        const QDate today = platform::today();
        // Shared by "14/03/2025" and "03/14/2025": there is no month 14, so both texts can only
        // mean 14 March.
        const QDate march = QDate(2025, 3, 14);
        QTest::newRow("SK day first, Escape") << "SK" << "14/03/2025" << march << "Escape" << "14/03/2025";
        QTest::newRow("SK day first, click outside") << "SK" << "14/03/2025" << march << "click outside" << "14/03/2025";
        // Stored in the other order than the row above; closing without a pick must give back this
        // very text, not a rewritten one.
        QTest::newRow("SK month first, Escape") << "SK" << "03/14/2025" << march << "Escape" << "03/14/2025";
        QTest::newRow("SK empty, Escape") << "SK" << "" << today << "Escape" << "";
        // SK writes the month first, so the 18th is stored as "03/18/2025" although the old date
        // was written day first.
        QTest::newRow("SK day clicked") << "SK" << "14/03/2025" << march << "day 18" << "03/18/2025";
        QTest::newRow("SK today") << "SK" << "" << today << "today" << today.toString("MM/dd/yyyy");
        // The key moves the selection to the 15th, but moving is no pick: Escape leaves the 14th
        // stored.
        QTest::newRow("FR moved by a key, Escape") << "FR" << "14/03/2025" << march << "Right, Escape" << "14/03/2025";
        QTest::newRow("FR moved by a key, click background")
            << "FR" << "14/03/2025" << march << "Right, click background" << "14/03/2025";
        // The same move followed by Enter is a pick, so the 15th is stored.
        QTest::newRow("FR moved by a key, Enter") << "FR" << "14/03/2025" << march << "Right, Enter" << "15/03/2025";
        QTest::newRow("FR month first, click outside") << "FR" << "03/14/2025" << march << "click outside" << "03/14/2025";
        QTest::newRow("FR empty, Escape") << "FR" << "" << today << "Escape" << "";
        QTest::newRow("FR day clicked") << "FR" << "05/03/2024" << QDate(2024, 3, 5) << "day 18" << "18/03/2024";
        // A real pick, but it gives the text already stored, so no record is expected.
        QTest::newRow("FR its own day clicked") << "FR" << "05/03/2024" << QDate(2024, 3, 5) << "day 5" << "05/03/2024";
        QTest::newRow("FR today") << "FR" << "05/03/2024" << QDate(2024, 3, 5) << "today" << today.toString("dd/MM/yyyy");
    }
    void calendar_pick()
    {
        QFETCH(QString, language);
        QFETCH(QString, stored);
        QFETCH(QDate, shown);
        QFETCH(QString, gestures);
        QFETCH(QString, after);
        EditorBench b;
        b.tectora.langue = language;
        b.define("2500", "Date de pose", code_attr_date);
        b.add("2500", stored);
        b.open();
        auto* editor = b.row<AttributeDate>("2500");
        QVERIFY(editor);
        QTest::mouseClick(editor->calendar_bt, Qt::LeftButton);
        WidgetCalendar* popup = editor->calendar;
        QVERIFY(popup->isVisible());
        // The calendar must be the active popup, as this is what lets a click elsewhere close it.
        QCOMPARE(QApplication::activePopupWidget(), popup);
        // Checked before the gestures, because they start from this selection: "Right" leads to
        // the 15th only from the 14th.
        QCOMPARE(popup->calendar_widget->selectedDate(), shown);
        QVERIFY(testsupport::calendar_gesture(popup, popup->calendar_widget, popup->today, gestures));
        // Closed after every sequence, whether it ended in a pick or not.
        QVERIFY(!popup->isVisible());
        QCOMPARE(b.cell("2500", 0)->text(), after);
        QCOMPARE(editor->value_attrib->text(), after);
        QVERIFY(b.messages.isEmpty());
        // Compares texts and not dates, so a date merely rewritten in the other order would count
        // as a change.
        const bool changed = after != stored;
        QCOMPARE(b.records().size(), changed ? 1 : 0);
        if (changed) {
            QVERIFY(b.undo_last());
            QCOMPARE(b.cell("2500", 0)->text(), stored);
        }
    }

    // A date text reads alike wherever it is read: the calendar opens on the
    // day the row would store for it, and on its previous selection for a
    // text the row refuses. Two-digit years take the row's century, digits
    // typed without slashes their slashes, "/" is the one separator.
    void calendar_reads_as_the_row_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");  // invalid: refused
        QTest::newRow("FR day first") << "FR" << "14/03/2025" << QDate(2025, 3, 14);
        QTest::newRow("FR short") << "FR" << "5/3/24" << QDate(2024, 3, 5);
        // 25 is not past the fixed year 2025, so it stays in this century; 26 in the next row
        // becomes 1926.
        QTest::newRow("FR two-digit year of this year") << "FR" << "5/3/25" << QDate(2025, 3, 5);
        QTest::newRow("FR two-digit year past this year") << "FR" << "5/3/26" << QDate(1926, 3, 5);
        QTest::newRow("FR two-digit year 00") << "FR" << "1/1/00" << QDate(2000, 1, 1);
        QTest::newRow("FR digits only") << "FR" << "050324" << QDate(2024, 3, 5);
        QTest::newRow("FR digits only, four-digit year") << "FR" << "05032024" << QDate(2024, 3, 5);
        QTest::newRow("FR blanks around parts") << "FR" << " 5 / 3 / 2024 " << QDate(2024, 3, 5);
        QTest::newRow("FR leading zeros") << "FR" << "005/03/2024" << QDate(2024, 3, 5);
        // Month 14 is impossible day first, so the text is read the other way round, as 14 March.
        QTest::newRow("FR month first when day first cannot be") << "FR" << "03/14/2025" << QDate(2025, 3, 14);
        QTest::newRow("FR 29 February of a leap year") << "FR" << "29/02/2024" << QDate(2024, 2, 29);
        QTest::newRow("FR 31 February") << "FR" << "31/02/2024" << QDate();
        QTest::newRow("FR 29 February of another year") << "FR" << "29/02/2023" << QDate();
        // 23 becomes 2023, a common year; the century has to be settled before the day can be
        // checked.
        QTest::newRow("FR 29 February, two-digit year") << "FR" << "29/02/23" << QDate();
        QTest::newRow("FR 31 April") << "FR" << "31/04/2024" << QDate();
        QTest::newRow("FR day and month above 12") << "FR" << "15/13/2024" << QDate();
        QTest::newRow("FR day 0") << "FR" << "0/3/2024" << QDate();
        // The year may have two or four digits; "024" is refused and not read as 2024.
        QTest::newRow("FR three-digit year") << "FR" << "1/3/024" << QDate();
        QTest::newRow("FR year 0000") << "FR" << "1/3/0000" << QDate();
        // A dash is neither digit, blank nor slash, so the text is refused without a message. The
        // points and the plus sign below are treated alike.
        QTest::newRow("FR dashes") << "FR" << "05-03-2024" << QDate();
        QTest::newRow("FR points") << "FR" << "5.3.2024" << QDate();
        // One slash is present, so the missing one is not filled in as it is for digits alone.
        QTest::newRow("FR one slash") << "FR" << "5/032024" << QDate();
        QTest::newRow("FR sign") << "FR" << "+5/3/2024" << QDate();
        // Refused with a message, unlike the dashes: the pattern at the end of the test also
        // matches an empty text.
        QTest::newRow("FR empty") << "FR" << "" << QDate();
        QTest::newRow("EN month first") << "EN" << "3/5/24" << QDate(2024, 3, 5);
        QTest::newRow("EN day first when month first cannot be") << "EN" << "25/12/2024" << QDate(2024, 12, 25);
        QTest::newRow("SK 30 February") << "SK" << "02/30/2025" << QDate();
        // Cut as 12, 05, 99 and read month first: 5 December, and 99 lies past 25, so the year is
        // 1999.
        QTest::newRow("SK digits only") << "SK" << "120599" << QDate(1999, 12, 5);
    }
    void calendar_reads_as_the_row()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        // Built without a parent or a row, so date_of() is compared directly with
        // date_formatting(), the reading used for storing.
        WidgetCalendar calendar(nullptr, language);
        QCOMPARE(calendar.date_of(typed), date);
        // Counting starts after the calendar has read the text, so the messages counted are those
        // of date_formatting() alone.
        int warnings = 0;
        set_message_presenter([&](const QString&, const QString&, const MessageOptions&, bool*) {
            ++warnings;
            return MessageButton::Ok;
        });
        const QString stored = date_formatting(typed, language);
        // Removed straight after the call, before any check can end the test: the presenter refers
        // to the local counter.
        set_message_presenter({});
        // An accepted date must come out as the calendar itself would write it, so "5/3/24" under
        // FR gives "05/03/2024". A refused one gives an empty text.
        QCOMPARE(stored, date.isValid() ? date.toString(calendar.date_format) : QString());
        // A refused number is told; a text that is not one is refused silently.
        QCOMPARE(warnings > 0, !date.isValid() && QRegularExpression("^[0-9 /]*$").match(typed).hasMatch());
    }
};

QTEST_MAIN(TestAttributeDate)
#include "test_attribute_date.moc"
