// The check button of formula fields: its verdict in the icon and tooltip,
// and the message a click shows for a correct, a user and a wrong formula.
#include "formula_bench.h"
#include "formula/bouton_verif.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "resources/resources_init.h"

using namespace formulatest;

// All cases share one FormulaHost, built once because it loads the attributes and the completion
// list. Each case makes its own BoutonVerif, so no verdict carries over, and reads what a click
// showed from the host's messages.
class TestBoutonVerif : public QObject {
    Q_OBJECT

    std::unique_ptr<FormulaHost> m_host;

private Q_SLOTS:
    void initTestCase()
    {
        // The resources are registered before the first get_icon call, which needs them to find
        // the images.
        quillon_resources_init();
        QVERIFY(!get_icon(valid_icon).isNull());
        QVERIFY(!get_icon(error_icon).isNull());
        // Later checks tell the verdicts apart by cacheKey alone, so two icons with the same key
        // would let a wrong verdict pass.
        QVERIFY(get_icon(valid_icon).cacheKey() != get_icon(error_icon).cacheKey());
        m_host = std::make_unique<FormulaHost>();
    }
    void cleanupTestCase() { m_host.reset(); }
    // Qt Test calls this before each test function and each data row, so the message counts and
    // first() below concern the current click only.
    void init() { m_host->messages.clear(); }

    void verdicts_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blanks only") << " \t\n" << true;
        QTest::newRow("whole number") << "12" << true;
        // Trimmed, this is "@7@*2", and FormulaHost defines attribute 7.
        QTest::newRow("white space around plays no part") << "\n  @7@*2 \t" << true;
        QTest::newRow("correct formula") << "_IF_(@7@>1;SQRT(@229@))_ELSE_(0)" << true;
        QTest::newRow("odd quotes") << "@7@+\"abc" << false;
        QTest::newRow("bracket count") << "ABS(@7@" << false;
        // FormulaHost defines 7, 12, 229 and 230, so 99999 refers to nothing.
        QTest::newRow("unknown attribute") << "@99999@*2" << false;
    }
    void verdicts()
    {
        QFETCH(QString, formula);
        QFETCH(bool, valid);
        BoutonVerif button;
        button.verification(formula, *m_host->tectora);
        QCOMPARE(button.isvalid, valid);
        // QIcon has no equality operator; copies of one icon share its cacheKey, so equal keys
        // mean the same icon.
        QCOMPARE(button.icon().cacheKey(), get_icon(valid ? valid_icon : error_icon).cacheKey());
        if (valid) {
            QCOMPARE(button.toolTip(), QString("C'est tout bon!"));
        } else {
            // The expected text comes from the trimmed formula, so the button has to report the
            // same errors as a check without the outer white space.
            QCOMPARE(button.toolTip(), m_host->tectora->verification_formule(formula.trimmed()));
            // An empty tooltip would split into one empty line and fail here too.
            for (const QString& line : button.toolTip().split('\n'))
                QVERIFY2(line.startsWith("- "), qPrintable(line));
        }

        // The click runs synchronously and the host's presenter answers Ok at once, so the message
        // is already recorded on the next line.
        button.click();
        QCOMPARE(m_host->messages.size(), 1);
        const auto& shown = m_host->messages.first();
        QCOMPARE(shown.title, QString("Tectora - Quillon Editor"));
        QCOMPARE(shown.message, valid ? QString("Cette formule paraît correcte !") : button.toolTip());
        QCOMPARE(shown.options.icone_valide, valid);
        QCOMPARE(shown.options.icone_critique, !valid);
        QCOMPARE(shown.options.type_bouton, MessageButton::NoButton);
    }

    // A new verdict replaces the last one.
    void checked_again()
    {
        BoutonVerif button;
        button.verification("ABS(", *m_host->tectora);
        QVERIFY(!button.isvalid);
        button.verification("ABS(1)", *m_host->tectora);
        QVERIFY(button.isvalid);
        QCOMPARE(button.toolTip(), QString("C'est tout bon!"));
        QCOMPARE(button.icon().cacheKey(), get_icon(valid_icon).cacheKey());
    }

    // Only the tooltip is set and no check runs, so that text alone has to turn the click away
    // from the "correct" message an unchecked button gives.
    void user_formula()
    {
        BoutonVerif button;
        button.setToolTip(BoutonVerif::user_formula_tooltip());
        QCOMPARE(button.toolTip(), QString("Formule à modifier directement depuis Tectora"));
        button.click();
        QCOMPARE(m_host->messages.size(), 1);
        QCOMPARE(m_host->messages.first().message,
                 QString("Cette formule est une formule 'Utilisateur'.\n\n"
                         "Pour la modifier, il faudra le faire depuis Tectora."));
        QVERIFY(m_host->messages.first().options.icone_lock);
    }

    // Before any check the button says what its valid icon shows.
    void before_the_first_check()
    {
        BoutonVerif button;
        QVERIFY(button.isvalid);
        QCOMPARE(button.iconSize(), QSize(18, 18));
        QCOMPARE(button.icon().cacheKey(), get_icon(valid_icon).cacheKey());
        button.click();
        QCOMPARE(m_host->messages.first().message, QString("Cette formule paraît correcte !"));
    }
};

QTEST_MAIN(TestBoutonVerif)
#include "test_bouton_verif.moc"
