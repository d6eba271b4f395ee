#pragma once
// The help line of tooltips and the help article of the button under the mouse.
#include "foundation/tools_help.h"

#include <QPoint>
#include <QString>

class QWidget;

// Adds the help line (icon and bold text) to the widget's tooltip and sets its
// whatsThis to the identifier. Nothing while help mode is off.
void help_modify_tooltips(QWidget* widget, const QString& identifier, const QString& help_text);
// The same without regard to help mode: nothing unless the tooltip, the
// identifier and the text are given and the identifier begins with "TQE" or
// "ZID"; the line is added once; "ZID" identifiers are not set as whatsThis.
void help_add_tooltip_line(QWidget* widget, const QString& identifier, const QString& help_text);
// The whatsThis of the push button under the mouse in the parent; empty
// when there is none.
QString help_pressed(QWidget* parent);
// The same at a given global position.
QString help_pressed_at(QWidget* parent, const QPoint& global_position);
