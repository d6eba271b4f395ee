#include "foundation/tools_message.h"

#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_dialogs.h"
#include "foundation/tools_look.h"
#include "foundation/tools_settings.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/services.h"
#include "ui_message.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>

#include <algorithm>

namespace {

QString button_name(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return QStringLiteral("Ok");
    case QMessageBox::No:
        return QStringLiteral("No");
    case QMessageBox::Save:
        return QStringLiteral("Save");
    case QMessageBox::Cancel:
        return QStringLiteral("Cancel");
    default:
        return QString::number(int(button));
    }
}

QMessageBox::StandardButton default_presenter(const QString& titre, const QString& message,
                                              const MessageOptions& options, bool* check_ticked)
{
    if (!auto_answer_enabled() && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        WidgetMessage dialog;
        dialog.show_message(titre, message, options);
        *check_ticked = dialog.check;
        return dialog.reponse;
    }
    *check_ticked = false;
    const QMessageBox::StandardButton answer =
        options.defaut_bouton == QMessageBox::NoButton ? QMessageBox::Ok : options.defaut_bouton;
    platform::log_line({"tools", "afficher_message", "no dialog is shown, answered with the default button " +
                                                         button_name(answer)});
    return answer;
}

MessagePresenter& presenter()
{
    static MessagePresenter p;
    return p;
}

bool is_rememberable(QMessageBox::StandardButton button)
{
    return button == QMessageBox::Ok || button == QMessageBox::No || button == QMessageBox::Save;
}

}  // namespace

void set_message_presenter(MessagePresenter p)
{
    presenter() = std::move(p);
}

QMessageBox::StandardButton afficher_message(const QString& titre, const QString& message,
                                             const MessageOptions& options)
{
    platform::log_line({"tools", "afficher_message", message});

    if (!options.infos.isEmpty()) {
        const nlohmann::ordered_json stored = settings_get(warning_setting_file, options.infos);
        if (stored.is_number_integer()) {
            const auto remembered = QMessageBox::StandardButton(stored.get<long long>());
            if (is_rememberable(remembered))
                return remembered;
        }
    }

    bool check = false;
    QMessageBox::StandardButton answer =
        presenter() ? presenter()(titre, message, options, &check) : default_presenter(titre, message, options, &check);
    if (!is_rememberable(answer))
        answer = QMessageBox::Cancel;

    if (!options.infos.isEmpty() && check && answer != QMessageBox::Cancel) {
        const QMessageBox::StandardButton kept = is_rememberable(options.infos_defaut) ? options.infos_defaut : answer;
        settings_save_value(warning_setting_file, options.infos, nlohmann::ordered_json(int(kept)));
    }
    return answer;
}

void show_notice(const Notice& notice)
{
    MessageOptions options;
    options.icone_critique = notice.level == Notice::Error;
    options.icone_avertissement = notice.level == Notice::Warning;
    options.icone_valide = notice.level == Notice::Success;
    options.details = notice.details;
    options.afficher_details = notice.show_details;
    afficher_message(application_title, notice.text, options);
}

void show_notices(const Notices& notices)
{
    for (const Notice& notice : notices)
        show_notice(notice);
}

bool auto_answer_enabled()
{
    return qEnvironmentVariable("QUILLON_AUTO_ANSWER") == QLatin1String("1");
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
    delete ui;
}

