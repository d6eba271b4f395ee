/*
 * Supplies the fixed words of the rule editor, either in the interface's language or in the French
 * of the source. The tables keep untranslated text and worded picks the form at each call, so a
 * change of language shows at the next call without rebuilding anything.
 */
#include "vob/vob_datas.h"

#include <iterator>

namespace {

// French skips the translator and decodes the literal as UTF-8, which its accents need.
QString worded(const char* context, const char* source, VobWording wording)
{
    return wording == VobWording::French ? QString::fromUtf8(source) : QCoreApplication::translate(context, source);
}

// Methods 01 to 06; 13 has no name.
const char* const method_names[] = {
    QT_TRANSLATE_NOOP("VobWidget", "Volume"),           QT_TRANSLATE_NOOP("VobWidget", "Surface"),
    QT_TRANSLATE_NOOP("VobWidget", "Sol"),              QT_TRANSLATE_NOOP("VobWidget", "Plafond"),
    QT_TRANSLATE_NOOP("VobWidget", "Surface latérale"), QT_TRANSLATE_NOOP("VobWidget", "Surface médiane")};

// The order is that of the col_vob_ columns, and vob_pane_labels hands it on unchanged.
const char* const pane_labels[] = {QT_TRANSLATE_NOOP("VOB", "Métier"),           QT_TRANSLATE_NOOP("VOB", "Type d'objet"),
                                   QT_TRANSLATE_NOOP("VOB", "Unité"),            QT_TRANSLATE_NOOP("VOB", "Méthode de calcul"),
                                   QT_TRANSLATE_NOOP("VOB", "Formule"),          QT_TRANSLATE_NOOP("VOB", "Commentaire")};

}  // namespace

QString vob_method_name(const QString& code, VobWording wording)
{
    // The position in vob_method_codes is the position in method_names: "03" gives 2, "Sol". "13"
    // gives 6, past the six names, and so "?".
    const int index = vob_method_codes.indexOf(code);
    if (index < 0 || index >= int(std::size(method_names)))
        return vob_unknown_name;
    return worded("VobWidget", method_names[index], wording);
}

QString vob_default_name(VobWording wording)
{
    return worded("VobWidget", QT_TRANSLATE_NOOP("VobWidget", "Défaut"), wording);
}

QStringList vob_header_titles()
{
    return {VobWidgetTr::tr("Métier"), VobWidgetTr::tr("Objet"), VobWidgetTr::tr("Unité"), VobWidgetTr::tr("Méthode de calcul"), VobWidgetTr::tr("Formule"),
            VobWidgetTr::tr("Commentaire")};
}

QStringList vob_pane_labels(VobWording wording)
{
    QStringList labels;
    for (const char* label : pane_labels)
        labels << worded("VOB", label, wording);
    return labels;
}
