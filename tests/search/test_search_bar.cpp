// The search bar's state machine over a small catalog tree: typing, Enter,
// options accepted, refresh while typing, ending, nothing found, the stop
// protocol, the recent list, the regular-expression mode and the
// formula-error search.
#include "../catalog/catalog_host.h"
#include "../catalog/catalog_rows.h"

#include "catalog/widgets/hierarchy.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "search/bar_search.h"
#include "search/bar_search_filter.h"
#include "support/widget_parts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>
#include <QtTest>

using json = nlohmann::ordered_json;
using namespace catalogtest;

// The tree, the four controls and the bar over them.
struct Bench {
    // The bar keeps pointers to the tree, the controls and the recent list. It is declared after
    // them, so it is destroyed first.
    Hierarchy tree;
    QLineEdit line;
    QPushButton search_bt, error_bt, replace_bt;
    QListWidget panel;
    QStringList recent;
    std::unique_ptr<SearchBar> bar;
    Material* wall = nullptr;

    explicit Bench(TectoraDatas* tectora)
    {
        QStandardItemModel* model = new_catalog_model();
        Folder* folder = add_folder(model->invisibleRootItem(), QStringLiteral("Murs"));
        wall = add_material(folder, QStringLiteral("WALL-01"), QStringLiteral("Mur béton"));
        // "a.c" here and "abc" on the door differ by one character. A literal search for a.c finds
        // the wall alone, while as a regular expression it matches both.
        add_attribute(wall, QStringLiteral("120"), QStringLiteral("a.c"));
        add_component(wall, QStringLiteral("Enduit"));
        Material* door = add_material(model->invisibleRootItem(), QStringLiteral("DOOR"), QStringLiteral("Porte"));
        add_attribute(door, QStringLiteral("120"), QStringLiteral("abc"));
        tree.loading_model(model);
        // A button that is not checkable ignores setChecked, and the bar shows a running search by
        // the checked state.
        for (QPushButton* button : {&search_bt, &error_bt})
            button->setCheckable(true);
        SearchBarParts parts;
        parts.search_line = &line;
        parts.search_bt = &search_bt;
        parts.search_error_bt = &error_bt;
        parts.search_replace_bt = &replace_bt;
        parts.hierarchy = &tree;
        parts.attributes_detail = &panel;
        parts.tectora = tectora;
        parts.search_recent = &recent;
        bar = std::make_unique<SearchBar>(parts);
    }
    // Opens the popup as the search button would, then accepts it.
    void search(const QString& text, int mode = 0)
    {
        // The text goes in while no search runs, so it filters nothing yet. setChecked does not
        // emit clicked, hence the signal is sent by hand. The mode is chosen once the popup is
        // open and before it is accepted.
        line.setText(text);
        search_bt.setChecked(true);
        emit search_bt.clicked(true);
        testsupport::part<QComboBox>(bar->search_filter_widget, "search_mode_list")->setCurrentIndex(mode);
        bar->search_filter_widget->search_ok_clicked();
    }
    // The names the tree currently shows, as one string. The tests compare it as a whole or look
    // for a name in it.
    QString shown() const { return visible_names(tree); }
};

// The host is shared by the tests, while tree, controls and bar are new in each one. Messages are
// collected in a list instead of being shown.
class TestSearchBar : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SampleHome> home;
    std::unique_ptr<TectoraDatas> tectora;
    QStringList messages;

