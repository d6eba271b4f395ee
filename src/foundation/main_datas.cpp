#include "foundation/main_datas.h"

#include "foundation/tools_format.h"

// Made once and shared: every element of a large catalog holds one, and a
// font of its own each would be a block of memory per element. Only the
// weight or the slant is set, the rest comes from the view's font.
QFont bold_font()
{
    static const QFont font = [] {
        QFont made;
        made.setBold(true);
        return made;
    }();
    return font;
}

QFont italic_font()
{
    static const QFont font = [] {
        QFont made;
        made.setItalic(true);
        return made;
    }();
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
