// The long-lived windows the main window builds for the whole run.
#include "app/mainwindow.h"

#include "app/bar_action.h"
#include "attribute_sets/attributes_widget.h"

void Mainwindow::attributes_widget_creation()
{
    attributes_widget = new AttributesWidget(tectora, this);
    connect(this, &Mainwindow::langue_change, attributes_widget, &AttributesWidget::retranslate);
    connect(attributes_widget, &AttributesWidget::help_request, this, &Mainwindow::help_request);
}

void Mainwindow::attributs_ajouter()
{
    if (action_bar)
        action_bar->attributs_ajouter();
}
