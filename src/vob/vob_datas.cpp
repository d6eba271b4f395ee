#include "vob/vob_datas.h"

QString vob_method_name(const QString& code)
{
    if (code == QLatin1String("01"))
        return VobWidgetTr::tr("Volume");
    if (code == QLatin1String("02"))
        return VobWidgetTr::tr("Surface");
    if (code == QLatin1String("03"))
        return VobWidgetTr::tr("Sol");
    if (code == QLatin1String("04"))
        return VobWidgetTr::tr("Plafond");
    if (code == QLatin1String("05"))
        return VobWidgetTr::tr("Surface latérale");
    if (code == QLatin1String("06"))
        return VobWidgetTr::tr("Surface médiane");
    return vob_unknown_name;
}

QStringList vob_header_titles()
{
    return {VobWidgetTr::tr("Métier"), VobWidgetTr::tr("Objet"), VobWidgetTr::tr("Unité"), VobWidgetTr::tr("Méthode de calcul"), VobWidgetTr::tr("Formule"),
            VobWidgetTr::tr("Commentaire")};
}

QStringList vob_pane_labels()
{
    return {VOBTr::tr("Métier"), VOBTr::tr("Type d'objet"), VOBTr::tr("Unité"),
            VOBTr::tr("Méthode de calcul"), VOBTr::tr("Formule"), VOBTr::tr("Commentaire")};
}
