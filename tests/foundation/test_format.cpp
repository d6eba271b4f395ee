/*
 * Checks the foundation's text helpers: decimal values per host version, rounded prices, typed
 * dates, bracket pairs and colours, free titles and database fields. Most checks are tables: a
 * slot ending in _data declares columns and adds rows, and Qt Test runs the slot of the same name
 * once for each row, reading the columns back by name. Around every row, init and cleanup install
 * and remove two replacements: a presenter that records warnings instead of showing them, and a
 * fixed clock. The recorded warnings are what the date check compares, and the fixed year decides
 * the century of its two-digit years.
 */
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_format.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "support/test_env.h"

#include <QtTest>

namespace {

// These texts are compared whole with what the presenter received, accents and punctuation
// included, so a change of wording in the date code has to be repeated here.
const char* const slashes = "Le nombre de ' / ' n'est pas correct, désolé!";
const char* const day_zero = "Le numéro du jour est non valide (égale à 0), désolé!";
const char* const month_zero = "Le numéro du mois est non valide (égale à 0), désolé!";
const char* const month_high = "Le numéro du mois est non valide (supérieur à 12), désolé!";
// The four day warnings name the length of the month at hand: 31 for May, 30 for April or June, 29
// or 28 for February depending on the leap year.
const char* const day_31 = "Le numéro du jour est non valide (supérieur à 31), désolé!";
const char* const day_30 = "Le numéro du jour est non valide (supérieur à 30), désolé!";
const char* const day_29 = "Le numéro du jour est non valide (supérieur à 29), désolé!";
const char* const day_28 = "Le numéro du jour est non valide (supérieur à 28), désolé!";
const char* const year_digits = "Le numéro de l'année est non valide (2 ou 4 chiffres), désolé!";

}  // namespace

using BracketPairs = QVector<QPair<int, int>>;

class TestFormat : public QObject {
    Q_OBJECT

    QStringList m_warnings;
    // Becomes false as soon as one message has another title or lacks the warning icon, and stays
    // so until the next init; cleanup turns it into a test failure.
    bool m_form_ok = true;

private Q_SLOTS:
    // Qt Test calls this before each row as well as before each plain slot, so warnings recorded
    // for one row can't be counted in the next.
    void init()
    {
        m_warnings.clear();
        m_form_ok = true;
        // The presenter captures this object and answers Ok at once, so the code under test goes
        // on without waiting for a user.
        set_message_presenter([this](const QString& titre, const QString& message, const MessageOptions& options,
                                     bool*) {
            // The former value is part of the condition, so a correct second message can't hide a
            // wrong first one.
            m_form_ok = m_form_ok && titre == QLatin1String("Tectora - Quillon Editor") && options.icone_avertissement;
            m_warnings.append(message);
            return MessageButton::Ok;
        });
        // A fixed day in 2026: two-digit years above 26 belong to the 1900s.
        platform::set_clock([] { return QDateTime(QDate(2026, 5, 1), QTime(12, 0)); });
    }
    // The presenter and clock are put back before the check, because a failing QVERIFY returns
    // from the function at once and would leave them installed for whatever runs next.
    void cleanup()
    {
        set_message_presenter({});
        platform::set_clock({});
        QVERIFY(m_form_ok);
    }

