/*
 * Edits the title, icon and type of one model in a small popup. model_modifier_personnaliser()
 * presets the type and the titles in use, then popup_open() of the base class takes over with the
 * title and icon. The overrides give that base class what is particular to models: why a title is
 * refused, how the field looks, and where the icon dialog starts. report() reads the form and
 * sends the old title with the new values as one signal, leaving their use to the receiver.
 */
#include "attribute_sets/models_tab_modify.h"

#include "attribute_sets/models_config.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_files.h"
#include "foundation/widgets/tools_look.h"
#include "host/tectora_manage.h"
#include "host/tectora_paths.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Gives tr() the context "ModelModify", the one retranslateUi() uses; tr() of the popup's own
// class would look under another name.
struct ModelModifyTr {
    Q_DECLARE_TR_FUNCTIONS(ModelModify)
};

const QString resource_prefix = QStringLiteral(":/Images/");

// Each of these sheets is complete in itself, because setStyleSheet() replaces the previous sheet
// instead of adding to it.
const QString field_base = QStringLiteral("QLineEdit{padding-left: 5px; border: 1px solid #8f8f91; border-radius: 5px;}");
const QString field_valid =
    QStringLiteral("QLineEdit{padding-left: 5px; border: 1px solid #8f8f91; border-radius: 5px; background: white;}");
const QString field_refused =
    QStringLiteral("QLineEdit{padding-left: 5px; border: 1px solid #8f8f91; border-radius: 5px; background: orange;}");
const QString field_empty = QStringLiteral(
    "QLineEdit{padding-left: 5px; border: 1px solid #8f8f91; border-right-width: 0px;"
    " border-top-left-radius: 5px; border-bottom-left-radius: 5px; background: orange;}");

}  // namespace

void Ui_ModelModify::setupUi(QWidget* ModelModify)
{
    ModelModify->setObjectName(QStringLiteral("ModelModify"));
    ModelModify->resize(350, 117);
    ModelModify->setFont(QFont(look_font_family, 9));
    // A QWidget subclass paints a style sheet background only with this attribute. The selector
    // below relies on the object name set above and keeps the colour off the child widgets.
    ModelModify->setAttribute(Qt::WA_StyledBackground, true);
    ModelModify->setStyleSheet(QStringLiteral("QWidget#ModelModify{background-color: #F8F8F8;}"));

    layout = new QGridLayout(ModelModify);
    title_row = new QHBoxLayout();
    title_row->setSpacing(2);
    icone = new QPushButton(ModelModify);
    icone->setObjectName(QStringLiteral("icone"));
    icone->setFixedSize(30, 30);
    icone->setIconSize(QSize(18, 18));
    icone_clear = new QPushButton(ModelModify);
    icone_clear->setObjectName(QStringLiteral("icone_clear"));
    icone_clear->setFixedSize(30, 30);
    icone_clear->setIconSize(QSize(18, 18));
    icone_clear->setIcon(get_icon(QStringLiteral(":/Images/none.svg")));
    for (QPushButton* button : {icone, icone_clear})
        button->setStyleSheet(button_look_style);
    onglet_texte = new QLineEdit(ModelModify);
    onglet_texte->setObjectName(QStringLiteral("onglet_texte"));
    onglet_texte->setFixedHeight(30);
    onglet_texte->setAlignment(Qt::AlignCenter);
    onglet_texte->setStyleSheet(field_base);
    title_row->addWidget(icone);
    title_row->addWidget(icone_clear);
    title_row->addWidget(onglet_texte);
    layout->addLayout(title_row, 0, 0);

    type_row = new QHBoxLayout();
    titre_type_base = new QLabel(ModelModify);
    titre_type_base->setObjectName(QStringLiteral("titre_type_base"));
    titre_type_base->setFixedWidth(66);
    ouvrage = new QRadioButton(ModelModify);
    ouvrage->setObjectName(QStringLiteral("ouvrage"));
    ouvrage->setIcon(get_icon(QStringLiteral(":/Images/material.png")));
    composant = new QRadioButton(ModelModify);
    composant->setObjectName(QStringLiteral("composant"));
    composant->setIcon(get_icon(QStringLiteral(":/Images/component.png")));
    for (QRadioButton* radio : {ouvrage, composant}) {
        radio->setFixedHeight(30);
        radio->setIconSize(QSize(18, 18));
    }
    // One type is checked from the start and the group is exclusive, so report() can read this one
    // button and take unchecked as the other type.
    ouvrage->setChecked(true);
    type_group = new QButtonGroup(ModelModify);
    type_group->setExclusive(true);
    type_group->addButton(ouvrage);
    type_group->addButton(composant);
    type_row->addWidget(titre_type_base);
    type_row->addWidget(ouvrage);
    type_row->addWidget(composant);
    type_row->addStretch();
    layout->addLayout(type_row, 1, 0);

    buttons_row = new QHBoxLayout();
    buttons_row->addStretch();
    bt_enregistrer = new QPushButton(ModelModify);
    bt_enregistrer->setObjectName(QStringLiteral("bt_enregistrer"));
    bt_quitter = new QPushButton(ModelModify);
    bt_quitter->setObjectName(QStringLiteral("bt_quitter"));
    for (QPushButton* button : {bt_enregistrer, bt_quitter}) {
        button->setMinimumSize(100, 24);
        button->setStyleSheet(button_look_style);
        buttons_row->addWidget(button);
    }
    layout->addLayout(buttons_row, 2, 0);

    // Each call places its second widget after its first, so the chain has to be written in the
    // order the keyboard follows.
    QWidget::setTabOrder(icone, icone_clear);
    QWidget::setTabOrder(icone_clear, onglet_texte);
    QWidget::setTabOrder(onglet_texte, ouvrage);
    QWidget::setTabOrder(ouvrage, composant);
    QWidget::setTabOrder(composant, bt_enregistrer);
    QWidget::setTabOrder(bt_enregistrer, bt_quitter);
    // Comes last because it sets texts on widgets created all through this method.
    retranslateUi(ModelModify);
}

