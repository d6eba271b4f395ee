#include "foundation/tools_message.h"

#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "platform/log.h"

namespace {

QMessageBox::StandardButton default_presenter(const QString&, const QString&, const MessageOptions& options,
                                              bool* check_ticked)
{
    *check_ticked = false;
    const QMessageBox::StandardButton answer =
        options.defaut_bouton == QMessageBox::NoButton ? QMessageBox::Ok : options.defaut_bouton;
    platform::log_line({"tools", "afficher_message", "no dialog is shown, answered with the default button"});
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
