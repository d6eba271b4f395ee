#include "catalog/catalog_rows.h"

#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/link.h"
#include "foundation/main_datas_resources.h"
#include "resources/resources_init.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace catalogtest;

namespace {

// A catalog of one folder holding materials; links written "A>B" (A holds a
// link to B). Every material gets a component "<name>_c".
QStandardItemModel* linked_model(const QStringList& materials, const QStringList& links)
{
    QStandardItemModel* model = new_catalog_model();
    Folder* folder = add_folder(model->invisibleRootItem(), "Ouvrages");
    QHash<QString, Material*> made;
    for (const QString& name : materials) {
        made[name] = add_material(folder, name, "desc " + name);
        add_component(made[name], name + "_c", "comp " + name);
    }
    for (const QString& link : links) {
        const QStringList ends = link.split('>');
        add_link(made.value(ends.at(0)), ends.at(1), "desc " + ends.at(1));
    }
    return model;
}

QStringList sorted(const QSet<QString>& set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

// The display rows under an item: indent, name, description, then the marks.
void dump_structure(const QStandardItem* parent, int depth, QStringList& lines)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem* name = parent->child(row, 0);
        const QStandardItem* description = parent->child(row, 1);
        QString line = QString(depth * 2, ' ') + name->text() + " | " + description->text();
        if (name->foreground().color() == QColor(Qt::red) && description->foreground().color() == QColor(Qt::red))
            line += " [red]";
        if (!name->toolTip().isEmpty())
            line += " [" + name->toolTip() + "]";
        if (name->font().bold())
            line += " [bold]";
        lines.append(line);
        dump_structure(name, depth + 1, lines);
    }
}

// The texts of a list view's rows, in shown order.
QStringList shown(const QAbstractItemModel* model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, 0).data().toString());
    return texts;
}

QModelIndex shown_row(const QAbstractItemModel* model, const QString& text)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == text)
            return model->index(row, 0);
    }
    return {};
}

// The named child of a window's form.
template <class Widget>
Widget* part(QWidget* window, const char* name)
{
    Widget* widget = window->findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

}  // namespace

class TestLink : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }

    void forbidden_set_data();
    void forbidden_set();
    void forbidden_ignores_one_link();
    void loop_check_follows_inserted_links();
    void targets_in_use_and_rename();
    void structure_data();
    void structure();
    void structure_of_a_long_chain_data();
    void structure_of_a_long_chain();
    void natural_order_data();
    void natural_order();
    void natural_sort_in_proxy();
    void link_add_window();
    void link_add_several_destinations();
    void link_again_popup();
};

void TestLink::forbidden_set_data()
{
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("forbidden");

    const QStringList chain{"A>B", "B>C"};
    QTest::newRow("end of a chain") << chain << "C" << true << QStringList{"A", "B", "C"};
    QTest::newRow("start of a chain") << chain << "A" << true << QStringList{"A"};
    QTest::newRow("middle of a chain") << chain << "B" << true << QStringList{"A", "B"};
    QTest::newRow("direct link") << QStringList{"A>B"} << "B" << true << QStringList{"A", "B"};
    QTest::newRow("no links: itself only") << QStringList{} << "D" << true << QStringList{"D"};
    QTest::newRow("target used by several materials")
        << QStringList{"A>X", "B>X", "C>A"} << "X" << true << QStringList{"A", "B", "C", "X"};
    QTest::newRow("loop already in the file ends")
        << QStringList{"A>B", "B>A"} << "A" << true << QStringList{"A", "B"};
    QTest::newRow("self link") << QStringList{"A>A"} << "A" << true << QStringList{"A"};
    QTest::newRow("name matched exactly") << QStringList{"A>B"} << "b" << false << QStringList{"b"};
    QTest::newRow("unknown material") << chain << "Z" << false << QStringList{"Z"};
}

void TestLink::forbidden_set()
{
    QFETCH(QStringList, links);
    QFETCH(QString, material);
    QFETCH(bool, found);
    QFETCH(QStringList, forbidden);

    QScopedPointer<QStandardItemModel> model(linked_model({"A", "B", "C", "D", "X"}, links));
    QSet<QString> set;
    QCOMPARE(link_get_forbidden_list(model.data(), material, set), found);
    QCOMPARE(sorted(set), forbidden);
    // A name already in the set stops at once with true.
    QVERIFY(link_get_forbidden_list(model.data(), material, set));
    QCOMPARE(sorted(link_forbidden_targets(model.data(), material)), found ? forbidden : QStringList{});
}

