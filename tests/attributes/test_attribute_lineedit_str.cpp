// The text row: line breaks removed as they arrive, the maximum length never
// cutting a stored value, a commit on leaving the field only, and a
// material's description reaching its links, also when undone.
#include "editor_bench.h"

#include "attributes/attribute_lineedit_str.h"
#include "attributes/long_value_dialog.h"
#include "foundation/input_bounds.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_settings.h"
#include "support/program_home_case.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

using namespace attributestest;

// Exercises the text editor in four areas: single edits against the length limits, a description
// passed on to links, a text too long to load at once, and the row's height. The edit cases look
// at the field twice, first with the focus still in it, when the cell must be unchanged, and again
// after leave(), when the new value and at most one undo record must be there. Changes are then
// undone to show that the old text returns, in the links as well as in the element.
class TestAttributeLineeditStr : public testsupport::ProgramHomeCase {
    Q_OBJECT

private Q_SLOTS:
    // Each row describes one action on a field that starts with the stored text. The cursor column
    // tells a key that was refused from one that removed or moved something without changing the
    // length.
    void edit_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("action");  // "paste:", "type@<pos>:", "backspace", "return"
        QTest::addColumn<QString>("shown");   // before leaving
        QTest::addColumn<int>("cursor");      // before leaving
        QTest::addColumn<QString>("after");
        const QString ten = "0123456789";
        QTest::newRow("pasted lines become one") << "material" << "" << "" << "paste:a\nb\nc" << "abc" << 3 << "abc";
        QTest::newRow("typed at the maximum is refused")
            << "material" << "10" << ten << "type@5:X" << ten << 5 << ten;
        // 3 stored characters and 10 pasted ones, the break not counted, make 13. Nothing of the
        // paste is kept, not even the 7 characters that would fit.
        QTest::newRow("paste passing the maximum is refused whole")
            << "material" << "10" << "012" << "paste:abc\ndefghij" << "012" << 3 << "012";
        // The break is taken out before the length is measured: 3 + 7 = 10 just fits, while
        // counting the break would give 11 and refuse the paste.
        QTest::newRow("paste within the maximum") << "material" << "10" << "012" << "paste:abc\ndefg" << "012abcdefg"
                                                  << 10 << "012abcdefg";
        QTest::newRow("longer stored value: keys refused") << "material" << "10" << ten + "AB" << "type@12:C"
                                                           << ten + "AB" << 12 << ten + "AB";
        // 11 characters are still over the maximum of 10, but the edit shortens the text and so
        // must pass; otherwise a long stored value could not be brought down key by key.
        QTest::newRow("longer stored value: deletion accepted")
            << "material" << "10" << ten + "AB" << "backspace" << ten + "A" << 11 << ten + "A";
        // The maximum "abc" is no number and so sets no limit of its own: an eleventh character is
        // accepted.
        QTest::newRow("no maximum in the definition") << "material" << "abc" << ten << "type@10:X" << ten + "X" << 11
                                                      << ten + "X";
        // The definition's 10 does not bind a component, so 11 characters are accepted.
        QTest::newRow("component holds to 2048") << "component" << "10" << ten << "type@10:X" << ten + "X" << 11
                                                 << ten + "X";
        QTest::newRow("Return inserts nothing") << "material" << "" << "ab" << "return" << "ab" << 2 << "ab";
        // Merely entering and leaving the field must not trim the value, which would record a
        // change nobody made.
        QTest::newRow("untouched stored blanks stay") << "material" << "" << "  ab" << "untouched" << "  ab" << 0
                                                      << "  ab";
        // The field shows the typed blanks, but without them the text equals the stored "ab", so
        // leaving it adds no record.
        QTest::newRow("blanks around the same text") << "material" << "" << "ab" << "type@2:  " << "ab  " << 4 << "ab";
    }
    void edit()
    {
        QFETCH(QString, owner);
        QFETCH(QString, max);
        QFETCH(QString, stored);
        QFETCH(QString, action);
        QFETCH(QString, shown);
        QFETCH(int, cursor);
        QFETCH(QString, after);
        EditorBench b;
        b.tectora.tectora_attribute_add("5000", "Remarque", "", "", "C", code_attr_str, "", "u", true, false, "true",
                                        "true", "", max);
        QStandardItem* element = b.material;
        if (owner == "component")
            element = catalogtest::add_component(b.material, "C1");
        element->insertRow(1, catalogtest::attribute_row("5000", stored));
        b.open(element);
        auto* editor = b.row<AttributeLineeditStr>("5000");
        QVERIFY(editor);
        QPlainTextEdit* field = editor->value_attrib;
        field->setFocus();
        // textCursor() returns a copy, so a move takes effect only through setTextCursor().
        QTextCursor moved = field->textCursor();
        if (action.startsWith("paste:")) {
            moved.movePosition(QTextCursor::End);
            field->setTextCursor(moved);
            field->insertPlainText(action.mid(6));
        } else if (action.startsWith("type@")) {
            // "type@12:C" splits at the colon: mid(5) of the first part gives position 12, the
            // rest is the text to type.
            moved.setPosition(action.section(':', 0, 0).mid(5).toInt());
            field->setTextCursor(moved);
            QTest::keyClicks(field, action.section(':', 1));
        } else if (action == "backspace") {
            moved.movePosition(QTextCursor::End);
            field->setTextCursor(moved);
            QTest::keyClick(field, Qt::Key_Backspace);
        } else if (action == "return") {
            moved.movePosition(QTextCursor::End);
            field->setTextCursor(moved);
            // Return and the keypad's Enter are separate key codes, so both are tried.
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Enter);
        }
        QCOMPARE(field->toPlainText(), shown);
        QCOMPARE(field->textCursor().position(), cursor);
        // Nothing is committed before the field is left.
        QCOMPARE(element->child(1, 0)->text(), stored);
        b.leave();
        QCOMPARE(element->child(1, 0)->text(), after);
        // A value that ends up equal to the stored one must leave no undo record.
        QCOMPARE(b.records().size(), after == stored ? 0 : 1);
        if (after != stored) {
            QCOMPARE(b.last_tooltip(), "[" + element->text() + "] modification : 5000\n     "
                                           + (stored.isEmpty() ? QString("Vide") : stored) + " --> " + after);
            QVERIFY(b.undo_last());
            QCOMPARE(element->child(1, 0)->text(), stored);
        }
    }

    void description_reaches_the_links_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("how");  // "typed" or "code": a double-click on "ABC"
        QTest::addColumn<QString>("after");
        QTest::newRow("material") << "material" << "typed" << "Mur porteur";
        QTest::newRow("material takes its code") << "material" << "code" << "MUR-01";
        QTest::newRow("component") << "component" << "typed" << "Mur porteur";
        QTest::newRow("emptied") << "material" << "typed" << "";
    }
    void description_reaches_the_links()
    {
        QFETCH(QString, owner);
        QFETCH(QString, how);
        QFETCH(QString, after);
        EditorBench b;
        // The links sit under another material and carry the code MUR-01 of the bench's material,
        // which is what ties them to it.
        Material* holder = catalogtest::add_material(b.folder, "Holder");
        Link* link_a = catalogtest::add_link(holder, "MUR-01", "Mur béton");
        Link* link_b = catalogtest::add_link(holder, "MUR-01", "Mur béton");
        // The component has the same description as the links, so an update that matched by
        // description alone would show up in the component case.
        Component* component = catalogtest::add_component(b.material, "C1", "Mur béton");
        // The cast gives both branches of the conditional the common base type.
        MyQstandardItem* element = owner == "material" ? static_cast<MyQstandardItem*>(b.material) : component;
        b.open(element);
        auto* editor = b.row<AttributeLineeditStr>("207");
        QVERIFY(editor);
        QSignalSpy links(editor, &AttributeLineeditStr::link_desc_changed_signal);
        if (how == "code") {
            // No leave() follows here: the double-click has to store the code by itself.
            QTest::mouseDClick(editor->findChild<QLabel*>("type_attrib"), Qt::LeftButton);
        } else {
            editor->value_attrib->setFocus();
            editor->value_attrib->selectAll();
            // The insertion replaces the selected text, so the empty text of the "emptied" case
            // simply deletes it.
            editor->value_attrib->insertPlainText(after);
            b.leave();
        }
        // The description is held twice, in the first row under the element and in the element's
        // description cell, and both must change together.
        QCOMPARE(element->child(0, 0)->text(), after);
        QCOMPARE(element->get_description_cell()->text(), after);
        const bool material = owner == "material";
        // The signal goes out once for a material and not at all for a component, whose edit
        // leaves the links alone.
        QCOMPARE(links.size(), material ? 1 : 0);
        QCOMPARE(link_a->get_description_cell()->text(), material ? after : QString("Mur béton"));
        QCOMPARE(link_b->get_description_cell()->text(), material ? after : QString("Mur béton"));
        QCOMPARE(b.last_tooltip(), "[" + element->text() + "] modification : 207\n     Mur béton --> "
                                       + (after.isEmpty() ? QString("Vide") : after));
        // Undoing gives the links the description back too.
        QVERIFY(b.undo_last());
        QCOMPARE(element->get_description_cell()->text(), QString("Mur béton"));
        QCOMPARE(link_a->get_description_cell()->text(), QString("Mur béton"));
        QCOMPARE(link_b->get_description_cell()->text(), QString("Mur béton"));
    }

    // A description longer than the field loads at once shows its start,
    // read-only and out of the focus chain, and commits nothing; a
    // double-click opens the whole text in a dialog, whose edit is stored as
    // one in the field, while the field goes on showing the start.
    void long_text_shown_in_part_until_asked()
    {
        EditorBench b;
        // Twice the limit plus a distinct ending, so that a lost or cut tail shows in the
        // comparisons.
        const QString stored = QString(2 * editor_text_max_chars, QLatin1Char('a')) + " FIN";
        b.cell("207", 0)->setText(stored);
        b.open();
        auto* editor = b.row<AttributeLineeditStr>("207");
        QVERIFY(editor);
        QPlainTextEdit* field = editor->value_attrib;
        QCOMPARE(field->toPlainText(), stored.left(display_text_max_chars) + QChar(0x2026));
        QVERIFY(field->isReadOnly());
        QCOMPARE(field->focusPolicy(), Qt::NoFocus);
        QVERIFY(!editor->formatting_bt->isEnabled());
        QVERIFY(field->toolTip().contains(QLocale().toString(stored.size())));
        // Called directly, since a field with Qt::NoFocus is not entered by Tab or click. Storing
        // what it shows would replace the full value by the shortened text and its ellipsis.
        editor->lineedit_update();
        QCOMPARE(b.cell("207", 0)->text(), stored);
        QVERIFY(b.records().isEmpty());

        // Mouse events of a QPlainTextEdit arrive at its viewport, so the double-click is sent
        // there.
        QTest::mouseDClick(field->viewport(), Qt::LeftButton);
        QPointer<LongValueDialog> dialog = field->findChild<LongValueDialog*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->value(), stored);
        dialog->editor()->moveCursor(QTextCursor::End);
        QTest::keyClick(dialog->editor(), Qt::Key_Backspace);
        dialog->ok_button()->click();
        // The QPointer turns null when the dialog is destroyed; the wait allows for a deletion
        // that needs the event loop.
        QTRY_VERIFY(!dialog);
        const QString after = stored.chopped(1);
        QCOMPARE(b.cell("207", 0)->text(), after);
        QCOMPARE(b.material->get_description_cell()->text(), after);
        QCOMPARE(b.records().size(), 1);
        // Only the last character went, so the shown start is the same as before.
        QCOMPARE(field->toPlainText(), stored.left(display_text_max_chars) + QChar(0x2026));
        QVERIFY(field->isReadOnly());
        QVERIFY(!editor->formatting_bt->isEnabled());
    }

    void height_follows_the_lines()
    {
        EditorBench b;
        b.open();
        auto* editor = b.row<AttributeLineeditStr>("207");
        // An empty search text is contained in each item's text, so this lists all rows; index 1
        // is the description, after the code row.
        const int row = b.panel.row(b.panel.findItems(QString(), Qt::MatchContains).value(1));
        QVERIFY(b.panel.item(row)->sizeHint().height() >= 40);
        // A blank after each 20 letters turns 3000 letters into 150 words that can wrap, far more
        // than the field shows at once.
        editor->value_attrib->setPlainText(QString(3000, 'w').replace(QRegularExpression("(w{20})"), "\\1 "));
        QCOMPARE(editor->value_attrib->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        const int spacing = QFontMetrics(editor->value_attrib->document()->defaultFont()).lineSpacing();
        // Growth stops at seven text lines plus 9 pixels; beyond that the scroll bar takes over.
        QCOMPARE(editor->value_attrib->height(), 7 * spacing + 9);
        QVERIFY(editor->label->isVisible());
        editor->value_attrib->setPlainText("court");
        QCOMPARE(editor->value_attrib->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!editor->label->isVisible());
        // With a short text the row must shrink back to 40 and not keep the height of the long
        // one.
        QCOMPARE(b.panel.item(row)->sizeHint().height(), 40);
    }
};

// Provides main() with a QApplication, which the widgets need, and runs the slots in the order
// they are declared.
QTEST_MAIN(TestAttributeLineeditStr)
#include "test_attribute_lineedit_str.moc"
