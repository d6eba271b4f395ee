#pragma once
// Small services of the operating system, each replaceable for tests: the
// recycle bin, the clock, the desktop's opener, the user's identity and the
// probe that tells whether another program holds a file open.
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

// Moves a file or folder to the desktop's trash, as the freedesktop trash
// rules say: the home trash ("<data home>/Trash") for what lies on its file
// system; for another file system, its top folder's ".Trash/<uid>" or
// ".Trash-<uid>", else the home trash by a copy. A trash is used only when
// it and its "files" and "info" are real folders (no link) owned by the
// user; missing ones are made. A link or a special file is never trashed:
// it is left as it is. The file system is the one the item really lies on,
// links on its folders' way resolved. With a name, the item goes to the
// trash as that entry of its folder (a copy set aside under a hidden name
// goes as the one it had). Returns false with the error text set (which
// trash was refused, and why) when it could not be moved; the file then
// stays where it was.
bool move_to_trash(const QString& path, QString* error = nullptr, const QString& name = QString());
using TrashFunction = std::function<bool(const QString& path, QString* error)>;
// An empty function restores the real trash.
void set_trash_function(TrashFunction function);
// Test seam: the top folder of the file system an item lies on when that is
// not the home trash's, empty when it is; given the item's real path. An
// empty function restores the system's answer.
using TrashTopFolder = std::function<QString(const QString& path)>;
void set_trash_top_folder(TrashTopFolder function);

QDateTime now();
QDate today();
using ClockFunction = std::function<QDateTime()>;
void set_clock(ClockFunction function);

// Opens an address or a file URL with the desktop's program for it: the
// desktop's opener (xdg-open, found on PATH) is started as a program with
// the address as its one argument, never through a command line, and an
// address without a scheme, which could pass for an option, is refused.
// Returns at once: false when the opening failed at once (no complete
// address, no opener installed, a replacement opener that refused), true
// when the opener was started. Every failure is told once through the
// failure reporter: at once, or when the opener cannot start, crashes or
// ends with a non-zero status while it is watched. An opener still running
// after the wait (it may wait for the browser it started) counts as a
// success and goes on running, past this program's end. Application thread only.
bool open_url(const QUrl& url);
// Replaces the desktop's opener (tests); its false is told like a failed
// opener's. An empty function restores the desktop's opener.
using UrlOpener = std::function<bool(const QUrl&)>;
void set_url_opener(UrlOpener opener);

// An opening that failed: the address, why (in the interface language) and
// what the opener wrote on its error output (empty when nothing).
struct OpenFailure {
    QUrl url;
    QString reason;
    QString output;
};
// Installs what tells the user of a failed opening; the foundation installs
// the program's message box. Every failure is also logged. An empty
// function leaves the log line alone.
using OpenFailureReporter = std::function<void(const OpenFailure&)>;
void set_open_failure_reporter(OpenFailureReporter reporter);
// How long a started opener is watched before it counts as a success;
// 0 or less restores the default of a few seconds (tests).
void set_opener_wait(int milliseconds);
// The started openers still watched: neither ended nor past the wait.
int openers_watched();

// COMPUTERNAME when set, else the host name.
QString computer_name();
// USERNAME when set, else USER or LOGNAME.
QString user_name();

// The user and the graphical session this process runs in, which Windows'
// session-local names tell apart: "<user id>@<session>", the session being
// the X display without its screen number (":14.0" and ":14" are one), else
// the Wayland display, else the login session; "<user id>" alone when the
// environment names none of them.
QString session_identity();
// The same from a user id and environment variables (name to value).
QString session_identity(uint user_id, const std::function<QString(const char*)>& variable);

// True when another program holds an exclusive lock on the file; a missing
// file, one that cannot be opened and anything but a regular file (a pipe
// is never waited on) is not held. Never changes the file.
bool is_file_held_open(const QString& path);

// The desktop's documents folder (with a trailing "/"), or empty.
QString shell_documents_folder();

}  // namespace platform
