// The value lists from the host data, the rule formula check and the
// plain-language text of a rule.
#include "vob_fixtures.h"

#include "vob/vob_datas.h"
#include "vob/vob_formula.h"
#include "vob/vob_value_lists.h"

#include <QtTest>

namespace {

QStringList column_texts(const QStandardItemModel* model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

}  // namespace

// The host data in m_env is shared by all tests. A test that changes it has to put it back,
// because later tests check and translate formulas on attribute 209 with the same data.
class TestFormula : public QObject {
    Q_OBJECT

    std::unique_ptr<vobtest::Environment> m_env;

private Q_SLOTS:
    void initTestCase() { m_env = std::make_unique<vobtest::Environment>(); }
    void cleanupTestCase() { m_env.reset(); }

    void lists_from_the_host_data()
    {
        VobValueLists lists;
        QStandardItemModel rules;
        // The rule model is optional and gets its column titles from this call; the lists are
        // filled without it as well.
        lists.vob_translate_datas(m_env->tectora.get(), &rules);

        // "abc" is no number and "9" has no name; the second "5" replaces the first in place.
        QCOMPARE(lists.trade_list, (QStringList{"  -1 = Défaut", "001 = Terrassement", "002 = Gros œuvre",
                                                "005 = Menuiseries extérieures", "007 = Menuiseries intérieures"}));
        // The dictionary keeps its entries in their own order, 007 before 005, while trade_list is
        // sorted by code.
        QCOMPARE(lists.trade_dict.display_texts(),
                 (QStringList{"  -1 = Défaut", "001 = Terrassement", "002 = Gros œuvre",
                              "007 = Menuiseries intérieures", "005 = Menuiseries extérieures"}));
        // The default is padded with blanks to one character more than an object code, and a blank
        // sorts before a digit, so it stays at the top. A code without a known name gets "?", as
        // in "1023 = ?".
        QCOMPARE(lists.object_list,
                 (QStringList{"   -1 = Défaut", "0010 = Dalle", "0012 = Mur", "0014 = Poteau", "1023 = ?"}));
        QCOMPARE(lists.unit_list, (QStringList{"-1 = Défaut", "00 = m3", "01 = m2", "02 = m", "05 = geo"}));
        QCOMPARE(lists.method_list,
                 (QStringList{"-1 = Défaut", "01 = Volume", "02 = Surface", "03 = Sol", "04 = Plafond",
                              "05 = Surface latérale", "06 = Surface médiane", "13 = ?"}));
        // Counts through the column constants from trade to method, which therefore have to stay
        // consecutive. The model of each column has to show the same texts as its list.
        for (int column = col_vob_trade; column <= col_vob_method; ++column)
            QCOMPARE(column_texts(lists.model(column)), lists.display_list(column));
        QCOMPARE(rules.headerData(col_vob_method, Qt::Horizontal).toString(), QStringLiteral("Méthode de calcul"));

        // The code is looked up in its table form, blanks included. An unlisted code such as "099"
        // still yields a text.
        QCOMPARE(lists.cell_text(col_vob_trade, "  -1"), QStringLiteral("  -1 = Défaut"));
        QCOMPARE(lists.cell_text(col_vob_trade, "099"), QStringLiteral("099 = ?"));
        QCOMPARE(lists.cell_text(col_vob_method, "02"), QStringLiteral("02 = Surface"));
    }

    void lists_before_any_refresh()
    {
        VobValueLists lists;
        // Before a refresh these lists hold a bare "Défaut" without a code. Units are the
        // exception: their five entries exist from the start. The trade model has no rows yet.
        QCOMPARE(lists.trade_list, QStringList{"Défaut"});
        QCOMPARE(lists.object_list, QStringList{"Défaut"});
        QCOMPARE(lists.method_list, QStringList{"Défaut"});
        QCOMPARE(lists.unit_list.size(), 5);
        QCOMPARE(lists.model(col_vob_trade)->rowCount(), 0);
    }

