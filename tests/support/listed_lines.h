#pragma once
// Reads back an error list whose repeats were counted: the lines shown, and
// how many lines they stand for ("N more lines of the same kind as the one
// above, not listed" counts N).
#include <QRegularExpression>
#include <QStringList>

namespace testsupport {

struct ListedLines {
    QStringList shown;
    int total = 0;
};

inline ListedLines listed_lines(const QStringList& errors)
{
    static const QRegularExpression counted("^(\\d+) more lines of the same kind as the one above, not listed$");
    ListedLines listed;
    for (const QString& line : errors) {
        const QRegularExpressionMatch more = counted.match(line);
        if (more.hasMatch()) {
            listed.total += more.captured(1).toInt();
            continue;
        }
        listed.shown << line;
        ++listed.total;
    }
    return listed;
}

}  // namespace testsupport
