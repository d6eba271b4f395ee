// The companion attribute manager's database and the definition tooltips
// (the tooltip of formula fields is tested with the attributes panel).
#include "formula_fixtures.h"
#include "host/tectora_companion.h"
#include "platform/log.h"
#include "support/memory_limit.h"
#include "support/pipe_watch.h"
#include "support/sqlite_programs.h"
#include "support/unusual_files.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QScopeGuard>
#include <QSettings>
#include <QTranslator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using formulatest::define_attribute;

namespace {

// White-space is preserved by this opening tag, so runs of spaces and bare newlines in the
// expected tooltips are significant and must match character for character. A formula section
// opens with a second copy of it inside the same tooltip.
const QString p = QStringLiteral("<p style='white-space:pre'>");
const QString dash = QString(34, '-');

// Runs the statements on a new SQLite file; false with the failing statement logged.
bool build_database(const QString& path, const QStringList& statements)
{
    // A failing statement is logged and turns the result false, but the statements after it still
    // run, so one call can log several failures.
    bool ok = true;
    {
        // The inner block ends the life of the database handle and the query before
        // removeDatabase() is called: Qt complains that a connection is still in use while such
        // objects exist. The named connection leaves Qt's default one alone.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "companion_builder");
        database.setDatabaseName(path);
        if (!database.open())
            return false;
        QSqlQuery query(database);
        for (const QString& statement : statements) {
            if (!query.exec(statement)) {
                qWarning() << statement << query.lastError().text();
                ok = false;
            }
        }
        database.close();
    }
    QSqlDatabase::removeDatabase("companion_builder");
    return ok;
}

// Stores the path where TectoraDatas looks for it when constructed, so call this before
// constructing one. A null variant removes the key altogether. The parameter is a QVariant, not a
// string, so that a test can store a value of the wrong type.
void set_companion_path(const QVariant& path)
{
    QSettings settings(orv_settings_organisation, orv_settings_application);
    if (path.isNull())
        settings.remove(orv_settings_database_key);
    else
        settings.setValue(orv_settings_database_key, path);
    // Writes the value out at once: one test goes on to rename the settings file, which must exist
    // on disk with the key in it by then.
    settings.sync();
}

// Turns the entries into one comparable text. An entry 700 titled Liste with the choices un and
// deux becomes "700=Liste[un|deux]", one without choices ends in "[]", and an empty hash gives an
// empty string, which the refusal tests expect.
QString describe(const QHash<QString, OrvAttribute>& entries)
{
    QStringList lines;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        lines << it.key() + "=" + it.value().title + "[" + it.value().choices.join('|') + "]";
    // QHash iterates in no defined order, so without the sort the comparisons would fail at
    // random.
    lines.sort();
    return lines.join('\n');
}

// The order matters: tests pick tables by position, with at(0), at(2) and mid(1) relying on
// INFOS_LINEEDIT coming first and INFOS_CHECKBOX second. The columns have no declared type, so
// SQLite keeps a number inserted as 601 an integer and one inserted as '505' a text.
const QStringList plain_tables = {
    "CREATE TABLE INFOS_LINEEDIT (num_attr, titre_attr)",
    "CREATE TABLE INFOS_CHECKBOX (num_attr, titre_attr)",
    "CREATE TABLE INFOS_FORMATAGE (num_attr, titre_attr)",
};
// INFOS_COMBOBOX must stay first: the missing table case leaves it out with mid(1).
const QStringList list_tables = {
    "CREATE TABLE INFOS_COMBOBOX (num_attr, titre_attr, liste_attr)",
    "CREATE TABLE INFOS_RADIO (num_attr, titre_attr, nom_radio_1, nom_radio_2, nom_radio_3, nom_radio_4, "
    "nom_radio_5, nom_radio_6)",
};

// Each file of the folder: its name, time of change and bytes (what stands
// there instead for anything else than a regular file).
QStringList folder_state(const QString& folder)
{
    // QDir::System is what makes the listing include named pipes and dangling links, and sorting
    // by name keeps two states of one folder comparable. A file added or removed shows as a
    // different number of entries.
    QStringList files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        // The link test is needed besides isFile(), which follows links and would accept one
        // leading to a regular file. Such entries are described and not read, since reading a pipe
        // without a writer would block the test.
        if (file.isSymLink() || !file.isFile()) {
            files << file.fileName() + " " + testsupport::entry_state(file.filePath());
            continue;
        }
        // The time reveals a rewrite with identical bytes, the hash a change of content that kept
        // the time.
        files << file.fileName() + " " + QString::number(file.lastModified().toMSecsSinceEpoch()) + " "
                     + QString::fromLatin1(
                         QCryptographicHash::hash(testsupport::read_file(file.filePath()), QCryptographicHash::Md5)
                             .toHex());
    }
    return files;
}

