// The action bar driving the main window on a copy of the sample catalog:
// every tree command undone and redone, the file written and read back, the
// add rules and names, and the entries of the two context menus.
#include "app/bar_action.h"
#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "app/number_widget.h"
#include "app_env.h"
#include "attribute_sets/attribute_add_form.h"
#include "attribute_sets/attributes_widget.h"
#include "attribute_sets/order_widget.h"
#include "attributes/attribute_title.h"
#include "attributes/attributes_detail.h"
#include "bar_support.h"
#include "catalog/catalog_rows.h"
#include "catalog/change_access.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/history.h"
#include "catalog/widgets/paste_widget.h"
#include "foundation/main_datas_folders.h"
#include "foundation/widgets/tools_widgets.h"
#include "support/form_access.h"
#include "support/scripted_dialogs.h"
#include "support/widget_parts.h"

#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

using bartest::dump;
using bartest::entries;
using bartest::named;

namespace {

// Runs a real main window on a private copy of the sample catalog and checks what the action bar's
// commands do to the tree, the undo list and the menus. Every test but orderWindowFromPanel builds
// a Window, selects items through select(), then runs a command by its button or by calling the
// bar directly. Results are judged by comparing text dumps of the tree, lists of names or menu
// entries. Settings have to be stored before Mainwindow is constructed, and buttons_manage() runs
// after a selection so that the buttons' states match it. Undo records are counted around a
// command, and that many undo clicks must restore the earlier dump.
struct Window {
    // Declared before the window so that it is destroyed after it: the copied folder and the
    // registry stay in place while Mainwindow shuts down.
    apptest::AppEnv env;
    std::unique_ptr<Mainwindow> window;
    Window()
    {
        // French is set because the tests compare French texts such as "Dossier" and "Ouvrage".
        // The catalog path leads to the copy, so saving in a test leaves the original sample
        // untouched. The constructor cannot report a failure, so tests check valid() and started()
        // first.
        env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
        window = std::make_unique<Mainwindow>();
    }
    Hierarchy* tree() const { return ui_of(window)->hierarchy; }
    QStandardItemModel* model() const { return tree()->cat_model(); }
    ActionBar* bar() const { return window->action_bar; }
    // A null item means "nothing selected" and clears the selection. The buttons are refreshed in
    // both cases, so a test can look at their state right after this call.
    void select(QStandardItem* item) const
    {
        if (item)
            tree()->select_list(QList<QStandardItem*>{item});
        else
            tree()->clearSelection();
        window->buttons_manage();
    }
    // QPushButton::click() does nothing on a disabled button, so the check turns a silent no-op
    // into a failure carrying the button's object name. QVERIFY2 returns from this helper only;
    // the calling test goes on with the failure recorded.
    void click(QPushButton* button) const
    {
        window->buttons_manage();
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        button->click();
    }
};

// Looks at the top-level rows alone, without going deeper, and takes the first folder whose child
// types include folder_code. The result is null when there is none, so the caller has to check it.
QStandardItem* top_folder_of_folders(QStandardItemModel* model)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        auto* folder = dynamic_cast<Folder*>(model->item(row));
        if (folder && folder->get_children_type_list().contains(folder_code))
            return folder;
    }
    return nullptr;
}

}  // namespace

// Qt Test runs a slot once for each row that the slot with the same name plus "_data" supplies.
// Each run builds its own environment and window, so no change to the catalog or the settings
// carries over to the next row.
class TestActionBar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyCommandUndoneRedoneAndSaved();
    void addNames_data();
    void addNames();
    void addRecordsEveryItem();
    void cancelPartWayKeepsTheChange();
    void groupAttributesUndoable();
    void movesWithEdge_data();
    void movesWithEdge();
    void treeMenuEntries_data();
    void treeMenuEntries();
    void pasteChoicesAlike_data();
    void pasteChoicesAlike();
    void pickerAddsToTwoMaterials();
    void pickerOpenedFromEveryPlace();
    void orderWindowFromPanel();
};

// Runs one step, then checks that undo gives back the tree before it and
// redo the tree after it.
#define STEP(label, action)                                                                               \
    do {                                                                                                  \
        const QStringList before = dump(w.model());                                                       \
        const int records = w.window->catalog->undo_list.action_get_list().size();                        \
        action;                                                                                           \
        const QStringList after = dump(w.model());                                                        \
        QVERIFY2(after != before, label);                                                                 \
        const int made = w.window->catalog->undo_list.action_get_list().size() - records;                 \
        QVERIFY2(made >= 1, label);                                                                       \
        for (int i = 0; i < made; ++i)                                                                    \
            ui_of(w.window)->undo_bt->click();                                                               \
        QCOMPARE(dump(w.model()), before);                                                                \
        for (int i = 0; i < made; ++i)                                                                    \
            ui_of(w.window)->redo_bt->click();                                                               \
        QCOMPARE(dump(w.model()), after);                                                                 \
    } while (false)

