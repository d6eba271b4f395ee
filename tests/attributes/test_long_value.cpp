// A value too long for its field, shown whole in the dialog made for long
// text: the dialog gives the value back exactly as it came or as edited,
// whatever its line breaks and however it was cut into paragraphs for the
// display; each row kind opens it from its field, stores the edit through
// its commit with one undo entry, refuses what the field refuses with the
// dialog left open, and Cancel changes nothing.
#include "editor_bench.h"

#include "attributes/attribute_code.h"
#include "attributes/attribute_formula.h"
#include "attributes/attribute_lineedit.h"
#include "attributes/attribute_lineedit_str.h"
#include "attributes/long_value_dialog.h"
#include "formula/text_formule.h"
#include "foundation/input_bounds.h"
#include "foundation/main_datas.h"
#include "support/program_home_case.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>

using namespace attributestest;

namespace {

constexpr int paragraph = LongValueDialog::paragraph_chars;

// The longest paragraph the dialog's editor lays out.
int longest_paragraph(const LongValueDialog& dialog)
{
    int longest = 0;
    for (QTextBlock block = dialog.editor()->document()->firstBlock(); block.isValid(); block = block.next())
        longest = std::max(longest, block.length() - 1);
    return longest;
}

void put_cursor(QPlainTextEdit* editor, int position)
{
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(position);
    editor->setTextCursor(cursor);
}

// The position in the editor's document of the start of its second paragraph.
int second_paragraph(const LongValueDialog& dialog)
{
    return dialog.editor()->document()->firstBlock().next().position();
}

// Copies the editor's selection and reads the clipboard.
QString copied(QPlainTextEdit* editor)
{
    editor->copy();
    return QGuiApplication::clipboard()->text();
}

void paste(QPlainTextEdit* editor, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    editor->paste();
}

// Where the row of an attribute number shows its value ("83": the code row):
// the field, and the widget that takes its mouse events; null when the panel
// has no such row.
struct RowField {
    QWidget* field = nullptr;
    QWidget* clicked = nullptr;
};
RowField row_field(const EditorBench& b, const QString& number)
{
    if (number == "83") {
        auto* row = qobject_cast<AttributeTitleField*>(b.editor(0));
        return row ? RowField{row->value_attrib, row->value_attrib} : RowField{};
    }
    if (auto* row = b.row<AttributeLineeditStr>(number))
        return {row->value_attrib, row->value_attrib->viewport()};
    if (auto* row = b.row<AttributeFormula>(number))
        return {row->value_attrib, row->value_attrib->viewport()};
    if (auto* row = b.row<AttributeLineedit>(number))
        return {row->value_attrib, row->value_attrib};
    return {};
}

}  // namespace

class TestLongValue : public testsupport::ProgramHomeCase {
    Q_OBJECT

private Q_SLOTS:
    void value_comes_back_exactly_data();
    void value_comes_back_exactly();
    void edits_beside_a_display_cut();
    void pasted_and_copied_text_data();
    void pasted_and_copied_text();
    void rows_store_the_value_edited_whole_data();
    void rows_store_the_value_edited_whole();
    void refused_value_keeps_the_dialog_open_data();
    void refused_value_keeps_the_dialog_open();
};

void TestLongValue::value_comes_back_exactly_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("cut");  // cut into paragraphs for the display
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("one long line of words") << QString("Texte ").repeated(3000) + "FIN" << true;
    QTest::newRow("one long word") << QString(3 * paragraph + 5, QLatin1Char('k')) << true;
    QTest::newRow("a cut would split a surrogate pair")
        << QString(paragraph - 1, QLatin1Char('x')) + QString::fromUtf8("😀") + QString(10, QLatin1Char('y')) << true;
    QTest::newRow("line breaks of every kind")
        << QString("a\nb\r\nc\rd") + QChar(QChar::ParagraphSeparator) + "e" + QChar(QChar::LineSeparator) + "f"
               + QChar(0xfdd0) + "g" + QChar(0xfdd1) + "h"
        << false;
    QTest::newRow("breaks at both ends, blank lines") << QString("\n\nabc\n\r\n") << false;
    QTest::newRow("long lines between breaks")
        << QString(paragraph + 10, QLatin1Char('a')) + "\r\n" + QString(2 * paragraph, QLatin1Char('b')) + "\n" << true;
    // A plain-text export would turn these into spaces.
    QTest::newRow("no-break spaces and tabs") << QString("a") + QChar(QChar::Nbsp) + "b\tc  " << false;
}