    void lists_without_trade_definition()
    {
        TectoraDatas& tectora = *m_env->tectora;
        const AttributeDatas trades = tectora.attributes_dict.take("209");
        VobValueLists lists;
        lists.vob_translate_datas(&tectora);
        // Put back before the comparisons: a failing QCOMPARE leaves the function at once, and the
        // tests that follow would then run without attribute 209.
        tectora.attributes_dict.insert("209", trades);
        // Nothing but the column titles is refreshed.
        QCOMPARE(lists.trade_list, QStringList{"Défaut"});
        QCOMPARE(lists.object_list, QStringList{"Défaut"});
        QCOMPARE(lists.method_list, QStringList{"Défaut"});
        QCOMPARE(lists.model(col_vob_unit)->rowCount(), 0);
    }

    void lists_without_option_list_or_objects()
    {
        TectoraDatas& tectora = *m_env->tectora;
        VobValueLists lists;
        // A complete first refresh, so that the second one has earlier content to keep.
        lists.vob_translate_datas(&tectora);
        const QStringList objects = lists.object_list;

        // A trade definition without option list keeps the trades; the others refresh.
        AttributeDatas trades = tectora.attributes_dict.value("209");
        const auto options = trades.enumeration;
        tectora.attributes_dict["209"].enumeration.reset();
        const auto paths = tectora.tectora_paths;
        tectora.tectora_paths.reset();  // no installation: no object types
        lists.vob_translate_datas(&tectora);
        tectora.tectora_paths = paths;
        tectora.attributes_dict["209"].enumeration = options;

        QCOMPARE(lists.trade_list.size(), 5);
        QCOMPARE(lists.object_list, objects);
        QCOMPARE(lists.method_list.size(), 8);
    }

    void check_data()
    {
        QTest::addColumn<QString>("formula");
        // An empty list stands for a valid formula. Otherwise the messages must match in text and
        // in order.
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("whole number") << "12" << QStringList();
        QTest::newRow("negative with blanks") << " -3 " << QStringList();
        QTest::newRow("trade condition") << "@209@=3" << QStringList();
        QTest::newRow("object attribute") << "@209@=3 & @OBJ@=12" << QStringList();
        QTest::newRow("special attributes in any case") << "@vob@=1 | @Gw@>2" << QStringList();
        QTest::newRow("quoted text") << "@44@=\"Mur porteur\"" << QStringList();
        // The check lets ";" pass after an attribute; the formula field refuses it.
        QTest::newRow("semicolon after an attribute") << "@209@;1" << QStringList();
        QTest::newRow("digit after an attribute")
            << "@209@3" << QStringList{"La syntaxe est invalide : @209@ -> Caractère problématique : 3"};
        QTest::newRow("operator at the end")
            << "@209@=" << QStringList{"La formule se termine par un caractère non valide"};
        // The file holds the formula trimmed: the operator is its last character there.
        QTest::newRow("operator before a blank at the end")
            << "@209@= " << QStringList{"La formule se termine par un caractère non valide"};
        // Two brackets open and one closes. After trimming, the second "(" is the last character,
        // so both messages appear.
        QTest::newRow("bracket before blanks at the end")
            << "(@209@=1)+( \t" << QStringList{"le nombre de parenthèses n'est pas correct",
                                               "La formule se termine par un caractère non valide"};
        QTest::newRow("one quote") << "@44@=\"Mur porteur" << QStringList{"le nombre de guillemets n'est pas correct"};
        QTest::newRow("odd @") << "@209@=@44" << QStringList{"le nombre de '@' n'est pas correct"};
        QTest::newRow("unknown attribute once")
            << "@9999@=1 | @9999@=2" << QStringList{"Attribut inconnu : @9999@"};
        // The letter is reported twice: once for its place before the attribute, once as a word of
        // its own.
        QTest::newRow("letter before an attribute")
            << "x@209@=1" << QStringList{"La syntaxe est invalide : x@209@", "x n'est pas correct"};
        // The keyword inside the word is reported first, then the whole word with its underscores.
        // For "ELSE" below both are the same text, so the message appears twice.
        QTest::newRow("condition words")
            << "_IF_(@209@=1)" << QStringList{"IF n'est pas correct", "_IF_ n'est pas correct"};
        QTest::newRow("else") << "@209@=1 ELSE 2" << QStringList{"ELSE n'est pas correct", "ELSE n'est pas correct"};
        QTest::newRow("brackets") << "(@209@=1" << QStringList{"le nombre de parenthèses n'est pas correct"};
        QTest::newRow("function") << "ABS(@44@)>1" << QStringList{"ABS n'est pas correct"};

        QStringList words;
        QStringList many;
        // Gives w01 to w25, all different. The messages break off after the 21st with "...", so 22
        // entries are expected.
        for (int i = 1; i <= 25; ++i) {
            const QString word = QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0'));
            words << word;
            if (i <= 21)
                many << word + " n'est pas correct";
        }
        many << "...";
        QTest::newRow("25 wrong words") << words.join('+') << many;
    }
    void check()
    {
        QFETCH(QString, formula);
        QFETCH(QStringList, messages);
        const VobFormulaCheck result = vob_formula_check(formula, m_env->tectora.get());
        QCOMPARE(result.messages, messages);
        QCOMPARE(result.valid, messages.isEmpty());
        // The error text holds the same messages, one per line with a dash in front, and is empty
        // for a valid formula.
        QCOMPARE(result.error, messages.isEmpty() ? QString() : "- " + messages.join("\n- "));
        QCOMPARE(vob_formula_mark(formula, m_env->tectora.get()), messages.isEmpty() ? "ok" : "no");
    }

