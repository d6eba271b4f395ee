#include "attributes/widget_calendar.h"

#include "foundation/tools_format.h"
#include "foundation/widgets/tools_look.h"
#include "platform/services.h"

#include <QCalendarWidget>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QTextCharFormat>

WidgetCalendar::WidgetCalendar(QWidget* parent_widget, const QString& language) : QWidget(parent_widget)
{
    setWindowFlags(Qt::Popup);
    setObjectName(QStringLiteral("Calendar"));
    resize(400, 260);
    setWindowIcon(QIcon(QStringLiteral(":/Images/tqe.svg")));
    setStyleSheet(QStringLiteral("QWidget#Calendar{background-color: white;}"));
    set_language(language);

    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("calendrier_layer"));
    layout->setVerticalSpacing(15);
    calendar_widget = new QCalendarWidget(this);
    calendar_widget->setObjectName(QStringLiteral("calendar_widget"));
    calendar_widget->setGridVisible(false);
    calendar_widget->setFont(QFont(look_font_family));
    calendar_widget->setSelectedDate(platform::today());
    layout->addWidget(calendar_widget, 0, 0, 1, 2);
    today = new QPushButton(this);
    today->setObjectName(QStringLiteral("today"));
    today->setMinimumHeight(24);
    today->setStyleSheet(button_look_style);
    layout->addWidget(today, 1, 0, 1, 2);

    connect(today, &QPushButton::clicked, this, &WidgetCalendar::calendar_select_today);
    // A day clicked, or Enter (or a double click) on the selected day.
    connect(calendar_widget, &QCalendarWidget::clicked, this, &WidgetCalendar::calendar_pick);
    connect(calendar_widget, &QCalendarWidget::activated, this, &WidgetCalendar::calendar_pick);
    retranslate();
    installEventFilter(this);
    hide();
}

void WidgetCalendar::set_language(const QString& language)
{
    date_format = language == QLatin1String("FR") ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy");
}

void WidgetCalendar::retranslate()
{
    setWindowTitle(tr("Calendrier"));
    today->setText(tr("Aujourd'hui"));
    today->setToolTip(tr("Afficher la date du jour"));
}

void WidgetCalendar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Whoever made the popup, it speaks the language the program now speaks.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

QDate WidgetCalendar::date_of(const QString& date_text) const
{
    // Read as the row reads a typed date, so that the popup opens on the day the row stores.
    return read_typed_date(date_text, date_format.startsWith(QLatin1String("dd"))).date;
}

void WidgetCalendar::calendar_loading(const QString& date_text)
{
    opening_text = date_text;
    const QDate date = date_of(date_text);
    if (date.isValid())
        calendar_widget->setSelectedDate(date);
    show();
    calendar_widget->setFocus();
}

void WidgetCalendar::calendar_select_today()
{
    const QDate today_date = platform::today();
    calendar_widget->setSelectedDate(today_date);
    calendar_pick(today_date);
}

void WidgetCalendar::calendar_pick(const QDate& date)
{
    // A pick ends the popup; closing it without one changes nothing.
    close();
    const QString picked = date.toString(date_format);
    if (picked == opening_text)
        return;
    opening_text = picked;
    emit date_changed(picked);
}

bool WidgetCalendar::eventFilter(QObject* watched, QEvent* event)
{
    // A release on the popup's own background closes it, without a pick.
    if (watched == this && event->type() == QEvent::MouseButtonRelease)
        close();
    return QWidget::eventFilter(watched, event);
}