// The steps build on each other: the folder holds the material, which holds the component and the
// link. STEP ends with the redo, so the next step works on the changed tree. Items are looked up
// by text again after a STEP instead of reusing pointers from before its undo and redo.
void TestActionBar::everyCommandUndoneRedoneAndSaved()
{
    Window w;
    QVERIFY(w.env.valid() && w.window->started());
    testsupport::ScriptedConflicts conflicts;
    QStandardItem* parent_folder = top_folder_of_folders(w.model());
    QVERIFY(parent_folder);
    const QString parent_name = parent_folder->text();

    // A folder inside a folder of folders: the user chooses "child".
    w.select(parent_folder);
    // The answer must be queued before the click, because the question comes up while the click is
    // being handled. The count of one call after the whole STEP also shows that undo and redo do
    // not ask again.
    conflicts.answer(QMessageBox::Yes);
    STEP("folder", w.click(ui_of(w.window)->folder_add_bt));
    QCOMPARE(conflicts.calls().size(), 1);
    QStandardItem* folder = named(w.model(), QStringLiteral("Dossier"));
    QVERIFY(folder);
    QCOMPARE(folder->parent()->text(), parent_name);

    w.select(named(w.model(), QStringLiteral("Dossier")));
    STEP("material", w.click(ui_of(w.window)->material_add_bt));
    QStandardItem* material = named(w.model(), QStringLiteral("Ouvrage"));
    QVERIFY(material);
    QCOMPARE(material->parent()->text(), QStringLiteral("Dossier"));

    w.select(material);
    STEP("component", w.click(ui_of(w.window)->component_add_bt));
    QVERIFY(named(w.model(), QStringLiteral("Composant")));

    w.select(named(w.model(), QStringLiteral("Ouvrage")));
    // Called directly with one title row; its first string, "RM-004", is the text the link shows
    // in the tree, which the checks after the move rely on.
    STEP("link", w.bar()->lien_ajouter_action({{QStringLiteral("RM-004"), QStringLiteral("Lien ajouté")}}));

    // The link went first among the elements; the component moves above it.
    w.select(named(w.model(), QStringLiteral("Composant")));
    STEP("move", w.click(ui_of(w.window)->move_up_bt));
    material = named(w.model(), QStringLiteral("Ouvrage"));
    // The index is where the elements start; the rows before it are not elements. It is read again
    // from the material found after the move, and children are addressed relative to it, so the
    // test does not depend on how many rows come first.
    const int first = static_cast<MyQstandardItem*>(material)->get_insertion_index();
    QCOMPARE(material->child(first)->text(), QStringLiteral("Composant"));
    QCOMPARE(material->child(first + 1)->text(), QStringLiteral("RM-004"));

    w.select(material->child(first + 1));
    STEP("delete", w.click(ui_of(w.window)->del_bt));
    // With the link gone, the rows 0 to first - 1 and the component at row first remain, which
    // makes first + 1 rows.
    QCOMPARE(named(w.model(), QStringLiteral("Ouvrage"))->rowCount(), first + 1);

    // Cut the material and paste it into another folder of materials.
    w.select(named(w.model(), QStringLiteral("Ouvrage")));
    // The cut stands outside STEP, so the dump to return to is taken after it and only the changes
    // made by the paste are undone and redone.
    w.click(ui_of(w.window)->cut_bt);
    // Depth first, the first folder that accepts materials and is not "Dossier", where the
    // material comes from. Without the name test the search could return the source folder and the
    // move would prove nothing.
    QStandardItem* target = bartest::find(w.model()->invisibleRootItem(), [](QStandardItem* i) {
        return dynamic_cast<Folder*>(i) && i->text() != QLatin1String("Dossier")
               && static_cast<Folder*>(i)->get_children_type_list().contains(material_code);
    });
    QVERIFY(target);
    // The name is kept as text before the paste, so the later comparison does not need the
    // target's pointer after undo and redo.
    const QString target_name = target->text();
    w.select(target);
    STEP("cut and paste", w.click(ui_of(w.window)->paste_bt));
    QStandardItem* moved = named(w.model(), QStringLiteral("Ouvrage"));
    QVERIFY(moved);
    QCOMPARE(moved->parent()->text(), target_name);
    QCOMPARE(named(w.model(), QStringLiteral("Dossier"))->rowCount(), 1);  // only its 207 row

    // Saved, then read back as it was.
    const QStringList saved = dump(w.model());
    // Saving has to clear the change mark. The load that follows reads the file just written, so
    // an equal dump shows that names, codes, descriptions and nesting survive the round trip.
    w.click(ui_of(w.window)->save_bt);
    QVERIFY(!w.window->catalog->change_made());
    QVERIFY(w.window->catalog->catalog_load_start(w.env.demo()));
    QCOMPARE(dump(w.model()), saved);
    // No scripted answer is left over, so the single question of the first step was the only one
    // that had been prepared for.
    QCOMPARE(conflicts.pending(), 0);
}

