// The search-and-replace window over a small catalog behind the controller:
// the exact search and its paths, the replace run per attribute kind with
// its undo and redo, the code clash, two results of one path, the end
// message, the rows a run removes, the list editor's rules, the date
// editor's calendar and the settings.
#include "../catalog/catalog_host.h"
#include "../catalog/catalog_rows.h"
#include "../catalog/fake_hub.h"
#include "support/form_access.h"

#include "attributes/widget_calendar.h"
#include "catalog/change_access.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/creation.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "host/tectora_manage.h"
#include "search/replace.h"
#include "support/calendar_gestures.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <algorithm>

using namespace catalogtest;
using json = nlohmann::ordered_json;

namespace {

// The first attribute number (in numeric order) of an editor kind, other
// than the code, the description and the unit; with entries, one whose
// option list holds at least two.
QString number_of_kind(const TectoraDatas& tectora, const QString& kind, bool entries = false)
{
    // Collecting and sorting the numbers makes the pick independent of the order in which the
    // dictionary is walked. They are compared as integers, so 9 comes before 120, where a
    // comparison of strings would put 120 first.
    QList<int> numbers;
    for (auto it = tectora.attributes_dict.cbegin(); it != tectora.attributes_dict.cend(); ++it) {
        if (it->option != kind || it->number == "83" || it->number == "207" || it->number == "202")
            continue;
        // The list test searches for entry 0 and replaces it by entry 1, so a list with a single
        // entry would leave it nothing to change to.
        if (entries && (!it->enumeration || it->enumeration->rowCount() < 2))
            continue;
        numbers.append(it->number.toInt());
    }
    std::sort(numbers.begin(), numbers.end());
    // An empty string stands for "no attribute of this kind in the sample host". Several tests
    // check for it right after the call, so that they fail there and not later on a search without
    // a number.
    return numbers.isEmpty() ? QString() : QString::number(numbers.first());
}

QStandardItem* value_cell(const QStandardItem* owner, const QString& number)
{
    // The cast is not checked at run time: the owner has to be a MyQstandardItem. The value sits
    // in cell 0 of the attribute's line, and value(0) gives null instead of reading out of range
    // when the line is empty.
    return static_cast<const MyQstandardItem*>(owner)->get_attribute_line_by_number(number).value(0);
}

QString index_text(const QStandardItem* owner, const QString& number)
{
    // Cell 1 of the line holds the index of the chosen list entry, as text. A missing cell gives
    // an empty string, which differs from the "-1" that the tests expect for attributes without a
    // list.
    const QStandardItem* cell = static_cast<const MyQstandardItem*>(owner)->get_attribute_line_by_number(number).value(1);
    return cell ? cell->text() : QString();
}

}  // namespace

// The controller on a small catalog, and the window over it.
struct Bench {
    // The order of these members matters. The catalog is built with the address of the hub, so the
    // hub comes first, and since members are destroyed in reverse, the window goes before the
    // catalog, the hub and the scripted messages it works with.
    testsupport::ScriptedMessages messages;
    FakeHub hub;
    CatalogDatas catalog;
    std::unique_ptr<Replace> window;
    // Plain pointers to rows of the model built in the constructor. The model owns the rows, so
    // nothing here deletes them.
    Folder* walls = nullptr;
    Material* wall_1 = nullptr;
    Material* wall_2 = nullptr;
    Component* layer_a = nullptr;
    Component* layer_b = nullptr;
    Material* holder = nullptr;
    Link* link = nullptr;