// A companion database in write-ahead mode whose rows are still in its log,
// copied into folder as name with the files beside it that endings name,
// while its writer holds it open.
bool database_in_its_log(const QString& written, const QString& folder, const QString& name,
                         const QStringList& endings)
{
    bool ok = true;
    {
        // The files are copied inside this block while the connection is open. Closing the last
        // connection writes the log back into the database and deletes it, so a copy made after
        // close() would have no log left to test.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "companion_writer");
        database.setDatabaseName(written);
        ok = database.open();
        QSqlQuery query(database);
        // Write-ahead mode has to come before the tables so that they go through the log too, and
        // a zero autocheckpoint stops SQLite from moving pages into the main file by itself. After
        // a first failure the short circuit skips the statements and copies that remain.
        for (const QString& statement : QStringList{"PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 0"}
                                            + plain_tables + list_tables
                                            + QStringList{"INSERT INTO INFOS_LINEEDIT VALUES ('505', 'Dans le journal')",
                                                          "INSERT INTO INFOS_COMBOBOX VALUES ('700', 'Liste', 'un')"})
            ok = ok && query.exec(statement);
        // The empty ending stands for the database file itself. QFile::copy() refuses to
        // overwrite, so the target names must be free.
        for (const QString& ending : endings)
            ok = ok && QFile::copy(written + ending, folder + name + ending);
        database.close();
    }
    QSqlDatabase::removeDatabase("companion_writer");
    return ok;
}

// The notices of the companion's database that the host data holds for the user.
QStringList companion_notices(TectoraDatas& tectora)
{
    QStringList texts;
    // The product name is the filter because it stays the same in the French, Slovak and German
    // texts, so one helper serves the translated notices too. Unrelated notices do not disturb the
    // comparisons.
    for (const Notice& notice : tectora.take_notices()) {
        if (notice.text.contains("Tectora - Orvane"))
            texts << notice.text;
    }
    return texts;
}

// Builds a choice list of two columns, number and value: options(3) holds 1/v1, 2/v2 and 3/v3. The
// model owns its items and has no parent, so the caller's unique_ptr must outlive the tooltip call
// it is passed to.
std::unique_ptr<QStandardItemModel> options(int count)
{
    auto model = std::make_unique<QStandardItemModel>();
    for (int i = 0; i < count; ++i)
        model->appendRow({new QStandardItem(QString::number(i + 1)), new QStandardItem(QStringLiteral("v%1").arg(i + 1))});
    return model;
}

}  // namespace

// Tests for the companion data that TectoraDatas reads while it is constructed, and for the
// tooltips built from it. The database path lives in settings that carry over from one test
// function to the next, so a test that checks what was read sets its own path first and constructs
// its TectoraDatas afterwards. The environment made in initTestCase() provides the home folder
// under which the settings and several databases are placed, and it has to last until the final
// test. The tests of refused files also record the state of the disk beforehand and compare it
// afterwards, since reading must leave no trace.
class TestCompanion : public QObject {
    Q_OBJECT

    std::unique_ptr<formulatest::Environment> m_environment;

private Q_SLOTS:
    void initTestCase()
    {
        // The companion's settings are looked for under the private home's configuration folder.
        m_environment = std::make_unique<formulatest::Environment>();
    }
    void cleanupTestCase() { m_environment.reset(); }

