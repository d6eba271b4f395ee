// Validators judged on whole texts, and the program's pop-up menu.
#include "foundation/widgets/tools_widgets.h"

#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolTip>
#include <QWidgetAction>
#include <QtTest>

// Judges the whole-number, decimal, date and model validators on complete texts, then exercises
// the pop-up menu. The validator tests are tables: each row gives bounds or a text with the
// expected QValidator state, and judge() makes the call. A line edit then shows what those states
// mean for real input. The menu tests pop up real menus and drive them with the cursor, key
// presses and tooltip events, so they must wait until the window is exposed before using entry
// positions.
Q_DECLARE_METATYPE(QValidator::State)

namespace {

// QValidator::validate takes the text and the cursor by non-const reference, so this takes the
// text by value and gives it a cursor at the end, as if it had just been typed.
QValidator::State judge(const QValidator& validator, QString text)
{
    int pos = text.size();
    return validator.validate(text, pos);
}

// An invalid QVariant stands for a missing bound, which differs from a bound of 0.
const QVariant none;

}  // namespace

class TestValidators : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void whole_numbers_data()
    {
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<QVariant>("max");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QValidator::State>("state");

        // Empty text is a finished answer and not an unfinished one, so a field can be left blank.
        QTest::newRow("empty") << none << none << "" << QValidator::Acceptable;
        QTest::newRow("number") << none << none << "-120" << QValidator::Acceptable;
        // Intermediate lets the text stay in the field while typing goes on; Invalid makes a line
        // edit refuse the change.
        QTest::newRow("lone minus, still typing") << none << none << "-" << QValidator::Intermediate;
        QTest::newRow("letter") << none << none << "12a" << QValidator::Invalid;
        QTest::newRow("pasted 1-2") << none << none << "1-2" << QValidator::Invalid;
        QTest::newRow("minus after digits") << none << none << "12-" << QValidator::Invalid;
        QTest::newRow("decimal") << none << none << "1,5" << QValidator::Invalid;
        QTest::newRow("blank") << none << none << "1 2" << QValidator::Invalid;
        QTest::newRow("within 0..100") << QVariant(0) << QVariant(100) << "25" << QValidator::Acceptable;
        QTest::newRow("third digit making 250") << QVariant(0) << QVariant(100) << "250" << QValidator::Invalid;
        // With a minimum of 0 no negative number can follow, so the minus is refused at once.
        QTest::newRow("minus first with minimum 0") << QVariant(0) << QVariant(100) << "-" << QValidator::Invalid;
        // 1 is below 10 but can still grow into 10 to 19 or 100, so it must not be blocked.
        QTest::newRow("first digit under minimum 10") << QVariant(10) << QVariant(100) << "1" << QValidator::Intermediate;
        QTest::newRow("then 15") << QVariant(10) << QVariant(100) << "15" << QValidator::Acceptable;
        QTest::newRow("9 on the way to 90")
            << QVariant(10) << QVariant(100) << "9" << QValidator::Intermediate;
        // 6 and 60 to 69 are too small, but 600 to 699 lie within 500 to 700.
        QTest::newRow("6 on the way to 600")
            << QVariant(500) << QVariant(700) << "6" << QValidator::Intermediate;
        // 8 and 80 to 89 are under 500 and 800 to 899 are over 700, so no further digit helps.
        QTest::newRow("8 cannot reach 500 to 700")
            << QVariant(500) << QVariant(700) << "8" << QValidator::Invalid;
        // -5 is above the maximum of -40, yet more digits lower it: -50 to -59 all fit. For
        // negative numbers typing on moves away from zero.
        QTest::newRow("negative range: -5 on the way to -50")
            << QVariant(-60) << QVariant(-40) << "-5" << QValidator::Intermediate;
        // -7 is too high and -70 to -79 are already below -60.
        QTest::newRow("negative range: -7 cannot fit") << QVariant(-60) << QVariant(-40) << "-7" << QValidator::Invalid;
        // Bounds given as texts count as numbers: 11 exceeds 10 and is refused.
        QTest::newRow("bounds given as texts") << QVariant("0") << QVariant("10") << "11" << QValidator::Invalid;
        // 250 is far above 2.5 and still accepted, which shows that neither decimal bound is
        // applied to whole numbers.
        QTest::newRow("decimal bounds are dropped") << QVariant(0.5) << QVariant(2.5) << "250" << QValidator::Acceptable;
        QTest::newRow("only a maximum") << none << QVariant(5) << "-400" << QValidator::Acceptable;
        // Twenty nines exceed a 64-bit integer, so the text has to be refused without its value
        // wrapping into the range.
        QTest::newRow("too long for any bound") << QVariant(0) << QVariant(10) << "99999999999999999999"
                                                << QValidator::Invalid;
    }
    void whole_numbers()
    {
        QFETCH(QVariant, min);
        QFETCH(QVariant, max);
        QFETCH(QString, text);
        QFETCH(QValidator::State, state);
        QCOMPARE(judge(ValidatorInt(min, max), text), state);
    }

    void decimal_numbers_data()
    {
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<QVariant>("max");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QValidator::State>("state");

        QTest::newRow("comma") << none << none << "1,5" << QValidator::Acceptable;
        QTest::newRow("point") << none << none << "-1.5" << QValidator::Acceptable;
        QTest::newRow("separator first") << none << none << ",5" << QValidator::Acceptable;
        // A comma and a point count as the same separator, so one of each is already one too many.
        QTest::newRow("second separator") << none << none << "1,5." << QValidator::Invalid;
        QTest::newRow("two commas") << none << none << "1,,5" << QValidator::Invalid;
        QTest::newRow("lone separator") << none << none << "," << QValidator::Intermediate;
        QTest::newRow("letter") << none << none << "1e5" << QValidator::Invalid;
        QTest::newRow("minus inside") << none << none << "1-5" << QValidator::Invalid;
        QTest::newRow("within bounds") << QVariant(0) << QVariant(10) << "9,75" << QValidator::Acceptable;
        QTest::newRow("above the maximum") << QVariant(0) << QVariant(10) << "10,5" << QValidator::Invalid;
        QTest::newRow("on the way to the minimum") << QVariant(10) << QVariant(20) << "1" << QValidator::Intermediate;
        // Further decimals only lead from 0,3 to below 0,4, which never reaches 0.5.
        QTest::newRow("decimal bound kept") << QVariant(0.5) << QVariant(1) << "0,3" << QValidator::Invalid;
        // The value so far is 0, under the minimum, but 0,5 to 0,9 can still be typed.
        QTest::newRow("decimal bound, typing on") << QVariant(0.5) << QVariant(1) << "0," << QValidator::Intermediate;
        QTest::newRow("decimal bound as a text") << QVariant("0,5") << none << "0.75" << QValidator::Acceptable;
        // 0,2 is under 0.25, but one more digit gives 0,25 or 0,26.
        QTest::newRow("more decimals can still fit") << QVariant(0.25) << QVariant(0.26) << "0,2"
                                                     << QValidator::Intermediate;
    }
    void decimal_numbers()
    {
        QFETCH(QVariant, min);
        QFETCH(QVariant, max);
        QFETCH(QString, text);
        QFETCH(QValidator::State, state);
        QCOMPARE(judge(ValidatorDouble(min, max), text), state);
    }

    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QValidator::State>("state");
        QTest::newRow("date") << "01/03/2024" << QValidator::Acceptable;
        QTest::newRow("digits only") << "010324" << QValidator::Acceptable;
        QTest::newRow("dash") << "01-03" << QValidator::Invalid;
        QTest::newRow("pasted text") << "le 1er mars" << QValidator::Invalid;
    }
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(QValidator::State, state);
        QCOMPARE(judge(ValidatorDate(), text), state);
    }

    void model_entries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QValidator::State>("state");
        // "Mur" also begins "Mur porteur"; one exact match is enough to accept it.
        QTest::newRow("one exact entry") << "Mur" << QValidator::Acceptable;
        QTest::newRow("part of an entry, case ignored") << "mur p" << QValidator::Intermediate;
        QTest::newRow("exact case only") << "mur" << QValidator::Intermediate;
        // Two rows hold this text, so it does not say which one is meant and stays Intermediate.
        QTest::newRow("two exact entries") << "Dalle" << QValidator::Intermediate;
        QTest::newRow("no entry") << "Toit" << QValidator::Invalid;
        QTest::newRow("other column ignored") << "Wand" << QValidator::Invalid;
    }
    void model_entries()
    {
        QFETCH(QString, text);
        QFETCH(QValidator::State, state);
        QStandardItemModel model;
        // The second column holds "Wand", a text that must not match when the validator is built
        // on column 0.
        for (const auto& row : QList<QStringList>{{"Mur", "Wand"}, {"Mur porteur", "x"}, {"Dalle", "y"}, {"Dalle", "z"}})
            model.appendRow({new QStandardItem(row.at(0)), new QStandardItem(row.at(1))});
        QCOMPARE(judge(ValidatorModel(&model, 0), text), state);
    }

    // A field refuses a paste that the validator refuses, whatever the cursor.
    void a_line_edit_refuses_a_bad_paste()
    {
        QLineEdit edit;
        ValidatorInt validator;
        edit.setValidator(&validator);
        edit.setText("12");
        edit.setCursorPosition(0);
        // At position 0 the paste would make "1-212", which is refused as a whole; the cursor
        // stays there, so the "3" that follows gives "312".
        edit.insert("1-2");
        QCOMPARE(edit.text(), QString("12"));
        edit.insert("3");
        QCOMPARE(edit.text(), QString("312"));
    }

    void menu_entries_and_titles()
    {
        MyContextMenu menu("Sous-menu", QIcon(), false, "Aide du menu", "TQE8750");
        QCOMPARE(menu.title(), QString("Sous-menu"));
        QCOMPARE(menu.toolTip(), QString("Aide du menu"));
        QCOMPARE(menu.whatsThis(), QString("TQE8750"));
        QCOMPARE(menu.font().pointSize(), 10);
        // Qt's own flag is on although the menu was made with false: tooltips are held back per
        // entry, so that an explicit one still shows.
        QVERIFY(menu.toolTipsVisible());

        QWidgetAction* title = menu.add_title("Coller", "TQE8751");
        auto* label = qobject_cast<QLabel*>(title->defaultWidget());
        QVERIFY(label);
        QCOMPARE(label->text(), QString("<b> ---  Coller  --- "));
        QCOMPARE(label->height(), 24);
        QVERIFY(!title->isEnabled());
        QCOMPARE(title->whatsThis(), QString("TQE8751"));
        // A title that brings its own bold tags gets the dashes without a second bold tag around
        // it.
        QCOMPARE(qobject_cast<QLabel*>(menu.add_title("<b>Gras</b>")->defaultWidget())->text(),
                 QString(" ---  <b>Gras</b>  --- "));

        int runs = 0;
        QAction* plain = menu.add_action(QIcon(), "Copier", [&runs]() { ++runs; }, QString(), "copy_action");
        QAction* explained = menu.add_action(QIcon(), "Couper", nullptr, "Couper la sélection");
        plain->trigger();
        QCOMPARE(runs, 1);
        QCOMPARE(plain->objectName(), QString("copy_action"));
        QCOMPARE(explained->toolTip(), QString("Couper la sélection"));

        // What the menu shows on hover: the explicit tooltip, and nothing for
        // an entry without one in a menu made with tooltips_visible false.
        menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // The entry positions used by the helper are valid once the menu is exposed, hence the
        // wait before it.
        QCOMPARE(shown_tooltip(menu, explained), QString("Couper la sélection"));
        QCOMPARE(shown_tooltip(menu, plain), QString());

        MyContextMenu with_titles;
        QAction* titled = with_titles.add_action(QIcon(), "Coller");
        with_titles.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&with_titles));
        // In a default menu an entry without a tooltip of its own shows its text, QAction's
        // default tooltip.
        QCOMPARE(shown_tooltip(with_titles, titled), QString("Coller"));
    }

    void f1_asks_for_the_help_of_the_entry_under_the_mouse()
    {
        MyContextMenu menu(QString(), QIcon(), true, QString(), "TQE8000");
        QAction* own = menu.add_action(QIcon(), "Avec aide", nullptr, QString(), QString(), "TQE8001");
        // This entry has no help code, so F1 over it is expected to send the menu's own, TQE8000.
        QAction* bare = menu.add_action(QIcon(), "Sans aide");
        MyContextMenu silent;
        QAction* nothing = silent.add_action(QIcon(), "Rien");
        QSignalSpy asked(&menu, &MyContextMenu::help_request);
        QSignalSpy silent_asked(&silent, &MyContextMenu::help_request);

        menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // The entry is found by the mouse and not by the highlighted action, so the cursor moves
        // before each key press. Action geometry is local to the menu and is mapped to the screen
        // first.
        QCursor::setPos(menu.mapToGlobal(menu.actionGeometry(own).center()));
        QTest::keyClick(&menu, Qt::Key_F1);
        QCursor::setPos(menu.mapToGlobal(menu.actionGeometry(bare).center()));
        QTest::keyClick(&menu, Qt::Key_F1);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.at(0).at(0).toString(), QString("TQE8001"));
        QCOMPARE(asked.at(1).at(0).toString(), QString("TQE8000"));

        silent.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&silent));
        QCursor::setPos(silent.mapToGlobal(silent.actionGeometry(nothing).center()));
        QTest::keyClick(&silent, Qt::Key_F1);
        QCursor::setPos(QPoint(700, 590));  // over no entry
        QTest::keyClick(&silent, Qt::Key_F1);
        // Neither the menu nor its entry has a help code, so no signal is sent, whether the mouse
        // is over the entry or outside the menu.
        QCOMPARE(silent_asked.size(), 0);
    }

private:
    // Sends the menu the event Qt sends on hovering and reads the tooltip back at once, since
    // sendEvent returns after the handling. An empty result means that no tooltip replaced the
    // marker.
    static QString shown_tooltip(QMenu& menu, QAction* action)
    {
        // A tip hidden by the menu keeps its old text for a moment: start from
        // a marker that only a shown tooltip replaces.
        const QPoint local = menu.actionGeometry(action).center();
        QToolTip::showText(menu.mapToGlobal(local), "marker", &menu);
        QHelpEvent event(QEvent::ToolTip, local, menu.mapToGlobal(local));
        QApplication::sendEvent(&menu, &event);
        const QString text = QToolTip::text();
        return text == "marker" ? QString() : text;
    }
};

QTEST_MAIN(TestValidators)
#include "test_validators.moc"
