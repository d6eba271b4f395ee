// The main window's service windows: the help window, the validation log
// viewer, the update checker, the support form's process, and what they
// need of the main window (ServicesHub).
#include "app/mainwindow.h"

#include "catalog/widgets/catalog_manage.h"
#include "foundation/main_datas.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "host/tectora_manage.h"
#include "platform/log.h"
#include "services/error_report.h"
#include "services/gestion_update.h"
#include "services/help_widget.h"
#include "services/services_process.h"

#include <QCoreApplication>

void Mainwindow::help_widget_creation()
{
    help_widget = new HelpWidget(this);
    connect(this, &Mainwindow::langue_change, help_widget, &HelpWidget::retranslate);
}

void Mainwindow::report_error_creation()
{
    report_error_widget = new ErrorReport(this);
    connect(this, &Mainwindow::langue_change, report_error_widget, &ErrorReport::retranslate);
}

void Mainwindow::gestion_update_creation()
{
    if (!special_version)
        return;
    gestion_update = new GestionUpdate(this);
    gestion_update->check_update(false);
}

void Mainwindow::services_delete()
{
    // A running download stops here; its window must not keep the program open.
    delete gestion_update;
    gestion_update = nullptr;
    delete report_error_widget;
    report_error_widget = nullptr;
    delete help_widget;
    help_widget = nullptr;
}

void Mainwindow::report_error()
{
    if (!report_error_widget)
        return;
    formula_widget_close();
    move_window_tool(this, report_error_widget, true);
    report_error_widget->report_show();
}

void Mainwindow::app_update()
{
    if (!gestion_update)
        return;
    formula_widget_close();
    gestion_update->check_update(true);
}

void Mainwindow::envoyer_message()
{
    formula_widget_close();
    // The form runs in a process of its own; this window takes no input meanwhile.
    QString error;
    if (run_and_wait(QCoreApplication::applicationFilePath(), {QStringLiteral("formulaire")}, &error))
        return;
    platform::log_line({QStringLiteral("quillon"), QStringLiteral("Mainwindow"), QStringLiteral("envoyer_message"),
                        QStringLiteral("error : ") + error});
    MessageOptions options;
    options.icone_critique = true;
    options.details = error;
    afficher_message(QStringLiteral("Envoyer message"),
                     QStringLiteral("Une erreur est survenue lors du lancement du formulaire, désolé"), options);
}

const VersionDatas& Mainwindow::services_installations()
{
    static const VersionDatas none;
    return tectora ? tectora->version_datas : none;
}

QString Mainwindow::services_current_version()
{
    return tectora ? tectora->version_tectora_current : QString();
}

std::unique_ptr<InstallPreparation> Mainwindow::services_save_before_install()
{
    // The save question's answer, kept until the install started or failed.
    struct CatalogQuestion : InstallPreparation {
        explicit CatalogQuestion(CatalogDatas* catalog) : question(catalog) {}
        CatalogSaveQuestion question;
    };
    app_save_datas();
    auto preparation = std::make_unique<CatalogQuestion>(catalog);
    if (!preparation->question.go_on())
        return nullptr;
    return preparation;
}

void Mainwindow::services_quit_for_install()
{
    // The usual closing releases the catalog's lock entry; the save question
    // was answered just before.
    close();
    QCoreApplication::exit(0);
}
