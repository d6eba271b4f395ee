// Which buttons of the main window are on for each kind of selection, the
// names the edit buttons take, the paste choice, the move buttons and the
// edit buttons of attribute rows.
#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "app_env.h"
#include "catalog/creation.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "host/tectora_manage.h"
#include "support/form_access.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Puts a real main window on the demo catalog, selects an item, calls the method that sets the
// buttons and compares the names of those that are on with a table. Items are found by a
// depth-first search through column 0, which tests a parent before its children and returns null
// when nothing matches. The Window helper prepares the installation, the settings and the window
// in that order, and a test must check that the window exists before using it. The move buttons
// are tested on hand-made rows without a window, and the test of the waiting commands builds its
// own window because the helper empties their list.
QStandardItem* find_item(QStandardItem* parent, const std::function<bool(QStandardItem*)>& match)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* child = parent->child(row, 0);
        if (!child)
            continue;
        if (match(child))
            return child;
        if (QStandardItem* found = find_item(child, match))
            return found;
    }
    return nullptr;
}

// The cast is not checked at run time, so the item must be known to be of this class. The callers
// make sure of it by testing for Folder first, and && skips this call for other items.
bool holds(const QStandardItem* item, const QString& code)
{
    return static_cast<const MyQstandardItem*>(item)->get_children_type_list().contains(code);
}

// The item of a kind of selection in the demo catalog.
QStandardItem* item_of(QStandardItemModel* model, const QString& kind)
{
    // Starting at the invisible root lets the top-level rows be tested too. Of several matches the
    // first in tree order is returned. An unknown kind, or one the catalog lacks, gives null, so
    // callers have to check the result before they read from it.
    QStandardItem* root = model->invisibleRootItem();
    if (kind == QLatin1String("folder of folders"))
        return find_item(root, [](QStandardItem* i) { return dynamic_cast<Folder*>(i) && holds(i, folder_code); });
    if (kind == QLatin1String("folder of materials"))
        return find_item(root, [](QStandardItem* i) { return dynamic_cast<Folder*>(i) && holds(i, material_code); });
    if (kind == QLatin1String("material"))
        return find_item(root, [](QStandardItem* i) { return dynamic_cast<Material*>(i) != nullptr; });
    if (kind == QLatin1String("component"))
        return find_item(root, [](QStandardItem* i) { return dynamic_cast<Component*>(i) != nullptr; });
    if (kind == QLatin1String("link"))
        return find_item(root, [](QStandardItem* i) { return dynamic_cast<Link*>(i) != nullptr; });
    return nullptr;
}

// The buttons of the state table, by a short name.
QList<QPair<QString, QWidget*>> state_buttons(const Ui_MainWindow* ui)
{
    // These names are the words of the expected strings, which are split at spaces, so a name must
    // not contain one: hence model_add. The up and down buttons are left out because they depend
    // on the neighbouring rows.
    return {{"parameters", ui->parameters_bt}, {"save", ui->save_bt},
            {"update", ui->update_cat_bt},     {"expand", ui->expand_all_bt},
            {"collapse", ui->collapse_all_bt}, {"folder", ui->folder_add_bt},
            {"material", ui->material_add_bt}, {"component", ui->component_add_bt},
            {"link", ui->link_add_bt},         {"attribute", ui->attribute_add_bt},
            {"del", ui->del_bt},               {"cut", ui->cut_bt},
            {"copy", ui->copy_bt},             {"paste", ui->paste_bt},
            {"model", ui->model_bt},           {"model_add", ui->model_add_bt},
            {"library", ui->library_bt},       {"search_line", ui->search_line},
            {"search", ui->search_bt},         {"error_search", ui->search_error_bt},
            {"replace", ui->search_replace_bt}};
}

