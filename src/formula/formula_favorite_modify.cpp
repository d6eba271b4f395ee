#include "formula/formula_favorite_modify.h"

#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/widgets/popup_aside.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/tools_files.h"
#include "foundation/widgets/tools_look.h"
#include "host/tectora_manage.h"
#include "host/tectora_paths.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct FormulaFavoriteModifyTr {
    Q_DECLARE_TR_FUNCTIONS(FormulaFavoriteModify)
};

const QString resource_prefix = QStringLiteral(":/Images/");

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
    FormulaFavoriteModify->setAttribute(Qt::WA_StyledBackground, true);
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

    QWidget::setTabOrder(icone, icone_clear);
    QWidget::setTabOrder(icone_clear, onglet_texte);
    QWidget::setTabOrder(onglet_texte, bt_enregistrer);
    QWidget::setTabOrder(bt_enregistrer, bt_quitter);
    retranslateUi(FormulaFavoriteModify);
}

void Ui_FormulaFavoriteModify::retranslateUi(QWidget*)
{
    icone->setToolTip(QCoreApplication::translate("FormulaFavoriteModify", "Choisir un icone"));
    icone_clear->setToolTip(QCoreApplication::translate("FormulaFavoriteModify", "Supprimer l'icône"));
    bt_enregistrer->setText(QCoreApplication::translate("FormulaFavoriteModify", "Enregistrer"));
    bt_quitter->setText(QCoreApplication::translate("FormulaFavoriteModify", "Annuler"));
}

FormulaFavoriteModify::FormulaFavoriteModify(QWidget* parent, TectoraDatas* tectora_datas)
    : QWidget(parent, Qt::Popup), tectora(tectora_datas), ui(new Ui_FormulaFavoriteModify)
{
    ui->setupUi(this);
    ui->onglet_texte->setToolTip(FormulaFavoriteModifyTr::tr("Titre valide"));
    connect(ui->onglet_texte, &QLineEdit::textEdited, this, [this]() { verification(); });
    connect(ui->icone, &QPushButton::clicked, this, &FormulaFavoriteModify::choisir_icone);
    connect(ui->icone_clear, &QPushButton::clicked, this, &FormulaFavoriteModify::supprimer_icone);
    connect(ui->bt_enregistrer, &QPushButton::clicked, this, &FormulaFavoriteModify::enregistrer);
    connect(ui->bt_quitter, &QPushButton::clicked, this, &QWidget::close);
}

FormulaFavoriteModify::~FormulaFavoriteModify()
{
    delete ui;
}

void FormulaFavoriteModify::formulas_fav_personnaliser(const QString& title, const QString& icon,
                                                       const QStringList& titles)
{
    ancien_titre = title;
    icone_actuel = icon;
    liste_onglets = titles;
    ui->onglet_texte->setText(title);
    show_icon();
    show();
    verification();
    ui->onglet_texte->selectAll();
    ui->onglet_texte->setFocus();
}

bool FormulaFavoriteModify::verification()
{
    const QString text = ui->onglet_texte->text();
    QString refusal;
    if (text != ancien_titre) {
        if (text.trimmed().isEmpty())
            refusal = FormulaFavoriteModifyTr::tr("Vous ne pouvez pas laisser le titre vide.");
        else if (liste_onglets.contains(text))
            refusal = FormulaFavoriteModifyTr::tr("Ce titre est déjà utilisé.");
    }
    const bool accepted = refusal.isEmpty();
    ui->onglet_texte->setStyleSheet(accepted ? field_valid : field_refused);
    ui->bt_enregistrer->setToolTip(refusal);
    ui->bt_enregistrer->setEnabled(accepted);
    return accepted;
}

void FormulaFavoriteModify::choisir_icone()
{
    choix_icone_actif = true;
    const FileFilters filters = {{FormulaFavoriteModifyTr::tr("Fichier image"), {QStringLiteral(".png"), QStringLiteral(".jpg")}}};
    QStringList shortcuts;
    if (tectora && tectora->tectora_paths) {
        shortcuts.append(icons_path());
        for (const QString& folder : {tectora->tectora_paths->std_cat_path, tectora->tectora_paths->prj_path}) {
            if (!folder.isEmpty())
                shortcuts.append(folder);
        }
    }
    const QString start = icone_actuel.startsWith(resource_prefix) ? icons_path() : icone_actuel;
    QString chosen;
    {
        const PopupAside aside(this);
        chosen = browser_file(aside.dialog_parent(), application_title, filters,
                              {app_setting_file, QStringLiteral("path_icons")}, shortcuts, start, QString(),
                              find_filename(icone_actuel, true), false);
    }
    choix_icone_actif = false;
    if (chosen.isEmpty())
        return;
    icone_actuel = chosen;
    show_icon();
}

void FormulaFavoriteModify::supprimer_icone()
{
    icone_actuel.clear();
    show_icon();
}

void FormulaFavoriteModify::enregistrer()
{
    if (!verification())
        return;
    Q_EMIT appliquer_modifications(ancien_titre, ui->onglet_texte->text(), icone_actuel);
    close();
}

void FormulaFavoriteModify::retranslate()
{
    ui->retranslateUi(this);
}

void FormulaFavoriteModify::show_icon()
{
    ui->icone->setIcon(icone_actuel.isEmpty() ? QIcon() : get_icon(icone_actuel));
}

void FormulaFavoriteModify::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        enregistrer();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormulaFavoriteModify::closeEvent(QCloseEvent* event)
{
    if (choix_icone_actif) {
        // The popup stays behind the icon dialog.
        event->ignore();
        return;
    }
    ancien_titre.clear();
    icone_actuel.clear();
    ui->onglet_texte->setStyleSheet(QString());
    ui->onglet_texte->setToolTip(FormulaFavoriteModifyTr::tr("Titre valide"));
    QWidget::closeEvent(event);
}
