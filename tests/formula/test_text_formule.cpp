// The formula text field: canonical case while typing, the shared zoom and
// its stored size, bracket colours and partner marking, the colour switch,
// and the name-to-number conversion before editingFinished.
#include "formula_bench.h"
#include "catalog/widgets/catalog_manage.h"
#include "formula/parentheses_highlighter.h"

#include <QClipboard>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

using namespace formulatest;

// Stands in for the catalog controller's relay of size and colour switch.
class FormulaRelay : public QObject {
    Q_OBJECT
public:
    explicit FormulaRelay(TectoraDatas* tectora) : tectora(tectora) {}
    void change_highlighter()
    {
        tectora->formula_color = !tectora->formula_color;
        Q_EMIT formula_color_change_signal();
    }
    TectoraDatas* tectora;
Q_SIGNALS:
    void formula_color_change_signal();
    void formula_size_change_signal(int size);
};

namespace {

int stored_size()
{
    const auto value = settings_get(formula_setting_file, "font_height");
    return value.is_number_integer() ? value.get<int>() : -1;
}

void wheel(TextFormule* field, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(10, 10);
    QWheelEvent event(at, field->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(field->viewport(), &event);
}

// The formats the highlighter gave the first line: position, colour, bold, size.
struct Mark {
    int position;
    QColor colour;
    bool bold;
    qreal size;
};
QVector<Mark> line_marks(const TextFormule* field, int line = 0)
{
    QVector<Mark> marks;
    const QTextBlock block = field->document()->findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        for (int i = 0; i < range.length; ++i)
            marks.append({range.start + i, range.format.foreground().color(),
                          range.format.fontWeight() == QFont::Bold, range.format.fontPointSize()});
    }
    std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.position < b.position; });
    return marks;
}

// The positions the partner marking highlights.
QVector<int> marked(const TextFormule* field)
{
    QVector<int> positions;
    for (const QTextEdit::ExtraSelection& selection : field->extraSelections()) {
        if (selection.format.background().color() == QColor(0, 120, 215))
            positions.append(selection.cursor.selectionStart());
    }
    return positions;
}

}  // namespace

class TestTextFormule : public QObject {
    Q_OBJECT

    std::unique_ptr<FormulaHost> m_host;

    TectoraDatas* tectora() { return m_host->tectora.get(); }

private Q_SLOTS:
    void initTestCase() { m_host = std::make_unique<FormulaHost>(); }
    void cleanupTestCase() { m_host.reset(); }
    void init()
    {
        tectora()->formula_color = true;
        tectora()->formula_convert_name = false;
        settings_save_value(formula_setting_file, "font_height", 13);
    }

