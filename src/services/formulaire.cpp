/*
 * Collects a support request in a window and hands it to a mail program, or puts it on the
 * clipboard when the user chose that or the composer failed. Ui_Formulaire creates the widgets;
 * the Formulaire constructor then attaches the attachment model, loads the stored values and
 * connects the signals, in that order. envoyer checks the fields, builds the subject and the HTML
 * body, checks body and attachments, then takes one of three routes by the checked radio button.
 * The two composer routes write the body into a private folder, start a program and watch its
 * exit, and their failures end in composer_fallback. m_stored carries the store's values and the
 * choices saved since, while session_choices stands in across the forms of one run.
 */
#include "formulaire.h"

#include "foundation/input_bounds.h"
#include "foundation/main_datas.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/tools_files.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "services_process.h"
#include "support_mail.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Serves twice in thunderbird_path: as the name looked up on the search path, and as the bare
// command returned when the lookup finds nothing.
const QString thunderbird_default = QStringLiteral("thunderbird");

void log_form(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("formulaire"), QStringLiteral("Formulaire"), where, text});
}

// The form's own store, found at each use so that it follows the user's folders.
QString store_path()
{
    return platform::settings_store_path(QStringLiteral("Tectora"), QStringLiteral("Settings"));
}

// The choices stored in this run of the program, which stand for the store
// when it cannot be read (a link or a special file in its place).
QVariantMap& session_choices()
{
    static QVariantMap choices;
    return choices;
}

// Tells the user, once for a form, that the store is not used and why.
void store_refused(const QString& path, const QString& reason, bool* told)
{
    log_form(QStringLiteral("store"), QStringLiteral("error : not used : ") + path + QStringLiteral(" : ") + reason);
    if (*told)
        return;
    *told = true;
    MessageOptions options;
    options.icone_avertissement = true;
    options.details = path + QStringLiteral(" : ") + reason;
    afficher_message(QStringLiteral("Choix du formulaire"),
                     QStringLiteral("Vos choix ne sont ni relus ni enregistrés dans %1 : ce fichier est laissé tel "
                                    "quel. Le formulaire les garde jusqu'à sa fermeture.")
                         .arg(path),
                     options);
}

// A bare declaration list without a selector. Each user wraps it in its own type selector and adds
// its own padding or colour before the closing brace.
const QString line_style = QStringLiteral("border: 1px solid #8f8f91; border-radius: 5px;");

// Heading of one block of the form. It does not carry the field_label property, which keeps it out
// of the common label width computed in setupUi.
QLabel* section(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    QFont font(look_font_family, 10);
    font.setBold(true);
    label->setFont(font);
    label->setMinimumHeight(30);
    label->setStyleSheet(QStringLiteral("QLabel{") + line_style
                         + QStringLiteral(" background-color: #DBE4EE; padding-left: 5px;}"));
    return label;
}

// Adds one label and edit pair to the column and returns the edit, the only part the form needs
// later. Label and edit are children of parent, which is what lets setupUi find the labels again
// from body.
QLineEdit* field_row(QWidget* parent, QVBoxLayout* column, const QString& label_text, const char* name,
                     const QString& tooltip, const QString& placeholder)
{
    auto* row = new QHBoxLayout();
    auto* label = new QLabel(label_text, parent);
    // Marks the label for the width pass in setupUi. A row label without this property would keep
    // its own width and its edit would no longer line up with the others.
    label->setProperty("field_label", true);
    label->setMinimumWidth(150);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setToolTip(tooltip);
    edit->setPlaceholderText(placeholder);
    edit->setMinimumHeight(24);
    edit->setStyleSheet(QStringLiteral("QLineEdit{") + line_style + QStringLiteral(" padding-left: 3px;}"));
    row->addWidget(label);
    // The stretch of 1 gives the spare width of the row to the edit, while the label stays at its
    // own width.
    row->addWidget(edit, 1);
    column->addLayout(row);
    return edit;
}

QPushButton* icon_button(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    button->setFixedSize(30, 30);
    button->setIcon(QIcon(QStringLiteral(":/Images/") + QLatin1String(icon)));
    button->setIconSize(QSize(24, 24));
    button->setStyleSheet(QStringLiteral("QPushButton{border: none; background: transparent;}"
                                         "QPushButton:hover{background-color: #DBE4EE; border-radius: 5px;}"));
    return button;
}

}  // namespace