// "text" holds one title per line, as typed by a user, and "separator" divides a line into name
// and description. "existing" lists names put into the holder beforehand; the last two columns are
// what the new items must show, in order.
void TestActionBar::addNames_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("descriptions");
    // The text is blank after trimming, so the test replaces it with two empty titles. Each falls
    // back to the default name "Ouvrage", which is taken, so the numbering goes on with " - 1" and
    // " - 2".
    QTest::newRow("two empty titles after Ouvrage")
        << "Material" << "\n" << "|" << QStringList{"Ouvrage"} << QStringList{"Ouvrage - 1", "Ouvrage - 2"}
        << QStringList{"Ouvrage - 1", "Ouvrage - 2"};
    // Three lines give two materials. "MUR" equals "Mur" apart from case and is dropped; "mur 1"
    // meets the existing "MUR 1", so its own number is raised to give "mur 2" instead of a suffix
    // being added.
    QTest::newRow("case folds, materials once")
        << "Material" << "Mur\nMUR\nmur 1" << "|" << QStringList{"MUR 1"} << QStringList{"Mur", "mur 2"}
        << QStringList{"Mur", "mur 2"};
    // Only the first "|" divides, so the second one stays inside the description "Mur extérieur |
    // enduit". A line starting with the separator has no name: it gets the default "Ouvrage" and
    // keeps "sans titre" as its description.
    QTest::newRow("separator splits at the first")
        << "Material" << "Mur ext | Mur extérieur | enduit\n| sans titre" << "|" << QStringList{}
        << QStringList{"Mur ext", "Ouvrage"} << QStringList{"Mur extérieur | enduit", "sans titre"};
    // An empty separator turns splitting off, so the "|" is plain text and the whole line serves
    // as both name and description.
    QTest::newRow("option off: whole line") << "Material" << "Mur ext | Mur extérieur" << "" << QStringList{}
                                            << QStringList{"Mur ext | Mur extérieur"}
                                            << QStringList{"Mur ext | Mur extérieur"};
    // Unlike materials, a component whose title differs only in case is not dropped. The second
    // one is still made distinct: "VIS" becomes "VIS - 1".
    QTest::newRow("components keep equal titles")
        << "Component" << "Vis\nVIS" << "|" << QStringList{} << QStringList{"Vis", "VIS - 1"}
        << QStringList{"Vis", "VIS - 1"};
    QStringList full;
    // The number is padded to two digits, giving "Mur 01" to "Mur 99". Every two-digit number is
    // then taken, so "mur 01" cannot count upwards and gets the suffix " - 1".
    for (int n = 1; n <= 99; ++n)
        full.append(QStringLiteral("Mur %1").arg(n, 2, 10, QLatin1Char('0')));
    QTest::newRow("numbered range full") << "Material" << "mur 01" << "|" << full << QStringList{"mur 01 - 1"}
                                         << QStringList{"mur 01 - 1"};
}

void TestActionBar::addNames()
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, names);
    QFETCH(QStringList, descriptions);
    Window w;
    QVERIFY(w.env.valid() && w.window->started());
    // A folder of materials, or a material for components, holding the existing names.
    QStandardItem* holder = bartest::find(w.model()->invisibleRootItem(), [&type](QStandardItem* i) {
        return type == QLatin1String("Component") ? dynamic_cast<Material*>(i) != nullptr
                                                  : dynamic_cast<Folder*>(i)
                                                        && static_cast<Folder*>(i)->get_children_type_list().contains(
                                                            material_code);
    });
    // The holder is the first material for components, otherwise the first folder that accepts
    // materials. It is the parent that every name and row check below refers to.
    QVERIFY(holder);
    w.select(holder);
    // The existing names go in one call at a time through the same command, so they pass through
    // the naming rules as well and must not collide among themselves.
    for (const QString& name : existing)
        w.bar()->item_ajouter_action({{name}}, type);
    // The command places items according to the selection, so the holder is selected again in case
    // the earlier additions changed it.
    w.select(holder);
    // Turns the typed text into one row per title, already split and with repeated materials
    // removed where the rules say so. A blank text is overridden just below by two rows with an
    // empty name, the case in which the default name is used.
    QList<QStringList> titles = WidgetNumber::creation_liste(text, separator, type);
    if (text.trimmed().isEmpty())
        titles = {{QString()}, {QString()}};
    const QList<QStandardItem*> added = w.bar()->item_ajouter_action(titles, type);
    QStringList got_names;
    QStringList got_descriptions;
    for (QStandardItem* item : added) {
        got_names.append(item->text());
        got_descriptions.append(static_cast<MyQstandardItem*>(item)->get_description_cell()->text());
    }
    QCOMPARE(got_names, names);
    QCOMPARE(got_descriptions, descriptions);
    // In order, right after the first element position of the holder.
    const int first = static_cast<MyQstandardItem*>(holder)->get_insertion_index();
    // The items must be consecutive: two additions stand at rows first and first + 1, ahead of the
    // names that were there before.
    for (int i = 0; i < added.size(); ++i)
        QCOMPARE(added.at(i)->row(), first + i);
}

