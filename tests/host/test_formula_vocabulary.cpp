// Formula vocabulary: the function files of the installation, the object
// types, the name pattern and the completion list.
#include "formula_fixtures.h"
#include "foundation/tools_files.h"
#include "host/tectora_formula_vocabulary.h"
#include "platform/registry.h"
#include "platform/sample.h"

#include <QtTest>

using formulatest::define_attribute;

namespace {

// The folder name is appended directly, so fixtures_folder() has to end with a slash.
QString fixture(const QString& name)
{
    return testsupport::fixtures_folder() + "formula/" + name;
}

// Reads at most count display texts of column c, starting at row from. The loop also stops at the
// last row, so a model that is too short gives a shorter list, and the comparison fails on its
// length instead of on invalid indexes.
QStringList column(const QStandardItemModel* model, int c, int from, int count)
{
    QStringList texts;
    for (int r = from; r < from + count && r < model->rowCount(); ++r)
        texts << model->index(r, c).data().toString();
    return texts;
}

}  // namespace

// The slots share one environment and one copy of the sample, and Qt Test runs them in the order
// they are declared. That order matters: installation_files deletes and rewrites files of the
// copy, and reload and completion_object_rows then work on what it left. A new test that needs the
// untouched sample has to run before installation_files or make its own copy.
class TestFormulaVocabulary : public QObject {
    Q_OBJECT

    std::unique_ptr<formulatest::Environment> m_environment;
    QString m_sample;  // a copy of the sample installation

private Q_SLOTS:
    // The sample is copied before the registry is loaded, and the registry file comes from the
    // copy. The installations it lists therefore lie under m_sample, where tests may delete and
    // rewrite files without touching the sample itself.
    void initTestCase()
    {
        m_environment = std::make_unique<formulatest::Environment>();
        m_sample = m_environment->home().path() + "sample/";
        QVERIFY(formulatest::copy_folder(platform::sample_folder(), m_sample));
        QVERIFY(platform::Registry::instance().load(m_sample + "registry.json"));
    }
    // The registry is one object for the whole process, so it is emptied before the environment,
    // whose home folder holds the copy, is dropped.
    void cleanupTestCase()
    {
        platform::Registry::instance().clear();
        m_environment.reset();
    }

    // The reader adds to the container it is given. A definition is stored under its name, with
    // the text between its parentheses as args and its source lines as content.
    void script_functions()
    {
        FormulaFunctions functions;
        python_functions_reading(read_file_to_list(fixture("functions.py")), functions);
        // A name defined again keeps its first definition, and what follows is read on.
        QCOMPARE(functions.keys(),
                 (QStringList{"surface", "default_height = 2", "volume", "sans_parentheses", "dernier"}));
        QCOMPARE(functions.value("surface").args, QString("longueur, hauteur"));
        // The content runs from the def line to the end of the body, docstring included, and each
        // line ends with a newline, the last one too.
        QCOMPARE(functions.value("surface").content,
                 QString("def surface(longueur, hauteur):\n    \"\"\"Surface en m² si longueur < 100.\"\"\"\n"
                         "    return longueur * hauteur\n"));
        // A statement at the left margin that is not a definition becomes an entry of its own: the
        // whole line is the key and there are no arguments.
        QCOMPARE(functions.value("default_height = 2").args, QString());
        QCOMPARE(functions.value("default_height = 2").content, QString("default_height = 2\n"));
        // Indented definitions belong to the function being read.
        QCOMPARE(functions.value("volume").content,
                 QString("def volume(s, e):\n    class Inner:\n        def method(self):\n            return 1\n"
                         "    return s * e\n"));
        // A definition written without parentheses is still listed, with empty arguments.
        QCOMPARE(functions.value("sans_parentheses").args, QString());

        // Two edges of the reader: a comment ahead of the first definition ends up in no entry,
        // and the last function is stored although no further definition follows to close it.
        FormulaFunctions only_one;
        python_functions_reading({"# rien", "def seule(a):", "    return a"}, only_one);
        QCOMPARE(only_one.keys(), QStringList{"seule"});
        QCOMPARE(only_one.value("seule").content, QString("def seule(a):\n    return a\n"));
    }

