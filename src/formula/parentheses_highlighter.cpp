/*
 * Colours single brackets of a line as parentheses_colours lists them; weight and size are set
 * once in the shared format, and only its foreground changes per bracket.
 */
#include "formula/parentheses_highlighter.h"

#include "formula/formula_rules.h"

#include <QFont>

ParenthesesHighlighter::ParenthesesHighlighter(QTextDocument* document, int size)
    : QSyntaxHighlighter(document), m_size(size)
{
    m_format.setFontWeight(QFont::Bold);
    m_format.setFontPointSize(size);
}

void ParenthesesHighlighter::highlightBlock(const QString& text)
{
    for (const BracketColour& bracket : parentheses_colours(text)) {
        m_format.setForeground(bracket.colour);
        setFormat(bracket.position, 1, m_format);
    }
}
