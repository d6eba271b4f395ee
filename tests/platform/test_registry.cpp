#include "platform/registry.h"
#include "support/test_env.h"

#include <QTemporaryDir>
#include <QtTest>

using platform::Hive;
using platform::Registry;
using platform::RegistryValue;
using platform::RegistryView;

class TestRegistry : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // The path is the same on every call, so a later write replaces the file of an earlier one.
    // The file lies in "reg" rather than in m_dir itself, which shows in the result when a
    // relative path is resolved against its folder.
    QString write(const QByteArray& json)
    {
        const QString path = m_dir.path() + "/reg/registry.json";
        testsupport::write_file(path, json);
        return path;
    }

private Q_SLOTS:
    void keys_values_and_views()
    {
        // In the raw string each double backslash is a JSON escape, so the keys hold single ones.
        // The 2025.0 key stands before the 2023.0 one, and the user's key is in lower case, so
        // that the checks below can tell file order from sorting and catch a lookup that minds
        // case.
        const QString path = write(R"({
  "HKEY_LOCAL_MACHINE": {
    "default": {
      "SOFTWARE\\HALVERN\\Tectora\\2025.0\\InstallRoot": {"ProgramName": "tectora.bin", "ProgramPath": {"path": "prg/"}},
      "SOFTWARE\\HALVERN\\Verification\\2024.0\\InstallRoot": {"ProgramName": "t.bin", "Count": 7},
      "SOFTWARE\\HALVERN\\Tectora\\2023.0\\InstallRoot\\CustomizedPaths": {"Etc": {"expand": "%QUILLON_TEST_ROOT%\\Etc"}}
    },
    "other": {
      "SOFTWARE\\HALVERN\\Tectora\\2025.0\\Settings": {"Country": "fra"}
    }
  },
  "HKEY_CURRENT_USER": {
    "default": {"software\\halvern\\tectora\\2025.0\\settings": {"Language": "deu"}}
  }
})");
        Registry reg;
        QString error;
        QVERIFY2(reg.load(path, &error), qPrintable(error));

        // Sub-keys in order of first appearance, intermediate keys implicit.
        QCOMPARE(reg.subkeys(Hive::LocalMachine, "SOFTWARE\\HALVERN"), QStringList({"Tectora", "Verification"}));
        // The path in lower case finds the same key, and 2025.0 comes first as in the file; sorted
        // names would put 2023.0 first.
        QCOMPARE(reg.subkeys(Hive::LocalMachine, "software\\halvern\\tectora"), QStringList({"2025.0", "2023.0"}));
        QVERIFY(reg.key_exists(Hive::LocalMachine, "SOFTWARE\\HALVERN\\Tectora\\2023.0\\InstallRoot"));
        QVERIFY(!reg.key_exists(Hive::LocalMachine, "SOFTWARE\\HALVERN\\Tectora\\2022.0"));

        // Values: text, whole number, relative path resolved against the file's folder, expandable text kept.
        auto name = reg.value(Hive::LocalMachine, "SOFTWARE\\HALVERN\\Tectora\\2025.0\\InstallRoot", "programname");
        QVERIFY(name);
        QCOMPARE(name->data.toString(), QString("tectora.bin"));
        auto prg = reg.value(Hive::LocalMachine, "SOFTWARE\\HALVERN\\Tectora\\2025.0\\InstallRoot", "ProgramPath");
        // "prg/" is joined to the folder of registry.json and keeps its trailing slash.
        QCOMPARE(prg->data.toString(), m_dir.path() + "/reg/prg/");
        auto count = reg.value(Hive::LocalMachine, "SOFTWARE\\HALVERN\\Verification\\2024.0\\InstallRoot", "Count");
        QCOMPARE(count->kind, RegistryValue::DWord);
        QCOMPARE(count->data.toInt(), 7);
        auto etc = reg.value(Hive::LocalMachine, "SOFTWARE\\HALVERN\\Tectora\\2023.0\\InstallRoot\\CustomizedPaths", "Etc");
        QCOMPARE(etc->kind, RegistryValue::ExpandString);
        // The value still holds the name between its signs; replacing it is a separate step.
        // "%QUILLON_TEST_ROOT%\Etc" becomes "/x\Etc", with the backslash left as it is.
        qputenv("QUILLON_TEST_ROOT", "/x");
        QCOMPARE(platform::expand_environment(etc->data.toString()), QString("/x\\Etc"));
        QCOMPARE(platform::expand_environment("%QUILLON_UNSET_VARIABLE%\\a"), QString("%QUILLON_UNSET_VARIABLE%\\a"));

        // Each view holds its own values; the user's hive is apart.
        QVERIFY(!reg.value(Hive::LocalMachine, "SOFTWARE\\HALVERN\\Tectora\\2025.0\\Settings", "Country"));
        QCOMPARE(reg.value(Hive::LocalMachine, "SOFTWARE\\HALVERN\\Tectora\\2025.0\\Settings", "Country",
                           RegistryView::Other)->data.toString(), QString("fra"));
        QCOMPARE(reg.value(Hive::CurrentUser, "SOFTWARE\\HALVERN\\Tectora\\2025.0\\Settings", "Language")->data.toString(),
                 QString("deu"));
        QVERIFY(!reg.value(Hive::CurrentUser, "SOFTWARE\\HALVERN\\Tectora\\2025.0\\Settings", "Country"));
    }

    // An expansion is bounded by what it makes, not by how often a name
    // comes: a result past the bound is refused before it is made.
    void expansion_bounded_by_its_result_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("too_long");
        const QString long_name = "%QUILLON_TEST_LONG%";
        // A max of 0 sets no bound. Only the first name is replaced; the double sign, the unset
        // name and the last lone sign stay as written.
        QTest::newRow("names, unset ones and lone signs") << "%QUILLON_TEST_ROOT%\\a%%b%QUILLON_UNSET_VARIABLE%c%" << 0
                                                            << "/x\\a%%b%QUILLON_UNSET_VARIABLE%c%" << false;
        // The variable holds 1000 characters, so 100 names make exactly 100000, which is still
        // allowed; the 101 of the next row make 101000 and are refused.
        QTest::newRow("one name repeated, at the bound") << long_name.repeated(100) << 100000
                                                         << QString(100000, 'y') << false;
        QTest::newRow("one more") << long_name.repeated(101) << 100000 << QString() << true;
        QTest::newRow("text alone past the bound") << QString(11, 'z') << 10 << QString() << true;
        // An unset name counts with the length it keeps: 24 characters with its signs, against a
        // bound of 5.
        QTest::newRow("an unset name kept past the bound") << "%QUILLON_UNSET_VARIABLE%" << 5 << QString() << true;
        QTest::newRow("empty") << QString("") << 5 << QString("") << false;
    }
    void expansion_bounded_by_its_result()
    {
        QFETCH(QString, text);
        QFETCH(int, max);
        QFETCH(QString, expected);
        QFETCH(bool, too_long);
        qputenv("QUILLON_TEST_ROOT", "/x");
        qputenv("QUILLON_TEST_LONG", QByteArray(1000, 'y'));
        // Starts as the opposite of the expected answer, so the check fails unless the call sets
        // it in both cases.
        bool refused = !too_long;
        const QString expanded = platform::expand_environment(text, max, &refused);
        // Removed before the checks, since a failing one returns at once and would leave the
        // variable set.
        qunsetenv("QUILLON_TEST_LONG");
        QCOMPARE(refused, too_long);
        QCOMPARE(expanded, expected);
        // An empty and a null QString compare equal, so this is what tells a refused text from the
        // empty result of an empty text.
        QCOMPARE(expanded.isNull(), too_long);
    }

    void bad_files_leave_an_empty_registry_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("broken json") << QByteArray("{\"HKEY_LOCAL_MACHINE\": {");
        QTest::newRow("array") << QByteArray("[1, 2]");
        QTest::newRow("empty") << QByteArray();
        // The JSON here is shallow and the depth is all in the key's path; in the next row the key
        // is short and the JSON itself is deep.
        QTest::newRow("key 10000 levels deep")
            << "{\"HKEY_LOCAL_MACHINE\": {\"default\": {\"SOFTWARE\\\\HALVERN" + QByteArray("\\\\k").repeated(10000)
                   + "\": {}}}}";
        QTest::newRow("value nested 10000 deep")
            << "{\"HKEY_LOCAL_MACHINE\": {\"default\": {\"A\": {\"v\": " + QByteArray(10000, '[')
                   + QByteArray(10000, ']') + "}}}}";
    }
    void bad_files_leave_an_empty_registry()
    {
        QFETCH(QByteArray, content);
        // A good file goes first, so that the failed load has something to clear. Key A exists
        // only as the parent of A\B.
        const QString path = write(R"({"HKEY_LOCAL_MACHINE": {"default": {"A\\B": {"v": "1"}}}})");
        Registry reg;
        QVERIFY(reg.load(path));
        QVERIFY(reg.key_exists(Hive::LocalMachine, "A"));
        testsupport::write_file(path, content);
        QString error;
        QVERIFY(!reg.load(path, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!reg.key_exists(Hive::LocalMachine, "A"));
        // The empty path asks for the top keys of the hive.
        QVERIFY(reg.subkeys(Hive::LocalMachine, "").isEmpty());
        QVERIFY(!reg.load(m_dir.path() + "/missing.json"));
    }

    // Keys as deep as Windows allows and thousands of siblings: found by path,
    // listed in order of first appearance whatever their case, values of a
    // key listed twice looked up in file order.
    void deep_and_wide_keys()
    {
        // SOFTWARE and HALVERN are the first two levels, so max depth less two times "k" reaches
        // the limit exactly.
        QByteArray keys = "\"SOFTWARE\\\\HALVERN" + QByteArray("\\\\k").repeated(platform::registry_max_depth - 2)
                          + "\": {\"v\": \"deep\"}";
        for (int i = 0; i < 4000; ++i)
            keys += ",\n\"SOFTWARE\\\\Wide\\\\Key" + QByteArray::number(i) + "\": {\"v\": " + QByteArray::number(i) + "}";
        // Key7 again in another case, with a value name it already has and a new one. It must
        // neither add a sibling nor change the name listed.
        keys += ", \"software\\\\wide\\\\KEY7\": {\"v\": \"again\", \"w\": \"second\"}";
        const QString path = write("{\"HKEY_LOCAL_MACHINE\": {\"default\": {" + keys + "}}}");
        Registry reg;
        QString error;
        QVERIFY2(reg.load(path, &error), qPrintable(error));

        const QString deep = "SOFTWARE\\HALVERN" + QString("\\k").repeated(platform::registry_max_depth - 2);
        QVERIFY(reg.key_exists(Hive::LocalMachine, deep));
        QCOMPARE(reg.value(Hive::LocalMachine, deep.toLower(), "V")->data.toString(), QString("deep"));
        QCOMPARE(reg.subkeys(Hive::LocalMachine, deep), QStringList());
        // Cutting the last two characters, "\k", gives the parent, whose one sub-key is "k".
        QCOMPARE(reg.subkeys(Hive::LocalMachine, deep.chopped(2)), QStringList{"k"});

        // Forward slashes, a trailing one and another case all lead to the same key.
        const QStringList wide = reg.subkeys(Hive::LocalMachine, "Software/Wide/");
        QCOMPARE(wide.size(), 4000);
        QCOMPARE(wide.first(), QString("Key0"));
        QCOMPARE(wide.at(7), QString("Key7"));
        QCOMPARE(wide.last(), QString("Key3999"));
        // "v" stands in both listings of the key and the first one, 7, wins; "w" is found in the
        // second.
        QCOMPARE(reg.value(Hive::LocalMachine, "SOFTWARE\\Wide\\Key7", "v")->data.toInt(), 7);
        QCOMPARE(reg.value(Hive::LocalMachine, "SOFTWARE\\Wide\\Key7", "w")->data.toString(), QString("second"));
        QCOMPARE(reg.subkeys(Hive::LocalMachine, ""), QStringList{"SOFTWARE"});
        QVERIFY(!reg.key_exists(Hive::LocalMachine, "SOFTWARE\\Wide\\Key4000"));
    }
};

QTEST_GUILESS_MAIN(TestRegistry)
#include "test_registry.moc"