    // Both files are read into the same container, so the second call meets names the first one
    // has already stored and must leave them alone.
    void vbs_functions()
    {
        FormulaFunctions functions;
        vbs_functions_reading(read_file_to_list(fixture("vbs/a.vbs")), functions);
        vbs_functions_reading(read_file_to_list(fixture("vbs/b.VBS")), functions);
        // Indented or qualified definitions are not seen; the first file's Aire wins.
        QCOMPARE(functions.keys(), (QStringList{"Aire", "Perimetre"}));
        QCOMPARE(functions.value("Aire").args, QString("l, h"));
        // Unlike the Python reader's content, this one has no newline after its last line.
        QCOMPARE(functions.value("Aire").content, QString("Function Aire(l, h)\n    Aire = l * h\nEnd Function"));
        QCOMPARE(functions.value("Perimetre").content,
                 QString("Function Perimetre(l, h)\n    Perimetre = 2 * (l + h)\nEnd Function"));
    }

    // Numbers 12 and 1023 are in the result whether or not the file lists them. The fixture names
    // 1023 but not 12, so only 12 gets the "?" name, placed between 10 and 1023. Empty input gives
    // both placeholders.
    void object_types()
    {
        const auto types = object_datas_read(read_file_to_list(fixture("objekt.000")));
        QCOMPARE(types, (QList<QPair<QString, int>>{{"Poutre", 5}, {"Dalle", 10}, {"?", 12}, {"Fenêtre de toit", 1023}}));
        QCOMPARE(object_datas_read({}), (QList<QPair<QString, int>>{{"?", 12}, {"?", 1023}}));
    }

    // The readers on the installation's own folders.
    void installation_files()
    {
        const QString std = m_sample + "2025/Data/STD/";
        TectoraDatas tectora("FR");
        QVERIFY(tectora.get_object_datas().isEmpty());  // no installation yet
        tectora.version_tectora_current = "2025";
        // The version name has to be set first: load_all_paths() looks up the installation of that
        // name, and the readers below take their folders from it.
        QVERIFY(tectora.load_all_paths());

        // The sample's own files.
        tectora.get_python_functions();
        QVERIFY(tectora.functions_python_dict.contains("surface_enduit"));
        tectora.get_vbs_functions();
        QVERIFY(!tectora.functions_vbs_dict.isEmpty());
        QVERIFY(tectora.get_object_datas().contains(qMakePair(QString("Mur"), 12)));

        // Every .vbs file of the folder, whatever the case of its extension, in name order.
        QVERIFY(QDir(std + "vbs").removeRecursively());
        // The vbs folder was removed just above, so write_file has to create it again along with
        // the file.
        QVERIFY(testsupport::write_file(std + "vbs/a.vbs", testsupport::read_file(fixture("vbs/a.vbs"))));
        QVERIFY(testsupport::write_file(std + "vbs/b.VBS", testsupport::read_file(fixture("vbs/b.VBS"))));
        // The text file holds a well-formed function on purpose: if Notes turned up among the
        // keys, the filter on the extension would have failed.
        QVERIFY(testsupport::write_file(std + "vbs/notes.txt", "Function Notes()\nEnd Function\n"));
        tectora.get_vbs_functions();
        // The comparison is exact, so a name left over from the first reading of the sample's own
        // folder would show up here.
        QCOMPARE(tectora.functions_vbs_dict.keys(), (QStringList{"Aire", "Perimetre"}));

        // A reload without the script file has to empty the dictionary, not keep the functions
        // read before.
        QVERIFY(QFile::remove(std + "Scripts/functions.py"));
        tectora.get_python_functions();
        QVERIFY(tectora.functions_python_dict.isEmpty());
        QVERIFY(QFile::remove(std + "objekt.000"));
        // With an installation but no file the two placeholders remain, whereas the call made
        // before an installation was chosen returned an empty list.
        QCOMPARE(tectora.get_object_datas(), (QList<QPair<QString, int>>{{"?", 12}, {"?", 1023}}));

        // These functions need no file of the installation; the completion tests load them without
        // choosing a version. Their order is not alphabetical, since TEXT comes first.
        tectora.get_excel_functions();
        QCOMPARE(tectora.functions_excel_dict.size(), 51);
        QCOMPARE(tectora.functions_excel_dict.keys().first(), QString("TEXT"));
        QCOMPARE(tectora.functions_excel_dict.keys().last(), QString("NETWORKDAYS.INTL"));
        // Here args holds the whole signature with the function's name, while the Python and VBS
        // entries hold only what stands between the parentheses.
        QCOMPARE(tectora.functions_excel_dict.value("WORKDAY.INTL").args,
                 QString("WORKDAY.INTL(start_date, days, [weekend], [holidays])"));
        QCOMPARE(tectora.functions_excel_dict.value("RAND").args, QString("RAND()"));
    }

