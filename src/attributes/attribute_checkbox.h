#pragma once
// The row of a check-mark attribute: ticked when the stored text is exactly
// "1"; a toggle by the user stores "1" or "0".
#include "attributes/attribute_editor.h"

class QCheckBox;

class AttributeCheckbox : public AttributeEditor {
    Q_OBJECT
public:
    AttributeCheckbox(QStandardItem* qs_value, const AttributeDatas* attribute_obj, QWidget* parent = nullptr);
    ~AttributeCheckbox() override;

    void checkbox_loading();
    // The commit of a user toggle.
    void checkbox_update();

    QCheckBox* value_attrib = nullptr;

private:
    AttributeCellRef m_value;
};
