#include "foundation/main_datas.h"

#include "foundation/tools_format.h"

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
    const QString one = format_float_value(QStringLiteral("1"), tectora_version);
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
