// The built program as a user starts it: without any Tectora installation,
// twice at once, again after a copy was killed, and with its output read by
// a reader that goes away.
#include "app/quillon.h"
#include "app_env.h"
#include "catalog/catalog_files.h"
#include "platform/reasons.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>

namespace {

const QString program = QStringLiteral(QUILLON_BIN_DIR "quillon");

class Run {
public:
    // reader, when given, reads the program's standard output (as "| head -1" would).
    Run(const QString& home, const QString& registry, const QString& suffix, bool quit_after_start = false,
        const QStringList& arguments = QStringList(), const QString& display = QStringLiteral(":0"),
        QProcess* reader = nullptr)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform never opens it: it only names the session.
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral(".local/share"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral(".config"));
        env.insert(QStringLiteral("QUILLON_REGISTRY"), registry);
        env.insert(QStringLiteral("QUILLON_AUTO_ANSWER"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUILLON_INSTANCE_SUFFIX"), suffix);
        if (quit_after_start)
            env.insert(QStringLiteral("QUILLON_QUIT_AFTER_START"), QStringLiteral("500"));
        else
            env.remove(QStringLiteral("QUILLON_QUIT_AFTER_START"));
        process.setProcessEnvironment(env);
        if (reader)
            process.setStandardOutputProcess(reader);
        else
            process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
    }
    ~Run()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Reads the output until it holds the text; false after timeout_ms.
    bool wait_for(const QString& text, int timeout_ms = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!output.contains(text)) {
            if (timer.elapsed() > timeout_ms)
                return false;
            if (!process.waitForReadyRead(500) && process.state() == QProcess::NotRunning) {
                output += QString::fromUtf8(process.readAll());
                return output.contains(text);
            }
            output += QString::fromUtf8(process.readAll());
        }
        return true;
    }
    // Waits for the end; the exit status, or -1 when it did not end.
    int finish(int timeout_ms = 60000)
    {
        if (!process.waitForFinished(timeout_ms))
            return -1;
        output += QString::fromUtf8(process.readAll());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QProcess process;
    QString output;
};

QString unique_suffix()
{
    return QStringLiteral("-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->generate());
}

}  // namespace

class TestEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void messagesByLanguage_data();
    void messagesByLanguage();
    void noInstallation();
    void secondInstanceRefused();
    void supportFormMode();
    void oneCopyPerSession();
    void guardReleasedWithTheLastWindow();
    void writesPastTheFileSizeLimitFail();
    void outputWithoutReaderEndsNormally_data();
    void outputWithoutReaderEndsNormally();
};

void TestEntry::messagesByLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("start");
    QTest::newRow("FR") << "FR" << "Application déjà ouverte";
    QTest::newRow("de lower case") << "de" << "Die Anwendung ist bereits";
    QTest::newRow("IT") << "IT" << "L'applicazione è già aperta";
    QTest::newRow("ES") << "ES" << "La aplicación ya está abierta";
    QTest::newRow("HR") << "HR" << "Application is already open";
    QTest::newRow("a title, not a code") << "Deutsch" << "Application is already open";
    QTest::newRow("empty") << "" << "Application is already open";
}

void TestEntry::messagesByLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, start);
    QVERIFY(already_open_message(stored).startsWith(start));
}

void TestEntry::noInstallation()
{
    testsupport::TestHome home;
    QTemporaryDir folder;
    const QString registry = folder.path() + QStringLiteral("/registry.json");
    QVERIFY(testsupport::write_file(registry, R"({"HKEY_LOCAL_MACHINE": {"default": {}, "other": {}},
                                                   "HKEY_CURRENT_USER": {"default": {}, "other": {}}})"));
    Run run(home.path(), registry, unique_suffix());
    QCOMPARE(run.finish(), 1);
    QVERIFY2(run.output.contains(QStringLiteral("Aucune version d'Tectora n'a pu être trouvée.")),
             qPrintable(run.output));
    QVERIFY(!run.output.contains(QStringLiteral("start-up time")));
}

void TestEntry::secondInstanceRefused()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    const QString registry = env.sample() + QStringLiteral("registry.json");
    const QString suffix = unique_suffix();

    auto first = std::make_unique<Run>(env.home(), registry, suffix);
    QVERIFY2(first->wait_for(QStringLiteral("start-up time")), qPrintable(first->output));

    // The refusal speaks the stored language; no window is built.
    env.settings({{"language", "DE"}});
    Run second(env.home(), registry, suffix);
    QCOMPARE(second.finish(), 1);
    QVERIFY2(second.output.contains(QStringLiteral(
                 "Die Anwendung ist bereits geöffnet. Es können nicht mehrere Instanzen geöffnet werden.")),
             qPrintable(second.output));
    QVERIFY(!second.output.contains(QStringLiteral("start-up time")));
    QCOMPARE(first->process.state(), QProcess::Running);

    // A copy that was killed leaves its segment behind: the next start
    // still opens, and closes cleanly, releasing its lock entry.
    ::kill(static_cast<pid_t>(first->process.processId()), SIGKILL);
    first->process.waitForFinished(10000);
    first.reset();
    Run third(env.home(), registry, suffix, true);
    QCOMPARE(third.finish(), 0);
    QVERIFY2(third.output.contains(QStringLiteral("start-up time")), qPrintable(third.output));
    QVERIFY(read_catalog_lock_file(catalog_lock_file_path(env.default_catalog())).entries.isEmpty());

    // The segment went with the last copy: yet another start opens.
    Run fourth(env.home(), registry, suffix, true);
    QCOMPARE(fourth.finish(), 0);
}