    void translation_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("trade");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("expected");

        // With default codes the text speaks of all types and any trade. The unit appears by its
        // label without the code, "m2" for "01 = m2".
        const QString head = "<p style='white-space:pre'><b>Pour tous les types d'objets</b>,<br>"
                             "<b>Avec n'importe quel métier</b>,<br>Et avec une unité : <b>m2</b>,<br>";
        const QString ignored = "<b>Cet objet sera toujours ignoré du quantitatif</b>,<br>";
        const QString always = "<b>Le calcul sera toujours effectué</b>,<br>";
        // Constant formulas are recognised: a false comparison or a plain 0 yields the sentence
        // for an ignored object. Blanks make no difference. The formula also serves as the row
        // name.
        for (const char* formula : {"0 = 1", "1 = 0", "0", " 0=1 "})
            QTest::newRow(formula) << "   -1 = Défaut" << "  -1 = Défaut" << "01 = m2" << formula << head + ignored;
        for (const char* formula : {"1", "1 = 1", "0=0"})
            QTest::newRow(formula) << "   -1 = Défaut" << "  -1 = Défaut" << "01 = m2" << formula << head + always;
        QTest::newRow("chosen codes")
            << "0012 = Mur" << "007 = Menuiseries" << "-1 = Défaut" << "1"
            << "<p style='white-space:pre'>Pour les objets de type: <b>Mur</b>,<br>Avec un métier: <b>Menuiseries"
               "</b>,<br><b>Et avec n'importe quelle unité</b>,<br>" + always;
    }
    void translation()
    {
        QFETCH(QString, object);
        QFETCH(QString, trade);
        QFETCH(QString, unit);
        QFETCH(QString, formula);
        QFETCH(QString, expected);
        QCOMPARE(vob_translation(object, trade, unit, formula, m_env->tectora.get()), expected);
    }

    void translation_of_a_condition()
    {
        const TectoraDatas& tectora = *m_env->tectora;
        // The blanks around the formula must be gone before the host translates it.
        const QString text = vob_translation("0012 = Mur", "  -1 = Défaut", "01 = m2", " @209@=7 ", &tectora);
        // The wording of the condition comes from the host's own function, so only the sentence
        // around it is fixed here. The lines above it are covered by the rows of the other
        // translation test.
        QVERIFY(text.endsWith("Le calcul sera effectué si: <b>" + tectora.traduction_formule_tectora("@209@=7", false) +
                              "</b>,<br>Sinon, cet objet sera ignoré du quantitatif."));
    }

    void validator_refuses_what_the_field_cannot_hold()
    {
        VobFieldValidator formula(VobField::Formula);
        VobFieldValidator comment(VobField::Comment);
        QString text = "@209@=1;";
        int pos = text.size();
        // The field refuses the ";" that the formula check lets pass, since a ";" ends the formula
        // in a rule line.
        QCOMPARE(formula.validate(text, pos), QValidator::Invalid);
        text = "Murs; voir plan";
        QCOMPARE(comment.validate(text, pos), QValidator::Acceptable);
        text = "Murs #2";
        QCOMPARE(comment.validate(text, pos), QValidator::Invalid);
        // Changes the text in place and takes out only the refused "#".
        comment.fixup(text);
        QCOMPARE(text, QStringLiteral("Murs 2"));
    }
};

QTEST_MAIN(TestFormula)
#include "test_formula.moc"
