// Each reader reads the very file it opened and judged. Swapped right then
// for a named pipe or a link (another process setting the file aside under
// another name and putting something in its place), a reader that opened
// the name again would wait on the pipe for ever or read elsewhere; each one
// here neither waits nor reads anything but the file it opened.
#include "convert_support.h"

#include "catalog/catalog_load.h"
#include "conversion/convert_mxdb.h"
#include "conversion/dbase_table.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_files.h"
#include "foundation/tools_xml_light.h"
#include "host/tectora_companion.h"
#include "host/tectora_manage.h"
#include "support/pipe_watch.h"
#include "support/swapped_files.h"
#include "support/unusual_files.h"

#include <QImage>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

// Runs the statements on a new SQLite database at path; with copy_to, the
// files that endings name are copied there while it is still open (rows
// left in its write-ahead log).
bool make_database(const QString& path, const QStringList& statements, const QString& copy_to = QString(),
                   const QStringList& endings = QStringList())
{
    // The inner block ends the lives of the database and query objects before removeDatabase(); Qt
    // warns about a connection that is still in use otherwise.
    bool ok = false;
    {
        // A named connection leaves Qt's default connection alone and is removed by the same name
        // below.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        database.setDatabaseName(path);
        ok = database.open();
        QSqlQuery query(database);
        for (const QString& statement : statements) {
            // After the first failure the remaining statements are skipped and the function
            // returns false.
            if (ok && !query.exec(statement)) {
                qWarning() << statement << query.lastError().text();
                ok = false;
            }
        }
        // Copying comes before close(): when the last connection closes, SQLite normally moves the
        // log into the main file and deletes it. QFile::copy() doesn't overwrite, so the targets
        // must not exist yet.
        for (const QString& ending : endings)
            ok = ok && QFile::copy(path + ending, copy_to + ending);
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
    return ok;
}

// Two levels, A1 filed under A through the pointer 1, and two articles, the second filed under the
// first. The expected texts show just the two folders.
const QStringList price_list = {
    "CREATE TABLE FLivelliArt (ID_Uni INTEGER, PUNTLIVART INTEGER, CODLIVART TEXT, NOMELIVART1 TEXT)",
    "CREATE TABLE FElencoPrezzi (CODICEARTICOLO_NF TEXT, DESCRIZIONE1 TEXT, PUNTARTPADRE INTEGER, "
    "PUNT_LIVELLOART INTEGER, UM1 TEXT, PREZZO1 REAL)",
    "INSERT INTO FLivelliArt VALUES (1, 0, 'A', 'Chap'), (2, 1, 'A1', 'Sub')",
    "INSERT INTO FElencoPrezzi VALUES ('A1.001', 'Mur', NULL, 2, NULL, NULL), ('A1.001.a', 'Enduit', 1, NULL, "
    "'m2', 4)",
};

}  // namespace

// Every row uses the same steps: make a file, swap it while one reader works, and compare a short
// text. read_with() reduces the different readers to such texts, and the host is shared by the
// rows.
class TestSwappedInputs : public QObject {
    Q_OBJECT

    converttest::ConverterHost m_host;

