// The sample Tectora installation shipped with the program: its registry
// stand-in loads and every folder or file it names is there, wherever the
// sample lies.
#include "platform/registry.h"
#include "platform/sample.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <nlohmann/json.hpp>

using platform::Hive;
using platform::Registry;
using platform::RegistryView;

namespace {

struct PathValue {
    Hive hive;
    RegistryView view;
    QString key;
    QString name;
};

// Every {"path": ...} value of the registry file, read apart from the
// registry so the test does not trust the reader to report them.
std::vector<PathValue> path_values(const QString& file)
{
    std::vector<PathValue> found;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return found;
    const QByteArray bytes = f.readAll();
    const auto root = nlohmann::ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return found;
    for (const auto& [hive_name, views] : root.items()) {
        const Hive hive = hive_name == "HKEY_CURRENT_USER" ? Hive::CurrentUser : Hive::LocalMachine;
        for (const auto& [view_name, keys] : views.items()) {
            const RegistryView view = view_name == "other" ? RegistryView::Other : RegistryView::Default;
            for (const auto& [key, values] : keys.items()) {
                for (const auto& [name, data] : values.items()) {
                    if (data.is_object() && data.contains("path"))
                        found.push_back({hive, view, QString::fromStdString(key), QString::fromStdString(name)});
                }
            }
        }
    }
    return found;
}

// Keys below `key` whose name is a version number followed by ".0" and that hold "InstallRoot".
void find_versions(const Registry& reg, const QString& key, QStringList& versions)
{
    for (const QString& sub : reg.subkeys(Hive::LocalMachine, key)) {
        const QString path = key + "\\" + sub;
        if (sub.compare("InstallRoot", Qt::CaseInsensitive) == 0) {
            versions << key.section('\\', -1);
            continue;
        }
        find_versions(reg, path, versions);
    }
}

}  // namespace

class TestSample : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void registry_names_existing_installations()
    {
        const QString folder = platform::sample_folder();
        QVERIFY2(!folder.isEmpty(), "no sample folder");
        const QString file = folder + "registry.json";

        Registry reg;
        QString error;
        QVERIFY2(reg.load(file, &error), qPrintable(error));

        QStringList versions;
        find_versions(reg, "SOFTWARE\\HALVERN", versions);
        versions.sort();
        QCOMPARE(versions, QStringList({"2023.0", "2025.0"}));

        const auto paths = path_values(file);
        QVERIFY(paths.size() >= 16);
        for (const PathValue& p : paths) {
            const auto value = reg.value(p.hive, p.key, p.name, p.view);
            QVERIFY2(value, qPrintable(p.key + " " + p.name));
            const QString path = value->data.toString();
            QVERIFY2(QDir::isAbsolutePath(path), qPrintable(path));
            QVERIFY2(QFileInfo::exists(path), qPrintable(p.key + " " + p.name + " -> " + path));
        }

        // The program file named by each installation lies in its program folder.
        for (const QString& version : versions) {
            const QString root = "SOFTWARE\\HALVERN\\Tectora\\" + version + "\\InstallRoot";
            const auto name = reg.value(Hive::LocalMachine, root, "ProgramName");
            const auto prg = reg.value(Hive::LocalMachine, root + "\\CustomizedPaths", "Prg");
            QVERIFY(name && prg);
            QVERIFY2(QFileInfo(prg->data.toString() + name->data.toString()).isFile(), qPrintable(version));
            // Language and country are read from the machine's hive in either view.
            const QString settings = "SOFTWARE\\HALVERN\\Tectora\\" + version + "\\Settings";
            auto country = reg.value(Hive::LocalMachine, settings, "Country");
            if (!country)
                country = reg.value(Hive::LocalMachine, settings, "Country", RegistryView::Other);
            QVERIFY(country);
            QCOMPARE(country->data.toString().toLower(), QString("fra"));
            QVERIFY(reg.value(Hive::CurrentUser, settings, "Language"));
        }
    }
};

QTEST_GUILESS_MAIN(TestSample)
#include "test_sample.moc"
