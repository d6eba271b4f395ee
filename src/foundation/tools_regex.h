#pragma once
// Regular expressions typed by the user in search lines and list filters.
// Each match is bounded by PCRE2's own match and depth limits, set at the
// pattern's start, so that a pattern of nested repeats such as "(a+)+$"
// gives up on a text in milliseconds instead of freezing the window; and a
// pattern that does not compile is never run, so it logs nothing.
#include <QRegularExpression>
#include <QString>

// The expression of a typed pattern with the bounds; an empty pattern gives
// the empty expression, which matches every text. The expression is invalid
// when the pattern is.
QRegularExpression user_regex(const QString& pattern,
                              QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption);

// The bounded expression for a sort-filter proxy, which runs it on each row
// itself: a pattern that does not compile becomes one that matches nothing.
QRegularExpression user_regex_filter(const QString& pattern,
                                     QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption);

// What looking for an expression in one text gave.
enum class RegexFound { No, Yes, TooCostly };

// Looks for the expression anywhere in the text. An invalid expression
// finds nothing without being run; a match that reached the bounds is
// TooCostly (Qt's own matching would count it silently as not found).
RegexFound user_regex_find(const QRegularExpression& expression, const QString& text);