    // What the reader made of path, in a few words.
    QString read_with(const QString& reader, const QString& path)
    {
        // A failed run gives its errors, a good one its folder lines. The lines keep their
        // indentation, so the join ", " before a nested folder shows as a comma and three blanks.
        if (reader == "price list") {
            ConvertMXDB converter(m_host.m_tectora.get(), path, QStringLiteral("Prix"));
            const converttest::Converted result = converttest::run_converter(converter);
            if (!converter.run_ok)
                return "refused: " + result.errors.join("; ");
            return "folders: " + converttest::dump(result.model->invisibleRootItem()).filter("Folder").join(", ");
        }
        if (reader == "companion database") {
            // This reader takes no path: it finds the database through the settings, so the path
            // is stored and synced before it is called.
            QSettings settings(orv_settings_organisation, orv_settings_application);
            settings.setValue(orv_settings_database_key, path);
            settings.sync();
            // The dictionary outlives a call, so it's emptied first; titles found afterwards come
            // from this database.
            m_host.m_tectora->orv_dict.clear();
            m_host.m_tectora->orv_get_attributes();
            QStringList titles;
            for (const auto& entry : m_host.m_tectora->orv_dict)
                titles << entry.title;
            return "titles: " + titles.join(", ");
        }
        if (reader == "dBase table, its first record") {
            DbaseTable table;
            DbaseRecord record;
            // The table made for this reader has two records, but it is opened with 1 and the
            // expected count is 1. If open() fails, read_record() isn't tried, and error_text()
            // serves both failures.
            if (!table.open(path, DbaseDecoding::Strict, 1) || !table.read_record(0, &record))
                return "refused: " + table.error_text();
            return QStringLiteral("records: %1, first: %2").arg(table.record_count()).arg(record.value("VWKTX").toString());
        }
        if (reader == "XML read piece by piece") {
            // The document tests false when loading failed, and then carries its own failure text.
            // The display loader below hands its text back through a pointer instead.
            const XmlLightDocument document = XmlLightDocument::load_file(path);
            return document ? "root: " + document.name_text(document.root())
                            : "refused: " + document.failure().error_text();
        }
        if (reader == "catalog display file") {
            QString refused;
            const XmlLightDocument document = CatalogLoad::display_load_file(path, &refused);
            return document ? "root: " + document.name_text(document.root()) : "refused: " + refused;
        }
        if (reader == "picture") {
            // The call says "tiff" while the test saves a PNG, and the full 3x2 is still expected.
            // A picture that couldn't be read would show as 0x0.
            const QImage image = read_image_file(path, "tiff");
            return QStringLiteral("picture: %1x%2").arg(image.width()).arg(image.height());
        }
        if (reader == "folder icon")
            return get_icon(path).isNull() ? QStringLiteral("no icon") : QStringLiteral("an icon");
        // A misspelt reader name ends here and fails the comparison with a readable text.
        return "no reader " + reader;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_host.open_host()); }
    void cleanupTestCase() { m_host.close_host(); }

    void readsWhatItOpened_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("name");      // the file the reader is given
        QTest::addColumn<QString>("swapped");   // the file swapped: the given one or one beside it
        QTest::addColumn<int>("step");          // the moment of the swap
        QTest::addColumn<QString>("kind");      // what takes its place
        QTest::addColumn<QString>("read");      // what the reader makes of it
        // The steps are stored as int to fit the column and turned back into ReadStep when the
        // swap is set up.
        const int opened = int(platform::ReadStep::Opened);
        const int looked = int(platform::ReadStep::Looked);

        // The given file is itself swapped for a pipe, yet its full content is expected: the
        // reader must go on with the file it already opened.
        QTest::newRow("price list") << "price list" << "Prezzi.mxdb" << "Prezzi.mxdb" << opened << "pipe"
                                    << "folders: Folder A | Chap,   Folder A1 | Sub";
        // The same result is expected when the rows lie in the write-ahead log, so a reader that
        // skipped the log would fail here.
        QTest::newRow("price list, rows in its log")
            << "price list" << "Log.mxdb" << "Log.mxdb" << opened << "pipe"
            << "folders: Folder A | Chap,   Folder A1 | Sub";
        // Here the swap hits the log beside the database, after the look at it. The expected
        // outcome is a refusal naming the file, with %1 standing for the database path.
        QTest::newRow("price list, its log after the look")
            << "price list" << "Log.mxdb" << "Log.mxdb-wal" << looked << "pipe"
            << "refused: run -- %1-wal: pas un fichier ordinaire : un tube nommé";
        // The index file is replaced by a link instead, and the refusal has to say so.
        QTest::newRow("price list, its index after the look")
            << "price list" << "Log.mxdb" << "Log.mxdb-shm" << looked << "link"
            << "refused: run -- %1-shm: pas un fichier ordinaire : un lien symbolique";
        QTest::newRow("companion database") << "companion database" << "Orvane.db" << "Orvane.db" << opened
                                            << "pipe" << "titles: Titre";
        QTest::newRow("dBase table") << "dBase table, its first record" << "VW1.DBF" << "VW1.DBF" << opened
                                     << "pipe" << "records: 1, first: M1";
        QTest::newRow("XML") << "XML read piece by piece" << "bible.xml" << "bible.xml" << opened << "pipe"
                             << "root: Bible";
        // The link leads to a valid file whose root is "Elsewhere", so "root: Bible" shows that
        // the link wasn't followed.
        QTest::newRow("catalog display file")
            << "catalog display file" << "display.xml" << "display.xml" << opened << "link" << "root: Bible";
        QTest::newRow("picture") << "picture" << "oak.surf" << "oak.surf" << opened << "pipe" << "picture: 3x2";
        QTest::newRow("folder icon") << "folder icon" << "icon.png" << "icon.png" << opened << "pipe" << "an icon";
    }
    void readsWhatItOpened()
    {
        QFETCH(QString, reader);
        QFETCH(QString, name);
        QFETCH(QString, swapped);
        QFETCH(int, step);
        QFETCH(QString, kind);
        QFETCH(QString, read);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const QString path = folder + name;
        // What a link put in the file's place leads to.
        const QString elsewhere = folder + "elsewhere.xml";
        // This is well-formed XML on purpose: a reader that followed the link would succeed with
        // another root name and be caught by the comparison.
        QVERIFY(testsupport::write_file(elsewhere, "<Elsewhere/>"));
        if (name == "Prezzi.mxdb") {
            QVERIFY(make_database(path, price_list));
        } else if (name == "Log.mxdb") {
            QVERIFY(QDir().mkpath(folder + "writer"));
            // With automatic checkpoints off, the inserted rows stay in the log. The database is
            // made in a subfolder and copied with its log and index while still open, so the log
            // survives.
            QVERIFY(make_database(folder + "writer/Log.mxdb",
                                  QStringList{"PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 0"} + price_list,
                                  path, {"", "-wal", "-shm"}));
        } else if (name == "Orvane.db") {
            QVERIFY(make_database(path, {"CREATE TABLE INFOS_LINEEDIT (num_attr, titre_attr)",
                                         "INSERT INTO INFOS_LINEEDIT VALUES ('505', 'Titre')"}));
        } else if (name == "VW1.DBF") {
            // The second record makes it visible that the reader stops at the limit it was given.
            QVERIFY(testsupport::write_file(path, testsupport::make_dbf({{"VWKTX", 'C', 10}}, {{{"M1"}}, {{"M2"}}})));
        } else if (name.endsWith(".xml")) {
            QVERIFY(testsupport::write_file(path, "<Bible><Node name=\"a\"/></Bible>"));
        } else {
            QImage image(3, 2, QImage::Format_RGB32);
            image.fill(Qt::darkYellow);
            // The format is named because the ending ".surf" tells Qt nothing about it.
            QVERIFY(image.save(path, "PNG"));
        }

        const QString target = folder + swapped;
        QString made;
        {
            // The swap is armed before the reader starts and ends with this block; the result is
            // declared outside so that it can be compared afterwards.
            testsupport::SwapOnRead swap(target, platform::ReadStep(step), kind, elsewhere);
            // Runs the reader while watching the pipe. A non-empty answer means the reader waited
            // on it, and is checked first because the result would then mean little.
            const QString waited =
                testsupport::late_on_pipes({target}, [&] { made = read_with(reader, path); });
            QVERIFY2(waited.isEmpty(), qPrintable(waited));
            // Without this check, a reader that doesn't reach the chosen step would pass the row
            // with no swap having taken place.
            QVERIFY(swap.swapped());
        }
        // arg() is used only on texts with a placeholder, since Qt warns about an argument that
        // has no place to go.
        QCOMPARE(made, read.contains("%1") ? read.arg(path) : read);
    }
};

QTEST_MAIN(TestSwappedInputs)
#include "test_swapped_inputs.moc"