    // The host is passed in and shared by the benches of the whole run. The catalog is new for
    // each bench, but a change to the host's lists or language outlives it, so a test that makes
    // one has to take it back.
    explicit Bench(TectoraDatas* tectora) : catalog(&hub, tectora)
    {
        // Hub and catalog refer to each other. The hub exists first, so its pointer can be set
        // only once the catalog has been constructed.
        hub.catalog = &catalog;
        QStandardItemModel* model = new_catalog_model();
        walls = add_folder(model->invisibleRootItem(), "Murs");
        wall_1 = add_material(walls, "WALL-01", "Mur un");
        wall_2 = add_material(walls, "WALL-02", "Mur deux");
        // Two components of one material sharing a code: one path, two elements.
        layer_a = add_component(wall_1, "LAYER", "Couche");
        layer_b = add_component(wall_1, "LAYER", "Couche");
        holder = add_material(model->invisibleRootItem(), "HOLDER", "Porteur", 0);
        // The link carries the code and the description of wall_1. Tests use it in two ways: a
        // search must not list it, and a replace on wall_1 must reach it.
        link = add_link(holder, "WALL-01", "Mur un");
        // Keeps the material's count in step with the single link added above.
        wall_1->used_by_links_count = 1;
        hub.tree.loading_model(model);
        // library_show stays unset here, and library_button_needs_a_library relies on that for its
        // disabled button.
        ReplaceParts parts;
        parts.hierarchy = &hub.tree;
        parts.tectora = tectora;
        parts.catalog = &catalog;
        window = std::make_unique<Replace>(parts);
        // Once shown, the window has taken over the stored settings, including the element type
        // and the replacement text. A bench can therefore start with values left by an earlier
        // test.
        window->replace_show();
    }

