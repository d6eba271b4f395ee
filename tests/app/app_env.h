#pragma once
// The main window's world for one test: a private home with Tectora's
// documents folder, a copy of the sample installation that the registry
// points at, and the program's settings written before the window starts.
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "platform/registry.h"
#include "platform/sample.h"
#include "support/folder_copy.h"
#include "support/test_env.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace apptest {

using testsupport::copy_folder;

class AppEnv {
public:
    AppEnv()
    {
        m_valid = m_home.valid() && m_sample_dir.isValid();
        m_sample = m_sample_dir.path() + QStringLiteral("/sample/");
        m_valid = m_valid && copy_folder(platform::sample_folder(), m_sample)
                  && platform::Registry::instance().load(m_sample + QStringLiteral("registry.json"));
        reset_program_folders();
        m_valid = m_valid && !tqe_settings_path().isEmpty();
    }
    ~AppEnv()
    {
        platform::Registry::instance().clear();
        reset_program_folders();
    }

    bool valid() const { return m_valid; }
    // The copy of the sample installation, with a trailing "/".
    QString sample() const { return m_sample; }
    QString demo() const { return m_sample + QStringLiteral("catalogs/Demo.xml"); }
    QString default_catalog() const { return m_sample + QStringLiteral("2025/ProgramData/Etc/Xml/Quillon/QVD.xml"); }
    QString home() const { return m_home.path(); }

    // Stores app_setting keys before the window reads them.
    void settings(const nlohmann::ordered_json& values) const
    {
        nlohmann::ordered_json datas = settings_read(app_setting_file);
        for (const auto& item : values.items())
            datas[item.key()] = item.value();
        settings_save(app_setting_file, datas);
    }
    static nlohmann::ordered_json stored(const char* key)
    {
        return settings_get(app_setting_file, QString::fromLatin1(key));
    }

private:
    testsupport::TestHome m_home;
    QTemporaryDir m_sample_dir;
    QString m_sample;
    bool m_valid = false;
};

}  // namespace apptest
