/*
 * Carries each pop-up from its opening to its report. The constructor builds the form and writes
 * the codes, personnaliser turns valeur_actuelle into a checked button or a selected line, and
 * closing the window ends in closeEvent. That calls the subclass's enregistrer, which reads the
 * choice back and emits modif_termine, unless fermer has lowered lancer_enregistrement. So a
 * confirm needs no more than close(), and a cancel has to go through fermer.
 */
#include "rooms/room_attribute_popups.h"

#include "foundation/main_datas_languages.h"
#include "foundation/widgets/tools_look.h"
#include "host/tectora_manage.h"
#include "rooms/room_favorites.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

WidgetAttributeCode::WidgetAttributeCode(QWidget* owner) : QWidget(owner)
{
    // Qt closes a window of this type by itself at a click outside it, and that close passes
    // through closeEvent like the others.
    setWindowFlags(Qt::Popup);
}

void WidgetAttributeCode::fermer()
{
    // Lowered before close(), because closeEvent runs inside that call and reads the flag there.
    lancer_enregistrement = false;
    close();
}

void WidgetAttributeCode::closeEvent(QCloseEvent* event)
{
    if (lancer_enregistrement)
        enregistrer();
    // Raised again at each close, so a cancel silences only itself and the next opening can
    // report.
    lancer_enregistrement = true;
    QWidget::closeEvent(event);
}

void WidgetAttributeCode::keyPressEvent(QKeyEvent* event)
{
    // A pop-up closes itself on Esc, which would report: Esc is the cancel
    // here, as is Annuler, and Ctrl+S the confirm, as is Valider, also where
    // the shortcuts of the two buttons do not reach the pop-up.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        fermer();
        return;
    }
    // The modifiers must be Ctrl alone: Ctrl+Shift+S goes on to the base class.
    if (event->key() == Qt::Key_S && event->modifiers() == Qt::ControlModifier) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool WidgetAttributeCode::event(QEvent* event)
{
    // Qt sends this event before it looks for a matching shortcut, and accepting it makes the key
    // arrive as an ordinary key press. The keys tested here must be the ones keyPressEvent
    // handles; one accepted here alone would lose its shortcut and do nothing.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Cancel)
            || (key->key() == Qt::Key_S && key->modifiers() == Qt::ControlModifier)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

// Needs the bar's buttons, so it comes after setupUi.
void WidgetAttributeCode::connect_bar(const Ui_AttributeBar& bar)
{
    connect(bar.bt_valider, &QPushButton::clicked, this, &QWidget::close);
    connect(bar.bt_quitter, &QPushButton::clicked, this, &WidgetAttributeCode::fermer);
}

WidgetAttributePicture::WidgetAttributePicture(QWidget* owner) : WidgetAttributeCode(owner) {}

void WidgetAttributePicture::set_picture(const QString& number, const QString& langue)
{
    // The table is searched in upper case and the file named in lower case: for 231, "FR" gives
    // room_231_fr.png if the table has FR, and room_231_en.png if not.
    const QString code = translation_room.contains(langue.toUpper()) ? langue.toLower() : QStringLiteral("en");
    QPalette look = palette();
    // The pop-up is a window, so Qt fills its background with the Window brush without further
    // settings.
    look.setBrush(QPalette::Window,
                  QBrush(QPixmap(QStringLiteral(":/Images/room_%1_%2.png").arg(number, code))));
    setPalette(look);
}

void WidgetAttributePicture::watch_codes(const Ui_AttributeCodes& form)
{
    // Only the address is kept, so the form must outlive its use here. The call comes after
    // setupUi, which creates the button group.
    m_codes = &form;
    for (QAbstractButton* button : form.buttonGroup->buttons())
        button->installEventFilter(this);
}

bool WidgetAttributePicture::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (event->type() == QEvent::MouseButtonDblClick && m_codes && button
        && m_codes->buttonGroup->buttons().contains(button)) {
        // The button double-clicked is the choice, whatever the first click did.
        button->setChecked(true);
        close();
    }
    // The double click is not held back: the button still receives it.
    return QWidget::eventFilter(watched, event);
}

