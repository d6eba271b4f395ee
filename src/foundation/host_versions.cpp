/*
 * Answers questions about host versions from one table, and picks a version among installed names.
 * A name is reduced to its leading digits, which lead to a row; the yes-or-no and separator
 * queries read that row and have a fixed answer when there is none. The picking functions first
 * sort the names newest first, then walk them from whichever end their rule prefers, so callers
 * may pass them in any order.
 */
#include "foundation/host_versions.h"

#include "foundation/main_datas.h"

#include <algorithm>
#include <climits>

namespace {

const QString program_folder = QStringLiteral("Quillon");

QList<HostVersion> make_versions()
{
    const QChar comma = QLatin1Char(',');
    const QChar point = QLatin1Char('.');
    // The years must stay in ascending order: host_version takes the last year row it passes as
    // the newest, and host_recent_years returns them as they stand.
    return {
        // number, decimal separator, old formulas, project files, marks open projects,
        //   only when alone, catalog folder, recent filter
        {first_tectora_version_int, comma, true, false, false, false, QStringLiteral("VUVUdurivi"), true},
        {2023, comma, false, false, false, false, program_folder, true},
        {2024, point, false, true, false, false, program_folder, true},
        {2025, point, false, true, true, false, program_folder, true},
        {2026, point, false, true, true, false, program_folder, true},
        {99, point, false, false, false, true, program_folder, false},
    };
}

// The leading digits of a name as a number; -1 without any.
int leading_number(const QString& name)
{
    // Nine digits at most, so that toInt cannot overflow. The test below 0x80 keeps out the digits
    // of other scripts, which isDigit also accepts.
    int digits = 0;
    while (digits < name.size() && digits < 9 && name.at(digits).isDigit() && name.at(digits).unicode() < 0x80)
        ++digits;
    return digits == 0 ? -1 : name.left(digits).toInt();
}

// The number's place in the order: 99 after every year.
int rank(const QString& name)
{
    // A name without digits has rank -1 and so sorts as the oldest.
    const int number = leading_number(name);
    return number == 99 ? INT_MAX : number;
}

// True when the path names that version: the name stands in it as a word of
// its own, as in "2025", "Tectora 2025" or "Catalogues 2024/Murs.xml", not
// inside a longer word or number ("jo99", "2025_verif", "20250").
bool host_path_names_version(const QString& path, const QString& name)
{
    if (name.isEmpty())
        return false;
    // A letter, a digit or "_" beside the name makes it part of another word:
    // "jo99" or "2025_verif" name neither 99 nor 2025. A path separator,
    // a blank or a dot ends it.
    const auto in_word = [&path](int at) {
        if (at < 0 || at >= path.size())
            return false;
        const QChar c = path.at(at);
        return c.isLetterOrNumber() || c == QLatin1Char('_');
    };
    // A rejected match does not end the search: in "20250/2025" the first "2025" runs into a
    // digit, the second stands alone and counts.
    for (int at = path.indexOf(name); at >= 0; at = path.indexOf(name, at + 1)) {
        if (!in_word(at - 1) && !in_word(at + name.size()))
            return true;
    }
    return false;
}

}  // namespace

const QList<HostVersion>& host_versions()
{
    // Built once, at the first call, and constant from then on, so the row pointers host_version
    // gives out stay valid.
    static const QList<HostVersion> versions = make_versions();
    return versions;
}

const HostVersion* host_version(int number)
{
    const HostVersion* newest_year = nullptr;
    for (const HostVersion& version : host_versions()) {
        if (version.number == number)
            return &version;
        if (version.number >= first_tectora_version_int)
            newest_year = &version;
    }
    // Only a number past the newest year borrows a row: 2030 gets the one of 2026, whose number
    // field still reads 2026. A number that falls between rows gives null.
    return newest_year && number > newest_year->number ? newest_year : nullptr;
}

const HostVersion* host_version(const QString& name)
{
    const int number = leading_number(name);
    return number < 0 ? nullptr : host_version(number);
}

bool host_version_accepted(int number)
{
    return host_version(number) != nullptr;
}

QChar host_decimal_separator(const QString& name)
{
    const HostVersion* version = host_version(name);
    return version ? version->decimal_separator : QLatin1Char('.');
}

bool host_old_formulas(const QString& name)
{
    const HostVersion* version = host_version(name);
    return version && version->old_formulas;
}

bool host_project_files(const QString& name)
{
    const HostVersion* version = host_version(name);
    return version && version->project_files;
}

bool host_version_newer(const QString& a, const QString& b)
{
    const int rank_a = rank(a);
    const int rank_b = rank(b);
    // Names of one number are ordered by text, and equal names compare false both ways, as the
    // sort requires.
    if (rank_a != rank_b)
        return rank_a > rank_b;
    return a > b;
}

QStringList host_versions_newest_first(QStringList names)
{
    std::stable_sort(names.begin(), names.end(), host_version_newer);
    return names;
}

QStringList host_default_candidates(const QStringList& installed)
{
    QStringList names = host_versions_newest_first(installed);
    // A single name is kept whatever its row says. With several, all those marked only_when_alone
    // go, so "99" and "99_verif" together leave an empty list; names without a row stay.
    if (names.size() > 1) {
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [](const QString& name) {
                                       const HostVersion* version = host_version(name);
                                       return version && version->only_when_alone;
                                   }),
                    names.end());
    }
    return names;
}

QString host_default_version(const QStringList& installed)
{
    const QStringList candidates = host_default_candidates(installed);
    // The list may be empty though versions are installed: for "99" and "99_verif" this falls back
    // to "99_verif". With nothing installed, value(0) gives an empty string.
    return candidates.isEmpty() ? host_versions_newest_first(installed).value(0) : candidates.first();
}

QString host_path_default_version(const QString& path, const QStringList& installed)
{
    const QStringList names = host_versions_newest_first(installed);
    // Walked from the oldest end, so a path naming both 2024 and 2025 gives "2024" if both are
    // installed.
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        if (host_path_names_version(path, *it))
            return *it;
    }
    return host_default_version(names);
}

QString host_project_version(const QStringList& installed)
{
    const QStringList names = host_versions_newest_first(installed);
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        // The number written back must equal the whole name, which rules out "2025_verif". From
        // "2023", "2024" and "2025" the answer is "2024", as the row of 2023 has no project files.
        if (leading_number(*it) >= 0 && QString::number(leading_number(*it)) == *it && host_project_files(*it))
            return *it;
    }
    return QString();
}

QString host_fallback_version()
{
    QStringList known;
    for (const HostVersion& version : host_versions())
        known.append(QString::number(version.number));
    // The table's 99 is dropped as it is not alone, which leaves the newest year, "2026" with the
    // present rows.
    return host_default_version(known);
}

QStringList host_recent_years()
{
    QStringList years;
    for (const HostVersion& version : host_versions()) {
        if (version.recent_filter)
            years.append(QString::number(version.number));
    }
    return years;
}
