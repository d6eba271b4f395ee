/*
 * Builds a throwaway home for tests by pointing the environment at a temporary folder, and puts
 * the former values back afterwards. ProgramHome owns such a home and resets the program's folders
 * each time the environment has changed. The file helpers build on each other: copying is a read
 * followed by a write that makes missing parent folders.
 */
#include "support/test_env.h"

#include "foundation/main_datas_folders.h"
#include "foundation/tools_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace testsupport {

// The old values are saved in the initialiser list, before the body overwrites them.
TestHome::TestHome(bool with_tectora)
    : m_old_home(qgetenv("HOME")), m_old_data(qgetenv("XDG_DATA_HOME")), m_old_config(qgetenv("XDG_CONFIG_HOME")),
      m_old_runtime(qgetenv("XDG_RUNTIME_DIR")), m_had_runtime(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
{
    QStandardPaths::setTestModeEnabled(true);
    const QString home = m_dir.path();
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/.local/share"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));
    // Qt takes a runtime folder only when it is the user's alone.
    QDir().mkpath(home + "/run");
    QFile::setPermissions(home + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home + "/run"));
    QDir().mkpath(home + "/Documents");
    if (with_tectora)
        QDir().mkpath(home + "/Documents/Halvern/Tectora");
}

TestHome::~TestHome()
{
    qputenv("HOME", m_old_home);
    qputenv("XDG_DATA_HOME", m_old_data);
    qputenv("XDG_CONFIG_HOME", m_old_config);
    // qgetenv gives an empty value for an unset variable too, so the flag tells the two apart.
    if (m_had_runtime)
        qputenv("XDG_RUNTIME_DIR", m_old_runtime);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

QString TestHome::path() const
{
    // Ends with a slash, so callers append names directly; runtime() and documents() keep the same
    // rule.
    return m_dir.path() + QLatin1Char('/');
}

QString TestHome::runtime() const
{
    return path() + QStringLiteral("run/");
}

QString TestHome::documents() const
{
    return path() + QStringLiteral("Documents/");
}

bool write_file(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A write that takes fewer bytes than given counts as a failure.
    return f.write(content) == content.size();
}

QByteArray read_file(const QString& path)
{
    QFile f(path);
    // A file that can't be opened gives the same empty result as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QString fixtures_folder()
{
    QString dir = qEnvironmentVariable("QUILLON_TEST_DATA");
    if (dir.isEmpty())
        dir = QStringLiteral(QUILLON_SOURCE_DIR "/tests/fixtures");
    return dir + QLatin1Char('/');
}

ProgramHome::ProgramHome(bool settings) : m_home(std::make_unique<TestHome>())
{
    // Runs once m_home has changed the environment, and before the settings are set up.
    reset_program_folders();
    if (settings)
        settings_verifications();
}

ProgramHome::~ProgramHome()
{
    // Destroyed by hand because members otherwise go only after this body, and the reset must come
    // when the former environment is back.
    m_home.reset();
    reset_program_folders();
}

AsUser::AsUser(const QByteArray& computer, const QByteArray& user)
    : m_computer(qgetenv("COMPUTERNAME")), m_user(qgetenv("USERNAME"))
{
    qputenv("COMPUTERNAME", computer);
    qputenv("USERNAME", user);
}

AsUser::~AsUser()
{
    qputenv("COMPUTERNAME", m_computer);
    qputenv("USERNAME", m_user);
}

bool copy_file(const QString& from, const QString& to)
{
    const QByteArray bytes = read_file(from);
    // Empty bytes count as failure, so copying an empty file returns false and writes nothing.
    return !bytes.isEmpty() && write_file(to, bytes);
}

}  // namespace testsupport