void TestActionBar::addRecordsEveryItem()
{
    Window w;
    QVERIFY(w.env.valid() && w.window->started());
    // Nothing selected: folders at the end of the top level, each recorded.
    w.select(nullptr);
    const int rows = w.model()->rowCount();
    // With n rows before the call, the two folders land at rows n and n + 1. Both ask for the
    // default name; the first takes it, so the second becomes "Dossier - 1".
    const QList<QStandardItem*> added =
        w.bar()->item_ajouter_action({{QString()}, {QString()}}, folder_code);
    QCOMPARE(added.size(), 2);
    QCOMPARE(added.at(1)->row(), rows + 1);
    QCOMPARE(added.at(1)->text(), QStringLiteral("Dossier - 1"));
    // One call with two titles makes two records, not one, which is why two undo clicks are needed
    // to get back to the old row count. The figure can be absolute because nothing was done in
    // this window before.
    QCOMPARE(w.window->catalog->undo_list.action_get_list().size(), 2);
    QVERIFY(w.window->catalog->change_made());
    ui_of(w.window)->undo_bt->click();
    ui_of(w.window)->undo_bt->click();
    QCOMPARE(w.model()->rowCount(), rows);
    // Materials and components need a selection.
    w.select(nullptr);
    // The same call that works for folders must be refused here, and the refusal shows as an empty
    // list.
    QVERIFY(w.bar()->item_ajouter_action({{QString()}}, material_code).isEmpty());
}

void TestActionBar::cancelPartWayKeepsTheChange()
{
    Window w;
    QVERIFY(w.env.valid() && w.window->started());
    // An empty folder asks where; the first is answered, the second cancelled.
    w.select(nullptr);
    const QList<QStandardItem*> empties = w.bar()->item_ajouter_action({{"A"}, {"B"}}, folder_code);
    w.tree()->select_list(empties);
    // Resets the change mark, so that change_made() below speaks for the second addition only. The
    // records of A and B stay in the undo list and are part of the final count.
    CatalogChangeTestAccess::clear(w.window->catalog);
    testsupport::ScriptedConflicts conflicts;
    // Answers are used in the order they are queued: Yes for folder A, which puts the new folder
    // inside it, then Cancel for B. Cancelling stops the rest but does not take back what A
    // already received.
    conflicts.answer(QMessageBox::Yes).answer(QMessageBox::Cancel);
    const QList<QStandardItem*> added = w.bar()->item_ajouter_action({{QString()}}, folder_code);
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.first()->parent()->text(), QStringLiteral("A"));
    // One row is what an empty folder has by itself, so nothing was added to B.
    QCOMPARE(named(w.model(), QStringLiteral("B"))->rowCount(), 1);
    QVERIFY(w.window->catalog->change_made());
    // Two records come from creating A and B and one from the folder placed in A: 2 + 1 = 3. The
    // cancelled part leaves no record.
    QCOMPARE(w.window->catalog->undo_list.action_get_list().size(), 3);
}

void TestActionBar::groupAttributesUndoable()
{
    Window w;
    QVERIFY(w.env.valid() && w.window->started());
    auto* material = static_cast<MyQstandardItem*>(
        bartest::find(w.model()->invisibleRootItem(), [](QStandardItem* i) { return dynamic_cast<Material*>(i); }));
    QVERIFY(material);
    w.select(material);
    // The layer group's last member is there already: the others still go
    // into one undoable record.
    w.bar()->attributs_ajouter_action({QStringLiteral("347")});
    // Taken after 347 went in, so undoing the second call must bring back a material that still
    // has 347, not the untouched one.
    const QStringList before = dump(w.model());
    const int records = w.window->catalog->undo_list.action_get_list().size();
    w.bar()->attributs_ajouter_action({"141", "349", "346", "345", "347", "202"});
    const QStringList numbers = material->get_attribute_numbers_list();
    for (const char* number : {"141", "349", "346", "345", "347"})
        QVERIFY(numbers.contains(QLatin1String(number)));
    // Checks the place as well as the presence: 141 has to follow 207 directly instead of being
    // put at the end of the attributes.
    QCOMPARE(numbers.indexOf("141"), numbers.indexOf("207") + 1);
    const int made = w.window->catalog->undo_list.action_get_list().size() - records;
    QVERIFY(made >= 1);
    for (int i = 0; i < made; ++i)
        ui_of(w.window)->undo_bt->click();
    QCOMPARE(dump(w.model()), before);
}

