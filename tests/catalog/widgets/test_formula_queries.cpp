// The formula-error search as the controller drives it (identical wrong
// formulas corrected in one go, one record each, cells of other numbers left
// alone), the rename key, the bracket-colour switch, the search prefill from
// the focused panel field and the attribute numbers in use.
#include "catalog/paste_fixture.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_settings.h"
#include "host/tectora_manage.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace catalogtest;

namespace {

// A main window whose attribute order can be set.
class OrderHub : public FakeHub {
public:
    // Both overrides hand back the public fields below, so a test sets the order before asking for
    // the list. As the table of attribute_numbers_in_use shows, order 0 is ascending and 1
    // descending, while order_col 1 compares the numbers as texts.
    int attributes_order() override { return order; }
    int attributes_order_col() override { return order_col; }
    int order = 0;
    int order_col = 0;
};

// The last operator has no right-hand operand, and the corrected text supplies one. The text alone
// does not mark a cell as wrong: the error state is kept apart, under the role user_formule_ok.
const QString wrong_formula = "@202@*";
const QString corrected_formula = "@202@*2";

// Murs  MUR-01 (267 wrong, 2001 wrong) [MUR-01.1 (267 wrong)]  MUR-02 (202 wrong, 267 wrong)
QStandardItemModel* formula_catalog()
{
    // Five cells hold the wrong text: three under 267, one under 2001 and one under 202. The three
    // make up the count in the question. The other two show that a cell has to match in number as
    // well as in text.
    QStandardItemModel* model = new_catalog_model();
    Folder* walls = add_folder(model->invisibleRootItem(), "Murs");
    Material* wall = add_material(walls, "MUR-01");
    add_attribute(wall, "267", wrong_formula);
    add_attribute(wall, "2001", wrong_formula);
    Component* block = add_component(wall, "MUR-01.1");
    add_attribute(block, "267", wrong_formula);
    Material* brick = add_material(walls, "MUR-02");
    add_attribute(brick, "202", wrong_formula);
    add_attribute(brick, "267", wrong_formula);
    // The inner loop sees only the direct rows of an element, so the component is listed on its
    // own although it lies below MUR-01. Its own row there holds the text "MUR-01.1" and gets no
    // mark. A non-empty text under user_formule_ok means an error, an empty one means the formula
    // passes.
    for (QStandardItem* element : QList<QStandardItem*>{wall, block, brick}) {
        for (int row = 0; row < element->rowCount(); ++row) {
            if (element->child(row, 0)->text() == wrong_formula)
                element->child(row, 0)->setData("- Erreur", user_formule_ok);
        }
    }
    return model;
}

QStandardItem* cell_of(QStandardItem* element, const QString& number)
{
    // The cast is unchecked and first() needs a non-empty list, so pass only an element of the
    // catalog and a number it really carries.
    return static_cast<MyQstandardItem*>(element)->get_attribute_line_by_number(number).first();
}

// An editor of the attributes panel: a widget holding named fields.
QWidget* add_editor(QListWidget& panel, const QString& kind, const QString& number,
                    const QList<QWidget*>& fields)
{
    // Giving the panel to the constructor also appends the line, so the editors stand in the order
    // of the calls.
    auto* line = new QListWidgetItem(&panel);
    line->setData(user_data_type, kind);
    line->setData(user_data_number, number);
    auto* editor = new QWidget;
    // The editor becomes the parent and owner of its fields, which is also what lets findChild()
    // reach them later. The panel in turn takes over the editor through setItemWidget().
    for (QWidget* field : fields)
        field->setParent(editor);
    panel.setItemWidget(line, editor);
    return editor;
}

QLineEdit* line_edit(const QString& name, const QString& text, int select_from = -1, int select_length = 0)
{
    auto* field = new QLineEdit(text);
    field->setObjectName(name);
    // Position 0 is a valid start of a selection, so a negative value stands for no selection.
    if (select_from >= 0)
        field->setSelection(select_from, select_length);
    return field;
}

}  // namespace

