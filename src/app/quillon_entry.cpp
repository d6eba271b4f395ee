#include "app/quillon_entry.h"

#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_registry.h"
#include "foundation/tools_settings.h"
#include "catalog/creation.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

// The app library does not link the resources target, so its header is reached from here.
#include "resources/resources_init.h"

#include <QApplication>

namespace {

// The installation opened until a catalog names one: the newest, or the
// second newest when the newest is the development version 99.
QString start_version(const QStringList& versions_list)
{
    if (versions_list.size() > 1 && versions_list.first() == QLatin1String("99"))
        return versions_list.at(1);
    return versions_list.value(0);
}

}  // namespace

int quillon_main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    // The folders are fixed before anything reads a setting.
    tqe_settings_path();
    settings_verifications();
    quillon_resources_init();

    const auto stored_language = settings_get(app_setting_file, QStringLiteral("language"));
    const QString langue = convertir_langue(stored_language.is_string() ? stored_language.get<QString>() : QString());

    TectoraDatas tectora(langue);
    install_creation(tectora);
    if (!tectora.installations_found()) {
        MessageOptions options;
        options.icone_critique = true;
        afficher_message(application_title, TectoraDatas::no_version_message(), options);
        return 1;
    }

    tectora.version_tectora_current = start_version(tectora.versions_list);
    if (const auto paths = tectora.version_datas.value(tectora.version_tectora_current)) {
        tectora.catalog_user_path = paths->std_path;
        tectora.user_attributes_xml_path = paths->std_xml_path;
    }
    tectora.tectora_loading();

    platform::log_line({"quillon", "main", "the main window is not built yet"});
    return 0;
}