// "selected" holds positions among the four components C0 to C3, counted from the first element
// row. "order" is the expected sequence after one move, and "modifiers" the keys taken as held
// down.
void TestActionBar::movesWithEdge_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("order");
    // C1 changes places with C0, then C3 with C2: C0 C1 C2 C3 becomes C1 C0 C3 C2. Each selected
    // item moves by exactly one row.
    QTest::newRow("up one") << true << 0 << QList<int>{1, 3} << QStringList{"C1", "C0", "C3", "C2"};
    // Both go to the top but keep their order among themselves, so C1 stays ahead of C3 and the
    // unselected C0 and C2 follow.
    QTest::newRow("up, Ctrl: to the top") << true << int(Qt::ControlModifier) << QList<int>{1, 3}
                                          << QStringList{"C1", "C3", "C0", "C2"};
    // Holding both keys does not jump to the edge; the result is the same as with no key.
    QTest::newRow("up, Ctrl+Shift: one row") << true << int(Qt::ControlModifier | Qt::ShiftModifier)
                                             << QList<int>{1, 3} << QStringList{"C1", "C0", "C3", "C2"};
    // C0 cannot go higher, and C1 must not jump over it although it has a row above: a selected
    // block resting at the edge stays as it is.
    QTest::newRow("up, already at the top") << true << 0 << QList<int>{0, 1} << QStringList{"C0", "C1", "C2", "C3"};
    // The mirror case: C2 passes C3 and C0 passes C1, giving C1 C0 C3 C2.
    QTest::newRow("down one") << false << 0 << QList<int>{0, 2} << QStringList{"C1", "C0", "C3", "C2"};
    QTest::newRow("down, Shift: to the bottom") << false << int(Qt::ShiftModifier) << QList<int>{0, 2}
                                                << QStringList{"C1", "C3", "C0", "C2"};
}

void TestActionBar::movesWithEdge()
{
    QFETCH(bool, up);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, order);
    Window w;
    QVERIFY(w.env.valid() && w.window->started());
    QStandardItem* material =
        bartest::find(w.model()->invisibleRootItem(), [](QStandardItem* i) { return dynamic_cast<Material*>(i); });
    w.select(material);
    // A fresh material with four components C0 to C3.
    QStandardItem* fresh = w.bar()->item_ajouter_action({{QStringLiteral("Frais")}}, material_code).value(0);
    // value(0) yields null when nothing was added, so a failed addition stops the test here
    // instead of crashing below.
    QVERIFY(fresh);
    // Counts down because a new component goes in at the first element position and pushes the
    // others down. C3 is added first and C0 last, which leaves C0 to C3 from top to bottom.
    for (int i = 3; i >= 0; --i) {
        w.select(fresh);
        w.bar()->item_ajouter_action({{QStringLiteral("C%1").arg(i)}}, component_code);
    }
    const int first = static_cast<MyQstandardItem*>(fresh)->get_insertion_index();
    QList<QStandardItem*> items;
    for (int i : selected)
        items.append(fresh->child(first + i));
    w.tree()->select_list(items);
    const QStringList before = dump(w.model());
    const int records = w.window->catalog->undo_list.action_get_list().size();
    // The move is called directly with no key pressed, so the window gets the modifiers from this
    // function. It is replaced by an empty one right after the move, so later clicks are not
    // affected.
    w.window->set_modifiers_provider([modifiers]() { return Qt::KeyboardModifiers(modifiers); });
    up ? w.bar()->monter() : w.bar()->descendre();
    w.window->set_modifiers_provider({});
    QStringList got;
    for (int row = first; row < fresh->rowCount(); ++row)
        got.append(fresh->child(row)->text());
    QCOMPARE(got, order);
    // One record per moved item; undoing them all gives the old order back.
    const int made = w.window->catalog->undo_list.action_get_list().size() - records;
    int moved = 0;
    for (int i = 0; i < order.size(); ++i)
        moved += got.at(i) != QStringLiteral("C%1").arg(i) ? 1 : 0;
    // Only zero against non-zero is compared, since items that are merely passed also change
    // position. For "up one", all four positions differ although two items were selected. At the
    // top edge nothing moves, so there must be no record either.
    QCOMPARE(made > 0, moved > 0);
    for (int i = 0; i < made; ++i)
        ui_of(w.window)->undo_bt->click();
    QCOMPARE(dump(w.model()), before);
}

// The blocks shared by the menus are kept as lists and joined in display order. The comparison is
// exact, so an added, missing or reordered entry fails the row.
void TestActionBar::treeMenuEntries_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("copied_folder");
    QTest::addColumn<QStringList>("expected");
    const QStringList display = {"# Affichage", "Afficher / Masquer les descriptions de la hiérarchie", "----",
                                 "Déplier >", "Replier >"};
    const QStringList models = {"# Modèles", "Afficher les modèles"};
    const QStringList library = {"# Bible externe", "Afficher bibliothèque externe"};
    // With no selection, only a folder can be added or pasted at the top level, and the move block
    // is absent.
    QTest::newRow("nothing, folder copied")
        << "" << true
        << display + QStringList{"# Ajouter", "Dossier", "# Édition", "# Coller", "Dossier >"} + models + library;
    QTest::newRow("material") << "material" << false
                              << display
                                     + QStringList{"# Déplacement", "Monter", "Descendre",
                                                   "Déplacer les ouvrages dans un nouveau dossier", "# Ajouter",
                                                   "Ouvrage >", "Composant >", "Lien >", "Attribut >", "# Édition",
                                                   "Supprimer", "Couper", "Copier"}
                                     + models + QStringList{"Enregister attributs actuels comme nouveau modèle"}
                                     + library;
    // Compared with a material, a link offers no material or attribute to add, no moving into a
    // new folder and no saving of its attributes as a model.
    QTest::newRow("link") << "link" << false
                          << display
                                 + QStringList{"# Déplacement", "Monter", "Descendre", "# Ajouter", "Composant >",
                                               "Lien >", "# Édition", "Supprimer", "Couper", "Copier"}
                                 + models + library;
}

