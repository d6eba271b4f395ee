// Formula checking, canonical case, quoted-text masking and the name-to-number
// conversion inside "@" signs.
#include "formula_fixtures.h"

#include <QtTest>

using formulatest::define_attribute;

// Runs TectoraDatas' formula functions on small formulas and compares whole results. Most tests
// are pairs: a "_data" slot fills a table and QtTest calls the slot of the same name once per row.
// One TectoraDatas, filled in initTestCase(), serves the whole class. The verification and name
// tests depend on its definitions, while pair search, canonical case and masking call static
// functions that need none of them.
class TestFormulaCheck : public QObject {
    Q_OBJECT

    std::unique_ptr<formulatest::Environment> m_environment;
    std::unique_ptr<TectoraDatas> m_tectora;

private Q_SLOTS:
    void initTestCase()
    {
        m_environment = std::make_unique<formulatest::Environment>();
        m_tectora = std::make_unique<TectoraDatas>("FR");
        TectoraDatas& t = *m_tectora;
        t.get_excel_functions();
        for (const char* number : {"1", "2", "12", "83", "84"})
            define_attribute(t, number, QStringLiteral("Attribut ") + number);
        // This number has a definition, but one of type_unknown. The row "definition marked
        // unknown" expects the same message as for 9999, which is not defined at all.
        define_attribute(t, "9998", "Attribut inconnu (1)", type_unknown, {}, true);
        define_attribute(t, "7", "Largeur");
        // The two function dictionaries are keyed by function name. The row "script and VBS
        // functions" calls these entries behind "p:" and "v:".
        t.functions_python_dict.insert("surface_enduit", {"l, h", "def surface_enduit(l, h):\n"});
        t.functions_vbs_dict.insert("Aire", {"l, h", "Function Aire(l, h)\n"});
    }
    void cleanupTestCase()
    {
        // Reverse of the creation order: the data object goes while its environment still exists.
        m_tectora.reset();
        m_environment.reset();
    }

    // An empty report means the formula is accepted. Otherwise each message starts with "- " and
    // sits on its own line, so a row fixes the number and order of the messages as well as their
    // wording.
    void verification_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("report");

        QTest::newRow("empty") << "" << "";
        QTest::newRow("whole number with blanks") << " 12 " << "";
        QTest::newRow("negative whole number") << " -3 " << "";
        QTest::newRow("decimal goes through the checks") << "1.5" << "";
        QTest::newRow("spreadsheet call with a quoted format") << "x: TEXT(@12@;\"0.00\")" << "";
        QTest::newRow("spreadsheet name in any case after x:") << "x:Text(@12@;\"0\")" << "";
        QTest::newRow("script and VBS functions") << "p: surface_enduit(@1@;2)+v: Aire(1;2)" << "";
        QTest::newRow("conditions") << "_IF_(@1@>0;@2@)_ELSE_(0)" << "";
        QTest::newRow("object type") << "@OBJ@=3" << "";
        QTest::newRow("host functions") << "ABS(@1@)+SQRT(4)+Obj_Wall(1)" << "";
        QTest::newRow("allowed operator pairs") << "@1@<>2&@1@*-2&@2@>=1" << "";
        // The blanks matter: "5++3" further down is reported, because only there do the two signs
        // touch.
        QTest::newRow("blanks between operators") << "5 + + 3" << "";
        QTest::newRow("indexed reference is a value") << "@12[3]@+1" << "";
        // Square brackets pass as part of a reference, whereas duplicates() expects them to be
        // reported in bare text such as "1$2[3]".
        QTest::newRow("indexed reference with a quoted index") << "@12[\"a b\"]@*2" << "";
        // The indexed reference stands for a value: nothing is left dangling before it.
        QTest::newRow("indexed reference at the end") << "@1@*@12[3]@" << "";

