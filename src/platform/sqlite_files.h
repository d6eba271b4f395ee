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
// SQLite's readers share with the database's writers: it is opened for
// writing only when SQLite comes to map it while a connection of another
// program holds it. Held by nobody, SQLite may only read it: it then trusts
// no index, builds one of its own from the log at every reading (no later
// reading here inherits an earlier one's) and checks the log's header, as it
// does with an index it may not write. Where the log or the index is
// missing, SQLite is given a private one in memory; changed() then tells
// whether anything SQLite could not see happened meanwhile.
//
// Several readings of one file (by one name, a link or a hard link) may run
// at once, as SQLite's connections of one process may. The system drops
// every lock a process holds on a file when any descriptor of it is closed,
// so no descriptor of a database being read is closed here while a reading
// of it lasts, nor one of a file beside it while SQLite holds that file open
// for a reading of that database: like SQLite's own, it is kept until the
// last reading ends or SQLite closes its last descriptor of that file. A
// file beside a database is recorded (by device and inode) only while SQLite
// has it open: once SQLite closed it (a journal it only looked into), a
// descriptor of it, or of a file that took its identity, is closed at once.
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
    // opened; until this object goes, SQLite opening uri() gets the
    // descriptor opened here. False with error() otherwise ("<file>: <why>",
    // the database or a file beside it), missing() telling whether nothing
    // stood at path. Once per object.
    bool open(const QString& path);

    // The name to give SQLite: an URI of the file read only through vfs_name().
    QString uri() const;
    // The file system of SQLite's that reads the files opened here; null
    // when SQLite has none to start from.
    static const char* vfs_name();

    // To be called once SQLite holds its lock for a reading: what a writer
    // must change to commit is noted, to be compared by torn().
    void reading_started();

    // Whether SQLite was handed a private index or log, so that no other
    // program knew of this reading.
    bool private_index() const;
    // Whether the file read was changed, or a file beside it changed, made,
    // removed or replaced, since open(), or a commit was made since
    // reading_started(): the reading may have been torn. The index SQLite
    // shares with live connections counts only when replaced.
    bool changed() const;
    // Whether what was read since reading_started() may mix two states of
    // the database: a commit in rollback-journal mode (its change counter
    // moved, which the lock held forbids), or anything changed while SQLite
    // kept a private index.
    bool torn() const;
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

    struct Reading;

private:
    bool fail(const QString& text, bool missing = false);
    bool committed_since_start() const;

    QString m_path;
    // The name on disk of the file opened, as the system names it.
    QByteArray m_native;
    QString m_error;
    bool m_missing = false;
    // The database, then its journal, log and index, as open() found them.
    Stamp m_stamps[4];
    int m_fd = -1;  // the database opened, to look at
    // The header's marks of a commit when the reading started.
    QByteArray m_marks;
    Reading* m_reading = nullptr;
};

// Closes fd, a descriptor its owner is done with. One of a database SQLite
// reads here is closed only once the last reading of that database ends; one
// of a file beside it that SQLite holds open for a reading of it (found by
// its device and inode, whatever its name) once that last reading ends or
// SQLite closes that file. Its close would drop the locks of that reading;
// until its owner calls this, nothing closes it.
void close_descriptor(int fd);

}  // namespace platform