void TestActionBar::treeMenuEntries()
{
    QFETCH(QString, selection);
    QFETCH(bool, copied_folder);
    QFETCH(QStringList, expected);
    Window w;
    QVERIFY(w.env.valid() && w.window->started());
    if (copied_folder) {
        w.select(w.model()->item(0));
        w.window->catalog->catalog_copy_action(false);
    }
    QStandardItem* item = nullptr;
    // Takes a material with a sibling after it and more than one row before it, so it stands at
    // neither end of its folder, where moving up or down could be limited.
    if (selection == QLatin1String("material"))
        item = bartest::find(w.model()->invisibleRootItem(), [](QStandardItem* i) {
            return dynamic_cast<Material*>(i) && i->row() > 1 && i->parent()
                   && i->row() + 1 < i->parent()->rowCount();
        });
    else if (selection == QLatin1String("link"))
        item = bartest::find(w.model()->invisibleRootItem(), [](QStandardItem* i) {
            // Requires a row below the link and another element above it; rows before the
            // insertion index are not elements and do not count.
            return dynamic_cast<Link*>(i) && i->row() + 1 < i->parent()->rowCount()
                   && i->row() > static_cast<MyQstandardItem*>(i->parent())->get_insertion_index();
        });
    // An empty selection name is meant to leave the item null, which select() turns into a cleared
    // selection. For the other names, null means that the sample has no fitting item.
    QVERIFY(selection.isEmpty() || item);
    w.select(item);
    CatalogChangeTestAccess::clear(w.window->catalog);
    MyContextMenu* menu = w.bar()->hierarchie_menu_creation();
    QVERIFY(menu);
    QCOMPARE(entries(menu), expected);
    // Mirrored entries carry their button's help id.
    for (QAction* action : menu->actions()) {
        if (action->text() == QLatin1String("Supprimer"))
            QCOMPARE(action->whatsThis(), ui_of(w.window)->del_bt->whatsThis());
    }
}

// The paste popup and the paste entries of the two context menus offer the
// same clipboards; an attribute clipboard without a description goes to no folder.
void TestActionBar::pasteChoicesAlike_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("nothing selected") << "" << QStringList{folder_code};
    QTest::newRow("material") << "material" << QStringList{material_code, attribute_code};
    QTest::newRow("its folder") << "folder" << QStringList{folder_code, material_code};
}

void TestActionBar::pasteChoicesAlike()
{
    QFETCH(QString, selection);
    QFETCH(QStringList, codes);
    Window w;
    QVERIFY(w.env.valid() && w.window->started());
    CatalogDatas* catalog = w.window->catalog;
    QStandardItem* material = bartest::find(w.model()->invisibleRootItem(), [](QStandardItem* i) {
        // The parent must be a folder because the "folder" row selects the material's parent.
        return dynamic_cast<Material*>(i) && dynamic_cast<Folder*>(i->parent());
    });
    QVERIFY(material);
    // The copy command works on the selection, so each item is selected before it is copied.
    // Folder, material and attribute clipboards are all filled before the real selection is made,
    // so differences between the rows come from the selection alone.
    w.select(w.model()->item(0));
    catalog->catalog_copy_action(false);
    w.select(material);
    catalog->catalog_copy_action(false);
    catalog->clipboard_attribute.append("202 -- Unité -- m", catalogtest::attribute_row("202", "m"));

    w.select(selection.isEmpty() ? nullptr : selection == QLatin1String("folder") ? material->parent() : material);

    w.bar()->hierarchie_coller_menu_afficher();
    QStandardItemModel* popup = w.bar()->paste_widget->model_coller;
    QStringList listed;
    // Column 1 of the popup's model holds the type code, which can be compared directly with the
    // expected codes.
    for (int row = 0; row < popup->rowCount(); ++row)
        listed.append(popup->item(row, 1)->text());
    w.bar()->paste_widget->close();
    QCOMPARE(listed, codes);

    QStringList offered;
    MyContextMenu* menu = w.bar()->hierarchie_menu_creation();
    QVERIFY(menu);
    for (QAction* action : menu->actions()) {
        // The prefix "Paste_" is six characters long, so mid(6) leaves the type code. Popup and
        // tree menu can then be checked against the same list, order included.
        if (action->objectName().startsWith(QLatin1String("Paste_")))
            offered.append(action->objectName().mid(6));
    }
    QCOMPARE(offered, codes);

    MyContextMenu* panel_menu = w.bar()->attribut_menu_creation();
    QVERIFY(panel_menu);
    bool attribute_offered = false;
    for (QAction* action : panel_menu->actions())
        attribute_offered = attribute_offered || action->objectName() == QLatin1String("Paste_attribute");
    // The attribute panel's menu offers the attribute clipboard only where the tree's menus would,
    // and then only while the paste button is enabled.
    QCOMPARE(attribute_offered, codes.contains(attribute_code) && ui_of(w.window)->paste_bt->isEnabled());
}

