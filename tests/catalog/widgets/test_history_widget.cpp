/*
 * Checks the undo/redo history popup against a store of five records. Each test fills an
 * ActionsData, hands its action_dict to the popup through chargement, then acts on the popup and
 * reads back its rows, selection, visibility or signals. The identities list is kept oldest first
 * while the popup lists newest first, so row r corresponds to identities.at(4 - r) while all five
 * records are loaded.
 */
#include "catalog/history_records.h"
#include "catalog/widgets/history.h"
#include "resources/resources_init.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A store of five records named "action 1" (oldest) to "action 5" (newest).
void fill(ActionsData& store, QList<int>& identities)
{
    for (int i = 1; i <= 5; ++i) {
        auto record = store.action_move_ele(QStringLiteral("action %1").arg(i), QStringLiteral("guid"), i, i + 1);
        // Written through the returned pointer; newest_first later reads "tip 5" back as the
        // tooltip of the top row.
        record->action_tooltips = QStringLiteral("tip %1").arg(i);
        identities.append(record->action_id);
    }
}

QStringList texts(const QListWidget& list)
{
    QStringList result;
    for (int row = 0; row < list.count(); ++row)
        result.append(list.item(row)->text());
    return result;
}

void press_row(WidgetHistory& popup, int row)
{
    // visualItemRect answers in viewport coordinates, so the press has to go to the viewport and
    // not to the popup itself. The row must exist, because its item is used unchecked.
    const QRect rect = popup.visualItemRect(popup.item(row));
    QTest::mousePress(popup.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

}  // namespace

class TestHistoryWidget : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this slot once, before the first test function.
    void initTestCase() { quillon_resources_init(); }

    void newest_first();
    void press_applies_the_newest_block_data();
    void press_applies_the_newest_block();
    void hover_highlights_from_the_top();
    void closing();
};

void TestHistoryWidget::newest_first()
{
    ActionsData store;
    QList<int> identities;
    fill(store, identities);
    WidgetHistory popup(nullptr, history_mode_undo);
    QVERIFY(popup.windowFlags() & Qt::Popup);
    QCOMPARE(popup.selectionMode(), QAbstractItemView::MultiSelection);

    popup.chargement(store.action_dict);
    QCOMPARE(texts(popup), QStringList({"action 5", "action 4", "action 3", "action 2", "action 1"}));
    QCOMPARE(popup.item(0)->data(index_action).toInt(), identities.last());
    QCOMPARE(popup.item(0)->toolTip(), QString("tip 5"));
    QVERIFY(!popup.item(0)->icon().isNull());

    // A reload replaces the rows.
    store.supprimer_action(identities.last());
    // With "action 5" removed from the store, the second load must leave four rows and not nine.
    popup.chargement(store.action_dict);
    QCOMPARE(popup.count(), 4);
    QCOMPARE(popup.item(0)->text(), QString("action 4"));
}

void TestHistoryWidget::press_applies_the_newest_block_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("row");
    // Rows count from 0 at the newest record, so 4 is the oldest of the five.
    QTest::newRow("undo, first row") << history_mode_undo << 0;
    QTest::newRow("undo, third row") << history_mode_undo << 2;
    QTest::newRow("undo, last row") << history_mode_undo << 4;
    QTest::newRow("redo, second row") << history_mode_redo << 1;
}

void TestHistoryWidget::press_applies_the_newest_block()
{
    QFETCH(QString, mode);
    QFETCH(int, row);
    ActionsData store;
    QList<int> identities;
    fill(store, identities);
    WidgetHistory popup(nullptr, mode);
    // Both signals are watched, whatever the mode, so that a press emitting the wrong one is
    // caught too.
    QSignalSpy undo_spy(&popup, &WidgetHistory::undo_selection_signal);
    QSignalSpy redo_spy(&popup, &WidgetHistory::redo_selection_signal);
    popup.chargement(store.action_dict);
    popup.show();

    press_row(popup, row);
    QSignalSpy& spy = mode == history_mode_undo ? undo_spy : redo_spy;
    QCOMPARE(spy.count(), 1);
    QCOMPARE((mode == history_mode_undo ? redo_spy : undo_spy).count(), 0);
    // The row + 1 newest identities, newest first.
    QList<int> expected;
    // For row 2, i runs from 0 to 2 and takes identities 4, 3 and 2, which are actions 5, 4 and 3.
    for (int i = 0; i <= row; ++i)
        expected.append(identities.at(identities.size() - 1 - i));
    QCOMPARE(spy.at(0).at(0).value<QList<int>>(), expected);
    QVERIFY(!popup.isVisible());
}

void TestHistoryWidget::hover_highlights_from_the_top()
{
    ActionsData store;
    QList<int> identities;
    fill(store, identities);
    WidgetHistory popup(nullptr, history_mode_undo);
    popup.chargement(store.action_dict);
    // The signal is emitted directly, so the test needs neither a shown popup nor a real mouse
    // move.
    Q_EMIT popup.entered(popup.model()->index(2, 0));
    QList<bool> selected;
    for (int row = 0; row < popup.count(); ++row)
        selected.append(popup.item(row)->isSelected());
    QCOMPARE(selected, (QList<bool>{true, true, true, false, false}));
    // Going back up to row 0 must shrink the block: row 1, selected by the previous hover, is
    // released.
    Q_EMIT popup.entered(popup.model()->index(0, 0));
    QVERIFY(popup.item(0)->isSelected());
    QVERIFY(!popup.item(1)->isSelected());
    QCOMPARE(popup.identities_to(1), (QList<int>{identities.at(4), identities.at(3)}));
    // Row 5 is one past the last row, and the answer is an empty list.
    QVERIFY(popup.identities_to(5).isEmpty());
}

void TestHistoryWidget::closing()
{
    ActionsData store;
    QList<int> identities;
    fill(store, identities);
    WidgetHistory popup(nullptr, history_mode_undo);
    QSignalSpy spy(&popup, &WidgetHistory::undo_selection_signal);
    popup.chargement(store.action_dict);

    popup.show();
    QTest::keyClick(&popup, Qt::Key_Escape);
    QVERIFY(!popup.isVisible());

    // The release of the click that opened the popup does not hide it; a
    // press and release on the popup outside its rows does.
    popup.show();
    // Sent to the popup rather than its viewport, so it lands on no row. A release reports the
    // buttons still held afterwards, hence NoButton.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&popup, &release);
    QVERIFY(popup.isVisible());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&popup, &press);
    // sendEvent does not take ownership, so the same release object can be delivered a second
    // time.
    QApplication::sendEvent(&popup, &release);
    QVERIFY(!popup.isVisible());

    // Enter applies the block down to the current row.
    popup.show();
    popup.setCurrentRow(1);
    QTest::keyClick(&popup, Qt::Key_Return);
    // The spy has been listening since before the first show, so a count of one also proves that
    // Escape and the outside click emitted nothing.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QList<int>>(), (QList<int>{identities.at(4), identities.at(3)}));
    QVERIFY(!popup.isVisible());
}

// The Q_OBJECT class is declared in a .cpp, so its generated moc code has to be included after it.
QTEST_MAIN(TestHistoryWidget)
#include "test_history_widget.moc"