void Ui_ModelModify::retranslateUi(QWidget*)
{
    icone->setToolTip(QCoreApplication::translate("ModelModify", "Choisir un icone"));
    icone_clear->setToolTip(QCoreApplication::translate("ModelModify", "Supprimer l'icône"));
    titre_type_base->setText(QCoreApplication::translate("ModelModify", "Type "));
    ouvrage->setText(QCoreApplication::translate("ModelModify", "Ouvrage"));
    composant->setText(QCoreApplication::translate("ModelModify", "Composant"));
    bt_enregistrer->setText(QCoreApplication::translate("ModelModify", "Enregistrer"));
    bt_quitter->setText(QCoreApplication::translate("ModelModify", "Annuler"));
}

ModelsTabModify::ModelsTabModify(QWidget* parent, TectoraDatas* tectora_datas)
    : TabTitlePopup(parent, tectora_datas), ui(new Ui_ModelModify)
{
    ui->setupUi(this);
    popup_setup(ui->icone, ui->icone_clear, ui->onglet_texte, ui->bt_enregistrer, ui->bt_quitter);
    // clicked is sent for the user's clicks but not for setChecked(), so presetting the type on
    // opening never swaps the model's icon.
    connect(ui->ouvrage, &QRadioButton::clicked, this, &ModelsTabModify::changer_icone);
    connect(ui->composant, &QRadioButton::clicked, this, &ModelsTabModify::changer_icone);
}

ModelsTabModify::~ModelsTabModify()
{
    delete ui;
}

void ModelsTabModify::model_modifier_personnaliser(const QString& title, const QString& icon, const QString& type,
                                                   const QStringList* titles)
{
    // A type other than component_code, an empty one included, opens as ouvrage.
    if (type == component_code)
        ui->composant->setChecked(true);
    else
        ui->ouvrage->setChecked(true);
    // Only the pointer is kept, so the caller's list must live as long as titles are checked
    // against it. Null turns the check for used titles off.
    liste_onglets = titles;
    popup_open(title, icon);
}

