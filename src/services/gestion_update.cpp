/*
 * Finds a newer version on the update server, downloads its installer and starts it once its size
 * and digest are accepted. check_update() reads the version file and records the offered version
 * with its digest; start_download() copies these into the worker thread, and launch_install() uses
 * them again before the start. The worker reports back by signals, and telechargement_termine()
 * turns its final message into an error box or the question to install. The two sides share atomic
 * flags for stopping and for a download in progress; the other inputs are plain fields, so they
 * must be set before the thread starts.
 */
#include "foundation/input_bounds.h"
#include "gestion_update.h"

#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_message.h"
#include "foundation/tools_registry.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/held_file.h"
#include "platform/http.h"
#include "platform/log.h"
#include "progress_dl.h"
#include "services_hub.h"
#include "services_process.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

namespace {

const QString check_title = QStringLiteral("Recherche mise à jour");
const QString download_title = QStringLiteral("Téléchargement mise à jour");
const QString install_title = QStringLiteral("Installation mise à jour");
// message_a goes with failures to reach the file: a refused address, no HTTP answer, or a status
// other than 200. message_b covers what fails after a 200 answer, such as a write error or a wrong
// digest.
const QString message_a = QStringLiteral(
    "Impossible d'accéder à l'url de téléchargement.\nUn proxy, Firewall doit bloquer l'accès au fichier.");
const QString message_b = QStringLiteral("Une erreur est survenue lors du téléchargement de la mise à jour, désolé.");
const QString stopped_message = QStringLiteral("Le téléchargement a été stoppé par l'utilisateur.");
constexpr int version_timeout_ms = 1000;
// A download that receives nothing for this long fails.
constexpr int download_stall_ms = 60000;

// The flag is a static inside a function, so it is initialised on first use, and it is atomic
// because run() reads it on the worker thread. It starts as false.
std::atomic_bool& loopback_http_allowed()
{
    static std::atomic_bool allowed{false};
    return allowed;
}

void log_update(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("gestion_update"), where, text});
}

// A missing value, or one made only of spaces, gives an empty QUrl, which check_update() takes as
// "the check is off".
QUrl registry_url(const QString& name)
{
    const QString value = registry_find_value(update_registry_key, name).toString().trimmed();
    return value.isEmpty() ? QUrl() : QUrl(value);
}

void critical_box(const QString& title, const QString& text, const QString& details)
{
    MessageOptions options;
    options.icone_critique = true;
    options.details = details;
    afficher_message(title, text, options);
}

// Only Ok counts as agreement; any other result of the box is taken as a refusal.
bool question_box(const QString& title, const QString& text, const QString& ok_label, const QString& no_label)
{
    MessageOptions options;
    options.type_bouton = MessageButton::Ok | MessageButton::No;
    options.defaut_bouton = MessageButton::Ok;
    options.bt_ok = ok_label;
    options.bt_no = no_label;
    options.icone_question = true;
    return afficher_message(title, text, options) == MessageButton::Ok;
}

// Only https with the system's certificate checks, or plain HTTP on this
// machine's loopback address when a test allows it.
bool download_address_allowed(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    // QHostAddress parses numeric addresses and resolves no names, so a numeric loopback address
    // can pass here while the host name localhost gives a null address and is refused.
    return url.scheme() == QLatin1String("http") && loopback_http_allowed()
           && QHostAddress(url.host()).isLoopback();
}

}  // namespace

QUrl update_url_version()
{
    return registry_url(QStringLiteral("url_version"));
}

QUrl update_url_update()
{
    return registry_url(QStringLiteral("url_update"));
}

// ---------------------------------------------------------------------------
// The download thread.

const QString Telechargement::success_message = QStringLiteral("Téléchargement terminé avec succès.");

Telechargement::Telechargement(QObject* parent) : QThread(parent) {}

// Destroying a QThread that still runs is a fatal error in Qt, so the destructor asks for the stop
// and then blocks until run() has returned.
Telechargement::~Telechargement()
{
    stop();
    wait();
}

void Telechargement::stop()
{
    // Only sets the flag. run() looks at it before each chunk and before each wait, and a wait
    // lasts about 100 ms at most, so the stop follows shortly after this call rather than during
    // it.
    stop_download = true;
}

