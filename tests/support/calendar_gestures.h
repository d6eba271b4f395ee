#pragma once
// What a user does with an open calendar popup, delivered through its window
// as the window system would: a click on a day of the month shown, Enter,
// Escape, the arrow keys, a click on its background or outside it.
#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QDate>
#include <QPushButton>
#include <QTableView>
#include <QWindow>
#include <QtTest>

namespace testsupport {

// The popup's own window: an open popup receives every key and click.
inline QWindow* popup_window(QWidget* popup)
{
    return popup->window()->windowHandle();
}

// A click at a point of a widget of the popup (or of the popup itself).
inline void click_in_popup(QWidget* popup, QWidget* target, QPoint point)
{
    const QPoint at = target->mapTo(popup->window(), point);
    QTest::mouseClick(popup_window(popup), Qt::LeftButton, Qt::KeyboardModifiers(), at);
}

// A click outside the popup, which closes it.
inline void click_outside_popup(QWidget* popup)
{
    QTest::mouseClick(popup_window(popup), Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(-20, -20));
}

inline void key_in_popup(QWidget* popup, Qt::Key key)
{
    QTest::keyClick(popup_window(popup), key);
}

// The cell of a day of the month the calendar shows (not a day of the
// neighbouring months shown in grey); invalid when it is not shown.
inline QModelIndex calendar_day_cell(const QCalendarWidget* calendar, int day)
{
    const auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    if (!view)
        return QModelIndex();
    const QAbstractItemModel* model = view->model();
    const int first_row = calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int first_column = calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    // Days 1 to 14 of the month come before the next month's; 15 and later
    // after the previous month's.
    QModelIndex found;
    for (int row = first_row; row < model->rowCount(); ++row) {
        for (int column = first_column; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (index.data().toString() != QString::number(day))
                continue;
            if (day <= 14)
                return index;
            found = index;
        }
    }
    return found;
}

// Clicks that day of the month the popup's calendar shows.
inline bool click_calendar_day(QWidget* popup, QCalendarWidget* calendar, int day)
{
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    const QModelIndex cell = calendar_day_cell(calendar, day);
    if (!view || !cell.isValid())
        return false;
    click_in_popup(popup, view->viewport(), view->visualRect(cell).center());
    return true;
}

// One gesture on the popup: "Escape", "Enter", "Right" (a key), "click
// outside", "click background", "today" (its button), "day <n>"; several
// joined by ", " in their order. False for a gesture it cannot do.
inline bool calendar_gesture(QWidget* popup, QCalendarWidget* calendar, QPushButton* today, const QString& gestures)
{
    for (const QString& gesture : gestures.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        if (gesture == QLatin1String("Escape"))
            key_in_popup(popup, Qt::Key_Escape);
        else if (gesture == QLatin1String("Enter"))
            key_in_popup(popup, Qt::Key_Return);
        else if (gesture == QLatin1String("Right"))
            key_in_popup(popup, Qt::Key_Right);
        else if (gesture == QLatin1String("click outside"))
            click_outside_popup(popup);
        else if (gesture == QLatin1String("click background"))
            click_in_popup(popup, popup, QPoint(2, 2));
        else if (gesture == QLatin1String("today"))
            click_in_popup(popup, today, today->rect().center());
        else if (!gesture.startsWith(QLatin1String("day ")) || !click_calendar_day(popup, calendar, gesture.mid(4).toInt()))
            return false;
    }
    return true;
}

}  // namespace testsupport