    void give(const QString& number, const QString& value, QList<QStandardItem*> owners)
    {
        for (QStandardItem* owner : owners)
            add_attribute(owner, number, value);
    }
    // Chooses the attribute and the element type, searches the value.
    void search(const QString& number, const QString& value, bool component = false)
    {
        (component ? ui_of(window)->component_bt : ui_of(window)->material_bt)->setChecked(true);
        // The element type has just been set explicitly, because the window may have started on
        // the stored one. Attribute and value follow, and the launch comes last since it works on
        // all three.
        window->attribute_changed(number);
        ui_of(window)->value_search->setText(value);
        window->search_launch(false);
    }
    // The paths come in row order, so comparing them with a list checks the order of the results
    // as well as their content.
    QStringList paths() const
    {
        QStringList list;
        for (int row = 0; row < window->results_model->rowCount(); ++row)
            list << window->results_model->item(row, col_path)->text();
        return list;
    }
    void select_rows(const QList<int>& rows)
    {
        // The old selection is dropped first, so that exactly the given rows end up selected. They
        // are selected one by one in the order given, which matters to the test that picks its
        // rows bottom-up.
        QItemSelectionModel* selection = ui_of(window)->results_view->selectionModel();
        selection->clearSelection();
        for (int row : rows)
            selection->select(window->results_model->index(row, col_path),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The id of the last action in the undo list, which is the one to hand to history_pressed for
    // a step back. It is -1 when the list is empty, where last() would have nothing to return.
    int newest() const
    {
        const auto ids = catalog.undo_list.action_get_list();
        return ids.isEmpty() ? -1 : ids.last();
    }
};

// Each test builds its own Bench, so changes to the catalog do not carry over. The host and the
// settings file are shared, and the tests that alter them put them back or reset them. A slot
// whose name ends in _data fills the rows for the slot of the same name, which then runs once per
// row.
class TestReplace : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    std::unique_ptr<TectoraDatas> m_tectora;

private Q_SLOTS:
    void initTestCase()
    {
        // The home is set up before the host and released after it in cleanupTestCase. If the
        // check on the host fails, Qt Test runs none of the tests, so they may use m_tectora
        // without testing it again.
        m_home = std::make_unique<SampleHome>();
        m_tectora = sample_host("2025");
        QVERIFY(m_tectora);
        install_creation(*m_tectora);
    }
    void cleanupTestCase()
    {
        m_tectora.reset();
        m_home.reset();
    }

    void search_is_exact_and_lists_paths()
    {
        Bench b(m_tectora.get());
        b.give("120", "WALL-01", {b.wall_2});
        b.search("83", "WALL-01");
        // The link named WALL-01 and the attribute holding that text are not listed.
        QCOMPARE(b.paths(), QStringList{"Murs\\WALL-01"});
        // The search respects case, unlike the clash check on codes, where "wall-02" counts as
        // WALL-02.
        b.search("83", "wall-01");
        QVERIFY(b.paths().isEmpty());
        // A trailing blank is part of the searched value and is not trimmed away.
        b.search("83", "WALL-01 ");
        QVERIFY(b.paths().isEmpty());
        b.search("83", "HOLDER");
        QCOMPARE(b.paths(), QStringList{"HOLDER"});
        // Results are not merged by path: two components with the same code under one material
        // give two rows with equal text.
        b.search("83", "LAYER", true);
        QCOMPARE(b.paths(), QStringList({"Murs\\WALL-01\\LAYER", "Murs\\WALL-01\\LAYER"}));
        // The same value under 207 is not a result of 120.
        b.search("120", "Mur un");
        QVERIFY(b.paths().isEmpty());
    }

    // The library button works only once the window has a way to open the
    // library, and while a value is searched; it opens it beside the window.
    void library_button_needs_a_library()
    {
        // The bench's window has a searched value but no way to open the library, so the value
        // alone must not enable the button.
        Bench b(m_tectora.get());
        ui_of(b.window)->value_search->setText("WALL-01");
        QVERIFY(!ui_of(b.window)->library_show_bt->isEnabled());

        ReplaceParts parts = b.window->parts;
        // Declared before the window whose callback refers to it, so it is still alive when that
        // window is destroyed.
        QList<QWidget*> opened;
        parts.library_show = [&opened](QWidget* beside) { opened.append(beside); };
        Replace window(parts);
        window.replace_show();
        ui_of(window)->value_search->setText("WALL-01");
        QVERIFY(ui_of(window)->library_show_bt->isEnabled());
        ui_of(window)->library_show_bt->click();
        // Exactly one call, and the widget handed over is the window itself, which tells the
        // library what to open beside.
        QCOMPARE(opened, QList<QWidget*>{&window});
        ui_of(window)->value_search->clear();
        QVERIFY(!ui_of(window)->library_show_bt->isEnabled());
        window.close();
    }

    void replace_per_kind_with_undo_and_redo_data()
    {
        // "before" is the value searched, "typed" goes into the editor and "written" is what the
        // elements must hold afterwards. The last two differ where the editor formats its text: in
        // the decimal row, "2" typed is stored as "2.000".
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("checks_formula");

        QTest::newRow("text") << code_attr_str << "ancien" << "nouveau" << "nouveau" << false;
        QTest::newRow("whole number") << code_attr_int << "5" << "42" << "42" << false;
        QTest::newRow("decimal formatted when the field is left") << code_attr_dbl << "1.000" << "2" << "2.000"
                                                                   << false;
        QTest::newRow("check box ticked") << code_attr_chk << "0" << "1" << "1" << false;
        QTest::newRow("check box unticked") << code_attr_chk << "1" << "0" << "0" << false;
        QTest::newRow("formula checked again") << code_attr_formule_str << "2*3" << "@229@*3)" << "@229@*3)"
                                               << true;
        // The texts stay empty because they depend on the sample host. The test fills them from
        // the first two entries of the list it finds.
        QTest::newRow("locked list entry") << code_attr_combo_int << "" << "" << "" << false;
    }
    void replace_per_kind_with_undo_and_redo()
    {
        QFETCH(QString, kind);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, checks_formula);
        const bool list = kind == code_attr_combo_int;
        const QString number = number_of_kind(*m_tectora, kind, list);
        QVERIFY2(!number.isEmpty(), qPrintable("no attribute of the kind " + kind));
        // Attributes without a list keep "-1" as their index, before the run as well as after it.
        QString index_before = "-1";
        QString index_written = "-1";
        if (list) {
            const QStandardItemModel* entries = m_tectora->attributes_dict.value(number).enumeration.get();
            before = entries->item(0, col_enum_valeur)->text();
            index_before = entries->item(0, col_enum_index)->text();
            written = entries->item(1, col_enum_valeur)->text();
            index_written = entries->item(1, col_enum_index)->text();
        }

        Bench b(m_tectora.get());
        // Two owners of the same value make the run cover several rows, so that the question, the
        // single undo step and the update of each element are covered in one go.
        b.give(number, before, {b.wall_1, b.wall_2});
        for (Material* wall : {b.wall_1, b.wall_2})
            static_cast<MyQstandardItem*>(wall)->get_attribute_line_by_number(number).value(1)->setText(index_before);
        // A text that does not come from the formula check. After the undo it tells the old mark
        // being restored from a new check of the old formula, which would leave something else
        // here.
        const QString check_before = "ancien contrôle";
        if (checks_formula) {
            for (Material* wall : {b.wall_1, b.wall_2})
                value_cell(wall, number)->setData(check_before, user_formule_ok);
        }
        b.search(number, before);
        QCOMPARE(b.paths().size(), 2);

        if (kind == code_attr_chk) {
            // isHidden() tells whether this editor was itself hidden, whatever the state of its
            // parents. It shows that the window switched to the editor that fits the kind of
            // attribute.
            QVERIFY(!ui_of(b.window)->checkbox_widget->isHidden());
            ui_of(b.window)->checkbox_value->setChecked(typed == "1");
        } else if (list) {
            QVERIFY(!ui_of(b.window)->combo_widget->isHidden());
            ui_of(b.window)->combo_value->setCurrentIndex(1);
            QCOMPARE(ui_of(b.window)->combo_index->text(), index_written);
        } else {
            QVERIFY(!ui_of(b.window)->lineedit_widget->isHidden());
            ui_of(b.window)->lineedit_value->setText(typed);
            // setText does not emit editingFinished, so the signal is sent by hand, as when the
            // user leaves the field. The decimal row needs it: this is the moment "2" becomes
            // "2.000".
            emit ui_of(b.window)->lineedit_value->editingFinished();
        }
        // One answer for the question asked before several rows are changed, one for the end
        // message.
        b.messages.answer(MessageButton::Ok).answer(MessageButton::Ok);
        b.window->replace_all();
        QCOMPARE(b.messages.calls().size(), 2);
        QVERIFY(b.messages.calls().last().options.icone_valide);
        QVERIFY(b.window->results_model->rowCount() == 0);
        QVERIFY(b.catalog.change_made());
        // The run over both walls is recorded as one action, so a single step back has to restore
        // the two of them.
        QCOMPARE(b.catalog.undo_list.action_dict.size(), 1);

        // Compares value, index and, for formulas, the mark of the check on both walls. A QCOMPARE
        // that fails in here leaves the lambda and not the test function, which goes on but is
        // still reported as failed.
        auto check = [&](const QString& value, const QString& index, bool new_check) {
            for (Material* wall : {b.wall_1, b.wall_2}) {
                QCOMPARE(value_cell(wall, number)->text(), value);
                QCOMPARE(index_text(wall, number), index);
                if (checks_formula) {
                    const QString mark = value_cell(wall, number)->data(user_formule_ok).toString();
                    if (new_check)
                        QCOMPARE(mark, m_tectora->verification_formule(written));
                    else
                        QCOMPARE(mark, check_before);
                }
            }
        };
        check(written, index_written, true);
        // Without this, an empty result would make the comparison of marks pass even if the run
        // had merely cleared them.
        if (checks_formula)
            QVERIFY(!m_tectora->verification_formule(written).isEmpty());
        // One step back restores every element, one step forward writes them again.
        QVERIFY(b.catalog.history_pressed(b.newest(), true));
        // The second argument of history_pressed chooses the direction: true steps back and false
        // forward. Stepping back moves the action from the undo list to the redo list, where the
        // next step picks it up.
        QVERIFY(b.catalog.undo_list.action_dict.isEmpty());
        check(before, index_before, false);
        QVERIFY(b.catalog.history_pressed(b.catalog.redo_list.action_get_list().last(), false));
        check(written, index_written, true);
    }