void TestLongValue::value_comes_back_exactly()
{
    QFETCH(QString, value);
    QFETCH(bool, cut);
    for (const bool single_line : {false, true}) {
        LongValueDialog dialog(value, [](const QString&) { return true; }, single_line);
        QCOMPARE(dialog.value(), value);
        QVERIFY(!dialog.changed());
        QVERIFY(longest_paragraph(dialog) <= paragraph);
        const int lines = int(
            value.split(QRegularExpression("\\r\\n|[\\n\\r\\x{2028}\\x{2029}\\x{fdd0}\\x{fdd1}]")).size());
        QCOMPARE(dialog.editor()->document()->blockCount() > lines, cut);
        dialog.editor()->selectAll();
        QCOMPARE(copied(dialog.editor()), value);
    }
}

// At a cut made for the display, Backspace and Delete take the character
// beyond it, Enter adds a line feed where it is typed, and undo takes the
// edits back.
void TestLongValue::edits_beside_a_display_cut()
{
    const QString value = QString(paragraph + 100, QLatin1Char('a')) + "Z";
    LongValueDialog dialog(value, [](const QString&) { return true; }, false);
    QPlainTextEdit* editor = dialog.editor();
    const int cut = second_paragraph(dialog);
    QCOMPARE(cut, paragraph + 1);

    put_cursor(editor, cut);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QString expected = value;
    expected.remove(paragraph - 1, 1);
    QCOMPARE(dialog.value(), expected);
    QVERIFY(dialog.changed());

    put_cursor(editor, editor->document()->firstBlock().length() - 1);
    QTest::keyClick(editor, Qt::Key_Delete);
    expected.remove(paragraph - 1, 1);
    QCOMPARE(dialog.value(), expected);

    put_cursor(editor, second_paragraph(dialog) + 10);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, "b");
    expected.insert(paragraph - 1 + 10, "\nb");
    QCOMPARE(dialog.value(), expected);

    for (int i = 0; i < 4; ++i)
        editor->undo();
    QCOMPARE(dialog.value(), value);

    // A field of one line takes no line break from Enter, and Enter is no OK.
    bool committed = false;
    LongValueDialog single(value, [&](const QString&) { return committed = true; }, true);
    single.show();
    put_cursor(single.editor(), 5);
    QTest::keyClick(single.editor(), Qt::Key_Return);
    QTest::keyClick(single.editor(), Qt::Key_Enter);
    QCOMPARE(single.value(), value);
    QVERIFY(!committed);
    QVERIFY(single.isVisible());
}

void TestLongValue::pasted_and_copied_text_data()
{
    QTest::addColumn<bool>("single_line");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("lines kept") << false << "x\r\ny\nz\r" << "x\r\ny\nz\r";
    QTest::newRow("lines left out in a field of one line") << true << "x\r\ny\nz\r" << "xyz";
    const QString long_line = QString("mot ").repeated(3 * paragraph);
    QTest::newRow("a long line") << false << long_line << long_line;
}

