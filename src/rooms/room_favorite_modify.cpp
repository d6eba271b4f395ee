/*
 * Builds the naming popup and runs it as a small state machine around m_offer. personnaliser loads
 * the mode, the names and the starting text; each text change then leads to changement, which
 * judges the name and stores in m_offer what a confirmation would do. enregistrer does not judge
 * again: it turns m_offer into one signal, or none, and closes. The formatting menu feeds its text
 * back through the same field, so it passes the same check. The caller must fill both name lists
 * before personnaliser, since the check and the reported row rely on them.
 */
#include "rooms/room_favorite_modify.h"

#include "foundation/widgets/formatting.h"
#include "foundation/main_datas_folders.h"
#include "foundation/widgets/tools_look.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStringListModel>
#include <QStyle>

namespace {

// The right border is left out because format_bt joins the field there. changement swaps this
// style with the warning one, which draws all four sides in orange.
const QString field_normal_style = QStringLiteral(
    "QLineEdit{padding-left: 5px; border: 1px solid #8f8f91;border-right-width: 0px; border-top-left-radius:5px; "
    "border-bottom-left-radius: 5px; }");
const QString field_warning_style = QStringLiteral(
    "QLineEdit{padding-left: 5px; border: 2px solid orange;border-top-left-radius:5px; "
    "border-bottom-left-radius: 5px; }");
const QString gradient_normal = QStringLiteral(
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #BAD0E7)");
const QString gradient_hover = QStringLiteral(
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC)");
const QString gradient_pressed = QStringLiteral(
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8)");

const QString error_image = QStringLiteral(":/Images/error.png");
const QString valid_image = QStringLiteral(":/Images/valid.svg");

// Gives tr the context WidgetRoomFavoriteModify, under which the verdicts and the button labels
// set by changement are looked up. The texts of retranslateUi use the context RoomFavoriteModify
// instead, so a translation has to be entered under the right one.
struct WidgetRoomFavoriteModifyTr {
    Q_DECLARE_TR_FUNCTIONS(WidgetRoomFavoriteModify)
};

}  // namespace

// Lays out two rows: the field with its two square buttons, joined without spacing so that they
// look like one control, and below them ok and quit, pushed to the right by an expanding spacer.
// The widgets get the popup as parent, which therefore deletes them.
void Ui_RoomFavoriteModify::setupUi(QWidget* RoomFavoriteModify)
{
    RoomFavoriteModify->setObjectName(QStringLiteral("RoomFavoriteModify"));
    RoomFavoriteModify->setWindowModality(Qt::ApplicationModal);
    RoomFavoriteModify->resize(300, 82);
    RoomFavoriteModify->setMaximumSize(300, 82);
    RoomFavoriteModify->setWindowIcon(get_icon(QStringLiteral(":/Images/tqe.svg")));
    // The selector goes by object name, so it must match the name set above; it keeps the white
    // background from being applied to the child widgets.
    RoomFavoriteModify->setStyleSheet(QStringLiteral("QWidget#RoomFavoriteModify {background-color: #FFFFFF; }"));

    gridLayout = new QGridLayout(RoomFavoriteModify);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    const int top = RoomFavoriteModify->style()->pixelMetric(QStyle::PM_LayoutTopMargin);
    gridLayout->setContentsMargins(0, top, 0, 0);
    gridLayout->setVerticalSpacing(15);

    title_layer_1 = new QHBoxLayout();
    title_layer_1->setObjectName(QStringLiteral("title_layer_1"));
    title_layer_1->setSpacing(0);
    favorite_name = new QLineEdit(RoomFavoriteModify);
    favorite_name->setObjectName(QStringLiteral("favorite_name"));
    favorite_name->setFixedHeight(30);
    favorite_name->setFont(QFont(look_font_family, 10));
    // The limit also cuts a text set by code, so a starting name or a formatted text of 30
    // characters shows its first 27. The old name reported by a rename comes from valeur_actuelle,
    // not from the field, and stays whole.
    favorite_name->setMaxLength(27);
    favorite_name->setStyleSheet(QStringLiteral(
        "QLineEdit{padding-left: 5px; border: 1px solid #8f8f91; border-right-width: 0px; "
        "border-top-left-radius:5px; border-bottom-left-radius: 5px; }"));
    title_layer_1->addWidget(favorite_name);

    format_bt = new QPushButton(RoomFavoriteModify);
    format_bt->setObjectName(QStringLiteral("format_bt"));
    format_bt->setFixedSize(30, 30);
    format_bt->setFlat(true);
    format_bt->setFont(QFont(look_font_family, 10));
    format_bt->setIcon(get_icon(QStringLiteral(":/Images/format.png")));
    format_bt->setIconSize(QSize(16, 16));
    // Hover and press trade one pixel of left padding for one pixel of left border: 0 + 1 at rest,
    // 1 + 0 under the mouse. The sum stays 1, so the icon does not shift.
    format_bt->setStyleSheet(
        QStringLiteral("QPushButton{background-color: #FFFFFF; border: 1px solid #8f8f91; border-left-width: 0px; "
                       "border-right-width: 0px; padding-left: 1px; padding-right: 1px; }"
                       "QPushButton:hover{border-left-width: 1px; padding-left: 0px; background-color: %1; }"
                       "QPushButton:pressed{border-left-width: 1px; padding-left: 0px; background-color: %2; }")
            .arg(gradient_hover, gradient_pressed));
    title_layer_1->addWidget(format_bt);

    verification = new QPushButton(RoomFavoriteModify);
    verification->setObjectName(QStringLiteral("verification"));
    verification->setFixedSize(30, 30);
    verification->setIcon(get_icon(valid_image));
    verification->setIconSize(QSize(20, 20));
    verification->setStyleSheet(QStringLiteral("QPushButton{border: 1px solid #8f8f91; border-top-right-radius: 5px; "
                                               "border-bottom-right-radius: 5px; background-color: %1; }"
                                               "QPushButton:hover{background-color: %2; }"
                                               "QPushButton:pressed{background-color: %3; }")
                                    .arg(gradient_normal, gradient_hover, gradient_pressed));
    title_layer_1->addWidget(verification);
    gridLayout->addLayout(title_layer_1, 0, 0);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const QString bar_style = QStringLiteral("QPushButton{border: 1px solid #8f8f91; border-radius: 5px; "
                                             "padding-left: 10px; padding-right: 10px; background-color: %1; }"
                                             "QPushButton:hover{background-color: %2; }"
                                             "QPushButton:pressed{background-color: %3; }"
                                             "QPushButton:disabled{color: #8f8f91; }")
                                  .arg(gradient_normal, gradient_hover, gradient_pressed);
    ok = new QPushButton(RoomFavoriteModify);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setMinimumWidth(100);
    ok->setMaximumHeight(24);
    ok->setFont(QFont(look_font_family, 9));
    ok->setStyleSheet(bar_style);
    horizontalLayout->addWidget(ok);
    quit = new QPushButton(RoomFavoriteModify);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setMinimumSize(100, 24);
    quit->setFont(QFont(look_font_family, 9));
    quit->setStyleSheet(bar_style);
    horizontalLayout->addWidget(quit);
    gridLayout->addLayout(horizontalLayout, 1, 0);

    // The label given to ok here lasts only until changement accepts a name and writes its own
    // label.
    retranslateUi(RoomFavoriteModify);
}

void Ui_RoomFavoriteModify::retranslateUi(QWidget* RoomFavoriteModify)
{
    RoomFavoriteModify->setWindowTitle(QCoreApplication::translate("RoomFavoriteModify", "Définir nom du favoris"));
    ok->setText(QCoreApplication::translate("RoomFavoriteModify", "Valider"));
    quit->setText(QCoreApplication::translate("RoomFavoriteModify", "Annuler"));
}

// The signals are connected after setupUi, so building the form starts no check; the first one
// comes from personnaliser, once the mode and the lists are known.
WidgetRoomFavoriteModify::WidgetRoomFavoriteModify() : QWidget(nullptr), ui(new Ui_RoomFavoriteModify)
{
    setWindowFlags(Qt::Popup);
    ui->setupUi(this);
    widget_options = new Formatting(this);
    // Owned by the popup: a line edit deletes a completer of its own when it
    // is taken away, and the rename mode takes it away.
    m_names = new QStringListModel(this);
    // The completer reads m_names, which personnaliser refills at each opening, so one completer
    // serves for the whole life of the popup.
    m_completer = new QCompleter(m_names, this);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    ui->favorite_name->setCompleter(m_completer);

    connect(ui->favorite_name, &QLineEdit::textChanged, this, &WidgetRoomFavoriteModify::changement);
    connect(ui->format_bt, &QPushButton::clicked, this, &WidgetRoomFavoriteModify::options_afficher);
    connect(widget_options, &Formatting::save_modif_formatage, this, &WidgetRoomFavoriteModify::options_retour_datas);
    connect(ui->ok, &QPushButton::clicked, this, &WidgetRoomFavoriteModify::enregistrer);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
}

WidgetRoomFavoriteModify::~WidgetRoomFavoriteModify()
{
    // Frees only the struct of pointers; the widgets it points to are children of the popup and go
    // with it.
    delete ui;
}

// The mode must be set before the text, because setText can run changement at once and that reads
// the mode.
void WidgetRoomFavoriteModify::personnaliser(const QString& new_mode)
{
    mode = new_mode;
    m_names->setStringList(liste_favoris);
    ui->favorite_name->setCompleter(mode == QLatin1String("creation") ? m_completer : nullptr);
    // Read before setText: afterwards the comparison could no longer tell whether textChanged had
    // fired. Without the extra check, reopening on the same name would show a verdict made with
    // the earlier mode and lists.
    const bool same = ui->favorite_name->text() == valeur_actuelle;
    ui->favorite_name->setText(valeur_actuelle);
    if (same)
        changement();  // no change signal for the same text: check it all the same
    ui->favorite_name->setFocus();
    show();
}

// The tests run from empty to forbidden character to known name, and the first that applies
// decides. Blanks around the name do not count and neither does case: " bureau " meets "BUREAU" in
// the upper-case list.
void WidgetRoomFavoriteModify::changement()
{
    const QString candidate = ui->favorite_name->text().trimmed();
    const bool creation = mode == QLatin1String("creation");
    QString image = error_image;
    QString verdict;
    bool accepted = false;
    // Cleared first, so that a refused name cannot leave the offer of the previous text in force.
    m_offer = Offer::none;
    if (candidate.isEmpty()) {
        verdict = WidgetRoomFavoriteModifyTr::tr("Impossible de laisser ce titre sans texte.");
    } else if (candidate.contains(QLatin1Char('|'))) {
        verdict = WidgetRoomFavoriteModifyTr::tr("Le caractère ' | ' est interdit, désolé !");
    } else if (liste_favoris_upper.contains(candidate.toUpper())) {
        // Only the creation mode turns a known name into an update. The icon remains error_image
        // as a caution although ok is enabled; in a rename the offer stays none.
        if (creation) {
            verdict = WidgetRoomFavoriteModifyTr::tr("Ce titre existe déjà, ses paramètres seront mis à jour!");
            accepted = true;
            m_offer = Offer::update;
            ui->ok->setText(WidgetRoomFavoriteModifyTr::tr("Mettre à jour"));
        } else {
            verdict = WidgetRoomFavoriteModifyTr::tr("Ce titre est déjà utilisé.");
        }
    } else {
        image = valid_image;
        verdict = WidgetRoomFavoriteModifyTr::tr("C'est tout bon!");
        accepted = true;
        m_offer = creation ? Offer::creation : Offer::rename;
        ui->ok->setText(creation ? WidgetRoomFavoriteModifyTr::tr("Création") : WidgetRoomFavoriteModifyTr::tr("Renommer"));
    }
    ui->verification->setIcon(get_icon(image));
    ui->verification->setToolTip(verdict);
    ui->ok->setEnabled(accepted);
    ui->favorite_name->setStyleSheet(accepted ? field_normal_style : field_warning_style);
}

void WidgetRoomFavoriteModify::enregistrer()
{
    // The signals carry the text untrimmed, while the check looked at the trimmed one.
    const QString name = ui->favorite_name->text();
    switch (m_offer) {
    case Offer::rename:
        emit modif_termine(valeur_actuelle, name);
        break;
    case Offer::update:
        // The same trimming and upper-casing as in changement, so the name that led to the update
        // is found again. With the list "", "BUREAU", "LABO", typing "labo" gives 2, the row in
        // the dialog's list because the blank entry is counted.
        emit creation_termine(name, liste_favoris_upper.indexOf(name.trimmed().toUpper()));
        break;
    case Offer::creation:
        emit creation_termine(name, -1);
        break;
    case Offer::none:
        break;
    }
    close();
}

void WidgetRoomFavoriteModify::options_afficher()
{
    // Returns nothing here: the chosen text arrives later through save_modif_formatage, in
    // options_retour_datas.
    widget_options->formatting_show(ui->format_bt, QString(), ui->favorite_name->text(), false, false);
}

void WidgetRoomFavoriteModify::options_retour_datas(const QString& text)
{
    // As in personnaliser, an unchanged text sends no textChanged, so the check is called by hand.
    const bool same = ui->favorite_name->text() == text;
    ui->favorite_name->setText(text);
    if (same)
        changement();
}
