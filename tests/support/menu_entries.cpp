/*
 * Reads menus back as text and finds an entry by its text. The two listing functions look only at
 * the top level of the menu, while the search also goes down into submenus.
 */
#include "support/menu_entries.h"

#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QWidgetAction>

namespace testsupport {

QStringList menu_entries(const QMenu* menu, bool mark_submenus)
{
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        const auto* title = qobject_cast<const QWidgetAction*>(action);
        const QLabel* label = title && title->defaultWidget() ? title->defaultWidget()->findChild<QLabel*>() : nullptr;
        // findChild looks only below the widget, so a default widget that is itself the label
        // needs this cast.
        if (!label && title && title->defaultWidget())
            label = qobject_cast<const QLabel*>(title->defaultWidget());
        // Separators are tested first, so one built on a widget action still gives dashes. For
        // titles, tags go before the edge pattern, which matches only at the ends: "<b>- File
        // -</b>" becomes "- File -", then "File".
        if (action->isSeparator())
            texts.append(QStringLiteral("----"));
        else if (title)
            texts.append(QStringLiteral("# ")
                         + (label ? label->text()
                                        .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
                                        .remove(QRegularExpression(QStringLiteral("^[- ]+|[- ]+$")))
                                  : QString()));
        else
            texts.append(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" [off]"))
                         + (mark_submenus && action->menu() ? QStringLiteral(" >") : QString()));
    }
    return texts;
}

QStringList menu_titles(const QMenu* menu)
{
    QStringList titles;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator() && !action->text().isEmpty())
            titles.append(action->menu() ? action->menu()->title() : action->text());
    }
    return titles;
}

QAction* find_menu_entry(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        // An exact match, so any "&" in the entry's text must be given too.
        if (action->text() == text)
            return action;
        // Depth first: a submenu is searched before the entries that follow it.
        if (action->menu()) {
            if (QAction* found = find_menu_entry(action->menu(), text))
                return found;
        }
    }
    return nullptr;
}

}  // namespace testsupport
