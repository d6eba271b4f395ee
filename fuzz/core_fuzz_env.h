#pragma once
// What every fuzz target of the catalog core shares: a Qt application on the
// offscreen platform, a private home with the settings folder, the sample
// installation's host data, and a scratch folder for the file under test.
#include "catalog/creation.h"
#include "foundation/main_datas.h"
#include "host/tectora_manage.h"
#include "platform/registry.h"
#include "platform/sample.h"
#include "support/test_env.h"

// Targets of a window library make the application of widgets; the others
// build without them.
#ifdef QUILLON_FUZZ_WIDGETS
#include <QApplication>
using FuzzApplication = QApplication;
#else
#include <QGuiApplication>
using FuzzApplication = QGuiApplication;
#endif
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace fuzzenv {

inline FuzzApplication& application()
{
    static int argc = 1;
    static char name[] = "quillon_fuzz";
    static char* argv[] = {name, nullptr};
    static FuzzApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QUILLON_AUTO_ANSWER", "1");
        return new FuzzApplication(argc, argv);
    }();
    return *app;
}

// A home made once for the whole run, with the settings files of a first start.
inline testsupport::ProgramHome& home()
{
    application();
    static testsupport::ProgramHome* home = new testsupport::ProgramHome();
    return *home;
}

// A folder of the home that the target may fill, emptied first; with a trailing "/".
inline QString scratch(const QString& name)
{
    const QString folder = home().path() + QStringLiteral("fuzz/") + name + QLatin1Char('/');
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

inline bool write(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
}

// The sample installation's host data at 2025, with the row factory installed; null when the sample is missing.
inline TectoraDatas* host()
{
    static TectoraDatas* tectora = []() -> TectoraDatas* {
        home();
        const QString sample = platform::sample_folder();
        if (sample.isEmpty() || !platform::Registry::instance().load(sample + QStringLiteral("registry.json")))
            return nullptr;
        auto* datas = new TectoraDatas(QStringLiteral("FR"));
        const auto paths = datas->version_datas.value(QStringLiteral("2025"));
        if (!paths)
            return nullptr;
        datas->version_tectora_current = QStringLiteral("2025");
        datas->catalog_user_path = paths->std_path;
        datas->user_attributes_xml_path = paths->std_path + QStringLiteral("Xml/");
        datas->tectora_loading();
        install_creation(*datas);
        return datas;
    }();
    if (!tectora)
        std::abort();  // nothing could be fuzzed
    return tectora;
}

}  // namespace fuzzenv
