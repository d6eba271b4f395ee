// The MXDB converter on price lists made here with QtSql: the two folder
// levels, materials and their components with unit, price and formula, the
// rows passed over with or without an error line, components after a
// material left out, and a file that is no price list, left unchanged. And
// price lists as their own program leaves them (made by Python's sqlite3
// module): rows still in the log, a transaction left unfinished, a writer
// rewriting the list during the conversions.
#include "catalog/catalog_host.h"
#include "catalog/catalog_rows.h"
#include "catalog/loader_thread.h"
#include "conversion/convert_mxdb.h"
#include "foundation/main_datas.h"
#include "host/sqlite_read.h"
#include "support/converter_inputs.h"
#include "support/file_size_limit.h"
#include "support/marking_translator.h"
#include "support/pipe_watch.h"
#include "support/sqlite_programs.h"
#include "support/unusual_files.h"
#include "support/test_env.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSemaphore>
#include <QThread>
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace catalogtest;
using testsupport::read_file;

namespace {

// Writes a price list: the levels and articles as SQL value tuples.
bool make_price_list(const QString& path, const QStringList& levels, const QStringList& articles,
                     bool with_levels_table = true)
{
    const QString connection = QStringLiteral("make-") + path;
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            ok = true;
            if (with_levels_table) {
                ok = query.exec("CREATE TABLE FLivelliArt (ID_Uni INTEGER, PUNTLIVART INTEGER, CODLIVART TEXT, "
                                "NOMELIVART1 TEXT)");
                for (const QString& level : levels)
                    ok = ok && query.exec("INSERT INTO FLivelliArt VALUES " + level);
            }
            ok = ok && query.exec("CREATE TABLE FElencoPrezzi (CODICEARTICOLO_NF TEXT, DESCRIZIONE1 TEXT, "
                                  "PUNTARTPADRE INTEGER, PUNT_LIVELLOART INTEGER, UM1 TEXT, PREZZO1 REAL)");
            for (const QString& article : articles)
                ok = ok && query.exec("INSERT INTO FElencoPrezzi VALUES " + article);
            if (!ok)
                qWarning() << query.lastError().text();
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// The tables of a price list and its first rows, as SQL statements.
const QStringList price_list_statements = {
    "CREATE TABLE FLivelliArt (ID_Uni INTEGER, PUNTLIVART INTEGER, CODLIVART TEXT, NOMELIVART1 TEXT)",
    "CREATE TABLE FElencoPrezzi (CODICEARTICOLO_NF TEXT, DESCRIZIONE1 TEXT, PUNTARTPADRE INTEGER, "
    "PUNT_LIVELLOART INTEGER, UM1 TEXT, PREZZO1 REAL)",
    "INSERT INTO FLivelliArt VALUES (1, 0, 'A', 'Chap'), (2, 1, 'A1', 'Sub')",
    "INSERT INTO FElencoPrezzi VALUES ('A1.001', 'Mur', NULL, 2, NULL, NULL)",
};

// Each entry of the folder: its name and what it is, a file by its time of change and bytes.
QStringList folder_state(const QString& folder)
{
    QStringList entries;
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        if (entry.isSymLink() || !entry.isFile()) {
            entries << entry.fileName() + " " + testsupport::entry_state(entry.filePath());
            continue;
        }
        entries << entry.fileName() + " " + QString::number(entry.lastModified().toMSecsSinceEpoch()) + " "
                       + QString::fromLatin1(
                           QCryptographicHash::hash(read_file(entry.filePath()), QCryptographicHash::Md5).toHex());
    }
    return entries;
}

// The element rows of a model, without their attributes.
QStringList element_lines(const QStandardItemModel* model)
{
    QStringList elements;
    for (const QString& line : dump(model->invisibleRootItem())) {
        if (!line.trimmed().startsWith("Attribute"))
            elements.append(line.section(" | ", 0, 0));
    }
    return elements;
}

// Why the element rows of a price list the rewriter wrote are not one of
// its committed states (both levels, then every material under them); empty when they are.
QString not_one_state(const QStringList& elements, int materials)
{
    if (elements.mid(0, 2) != QStringList{"Folder A", "  Folder A1"})
        return QStringLiteral("levels: ") + elements.mid(0, 2).join(QStringLiteral(", "));
    const int found = elements.filter(QRegularExpression("^    Material M\\d{6}$")).size();
    if (found != materials || elements.size() != materials + 2)
        return QStringLiteral("%1 materials in %2 rows").arg(found).arg(elements.size());
    return QString();
}

}  // namespace