// Builds the widget tree without connecting anything or reading the store. The content sits in
// body with side margins of 20, while the bottom bar is added straight to the outer layout, whose
// side margins are 0, so its colour runs from edge to edge.
void Ui_Formulaire::setupUi(QMainWindow* Formulaire)
{
    Formulaire->setObjectName(QStringLiteral("Formulaire"));
    Formulaire->setWindowTitle(QStringLiteral("Formulaire"));
    Formulaire->resize(600, 800);
    Formulaire->setWindowModality(Qt::ApplicationModal);
    // Lets the window itself receive drags, which then arrive in the dragEnterEvent, dragMoveEvent
    // and dropEvent of Formulaire.
    Formulaire->setAcceptDrops(true);
    Formulaire->setWindowIcon(QIcon(QStringLiteral(":/Images/email.png")));
    Formulaire->setFont(QFont(look_font_family, 10));
    // The background rule names its two widgets by object name, so it does not spread to their
    // children. Renaming centralwidget without changing the selector would lose the white
    // background.
    Formulaire->setStyleSheet(QStringLiteral("QMainWindow#Formulaire, QWidget#centralwidget{background-color: #FFFFFF;}")
                              + button_look_style
                              + QStringLiteral("QComboBox{") + line_style + QStringLiteral(" padding-left: 5px;}"));

    centralwidget = new QWidget(Formulaire);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    auto* outer = new QVBoxLayout(centralwidget);
    outer->setContentsMargins(0, 12, 0, 0);
    outer->setSpacing(12);
    auto* body = new QWidget(centralwidget);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(20, 0, 20, 0);
    column->setSpacing(12);

    column->addWidget(section(body, QStringLiteral("Type de messagerie")));
    auto* modes = new QHBoxLayout();
    // The three buttons exclude each other because they share the parent body: Qt makes radio
    // buttons of one parent exclusive by default. Giving one of them another parent would allow
    // two modes at once.
    bt_outlook = new QRadioButton(QStringLiteral("Outlook"), body);
    bt_thunderbird = new QRadioButton(QStringLiteral("Thunderbird"), body);
    bt_manuel = new QRadioButton(QStringLiteral("Copier le message"), body);
    const struct {
        QRadioButton* button;
        const char* name;
        const char* tooltip;
        const char* icon;
    } radios[] = {{bt_outlook, "bt_outlook", "Envoyer le message avec Outlook", "outlook.png"},
                  {bt_thunderbird, "bt_thunderbird", "Envoyer le message avec Thunderbird", "thunderbird.png"},
                  {bt_manuel, "bt_manuel", "Copier le message dans le presse-papier", "text_copy.svg"}};
    for (const auto& radio : radios) {
        radio.button->setObjectName(QLatin1String(radio.name));
        // The tooltips are read as UTF-8, unlike the object and icon names, which are plain ASCII
        // and go through QLatin1String.
        radio.button->setToolTip(QString::fromUtf8(radio.tooltip));
        radio.button->setIcon(QIcon(QStringLiteral(":/Images/") + QLatin1String(radio.icon)));
        radio.button->setIconSize(QSize(20, 20));
        modes->addWidget(radio.button);
    }
    // One mode is checked from the start, so the code that tests two of the buttons can treat the
    // third as the remaining case.
    bt_outlook->setChecked(true);
    column->addLayout(modes);

    column->addWidget(section(body, QStringLiteral("Informations")));
    email = field_row(body, column, QStringLiteral("E-mail :*"), "email", QStringLiteral("Votre E-mail"),
                      QStringLiteral("Votre E-mail"));
    telephone = field_row(body, column, QStringLiteral("Téléphone :"), "telephone", QStringLiteral("Votre téléphone :"),
                          QStringLiteral("Votre téléphone"));
    entreprise = field_row(body, column, QStringLiteral("Nom de l'entreprise :*"), "entreprise",
                           QStringLiteral("Nom de l'entreprise"), QStringLiteral("Nom de l'entreprise"));
    c410 = field_row(body, column, QStringLiteral("C410 :*"), "c410", QStringLiteral("Le C410 de l'entreprise"),
                     QStringLiteral("Le C410 de l'entreprise"));
    poste = field_row(body, column, QStringLiteral("Numéro de poste :"), "poste",
                      QStringLiteral("Le numéro de votre poste"), QStringLiteral("Le numéro de votre poste"));

    // The labels keep one width, also where the font runs wider than planned.
    int label_width = 150;
    // This list also holds the section headings, since they are labels under body too; the
    // property test in both loops leaves them out. Two passes are needed because the widest label
    // must be known before a width is fixed. If the widest hint is 172, each row label gets 172;
    // if all hints are under 150, each gets 150.
    const QList<QLabel*> labels = body->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->property("field_label").toBool())
            label_width = std::max(label_width, label->sizeHint().width());
    }
    for (QLabel* label : labels) {
        if (label->property("field_label").toBool())
            label->setFixedWidth(label_width);
    }

    column->addWidget(section(body, QStringLiteral("Demande")));
    demande = new QComboBox(body);
    demande->setObjectName(QStringLiteral("demande"));
    demande->setToolTip(QStringLiteral("Choisir le type de demande."));
    demande->setMinimumHeight(24);
    demande->addItems({QStringLiteral("Poser une question"), QStringLiteral("Reporter un bug"),
                       QStringLiteral("Demande d'évolution"), QStringLiteral("Autre")});
    column->addWidget(demande);
    message = new QPlainTextEdit(body);
    message->setObjectName(QStringLiteral("message"));
    message->setMinimumHeight(110);
    message->setToolTip(QStringLiteral("Votre message"));
    message->setPlaceholderText(QStringLiteral("Votre message ..."));
    message->setStyleSheet(QStringLiteral("QPlainTextEdit{") + line_style + QStringLiteral("}"));
    column->addWidget(message, 2);

    column->addWidget(section(body, QStringLiteral("Pièces jointes")));
    auto* attachments = new QHBoxLayout();
    pj = new QListView(body);
    pj->setObjectName(QStringLiteral("pj"));
    pj->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pj->setDragDropMode(QAbstractItemView::DropOnly);
    pj->setAlternatingRowColors(true);
    pj->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pj->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The list takes no keyboard focus, which is why it is missing from the tab order at the end
    // of this method.
    pj->setFocusPolicy(Qt::NoFocus);
    pj->setStyleSheet(QStringLiteral("QListView{") + line_style + QStringLiteral("}"));
    auto* tools = new QVBoxLayout();
    bt_ajouter = icon_button(body, "bt_ajouter", "add.svg");
    bt_supprimer = icon_button(body, "bt_supprimer", "delete.svg");
    // Disabled because the list starts empty and nothing is selected; gestion_bouton_supprimer
    // decides from then on.
    bt_supprimer->setEnabled(false);
    bt_selectionner = icon_button(body, "bt_selectionner", "select_all.svg");
    bt_selectionner->setToolTip(QStringLiteral("Sélectionner toutes les pièces jointes"));
    bt_selectionner->setEnabled(false);
    tools->addWidget(bt_ajouter);
    tools->addWidget(bt_supprimer);
    tools->addWidget(bt_selectionner);
    tools->addStretch(1);
    attachments->addWidget(pj, 1);
    attachments->addLayout(tools);
    column->addLayout(attachments, 1);
    outer->addWidget(body, 1);

    fond = new QWidget(centralwidget);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(40);
    // Has this plain QWidget paint the background that its style sheet gives.
    fond->setAttribute(Qt::WA_StyledBackground, true);
    fond->setStyleSheet(QStringLiteral("QWidget#fond{background-color: #DBE4EE;}"));
    auto* bar = new QHBoxLayout(fond);
    bar->setContentsMargins(20, 0, 20, 0);
    demande_titre = new QLabel(QStringLiteral("* = Informations obligatoires"), fond);
    demande_titre->setObjectName(QStringLiteral("demande_titre"));
    QFont bold(look_font_family, 10);
    bold.setBold(true);
    demande_titre->setFont(bold);
    bt_envoyer = new QPushButton(QStringLiteral("Créer le message"), fond);
    bt_envoyer->setObjectName(QStringLiteral("bt_envoyer"));
    bt_envoyer->setMinimumWidth(140);
    bt_envoyer->setMinimumHeight(24);
    // A shortcut does not fire on a disabled button, so Ctrl+S is held back by the same rule as
    // the click, set in gestion_bouton_envoyer.
    bt_envoyer->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    bt_quitter = new QPushButton(QStringLiteral("Quitter"), fond);
    bt_quitter->setObjectName(QStringLiteral("bt_quitter"));
    bt_quitter->setMinimumWidth(130);
    bt_quitter->setMinimumHeight(24);
    // Escape clicks the button, which closes the window through closeEvent, so leaving this way
    // also saves the choices.
    bt_quitter->setShortcut(QKeySequence(Qt::Key_Escape));
    bar->addWidget(demande_titre);
    bar->addStretch(1);
    bar->addWidget(bt_envoyer);
    bar->addWidget(bt_quitter);
    outer->addWidget(fond);
    Formulaire->setCentralWidget(centralwidget);

    // setTabOrder links two widgets at a time, so the array is walked in overlapping pairs
    // starting at index 1: 15 widgets give 14 calls. The order of the array is the order of the
    // Tab key, and a new input has to be inserted at its place here.
    QWidget* order[] = {bt_outlook, bt_thunderbird, bt_manuel, email, telephone, entreprise, c410, poste,
                        demande, message, bt_ajouter, bt_supprimer, bt_selectionner, bt_envoyer, bt_quitter};
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// The order of the steps matters: the widgets must exist before the model is attached, the model
// before lecture_donnees refreshes the attachment buttons, and both before the connections. The
// window shows itself at the end, so creating the object is enough to open it.
Formulaire::Formulaire() : QMainWindow(nullptr), ui(new Ui_Formulaire)
{
    // The mail programs started by an earlier form have had their messages.
    support_body_folders_clean();
    ui->setupUi(this);
    chemin_defaut.clear();
    // Owned by the form through its parent, so the destructor does not delete it. It has a single
    // column, whose text is the attachment path.
    model_pj = new QStandardItemModel(0, 1, this);
    ui->pj->setModel(model_pj);
    lecture_donnees();

    // clicked comes from the user's action and not from setChecked, so code that checks a button
    // itself must call definition_messagerie afterwards, as lecture_donnees does.
    for (QRadioButton* radio : {ui->bt_outlook, ui->bt_thunderbird, ui->bt_manuel})
        connect(radio, &QRadioButton::clicked, this, [this]() { definition_messagerie(); });
    // Just the required edits are watched; telephone and poste are optional and cannot change
    // whether the message may be created.
    for (QLineEdit* edit : {ui->email, ui->entreprise, ui->c410})
        connect(edit, &QLineEdit::textChanged, this, &Formulaire::gestion_bouton_envoyer);
    connect(ui->message, &QPlainTextEdit::textChanged, this, &Formulaire::gestion_bouton_envoyer);
    connect(ui->bt_ajouter, &QPushButton::clicked, this, &Formulaire::ajouter_fichier);
    connect(ui->bt_supprimer, &QPushButton::clicked, this, &Formulaire::supprimer_fichier);
    connect(ui->bt_selectionner, &QPushButton::clicked, ui->pj, &QListView::selectAll);
    connect(ui->bt_envoyer, &QPushButton::clicked, this, &Formulaire::envoyer);
    connect(ui->bt_quitter, &QPushButton::clicked, this, &QWidget::close);
    // setModel gives the view a new selection model, so this connection has to come after it.
    // Replacing the model later would leave the connection on the old selection model.
    connect(ui->pj->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Formulaire::gestion_bouton_supprimer);
    changer_apparence_selection(ui->pj);
    // On a screen lower than the form, the form fits into it.
    move_window_tool(this, this, false);
    show();
}

