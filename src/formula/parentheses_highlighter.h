#pragma once
// The bracket colouring of a formula field: both brackets of each matched
// pair of a line in bold and in the colour of the pair's rank on its line,
// so equal formulas are always coloured alike.
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

class ParenthesesHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    // The bold format carries the point size, so a field makes a new
    // highlighter at each size change.
    ParenthesesHighlighter(QTextDocument* document, int size);

    int point_size() const { return m_size; }

protected:
    void highlightBlock(const QString& text) override;

private:
    int m_size;
    QTextCharFormat m_format;
};
