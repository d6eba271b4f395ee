#pragma once
// The update check: the signed version file read from the update server,
// the offer to download or install a newer version, the download on a worker
// thread, the verification of the installer and its start.
#include "update_version.h"

#include <QByteArray>
#include <QThread>
#include <QUrl>
#include <QWidget>

#include <atomic>
#include <memory>

class QNetworkReply;
class InstallPreparation;
class ServicesHub;
class WidgetDownload;

namespace platform {
class FileWriter;
}

// The addresses of the update server, read from the registry stand-in: the
// values url_version and url_update of the key update_registry_key in
// HKEY_LOCAL_MACHINE. An empty or missing value turns the check off.
inline const QString update_registry_key = QStringLiteral("SOFTWARE\\HALVERN\\Quillon\\Update");
QUrl update_url_version();
QUrl update_url_update();

// Downloads one installer on a worker thread into a temporary file beside
// its place, checks its size and digest and only then gives it its name;
// a link or a special file in its place is left as it is.
class Telechargement : public QThread {
    Q_OBJECT
public:
    explicit Telechargement(QObject* parent = nullptr);
    ~Telechargement() override;

    // Asks a running download to stop before its next chunk (any thread).
    void stop();

    // Set on the GUI thread before the thread starts.
    QUrl url_update;
    QString update_file_path;
    QString version_server;
    QByteArray expected_sha256;

    std::atomic_bool stop_download{false};
    std::atomic_bool encours{false};

    // The message of a successful download.
    static const QString success_message;
    // Tests serve the installer over plain HTTP from this machine's loopback
    // address; the program only ever downloads over https.
    static void set_loopback_http_allowed(bool allowed);

Q_SIGNALS:
    // The progress text, the bytes received so far and the total (0 unknown).
    void progress_updated(const QString& message, qint64 received, qint64 total);
    // Once at the end of every download: the version, the message and its details.
    void download_complete(const QString& version_server, const QString& message, const QString& erreur);

protected:
    void run() override;

private:
    // Ends every download: closes what is open, drops the partial file
    // unless it was committed, clears the flags and reports.
    void fermeture(QNetworkReply* reply, platform::FileWriter* file, const QString& error_messages,
                   const QString& details);
};

// The update checker; a widget that is never shown, made once by the main window.
class GestionUpdate : public QWidget {
    Q_OBJECT
public:
    explicit GestionUpdate(ServicesHub* hub, QWidget* parent = nullptr);
    ~GestionUpdate() override;

    // The version check and the questions that follow it. Without
    // show_message, errors and "up to date" are not shown.
    void check_update(bool show_message = false);
    // Creates the update folder and starts the download of that version.
    void start_download(const QString& version_server);
    // After a download: the failure, or the question to install.
    void telechargement_termine(const QString& version_server, const QString& message, const QString& erreur);
    // Verifies and starts the installer of the version, then ends the program.
    void launch_install(const QString& version_server);
    // Stores the main window's settings and asks to save the catalog: null
    // when the user cancels, else held until the installer started or failed.
    std::unique_ptr<InstallPreparation> recherche_modifications();
    // The installer's path for a version.
    QString installer_path(const QString& version_server) const;

    ServicesHub* tqe = nullptr;
    WidgetDownload* widget_download = nullptr;
    Telechargement* telechargement = nullptr;

    // The server's addresses (empty: the check is off) and the folder of the
    // installers, "<program folder>Update/".
    QUrl url_version;
    QUrl url_update;
    QString update_folder;

private:
    // The version and digest of the last version file that verified.
    QString m_verified_version;
    QByteArray m_verified_sha256;
};
