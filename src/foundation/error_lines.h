#pragma once
// The error lines a reading run collects for the user, kept within bounds
// however many faults a file holds: a line met again is counted rather than
// kept again, lines that differ only in their numbers (one fault at many
// places) are listed a few times and then counted, and past a bound nothing
// more is listed, only counted.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class ErrorLines {
public:
    void append(const QString& line);
    // The line as if appended that many times.
    void append(const QString& line, qint64 times);
    void append(const QStringList& lines);
    ErrorLines& operator<<(const QString& line)
    {
        append(line);
        return *this;
    }

    // The lines as the user reads them, in the order first met: a repeated
    // line followed by " (× n)", then after the last listed line of a kind
    // the count of those of that kind left out, and at the end the count of
    // lines past the bound. Empty when nothing was appended.
    QStringList lines() const;
    operator QStringList() const { return lines(); }

    bool isEmpty() const { return m_appended == 0; }
    // Every line appended, repeated ones and those not listed included.
    qint64 appended() const { return m_appended; }
    // What lines() gives, by size, first line and joined.
    int size() const { return lines().size(); }
    QString first() const { return lines().value(0); }
    QString join(const QString& separator) const { return lines().join(separator); }
    void clear();

    // The text of a line with every run of digits made one "#": the lines of
    // one kind share it.
    static QString kind_of(const QString& line);

private:
    // Appends the line once; the count that took it (its own, its kind's
    // count of lines not listed, or that of lines past the bound).
    qint64* add(const QString& line);

    struct Listed {
        QString text;
        qint64 count = 1;
        int kind = 0;
    };
    struct Kind {
        int listed = 0;
        int last = 0;  // index in m_listed of its last listed line
        qint64 more = 0;
        QString step;  // the text before the first " -- " of its first line
    };
    QVector<Listed> m_listed;
    QHash<QString, int> m_place;       // text -> index in m_listed
    QHash<QString, int> m_kind_place;  // kind -> index in m_kinds
    QVector<Kind> m_kinds;
    qint64 m_appended = 0;
    qint64 m_unlisted = 0;
};
