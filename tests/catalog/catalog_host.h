#pragma once
// The sample installation as the host of the catalog file tests: its host
// data opened at one version, a fixed clock for the date node, and file
// helpers.
#include "foundation/main_datas_folders.h"
#include "foundation/tools_message.h"
#include "host/tectora_manage.h"
#include "platform/registry.h"
#include "platform/sample.h"
#include "platform/services.h"
#include "support/test_env.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>

#include <memory>

namespace catalogtest {

// The date every catalog test saves at: "14-03-2025 - 09:05:00" in French.
inline QDateTime fixed_date()
{
    return QDateTime(QDate(2025, 3, 14), QTime(9, 5, 0));
}

// The sample's host data at a version, with the Std folder as user data folder.
inline std::unique_ptr<TectoraDatas> sample_host(const QString& version, const QString& langue = QStringLiteral("FR"))
{
    const QString sample = platform::sample_folder();
    if (sample.isEmpty() || !platform::Registry::instance().load(sample + "registry.json"))
        return nullptr;
    auto tectora = std::make_unique<TectoraDatas>(langue);
    const auto paths = tectora->version_datas.value(version);
    if (!paths)
        return nullptr;
    tectora->version_tectora_current = version;
    tectora->catalog_user_path = paths->std_path;
    tectora->user_attributes_xml_path = paths->std_path + "Xml/";
    tectora->tectora_loading();
    return tectora;
}

// A private home for a whole test case (see ProgramHome) that, going, also
// forgets the sample's registry before the home goes.
class SampleHome : public testsupport::ProgramHome {
public:
    using ProgramHome::ProgramHome;
    ~SampleHome() { platform::Registry::instance().clear(); }
};

// Every file below a folder with its bytes, by relative path.
inline QMap<QString, QByteArray> folder_snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        files.insert(relative, QFileInfo(path).isDir() ? QByteArray("<dir>") : testsupport::read_file(path));
    }
    return files;
}

}  // namespace catalogtest
