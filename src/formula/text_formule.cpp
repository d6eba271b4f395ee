/*
 * Runs the handling of a formula field. A text change first passes formula_format_check, then
 * refreshes the tooltip and, with the focus, the completion popup; a selection change refreshes
 * the tooltip and the bracket marking. chargement has to come first, as it sets tectora and
 * autocompletion and connects both handlers. Every size goes through setsize, which clamps it into
 * currentsize, and the font and the highlighter follow from there.
 */
#include "formula/text_formule.h"

#include "formula/formula_tooltip.h"
#include "formula/parentheses_highlighter.h"
#include "formula/widget_autocompletion.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_look.h"
#include "host/tectora_manage.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

TextFormule::TextFormule(QWidget* parent) : QPlainTextEdit(parent) {}

void TextFormule::chargement(TectoraDatas* tectora_datas)
{
    // An existing popup means the field is already set up; going on would connect both handlers a
    // second time.
    if (autocompletion)
        return;
    tectora = tectora_datas;
    autocompletion = new WidgetAutocompletion(tectora, this);
    connect(this, &QPlainTextEdit::textChanged, this, &TextFormule::changement);
    connect(this, &QPlainTextEdit::selectionChanged, this, &TextFormule::selection_change);
    setsize(formula_font_size(settings_get(formula_setting_file, QStringLiteral("font_height"))));
}

void TextFormule::changement()
{
    const QString before = toPlainText();
    formula_format_check();
    // A rewrite ran this handling again for the new text: nothing is left to do.
    if (toPlainText() != before)
        return;
    if (tectora)
        gestion_tooltip_formule(*tectora, this);
    // Only Ctrl held on its own prevents the scan: Ctrl+Shift compares unequal and scans.
    if (autocompletion && hasFocus() && QGuiApplication::keyboardModifiers() != Qt::ControlModifier)
        autocompletion->gestion_widget();
}

void TextFormule::selection_change()
{
    if (tectora)
        gestion_tooltip_formule(*tectora, this);
    selectionner_parentheses(this);
}

void TextFormule::formula_format_check()
{
    const QString text = toPlainText();
    const QString formatted = formula_typed_format(text);
    // An unchanged text is not set again. That test ends the recursion through textChanged and
    // changement, as long as a formatted text formats to itself.
    if (formatted != text)
        formula_change_text(formatted);
}

void TextFormule::formula_convert_name_to_number()
{
    if (!tectora)
        return;
    const QString text = toPlainText();
    const QString converted = tectora->formula_replace_all_name(text);
    if (converted != text)
        formula_change_text(converted);
}

void TextFormule::formula_change_text(const QString& text)
{
    // Read before setPlainText, which puts the cursor back at the start. Position 12 in a text
    // that shrinks to 9 characters becomes 9.
    const int position = textCursor().position();
    setPlainText(text);
    QTextCursor cursor = textCursor();
    cursor.setPosition(qMin(position, int(text.size())));
    setTextCursor(cursor);
}

void TextFormule::setsize(int size)
{
    currentsize = qBound(formula_min_size, size, formula_max_size);
    QFont field_font = font();
    field_font.setPointSize(currentsize);
    setFont(field_font);
    highlighter_follow();
}

void TextFormule::highlighter_follow()
{
    // Formats only: no text-change handling may run for them.
    const QSignalBlocker blocker(this);
    // Deleting the old highlighter also takes its formats off the document, so two of them never
    // colour the same text.
    delete highlighter;
    highlighter = nullptr;
    if (tectora && tectora->formula_color) {
        highlighter = new ParenthesesHighlighter(document(), currentsize);
        // Colouring at once, signals blocked: the highlighter's own delayed
        // pass would tell the owners that the text changed.
        highlighter->rehighlight();
    }
}

void TextFormule::change_highlighter_action()
{
    if (!autocompletion)
        return;
    const QSignalBlocker blocker(this);
    autocompletion->hide();
    highlighter_follow();
    autocompletion->hide();
}

void TextFormule::size_step(int size)
{
    // setsize may clamp, so currentsize is sent and stored rather than the argument: a step up at
    // 25 sends 25 again. setsize emits nothing itself, so a size that comes back through the relay
    // starts no new round.
    setsize(size);
    Q_EMIT size_change(currentsize);
    settings_save_value(formula_setting_file, QStringLiteral("font_height"), currentsize);
}

void TextFormule::zoom_in()
{
    size_step(currentsize + 1);
}

void TextFormule::zoom_out()
{
    size_step(currentsize - 1);
}

void TextFormule::reset_font_size()
{
    size_step(formula_min_size);
}

void TextFormule::focusOutEvent(QFocusEvent* event)
{
    // The focus went to the completion popup: the edit goes on.
    if (autocompletion && autocompletion->isVisible()) {
        QPlainTextEdit::focusOutEvent(event);
        return;
    }
    // Converted before the signal, so an owner that reads the text on editingFinished gets the
    // numbers.
    if (tectora && tectora->formula_convert_name)
        formula_convert_name_to_number();
    Q_EMIT editingFinished();
    QPlainTextEdit::focusOutEvent(event);
}

void TextFormule::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        reset_font_size();
    QPlainTextEdit::mousePressEvent(event);
}

void TextFormule::wheelEvent(QWheelEvent* event)
{
    QPlainTextEdit::wheelEvent(event);
    // A read-only field zooms on its own with Ctrl: its size stays the shared one.
    if (font().pointSize() != currentsize)
        setsize(currentsize);
    if (!hasFocus() || event->modifiers() != Qt::ControlModifier)
        return;
    // A vertical delta of zero, as from a sideways wheel, leaves the size alone.
    if (event->angleDelta().y() > 0)
        zoom_in();
    else if (event->angleDelta().y() < 0)
        zoom_out();
}