private Q_SLOTS:
    void initTestCase()
    {
        home = std::make_unique<SampleHome>();
        tectora = sample_host(QStringLiteral("2025"));
        QVERIFY(tectora);
        // Answers every message with Ok and records its text, so no dialog waits for a user. The
        // lambda holds this, which is why cleanupTestCase takes the presenter out again.
        set_message_presenter([this](const QString&, const QString& message, const MessageOptions&, bool*) {
            messages << message;
            return MessageButton::Ok;
        });
    }
    void cleanupTestCase() { set_message_presenter({}); }
    void init()
    {
        // Runs before each test and each data row. The settings are rewritten from the defaults,
        // so options saved by an earlier popup do not carry over.
        messages.clear();
        json all = settings_names();
        json datas = all[search_setting_file.toStdString()];
        datas["search_option"] = 1;  // every attribute
        QVERIFY(testsupport::write_file(SearchFiterWidget::settings_file_path(), settings_dump(datas)));
    }

    void typing_before_a_search_filters_nothing()
    {
        Bench bench(tectora.get());
        const QString all = bench.shown();
        bench.line.setText(QStringLiteral("DOOR"));
        QCOMPARE(bench.shown(), all);
        // Enter opens the options and already adds the text to the recent searches. The search
        // itself starts when the options are accepted, so the button is still unchecked.
        bench.bar->search_filter_enter_pressed();
        QVERIFY(bench.bar->search_filter_widget->isVisible());
        QVERIFY(!bench.search_bt.isChecked());
        QCOMPARE(bench.bar->search_filter_widget->search_current, QStringLiteral("DOOR"));
        QCOMPARE(bench.recent, QStringList{"DOOR"});
        bench.bar->search_filter_widget->close();
    }

    // A typed text that matches a recent search opens the list of recent
    // searches: the first Enter opens the options all the same, with the
    // recent search highlighted in the list, or the text typed.
    void enter_over_the_recent_list_data()
    {
        QTest::addColumn<bool>("highlight");
        QTest::addColumn<QString>("searched");
        QTest::newRow("nothing highlighted: the text typed") << false << "DO";
        QTest::newRow("a recent search highlighted") << true << "DOOR";
    }
    void enter_over_the_recent_list()
    {
        QFETCH(bool, highlight);
        QFETCH(QString, searched);
        Bench bench(tectora.get());
        bench.recent = QStringList{QStringLiteral("DOOR")};
        // The completer's model holds its own copy of the strings, so filling the list alone would
        // offer nothing. search_recent_add_text keeps the two in step in normal use.
        bench.bar->search_recent_model->setStringList(bench.recent);
        bench.line.show();
        // The completer's popup depends on an active window with the focus in the line, so both
        // are set up before the keys are sent.
        QApplication::setActiveWindow(&bench.line);
        QVERIFY(QTest::qWaitForWindowActive(&bench.line));
        bench.line.setFocus();
        // Real key presses are needed: setText does not make a completer open its list.
        QTest::keyClicks(&bench.line, QStringLiteral("DO"));
        QAbstractItemView* list = bench.line.completer()->popup();
        QTRY_VERIFY(list->isVisible());
        if (highlight)
            list->setCurrentIndex(list->model()->index(0, 0));
        // While the list is open it receives the keys, so Enter is sent to it and not to the line.
        // This single press must close the list and open the options.
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
        QVERIFY(bench.bar->search_filter_widget->isVisible());
        QCOMPARE(bench.bar->search_filter_widget->search_current, searched);
        bench.bar->search_filter_widget->close();
    }

    void search_refines_while_typing_and_ends()
    {
        Bench bench(tectora.get());
        const QString all = bench.shown();
        bench.search(QStringLiteral("WALL"));
        QVERIFY(bench.search_bt.isChecked());
        QVERIFY(!bench.replace_bt.isEnabled());
        QVERIFY(!bench.error_bt.isEnabled());
        QVERIFY(bench.shown().contains(QStringLiteral("WALL-01")));
        QVERIFY(!bench.shown().contains(QStringLiteral("DOOR")));
        // A search is running now, so changing the text filters again at once, without Enter or
        // the popup. "DO" does not extend "WALL", so the door has to come back from outside the
        // rows shown.
        bench.line.setText(QStringLiteral("DO"));
        QVERIFY(bench.shown().contains(QStringLiteral("DOOR")));
        QVERIFY(!bench.shown().contains(QStringLiteral("WALL-01")));
        // Blanks alone end the search; the text stays.
        bench.line.setText(QStringLiteral("  "));
        QVERIFY(!bench.search_bt.isChecked());
        QCOMPARE(bench.shown(), all);
        // The replace button comes back only if the bar has a replace window to open. The test
        // accepts either state, as long as the two agree.
        QCOMPARE(bench.replace_bt.isEnabled(), bench.bar->replace_widget != nullptr);
        QCOMPARE(bench.line.text(), QStringLiteral("  "));
    }

    void click_and_stop_protocol_end_the_search()
    {
        Bench bench(tectora.get());
        const QString all = bench.shown();
        bench.search(QStringLiteral("WALL"));
        QVERIFY(bench.search_bt.isChecked());
        // What a user's click on the checked button does: it is unchecked first, then
        // clicked(false) is sent. The searched text stays in the line.
        bench.search_bt.setChecked(false);
        emit bench.search_bt.clicked(false);
        QCOMPARE(bench.shown(), all);
        QVERIFY(!bench.bar->search_filter_widget->isVisible());
        QCOMPARE(bench.line.text(), QStringLiteral("WALL"));
    }

    void nothing_found_returns_to_rest()
    {
        Bench bench(tectora.get());
        const QString all = bench.shown();
        bench.search(QStringLiteral("nowhere"));
        QCOMPARE(messages, QStringList{"Aucun élément n'a été trouvé"});
        QVERIFY(!bench.search_bt.isChecked());
        QCOMPARE(bench.shown(), all);
    }

    void modes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("door");
        QTest::addColumn<bool>("wall");
        // The numbers are positions in the popup's mode list: 0 finds the text anywhere, 1 wants
        // the whole value, 2 its start, 3 its end, and 4 reads it as a regular expression.
        QTest::newRow("literal dot finds only the literal") << "a.c" << 0 << false << true;
        QTest::newRow("regex dot matches any character") << "a.c" << 4 << true << true;
        // The anchors tie the pattern to a whole value, and O+ takes both letters O of DOOR.
        QTest::newRow("regex anchors") << "^DO+R$" << 4 << true << false;
        QTest::newRow("exact") << "DOOR" << 1 << true << false;
        QTest::newRow("starts with") << "WALL" << 2 << false << true;
        QTest::newRow("ends with") << "-01" << 3 << false << true;
    }
    void modes()
    {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(bool, door);
        QFETCH(bool, wall);
        Bench bench(tectora.get());
        bench.search(text, mode);
        QCOMPARE(bench.shown().contains(QStringLiteral("DOOR")), door);
        QCOMPARE(bench.shown().contains(QStringLiteral("WALL-01")), wall);
    }

    void typing_narrows_widens_and_follows_edits()
    {
        Bench bench(tectora.get());
        // The door is found by its attribute "abc" and the wall by "a.c". Adding a b leaves the
        // door alone, as "ab" does not occur in "a.c".
        bench.search(QStringLiteral("a"));
        QVERIFY(bench.shown().contains(QStringLiteral("DOOR")));
        QVERIFY(bench.shown().contains(QStringLiteral("WALL-01")));
        // A longer text looks only among the rows found before.
        bench.line.setText(QStringLiteral("ab"));
        QVERIFY(bench.shown().contains(QStringLiteral("DOOR")));
        QVERIFY(!bench.shown().contains(QStringLiteral("WALL-01")));
        // A shorter one looks at the whole tree again.
        bench.line.setText(QStringLiteral("a"));
        QVERIFY(bench.shown().contains(QStringLiteral("WALL-01")));
        bench.line.setText(QStringLiteral("ab"));
        QVERIFY(!bench.shown().contains(QStringLiteral("WALL-01")));
        // A value edited while the search runs shows its element.
        static_cast<MyQstandardItem*>(bench.wall)->get_attribute_line_by_number(QStringLiteral("120")).first()->setText(
            QStringLiteral("xab"));
        // The bar takes up the edited value when pending events are handled, not within setText.
        // "xab" contains "ab", so the wall joins the rows shown.
        QCoreApplication::processEvents();
        QVERIFY(bench.shown().contains(QStringLiteral("WALL-01")));
        bench.search_bt.setChecked(false);
        emit bench.search_bt.clicked(false);
        QVERIFY(bench.shown().contains(QStringLiteral("Enduit")));
    }

    void invalid_pattern_finds_nothing()
    {
        Bench bench(tectora.get());
        // The group is not closed, so the pattern is invalid. It ends like a search without
        // results, with the same message and the button unchecked.
        bench.search(QStringLiteral("(DOOR"), 4);
        QCOMPARE(messages, QStringList{"Aucun élément n'a été trouvé"});
        QVERIFY(!bench.search_bt.isChecked());
    }

    void recent_list_keeps_eleven()
    {
        Bench bench(tectora.get());
        // Thirteen different texts, of which eleven stay, newest first: "text 12" down to "text
        // 2", while "text 0" and "text 1" drop out at the end.
        for (int i = 0; i < 13; ++i) {
            bench.line.setText(QStringLiteral("text %1").arg(i));
            bench.bar->search_recent_add_text();
        }
        QCOMPARE(bench.recent.size(), 11);
        QCOMPARE(bench.recent.first(), QStringLiteral("text 12"));
        // A text already in the list is not moved to the front, so "text 12" stays first.
        bench.line.setText(QStringLiteral("text 5"));
        bench.bar->search_recent_add_text();
        QCOMPARE(bench.recent.first(), QStringLiteral("text 12"));
        bench.recent = QStringList{QStringLiteral("Abc")};
        // Entries are compared with regard to case, so "abc" is added in front of "Abc" instead of
        // being taken for the same search.
        bench.line.setText(QStringLiteral("abc"));
        bench.bar->search_recent_add_text();
        QCOMPARE(bench.recent, (QStringList{"abc", "Abc"}));
        QCOMPARE(bench.bar->search_recent_model->stringList(), bench.recent);
    }

    void formula_error_search()
    {
        Bench bench(tectora.get());
        // No formula is marked yet, so the click leads to the message and the button goes back to
        // unchecked.
        bench.error_bt.setChecked(true);
        emit bench.error_bt.clicked(true);
        QCOMPARE(messages, QStringList{"Aucune formule avec erreur trouvée!"});
        QVERIFY(!bench.error_bt.isChecked());

        messages.clear();
        // Row 1 under the wall should be attribute 120. The text is compared first, so that a
        // change in the row layout shows up here and not as an odd search result.
        QStandardItem* attribute = bench.wall->child(1, col_cat_value);
        QCOMPARE(attribute->text(), QStringLiteral("a.c"));
        // The search goes by the mark stored on the value cell: a text there stands for a formula
        // error. Nothing is evaluated, so "a.c" need not be a formula.
        attribute->setData(QStringLiteral("syntax error"), user_formule_ok);
        bench.error_bt.setChecked(true);
        emit bench.error_bt.clicked(true);
        QVERIFY(messages.isEmpty());
        QVERIFY(bench.error_bt.isChecked());
        QCOMPARE(bench.error_bt.text(), QStringLiteral("Arrêter"));
        // While the errors are shown, the other ways to search or replace are locked and the
        // button's text turns into the stop command. Stopping clears that text and unlocks the
        // line.
        QVERIFY(!bench.line.isEnabled());
        QVERIFY(!bench.search_bt.isEnabled());
        QVERIFY(!bench.replace_bt.isEnabled());
        QVERIFY(bench.shown().contains(QStringLiteral("WALL-01")));
        QVERIFY(!bench.shown().contains(QStringLiteral("DOOR")));
        bench.error_bt.setChecked(false);
        emit bench.error_bt.clicked(false);
        QVERIFY(bench.shown().contains(QStringLiteral("DOOR")));
        QVERIFY(bench.line.isEnabled());
        QCOMPARE(bench.error_bt.text(), QString());
    }
};

// Provides main() with a QApplication, which the widgets need.
QTEST_MAIN(TestSearchBar)
#include "test_search_bar.moc"
