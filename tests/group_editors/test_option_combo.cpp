// The option list shared by the group blocks: which entry a stored value
// shows, and what an edit takes (entries of one text kept apart, numbers
// with leading zeros, zero-filled typing, texts no entry shows, an emptied
// box), with its completion over the list.
#include "group_editors/option_combo.h"

#include "resources/resources_init.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// A combo over a list of seven entries, number in column 0 and text in column 1, with a label for
// the number and a second field that takes the focus away. The list is declared before the window
// so that it outlives the widgets using it.
struct ComboBench {
    QStandardItemModel list;
    QWidget window;
    QComboBox* combo = new QComboBox(&window);
    QLabel* index = new QLabel(&window);
    QLineEdit* elsewhere = new QLineEdit(&window);
    OptionCombo* option = nullptr;

    ComboBench()
    {
        // The tests name entries by row: -1 with an empty text is row 0, 5 is row 2, and the text
        // 0.25 stands at row 3 (number 6) and at row 4 (number 8). Adding or moving an entry
        // changes what the tables expect.
        for (const auto& entry : QList<QPair<QString, QString>>{
                 {"-1", ""}, {"1", "01"}, {"5", "05"}, {"6", "0.25"}, {"8", "0.25"}, {"90", "90"}, {"12", "Brique"}})
            list.appendRow({new QStandardItem(entry.first), new QStandardItem(entry.second)});
        combo->setEditable(true);
        // Otherwise Enter would add the typed text to the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(combo);
        layout->addWidget(index);
        layout->addWidget(elsewhere);
        option = new OptionCombo(combo, index, &list, &window);
        // Lets a typed 5 be looked up as 05.
        option->set_min_length(2);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    QString shown() const { return combo->currentText() + '|' + index->text() + '@' + QString::number(combo->currentIndex()); }
};

}  // namespace