    void description_and_code_reach_the_links()
    {
        Bench b(m_tectora.get());
        b.search("207", "Mur un");
        // The link bears the same description but is not a result. It follows its material when
        // the replace runs.
        QCOMPARE(b.paths(), QStringList{"Murs\\WALL-01"});
        ui_of(b.window)->lineedit_value->setText("Mur neuf");
        // A single row is replaced without a question, so the one answer goes to the end message.
        b.messages.answer(MessageButton::Ok);
        b.window->replace_all();
        Info* description = b.wall_1->get_description_cell();
        QCOMPARE(description->text(), QString("Mur neuf"));
        // The link's description lies in another column of the same row, so it is reached through
        // the sibling index of the link's first cell.
        QCOMPARE(b.hub.tree.cat_model()->itemFromIndex(b.link->index().siblingAtColumn(col_cat_desc))->text(),
                 QString("Mur neuf"));

        b.search("83", "WALL-01");
        ui_of(b.window)->lineedit_value->setText("WALL-10");
        b.messages.answer(MessageButton::Ok);
        b.window->replace_all();
        QCOMPARE(b.wall_1->text(), QString("WALL-10"));
        QCOMPARE(b.link->text(), QString("WALL-10"));

        // Both runs go back, newest first.
        QVERIFY(b.catalog.history_pressed(b.newest(), true));
        // The code was replaced last, so it comes back first, and the link with it. The
        // description stays "Mur neuf" until the second step.
        QCOMPARE(b.wall_1->text(), QString("WALL-01"));
        QCOMPARE(b.link->text(), QString("WALL-01"));
        QVERIFY(b.catalog.history_pressed(b.newest(), true));
        QCOMPARE(description->text(), QString("Mur un"));
        // The description is held both in its own cell and in the line of attribute 207, and the
        // undo has to restore the two.
        QCOMPARE(value_cell(b.wall_1, "207")->text(), QString("Mur un"));
        QCOMPARE(b.hub.tree.cat_model()->itemFromIndex(b.link->index().siblingAtColumn(col_cat_desc))->text(),
                 QString("Mur un"));
    }

