/*
 * Supplies the title and icon popup with its widgets, title rules, field colours and icon dialog
 * folders, on top of the shared popup class it derives from. The constructor builds the form, then
 * hands its five controls to popup_setup. Each opening stores the current family titles before
 * calling popup_open, because the title check compares against that list. A validated edit leaves
 * as a signal carrying the old title, the new title and the icon; no family is changed here.
 */
#include "formula/formula_favorite_modify.h"

#include "foundation/main_datas_folders.h"
#include "foundation/widgets/tools_look.h"
#include "host/tectora_manage.h"
#include "host/tectora_paths.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Uses the same translation context as the form's texts, so both sets of strings are looked up
// together.
struct FormulaFavoriteModifyTr {
    Q_DECLARE_TR_FUNCTIONS(FormulaFavoriteModify)
};

// Paths with this prefix name images compiled into the program, not files on disk;
// icon_dialog_start tests for it.
const QString resource_prefix = QStringLiteral(":/Images/");

// Both field styles share border and radius and differ only in background, so a change of state
// does not move the text.
const QString field_valid =
    QStringLiteral("QLineEdit{border: 1px solid #8f8f91; border-radius:5px ; background-color: #FFFFFF}");
const QString field_refused =
    QStringLiteral("QLineEdit{border: 1px solid #8f8f91; border-radius:5px ; background-color: orange;}");

}  // namespace

void Ui_FormulaFavoriteModify::setupUi(QWidget* FormulaFavoriteModify)
{
    FormulaFavoriteModify->setObjectName(QStringLiteral("FormulaFavoriteModify"));
    FormulaFavoriteModify->resize(350, 79);
    FormulaFavoriteModify->setFont(QFont(look_font_family, 9));
    // A QWidget subclass paints a style sheet background only with this attribute; without it the
    // colour below would not show.
    FormulaFavoriteModify->setAttribute(Qt::WA_StyledBackground, true);
    // The object name in the selector keeps the colour on the popup itself; a bare QWidget rule
    // would also reach the buttons and the field.
    FormulaFavoriteModify->setStyleSheet(QStringLiteral("QWidget#FormulaFavoriteModify{background-color: #F8F8F8;}"));

    layout = new QGridLayout(FormulaFavoriteModify);
    title_row = new QHBoxLayout();
    title_row->setSpacing(2);
    icone = new QPushButton(FormulaFavoriteModify);
    icone->setObjectName(QStringLiteral("icone"));
    icone_clear = new QPushButton(FormulaFavoriteModify);
    icone_clear->setObjectName(QStringLiteral("icone_clear"));
    icone_clear->setIcon(get_icon(QStringLiteral(":/Images/none.svg")));
    for (QPushButton* button : {icone, icone_clear}) {
        // The 30 pixel side matches the title field's height, so the row stays level; an 18 pixel
        // icon leaves 6 pixels on each side.
        button->setFixedSize(30, 30);
        button->setIconSize(QSize(18, 18));
        button->setStyleSheet(button_look_style);
    }
    onglet_texte = new QLineEdit(FormulaFavoriteModify);
    onglet_texte->setObjectName(QStringLiteral("onglet_texte"));
    onglet_texte->setFixedHeight(30);
    onglet_texte->setFont(QFont(look_font_family, 10));
    onglet_texte->setAlignment(Qt::AlignCenter);
    title_row->addWidget(icone);
    title_row->addWidget(icone_clear);
    title_row->addWidget(onglet_texte);
    layout->addLayout(title_row, 0, 0);

    buttons_row = new QHBoxLayout();
    // The stretch comes before the buttons and takes the spare width, which keeps them at the
    // right edge.
    buttons_row->addStretch();
    bt_enregistrer = new QPushButton(FormulaFavoriteModify);
    bt_enregistrer->setObjectName(QStringLiteral("bt_enregistrer"));
    bt_quitter = new QPushButton(FormulaFavoriteModify);
    bt_quitter->setObjectName(QStringLiteral("bt_quitter"));
    for (QPushButton* button : {bt_enregistrer, bt_quitter}) {
        button->setMinimumSize(100, 24);
        button->setMaximumHeight(24);
        button->setStyleSheet(button_look_style);
        buttons_row->addWidget(button);
    }
    layout->addLayout(buttons_row, 1, 0);

    // Each call puts its second widget right after its first, so the pairs have to be linked from
    // the start of the chain to its end.
    QWidget::setTabOrder(icone, icone_clear);
    QWidget::setTabOrder(icone_clear, onglet_texte);
    QWidget::setTabOrder(onglet_texte, bt_enregistrer);
    QWidget::setTabOrder(bt_enregistrer, bt_quitter);
    // Has to come last, as it uses the button pointers, which are null until created above.
    retranslateUi(FormulaFavoriteModify);
}