// Returns the names in table order; tests sort them before comparing. Two halves of a split button
// that disagree add an extra entry, "split:" and the object name. No expected list contains such a
// word, so every comparison made with this function also checks the pairs.
QStringList enabled_buttons(const Ui_MainWindow* ui)
{
    QStringList on;
    for (const auto& button : state_buttons(ui)) {
        if (button.second->isEnabled())
            on.append(button.first);
    }
    // The two parts of a split button always go together.
    const QList<QPair<QPushButton*, QPushButton*>> pairs = {{ui->material_add_bt, ui->material_list_bt},
                                                           {ui->component_add_bt, ui->component_list_bt},
                                                           {ui->link_add_bt, ui->link_list_bt},
                                                           {ui->attribute_add_bt, ui->attribute_list_bt},
                                                           {ui->paste_bt, ui->paste_list_bt}};
    for (const auto& pair : pairs) {
        if (pair.first->isEnabled() != pair.second->isEnabled())
            on.append(QStringLiteral("split:") + pair.first->objectName());
    }
    return on;
}

// The order of the members matters: they are destroyed in reverse, so the window goes while its
// installation still exists.
struct Window {
    apptest::AppEnv env;
    std::unique_ptr<Mainwindow> window;

    Window()
    {
        // A constructor can't fail a Qt test, so an invalid environment leaves the window null.
        // That is why the tests check w.window before they call started() on it.
        if (!env.valid())
            return;
        env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
        window = std::make_unique<Mainwindow>();
        // Every command counts as built: the table is the one of the states.
        window->commands_waiting.clear();
    }
    Hierarchy* tree() const { return ui_of(window)->hierarchy; }
    // Clears first, so that the items of an earlier call don't stay selected. With null nothing is
    // selected at all, which is a case of its own in the table.
    void select(QStandardItem* item) const
    {
        tree()->clearSelection();
        if (item)
            tree()->select_list(QList<QStandardItem*>{item});
    }
};

// Parts of the expected strings, shared by several rows. They have no space at either end, so
// whoever joins them must add one, or two names would run together.
const QString catalog_on = QStringLiteral("parameters save update");
const QString search_on = QStringLiteral("search_line search error_search replace");

}  // namespace

// The slots build their own window or rows, so what one test puts on the clipboard or checks in
// the search can't reach the next.
class TestButtons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void states_data();
    void states();
    void noCatalogAndEmptyCatalog();
    void waitingCommandsStayOff();
    void pasteOffer();
    void attributePasteOffer();
    void moveButtons_data();
    void moveButtons();
    void attributeRows_data();
    void attributeRows();
    void searchWidgets();
};

void TestButtons::states_data()
{
    // An empty selection means that no item is selected, and an empty edit_name skips the check of
    // the button names. The words of the expected string may come in any order.
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("edit_name");
    // With nothing selected a folder can still be added, but there is nothing to delete, cut or
    // copy.
    QTest::newRow("nothing") << "" << catalog_on + " expand collapse folder model library " + search_on << "";
    QTest::newRow("folder of folders") << "folder of folders"
                                       << catalog_on + " expand collapse folder del cut copy model library " + search_on
                                       << "delete_Folder";
    // Differs from the row above by the one word material: what a folder already holds decides
    // whether materials may be added to it.
    QTest::newRow("folder of materials")
        << "folder of materials"
        << catalog_on + " expand collapse folder material del cut copy model library " + search_on << "delete_Folder";
    // A single material or component shows its attributes in the panel: it can become a model.
    QTest::newRow("material") << "material"
                              << catalog_on + " expand collapse material component link attribute del cut copy model "
                                              "model_add library " + search_on
                              << "delete_Material";
    QTest::newRow("component") << "component"
                               << catalog_on + " expand collapse component link attribute del cut copy model model_add "
                                  "library " + search_on
                               << "delete_Component";
    // Compared with a component, a link loses attribute and model_add, but components and links
    // can still be added from it.
    QTest::newRow("link") << "link"
                          << catalog_on + " expand collapse component link del cut copy model library " + search_on
                          << "delete_Link";
}

