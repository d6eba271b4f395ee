/*
 * Builds and runs a window that shows the validation log of one installed version. Opening it
 * fills the version list and selects the current version; from then on a version change, a refresh
 * or a deletion goes through the same reload, which finds the log's path, reads it and sets text,
 * date and buttons together. The path is not stored: each action works it out again from the
 * selected version, so the list is the only state the tools share. The hub pointer may be null, in
 * which case there are no versions and no path.
 */
#include "error_report.h"

#include "foundation/main_datas.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/tools_registry.h"
#include "platform/log.h"
#include "platform/services.h"
#include "services_hub.h"
#include "validation_log.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Lets strings outside the form use the same "ErrorReport" translation context as retranslateUi.
struct ErrorReportTr {
    Q_DECLARE_TR_FUNCTIONS(ErrorReport)
};

QLabel* heading(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font(look_font_family, 10);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Makes one square icon button of the tool strip; the extra style sets which corners are rounded,
// and an empty one leaves the inherited look.
QPushButton* tool_button(QWidget* parent, const char* name, const char* icon, const QString& extra_style)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(30, 30);
    button->setIcon(QIcon(QStringLiteral(":/Images/") + QLatin1String(icon)));
    button->setIconSize(QSize(20, 20));
    if (!extra_style.isEmpty())
        button->setStyleSheet(extra_style);
    return button;
}

}  // namespace

// Creates the widgets, lays them out, sets the tab order and finally the texts. The widgets belong
// to the window through their parents; this form only keeps pointers to them.
void Ui_ErrorReport::setupUi(QWidget* ErrorReport)
{
    ErrorReport->setObjectName(QStringLiteral("ErrorReport"));
    // Blocks input to the application's other windows while this one is open.
    ErrorReport->setWindowModality(Qt::ApplicationModal);
    ErrorReport->resize(400, 394);
    ErrorReport->setWindowIcon(QIcon(QStringLiteral(":/Images/tqe.svg")));
    // The first rule selects by object name, so it depends on the name set above and keeps the
    // white background from spreading to child widgets.
    ErrorReport->setStyleSheet(
        QStringLiteral("QWidget#ErrorReport{background-color: #FFFFFF;}") + button_look_style
        + QStringLiteral("QComboBox{border: 1px solid #8f8f91; border-radius: 5px; padding-left: 5px;}"
                         "QComboBox::down-arrow{image: url(:/Images/spin_down.svg); width: 12px; height: 12px;}"
                         "QComboBox::drop-down{border: none;}"));
    ErrorReport->setFont(QFont(look_font_family, 10));

    auto* grid = new QGridLayout(ErrorReport);
    grid->setContentsMargins(0, 9, 0, 0);
    grid->setVerticalSpacing(15);

    auto* upper = new QWidget(ErrorReport);
    auto* column = new QVBoxLayout(upper);
    column->setContentsMargins(9, 0, 9, 0);
    column->setSpacing(6);
    version_title = heading(upper, "version_title");
    version_list = new QComboBox(upper);
    version_list->setObjectName(QStringLiteral("version_list"));
    version_list->setFixedHeight(30);
    error_title = heading(upper, "error_title");
    report = new QPlainTextEdit(upper);
    report->setObjectName(QStringLiteral("report"));
    report->setStyleSheet(QStringLiteral("QPlainTextEdit{border: 1px solid #8f8f91; border-radius: 5px;}"));
    version_title_2 = heading(upper, "version_title_2");

    auto* strip = new QHBoxLayout();
    // Without spacing the date label and the three buttons join into one bar: the label rounds the
    // left corners, the delete button the right ones.
    strip->setSpacing(0);
    error_date = new QLabel(upper);
    error_date->setObjectName(QStringLiteral("error_date"));
    error_date->setMinimumHeight(24);
    error_date->setFixedHeight(30);
    error_date->setStyleSheet(QStringLiteral(
        "QLabel{border: 1px solid #8f8f91; border-top-left-radius: 5px; border-bottom-left-radius: 5px;"
        " padding-left: 5px;}"));
    const QString square = QStringLiteral("QPushButton{border-radius: 0px;}");
    error_edit = tool_button(upper, "error_edit", "open_text_editor.svg", square);
    error_open = tool_button(upper, "error_open", "folder.png", square);
    error_delete = tool_button(upper, "error_delete", "delete.svg",
                               QStringLiteral("QPushButton{border-radius: 0px; border-top-right-radius: 5px;"
                                              " border-bottom-right-radius: 5px;}"));
    strip->addWidget(error_date, 1);
    strip->addWidget(error_edit);
    strip->addWidget(error_open);
    strip->addWidget(error_delete);

    column->addWidget(version_title);
    column->addWidget(version_list);
    column->addSpacing(9);
    column->addWidget(error_title);
    // The log text is the only stretching item of the column, so it takes the extra height when
    // the window grows.
    column->addWidget(report, 1);
    column->addSpacing(9);
    column->addWidget(version_title_2);
    column->addLayout(strip);
    grid->addWidget(upper, 0, 0);

    fond = new QWidget(ErrorReport);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(38);
    fond->setAttribute(Qt::WA_StyledBackground, true);
    fond->setStyleSheet(QStringLiteral("QWidget#fond{background-color: #DBE4EE;}"));
    auto* bar = new QHBoxLayout(fond);
    bar->setContentsMargins(9, 0, 9, 0);
    error_refresh = new QPushButton(fond);
    error_refresh->setObjectName(QStringLiteral("error_refresh"));
    error_refresh->setFixedSize(24, 24);
    error_refresh->setIcon(QIcon(QStringLiteral(":/Images/reset.svg")));
    // A disabled button's shortcut does not fire, so F5 works only while report_manage_buttons
    // leaves this button on.
    error_refresh->setShortcut(QKeySequence(Qt::Key_F5));
    quit = new QPushButton(fond);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setMinimumWidth(120);
    quit->setFixedHeight(24);
    quit->setFont(QFont(look_font_family, 9));
    quit->setShortcut(QKeySequence(Qt::Key_Escape));
    bar->addWidget(error_refresh);
    bar->addStretch(1);
    bar->addWidget(quit);
    grid->addWidget(fond, 1, 0);

    // Each call places the second widget right after the first, so the chain is built from front
    // to back, once all the widgets exist.
    QWidget::setTabOrder(version_list, report);
    QWidget::setTabOrder(report, error_edit);
    QWidget::setTabOrder(error_edit, error_open);
    QWidget::setTabOrder(error_open, error_delete);
    QWidget::setTabOrder(error_delete, error_refresh);
    QWidget::setTabOrder(error_refresh, quit);
    // Comes last because it writes to the labels and buttons created above.
    retranslateUi(ErrorReport);
}

