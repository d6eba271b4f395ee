#pragma once
// A folder of the user's alone (mode 0700) under a name nobody can guess,
// for what the program makes for itself: an unpacked archive, a message for
// the mail program, a private copy of a file to read, the temporary files
// of a workbook being written.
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
    // remove_own_tree); its path.
    QString keep();

private:
    QString m_path;
    QString m_error;
    bool m_kept = false;
};

}  // namespace platform
