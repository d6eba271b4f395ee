/*
 * Shows the loading splash and asks the modal questions about conflicts, children and the place of
 * a new element. Each question is filled by its prepare method, which first sets the answer to
 * Cancel. The show method then takes the answer from a provider, clicks the focused button when no
 * dialog may appear, or runs the dialog. Callers find the result in reponse after the show method
 * returns, with the "All" values standing for a ticked check box.
 */
#include "foundation/widgets/message.h"

#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/tools_look.h"
#include "platform/log.h"
#include "ui_message_children.h"
#include "ui_message_existing.h"
#include "ui_message_location.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

ConflictAnswerProvider& provider()
{
    // One provider serves all the questions of the process; while it is empty, the automatic
    // answer or the dialog is used.
    static ConflictAnswerProvider p;
    return p;
}

// Conflict buttons: text and icons 10 pixels from the rounded border.
const QString padded_buttons = QStringLiteral("QPushButton{padding-left: 10px; padding-right: 10px;}");

void set_up_question(QDialog* dialog, QWidget* bar)
{
    // Staying on top is the only flag: the frame of an ordinary window.
    dialog->setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    // While the question is open, the other windows of the application take no input.
    dialog->setWindowModality(Qt::ApplicationModal);
    apply_dialog_look(dialog, bar, padded_buttons);
}

// Runs a filled question: through the test provider, the automatic answer
// (the focused button) or the modal dialog. Returns the provider's answer, or
// nothing when the dialog's own buttons set it.
bool answer_without_dialog(QDialog* dialog, QPushButton* focused, QMessageBox::StandardButton* reponse)
{
    // The provider comes before the automatic answer. Its value is stored as it is: no button is
    // clicked and the check box is not consulted. A return of true means the question is settled,
    // false that the caller must run the dialog.
    if (provider()) {
        *reponse = provider()(dialog);
        return true;
    }
    // Without a QApplication no widget can be shown, so this holds even when automatic answers are
    // off. The click runs the button's own slot, which sets the answer as a user's click would.
    if (auto_answer_enabled() || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        focused->click();
        platform::log_line({"tools", dialog->objectName(),
                            "no dialog is shown, answered with the focused button " + focused->objectName()});
        return true;
    }
    return false;
}

// The check box text in the context of each dialog that shows it, for lupdate.
[[maybe_unused]] const char* const apply_all_texts[] = {
    QT_TRANSLATE_NOOP("MessageExisting", "Appliquer aux éléments suivants"),
    QT_TRANSLATE_NOOP("MessageChildren", "Appliquer aux éléments suivants"),
};

// "Apply to the following elements": alone (no count, unticked, disabled), or
// one of several (ticked as asked, count shown, disabled on the last).
void set_up_apply_all(QCheckBox* box, const char* context, bool chk_all, int index, int total,
                      const QString& tooltips)
{
    const QString text = QCoreApplication::translate(context, "Appliquer aux éléments suivants");
    // A single element has nothing after it, so a requested tick is dropped and the answer cannot
    // become an "All" value.
    if (total <= 1) {
        box->setChecked(false);
        box->setEnabled(false);
        box->setText(text);
    } else {
        // For index 2 of 5 the text ends with "(2/5)" and the box can be changed. At 5 of 5 it is
        // disabled but keeps its tick, so the answer is still the "All" value.
        box->setChecked(chk_all);
        box->setEnabled(index != total);
        box->setText(QStringLiteral("%1 (%2/%3)").arg(text).arg(index).arg(total));
    }
    box->setToolTip(tooltips);
}

