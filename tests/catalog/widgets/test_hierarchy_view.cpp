/*
 * Checks the catalog tree view by loading small hand-built trees into it, driving its search,
 * selection, drop, expansion and menu calls, and comparing what it then shows as comma-joined
 * names. Most tests build a new model, pass it to loading_model, act, then read the result through
 * visible_names, selected_names or a dump of the whole tree. Data functions ending in _data supply
 * rows to the test of the same name. User messages go to a presenter that init installs for each
 * run and cleanup removes, so tests can compare the recorded texts. Drops are observed through the
 * drop_finised signal, whose cells belong to the test once received.
 */
#include "catalog/background_free.h"
#include "catalog/catalog_rows.h"

#include "catalog/widgets/hierarchy.h"
#include "foundation/input_bounds.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/tools_widgets.h"
#include "resources/resources_init.h"
#include "support/drawn_texts.h"

#include <QHeaderView>
#include <QLabel>
#include <QWidgetAction>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

using namespace catalogtest;

namespace {

// root
//   Murs (folder of folders)
//     Béton (folder of materials)
//       MUR01 "Mur béton": 202 m², C1 (202 m³, 267 with a check text), link to MUR02
//       MUR02 "Mur brique": C2 (202 m2)
//     Vide (empty)
//   Sols (folder of materials)
//     SOL01: 202 m²
QStandardItemModel* catalog_model()
{
    // Row numbers matter to the tests. Folders, materials and components hold their own
    // description in row 0, so Béton has MUR01 in row 1 and MUR02 in row 2, while MUR01 has its
    // unit in row 1, C1 in row 2 and the link in row 3. The root has no such row: Murs is 0 and
    // Sols is 1. Adding or reordering anything here shifts the rows expected by drops_data and the
    // child(2, 0) and child(1, 0) lookups.
    QStandardItemModel* model = new_catalog_model();
    QStandardItem* root = model->invisibleRootItem();
    Folder* murs = add_folder(root, "Murs");
    Folder* beton = add_folder(murs, "Béton");
    add_folder(murs, "Vide");
    Material* mur01 = add_material(beton, "MUR01", "Mur béton");
    add_attribute(mur01, "202", "m²");
    Component* c1 = add_component(mur01, "C1");
    add_attribute(c1, "202", "m³");
    c1->appendRow(attribute_row("267", "@229@*"));
    add_link(mur01, "MUR02", "Mur brique");
    Material* mur02 = add_material(beton, "MUR02", "Mur brique", 1);
    Component* c2 = add_component(mur02, "C2");
    add_attribute(c2, "202", "m2");
    Folder* sols = add_folder(root, "Sols");
    Material* sol01 = add_material(sols, "SOL01");
    add_attribute(sol01, "202", "m²");
    return model;
}

// A library: LibF (folder of materials) holding LibM (C "LibC", link to "X") and LibM2.
QStandardItemModel* library_model()
{
    // The names share nothing with those of catalog_model, so a name seen in a drop result can
    // come from the dragged side alone. The link "X" names no element of this tree; it is here to
    // show whether a clone keeps or loses links.
    QStandardItemModel* model = new_catalog_model();
    Folder* folder = add_folder(model->invisibleRootItem(), "LibF");
    Material* material = add_material(folder, "LibM", "Lib desc");
    add_component(material, "LibC");
    add_link(material, "X");
    add_material(folder, "LibM2");
    return model;
}

QStringList selected_names(const Hierarchy& view)
{
    // The names keep the order of get_qs_selection_list, so comparing them with a list checks the
    // order of the selection as well as its content.
    QStringList names;
    for (const QStandardItem* item : view.get_qs_selection_list())
        names.append(item->text());
    return names;
}

// The entries of a menu, title rows in brackets.
QStringList menu_entries(const QMenu* menu)
{
    QStringList entries;
    for (QAction* action : menu->actions()) {
        // Title rows are widget actions whose text sits in a label, so they have to be read
        // through their widget; plain entries carry their text in the action.
        if (auto* title = qobject_cast<QWidgetAction*>(action)) {
            const auto* label = title->defaultWidget() ? title->defaultWidget()->findChild<QLabel*>() : nullptr;
            // findChild looks at descendants and not at the widget itself, so a default widget
            // that is itself the label needs this second try. A title without a label ends up as
            // "[]".
            if (!label)
                label = qobject_cast<QLabel*>(title->defaultWidget());
            QString text = label ? label->text() : QString();
            // Titles hold rich text and dashes as decoration; removing the tags and "---" and
            // trimming leaves the bare words, as in "[Catalogue]".
            text.remove(QRegularExpression("<[^>]*>")).remove("---");
            entries.append("[" + text.trimmed() + "]");
        } else {
            entries.append(action->text());
        }
    }
    return entries;
}

QAction* menu_action(const QMenu* menu, const QString& text)
{
    // The whole text must be equal, so "Sélection" does not pick "Sélection (1er niveau)". The
    // first match is returned, and null if no action has the text.
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The kinds argument of search_text is a pattern on the kind of an element. This one names each
// kind the tests search for; an empty string is a different case, in which attribute rows
// themselves become visible.
const QString all_kinds = QStringLiteral("^(Folder|Material|Component|Link)$");

// One drop_finised emission, with the parent named and the cells owned here.
struct Dropped {
    // The defaults of the flags and of current_row differ from the values drops() expects
    // (with_children and start true, cut and update false, current_row -1), so a value the slot
    // forgot to copy makes the test fail instead of passing by luck.
    QString parent;
    int row = 0;
    QList<QStandardItem*> cells;
    bool with_children = false, cut = true, update = true, start = false;
    int current_row = 0;
};

}  // namespace

// Qt Test runs each private slot as a test, apart from the init, cleanup and _data functions. init
// and cleanup run around each data row too, so m_messages holds the messages of a single row.
class TestHierarchyView : public QObject {
    Q_OBJECT

    QStringList m_messages;

private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }
    void init()
    {
        m_messages.clear();
        // Each message is kept as "title / text", with " / warning" added when the warning icon is
        // asked for. Answering Ok at once lets the calling code go on without a user.
        set_message_presenter([this](const QString& titre, const QString& message, const MessageOptions& options, bool*) {
            m_messages.append(titre + " / " + message + (options.icone_avertissement ? " / warning" : ""));
            return MessageButton::Ok;
        });
    }
    // The presenter captures this, so it is taken away before the test object can go.
    void cleanup() { set_message_presenter({}); }

