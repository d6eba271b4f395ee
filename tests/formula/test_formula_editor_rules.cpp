// The formula editor's rules apart from its window: the help addresses in the
// host's online manual (only web addresses with a host are ever built), the
// operators menu and the character count.
#include "formula/formula_editor_rules.h"

#include <QtTest>

class TestFormulaEditorRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void help_url_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QString>("expected");  // empty: refused
        const QString page = QStringLiteral("Tectora/2024-0/1036/Tectora/index.htm#9899.htm");
        QTest::newRow("https site") << "https://manual.example.com/" << "2024" << "1036" << "9899.htm"
                                    << "https://manual.example.com/" + page;
        QTest::newRow("site without final slash") << "https://manual.example.com" << "2024" << "1036"
                                                  << "9899.htm" << "https://manual.example.com/" + page;
        QTest::newRow("site with a path") << "http://intra.example.com/docs" << "2024" << "1036" << "9899.htm"
                                          << "http://intra.example.com/docs/" + page;
        QTest::newRow("query and fragment of the site dropped")
            << "https://manual.example.com/?a=1#top" << "2024" << "1036" << "9899.htm"
            << "https://manual.example.com/" + page;
        QTest::newRow("user of the site dropped") << "https://me:secret@manual.example.com/" << "2024" << "1036"
                                                  << "9899.htm" << "https://manual.example.com/" + page;
        QTest::newRow("function article") << "https://manual.example.com/" << "2025" << "1033" << "10058_1.htm"
                                          << "https://manual.example.com/Tectora/2025-0/1033/Tectora/index.htm"
                                             "#10058_1.htm";
        QTest::newRow("local file") << "file:///etc/" << "2024" << "1036" << "9899.htm" << "";
        QTest::newRow("no scheme") << "/usr/bin/" << "2024" << "1036" << "9899.htm" << "";
        QTest::newRow("other scheme") << "ftp://manual.example.com/" << "2024" << "1036" << "9899.htm" << "";
        QTest::newRow("script") << "javascript:alert(1)" << "2024" << "1036" << "9899.htm" << "";
        QTest::newRow("web scheme without host") << "https:///Tectora/" << "2024" << "1036" << "9899.htm" << "";
        QTest::newRow("empty setting") << "" << "2024" << "1036" << "9899.htm" << "";
        QTest::newRow("version climbing the path") << "https://manual.example.com/" << "2024/../../x" << "1036"
                                                   << "9899.htm" << "";
        QTest::newRow("no version") << "https://manual.example.com/" << "" << "1036" << "9899.htm" << "";
        QTest::newRow("language with a query") << "https://manual.example.com/" << "2024" << "1036?x=1"
                                               << "9899.htm" << "";
    }
    void help_url()
    {
        QFETCH(QString, site);
        QFETCH(QString, version);
        QFETCH(QString, language);
        QFETCH(QString, fragment);
        QFETCH(QString, expected);
        const QUrl url = formula_help_url(site, version, language, fragment);
        if (expected.isEmpty()) {
            QVERIFY2(!url.isValid() || url.isEmpty(), qPrintable(url.toString()));
            return;
        }
        QCOMPARE(url.toString(), expected);
        QVERIFY(!url.host().isEmpty());
    }

    void operators()
    {
        const QStringList titles = formula_operator_titles();
        QCOMPARE(titles, (QStringList{"_IF_(", "_ELSE_(", "_ELSE__IF_(", "|", "&&", "!", "=", "<", "<=", ">", ">=",
                                      "<>"}));
        // A menu shows "&&" as one ampersand: that is what it inserts.
        QCOMPARE(formula_operator_text(QStringLiteral("&&")), QStringLiteral("&"));
        QCOMPARE(formula_operator_text(QStringLiteral("<>")), QStringLiteral("<>"));
        QCOMPARE(formula_operator_text(QStringLiteral("_ELSE__IF_(")), QStringLiteral("_ELSE__IF_("));
    }

    void count_data()
    {
        QTest::addColumn<int>("characters");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << 0 << "0 caractère";
        QTest::newRow("one") << 1 << "1 caractère";
        QTest::newRow("two") << 2 << "2 caractères";
        QTest::newRow("many") << 1234 << "1234 caractères";
    }
    void count()
    {
        QFETCH(int, characters);
        QFETCH(QString, expected);
        QCOMPARE(formula_count_text(characters, "Formula"), expected);
    }
};

QTEST_GUILESS_MAIN(TestFormulaEditorRules)
#include "test_formula_editor_rules.moc"
