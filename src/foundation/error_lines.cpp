/*
 * Folds a stream of error lines into a bounded report. Each append goes through add, which returns
 * the counter that took the line: the line's own, its kind's or the overall one. The two hashes
 * hold indexes into m_listed and m_kinds, so entries are never removed singly. lines() builds the
 * report afresh from those counters.
 */
#include "foundation/error_lines.h"

#include "foundation/input_bounds.h"

qint64* ErrorLines::add(const QString& line)
{
    ++m_appended;
    // A line may quote a name or a value: never the whole of a long one.
    const QString text = line.size() > converter_error_line_max_chars
                             ? line.left(converter_error_line_max_chars) + QChar(0x2026)
                             : line;
    // Looked up after the cut, so long lines that differ only past it count as one.
    const auto found = m_place.constFind(text);
    if (found != m_place.constEnd())
        return &++m_listed[found.value()].count;
    const QString kind = kind_of(text);
    const auto kind_found = m_kind_place.constFind(kind);
    const bool room = m_listed.size() < converter_error_lines_max;
    if (kind_found != m_kind_place.constEnd()) {
        Kind& known = m_kinds[kind_found.value()];
        // A line left out here is not entered in m_place, so meeting it again raises the count
        // again. Of 25 lines "row 1" to "row 25", 20 are listed and 5 counted.
        if (!room || known.listed >= converter_error_lines_per_kind) {
            ++known.more;
            return &known.more;
        }
        ++known.listed;
        known.last = m_listed.size();
        m_place.insert(text, m_listed.size());
        m_listed.append({text, 1, kind_found.value()});
        return &m_listed.last().count;
    }
    if (!room) {
        ++m_unlisted;
        return &m_unlisted;
    }
    const int step_end = text.indexOf(QLatin1String(" -- "));
    m_kind_place.insert(kind, m_kinds.size());
    m_kinds.append({1, m_listed.size(), 0, step_end > 0 ? text.left(step_end) : QString()});
    m_place.insert(text, m_listed.size());
    m_listed.append({text, 1, m_kinds.size() - 1});
    return &m_listed.last().count;
}

void ErrorLines::append(const QString& line)
{
    add(line);
}

// add counts the line once, so the other times - 1 go to the counter it returned. That pointer is
// used at once, since a later add may move the vector's elements.
void ErrorLines::append(const QString& line, qint64 times)
{
    if (times <= 0)
        return;
    *add(line) += times - 1;
    m_appended += times - 1;
}

void ErrorLines::append(const QStringList& lines)
{
    for (const QString& line : lines)
        append(line);
}

QStringList ErrorLines::lines() const
{
    QStringList result;
    result.reserve(m_listed.size() + 1);
    for (int i = 0; i < m_listed.size(); ++i) {
        const Listed& listed = m_listed.at(i);
        result.append(listed.count > 1 ? listed.text + QStringLiteral(" (\u00D7 %1)").arg(listed.count) : listed.text);
        const Kind& kind = m_kinds.at(listed.kind);
        if (kind.last == i && kind.more > 0) {
            const QString statement = QStringLiteral("%1 more lines of the same kind as the one above, not listed")
                                          .arg(kind.more);
            result.append(kind.step.isEmpty() ? statement : kind.step + QStringLiteral(" -- ") + statement);
        }
    }
    if (m_unlisted > 0)
        result.append(QStringLiteral("%1 more error lines, not listed").arg(m_unlisted));
    return result;
}

void ErrorLines::clear()
{
    *this = ErrorLines();
}

QString ErrorLines::kind_of(const QString& line)
{
    QString kind;
    kind.reserve(line.size());
    bool in_number = false;
    for (const QChar c : line) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (digit && in_number)
            continue;
        // Only the first digit of a run is written: "row 12" and "row 7" both give "row #", "1.5"
        // gives "#.#".
        kind.append(digit ? QChar(QLatin1Char('#')) : c);
        in_number = digit;
    }
    return kind;
}
