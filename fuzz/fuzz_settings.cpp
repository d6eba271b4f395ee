// A settings file on any bytes: read over its defaults, one value changed and
// saved, and a list file read and added to.
#include "core_fuzz_env.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzenv::home();
    const QString folder = tqe_settings_path();
    if (folder.isEmpty())
        std::abort();
    // The set-aside copies would pile up over a run.
    QDir(folder + QStringLiteral("backup")).removeRecursively();
    if (!fuzzenv::write(folder + app_setting_file + QStringLiteral(".ini"), data, size)
        || !fuzzenv::write(folder + unit_list_file + QStringLiteral(".ini"), data, size))
        return 0;
    nlohmann::ordered_json datas = settings_read(app_setting_file);
    settings_save_value(app_setting_file, QStringLiteral("width"), 1000);
    settings_get(app_setting_file, QStringLiteral("language"));
    settings_list(unit_list_file, "m");
    (void)datas.dump();
    return 0;
}
