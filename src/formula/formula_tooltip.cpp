/*
 * Asks the host data to explain a field's text and selection and shows the answer as its tooltip;
 * with no answer, the tooltip already set stays.
 */
#include "formula/formula_tooltip.h"

#include "host/tectora_manage.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <optional>

void gestion_tooltip_formule(const TectoraDatas& tectora, QObject* widget)
{
    auto* field = qobject_cast<QPlainTextEdit*>(widget);
    if (!field)
        return;
    QString selection = field->textCursor().selectedText();
    // selectedText() parts lines with Unicode separators where toPlainText() has '\n'; both texts
    // must agree.
    selection.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    selection.replace(QChar::LineSeparator, QLatin1Char('\n'));
    const std::optional<QString> tooltip = tectora.tooltip_formule(field->toPlainText(), selection);
    if (tooltip)
        field->setToolTip(*tooltip);
}
