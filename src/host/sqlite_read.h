#pragma once
// Another program's SQLite database (a price list, the companion's
// database), opened for reading only on a connection of its own. The file
// is opened once, judged as opened, and that very file is what SQLite
// reads: a name swapped for a pipe or another file after the check is never
// opened again. The files SQLite keeps beside a database (rollback journal,
// write-ahead log and its index) are judged the same way, and a link or a
// special file in their place is named, never opened. Reading changes
// nothing in the database's folder.
#include <QFile>
#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace platform {
class PrivateFolder;
}

class ReadOnlySqlite {
public:
    // The connection's name, unique in the process.
    explicit ReadOnlySqlite(const QString& connection);
    // Closes the connection and removes it: every query on it must be gone.
    ~ReadOnlySqlite();
    ReadOnlySqlite(const ReadOnlySqlite&) = delete;
    ReadOnlySqlite& operator=(const ReadOnlySqlite&) = delete;

    // Opens the database at path. Without a journal or log that holds
    // something, the opened file is read as it is (no lock, nothing made
    // beside it); with one, a private copy of the file and of that journal
    // or log, made from the opened files, so that rows committed only in a
    // write-ahead log are read too. False with error() otherwise; missing()
    // then tells whether nothing stood at path.
    bool open(const QString& path);

    QSqlDatabase& database() { return m_database; }
    // The reason open() failed: "<file>: <why>" for a file refused, else
    // SQLite's own text.
    QString error() const { return m_error; }
    bool missing() const { return m_missing; }

private:
    bool fail(const QString& text);

    QString m_connection;
    QSqlDatabase m_database;
    QFile m_file;
    std::unique_ptr<platform::PrivateFolder> m_scratch;
    QString m_error;
    bool m_missing = false;
};
