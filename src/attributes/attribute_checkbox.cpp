/*
 * Shows a stored text as a tick and writes the user's clicks back through commit_values. The
 * constructor reads the cell once; after that, data goes from the box to the cell.
 */
#include "attributes/attribute_checkbox.h"

#include "foundation/widgets/tools_look.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardItem>

AttributeCheckbox::AttributeCheckbox(QStandardItem* qs_value, const AttributeDatas* attribute_obj, QWidget* parent)
    : AttributeEditor(parent), m_value(qs_value)
{
    setObjectName(QStringLiteral("AttributeCheckbox"));
    setMaximumHeight(40);
    QHBoxLayout* layout = make_row_layout(attribute_obj, QStringLiteral("Nombre entier"));
    value_attrib = new QCheckBox(this);
    value_attrib->setObjectName(QStringLiteral("value_attrib"));
    value_attrib->setMinimumSize(100, 26);
    value_attrib->setFixedHeight(26);
    layout->addWidget(value_attrib);
    // A null item, or a text such as "true" or "01", leaves the box unticked.
    value_attrib->setChecked(qs_value && qs_value->text() == QLatin1String("1"));
    // clicked comes from the user only, never from setChecked.
    connect(value_attrib, &QCheckBox::clicked, this, &AttributeCheckbox::checkbox_update);
}

void AttributeCheckbox::checkbox_loading()
{
    set_appearance_number(findChild<QLabel*>(QStringLiteral("num_attrib")));
}

void AttributeCheckbox::checkbox_update()
{
    // Qt flips the box before it emits clicked, so isChecked already gives the new state.
    const QString value = value_attrib->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    commit_values({{m_value, {}, row_number(), value, {}, {}}});
}

AttributeCheckbox::~AttributeCheckbox()
{
    disconnect_children();
}
