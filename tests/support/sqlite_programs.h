#pragma once
// Another program using an SQLite database, played by Python's sqlite3
// module in a child process (SQLite's own code, apart from the program's):
// one that runs statements and dies where it stands, leaving its journal or
// its log and index as a crash would, and one that rewrites a price list in
// a loop until told to stop.
#include "support/python_modules.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

// Runs each statement on the database at path (made when missing), each in
// a transaction of its own unless the statements open one; "DIE" ends the
// program at once, without closing anything: its journal, or its log and
// index, stay as a crash leaves them.
const char sqlite_statements_script[] = R"py(
import os, sqlite3, sys
connection = sqlite3.connect(sys.argv[1], isolation_level=None)
for statement in sys.argv[2:]:
    if statement == "DIE":
        os._exit(0)
    connection.execute(statement)
connection.close()
)py";

// True when the statements ran (and the program died where asked); the
// program's errors in *output otherwise.
inline bool run_sqlite_statements(const QString& path, const QStringList& statements, QString* output = nullptr)
{
    const QString python = python_with(QStringLiteral("sqlite3"));
    if (python.isEmpty()) {
        if (output)
            *output = QStringLiteral("no python3 with its sqlite3 module");
        return false;
    }
    QProcess program;
    program.start(python, QStringList{QStringLiteral("-c"), QString::fromLatin1(sqlite_statements_script), path}
                              + statements);
    const bool ended = program.waitForFinished(60000);
    if (output)
        *output = QString::fromLocal8Bit(program.readAllStandardError());
    return ended && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
}

// A price list of count materials (codes M000000 ...) under a level A1,
// rewritten in a loop, pausing pause seconds after each commit, until the
// file stop exists: each commit renumbers both levels and moves every material to
// the new A1, and replaces block materials by new rows of the same codes.
// Every committed state holds exactly count materials, all under the one
// A1: a reading that mixes two states counts others, or finds materials
// without their level. Prints "ready" once the first state is committed,
// and the number of commits at the end.
const char sqlite_rewriter_script[] = R"py(
import os, sqlite3, sys, time
path, mode, count, block, pause, stop = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5]), sys.argv[6]
connection = sqlite3.connect(path, isolation_level=None, timeout=60)
connection.execute("PRAGMA journal_mode = " + mode)
connection.execute("CREATE TABLE FLivelliArt (ID_Uni INTEGER, PUNTLIVART INTEGER, CODLIVART TEXT, NOMELIVART1 TEXT)")
connection.execute("CREATE TABLE FElencoPrezzi (CODICEARTICOLO_NF TEXT, DESCRIZIONE1 TEXT, PUNTARTPADRE INTEGER, "
                   "PUNT_LIVELLOART INTEGER, UM1 TEXT, PREZZO1 REAL)")
def write(state, rows):
    level = state * 10 + 2
    connection.execute("BEGIN IMMEDIATE")
    connection.execute("DELETE FROM FLivelliArt")
    connection.execute("INSERT INTO FLivelliArt VALUES (?, 0, 'A', 'Chap'), (?, ?, 'A1', 'Sub')",
                       (level - 1, level, level - 1))
    connection.execute("UPDATE FElencoPrezzi SET PUNT_LIVELLOART = ?", (level,))
    connection.execute("DELETE FROM FElencoPrezzi WHERE CODICEARTICOLO_NF >= ? AND CODICEARTICOLO_NF < ?",
                       ("M%06d" % rows[0], "M%06d" % (rows[-1] + 1)))
    connection.executemany("INSERT INTO FElencoPrezzi VALUES (?, ?, NULL, ?, NULL, NULL)",
                           [("M%06d" % i, "state %d %s" % (state, "x" * 400), level) for i in rows])
    connection.execute("COMMIT")
    # In write-ahead mode, every commit written back into the database and
    # the log emptied (once no reading holds them back).
    connection.execute("PRAGMA wal_checkpoint(TRUNCATE)")
write(0, list(range(count)))
print("ready", flush=True)
state = 1
while not os.path.exists(stop):
    first = (state * block) % count
    try:
        write(state, list(range(first, min(first + block, count))))
        state += 1
        time.sleep(pause)
    except sqlite3.OperationalError:
        if connection.in_transaction:
            connection.execute("ROLLBACK")
print(state, flush=True)
)py";

// The rewriter of a price list at path, started by start() and stopped
// when this goes (or by stop()).
class Rewriter {
public:
    Rewriter(const QString& path, const QString& mode, int count, int block, double pause)
        : m_path(path), m_mode(mode), m_count(count), m_block(block), m_pause(pause),
          m_stop(QFileInfo(path).absolutePath() + QStringLiteral("/stop"))
    {
    }
    ~Rewriter() { stop(); }

    // Starts it and waits for its first state; false with why otherwise.
    bool start(QString* why)
    {
        const QString python = python_with(QStringLiteral("sqlite3"));
        if (python.isEmpty()) {
            *why = QStringLiteral("python3 with its sqlite3 module is needed");
            return false;
        }
        m_writer.start(python, {QStringLiteral("-c"), QString::fromLatin1(sqlite_rewriter_script), m_path, m_mode,
                                QString::number(m_count), QString::number(m_block), QString::number(m_pause),
                                m_stop});
        while (!m_writer.canReadLine()) {
            if (!m_writer.waitForReadyRead(60000)) {
                *why = QString::fromLocal8Bit(m_writer.readAllStandardError());
                return false;
            }
        }
        return m_writer.readLine().trimmed() == "ready";
    }
    // Stops it; how many states it committed (0 when it did not end well).
    int stop()
    {
        if (m_writer.state() == QProcess::NotRunning)
            return m_commits;
        QFile(m_stop).open(QIODevice::WriteOnly);
        if (!m_writer.waitForFinished(60000)) {
            m_writer.kill();
            m_writer.waitForFinished();
            return 0;
        }
        m_commits = m_writer.readAllStandardOutput().trimmed().toInt();
        return m_commits;
    }

private:
    QString m_path;
    QString m_mode;
    int m_count;
    int m_block;
    double m_pause;
    QString m_stop;
    QProcess m_writer;
    int m_commits = 0;
};

}  // namespace testsupport