void TestButtons::states()
{
    QFETCH(QString, selection);
    QFETCH(QString, expected);
    QFETCH(QString, edit_name);
    Window w;
    QVERIFY(w.window && w.window->started());
    QStandardItem* item = selection.isEmpty() ? nullptr : item_of(w.tree()->cat_model(), selection);
    // Null is right just for the empty selection. For a named kind it would mean that the demo
    // catalog lacks it, and the test would check the wrong state without noticing.
    QVERIFY(selection.isEmpty() || item);
    w.select(item);
    // Called directly, so the result doesn't depend on whether the change of selection has already
    // led to an update.
    w.window->buttons_manage();

    QStringList on = enabled_buttons(ui_of(w.window));
    QStringList wanted = expected.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Moving depends on the rows around; it has its own test.
    on.sort();
    wanted.sort();
    QCOMPARE(on, wanted);
    if (!edit_name.isEmpty()) {
        // The edit buttons change their object name with the kind of item selected: for a folder
        // del_bt is delete_Folder and copy_bt is copy_Folder. Code that looks a button up by name
        // has to allow for this.
        QCOMPARE(ui_of(w.window)->del_bt->objectName(), edit_name);
        QCOMPARE(ui_of(w.window)->copy_bt->objectName(), QString(edit_name).replace("delete_", "copy_"));
    }

    // A search on: only the fold, attribute and model buttons follow it; the
    // catalog buttons and the search widgets keep their state.
    ui_of(w.window)->search_bt->setChecked(true);
    w.window->buttons_manage();
    on = enabled_buttons(ui_of(w.window));
    on.sort();
    // One list serves all selections: the folder, material, component, link and library buttons go
    // off whatever is selected. Attribute and model_add come on even for a folder or for nothing.
    QStringList searching = (catalog_on + " expand collapse attribute model model_add " + search_on)
                                .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The edit buttons still need a selected item during a search, so they are added for the rows
    // that have one.
    if (item)
        searching << "del" << "cut" << "copy";
    searching.sort();
    QCOMPARE(on, searching);
}

void TestButtons::noCatalogAndEmptyCatalog()
{
    Window w;
    QVERIFY(w.window && w.window->started());

    // An open catalog without rows.
    const QString folder = w.env.sample() + QStringLiteral("catalogs/");
    // Created and then loaded in two steps, as the window must have it open before its rows can be
    // taken away.
    QVERIFY(w.window->catalog->catalog_create_new(folder, QStringLiteral("Vide"), QString(), QStringLiteral("2025")));
    QVERIFY(w.window->catalog->catalog_load_start(folder + QStringLiteral("Vide.xml")));
    // A new catalog starts with one folder; without it nothing is shown.
    QStandardItemModel* model = w.tree()->cat_model();
    model->removeRows(0, model->rowCount());
    w.window->buttons_manage();
    QStringList on = enabled_buttons(ui_of(w.window));
    on.sort();
    // A catalog without rows can take a folder, but there is nothing to save, update, unfold or
    // search.
    QCOMPARE(on, (QStringList{"folder", "library", "model", "parameters"}));

    // No catalog at all.
    w.window->catalog->catalog_path.clear();
    // The emptied path is what makes the window treat the catalog as closed. The empty list
    // expected below also means that no split button may have one half on.
    w.window->buttons_manage();
    QCOMPARE(enabled_buttons(ui_of(w.window)), QStringList());
}

void TestButtons::waitingCommandsStayOff()
{
    // Set up by hand because the Window helper clears commands_waiting. Here the list stays as the
    // start of the window left it.
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    QStandardItem* material = item_of(ui_of(window)->hierarchy->cat_model(), QStringLiteral("material"));
    ui_of(window)->hierarchy->select_list(QList<QStandardItem*>{material});
    window.buttons_manage();
    // The commands whose windows are not built yet stay off; the tree's are on.
    QStringList on = enabled_buttons(ui_of(window));
    on.sort();
    QCOMPARE(on, (QStringList{"attribute", "collapse", "component", "copy", "cut", "del", "error_search", "expand",
                              "library", "link", "material", "model", "model_add", "parameters", "replace", "save",
                              "search",
                              "search_line", "update"}));
    // The menu button is not in the state table, so it needs a check of its own.
    QVERIFY(ui_of(window)->menu_bt->isEnabled());
}

