// The layer and surface-style picker: the row it opens on, what each way of
// closing reports, the search by name or number with the expansion and
// selection given back when it is cleared, the "Aucun" button, and the
// window size kept in its settings file.
#include "group_bench.h"
#include "support/form_access.h"

#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "group_editors/structure_form.h"
#include "group_editors/structure_widget.h"
#include "resources/resources_init.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTreeView>

using namespace groupstest;

namespace {

// The names a view shows, depth first, only below expanded rows.
void names_shown(const QTreeView* tree, const QModelIndex& parent, QStringList& names)
{
    // The model is the view's own, already filtered by the search, so a row the search hides is
    // not listed.
    const QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        names.append(index.data().toString());
        if (tree->isExpanded(index))
            names_shown(tree, index, names);
    }
}

QString shown_names(const QTreeView* tree)
{
    QStringList names;
    names_shown(tree, QModelIndex(), names);
    return names.join(',');
}

// A row can be current without being selected, as a group is after setCurrentIndex; that gives an
// empty name here, as does having no current row.
QString current_name(const WidgetStructure& picker)
{
    const QModelIndex current = ui_of(picker)->tree->currentIndex();
    return ui_of(picker)->tree->selectionModel()->isSelected(current) ? current.data().toString() : QString();
}

// The picker's tree row at a path of rows ("1/0/1").
QModelIndex row_at(const WidgetStructure& picker, const QString& path)
{
    // Starts at the invisible root and goes one level down for each part. In the full layer tree
    // 1/0/1 is Architecture, Murs, the second Mur. The rows are those of the filtered view: Dalle
    // is 1/1/0 without a search and 0/0/0 while Dal is searched.
    QModelIndex index;
    for (const QString& part : path.split('/'))
        index = ui_of(picker)->tree->model()->index(part.toInt(), 0, index);
    return index;
}

// A picker over the lists that fill_host_lists puts into tectora, with a spy on each of its two
// report signals. The picker is shown tectora's models and gets the owner's address, so both are
// declared before it and destroyed after it.
struct PickerBench {
    TectoraDatas tectora{QStringLiteral("FR")};
    QWidget owner;
    WidgetStructure picker{&owner, &owner};
    QSignalSpy layers{&picker, &WidgetStructure::layer_modif};
    QSignalSpy styles{&picker, &WidgetStructure::remp_modif};

    PickerBench() { fill_host_lists(tectora); }
    void open_layers(const QString& number)
    {
        picker.widget_structure_show("layer", tectora.model_layers_view, tectora.model_layers, number);
    }
    void open_styles(const QString& number)
    {
        picker.widget_structure_show("remp", tectora.model_style_view, tectora.model_style, number);
    }
    // Every report, "number|name".
    QStringList reports() const
    {
        QStringList all;
        for (const QSignalSpy* spy : {&layers, &styles})
            for (const QList<QVariant>& call : *spy)
                all.append(call.at(0).toString() + '|' + call.at(1).toString());
        return all;
    }
};

}  // namespace

// The tests drive the picker mostly through its form and judge it by the names the tree shows, the
// row selected and what the two signals report on closing. Each test builds its own picker, while
// the program home is shared from initTestCase to cleanupTestCase.
class TestStructureWidget : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;

