// The side files of a catalog: older names changed once, the path file read in
// its JSON and two-line forms and rewritten only when needed, the host version
// and user data folder chosen for a catalog, the lock file of two users, and
// whether a folder can take a new catalog.
#include "catalog/catalog_files.h"
#include "catalog/catalog_load.h"
#include "foundation/host_versions.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "host/tectora_manage.h"
#include "platform/reasons.h"
#include "platform/registry.h"
#include "platform/sample.h"
#include "support/scripted_messages.h"
#include "support/swapped_files.h"
#include "support/test_env.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

using json = nlohmann::ordered_json;
using testsupport::read_file;
using testsupport::write_file;
using testsupport::AsUser;

namespace {

// The last argument turns exceptions off, so malformed bytes come back as a discarded value
// instead of ending the test with a throw. path_file_read therefore checks is_object() before it
// looks at any key.
json parse(const QByteArray& bytes)
{
    return json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
}

}  // namespace

// Qt Test calls a slot ending in _data once to build its rows, then runs the slot of the same name
// for each row, with init() before and cleanup() after. Each row thus starts from a new folder
// tree and sees nothing written by an earlier row.
class TestCatalogFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_base;  // with a trailing "/"
    // Both folders lie under m_base and also end in "/". The functions tested return folders as
    // text, which is compared character for character, so dropping the slash here would fail the
    // comparisons.
    QString m_std;
    QString m_prj;

