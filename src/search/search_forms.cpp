/*
 * Helpers for the search forms: one builds bold section titles, the other reduces digit text to a
 * plain number without leading zeros.
 */
#include "search/search_forms.h"

#include "foundation/widgets/tools_look.h"

#include <QFont>
#include <QLabel>
#include <QRegularExpression>

namespace search_forms {

QLabel* bold_title(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(look_font_family, 10);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QString whole_number_text(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    const QString trimmed = text.trimmed();
    if (!digits.match(trimmed).hasMatch())
        return QString();
    QString normal = trimmed;
    // The last digit is kept, so "000" gives "0". Working on text avoids any overflow with long
    // numbers.
    while (normal.size() > 1 && normal.startsWith(QLatin1Char('0')))
        normal.remove(0, 1);
    return normal;
}

}  // namespace search_forms
