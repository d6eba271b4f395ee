// The attribute order window over a real attributes panel: opening from the
// order file (or the default order), the move buttons with the keyboard
// state, cut and paste with their colours, the fixed rows, the picker hook,
// the catalog's attributes, import, export and drop, saving with the panel
// following the new order, a failed write that keeps the window and its
// edits, and closing with and without saving.
#include "attribute_sets/order_file.h"
#include "attribute_sets/order_widget.h"
#include "attributes/attribute_title.h"
#include "attributes/panel_bench.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "resources/resources_init.h"
#include "support/file_size_limit.h"
#include "support/marking_translator.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace attributestest;
using namespace catalogtest;
using testsupport::FileSizeLimit;
using testsupport::read_file;
using testsupport::write_file;

namespace {

// Tests write their starting file here and read the saved result back from the same path. The name
// is joined without a separator, so tqe_settings_path() has to end in one.
QString config_path()
{
    return tqe_settings_path() + "order_config.csv";
}

// The panel with a material, and the window over its host data and catalog.
struct Bench {
    // The window holds pointers into the panel bench, so the bench is declared first: it is built
    // before the window and destroyed after it.
    PanelBench b;
    Material* material = nullptr;
    OrderWidget window{nullptr, &b.tectora, &b.catalog};
    // Stands in for the keyboard. A test sets it before a click, and the window reads it through
    // the provider lambda at that moment.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;

    Bench()
    {
        // These seven definitions decide which rows get a real name in the window. A number left
        // out here, such as 209 or 99001, is shown by the unknown name.
        b.define("120", "Quantité", code_attr_int);
        b.define("202", "Unité", code_attr_combo_str_edit);
        b.define("110", "Prix", code_attr_dbl);
        b.define("5000", "Remarque", code_attr_str);
        b.define("5001", "Note", code_attr_str);
        b.define("141", "Calque", code_attr_int);
        b.define("349", "Calque type", code_attr_int);
        // The material carries its attributes in a mixed order on purpose, so a sorted result in a
        // test cannot come from the order of insertion.
        material = add_material(b.root(), "M", "d");
        for (const char* number : {"202", "5000", "120", "141", "349", "110", "5001"})
            add_attribute(material, number, "1");
        // The lambda captures this Bench by address, so a Bench must stay where it was built; the
        // tests create it as a local and use it in place.
        window.set_modifiers_provider([this]() { return modifiers; });
    }

    // Selects whole rows by taking both columns, since selectedRows() of the selection model
    // reports a row just when its columns are all selected. The new selection replaces the old
    // one, so an empty list clears it.
    void select(const QVector<int>& rows)
    {
        QItemSelection selection;
        for (int row : rows)
            selection.select(window.order_model->index(row, 0), window.order_model->index(row, 1));
        table()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    QString rows() const { return window.order_rows().join(' '); }
    // Buttons are looked up by object name. A name that matches nothing gives a null pointer,
    // which the tests use without a check, so renaming a button in the form means changing it here
    // too.
    QPushButton* button(const char* name) const { return window.findChild<QPushButton*>(QLatin1String(name)); }
    QTableView* table() const { return window.findChild<QTableView*>(QStringLiteral("order_table")); }
    QString name(int row) const { return window.order_model->item(row, 1)->text(); }
    // An item without a foreground gives a default brush, whose colour is black. A black result
    // therefore covers both a row set back to black and one that was never coloured.
    QColor colour(int row) const { return window.order_model->item(row, 1)->foreground().color(); }
};

// The caller owns the returned object; drop() puts it in a unique_ptr.
QMimeData* files_data(const QStringList& paths)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

}  // namespace

// One program home serves the whole run, so the tests share its folders. What keeps them apart is
// init(), which clears the settings files before a test function or data row starts; files in the
// export folder are not cleared.
class TestOrderWidget : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;

private Q_SLOTS:
    void initTestCase()
    {
        quillon_resources_init();
        m_home = std::make_unique<testsupport::ProgramHome>();
    }
    void cleanupTestCase() { m_home.reset(); }
    // Qt Test calls this before each test function and again before each data row. A leftover
    // order file would replace the default order, and a leftover settings file would change the
    // checked rule and so the signal's arguments.
    void init()
    {
        QFile::remove(config_path());
        QFile::remove(tqe_settings_path() + "order_setting.ini");
        // With the backup folder gone, a backup found by a test was made by that test's own save.
        QDir(tqe_settings_path() + "backup").removeRecursively();
    }

