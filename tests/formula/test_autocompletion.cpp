// The completion popup of a formula field, driven with synthetic keys the way
// a keyboard delivers them: shown and filtered while typing, moved through,
// chosen from, closed, and placed inside the screen that holds the field.
#include "formula_bench.h"
#include "foundation/widgets/tools_look.h"

#include <QSortFilterProxyModel>
#include <QTableView>

using namespace formulatest;

namespace {

QStringList shown_rows(const WidgetAutocompletion* popup)
{
    QStringList rows;
    for (int r = 0; r < popup->filtre_liste->rowCount(); ++r)
        rows << popup->filtre_liste->index(r, 0).data().toString();
    return rows;
}

QTableView* liste(const WidgetAutocompletion* popup)
{
    return popup->findChild<QTableView*>("liste");
}

int current_row(const WidgetAutocompletion* popup)
{
    return liste(popup)->currentIndex().row();
}

}  // namespace

class TestAutocompletion : public QObject {
    Q_OBJECT

    std::unique_ptr<FormulaHost> m_host;

    TectoraDatas* tectora() { return m_host->tectora.get(); }

private Q_SLOTS:
    void initTestCase() { m_host = std::make_unique<FormulaHost>(); }
    void cleanupTestCase() { m_host.reset(); }
    void cleanup() { set_screen_geometry_provider({}); }

    void shown_filtered_and_closed()
    {
        FieldWindow w(tectora());
        QVERIFY(w.active());
        WidgetAutocompletion* popup = w.first->autocompletion;
        w.first->setFocus();

        type_keys(&w.window, "1+so");
        QVERIFY(popup->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), popup);
        QVERIFY(w.first->hasFocus());
        const QStringList rows = shown_rows(popup);
        QVERIFY(rows.contains("SOMME"));
        QVERIFY(!rows.contains("ABS("));
        for (const QString& row : rows)
            QVERIFY2(row.contains("so", Qt::CaseInsensitive), qPrintable(row));
        QCOMPARE(current_row(popup), 0);
        QCOMPARE(popup->len_position, 2);
        QCOMPARE(popup->position_cursor, 4);

        // Typing on narrows the list; the key reaches the field.
        type_keys(&w.window, "m");
        QCOMPARE(w.first->toPlainText(), QString("1+som"));
        QVERIFY(popup->isVisible());
        QVERIFY(shown_rows(popup).size() <= rows.size());
        for (const QString& row : shown_rows(popup))
            QVERIFY(row.contains("som", Qt::CaseInsensitive));

        // Up and Down move within the list.
        press_key(&w.window, Qt::Key_Up);
        QCOMPARE(current_row(popup), 0);
        const int last = popup->filtre_liste->rowCount() - 1;
        for (int i = 0; i <= last + 2; ++i)
            press_key(&w.window, Qt::Key_Down);
        QCOMPARE(current_row(popup), last);

        // Escape closes the list and leaves the text as typed.
        press_key(&w.window, Qt::Key_Escape);
        QVERIFY(!popup->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(w.first->toPlainText(), QString("1+som"));
        QVERIFY(w.first->hasFocus());
    }

