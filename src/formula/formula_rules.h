#pragma once
// The rules behind the formula field and its completion popup, apart from
// the widgets: the backward scan for the word being typed, the insertion of
// a chosen entry, the bracket colours of one line, the field's point size
// and the popup's place on the screen.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <nlohmann/json.hpp>

#include <functional>

// Point sizes of formula fields; a field starts at the smallest.
inline constexpr int formula_min_size = 10;
inline constexpr int formula_max_size = 25;

// Characters that pass through the open completion popup to the field.
inline const QString liste_keys = QStringLiteral("+-*/ @;\"_&|=><!^)(");
// Characters that end the backward scan for the word being typed.
inline const QString liste_keys_stop = QStringLiteral("+-*/;&|=><!^)(");

// A point size for a formula field: a whole number clamped to 10..25; a
// missing value or one that is not a whole number gives 10.
int formula_font_size(const nlohmann::ordered_json& value);

// The text after the canonical-case rewrite while typing: unchanged while a
// quoted text is open (an odd number of double quotes), else every function
// word of the formula language in its canonical case, quoted texts untouched.
QString formula_typed_format(const QString& text);

// One bracket of a matched pair and the colour of its pair.
struct BracketColour {
    int position = 0;
    QColor colour;
};
// The brackets to colour in one line of a formula: both brackets of every
// matched pair, the k-th pair in closing order taking colour index 2k + 1.
// Unmatched brackets are not listed.
QVector<BracketColour> parentheses_colours(const QString& line);

// What the backward scan found before the cursor.
struct CompletionScan {
    bool after_bracket = false;  // the character before the cursor is "(" or ")"
    bool found = false;
    QString word;        // the found word as typed; it always ends at the cursor
    QString last_token;  // the last token tried
    QString filter;      // the found word trimmed of blanks
    int len_position = 1;  // characters before the cursor that an entry replaces
};
// Reads the text before the cursor backwards for the longest run, after the
// last stop character, that some entry holds (held tells whether a token is
// held by an entry, ignoring case). After "_ELSE_" the scan stops, and a lone
// "_" is a word of its own. A cursor outside the text finds nothing.
CompletionScan completion_scan(const QString& text, int cursor, const std::function<bool(const QString&)>& held);
// Whether the popup shows after a scan that left filtered_rows rows: a word
// to filter on, or a first character that entries hold (a blank at the
// start of a formula opens the whole list).
bool completion_shows(const CompletionScan& scan, int cursor, int filtered_rows);

// The text and cursor after an entry was chosen.
struct CompletionInsertion {
    bool done = false;  // false: the run lies outside the text, nothing changes
    QString text;
    int cursor = 0;
};
// Replaces the len_position characters before position_cursor by inserted.
// An opened reference ("@" before the run, or after the cursor, when its
// side holds an odd number of "@") is absorbed, as the inserted reference
// brings its own signs; condition words doubled by a chosen "_IF_(" or
// "_ELSE__IF_(" after a typed "_" are repaired, the cursor following.
CompletionInsertion completion_insert(const QString& text, int position_cursor, int len_position,
                                      const QString& inserted);

// Where the popup goes: under the cursor rectangle (field coordinates) of a
// field whose top-left corner is field_top_left on the screen, left of the
// cursor when it would pass the field's right side; above the field when it
// would pass the bottom of the available area, and pushed inside its right
// and left edges.
QPoint completion_popup_position(const QPoint& field_top_left, int field_width, const QRect& cursor_rect,
                                 const QSize& popup_size, const QRect& available);
