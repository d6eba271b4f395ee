// Formula rendering, the conversion of names written as words, outside
// formula blocks and units.
#include "formula_fixtures.h"
#include "host/tectora_formula_render.h"

#include <QtTest>

using formulatest::define_attribute;

namespace {
// Paragraph opening expected before rich renderings. "white-space:pre" makes Qt show runs of
// blanks and line ends as they are, and the expected texts contain both.
const QString p = QStringLiteral("<p style='white-space:pre'>");
}

// Turns formulas into readable rich text and goes the other way, from attribute names written as
// words to "@number@" references. The rendering, conversion and block tests share one
// TectoraDatas, whose definitions supply the names, option texts and titles the rows expect.
// conversion_cache() builds its own object because it alters dictionaries and the search pattern.
// The remaining tests cover line wrapping, the replacement functions and units.
class TestFormulaRender : public QObject {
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
        t.functions_python_dict.insert("surface_enduit", {"l, h", "def surface_enduit(l, h):\n"});
        define_attribute(t, "1", "A");
        define_attribute(t, "2", "B");
        define_attribute(t, "12", "Long");
        define_attribute(t, "123", "Longueur");
        define_attribute(t, "229", "Surface");
        define_attribute(t, "230", "L<H> & \"co\"");
        // Options map a stored number to its text, so "@118@=1" renders as Hachure. The second
        // text holds angle brackets to show that option texts are escaped.
        define_attribute(t, "118", "Type remplissage", code_attr_combo_int, {{"1", "Hachure"}, {"2", "<Motif>"}});
        define_attribute(t, "209", "Corps d'état", code_attr_combo_int, {{"1", "Charpente"}});
        t.enumeration_translations.insert("GW", {{"1", "Charpente"}});
        t.enumeration_translations.insert("OBJ", {{"1023", "Fenêtre"}, {"12", "Mur"}});
        define_attribute(t, "500", "Nom hôte");
        // The first field is a title that replaces the attribute's name and is shown in square
        // brackets. For 501 it is empty, and the name stays.
        t.orv_dict.insert("500", {"Titre <ORV>", {}});
        define_attribute(t, "501", "Sans titre");
        t.orv_dict.insert("501", {"", {"a"}});
        // Names that are formula words or prefixed functions.
        define_attribute(t, "50", "MIN");
        define_attribute(t, "51", "Total");
        define_attribute(t, "52", "surface_enduit");
        define_attribute(t, "53", "Text");
        // Comes after the last definition so that convertir_formule() can find all these names.
        // conversion_cache() keeps the same order.
        t.autocompletion_pattern_creation();
    }
    void cleanupTestCase()
    {
        m_tectora.reset();
        m_environment.reset();
    }

    void rendering_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("rendering");
        QTest::newRow("empty") << "" << "";
        // Without a reference or a known word the text comes back as it is: no paragraph, no
        // blanks around operators and "<" not escaped. Callers that need rich text can use
        // formula_rendering_rich().
        QTest::newRow("no reference, no HTML") << "5+3<2" << "5+3<2";
        // The two blanks before "*" are intended: one belongs to the rendered name, the other to
        // the spaced operator.
        QTest::newRow("plain reference") << "@229@*1.05" << p + " <b>Surface</b>  * 1.05";
        QTest::newRow("function word takes its bracket")
            << "ABS(@12@)" << p + "<i>Valeur absolue</i> (  <b>Long</b>  )";
        // The bracket is part of the replacement text for the function word, so it appears
        // although the formula has none.
        QTest::newRow("function word in any case, without bracket")
            << "round @1@" << p + "<i>Arrondi décimal</i> (  <b>A</b> ";
        QTest::newRow("option text") << "@118@=1" << p + " <b>Type remplissage</b>  = Hachure";
        QTest::newRow("option text escaped") << "@118@ = 2" << p + " <b>Type remplissage</b>  = &lt;Motif&gt;";
        QTest::newRow("unknown option stays") << "@118@=7" << p + " <b>Type remplissage</b>  = 7";
        QTest::newRow("conditions")
            << "_IF_(@1@>0;@2@)_ELSE_(0)"
            << p + "Si (  <b>A</b>  &gt; 0 ;  <b>B</b>  ) \n      Sinon  ( 0 )";
        // ">" and "=" are spaced one by one, which leaves a blank between them in the result.
        QTest::newRow(">= keeps a blank between its characters") << "@1@>=2" << p + " <b>A</b>  &gt; = 2";
        QTest::newRow("logical operators") << "@1@&@2@|!@1@"
                                           << p + " <b>A</b>  et  <b>B</b>  ou non  <b>A</b> ";
        // Attribute 2 exists, but inside quotes "@2@" is plain text and is not replaced by its
        // name.
        QTest::newRow("quoted text kept and escaped")
            << "x:TEXT(@1@;\"<b>@2@</b>\")"
            << p + "Fonction Excel : TEXT (  <b>A</b>  ; &quot;&lt;b&gt;@2@&lt;/b&gt;&quot; )";
        QTest::newRow("script function after a blank")
            << "p: surface_enduit(@1@;2)" << p + "Fonction Python : surface_enduit (  <b>A</b>  ; 2 )";
        QTest::newRow("name escaped") << "@230@+1" << p + " <b>L&lt;H&gt; &amp; &quot;co&quot;</b>  + 1";
        QTest::newRow("companion title in brackets, escaped")
            << "@500@" << p + " <b>[Titre &lt;ORV&gt;]</b> ";
        QTest::newRow("empty companion title keeps the name") << "@501@" << p + " <b>Sans titre</b> ";
        // The name comes from attribute 209, and its apostrophe is escaped like the other special
        // characters.
        QTest::newRow("trade read as 209") << "@GW@=1" << p + " <b>Corps d&apos;état</b>  = Charpente";
        QTest::newRow("object types") << "@OBJ@=1023|@OBJ@ = 12"
                                      << p + "<b>@OBJ@</b> = Fenêtre ou <b>@OBJ@</b> = Mur";
        // The index moves behind the name. Attribute 12 must not match the start of "@123@", which
        // has a name of its own.
        QTest::newRow("indexed reference leaves a longer number alone")
            << "@12[3]@+@123@" << p + " <b>Long</b>[3] +  <b>Longueur</b> ";
        QTest::newRow("undefined and special references stay")
            << "@777@+@VOB@" << p + "@777@ + @VOB@";
        QTest::newRow("room function") << "Obj_Floor(@1@)" << p + "Fonction_Surface_sol (  <b>A</b>  )";
    }
    void rendering()
    {
        QFETCH(QString, formula);
        QFETCH(QString, rendering);
        QCOMPARE(m_tectora->traduction_formule_tectora(formula), rendering);
    }

    void rendering_without_paragraph()
    {
        QCOMPARE(m_tectora->traduction_formule_tectora("@1@", false), QString(" <b>A</b> "));
        // A plain rendering becomes rich text that shows its characters.
        QCOMPARE(formula_rendering_rich("5<3"), p + "5&lt;3");
        // Text that already starts with the paragraph is returned unchanged, otherwise its tags
        // would be escaped and shown as characters.
        QCOMPARE(formula_rendering_rich(p + "x"), p + "x");
    }

    void wrapping()
    {
        // At 153 characters the text is short enough to be left alone, and its line end is not
        // turned into "<br>".
        const QString short_text = QString(150, 'a') + "\n(b";
        QCOMPARE(TectoraDatas::formattage_formule(short_text), short_text);
        const QString a(150, 'a'), b(60, 'b'), c(30, 'c');
        // "(" + 60 characters no longer fit after 150: a new line opens with the bracket.
        QCOMPARE(TectoraDatas::formattage_formule(a + "(" + b + "(" + c), a + "<br>(" + b + "(" + c);
        // In a long text an existing line end becomes "<br>". The lines on either side have 181
        // and 91 characters, so no further break is added.
        QCOMPARE(TectoraDatas::formattage_formule(a + "(" + c + "\n" + b + "(" + c),
                 a + "(" + c + "<br>" + b + "(" + c);
        // A long rendering is wrapped too.
        QStringList parts;
        // Each call renders to about 40 characters with its tags, so twenty of them go far beyond
        // one line of 200.
        for (int i = 0; i < 20; ++i)
            parts << "ABS(@229@)";
        const QString rendered = m_tectora->traduction_formule_tectora(parts.join('+'));
        QVERIFY(rendered.contains("<br>"));
        // The opening paragraph is cut off first: the limit of 200 applies to the text after it.
        for (const QString& line : rendered.mid(p.size()).split("<br>"))
            QVERIFY(line.size() <= 200);
    }

    void translate_function()
    {
        const QHash<QString, QString> names{{"3", "Poteau"}, {"12", "Mur"}};
        // Only a number compared with the reference is replaced, with or without blanks around
        // "=". 4 has no name and stays.
        QCOMPARE(TectoraDatas::formula_translate_function("@OBJ@=3|@OBJ@ = 12|@OBJ@=4", "OBJ", names),
                 QString("@OBJ@=Poteau|@OBJ@ = Mur|@OBJ@=4"));
        QCOMPARE(TectoraDatas::formula_translate_function("@OBJ@=3", "OBJ", {}), QString("@OBJ@=3"));
        // "@113@" ends in "13@", but the key has to match the whole reference.
        QCOMPARE(TectoraDatas::formula_translate_function("@113@=3", "13", names), QString("@113@=3"));
        QCOMPARE(TectoraDatas::formula_translate("mt_boden(1)+MT_Bodenx", m_tectora->piece_remplace),
                 QString("Fonction_Surface_sol(1)+MT_Bodenx"));
    }

    void conversion_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("converted");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("no letter") << "12*3" << "12*3";
        QTest::newRow("names, longest first") << "Longueur * 2+Long" << "@123@ * 2+@12@";
        QTest::newRow("exactly a name") << "Longueur" << "@123@";
        QTest::newRow("whole words only") << "Longueurs*2" << "Longueurs*2";
        // Case counts for names written as words, whereas formula_replace_all_name() accepts
        // "@LARGEUR@" for Largeur.
        QTest::newRow("case as written") << "longueur*2" << "longueur*2";
        QTest::newRow("quoted name kept") << "Longueur+\"Longueur\"" << "@123@+\"Longueur\"";
        QTest::newRow("><") << "ABS(@1@)><2" << "ABS(@1@)<>2";
        QTest::newRow(">< in a quoted text kept") << "\"a><b\"+Longueur><2" << "\"a><b\"+@123@<>2";
        // Formula words are never taken for attribute names.
        QTest::newRow("function word") << "MIN(Longueur;2)" << "MIN(@123@;2)";
        // MIN is also the name of attribute 50, but the formula word takes precedence even when it
        // is the whole formula.
        QTest::newRow("exactly a function word") << "MIN" << "MIN";
        QTest::newRow("spreadsheet word in any case") << "Text*2" << "Text*2";
        QTest::newRow("word that is no formula word") << "Total*2" << "@51@*2";
        // Total is attribute 51 and is converted in the row above. Behind "x:" it is read as a
        // function name and kept.
        QTest::newRow("function after a prefix") << "p: surface_enduit(1)+x:Total(2)"
                                                 << "p: surface_enduit(1)+x:Total(2)";
        // A name already between "@" is the reference's own text.
        QTest::newRow("name between @") << "@Longueur@*2" << "@Longueur@*2";
    }
    void conversion()
    {
        QFETCH(QString, formula);
        QFETCH(QString, converted);
        QCOMPARE(m_tectora->convertir_formule(formula), converted);
    }

    void conversion_cache()
    {
        // A separate object, so that the changed dictionary and the broken pattern do not reach
        // the other tests.
        TectoraDatas tectora("FR");
        define_attribute(tectora, "123", "Longueur");
        tectora.autocompletion_pattern_creation();
        QCOMPARE(tectora.convertir_formule("Longueur*2"), QString("@123@*2"));

        // Another version's definitions: the next catalog opened must not get
        // the conversions of the previous one.
        tectora.conversions_dict.insert("Longueur", "@200@");
        // The dictionary already says 200, but this formula was converted before and the stored
        // result is returned.
        QCOMPARE(tectora.convertir_formule("Longueur*2"), QString("@123@*2"));  // cached
        // Loading drops the stored results but keeps the entry inserted above, so the next call
        // gives 200.
        tectora.tectora_loading();
        QCOMPARE(tectora.convertir_formule("Longueur*2"), QString("@200@*2"));

        tectora.conversions_dict.insert("Longueur", "@300@");
        tectora.tectora_retranslate();  // language change
        QCOMPARE(tectora.convertir_formule("Longueur*2"), QString("@300@*2"));

        // A pattern the engine refuses changes nothing.
        tectora.pattern = "\\b(Longueur|(\\b";
        // The formula differs from the earlier ones on purpose: a stored result for "Longueur*2"
        // would hide the effect of the pattern.
        QCOMPARE(tectora.convertir_formule("Longueur+1"), QString("Longueur+1"));
    }

    void outside_block()
    {
        TectoraDatas& t = *m_tectora;
        // The result has four fixed places, empty when their key is absent. The quantity formula
        // comes first and the object filter third, and names in the formula are converted on the
        // way.
        QCOMPARE(t.convertir_formule_bdd("CAD.Mengenformel: Longueur*2\r\nCAD.Objektfilter: @OBJ@=12"),
                 (QStringList{"@123@*2", "", "@OBJ@=12", ""}));
        // Without "CAD." in front, a key is not recognised.
        QCOMPARE(t.convertir_formule_bdd("Mengenformel: 1"), (QStringList{"", "", "", ""}));
        QCOMPARE(t.convertir_formule_bdd(""), (QStringList{"", "", "", ""}));
        // The later entry of a key wins; pieces without ":" and other keys are ignored.
        QCOMPARE(t.convertir_formule_bdd("head CAD.@267@: 1 CAD.nothing CAD.Autre: 5 CAD.@267@: 2 "
                                         "CAD.Matériau_dyn: @83@ CAD.Quantité: 3"),
                 (QStringList{"2", "@83@", "", "3"}));
    }

    void units_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("converted");
        QTest::addColumn<QString>("formula");
        QTest::newRow("m2") << "FR" << "m2" << "m²" << "@229@";
        QTest::newRow("M3") << "FR" << "M3" << "m³" << "@223@";
        QTest::newRow("ML") << "FR" << "ML" << "m" << "@220@";
        QTest::newRow("U") << "FR" << "U" << "Qt" << "1";
        QTest::newRow("Kg") << "FR" << "Kg" << "kg" << "1";
        QTest::newRow("Qt in EN") << "EN" << "Qt" << "Pcs" << "1";
        // The conversion is a single step: "u" becomes Qt and is not carried on to Pcs, although
        // Qt itself would be in English.
        QTest::newRow("u in EN") << "EN" << "u" << "Qt" << "1";
        QTest::newRow("Pcs in FR") << "FR" << "Pcs" << "Qt" << "1";
        QTest::newRow("Pcs in EN") << "EN" << "Pcs" << "Pcs" << "1";
        QTest::newRow("unknown") << "FR" << "pièce" << "pièce" << "1";
    }
    void units()
    {
        QFETCH(QString, langue);
        QFETCH(QString, unit);
        QFETCH(QString, converted);
        QFETCH(QString, formula);
        const QString before = m_tectora->langue;
        // convert_unit() depends on the object's language, so each row sets it. The two static
        // functions below work without one.
        m_tectora->langue = langue;
        QCOMPARE(m_tectora->convert_unit(unit), converted);
        m_tectora->langue = before;
        // Surface, volume and length units each have a reference as default formula; the other
        // units in the table get "1".
        QCOMPARE(TectoraDatas::recherche_formule_defaut(unit), formula);
        QCOMPARE(TectoraDatas::traduire_unite("Qt"), QString("Qt"));
    }
};

QTEST_MAIN(TestFormulaRender)
#include "test_formula_render.moc"