void Telechargement::set_loopback_http_allowed(bool allowed)
{
    loopback_http_allowed() = allowed;
}

void Telechargement::run()
{
    // exchange() sets the flag and returns its old value in one step, so a second entry sees true
    // and leaves without a signal and without touching the flags of the download in progress.
    if (encours.exchange(true))
        return;
    QElapsedTimer started;
    started.start();

    // Nothing is open yet, hence the two null pointers. User name, password and query are taken
    // out of the address before it is shown, as they may hold credentials.
    if (!download_address_allowed(url_update)) {
        fermeture(nullptr, nullptr, message_a,
                  QStringLiteral("Adresse refusée (https seulement) : ")
                      + url_update.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
        return;
    }

    // Created inside run() so that it belongs to the worker thread: Qt's network objects must be
    // used from the thread they live in, and the Telechargement object itself lives in the thread
    // that made it.
    QNetworkAccessManager manager;
    QNetworkRequest request(url_update);
    // Qt follows up to five redirects by itself and refuses one that goes from https down to http,
    // so a download begun over https stays on it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(download_stall_ms);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(ssl);
    QNetworkReply* reply = manager.get(request);

    QEventLoop loop;
    QTimer tick;
    // Wakes the loop now and then so a stop is seen while the server is silent.
    tick.setInterval(100);
    // Each of these signals only ends the current wait. The loop below then looks at the reply
    // afresh, so a wake-up with nothing new costs one more pass and does no harm.
    QObject::connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    tick.start();

    // The installer is written beside its place and takes its name only
    // once complete and verified; its digest is taken as the bytes arrive.
    platform::FileWriter file;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    bool headers_read = false;
    qint64 total = 0;
    qint64 received = 0;
    // One pass reads the headers if they have come, empties what has been received, tests for the
    // end, then waits. Leaving by break means the transfer is over, not that it succeeded; the
    // checks after the loop decide that.
    while (true) {
        if (!headers_read) {
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            // Finished without a status means that no HTTP answer came, for instance because the
            // connection or the TLS handshake failed. Without a status but unfinished, the pass
            // falls through to the wait.
            if (!status.isValid() && reply->isFinished()) {
                fermeture(reply, &file, message_a, reply->errorString());
                return;
            }
            if (status.isValid()) {
                if (status.toInt() != 200) {
                    fermeture(reply, &file, message_a,
                              QStringLiteral("code erreur : ") + QString::number(status.toInt()));
                    return;
                }
                // The header is optional. Without it total stays 0, which tells the progress
                // display that the size is unknown and skips the length comparison after the loop.
                const QByteArray length = reply->rawHeader("Content-Length").trimmed();
                if (!length.isEmpty()) {
                    bool number = false;
                    total = length.toLongLong(&number);
                    if (!number || total < 0) {
                        fermeture(reply, &file, message_b,
                                  QStringLiteral("En-tête Content-Length invalide : ") + QString::fromLatin1(length));
                        return;
                    }
                }
                QString error;
                // Opened only after a 200 status and a readable length, so the body of an error
                // page is never written as an installer.
                if (!file.open(update_file_path, platform::WriteTarget::Own, &error)) {
                    fermeture(reply, &file, message_b, update_file_path + QStringLiteral(" : ") + error);
                    return;
                }
                headers_read = true;
            }
        }
        if (headers_read) {
            // All waiting bytes are taken before isFinished() is tested, because a finished reply
            // can still hold unread data; testing first would cut off the end of the file.
            while (reply->bytesAvailable() > 0) {
                if (stop_download) {
                    fermeture(reply, &file, stopped_message, QString());
                    return;
                }
                const QByteArray chunk = reply->read(1024);
                received += chunk.size();
                const double seconds = started.nsecsElapsed() / 1e9;
                const double speed = seconds > 0 ? received / seconds : 0.0;
                // Average speed since run() began, connection time included. With 1,000,000 of
                // 5,000,000 bytes after 2 s, speed is 500,000 bytes per second and remaining is
                // 4,000,000 / 500,000 = 8 s. The tests against 0 avoid a division by zero on the
                // first chunk.
                const double remaining = speed > 0 ? double(total - received) / speed : 0.0;
                Q_EMIT progress_updated(progress_text(speed, remaining), received, total);
                QString error;
                if (!file.write(chunk, &error)) {
                    fermeture(reply, &file, message_b, error);
                    return;
                }
                // The digest takes the same chunks in the same order as the file, so the finished
                // file need not be read again before the commit.
                hash.addData(chunk);
            }
            if (reply->isFinished())
                break;
        }
        // Covers a stop asked for while no bytes are waiting, which the test inside the chunk loop
        // would not see.
        if (stop_download) {
            fermeture(reply, &file, stopped_message, QString());
            return;
        }
        loop.exec();
    }
    // A connection lost or stalled after the 200 status also ends as a finished reply, so the
    // error must be read before the received bytes are judged.
    if (reply->error() != QNetworkReply::NoError) {
        fermeture(reply, &file, message_b, reply->errorString());
        return;
    }
    // For example, 4,000 bytes received for an announced 5,000 fail here; with total at 0 there is
    // nothing to compare and the next check decides alone.
    if (total > 0 && received != total) {
        fermeture(reply, &file, message_b, QStringLiteral("Transfert incomplet."));
        return;
    }
    // Only a verified file takes the installer's name.
    QString why;
    if (!installer_content_verified(received, hash.result(), expected_sha256, &why)) {
        fermeture(reply, &file, message_b, why);
        return;
    }
    if (!file.commit(&why)) {
        fermeture(reply, &file, message_b,
                  QStringLiteral("Le fichier n'a pas pu être renommé : ") + update_file_path
                      + QStringLiteral(" : ") + why);
        return;
    }
    fermeture(reply, &file, success_message, QString());
}

void Telechargement::fermeture(QNetworkReply* reply, platform::FileWriter* file, const QString& error_messages,
                               const QString& details)
{
    // The manager of run() owns the reply and deletes it.
    if (reply)
        reply->abort();
    // A download that did not end well leaves nothing: its file never took the installer's name.
    if (file)
        file->cancel();
    // Both flags are cleared before the signal goes out, so a receiver that looks at encours no
    // longer finds this download marked as running.
    stop_download = false;
    encours = false;
    Q_EMIT download_complete(version_server, error_messages, details);
}

// ---------------------------------------------------------------------------
// The checker.

GestionUpdate::GestionUpdate(ServicesHub* hub, QWidget* parent)
    : QWidget(parent), tqe(hub), widget_download(new WidgetDownload), telechargement(new Telechargement(this))
{
    hide();
    url_version = update_url_version();
    url_update = update_url_update();
    update_folder = tqe_folder_path() + QStringLiteral("Update/");
    // Both signals of the thread object are emitted from run(), while their receivers live in the
    // GUI thread. Qt therefore queues the calls, and the slots may touch widgets.
    connect(telechargement, &Telechargement::progress_updated, widget_download,
            &WidgetDownload::afficher_progresion_bytes);
    connect(telechargement, &Telechargement::download_complete, this, &GestionUpdate::telechargement_termine);
    connect(widget_download, &WidgetDownload::fermeture, this, [this]() { telechargement->stop(); });
}

GestionUpdate::~GestionUpdate()
{
    // A running download stops and ends before the window it reports to goes.
    telechargement->stop();
    // Waiting here cannot deadlock on the signals of run(): they are queued, so the worker does
    // not wait for this thread to handle them.
    telechargement->wait();
    disconnect(telechargement, nullptr, this, nullptr);
    // The window was made without a parent, so nothing else deletes it. The thread object is a
    // child of this widget and goes with it afterwards.
    delete widget_download;
}

// The check, the download and the start all get the path from here, so they agree on the file for
// a given version.
QString GestionUpdate::installer_path(const QString& version_server) const
{
    return QDir(update_folder).filePath(installer_file_name(version_server));
}

// Runs in order: addresses, no download in progress, version file, comparison, question. The
// answer leads to launch_install() if an installer is already there and passes check_size_file(),
// else to start_download().
void GestionUpdate::check_update(bool show_message)
{
    auto error = [show_message](const QString& details) {
        log_update(QStringLiteral("check_update"), QStringLiteral("error : ") + details);
        if (show_message)
            critical_box(check_title, QStringLiteral("Une erreur est survenue lors de la recherche de mise à jour, désolé."),
                         details);
    };
    if (url_version.isEmpty() || url_update.isEmpty()) {
        log_update(QStringLiteral("check_update"), QStringLiteral("the update check is off : no address"));
        if (show_message)
            error(QStringLiteral("Aucune adresse de mise à jour n'est configurée."));
        return;
    }
    if (telechargement->encours) {
        // The file being written is no installer yet.
        log_update(QStringLiteral("check_update"), QStringLiteral("a download is running"));
        if (show_message && widget_download->isHidden())
            widget_download->show();
        widget_download->raise();
        return;
    }

    // The answer is returned directly, so the caller waits for it, within the given time and size
    // limits.
    QString fetch_error;
    const QByteArray bytes =
        platform::http_get(url_version, version_timeout_ms, update_version_file_max_bytes, &fetch_error);
    if (!fetch_error.isEmpty()) {
        error(fetch_error);
        return;
    }
    QString details;
    const std::optional<VersionFile> file = parse_version_file(bytes, &details);
    if (!file) {
        error(details);
        return;
    }
    const std::optional<VersionParts> current = parse_version(application_version);
    const std::optional<VersionParts> server = parse_version(file->version);
    if (!current || !server) {
        error(QStringLiteral("Version illisible : ") + application_version);
        return;
    }
    // Equal versions compare as 0 and count as up to date, so only a strictly newer server version
    // goes on to the questions.
    if (compare_versions(*current, *server) >= 0) {
        if (show_message) {
            MessageOptions options;
            options.icone_valide = true;
            afficher_message(check_title, QStringLiteral("Vous avez déjà la dernière version !"), options);
        }
        return;
    }
    // Recorded before any question, because start_download() refuses a version other than this one
    // and launch_install() takes its expected digest from here.
    m_verified_version = file->version;
    m_verified_sha256 = file->sha256;

    const QString path = installer_path(file->version);
    if (QFileInfo::exists(path) && check_size_file(path)) {
        if (question_box(check_title,
                         QStringLiteral("La version %1 est disponible !\nVoulez-vous l'installer?").arg(file->version),
                         QStringLiteral("Installer"), QStringLiteral("Non")))
            launch_install(file->version);
        return;
    }
    if (question_box(check_title,
                     QStringLiteral("La version %1 est disponible !\nVoulez-vous la télécharger?").arg(file->version),
                     QStringLiteral("Télécharger"), QStringLiteral("Non")))
        start_download(file->version);
}

void GestionUpdate::start_download(const QString& version_server)
{
    // Never through a link standing for the folder: the installer would go wherever it points.
    QString error;
    if (!platform::make_own_folder(update_folder, &error)) {
        critical_box(QStringLiteral("Création du dossier Update"),
                     QStringLiteral("Une erreur est survenue lors de la création du dossier Update, désolé."),
                     QStringLiteral("Le dossier n'a pas pu être créé : ") + error);
        return;
    }
    const QString path = installer_path(version_server);
    const QString left = platform::left_as_it_is(path);
    if (!left.isEmpty()) {
        critical_box(download_title, message_b, path + QStringLiteral(" : ") + left);
        return;
    }
    if (QFileInfo::exists(path))
        return;
    // Both tests are needed: fermeture() clears encours shortly before run() returns, and in that
    // moment only isRunning() tells that the thread is busy. Calling start() then would do
    // nothing.
    if (telechargement->isRunning() || telechargement->encours) {
        log_update(QStringLiteral("start_download"), QStringLiteral("a download is already running"));
        return;
    }
    if (version_server != m_verified_version) {
        log_update(QStringLiteral("start_download"), QStringLiteral("error : no signed digest for ") + version_server);
        return;
    }
    // A stop() called while nothing was running leaves the flag set, and the new download would
    // end at its first look at it. This and the fields below must be set before start(), since
    // run() reads them without a lock.
    telechargement->stop_download = false;
    telechargement->url_update = url_update;
    telechargement->update_file_path = path;
    telechargement->version_server = version_server;
    telechargement->expected_sha256 = m_verified_sha256;
    telechargement->start();
}

void GestionUpdate::telechargement_termine(const QString& version_server, const QString& message,
                                           const QString& erreur)
{
    widget_download->close();
    // The text of the message doubles as the result code. Anything other than success_message is
    // shown as a failure, so run() must pass that very constant when it succeeds.
    if (message != Telechargement::success_message) {
        critical_box(download_title, message, erreur);
        return;
    }
    if (question_box(download_title,
                     QStringLiteral("La version %1 est prête à être installé!\nVoulez-vous lancer l'installation ?")
                         .arg(version_server),
                     QStringLiteral("Oui"), QStringLiteral("Non")))
        launch_install(version_server);
}

// Null makes launch_install() stop without a message. It is also the result when there is no hub.
std::unique_ptr<InstallPreparation> GestionUpdate::recherche_modifications()
{
    return tqe ? tqe->services_save_before_install() : nullptr;
}

// The order matters: open, verify, make runnable, ask about unsaved work, check that the path
// still names the open file, start, then quit. The same open file serves from the first step to
// the start.
void GestionUpdate::launch_install(const QString& version_server)
{
    const QString path = installer_path(version_server);
    // Held open from its check to its start: a link or a special file in the
    // installer's place is none of ours, never started, never deleted.
    QFile installer;
    QString why;
    platform::FileReadError kind = platform::FileReadError::None;
    if (!platform::open_regular_file(installer, path, &why, &kind, platform::ReadLinks::Refuse)) {
        critical_box(install_title,
                     QStringLiteral("Le fichier de la mise à jour téléchargé n'a pas été trouvé, désolé."),
                     kind == platform::FileReadError::Missing ? path : path + QStringLiteral(" : ") + why);
        return;
    }
    // Checked at every start: the file may have been changed since it was downloaded.
    const QByteArray expected = version_server == m_verified_version ? m_verified_sha256 : QByteArray();
    if (!installer_verified(installer, expected, &why)) {
        // Closed before the removal, since Windows can refuse to delete a file that is still open.
        installer.close();
        QString error;
        if (!platform::remove_own_file(path, &error))
            log_update(QStringLiteral("launch_install"), QStringLiteral("error : not deleted : ") + error);
        log_update(QStringLiteral("launch_install"), QStringLiteral("error : ") + why);
        critical_box(install_title,
                     QStringLiteral("La mise à jour n'a pas pu être vérifiée : le fichier a été supprimé et rien "
                                    "n'a été lancé."),
                     why);
        return;
    }
    // The file checked becomes runnable, never what its name leads to after the question below.
    QString error;
    if (!platform::allow_owner_to_run(installer, &error)) {
        critical_box(install_title, QStringLiteral("Une erreur est survenue lors du lancement de la mise à jour, désolé."),
                     error);
        return;
    }
    // Kept in a local variable so that it lives until this method returns, past both the start and
    // the request to quit.
    const std::unique_ptr<InstallPreparation> preparation = recherche_modifications();
    if (!preparation)
        return;
    if (!platform::still_names(path, installer)) {
        const QString left = platform::left_as_it_is(path);
        log_update(QStringLiteral("launch_install"), QStringLiteral("error : changed while asking : ") + path);
        critical_box(install_title,
                     QStringLiteral("Le fichier de la mise à jour a été remplacé pendant la question : rien n'a été "
                                    "lancé."),
                     left.isEmpty() ? path : path + QStringLiteral(" : ") + left);
        return;
    }
    // Started from what was checked: a file put in its place from now on is never run.
    if (!start_detached(installer, path, {}, &error)) {
        critical_box(install_title, QStringLiteral("Une erreur est survenue lors du lancement de la mise à jour, désolé."),
                     error);
        return;
    }
    log_update(QStringLiteral("launch_install"), QStringLiteral("installer started : ") + path);
    // Reached only once the installer has started; on the failures above the program keeps
    // running.
    widget_download->close();
    if (tqe)
        tqe->services_quit_for_install();
}
