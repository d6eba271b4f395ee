/*
 * Reads rule lines into VobRule values and composes the bytes of a whole rule file from such
 * values. On the way in, lines are passed over, recorded as dropped or split at "#", and codes
 * take the padded form of the table. On the way out, vob_write_bytes brings codes to the file's
 * form, checks the fields, sorts the rules and adds the header and the trade titles. The field
 * check mirrors the reader: it refuses the marks at which the reader would cut a line or a field,
 * so a change to one side needs a matching change to the other.
 */
#include "vob/vob_rule_file.h"

#include "foundation/tools_files.h"
#include "platform/log.h"
#include "vob/vob_datas.h"
#include "vob/vob_encoding.h"
#include "vob/vob_value_lists.h"

#include <algorithm>

namespace {

const QString comment_mark = QStringLiteral("//");
const QString crlf = QStringLiteral("\r\n");
const QString block_rule = QStringLiteral("// ") + QString(64, QLatin1Char('='));

// The formula part of a rule line: the formula, then the comment after ";"
// (without any "//") or after "//".
void split_formula(const QString& part, QString* formula, QString* comment)
{
    QString text = part.trimmed();
    comment->clear();
    // The first ";" ends the formula. From "@12@=5; //note" come the formula "@12@=5" and the
    // comment "note"; a later ";" stays part of the comment.
    const int semicolon = text.indexOf(QLatin1Char(';'));
    if (semicolon >= 0) {
        *comment = text.mid(semicolon + 1).remove(comment_mark).trimmed();
        text = text.left(semicolon).trimmed();
    }
    // Covers lines without ";", such as "@12@=5 // note".
    const int slashes = text.indexOf(comment_mark);
    if (slashes >= 0) {
        *comment = text.mid(slashes + 2).trimmed();
        text = text.left(slashes).trimmed();
    }
    *formula = text;
}

QString date_text(const QDateTime& time)
{
    return time.toString(QStringLiteral("dd-MM-yyyy - HH:mm:ss"));
}

}  // namespace

bool VobRule::operator==(const VobRule& other) const
{
    // Texts are compared as they stand, so the codes "5" and "05" make two rules differ; compare
    // rules whose codes are in the same form.
    return trade == other.trade && object == other.object && unit == other.unit && method == other.method &&
           formula == other.formula && comment == other.comment;
}

QString vob_zfill(const QString& part, int width)
{
    if (part.size() >= width)
        return part;
    // A sign stays in front and counts towards the width: "-5" at width 4 becomes "-005". A text
    // that is already wide enough comes back uncut.
    const bool sign = part.startsWith(QLatin1Char('-')) || part.startsWith(QLatin1Char('+'));
    const QString zeros(width - part.size(), QLatin1Char('0'));
    return sign ? part.left(1) + zeros + part.mid(1) : zeros + part;
}

QString vob_code_table_form(int column, const QString& part)
{
    const QString code = part.trimmed();
    // The default code must be caught before the padding, which would turn "-1" into "-001" at
    // width 4. Trade and object have a table form of their own for it; unit and method keep "-1".
    if (code == QLatin1String("-1")) {
        switch (column) {
        case col_vob_trade:
            return vob_trade_default;
        case col_vob_object:
            return vob_object_default;
        default:
            return code;
        }
    }
    // The value lists are looked up by padded codes, such as "05" for a unit, so a short code from
    // a file has to be widened first.
    return vob_zfill(code, vob_code_width[column]);
}

QString vob_code_file_form(int column, const QString& code)
{
    const QString trimmed = code.trimmed();
    // An empty code is written as the default, so no code column of the file is left blank. Other
    // codes keep the zeros added on reading.
    if (trimmed.isEmpty() || trimmed == QLatin1String("-1")) {
        switch (column) {
        case col_vob_trade:
            return vob_trade_default_file;
        case col_vob_object:
            return vob_object_default_file;
        default:
            return QStringLiteral("-1");
        }
    }
    return trimmed;
}

QStringList vob_split_lines(const QByteArray& bytes)
{
    // Splitting an empty text would give one empty line; an empty file has to give none.
    if (bytes.isEmpty())
        return {};
    return decode_text_bytes(bytes).split(QLatin1Char('\n'));
}

