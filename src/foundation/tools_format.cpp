#include "foundation/tools_format.h"

#include "platform/log.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>

QString format_float_value(const QString& value, const QString& tectora_version)
{
    if (value.isEmpty())
        return value;

    QString text = value;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    text = text.trimmed();

    // Plain decimal notation only: "nan", "inf" and hexadecimal forms are not
    // numbers a user or a database means, and must never reach a catalog.
    static const QRegularExpression number_re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    bool ok = number_re.match(text).hasMatch();
    double number = 0.0;
    if (ok)
        number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number)) {
        platform::log_line({"formater_numero_decimal", "le formatage a échoué"});
        return value;
    }

    // to_chars rounds the exact binary value, ties to even, as printf does,
    // and ignores the process locale (which may use a comma).
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), number, std::chars_format::fixed, 3);
    if (result.ec != std::errc()) {
        platform::log_line({"formater_numero_decimal", "le formatage a échoué"});
        return value;
    }
    QString formatted = QString::fromLatin1(buffer, int(result.ptr - buffer));
    if (tectora_version.contains(QLatin1String("2022")) || tectora_version.contains(QLatin1String("2023")))
        formatted.replace(QLatin1Char('.'), QLatin1Char(','));
    return formatted;
}