void WidgetMessage::prepare_message(const QString& titre, const QString& message, const MessageOptions& options)
{
    reponse = QMessageBox::Cancel;
    check = false;
    save = false;
    deplier_actif = false;
    setMaximumHeight(QWIDGETSIZE_MAX);
    ui->message_widget->setMaximumHeight(QWIDGETSIZE_MAX);

    setWindowTitle(titre);
    ui->message->setText(message);
    gestion_icone(options);
    gestions_boutons(options.type_bouton, options.defaut_bouton, options.bt_ok, options.bt_no, options.txt_save);
    gestion_checkbox(options.infos);
    gestion_details(options.details, options.afficher_details);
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

void WidgetMessage::gestions_boutons(QMessageBox::StandardButtons type_bouton,
                                     QMessageBox::StandardButton defaut_bouton, const QString& bt_oui,
                                     const QString& bt_non, const QString& txt_save)
{
    const QMessageBox::StandardButtons known = QMessageBox::Ok | QMessageBox::No | QMessageBox::Save |
                                               QMessageBox::Cancel;
    ui->bt_oui->setText(QCoreApplication::translate("Message", "Oui"));
    ui->bt_non->setText(QCoreApplication::translate("Message", "Non"));
    ui->bt_annuler->setText(QCoreApplication::translate("Message", "Annuler"));

    bool ok_only = false;
    if (type_bouton != QMessageBox::NoButton) {
        ok_only = type_bouton == QMessageBox::Ok || (type_bouton & ~known) != 0;
        if (!ok_only) {
            ui->bt_oui->setVisible(type_bouton.testFlag(QMessageBox::Ok));
            ui->bt_non->setVisible(type_bouton.testFlag(QMessageBox::No));
            ui->bt_annuler->setVisible(type_bouton.testFlag(QMessageBox::Cancel));
        }
    } else {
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
    if (defaut_bouton == QMessageBox::No)
        focus = ui->bt_non;
    else if (defaut_bouton == QMessageBox::Save)
        focus = ui->bt_save;
    else if (defaut_bouton == QMessageBox::Cancel)
        focus = ui->bt_annuler;
    if (focus->isHidden()) {
        for (QPushButton* button : {ui->bt_oui, ui->bt_non, ui->bt_save, ui->bt_annuler}) {
            if (!button->isHidden()) {
                focus = button;
                break;
            }
        }
    }
    for (QPushButton* button : {ui->bt_oui, ui->bt_non, ui->bt_save, ui->bt_annuler})
        button->setDefault(button == focus);
    focus->setFocus();
}

void WidgetMessage::gestion_checkbox(const QString& infos)
{
    ui->infos_widget->setVisible(!infos.isEmpty());
    ui->checkbox->setChecked(false);
}

QString WidgetMessage::details_text(const QVariant& details)
{
    const int type = details.userType();
    if (type == QMetaType::QStringList || type == QMetaType::QVariantList) {
        const QVariantList entries = details.toList();
        const int width = QString::number(entries.size()).size();
        QString text;
        for (int i = 0; i < entries.size(); ++i) {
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
    gestion_deplier();
    if (afficher_details)
        gestion_deplier();
}

void WidgetMessage::gestion_deplier()
{
    deplier_actif = !deplier_actif;
    setMaximumHeight(QWIDGETSIZE_MAX);
    ui->details_widget->setVisible(deplier_actif);
    if (deplier_actif) {
        ui->bt_deplier->setIcon(get_icon(detail_hide_icon));
        // Hold the message at its height so that the details take the added room.
        const int height = ui->message_widget->isVisible() ? ui->message_widget->height()
                                                           : ui->message_widget->sizeHint().height();
        ui->message_widget->setMaximumHeight(std::max(height, 40));
        return;
    }
    ui->bt_deplier->setIcon(get_icon(detail_show_icon));
    ui->message_widget->setMaximumHeight(QWIDGETSIZE_MAX);
    layout()->invalidate();
    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalMinimumSize().height();
    resize(width(), height);
    // A folded dialog cannot be stretched taller.
    setMaximumHeight(height);
}

void WidgetMessage::answer(QMessageBox::StandardButton button)
{
    save = true;
    reponse = button;
    check = ui->checkbox->isChecked();
    accept();
}

void WidgetMessage::bouton_oui_clicked()
{
    answer(QMessageBox::Ok);
}

void WidgetMessage::bouton_non_clicked()
{
    answer(QMessageBox::No);
}

void WidgetMessage::bouton_save_clicked()
{
    answer(QMessageBox::Save);
}

void WidgetMessage::bouton_annuler_clicked()
{
    answer(QMessageBox::Cancel);
}

void WidgetMessage::message_copy()
{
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

void WidgetMessage::closeEvent(QCloseEvent* event)
{
    if (!save) {
        reponse = QMessageBox::Cancel;
        check = false;
    }
    QDialog::closeEvent(event);
}
