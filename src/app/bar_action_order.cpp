// The action bar with the attribute order window.
#include "app/bar_action.h"

#include "app/mainwindow.h"
#include "attribute_sets/order_widget.h"
#include "attributes/attributes_detail.h"

void ActionBar::order_widget_creation()
{
    order_widget = new OrderWidget(tqe, tectora, catalog);
    connect(tqe, &Mainwindow::langue_change, order_widget, &OrderWidget::retranslate);
    // The window has stored the list and the rule before it signals: the
    // panel reads both back.
    connect(order_widget, &OrderWidget::order_edit_signal, tqe->attributes_panel,
            &AttributesDetail::attributes_order_changed);
    // The custom order chosen in the last run shows from the first selection on.
    if (tqe->attributes_order_custom)
        tqe->attributes_order_list = OrderWidget::order_read_config();
}
