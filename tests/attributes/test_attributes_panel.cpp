// The panel builder: rows and their order for each kind of selection, the
// editor chosen for each attribute kind, the sort orders, the formula
// editor's follow-up and the attribute-set chooser.
#include "catalog/change_access.h"
#include "panel_bench.h"

#include "attributes/attribute_code.h"
#include "attributes/attribute_lineedit_str.h"
#include "attributes/attribute_title.h"
#include "attributes/choices_widget.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "host/tectora_paths.h"
#include "platform/registry.h"
#include "support/program_home_case.h"
#include "support/test_env.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace attributestest;
using namespace catalogtest;

namespace {

// Murs
//   MUR-01   202 Combo, 5000 text, 120 int, layer 141+349, 99001 unknown, 267 formula
//     MUR-01.1  120, 202
//     link FEN-01
// Fenêtres
//   FEN-01
//   FEN-02 (no 207 row)
struct Tree {
    // Plain pointers to items of the tree that build() fills. Tree frees none of them, so a test
    // keeps its PanelBench alive for as long as it uses them.
    Folder* walls;
    Folder* windows;
    Material* wall;
    Component* block;
    Link* link;
    Material* window_1;
    Material* window_2;
    Component* frame;
};

// Defines the attributes first, then adds the elements that use them. The wall's attributes are
// added out of number order on purpose of the checks: 202, 5000 and 120 come first here, while the
// panel has to show 120, 141, 202, 267, 5000 and 99001.
Tree build(PanelBench& b)
{
    b.define("202", "Unité", code_attr_combo_str_edit);
    b.define("5000", "Remarque", code_attr_str);
    b.define("120", "Quantité", code_attr_int);
    b.define("141", "Calque", code_attr_int);
    b.define("349", "Calque type", code_attr_int);
    b.define("267", "Formule de métré", code_attr_formule_str);
    // Registers a number without a known kind; its row appears as "Unknown" in the panel.
    b.tectora.tectora_attribute_add_unknown("99001");
    Tree t{};
    t.walls = add_folder(b.root(), "Murs", "Gros œuvre");
    t.wall = add_material(t.walls, "MUR-01", "Mur béton");
    add_attribute(t.wall, "202", "m²");
    add_attribute(t.wall, "5000", "note");
    add_attribute(t.wall, "120", "1");
    add_attribute(t.wall, "349", "0");  // before its group's first member
    // 141 and 349 belong to one group and share the single row "Layer:141", although 349 was added
    // first.
    add_attribute(t.wall, "141", "Murs");
    add_attribute(t.wall, "99001", "?");
    add_attribute(t.wall, "267", "@202@");
    add_attribute(t.wall, "5000", "second 5000 row: not shown");
    t.block = add_component(t.wall, "MUR-01.1", "Blocs");
    add_attribute(t.block, "202", "m³");
    add_attribute(t.block, "120", "2");
    t.link = add_link(t.wall, "FEN-01", "Fenêtre");
    t.windows = add_folder(b.root(), "Fenêtres");
    t.window_1 = add_material(t.windows, "FEN-01", "Fenêtre");
    // Created without a description text, yet it still gets a 207 row, unlike FEN-02 below.
    t.frame = add_component(t.window_1, "FEN-01.1");
    // Put together by hand because add_material() also creates the 207 row, and this material must
    // have none. Its attribute is added before appendRow(), which hands the three cells of the row
    // to the folder.
    auto* bare = new Material("FEN-02");
    add_attribute(bare, "120", "3");
    t.windows->appendRow({bare, new Info("", material_code), new Info("83", material_code)});
    t.window_2 = bare;
    return t;
}

}  // namespace