    void code_clash_is_refused()
    {
        Bench b(m_tectora.get());
        b.search("83", "WALL-01");
        // Lower case on purpose: the clash with WALL-02 must be found without regard to case.
        ui_of(b.window)->lineedit_value->setText("wall-02");
        b.messages.answer(MessageButton::Ok);
        b.window->replace_all();
        QCOMPARE(b.wall_1->text(), QString("WALL-01"));
        QCOMPARE(b.link->text(), QString("WALL-01"));
        const auto& call = b.messages.calls().last();
        QVERIFY(call.options.icone_critique);
        // The report has a part for successes and one for failures. Nothing succeeded, so the
        // first has no path, and the failed path is followed by its reason.
        QCOMPARE(call.options.details.toString(),
                 QString("Réussite : \n\n\nEchec : \nMurs\\WALL-01 : Ce titre est déjà utilisé."));
        // A run that writes to no element leaves no step to undo.
        QVERIFY(b.catalog.undo_list.action_dict.isEmpty());
        QVERIFY(b.catalog.change_made());
        // Its own code in another case is no clash.
        b.search("83", "WALL-01");
        // The check leaves out the element being renamed. Otherwise a mere change of case, WALL-01
        // to Wall-01, would be refused as a clash with itself.
        ui_of(b.window)->lineedit_value->setText("Wall-01");
        b.messages.answer(MessageButton::Ok);
        b.window->replace_all();
        QCOMPARE(b.wall_1->text(), QString("Wall-01"));
    }

    void code_written_earlier_in_the_run_clashes()
    {
        Bench b(m_tectora.get());
        // A catalog read with one code twice.
        b.wall_2->setText("WALL-01");
        b.search("83", "WALL-01");
        QCOMPARE(b.paths().size(), 2);
        ui_of(b.window)->lineedit_value->setText("WALL-09");
        b.messages.answer(MessageButton::Ok).answer(MessageButton::Ok);
        b.window->replace_all();
        // The rows are handled in order, and each is checked against the catalog as it stands by
        // then. The first takes WALL-09, so the second finds that code in use and keeps WALL-01.
        QCOMPARE(b.wall_1->text(), QString("WALL-09"));
        QCOMPARE(b.wall_2->text(), QString("WALL-01"));
        QVERIFY(b.messages.calls().last().options.details.toString().endsWith(
            "Echec : \nMurs\\WALL-01 : Ce titre est déjà utilisé."));
        // Only the renamed wall is part of the recorded action, so the step back changes that one
        // and leaves the refused one as it was.
        QVERIFY(b.catalog.history_pressed(b.newest(), true));
        QCOMPARE(b.wall_1->text(), QString("WALL-01"));
    }

    void two_results_of_one_path_change_their_own_element()
    {
        Bench b(m_tectora.get());
        b.search("83", "LAYER", true);
        QCOMPARE(b.paths().size(), 2);
        ui_of(b.window)->lineedit_value->setText("COUCHE");
        // Both rows show the same path, so the path cannot tell which element is meant. Picking
        // the second must change layer_b and leave layer_a alone.
        b.select_rows({1});
        b.messages.answer(MessageButton::Ok);
        b.window->replace_selected();
        QCOMPARE(b.layer_a->text(), QString("LAYER"));
        QCOMPARE(b.layer_b->text(), QString("COUCHE"));
        QCOMPARE(b.paths(), QStringList{"Murs\\WALL-01\\LAYER"});
        // The replaced row has left the list, so what was row 0 of two is now the single row, and
        // it still belongs to layer_a.
        b.select_rows({0});
        b.messages.answer(MessageButton::Ok);
        b.window->replace_selected();
        // layer_b already has this code. Components may share one, so the clash rule for materials
        // does not apply.
        QCOMPARE(b.layer_a->text(), QString("COUCHE"));
        QVERIFY(b.messages.calls().last().options.icone_valide);
    }