void TestButtons::pasteOffer()
{
    Window w;
    QVERIFY(w.window && w.window->started());
    CatalogDatas* catalog = w.window->catalog;
    QStandardItem* material = item_of(w.tree()->cat_model(), QStringLiteral("material"));
    QStandardItem* materials_folder = item_of(w.tree()->cat_model(), QStringLiteral("folder of materials"));
    QStandardItem* folders_folder = item_of(w.tree()->cat_model(), QStringLiteral("folder of folders"));

    // Nothing copied yet: no paste, whatever is selected.
    w.select(materials_folder);
    w.window->buttons_manage();
    // The first of several steps with the same window. This folder accepts the paste further down,
    // so the button is off here because of the empty clipboard and not because of the folder.
    QVERIFY(!ui_of(w.window)->paste_bt->isEnabled());

    // The clipboard gets a clone, since a standard item can belong to one parent at a time and the
    // original must stay in the tree. It is filled directly, together with the current kind below,
    // so the test does not depend on the copy command.
    catalog->clipboard_material.append(material->text(), {static_cast<MyQstandardItem*>(material)->clone_creation()});
    catalog->clipboard_current = material_code;

    // A folder holding materials takes it: the paste button is named after the folder.
    w.window->buttons_manage();
    // Returns the code of the kind that a paste would insert at the selection, or an empty string
    // if the selection can't take it. The button state must agree with this answer.
    QCOMPARE(w.window->hierarchie_coller_recherche_type(), material_code);
    QVERIFY(ui_of(w.window)->paste_bt->isEnabled());
    QVERIFY(ui_of(w.window)->paste_list_bt->isEnabled());
    // The button is named after the selected target, not after the copied material. The help code
    // in whatsThis goes with that name.
    QCOMPARE(ui_of(w.window)->paste_bt->objectName(), QStringLiteral("paste_Folder"));
    QCOMPARE(ui_of(w.window)->paste_bt->whatsThis(), QStringLiteral("TQE8769"));

    // A folder holding folders does not.
    w.select(folders_folder);
    w.window->buttons_manage();
    QCOMPARE(w.window->hierarchie_coller_recherche_type(), QString());
    QVERIFY(!ui_of(w.window)->paste_bt->isEnabled());

    // Neither during a search.
    w.select(materials_folder);
    // The selection is back on the folder that accepted the paste above, and the clipboard is
    // unchanged, so the search alone accounts for the button being off.
    ui_of(w.window)->search_error_bt->setChecked(true);
    w.window->buttons_manage();
    QVERIFY(!ui_of(w.window)->paste_bt->isEnabled());
}

void TestButtons::attributePasteOffer()
{
    Window w;
    QVERIFY(w.window && w.window->started());
    CatalogDatas* catalog = w.window->catalog;
    QStandardItem* material = item_of(w.tree()->cat_model(), QStringLiteral("material"));
    QStandardItem* component = item_of(w.tree()->cat_model(), QStringLiteral("component"));
    QStandardItem* link = item_of(w.tree()->cat_model(), QStringLiteral("link"));
    QVERIFY(material && component && link);

    // An attribute row of a material is copied.
    w.select(material);
    QListWidget* panel = ui_of(w.window)->attributes_detail;
    // The first two rows are the code and the description, so a third is needed for the last row
    // to be an attribute that can be copied.
    QVERIFY(panel->count() > 2);
    panel->clearSelection();
    panel->item(panel->count() - 1)->setSelected(true);
    QVERIFY(!catalog->get_attribute_selection_list().isEmpty());
    // Goes through the real copy command, unlike the material test. It reads the rows selected in
    // the panel, so it must run before another item is selected.
    catalog->attribute_copy();
    QCOMPARE(catalog->clipboard_current, attribute_code);
    QVERIFY(catalog->clipboard_attribute.len_datas() > 0);

    // Another element takes it at once, before any click in the panel.
    w.select(component);
    w.window->buttons_manage();
    QCOMPARE(w.window->hierarchie_coller_recherche_type(), attribute_code);
    QVERIFY(ui_of(w.window)->paste_bt->isEnabled());
    QVERIFY(ui_of(w.window)->paste_list_bt->isEnabled());

    // A link never does.
    w.select(link);
    w.window->buttons_manage();
    // The attribute is still on the clipboard and was accepted by the component just before, so
    // the empty answer comes from the link.
    QCOMPARE(w.window->hierarchie_coller_recherche_type(), QString());
    QVERIFY(!ui_of(w.window)->paste_bt->isEnabled());
}

