#pragma once
// The calendar popup of the date rows (and of the search-and-replace window):
// opened on a date text, it hands back the date the user picks (a day
// clicked, Enter on a day, "Aujourd'hui") in the language's order, only when
// that differs from the text it opened with. Closed without a pick (Escape,
// a click outside or on its background) it hands back nothing.
#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QPushButton;

class WidgetCalendar : public QWidget {
    Q_OBJECT
public:
    // language: the interface language code; "FR" reads and writes day first.
    WidgetCalendar(QWidget* parent_widget, const QString& language);

    // The order of the dates read and written, for another interface language.
    void set_language(const QString& language);

    // Selects the date of the text (a text that is no date keeps the previous
    // selection), takes the focus and shows the popup. The caller places it
    // first.
    void calendar_loading(const QString& date_text);
    // The date a text gives, read as a typed date is (read_typed_date) in
    // the language's order; invalid when it is no date.
    QDate date_of(const QString& date_text) const;
    // "Aujourd'hui": today picked.
    void calendar_select_today();
    // A picked date: the popup closes and hands it back.
    void calendar_pick(const QDate& date);

    QString date_format;
    QString opening_text;
    QCalendarWidget* calendar_widget = nullptr;
    QPushButton* today = nullptr;

Q_SIGNALS:
    void date_changed(const QString& date_text);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
};