    void a_value_changed_after_the_search_fails_and_leaves_the_list()
    {
        Bench b(m_tectora.get());
        const QString number = number_of_kind(*m_tectora, code_attr_str);
        // The third owner is not selected later on. Its row shows that the run removes the
        // selected rows and no others.
        b.give(number, "x", {b.wall_1, b.wall_2, b.holder});
        b.search(number, "x");
        QCOMPARE(b.paths(), QStringList({"Murs\\WALL-01", "Murs\\WALL-02", "HOLDER"}));
        // Changed behind the window's back: the row still stands for "x" while the element now
        // holds "y". The run must notice this and leave the newer value in place.
        value_cell(b.wall_2, number)->setText("y");
        ui_of(b.window)->lineedit_value->setText("z");
        // Rows picked bottom-up: the run and the rows it removes follow them.
        b.select_rows({1, 0});
        // One answer, for the end message. replace_all over two rows gets two in the other tests,
        // the first for its question.
        b.messages.answer(MessageButton::Ok);
        b.window->replace_selected();
        QCOMPARE(value_cell(b.wall_1, number)->text(), QString("z"));
        QCOMPARE(value_cell(b.wall_2, number)->text(), QString("y"));
        QCOMPARE(b.paths(), QStringList{"HOLDER"});
        const auto& call = b.messages.calls().last();
        QVERIFY(call.options.icone_critique);
        // The failed row has left the list like the successful one. Its path comes without a
        // reason here, unlike a refused code.
        QCOMPARE(call.options.details.toString(), QString("Réussite : \nMurs\\WALL-01\n\nEchec : \nMurs\\WALL-02"));
    }

    void nothing_happens_for_an_unchanged_or_empty_value()
    {
        Bench b(m_tectora.get());
        b.search("83", "WALL-01");
        // Cleared after the bench is built, so that change_made() below speaks only of the two
        // runs that follow.
        CatalogChangeTestAccess::clear(b.catalog);
        // First the searched value itself, then no value. No answer is queued, since neither run
        // may open a message.
        for (const QString& value : {QString("WALL-01"), QString()}) {
            ui_of(b.window)->lineedit_value->setText(value);
            b.window->replace_all();
        }
        QVERIFY(b.messages.calls().isEmpty());
        QVERIFY(!b.catalog.change_made());
        QCOMPARE(b.paths().size(), 1);
    }

    void replace_all_asks_before_several_rows()
    {
        Bench b(m_tectora.get());
        const QString number = number_of_kind(*m_tectora, code_attr_str);
        b.give(number, "x", {b.wall_1, b.wall_2});
        b.search(number, "x");
        ui_of(b.window)->lineedit_value->setText("z");
        // The answer goes to the question, which comes before the first write. Cancelling it
        // leaves the values, the result rows and the undo list as they were.
        b.messages.answer(MessageButton::Cancel);
        b.window->replace_all();
        QCOMPARE(value_cell(b.wall_1, number)->text(), QString("x"));
        QCOMPARE(b.paths().size(), 2);
        QVERIFY(b.catalog.undo_list.action_dict.isEmpty());
    }