Formulaire::~Formulaire()
{
    // Ui_Formulaire is a plain class without a Qt parent, so it is deleted by hand. This frees the
    // holder of the pointers; the widgets belong to the window's object tree and go with it.
    delete ui;
}

// A stored address that is missing or does not pass support_address_valid is replaced by the
// default, so the list holds exactly one address. The value is trimmed before the test, so
// surrounding spaces do not cause the fallback.
QStringList Formulaire::destinataire() const
{
    const QString stored = m_stored.value(QStringLiteral("destinataire")).toString().trimmed();
    return {support_address_valid(stored) ? stored : support_default_address};
}

// Tries the stored path first, then the search path, then the bare name. The result is never
// empty, so a missing program shows up when the composer is prepared or started, where the
// fallback handles it.
QString Formulaire::thunderbird_path() const
{
    const QString stored = m_stored.value(QStringLiteral("thunderbird_path")).toString();
    if (!stored.isEmpty())
        return stored;
    const QString found = QStandardPaths::findExecutable(thunderbird_default);
    return found.isEmpty() ? thunderbird_default : found;
}

// Turns the checked button into the name that is saved under messagerie. The positions in
// liste_messagerie are fixed by this method and lecture_donnees together: 0 for Outlook, 1 for
// Thunderbird, 2 for copying. Reordering the list would change what a stored choice means.
QString Formulaire::mode() const
{
    if (ui->bt_thunderbird->isChecked())
        return liste_messagerie.at(1);
    if (ui->bt_manuel->isChecked())
        return liste_messagerie.at(2);
    return liste_messagerie.at(0);
}