    void chosen_with_a_key_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::newRow("function word") << "1+som" << 0 << int(Qt::Key_Return) << "1+SOMME" << 7;
        QTest::newRow("name by number, opening @ absorbed") << "1+@mur b" << 0 << int(Qt::Key_Tab) << "1+@12@" << 6;
        QTest::newRow("reference typed by number") << "1+@22" << 0 << int(Qt::Key_Enter) << "1+@229@" << 7;
        QTest::newRow("_IF_ gives no doubled word") << "_IF_" << 0 << int(Qt::Key_Return) << "_IF_(" << 5;
        QTest::newRow("_ELSE__ then _ELSE__IF_(") << "_IF_(1)_ELSE__" << 3 << int(Qt::Key_Return)
                                                 << "_IF_(1)_ELSE__IF_(" << 18;
        QTest::newRow("after _ELSE_ the word alone") << "_IF_(1)_ELSE_larg" << 0 << int(Qt::Key_Return)
                                                    << "_IF_(1)_ELSE_@7@" << 16;
    }
    void chosen_with_a_key()
    {
        QFETCH(QString, typed);
        QFETCH(int, downs);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        FieldWindow w(tectora());
        QVERIFY(w.active());
        w.first->setFocus();
        type_keys(&w.window, typed);
        QVERIFY(w.first->autocompletion->isVisible());
        for (int i = 0; i < downs; ++i)
            press_key(&w.window, Qt::Key_Down);
        press_key(&w.window, Qt::Key(key));
        QCOMPARE(w.first->toPlainText(), text);
        QCOMPARE(w.first->textCursor().position(), cursor);
        QVERIFY(!w.first->autocompletion->isVisible());
        QVERIFY(w.first->hasFocus());
    }

    void chosen_with_a_double_click()
    {
        FieldWindow w(tectora());
        QVERIFY(w.active());
        WidgetAutocompletion* popup = w.first->autocompletion;
        w.first->setFocus();
        type_keys(&w.window, "2*haut");
        QVERIFY(popup->isVisible());
        QCOMPARE(shown_rows(popup).first(), QString("Hauteur mur"));
        const QRect row = liste(popup)->visualRect(popup->filtre_liste->index(0, 0));
        QTest::mouseClick(liste(popup)->viewport(), Qt::LeftButton, {}, row.center());
        QVERIFY(popup->isVisible());
        QTest::mouseDClick(liste(popup)->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(w.first->toPlainText(), QString("2*@230@"));
        QVERIFY(!popup->isVisible());
    }

    void keys_that_close_the_list()
    {
        FieldWindow w(tectora());
        QVERIFY(w.active());
        WidgetAutocompletion* popup = w.first->autocompletion;
        w.first->setFocus();

        // A bracket goes to the field and closes the list.
        type_keys(&w.window, "1+ab");
        QVERIFY(popup->isVisible());
        type_keys(&w.window, "s(");
        QCOMPARE(w.first->toPlainText(), QString("1+ABS("));
        QVERIFY(!popup->isVisible());

        // Backspace closes the list, deletes, and the list opens again on a word that still matches.
        type_keys(&w.window, "som");
        QVERIFY(popup->isVisible());
        press_key(&w.window, Qt::Key_Backspace);
        QCOMPARE(w.first->toPlainText(), QString("1+ABS(so"));
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->len_position, 2);
        QVERIFY(shown_rows(popup).contains("SOMME"));

        // A left arrow closes it and moves the cursor in the field.
        press_key(&w.window, Qt::Key_Left);
        QVERIFY(!popup->isVisible());
        QCOMPARE(w.first->textCursor().position(), 7);
        QCOMPARE(w.first->toPlainText(), QString("1+ABS(so"));

        // "," is no formula key: it closes the list and is typed.
        w.first->moveCursor(QTextCursor::End);
        type_keys(&w.window, "m");
        QVERIFY(popup->isVisible());
        type_keys(&w.window, ",");
        QVERIFY(!popup->isVisible());
        QCOMPARE(w.first->toPlainText(), QString("1+ABS(som,"));
    }

    // A blank as the first character of a formula opens the whole list; at
    // the very start of a text nothing opens.
    void blank_first_and_cursor_at_start()
    {
        FieldWindow w(tectora());
        QVERIFY(w.active());
        WidgetAutocompletion* popup = w.first->autocompletion;
        w.first->setFocus();
        type_keys(&w.window, " ");
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->filtre_liste->rowCount(), tectora()->model_autocompletion->rowCount());
        press_key(&w.window, Qt::Key_Escape);

        w.first->setPlainText("som");
        w.first->moveCursor(QTextCursor::Start);
        popup->gestion_widget();
        QVERIFY(!popup->isVisible());
        QCOMPARE(popup->len_position, 1);
    }

    // The list follows the host's completion list when it is rebuilt.
    void follows_the_rebuilt_list()
    {
        FieldWindow w(tectora());
        QVERIFY(w.active());
        WidgetAutocompletion* popup = w.first->autocompletion;
        w.first->setFocus();
        // Before: only the longest run that entries hold, "in", is looked for.
        type_keys(&w.window, "1+zin");
        QCOMPARE(popup->len_position, 2);
        QVERIFY(!shown_rows(popup).contains("Zinc"));
        if (popup->isVisible())
            press_key(&w.window, Qt::Key_Escape);
        define_attribute(*tectora(), "240", "Zinc");
        tectora()->autocompletion_loading();
        w.first->setPlainText("");
        type_keys(&w.window, "1+zin");
        QVERIFY(popup->isVisible());
        QCOMPARE(shown_rows(popup), QStringList{"Zinc"});
        press_key(&w.window, Qt::Key_Return);
        QCOMPARE(w.first->toPlainText(), QString("1+@240@"));

        // After a language switch the popup attaches to the list again.
        Q_EMIT tectora()->autocompletion_refresh_signal();
        QCOMPARE(popup->filtre_liste->sourceModel(), tectora()->model_autocompletion);
        QCOMPARE(liste(popup)->model(), popup->filtre_liste);
    }

    // The list opens under the cursor, above the field when the screen's
    // available area ends below it, and stays inside the area's right edge.
    void placed_inside_the_screen()
    {
        FieldWindow w(tectora());
        QVERIFY(w.active());
        WidgetAutocompletion* popup = w.first->autocompletion;
        const QPoint top_left = w.first->mapToGlobal(QPoint(0, 0));
        w.first->setFocus();

        set_screen_geometry_provider([](const QWidget*) { return QRect(0, 0, 1920, 1080); });
        type_keys(&w.window, "1+so");
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->y(), top_left.y() + w.first->cursorRect().y() + 20);
        QCOMPARE(popup->x(), top_left.x() + w.first->cursorRect().x() - 10);
        press_key(&w.window, Qt::Key_Escape);

        // A screen area ending just under the field: the list opens above it.
        const int bottom = top_left.y() + 100;
        set_screen_geometry_provider([bottom](const QWidget*) { return QRect(0, 0, 1280, bottom); });
        type_keys(&w.window, "m");
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->y(), top_left.y() - popup->height());

        // A screen area ending right of the cursor: the list stays inside it.
        press_key(&w.window, Qt::Key_Escape);
        const int right = top_left.x() + 300;
        set_screen_geometry_provider([right](const QWidget*) { return QRect(0, 0, right, 2000); });
        type_keys(&w.window, "m");
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->geometry().right(), right - 1);
    }

    // The popup forwards keys only to a formula field.
    void plain_field_gets_no_keys()
    {
        QWidget window;
        auto* field = new QPlainTextEdit(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* popup = new WidgetAutocompletion(tectora(), field);
        field->setFocus();
        field->setPlainText("1+so");
        field->moveCursor(QTextCursor::End);
        popup->gestion_widget();
        QVERIFY(popup->isVisible());
        QTest::keyClicks(popup, "m");
        QCOMPARE(field->toPlainText(), QString("1+so"));
        popup->hide();
    }
};

QTEST_MAIN(TestAutocompletion)
#include "test_autocompletion.moc"
