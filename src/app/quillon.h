#pragma once
// The program's entry: one process per start mode, the application's look,
// and the window of the mode.
#include <QApplication>
#include <QSharedMemory>
#include <QString>

// The application object, which also makes sure that only one process of a
// start mode runs: it holds a 1-byte shared segment under the mode's key for
// as long as it lives.
class SingleApplication : public QApplication {
    Q_OBJECT
public:
    // Builds the application and takes the key nom_appli (with the test
    // suffix, see instance_key).
    SingleApplication(int& argc, char** argv, const QString& nom_appli);

    // Another process of the same mode holds the key.
    bool isrunning() const { return m_running; }
    // The segment could neither be attached nor made; error_text() tells why.
    bool failed() const { return m_failed; }
    QString error_text() const { return m_error; }

private:
    QSharedMemory m_memory;
    bool m_running = false;
    bool m_failed = false;
    QString m_error;
};

// The key of a start mode, followed by QUILLON_INSTANCE_SUFFIX when that is
// set, so that test runs never meet a copy of the program in use.
QString instance_key(const QString& base);
// "Application déjà ouverte ..." in the stored language (lower-cased code
// fr, de, it or es), in English for any other value.
QString already_open_message(const QString& stored_language);

// Starts the program; returns its exit status.
int quillon_main(int argc, char* argv[]);
