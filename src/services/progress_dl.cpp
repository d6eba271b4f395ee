/*
 * Shows how far a download has come. Reports enter through afficher_progresion_bytes, which turns
 * byte counts into a percentage, moves the bar and brings up the window that was built hidden. A
 * close is announced through fermeture, and a language change rewrites the title alone.
 */
#include "progress_dl.h"

#include "foundation/widgets/tools_look.h"
#include "update_version.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>

void Ui_Progress::setupUi(QWidget* Progress)
{
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setFixedSize(450, 90);
    Progress->setWindowIcon(QIcon(QStringLiteral(":/Images/tqe.svg")));
    Progress->setWindowModality(Qt::WindowModal);
    Progress->setStyleSheet(QStringLiteral("QWidget#Progress{background-color: #FFFFFF;}"));
    const QFont font(look_font_family, 9);
    auto* grid = new QGridLayout(Progress);
    titre = new QLabel(Progress);
    titre->setObjectName(QStringLiteral("titre"));
    titre->setAlignment(Qt::AlignCenter);
    titre->setFont(font);
    progress = new QProgressBar(Progress);
    progress->setObjectName(QStringLiteral("progress"));
    progress->setValue(0);
    progress->setFormat(QStringLiteral("%p%"));
    progress->setFont(font);
    titre_2 = new QLabel(Progress);
    titre_2->setObjectName(QStringLiteral("titre_2"));
    titre_2->setAlignment(Qt::AlignCenter);
    titre_2->setFont(font);
    grid->addWidget(titre, 0, 0);
    grid->addWidget(progress, 1, 0);
    grid->addWidget(titre_2, 2, 0);
    // The labels are the download's own words, never translated.
    titre->setText(QStringLiteral("Téléchargement en cours, Veuillez patienter ..."));
    titre_2->setText(QStringLiteral("Chargement ..."));
    retranslateUi(Progress);
}

void Ui_Progress::retranslateUi(QWidget* Progress)
{
    Progress->setWindowTitle(QCoreApplication::translate("Progress", "Téléchargement ..."));
}

WidgetDownload::WidgetDownload() : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), ui(new Ui_Progress)
{
    ui->setupUi(this);
    // A download window left open never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    hide();
}

// The labels and the bar are children of the window and go with it; only the form holder is freed
// here.
WidgetDownload::~WidgetDownload()
{
    delete ui;
}

void WidgetDownload::afficher_progresion_bytes(const QString& message, qint64 index_actuel, qint64 total)
{
    // Set before the early return, so the text stays current even while the percentage stands
    // still.
    if (!message.isEmpty())
        ui->titre_2->setText(message);
    const std::optional<int> percentage = progress_percentage(index_actuel, total);
    // progression starts at 0, so a first report of 0 leaves the window hidden and one of 5 shows
    // it; a second 5 changes nothing.
    if (!percentage || *percentage == progression)
        return;
    ui->progress->setValue(*percentage);
    progression = *percentage;
    // Also true after the user closed the window, so the next new percentage brings it back.
    if (isHidden())
        show();
}

void WidgetDownload::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Made at start, it may show during a download after a change of language.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void WidgetDownload::closeEvent(QCloseEvent* event)
{
    // Emitted before the base handler, so directly connected slots run while the window is still
    // open.
    Q_EMIT fermeture();
    QWidget::closeEvent(event);
}
