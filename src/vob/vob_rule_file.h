#pragma once
// The VOB rule file as text: rule lines read into rules, and rules written
// back with the header, one comment block per trade, a stable sort and the
// comment column. Readers and writers work on bytes, never on widgets or
// message boxes, so that tests and the fuzz target call them directly.
#include <QByteArray>
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class VobValueLists;

// One rule. Read from a file, its codes are in the table's form ("007",
// "  -1"); handed to the writer, they are the codes of the table's cells
// ("007", "-1"), which the writer puts into the file's form.
struct VobRule {
    QString trade;
    QString object;
    QString unit;
    QString method;
    QString formula;
    QString comment;

    bool operator==(const VobRule& other) const;
};

// What reading gives: the rules in file order, and the lines that are
// neither rules, comments nor blank, which a save would drop (line number
// from 1, text as read).
struct VobReadResult {
    QVector<VobRule> rules;
    QVector<QPair<int, QString>> dropped_lines;
};

// The lines of a rule file's bytes, decoded as a host text file (UTF-16 by
// its mark, UTF-8 when valid, else cp1252; a leading byte-order mark removed).
QStringList vob_split_lines(const QByteArray& bytes);
// Reads rule lines; name only names the source in log lines.
VobReadResult vob_read_lines(const QStringList& lines, const QString& name);
// Reads a rule file's bytes.
VobReadResult vob_read_bytes(const QByteArray& bytes, const QString& name);

// A part zero-filled on the left to width, a leading sign kept in front
// ("-5" gives "-05"); a longer text comes back unchanged.
QString vob_zfill(const QString& part, int width);
// A code part of a rule line in the table's form for its column
// (col_vob_trade .. col_vob_method): trimmed, -1 as the column's default key,
// anything else zero-filled to the column's width.
QString vob_code_table_form(int column, const QString& part);
// A cell's code in the file's form: -1 (or no code) as the column's default, others unchanged.
QString vob_code_file_form(int column, const QString& code);

// What the fields of a rule may not hold.
enum class VobField { Code, Formula, Comment };
// The first thing a field refuses; position -1 when the text is accepted.
struct VobFieldProblem {
    int position = -1;
    QString refused;  // the refused character (two units for a surrogate pair) or sequence
    bool accepted() const { return position < 0; }
};
// Every field refuses "#" and line breaks, which would cut the rule, and
// characters that cp1252 cannot hold; a formula and a comment also refuse
// "//", which ends a formula and is dropped from a comment when the file is
// read back, and a formula refuses ";", which would end it.
VobFieldProblem vob_field_problem(const QString& text, VobField field);
// The text without anything the field refuses (for pasted text).
QString vob_field_clean(const QString& text, VobField field);
// The refused part as a user reads it: « # », "un retour à la ligne", or
// the character with its code point.
QString vob_field_problem_text(const VobFieldProblem& problem);

// What the header and the trade blocks need besides the rules.
struct VobWriteContext {
    QString country;   // the open file's country, written in upper case (may be empty)
    QString language;  // the open file's language
    QDateTime version_time;
    // The six pane labels (vob_pane_labels) for the description lines.
    QStringList labels;
};

// The written file, or where it was refused.
struct VobWriteResult {
    QByteArray bytes;
    bool ok = false;
    int rule = -1;    // index of the refused rule in the rules given
    int column = -1;  // its column
    VobFieldProblem problem;
};

// The whole file in cp1252 with CR LF line ends: header, then the rules sorted
// stably by trade, object and unit codes as written (compared as text), each
// trade opened by its comment block. A header or block line that cp1252 cannot
// hold in the interface's words is written in French (vob_header_lines,
// vob_trade_block_name); a character of a rule that cp1252 cannot hold refuses
// the write, as does anything vob_field_problem refuses.
VobWriteResult vob_write_bytes(const QVector<VobRule>& rules, const VobValueLists& lists,
                               const VobWriteContext& context);
// The header lines, in the order written: each in the interface's words, or
// in French when cp1252 cannot hold those.
QStringList vob_header_lines(const VobValueLists& lists, const VobWriteContext& context);
// The name in the comment block of a trade (code in the table's or the file's
// form): the default entry's name, in French when cp1252 cannot hold it; a
// listed trade's name, or nothing when the list lacks it or cp1252 cannot hold it.
QString vob_trade_block_name(const VobValueLists& lists, const QString& trade);
// One rule line without its line end; codes already in the file's form.
QString vob_rule_line(const VobRule& rule);