        QTest::newRow("indexed reference then an operator")
            << "@12[3]@+" << "- La formule se termine par un caractère non valide";
        QTest::newRow("operator before trailing blanks")
            << "@1@+ " << "- La formule se termine par un caractère non valide";
        QTest::newRow("two references side by side")
            << "@83@@84@" << "- La syntaxe est invalide : @83@ -> Caractère problématique : @";
        QTest::newRow("reference followed by a letter")
            << "@83@a+@83@a" << "- La syntaxe est invalide : @83@ -> Caractère problématique : a";
        QTest::newRow("digit before a reference") << "2@1@" << "- La syntaxe est invalide : 2@1@";
        QTest::newRow("letter after a special reference")
            << "@OBJ@x" << "- La syntaxe est invalide : @OBJ@x\n- 'x' n'est pas correct";
        // The quoted sign is counted with the others, which makes three in this formula.
        QTest::newRow("quoted single @") << "@1@+\"a@b\"" << "- le nombre de '@' n'est pas correct";
        // Neither abc nor zz is reported, although both would be unknown words: the quote message
        // stands alone.
        QTest::newRow("odd quotes stop the word check") << "\"abc+zz" << "- le nombre de guillemets n'est pas correct";
        QTest::newRow("brackets") << "(@1@+2" << "- le nombre de parenthèses n'est pas correct";
        // Two brackets open, the call's and the quoted one, and only one closes.
        QTest::newRow("quoted brackets count too") << "x: TEXT(@1@;\"(\")" << "- le nombre de parenthèses n'est pas correct";
        // The second message names what remains of "_ELSE_IF_" once the valid word "_ELSE_" is
        // taken away: "IF_".
        QTest::newRow("_ELSE_IF_")
            << "_IF_(@1@>0;1)_ELSE_IF_(@1@<0;2)"
            << "- La condition doit s'écrire _ELSE__IF_\n- 'IF_' n'est pas correct";
        QTest::newRow("_IF(") << "_IF(@1@>0;1)" << "- La condition doit s'écrire _IF_(\n- '_IF' n'est pas correct";
        QTest::newRow("_ELSE(") << "_IF_(@1@>0;1)_ELSE(2)"
                                << "- La condition doit s'écrire _ELSE_(\n- '_ELSE' n'est pas correct";
        QTest::newRow("unknown number reported once") << "@9999@+@9999@" << "- Attribut inconnu : @9999@";
        QTest::newRow("definition marked unknown") << "@9998@*2" << "- Attribut inconnu : @9998@";
        // An unknown name gets two messages, one for the reference and one for the bare word
        // between the signs.
        QTest::newRow("unknown name") << "@Nowhere@*2" << "- Attribut inconnu : @Nowhere@\n- 'Nowhere' n'est pas correct";
        // Of the two pairs inside ">=<", only "=<" is reported, since ">=" is allowed.
        QTest::newRow("forbidden sequence and pair")
            << "@1@ >=< 2" << "- '>=<' n'est pas correct\n- '=<' n'est pas correct";
        QTest::newRow("doubled operator") << "5++3" << "- '++' n'est pas correct";
        // A minus is accepted after "*", as in "@1@*-2" above, but not after a semicolon.
        QTest::newRow("semicolon then minus") << "MAX(1;-2)" << "- ';-' n'est pas correct";
        // Identical messages are not merged here, unlike the repeated unknown reference @9999@.
        QTest::newRow("accented letter")
            << "@1@*é" << "- 'é' n'est pas correct\n- 'é' n'est pas correct";
        // Checking does not correct the case. formula_format() is what turns abs into ABS, as
        // canonical_case_data() shows.
        QTest::newRow("function words keep their case") << "abs(@1@)" << "- 'abs' n'est pas correct";
        // Version 2022 formulas keep their old room functions, of which the
        // language knows only the five finishing ones.
        QTest::newRow("old room functions") << "MT_Boden(1)+MT_Wand(2)" << "- 'MT_Wand' n'est pas correct";
        QTest::newRow("prefix letter without colon") << "x+1" << "- 'x' n'est pas correct";

