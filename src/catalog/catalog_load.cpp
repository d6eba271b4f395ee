#include "catalog/catalog_load.h"

#include "foundation/main_datas.h"
#include "foundation/tools_files.h"
#include "foundation/tools_message.h"
#include "platform/log.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QLocale>

#include <libxml/xpath.h>

#include <memory>

namespace {

QString tr_tools(const char* text)
{
    return QCoreApplication::translate("tools", text);
}

void log_tools(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("tools"), where, text});
}

const QString date_node_hyphens = QString(19, QLatin1Char('-'));

// An XPath literal for any text: quoted by the kind of quote it lacks, or
// built with concat() when it holds both.
QString xpath_literal(const QString& value)
{
    if (!value.contains(QLatin1Char('"')))
        return QLatin1Char('"') + value + QLatin1Char('"');
    if (!value.contains(QLatin1Char('\'')))
        return QLatin1Char('\'') + value + QLatin1Char('\'');
    const QStringList pieces = value.split(QLatin1Char('"'));
    QStringList parts;
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            parts.append(QStringLiteral("'\"'"));
        if (!pieces.at(i).isEmpty())
            parts.append(QLatin1Char('"') + pieces.at(i) + QLatin1Char('"'));
    }
    return QStringLiteral("concat(") + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

}  // namespace

QString verification_catalogue_correct(const QString& file_path, bool message)
{
    const QString text = read_file_to_text(file_path);
    MessageOptions options;
    options.icone_critique = true;
    if (text.isEmpty()) {
        if (message)
            afficher_message(application_title, tr_tools("Le fichier semble être vide, désolé"), options);
        return QString();
    }
    if (!text.contains(QLatin1String("<TectoraCatalog"))) {
        if (message)
            afficher_message(application_title, tr_tools("Le fichier ne semble pas être un Catalogue, désolé"),
                             options);
        return QString();
    }
    if (!text.contains(QLatin1String("<PositionDef>")))
        return QStringLiteral("XML_O");
    return QStringLiteral("XML");
}

QString catalog_name_is_correct(const QString& name)
{
    if (name.isEmpty())
        return tr_tools("Vous ne pouvez pas laisser le titre vide.");
    if (name == QLatin1String("test"))
        return tr_tools("Ce titre est protégé.");
    if (invalides_mots.contains(name))
        return name + QLatin1Char(' ') + tr_tools("fait parti des noms de fichiers interdits dans Windows");
    for (const QString& character : invalid_chars) {
        if (name.contains(character))
            return tr_tools("le caractère") + QStringLiteral(" '") + character + QStringLiteral("' ")
                   + tr_tools("fait parti des caractères interdits dans Windows");
    }
    if (name.size() > 27)
        return tr_tools("Le nom de catalogue ne doit pas dépassé 27 caractères");
    return QStringLiteral("Ok");
}

QString catalog_xml_region(const QString& langue)
{
    return langue == QLatin1String("EN") ? QStringLiteral("GB") : langue;
}

QString catalog_region_language(const QString& region)
{
    return region == QLatin1String("GB") ? QStringLiteral("EN") : region;
}

QString catalog_xml_date(const QString& langue, const QDateTime& date)
{
    const QDateTime when = date.isValid() ? date : platform::now();
    const QLocale c_locale = QLocale::c();
    if (langue == QLatin1String("FR"))
        return c_locale.toString(when, QStringLiteral("dd-MM-yyyy - HH:mm:ss"));
    return c_locale.toString(when, QStringLiteral("MM-dd-yyyy - hh:mm:ss AP"));
}

QString catalog_date_node_name(const QString& langue, const QDateTime& date)
{
    return date_node_hyphens + QLatin1Char(' ')
           + QCoreApplication::translate("CatalogSave", "Dernier enregistrement") + QStringLiteral(" : ")
           + catalog_xml_date(langue, date) + QLatin1Char(' ') + date_node_hyphens + QLatin1Char(' ');
}

bool catalog_is_date_node_name(const QString& name)
{
    static const QString start = date_node_hyphens + QLatin1Char(' ');
    static const QString end = QLatin1Char(' ') + date_node_hyphens + QLatin1Char(' ');
    return name.startsWith(start) && name.endsWith(end);
}

QVector<xmlNodePtr> catalog_xml_find_all(xmlNodePtr element, const QString& tag_path, const QString& attribute_name,
                                         const QString& value)
{
    QVector<xmlNodePtr> found;
    if (!element || !element->doc || tag_path.isEmpty() || attribute_name.isEmpty()) {
        log_tools(QStringLiteral("catalog_xml_find_all"), QStringLiteral("error : missing element, tag or attribute"));
        return found;
    }
    const QByteArray query =
        (tag_path + QStringLiteral("[@") + attribute_name + QLatin1Char('=') + xpath_literal(value) + QLatin1Char(']'))
            .toUtf8();
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(xmlXPathNewContext(element->doc),
                                                                          &xmlXPathFreeContext);
    if (!context) {
        log_tools(QStringLiteral("catalog_xml_find_all"), QStringLiteral("error : no XPath context"));
        return found;
    }
    context->node = element;
    std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(query.constData()), context.get()),
        &xmlXPathFreeObject);
    if (!result) {
        log_tools(QStringLiteral("catalog_xml_find_all"), QStringLiteral("error : query refused : ")
                                                              + QString::fromUtf8(query));
        return found;
    }
    if (result->type == XPATH_NODESET && result->nodesetval) {
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
            xmlNodePtr node = result->nodesetval->nodeTab[i];
            if (node && node->type == XML_ELEMENT_NODE)
                found.append(node);
        }
    }
    return found;
}
