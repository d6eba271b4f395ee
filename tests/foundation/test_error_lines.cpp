// The error lines of a reading run: a line met again counted on its first
// place, one fault at many places listed a few times then counted, nothing
// listed past the bound but everything counted, long lines cut.
#include "foundation/error_lines.h"
#include "foundation/input_bounds.h"

#include <QtTest>

class TestErrorLines : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lines_data()
    {
        QTest::addColumn<QStringList>("appended");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("nothing") << QStringList() << QStringList();
        QTest::newRow("distinct lines in their order")
            << QStringList{"run -- b", "run -- a", "get -- c"} << QStringList{"run -- b", "run -- a", "get -- c"};
        QTest::newRow("a line met again is counted where it came first")
            << QStringList{"run -- a", "run -- b", "run -- a", "run -- a"}
            << QStringList{QString::fromUtf8("run -- a (\u00D7 3)"), "run -- b"};
        QTest::newRow("lines differing in their numbers only are one kind; others are not")
            << QStringList{"run -- row 2: x", "run -- row 3: x", "run -- row 3: y"}
            << QStringList{"run -- row 2: x", "run -- row 3: x", "run -- row 3: y"};
    }
    void lines()
    {
        QFETCH(QStringList, appended);
        QFETCH(QStringList, lines);
        ErrorLines errors;
        errors.append(appended);
        QCOMPARE(errors.lines(), lines);
        QCOMPARE(errors.isEmpty(), appended.isEmpty());
        QCOMPARE(errors.appended(), qint64(appended.size()));
        QCOMPARE(QStringList(errors), lines);
    }

    // One fault at a million places: a few of them listed, the rest counted
    // in one line after the last listed, whatever else comes between.
    void one_kind_at_many_places()
    {
        ErrorLines errors;
        const int count = 1000000;
        for (int row = 1; row <= count; ++row) {
            errors << QStringLiteral("load -- row %1 has no cell for the attribute 202").arg(row);
            if (row == 5)
                errors << QStringLiteral("run -- another fault");
        }
        errors << QStringLiteral("load -- row 7 has no cell for the attribute 202");
        const QStringList lines = errors.lines();
        QCOMPARE(lines.size(), converter_error_lines_per_kind + 2);
        QCOMPARE(lines.at(0), QString("load -- row 1 has no cell for the attribute 202"));
        QCOMPARE(lines.at(5), QString("run -- another fault"));
        // A listed line met again is counted on its line.
        QCOMPARE(lines.at(7), QString::fromUtf8("load -- row 7 has no cell for the attribute 202 (\u00D7 2)"));
        QCOMPARE(lines.at(converter_error_lines_per_kind),
                 QString("load -- row %1 has no cell for the attribute 202").arg(converter_error_lines_per_kind));
        QCOMPARE(lines.last(), QString("load -- %1 more lines of the same kind as the one above, not listed")
                                   .arg(count - converter_error_lines_per_kind));
        QCOMPARE(errors.appended(), qint64(count + 2));
    }

    // Past the bound, lines of new kinds are only counted; lines already
    // listed are still counted on their own line.
    void bound_on_the_lines_listed()
    {
        // Kinds told apart by letters, not by numbers.
        const auto letters = [](int number) {
            QString text;
            do {
                text.prepend(QChar(QLatin1Char(char('a' + number % 26))));
                number /= 26;
            } while (number > 0);
            return text;
        };
        ErrorLines errors;
        const int kinds = converter_error_lines_max + 250;
        for (int kind = 0; kind < kinds; ++kind)
            errors << QStringLiteral("run -- fault ") + letters(kind);
        errors << QStringLiteral("run -- fault a");
        const QStringList lines = errors.lines();
        QCOMPARE(lines.size(), converter_error_lines_max + 1);
        QVERIFY2(lines.first().endsWith(QString::fromUtf8(" (\u00D7 2)")), qPrintable(lines.first()));
        QCOMPARE(lines.last(), QString("250 more error lines, not listed"));
    }

    void long_lines_cut()
    {
        ErrorLines errors;
        errors << QStringLiteral("run -- parent not found: ") + QString(10 * 1000 * 1000, QLatin1Char('x'));
        const QString line = errors.first();
        QCOMPARE(line.size(), converter_error_line_max_chars + 1);
        QVERIFY(line.startsWith("run -- parent not found: xxx"));
        QVERIFY(line.endsWith(QChar(0x2026)));
    }

    void kind_of_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("kind");
        QTest::newRow("numbers made one mark") << "row 12: 3 of 40" << "row #: # of #";
        QTest::newRow("no number") << "error object" << "error object";
        QTest::newRow("digits within words") << "A - 17 and b7" << "A - # and b#";
    }
    void kind_of()
    {
        QFETCH(QString, line);
        QFETCH(QString, kind);
        QCOMPARE(ErrorLines::kind_of(line), kind);
    }
};

QTEST_GUILESS_MAIN(TestErrorLines)
#include "test_error_lines.moc"
