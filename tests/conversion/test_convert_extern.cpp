// The external-library XML converter: the current form with one kind of
// element per parent, tags in any case, attribute groups with their defaults,
// the 111 list chosen by 118, room values translated, formulas renamed and the
// default quantity formula; the old form with its wrapper folder; an https
// source through the fetch seam; documents that cannot be read.
#include "catalog/catalog_host.h"
#include "conversion/convert_extern.h"
#include "convert_support.h"
#include "platform/http.h"
#include "support/test_env.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace converttest;

namespace {

const QByteArray current_form = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<Synermi>
  <Folder name="F" description="Two&#10;lines">
    <FOLDER name="Sub">
      <Material name="M1" description="Mat" unit="m2">
        <Attribute id="110" value="95"/>
        <Attribute id="83" value="ignored"/>
        <Attribute id="207" value="ignored"/>
        <Attribute id="202" value="kg"/>
        <Attribute id="9999" value="no definition"/>
        <Attribute id="267" value=""/>
        <Attribute id="349" value="2"/>
        <Attribute id="110" value="50"/>
        <attribute id="120" value="7"/>
        <Attribute id="233" value="LI"/>
        <Attribute id="232" value="1"/>
        <Attribute id="2020" value="ignored"/>
        <Attribute id="2004" value="Ref-1"/>
        <Attribute id="76" value="mt_wand(1) + MT_Wand(2)"/>
        <Component name="C1" description="Comp" unit="u">
          <Attribute id="111" value="5"/>
          <Attribute id="118" value="2"/>
        </Component>
        <component name="C2" unit="m3">
          <Attribute id="118" value="4"/>
          <Attribute id="267" value="@220@*2"/>
        </component>
        <Component unit="m"><Attribute id="110" value="1"/></Component>
        <Folder name="inside a material"/>
        <!-- a comment -->
      </Material>
      <Material name="M2"><Attribute value="x"/><Component name="lost"/></Material>
      <Component name="C3"/>
    </FOLDER>
    <Folder description="no name"/>
  </Folder>
  <Material name="Refused"/>
  <Other/>
</Synermi>
)xml";

// Here the unit and the description are child elements, and a folder carries both name and
// description in one attribute, parted at the first " - ": "D - Desc - more" gives D and "Desc -
// more". Components with and without a unit stand beside folders, which is what calls for the
// wrapper folder.
const QByteArray old_form = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<GIMI>
  <Dossier name="D - Desc - more">
    <Composant name="Inner"><description>Two
lines</description><Unité>m2</Unité></Composant>
  </Dossier>
  <Composant name="X"><description>Comp X</description><Unité>m</Unité></Composant>
  <Composant name="Y"><description/><Unité>m²</Unité></Composant>
  <Composant name="NoUnit"><Unité></Unité></Composant>
  <Dossier name="Plain"/>
  <Other/>
  <Composant/>
  <!-- note -->
</GIMI>
)xml";

QStringList without_lines(QStringList errors)
{
    for (QString& line : errors)
        line.remove(QRegularExpression(QStringLiteral(" \\(line \\d+\\)$")));
    return errors;
}

}  // namespace