// The answer buttons side by side while their row fits the screen, else one
// under the other (long answers in some languages): the bar grows to hold them.
void answer_buttons_fit(QDialog* dialog, QWidget* bar, QBoxLayout* row)
{
    constexpr int bar_height = 38;
    constexpr int button_height = 24;
    constexpr int frame_allowance = 16;
    // Goes back to the single row first, because a dialog can be prepared several times and the
    // width measured below must be that of the row.
    row->setDirection(QBoxLayout::LeftToRight);
    bar->setFixedHeight(bar_height);
    // The style, with its button padding, has to be applied before the minimum width is measured.
    dialog->ensurePolished();
    const int room = available_screen_geometry(dialog).width() - frame_allowance;
    if (dialog->layout()->minimumSize().width() <= room)
        return;
    row->setDirection(QBoxLayout::TopToBottom);
    const int buttons = row->count();
    // Four buttons with a spacing of 6 need 4 * 24 + 3 * 6 = 114, plus the 14 pixels the bar has
    // beyond one button: 128. A single button gives the ordinary 38.
    bar->setFixedHeight(buttons * button_height + (buttons - 1) * row->spacing() + bar_height - button_height);
}

struct MessageExistingTr {
    Q_DECLARE_TR_FUNCTIONS(MessageExisting)
};

QString conflict_tooltip(const char* action, const char* result)
{
    // Apart from the calls with a variable text: lupdate would misread the context of the others.
    const QString whole = MessageExistingTr::tr("l'élément et ses enfants");
    const QString others = MessageExistingTr::tr("Les enfants et les attributs non présents dans le presse-papier");
    // The action and the result arrive as source texts marked for translation where they are
    // passed, and are translated here. One arg() call fills all four places, so a "%" in a
    // translation is not taken for a place to fill.
    return QStringLiteral("<p align=\"center\">%1 %2 :<br><br><b>%3</b> <u>%4</u> !</p>")
        .arg(MessageExistingTr::tr(action), whole, others, MessageExistingTr::tr(result));
}

QString type_icon(const QString& type_code)
{
    return QStringLiteral(":/Images/") + type_code.toLower() + QStringLiteral(".png");
}

}  // namespace

void set_conflict_answer_provider(ConflictAnswerProvider p)
{
    // An empty function removes the provider and brings back the ordinary handling.
    provider() = std::move(p);
}

// ---------------------------------------------------------------- splash

LoadingSplash::LoadingSplash() : QSplashScreen(QPixmap(), Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("loading"));
    setWindowModality(Qt::WindowModal);
    QPixmap background(400, 74);
    background.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the pixmap before
        // setPixmap() uses it.
        QPainter painter(&background);
        painter.setPen(QColor(QStringLiteral("#8f8f91")));
        // A one-pixel outline reaches one pixel beyond the given width and height, hence the -1
        // that keeps the right and bottom edges inside.
        painter.drawRect(0, 0, background.width() - 1, background.height() - 1);
    }
    setPixmap(background);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    titre = new QLabel(this);
    titre->setObjectName(QStringLiteral("titre"));
    QFont font(look_font_family, 9);
    font.setBold(true);
    titre->setFont(font);
    titre->setAlignment(Qt::AlignCenter);
    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("progress"));
    // An empty range makes Qt show a busy bar, with no percentage to update.
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setStyleSheet(QStringLiteral("QProgressBar{border: 1px solid #8f8f91; border-radius: 5px;}"
                                           "QProgressBar::chunk{background-color: #BAD0E7;}"));
    layout->addWidget(titre);
    layout->addWidget(progress);
}

void LoadingSplash::launch_show(const QString& text)
{
    titre->setText(text);
    show();
    // An empty splash message repaints at once.
    showMessage(QString());
    setFocus();
}

// ---------------------------------------------------------------- existing

MessageExisting::MessageExisting(QWidget* parent) : QDialog(parent), ui(new Ui_MessageExisting)
{
    ui->setupUi(this);
    set_up_question(this, ui->fond);
    ui->update->setToolTip(conflict_tooltip(QT_TRANSLATE_NOOP("MessageExisting", "Mettre à jour"), QT_TRANSLATE_NOOP("MessageExisting", "ne sont pas supprimés")));
    ui->replace->setToolTip(conflict_tooltip(QT_TRANSLATE_NOOP("MessageExisting", "Remplacer"), QT_TRANSLATE_NOOP("MessageExisting", "sont supprimés")));
    connect(ui->update, &QPushButton::clicked, this, &MessageExisting::update_clicked);
    connect(ui->replace, &QPushButton::clicked, this, &MessageExisting::replace_clicked);
    connect(ui->duplicate, &QPushButton::clicked, this, &MessageExisting::duplicate_clicked);
    connect(ui->quit, &QPushButton::clicked, this, &MessageExisting::quit_clicked);
}