// The picker opened by the action bar adds the chosen attributes, groups
// completed, to every selected material; one choice in the undo list takes
// the whole addition back from both.
void TestActionBar::pickerAddsToTwoMaterials()
{
    Window w;
    QVERIFY(w.env.valid() && w.window->started());
    QList<QStandardItem*> materials;
    // The search serves as a walk over the tree: the function returns false each time, so no match
    // ends it. It collects the first two materials having neither 600 nor 349, so those numbers
    // can only come from the picker later.
    bartest::find(w.model()->invisibleRootItem(), [&materials](QStandardItem* i) {
        auto* material = dynamic_cast<Material*>(i);
        if (material && materials.size() < 2 && !material->get_attribute_numbers_list().contains("600")
            && !material->get_attribute_numbers_list().contains("349"))
            materials.append(i);
        return false;
    });
    QCOMPARE(materials.size(), 2);
    w.tree()->select_list(materials);
    w.window->buttons_manage();
    QVERIFY(ui_of(w.window)->attribute_list_bt->isEnabled());
    w.click(ui_of(w.window)->attribute_add_bt);
    AttributesWidget* picker = w.window->attributes_widget;
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(picker->windowTitle(), QString("Ajouter attribut"));
    QCOMPARE(picker->numbers_current_list.value(0), QString("83"));

    // Two rows: a plain attribute and a layer member.
    QTableView* table = testsupport::part<QTableView>(picker, "attributes_list");
    // Clears whatever the picker preselected, so just the two rows chosen below are added. Select
    // without Clear then lets the second row join the first.
    table->selectionModel()->clear();
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QModelIndex index = table->model()->index(row, col_attr_number);
        if (index.data().toString() == "600" || index.data().toString() == "346")
            table->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    const QStringList before = dump(w.model());
    const int records = w.window->catalog->undo_list.action_get_list().size();
    testsupport::part<QPushButton>(picker, "ok")->click();
    QVERIFY(!picker->isVisible());
    for (QStandardItem* item : materials) {
        const QStringList numbers = static_cast<MyQstandardItem*>(item)->get_attribute_numbers_list();
        // Two numbers were picked but six are expected: choosing 346 brings in the rest of its
        // group, 141, 349, 345 and 347, while 600 comes alone.
        for (const char* number : {"600", "141", "349", "346", "345", "347"})
            QVERIFY2(numbers.contains(QLatin1String(number)), number);
    }
    QVERIFY(w.window->catalog->change_made());
    const int made = w.window->catalog->undo_list.action_get_list().size() - records;
    // Two materials were changed, so fewer than two records would mean that one of them cannot be
    // undone.
    QVERIFY(made >= 2);

    w.bar()->undo_menu();
    QVERIFY(w.bar()->undo_widget->isVisible());
    // Rows count from 0, so the addition's records end at row made - 1; with two records that is
    // row 1. Confirming that row must undo all of them together, which the equal dump shows.
    w.bar()->undo_widget->setCurrentRow(made - 1);
    QTest::keyClick(w.bar()->undo_widget, Qt::Key_Return);
    QCOMPARE(dump(w.model()), before);
}

// The title row's add button, the attribute model menu and the context
// menus' entries open the same picker for the current element.
void TestActionBar::pickerOpenedFromEveryPlace()
{
    Window w;
    QVERIFY(w.env.valid() && w.window->started());
    QStandardItem* material =
        bartest::find(w.model()->invisibleRootItem(), [](QStandardItem* i) { return dynamic_cast<Material*>(i); });
    QVERIFY(material);
    w.select(material);
    AttributesWidget* picker = w.window->attributes_widget;
    QVERIFY(ui_of(w.window)->attribute_add_bt->isEnabled());

    w.window->attributs_ajouter();
    QVERIFY(picker->isVisible());
    // The picker is told what the element already has. 83 is put in front because it is not part
    // of the list the material returns.
    QCOMPARE(picker->numbers_current_list,
             QStringList{"83"} + static_cast<MyQstandardItem*>(material)->get_attribute_numbers_list());
    // Closed after each opening, so the next visibility check speaks for its own entry and not for
    // a window left open.
    picker->close();

    MyContextMenu* model_menu = w.bar()->attributs_menu_creation();
    QCOMPARE(entries(model_menu).mid(0, 2), (QStringList{"# Attribut", "Ajouter un nouvel attribut"}));
    // Entry 0 is the title, as the comparison above has just confirmed, so entry 1 is the one that
    // opens the picker.
    model_menu->actions().at(1)->trigger();
    QVERIFY(picker->isVisible());
    picker->close();

    MyContextMenu* tree_menu = w.bar()->hierarchie_menu_creation();
    QAction* add = nullptr;
    for (QAction* action : tree_menu->actions()) {
        if (action->objectName() == "Add_Attribute")
            add = action;
    }
    // The submenu is checked here because the lines below use it without a further test.
    QVERIFY(add && add->isEnabled() && add->menu());
    QCOMPARE(entries(add->menu()),
             (QStringList{"# Ajouter", "Ajouter un nouvel attribut", "# Modèles", "Ouvrage", "Composant"}));
    add->menu()->actions().at(1)->trigger();
    QVERIFY(picker->isVisible());
    picker->close();

    MyContextMenu* panel_menu = w.bar()->attribut_menu_creation();
    QVERIFY(panel_menu);
    bool found = false;
    for (QAction* action : panel_menu->actions())
        found = found || (action->objectName() == "Add_Attribute" && action->isEnabled());
    QVERIFY(found);
}