// Fills m_stored first, as destinataire and thunderbird_path read it later without going back to
// the file. It runs before the signals are connected, so the button states are refreshed by
// explicit calls.
void Formulaire::lecture_donnees()
{
    // Read once, and only when a regular file stands there: a pipe is never waited on.
    const QString path = store_path();
    QString why;
    if (platform::read_settings_store(path, settings_max_bytes, &m_stored, &why) == platform::StoreRead::Refused) {
        store_refused(path, why, &m_store_told);
        // Replaces whatever the refused read left with the choices saved earlier in this run,
        // which is an empty map for the first form.
        m_stored = session_choices();
    }
    // A missing or unknown mode name ends in the last branch and selects Outlook.
    const QString stored_mode = m_stored.value(QStringLiteral("messagerie"), liste_messagerie.at(0)).toString();
    if (stored_mode == liste_messagerie.at(1))
        ui->bt_thunderbird->setChecked(true);
    else if (stored_mode == liste_messagerie.at(2))
        ui->bt_manuel->setChecked(true);
    else
        ui->bt_outlook->setChecked(true);
    // Must follow the choice of the radio button, since it reads the checked state to set texts,
    // tooltips and the attachment controls.
    definition_messagerie();
    ui->email->setText(m_stored.value(QStringLiteral("email")).toString());
    ui->telephone->setText(m_stored.value(QStringLiteral("telephone")).toString());
    ui->entreprise->setText(m_stored.value(QStringLiteral("entreprise")).toString());
    ui->c410->setText(m_stored.value(QStringLiteral("c410")).toString());
    ui->poste->setText(m_stored.value(QStringLiteral("poste")).toString());
    // The greeting is not stored or read back. It counts as text, so an untouched message passes
    // the test for an empty one.
    ui->message->setPlainText(QStringLiteral("Bonjour,\n\n\n\nCordialement"));
    gestion_bouton_envoyer();
}

