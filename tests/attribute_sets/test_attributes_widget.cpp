// The attribute picker window over hand-made host data: the group and search
// filters, each mode's signal with the numbers chosen (and the window closed
// before it), the favourites buttons, the import, export and drop of
// favourites files, storing attribute_config (and a failed store) and the
// window's settings.
#include "attribute_sets/attribute_add_form.h"
#include "attribute_sets/numeric_sort_proxy.h"
#include "foundation/main_datas_folders.h"
#include "foundation/widgets/tools_widgets.h"
#include "picker_bench.h"
#include "resources/resources_init.h"
#include "support/marking_translator.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"
#include "support/widget_parts.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QUrl>
#include <QWidgetAction>
#include <QtTest>

using pickertest::PickerHost;

namespace {

// Reads the model the table view shows, not the host's attribute list, so the numbers come
// filtered and in the order on screen. Tests compare this order as well as the content.
QStringList shown_numbers(const AttributesWidget* picker)
{
    QStringList numbers;
    const QAbstractItemModel* model = testsupport::part<QTableView>(picker, "attributes_list")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        numbers.append(model->index(row, col_attr_number).data().toString());
    return numbers;
}

// The text must match the whole entry, so "Plan" does not pick "Index de plan". Returns false when
// no entry has the text; callers wrap the call in QVERIFY so that a misspelt group stops the test.
bool set_group(AttributesWidget* picker, const QString& text)
{
    QListWidget* groups = testsupport::part<QListWidget>(picker, "group_list");
    const QList<QListWidgetItem*> items = groups->findItems(text, Qt::MatchExactly);
    if (items.isEmpty())
        return false;
    groups->setCurrentItem(items.first());
    return true;
}

// Selects the rows of these numbers, the last one current.
bool select_numbers(AttributesWidget* picker, const QStringList& numbers)
{
    QTableView* table = testsupport::part<QTableView>(picker, "attributes_list");
    const QAbstractItemModel* model = table->model();
    // clear() drops the current index along with the selection, so the row the picker selected by
    // itself cannot mix with the numbers asked for.
    table->selectionModel()->clear();
    for (const QString& number : numbers) {
        // Searched in the shown model, so a number hidden by the group or the search is not found.
        QModelIndex found;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, col_attr_number).data().toString() == number)
                found = model->index(row, col_attr_number);
        }
        // Numbers handled before the missing one stay selected; a false result means the selection
        // is only partly made.
        if (!found.isValid())
            return false;
        // Select without Clear adds each row to those already chosen, and the current index moves
        // along. With {"267", "12"} both rows are selected and 12 is current.
        table->selectionModel()->setCurrentIndex(found, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    return true;
}

// Entries come in file order, without sorting, so comparisons with this list also check the order
// in which the numbers were stored.
QStringList stored_list(const char* key)
{
    QStringList numbers;
    for (const auto& entry : settings_get(attribute_config_file, QString::fromLatin1(key)))
        numbers.append(entry.get<QString>());
    return numbers;
}

// What the picker emitted, as "signal: payload", with whether it was still shown.
struct Results {
    // One entry per signal, in order of emission. Comparing the whole list therefore also shows
    // that no second signal was sent.
    QStringList emitted;
    // Once true it stays true: one signal sent with the window open is enough to mark the whole
    // run.
    bool shown_at_emission = false;

    // The lambdas keep this object's address, so a Results must not be copied or moved, and it
    // must exist whenever the picker emits. It is made before the action under test, since earlier
    // signals are not recorded.
    explicit Results(AttributesWidget* picker)
    {
        const auto record = [this, picker](const QString& name, const QString& payload) {
            emitted.append(name + QStringLiteral(": ") + payload);
            shown_at_emission = shown_at_emission || picker->isVisible();
        };
        // List payloads are joined with single spaces. An empty list leaves "add_attributs: " with
        // its trailing space, which tells a signal with nothing in it from no signal at all.
        QObject::connect(picker, &AttributesWidget::add_attributs, picker,
                         [record](const QStringList& l) { record("add_attributs", l.join(' ')); });
        QObject::connect(picker, &AttributesWidget::add_options, picker,
                         [record](const QStringList& l) { record("add_options", l.join(' ')); });
        QObject::connect(picker, &AttributesWidget::formula_creator_signal, picker,
                         [record](const QString& t) { record("formula_creator_signal", t); });
        QObject::connect(picker, &AttributesWidget::finishing_signal, picker,
                         [record](const QString& t) { record("finishing_signal", t); });
        QObject::connect(picker, &AttributesWidget::replace_signal, picker,
                         [record](const QString& t) { record("replace_signal", t); });
        QObject::connect(picker, &AttributesWidget::search_signal, picker,
                         [record](const QString& t) { record("search_signal", t); });
    }
};

// Gives an empty path when the file could not be written, so callers can pass the result on
// without a separate check; a failed write then shows up in the comparisons that follow.
QString favourites_file(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.path() + QLatin1Char('/') + name;
    return testsupport::write_file(path, content) ? path : QString();
}

}  // namespace

