// Patterns typed by the user: found, not found, given up at the bounds
// (also when the pattern asks for more), never run when they do not
// compile, and a filter's expression that matches nothing for those.
#include "foundation/tools_regex.h"

#include <QtTest>

Q_DECLARE_METATYPE(RegexFound)

class TestRegex : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void find_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("case_sensitive");
        QTest::addColumn<QString>("text");
        QTest::addColumn<RegexFound>("found");

        const QString backtracking = QString(40, 'a') + '!';
        QTest::newRow("found anywhere") << "ur.b" << false << "Mur béton" << RegexFound::Yes;
        QTest::newRow("case ignored") << "^MUR" << false << "Mur béton" << RegexFound::Yes;
        QTest::newRow("case counted") << "^MUR" << true << "Mur béton" << RegexFound::No;
        QTest::newRow("not found") << "zinc" << false << "Mur béton" << RegexFound::No;
        QTest::newRow("empty pattern") << "" << false << "Mur" << RegexFound::Yes;
        QTest::newRow("nested repeats that end") << "(a+)+$" << false << QString(40, 'a') << RegexFound::Yes;
        QTest::newRow("nested repeats that never end") << "(a+)+$" << false << backtracking << RegexFound::TooCostly;
        QTest::newRow("a higher limit asked for") << "(*LIMIT_MATCH=100000000)(a+)+$" << false << backtracking
                                                  << RegexFound::TooCostly;
        QTest::newRow("option verb of the user's") << "(*UCP)\\w+" << false << "béton" << RegexFound::Yes;
        QTest::newRow("does not compile") << "(a+" << false << "aaa" << RegexFound::No;
    }
    void find()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, case_sensitive);
        QFETCH(QString, text);
        QFETCH(RegexFound, found);
        const QRegularExpression expression = user_regex(
            pattern, case_sensitive ? QRegularExpression::NoPatternOption : QRegularExpression::CaseInsensitiveOption);
        QCOMPARE(user_regex_find(expression, text), found);
    }

    void empty_pattern_stays_empty()
    {
        QVERIFY(user_regex(QString()).pattern().isEmpty());
        QVERIFY(user_regex_filter(QString()).pattern().isEmpty());
    }

    // A proxy runs its expression on every row: one that does not compile
    // would log a warning for each.
    void filter_of_a_broken_pattern_matches_nothing()
    {
        const QRegularExpression filter = user_regex_filter("(a+", QRegularExpression::CaseInsensitiveOption);
        QVERIFY(filter.isValid());
        QVERIFY(!QString("(a+").contains(filter));
        QVERIFY(!QString("aaa").contains(filter));
        QVERIFY(QString("AAA").contains(user_regex_filter("a+", QRegularExpression::CaseInsensitiveOption)));
    }
};

QTEST_MAIN(TestRegex)
#include "test_regex.moc"