    // A description of 20 MB and a code of 1 MB (a library tab shows the same
    // tree): painted and sized by their first characters only, kept whole in
    // the model, and a search finds what lies past the part shown.
    void long_values_shown_by_their_start()
    {
        // The description is 20 << 20 = 20,971,520 letters followed by "FIN". The last three
        // characters lie far past the part that is painted, which is what the search at the end
        // relies on.
        const QString description = QString(20 << 20, QLatin1Char('d')) + "FIN";
        const QString code = QString(1 << 20, QLatin1Char('c'));
        QStandardItemModel* model = new_catalog_model();
        Folder* folder = add_folder(model->invisibleRootItem(), "F");
        add_material(folder, "LONG", description);
        add_material(folder, code, "court");
        // Declared before the view so that it is destroyed after it: setStyle does not take
        // ownership, and the view must not outlive its style.
        testsupport::DrawnTexts style;
        Hierarchy view;
        view.setStyle(&style);
        view.resize(800, 400);
        view.loading_model(model);
        view.expandAll();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.header_manage();
        // grab paints the view at once, so the texts drawn are recorded before the checks below
        // read them.
        view.grab();
        // A cut text is the first display_text_max_chars characters and one ellipsis character,
        // hence the longest text drawn is that limit plus 1. "court" is below the limit and is
        // drawn unchanged.
        const auto shown = [](const QString& text) { return text.left(display_text_max_chars) + QChar(0x2026); };
        QVERIFY(style.texts.contains(shown(description)));
        QVERIFY(style.texts.contains(shown(code)));
        QVERIFY(style.texts.contains("court"));
        QCOMPARE(style.longest(), display_text_max_chars + 1);

        // Row 0 of the folder is its own description.
        const QStandardItem* material = folder->child(1, col_cat_value);
        // Both the text and the edit role must give the whole value: cutting it in the model
        // instead of at painting would lose data on the next edit or save.
        QCOMPARE(folder->child(1, col_cat_desc)->text(), description);
        QCOMPARE(folder->child(1, col_cat_desc)->data(Qt::EditRole).toString(), description);
        QCOMPARE(material->child(0, col_cat_value)->text(), description);
        QCOMPARE(folder->child(2, col_cat_value)->text(), code);

        // Mode 3 is "ends with". The hit is the description row inside LONG, which is not shown
        // itself; its material and the folder above appear in its place.
        QVERIFY(view.search_text("FIN", col_cat_value, "207", all_kinds, 3));
        QCOMPARE(visible_names(view), QString("F,LONG"));
        QVERIFY(view.search_clear());
    }

    void rest_hides_attribute_rows()
    {
        Hierarchy view;
        view.loading_model(catalog_model());
        // MUR02 comes twice: first as the link inside MUR01, then as the material. Units,
        // descriptions and the check text of C1 are in the model but absent here.
        QCOMPARE(visible_names(view), QStringLiteral("Murs,Béton,MUR01,C1,MUR02,MUR02,C2,Vide,Sols,SOL01"));
        // 36 characters is the length of a GUID written without braces: 32 hexadecimal digits and
        // 4 hyphens. Loading must leave one on the root.
        QVERIFY(view.cat_model()->invisibleRootItem()->data(user_guid).toString().size() == 36);
        QCOMPARE(view.get_root_children_name(), QStringList({"MURS", "SOLS"}));
    }

    void search_filters_data()
    {
        // number restricts hits to rows with that number, and an empty one sets no restriction.
        // The modes used are 0 contains, 1 equals, 2 starts with, 3 ends with and 4 regular
        // expression.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("case_sensitive");
        QTest::addColumn<QString>("shown");  // empty: nothing found

        // Ancestors of a hit are shown, its descendants are not: C1 and C2 are missing although
        // their materials match.
        QTest::newRow("contains") << "mur0" << 0 << "" << all_kinds << 0 << false << "Murs,Béton,MUR01,MUR02,MUR02";
        QTest::newRow("equals, any case") << "mur01" << 0 << "" << all_kinds << 1 << false << "Murs,Béton,MUR01";
        QTest::newRow("equals, case counts") << "mur01" << 0 << "" << all_kinds << 1 << true << "";
        QTest::newRow("starts with") << "SOL" << 0 << "" << all_kinds << 2 << false << "Sols,SOL01";
        QTest::newRow("ends with") << "01" << 0 << "" << all_kinds << 3 << false << "Murs,Béton,MUR01,Sols,SOL01";
        // "m" also occurs in the units. Without the number condition the "m²" of SOL01 would count
        // as a hit and bring in Sols and SOL01.
        QTest::newRow("names only with 83") << "m" << 0 << "83" << all_kinds << 0 << false << "Murs,Béton,MUR01,MUR02,MUR02";
        // The hits are the "m²" rows of MUR01 and SOL01. C1 has "m³" and C2 has "m2", so neither
        // they nor the material MUR02 appear.
        QTest::newRow("unit rows show their elements") << "m²" << 0 << "202" << all_kinds << 0 << false
                                                       << "Murs,Béton,MUR01,Sols,SOL01";
        QTest::newRow("no kind: attribute rows show") << "m²" << 0 << "" << "" << 0 << false
                                                      << "Murs,Béton,MUR01,m²,Sols,SOL01,m²";
        QTest::newRow("kind filter") << "c" << 0 << "" << "^(Component)$" << 0 << false << "Murs,Béton,MUR01,C1,MUR02,C2";
        // The kind tested is that of the row's parent: "m³" under C1 and "m2" under C2 count,
        // while "m²" under MUR01 and SOL01 belongs to materials, so Sols stays hidden. MUR01 shows
        // as the ancestor of C1.
        QTest::newRow("kind of an attribute row is its element's") << "m" << 0 << "202" << "^(Component)$" << 0
                                                                   << false << "Murs,Béton,MUR01,C1,MUR02,C2";
        QTest::newRow("number column") << "267" << 2 << "" << all_kinds << 1 << false << "Murs,Béton,MUR01,C1";
        // No text contains "MUR.*2" literally, so contains mode reads it as a regular expression,
        // which matches the link and the material MUR02. In the next row "MUR(" does not compile,
        // and the result is the same as for a text without hits.
        QTest::newRow("typed pattern fallback") << "MUR.*2" << 0 << "" << all_kinds << 0 << false
                                                << "Murs,Béton,MUR01,MUR02,MUR02";
        QTest::newRow("broken typed pattern") << "MUR(" << 0 << "" << all_kinds << 0 << false << "";
    }

