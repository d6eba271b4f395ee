/*
 * Keeps the pointers to the widgets of the layer group block, so that its owner can reach each one
 * by field name. The object is no widget and deletes nothing: what setupUi builds belongs to the
 * block passed in and goes with it.
 */
#pragma once
// The form of the layer group block: five rows of 40 pixels, one per member
// in the order 141, 349, 346, 345, 347, each with its number badge, title
// label, type badge and value field. It fills no list and no value. Texts in
// the context "AttributeLayer".

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

class Ui_AttributeLayer {
public:
    // Sets every field below and the tooltips as well, so no separate call of retranslateUi is
    // needed after it.
    void setupUi(QWidget* block);
    void retranslateUi(QWidget* block);

    QVBoxLayout* verticalLayout = nullptr;

    QWidget* line_141 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* num_141 = nullptr;
    QLabel* name_141 = nullptr;
    QLabel* type_141 = nullptr;
    QWidget* group_141 = nullptr;
    // The layout inside group_141, with the combo box, index and button; horizontalLayout is the
    // one of the whole row.
    QHBoxLayout* layer_layer = nullptr;
    QComboBox* value_141 = nullptr;
    QLabel* index_141 = nullptr;
    QPushButton* lock_141 = nullptr;

    QWidget* line_349 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* num_349 = nullptr;
    QLabel* name_349 = nullptr;
    QLabel* type_349 = nullptr;
    QWidget* group_349 = nullptr;
    // The inner layout of this row; the numbers of the layouts do not follow the order of the
    // rows.
    QHBoxLayout* horizontalLayout_5 = nullptr;
    // The pen's box, while value_349_pen below is the line type's.
    QCheckBox* value_349_stroke = nullptr;
    QCheckBox* value_349_pen = nullptr;
    QCheckBox* value_349_color = nullptr;
    QLabel* index_349 = nullptr;
    // A label at the end of the value group; the attribute's title goes into name_349.
    QLabel* title_349 = nullptr;

    QWidget* line_346 = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QLabel* num_346 = nullptr;
    QLabel* name_346 = nullptr;
    QLabel* type_346 = nullptr;
    QWidget* group_346 = nullptr;
    QHBoxLayout* epaisseur_layer = nullptr;
    QComboBox* value_346 = nullptr;
    QLabel* index_346 = nullptr;
    QPushButton* lock_346 = nullptr;

    QWidget* line_345 = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QLabel* num_345 = nullptr;
    QLabel* name_345 = nullptr;
    QLabel* type_345 = nullptr;
    QWidget* group_345 = nullptr;
    // The inner layout of the line type row, not to be confused with type_345, its type badge.
    QHBoxLayout* type_layer = nullptr;
    QComboBox* value_345 = nullptr;
    QLabel* index_345 = nullptr;
    QPushButton* lock_345 = nullptr;

    QWidget* line_347 = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    QLabel* num_347 = nullptr;
    QLabel* name_347 = nullptr;
    QLabel* type_347 = nullptr;
    QWidget* group_347 = nullptr;
    QHBoxLayout* couleur_layer = nullptr;
    QComboBox* value_347 = nullptr;
    QLabel* index_347 = nullptr;
    QPushButton* lock_347 = nullptr;
};