MessageExisting::~MessageExisting()
{
    // Frees only the structure of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

void MessageExisting::prepare_message_existing(const QString& message, const QString& bt_update,
                                               const QString& bt_replace, const QString& bt_duplicate, bool chk_all,
                                               int checkbox_index, int checkbox_total,
                                               const QString& checkbox_tooltips, const QStringList& details,
                                               const QString& default_bouton)
{
    // Cancel stands until a button sets another answer, so leaving with Escape, which reaches no
    // slot here, also reads as Cancel.
    reponse = QMessageBox::Cancel;
    ui->message->setText(message);
    // The leading space keeps the text away from the button's icon.
    ui->update->setText(QLatin1Char(' ') + bt_update);
    ui->replace->setText(QLatin1Char(' ') + bt_replace);
    ui->duplicate->setText(QLatin1Char(' ') + bt_duplicate);
    set_up_apply_all(ui->chk_all, "MessageExisting", chk_all, checkbox_index, checkbox_total, checkbox_tooltips);
    ui->details->setText(details.join(QLatin1Char('\n')));
    // Any other name, an empty one included, selects the replace button.
    QPushButton* focused = default_bouton == QLatin1String("bt_maj")         ? ui->update
                           : default_bouton == QLatin1String("bt_dupliquer") ? ui->duplicate
                                                                              : ui->replace;
    // Exactly one button ends up as the default, even if an earlier call had chosen another.
    // show_message_existing() relies on it to find the button again.
    for (QPushButton* button : {ui->update, ui->replace, ui->duplicate, ui->quit})
        button->setDefault(button == focused);
    focused->setFocus();
    ui->duplicate->setIcon(get_icon(paste_icon));
    // Comes after the texts and the icon, since they decide whether the buttons fit side by side.
    answer_buttons_fit(this, ui->fond, ui->fond_layout);
}

void MessageExisting::show_message_existing(const QString& message, const QString& bt_update,
                                            const QString& bt_replace, const QString& bt_duplicate, bool chk_all,
                                            int checkbox_index, int checkbox_total, const QString& checkbox_tooltips,
                                            const QStringList& details, const QString& default_bouton)
{
    prepare_message_existing(message, bt_update, bt_replace, bt_duplicate, chk_all, checkbox_index, checkbox_total,
                             checkbox_tooltips, details, default_bouton);
    // Reads the choice back from the default mark that the prepare method has just set.
    QPushButton* focused = ui->update->isDefault() ? ui->update : ui->duplicate->isDefault() ? ui->duplicate
                                                                                                : ui->replace;
    if (!answer_without_dialog(this, focused, &reponse))
        exec();
}

void MessageExisting::answer(QMessageBox::StandardButton one, QMessageBox::StandardButton all)
{
    // The answer is stored before accept() ends the dialog, so it is ready when exec() returns to
    // the caller.
    reponse = ui->chk_all->isChecked() ? all : one;
    accept();
}

// The three choices use standard button values as codes: Yes for update, Save for replace and No
// for duplicate, each with its "All" form.
void MessageExisting::update_clicked()
{
    answer(QMessageBox::Yes, QMessageBox::YesAll);
}

void MessageExisting::replace_clicked()
{
    answer(QMessageBox::Save, QMessageBox::SaveAll);
}

void MessageExisting::duplicate_clicked()
{
    answer(QMessageBox::No, QMessageBox::NoAll);
}

void MessageExisting::quit_clicked()
{
    // Giving up ignores the check box: there is no "All" form of Cancel.
    reponse = QMessageBox::Cancel;
    reject();
}

void MessageExisting::closeEvent(QCloseEvent* event)
{
    // The window's close button runs none of the slots above, so the answer is put back to Cancel
    // here. After accept() the result is Accepted and the chosen answer stays.
    if (result() != QDialog::Accepted)
        reponse = QMessageBox::Cancel;
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------- children

MessageChildren::MessageChildren(QWidget* parent) : QDialog(parent), ui(new Ui_MessageChildren)
{
    ui->setupUi(this);
    set_up_question(this, ui->fond);
    connect(ui->ok, &QPushButton::clicked, this, &MessageChildren::yes_clicked);
    connect(ui->no, &QPushButton::clicked, this, &MessageChildren::no_clicked);
    connect(ui->quit, &QPushButton::clicked, this, &MessageChildren::quit_clicked);
}

MessageChildren::~MessageChildren()
{
    delete ui;
}

void MessageChildren::prepare_message_children(const QString& message, const QString& bt_ok, const QString& bt_no,
                                               bool chk_all, int checkbox_index, int checkbox_total,
                                               const QString& checkbox_tooltips, const QStringList& details,
                                               const QString& default_bouton)
{
    // As in the other questions, Cancel holds until a button is pressed.
    reponse = QMessageBox::Cancel;
    ui->message->setText(message);
    ui->ok->setText(bt_ok);
    ui->no->setText(bt_no);
    set_up_apply_all(ui->chk_all, "MessageChildren", chk_all, checkbox_index, checkbox_total, checkbox_tooltips);
    ui->details->setText(details.join(QLatin1Char('\n')));
    // Only the exact name "ok" selects that button; anything else falls to the "no" button.
    QPushButton* focused = default_bouton == QLatin1String("ok") ? ui->ok : ui->no;
    for (QPushButton* button : {ui->ok, ui->no, ui->quit})
        button->setDefault(button == focused);
    focused->setFocus();    answer_buttons_fit(this, ui->fond, ui->fond_layout);
}

void MessageChildren::show_message_children(const QString& message, const QString& bt_ok, const QString& bt_no,
                                            bool chk_all, int checkbox_index, int checkbox_total,
                                            const QString& checkbox_tooltips, const QStringList& details,
                                            const QString& default_bouton)
{
    prepare_message_children(message, bt_ok, bt_no, chk_all, checkbox_index, checkbox_total, checkbox_tooltips,
                             details, default_bouton);
    // One of these two buttons has just been made the default, so testing the first is enough.
    if (!answer_without_dialog(this, ui->ok->isDefault() ? ui->ok : ui->no, &reponse))
        exec();
}

void MessageChildren::answer(QMessageBox::StandardButton one, QMessageBox::StandardButton all)
{
    // The same rule as in MessageExisting: the tick turns Yes into YesAll and No into NoAll.
    reponse = ui->chk_all->isChecked() ? all : one;
    accept();
}

void MessageChildren::yes_clicked()
{
    answer(QMessageBox::Yes, QMessageBox::YesAll);
}

void MessageChildren::no_clicked()
{
    answer(QMessageBox::No, QMessageBox::NoAll);
}

void MessageChildren::quit_clicked()
{
    reponse = QMessageBox::Cancel;
    reject();
}

void MessageChildren::closeEvent(QCloseEvent* event)
{
    // Keeps an accepted answer and turns any other way of closing into Cancel.
    if (result() != QDialog::Accepted)
        reponse = QMessageBox::Cancel;
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------- location

MessageLocation::MessageLocation(QWidget* parent) : QDialog(parent), ui(new Ui_MessageLocation)
{
    ui->setupUi(this);
    set_up_question(this, ui->fond);
    connect(ui->ok, &QPushButton::clicked, this, &MessageLocation::ok_clicked);
    // Needs no slot of its own: the Cancel set by the prepare method is still in place.
    connect(ui->quit, &QPushButton::clicked, this, &QDialog::reject);
    // A double click on a row does the same as the OK button, using the tree's current row.
    connect(ui->tree, &QTreeWidget::itemDoubleClicked, this, &MessageLocation::ok_clicked);
    changer_apparence_selection(ui->tree);
}

MessageLocation::~MessageLocation()
{
    delete ui;
}

struct MessageLocationTr {
    Q_DECLARE_TR_FUNCTIONS(MessageLocation)
};

// Builds a small picture of the two possible places. With parent 'A' and child 'B', the tree shows
// A, under it B, under B the row that adds inside B, and after B a row that adds to A. The two
// existing elements are context in plain italics and cannot be selected; the two places to choose
// are in bold italics.
void MessageLocation::prepare_message_location(const QString& message, const QString& parent_text,
                                               const QString& parent_type, const QString& child_text,
                                               const QString& child_type)
{
    const auto quoted = [](const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); };
    reponse = QMessageBox::Cancel;
    parent_txt = parent_text;
    child_txt = child_text;
    ui->message->setText(message);
    // Deletes the rows of an earlier question; the items created below belong to the tree through
    // their parents.
    ui->tree->clear();

    QFont context_font = ui->tree->font();
    context_font.setItalic(true);
    QFont choice_font = context_font;
    choice_font.setBold(true);
    const Qt::ItemFlags context_flags = Qt::ItemIsEnabled;
    const Qt::ItemFlags choice_flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;

    auto* top = new QTreeWidgetItem(ui->tree, {parent_text});
    top->setIcon(0, get_icon(type_icon(parent_type)));
    top->setFont(0, context_font);
    top->setFlags(context_flags);

    auto* selected = new QTreeWidgetItem(top, {child_text});
    selected->setIcon(0, get_icon(type_icon(child_type)));
    selected->setFont(0, context_font);
    selected->setFlags(context_flags);

    auto* as_child = new QTreeWidgetItem(
        selected, {MessageLocationTr::tr("Ajouter dans") + QLatin1Char(' ') + quoted(child_text) + QStringLiteral(" (") + MessageLocationTr::tr("Enfant") +
                   QLatin1Char(')')});
    as_child->setToolTip(0, MessageLocationTr::tr("Sera enfant de") + QLatin1Char(' ') + quoted(child_text) + QStringLiteral(" --> ") +
                                MessageLocationTr::tr("Ajouter comme 1er enfant"));

    auto* as_sibling = new QTreeWidgetItem(
        top, {MessageLocationTr::tr("Ajouter dans") + QLatin1Char(' ') + quoted(parent_text) + QStringLiteral(" (") + MessageLocationTr::tr("Frère") +
              QLatin1Char(')')});
    as_sibling->setToolTip(0, MessageLocationTr::tr("Sera frère de") + QLatin1Char(' ') + quoted(parent_text) + QStringLiteral(" --> ") +
                                  MessageLocationTr::tr("Ajouter après") + QLatin1Char(' ') + quoted(child_text));

    // The answer goes with the row, not with its texts, which hold the item names.
    as_child->setData(0, Qt::UserRole, true);
    // Only the child row carries the mark set above; the sibling row has no such data, which
    // ok_clicked() reads as false.
    for (QTreeWidgetItem* choice : {as_child, as_sibling}) {
        choice->setIcon(0, get_icon(add_icon));
        choice->setFont(0, choice_font);
        choice->setFlags(choice_flags);
    }
    ui->tree->expandAll();
    // The child row is chosen beforehand, so pressing Enter at once, or an automatic answer, gives
    // Yes.
    ui->tree->setCurrentItem(as_child);
    ui->ok->setDefault(true);
    // The focus is on the tree, so the arrow keys move between the places while Enter still
    // reaches the default button.
    ui->tree->setFocus();
}

void MessageLocation::show_message_location(const QString& message, const QString& parent_text,
                                            const QString& parent_type, const QString& child_text,
                                            const QString& child_type)
{
    prepare_message_location(message, parent_text, parent_type, child_text, child_type);
    if (!answer_without_dialog(this, ui->ok, &reponse))
        exec();
}

void MessageLocation::ok_clicked()
{
    QTreeWidgetItem* current = ui->tree->currentItem();
    // With no current row there is nothing to answer, and the dialog stays open.
    if (!current)
        return;
    // Yes means as a child of the selected element, No as its sibling. The mark is read because
    // element names could make the two row texts alike.
    reponse = current->data(0, Qt::UserRole).toBool() ? QMessageBox::Yes : QMessageBox::No;
    accept();
}
