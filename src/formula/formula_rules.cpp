/*
 * Computes what the formula field needs from plain values, without touching a widget. Completion
 * runs in steps: completion_scan finds the word before the cursor, completion_shows decides
 * whether to offer the list, and completion_insert replaces len_position characters with the
 * choice.
 */
#include "formula/formula_rules.h"

#include "foundation/tools_format.h"
#include "host/tectora_manage.h"


#include <algorithm>

int formula_font_size(const nlohmann::ordered_json& value)
{
    if (!value.is_number_integer())
        return formula_min_size;
    // Clamped in 64 bits before narrowing: 4294967306 cast straight to int would pass as 10.
    const qint64 size = value.get<qint64>();
    return int(std::clamp<qint64>(size, formula_min_size, formula_max_size));
}

QString formula_typed_format(const QString& text)
{
    // An odd number of quotes means a text literal is still open, so the formula is left as typed.
    if (text.count(QLatin1Char('"')) % 2 != 0)
        return text;
    return TectoraDatas::formula_format(text);
}

QVector<BracketColour> parentheses_colours(const QString& line)
{
    QVector<BracketColour> brackets;
    const QVector<QPair<int, int>> pairs = recherche_position_parentheses(line);
    for (int k = 0; k < pairs.size(); ++k) {
        // Both brackets of pair k share a colour, taken at the odd numbers 1, 3, 5.
        const QColor colour = recherche_couleur(2 * k + 1);
        brackets.append({pairs.at(k).first, colour});
        brackets.append({pairs.at(k).second, colour});
    }
    return brackets;
}

CompletionScan completion_scan(const QString& text, int cursor, const std::function<bool(const QString&)>& held)
{
    CompletionScan scan;
    if (cursor <= 0 || cursor > text.size())
        return scan;
    const QChar before = text.at(cursor - 1);
    if (before == QLatin1Char('(') || before == QLatin1Char(')')) {
        scan.after_bracket = true;
        return scan;
    }

    // The token keeps the characters as typed: the model is searched ignoring
    // case, and an upper-cased character may be longer than the one typed.
    QString token;
    for (int i = cursor - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        // Stops at the closing underscore of _ELSE_: in "_ELSE_AB" with the cursor at 8, the word
        // is AB.
        const bool ends_else = c == QLatin1Char('_') && i >= 5
                               && text.mid(i - 5, 6).compare(QLatin1String("_ELSE_"), Qt::CaseInsensitive) == 0;
        if (liste_keys_stop.contains(c) || ends_else) {
            scan.word = token;
            scan.found = true;
            break;
        }
        token.prepend(c);
        // The rejected character stays in last_token, while word keeps the longest token accepted
        // so far.
        if (!held(token))
            break;
        scan.word = token;
        scan.found = true;
        if (token == QLatin1String("_"))
            break;
    }
    scan.last_token = token;
    if (!scan.found)
        return scan;

    scan.filter = scan.word.trimmed();
    int first = 0;
    while (first < scan.word.size() && scan.word.at(first).isSpace())
        ++first;
    // Leading spaces are not replaced: " SI" gives 2. A blank or empty word gives 1.
    scan.len_position = first < scan.word.size() ? scan.word.size() - first : 1;
    return scan;
}

bool completion_shows(const CompletionScan& scan, int cursor, int filtered_rows)
{
    if (!scan.found || filtered_rows <= 0)
        return false;
    // The second case lets a single space typed at the very start open the list.
    return !scan.filter.isEmpty() || (!scan.last_token.isEmpty() && cursor == 1);
}

CompletionInsertion completion_insert(const QString& text, int position_cursor, int len_position,
                                      const QString& inserted)
{
    CompletionInsertion result;
    const int start = position_cursor - len_position;
    if (text.size() < position_cursor || start < 0 || len_position < 0)
        return result;

    QString before = text.left(start);
    QString after = text.mid(position_cursor);
    const QChar at = QLatin1Char('@');
    // An odd count means the last @ opens an unfinished pair. With "2*@22", cursor 5 and length 2,
    // before becomes "2*"; inserting "@229@" gives "2*@229@" and cursor 7.
    if (before.endsWith(at) && before.count(at) % 2 != 0)
        before.chop(1);
    if (after.startsWith(at) && after.count(at) % 2 != 0)
        after.remove(0, 1);

    result.text = before + inserted + after;
    result.cursor = before.size() + inserted.size();
    static const QPair<QString, QString> repairs[] = {
        {QStringLiteral("_ELSE__IF_ELSE__IF_("), QStringLiteral("_ELSE__IF_(")},
        {QStringLiteral("_ELSE__ELSE__IF_("), QStringLiteral("_ELSE__IF_(")},
        {QStringLiteral("_IF_IF_("), QStringLiteral("_IF_(")},
    };
    for (const auto& repair : repairs) {
        if (!result.text.contains(repair.first))
            continue;
        result.text.replace(repair.first, repair.second);
        result.cursor -= repair.first.size() - repair.second.size();
    }
    result.cursor = std::clamp(result.cursor, 0, int(result.text.size()));
    result.done = true;
    return result;
}

QPoint completion_popup_position(const QPoint& field_top_left, int field_width, const QRect& cursor_rect,
                                 const QSize& popup_size, const QRect& available)
{
    // If the popup would pass the field's right edge, it ends 10 pixels right of the cursor: with
    // width 200 and cursor 300 in a 400 field, it spans 110 to 310.
    const int shift = cursor_rect.x() + popup_size.width() < field_width ? 10 : popup_size.width() - 10;
    QPoint position(field_top_left.x() + cursor_rect.x() - shift, field_top_left.y() + cursor_rect.y() + 20);
    if (available.isValid()) {
        // QRect::bottom is the last row inside, hence the + 1.
        if (position.y() + popup_size.height() > available.bottom() + 1)
            position.setY(field_top_left.y() - popup_size.height());
        if (position.x() + popup_size.width() > available.right() + 1)
            position.setX(available.right() + 1 - popup_size.width());
        // Checked last, so the left edge stays visible when the popup is wider than the screen
        // area.
        if (position.x() < available.left())
            position.setX(available.left());
    }
    return position;
}
