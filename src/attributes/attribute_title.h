#pragma once
// The panel's title row: the add-attribute button, the title and the strip of
// sort buttons, one of them pressed after the sort state it was built with.
#include "attributes/attributes_hub.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QPushButton;

class AttributeTitle : public QWidget {
    Q_OBJECT
public:
    AttributeTitle(const AttributesOrderState& order, const QString& title, QWidget* parent = nullptr);

    // The object name of the sort button that the sort state presses.
    static QString pressed_button_name(const AttributesOrderState& order);

    QPushButton* attribute_add_bt = nullptr;
    QLabel* title = nullptr;
    QPushButton* order_19 = nullptr;
    QPushButton* order_91 = nullptr;
    QPushButton* order_az = nullptr;
    QPushButton* order_za = nullptr;
    QPushButton* order_custom = nullptr;
    QPushButton* order_setting = nullptr;
    QButtonGroup* buttonGroup = nullptr;
};