// The picture pop-ups' personnaliser ends here, so an opening starts with one code checked at
// most. watch_codes must have run before, since it sets m_codes.
void WidgetAttributePicture::check_only(QAbstractButton* button)
{
    // An exclusive group never lets its checked button go: lift the rule to
    // clear what an earlier opening left checked.
    QButtonGroup* group = m_codes->buttonGroup;
    group->setExclusive(false);
    for (QAbstractButton* code : group->buttons())
        code->setChecked(false);
    group->setExclusive(true);
    if (button)
        button->setChecked(true);
}

QAbstractButton* WidgetAttributePicture::checked_code() const
{
    return m_codes ? m_codes->buttonGroup->checkedButton() : nullptr;
}

WidgetAttribute231::WidgetAttribute231(QWidget* widget_piece, const QString& langue)
    : WidgetAttributePicture(widget_piece), ui(new Ui_Attribute231)
{
    ui->setupUi(this);
    set_picture(QStringLiteral("231"), langue);
    watch_codes(*ui);
    connect_bar(*ui);
    // Entry 0 goes on the six room buttons and entry 1 on the other three. value() gives an empty
    // text, not an error, where the list is too short.
    translation_list = room_codes(QStringLiteral("231"), langue);
    for (QPushButton* r : {ui->bt_r_etage_2, ui->bt_r_etage_22, ui->bt_r_etage_11, ui->bt_r_etage_12, ui->bt_r_rdc,
                           ui->bt_r_garage})
        r->setText(translation_list.value(0));
    for (QPushButton* s : {ui->bt_s_balcon, ui->bt_s_loggia, ui->bt_s_ext})
        s->setText(translation_list.value(1));
}

WidgetAttribute231::~WidgetAttribute231()
{
    // The form is no QObject, so Qt does not delete it with the window; its widgets are children
    // of the window and are left to Qt.
    delete ui;
}

void WidgetAttribute231::personnaliser()
{
    QAbstractButton* choice = nullptr;
    // Without the test for empty, an empty value would match the empty string that value() returns
    // for a missing code.
    if (!valeur_actuelle.isEmpty() && valeur_actuelle == translation_list.value(0))
        choice = ui->bt_r_rdc;
    else if (!valeur_actuelle.isEmpty() && valeur_actuelle == translation_list.value(1))
        choice = ui->bt_s_loggia;
    check_only(choice);
}

void WidgetAttribute231::enregistrer()
{
    QAbstractButton* checked = checked_code();
    if (!checked)
        return;
    // Several buttons share a code, so the button is brought back to an entry: bt_s_ext gives
    // entry 1, bt_r_garage entry 0.
    const bool open = checked == ui->bt_s_loggia || checked == ui->bt_s_ext || checked == ui->bt_s_balcon;
    emit modif_termine(translation_list.value(open ? 1 : 0));
}

WidgetAttribute232::WidgetAttribute232(QWidget* parent_current, const TectoraDatas* tectora)
    : WidgetAttributeCode(parent_current), ui(new Ui_Attribute232)
{
    langue = tectora ? tectora->langue : QString();
    ui->setupUi(this);
    // The first click of the pair has already selected the line, so closing is enough to report
    // it.
    connect(ui->list, &QListWidget::doubleClicked, this, &QWidget::close);
    connect_bar(*ui);
    get_look_tableview(ui->list);
    // Only the labels fall back on EN. The codes are looked up without a fallback, so a language
    // that has none shows the list but gets no line selected and no report.
    const QString code = langue.toUpper();
    translation_list = translation_232_combo.contains(code) ? translation_232_combo.value(code)
                                                            : translation_232_combo.value(QStringLiteral("EN"));
    ui->list->clear();
    ui->list->addItems(translation_list);
}

WidgetAttribute232::~WidgetAttribute232()
{
    delete ui;
}

void WidgetAttribute232::personnaliser()
{
    // Labels and codes are matched by position alone: a value equal to the third code selects row
    // 2, whatever its label says. Both tables must keep the same order.
    const QStringList codes = translation_232.value(langue.toUpper());
    const int row = valeur_actuelle.isEmpty() ? -1 : codes.indexOf(valeur_actuelle);
    ui->list->clearSelection();
    if (row >= 0 && row < ui->list->count())
        ui->list->setCurrentRow(row);
    else
        ui->list->setCurrentRow(-1);
}

