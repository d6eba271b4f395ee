// Finding Tectora's installations through small registry files and folder
// trees written by the test: version keys, names, folders, defaults.
#include "foundation/input_bounds.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "host/tectora_manage.h"
#include "platform/log.h"
#include "platform/registry.h"
#include "platform/sample.h"
#include "support/folder_copy.h"
#include "support/memory_limit.h"
#include "support/test_env.h"
#include "support/unusual_files.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <nlohmann/json.hpp>

using json = nlohmann::ordered_json;

namespace {

// A complete installation under "<base><label>/": Etc with netmanager.xml and
// its catalog folder, the program file, the data root with STD and PRJ.
void make_installation(const QString& base, const QString& label, const QByteArray& active = "<Active>1</Active>")
{
    // base has to end with a slash, as m_base does.
    const QString root = base + label + "/";
    // The data path is relative to the Etc folder that holds this file: two levels up from
    // ProgramData/Etc is the root, then Data. Passing an empty active leaves the element out,
    // which makes the installation a non-workgroup one.
    testsupport::write_file(root + "ProgramData/Etc/netmanager.xml",
                            "<?xml version=\"1.0\"?>\n<NetManager><Path>..\\..\\Data\\</Path>" + active
                                + "</NetManager>\n");
    // The catalog folder is required but starts empty; tests about the default catalog write
    // Tectora.xml or QVD.xml into it.
    QDir().mkpath(root + "ProgramData/Etc/Xml/Quillon");
    testsupport::write_file(root + "Prg/Tectora.exe", "program");
    QDir().mkpath(root + "Data/STD/Xml/Quillon");
    QDir().mkpath(root + "Data/PRJ");
}

// The InstallRoot values of an installation made by make_installation.
json install_root(const QString& label)
{
    // The drives are empty and the paths relative, so they are resolved against the folder of the
    // registry file: "v2025v/Prg/" becomes m_base + "v2025v/Prg/". The label must therefore be the
    // one given to make_installation.
    return {{"ProgramName", "Tectora.exe"},
            {"ProgramDrive", ""},
            {"ProgramPath", {{"path", (label + "/Prg/").toStdString()}}},
            {"ProgramDataDrive", ""},
            {"ProgramDataPath", {{"path", (label + "/ProgramData/").toStdString()}}}};
}

// Wraps a relative folder in the "path" form that install_root also uses, for the values under
// CustomizedPaths.
json path_value(const QString& relative)
{
    return {{"path", relative.toStdString()}};
}

}  // namespace