    // Without an order file: the default order, numbers this host does not
    // define shown by the unknown name, and a save writing the nine numbers.
    void default_order_saved()
    {
        Bench t;
        QSignalSpy edits(&t.window, &OrderWidget::order_edit_signal);
        t.window.order_show();
        QVERIFY(t.window.isVisible());
        QCOMPARE(t.rows(), QString("83 207 120 202 209 110 118 141 231"));
        QCOMPARE(t.name(2), QString("Quantité"));
        // Row 4 is 209, which Bench does not define.
        QCOMPARE(t.name(4), QString("Attribut inconnu"));
        // 83 cannot be selected at all, while 207 can: it is fixed too, but selecting it gives a
        // paste target for the first free place, as cut_and_paste() does.
        QVERIFY(!(t.window.order_model->item(0, 0)->flags() & Qt::ItemIsSelectable));
        QVERIFY(t.window.order_model->item(1, 0)->flags() & Qt::ItemIsSelectable);
        // Filling the table with the default order does not count as an edit, yet order_save()
        // below still writes the file.
        QVERIFY(!t.window.modification_made);
        QVERIFY(t.window.order_save());
        QCOMPARE(read_file(config_path()), QByteArray("83, 207, 120, 202, 209, 110, 118, 141, 231"));
        QCOMPARE(edits.size(), 1);
        // The first two arguments carry the rule for the attributes outside the list, and true
        // stands for the custom order. Other tests show the pairs: order_az gives 0 and 1,
        // order_za gives 1 and 1.
        QCOMPARE(edits.at(0), (QList<QVariant>{0, 0, true}));
        QVERIFY(!t.window.isVisible());
        QVERIFY(QFileInfo::exists(tqe_settings_path() + "order_setting.ini"));
    }

    // Ctrl+S saves and closes, also after the form was translated again:
    // a button's new text used to drop its shortcut.
    void ctrl_s_saves_after_a_translation()
    {
        Bench t;
        QSignalSpy edits(&t.window, &OrderWidget::order_edit_signal);
        t.window.order_show();
        testsupport::MarkingTranslator translation;
        t.window.retranslate();
        // The brackets come from the marking translator, so this shows that retranslate() really
        // set the text anew before the shortcut is tried.
        QCOMPARE(t.button("order_save")->text(), QString("[Enregistrer]"));
        // Qt delivers a window's shortcuts just while that window is active, so the key press has
        // to wait for the activation.
        QApplication::setActiveWindow(&t.window);
        QVERIFY(QTest::qWaitForWindowActive(&t.window));
        // The key goes to the table and not to the button, as it would for a user working in the
        // list.
        QTest::keyClick(t.table(), Qt::Key_S, Qt::ControlModifier);
        // The save may run after keyClick() has returned. The retry keeps the event loop going
        // until the window is hidden, and the file is read after that.
        QTRY_VERIFY(!t.window.isVisible());
        QCOMPARE(read_file(config_path()), QByteArray("83, 207, 120, 202, 209, 110, 118, 141, 231"));
        QCOMPARE(edits.size(), 1);
    }

    // Numbers of another host version are kept, a line break does not lose
    // the last number, and the rows of a group come as one.
    void file_shown_and_kept()
    {
        // 346, 345 and 347 belong to one group shown as 141. The row takes the place of the first
        // of them, so 346 becomes 141 right after 120, and the other two add nothing. 83 and 207
        // move to the front wherever the file has them.
        QVERIFY(write_file(config_path(), "120, 83, 346, 207, 99001, 345, 347, 5000\r\n"));
        Bench t;
        t.window.order_show();
        QCOMPARE(t.rows(), QString("83 207 120 141 99001 5000"));
        QCOMPARE(t.name(4), QString("Attribut inconnu"));
        QVERIFY(t.window.order_save());
        // The save writes the rows as shown: the group by its one number, a comma and a space
        // between numbers, and no line break at the end.
        QCOMPARE(read_file(config_path()), QByteArray("83, 207, 120, 141, 99001, 5000"));
        // The backup is the former file byte for byte, with its group numbers and line break,
        // although the new file has neither.
        QCOMPARE(read_file(tqe_settings_path() + "backup/order_config.csv"),
                 QByteArray("120, 83, 346, 207, 99001, 345, 347, 5000\r\n"));
    }