// Adapts the attachment controls and the send button to the checked mode. Copying carries no
// files, so that mode disables the list and its buttons but keeps the rows, which are there again
// when the user returns to a mail program. The result is true in both cases.
bool Formulaire::definition_messagerie()
{
    if (ui->bt_manuel->isChecked()) {
        ui->bt_ajouter->setEnabled(false);
        ui->bt_ajouter->setToolTip(QStringLiteral("Impossible d'ajouter une pièce jointe avec ce type de messagerie"));
        ui->bt_supprimer->setToolTip(
            QStringLiteral("Impossible de supprimer une pièce jointe avec ce type de messagerie"));
        ui->pj->setEnabled(false);
        ui->pj->setToolTip(QString());
        // In Qt, a plain setText resets a button's shortcut from the new text, which would lose
        // the Ctrl+S given in setupUi.
        set_button_text(ui->bt_envoyer, QStringLiteral("  Copier le message"));
        ui->bt_envoyer->setToolTip(QStringLiteral("  Copier le message dans le presse-papier"));
    } else {
        ui->bt_ajouter->setEnabled(true);
        ui->bt_ajouter->setToolTip(QStringLiteral("Ajouter une pièce jointe"));
        ui->bt_supprimer->setToolTip(QStringLiteral("Supprimer une pièce jointe"));
        ui->pj->setEnabled(true);
        ui->pj->setToolTip(QStringLiteral("Glisser / Déposer vos fichiers ici"));
        set_button_text(ui->bt_envoyer, QStringLiteral("  Créer le message"));
        ui->bt_envoyer->setToolTip(ui->bt_thunderbird->isChecked() ? QStringLiteral("Créer le message dans ThunderBird")
                                                                   : QStringLiteral("Créer le message dans Outlook"));
    }
    // These two come last because they combine the mode with the selection and the row count,
    // which the branches above do not look at.
    gestion_bouton_supprimer();
    gestion_selectionner_tous();
    return true;
}

// Applies the same four tests as envoyer, so a field made required has to be added in both places.
// Text made only of spaces counts as empty.
void Formulaire::gestion_bouton_envoyer()
{
    const bool filled = !ui->email->text().trimmed().isEmpty() && !ui->entreprise->text().trimmed().isEmpty()
                        && !ui->c410->text().trimmed().isEmpty()
                        && !ui->message->toPlainText().trimmed().isEmpty();
    ui->bt_envoyer->setEnabled(filled);
}

void Formulaire::gestion_bouton_supprimer()
{
    // The view has no selection model until a model is set, hence the null test before asking for
    // a selection.
    const bool selected = ui->pj->selectionModel() && ui->pj->selectionModel()->hasSelection();
    ui->bt_supprimer->setEnabled(!ui->bt_manuel->isChecked() && selected);
}

void Formulaire::gestion_selectionner_tous()
{
    // Depends on the row count, so each method that adds or removes rows calls this again; no
    // signal of the model is connected for it.
    ui->bt_selectionner->setEnabled(!ui->bt_manuel->isChecked() && model_pj && model_pj->rowCount() > 0);
}

void Formulaire::ajouter_fichier()
{
    // The first entry joins the four extensions, the others offer them one by one. These filters
    // only guide the dialog: ajouter_fichiers tests each path again, as dropped files never pass
    // through here.
    FileFilters filters = {
        {QStringLiteral("Fichier bibliothèque"),
         {QStringLiteral(".xml"), QStringLiteral(".pdf"), QStringLiteral(".png"), QStringLiteral(".jpg")}},
        {QStringLiteral("Fichier xml"), {QStringLiteral(".xml")}},
        {QStringLiteral("Fichier pdf"), {QStringLiteral(".pdf")}},
        {QStringLiteral("Fichier png"), {QStringLiteral(".png")}},
        {QStringLiteral("Fichier jpg"), {QStringLiteral(".jpg")}}};
    const QStringList chosen =
        browser_files_classic(this, QStringLiteral("Choisir une bibliothèque"), filters, chemin_defaut);
    // With nothing chosen, the list and the remembered folder stay as they are.
    if (!chosen.isEmpty())
        ajouter_fichiers(chosen);
}

// Common entry for the file dialog and for drops. Empty paths and refused extensions are skipped
// without a message, and a path already in the list gets a second row.
void Formulaire::ajouter_fichiers(const QStringList& paths)
{
    if (ui->bt_manuel->isChecked())
        return;
    QString last;
    for (const QString& path : paths) {
        if (path.isEmpty() || !support_extension_ok(path))
            continue;
        // The path stays as the system writes it: it is opened again at composition.
        model_pj->appendRow(new QStandardItem(path));
        last = path;
    }
    // The next dialog receives the folder of the last path added: after /home/user/a.pdf this is
    // /home/user/ with its closing slash. When no path was accepted, the folder is cleared.
    chemin_defaut = last.isEmpty() ? QString() : QFileInfo(last).absolutePath() + QLatin1Char('/');
    gestion_bouton_supprimer();
    gestion_selectionner_tous();
}

