#pragma once
// The files of another program's SQLite database, read by the program with
// SQLite's own file system: SQLite keeps its locks, its write-ahead log and
// index and its check for an unfinished transaction, and never writes the
// database, its rollback journal or its log.
//
// The database is opened once and judged as opened, and that descriptor is
// what SQLite reads: a name swapped for a pipe or another file after the
// check is never opened again. The files SQLite keeps beside it are looked
// for beside the file actually opened (not beside a link to it); a link or a
// special file in their place is named and never opened, and every one of
// them is opened without following a link and checked regular once open.
// None is ever made, written or removed, but the log's index (-shm), which
// SQLite's readers share with the database's writers and may write when it
// stands there as a regular file. Where the index or the log is missing,
// SQLite is given a private one in memory instead of making it; changed()
// then tells whether anything SQLite could not see happened meanwhile.
#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace platform {

class SqliteReadFiles {
public:
    SqliteReadFiles() = default;
    ~SqliteReadFiles();
    SqliteReadFiles(const SqliteReadFiles&) = delete;
    SqliteReadFiles& operator=(const SqliteReadFiles&) = delete;

    // Opens path (a link to a regular file is followed) and judges the files
    // beside the file it names, by the name that file has on disk when it is
    // opened; until this object goes, SQLite opening that file through
    // vfs_name() gets the descriptor opened here. False with error()
    // otherwise ("<file>: <why>", the database or a file beside it),
    // missing() telling whether nothing stood at path. One reading of a file
    // at a time in the program.
    bool open(const QString& path);

    // The name to give SQLite: an URI of the file read only through vfs_name().
    QString uri() const;
    // The file system of SQLite's that reads the files opened here; null
    // when SQLite has none to start from.
    static const char* vfs_name();

    // Whether SQLite was handed a private index or log, so that no other
    // program knew of this reading.
    bool private_index() const;
    // Whether the file read was changed, or a file beside it changed, made,
    // removed or replaced, since open(): the reading may have been torn. The
    // index SQLite shares with live connections counts only when replaced.
    bool changed() const;
    // A file beside the database refused when SQLite opened it ("<file>:
    // <why>"); empty when none was.
    QString refused() const;

    QString error() const { return m_error; }
    bool missing() const { return m_missing; }

    // What stood at a name: nothing (exists false), or a file's identity, size and time of change.
    struct Stamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long changed_seconds = 0;
        long changed_nanoseconds = 0;
    };

private:
    bool fail(const QString& text, bool missing = false);

    QString m_path;
    // The name on disk of the file opened, as the system names it.
    QByteArray m_native;
    QString m_error;
    bool m_missing = false;
    // The database, then its journal, log and index, as open() found them.
    Stamp m_stamps[4];
    int m_fd = -1;  // the database opened, to look at
    bool m_registered = false;
};

}  // namespace platform