    void companion_database()
    {
        const QString path = m_environment->home().path() + "orv/Orvane.db";
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // Each row stands for one reading rule. Number 505 occurs in three tables and the
        // INFOS_LINEEDIT title A wins, without the choices of the combo row. The integer key 601
        // and the null title of 602 are left out. An empty or null list (701, 702) still gives an
        // entry, only without choices. Radio names end at the first one that is empty, null or not
        // text: 800 keeps r1 and r2 but loses r4, and 801 stops before the integer 5.
        QVERIFY(build_database(path, plain_tables + list_tables + QStringList{
            "INSERT INTO INFOS_LINEEDIT VALUES ('505', 'A')",
            "INSERT INTO INFOS_LINEEDIT VALUES (601, 'Nombre entier')",
            "INSERT INTO INFOS_LINEEDIT VALUES ('602', NULL)",
            "INSERT INTO INFOS_CHECKBOX VALUES ('600', 'Case')",
            "INSERT INTO INFOS_FORMATAGE VALUES ('603', 'Format')",
            "INSERT INTO INFOS_FORMATAGE VALUES ('505', 'X')",
            "INSERT INTO INFOS_COMBOBOX VALUES ('505', 'B', 'x' || char(10) || 'y')",
            "INSERT INTO INFOS_COMBOBOX VALUES ('700', 'Liste', 'un' || char(13) || char(10) || 'deux' || char(10))",
            "INSERT INTO INFOS_COMBOBOX VALUES ('701', 'Vide', '')",
            "INSERT INTO INFOS_COMBOBOX VALUES ('702', 'Nulle', NULL)",
            "INSERT INTO INFOS_RADIO VALUES ('800', 'Radio', 'r1', 'r2', '', 'r4', NULL, NULL)",
            "INSERT INTO INFOS_RADIO VALUES ('801', 'Radio entier', 'a', 5, 'c', NULL, NULL, NULL)",
            "INSERT INTO INFOS_RADIO VALUES ('802', 'Six', 'a', 'b', 'c', 'd', 'e', 'f')",
        }));
        const QByteArray before = testsupport::read_file(path);

        set_companion_path(path);
        TectoraDatas tectora("FR");
        // The list of 700 is stored with a carriage return and newline after un and a newline
        // after deux; the result shows both line ends accepted and no empty choice made from the
        // last one.
        QCOMPARE(describe(tectora.orv_dict), QString("505=A[]\n600=Case[]\n603=Format[]\n700=Liste[un|deux]\n"
                                                     "701=Vide[]\n702=Nulle[]\n800=Radio[r1|r2]\n"
                                                     "801=Radio entier[a]\n802=Six[a|b|c|d|e|f]"));
        // Another program's database: read, never written.
        QCOMPARE(testsupport::read_file(path), before);
        QVERIFY(!QFileInfo::exists(path + "-journal"));
    }

    void companion_database_faults()
    {
        const QString folder = m_environment->home().path() + "orv/";
        // A missing table ends the reading of the plain tables; the lists are still read.
        const QString partial = folder + "partial.db";
        // INFOS_CHECKBOX is the table left out. Row 1 was read before it and stays, while row 2 in
        // INFOS_FORMATAGE comes after it and is lost although its table exists.
        QVERIFY(build_database(partial, QStringList{plain_tables.at(0), plain_tables.at(2)} + list_tables +
                                             QStringList{
                                                 "INSERT INTO INFOS_LINEEDIT VALUES ('1', 'Ligne')",
                                                 "INSERT INTO INFOS_FORMATAGE VALUES ('2', 'Format')",
                                                 "INSERT INTO INFOS_COMBOBOX VALUES ('3', 'Liste', 'a')",
                                                 "INSERT INTO INFOS_RADIO VALUES ('4', 'Radio', 'r', NULL, NULL, "
                                                 "NULL, NULL, NULL)",
                                             }));
        set_companion_path(partial);
        QCOMPARE(describe(TectoraDatas("FR").orv_dict), QString("1=Ligne[]\n3=Liste[a]\n4=Radio[r]"));

        // A file that is no database: nothing read, the file as it was.
        const QString garbage = folder + "garbage.db";
        QVERIFY(testsupport::write_file(garbage, "not a database at all\n"));
        set_companion_path(garbage);
        QVERIFY(TectoraDatas("FR").orv_dict.isEmpty());
        QCOMPARE(testsupport::read_file(garbage), QByteArray("not a database at all\n"));

        // No file, no setting, or a setting of another type.
        set_companion_path(folder + "missing.db");
        QVERIFY(TectoraDatas("FR").orv_dict.isEmpty());
        // SQLite creates a missing database when it is opened for writing, so this checks that
        // looking for one does not leave an empty file behind.
        QVERIFY(!QFileInfo::exists(folder + "missing.db"));
        set_companion_path(QVariant());
        QVERIFY(TectoraDatas("FR").orv_dict.isEmpty());
        // The list names the readable partial database twice, so an empty result comes from the
        // type of the setting and not from the file.
        set_companion_path(QStringList{partial, partial});
        QVERIFY(TectoraDatas("FR").orv_dict.isEmpty());
    }

