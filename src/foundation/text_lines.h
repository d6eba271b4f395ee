#pragma once
// The lines of a host text file read in pieces, never held whole, each
// field of a line cut at a bound as it is read: an over-long value costs
// what is kept of it, not its size twice or more.
#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

struct BoundedLines {
    QStringList lines;
    // A field cut: its line (from 1) and its length in characters.
    struct Cut {
        int line;
        qint64 characters;
    };
    QVector<Cut> cuts;
};

// The lines of a file as read_file_to_list gives them (decoded as
// decode_text_bytes decodes, duplicates kept, in order), a field of more
// than max_chars characters cut to its first max_chars. Fields are parted by
// the character separator_of gives for the first line (whole lines: no
// separator, a null character). Empty, with "<path> : <the reason>" in
// *error, when the file cannot be read, as read_file_to_text fails.
BoundedLines read_file_bounded_lines(const QString& path, int max_chars,
                                     const std::function<QChar(const QString& first_line)>& separator_of,
                                     QString* error = nullptr);
// The line that tells of a cut: "<path>, line <n>: a value of <length>
// characters is cut to its first <max_chars>".
QString bounded_lines_cut_text(const QString& path, const BoundedLines::Cut& cut, int max_chars);