void TestLink::forbidden_ignores_one_link()
{
    // A>B, C>B, B>D: while A's link to B is being replaced, A no longer reaches B.
    QScopedPointer<QStandardItemModel> model(linked_model({"A", "B", "C", "D"}, {"A>B", "C>B", "B>D"}));
    const QStandardItem* a = link_find_material(model.data(), "A");
    const QStandardItem* a_link = a->child(a->rowCount() - 1);
    QCOMPARE(a_link->data(user_data_type).toString(), link_code);

    QSet<QString> set;
    QVERIFY(link_get_forbidden_list(model.data(), "D", set, a_link, "B"));
    QCOMPARE(sorted(set), (QStringList{"B", "C", "D"}));
    // The link is passed over only for the name given with it.
    set.clear();
    QVERIFY(link_get_forbidden_list(model.data(), "D", set, a_link, "D"));
    QCOMPARE(sorted(set), (QStringList{"A", "B", "C", "D"}));
}

void TestLink::loop_check_follows_inserted_links()
{
    QScopedPointer<QStandardItemModel> model(linked_model({"A", "B", "C"}, {"A>B", "B>C"}));
    QVERIFY(link_closes_loop(model.data(), "C", "A"));
    QVERIFY(link_closes_loop(model.data(), "C", "C"));
    QVERIFY(!link_closes_loop(model.data(), "A", "C"));
    QVERIFY(link_closes_loop(model.data(), "Z", "A"));  // no such holder

    // Two destinations chosen together: links go in one by one, and the check
    // on the live model refuses the one that the first insertion made a loop.
    QScopedPointer<QStandardItemModel> pair(linked_model({"P", "Q"}, {}));
    QVERIFY(!link_closes_loop(pair.data(), "P", "Q"));
    QVERIFY(!link_closes_loop(pair.data(), "Q", "P"));
    add_link(link_find_material(pair.data(), "P"), "Q");
    QVERIFY(link_closes_loop(pair.data(), "Q", "P"));
    QCOMPARE(sorted(link_forbidden_targets(pair.data(), QStringList{"P", "Q"})), (QStringList{"P", "Q"}));
}

void TestLink::targets_in_use_and_rename()
{
    QScopedPointer<QStandardItemModel> model(linked_model({"A", "B", "C"}, {"A>C", "B>C", "A>B"}));
    // The second link to C carries another description: the first one found decides.
    link_find_material(model.data(), "B")->child(2, col_cat_desc)->setText("other");
    const LinkPairs targets = link_targets_in_use(model.data());
    QCOMPARE(targets, (LinkPairs{{"C", "desc C"}, {"B", "desc B"}}));

    QCOMPARE(link_refresh_code(model.data(), "C", "C2"), 2);
    QCOMPARE(link_refresh_code(model.data(), "c2", "X"), 0);
    QCOMPARE(link_targets_in_use(model.data()).value(0).value(0), QString("C2"));
    // Materials are not links: the material C keeps its name.
    QVERIFY(link_find_material(model.data(), "C"));
    QVERIFY(!link_find_material(model.data(), "C2"));
    QVERIFY(link_targets_in_use(nullptr).isEmpty());
}

void TestLink::structure_data()
{
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("diamond: D under B and under C, unmarked")
        << QStringList{"A>B", "A>C", "B>D", "C>D"}
        << QStringList{"A_c | comp A",
                       "B | desc B [bold]",
                       "  B_c | comp B",
                       "  D | desc D [bold]",
                       "    D_c | comp D",
                       "C | desc C [bold]",
                       "  C_c | comp C",
                       "  D | desc D [bold]",
                       "    D_c | comp D"};
    QTest::newRow("loop read from a file")
        << QStringList{"A>B", "B>A"}
        << QStringList{"A_c | comp A", "B | desc B [bold]", "  B_c | comp B",
                       "  A | desc A [red] [Liens : Boucle détéctée] [bold]"};
    QTest::newRow("target that no longer exists")
        << QStringList{"A>Gone"}
        << QStringList{"A_c | comp A", "Gone | desc Gone [red] [Liens : Boucle détéctée] [bold]"};
}

