// The order file and "order_setting" on disk: reading whatever the encoding
// and line ends, the default order without a file, writing one line with a
// backup of the previous file, a failed write that leaves the previous file
// as it was, and the window's settings read key by key over their defaults.
#include "attribute_sets/order_file.h"
#include "attribute_sets/order_list.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "support/file_size_limit.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messages.h"
#include "support/unusual_files.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <memory>

using testsupport::FileSizeLimit;
using testsupport::read_file;
using testsupport::write_file;

// The tests share one program home, held by m_home for the whole run, and work on real files below
// tqe_settings_path(). init() clears those files, so each case states the files it needs and may
// not rely on an earlier one.
class TestOrderFile : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;

    // Built at each call and not stored, so the path is asked for after initTestCase() has set up
    // the home.
    QString config() const { return tqe_settings_path() + "order_config.csv"; }

private Q_SLOTS:
    void initTestCase() { m_home = std::make_unique<testsupport::ProgramHome>(); }
    // Ends the home once the last test is done, instead of leaving it to the destruction of the
    // test object.
    void cleanupTestCase() { m_home.reset(); }
    // Qt Test runs this before each test function and again before each data row, so rows of one
    // table cannot see each other's files.
    void init()
    {
        QFile::remove(config());
        QFile::remove(tqe_settings_path() + "order_setting.ini");
        // Backups are checked by exact name, such as "order_config - 01.csv". Copies left from
        // another test would shift those names.
        QDir(tqe_settings_path() + "backup").removeRecursively();
    }

    void read_config_data()
    {
        // The "-" mark keeps a missing file apart from an empty one: the first gives the default
        // order, the second an empty list.
        QTest::addColumn<QByteArray>("bytes");  // "-": no file
        QTest::addColumn<QStringList>("list");
        QTest::newRow("no file: the default order") << QByteArray("-") << order_config_datas;
        QTest::newRow("as written") << QByteArray("83, 207, 120, 141") << QStringList{"83", "207", "120", "141"};
        // Without removing the line end, the last piece would be "120\r\n" and not a number.
        QTest::newRow("final line break keeps the last number")
            << QByteArray("83, 207, 120\r\n") << QStringList{"83", "207", "120"};
        // The literal is split after \xBF because a hex escape takes all the hex digits that
        // follow, and "83" would become part of it.
        QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBF" "83, 207, 120")
                                               << QStringList{"83", "207", "120"};
        // The length is given because the text holds zero bytes, at which a plain C string would
        // end: 2 bytes of mark and 7 characters of 2 bytes make 16. The pieces are split so that
        // "\0" followed by a digit is not read as a longer octal escape.
        QTest::newRow("UTF-16 text") << QByteArray("\xFF\xFE" "8\0" "3\0" ",\0" " \0" "2\0" "0\0" "7\0", 16)
                                     << QStringList{"83", "207"};
        QTest::newRow("83 alone: no list") << QByteArray("83") << QStringList{};
        QTest::newRow("empty file: no list") << QByteArray("") << QStringList{};
    }
    void read_config()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, list);
        // For the "-" row nothing has to be done, as init() has already removed the file.
        if (bytes != "-")
            QVERIFY(write_file(config(), bytes));
        QCOMPARE(order_read_config(), list);
    }

    // What is written reads back as the same table: groups, an undefined
    // number and a repeat; one line, no line break, a backup of the previous file.
    void write_round_trip()
    {
        // 232 is written as 231 and 349 as 141, the first numbers of their groups. The second 120
        // is dropped and the undefined 99001 stays, which leaves six numbers.
        const QStringList rows{"83", "207", "232", "99001", "120", "349", "120"};
        const QStringList list = order_get_attributes_list(rows);
        QString error;
        // Gives the first write a previous file, so that there is something to back up.
        QVERIFY(write_file(config(), "83, 207, 120"));
        QVERIFY(order_write_list(config(), list, &error));
        QVERIFY(error.isEmpty());
        // The comparison is on the raw bytes, so it also fixes the separator ", " and the missing
        // line break at the end.
        QCOMPARE(read_file(config()), QByteArray("83, 207, 231, 99001, 120, 141"));
        QCOMPARE(read_file(tqe_settings_path() + "backup/order_config.csv"), QByteArray("83, 207, 120"));
        QCOMPARE(order_rows_from_list(order_read_config()), (QStringList{"83", "207", "231", "99001", "120", "141"}));
        // Written again: the previous file becomes the newest copy.
        QVERIFY(order_write_list(config(), {"83", "207"}, &error));
        // The newest copy has the plain name, and the older one has moved on to " - 01". Two
        // writes over an existing file therefore leave two backups.
        QCOMPARE(read_file(tqe_settings_path() + "backup/order_config.csv"),
                 QByteArray("83, 207, 231, 99001, 120, 141"));
        QCOMPARE(read_file(tqe_settings_path() + "backup/order_config - 01.csv"), QByteArray("83, 207, 120"));
    }

    // A write that fails half-way (a full disk) leaves the previous file.
    void failed_write_keeps_previous()
    {
        const QByteArray previous = "83, 207, 120";
        QVERIFY(write_file(config(), previous));
        QString error;
        // Starts as true so that the check below passes only if the write itself reports the
        // failure.
        bool written = true;
        {
            // The block ends the limit before the checks. The previous file has 12 bytes and fits
            // below 20, the default order does not.
            FileSizeLimit limit(20);
            written = order_write_list(config(), order_config_datas, &error);
        }
        QVERIFY(!written);
        // The error must name the file, since this text is what a caller has to show.
        QVERIFY(error.contains(config()));
        QCOMPARE(read_file(config()), previous);
        // The pattern would also match a partly written file beside the target, so this shows that
        // none is left. Backups are in a subfolder, which the listing does not enter.
        QCOMPARE(QDir(tqe_settings_path()).entryList({"order_config*"}, QDir::Files), QStringList{"order_config.csv"});
    }

    // The order file is a settings file: a folder in its place is set aside
    // with a word to the user and the default order is used; a named pipe,
    // which is none of the program's own, stays where it is, named, and is
    // never written. Its save never goes on without the backup of the
    // previous file.
    void unreadable_order_set_aside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("set_aside");
        QTest::newRow("a named pipe") << "pipe" << false;
        QTest::newRow("a folder") << "folder" << true;
    }
    void unreadable_order_set_aside()
    {
        QFETCH(QString, kind);
        QFETCH(bool, set_aside);
        // Neither kind can be read as a normal file, and both must lead to the default order. They
        // differ in what happens to the entry itself, which set_aside tells.
        QVERIFY(testsupport::make_special_file(config(), kind == "pipe" ? testsupport::SpecialFile::Pipe
                                                                        : testsupport::SpecialFile::Folder));
        testsupport::ScriptedMessages messages;
        // The answer is set before the read, because the message is shown during that call.
        messages.answer(MessageButton::Ok);
        QCOMPARE(order_read_config(), order_config_datas);
        const QString copy = tqe_settings_path() + "backup/order_config - unreadable.csv";
        QCOMPARE(QFileInfo::exists(copy), set_aside);
        // One read gives exactly one message, for either kind.
        QCOMPARE(messages.calls().size(), 1);
        const QString message = messages.calls().first().message;
        QVERIFY2(message.contains("« order_config.csv » (ordre des attributs)"), qPrintable(message));
        if (set_aside) {
            // The user is told where the folder went: the message closes with the full path of the
            // copy.
            QVERIFY(message.endsWith(copy));
            QVERIFY(!QFileInfo::exists(config()));
            // With the folder out of the way the name is free again, so a save works at once and
            // creates a normal file.
            QVERIFY(order_save_config_list({"83", "207"}));
            QCOMPARE(read_file(config()), QByteArray("83, 207"));
            // The copy is still a folder, so QFile::remove would not delete it.
            QDir(copy).removeRecursively();
        } else {
            QVERIFY2(message.contains("Il n'a pas pu être mis de côté"), qPrintable(message));
            // Checked by its state and not by its content, since opening a pipe to read can wait
            // for a writer. The same check after the refused save shows that the pipe was not
            // replaced by a file.
            QCOMPARE(testsupport::entry_state(config()), QString("pipe"));
            QVERIFY(!order_save_config_list({"83", "207"}));
            QCOMPARE(testsupport::entry_state(config()), QString("pipe"));
            // The program leaves the pipe in place, so the test has to remove it.
            QFile::remove(config());
        }
    }

    void order_save_needs_the_backup()
    {
        QVERIFY(write_file(config(), "83, 207, 120"));
        // A plain file with the name of the backup folder makes it impossible to create that
        // folder, and so the backup fails.
        QVERIFY(write_file(tqe_settings_path() + "backup", "in the way"));
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);  // the backup's own message
        QString error;
        QVERIFY(!order_save_config_list({"83"}, &error));
        QVERIFY2(error.contains("sa sauvegarde a échoué"), qPrintable(error));
        // The save is given up before the order file is touched, so its old content is still there
        // byte for byte.
        QCOMPARE(read_file(config()), QByteArray("83, 207, 120"));
        // Has to be done here: init() removes "backup" as a folder, which does nothing to a plain
        // file of that name.
        QFile::remove(tqe_settings_path() + "backup");
    }

    void write_under_a_file_fails()
    {
        // "plain" is a file, so no folder can exist at that path and "plain/list.csv" cannot be
        // created below it.
        QVERIFY(write_file(tqe_settings_path() + "plain", "not a folder"));
        QString error;
        QVERIFY(!order_write_list(tqe_settings_path() + "plain/list.csv", {"83", "207"}, &error));
        QVERIFY(!error.isEmpty());
        // An empty path is refused by the return value as well.
        QVERIFY(!order_write_list(QString(), {"83", "207"}, &error));
        QFile::remove(tqe_settings_path() + "plain");
    }

    void settings_read_data()
    {
        QTest::addColumn<QByteArray>("stored");  // "-": no file
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QString>("import");
        QTest::addColumn<int>("other");
        // 544 by 600, not maximised, no import path and rule 0 are the defaults that the later
        // rows fall back to.
        QTest::newRow("no file: the window's defaults") << QByteArray("-") << 544 << 600 << false << "" << 0;
        QTest::newRow("stored values") << QByteArray(R"({"width": 700, "height": 500, "ismaximized_on": true,
            "path_import": "/data/", "other": 3})") << 700 << 500 << true << "/data/" << 3;
        // Each key is judged alone: the height of 480 is kept while its neighbours fall back. The
        // number 1 is not taken as true, nor is 2.5 cut to 2.
        QTest::newRow("wrong types fall back key by key")
            << QByteArray(R"({"width": "wide", "height": 480, "ismaximized_on": 1, "path_import": 5, "other": 2.5})")
            << 544 << 480 << false << "" << 0;
        // The type is right but the value is out of range, and it becomes 0, not the nearest valid
        // rule 3.
        QTest::newRow("rule outside 0-3") << QByteArray(R"({"other": 4})") << 544 << 600 << false << "" << 0;
        QTest::newRow("negative rule") << QByteArray(R"({"other": -1})") << 544 << 600 << false << "" << 0;
        // Valid JSON, but without keys to read, so all values are the defaults.
        QTest::newRow("not an object") << QByteArray("[1, 2]") << 544 << 600 << false << "" << 0;
    }
    void settings_read()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, maximised);
        QFETCH(QString, import);
        QFETCH(int, other);
        if (stored != "-")
            QVERIFY(write_file(tqe_settings_path() + "order_setting.ini", stored));
        const OrderSettings settings = order_settings_read();
        QCOMPARE(settings.width, width);
        QCOMPARE(settings.height, height);
        QCOMPARE(settings.ismaximized_on, maximised);
        QCOMPARE(settings.path_import, import);
        QCOMPARE(settings.other, other);
    }

    // Keys of others survive; a new file takes the keys in the defaults' order.
    void settings_save()
    {
        // Three members are changed and the rest keep their defaults, which the file must contain
        // too.
        OrderSettings settings;
        settings.width = 610;
        settings.other = 2;
        settings.path_export = "/exports/";
        QVERIFY(order_settings_save(settings));
        // Compared as bytes, so the order of the keys, the indent of two blanks and the missing
        // final line break are all fixed. A new key or another order changes this text.
        QCOMPARE(read_file(tqe_settings_path() + "order_setting.ini"),
                 QByteArray("{\n  \"height\": 600,\n  \"ismaximized_on\": false,\n  \"path_import\": \"\",\n"
                            "  \"path_export\": \"/exports/\",\n  \"other\": 2,\n  \"width\": 610\n}"));
        // The stored rule 0 differs from the 2 being saved, so the test can tell a replaced value
        // from one left alone.
        QVERIFY(write_file(tqe_settings_path() + "order_setting.ini", R"({"foreign": [1], "other": 0})"));
        QVERIFY(order_settings_save(settings));
        // The leading :: is needed because the test slot settings_read() of this class hides the
        // free function of the same name.
        const nlohmann::ordered_json stored = ::settings_read(order_setting_file);
        QCOMPARE(stored["foreign"], nlohmann::ordered_json::array({1}));
        QCOMPARE(stored["other"].get<int>(), 2);
        // path_export was not in the file before the save, so this shows that missing keys are
        // added to an existing file.
        QCOMPARE(order_settings_read().path_export, QString("/exports/"));
    }

    void rule_sort_data()
    {
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("column");
        // The expected order is 0 for ascending and 1 for descending, the values of Qt::SortOrder.
        // Column 0 is the number and column 1 the name.
        QTest::newRow("number ascending") << 0 << 0 << 0;
        QTest::newRow("number descending") << 1 << 1 << 0;
        QTest::newRow("name ascending") << 2 << 0 << 1;
        QTest::newRow("name descending") << 3 << 1 << 1;
        // 9 is odd, yet it gives ascending and not descending: a rule outside 0 to 3 counts as
        // rule 0 as a whole.
        QTest::newRow("anything else") << 9 << 0 << 0;
    }
    void rule_sort()
    {
        QFETCH(int, other);
        QFETCH(int, order);
        QFETCH(int, column);
        // The pair holds the sort order first and the column second. Both are int, so swapping
        // them would still compile.
        QCOMPARE(order_rule_sort(other), qMakePair(order, column));
    }
};

QTEST_MAIN(TestOrderFile)
#include "test_order_file.moc"
