#include "foundation/tools_message.h"

#include "foundation/main_datas.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace {

QString button_name(MessageButton button)
{
    switch (button) {
    case MessageButton::Ok:
        return QStringLiteral("Ok");
    case MessageButton::No:
        return QStringLiteral("No");
    case MessageButton::Save:
        return QStringLiteral("Save");
    case MessageButton::Cancel:
        return QStringLiteral("Cancel");
    default:
        return QString::number(int(button));
    }
}

MessagePresenter& presenter()
{
    static MessagePresenter p;
    return p;
}

MessagePresenter& default_presenter()
{
    static MessagePresenter p;
    return p;
}

thread_local MessageCollector* thread_collector = nullptr;

bool on_application_thread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

bool is_rememberable(MessageButton button)
{
    return button == MessageButton::Ok || button == MessageButton::No || button == MessageButton::Save;
}

}  // namespace

void set_message_presenter(MessagePresenter p)
{
    presenter() = std::move(p);
}

void set_default_message_presenter(MessagePresenter p)
{
    default_presenter() = std::move(p);
}

MessageButton answer_message_by_default(const QString&, const QString&, const MessageOptions& options,
                                        bool* check_ticked)
{
    *check_ticked = false;
    const MessageButton answer =
        options.defaut_bouton == MessageButton::NoButton ? MessageButton::Ok : options.defaut_bouton;
    platform::log_line({"tools", "afficher_message", "no dialog is shown, answered with the default button " +
                                                         button_name(answer)});
    return answer;
}

MessageCollector::MessageCollector() : m_previous(thread_collector)
{
    thread_collector = this;
}

MessageCollector::~MessageCollector()
{
    thread_collector = m_previous;
}

void show_collected_messages(const QList<CollectedMessage>& messages)
{
    for (const CollectedMessage& collected : messages)
        afficher_message(collected.titre, collected.message, collected.options);
}

MessageButton afficher_message(const QString& titre, const QString& message, const MessageOptions& options)
{
    platform::log_line({"tools", "afficher_message", message});

    // Dialogs belong to the application's thread, and so do the settings
    // that remember answers.
    if (!on_application_thread()) {
        if (thread_collector)
            thread_collector->messages.append({titre, message, options});
        const MessageButton answer =
            options.defaut_bouton == MessageButton::NoButton ? MessageButton::Ok : options.defaut_bouton;
        platform::log_line({"tools", "afficher_message",
                            "not shown from a worker thread, answered with the default button " + button_name(answer)});
        return answer;
    }

    if (!options.infos.isEmpty()) {
        const nlohmann::ordered_json stored = settings_get(warning_setting_file, options.infos);
        if (stored.is_number_integer()) {
            const auto remembered = MessageButton(stored.get<long long>());
            if (is_rememberable(remembered))
                return remembered;
        }
    }

    bool check = false;
    const MessagePresenter& shown_by =
        presenter() ? presenter() : default_presenter() ? default_presenter() : MessagePresenter(answer_message_by_default);
    MessageButton answer = shown_by(titre, message, options, &check);
    if (!is_rememberable(answer))
        answer = MessageButton::Cancel;

    if (!options.infos.isEmpty() && check && answer != MessageButton::Cancel) {
        const MessageButton kept = is_rememberable(options.infos_defaut) ? options.infos_defaut : answer;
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