    // Keys typed one by one, as a user types them (through the completion
    // popup whenever it opens).
    void canonical_case_while_typing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("function word and its bracket") << "sqrt(" << "SQRT(";
        QTest::newRow("a word rewritten while it stood alone") << "pie" << "PIe";
        QTest::newRow("the later spelling of a word") << "GROUP" << "Group";
        QTest::newRow("lower case to the later spelling") << "group(" << "Group(";
        QTest::newRow("quoted text keeps its case") << "abs(\"abs\")" << "ABS(\"abs\")";
        QTest::newRow("words after a closed quote") << "\"pi\"+pi" << "\"pi\"+PI";
        QTest::newRow("condition") << "_if_(1)" << "_IF_(1)";
    }
    void canonical_case_while_typing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        FieldWindow w(tectora());
        QVERIFY(w.active());
        w.first->setFocus();
        type_keys(&w.window, typed);
        QCOMPARE(w.first->toPlainText(), text);
        QCOMPARE(w.first->textCursor().position(), text.size());
    }

    // A quoted text still open stops every rewrite, whatever the cursor does.
    void open_quote_stops_rewriting()
    {
        FieldWindow w(tectora());
        QVERIFY(w.active());
        w.first->setFocus();
        type_keys(&w.window, "\"sqrt(");
        QCOMPARE(w.first->toPlainText(), QString("\"sqrt("));
        type_keys(&w.window, "\"+sqrt(");
        QCOMPARE(w.first->toPlainText(), QString("\"sqrt(\"+SQRT("));
    }

    void text_before_loading_is_left_alone()
    {
        FieldWindow w(tectora(), false);
        w.first->setPlainText("sqrt(1)");
        QCOMPARE(w.first->toPlainText(), QString("sqrt(1)"));
        QVERIFY(!w.first->autocompletion);
        QVERIFY(!w.first->highlighter);
        QCOMPARE(w.first->currentsize, 10);
    }

    // A rewrite keeps the cursor where it was, not at the start or the end.
    void rewrite_keeps_the_cursor()
    {
        FieldWindow w(tectora());
        w.first->setPlainText("1+2");
        QTextCursor cursor = w.first->textCursor();
        cursor.setPosition(1);
        w.first->setTextCursor(cursor);
        w.first->formula_change_text("ABS(1)+2");
        QCOMPARE(w.first->textCursor().position(), 1);
        QVERIFY(!w.first->textCursor().hasSelection());
        cursor.setPosition(7);
        w.first->setTextCursor(cursor);
        w.first->formula_change_text("1");
        QCOMPARE(w.first->textCursor().position(), 1);
    }

    void paste_and_undo_open_no_popup()
    {
        FieldWindow w(tectora());
        QVERIFY(w.active());
        w.first->setFocus();
        w.first->setPlainText("1+so");
        w.first->moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText("m");
        QTest::keyClick(w.first, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.first->toPlainText(), QString("1+som"));
        QVERIFY(!w.first->autocompletion->isVisible());
        QTest::keyClick(w.first, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.first->toPlainText(), QString("1+so"));
        QVERIFY(!w.first->autocompletion->isVisible());
        // Only Ctrl alone keeps the list closed: a paste with Shift opens it.
        QTest::keyClick(w.first, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(w.first->toPlainText(), QString("1+som"));
        QVERIFY(w.first->autocompletion->isVisible());
        press_key(&w.window, Qt::Key_Escape);
        QVERIFY(!w.first->autocompletion->isVisible());
    }

    // One zoom step in a field resizes every field connected to the relay
    // and is stored for fields built later; the bounds hold.
    void zoom_shared_and_stored()
    {
        FormulaRelay relay(tectora());
        FieldWindow w(tectora());
        QVERIFY(w.active());
        connect_formula_field(w.first, &relay);
        connect_formula_field(w.second, &relay);
        QCOMPARE(w.first->currentsize, 13);
        QCOMPARE(w.first->font().pointSize(), 13);
        w.second->setPlainText("ABS(1)");
        QSignalSpy first_sizes(w.first, &TextFormule::size_change);
        QSignalSpy second_sizes(w.second, &TextFormule::size_change);
        QSignalSpy second_changes(w.second, &QPlainTextEdit::textChanged);

        w.first->zoom_in();
        QCOMPARE(first_sizes.takeFirst().at(0).toInt(), 14);
        QCOMPARE(second_sizes.count(), 0);  // the other field follows without echoing
        QCOMPARE(w.second->currentsize, 14);
        QCOMPARE(w.second->font().pointSize(), 14);
        QCOMPARE(stored_size(), 14);
        // A new size recolours the brackets but is no change of the text.
        QCoreApplication::processEvents();
        QCOMPARE(second_changes.count(), 0);
        QCOMPARE(line_marks(w.second).first().size, 14.0);

        FieldWindow later(tectora());
        QCOMPARE(later.first->currentsize, 14);

        // A middle click sets 10 points in every field, not the default 13.
        QTest::mouseClick(w.second->viewport(), Qt::MiddleButton);
        QCOMPARE(w.first->currentsize, 10);
        QCOMPARE(w.second->currentsize, 10);
        QCOMPARE(stored_size(), 10);

        // A step at a bound leaves the size, and still tells and stores it.
        w.first->zoom_out();
        QCOMPARE(w.first->currentsize, 10);
        QCOMPARE(first_sizes.last().at(0).toInt(), 10);
        w.first->setsize(24);
        w.first->zoom_in();
        w.first->zoom_in();
        QCOMPARE(w.first->currentsize, 25);
        QCOMPARE(w.second->currentsize, 25);
        QCOMPARE(stored_size(), 25);
    }

    void setsize_bounds_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("size");
        QTest::newRow("above") << 30 << 25;
        QTest::newRow("below") << 5 << 10;
        QTest::newRow("inside") << 17 << 17;
    }
    void setsize_bounds()
    {
        QFETCH(int, given);
        QFETCH(int, size);
        FieldWindow w(tectora());
        QSignalSpy sizes(w.first, &TextFormule::size_change);
        w.first->setsize(given);
        QCOMPARE(w.first->currentsize, size);
        QCOMPARE(w.first->font().pointSize(), size);
        QCOMPARE(w.first->highlighter->point_size(), size);
        QCOMPARE(sizes.count(), 0);  // only steps tell the owners
        QCOMPARE(stored_size(), 13);
    }

    void stored_size_out_of_bounds()
    {
        settings_save_value(formula_setting_file, "font_height", 40);
        FieldWindow w(tectora());
        QCOMPARE(w.first->currentsize, 25);
    }

    void ctrl_wheel_zooms_only_with_focus()
    {
        FieldWindow w(tectora());
        QVERIFY(w.active());
        QSignalSpy sizes(w.first, &TextFormule::size_change);
        w.other->setFocus();
        wheel(w.first, 120, Qt::ControlModifier);
        QCOMPARE(sizes.count(), 0);
        QCOMPARE(w.first->currentsize, 13);

        w.first->setFocus();
        wheel(w.first, 120, Qt::NoModifier);
        wheel(w.first, 120, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(sizes.count(), 0);
        wheel(w.first, 720, Qt::ControlModifier);  // one step whatever the delta
        QCOMPARE(w.first->currentsize, 14);
        wheel(w.first, -120, Qt::ControlModifier);
        wheel(w.first, -120, Qt::ControlModifier);
        QCOMPARE(w.first->currentsize, 12);
        QCOMPARE(sizes.count(), 3);
        QCOMPARE(stored_size(), 12);

        // A read-only field keeps the shared size too.
        w.first->setReadOnly(true);
        wheel(w.first, 120, Qt::ControlModifier);
        QCOMPARE(w.first->currentsize, 13);
        QCOMPARE(w.first->font().pointSize(), 13);
    }

    void brackets_coloured_by_rank()
    {
        FieldWindow w(tectora());
        w.first->setPlainText("((a)+(b))\n(\n)");
        w.first->highlighter->rehighlight();
        const QVector<Mark> marks = line_marks(w.first);
        QCOMPARE(marks.size(), 6);
        const QColor one(91, 205, 28), three(19, 103, 85), five(203, 1, 141);
        const QVector<QPair<int, QColor>> expected = {{0, five}, {1, one}, {3, one}, {5, three}, {7, three}, {8, five}};
        for (int i = 0; i < marks.size(); ++i) {
            QCOMPARE(marks[i].position, expected[i].first);
            QCOMPARE(marks[i].colour, expected[i].second);
            QVERIFY(marks[i].bold);
            QCOMPARE(marks[i].size, 13.0);
        }
        // A pair split over two lines stays plain.
        QVERIFY(line_marks(w.first, 1).isEmpty());
        QVERIFY(line_marks(w.first, 2).isEmpty());

        // After a zoom step the coloured brackets take the new size.
        w.first->zoom_in();
        w.first->highlighter->rehighlight();
        QCOMPARE(line_marks(w.first).first().size, 14.0);

        // The tenth pair of a line gets its own colour.
        w.first->setPlainText(QString("()").repeated(10));
        w.first->highlighter->rehighlight();
        const QVector<Mark> ten = line_marks(w.first);
        QCOMPARE(ten.size(), 20);
        QCOMPARE(ten.at(18).colour, QColor(208, 57, 26));
        QCOMPARE(ten.at(19).colour, QColor(208, 57, 26));
    }

    void partner_marking()
    {
        FieldWindow w(tectora());
        QVERIFY(w.active());
        w.first->setFocus();
        w.first->setPlainText("ABS(\n1)+(2)");
        QSignalSpy changes(w.first, &QPlainTextEdit::textChanged);

        // Forwards: the bracket is the one before the cursor.
        w.first->moveCursor(QTextCursor::Start);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(w.first, Qt::Key_Right);
        QTest::keyClick(w.first, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(marked(w.first), QVector<int>{6});

        // Backwards: the bracket is the one after the cursor.
        QTextCursor cursor = w.first->textCursor();
        cursor.setPosition(7);
        w.first->setTextCursor(cursor);
        QTest::keyClick(w.first, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(marked(w.first), QVector<int>{3});

        // Two characters mark nothing.
        QTest::keyClick(w.first, Qt::Key_Left, Qt::ShiftModifier);
        QVERIFY(marked(w.first).isEmpty());

        // Marking is no change of the text and leaves its undo history.
        QCOMPARE(changes.count(), 0);
        QCOMPARE(w.first->toPlainText(), QString("ABS(\n1)+(2)"));

        // Without colouring the marking still works.
        tectora()->formula_color = false;
        w.first->setsize(13);
        QVERIFY(!w.first->highlighter);
        cursor.setPosition(8);
        cursor.setPosition(9, QTextCursor::KeepAnchor);
        w.first->setTextCursor(cursor);
        QCOMPARE(marked(w.first), QVector<int>{10});
    }

    // Pressing a colour button flips the switch and every connected field follows.
    void colour_switch()
    {
        tectora()->formula_color = false;
        FormulaRelay relay(tectora());
        FieldWindow w(tectora());
        connect_formula_field(w.first, &relay);
        connect_formula_field(w.second, &relay);
        w.first->setPlainText("(1)");
        w.second->setPlainText("(2)");
        QVERIFY(!w.first->highlighter);
        QSignalSpy changes(w.first, &QPlainTextEdit::textChanged);

        relay.change_highlighter();
        QVERIFY(w.first->highlighter);
        QVERIFY(w.second->highlighter);
        QTRY_COMPARE(line_marks(w.second).size(), 2);
        QCOMPARE(line_marks(w.second).first().size, 13.0);

        relay.change_highlighter();
        QVERIFY(!w.first->highlighter);
        QVERIFY(!w.second->highlighter);
        QVERIFY(line_marks(w.second).isEmpty());
        QCOMPARE(changes.count(), 0);
        QCOMPARE(w.first->toPlainText(), QString("(1)"));
    }

    // The program's relay is the catalog controller: it has what the connections need.
    void controller_is_a_relay()
    {
        auto connect_to_controller = &connect_formula_field<CatalogDatas>;
        QVERIFY(connect_to_controller);
    }

    void name_to_number_on_leaving_data()
    {
        QTest::addColumn<bool>("convert");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("committed");
        QTest::newRow("name to number") << true << "@largeur@*2" << "@7@*2";
        QTest::newRow("name in any case") << true << "@LARGEUR@+@Mur béton@" << "@7@+@12@";
        QTest::newRow("quoted text left alone") << true << "\"@largeur@\"+@largeur@" << "\"@largeur@\"+@7@";
        QTest::newRow("unknown name stays") << true << "@inconnu@" << "@inconnu@";
        QTest::newRow("numbers and fixed references stay") << true << "@7@+@OBJ@=1" << "@7@+@OBJ@=1";
        QTest::newRow("catalog of another language") << false << "@largeur@*2" << "@largeur@*2";
    }
    void name_to_number_on_leaving()
    {
        QFETCH(bool, convert);
        QFETCH(QString, text);
        QFETCH(QString, committed);
        if (!name_lookup_available(*tectora(), "Largeur"))
            QSKIP("the name look-up does not see hand-made definitions");
        tectora()->formula_convert_name = convert;
        FieldWindow w(tectora());
        QVERIFY(w.active());
        w.first->setPlainText(text);
        w.first->setFocus();
        QStringList at_finish;
        connect(w.first, &TextFormule::editingFinished, [&] { at_finish << w.first->toPlainText(); });
        w.other->setFocus();
        QCOMPARE(at_finish, QStringList{committed});
        QCOMPARE(w.first->toPlainText(), committed);
    }

    // Opening the popup is no end of the edit; leaving after it closed is one.
    void editing_finished_once_after_the_popup()
    {
        FieldWindow w(tectora());
        QVERIFY(w.active());
        QSignalSpy finished(w.first, &TextFormule::editingFinished);
        w.first->setFocus();
        type_keys(&w.window, "1+so");
        QVERIFY(w.first->autocompletion->isVisible());
        QCOMPARE(finished.count(), 0);
        press_key(&w.window, Qt::Key_Escape);
        QVERIFY(!w.first->autocompletion->isVisible());
        QCOMPARE(finished.count(), 0);
        QVERIFY(w.first->hasFocus());
        w.other->setFocus();
        QCOMPARE(finished.count(), 1);
    }
};

QTEST_MAIN(TestTextFormule)
#include "test_text_formule.moc"