// A paste goes in at the cursor as it came (a long one cut for the display
// too); a copy across a display cut copies the value, with no break.
void TestLongValue::pasted_and_copied_text()
{
    QFETCH(bool, single_line);
    QFETCH(QString, pasted);
    QFETCH(QString, inserted);
    const QString value = QString(paragraph + 100, QLatin1Char('a'));
    LongValueDialog dialog(value, [](const QString&) { return true; }, single_line);
    QPlainTextEdit* editor = dialog.editor();
    put_cursor(editor, 50);
    paste(editor, pasted);
    QCOMPARE(dialog.value(), value.left(50) + inserted + value.mid(50));
    // The paste's first and last paragraphs join those beside the cursor.
    QVERIFY(longest_paragraph(dialog) <= 2 * paragraph);

    LongValueDialog reading(value, {}, single_line);
    QTextCursor across = reading.editor()->textCursor();
    const int cut = second_paragraph(reading);
    across.setPosition(cut - 5);
    across.setPosition(cut + 5, QTextCursor::KeepAnchor);
    reading.editor()->setTextCursor(across);
    QCOMPARE(copied(reading.editor()), value.mid(cut - 6, 9));
    // Only shown: no paste, no key changes it.
    paste(reading.editor(), "x");
    QTest::keyClicks(reading.editor(), "y");
    QCOMPARE(reading.value(), value);
}

void TestLongValue::rows_store_the_value_edited_whole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");  // at the end of the value; "=" first: in its place
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("record");
    const QString words = QString("Texte ").repeated(4000) + "FIN";
    QTest::newRow("description") << "207" << words << "!" << words + "!" << "[MUR-01] modification : 207";
    QTest::newRow("description, blanks trimmed") << "207" << words << "  " << words << "";
    QTest::newRow("text") << "5000" << words << "!" << words + "!" << "[MUR-01] modification : 5000";
    QTest::newRow("whole number") << "120" << QString(20000, QLatin1Char('9')) << "=12" << "12"
                                  << "[MUR-01] modification : 120";
    QTest::newRow("code") << "83" << QString(40000, QLatin1Char('K')) << "Z" << QString(40000, QLatin1Char('K')) + "Z"
                          << "[" + QString(40000, QLatin1Char('K')) + "Z] modification : 83";
    const QString formula = QString("@229@+").repeated(5000) + "1";
    QTest::newRow("formula, lines kept") << "267" << formula << "\n+2" << formula + "\n+2"
                                         << "[MUR-01] modification : 267";
}

// A double-click on a field that shows a part opens the dialog on the whole
// value; OK stores the edit as the field would, with one undo entry, and the
// field shows what was stored; Cancel changes nothing.
void TestLongValue::rows_store_the_value_edited_whole()
{
    QFETCH(QString, kind);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QString, record);
    EditorBench b;
    b.define("120", "Quantité", code_attr_int);
    b.define("229", "Surface", code_attr_dbl);
    b.define("267", "Formule de quantité", code_attr_formule_float);
    b.define("5000", "Remarque", code_attr_str);
    const bool code = kind == "83";
    QStandardItem* cell = code ? b.material : kind == "207" ? b.cell("207", 0) : b.add(kind, QString());
    cell->setText(stored);
    b.open();
    const RowField shown = row_field(b, kind);
    QVERIFY(shown.field);
    QWidget* editor_field = shown.field;
    QVERIFY(editor_field->property("readOnly").toBool());

    for (const bool ok : {false, true}) {
        QTest::mouseDClick(shown.clicked, Qt::LeftButton);
        QPointer<LongValueDialog> dialog = editor_field->findChild<LongValueDialog*>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->ok_button());
        QCOMPARE(dialog->value(), stored);
        QPlainTextEdit* editor = dialog->editor();
        if (typed.startsWith('=')) {
            editor->selectAll();
            QTest::keyClicks(editor, typed.mid(1));
        } else {
            editor->moveCursor(QTextCursor::End);
            for (const QChar c : typed) {
                if (c == '\n')
                    QTest::keyClick(editor, Qt::Key_Return);
                else
                    QTest::keyClicks(editor, QString(c));
            }
        }
        (ok ? dialog->ok_button() : dialog->cancel_button())->click();
        QTRY_VERIFY(!dialog);
        QCOMPARE(cell->text(), ok ? after : stored);
        QCOMPARE(b.records(), ok && !record.isEmpty() ? QStringList{record} : QStringList());
    }
    QVERIFY(b.messages.isEmpty());
    if (kind == "207" && !record.isEmpty())
        QCOMPARE(b.material->get_description_cell()->text(), after);
    // The field shows what was stored: its start, or the whole of a short value.
    const bool whole = after.size() <= editor_text_max_chars;
    QCOMPARE(editor_field->property("readOnly").toBool(), !whole);
    if (whole)
        QCOMPARE(qobject_cast<QLineEdit*>(editor_field)->text(), after);
    else
        QVERIFY(editor_field->toolTip().contains(QLocale().toString(after.size())));
    if (!record.isEmpty()) {
        QVERIFY(b.undo_last());
        QCOMPARE(cell->text(), stored);
    }
}