// Sets fixed texts and tooltips only, so it can run again after a language change without touching
// the version list or the log shown.
void Ui_ErrorReport::retranslateUi(QWidget* ErrorReport)
{
    Q_UNUSED(ErrorReport)
    version_title->setText(QCoreApplication::translate("ErrorReport", "Version Tectora à utiliser"));
    error_title->setText(QCoreApplication::translate("ErrorReport", "Rapport d'erreurs Tectora"));
    version_title_2->setText(QCoreApplication::translate("ErrorReport", "Outils"));
    error_edit->setToolTip(QCoreApplication::translate("ErrorReport", "Ouvrir le fichier"));
    error_open->setToolTip(QCoreApplication::translate("ErrorReport", "Ouvrir le dossier"));
    error_delete->setToolTip(QCoreApplication::translate("ErrorReport", "Supprimer le fichier"));
    error_refresh->setToolTip(QCoreApplication::translate("ErrorReport", "Rafraichir"));
    set_button_text(quit, QCoreApplication::translate("ErrorReport", "Annuler"));
}

// The window has no parent, so whoever creates it must also delete it. The hub is only borrowed
// and has to outlive the window.
ErrorReport::ErrorReport(ServicesHub* hub) : QWidget(nullptr), tqe(hub), ui(new Ui_ErrorReport)
{
    ui->setupUi(this);
    setWindowTitle(application_title);
    // Fires only when the index really changes; choosing the same version again reads nothing,
    // which is what the refresh button is for.
    connect(ui->version_list, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { report_version_changed(); });
    connect(ui->error_edit, &QPushButton::clicked, this, &ErrorReport::report_edit_clicked);
    connect(ui->error_open, &QPushButton::clicked, this, &ErrorReport::report_open_clicked);
    connect(ui->error_delete, &QPushButton::clicked, this, &ErrorReport::report_delete_clicked);
    connect(ui->error_refresh, &QPushButton::clicked, this, &ErrorReport::report_version_changed);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
}