// Each test writes a document or sets a fetcher, builds a ConvertExtern, passes it to run_loader()
// and compares the Outcome: tree, errors and number of completions. Expected attribute rows are
// built with shown() from the open host, not typed in, so they follow its lists. QObject has to
// stay the first base, as moc requires.
class TestConvertExtern : public QObject, private ConverterHost {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns an empty path when the write fails, so the loader then has nothing to read and the
    // test fails. The folder is shared by the whole class: a name used again, as by the rows of
    // filling_list_by_type(), overwrites the earlier file.
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.path() + "/" + name;
        return testsupport::write_file(path, content) ? path : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(open_host());
    }
    void cleanupTestCase() { close_host(); }
    // Runs after each test and each data row, even a failed one. The fetcher set by the https test
    // holds a reference to a local list of that test, so it must not stay installed once the test
    // has returned.
    void cleanup() { platform::set_http_fetcher({}); }

    void current_form_document()
    {
        const QString path = write("synermi.xml", current_form);
        ConvertExtern loader(m_tectora.get(), path, "Synermi");
        const Outcome outcome = run_loader(loader);
        QVERIFY(loader.run_ok);
        QCOMPARE(outcome.completed, 1);
        QVERIFY(outcome.errors_after_completion);

        Creation& c = *m_creation;
        QStandardItemModel* units = m_tectora->model_units;
        // Two blanks per level: M1 is at four, its attributes and components at six, and the
        // attributes of those components at eight, hence r.left(8) below.
        const QString m = "      ";       // rows of M1
        const QString r = "          ";   // rows of its components
        // In M1 the unit of the element wins over the attribute 202 ("kg"), and the ignored 83 and
        // 207 do not replace name and description. An empty 267 is filled from the unit: m² gives
        // "@229@". C2 keeps the formula it was given, and C1, which has no 267, gets none. In C1,
        // 111 stands before 118 in the document and is still resolved in the list that 118
        // chooses. The line break in the description of F is dropped without a blank: "Twolines".
        QCOMPARE(outcome.tree, QStringList({
            "Folder F | Twolines",
            "  " + shown(c, "207", "Twolines"),
            "  Folder Sub | ",
            "    " + shown(c, "207", ""),
            "    Material M1 | Mat",
            m + shown(c, "207", "Mat"),
            m + shown(c, "110", "95"),
            m + shown(c, "202", "m²"),
            // Only 349 given: the whole layer group, the others at their defaults.
            m + shown(c, "141", "0"),
            m + shown(c, "349", "2"),
            m + shown(c, "346", "1"),
            m + shown(c, "345", "1"),
            m + shown(c, "347", "1"),
            // Room values in the current language: an index and an English code.
            m + shown(c, "231", "R"),
            m + shown(c, "235", "SU"),
            m + shown(c, "232", "M"),
            m + shown(c, "266", "1,000"),
            m + shown(c, "233", "SH"),
            m + shown(c, "264", "1,000"),
            m + shown(c, "76", "Obj_Wall(1) + Obj_Wall(2)"),
            m + shown(c, "267", "@229@"),
            m + shown(c, "2004", "Ref-1"),
            m + shown(c, "2020", ""),
            "      Component C1 | Comp",
            r.left(8) + shown(c, "207", "Comp"),
            r.left(8) + shown(c, "202", "Qt", units),
            r.left(8) + shown(c, "118", "2"),
            r.left(8) + shown(c, "111", "5", m_tectora->model_pattern),
            r.left(8) + shown(c, "252", "-1"),
            r.left(8) + shown(c, "336", ""),
            "      Component C2 | ",
            r.left(8) + shown(c, "207", ""),
            r.left(8) + shown(c, "202", "m³", units),
            // Not a filling type of the lists: no filling at all.
            r.left(8) + shown(c, "118", "4"),
            r.left(8) + shown(c, "111", "-1", m_tectora->model_none),
            r.left(8) + shown(c, "252", "-1"),
            r.left(8) + shown(c, "336", ""),
            r.left(8) + shown(c, "600", "0"),
            r.left(8) + shown(c, "267", "@220@*2"),
        }));
        // The order is that of reading. The first kind of child accepted under a parent decides
        // which kind may follow, so the folder inside M1, C3 and the last material are refused. M2
        // falls with its whole content for one attribute without id, and its component is not
        // reported separately.
        QCOMPARE(without_lines(outcome.errors), QStringList({
            "children_load -- the attribute 9999 has no definition",
            "children_load -- number_str in attributes_list",
            "catalog_load -- a Folder cannot stand beside a Component under the same parent",
            "children_load -- an Attribute has no id, \"M2\" is left out",
            "catalog_load -- a Component cannot stand beside a Material under the same parent",
            "catalog_load -- a Folder has no name",
            "catalog_load -- a Material cannot stand beside a Folder under the same parent",
        }));
        QCOMPARE(outcome.errors.at(0), QString("children_load -- the attribute 9999 has no definition (line 10)"));
        // The list of 111 follows 118: the same index means another entry in another list.
        QVERIFY(shown(c, "111", "5", m_tectora->model_pattern) != shown(c, "111", "5", m_tectora->model_haching));
        QVERIFY(loader.number_error_list.isEmpty());
    }

    void old_form_document()
    {
        const QString path = write("gimi.xml", old_form);
        ConvertExtern loader(m_tectora.get(), path, "Gimi");
        const Outcome outcome = run_loader(loader);
        QVERIFY(loader.run_ok);
        Creation& c = *m_creation;
        QStandardItemModel* units = m_tectora->model_units;
        // The wrapper takes the place of the first component with a unit and copies its name and
        // description; Y joins it there, while NoUnit stays outside and has neither 202 nor 267.
        // The formula follows the unit: m gives "@220@", and m2 and m² both give "@229@", though
        // the unit itself stays as written. A line break in a description becomes a blank here,
        // unlike in the current form.
        QCOMPARE(outcome.tree, QStringList({
            "Folder D | Desc - more",
            "  " + shown(c, "207", "Desc - more"),
            "  Component Inner | Two lines",
            "    " + shown(c, "207", "Two lines"),
            "    " + shown(c, "202", "m2", units),
            "    " + shown(c, "267", "@229@"),
            // Beside folders, the components with a unit go into a folder named after the first.
            "Folder X | Comp X",
            "  " + shown(c, "207", "Comp X"),
            "  Component X | Comp X",
            "    " + shown(c, "207", "Comp X"),
            "    " + shown(c, "202", "m", units),
            "    " + shown(c, "267", "@220@"),
            "  Component Y | ",
            "    " + shown(c, "207", ""),
            "    " + shown(c, "202", "m²", units),
            "    " + shown(c, "267", "@229@"),
            "Component NoUnit | ",
            "  " + shown(c, "207", ""),
            "Folder Plain | ",
            "  " + shown(c, "207", ""),
        }));
        // Two lines for three odd elements: the unknown tag and the component without a name; the
        // comment is no error.
        QCOMPARE(without_lines(outcome.errors), QStringList({
            "catalog_load_old -- wrong tag",
            "catalog_load_old -- a component has no name",
        }));
    }

    // Comments and processing instructions between the elements change
    // nothing but one line that counts them, in both forms.
    void comments_and_instructions_between_elements_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("current form") << current_form;
        QTest::newRow("old form") << old_form;
    }
    void comments_and_instructions_between_elements()
    {
        QFETCH(QByteArray, document);
        // Reads the document twice, as it is and with comments and instructions added, and keeps
        // both outcomes for comparison.
        const NotedRuns runs = noted_runs<ConvertExtern>(m_tectora.get(), m_dir.path(), document);
        QVERIFY(runs.noted_read);
        // Two empty trees would also be equal, so the plain run has to have given rows before the
        // comparison means something.
        QVERIFY(!runs.plain.tree.isEmpty());
        QCOMPARE(runs.noted.tree, runs.plain.tree);
        // Only the log counts them: no error line.
        QCOMPARE(runs.noted.errors, runs.plain.errors);
        QCOMPARE(runs.plain_logged, 1);  // the document's own comment
        // The comment already in the document is counted together with the added ones.
        QCOMPARE(runs.noted_logged, runs.plain_logged + runs.added);
    }

    void filling_list_by_type_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("list");  // the list 111 is resolved against
        // True where the type leads to no filling at all: the group is then reset, whatever 111
        // and 252 said.
        QTest::addColumn<bool>("no_filling");
        QTest::newRow("hatchings") << "1" << "haching" << false;
        QTest::newRow("patterns") << "2" << "pattern" << false;
        QTest::newRow("colours") << "3" << "color" << false;
        QTest::newRow("surface styles") << "5" << "style" << false;
        // Type 6 shares the empty list with 0 and 9 but is a known type: the given 111 and 252 are
        // kept, where the two rows below lose them.
        QTest::newRow("empty list") << "6" << "none" << false;
        QTest::newRow("no filling") << "0" << "none" << true;
        QTest::newRow("unknown type") << "9" << "none" << true;
    }
    void filling_list_by_type()
    {
        QFETCH(QString, type);
        QFETCH(QString, list);
        QFETCH(bool, no_filling);
        // 118 comes last on purpose: 111 is read before the list it belongs to is known, so the
        // loader has to settle the group after the attributes are gathered.
        const QString path = write("filling.xml", "<Extern><Material name=\"M\"><Attribute id=\"111\" value=\"2\"/>"
                                                  "<Attribute id=\"252\" value=\"4\"/><Attribute id=\"118\" value=\""
                                                      + type.toUtf8() + "\"/></Material></Extern>");
        ConvertExtern loader(m_tectora.get(), path, "X");
        const Outcome outcome = run_loader(loader);
        QVERIFY(outcome.errors.isEmpty());
        // The data rows name a list by a word because they are made without touching the models;
        // this table turns the word into the host's model.
        const QHash<QString, QStandardItemModel*> lists = {{"haching", m_tectora->model_haching},
                                                           {"pattern", m_tectora->model_pattern},
                                                           {"color", m_tectora->model_color},
                                                           {"style", m_tectora->model_style},
                                                           {"none", m_tectora->model_none}};
        Creation& c = *m_creation;
        QStringList expected = {"Material M | ", "  " + shown(c, "207", ""), "  " + shown(c, "118", type)};
        // Without a filling, 111 and 252 fall from 2 and 4 to -1 and a row 600 is added. With one,
        // both values stay and 600 is absent. 336 was not in the document and comes empty in both
        // cases.
        if (no_filling) {
            expected += {"  " + shown(c, "111", "-1", lists.value(list)), "  " + shown(c, "252", "-1"),
                         "  " + shown(c, "336", ""), "  " + shown(c, "600", "0")};
        } else {
            expected += {"  " + shown(c, "111", "2", lists.value(list)), "  " + shown(c, "252", "4"),
                         "  " + shown(c, "336", "")};
        }
        QCOMPARE(outcome.tree, expected);
    }

    void formula_renaming_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("renamed");
        QTest::newRow("any case") << "2023" << "MT_Wand(1)+mt_WAND(2)" << "Obj_Wall(1)+Obj_Wall(2)";
        QTest::newRow("Tectora 2022 keeps them") << "2022" << "MT_Wand(1)+mt_wand(2)" << "MT_Wand(1)+mt_wand(2)";
        // This version text is not equal to "2022", so a plain comparison with it would rename the
        // formulas here.
        QTest::newRow("a 2022 verification installation keeps them")
            << "2022_verif" << "MT_Wand(1)+mt_wand(2)" << "MT_Wand(1)+mt_wand(2)";
        // One name is the start of the other: if mt_fenster were replaced inside mt_fenstertuer,
        // the result would be a mixture of both names. The window and roof names of the next row
        // overlap in the same way.
        QTest::newRow("longer name first") << "2025" << "mt_fenstertuer(1)*MT_Fenster(2)"
                                           << "Obj_FrenchWindowOpening(1)*Obj_WindowOpening(2)";
        QTest::newRow("roof window, roof layer") << "2025" << "MT_RoofWindow(1)+MT_RoofLayer(2)+MT_Roof(3)"
                                                 << "Obj_RoofWindow(1)+Obj_RoofLayer(2)+Obj_Roof(3)";
        // This word stands without a bracket and is still replaced, by an attribute reference; the
        // bracket is asked of the function names, as the last row shows.
        QTest::newRow("area word") << "2025" << "vob_fläche*2" << "@81@*2";
        QTest::newRow("no bracket, no renaming") << "2025" << "MT_Wand + 1" << "MT_Wand + 1";
    }
    void formula_renaming()
    {
        QFETCH(QString, version);
        QFETCH(QString, formula);
        QFETCH(QString, renamed);
        // The version belongs to the shared host, so it is put back before the comparison:
        // QCOMPARE leaves the function on a failure, and the later rows and tests would then run
        // under the wrong version.
        const QString kept = m_tectora->version_tectora_current;
        m_tectora->version_tectora_current = version;
        // No path and no run: formula_rename() needs the host's version and the text it is given.
        ConvertExtern loader(m_tectora.get(), QString(), "X");
        const QString result = loader.formula_rename(formula);
        m_tectora->version_tectora_current = kept;
        QCOMPARE(result, renamed);
    }

    void https_source_through_the_fetch_seam()
    {
        QList<QUrl> asked;
        // Answers in place of the network and notes each address asked for; the two unnamed
        // arguments are not needed for that. The list is held by reference, so it has to live as
        // long as the fetcher is installed.
        platform::set_http_fetcher([&asked](const QUrl& url, int, qint64) {
            asked.append(url);
            platform::HttpReply reply;
            reply.status = 200;
            reply.body = R"(<Capmi><Folder name="F"><Material name="M" unit="m3"><Attribute id="267" value=""/>)"
                         R"(</Material></Folder></Capmi>)";
            return reply;
        });
        ConvertExtern loader(m_tectora.get(), "https://bible.example.test/capmi.xml", "Capmi");
        const Outcome outcome = run_loader(loader);
        // One request for one document: a second fetch, for example to look at the form before
        // reading, would show here.
        QCOMPARE(asked.size(), 1);
        QVERIFY(loader.run_ok);
        QVERIFY(outcome.errors.isEmpty());
        Creation& c = *m_creation;
        // The fetched document passes through the same steps as a file: the unit m3 is shown as
        // m³, and the empty 267 gets the formula of that unit, "@223@".
        QCOMPARE(outcome.tree, QStringList({"Folder F | ", "  " + shown(c, "207", ""), "  Material M | ",
                                            "    " + shown(c, "207", ""),
                                            "    " + shown(c, "202", "m³", m_tectora->model_units),
                                            "    " + shown(c, "267", "@223@")}));
    }

    void documents_without_rows_data()
    {
        QTest::addColumn<QByteArray>("content");  // null: no file
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("error_count");
        // Elements that are not recognised are no failure: the run is good, with no rows and no
        // error line. That is kept apart from the last three rows, where the document could not be
        // read at all.
        QTest::newRow("nothing recognised") << QByteArray("<Progemi><Item/>\n<Other a=\"1\"/></Progemi>") << true << 0;
        QTest::newRow("a comment") << QByteArray("<Progemi><!-- x --></Progemi>") << true << 0;
        QTest::newRow("empty root") << QByteArray("<Extern/>") << true << 0;
        // The folder F is opened before the fault is met; it must not stay in the tree as half a
        // result.
        QTest::newRow("not well-formed") << QByteArray("<Synermi><Folder name=\"F\"></Synermi>") << false << 1;
        // The document declares an entity of its own; it is refused as unreadable instead of
        // having the entity's text put in.
        QTest::newRow("declared entity") << QByteArray("<!DOCTYPE a [<!ENTITY e \"Folder\">]><Synermi>&e;</Synermi>")
                                         << false << 1;
        QTest::newRow("missing file") << QByteArray() << false << 1;
    }
    void documents_without_rows()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, read);
        QFETCH(int, error_count);
        const QString path = content.isNull() ? m_dir.path() + "/missing.xml" : write("rows.xml", content);
        ConvertExtern loader(m_tectora.get(), path, "X");
        const Outcome outcome = run_loader(loader);
        // Completion is signalled once on failure as well, so a caller that waits for it is not
        // left waiting.
        QCOMPARE(outcome.completed, 1);
        QCOMPARE(loader.run_ok, read);
        QVERIFY(outcome.tree.isEmpty());
        QCOMPARE(outcome.errors.size(), error_count);
        // first() needs a line to exist: the size was compared just above, and a mismatch there
        // has already ended the test.
        if (!read)
            QVERIFY(outcome.errors.first().startsWith("run -- the document could not be read: "));
    }
};

// As the test class lives in this source file, the moc include that follows supplies its
// meta-object; QtTest finds the slots through it.
QTEST_MAIN(TestConvertExtern)
#include "test_convert_extern.moc"