    // The rows all start from 83 207 120 202 5000 110 5001, so index 2 is 120, the first row that
    // can move, and index 6 is 5001, the last.
    void move_buttons_data()
    {
        QTest::addColumn<QVector<int>>("selected");
        QTest::addColumn<bool>("down");
        // The modifiers travel as an int and are turned back into keyboard flags in
        // move_buttons().
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QVector<int>>("selected_after");
        const int none = Qt::NoModifier;
        // 120 at row 2 already touches the fixed rows and stays, while 5000 goes from row 4 to row
        // 3, above 202. A blocked row does not hold back the others.
        QTest::newRow("up by one") << QVector<int>{2, 4} << false << none << "83 207 120 5000 202 110 5001"
                                   << QVector<int>{2, 3};
        // Gathering keeps the order of the selected rows among themselves: 5000 and 5001 land on
        // rows 2 and 3, just below the fixed ones, and 120, 202 and 110 close up behind them.
        QTest::newRow("Ctrl gathers at the top") << QVector<int>{4, 6} << false << int(Qt::ControlModifier)
                                                 << "83 207 5000 5001 120 202 110" << QVector<int>{2, 3};
        QTest::newRow("Shift gathers at the top") << QVector<int>{4, 6} << false << int(Qt::ShiftModifier)
                                                  << "83 207 5000 5001 120 202 110" << QVector<int>{2, 3};
        // The two keys together cancel the gathering: row 4 goes to 3 and row 6 to 5.
        QTest::newRow("Ctrl and Shift: by one") << QVector<int>{4, 6} << false
                                                << int(Qt::ControlModifier | Qt::ShiftModifier)
                                                << "83 207 120 5000 202 5001 110" << QVector<int>{3, 5};
        QTest::newRow("Alt: by one") << QVector<int>{3} << true << int(Qt::AltModifier)
                                     << "83 207 120 5000 202 110 5001" << QVector<int>{4};
        // 120 and 5000 become the last two rows, 5 and 6, again in their former order.
        QTest::newRow("Shift gathers at the bottom") << QVector<int>{2, 4} << true << int(Qt::ShiftModifier)
                                                     << "83 207 202 110 5001 120 5000" << QVector<int>{5, 6};
    }
    void move_buttons()
    {
        QFETCH(QVector<int>, selected);
        QFETCH(bool, down);
        QFETCH(int, modifiers);
        QFETCH(QString, rows);
        QFETCH(QVector<int>, selected_after);
        QVERIFY(write_file(config_path(), "83, 207, 120, 202, 5000, 110, 5001"));
        Bench t;
        t.window.order_show();
        t.select(selected);
        // Has to be set before the click, since the window asks the provider when the button's
        // action runs.
        t.modifiers = Qt::KeyboardModifiers(modifiers);
        (down ? t.button("order_down") : t.button("order_up"))->click();
        QCOMPARE(t.rows(), rows);
        // The selection follows the moved numbers, so repeated clicks go on moving the same rows.
        QCOMPARE(t.window.order_selected_rows(), selected_after);
        QVERIFY(t.window.modification_made);
    }

    // Ctrl+Up and Ctrl+Down click their button a moment after the key: a
    // quick chord, Ctrl let go before the click runs, still gathers.
    void shortcut_gathers_after_the_key_is_let_go_data()
    {
        // The expected rows equal those of the gathering cases in move_buttons_data(), so a
        // shortcut and a click with the modifier held must give the same result.
        QTest::addColumn<int>("key");
        QTest::addColumn<QVector<int>>("selected");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QVector<int>>("selected_after");
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << QVector<int>{4, 6} << "83 207 5000 5001 120 202 110"
                                 << QVector<int>{2, 3};
        QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << QVector<int>{2, 4} << "83 207 202 110 5001 120 5000"
                                   << QVector<int>{5, 6};
    }
    void shortcut_gathers_after_the_key_is_let_go()
    {
        QFETCH(int, key);
        QFETCH(QVector<int>, selected);
        QFETCH(QString, rows);
        QFETCH(QVector<int>, selected_after);
        QVERIFY(write_file(config_path(), "83, 207, 120, 202, 5000, 110, 5001"));
        Bench t;
        t.window.order_show();
        QApplication::setActiveWindow(&t.window);
        QVERIFY(QTest::qWaitForWindowActive(&t.window));
        t.select(selected);
        // By the time the delayed click runs the keyboard holds nothing.
        t.modifiers = Qt::NoModifier;
        // The key event carries Ctrl while the provider reports no modifier. The rows gather just
        // if the window remembers that the click came from the shortcut.
        QTest::keyClick(t.table(), Qt::Key(key), Qt::ControlModifier);
        QTRY_COMPARE(t.rows(), rows);
        QCOMPARE(t.window.order_selected_rows(), selected_after);
        // A mouse click afterwards reads the keyboard again: by one row.
        t.select({6});
        // If that memory outlasted its click, 5001 or 5000 at row 6 would jump to row 2; one step
        // to row 5 shows that it was dropped.
        t.button("order_up")->click();
        QCOMPARE(t.window.order_selected_rows(), QVector<int>{5});
    }