// Compares the whole title, ignoring case, with the none title and the words of both code lists.
// If a list held "Wall", "wall" would be protected but "Wall 2" would not.
bool ModelsTabModify::titre_protege(const QString& title)
{
    if (title.compare(models_config::none_title(), Qt::CaseInsensitive) == 0)
        return true;
    for (const QStringList* words : {&material_code_list, &component_code_list}) {
        for (const QString& word : *words) {
            if (title.compare(word, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

// Returns the reason for a refusal, or an empty string when the title is accepted. Only the empty
// title writes *look; the other outcomes leave it as the caller set it.
QString ModelsTabModify::title_refusal(const QString& text, QString* look) const
{
    // A title of spaces alone counts as empty.
    if (text.trimmed().isEmpty()) {
        *look = field_empty;
        return ModelModifyTr::tr("Vous ne pouvez pas laisser le titre vide.");
    }
    if (titre_protege(text))
        return ModelModifyTr::tr("Ce titre est protégé.");
    // This comparison is exact, unlike the one for protected words: "Murs" in the list does not
    // refuse "murs". The list is searched as given, so the model's own title is refused too if the
    // caller leaves it in.
    if (liste_onglets && liste_onglets->contains(text))
        return ModelModifyTr::tr("Ce titre est déjà utilisé.");
    return QString();
}

QString ModelsTabModify::look_accepted() const
{
    return field_valid;
}

QString ModelsTabModify::look_refused() const
{
    return field_refused;
}

QString ModelsTabModify::look_closed() const
{
    // The same sheet setupUi() gives the field at the start.
    return field_base;
}

QString ModelsTabModify::closed_tooltip() const
{
    return ModelModifyTr::tr("Titre valide");
}

// Swaps the stock icon of one type for that of the other. With composant checked,
// ":/Images/material.png" loses its last 12 characters and becomes ":/Images/component.png". An
// icon with another file name, or one that already suits the type, gives no candidate and stays.
void ModelsTabModify::changer_icone()
{
    const QString material_image = QStringLiteral("material.png");
    const QString component_image = QStringLiteral("component.png");
    QString candidate;
    if (icone_actuel.endsWith(material_image) && ui->composant->isChecked())
        candidate = icone_actuel.left(icone_actuel.size() - material_image.size()) + component_image;
    else if (icone_actuel.endsWith(component_image) && ui->ouvrage->isChecked())
        candidate = icone_actuel.left(icone_actuel.size() - component_image.size()) + material_image;
    if (candidate.isEmpty())
        return;
    // Resource icons are taken without a look at the disk. For a file such as
    // "D:/set/material.png", the swap happens only if "D:/set/component.png" exists beside it.
    if (!candidate.startsWith(resource_prefix) && !QFileInfo::exists(candidate))
        return;
    // Stored before show_icon(), which takes no argument, and later sent by report().
    icone_actuel = candidate;
    show_icon();
}

QString ModelsTabModify::image_filter_title() const
{
    return ModelModifyTr::tr("Fichier image");
}

QStringList ModelsTabModify::icon_dialog_shortcuts() const
{
    QStringList shortcuts{icons_path()};
    // Both pointers may be null; the list then holds the icons folder alone. Empty paths are
    // skipped so that no blank shortcut appears.
    if (tectora && tectora->tectora_paths) {
        for (const QString& folder : {tectora->tectora_paths->std_cat_path, tectora->tectora_paths->prj_path}) {
            if (!folder.isEmpty())
                shortcuts.append(folder);
        }
    }
    return shortcuts;
}

QString ModelsTabModify::icon_dialog_start() const
{
    // The icon's own folder first; the remembered one when it is gone.
    return icone_actuel.startsWith(resource_prefix) ? icons_path() : find_folder_path(icone_actuel);
}

void ModelsTabModify::report()
{
    const QString type = ui->ouvrage->isChecked() ? material_code : component_code;
    // The old title tells the receiver which model is meant, since the new one may differ. The new
    // title is sent as typed, without trimming.
    Q_EMIT appliquer_modifications(ancien_titre, ui->onglet_texte->text(), icone_actuel, type);
}

void ModelsTabModify::retranslate()
{
    // Renews the fixed texts only; the refusal messages are translated each time title_refusal()
    // is asked.
    ui->retranslateUi(this);
}