    // Rows still in the write-ahead log are read, from a private copy:
    // nothing in the database's folder is made or changed.
    void companion_database_in_its_log_data()
    {
        QTest::addColumn<QStringList>("endings");
        // The empty ending copies the database itself. The -shm file is only an index of the log,
        // which SQLite can rebuild, so the rows must be found without it as well.
        QTest::newRow("log and its index") << QStringList{"", "-wal", "-shm"};
        QTest::newRow("log without its index") << QStringList{"", "-wal"};
    }
    void companion_database_in_its_log()
    {
        QFETCH(QStringList, endings);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/orv/";
        QVERIFY(QDir().mkpath(folder));
        // The writer works outside the folder under test, which therefore holds nothing but the
        // copies.
        QVERIFY(database_in_its_log(dir.path() + "/written.db", folder, "Orvane.db", endings));
        // Guards the premise: with an empty log the rows would have to be in the main file, and
        // the test would pass without reading any log.
        QVERIFY(testsupport::read_file(folder + "Orvane.db-wal").size() > 0);
        const QStringList before = folder_state(folder);
        QTest::qWait(20);  // a later write would show in the times

        set_companion_path(folder + "Orvane.db");
        QCOMPARE(describe(TectoraDatas("FR").orv_dict), QString("505=Dans le journal[]\n700=Liste[un]"));
        QCOMPARE(folder_state(folder), before);
    }

