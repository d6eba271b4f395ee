#include "foundation/tools_format.h"

#include <QtTest>

class TestFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
        QTest::newRow("verification install") << "1" << "2023_verif" << "1,000";
        // A comma in the input reads as a point.
        QTest::newRow("comma input") << "1,23456" << "2025" << "1.235";
        QTest::newRow("comma input 2023") << "0,25" << "2023" << "0,250";
        QTest::newRow("blanks and exponent") << "  1.5e3 " << "2024" << "1500.000";
        QTest::newRow("negative") << "-0.0004" << "2024" << "-0.000";
        QTest::newRow("leading point") << ".5" << "2024" << "0.500";
        QTest::newRow("no thousands separator") << "1234567.891" << "2023" << "1234567,891";
        // Unreadable values come back as they came.
        QTest::newRow("empty") << "" << "2024" << "";
        QTest::newRow("text") << "abc" << "2024" << "abc";
        QTest::newRow("two separators") << "1,234.5" << "2024" << "1,234.5";
        QTest::newRow("nan") << "nan" << "2024" << "nan";
        QTest::newRow("inf") << "-inf" << "2023" << "-inf";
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
};

QTEST_GUILESS_MAIN(TestFormat)
#include "test_format.moc"