// Each test builds its own folders and registry file, loads the registry, and then constructs a
// TectoraDatas, which looks for the installations in its constructor. The registry therefore has
// to be loaded before that object is made. init() and cleanup() run around each test and each data
// row, so nothing carries over from one to the next.
class TestInstallations : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;
    QString m_base;  // folder of the registry file and the installations
    // What the presenter set in init() was asked to show. Several tests expect it to stay empty,
    // because the host data return notices and leave showing them to the caller.
    QStringList m_messages;

    // Writes the two hives, each with its "default" and "other" view, and loads the file. A
    // failing QVERIFY returns from this helper only: the test is marked as failed, but its
    // remaining lines still run.
    void load_registry(const json& machine, const json& machine_other = json::object(),
                       const json& user = json::object())
    {
        // The json type keeps keys in the order they are written, so the order given by a test is
        // the order the registry lists them in.
        const json registry = {{"HKEY_LOCAL_MACHINE", {{"default", machine}, {"other", machine_other}}},
                               {"HKEY_CURRENT_USER", {{"default", user}, {"other", json::object()}}}};
        // The file must lie in m_base, since the relative paths of install_root are resolved from
        // its folder.
        const QString file = m_base + "registry.json";
        QVERIFY(testsupport::write_file(file, QByteArray::fromStdString(registry.dump(2))));
        QVERIFY(platform::Registry::instance().load(file));
    }

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<testsupport::ProgramHome>(false);
        m_base = m_home->path() + "hosts/";
        QDir().mkpath(m_base);
        m_messages.clear();
        // Records the message with its details and answers Ok, so no dialog can hold up the test
        // run.
        set_message_presenter([this](const QString&, const QString& message, const MessageOptions& options, bool*) {
            m_messages << message + " | " + options.details.toStringList().join(" ; ");
            return MessageButton::Ok;
        });
    }
    // The presenter captures this object, so it is taken away first. The registry is then emptied
    // before its file goes with the home folder.
    void cleanup()
    {
        set_message_presenter({});
        platform::Registry::instance().clear();
        m_home.reset();
    }

    void version_keys()
    {
        // All seven installations are complete on disk, so the three that are not found are left
        // out because of their registry keys alone.
        for (const QString& label : QStringList{"v2024", "v2025", "v2025v", "v99", "v2021", "v2026", "v2027"})
            make_installation(m_base, label);
        testsupport::write_file(m_base + "v2024/ProgramData/Etc/Xml/Quillon/Tectora.xml", "<TectoraCatalog/>");
        testsupport::write_file(m_base + "v2024/ProgramData/Etc/Xml/Quillon/QVD.xml", "<TectoraCatalog/>");
        testsupport::write_file(m_base + "v99/ProgramData/Etc/Xml/Quillon/Tectora.xml", "<TectoraCatalog/>");

        load_registry({
            {"SOFTWARE\\HALVERN\\Tectora\\2024.0\\InstallRoot", install_root("v2024")},
            // Version keys may lie at any depth.
            {"SOFTWARE\\HALVERN\\Tectora\\Releases\\Current\\2025.0\\InstallRoot", install_root("v2025")},
            {"SOFTWARE\\HALVERN\\Tectora_Verification\\2025.0\\InstallRoot", install_root("v2025v")},
            {"SOFTWARE\\HALVERN\\Tectora\\99.0\\InstallRoot", install_root("v99")},
            {"SOFTWARE\\HALVERN\\Tectora\\2021.0\\InstallRoot", install_root("v2021")},
            // Not a version key: its own sub-keys are not walked once InstallRoot is met.
            {"SOFTWARE\\HALVERN\\Tectora\\2026.1\\InstallRoot", install_root("v2026")},
            {"SOFTWARE\\HALVERN\\Tectora\\2026.1\\Beta\\2027.0\\InstallRoot", install_root("v2027")},
        });

        TectoraDatas tectora("FR");
        QVERIFY(tectora.installations_found());
        // Discovery order: the whole "Tectora" branch, then "Tectora_Verification".
        QCOMPARE(tectora.version_datas.keys(), (QStringList{"2024", "2025", "99", "2025_verif"}));
        // The offered list runs in descending text order, not by number: "99" sorts above "2025"
        // because 9 comes after 2, and "2025_verif" above "2025" because it is longer.
        QCOMPARE(tectora.versions_list, (QStringList{"99", "2025_verif", "2025", "2024"}));
        // 99 holds a catalog but is not alone: the default comes from 2024, QVD.xml first in French.
        QCOMPARE(tectora.catlog_default_file_path, m_base + "v2024/ProgramData/Etc/Xml/Quillon/QVD.xml");

        // The suffix belongs only to the name; the version stays the plain year, as text and as a
        // number.
        const auto verif = tectora.version_datas.value("2025_verif");
        QCOMPARE(verif->tectora_version, QString("2025"));
        QCOMPARE(verif->tectora_version_int, 2025);
        QCOMPARE(verif->installroot_path, QString("SOFTWARE\\HALVERN\\Tectora_Verification\\2025.0\\InstallRoot"));
        QCOMPARE(verif->prg_path, m_base + "v2025v/Prg/");
        QCOMPARE(verif->datas_path, m_base + "v2025v/Data/");
        // Follows from the value 1 of the Active element that make_installation writes by default.
        QVERIFY(verif->workgroup);
    }

    // The host's default catalog comes from the newest installation that holds
    // one, whatever order the registry lists them in; a test installation
    // only when it is alone. Labels are version names, "v" marks a
    // verification installation.
    void default_catalog_data()
    {
        QTest::addColumn<QStringList>("listed");        // in the registry's order
        QTest::addColumn<QStringList>("with_catalog");  // those holding a default catalog
        QTest::addColumn<QString>("expected");          // whose catalog is the default; empty: none
        QTest::newRow("listed oldest first") << QStringList{"2024", "2025"} << QStringList{"2024", "2025"} << "2025";
        QTest::newRow("listed newest first") << QStringList{"2025", "2024"} << QStringList{"2024", "2025"} << "2025";
        QTest::newRow("the newest holds none") << QStringList{"2024", "2025"} << QStringList{"2024"} << "2024";
        // Both 2025 installations hold a catalog, and the verification one wins because it
        // precedes the plain one in the offered list.
        QTest::newRow("verification before its plain version")
            << QStringList{"2025v", "2025", "2024"} << QStringList{"2024", "2025", "2025v"} << "2025v";
        // With a year beside it, 99 is passed over even though it alone holds a catalog, so there
        // is no default at all.
        QTest::newRow("99 beside a year") << QStringList{"2024", "99"} << QStringList{"99"} << "";
        QTest::newRow("99 alone") << QStringList{"99"} << QStringList{"99"} << "99";
    }
    void default_catalog()
    {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, with_catalog);
        QFETCH(QString, expected);
        json machine = json::object();
        for (const QString& label : listed) {
            make_installation(m_base, "v" + label);
            // The folder keeps the mark while the key needs the bare number: "2025v" gives the
            // folder "v2025v" and the key "Tectora_Verification\2025.0".
            const QString number = QString(label).remove('v');
            const QString branch = label.endsWith('v') ? "Tectora_Verification" : "Tectora";
            // Keys are appended in the order of listed, and that order is what the rows of the
            // table vary.
            machine[QString("SOFTWARE\\HALVERN\\%1\\%2.0\\InstallRoot").arg(branch, number).toStdString()] =
                install_root("v" + label);
        }
        const QString catalog = "/ProgramData/Etc/Xml/Quillon/Tectora.xml";
        for (const QString& label : with_catalog)
            QVERIFY(testsupport::write_file(m_base + "v" + label + catalog, "<TectoraCatalog/>"));
        load_registry(machine);

        TectoraDatas tectora("FR");
        // An installation without a catalog still counts as found; only the default path depends
        // on the catalog.
        QCOMPARE(tectora.version_datas.size(), listed.size());
        QCOMPARE(tectora.catlog_default_file_path, expected.isEmpty() ? QString() : m_base + "v" + expected + catalog);
    }

    // The walk for version keys on registries a fuzzer made: a key as deep as
    // the registry takes and thousands of sibling keys are walked (once past
    // the call stack and in quadratic time), and the installation among them
    // is found; a file with a deeper key is refused whole.
    void deep_and_wide_registry()
    {
        // Only the key planted among the wide siblings refers to this installation.
        make_installation(m_base, "v2025");
        // Written as text: thousands of keys of one object.
        QByteArray keys = "\"SOFTWARE\\\\HALVERN\\\\Deep" + QByteArray("\\\\k").repeated(platform::registry_max_depth - 3)
                          + "\": {\"v\": 1}";
        // Four thousand sibling keys under one parent, each with a value, so the walk has to visit
        // them all as real keys.
        for (int i = 0; i < 4000; ++i)
            keys += ",\n\"SOFTWARE\\\\HALVERN\\\\Wide\\\\Key" + QByteArray::number(i) + "\": {\"v\": " + QByteArray::number(i) + "}";
        // Places the version key below Key2000, in the middle of the siblings, where only a walk
        // that goes down into each of them can find it.
        keys += ",\n\"SOFTWARE\\\\HALVERN\\\\Wide\\\\Key2000\\\\2025.0\\\\InstallRoot\": "
                + QByteArray::fromStdString(install_root("v2025").dump());
        const QString file = m_base + "registry.json";
        // Rewrites the same file on each call and loads it only if the writing succeeded. The
        // error text comes from the registry.
        const auto load = [&file](const QByteArray& machine, QString* error) {
            return testsupport::write_file(file, "{\"HKEY_LOCAL_MACHINE\": {\"default\": {" + machine + "}}}")
                   && platform::Registry::instance().load(file, error);
        };
        QString error;
        QVERIFY2(load(keys, &error), qPrintable(error));
        {
            TectoraDatas tectora("FR");
            QVERIFY(tectora.installations_found());
            QCOMPARE(tectora.version_datas.keys(), QStringList{"2025"});
            QCOMPARE(tectora.version_datas.value("2025")->installroot_path,
                     QString("SOFTWARE\\HALVERN\\Wide\\Key2000\\2025.0\\InstallRoot"));
        }

        // One level more than the first deep key: three names and max - 2 times "k" make 513
        // levels where 512 are allowed.
        keys += ",\n\"SOFTWARE\\\\HALVERN\\\\Deep" + QByteArray("\\\\k").repeated(platform::registry_max_depth - 2)
                + "\": {\"v\": 2}";
        QVERIFY(!load(keys, &error));
        QVERIFY2(error.contains("more than 512 levels"), qPrintable(error));
        TectoraDatas tectora("FR");
        // The 2025 key is still in the refused file and was accepted a moment ago, yet nothing is
        // found: a refused load keeps neither the valid part of the new file nor the earlier
        // content.
        QVERIFY(!tectora.installations_found());
        QVERIFY(tectora.version_datas.isEmpty());
    }

    void version_extractor_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "SOFTWARE\\HALVERN\\Tectora\\2025.0" << "2025" << "2025";
        QTest::newRow("99") << "SOFTWARE\\HALVERN\\Tectora\\99.0" << "99" << "99";
        // A year that is too old gives the same empty pair as a path without a version.
        QTest::newRow("too old") << "SOFTWARE\\HALVERN\\Tectora\\2021.0" << "" << "";
        // The verification branch is recognised in any letter case, and 2022 is still accepted
        // where 2021 is not.
        QTest::newRow("verification any case") << "SOFTWARE\\HALVERN\\VERIFICATION\\2022.0" << "2022" << "2022_verif";
        QTest::newRow("no version") << "SOFTWARE\\HALVERN\\Tectora" << "" << "";
    }
    void version_extractor()
    {
        QFETCH(QString, path);
        QFETCH(QString, version);
        QFETCH(QString, name);
        // The extractor is static and works on the key path alone, so this test needs neither a
        // registry nor folders.
        const auto found = TectoraDatas::registry_version_extractor(path);
        QCOMPARE(found.first, version);
        QCOMPARE(found.second, name);
    }

    void folders()
    {
        // An empty active leaves that element out of netmanager.xml, which is why workgroup is
        // false and net_path empty for this installation further down.
        make_installation(m_base, "a", QByteArray());
        make_installation(m_base, "b");
        const QString a = m_base + "a/";
        // Installation a: customised Prj and Usr (ending in "Local"), a customised Etc
        // and Std that do not exist, an office "Xml" folder without catalog folder.
        QDir().mkpath(a + "Projects");
        QDir().mkpath(a + "Usr/Local");
        // The folder is replaced by one in lower case without a catalog folder, so the lookup has
        // to match the name in another case and then create "Quillon" inside it.
        QDir(a + "Data/STD/Xml").removeRecursively();
        QDir().mkpath(a + "Data/STD/xml");
        QDir().mkpath(a + "Data/STD/asw");
        // Installation b (2022): Etc names in other letter cases, Usr and Tmp from the home folder.
        const QString b = m_base + "b/";
        // Here Etc keeps a catalog folder, but under other names: "XML" in upper case and
        // "catalogs" in place of "Quillon".
        QDir(b + "ProgramData/Etc/Xml").removeRecursively();
        QDir().mkpath(b + "ProgramData/Etc/XML/catalogs");
        QDir(b + "Data/STD/Xml/Quillon").removeRecursively();
        // No CustomizedPaths are given for 2022, so Usr and Tmp can only be found by searching
        // these places in the home folder.
        QDir().mkpath(m_home->documents() + "Halvern/Tectora_2022_Verification/2022/Usr");
        QDir().mkpath(m_home->path() + "AppData/Local/Halvern/Tectora/2022/Tmp");

        json machine = {
            {"SOFTWARE\\HALVERN\\Tectora\\2025.0\\InstallRoot", install_root("a")},
            {"SOFTWARE\\HALVERN\\Tectora\\2025.0\\InstallRoot\\CustomizedPaths",
             {{"Etc", path_value("a/Missing/Etc/")},
              {"Std", path_value("a/Missing/STD/")},
              {"Prj", path_value("a/Projects")},
              {"Usr", path_value("a/Usr/Local/")}}},
            {"SOFTWARE\\HALVERN\\Tectora\\2025.0\\Settings", {{"Language", "fra"}}},
            {"SOFTWARE\\HALVERN\\Tectora\\2022.0\\InstallRoot", install_root("b")},
            {"SOFTWARE\\HALVERN\\Tectora\\2022.0\\Settings", {{"Language", "xyz"}}},
        };
        // The country is stored only in the "other" view of the machine hive, so a lookup limited
        // to the default view would miss it.
        const json machine_other = {{"SOFTWARE\\HALVERN\\Tectora\\2025.0\\Settings", {{"Country", "ITA"}}}};
        // Competes with the "fra" of the machine hive for the same value.
        const json user = {{"SOFTWARE\\HALVERN\\Tectora\\2025.0\\Settings", {{"Language", "DEU"}}}};
        load_registry(machine, machine_other, user);

        TectoraDatas tectora("EN");
        QCOMPARE(tectora.versions_list, (QStringList{"2025", "2022"}));

        const auto pa = tectora.version_datas.value("2025");
        // The customised Etc does not exist, so the lookup falls back to the Etc folder under
        // ProgramDataPath. The customised Std does the same and ends at the STD folder of the data
        // root.
        QCOMPARE(pa->etc_path, a + "ProgramData/Etc/");
        QCOMPARE(pa->etc_netmanager_path, a + "ProgramData/Etc/netmanager.xml");
        QCOMPARE(pa->etc_cat_path, a + "ProgramData/Etc/Xml/Quillon/");
        QCOMPARE(pa->std_path, a + "Data/STD/");
        QCOMPARE(pa->std_xml_path, a + "Data/STD/xml/");
        QCOMPARE(pa->std_cat_path, a + "Data/STD/xml/Quillon/");
        // The test never made this folder; the lookup itself creates a missing catalog folder in
        // the office's Xml folder.
        QVERIFY(QFileInfo(a + "Data/STD/xml/Quillon").isDir());
        QCOMPARE(pa->std_asw_path, a + "Data/STD/asw/");
        QCOMPARE(pa->std_design_path, QString());
        // The registry value has no closing slash; the record adds one, because callers append
        // file names directly.
        QCOMPARE(pa->prj_path, a + "Projects/");
        // The last folder, "Local", is dropped from the customised path.
        QCOMPARE(pa->usr_path, a + "Usr/");
        // No Tmp folder exists for 2025. An optional folder that is not found leaves an empty path
        // and does not reject the installation.
        QCOMPARE(pa->tmp_path, QString());
        QCOMPARE(pa->net_path, QString());
        QVERIFY(!pa->workgroup);
        QCOMPARE(pa->tectora_language, QString("deu"));  // the user's hive first
        QCOMPARE(pa->tectora_country, QString("ita"));   // found in the other view
        QCOMPARE(pa->windows_user, m_home->path());

        const auto pb = tectora.version_datas.value("2022");
        QCOMPARE(pb->etc_xml_path, b + "ProgramData/Etc/XML/");
        QCOMPARE(pb->etc_cat_path, b + "ProgramData/Etc/XML/catalogs/");
        QCOMPARE(pb->std_cat_path, b + "Data/STD/Xml/VUVUdurivi/");
        QCOMPARE(pb->usr_path, m_home->documents() + "Halvern/Tectora_2022_Verification/2022/Usr/");
        QCOMPARE(pb->tmp_path, m_home->path() + "AppData/Local/Halvern/Tectora/2022/Tmp/");
        // An unknown language such as "xyz" and a country that is not set both end up as "eng".
        QCOMPARE(pb->tectora_language, QString("eng"));
        QCOMPARE(pb->tectora_country, QString("eng"));
    }

    // Only the root's Path and Active are kept of netmanager.xml: a million
    // comments and other elements around them read where 32 MB are left.
    void netmanager_read_for_its_two_values()
    {
        if (!testsupport::memory_limit_usable())
            QSKIP("the address sanitizer needs the address space the limit takes away");
        make_installation(m_base, "crowded");
        // The two wanted values come after everything else, so reading cannot stop early. Each
        // repeated piece has 28 bytes, which makes about 28 MB of text; a document tree holding a
        // million elements would not fit in the memory left.
        QVERIFY(testsupport::write_file(m_base + "crowded/ProgramData/Etc/netmanager.xml",
                                        "<?xml version=\"1.0\"?>\n<NetManager>"
                                            + QByteArray("<!-- x --><Server name=\"s\"/>").repeated(1000000)
                                            + "<Path>..\\..\\Data\\</Path><Active>1</Active></NetManager>\n"));
        load_registry({{"SOFTWARE\\HALVERN\\Tectora\\2025.0\\InstallRoot", install_root("crowded")}});
        // The shift gives 32 MiB, 33,554,432 bytes. The checks inside return a number, with 0 for
        // success, and the comparison is made outside the limit.
        const int ended = testsupport::run_with_memory_limit(qint64(32) << 20, [&] {
            const TectoraPaths paths("2025", "2025", "SOFTWARE\\HALVERN\\Tectora\\2025.0");
            return !paths.bad_config && paths.workgroup && paths.datas_path == m_base + "crowded/Data/" ? 0 : 1;
        });
        QCOMPARE(ended, 0);
    }

    void required_folders_data()
    {
        // The column names what to remove below the installation's folder. "<broken" is not a path
        // but a marker for a truncated netmanager.xml.
        QTest::addColumn<QString>("broken");
        QTest::addColumn<QString>("note");
        QTest::newRow("no netmanager") << "ProgramData/Etc/netmanager.xml" << "error ETC";
        QTest::newRow("no catalog folder") << "ProgramData/Etc/Xml/Quillon" << "error ETC";
        QTest::newRow("no program file") << "Prg/Tectora.exe" << "error PRG";
        QTest::newRow("no data root") << "Data" << "error Datas";
        // The file is there, so the Etc check passes; the failure appears one step later, because
        // no data path can be read from it.
        QTest::newRow("malformed netmanager") << "<broken" << "error Datas";
        QTest::newRow("no STD") << "Data/STD" << "error STD";
        QTest::newRow("no PRJ") << "Data/PRJ" << "error PRJ";
    }
    void required_folders()
    {
        QFETCH(QString, broken);
        QFETCH(QString, note);
        make_installation(m_base, "bad");
        make_installation(m_base, "good");
        const QString bad = m_base + "bad/";
        if (broken == "<broken") {
            testsupport::write_file(bad + "ProgramData/Etc/netmanager.xml", "<NetManager><Path>");
        } else if (QFileInfo(bad + broken).isDir()) {
            // Folders and files need different calls to be removed, hence the three branches.
            QVERIFY(QDir(bad + broken).removeRecursively());
        } else {
            QVERIFY(QFile::remove(bad + broken));
        }
        load_registry({{"SOFTWARE\\HALVERN\\Tectora\\2024.0\\InstallRoot", install_root("bad")},
                       {"SOFTWARE\\HALVERN\\Tectora\\2025.0\\InstallRoot", install_root("good")}});

        // The record is built directly because TectoraDatas drops a bad installation, and its note
        // could then no longer be read.
        const TectoraPaths paths("2024", "2024", "SOFTWARE\\HALVERN\\Tectora\\2024.0");
        QVERIFY(paths.bad_config);
        QCOMPARE(paths.bad_config_note, note);
        // The XML error is reported for the user, not shown by the lookups.
        QVERIFY(m_messages.isEmpty());
        // A missing file or folder leaves only the short note; only the XML error adds a problem
        // meant for the user.
        QCOMPARE(paths.problems.size(), broken == "<broken" ? 1 : 0);

        // The broken installation is left out; the other is still offered.
        TectoraDatas tectora("FR");
        QCOMPARE(tectora.versions_list, QStringList{"2025"});
        // ... and the host data hand the XML error on to the window.
        QCOMPARE(tectora.take_notices().size(), broken == "<broken" ? 1 : 0);
        // Taking the notices also empties the list, so the same error is not handed out twice.
        QVERIFY(tectora.notices.isEmpty());
    }

    // A required host file that is there but cannot be used drops its
    // installation with a notice naming the version, the file and why; the
    // other installation is still offered. Checked on a copy of the sample.
    void refused_netmanager_is_named_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("too large") << "large" << "il est trop volumineux";
        QTest::newRow("malformed") << "malformed" << "il contient une erreur";
        QTest::newRow("a named pipe") << "pipe" << "ce n'est pas un fichier ordinaire";
    }
    void refused_netmanager_is_named()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        const QString sample = m_base + "sample/";
        QVERIFY(testsupport::copy_folder(platform::sample_folder(), sample));
        const QString netmanager = sample + "2025/ProgramData/Etc/netmanager.xml";
        // The original is removed first so that a file of another kind can take its place under
        // the same name.
        QVERIFY(QFile::remove(netmanager));
        // One byte past the limit is enough to be refused, and a sparse file reaches that size
        // without filling the disk.
        if (kind == "large")
            QVERIFY(testsupport::make_sparse_file(netmanager, host_definition_max_bytes + 1));
        else if (kind == "malformed")
            QVERIFY(testsupport::write_file(netmanager, "<NetManager><Path>"));
        else
            QVERIFY(testsupport::make_special_file(netmanager, testsupport::SpecialFile::Pipe));
        QVERIFY(platform::Registry::instance().load(sample + "registry.json"));

        TectoraDatas tectora("FR");
        // Opening a pipe that nobody writes to would normally wait without end, so merely reaching
        // this line shows that the file's kind is checked before it is read.
        QCOMPARE(tectora.versions_list, QStringList{"2023"});
        const Notices notices = tectora.take_notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first().level, Notice::Error);
        const QString text = notices.first().text;
        QVERIFY2(text.startsWith("Tectora 2025 n'est pas utilisable : son fichier " + netmanager), qPrintable(text));
        QVERIFY2(text.contains(why), qPrintable(text));
        // Nothing is shown by the host data themselves, and the file is left as it was.
        QVERIFY(m_messages.isEmpty());
        // A regular file is still one afterwards, and the pipe has not been replaced by one.
        QCOMPARE(QFileInfo(netmanager).isFile(), kind != "pipe");
    }

    // A path of the registry naming a variable a hundred thousand times (a
    // gigabyte once expanded) is refused by what it would make, with a line
    // naming the value, within a small memory; the installation falls back
    // on its other paths.
    void endless_expansion_is_refused()
    {
        if (!testsupport::memory_limit_usable())
            QSKIP("the address sanitizer leaves no room for a memory limit");
        make_installation(m_base, "v2025");
        json root = install_root("v2025");
        std::string text;
        // 100,000 names at 10,000 characters each would expand to 1,000,000,000 characters, far
        // beyond the 256 MiB allowed below.
        for (int i = 0; i < 100000; ++i)
            text += "%QUILLON_TEST_LONG%";
        // The "expand" form marks a text whose variables are replaced when it is read, unlike the
        // "path" form used elsewhere.
        load_registry({{"SOFTWARE\\HALVERN\\Tectora\\2025.0\\InstallRoot", root},
                       {"SOFTWARE\\HALVERN\\Tectora\\2025.0\\InstallRoot\\CustomizedPaths",
                        {{"Etc", {{"expand", text}}}}}});
        // The variable has to exist before the lookup runs. It is removed again before the outcome
        // is compared, since a failing QCOMPARE leaves the function at once and would let the
        // variable reach later tests.
        qputenv("QUILLON_TEST_LONG", QByteArray(10000, 'y'));
        const int outcome = testsupport::run_with_memory_limit(qint64(256) << 20, [this] {
            QStringList lines;
            // The observer writes to a local list, so it is taken away as soon as the object is
            // built and before any return.
            platform::set_log_observer([&lines](const QString& line) { lines.append(line); });
            TectoraDatas tectora("FR");
            platform::set_log_observer({});
            const auto paths = tectora.version_datas.value("2025");
            // Result 1 means the installation was lost or did not fall back to its normal Etc
            // folder; result 2 means the log line was absent or repeated.
            if (!paths || paths->etc_path != m_base + "v2025/ProgramData/Etc/")
                return 1;
            const QString expected = "SOFTWARE\\HALVERN\\Tectora\\2025.0\\InstallRoot\\CustomizedPaths\\Etc expands "
                                     "past " + QString::number(registry_path_max_chars) + " characters";
            return lines.filter(expected).size() == 1 ? 0 : 2;
        });
        qunsetenv("QUILLON_TEST_LONG");
        QCOMPARE(outcome, 0);
    }

    // The key is a valid version key, but its folder "nothing" was never made, so the installation
    // is dropped.
    void no_installation()
    {
        load_registry({{"SOFTWARE\\HALVERN\\Tectora\\2025.0\\InstallRoot", install_root("nothing")}});
        TectoraDatas tectora("FR");
        QVERIFY(!tectora.installations_found());
        QVERIFY(tectora.version_datas.isEmpty());
        QCOMPARE(TectoraDatas::no_version_message(), QString("Aucune version d'Tectora n'a pu être trouvée."));
        Notice outcome;
        // Without an installation both calls return false and leave the outcome empty, whereas a
        // removal that finds nothing to remove reports an error text.
        QVERIFY(!tectora.tectora_customize_folder_name_apply(&outcome));
        QVERIFY(!tectora.tectora_customize_folder_name_remove(&outcome));
        QVERIFY(outcome.text.isEmpty());
    }

    void catalog_folder_names()
    {
        make_installation(m_base, "v2025");
        load_registry({{"SOFTWARE\\HALVERN\\Tectora\\2025.0\\InstallRoot", install_root("v2025")}});
        TectoraDatas tectora("FR");
        const QString etc_cat = m_base + "v2025/ProgramData/Etc/Xml/Quillon/";
        const QString std_cat = m_base + "v2025/Data/STD/Xml/Quillon/";

        // What the menu shows of an outcome.
        const auto shown = [](const Notice& notice) {
            // An outcome without details still ends in " | ", which the last comparison relies on.
            return notice.text + " | " + notice.details.toStringList().join(" ; ");
        };
        Notice applied;
        // The folder's displayed name comes from a desktop.ini written into it; the folder itself
        // keeps its name, so the paths above stay valid.
        QVERIFY(tectora.tectora_customize_folder_name_apply(&applied));
        QVERIFY(QFileInfo::exists(etc_cat + "desktop.ini"));
        QVERIFY(QFileInfo::exists(std_cat + "desktop.ini"));
        QCOMPARE(applied.level, Notice::Success);
        QVERIFY(applied.show_details);
        // One line for each folder, Etc before Std, then a dashed line that closes the version.
        QCOMPARE(shown(applied), "Les dossiers Quillon ont bien été personnalisés. | " + etc_cat
                                     + " -> Quillon 2025 - ETC ; " + std_cat + " -> Quillon 2025 - STD ; -----------");

        Notice removed;
        QVERIFY(tectora.tectora_customize_folder_name_remove(&removed));
        QVERIFY(!QFileInfo::exists(etc_cat + "desktop.ini"));
        QCOMPARE(shown(removed), "Les dossiers Quillon ont bien été réinitialisés. | Quillon - ETC -> " + etc_cat
                                     + " ; Quillon - STD -> " + std_cat);
        // The files are already gone, so a second removal returns false. The outcome argument may
        // be left out.
        QVERIFY(!tectora.tectora_customize_folder_name_remove());
        Notice none;
        QVERIFY(!tectora.tectora_customize_folder_name_remove(&none));
        QCOMPARE(none.level, Notice::Error);
        QCOMPARE(shown(none), QString("Aucun dossier Quillon n'a été réinitialisé. | "));
        // The host data never show anything themselves.
        QVERIFY(m_messages.isEmpty());
    }
};

// The Q_OBJECT class is defined in this source file, so its generated moc file is included right
// after this line.
QTEST_MAIN(TestInstallations)
#include "test_installations.moc"
