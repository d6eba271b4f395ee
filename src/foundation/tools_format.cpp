/*
 * Brings numbers, dates, titles and database values to the texts that are shown or stored.
 * Decimals take two separate ways: round_decimal_value and round_decimal_text work on written
 * digits, while format_float_value rounds the binary number to three decimals and sets the
 * separator of the host version. Dates are judged by read_typed_date, which shows nothing, and
 * date_formatting tells the user of a refusal. TitleRenamer keeps the titles taken and where each
 * search ended; it does not record the titles it hands out, so a caller naming several must add
 * each one before asking for the next.
 */
#include "foundation/tools_format.h"
#include "foundation/host_versions.h"

#include "foundation/error_lines.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_files.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "platform/log.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <charconv>
#include <cmath>

QString bounded_display_text(const QString& text, int max_chars)
{
    if (text.size() <= max_chars)
        return text;
    // The ellipsis comes on top of the limit: "abcdef" cut at 3 gives "abc…", four characters. A
    // negative limit counts as 0.
    int kept = std::max(0, max_chars);
    // Cutting after the first half of a surrogate pair would leave a broken character, so the
    // whole pair goes.
    if (kept > 0 && text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + QChar(0x2026);
}

// Rounds the digits as written, halves away from zero, without passing through a double. "1.005"
// with 2 decimals becomes the digits "100"; the next digit is 5, so they become "101" and the
// result is "1.01".
QString round_decimal_text(const QString& text, int decimals)
{
    decimals = std::max(decimals, 0);
    int at = 0;
    bool negative = false;
    if (at < text.size() && (text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('+')))
        negative = text.at(at++) == QLatin1Char('-');
    QString whole;
    QString fraction;
    bool point = false;
    // A second point, a comma, a blank or an exponent makes the result null, which is how callers
    // learn that the text is no plain decimal.
    for (; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c == QLatin1Char('.') && !point)
            point = true;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            (point ? fraction : whole).append(c);
        else
            return QString();
    }
    // Refuses a lone sign or point, while ".5" and "5." pass.
    if (whole.isEmpty() && fraction.isEmpty())
        return QString();

    // The digits kept, as one whole number of units of the last decimal.
    QString digits = whole + fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    // The first dropped digit alone decides. "9.996" with 2 decimals has the digits "999"; the
    // carry turns them to "000" and a 1 goes in front, giving "10.00". With no digit kept, as for
    // ".5" and 0 decimals, i starts at -1 and the result is "1".
    if (fraction.size() > decimals && fraction.at(decimals) >= QLatin1Char('5')) {
        int i = digits.size() - 1;
        while (i >= 0 && digits.at(i) == QLatin1Char('9'))
            digits[i--] = QLatin1Char('0');
        if (i < 0)
            digits.prepend(QLatin1Char('1'));
        else
            digits[i] = QChar(digits.at(i).unicode() + 1);
    }
    QString integral = digits.left(digits.size() - decimals);
    // Leading zeros go except the last, and an integral part that is empty, as for ".25", is
    // written "0".
    int zeros = 0;
    while (zeros < integral.size() - 1 && integral.at(zeros) == QLatin1Char('0'))
        ++zeros;
    integral = integral.isEmpty() ? QStringLiteral("0") : integral.mid(zeros);
    // A value rounded to zero loses its minus: "-0.004" with 2 decimals gives "0.00".
    const bool zero = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == QLatin1Char('0'); });
    QString result = negative && !zero ? QStringLiteral("-") + integral : integral;
    if (decimals > 0)
        result += QLatin1Char('.') + digits.right(decimals);
    return result;
}

QString round_decimal_value(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString();
    // The shortest text that reads back as the same double is what gets rounded, so 1.005 rounds
    // as written and not as its slightly smaller binary value. The 'f' form matters, since an
    // exponent would be refused.
    return round_decimal_text(QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest), decimals);
}