void Formulaire::supprimer_fichier()
{
    if (model_pj->rowCount() == 0 || !ui->pj->selectionModel())
        return;
    QList<int> rows;
    for (const QModelIndex& index : ui->pj->selectionModel()->selectedRows())
        rows.append(index.row());
    if (rows.isEmpty())
        return;
    // Rows are removed from the highest down, because a removal shifts the rows below it. With
    // rows 1 and 3 selected, removing 1 first would turn row 3 into row 2, and the second call
    // would take the wrong file. Row numbers are copied beforehand, as the selection changes
    // during the removals.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        model_pj->removeRow(row);
    gestion_bouton_supprimer();
    gestion_selectionner_tous();
}

// The model is the only record of the attachments, so the row text is read back as the path.
// Changing what a row displays would change which file is attached.
QStringList Formulaire::attachments() const
{
    QStringList paths;
    for (int row = 0; row < model_pj->rowCount(); ++row)
        paths.append(model_pj->item(row)->text());
    return paths;
}

// Values are taken untrimmed, although the tests for required fields trim them. Both the HTML body
// and the clipboard text are made from this copy.
SupportFields Formulaire::fields() const
{
    SupportFields fields;
    fields.email = ui->email->text();
    fields.telephone = ui->telephone->text();
    fields.entreprise = ui->entreprise->text();
    fields.c410 = ui->c410->text();
    fields.poste = ui->poste->text();
    fields.demande = ui->demande->currentText();
    fields.message = ui->message->toPlainText();
    return fields;
}

// Shows the error first and moves the focus afterwards, to the field to correct. A null focus
// leaves it where it was, for errors that no single field causes.
void Formulaire::envoyer_error(const QString& title, const QString& text, QWidget* focus)
{
    MessageOptions options;
    options.icone_critique = true;
    afficher_message(title, text, options);
    if (focus)
        focus->setFocus();
}

// Stops at the first failed check, before a file is written or a program started. The tests for
// required fields are repeated here because the method is public and can be called without the
// button.
void Formulaire::envoyer()
{
    const QString envoyer_title = QStringLiteral("Envoyer");
    if (ui->email->text().trimmed().isEmpty())
        return envoyer_error(envoyer_title, QStringLiteral("L'email n'a pas été renseigné."), ui->email);
    if (ui->entreprise->text().trimmed().isEmpty())
        return envoyer_error(envoyer_title, QStringLiteral("Le nom de l'entreprise n'a pas été renseigné."),
                             ui->entreprise);
    if (ui->c410->text().trimmed().isEmpty())
        return envoyer_error(envoyer_title, QStringLiteral("Le numéro client c410 n'a pas été renseigné."), ui->c410);
    if (ui->message->toPlainText().trimmed().isEmpty())
        return envoyer_error(envoyer_title, QStringLiteral("Votre message est vide."), ui->message);

    // Files deleted or moved since they were added are left out silently, so the size check and
    // the composer see only paths that exist now.
    QStringList existing;
    for (const QString& path : attachments()) {
        if (QFileInfo::exists(path))
            existing.append(path);
    }
    const QString titre = support_subject(ui->demande->currentText());
    const QString corps = support_html_body(fields());
    // The finished HTML is measured, not the typed message, since markup and the other fields add
    // to its length.
    if (!verification_corps(corps))
        return;
    const QPair<bool, QStringList> pieces = verification_pj(existing);
    if (!pieces.first)
        return;
    const QStringList adresses = destinataire();
    if (ui->bt_outlook->isChecked())
        envoyer_email_outlook(adresses, titre, corps, pieces.second);
    else if (ui->bt_thunderbird->isChecked())
        envoyer_email_thunderbird(adresses, titre, corps, pieces.second);
    else
        copier_email(adresses, titre);
    // Reached on each of the three routes and also when a composer could not be started, because
    // the results of the two mail methods are not used. A refused body or refused attachments
    // return earlier and save nothing here.
    sauvegarder_options();
}

bool Formulaire::verification_corps(const QString& corps)
{
    // The comparison is strict, so a body of exactly support_body_limit is refused. size() counts
    // UTF-16 units, so a character outside the basic plane, such as an emoji, counts as two.
    if (corps.size() < support_body_limit)
        return true;
    envoyer_error(QStringLiteral("Information importante"),
                  QStringLiteral("Le nombre maxi de caractères a été dépassés > 384000"), nullptr);
    return false;
}

QPair<bool, QStringList> Formulaire::verification_pj(const QStringList& paths)
{
    const AttachmentCheck check = support_check_attachments(paths);
    if (!check.valid) {
        envoyer_error(QStringLiteral("Pièce jointe > 20MB"),
                      QStringLiteral("La taille maximum de pièces jointes a été atteinte > 20MB"), nullptr);
        return {false, {}};
    }
    // The paths come from the check's result and not from the argument, so later steps attach what
    // the check returned.
    return {true, check.paths};
}