void TestLink::structure()
{
    QFETCH(QStringList, links);
    QFETCH(QStringList, expected);

    QScopedPointer<QStandardItemModel> model(linked_model({"A", "B", "C", "D"}, links));
    QStandardItemModel display;
    QStandardItem* top = new QStandardItem("A");
    display.appendRow(top);
    QSet<QString> chain;
    QVERIFY(link_get_structure(model.data(), "A", top, chain));
    QVERIFY(chain.isEmpty());
    QStringList lines;
    dump_structure(top, 0, lines);
    QCOMPARE(lines, expected);

    // The first component row carries its code, and a nested material its own.
    QCOMPARE(top->child(0)->data(user_data_type).toString(), component_code);
    QCOMPARE(top->child(1)->data(user_data_type).toString(), material_code);
    QVERIFY(!link_get_structure(model.data(), "Nobody", top, chain));
}

// A chain of links as long as a catalog: built without using the call stack
// for each link, and shown as deep as a view can take (the views and Qt's
// teardown recurse per level); the link below the deepest shown material
// stays unexpanded and says why.
void TestLink::structure_of_a_long_chain_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("as deep as shown") << link_structure_max_depth;
    QTest::newRow("one more") << link_structure_max_depth + 1;
    QTest::newRow("15000 materials") << 15000;
}

void TestLink::structure_of_a_long_chain()
{
    QFETCH(int, count);
    QStringList names;
    QStringList links;
    for (int i = 0; i < count; ++i) {
        names.append("M" + QString::number(i));
        if (i > 0)
            links.append("M" + QString::number(i - 1) + ">M" + QString::number(i));
    }
    QScopedPointer<QStandardItemModel> model(linked_model(names, links));
    QScopedPointer<QStandardItemModel> display(new QStandardItemModel);
    QStandardItem* top = new QStandardItem("M0");
    display->appendRow(top);
    QSet<QString> chain;
    QVERIFY(link_get_structure(model.data(), "M0", top, chain));
    QVERIFY(chain.isEmpty());
    // Each level: the material's component, then the next material.
    const QStandardItem* level = top;
    int depth = 0;
    while (level->rowCount() == 2) {
        QCOMPARE(level->child(0)->text(), "M" + QString::number(depth) + "_c");
        level = level->child(1);
        ++depth;
        QCOMPARE(level->text(), "M" + QString::number(depth));
        QCOMPARE(level->data(user_data_type).toString(), material_code);
    }
    if (count <= link_structure_max_depth) {
        QCOMPARE(depth, count - 1);
        QCOMPARE(level->rowCount(), 1);
        QCOMPARE(level->child(0)->text(), "M" + QString::number(count - 1) + "_c");
        QVERIFY(level->toolTip().isEmpty());
    } else {
        // The first material cut is listed, not expanded, and is no loop.
        QCOMPARE(depth, link_structure_max_depth);
        QCOMPARE(level->rowCount(), 0);
        QCOMPARE(level->toolTip(), QString("Liens : chaîne trop longue, la suite n'est pas affichée"));
        QVERIFY(level->foreground().color() != QColor(Qt::red));
    }
}

void TestLink::natural_order_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("order");

    QTest::newRow("number value, not text") << "Mat 2" << "Mat 10" << -1;
    QTest::newRow("case ignored around numbers") << "Béton 2" << "béton 10" << -1;
    QTest::newRow("case ignored, 10 before 100") << "béton 10" << "Béton 100" << -1;
    QTest::newRow("same key in other case") << "mur 2" << "MUR 2" << 0;
    QTest::newRow("leading zeros") << "a02" << "a2" << 0;
    QTest::newRow("prefix first") << "Mur" << "Mur 1" << -1;
    QTest::newRow("text after the number") << "M1 a" << "M1 b" << -1;
    QTest::newRow("starts with a number") << "10 x" << "9 x" << 1;
    QTest::newRow("numbers beyond 64 bits") << "x 99999999999999999999" << "x 100000000000000000000" << -1;
    QTest::newRow("empty text first") << "" << "a" << -1;
}

void TestLink::natural_order()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, order);
    const auto left_key = NaturalSortProxyModel::natural_key(left);
    const auto right_key = NaturalSortProxyModel::natural_key(right);
    QVERIFY(left_key && right_key);
    const int result = NaturalSortProxyModel::compare_keys(*left_key, *right_key);
    QCOMPARE(result < 0 ? -1 : (result > 0 ? 1 : 0), order);
}

