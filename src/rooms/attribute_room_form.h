#pragma once
// The form of the room group block: a grid of seven rows of 26 pixels (the
// favourites row, then 231, 235, 232, 266, 233, 264) and four columns
// (number badge, title label, type label, value field). Every widget is a
// direct child of the block, so the panel finds the block from any of them.
// It fills no list and no value. Texts in the context "AttributeRoom".

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class Ui_AttributeRoom {
public:
    void setupUi(QWidget* AttributeRoom);
    void retranslateUi(QWidget* AttributeRoom);

    QGridLayout* gridLayout = nullptr;

    QPushButton* formatting_2_bt = nullptr;
    QLabel* titre_fav = nullptr;
    QLabel* type_fav = nullptr;
    QHBoxLayout* favoris_layer = nullptr;
    QComboBox* valeur_fav = nullptr;
    QLabel* spacer = nullptr;
    QPushButton* formatting_bt = nullptr;

    QLabel* num_attr_231 = nullptr;
    QLabel* titre_231 = nullptr;
    QLabel* type_231 = nullptr;
    QHBoxLayout* layer_231 = nullptr;
    QComboBox* valeur_231 = nullptr;
    QLabel* numero_231 = nullptr;
    QPushButton* bt_231 = nullptr;

    QLabel* num_attr_235 = nullptr;
    QLabel* titre_235 = nullptr;
    QLabel* type_235 = nullptr;
    QHBoxLayout* layer_235 = nullptr;
    QComboBox* valeur_235 = nullptr;
    QLabel* numero_235 = nullptr;
    QPushButton* bt_235 = nullptr;

    QLabel* num_attr_232 = nullptr;
    QLabel* titre_232 = nullptr;
    QLabel* type_232 = nullptr;
    QHBoxLayout* layer_232 = nullptr;
    QComboBox* valeur_232 = nullptr;
    QLabel* numero_232 = nullptr;
    QPushButton* bt_232 = nullptr;

    QLabel* num_attr_266 = nullptr;
    QLabel* titre_266 = nullptr;
    QLabel* type_266 = nullptr;
    QHBoxLayout* layer_266 = nullptr;
    QLineEdit* valeur_266 = nullptr;

    QLabel* num_attr_233 = nullptr;
    QLabel* titre_233 = nullptr;
    QLabel* type_233 = nullptr;
    QHBoxLayout* layer_233 = nullptr;
    QComboBox* valeur_233 = nullptr;
    QLabel* numero_233 = nullptr;
    QPushButton* bt_233 = nullptr;

    QLabel* num_attr_264 = nullptr;
    QLabel* titre_264 = nullptr;
    QLabel* type_264 = nullptr;
    QHBoxLayout* layer_264 = nullptr;
    QLineEdit* valeur_264 = nullptr;
};