    void move_availability()
    {
        // Six rows, so the free ones have the indexes 2 to 5. A selection that already fills the
        // top or the bottom of that range has nowhere to go in that direction.
        QVERIFY(write_file(config_path(), "83, 207, 120, 202, 5000, 110"));
        Bench t;
        t.window.order_show();
        t.select({2, 3});
        QVERIFY(!t.button("order_up")->isEnabled());
        QVERIFY(t.button("order_down")->isEnabled());
        t.select({4, 5});
        QVERIFY(t.button("order_up")->isEnabled());
        QVERIFY(!t.button("order_down")->isEnabled());
        // With 207 alone selected nothing can be moved, removed or cut. Export does not depend on
        // the selection and stays enabled, because the list holds free rows.
        t.select({1});
        QVERIFY(!t.button("order_up")->isEnabled());
        QVERIFY(!t.button("order_down")->isEnabled());
        QVERIFY(!t.button("order_del")->isEnabled());
        QVERIFY(!t.button("order_cut")->isEnabled());
        QVERIFY(t.button("order_export")->isEnabled());
    }

    void cut_and_paste()
    {
        QVERIFY(write_file(config_path(), "83, 207, 120, 202, 5000, 110, 5001"));
        Bench t;
        t.window.order_show();
        t.select({3, 5});
        // The cut list is still empty, so there is nothing to paste.
        QVERIFY(!t.button("order_paste")->isEnabled());
        t.button("order_cut")->click();
        // Cutting just remembers the numbers and marks their rows red. The rows stay in place
        // until the paste, which is why the change flag is still false below.
        QCOMPARE(t.window.number_selected_list, (QStringList{"202", "110"}));
        QCOMPARE(t.colour(3), QColor(Qt::red));
        QCOMPARE(t.colour(5), QColor(Qt::red));
        QCOMPARE(t.colour(2), QColor(Qt::black));
        QVERIFY(!t.window.modification_made);
        // Several rows selected: no target.
        QVERIFY(!t.button("order_paste")->isEnabled());
        t.select({1});
        QVERIFY(t.button("order_paste")->isEnabled());
        t.button("order_paste")->click();
        // Taking out 202 and 110 leaves 83 207 120 5000 5001; the two then go in after the
        // selected 207, in the order in which they were cut.
        QCOMPARE(t.rows(), QString("83 207 202 110 120 5000 5001"));
        QCOMPARE(t.window.order_selected_rows(), (QVector<int>{2, 3}));
        for (int row = 0; row < t.window.order_model->rowCount(); ++row)
            QCOMPARE(t.colour(row), QColor(Qt::black));
        // A paste uses up the cut list, so the paste button is disabled again even though the
        // window still has a selection.
        QVERIFY(t.window.number_selected_list.isEmpty());
        QVERIFY(t.window.modification_made);
        QVERIFY(!t.button("order_paste")->isEnabled());
    }

    // 207 never leaves its place; with only the fixed rows nothing is exported.
    void fixed_rows()
    {
        QVERIFY(write_file(config_path(), "83, 207, 120, 202"));
        Bench t;
        t.window.order_show();
        // A mixed selection of 207 and 202. The buttons are enabled for the sake of 202, and each
        // action leaves 207 out.
        t.select({1, 3});
        QVERIFY(t.button("order_del")->isEnabled());
        t.button("order_cut")->click();
        QCOMPARE(t.window.number_selected_list, QStringList{"202"});
        t.button("order_del")->click();
        QCOMPARE(t.rows(), QString("83 207 120"));
        t.select({1, 2});
        t.button("order_del")->click();
        QCOMPARE(t.rows(), QString("83 207"));
        // The fixed rows alone are not worth an export, but they can still be saved, as the next
        // lines show.
        QVERIFY(!t.button("order_export")->isEnabled());
        QVERIFY(t.window.order_save());
        QCOMPARE(read_file(config_path()), QByteArray("83, 207"));
    }

