#pragma once
// Shaping of values for display and storage.
#include "foundation/input_bounds.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// What a view, a list cell or a tooltip shows of a text: the text itself up
// to max_chars characters, else its first max_chars characters (a character
// pair of UTF-16 is never split) followed by "…". The model and every reader,
// writer and search keep the whole text.
QString bounded_display_text(const QString& text, int max_chars = display_text_max_chars);

// A plain decimal number written as text ("0.125", "-2.675", "12", ".5"),
// rounded to that many decimals half away from zero on its digits as written,
// never on a binary double: "0.125" gives "0.13", "2.675" "2.68", "1.005"
// "1.01". Written with a point and exactly that many decimals; a result of
// zero has no sign. Empty when the text is not a plain decimal number.
QString round_decimal_text(const QString& text, int decimals);
// A number read from an outside database, rounded as round_decimal_text on
// the shortest text that reads back as the same double (the value as the
// database wrote it): 0.125 gives "0.13" for two decimals. Empty when the
// value is not finite.
QString round_decimal_value(double value, int decimals);

// The decimal value of an attribute with three decimals and the separator of
// the catalog's Tectora version: a comma for 2022 and 2023, a point otherwise.
// A comma in the input is read as a point; blanks around it and an exponent
// are accepted. An empty value, or one that is not a finite number, is
// returned unchanged (and logged when not empty).
QString format_float_value(const QString& value, const QString& tectora_version);

// A date text as the user types it, read day first (day/month/year) or
// month first. Digits may be typed without slashes ("010324"); a month above
// 12 with a day of 12 or less is read in the other order; a two-digit year
// takes its century from today's date (19 when above this year's two digits).
struct TypedDate {
    QDate date;  // invalid when the text gives no calendar date
    // Why not, as the source text of a warning in the context "tools"; null
    // for a date, and for a part that is not a number (refused silently).
    const char* refusal = nullptr;
};
TypedDate read_typed_date(const QString& text, bool day_first);

// A date typed by the user, read by read_typed_date in the order of the
// interface language given by its code (day first in French, month first
// otherwise) and written in that order with two-digit day and month and a
// four-digit year. A text that gives no date gives an empty text, after its
// refusal's warning when it has one.
QString date_formatting(const QString& date_texte, const QString& language);

// Positions (from 0) of each "(" and its ")" in the order the pairs close;
// unmatched brackets are left out.
QVector<QPair<int, int>> recherche_position_parentheses(const QString& formule);
// The colour of the bracket pair of that index.
QColor recherche_couleur(int index_couleur);
// The base title when no taken title equals it without regard to case, else
// the first free one of: its final number counted up (zeros kept), then
// "<base> - 1", "<base> - 2", ...
QString find_new_title(const QString& base_title, const QStringList& titles_list);

// find_new_title for callers that rename many titles against one growing set
// of taken titles: the set is built once, and each base title remembers how
// far its searches went (its final number counted up, then " - n"), since a
// taken title stays taken: a title met a million times is renamed in linear
// time. Titles are compared without regard to case.
class TitleRenamer {
public:
    explicit TitleRenamer(const QStringList& titles = {});
    void add(const QString& title);
    bool contains(const QString& title) const;
    // The same for a title already upper-cased, which a caller often has at hand.
    void add_upper(const QString& upper) { m_taken.insert(upper); }
    bool contains_upper(const QString& upper) const { return m_taken.contains(upper); }
    // What find_new_title gives against the titles added so far (the result is not added).
    QString new_title(const QString& base_title);

private:
    // Per upper-case base: the first candidate of each search not known to be taken.
    struct Searched {
        qint64 number = 0;  // its final number counted up; 0: not begun
        qint64 suffix = 0;  // " - n"
    };
    QSet<QString> m_taken;            // upper case
    QHash<QString, Searched> m_next;  // upper-case base -> where its searches stand
};

// The renames of one run, told per title rather than one line each: a title
// renamed once as "<old> --> <new>", one renamed n times as
// "<old> --> <first> … <last> (× n)", in the order first renamed, and
// bounded as ErrorLines bounds lines.
class RenamedTitles {
public:
    void add(const QString& old_title, const QString& new_title);
    bool isEmpty() const { return m_renames.isEmpty(); }
    // Every rename added.
    qint64 count() const { return m_count; }
    QStringList lines() const;
    void clear() { *this = RenamedTitles(); }

private:
    struct Renamed {
        QString old_title;
        QString first;
        QString last;
        qint64 times = 0;
    };
    QVector<Renamed> m_renames;
    QHash<QString, int> m_place;  // old title -> index in m_renames
    qint64 m_count = 0;
};
// A field of an outside database as text: a text without surrounding blanks,
// a number unchanged, bytes decoded as Windows-1252, null and others an empty text.
QVariant convertir_bytes(const QVariant& value);
