#include "foundation/tools_help.h"

#include "foundation/main_datas_languages.h"
#include "foundation/main_datas_resources.h"
#include "platform/log.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPushButton>
#include <QUrl>
#include <QWidget>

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

void help_modify_tooltips(QWidget* widget, const QString& identifier, const QString& help_text)
{
    if (!help_mode)
        return;
    help_add_tooltip_line(widget, identifier, help_text);
}

void help_add_tooltip_line(QWidget* widget, const QString& identifier, const QString& help_text)
{
    if (!widget)
        return;
    const QString tooltip = widget->toolTip();
    const QString upper = identifier.toUpper();
    if (tooltip.isEmpty() || identifier.isEmpty() || help_text.isEmpty() ||
        !(upper.startsWith(QLatin1String("TQE")) || upper.startsWith(QLatin1String("ZID"))))
        return;

    const QString line = QStringLiteral("<br><br><img src='") + help_icon +
                         QStringLiteral("' width='14' height='14'><b> ") + help_text + QStringLiteral("</b>");
    if (!tooltip.contains(line))
        widget->setToolTip(QStringLiteral("<p style='white-space:pre'>") + tooltip + line);
    // "ZID" marks a button with the help line but no article of its own.
    if (identifier != widget->whatsThis() && !upper.startsWith(QLatin1String("ZID")))
        widget->setWhatsThis(identifier);
}

QString help_pressed(QWidget* parent)
{
    return help_pressed_at(parent, QCursor::pos());
}

QString help_pressed_at(QWidget* parent, const QPoint& global_position)
{
    if (!parent) {
        platform::log_line({"tools", "help_pressed", "error : no parent widget"});
        return QString();
    }
    auto* button = qobject_cast<QPushButton*>(parent->childAt(parent->mapFromGlobal(global_position)));
    return button ? button->whatsThis() : QString();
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
