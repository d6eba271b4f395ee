// The catalog tree's filter proxies as a model: consistent signals and
// indexes through searches and edits of the model (checked by Qt's model
// tester), and what the tree shows, keeps open and keeps selected after each
// kind of edit, at rest and during each kind of search.
#include "catalog/catalog_rows.h"

#include "catalog/widgets/hierarchy.h"
#include "foundation/tools_message.h"
#include "resources/resources_init.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace catalogtest;

namespace {

// root
//   Murs
//     Béton
//       MUR01 (207 "Mur béton", C1 with 202 "m³", link to MUR02)
//       MUR02 (C2)
//   Sols
//     SOL01 (202 "m²")
QStandardItemModel* catalog_model()
{
    // The link below MUR01 bears the same text as the material MUR02. That is why MUR02 appears
    // twice in the lists of shown names: first the link, then the material.
    QStandardItemModel* model = new_catalog_model();
    QStandardItem* root = model->invisibleRootItem();
    Folder* murs = add_folder(root, "Murs");
    Folder* beton = add_folder(murs, "Béton");
    Material* mur01 = add_material(beton, "MUR01", "Mur béton");
    Component* c1 = add_component(mur01, "C1");
    add_attribute(c1, "202", "m³");
    add_link(mur01, "MUR02");
    Material* mur02 = add_material(beton, "MUR02");
    add_component(mur02, "C2");
    Folder* sols = add_folder(root, "Sols");
    Material* sol01 = add_material(sols, "SOL01");
    add_attribute(sol01, "202", "m²");
    return model;
}

// Attribute rows are not among these kinds, so a search limited by this pattern shows the element
// that owns a match, not the attribute cell.
const QString all_kinds = QStringLiteral("^(Folder|Material|Component|Link)$");

// The names of the view rows with rows below that are open, in view order.
QStringList expanded_names(const Hierarchy& view, const QModelIndex& parent = QModelIndex())
{
    QStringList names;
    const QAbstractItemModel* model = view.model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        // The walk uses the view's own model, so rows hidden by the filters do not count as
        // children. It also goes down into closed rows, so an open row below a closed one is still
        // listed.
        const QModelIndex index = model->index(row, 0, parent);
        if (model->rowCount(index) > 0 && view.isExpanded(index))
            names.append(index.data().toString());
        names += expanded_names(view, index);
    }
    return names;
}

// A row of three cells for a bare element with no rows below (and so no columns yet).
QList<QStandardItem*> bare_row(QStandardItem* element, const QString& code)
{
    // The element goes into the first column, and the two other cells carry the same code as it
    // does.
    return {element, new Info(QString(), code), new Info(attribute_default_base, code)};
}

// The edits of the table below, on the model as the program's commands make them.
void apply_change(QStandardItemModel* model, const QString& change)
{
    QStandardItem* beton = find_named(model, "Béton");
    if (change == "insert MUR03") {
        add_material(beton, "MUR03");
    } else if (change == "insert X between") {
        auto* material = new Material("X");
        // Row 2 is the place just before the material MUR02: in the expected lists X stands
        // between MUR01 and MUR02, as Béton's first row is not one of its materials.
        beton->insertRow(2, bare_row(material, material_code));
    } else if (change == "remove MUR01") {
        beton->removeRow(find_named(model, "MUR01")->row());
    } else if (change == "MUR02 to MUR2B") {
        // The link below MUR01 keeps its text: only the material is renamed, so the table still
        // expects one MUR02 afterwards.
        find_named(model, "MUR02")->setText("MUR2B");
    } else if (change == "MUR02 to ZZ") {
        find_named(model, "MUR02")->setText("ZZ");
    } else if (change == "SOL01 to MUR0S") {
        find_named(model, "SOL01")->setText("MUR0S");
    } else if (change == "m² to m3") {
        // The cell at row 1 is the value of attribute 202. Its number stays the same, which the
        // number search relies on.
        find_named(model, "SOL01")->child(1, 0)->setText("m3");
    } else if (change == "component below SOL01") {
        add_component(find_named(model, "SOL01"), "SOL-C");
    } else if (change == "202 below C2") {
        find_named(model, "C2")->appendRow(attribute_row("202", "m2"));
    } else if (change == "error in C2") {
        QStandardItem* c2 = find_named(model, "C2");
        // Any text that is not blank under this role counts as an error, and the cell's own text
        // is untouched.
        c2->child(0, 0)->setData(QStringLiteral("- Parenthèse manquante"), user_formule_ok);
    } else if (change == "MUR01 taken and put back") {
        // How undo restores a removed row: the same cells back in place.
        const int row = find_named(model, "MUR01")->row();
        // takeRow() removes the row without deleting its cells, and insertRow() hands the same
        // objects back to the model. Pointers to them stay valid, but the view sees a removal
        // followed by an insertion.
        const QList<QStandardItem*> cells = beton->takeRow(row);
        beton->insertRow(row, cells);
    } else {
        // An unknown name fails the test, so a misspelt change cannot pass as an edit without
        // effect.
        QFAIL(qPrintable("unknown change " + change));
    }
}

}  // namespace