    void search_filters()
    {
        QFETCH(QString, text);
        QFETCH(int, column);
        QFETCH(QString, number);
        QFETCH(QString, kinds);
        QFETCH(int, mode);
        QFETCH(bool, case_sensitive);
        QFETCH(QString, shown);

        Hierarchy view;
        view.loading_model(catalog_model());
        // Taken before the search, so that clearing can be compared with the view's own starting
        // state and not with a second hard-coded list.
        const QString rest = visible_names(view);
        const bool found = view.search_text(text, column, number, kinds, mode, case_sensitive);
        QCOMPARE(found, !shown.isEmpty());
        QCOMPARE(visible_names(view), shown);
        // The user is told once when nothing is found and is left alone when something is.
        QCOMPARE(m_messages.size(), found ? 0 : 1);
        if (!found)
            QCOMPARE(m_messages.first(), application_title + " / Aucun élément n'a été trouvé / warning");
        else
            QCOMPARE(view.get_qm_filter_selection_list().size(), 1);  // the first row when nothing was remembered

        // Clearing returns true after a search without hits too, because its filter is still in
        // place. The second call has nothing left to undo and returns false.
        QVERIFY(view.search_clear());
        QCOMPARE(visible_names(view), rest);
        QVERIFY(!view.search_clear());
    }