VobReadResult vob_read_lines(const QStringList& lines, const QString& name)
{
    VobReadResult result;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        // Blank and comment lines are passed over without a record; the writer composes the header
        // and the trade titles itself.
        if (line.isEmpty() || line.startsWith(comment_mark))
            continue;
        if (!line.startsWith(QLatin1Char('#'))) {
            // Recorded with its number counted from 1 and its text untrimmed, for the question
            // asked before a save.
            result.dropped_lines.append({i + 1, lines.at(i)});
            continue;
        }
        // Five marks are the leading one and four separators, so the split below gives exactly
        // five parts and parts.at(4) exists. A "#" inside a comment would make a sixth and drop
        // the rule.
        if (line.count(QLatin1Char('#')) != 5) {
            platform::log_line({"vob", "vob_read_lines",
                                name + QLatin1Char(':') + QString::number(i + 1) +
                                    QStringLiteral(" : a rule line needs five '#', skipped : ") + line});
            result.dropped_lines.append({i + 1, lines.at(i)});
            continue;
        }
        // Taking off the leading "#" first avoids an empty part at index 0.
        const QStringList parts = line.mid(1).split(QLatin1Char('#'));
        VobRule rule;
        rule.trade = vob_code_table_form(col_vob_trade, parts.at(0));
        rule.object = vob_code_table_form(col_vob_object, parts.at(1));
        rule.unit = vob_code_table_form(col_vob_unit, parts.at(2));
        rule.method = vob_code_table_form(col_vob_method, parts.at(3));
        split_formula(parts.at(4), &rule.formula, &rule.comment);
        result.rules.append(rule);
    }
    return result;
}

VobReadResult vob_read_bytes(const QByteArray& bytes, const QString& name)
{
    return vob_read_lines(vob_split_lines(bytes), name);
}

VobFieldProblem vob_field_problem(const QString& text, VobField field)
{
    VobFieldProblem problem;
    char byte = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Refused in all fields: "#" would add a column and a line break would cut the rule in
        // two. The two Unicode separators have no cp1252 byte either, but are caught here with the
        // other line breaks.
        if (c == QLatin1Char('#') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            problem.position = i;
            problem.refused = c;
            return problem;
        }
        // The reader cuts at the first ";", which the writer puts right after the formula. In a
        // comment a ";" comes later and is read back unchanged.
        if (field == VobField::Formula && c == QLatin1Char(';')) {
            problem.position = i;
            problem.refused = c;
            return problem;
        }
        // The reader ends a formula at "//" and takes every "//" out of a comment.
        if (field != VobField::Code && c == QLatin1Char('/') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('/')) {
            // Both slashes are reported as one refusal, so cleaning takes out the pair: "a//b"
            // becomes "ab". A single "/", as in a division, passes.
            problem.position = i;
            problem.refused = comment_mark;
            return problem;
        }
        if (!cp1252_byte(c, &byte)) {
            problem.position = i;
            problem.refused = c;
            // Adds the second half of a surrogate pair, so that cleaning does not leave half a
            // character behind.
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                problem.refused += text.at(i + 1);
            return problem;
        }
    }
    return problem;
}

QString vob_field_clean(const QString& text, VobField field)
{
    QString clean = text;
    // Starts again from the beginning after each removal, because a removal can bring two slashes
    // together: in a comment "a/#/b" becomes "a//b" and then "ab". Each round takes out at least
    // one unit, so the loop ends.
    for (;;) {
        const VobFieldProblem problem = vob_field_problem(clean, field);
        if (problem.accepted())
            return clean;
        clean.remove(problem.position, problem.refused.size());
    }
}

QString vob_field_problem_text(const VobFieldProblem& problem)
{
    if (problem.accepted())
        return QString();
    const QString& refused = problem.refused;
    // A line break is named in words, since printing it would break the message itself.
    if (refused == QLatin1String("\r") || refused == QLatin1String("\n") || refused.at(0) == QChar::LineSeparator ||
        refused.at(0) == QChar::ParagraphSeparator)
        return VobWidgetTr::tr("un retour à la ligne");
    const uint code = refused.size() == 2 ? QChar::surrogateToUcs4(refused.at(0), refused.at(1))
                                          : refused.at(0).unicode();
    QString text = QStringLiteral("« ") + refused + QStringLiteral(" »");
    if (refused.size() > 1 || code >= 0x80)
        text += QStringLiteral(" (U+") + QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')) +
                QLatin1Char(')');
    return text;
}