namespace {

// Whether the text is already what the formatting gives apart from its
// separator: an optional minus, whole digits without a leading zero, one
// separator and three decimals, at most 15 significant digits (which a
// double holds exactly enough to print them back unchanged). Most stored
// values are so written, and are then kept without the number's round trip.
bool already_formatted(const QString& text)
{
    const QChar* at = text.constData();
    const QChar* end = at + text.size();
    if (at != end && *at == QLatin1Char('-'))
        ++at;
    const QChar* digits = at;
    while (at != end && at->unicode() >= '0' && at->unicode() <= '9')
        ++at;
    const int whole = int(at - digits);
    // Twelve whole digits and three decimals make the 15 that a double can hold. A leading plus
    // does not pass, because the full formatting would remove it.
    if (whole == 0 || whole > 12 || (whole > 1 && *digits == QLatin1Char('0')))
        return false;
    // Exactly four characters must remain: the separator and three decimals.
    if (end - at != 4 || (*at != QLatin1Char('.') && *at != QLatin1Char(',')))
        return false;
    for (++at; at != end; ++at) {
        if (at->unicode() < '0' || at->unicode() > '9')
            return false;
    }
    return true;
}

}  // namespace

QString format_float_value(const QString& value, const QString& tectora_version)
{
    if (value.isEmpty())
        return value;
    const QChar wanted = host_decimal_separator(tectora_version);
    if (already_formatted(value)) {
        // The check above guarantees three decimals, so the separator is the fourth character from
        // the end and swapping it is all that is left to do.
        const int separator = value.size() - 4;
        if (value.at(separator) == wanted)
            return value;
        QString formatted = value;
        formatted[separator] = wanted;
        return formatted;
    }

    QString text = value;
    // A text with both separators, such as "1,234.5", ends up with two points; the pattern then
    // refuses it and it is returned as it came.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    text = text.trimmed();

    // Plain decimal notation only: "nan", "inf" and hexadecimal forms are not
    // numbers a user or a database means, and must never reach a catalog.
    static const QRegularExpression number_re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    bool ok = number_re.match(text).hasMatch();
    double number = 0.0;
    if (ok)
        number = text.toDouble(&ok);
    // "1e999" fits the pattern but no double, so it is caught here. On failure the caller gets its
    // own text back, untrimmed and with its separator unchanged.
    if (!ok || !std::isfinite(number)) {
        platform::log_line({"formater_numero_decimal", "le formatage a échoué"});
        return value;
    }

    // to_chars rounds the exact binary value, ties to even, as printf does,
    // and ignores the process locale (which may use a comma).
    char buffer[400];
    // The buffer has room to spare: the largest double has 309 whole digits, plus sign, point and
    // three decimals. An exact tie goes to the even digit, so 0.0625 gives "0.062", where
    // round_decimal_text would give "0.063".
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), number, std::chars_format::fixed, 3);
    if (result.ec != std::errc()) {
        platform::log_line({"formater_numero_decimal", "le formatage a échoué"});
        return value;
    }
    QString formatted = QString::fromLatin1(buffer, int(result.ptr - buffer));
    formatted.replace(QLatin1Char('.'), wanted);
    return formatted;
}

namespace {

struct ToolsTr {
    Q_DECLARE_TR_FUNCTIONS(tools)
};

// Shows the warning and returns the empty text, so that a caller can refuse in one statement. The
// warning comes in untranslated and is translated here.
QString rejected(const char* warning)
{
    MessageOptions options;
    options.icone_avertissement = true;
    afficher_message(application_title, ToolsTr::tr(warning), options);
    return QString();
}

}  // namespace