// Touches only fixed texts; the title being typed survives a change of language.
void Ui_FormulaFavoriteModify::retranslateUi(QWidget*)
{
    icone->setToolTip(QCoreApplication::translate("FormulaFavoriteModify", "Choisir un icone"));
    icone_clear->setToolTip(QCoreApplication::translate("FormulaFavoriteModify", "Supprimer l'icône"));
    bt_enregistrer->setText(QCoreApplication::translate("FormulaFavoriteModify", "Enregistrer"));
    bt_quitter->setText(QCoreApplication::translate("FormulaFavoriteModify", "Annuler"));
}

FormulaFavoriteModify::FormulaFavoriteModify(QWidget* parent, TectoraDatas* tectora_datas)
    : TabTitlePopup(parent, tectora_datas), ui(new Ui_FormulaFavoriteModify)
{
    // The form must exist before popup_setup, which would otherwise receive null controls.
    ui->setupUi(this);
    popup_setup(ui->icone, ui->icone_clear, ui->onglet_texte, ui->bt_enregistrer, ui->bt_quitter);
}

FormulaFavoriteModify::~FormulaFavoriteModify()
{
    // Frees only the structure of pointers; the widgets and layouts belong to the popup through
    // Qt's parent tree.
    delete ui;
}

void FormulaFavoriteModify::formulas_fav_personnaliser(const QString& title, const QString& icon,
                                                       const QStringList& titles)
{
    // Stored before the opening, so a check made while the popup opens does not use the titles of
    // an earlier one.
    liste_onglets = titles;
    popup_open(title, icon);
}

// An empty result means the title is accepted. Only the blank test trims: with "Portes" in the
// list, a few spaces are refused as empty and "Portes" as used, while "portes" passes.
QString FormulaFavoriteModify::title_refusal(const QString& text, QString* look) const
{
    Q_UNUSED(look)
    if (text.trimmed().isEmpty())
        return FormulaFavoriteModifyTr::tr("Vous ne pouvez pas laisser le titre vide.");
    if (liste_onglets.contains(text))
        return FormulaFavoriteModifyTr::tr("Ce titre est déjà utilisé.");
    return QString();
}

QString FormulaFavoriteModify::look_accepted() const
{
    return field_valid;
}

QString FormulaFavoriteModify::look_refused() const
{
    return field_refused;
}

QString FormulaFavoriteModify::look_closed() const
{
    return QString();
}

QString FormulaFavoriteModify::closed_tooltip() const
{
    return FormulaFavoriteModifyTr::tr("Titre valide");
}

QString FormulaFavoriteModify::image_filter_title() const
{
    return FormulaFavoriteModifyTr::tr("Fichier image");
}

QStringList FormulaFavoriteModify::icon_dialog_shortcuts() const
{
    QStringList shortcuts;
    // Both pointers are tested before the folders are read. The icons folder comes first and empty
    // folders are skipped: without a Std catalog path the list holds the icons folder and the Prj
    // folder.
    if (tectora && tectora->tectora_paths) {
        shortcuts.append(icons_path());
        for (const QString& folder : {tectora->tectora_paths->std_cat_path, tectora->tectora_paths->prj_path}) {
            if (!folder.isEmpty())
                shortcuts.append(folder);
        }
    }
    return shortcuts;
}

QString FormulaFavoriteModify::icon_dialog_start() const
{
    // A resource path is no place for a file dialog to start, so ":/Images/none.svg" gives the
    // icons folder, while a path on disk is returned unchanged, as is an empty one.
    return icone_actuel.startsWith(resource_prefix) ? icons_path() : icone_actuel;
}

void FormulaFavoriteModify::report()
{
    // The old title goes along because it tells the receiver which family the edit belongs to.
    Q_EMIT appliquer_modifications(ancien_titre, ui->onglet_texte->text(), icone_actuel);
}

void FormulaFavoriteModify::retranslate()
{
    ui->retranslateUi(this);
}
