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
    if (!id.startsWith(QLatin1String("TQE")))
        return QString();
    const QString upper = language.toUpper();
    const QString lang =
        (!dict_langues.contains(upper) || language == QLatin1String("EN")) ? QStringLiteral("en_US") : language.toLower();
    return help_site_address + help_article_path + id + QStringLiteral("?name=") + id + QStringLiteral("&language=") +
           lang;
}

QString help_get_short_link(const QString& address)
{
    if (!address.startsWith(QLatin1String("https")))
        return QString();
    const QString rest = QString(address).remove(help_site_address + help_article_path);
    const int query = rest.indexOf(QLatin1Char('?'));
    if (query < 0)
        return QString();
    const QString id = rest.left(query);
    return id.size() < 7 ? QString() : id;
}

void help_open_link(const QString& address)
{
    // Only web addresses: a file or program named here must never be started.
    const QUrl url(address);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        platform::log_line({"tools", "help_open_link", "error : not a web address " + address});
        return;
    }
    if (!platform::open_url(url))
        platform::log_line({"tools", "help_open_link", "error : the browser could not open " + address});
}

TextTable get_favorites_tectora_dict()
{
    static const std::pair<const char*, const char*> names[] = {
        {".sgsfnfx", "arêtier"},           {".rkfanfx", "caisson de store"},
        {".scfanfx", "cheminée"},          {".swefnfx", "chevêtre"},
        {".spafnfx", "chevron"},           {".dhfanfx", "couverture"},
        {".defanfx", "dalle"},             {".ibtfnfx", "élément d'installation"},
        {".sabfnfx", "élément quelconque"}, {".szafnfx", "entrait moisé"},
        {".skbfnfx", "entrait simple"},    {".gafanfx", "étage"},
        {".srfanfx", "linteau"},           {".wafanfx", "mur"},
        {".spffnfx", "panne"},             {".sspfnfx", "panne-chevron"},
        {".rafanfx", "pièces"},            {".bffanfx", "pièces - sol"},
        {".sffanfx", "pièces - mur"},      {".lefanfx", "pièces - plinthe"},
        {".dffanfx", "pièces - plafond"},  {".spofnfx", "poinçon"},
        {".stfanfx", "poteau"},            {".uzfanfx", "poutre"},
        {".pfufnfx", "radier général"},    {".aufanfx", "second-œuvre"},
        {".efufnfx", "semelle isolée"},    {".sbafnfx", "solive"},
        {".akfanfx", "talon"},
    };
    QVector<TextTable::Entry> entries;
    for (const auto& [extension, name] : names)
        entries.append({QString::fromLatin1(extension), QCoreApplication::translate("gestion_langues", name)});
    return TextTable(entries);
}

QString search_code_in_english(const QString& word)
{
    const QString lower = word.toLower();
    if (folder_code_list.contains(lower))
        return folder_code;
    if (material_code_list.contains(lower))
        return material_code;
    if (component_code_list.contains(lower))
        return component_code;
    if (link_code_list.contains(lower))
        return link_code;
    const QString attribute = word.endsWith(QLatin1Char('_')) ? word.chopped(1) : word;
    if (attribute_code_list.contains(attribute))
        return attribute_code;
    return word;
}

QString get_code_langue(const QString& code)
{
    return language_code.value(code, QStringLiteral("1033"));
}