// Checks the panel as a whole: a test fills the tree, calls show() with a selection, which
// rebuilds the panel, and reads the rows back as "kind:number" texts or looks at the widgets
// behind them. Further tests change the sort order through the settings, the panel or the title
// row's buttons and follow it into the hub's state and the next rebuild. Since a rebuild replaces
// the row widgets, the tests that trigger one fetch them again afterwards.
class TestAttributesPanel : public testsupport::ProgramHomeCase {
    Q_OBJECT

private Q_SLOTS:
    // The selection is given by names, because a data slot runs before the tree of its test
    // exists.
    void rows_by_selection_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QStringList>("rows");
        // 83, 207 and the title row, written ":" as it has neither kind nor number, come first;
        // the attributes follow by ascending number. The second 5000 row and member 349 add no
        // rows of their own.
        const QStringList wall_rows{"Code:83", "Ligne:207", ":", "Ligne:120", "Layer:141", "Combo:202",
                                    "Formule:267", "Ligne:5000", "Unknown:99001"};
        QTest::newRow("nothing") << QStringList{} << QStringList{};
        QTest::newRow("one folder") << QStringList{"walls"} << QStringList{"Nom:83", "Ligne:207"};
        // With two folders the 207 row goes and only the 83 row stays.
        QTest::newRow("two folders: icon row") << QStringList{"walls", "windows"} << QStringList{"Nom:83"};
        QTest::newRow("one material") << QStringList{"wall"} << wall_rows;
        QTest::newRow("one component") << QStringList{"block"}
                                       << QStringList{"Code:83", "Ligne:207", ":", "Ligne:120", "Combo:202"};
        QTest::newRow("component without attributes") << QStringList{"frame"}
                                                      << QStringList{"Code:83", "Ligne:207", ":"};
        // FEN-02 has an attribute but no 207 row, and the title row is then left out along with
        // it.
        QTest::newRow("material without 207: no title row") << QStringList{"window_2"}
                                                             << QStringList{"Code:83", "Ligne:120"};
        QTest::newRow("one link") << QStringList{"link"} << QStringList{"Lien:Lien"};
        // Several materials or several components leave the panel empty, in contrast to several
        // folders.
        QTest::newRow("two materials") << QStringList{"wall", "window_1"} << QStringList{};
        QTest::newRow("two components") << QStringList{"block", "frame"} << QStringList{};
    }
    void rows_by_selection()
    {
        QFETCH(QStringList, selection);
        QFETCH(QStringList, rows);
        PanelBench b;
        const Tree t = build(b);
        // Turns the names from the data rows into the items of this run's tree.
        const QMap<QString, QStandardItem*> items{{"walls", t.walls}, {"windows", t.windows}, {"wall", t.wall},
                                                  {"block", t.block}, {"frame", t.frame}, {"link", t.link},
                                                  {"window_1", t.window_1}, {"window_2", t.window_2}};
        QList<QStandardItem*> chosen;
        for (const QString& name : selection)
            chosen.append(items.value(name));
        // Removes a mark that filling the tree may have left, so the check below can only be met
        // by the rebuild.
        CatalogChangeTestAccess::clear(b.catalog);
        b.show(chosen);
        QCOMPARE(b.rows(), rows);
        // Every rebuild marks the catalog changed, an empty one too.
        QVERIFY(b.catalog.change_made());
        // Only attribute rows can be selected.
        for (int row = 0; row < b.panel.count(); ++row) {
            const QString kind = b.panel.item(row)->data(user_data_type).toString();
            const bool selectable = b.panel.item(row)->flags() & Qt::ItemIsSelectable;
            // The title row has an empty kind, which is why the empty text stands among the kinds
            // that cannot be selected.
            QCOMPARE(selectable, !(kind.isEmpty() || kind == type_nom || kind == type_code || kind == type_lien));
        }
    }

    void shown_values_follow_the_cells()
    {
        PanelBench b;
        const Tree t = build(b);
        b.show({t.wall});
        // The indexes follow the wall's row list: 0 is the code, 1 the description, 2 the title, 4
        // the layer group and 8 the unknown attribute.
        const auto* code = qobject_cast<AttributeCode*>(b.editor(0));
        const auto* description = qobject_cast<AttributeLineeditStr*>(b.editor(1));
        const auto* layer = qobject_cast<AttributeStoredValue*>(b.editor(4));
        QVERIFY(code && description && layer);
        QCOMPARE(code->value_attrib->text(), QString("MUR-01"));
        QCOMPARE(description->value_attrib->toPlainText(), QString("Mur béton"));
        // Group members in the group's order, bound by their rows under the element.
        QCOMPARE(layer->shown_value(), QString("Murs | 0"));
        auto* unknown = b.panel.itemWidget(b.panel.item(8));
        QVERIFY(qobject_cast<AttributeUnknown*>(unknown));
        QCOMPARE(unknown->findChild<QLineEdit*>("value_attrib")->text(), QString("?"));
        // The value of an unknown attribute can be read but not edited.
        QVERIFY(!unknown->findChild<QLineEdit*>("value_attrib")->isEnabled());

        // Following the tree as the action bar connects it: a selection change rebuilds the panel.
        connect(b.tree_hub.tree.selectionModel(), &QItemSelectionModel::selectionChanged, &b.panel,
                &AttributesDetail::hierarchie_selection_change);
        // Nothing calls show() here; the new rows come from the selection signal alone.
        QVERIFY(b.tree_hub.tree.select_list(QList<QStandardItem*>{t.walls}, false));
        QCOMPARE(b.rows(), (QStringList{"Nom:83", "Ligne:207"}));
    }

    // The rows fix which rule wins when several apply: an unknown attribute first, then the
    // number, the kind and the name in the combinations listed here.
    void editor_kind_dispatch_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("row");
        // 335 is the texture's number, but an attribute registered as unknown keeps the disabled
        // row.
        QTest::newRow("unknown before texture") << "335" << "Texture" << "Unknown" << "Unknown";
        // Here the number decides: the kind is plain text and would otherwise give a line.
        QTest::newRow("texture") << "335" << "Texture" << code_attr_str << type_texture;
        QTest::newRow("text formula") << "267" << "Formule" << code_attr_formule_str << type_formule;
        // The name begins with Date, but a formula kind goes before the name.
        QTest::newRow("formula named Date") << "3000" << "Date calculée" << code_attr_formule_int << type_formule;
        QTest::newRow("integer list") << "3001" << "Classe" << code_attr_combo_int << type_combo;
        QTest::newRow("editable list") << "3002" << "Lot" << code_attr_combo_str_edit << type_combo;
        QTest::newRow("check mark") << "3003" << "Porteur" << code_attr_chk << type_checkbox;
        QTest::newRow("date") << "3004" << "Livraison" << code_attr_date << type_date;
        // The kind is a plain integer; it is the name that turns the row into a date.
        QTest::newRow("integer named Date") << "3005" << "Date de pose" << code_attr_int << type_date;
        QTest::newRow("text") << "3006" << "Marque" << code_attr_str << type_ligne;
        QTest::newRow("decimal") << "3007" << "Épaisseur" << code_attr_dbl << type_ligne;
        // An empty kind falls through to the plain line, so an attribute still gets an editor.
        QTest::newRow("any other kind") << "3008" << "Autre" << "" << type_ligne;
        QTest::newRow("layer group") << "141" << "Calque" << code_attr_int << type_layer;
        QTest::newRow("filling group") << "118" << "Remplissage" << code_attr_int << type_fill;
        // The kind would give a list, but the number 231 belongs to a group, and the group's row
        // comes first.
        QTest::newRow("room group") << "231" << "Pièce" << code_attr_combo_str_edit << type_room;
    }
    void editor_kind_dispatch()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, row);
        PanelBench b;
        if (kind == "Unknown")
            b.tectora.tectora_attribute_add_unknown(number);
        else
            b.define(number, name, kind);
        Material* material = add_material(b.root(), "M", "d");
        add_attribute(material, number, "v");
        Component* component = add_component(material, "C", "d");
        add_attribute(component, number, "v");
        // Materials and components must pick the same editor for the same attribute.
        for (QStandardItem* element : QList<QStandardItem*>{material, component}) {
            b.show({element});
            QCOMPARE(b.rows(), (QStringList{"Code:83", "Ligne:207", ":", row + ':' + number}));
        }
    }

    // order is 0 for ascending and 1 for descending; column is 0 for the number and 1 for the
    // name. Compared as text, 1000 would come before 141 and 999 would end up last, so the first
    // row also proves the integer comparison.
    void sort_orders_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("custom");
        QTest::addColumn<QStringList>("numbers");
        // Names: 1001 Aire, 1000 Aire, 999 zone, 5000 Épaisseur, 141 Calque.
        QTest::newRow("number ascending, as integers") << 0 << 0 << QStringList{}
                                                       << QStringList{"141", "999", "1000", "1001", "5000"};
        QTest::newRow("number descending") << 1 << 0 << QStringList{}
                                           << QStringList{"5000", "1001", "1000", "999", "141"};
        // By character code the capitals A and C come before the small z, and É comes after z:
        // Aire, Aire, Calque, zone, Épaisseur. The two Aire keep their tree order, 1001 before
        // 1000.
        QTest::newRow("name ascending, by character code, ties in tree order")
            << 0 << 1 << QStringList{} << QStringList{"1001", "1000", "141", "999", "5000"};
        // Not the mirror image of the ascending list: 1001 still stands before 1000, so equal
        // names are not swapped when the direction turns.
        QTest::newRow("name descending, ties in tree order")
            << 1 << 1 << QStringList{} << QStringList{"5000", "999", "141", "1001", "1000"};
        // 5000 and 141 lead as listed and 999, 1000, 1001 follow ascending. Naming 83 and 207
        // changes nothing, since they already stand above the title.
        QTest::newRow("custom first, the rest sorted") << 0 << 0 << QStringList{"83", "207", "5000", "141"}
                                                       << QStringList{"5000", "141", "999", "1000", "1001"};
        // The group's row goes by its first member 141, so 349 in the list does not pull it up.
        // 1000 leads, and 141 lands at the end of the descending rest.
        QTest::newRow("a group named by another member sorts normally")
            << 1 << 0 << QStringList{"349", "1000"} << QStringList{"1000", "5000", "1001", "999", "141"};
    }
    void sort_orders()
    {
        QFETCH(int, order);
        QFETCH(int, column);
        QFETCH(QStringList, custom);
        QFETCH(QStringList, numbers);
        PanelBench b;
        b.define("1001", "Aire", code_attr_int);
        b.define("1000", "Aire", code_attr_int);
        b.define("999", "zone", code_attr_int);
        b.define("5000", "Épaisseur", code_attr_int);
        b.define("141", "Calque", code_attr_int);
        b.define("349", "Calque type", code_attr_int);
        Material* material = add_material(b.root(), "M", "d");
        // 1001 is added before 1000, and 349 before 141, so that tree order and number order can
        // be told apart.
        for (const char* number : {"5000", "1001", "349", "999", "1000", "141"})
            add_attribute(material, number, "1");
        // The custom flag is set only when the row brings a list; order and column still rule
        // whatever the list leaves out.
        b.hub.set_attributes_order_state({order, column, !custom.isEmpty(), custom});
        b.show({material});
        // The empty text is the number of the title row.
        QStringList expected{"83", "207", ""};
        expected += numbers;
        QStringList shown;
        for (const QString& row : b.rows())
            shown.append(row.section(':', 1));
        QCOMPARE(shown, expected);
    }

    // other is written to the settings file; the last four columns are the state expected in the
    // hub after the custom order was asked for.
    void custom_order_load_data()
    {
        QTest::addColumn<int>("other");
        QTest::addColumn<QByteArray>("csv");  // "-": no file
        QTest::addColumn<bool>("custom");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("list");
        // The blanks after the commas must not become part of the numbers. The value 1 gives order
        // 1, column 0, so unlisted attributes follow by descending number.
        QTest::newRow("number descending for the rest") << 1 << QByteArray("83, 207, 5000, 141") << true << 1 << 0
                                                        << QStringList{"83", "207", "5000", "141"};
        QTest::newRow("no file: the default list") << 3 << QByteArray("-") << true << 1 << 1 << order_config_datas;
        // Without a comma the text is not taken as a list: the custom flag comes back false, the
        // list is empty, and order and column are the 0, 0 passed in the call.
        QTest::newRow("no comma: falls back to the call") << 2 << QByteArray("5000") << false << 0 << 0
                                                          << QStringList{};
    }
    void custom_order_load()
    {
        QFETCH(int, other);
        QFETCH(QByteArray, csv);
        QFETCH(bool, custom);
        QFETCH(int, order);
        QFETCH(int, column);
        QFETCH(QStringList, list);
        const QString csv_path = tqe_settings_path() + "order_config.csv";
        // Removed first, so that a file left by an earlier case cannot stand in for the missing
        // one.
        QFile::remove(csv_path);
        if (csv != "-")
            QVERIFY(testsupport::write_file(csv_path, csv));
        // The present settings are read and only one key is changed, which keeps the other keys as
        // they were.
        nlohmann::ordered_json config = settings_read(order_setting_file);
        config["other"] = other;
        QVERIFY(settings_save(order_setting_file, config));

        PanelBench b;
        Material* material = add_material(b.root(), "M", "d");
        b.show({material});
        // The final true asks for the custom order; whether it was granted shows in the state read
        // next.
        b.panel.attributes_order_changed(0, 0, true);
        const AttributesOrderState state = b.hub.attributes_order_state();
        QCOMPARE(state.attributes_order_custom, custom);
        QCOMPARE(state.attributes_order, order);
        QCOMPARE(state.attributes_order_col, column);
        QCOMPARE(state.attributes_order_list, list);
        // The new title row presses the button of the state.
        auto* title = qobject_cast<AttributeTitle*>(b.panel.itemWidget(b.panel.item(2)));
        QVERIFY(title);
        // A refused custom order ends at 0, 0, and for that the ascending number button is down.
        QCOMPARE(title->buttonGroup->checkedButton()->objectName(),
                 custom ? QString("order_custom") : QString("order_19"));
        // Cleans up the file so the next run starts without a list.
        QFile::remove(csv_path);
    }

    void title_row_buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("column");
        QTest::newRow("9-1") << "order_91" << 1 << 0;
        QTest::newRow("A-Z") << "order_az" << 0 << 1;
        QTest::newRow("Z-A") << "order_za" << 1 << 1;
        // Clicking the button that is already down must still rebuild the panel; the test waits
        // for the change mark in this case too.
        QTest::newRow("1-9, already down") << "order_19" << 0 << 0;
    }
    void title_row_buttons()
    {
        QFETCH(QString, button);
        QFETCH(int, order);
        QFETCH(int, column);
        PanelBench b;
        Material* material = add_material(b.root(), "M", "d");
        b.show({material});
        auto* title = qobject_cast<AttributeTitle*>(b.panel.itemWidget(b.panel.item(2)));
        QVERIFY(title);
        QCOMPARE(title->buttonGroup->checkedButton(), title->order_19);
        // Cleared after show(), whose own rebuild has already marked the catalog.
        CatalogChangeTestAccess::clear(b.catalog);
        title->findChild<QPushButton*>(button)->click();
        // The mark is waited for, because the rebuild may come only after click() has returned.
        QTRY_VERIFY(b.catalog.change_made());
        QCOMPARE(b.hub.attributes_order_state().attributes_order, order);
        QCOMPARE(b.hub.attributes_order_state().attributes_order_col, column);
        // The rebuild makes a new title row, so the old pointer must not be used beyond this
        // point.
        auto* rebuilt = qobject_cast<AttributeTitle*>(b.panel.itemWidget(b.panel.item(2)));
        QVERIFY(rebuilt);
        QCOMPARE(rebuilt->buttonGroup->checkedButton()->objectName(), button);

        rebuilt->attribute_add_bt->click();
        rebuilt->order_setting->click();
        // The counters start at zero in this bench, and the two clicks together must raise each of
        // them exactly once.
        QCOMPARE(b.hub.picker_opens, 1);
        QCOMPARE(b.hub.formula_widget_closes, 1);
        QCOMPARE(b.hub.order_windows, 1);
    }

    void title_row_pressed_button_data()
    {
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("custom with a list") << true << QStringList{"83"} << 1 << 1 << "order_custom";
        // The flag alone is not enough: with an empty list the button follows order 1, column 1.
        QTest::newRow("custom without list: stored order") << true << QStringList{} << 1 << 1 << "order_za";
        QTest::newRow("9-1") << false << QStringList{} << 1 << 0 << "order_91";
        QTest::newRow("A-Z") << false << QStringList{} << 0 << 1 << "order_az";
        // 2 and 7 match no button, and one of them still has to be down, so the ascending number
        // button serves as the default.
        QTest::newRow("anything else") << false << QStringList{} << 2 << 7 << "order_19";
    }
    void title_row_pressed_button()
    {
        QFETCH(bool, custom);
        QFETCH(QStringList, list);
        QFETCH(int, order);
        QFETCH(int, column);
        QFETCH(QString, pressed);
        // The row is built on its own, without a panel or a hub, from the state alone.
        AttributeTitle title({order, column, custom, list}, "Attributs additionnels");
        QCOMPARE(title.buttonGroup->checkedButton()->objectName(), pressed);
        QCOMPARE(title.title->text(), QString("Attributs additionnels"));
    }

    // closes is the number of times the hub is asked to close the formula editor while it is open
    // on 267.
    void formula_editor_follows_or_closes_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("closes");
        QTest::newRow("nothing") << "" << 1;
        QTest::newRow("folder") << "walls" << 1;
        QTest::newRow("link") << "link" << 1;
        QTest::newRow("several materials") << "wall+window_1" << 1;
        QTest::newRow("material without 267") << "window_1" << 1;
        // The row shown for 267 cannot take the editor over yet.
        QTest::newRow("material with 267") << "wall" << 1;
    }
    void formula_editor_follows_or_closes()
    {
        QFETCH(QString, selection);
        QFETCH(int, closes);
        PanelBench b;
        const Tree t = build(b);
        const QMap<QString, QStandardItem*> items{
            {"walls", t.walls}, {"link", t.link}, {"wall", t.wall}, {"window_1", t.window_1}};
        QList<QStandardItem*> chosen;
        // Qt::SkipEmptyParts makes the empty selection an empty list; otherwise it would hold one
        // empty name, and with it a null item.
        for (const QString& name : selection.split('+', Qt::SkipEmptyParts))
            chosen.append(items.value(name));
        // Marks the editor as open on attribute 267 before the panel is rebuilt.
        b.hub.formula_open = "267";
        b.show(chosen);
        QCOMPARE(b.hub.formula_closes, closes);
        // A closed editor is left alone.
        b.show(chosen);
        // The same selection is shown again, and the count must not move, since the first rebuild
        // already closed the editor.
        QCOMPARE(b.hub.formula_closes, closes);
    }

    // Covers the chooser being dismissed: the question comes once, and a later rebuild does not
    // repeat it.
    void attribute_set_chooser_comes_once()
    {
        PanelBench b;
        b.define("18358", "Modèle", code_attr_str);
        Material* material = add_material(b.root(), "M", "d");
        add_attribute(material, "18358", "");
        // The material has an empty 18358 and two sets are on offer, which is when the chooser
        // comes up.
        b.tectora.tectora_18358_dict = OrderedTable<QStringList>{{"Bâtiment", {"a"}}, {"Voirie", {"b"}}};
        QSignalSpy answers(b.panel.choices_widget, &ChoicesWidget::save_modif_choice);
        // Scheduled ahead of show(), which does not return until the chooser is answered; the
        // timer fires while it waits and presses the button.
        QTimer::singleShot(0, [&b] { b.panel.choices_widget->quit->click(); });
        b.show({material});
        QCOMPARE(answers.size(), 1);
        // Leaving without a choice answers with an empty text.
        QCOMPARE(answers.first().at(0).toString(), QString());
        // Emptying the table is what keeps the second show() from asking again.
        QVERIFY(b.tectora.tectora_18358_dict.isEmpty());
        QCOMPARE(b.rows().last(), QString("Ligne:18358"));
        b.show({material});
        QCOMPARE(answers.size(), 1);
    }

    // The chosen set's name becomes part of a path, "/std/Xml/" + "AttrSet/" + name + "/". A name
    // that holds a separator or steps to a parent folder must leave the path at its previous value
    // "/user/".
    void attribute_set_choice_names_a_folder_only_when_plain_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain name") << "Bâtiment" << "/std/Xml/AttrSet/Bâtiment/";
        QTest::newRow("parent folder") << "../../etc" << "/user/";
        QTest::newRow("separator") << "a/b" << "/user/";
        // In the source "a\\b" is the three characters a, backslash and b, so the other separator
        // is covered as well.
        QTest::newRow("backslash") << "a\\b" << "/user/";
    }
    void attribute_set_choice_names_a_folder_only_when_plain()
    {
        QFETCH(QString, set);
        QFETCH(QString, folder);
        PanelBench b;
        b.define("18358", "Modèle", code_attr_str);
        auto paths = std::make_shared<TectoraPaths>("2025", "2025", "none");
        paths->std_xml_path = "/std/Xml/";
        b.tectora.tectora_paths = paths;
        // A recognisable starting value, which shows whether the choice changed the path or left
        // it alone.
        b.tectora.user_attributes_xml_path = "/user/";
        Material* material = add_material(b.root(), "M", "d");
        add_attribute(material, "18358", "");
        QStringList names;
        for (int i = 0; i < 31; ++i)
            names.append(QString("Attribut %1").arg(i));
        // The set under test is the second entry, so the handler below has to select row 1 and
        // cannot pass on a default first row.
        b.tectora.tectora_18358_dict = OrderedTable<QStringList>{{"Autre", {"x"}}, {set, names}};
        // The capture by reference holds because the handler runs inside show(), while b still
        // exists.
        QTimer::singleShot(0, [&b] {
            QTableView* table = b.panel.choices_widget->choices_table;
            table->selectRow(1);
            b.panel.choices_widget->ok->click();
        });
        b.show({material});
        QCOMPARE(b.tectora.user_attributes_xml_path, folder);
        // The choice makes 18358 a list over the set's names.
        QCOMPARE(b.rows().last(), QString("Combo:18358"));
        // The list model must offer all 31 names of the set, one row for each.
        QCOMPARE(b.tectora.model_18358->rowCount(), 31);
    }
};

// Supplies main() and the QApplication that the panel's widgets and the timers' event loop depend
// on.
QTEST_MAIN(TestAttributesPanel)
#include "test_attributes_panel.moc"
