#pragma once
// The program's entry: one process per start mode, the application's look,
// and the window of the mode.
#include <QApplication>
#include <QSharedMemory>
#include <QString>

class QWidget;

// The mark that one process of a start mode runs: a 1-byte shared segment
// under the mode's key, held until release() or the guard's end.
class InstanceGuard {
public:
    enum class State { Acquired, Running, Failed };

    // Takes the key, or finds it held by a running process.
    explicit InstanceGuard(const QString& key);

    State state() const { return m_state; }
    // Why the segment could neither be attached nor made.
    QString error_text() const { return m_error; }
    // Lets a new process of the mode start while this one is still ending.
    void release();
    // Releases the key once the window has closed as the last one, when the
    // process only has its end left (a library read may still be stopping).
    void release_when_closed(QWidget& window);

private:
    QSharedMemory m_memory;
    State m_state = State::Failed;
    QString m_error;
};

// The application object, which also guards the start mode's key in the
// user's session (see instance_key) for as long as it lives.
class SingleApplication : public QApplication {
    Q_OBJECT
public:
    SingleApplication(int& argc, char** argv, const QString& nom_appli);

    // Another process of the same mode holds the key.
    bool isrunning() const { return guard.state() == InstanceGuard::State::Running; }
    // The segment could neither be attached nor made; error_text() tells why.
    bool failed() const { return guard.state() == InstanceGuard::State::Failed; }
    QString error_text() const { return guard.error_text(); }

    InstanceGuard guard;
};

// The key of a start mode in one user's session: the mode's key, the user
// and session (platform::session_identity), then the suffix, so that other
// users and other displays each run their own copy.
QString instance_key(const QString& base, const QString& session, const QString& suffix);
// The key in this process's session, with QUILLON_INSTANCE_SUFFIX as suffix
// so that test runs never meet a copy of the program in use.
QString instance_key(const QString& base);
// "Application déjà ouverte ..." in the stored language (lower-cased code
// fr, de, it or es), in English for any other value.
QString already_open_message(const QString& stored_language);

// Starts the program; returns its exit status.
int quillon_main(int argc, char* argv[]);