private Q_SLOTS:
    // Makes the STD and PRJ folders that the tests hand over as the host's data folders.
    // Projet1.prj is the one real project folder, found by the rows whose stored path names a
    // moved project; mkpath makes PRJ along with it.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_base = m_dir->path() + "/";
        m_std = m_base + "Data/STD/";
        m_prj = m_base + "Data/PRJ/";
        QVERIFY(QDir().mkpath(m_std));
        QVERIFY(QDir().mkpath(m_prj + "Projet1.prj"));
    }
    // Destroying the QTemporaryDir removes the folder and all it holds. Qt Test also calls this
    // after a failed row, so a failure leaves nothing for the next one.
    void cleanup() { m_dir.reset(); }

    // The settings folder is renamed as a whole, then the files of catalog X alone get their new
    // names: chemin_X.ini becomes X_path.ini and affichage_X.xml becomes X_display.xml. The file
    // of catalog Y moves with the folder but keeps its older name, and so does affichage_X.bak,
    // while chemin_X.bak does become X_path.bak.
    void older_names_change_once()
    {
        const QString folder = m_base + "Catalogues/";
        const QString old_settings = folder + "Sauvegarde_affichage/";
        QVERIFY(write_file(folder + "X.xml", "<TectoraCatalog/>"));
        QVERIFY(write_file(old_settings + "affichage_X.xml", "display"));
        QVERIFY(write_file(old_settings + "chemin_X.ini", "path"));
        QVERIFY(write_file(old_settings + "chemin_X.bak", "path backup"));
        QVERIFY(write_file(old_settings + "affichage_X.bak", "display backup"));
        QVERIFY(write_file(old_settings + "affichage_Y.xml", "other catalog"));

        const QString settings = folder + "TQE_settings/";
        // The first pass does the renaming; the second finds only current names and must give the
        // same paths, listing and contents.
        for (int pass = 0; pass < 2; ++pass) {
            const CatalogSidePaths paths = catalog_side_paths(folder + "X.xml");
            QVERIFY(paths.valid());
            QCOMPARE(paths.catalog_folder, folder);
            QCOMPARE(paths.catalog_name, QString("X"));
            QCOMPARE(paths.catalog_settings_folder, settings);
            QCOMPARE(paths.catalog_setting_path_file, settings + "X_path.ini");
            QCOMPARE(paths.catalog_setting_display_file, settings + "X_display.xml");
            QVERIFY(!QFileInfo::exists(old_settings));
            QStringList names = QDir(settings).entryList(QDir::Files);
            names.sort();
            // The sort is by character code, so names starting with a capital X come before those
            // starting with a small a.
            QCOMPARE(names, QStringList({"X_display.xml", "X_path.bak", "X_path.ini", "affichage_X.bak",
                                         "affichage_Y.xml"}));
            QCOMPARE(read_file(settings + "X_path.ini"), QByteArray("path"));
            QCOMPARE(read_file(settings + "X_path.bak"), QByteArray("path backup"));
        }

        // A current file wins over an older one, which stays as it is.
        QVERIFY(write_file(settings + "chemin_X.ini", "older again"));
        QCOMPARE(get_catalog_setting_path_file(settings, "X"), settings + "X_path.ini");
        QCOMPARE(read_file(settings + "X_path.ini"), QByteArray("path"));
        QCOMPARE(read_file(settings + "chemin_X.ini"), QByteArray("older again"));

        // A missing catalog folder is made with its settings folder; no name gives nothing.
        QCOMPARE(get_catalog_setting_folder(m_base + "Nouveau/"), m_base + "Nouveau/TQE_settings/");
        QVERIFY(QFileInfo(m_base + "Nouveau/TQE_settings").isDir());
        QCOMPARE(get_catalog_setting_path_file(settings, ""), QString());
        // Asking for a file name makes no folder: a settings folder that does not exist gives an
        // empty path.
        QCOMPARE(get_catalog_setting_display_file(m_base + "Absent/", "X"), QString());
        // Only one missing level is made, as for Nouveau above. Here both Absent and Loin are
        // missing, so the paths are not valid.
        QVERIFY(!catalog_side_paths(m_base + "Absent/Loin/X.xml").valid());
    }

    // A settings folder that cannot be made gives the place and the
    // system's own reason, whatever the folder's permission bits say.
    void settings_folder_failure_gives_the_reason_data()
    {
        QTest::addColumn<QString>("blocker");  // a file made under the base
        QTest::addColumn<QString>("folder");   // the catalog folder, relative to the base
        QTest::addColumn<QString>("place");    // where it fails, relative to the base
        QTest::addColumn<int>("error");
        // The blocker is a plain file standing exactly where the settings folder would go, so the
        // failing place is that file and not the catalog folder around it.
        QTest::newRow("settings name taken by a file")
            << "cats/TQE_settings" << "cats/" << "cats/TQE_settings" << ENOTDIR;
        QTest::newRow("catalog folder under a file") << "plain.txt" << "plain.txt/cats/" << "plain.txt" << ENOTDIR;
        // The place is the first missing level, "absent", not "absent/cats": the catalog folder
        // cannot be made because its own parent is not there.
        QTest::newRow("two missing levels") << "" << "absent/cats/" << "absent" << ENOENT;
    }

    void settings_folder_failure_gives_the_reason()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, folder);
        QFETCH(QString, place);
        QFETCH(int, error);
        if (!blocker.isEmpty())
            QVERIFY(write_file(m_base + blocker, "not a folder"));
        // The system's words are built from the error number rather than written out, so the
        // comparison holds whatever wording system_reason gives.
        const QString expected = m_base + place + " : " + platform::system_reason(error);
        QString why;
        QCOMPARE(get_catalog_setting_folder(m_base + folder, &why), QString());
        QCOMPARE(why, expected);
        // Emptied so that the second call has to fill in the reason itself; the text left by the
        // first call would otherwise satisfy the comparison.
        why.clear();
        QVERIFY(!catalog_side_paths(m_base + folder + "X.xml", &why).valid());
        QCOMPARE(why, expected);
        // A failed attempt must not leave the upper level behind. In the row with two missing
        // levels, making "absent" before giving up would show here.
        QVERIFY(!QFileInfo::exists(m_base + "absent"));
    }

    // Whether a catalog can be written into a folder, told before anything
    // is made; the reason names the place and the system's words.
    void folder_write_problem_data()
    {
        QTest::addColumn<QString>("files");   // made under the base first, "|" between them
        QTest::addColumn<QString>("folder");  // relative to the base
        QTest::addColumn<QString>("problem"); // relative to the base; "" when it can be written
        QTest::newRow("existing folder") << "cats/x.txt" << "cats/" << "";
        QTest::newRow("existing settings folder") << "cats/TQE_settings/a.ini" << "cats/" << "";
        // One missing level is no problem, since creating the catalog makes it. The next row has
        // two missing levels and names the upper one, "a/".
        QTest::newRow("missing folder, made at creation") << "" << "new/" << "";
        QTest::newRow("two missing levels") << "" << "a/b/" << "a/ : aucun fichier ou dossier de ce nom";
        QTest::newRow("a file in place of the folder") << "cats" << "cats/" << "cats/ : ce n'est pas un dossier";
        QTest::newRow("a file in place of its parent") << "cats" << "cats/sub/" << "cats/ : ce n'est pas un dossier";
        QTest::newRow("a file in place of the settings folder")
            << "cats/TQE_settings" << "cats/" << "cats/TQE_settings : ce n'est pas un dossier";
    }
    void folder_write_problem()
    {
        QFETCH(QString, files);
        QFETCH(QString, folder);
        QFETCH(QString, problem);
        // Skipping empty parts matters for the rows without files: an empty name would otherwise
        // try to write a file at the base folder itself.
        for (const QString& file : files.split('|', Qt::SkipEmptyParts))
            QVERIFY(write_file(m_base + file, "x"));
        // The entries of the base are listed before and after the call, to show that the question
        // is answered without making the folder asked about.
        const QStringList before = QDir(m_base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // The base is put in front only when a problem is expected. Otherwise the result has to be
        // an empty string, which is how a writable folder is told.
        QCOMPARE(catalog_folder_write_problem(m_base + folder), problem.isEmpty() ? QString() : m_base + problem);
        QCOMPARE(QDir(m_base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    // The rows follow one rule: a file holding a JSON object is left untouched, even when its
    // folder or version had to be replaced in the result, while a missing file or any other form
    // is written again as JSON.
    void path_file_read_data()
    {
        QTest::addColumn<QByteArray>("content");  // "<missing>": no file
        QTest::addColumn<QString>("folder");       // "std", "prj", "project" or a path below the base
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("rewritten");

        QTest::newRow("missing") << QByteArray("<missing>") << "std" << "2025" << true;
        QTest::newRow("json, stored Windows STD folder")
            << QByteArray("{\n  \"user_data_path\": \"C:\\\\Halvern\\\\Tectora 2023\\\\Data\\\\STD\\\\\",\n"
                          "  \"tectora_version\": \"2023\",\n  \"attribute_default\": \"83\"\n}")
            << "std" << "2023" << false;
        // The stored drive and folder are gone, so only the last name counts. "projet1.PRJ" is
        // matched to Projet1.prj whatever the case, and the result carries the name as it is on
        // disk.
        QTest::newRow("json, moved project, other case")
            << QByteArray("{\"user_data_path\": \"D:\\\\Ancien\\\\projet1.PRJ\\\\\", \"tectora_version\": \"2025\"}")
            << "project" << "2025" << false;
        QTest::newRow("json with a byte-order mark")
            << QByteArray("\xEF\xBB\xBF{\"user_data_path\": \"\", \"tectora_version\": \"2023\"}") << "std"
            << "2023" << false;
        QTest::newRow("json, version not installed")
            << QByteArray("{\"user_data_path\": \"C:\\\\Data\\\\STD\\\\\", \"tectora_version\": \"2019\"}") << "std"
            << "2025" << false;
        // 2023 is an installed version, but here it is a number and not a text. It is ignored
        // rather than converted, so the default 2025 is returned, and the folder falls back to STD
        // in the same way.
        QTest::newRow("json, values of other types")
            << QByteArray("{\"user_data_path\": 12, \"tectora_version\": 2023}") << "std" << "2025" << false;
        QTest::newRow("two lines") << QByteArray("C:\\Halvern\\Tectora 2023\\Data\\PRJ\\Projet1.prj\\\r\n2023\r\n")
                                   << "project" << "2023" << true;
        // The two lines are taken one by one. The folder is neither an STD folder nor a project
        // and gives the PRJ folder; 2019 is not among the installed versions and gives the default
        // 2025.
        QTest::newRow("two lines, version not installed")
            << QByteArray("D:\\Donnees\\\n2019") << "prj" << "2025" << true;
        QTest::newRow("one line") << QByteArray("garbage") << "std" << "2025" << true;
        // This is valid JSON but not an object. The "2023" inside it must not be picked up as a
        // version, so the defaults are used and the file is rewritten.
        QTest::newRow("json list") << QByteArray("[\n  \"C:\\\\STD\\\\\",\n  \"2023\"\n]") << "std" << "2025" << true;
        // Balanced brackets make this well-formed JSON, so it is the depth and not a syntax error
        // that the reader has to cope with before it falls back to the defaults.
        QTest::newRow("json 10000 deep") << QByteArray(10000, '[') + QByteArray(10000, ']') << "std" << "2025" << true;
        // Cut off like this, the text still has two lines, yet it must not pass for the two-line
        // form: an unknown folder read that way gives PRJ, as in the row with D:\Donnees, whereas
        // STD is expected here.
        QTest::newRow("truncated json") << QByteArray("{\n  \"user_data_path\": \"C:\\\\Halvern\\\\Tec")
                                        << "std" << "2025" << true;
    }

    void path_file_read()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, folder);
        QFETCH(QString, version);
        QFETCH(bool, rewritten);
        testsupport::ScriptedMessages messages;  // no message expected

        const QString settings = m_base + "Cat/TQE_settings/";
        const QString path_file = settings + "X_path.ini";
        QVERIFY(QDir().mkpath(settings));
        const bool missing = content == "<missing>";
        if (!missing)
            QVERIFY(write_file(path_file, content));

        // "2025" is the version to use when the file gives no installed one, and the list holds
        // the installed versions against which a stored version is checked.
        const CatalogPathsDatas result =
            read_catalog_paths_file(path_file, m_std, m_prj, "2025", {"2025", "2023"});
        const QString expected_folder = folder == "std"       ? m_std
                                        : folder == "prj"     ? m_prj
                                        : folder == "project" ? m_prj + "Projet1.prj/"
                                                              : m_base + folder;
        QCOMPARE(result.user_data_path, expected_folder);
        QCOMPARE(result.tectora_version, version);
        // The value is the same in every row, although most contents have no such key: reading
        // supplies "83" when it is absent.
        QCOMPARE(result.attribute_default, QString("83"));

        const QByteArray after = read_file(path_file);
        // Comparing bytes, not parsed values, shows that the byte-order mark and the original
        // spacing survive. The absent backup folder confirms that no write took place, since a
        // rewrite of an existing file leaves a copy there.
        if (!rewritten) {
            QCOMPARE(after, content);
            QVERIFY(!QFileInfo::exists(settings + "backup"));
            return;
        }
        const json written = parse(after);
        QVERIFY(written.is_object());
        QCOMPARE(written.size(), size_t(3));
        // The ordered JSON type keeps keys in the order they stand in the file, so the first key
        // read is the first one written. With the sorting type, "attribute_default" would come
        // first whatever the file held.
        QCOMPARE(written.begin().key(), std::string("user_data_path"));
        QCOMPARE(written["user_data_path"].get<QString>(), expected_folder);
        QCOMPARE(written["tectora_version"].get<QString>(), version);
        QCOMPARE(written["attribute_default"].get<QString>(), QString("83"));
        QVERIFY(after.startsWith("{\n  \"user_data_path\": "));
        // The previous file is kept in the backups; a missing one leaves none.
        if (missing)
            QVERIFY(!QFileInfo::exists(settings + "backup/X_path.ini"));
        else
            QCOMPARE(read_file(settings + "backup/X_path.ini"), content);
    }

    // Three contents follow one another in the same file: "first", then datas, then the STD
    // values. After the second write the newest backup bears the plain name and holds datas, and
    // the older one has moved on to "X_path - 01.ini" with "first".
    void path_file_written_after_backups()
    {
        testsupport::ScriptedMessages messages;
        const QString settings = m_base + "Cat/TQE_settings/";
        const QString path_file = settings + "X_path.ini";
        QVERIFY(write_file(path_file, "first"));

        json datas = json::object();
        datas["user_data_path"] = m_base + "Données/";
        datas["tectora_version"] = "2025";
        QVERIFY(write_catalog_paths_file(path_file, datas));
        QCOMPARE(read_file(path_file), settings_dump(datas));
        QVERIFY(read_file(path_file).contains("Données"));  // non-ASCII kept as it is
        QVERIFY(write_catalog_paths_file(path_file, CatalogPathsDatas{m_std, "2023", "83"}.to_json()));
        QCOMPARE(read_file(settings + "backup/X_path.ini"), settings_dump(datas));
        QCOMPARE(read_file(settings + "backup/X_path - 01.ini"), QByteArray("first"));

        // A folder that does not exist: nothing is written and the caller is told.
        QVERIFY(!write_catalog_paths_file(m_base + "Absent/X_path.ini", datas));
        QVERIFY(!QFileInfo::exists(m_base + "Absent"));
        QVERIFY(!write_catalog_paths_file(QString(), datas));

        // The controller's creation writes the two keys it knows.
        QVERIFY(create_catalog_path_file(m_base + "Neuf/", "N", m_std, "2023"));
        const json created = parse(read_file(m_base + "Neuf/TQE_settings/N_path.ini"));
        // The file made at creation has two keys, against the three of a rewritten one. That is
        // enough for reading, which fills in attribute_default by itself.
        QCOMPARE(created.size(), size_t(2));
        QCOMPARE(created["tectora_version"].get<QString>(), QString("2023"));
    }

    // The choice goes down in steps: the stored version if it is installed, then an installed
    // version named in the path, then the newest other than 99, and 99 when nothing else is
    // installed.
    void version_choice_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("path_file");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");

        const QString plain = "/data/Catalogues/TQE_settings/Murs_path.ini";
        QTest::newRow("stored and installed") << QStringList{"2025", "2023"} << plain << "2023" << "2023";
        // 2019 is not installed, so the path is searched. It contains 2024, which wins over the
        // newer 2025 that the last step would have chosen.
        QTest::newRow("stored not installed, name in the path")
            << QStringList{"2025", "2024", "2023"} << "/data/Catalogues 2024/TQE_settings/Murs_path.ini" << "2019"
            << "2024";
        QTest::newRow("two names in the path: the oldest")
            << QStringList{"2025", "2023"} << "/data/De 2023 vers 2025/TQE_settings/Murs_path.ini" << "" << "2023";
        QTest::newRow("newest") << QStringList{"2025", "2023"} << plain << "" << "2025";
        QTest::newRow("newest is 99") << QStringList{"99", "2025", "2023"} << plain << "" << "2025";
        QTest::newRow("only 99") << QStringList{"99"} << plain << "" << "99";
        // The newest is found by comparing the versions and not by position: 2025 stands last here
        // and 2023 first.
        QTest::newRow("names in any order") << QStringList{"2023", "99", "2025"} << plain << "" << "2025";
    }

    void version_choice()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, path_file);
        QFETCH(QString, stored);
        QFETCH(QString, expected);

        // The choice is made by two functions. The first works from the path text alone, so the
        // path need not exist, and its answer is the default for the reader, which prefers the
        // stored version when installed. With "2019" stored and "Catalogues 2024" in the path, the
        // default is 2024 and the reader keeps it.
        const QString default_version = host_path_default_version(path_file, installed);
        const QString file = m_base + "X_path.ini";
        QVERIFY(write_file(file, QByteArray("{\"user_data_path\": \"\", \"tectora_version\": \"") + stored.toUtf8()
                                     + "\"}"));
        QCOMPARE(read_catalog_paths_file(file, m_std, m_prj, default_version, installed).tectora_version, expected);
        QCOMPARE(host_path_default_version(path_file, {}), QString());
    }

    // A stored folder that exists is used as it is. Otherwise its text decides: STD in capitals
    // gives the STD folder, a name ending in .prj is looked up among the projects, anything else
    // gives the PRJ folder, and an empty text gives STD.
    void user_data_folder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");  // "std", "prj" or a path below the base

        // The rows are built before init() has made the temporary folder for them, so the base
        // cannot be written here. The marker is replaced in the test itself, once the real path is
        // known.
        QTest::newRow("existing folder") << "<base>Perso" << "Perso/";
        QTest::newRow("existing folder, Windows separators") << "<base>Perso\\" << "Perso/";
        QTest::newRow("gone, STD") << "C:\\Halvern\\Tectora 2025\\Data\\STD\\" << "std";
        QTest::newRow("gone, std in small letters") << "C:\\Donnees\\std\\" << "prj";
        QTest::newRow("gone, not a project") << "D:\\Donnees\\Perso\\" << "prj";
        // A project that cannot be found gives the STD folder, not PRJ as for a folder that is no
        // project at all.
        QTest::newRow("gone project, none of that name") << "C:\\Tectora\\PRJ\\Absent.prj\\" << "std";
        QTest::newRow("moved project, other case") << "C:\\Tectora\\PRJ\\projet1.PRJ\\" << "Data/PRJ/Projet1.prj/";
        QTest::newRow("project link") << "C:\\Tectora\\PRJ\\Lien.prj" << "Projets/Lien.prj/";
        // Casse.prj exists as a link file, but the folder it leads to, Ailleurs/Casse.prj, does
        // not. The result is the same as for a project that is absent.
        QTest::newRow("project link to nothing") << "C:\\Tectora\\PRJ\\Casse.prj\\" << "std";
        QTest::newRow("empty") << "" << "std";
    }

    void user_data_folder()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QVERIFY(QDir().mkpath(m_base + "Perso"));
        QVERIFY(QDir().mkpath(m_base + "Projets/Lien.prj"));
        // A project entry can be a file instead of a folder: its first line is the parent folder
        // and its second the project name without ".prj". Here they lead to Projets/Lien.prj,
        // which was made just above.
        QVERIFY(write_file(m_prj + "Lien.prj", (m_base + "Projets/\r\nLien\r\n0000001\r\n").toUtf8()));
        QVERIFY(write_file(m_prj + "Casse.prj", (m_base + "Ailleurs/\r\nCasse\r\n0000002\r\n").toUtf8()));

        const QString result = check_user_datas_path(QString(stored).replace("<base>", m_base), m_std, m_prj);
        const QString wanted = expected == "std" ? m_std : expected == "prj" ? m_prj : m_base + expected;
        QCOMPARE(result, wanted);
    }

    // The sample's path files hold Windows folders that exist nowhere here.
    void sample_catalogs_resolve()
    {
        testsupport::TestHome home;
        reset_program_folders();
        testsupport::ScriptedMessages messages;
        const QString sample = platform::sample_folder();
        QVERIFY(!sample.isEmpty());
        QVERIFY(platform::Registry::instance().load(sample + "registry.json"));
        TectoraDatas tectora("FR");
        QCOMPARE(tectora.versions_list, (QStringList{"2025", "2023"}));
        const auto v2025 = tectora.version_datas.value("2025");
        const auto v2023 = tectora.version_datas.value("2023");

        const QString settings = m_base + "catalogs/TQE_settings/";
        // The path files are copied into the temporary folder because reading one may rewrite it
        // and add backups beside it. The sample itself is left as it was.
        for (const QString& name : {QString("Demo_path.ini"), QString("Demo_2023_path.ini")})
            QVERIFY(write_file(settings + name, read_file(sample + "catalogs/TQE_settings/" + name)));
        const QByteArray demo = read_file(settings + "Demo_path.ini");

        CatalogPathsDatas result;
        QVERIFY(resolve_catalog_paths(settings + "Demo_path.ini", tectora.versions_list, tectora.version_datas, result));
        QCOMPARE(result.tectora_version, QString("2025"));
        QCOMPARE(result.user_data_path, v2025->std_path);
        QCOMPARE(read_file(settings + "Demo_path.ini"), demo);

        QVERIFY(resolve_catalog_paths(settings + "Demo_2023_path.ini", tectora.versions_list, tectora.version_datas,
                                      result));
        QCOMPARE(result.tectora_version, QString("2023"));
        QCOMPARE(result.user_data_path, v2023->std_path);

        // A stored 2023 catalog whose name says nothing: the folders still come from 2023.
        QVERIFY(write_file(settings + "Murs_path.ini",
                           "{\"user_data_path\": \"C:\\\\Halvern\\\\Tectora 2023\\\\Data\\\\STD\\\\\", "
                           "\"tectora_version\": \"2023\"}"));
        // With no version in the name the default would be the newest, 2025. The stored 2023
        // replaces it, and the STD folder must then be the one of 2023, so the folders cannot be
        // settled before the version is.
        QVERIFY(resolve_catalog_paths(settings + "Murs_path.ini", tectora.versions_list, tectora.version_datas, result));
        QCOMPARE(result.tectora_version, QString("2023"));
        QCOMPARE(result.user_data_path, v2023->std_path);

        // A catalog whose name ends in a version, with none stored: its name gives the version.
        QVERIFY(write_file(settings + "Murs 2023_path.ini", "{\"user_data_path\": \"\"}"));
        QVERIFY(resolve_catalog_paths(settings + "Murs 2023_path.ini", tectora.versions_list, tectora.version_datas,
                                      result));
        QCOMPARE(result.tectora_version, QString("2023"));

        // Projects of the sample: a project folder, and a link file of the host.
        QVERIFY(write_file(settings + "Maison_path.ini",
                           "{\"user_data_path\": \"C:\\\\Halvern\\\\Tectora 2025\\\\Data\\\\PRJ\\\\Maison Dupont.prj\\\\\", "
                           "\"tectora_version\": \"2025\"}"));
        QVERIFY(resolve_catalog_paths(settings + "Maison_path.ini", tectora.versions_list, tectora.version_datas, result));
        QCOMPARE(result.user_data_path, v2025->prj_path + "Maison Dupont.prj/");
        // This project is a link file, so the result lies under Data/Projets and not under the PRJ
        // folder that was passed in.
        QCOMPARE(check_user_datas_path("C:\\Halvern\\Tectora 2025\\Data\\PRJ\\Ecole Jules Ferry.prj\\", v2025->std_path,
                                       v2025->prj_path),
                 sample + "2025/Data/Projets/Ecole Jules Ferry.prj/");

        // No installation at all: nothing is resolved.
        CatalogPathsDatas untouched;
        QVERIFY(!resolve_catalog_paths(settings + "Demo_path.ini", {}, VersionDatas(), untouched));
        QVERIFY(untouched.user_data_path.isEmpty());

        reset_program_folders();
    }

    // Follows one lock file through two users: alice opens twice, bob opens, alice leaves, bob
    // leaves. Each block holds its own AsUser, so the calls inside it are made under that machine
    // and user name.
    void lock_file_of_two_users()
    {
        const QString catalog = m_base + "Partage/Murs.xml";
        QVERIFY(write_file(catalog, "<TectoraCatalog/>"));
        const QString lock_file = m_base + "Partage/TQE_settings/Murs.lck";
        // Starts as true so that the first update has to set it to false; a call that left it
        // alone would be noticed.
        bool other = true;
        {
            AsUser alice("PC01", "alice");
            QCOMPARE(catalog_lock_entry(), QString("PC01 -- alice"));
            QVERIFY(!catalog_lock_is_used(catalog));
            QVERIFY(catalog_lock_update(catalog, true, &other));
            QVERIFY(!other);
            QVERIFY(catalog_lock_update(catalog, true, &other));
            QVERIFY(!other);
            // Alice has opened the catalog twice, yet she is listed once: an entry already there
            // is not added again.
            QCOMPARE(read_file(lock_file), QByteArray("[\n  \"PC01 -- alice\"\n]"));
            QVERIFY(!catalog_lock_is_used(catalog));
        }
        {
            AsUser bob("PC02", "bob");
            // Asked before bob has registered, this is true because of alice alone. Her own
            // question above gave false on the same file, since only the entries of others count.
            QVERIFY(catalog_lock_is_used(catalog));
            QVERIFY(catalog_lock_update(catalog, true, &other));
            QVERIFY(other);
            QCOMPARE(read_catalog_lock_file(lock_file).entries, QStringList({"PC01 -- alice", "PC02 -- bob"}));
        }
        {
            AsUser alice("PC01", "alice");
            QVERIFY(catalog_lock_is_used(catalog));
            QVERIFY(catalog_lock_update(catalog, false, &other));
            // Leaving also reports whether others remain. Only alice's entry is removed, and bob's
            // stays in the file.
            QVERIFY(other);
            QCOMPARE(read_catalog_lock_file(lock_file).entries, QStringList({"PC02 -- bob"}));
            QVERIFY(catalog_lock_is_used(catalog));
        }
        {
            AsUser bob("PC02", "bob");
            QVERIFY(!catalog_lock_is_used(catalog));
            QVERIFY(catalog_lock_update(catalog, false));
            // Removing the last entry deletes the file instead of leaving an empty list. The
            // second release that follows finds no file and still succeeds.
            QVERIFY(!QFileInfo::exists(lock_file));
            QVERIFY(catalog_lock_update(catalog, false));
        }

        // A catalog not written yet gets no lock file, nor a settings folder.
        QVERIFY(!catalog_lock_update(m_base + "Vide/Neuf.xml", true));
        QVERIFY(!QFileInfo::exists(m_base + "Vide"));
        QVERIFY(!catalog_lock_is_used(m_base + "Vide/Neuf.xml"));

        QVERIFY(catalog_lock_used_by_other({"A -- a", "B -- b"}, "A -- a"));
        QVERIFY(!catalog_lock_used_by_other({}, "A -- a"));
    }

    void lock_file_that_is_not_a_list_data()
    {
        QTest::addColumn<QByteArray>("wrong");
        QTest::newRow("object") << QByteArray("{\"PC02\": \"bob\"}");
        // Written back, such an entry would have been dumped level by level.
        QTest::newRow("list 20000 deep") << QByteArray(20000, '[') + QByteArray(20000, ']');
        // Here the brackets are never closed, so the depth is met before the syntax error at the
        // end of the text.
        QTest::newRow("list 20000 deep, unclosed") << QByteArray(20000, '[');
    }
    void lock_file_that_is_not_a_list()
    {
        QFETCH(QByteArray, wrong);
        AsUser alice("PC01", "alice");
        const QString catalog = m_base + "Partage/Murs.xml";
        const QString lock_file = m_base + "Partage/TQE_settings/Murs.lck";
        QVERIFY(write_file(catalog, "<TectoraCatalog/>"));
        QVERIFY(write_file(lock_file, wrong));

        const CatalogLockList list = read_catalog_lock_file(lock_file);
        // Exists but not valid tells a damaged file from an absent one. Both give no entries, and
        // the catalog then counts as used by nobody.
        QVERIFY(list.exists);
        QVERIFY(!list.valid);
        QVERIFY(list.entries.isEmpty());
        QVERIFY(!catalog_lock_is_used(catalog));
        // Releasing leaves it as it was: nothing of ours can be found in it.
        QVERIFY(catalog_lock_update(catalog, false));
        QCOMPARE(read_file(lock_file), wrong);
        // Opening the catalog writes the lock afresh.
        QVERIFY(catalog_lock_update(catalog, true));
        QCOMPARE(read_catalog_lock_file(lock_file).entries, QStringList({"PC01 -- alice"}));

        // Entries that are not texts still count as somebody.
        QVERIFY(write_file(lock_file, "[\"PC01 -- alice\", 7]"));
        // Alice is the current user, so her own entry does not count; it is the number 7 that
        // makes the catalog used.
        QVERIFY(catalog_lock_is_used(catalog));
    }

    // A side file is never read through a link, not even one put in its
    // place after it was looked at: what is read is the file that was judged.
    void side_file_swapped_for_a_link_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::newRow("lock file") << "lock file";
        QTest::newRow("display file") << "display file";
    }
    void side_file_swapped_for_a_link()
    {
        QFETCH(QString, reader);
        const QString folder = m_base + "Partage/TQE_settings/";
        const QString elsewhere = m_base + "elsewhere";
        const QString side = folder + (reader == "lock file" ? "Murs.lck" : "Murs_display.xml");
        QVERIFY(write_file(side, reader == "lock file" ? "[\"PC01 -- alice\"]" : "<Display/>"));
        QVERIFY(write_file(elsewhere, reader == "lock file" ? "[\"PC09 -- mallory\"]" : "<Elsewhere/>"));

        QString read;
        {
            // Once the reader has looked at the side file and found it ordinary, the file is
            // replaced by a link to the other one. A reader that opened the path again by name
            // would then return the content from elsewhere.
            testsupport::SwapOnRead swap(side, platform::ReadStep::Looked, "link", elsewhere);
            if (reader == "lock file") {
                read = read_catalog_lock_file(side).entries.join(", ");
            } else {
                QString refused;
                const XmlLightDocument document = CatalogLoad::display_load_file(side, &refused);
                // When a document is read, its root name shows which file it came from, Display or
                // Elsewhere. When it is refused, the reason takes its place for the checks below.
                read = document ? document.name_text(document.root()) : refused;
            }
            // Without this the test would also pass if the swap had never happened, since the
            // unwanted content could not appear in that case.
            QVERIFY(swap.swapped());
        }
        QVERIFY2(!read.contains("mallory") && !read.contains("Elsewhere"), qPrintable(read));
        // Only the display reader hands back a reason. The lock reader gives a list of entries, so
        // for it the absence of the other file's entry is all that can be checked.
        if (reader == "display file")
            QVERIFY2(read.contains("pas un fichier ordinaire : un lien symbolique"), qPrintable(read));
        // The link is still in place and its target unchanged, so the reader neither replaced the
        // link nor wrote through it.
        QCOMPARE(testsupport::entry_state(side), "link to " + elsewhere);
        QCOMPARE(read_file(elsewhere), QByteArray(reader == "lock file" ? "[\"PC09 -- mallory\"]" : "<Elsewhere/>"));
    }
};

// The Q_OBJECT class stands in a .cpp file, so its generated moc code has to be included at the
// end, after the class is complete; without it the slots could not be found or linked.
QTEST_MAIN(TestCatalogFiles)
#include "test_catalog_files.moc"
