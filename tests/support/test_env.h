#pragma once
// A private home folder for one test: HOME and the XDG folders point into a
// temporary folder, so no test reads or writes the real user's files.
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {

class TestHome {
public:
    // with_tectora: create "Documents/Halvern/Tectora/" as Tectora would.
    explicit TestHome(bool with_tectora = true);
    ~TestHome();

    // The home folder, with a trailing "/".
    QString path() const;
    // "<home>Documents/", with a trailing "/".
    QString documents() const;
    // The user's runtime folder (XDG_RUNTIME_DIR) "<home>run/", mode 0700.
    QString runtime() const;
    bool valid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old_home;
    QByteArray m_old_data;
    QByteArray m_old_config;
    QByteArray m_old_runtime;
    bool m_had_runtime = false;
};

// A private home for a whole test case, with the program's folders computed
// in it and, with settings, every settings file as at the program's start.
// Going, it takes the home away and computes the folders again.
class ProgramHome {
public:
    explicit ProgramHome(bool settings = true);
    ~ProgramHome();

    QString path() const { return m_home->path(); }
    QString documents() const { return m_home->documents(); }

private:
    std::unique_ptr<TestHome> m_home;
};

// Acts as another machine and account (the lock file's identity) until destroyed.
class AsUser {
public:
    AsUser(const QByteArray& computer, const QByteArray& user);
    ~AsUser();

private:
    QByteArray m_computer;
    QByteArray m_user;
};

// Writes a file, creating its folders; returns false on failure.
bool write_file(const QString& path, const QByteArray& content);
QByteArray read_file(const QString& path);
// Copies a file that has content; false when it is empty, missing or cannot be written.
bool copy_file(const QString& from, const QString& to);

// Folder of the test fixtures (tests/fixtures/), with a trailing "/".
QString fixtures_folder();

}  // namespace testsupport
