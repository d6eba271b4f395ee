#pragma once
// A folder of the user's alone (mode 0700) under a name nobody can guess,
// for what the program makes for itself: an unpacked archive, a message for
// the mail program, a private copy of a file to read, the temporary files
// of a workbook being written. While the object lives, the folder is held
// (a shared flock on it): the clean-up of folders left by a program that was
// killed never takes it.
#include <QString>

namespace platform {

class PrivateFolder {
public:
    // Makes "<parent>/<prefix>" followed by six random characters (parent
    // empty: the system's temporary folder). When it cannot be made, valid()
    // is false and error() says why.
    explicit PrivateFolder(const QString& parent = QString(), const QString& prefix = QStringLiteral("quillon-"));
    // Removes the folder with all it holds, links as names only, unless kept.
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool valid() const { return !m_path.isEmpty(); }
    // The folder, without a trailing "/"; empty when it could not be made.
    QString path() const { return m_path; }
    QString error() const { return m_error; }
    // The folder stays when this goes (its maker removes it later with
    // remove_own_tree); its path. It is held no longer once this goes.
    QString keep();

private:
    QString m_path;
    QString m_error;
    int m_hold = -1;
    bool m_kept = false;
};

// Removes, with all they hold and never following a link, the folders that
// a PrivateFolder of that prefix left in parent (empty: the system's
// temporary folder) when it was not removed (its program killed, or the
// folder kept): folders of exactly that name form, of the running user,
// that no live PrivateFolder holds. A link, a file or another user's folder
// of such a name stays, as does any other name. Each is removed through the
// folder judged, never by its name: one put at that name meanwhile keeps
// all it holds. Returns how many went; what could not be removed is logged.
int remove_stale_private_folders(const QString& parent, const QString& prefix);

}  // namespace platform
