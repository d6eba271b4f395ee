/*
 * Builds the address of an online help article from its identifier, recovers the identifier from
 * such an address, and hands web addresses to the desktop's browser. The two address functions
 * share the site and path constants, so a change of the address layout must suit both. Refusals
 * come back as an empty text, or as false with an optional Notice that the caller may show. The
 * other functions give translated names and language identifiers from tables.
 */
#include "foundation/tools_help.h"

#include "foundation/main_datas_languages.h"
#include "foundation/main_datas_resources.h"
#include "platform/log.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QUrl>

QString help_get_full_link(const QString& identifier, const QString& language)
{
    const QString id = identifier.trimmed().toUpper();
    // The test runs on the trimmed upper-case text, so " tqe1234 " passes and names the article
    // TQE1234.
    if (!id.startsWith(QLatin1String("TQE")))
        return QString();
    const QString upper = language.toUpper();
    // Upper case serves the lookup and lower case the address: "fr" and "FR" both give "fr" when
    // dict_langues holds "FR".
    const QString lang =
        (!dict_langues.contains(upper) || language == QLatin1String("EN")) ? QStringLiteral("en_US") : language.toLower();
    return help_site_address + help_article_path + id + QStringLiteral("?name=") + id + QStringLiteral("&language=") +
           lang;
}

QString help_get_short_link(const QString& address)
{
    if (!address.startsWith(QLatin1String("https")))
        return QString();
    // What follows the site and path is cut at the "?" that help_get_full_link writes after the
    // identifier: "TQE1234?name=TQE1234&language=fr" gives "TQE1234". Seven characters pass, while
    // "TQE123" with six gives an empty text.
    const QString rest = QString(address).remove(help_site_address + help_article_path);
    const int query = rest.indexOf(QLatin1Char('?'));
    if (query < 0)
        return QString();
    const QString id = rest.left(query);
    return id.size() < 7 ? QString() : id;
}

namespace {

struct ToolsTr {
    Q_DECLARE_TR_FUNCTIONS(tools)
};

// The result is false in every case, so help_open_link can report and refuse in one statement.
// With a null problem the warning is dropped.
bool not_opened(Notice* problem, const QString& text)
{
    if (problem)
        *problem = Notice{Notice::Warning, text, QVariant(), false};
    return false;
}

}  // namespace

// An empty list leaves just the first sentence.
QString help_missing_text(const QStringList& files)
{
    QString text = ToolsTr::tr("Aide non disponible.");
    for (const QString& file : files)
        text += QLatin1Char('\n') + ToolsTr::tr("Le fichier %1 est introuvable.").arg(file);
    return text;
}

bool help_open_link(const QString& address, Notice* problem)
{
    // Only web addresses: a file or program named here must never be started.
    const QUrl url(address);
    // QUrl gives the scheme in lower case, so "HTTPS" passes too. An address typed without a
    // scheme has an empty one and is refused.
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        platform::log_line({"tools", "help_open_link", "error : not a web address " + address});
        return not_opened(problem, ToolsTr::tr("L'aide n'est pas affichée : %1 n'est pas une adresse web.").arg(address));
    }
    // A browser that fails, at once or later, is told by the opener itself.
    platform::open_url(url);
    return true;
}

TextTable get_favorites_tectora_dict()
{
    // The static table keeps source texts, which QT_TRANSLATE_NOOP marks for extraction.
    // Translating them here would freeze the language of the first call.
    static const std::pair<const char*, const char*> names[] = {
        {".sgsfnfx", QT_TRANSLATE_NOOP("gestion_langues", "arêtier")},
        {".rkfanfx", QT_TRANSLATE_NOOP("gestion_langues", "caisson de store")},
        {".scfanfx", QT_TRANSLATE_NOOP("gestion_langues", "cheminée")},
        {".swefnfx", QT_TRANSLATE_NOOP("gestion_langues", "chevêtre")},
        {".spafnfx", QT_TRANSLATE_NOOP("gestion_langues", "chevron")},
        {".dhfanfx", QT_TRANSLATE_NOOP("gestion_langues", "couverture")},
        {".defanfx", QT_TRANSLATE_NOOP("gestion_langues", "dalle")},
        {".ibtfnfx", QT_TRANSLATE_NOOP("gestion_langues", "élément d'installation")},
        {".sabfnfx", QT_TRANSLATE_NOOP("gestion_langues", "élément quelconque")},
        {".szafnfx", QT_TRANSLATE_NOOP("gestion_langues", "entrait moisé")},
        {".skbfnfx", QT_TRANSLATE_NOOP("gestion_langues", "entrait simple")},
        {".gafanfx", QT_TRANSLATE_NOOP("gestion_langues", "étage")},
        {".srfanfx", QT_TRANSLATE_NOOP("gestion_langues", "linteau")},
        {".wafanfx", QT_TRANSLATE_NOOP("gestion_langues", "mur")},
        {".spffnfx", QT_TRANSLATE_NOOP("gestion_langues", "panne")},
        {".sspfnfx", QT_TRANSLATE_NOOP("gestion_langues", "panne-chevron")},
        {".rafanfx", QT_TRANSLATE_NOOP("gestion_langues", "pièces")},
        {".bffanfx", QT_TRANSLATE_NOOP("gestion_langues", "pièces - sol")},
        {".sffanfx", QT_TRANSLATE_NOOP("gestion_langues", "pièces - mur")},
        {".lefanfx", QT_TRANSLATE_NOOP("gestion_langues", "pièces - plinthe")},
        {".dffanfx", QT_TRANSLATE_NOOP("gestion_langues", "pièces - plafond")},
        {".spofnfx", QT_TRANSLATE_NOOP("gestion_langues", "poinçon")},
        {".stfanfx", QT_TRANSLATE_NOOP("gestion_langues", "poteau")},
        {".uzfanfx", QT_TRANSLATE_NOOP("gestion_langues", "poutre")},
        {".pfufnfx", QT_TRANSLATE_NOOP("gestion_langues", "radier général")},
        {".aufanfx", QT_TRANSLATE_NOOP("gestion_langues", "second-œuvre")},
        {".efufnfx", QT_TRANSLATE_NOOP("gestion_langues", "semelle isolée")},
        {".sbafnfx", QT_TRANSLATE_NOOP("gestion_langues", "solive")},
        {".akfanfx", QT_TRANSLATE_NOOP("gestion_langues", "talon")},
    };
    QVector<TextTable::Entry> entries;
    // The context must equal the one in the table above, or no translation is found and the French
    // source text is returned.
    for (const auto& [extension, name] : names)
        entries.append({QString::fromLatin1(extension), QCoreApplication::translate("gestion_langues", name)});
    return TextTable(entries);
}

// The code is looked up exactly as given, with no change of case.
QString get_code_langue(const QString& code)
{
    return language_code.value(code, QStringLiteral("1033"));
}
