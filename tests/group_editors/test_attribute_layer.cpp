// The layer group block: what a stored group shows (entries found by their
// number, repeated names and thicknesses kept apart, leading zeros, values no
// list holds, take-from-layer sums in and out of range), that showing it and
// passing the focus through it write nothing, and the records of each edit,
// undone.
#include "group_bench.h"
#include "support/form_access.h"

#include "group_editors/structure_widget.h"
#include "resources/resources_init.h"
#include "support/test_env.h"

#include <QListWidget>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QWheelEvent>

#include "group_editors/structure_form.h"

using namespace groupstest;

namespace {

// "value|index" of the five members, in group order.
const QStringList members{"141", "349", "346", "345", "347"};

// Empty pieces are kept by the split, so a member with an empty value still takes its place and
// the positions stay lined up with `members`.
QStringList split_stored(const QString& text)
{
    return text.split(" ; ");
}

// The rows a block shows, by member number.
QString rows_shown(const AttributeLayer* block)
{
    // `isVisible()` is true only when the row and all its parents are shown, so this gives a
    // meaningful list only once the bench has opened the panel. The member numbers come back in
    // group order, joined by commas, for example "141,349,345".
    QStringList shown_rows;
    const Ui_AttributeLayer& ui = *ui_of(block);
    const QList<QPair<QString, QWidget*>> rows{{"141", ui.line_141}, {"349", ui.line_349}, {"346", ui.line_346},
                                               {"345", ui.line_345}, {"347", ui.line_347}};
    for (const auto& row : rows) {
        if (row.second->isVisible())
            shown_rows.append(row.first);
    }
    return shown_rows.join(',');
}

// One digit per box, 1 for ticked, in the order of their weights in the sum of member 349: stroke
// counts 1, pen 2, color 4. A sum of 5 is 1 + 4 and reads "101"; a sum of 2 reads "010".
QString boxes(const AttributeLayer* block)
{
    return QString("%1%2%3")
        .arg(int(ui_of(block)->value_349_stroke->isChecked()))
        .arg(int(ui_of(block)->value_349_pen->isChecked()))
        .arg(int(ui_of(block)->value_349_color->isChecked()));
}

// What the block shows of the members with a list, "text|index" joined by " ; ".
QString shown_members(const AttributeLayer* block)
{
    // Member 349 has no list, so only its label text goes in, without a "|index" part. The result
    // can therefore be compared with a stored string of the same form, and differs from it only
    // where the block displays something else than what is stored.
    const Ui_AttributeLayer& ui = *ui_of(block);
    return QStringList{shown(ui.value_141, ui.index_141), ui.index_349->text(), shown(ui.value_346, ui.index_346),
                       shown(ui.value_345, ui.index_345), shown(ui.value_347, ui.index_347)}
        .join(" ; ");
}

// Writes the five members of a stored string into the bench, to be called before the panel is
// opened. The string must hold five parts, since each is read by position. A part without "|" gets
// the index "-1": "5" is added as value 5 with index -1, which is why the sum reads back as "5|-1"
// in the edit tests.
void add_group(GroupBench& b, const QString& stored)
{
    const QStringList values = split_stored(stored);
    for (int i = 0; i < members.size(); ++i)
        b.add(members.at(i), values.at(i).section('|', 0, 0), values.value(i).section('|', 1).isEmpty()
                                                                   ? QStringLiteral("-1")
                                                                   : values.at(i).section('|', 1));
}

}  // namespace

// Each test slot builds its own bench, adds one group, opens the panel and then works on the real
// widgets, so no stored value or record passes from one case to the next. Slots ending in `_data`
// feed the slot of the same name, one run per row.
class TestAttributeLayer : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;