namespace {

// The words of the header, in one wording.
struct HeaderWords {
    QString module;
    QString title;
    QString defaut;
    QStringList labels;   // the six pane labels
    QStringList methods;  // the names of methods 01 to 06
    QString geo;          // the name of unit 05
};

// The macro marks the texts for translation but leaves them as they are, so interface_words can
// translate them while french_words uses the source text.
const char* const module_text = QT_TRANSLATE_NOOP("VobWidget", "istes, rapports, définition des quantités");
const char* const title_text = QT_TRANSLATE_NOOP("VobWidget", "Définition des quantités conforme au norme VOB");

// As the window shows them: its labels, its default text and its lists.
HeaderWords interface_words(const VobValueLists& lists, const VobWriteContext& context)
{
    HeaderWords words;
    words.module = VobWidgetTr::tr(module_text);
    words.title = VobWidgetTr::tr(title_text);
    words.defaut = lists.defaut_text;
    words.labels = context.labels;
    // A code missing from the list gives an empty name, which keeps the six names at their
    // positions.
    for (int i = 1; i <= 6; ++i)
        words.methods << lists.method_dict.value(vob_zfill(QString::number(i), 2));
    words.geo = lists.unit_dict.value(QStringLiteral("05"));
    return words;
}

HeaderWords french_words()
{
    // Does not go through tr() for the module and the title, so these stay French whatever
    // language the window has.
    HeaderWords words;
    words.module = QString::fromUtf8(module_text);
    words.title = QString::fromUtf8(title_text);
    words.defaut = vob_default_name(VobWording::French);
    words.labels = vob_pane_labels(VobWording::French);
    for (int i = 1; i <= 6; ++i)
        words.methods << vob_method_name(vob_zfill(QString::number(i), 2), VobWording::French);
    // The names and codes of the units are parallel lists: the position of "05" in one picks the
    // name in the other.
    words.geo = vob_unit_names.value(vob_unit_codes.indexOf(QStringLiteral("05")));
    return words;
}

QStringList header_lines(const HeaderWords& words, const VobWriteContext& context)
{
    // value() gives an empty text for a label that is not there, so a short label list still
    // yields a full header.
    auto label = [&words](int i) { return words.labels.value(i); };
    QString methods =
        QStringLiteral("//4. -> ") + label(3) + QStringLiteral(" (-1=") + words.defaut + QStringLiteral("), ");
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            methods += QStringLiteral(", ");
        // Methods are numbered from 1 here, without the padding of their codes: the name of "01"
        // follows "1=".
        methods += QString::number(i + 1) + QLatin1Char('=') + words.methods.value(i);
    }
    methods += QLatin1Char(')');
    return {
        QStringLiteral("//COMPANY=HALVERN"),
        QStringLiteral("//PRODUCT=TECTORA"),
        QStringLiteral("//MODULE=") + words.module,
        QStringLiteral("//TITLE=") + words.title,
        QStringLiteral("//VERSION=") + date_text(context.version_time),
        QStringLiteral("//COUNTRY=") + context.country.toUpper(),
        QStringLiteral("//LANGUAGE=") + context.language.toUpper(),
        QStringLiteral("//description:"),
        QStringLiteral("//1. -> ") + label(0),
        QStringLiteral("//2. -> ") + label(1) + QStringLiteral(" (-1 == ") + words.defaut + QStringLiteral("))"),
        QStringLiteral("//3. -> ") + label(2) + QStringLiteral(" (0 = m3 / 1 = m2 / 2 = m / 5 = ") + words.geo +
            QStringLiteral(" / -1 = ") + words.defaut + QLatin1Char(')'),
        methods,
        QStringLiteral("//5. -> ") + label(4),
        QStringLiteral("//6. -> ") + label(5),
    };
}

}  // namespace

QStringList vob_header_lines(const VobValueLists& lists, const VobWriteContext& context)
{
    QStringList lines = header_lines(interface_words(lists, context), context);
    const QStringList french = header_lines(french_words(), context);
    // Both lists come from header_lines, so the same index is the same header line. A line is
    // replaced whole, which keeps the two wordings from mixing within it.
    for (int i = 0; i < lines.size(); ++i) {
        if (!cp1252_can_encode(lines.at(i)))
            lines[i] = french.at(i);
    }
    return lines;
}