// The custom order of the last run is in force from the start; the panel's
// menu entry and the title row's button open the one order window, whose
// save reorders the panel.
void TestActionBar::orderWindowFromPanel()
{
    // Builds the environment itself instead of using Window, which creates the main window at
    // once: the order file has to be in the settings folder before Mainwindow reads it.
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}, {"attributes_order_custom", true}});
    QVERIFY(testsupport::write_file(tqe_settings_path() + "order_config.csv", "83, 207, 202, 120"));
    Mainwindow window;
    QVERIFY(window.started());
    QCOMPARE(window.attributes_order_list, (QStringList{"83", "207", "202", "120"}));
    OrderWidget* order = window.action_bar->order_widget;
    QVERIFY(order);

    QStandardItem* material = bartest::find(ui_of(window)->hierarchy->cat_model()->invisibleRootItem(),
                                            [](QStandardItem* i) { return dynamic_cast<Material*>(i) != nullptr; });
    QVERIFY(material);
    ui_of(window)->hierarchy->select_list(QList<QStandardItem*>{material});
    MyContextMenu* menu = window.action_bar->attribut_menu_creation();
    QVERIFY(menu);
    QAction* entry = menu->findChild<QAction*>(QStringLiteral("order_setting"));
    QVERIFY(entry);
    QVERIFY(entry->isEnabled());
    entry->trigger();
    QVERIFY(order->isVisible());
    QCOMPARE(order->order_rows(), (QStringList{"83", "207", "202", "120"}));
    QVERIFY(order->close());

    QListWidget* panel = ui_of(window)->attributes_detail;
    AttributeTitle* title = nullptr;
    // Most rows need not carry a title, so the loop goes on until a row's widget casts to
    // AttributeTitle. It stops at the first one, and null means that the panel shows none.
    for (int row = 0; row < panel->count() && !title; ++row)
        title = qobject_cast<AttributeTitle*>(panel->itemWidget(panel->item(row)));
    QVERIFY(title);
    QVERIFY(title->order_setting->isEnabled());
    // The same order object was closed above, so its becoming visible again shows that this button
    // opens that window and not a second one.
    title->order_setting->click();
    QVERIFY(order->isVisible());

    // "Ajouter attribut" goes through the picker in the order mode; the
    // models window, which shares the picker's answer, takes nothing.
    auto* add = order->findChild<QPushButton*>(QStringLiteral("order_add"));
    QVERIFY(add && add->isEnabled());
    add->click();
    AttributesWidget* picker = window.attributes_widget;
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(picker->current_mod, QString("Order"));
    QTableView* table = testsupport::part<QTableView>(picker, "attributes_list");
    table->selectionModel()->clear();
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QModelIndex index = table->model()->index(row, col_attr_number);
        if (index.data().toString() == "110")
            table->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Guards the step: if the number were not in the picker's table, pressing OK with nothing
    // selected would prove nothing.
    QVERIFY(table->selectionModel()->hasSelection());
    testsupport::part<QPushButton>(picker, "ok")->click();
    QVERIFY(!picker->isVisible());
    QVERIFY(order->order_rows().contains("110"));

    // Picking a number the table already holds selects its row and adds nothing.
    add->click();
    QVERIFY(picker->isVisible());
    // In order mode the picker is not given the numbers already in use, unlike when it is opened
    // for an element. That is why 202 can be chosen although the order table has it.
    QVERIFY(picker->numbers_current_list.isEmpty());
    table->selectionModel()->clear();
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QModelIndex index = table->model()->index(row, col_attr_number);
        if (index.data().toString() == "202")
            table->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QVERIFY(table->selectionModel()->hasSelection());
    testsupport::part<QPushButton>(picker, "ok")->click();
    QCOMPARE(order->order_rows(), (QStringList{"83", "207", "202", "120", "110"}));
    // 202 is third in 83, 207, 202, 120, 110, so the selected row is 2, counted from 0. The
    // earlier pick of 110 went to the end of the table.
    QCOMPARE(order->order_selected_rows(), QVector<int>{2});
    QVERIFY(order->order_save());
    QVERIFY(!order->isVisible());
    QVERIFY(window.attributes_order_custom);
    // The window's own list must follow the save at once, including the added 110, without a
    // restart.
    QCOMPARE(window.attributes_order_list, (QStringList{"83", "207", "202", "120", "110"}));
}

// Supplies main() with the application object that the widgets need. The moc file is included
// below because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestActionBar)
#include "test_action_bar.moc"
