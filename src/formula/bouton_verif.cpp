/*
 * Shows a formula's verdict on a button. verification asks the host for a report and turns it into
 * isvalid, an icon and a tooltip; a later click makes afficher_message read that tooltip back and
 * choose the text and icon of the message box from it.
 */
#include "formula/bouton_verif.h"

#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_message.h"
#include "host/tectora_manage.h"

BoutonVerif::BoutonVerif(QWidget* parent) : QPushButton(parent)
{
    setIcon(get_icon(valid_icon));
    setIconSize(QSize(18, 18));
    // A click before the first check tells what the icon shows.
    setToolTip(valid_tooltip());
    connect(this, &QPushButton::clicked, this, &BoutonVerif::afficher_message);
}

QString BoutonVerif::valid_tooltip()
{
    return tr("C'est tout bon!");
}

QString BoutonVerif::user_formula_tooltip()
{
    return tr("Formule à modifier directement depuis Tectora");
}

void BoutonVerif::verification(const QString& formula, const TectoraDatas& tectora)
{
    m_report = tectora.verification_formule(formula.trimmed());
    isvalid = m_report.isEmpty();
    setIcon(get_icon(isvalid ? valid_icon : error_icon));
    setToolTip(isvalid ? valid_tooltip() : bounded_tooltip(m_report));
}

void BoutonVerif::afficher_message()
{
    // The tooltip decides, not isvalid, because it can also hold user_formula_tooltip, which
    // verification never sets.
    const QString verdict = toolTip();
    MessageOptions options;
    QString message;
    if (verdict == valid_tooltip()) {
        message = tr("Cette formule paraît correcte !");
        options.icone_valide = true;
    } else if (verdict == user_formula_tooltip()) {
        message = tr("Cette formule est une formule 'Utilisateur'.") + QStringLiteral("\n\n")
                  + tr("Pour la modifier, il faudra le faire depuis Tectora.");
        options.icone_lock = true;
    } else {
        // The full report is shown only while the tooltip is still its bounded form; any other
        // tooltip text is shown as it stands.
        message = !m_report.isEmpty() && verdict == bounded_tooltip(m_report) ? m_report : verdict;
        options.icone_critique = true;
    }
    ::afficher_message(application_title, message, options);
}
