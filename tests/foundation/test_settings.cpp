#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "platform/json_read.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "support/file_modes.h"
#include "support/scripted_messages.h"
#include "support/unusual_files.h"
#include "support/test_env.h"

#include <QDir>
#include <QDirIterator>
#include <QtTest>

#include <memory>


using json = nlohmann::ordered_json;

namespace {

// A test home with Tectora's folder, and the program's folders computed in it.
struct SettingsHome {
    explicit SettingsHome(bool with_tectora = true) : home(with_tectora) { reset_program_folders(); }
    ~SettingsHome() { reset_program_folders(); }
    QString settings() const { return home.documents() + "Halvern/Tectora/Quillon/settings/"; }
    QString file(const QString& name) const { return settings() + name + ".ini"; }
    testsupport::TestHome home;
};

QStringList files_below(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray dumped(const json& value)
{
    return QByteArray::fromStdString(value.dump());
}

// A named pipe, a folder, a sparse file of 2 GB, or a library list (mode
// 200 when "unreadable") at path.
void put_in_the_way(const QString& path, const QString& kind)
{
    if (kind == "pipe" || kind == "folder") {
        QVERIFY(testsupport::make_special_file(path, kind == "pipe" ? testsupport::SpecialFile::Pipe
                                                                    : testsupport::SpecialFile::Folder));
    } else if (kind == "large") {
        QVERIFY(testsupport::make_sparse_file(path, qint64(1) << 31));
    } else {
        QVERIFY(testsupport::write_file(path, R"({"Base": {"path": "/a.xml", "type": "Excel"}})"));
        if (kind == "unreadable") {
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
            QVERIFY2(!testsupport::can_read(path), "a file of mode 200 reads here");
        }
    }
}

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        qunsetenv("USERPROFILE");
        platform::Registry::instance().clear();
        set_message_presenter([](const QString&, const QString&, const MessageOptions&, bool* check) {
            *check = false;
            return MessageButton::Ok;
        });
    }

    void read_modify_save_keeps_the_file_form()
    {
        SettingsHome h;
        const QByteArray original = testsupport::read_file(testsupport::fixtures_folder() + "foundation/help_setting.ini");
        QVERIFY(!original.isEmpty());
        QVERIFY(testsupport::write_file(h.file(help_setting_file), original));

        settings_save_value(help_setting_file, "width", 1024);

        QByteArray expected = original;
        expected.replace("\"width\": 700", "\"width\": 1024");
        QCOMPARE(testsupport::read_file(h.file(help_setting_file)), expected);
        // The previous content is the newest backup copy.
        QCOMPARE(testsupport::read_file(h.settings() + "backup/help_setting.ini"), original);
    }

    void stored_values_of_the_wrong_type_are_ignored_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected");  // the whole reading, as compact JSON