    // The pattern is one alternation of the attribute names, escaped for a regular expression.
    // Without attributes it stays empty.
    void name_pattern()
    {
        TectoraDatas tectora("FR");
        tectora.autocompletion_pattern_creation();
        QCOMPARE(tectora.pattern, QString());
        define_attribute(tectora, "1", "Long");
        define_attribute(tectora, "2", "L(m)");
        define_attribute(tectora, "3", "Longueur");
        define_attribute(tectora, "4", "Haut");
        tectora.autocompletion_pattern_creation();
        // Longer alternatives come first: Longueur has eight characters, the escaped L\(m\) six,
        // Long and Haut four each. An alternation takes the first branch that fits, so with names
        // such as "Long" and "Long total" the shorter one placed first would hide the longer.
        QCOMPARE(tectora.pattern, QString("\\b(Longueur|L\\(m\\)|Long|Haut)\\b"));
        QCOMPARE(QRegularExpression(tectora.pattern).match("x+Longueur").captured(1), QString("Longueur"));
    }

    // The fixed part of the list, with no attributes, scripts or object types: 4 condition
    // keywords, 64 built-in functions and 51 Excel functions, 119 rows in all.
    void completion_without_definitions()
    {
        TectoraDatas tectora("FR");
        tectora.get_excel_functions();
        tectora.autocompletion_loading();
        // The same pointer is used after the second load below, so loading has to refill this
        // model in place and not replace it.
        const QStandardItemModel* model = tectora.model_autocompletion;
        QCOMPARE(model->rowCount(), 4 + 64 + 51);
        QCOMPARE(column(model, 0, 0, 5), (QStringList{"_IF_(", "_ELSE_", "_ELSE_(", "_ELSE__IF_(", "ABS("}));
        // Rows 4 to 67 hold the 64 built-in functions, so SOMME is the last of them and row 68
        // starts the Excel group.
        QCOMPARE(column(model, 0, 67, 2), (QStringList{"SOMME", "x: TEXT("}));
        // A Qt model without header text would answer with the column number, "1"; the list sets
        // an empty text instead.
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString());
        // Loading again gives the same list.
        tectora.autocompletion_loading();
        QCOMPARE(model->rowCount(), 119);
    }

    void completion_groups_and_insertion()
    {
        TectoraDatas tectora("FR");
        tectora.get_excel_functions();
        tectora.functions_python_dict.insert("seuil", {"a", "def seuil(a):\n    return a < 100 & 2\n"});
        define_attribute(tectora, "2", "Hauteur");
        define_attribute(tectora, "3", "Lg");
        define_attribute(tectora, "4", "Épaisseur");
        define_attribute(tectora, "5", "Volume total");
        define_attribute(tectora, "6", "Aire");
        tectora.formula_favorite_list = QStringList{"2", "6"};
        tectora.material_favorite_list = QStringList{"2", "3"};  // 2 stays with the formula favourites
        tectora.component_favorite_list = QStringList{"4"};
        tectora.autocompletion_loading();
        const QStandardItemModel* model = tectora.model_autocompletion;

        // Each of the five attributes takes two rows, one showing its name and one its number,
        // hence the 10. The final 1 is the Python function, which makes 130 rows.
        QCOMPARE(model->rowCount(), 4 + 10 + 64 + 51 + 1);
        // The favourites follow the four keywords in the order formula, material, component.
        // Within a group the shorter text comes first: "Lg" with two characters precedes "@3@"
        // with three, while "@4@" precedes "Épaisseur".
        QCOMPARE(column(model, 0, 4, 8), (QStringList{"@2@", "@6@", "Aire", "Hauteur", "Lg", "@3@", "@4@", "Épaisseur"}));
        // The second column holds the counterpart of the first: the name beside a number, the
        // number beside a name.
        QCOMPARE(column(model, 1, 4, 8),
                 (QStringList{"Hauteur", "Aire", "@6@", "@2@", "@3@", "Lg", "Épaisseur", "@4@"}));
        QCOMPARE(column(model, 0, 12, 1), QStringList{"ABS("});
        // Row 76 is 4 + 8 favourite rows + 64 built-in functions. Attribute 5, in no favourite
        // list, comes only there, ahead of the Excel functions.
        QCOMPARE(column(model, 0, 76, 3), (QStringList{"@5@", "Volume total", "x: TEXT("}));

        // Finds the first row whose first column is exactly the given text, or -1. The insertion
        // call below turns -1 into an empty text, so a missing row fails its comparison.
        auto row_of = [model](const QString& text) {
            const auto found = model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
            return found.isEmpty() ? -1 : found.first().row();
        };
        // Whichever of an attribute's two rows is chosen, the formula receives the number form.
        QCOMPARE(autocompletion_insert_text(model, row_of("Lg")), QString("@3@"));
        QCOMPARE(autocompletion_insert_text(model, row_of("@3@")), QString("@3@"));
        QCOMPARE(autocompletion_insert_text(model, row_of("_ELSE__IF_(")), QString("_ELSE__IF_("));
        // The finishing functions put the function into the formula, not their description.
        for (const char* finishing : {"Obj_Floor(", "Obj_Ceiling(", "Obj_VSurface(", "Obj_Baseboard(", "Obj_Material("})
            QCOMPARE(autocompletion_insert_text(model, row_of(finishing)), QString(finishing));
        QCOMPARE(model->item(row_of("Obj_Floor("), 0)->toolTip(), QString("Revêtement de sol"));
        // The text shown and the text inserted can differ for a function as well.
        QCOMPARE(autocompletion_insert_text(model, row_of("IMPRRE(")), QString("PARENTPRECAST("));
        QCOMPARE(autocompletion_insert_text(model, row_of("@OBJ@")), QString("@OBJ@"));
        QCOMPARE(autocompletion_insert_text(model, -1), QString());

        const int text_row = row_of("x: TEXT(");
        QCOMPARE(autocompletion_insert_text(model, text_row), QString("x: TEXT("));
        QCOMPARE(model->item(text_row, 1)->toolTip(),
                 QString("<p style='white-space:pre'>Fonction Excel : <b>TEXT</b><br>Argument : "
                         "<b>TEXT(value, format_text)</b><br>Détail de la fonction : <br><br><b>") +
                     tectora.functions_excel_dict.value("TEXT").content.toHtmlEscaped() + "</b>");
        // A script's text is shown as written, not read as markup.
        const int script_row = row_of("p: seuil(");
        // Python functions come after the Excel ones, so the single script sits on the last row.
        QCOMPARE(script_row, model->rowCount() - 1);
        QVERIFY(model->item(script_row, 0)->toolTip().contains("return a &lt; 100 &amp; 2"));
    }

    // The host-data object's reload builds the vocabulary after the definitions.
    void reload()
    {
        TectoraDatas tectora("FR");
        tectora.version_tectora_current = "2025";
        tectora.catalog_user_path = m_sample + "2025/Data/STD/";
        tectora.tectora_loading();
        QCOMPARE(tectora.functions_excel_dict.size(), 51);
        // 119 is the fixed part, 4 + 64 + 51; attributes, scripts and object types can only add to
        // it.
        QVERIFY(tectora.model_autocompletion->rowCount() >= 119);
    }

    // The object types belong to the completion list the host data build:
    // each reload holds the current version's types once, whatever was
    // loaded before, and tells the lists that show them.
    void completion_object_rows()
    {
        // The header takes two lines, then each line gives an index, the word OBJ, the number and
        // the name. The 2025 file lists both 12 and 1023; the 2023 file lacks 1023, which brings
        // in a placeholder at the end of this test.
        const QByteArray header = "OBJEKT.000\r\nIndex       Nr Name\r\n";
        QVERIFY(testsupport::write_file(m_sample + "2025/Data/STD/objekt.000",
                                        header + "0001 OBJ    12 Mur\r\n0002 OBJ    1023 Fenêtre\r\n"));
        QVERIFY(testsupport::write_file(m_sample + "2023/Data/STD/objekt.000",
                                        header + "0001 OBJ    10 Dalle\r\n0002 OBJ    12 Mur ancien\r\n"));
        // Pairs the text of each object row with what it inserts. The equals sign in the prefix
        // keeps out the plain "@OBJ@" row.
        auto object_rows = [](const TectoraDatas& tectora) {
            QStringList rows;
            const QStandardItemModel* model = tectora.model_autocompletion;
            for (int r = 0; r < model->rowCount(); ++r) {
                const QString text = model->index(r, 0).data().toString();
                if (text.startsWith("@OBJ@="))
                    rows << text + " " + autocompletion_insert_text(model, r);
            }
            return rows;
        };
        // The version and both user paths are set before tectora_loading(), which works from them.
        auto open = [this](TectoraDatas& tectora, const QString& version) {
            tectora.version_tectora_current = version;
            tectora.catalog_user_path = m_sample + version + "/Data/STD/";
            tectora.user_attributes_xml_path = tectora.catalog_user_path + "Xml/";
            tectora.tectora_loading();
        };

        TectoraDatas tectora("FR");
        QSignalSpy loaded(&tectora, &TectoraDatas::tectora_loaded_signal);
        open(tectora, "2025");
        QCOMPARE(loaded.count(), 1);
        // The row shows the type's name, but the formula receives its number.
        const QStringList rows_2025 = {"@OBJ@=Mur @OBJ@=12", "@OBJ@=Fenêtre @OBJ@=1023"};
        QCOMPARE(object_rows(tectora), rows_2025);
        // They close the list.
        QCOMPARE(tectora.model_autocompletion->index(tectora.model_autocompletion->rowCount() - 1, 0).data().toString(),
                 QString("@OBJ@=Fenêtre"));
        // A rebuild after a change of favourites, or the same catalog again.
        tectora.autocompletion_loading();
        open(tectora, "2025");
        QCOMPARE(object_rows(tectora), rows_2025);

        open(tectora, "2023");
        // One signal for each of the three open() calls; the autocompletion_loading() in between
        // sends none.
        QCOMPARE(loaded.count(), 3);
        QCOMPARE(object_rows(tectora), (QStringList{"@OBJ@=Dalle @OBJ@=10", "@OBJ@=Mur ancien @OBJ@=12",
                                                    "@OBJ@=? @OBJ@=1023"}));
    }
};

// The Q_OBJECT class is defined in this source file, so the generated moc file has to be included
// after it.
QTEST_MAIN(TestFormulaVocabulary)
#include "test_formula_vocabulary.moc"
