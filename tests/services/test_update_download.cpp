// The update check against a server on this machine: the version file comes
// through the program's https fetcher (replaced here), the installer from a
// plain HTTP server on the loopback address, which the download thread is
// allowed to use in tests only.
#include "services/gestion_update.h"
#include "services/progress_dl.h"
#include "services/services_process.h"
#include "platform/http.h"
#include "platform/log.h"
#include "support/pipe_watch.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"
#include "support/unusual_files.h"
#include "update_fixture.h"

#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>

namespace {

// Serves one body for every GET; with stall_after, sends that many bytes of
// it and then nothing more until the test ends.
class InstallerServer : public QObject {
public:
    // Listens on a free port of the loopback address, which url() reads back. The sockets are
    // served by the event loop of the thread that made the server, so an answer goes out only
    // while the test waits in that loop, as in download_ended or QTRY_COMPARE.
    InstallerServer()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, this, [this]() {
            // One signal may stand for several waiting connections, so the loop takes them until
            // none is left.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                // A pending connection belongs to the QTcpServer. Here it becomes a child of this
                // object, which keeps a stalled connection open until the test drops the server.
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { answer(socket); });
            }
        });
    }

    QUrl url() const
    {
        // arg() replaces only the lowest-numbered marker, so %1 becomes the port and each %20
        // stays an encoded blank. A second arg() on this string would take the %20 for a marker.
        return QUrl(QStringLiteral("http://127.0.0.1:%1/file/Qvd/Tectora%20-%20Quillonne.exe").arg(server.serverPort()));
    }

    // These settings are read when a request is answered, so a test sets them before it starts the
    // check.
    int status = 200;
    QByteArray body;
    // A negative value means no stall. Zero would send the headers and then no body at all.
    qint64 stall_after = -1;
    bool send_length = true;
    // Counts the requests whose headers arrived whole. Tests compare it with 0 to show that a
    // download was never attempted, not merely that it failed.
    int requests = 0;

private:
    // Runs at every readyRead of a socket. The headers may come in several pieces, so they are
    // gathered per socket and nothing is sent before the blank line that ends them.
    void answer(QTcpSocket* socket)
    {
        QByteArray& request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n") || request.endsWith("#answered"))
            return;
        request += "#answered";
        ++requests;
        // Any status but 200 is worded "Not Found" and gets the short body "missing" with its
        // length, whatever the other settings say.
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found") + "\r\n";
        const QByteArray content = status == 200 ? body : QByteArray("missing");
        if (send_length || status != 200)
            head += "Content-Length: " + QByteArray::number(content.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        // Leaves the connection open after part of the body. The client has been told the full
        // length, so it goes on waiting, which gives a test time to stop the download.
        if (stall_after >= 0 && status == 200) {
            socket->write(content.left(int(stall_after)));
            return;
        }
        socket->write(content);
        // Closes only after the bytes already written have gone out, so the client gets the whole
        // body first.
        socket->disconnectFromHost();
    }

    QTcpServer server;
    QHash<QTcpSocket*, QByteArray> m_requests;
};

// Records the programs started instead of starting them.
class RecordingLauncher {
public:
    // The launcher keeps a pointer to this object, so the object must stay where it was made and
    // live as long as programs may be started. With succeed false the call is still recorded, then
    // reported as failed with an error text.
    explicit RecordingLauncher(bool succeed = true)
    {
        set_process_launcher([this, succeed](const ProcessCall& call, QString* error) {
            calls.append(call);
            if (!succeed && error)
                *error = QStringLiteral("Exec format error");
            return succeed;
        });
    }
    // Hands over an empty launcher, so that no later start reaches a recorder that is gone.
    ~RecordingLauncher() { set_process_launcher({}); }
    QList<ProcessCall> calls;
};

}  // namespace

