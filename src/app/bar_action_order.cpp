// The action bar with the attribute order window.
#include "app/bar_action.h"

#include "app/mainwindow.h"
#include "attribute_sets/attributes_widget.h"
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
    // "Ajouter attribut" opens the picker in the order mode; the window
    // shares the picker's answer with the models, so only an order showing counts.
    // Nothing is given as present: a number already in the table comes back
    // and its row is selected.
    if (AttributesWidget* picker = tqe->attributes_widget) {
        OrderWidget* order = order_widget;
        order->set_attribute_picker(
            [picker](QWidget* opener) { picker->attribute_show(QStringLiteral("Order"), opener, QStringList()); });
        connect(picker, &AttributesWidget::add_options, order, [picker, order](const QStringList& numbers) {
            if (picker->current_mod == QLatin1String("Order"))
                order->order_add_action(numbers);
        });
    }
    // The custom order chosen in the last run shows from the first selection on.
    if (tqe->attributes_order_custom)
        tqe->attributes_order_list = OrderWidget::order_read_config();
}
