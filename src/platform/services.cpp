/*
 * Answers small questions about the time, the user, the session and the machine, mostly from
 * environment variables with a system call behind them. The clock goes through one replaceable
 * function, which today() shares by way of now(). The file probe tries a lock and gives it back at
 * once.
 */
#include "platform/services.h"

#include "platform/file_read.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {
// A static inside a function is built on first use, so set_clock works even during the start-up of
// other statics.
ClockFunction& clock_override()
{
    static ClockFunction f;
    return f;
}
}  // namespace

QDateTime now()
{
    return clock_override() ? clock_override()() : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void set_clock(ClockFunction function)
{
    clock_override() = std::move(function);
}

QString computer_name()
{
    const QString env = qEnvironmentVariable("COMPUTERNAME");
    return env.isEmpty() ? QHostInfo::localHostName() : env;
}

QString user_name()
{
    for (const char* name : {"USERNAME", "USER", "LOGNAME"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

QString session_identity(uint user_id, const std::function<QString(const char*)>& variable)
{
    const QString user = QString::number(user_id);
    QString display = variable("DISPLAY");
    const int colon = display.lastIndexOf(QLatin1Char(':'));
    // Searched after the last colon, so dots in a host name are kept: "host.lan:14.0" becomes
    // "host.lan:14". Without a colon nothing is cut.
    const int point = display.indexOf(QLatin1Char('.'), colon + 1);
    if (colon >= 0 && point > colon)
        display.truncate(point);
    for (const QString& session : {display, variable("WAYLAND_DISPLAY"), variable("XDG_SESSION_ID")}) {
        if (!session.isEmpty())
            return user + QLatin1Char('@') + session;
    }
    return user;
}

QString session_identity()
{
    return session_identity(uint(::getuid()), [](const char* name) { return qEnvironmentVariable(name); });
}

bool is_file_held_open(const QString& path)
{
    // Only a regular file is probed, and its open never waits as a pipe's would.
    QFile file;
    if (!open_regular_file(file, path))
        return false;
    bool held = false;
    // LOCK_NB makes a taken lock fail at once instead of waiting. Only EWOULDBLOCK means held;
    // another error, such as a file system without locks, counts as not held.
    if (::flock(file.handle(), LOCK_EX | LOCK_NB) != 0)
        held = (errno == EWOULDBLOCK);
    else
        ::flock(file.handle(), LOCK_UN);
    return held;
}

QString shell_documents_folder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QString() : with_trailing_slash(docs);
}

}  // namespace platform