    void list_editor_takes_typed_text_only_for_the_unit()
    {
        Bench b(m_tectora.get());
        QStandardItemModel* units = m_tectora->attributes_dict.value("202").enumeration.get();
        QVERIFY(units && units->rowCount() > 0);
        // The indexes need not follow the row order, so the largest is looked up. A new unit must
        // get the next one: with 7 as the largest, "furlong" gets 8.
        qint64 largest = -1;
        for (int row = 0; row < units->rowCount(); ++row)
            largest = std::max(largest, units->item(row, col_enum_index)->text().toLongLong());
        const int count = units->rowCount();
        b.give("202", units->item(0, col_enum_valeur)->text(), {b.wall_1});
        b.search("202", units->item(0, col_enum_valeur)->text());
        ui_of(b.window)->combo_value->setEditText("furlong");
        // setEditText merely changes the text shown, so the handler that takes over a typed entry
        // is called directly.
        b.window->replace_by_combo_changed();
        QCOMPARE(units->rowCount(), count + 1);
        QCOMPARE(ui_of(b.window)->combo_index->text(), QString::number(largest + 1));
        b.messages.answer(MessageButton::Ok);
        b.window->replace_all();
        QCOMPARE(value_cell(b.wall_1, "202")->text(), QString("furlong"));
        QCOMPARE(index_text(b.wall_1, "202"), QString::number(largest + 1));
        // The list belongs to the shared host, so the added unit is taken out again. The new entry
        // was appended, hence the last row is the one to remove.
        units->removeRow(units->rowCount() - 1);

        // Another list snaps back to an entry and grows by nothing.
        const QString number = number_of_kind(*m_tectora, code_attr_combo_str_edit, true);
        QVERIFY(!number.isEmpty());
        QStandardItemModel* entries = m_tectora->attributes_dict.value(number).enumeration.get();
        const int entry_count = entries->rowCount();
        b.window->attribute_changed(number);
        // Entry 1 and not 0, so that going back to the entry chosen last can be told from falling
        // back to the first one.
        ui_of(b.window)->combo_value->setCurrentIndex(1);
        ui_of(b.window)->combo_value->setEditText("no such entry");
        b.window->replace_by_combo_changed();
        QCOMPARE(entries->rowCount(), entry_count);
        QCOMPARE(ui_of(b.window)->combo_value->currentText(), entries->item(1, col_enum_valeur)->text());
        QCOMPARE(ui_of(b.window)->combo_index->text(), entries->item(1, col_enum_index)->text());
        const QString upper = entries->item(0, col_enum_valeur)->text().toUpper();
        // Typed text is matched to an entry without regard to case, and the capitals must lead
        // from entry 1 to entry 0. An entry with no lower-case letters would prove nothing, so the
        // step is skipped for it.
        if (upper != entries->item(0, col_enum_valeur)->text()) {
            ui_of(b.window)->combo_value->setEditText(upper);
            b.window->replace_by_combo_changed();
            QCOMPARE(ui_of(b.window)->combo_value->currentIndex(), 0);
        }
    }

    void text_class_refills_the_line_editor()
    {
        Bench b(m_tectora.get());
        const QString text_number = number_of_kind(*m_tectora, code_attr_str);
        const QString int_number = number_of_kind(*m_tectora, code_attr_int);
        b.window->attribute_changed(text_number);
        ui_of(b.window)->lineedit_value->setText("mot");
        b.window->attribute_changed(int_number);
        // The window keeps one value per text class. Moving to a whole number shows that class's
        // own value instead of "mot", and moving back brings "mot" up again.
        QCOMPARE(ui_of(b.window)->lineedit_value->text(), QString("1"));
        b.window->attribute_changed(text_number);
        QCOMPARE(ui_of(b.window)->lineedit_value->text(), QString("mot"));
        // replace_by_save returns the class it finds: 0 for text, 1 for a whole number, 2 for a
        // decimal. Blanks around a number are ignored, so " 007 " counts as whole. A comma makes
        // the value text, and so do "inf" and "nan", although Qt's own conversion to double
        // accepts those two.
        for (const auto& [typed, kind] : {std::pair<QString, int>{"", 0}, {" 007 ", 1}, {"2.5", 2}, {"1e3", 2},
                                          {"2,500", 0}, {"inf", 0}, {"nan", 0}}) {
            ui_of(b.window)->lineedit_value->setText(typed);
            QCOMPARE(b.window->replace_by_save(), kind);
        }
        // Saved from " 007 ". The values typed after it are of other classes and leave it alone.
        QCOMPARE(b.window->int_save, 7);
    }

