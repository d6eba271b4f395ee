/*
 * Shows a message as an application-modal dialog and hands back the button pressed and the state
 * of the check box. install_message_dialog registers a presenter that builds one dialog per
 * message. show_message has prepare_message reset the state and fill in the icon, buttons, check
 * box and details, then blocks in exec until a button slot, through answer, records the result and
 * accepts. The height is settled by fit_message, which measures the rows as they stand, so it has
 * to run after they are filled and again each time the details are folded or unfolded.
 */
#include "foundation/widgets/widget_message.h"

#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/widgets/tools_look.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/services.h"
#include "ui_message.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace {

// Height kept free above a dialog for the window's title bar and frame.
constexpr int window_title_room = 40;

}  // namespace

void install_message_dialog()
{
    set_default_message_presenter(
        [](const QString& titre, const QString& message, const MessageOptions& options, bool* check_ticked) {
            // Widgets need a QApplication, so the default answer is given before any WidgetMessage
            // is built.
            if (auto_answer_enabled() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
                return answer_message_by_default(titre, message, options, check_ticked);
            // The dialog lives for this call only; check and reponse are read before it is
            // destroyed.
            WidgetMessage dialog;
            dialog.show_message(titre, message, options);
            *check_ticked = dialog.check;
            return dialog.reponse;
        });
}

WidgetMessage::WidgetMessage(QWidget* parent) : QDialog(parent), ui(new Ui_Message)
{
    ui->setupUi(this);
    // Staying on top is the only flag: the frame of an ordinary window.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowIcon(get_icon(tqe_icon));
    apply_dialog_look(this, ui->bottom_widget,
                      QStringLiteral("QPushButton#icon{border: none; background: transparent;}"
                                     "QPushButton#bt_oui, QPushButton#bt_non, QPushButton#bt_save,"
                                     " QPushButton#bt_annuler{padding-left: 10px; padding-right: 10px;}"));
    resize(300, 104);

    message_scroll = new QScrollArea(ui->message_widget);
    message_scroll->setObjectName(QStringLiteral("message_scroll"));
    message_scroll->setFrameShape(QFrame::NoFrame);
    // The label follows the width of the viewport instead of keeping its own size, which is what
    // lets fit_message compute a height for a given width.
    message_scroll->setWidgetResizable(true);
    message_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    message_scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // replaceWidget hands back the layout item that held the label, and the caller owns it.
    // Deleting the item leaves the label itself alive, ready to become the scroll area's widget.
    delete ui->message_layout->replaceWidget(ui->message, message_scroll);
    message_scroll->setWidget(ui->message);
    // The dialog's white shows through.
    message_scroll->viewport()->setAutoFillBackground(false);
    ui->message->setAutoFillBackground(false);

    connect(ui->bt_oui, &QPushButton::clicked, this, &WidgetMessage::bouton_oui_clicked);
    connect(ui->bt_non, &QPushButton::clicked, this, &WidgetMessage::bouton_non_clicked);
    connect(ui->bt_save, &QPushButton::clicked, this, &WidgetMessage::bouton_save_clicked);
    connect(ui->bt_annuler, &QPushButton::clicked, this, &WidgetMessage::bouton_annuler_clicked);
    connect(ui->bt_deplier, &QPushButton::clicked, this, &WidgetMessage::gestion_deplier);
    connect(ui->copy, &QPushButton::clicked, this, &WidgetMessage::message_copy);
    connect(ui->save, &QPushButton::clicked, this, &WidgetMessage::message_save);
    // Links in a message open through the desktop, like every other address.
    connect(ui->message, &QLabel::linkActivated, this, [](const QString& link) { platform::open_url(QUrl(link)); });
}

WidgetMessage::~WidgetMessage()
{
    // ui was made with new and has no parent to free it; the widgets it points to belong to the
    // dialog.
    delete ui;
}

void WidgetMessage::prepare_message(const QString& titre, const QString& message, const MessageOptions& options)
{
    // Everything is reset here, so a dialog filled a second time keeps neither the last answer nor
    // the height limits that folding and unfolding set.
    reponse = MessageButton::Cancel;
    check = false;
    save = false;
    deplier_actif = false;
    setMaximumHeight(QWIDGETSIZE_MAX);
    ui->message_widget->setMaximumHeight(QWIDGETSIZE_MAX);

    setWindowTitle(titre);
    // A checker may report the same fault thousands of times.
    ui->message->setText(merge_repeated_lines(message));
    gestion_icone(options);
    gestions_boutons(options.type_bouton, options.defaut_bouton, options.bt_ok, options.bt_no, options.txt_save);
    gestion_checkbox(options.infos);
    gestion_details(options.details, options.afficher_details);
    // Last, because the buttons, check box and details now shown decide how much height is left
    // for the message.
    fit_message();
}

void WidgetMessage::fit_message()
{
    // A message of several lines gets the height it needs at the dialog's
    // width (its own size would show only its first line), as long as the
    // dialog, title bar included, stays within the screen: the rest scrolls.
    const QRect area = available_screen_geometry(this);
    // Without a known screen area the height is unbounded; on an area 800 high, room is 800 - 40 =
    // 760.
    const int room = area.isEmpty() ? QWIDGETSIZE_MAX : area.height() - window_title_room;
    // A minimum left by an earlier call would be counted again in the measures below, so it is
    // dropped first.
    message_scroll->setMinimumHeight(0);
    ui->message_widget->layout()->invalidate();
    layout()->invalidate();
    layout()->activate();
    // A hidden dialog lays out its rows only when shown: the message's row
    // is laid out now, for the width its text has.
    ui->message_widget->layout()->setGeometry(ui->message_widget->rect());
    // What all the rows but the message need. The subtraction holds because the scroll area's
    // minimum is 0 at this point, so the layout counts its minimumSizeHint.
    const int others = layout()->totalMinimumSize().height() - message_scroll->minimumSizeHint().height();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The bar's width is set aside even when no bar shows, so the computed height still holds once
    // one appears. The floor of 1 keeps a very narrow dialog from asking for a height at a zero or
    // negative width.
    const int text_width = std::max(1, message_scroll->width() - bar);
    const int text_height = ui->message->hasHeightForWidth() ? ui->message->heightForWidth(text_width)
                                                              : ui->message->sizeHint().height();
    // With room 760 and others 160, a text 900 high gets min(900, 600) = 600 and scrolls, while a
    // text 50 high gets 50, or the label's own minimum if that is greater.
    message_scroll->setMinimumHeight(std::max(ui->message->minimumHeight(), std::min(text_height, room - others)));
    ui->message_widget->layout()->invalidate();
    layout()->invalidate();
    layout()->activate();
    const int needed = layout()->totalMinimumSize().height();
    // The dialog grows when its rows need more height. One that is already taller than room is
    // then brought down, though not below what its rows need.
    if (needed > height())
        resize(width(), needed);
    if (height() > room)
        resize(width(), std::max(needed, room));
}

void WidgetMessage::show_message(const QString& titre, const QString& message, const MessageOptions& options)
{
    prepare_message(titre, message, options);
    exec();
}

QString WidgetMessage::icon_path(const MessageOptions& options)
{
    if (options.icone_question)
        return help_icon;
    if (options.icone_avertissement)
        return warning_icon;
    if (options.icone_critique)
        return error_icon;
    if (options.icone_valide)
        return valid_icon;
    if (options.icone_sauvegarde)
        return save_icon;
    if (options.icone_lock)
        return lock_icon;
    if (options.icone_ouvrir)
        return open_icon;
    return information_icon;
}

void WidgetMessage::gestion_icone(const MessageOptions& options)
{
    ui->icon->setIcon(get_icon(icon_path(options)));
}

// A non-empty type_bouton decides alone which of yes, no and cancel are shown; without it the
// custom texts decide. The save button depends on txt_save in both cases. The three standard
// captions are put back first, so custom ones from an earlier message do not remain.
void WidgetMessage::gestions_boutons(MessageButtons type_bouton,
                                     MessageButton defaut_bouton, const QString& bt_oui,
                                     const QString& bt_non, const QString& txt_save)
{
    const MessageButtons known = MessageButton::Ok | MessageButton::No | MessageButton::Save | MessageButton::Cancel;
    ui->bt_oui->setText(QCoreApplication::translate("Message", "Oui"));
    ui->bt_non->setText(QCoreApplication::translate("Message", "Non"));
    ui->bt_annuler->setText(QCoreApplication::translate("Message", "Annuler"));

    bool ok_only = false;
    if (type_bouton != MessageButtons()) {
        // Ok alone, or a flag outside the four known ones, falls back to a single OK button. Ok |
        // No is neither, so yes and no are shown and cancel is hidden.
        ok_only = type_bouton == MessageButtons(MessageButton::Ok) || (type_bouton & ~known) != 0;
        if (!ok_only) {
            ui->bt_oui->setVisible(type_bouton.testFlag(MessageButton::Ok));
            ui->bt_non->setVisible(type_bouton.testFlag(MessageButton::No));
            ui->bt_annuler->setVisible(type_bouton.testFlag(MessageButton::Cancel));
        }
    } else {
        // A bt_oui of "Ok" counts as no custom text. Any other custom text, even bt_non alone,
        // brings out yes, no and cancel together.
        ok_only = (bt_oui.isEmpty() || bt_oui == QLatin1String("Ok")) && bt_non.isEmpty() && txt_save.isEmpty();
        if (!ok_only) {
            ui->bt_oui->setVisible(true);
            ui->bt_non->setVisible(true);
            ui->bt_annuler->setVisible(true);
        }
    }
    if (ok_only) {
        ui->bt_oui->setVisible(true);
        ui->bt_non->setVisible(false);
        ui->bt_annuler->setVisible(false);
        ui->bt_oui->setText(QStringLiteral("OK"));
    }

    // Runs after the OK caption is set, so a custom text replaces it: a bt_oui of "Ok" ends as "
    // Ok ".
    if (!bt_oui.isEmpty())
        ui->bt_oui->setText(QStringLiteral(" %1 ").arg(bt_oui));
    if (!bt_non.isEmpty())
        ui->bt_non->setText(QStringLiteral(" %1 ").arg(bt_non));
    ui->bt_save->setVisible(!txt_save.isEmpty());
    if (!txt_save.isEmpty())
        ui->bt_save->setText(QStringLiteral(" %1 ").arg(txt_save));

    // The focus (and Enter) goes to the default button, or to the first
    // shown one when the default is hidden.
    QPushButton* focus = ui->bt_oui;
    if (defaut_bouton == MessageButton::No)
        focus = ui->bt_non;
    else if (defaut_bouton == MessageButton::Save)
        focus = ui->bt_save;
    else if (defaut_bouton == MessageButton::Cancel)
        focus = ui->bt_annuler;
    // isHidden reflects what setVisible asked for. isVisible would be false for every button here,
    // as the dialog is usually filled before it is shown.
    if (focus->isHidden()) {
        for (QPushButton* button : {ui->bt_oui, ui->bt_non, ui->bt_save, ui->bt_annuler}) {
            if (!button->isHidden()) {
                focus = button;
                break;
            }
        }
    }
    // The flag is also cleared on the other buttons, so a second filling does not leave two
    // defaults.
    for (QPushButton* button : {ui->bt_oui, ui->bt_non, ui->bt_save, ui->bt_annuler})
        button->setDefault(button == focus);
    focus->setFocus();
}

void WidgetMessage::gestion_checkbox(const QString& infos)
{
    ui->infos_widget->setVisible(!infos.isEmpty());
    // Unticked for each message, so check can only report a tick made for this one.
    ui->checkbox->setChecked(false);
}

QString WidgetMessage::details_text(const QVariant& details)
{
    const int type = details.userType();
    if (type == QMetaType::QStringList || type == QMetaType::QVariantList) {
        const QVariantList entries = details.toList();
        // Numbers are padded to the width of the entry count: 12 entries run from 00 to 11, and 5
        // entries from 0 to 4.
        const int width = QString::number(entries.size()).size();
        QString text;
        for (int i = 0; i < entries.size(); ++i) {
            // The entry is inserted last, so a "%1" inside its text is left as it is.
            text += QStringLiteral("%1 ==> %2\n")
                        .arg(i, width, 10, QLatin1Char('0'))
                        .arg(entries.at(i).toString());
        }
        return text;
    }
    if (type == QMetaType::QVariantMap) {
        const QVariantMap entries = details.toMap();
        QString text;
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            text += QStringLiteral("%1 ==> %2\n").arg(it.key(), it.value().toString());
        return text;
    }
    // A hash has no key order, so these lines can come in any order, unlike those of a map, which
    // are sorted by key.
    if (type == QMetaType::QVariantHash) {
        const QVariantHash entries = details.toHash();
        QString text;
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            text += QStringLiteral("%1 ==> %2\n").arg(it.key(), it.value().toString());
        return text;
    }
    return details.toString();
}

void WidgetMessage::gestion_details(const QVariant& details, bool afficher_details)
{
    // An empty text counts as no details: an empty list gives no lines, hence no unfold button.
    const QString text = details.isNull() ? QString() : details_text(details);
    deplier_actif = false;
    if (text.isEmpty()) {
        ui->bt_deplier->setVisible(false);
        ui->details_widget->setVisible(false);
        ui->details->clear();
        return;
    }
    ui->bt_deplier->setVisible(true);
    ui->details->setText(text);
    // Start folded; unfolding from there gives the requested state.
    deplier_actif = true;
    // The toggle turns true into false, so this call folds the details and a second one unfolds
    // them.
    gestion_deplier();
    if (afficher_details)
        gestion_deplier();
}

void WidgetMessage::gestion_deplier()
{
    deplier_actif = !deplier_actif;
    // Folding caps the dialog at its folded height; the cap has to go before anything can grow.
    setMaximumHeight(QWIDGETSIZE_MAX);
    ui->details_widget->setVisible(deplier_actif);
    if (deplier_actif) {
        ui->bt_deplier->setIcon(get_icon(detail_hide_icon));
        // The details take their room from a long message, not from the screen.
        fit_message();
        // Hold the message at its height so that the details take the added room.
        const int height = ui->message_widget->isVisible() ? ui->message_widget->height()
                                                           : ui->message_widget->sizeHint().height();
        // The cap never falls under the row's own minimum or 40: a height of 30 with a minimum of
        // 25 gives 40.
        ui->message_widget->setMaximumHeight(
            std::max({height, ui->message_widget->minimumSizeHint().height(), 40}));
        return;
    }
    ui->bt_deplier->setIcon(get_icon(detail_show_icon));
    // Lifts the cap set by unfolding, so that the message can take its full height again.
    ui->message_widget->setMaximumHeight(QWIDGETSIZE_MAX);
    fit_message();
    layout()->invalidate();
    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalMinimumSize().height();
    resize(width(), height);
    // A folded dialog cannot be stretched taller.
    setMaximumHeight(height);
}

// The four button slots end here. save means that a button was pressed, not that something was
// written; it tells closeEvent to leave reponse and check alone. All three are set before accept,
// which ends exec.
void WidgetMessage::answer(MessageButton button)
{
    save = true;
    reponse = button;
    check = ui->checkbox->isChecked();
    accept();
}

void WidgetMessage::bouton_oui_clicked()
{
    answer(MessageButton::Ok);
}

void WidgetMessage::bouton_non_clicked()
{
    answer(MessageButton::No);
}

void WidgetMessage::bouton_save_clicked()
{
    answer(MessageButton::Save);
}

void WidgetMessage::bouton_annuler_clicked()
{
    answer(MessageButton::Cancel);
}

void WidgetMessage::message_copy()
{
    // Copies the details, not the message, and without their formatting.
    QGuiApplication::clipboard()->setText(ui->details->toPlainText());
}

void WidgetMessage::message_save()
{
    FileFilters filters = {{QCoreApplication::translate("Message", "Fichier") + QStringLiteral(" TXT"),
                            {QStringLiteral(".txt")}}};
    const QString path = browser_file(this, application_title, filters, {}, {tqe_export_path()}, tqe_export_path(),
                                      QString(), QString(), true, true);
    if (path.isEmpty())
        return;
    QString error;
    if (!platform::write_file_atomic(path, ui->details->toPlainText().toUtf8(), &error))
        platform::log_line({"tools", "WidgetMessage.message_save", "error : " + error});
}

void WidgetMessage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Qt centres the dialog on its own; a tall one may then pass the screen's edge.
    keep_frame_on_screen(this);
}

void WidgetMessage::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Its rows may make it taller once shown.
    if (isVisible())
        keep_frame_on_screen(this);
}

void WidgetMessage::closeEvent(QCloseEvent* event)
{
    // A dialog closed without a button gives Cancel, and a ticked box is then not reported.
    if (!save) {
        reponse = MessageButton::Cancel;
        check = false;
    }
    QDialog::closeEvent(event);
}