namespace {

// Opens the details at once, so that the technical reason is visible without a click.
void composer_failed(const QString& title, const QString& error)
{
    MessageOptions options;
    options.icone_critique = true;
    options.details = error;
    options.afficher_details = true;
    afficher_message(title, QStringLiteral("Une erreur est survenue lors de la création de l'email, désolé!"), options);
}

}  // namespace

// Turns an exit code into a sentence for the user, and an empty result tells the caller to do
// nothing. Code 0 gives an empty text, -1 the crash text, 3 from xdg-email the text about a
// missing mail program, and 3 from another program the general text with its code.
QString composer_end_reason(const QString& program, int exit_code)
{
    if (exit_code == 0)
        return QString();
    if (exit_code < 0)
        return QStringLiteral("Le programme de messagerie s'est arrêté brutalement (%1).").arg(program);
    // xdg-email's own code for "no program to open a mailto address".
    if (program == QLatin1String("xdg-email") && exit_code == 3)
        return QStringLiteral("Aucun programme de messagerie n'est configuré sur cet ordinateur (xdg-email : code 3).");
    return QStringLiteral("Le programme de messagerie s'est arrêté sur une erreur (%1 : code %2).")
        .arg(program)
        .arg(exit_code);
}

// Failure can arrive at two moments: at once, when the program does not start, or later through
// ended, when it exits with an error. Both lead to composer_fallback, but only the first makes
// this return false; true means started, not that a message was made.
bool Formulaire::composer_start(const QString& title, const QString& name, const ComposerCall& call,
                                const QString& folder, const QString& clipboard)
{
    QString error;
    const QPointer<Formulaire> form(this);
    // The values are captured by copy because the callback runs after this method has returned,
    // when the references to call, folder and clipboard may no longer be valid. The QPointer
    // becomes null if the form is destroyed first, and the callback then does nothing.
    const auto ended = [form, title, program = call.program, folder, clipboard](int exit_code) {
        // The path is cut to its file name, as composer_end_reason compares it with a bare name:
        // /usr/bin/xdg-email becomes xdg-email.
        const QString reason = composer_end_reason(QFileInfo(program).fileName(), exit_code);
        if (!form || reason.isEmpty())
            return;
        form->composer_fallback(title, reason, folder, clipboard);
    };
    if (start_watched(call.program, call.arguments, this, ended, &error))
        return true;
    composer_fallback(title, name + QStringLiteral(" n'a pas pu être démarré : ") + error, folder, clipboard);
    return false;
}

QString Formulaire::composer_body_file(const QString& title, const QString& body, const QString& clipboard,
                                       QString* folder)
{
    QString error;
    const QString body_file = support_write_body_file(body, folder, &error);
    // No folder is passed to the fallback, as none has been recorded yet. On success the folder
    // enters m_body_folders, without which body_folder_remove would refuse to delete it.
    if (body_file.isEmpty())
        composer_fallback(title, QStringLiteral("Le message n'a pas pu être écrit : ") + error, QString(), clipboard);
    else
        m_body_folders.append(*folder);
    return body_file;
}

// Keeps the user's request from being lost when no composer opens. The error is shown before the
// copy, so the user reads why it failed and then that the text is on the clipboard.
void Formulaire::composer_fallback(const QString& title, const QString& reason, const QString& folder,
                                   const QString& clipboard)
{
    log_form(QStringLiteral("composer_fallback"), QStringLiteral("error : ") + reason);
    body_folder_remove(folder);
    composer_failed(title, reason);
    copier_texte(clipboard);
}

// Prepares the clipboard text, the body file, the command and the start, in that order. After the
// body file is written, each failure passes the folder on so that it is removed.
bool Formulaire::envoyer_email_outlook(const QStringList& adresses, const QString& titre, const QString& corps_email,
                                       const QStringList& fichiers)
{
    const QString title = QStringLiteral("Erreur création Email (Outlook)");
    // Made before the program starts, so that a failure reported minutes later still copies the
    // request as it was sent, even if the fields were edited meanwhile.
    const QString clipboard = support_clipboard_text(adresses, titre, fields());
    QString folder;
    const QString body_file = composer_body_file(title, corps_email, clipboard, &folder);
    // composer_body_file has already told the user and copied the text, so a second fallback here
    // would repeat both dialogs.
    if (body_file.isEmpty())
        return false;
    QString error;
    ComposerCall call;
    // The attachments are prepared with the same private folder as the body, so that folder has to
    // exist before this call.
    if (!xdg_email_call(adresses, titre, body_file, xdg_email_attachments(fichiers, folder), &call, &error)) {
        composer_fallback(title, error, folder, clipboard);
        return false;
    }
    return composer_start(title, QStringLiteral("xdg-email"), call, folder, clipboard);
}