void TestLink::natural_sort_in_proxy()
{
    // A run of superscript digits has no key; "m²" inside a run has one.
    QVERIFY(!NaturalSortProxyModel::natural_key(QString::fromUtf8("1²")));
    QVERIFY(!NaturalSortProxyModel::natural_key(QString::fromUtf8("³")));
    QVERIFY(NaturalSortProxyModel::natural_key(QString::fromUtf8("Mur 2 m²")));

    QStandardItemModel source;
    for (const char* text : {"Béton 100", "Mur 10", "béton 10", "³", "Mur 9", "Béton 2", "²"})
        source.appendRow(new QStandardItem(QString::fromUtf8(text)));
    NaturalSortProxyModel proxy;
    proxy.setSourceModel(&source);
    proxy.sort(0);
    QStringList order = shown(&proxy);
    // The two superscripts fall back to the standard comparison among themselves.
    QCOMPARE(order.indexOf(QString::fromUtf8("²")) < order.indexOf(QString::fromUtf8("³")), true);
    order.removeAll(QString::fromUtf8("²"));
    order.removeAll(QString::fromUtf8("³"));
    QCOMPARE(order, QStringList({QString::fromUtf8("Béton 2"), QString::fromUtf8("béton 10"),
                                 QString::fromUtf8("Béton 100"), "Mur 9", "Mur 10"}));

    // The search text is a regular expression, case ignored; a broken one is taken literally.
    proxy.set_search_text("^mur");
    QCOMPARE(shown(&proxy), QStringList({"Mur 9", "Mur 10"}));
    proxy.set_search_text("(");
    QCOMPARE(proxy.rowCount(), 0);
    source.appendRow(new QStandardItem("Mur (ancien)"));
    QCOMPARE(shown(&proxy), QStringList({"Mur (ancien)"}));
}

void TestLink::link_add_window()
{
    // Chain A>B>C; D's description equals its name; Mat 10 and Mat 2 sort naturally.
    QStandardItemModel* model = linked_model({"C", "B", "A", "D", "Mat 10", "Mat 2"}, {"A>B", "B>C"});
    const QStandardItem* d = link_find_material(model, "D");
    d->parent()->child(d->row(), col_cat_desc)->setText("D");
    Hierarchy view;
    view.loading_model(model);
    LinkAdd window(&view);
    QCOMPARE(window.windowTitle(), QString("Ajouter un nouveau lien"));
    QSignalSpy spy(&window, &LinkAdd::link_add_signal);

    window.link_creation_show("C");
    QVERIFY(window.isVisible());
    QAbstractItemModel* list = part<QListView>(&window, "links_list")->model();
    QCOMPARE(shown(list), QStringList({"A - desc A", "B - desc B", "C - desc C", "D", "Mat 2 - desc Mat 2",
                                       "Mat 10 - desc Mat 10"}));
    // The material itself and the two that reach it are refused.
    for (const QString& text : {QString("A - desc A"), QString("B - desc B"), QString("C - desc C")}) {
        const QModelIndex index = shown_row(list, text);
        QVERIFY(!(index.flags() & Qt::ItemIsEnabled));
        QVERIFY(!index.data(user_data_type).isValid());
        QCOMPARE(index.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    }
    QCOMPARE(shown_row(list, "C - desc C").data(Qt::ToolTipRole).toString(), QString("Ouvrage - Actuel"));
    QCOMPARE(shown_row(list, "A - desc A").data(Qt::ToolTipRole).toString(), QString("Lien Impossible : boucle"));

    // A refused row cannot be selected; "Ajouter" stays off and does nothing.
    QItemSelectionModel* selection = part<QListView>(&window, "links_list")->selectionModel();
    selection->select(shown_row(list, "A - desc A"), QItemSelectionModel::Select);
    QVERIFY(!part<QPushButton>(&window, "ok")->isEnabled());
    part<QPushButton>(&window, "ok")->click();
    QCOMPARE(spy.count(), 0);

    // Three rows chosen out of order: one list of three pairs in list order.
    for (const QString& text : {QString("Mat 10 - desc Mat 10"), QString("D"), QString("Mat 2 - desc Mat 2")})
        selection->select(shown_row(list, text), QItemSelectionModel::Select);
    QVERIFY(part<QPushButton>(&window, "ok")->isEnabled());
    part<QPushButton>(&window, "ok")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<LinkPairs>(),
             (LinkPairs{{"D", "D"}, {"Mat 2", "desc Mat 2"}, {"Mat 10", "desc Mat 10"}}));
    QVERIFY(!window.isVisible());

    // From A nothing reaches A: only A itself is refused.
    window.link_creation_show("A");
    int refused = 0;
    for (int row = 0; row < list->rowCount(); ++row)
        refused += (list->index(row, 0).flags() & Qt::ItemIsEnabled) ? 0 : 1;
    QCOMPARE(refused, 1);
    QVERIFY(!part<QPushButton>(&window, "ok")->isEnabled());

    // Typing filters; the clear button empties the line.
    part<QLineEdit>(&window, "search_bar")->setText("mat");
    QCOMPARE(list->rowCount(), 2);
    part<QPushButton>(&window, "search_clear")->click();
    QCOMPARE(list->rowCount(), 6);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());

    // Grab for a look at the window when asked.
    const QByteArray grab_dir = qgetenv("QUILLON_GRAB_DIR");
    if (!grab_dir.isEmpty()) {
        window.link_creation_show("B");
        part<QListView>(&window, "links_list")->selectionModel()->select(shown_row(list, "D"), QItemSelectionModel::Select);
        window.grab().save(QString::fromLocal8Bit(grab_dir) + "/link_add.png");
        window.close();
    }
}