// Has three outcomes: a valid date without a refusal, an invalid date with the reason to show, or
// an invalid date without a reason when a part is not made of digits. Callers must test both
// members.
TypedDate read_typed_date(const QString& typed, bool day_first)
{
    const auto refused = [](const char* why) { return TypedDate{QDate(), why}; };
    QString text = typed;
    // Puts the slashes into a date typed without them: "311224" becomes "31/12/24" and "31122024"
    // becomes "31/12/2024". Anything shorter stays in one part and is refused below.
    if (!text.contains(QLatin1Char('/')) && text.size() >= 6)
        text = text.left(2) + QLatin1Char('/') + text.mid(2, 2) + QLatin1Char('/') + text.mid(4);
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return refused(QT_TRANSLATE_NOOP("tools", "Le nombre de ' / ' n'est pas correct, désolé!"));

    const QString day_text = (day_first ? parts.at(0) : parts.at(1)).trimmed();
    const QString month_text = (day_first ? parts.at(1) : parts.at(0)).trimmed();
    const QString year_text = parts.at(2).trimmed();

    // Digits only: a sign or a blank inside is not part of a date.
    static const QRegularExpression small_number(QStringLiteral("^[0-9]{1,9}$"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // Nine digits at most keep the day and month within an int. The year may be longer here, since
    // its length is checked further down.
    if (!small_number.match(day_text).hasMatch() || !small_number.match(month_text).hasMatch() ||
        !digits.match(year_text).hasMatch())
        return {};
    int day = day_text.toInt();
    int month = month_text.toInt();

    if (day == 0)
        return refused(QT_TRANSLATE_NOOP("tools", "Le numéro du jour est non valide (égale à 0), désolé!"));
    if (month == 0)
        return refused(QT_TRANSLATE_NOOP("tools", "Le numéro du mois est non valide (égale à 0), désolé!"));
    // A month above 12 with a day that could be one means the two were typed the other way round:
    // "12/25/2024" read day first becomes 25 December. When both exceed 12, nothing can be saved.
    if (month > 12) {
        if (day > 12)
            return refused(QT_TRANSLATE_NOOP("tools", "Le numéro du mois est non valide (supérieur à 12), désolé!"));
        std::swap(day, month);
    }
    // The year is not known yet, so February is allowed 29 days here and the calendar settles the
    // matter at the end.
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        if (day > 30)
            return refused(QT_TRANSLATE_NOOP("tools", "Le numéro du jour est non valide (supérieur à 30), désolé!"));
        break;
    case 2:
        if (day > 29)
            return refused(QT_TRANSLATE_NOOP("tools", "Le numéro du jour est non valide (supérieur à 29), désolé!"));
        break;
    default:
        if (day > 31)
            return refused(QT_TRANSLATE_NOOP("tools", "Le numéro du jour est non valide (supérieur à 31), désolé!"));
        break;
    }

    int year = year_text.toInt();
    // Two digits above those of the current year mean the last century: in 2030, "30" gives 2030
    // and "31" gives 1931.
    if (year_text.size() == 2)
        year += year > platform::today().year() - 2000 ? 1900 : 2000;
    else if (year_text.size() != 4 || year == 0)  // the calendar has no year 0
        return refused(QT_TRANSLATE_NOOP("tools", "Le numéro de l'année est non valide (2 ou 4 chiffres), désolé!"));
    const QDate date(year, month, day);
    if (!date.isValid())  // 29 February of a year that has none
        return refused(QT_TRANSLATE_NOOP("tools", "Le numéro du jour est non valide (supérieur à 28), désolé!"));
    return {date, nullptr};
}

QString date_formatting(const QString& date_texte, const QString& language)
{
    // The language sets both the order read and the order written; any language but French puts
    // the month first.
    const bool french = language.compare(QLatin1String("FR"), Qt::CaseInsensitive) == 0;
    const TypedDate typed = read_typed_date(date_texte, french);
    if (typed.refusal)
        return rejected(typed.refusal);
    if (!typed.date.isValid())
        return QString();
    // Written digit by digit: the system's locale may have digits of its own.
    const QString dd = QStringLiteral("%1").arg(typed.date.day(), 2, 10, QLatin1Char('0'));
    const QString mm = QStringLiteral("%1").arg(typed.date.month(), 2, 10, QLatin1Char('0'));
    const QString yyyy = QStringLiteral("%1").arg(typed.date.year(), 4, 10, QLatin1Char('0'));
    return french ? dd + QLatin1Char('/') + mm + QLatin1Char('/') + yyyy
                  : mm + QLatin1Char('/') + dd + QLatin1Char('/') + yyyy;
}

// The last open parenthesis takes the next closing one, so inner pairs come before those around
// them: "(a(b)c)" gives (2, 4) and then (0, 6). Parentheses without a partner are left out.
QVector<QPair<int, int>> recherche_position_parentheses(const QString& formule)
{
    QVector<QPair<int, int>> pairs;
    QVector<int> open;
    for (int i = 0; i < formule.size(); ++i) {
        if (formule.at(i) == QLatin1Char('(')) {
            open.append(i);
        } else if (formule.at(i) == QLatin1Char(')') && !open.isEmpty()) {
            pairs.append({open.takeLast(), i});
        }
    }
    return pairs;
}

// Spreads neighbouring indexes over distant colours, the same index giving the same colour each
// time. Index 1 leaves 6016284, which is red 91, green 205, blue 28; index 0 is black.
QColor recherche_couleur(int index_couleur)
{
    constexpr qint64 modulus = 16777215;  // 2^24 - 1
    qint64 v = (qint64(index_couleur) * 123456789) % modulus;
    // The remainder of a negative index is negative and is brought back into range before its bits
    // are taken.
    if (v < 0)
        v += modulus;
    return QColor(int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255));
}

QString find_new_title(const QString& base_title, const QStringList& titles_list)
{
    // Builds the whole set for a single title; for a series, one TitleRenamer kept by the caller
    // avoids that.
    return TitleRenamer(titles_list).new_title(base_title);
}