void TestButtons::moveButtons_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("with_other_material");
    // A material with three attribute rows (0-2) and four components (3-6).
    QTest::newRow("first two") << QList<int>{3, 4} << false << true << false;
    QTest::newRow("one in the middle") << QList<int>{5} << true << true << false;
    QTest::newRow("last") << QList<int>{6} << true << false << false;
    // The two answers are independent: row 6 can go up and row 3 can go down, so both are on
    // although neither row can do both.
    QTest::newRow("first and last") << QList<int>{3, 6} << true << true << false;
    // With all four selected no unselected component is left to change places with, so both
    // directions are off.
    QTest::newRow("all of them") << QList<int>{3, 4, 5, 6} << false << false << false;
    QTest::newRow("nothing") << QList<int>{} << false << false << false;
    // All components of one material and the first of another: only the other counts.
    QTest::newRow("all, and another's first") << QList<int>{3, 4, 5, 6} << false << true << true;
}

// Works on two materials built by hand, because the demo catalog can't promise a fixed number of
// attributes and components. The function under test is static and looks at nothing but the items
// it is given.
void TestButtons::moveButtons()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(bool, with_other_material);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    TectoraDatas tectora(QStringLiteral("FR"));
    Creation& creation = install_creation(tectora);

    auto make_material = [&creation](const QString& name) {
        const QList<QStandardItem*> line = creation.material_line(name, QStringLiteral("desc"));
        // The first item of the line is the one in column 0, and that is where child rows belong.
        auto* material = static_cast<MyQstandardItem*>(line.first());
        material->appendRow(creation.attribute_line(QStringLiteral("m²"), QStringLiteral("202")));
        material->appendRow(creation.attribute_line(QStringLiteral("12"), QStringLiteral("209")));
        for (int i = 0; i < 4; ++i)
            material->appendRow(creation.component_line(name + QStringLiteral(".%1").arg(i)));
        return line;
    };
    QStandardItemModel model;
    model.appendRow(make_material(QStringLiteral("A")));
    model.appendRow(make_material(QStringLiteral("B")));
    QStandardItem* a = model.item(0);
    QStandardItem* b = model.item(1);
    // Seven rows: one that material_line() adds itself, the two attributes and the four
    // components. The insertion index 3 is the first row after the attributes, so a component in
    // row 3 is already at the top.
    QCOMPARE(a->rowCount(), 7);
    QCOMPARE(static_cast<MyQstandardItem*>(a)->get_insertion_index(), 3);

    QList<QStandardItem*> items;
    for (int row : rows)
        items.append(a->child(row));
    // Row 3 of B is its first component. With all of A selected, A adds nothing to the result, so
    // the answer is B's alone: not up, but down.
    if (with_other_material)
        items.append(b->child(3));
    const QPair<bool, bool> result = Mainwindow::boutons_monter_descendre(items);
    QCOMPARE(result.first, up);
    QCOMPARE(result.second, down);
}

void TestButtons::attributeRows_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("expected");
    // Rows: 0 code, 1 description, 2 a known attribute, 3 an attribute the definitions lack.
    QTest::newRow("code and description") << QList<int>{0, 1} << "copy";
    QTest::newRow("an attribute") << QList<int>{2} << "delete cut copy";
    QTest::newRow("an unknown attribute") << QList<int>{3} << "delete";
    // The same two rows in both orders, with different results: the row selected first decides.
    // Starting with 3 leaves delete alone, while starting with 2 also allows cut and copy.
    QTest::newRow("unknown first, then known") << QList<int>{3, 2} << "delete";
    QTest::newRow("known first, then unknown") << QList<int>{2, 3} << "delete cut copy";
    QTest::newRow("nothing") << QList<int>{} << "";
}