void TestEntry::supportFormMode()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    const QString registry = env.sample() + QStringLiteral("registry.json");
    const QString suffix = unique_suffix();

    // One argument, whatever it says, starts the support form beside an open editor.
    Run editor(env.home(), registry, suffix);
    QVERIFY2(editor.wait_for(QStringLiteral("start-up time")), qPrintable(editor.output));
    auto form = std::make_unique<Run>(env.home(), registry, suffix, false, QStringList{QStringLiteral("x")});
    QVERIFY2(form->wait_for(QStringLiteral("support form shown")), qPrintable(form->output));
    QVERIFY(!form->output.contains(QStringLiteral("start-up time")));

    // A second form is refused while the first one runs.
    Run second(env.home(), registry, suffix, false, QStringList{QStringLiteral("formulaire")});
    QCOMPARE(second.finish(), 1);
    QVERIFY(!second.output.contains(QStringLiteral("support form shown")));
    form.reset();

    // Closing the form ends its process normally.
    Run closing(env.home(), registry, suffix, true, QStringList{QStringLiteral("formulaire")});
    QCOMPARE(closing.finish(), 0);
    QVERIFY2(closing.output.contains(QStringLiteral("support form shown")), qPrintable(closing.output));
    QCOMPARE(editor.process.state(), QProcess::Running);
}

void TestEntry::oneCopyPerSession()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    const QString registry = env.sample() + QStringLiteral("registry.json");
    const QString suffix = unique_suffix();

    // The same user on two displays runs a copy on each.
    Run first(env.home(), registry, suffix, false, QStringList(), QStringLiteral(":14"));
    QVERIFY2(first.wait_for(QStringLiteral("start-up time")), qPrintable(first.output));
    Run second(env.home(), registry, suffix, false, QStringList(), QStringLiteral(":24"));
    QVERIFY2(second.wait_for(QStringLiteral("start-up time")), qPrintable(second.output));

    // A second copy in a session is refused, whichever screen of its display it names.
    Run third(env.home(), registry, suffix, false, QStringList(), QStringLiteral(":14.1"));
    QCOMPARE(third.finish(), 1);
    QVERIFY2(!third.output.contains(QStringLiteral("start-up time")), qPrintable(third.output));
    QCOMPARE(first.process.state(), QProcess::Running);
    QCOMPARE(second.process.state(), QProcess::Running);
}

void TestEntry::guardReleasedWithTheLastWindow()
{
    const QString key = instance_key(QStringLiteral("guard"), QStringLiteral("session"), unique_suffix());
    InstanceGuard first(key);
    QCOMPARE(first.state(), InstanceGuard::State::Acquired);
    QCOMPARE(InstanceGuard(key).state(), InstanceGuard::State::Running);

    // A dialog closing while the window stays open keeps the key.
    QWidget window;
    first.release_when_closed(window);
    window.show();
    QWidget dialog;
    dialog.show();
    QTimer::singleShot(0, &dialog, &QWidget::close);
    QTimer::singleShot(0, &window, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    QCOMPARE(InstanceGuard(key).state(), InstanceGuard::State::Running);

    // The window closes as the last one: the process may still take its
    // time to end, a new copy may start at once.
    QTimer::singleShot(0, &window, &QWidget::close);
    // Only a loop that never ends would reach this exit.
    QTimer::singleShot(60000, &window, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(InstanceGuard(key).state(), InstanceGuard::State::Acquired);
}

// A file-size limit (ulimit -f) stands for a disk that fills: the write that
// passes it fails and says so, where the signal's default action would end
// the program and every unsaved edit with it.
void TestEntry::writesPastTheFileSizeLimitFail()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    const QString registry = env.sample() + QStringLiteral("registry.json");
    std::unique_ptr<Run> run;
    {
        // Only the program started here inherits the limit, with the
        // signal's default action as a user's shell leaves it.
        rlimit previous {};
        getrlimit(RLIMIT_FSIZE, &previous);
        const auto handler = std::signal(SIGXFSZ, SIG_DFL);
        rlimit reduced = previous;
        reduced.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &reduced);
        run = std::make_unique<Run>(env.home(), registry, unique_suffix(), true);
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, handler);
    }
    // The settings written at start and at the close fail with a line each.
    QCOMPARE(run->finish(), 0);
    QVERIFY2(run->output.contains(platform::system_reason(EFBIG)), qPrintable(run->output));
    QVERIFY2(run->output.contains(QStringLiteral("closing after start")), qPrintable(run->output));
}

void TestEntry::outputWithoutReaderEndsNormally_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("editor") << QStringList();
    QTest::newRow("support form") << QStringList{QStringLiteral("formulaire")};
}

// Started as "quillon | head -1": the reader goes after the first line, and
// every later line is lost, never the program, which ends as its window
// closes.
void TestEntry::outputWithoutReaderEndsNormally()
{
    QFETCH(QStringList, arguments);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    const QString registry = env.sample() + QStringLiteral("registry.json");
    QProcess head;
    Run run(env.home(), registry, unique_suffix(), true, arguments, QStringLiteral(":0"), &head);
    head.start(QStringLiteral("head"), {QStringLiteral("-n"), QStringLiteral("1")});
    QVERIFY(head.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(head.readAllStandardOutput()), QStringLiteral("quillon -- main -- application start\n"));
    const int code = run.finish();
    QVERIFY2(run.process.exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("ended by a signal: ") + run.process.readAllStandardError()));
    QCOMPARE(code, 0);
}

QTEST_MAIN(TestEntry)
#include "test_entry.moc"