void WidgetAttribute232::enregistrer()
{
    const QStringList codes = translation_232.value(langue.toUpper());
    // An incomplete set of codes could not be matched with the lines by position, so it reports
    // nothing at all.
    if (codes.size() != translation_232_count)
        return;
    // The selection, not the current row: a list that takes the focus gets a
    // current row of its own, which is no choice of the user's.
    const QList<QListWidgetItem*> selected = ui->list->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = ui->list->row(selected.first());
    if (row < 0 || row >= codes.size())
        return;
    emit modif_termine(codes.at(row));
}

WidgetAttribute233::WidgetAttribute233(QWidget* widget_piece, const QString& langue)
    : WidgetAttributePicture(widget_piece), ui(new Ui_Attribute233)
{
    ui->setupUi(this);
    set_picture(QStringLiteral("233"), langue);
    watch_codes(*ui);
    connect_bar(*ui);
    translation_list = room_codes(QStringLiteral("233"), langue);
    // The order gives each button its entry, and personnaliser repeats the same list to find the
    // button again; change both together.
    const QList<QPushButton*> buttons{ui->bt_sh, ui->bt_sa, ui->bt_se, ui->bt_nh};
    for (int k = 0; k < buttons.size(); ++k)
        buttons.at(k)->setText(translation_list.value(k));
}

WidgetAttribute233::~WidgetAttribute233()
{
    delete ui;
}

void WidgetAttribute233::personnaliser()
{
    const QList<QPushButton*> buttons{ui->bt_sh, ui->bt_sa, ui->bt_se, ui->bt_nh};
    // The search stops at the codes that have a button, so the index found is always valid in
    // `buttons`: entry 2 gives bt_se.
    const int k = valeur_actuelle.isEmpty() ? -1 : translation_list.mid(0, buttons.size()).indexOf(valeur_actuelle);
    check_only(k >= 0 ? buttons.at(k) : nullptr);
}

void WidgetAttribute233::enregistrer()
{
    // The constructor wrote the code on the button as its text, so the text can be reported as it
    // is.
    if (QAbstractButton* checked = checked_code())
        emit modif_termine(checked->text());
}

WidgetAttribute235::WidgetAttribute235(QWidget* widget_piece, const QString& langue)
    : WidgetAttributePicture(widget_piece), ui(new Ui_Attribute235)
{
    ui->setupUi(this);
    set_picture(QStringLiteral("235"), langue);
    watch_codes(*ui);
    connect_bar(*ui);
    translation_list = room_codes(QStringLiteral("235"), langue);
    // Twelve buttons show ten codes: bt_st repeats entry 1 of bt_sit, and bt_sd2 repeats entry 2
    // of bt_sd.
    const QList<QPair<QPushButton*, int>> codes{
        {ui->bt_su, 0},  {ui->bt_sit, 1}, {ui->bt_sd, 2},  {ui->bt_su1, 3}, {ui->bt_su2, 4},  {ui->bt_su3, 5},
        {ui->bt_su4, 6}, {ui->bt_su5, 7}, {ui->bt_su6, 8}, {ui->bt_su7, 9}, {ui->bt_st, 1},  {ui->bt_sd2, 2}};
    for (const auto& code : codes)
        code.first->setText(translation_list.value(code.second));
}

WidgetAttribute235::~WidgetAttribute235()
{
    delete ui;
}

void WidgetAttribute235::personnaliser()
{
    // Position in this list is the entry number, so entry 4 gives bt_su2. bt_st and bt_sd2 are
    // left out because their entries already belong to bt_sit and bt_sd.
    const QList<QPushButton*> buttons{ui->bt_su,  ui->bt_sit, ui->bt_sd,  ui->bt_su1, ui->bt_su2,
                                      ui->bt_su3, ui->bt_su4, ui->bt_su5, ui->bt_su6, ui->bt_su7};
    const int k = valeur_actuelle.isEmpty() ? -1 : translation_list.mid(0, buttons.size()).indexOf(valeur_actuelle);
    check_only(k >= 0 ? buttons.at(k) : nullptr);
}

void WidgetAttribute235::enregistrer()
{
    // Reading the text needs no way back to an entry number, and both buttons of a repeated code
    // report the same.
    if (QAbstractButton* checked = checked_code())
        emit modif_termine(checked->text());
}