// Follows the same steps as envoyer_email_outlook, with the program taken from thunderbird_path
// and the attachment paths passed on as they are. A change to the failure handling of one method
// usually belongs in the other too.
bool Formulaire::envoyer_email_thunderbird(const QStringList& adresses, const QString& titre,
                                           const QString& corps_email, const QStringList& fichiers)
{
    const QString title = QStringLiteral("Erreur création Email (Thunderbird)");
    const QString clipboard = support_clipboard_text(adresses, titre, fields());
    QString folder;
    const QString body_file = composer_body_file(title, corps_email, clipboard, &folder);
    if (body_file.isEmpty())
        return false;
    QString error;
    ComposerCall call;
    if (!thunderbird_call(thunderbird_path(), adresses, titre, body_file, fichiers, &call, &error)) {
        composer_fallback(title, error, folder, clipboard);
        return false;
    }
    return composer_start(title, QStringLiteral("Thunderbird"), call, folder, clipboard);
}

// Needs neither a body file nor a started program, so there is nothing to watch or to remove
// afterwards.
void Formulaire::copier_email(const QStringList& adresses, const QString& titre)
{
    copier_texte(support_clipboard_text(adresses, titre, fields()));
}

void Formulaire::copier_texte(const QString& text)
{
    copy_to_clipboard(text, false);
    MessageOptions options;
    options.icone_valide = true;
    options.details = text;
    options.afficher_details = true;
    afficher_message(QStringLiteral("Message copié dans presse-papier"),
                     QStringLiteral("Votre message a été copié dans le presse-papier"), options);
}

// Deletes only folders that this form recorded, so an empty or unknown path is ignored. The entry
// is dropped before the deletion is tried, so a second call for the same folder does nothing, and
// a failed deletion is logged but not retried here.
void Formulaire::body_folder_remove(const QString& folder)
{
    if (folder.isEmpty() || !m_body_folders.contains(folder))
        return;
    m_body_folders.removeAll(folder);
    QString error;
    if (!platform::remove_own_tree(folder, &error))
        log_form(QStringLiteral("body_folder_remove"), QStringLiteral("error : not removed : ") + error);
}

// Runs after a send and again on closing, so choices are kept even when no message was made.
void Formulaire::sauvegarder_options()
{
    QVariantMap choices;
    choices.insert(QStringLiteral("messagerie"), mode());
    const QPair<const char*, QLineEdit*> entries[] = {{"email", ui->email},
                                                       {"telephone", ui->telephone},
                                                       {"entreprise", ui->entreprise},
                                                       {"c410", ui->c410},
                                                       {"poste", ui->poste}};
    for (const auto& entry : entries) {
        // An empty edit inserts no key, so the two maps updated below keep the value they had for
        // it.
        if (!entry.second->text().isEmpty())
            choices.insert(QLatin1String(entry.first), entry.second->text());
    }
    // The maps in memory are updated before the write and whatever its result, so the choices last
    // through this run even if the file is refused.
    for (auto it = choices.cbegin(); it != choices.cend(); ++it) {
        session_choices().insert(it.key(), it.value());
        m_stored.insert(it.key(), it.value());
    }
    // Written as a file of the program's own: never through a link, never into a special file.
    const QString path = store_path();
    QString error;
    // Only the choices gathered above are handed over; destinataire and thunderbird_path are
    // settings that the form reads but does not set.
    if (!platform::write_settings_store(path, settings_max_bytes, choices, &error))
        store_refused(path, error, &m_store_told);
}

// Serves both halves of a drag: with ajouter false it only answers whether the data holds a usable
// file, with true it also adds the files. Data without URLs, such as dragged text, is turned down
// at once.
bool Formulaire::verification(const QMimeData* data, bool ajouter)
{
    if (!data || !data->hasUrls())
        return false;
    const QStringList files = support_collect_files(data->urls(), !ajouter);
    if (files.isEmpty())
        return false;
    if (ajouter)
        ajouter_fichiers(files);
    return true;
}

// Closing by the button, by Escape or by the window frame passes through here, which makes it the
// one place for the last save.
void Formulaire::closeEvent(QCloseEvent* event)
{
    sauvegarder_options();
    // The bodies stay: a mail program started a moment ago may not have read
    // its message yet. The next start of the form or of the program removes them.
    event->accept();
}

void Formulaire::dragEnterEvent(QDragEnterEvent* event)
{
    if (verification(event->mimeData(), false))
        event->acceptProposedAction();
    else
        event->ignore();
}

// Accepts without looking at the data again: Qt sends move events only after dragEnterEvent
// accepted the drag, and collecting the files on each mouse move would be repeated work.
void Formulaire::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

// Collects the files anew from the event, since the test in dragEnterEvent kept no result.
void Formulaire::dropEvent(QDropEvent* event)
{
    if (verification(event->mimeData(), true))
        event->acceptProposedAction();
    else
        event->ignore();
}