void TestLink::link_add_several_destinations()
{
    QStandardItemModel* model = linked_model({"A", "B", "C", "D"}, {"A>B"});
    Hierarchy view;
    view.loading_model(model);
    LinkAdd window(&view);
    // Links into B and D at once: B, D and A (which reaches B) are refused for both.
    window.link_creation_fill({"B", "D"});
    QAbstractItemModel* list = part<QListView>(&window, "links_list")->model();
    QStringList allowed;
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->index(row, 0).flags() & Qt::ItemIsEnabled)
            allowed.append(list->index(row, 0).data(user_data_type).toString());
    }
    QCOMPARE(allowed, QStringList{"C"});
    QCOMPARE(shown_row(list, "D - desc D").data(Qt::ToolTipRole).toString(), QString("Ouvrage - Actuel"));
}

void TestLink::link_again_popup()
{
    // Targets in use: B (from A and E), C (from B). For C: B and C refused, A not a target.
    QScopedPointer<QStandardItemModel> model(linked_model({"A", "B", "C", "E"}, {"A>B", "B>C", "E>B"}));
    LinKAddAgain popup;
    QVERIFY(popup.windowFlags() & Qt::Popup);
    QSignalSpy spy(&popup, &LinKAddAgain::link_creation_signal);
    QAbstractItemModel* list = part<QListView>(&popup, "links_list")->model();

    QVERIFY(popup.link_menu_load(model.data(), {"A"}));
    QCOMPARE(shown(list), QStringList({"B - desc B", "C - desc C"}));
    QVERIFY(shown_row(list, "B - desc B").flags() & Qt::ItemIsEnabled);
    QCOMPARE(shown_row(list, "B - desc B").data(Qt::UserRole + 2).toString(), QString("desc B"));

    // The current row is kept across a reload, found again by its text.
    part<QListView>(&popup, "links_list")->setCurrentIndex(shown_row(list, "C - desc C"));
    QVERIFY(popup.link_menu_load(model.data(), {"E"}));
    QCOMPARE(part<QListView>(&popup, "links_list")->currentIndex().data().toString(), QString("C - desc C"));
    part<QPushButton>(&popup, "ok")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<LinkPairs>(), (LinkPairs{{"C", "desc C"}}));

    // For C both targets close a loop: refused, with the reason, and never emitted.
    QVERIFY(popup.link_menu_load(model.data(), {"C"}));
    const QModelIndex refused = shown_row(list, "B - desc B");
    QVERIFY(!(refused.flags() & Qt::ItemIsEnabled));
    QCOMPARE(refused.data(Qt::ToolTipRole).toString(), QString("Lien Impossible : boucle"));
    part<QListView>(&popup, "links_list")->setCurrentIndex(refused);
    popup.save();
    QCOMPARE(spy.count(), 1);

    // The search text is reapplied at each filling.
    part<QLineEdit>(&popup, "search_bar")->setText("^c");
    QVERIFY(popup.link_menu_load(model.data(), {"A"}));
    QCOMPARE(shown(list), QStringList({"C - desc C"}));

    // A catalog without links: false, the list as it was.
    QScopedPointer<QStandardItemModel> bare(linked_model({"A"}, {}));
    QVERIFY(!popup.link_menu_load(bare.data(), {"A"}));
    QCOMPARE(list->rowCount(), 1);
}

QTEST_MAIN(TestLink)
#include "test_link.moc"