// Each test builds its own PickerHost, so home folder, favourites, settings and messages start
// afresh for every test and data row. A _data slot supplies the rows of the slot with the same
// name, which reads them with QFETCH under the column names.
class TestAttributesWidget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // QtTest runs initTestCase once before the other tests, so this call comes before any
        // picker is built.
        quillon_resources_init();
    }

    void filters_data()
    {
        // The expected numbers are in value order, the order the picker opens with when no
        // settings are stored: 312 comes before 1200, which a text sort would reverse.
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");
        const QString all = "Tous les attributs Tectora";
        QTest::newRow("a number finds every number holding it")
            << all << "12" << QStringList{"12", "120", "312", "1200", "1201"};
        QTest::newRow("material favourites") << "Favoris Ouvrage" << ""
                                             << QStringList{"110", "118", "120", "141", "202", "209", "335", "506",
                                                            "684"};
        // Both filters must hold. The component favourites are 96, 120, 202, 209 and 267; only
        // 120, 202 and 209 contain "20".
        QTest::newRow("component favourites and a number")
            << "Favoris Composant" << "20" << QStringList{"120", "202", "209"};
        // The search covers names too and ignores case: "SURF" finds "Surface" (229). 266 and 336
        // also have "surface" in their names but are not formula favourites, so they stay out.
        QTest::newRow("formula favourites and a name") << "Favoris Formule" << "SURF" << QStringList{"229"};
        // 312 is defined with the plan mask, 1200 and 1201 with the plan index mask, so this one
        // group gathers two masks. The next row shows that the reverse does not hold.
        QTest::newRow("Plan also lists the plan index") << "Plan" << "" << QStringList{"312", "1200", "1201"};
        QTest::newRow("plan index alone") << "Index de plan" << "" << QStringList{"1200", "1201"};
        // "Hauteur mur" (506) contains the word but does not begin with it, so it is left out,
        // while "MURET hauteur" (505) is in.
        QTest::newRow("caret: names beginning so, any case") << all << "^mur" << QStringList{"12", "335", "505"};
        // A lone parenthesis is not a complete regular expression. It has to give an empty table
        // rather than the full list; later tests use it to empty the table.
        QTest::newRow("an opening parenthesis lists nothing") << all << "(" << QStringList{};
        QTest::newRow("group and number") << "Calque" << "34" << QStringList{"345", "346", "347", "349"};
        // No definition has a mask for this group, so its entry exists in the group list with
        // nothing under it.
        QTest::newRow("a group without attributes") << "Attribut utilisateur" << "" << QStringList{};
    }
    void filters()
    {
        QFETCH(QString, group);
        QFETCH(QString, search);
        QFETCH(QStringList, expected);
        PickerHost host;
        AttributesWidget* picker = host.make_picker();
        picker->attribute_show(QString(), nullptr, {"83"});
        QVERIFY(set_group(picker, group));
        // The table is read right after setText(), so the filter has to work within the call; a
        // search put off by a timer would fail here.
        testsupport::part<QLineEdit>(picker, "search_bar")->setText(search);
        QCOMPARE(shown_numbers(picker), expected);
        // A row stays selected while the table shows any.
        QCOMPARE(testsupport::part<QPushButton>(picker, "ok")->isEnabled(), !expected.isEmpty());
        // The picker can still be read after close(), because the host owns it and closing only
        // hides it.
        picker->close();
        // Closing empties the search; the group stays.
        QVERIFY(testsupport::part<QLineEdit>(picker, "search_bar")->text().isEmpty());
        QCOMPARE(testsupport::part<QListWidget>(picker, "group_list")->currentItem()->text(), group);
    }

    void modes_data()
    {
        // "selected" is what the user picks, "present" the numbers handed to attribute_show(), and
        // "expected" the recorded signals. An empty mode is the add mode.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("expected");
        // Picking 346 brings the other members of its layer set. 141 belongs to the set but is
        // already present, so it is left out; the rest keeps the set's own order, 349 346 345 347,
        // not value order.
        QTest::newRow("add: layer member, first member present")
            << "" << QStringList{"346"} << QStringList{"83", "207", "141"}
            << QStringList{"add_attributs: 349 346 345 347"};
        // The signal is still sent when nothing is left to add, so a receiver must cope with an
        // empty list.
        QTest::newRow("add: 83 given as present gives an empty list")
            << "" << QStringList{"83"} << QStringList{"83"} << QStringList{"add_attributs: "};
        // 111 and 252 belong to the same filling set, which is added once, in its own order, with
        // 118 and 336 coming along.
        QTest::newRow("model: two filling members") << "Model" << QStringList{"111", "252"} << QStringList{}
                                                    << QStringList{"add_options: 118 111 252 336"};
        // 220 is selected first, yet 110 comes first in the result: rows are gathered from top to
        // bottom of the table, not in click order. No set is added in this mode.
        QTest::newRow("order: several rows in view order")
            << "Order" << QStringList{"220", "110"} << QStringList{} << QStringList{"add_options: 110 220"};
        // The number is wrapped in @ signs for use in a formula; the finishing, replace and search
        // modes give it bare.
        QTest::newRow("formula") << "Formula" << QStringList{"229"} << QStringList{}
                                 << QStringList{"formula_creator_signal: @229@"};
        QTest::newRow("finishing") << "Finishing" << QStringList{"312"} << QStringList{}
                                   << QStringList{"finishing_signal: 312"};
        QTest::newRow("replace") << "Replace" << QStringList{"120"} << QStringList{} << QStringList{"replace_signal: 120"};
        // 120 is in the present list and is still sent; only the add mode row above shows that
        // list removing numbers.
        QTest::newRow("search ignores the numbers given") << "Search" << QStringList{"120"} << QStringList{"120"}
                                                          << QStringList{"search_signal: 120"};
    }
    void modes()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, selected);
        QFETCH(QStringList, present);
        QFETCH(QStringList, expected);
        PickerHost host;
        AttributesWidget* picker = host.make_picker();
        // Connected before the window is shown, so a signal sent too early, during
        // attribute_show(), would be recorded and fail the comparison.
        Results results(picker);
        picker->attribute_show(mode, nullptr, present);
        QVERIFY(picker->isVisible());
        QVERIFY(select_numbers(picker, selected));
        // The key goes to the search field, not to the button: Return there validates the picker
        // with the rows selected in the table.
        QTest::keyClick(testsupport::part<QLineEdit>(picker, "search_bar"), Qt::Key_Return);
        QCOMPARE(results.emitted, expected);
        // Two separate moments are checked: the window was hidden while the signal ran, and is
        // still hidden afterwards.
        QVERIFY(!results.shown_at_emission);
        QVERIFY(!picker->isVisible());
    }

    // Ctrl+S validates, also after the form was translated again: a
    // button's new text used to drop its shortcut.
    void ctrl_s_validates_after_a_translation()
    {
        PickerHost host;
        AttributesWidget* picker = host.make_picker();
        Results results(picker);
        picker->attribute_show(QStringLiteral("Order"), nullptr);
        testsupport::MarkingTranslator translation;
        picker->retranslate();
        // The marked text proves that the translation reached the button. Without this check the
        // shortcut could pass simply because the text never changed.
        QCOMPARE(testsupport::part<QPushButton>(picker, "ok")->text(), QString("[ Ajouter]"));
        QVERIFY(select_numbers(picker, {"220", "110"}));
        // Qt gives window shortcuts only to the active window, so the test must wait for
        // activation before it sends the key.
        QApplication::setActiveWindow(picker);
        QVERIFY(QTest::qWaitForWindowActive(picker));
        // Sent to the table, which has no such shortcut of its own here, so the key must reach the
        // button through the window.
        QTest::keyClick(testsupport::part<QTableView>(picker, "attributes_list"), Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(results.emitted, QStringList{"add_options: 110 220"});
        QVERIFY(!picker->isVisible());
    }

    void single_modes_without_current_row_emit_nothing()
    {
        PickerHost host;
        AttributesWidget* picker = host.make_picker();
        Results results(picker);
        picker->attribute_show(QStringLiteral("Formula"), nullptr);
        testsupport::part<QLineEdit>(picker, "search_bar")->setText(QStringLiteral("("));
        // The current index is cleared explicitly as well, so the test does not depend on what the
        // filter leaves current when it empties the table.
        testsupport::part<QTableView>(picker, "attributes_list")->setCurrentIndex(QModelIndex());
        // Key_Enter is the keypad key and has a different code from the Key_Return used elsewhere;
        // both must validate. The window closes even though there is nothing to send.
        QTest::keyClick(testsupport::part<QLineEdit>(picker, "search_bar"), Qt::Key_Enter);
        QVERIFY(results.emitted.isEmpty());
        QVERIFY(!picker->isVisible());

        // In the add mode an empty table still answers, with an empty list.
        picker->attribute_show(QString(), nullptr, {"83"});
        // The search has to be typed again, since closing the picker emptied it.
        testsupport::part<QLineEdit>(picker, "search_bar")->setText(QStringLiteral("("));
        QTest::keyClick(testsupport::part<QLineEdit>(picker, "search_bar"), Qt::Key_Return);
        // The list was still empty after the first half, so this one entry comes from the add mode
        // alone.
        QCOMPARE(results.emitted, QStringList{"add_attributs: "});
    }

    // A favourite added by the finishing builder's pick is stored at once,
    // not only at the next closing of the picker.
    void finishing_favourite_stored_at_once()
    {
        PickerHost host;
        AttributesWidget* picker = host.make_picker();
        picker->attribute_show(QStringLiteral("Finishing"), nullptr);
        QVERIFY(select_numbers(picker, {"312"}));
        // Called directly, without closing the window, so the store checked below cannot come from
        // the closing. In the finishing mode the pick joins the formula favourites.
        picker->attributes_save();
        QVERIFY(host.tectora->formula_favorite_list.contains("312"));
        QVERIFY(host.group_text("312").contains("Favoris Formule"));
        // Read back from the settings file: 312 follows the six default formula numbers, in value
        // order.
        QCOMPARE(stored_list("formula"), (QStringList{"99", "220", "221", "222", "223", "229", "312"}));
        // No change is left waiting, so storing has also reset the flags that the closing looks
        // at.
        QVERIFY(!picker->favorites.any_changed());
    }

    // The button's checked state decides what a click does: checked means the selection is in the
    // group and will be removed, unchecked means it will be added. The test follows that state
    // through add and remove.
    void favourite_buttons()
    {
        PickerHost host;
        AttributesWidget* picker = host.make_picker();
        picker->attribute_show(QString(), nullptr, {"83"});
        QPushButton* component = testsupport::part<QPushButton>(picker, "component_bt");

        QVERIFY(select_numbers(picker, {"267"}));
        QVERIFY(component->isEnabled() && component->isChecked());
        QCOMPARE(component->toolTip(), QString("Supprimer des favoris Composant"));
        // 267 is a component favourite and 12 is not. One number outside the group is enough to
        // make the button offer adding.
        QVERIFY(select_numbers(picker, {"267", "12"}));
        QVERIFY(component->isEnabled() && !component->isChecked());
        QCOMPARE(component->toolTip(), QString("Ajouter aux favoris Composant"));

        // Adding both: the one already in stays once.
        component->click();
        // The host's list is kept in value order, so 12 goes in front of 96 instead of at the end.
        QCOMPARE(host.tectora->component_favorite_list, (QStringList{"12", "96", "120", "202", "209", "267"}));
        QCOMPARE(host.group_text("267").count("Favoris Composant"), 1);
        QVERIFY(component->isChecked());
        // Removing through the menu entry: the button's state flips and applies.
        picker->favorite_component_change_status();
        // Both selected numbers go, including 267, which was a favourite from the start; the
        // removal does not remember which ones the click had added.
        QCOMPARE(host.tectora->component_favorite_list, (QStringList{"96", "120", "202", "209"}));
        QVERIFY(!host.group_text("12").contains("Favoris Composant"));
        // Changes are tracked for each group separately, and this decides which groups are written
        // at closing.
        QVERIFY(picker->favorites.changed(FavoriteKind::Component));
        QVERIFY(!picker->favorites.changed(FavoriteKind::Material));

    }

    void removing_the_shown_rows_empties_the_table()
    {
        PickerHost host;
        AttributesWidget* picker = host.make_picker();
        picker->attribute_show(QString(), nullptr, {"83"});
        QVERIFY(set_group(picker, "Favoris Formule"));
        // Every shown row is selected, since favorite_manage() works on the selection.
        QVERIFY(select_numbers(picker, shown_numbers(picker)));
        // The second argument is true to remove and false to add. A row leaves the shown group as
        // soon as it loses the favourite, so here the table empties during the call.
        picker->favorite_manage(FavoriteKind::Formula, true);
        QVERIFY(shown_numbers(picker).isEmpty());
        QVERIFY(!testsupport::part<QTableView>(picker, "attributes_list")->currentIndex().isValid());
        QVERIFY(!testsupport::part<QPushButton>(picker, "ok")->isEnabled());
        // An empty favourites group has nothing to export but can still be filled from a file, so
        // only the import button stays enabled.
        QVERIFY(!testsupport::part<QPushButton>(picker, "export_bt")->isEnabled());
        QVERIFY(testsupport::part<QPushButton>(picker, "import_bt")->isEnabled());
        QVERIFY(host.tectora->formula_favorite_list.isEmpty());
        // The completion list is rebuilt at the closing, the group stored.
        picker->close();
        QVERIFY(stored_list("formula").isEmpty());
        // The group that was not touched keeps its nine defaults next to the emptied one.
        QCOMPARE(stored_list("material").size(), 9);
    }

    void import_data()
    {
        // "members" is the group's content after the import, in value order. Where the import is
        // refused it is the group's default list.
        QTest::addColumn<QString>("group");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("warning");
        const QString done = "L'import s'est correctement déroulé!";
        // 96, 209 and 267 were favourites before and are not in the file, so they are taken out:
        // an import replaces, it does not merge.
        QTest::newRow("the file replaces the group")
            << "Favoris Composant" << QByteArray("120, 202") << QStringList{"120", "202"} << done << false;
        QTest::newRow("a one-number file") << "Favoris Composant" << QByteArray("202") << QStringList{"202"} << done
                                           << false;
        // 99999 and 88888 have no row in the host's list. They are counted, which gives the 2 in
        // the message and turns it into a warning, while 12 and 1200 still go in.
        QTest::newRow("undefined numbers skipped, the others still added")
            << "Favoris Formule" << QByteArray("12, 99999, 1200, 88888") << QStringList{"12", "1200"}
            << done + "\nNuméros d'attribut non définis dans cette version de Tectora, non importés : 2" << true;
        QTest::newRow("a non-numeric file changes nothing")
            << "Favoris Composant" << QByteArray("abc, def") << QStringList{"96", "120", "202", "209", "267"}
            << "Aucun élément n'a été trouvé" << true;
        // The separator is a comma followed by a space. Without the space "120,202" is one entry
        // and not a number, so nothing usable is left.
        QTest::newRow("numbers with a bare comma give nothing")
            << "Favoris Composant" << QByteArray("120,202") << QStringList{"96", "120", "202", "209", "267"}
            << "Aucun élément n'a été trouvé" << true;
        // The literal is split after \xBF because a hex escape takes every hex digit that follows:
        // written together, "506" would become part of the escape. The mark sits before the first
        // number and the line end after the last, so both must be stripped for 506 and 12 to be
        // read.
        QTest::newRow("byte-order mark and line end") << "Favoris Ouvrage" << QByteArray("\xEF\xBB\xBF" "506, 12\r\n")
                                                      << QStringList{"12", "506"} << done << false;
    }
    void import()
    {
        QFETCH(QString, group);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, members);
        QFETCH(QString, message);
        QFETCH(bool, warning);
        PickerHost host;
        QTemporaryDir dir;
        AttributesWidget* picker = host.make_picker();
        picker->attribute_show(QString(), nullptr, {"83"});
        QVERIFY(set_group(picker, group));
        const QString path = favourites_file(dir, "favoris.csv", content);
        testsupport::ScriptedFileDialogs dialogs;
        // The answer is queued before the click, because the file dialog is asked for while
        // click() runs.
        dialogs.answer(path);
        testsupport::part<QPushButton>(picker, "import_bt")->click();
        QCOMPARE(shown_numbers(picker), members);
        // The table and the group's content are checked separately: the first shows that the view
        // followed, the second that the group itself changed.
        QCOMPARE(picker->get_model_to_list(group), members);
        QCOMPARE(host.messages.size(), 1);
        QCOMPARE(host.messages.first().message, message);
        QCOMPARE(host.messages.first().options.icone_avertissement, warning);
        // The import remembers its folder.
        QCOMPARE(QDir(settings_get(attribute_setting_file, "path_import").get<QString>()).canonicalPath(),
                 QDir(dir.path()).canonicalPath());
    }

    void export_then_import_gives_the_same_favourites()
    {
        PickerHost host;
        QTemporaryDir dir;
        AttributesWidget* picker = host.make_picker();
        picker->attribute_show(QString(), nullptr, {"83"});
        QVERIFY(set_group(picker, "Favoris Formule"));
        // Taken before the export, as the reference for the import at the end; the group is
        // emptied in between.
        const QStringList before = picker->get_model_to_list("Favoris Formule");
        const QString path = dir.path() + "/Favoris Formule.csv";
        testsupport::ScriptedFileDialogs dialogs;
        dialogs.answer(path);
        testsupport::part<QPushButton>(picker, "export_bt")->click();
        // The numbers are separated by a comma and a space, which is what the import needs to
        // split them again, and nothing follows the last one.
        QCOMPARE(testsupport::read_file(path), QByteArray("99, 220, 221, 222, 223, 229"));
        QCOMPARE(host.messages.last().message, QString("L'export s'est correctement déroulé!"));
        QVERIFY(dialogs.requests().first().kind == FileDialogRequest::SaveFile);

        QVERIFY(select_numbers(picker, shown_numbers(picker)));
        picker->favorite_manage(FavoriteKind::Formula, true);
        // The group must be empty before the import, otherwise leftovers could make the final
        // comparison pass.
        QVERIFY(picker->get_model_to_list("Favoris Formule").isEmpty());
        picker->favorite_import_file_loading(path, "Favoris Formule");
        QCOMPARE(picker->get_model_to_list("Favoris Formule"), before);
        QCOMPARE(host.tectora->formula_favorite_list, before);
    }

    void export_failure_is_told()
    {
        PickerHost host;
        QTemporaryDir dir;
        AttributesWidget* picker = host.make_picker();
        const QString folder = dir.path() + "/taken.csv";
        // A folder at the target path makes opening the file for writing fail, whatever rights the
        // user running the test has.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!picker->favorite_export_action({"99", "220"}, folder));
        QCOMPARE(host.messages.size(), 1);
        QCOMPARE(host.messages.first().message, QString("Une erreur est survenue."));
        QVERIFY(host.messages.first().options.icone_critique);
        // The message carries details of the error besides its fixed text.
        QVERIFY(!host.messages.first().options.details.toString().isEmpty());
    }

    // A store that cannot be written is told, and the changes stay to be
    // stored at the next closing.
    void failed_store_keeps_the_changes()
    {
        PickerHost host;
        AttributesWidget* picker = host.make_picker();
        const QString config = tqe_settings_path() + "attribute_config.ini";
        QVERIFY(QFile::remove(config));
        // The folder has a subfolder in it, so it cannot be removed as an empty folder or replaced
        // by a plain rename of a new file.
        QVERIFY(QDir().mkpath(config + "/blocked"));
        // A folder in the file's place would be set aside; not with the backup folder blocked.
        const QString backup = tqe_settings_path() + "backup";
        // Also succeeds when there is no backup folder yet, so the test does not depend on an
        // earlier backup. A file of that name then keeps the folder from being made.
        QVERIFY(QDir(backup).removeRecursively());
        QVERIFY(testsupport::write_file(backup, "in the way"));

        picker->attribute_show(QString(), nullptr, {"83"});
        QVERIFY(select_numbers(picker, {"1200"}));
        picker->favorite_manage(FavoriteKind::Material, false);
        // Leaves only the messages of the closing to be looked at.
        host.messages.clear();
        picker->close();
        QVERIFY(!host.messages.isEmpty());
        QCOMPARE(host.messages.last().message, QString("Une erreur est survenue."));
        QVERIFY(host.messages.last().options.icone_critique);
        QVERIFY(picker->favorites.changed(FavoriteKind::Material));
        // The host's list and the row's group text keep the addition too: a failed store undoes
        // nothing in memory, so the user can go on with the new favourite.
        QVERIFY(host.tectora->material_favorite_list.contains("1200"));
        QVERIFY(host.group_text("1200").contains("Favoris Ouvrage"));

        QVERIFY(QDir(config).removeRecursively());
        QVERIFY(QFile::remove(backup));
        host.messages.clear();
        // Opened and closed without a new change, so what is written now can only be the change
        // left over from the failed store.
        picker->attribute_show(QString(), nullptr, {"83"});
        picker->close();
        QVERIFY(host.messages.isEmpty());
        QVERIFY(!picker->favorites.any_changed());
        QVERIFY(stored_list("material").contains("1200"));
    }

    // Only the changed groups are written, sorted by value; other keys stay.
    void store_writes_the_changed_groups()
    {
        PickerHost host;
        nlohmann::ordered_json config = settings_read(attribute_config_file);
        // Out of value order on purpose: writing this group again would give 99, 229, so finding
        // 229, 99 at the end proves that it was left alone.
        config["formula"] = nlohmann::ordered_json::array({"229", "99"});
        config["kept"] = "yes";
        QVERIFY(settings_save(attribute_config_file, config));
        // The host loaded its favourites before the file was edited, so the picker knows nothing
        // of the edit and must read the file's other keys again to keep them.
        AttributesWidget* picker = host.make_picker();
        picker->attribute_show(QString(), nullptr, {"83"});
        QVERIFY(select_numbers(picker, {"1200", "12"}));
        picker->favorite_manage(FavoriteKind::Material, false);
        picker->favorite_manage(FavoriteKind::Component, false);
        picker->close();
        // Sorted by value, not as text: 1200 comes last and 110 after 12.
        QCOMPARE(stored_list("material"),
                 (QStringList{"12", "110", "118", "120", "141", "202", "209", "335", "506", "684", "1200"}));
        QCOMPARE(stored_list("component"), (QStringList{"12", "96", "120", "202", "209", "267", "1200"}));
        QCOMPARE(stored_list("formula"), (QStringList{"229", "99"}));
        QCOMPARE(settings_get(attribute_config_file, "kept").get<QString>(), QString("yes"));
    }

    void drop_data()
    {
        // "accepted" covers both steps, the drag entering the window and the drop itself.
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one csv on a favourites group") << "Favoris Ouvrage" << QStringList{"a.csv"} << true;
        QTest::newRow("upper-case extension") << "Favoris Ouvrage" << QStringList{"b.CSV"} << true;
        // Each of these files is taken when it comes alone; only the number of files makes the
        // difference.
        QTest::newRow("two files") << "Favoris Ouvrage" << QStringList{"a.csv", "b.CSV"} << false;
        QTest::newRow("a text file") << "Favoris Ouvrage" << QStringList{"c.txt"} << false;
        // The extension is not enough: the file's content is read before the drag is accepted.
        QTest::newRow("a csv without numbers") << "Favoris Ouvrage" << QStringList{"d.csv"} << false;
        // The file is good, but the import needs a current favourites group to fill.
        QTest::newRow("a host group is current") << "Calque" << QStringList{"a.csv"} << false;
    }
    void drop()
    {
        QFETCH(QString, group);
        QFETCH(QStringList, files);
        QFETCH(bool, accepted);
        PickerHost host;
        QTemporaryDir dir;
        favourites_file(dir, "a.csv", "12, 120");
        favourites_file(dir, "b.CSV", "12");
        favourites_file(dir, "c.txt", "12, 120");
        favourites_file(dir, "d.csv", "Mur");
        AttributesWidget* picker = host.make_picker();
        picker->attribute_show(QString(), nullptr, {"83"});
        QVERIFY(set_group(picker, group));
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& file : files)
            urls.append(QUrl::fromLocalFile(dir.path() + QLatin1Char('/') + file));
        // The events below keep only a pointer to the mime data, so it must live until both have
        // been handled.
        mime.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picker, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        // Sent directly, so it arrives even when the enter event was refused, which a real drag
        // would not do. The drop handler has to refuse by itself.
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picker, &drop);
        if (accepted) {
            // Move is offered as well, but after a move the source may delete the file, so the
            // picker must settle on a copy.
            QCOMPARE(drop.dropAction(), Qt::CopyAction);
            const QStringList expected = files.first() == "a.csv" ? QStringList{"12", "120"} : QStringList{"12"};
            QCOMPARE(picker->get_model_to_list(group), expected);
            QCOMPARE(host.messages.last().message, QString("L'import s'est correctement déroulé!"));
        } else {
            // A refused drop is silent, neither importing nor warning.
            QVERIFY(host.messages.isEmpty());
        }
    }

    // A long list, as a whole numbering exported from elsewhere: repeats,
    // blanks and junk dropped, every number this version defines taken in
    // value order, the others counted, and the group's old members not in
    // the list taken out.
    void long_list_import()
    {
        PickerHost host;
        QTemporaryDir dir;
        QStringList entries;
        // Written from high to low, so a result in value order shows that the import sorts.
        for (int number = 20000; number >= 1; --number)
            entries << QString::number(number);
        // None of these adds to the count of undefined numbers: padded 1200 and 12 repeat earlier
        // entries, and "Mur", "123456" and "0099" are dropped. The list keeps 20000 distinct
        // numbers, 36 of them defined, so the message says 19964.
        entries << " 1200 " << "12" << "Mur" << "123456" << "0099";
        const QString path = favourites_file(dir, "tout.csv", entries.join(", ").toLatin1());
        AttributesWidget* picker = host.make_picker();
        picker->attribute_show(QString(), nullptr, {"83"});
        QVERIFY(set_group(picker, "Favoris Formule"));
        picker->favorite_import_file_loading(path, "Favoris Formule");

        QStringList defined;
        // Used as the expected list just as it stands, so the definitions table must stay in value
        // order and its numbers must not go above 20000.
        for (const pickertest::Definition& definition : pickertest::definitions)
            defined << QString::fromLatin1(definition.number);
        QCOMPARE(picker->get_model_to_list("Favoris Formule"), defined);
        QCOMPARE(*picker->favorites.list(FavoriteKind::Formula), defined);
        QCOMPARE(host.messages.size(), 1);
        QCOMPARE(host.messages.first().message,
                 QString("L'import s'est correctement déroulé!\nNuméros d'attribut non définis dans cette version de "
                         "Tectora, non importés : %1").arg(20000 - defined.size()));

        // The same list again changes nothing; a shorter one takes out the rest.
        picker->favorite_import_file_loading(path, "Favoris Formule");
        // No number joins or leaves the group, and none is doubled.
        QCOMPARE(picker->get_model_to_list("Favoris Formule"), defined);
        // Out of order again: 1201, 99, 12 ends up as 12, 99, 1201, and every other number is
        // taken out.
        picker->favorite_import_file_loading(favourites_file(dir, "court.csv", "1201, 99, 12"), "Favoris Formule");
        QCOMPARE(picker->get_model_to_list("Favoris Formule"), (QStringList{"12", "99", "1201"}));
        QCOMPARE(*picker->favorites.list(FavoriteKind::Formula), (QStringList{"12", "99", "1201"}));
        // The row's group text must lose the favourite too, since a number that only left the list
        // would still show under the group.
        QCOMPARE(host.group_text("1200").contains("Favoris Formule"), false);
    }

    // A drag is judged on the file as it is: a file that loses its numbers
    // while the mouse moves is refused from then on, and taken again when
    // it holds numbers again.
    void drag_follows_the_file()
    {
        PickerHost host;
        QTemporaryDir dir;
        const QString path = favourites_file(dir, "a.csv", "12, 120");
        AttributesWidget* picker = host.make_picker();
        picker->attribute_show(QString(), nullptr, {"83"});
        QVERIFY(set_group(picker, "Favoris Ouvrage"));
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        // A new move event for each call, so the answer is the picker's present one and not the
        // state left in an earlier event.
        const auto taken = [&]() {
            QDragMoveEvent move(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(picker, &move);
            return move.isAccepted();
        };
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picker, &enter);
        QVERIFY(enter.isAccepted());
        QVERIFY(taken());
        // Path and mime data stay the same and only the content changes, so a verdict kept from
        // the enter event would fail the next check.
        QVERIFY(testsupport::write_file(path, "Murs et cloisons"));
        QVERIFY(!taken());
        // A single number with no separator is enough for the file to be taken again.
        QVERIFY(testsupport::write_file(path, "202"));
        QVERIFY(taken());
    }

    void menus()
    {
        PickerHost host;
        AttributesWidget* picker = host.make_picker();
        picker->attribute_show(QString(), nullptr, {"83"});
        QVERIFY(set_group(picker, "Favoris Composant"));
        QVERIFY(select_numbers(picker, {"267"}));
        // The caller owns the menu it gets, so it is held in a unique_ptr and freed at the end of
        // the test.
        std::unique_ptr<MyContextMenu> menu(picker->attribute_menu_creation());
        QStringList texts;
        // Entries only: title rows are widget actions.
        for (const QAction* action : menu->actions()) {
            if (!qobject_cast<const QWidgetAction*>(action))
                texts.append(action->isSeparator() ? QStringLiteral("----") : action->text());
        }
        // 267 is a component favourite only, so that entry offers removal and the two others offer
        // adding. The import and export entries name the current group.
        QCOMPARE(texts, (QStringList{"Ajouter attribut", "----", "Copier le numéro dans le presse-papier",
                                     "Copier le nom dans le presse-papier", "Ajouter aux favoris Ouvrage",
                                     "Supprimer des favoris Composant", "Ajouter aux favoris Formule",
                                     "Importer favoris : Favoris Composant",
                                     "Exporter favoris :  Favoris Composant"}));
        std::unique_ptr<MyContextMenu> group_menu(picker->group_menu_creation());
        QVERIFY(group_menu);
        QVERIFY(set_group(picker, "Calque"));
        // Outside the favourites groups there is no menu and the result is null; the temporary
        // unique_ptr would free a menu if one came back.
        QVERIFY(!std::unique_ptr<MyContextMenu>(picker->group_menu_creation()));
        QVERIFY(!testsupport::part<QPushButton>(picker, "import_bt")->isEnabled());
        QCOMPARE(testsupport::part<QPushButton>(picker, "import_bt")->toolTip(), QString("Sélectionner un favori"));
    }

    void settings_data()
    {
        // "group_index" is a row of the group list. Separators count as rows, so inserting or
        // removing an entry shifts these numbers and the 2 expected in the settings test.
        QTest::addColumn<int>("group_index");
        QTest::addColumn<QString>("current");
        QTest::newRow("a stored row") << 24 << "Plan";
        QTest::newRow("a row outside the list opens on the first") << 60 << "Tous les attributs Tectora";
        QTest::newRow("a separator opens on the first") << 5 << "Tous les attributs Tectora";
    }
    void settings()
    {
        QFETCH(int, group_index);
        QFETCH(QString, current);
        // "tall" is not a number, so the height falls back to 600 while the valid width beside it
        // is still used. Order 1 is Qt's descending order and column 1 holds the name.
        nlohmann::ordered_json stored = {{"width", 700}, {"height", "tall"}, {"order", 1}, {"order_col", 1},
                                         {"group_index", group_index}};
        // The host writes the settings file while it is built, before the picker that reads it
        // exists.
        PickerHost host(stored);
        AttributesWidget* picker = host.make_picker();
        // The size is there before the window is shown; the stored group is looked at only after
        // attribute_show().
        QCOMPARE(picker->width(), 700);
        QCOMPARE(picker->height(), 600);
        picker->attribute_show(QString(), nullptr, {"83"});
        QCOMPARE(testsupport::part<QListWidget>(picker, "group_list")->currentItem()->text(), current);
        const QHeaderView* header = testsupport::part<QTableView>(picker, "attributes_list")->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), col_attr_name);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // Plan has just three rows, too few to judge a sort, so the whole list is shown.
        QVERIFY(set_group(picker, "Tous les attributs Tectora"));
        // Sorted by name, descending, by the locale's collation.
        const QAbstractItemModel* model = testsupport::part<QTableView>(picker, "attributes_list")->model();
        // Without a minimum of rows the loop below could pass on a nearly empty table.
        QVERIFY(model->rowCount() > 10);
        for (int row = 1; row < model->rowCount(); ++row)
            QVERIFY(model->index(row - 1, col_attr_name).data().toString().localeAwareCompare(
                        model->index(row, col_attr_name).data().toString()) >= 0);

        // Differs from the stored order and column, so the saved values below must come from the
        // table and not from the old file.
        testsupport::part<QTableView>(picker, "attributes_list")->sortByColumn(col_attr_number, Qt::AscendingOrder);
        QVERIFY(set_group(picker, "Favoris Ouvrage"));
        QCOMPARE(shown_numbers(picker).first(), QString("110"));
        picker->resize(650, 500);
        picker->close();
        const nlohmann::ordered_json saved = settings_read(attribute_setting_file);
        // "Favoris Ouvrage" is row 2 of the group list. Order 0 is ascending and column 0 is the
        // number, as set by sortByColumn().
        QCOMPARE(saved["group_index"].get<int>(), 2);
        QCOMPARE(saved["order"].get<int>(), 0);
        QCOMPARE(saved["order_col"].get<int>(), 0);
        QCOMPARE(saved["width"].get<int>(), 650);
        QCOMPARE(saved["ismaximized_on"].get<bool>(), false);
    }
};

// Makes the QApplication that the widgets need and runs the class's tests. The moc output is
// included below it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAttributesWidget)
#include "test_attributes_widget.moc"
