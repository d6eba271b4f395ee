/*
 * Adds an illustrated help line to a widget's tooltip and stores its article identifier in
 * whatsThis, from which the lookup by mouse position later reads it back. A lookup that finds no
 * push button gives an empty text.
 */
#include "foundation/widgets/help_tooltips.h"

#include "foundation/main_datas_resources.h"
#include "platform/log.h"

#include <QCursor>
#include <QPushButton>
#include <QWidget>

void help_modify_tooltips(QWidget* widget, const QString& identifier, const QString& help_text)
{
    if (!help_mode)
        return;
    help_add_tooltip_line(widget, identifier, help_text);
}

void help_add_tooltip_line(QWidget* widget, const QString& identifier, const QString& help_text)
{
    if (!widget)
        return;
    const QString tooltip = widget->toolTip();
    const QString upper = identifier.toUpper();
    if (tooltip.isEmpty() || identifier.isEmpty() || help_text.isEmpty() ||
        !(upper.startsWith(QLatin1String("TQE")) || upper.startsWith(QLatin1String("ZID"))))
        return;

    // The same arguments build the same line, so the search below finds it in the tooltip and a
    // repeated call adds nothing.
    const QString line = QStringLiteral("<br><br><img src='") + help_icon +
                         QStringLiteral("' width='14' height='14'><b> ") + help_text + QStringLiteral("</b>");
    if (!tooltip.contains(line))
        widget->setToolTip(QStringLiteral("<p style='white-space:pre'>") + tooltip + line);
    // "ZID" marks a button with the help line but no article of its own.
    if (identifier != widget->whatsThis() && !upper.startsWith(QLatin1String("ZID")))
        widget->setWhatsThis(identifier);
}

QString help_pressed(QWidget* parent)
{
    return help_pressed_at(parent, QCursor::pos());
}

QString help_pressed_at(QWidget* parent, const QPoint& global_position)
{
    if (!parent) {
        platform::log_line({"tools", "help_pressed", "error : no parent widget"});
        return QString();
    }
    // childAt() expects the parent's own coordinates. It may return null or another kind of
    // widget; the cast turns both into null.
    auto* button = qobject_cast<QPushButton*>(parent->childAt(parent->mapFromGlobal(global_position)));
    return button ? button->whatsThis() : QString();
}