    // What a view shows of a text: the text up to the bound, else its first
    // characters and an ellipsis, never half of a UTF-16 pair.
    void bounded_display_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("max_chars");
        QTest::addColumn<QString>("shown");
        // Four UTF-8 bytes that decode to one character outside the basic plane, stored by QString
        // as two UTF-16 units; "ab" + pair + "cd" therefore has length 6.
        const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("short") << "Mur" << 5 << "Mur";
        // The text has exactly 9 units: a length equal to the bound is not shortened.
        QTest::newRow("at the bound") << "Mur béton" << 9 << "Mur béton";
        // The ellipsis comes on top of the bound: a bound of 3 gives three characters plus the
        // ellipsis.
        QTest::newRow("past the bound") << "Mur béton" << 3 << QString("Mur") + QChar(0x2026);
        // The pair takes units 2 and 3, so a cut after three units would split it. The whole pair
        // is dropped and two characters remain, one fewer than the bound; with a bound of 4 in the
        // next row it fits.
        QTest::newRow("pair at the cut") << "ab" + pair + "cd" << 3 << QString("ab") + QChar(0x2026);
        QTest::newRow("pair before the cut") << "ab" + pair + "cd" << 4 << "ab" + pair + QChar(0x2026);
        QTest::newRow("default bound") << QString(display_text_max_chars + 1, 'x') << display_text_max_chars
                                       << QString(display_text_max_chars, 'x') + QChar(0x2026);
    }
    void bounded_display()
    {
        QFETCH(QString, text);
        QFETCH(int, max_chars);
        QFETCH(QString, shown);
        QCOMPARE(bounded_display_text(text, max_chars), shown);
        // Rows that use the default bound also call the function without it, which ties the
        // default argument to the constant.
        if (max_chars == display_text_max_chars)
            QCOMPARE(bounded_display_text(text), shown);
    }

    void decimal_value_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expected");

        // Separator by host version: a comma only for 2022 and 2023.
        QTest::newRow("2023 comma") << "3.14159" << "2023" << "3,142";
        QTest::newRow("2022 comma") << "2.5" << "2022" << "2,500";
        QTest::newRow("2024 point") << "3.14159" << "2024" << "3.142";
        QTest::newRow("99 point") << "3.14159" << "99" << "3.142";
        QTest::newRow("no version") << "1" << "" << "1.000";
        // The part after the underscore doesn't change the separator: a verification install of
        // 2023 writes the comma of 2023.
        QTest::newRow("verification install") << "1" << "2023_verif" << "1,000";
        // A comma in the input reads as a point.
        QTest::newRow("comma input") << "1,23456" << "2025" << "1.235";
        QTest::newRow("comma input 2023") << "0,25" << "2023" << "0,250";
        QTest::newRow("blanks and exponent") << "  1.5e3 " << "2024" << "1500.000";
        // The minus sign survives rounding to zero here, whereas the price rounding further down
        // drops it.
        QTest::newRow("negative") << "-0.0004" << "2024" << "-0.000";
        QTest::newRow("leading point") << ".5" << "2024" << "0.500";
        QTest::newRow("no thousands separator") << "1234567.891" << "2023" << "1234567,891";
        // Values already written with three decimals keep their digits and
        // take the version's separator; other spellings are read as numbers.
        QTest::newRow("formatted point to comma") << "12.500" << "2023" << "12,500";
        QTest::newRow("formatted comma to point") << "12,500" << "2025" << "12.500";
        QTest::newRow("formatted kept") << "0.100" << "2025" << "0.100";
        QTest::newRow("formatted negative zero") << "-0.000" << "2025" << "-0.000";
        QTest::newRow("formatted twelve digits") << "123456789012.345" << "2022" << "123456789012,345";
        QTest::newRow("thirteen digits") << "1234567890123.456" << "2025" << "1234567890123.456";
        QTest::newRow("leading zeros") << "007.500" << "2025" << "7.500";
        QTest::newRow("plus sign") << "+1.000" << "2025" << "1.000";
        // The double nearest to 1.2345 lies just below the tie, so three decimals give 1.234. This
        // formatter rounds the binary value; the price rounding works on the written digits and
        // would give 1.235.
        QTest::newRow("four decimals") << "1.2345" << "2025" << "1.234";
        QTest::newRow("two decimals") << "1.25" << "2023" << "1,250";
        QTest::newRow("trailing blank") << "1.250 " << "2025" << "1.250";
        // Unreadable values come back as they came.
        QTest::newRow("empty") << "" << "2024" << "";
        QTest::newRow("text") << "abc" << "2024" << "abc";
        // Reading the comma as a point would give 1.234.5, which is no number, so the input comes
        // back with its own comma, not a half-converted text.
        QTest::newRow("two separators") << "1,234.5" << "2024" << "1,234.5";
        QTest::newRow("nan") << "nan" << "2024" << "nan";
        QTest::newRow("inf") << "-inf" << "2023" << "-inf";
        // 1e400 is beyond the range of a double (about 1.8e308); the text is returned instead of
        // an infinity.
        QTest::newRow("overflow") << "1e400" << "2024" << "1e400";
        QTest::newRow("hex") << "0x10" << "2024" << "0x10";
        QTest::newRow("blank only") << "   " << "2024" << "   ";
    }
    void decimal_value()
    {
        QFETCH(QString, value);
        QFETCH(QString, version);
        QFETCH(QString, expected);
        QCOMPARE(format_float_value(value, version), expected);
    }

    // Prices of every converter: half away from zero on the digits as
    // written, whether they come as text or as a number read from a file.
    void rounded_decimal_data()
    {
        // The same value in both forms, since a price may arrive as text or as a number; a row
        // passes when the two routes agree on the expected text.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");  // the same value as read from a file
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");

        QTest::newRow("tie up") << "0.125" << 0.125 << 2 << "0.13";
        // The double for 2.675 is slightly less than 2.675, and rounding it directly would give
        // 2.67. Working from the shortest written digits finds the tie and gives 2.68.
        QTest::newRow("tie below in binary") << "2.675" << 2.675 << 2 << "2.68";
        QTest::newRow("another") << "1.005" << 1.005 << 2 << "1.01";
        QTest::newRow("negative tie away from zero") << "-0.125" << -0.125 << 2 << "-0.13";
        QTest::newRow("below the tie") << "0.1249" << 0.1249 << 2 << "0.12";
        // The carry runs through both nines and adds a digit before the point: 9.995 becomes
        // 10.00.
        QTest::newRow("carry through nines") << "9.995" << 9.995 << 2 << "10.00";
        QTest::newRow("whole") << "7" << 7.0 << 2 << "7.00";
        QTest::newRow("one decimal") << "12.5" << 12.5 << 2 << "12.50";
        QTest::newRow("three decimals") << "2.0005" << 2.0005 << 3 << "2.001";
        // With no decimals asked for, the point is left out as well.
        QTest::newRow("to a whole") << "2.5" << 2.5 << 0 << "3";
        QTest::newRow("zero has no sign") << "-0.001" << -0.001 << 2 << "0.00";
        QTest::newRow("leading point") << ".5" << 0.5 << 2 << "0.50";
        QTest::newRow("leading zeros") << "007.1" << 7.1 << 1 << "7.1";
        // Fifteen significant digits, the most that a double is guaranteed to give back unchanged,
        // so the number route still sees the final 5.
        QTest::newRow("large") << "123456789012.345" << 123456789012.345 << 2 << "123456789012.35";
    }
    void rounded_decimal()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(round_decimal_text(text, decimals), expected);
        QCOMPARE(round_decimal_value(number, decimals), expected);
    }

    void not_rounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("sign only") << "-";
        QTest::newRow("point only") << ".";
        // Stricter than format_float_value: a comma, an exponent or a leading blank is accepted
        // there but refused here.
        QTest::newRow("comma") << "1,5";
        QTest::newRow("two points") << "1.2.3";
        QTest::newRow("exponent") << "1e3";
        QTest::newRow("blank") << " 1.5";
    }
    void not_rounded()
    {
        QFETCH(QString, text);
        // A refusal is a null string, not merely an empty one, so a caller can tell it from a
        // result.
        QVERIFY(round_decimal_text(text, 2).isNull());
        // Infinity has no decimal digits to round and is refused like an unreadable text; this
        // check doesn't depend on the row.
        QVERIFY(round_decimal_value(qInf(), 2).isNull());
    }

    // The expected text is empty when a date is refused. A refusal may come with a warning or, for
    // parts that are not plain digits, silently.
    void date_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("warning");  // empty: none

        QTest::newRow("FR padded") << "FR" << "1/2/2024" << "01/02/2024" << "";
        // Without slashes the digits are cut by position: 010324 reads as 01, 03 and 24.
        QTest::newRow("FR digits only") << "FR" << "010324" << "01/03/2024" << "";
        QTest::newRow("FR digits with a long year") << "FR" << "01032024" << "01/03/2024" << "";
        // The clock is fixed in 2026, so 27 would lie in the future and becomes 1927, while 26 in
        // the next row stays in the current century.
        QTest::newRow("FR century 19") << "FR" << "1/3/27" << "01/03/1927" << "";
        QTest::newRow("FR century 20") << "FR" << "1/3/26" << "01/03/2026" << "";
        QTest::newRow("FR blanks around parts") << "FR" << " 5 / 6 / 2024 " << "05/06/2024" << "";
        // Month 13 can't exist but 12 can be a month, so day and month change places. In the next
        // row both numbers exceed 12, no exchange helps and the month warning is given.
        QTest::newRow("FR month above 12 swapped") << "FR" << "12/13/2024" << "13/12/2024" << "";
        QTest::newRow("FR month and day above 12") << "FR" << "13/25/2024" << "" << month_high;
        QTest::newRow("FR slashes") << "FR" << "12/2024" << "" << slashes;
        QTest::newRow("FR three slashes") << "FR" << "1/2/20/24" << "" << slashes;
        QTest::newRow("FR day 0") << "FR" << "0/3/2024" << "" << day_zero;
        QTest::newRow("FR month 0") << "FR" << "3/0/2024" << "" << month_zero;
        QTest::newRow("FR 31 April") << "FR" << "31/04/2024" << "" << day_30;
        QTest::newRow("FR 32 May") << "FR" << "32/05/2024" << "" << day_31;
        QTest::newRow("FR 30 February") << "FR" << "30/02/2024" << "" << day_29;
        QTest::newRow("FR 29 February leap") << "FR" << "29/02/2024" << "29/02/2024" << "";
        // 2000 is divisible by 400 and is a leap year; 1900, divisible by 100 but not by 400, is
        // not and gets the 28-day warning below.
        QTest::newRow("FR 29 February 2000") << "FR" << "29/02/2000" << "29/02/2000" << "";
        QTest::newRow("FR 29 February 2023") << "FR" << "29/02/2023" << "" << day_28;
        QTest::newRow("FR 29 February 1900") << "FR" << "29/02/1900" << "" << day_28;
        QTest::newRow("FR 29 February two-digit 23") << "FR" << "29/02/23" << "" << day_28;
        QTest::newRow("FR not a number") << "FR" << "a/3/2024" << "" << "";
        QTest::newRow("FR negative day") << "FR" << "-5/03/2024" << "" << "";
        QTest::newRow("FR signed day") << "FR" << "+1/03/2024" << "" << "";
        QTest::newRow("FR year of 3 digits") << "FR" << "1/3/024" << "" << year_digits;
        QTest::newRow("FR year of 6 digits") << "FR" << "1/3/567890" << "" << year_digits;
        // Starts with 12 and 34: month 34 is exchanged with day 12, which leaves day 34 in
        // December. The warning is therefore about the day, not about the number of digits in the
        // year.
        QTest::newRow("FR ten digits") << "FR" << "1234567890" << "" << day_31;
        QTest::newRow("EN kept") << "EN" << "03/04/2024" << "03/04/2024" << "";
        QTest::newRow("EN swapped") << "EN" << "25/12/2024" << "12/25/2024" << "";
        QTest::newRow("EN padded") << "EN" << "2/3/99" << "02/03/1999" << "";
        QTest::newRow("EN 31 June") << "EN" << "6/31/2024" << "" << day_30;
        QTest::newRow("EN 29 February 2023") << "EN" << "2/29/2023" << "" << day_28;
        QTest::newRow("DE as month first") << "DE" << "1/2/2024" << "01/02/2024" << "";
        // Shows that languages other than French put the month first: 20 is already the day here,
        // while the French order would have exchanged the two.
        QTest::newRow("DE day above 12") << "DE" << "1/20/2024" << "01/20/2024" << "";
    }
    void date()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(QString, warning);
        QCOMPARE(date_formatting(typed, language), expected);
        // Comparing the whole list also catches a second warning, or a warning on a row that
        // expects silence.
        QCOMPARE(m_warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    }

    void brackets_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<BracketPairs>("pairs");

        // Positions count from 0. The inner bracket opens at 3 and closes at 5, before the outer
        // one closes at 6, so its pair comes first.
        QTest::newRow("nested, in closing order") << "f(a(b))" << BracketPairs{{3, 5}, {1, 6}};
        // The closing bracket at 0 has nothing to close and the opening one at 4 is not closed;
        // the pair 1 and 3 is still found between them.
        QTest::newRow("unmatched ignored") << ")(a)(" << BracketPairs{{1, 3}};
        QTest::newRow("siblings") << "(a)+(b)" << BracketPairs{{0, 2}, {4, 6}};
        QTest::newRow("only open") << "((" << BracketPairs{};
        QTest::newRow("empty") << "" << BracketPairs{};
    }
    void brackets()
    {
        QFETCH(QString, formula);
        // The alias is needed because QFETCH is a macro: the comma inside the full template type
        // would split its arguments.
        QFETCH(BracketPairs, pairs);
        QCOMPARE(recherche_position_parentheses(formula), pairs);
    }

    // Exact colours are fixed for each index, up to the largest int and for a negative one, so a
    // change in the width or sign of the arithmetic shows up here.
    void bracket_colours_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("1") << 1 << QColor(91, 205, 28);
        QTest::newRow("3") << 3 << QColor(19, 103, 85);
        QTest::newRow("5") << 5 << QColor(203, 1, 141);
        QTest::newRow("100, past 32 bits") << 100 << QColor(220, 31, 19);
        QTest::newRow("largest") << 2147483647 << QColor(138, 193, 17);
        QTest::newRow("negative") << -1 << QColor(164, 50, 227);
    }
    void bracket_colours()
    {
        QFETCH(int, index);
        QFETCH(QColor, colour);
        QCOMPARE(recherche_couleur(index), colour);
    }

    void new_title_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("expected");

        QTest::newRow("free") << "Mur" << QStringList{"Murs"} << "Mur";
        // Both the title and its first suffix are taken once case is ignored, so the search goes
        // on to 2.
        QTest::newRow("case-insensitive suffix") << "Dossier" << QStringList{"dossier", "DOSSIER - 1"}
                                                 << "Dossier - 2";
        // A title ending in a number is counted up instead of getting a suffix: 7 and 8 are taken
        // whatever their case, and 9 is free.
        QTest::newRow("number counted up") << "Mur 7" << QStringList{"MUR 7", "mur 8"} << "Mur 9";
        QTest::newRow("zeros kept") << "Dossier 01" << QStringList{"Dossier 01"} << "Dossier 02";
        QTest::newRow("one more digit") << "Dossier 9" << QStringList{"Dossier 9"} << "Dossier 10";
        QTest::newRow("past 99") << "Dossier 99" << QStringList{"Dossier 99"} << "Dossier 100";
        QTest::newRow("new folder") << "Nouveau dossier" << QStringList{"Nouveau dossier"} << "Nouveau dossier - 1";
        // Fills Lot 1 to Lot 99, so the 98 numbers after the base are all taken.
        QStringList full{"Lot 1"};
        for (int i = 2; i <= 99; ++i)
            full.append(QString("lot %1").arg(i));
        // The search gives up after those numbers and adds a suffix, though Lot 100 is free. The
        // limit is on the tries and not on the number, since Dossier 99 above becomes Dossier 100.
        QTest::newRow("98 numbers taken") << "Lot 1" << full << "Lot 1 - 1";
        // The number is too large for a signed 64-bit integer, so it is kept as text and the title
        // gets a suffix.
        QTest::newRow("huge number") << "N 12345678901234567890" << QStringList{"N 12345678901234567890"}
                                     << "N 12345678901234567890 - 1";
    }
    void new_title()
    {
        QFETCH(QString, base);
        QFETCH(QStringList, taken);
        QFETCH(QString, expected);
        QCOMPARE(find_new_title(base, taken), expected);
    }

    void database_fields_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("text") << QVariant(" Béton \n") << QVariant("Béton");
        QTest::newRow("whole number") << QVariant(12) << QVariant(12);
        QTest::newRow("decimal") << QVariant(1.5) << QVariant(1.5);
        // Null comes out as a text variant, so the result has type QString even when the field
        // holds nothing.
        QTest::newRow("null") << QVariant() << QVariant(QString());
        QTest::newRow("null text") << QVariant(QString()) << QVariant(QString());
        // The bytes read as Windows-1252: E9 is é and 80 is the euro sign, while 81 has no
        // character there and is dropped. The outer blanks are trimmed as for text.
        QTest::newRow("bytes") << QVariant(QByteArray(" caf\xe9 \x81\x80 ")) << QVariant("café €");
        QTest::newRow("other type") << QVariant(QDate(2024, 1, 1)) << QVariant(QString());
    }
    void database_fields()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        const QVariant result = convertir_bytes(value);
        // The type is compared separately because QVariant equality converts between numeric
        // types: 12 and 12.0 would pass as equal.
        QCOMPARE(result.userType(), expected.userType());
        QCOMPARE(result, expected);
    }
};

QTEST_MAIN(TestFormat)
#include "test_format.moc"