ErrorReport::~ErrorReport()
{
    // Frees only the struct of pointers; the widgets are children of the window and Qt deletes
    // them with it.
    delete ui;
}

void ErrorReport::retranslate()
{
    ui->retranslateUi(this);
    setWindowTitle(application_title);
}

void ErrorReport::report_show()
{
    // Clearing, filling and selecting would each emit an index change and read a log. With the
    // signals blocked, the one explicit call below does a single read.
    const QSignalBlocker blocker(ui->version_list);
    // The versions are read again at each opening, and a null hub gives an empty list and so the
    // message below.
    const QStringList names = tqe ? report_version_names(tqe->services_installations()) : QStringList();
    if (names.isEmpty()) {
        afficher_message(application_title, ErrorReportTr::tr("Aucun rapport d'erreurs trouvées."));
        return;
    }
    ui->version_list->clear();
    ui->version_list->addItems(names);
    const int current = names.indexOf(tqe->services_current_version());
    // indexOf gives -1 when the current version is not among the names; the first one is then
    // shown.
    ui->version_list->setCurrentIndex(current >= 0 ? current : 0);
    report_version_changed();
    show();
    // The window may already be open behind others, where show() alone would not bring it forward.
    raise();
    activateWindow();
}

QString ErrorReport::report_get_current_path() const
{
    if (!tqe)
        return QString();
    return validation_log_existing(tqe->services_installations(), ui->version_list->currentText());
}

// Refresh is switched along with the file tools, leaving the version list and the quit button
// usable in either state.
void ErrorReport::report_manage_buttons(bool active)
{
    for (QPushButton* button : {ui->error_edit, ui->error_open, ui->error_delete, ui->error_refresh})
        button->setEnabled(active);
}

// Text, date and button state all come from one LogView, so they can't describe different logs. An
// empty path goes through the same call.
void ErrorReport::report_version_changed()
{
    ui->report->clear();
    const LogView view = report_log_view(report_get_current_path());
    ui->report->setPlainText(view.text);
    ui->error_date->setText(view.date);
    report_manage_buttons(view.tools_on);
}

void ErrorReport::report_edit_clicked()
{
    const QString path = report_get_current_path();
    // The path is looked up at the click, so if the log has disappeared since it was shown,
    // nothing is opened.
    if (!path.isEmpty())
        open_file(path);
}

void ErrorReport::report_open_clicked()
{
    const QString path = report_get_current_path();
    if (!path.isEmpty())
        open_folder(find_folder_path(path));
}

void ErrorReport::report_delete_clicked()
{
    const QString path = report_get_current_path();
    if (path.isEmpty())
        return;
    MessageOptions options;
    options.type_bouton = MessageButton::Ok | MessageButton::No;
    options.defaut_bouton = MessageButton::Ok;
    options.bt_ok = QStringLiteral("Oui");
    options.bt_no = QStringLiteral("Non");
    options.icone_question = true;
    // Any answer but Ok, including closing the message, keeps the log. Ok is shown as "Oui" and is
    // the default button.
    if (afficher_message(application_title, ErrorReportTr::tr("Voulez-vous supprimer ce rapport?"), options) != MessageButton::Ok)
        return;
    QString error;
    // A failed move is written to the application log only; the user gets no message about it.
    if (!platform::move_to_trash(path, &error))
        platform::log_line({QStringLiteral("error_report"), QStringLiteral("ErrorReport"),
                            QStringLiteral("report_delete_clicked"), QStringLiteral("error : ") + error});
    // Reloads after success and failure alike, so the window shows what is on disk: the log is
    // displayed again if the move did not work.
    report_version_changed();
}

// The quit button already has Escape as its shortcut; this closes the window when the key arrives
// as an ordinary key event instead. The event is then passed on to the base class for every key.
void ErrorReport::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    QWidget::keyPressEvent(event);
}