    // SQLite reads the files beside a database too: a link or a special file
    // in the place of one is named and never opened, and nothing is read.
    void companion_file_beside_not_opened_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("kind");
        // Every ending meets every kind, 3 times 4, so 12 rows named like "-wal, dangling link".
        for (const char* ending : {"-wal", "-shm", "-journal"}) {
            for (const char* kind : {"pipe", "link to a pipe", "link to a file", "dangling link"})
                QTest::addRow("%s, %s", ending, kind) << ending << kind;
        }
    }
    void companion_file_beside_not_opened()
    {
        QFETCH(QString, ending);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const QString path = folder + "Orvane.db";
        // A database in write-ahead mode, its log written back and gone: SQLite looks for every file beside it.
        QVERIFY(build_database(path, QStringList{"PRAGMA journal_mode = WAL"} + plain_tables + list_tables
                                         + QStringList{"INSERT INTO INFOS_LINEEDIT VALUES ('505', 'A')"}));
        // The clean close in build_database() removed the log, which leaves its name free for the
        // special file made below, while the header of the database still marks it as write-ahead.
        QVERIFY(!QFileInfo::exists(path + "-wal"));
        const QString fifo = folder + "fifo";
        const QString file = folder + "other";
        QVERIFY(testsupport::make_special_file(fifo, testsupport::SpecialFile::Pipe));
        QVERIFY(testsupport::write_file(file, QByteArray(4096, '\1')));
        const QString side = path + ending;
        // Exactly one entry is put beside the database. The target "nowhere" is not created, which
        // makes that link dangle, whereas the pipe and the ordinary file exist in every row
        // whether or not they are linked to.
        if (kind == "pipe")
            QVERIFY(testsupport::make_special_file(side, testsupport::SpecialFile::Pipe));
        else
            QVERIFY(testsupport::make_link(side, kind == "link to a pipe" ? fifo
                                                 : kind == "link to a file" ? file
                                                                            : folder + "nowhere"));
        const QByteArray database_bytes = testsupport::read_file(path);
        const QByteArray file_bytes = testsupport::read_file(file);
        const QString standing = testsupport::entry_state(side);

        QStringList lines;
        platform::set_log_observer([&lines](const QString& line) { lines << line; });
        set_companion_path(path);
        QHash<QString, OrvAttribute> read;
        // Both names are watched because opening a link to the pipe would wait on fifo and not on
        // side. An empty answer means that nothing was late.
        const QString waited = testsupport::late_on_pipes({side, fifo}, [&read] { read = TectoraDatas("FR").orv_dict; });
        // The observer holds a reference to the local lines and is taken off before the first
        // check, since a failing QVERIFY returns from the function at once.
        platform::set_log_observer({});
        QVERIFY2(waited.isEmpty(), qPrintable(waited));
        QVERIFY(read.isEmpty());
        // The three kinds of link share one reason: what is reported is the link itself, whatever
        // it leads to and even if it leads nowhere.
        const QString reason = kind == "pipe" ? "pas un fichier ordinaire : un tube nommé"
                                              : "pas un fichier ordinaire : un lien symbolique";
        // QStringList::contains() compares whole entries, so the logged line has to match from
        // beginning to end.
        QVERIFY2(lines.contains("tectora_companion -- TectoraDatas -- orv_get_attributes -- error : " + side + ": "
                                + reason),
                 qPrintable(lines.join('\n')));
        QCOMPARE(testsupport::read_file(path), database_bytes);
        QCOMPARE(testsupport::read_file(file), file_bytes);
        QCOMPARE(testsupport::entry_state(side), standing);
    }

    // A table that is a view counting without end: the start ends, without
    // that table's rows, and the user is told why once; the tables read
    // after the failing one are read (the plain tables after it are passed
    // over as after any failure).
    void companion_endless_view()
    {
        const QString folder = m_environment->home().path() + "orv_view/";
        const QString path = folder + "Orvane.db";
        QVERIFY(QDir().mkpath(folder));
        // The view takes the name of the first plain table, hence mid(1), which avoids creating
        // that table a second time. Row 600 lies in a plain table after the view and must be
        // missing from the result, while the list rows 700 and 800 must be there.
        QVERIFY(build_database(
            path, QStringList{"CREATE VIEW INFOS_LINEEDIT AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 "
                              "FROM n) SELECT 'A'||i AS num_attr,'t' AS titre_attr FROM n"}
                      + plain_tables.mid(1) + list_tables
                      + QStringList{"INSERT INTO INFOS_CHECKBOX VALUES ('600', 'Case')",
                                    "INSERT INTO INFOS_COMBOBOX VALUES ('700', 'Liste', 'un')",
                                    "INSERT INTO INFOS_RADIO VALUES ('800', 'Radio', 'r1', NULL, NULL, NULL, NULL, "
                                    "NULL)"}));
        set_companion_path(path);
        if (testsupport::memory_limit_usable()) {
            // First where running without end takes the memory and the child, not the tests.
            const int ended = testsupport::run_with_memory_limit(qint64(512) << 20, [] {
                TectoraDatas tectora("FR");
                return 0;
            });
            QCOMPARE(ended, 0);
        }
        TectoraDatas tectora("FR");
        QCOMPARE(describe(tectora.orv_dict), QString("700=Liste[un]\n800=Radio[r1]"));
        // Comparing with a list of one text checks the wording and also that the notice came
        // exactly once.
        QCOMPARE(companion_notices(tectora),
                 QStringList{"Les titres et listes de choix d'attributs de Tectora - Orvane ne sont pas tous chargés "
                             "depuis " + path + " : la table INFOS_LINEEDIT est une vue, elle n'est pas lue."});

        // Told in the interface language, every word of it.
        const QStringList translated = {
            "Názvy a zoznamy volieb atribútov z Tectora - Orvane neboli z " + path
                + " načítané všetky: tabuľka INFOS_LINEEDIT je pohľad, nečíta sa.",
            "Die Titel und Auswahllisten der Attribute aus Tectora - Orvane wurden nicht alle aus " + path
                + " geladen: die Tabelle INFOS_LINEEDIT ist eine Sicht und wird nicht gelesen."};
        // The codes run parallel to the translated texts above, so a language added to one list
        // needs its text at the same position in the other.
        const QStringList codes = {"sk", "de"};
        for (int i = 0; i < codes.size(); ++i) {
            QTranslator translation;
            QVERIFY(translation.load(QStringLiteral(QUILLON_BIN_DIR "translation/") + codes.at(i) + ".qm"));
            // Construction and the collecting of the notices both happen while the translator is
            // installed. It is removed before the comparison, so a failure does not leave the
            // later tests in another language.
            QCoreApplication::installTranslator(&translation);
            TectoraDatas speaking("FR");
            const QStringList told = companion_notices(speaking);
            QCoreApplication::removeTranslator(&translation);
            QCOMPARE(told, QStringList{translated.at(i)});
        }
    }

    // What keeps the companion's database from being read is told once at
    // start, in the user's words; a missing file, table or column is not.
    // The database and what stands beside it stay as they were.
    void companion_refusal_told_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("dict");
        // An empty reason means that no notice is expected. A "%1" in it is replaced by the
        // database path, known only once the temporary folder exists.
        QTest::addColumn<QString>("reason");
        QTest::newRow("unfinished transaction")
            << "hot journal" << ""
            << "un autre programme a laissé une transaction inachevée dans la base ; ouvrez-la d'abord dans ce "
               "programme, puis réessayez";
        QTest::newRow("a pipe as its log") << "pipe" << "" << "%1-wal: pas un fichier ordinaire : un tube nommé";
        QTest::newRow("not a database") << "text" << "" << "ce n'est pas une base SQLite, ou elle est endommagée";
        QTest::newRow("a missing table") << "no combo table" << "505=A[]" << "";
        QTest::newRow("a missing file") << "missing" << "" << "";
    }
    void companion_refusal_told()
    {
        QFETCH(QString, kind);
        QFETCH(QString, dict);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.path() + "/Orvane.db";
        QString output;
        // Leaves a transaction half done. The update touches 2000 rows with titles of 60
        // characters, about 120,000 bytes, and a cache of one page forces changed pages into the
        // file before any commit. The old pages are then in the journal, and no COMMIT follows.
        if (kind == "hot journal") {
            QVERIFY2(testsupport::run_sqlite_statements(
                         path,
                         plain_tables + list_tables
                             + QStringList{"INSERT INTO INFOS_LINEEDIT WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                           "SELECT i + 1 FROM n WHERE i < 2000) SELECT printf('%d', i), "
                                           "printf('%.60c', 't') FROM n",
                                           "PRAGMA cache_size = 1", "BEGIN",
                                           "UPDATE INFOS_LINEEDIT SET titre_attr = 'changed'", "DIE"},
                         &output),
                     qPrintable(output));
            // Without a journal that has content there would be no unfinished transaction to
            // refuse, and the case would prove nothing.
            QVERIFY(QFileInfo(path + "-journal").size() > 0);
        } else if (kind == "pipe") {
            QVERIFY(build_database(path, QStringList{"PRAGMA journal_mode = WAL"} + plain_tables + list_tables
                                             + QStringList{"INSERT INTO INFOS_LINEEDIT VALUES ('505', 'A')"}));
            QVERIFY(testsupport::make_special_file(path + "-wal", testsupport::SpecialFile::Pipe));
        } else if (kind == "text") {
            // The kind "missing" has no branch here: nothing is created, and the folder must still
            // be empty at the end.
            QVERIFY(testsupport::write_file(path, QByteArray(8192, 'x')));
        } else if (kind == "no combo table") {
            QVERIFY(build_database(path, plain_tables + list_tables.mid(1)
                                             + QStringList{"INSERT INTO INFOS_LINEEDIT VALUES ('505', 'A')"}));
        }
        // Taken after the preparation and before the start, so it includes the journal or pipe and
        // shows whether reading rolled back, removed or added something.
        const QStringList before = folder_state(dir.path());

        set_companion_path(path);
        QHash<QString, OrvAttribute> read;
        QStringList told;
        // The watched name is the same for every kind, though a pipe stands there in one of them
        // only. The notices belong to the object, so they are collected before it goes out of
        // scope.
        const QString late = testsupport::late_on_pipes({path + "-wal"}, [&] {
            TectoraDatas tectora("FR");
            read = tectora.orv_dict;
            told = companion_notices(tectora);
        });
        QVERIFY2(late.isEmpty(), qPrintable(late));
        QCOMPARE(describe(read), dict);
        // For the pipe row arg() turns "%1-wal" into the full path of the log, and the closing
        // full stop is added here for every reason.
        QCOMPARE(told, reason.isEmpty() ? QStringList()
                                        : QStringList{"Les titres et listes de choix d'attributs de Tectora - Orvane "
                                                      "ne sont pas tous chargés depuis " + path + " : "
                                                      + reason.arg(path) + "."});
        QCOMPARE(folder_state(dir.path()), before);
    }

    void definition_tooltip()
    {
        TectoraDatas tectora("FR");
        // Markup characters in the name come out escaped, so the angle brackets of "<nette>" show
        // as text. The default value 0.000 appears nowhere in the result.
        QCOMPARE(tectora.tectora_attribut_get_tooltips("229", "Surface <nette>", "0.000", code_attr_dbl, "m²", false,
                                                       false, "true", "false", "0", "100", nullptr),
                 p + "Numéro d'attribut : 229<br>Nom d'attribut : <b>Surface &lt;nette&gt;</b><br>"
                     "Type d'attribut : Nombre décimal<br>Attribut utilisateur : Non<br>Unité : m²<br>"
                     "MinValue : 0<br>MaxValue : 100<br>Modify : true<br>Visible : false<br>");
        // Empty unit and limits drop their lines entirely: "Modify" follows directly on the user
        // attribute line, which the sixth argument turns to Oui.
        QVERIFY(tectora.tectora_attribut_get_tooltips("600", "Case", "0", code_attr_chk, "", true, false, "true",
                                                      "true", "", "", nullptr)
                    .contains("Type d'attribut : CheckBox<br>Attribut utilisateur : Oui<br>Modify"));
        QVERIFY(tectora.tectora_attribut_get_tooltips("9", "Attribut inconnu (1)", "", type_unknown, "", false,
                                                      false, "???", "???", "", "", nullptr)
                    .contains("Type d'attribut : Inconnu<br>"));

        // Companion title and choices, for the other kinds only.
        OrvAttribute orv{"Titre <ORV>", {}};
        // With 27 choices the tooltip lists 25, numbered 00 to 24, and sums up the other 2 in its
        // last line.
        for (int i = 0; i < 27; ++i)
            orv.choices << QStringLiteral("c%1").arg(i);
        // The entry goes straight into the dictionary, so this part depends on no database;
        // insert() replaces whatever the start may have read for 505.
        tectora.orv_dict.insert("505", orv);
        const QString with_orv = tectora.tectora_attribut_get_tooltips("505", "Texte libre", "", code_attr_str, "",
                                                                       false, false, "true", "true", "", "", nullptr);
        QVERIFY(with_orv.endsWith("Visible : true<br><br><br>" + dash + "<br>Titre dans ORV : <b>Titre &lt;ORV&gt;</b><br>" +
                                  dash + "<br>LISTE DES CHOIX DANS ORV <br>" + dash + "<br>Index |   Valeur<br>" + dash +
                                  "<br>   - 00 | c0<br>   - 01 | c1<br>" +
                                  [] {
                                      QString lines;
                                      // Rows 00 and 01 are written out above as a readable sample,
                                      // and the loop adds 02 to 24. The width of 2 with a zero as
                                      // filler turns 2 into "02".
                                      for (int i = 2; i < 25; ++i)
                                          lines += QStringLiteral("   - %1 | c%2<br>").arg(i, 2, 10, QChar('0')).arg(i);
                                      return lines;
                                  }() +
                                  "   + 2 éléments supplémentaires ...<br>"));
        // Number 505 still has its companion entry, so the missing ORV section is due to the
        // attribute being a choice list of its own.
        auto list = options(3);
        QVERIFY(!tectora.tectora_attribut_get_tooltips("505", "Liste", "1", code_attr_combo_int, "", false, false,
                                                       "true", "true", "", "", list.get())
                     .contains("ORV"));
    }

    void definition_tooltip_lists_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("closing");
        // These lists stop at 15 rows, unlike the 25 of companion choices. 16 rows leave 1 over
        // and take the singular wording, 20 leave 5 and take the plural.
        QTest::newRow("empty list") << 0 << 0 << "";
        QTest::newRow("15 rows") << 15 << 15 << "";
        QTest::newRow("16 rows") << 16 << 15 << "   + 1 élément supplémentaire ...<br>";
        QTest::newRow("20 rows") << 20 << 15 << "   + 5 éléments supplémentaires ...<br>";
    }
    void definition_tooltip_lists()
    {
        QFETCH(int, rows);
        QFETCH(int, shown);
        QFETCH(QString, closing);
        TectoraDatas tectora("FR");
        auto list = options(rows);
        const QString tooltip = tectora.tectora_attribut_get_tooltips("118", "Type", "1", code_attr_combo_int, "",
                                                                      false, false, "true", "true", "", "", list.get());
        // The closing line starts with "   + ", so this count takes in the listed rows alone.
        QCOMPARE(tooltip.count("   - "), shown);
        // An empty model gives no heading or separator either: the tooltip ends where one without
        // a list would.
        if (rows == 0) {
            QVERIFY(tooltip.endsWith("Visible : true<br>"));
            return;
        }
        QVERIFY(tooltip.contains("Visible : true<br>" + dash + "<br>" + QString(10, ' ') + "LISTE DES CHOIX\n" + dash +
                                 "<br>Index |   Valeur\n " + dash + "<br>   - 01 | v1<br>   - 02 | v2<br>"));
        // Holds for each remaining row of the table, since all of them have at least 15 entries
        // and so end on v15 before the closing text.
        QVERIFY(tooltip.endsWith(QStringLiteral("   - 15 | v15<br>") + closing));
    }

    void definition_tooltip_formula()
    {
        TectoraDatas tectora("FR");
        // Gives number 83 a name to be looked up. The reference @83@ becomes that name, escaped
        // and in bold, with a space on each side, and the operator is spaced as well; this
        // explains the two spaces before the asterisk below.
        define_attribute(tectora, "83", "Code <article>");
        const QString user = tectora.tectora_attribut_get_tooltips("2001", "Ma formule", "@83@*2",
                                                                   code_attr_formule_float, "", true, false, "true",
                                                                   "true", "", "", nullptr);
        QVERIFY(user.endsWith("Visible : true<br><br><br>" + dash + "<br>" + QString(10, ' ') + "FORMULE\n" + dash +
                              "<br>" + p + " <b>Code &lt;article&gt;</b>  * 2\n "));
        // A default formula without reference is shown as written.
        QVERIFY(tectora.tectora_attribut_get_tooltips("2002", "F", "5<3", code_attr_formule_str, "", true, false,
                                                      "true", "true", "", "", nullptr)
                    .endsWith(p + "5&lt;3\n "));
        // The same formula as above, but with the user flag false: no formula section is added,
        // and the tooltip ends after the visibility line.
        QVERIFY(tectora.tectora_attribut_get_tooltips("267", "Formule", "@83@*2", code_attr_formule_float, "", false,
                                                      false, "true", "true", "", "", nullptr)
                    .endsWith("Visible : true<br>"));
    }

    void tooltip_helpers()
    {
        // Keys are filled up to two characters with a zero in front, whether or not they are
        // digits. "-1" already has two and stays, and longer keys are not cut.
        QCOMPARE(tooltip_key_padded("1"), QString("01"));
        QCOMPARE(tooltip_key_padded("R"), QString("0R"));
        QCOMPARE(tooltip_key_padded("-1"), QString("-1"));
        QCOMPARE(tooltip_key_padded("123"), QString("123"));
        QCOMPARE(tooltip_more_line(0), QString());
    }

    // The companion's settings are another program's store: a link (to a
    // file of the test's own that names a database), a dangling link or a
    // named pipe in their place is not read, with a line saying why;
    // nothing waits on the pipe (the start goes on), and what stands there
    // stays as it was.
    void companion_settings_in_the_way_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("link to a file of the test's own") << "link" << "pas un fichier ordinaire : un lien symbolique";
        QTest::newRow("dangling link") << "dangling link" << "pas un fichier ordinaire : un lien symbolique";
        QTest::newRow("named pipe") << "pipe" << "pas un fichier ordinaire : un tube nommé";
    }
    void companion_settings_in_the_way()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString folder = m_environment->home().path() + "orv_settings/";
        const QString database = folder + "Orvane.db";
        QVERIFY(QDir().mkpath(folder));
        // The folder is shared by the rows of this test, and a database left by the row before
        // would make the CREATE TABLE statements fail.
        QFile::remove(database);
        QVERIFY(build_database(database, plain_tables + list_tables + QStringList{
            "INSERT INTO INFOS_LINEEDIT VALUES ('505', 'A')"}));
        set_companion_path(database);
        const QString path = QSettings(orv_settings_organisation, orv_settings_application).fileName();
        // The test renames and removes this file, so it must first be certain that it lies in the
        // private home and is not the settings of whoever runs the tests.
        QVERIFY(path.startsWith(m_environment->home().path()));
        const QString own = folder + "Settings.conf";
        // QFile::rename() does not replace an existing file, so the copy of the previous row has
        // to go first.
        QFile::remove(own);
        QVERIFY(QFile::rename(path, own));
        const QByteArray own_bytes = testsupport::read_file(own);
        // Proves that the moved settings really name the database. Following the link would then
        // yield entry 505, and the empty result below shows that it was not followed.
        QVERIFY(own_bytes.contains("chemin_bdd="));
        // Clears the place on every way out, failed checks included, so that the next row can
        // store its settings there again.
        const auto restore = qScopeGuard([&] { QFile::remove(path); });
        QVERIFY(testsupport::make_in_the_way(path, kind, own, folder + "gone.conf"));
        const QString before = testsupport::entry_state(path);

        QStringList lines;
        platform::set_log_observer([&](const QString& line) { lines << line; });
        // Declared after lines and therefore run before lines is destroyed, so the observer cannot
        // be called with a dead reference even when a check returns early.
        const auto observed = qScopeGuard([] { platform::set_log_observer({}); });
        QHash<QString, OrvAttribute> read;
        const QString late = testsupport::late_on_pipes({path}, [&] { read = TectoraDatas("FR").orv_dict; });
        QVERIFY2(late.isEmpty(), qPrintable(late));
        QVERIFY(read.isEmpty());
        // filter() matches parts of a line, so a prefix in the log does no harm, and the size of 1
        // demands that the refusal is told once and not repeated.
        const QStringList told = lines.filter("orv_database_path -- error : not read : " + path + " : " + reason);
        QVERIFY2(told.size() == 1, qPrintable(lines.join('\n')));
        QCOMPARE(testsupport::entry_state(path), before);
        QCOMPARE(testsupport::read_file(own), own_bytes);
        // Writing through the dangling link would have created its target, so the target must
        // still be absent.
        QCOMPARE(testsupport::entry_state(folder + "gone.conf"), QString("nothing"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included after it.
QTEST_MAIN(TestCompanion)
#include "test_companion.moc"
