// The program's own files keep their previous versions as the catalogs do:
// in the folder "backup/" beside them, the newest copy under the file's own
// name and a numbered series of the count of their kind (5 for the
// settings store and the room favourites, 25 for the order file and the
// lists exported), the oldest copy past it going to the trash.
#include "attribute_sets/order_file.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_settings.h"
#include "platform/services.h"
#include "rooms/room_favorites.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <functional>
#include <memory>

using testsupport::read_file;
using testsupport::write_file;

class TestFileBackups : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;
    QStringList m_trashed;  // "name<-content"

    QString export_folder() const { return m_home->path() + "exports/"; }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::ProgramHome>();
        platform::set_trash_function([this](const QString& path, QString*) {
            m_trashed << QFileInfo(path).fileName() + "<-" + QString::fromUtf8(read_file(path));
            return QFile::remove(path);
        });
    }
    void cleanupTestCase()
    {
        platform::set_trash_function({});
        m_home.reset();
    }
    void init()
    {
        m_trashed.clear();
        QDir(tqe_settings_path() + "backup").removeRecursively();
        QDir(export_folder()).removeRecursively();
    }

    void series_of_each_kind_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("folder");  // "settings" or "export"
        QTest::addColumn<QString>("file");    // the file whose previous version is kept
        QTest::addColumn<QString>("base");    // its series' name, before " - NN"
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("count");

        QTest::newRow("settings file") << "settings" << "settings" << "app_setting.ini" << "app_setting" << ".ini" << 5;
        QTest::newRow("order file") << "order" << "settings" << "order_config.csv" << "order_config" << ".csv" << 25;
        QTest::newRow("exported order") << "export" << "export" << "liste.csv" << "liste" << ".csv" << 25;
        QTest::newRow("exported order named like its extension")
            << "export" << "export" << "liste.csv.csv" << "liste.csv" << ".csv" << 25;
        QTest::newRow("room favourites under another spelling")
            << "rooms" << "settings" << "room_config_FR.ini" << "room_config_FR" << ".ini" << 5;
    }
    void series_of_each_kind()
    {
        QFETCH(QString, writer);
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, base);
        QFETCH(QString, extension);
        QFETCH(int, count);

        const QString place = folder == "settings" ? tqe_settings_path() : export_folder();
        const QString backup = place + "backup/";
        const int width = QString::number(count).size();
        const auto numbered = [&](int i) {
            return base + " - " + QString("%1").arg(i, width, 10, QLatin1Char('0')) + extension;
        };
        // A full series, and a file of the same name that is not the kept one.
        QVERIFY(write_file(backup + base + extension, "newest"));
        for (int i = 1; i <= count; ++i)
            QVERIFY(write_file(backup + numbered(i), "copy " + QByteArray::number(i)));
        QVERIFY(write_file(place + file, "{\"previous\": true}"));
        if (file.endsWith(extension + extension))
            QVERIFY(write_file(place + base, "another list"));

        const std::map<QString, std::function<bool()>> writers = {
            {"settings", [] { return settings_save("app_setting", settings_read("app_setting")); }},
            {"order", [] { return order_save_config_list({"83", "207", "120"}); }},
            {"export", [&] { return order_write_list(place + file, {"83", "207", "120"}); }},
            {"rooms", [] { return room_favorites_write("fr", room_favorites_default("FR")); }},
        };
        QVERIFY(writers.at(writer)());

        QCOMPARE(read_file(backup + file), QByteArray("{\"previous\": true}"));
        QCOMPARE(read_file(backup + numbered(1)), QByteArray("newest"));
        for (int i = 2; i <= count; ++i)
            QCOMPARE(read_file(backup + numbered(i)), "copy " + QByteArray::number(i - 1));
        QCOMPARE(m_trashed, QStringList{numbered(count) + "<-copy " + QString::number(count)});
        QStringList series = QDir(backup).entryList({base + "*"}, QDir::Files | QDir::CaseSensitive);
        series.removeAll(file);
        QCOMPARE(series.size(), count);
        if (file.endsWith(extension + extension))
            QCOMPARE(read_file(place + base), QByteArray("another list"));
    }
};

QTEST_MAIN(TestFileBackups)
#include "test_file_backups.moc"
