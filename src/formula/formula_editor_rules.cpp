/*
 * Makes the texts and addresses the formula editor needs from its arguments alone, without keeping
 * state between calls. The help address is put together only after the site, version, language and
 * fragment have passed their checks, and a refusal comes back as an empty QUrl. The operator
 * titles and the count are plain lookups, the count going through the translator.
 */
#include "formula/formula_editor_rules.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// An empty text fails, as the pattern asks for at least one character.
bool plain_word(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9.]+$"));
    return word.match(text).hasMatch();
}

}  // namespace

QUrl formula_help_url(const QString& site, const QString& version, const QString& language_id,
                      const QString& fragment)
{
    const QUrl base(site.trimmed(), QUrl::StrictMode);
    const QString scheme = base.scheme().toLower();
    // Underscores are taken out for the test only: "10058_1.htm" is checked as "100581.htm", and a
    // fragment made of underscores alone ends up empty and is refused.
    if (!base.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        || base.host().isEmpty() || !plain_word(version) || !plain_word(language_id)
        || !plain_word(QString(fragment).remove(QLatin1Char('_'))))
        return QUrl();
    QString path = base.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    QUrl url;
    url.setScheme(scheme);
    url.setHost(base.host());
    // Without a port in the site, port() gives -1, which setPort() takes as no port.
    url.setPort(base.port());
    url.setPath(path + QStringLiteral("Tectora/") + version + QStringLiteral("-0/") + language_id
                + QStringLiteral("/Tectora/index.htm"));
    url.setFragment(fragment);
    return url.isValid() ? url : QUrl();
}

QStringList formula_operator_titles()
{
    return {QStringLiteral("_IF_("), QStringLiteral("_ELSE_("), QStringLiteral("_ELSE__IF_("), QStringLiteral("|"),
            QStringLiteral("&&"),    QStringLiteral("!"),       QStringLiteral("="),           QStringLiteral("<"),
            QStringLiteral("<="),    QStringLiteral(">"),       QStringLiteral(">="),          QStringLiteral("<>")};
}

QString formula_operator_text(const QString& title)
{
    return title == QLatin1String("&&") ? QStringLiteral("&") : title;
}

// The two words in the context of each caller, for lupdate.
[[maybe_unused]] const char* const count_words[] = {
    QT_TRANSLATE_NOOP("Formula", "caractère"),          QT_TRANSLATE_NOOP("Formula", "caractères"),
    QT_TRANSLATE_NOOP("FormulaFavoriteTab", "caractère"), QT_TRANSLATE_NOOP("FormulaFavoriteTab", "caractères"),
    QT_TRANSLATE_NOOP("AttributeFormula", "caractère"), QT_TRANSLATE_NOOP("AttributeFormula", "caractères"),
};

// lupdate cannot follow a context held in a variable, so a new caller's context has to be added to
// count_words too.
QString formula_count_text(int characters, const char* context)
{
    const QString word = characters < 2 ? QCoreApplication::translate(context, "caractère")
                                        : QCoreApplication::translate(context, "caractères");
    return QString::number(characters) + QLatin1Char(' ') + word;
}
