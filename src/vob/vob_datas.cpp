#include "vob/vob_datas.h"

QString vob_method_name(const QString& code)
{
    if (code == QLatin1String("01"))
        return vob_tr("Volume");
    if (code == QLatin1String("02"))
        return vob_tr("Surface");
    if (code == QLatin1String("03"))
        return vob_tr("Sol");
    if (code == QLatin1String("04"))
        return vob_tr("Plafond");
    if (code == QLatin1String("05"))
        return vob_tr("Surface latérale");
    if (code == QLatin1String("06"))
        return vob_tr("Surface médiane");
    return vob_unknown_name;
}

QStringList vob_header_titles()
{
    return {vob_tr("Métier"), vob_tr("Objet"), vob_tr("Unité"), vob_tr("Méthode de calcul"), vob_tr("Formule"),
            vob_tr("Commentaire")};
}

QStringList vob_pane_labels()
{
    return {vob_form_tr("Métier"), vob_form_tr("Type d'objet"), vob_form_tr("Unité"),
            vob_form_tr("Méthode de calcul"), vob_form_tr("Formule"), vob_form_tr("Commentaire")};
}
