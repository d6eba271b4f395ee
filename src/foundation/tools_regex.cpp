#include "foundation/tools_regex.h"

namespace {

// Far above what a search of a cell's text needs, and reached in a few
// milliseconds by a pattern that backtracks without end.
const QString bounds = QStringLiteral("(*LIMIT_MATCH=1000000)(*LIMIT_DEPTH=100000)");

}  // namespace

QRegularExpression user_regex(const QString& pattern, QRegularExpression::PatternOptions options)
{
    if (pattern.isEmpty())
        return QRegularExpression(QString(), options);
    // A limit the pattern sets itself only counts when it is lower.
    return QRegularExpression(bounds + pattern, options);
}

QRegularExpression user_regex_filter(const QString& pattern, QRegularExpression::PatternOptions options)
{
    QRegularExpression expression = user_regex(pattern, options);
    if (!expression.isValid())
        expression.setPattern(QStringLiteral("(*FAIL)"));
    return expression;
}

RegexFound user_regex_find(const QRegularExpression& expression, const QString& text)
{
    if (!expression.isValid())
        return RegexFound::No;
    const QRegularExpressionMatch match = expression.match(text);
    if (match.hasMatch())
        return RegexFound::Yes;
    // PCRE2's error, a reached limit among them, leaves the match invalid.
    return match.isValid() ? RegexFound::No : RegexFound::TooCostly;
}