    void settings_round_trip()
    {
        {
            // The inner block closes and destroys this window before the file is read, since
            // closing is what stores the choices.
            Bench b(m_tectora.get());
            b.window->attribute_changed("120");
            ui_of(b.window)->component_bt->setChecked(true);
            ui_of(b.window)->lineedit_value->setText("texte");
            b.window->close();
        }
        const json stored = settings_read(replace_setting_file);
        QCOMPARE(QString::fromStdString(stored["ele_type"].get<std::string>()), QString("Component"));
        QCOMPARE(QString::fromStdString(stored["attribute"].get<std::string>()), QString("120"));
        QCOMPARE(QString::fromStdString(stored["replace_by"].get<std::string>()), QString("texte"));
        QCOMPARE(stored["attributes_list"].size(), size_t(3));

        json datas = stored;
        // Entries that cannot be used are dropped on loading and the rest keep their order: "083"
        // adds no second 83, "abc" is no number, and "123456" and "0" are not taken either.
        datas["attributes_list"] = {"83", "083", "abc", "123456", "0", "207"};
        QVERIFY(settings_save(replace_setting_file, datas));
        Bench b(m_tectora.get());
        QCOMPARE(b.window->get_combo_numbers_list(), QStringList({"83", "207"}));
        QVERIFY(ui_of(b.window)->component_bt->isChecked());
        QCOMPARE(ui_of(b.window)->lineedit_value->text(), QString("texte"));
        // Leaves the file with the Material type and an empty attribute list for the tests that
        // follow.
        datas["attributes_list"] = json::array();
        datas["ele_type"] = "Material";
        QVERIFY(settings_save(replace_setting_file, datas));
    }

    // The date editor's calendar opens on the date of "Remplacer par" in
    // either order; closed without a pick it writes nothing there, nor into
    // replace_setting; a day picked comes in the language's order.
    void calendar_fills_replace_by_only_with_a_pick_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("gestures");
        QTest::addColumn<QString>("after");
        // 14/03/2025 can only be read with the day first, as there is no month 14. Under SK the
        // calendar still has to open on 14 March, and a pick of the 18th is written month first,
        // as 03/18/2025.
        QTest::newRow("SK, Escape") << "SK" << "14/03/2025" << "Escape" << "14/03/2025";
        QTest::newRow("SK, click outside") << "SK" << "14/03/2025" << "click outside" << "14/03/2025";
        QTest::newRow("SK, day clicked") << "SK" << "14/03/2025" << "day 18" << "03/18/2025";
        // The arrow key moves the selected day without picking it, so Escape must still leave the
        // typed text alone.
        QTest::newRow("FR, moved by a key, Escape") << "FR" << "14/03/2025" << "Right, Escape" << "14/03/2025";
        QTest::newRow("FR, empty, Escape") << "FR" << "" << "Escape" << "";
        QTest::newRow("FR, day clicked") << "FR" << "14/03/2025" << "day 18" << "18/03/2025";
    }
    void calendar_fills_replace_by_only_with_a_pick()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, gestures);
        QFETCH(QString, after);
        // Closing the window writes to the settings file, and the language belongs to the shared
        // host. Both are noted here and put back before the final comparison, so a failure there
        // does not disturb later rows.
        const json settings_before = settings_read(replace_setting_file);
        const QString language_before = m_tectora->langue;
        m_tectora->langue = language;
        const QString number = number_of_kind(*m_tectora, code_attr_date);
        QVERIFY(!number.isEmpty());
        {
            Bench b(m_tectora.get());
            b.window->attribute_changed(number);
            QVERIFY(!ui_of(b.window)->calendar_bt->isHidden());
            ui_of(b.window)->lineedit_value->setText(typed);
            QTest::mouseClick(ui_of(b.window)->calendar_bt, Qt::LeftButton);
            WidgetCalendar* popup = b.window->calendar_widget;
            QCOMPARE(QApplication::activePopupWidget(), popup);
            // With an empty field there is no typed date for the calendar to open on, so none is
            // checked.
            if (!typed.isEmpty())
                QCOMPARE(popup->calendar_widget->selectedDate(), QDate(2025, 3, 14));
            QVERIFY(testsupport::calendar_gesture(popup, popup->calendar_widget, popup->today, gestures));
            QVERIFY(!popup->isVisible());
            // Escape or a click outside must close the popup and not pass on to the window beneath
            // it.
            QVERIFY(b.window->isVisible());
            QCOMPARE(ui_of(b.window)->lineedit_value->text(), after);
            b.window->close();
        }
        m_tectora->langue = language_before;
        const json stored = settings_read(replace_setting_file);
        QVERIFY(settings_save(replace_setting_file, settings_before));
        // Closing the window stored the text of the field, so after a cancelled calendar the file
        // holds what was typed and not the date the calendar showed.
        QCOMPARE(QString::fromStdString(stored["replace_by"].get<std::string>()), after);
    }
};

// The class is declared in this source file, so its moc output has to be included after it, which
// the next line does.
QTEST_MAIN(TestReplace)
#include "test_replace.moc"