// The fetcher, the program home and the signing key are set up once for all tests, while the
// folder and the hub are renewed before each. A test publishes a version by filling
// m_version_file, makes a checker, queues the answers to the dialogs, then calls check_update.
class TestUpdateDownload : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;
    std::unique_ptr<servicestest::TestSigningKey> m_key;
    std::unique_ptr<QTemporaryDir> m_folder;
    servicestest::FakeServicesHub m_hub;
    // What the replaced fetcher returns for any address. It is not reset between tests, so a test
    // that reaches the fetcher sets it before its check.
    QByteArray m_version_file;
    int m_version_requests = 0;

    // A checker pointed at the test server, its installers in a test folder.
    std::unique_ptr<GestionUpdate> checker(const InstallerServer& server)
    {
        // The checker gets the address of m_hub, so a test reads on the hub what the checker asked
        // of it.
        auto update = std::make_unique<GestionUpdate>(&m_hub);
        // The .invalid domain is reserved and never resolves, so this address works only through
        // the replaced fetcher.
        update->url_version = QUrl(QStringLiteral("https://updates.invalid/file/Qvd/version.txt"));
        update->url_update = server.url();
        // The tests append file names directly to this path, so the closing slash has to stay. The
        // folder itself is not made here; a successful download has to create it.
        update->update_folder = m_folder->path() + QStringLiteral("/Update/");
        return update;
    }

    // Waits until the download thread has reported its end.
    static bool download_ended(GestionUpdate& update)
    {
        // The spy must exist before the state is read. An end reported between the two would
        // otherwise be missed, and the wait would run its full 30 seconds.
        QSignalSpy spy(update.telechargement, &Telechargement::download_complete);
        // Nothing is running when the check refused before the download began, or when the end was
        // already handled. There is no signal to wait for then.
        if (!update.telechargement->isRunning() && !update.telechargement->encours)
            return true;
        // wait() answers for a signal that arrives during the wait, so the count covers one
        // recorded just before it.
        return spy.wait(30000) || spy.count() > 0;
    }

    // Gives an empty list both for an empty folder and for one that was never created. Named pipes
    // and dangling links do not appear with this filter, so a test that puts them there lists the
    // folder itself.
    QStringList files() const { return QDir(m_folder->path() + "/Update").entryList(QDir::Files); }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::ProgramHome>();
        m_key = std::make_unique<servicestest::TestSigningKey>();
        Telechargement::set_loopback_http_allowed(true);
        // The fetcher captures this object and stays in place for every test, until
        // cleanupTestCase takes it out again.
        platform::set_http_fetcher([this](const QUrl&, int timeout_ms, qint64) {
            ++m_version_requests;
            // The check waits at most a second for the version file.
            if (timeout_ms > 1000)
                return platform::HttpReply{0, QUrl(), QByteArray(), QStringLiteral("timeout too long")};
            return platform::HttpReply{200, QUrl(), m_version_file, QString()};
        });
    }
    void cleanupTestCase()
    {
        platform::set_http_fetcher({});
        Telechargement::set_loopback_http_allowed(false);
        m_key.reset();
        m_home.reset();
    }
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        // A new hub clears the counters and also the during_save_question callback, which holds
        // references to the local variables of the test that set it.
        m_hub = servicestest::FakeServicesHub();
        m_version_requests = 0;
    }

    void no_address_means_no_check()
    {
        InstallerServer server;
        auto update = checker(server);
        update->url_version = QUrl();
        testsupport::ScriptedMessages messages;
        // The argument tells whether the user asked for the check. With false, a check that finds
        // nothing to offer stays silent, so no answer is queued for it.
        update->check_update(false);
        QCOMPARE(messages.calls().size(), 0);
        // Asked from the menu, the user is told why nothing happens.
        messages.answer(MessageButton::Ok);
        update->check_update(true);
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().at(0).options.details.toString(),
                 QStringLiteral("Aucune adresse de mise à jour n'est configurée."));
        // Zero for both calls: without an address the fetcher is not even asked.
        QCOMPARE(m_version_requests, 0);
    }

    void good_installer_is_downloaded_verified_and_started()
    {
        InstallerServer server;
        server.body = servicestest::installer_bytes('g');
        // The version file is made from the very bytes the server sends, so the digest matches.
        // The test of a wrong digest differs from this one in that point.
        m_version_file = m_key->version_file("2025.0.3.100", server.body);
        auto update = checker(server);
        RecordingLauncher launcher;
        testsupport::ScriptedMessages messages;
        // The answers are queued before the check because the first dialog opens inside
        // check_update, and they are used in the order given.
        messages.answer(MessageButton::Ok);  // download it
        messages.answer(MessageButton::Ok);  // install it
        update->check_update(true);
        QVERIFY(download_ended(*update));
        // The second question comes after the thread has reported its end, so it may need another
        // turn of the event loop. QTRY_COMPARE provides it where a plain comparison could come too
        // early.
        QTRY_COMPARE(messages.calls().size(), 2);
        QCOMPARE(messages.calls().at(0).message,
                 QStringLiteral("La version 2025.0.3.100 est disponible !\nVoulez-vous la télécharger?"));
        QCOMPARE(messages.calls().at(1).message,
                 QStringLiteral("La version 2025.0.3.100 est prête à être installé!\nVoulez-vous lancer l'installation ?"));
        const QString installer = update->update_folder + QStringLiteral("Tectora - Quillon - 2025.0.3.100.exe");
        // The exact list also shows that no partial file was left beside the finished installer.
        QCOMPARE(files(), QStringList{"Tectora - Quillon - 2025.0.3.100.exe"});
        QCOMPARE(testsupport::read_file(installer), server.body);
        QCOMPARE(m_hub.save_questions, 1);
        QCOMPARE(launcher.calls.size(), 1);
        QCOMPARE(launcher.calls.at(0).program, installer);
        QCOMPARE(launcher.calls.at(0).arguments, QStringList());
        QCOMPARE(m_hub.quits, 1);
        // The save question's answer held until the program ended.
        QVERIFY(m_hub.quit_while_prepared);
        // The hold taken for the save question is counted on the hub, and zero means that it was
        // given back. The check above shows that this happened only after the program was told to
        // quit.
        QCOMPARE(m_hub.preparations, 0);
        // The progress window saw the download and is closed.
        QCOMPARE(update->widget_download->progression, 100);
        QVERIFY(update->widget_download->isHidden());
    }

    void wrong_digest_leaves_no_file()
    {
        InstallerServer server;
        server.body = servicestest::installer_bytes('b');
        // The signature is good, but the file describes the 'g' bytes while the server sends 'b'.
        // The mismatch can thus be seen only once the content has been downloaded.
        m_version_file = m_key->version_file("2025.0.3.100", servicestest::installer_bytes('g'));
        auto update = checker(server);
        RecordingLauncher launcher;
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        messages.answer(MessageButton::Ok);
        update->check_update(true);
        QVERIFY(download_ended(*update));
        QTRY_COMPARE(messages.calls().size(), 2);
        QCOMPARE(messages.calls().at(1).titre, QStringLiteral("Téléchargement mise à jour"));
        QCOMPARE(messages.calls().at(1).message,
                 QStringLiteral("Une erreur est survenue lors du téléchargement de la mise à jour, désolé."));
        QVERIFY(messages.calls().at(1).options.details.toString().contains(QStringLiteral("SHA-256")));
        QCOMPARE(files(), QStringList());
        QCOMPARE(launcher.calls.size(), 0);
        QCOMPARE(m_hub.quits, 0);
    }

    void bad_signature_downloads_nothing()
    {
        InstallerServer server;
        server.body = servicestest::installer_bytes('g');
        // A second key signs an otherwise correct version file, so the signature is the only thing
        // wrong with it.
        const servicestest::TestSigningKey stranger(false);
        m_version_file = stranger.version_file("2025.0.3.100", server.body);
        auto update = checker(server);
        RecordingLauncher launcher;
        testsupport::ScriptedMessages messages;
        // A bad signature is not reported on a silent check. The same file gives an error dialog
        // once the user asks.
        update->check_update(false);
        QCOMPARE(messages.calls().size(), 0);
        messages.answer(MessageButton::Ok);
        update->check_update(true);
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().at(0).message,
                 QStringLiteral("Une erreur est survenue lors de la recherche de mise à jour, désolé."));
        QVERIFY(messages.calls().at(0).options.details.toString().contains(QStringLiteral("signature")));
        // No request at all: the signature is judged before anything is fetched from the address
        // of the installer.
        QCOMPARE(server.requests, 0);
        QCOMPARE(files(), QStringList());
        QCOMPARE(launcher.calls.size(), 0);
    }

    void stop_part_way_leaves_no_file()
    {
        InstallerServer server;
        server.body = servicestest::installer_bytes('g');
        // Has to be less than the whole body, yet enough for a first percentage, because that is
        // what brings up the progress window.
        server.stall_after = 200000;
        m_version_file = m_key->version_file("2025.0.3.100", server.body);
        auto update = checker(server);
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        messages.answer(MessageButton::Ok);
        update->check_update(true);
        // The window shows with the first new percentage; the user closes it.
        QTRY_VERIFY_WITH_TIMEOUT(update->widget_download->isVisible(), 20000);
        // The bytes go to a file beside the installer's place, which stays free.
        QCOMPARE(files().size(), 1);
        QVERIFY2(files().first().startsWith("Tectora - Quillon - 2025.0.3.100.exe."), qPrintable(files().first()));
        update->widget_download->close();
        // The server neither sends more nor closes the connection, so this end can come only from
        // closing the window.
        QVERIFY(download_ended(*update));
        QTRY_COMPARE(messages.calls().size(), 2);
        QCOMPARE(messages.calls().at(1).message, QStringLiteral("Le téléchargement a été stoppé par l'utilisateur."));
        // A stop by the user is not a failure, so the message carries no technical details.
        QCOMPARE(messages.calls().at(1).options.details.toString(), QString());
        QCOMPARE(files(), QStringList());
        QVERIFY(!update->telechargement->encours);
    }

    // What stands in the installer's place, or in the Update folder's, is
    // none of the program's: a dangling link, a link to a file of the test's
    // own (holding the very installer published) and a named pipe are left
    // as they are, never started, deleted or written through; the user is
    // told why nothing was downloaded.
    void installer_place_taken_data()
    {
        QTest::addColumn<QString>("place");  // "installer" or "folder"
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("reason");
        QTest::newRow("installer, dangling link") << "installer" << "dangling link" << "Téléchargement mise à jour"
                                                  << "un lien symbolique";
        QTest::newRow("installer, link to a file") << "installer" << "link" << "Téléchargement mise à jour"
                                                   << "un lien symbolique";
        QTest::newRow("installer, named pipe") << "installer" << "pipe" << "Téléchargement mise à jour"
                                               << "pas un fichier ordinaire : un tube nommé";
        QTest::newRow("Update folder, link to a folder") << "folder" << "link" << "Création du dossier Update"
                                                         << "un lien symbolique";
    }
    void installer_place_taken()
    {
        QFETCH(QString, place);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, reason);
        InstallerServer server;
        server.body = servicestest::installer_bytes('g');
        m_version_file = m_key->version_file("2025.0.3.100", server.body);
        auto update = checker(server);
        const QString own = m_folder->path() + "/own/";
        // The file behind the link holds exactly the published bytes. The refusal must therefore
        // come from the link itself, since a check of the content would pass.
        QVERIFY(testsupport::write_file(own + "setup.exe", server.body));
        QVERIFY(QDir().mkpath(own + "folder"));
        const QString installer = update->installer_path("2025.0.3.100");
        // cleanPath drops the closing slash, so that the entry can be made under the folder's own
        // name.
        const QString at = place == "folder" ? QDir::cleanPath(update->update_folder) : installer;
        // For the folder case only the parent is made, which leaves the name Update free for the
        // link. For the installer case the Update folder must exist to hold the entry.
        QVERIFY(QDir().mkpath(place == "folder" ? m_folder->path() : update->update_folder));
        QVERIFY(testsupport::make_in_the_way(at, kind, place == "folder" ? own + "folder" : own + "setup.exe",
                                             own + "gone"));
        // Taken before the check and compared afterwards, so any replacement, deletion or
        // retargeting of the entry shows.
        const QString before = testsupport::entry_state(at);
        RecordingLauncher launcher;
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);  // download it
        messages.answer(MessageButton::Ok);  // the refusal
        update->check_update(true);
        QVERIFY(download_ended(*update));
        QTRY_COMPARE(messages.calls().size(), 2);
        QCOMPARE(messages.calls().at(0).message,
                 QStringLiteral("La version 2025.0.3.100 est disponible !\nVoulez-vous la télécharger?"));
        QCOMPARE(messages.calls().at(1).titre, title);
        const QString details = messages.calls().at(1).options.details.toString();
        // The message names the place without a closing slash, followed by the reason, so the
        // expected text uses the cleaned path too.
        QVERIFY2(details.contains(QDir::cleanPath(at) + " : " + reason), qPrintable(details));
        QCOMPARE(testsupport::entry_state(at), before);
        QCOMPARE(testsupport::read_file(own + "setup.exe"), server.body);
        // Hidden and system entries are listed as well, so that a partial file written through the
        // folder link could not go unnoticed.
        QVERIFY(QDir(own + "folder").isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QCOMPARE(testsupport::entry_state(own + "gone"), QString("nothing"));
        QCOMPARE(server.requests, 0);
        QCOMPARE(launcher.calls.size(), 0);
        // The entry put in the way must be the only thing in the folder. files() would not do here
        // because it leaves out pipes and dangling links. In the folder case the path is the link
        // itself, already covered above.
        if (place == "installer")
            QCOMPARE(QDir(update->update_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                     QStringList{QFileInfo(installer).fileName()});
    }

    void missing_installer_on_the_server()
    {
        InstallerServer server;
        server.status = 404;
        // The version file is valid, so the check passes and the user accepts the download before
        // the server answers 404.
        m_version_file = m_key->version_file("2025.0.3.100", servicestest::installer_bytes('g'));
        auto update = checker(server);
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        messages.answer(MessageButton::Ok);
        update->check_update(true);
        QVERIFY(download_ended(*update));
        QTRY_COMPARE(messages.calls().size(), 2);
        QCOMPARE(messages.calls().at(1).message,
                 QStringLiteral("Impossible d'accéder à l'url de téléchargement.\nUn proxy, Firewall doit bloquer "
                                "l'accès au fichier."));
        QCOMPARE(messages.calls().at(1).options.details.toString(), QStringLiteral("code erreur : 404"));
        QCOMPARE(files(), QStringList());
    }

    void tampered_installer_in_the_folder_is_deleted()
    {
        InstallerServer server;
        const QByteArray published = servicestest::installer_bytes('g');
        m_version_file = m_key->version_file("2025.0.3.100", published);
        auto update = checker(server);
        QByteArray tampered = published;
        // One byte changes and the size stays the same, so the length cannot give the file away;
        // the digest has to.
        tampered[12345] = 'X';
        const QString installer = update->update_folder + QStringLiteral("Tectora - Quillon - 2025.0.3.100.exe");
        // Because a file is already in the installer's place, the first question offers to install
        // it rather than to download it.
        QVERIFY(testsupport::write_file(installer, tampered));
        RecordingLauncher launcher;
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);  // install the one found
        messages.answer(MessageButton::Ok);  // the refusal
        update->check_update(true);
        // No waiting is needed: an installer already present is handled entirely inside
        // check_update.
        QCOMPARE(messages.calls().size(), 2);
        QCOMPARE(messages.calls().at(0).message,
                 QStringLiteral("La version 2025.0.3.100 est disponible !\nVoulez-vous l'installer?"));
        QCOMPARE(messages.calls().at(1).titre, QStringLiteral("Installation mise à jour"));
        QVERIFY(!QFileInfo::exists(installer));
        QCOMPARE(launcher.calls.size(), 0);
        // The digest is checked before the user is asked about unsaved changes, so a bad file does
        // not trouble them with that question.
        QCOMPARE(m_hub.save_questions, 0);
        QCOMPARE(server.requests, 0);
    }

    void cancelled_save_question_starts_nothing()
    {
        InstallerServer server;
        const QByteArray published = servicestest::installer_bytes('g');
        m_version_file = m_key->version_file("2025.0.3.100", published);
        auto update = checker(server);
        const QString installer = update->update_folder + QStringLiteral("Tectora - Quillon - 2025.0.3.100.exe");
        QVERIFY(testsupport::write_file(installer, published));
        // The user accepts the installation and then cancels the save question, which must stop
        // everything that follows.
        m_hub.save_answer = false;
        RecordingLauncher launcher;
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        update->check_update(false);
        QCOMPARE(m_hub.save_questions, 1);
        QCOMPARE(launcher.calls.size(), 0);
        // The good installer stays in the folder, where a later check can find it without a new
        // download.
        QVERIFY(QFileInfo::exists(installer));
        QCOMPARE(m_hub.quits, 0);
    }

    // An installer that does not start ends the save question's hold: the
    // program goes on with the catalog's changes.
    void failed_start_releases_the_save_answer()
    {
        InstallerServer server;
        const QByteArray published = servicestest::installer_bytes('g');
        m_version_file = m_key->version_file("2025.0.3.100", published);
        auto update = checker(server);
        QVERIFY(testsupport::write_file(update->installer_path("2025.0.3.100"), published));
        // This recorder reports every start as failed, so the test gets past the save question and
        // fails at the last step.
        RecordingLauncher launcher(false);
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok).answer(MessageButton::Ok);
        update->check_update(false);
        QCOMPARE(messages.calls().size(), 2);
        QCOMPARE(messages.calls().at(1).message,
                 QStringLiteral("Une erreur est survenue lors du lancement de la mise à jour, désolé."));
        QCOMPARE(m_hub.save_questions, 1);
        // The start was attempted once and not repeated, and the program did not quit after it.
        QCOMPARE(launcher.calls.size(), 1);
        QCOMPARE(m_hub.quits, 0);
        // The hold taken by the save question must be back to zero even though no quit followed.
        QCOMPARE(m_hub.preparations, 0);
    }

    // The installer checked is the one made runnable and started. A link
    // (to a file of the test's own), a dangling link or a named pipe put in
    // its place while the save question is open is left as it is, never made
    // runnable nor started, and the user is told.
    void installer_replaced_during_the_question_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file of the test's own") << "link";
        QTest::newRow("dangling link") << "dangling link";
        QTest::newRow("named pipe") << "pipe";
    }
    void installer_replaced_during_the_question()
    {
        QFETCH(QString, kind);
        InstallerServer server;
        const QByteArray published = servicestest::installer_bytes('g');
        m_version_file = m_key->version_file("2025.0.3.100", published);
        auto update = checker(server);
        const QString installer = update->installer_path("2025.0.3.100");
        const QString checked = m_folder->path() + "/checked.exe";
        const QString own = m_folder->path() + "/own/setup.exe";
        QVERIFY(testsupport::write_file(installer, published));
        QVERIFY(testsupport::write_file(own, published));
        // Both files start without any right to run, whatever the umask. A right given to the
        // wrong one then shows in its mode at the end.
        for (const QString& file : {installer, own})
            QVERIFY(::chmod(QFile::encodeName(file).constData(), 0644) == 0);
        // Runs while the save question is open, after the content was checked and before the
        // start. The checked file is moved aside, not deleted, so that its mode can be read later.
        // The lambda refers to local variables, so it must not be called after this test.
        m_hub.during_save_question = [&] {
            QVERIFY(QFile::rename(installer, checked));
            QVERIFY(testsupport::make_in_the_way(installer, kind, own, m_folder->path() + "/own/gone.exe"));
        };
        RecordingLauncher launcher;
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok).answer(MessageButton::Ok);
        const QString late = testsupport::late_on_pipes({installer}, [&] { update->check_update(false); });
        QVERIFY2(late.isEmpty(), qPrintable(late));

        QCOMPARE(m_hub.save_questions, 1);
        QCOMPARE(launcher.calls.size(), 0);
        QCOMPARE(m_hub.quits, 0);
        QCOMPARE(messages.calls().size(), 2);
        QCOMPARE(messages.calls().at(1).titre, QStringLiteral("Installation mise à jour"));
        // The refusal names the path concerned, whichever kind of entry now stands there.
        QVERIFY2(messages.calls().at(1).options.details.toString().startsWith(installer),
                 qPrintable(messages.calls().at(1).options.details.toString()));
        // stat() follows links, so this is used on the two regular files only. A failure gives 0,
        // which matches neither expected mode.
        const auto mode = [](const QString& path) {
            struct stat status {};
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0u;
        };
        QCOMPARE(mode(own), 0644u);
        QCOMPARE(testsupport::read_file(own), published);
        QCOMPARE(testsupport::entry_state(m_folder->path() + "/own/gone.exe"), QString("nothing"));
        // The entry must still be what the callback put there: the pipe, or a link with its target
        // unchanged.
        QCOMPARE(testsupport::entry_state(installer),
                 kind == "pipe" ? QString("pipe")
                                : "link to " + (kind == "link" ? own : m_folder->path() + "/own/gone.exe"));
        // The file checked got its owner's right to run, through what was checked.
        QCOMPARE(mode(checked), 0744u);
    }

    // The installer checked is the one started: a runnable file renamed
    // into its place after the last check, as the start begins, never runs.
    // The installer is a script of the published size that leaves a mark.
    void checked_installer_is_the_one_started()
    {
        InstallerServer server;
        auto update = checker(server);
        const QString installer = update->installer_path("2025.0.3.100");
        const QString marker = m_folder->path() + "/ran";
        // The mark is written under a .part name and then moved, so it never appears half written.
        // The script exits before the padding of # characters, which is there only to bring the
        // file up to the smallest size accepted for an installer.
        const auto script = [&](const QByteArray& text) {
            return "#!/bin/sh\nprintf " + text + " > '" + QFile::encodeName(marker) + ".part' && mv '"
                   + QFile::encodeName(marker) + ".part' '" + QFile::encodeName(marker) + "'\nexit 0\n"
                   + QByteArray(int(installer_min_size), '#');
        };
        const QByteArray published = script("checked");
        m_version_file = m_key->version_file("2025.0.3.100", published);
        QVERIFY(testsupport::write_file(installer, published));
        const QString other = m_folder->path() + "/other.exe";
        QVERIFY(testsupport::write_file(other, script("replaced")));
        // The other script must be runnable, or its failure to start would look like the result
        // the test wants.
        QVERIFY(::chmod(QFile::encodeName(other).constData(), 0755) == 0);
        bool replaced = false;
        // The log line of start_detached serves as the signal that the start has begun.
        // std::rename puts the other file in place in one step, over the existing one, which
        // QFile::rename refuses to do. The flag limits this to one successful swap.
        platform::set_log_observer([&](const QString& line) {
            if (!replaced && line.contains(" -- start_detached -- "))
                replaced =
                    std::rename(QFile::encodeName(other).constData(), QFile::encodeName(installer).constData()) == 0;
        });
        // The observer refers to local variables, so it has to go even when a failed check leaves
        // the test early.
        const auto unobserve = qScopeGuard([] { platform::set_log_observer({}); });
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);  // install the one found

        // No RecordingLauncher is set here: the script really runs, as a process of its own.
        update->check_update(false);

        // Without this check the test could pass without any swap, for instance if the wording of
        // the log line changed.
        QVERIFY(replaced);
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(m_hub.quits, 1);
        // The script runs detached from the test, so its mark may appear some time after
        // check_update has returned.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 30000);
        QCOMPARE(testsupport::read_file(marker), QByteArray("checked"));
    }

    void up_to_date_and_older_versions()
    {
        InstallerServer server;
        auto update = checker(server);
        // The same version, then an older one. In 2025.0.1.999 the last part is larger but the
        // third is smaller, so the parts must be compared from the left: 1 against 2 decides
        // before 999 is looked at.
        for (const QString& version : {QStringLiteral("2025.0.2.100"), QStringLiteral("2025.0.1.999")}) {
            // The installer's content does not matter here, since neither version leads to a
            // download.
            m_version_file = m_key->version_file(version, "x");
            // Made anew for each version, so that the counts of dialogs start again from zero.
            testsupport::ScriptedMessages messages;
            update->check_update(false);
            QCOMPARE(messages.calls().size(), 0);
            messages.answer(MessageButton::Ok);
            update->check_update(true);
            QCOMPARE(messages.calls().size(), 1);
            QCOMPARE(messages.calls().at(0).message, QStringLiteral("Vous avez déjà la dernière version !"));
        }
    }
};

QTEST_MAIN(TestUpdateDownload)
#include "test_update_download.moc"