        QTest::newRow("text for a whole number, extra key kept")
            << help_setting_file << QByteArray(R"({"height": "900", "width": 700, "extra": 1})")
            << QByteArray(R"({"height":800,"ismaximized_on":false,"current_article":"","width":700,"extra":1})");
        QTest::newRow("whole number for a boolean")
            << help_setting_file << QByteArray(R"({"ismaximized_on": 1, "current_article": "TQE1"})")
            << QByteArray(R"({"height":800,"ismaximized_on":false,"current_article":"TQE1","width":600})");
        QTest::newRow("boolean for a whole number")
            << help_setting_file << QByteArray(R"({"height": true})")
            << QByteArray(R"({"height":true,"ismaximized_on":false,"current_article":"","width":600})");
        QTest::newRow("decimal for a whole number")
            << help_setting_file << QByteArray(R"({"height": 900.5, "width": 601})")
            << QByteArray(R"({"height":800,"ismaximized_on":false,"current_article":"","width":601})");
        QTest::newRow("object for a list, number for a text")
            << replace_setting_file
            << QByteArray(R"({"attributes_list": {"83": 1}, "attribute": 83, "replace_by": "x"})")
            << QByteArray(R"({"height":600,"ismaximized_on":false,"width":450,"replace_by":"x","ele_type":"Material","attribute":"83","attributes_list":["83","207"]})");
        QTest::newRow("name outside the table")
            << order_setting_file << QByteArray(R"({"other": 3})") << QByteArray(R"({"other":3})");
        QTest::newRow("list file")
            << unit_list_file << QByteArray(R"(["h"])") << QByteArray("{}");
    }
    void stored_values_of_the_wrong_type_are_ignored()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);
        SettingsHome h;
        QVERIFY(testsupport::write_file(h.file(file), content));
        QCOMPARE(dumped(settings_read(file)), expected);
        // Reading never rewrites the file.
        QCOMPARE(testsupport::read_file(h.file(file)), content);
        QVERIFY(!QFileInfo::exists(h.settings() + "backup"));
    }

    // A file that cannot be used would be met at every start: it goes into the
    // backup folder as it was, and its defaults take its place.
    void unusable_files_are_set_aside_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected");  // the reading, as compact JSON
        QTest::addColumn<bool>("rewritten");       // the defaults written in its place
        const QByteArray help_defaults = R"({"height":800,"ismaximized_on":false,"current_article":"","width":600})";
        QTest::newRow("broken JSON") << help_setting_file << QByteArray(R"({"height": 900,)") << help_defaults << true;
        QTest::newRow("list for an object file")
            << library_config_file << QByteArray(R"([1, 2])") << QByteArray("{}") << true;
        QTest::newRow("array 8000 deep")
            << help_setting_file << QByteArray(R"({"height": 900, "own": )") + QByteArray(8000, '[')
                   + QByteArray(8000, ']') + "}" << help_defaults << true;
        QTest::newRow("name outside the table, made again at start")
            << "room_config_fr" << QByteArray("[") << QByteArray("{}") << false;
    }
    void unusable_files_are_set_aside()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);
        QFETCH(bool, rewritten);
        SettingsHome h;
        QVERIFY(testsupport::write_file(h.file(file), content));
        QCOMPARE(dumped(settings_read(file)), expected);
        QCOMPARE(testsupport::read_file(h.settings() + "backup/" + file + " - unreadable.ini"), content);
        QCOMPARE(QFileInfo::exists(h.file(file)), rewritten);
        if (rewritten)
            QCOMPARE(testsupport::read_file(h.file(file)), settings_dump(settings_defaults(file)));
        // Read again, the file is used as it is now.
        QCOMPARE(dumped(settings_read(file)), expected);
        QCOMPARE(QDir(h.settings() + "backup/").entryList(QDir::Files), QStringList{file + " - unreadable.ini"});

        // A second unusable file keeps the first one's copy.
        QVERIFY(testsupport::write_file(h.file(file), "{"));
        settings_read(file);
        QCOMPARE(testsupport::read_file(h.settings() + "backup/" + file + " - unreadable.ini"), content);
        QCOMPARE(testsupport::read_file(h.settings() + "backup/" + file + " - unreadable 2.ini"), QByteArray("{"));
    }

    // A text whose bytes are not UTF-8 (a path typed on a system of another
    // code page) made the whole file no JSON: set aside, every setting of
    // the window reset, the bytes not named. Only that text is left out, its
    // default taking its place; the user is told once which one and its
    // bytes, and the next save writes the file without it, its backup
    // keeping what it held.
    void texts_not_in_utf8_left_out_alone_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected");  // the reading, as compact JSON
        QTest::addColumn<QStringList>("named");    // the lines of the message naming what was left out
        QTest::newRow("a value")
            << help_setting_file << QByteArray("{\"height\": 900, \"current_article\": \"R\xe9my\", \"width\": 700}")
            << QByteArray(R"({"height":900,"ismaximized_on":false,"current_article":"","width":700})")
            << QStringList{"current_article : R\\xe9my"};
        QTest::newRow("a key, with all its value")
            << help_setting_file << QByteArray("{\"h\xe9ight\": {\"height\": [1, \"\xff\"]}, \"width\": 700}")
            << QByteArray(R"({"height":800,"ismaximized_on":false,"current_article":"","width":700})")
            << QStringList{"h\\xe9ight"};
        QTest::newRow("an entry of a list")
            << cat_list_file << QByteArray("[\"/a/Un.xml\", \"/b/D\xe9ux.xml\", \"/c/Tr\xc3\xa9s.xml\"]")
            << QByteArray(R"(["/a/Un.xml","/c/Trés.xml"])") << QStringList{"#2 : /b/D\\xe9ux.xml"};
        QTest::newRow("values nested, valid UTF-8 beside them shown as it is")
            << library_config_file
            << QByteArray("{\"Base\": {\"path\": \"/\xc3\xa9t\xe9.xml\", \"type\": \"Excel\"}, "
                          "\"Autre\": {\"path\": \"/b.xml\", \"tags\": [\"x\", \"\x80\"]}}")
            << QByteArray(R"({"Base":{"type":"Excel"},"Autre":{"path":"/b.xml","tags":["x"]}})")
            << QStringList{"Base/path : /ét\\xe9.xml", "Autre/tags/#2 : \\x80"};
    }
    void texts_not_in_utf8_left_out_alone()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);
        QFETCH(QStringList, named);
        SettingsHome h;
        QVERIFY(testsupport::write_file(h.file(file), content));
        const bool list = settings_defaults(file).is_array();
        const auto read = [&] { return list ? settings_list(file) : settings_read(file); };
        {
            testsupport::ScriptedMessages messages;
            messages.answer(MessageButton::Ok);
            QCOMPARE(dumped(read()), expected);
            QCOMPARE(messages.calls().size(), 1);
            const QString told = messages.calls().first().message;
            QVERIFY2(told.contains(file + ".ini") && told.contains("UTF-8"), qPrintable(told));
            QCOMPARE(told.split('\n').mid(1), named);
            // Told once: the file is read at every use.
            QCOMPARE(dumped(read()), expected);
        }
        // Nothing set aside, nothing rewritten by reading.
        QCOMPARE(testsupport::read_file(h.file(file)), content);
        QVERIFY(!QFileInfo::exists(h.settings() + "backup"));

        // The next save leaves the texts out; its backup keeps them.
        QVERIFY(settings_save(file, read()));
        QCOMPARE(testsupport::read_file(h.settings() + "backup/" + file + ".ini"), content);
        QCOMPARE(dumped(platform::parse_json(testsupport::read_file(h.file(file)))), expected);
    }

    // A JSON escape of a lone UTF-16 surrogate is what Python writes for a
    // path byte that is not UTF-8 ("caf\udce9"); the parser refuses it, and
    // the whole file was set aside, every window setting reset. Only that
    // text is left out, as a text that is not UTF-8 is: its default used,
    // the user told which one and what it held, the other values kept. A
    // surrogate pair, or a backslash escaped before a "u", is read as it is.
    void lone_surrogate_escapes_left_out_alone_data()
    {
        QTest::addColumn<QByteArray>("entry");     // between the kept values
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("expected");  // the key's value read, as compact JSON
        QTest::addColumn<QStringList>("named");    // the lines of the message naming what was left out
        QTest::newRow("a low one alone, as Python writes a byte")
            << QByteArray(R"("path_catalog": "/home/u/caf\udce9.xml")") << "path_catalog" << QByteArray(R"("")")
            << QStringList{R"(path_catalog : /home/u/caf\udce9.xml)"};
        QTest::newRow("a high one, the whole text")
            << QByteArray(R"("path_catalog": "\ud83d")") << "path_catalog" << QByteArray(R"("")")
            << QStringList{R"(path_catalog : \ud83d)"};
        QTest::newRow("a high one at the end, upper-case")
            << QByteArray(R"("path_message": "/a/b\uD83D")") << "path_message" << QByteArray(R"("")")
            << QStringList{R"(path_message : /a/b\uD83D)"};
        QTest::newRow("a high one before a character")
            << QByteArray(R"("path_catalog": "\ud83dx")") << "path_catalog" << QByteArray(R"("")")
            << QStringList{R"(path_catalog : \ud83dx)"};
        QTest::newRow("a high one before a pair")
            << QByteArray(R"("path_catalog": "\ud83d\ud83d\ude00")") << "path_catalog" << QByteArray(R"("")")
            << QStringList{R"(path_catalog : \ud83d\ud83d\ude00)"};
        QTest::newRow("a low one after a pair")
            << QByteArray(R"("path_catalog": "\ud83d\ude00\udce9")") << "path_catalog" << QByteArray(R"("")")
            << QStringList{R"(path_catalog : \ud83d\ude00\udce9)"};
        QTest::newRow("a low one after an escaped backslash and a high one")
            << QByteArray(R"("path_catalog": "\ud83d\\\udce9")") << "path_catalog" << QByteArray(R"("")")
            << QStringList{R"(path_catalog : \ud83d\\\udce9)"};
        QTest::newRow("in a list, the list kept")
            << QByteArray(R"("search_recent": ["a", "b\udce9", "c"])") << "search_recent"
            << QByteArray(R"(["a","c"])") << QStringList{R"(search_recent/#2 : b\udce9)"};
        QTest::newRow("in a key, left out with its value")
            << QByteArray(R"("pa\udce9th": "/x.xml")") << "path_catalog" << QByteArray(R"("")")
            << QStringList{R"(pa\udce9th)"};
        QTest::newRow("a pair stays")
            << QByteArray(R"("path_catalog": "/a/\ud83d\ude00.xml")") << "path_catalog"
            << QByteArray("\"/a/\xf0\x9f\x98\x80.xml\"") << QStringList{};
        QTest::newRow("an escaped backslash before u is no escape")
            << QByteArray(R"("path_catalog": "C:\\udce9")") << "path_catalog" << QByteArray(R"("C:\\udce9")")
            << QStringList{};
    }
    void lone_surrogate_escapes_left_out_alone()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, key);
        QFETCH(QByteArray, expected);
        QFETCH(QStringList, named);
        SettingsHome h;
        const QByteArray content = "{\n  \"width\": 1000,\n  " + entry + ",\n  \"posx\": 7\n}";
        QVERIFY(testsupport::write_file(h.file(app_setting_file), content));
        json read;
        {
            testsupport::ScriptedMessages messages;
            if (!named.isEmpty())
                messages.answer(MessageButton::Ok);
            read = settings_read(app_setting_file);
            QCOMPARE(messages.calls().size(), named.isEmpty() ? 0 : 1);
            if (!named.isEmpty()) {
                const QString told = messages.calls().first().message;
                QVERIFY2(told.contains(app_setting_file + ".ini"), qPrintable(told));
                QCOMPARE(told.split('\n').mid(1), named);
            }
            // Told once: the file is read at every use.
            QCOMPARE(dumped(settings_read(app_setting_file)), dumped(read));
            QCOMPARE(messages.calls().size(), named.isEmpty() ? 0 : 1);
        }
        QCOMPARE(dumped(read.value(key.toStdString(), json())), expected);
        QCOMPARE(read.value("width", 0), 1000);
        QCOMPARE(read.value("posx", 0), 7);
        // Nothing set aside, nothing rewritten by reading.
        QCOMPARE(testsupport::read_file(h.file(app_setting_file)), content);
        QVERIFY(!QFileInfo::exists(h.settings() + "backup"));
    }

    // What cannot be read in place of a settings file (a folder; a file
    // beyond any settings file; one the user may not read) is set aside
    // whole, its defaults take its place, and the user is told which file
    // and where its copy went. A named pipe is left as it is (see below).
    void things_in_the_way_are_set_aside_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("subject");
        QTest::newRow("settings, a folder") << app_setting_file << "folder" << "réglages d'une fenêtre";
        QTest::newRow("models, 2 GB") << model_config_file << "large" << "modèles d'attributs";
        QTest::newRow("recent catalogs, a folder") << cat_list_file << "folder" << "catalogues récents";
        QTest::newRow("formula favourites, mode 200") << formula_fav_config_file << "unreadable"
                                                      << "favoris de formules";
    }
    void things_in_the_way_are_set_aside()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QString, subject);
        SettingsHome h;
        testsupport::FileModesBind modes;
        const QString path = h.file(file);
        QVERIFY(QDir().mkpath(h.settings()));
        put_in_the_way(path, kind);

        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        const json defaults = settings_defaults(file);
        if (defaults.is_array())
            QCOMPARE(settings_list(file), defaults);
        else
            QCOMPARE(settings_read(file), defaults.is_null() ? json::object() : defaults);

        const QString copy = h.settings() + "backup/" + file + " - unreadable.ini";
        QCOMPARE(QFileInfo(copy).isDir(), kind == "folder");
        QCOMPARE(QFileInfo(copy).isFile(), kind == "large" || kind == "unreadable");
        QCOMPARE(QFileInfo(copy).exists(), true);
        // Names outside the table are made again at the next start.
        QCOMPARE(testsupport::read_file(path), defaults.is_null() ? QByteArray() : settings_dump(defaults));
        QCOMPARE(messages.calls().size(), 1);
        const auto& call = messages.calls().first();
        QVERIFY(call.options.icone_avertissement);
        QCOMPARE(call.message, QString("Le fichier de réglages « %1.ini » (%2) n'a pas pu être lu : ses valeurs par "
                                       "défaut sont utilisées.\nLe fichier a été mis de côté sous :\n%3")
                                   .arg(file, subject, copy));
        QVERIFY(call.options.details.toString().startsWith(path + " : "));

        // Set aside, it is met no more: no second message, and saves work.
        settings_read(file);
        QVERIFY(settings_save(file, defaults.is_array() ? json::array({"x"}) : json::object({{"x", 1}})));
        QCOMPARE(messages.calls().size(), 1);
    }

    // Setting an unusable settings file aside never goes through a link or
    // moves one: a link or a named pipe standing for the backup folder, for
    // the copy's name, or for the settings file itself stays as it is, and
    // what a link leads to keeps its bytes. Where the file cannot go, it
    // stays in its place, the user told so, and no save replaces it.
    void set_aside_never_through_a_link_data()
    {
        QTest::addColumn<QString>("place");  // "backup", "copy" (its first name) or "file"
        QTest::addColumn<QString>("kind");   // a dangling link, a link to the test's own file or folder, a pipe
        QTest::addColumn<QString>("copy");   // the name it is set aside as; empty: it stays in its place
        const QString second = " - unreadable 2.ini";
        for (const char* kind : {"dangling link", "link", "pipe"}) {
            QTest::addRow("backup folder, %s", kind) << "backup" << QString(kind) << "";
            QTest::addRow("copy's name, %s", kind) << "copy" << QString(kind) << second;
        }
        QTest::newRow("settings file, a link to a broken file") << "file" << "link" << "";
        QTest::newRow("settings file, a pipe") << "file" << "pipe" << "";
    }
    void set_aside_never_through_a_link()
    {
        QFETCH(QString, place);
        QFETCH(QString, kind);
        QFETCH(QString, copy);
        SettingsHome h;
        const QString file = library_config_file;
        const QString path = h.file(file);
        const QString own = h.home.path() + "own/";
        const QString broken = R"({"Base": )";
        QVERIFY(testsupport::write_file(own + "notes.ini", broken.toUtf8()));
        QVERIFY(QDir().mkpath(own + "folder"));
        const QString backup = h.settings() + "backup";
        const QString first = backup + "/" + file + " - unreadable.ini";
        const QString at = place == "backup" ? backup : place == "copy" ? first : path;
        QVERIFY(QDir().mkpath(place == "backup" ? h.settings() : backup));
        if (place != "file")
            QVERIFY(testsupport::write_file(path, broken.toUtf8()));
        QVERIFY(testsupport::make_in_the_way(at, kind, place == "backup" ? own + "folder" : own + "notes.ini",
                                             own + "gone"));
        const QString before = testsupport::entry_state(at);

        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        QCOMPARE(settings_read(file), json::object());

        QCOMPARE(testsupport::entry_state(at), before);
        QCOMPARE(testsupport::entry_state(own + "notes.ini"), "file: " + broken);
        QVERIFY(QDir(own + "folder").isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QCOMPARE(testsupport::entry_state(own + "gone"), QString("nothing"));
        QCOMPARE(messages.calls().size(), 1);
        if (copy.isEmpty()) {
            QVERIFY2(messages.calls().first().message.endsWith(
                         "Il n'a pas pu être mis de côté : il reste à sa place et ne sera pas remplacé."),
                     qPrintable(messages.calls().first().message));
            if (place != "file")
                QCOMPARE(testsupport::entry_state(path), "file: " + broken);
            QVERIFY(!settings_save(file, json::object()));
            QCOMPARE(testsupport::entry_state(at), before);
        } else {
            QCOMPARE(testsupport::entry_state(backup + "/" + file + copy), "file: " + broken);
            QVERIFY(messages.calls().first().message.endsWith(backup + "/" + file + copy));
        }
    }

    // A settings file that could neither be read nor set aside is never
    // written over, nor is one whose backup failed: the save fails and
    // the file stays as it was.
    void never_replaced_unread_or_without_backup_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a pipe, the backup folder blocked") << "pipe";
        QTest::newRow("mode 200, the backup folder blocked") << "unreadable";
        QTest::newRow("readable, the backup folder blocked") << "regular";
    }
    void never_replaced_unread_or_without_backup()
    {
        QFETCH(QString, kind);
        SettingsHome h;
        testsupport::FileModesBind modes;
        const QString path = h.file(library_config_file);
        QVERIFY(QDir().mkpath(h.settings()));
        // A file where the backup folder should be: nothing can go into it.
        QVERIFY(testsupport::write_file(h.settings() + "backup", "in the way"));
        put_in_the_way(path, kind);

        // One message: the file that stays in place, or the failed backup.
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        const json read = settings_read(library_config_file);
        if (kind == "regular") {
            QCOMPARE(read, json::parse(R"({"Base": {"path": "/a.xml", "type": "Excel"}})"));
        } else {
            QCOMPARE(read, json::object());
            QCOMPARE(messages.calls().size(), 1);
            QVERIFY2(messages.calls().first().message.endsWith(
                         "Il n'a pas pu être mis de côté : il reste à sa place et ne sera pas remplacé."),
                     qPrintable(messages.calls().first().message));
            settings_read(library_config_file);
        }

        QVERIFY(!settings_save(library_config_file, json::object()));
        QCOMPARE(messages.calls().size(), 1);
        if (kind == "pipe") {
            QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        } else {
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            QCOMPARE(testsupport::read_file(path), QByteArray(R"({"Base": {"path": "/a.xml", "type": "Excel"}})"));
        }
    }

    void settings_get_reads_one_key()
    {
        SettingsHome h;
        QVERIFY(testsupport::write_file(h.file(app_setting_file), R"({"language": "DE", "own": [1]})"));
        QCOMPARE(dumped(settings_get(app_setting_file, "language")), QByteArray("\"DE\""));
        QCOMPARE(dumped(settings_get(app_setting_file, "own")), QByteArray("[1]"));
        QCOMPARE(dumped(settings_get(app_setting_file, "width")), QByteArray("1275"));
        QVERIFY(settings_get(app_setting_file, "missing").is_null());
    }

    // Windows read their sizes and flags with these: a value of another
    // type (a hand-edited or older file) gives the fallback, not a throw.
    void stored_numbers_and_flags_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("flag");
        QTest::newRow("both stored") << QByteArray(R"({"n": 640, "f": true})") << 640 << true;
        QTest::newRow("missing") << QByteArray("{}") << -1 << false;
        QTest::newRow("null") << QByteArray(R"({"n": null, "f": null})") << -1 << false;
        QTest::newRow("texts") << QByteArray(R"({"n": "640", "f": "true"})") << -1 << false;
        QTest::newRow("decimal number, number as flag") << QByteArray(R"({"n": 640.5, "f": 1})") << -1 << false;
        QTest::newRow("negative, false") << QByteArray(R"({"n": -3, "f": false})") << -3 << false;
    }
    void stored_numbers_and_flags()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, number);
        QFETCH(bool, flag);
        const json datas = json::parse(stored.toStdString());
        QCOMPARE(settings_int(datas, "n", -1), number);
        QCOMPARE(settings_bool(datas, "f", false), flag);
        // The fallback is what the caller gives, not a fixed value.
        if (!datas.contains("f") || !datas["f"].is_boolean())
            QCOMPARE(settings_bool(datas, "f", true), true);
    }

    void without_tectora_defaults_and_nothing_written()
    {
        SettingsHome h(false);
        QCOMPARE(tqe_settings_path(), QString());
        QCOMPARE(settings_read(app_setting_file), settings_defaults(app_setting_file));
        QCOMPARE(settings_get(app_setting_file, "language").get<QString>(), language_default());
        QVERIFY(!settings_save(app_setting_file, json::object()));
        settings_save_value(warning_setting_file, "hierarchy_delete_item", 1024);
        settings_verifications();
        QCOMPARE(files_below(h.home.path()), QStringList());
        QVERIFY(!QFileInfo::exists(h.home.documents() + "Halvern"));
    }

    void five_backups_are_kept()
    {
        SettingsHome h;
        QStringList trashed;
        platform::set_trash_function([&](const QString& path, QString*) {
            trashed << QFileInfo(path).fileName() + "=" + QString::fromUtf8(testsupport::read_file(path));
            return QFile::remove(path);
        });
        settings_verifications();
        for (int i = 1; i <= 7; ++i)
            QVERIFY(settings_save(app_setting_file, json{{"width", i}}));
        platform::set_trash_function({});

        const QString backup = h.settings() + "backup/";
        QCOMPARE(QDir(backup).entryList(QDir::Files),
                 QStringList({"app_setting - 1.ini", "app_setting - 2.ini", "app_setting - 3.ini", "app_setting - 4.ini",
                              "app_setting - 5.ini", "app_setting.ini"}));
        QCOMPARE(testsupport::read_file(h.file(app_setting_file)), QByteArray("{\n  \"width\": 7\n}"));
        QCOMPARE(testsupport::read_file(backup + "app_setting.ini"), QByteArray("{\n  \"width\": 6\n}"));
        QCOMPARE(testsupport::read_file(backup + "app_setting - 5.ini"), QByteArray("{\n  \"width\": 1\n}"));
        // The file written at start went to the trash as the sixth older copy.
        QCOMPARE(trashed.size(), 1);
        QVERIFY(trashed.first().startsWith("app_setting - 5.ini={\n  \"actionbar_size\""));
    }

    void save_value_never_creates_a_key()
    {
        SettingsHome h;
        settings_verifications();
        const QByteArray before = testsupport::read_file(h.file(warning_setting_file));
        settings_save_value(warning_setting_file, "not_a_question", 1024);
        QCOMPARE(testsupport::read_file(h.file(warning_setting_file)), before);
        QVERIFY(!QFileInfo::exists(h.settings() + "backup"));

        settings_save_value(warning_setting_file, "catalogs_updated", 65536);
        QCOMPARE(testsupport::read_file(h.file(warning_setting_file)),
                 QByteArray("{\n  \"attributes_update\": 0,\n  \"catalogs_updated\": 65536,\n  \"hierarchy_delete_item\": 0\n}"));
    }

    void list_files_change_only_when_needed()
    {
        SettingsHome h;
        QVERIFY(testsupport::write_file(h.file(cat_list_file), "[\n  \"/a/Cat.xml\"\n]"));
        // Present already, or absent for a removal: the file is not rewritten.
        QCOMPARE(dumped(settings_list(cat_list_file, "/a/Cat.xml")), QByteArray(R"(["/a/Cat.xml"])"));
        QCOMPARE(dumped(settings_list(cat_list_file, nullptr, "/b/Other.xml")), QByteArray(R"(["/a/Cat.xml"])"));
        QVERIFY(!QFileInfo::exists(h.settings() + "backup"));

        QCOMPARE(dumped(settings_list(cat_list_file, "/b/Né.xml")), QByteArray(R"(["/a/Cat.xml","/b/Né.xml"])"));
        QCOMPARE(testsupport::read_file(h.file(cat_list_file)), QByteArray("[\n  \"/a/Cat.xml\",\n  \"/b/Né.xml\"\n]"));
        QCOMPARE(dumped(settings_list(cat_list_file, nullptr, "/a/Cat.xml")), QByteArray(R"(["/b/Né.xml"])"));
        QCOMPARE(dumped(settings_list(cat_list_file)), QByteArray(R"(["/b/Né.xml"])"));

        // A list file that holds no list is set aside and replaced by its defaults, then changed.
        QVERIFY(testsupport::write_file(h.file(unit_list_file), "{\"m\": 1}"));
        QCOMPARE(dumped(settings_list(unit_list_file, "h")), QByteArray(R"(["m³","m²","m","Pcs","kg","h"])"));
        QCOMPARE(testsupport::read_file(h.settings() + "backup/" + unit_list_file + " - unreadable.ini"),
                 QByteArray("{\"m\": 1}"));
        // An object file read as a list is no list, and is left as it is.
        QVERIFY(testsupport::write_file(h.file(help_setting_file), "{\"width\": 1}"));
        QCOMPARE(dumped(settings_list(help_setting_file)), QByteArray("[]"));
        QCOMPARE(testsupport::read_file(h.file(help_setting_file)), QByteArray("{\"width\": 1}"));
    }

    void verifications_create_missing_files_only()
    {
        SettingsHome h;
        const QByteArray own_app = R"({"language": "EN"})";
        const QByteArray own_rooms = R"({"Mon salon": {"231": "R"}})";
        QVERIFY(testsupport::write_file(h.file(app_setting_file), own_app));
        QVERIFY(testsupport::write_file(h.file("room_config_fr"), own_rooms));

        settings_verifications();

        QStringList expected;
        const json table = settings_names();
        for (auto it = table.begin(); it != table.end(); ++it)
            expected << QString::fromStdString(it.key()) + ".ini";
        for (const QString& code : translation_room.keys())
            expected << "room_config_" + code.toLower() + ".ini";
        expected.sort();
        QCOMPARE(expected.size(), 24 + 11);
        QCOMPARE(files_below(h.settings()), expected);

        QCOMPARE(testsupport::read_file(h.file(app_setting_file)), own_app);
        QCOMPARE(testsupport::read_file(h.file("room_config_fr")), own_rooms);
        QCOMPARE(testsupport::read_file(h.file(unit_list_file)),
                 QByteArray("[\n  \"m³\",\n  \"m²\",\n  \"m\",\n  \"Pcs\",\n  \"kg\"\n]"));
        const json spanish = json::parse(testsupport::read_file(h.file("room_config_es")).toStdString());
        QCOMPARE(int(spanish.size()), 14);
        QCOMPARE(QString::fromStdString(spanish.begin().key()), QStringLiteral("Ventilación"));
        QCOMPARE(dumped(settings_read(library_synchro_config_file)),
                 QByteArray(R"({"folders_list":["207"],"materials_list":["207"],"components_list":["207"]})"));

        // A second run changes nothing.
        const QByteArray search = testsupport::read_file(h.file(search_setting_file));
        settings_verifications();
        QCOMPARE(testsupport::read_file(h.file(search_setting_file)), search);
        QVERIFY(!QFileInfo::exists(h.settings() + "backup"));
    }
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