        // Thirty unknown words would give thirty messages. The report keeps the first 21 and ends
        // with "...", so mot22 to mot30 do not appear.
        QStringList words;
        for (int i = 1; i <= 30; ++i)
            words << QStringLiteral("mot%1").arg(i);
        QStringList expected;
        for (int i = 1; i <= 21; ++i)
            expected << QStringLiteral("'mot%1' n'est pas correct").arg(i);
        expected << "...";
        QTest::newRow("more than twenty messages") << words.join('+') << "- " + expected.join("\n- ");
    }
    void verification()
    {
        QFETCH(QString, formula);
        QFETCH(QString, report);
        QCOMPARE(m_tectora->verification_formule(formula), report);
    }

    // Names between "@" signs count as known attributes, but the word check
    // still asks for their number.
    void verification_with_names()
    {
        // The name is defined as "Largeur" but asked for in lower case, so the lookup has to work
        // whatever the case before the comparisons below mean anything.
        QVERIFY(formulatest::name_lookup_available(*m_tectora, "largeur"));
        QCOMPARE(m_tectora->verification_formule("@Largeur@*2"), QString("- 'Largeur' n'est pas correct"));
        QCOMPARE(m_tectora->verification_formule("@largeur@+@7@"), QString("- 'largeur' n'est pas correct"));
        // A name made of digits is never looked up.
        QCOMPARE(m_tectora->verification_formule("@0007@"), QString("- Attribut inconnu : @0007@"));
    }

    void duplicates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("one character") << "+" << QStringList();
        QTest::newRow("allowed pairs") << "1>=2<=3<>4>-5<-6=-7*-8/-9=,1>,2<,3+,4-,5/,6*,7" << QStringList();
        // "++" occurs twice but is listed once, at the place of its first occurrence.
        QTest::newRow("pairs in order found, each once")
            << "1++2==3++4" << QStringList{"'++' n'est pas correct", "'==' n'est pas correct"};
        QTest::newRow("upper case is lowered, brackets pass") << "  ABS(1) " << QStringList();
        QTest::newRow("forbidden characters") << "1$2[3]" << QStringList{"'$' n'est pas correct", "'[' n'est pas correct", "']' n'est pas correct"};
        QTest::newRow("sequence before its pairs")
            << "1<=<2" << QStringList{"'<=<' n'est pas correct", "'=<' n'est pas correct"};
    }
    void duplicates()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QCOMPARE(TectoraDatas::formula_match_duplicates(text), found);
    }

    void canonical_case_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("expected");
        QTest::newRow("words and quoted text") << "abs(@1@) + round(2;1)+\"abs\""
                                               << "ABS(@1@) + ROUND(2;1)+\"abs\"";
        // Canonical case is a fixed spelling per word, not plain upper case: both forms become
        // "Group".
        QTest::newRow("GROUP ends as Group") << "GROUP(1)+group(2)" << "Group(1)+Group(2)";
        QTest::newRow("whole words only") << "sqrt(sqr(2))+absolute+abs2" << "SQRT(SQR(2))+absolute+abs2";
        QTest::newRow("condition inside a condition") << "_else__if_(1)_else_(2)" << "_ELSE__IF_(1)_ELSE_(2)";
        QTest::newRow("room functions") << "obj_floor(1)*mt_boden(2)" << "Obj_Floor(1)*MT_Boden(2)";
        QTest::newRow("prefix") << "X:text(1)" << "x:text(1)";
        // With word limits that knew only ASCII letters, "abs" would count as a word here and the
        // result would be "éABS(1)".
        QTest::newRow("accented neighbour is part of the word") << "éabs(1)" << "éabs(1)";
    }
    void canonical_case()
    {
        QFETCH(QString, formula);
        QFETCH(QString, expected);
        QCOMPARE(TectoraDatas::formula_format(formula), expected);
    }

    // The number in a marker is the text's position in the list, which is sorted by falling
    // length. It is not the position in the formula.
    void masking_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("masked");
        QTest::newRow("no quotes") << "@1@+2" << QStringList() << "@1@+2";
        // "a" comes first in the formula but third in the sorted list, so its marker carries 2.
        // "d", equally long, follows it with 3.
        QTest::newRow("longest first, equal lengths in order")
            << "\"a\"+\"ccc\"+\"bb\"+\"d\"" << QStringList{"ccc", "bb", "a", "d"} << "$¤2¤$+$¤0¤$+$¤1¤$+$¤3¤$";
        // The list keeps both copies, yet both places get marker 0. Marker 1 is not used, and
        // restoring still gives the formula back.
        QTest::newRow("same text twice") << "\"x\"&\"x\"" << QStringList{"x", "x"} << "$¤0¤$&$¤0¤$";
        QTest::newRow("empty text") << "\"\"+1" << QStringList{""} << "$¤0¤$+1";
        // Restoring marker 0 brings back a text that reads like marker 1. It must not be replaced
        // again, or the first text would turn into "ab".
        QTest::newRow("text that looks like a marker")
            << "\"$¤1¤$\"+\"ab\"" << QStringList{"$¤1¤$", "ab"} << "$¤0¤$+$¤1¤$";
        // Only real pairs are masked: the last quote has no partner.
        QTest::newRow("odd quotes") << "\"c\" \"b\"c\"" << QStringList{"c", "b"} << "$¤0¤$ $¤1¤$c\"";
    }
    void masking()
    {
        QFETCH(QString, formula);
        QFETCH(QStringList, texts);
        QFETCH(QString, masked);
        QCOMPARE(TectoraDatas::get_all_text_from_formula(formula), texts);
        QCOMPARE(TectoraDatas::formula_exclude_text(formula, texts), masked);
        // Masking and restoring must be exact inverses, down to an unpaired quote left in the
        // formula.
        QCOMPARE(TectoraDatas::formula_restore_text(masked, texts), formula);
    }

    void names_to_numbers()
    {
        TectoraDatas& t = *m_tectora;
        // Nothing to look up: unchanged.
        QCOMPARE(t.formula_replace_all_name("@1@+@OBJ@+@1234@+\"@x@\""), QString("@1@+@OBJ@+@1234@+\"@x@\""));
        QVERIFY(formulatest::name_lookup_available(t, "largeur"));
        QCOMPARE(t.formula_replace_all_name("@largeur@*2+\"@largeur@\""), QString("@7@*2+\"@largeur@\""));
        // Upper case finds the definition too. A name without one keeps its text and its signs.
        QCOMPARE(t.formula_replace_all_name("@LARGEUR@+@Nowhere@"), QString("@7@+@Nowhere@"));
    }
};

// The Q_OBJECT class lives in this .cpp file, so the moc output has to be included after it.
// QtTest finds the slots through that meta-object.
QTEST_MAIN(TestFormulaCheck)
#include "test_formula_check.moc"