class TestConvertMxdb : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    std::unique_ptr<TectoraDatas> m_tectora;

    struct Result {
        QStandardItemModel* model = nullptr;
        QStringList errors;
        bool ok = false;
    };
    Result convert(const QString& path, QObject* owner,
                   const SqliteGuard::Limits& limits = SqliteGuard::default_limits)
    {
        Result result;
        ConvertMXDB reader(m_tectora.get(), path, QStringLiteral("Prix"));
        reader.query_limits = limits;
        reader.run();
        result.model = reader.cat_model;
        result.model->setParent(owner);
        result.errors = reader.errors_list;
        result.ok = reader.run_ok;
        return result;
    }

    // The one line of a reading refused or cut short: which says why.
    QString refusal_line(const QString& which)
    {
        QTemporaryDir dir;
        QString path = dir.path() + QStringLiteral("/Prezzi.mxdb");
        SqliteGuard::Limits limits = SqliteGuard::default_limits;
        if (which == "a view") {
            if (!testsupport::write_mxdb_endless_view(path))
                return "no view written";
        } else if (which == "a value past the bound") {
            limits.value_bytes = 1000;
            if (!make_price_list(path, {"(1, 0, 'A', 'Chap')", "(2, 1, 'A1', 'Sub')"},
                                 {"('A1.001', 'Mur', NULL, 2, NULL, NULL)",
                                  "('A1.001.a', replace(hex(zeroblob(1500)), '0', 'd'), 1, NULL, 'm2', 3)",
                                  "('A1.001.b', 'Enduit', 1, NULL, 'm2', 4)"}))
                return "no price list written";
        } else {
            QString error;
            const testsupport::ConverterInput input = testsupport::write_converter_input("mxdb", dir.path(), 3000, &error);
            if (input.path.isEmpty())
                return error;
            path = input.path;
            if (which == "steps")
                limits.steps = 10000;
            else
                limits.memory_bytes = 4096;
        }
        QObject owner;
        const QStringList errors = convert(path, &owner, limits).errors;
        return errors.size() == 1 ? errors.first() : errors.join("\n");
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<SampleHome>(false);
        m_tectora = sample_host(QStringLiteral("2025"));
        QVERIFY(m_tectora);
    }
    void cleanupTestCase()
    {
        m_tectora.reset();
        m_home.reset();
    }

    void priceList()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Prezzi.mxdb");
        QVERIFY(make_price_list(
            path,
            {"(1, 0, ' A 1 ', ' Chap A ')", "(2, 1, 'A1.1', 'Sub A')", "(3, 0, '', 'attenzione: nota')",
             "(4, 2, 'X', 'third level')", "(5, 0, '', 'Sans code')", "(6, 9, 'Y', 'parent inconnu')",
             "(7, 0, 'B', NULL)", "(8, 7, 'B1', 'Sub B')"},
            {"('A1.1.001', ' Mur ', NULL, 2, NULL, NULL)",
             "('A1.1.001.a', 'Béton', 1, NULL, ' m2 ', 7.456)",
             "('A1.1.001.b', '', 1, NULL, NULL, NULL)",
             "('A1.1.001.c', 'Enduit', 0, NULL, 'm2', 7)",
             "('A1.1.002', 'Au premier niveau', NULL, 1, NULL, NULL)",
             "('A1.1.002.a', 'Perdu', 1, NULL, 'm3', 3.5)",
             "('A1.1.003', 'Niveau zéro', NULL, 0, NULL, NULL)",
             "('A1.1.003.a', 'Perdu aussi', 1, NULL, 'kg', 'x')",
             "('B1.001', 'Dalle', NULL, 8, NULL, NULL)",
             "('B1.001.a', 'Coffrage', 5, NULL, 'qt', 12)",
             "(X'3132', 'code binaire', NULL, 8, NULL, NULL)"}));
        const QByteArray before = read_file(path);

        QObject owner;
        const Result result = convert(path, &owner);
        QVERIFY(result.ok);
        QCOMPARE(read_file(path), before);
        // The price is rounded to two decimals (7.456 gives 7.46), then written
        // as every real value of the catalog, with three.
        const QStringList expected = {
            "Folder A1 | Chap A | 83",
            "  Attribute Chap A | -1 | 207",
            "  Folder A1.1 | Sub A | 83",
            "    Attribute Sub A | -1 | 207",
            "    Material A1.1.001 | Mur | 83",
            "      Attribute Mur | -1 | 207",
            "      Component A1.1.001.a | Mur Béton | 83",
            "        Attribute Mur Béton | -1 | 207",
            "        Attribute m2 | 5 | 202",
            "        Attribute 7.460 | -1 | 203",
            "        Attribute @229@ | -1 | 267",
            "      Component A1.1.001.b | Mur  | 83",
            "        Attribute Mur  | -1 | 207",
            "        Attribute  | -1 | 202",
            "        Attribute 0.000 | -1 | 203",
            "        Attribute 1 | -1 | 267",
            "      Component A1.1.001.c | Mur Enduit | 83",
            "        Attribute Mur Enduit | -1 | 207",
            "        Attribute m2 | 5 | 202",
            "        Attribute 7.000 | -1 | 203",
            "        Attribute @229@ | -1 | 267",
            "Folder B |  | 83",
            "  Attribute  | -1 | 207",
            "  Folder B1 | Sub B | 83",
            "    Attribute Sub B | -1 | 207",
            "    Material B1.001 | Dalle | 83",
            "      Attribute Dalle | -1 | 207",
            "      Component B1.001.a | Dalle Coffrage | 83",
            "        Attribute Dalle Coffrage | -1 | 207",
            "        Attribute qt | 6 | 202",
            "        Attribute 12.000 | -1 | 203",
            "        Attribute 1 | -1 | 267"};
        QCOMPARE(dump(result.model->invisibleRootItem()), expected);
        QCOMPARE(result.errors,
                 (QStringList{"get_folders -- code are empty --> 5 : Sans code",
                              "get_folders -- parent_id not found (\u00D7 2)",
                              "get_children -- level not found --> A1.1.002 : 1",
                              "get_children -- no material for the component --> A1.1.002.a",
                              "get_children -- no material for the component --> A1.1.003.a",
                              "get_children -- code is not a text"}));
    }

    void notAPriceList_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("not a database") << "text";
        QTest::newRow("no table of levels") << "no levels";
        // SQLite's open would wait for a writer for ever.
        QTest::newRow("a named pipe") << "pipe";
    }
    void notAPriceList()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Prezzi.mxdb");
        if (kind == "text")
            QVERIFY(testsupport::write_file(path, "ceci n'est pas une base"));
        else if (kind == "no levels")
            QVERIFY(make_price_list(path, {}, {"('A', 'B', NULL, 1, NULL, NULL)"}, false));
        else if (kind == "pipe")
            QVERIFY(testsupport::make_special_file(path, testsupport::SpecialFile::Pipe));
        const QByteArray before = kind == "pipe" ? QByteArray() : read_file(path);

        QObject owner;
        const Result result = convert(path, &owner);
        QVERIFY(!result.ok);
        QCOMPARE(result.model->rowCount(), 0);
        QCOMPARE(result.errors.size(), 1);
        QVERIFY2(result.errors.first().startsWith("run -- "), qPrintable(result.errors.first()));
        QCOMPARE(QFileInfo::exists(path), kind != "missing");
        if (kind != "pipe")
            QCOMPARE(read_file(path), before);
    }

    // A table of levels that is a view counting without end is not read, and
    // nothing is written beside the file.
    void levelsOfAnEndlessView()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Vue.mxdb");
        QVERIFY(testsupport::write_mxdb_endless_view(path));
        const QByteArray before = read_file(path);

        QObject owner;
        const Result result = convert(path, &owner);
        QVERIFY(!result.ok);
        QCOMPARE(result.model->rowCount(), 0);
        QCOMPARE(result.errors, QStringList{"run -- la table FLivelliArt est une vue, elle n'est pas lue"});
        QCOMPARE(read_file(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Vue.mxdb"});
    }

    // A query that runs past its steps or its memory is stopped with a line;
    // the rows built before it stay.
    void queryBounds_data()
    {
        QTest::addColumn<qint64>("steps");
        QTest::addColumn<qint64>("memory");
        QTest::addColumn<QString>("line");
        QTest::newRow("steps") << qint64(10000) << SqliteGuard::default_limits.memory_bytes
                               << "run -- la lecture de la table FElencoPrezzi a été arrêtée : elle dépassait 10000 "
                                  "étapes";
        QTest::newRow("memory") << SqliteGuard::default_limits.steps << qint64(4096)
                                << "run -- la lecture de la table FElencoPrezzi a été arrêtée : elle prenait plus "
                                   "de 4096 octets de mémoire";
    }
    void queryBounds()
    {
        QFETCH(qint64, steps);
        QFETCH(qint64, memory);
        QFETCH(QString, line);
        QTemporaryDir dir;
        QString error;
        const testsupport::ConverterInput input = testsupport::write_converter_input("mxdb", dir.path(), 3000, &error);
        QVERIFY2(!input.path.isEmpty(), qPrintable(error));

        SqliteGuard::Limits limits = SqliteGuard::default_limits;
        limits.steps = steps;
        limits.memory_bytes = memory;
        QObject owner;
        const Result result = convert(input.path, &owner, limits);
        QVERIFY(!result.ok);
        QCOMPARE(result.errors, QStringList{line});
        // The levels were read before the articles.
        QCOMPARE(result.model->rowCount(), 10);

        const Result whole = convert(input.path, &owner);
        QVERIFY(whole.ok);
        QVERIFY(whole.errors.isEmpty());
    }

    // An article holding a value past the bound would end the whole query
    // (SQLite sorts the rows first): it alone is left out, named, and the
    // articles around it are read in their order.
    void rowPastTheBoundLeftOut()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Prezzi.mxdb");
        const QString long_text = QStringLiteral("replace(hex(zeroblob(1500)), '0', 'd')");
        QVERIFY(make_price_list(path, {"(1, 0, 'A', 'Chap')", "(2, 1, 'A1', 'Sub')"},
                                {"('A1.001', 'Mur', NULL, 2, NULL, NULL)",
                                 "('A1.001.a', " + long_text + ", 1, NULL, 'm2', 3)",
                                 "('A1.001.b', 'Enduit', 1, NULL, 'm2', 4)",
                                 "('A1.002', 'Dalle', NULL, 2, NULL, NULL)",
                                 "('A1.002.a', 'Coffrage', 1, NULL, 'qt', 5)"}));
        SqliteGuard::Limits limits = SqliteGuard::default_limits;
        limits.value_bytes = 1000;
        QObject owner;
        const Result result = convert(path, &owner, limits);
        QVERIFY(result.ok);
        QCOMPARE(result.errors, QStringList{"run -- FElencoPrezzi : la ligne A1.001.a (rowid 2) contient une valeur "
                                            "de plus de 1000 octets ; elle est laissée de côté"});
        QStringList elements;
        for (const QString& line : dump(result.model->invisibleRootItem())) {
            if (!line.trimmed().startsWith("Attribute"))
                elements.append(line.section(" | ", 0, 0));
        }
        QCOMPARE(elements, (QStringList{"Folder A", "  Folder A1", "    Material A1.001", "      Component A1.001.b",
                                        "    Material A1.002", "      Component A1.002.a"}));
    }

    // The reader's own refusals reach the user in the interface language:
    // every word of them goes through the translation, and the program's
    // translations cover them; the table and row are named as the file names them.
    void refusalsInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("german");
        QTest::newRow("a view") << "a view" << "run -- die Tabelle FLivelliArt ist eine Sicht und wird nicht gelesen";
        QTest::newRow("a value past the bound")
            << "a value past the bound"
            << "run -- FElencoPrezzi: die Zeile A1.001.a (rowid 2) enthält einen Wert von mehr als 1000 Byte; sie "
               "wird ausgelassen";
        QTest::newRow("steps") << "steps"
                               << "run -- das Lesen der Tabelle FElencoPrezzi wurde abgebrochen: es überschritt "
                                  "10000 Schritte";
        QTest::newRow("memory") << "memory"
                                << "run -- das Lesen der Tabelle FElencoPrezzi wurde abgebrochen: es belegte mehr "
                                   "als 4096 Byte Speicher";
    }
    void refusalsInTheInterfaceLanguage()
    {
        QFETCH(QString, which);
        QFETCH(QString, german);
        const QString french = refusal_line(which);
        QVERIFY2(french.startsWith("run -- "), qPrintable(french));
        {
            testsupport::MarkingTranslator marking;
            const QString marked = refusal_line(which);
            QVERIFY2(marked.startsWith("run -- ["), qPrintable(marked));
            QCOMPARE(testsupport::MarkingTranslator::left_unmarked(marked.mid(7)), QString());
        }
        for (const QString code : {"sk", "de"}) {
            QTranslator translation;
            QVERIFY(translation.load(QStringLiteral(QUILLON_BIN_DIR "translation/") + code + ".qm"));
            QCoreApplication::installTranslator(&translation);
            const QString translated = refusal_line(which);
            QCoreApplication::removeTranslator(&translation);
            QVERIFY2(translated.startsWith("run -- ") && translated != french, qPrintable(translated));
            if (code == "de")
                QCOMPARE(translated, german);
        }
        QCOMPARE(refusal_line(which), french);
    }

    // A price list of which no article is kept converts to nothing: a failure, said.
    void noArticleKept_data()
    {
        QTest::addColumn<QStringList>("articles");
        QTest::newRow("no article") << QStringList();
        QTest::newRow("every article past the bound")
            << QStringList{"('A1.001', replace(hex(zeroblob(1500)), '0', 'd'), NULL, 2, NULL, NULL)"};
        QTest::newRow("no article at a level") << QStringList{"('A1.001', 'Mur', NULL, 9, NULL, NULL)"};
    }
    void noArticleKept()
    {
        QFETCH(QStringList, articles);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Prezzi.mxdb");
        QVERIFY(make_price_list(path, {"(1, 0, 'A', 'Chap')", "(2, 1, 'A1', 'Sub')"}, articles));
        SqliteGuard::Limits limits = SqliteGuard::default_limits;
        limits.value_bytes = 1000;
        QObject owner;
        const Result result = convert(path, &owner, limits);
        QVERIFY(!result.ok);
        QCOMPARE(result.errors.last(),
                 QStringLiteral("run -- Aucun article n'a pu être lu : la liste de prix n'est pas convertie."));
    }

    // Opening a price list changes nothing in its folder, whatever its
    // journal: no index rewritten, no log or index made; the rows still in a
    // write-ahead log are read.
    void openedReadOnly_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::newRow("write-ahead log and its index") << "wal";
        QTest::newRow("write-ahead log without its index") << "wal only";
        QTest::newRow("write-ahead mode, no log left") << "wal mode";
        QTest::newRow("rollback journal mode") << "delete";
    }
    void openedReadOnly()
    {
        QFETCH(QString, journal);
        QTemporaryDir dir;
        const QString written = dir.path() + QStringLiteral("/writer/Prezzi.mxdb");
        const QString folder = dir.path() + QStringLiteral("/list/");
        QVERIFY(QDir().mkpath(QFileInfo(written).path()) && QDir().mkpath(folder));
        const QString connection = QStringLiteral("writer-") + journal;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            database.setDatabaseName(written);
            QVERIFY(database.open());
            QSqlQuery query(database);
            QVERIFY(query.exec(journal == "delete" ? "PRAGMA journal_mode = DELETE" : "PRAGMA journal_mode = WAL"));
            QVERIFY(query.exec("PRAGMA wal_autocheckpoint = 0"));
            QVERIFY(query.exec("CREATE TABLE FLivelliArt (ID_Uni INTEGER, PUNTLIVART INTEGER, CODLIVART TEXT, "
                               "NOMELIVART1 TEXT)"));
            QVERIFY(query.exec("CREATE TABLE FElencoPrezzi (CODICEARTICOLO_NF TEXT, DESCRIZIONE1 TEXT, "
                               "PUNTARTPADRE INTEGER, PUNT_LIVELLOART INTEGER, UM1 TEXT, PREZZO1 REAL)"));
            QVERIFY(query.exec("INSERT INTO FLivelliArt VALUES (1, 0, 'A', 'Chap'), (2, 1, 'A1', 'Sub')"));
            QVERIFY(query.exec("INSERT INTO FElencoPrezzi VALUES ('A1.001', 'Mur', NULL, 2, NULL, NULL), "
                               "('A1.001.a', 'Enduit', 1, NULL, 'm2', 4)"));
            // Copied while the writer holds it: the rows are in its log only.
            const QStringList files = journal == "wal"        ? QStringList{"", "-wal", "-shm"}
                                      : journal == "wal only" ? QStringList{"", "-wal"}
                                                              : QStringList();
            for (const QString& ending : files)
                QVERIFY(QFile::copy(written + ending, folder + "Prezzi.mxdb" + ending));
            database.close();
        }
        QSqlDatabase::removeDatabase(connection);
        if (journal == "wal mode" || journal == "delete")
            QVERIFY(QFile::copy(written, folder + "Prezzi.mxdb"));
        if (journal != "delete")
            QVERIFY(QFileInfo::exists(written) && !QFileInfo::exists(written + "-wal"));

        const auto state = [&folder] { return folder_state(folder); };
        const QStringList before = state();
        QTest::qWait(20);  // a later write would show in the times
        QObject owner;
        const Result result = convert(folder + "Prezzi.mxdb", &owner);
        QVERIFY2(result.ok, qPrintable(result.errors.join("\n")));
        QCOMPARE(state(), before);
        QStringList elements;
        for (const QString& line : dump(result.model->invisibleRootItem())) {
            if (!line.trimmed().startsWith("Attribute"))
                elements.append(line.section(" | ", 0, 0));
        }
        QCOMPARE(elements, (QStringList{"Folder A", "  Folder A1", "    Material A1.001", "      Component A1.001.a"}));
    }

    // A price list reached through a link is read with the files beside
    // the file the link names: the rows its writer committed to the log
    // and died before writing back are read, and nothing changes in either
    // folder (the index nobody uses stays as it is).
    void linkToAListInItsLog_data()
    {
        QTest::addColumn<bool>("with_index");
        QTest::newRow("log and index left by a writer that died") << true;
        QTest::newRow("log without its index") << false;
    }
    void linkToAListInItsLog()
    {
        QFETCH(bool, with_index);
        QTemporaryDir dir;
        const QString real = dir.path() + "/real/";
        const QString in = dir.path() + "/in/";
        QVERIFY(QDir().mkpath(real) && QDir().mkpath(in));
        QString output;
        QVERIFY2(testsupport::run_sqlite_statements(
                     real + "prezzi.mxdb",
                     QStringList{"PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 0"} + price_list_statements
                         + QStringList{"PRAGMA wal_checkpoint(TRUNCATE)",
                                       "INSERT INTO FElencoPrezzi VALUES ('A1.002', 'Dalle', NULL, 2, NULL, NULL)",
                                       "DIE"},
                     &output),
                 qPrintable(output));
        QVERIFY(QFileInfo(real + "prezzi.mxdb-wal").size() > 0);
        if (!with_index)
            QVERIFY(QFile::remove(real + "prezzi.mxdb-shm"));
        QCOMPARE(QFileInfo::exists(real + "prezzi.mxdb-shm"), with_index);
        QVERIFY(testsupport::make_link(in + "prezzi.mxdb", "../real/prezzi.mxdb"));
        const QStringList real_before = folder_state(real);
        const QStringList in_before = folder_state(in);
        QTest::qWait(20);  // a later write would show in the times

        QObject owner;
        const Result result = convert(in + "prezzi.mxdb", &owner);
        QVERIFY2(result.ok, qPrintable(result.errors.join("\n")));
        QCOMPARE(element_lines(result.model),
                 (QStringList{"Folder A", "  Folder A1", "    Material A1.001", "    Material A1.002"}));
        QCOMPARE(folder_state(real), real_before);
        QCOMPARE(folder_state(in), in_before);
    }

    // The files SQLite keeps beside a database are those of the file
    // actually read: a link or a pipe in their place beside it (not beside
    // the link that leads there) is named in the refusal, never opened or
    // waited on, and stays as it was.
    void filesBesideTheFileRead_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("kind");
        QTest::newRow("a pipe as its log") << "-wal" << "pipe";
        QTest::newRow("a link as its index") << "-shm" << "link";
        QTest::newRow("a pipe as its journal") << "-journal" << "pipe";
    }
    void filesBesideTheFileRead()
    {
        QFETCH(QString, ending);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString real = QDir(dir.path()).canonicalPath() + "/real/";
        const QString in = dir.path() + "/in/";
        QVERIFY(QDir().mkpath(real) && QDir().mkpath(in));
        // In write-ahead mode, its log written back and gone: SQLite looks for every file beside it.
        QVERIFY(make_price_list(real + "prezzi.mxdb", {"(1, 0, 'A', 'Chap')", "(2, 1, 'A1', 'Sub')"},
                                {"('A1.001', 'Mur', NULL, 2, NULL, NULL)"}));
        QString output;
        QVERIFY2(testsupport::run_sqlite_statements(real + "prezzi.mxdb", {"PRAGMA journal_mode = WAL"}, &output),
                 qPrintable(output));
        const QString side = real + "prezzi.mxdb" + ending;
        QVERIFY(testsupport::write_file(real + "other", QByteArray(4096, '\1')));
        if (kind == "pipe")
            QVERIFY(testsupport::make_special_file(side, testsupport::SpecialFile::Pipe));
        else
            QVERIFY(testsupport::make_link(side, real + "other"));
        QVERIFY(testsupport::make_link(in + "prezzi.mxdb", real + "prezzi.mxdb"));
        const QStringList before = folder_state(real);

        QObject owner;
        Result result;
        const QString late = testsupport::late_on_pipes({side}, [&] { result = convert(in + "prezzi.mxdb", &owner); });
        QVERIFY2(late.isEmpty(), qPrintable(late));
        QVERIFY(!result.ok);
        QCOMPARE(result.model->rowCount(), 0);
        const QString reason = kind == "pipe" ? "pas un fichier ordinaire : un tube nommé"
                                              : "pas un fichier ordinaire : un lien symbolique";
        QCOMPARE(result.errors, QStringList{"run -- " + side + ": " + reason});
        QCOMPARE(folder_state(real), before);
    }

    // A transaction its writer left unfinished (a rollback journal that only
    // a writer may play back): the refusal says so, never SQLite's
    // "readonly database", and the list and its journal stay as they are.
    void unfinishedTransaction()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/prezzi.mxdb";
        QString output;
        QVERIFY2(testsupport::run_sqlite_statements(
                     path,
                     price_list_statements
                         + QStringList{"INSERT INTO FElencoPrezzi WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL "
                                       "SELECT i + 1 FROM n WHERE i < 2000) SELECT printf('A1.%04d', i), "
                                       "printf('%.60c', 'x'), NULL, 2, NULL, NULL FROM n",
                                       // A cache of one page: the changes reach the file before the commit.
                                       "PRAGMA cache_size = 1", "BEGIN",
                                       "UPDATE FElencoPrezzi SET DESCRIZIONE1 = 'changed'",
                                       "INSERT INTO FElencoPrezzi VALUES ('A1.9999', 'Dalle', NULL, 2, NULL, NULL)",
                                       "DIE"},
                     &output),
                 qPrintable(output));
        QVERIFY(QFileInfo(path + "-journal").size() > 0);
        const QStringList before = folder_state(dir.path());

        QObject owner;
        const Result result = convert(path, &owner);
        QVERIFY(!result.ok);
        QCOMPARE(result.model->rowCount(), 0);
        QCOMPARE(result.errors,
                 QStringList{"run -- " + path
                             + ": un autre programme a laissé une transaction inachevée dans la base ; ouvrez-la "
                               "d'abord dans ce programme, puis réessayez"});
        QCOMPARE(folder_state(dir.path()), before);
    }

    // A writer rewrites the list in a loop while it is converted again and
    // again: each conversion gives one committed state whole (every
    // material, all under their level), or the refusal that names the
    // writer; never a mix of two states, never SQLite's "readonly database".
    void writerInALoop_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("rollback journal") << "DELETE";
        QTest::newRow("write-ahead log") << "WAL";
    }
    void writerInALoop()
    {
        QFETCH(QString, mode);
        QTemporaryDir dir;
        const QString path = dir.path() + "/prezzi.mxdb";
        const int materials = 2000;
        testsupport::Rewriter writer(path, mode, materials, 400, 0.01);
        QString why;
        QVERIFY2(writer.start(&why), qPrintable(why));

        const QStringList busy{"run -- " + path + ": " + ReadOnlySqlite::busy_text()};
        int whole = 0;
        for (int run = 0; run < 50; ++run) {
            QObject owner;
            const Result result = convert(path, &owner);
            if (result.errors == busy)
                continue;
            QVERIFY2(result.ok && result.errors.isEmpty(), qPrintable(result.errors.join('\n')));
            const QString mixed = not_one_state(element_lines(result.model), materials);
            QVERIFY2(mixed.isEmpty(), qPrintable(mixed));
            ++whole;
        }
        QVERIFY(whole > 0);
        // It did write while the list was read.
        QVERIFY(writer.stop() > 1);
    }

    // Two readings of one list at once, the second through a linked folder
    // while the first holds SQLite's lock, with a writer rewriting the list:
    // the second reads too (or is told the list is busy), never refused for
    // being second, and neither reading mixes two committed states.
    void secondReadingThroughALink_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("rollback journal") << "DELETE";
        QTest::newRow("write-ahead log") << "WAL";
    }
    void secondReadingThroughALink()
    {
        QFETCH(QString, mode);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.path() + "/real"));
        QVERIFY(QFile::link(dir.path() + "/real", dir.path() + "/linked"));
        const QString path = dir.path() + "/real/prezzi.mxdb";
        const QString linked = dir.path() + "/linked/prezzi.mxdb";
        const int materials = 2000;
        testsupport::Rewriter writer(path, mode, materials, 400, 0.01);
        QString why;
        QVERIFY2(writer.start(&why), qPrintable(why));
        const auto no_seam = qScopeGuard([] { set_sqlite_reading_seam({}); });

        struct Outcome {
            QStringList errors;
            QStringList elements;
            bool ok = false;
        };
        // Each reading on a thread of its own over a copy of the host data, as a library tab reads.
        struct Reading {
            DetachedHost host;
            std::unique_ptr<ConvertMXDB> reader;
            std::unique_ptr<QThread> thread;
        };
        const auto prepare = [this](const QString& list) {
            auto reading = std::make_unique<Reading>();
            reading->host = m_tectora->detached_copy();
            reading->reader = std::make_unique<ConvertMXDB>(reading->host.datas.get(), list, QStringLiteral("Prix"));
            LoaderThread::prepare_reader(*reading->reader, *m_tectora);
            ConvertMXDB* reader = reading->reader.get();
            reading->thread.reset(QThread::create([reader] { reader->run(); }));
            return reading;
        };
        const auto outcome_of = [](Reading& reading) {
            Outcome outcome;
            outcome.errors = reading.reader->errors_list;
            outcome.ok = reading.reader->run_ok;
            outcome.elements = element_lines(reading.reader->cat_model);
            delete reading.reader->cat_model;
            reading.reader->cat_model = nullptr;
            return outcome;
        };
        // One committed state whole, or the refusal that names the writer.
        const auto judge = [&](const Outcome& outcome, const QString& list, int* whole) {
            if (outcome.errors == QStringList{"run -- " + list + ": " + ReadOnlySqlite::busy_text()})
                return true;
            if (!outcome.ok || !outcome.errors.isEmpty()) {
                qWarning() << outcome.errors;
                return false;
            }
            const QString mixed = not_one_state(outcome.elements, materials);
            if (!mixed.isEmpty())
                qWarning() << list << mixed;
            *whole += mixed.isEmpty();
            return mixed.isEmpty();
        };

        int first_whole = 0;
        int second_whole = 0;
        for (int run = 0; run < 15; ++run) {
            const std::unique_ptr<Reading> first = prepare(path);
            const std::unique_ptr<Reading> second = prepare(linked);
            QSemaphore reached;
            std::atomic<bool> started{false};
            QThread* const second_thread = second->thread.get();
            QObject::connect(second_thread, &QThread::finished, second_thread, [&reached] { reached.release(); },
                             Qt::DirectConnection);
            set_sqlite_reading_seam([&](const QString& reading) {
                if (reading == linked) {
                    reached.release();
                } else if (!started.exchange(true)) {
                    // The first reading holds its lock: the second starts, and the first
                    // goes on once the second holds its own, or waits on the writer.
                    second_thread->start();
                    reached.tryAcquire(1, 300);
                }
            });
            first->thread->start();
            QVERIFY(first->thread->wait(120000));
            QVERIFY(started);
            QVERIFY(second_thread->wait(120000));
            set_sqlite_reading_seam({});
            const Outcome first_outcome = outcome_of(*first);
            const Outcome second_outcome = outcome_of(*second);
            QVERIFY2(judge(first_outcome, path, &first_whole), qPrintable(first_outcome.errors.join('\n')));
            QVERIFY2(judge(second_outcome, linked, &second_whole), qPrintable(second_outcome.errors.join('\n')));
        }
        qInfo("%d of 15 first readings whole, %d of 15 second ones (the others told the list is busy)", first_whole,
              second_whole);
        QVERIFY(first_whole > 0);
        QVERIFY(second_whole > 0);
        QVERIFY(writer.stop() > 1);
    }

    // A log of 5 GiB beside a small list (sparse: it takes no room) costs
    // nothing: SQLite reads its valid frames, nothing is copied anywhere.
    void largeLogNotCopied()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/list/";
        const QString temporary = dir.path() + "/tmp/";
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(temporary));
        const QString path = folder + "prezzi.mxdb";
        QVERIFY(make_price_list(path, {"(1, 0, 'A', 'Chap')", "(2, 1, 'A1', 'Sub')"},
                                {"('A1.001', 'Mur', NULL, 2, NULL, NULL)"}));
        QString output;
        QVERIFY2(testsupport::run_sqlite_statements(path, {"PRAGMA journal_mode = WAL"}, &output), qPrintable(output));
        QVERIFY(testsupport::make_sparse_file(path + "-wal", qint64(5) << 30));
        const QStringList before = folder_state(folder);
        const QByteArray saved_temporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary));
        const auto restore = qScopeGuard([&] { qputenv("TMPDIR", saved_temporary); });

        QObject owner;
        Result result;
        {
            // A copy of the log would fail at once.
            const testsupport::FileSizeLimit limit(1024 * 1024);
            result = convert(path, &owner);
        }
        QVERIFY2(result.ok, qPrintable(result.errors.join("\n")));
        QCOMPARE(element_lines(result.model), (QStringList{"Folder A", "  Folder A1", "    Material A1.001"}));
        QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(folder_state(folder), before);
    }

    void priceText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << QVariant(qlonglong(7)) << "7.00";
        QTest::newRow("rounded") << QVariant(7.456) << "7.46";
        QTest::newRow("one decimal") << QVariant(12.5) << "12.50";
        // Half away from zero on the value as written, whatever the nearest double.
        QTest::newRow("tie") << QVariant(0.125) << "0.13";
        QTest::newRow("tie below in binary") << QVariant(2.675) << "2.68";
        QTest::newRow("another tie") << QVariant(1.005) << "1.01";
        QTest::newRow("negative tie") << QVariant(-0.125) << "-0.13";
        QTest::newRow("null") << QVariant(QVariant::String) << "0.00";
        QTest::newRow("text") << QVariant(QStringLiteral("12")) << "0.00";
    }
    void priceText()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(ConvertMXDB::price_text(value), text);
    }
};

QTEST_MAIN(TestConvertMxdb)
#include "test_convert_mxdb.moc"