    // The picker is reached through a hook that its owner sets; its result
    // goes in after the one selected row, a group as one row.
    void picker_hook()
    {
        QVERIFY(write_file(config_path(), "83, 207, 120, 202"));
        Bench t;
        t.window.order_show();
        // Without a hook the button has nothing to call, so it stays disabled; setting the hook
        // enables it at once, with the window already open.
        QVERIFY(!t.button("order_add")->isEnabled());
        QWidget* opener = nullptr;
        t.window.set_attribute_picker([&opener](QWidget* widget) { opener = widget; });
        QVERIFY(t.button("order_add")->isEnabled());
        t.button("order_add")->click();
        QCOMPARE(opener, &t.window);

        t.select({2});
        // 349, 141 and 346 are one group and give the single row 141. It and 5000 go in after row
        // 2, which makes them rows 3 and 4 and pushes 202 to row 5.
        t.window.order_add_action({"349", "141", "346", "5000"});
        QCOMPARE(t.rows(), QString("83 207 120 141 5000 202"));
        QCOMPARE(t.window.order_selected_rows(), (QVector<int>{3, 4}));
        QVERIFY(t.window.modification_made);

        // All present: nothing added, the flag as it was, their rows selected.
        t.window.modification_made = false;
        t.window.order_add_action({"202", "120"});
        QCOMPARE(t.rows(), QString("83 207 120 141 5000 202"));
        // The selection comes back in row order, 120 at row 2 and 202 at row 5, not in the order
        // of the call.
        QCOMPARE(t.window.order_selected_rows(), (QVector<int>{2, 5}));
        QVERIFY(!t.window.modification_made);

        // A result meant for another window while this one is hidden.
        t.window.hide();
        // 110 is not in the table, so a window that did not check its visibility would add it
        // here. Hiding it directly also avoids the closing question.
        t.window.order_add_action({"110"});
        QCOMPARE(t.rows(), QString("83 207 120 141 5000 202"));
    }

    void catalog_attributes_appended()
    {
        QVERIFY(write_file(config_path(), "83, 207, 120, 202"));
        Bench t;
        t.b.show({t.material});
        t.window.order_show();
        t.select({2});
        t.button("order_add_auto")->click();
        // The new numbers go to the end in ascending order, whatever row is selected. 120 and 202
        // are already present and are skipped, and the material's 141 and 349 share one row.
        QCOMPARE(t.rows(), QString("83 207 120 202 110 141 5000 5001"));
        QVERIFY(t.window.modification_made);
    }

    // After a save the panel shows the custom list, then the other
    // attributes by the rule chosen in the window.
    void panel_follows_saved_order()
    {
        QVERIFY(write_file(config_path(), "83, 207, 120, 202, 5000"));
        Bench t;
        // Connected before the save, because the panel learns of the new order through this
        // signal.
        QObject::connect(&t.window, &OrderWidget::order_edit_signal, &t.b.panel,
                         &AttributesDetail::attributes_order_changed);
        t.b.show({t.material});
        t.window.order_show();
        // Row 4 is 5000. With Ctrl held it goes straight to row 2, which gives the 83, 207, 5000,
        // 120, 202 expected in the file.
        t.select({4});
        t.modifiers = Qt::ControlModifier;
        t.button("order_up")->click();
        t.button("order_91")->click();
        QVERIFY(t.window.order_save());

        QCOMPARE(read_file(config_path()), QByteArray("83, 207, 5000, 120, 202"));
        const AttributesOrderState state = t.b.hub.attributes_order_state();
        QVERIFY(state.attributes_order_custom);
        QCOMPARE(state.attributes_order, 1);
        QCOMPARE(state.attributes_order_col, 0);
        // The first five attributes follow the file. The rest come in descending order, as
        // order_91 asks: 5001, 141, 110. The entry at index 2 is the title row, which is why
        // item(2) is read below.
        QCOMPARE(t.b.rows(), (QStringList{"Code:83", "Ligne:207", ":", "Ligne:5000", "Ligne:120", "Combo:202",
                                          "Ligne:5001", "Layer:141", "Ligne:110"}));
        auto* title = qobject_cast<AttributeTitle*>(t.b.panel.itemWidget(t.b.panel.item(2)));
        QVERIFY(title);
        // The title shows the custom order as chosen; order_91 just sorts what the custom list
        // leaves over.
        QCOMPARE(title->buttonGroup->checkedButton(), title->order_custom);
        QCOMPARE(settings_get(order_setting_file, "other").get<int>(), 1);
    }

