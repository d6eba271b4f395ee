#include "app/quillon.h"

#include "foundation/widgets/tools_look.h"

#include "app/mainwindow.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_files.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/widgets/widget_message.h"
#include "platform/atomic_file.h"
#include "platform/huge_pages.h"
#include "platform/log.h"
#include "platform/services.h"
#include "services/formulaire.h"
#include "services/support_mail.h"

// The app library does not link the resources target, so its header is reached from here.
#include "resources/resources_init.h"

#include <QElapsedTimer>
#include <QFont>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

namespace {

void log_entry(const QString& text)
{
    platform::log_line({QStringLiteral("quillon"), QStringLiteral("main"), text});
}

// Scripted runs (tests, smoke checks): QUILLON_QUIT_AFTER_START=<ms> closes
// the window of the start mode that long after start, through its usual closing.
void schedule_quit(QWidget& window)
{
    bool valid = false;
    const int delay = qEnvironmentVariableIntValue("QUILLON_QUIT_AFTER_START", &valid);
    if (!valid || delay < 0)
        return;
    QTimer::singleShot(delay, &window, [&window]() {
        log_entry(QStringLiteral("closing after start"));
        if (!window.close())
            QCoreApplication::exit(1);
    });
}

}  // namespace

QString instance_key(const QString& base, const QString& session, const QString& suffix)
{
    return base + QLatin1Char('-') + session + suffix;
}

QString instance_key(const QString& base)
{
    return instance_key(base, platform::session_identity(), qEnvironmentVariable("QUILLON_INSTANCE_SUFFIX"));
}

QString already_open_message(const QString& stored_language)
{
    const QString code = stored_language.toLower();
    if (code == QLatin1String("fr"))
        return QStringLiteral("Application déjà ouverte, impossible d'ouvrir plusieurs instances.");
    if (code == QLatin1String("de"))
        return QStringLiteral(
            "Die Anwendung ist bereits geöffnet. Es können nicht mehrere Instanzen geöffnet werden.");
    if (code == QLatin1String("it"))
        return QStringLiteral("L'applicazione è già aperta, non è possibile aprire più istanze.");
    if (code == QLatin1String("es"))
        return QStringLiteral("La aplicación ya está abierta, no se pueden abrir varias instancias.");
    return QStringLiteral("Application is already open, impossible to open several instances.");
}

InstanceGuard::InstanceGuard(const QString& key) : m_memory(key)
{
    {
        // A segment left behind by a process that ended without cleaning up
        // goes away with the last detach: attaching and dropping a handle
        // at once removes it, and leaves a live one in place.
        QSharedMemory stale(m_memory.key());
        stale.attach();
    }
    if (m_memory.attach()) {
        m_state = State::Running;
        return;
    }
    if (!m_memory.create(1)) {
        m_state = State::Failed;
        m_error = m_memory.errorString();
        return;
    }
    m_state = State::Acquired;
}

void InstanceGuard::release()
{
    if (m_state == State::Acquired && m_memory.isAttached())
        m_memory.detach();
}

void InstanceGuard::release_when_closed(QWidget& window)
{
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, &window, [this, &window]() {
        if (window.isVisible())
            return;
        log_entry(QStringLiteral("last window closed, instance released"));
        release();
    });
}

SingleApplication::SingleApplication(int& argc, char** argv, const QString& nom_appli)
    : QApplication(argc, argv), guard(instance_key(nom_appli))
{
}

int quillon_main(int argc, char* argv[])
{
    // Before anything else: the program may start once more, its memory then in huge pages.
    platform::restart_with_huge_pages(argv);
    platform::fail_writes_past_size_limit();
    platform::keep_running_when_output_closes();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");

    log_entry(QStringLiteral("application start"));
    QElapsedTimer timer;
    timer.start();

    // One argument: the support form, which may run beside an editor.
    const bool support_form = argc == 2;
    SingleApplication app(argc, argv, support_form ? QStringLiteral("Formulaire") : application_name);
    quillon_resources_init();
    // Messages show in the program's dialog from here on.
    install_message_dialog();
    if (app.failed()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(app.error_text()));
        return 1;
    }
    if (app.isrunning()) {
        const auto stored = settings_get(app_setting_file, QStringLiteral("language"));
        afficher_message(application_title, already_open_message(stored.is_string() ? stored.get<QString>() : QString()));
        return 1;
    }

    QApplication::setApplicationVersion(application_version);
    QCoreApplication::installTranslator(&Mainwindow::application_translator());
    install_program_look();

    if (support_form) {
        // No translation of ours is loaded: the form's texts are French
        // only, and so are Qt's own in its dialogs.
        Mainwindow::qt_translation_loading(QStringLiteral("fr"));
        Formulaire form;
        log_entry(QStringLiteral("support form shown"));
        app.guard.release_when_closed(form);
        schedule_quit(form);
        return app.exec();
    }

    // The messages of the support forms of earlier runs have been read.
    support_body_folders_clean();
    Mainwindow window;
    if (!window.started())
        return 1;
    app.guard.release_when_closed(window);

    const QString rule(38, QLatin1Char('-'));
    std::printf("%s\n%s\n%s\n", qUtf8Printable(rule),
                qUtf8Printable(QStringLiteral("start-up time : %1 ms").arg(timer.elapsed())), qUtf8Printable(rule));
    std::fflush(stdout);

    schedule_quit(window);
    return app.exec();
}
