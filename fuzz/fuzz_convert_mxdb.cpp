// The MXDB converter on any bytes taken as an SQLite price list.
#include "conversion/convert_mxdb.h"
#include "core_fuzz_env.h"
#include "fuzz_support.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// Makes a small SQLite price list through Qt's driver and returns the file's bytes as the seed;
// each fuzz input is then written as Prezzi.mxdb and run through ConvertMXDB. The bytes are read
// before the temporary folder goes with its object. If the database cannot be opened, no table is
// made.
QByteArray price_list()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/seed.mxdb");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            query.exec("CREATE TABLE FLivelliArt (ID_Uni INTEGER, PUNTLIVART INTEGER, CODLIVART TEXT, "
                       "NOMELIVART1 TEXT)");
            // Levels 4, 2 and 1 form a chain through PUNTLIVART, ending at 0. SQLite keeps 'a' as
            // text in the INTEGER column and X'00' as a blob in the TEXT one.
            query.exec("INSERT INTO FLivelliArt VALUES (1, 0, ' A 1', 'Chap'), (2, 1, 'A1.1', 'Sub'), "
                       "(3, 0, '', 'ATTENZIONE: x'), (4, 2, 'X', 'third'), ('a', 0, X'00', NULL)");
            query.exec("CREATE TABLE FElencoPrezzi (CODICEARTICOLO_NF TEXT, DESCRIZIONE1 TEXT, PUNTARTPADRE INTEGER, "
                       "PUNT_LIVELLOART INTEGER, UM1 TEXT, PREZZO1 REAL)");
            // SQLite numbers these rows 1 to 5. The last has a code under A1.1.002, row 4, yet its
            // PUNTARTPADRE is 1.
            query.exec("INSERT INTO FElencoPrezzi VALUES ('A1.1.001', 'Mur', NULL, 2, NULL, NULL), "
                       "('A1.1.001.a', 'Comp', 1, NULL, 'm2', 7.456), ('A1.1.001.b', NULL, 1, NULL, NULL, 'x'), "
                       "('A1.1.002', 'Lost', NULL, 1, NULL, NULL), ('A1.1.002.a', 'Orphan', 1, NULL, 'm3', 1)");
            database.close();
        }
    }
    // The connection and its query must be gone first, hence the block above; otherwise Qt warns
    // that the connection is still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::quiet_logs();
    // Qt loads its SQL drivers through the application object, so this comes before price_list().
    fuzzenv::application();
    fuzzsupport::write_seeds({{"prices.mxdb", price_list()}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TectoraDatas* tectora = fuzzenv::host();
    const QString path = fuzzenv::scratch(QStringLiteral("mxdb")) + QStringLiteral("Prezzi.mxdb");
    if (!fuzzenv::write(path, data, size))
        return 0;
    ConvertMXDB converter(tectora, path, QStringLiteral("Fuzz"));
    converter.run();
    return 0;
}