private Q_SLOTS:
    void initTestCase()
    {
        quillon_resources_init();
        m_home = std::make_unique<testsupport::ProgramHome>();
    }
    // Destroys the home at the end of the run instead of leaving it to the destructor of the test
    // object.
    void cleanupTestCase() { m_home.reset(); }

    void shown_state_data()
    {
        QTest::addColumn<QString>("stored");  // the five members "value|index", " ; "-joined
        QTest::addColumn<QString>("shown");   // 141, the sum label, 346, 345, 347
        QTest::addColumn<QString>("ticked");  // pen, line type, colour boxes
        QTest::addColumn<QString>("rows");

        // Sum 5 is 1 + 4, so the rows of 346 (weight 1) and 347 (weight 4) are hidden, while 345
        // (weight 2) stays. The hidden rows still hold their stored values.
        QTest::newRow("entries of the lists")
            << "Dalle|20 ; 5 ; 0.35|2 ; 05|5 ; 12|12"
            << "Dalle|20 ; 5 ; 0.35|2 ; 05|5 ; 12|12" << "101" << "141,349,345";
        // The lists hold "Mur" under both 10 and 30. A search by name could stop at the wrong one,
        // so the entry has to be found by its number.
        QTest::newRow("a repeated layer name keeps its number")
            << "Mur|30 ; 0 ; 0.25|1 ; 01|1 ; 1|1" << "Mur|30 ; 0 ; 0.25|1 ; 01|1 ; 1|1" << "000"
            << "141,349,346,345,347";
        QTest::newRow("a repeated thickness keeps its pen")
            << "Mur|10 ; 0 ; 0.25|5 ; 01|1 ; 1|1" << "Mur|10 ; 0 ; 0.25|5 ; 01|1 ; 1|1" << "000"
            << "141,349,346,345,347";
        // "020" finds entry 20 and is shown as 20, yet the stored text keeps its zeros, because
        // the dump must be unchanged at the end of the test.
        QTest::newRow("numbers with leading zeros are found")
            << "Dalle|020 ; 2 ; 0.35|02 ; 05|05 ; 7|007" << "Dalle|20 ; 2 ; 0.35|2 ; 05|5 ; 7|7" << "010"
            << "141,349,346,347";
        // Neither pen 9, line type 7 nor colour 300 has an entry, so the block falls back on the
        // stored text and number instead of showing an empty field or the first entry.
        QTest::newRow("values no list holds show as stored")
            << "Mur|10 ; 0 ; Index non valide !|9 ; 7|7 ; 300|300"
            << "Mur|10 ; 0 ; Index non valide !|9 ; 7|7 ; 300|300" << "000" << "141,349,346,345,347";
        QTest::newRow("every member from the layer") << "Mur|10 ; 7 ; 0.25|1 ; 01|1 ; 1|1"
                                                     << "Mur|10 ; 7 ; 0.25|1 ; 01|1 ; 1|1" << "111" << "141,349";
        // On the standard layer the sum counts as 0: its own row is hidden, no box is ticked and
        // the other four rows are shown. The stored 5 is left alone until an edit is made.
        QTest::newRow("a sum left on the standard layer")
            << "STANDARD|0 ; 5 ; 0.25|1 ; 01|1 ; 1|1" << "STANDARD|0 ; 0 ; 0.25|1 ; 01|1 ; 1|1" << "000"
            << "141,346,345,347";
        QTest::newRow("a sum outside 0 to 7") << "Mur|10 ; abc ; 0.25|1 ; 01|1 ; 1|1"
                                              << "Mur|10 ; 0 ; 0.25|1 ; 01|1 ; 1|1" << "000" << "141,349,346,345,347";
        // 8 is the first number past 1 + 2 + 4, so it is shown as 0 just like text that is no
        // number.
        QTest::newRow("a sum of 8") << "Mur|10 ; 8 ; 0.25|1 ; 01|1 ; 1|1" << "Mur|10 ; 0 ; 0.25|1 ; 01|1 ; 1|1"
                                    << "000" << "141,349,346,345,347";
    }
    void shown_state()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, ticked);
        QFETCH(QString, rows);
        GroupBench b;
        add_group(b, stored);
        // Taken before the panel opens, so the comparison at the end covers the writes of opening
        // it as well as those of moving the focus.
        const QStringList before = b.dump();
        b.open();
        AttributeLayer* block = b.layer();
        QVERIFY(block);
        QCOMPARE(shown_members(block), shown);
        QCOMPARE(boxes(block), ticked);
        QCOMPARE(rows_shown(block), rows);
        // 40 pixels a row, and the panel row follows the block.
        const int height = 40 * rows.split(',').size();
        // Three rows such as "141,349,345" give 120 pixels. The list item must carry the same
        // height, as the panel lays out its rows by the size hints of the items.
        QCOMPARE(block->sizeHint().height(), height);
        QCOMPARE(ui_of(block)->name_141->text(), QString("Calque"));
        QListWidgetItem* item = b.panel.item(3);
        QCOMPARE(b.panel.itemWidget(item), block);
        QCOMPARE(item->sizeHint().height(), height);
        QCOMPARE(item->data(user_data_type).toString(), type_layer);

        // Passing the focus through every field writes nothing.
        for (QWidget* widget : block->watched_widgets()) {
            // Fields of hidden rows, and widgets that refuse the focus, are skipped since they
            // cannot receive it.
            if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
                continue;
            widget->setFocus();
            // Lets the events posted by the focus change run before the next field is focused, so
            // that a late write would show up in the dump.
            QCoreApplication::processEvents();
        }
        b.leave();
        QCOMPARE(b.dump(), before);
        QVERIFY(b.records().isEmpty());
    }

    void edits_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("action");  // "type:<number>:<text>", "choose:<number>:<row>", "tick:<box>"
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("tooltip");  // of the one record; empty: none

        const QString name = "[MUR-01] modification attribut : Groupe Layer";
        // The third number is a row of the list, not a pen: row 3 holds pen 5. The record reads
        // "0.25 --> 0.25" because it shows the texts, although the index went from 1 to 5.
        QTest::newRow("the second of two equal thicknesses")
            << "Mur|10 ; 0 ; 0.25|1 ; 01|1 ; 1|1" << "choose:346:3" << "Mur|10 ; 0|-1 ; 0.25|5 ; 01|1 ; 1|1"
            << name + "\n     0.25 --> 0.25";
        // The typed 0.25 fits both pen 1 and pen 5. The stored pen wins, so nothing changes and no
        // record is made.
        QTest::newRow("the same thickness typed keeps the stored pen")
            << "Mur|10 ; 0 ; 0.25|5 ; 01|1 ; 1|1" << "type:346:0.25" << "Mur|10 ; 0|-1 ; 0.25|5 ; 01|1 ; 1|1" << "";
        QTest::newRow("a typed line type writes the entry's text")
            << "Mur|10 ; 0 ; 0.25|1 ; 01|1 ; 1|1" << "type:345:5" << "Mur|10 ; 0|-1 ; 0.25|1 ; 05|5 ; 1|1"
            << name + "\n     01 --> 05";
        // An empty tooltip means that no record is expected: a refused text must leave the stored
        // 01|1 in place.
        QTest::newRow("a text no entry shows brings the stored value back")
            << "Mur|10 ; 0 ; 0.25|1 ; 01|1 ; 1|1" << "type:345:7" << "Mur|10 ; 0|-1 ; 0.25|1 ; 01|1 ; 1|1" << "";
        // The action ends in a colon, so the typed text is empty. Both the value and its index are
        // cleared, giving "|-1", and the record names the empty value "Vide".
        QTest::newRow("an emptied colour clears the member")
            << "Mur|10 ; 0 ; 0.25|1 ; 01|1 ; 1|1" << "type:347:" << "Mur|10 ; 0|-1 ; 0.25|1 ; 01|1 ; |-1"
            << name + "\n     1 --> Vide";
        QTest::newRow("an unknown pen is replaced only by an edit")
            << "Mur|10 ; 0 ; Index non valide !|9 ; 01|1 ; 1|1" << "type:346:0.35"
            << "Mur|10 ; 0|-1 ; 0.35|2 ; 01|1 ; 1|1" << name + "\n     Index non valide ! --> 0.35";
        QTest::newRow("a layer name in another case is no layer")
            << "Mur|10 ; 0 ; 0.25|1 ; 01|1 ; 1|1" << "type:141:dalle" << "Mur|10 ; 0|-1 ; 0.25|1 ; 01|1 ; 1|1" << "";
        QTest::newRow("a layer typed") << "Mur|10 ; 3 ; 0.25|1 ; 01|1 ; 1|1" << "type:141:Dalle"
                                       << "Dalle|20 ; 3|-1 ; 0.25|1 ; 01|1 ; 1|1" << name + "\n     Mur --> Dalle";
        // Two members change but one record is expected, with one line for each, so that a single
        // undo brings back both the layer and the sum.
        QTest::newRow("the standard layer resets the sum in the same record")
            << "Mur|10 ; 5 ; 0.25|1 ; 01|1 ; 1|1" << "type:141:STANDARD"
            << "STANDARD|0 ; 0|-1 ; 0.25|1 ; 01|1 ; 1|1" << name + "\n     Mur --> STANDARD\n     5 --> 0";
        QTest::newRow("a layer set on the standard layer") << "STANDARD|0 ; 0 ; 0.25|1 ; 01|1 ; 1|1"
                                                           << "type:141:Mur" << "Mur|10 ; 0|-1 ; 0.25|1 ; 01|1 ; 1|1"
                                                           << name + "\n     STANDARD --> Mur";
        // Showing the group left the stored 5 alone; the first real edit brings the sum to the
        // displayed 0 and adds it to the same record.
        QTest::newRow("a member written under a sum left on the standard layer")
            << "STANDARD|0 ; 5 ; 0.25|1 ; 01|1 ; 1|1" << "type:346:0.35" << "STANDARD|0 ; 0|-1 ; 0.35|2 ; 01|1 ; 1|1"
            << name + "\n     0.25 --> 0.35\n     5 --> 0";
        // Row 6 of the colour list holds colour 5. The text "abc" is replaced by 0 along with the
        // edit, and undoing must bring "abc" back.
        QTest::newRow("a member written under a sum outside 0 to 7")
            << "Mur|10 ; abc ; 0.25|1 ; 01|1 ; 1|1" << "choose:347:6" << "Mur|10 ; 0|-1 ; 0.25|1 ; 01|1 ; 5|5"
            << name + "\n     1 --> 5\n     abc --> 0";
        QTest::newRow("the pen box") << "Mur|10 ; 0 ; 0.25|1 ; 01|1 ; 1|1" << "tick:stroke"
                                     << "Mur|10 ; 1|-1 ; 0.25|1 ; 01|1 ; 1|1" << name + "\n     0 --> 1";
        // The sum 6 is 2 + 4; taking the 4 of the colour box away leaves 2.
        QTest::newRow("the colour box off") << "Mur|10 ; 6 ; 0.25|1 ; 01|1 ; 1|1" << "tick:color"
                                            << "Mur|10 ; 2|-1 ; 0.25|1 ; 01|1 ; 1|1" << name + "\n     6 --> 2";
        // A sum that cannot be read counts as 0, so ticking the box of weight 2 gives 2.
        QTest::newRow("a box replaces a sum outside 0 to 7") << "Mur|10 ; abc ; 0.25|1 ; 01|1 ; 1|1" << "tick:pen"
                                                             << "Mur|10 ; 2|-1 ; 0.25|1 ; 01|1 ; 1|1"
                                                             << name + "\n     abc --> 2";
    }
    void edits()
    {
        QFETCH(QString, stored);
        QFETCH(QString, action);
        QFETCH(QString, after);
        QFETCH(QString, tooltip);
        GroupBench b;
        add_group(b, stored);
        const QStringList before = b.dump();
        b.open();
        AttributeLayer* block = b.layer();
        QVERIFY(block);
        const QString kind = action.section(':', 0, 0);
        const QString target = action.section(':', 1, 1);
        // Takes everything after the second colon, which is empty for "type:347:".
        const QString argument = action.section(':', 2);
        if (kind == "tick") {
            QCheckBox* box = block->findChild<QCheckBox*>("value_349_" + target);
            QVERIFY(box);
            // The click is aimed near the left edge because a check box reacts only over its
            // indicator and label, and the centre of a wide box may lie outside both.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, box->height() / 2));
        } else {
            auto* combo = block->findChild<QComboBox*>("value_" + target);
            QVERIFY(combo);
            if (kind == "type") {
                b.type_into(combo, argument);
            } else {
                combo->setFocus();
                combo->setCurrentIndex(argument.toInt());
                // `setCurrentIndex()` does not emit `activated`, which Qt keeps for choices made
                // by the user, so the signal is sent by hand to imitate one.
                emit combo->activated(argument.toInt());
                b.leave();
            }
        }
        QCOMPARE(b.stored(members), after);
        QCOMPARE(b.records().size(), tooltip.isEmpty() ? 0 : 1);
        if (tooltip.isEmpty())
            return;
        // The first line of the tooltip is the text of the record itself; the "old --> new" lines
        // follow it.
        QCOMPARE(b.records().first(), tooltip.section('\n', 0, 0));
        QCOMPARE(b.last_tooltip(), tooltip);
        QVERIFY(b.undo_last());
        // Undo must restore the whole dump, raw texts included, and not just the values as the
        // block displays them.
        QCOMPARE(b.dump(), before);
    }

    void rows_follow_the_sum_and_the_layer()
    {
        GroupBench b;
        add_group(b, "Mur|10 ; 0 ; 0.25|1 ; 01|1 ; 1|1");
        b.open();
        AttributeLayer* block = b.layer();
        QListWidgetItem* item = b.panel.item(3);
        // The two clicks take the sum from 0 to 1 and then to 5, with one record each. That hides
        // rows 346 and 347 and leaves three rows, 120 pixels.
        QTest::mouseClick(ui_of(block)->value_349_stroke, Qt::LeftButton, {}, QPoint(10, 13));
        QTest::mouseClick(ui_of(block)->value_349_color, Qt::LeftButton, {}, QPoint(10, 13));
        QCOMPARE(rows_shown(block), QString("141,349,345"));
        QCOMPARE(item->sizeHint().height(), 120);
        QCOMPARE(b.stored("349"), QString("5|-1"));
        QCOMPARE(b.records().size(), 2);
        // The standard layer: no sum, every member shown.
        b.type_into(ui_of(block)->value_141, "STANDARD");
        QCOMPARE(rows_shown(block), QString("141,346,345,347"));
        QCOMPARE(boxes(block), QString("000"));
        QCOMPARE(item->sizeHint().height(), 160);
        QCOMPARE(b.stored(QStringList{"141", "349"}), QString("STANDARD|0 ; 0|-1"));
        // The layer and its reset sum share the third record, so the one undo below is enough to
        // bring back the sum of 5.
        QCOMPARE(b.records().size(), 3);
        // Undone, a rebuilt panel shows the sum again.
        QVERIFY(b.undo_last());
        b.open();
        QCOMPARE(rows_shown(b.layer()), QString("141,349,345"));
    }

    void picker_number_chooses_the_entry()
    {
        GroupBench b;
        add_group(b, "Dalle|20 ; 0 ; 0.25|1 ; 01|1 ; 1|1");
        b.open();
        AttributeLayer* block = b.layer();
        QTest::mouseClick(ui_of(block)->lock_141, Qt::LeftButton);
        WidgetStructure* picker = block->widget_popup;
        QVERIFY(picker->isVisible());
        // As a child of the block, the picker is destroyed with it, which the end of this test
        // relies on.
        QCOMPARE(picker->parentWidget(), block);
        QCOMPARE(b.hub.formula_widget_closes, 1);
        // The picker opens on the layer the member holds at that moment.
        QCOMPARE(ui_of(picker)->tree->currentIndex().data().toString(), QString("Dalle"));
        // The second "Mur" of the tree, by its number.
        const QModelIndex group = ui_of(picker)->tree->model()->index(1, 0);
        const QModelIndex walls = ui_of(picker)->tree->model()->index(0, 0, group);
        const QModelIndex second = ui_of(picker)->tree->model()->index(1, 0, walls);
        // Column 1 holds the layer number, which tells this "Mur" apart from the one numbered 10.
        QCOMPARE(second.siblingAtColumn(1).data().toString(), QString("30"));
        ui_of(picker)->tree->setCurrentIndex(second);
        QTest::mouseClick(ui_of(picker)->choose, Qt::LeftButton);
        QVERIFY(!picker->isVisible());
        QCOMPARE(b.stored("141"), QString("Mur|30"));
        QCOMPARE(shown(ui_of(block)->value_141, ui_of(block)->index_141), QString("Mur|30"));
        QCOMPARE(b.last_tooltip(), QString("[MUR-01] modification attribut : Groupe Layer\n     Dalle --> Mur"));
        // The standard layer from the picker resets nothing more than from the list.
        block->popup_enregitrer("0", "STANDARD");
        // The sum was already 0, so only the layer changes; the row of the sum is still hidden, as
        // it is when the layer is typed.
        QCOMPARE(b.stored(members), QString("STANDARD|0 ; 0|-1 ; 0.25|1 ; 01|1 ; 1|1"));
        QVERIFY(!ui_of(block)->line_349->isVisible());
        // The picker goes with its block.
        QPointer<WidgetStructure> watched(picker);
        b.show({});
        // Objects given to `deleteLater()` are normally freed once control returns to the event
        // loop, which does not happen inside a test slot. Delivering the deferred deletions here
        // lets the `QPointer` turn null before it is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watched.isNull());
    }

    void wheel_and_arrows_change_nothing()
    {
        GroupBench b;
        add_group(b, "Mur|10 ; 0 ; 0.25|1 ; 01|1 ; 1|1");
        b.open();
        QComboBox* pens = ui_of(b.layer())->value_346;
        // The focus is put on the panel so that the combo box is not the focused widget when the
        // wheel turns over it.
        b.panel.setFocus();
        // One notch downwards (-120), which would move a plain combo box to its next entry.
        QWheelEvent wheel(QPointF(5, 5), pens->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pens, &wheel);
        QCOMPARE(pens->currentIndex(), 1);
        // Left unaccepted, the event can travel on to the parents of the combo box, so turning the
        // wheel over a field need not stop the panel from scrolling.
        QVERIFY(!wheel.isAccepted());
        pens->setFocus();
        QTest::keyClick(pens, Qt::Key_Down);
        QTest::keyClick(pens, Qt::Key_Up);
        QCOMPARE(pens->currentIndex(), 1);
        b.leave();
        QVERIFY(b.records().isEmpty());
    }

    void element_without_guid_writes_nothing()
    {
        GroupBench b;
        add_group(b, "Mur|10 ; 0 ; 0.25|1 ; 01|1 ; 1|1");
        b.open();
        AttributeLayer* block = b.layer();
        b.material->setData(QVariant(), user_guid);
        // Taken after the guid is cleared, so that only writes made by the block could make a
        // difference.
        const QStringList before = b.dump();
        b.type_into(ui_of(block)->value_346, "0.35");
        // The field keeps the typed text even though nothing was stored, so display and stored
        // value differ from here on.
        QCOMPARE(ui_of(block)->value_346->currentText(), QString("0.35"));
        QTest::mouseClick(ui_of(block)->value_349_color, Qt::LeftButton, {}, QPoint(10, 13));
        QCOMPARE(b.dump(), before);
        QVERIFY(b.records().isEmpty());
        // With its guid back, the element takes the next edit.
        b.material->setData(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"), user_guid);
        b.type_into(ui_of(block)->value_345, "5");
        // The sum still shown from the earlier tick, 4, is written with the line type and adds "0
        // --> 4" to the same record. The thickness typed meanwhile is not: member 346 stays at
        // 0.25|1.
        QCOMPARE(b.stored(members), QString("Mur|10 ; 4|-1 ; 0.25|1 ; 05|5 ; 1|1"));
        QCOMPARE(b.last_tooltip(), QString("[MUR-01] modification attribut : Groupe Layer\n     01 --> 05\n     0 --> 4"));
    }
};

// Supplies `main()` with the application object that the widgets need. The moc file is included
// below because the `Q_OBJECT` class is declared in this source file and not in a header.
QTEST_MAIN(TestAttributeLayer)
#include "test_attribute_layer.moc"
