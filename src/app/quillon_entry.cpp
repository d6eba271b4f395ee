#include "app/quillon_entry.h"

#include "foundation/main_datas_folders.h"
#include "foundation/tools_settings.h"
#include "platform/log.h"

// The app library does not link the resources target, so its header is reached from here.
#include "resources/resources_init.h"

#include <QApplication>

int quillon_main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    // The folders are fixed before anything reads a setting.
    tqe_settings_path();
    settings_verifications();
    quillon_resources_init();

    platform::log_line({"quillon", "main", "the main window is not built yet"});
    return 0;
}