private Q_SLOTS:
    void initTestCase()
    {
        quillon_resources_init();
        m_home = std::make_unique<testsupport::ProgramHome>();
    }
    void cleanupTestCase() { m_home.reset(); }

    // The last column is the tree as shown_names gives it, so it also tells which groups were
    // opened: for 020, Sols is open and Murs stays closed.
    void opening_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the standard layer") << "layer" << "0" << "STANDARD" << "STANDARD,Architecture";
        QTest::newRow("a layer opens its group and sub-group")
            << "layer" << "30" << "Mur" << "STANDARD,Architecture,Murs,Mur,Mur,Sols";
        QTest::newRow("a layer number written with zeros") << "layer" << "020" << "Dalle"
                                                           << "STANDARD,Architecture,Murs,Sols,Dalle";
        QTest::newRow("a layer the tree lacks") << "layer" << "99" << "" << "STANDARD,Architecture";
        QTest::newRow("no style") << "remp" << "-1" << "Aucun" << "Aucun,Brique,Minéraux";
        QTest::newRow("style 0 is no style") << "remp" << "0" << "Aucun" << "Aucun,Brique,Minéraux";
        QTest::newRow("a style in a group") << "remp" << "8" << "Béton" << "Aucun,Brique,Minéraux,Béton,Béton";
    }
    // Opening selects a row without counting it as a change: change_made stays false, and Valider
    // on that row closes without a report. When the number is not in the tree the button is
    // disabled, so the window is closed instead, also without a report.
    void opening()
    {
        QFETCH(QString, mode);
        QFETCH(QString, number);
        QFETCH(QString, selected);
        QFETCH(QString, shown);
        PickerBench b;
        if (mode == "layer")
            b.open_layers(number);
        else
            b.open_styles(number);
        QVERIFY(b.picker.isVisible());
        QCOMPARE(b.picker.windowTitle(), mode == "layer" ? QString("Layers") : QString("Style de surface"));
        QCOMPARE(ui_of(b.picker)->none->text(), mode == "layer" ? QString("Standard") : QString("Aucun"));
        QCOMPARE(current_name(b.picker), selected);
        // Mur and Béton each stand for two entries (10 and 30, 4 and 8), so the name alone would
        // not prove the row.
        if (number == "30" || number == "8")
            QCOMPARE(ui_of(b.picker)->tree->currentIndex().siblingAtColumn(1).data().toString(), number);
        QCOMPARE(shown_names(ui_of(b.picker)->tree), shown);
        QVERIFY(!b.picker.change_made);
        // Valider without another choice reports nothing; without a row it is off.
        QCOMPARE(ui_of(b.picker)->choose->isEnabled(), !selected.isEmpty());
        if (selected.isEmpty())
            b.picker.close();
        else
            QTest::mouseClick(ui_of(b.picker)->choose, Qt::LeftButton);
        QVERIFY(!b.picker.isVisible());
        QVERIFY(b.reports().isEmpty());
    }

    // A mode that is neither layer nor remp, or a view model without rows, leaves the window
    // hidden. The other arguments are those of a normal opening, so each call tests one cause.
    void other_modes_and_empty_trees_show_nothing()
    {
        PickerBench b;
        b.picker.widget_structure_show("room", b.tectora.model_layers_view, b.tectora.model_layers, "0");
        QVERIFY(!b.picker.isVisible());
        QStandardItemModel empty;
        b.picker.widget_structure_show("layer", &empty, b.tectora.model_layers, "0");
        QVERIFY(!b.picker.isVisible());
    }

    // Closing the window takes the chosen row just as Valider does; Annuler and Escape drop it.
    // After collapse all there is no row left to report.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("reports");
        QTest::newRow("Valider") << "choose" << QStringList{"20|Dalle"};
        QTest::newRow("the window's close button") << "close" << QStringList{"20|Dalle"};
        QTest::newRow("a double click on a layer") << "double" << QStringList{"20|Dalle"};
        QTest::newRow("Annuler") << "quit" << QStringList{};
        QTest::newRow("Escape") << "escape" << QStringList{};
        QTest::newRow("collapse all, then close") << "collapse" << QStringList{};
    }
    void closing()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, reports);
        PickerBench b;
        b.open_layers("10");
        QTreeView* tree = ui_of(b.picker)->tree;
        const QModelIndex slab = row_at(b.picker, "1/1/0");
        QCOMPARE(slab.data().toString(), QString("Dalle"));
        tree->setCurrentIndex(slab);
        if (how == "choose") {
            QTest::mouseClick(ui_of(b.picker)->choose, Qt::LeftButton);
        } else if (how == "close") {
            b.picker.close();
        } else if (how == "double") {
            emit tree->doubleClicked(slab);
        } else if (how == "quit") {
            QTest::mouseClick(ui_of(b.picker)->quit, Qt::LeftButton);
        } else if (how == "escape") {
            // The shortcut of Annuler takes it first.
            QApplication::setActiveWindow(&b.picker);
            QVERIFY(QTest::qWaitForWindowActive(&b.picker));
            // The key goes to the tree, not to the button; the shortcut needs the window to be the
            // active one.
            QTest::keyClick(tree, Qt::Key_Escape);
        } else {
            QTest::mouseClick(ui_of(b.picker)->collapse_all, Qt::LeftButton);
            QVERIFY(!tree->currentIndex().isValid());
            // Nothing left to take: Valider is off, and closing reports nothing.
            QVERIFY(!ui_of(b.picker)->choose->isEnabled());
            b.picker.close();
        }
        // A shortcut clicks its button after a short delay.
        QTRY_VERIFY(!b.picker.isVisible());
        QCOMPARE(b.reports(), reports);
    }

    // Two double clicks that report nothing. On the row selected at opening the picker closes,
    // since the value is unchanged. On a group, which can become current but not selected, it
    // stays open, so the test ends it with structure_quit().
    void double_click_on_a_group_or_the_current_row()
    {
        PickerBench b;
        b.open_layers("10");
        QTreeView* tree = ui_of(b.picker)->tree;
        // The row selected at opening: closes without a report.
        emit tree->doubleClicked(tree->currentIndex());
        QVERIFY(!b.picker.isVisible());
        QVERIFY(b.reports().isEmpty());
        b.open_layers("10");
        const QModelIndex group = row_at(b.picker, "1");
        tree->setCurrentIndex(group);
        QVERIFY(!tree->selectionModel()->isSelected(group));
        emit tree->doubleClicked(group);
        QVERIFY(b.picker.isVisible());
        b.picker.structure_quit();
    }

    // Digits alone search the numbers; other texts are expressions on the names, without regard to
    // case. A hit keeps its parents visible, so 20 shows Architecture, Sols and Dalle, but a
    // parent that matches does not bring its children: Sols stands without Dalle.
    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a whole number searches the numbers") << "20" << "Architecture,Sols,Dalle";
        QTest::newRow("a name, in another case") << "mUR" << "Architecture,Murs,Mur,Mur";
        QTest::newRow("a number and letters search the names") << "20a" << "";
        QTest::newRow("a group's name alone shows no layer") << "Sols" << "Architecture,Sols";
        // An unfinished expression hides the whole tree instead of being ignored.
        QTest::newRow("an opening bracket matches nothing") << "[" << "";
        // The anchor counts: STANDARD holds a D but does not start with one.
        QTest::newRow("an expression") << "^D" << "Architecture,Sols,Dalle";
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        PickerBench b;
        // Opens with Architecture closed, so the rows below it in the results were expanded by the
        // search.
        b.open_layers("0");
        QTest::keyClicks(ui_of(b.picker)->search, text);
        QCOMPARE(shown_names(ui_of(b.picker)->tree), shown);
    }

    // A search changes both the rows shown and the groups opened, so the picker has to keep the
    // state from before it. The first half makes no choice and gets back Mur, checked by number
    // because there are two. The second picks Dalle in the filtered tree, and that choice outlives
    // the clearing and is reported.
    void clearing_a_search_gives_back_the_view()
    {
        PickerBench b;
        b.open_layers("10");
        QTreeView* tree = ui_of(b.picker)->tree;
        const QString before = shown_names(tree);
        QCOMPARE(before, QString("STANDARD,Architecture,Murs,Mur,Mur,Sols"));
        ui_of(b.picker)->search->setText("Dal");
        QCOMPARE(shown_names(tree), QString("Architecture,Sols,Dalle"));
        QTest::mouseClick(ui_of(b.picker)->search_clear, Qt::LeftButton);
        QVERIFY(ui_of(b.picker)->search->text().isEmpty());
        QCOMPARE(shown_names(tree), before);
        QCOMPARE(current_name(b.picker), QString("Mur"));
        QCOMPARE(tree->currentIndex().siblingAtColumn(1).data().toString(), QString("10"));

        // A row chosen during the search stays chosen.
        ui_of(b.picker)->search->setText("Dal");
        tree->setCurrentIndex(row_at(b.picker, "0/0/0"));
        b.picker.search_clear();
        QCOMPARE(current_name(b.picker), QString("Dalle"));
        QTest::mouseClick(ui_of(b.picker)->choose, Qt::LeftButton);
        QCOMPARE(b.reports(), QStringList{"20|Dalle"});
    }

    // Typing a search that hides the selected row makes the view select a
    // neighbour of its own: that row was never chosen and must not be reported.
    void search_never_chooses_data()
    {
        // chosen is a path in the full tree, used before the search; picked is a path in the
        // filtered tree, used after it. An empty path skips the step.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("choose_on");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QStringList>("reports");
        QTest::newRow("the current value hidden, nothing picked") << "" << "30" << false << "" << QStringList{};
        QTest::newRow("the current value hidden, the row shown picked")
            << "" << "30" << false << "0/0/0" << QStringList{"30|Mur"};
        // An earlier choice is given up too when the search hides it: Dalle does not start with
        // Mur.
        QTest::newRow("a chosen row hidden") << "1/1/0" << "^Mur" << false << "" << QStringList{};
        QTest::newRow("a chosen row the search keeps") << "1/1/0" << "Dal" << true << "" << QStringList{"20|Dalle"};
    }
    void search_never_chooses()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, text);
        QFETCH(bool, choose_on);
        QFETCH(QString, picked);
        QFETCH(QStringList, reports);
        PickerBench b;
        b.open_layers("10");
        QTreeView* tree = ui_of(b.picker)->tree;
        QVERIFY(ui_of(b.picker)->choose->isEnabled());
        if (!chosen.isEmpty())
            tree->setCurrentIndex(row_at(b.picker, chosen));
        QTest::keyClicks(ui_of(b.picker)->search, text);
        QCOMPARE(ui_of(b.picker)->choose->isEnabled(), choose_on);
        if (!choose_on)
            QCOMPARE(current_name(b.picker), QString());
        if (!picked.isEmpty()) {
            tree->setCurrentIndex(row_at(b.picker, picked));
            QVERIFY(ui_of(b.picker)->choose->isEnabled());
        }
        // Closing the window reports a chosen row, as closing() shows, so an empty report here
        // proves that the view's own neighbour was not taken.
        if (ui_of(b.picker)->choose->isEnabled())
            QTest::mouseClick(ui_of(b.picker)->choose, Qt::LeftButton);
        else
            b.picker.close();
        QVERIFY(!b.picker.isVisible());
        QCOMPARE(b.reports(), reports);
    }

    // Aucun is hidden while Bri is searched, so the search has to be cleared for the first row to
    // be selected. The button closes nothing: the report, -1 for Aucun, comes with Valider, and it
    // is a change because the picker opened on style 4.
    void none_chooses_the_first_row()
    {
        PickerBench b;
        b.open_styles("4");
        QCOMPARE(current_name(b.picker), QString("Béton"));
        ui_of(b.picker)->search->setText("Bri");
        QTest::mouseClick(ui_of(b.picker)->none, Qt::LeftButton);
        QVERIFY(ui_of(b.picker)->search->text().isEmpty());
        QCOMPARE(current_name(b.picker), QString("Aucun"));
        QVERIFY(b.picker.isVisible());
        QTest::mouseClick(ui_of(b.picker)->choose, Qt::LeftButton);
        QCOMPARE(b.reports(), QStringList{"-1|Aucun"});
    }

    void search_stays_for_the_next_opening()
    {
        PickerBench b;
        b.open_layers("0");
        ui_of(b.picker)->search->setText("Dalle");
        b.picker.structure_quit();
        b.open_layers("0");
        QCOMPARE(ui_of(b.picker)->search->text(), QString("Dalle"));
        // The kept text still filters, so STANDARD is missing, but opening does not expand the
        // hits as a new search does: Dalle stays folded below Architecture.
        QCOMPARE(shown_names(ui_of(b.picker)->tree), QString("Architecture"));
        b.picker.structure_quit();
    }

    void expand_and_collapse_all()
    {
        PickerBench b;
        b.open_layers("0");
        QTest::mouseClick(ui_of(b.picker)->expand_all, Qt::LeftButton);
        QCOMPARE(shown_names(ui_of(b.picker)->tree), QString("STANDARD,Architecture,Murs,Mur,Mur,Sols,Dalle"));
        // Architecture, Murs and Sols; rows without children are not counted.
        QCOMPARE(b.picker.expanded_indexes.size(), 3);
        QTest::mouseClick(ui_of(b.picker)->collapse_all, Qt::LeftButton);
        QCOMPARE(shown_names(ui_of(b.picker)->tree), QString("STANDARD,Architecture"));
        QVERIFY(b.picker.expanded_indexes.isEmpty());
        QVERIFY(!b.picker.selected_index.isValid());
        b.picker.structure_quit();
        QVERIFY(b.reports().isEmpty());
    }

    // Follows the settings file through its cycle: written before the picker is built, taken up at
    // construction (700 by 500), saved on leaving by structure_quit() and by close(), and read by
    // a second picker. The inner block ends the first picker before the second is built.
    void window_size_is_kept()
    {
        settings_save(structure_setting_file, nlohmann::ordered_json::parse(
                                                  R"({"height": 500, "ismaximized_on": false, "width": 700})"));
        {
            PickerBench b;
            QCOMPARE(b.picker.size(), QSize(700, 500));
            b.open_layers("0");
            b.picker.resize(640, 480);
            b.picker.structure_quit();
            const auto stored = settings_read(structure_setting_file);
            QCOMPARE(stored["width"].get<int>(), 640);
            QCOMPARE(stored["height"].get<int>(), 480);
            QCOMPARE(stored["ismaximized_on"].get<bool>(), false);
            b.open_layers("0");
            b.picker.showMaximized();
            QCoreApplication::processEvents();
            b.picker.close();
            const auto maximised = settings_read(structure_setting_file);
            QCOMPARE(maximised["ismaximized_on"].get<bool>(), true);
            // While maximised the stored width is that of the screen, not the last normal width of
            // 640.
            QCOMPARE(maximised["width"].get<int>(), b.picker.screen()->geometry().width());
        }
        PickerBench next;
        // The flag is already set after construction, but the window is maximised when it is
        // opened.
        QVERIFY(next.picker.ismaximized_on);
        next.open_layers("0");
        QVERIFY(next.picker.isMaximized());
        next.picker.structure_quit();
    }
};

QTEST_MAIN(TestStructureWidget)
#include "test_structure_widget.moc"
