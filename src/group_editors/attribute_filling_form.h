#pragma once
// The form of the filling group block: the type row with the five switches
// (hatching, pattern, colour, image, surface style) and one row for each
// part of a filling: hatching, pattern, colour, image and surface style. It
// fills no list and no value. Texts in the context "AttributeFilling".

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

class Ui_AttributeFilling {
public:
    void setupUi(QWidget* block);
    void retranslateUi(QWidget* block);

    QVBoxLayout* verticalLayout = nullptr;

    QWidget* line_118 = nullptr;
    QLabel* num_attr_identificateur = nullptr;
    QLabel* titre_infos = nullptr;
    QLabel* bt_type_identificateur = nullptr;
    QWidget* widget_118 = nullptr;
    QCheckBox* chb_hachurage = nullptr;
    QCheckBox* chb_motif = nullptr;
    QCheckBox* chb_couleur = nullptr;
    QCheckBox* chb_surface = nullptr;
    QCheckBox* chb_style = nullptr;
    QLabel* numero_identification = nullptr;
    QLabel* numero_surface_2 = nullptr;

    QWidget* line_hatching = nullptr;
    QLabel* num_attr_hachurage = nullptr;
    QLabel* titre_hachurage = nullptr;
    QLabel* bt_type_hachurage = nullptr;
    QWidget* hachurage_widget = nullptr;
    QComboBox* hachurage = nullptr;
    QLabel* numero_hachurage = nullptr;
    QPushButton* bt_lock_hachurage = nullptr;

    QWidget* line_pattern = nullptr;
    QLabel* num_attr_motif = nullptr;
    QLabel* titre_motif = nullptr;
    QLabel* bt_type_motif = nullptr;
    QWidget* motif_widget = nullptr;
    QComboBox* motif = nullptr;
    QLabel* numero_motif = nullptr;
    QPushButton* bt_lock_motif = nullptr;

    QWidget* line_color = nullptr;
    QLabel* num_attr_couleur = nullptr;
    QLabel* titre_couleur = nullptr;
    QLabel* bt_type_couleur = nullptr;
    QWidget* couleur_widget = nullptr;
    QComboBox* couleur = nullptr;
    QLabel* numero_couleur = nullptr;
    QPushButton* bt_lock_couleur = nullptr;

    QWidget* line_picture = nullptr;
    QLabel* num_attr_surface = nullptr;
    QLabel* titre_surface = nullptr;
    QLabel* bt_type_surface = nullptr;
    QWidget* surface_widget = nullptr;
    QLineEdit* surface = nullptr;
    QPushButton* preview_bt = nullptr;
    QPushButton* browser_bt = nullptr;

    QWidget* line_style = nullptr;
    QLabel* num_attr_style = nullptr;
    QLabel* titre_style = nullptr;
    QLabel* bt_type_style = nullptr;
    QWidget* style_widget = nullptr;
    QComboBox* style = nullptr;
    QLabel* numero_style = nullptr;
    QPushButton* bt_option = nullptr;
};