    // A full disk: the user is told, the window stays open with its edits,
    // nothing is signalled and the previous file stays; the closing question
    // offers the save again.
    void failed_write_keeps_window()
    {
        // The previous file fits under the limit (its backup is made), the new one not.
        const QByteArray previous = "83, 207, 120, 202";
        // This text has 17 bytes and the one with 5000 added has 23, so a limit of 20 lets the
        // backup through and stops the new file. Changing the numbers in this test means checking
        // these lengths again.
        QVERIFY(write_file(config_path(), previous));
        Bench t;
        QSignalSpy edits(&t.window, &OrderWidget::order_edit_signal);
        t.window.order_show();
        t.window.order_add_action({"5000"});
        t.button("order_za")->click();
        {
            FileSizeLimit limit(20);
            testsupport::ScriptedMessages messages;
            // The answer is queued before the click, since the message is shown while the click is
            // still being handled.
            messages.answer(MessageButton::Ok);
            t.button("order_save")->click();
            QCOMPARE(messages.calls().size(), 1);
            QCOMPARE(messages.calls().at(0).message, QString("Une erreur est survenue."));
            QVERIFY(messages.calls().at(0).options.icone_critique);
            QVERIFY(messages.calls().at(0).options.details.toString().contains("order_config.csv"));
        }
        QVERIFY(t.window.isVisible());
        QVERIFY(t.window.modification_made);
        QCOMPARE(t.rows(), QString("83 207 120 202 5000"));
        QCOMPARE(edits.size(), 0);
        QCOMPARE(read_file(config_path()), previous);
        // The settings are not stored either when the order file cannot be written, so the two
        // files do not get out of step.
        QVERIFY(!QFileInfo::exists(tqe_settings_path() + "order_setting.ini"));

        // Closing: Ok to the question, the write fails again, the window stays.
        {
            FileSizeLimit limit(20);
            testsupport::ScriptedMessages messages;
            // Two answers for two messages: the first accepts the save offered by the closing
            // question, the second dismisses the error that follows.
            messages.answer(MessageButton::Ok).answer(MessageButton::Ok);
            // close() returns false when the window refuses the close event, which it does here so
            // that the edits are not lost.
            QVERIFY(!t.window.close());
            QCOMPARE(messages.calls().size(), 2);
        }
        QVERIFY(t.window.isVisible());
        QVERIFY(t.window.modification_made);
        QCOMPARE(edits.size(), 0);

        // Room again: Ok saves, signals and closes.
        {
            testsupport::ScriptedMessages messages;
            messages.answer(MessageButton::Ok);
            QVERIFY(t.window.close());
        }
        QCOMPARE(read_file(config_path()), QByteArray("83, 207, 120, 202, 5000"));
        // One signal for three attempts: the two failed saves sent none.
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits.at(0), (QList<QVariant>{1, 1, true}));
        QVERIFY(!t.window.isVisible());
    }

    // No to the closing question: the order file stays, the rule, size and
    // folders are stored; the next opening shows the file again with the
    // selection of the same numbers, while the cut list lives on in black.
    void close_without_saving()
    {
        const QByteArray previous = "83, 207, 120, 202, 5000";
        QVERIFY(write_file(config_path(), previous));
        Bench t;
        QSignalSpy edits(&t.window, &OrderWidget::order_edit_signal);
        t.window.order_show();
        // Row 4 is 5000, which goes into the cut list. That alone is no change, so the deletion of
        // 202 below is what makes the closing question appear.
        t.select({4});
        t.button("order_cut")->click();
        t.select({3});
        t.button("order_del")->click();
        // Selects 120, the number whose selection has to be found again at the next opening.
        t.select({2});
        t.button("order_az")->click();
        {
            testsupport::ScriptedMessages messages;
            messages.answer(MessageButton::No);
            QVERIFY(t.window.close());
            QCOMPARE(messages.calls().size(), 1);
            QCOMPARE(messages.calls().at(0).message, QString("Voulez-vous enregistrer les modifications?"));
            QVERIFY(messages.calls().at(0).options.icone_sauvegarde);
        }
        QCOMPARE(read_file(config_path()), previous);
        QCOMPARE(edits.size(), 0);
        // order_az is stored as 2 although the answer was No: that answer drops the edits of the
        // list, not the settings of the window.
        QCOMPARE(settings_get(order_setting_file, "other").get<int>(), 2);
        QCOMPARE(settings_get(order_setting_file, "width").get<int>(), t.window.width());

        t.window.order_show();
        // 202 is back because opening reads the file again instead of keeping the edited table.
        QCOMPARE(t.rows(), QString("83 207 120 202 5000"));
        QCOMPARE(t.window.order_selected_rows(), QVector<int>{2});
        QVERIFY(!t.window.modification_made);
        QCOMPARE(t.window.number_selected_list, QStringList{"5000"});
        // Row 4 is 5000, still in the cut list. The rebuilt rows do not get the red mark back.
        QCOMPARE(t.colour(4), QColor(Qt::black));
        // Closed unchanged: no question.
        testsupport::ScriptedMessages none;
        // No answer is queued, because closing with the change flag false must not ask anything.
        QVERIFY(t.window.close());
    }

    void settings_at_construction()
    {
        // Written before the Bench, because the window reads these settings while it is
        // constructed.
        QVERIFY(write_file(tqe_settings_path() + "order_setting.ini",
                           R"({"width": 700, "height": 640, "other": 2, "path_import": "/nowhere/"})"));
        Bench t;
        QVERIFY(t.button("order_az")->isChecked());
        QCOMPARE(t.window.size(), QSize(700, 640));
        QCOMPARE(t.window.import_path, QString("/nowhere/"));
        QSignalSpy edits(&t.window, &OrderWidget::order_edit_signal);
        t.window.order_show();
        QVERIFY(t.window.order_save());
        // The rule comes from the stored 2, which checked order_az, with no click in this test.
        // There is no order file, so the default order is what gets saved.
        QCOMPARE(edits.at(0), (QList<QVariant>{0, 1, true}));
        // The folders of the start of the run are written back.
        QCOMPARE(settings_get(order_setting_file, "path_import").get<QString>(), QString("/nowhere/"));
    }

    void import_and_export()
    {
        QVERIFY(write_file(config_path(), "83, 207, 120"));
        const QString source = tqe_export_path() + "Liste.csv";
        QVERIFY(write_file(source, "202, 5000, 349\n"));
        const QString target = tqe_export_path() + "Sortie.csv";
        // The target exists beforehand, so the export has something to overwrite and to back up.
        QVERIFY(write_file(target, "old"));
        Bench t;
        t.window.order_show();
        {
            testsupport::ScriptedFileDialogs dialogs;
            dialogs.answer(source);
            t.button("order_import")->click();
            QCOMPARE(dialogs.requests().size(), 1);
            QCOMPARE(dialogs.requests().at(0).kind, FileDialogRequest::OpenFile);
            QVERIFY(dialogs.requests().at(0).shortcuts.contains(tqe_export_path()));
        }
        // An import replaces the list instead of adding to it, so 120 is gone. 83 and 207 are put
        // in front though the file lacks them, and 349 is shown as its group's row 141.
        QCOMPARE(t.rows(), QString("83 207 202 5000 141"));
        QVERIFY(t.window.modification_made);
        {
            testsupport::ScriptedFileDialogs dialogs;
            dialogs.answer(target);
            t.button("order_export")->click();
            QCOMPARE(dialogs.requests().at(0).kind, FileDialogRequest::SaveFile);
        }
        QCOMPARE(read_file(target), QByteArray("83, 207, 202, 5000, 141"));
        // The backup goes into a backup folder beside the exported file, not into the one of the
        // settings.
        QCOMPARE(read_file(tqe_export_path() + "backup/Sortie.csv"), QByteArray("old"));
        // A cancelled dialog and a file without a list change nothing.
        const QByteArray no_list = "120";
        QVERIFY(write_file(source, no_list));
        // The empty answer plays a cancelled dialog, which passes without a message. The other
        // answer opens the file holding a lone 120, which is refused with one message, hence the
        // single queued answer.
        for (const QString& answer : {QString(), source}) {
            testsupport::ScriptedFileDialogs dialogs;
            testsupport::ScriptedMessages messages;
            dialogs.answer(answer);
            if (!answer.isEmpty())
                messages.answer(MessageButton::Ok);
            t.button("order_import")->click();
            QCOMPARE(t.rows(), QString("83 207 202 5000 141"));
        }
    }

    // A file that holds no number is refused with a message, and the table,
    // its selection and the change flag stay as they were.
    void import_refuses_a_file_without_numbers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("edited");
        QTest::newRow("words") << QByteArray("abc, def") << false;
        // The separator is a comma with a space after it, so 120,202 is not split into two
        // numbers.
        QTest::newRow("numbers joined by a bare comma") << QByteArray("120,202") << false;
        QTest::newRow("one number, no list") << QByteArray("202") << false;
        // Repeats a refused import with the flag already true, to show that the refusal does not
        // reset it either.
        QTest::newRow("words, after an edit") << QByteArray("abc, def") << true;
    }
    void import_refuses_a_file_without_numbers()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, edited);
        QVERIFY(write_file(config_path(), "83, 207, 120, 202"));
        const QString source = tqe_export_path() + "Liste.csv";
        QVERIFY(write_file(source, text));
        Bench t;
        t.window.order_show();
        // Row 3 is 202. The edited case moves it to row 2 before the import, and the last
        // comparison expects the selection there.
        t.select({3});
        if (edited)
            t.button("order_up")->click();
        const QString rows = t.rows();
        testsupport::ScriptedFileDialogs dialogs;
        dialogs.answer(source);
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        t.button("order_import")->click();
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().at(0).message, QString("Aucun élément n'a été trouvé"));
        QCOMPARE(messages.calls().at(0).titre, t.window.windowTitle());
        QVERIFY(messages.calls().at(0).options.icone_avertissement);
        QCOMPARE(t.rows(), rows);
        QCOMPARE(t.window.modification_made, edited);
        QCOMPARE(t.table()->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(t.table()->selectionModel()->selectedRows().first().row(), edited ? 2 : 3);
    }

    void drop_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one file with a list, any extension") << QStringList{"list.txt"} << true;
        // Either file would be taken alone; the number of files is the reason for the refusal.
        QTest::newRow("two files") << QStringList{"list.txt", "list.csv"} << false;
        QTest::newRow("one file without a comma") << QStringList{"one.csv"} << false;
        QTest::newRow("one file of words") << QStringList{"words.csv"} << false;
        QTest::newRow("numbers joined by a bare comma") << QStringList{"bare.csv"} << false;
        QTest::newRow("a missing file") << QStringList{"missing.csv"} << false;
    }
    void drop()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, accepted);
        QVERIFY(write_file(config_path(), "83, 207, 120"));
        // The files lie in a temporary folder outside the program's own ones, and missing.csv is
        // left unwritten.
        QTemporaryDir dir;
        QVERIFY(write_file(dir.path() + "/list.txt", "5000, 202"));
        QVERIFY(write_file(dir.path() + "/list.csv", "5000, 202"));
        QVERIFY(write_file(dir.path() + "/one.csv", "5000"));
        QVERIFY(write_file(dir.path() + "/words.csv", "abc, def"));
        QVERIFY(write_file(dir.path() + "/bare.csv", "5000,202"));
        QStringList paths;
        for (const QString& file : files)
            paths.append(dir.path() + "/" + file);
        Bench t;
        t.window.order_show();
        // The three events keep a plain pointer to this data, so it has to outlive them.
        std::unique_ptr<QMimeData> data(files_data(paths));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(&t.window, &enter);
        // Qt creates drag events in the ignored state, so an accepted one was accepted by the
        // window.
        QCOMPARE(enter.isAccepted(), accepted);
        QDragMoveEvent move(QPoint(12, 12), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(&t.window, &move);
        QCOMPARE(move.isAccepted(), accepted);
        // The source offers both copy and move. The window picks copy, since after a move the
        // source could remove the user's file.
        if (accepted)
            QCOMPARE(move.dropAction(), Qt::CopyAction);
        QDropEvent dropped(QPointF(12, 12), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                           Qt::NoModifier);
        // The drop is sent even after a refused enter, so the drop handler has to turn bad data
        // away by itself.
        QCoreApplication::sendEvent(&t.window, &dropped);
        QCOMPARE(t.rows(), accepted ? QString("83 207 5000 202") : QString("83 207 120"));
        QCOMPARE(t.window.modification_made, accepted);
    }

    void context_menu()
    {
        QVERIFY(write_file(config_path(), "83, 207, 120, 202"));
        Bench t;
        t.window.order_show();
        // The menu is built anew at each call because its entries depend on the selection, the cut
        // list and the hook at that moment. The unique_ptr takes ownership, and entries without an
        // object name are left out of the result.
        const auto entries = [&t]() {
            std::unique_ptr<MyContextMenu> menu(t.window.order_menu_creation());
            QStringList names;
            for (const QAction* action : menu->actions()) {
                if (!action->objectName().isEmpty())
                    names.append(action->objectName());
            }
            return names.join(' ');
        };
        t.select({});
        QCOMPARE(entries(), QString("order_add_auto order_import order_export"));
        t.select({3});
        t.window.set_attribute_picker([](QWidget*) {});
        // Row 3 is the last one, so order_up is offered and order_down is not. An empty hook is
        // enough for order_add, and order_paste is missing while nothing is cut.
        QCOMPARE(entries(), QString("order_add order_add_auto order_up order_del order_cut order_import order_export"));
        t.button("order_cut")->click();
        // On the fixed 207 the move, delete and cut entries go away, while the cut 202 makes
        // order_paste appear.
        t.select({1});
        QCOMPARE(entries(), QString("order_add order_add_auto order_paste order_import order_export"));
    }
};

// Creates the QApplication that the widgets need and runs the private slots as tests. The moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestOrderWidget)
#include "test_order_widget.moc"