QString vob_trade_block_name(const VobValueLists& lists, const QString& trade)
{
    // The default trade may arrive in the file's form or in the table's; the list is asked with
    // the table's.
    if (trade == vob_trade_default_file || trade == vob_trade_default) {
        const QString name = lists.trade_dict.value(vob_trade_default);
        return cp1252_can_encode(name) ? name : vob_default_name(VobWording::French);
    }
    // A host's name has no French of its own: one the file cannot hold is left out.
    const QString name = lists.trade_dict.value(trade);
    return cp1252_can_encode(name) ? name : QString();
}

QString vob_rule_line(const VobRule& rule)
{
    QString line = QLatin1Char('#') + rule.trade + QLatin1Char('#') + rule.object + QLatin1Char('#') + rule.unit +
                   QLatin1Char('#') + rule.method + QLatin1Char('#') + rule.formula + QLatin1Char(';');
    // Pads with blanks so that the comments line up at vob_comment_column. A longer rule is not
    // cut: its "//" follows the ";" at once.
    if (line.size() < vob_comment_column)
        line += QString(vob_comment_column - line.size(), QLatin1Char(' '));
    return line + comment_mark + rule.comment;
}

VobWriteResult vob_write_bytes(const QVector<VobRule>& rules, const VobValueLists& lists,
                               const VobWriteContext& context)
{
    VobWriteResult result;

    // Codes in the file's form, fields trimmed, each field checked before anything is written.
    struct Entry {
        VobRule rule;
        int index;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(rules.size()));
    for (int i = 0; i < rules.size(); ++i) {
        const VobRule& source = rules.at(i);
        VobRule rule;
        // Works on a copy, so the caller's rules keep the table's form. Trimming comes before the
        // check: a line break at the end of a formula is taken off and not refused.
        rule.trade = vob_code_file_form(col_vob_trade, source.trade);
        rule.object = vob_code_file_form(col_vob_object, source.object);
        rule.unit = vob_code_file_form(col_vob_unit, source.unit);
        rule.method = vob_code_file_form(col_vob_method, source.method);
        rule.formula = source.formula.trimmed();
        rule.comment = source.comment.trimmed();
        const QPair<const QString*, VobField> fields[col_vob_count] = {
            {&rule.trade, VobField::Code},      {&rule.object, VobField::Code},
            {&rule.unit, VobField::Code},       {&rule.method, VobField::Code},
            {&rule.formula, VobField::Formula}, {&rule.comment, VobField::Comment}};
        for (int column = 0; column < col_vob_count; ++column) {
            const VobFieldProblem problem = vob_field_problem(*fields[column].first, fields[column].second);
            if (!problem.accepted()) {
                // This is the position in the rules as they were given, before sorting, so the
                // caller can find the rule again. The return leaves before any bytes are composed.
                result.rule = i;
                result.column = column;
                result.problem = problem;
                return result;
            }
        }
        entries.push_back({rule, i});
    }

    // Codes are compared as texts, which is why their zeros matter: "09" comes before "10", but
    // "9" would come after it. The stable sort keeps rules with equal trade, object and unit in
    // the order given, whatever their method or formula.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.rule.trade != b.rule.trade)
            return a.rule.trade < b.rule.trade;
        if (a.rule.object != b.rule.object)
            return a.rule.object < b.rule.object;
        return a.rule.unit < b.rule.unit;
    });

    // The header and the block titles fall back on texts the code page holds.
    QByteArray bytes;
    for (const QString& line : vob_header_lines(lists, context))
        bytes += cp1252_encode_lossy(line + crlf);
    bool first = true;
    QString previous_trade;
    for (const Entry& entry : entries) {
        const VobRule& rule = entry.rule;
        // After the sort the rules of one trade stand together, so a change of trade opens a block
        // and each trade gets one title. The flag opens the first block without relying on what
        // previous_trade holds at the start.
        if (first || rule.trade != previous_trade) {
            bytes += cp1252_encode_lossy(block_rule + crlf + QStringLiteral("// ") +
                                         vob_trade_block_name(lists, rule.trade) + crlf + block_rule + crlf);
            previous_trade = rule.trade;
            first = false;
        }
        // The fields were checked above: every character has its byte.
        bytes += cp1252_encode(vob_rule_line(rule) + crlf);
    }
    // The bytes are handed over together with ok, once the whole file is composed.
    result.bytes = bytes;
    result.ok = true;
    return result;
}