void TestButtons::attributeRows()
{
    QFETCH(QList<int>, selected);
    QFETCH(QString, expected);
    Window w;
    QVERIFY(w.window && w.window->started());
    w.select(item_of(w.tree()->cat_model(), QStringLiteral("material")));
    QListWidget* panel = ui_of(w.window)->attributes_detail;
    // The rows shown for the selected material are replaced by four with known kinds. The material
    // stays selected in the tree.
    panel->clear();
    const QStringList kinds = {type_code, type_ligne, type_ligne, type_unknown};
    for (const QString& kind : kinds) {
        // Given the panel as parent, the item appends itself and belongs to the panel, so it must
        // not be deleted here.
        auto* row = new QListWidgetItem(panel);
        row->setData(user_data_type, kind);
    }
    panel->clearSelection();
    // Selected one at a time in the order of the table, because that order is part of what is
    // tested.
    for (int row : selected)
        panel->selectionModel()->select(panel->model()->index(row, 0), QItemSelectionModel::Select);

    const AttributeButtons buttons = w.window->bouton_attribut();
    QStringList on;
    // The words are added in a fixed order, so the expected text must read delete, cut, copy.
    if (buttons.delete_on)
        on << "delete";
    if (buttons.cut_on)
        on << "cut";
    if (buttons.copy_on)
        on << "copy";
    QCOMPARE(on.join(' '), expected);

    // bouton_attribut() works out the states and attribut_clic() puts them on the buttons. The
    // name delete_Attribute is expected in all rows, even with nothing selected.
    w.window->attribut_clic();
    QCOMPARE(ui_of(w.window)->del_bt->objectName(), QStringLiteral("delete_Attribute"));
    QCOMPARE(ui_of(w.window)->del_bt->isEnabled(), buttons.delete_on);
    QCOMPARE(ui_of(w.window)->cut_bt->isEnabled(), buttons.cut_on);
    QCOMPARE(ui_of(w.window)->copy_bt->isEnabled(), buttons.copy_on);
    // Nothing in the attribute clipboard: no paste.
    QVERIFY(!ui_of(w.window)->paste_bt->isEnabled());
}

void TestButtons::searchWidgets()
{
    Window w;
    QVERIFY(w.window && w.window->started());
    const Ui_MainWindow* ui = ui_of(w.window);

    // First state: neither search is on, so both can be started and all four widgets are enabled.
    w.window->boutons_recherche();
    QVERIFY(ui->search_line->isEnabled() && ui->search_bt->isEnabled() && ui->search_error_bt->isEnabled()
            && ui->search_replace_bt->isEnabled());

    ui->search_error_bt->setChecked(true);
    // With the error search on, its own button is the one left enabled, so that it can be switched
    // off again.
    w.window->boutons_recherche();
    QVERIFY(!ui->search_line->isEnabled());
    QVERIFY(!ui->search_bt->isEnabled());
    QVERIFY(ui->search_error_bt->isEnabled());
    QVERIFY(!ui->search_replace_bt->isEnabled());

    // The error search has to be unchecked first; the two searches are tested one by one. With the
    // text search on, the line stays enabled so that the text can be changed.
    ui->search_error_bt->setChecked(false);
    ui->search_bt->setChecked(true);
    w.window->boutons_recherche();
    QVERIFY(ui->search_line->isEnabled() && ui->search_bt->isEnabled());
    QVERIFY(!ui->search_error_bt->isEnabled());
    QVERIFY(!ui->search_replace_bt->isEnabled());

    // The text search is still checked here, so it is the argument false that turns the line and
    // the button off, whatever search is on.
    w.window->boutons_recherche(false);
    QVERIFY(!ui->search_line->isEnabled() && !ui->search_bt->isEnabled());
}

QTEST_MAIN(TestButtons)
#include "test_buttons.moc"