void TestLongValue::refused_value_keeps_the_dialog_open_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");  // in place of the value
    QTest::addColumn<QString>("message");
    QTest::newRow("not a whole number") << "120" << "douze"
                                        << "Cette valeur n'est pas un nombre permis ici : elle n'a pas été enregistrée.";
    QTest::newRow("a code taken") << "83" << "door" << "Ce titre est déjà utilisé.";
    QTest::newRow("a component's text longer still")
        << "207" << "+"
        << QString("Ce texte dépasse %1 caractères, la longueur permise : il n'a pas été enregistré.")
               .arg(QLocale().toString(2048));
    QTest::newRow("read only: a user formula") << "2005" << "" << "";
}

// What the field refuses, the dialog refuses with one message and stays
// open with the text as edited; a row the user may not edit opens it for
// reading only.
void TestLongValue::refused_value_keeps_the_dialog_open()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    EditorBench b;
    b.define("120", "Quantité", code_attr_int);
    b.define("2005", "Formule utilisateur", code_attr_formule_str);
    catalogtest::add_material(b.folder, "Door");
    // The codes taken, as the catalog's load lists them.
    material_upper_list = QStringList{"MUR-01", "DOOR"};
    const std::unique_ptr<QStringList, void (*)(QStringList*)> taken(&material_upper_list,
                                                                      [](QStringList* list) { list->clear(); });
    // The material's attribute rows come before its component.
    QStandardItem* attribute = kind == "83" || kind == "207" ? nullptr : b.add(kind, QString());
    Component* component = catalogtest::add_component(b.material, "MUR-01.1");
    const QString stored = QString("Texte ").repeated(4000);
    QStandardItem* cell = kind == "83" ? b.material : kind == "207" ? component->child(0, 0) : attribute;
    cell->setText(stored);
    b.open(kind == "207" ? static_cast<QStandardItem*>(component) : b.material);
    const RowField shown = row_field(b, kind);
    QVERIFY2(shown.field, qPrintable(b.rows().join(' ')));
    QTest::mouseDClick(shown.clicked, Qt::LeftButton);
    QPointer<LongValueDialog> dialog = shown.field->findChild<LongValueDialog*>();
    QVERIFY(dialog);
    if (message.isEmpty()) {
        QVERIFY(!dialog->ok_button());
        QVERIFY(dialog->editor()->isReadOnly());
        QCOMPARE(dialog->value(), stored);
        dialog->cancel_button()->click();
        QTRY_VERIFY(!dialog);
        return;
    }
    if (typed == "+") {
        dialog->editor()->moveCursor(QTextCursor::End);
    } else {
        dialog->editor()->selectAll();
    }
    QTest::keyClicks(dialog->editor(), typed);
    const QString edited = dialog->value();
    dialog->ok_button()->click();
    QCoreApplication::processEvents();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->value(), edited);
    QCOMPARE(b.messages, QStringList{message});
    QCOMPARE(cell->text(), stored);
    QVERIFY(b.records().isEmpty());
    dialog->cancel_button()->click();
    QTRY_VERIFY(!dialog);
    QCOMPARE(cell->text(), stored);
}

QTEST_MAIN(TestLongValue)
#include "test_long_value.moc"