// The program home lives for the whole run, the catalog setup for one test. Each test therefore
// starts from the formula catalog with the error search on, and may edit, filter and select
// freely.
class TestFormulaQueries : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;
    std::unique_ptr<CatalogSetup> m_setup;

    // Both accessors dereference m_setup, so they may be used only between init() and cleanup().
    CatalogSetup& setup() { return *m_setup; }
    CatalogDatas& catalog() { return m_setup->catalog; }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::ProgramHome>();
    }
    void cleanupTestCase()
    {
        m_home.reset();
    }
    void init()
    {
        // Qt Test calls init() before each test function and also before each data row, so undo
        // records and corrected cells of one row cannot reach the next.
        m_setup = std::make_unique<CatalogSetup>();
        setup().hub.tree.loading_model(formula_catalog());
        setup().hub.formula_search_on = true;
    }
    void cleanup() { m_setup.reset(); }

    void correct_identical_formulas_data()
    {
        QTest::addColumn<bool>("search_on");
        QTest::addColumn<int>("answer");    // -1: no question expected
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("corrected");  // cells of 267 set, besides the edited one
        // Three cells under 267 share the text. The edited one is left to its own row, so 3 - 1 =
        // 2 cells are corrected.
        QTest::newRow("Ok") << true << int(MessageButton::Ok) << true << 2;
        QTest::newRow("No") << true << int(MessageButton::No) << false << 0;
        // Here -1 makes the test script no answer and skip the look at the message, which would
        // otherwise call first() on an empty list.
        QTest::newRow("search off") << false << -1 << false << 0;
    }
    void correct_identical_formulas()
    {
        QFETCH(bool, search_on);
        QFETCH(int, answer);
        QFETCH(bool, result);
        QFETCH(int, corrected);

        setup().hub.formula_search_on = search_on;
        QStandardItemModel* model = setup().model();
        // The dump is the reference for the undo at the end, so it has to be taken before
        // formula_correct() changes any cell.
        const QStringList before = dump(model->invisibleRootItem());
        QStandardItem* edited = cell_of(setup().at("Murs/MUR-01"), "267");
        // As the formula row calls it: the check already passes, the old text is still there.
        edited->setData(QString(), user_formule_ok);
        {
            testsupport::ScriptedMessages boxes;
            if (answer >= 0)
                boxes.answer(MessageButton(answer));
            QCOMPARE(catalog().formula_correct(edited, "267", corrected_formula), result);
            // The count in the question includes the edited cell: MUR-01, MUR-01.1 and MUR-02 make
            // 3, one more than the cells that get written.
            if (answer >= 0)
                QCOMPARE(boxes.calls().first().message, QString("Voulez-vous corriger les 3 formules identiques?"));
        }
        // There is one undo record for each cell written, so none for the edited cell, and none at
        // all after No or with the search off.
        QCOMPARE(catalog().undo_list.action_dict.size(), corrected);
        // Only cells of the same number: 2001 and 202 hold the same text and stay.
        QCOMPARE(value_at(model, "Murs/MUR-01", "2001"), wrong_formula);
        QCOMPARE(value_at(model, "Murs/MUR-02", "202"), wrong_formula);
        QCOMPARE(value_at(model, "Murs/MUR-01", "267"), wrong_formula);  // the row writes its own
        const QString expected = corrected ? corrected_formula : wrong_formula;
        QCOMPARE(value_at(model, "Murs/MUR-01/MUR-01.1", "267"), expected);
        QCOMPARE(value_at(model, "Murs/MUR-02", "267"), expected);
        // The error mark goes together with the wrong text: it is emptied on a corrected cell and
        // stays on one left alone.
        QCOMPARE(cell_of(setup().at("Murs/MUR-02"), "267")->data(user_formule_ok).toString().isEmpty(),
                 corrected > 0);
        if (corrected) {
            // Each record names its own element and its number.
            const QList<int> ids = catalog().undo_list.action_get_list();
            // The records follow the tree: the component below MUR-01 comes before MUR-02, the
            // next material.
            QCOMPARE(catalog().undo_list.action_dict.value(ids.at(0))->action_name,
                     QString("[MUR-01.1] modification : 267"));
            QCOMPARE(catalog().undo_list.action_dict.value(ids.at(1))->action_name,
                     QString("[MUR-02] modification : 267"));
            // With one record per cell, two undo steps are needed to bring both texts back.
            QVERIFY(setup().undo(corrected));
            QCOMPARE(dump(model->invisibleRootItem()), before);
        }
    }

    void formula_found_once_asks_nothing()
    {
        // This is the only cell numbered 2001. Four others hold the same text under 267 and 202,
        // and they must not count as similar.
        QStandardItem* single = cell_of(setup().at("Murs/MUR-01"), "2001");
        testsupport::ScriptedMessages boxes;
        QVERIFY(!catalog().formula_correct(single, "2001", "1"));
        // The list includes the cell asked about, so a size of 1 means there is no other cell to
        // correct, and a question would be pointless. A folder, which is no formula cell, gives an
        // empty list.
        QCOMPARE(catalog().formula_find_similar(single).size(), 1);
        QCOMPARE(catalog().formula_find_similar(setup().at("Murs")).size(), 0);
    }

    void last_error_ends_the_search()
    {
        Hierarchy& tree = setup().hub.tree;
        // The error search shows nothing once the last error is corrected.
        tree.cat_filter_2()->setFilterRegularExpression(QRegularExpression("^nothing shown$"));
        QStandardItem* edited = cell_of(setup().at("Murs/MUR-01"), "267");
        testsupport::ScriptedMessages boxes;
        // Two boxes appear in turn: the question about the identical formulas, then the notice
        // that no error is left. Each needs its own answer.
        boxes.answer(MessageButton::Ok).answer(MessageButton::Ok);
        QVERIFY(catalog().formula_correct(edited, "267", corrected_formula));
        QCOMPARE(boxes.calls().at(1).message, QString("Aucune formule avec erreur trouvée!"));
        QVERIFY(boxes.calls().at(1).options.icone_valide);
        // Rows are shown again, so the correction has also replaced the pattern that hid
        // everything.
        QVERIFY(tree.cat_filter_2()->rowCount() > 0);

        // With nothing left to show, starting at the first error ends the search.
        tree.cat_filter_2()->setFilterRegularExpression(QRegularExpression("^nothing shown$"));
        // The pattern had to be set again because the correction above lifted it. This call meets
        // an empty view and has to switch the hub's flag off by itself.
        catalog().select_first_formula_error();
        QVERIFY(!setup().hub.formula_search_on);
    }

    void first_error_gets_the_cursor()
    {
        QListWidget& panel = setup().hub.panel;
        panel.show();
        auto* formula = new QPlainTextEdit("@202@*");
        formula->setObjectName("value_attrib");
        // Both editors call their field value_attrib, so the object name alone does not tell the
        // formula from the code.
        add_editor(panel, type_code, "83", {line_edit("value_attrib", "MUR-01.1")});
        add_editor(panel, type_formule, "267", {formula});
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // A field can only receive keyboard focus in an active window, so the panel is shown,
        // exposed and activated before the call.
        panel.activateWindow();
        catalog().select_first_formula_error();
        // The first component is selected, the cursor at the end of its formula.
        QCOMPARE(setup().hub.tree.get_current_qs(), setup().at("Murs/MUR-01/MUR-01.1"));
        // For "@202@*" the end is position 6, where typing continues the unfinished formula.
        QCOMPARE(formula->textCursor().position(), formula->toPlainText().size());
        // Focus may arrive only after events have been handled, hence the retrying check instead
        // of a single look.
        QTRY_VERIFY(formula->hasFocus());

        // Off: nothing happens.
        setup().select({"Murs"});
        setup().hub.formula_search_on = false;
        catalog().select_first_formula_error();
        QCOMPARE(setup().hub.tree.get_current_qs(), setup().at("Murs"));
    }

    void rename_and_highlighter()
    {
        // Only a name or code editor takes the rename key: not a link's, not an empty panel.
        QListWidget& panel = setup().hub.panel;
        // The panel has no lines yet, so this call has to return without finding an editor.
        catalog().renommer_item();
        QLineEdit* field = line_edit("value_attrib", "FEN-01");
        add_editor(panel, type_lien, "Lien", {field});
        catalog().renommer_item();
        QVERIFY(!field->hasSelectedText());

        TectoraDatas tectora("FR");
        // The catalog gets plain pointers to the hub and the settings. Both are declared before it
        // and so are destroyed after it.
        FakeHub other;
        CatalogDatas with_host(&other, &tectora);
        QSignalSpy colours(&with_host, &CatalogDatas::formula_color_change_signal);
        // The start value is read rather than assumed. Two switches must bring it back and send
        // two signals, one for each call.
        const bool start = tectora.formula_color;
        with_host.change_highlighter();
        QCOMPARE(tectora.formula_color, !start);
        with_host.change_highlighter();
        QCOMPARE(tectora.formula_color, start);
        QCOMPARE(colours.size(), 2);
    }

    void search_prefill_data()
    {
        QTest::addColumn<QString>("focus");  // object name of the focused field, or empty: none
        QTest::addColumn<QString>("expected");
        // "MUR-02" is the name of the selected element, the fallback when no field has focus or
        // the focused one gives no search text.
        QTest::newRow("no focus") << QString() << "MUR-02";
        QTest::newRow("formula, part selected") << "formula" << "202";
        QTest::newRow("line, nothing selected") << "value_attrib" << "m²";
        // In editors with several fields the field decides: surface gives its text while motif
        // falls back to the element, and likewise valeur_235 against valeur_264.
        QTest::newRow("filling surface") << "surface" << "Béton";
        QTest::newRow("filling other field") << "motif" << "MUR-02";
        QTest::newRow("room field") << "valeur_235" << "Séjour";
        QTest::newRow("room other field") << "valeur_264" << "MUR-02";
        QTest::newRow("layer field") << "value_141" << "Murs porteurs";
        QTest::newRow("choice list, editable") << "combo_edit" << "Qt";
        QTest::newRow("choice list, fixed") << "combo" << "Pièce";
    }
    void search_prefill()
    {
        QFETCH(QString, focus);
        QFETCH(QString, expected);

        QListWidget& panel = setup().hub.panel;
        auto* formula = new QPlainTextEdit("@202@*2");
        formula->setObjectName("value_attrib");
        QTextCursor cursor = formula->textCursor();
        // The selection runs from position 1 to 4 of "@202@*2" and so covers "202", without the @
        // signs around it.
        cursor.setPosition(1);
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        formula->setTextCursor(cursor);
        auto* editable = new QComboBox;
        editable->setEditable(true);
        editable->setObjectName("value_attrib");
        editable->setEditText("Qt");
        editable->lineEdit()->selectAll();
        auto* fixed = new QComboBox;
        // Filling an empty list makes its first entry current, so "Pièce" is the text expected
        // from the fixed list.
        fixed->addItems({"Pièce", "Surface"});
        fixed->setObjectName("value_attrib");

        QMap<QString, QWidget*> fields;
        fields["checkbox"] = add_editor(panel, type_checkbox, "300", {line_edit("value_attrib", "1")});
        fields["value_attrib"] = add_editor(panel, type_ligne, "202", {line_edit("value_attrib", "m²")});
        fields["formula"] = add_editor(panel, type_formule, "267", {formula});
        QLineEdit* surface = line_edit("surface", "Béton");
        QLineEdit* motif = line_edit("motif", "Hachures");
        add_editor(panel, type_fill, "118", {line_edit("style", "Plein"), surface, motif});
        QLineEdit* room = line_edit("valeur_235", "Séjour");
        QLineEdit* room_other = line_edit("valeur_264", "12");
        add_editor(panel, type_room, "231", {line_edit("valeur_231", "1"), room, room_other});
        QLineEdit* layer = line_edit("value_141", "Murs porteurs");
        add_editor(panel, type_layer, "141", {layer});
        add_editor(panel, type_combo, "120", {editable});
        add_editor(panel, type_combo, "202", {fixed});
        // The keys are the test's own, because the formula, the plain line and both choice lists
        // share the object name value_attrib. The empty key of the first row is not in the map, so
        // value() gives a null pointer, meaning no focus.
        const QMap<QString, QWidget*> focused{{"formula", formula},
                                              {"value_attrib", fields["value_attrib"]->findChild<QLineEdit*>()},
                                              {"surface", surface},
                                              {"motif", motif},
                                              {"valeur_235", room},
                                              {"valeur_264", room_other},
                                              {"value_141", layer},
                                              {"combo_edit", editable},
                                              {"combo", fixed}};

        setup().select({"Murs/MUR-02"});
        QCOMPARE(catalog().search_current_selection_text(focused.value(focus)), expected);
        // With two elements selected there is nothing to start a search with.
        setup().select({"Murs/MUR-01", "Murs/MUR-02"});
        // This holds for each row of the table, so a focused field does not help either when two
        // elements are selected.
        QCOMPARE(catalog().search_current_selection_text(focused.value(focus)), QString());
    }

    void attribute_numbers_in_use_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("order_col");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("expected");
        const QStringList numbers{"207", "5000", "202", "111", "118", "83", "980"};
        // Seven numbers go in and four come out: 207, 111 and 83 are left out of the list in each
        // order.
        QTest::newRow("by number, ascending") << 0 << 0 << numbers << QStringList{"118", "202", "980", "5000"};
        QTest::newRow("by number, descending") << 1 << 0 << numbers << QStringList{"5000", "980", "202", "118"};
        // Compared as texts, "5000" comes before "980" because 5 sorts before 9.
        QTest::newRow("as texts") << 0 << 1 << numbers << QStringList{"118", "202", "5000", "980"};
        // "x1" cannot be sorted as a number, so the order met in the tree stays. Places 0 and 2
        // put 5000 and 202 on the material, place 1 puts x1 on the component, and the material's
        // own attributes are met first.
        QTest::newRow("not a whole number: order met")
            << 0 << 0 << QStringList{"5000", "x1", "202"} << QStringList{"5000", "202", "x1"};
        QTest::newRow("empty catalog") << 0 << 0 << QStringList() << QStringList();
    }
    void attribute_numbers_in_use()
    {
        QFETCH(int, order);
        QFETCH(int, order_col);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, expected);

        OrderHub hub;
        hub.order = order;
        hub.order_col = order_col;
        CatalogDatas catalog(&hub, nullptr);
        QStandardItemModel* model = new_catalog_model();
        if (!numbers.isEmpty()) {
            Folder* folder = add_folder(model->invisibleRootItem(), "Murs");
            // Even places on the material, odd ones on its component.
            Material* material = add_material(folder, "MUR-01");
            // With the seven numbers the material gets 207, 202, 118 and 980, the component 5000,
            // 111 and 83. So 5000 is listed only if the search goes down into components.
            for (int i = 0; i < numbers.size(); i += 2)
                add_attribute(material, numbers.at(i), "v");
            Component* component = add_component(material, "MUR-01.1");
            for (int i = 1; i < numbers.size(); i += 2)
                add_attribute(component, numbers.at(i), "v");
        }
        hub.tree.loading_model(model);
        QCOMPARE(catalog.get_attributes_list(), expected);
    }
};

// The macro supplies main() with the application object that widgets need. The class is declared
// in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestFormulaQueries)
#include "test_formula_queries.moc"