    // A typed pattern that backtracks without end is given up and the user is
    // told; a pattern that does not compile finds nothing and logs nothing.
    void costly_or_broken_typed_pattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        const QString costly =
            "Cette expression régulière demande trop de calculs : la recherche n'a pas été faite. / warning";
        // Against forty "a" and a "!", the "$" cannot match, and the repeats can split the forty
        // letters in 2^39 ways before the match fails. The engine's limit has to end this, and the
        // user gets a message other than the one for no hits.
        QTest::newRow("nested repeats, regular expression mode") << "(a+)+$" << 4 << costly;
        QTest::newRow("nested repeats, typed in contains mode") << "(a+)+$" << 0 << costly;
        QTest::newRow("unclosed bracket") << "(a+" << 4 << "Aucun élément n'a été trouvé / warning";
    }
    void costly_or_broken_typed_pattern()
    {
        QFETCH(QString, pattern);
        QFETCH(int, mode);
        QFETCH(QString, message);
        QStandardItemModel* model = catalog_model();
        QStandardItem* sols = find_named(model, "Sols");
        // Three materials are given such a text, each in an attribute row of its own. The final
        // "!" is what makes the costly pattern fail and lets the cheap one below succeed.
        for (const char* code : {"SOL02", "SOL03", "SOL04"})
            add_attribute(add_material(sols, code), "207", QString(40, 'a') + '!');
        Hierarchy view;
        view.loading_model(model);
        const QString rest = visible_names(view);

        // A message handler is a plain function pointer, so the lambda can capture nothing and
        // counts in a static. It keeps its value between data rows and must be set back to 0 in
        // each.
        static int regex_warnings = 0;
        regex_warnings = 0;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                // Qt warns when an invalid QRegularExpression is used for matching, so a count of
                // 0 shows that the unclosed bracket was noticed before it was put to use.
                if (type == QtWarningMsg && text.contains("QRegularExpression"))
                    ++regex_warnings;
            });
        const bool found = view.search_text(pattern, 0, "", all_kinds, mode, false);
        // Put back before the checks, since a failing QVERIFY returns from the function and would
        // leave the counting handler installed for later tests.
        qInstallMessageHandler(previous);
        QVERIFY(!found);
        QCOMPARE(m_messages, QStringList{application_title + " / " + message});
        QCOMPARE(regex_warnings, 0);
        view.search_clear();
        QCOMPARE(visible_names(view), rest);

        // A pattern that ends its work finds the same texts.
        QVERIFY(view.search_text("a+!$", 0, "", all_kinds, 4, false));
        // The hits are the attribute rows of the three new materials. SOL01 has no text ending in
        // "a" and "!", so it stays out although it is in the same folder.
        QCOMPARE(visible_names(view), QStringLiteral("Sols,SOL02,SOL03,SOL04"));
    }

    // A change of the model while a search shows its rows: the rows shown
    // follow it, the rows that get children shown open, and a longer text
    // typed afterwards looks at the changed texts.
    void search_follows_model_changes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("change");
        // With false, the next search comes before any queued work of the view has run, so it must
        // notice the change by itself.
        QTest::addColumn<bool>("events");    // whether the event loop runs after the change
        QTest::addColumn<QString>("longer");  // typed after the change; empty: none
        QTest::addColumn<QString>("shown");

        // Before the change the material MUR02 matches but shows no children. The renamed C2
        // becomes its first visible child, so the row has to open at that moment.
        QTest::newRow("a component renamed to match opens its material")
            << "MUR02" << "C2 to C2-MUR02" << true << "" << "Murs,Béton,MUR01,MUR02,MUR02,C2-MUR02";
        QTest::newRow("the last match below renamed away takes its ancestors")
            << "C2" << "C2 to X" << true << "" << "";
        QTest::newRow("a matching material inserted") << "mur0" << "insert MUR03" << true << ""
                                                      << "Murs,Béton,MUR01,MUR02,MUR02,MUR03";
        QTest::newRow("a component inserted below a childless row")
            << "SOL" << "insert component SOL-C" << true << "" << "Sols,SOL01,SOL-C";
        // The link MUR02 lived inside MUR01 and goes with it, so one MUR02 remains.
        QTest::newRow("a shown row removed") << "mur0" << "remove MUR01" << true << "" << "Murs,Béton,MUR02";
        // SOL01 was no hit for "mur" but, renamed to MURSOL, is one for "murs". A longer text that
        // merely narrowed down the earlier hits would miss it.
        QTest::newRow("a longer text after an edit, events run")
            << "mur" << "SOL01 to MURSOL" << true << "murs" << "Murs,Sols,MURSOL";
        QTest::newRow("a longer text after an edit, no events")
            << "mur" << "SOL01 to MURSOL" << false << "murs" << "Murs,Sols,MURSOL";
        // The removed row was among the hits for "mur", so hits kept from that search must not be
        // used again for "mur0".
        QTest::newRow("a longer text after a removal, no events")
            << "mur" << "remove MUR01" << false << "mur0" << "Murs,Béton,MUR02";
    }

    void search_follows_model_changes()
    {
        QFETCH(QString, text);
        QFETCH(QString, change);
        QFETCH(bool, events);
        QFETCH(QString, longer);
        QFETCH(QString, shown);

        Hierarchy view;
        QStandardItemModel* model = catalog_model();
        view.loading_model(model);
        QStandardItem* beton = find_named(model, "Béton");
        QStandardItem* c2 = find_named(model, "C2");
        QStandardItem* mur01 = find_named(model, "MUR01");
        QStandardItem* sol01 = find_named(model, "SOL01");
        QVERIFY(view.search_text(text, 0, "", all_kinds));
        // The selected row stays selected through the change.
        const QString first = view.model()->index(0, 0).data().toString();
        // The top row is Murs or Sols, an ancestor of the changed rows, and none of the changes
        // removes it from the model. It can therefore be expected to stay selected as long as
        // something is shown.
        QVERIFY(view.select_list(QModelIndexList{view.model()->index(0, 0)}));

        // The third word is the new name: section(' ', 2) turns "C2 to C2-MUR02" into "C2-MUR02"
        // and "C2 to X" into "X".
        if (change == "C2 to C2-MUR02" || change == "C2 to X")
            c2->setText(change.section(' ', 2));
        else if (change == "insert MUR03")
            add_material(beton, "MUR03");
        else if (change == "insert component SOL-C")
            add_component(sol01, "SOL-C");
        else if (change == "remove MUR01")
            beton->removeRow(mur01->row());
        else if (change == "SOL01 to MURSOL")
            sol01->setText("MURSOL");
        if (events)
            QCoreApplication::processEvents();
        if (!longer.isEmpty())
            view.search_text(longer, 0, "", all_kinds);
        QCOMPARE(visible_names(view), shown);

        // Every row shown with children shown is open.
        QList<QModelIndex> pending{QModelIndex()};
        // Walks the filtered tree from the invalid index, which stands for the root. Each row with
        // visible children is checked and queued once, so the walk ends when the deepest level is
        // reached.
        while (!pending.isEmpty()) {
            const QModelIndex parent = pending.takeLast();
            for (int row = 0; row < view.model()->rowCount(parent); ++row) {
                const QModelIndex index = view.model()->index(row, 0, parent);
                if (view.model()->rowCount(index) > 0) {
                    QVERIFY2(view.isExpanded(index), qPrintable(index.data().toString()));
                    pending.append(index);
                }
            }
        }
        // Left out after a second search, which may select a row of its own, and when no row is
        // left to be selected.
        if (longer.isEmpty() && !shown.isEmpty())
            QCOMPARE(selected_names(view), QStringList({first}));
    }

    // Once read for a search, the catalog's texts are read again after a change.
    void prepared_search_sees_later_changes()
    {
        Hierarchy view;
        QStandardItemModel* model = catalog_model();
        view.loading_model(model);
        // Reads the texts before the two edits. There is no event loop run between the edits and
        // the search, so texts read here must be recognised as outdated without one.
        view.search_prepare();
        find_named(model, "SOL01")->setText("ZED");
        add_material(find_named(model, "Béton"), "ZED2");
        QVERIFY(view.search_text("zed", 0, "", all_kinds));
        QCOMPARE(visible_names(view), QStringLiteral("Murs,Béton,ZED2,Sols,ZED"));
        QVERIFY(view.search_clear());
        QCOMPARE(visible_names(view), QStringLiteral("Murs,Béton,MUR01,C1,MUR02,MUR02,C2,ZED2,Vide,Sols,ZED"));
    }

    void number_search_after_a_code_search()
    {
        Hierarchy view;
        view.loading_model(catalog_model());
        QVERIFY(view.search_text("MUR", 0, "83", all_kinds));
        // A number search must not keep the code search's number condition.
        QVERIFY(view.search_text("202", 2, "", all_kinds, 1));
        // Four rows have the number 202: the units of MUR01, C1, C2 and SOL01. Had the 83 of the
        // first search been kept, no row could meet both conditions. The link MUR02 has no such
        // row and is missing.
        QCOMPARE(visible_names(view), QStringLiteral("Murs,Béton,MUR01,C1,MUR02,C2,Sols,SOL01"));
        QVERIFY(!view.cat_filter_1()->active_custom_filter());
    }

    void formula_error_search()
    {
        Hierarchy view;
        QStandardItemModel* model = catalog_model();
        view.loading_model(model);
        QVERIFY(!view.search_formula_with_error());
        QStandardItem* c1 = find_named(model, "C1");
        // Row 2 of C1 is the check text "@229@*", after the description and "m³". Spaces and line
        // breaks alone in its error text do not count as an error.
        c1->child(2, 0)->setData(QStringLiteral("  \n"), user_formule_ok);
        QVERIFY(!view.search_formula_with_error());
        c1->child(2, 0)->setData(QStringLiteral("- Parenthèse manquante"), user_formule_ok);
        QVERIFY(view.search_formula_with_error());

        // The search bar filters the first proxy on the check text; clearing undoes it.
        view.cat_filter_1()->setFilterRole(user_formule_ok);
        // The pattern asks for one character that is not a space, the same rule as above. The
        // filter is set on the proxy directly, without search_text, so the attribute row itself
        // shows, and search_clear still has to put both role and pattern back.
        view.cat_filter_1()->setFilterRegularExpression(QRegularExpression("^.*\\S+.*$"));
        QCOMPARE(visible_names(view), QStringLiteral("Murs,Béton,MUR01,C1,@229@*"));
        QVERIFY(view.search_clear());
        QCOMPARE(visible_names(view), QStringLiteral("Murs,Béton,MUR01,C1,MUR02,MUR02,C2,Vide,Sols,SOL01"));
    }

    void select_list_rules()
    {
        Hierarchy view;
        QStandardItemModel* model = catalog_model();
        view.loading_model(model);
        // Created after loading, so that selection changes made while the model is set up are not
        // counted.
        QSignalSpy changed(view.selectionModel(), &QItemSelectionModel::selectionChanged);

        // An attribute row selects its element, once.
        QStandardItem* mur01 = find_named(model, "MUR01");
        QStandardItem* unit = mur01->child(1, 0);
        // Rows of the same number under different parents come in the tree's order, however picked.
        QVERIFY(view.select_list(QList<QStandardItem*>{find_named(model, "SOL01"), unit, mur01}));
        QCOMPARE(selected_names(view), QStringList({"MUR01", "SOL01"}));
        QCOMPARE(changed.count(), 1);
        // The row number and the parent both come from the filtered index, because rows of the
        // source model are numbered differently from those shown.
        QVERIFY(view.selectionModel()->isRowSelected(view.map_to_filter(model->indexFromItem(mur01)).row(),
                                                     view.map_to_filter(model->indexFromItem(mur01)).parent()));

        // Entries the filters hide are skipped; with only such entries nothing changes.
        QVERIFY(view.search_text("SOL", 0, "", all_kinds, 2));
        // The search may have moved the selection itself. From here the count covers the two calls
        // below: the first selects SOL01, and the second returns false and must not emit.
        changed.clear();
        QVERIFY(view.select_list(QList<QStandardItem*>{find_named(model, "SOL01")}));
        QVERIFY(!view.select_list(QList<QStandardItem*>{mur01, find_named(model, "C2")}));
        QCOMPARE(selected_names(view), QStringList({"SOL01"}));
        QCOMPARE(changed.count(), 1);
        QVERIFY(!view.select_list(QModelIndexList{}));
    }

    void selection_keeps_one_kind()
    {
        Hierarchy view;
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        QStandardItemModel* model = catalog_model();
        view.loading_model(model);
        QItemSelectionModel* selection = view.selectionModel();
        const QModelIndex folder = view.map_to_filter(model->indexFromItem(find_named(model, "Vide")));
        const QModelIndex material = view.map_to_filter(model->indexFromItem(find_named(model, "MUR02")));
        // Select without Clear adds each row to the selection, which gives a folder and a material
        // together. The material is made current last, and it is the current row's kind that
        // selection_manage keeps.
        selection->setCurrentIndex(folder, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selection->setCurrentIndex(material, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(selected_names(view).size(), 2);
        view.selection_manage();
        QCOMPARE(selected_names(view), QStringList({"MUR02"}));
        QCOMPARE(view.get_current_qs()->text(), QStringLiteral("MUR02"));
        // C1 lies in MUR01 while MUR02 is selected, so the pick is not bound to the current
        // selection.
        QVERIFY(view.select_first_formula());
        QCOMPARE(selected_names(view), QStringList({"C1"}));
    }

    void drops_data()
    {
        QTest::addColumn<QString>("view_kind");
        QTest::addColumn<QStringList>("dragged");
        QTest::addColumn<QString>("target");  // empty: the empty area
        QTest::addColumn<int>("target_column");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("urls");
        QTest::addColumn<QString>("result");  // "parent@row:names" or "refused"

        // Stored as int because the data column is an int; drops() turns the number back into a
        // DropPlace.
        const int on = Hierarchy::drop_on_item;
        const int empty = Hierarchy::drop_on_viewport;
        const QString catalog = bdd_type_xml;
        const QString other = bdd_type_excel;
        QTest::newRow("folder on the empty area") << catalog << QStringList{"LibF"} << "" << 0 << empty << false
                                                  << "<root>@2:LibF";
        QTest::newRow("folder on the empty area of a library") << other << QStringList{"LibF"} << "" << 0 << empty
                                                               << false << "refused";
        QTest::newRow("material on the empty area") << catalog << QStringList{"LibM"} << "" << 0 << empty << false
                                                    << "refused";
        // MUR01 is row 1 of Béton, after the description in row 0, so "after it" is row 2, between
        // MUR01 and MUR02.
        QTest::newRow("material on a material goes after it") << catalog << QStringList{"LibM"} << "MUR01" << 0 << on
                                                              << false << "Béton@2:LibM";
        QTest::newRow("description cell stands for its row") << catalog << QStringList{"LibM"} << "MUR01" << 1 << on
                                                             << false << "Béton@2:LibM";
        // Dropped on the folder itself, the material becomes its first one: row 1, just below the
        // description.
        QTest::newRow("material into a folder of materials") << catalog << QStringList{"LibM"} << "Béton" << 0 << on
                                                             << false << "Béton@1:LibM";
        QTest::newRow("material on a folder of folders") << catalog << QStringList{"LibM"} << "Murs" << 0 << on
                                                         << false << "refused";
        QTest::newRow("component into a material") << catalog << QStringList{"LibC"} << "MUR02" << 0 << on << false
                                                   << "MUR02@1:LibC";
        // C1 is row 2 of MUR01, after the description and the unit, so the place is row 3, before
        // the link.
        QTest::newRow("component after a component") << catalog << QStringList{"LibC"} << "C1" << 0 << on << false
                                                     << "MUR01@3:LibC";
        QTest::newRow("folder beside a top-level folder") << catalog << QStringList{"LibF"} << "Sols" << 0 << on
                                                          << false << "<root>@2:LibF";
        QTest::newRow("folder beside a nested folder") << catalog << QStringList{"LibF"} << "Béton" << 0 << on << false
                                                       << "Murs@2:LibF";
        QTest::newRow("folder into a material") << catalog << QStringList{"LibF"} << "MUR01" << 0 << on << false
                                                << "refused";
        // Each material is announced for the same row 2, the last one first. Inserting LibM2 at 2
        // and then LibM at 2 pushes LibM2 down to 3, which leaves LibM above LibM2 as they were.
        QTest::newRow("several materials keep their order") << catalog << QStringList{"LibM", "LibM2"} << "SOL01" << 0
                                                            << on << false << "Sols@2:LibM2,LibM";
        QTest::newRow("above an item") << catalog << QStringList{"LibM"} << "MUR01" << 0
                                       << int(Hierarchy::drop_above) << false << "refused";
        QTest::newRow("file addresses") << catalog << QStringList{"LibM"} << "MUR01" << 0 << on << true << "refused";
        // In a view of this other kind a folder accepts no material, though a material target
        // does, as the next row shows. The same drop on Béton is allowed in the catalog view.
        QTest::newRow("library: no folder target") << other << QStringList{"LibM"} << "Béton" << 0 << on << false
                                                   << "refused";
        QTest::newRow("library: material target") << other << QStringList{"LibM"} << "MUR01" << 0 << on << false
                                                  << "Béton@2:LibM";
    }

    void drops()
    {
        QFETCH(QString, view_kind);
        QFETCH(QStringList, dragged);
        QFETCH(QString, target);
        QFETCH(int, target_column);
        QFETCH(int, position);
        QFETCH(bool, urls);
        QFETCH(QString, result);

        Hierarchy library;
        QStandardItemModel* source = library_model();
        library.loading_model(source);
        QList<QStandardItem*> items;
        for (const QString& name : dragged)
            items.append(find_named(source, name));
        // What is dragged is the selection of the source view; drag_and_drop receives that view
        // and no list of items.
        QVERIFY(library.select_list(items));

        Hierarchy view;
        view.set_bdd_type(view_kind);
        QStandardItemModel* model = catalog_model();
        view.loading_model(model);
        const QStringList before = dump(model->invisibleRootItem());
        QList<Dropped> drops;
        // Stands in for the code that would insert the rows. The cells are kept instead, so the
        // tree must stay as it was and the cells must be deleted at the end.
        connect(&view, &Hierarchy::drop_finised,
                [&](QStandardItem* parent, const QList<QStandardItem*>& cells, int row, int current_row,
                    bool with_children, bool cut, bool update, bool start) {
                    Dropped drop;
                    // The invisible root has no name of its own, so it is given one that no item
                    // uses.
                    drop.parent = parent == model->invisibleRootItem() ? QStringLiteral("<root>") : parent->text();
                    drop.row = row;
                    drop.cells = cells;
                    drop.current_row = current_row;
                    drop.with_children = with_children;
                    drop.cut = cut;
                    drop.update = update;
                    drop.start = start;
                    drops.append(drop);
                });

        QModelIndex index;
        if (!target.isEmpty()) {
            // The column is changed in the source model and the result is mapped to the filtered
            // one. With an empty target the index stays invalid, which is how the empty area is
            // passed.
            const QModelIndex source_index = model->indexFromItem(find_named(model, target));
            index = view.map_to_filter(source_index.sibling(source_index.row(), target_column));
            QVERIFY(index.isValid());
        }
        const auto where = Hierarchy::DropPlace(position);
        // The last argument tells deciding from doing. A drag asks with false as the pointer moves
        // over the tree, so that call may emit nothing, and its answer must agree with the real
        // drop that follows.
        const bool allowed = view.drag_and_drop(&library, index, where, urls, false);
        QCOMPARE(allowed, result != "refused");
        QVERIFY(drops.isEmpty());  // deciding alone drops nothing
        QCOMPARE(view.drag_and_drop(&library, index, where, urls, true), allowed);

        QStringList names;
        QString place;
        for (const Dropped& drop : qAsConst(drops)) {
            const QString here = drop.parent + "@" + QString::number(drop.row);
            // Each item of one drop has to name the same parent and row, which is why a single
            // "parent@row" can describe them together.
            QVERIFY(place.isEmpty() || place == here);
            place = here;
            names.append(drop.cells.first()->text());
            QCOMPARE(drop.cells.size(), 3);
            QCOMPARE(drop.current_row, -1);
            QVERIFY(drop.with_children && !drop.cut && !drop.update && drop.start);
        }
        QCOMPARE(drops.isEmpty() ? QStringLiteral("refused") : place + ":" + names.join(','), result);
        // The view itself inserts nothing.
        QCOMPARE(dump(model->invisibleRootItem()), before);
        // The cells were put in no model, so nobody else frees them. Deleting a first cell deletes
        // the rows below it too.
        for (const Dropped& drop : qAsConst(drops))
            qDeleteAll(drop.cells);
    }

    void dropped_rows_are_fresh_clones()
    {
        Hierarchy library;
        QStandardItemModel* source = library_model();
        library.loading_model(source);
        Hierarchy view;
        view.loading_model(catalog_model());
        QList<QList<QStandardItem*>> received;
        connect(&view, &Hierarchy::drop_finised,
                [&](QStandardItem*, const QList<QStandardItem*>& cells) { received.append(cells); });

        // A dragged material arrives without its own links...
        QVERIFY(library.select_list(QList<QStandardItem*>{find_named(source, "LibM")}));
        // A material has no place at the top level, so this drop is refused and must emit nothing;
        // the size of 1 after the next drop confirms it.
        QVERIFY(view.drag_and_drop(&library, QModelIndex(), Hierarchy::drop_on_viewport, false, true) == false);
        const QModelIndex mur01 = view.map_to_filter(view.cat_model()->indexFromItem(find_named(view.cat_model(), "MUR01")));
        QVERIFY(view.drag_and_drop(&library, mur01, Hierarchy::drop_on_item, false, true));
        QCOMPARE(received.size(), 1);
        auto* material = static_cast<MyQstandardItem*>(received.first().first());
        // LibM has the component LibC and the link "X" in the library; the clone lists the
        // component and no link.
        QCOMPARE(material->get_children_type_list(), QStringList({component_code}));
        QCOMPARE(received.first().at(1)->text(), QStringLiteral("Lib desc"));

        // ...a dragged folder keeps the links inside its materials; every cell is new.
        QVERIFY(library.select_list(QList<QStandardItem*>{find_named(source, "LibF")}));
        QVERIFY(view.drag_and_drop(&library, QModelIndex(), Hierarchy::drop_on_viewport, false, true));
        QCOMPARE(received.size(), 2);
        QStandardItem* folder = received.last().first();
        // The dumps are equal although the GUIDs checked below differ, so dump does not cover
        // GUIDs and they need their own comparison with the source tree.
        QCOMPARE(dump(folder), dump(find_named(source, "LibF")));
        const QStringList fresh = row_guids(received.last());
        const QStringList old = subtree_guids(source->invisibleRootItem());
        for (const QString& guid : fresh)
            QVERIFY(is_canonical_guid(guid) && !old.contains(guid));

        for (const auto& cells : qAsConst(received))
            qDeleteAll(cells);
    }

    void drop_events_insert_nothing()
    {
        Hierarchy view;
        // Events are sent to the viewport by hand. No drag is running, so they have no source
        // widget, and that is the case under test.
        view.setAcceptDrops(true);
        view.resize(400, 300);
        view.show();
        QStandardItemModel* model = catalog_model();
        view.loading_model(model);
        const QStringList before = dump(model->invisibleRootItem());
        int emitted = 0;
        connect(&view, &Hierarchy::drop_finised, [&] { ++emitted; });

        QMimeData text;
        text.setText("MUR01");
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &enter);
        QVERIFY(!enter.isAccepted());

        // Rows of an item view without a catalog view as source: refused, and
        // the base view's own insertion never runs.
        std::unique_ptr<QMimeData> rows(view.model()->mimeData({view.model()->index(0, 0)}));
        QVERIFY(rows->hasFormat("application/x-qabstractitemmodeldatalist"));
        const QPoint target = view.visualRect(view.model()->index(1, 0)).center();
        QDragEnterEvent enter_rows(target, Qt::CopyAction | Qt::MoveAction, rows.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &enter_rows);
        // The format is enough for the drag to be let in; the refusal comes at the drop, where a
        // source view is needed.
        QVERIFY(enter_rows.isAccepted());
        QDropEvent drop(target, Qt::CopyAction | Qt::MoveAction, rows.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(emitted, 0);
        QCOMPARE(dump(model->invisibleRootItem()), before);
    }

    void remembered_rows_follow_changes_and_reset_with_the_model()
    {
        Hierarchy view;
        QStandardItemModel* model = catalog_model();
        QStandardItem* murs = find_named(model, "Murs");
        QStandardItem* beton = find_named(model, "Béton");
        QStandardItem* mur02 = find_named(model, "MUR02");
        // The second and third arguments are the rows to open and to select. Sols is in neither,
        // so it stays closed.
        view.loading_model(model, {murs, beton}, {mur02});
        QCOMPARE(view.expanded_list().size(), 2);
        QCOMPARE(selected_names(view), QStringList({"MUR02"}));
        QVERIFY(view.isExpanded(view.map_to_filter(model->indexFromItem(beton))));
        QVERIFY(!view.isExpanded(view.map_to_filter(model->indexFromItem(find_named(model, "Sols")))));

        // Rows inserted before the remembered ones: they still name the same items.
        add_folder(beton, "X");
        // MUR02 moves from row 2 to row 3 of Béton, and the next line moves Murs from row 0 to row
        // 1 of the root. Remembered row numbers would now name other items, so the remembered
        // indexes have to move with their rows.
        beton->insertRow(1, element_row(new Material("MUR00"), material_code, QString()));
        model->invisibleRootItem()->insertRow(0, element_row(new Folder("Avant"), folder_code, QString()));
        QCOMPARE(model->itemFromIndex(view.expanded_list().at(0)), murs);
        QCOMPARE(model->itemFromIndex(view.expanded_list().at(1)), beton);
        QCOMPARE(model->itemFromIndex(view.selected_list().first()), mur02);

        // A search and its clearing come back to the remembered rows.
        QVERIFY(view.search_text("SOL01", 0, "", all_kinds, 1));
        QCOMPARE(selected_names(view), QStringList({"Sols"}));  // the remembered row is hidden: the first row
        QVERIFY(view.search_clear());
        // The search showed Sols as the parent of its hit. After clearing, the opened and selected
        // rows are the remembered ones again and not those of the search.
        QVERIFY(view.isExpanded(view.map_to_filter(model->indexFromItem(beton))));
        QVERIFY(!view.isExpanded(view.map_to_filter(model->indexFromItem(find_named(model, "Sols")))));
        QCOMPARE(selected_names(view), QStringList({"MUR02"}));

        view.save_qm_model_selection_list();
        view.save_qm_model_expanded_list();
        QCOMPARE(view.expanded_list().size(), 2);

        // A new model empties what named rows of the old one.
        QPointer<QStandardItemModel> old(model);
        view.loading_model(catalog_model());
        // The old tree is freed on a thread of its own.
        wait_background_deletes();
        QVERIFY(old.isNull());
        QVERIFY(view.expanded_list().isEmpty());
        QVERIFY(view.selected_list().isEmpty());
        // The new model was never searched, so there is nothing to clear, and no row of the old
        // tree may be left in the saved selection.
        QVERIFY(!view.search_clear());
        QVERIFY(view.get_qm_filter_selection_list().isEmpty());
    }

    void expansion_helpers_keep_signals_quiet()
    {
        Hierarchy view;
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        QStandardItemModel* model = catalog_model();
        view.loading_model(model, {find_named(model, "Sols")});
        // Attached after loading, so the counts at the end cover the helper calls alone. Each row
        // opened or closed in between must leave them at 0.
        QSignalSpy expanded(&view, &QTreeView::expanded);
        QSignalSpy collapsed(&view, &QTreeView::collapsed);
        auto is_open = [&](const QString& name) {
            return view.isExpanded(view.map_to_filter(model->indexFromItem(find_named(model, name))));
        };

        // False stops at the top-level folders, true goes down to nested ones such as Béton. In
        // neither case are materials opened.
        view.expand_all_folders(false);
        QVERIFY(is_open("Murs") && is_open("Sols") && !is_open("Béton"));
        view.expand_all_folders(true);
        QVERIFY(is_open("Béton") && !is_open("MUR01"));
        view.expand_all();
        QVERIFY(is_open("MUR01") && is_open("C1"));
        view.collapse_all_materials(true);
        QVERIFY(!is_open("MUR01") && !is_open("MUR02") && is_open("Béton"));

        QVERIFY(view.select_list(QList<QStandardItem*>{find_named(model, "Murs")}));
        // The sub-item calls start from the selection, here Murs. The code says which kind of row
        // is opened or closed, so asking for folders must leave MUR01 closed.
        view.expand_all_sub_items(false, folder_code);
        QVERIFY(!is_open("MUR01"));
        view.expand_all_sub_items(true, material_code);
        QVERIFY(is_open("MUR01") && is_open("MUR02"));
        view.collapse_all_sub_items(true, material_code);
        QVERIFY(is_open("Murs") && is_open("Béton") && !is_open("MUR01"));
        // Closing the folders below the selection closes Béton but leaves the selected Murs itself
        // open.
        view.collapse_all_sub_items(true, folder_code);
        QVERIFY(is_open("Murs") && !is_open("Béton"));
        view.expand_all_sub_items(true, component_code);  // refused
        QVERIFY(!is_open("Béton"));

        // Sols was opened by the calls for the whole tree and lies outside Murs, so the calls on
        // the selection did not touch it.
        QCOMPARE(view.get_qm_model_expanded_list().size(), 2);  // Murs and Sols
        view.collapse_all();
        QVERIFY(!is_open("Murs"));
        QCOMPARE(expanded.count(), 0);
        QCOMPARE(collapsed.count(), 0);
    }

    void menus_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("expand");
        QTest::addColumn<QStringList>("collapse");
        // Common to each row: the catalog part of the menus does not depend on the selection. A
        // folder adds the longest selection part, a material a single entry, and a component none
        // at all.
        const QStringList expand_catalog{"[Catalogue]", "Tous le catalogue", "Tous le catalogue (Dossiers)",
                                         "Tous le catalogue (Dossiers du 1er niveau)"};
        const QStringList collapse_catalog{"[Catalogue]", "Tous le catalogue", "Tous le catalogue (Ouvrages)"};
        QTest::newRow("nothing") << "" << expand_catalog << collapse_catalog;
        QTest::newRow("folder") << "Béton"
                                << expand_catalog + QStringList{"[Sélection]", "Sélection", "Sélection (Dossiers)",
                                                                "[Sélection (1er niveau)]", "Sélection (1er niveau)"}
                                << collapse_catalog + QStringList{"[Sélection]", "Sélection", "Sélection (Ouvrages)"};
        QTest::newRow("material") << "MUR01" << expand_catalog + QStringList{"[Sélection]", "Sélection"}
                                  << collapse_catalog + QStringList{"[Sélection]", "Sélection"};
        QTest::newRow("component") << "C1" << expand_catalog << collapse_catalog;
    }

    void menus()
    {
        QFETCH(QString, selected);
        QFETCH(QStringList, expand);
        QFETCH(QStringList, collapse);
        Hierarchy view;
        QStandardItemModel* model = catalog_model();
        view.loading_model(model);
        if (!selected.isEmpty())
            QVERIFY(view.select_list(QList<QStandardItem*>{find_named(model, selected)}));
        // The view hands over a new menu on each call and the caller must delete it, hence the
        // unique_ptr. Its entries depend on the selection at that moment, so the row is selected
        // first.
        std::unique_ptr<MyContextMenu> expand_menu(view.expand_menu_creation());
        std::unique_ptr<MyContextMenu> collapse_menu(view.collapse_menu_creation());
        QCOMPARE(menu_entries(expand_menu.get()), expand);
        QCOMPARE(menu_entries(collapse_menu.get()), collapse);
        QVERIFY(!expand_menu->tooltips_visible);
    }

    void menu_entries_act()
    {
        Hierarchy view;
        QStandardItemModel* model = catalog_model();
        view.loading_model(model);
        // Plain indexes can be kept through the whole test because opening and closing rows moves
        // nothing in the filtered model.
        const QModelIndex murs = view.map_to_filter(model->indexFromItem(find_named(model, "Murs")));
        const QModelIndex mur01 = view.map_to_filter(model->indexFromItem(find_named(model, "MUR01")));
        QVERIFY(view.select_list(QList<QStandardItem*>{find_named(model, "Murs")}));

        std::unique_ptr<MyContextMenu> collapse_menu(view.collapse_menu_creation());
        // Closes the tree first, so that what is open below can come from the later entries alone.
        menu_action(collapse_menu.get(), "Tous le catalogue")->trigger();
        QVERIFY(!view.isExpanded(murs));
        std::unique_ptr<MyContextMenu> expand_menu(view.expand_menu_creation());
        // The first-level entry opens Murs and stops before its materials; the entry for the whole
        // selection then reaches MUR01.
        menu_action(expand_menu.get(), "Sélection (1er niveau)")->trigger();
        QVERIFY(view.isExpanded(murs) && !view.isExpanded(mur01));
        menu_action(expand_menu.get(), "Sélection")->trigger();
        QVERIFY(view.isExpanded(mur01));
    }

    void header_columns()
    {
        Hierarchy view;
        view.resize(400, 300);
        view.show();
        view.loading_model(catalog_model());
        QVERIFY(view.isColumnHidden(col_cat_number));
        QVERIFY(!view.isColumnHidden(col_cat_desc));
        // The view is shown before loading so that its header has real sizes for the checks here
        // and below.
        QCOMPARE(view.header()->height(), 24);
        // Far wider than the 400 pixel view, so header_manage cuts it back and leaves 50 pixels of
        // the header to the other columns.
        view.setColumnWidth(0, 2000);
        view.header_manage();
        QCOMPARE(view.columnWidth(0), view.header()->width() - 50);
        // Too narrow for the names, so header_manage widens the column to a fitting width. That
        // width is read from the view, since it depends on the font, and 40 more pixels must then
        // be left as they are.
        view.setColumnWidth(0, 5);
        view.header_manage();
        const int fitted = view.columnWidth(0);
        QVERIFY(fitted > 5);
        view.setColumnWidth(0, fitted + 40);
        view.header_manage();
        QCOMPARE(view.columnWidth(0), fitted + 40);  // never shrinks on its own
        // The setting is followed by header_manage, which brings the columns in line with it.
        view.set_description_show(false);
        view.header_manage();
        QVERIFY(view.isColumnHidden(col_cat_desc));
    }
};

// Creates the application that widgets need and runs the slots of the class. The moc output is
// included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestHierarchyView)
#include "test_hierarchy_view.moc"
