// Attribute definitions of the current installation and user data folder.
#include "host/tectora_manage.h"

#include <QStandardItemModel>

void TectoraDatas::tectora_attributes_loading() {}

void TectoraDatas::tectora_user_attributes_search(const QString&, FilePathTable&) {}

bool TectoraDatas::tectora_attribute_xml_to_model(const QString&)
{
    return false;
}

void TectoraDatas::tectora_attribute_combo_add(const _xmlNode*, const QString&, const QString&, const QString&,
                                               const QString&, const QString&, const QString&, const QString&, bool,
                                               bool, const QString&, const QString&, const QString&, const QString&)
{
}

void TectoraDatas::tectora_attribute_add(const QString&, const QString&, const QString&, const QString&,
                                         const QString&, const QString&, const QString&, const QString&, bool, bool,
                                         const QString&, const QString&, const QString&, const QString&,
                                         std::shared_ptr<QStandardItemModel>, bool)
{
}

QString TectoraDatas::tectora_attribute_add_unknown(const QString&)
{
    return QString();
}

int TectoraDatas::recherche_ligne_attribut(const QString&) const
{
    return -1;
}

QString TectoraDatas::find_number_by_name(const QString&) const
{
    return QString();
}

QString TectoraDatas::formula_match_name(const QString&) const
{
    return QString();
}

QString TectoraDatas::traduire_valeur_232(const QString& value_current, const QString&, bool) const
{
    return value_current;
}

QString TectoraDatas::traduire_valeur_233(const QString& value_current, const QString&, bool) const
{
    return value_current;
}

QString TectoraDatas::traduire_valeur_235(const QString& value_current, const QString&, bool) const
{
    return value_current;
}