// One test drives both proxies through a long chain of edits under Qt's model tester, one changes
// the type pattern back and forth, and the table test starts from a fresh view for each single
// edit and compares rows, open rows and selection.
class TestHierarchyFilter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }
    void init()
    {
        // Messages are answered with Ok straight away, so none can open a box and wait for a user.
        // cleanup() takes this presenter out again.
        set_message_presenter([](const QString&, const QString&, const MessageOptions&, bool*) {
            return MessageButton::Ok;
        });
    }
    void cleanup() { set_message_presenter({}); }

    // Qt's model tester checks every signal and index of both proxies while
    // the tree is searched, edited and cleared.
    void proxies_stay_consistent()
    {
        Hierarchy view;
        QStandardItemModel* model = catalog_model();
        view.loading_model(model);
        // In Fatal mode the run stops at the first inconsistent signal or index, at the edit that
        // caused it. The testers are declared after the view and so go before its proxies do.
        QAbstractItemModelTester first(view.cat_filter_1(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester second(view.cat_filter_2(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The names at rest serve as reference: the edits up to the next comparison must cancel
        // each other out.
        const QString rest = visible_names(view);
        QStandardItem* beton = find_named(model, "Béton");

        // Edits at rest.
        add_material(beton, "MUR03");
        // This row goes in first place and moves the others down, whereas the rename and removals
        // below strike rows at other places.
        beton->insertRow(0, bare_row(new Material("MUR00"), material_code));
        // A first row gives its parent columns, announced below the row shown.
        QSignalSpy columns(view.cat_filter_2(), &QAbstractItemModel::columnsInserted);
        add_component(find_named(model, "MUR00"), "C0");
        QCOMPARE(columns.size(), 1);
        // The first argument of the signal is the parent index in the second proxy. Mapped back,
        // it must be MUR00 itself, and a last column of 2 means three columns.
        QCOMPARE(view.get_qs_by_qm(columns.first().at(0).toModelIndex()), find_named(model, "MUR00"));
        QCOMPARE(columns.first().at(2).toInt(), 2);
        find_named(model, "MUR03")->setText("MUR3B");
        beton->removeRow(find_named(model, "MUR3B")->row());
        beton->removeRow(find_named(model, "MUR00")->row());
        QCOMPARE(visible_names(view), rest);

        // Edits during a search, the tree open as a search leaves it.
        QVERIFY(view.search_text("mur0", 0, "", all_kinds));
        // Letter case does not matter, and folders stay as the way to their matches. C1 and C2 do
        // not match and are hidden although their parents do.
        QCOMPARE(visible_names(view), QStringLiteral("Murs,Béton,MUR01,MUR02,MUR02"));
        find_named(model, "SOL01")->setText("MUR0S");     // a row to match: its folder comes with it
        find_named(model, "MUR02")->setText("ZZ");        // unmatched: the link to MUR02 stays
        find_named(model, "C1")->setText("C1-MUR0");      // a match below a shown row
        add_component(find_named(model, "ZZ"), "MUR0C");  // a shown child for a hidden row
        // The row is asked for again because earlier edits may have moved it, and takeRow() works
        // on the row number.
        const int row = find_named(model, "MUR01")->row();
        const QList<QStandardItem*> cells = beton->takeRow(row);
        beton->insertRow(row, cells);
        // Sols was brought in by the rename above, so a shown branch is removed here, not a hidden
        // one.
        model->invisibleRootItem()->removeRow(find_named(model, "Sols")->row());
        // Work put off to the event loop is done before the names are read.
        QCoreApplication::processEvents();
        // MUR02 is the link, still matching by its own text. ZZ does not match and is there only
        // for MUR0C, while its other component C2 stays hidden.
        QCOMPARE(visible_names(view), QStringLiteral("Murs,Béton,MUR01,C1-MUR0,MUR02,ZZ,MUR0C"));

        // A longer text, a number search, a type filter, a formula error search, then clear.
        QVERIFY(view.search_text("mur0c", 0, "", all_kinds));
        // "C1-MUR0" does not contain "mur0c", so MUR01 and all below it drop out.
        QCOMPARE(visible_names(view), QStringLiteral("Murs,Béton,ZZ,MUR0C"));
        QVERIFY(view.search_text("202", 2, "", all_kinds, 1));
        find_named(model, "C1-MUR0")->appendRow(attribute_row("202", "m²"));
        // The number search works in the first proxy and this pattern in the second, so both
        // apply. MUR01 stays because C1-MUR0 below it has the number 202, though the component is
        // itself of a hidden kind. ZZ has no such number below it.
        view.cat_filter_2()->setFilterRegularExpression(QRegularExpression("^(Folder|Material)$"));
        QCOMPARE(visible_names(view), QStringLiteral("Murs,Béton,MUR01"));
        QVERIFY(view.search_clear());
        find_named(model, "C1-MUR0")->child(1, 0)->setData(QStringLiteral("- erreur"), user_formule_ok);
        view.cat_filter_1()->setFilterRole(user_formule_ok);
        // The first proxy now reads the error mark instead of the element code. The pattern asks
        // for at least one character that is not a space, so an empty mark does not match.
        view.cat_filter_1()->setFilterRegularExpression(QRegularExpression("^.*\\S+.*$"));
        // The second proxy has no type pattern here, so the faulty cell "m³" is shown too. The
        // table test sets all_kinds and gets the same rows without it.
        QCOMPARE(visible_names(view), QStringLiteral("Murs,Béton,MUR01,C1-MUR0,m³"));
        find_named(model, "C1-MUR0")->child(1, 0)->setData(QString(), user_formule_ok);
        // That was the only mark in the model, and without a match the folders go as well.
        QCOMPARE(visible_names(view), QString());
        QVERIFY(view.search_clear());
        // C2 is back and no attribute shows, so clearing has restored the role as well as the
        // pattern.
        QCOMPARE(visible_names(view), QStringLiteral("Murs,Béton,MUR01,C1-MUR0,MUR02,ZZ,C2,MUR0C"));

        // A new model replaces everything at once.
        view.loading_model(catalog_model());
        // The testers are still attached to the proxies and follow the change of model too.
        QCOMPARE(visible_names(view), QStringLiteral("Murs,Béton,MUR01,C1,MUR02,MUR02,C2,Sols,SOL01"));
    }

    // Rows are judged by their element code against the type pattern: each
    // new pattern judges every row anew.
    void type_pattern_judged_anew()
    {
        Hierarchy view;
        QStandardItemModel* model = catalog_model();
        view.loading_model(model);
        const QString rest = visible_names(view);
        // A copy of the pattern at rest is kept, since the two patterns below replace it.
        const QRegularExpression at_rest = view.cat_filter_1()->filterRegularExpression();
        view.cat_filter_1()->setFilterRegularExpression(QRegularExpression("^(Material)$"));
        // The folders are not of the wanted kind here. They show because materials lie below them.
        QCOMPARE(visible_names(view), QStringLiteral("Murs,Béton,MUR01,MUR02,Sols,SOL01"));
        view.cat_filter_1()->setFilterRegularExpression(QRegularExpression("^(Folder)$"));
        // The materials accepted a moment ago must go now. A verdict kept from the pattern before
        // would leave them in the tree.
        QCOMPARE(visible_names(view), QStringLiteral("Murs,Béton,Sols"));
        view.cat_filter_1()->setFilterRegularExpression(at_rest);
        QCOMPARE(visible_names(view), rest);
    }

    // What the tree shows after an edit, which rows stay open and which stays selected.
    void tree_follows_edits_data()
    {
        QTest::addColumn<QString>("search");  // "", "text", "number:N", "errors", "types:pattern"
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expanded");

        // Only rows with shown rows below count as open: this MUR02 is the material with C2, not
        // the link, and C1 and SOL01 are missing because they hold nothing but hidden attributes.
        const QString open_all = QStringLiteral("Murs,Béton,MUR01,MUR02,Sols");
        QTest::newRow("rest: insert") << "" << "MUR02" << "insert MUR03"
                                      << "Murs,Béton,MUR01,C1,MUR02,MUR02,C2,MUR03,Sols,SOL01" << open_all;
        QTest::newRow("rest: insert between") << "" << "MUR02" << "insert X between"
                                              << "Murs,Béton,MUR01,C1,MUR02,X,MUR02,C2,Sols,SOL01" << open_all;
        // The component and the link go with MUR01, so the one MUR02 left is the material.
        QTest::newRow("rest: remove") << "" << "MUR02" << "remove MUR01"
                                      << "Murs,Béton,MUR02,C2,Sols,SOL01" << "Murs,Béton,MUR02,Sols";
        QTest::newRow("rest: rename") << "" << "MUR02" << "MUR02 to MUR2B"
                                      << "Murs,Béton,MUR01,C1,MUR02,MUR2B,C2,Sols,SOL01"
                                      << "Murs,Béton,MUR01,MUR2B,Sols";
        QTest::newRow("rest: a hidden row edited") << "" << "MUR02" << "m² to m3"
                                                   << "Murs,Béton,MUR01,C1,MUR02,MUR02,C2,Sols,SOL01" << open_all;
        // At rest the row comes back closed, so MUR01 is missing from the open rows. During a
        // search the same edit leaves it open, as a later row shows.
        QTest::newRow("rest: taken and put back") << "" << "MUR02" << "MUR01 taken and put back"
                                                  << "Murs,Béton,MUR01,C1,MUR02,MUR02,C2,Sols,SOL01"
                                                  << "Murs,Béton,MUR02,Sols";

        QTest::newRow("search: insert a match") << "mur0" << "MUR02" << "insert MUR03"
                                                << "Murs,Béton,MUR01,MUR02,MUR02,MUR03" << "Murs,Béton,MUR01";
        QTest::newRow("search: insert no match") << "mur0" << "MUR02" << "insert X between"
                                                 << "Murs,Béton,MUR01,MUR02,MUR02" << "Murs,Béton,MUR01";
        QTest::newRow("search: remove") << "mur0" << "MUR02" << "remove MUR01" << "Murs,Béton,MUR02"
                                        << "Murs,Béton";
        QTest::newRow("search: rename to match, with its folder")
            << "mur0" << "MUR02" << "SOL01 to MUR0S" << "Murs,Béton,MUR01,MUR02,MUR02,Sols,MUR0S"
            << "Murs,Béton,MUR01,Sols";
        // MUR01 is selected because the renamed material gets hidden and could not stay selected.
        // The MUR02 still shown is the link.
        QTest::newRow("search: rename to unmatch") << "mur0" << "MUR01" << "MUR02 to ZZ"
                                                   << "Murs,Béton,MUR01,MUR02" << "Murs,Béton,MUR01";
        // SOL01 has no shown row below it before the edit. When its first one appears during a
        // search, the row has to open so that the match can be seen.
        QTest::newRow("search: a first shown child opens its row")
            << "sol" << "SOL01" << "component below SOL01" << "Sols,SOL01,SOL-C" << "Sols,SOL01";
        QTest::newRow("search: taken and put back") << "mur0" << "MUR02" << "MUR01 taken and put back"
                                                    << "Murs,Béton,MUR01,MUR02,MUR02" << "Murs,Béton,MUR01";

        // C2 gains the number and brings MUR02 with it, but MUR02 stays closed, unlike SOL01 in
        // the text search above.
        QTest::newRow("number search: a row gets the number")
            << "number:202" << "MUR01" << "202 below C2" << "Murs,Béton,MUR01,C1,MUR02,C2,Sols,SOL01"
            << "Murs,Béton,MUR01,Sols";
        // The search goes by the attribute's number, so a new value in the 202 cell changes
        // nothing in the tree.
        QTest::newRow("number search: another number") << "number:202" << "SOL01" << "m² to m3"
                                                       << "Murs,Béton,MUR01,C1,Sols,SOL01" << "Murs,Béton,MUR01,Sols";
        QTest::newRow("formula errors: a new error shows") << "errors" << "C1" << "error in C2"
                                                           << "Murs,Béton,MUR01,C1,MUR02,C2" << "Murs,Béton,MUR01";
        // The new component is of a hidden kind, so SOL01 still has no shown row below it and is
        // not among the open rows.
        QTest::newRow("type filter: a hidden kind inserted")
            << "types:^(Folder|Material)$" << "SOL01" << "component below SOL01"
            << "Murs,Béton,MUR01,MUR02,Sols,SOL01" << "Murs,Béton,Sols";
        QTest::newRow("type filter: a kind shown renamed") << "types:^(Folder|Material)$" << "SOL01"
                                                           << "MUR02 to MUR2B"
                                                           << "Murs,Béton,MUR01,MUR2B,Sols,SOL01" << "Murs,Béton,Sols";
    }

    void tree_follows_edits()
    {
        QFETCH(QString, search);
        QFETCH(QString, select);
        QFETCH(QString, change);
        QFETCH(QString, shown);
        QFETCH(QString, expanded);

        Hierarchy view;
        QStandardItemModel* model = catalog_model();
        view.loading_model(model);
        if (search.startsWith("number:")) {
            // mid(7) cuts off "number:", so "number:202" searches for "202". In the same way
            // mid(6) below cuts off "types:".
            QVERIFY(view.search_text(search.mid(7), 2, "", all_kinds, 1));
        } else if (search == "errors") {
            // One error has to exist before the change, so that the table can show a second one
            // joining it.
            find_named(model, "C1")->child(1, 0)->setData(QStringLiteral("- erreur"), user_formule_ok);
            view.cat_filter_1()->setFilterRole(user_formule_ok);
            view.cat_filter_1()->setFilterRegularExpression(QRegularExpression("^.*\\S+.*$"));
            view.cat_filter_2()->setFilterRegularExpression(QRegularExpression(all_kinds));
            // Patterns set directly on the proxies bypass search_text(), so the tree is opened
            // here by hand. The same goes for the type filter below.
            view.expandAll();
        } else if (search.startsWith("types:")) {
            view.cat_filter_2()->setFilterRegularExpression(QRegularExpression(search.mid(6)));
            view.expandAll();
        } else if (!search.isEmpty()) {
            QVERIFY(view.search_text(search, 0, "", all_kinds));
        }
        // This fixes the starting point: C2 is not shown yet, so its presence afterwards comes
        // from the edit.
        if (search == "errors")
            QCOMPARE(visible_names(view), QStringLiteral("Murs,Béton,MUR01,C1"));
        // The element is looked up before the change and kept as a pointer, because a rename would
        // make its old name useless. The selection is compared by this pointer at the end, so a
        // row of the same name, such as the link, does not pass.
        QStandardItem* chosen = find_named(model, select);
        QVERIFY(view.select_list(QList<QStandardItem*>{chosen}));

        apply_change(model, change);
        QCoreApplication::processEvents();
        QCOMPARE(visible_names(view), shown);
        QCOMPARE(expanded_names(view).join(','), expanded);
        QCOMPARE(view.get_qs_selection_list(), QList<QStandardItem*>{chosen});
    }
};

// The view is a widget, so the tests need the application object that this macro sets up along
// with main().
QTEST_MAIN(TestHierarchyFilter)
#include "test_hierarchy_filter.moc"
