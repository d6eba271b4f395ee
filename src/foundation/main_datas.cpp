#include "foundation/main_datas.h"

TextTable::TextTable(std::initializer_list<Entry> entries)
    : m_entries(entries)
{
}

bool TextTable::contains(const QString& key) const
{
    for (const Entry& entry : m_entries) {
        if (entry.first == key)
            return true;
    }
    return false;
}

QString TextTable::value(const QString& key, const QString& fallback) const
{
    for (const Entry& entry : m_entries) {
        if (entry.first == key)
            return entry.second;
    }
    return fallback;
}

QStringList TextTable::keys() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        result.append(entry.first);
    return result;
}

QStringList TextTable::values() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        result.append(entry.second);
    return result;
}

QFont bold_font()
{
    // A standard item without a font of its own shows the default font.
    QFont font;
    font.setBold(true);
    return font;
}

QFont italic_font()
{
    QFont font;
    font.setItalic(true);
    return font;
}

TextTable attribute_val_default_room(const QString& tectora_version)
{
    // Same rule as format_float_value: a comma for the 2022 and 2023 hosts,
    // a point from 2024 on.
    const bool comma = tectora_version == QLatin1String("2022") || tectora_version == QLatin1String("2023");
    const QString one = comma ? QStringLiteral("1,000") : QStringLiteral("1.000");
    return {{"231", "R"}, {"235", "SU"}, {"232", "N"}, {"266", one}, {"233", "0"}, {"264", one}};
}

QRegularExpression make_formula_piece_pattern()
{
    // Every key but the last ends with "(", so a longer key such as
    // "MT_Fenstertuer(" is never taken for a shorter one such as "MT_Fenster(".
    QStringList escaped;
    for (const TextTable::Entry& entry : formula_piece_dict)
        escaped.append(QRegularExpression::escape(entry.first));
    return QRegularExpression(escaped.join('|'));
}
