/*
 * Checks catalog titles and builds the region, date and date node texts that depend on the
 * language. The date node's name is built and recognised from the same hyphen constant, so
 * changing it would stop nodes in files already saved from being recognised.
 */
#include "catalog/catalog_naming.h"

#include "foundation/tools_files.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

struct ToolsTr {
    Q_DECLARE_TR_FUNCTIONS(tools)
};

const QString date_node_hyphens = QString(19, QLatin1Char('-'));

}  // namespace

// The first rule broken gives the message. "Ok" is left untranslated, so it can be compared in any
// language.
QString catalog_name_is_correct(const QString& name)
{
    if (name.isEmpty())
        return ToolsTr::tr("Vous ne pouvez pas laisser le titre vide.");
    // Case matters here: "Test" passes this line.
    if (name == QLatin1String("test"))
        return ToolsTr::tr("Ce titre est protégé.");
    if (invalides_mots.contains(name))
        return name + QLatin1Char(' ') + ToolsTr::tr("fait parti des noms de fichiers interdits dans Windows");
    for (const QString& character : invalid_chars) {
        if (name.contains(character))
            return ToolsTr::tr("le caractère") + QStringLiteral(" '") + character + QStringLiteral("' ")
                   + ToolsTr::tr("fait parti des caractères interdits dans Windows");
    }
    // Counts UTF-16 units: 27 pass, 28 are refused.
    if (name.size() > 27)
        return ToolsTr::tr("Le nom de catalogue ne doit pas dépassé 27 caractères");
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
    // The C locale keeps digits and the AM/PM mark independent of the machine's settings.
    const QLocale c_locale = QLocale::c();
    if (langue == QLatin1String("FR"))
        return c_locale.toString(when, QStringLiteral("dd-MM-yyyy - HH:mm:ss"));
    // With AP, hh runs on 12 hours: 15:04:05 becomes "03:04:05 PM".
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
    // Only the two ends are compared, so the node is recognised whatever its language or date. The
    // ends may share a blank: two hyphen runs with one blank between them and one after also
    // match.
    return name.startsWith(start) && name.endsWith(end);
}