class TestOptionCombo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }

    void stored_data()
    {
        QTest::addColumn<QString>("stored");  // "value|index"
        QTest::addColumn<QString>("shown");   // "text|index@row"
        QTest::newRow("an entry") << "05|5" << "05|5@2";
        // A search by text would stop at row 3; the number 8 leads to row 4.
        QTest::newRow("the second of two equal texts") << "0.25|8" << "0.25|8@4";
        QTest::newRow("a number with leading zeros") << "05|005" << "05|5@2";
        QTest::newRow("the number wins over an old text") << "5|5" << "05|5@2";
        QTest::newRow("a number no entry has") << "Index non valide !|44" << "Index non valide !|44@-1";
        // No row is guessed from the text, and -1 does not lead to the empty entry at row 0.
        QTest::newRow("a text without number") << "0.25|-1" << "0.25|-1@-1";
        QTest::newRow("empty") << "|-1" << "|-1@0";
    }
    // The focus passes through the box and on to the other field, which emits check_wanted.
    // Nothing but the spy listens here, so the test calls check() itself. With no edit it returns
    // Unedited and leaves even an unknown value as shown.
    void stored()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        ComboBench b;
        QSignalSpy checks(b.option, &OptionCombo::check_wanted);
        b.option->show_stored(stored.section('|', 0, 0), stored.section('|', 1));
        QCOMPARE(b.shown(), shown);
        QVERIFY(!b.option->edited());
        // Leaving the box unedited takes nothing.
        b.combo->setFocus();
        b.elsewhere->setFocus();
        QVERIFY(!checks.isEmpty());
        QCOMPARE(b.option->check(stored.section('|', 0, 0), stored.section('|', 1)), OptionCombo::Check::Unedited);
        QCOMPARE(b.shown(), shown);
    }

    void edits_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("edit");  // "type:<text>", "choose:<row>", "number:<number>"
        QTest::addColumn<int>("result");    // OptionCombo::Check
        QTest::addColumn<QString>("shown");
        const int restored = int(OptionCombo::Check::Restored);
        const int chosen = int(OptionCombo::Check::Chosen);
        QTest::newRow("an entry's text") << "01|1" << "type:90" << chosen << "90|90@5";
        QTest::newRow("zeros filled for the lookup") << "01|1" << "type:5" << chosen << "05|5@2";
        // 7 becomes 07, which the list lacks, so the stored entry comes back.
        QTest::newRow("a text no entry shows") << "01|1" << "type:7" << restored << "01|1@1";
        QTest::newRow("another case is no entry") << "01|1" << "type:brique" << restored << "01|1@1";
        // The stored number decides between equal texts: 8 keeps row 4, while the next case,
        // stored as 1, takes the first match at row 3.
        QTest::newRow("the stored text typed keeps the stored entry") << "0.25|8" << "type:0.25" << chosen
                                                                     << "0.25|8@4";
        QTest::newRow("the first entry of a text typed") << "01|1" << "type:0.25" << chosen << "0.25|6@3";
        QTest::newRow("the second of two equal texts chosen") << "0.25|6" << "choose:4" << chosen << "0.25|8@4";
        // An emptied box is a choice of the empty entry, even when the stored value was unknown.
        QTest::newRow("emptied") << "Index non valide !|44" << "type:" << chosen << "|-1@0";
        QTest::newRow("an unknown value typed again stays") << "Index non valide !|44" << "type:Index non valide !"
                                                            << restored << "Index non valide !|44@-1";
        QTest::newRow("a number from a picker") << "01|1" << "number:008" << chosen << "0.25|8@4";
        // 77 is not in the list, so the name is looked up and Brique brings its own number 12.
        QTest::newRow("a number no entry has, with a known name")
            << "01|1" << "number:77:Brique" << chosen << "Brique|12@6";
    }
    // Splits the edit at its colons: kind, argument and, for a picker's number, a name. Each kind
    // marks the box as edited; check() then settles the edit against the stored value and clears
    // the mark. The row count shows that no text was added to the list.
    void edits()
    {
        QFETCH(QString, stored);
        QFETCH(QString, edit);
        QFETCH(int, result);
        QFETCH(QString, shown);
        ComboBench b;
        const QString value = stored.section('|', 0, 0);
        const QString index = stored.section('|', 1);
        b.option->show_stored(value, index);
        const QString kind = edit.section(':', 0, 0);
        const QString argument = edit.section(':', 1, 1);
        if (kind == "type") {
            b.combo->setFocus();
            QTest::keyClick(b.combo, Qt::Key_A, Qt::ControlModifier);
            // keyClicks types nothing for an empty text, so Delete has to empty the box.
            if (argument.isEmpty())
                QTest::keyClick(b.combo, Qt::Key_Delete);
            QTest::keyClicks(b.combo, argument);
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        } else if (kind == "choose") {
            // The signal is sent by hand because setting the row from code does not emit
            // activated.
            b.combo->setCurrentIndex(argument.toInt());
            emit b.combo->activated(argument.toInt());
        } else {
            b.option->choose_number(argument, edit.section(':', 2));
        }
        QVERIFY(b.option->edited());
        QCOMPARE(int(b.option->check(value, index)), result);
        QCOMPARE(b.shown(), shown);
        QVERIFY(!b.option->edited());
        QCOMPARE(b.list.rowCount(), 7);
    }

    void enter_takes_no_entry_of_another_case()
    {
        ComboBench b;
        b.option->show_stored("01", "1");
        QSignalSpy checks(b.option, &OptionCombo::check_wanted);
        b.combo->setFocus();
        QTest::keyClick(b.combo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(b.combo, "brique");
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QTest::keyClick(b.combo, Qt::Key_Return);
        // The box's own lookup of "brique" is no choice, and Enter adds nothing.
        QCOMPARE(b.combo->currentText(), QString("brique"));
        QCOMPARE(b.combo->currentIndex(), 1);
        QVERIFY(checks.isEmpty());
        QCOMPARE(b.list.rowCount(), 7);
        // Runs the check that Enter did not ask for; the case differs from Brique, so the stored
        // entry returns.
        QCOMPARE(b.option->check("01", "1"), OptionCombo::Check::Restored);
        QCOMPARE(b.shown(), QString("01|1@1"));
    }

    // The completion is looser than check(): it ignores case and finds the text in the middle, so
    // RIQ lists Brique. For 0 it lists 01, 05, both 0.25 and 90, leaving out the empty entry and
    // Brique.
    void completion_lists_what_contains_the_text()
    {
        ComboBench b;
        b.option->show_stored("01", "1");
        b.combo->setFocus();
        QTest::keyClick(b.combo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(b.combo, "RIQ");
        QCOMPARE(b.option->filter()->rowCount(), 1);
        QCOMPARE(b.option->filter()->index(0, 1).data().toString(), QString("Brique"));
        QTest::keyClick(b.combo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(b.combo, "0");
        QCOMPARE(b.option->filter()->rowCount(), 5);
    }
};

QTEST_MAIN(TestOptionCombo)
#include "test_option_combo.moc"