// Titles are kept in capitals, so two that differ only in case count as the same.
TitleRenamer::TitleRenamer(const QStringList& titles)
{
    m_taken.reserve(titles.size());
    for (const QString& title : titles)
        m_taken.insert(title.toUpper());
}

void TitleRenamer::add(const QString& title)
{
    m_taken.insert(title.toUpper());
}

bool TitleRenamer::contains(const QString& title) const
{
    return m_taken.contains(title.toUpper());
}

QString TitleRenamer::new_title(const QString& base_title)
{
    const QString upper = base_title.toUpper();
    if (!m_taken.contains(upper))
        return base_title;

    // Remembers where the last search for this title ended, so a long run of the same title does
    // not start over each time. That holds because titles are added to the set here but not taken
    // out.
    Searched& searched = m_next[upper];
    static const QRegularExpression final_digits(QStringLiteral("[0-9]+$"));
    const QRegularExpressionMatch match = final_digits.match(base_title);
    // Beyond 18 digits the number no longer fits; such titles take the " - n" form.
    if (match.hasMatch() && match.capturedLength() <= 18) {
        const QString stem = base_title.left(match.capturedStart());
        const int width = match.capturedLength();
        const qint64 number = match.captured().toLongLong();
        // Keeps the width of the digits: "Mur 09" tries "Mur 10", and "Mur 99" goes on to "Mur
        // 100". Ninety-eight numbers are tried, so "Mur 01" goes up to 99 before the suffix form
        // takes over.
        for (qint64 next = std::max(searched.number, number + 1); next <= number + 98; ++next) {
            const QString candidate = stem + QStringLiteral("%1").arg(next, width, 10, QLatin1Char('0'));
            if (!m_taken.contains(candidate.toUpper())) {
                searched.number = next;
                return candidate;
            }
        }
        // One past the last number tried, so the next call for this title skips the loop and goes
        // straight to the suffixes.
        searched.number = number + 99;
    }
    // Ends because the set is finite. The suffix has no letters, so it can be joined to the
    // capitals as it is.
    for (qint64 n = std::max<qint64>(searched.suffix, 1);; ++n) {
        const QString suffix = QStringLiteral(" - ") + QString::number(n);
        if (!m_taken.contains(upper + suffix)) {
            searched.suffix = n;
            return base_title + suffix;
        }
    }
}

// Keeps one entry per old title, in order of first appearance, with only its first and last new
// titles. m_count counts the repeats too, and m_place holds positions rather than pointers because
// appending may move the entries.
void RenamedTitles::add(const QString& old_title, const QString& new_title)
{
    ++m_count;
    const auto found = m_place.constFind(old_title);
    if (found == m_place.constEnd()) {
        m_place.insert(old_title, m_renames.size());
        m_renames.append({old_title, new_title, new_title, 1});
        return;
    }
    Renamed& renamed = m_renames[found.value()];
    renamed.last = new_title;
    ++renamed.times;
}

QStringList RenamedTitles::lines() const
{
    ErrorLines lines;
    for (const Renamed& renamed : m_renames) {
        // A title renamed three times takes one line, such as "Mur --> Mur - 1 … Mur - 3 (× 3)".
        // The arg() call applies to the last literal alone, so a "%1" inside a title is left as it
        // is.
        if (renamed.times == 1)
            lines.append(renamed.old_title + QStringLiteral(" --> ") + renamed.first);
        else
            lines.append(renamed.old_title + QStringLiteral(" --> ") + renamed.first + QStringLiteral(" \u2026 ")
                         + renamed.last + QStringLiteral(" (\u00D7 %1)").arg(renamed.times));
    }
    return lines.lines();
}

QVariant convertir_bytes(const QVariant& value)
{
    // Numbers and booleans keep their type, while strings and Windows-1252 bytes become trimmed
    // text.
    switch (value.userType()) {
    case QMetaType::QString:
        return value.toString().trimmed();
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double:
        return value;
    case QMetaType::QByteArray:
        return decode_windows_1252(value.toByteArray()).trimmed();
    default:
        break;
    }
    // No value gives an empty text silently; a type not handled above gives the same text but is
    // logged.
    if (!value.isValid() || value.userType() == QMetaType::Nullptr)
        return QString();
    platform::log_line({"tools", "convertir_bytes", QStringLiteral("error : value of type ") + value.typeName()});
    return QString();
}
