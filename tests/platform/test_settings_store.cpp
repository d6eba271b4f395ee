// The settings stores in Qt's INI format: found where QSettings keeps them,
// read and written so that QSettings and the program read each other's
// files, and never read, written through or waited on when a link or a
// named pipe stands in a store's place.
#include "platform/settings_store.h"
#include "support/pipe_watch.h"
#include "support/test_env.h"
#include "support/unusual_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QtTest>

namespace {

// Values of the kinds a store holds, some of which Qt writes escaped or quoted.
const QVariantMap varied = {
    {"messagerie", "Thunderbird"},
    {"entreprise", "Dupont, Fils & Cie; \"Lyon\""},
    {"email", "@jean@dupont.fr"},
    {"poste", "  12  "},
    {"c410", "C4100 éàü ✓"},
    {"telephone", QString()},
    {"adresses", QStringList{"a@b.fr", "c, d"}},
    {"Groupe/cle", "dans un groupe"},
};

}  // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TestHome> m_home;

private Q_SLOTS:
    // Qt settles where its stores lie at their first use: one home for the case.
    void initTestCase() { m_home = std::make_unique<testsupport::TestHome>(); }
    void cleanupTestCase() { m_home.reset(); }

    void the_store_is_where_qsettings_keeps_it()
    {
        const QString path = platform::settings_store_path("Tectora - Orvane", "Settings");
        QVERIFY(path.startsWith(m_home->path()));
        QCOMPARE(path, QSettings("Tectora - Orvane", "Settings").fileName());
    }

    // A store written by QSettings reads with its values as they were; one
    // written by the program reads in QSettings alike, its other keys kept.
    void qsettings_and_the_store_read_each_other()
    {
        const QString path = platform::settings_store_path("Tectora", "Settings");
        {
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Tectora", "Settings");
            settings.clear();
            for (auto it = varied.cbegin(); it != varied.cend(); ++it)
                settings.setValue(it.key(), it.value());
        }
        QVariantMap values;
        QString why;
        QCOMPARE(platform::read_settings_store(path, 0, &values, &why), platform::StoreRead::Read);
        QCOMPARE(values, varied);

        const QVariantMap changed = {{"email", "marie@exemple.fr"}, {"c410", "ça, \"là\""}};
        QVERIFY2(platform::write_settings_store(path, 0, changed, &why), qPrintable(why));
        QVariantMap expected = varied;
        for (auto it = changed.cbegin(); it != changed.cend(); ++it)
            expected.insert(it.key(), it.value());
        QCOMPARE(platform::read_settings_store(path, 0, &values, &why), platform::StoreRead::Read);
        QCOMPARE(values, expected);
        const QSettings settings(path, QSettings::NativeFormat);
        QVariantMap seen;
        for (const QString& key : settings.allKeys())
            seen.insert(key, settings.value(key));
        QCOMPARE(seen, expected);
    }

    void missing_store_is_no_fault()
    {
        const QString path = m_home->path() + "config/Nobody/Settings.conf";
        QVariantMap values{{"old", 1}};
        QCOMPARE(platform::read_settings_store(path, 0, &values), platform::StoreRead::Missing);
        QVERIFY(values.isEmpty());
        // Its folder is made for the first write.
        QString why;
        QVERIFY2(platform::write_settings_store(path, 0, {{"email", "a@b.fr"}}, &why), qPrintable(why));
        QCOMPARE(platform::read_settings_store(path, 0, &values), platform::StoreRead::Read);
        QCOMPARE(values, QVariantMap({{"email", "a@b.fr"}}));
    }

    // Whatever stands in a store's place that is no regular file is named,
    // neither read nor written, and stays as it was: a link's file keeps its
    // bytes, a pipe is never waited on.
    void only_a_regular_file_is_a_store_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("link to a file of the test's own") << "link" << "pas un fichier ordinaire : un lien symbolique";
        QTest::newRow("dangling link") << "dangling link" << "pas un fichier ordinaire : un lien symbolique";
        QTest::newRow("named pipe") << "pipe" << "pas un fichier ordinaire : un tube nommé";
    }
    void only_a_regular_file_is_a_store()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.path() + "/Tectora/Settings.conf";
        const QString own = dir.path() + "/own.conf";
        const QByteArray own_bytes = "[General]\nemail=own@file.fr\nzeta=1\nalpha=2\n";
        QVERIFY(testsupport::write_file(own, own_bytes));
        QVERIFY(QDir().mkpath(dir.path() + "/Tectora"));
        QVERIFY(testsupport::make_in_the_way(path, kind, own, dir.path() + "/gone.conf"));
        const QString before = testsupport::entry_state(path);

        QVariantMap values;
        QString read_why;
        QString write_why;
        platform::StoreRead state = platform::StoreRead::Read;
        bool written = true;
        const QString late = testsupport::late_on_pipes({path}, [&] {
            state = platform::read_settings_store(path, 0, &values, &read_why);
            written = platform::write_settings_store(path, 0, {{"messagerie", "Outlook"}}, &write_why);
        });
        QVERIFY2(late.isEmpty(), qPrintable(late));
        QCOMPARE(state, platform::StoreRead::Refused);
        QVERIFY(values.isEmpty());
        QVERIFY2(read_why.startsWith(reason), qPrintable(read_why));
        QVERIFY(!written);
        QVERIFY2(write_why.startsWith(reason), qPrintable(write_why));
        QCOMPARE(testsupport::entry_state(path), before);
        QCOMPARE(testsupport::read_file(own), own_bytes);
        QCOMPARE(testsupport::entry_state(dir.path() + "/gone.conf"), QString("nothing"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
